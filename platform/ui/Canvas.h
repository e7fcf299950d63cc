#pragma once
// A user-interface layer. Its drawing can be switched off without hiding the
// object: its elements are then neither drawn nor touchable, but keep their state.

#include "platform/Component.h"

namespace eng {

class Canvas : public Component {
    ENG_COMPONENT(Canvas)
public:
    bool DrawEnabled = true;
    int SortOrder = 0;  // higher draws on top
};

// True when the object is shown and no canvas above it has its drawing switched off.
bool IsDrawn(const class Object& object);

}  // namespace eng
