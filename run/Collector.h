#pragma once
// A trigger volume behind the runner pair: whatever leaves it (cubes and lines the pair let pass,
// ground pieces and roadsides left behind) is removed, so the streaming track stays bounded.

#include "platform/Component.h"

namespace swapline {

class Collector : public eng::Component {
    ENG_COMPONENT(Collector)
public:
    void OnTriggerExit(eng::Collider& other) override;
};

}  // namespace swapline
