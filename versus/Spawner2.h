#pragma once
// The player's track in the versus run (scene "Level 2"): groups at x -3 from the shared index
// sequence, ground pieces laid as in the single run with a second one under the computer's lane,
// roadsides on the player's side only, and the text countdown with its sounds.

#include <string_view>
#include <vector>

#include "platform/Object.h"
#include "platform/Template.h"
#include "versus/VersusFields.h"
#include "versus/VersusSpawner.h"

namespace swapline {

extern template class SpawnerOf<PlayerSide>;
extern template class VersusSpawnerOf<PlayerSide>;

class Spawner2 final : public VersusSpawnerOf<PlayerSide> {
    ENG_COMPONENT(Spawner2)
public:
    static constexpr std::string_view IndexListName = "SavedIndexes2";

    // Set in the scene.
    eng::Template LeftGroundSide;
    eng::Template RightGroundSide;
    eng::Object* MoveGP = nullptr;  // the player's pair group

    // This side's copy of the shared sequence.
    std::vector<int>& SavedIndexes2 = SavedIndexes;

    void Start() override;

    // Steps of every side's track laying (SpawnerOf, VersusSpawnerOf).
    void PrepareFirstStretch() {}
    eng::Object* FollowedPair() const { return MoveGP; }
    float StartOfFirstStretch() const { return FirstSlotZ; }
    bool NewStretchIsDue(const eng::Object& lastGround) const;
    eng::Vec3 NextGroundPlace(eng::Vec3 p) const { return {p.x, p.y, p.z + GroundLength}; }
    void LayRoadsides(eng::Vec3 p);

private:
    // A new stretch is due when the farthest ground piece has come within GroundLength of the origin,
    // and starts NewStretchZ from it.
    static_assert(NewStretchZ - GroundLength == NewStretchBeyondGround);
    // The computer's lane lies 8 to the right of the player's; the roadsides stand off both.
    static constexpr float BotLaneOffset = 8;
    static constexpr float LeftRoadsideX = -36;
    static constexpr float RightRoadsideX = 38;
};

}  // namespace swapline
