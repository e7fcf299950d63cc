// The menu's writes when the disk refuses them: a purchase, a gift code, a spin's prize and a video's
// spin change nothing, say that progress could not be saved and show no success; and the counts they
// add to stop at the 32-bit limit.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "menu/ChanceCircle.h"
#include "menu/GiftCode.h"
#include "menu/SetChanceItems.h"
#include "platform/Audio.h"
#include "save/Keys.h"
#include "tests/menu/MenuFixture.h"
#include "tests/save/FaultyDisk.h"

namespace swapline::testing {
namespace {

constexpr int32_t Max = std::numeric_limits<int32_t>::max();
constexpr std::string_view NotSaved = "Progress could not be saved.";

// The session's store is opened through the faulty disk, which takes everything until it is filled.
class MenuSaveRefusedTest : public MenuTest {
protected:
    FaultyDisk disk;  // made before SetUp opens the store; the session ends in TearDown, before it

    void FillPrizeItems(int extraChances) {
        Store().SetInt(keys::ExteaHeartsNum, 3);
        Store().SetInt(keys::ShildNum, 3);
        Store().SetInt(keys::ExtraChanceNum, extraChances);
        Store().SetInt(keys::SpeedUpMaxNum, 6);
        Store().SetInt(keys::ElectricityNum, 7);
    }
    void OpenCodeEntry() {
        OpenMenu();
        ASSERT_TRUE(Press("MenuSceneManager.Shop"));
        ASSERT_TRUE(Press("ShopPanelController.OnPlusBtnClick"));
    }
    ::testing::AssertionResult Confirm(std::string_view code) {
        if (auto typed = Type("CodeInput", code); !typed) return typed;
        return Press("ShopPanelController.OnOkClicked");
    }
};

// ---- the shop ----

TEST_F(MenuSaveRefusedTest, ARefusedPurchaseKeepsCoinsAndLevelAndSaysSo) {
    OpenMenu();
    ASSERT_TRUE(Press("MenuSceneManager.Shop"));
    EXPECT_FALSE(Shown("ShopSaveFailedText"));
    TakeAudio();
    disk.FillAfter(0);
    ASSERT_TRUE(Press("ShopItem.OnClick_BuyAnItem", "ShildItem"));
    EXPECT_EQ(PrefInt(keys::TotalCoins), 200);
    EXPECT_EQ(PrefInt(keys::ShildNum), 0);
    EXPECT_FALSE(Played("Cash")) << "no success is shown";
    EXPECT_EQ(Text("CoinText"), "200");
    EXPECT_EQ(Text("ShildItem CoinText"), "120");
    EXPECT_TRUE(Shown("ShopSaveFailedText"));
    EXPECT_EQ(Text("ShopSaveFailedText"), NotSaved);

    // Once the disk takes writes again the same purchase goes through and the message goes.
    disk.Heal();
    ASSERT_TRUE(Press("ShopItem.OnClick_BuyAnItem", "ShildItem"));
    EXPECT_EQ(PrefInt(keys::TotalCoins), 80);
    EXPECT_EQ(PrefInt(keys::ShildNum), 1);
    EXPECT_TRUE(Played("Cash"));
    EXPECT_FALSE(Shown("ShopSaveFailedText"));
}

// A count at the limit makes the next level a wrapped number no more: the row is simply full.
TEST_F(MenuSaveRefusedTest, ARowAtTheLimitShowsNoWrappedNextLevel) {
    Store().SetInt(keys::ExtraChanceNum, Max);
    Store().SetInt(keys::TotalCoins, 5000);
    OpenMenu();
    ASSERT_TRUE(Press("MenuSceneManager.Shop"));
    EXPECT_FALSE(Shown("ExtraChanceItem Info"));
    EXPECT_FALSE(Interactable("ExtraChanceItem AddBtn"));
}

// ---- the settings ----

// OK keeps both switches in one write. At whatever point the disk refuses it, both keep their saved
// value, the switches and the volumes show what is kept, and the panel stays open saying so; OK
// again, with nothing left to keep, closes it.
TEST_F(MenuSaveRefusedTest, SettingsOkKeepsBothSwitchesOrNeitherAndSaysSo) {
    OpenMenu();
    const auto volume = [this](std::string_view source) {
        return ComponentOn<eng::AudioSource>(source).Volume();
    };
    const auto toggleBoth = [this] {
        return Press("MenuSceneManager.Setting") && Press("MenuSceneManager.ChangeMusicSetting") &&
               Press("MenuSceneManager.ChangeSoundSetting");
    };
    // The writes of an OK that goes through, counted once.
    ASSERT_TRUE(toggleBoth());
    const int before = disk.Writes();
    ASSERT_TRUE(Press("MenuSceneManager.SetSettings"));
    const int writes = disk.Writes() - before;
    ASSERT_GT(writes, 0);
    ASSERT_EQ(PrefInt(keys::Music), 0);
    ASSERT_EQ(PrefInt(keys::Sound), 0);

    for (int allowed = 0; allowed < writes; ++allowed) {
        SCOPED_TRACE("the disk fills after " + std::to_string(allowed) + " of " + std::to_string(writes) +
                     " writes");
        ASSERT_TRUE(toggleBoth());
        EXPECT_FALSE(Shown("SettingSaveFailedText"));
        disk.FillAfter(allowed);
        ASSERT_TRUE(Press("MenuSceneManager.SetSettings"));
        EXPECT_EQ(PrefInt(keys::Music), 0);
        EXPECT_EQ(PrefInt(keys::Sound), 0);
        EXPECT_TRUE(Shown("SettingPanel"));
        EXPECT_EQ(Text("SettingSaveFailedText"), NotSaved);
        EXPECT_TRUE(Shown("MusicOffIcon"));
        EXPECT_TRUE(Shown("SoundOffIcon"));
        EXPECT_EQ(volume("Music Audio"), 0.0f);
        EXPECT_EQ(volume("Sound Audio"), 0.0f);

        disk.Heal();
        ASSERT_TRUE(Press("MenuSceneManager.SetSettings"));
        EXPECT_FALSE(Shown("SettingPanel"));
        EXPECT_EQ(PrefInt(keys::Music), 0);
    }

    // On a disk that takes it, the next OK keeps both and shows no message.
    ASSERT_TRUE(toggleBoth());
    ASSERT_TRUE(Press("MenuSceneManager.SetSettings"));
    EXPECT_EQ(PrefInt(keys::Music), 1);
    EXPECT_EQ(PrefInt(keys::Sound), 1);
    EXPECT_FALSE(Shown("SettingPanel"));
    EXPECT_FALSE(Shown("SettingSaveFailedText"));
}

// ---- gift codes ----

TEST_F(MenuSaveRefusedTest, ARefusedGiftCodeIsNotUsedUpGrantsNothingAndShowsNoSuccess) {
    const std::string code = GiftCode(TestGiftKey).Issue(1000, 42);
    OpenCodeEntry();
    disk.FillAfter(0);
    ASSERT_TRUE(Confirm(code));
    EXPECT_FALSE(Shown("greenText")) << "no \"You Got\" before the grant is saved";
    EXPECT_TRUE(Shown("redText"));
    EXPECT_EQ(Text("redText"), NotSaved);
    EXPECT_EQ(PrefInt(keys::TotalCoins), 200);
    EXPECT_FALSE(Store().HasKey(code)) << "a code whose grant was not saved is not used up";
    EXPECT_EQ(Text("CoinText"), "200");

    // Tried again on a healed disk, the code grants once.
    disk.Heal();
    ASSERT_TRUE(Press("ShopPanelController.OnOkClicked"));
    EXPECT_EQ(Text("greenText"), "You Got 1000 Diamonds!");
    EXPECT_FALSE(Shown("redText"));
    EXPECT_EQ(PrefInt(keys::TotalCoins), 1200);
    EXPECT_EQ(PrefInt(code), 1);
}

TEST_F(MenuSaveRefusedTest, ARefusedInvalidCodeIsNotUsedUpEither) {
    std::string forged = GiftCode(TestGiftKey).Issue(1000, 9);
    forged.back() = forged.back() == '9' ? '0' : static_cast<char>(forged.back() + 1);
    OpenCodeEntry();
    disk.FillAfter(0);
    ASSERT_TRUE(Confirm(forged));
    EXPECT_EQ(Text("redText"), NotSaved);
    EXPECT_FALSE(Store().HasKey(forged));
}

TEST_F(MenuSaveRefusedTest, AGrantOnABalanceNearTheLimitStopsAtTheLimit) {
    Store().SetInt(keys::TotalCoins, Max - 10);
    const std::string code = GiftCode(TestGiftKey).Issue(1000, 7);
    OpenCodeEntry();
    ASSERT_TRUE(Confirm(code));
    EXPECT_EQ(PrefInt(keys::TotalCoins), Max);
    EXPECT_EQ(Text("CoinText"), std::to_string(Max));
}

// ---- the wheel ----

struct SpinCase {
    const char* Name;
    double ChanceHoursAgo;  // < 0: no stamp, a free spin
    int ExtraChances;
};
void PrintTo(const SpinCase& c, std::ostream* out) { *out << c.Name; }

class RefusedSpinTest : public MenuSaveRefusedTest, public ::testing::WithParamInterface<SpinCase> {};

// The spin's cost (the free spin's stamp or the extra chance) and its coins are one write.
TEST_P(RefusedSpinTest, ARefusedSpinCostsNothingGrantsNothingAndSaysSo) {
    const SpinCase& c = GetParam();
    FillPrizeItems(c.ExtraChances);  // every prize is coins (four extra chances fill the item)
    if (c.ChanceHoursAgo >= 0) Store().SetString(keys::ChanceTime, StampHoursAgo(c.ChanceHoursAgo));
    const std::string stamp = PrefText(keys::ChanceTime);
    OpenMenu();
    ASSERT_TRUE(Press("MenuSceneManager.Chance"));
    ChanceCircle& wheel = Wheel();
    ASSERT_TRUE(Press("ChanceCircle.TurnTheCicle"));
    disk.FillAfter(0);
    TakeAudio();
    ASSERT_TRUE(FinishSpin(wheel));
    EXPECT_EQ(PrefInt(keys::TotalCoins), 200);
    EXPECT_EQ(PrefInt(keys::ExtraChanceNum), c.ExtraChances);
    EXPECT_EQ(PrefText(keys::ChanceTime), stamp);
    EXPECT_FALSE(Shown("WinItemPanel"));
    EXPECT_FALSE(Played("WheelReward"));
    EXPECT_TRUE(Shown("WheelSaveFailedText"));
    EXPECT_EQ(Text("WheelSaveFailedText"), NotSaved);
    // Nothing was spent, so the same spin can be had again.
    EXPECT_TRUE(Interactable("TurnButton"));
    EXPECT_TRUE(Interactable("BackBtn"));

    disk.Heal();
    ASSERT_TRUE(Press("ChanceCircle.TurnTheCicle"));
    ASSERT_TRUE(FinishSpin(wheel));
    EXPECT_GT(PrefInt(keys::TotalCoins), 200);
    EXPECT_TRUE(Shown("WinItemPanel"));
    EXPECT_FALSE(Shown("WheelSaveFailedText"));
}

INSTANTIATE_TEST_SUITE_P(Spins, RefusedSpinTest,
                         ::testing::Values(SpinCase{"FreeSpin", -1, 4}, SpinCase{"ExtraChance", 2, 5}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(MenuSaveRefusedTest, ARefusedVideoRewardGivesNoSpinAndKeepsTheOffer) {
    Store().SetString(keys::ChanceTime, StampHoursAgo(2));
    Store().SetInt(keys::ExtraChanceNum, 0);
    OpenMenu();
    ASSERT_TRUE(Press("MenuSceneManager.Chance"));
    ASSERT_TRUE(Shown("WatchAddsBtn"));
    disk.FillAfter(0);
    Wheel().OnReward();
    EXPECT_EQ(PrefInt(keys::ExtraChanceNum), 0);
    EXPECT_FALSE(Store().HasKey(keys::WhatchAddsTime));
    EXPECT_FALSE(Interactable("TurnButton"));
    EXPECT_TRUE(Shown("WatchAddsBtn"));
    EXPECT_EQ(Text("WheelSaveFailedText"), NotSaved);
    EXPECT_TRUE(Shown("WheelSaveFailedText"));

    disk.Heal();
    Wheel().OnReward();
    EXPECT_EQ(PrefInt(keys::ExtraChanceNum), 1);
    EXPECT_EQ(PrefText(keys::WhatchAddsTime), eng::FormatStamp(Now()));
    EXPECT_TRUE(Interactable("TurnButton"));
    EXPECT_FALSE(Shown("WheelSaveFailedText"));
}

TEST_F(MenuSaveRefusedTest, APrizeOnABalanceNearTheLimitStopsAtTheLimit) {
    Store().SetInt(keys::TotalCoins, Max - 1);
    OpenMenu();
    ASSERT_TRUE(Press("MenuSceneManager.Chance"));
    ChanceCircle& wheel = Wheel();
    wheel.TurnIndex = 0;  // an even sector: coins
    ASSERT_GT(SetChanceItems::CoinsNum[0], 1);
    wheel.ShowWinedItem();
    EXPECT_EQ(PrefInt(keys::TotalCoins), Max);
}

}  // namespace
}  // namespace swapline::testing
