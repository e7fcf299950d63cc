// The shop's rows, purchases and the gift-code entry, through the menu scene.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "menu/GiftCode.h"
#include "menu/ShopPanelController.h"
#include "platform/Log.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "save/Keys.h"
#include "tests/menu/MenuFixture.h"

namespace swapline::testing {
namespace {

// ---- rows ----

struct RowCase {
    // Becomes the test's name suffix, so it has to be unique within the table and made of letters
    // and digits only.
    const char* Name;
    const char* Row;
    std::string_view Key;
    // The value put under Key before the menu opens. It counts in the upgrade's own units, which
    // need not start at 0 nor equal the number of green pips: auto-run stored as 24 means 24
    // seconds, nine above its first 15.
    int Stored;
    int Coins;
    const char* Price;
    bool Buyable;
    // Whole levels bought so far, not purchases: auto-run at 24 s is (24 - 15) / 5 = 1 level, so
    // one pip is green although nine seconds have been bought.
    int GreenPips;
    int Pips;
    const char* Info;  // nullptr: hidden
};
// gtest finds this overload through the argument's namespace and uses it in its messages; without
// it a failing case would be printed as the raw bytes of the struct.
void PrintTo(const RowCase& c, std::ostream* out) { *out << c.Name; }

class ShopRowTest : public MenuTest, public ::testing::WithParamInterface<RowCase> {};

// Both values are stored before the menu opens, so the row is built from them and no purchase is
// involved. The row's children are then looked up by "<row> <child>", which keeps the CoinText of
// one row apart from the others and from the panel's own.
TEST_P(ShopRowTest, ShowsPriceButtonPipsAndInfoOfItsStoredValue) {
    const RowCase& c = GetParam();
    Store().SetInt(c.Key, c.Stored);
    Store().SetInt(keys::TotalCoins, c.Coins);
    OpenMenu();
    ASSERT_TRUE(Press("MenuSceneManager.Shop"));
    const std::string row = c.Row;
    EXPECT_EQ(Text(row + " CoinText"), c.Price);
    EXPECT_EQ(Interactable(row + " AddBtn"), c.Buyable);
    ShopItem& item = Row(row);
    ASSERT_EQ(static_cast<int>(item.seeds.size()), c.Pips);
    int green = 0;
    for (size_t i = 0; i < item.seeds.size(); ++i) {
        const eng::Color tint = item.seeds[i]->Get<eng::Image>()->Tint;
        // The tints are compared exactly, so a pip left in a blend or with another alpha is
        // neither green nor white and fails the check below.
        const bool isGreen = tint == eng::Color{0, 1, 0, 1};
        const bool isWhite = tint == eng::Color{1, 1, 1, 1};
        EXPECT_TRUE(isGreen || isWhite) << "pip " << i;
        // Green pips come first.
        EXPECT_EQ(isGreen, static_cast<int>(i) < c.GreenPips) << "pip " << i;
        green += isGreen ? 1 : 0;
    }
    // The order check alone would pass a case that expects more green pips than the row has, as
    // every index would lie below GreenPips; the count catches that.
    EXPECT_EQ(green, c.GreenPips);
    if (c.Info == nullptr) {
        EXPECT_FALSE(Shown(row + " Info"));
    } else {
        EXPECT_EQ(Text(row + " Info"), c.Info);
    }
}

// Price and pips come from the same step, (stored - first) / divisor rounded down. Shield 2 is
// step 2: the third price, 400, and two green pips. Auto-run 31 is (31 - 15) / 5 = 3: the fourth
// price, 100, and three green. At 35 the step is 4, past the four prices, so the last one stays on
// show while the button goes off. The info line names the value after the next purchase, hence
// "x3" for a stored 2.
INSTANTIATE_TEST_SUITE_P(
    Rows, ShopRowTest,
    ::testing::Values(
        // Price by step, and the button at exactly the price.
        RowCase{"FirstShield", "ShildItem", keys::ShildNum, 0, 200, "120", true, 0, 3, "Shields x1"},
        RowCase{"ThirdShieldAtExactlyThePrice", "ShildItem", keys::ShildNum, 2, 400, "400", true, 2, 3,
                "Shields x3"},
        RowCase{"ThirdShieldOneShort", "ShildItem", keys::ShildNum, 2, 399, "400", false, 2, 3, "Shields x3"},
        // A full row, and a row above its maximum (extra chances won through videos).
        RowCase{"ShieldsFull", "ShildItem", keys::ShildNum, 3, 99999, "400", false, 3, 3, nullptr},
        RowCase{"ExtraChancesAboveMaximum", "ExtraChanceItem", keys::ExtraChanceNum, 6, 99999, "400", false,
                4, 4, nullptr},
        // Rows that start above 0.
        RowCase{"FirstSpeedUp", "SpeedUpItem", keys::SpeedUpMaxNum, 2, 200, "200", true, 0, 4,
                "Top ratio x3"},
        RowCase{"ElectricityAtSix", "ElectricityItem", keys::ElectricityNum, 6, 800, "800", true, 3, 4,
                "Energy 7 (fires x2)"},
        // The divisor: auto-run seconds are bought one at a time, five to a level, and the line shows
        // the second that the next purchase gives.
        RowCase{"AutorunStart", "AutorunItem", keys::AutorunTime, 15, 40, "40", true, 0, 4, "Auto-run 16 s"},
        RowCase{"AutorunMidLevel", "AutorunItem", keys::AutorunTime, 24, 60, "60", true, 1, 4,
                "Auto-run 25 s"},
        RowCase{"AutorunLastLevel", "AutorunItem", keys::AutorunTime, 31, 100, "100", true, 3, 4,
                "Auto-run 32 s"},
        RowCase{"AutorunLastSecond", "AutorunItem", keys::AutorunTime, 34, 100, "100", true, 3, 4,
                "Auto-run 35 s"},
        RowCase{"AutorunFullPastThePriceList", "AutorunItem", keys::AutorunTime, 35, 999, "100", false, 4, 4,
                nullptr}),
    [](const auto& info) { return std::string(info.param.Name); });

// The scene is loaded by hand instead of through OpenMenu, because the price list has to be
// replaced in between: after the first frame, when the row exists, and before the shop is opened
// and its price read.
TEST_F(MenuTest, AShortPriceListCostsItsLastPriceForEveryLaterStep) {
    Store().SetInt(keys::TotalCoins, 5000);
    LoadScene("Menu");
    ASSERT_TRUE(Frames(1));
    Row("ShildItem").CoinNums = {90};
    ASSERT_TRUE(Run(IntroSeconds));
    ASSERT_TRUE(Press("MenuSceneManager.Shop"));
    for (int bought = 0; bought < 3; ++bought) {
        EXPECT_EQ(Text("ShildItem CoinText"), "90") << bought << " bought";
        ASSERT_TRUE(Press("ShopItem.OnClick_BuyAnItem", "ShildItem"));
    }
    // Three steps at the single listed price: 3 * 90 = 270, which leaves 4730.
    EXPECT_EQ(PrefInt(keys::TotalCoins), 5000 - 3 * 90);
    EXPECT_EQ(PrefInt(keys::ShildNum), 3);
}

// The numbers are chosen so that one purchase changes other rows. A new game has 200 coins; the
// first shield costs 120 and leaves 80, which is short of both the next shield (250) and the extra
// chance (100) that could be bought a moment before.
TEST_F(MenuTest, APurchaseSpendsThePriceAddsOneAndRefreshesTheWholePanel) {
    OpenMenu();
    ASSERT_TRUE(Press("MenuSceneManager.Shop"));
    EXPECT_EQ(Text("CoinText"), "200");
    EXPECT_TRUE(Interactable("ExtraChanceItem AddBtn"));  // 100
    TakeAudio();
    ASSERT_TRUE(Press("ShopItem.OnClick_BuyAnItem", "ShildItem"));
    EXPECT_EQ(PrefInt(keys::TotalCoins), 80);
    EXPECT_EQ(PrefInt(keys::ShildNum), 1);
    EXPECT_TRUE(Played("Cash"));
    EXPECT_EQ(Text("CoinText"), "80");
    EXPECT_EQ(Text("ShildItem CoinText"), "250");
    EXPECT_EQ(Text("ShildItem Info"), "Shields x2");
    // The other rows were refreshed against the new balance too.
    EXPECT_FALSE(Interactable("ShildItem AddBtn"));
    EXPECT_FALSE(Interactable("ExtraChanceItem AddBtn"));
    // Press fails on a button that is not interactable, so this is the player's way in being
    // closed. The method itself is called directly in the tests further down.
    EXPECT_FALSE(Press("ShopItem.OnClick_BuyAnItem", "ShildItem"));
    EXPECT_EQ(PrefInt(keys::TotalCoins), 80);
}

// The balance is large on purpose: after 150 + 300 + 500 = 950 there are still 9050 coins, so only
// the row's maximum can have switched the button off.
TEST_F(MenuTest, BuyingARowUntilItIsFull) {
    Store().SetInt(keys::TotalCoins, 10000);
    OpenMenu();
    ASSERT_TRUE(Press("MenuSceneManager.Shop"));
    int spent = 0;
    for (int price : {150, 300, 500}) {
        ASSERT_TRUE(Press("ShopItem.OnClick_BuyAnItem", "ExtraHeartItem"));
        spent += price;
        EXPECT_EQ(PrefInt(keys::TotalCoins), 10000 - spent);
    }
    EXPECT_EQ(PrefInt(keys::ExteaHeartsNum), 3);
    EXPECT_FALSE(Interactable("ExtraHeartItem AddBtn"));
    EXPECT_FALSE(Shown("ExtraHeartItem Info"));
    EXPECT_FALSE(Press("ShopItem.OnClick_BuyAnItem", "ExtraHeartItem"));
}

// Every purchase gives the second its line promised, at the price of its level, and the row stops
// selling at 35 s: the button goes off with the line, and a call past the button sells nothing.
TEST_F(MenuTest, AutoRunIsSoldASecondAtATimeUpToItsBound) {
    Store().SetInt(keys::TotalCoins, 5000);
    OpenMenu();
    ASSERT_TRUE(Press("MenuSceneManager.Shop"));
    int spent = 0;
    for (int seconds = 15; seconds < 35; ++seconds) {
        // Integer division gives the level: 15 to 19 cost 40, 20 to 24 cost 60, and 34 is 19 / 5 =
        // 3, so 40 + 60 = 100. The loop makes twenty purchases, five at each price.
        const int price = 40 + 20 * ((seconds - 15) / 5);
        // These are ASSERTs because each second builds on the one before; going on after a
        // mismatch would only repeat it for all the seconds that follow.
        ASSERT_EQ(Text("AutorunItem Info"), "Auto-run " + std::to_string(seconds + 1) + " s") << seconds;
        ASSERT_EQ(Text("AutorunItem CoinText"), std::to_string(price)) << seconds;
        ASSERT_TRUE(Press("ShopItem.OnClick_BuyAnItem", "AutorunItem")) << seconds;
        spent += price;
        ASSERT_EQ(PrefInt(keys::AutorunTime), seconds + 1);
        ASSERT_EQ(PrefInt(keys::TotalCoins), 5000 - spent);
    }
    EXPECT_EQ(spent, 5 * (40 + 60 + 80 + 100));
    EXPECT_FALSE(Shown("AutorunItem Info"));
    EXPECT_FALSE(Interactable("AutorunItem AddBtn"));
    EXPECT_FALSE(Press("ShopItem.OnClick_BuyAnItem", "AutorunItem"));
    // Calls the row directly, past the check that Press makes on the button. There are 5000 - 1400
    // = 3600 coins left, so a refusal here can only come from the bound.
    Row("AutorunItem").OnClick_BuyAnItem();
    EXPECT_EQ(PrefInt(keys::AutorunTime), 35);
    EXPECT_EQ(PrefInt(keys::TotalCoins), 5000 - spent);
}

// The purchase checks what the button checks: the balance and the bound.
TEST_F(MenuTest, APurchaseCalledPastItsButtonSellsNothing) {
    // A shield count of 2 is one below the maximum, so the bound would allow the purchase and only
    // the balance, 100 against a price of 400, stands in its way. The refusal at the bound is
    // covered by the auto-run test.
    Store().SetInt(keys::TotalCoins, 100);
    Store().SetInt(keys::ShildNum, 2);
    OpenMenu();
    ASSERT_TRUE(Press("MenuSceneManager.Shop"));
    ASSERT_FALSE(Interactable("ShildItem AddBtn"));  // 400
    Row("ShildItem").OnClick_BuyAnItem();
    EXPECT_EQ(PrefInt(keys::ShildNum), 2);
    EXPECT_EQ(PrefInt(keys::TotalCoins), 100);
}

TEST_F(MenuTest, BuyingAnExtraChanceMakesTheWheelSpinnable) {
    // An hour after the last free spin the next one is not due yet, so the turn button can only be
    // on because of the chance that is bought here.
    Store().SetString(keys::ChanceTime, StampHoursAgo(1));
    Store().SetString(keys::WhatchAddsTime, StampHoursAgo(1));
    OpenMenu();
    ASSERT_TRUE(Press("MenuSceneManager.Shop"));
    ASSERT_TRUE(Press("ShopItem.OnClick_BuyAnItem", "ExtraChanceItem"));
    // Read straight after the purchase, with no reload of the scene: the wheel has to learn of the
    // new chance from the purchase itself.
    EXPECT_TRUE(Wheel().IsExtraChance);
    EXPECT_TRUE(Interactable("TurnButton"));
}

// ---- gift codes ----

class GiftCodeEntryTest : public MenuTest {
public:
    // Leaves the entry panel open and its field empty. It returns void because ASSERT needs that,
    // and a failed ASSERT leaves only this helper: the calling test goes on from its next line.
    void OpenCodeEntry() {
        OpenMenu();
        ASSERT_TRUE(Press("MenuSceneManager.Shop"));
        ASSERT_TRUE(Press("ShopPanelController.OnPlusBtnClick"));
        ASSERT_TRUE(Shown("enterCodePanel"));
    }
    std::string InputText() { return ComponentOn<eng::InputField>("CodeInput").Text(); }
    ::testing::AssertionResult Confirm(std::string_view code) {
        // A failure to type is returned before the button is pressed; otherwise the press would
        // confirm whatever the field held before and hide the real cause.
        if (auto typed = Type("CodeInput", code); !typed) return typed;
        return Press("ShopPanelController.OnOkClicked");
    }
};

// The parameter is the number of coins that the code grants.
class GiftCodeGrantEntryTest : public GiftCodeEntryTest, public ::testing::WithParamInterface<int> {};

TEST_P(GiftCodeGrantEntryTest, AGenuineCodeGrantsOnceAndIsUsedAfterwards) {
    const int grant = GetParam();
    const std::string code = GiftCode(TestGiftKey).Issue(grant, 321);
    OpenCodeEntry();
    ASSERT_TRUE(Confirm(code));
    EXPECT_EQ(Text("greenText"), "You Got " + std::to_string(grant) + " Diamonds!");
    EXPECT_FALSE(Shown("redText"));
    EXPECT_EQ(PrefInt(keys::TotalCoins), 200 + grant);
    EXPECT_EQ(Text("CoinText"), std::to_string(200 + grant));
    // The ten digits of the code are themselves the key under which its use is stored, with 1 as
    // the mark. Any test can therefore ask the store whether a code has been taken.
    EXPECT_EQ(PrefInt(code), 1);
    EXPECT_EQ(InputText(), "");
    EXPECT_FALSE(Interactable("OkBtn"));
    // The shop's rows follow the new balance.
    EXPECT_TRUE(Interactable("SpeedUpItem AddBtn"));

    // Success emptied the field and switched the button off, so the code has to be typed in full
    // again. This time the stored mark answers before any grant, and the red line replaces the
    // green one.
    ASSERT_TRUE(Confirm(code));
    EXPECT_EQ(Text("redText"), "This Code Is Used!");
    EXPECT_FALSE(Shown("greenText"));
    EXPECT_EQ(PrefInt(keys::TotalCoins), 200 + grant);
}

// Runs once for each amount in GiftCode::Grants, so an amount added there is tested with no change
// here.
INSTANTIATE_TEST_SUITE_P(EachGrant, GiftCodeGrantEntryTest, ::testing::ValuesIn(GiftCode::Grants),
                         [](const auto& info) { return std::to_string(info.param) + "Diamonds"; });

TEST_F(GiftCodeEntryTest, AnInvalidCodeGrantsNothingAndIsUsedAfterwards) {
    std::string forged = GiftCode(TestGiftKey).Issue(1000, 9);
    // Changes only the last digit and keeps it a digit: '4' becomes '5', and '9' wraps to '0'
    // because the next character, ':', would be dropped by the field and leave nine digits that
    // cannot be confirmed.
    forged.back() = forged.back() == '9' ? '0' : static_cast<char>(forged.back() + 1);
    OpenCodeEntry();
    ASSERT_TRUE(Confirm(forged));
    EXPECT_EQ(Text("redText"), "This Code Is Invalid!");
    EXPECT_FALSE(Shown("greenText"));
    EXPECT_EQ(PrefInt(keys::TotalCoins), 200);
    EXPECT_EQ(PrefInt(forged), 1) << "an invalid code is used from now on";
    EXPECT_EQ(InputText(), forged) << "the input stays for a correction";
    EXPECT_TRUE(Interactable("OkBtn"));
    // No retyping is needed, since a refused code stays in the field with the button on. The same
    // text now meets the mark stored by the first try, so the answer changes from invalid to used.
    ASSERT_TRUE(Press("ShopPanelController.OnOkClicked"));
    EXPECT_EQ(Text("redText"), "This Code Is Used!");
    EXPECT_EQ(PrefInt(keys::TotalCoins), 200);
}

TEST_F(GiftCodeEntryTest, OnlyTenDigitsCanBeConfirmed) {
    OpenCodeEntry();
    EXPECT_FALSE(Interactable("OkBtn"));
    // One digit short, the edge below the only length that switches the button on.
    ASSERT_TRUE(Type("CodeInput", "123456789"));
    EXPECT_FALSE(Interactable("OkBtn"));
    EXPECT_FALSE(Press("ShopPanelController.OnOkClicked"));
    // The field keeps digits only, and ten at most.
    ASSERT_TRUE(Type("CodeInput", "12ab34-56.78x90"));
    EXPECT_EQ(InputText(), "1234567890");
    EXPECT_TRUE(Interactable("OkBtn"));
    // Fourteen digits are cut to the first ten, not refused.
    ASSERT_TRUE(Type("CodeInput", "98765432101234"));
    EXPECT_EQ(InputText(), "9876543210");
    // Nine characters but only five digits: what counts towards the ten is the text after
    // filtering, not the keys pressed.
    ASSERT_TRUE(Type("CodeInput", "1 2 3 4 5"));
    EXPECT_EQ(InputText(), "12345");
    EXPECT_FALSE(Interactable("OkBtn"));
    EXPECT_EQ(PrefInt(keys::TotalCoins), 200);
}

// The integer-only input lets a leading minus through; the code field drops it, so "-123456789"
// is nine digits that cannot be confirmed and never becomes a used code.
struct MinusCase {
    const char* Name;
    const char* Typed;
    // What the field holds once the filter has run, and so the text that a confirm would take as
    // the code.
    const char* Kept;
    bool Confirmable;
};

class GiftCodeMinusTest : public GiftCodeEntryTest, public ::testing::WithParamInterface<MinusCase> {};

TEST_P(GiftCodeMinusTest, TheFieldKeepsDigitsOnly) {
    const MinusCase& c = GetParam();
    OpenCodeEntry();
    ASSERT_TRUE(Type("CodeInput", c.Typed));
    EXPECT_EQ(InputText(), c.Kept);
    EXPECT_EQ(Interactable("OkBtn"), c.Confirmable);
    // The button state and the press have to agree, so a disabled button that still reacted would
    // be noticed. The cast turns gtest's AssertionResult into the plain bool to compare.
    EXPECT_EQ(static_cast<bool>(Press("ShopPanelController.OnOkClicked")), c.Confirmable);
    EXPECT_FALSE(Store().HasKey(c.Typed)) << "what was typed is no used code";
    // A confirmed code leaves a key in the store even when it is invalid, so the absence of the
    // key shows that no confirm went through.
    EXPECT_EQ(Store().HasKey(c.Kept), c.Confirmable);
}

INSTANTIATE_TEST_SUITE_P(Typed, GiftCodeMinusTest,
                         ::testing::Values(MinusCase{"NineDigitsAfterAMinus", "-123456789", "123456789",
                                                     false},
                                           MinusCase{"AMinusAlone", "-", "", false}),
                         [](const auto& info) { return std::string(info.param.Name); });

// Typed a character at a time, as a player does: the minus never stays in the field.
TEST_F(GiftCodeEntryTest, AMinusTypedFirstIsDroppedAndTheDigitsAfterItMakeTheCode) {
    OpenCodeEntry();
    std::string typed;
    for (char c : std::string("-0123456789")) {
        // Built on what the field kept, not on all the characters so far: "-" leaves the field
        // empty, then "0" gives "0", then "01". Appending to the earlier string instead would
        // bring the minus back with every key.
        typed = InputText() + c;
        ASSERT_TRUE(Type("CodeInput", typed));
    }
    EXPECT_EQ(InputText(), "0123456789");
    EXPECT_TRUE(Interactable("OkBtn"));
    ASSERT_TRUE(Press("ShopPanelController.OnOkClicked"));
    // The leading zero is part of the key: the code is handled as text, and as a number it would
    // lose a digit.
    EXPECT_EQ(PrefInt("0123456789"), 1);
}

// A stray call with a minus set into the field by code writes no key either.
TEST_F(GiftCodeEntryTest, AConfirmOfANonDigitTextWritesNothing) {
    OpenCodeEntry();
    // Setting the text without notifying bypasses the filter, so the minus stays. The text is ten
    // characters long, which means that a check of the length alone would accept it; the confirm
    // has to look at the characters.
    ComponentOn<eng::InputField>("CodeInput").SetTextWithoutNotify("-123456789");
    ASSERT_EQ(InputText(), "-123456789");
    ComponentOn<ShopPanelController>("ShopPanel").OnOkClicked();
    EXPECT_FALSE(Store().HasKey("-123456789"));
    EXPECT_FALSE(Shown("redText"));
    EXPECT_FALSE(Shown("greenText"));
}

TEST_F(GiftCodeEntryTest, ReopeningTheEntryClearsItsLines) {
    OpenCodeEntry();
    // Any ten digits will do to get an answer. A refused code also leaves its text in the field
    // and the button on, so reopening has a line, a text and a button state to reset.
    ASSERT_TRUE(Confirm("0000000000"));
    EXPECT_TRUE(Shown("redText"));
    ASSERT_TRUE(Press("ShopPanelController.OnCloseBtnClick"));
    EXPECT_FALSE(Shown("enterCodePanel"));
    ASSERT_TRUE(Press("ShopPanelController.OnPlusBtnClick"));
    EXPECT_FALSE(Shown("redText"));
    EXPECT_FALSE(Shown("greenText"));
    EXPECT_EQ(InputText(), "");
    EXPECT_FALSE(Interactable("OkBtn"));
}

TEST_F(GiftCodeEntryTest, WithoutAKeyNoCodePassesAndTheStartSaysSoOnce) {
    // The key is taken from the settings that a session starts with, so a new session is started
    // before the scene is loaded.
    BuildSettings settings = MenuSettings();
    settings.GiftCode.Key.clear();
    StartMenuSession(settings);
    LoadScene("Menu");
    ASSERT_TRUE(Frames(1));
    // Drain hands over the lines and empties the log, so the second count sees only what the
    // second load wrote.
    std::vector<std::string> log = eng::Log::Drain();
    EXPECT_EQ(
        std::count(
            log.begin(), log.end(),
            "Gift codes: no gift-code key is set ([giftcode] key in the settings file), so no gift code "
            "is accepted"),
        1);
    LoadScene("Menu");  // back from a run
    ASSERT_TRUE(Run(IntroSeconds));
    log = eng::Log::Drain();
    EXPECT_EQ(std::count_if(log.begin(), log.end(),
                            [](const std::string& l) { return l.rfind("Gift codes:", 0) == 0; }),
              0);
    ASSERT_TRUE(Press("MenuSceneManager.Shop"));
    ASSERT_TRUE(Press("ShopPanelController.OnPlusBtnClick"));
    // Issued with the key that the fixture normally uses, so the code would be good in an ordinary
    // session; it is refused here only because this session has no key.
    ASSERT_TRUE(Confirm(GiftCode(TestGiftKey).Issue(500, 1)));
    EXPECT_EQ(Text("redText"), "This Code Is Invalid!");
    EXPECT_EQ(PrefInt(keys::TotalCoins), 200);
}

TEST_F(GiftCodeEntryTest, WithAKeyTheStartIsQuiet) {
    LoadScene("Menu");
    ASSERT_TRUE(Frames(1));
    // Only the gift-code prefix is counted, so other lines written at the start do not disturb the
    // test.
    const std::vector<std::string> log = eng::Log::Drain();
    EXPECT_EQ(std::count_if(log.begin(), log.end(),
                            [](const std::string& l) { return l.rfind("Gift codes:", 0) == 0; }),
              0);
}

TEST_F(MenuTest, ThePipsAreMadeOnceAndOnlyRecolouredAfterwards) {
    Store().SetInt(keys::TotalCoins, 10000);
    OpenMenu();
    ASSERT_TRUE(Press("MenuSceneManager.Shop"));
    ShopItem& item = Row("ShildItem");
    ASSERT_NE(item.Slider, nullptr);
    // A copy of the pointers, taken before any purchase. Comparing it later shows that the same
    // pip objects are still there in the same order, not just as many of them.
    const std::vector<eng::Object*> pips = item.seeds;
    // Counted separately from seeds, because pips made again could be left under the slider
    // without being listed there.
    const size_t underTheSlider = item.Slider->Children().size();
    ASSERT_EQ(pips.size(), 3u);
    const auto greenPips = [&] {
        int green = 0;
        // Reads the row's current list on each call; the comparison yields 0 or 1, which is added
        // up.
        for (eng::Object* pip : item.seeds) green += pip->Get<eng::Image>()->Tint == eng::Color{0, 1, 0, 1};
        return green;
    };
    for (int bought = 1; bought <= 3; ++bought) {
        ASSERT_TRUE(Press("ShopItem.OnClick_BuyAnItem", "ShildItem"));
        item.AtStart();  // a refresh of its own as well as the panel's
        EXPECT_EQ(item.seeds, pips) << "after " << bought;
        EXPECT_EQ(item.Slider->Children().size(), underTheSlider) << "after " << bought;
        EXPECT_EQ(greenPips(), bought);
    }
}

TEST_F(MenuTest, ARowThatWasNeverBoundSellsNothing) {
    OpenMenu();
    ASSERT_TRUE(Press("MenuSceneManager.Shop"));
    ShopItem& item = Row("ShildItem");
    // Shows that the row would sell at this point, so clearing the name is the only thing that can
    // stop the purchase below.
    ASSERT_TRUE(Interactable("ShildItem AddBtn"));
    item.CurrentVariableName.clear();
    // A copy of the whole store, so that a spent coin, a raised value or a key written under
    // another name would all show. AtStart is included because a refresh must not write either.
    const auto before = Store().All();
    item.OnClick_BuyAnItem();
    item.AtStart();
    EXPECT_EQ(Store().All(), before);
}

}  // namespace
}  // namespace swapline::testing
