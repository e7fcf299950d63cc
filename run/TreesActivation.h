#pragma once
// On a roadside: hides its trees once, at the first moment the orange fight turns the view
// sideways (OrangeFight.ActiveTrees false), and shows them again for good once it is true again.

#include <vector>

#include "platform/Component.h"
#include "platform/Object.h"

namespace eng {
class Object;
}

namespace swapline {

class TreesActivation : public eng::Component {
    ENG_COMPONENT(TreesActivation)
public:
    eng::ObjectList Trees;  // roadsides come and go: pooled
    bool Once1 = true;
    bool Once2 = false;

    void Update() override;
};

}  // namespace swapline
