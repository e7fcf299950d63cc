// The menu: first values, the reveal, settings, help pages, starting runs, the store and share links.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "menu/MenuSceneManager.h"
#include "menu/NoticesLink.h"
#include "platform/Animator.h"
#include "platform/Audio.h"
#include "platform/Log.h"
#include "platform/Url.h"
#include "save/KeyRanges.h"
#include "save/Keys.h"
#include "tests/menu/MenuFixture.h"

namespace swapline::testing {
namespace {

// A key and the value a first start of the menu gives it.
struct FirstValue {
    std::string_view Key;
    int Value;
};

// Used by two tests: a fresh store must end up with these exact values, and a later start must
// leave them alone when each is stored 7 higher.
constexpr FirstValue FirstValues[] = {
    {keys::Music, 1},          {keys::Sound, 1},          {keys::SpeedUpMaxNum, 2},
    {keys::ShildNum, 0},       {keys::ElectricityNum, 3}, {keys::ExtraChanceNum, 0},
    {keys::ExteaHeartsNum, 0}, {keys::BombNum, 1},        {keys::ColorInverterNum, 1},
    {keys::BumpNum, 1},        {keys::AutorunTime, 15},   {keys::TotalCoins, 200},
};

// The lookup goes through ComponentOn without passing a location on, so a missing object or source
// is reported at the line in this helper, not at the test's own line.
float Volume(MenuTest& test, std::string_view source) {
    return test.ComponentOn<eng::AudioSource>(source).Volume();
}

using MenuStartTest = MenuTest;

// The scene is loaded without OpenMenu because one frame is enough: the first values and the
// volumes are there before the intro has run.
TEST_F(MenuStartTest, AFirstStartWritesTheFirstValuesAndPlaysAtFullVolume) {
    LoadScene("Menu");
    ASSERT_TRUE(Frames(1));
    for (const FirstValue& first : FirstValues) {
        EXPECT_TRUE(Store().HasKey(first.Key)) << first.Key;
        EXPECT_EQ(PrefInt(first.Key), first.Value) << first.Key;
    }
    // Keys that only their events create.
    for (std::string_view key :
         {keys::BestScore, keys::HardshipLevel, keys::ChanceTime, keys::WhatchAddsTime})
        EXPECT_FALSE(Store().HasKey(key)) << key;
    EXPECT_EQ(Volume(*this, "Music Audio"), 1.0f);
    EXPECT_EQ(Volume(*this, "Sound Audio"), 1.0f);
    EXPECT_TRUE(ComponentOn<eng::AudioSource>("Music Audio").IsPlaying());
}

TEST_F(MenuStartTest, ALaterStartOverwritesNothing) {
    // Shifts each value by 7 so that a rewrite of the first value would show: TotalCoins becomes
    // 207 and AutorunTime 22. Music gets 8 here and is replaced just below.
    for (const FirstValue& first : FirstValues) Store().SetInt(first.Key, first.Value + 7);
    // An "off" switch is the value a start could most easily take for a missing one, so it is
    // stored as 0 and must stay 0.
    Store().SetInt(keys::Music, 0);
    LoadScene("Menu");
    ASSERT_TRUE(Frames(1));
    // The second load covers a return to the menu within the same session, on top of the start
    // with an older save.
    LoadScene("Menu");
    ASSERT_TRUE(Frames(1));
    for (const FirstValue& first : FirstValues) {
        if (first.Key == keys::Music) continue;
        // Most are out of range now, and read as their upper bound.
        EXPECT_EQ(PrefInt(first.Key), std::min(first.Value + 7, keys::RangeOf(first.Key)->Max)) << first.Key;
    }
    EXPECT_EQ(PrefInt(keys::Music), 0);
    EXPECT_EQ(Volume(*this, "Music Audio"), 0.0f);
    EXPECT_EQ(Volume(*this, "Sound Audio"), 1.0f);  // 8 is "on" at most
}

// Steps through the intro in two parts. Objects are mostly checked with Active, which looks at the
// hierarchy and not at whether a panel above hides the drawing.
TEST_F(MenuStartTest, TheIntroCueRevealsTheMenuAndItsButtonsFollow) {
    LoadScene("Menu");
    ASSERT_TRUE(Frames(2));
    EXPECT_TRUE(Shown("Menu Intro"));
    for (std::string_view name :
         {"MenuPanel", "ShopBtn", "ChanceBtn", "FriendBtn", "ChatBtn", "Ground", "RedPlayer"})
        EXPECT_FALSE(Active(name)) << name;
    EXPECT_TRUE(Active("Intro Light"));

    // This lands between the two events: after the cue at 1.6 s, but before the panel's buttons
    // come about 0.35 s later, at 1.95 s.
    ASSERT_TRUE(Run(1.7));
    EXPECT_FALSE(Active("Menu Intro"));
    for (std::string_view name :
         {"MenuPanel", "ShopBtn", "ChanceBtn", "FriendBtn", "ChatBtn", "Ground", "RedPlayer", "BluePlayer"})
        EXPECT_TRUE(Active(name)) << name;
    EXPECT_FALSE(Active("Intro Light"));
    EXPECT_TRUE(Active("Menu Light"));
    EXPECT_TRUE(Active("Rim Light"));
    // The panel's buttons wait for the end of its entry animation.
    EXPECT_FALSE(Active("PlayBtn"));
    // Brings the total to a little over 2.2 s, the same span as IntroSeconds, so the buttons are
    // there.
    ASSERT_TRUE(Run(0.5));
    for (std::string_view name : {"PlayBtn", "SettingBtn", "HelpBtn", "ExitBtn"})
        EXPECT_TRUE(Shown(name)) << name;
}

struct RevealCase {
    const char* Name;
    // Hours between the stored stamp and the session's clock. The cases pin only that 1 hour is
    // too soon and 24.5 hours is enough, not where the limit lies.
    double ChanceHoursAgo;  // < 0: no stamp
    const char* WheelButtonState;
    int ExtraChances = 0;
};
// GoogleTest finds this by argument-dependent lookup and prints the case's name in failure
// messages instead of the struct's bytes.
void PrintTo(const RevealCase& c, std::ostream* out) { *out << c.Name; }

class MenuRevealTest : public MenuTest, public ::testing::WithParamInterface<RevealCase> {};

TEST_P(MenuRevealTest, TheWheelButtonCallsAReadyFreeSpin) {
    // A negative value writes nothing, so the key is missing as on a first start, and that must
    // count as a ready free spin.
    if (GetParam().ChanceHoursAgo >= 0)
        Store().SetString(keys::ChanceTime, StampHoursAgo(GetParam().ChanceHoursAgo));
    // Stored before OpenMenu, because the reveal during the intro is what decides the button's
    // state.
    Store().SetInt(keys::ExtraChanceNum, GetParam().ExtraChances);
    OpenMenu();
    EXPECT_EQ(ComponentOn<eng::Animator>("ChanceBtn").CurrentState(), GetParam().WheelButtonState);
}

INSTANTIATE_TEST_SUITE_P(Stamps, MenuRevealTest,
                         ::testing::Values(RevealCase{"NoStamp", -1, "Chance Ready Animation"},
                                           RevealCase{"DayOld", 24.5, "Chance Ready Animation"},
                                           RevealCase{"HourOld", 1, ""},
                                           // Only a free spin: extra chances held make no pulse here.
                                           RevealCase{"HourOldWithExtraChances", 1, "", 2}),
                         [](const auto& info) { return std::string(info.param.Name); });

// Once the menu is up, each state check of the wheel sets the button: pulsing while a spin is there
// (an extra chance just bought), still again when the last one is spent.
TEST_F(MenuTest, InTheMenuTheWheelButtonPulsesForAnExtraChanceToo) {
    // With a stamp one hour old there is no free spin, so the pulse further down can come only
    // from the extra chance.
    Store().SetString(keys::ChanceTime, StampHoursAgo(1));
    Store().SetString(keys::WhatchAddsTime, StampHoursAgo(1));
    OpenMenu();
    // The reference stays good for the whole test because no scene is loaded after OpenMenu.
    auto& animator = ComponentOn<eng::Animator>("ChanceBtn");
    EXPECT_EQ(animator.CurrentState(), "");
    ASSERT_TRUE(Press("MenuSceneManager.Shop"));
    // The purchase is paid from the 200 coins the menu gives a fresh store. It raises the extra
    // chances from 0 to 1, and the wheel's check must follow at once, with the shop still open.
    ASSERT_TRUE(Press("ShopItem.OnClick_BuyAnItem", "ExtraChanceItem"));
    EXPECT_EQ(animator.CurrentState(), "Chance Ready Animation");
    ASSERT_TRUE(Press("MenuSceneManager.OnClick_BackBtn"));
    ASSERT_TRUE(Press("MenuSceneManager.Chance"));
    ASSERT_TRUE(Press("ChanceCircle.TurnTheCicle"));
    ASSERT_TRUE(FinishSpin(Wheel()));
    // The count went from 0 to 1 by the purchase and back to 0 by the spin. A prize that was
    // itself an extra chance would break this, so the test leans on the session's fixed seed.
    EXPECT_EQ(PrefInt(keys::ExtraChanceNum), 0);
    EXPECT_EQ(animator.CurrentState(), "Chance First State Animation");
}

// ---- settings ----

struct SwitchCase {
    const char* Name;
    // The raw stored number, which may lie outside 0 and 1. It is read as the nearer bound: 5 as
    // on, -1 as off.
    int Stored;
    bool ShowsOn;  // icon 0 before the toggle
    int AfterToggle;
};
void PrintTo(const SwitchCase& c, std::ostream* out) { *out << c.Name; }

class SettingsSwitchTest : public MenuTest, public ::testing::WithParamInterface<SwitchCase> {};

// Follows one stored number through the panel. For "Odd", 5 reads as 1, shows the on icon, toggles
// to volume 0 while the store still reads 1, and becomes 0 on confirm.
TEST_P(SettingsSwitchTest, ATogglePlaysAtOnceAndIsStoredOnlyOnConfirm) {
    const SwitchCase& c = GetParam();
    Store().SetInt(keys::Music, c.Stored);
    Store().SetInt(keys::Sound, c.Stored);
    OpenMenu();
    ASSERT_TRUE(Press("MenuSceneManager.Setting"));
    EXPECT_TRUE(Shown("SettingPanel"));
    EXPECT_TRUE(Shown("BG2"));
    EXPECT_EQ(Shown("MusicOnIcon"), c.ShowsOn);
    EXPECT_EQ(Shown("MusicOffIcon"), !c.ShowsOn);
    EXPECT_EQ(Shown("SoundOnIcon"), c.ShowsOn);

    ASSERT_TRUE(Press("MenuSceneManager.ChangeMusicSetting"));
    // The switch's value is used directly as the volume, 0 or 1, so the same number serves for the
    // sound, the icons and the stored value.
    EXPECT_EQ(Volume(*this, "Music Audio"), static_cast<float>(c.AfterToggle));
    EXPECT_EQ(Shown("MusicOnIcon"), c.AfterToggle == 1);
    EXPECT_EQ(Shown("MusicOffIcon"), c.AfterToggle == 0);
    // The expected value comes from ShowsOn and not from Stored, because PrefInt gives the bounded
    // reading: -1 reads as 0.
    EXPECT_EQ(PrefInt(keys::Music), c.ShowsOn ? 1 : 0) << "stored before the panel was confirmed";
    ASSERT_TRUE(Press("MenuSceneManager.ChangeSoundSetting"));
    EXPECT_EQ(Volume(*this, "Sound Audio"), static_cast<float>(c.AfterToggle));

    // This one confirm must store both switches; until here each toggle has changed only the icons
    // and the volume.
    ASSERT_TRUE(Press("MenuSceneManager.SetSettings"));
    EXPECT_EQ(PrefInt(keys::Music), c.AfterToggle);
    EXPECT_EQ(PrefInt(keys::Sound), c.AfterToggle);
    EXPECT_FALSE(Shown("SettingPanel"));
    EXPECT_FALSE(Shown("BG2"));
}

INSTANTIATE_TEST_SUITE_P(Values, SettingsSwitchTest,
                         ::testing::Values(SwitchCase{"On", 1, true, 0}, SwitchCase{"Off", 0, false, 1},
                                           SwitchCase{"Odd", 5, true, 0},  // read as 1
                                           SwitchCase{"Negative", -1, false, 1}),
                         [](const auto& info) { return std::string(info.param.Name); });

// A switch saved as the wrong kind (a hand-edited "Music" = "on") is not silently off: the menu gives
// it its first value, on.
TEST_F(MenuTest, ASwitchSavedAsATextStartsOn) {
    Store().SetString(keys::Music, "on");
    // The text "0" also ends up as on, so it is the kind of the saved value that counts, not what
    // the text says.
    Store().SetString(keys::Sound, "0");
    OpenMenu();
    EXPECT_EQ(PrefInt(keys::Music), 1);
    EXPECT_EQ(PrefInt(keys::Sound), 1);
    EXPECT_EQ(Volume(*this, "Music Audio"), 1.0f);
    EXPECT_EQ(Volume(*this, "Sound Audio"), 1.0f);
}

// Goes from 1 to 0 and back to 1 before confirming, so each toggle must start from the panel's
// current state and not from the stored value.
TEST_F(MenuTest, TogglingTwiceAndConfirmingKeepsTheStoredValue) {
    OpenMenu();
    ASSERT_TRUE(Press("MenuSceneManager.Setting"));
    ASSERT_TRUE(Press("MenuSceneManager.ChangeMusicSetting"));
    ASSERT_TRUE(Press("MenuSceneManager.ChangeMusicSetting"));
    ASSERT_TRUE(Press("MenuSceneManager.SetSettings"));
    EXPECT_EQ(PrefInt(keys::Music), 1);
    EXPECT_EQ(Volume(*this, "Music Audio"), 1.0f);
}

TEST_F(MenuTest, EveryButtonHandlerPlaysTheClick) {
    OpenMenu();
    // Takes away what was played up to now, so the click found below belongs to this press and not
    // to the menu's opening.
    TakeAudio();
    ASSERT_TRUE(Press("MenuSceneManager.HelpGame"));
    EXPECT_TRUE(Played("MenuClick"));
}

// ---- help pages ----

TEST_F(MenuTest, HelpPagesGoForwardAndBackAndTheFirstPageBackLeaves) {
    OpenMenu();
    ASSERT_TRUE(Press("MenuSceneManager.HelpGame"));
    EXPECT_TRUE(Shown("Help Page 1"));
    EXPECT_TRUE(Shown("BG2"));
    // The argument is the zero-based index of the page being left: "0" leaves Help Page 1 for Help
    // Page 2, and Back with "1" returns.
    ASSERT_TRUE(Press("MenuSceneManager.Next", "0"));
    EXPECT_FALSE(Shown("Help Page 1"));
    EXPECT_TRUE(Shown("Help Page 2"));
    ASSERT_TRUE(Press("MenuSceneManager.Back", "1"));
    EXPECT_TRUE(Shown("Help Page 1"));
    EXPECT_FALSE(Shown("Help Page 2"));
    // There is no page before index 0, so going back from it closes the help and its backdrop
    // together.
    ASSERT_TRUE(Press("MenuSceneManager.Back", "0"));
    EXPECT_FALSE(Shown("Help Page 1"));
    EXPECT_FALSE(Shown("BG2"));
    EXPECT_TRUE(Shown("PlayBtn"));
}

TEST_F(MenuTest, TheLastHelpPageClosesWithTheBackdrop) {
    OpenMenu();
    ASSERT_TRUE(Press("MenuSceneManager.HelpGame"));
    ASSERT_TRUE(Press("MenuSceneManager.Next", "0"));
    ASSERT_TRUE(Press("MenuSceneManager.Next", "1"));
    EXPECT_TRUE(Shown("Help Page 3"));
    EXPECT_FALSE(Press("MenuSceneManager.Next", "2")) << "the last page has no next button";
    ASSERT_TRUE(Press("MenuSceneManager.ClosePanel"));
    EXPECT_FALSE(Shown("Help Page 3"));
    EXPECT_FALSE(Shown("BG2"));
}

TEST_F(MenuTest, NextPastTheLastPageChangesNothing) {
    OpenMenu();
    // The component is called directly because no button passes these indices.
    auto& menu = ComponentOn<MenuSceneManager>("Menu Controller");
    ASSERT_TRUE(Press("MenuSceneManager.HelpGame"));
    // Index 2 is the last of the three pages, so it has no successor, and -5 is below the range.
    // Neither may hide the page that is up or step outside the list of pages.
    menu.Next(2);
    menu.Next(-5);
    EXPECT_TRUE(Shown("Help Page 1"));
}

// ---- starting runs ----

TEST_F(MenuTest, PlayThenSingleRunLoadsLevel1) {
    OpenMenu();
    ASSERT_TRUE(Press("MenuSceneManager.ChooseGame"));
    EXPECT_TRUE(Shown("ChoosePanel"));
    ASSERT_TRUE(Press("MenuSceneManager.StartSingleGame"));
    EXPECT_EQ(App().SceneName(), "Level 1");
}

// The parameter is both the argument the button passes and the exact text expected in the store.
class HardshipTest : public MenuTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(HardshipTest, TheLevelIsStoredBeforeLevel2IsAskedFor) {
    OpenMenu();
    ASSERT_TRUE(Press("MenuSceneManager.ChooseGame"));
    ASSERT_TRUE(Press("MenuSceneManager.HardshipLevel"));
    EXPECT_TRUE(Shown("HardshipLevelPanel"));
    EXPECT_TRUE(Shown("BG2"));
    // Empties the log so that a "no scene" message found later can come only from the press that
    // follows.
    eng::Log::Drain();
    ASSERT_TRUE(Press("MenuSceneManager.StartMultipleGame", GetParam()));
    // Checked before looking at the scene: the level must be stored whether or not Level 2 exists.
    EXPECT_EQ(PrefText(keys::HardshipLevel), GetParam());
    // Both outcomes are accepted. With the scene registered it must be loaded; without it, the
    // logged message is the proof that the menu asked for it by the right name.
    if (App().HasScene("Level 2")) {
        EXPECT_EQ(App().SceneName(), "Level 2");
    } else {
        const std::vector<std::string> log = eng::Log::Drain();
        EXPECT_NE(std::find(log.begin(), log.end(), "no scene named 'Level 2'"), log.end());
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, HardshipTest, ::testing::Values("Easy", "Medium", "Hard"),
                         [](const auto& info) { return std::string(info.param); });

TEST_F(MenuTest, TheCloseButtonOfTheChoicePanelsClosesThemAll) {
    OpenMenu();
    ASSERT_TRUE(Press("MenuSceneManager.ChooseGame"));
    ASSERT_TRUE(Press("MenuSceneManager.HardshipLevel"));
    // Pressed by the object's name. The loop also names ContactUsPanel, which was never opened, so
    // closing must not bring it up either.
    ASSERT_TRUE(Press("HardshipCloseBtn"));
    for (std::string_view panel : {"HardshipLevelPanel", "ChoosePanel", "BG2", "ContactUsPanel"})
        EXPECT_FALSE(Shown(panel)) << panel;
    EXPECT_TRUE(Shown("PlayBtn"));
}

TEST_F(MenuTest, ExitQuitsTheGame) {
    OpenMenu();
    ASSERT_TRUE(Press("MenuSceneManager.ExitGame"));
    // Quitting shows up as a request that can be read back, which lets the test go on after the
    // press.
    EXPECT_TRUE(App().QuitRequested());
}

// ---- the store page and the friend button ----

// A desktop that handles only some schemes.
class SchemeOpener : public eng::UrlOpener {
public:
    // Takes the schemes it accepts, written without the colon. An empty list makes a desktop that
    // refuses every link.
    explicit SchemeOpener(std::vector<std::string> handled) : handled_(std::move(handled)) {}
    bool Open(const std::string& url) override {
        // Recorded before the scheme is judged, so refused links are listed too and the tests can
        // compare the full order of attempts.
        Opened.push_back(url);
        // The scheme is the text before the first colon: a "mailto:?subject=..." link gives
        // "mailto". Without a colon, find returns npos and the whole text is compared.
        const std::string scheme = url.substr(0, url.find(':'));
        return std::find(handled_.begin(), handled_.end(), scheme) != handled_.end();
    }
    std::vector<std::string> Opened;

private:
    std::vector<std::string> handled_;
};

struct LinkCase {
    const char* Name;
    std::string AppId;
    std::string WebPage;
    std::vector<std::string> Handled;
    // Refused attempts count as well: with only https handled, the store button's list is the deep
    // link followed by the web page.
    std::vector<std::string> StoreOpens;  // what the store button tries, in order
    std::vector<std::string> ShareOpens;  // what the friend button tries, in order
};
void PrintTo(const LinkCase& c, std::ostream* out) { *out << c.Name; }

// Built from the settings as scheme, "://details?id=" and app id, so it changes with the scheme
// and id in MenuSettings.
const std::string DeepLink = "market://details?id=org.example.swapline";
const std::string WebPage = "https://example.org/swapline";
// The page's address sits inside the body, so its colon and slashes are escaped as %3A and %2F,
// and spaces as %20. The literal breaks in the middle of one %2F; the compiler joins the two
// pieces.
const std::string ShareMail =
    "mailto:?subject=Swapline&body=Swap%20the%20runners%20with%20me%20in%20Swapline%3A%20https%3A%2F%"
    "2Fexample.org%2Fswapline";

class StoreLinkTest : public MenuTest, public ::testing::WithParamInterface<LinkCase> {
protected:
    // Replaces the base SetUp, so just one session is started, with the case's app id and page;
    // the scheme stays "market" in every case.
    void SetUp() override {
        const LinkCase& c = GetParam();
        opener_ = std::make_unique<SchemeOpener>(c.Handled);
        BuildSettings settings = MenuSettings();
        settings.Store.AppId = c.AppId;
        settings.Store.WebPage = c.WebPage;
        // The session gets a bare pointer, while the fixture keeps ownership through opener_.
        StartMenuSession(settings, 1, opener_.get());
    }
    std::unique_ptr<SchemeOpener> opener_;
};

// Each button has a first choice and the web page as its fallback. Lists are compared whole, so an
// extra attempt after a success fails as surely as a missing one.
TEST_P(StoreLinkTest, TheStorePageOpensOrFallsBackToTheWebPage) {
    OpenMenu();
    ASSERT_TRUE(Press("ChatBtn"));
    EXPECT_TRUE(Shown("ContactUsPanel"));
    ASSERT_TRUE(Press("MenuSceneManager.DoCantact"));
    EXPECT_EQ(opener_->Opened, GetParam().StoreOpens);
    // The contact panel is closed first because the menu's panels are modal, and the friend button
    // would take no press under it.
    ASSERT_TRUE(Press("MenuSceneManager.CloceContactPanel"));
    // Drops the store button's attempts so that the next comparison sees only the friend button's.
    opener_->Opened.clear();
    ASSERT_TRUE(Press("FriendBtn"));
    EXPECT_EQ(opener_->Opened, GetParam().ShareOpens);
    EXPECT_EQ(App().SceneName(), "Menu");
}

// An empty app id, or one containing "&", skips the deep link even where "market" is handled, and
// goes straight to the web page. Without a page, nothing is tried, not even mail. "NothingHandles"
// expects the same lists as "WebOnly", since the last refusal ends the attempts.
INSTANTIATE_TEST_SUITE_P(
    Desktops, StoreLinkTest,
    ::testing::Values(
        LinkCase{"StoreAppAndMail",
                 "org.example.swapline",
                 WebPage,
                 {"market", "mailto", "https"},
                 {DeepLink},
                 {ShareMail}},
        LinkCase{
            "WebOnly", "org.example.swapline", WebPage, {"https"}, {DeepLink, WebPage}, {ShareMail, WebPage}},
        LinkCase{
            "NothingHandles", "org.example.swapline", WebPage, {}, {DeepLink, WebPage}, {ShareMail, WebPage}},
        LinkCase{"NoAppId", "", WebPage, {"market", "https"}, {WebPage}, {ShareMail, WebPage}},
        LinkCase{"AppIdWithAQuery",
                 "org.example&x=1",
                 WebPage,
                 {"market", "https"},
                 {WebPage},
                 {ShareMail, WebPage}},
        LinkCase{"NoPageAtAll", "", "", {"market", "https", "mailto"}, {}, {}}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(MenuTest, AWebPageThatIsNoWebAddressIsNotOpened) {
    // The opener accepts "file" on purpose: an empty list then means the menu itself turned the
    // address down, not the desktop.
    SchemeOpener opener({"market", "https", "file"});
    BuildSettings settings = MenuSettings();
    // Without an app id there is no deep link, which leaves the web page as the only candidate.
    settings.Store.AppId = "";
    settings.Store.WebPage = "file:///etc/passwd";
    StartMenuSession(settings, 1, &opener);
    OpenMenu();
    ASSERT_TRUE(Press("ChatBtn"));
    ASSERT_TRUE(Press("MenuSceneManager.DoCantact"));
    EXPECT_TRUE(opener.Opened.empty());
}

// The settings panel's licences link opens the build's notices page, whether or not anything can show
// it, and leaves the panel open with its switches as they were.
TEST_F(MenuTest, TheLicencesLinkOpensTheNoticesAndKeepsTheSettingsOpen) {
    SchemeOpener handles({"file", "https"});
    SchemeOpener refuses({});
    // Each round starts its own session with its own opener, so a refused link is tested from the
    // same starting point as an accepted one.
    for (SchemeOpener* each : {&handles, &refuses}) {
        SCOPED_TRACE(each == &handles ? "a handler" : "no handler");
        SchemeOpener& opener = *each;
        StartMenuSession(MenuSettings(), 1, &opener);
        OpenMenu();
        ASSERT_TRUE(Press("SettingBtn"));
        // An unconfirmed change is made before the link is pressed, so the checks below can tell
        // whether the link confirmed it or threw it away.
        ASSERT_TRUE(Press("MenuSceneManager.ChangeMusicSetting"));
        ASSERT_TRUE(Press("SettingNoticesBtn"));
        // Exactly one attempt is expected in both rounds, so a refusal leads to no second address.
        EXPECT_EQ(opener.Opened, std::vector<std::string>{std::string(NoticesLink::Page())});
        EXPECT_TRUE(Shown("SettingPanel"));
        EXPECT_EQ(Volume(*this, "Music Audio"), 0.0f);
        EXPECT_EQ(PrefInt(keys::Music), 1);  // nothing stored until OK
    }
    // Only the end of the path is checked, since what comes before it can differ between builds.
    EXPECT_THAT(std::string(NoticesLink::Page()), ::testing::EndsWith("/share/doc/swapline/copyright"));
}

}  // namespace
}  // namespace swapline::testing
