#pragma once
// One upgrade that the orange fight's bar can hold as a reward: its saved key and its maximum, given
// by ControllVariables2 when the run starts. It sits on the reward icon of its kind.

#include <string>

#include "platform/Component.h"

namespace swapline {

class OrangeWaveItems : public eng::Component {
    ENG_COMPONENT(OrangeWaveItems)
public:
    std::string CurrentVariableName;  // the saved key, "" until ControllVariables2 starts
    int MaxValue = 0;
};

}  // namespace swapline
