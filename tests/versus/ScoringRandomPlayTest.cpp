// Both sides' slot rules under any order of events: right and wrong cubes on any runner of either
// pair, the player's boosts pressed whenever they are unlocked, shields and extra hearts to spend,
// and time passing. However it goes, the counts stay sound: hearts within 0..3, the extra cubes
// never ahead of the score's tens, no slot showing two runners between frames, a boost
// button pressable only while its boost is ready, and no saved count below 0.
#include <gtest/gtest.h>

#include <array>
#include <random>
#include <string>

#include "tests/versus/ScoringFixture.h"
#include "versus/PowerUpController.h"

namespace swapline::testing {
namespace {

class ScoringRandomPlay : public ScoringFixture, public ::testing::WithParamInterface<unsigned> {
protected:
    static int ShownModels(const eng::Component& slot) {
        int shown = 0;
        for (const eng::Object* model : slot.Owner().Children()) shown += model->ActiveSelf() && model->Name().ends_with("Runner");
        return shown;
    }
    void ExpectSound(int step) {
        SCOPED_TRACE("step " + std::to_string(step));
        for (const char* side : {"2", "3"}) {
            const std::string manager = std::string("SceneManager") + side;
            const int lifes = FieldInt(manager + ".Lifes");
            EXPECT_GE(lifes, 0);
            EXPECT_LE(lifes, 3);
            const int score = FieldInt(manager + ".Score");
            EXPECT_GE(score, 0);
            EXPECT_LE(FieldInt(std::string("PlayerCollisions") + side + ".ExtraCubeCounter"), score / 10);
        }
        for (const eng::Component* slot : std::array<const eng::Component*, 4>{left2, right2, left3, right3})
            EXPECT_LE(ShownModels(*slot), 1) << slot->Owner().Parent()->Name() << " " << slot->Owner().Name();
        EXPECT_GE(PrefInt(keys::ShildNum), 0);
        EXPECT_GE(PrefInt(keys::ExteaHeartsNum), 0);
        EXPECT_TRUE(!Pressable(left2->PinkBtn) || PowerUpController::ActivePinkPlayer);
        EXPECT_TRUE(!Pressable(left2->GrayBtn) || PowerUpController::ActiveGrayPlayer);
        EXPECT_TRUE(!Pressable(left2->BlackBtn) || PowerUpController::ActiveBlackPlayer);
    }
    // What the boost buttons do: the boost on the left slot, then the right, once.
    void PressReadyBoosts(std::mt19937& draw) {
        const std::array<eng::ClassField<bool>*, 3> ready{
            &PowerUpController::ActivePinkPlayer, &PowerUpController::ActiveGrayPlayer,
            &PowerUpController::ActiveBlackPlayer};
        const size_t boost = draw() % ready.size();
        if (!*ready[boost]) return;
        *ready[boost] = false;
        for (PlayerCollisions2* slot : {left2, right2}) {
            if (boost == 0) slot->ActivePurplePlayer();
            if (boost == 1) slot->ActiveGreenPlayer();
            if (boost == 2) slot->ActiveBlackPlayer();
        }
    }
};

TEST_P(ScoringRandomPlay, KeepsEveryCountSound) {
    std::mt19937 draw(GetParam());
    Store().SetInt(keys::ShildNum, 3);
    Store().SetInt(keys::ExteaHeartsNum, 2);
    StartRace("Hard", 6);
    ASSERT_TRUE(Run(CountdownSeconds));
    const std::array<eng::Component*, 4> slots{left2, right2, left3, right3};
    for (int step = 0; step < 1500; ++step) {
        eng::Component* slot = slots[draw() % slots.size()];
        const bool red = draw() % 2 == 0;
        const char* tag = red ? "Red Cube" : "Blue Cube";
        switch (draw() % 8) {
            case 0:
                if (auto* player = dynamic_cast<PlayerCollisions2*>(slot))
                    player->WrongColorCube(Cube(tag), red);
                else
                    static_cast<PlayerCollisions3*>(slot)->WrongColorCube(Cube(tag), red);
                break;
            case 1:
                PressReadyBoosts(draw);
                break;
            case 2:
                ASSERT_TRUE(Run(0.05 * static_cast<double>(draw() % 40)));
                break;
            default:
                if (auto* player = dynamic_cast<PlayerCollisions2*>(slot))
                    player->TrueCollision(Cube(tag));
                else
                    static_cast<PlayerCollisions3*>(slot)->TrueCollision(Cube(tag));
                break;
        }
        // A side whose hearts ran out is given them back before its frame check, so that the race
        // goes on with the rules that follow the last heart already run.
        for (const char* side : {"2", "3"}) {
            if (FieldInt(std::string("SceneManager") + side + ".Lifes") == 0) {
                ASSERT_TRUE(SetField(std::string("SceneManager") + side + ".Lifes", "3"));
            }
        }
        ASSERT_TRUE(Frames(1));
        ExpectSound(step);
        if (HasFailure()) return;
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, ScoringRandomPlay, ::testing::Values(1u, 7u, 42u));

}  // namespace
}  // namespace swapline::testing
