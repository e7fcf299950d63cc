// The end of a race: the side whose hearts run out first loses, its game over has the other side
// declare its win, and each side's game over runs once. After it nothing moves, no loop sounds, the
// end sound has played once, and only the end panel's buttons answer.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "platform/Audio.h"
#include "platform/ClassField.h"
#include "platform/Component.h"
#include "platform/Time.h"
#include "platform/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "save/Keys.h"
#include "tests/versus/Level2Fixture.h"
#include "versus/Activations3.h"
#include "versus/PlayerCollisions2.h"
#include "versus/PlayerCollisions3.h"
#include "versus/PowerUpController.h"

namespace swapline::testing {
namespace {

class VersusEndingTest : public Level2Fixture {
protected:
    // Past "GO", with hearts enough that no side's race ends by chance before the test ends it, and
    // no milestone to cut a special runner short.
    void StartLongRace() {
        StartRunning();
        KeepSpecialRunnersAway();
        ASSERT_TRUE(SetField("SceneManager2.Lifes", "100"));
        ASSERT_TRUE(SetField("SceneManager3.Lifes", "100"));
    }

    PowerUpController& PowerUps() {
        return Found(Named("PowerUpController").Get<PowerUpController>(), "no PowerUpController");
    }

    // The black runner on one side, as its milestone (the computer) or its boost (the player)
    // starts it.
    void StartFastRun(bool player) {
        if (player) {
            ASSERT_TRUE(SetField("PowerUpController.ActiveBlackPlayer", "true"));
            PowerUps().OnClick_BlackPlayerBtn();
        } else {
            Found(OnController<Activations3>("GameController3").LeftPlayerCollisions, "no bot slot")
                .BlackMilestone();
        }
        ASSERT_TRUE(FieldBool(player ? "Activations2.IsInFastRun" : "Activations3.IsInFastRun"));
    }

    // The looping sources of the scene that are playing, by their objects' names.
    std::vector<std::string> PlayingLoops() {
        std::vector<std::string> playing;
        for (eng::Component* component : App().GetWorld().ComponentsInOrder())
            if (auto* source = dynamic_cast<eng::AudioSource*>(component);
                source && source->Loop && source->IsPlaying())
                playing.emplace_back(source->Owner().Name());
        return playing;
    }

    // Every class-wide field, by "Owner.Name".
    static std::map<std::string, eng::FieldValue> AllFields() {
        std::map<std::string, eng::FieldValue> fields;
        for (const eng::FieldInfo& field : eng::ClassFields::All())
            fields[std::string(field.Owner) + "." + std::string(field.Name)] = field.Read();
        return fields;
    }
};

// Who ends the race and whose black runner's fast run is under way.
struct FastRunEnding {
    const char* Name;
    bool PlayerRuns;    // the player's black runner, else the computer's
    const char* Loser;  // the side whose hearts run out
};

void PrintTo(const FastRunEnding& c, std::ostream* os) { *os << c.Name; }

class VersusStillEndingTest : public VersusEndingTest, public ::testing::WithParamInterface<FastRunEnding> {};

// The fast run ends (its runner starts to blink) 3 s after the ending, before time stops: neither
// track moves again, and the fast run's wind, which would have played for 9 s more, stops with the
// ending.
TEST_P(VersusStillEndingTest, AFastRunEndingAfterTheRaceLeavesBothTracksStillAndSilent) {
    const FastRunEnding c = GetParam();
    StartLongRace();
    ASSERT_NO_FATAL_FAILURE(StartFastRun(c.PlayerRuns));
    // The wind has taken over from the music.
    ASSERT_TRUE(Run(2));
    ASSERT_FALSE(PlayingLoops().empty());
    ASSERT_TRUE(Run(6));
    ASSERT_TRUE(FieldBool(c.PlayerRuns ? "Activations2.IsInFastRun" : "Activations3.IsInFastRun"));
    EmptyHearts(c.Loser);
    ASSERT_TRUE(Frames(1));
    EXPECT_EQ(PlayingLoops(), std::vector<std::string>{});

    const float trackZ = Named("EnvironmentParent").Position().z;
    const float botPairZ = Named("BotPair").Position().z;
    // Through the fast run's end, past the stopping of time.
    for (int frame = 0; frame < 300; ++frame) {
        ASSERT_TRUE(Frames(1));
        ASSERT_EQ(FieldFloat("CameraController2.speed"), 0.0f) << "frame " << frame;
        ASSERT_EQ(FieldFloat("CameraController3.speed"), 0.0f) << "frame " << frame;
    }
    EXPECT_FALSE(FieldBool("Activations2.IsInFastRun"));
    EXPECT_FALSE(FieldBool("Activations3.IsInFastRun"));
    EXPECT_EQ(eng::Time::TimeScale(), 0.0f);
    EXPECT_EQ(Named("EnvironmentParent").Position().z, trackZ);
    EXPECT_EQ(Named("BotPair").Position().z, botPairZ);
    EXPECT_EQ(PlayingLoops(), std::vector<std::string>{});
}

// The race ends 2 s into a fast run, so its wind would still have 9 s to play when time stops.
TEST_P(VersusStillEndingTest, TheWindOfAFastRunCutShortByTheEndingIsSilentOverTheEndPanel) {
    const FastRunEnding c = GetParam();
    StartLongRace();
    ASSERT_NO_FATAL_FAILURE(StartFastRun(c.PlayerRuns));
    ASSERT_TRUE(Run(2));
    EmptyHearts(c.Loser);
    ASSERT_TRUE(Frames(1));
    EXPECT_EQ(PlayingLoops(), std::vector<std::string>{});
    ASSERT_TRUE(Run(4.5));
    ASSERT_EQ(eng::Time::TimeScale(), 0.0f);
    // Real time goes on over the end panel.
    ASSERT_TRUE(Run(10));
    EXPECT_EQ(PlayingLoops(), std::vector<std::string>{});
    EXPECT_EQ(FieldFloat("CameraController2.speed"), 0.0f);
    EXPECT_EQ(FieldFloat("CameraController3.speed"), 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Runs, VersusStillEndingTest,
                         ::testing::Values(FastRunEnding{"BotRunsAndWins", false, "SceneManager2"},
                                           FastRunEnding{"BotRunsAndLoses", false, "SceneManager3"},
                                           FastRunEnding{"PlayerRunsAndWins", true, "SceneManager3"},
                                           FastRunEnding{"PlayerRunsAndLoses", true, "SceneManager2"}),
                         [](const auto& info) { return std::string(info.param.Name); });

// Which sides run out of hearts, in the same frame.
struct Outcome {
    const char* Name;
    bool PlayerOut;
    bool BotOut;
};

void PrintTo(const Outcome& c, std::ostream* os) { *os << c.Name; }

class VersusOutcomeTest : public VersusEndingTest, public ::testing::WithParamInterface<Outcome> {
protected:
    void EndRace() {
        if (GetParam().PlayerOut) EmptyHearts("SceneManager2");
        if (GetParam().BotOut) EmptyHearts("SceneManager3");
    }
};

TEST_P(VersusOutcomeTest, TheEndSoundPlaysOnce) {
    StartRunning();
    EndRace();
    TakeAudio();
    ASSERT_TRUE(Run(4.5));
    ASSERT_EQ(eng::Time::TimeScale(), 0.0f);
    const std::vector<eng::AudioEvent> heard = TakeAudio();
    EXPECT_EQ(std::count_if(heard.begin(), heard.end(),
                            [](const eng::AudioEvent& e) { return e.Event == "once" && e.Clip == "Did"; }),
              1);
}

// A tap on the screen after the ending, in the 2 s before the end layer is drawn and on the end
// panel, swaps neither pair and sounds nothing.
TEST_P(VersusOutcomeTest, TapsAfterTheEndingSwapNothing) {
    StartRunning();
    EndRace();
    ASSERT_TRUE(Frames(1));
    for (const double wait : {0.0, 4.5}) {
        SCOPED_TRACE(wait);
        ASSERT_TRUE(Run(wait));
        const std::string player = FieldText("PlayerMovement2.State");
        const std::string bot = FieldText("PlayerMovement3.State");
        TakeAudio();
        ASSERT_TRUE(Tap());
        ASSERT_TRUE(Frames(1));
        EXPECT_EQ(FieldText("PlayerMovement2.State"), player);
        EXPECT_EQ(FieldText("PlayerMovement3.State"), bot);
        EXPECT_TRUE(TakeAudio().empty());
    }
}

// In the 2 s between the ending and the end layer, every button of the scene that a finger can
// reach, other than the end panel's, answers nothing: no sound, no class-wide field changes (the
// watched finger's index aside: a finger resting on a control is still counted), nothing laid on
// the track, and the eye keeps its picture. Every power-up is ready and both panels open, so each
// would answer during the race.
TEST_P(VersusOutcomeTest, OnlyTheEndPanelsButtonsAnswerAfterTheEnding) {
    StartRunning();
    // The boosts unlocked, as their milestones unlock them.
    for (const char* boost : {"PowerUpController.ActivePinkPlayer", "PowerUpController.ActiveGrayPlayer",
                              "PowerUpController.ActiveBlackPlayer"})
        ASSERT_TRUE(SetField(boost, "true"));
    PlayerCollisions2& slot = Found(PowerUps().LeftPlayerCollisions2, "no player slot");
    for (eng::Button* button : {slot.PinkBtn, slot.GrayBtn, slot.BlackBtn})
        Found(button, "no boost button").Interactable = true;
    ASSERT_TRUE(Press("PowerUpButtons.OnClick_Fight_Btn"));
    ASSERT_TRUE(Press("PowerUpButtons.OnClick_Color_Btn"));
    ASSERT_TRUE(Run(0.5));
    EndRace();
    ASSERT_TRUE(Frames(1));

    eng::Object& endPanel = Named("GameoverPanel");
    std::vector<const eng::Binding*> targets;
    for (eng::Component* component : App().GetWorld().ComponentsInOrder()) {
        auto* button = dynamic_cast<eng::Button*>(component);
        if (!button || !button->MainBinding()) continue;
        bool onEndPanel = false;
        for (const eng::Object* o = &button->Owner(); o; o = o->Parent()) onEndPanel |= o == &endPanel;
        if (!onEndPanel) targets.push_back(button->MainBinding());
    }
    const eng::Object& environment = Named("EnvironmentParent");
    eng::Image& eye = Found(Named("EyeBtn").Get<eng::Image>(), "no eye picture");
    int pressed = 0;
    for (const eng::Binding* target : targets) {
        SCOPED_TRACE(target->Name + "(" + target->Arg + ")");
        auto before = AllFields();
        const size_t laid = environment.Children().size();
        const std::string picture = eye.Sprite;
        TakeAudio();
        // A button that no finger can reach (hidden, covered) is skipped, as a player would.
        if (!Press(target->Name, target->Arg)) continue;
        ++pressed;
        ASSERT_TRUE(Frames(1));
        auto after = AllFields();
        before.erase("PlayerMovement2.TouchIndex");
        after.erase("PlayerMovement2.TouchIndex");
        for (const auto& [name, value] : before) EXPECT_TRUE(after[name] == value) << name;
        EXPECT_TRUE(TakeAudio().empty());
        EXPECT_EQ(environment.Children().size(), laid);
        EXPECT_EQ(eye.Sprite, picture);
    }
    // The speed and eye buttons, the two panels' toggles, the auto-run, three boosts, three attacks.
    EXPECT_GE(pressed, 11);
    // Still within the 2 s.
    EXPECT_FALSE(Shown("MenuButton"));
}

INSTANTIATE_TEST_SUITE_P(Outcomes, VersusOutcomeTest,
                         ::testing::Values(Outcome{"PlayerWins", false, true},
                                           Outcome{"BotWins", true, false}, Outcome{"Tie", true, true}),
                         [](const auto& info) { return std::string(info.param.Name); });

// What a win pays by the rival's hardship level.
struct Payout {
    const char* Hardship;
    int Reward;
};

void PrintTo(const Payout& c, std::ostream* os) { *os << c.Hardship; }

class VersusPayoutTest : public VersusEndingTest, public ::testing::WithParamInterface<Payout> {};

TEST_P(VersusPayoutTest, TheBotRunningOutFirstPaysTheLevelsRewardOnce) {
    const Payout payout = GetParam();
    Store().SetInt(keys::TotalCoins, 1000);
    Store().SetInt(keys::WinNum, 2);
    StartRunning(payout.Hardship);
    EmptyHearts("SceneManager3");
    ASSERT_TRUE(Frames(1));

    EXPECT_EQ(Content("EndPanelTitle"), "You Win!");
    EXPECT_EQ(Content("RewardedCoinNumTxt"), "x " + std::to_string(payout.Reward));
    EXPECT_EQ(PrefInt(keys::TotalCoins), 1000 + payout.Reward);
    EXPECT_EQ(PrefInt(keys::WinNum), 3);
    EXPECT_EQ(Content("WinNum"), "3 Win");
    EXPECT_TRUE(FieldBool("SceneManager3.IsGameover"));
    // Declared the winner by the other side's call, the player's side keeps its flag clear.
    EXPECT_FALSE(FieldBool("SceneManager2.IsGameover"));
    EXPECT_TRUE(FieldBool("Spawner2.IsStartTime"));
    EXPECT_TRUE(FieldBool("Spawner3.IsStartTime"));
    EXPECT_EQ(FieldFloat("CameraController2.speed"), 0.0f);
    EXPECT_EQ(FieldFloat("CameraController3.speed"), 0.0f);

    // Later frames, and the player losing its own hearts before time stops, pay nothing more.
    EmptyHearts("SceneManager2");
    ASSERT_TRUE(Run(1));
    EXPECT_EQ(PrefInt(keys::TotalCoins), 1000 + payout.Reward);
    EXPECT_EQ(PrefInt(keys::WinNum), 3);
    EXPECT_EQ(Content("EndPanelTitle"), "You Win!");
}

INSTANTIATE_TEST_SUITE_P(Levels, VersusPayoutTest,
                         ::testing::Values(Payout{"Easy", 200}, Payout{"Medium", 300}, Payout{"Hard", 500}),
                         [](const auto& info) { return std::string(info.param.Hardship); });

TEST_F(VersusEndingTest, TheLosersCameraZoomsItsEndSoundPlaysAndTimeStops) {
    StartRunning();
    EmptyHearts("SceneManager3");
    ASSERT_TRUE(Frames(1));
    EXPECT_TRUE(Active("GameoverPanel"));
    EXPECT_TRUE(Active("WinCircle"));
    EXPECT_TRUE(Active("RewardedCoinGp"));
    // The end layer is drawn 2 s after the loss.
    EXPECT_FALSE(Shown("EndPanelTitle"));
    ASSERT_TRUE(Run(0.4));
    EXPECT_NE(Dump()["anims"]["Main Camera"], "Camera Zoom lvl 2 Animation");
    ASSERT_TRUE(Run(0.2));
    EXPECT_EQ(Dump()["anims"]["Main Camera"], "Camera Zoom lvl 2 Animation");
    ASSERT_TRUE(Run(1.5));
    EXPECT_TRUE(Shown("EndPanelTitle"));
    TakeAudio();
    ASSERT_TRUE(Run(0.6));
    EXPECT_TRUE(Played("Did"));
    EXPECT_EQ(eng::Time::TimeScale(), 1.0f);
    ASSERT_TRUE(Run(1.6));
    EXPECT_EQ(eng::Time::TimeScale(), 0.0f);
}

TEST_F(VersusEndingTest, ThePlayerRunningOutFirstShowsBotWinAndPaysNothing) {
    Store().SetInt(keys::TotalCoins, 1000);
    StartRunning();
    EXPECT_FALSE(Store().HasKey(keys::WinNum));
    EmptyHearts("SceneManager2");
    ASSERT_TRUE(Frames(1));
    EXPECT_EQ(Content("EndPanelTitle"), "Bot Win!");
    EXPECT_EQ(PrefInt(keys::TotalCoins), 1000);
    // The win count is made at the first versus ending, and shown.
    EXPECT_TRUE(Store().HasKey(keys::WinNum));
    EXPECT_EQ(PrefInt(keys::WinNum), 0);
    EXPECT_FALSE(Active("RewardedCoinGp"));
    EXPECT_TRUE(Active("WinCircle"));
    EXPECT_TRUE(FieldBool("SceneManager2.IsGameover"));
    EXPECT_FALSE(FieldBool("SceneManager3.IsGameover"));
    ASSERT_TRUE(Run(2.1));
    EXPECT_EQ(Text("WinNum"), "0 Win");
}

TEST_F(VersusEndingTest, BothSidesOutInOneFrameEndOnceWithTheTieTitle) {
    Store().SetInt(keys::TotalCoins, 1000);
    StartRunning();
    EmptyHearts("SceneManager2");
    EmptyHearts("SceneManager3");
    ASSERT_TRUE(Frames(3));
    EXPECT_EQ(Content("EndPanelTitle"), "Draw!");
    EXPECT_EQ(PrefInt(keys::TotalCoins), 1000);
    EXPECT_EQ(PrefInt(keys::WinNum), 0);
    EXPECT_TRUE(FieldBool("SceneManager2.IsGameover"));
    EXPECT_TRUE(FieldBool("SceneManager3.IsGameover"));
    ASSERT_TRUE(Run(4.5));
    EXPECT_EQ(eng::Time::TimeScale(), 0.0f);
    EXPECT_EQ(Content("EndPanelTitle"), "Draw!");
}

TEST_F(VersusEndingTest, OneSavedExtraHeartKeepsBothSidesRunningUntilEitherSpendsIt) {
    StartRunning();
    Store().SetInt(keys::ExteaHeartsNum, 1);
    EmptyHearts("SceneManager2");
    EmptyHearts("SceneManager3");
    ASSERT_TRUE(Frames(2));
    EXPECT_FALSE(FieldBool("SceneManager2.IsGameover"));
    EXPECT_FALSE(FieldBool("SceneManager3.IsGameover"));
    // The computer takes a wrong cube with no hearts of its own: the shared extra heart goes, and
    // with it both sides' last hope.
    PlayerCollisions3* slot = OnController<Activations3>("GameController3").LeftPlayerCollisions;
    ASSERT_NE(slot, nullptr);
    slot->FalseCollision(true);
    EXPECT_EQ(PrefInt(keys::ExteaHeartsNum), 0);
    EXPECT_EQ(FieldInt("SceneManager3.Lifes"), 0);
    ASSERT_TRUE(Frames(1));
    EXPECT_TRUE(FieldBool("SceneManager2.IsGameover"));
    EXPECT_EQ(Content("EndPanelTitle"), "Draw!");
}

// Leaving the end panel: where each button goes, with time running again.
struct Leave {
    const char* Binding;
    const char* Scene;
};

void PrintTo(const Leave& c, std::ostream* os) { *os << c.Binding << " -> " << c.Scene; }

class VersusLeaveTest : public VersusEndingTest, public ::testing::WithParamInterface<Leave> {};

TEST_P(VersusLeaveTest, TheEndPanelsButtonsOpenTheirScene) {
    // A player past the single run's help pages.
    Store().SetInt(keys::BestScore, 50);
    StartRunning();
    EmptyHearts("SceneManager2");
    ASSERT_TRUE(Run(4.5));
    ASSERT_EQ(eng::Time::TimeScale(), 0.0f);
    ASSERT_TRUE(Press(GetParam().Binding));
    ASSERT_TRUE(Frames(1));
    EXPECT_EQ(App().SceneName(), GetParam().Scene);
    EXPECT_EQ(eng::Time::TimeScale(), 1.0f);
    EXPECT_EQ(FieldInt("PlayerMovement2.TouchIndex"), 0);
}

INSTANTIATE_TEST_SUITE_P(Buttons, VersusLeaveTest,
                         ::testing::Values(Leave{"SceneManager2.Restart", "Level 1"},
                                           Leave{"SceneManager2.ReturnToMenu", "Menu"}),
                         [](const auto& info) {
                             return std::string(info.param.Scene == std::string("Menu") ? "Menu" : "Restart");
                         });

}  // namespace
}  // namespace swapline::testing
