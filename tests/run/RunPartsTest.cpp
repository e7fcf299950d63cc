// What the single run asks of its other parts in scene "Level 1": the heart and shield icons, the
// colour bar, the magnet and fast-run effects, the fight's darkened scene, the continue's colours,
// the runners' animation states, and the opening steps of the orange fight.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform/Animator.h"
#include "platform/Camera.h"
#include "platform/Light.h"
#include "platform/Object.h"
#include "platform/ui/Image.h"
#include "run/Activations.h"
#include "run/ControllVariables2.h"
#include "run/OrangeFight.h"
#include "run/PlayerAnimations.h"
#include "run/PlayerCollisions.h"
#include "run/SceneManager.h"
#include "scenes/RunnerPair.h"
#include "tests/run/Level1Fixture.h"

namespace swapline::testing {
namespace {

class RunPartsTest : public Level1Fixture {
protected:
    // The object, shown or hidden, or null.
    eng::Object* Named(const std::string& name) { return App().GetWorld().FindIncludingHidden(name); }
    int ShownChildren(const std::string& parent) {
        int shown = 0;
        for (eng::Object* child : GameFixture::Named(parent).Children()) shown += child->ActiveSelf();
        return shown;
    }
    std::string Anim(const std::string& model) { return Dump()["anims"].value(model, std::string()); }
    // "1" for each shown child of the object and "0" for each hidden one, in order.
    std::string ChildPattern(const std::string& parent) {
        std::string pattern;
        for (eng::Object* child : GameFixture::Named(parent).Children())
            pattern += child->ActiveSelf() ? '1' : '0';
        return pattern;
    }
    static std::string FlagPattern(const qa::Json& flags) {
        std::string pattern;
        for (const qa::Json& flag : flags) pattern += flag.get<bool>() ? '1' : '0';
        return pattern;
    }
};

// ---- icons ----------------------------------------------------------------------------------------

TEST_F(RunPartsTest, HeartIconsFollowTheHeartsAndTheSavedCounts) {
    // The icons are made at start from the counts saved then.
    Store().SetInt(keys::BestScore, 50);
    Store().SetInt(keys::ExteaHeartsNum, 2);
    Store().SetInt(keys::ShildNum, 3);
    LoadScene("Level 1");
    ASSERT_TRUE(Frames(1));
    EXPECT_EQ(Named("HeartGp")->Children().size(), 2u);
    EXPECT_EQ(ShownChildren("HeartGp"), 2);
    EXPECT_EQ(Named("ShieldGp")->Children().size(), 3u);
    EXPECT_EQ(ShownChildren("ShieldGp"), 3);
    Activations& activations = Controller<Activations>();

    struct Case {
        int Lifes;
        int Extra;
        int Shields;
        const char* Hearts;  // the three own hearts, "1" shown
        const char* ExtraShown;
        const char* ShieldsShown;
    };
    // The first icons show; a negative count of hearts leaves the icons as they were; counts above
    // what was made at start show every icon there is.
    const Case cases[] = {{2, 1, 2, "110", "10", "110"},
                          {0, 0, 0, "000", "00", "000"},
                          {-1, 2, 1, "000", "11", "100"},
                          {3, 3, 5, "111", "11", "111"}};
    for (const Case& c : cases) {
        ASSERT_TRUE(SetField("SceneManager.Lifes", std::to_string(c.Lifes)));
        Store().SetInt(keys::ExteaHeartsNum, c.Extra);
        Store().SetInt(keys::ShildNum, c.Shields);
        activations.SetHearts();
        activations.SetShields();
        EXPECT_EQ(ChildPattern("Hearts"), c.Hearts) << c.Lifes;
        EXPECT_EQ(ChildPattern("HeartGp"), c.ExtraShown) << c.Extra;
        EXPECT_EQ(ChildPattern("ShieldGp"), c.ShieldsShown) << c.Shields;
        // The dump tells the icons apart although they share their template's name.
        const qa::Json gauge = Dump()["state"]["Activations"];
        EXPECT_EQ(FlagPattern(gauge["ExtraHearts"]), c.ExtraShown) << c.Extra;
        EXPECT_EQ(FlagPattern(gauge["Shields"]), c.ShieldsShown) << c.Shields;
        if (c.Lifes == 0) Store().SetInt(keys::ExteaHeartsNum, 1);  // keep the run from ending
    }
}

// ---- colour bar, magnet, fast run -----------------------------------------------------------------

TEST_F(RunPartsTest, TheColourBarLightsTheMilestonesSegmentAndDimsThemAll) {
    StartRunning();
    Activations& activations = Controller<Activations>();
    const eng::Color gold{1, 0.8f, 0.2f, 0.5f};
    struct Case {
        int Score;
        const char* Segment;
        qa::Json Alphas;  // as the dump gives them, purple to orange
    };
    const Case cases[] = {{70, "GreenBar", {0.14, 1, 0.14, 0.14}},
                          {500, "OrangeBar", {0.14, 0.14, 0.14, 1}},
                          {33, "PurpleBar", {1, 0.14, 0.14, 0.14}}};
    for (const Case& c : cases) {
        activations.ResetColorBar();
        activations.SetColorBar(c.Score, gold);
        for (const char* segment : {"PurpleBar", "GreenBar", "BlackBar", "OrangeBar"}) {
            const eng::Color tint = Named(segment)->Get<eng::Image>()->Tint;
            if (std::string(segment) == c.Segment) {
                EXPECT_EQ(tint, (eng::Color{gold.r, gold.g, gold.b, 1})) << c.Score;
            } else {
                EXPECT_FLOAT_EQ(tint.a, 0.14f) << segment;
            }
        }
        EXPECT_EQ(Dump()["state"]["Activations"]["ScoreColorBar"], c.Alphas) << c.Score;
    }
    // Dimming keeps each segment's own colour.
    activations.ResetColorBar();
    const eng::Color purple = Named("PurpleBar")->Get<eng::Image>()->Tint;
    EXPECT_EQ(purple, (eng::Color{gold.r, gold.g, gold.b, 0.14f}));
}

TEST_F(RunPartsTest, OneMagnetEffectAtATimeAndTheFastRunSetsItsSpeed) {
    StartRunning();
    Activations& activations = Controller<Activations>();
    auto magnets = [&] {
        int n = 0;
        for (eng::Object* child : Named("MoveableObject")->Children())
            n += child->Name() == "Magnet Particle" && !child->IsRemoving();
        return n;
    };
    activations.ActiveMagnetParticle();
    activations.ActiveMagnetParticle();
    ASSERT_TRUE(Frames(1));
    EXPECT_EQ(magnets(), 1);
    activations.DisactiveMagnetParticle();
    activations.DisactiveMagnetParticle();
    ASSERT_TRUE(Frames(1));
    EXPECT_EQ(magnets(), 0);
    activations.ActiveMagnetParticle();
    ASSERT_TRUE(Frames(1));
    EXPECT_EQ(magnets(), 1);

    activations.FastRunSet();
    EXPECT_TRUE(FieldBool("Activations.IsInFastRun"));
    EXPECT_FLOAT_EQ(FieldFloat("CameraController.speed"), -0.86f);
    EXPECT_TRUE(activations.WarpSpeedEffect);
    activations.FastRunReset();
    ASSERT_TRUE(Frames(1));
    EXPECT_FALSE(activations.WarpSpeedEffect);
    EXPECT_FLOAT_EQ(FieldFloat("CameraController.speed"), -0.12f);
}

TEST_F(RunPartsTest, TheFightDarkensTheSceneAndTheWayBackLightsItAgain) {
    StartRunning();
    ASSERT_TRUE(Hold("SpeedButton"));
    ASSERT_TRUE(Frames(1));
    Activations& activations = Controller<Activations>();
    activations.SetEnvironmentForFight();
    ASSERT_TRUE(Frames(1));
    EXPECT_FALSE(Shown("SpeedButton"));
    EXPECT_FALSE(Shown("HeartGp"));
    EXPECT_FALSE(Shown("ShieldGp"));
    EXPECT_FALSE(FieldBool("Activations.IsSpeedingUp"));
    EXPECT_FALSE(Shown("SpeedUpSliderGP"));
    EXPECT_FLOAT_EQ(activations.LinearLight->Intensity, 0.3f);
    EXPECT_EQ(eng::Camera::Main()->Background, (eng::Color{95 / 255.0f, 107 / 255.0f, 114 / 255.0f, 1}));
    EXPECT_FALSE(Controller<SceneManager>().MusicAudio->IsPlaying());
    ASSERT_TRUE(Release("SpeedButton"));

    ASSERT_TRUE(SetField("SceneManager.IsOrangeWave", "false"));
    ASSERT_TRUE(SetField("PlayerMovement.CanMove", "false"));
    activations.SetBackEnvironmenAfterFight();
    ASSERT_TRUE(Frames(1));
    EXPECT_TRUE(Shown("SpeedButton"));
    EXPECT_TRUE(FieldBool("PlayerMovement.CanMove"));
    EXPECT_FLOAT_EQ(activations.LinearLight->Intensity, 1);
    EXPECT_FALSE(Shown("HeartGp")) << "the extra hearts stay hidden";
    // A fresh first stretch a second later.
    ASSERT_TRUE(Run(1.1));
    int groups = 0;
    for (eng::Object* child : Named("EnvironmentParent")->Children())
        groups += child->Name().find(" group ") != std::string::npos && child->Position().z >= 19 &&
                  child->Position().z <= 21;
    EXPECT_EQ(groups, 1);
}

// ---- continue and animations ----------------------------------------------------------------------

TEST_F(RunPartsTest, AContinueBringsTheHitRunnerBackInTheOtherColourWithABlessing) {
    StartRunning();
    ASSERT_TRUE(SetField("CameraController.speed", "0"));
    PlayerCollisions& left = *Controller<Activations>().LeftPlayerCollisions;
    PlayerCollisions& right = *Controller<Activations>().RightPlayerCollisions;
    // The left slot's red runner took a blue cube; the right one's blue runner a red one.
    left.HitedPlayerIsRed = true;
    right.HitedPlayerIsBlue = true;
    LoseLastHeart(10);
    // The hit runners die with a skull a second later; the skull goes 3 s after it came.
    EXPECT_EQ(Anim("Left Red Runner"), "Die 0");
    EXPECT_EQ(Anim("Right Blue Runner"), "Die 0");
    ASSERT_TRUE(Run(1.1));
    EXPECT_NE(Named("Skull Particle"), nullptr);
    ASSERT_TRUE(Run(3.1));
    EXPECT_EQ(Named("Skull Particle"), nullptr);

    Controller<SceneManager>().OnReward();
    ASSERT_TRUE(Frames(1));
    EXPECT_TRUE(Shown("Left Blue Runner"));
    EXPECT_FALSE(Shown("Left Red Runner"));
    EXPECT_TRUE(Shown("Right Red Runner"));
    EXPECT_FALSE(Shown("Right Blue Runner"));
    EXPECT_EQ(Anim("Left Blue Runner"), "Blessing Player Animation");
    EXPECT_EQ(Anim("Right Red Runner"), "Blessing Player Animation");
    EXPECT_NE(Named("Appear Area Particle"), nullptr);
    EXPECT_FALSE(left.HitedPlayerIsRed || left.HitedPlayerIsBlue || right.HitedPlayerIsRed || right.HitedPlayerIsBlue);
    ASSERT_TRUE(Run(CountdownSeconds + 0.1));
    EXPECT_EQ(Anim("Left Blue Runner"), "Run In Place");
}

TEST_F(RunPartsTest, AtTheEndOfTheHeartsUnhitRunnersIdleAndSpecialOnesDie) {
    StartRunning();
    ASSERT_TRUE(SetField("CameraController.speed", "0"));
    PlayerCollisions& left = *Controller<Activations>().LeftPlayerCollisions;
    // A purple runner on the left slot.
    left.RedPlayer->SetActive(false);
    left.PurplePlayer->SetActive(true);
    LoseLastHeart(10);
    EXPECT_EQ(Anim("Left Purple Runner"), "Die 0");
    EXPECT_EQ(Anim("Right Blue Runner"), "Idle");
    PlayerAnimations& animations = Controller<PlayerAnimations>();
    // The walk plays on the orange models whether they are shown or not.
    animations.WalkAnimation();
    EXPECT_EQ(left.OrangePlayer->Get<eng::Animator>()->CurrentState(), "Walk In Place 0");
    // A hidden model stands, neither dead nor running on, for when it is shown again.
    EXPECT_EQ(left.RedPlayer->Get<eng::Animator>()->CurrentState(), "Idle");
}

// ---- the orange fight's opening -------------------------------------------------------------------

TEST_F(RunPartsTest, TheFightsOpeningTurnsTheZoneAtOnceAndStopsTheTrackHalfASecondLater) {
    StartRunning();
    EXPECT_EQ(FieldInt("OrangeFight.FireNum"), 6);
    EXPECT_EQ(FieldInt("OrangeFight.FightCubeNum"), 13);
    OrangeFight& fight = Controller<OrangeFight>();
    fight.StartSequence(fight.Wait());
    EXPECT_EQ(FieldInt("SceneManager.AdsVideoZoneIdNum"), 2);
    EXPECT_EQ(PrefInt(keys::NeedPowerHelp), 1);
    ASSERT_TRUE(Run(0.4));
    EXPECT_FLOAT_EQ(FieldFloat("CameraController.speed"), -0.12f);
    ASSERT_TRUE(Run(0.2));
    EXPECT_FLOAT_EQ(FieldFloat("CameraController.speed"), 0);
    EXPECT_EQ(Anim("Left Red Runner"), "Idle");
    // A continue during the fight gives two more fires.
    fight.IncreaseFireAfterDie();
    EXPECT_EQ(FieldInt("OrangeFight.FireNum"), 8);
}

TEST_F(RunPartsTest, AFightRewardAddsToItsKindsKeyAndAnyOtherKindChangesNothing) {
    StartRun();
    ControllVariables2& vars = Controller<ControllVariables2>();
    const std::string_view kindKeys[] = {keys::ExteaHeartsNum, keys::ShildNum,       keys::ExtraChanceNum,
                                         keys::SpeedUpMaxNum,  keys::ElectricityNum, keys::TotalCoins};
    const auto saved = [&] {
        std::vector<int> values;
        for (std::string_view key : kindKeys) values.push_back(PrefInt(key));
        return values;
    };
    for (int kind = 0; kind < 6; ++kind) {
        std::vector<int> expected = saved();
        expected[static_cast<size_t>(kind)] += kind == 5 ? 120 : 1;
        vars.SetValuesAfterReward(kind, kind == 5 ? 120 : 1);
        EXPECT_EQ(saved(), expected) << "kind " << kind;
    }
    const auto before = Store().All();
    for (int kind : {-1, 6, 99}) vars.SetValuesAfterReward(kind, 5);
    EXPECT_EQ(Store().All(), before);
}

}  // namespace
}  // namespace swapline::testing
