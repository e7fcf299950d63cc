/*
 * Keeps a running x while walking the children; hidden ones and those without a UiRect take no
 * space, so the row closes up.
 */
#include "scenes/RowLayout.h"

#include "platform/Object.h"
#include "platform/ui/UiRect.h"

namespace swapline {

void RowLayout::Update() {
    float x = 0;
    for (eng::Object* child : Owner().Children()) {
        if (!child->ActiveSelf()) continue;
        auto* rect = child->Get<eng::UiRect>();
        if (!rect) continue;
        rect->AnchorMin = rect->AnchorMax = {0, 0.5f};
        rect->Pivot = {0, 0.5f};
        rect->AnchoredPosition = {x, 0};
        // With Spacing at 12, two icons 80 wide start at 0 and 92.
        x += rect->SizeDelta.x + Spacing;
    }
}

}  // namespace swapline
