#pragma once
// A decorative turner: spins its object about the world's vertical axis.

#include "platform/Component.h"

namespace swapline {

class EarthSpinScript : public eng::Component {
    ENG_COMPONENT(EarthSpinScript)
public:
    float speed = 10;  // degrees per second

    void Update() override;
};

}  // namespace swapline
