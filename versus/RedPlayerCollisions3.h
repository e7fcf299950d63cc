#pragma once
#include "platform/Collider.h"
#include "run/RedPlayerCollisions.h"
#include "versus/VersusFields.h"

namespace swapline {

extern template class RedPlayerCollisionsOf<BotSide>;

// The computer's red runners (scene "Level 2"): a lane marker is looked at first.
class RedPlayerCollisions3 final : public RedPlayerCollisionsOf<BotSide> {
    ENG_COMPONENT(RedPlayerCollisions3)
public:
    void OnTriggerEnter(eng::Collider& other) override;
};

}  // namespace swapline
