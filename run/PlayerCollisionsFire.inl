// The rules of PlayerCollisions.h for the fire: a special runner that meets one ends the run.
#pragma once

#include "run/PlayerCollisions.h"

namespace swapline {

template <class Side>
void PlayerCollisionsOf<Side>::Did(eng::Object& parent, float z_offset) {
    PreDid();
    PlayOnce(ExplosionClip);
    eng::World& world = Slot().GetWorld();
    if (ExplosionParticlePrefab) {
        eng::Object& explosion = world.Instantiate(ExplosionParticlePrefab, parent.Position() + Up(1),
                                                   eng::CopyRotation::None, &parent);
        eng::World::Remove(&explosion, 2);
    }
    if (RibbonSmokePrefab) {
        eng::Object& smoke =
            world.Instantiate(RibbonSmokePrefab, parent.Position() + eng::Vec3{0, 1, z_offset},
                              eng::CopyRotation::None, &parent);
        eng::World::Remove(&smoke, 2);
    }
}

template <class Side>
void PlayerCollisionsOf<Side>::PreDid() {
    if (sceneManager) sceneManager->Gameover();
    ShakeCamera();
    StartSequence(PlayDidAudio());
}

template <class Side>
eng::Sequence PlayerCollisionsOf<Side>::PlayDidAudio() {
    co_await eng::Wait(1.5f);
    PlayOnce(DidClip);
}

}  // namespace swapline
