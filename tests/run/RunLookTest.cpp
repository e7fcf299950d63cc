// How the single run answers its events in looks only (scenes/RunLook.h): the ratio labels pop and
// rise from the runner and hide between cubes, a right cube bursts where a renderer draws, a lost
// heart flashes the screen's edge, the speed button and the fire buttons grey while they do
// nothing, and the results say what their numbers are.

#include <gtest/gtest.h>

#include "platform/Collider.h"
#include "platform/Effect.h"
#include "platform/Haptics.h"
#include "platform/Object.h"
#include "platform/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"
#include "run/Activations.h"
#include "run/PlayerCollisions.h"
#include "save/Keys.h"
#include "scenes/Level1Look.h"
#include "scenes/RunLook.h"
#include "scenes/SceneKit.h"
#include "tests/run/Level1Fixture.h"

namespace swapline::testing {
namespace {

constexpr eng::Vec3 Far{100, 0, 0};  // beside the track: touches nothing

class RunLookTest : public Level1Fixture {
protected:
    void TearDown() override {
        Level1Fixture::TearDown();
        kit::Cosmetics::Drawn = false;
    }
    // Running past the countdown with the track out of the way, drawn by a renderer or not.
    void StartQuietRun(bool drawn) {
        kit::Cosmetics::Drawn = drawn;
        StartRunning();
        Named("EnvironmentParent").SetActive(false);
        look_ = Named("Canvas").Get<RunLook>();
        ASSERT_NE(look_, nullptr);
    }
    // A cube moved into the runner of a slot for one frame.
    void Take(std::string_view tag, std::string_view slotName) {
        eng::Object& cube = App().GetWorld().Create(tag);
        cube.SetTag(tag);
        cube.Add<eng::Collider>().IsTrigger = true;
        cube.SetPosition(Far);
        ASSERT_TRUE(Frames(1));
        cube.SetPosition(Named(slotName).Position() + eng::Vec3{0, 1, 0});
        ASSERT_TRUE(Frames(1));
    }
    int Count(std::string_view name) {
        int n = 0;
        std::vector<eng::Object*> stack(App().GetWorld().Roots().begin(), App().GetWorld().Roots().end());
        while (!stack.empty()) {
            eng::Object* o = stack.back();
            stack.pop_back();
            n += o->Name() == name;
            for (eng::Object* child : o->Children()) stack.push_back(child);
        }
        return n;
    }
    float ScaleOf(std::string_view name) { return Named(name).LocalScale().x; }

    RunLook* look_ = nullptr;
};

TEST_F(RunLookTest, ARatioLabelShowsOnlyWhileItPopsAndRisesFromTheRunner) {
    StartQuietRun(false);
    EXPECT_EQ(ScaleOf("PlusTextLeft"), 0);
    EXPECT_EQ(ScaleOf("PlusTextRight"), 0);
    const float home = Named("PlusTextLeft").Get<eng::UiRect>()->AnchoredPosition.y;
    Take("Red Cube", "LeftPlayer");  // the left runner starts red
    EXPECT_GT(ScaleOf("PlusTextLeft"), 0.3f);
    EXPECT_EQ(ScaleOf("PlusTextRight"), 0) << "only the lane that took a cube";
    ASSERT_TRUE(Run(level1::RatioLabelSeconds * 0.6));
    EXPECT_LT(Named("PlusTextLeft").Get<eng::UiRect>()->AnchoredPosition.y, home - RunLook::LabelRise * 0.4f);
    ASSERT_TRUE(Run(level1::RatioLabelSeconds));
    EXPECT_EQ(ScaleOf("PlusTextLeft"), 0) << "hidden again once the pop is over";
}

TEST_F(RunLookTest, ARightCubeBurstsInItsRunnersColourOnlyWhereAFrameIsDrawn) {
    for (bool drawn : {false, true}) {
        SCOPED_TRACE(drawn ? "drawn" : "headless");
        StartQuietRun(drawn);
        Take("Blue Cube", "RightPlayer");  // the right runner starts blue
        ASSERT_EQ(Count("Cube Sparks"), drawn ? 1 : 0);
        if (drawn) {
            const auto* sparks = Find("Cube Sparks")->Get<eng::Effect>();
            ASSERT_NE(sparks, nullptr);
            EXPECT_EQ(sparks->Tint, kit::BlueColor);
            EXPECT_GT(Find("Cube Sparks")->Position().x, 0) << "at the right runner";
            ASSERT_TRUE(Run(1));
            EXPECT_EQ(Count("Cube Sparks"), 0) << "gone by itself";
        }
    }
}

TEST_F(RunLookTest, ALostHeartFlashesTheScreensEdgeForAMoment) {
    StartQuietRun(true);
    const eng::Image& flash = *Named("_EdgeFlash").Get<eng::Image>();
    EXPECT_EQ(flash.Tint.a, 0);
    const uint64_t pulses = eng::Haptics::Pulses();
    Take("Blue Cube", "LeftPlayer");  // wrong for the red runner, and no shield
    ASSERT_EQ(FieldInt("SceneManager.Lifes"), 2);
    EXPECT_EQ(eng::Haptics::Pulses(), pulses + 1) << "one short vibration";
    EXPECT_GT(flash.Tint.a, 0.3f);
    EXPECT_EQ(flash.Tint.a, look_->FlashAlpha());
    ASSERT_TRUE(Run(RunLook::FlashSeconds + 0.1));
    EXPECT_EQ(flash.Tint.a, 0);
    // A right cube flashes nothing.
    Take("Red Cube", "LeftPlayer");
    EXPECT_EQ(flash.Tint.a, 0);
    EXPECT_EQ(eng::Haptics::Pulses(), pulses + 1);
}

TEST_F(RunLookTest, TheSpeedButtonGreysOnlyWhileTheFastRunSetsThePace) {
    StartQuietRun(false);
    const eng::Image& face = *Named("SpeedButton").Get<eng::Image>();
    const eng::Color usable = face.Tint;
    EXPECT_FALSE(look_->SpeedButtonGreyed());
    ASSERT_TRUE(SetField("Activations.IsInFastRun", "true"));
    ASSERT_TRUE(Frames(1));
    EXPECT_TRUE(look_->SpeedButtonGreyed());
    EXPECT_EQ(face.Tint, RunLook::IdleSpeedFace);
    EXPECT_GE(kit::Contrast(Named("SpeedButton Caption").Get<eng::Text>()->TextColor, face.Tint), 4.5f);
    ASSERT_TRUE(SetField("Activations.IsInFastRun", "false"));
    ASSERT_TRUE(Frames(1));
    EXPECT_EQ(face.Tint, usable);
}

TEST_F(RunLookTest, TheResultsNameTheirNumbersAndANewBestTakesTheTitle) {
    struct Case {
        const char* Name;
        int Score;  // the best before is 50
        const char* Title;
    };
    const Case cases[] = {{"a new best", 80, "New best!"}, {"below the best", 40, "Run Over"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        StartQuietRun(false);
        const int coins = PrefInt(keys::TotalCoins);
        LoseLastHeart(c.Score);
        ASSERT_TRUE(Run(3.5));  // the offer to go on, declined
        ASSERT_TRUE(Press("SceneManager.Cancel"));
        ASSERT_TRUE(Run(0.5));
        ASSERT_TRUE(Shown("GameoverPanel"));
        EXPECT_EQ(Text("BestScore Caption"), "Best before");
        EXPECT_EQ(Text("TheScore Caption"), "This run");
        EXPECT_EQ(Text("TheCoin Caption"), "Balance");
        EXPECT_EQ(Text("GameoverTitle"), "Run Over") << "until the best before shows";
        ASSERT_TRUE(Run(12));
        EXPECT_EQ(Text("GameoverTitle"), c.Title);
        // The diamonds earned join the balance's caption; none earned, it stays as it was.
        const int earned = PrefInt(keys::TotalCoins) - coins;
        EXPECT_EQ(Text("TheCoin Caption"), earned > 0 ? "Balance +" + std::to_string(earned) : "Balance");
        if (c.Score == 80) {
            EXPECT_GT(earned, 0) << "a run of 80 earns diamonds";
        }
    }
}

// The offer after a fight whose fires ran out first says what the round won: every reward shown
// since the fight began, once per show, by kind.
TEST_F(RunLookTest, TheOfferAfterAFightSaysWhatTheRoundWon) {
    StartQuietRun(false);
    ReachOrangeMilestone();
    auto show = [&](const char* icon, const char* amount, float x) {
        eng::Object& item = Named(icon);
        item.SetActive(true);
        item.Get<eng::UiRect>()->AnchoredPosition = {x, 900};
        item.GetInChildren<eng::Text>(true)->Content = amount;
        ASSERT_TRUE(Frames(1));
    };
    show("Reward Shield", "x1", 300);
    show("Reward Diamonds", "x40", 500);
    ASSERT_TRUE(Frames(3));               // still up: the same show
    show("Reward Diamonds", "x20", 700);  // moved to another cube: another show
    show("Reward Shield", "x1", 300);
    Named("Reward Shield").SetActive(false);
    Named("Reward Diamonds").SetActive(false);
    ASSERT_TRUE(Frames(1));
    show("Reward Shield", "x1", 300);  // shown again: counted again

    eng::Text& line = *Named("PayCoinPanel").FindChild("PayCoinText")->Get<eng::Text>();
    const std::string offer = line.Content;
    Named("GameoverCanvas").Get<eng::Canvas>()->DrawEnabled = true;
    Named("PayCoinPanel").SetActive(true);
    ASSERT_TRUE(Frames(1));
    EXPECT_EQ(line.Content, "This round: +2 shields, +60 diamonds.\n" + offer);
    Named("PayCoinPanel").SetActive(false);
    ASSERT_TRUE(Frames(1));
    EXPECT_EQ(line.Content, offer) << "the offer's own words are back";
}

}  // namespace
}  // namespace swapline::testing
