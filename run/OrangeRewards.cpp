#include "run/OrangeRewards.h"

#include <algorithm>

#include "platform/Random.h"
#include "platform/StateWriter.h"
#include "run/ControllVariables2.h"
#include "run/OrangeFight.h"

namespace swapline {

namespace {
constexpr int CoinSteps[2] = {7, 20};  // times 10
constexpr int CoinStep = 10;
}  // namespace

void OrangeRewards::Start() {
    // Which upgrades may still be won decides the kinds, the kinds decide the amounts.
    if (controllVariables2) controllVariables2->SetChanceItemValues();
    LayOutKinds();
    Shuffle();
    SetAmounts();
}

void OrangeRewards::LayOutKinds() {
    // Coins everywhere, then the last slots take the first upgrades still open, each once.
    RewardIndexes.fill(ControllVariables2::CoinsKind);
    auto& open = ControllVariables2::CanActiveChanceItems.Ref();
    const int special = std::clamp(NumOfSpecialItems, 0, SlotCount);
    for (int slot = SlotCount - special; slot < SlotCount; ++slot) {
        for (int kind = 0; kind < ControllVariables2::UpgradeCount; ++kind) {
            if (open[static_cast<size_t>(kind)] == 0) continue;
            open[static_cast<size_t>(kind)] = 0;
            RewardIndexes[static_cast<size_t>(slot)] = kind;
            break;
        }
    }
}

void OrangeRewards::Shuffle() {
    // Each cube draws slots until it finds one no earlier cube has.
    std::array<bool, SlotCount> used{};
    for (int cube = 0; cube < SlotCount; ++cube) {
        int slot = eng::Random::RangeInclusive(0, SlotCount - 1);
        while (used[static_cast<size_t>(slot)]) slot = eng::Random::RangeInclusive(0, SlotCount - 1);
        used[static_cast<size_t>(slot)] = true;
        shuffled_indexes[static_cast<size_t>(cube)] = slot;
    }
}

void OrangeRewards::SetAmounts() {
    // Coins pay 70 to 200 in tens; an upgrade pays one level.
    for (int slot = 0; slot < SlotCount; ++slot) {
        const bool coins = RewardIndexes[static_cast<size_t>(slot)] == ControllVariables2::CoinsKind;
        RewardNumberText[static_cast<size_t>(slot)] =
            coins ? eng::Random::RangeInclusive(CoinSteps[0], CoinSteps[1]) * CoinStep : 1;
    }
}

void OrangeRewards::PreShowRewardItem(int cubeIndex, eng::Vec3 position) {
    if (cubeIndex < 0 || cubeIndex >= SlotCount) return;
    const int slot = shuffled_indexes[static_cast<size_t>(cubeIndex)];
    const int kind = RewardIndexes[static_cast<size_t>(slot)];
    const int amount = RewardNumberText[static_cast<size_t>(slot)];
    if (controllVariables2) controllVariables2->SetValuesAfterReward(kind, amount);
    if (orangeFight) orangeFight->ShowRewardItem(kind, position, amount);
}

void OrangeRewards::WriteState(eng::StateWriter& out) const {
    out.List("RewardIndexes", RewardIndexes);
    out.List("RewardNumberText", RewardNumberText);
    out.List("shuffled_indexes", shuffled_indexes);
}

}  // namespace swapline
