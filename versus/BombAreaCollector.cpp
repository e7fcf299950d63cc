/*
 * Removes a red or blue cube from the world when it enters the trigger, ignoring objects with
 * other tags.
 */
#include "versus/BombAreaCollector.h"

#include "platform/Collider.h"
#include "platform/Object.h"
#include "platform/World.h"

namespace swapline {

void BombAreaCollector::OnTriggerEnter(eng::Collider& other) {
    eng::Object& object = other.Owner();
    if (object.CompareTag("Red Cube") || object.CompareTag("Blue Cube")) eng::World::Remove(&object);
}

}  // namespace swapline
