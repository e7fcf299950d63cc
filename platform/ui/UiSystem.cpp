#include "platform/ui/UiSystem.h"

#include <algorithm>

#include "platform/Object.h"
#include "platform/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/InputField.h"
#include "platform/ui/UiRect.h"

namespace eng {

namespace {
void CollectDrawn(Object& object, std::vector<UiRect*>& out) {
    if (!object.ActiveSelf()) return;
    if (auto* canvas = object.Get<Canvas>(); canvas && !canvas->DrawEnabled) return;
    if (auto* rect = object.Get<UiRect>()) out.push_back(rect);
    for (Object* child : object.Children()) CollectDrawn(*child, out);
}

// Whether the element is the panel or lies in its hierarchy.
bool Within(UiRect& element, UiRect& panel) {
    for (Object* o = &element.Owner(); o; o = o->Parent())
        if (o == &panel.Owner()) return true;
    return false;
}

Button* ButtonOf(UiRect* hit) {
    for (Object* o = hit ? &hit->Owner() : nullptr; o; o = o->Parent())
        if (auto* b = o->Get<Button>()) return b;
    return nullptr;
}
}  // namespace

UiSystem::UiSystem() {
    scratch_.reserve(512);
    held_.reserve(10);
}

void UiSystem::Clear() { held_.clear(); }

void UiSystem::DrawOrder(World& world, std::vector<UiRect*>& out) {
    out.clear();
    // Canvases (roots holding a Canvas) by sort order, then by creation.
    static std::vector<Object*> canvases;  // reused: the renderer asks every frame
    canvases.clear();
    for (Object* root : world.Roots())
        if (root->Get<Canvas>()) canvases.push_back(root);
    // Insertion sort: stable like std::stable_sort, but without the buffer that one
    // takes from the heap on every call; there are only a few canvases.
    for (size_t i = 1; i < canvases.size(); ++i) {
        Object* canvas = canvases[i];
        int order = canvas->Get<Canvas>()->SortOrder;
        size_t j = i;
        for (; j > 0 && canvases[j - 1]->Get<Canvas>()->SortOrder > order; --j) canvases[j] = canvases[j - 1];
        canvases[j] = canvas;
    }
    for (Object* canvas : canvases) CollectDrawn(*canvas, out);
}

UiRect* UiSystem::HitTest(World& world, Vec2 point) {
    DrawOrder(world, scratch_);
    // The topmost modal panel drawn, if any, takes every point that misses its own elements: a
    // panel left beside it or a button it does not cover must not act while it waits for an answer.
    UiRect* modal = nullptr;
    for (auto it = scratch_.rbegin(); it != scratch_.rend() && !modal; ++it)
        if ((*it)->Modal) modal = *it;
    for (auto it = scratch_.rbegin(); it != scratch_.rend(); ++it) {
        if (!(*it)->RaycastTarget || !(*it)->CanvasRect().Contains(point)) continue;
        return !modal || Within(**it, *modal) ? *it : modal;
    }
    return modal;
}

Button* UiSystem::ButtonAt(World& world, Vec2 point) {
    Button* b = ButtonOf(HitTest(world, point));
    return b && b->Interactable && b->Enabled() ? b : nullptr;
}

void UiSystem::ProcessTouches(World& world, const std::vector<Touch>& touches) {
    for (const Touch& touch : touches) {
        if (touch.Phase == TouchPhase::Began) {
            UiRect* hit = HitTest(world, touch.Position);
            if (hit)
                if (auto* field = hit->Owner().Get<InputField>()) field->Focused = true;
            Button* button = ButtonOf(hit);
            if (!button || !button->Enabled() || !button->Interactable) continue;
            held_.push_back({touch.FingerId, button, button->Owner().Id()});
            button->PointerDown(touch.FingerId);
        } else if (touch.Phase == TouchPhase::Ended) {
            for (size_t i = 0; i < held_.size(); ++i) {
                if (held_[i].FingerId != touch.FingerId) continue;
                Held held = held_[i];
                held_.erase(held_.begin() + static_cast<long>(i));
                // The button may have gone with its object (a scene load, a removal).
                Object* owner = world.Resolve(held.Owner);
                if (!owner || owner->IsRemoving()) break;
                // Taken off the screen while held: the lift acts on nothing any more.
                if (!IsDrawn(*owner)) {
                    held.Target->PointerLost(touch.FingerId);
                    break;
                }
                auto* rect = owner->Get<UiRect>();
                bool over = rect && rect->CanvasRect().Contains(touch.Position);
                held.Target->PointerUp(touch.FingerId, over);
                break;
            }
        }
    }
}

}  // namespace eng
