#pragma once
// On each block of a bomb's area on the computer's track: the cubes that come into it are blown
// away. Lines, lane markers on lines, the ground and the runners stay; a cube's own lane marker goes
// with it.

#include <string_view>

#include "platform/Component.h"

namespace eng {
class Collider;
}

namespace swapline {

class BombAreaCollector final : public eng::Component {
    ENG_COMPONENT(BombAreaCollector)
public:
    static constexpr std::string_view Tag = "Bomb Area";

    void OnTriggerEnter(eng::Collider& other) override;
};

}  // namespace swapline
