// The runner animations in scene "Level 1": the blessing that goes to the model shown in place of
// the hit one, the end-of-run animation with its skulls and their timing, and the state a model
// shows in when it comes into view: that of its pair.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Animator.h"
#include "platform/Object.h"
#include "platform/World.h"
#include "run/Activations.h"
#include "run/PlayerAnimations.h"
#include "run/PlayerCollisions.h"
#include "run/SceneManager.h"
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
    std::vector<eng::Object*> Models(PlayerCollisions& slot) {
        return {slot.RedPlayer,   slot.BluePlayer,   slot.PurplePlayer,
                slot.BlackPlayer, slot.OrangePlayer, slot.GreenPlayer};
    }
    // Every shown model of both slots passes the check, in each frame of the given time; the first
    // failure is reported with the model's name and state.
    template <class Check>
    ::testing::AssertionResult ShownModelsFor(double seconds, Check check) {
        for (int frame = 0; frame <= static_cast<int>(seconds * 60); ++frame) {
            if (frame > 0 && !Frames(1)) return ::testing::AssertionFailure() << "the game stopped";
            for (bool left : {true, false})
                for (eng::Object* model : Models(Slot(left)))
                    if (model && model->ActiveInHierarchy() && !check(State(model)))
                        return ::testing::AssertionFailure()
                               << model->Name() << " shows in \"" << State(model) << "\" at frame " << frame;
        }
        return ::testing::AssertionSuccess();
    }
    static bool Runs(const std::string& state) { return state == "Run In Place"; }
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
        // The red runner was hit and then hidden by the special runner: it is not shown, so it does
        // not die.
        {"a hidden hit runner", true, false, true, 1},
    };
    for (const Case& c : cases) {
        SetUp();
        PlayerCollisions& left = Slot(true);
        PlayerCollisions& right = Slot(false);
        if (c.LeftPurple) ShowOnly(left, left.PurplePlayer);
        left.HitedPlayerIsRed = c.LeftRedHit;
        right.HitedPlayerIsBlue = c.RightBlueHit;
        eng::Object* leftShown = c.LeftPurple ? left.PurplePlayer : left.RedPlayer;
        Controller<PlayerAnimations>().HitAnimation();

        EXPECT_EQ(State(leftShown), c.LeftRedHit || c.LeftPurple ? "Die 0" : "Idle") << c.Name;
        EXPECT_EQ(State(right.BluePlayer), c.RightBlueHit ? "Die 0" : "Idle") << c.Name;
        // A hidden model neither dies nor runs on: it stands, ready to be shown.
        for (PlayerCollisions* slot : {&left, &right})
            for (eng::Object* model : Models(*slot)) {
                if (!model->ActiveInHierarchy()) {
                    EXPECT_EQ(State(model), "Idle") << model->Name() << ": " << c.Name;
                }
            }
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

TEST_F(RunnerAnimationsTest, RunningAndIdlingReachHiddenModelsTooAndTheWalkTheOrangeOnes) {
    PlayerCollisions& left = Slot(true);
    PlayerAnimations& animations = Controller<PlayerAnimations>();
    for (const char* state : {"Idle", "Run In Place"}) {
        if (std::string(state) == "Idle")
            animations.IdleAnimation();
        else
            animations.RunAnimation();
        for (bool side : {true, false})
            for (eng::Object* model : Models(Slot(side))) EXPECT_EQ(State(model), state) << model->Name();
    }
    animations.WalkAnimation();
    EXPECT_EQ(State(left.OrangePlayer), "Walk In Place 0");
    EXPECT_EQ(State(Slot(false).OrangePlayer), "Walk In Place 0");
    EXPECT_EQ(State(left.RedPlayer), "Run In Place");
}

// After "GO" nothing but the pair's running is played, yet models come into view all the time: a
// colour line turns a slot, a special runner takes it and blinks back out, the pair returns from a
// continue, or runs on after a won fight. Each must run with its pair, and the one that died before a
// continue must not come back lying flat.
TEST_F(RunnerAnimationsTest, AModelThatComesIntoViewWhileThePairRunsRuns) {
    enum class Way { Line, SpecialRunner, DeadRunnerAfterAContinue, KeepRunningAfterTheFight };
    struct Case {
        const char* Name;
        Way How;
    };
    const Case cases[] = {
        {"a colour line", Way::Line},
        {"a special runner and its blinking", Way::SpecialRunner},
        {"the dead runner after a continue", Way::DeadRunnerAfterAContinue},
        {"running on after the fight", Way::KeepRunningAfterTheFight},
    };
    for (const Case& c : cases) {
        SetUp();
        PlayerCollisions& left = Slot(true);
        switch (c.How) {
            case Way::Line:
                left.ChangePlayerColor(false);
                break;
            case Way::SpecialRunner:
                left.ActivePurplePlayer();
                EXPECT_TRUE(ShownModelsFor(left.AppearPurpleTime + 0.5, Runs)) << c.Name;
                break;
            case Way::DeadRunnerAfterAContinue:
                left.HitedPlayerIsRed = true;
                LoseLastHeart(10);
                ASSERT_EQ(State(left.RedPlayer), "Die 0");
                Controller<SceneManager>().OnReward();
                ASSERT_TRUE(Run(CountdownSeconds + 0.1));
                ASSERT_TRUE(left.BluePlayer->ActiveInHierarchy())
                    << "the continue shows blue in place of red";
                // A red line brings the red runner back.
                left.ChangePlayerColor(true);
                break;
            case Way::KeepRunningAfterTheFight:
                ReachOrangeMilestone();
                ASSERT_TRUE(Run(14.1));
                if (Shown("FightHelpPanel")) {
                    ASSERT_TRUE(Press("OrangeFight.ClosePanel"));
                }
                ASSERT_TRUE(SetField("OrangeFight.FightCubeNum", "0"));
                ASSERT_TRUE(Run(8.6));
                ASSERT_TRUE(Shown("TheEndPanel")) << c.Name;
                ASSERT_TRUE(Press("KeepRunningButton"));
                // The orange runners blink out, and the slots are red and blue again.
                EXPECT_TRUE(ShownModelsFor(2.5, Runs)) << c.Name;
                left.ChangePlayerColor(!left.RedPlayer->ActiveInHierarchy());
                break;
        }
        EXPECT_TRUE(ShownModelsFor(0.5, Runs)) << c.Name;
    }
}

// While the pair stands (the countdown after a continue, the end of a run), a model that comes into
// view stands too: a special runner blinking out at the end of the run shows the red runner standing,
// not running on the stopped track.
TEST_F(RunnerAnimationsTest, AModelThatComesIntoViewWhileThePairIdlesDoesNotRun) {
    enum class Moment { TheCountdownAfterAContinue, TheEndOfTheRunWhileASpecialRunnerBlinks };
    struct Case {
        const char* Name;
        Moment When;
    };
    const Case cases[] = {
        {"the countdown after a continue", Moment::TheCountdownAfterAContinue},
        {"the end of the run while a special runner blinks", Moment::TheEndOfTheRunWhileASpecialRunnerBlinks},
    };
    for (const Case& c : cases) {
        SetUp();
        PlayerCollisions& left = Slot(true);
        double watch = 0;
        if (c.When == Moment::TheCountdownAfterAContinue) {
            Slot(false).HitedPlayerIsBlue = true;
            LoseLastHeart(10);
            Controller<SceneManager>().OnReward();
            watch = CountdownSeconds - 0.2;
        } else {
            left.ActivePurplePlayer();
            // Into its blinking, and the last heart goes while the special runner is the one shown.
            ASSERT_TRUE(Run(left.AppearPurpleTime - 4 + 0.1));
            for (int frame = 0; frame < 60 && !left.PurplePlayer->ActiveInHierarchy(); ++frame)
                ASSERT_TRUE(Frames(1));
            ASSERT_TRUE(left.PurplePlayer->ActiveInHierarchy());
            ASSERT_TRUE(FieldBool("PlayerCollisions.IsBlinking"));
            LoseLastHeart(10);
            watch = 4;
        }
        EXPECT_TRUE(ShownModelsFor(watch, [](const std::string& state) { return !Runs(state); })) << c.Name;
    }
}

}  // namespace
}  // namespace swapline::testing
