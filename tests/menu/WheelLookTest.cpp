// The wheel panel's looks: the countdown steps aside while a spin is ready, and the video button
// shows at once that it is waiting.

#include <gtest/gtest.h>

#include "platform/Object.h"
#include "platform/ads/ScriptedRewardedVideoService.h"
#include "save/Keys.h"
#include "scenes/WheelLook.h"
#include "tests/menu/MenuFixture.h"

namespace swapline::testing {
namespace {

// Checks what the wheel panel shows while a spin is ready, while one is awaited and while a video
// is on its way. SetUp starts the session with a scripted video service in place of a real one.
// Each test then writes the time of the last free spin, opens the panel and reads its captions and
// visibility, so the store has to be filled between SetUp and OpenWheel.
class WheelLookTest : public MenuTest {
public:
    void SetUp() override {
        BuildSettings settings = MenuSettings();
        settings.Ads.ZoneMenu = "aaaaaaaaaaaaaaaaaaaaaaaa";
        StartMenuSession(settings, 1, nullptr, &service_);
    }
    void OpenWheel() {
        OpenMenu();
        ASSERT_TRUE(Press("MenuSceneManager.Chance"));
        ASSERT_TRUE(Frames(2));
    }
    // Being active is not enough: a countdown scaled to zero is still active in the hierarchy but
    // cannot be seen, so it counts as not drawn.
    bool CountdownDrawn() {
        eng::Object& time = Named("TimeText");
        return time.ActiveInHierarchy() && time.LocalScale().x > 0;
    }
    eng::ScriptedRewardedVideoService service_;
};

TEST_F(WheelLookTest, TheCountdownShowsOnlyWhileNoSpinIsReady) {
    struct Case {
        const char* Name;
        double FreeSpinHoursAgo;
        int ExtraChances;
        bool Countdown;
    };
    const Case cases[] = {
        {"a free spin ready", 25, 0, false},
        {"an extra chance held, the free spin not yet due", 2, 1, false},
        {"no spin: counting down to the free one", 2, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Starts a new session for each case, so that the scene and the stored chances of the
        // previous one do not carry over.
        SetUp();
        Store().SetString(keys::ChanceTime, StampHoursAgo(c.FreeSpinHoursAgo));
        Store().SetInt(keys::ExtraChanceNum, c.ExtraChances);
        OpenWheel();
        EXPECT_EQ(CountdownDrawn(), c.Countdown);
    }
}

TEST_F(WheelLookTest, AVideoPressShowsItsWaitingStateAtOnceUntilTheWaitPanelTakesOver) {
    // Two hours after the last free spin the next one is not due, and that is when the video is
    // offered.
    Store().SetString(keys::ChanceTime, StampHoursAgo(2));
    OpenWheel();
    ASSERT_TRUE(Shown("WatchAddsBtn"));
    // Remembered before the press, because this caption has to come back once the wait panel is
    // up.
    const std::string offer = Text("WatchAddsBtn Label");
    service_.AutoClose = false;
    ASSERT_TRUE(Press("ChanceCircle.OnClick_WhatchAddsBtn"));
    EXPECT_EQ(Text("WatchAddsBtn Label"), WheelLook::WaitingCaption);
    EXPECT_FALSE(Shown("WaitPanel")) << "the rules' own wait panel comes later";
    ASSERT_TRUE(Run(2.3));
    ASSERT_TRUE(Shown("WaitPanel"));
    EXPECT_EQ(Text("WatchAddsBtn Label"), offer);
}

TEST_F(WheelLookTest, AWaitThatNothingAnswersEndsByItself) {
    Store().SetString(keys::ChanceTime, StampHoursAgo(2));
    OpenWheel();
    const std::string offer = Text("WatchAddsBtn Label");
    WheelLook* look = Named("ChancePanel").Get<WheelLook>();
    ASSERT_NE(look, nullptr);
    look->ShowWaiting();  // as a click would, with no video sequence behind it
    // Stops half a second before the limit, where the wait must still hold; the next second ends
    // half a second past it, where it must be over.
    ASSERT_TRUE(Run(WheelLook::LongestWait - 0.5));
    EXPECT_TRUE(look->Waiting());
    ASSERT_TRUE(Run(1));
    EXPECT_FALSE(look->Waiting());
    EXPECT_EQ(Text("WatchAddsBtn Label"), offer);
}

}  // namespace
}  // namespace swapline::testing
