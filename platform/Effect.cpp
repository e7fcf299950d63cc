/*
 * Adds each frame's time to the age, without wrapping at Duration.
 */
#include "platform/Effect.h"

#include "platform/Time.h"

namespace eng {

void Effect::Update() { age_ += Time::DeltaTime(); }

}  // namespace eng
