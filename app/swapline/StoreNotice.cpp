#include "app/swapline/StoreNotice.h"

#include "platform/Object.h"
#include "platform/World.h"
#include "platform/ui/UiRect.h"
#include "scenes/SceneKit.h"

namespace swapline {

void StoreNotice::Show(eng::World& world) {
    if (text_.empty() || canvas_) return;
    eng::Object& canvas = kit::Canvas(world, "Store Notice", SortOrder);
    const kit::Place place = kit::At({0.5f, 1}, {0, -70}, {1040, 90});
    // Dark behind the text so it reads over any scene; touches pass through both.
    eng::Object& backdrop = kit::Panel(world, canvas, "Backdrop", {0, 0, 0, 0.6f}, place, true);
    backdrop.Get<eng::UiRect>()->RaycastTarget = false;
    kit::Label(world, canvas, "Text", text_, place, 30);
    canvas_ = &canvas;
}

}  // namespace swapline
