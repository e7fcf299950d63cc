#pragma once
#include "platform/Collider.h"
#include "run/BluePlayerCollisions.h"
#include "versus/VersusFields.h"

namespace swapline {

extern template class BluePlayerCollisionsOf<PlayerSide>;

// The player's blue runners (scene "Level 2"): a lane marker is looked at first.
class BluePlayerCollisions2 final : public BluePlayerCollisionsOf<PlayerSide> {
    ENG_COMPONENT(BluePlayerCollisions2)
public:
    void OnTriggerEnter(eng::Collider& other) override;
};

}  // namespace swapline
