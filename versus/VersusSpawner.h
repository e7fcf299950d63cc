#pragma once
// What both spawners of the versus run add to every side's track laying (SpawnerOf<Side>): the
// template indexes come from one shared sequence that MultiPlayerController makes in batches of
// five and hands to both sides, and each side walks its own copy at its own pace. There is no wave
// choice, no tutorial and no easy cubes; the groups stand on the side's track (x -3 or 5) and tell
// their cubes whose magnet they obey and what to follow.
//
// The side's class names its own steps for SpawnerOf (see run/Spawner.h) and, before its first
// stretch, PrepareFirstStretch().
//
// What it must guarantee:
// - Group k of either track uses entry k of the shared sequence, however far one side is ahead:
//   both lists receive every batch in the same order, and each drops its first 10 entries only
//   together with 10 off its own LineGPCounter (at a delivery, once it has placed more than 10).
// - A side whose list has no entry left asks for a batch, which reaches both sides.
// - The first batch lays the side's first stretch.

#include <vector>

#include "platform/StateWriter.h"
#include "platform/Wiring.h"
#include "run/LineGroups.h"
#include "run/Spawner.h"

namespace swapline {

class MultiPlayerController;

template <class Side>
class VersusSpawnerOf : public SpawnerOf<Side> {
public:
    // Entries dropped at once from the front of a side's list.
    static constexpr int DropCount = 10;
    // Room reserved in a side's list: a side far behind the other keeps every batch the other
    // asks for, and the list must not grow by allocation mid-run.
    static constexpr size_t ReservedIndexes = 4096;
    // How far beyond the farthest ground piece a new stretch starts: the player's track lays one
    // when that piece has come within GroundLength of the origin, 85 from it, and the computer's
    // when its pair has come within Spawner3::NewStretchLead of it, 75 ahead of the pair.
    static constexpr float NewStretchBeyondGround = 35;

    // Set in the scene.
    MultiPlayerController* multiPlayerController = nullptr;

    // Position in this side's list of the next group to place.
    int LineGPCounter = 0;
    // This side's copy of the shared sequence.
    std::vector<int> SavedIndexes;
    // Track slots in the next stretch (3, or 2 after a double group spilled over).
    int& CollectableGPNum = this->AppearCounter;

    VersusSpawnerOf() { SavedIndexes.reserve(ReservedIndexes); }

    // The shared sequence comes from the race's MultiPlayerController.
    void RequireWiring(eng::WiringCheck& check) const override {
        check.Require("multiPlayerController", multiPlayerController);
    }

    // A batch of the shared sequence.
    void SetIndexes(const int* indexes, int count);
    // The first stretch, laid by the first batch.
    void SetFirstCollectables();

    // The position in the list, the list itself and the stretch counters.
    void WriteState(eng::StateWriter& out) const override;

    // Steps of every side's track laying (SpawnerOf).
    // The side's gauge starts from rest before the speed is chosen.
    void BeforeSpeedIsChosen() {
        if (this->activations) this->activations->ResetSpeedSlider();
    }
    int NextGroupIndex();
    eng::Vec3 GroupPlace(eng::Vec3 position) const { return {Side::TrackX, position.y, position.z}; }
    void SetUpGroup(eng::Object& group);
    // A new stretch starts where the side's trigger would put it at the moment the trigger is
    // reached, NewStretchBeyondGround beyond the farthest ground piece (plus the spill), however far
    // the track has moved on by the frame that sees it: a stretch placed from the pair's position in
    // that frame would start up to a frame's motion late, and at a low frame rate its first marker
    // would fall before the last row of the stretch before.
    float StartOfNewStretch(eng::Vec3 lastGround) const {
        return lastGround.z + NewStretchBeyondGround + static_cast<float>(this->ZOffset);
    }

private:
    typename Side::Spawner& Self() { return static_cast<typename Side::Spawner&>(*this); }
};

}  // namespace swapline
