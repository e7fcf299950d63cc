// The player's runner slots in scene "Level 2": milestones that unlock boost buttons instead of
// changing the runners, the boosts pressed on both slots, the rule that keeps an unlocked boost's
// milestone spent after a hit, the score after a hit, and the ratio label chosen by the cube's x.
#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>

#include "platform/Animator.h"
#include "platform/ui/Text.h"
#include "tests/versus/ScoringFixture.h"
#include "versus/PowerUpController.h"

namespace swapline::testing {
namespace {

// These tests call the slots' collision and boost methods directly, with cubes made on the spot,
// instead of waiting for the track to bring them. A test starts the race first, because the slots,
// buttons and managers it uses belong to the running scene. It then seeds the score or the saved
// items, makes the call, and reads the outcome from fields, texts and objects. The milestone flags
// are static in PlayerCollisions2, so both slots share them, and a test that needs a flag spent
// must set it after the start.
class PlayerSlots : public ScoringFixture {
protected:
    // What a press of an unlocked boost does: the left slot, then the right.
    template <class Start>
    void PressBoost(Start start) {
        // The same call goes to both slots, so a sound that a slot's call plays is heard twice per
        // press.
        start(*left2);
        start(*right2);
    }
    // The inequality acts as an exclusive or: exactly one of red and blue must show. Both or
    // neither fails, and so does a special runner left visible beside them.
    bool ShowsPlainRunners(const PlayerCollisions2& slot) const {
        return (slot.RedPlayer->ActiveSelf() != slot.BluePlayer->ActiveSelf()) &&
               !slot.PurplePlayer->ActiveSelf() && !slot.GreenPlayer->ActiveSelf() &&
               !slot.BlackPlayer->ActiveSelf();
    }
};

// One case per boost. The milestone and the button share an index in these rows, but the names
// differ: purple unlocks the pink button, green the gray one, black the black one.
struct Unlock {
    const char* Name;
    int Milestone;    // index into the milestone scores
    int ScoreBefore;  // one below it
    int ButtonIndex;  // pink, gray, black
};

// GoogleTest finds this overload through the parameter's namespace and prints the name in failure
// messages instead of the struct's raw bytes.
void PrintTo(const Unlock& c, std::ostream* os) { *os << c.Name; }

class PlayerMilestones : public PlayerSlots, public ::testing::WithParamInterface<Unlock> {};

TEST_P(PlayerMilestones, UnlockTheirButtonWithStarsAndLeaveTheRunnersAsTheyAre) {
    const Unlock& unlock = GetParam();
    StartRace();
    // Both arrays follow the order of ButtonIndex, so one index picks a button and its flag.
    const std::array<eng::Button*, 3> buttons{left2->PinkBtn, left2->GrayBtn, left2->BlackBtn};
    // These flags are static members, so plain pointers reach them without a controller object.
    const std::array<eng::ClassField<bool>*, 3> ready{&PowerUpController::ActivePinkPlayer,
                                                      &PowerUpController::ActiveGrayPlayer,
                                                      &PowerUpController::ActiveBlackPlayer};
    // A button that was already open would make the unlock check below pass for nothing.
    for (const eng::Button* button : buttons) ASSERT_FALSE(Pressable(button)) << "locked at the start";
    // The milestones before this one are spent already.
    PlayerCollisions2::CanActivePurple = unlock.Milestone <= 0;
    // For Green, milestone 1, this leaves purple false and green and black true, so the cube can
    // set off no earlier milestone.
    PlayerCollisions2::CanActiveGreen = unlock.Milestone <= 1;
    PlayerCollisions2::CanActiveBlack = unlock.Milestone <= 2;
    ASSERT_TRUE(SetField("SceneManager2.Score", std::to_string(unlock.ScoreBefore)));
    // Sounds from the start of the race are dropped here, so a star heard later comes from the
    // cube.
    TakeAudio();

    // One right cube adds the missing point, for example 29 to 30 for Purple.
    left2->TrueCollision(Cube("Red Cube"));

    // Comparing with the index checks both directions: the expected boost opens and the other two
    // stay locked.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Pressable(buttons[static_cast<size_t>(i)]), i == unlock.ButtonIndex) << "button " << i;
        EXPECT_EQ(static_cast<bool>(*ready[static_cast<size_t>(i)]), i == unlock.ButtonIndex)
            << "boost " << i;
    }
    // The milestone is spent for both slots; the later ones wait.
    const std::array<bool, 3> armed{PlayerCollisions2::CanActivePurple, PlayerCollisions2::CanActiveGreen,
                                    PlayerCollisions2::CanActiveBlack};
    // For Green the flags must read false, false, true: purple was spent beforehand, green just
    // now, and black still waits.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(armed[static_cast<size_t>(i)], i > unlock.Milestone) << "milestone " << i;
    EXPECT_TRUE(ShowsPlainRunners(*left2));
    EXPECT_TRUE(ShowsPlainRunners(*right2));
    // The magnet and the fast run come with the green and black runners, so they must stay off
    // until the boost is pressed.
    EXPECT_FALSE(FieldBool("SceneManager2.MagnetIsOn"));
    EXPECT_FALSE(FieldBool("Activations2.IsInFastRun"));
    EXPECT_TRUE(Played("Star"));
    ASSERT_TRUE(Frames(1));
    EXPECT_NE(Find("Stars Particle"), nullptr);
    EXPECT_EQ(Text("BigScoreText"),
              std::to_string(left2->ScoreLimitations[static_cast<size_t>(unlock.Milestone)]));
    // The colours are offset by two from the milestones: Purple takes entry 2, Black entry 4.
    // Entry 1 is the colour after a hit.
    EXPECT_EQ(Named("ScoreText").Get<eng::Text>()->TextColor,
              left2->ScoreColors[static_cast<size_t>(unlock.Milestone + 2)]);
    ASSERT_TRUE(Run(2.1));
    EXPECT_EQ(Find("Stars Particle"), nullptr) << "the stars last 2 s";
}

// The last argument builds the test name suffix, so each Name must be unique and made of letters
// and digits.
INSTANTIATE_TEST_SUITE_P(Each, PlayerMilestones,
                         ::testing::Values(Unlock{"Purple", 0, 29, 0}, Unlock{"Green", 1, 69, 1},
                                           Unlock{"Black", 2, 199, 2}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(PlayerSlots, ThePinkBoostTurnsBothSlotsPurpleAndLocksItsButton) {
    StartRace();
    // The button is opened by hand, not through the milestone, so the purple flag is still armed
    // when it is checked below.
    left2->PinkBtn->Interactable = true;
    TakeAudio();

    PressBoost([](PlayerCollisions2& slot) { slot.ActivePurplePlayer(); });

    EXPECT_EQ(PlayedCount("Shild"), 2) << "once per slot";
    EXPECT_FALSE(Pressable(left2->PinkBtn));
    for (PlayerCollisions2* slot : {left2, right2}) {
        EXPECT_TRUE(slot->PurplePlayer->ActiveSelf());
        EXPECT_FALSE(slot->RedPlayer->ActiveSelf() || slot->BluePlayer->ActiveSelf());
        EXPECT_TRUE(slot->ShildParticle) << "the bubble";
    }
    EXPECT_TRUE(PlayerCollisions2::CanActivePurple) << "a boost changes no milestone flag";
    // By 17.2 s the purple runner has ended and both slots must be back to one plain runner.
    ASSERT_TRUE(Run(17.2));
    EXPECT_TRUE(ShowsPlainRunners(*left2));
    EXPECT_TRUE(ShowsPlainRunners(*right2));
}

TEST_F(PlayerSlots, TheGrayAndBlackBoostsRunTheirCallsOncePerSlot) {
    StartRace();
    TakeAudio();
    PressBoost([](PlayerCollisions2& slot) { slot.ActiveGreenPlayer(); });
    EXPECT_EQ(PlayedCount("Magnet"), 2);
    EXPECT_TRUE(activations2->MagnetParticle);
    // The green and black calls leave their milestone flags false, whereas the purple call leaves
    // its flag true.
    EXPECT_FALSE(PlayerCollisions2::CanActiveGreen);
    EXPECT_TRUE(left2->GreenPlayer->ActiveSelf() && right2->GreenPlayer->ActiveSelf());

    // The black boost is pressed while the green runner still shows, to cover one special runner
    // replacing another.
    PressBoost([](PlayerCollisions2& slot) { slot.ActiveBlackPlayer(); });
    EXPECT_FALSE(PlayerCollisions2::CanActiveBlack);
    EXPECT_TRUE(FieldBool("Activations2.IsInFastRun"));
    EXPECT_EQ(FieldFloat("CameraController2.speed"), FieldFloat("CameraController2.VeryFastSpeed"));
    EXPECT_TRUE(left2->FastRunParticle && right2->FastRunParticle);
    EXPECT_TRUE(left2->BlackPlayer->ActiveSelf() && right2->BlackPlayer->ActiveSelf());
    // The black runner cut the green one short, with its end effects.
    EXPECT_FALSE(activations2->MagnetParticle);
    ASSERT_TRUE(Run(11.1));
    EXPECT_FALSE(FieldBool("Activations2.IsInFastRun")) << "the fast run ends as the blinking begins";
}

TEST_F(PlayerSlots, AHitWhileTheBoostWaitsKeepsItsMilestoneSpentUntilTheBoostIsUsed) {
    StartRace();
    ASSERT_TRUE(SetField("SceneManager2.Score", "29"));
    left2->TrueCollision(Cube("Red Cube"));
    ASSERT_TRUE(Pressable(left2->PinkBtn));

    // The hit arms milestones again, except one whose boost is unlocked but not yet used.
    left2->FalseCollision(true);
    EXPECT_FALSE(PlayerCollisions2::CanActivePurple) << "its button is still pressable";
    EXPECT_TRUE(PlayerCollisions2::CanActiveGreen && PlayerCollisions2::CanActiveBlack);

    // Back at 30: nothing new unlocks, the waiting boost stays.
    ASSERT_TRUE(SetField("SceneManager2.Score", "29"));
    // The first unlock played the star too, so its sound must be cleared before checking that none
    // follows.
    TakeAudio();
    left2->TrueCollision(Cube("Red Cube"));
    EXPECT_FALSE(Played("Star"));
    EXPECT_TRUE(Pressable(left2->PinkBtn));

    // Used, then hit: the milestone comes again.
    PressBoost([](PlayerCollisions2& slot) { slot.ActivePurplePlayer(); });
    ASSERT_FALSE(Pressable(left2->PinkBtn));
    ASSERT_TRUE(Run(17.2));
    // The other slot takes the hit and the next cube. The shared flags make the milestone return
    // whichever slot is involved.
    right2->FalseCollision(false);
    EXPECT_TRUE(PlayerCollisions2::CanActivePurple);
    ASSERT_TRUE(SetField("SceneManager2.Score", "29"));
    right2->TrueCollision(Cube("Blue Cube"));
    EXPECT_TRUE(Pressable(left2->PinkBtn));
}

TEST_F(PlayerSlots, AHitThatLeavesHeartsClearsTheScoreAndTheExtraCubeCount) {
    StartRace();
    ASSERT_TRUE(SetField("SceneManager2.Score", "25"));
    ASSERT_TRUE(SetField("PlayerCollisions2.ExtraCubeCounter", "2"));

    left2->FalseCollision(true);

    EXPECT_EQ(FieldInt("SceneManager2.Lifes"), 2);
    EXPECT_EQ(FieldInt("SceneManager2.Score"), 0);
    // The best score must be taken before the score is cleared, or it would read 0 instead of 25.
    EXPECT_EQ(FieldInt("SceneManager2.MaxScore"), 25);
    EXPECT_EQ(FieldInt("PlayerCollisions2.ExtraCubeCounter"), 0);
    EXPECT_EQ(Text("ScoreText"), "0");
    EXPECT_EQ(Named("ScoreText").Get<eng::Text>()->TextColor, left2->ScoreColors[1]);
    // The argument of FalseCollision tells which runner was hit: true stands for the red one.
    EXPECT_TRUE(left2->HitedPlayerIsRed);
}

TEST_F(PlayerSlots, TheEffectsOverTheSlotShowTheirCopyEvenFromAHiddenTemplate) {
    StartRace();
    // An effect authored hidden: the player's side shows each copy it places.
    const eng::Template hidden{"Hidden Shield", [](eng::World& world) -> eng::Object& {
                                   // The template hides its own object, so a copy stays invisible
                                   // unless the slot activates it.
                                   eng::Object& effect = world.Create("Hidden Shield");
                                   effect.SetActive(false);
                                   return effect;
                               }};
    left2->ShildParticlePrefab = hidden;
    Store().SetInt(keys::ShildNum, 1);

    // With one shield saved, the wrong cube uses it up and the flash is placed. The false argument
    // means the blue runner met the red cube.
    left2->WrongColorCube(Cube("Red Cube"), false);

    EXPECT_EQ(PrefInt(keys::ShildNum), 0);
    // Find passes over hidden objects, so a result here proves that the copy was shown.
    EXPECT_NE(Find("Hidden Shield"), nullptr);
    ASSERT_TRUE(Run(0.8));
    EXPECT_EQ(Find("Hidden Shield"), nullptr) << "a used shield's flash lasts 0.7 s";
    // This search includes hidden objects, which tells a destroyed copy from one merely switched
    // off.
    EXPECT_EQ(App().GetWorld().FindIncludingHidden("Hidden Shield"), nullptr);
}

// Which ratio label a right cube plays, by the cube's x: each side splits at the middle of its own
// track.
struct LabelCase {
    const char* Name;
    float X;
    // True when the side plays its left label, false for its right one.
    bool PlayerLeft;
    bool BotLeft;
};

void PrintTo(const LabelCase& c, std::ostream* os) { *os << c.Name; }

class RatioLabels : public PlayerSlots, public ::testing::WithParamInterface<LabelCase> {};

TEST_P(RatioLabels, FollowTheCubesXOnEachSide) {
    const LabelCase& label = GetParam();
    StartRace();
    // The animators are dereferenced below, so a missing one must stop the test here rather than
    // crash it.
    for (eng::Animator* animator :
         {left2->PlusAnimLeft, left2->PlusAnimRight, left3->PlusAnimLeft, left3->PlusAnimRight})
        ASSERT_NE(animator, nullptr);

    // Both sides get the same x, even one off their own track, so that each case tests the two
    // split points together.
    left2->TrueCollision(Cube("Red Cube", {label.X, 0, 5}));
    left3->TrueCollision(Cube("Red Cube", {label.X, 0, 5}));

    constexpr std::string_view Pulse = PlayerCollisions2::RatioLabelState;
    EXPECT_EQ((label.PlayerLeft ? left2->PlusAnimLeft : left2->PlusAnimRight)->CurrentState(), Pulse);
    // The opposite label is checked as well, since a side that played both would pass the line
    // above.
    EXPECT_NE((label.PlayerLeft ? left2->PlusAnimRight : left2->PlusAnimLeft)->CurrentState(), Pulse);
    EXPECT_EQ((label.BotLeft ? left3->PlusAnimLeft : left3->PlusAnimRight)->CurrentState(), Pulse);
    EXPECT_NE((label.BotLeft ? left3->PlusAnimRight : left3->PlusAnimLeft)->CurrentState(), Pulse);
    EXPECT_NE(Named("ScoreText").Get<eng::Animator>()->CurrentState(), "Increase Animation")
        << "a right cube plays no pop of the score";
}

// The splits are -3 for the player and 5 for the computer, midway between the lanes at -4.5 and
// -1.5 and at 3.5 and 6.5. A cube exactly on the split counts as right: -3.01 is left for the
// player, -3 is right. At 0 the player plays right and the computer left.
INSTANTIATE_TEST_SUITE_P(ByX, RatioLabels,
                         ::testing::Values(LabelCase{"FarLeft", -4.5f, true, true},
                                           LabelCase{"JustBelowThePlayersMiddle", -3.01f, true, true},
                                           LabelCase{"AtThePlayersMiddle", -3, false, true},
                                           LabelCase{"BetweenTheTracks", 0, false, true},
                                           LabelCase{"JustBelowTheBotsMiddle", 4.99f, false, true},
                                           LabelCase{"AtTheBotsMiddle", 5, false, false}),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace swapline::testing
