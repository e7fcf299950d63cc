// The runner slots' rules in scene "Level 1", with the real controller: the heart and shield icons,
// the end of the run, and what the special runners start elsewhere (the orange fight, the fast run,
// the magnet). The track is hidden, so that only the cubes a test puts on a runner reach it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Animator.h"
#include "platform/Collider.h"
#include "platform/Object.h"
#include "platform/World.h"
#include "platform/ui/Text.h"
#include "run/Activations.h"
#include "run/PlayerCollisions.h"
#include "save/Keys.h"
#include "tests/support/GameFixture.h"

namespace swapline {
namespace {

// Each test loads the level through Start, writes the score, hearts or milestone flags it needs
// straight into the running game, then uses Take to let one tagged object touch one runner. What
// follows is read from three places: the stored values, the fields of the scene's components, and
// the icons, texts and sounds the player would meet. Stored shields and extra hearts are set
// before Start, because the loaded scene takes its icons from them. The score is set just short of
// a milestone, so that a single cube crosses it.
constexpr eng::Vec3 Far{100, 0, 0};  // beside the track: touches nothing

class RunnerSlotsInLevel1 : public testing::GameFixture {
protected:
    // Loads the run past its first-run help, with the track out of the way.
    void Start() {
        // A stored best below 10 opens the help pages with time stopped; 100 goes straight to the
        // run.
        Store().SetInt(keys::BestScore, 100);
        LoadScene("Level 1");
        ASSERT_TRUE(Frames(2));
        eng::Object* track = Find("EnvironmentParent");
        ASSERT_NE(track, nullptr);
        track->SetActive(false);
        eng::Object* controller = Find("GameController");
        ASSERT_NE(controller, nullptr);
        activations = controller->Get<Activations>();
        ASSERT_NE(activations, nullptr);
        left = Named("LeftPlayer").Get<PlayerCollisions>();
        right = Named("RightPlayer").Get<PlayerCollisions>();
        ASSERT_NE(left, nullptr);
        ASSERT_NE(right, nullptr);
    }

    // A tagged box moved into the runner of the slot for one frame; true when it was removed.
    bool Take(std::string_view tag, PlayerCollisions& slot) {
        // The name and the tag are the same string. The helper returns a value, so it can only use
        // EXPECT checks: gtest's ASSERT macros need a void function.
        eng::Object& thing = App().GetWorld().Create(tag);
        thing.SetTag(tag);
        thing.Add<eng::Collider>().IsTrigger = true;
        thing.SetPosition(Far);
        // The touch may destroy the object, which would leave the reference dangling, so from here
        // on it is reached through the handle, which gives null once the object is gone.
        eng::Handle<eng::Object> handle = &thing;
        EXPECT_TRUE(Frames(1));  // started, beside the track
        handle->SetPosition(slot.Owner().Position() + eng::Vec3{0, 1, 0});
        EXPECT_TRUE(Frames(1));
        if (eng::Object* still = handle.Get()) {
            // An object that survived is moved off the runner, and a frame is run, so that it does
            // not go on touching the slot during the rest of the test.
            still->SetPosition(Far);
            EXPECT_TRUE(Frames(1));
            return false;
        }
        return true;
    }

    static int ShownCount(const std::vector<eng::Object*>& icons) {
        int shown = 0;
        // A null entry counts as not shown.
        for (eng::Object* icon : icons) shown += icon && icon->ActiveSelf();
        return shown;
    }
    int HeartIcons() const {
        int shown = 0;
        for (eng::Object* heart : activations->Hearts) shown += heart && heart->ActiveSelf();
        return shown;
    }

    // Spends the milestones before the given one on both slots.
    void SpendBefore(int milestone) {
        // Milestones count from 0: purple, green, black, then orange at 3. With 1, purple is spent
        // while green and black are armed; with 3, all three are spent. Flags at or after the
        // milestone are set back to true, so a second call can re-arm them. CanActiveOrange is
        // left as it is.
        for (PlayerCollisions* slot : {left, right}) {
            slot->CanActivePurple = milestone <= 0;
            slot->CanActiveGreen = milestone <= 1;
            slot->CanActiveBlack = milestone <= 2;
        }
    }

    // These stay null until Start has found the components, so HeartIcons and SpendBefore must
    // come after it.
    Activations* activations = nullptr;
    PlayerCollisions* left = nullptr;
    PlayerCollisions* right = nullptr;
};

TEST_F(RunnerSlotsInLevel1, AShieldTakesTheWrongCubeAndTheIconsFollow) {
    Store().SetInt(keys::ShildNum, 2);
    Start();
    ASSERT_EQ(ShownCount(activations->Shields), 2);
    ASSERT_TRUE(SetField("SceneManager.Score", "12"));

    EXPECT_TRUE(Take("Blue Cube", *left));  // the left runner starts red

    EXPECT_EQ(PrefInt(keys::ShildNum), 1);
    EXPECT_EQ(ShownCount(activations->Shields), 1);
    EXPECT_EQ(FieldInt("SceneManager.Lifes"), 3);
    EXPECT_EQ(HeartIcons(), 3);
    EXPECT_EQ(FieldInt("SceneManager.Score"), 12);
    EXPECT_EQ(Text("ScoreText"), "0") << "the shown score is left alone";
    EXPECT_TRUE(left->HitedPlayerIsRed);
    EXPECT_TRUE(Played("Shild"));
}

TEST_F(RunnerSlotsInLevel1, AHitThatLeavesHeartsTakesAnIconAndShowsZeroInTheHitColour) {
    Start();
    ASSERT_TRUE(SetField("SceneManager.Score", "45"));

    EXPECT_TRUE(Take("Red Cube", *right));  // the right runner starts blue

    EXPECT_EQ(FieldInt("SceneManager.Lifes"), 2);
    EXPECT_EQ(HeartIcons(), 2);
    // The 45 points survive the hit as the run's best, even though the player now sees 0.
    EXPECT_EQ(FieldInt("SceneManager.MaxScore"), 45);
    EXPECT_EQ(Text("ScoreText"), "0");
    EXPECT_EQ(Text("BigScoreText"), "0");
    EXPECT_EQ(Find("ScoreText")->Get<eng::Text>()->TextColor, right->ScoreColors[1]);
    EXPECT_TRUE(right->HitedPlayerIsBlue);
    EXPECT_TRUE(Played("Hit"));
    EXPECT_FALSE(FieldBool("SceneManager.IsGameover"));
}

TEST_F(RunnerSlotsInLevel1, TheLastExtraHeartIsSpentForGoodAndTheRunEndsWithItsScore) {
    Store().SetInt(keys::ExteaHeartsNum, 1);
    Start();
    ASSERT_EQ(ShownCount(activations->ExtraHearts), 1);
    // With no ordinary hearts left, the stored extra heart is the only thing between the next
    // wrong cube and the end.
    ASSERT_TRUE(SetField("SceneManager.Lifes", "0"));
    ASSERT_TRUE(SetField("SceneManager.Score", "75"));
    ASSERT_TRUE(Frames(2));
    ASSERT_FALSE(FieldBool("SceneManager.IsGameover")) << "an extra heart keeps the run going";

    EXPECT_TRUE(Take("Blue Cube", *left));

    EXPECT_EQ(PrefInt(keys::ExteaHeartsNum), 0);
    EXPECT_EQ(ShownCount(activations->ExtraHearts), 0);
    EXPECT_EQ(FieldInt("SceneManager.Score"), 75);
    EXPECT_TRUE(FieldBool("SceneManager.IsGameover"));
    // 75 is past the limits 30 and 70 but short of 200, so only purple and green are checked.
    EXPECT_FALSE(left->CanActivePurple || left->CanActiveGreen) << "passed milestones stay spent";
}

TEST_F(RunnerSlotsInLevel1, TheOrangeMilestoneStopsThePairAndOpensTheFight) {
    Start();
    // 499 is past the three earlier limits as well, so their flags are spent first and the cube
    // that makes 500 can start only the orange runner.
    SpendBefore(3);
    ASSERT_TRUE(SetField("SceneManager.Score", "499"));

    EXPECT_TRUE(Take("Red Cube", *left));

    EXPECT_TRUE(FieldBool("SceneManager.IsOrangeWave"));
    EXPECT_FALSE(FieldBool("PlayerMovement.CanMove"));
    EXPECT_EQ(FieldInt("SceneManager.AdsVideoZoneIdNum"), 2) << "the fight's opening sequence has begun";
    EXPECT_FALSE(Shown("SpeedButton")) << "the scene is set for the fight";
    EXPECT_TRUE(Played("AppearOrange"));
    EXPECT_TRUE(Find("Left Orange Runner"));
    EXPECT_TRUE(Find("Right Orange Runner"));
    EXPECT_EQ(Text("ScoreText"), "");
    // Only the left runner took the cube, yet the milestone is spent for both slots.
    EXPECT_FALSE(left->CanActiveOrange || right->CanActiveOrange);
}

TEST_F(RunnerSlotsInLevel1, FireKillsTheOrangeRunnerAndEndsTheRunWithoutTheGameOverFlag) {
    Start();
    SpendBefore(3);
    ASSERT_TRUE(SetField("SceneManager.Score", "499"));
    ASSERT_TRUE(Take("Red Cube", *left));
    // Clears away the sounds of the fight's opening, so that the checks below hear only what the
    // fire causes.
    TakeAudio();

    EXPECT_TRUE(Take("Fire", *right));

    // With the game-over flag down, the end of the run shows in the start-time state being back
    // and the camera speed at 0.
    EXPECT_TRUE(FieldBool("Spawner.IsStartTime"));
    EXPECT_EQ(FieldFloat("CameraController.speed"), 0);
    EXPECT_FALSE(FieldBool("SceneManager.IsGameover"));
    EXPECT_EQ(Find("Right Orange Runner")->Get<eng::Animator>()->CurrentState(), "Die 0");
    EXPECT_TRUE(Played("Explosion"));
    EXPECT_FALSE(Played("Did"));
    // The last sound is delayed: it is absent in the frame of the hit and must have come 1.6 s
    // later.
    ASSERT_TRUE(Run(1.6));
    EXPECT_TRUE(Played("Did"));
}

TEST_F(RunnerSlotsInLevel1, TheBlackRunnerStartsTheFastRunAndTheGreenOneTheMagnet) {
    Start();
    // Purple is spent, so going from 69 to 70 starts the green runner alone.
    SpendBefore(1);
    ASSERT_TRUE(SetField("SceneManager.Score", "69"));
    ASSERT_TRUE(Take("Red Cube", *left));
    EXPECT_TRUE(FieldBool("SceneManager.MagnetIsOn"));
    EXPECT_TRUE(activations->MagnetParticle);

    // Spends green too and keeps black armed, so going from 199 to 200 starts black while the
    // magnet is still on.
    SpendBefore(2);
    ASSERT_TRUE(SetField("SceneManager.Score", "199"));
    ASSERT_TRUE(Take("Red Cube", *left));
    EXPECT_TRUE(FieldBool("Activations.IsInFastRun"));
    EXPECT_EQ(FieldFloat("CameraController.speed"), FieldFloat("CameraController.VeryFastSpeed"));
    EXPECT_TRUE(Played("StartRunFast"));
    // The black runner cut the green one short, with its end effects.
    EXPECT_FALSE(FieldBool("SceneManager.MagnetIsOn"));
    EXPECT_FALSE(activations->MagnetParticle);
}

}  // namespace
}  // namespace swapline
