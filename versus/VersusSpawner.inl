// The rules of VersusSpawner.h, for the two spawners' own files (they need MultiPlayerController).
#pragma once

#include "versus/MultiPlayerController.h"
#include "versus/VersusSpawner.h"

namespace swapline {

template <class Side>
void VersusSpawnerOf<Side>::SetIndexes(const int* indexes, int count) {
    // The front of the list goes ten at a time, and the counter with it, so entry k stays group k.
    if (LineGPCounter > DropCount) {
        SavedIndexes.erase(SavedIndexes.begin(), SavedIndexes.begin() + DropCount);
        LineGPCounter -= DropCount;
    }
    SavedIndexes.insert(SavedIndexes.end(), indexes, indexes + count);
    if (LineGPCounter == 0) SetFirstCollectables();
}

template <class Side>
void VersusSpawnerOf<Side>::SetFirstCollectables() {
    Self().PrepareFirstStretch();
    SpawnerOf<Side>::SetFirstCollectables();
}

template <class Side>
int VersusSpawnerOf<Side>::NextGroupIndex() {
    // A list run dry asks for the next batch, which both sides receive.
    if (static_cast<int>(SavedIndexes.size()) <= LineGPCounter && multiPlayerController)
        multiPlayerController->MakeIndexArray();
    if (static_cast<int>(SavedIndexes.size()) <= LineGPCounter) return -1;
    const int index = SavedIndexes[static_cast<size_t>(LineGPCounter)];
    LineGPCounter += 1;
    return index;
}

template <class Side>
void VersusSpawnerOf<Side>::SetUpGroup(eng::Object& group) {
    // The groups stay until the collector takes them, and their cubes obey this side's magnet.
    if (auto* lineGroups = group.Get<typename Side::LineGroups>()) {
        lineGroups->IsSingleGame = false;
        lineGroups->GPNum = Side::GroupNumber;
        lineGroups->FollowedGO = Self().FollowedPair();
    }
}

template <class Side>
void VersusSpawnerOf<Side>::WriteState(eng::StateWriter& out) const {
    out.Field("LineGPCounter", LineGPCounter);
    out.Field("RandColor", this->RandColor);
    out.Field("CollectableGPNum", this->AppearCounter);
    out.Field("ZOffset", this->ZOffset);
    out.List(Side::Spawner::IndexListName, SavedIndexes);
}

}  // namespace swapline
