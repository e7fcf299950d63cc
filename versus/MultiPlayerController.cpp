#include "versus/MultiPlayerController.h"

#include <algorithm>

#include "platform/Random.h"
#include "versus/Spawner2.h"
#include "versus/Spawner3.h"

namespace swapline {

void MultiPlayerController::Start() {
    if (spawner2) spawner2->LineGPCounter = 0;
    if (spawner3) spawner3->LineGPCounter = 0;
    LastCollectableRand = -1;
    MakeIndexArray();
}

bool MultiPlayerController::IsLimited(int index) const {
    return std::find(LimitedIndexes.begin(), LimitedIndexes.end(), index) != LimitedIndexes.end();
}

void MultiPlayerController::MakeIndexArray() {
    // A range of nothing but limited indexes would never end the redraw.
    bool anyOther = false;
    for (int i = MinRand; i < MaxRand; ++i) anyOther = anyOther || !IsLimited(i);
    for (int& entry : Indexes) {
        int drawn = eng::Random::RangeInclusive(MinRand, MaxRand - 1);
        // After a limited index the draw is thrown away, and so is every one that is limited.
        if (IsLimited(LastCollectableRand)) {
            do {
                drawn = eng::Random::RangeInclusive(MinRand, MaxRand - 1);
            } while (anyOther && IsLimited(drawn));
        }
        LastCollectableRand = drawn;
        entry = drawn;
    }
    if (spawner2) spawner2->SetIndexes(Indexes.data(), BatchSize);
    if (spawner3) spawner3->SetIndexes(Indexes.data(), BatchSize);
}

}  // namespace swapline
