#pragma once
// Lays the shown UI children of its object in a row from the left, each Spacing apart, so that a
// group of icons made at run time (the extra hearts, the shields) lines up without authored places.

#include "platform/Component.h"

namespace swapline {

class RowLayout : public eng::Component {
    ENG_COMPONENT(RowLayout)
public:
    float Spacing = 12;

    void Update() override;
};

}  // namespace swapline
