/*
 * Bounds an image's fill and tells whether an object is drawn.
 */
#include "platform/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "platform/Object.h"
#include "platform/ui/Canvas.h"

namespace eng {

void Image::SetFillAmount(float amount) {
    // std::clamp would let NaN through, as it compares neither below nor above the bounds.
    if (std::isnan(amount)) amount = 0;
    fillAmount_ = std::clamp(amount, 0.0f, 1.0f);
}

bool IsDrawn(const Object& object) {
    if (!object.ActiveInHierarchy()) return false;
    for (const Object* o = &object; o; o = o->Parent())
        if (auto* canvas = o->Get<Canvas>(); canvas && !canvas->DrawEnabled) return false;
    return true;
}

}  // namespace eng
