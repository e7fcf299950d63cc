#pragma once
// The rewards hidden in the orange fight's bar, laid out when the bar starts: ten cubes of coins and
// the last NumOfSpecialItems reward slots holding one step each of the first upgrades still below
// their maximum (each kind at most once; coins when none is left), shuffled over the 13 cubes.
//
// What it must guarantee:
// - With every upgrade at its maximum all 13 cubes pay coins; otherwise at most three pay an
//   upgrade, each kind at most once, each worth 1.
// - Coins come in 70 to 200, in steps of 10.
// - shuffled_indexes is a permutation of the 13 reward slots: each cube pays a slot of its own.
// - A broken cube pays its slot at once (the saved key grows) and shows the reward where it was.

#include <array>

#include "platform/Component.h"
#include "platform/Math.h"

namespace swapline {

class ControllVariables2;
class OrangeFight;

class OrangeRewards : public eng::Component {
    ENG_COMPONENT(OrangeRewards)
public:
    // The cubes of the bar, and so the reward slots.
    static constexpr int SlotCount = 13;

    // Given by Activations when it opens the fight's interface.
    OrangeFight* orangeFight = nullptr;
    ControllVariables2* controllVariables2 = nullptr;

    int NumOfSpecialItems = 3;
    std::array<int, SlotCount> RewardIndexes{};     // reward kind per slot (0-4 upgrades, 5 coins)
    std::array<int, SlotCount> RewardNumberText{};  // amount per slot
    std::array<int, SlotCount> shuffled_indexes{};  // slot per cube

    // The reward layout while the fight bar stands.
    void WriteState(eng::StateWriter& out) const override;

    void Start() override;

    // The cube of that index broke at that position.
    void PreShowRewardItem(int cubeIndex, eng::Vec3 position);

private:
    void LayOutKinds();
    void Shuffle();
    void SetAmounts();
};

}  // namespace swapline
