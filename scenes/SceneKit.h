#pragma once
// Small helpers that let a scene file read like the scene's outline: canvases, panels, texts,
// images and buttons with their bindings; shapes, effect templates, animation clips; and the group
// templates built from the designers' patterns.
//
//     eng::Object& pause = kit::Panel(world, canvas, "PausePanel", kit::Dim);
//     kit::Button(world, pause, "ResumeButton", "Resume", kit::At({0.5f, 0.5f}, {0, 0}, {500, 140}))
//         .OnClick("SceneManager.Resume", [&sceneManager] { sceneManager.Resume(); });
//
// Every helper returns what it made, so a caller can add to it; nothing here runs per frame.

#include <string>
#include <string_view>
#include <vector>

#include "content/GroupPatterns.h"
#include "platform/Animator.h"
#include "platform/Effect.h"
#include "platform/Math.h"
#include "platform/Shape.h"
#include "platform/Template.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace eng {
class Object;
class World;
}  // namespace eng

namespace swapline::kit {

// ---- colours of the game --------------------------------------------------------------------------
inline constexpr eng::Color RedColor{0.92f, 0.22f, 0.22f};
inline constexpr eng::Color BlueColor{0.20f, 0.46f, 0.96f};
inline constexpr eng::Color White{1, 1, 1};
inline constexpr eng::Color Dim{0, 0, 0, 0.62f};
inline constexpr eng::Color PanelColor{0.11f, 0.13f, 0.18f, 0.94f};
inline constexpr eng::Color ButtonColor{0.98f, 0.76f, 0.18f};
inline constexpr eng::Color SoftButtonColor{0.32f, 0.36f, 0.46f};
// Dark text for light buttons and panels.
inline constexpr eng::Color DarkInk{0.09f, 0.08f, 0.12f};

// ---- readability ----------------------------------------------------------------------------------
// Contrast of two colours as their relative luminances' ratio, (L1 + 0.05) / (L2 + 0.05), 1..21; text
// reads well from 4.5 on. Alpha is ignored: the colours are taken as drawn.
float Luminance(eng::Color color);
float Contrast(eng::Color a, eng::Color b);
// The ink (White or DarkInk) that reads better on the given background.
eng::Color InkOn(eng::Color background);
// The largest font size up to `preferred` at which a one-line text of bold DejaVu Sans fits the width,
// from the font's widest glyph advances, so a caption never wraps.
float FittingFontSize(std::string_view text, float width, float preferred);

// Phones draw their status bar and round their corners over the canvas's edge: what the player must
// read or press keeps this far from the top.
inline constexpr float SafeTop = 90;

// ---- cosmetics -----------------------------------------------------------------------------------
// Effects that no rule reads and only a drawn frame shows (sparks, flashes) are made only while a
// renderer draws the game: a run without a window (tests, the computer player, benchmarks) leaves
// them out, so what it counts and records is the game's own. The window and the screenshot mode
// switch it on before the first scene.
struct Cosmetics {
    static inline bool Drawn = false;
};
// Whether the menu offers Exit: a browser page cannot close itself, so the browser version switches
// it off before the first scene.
struct Quitting {
    static inline bool Offered = true;
};

// ---- layout ---------------------------------------------------------------------------------------
// Where an element sits in its parent: anchored at a point (0..1 each way, 0,0 top left), moved by
// Offset from there, of the given size, in canvas units (1080x1920).
struct Place {
    eng::Vec2 Anchor{0.5f, 0.5f};
    eng::Vec2 Offset;
    eng::Vec2 Size{100, 100};
};
inline Place At(eng::Vec2 anchor, eng::Vec2 offset, eng::Vec2 size) { return {anchor, offset, size}; }

// ---- user interface -------------------------------------------------------------------------------
// A root canvas filling the screen; it lets touches through to the game.
eng::Object& Canvas(eng::World& world, std::string_view name, int sortOrder, bool drawn = true);
// A plain element (a group or an anchor): placed, drawn as nothing, letting touches through.
eng::Object& Group(eng::World& world, eng::Object& parent, std::string_view name, Place place);
// A panel filling its parent (a plain backdrop), or placed (a rounded card), shielding what lies
// below it.
eng::Object& Panel(eng::World& world, eng::Object& parent, std::string_view name, eng::Color color,
                   bool shown = false);
eng::Object& Panel(eng::World& world, eng::Object& parent, std::string_view name, eng::Color color, Place place,
                   bool shown = false);
// A text that touches pass through.
eng::Object& Label(eng::World& world, eng::Object& parent, std::string_view name, std::string_view content,
                   Place place, float fontSize, eng::Color color = White, bool bold = false);
eng::Object& Picture(eng::World& world, eng::Object& parent, std::string_view name, std::string_view sprite,
                     eng::Color tint, Place place);
// A rounded button with a centred one-line caption in the ink that reads on its colour; returns the
// button to bind.
eng::Button& Button(eng::World& world, eng::Object& parent, std::string_view name, std::string_view caption,
                    Place place, eng::Color color = ButtonColor);

// ---- world ----------------------------------------------------------------------------------------
eng::Object& ShapeObject(eng::World& world, eng::Object* parent, std::string_view name, eng::ShapeKind kind,
                         eng::Color tint, eng::Vec3 localPosition, eng::Vec3 size);
// An effect template; with a lifetime the copy removes itself after that many seconds.
eng::Template EffectTemplate(std::string name, eng::EffectKind kind, eng::Color tint, float radius, float duration,
                             bool loop, float lifetime = 0);

// ---- animation ------------------------------------------------------------------------------------
eng::AnimationClip ScalePop(float length, float from, float peak);
// Pops in from nothing, holds and shrinks away: for a label that shows only while it has something
// to say (a ratio label after a cube). Start such a label at scale 0.
eng::AnimationClip PopAndHide(float length);
eng::AnimationClip MoveClip(float length, eng::Vec3 fromPosition, eng::Vec3 toPosition, eng::Vec3 fromEuler,
                            eng::Vec3 toEuler);

// ---- groups of cubes and lines ----------------------------------------------------------------------
// The template of one group: a root tagged "6Line" (double) or "LineGPs" carrying LineGroups, with
// a cube ("Red Cube", "Blue Cube": trigger, kinematic body, MagneticField) or a line ("Red Line",
// "Blue Line": trigger across its lane) per lane mark, in the lanes at x -1.5 and +1.5.
// On the versus tracks the groups also carry their lane markers: a trigger tagged
// "ChangeController" with a RobotController, across both lanes, hung on the first object of the row
// it announces. The single run's groups leave them out.
enum class LaneMarkers { Omitted, Built };
eng::Template GroupTemplate(const GroupPattern& pattern, LaneMarkers markers = LaneMarkers::Omitted);
std::vector<eng::Template> GroupTemplates(const std::vector<GroupPattern>& patterns,
                                          LaneMarkers markers = LaneMarkers::Omitted);

}  // namespace swapline::kit
