#pragma once
// An image element: a sprite (by name; drawn by the renderer) tinted by a colour,
// with a fill amount kept within 0..1 for gauges and bars.

#include <string>

#include "platform/Component.h"
#include "platform/Math.h"

namespace eng {

enum class FillMethod { None, Horizontal, Vertical, Radial };

class Image : public Component {
    ENG_COMPONENT(Image)
public:
    std::string Sprite;  // "" = plain rectangle
    Color Tint{1, 1, 1, 1};
    FillMethod Fill = FillMethod::None;

    float FillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);

private:
    float fillAmount_ = 1;
};

}  // namespace eng
