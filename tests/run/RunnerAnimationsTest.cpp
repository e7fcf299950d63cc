// The runner animations in scene "Level 1": the blessing that goes to the model shown in place of
// the hit one, the end-of-run animation with its skulls and their timing, and the states a hidden
// model does not receive.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Animator.h"
#include "platform/Object.h"
#include "platform/World.h"
#include "run/Activations.h"
#include "run/PlayerAnimations.h"
#include "run/PlayerCollisions.h"
#include "tests/run/Level1Fixture.h"

namespace swapline::testing {
namespace {

class RunnerAnimationsTest : public Level1Fixture {
protected:
    void SetUp() override {
        Level1Fixture::SetUp();
        StartRunning();
        ASSERT_TRUE(SetField("CameraController.speed", "0"));
    }
    PlayerCollisions& Slot(bool left) {
        Activations& a = Controller<Activations>();
        return Found(left ? a.LeftPlayerCollisions : a.RightPlayerCollisions,
                     left ? "no left PlayerCollisions" : "no right PlayerCollisions");
    }
    // Shows exactly one model of the slot.
    void ShowOnly(PlayerCollisions& slot, eng::Object* model) {
        for (eng::Object* m : {slot.RedPlayer, slot.BluePlayer, slot.PurplePlayer, slot.BlackPlayer, slot.OrangePlayer,
                               slot.GreenPlayer})
            Found(m, "a runner model of the slot is missing").SetActive(m == model);
    }
    std::string State(eng::Object* model) {
        return Found(Found(model, "no runner model").Get<eng::Animator>(), "no Animator on the runner model")
            .CurrentState();
    }
    // Live copies of an effect under an object (and not on their way out).
    int EffectsUnder(eng::Object& parent, const std::string& name) {
        int n = 0;
        for (eng::Object* child : parent.Children()) n += child->Name() == name && !child->IsRemoving();
        return n;
    }
    std::vector<eng::Object*> Skulls() {
        std::vector<eng::Object*> skulls;
        for (PlayerCollisions* slot : {&Slot(true), &Slot(false)})
            for (eng::Object* model : slot->Owner().Children())
                for (eng::Object* child : model->Children())
                    if (child->Name() == "Skull Particle" && !child->IsRemoving()) skulls.push_back(child);
        return skulls;
    }
};

TEST_F(RunnerAnimationsTest, TheBlessingGoesToTheModelShownInPlaceOfTheHitOneAndClearsTheMarks) {
    enum Shown { Red, Blue, Purple };
    struct SlotCase {
        Shown Model;
        bool RedHit, BlueHit;
    };
    struct Case {
        const char* Name;
        SlotCase Left, Right;
        const char* LeftState;
        const char* RightState;
    };
    const char* bless = "Blessing Player Animation";
    const Case cases[] = {
        // The continue shows blue where the red runner was hit, and red where the blue one was.
        {"left red hit, right blue hit", {Blue, true, false}, {Red, false, true}, bless, bless},
        {"no marks", {Red, false, false}, {Blue, false, false}, "Idle", "Idle"},
        // Red is blessed by the blue mark only, and blue by the red mark only.
        {"marks of the shown colour", {Red, true, false}, {Blue, false, true}, "Idle", "Idle"},
        {"both marks", {Red, true, true}, {Blue, true, true}, bless, bless},
        // A special runner shown is always blessed.
        {"purple on the left", {Purple, false, false}, {Blue, true, false}, bless, bless},
    };
    for (const Case& c : cases) {
        int side = 0;
        eng::Object* shown[2] = {};
        for (const SlotCase& sc : {c.Left, c.Right}) {
            PlayerCollisions& slot = Slot(side == 0);
            eng::Object* model = sc.Model == Red ? slot.RedPlayer : sc.Model == Blue ? slot.BluePlayer : slot.PurplePlayer;
            ShowOnly(slot, model);
            model->Get<eng::Animator>()->Play("Run In Place");
            slot.HitedPlayerIsRed = sc.RedHit;
            slot.HitedPlayerIsBlue = sc.BlueHit;
            shown[side++] = model;
        }
        const int appearLeft = EffectsUnder(Slot(true).Owner(), "Appear Area Particle");
        const int appearRight = EffectsUnder(Slot(false).Owner(), "Appear Area Particle");
        Controller<PlayerAnimations>().BlessingAnimation();

        EXPECT_EQ(State(shown[0]), c.LeftState) << c.Name;
        EXPECT_EQ(State(shown[1]), c.RightState) << c.Name;
        // Each blessing shows the appearing effect on its own slot.
        EXPECT_EQ(EffectsUnder(Slot(true).Owner(), "Appear Area Particle") - appearLeft,
                  std::string(c.LeftState) == bless ? 1 : 0)
            << c.Name;
        EXPECT_EQ(EffectsUnder(Slot(false).Owner(), "Appear Area Particle") - appearRight,
                  std::string(c.RightState) == bless ? 1 : 0)
            << c.Name;
        for (bool left : {true, false})
            EXPECT_FALSE(Slot(left).HitedPlayerIsRed || Slot(left).HitedPlayerIsBlue) << c.Name;
    }
}

TEST_F(RunnerAnimationsTest, TheHitRunnerDiesWithASkullASecondLaterForThreeSeconds) {
    struct Case {
        const char* Name;
        bool LeftRedHit, RightBlueHit;
        bool LeftPurple;  // a special runner on the left instead of the red one
        int Skulls;
    };
    const Case cases[] = {
        {"two hit runners", true, true, false, 2},
        {"no marks", false, false, false, 0},
        {"a special runner dies without a mark", false, false, true, 1},
        {"the special runner and a hit runner", false, true, true, 2},
    };
    for (const Case& c : cases) {
        SetUp();
        PlayerCollisions& left = Slot(true);
        PlayerCollisions& right = Slot(false);
        if (c.LeftPurple) ShowOnly(left, left.PurplePlayer);
        left.HitedPlayerIsRed = c.LeftRedHit;
        right.HitedPlayerIsBlue = c.RightBlueHit;
        eng::Object* leftShown = c.LeftPurple ? left.PurplePlayer : left.RedPlayer;
        const std::string hidden = State(right.RedPlayer);
        Controller<PlayerAnimations>().HitAnimation();

        EXPECT_EQ(State(leftShown), c.LeftRedHit || c.LeftPurple ? "Die 0" : "Idle") << c.Name;
        EXPECT_EQ(State(right.BluePlayer), c.RightBlueHit ? "Die 0" : "Idle") << c.Name;
        EXPECT_EQ(State(right.RedPlayer), hidden) << "a hidden model keeps its state: " << c.Name;
        ASSERT_TRUE(Run(0.95));
        EXPECT_TRUE(Skulls().empty()) << c.Name;
        ASSERT_TRUE(Run(0.1));
        const std::vector<eng::Object*> skulls = Skulls();
        ASSERT_EQ(static_cast<int>(skulls.size()), c.Skulls) << c.Name;
        // Over the dead runner, and moving with it.
        for (eng::Object* skull : skulls) {
            const eng::Vec3 offset = skull->Position() - skull->Parent()->Position();
            EXPECT_NEAR(eng::Vec3::Distance(offset, {-0.1f, 1.5f, 0.5f}), 0, 1e-4f) << c.Name;
            EXPECT_EQ(State(skull->Parent()), "Die 0");
        }
        ASSERT_TRUE(Run(2.85));
        EXPECT_EQ(static_cast<int>(Skulls().size()), c.Skulls) << c.Name;
        ASSERT_TRUE(Run(0.1));
        EXPECT_TRUE(Skulls().empty()) << c.Name;
    }
}

TEST_F(RunnerAnimationsTest, OnlyShownModelsRunAndIdleButTheWalkReachesTheHiddenOrangeOnes) {
    PlayerCollisions& left = Slot(true);
    PlayerAnimations& animations = Controller<PlayerAnimations>();
    const std::string hiddenBlue = State(left.BluePlayer);
    const std::string hiddenGreen = State(left.GreenPlayer);
    animations.IdleAnimation();
    EXPECT_EQ(State(left.RedPlayer), "Idle");
    EXPECT_EQ(State(Slot(false).BluePlayer), "Idle");
    animations.RunAnimation();
    EXPECT_EQ(State(left.RedPlayer), "Run In Place");
    EXPECT_EQ(State(left.BluePlayer), hiddenBlue);
    EXPECT_EQ(State(left.GreenPlayer), hiddenGreen);
    animations.WalkAnimation();
    EXPECT_EQ(State(left.OrangePlayer), "Walk In Place 0");
    EXPECT_EQ(State(Slot(false).OrangePlayer), "Walk In Place 0");
    EXPECT_EQ(State(left.RedPlayer), "Run In Place");
}

}  // namespace
}  // namespace swapline::testing
