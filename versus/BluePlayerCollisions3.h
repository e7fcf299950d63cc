#pragma once
#include "platform/Collider.h"
#include "run/BluePlayerCollisions.h"
#include "versus/VersusFields.h"

namespace swapline {

extern template class BluePlayerCollisionsOf<BotSide>;

// The computer's blue runners (scene "Level 2"): a lane marker is looked at first.
class BluePlayerCollisions3 final : public BluePlayerCollisionsOf<BotSide> {
    ENG_COMPONENT(BluePlayerCollisions3)
public:
    void OnTriggerEnter(eng::Collider& other) override;
};

}  // namespace swapline
