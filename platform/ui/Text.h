/*
 * Holds a text element's string and style as public fields; a new one is white, centred and not
 * bold.
 */
#pragma once
// A text element.

#include <string>

#include "platform/Component.h"
#include "platform/Math.h"

namespace eng {

enum class TextAlign { Left, Center, Right };

class Text : public Component {
    ENG_COMPONENT(Text)
public:
    std::string Content;
    Color TextColor{1, 1, 1, 1};
    float FontSize = 64;  // canvas units
    TextAlign Align = TextAlign::Center;
    bool Bold = false;
};

}  // namespace eng
