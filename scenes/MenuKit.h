#pragma once
// What the pieces of scene "Menu" share: the menu's palette, the canvas anchors, and the small
// authoring helpers its panels are made with.
//
// The pieces, each built by its own file:
//   MenuPanels     the menu panel and its corner buttons, the play and rival panels, the help
//                  pages, the contact panel, the balance and the intro card
//   MenuSettings   the settings panel with its music and sound switches
//   MenuShop       the shop's rows and its gift-code entry
//   MenuWheel      the chance wheel with its sectors, buttons and video and prize panels
//   MenuBindings   what each button and cue calls
// MenuScene builds them in order and connects them.

#include <string_view>

#include "platform/Animator.h"
#include "platform/Math.h"

namespace eng {
class Button;
class Image;
class Object;
class Text;
class World;
}  // namespace eng

namespace swapline::menuscene {

// ---- palette and timing ------------------------------------------------------------------------

inline constexpr eng::Color Backdrop{0.04f, 0.05f, 0.12f, 0.72f};
inline constexpr eng::Color PanelColour{0.13f, 0.15f, 0.3f, 1};  // opaque: nothing below shows through
inline constexpr eng::Color RowColour{0.2f, 0.23f, 0.42f, 1};
inline constexpr eng::Color Gold{1, 0.8f, 0.25f, 1};
inline constexpr eng::Color Ink{1, 1, 1, 1};
inline constexpr eng::Color SoftInk{0.8f, 0.84f, 1, 1};
inline constexpr eng::Color Red{0.93f, 0.25f, 0.3f, 1};
inline constexpr eng::Color Blue{0.25f, 0.5f, 0.97f, 1};
inline constexpr eng::Color Green{0.25f, 0.8f, 0.4f, 1};
inline constexpr eng::Color Diamond{0.45f, 0.85f, 1, 1};
inline constexpr eng::Color ButtonColour{0.98f, 0.62f, 0.2f, 1};
inline constexpr eng::Color QuietButton{0.32f, 0.36f, 0.62f, 1};
inline constexpr eng::Color Charcoal{0.3f, 0.3f, 0.35f, 1};
inline constexpr eng::Color Violet{0.8f, 0.4f, 0.95f, 1};
inline constexpr eng::Color Stone{0.6f, 0.55f, 0.5f, 1};
inline constexpr eng::Color Cyan{0.3f, 0.9f, 0.9f, 1};

inline constexpr float IntroSeconds = 1.6f;
inline constexpr float PanelEntrySeconds = 0.35f;

// Canvas anchors.
inline constexpr eng::Vec2 Centre{0.5f, 0.5f};
inline constexpr eng::Vec2 Top{0.5f, 0};
inline constexpr eng::Vec2 TopLeft{0, 0};
inline constexpr eng::Vec2 TopRight{1, 0};
inline constexpr eng::Vec2 BottomLeft{0, 1};
inline constexpr eng::Vec2 BottomRight{1, 1};
inline constexpr eng::Vec2 Left{0, 0.5f};
inline constexpr eng::Vec2 Right{1, 0.5f};

// ---- small authoring helpers -------------------------------------------------------------------

eng::Object& Element(eng::World& world, eng::Object& parent, std::string_view name, eng::Vec2 anchor,
                     eng::Vec2 position, eng::Vec2 size);
eng::Object& FullScreen(eng::World& world, eng::Object& parent, std::string_view name);
eng::Image& Picture(eng::Object& object, std::string_view sprite, eng::Color tint);
// A text that lets touches through to what lies below it.
eng::Text& Label(eng::World& world, eng::Object& parent, std::string_view name, std::string_view content,
                 eng::Vec2 anchor, eng::Vec2 position, eng::Vec2 size, float fontSize, eng::Color colour = Ink,
                 bool bold = false);
// A button with a sprite and a one-line caption (named "<button> Label") in the ink that reads on
// its colour.
eng::Button& MakeButton(eng::World& world, eng::Object& parent, std::string_view name, std::string_view caption,
                        std::string_view sprite, eng::Color colour, eng::Vec2 anchor, eng::Vec2 position,
                        eng::Vec2 size, float fontSize = 56);
// An icon on a button, drawn in the caption's ink: at the left of a wide button (its caption moves
// over to make room), above the caption of a tall one.
eng::Object& ButtonIcon(eng::World& world, eng::Button& button, std::string_view sprite);
// A panel in the middle of the screen, hidden until something opens it; while it is drawn it is
// modal (only its own buttons take a press) and opaque.
eng::Object& Panel(eng::World& world, eng::Object& parent, std::string_view name, eng::Vec2 size,
                   std::string_view title);
eng::AnimationClip ScaleClip(float length, bool loop, eng::KeyframeList keys);
eng::Vec3 Uniform(float s);

}  // namespace swapline::menuscene
