#pragma once
// Shows or hides a set of buttons on cues of an authored animation; hides them when it starts.

#include <vector>

#include "platform/Component.h"

namespace eng {
class Object;
}

namespace swapline {

class ActivationBtnsInAnim : public eng::Component {
    ENG_COMPONENT(ActivationBtnsInAnim)
public:
    std::vector<eng::Object*> Btns;

    void Start() override;
    void ActiveBtns();
    void InactiveBtns();
};

}  // namespace swapline
