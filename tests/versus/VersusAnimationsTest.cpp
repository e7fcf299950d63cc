// The runner animations at each ending of a race in scene "Level 2": the loser's hit runner dies
// with a skull a second later, removed three seconds after it shows, while the winner's runners
// idle; and neither side is ever blessed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Animator.h"
#include "platform/Object.h"
#include "tests/versus/PowerUpFixture.h"
#include "versus/PlayerCollisions2.h"
#include "versus/PlayerCollisions3.h"

namespace swapline::testing {
namespace {

class VersusAnimationsTest : public PowerUpFixture {
protected:
    static std::string StateOf(eng::Object& model) {
        const eng::Animator* animator = model.Get<eng::Animator>();
        return animator ? animator->CurrentState() : "";
    }
    // Skulls over the runner models under a pair, not on their way out.
    int Skulls(std::string_view pair) {
        int skulls = 0;
        for (std::string_view slot : {"LeftPlayer", "RightPlayer"})
            for (eng::Object* model : Found(Named(pair).FindChild(slot), "no slot").Children())
                for (eng::Object* child : model->Children())
                    skulls += child->Name() == "Skull Particle" && !child->IsRemoving();
        return skulls;
    }
    std::vector<std::string> ShownStates(std::string_view pair) {
        std::vector<std::string> states;
        for (std::string_view slot : {"LeftPlayer", "RightPlayer"})
            for (eng::Object* model : Found(Named(pair).FindChild(slot), "no slot").Children())
                if (model->ActiveSelf() && model->Get<eng::Animator>()) states.push_back(StateOf(*model));
        return states;
    }
};

TEST_F(VersusAnimationsTest, TheLosersHitRunnerDiesWithASkullWhileTheWinnersIdle) {
    struct Case {
        const char* Name;
        const char* LoserLifes;
        const char* Loser;
        const char* Winner;
        bool PlayerLoses;
    };
    const Case cases[] = {
        {"the computer loses", "SceneManager3.Lifes", "BotPair", "Pair", false},
        {"the player loses", "SceneManager2.Lifes", "Pair", "BotPair", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        StartRace();
        ASSERT_TRUE(Run(CountdownSeconds + 0.5));
        // The loser's left runner (blue, as both pairs start) took the last wrong cube.
        eng::Object& loserLeft = Found(Named(c.Loser).FindChild("LeftPlayer"), "no left slot");
        if (c.PlayerLoses)
            Found(loserLeft.Get<PlayerCollisions2>(), "no slot").HitedPlayerIsBlue = true;
        else
            Found(loserLeft.Get<PlayerCollisions3>(), "no slot").HitedPlayerIsBlue = true;
        ASSERT_TRUE(SetField(c.LoserLifes, "0"));
        ASSERT_TRUE(Frames(2));

        std::vector<std::string> loser = ShownStates(c.Loser);
        ASSERT_EQ(loser.size(), 2u);
        EXPECT_EQ(loser[0], "Die 0");  // the left runner, blue at the start
        EXPECT_EQ(loser[1], "Idle");
        for (const std::string& state : ShownStates(c.Winner)) EXPECT_EQ(state, "Idle");
        EXPECT_EQ(Skulls(c.Loser), 0);
        ASSERT_TRUE(Run(1.05));
        EXPECT_EQ(Skulls(c.Loser), 1);
        EXPECT_EQ(Skulls(c.Winner), 0);
        // Time stops 4 s after the loss, before the skull's 3 s are up: the skull stays on the end
        // panel's frozen picture.
        ASSERT_TRUE(Run(2.9));
        EXPECT_EQ(Skulls(c.Loser), 1);
    }
}

TEST_F(VersusAnimationsTest, NeitherSideIsBlessedThroughARace) {
    StartRace();
    for (int frame = 0; frame < 60 * 12; ++frame) {
        ASSERT_TRUE(Frames(1));
        for (const char* pair : {"Pair", "BotPair"})
            for (const std::string& state : ShownStates(pair))
                ASSERT_NE(state, "Blessing Player Animation") << pair << " at frame " << frame;
    }
}

}  // namespace
}  // namespace swapline::testing
