#include "run/Collector.h"

#include "platform/Collider.h"
#include "platform/Object.h"
#include "platform/World.h"

namespace swapline {

void Collector::OnTriggerExit(eng::Collider& other) { eng::World::Remove(&other.Owner()); }

}  // namespace swapline
