// The chance wheel: its four states, the timers and stamps, the prize slots, the prizes and the spin.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "menu/ControllVariables.h"
#include "menu/SetChanceItems.h"
#include "platform/Animator.h"
#include "platform/ads/ScriptedRewardedVideoService.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"
#include "save/Keys.h"
#include "tests/menu/MenuFixture.h"

namespace swapline::testing {
namespace {

// The two states asked of the ChanceBtn animator. The cases below expect Ready whenever a spin can
// start, free or extra, and FirstState both while a video is offered and while the wheel waits.
constexpr const char* Ready = "Chance Ready Animation";
constexpr const char* FirstState = "Chance First State Animation";

// All five prize items at their maximum: every slot holds 400 coins.
void FillPrizeItems(PrefsStore& store, int extraChances = 4) {
    store.SetInt(keys::ExteaHeartsNum, 3);
    store.SetInt(keys::ShildNum, 3);
    // Four or more counts as full for this item. A lower count, such as 0 or 1, leaves item 2
    // below its maximum, so it takes the first slot (sector 1) and coins fill only the other
    // three; a spin can then win extra chances.
    store.SetInt(keys::ExtraChanceNum, extraChances);
    store.SetInt(keys::SpeedUpMaxNum, 6);
    store.SetInt(keys::ElectricityNum, 7);
}

// ---- the four states ----

struct StateCase {
    const char* Name;
    std::optional<double> ChanceHoursAgo;  // none: no "ChanceTime"
    std::optional<double> VideoHoursAgo;   // none: no "WhatchAddsTime"
    int ExtraChances;
    // What the state check shows.
    bool Spinnable;
    bool VideoOffer;                 // the watch button and its marker
    std::optional<float> TimeAlpha;  // none: the countdown text is hidden
    // The state the ChanceBtn animator must be playing, Ready or FirstState.
    const char* WheelButton;
    // True only when the coming spin would be paid with an extra chance: a ready free spin goes
    // first, so three extra chances without a ChanceTime still give false.
    bool IsExtraChance;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// StateCase; without it a failing case would be printed as raw bytes.
void PrintTo(const StateCase& c, std::ostream* out) { *out << c.Name; }

// Joins the menu fixture with the parameter, so each StateCase runs on the fixture's own session
// and store.
class WheelStateTest : public MenuTest, public ::testing::WithParamInterface<StateCase> {};

TEST_P(WheelStateTest, FollowsTheStampsAndTheExtraChances) {
    const StateCase& c = GetParam();
    // Stamps and the count are written before the menu opens, so that the wheel finds them at its
    // start. An empty optional writes no key at all, which is a different case from an old stamp.
    if (c.ChanceHoursAgo) Store().SetString(keys::ChanceTime, StampHoursAgo(*c.ChanceHoursAgo));
    if (c.VideoHoursAgo) Store().SetString(keys::WhatchAddsTime, StampHoursAgo(*c.VideoHoursAgo));
    Store().SetInt(keys::ExtraChanceNum, c.ExtraChances);
    OpenMenu();
    ChanceCircle& wheel = Wheel();
    wheel.AtStart();  // again, now that the wheel button is shown and plays its state
    ASSERT_TRUE(Press("MenuSceneManager.Chance"));

    EXPECT_EQ(Interactable("TurnButton"), c.Spinnable);
    EXPECT_EQ(Shown("WatchAddsBtn"), c.VideoOffer);
    EXPECT_EQ(Shown("RedPointReadyAdds"), c.VideoOffer);
    EXPECT_EQ(Shown("TimeText"), c.TimeAlpha.has_value());
    if (c.TimeAlpha) {
        // Exact comparison is fine here, because 0.5 and 1.0 have exact float values.
        EXPECT_EQ(ComponentOn<eng::Text>("TimeText").TextColor.a, *c.TimeAlpha);
    }
    EXPECT_EQ(ComponentOn<eng::Animator>("ChanceBtn").CurrentState(), c.WheelButton);
    EXPECT_EQ(wheel.IsExtraChance, c.IsExtraChance);
    // diff_time holds the seconds until the next free spin, so it is above zero just when the
    // countdown text shows and zero when the free spin is ready.
    if (c.TimeAlpha) {
        EXPECT_GT(FieldInt("ChanceCircle.diff_time"), 0);
    } else {
        EXPECT_EQ(FieldInt("ChanceCircle.diff_time"), 0);
    }
}

// The cases fix the order in which the check decides: free spin, then extra chance, then video
// offer, then waiting. A video stamp 6.1 hours old brings the offer back and one 5.9 hours old
// does not. The countdown is at half alpha while an extra chance or a video gives another way to
// spin, and at full alpha when waiting is all that is left. GoogleTest takes the names as test
// suffixes, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Stamps, WheelStateTest,
    ::testing::Values(StateCase{"NoStampsReady", {}, {}, 0, true, false, {}, Ready, false},
                      StateCase{"DayOldFreeSpinReady", 24.1, 1, 0, true, false, {}, Ready, false},
                      StateCase{"FreeSpinBeforeExtraChance", {}, {}, 3, true, false, {}, Ready, false},
                      StateCase{"ExtraChance", 1, 1, 2, true, false, 0.5f, Ready, true},
                      StateCase{"ExtraChanceBeforeVideo", 1, {}, 1, true, false, 0.5f, Ready, true},
                      StateCase{"VideoOfferNoStamp", 1, {}, 0, false, true, 0.5f, FirstState, false},
                      StateCase{"VideoOfferSixHoursOn", 1, 6.1, 0, false, true, 0.5f, FirstState, false},
                      StateCase{"Waiting", 1, 5.9, 0, false, false, 1.0f, FirstState, false},
                      StateCase{"UnreadableStampCountsAsMissing", {}, {}, 0, true, false, {}, Ready, false}),
    [](const auto& info) { return std::string(info.param.Name); });

// Holds the border of the 24 hours: the comparison is strict, so the wheel is still locked at the
// exact second and opens with the next one.
TEST_F(MenuTest, AFreeSpinIsReadyOnlyOnceADayHasPassed) {
    // Exactly 24 hours is not yet later than the stamp plus 24 hours.
    Store().SetString(keys::ChanceTime, StampHoursAgo(24));
    Store().SetString(keys::WhatchAddsTime, StampHoursAgo(1));
    // The scene is only loaded, not opened with OpenMenu, whose 2.2 seconds would already carry
    // the clock past the border. The panel stays closed, which is why the text's own active flag
    // is asked below.
    LoadScene("Menu");
    EXPECT_FALSE(Interactable("TurnButton"));
    EXPECT_TRUE(Object("TimeText")->ActiveSelf());
    // A second later it is.
    ASSERT_TRUE(Run(1.05));
    EXPECT_TRUE(Interactable("TurnButton"));
    EXPECT_FALSE(Object("TimeText")->ActiveSelf());
}

// The two texts fail in different ways: one has no date in it, the other has the form of a stamp
// but a month, day and hour out of range. Neither may lock the wheel or start a countdown.
TEST_F(MenuTest, AnUnreadableStampLeavesTheWheelReady) {
    Store().SetString(keys::ChanceTime, "not a date");
    Store().SetString(keys::WhatchAddsTime, "13/45/2027 99:00:00");
    OpenMenu();
    ASSERT_TRUE(Press("MenuSceneManager.Chance"));
    EXPECT_TRUE(Interactable("TurnButton"));
    EXPECT_EQ(FieldInt("ChanceCircle.diff_time"), 0);
}

// ---- the countdown ----

struct CountdownCase {
    int SecondsLeft;   // until the next free spin, when the menu starts
    const char* Text;  // after the first tick
};
void PrintTo(const CountdownCase& c, std::ostream* out) {
    *out << c.SecondsLeft << " s left: \"" << c.Text << '"';
}

class CountdownTest : public MenuTest, public ::testing::WithParamInterface<CountdownCase> {};

TEST_P(CountdownTest, ShowsHoursMinutesAndSecondsWithoutLeadingZeros) {
    const double hoursAgo = 24.0 - GetParam().SecondsLeft / 3600.0;
    Store().SetString(keys::ChanceTime,
                      eng::FormatStamp(eng::AddSeconds(eng::AddHours(Now(), -hoursAgo), 0)));
    Store().SetString(keys::WhatchAddsTime, StampHoursAgo(1));
    LoadScene("Menu");
    // One less than the seconds left, as the first tick has already run when the scene is loaded.
    EXPECT_EQ(FieldInt("ChanceCircle.diff_time"), GetParam().SecondsLeft - 1);
    EXPECT_EQ(ComponentOn<eng::Text>("TimeText").Content, GetParam().Text);
}

// Covers the full day, a value with one of each unit, the step from 61 to a whole minute, and the
// step from two digits to one.
INSTANTIATE_TEST_SUITE_P(Texts, CountdownTest,
                         ::testing::Values(CountdownCase{86400, "23 : 59 : 59 To Next Spin"},
                                           CountdownCase{3662, "1 : 1 : 1 To Next Spin"},
                                           CountdownCase{61, "0 : 1 : 0 To Next Spin"},
                                           CountdownCase{10, "0 : 0 : 9 To Next Spin"}),
                         [](const auto& info) {
                             return std::to_string(info.param.SecondsLeft) + "SecondsLeft";
                         });

TEST_F(MenuTest, TheCountdownTicksEverySecondAndItsEndReadiesTheWheel) {
    // 3 - 24 * 3600 puts the stamp 86397 seconds back, which leaves three seconds of the day.
    Store().SetString(keys::ChanceTime, eng::FormatStamp(eng::AddSeconds(Now(), 3 - 24 * 3600)));
    Store().SetString(keys::WhatchAddsTime, StampHoursAgo(1));
    OpenMenu();  // 2.2 s: two ticks
    ASSERT_TRUE(Press("MenuSceneManager.Chance"));
    EXPECT_FALSE(Interactable("TurnButton"));
    // At zero the text is still shown and the wheel still locked; it takes one more tick to end
    // the countdown and run the change to ready.
    EXPECT_EQ(Text("TimeText"), "0 : 0 : 0 To Next Spin");
    ASSERT_TRUE(Run(1.0));
    EXPECT_FALSE(Shown("TimeText"));
    EXPECT_TRUE(Interactable("TurnButton"));
    EXPECT_FALSE(Shown("WatchAddsBtn"));
    EXPECT_EQ(ComponentOn<eng::Animator>("ChanceBtn").CurrentState(), Ready);
    // The ending countdown may leave the field at or below zero, so no exact value is asked for.
    EXPECT_LE(FieldInt("ChanceCircle.diff_time"), 0);
}

// The timers are worked out from the clock and the stamps, so a jump of the clock must count like
// time spent waiting. Each jump is followed by a little over a second, in which a tick can notice
// it.
TEST_F(MenuTest, MovingTheClockMovesTheWheelsTimers) {
    Store().SetString(keys::ChanceTime, StampHoursAgo(1));
    Store().SetString(keys::WhatchAddsTime, StampHoursAgo(1));
    OpenMenu();
    ASSERT_TRUE(Press("MenuSceneManager.Chance"));
    ASSERT_FALSE(Shown("WatchAddsBtn"));
    ASSERT_FALSE(Interactable("TurnButton"));

    // 1 + 5.5 hours makes both stamps 6.5 hours old: past the six hours of the video, well short
    // of the day of the free spin.
    ASSERT_TRUE(Driver().MoveClock(5.5));
    ASSERT_TRUE(Run(1.1));
    EXPECT_TRUE(Shown("WatchAddsBtn")) << "more than 6 hours since the last video";
    // 24 - 1 - 5.5 hours, less the few seconds the test took.
    EXPECT_EQ(Text("TimeText").rfind("17 : 29 : 5", 0), 0u) << Text("TimeText");

    // 6.5 + 18 hours makes the free spin's stamp 24.5 hours old.
    ASSERT_TRUE(Driver().MoveClock(18));
    ASSERT_TRUE(Run(1.1));
    EXPECT_TRUE(Interactable("TurnButton")) << "more than 24 hours since the free spin";
    EXPECT_FALSE(Shown("TimeText"));
    EXPECT_EQ(FieldInt("ChanceCircle.diff_time"), 0);
}

// ---- spins and stamps ----

TEST_F(MenuTest, AFreeSpinWritesChanceTimeWhenItEndsAndLeavesTheExtraChances) {
    FillPrizeItems(Store(), 5);  // coins only, and an extra chance count no prize changes
    OpenMenu();
    ASSERT_TRUE(Press("MenuSceneManager.Chance"));
    ChanceCircle& wheel = Wheel();
    ASSERT_FALSE(wheel.IsExtraChance);
    ASSERT_TRUE(Press("ChanceCircle.TurnTheCicle"));
    EXPECT_TRUE(wheel.IsSpinning());
    EXPECT_FALSE(Interactable("TurnButton"));
    EXPECT_FALSE(Interactable("BackBtn"));
    // Long enough to be well inside the spin and too short to end it, so the next check sees the
    // store while the wheel still turns.
    ASSERT_TRUE(Run(3));
    EXPECT_FALSE(Store().HasKey(keys::ChanceTime)) << "written when the spin ends, not before";

    ASSERT_TRUE(FinishSpin(wheel));
    EXPECT_EQ(PrefText(keys::ChanceTime), eng::FormatStamp(Now()));
    // The free spin is paid for by its stamp alone, so the five extra chances stay as they were.
    EXPECT_EQ(PrefInt(keys::ExtraChanceNum), 5);
    EXPECT_TRUE(Interactable("BackBtn"));
    // The free spin is spent; the extra chances make the wheel spinnable again.
    EXPECT_TRUE(wheel.IsExtraChance);
    EXPECT_TRUE(Interactable("TurnButton"));
    // The stamp was written this second, so the whole day of 86400 seconds is still ahead.
    EXPECT_EQ(FieldInt("ChanceCircle.diff_time"), 86400);

    ASSERT_TRUE(Press("ChanceCircle.OnClick_CloseBtn"));
    const std::string freeSpinStamp = PrefText(keys::ChanceTime);
    // Lets the clock move away from the first stamp; otherwise a stamp wrongly written by the
    // extra spin could carry the same text and pass unnoticed.
    ASSERT_TRUE(Run(5));
    ASSERT_TRUE(Press("ChanceCircle.TurnTheCicle"));
    ASSERT_TRUE(FinishSpin(wheel));
    EXPECT_EQ(PrefInt(keys::ExtraChanceNum), 4) << "the extra chance is spent when its spin ends";
    EXPECT_EQ(PrefText(keys::ChanceTime), freeSpinStamp);
}

// A clock moved past the year 9999 or before the year 1 has no stamp that could be read back: a free
// spin or a video that needs one keeps nothing (no "01/29/10114", which would read as no stamp and
// leave the free spin ready for ever) and says so, as a refused write does.
TEST_F(MenuTest, AClockOutsideTheStampsYearsKeepsNoSpinAndNoVideo) {
    // One moment on each side of the years 1 to 9999 that a stamp can hold.
    const eng::DateTime outside[] = {{10114, 1, 29, 12, 0, 0}, {0, 6, 1, 8, 0, 0}};
    for (const eng::DateTime& moment : outside) {
        SCOPED_TRACE(eng::FormatStamp(moment));
        // Coins and extra chances are set again in both rounds, so the second starts from the same
        // numbers as the first.
        FillPrizeItems(Store(), 0);
        Store().SetInt(keys::TotalCoins, 200);
        OpenMenu();
        // The clock is moved only after the menu has opened in ordinary time; the spin then starts
        // from a ready wheel and meets the odd year when it ends.
        Session().Clock().Set(moment);
        ASSERT_TRUE(Press("MenuSceneManager.Chance"));
        ChanceCircle& wheel = Wheel();
        ASSERT_TRUE(Interactable("TurnButton"));
        ASSERT_TRUE(Press("ChanceCircle.TurnTheCicle"));
        ASSERT_TRUE(FinishSpin(wheel));
        EXPECT_FALSE(Store().HasKey(keys::ChanceTime)) << PrefText(keys::ChanceTime);
        // The prize falls with the stamp: if coins were kept without it, the wheel would stay
        // ready and could be spun for more.
        EXPECT_EQ(PrefInt(keys::TotalCoins), 200);
        EXPECT_FALSE(Shown("WinItemPanel"));
        EXPECT_EQ(Text("WheelSaveFailedText"), "Progress could not be saved.");

        // Calls the reward directly, as after a watched video. The extra chance and the video's
        // stamp are kept together or not at all, so the count stays at 0.
        wheel.OnReward();
        EXPECT_FALSE(Store().HasKey(keys::WhatchAddsTime)) << PrefText(keys::WhatchAddsTime);
        EXPECT_EQ(PrefInt(keys::ExtraChanceNum), 0);
        EXPECT_TRUE(Shown("WheelSaveFailedText"));
    }
}

TEST_F(MenuTest, AfterTheLastExtraChanceTheVideoIsOfferedAndItsRewardIsAnotherSpin) {
    // Two hours is too recent for a free spin, and no video stamp is written, so the offer can
    // follow as soon as the single extra chance is gone.
    Store().SetString(keys::ChanceTime, StampHoursAgo(2));
    FillPrizeItems(Store(), 1);
    OpenMenu();
    ASSERT_TRUE(Press("MenuSceneManager.Chance"));
    ChanceCircle& wheel = Wheel();
    ASSERT_TRUE(Press("ChanceCircle.TurnTheCicle"));
    ASSERT_TRUE(FinishSpin(wheel));
    ASSERT_TRUE(Press("ChanceCircle.OnClick_CloseBtn"));
    // The spin spends the one chance. With that count item 2 is on the wheel in sector 1, so the 0
    // holds for a draw that lands on any other sector.
    EXPECT_EQ(PrefInt(keys::ExtraChanceNum), 0);
    EXPECT_FALSE(Interactable("TurnButton"));
    ASSERT_TRUE(Shown("WatchAddsBtn"));

    // The rewarded-video manager reports a watched video.
    wheel.ActiveWaitPanel();
    EXPECT_TRUE(Active("WaitPanel"));
    // The reward closes both panels, adds one extra chance and stamps the video, then the state is
    // checked again: the wheel is spinnable at once and the offer is gone.
    wheel.OnReward();
    EXPECT_FALSE(Active("WaitPanel"));
    EXPECT_FALSE(Active("BGPanel"));
    EXPECT_EQ(PrefInt(keys::ExtraChanceNum), 1);
    EXPECT_EQ(PrefText(keys::WhatchAddsTime), eng::FormatStamp(Now()));
    EXPECT_TRUE(Interactable("TurnButton"));
    EXPECT_FALSE(Shown("WatchAddsBtn"));
    ASSERT_TRUE(Run(0.1));
    ASSERT_TRUE(Press("ChanceCircle.TurnTheCicle"));
    ASSERT_TRUE(FinishSpin(wheel));
    ASSERT_TRUE(Press("ChanceCircle.OnClick_CloseBtn"));
    // The video offer stays away for six hours.
    EXPECT_FALSE(Shown("WatchAddsBtn"));
    EXPECT_FALSE(Interactable("TurnButton"));
}

// The maximum of 4 limits what the shop sells and what the wheel offers, not the reward: from 4
// the count goes to 5, and the shop's button must be disabled above the maximum as well as at it.
TEST_F(MenuTest, AVideoAddsAnExtraChanceEvenAboveTheShopsMaximum) {
    Store().SetString(keys::ChanceTime, StampHoursAgo(2));
    Store().SetInt(keys::ExtraChanceNum, 4);
    OpenMenu();
    Wheel().OnReward();
    EXPECT_EQ(PrefInt(keys::ExtraChanceNum), 5);
    ASSERT_TRUE(Press("MenuSceneManager.Shop"));
    EXPECT_FALSE(Interactable("ExtraChanceItem AddBtn"));
}

// ---- the video spin, with the scripted video service ----

class VideoSpinTest : public MenuTest {
public:
    // Brings every test of this class to the video offer: a free spin two hours ago, no extra
    // chances and no video stamp. A fatal failure here keeps GoogleTest from running the test
    // body.
    void SetUp() override {
        BuildSettings settings = MenuSettings();
        settings.Ads.ZoneMenu = "aaaaaaaaaaaaaaaaaaaaaaaa";
        // The session works with this very service, so a test can steer it through service_ while
        // the menu is running.
        StartMenuSession(settings, 1, nullptr, &service_);
        Store().SetString(keys::ChanceTime, StampHoursAgo(2));
        // Zero and not the default of 4, because an extra chance comes before the video and the
        // offer would not show.
        FillPrizeItems(Store(), 0);
        OpenMenu();
        ASSERT_TRUE(Press("MenuSceneManager.Chance"));
        ASSERT_TRUE(Shown("WatchAddsBtn"));
    }
    eng::ScriptedRewardedVideoService service_;
};

TEST_F(VideoSpinTest, AWatchedVideoGrantsOneSpinAndHidesTheOfferForSixHours) {
    // Kept to tell the time of the press from the time of the reward when the stamp is checked.
    const eng::DateTime pressed = Now();
    // Holds the video open until CloseVideo, so that the waiting panel can be seen; left alone,
    // the scripted video ends by itself, as the test of the second tap relies on.
    service_.AutoClose = false;
    ASSERT_TRUE(Press("ChanceCircle.OnClick_WhatchAddsBtn"));
    EXPECT_EQ(service_.LastRequestedZone(), "aaaaaaaaaaaaaaaaaaaaaaaa");
    // Requested at once, shown two seconds later behind the waiting panel.
    ASSERT_TRUE(Run(1.9));
    EXPECT_FALSE(Active("WaitPanel"));
    // 1.9 + 0.3 seconds is 2.2 since the press, just past the two seconds before the show.
    ASSERT_TRUE(Run(0.3));
    EXPECT_TRUE(Active("WaitPanel"));
    EXPECT_TRUE(Active("BGPanel"));
    EXPECT_EQ(PrefInt(keys::ExtraChanceNum), 0);
    // The player closes the video early: a closed video counts.
    ASSERT_TRUE(service_.CloseVideo());
    ASSERT_TRUE(Frames(2));
    EXPECT_FALSE(Active("WaitPanel"));
    EXPECT_FALSE(Active("BGPanel"));
    EXPECT_EQ(PrefInt(keys::ExtraChanceNum), 1);
    // Stamped when the reward came, two seconds and more after the press.
    const std::optional<eng::DateTime> stamp = eng::ParseStamp(PrefText(keys::WhatchAddsTime));
    ASSERT_TRUE(stamp.has_value());
    // A stamp taken at the press would give 0 here and would start the six hours too early.
    EXPECT_GE(eng::SecondsBetween(pressed, *stamp), 2);
    EXPECT_LE(*stamp, Now());
    EXPECT_TRUE(Interactable("TurnButton"));
    EXPECT_FALSE(Shown("WatchAddsBtn"));
    EXPECT_TRUE(Wheel().IsExtraChance);

    ASSERT_TRUE(Press("ChanceCircle.TurnTheCicle"));
    ASSERT_TRUE(FinishSpin(Wheel()));
    ASSERT_TRUE(Press("ChanceCircle.OnClick_CloseBtn"));
    EXPECT_EQ(PrefInt(keys::ExtraChanceNum), 0);
    EXPECT_FALSE(Shown("WatchAddsBtn"));
    EXPECT_FALSE(Interactable("TurnButton"));
    // The stamp is already some seconds old, so six hours more take it past the limit. The free
    // spin's stamp is then only a little over 8 hours old, so the offer, not a free spin, is what
    // returns.
    ASSERT_TRUE(Driver().MoveClock(6));
    ASSERT_TRUE(Run(1.1));
    EXPECT_TRUE(Shown("WatchAddsBtn"));
}

TEST_F(VideoSpinTest, WithNoVideoTheOfferEndsOnTheNoVideoPanel) {
    // The service has no video to give, so the show after two seconds must fail.
    service_.Fill = false;
    ASSERT_TRUE(Press("ChanceCircle.OnClick_WhatchAddsBtn"));
    ASSERT_TRUE(Run(2.3));
    EXPECT_TRUE(Shown("NoAdsPanel"));
    EXPECT_TRUE(Shown("BGPanel"));
    EXPECT_FALSE(Shown("WaitPanel"));
    ASSERT_TRUE(Press("ChanceCircle.OnClick_CancelBtn"));
    EXPECT_FALSE(Shown("NoAdsPanel"));
    EXPECT_FALSE(Shown("BGPanel"));
    EXPECT_EQ(PrefInt(keys::ExtraChanceNum), 0);
    // A stamp written for a video that never played would hide the offer for six hours and give
    // nothing for it.
    EXPECT_FALSE(Store().HasKey(keys::WhatchAddsTime));
    EXPECT_TRUE(Shown("WatchAddsBtn")) << "the offer stays";
}

// A second tap in the two seconds before the show: one video, one extra chance, and no "No video"
// panel left over the wheel after the reward.
TEST_F(VideoSpinTest, ASecondTapWhileTheVideoIsFetchedStartsNoSecondVideo) {
    ASSERT_TRUE(Press("ChanceCircle.OnClick_WhatchAddsBtn"));
    ASSERT_TRUE(Run(1));
    ASSERT_TRUE(Press("ChanceCircle.OnClick_WhatchAddsBtn"));
    // 2.3 seconds after the first tap but only 1.3 after the second: the first video has been
    // shown and rewarded, and a show started by the second tap would still be to come.
    ASSERT_TRUE(Run(1.3));
    EXPECT_EQ(PrefInt(keys::ExtraChanceNum), 1);
    // Carries the time well past the second tap's own two seconds, so a late second show or a late
    // panel would be seen by the checks below.
    ASSERT_TRUE(Run(3));
    EXPECT_EQ(service_.Status().Requests, 1);
    EXPECT_EQ(service_.Status().Shows, 1);
    EXPECT_FALSE(Active("NoAdsPanel"));
    EXPECT_FALSE(Active("WaitPanel"));
    EXPECT_FALSE(Active("BGPanel"));
    EXPECT_EQ(PrefInt(keys::ExtraChanceNum), 1);
    EXPECT_TRUE(Interactable("TurnButton"));
}

// ---- prize slots ----

struct LayoutCase {
    const char* Name;
    // Only these keys are written; the other items keep their starting values, which are below
    // their maximum.
    std::vector<std::pair<std::string_view, int>> Stored;
    // The expected content of each slot: an item's number from 0 to 4 (heart, shield, extra
    // chance, speed-up, electricity), or 400 for coins.
    std::array<int, 4> IconIndex;
};
void PrintTo(const LayoutCase& c, std::ostream* out) { *out << c.Name; }

// Each case sets some item counts, and the layout made when the panel opens is read from them.
class PrizeSlotTest : public MenuTest, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(PrizeSlotTest, SlotsTakeTheFirstItemsBelowTheirMaximumAndCoinsAfterThem) {
    for (const auto& [key, value] : GetParam().Stored) Store().SetInt(key, value);
    OpenMenu();
    ASSERT_TRUE(Press("MenuSceneManager.Chance"));
    const std::vector<int> expected(GetParam().IconIndex.begin(), GetParam().IconIndex.end());
    EXPECT_EQ(FieldInts("SetChanceItems.IconIndex"), expected);
    auto& items = ComponentOn<SetChanceItems>("ChancePanel");
    // Coin images are made per coin slot and in slot order, so they need a counter of their own.
    // For 2, 4, 400, 400 the first two slots use Icons 2 and 4, and the last two use coin 0 and
    // coin 1.
    int coinSlots = 0;
    for (size_t slot = 0; slot < 4; ++slot) {
        const eng::Object* anchor = items.IconPoses[slot];
        const int held = expected[slot];
        const eng::Object* image = nullptr;
        if (held == 400) {
            // at() throws when there are fewer coin images than coin slots, where an index would
            // read past the end.
            image = items.coin.at(static_cast<size_t>(coinSlots++));
            EXPECT_EQ(image->LocalScale().x, 0.4f);
        } else {
            image = items.Icons[static_cast<size_t>(held)];
        }
        ASSERT_NE(image, nullptr);
        EXPECT_TRUE(image->ActiveInHierarchy()) << "slot " << slot;
        EXPECT_EQ(image->Get<eng::UiRect>()->AnchoredPosition, anchor->Get<eng::UiRect>()->AnchoredPosition);
        EXPECT_EQ(image->LocalEulerAngles(), anchor->LocalEulerAngles());
    }
    // No coin image may be left over beyond those matched to a slot.
    EXPECT_EQ(static_cast<int>(items.coin.size()), coinSlots);
    // The items left off the wheel are hidden.
    for (int item = 0; item < 5; ++item) {
        const bool placed = std::find(expected.begin(), expected.end(), item) != expected.end();
        EXPECT_EQ(items.Icons[static_cast<size_t>(item)]->ActiveInHierarchy(), placed) << "item " << item;
    }
}

// The maxima are 3 hearts, 3 shields, 4 extra chances, 6 speed-ups and 7 electricity. With nothing
// full, five items compete for four slots and item 4 is left off; a full shield is skipped and the
// later items move up, giving 0, 2, 3, 4.
INSTANTIATE_TEST_SUITE_P(
    Upgrades, PrizeSlotTest,
    ::testing::Values(LayoutCase{"FirstStart", {}, {0, 1, 2, 3}},
                      LayoutCase{"ShieldsFull", {{keys::ShildNum, 3}}, {0, 2, 3, 4}},
                      LayoutCase{"OneStepBelowFullIsOffered", {{keys::ShildNum, 2}}, {0, 1, 2, 3}},
                      LayoutCase{
                          "ExtraChancesAboveMaximumCountAsFull", {{keys::ExtraChanceNum, 9}}, {0, 1, 3, 4}},
                      LayoutCase{"TwoLeft",
                                 {{keys::ExteaHeartsNum, 3}, {keys::ShildNum, 3}, {keys::SpeedUpMaxNum, 6}},
                                 {2, 4, 400, 400}},
                      LayoutCase{"AllFull",
                                 {{keys::ExteaHeartsNum, 3},
                                  {keys::ShildNum, 3},
                                  {keys::ExtraChanceNum, 4},
                                  {keys::SpeedUpMaxNum, 6},
                                  {keys::ElectricityNum, 7}},
                                 {400, 400, 400, 400}}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(MenuTest, ALayoutRemovesTheCoinImagesOfTheOneBefore) {
    FillPrizeItems(Store());
    OpenMenu();
    ASSERT_TRUE(Press("MenuSceneManager.Chance"));
    // Leaving the panel and entering it again runs the layout a second time over the images of the
    // first.
    ASSERT_TRUE(Press("MenuSceneManager.OnClick_BackBtn"));
    ASSERT_TRUE(Press("MenuSceneManager.Chance"));
    // A frame goes by before the count, so that images whose removal waits for the end of the
    // frame are gone.
    ASSERT_TRUE(Frames(1));
    auto& items = ComponentOn<SetChanceItems>("ChancePanel");
    size_t coinImages = 0;
    for (const eng::Object* child : items.CicleImage->Children())
        coinImages += child->Name() == "Coin Image" ? 1 : 0;
    // With all items full each layout makes four images; leftovers of the first would bring the
    // count to 8.
    EXPECT_EQ(coinImages, 4u);
}

// The anchors of the slots sit on the odd sectors of the drawn wheel.
TEST_F(MenuTest, PrizeSlotsSitOnTheOddSectors) {
    OpenMenu();
    auto& items = ComponentOn<SetChanceItems>("ChancePanel");
    for (size_t slot = 0; slot < 4; ++slot) {
        const eng::Vec2 at = items.IconPoses[slot]->Get<eng::UiRect>()->AnchoredPosition;
        // Counter-clockwise from the top of the wheel, in degrees (the canvas's y points down).
        double degrees = std::atan2(-at.x, -at.y) * 180 / 3.14159265358979;
        // atan2 gives -180 to 180: a point straight left of the centre gives 90 and one straight
        // right gives -90, which becomes 270 and so falls in sector 6 of the 45-degree sectors.
        if (degrees < 0) degrees += 360;
        EXPECT_EQ(static_cast<int>(degrees / 45), 2 * static_cast<int>(slot) + 1) << "slot " << slot;
    }
}

// ---- prizes ----

struct PrizeCase {
    const char* Name;
    // The sector from 0 to 7. Even ones hold fixed coins, odd ones the slot at TurnIndex / 2, so
    // sector 5 pays slot 2.
    int TurnIndex;
    std::array<int, 4> IconIndex;
    int ExtraChancesBefore;
    std::string_view Key;  // what grows
    int Gain;
    // The amount shown in InfoText, equal to what is added to the store.
    int IncreaseNum;
    // Which of the six icons the win panel shows: 0 to 4 for the items, 5 for coins.
    int WinedIconIndex;
};
void PrintTo(const PrizeCase& c, std::ostream* out) { *out << c.Name; }

class WheelPrizeTest : public MenuTest, public ::testing::WithParamInterface<PrizeCase> {};

TEST_P(WheelPrizeTest, TheSectorsPrizeIsAddedAndShown) {
    const PrizeCase& c = GetParam();
    Store().SetInt(keys::ExtraChanceNum, c.ExtraChancesBefore);
    OpenMenu();
    ASSERT_TRUE(Press("MenuSceneManager.Chance"));
    ChanceCircle& wheel = Wheel();
    // The slots and the sector are set by hand, so the prize does not depend on a draw. This has
    // to follow the opening of the panel, whose layout would overwrite the slots.
    SetChanceItems::IconIndex = c.IconIndex;
    wheel.TurnIndex = c.TurnIndex;
    const int before = PrefInt(c.Key);
    TakeAudio();
    wheel.ShowWinedItem();
    EXPECT_EQ(PrefInt(c.Key), before + c.Gain);
    EXPECT_EQ(FieldInt("ChanceCircle.IncreaseNum"), c.IncreaseNum);
    EXPECT_EQ(FieldInt("ChanceCircle.WinedIconIndex"), c.WinedIconIndex);
    EXPECT_TRUE(Played("WheelReward"));
    ASSERT_TRUE(Frames(1));
    EXPECT_TRUE(Shown("WinItemPanel"));
    EXPECT_EQ(Text("InfoText"), std::to_string(c.IncreaseNum));
    const char* icons[] = {"Won Extra Heart", "Won Shield",      "Won Extra Chance",
                           "Won Speed Up",    "Won Electricity", "Won Diamonds"};
    // Exactly one icon may be shown, so the five others are checked to be hidden too.
    for (int i = 0; i < 6; ++i) EXPECT_EQ(Shown(icons[i]), i == c.WinedIconIndex) << icons[i];
    ASSERT_TRUE(Press("ChanceCircle.OnClick_CloseBtn"));
    EXPECT_FALSE(Shown("WinItemPanel"));
}

constexpr std::array<int, 4> Items{0, 1, 2, 3};
// A second set of slots for prizes that the first does not hold: sector 1 gives electricity,
// sector 3 extra chances and sector 5 the 400 coins.
constexpr std::array<int, 4> Slots{4, 2, 400, 0};

// An extra-chance prize adds two while both fit under the maximum of 4, as from 0 or from 2, and
// one otherwise: 3 becomes 4, and 6 becomes 7. No spin runs here, so none of the chances held
// before is spent.
INSTANTIATE_TEST_SUITE_P(
    Sectors, WheelPrizeTest,
    ::testing::Values(PrizeCase{"Sector0", 0, Items, 0, keys::TotalCoins, 50, 50, 5},
                      PrizeCase{"Sector2", 2, Items, 0, keys::TotalCoins, 150, 150, 5},
                      PrizeCase{"Sector4", 4, Items, 0, keys::TotalCoins, 30, 30, 5},
                      PrizeCase{"Sector6", 6, Items, 0, keys::TotalCoins, 100, 100, 5},
                      PrizeCase{"ExtraHeart", 1, Items, 0, keys::ExteaHeartsNum, 1, 1, 0},
                      PrizeCase{"Shield", 3, Items, 0, keys::ShildNum, 1, 1, 1},
                      PrizeCase{"SpeedUp", 7, Items, 0, keys::SpeedUpMaxNum, 1, 1, 3},
                      PrizeCase{"Electricity", 1, Slots, 0, keys::ElectricityNum, 1, 1, 4},
                      PrizeCase{"FourHundredCoins", 5, Slots, 0, keys::TotalCoins, 400, 400, 5},
                      PrizeCase{"ExtraChanceAtNoneAddsTwo", 5, Items, 0, keys::ExtraChanceNum, 2, 2, 2},
                      PrizeCase{"ExtraChanceAtTwoAddsTwo", 3, Slots, 2, keys::ExtraChanceNum, 2, 2, 2},
                      PrizeCase{"ExtraChanceAtThreeAddsOne", 3, Slots, 3, keys::ExtraChanceNum, 1, 1, 2},
                      PrizeCase{"ExtraChanceAboveMaximumAddsOne", 3, Slots, 6, keys::ExtraChanceNum, 1, 1,
                                2}),
    [](const auto& info) { return std::string(info.param.Name); });

// ---- the spin's landing ----

// Which sector the pointer reads at a wheel angle.
int SectorUnderPointer(float angle) {
    // fmod keeps the sign, so a positive remainder is brought down by a full turn: 100 becomes
    // -260, and 260 / 45 gives sector 5. A tiny positive angle less 360 can round to exactly -360,
    // which gives 8; the remainder by 8 turns that into sector 0.
    float folded = std::fmod(angle, 360.0f);
    if (folded > 0) folded -= 360;
    return static_cast<int>(-folded / 45) % 8;
}

TEST_F(MenuTest, EverySpinRestsWithinHalfADegreeOfItsTargetInsideTheDrawnSector) {
    int spins = 0, prizeSlots = 0;
    for (uint64_t seed = 1; seed <= 12; ++seed) {
        // A new session for each seed makes every draw repeatable, and the seed in the messages is
        // enough to run a failing spin again.
        StartMenuSession(MenuSettings(), seed);
        // Enough for all five spins of a session, and far above the maximum of 4, which keeps
        // extra chances out of the slots.
        Store().SetInt(keys::ExtraChanceNum, 100);
        Store().SetInt(keys::ShildNum, 3);  // slots: heart, speed-up, electricity, 400 coins
        OpenMenu();
        ASSERT_TRUE(Press("MenuSceneManager.Chance"));
        ChanceCircle& wheel = Wheel();
        for (int spin = 0; spin < 5; ++spin) {
            // Read before the spin, because the prize raises an item's count and a later layout
            // may then differ from the one the spin was paid by.
            const std::vector<int> slots = FieldInts("SetChanceItems.IconIndex");
            const int coins = PrefInt(keys::TotalCoins);
            ASSERT_TRUE(Press("ChanceCircle.TurnTheCicle")) << "seed " << seed << " spin " << spin;
            ASSERT_TRUE(FinishSpin(wheel));
            ++spins;
            const float angle = wheel.Circle->LocalEulerAngles().z;
            // The wheel makes whole turns on its way, so only the difference within one turn
            // counts. An angle of 359.8 against a target of -720 leaves 359.8, which folds to -0.2
            // and is within the half degree.
            float offset = std::fmod(angle - static_cast<float>(wheel.TurnAngle), 360.0f);
            if (offset > 180) offset -= 360;
            if (offset < -180) offset += 360;
            EXPECT_LE(std::abs(offset), 0.5f) << "seed " << seed << " spin " << spin << " angle " << angle;
            EXPECT_EQ(SectorUnderPointer(angle), wheel.TurnIndex) << "seed " << seed << " angle " << angle;
            // The prize is that sector's.
            if (wheel.TurnIndex % 2 == 0) {
                // Halving the even sector gives the index of its fixed coins: sector 6 pays
                // CoinsNum[3].
                EXPECT_EQ(PrefInt(keys::TotalCoins) - coins, SetChanceItems::CoinsNum[wheel.TurnIndex / 2]);
            } else {
                ++prizeSlots;
                const int held = slots[static_cast<size_t>(wheel.TurnIndex / 2)];
                if (held == SetChanceItems::CoinSlotValue) {
                    EXPECT_EQ(PrefInt(keys::TotalCoins) - coins, held);
                    EXPECT_EQ(FieldInt("ChanceCircle.WinedIconIndex"), ChanceCircle::CoinIcon);
                } else {
                    // An item's number is also the number of its icon, so the two can be compared
                    // directly; coins need CoinIcon, as 400 is no icon.
                    EXPECT_EQ(FieldInt("ChanceCircle.WinedIconIndex"), held);
                }
            }
            ASSERT_TRUE(Press("ChanceCircle.OnClick_CloseBtn"));
        }
    }
    // 12 seeds with 5 spins each, so no spin was left out.
    EXPECT_EQ(spins, 60);
    // About one spin in seven lands on a prize slot; a run of sixty with none would be a broken draw.
    EXPECT_GT(prizeSlots, 0);
}

TEST_F(MenuTest, TheStateCheckRunAgainKeepsOneCountdown) {
    // Waiting: every change of the stamps or the extra chances runs the check, which starts the
    // countdown only when none runs.
    Store().SetString(keys::ChanceTime, StampHoursAgo(1));
    Store().SetString(keys::WhatchAddsTime, StampHoursAgo(1));
    OpenMenu();
    ASSERT_TRUE(Press("MenuSceneManager.Chance"));
    ChanceCircle& wheel = Wheel();
    // Three further checks on top of those made while the menu opened, each of which could start a
    // countdown of its own.
    for (int check = 0; check < 3; ++check) wheel.CheckForActivations();
    const int before = FieldInt("ChanceCircle.diff_time");
    ASSERT_TRUE(Run(3.0));
    // One countdown takes off about 3 in three seconds, while several running side by side would
    // each take their own. The tolerance of 1 covers a tick falling just inside or outside the
    // run.
    EXPECT_NEAR(before - FieldInt("ChanceCircle.diff_time"), 3, 1) << "one tick a second";
}

}  // namespace
}  // namespace swapline::testing
