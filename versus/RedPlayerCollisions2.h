#pragma once
#include "platform/Collider.h"
#include "run/RedPlayerCollisions.h"
#include "versus/VersusFields.h"

namespace swapline {

extern template class RedPlayerCollisionsOf<PlayerSide>;

// The player's red runners (scene "Level 2"): a lane marker is looked at first.
class RedPlayerCollisions2 final : public RedPlayerCollisionsOf<PlayerSide> {
    ENG_COMPONENT(RedPlayerCollisions2)
public:
    void OnTriggerEnter(eng::Collider& other) override;
};

}  // namespace swapline
