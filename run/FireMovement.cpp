/*
 * Moves a fire by a fixed step and sorts its contacts: a runner makes the fight hold its fire,
 * another fire is reported for the strike and removed.
 */
#include "run/FireMovement.h"

#include "platform/Collider.h"
#include "platform/Object.h"
#include "platform/World.h"
#include "run/ColoredPlayerCollisions.h"
#include "run/OrangeFight.h"
#include "save/Keys.h"
#include "save/PrefsStore.h"

namespace swapline {

void FireMovement::FixedUpdate() {
    eng::Object& fire = Owner();
    eng::Vec3 position = fire.Position();
    position.z += Speed;
    fire.SetPosition(position);
}

void FireMovement::OnTriggerEnter(eng::Collider& other) {
    eng::Object& touched = other.Owner();
    // The runner's own handler removes this fire and ends the run.
    if (touched.Get<ColoredPlayerCollisions>()) {
        if (orangeFight) orangeFight->RunnerReached();
        return;
    }
    if (!touched.CompareTag(Tag)) return;
    Prefs().SetInt(keys::NeedPowerHelp, 0);
    // Speed keeps its sign: 0.1 brings the strike down over this fire's position, -0.1 returns
    // early in DestroyFire.
    if (orangeFight) orangeFight->DestroyFire(Speed, Owner().Position());
    eng::World::Remove(&touched);
}

}  // namespace swapline
