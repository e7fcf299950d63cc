#pragma once
// The shared sequence of group templates of the versus run (scene "Level 2"): batches of five
// indexes from 0 to 13, never a 0 or 1 right after a 0 or 1, each handed first to the player's
// spawner and then to the computer's, so that both tracks lay the same groups in the same order.
//
// What it must guarantee:
// - At start both spawners' counters are 0 and the first batch lays both first stretches.
// - Every batch reaches both spawners, the same five values, the player's first.
// - After a draw of 0 or 1 the next draw (across batches too) is neither.

#include <array>

#include "platform/Component.h"
#include "platform/Wiring.h"

namespace swapline {

class Spawner2;
class Spawner3;

class MultiPlayerController final : public eng::Component {
    ENG_COMPONENT(MultiPlayerController)
public:
    static constexpr int BatchSize = 5;

    // Set in the scene.
    Spawner2* spawner2 = nullptr;
    Spawner3* spawner3 = nullptr;

    std::array<int, BatchSize> Indexes{};
    int LastCollectableRand = -1;
    int MinRand = 0;
    int MaxRand = 14;  // exclusive: indexes 0 to 13
    std::array<int, 2> LimitedIndexes{0, 1};

    void Start() override;
    // Each batch goes to both spawners.
    void RequireWiring(eng::WiringCheck& check) const override {
        check.Require("spawner2", spawner2);
        check.Require("spawner3", spawner3);
    }

    // Makes one batch and hands it to both spawners; either spawner asks for one when its list has
    // run dry.
    void MakeIndexArray();

private:
    bool IsLimited(int index) const;
};

}  // namespace swapline
