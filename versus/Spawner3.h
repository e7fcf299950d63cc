#pragma once
// The computer's track in the versus run (scene "Level 2"): ground and groups at x 5 from the shared
// index sequence, laid ahead of the computer's moving pair (MoveGP2) rather than of the origin, and
// a silent countdown of the same 4.8 s that starts the computer's pair with the player's.

#include <string_view>
#include <vector>

#include "platform/Object.h"
#include "versus/VersusFields.h"
#include "versus/VersusSpawner.h"

namespace swapline {

extern template class SpawnerOf<BotSide>;
extern template class VersusSpawnerOf<BotSide>;

class Spawner3 final : public VersusSpawnerOf<BotSide> {
    ENG_COMPONENT(Spawner3)
public:
    static constexpr std::string_view IndexListName = "SavedIndexes3";
    // The first stretch starts this far ahead of the pair; a new one when the pair has come within
    // NewStretchLead of the farthest ground piece, NewStretchAhead (plus the spill) ahead of the pair
    // at that moment: NewStretchBeyondGround beyond that piece.
    static constexpr float FirstStretchAhead = 30;
    static constexpr float NewStretchLead = 40;
    static constexpr float NewStretchAhead = 75;

    // Owned here (SideFields): the computer's gauge starts at "GO"; the hardship level sets it.
    static constexpr auto& FastRun = SideFields<BotSide>::Instance.Spawner.FastRun;

    // Set in the scene.
    eng::Object* MoveGP2 = nullptr;  // the computer's pair group, moved by CameraController3

    // This side's copy of the shared sequence.
    std::vector<int>& SavedIndexes3 = SavedIndexes;

    void Start() override;

    // Steps of every side's track laying (SpawnerOf, VersusSpawnerOf).
    void PrepareFirstStretch();
    eng::Object* FollowedPair() const { return MoveGP2; }
    float StartOfFirstStretch() const { return PairZ() + FirstStretchAhead; }
    bool NewStretchIsDue(const eng::Object& lastGround) const;
    eng::Vec3 NextGroundPlace(eng::Vec3 p) const { return {BotSide::TrackX, p.y, p.z + GroundLength}; }
    void LayRoadsides(eng::Vec3 /*p*/) {}
    eng::Sequence StartTimer();

private:
    float PairZ() const { return MoveGP2 ? MoveGP2->Position().z : 0.0f; }
};

}  // namespace swapline
