/*
 * Scales the turn by frame time: at speed 10, a 0.02 s frame turns 0.2 degrees.
 */
#include "run/EarthSpinScript.h"

#include "platform/Object.h"
#include "platform/Time.h"

namespace swapline {

void EarthSpinScript::Update() { Owner().RotateAround({0, 1, 0}, speed * eng::Time::DeltaTime()); }

}  // namespace swapline
