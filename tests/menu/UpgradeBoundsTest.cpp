// The upgrades' bounds are one table (save/UpgradeBounds.h) that the menu's first values, its shop
// rows and wheel, and the run's orange-fight prizes all follow.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

#include "menu/ControllVariables.h"
#include "run/ControllVariables2.h"
#include "save/Keys.h"
#include "save/PrizeItems.h"
#include "save/UpgradeBounds.h"
#include "tests/menu/MenuFixture.h"

namespace swapline::testing {
namespace {

// Holds the shop, the prizes, the menu and the run to one table of upgrade bounds. RowBounds ties
// the name of a shop row to its table entry. The plain tests compare the table with the prize
// numbering and with both scenes' maximum functions, without opening a scene; the last one opens
// the menu and reads the bounds back from the live rows and the store.
struct RowBounds {
    const char* Row;
    upgrade::Bounds Bounds;
};

// An upgrade added here also changes the count of 9 in the first test. The order of the rows does
// not matter.
constexpr RowBounds ShopRows[] = {
    {"SpeedUpItem", upgrade::SpeedUpMax},
    {"ShildItem", upgrade::Shield},
    {"ElectricityItem", upgrade::Electricity},
    {"ExtraChanceItem", upgrade::ExtraChance},
    {"ExtraHeartItem", upgrade::ExtraHearts},
    {"BombItem", upgrade::Bomb},
    {"ColorInverterItem", upgrade::ColorInverter},
    {"BumpItem", upgrade::Bump},
    {"AutorunItem", upgrade::Autorun},
};

TEST(UpgradeBoundsTest, EveryUpgradeHasItsOwnKeyAndRoomAboveItsFirstValue) {
    std::set<std::string_view> keys;
    // insert reports false for a key that is already in the set, so two upgrades sharing one
    // stored value are named. First has to lie strictly below Max, or the row would be full before
    // its first purchase.
    for (const RowBounds& row : ShopRows) {
        EXPECT_TRUE(keys.insert(row.Bounds.Key).second) << row.Bounds.Key << " twice";
        EXPECT_LT(row.Bounds.First, row.Bounds.Max) << row.Row;
    }
    EXPECT_EQ(keys.size(), 9u);
}

TEST(UpgradeBoundsTest, ThePrizesFollowThePrizeNumbering) {
    // The position in Prizes is the prize's number, so reordering the array without the numbering
    // would hand out the wrong upgrade.
    for (int item = 0; item < prize::UpgradeCount; ++item)
        EXPECT_EQ(upgrade::Prizes[static_cast<size_t>(item)].Key, prize::Key(item)) << item;
    EXPECT_EQ(upgrade::PrizeMax(prize::ExtraHeart), 3);
    EXPECT_EQ(upgrade::PrizeMax(prize::Electricity), 7);
    EXPECT_EQ(upgrade::PrizeMax(prize::Coins), 0) << "coins have no maximum";
    EXPECT_EQ(upgrade::PrizeMax(-1), 0);
}

// The wheel (menu) and the orange fight (run) stop offering an upgrade at the same value.
TEST(UpgradeBoundsTest, TheMenuAndTheRunShareEveryPrizeMaximum) {
    // Runs one step past each end of the upgrade numbers, so that all three functions also have to
    // agree on values that are no upgrade.
    for (int item = -1; item <= prize::UpgradeCount; ++item) {
        EXPECT_EQ(ControllVariables::PrizeItemMax(item), upgrade::PrizeMax(item)) << item;
        EXPECT_EQ(ControllVariables2::UpgradeMax(item), upgrade::PrizeMax(item)) << item;
    }
    EXPECT_EQ(ControllVariables::ExtraChanceNum_Max.Get(), upgrade::ExtraChance.Max);
    EXPECT_EQ(ControllVariables2::ExtraChanceNum_Max.Get(), upgrade::ExtraChance.Max);
}

TEST_F(MenuTest, TheMenuWritesTheFirstValuesAndBindsEveryRowFromTheTable) {
    OpenMenu();
    ASSERT_TRUE(Press("MenuSceneManager.Shop"));
    for (const RowBounds& row : ShopRows) {
        ShopItem& item = Row(row.Row);
        EXPECT_EQ(item.CurrentVariableName, row.Bounds.Key) << row.Row;
        EXPECT_EQ(item.MinValue, row.Bounds.First) << row.Row;
        EXPECT_EQ(item.MaxValue, row.Bounds.Max) << row.Row;
        // Nothing was stored beforehand, so the value read here was written when the menu started.
        EXPECT_EQ(PrefInt(row.Bounds.Key), row.Bounds.First) << row.Row;
    }
    EXPECT_EQ(PrefInt(keys::TotalCoins), upgrade::FirstCoins);
}

}  // namespace
}  // namespace swapline::testing
