/*
 * Supplies the player's side of the shared track laying. Start draws the colour and sets the
 * countdown flag before StartAgain; later the shared rules ask whether a stretch is due and have
 * the roadsides laid from a ground position.
 */
#include "versus/Spawner2.h"

#include "run/TreesActivation.h"
#include "versus/Activations2.h"
#include "versus/CameraController2.h"
#include "versus/PlayerAnimations2.h"
#include "versus/SceneManager2.h"
#include "versus/VersusSpawner.inl"

namespace swapline {

static_assert(Spawner2::StaticClassName == PlayerSide::Names::Spawner);
// The header declares both templates extern, so their one instantiation is here, where the .inl is
// included.
template class SpawnerOf<PlayerSide>;
template class VersusSpawnerOf<PlayerSide>;

void Spawner2::Start() {
    // The start colour is drawn here; the first stretch comes with the first batch.
    RandColor = eng::Random::RangeInclusive(0, 1);
    IsStartTime = true;
    HaveToIncrease = false;
    StartAgain();
}

// Measured from the origin, not from MoveGP: the pair's own position plays no part.
bool Spawner2::NewStretchIsDue(const eng::Object& lastGround) const {
    return lastGround.Position().z <= GroundLength;
}

void Spawner2::LayRoadsides(eng::Vec3 p) {
    eng::World& world = eng::World::Current();
    // One ground length past p, the same z NextGroundPlace gives, so roadsides line up with the
    // new ground.
    const float z = p.z + GroundLength;
    // The computer's lane gets ground of the player's track too.
    if (NewGround)
        world.Instantiate(NewGround, {p.x + BotLaneOffset, p.y, z}, eng::CopyRotation::None,
                          EnvironmentParent);
    if (LeftGroundSide)
        world.Instantiate(LeftGroundSide, {LeftRoadsideX, 0, z}, eng::CopyRotation::None, EnvironmentParent);
    if (RightGroundSide) {
        eng::Object& right = world.Instantiate(RightGroundSide, {RightRoadsideX, 0, z},
                                               eng::CopyRotation::None, EnvironmentParent);
        if (auto* trees = right.GetInChildren<TreesActivation>(true)) trees->SetEnabled(false);
    }
}

}  // namespace swapline
