// The menu's authoring helpers; see MenuKit.h.
#include "scenes/MenuKit.h"

#include <algorithm>
#include <string>
#include <utility>

#include "platform/Object.h"
#include "platform/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"
#include "scenes/SceneKit.h"

namespace swapline::menuscene {

using eng::Color;
using eng::Object;
using eng::Vec2;
using eng::World;

// Label, MakeButton, Panel and ButtonIcon make their objects through here, so those objects have a
// UiRect from the start. That is why those helpers dereference Get<eng::UiRect>() without a null
// check.
Object& Element(World& world, Object& parent, std::string_view name, Vec2 anchor, Vec2 position, Vec2 size) {
    Object& object = world.Create(name, &parent);
    object.Add<eng::UiRect>().Place(anchor, position, size);
    return object;
}

Object& FullScreen(World& world, Object& parent, std::string_view name) {
    Object& object = world.Create(name, &parent);
    object.Add<eng::UiRect>().Stretch();
    return object;
}

eng::Image& Picture(Object& object, std::string_view sprite, Color tint) {
    auto& image = object.Add<eng::Image>();
    image.Sprite = sprite;
    image.Tint = tint;
    return image;
}

eng::Text& Label(World& world, Object& parent, std::string_view name, std::string_view content, Vec2 anchor,
                 Vec2 position, Vec2 size, float fontSize, Color colour, bool bold) {
    Object& object = Element(world, parent, name, anchor, position, size);
    object.Get<eng::UiRect>()->RaycastTarget = false;
    auto& text = object.Add<eng::Text>();
    text.Content = content;
    text.FontSize = fontSize;
    text.TextColor = colour;
    text.Bold = bold;
    return text;
}

// The button and its picture sit on one object, and the caption is a child. An empty caption makes
// no child at all, which is how the panels' close buttons get a bare sprite.
eng::Button& MakeButton(World& world, Object& parent, std::string_view name, std::string_view caption,
                        std::string_view sprite, Color colour, Vec2 anchor, Vec2 position, Vec2 size,
                        float fontSize) {
    Object& object = Element(world, parent, name, anchor, position, size);
    Picture(object, sprite, colour);
    auto& button = object.Add<eng::Button>();
    // The font is fitted to the width less 0.4 of the height, so a 600 by 160 button leaves 536
    // for its caption. Stretch then ties the label to the button's own rect.
    if (!caption.empty())
        Label(world, object, std::string(name) + " Label", caption, Centre, {0, 0}, size,
              kit::FittingFontSize(caption, size.x - size.y * 0.4f, fontSize), kit::InkOn(colour), true)
            .Owner()
            .Get<eng::UiRect>()
            ->Stretch();
    return button;
}

// Call this after MakeButton: it measures the button's rect and looks for the caption among its
// children.
Object& ButtonIcon(World& world, eng::Button& button, std::string_view sprite) {
    Object& owner = button.Owner();
    const eng::Rect box = owner.Get<eng::UiRect>()->CanvasRect();
    eng::Text* caption = nullptr;
    // The assignment in the condition is intended. The loop stops at the first child with a Text,
    // and caption ends up null if none has one, in which case the icon is drawn in Ink.
    for (Object* child : owner.Children())
        if ((caption = child->Get<eng::Text>())) break;
    const Color ink = caption ? caption->TextColor : Ink;
    // Wide means more than 1.6 times the height: 560 by 170 is wide (560 > 272), 260 by 200 is
    // tall (260 < 320).
    const bool wide = box.Width > box.Height * 1.6f;
    // Side is the icon's edge length: 85 on a button 170 high if wide, 72 on one 200 high if tall.
    const float side = wide ? box.Height * 0.5f : box.Height * 0.36f;
    Object& icon = wide ? Element(world, owner, std::string(owner.Name()) + " Icon", Left,
                                  {box.Height * 0.3f + side / 2, 0}, {side, side})
                        : Element(world, owner, std::string(owner.Name()) + " Icon", Top,
                                  {0, box.Height * 0.1f + side / 2}, {side, side});
    icon.Get<eng::UiRect>()->RaycastTarget = false;
    Picture(icon, sprite, ink);
    if (caption) {
        eng::UiRect& rect = *caption->Owner().Get<eng::UiRect>();
        if (wide) {
            rect.Stretch();
            // The caption gives up the margin and the icon's width on its left, and moving it by
            // half of that keeps its right edge in place. At height 170 that is 51 + 85 = 136
            // narrower and 68 to the right.
            rect.SizeDelta.x = -(side + box.Height * 0.3f);
            rect.AnchoredPosition.x = (side + box.Height * 0.3f) / 2;
        } else {
            rect.Place(eng::Vec2{0.5f, 1}, {0, -box.Height * 0.3f}, {box.Width, box.Height * 0.45f});
            // This only ever lowers the size MakeButton fitted: at height 200 the cap is 60, so a
            // 52 caption keeps its size.
            caption->FontSize = std::min(caption->FontSize, box.Height * 0.3f);
        }
    }
    return icon;
}

Object& Panel(World& world, Object& parent, std::string_view name, Vec2 size, std::string_view title) {
    Object& panel = Element(world, parent, name, Centre, {0, 0}, size);
    // While it is up, only its own buttons take a press.
    panel.Get<eng::UiRect>()->Modal = true;
    Picture(panel, "Panel", PanelColour);
    if (!title.empty())
        Label(world, panel, std::string(name) + " Title", title, Top, {0, 90}, {size.x - 80, 100}, 72, Gold,
              true);
    panel.SetActive(false);
    return panel;
}

// Nothing here checks the keys against the length, so callers keep the times rising and within it.
eng::AnimationClip ScaleClip(float length, bool loop, eng::KeyframeList keys) {
    eng::AnimationClip clip;
    clip.Length = length;
    clip.Loop = loop;
    clip.Scale = std::move(keys);
    return clip;
}

eng::Vec3 Uniform(float s) { return {s, s, s}; }

}  // namespace swapline::menuscene
