/*
 * Builds the pieces scenes are put together from: interface objects, coloured shapes, animation
 * clips, and templates for effects and for groups of cubes and lines. The interface builders
 * create an object under its parent, place its rectangle, then add the image or text; a button
 * also takes its caption's size and ink from the readability functions. Templates carry copies of
 * their settings and create objects only when run with a world, so one can be prepared early and
 * run many times. Nothing is kept between calls: what is built belongs to the world passed in.
 */
#include "scenes/SceneKit.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "platform/Body.h"
#include "platform/Collider.h"
#include "platform/Object.h"
#include "platform/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiRect.h"
#include "run/LineGroups.h"
#include "run/MagneticField.h"
#include "versus/RobotController.h"

namespace swapline::kit {

namespace {

// Adds the rectangle itself, so it is meant for an object that has none yet. It returns the
// rectangle so that callers can switch off RaycastTarget in the same statement; card panels and
// buttons leave it at its default.
eng::UiRect& PlaceRect(eng::Object& object, Place place) {
    eng::UiRect& rect = object.Add<eng::UiRect>();
    rect.Place(place.Anchor, place.Offset, place.Size);
    return rect;
}

// Cubes sit on the track; lines lie flat on it and reach up to a runner's height for contact.
constexpr float CubeSize = 0.8f;
constexpr float CubeHeight = 0.5f;  // above the group, which stands 0.3 above the ground
constexpr eng::Vec3 LineLook{2.6f, 0.05f, 0.7f};  // wide enough for its symbols to read
constexpr eng::Vec3 LineContact{2.6f, 2.2f, 0.45f};
// Measured from the group, which stands 0.3 up, so a line's origin is 0.03 above the ground. A
// slab 0.05 thick centred there clears the ground by 0.005.
constexpr float LineDepth = -0.27f;
// A lane marker: a thin wall across both lanes, up to a runner's height, invisible.
constexpr eng::Vec3 MarkerContact{6, 2.2f, 0.1f};
// Half of MarkerContact's height, so the box reaches from the group's origin to 2.2 above it.
constexpr float MarkerHeight = 1.1f;

// Bold DejaVu Sans advances, in ems: capitals and digits run widest; the rest average below this.
constexpr float WideAdvance = 0.84f;
constexpr float NarrowAdvance = 0.66f;
constexpr float SpaceAdvance = 0.35f;

// Turns an sRGB channel from 0 to 1 into linear light, as luminance weights only hold for linear
// values. A channel of 0.5 gives about 0.21, not 0.5.
float Channel(float c) { return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); }

}  // namespace

// ---- readability ----------------------------------------------------------------------------------

float Luminance(eng::Color color) {
    // The weights add up to 1, so white gives 1 and black 0, while pure green gives 0.7152 and
    // pure blue 0.0722. Alpha is ignored, so a see-through colour is judged as if it were solid.
    return 0.2126f * Channel(color.r) + 0.7152f * Channel(color.g) + 0.0722f * Channel(color.b);
}

// The order of the arguments does not matter, since the lighter colour always goes on top. The
// 0.05 keeps the divisor above zero and bounds the result: equal colours give 1, white on black
// gives 1.05 / 0.05 = 21.
float Contrast(eng::Color a, eng::Color b) {
    const float la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

// Picks whichever ink contrasts more with the background; a tie goes to white.
eng::Color InkOn(eng::Color background) {
    return Contrast(White, background) >= Contrast(DarkInk, background) ? White : DarkInk;
}

// Estimates the text's width on a single line and shrinks the font only if needed, never above
// preferred. "PLAY AGAIN" is nine capitals and a space, 9 * 0.84 + 0.35 = 7.91 ems, so a width of
// 260 allows about 32.9. Characters are counted by byte, so a two-byte UTF-8 letter counts as two
// narrow ones and the estimate errs towards a smaller font.
float FittingFontSize(std::string_view text, float width, float preferred) {
    float ems = 0;
    for (char c : text) {
        if (c == ' ')
            ems += SpaceAdvance;
        else if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))
            ems += WideAdvance;
        else
            ems += NarrowAdvance;
    }
    // Empty text or a width of zero or less would give a useless division; written as negated
    // tests, this also catches a NaN width.
    if (!(ems > 0) || !(width > 0)) return preferred;
    return std::min(preferred, width / ems);
}

// ---- user interface -------------------------------------------------------------------------------

eng::Object& Canvas(eng::World& world, std::string_view name, int sortOrder, bool drawn) {
    eng::Object& canvas = world.Create(name);
    eng::Canvas& layer = canvas.Add<eng::Canvas>();
    layer.SortOrder = sortOrder;
    layer.DrawEnabled = drawn;
    // The canvas's own rectangle covers everything on it, so it must not catch presses itself.
    canvas.Add<eng::UiRect>().Stretch().RaycastTarget = false;
    return canvas;
}

eng::Object& Group(eng::World& world, eng::Object& parent, std::string_view name, Place place) {
    eng::Object& group = world.Create(name, &parent);
    PlaceRect(group, place).RaycastTarget = false;
    return group;
}

// Covers its whole parent with a plain colour. Unlike a group or a label it leaves RaycastTarget
// alone.
eng::Object& Panel(eng::World& world, eng::Object& parent, std::string_view name, eng::Color color, bool shown) {
    eng::Object& panel = world.Create(name, &parent);
    panel.Add<eng::UiRect>().Stretch();
    panel.Add<eng::Image>().Tint = color;
    panel.SetActive(shown);
    return panel;
}

// The placed variant: a card of the given size with the "Panel" sprite, tinted, where the
// stretched one has no sprite.
eng::Object& Panel(eng::World& world, eng::Object& parent, std::string_view name, eng::Color color, Place place,
                   bool shown) {
    eng::Object& panel = world.Create(name, &parent);
    PlaceRect(panel, place);
    eng::Image& card = panel.Add<eng::Image>();
    card.Sprite = "Panel";
    card.Tint = color;
    panel.SetActive(shown);
    return panel;
}

eng::Object& Label(eng::World& world, eng::Object& parent, std::string_view name, std::string_view content,
                   Place place, float fontSize, eng::Color color, bool bold) {
    eng::Object& label = world.Create(name, &parent);
    // A label lies on top of what it names, and a button's caption spans the whole button; if it
    // caught presses, they would not reach the button beneath.
    PlaceRect(label, place).RaycastTarget = false;
    eng::Text& text = label.Add<eng::Text>();
    text.Content = std::string(content);
    text.FontSize = fontSize;
    text.TextColor = color;
    text.Bold = bold;
    return label;
}

eng::Object& Picture(eng::World& world, eng::Object& parent, std::string_view name, std::string_view sprite,
                     eng::Color tint, Place place) {
    eng::Object& picture = world.Create(name, &parent);
    PlaceRect(picture, place).RaycastTarget = false;
    eng::Image& image = picture.Add<eng::Image>();
    image.Sprite = std::string(sprite);
    image.Tint = tint;
    return picture;
}

eng::Button& Button(eng::World& world, eng::Object& parent, std::string_view name, std::string_view caption,
                    Place place, eng::Color color) {
    eng::Object& object = world.Create(name, &parent);
    PlaceRect(object, place);
    eng::Image& face = object.Add<eng::Image>();
    face.Sprite = "Button";
    face.Tint = color;
    eng::Button& button = object.Add<eng::Button>();
    // Without a caption no child is made, which leaves the face free for a picture. Otherwise the
    // child is named after the button plus " Caption".
    if (!caption.empty()) {
        // A margin of a fifth of the height on either side keeps the caption off the rounded ends.
        const float room = place.Size.x - place.Size.y * 0.4f;
        // The height sets the preferred size, capped at 64, and the width may reduce it. A 300 by
        // 100 button has 260 of room and prefers 42, so "PLAY" keeps 42 while "PLAY AGAIN" drops
        // to about 32.9.
        const float fontSize = FittingFontSize(caption, room, std::min(place.Size.y * 0.42f, 64.0f));
        Label(world, object, std::string(name) + " Caption", caption, At({0.5f, 0.5f}, {0, 0}, place.Size),
              fontSize, InkOn(color), true);
    }
    return button;
}

// ---- world ----------------------------------------------------------------------------------------

eng::Object& ShapeObject(eng::World& world, eng::Object* parent, std::string_view name, eng::ShapeKind kind,
                         eng::Color tint, eng::Vec3 localPosition, eng::Vec3 size) {
    eng::Object& object = world.Create(name, parent);
    object.SetLocalPosition(localPosition);
    eng::Shape& shape = object.Add<eng::Shape>();
    shape.Kind = kind;
    shape.Tint = tint;
    // The size goes to the shape and not to the object's scale, so a child hung from it, such as a
    // lane marker, is placed in plain units.
    shape.Size = size;
    return object;
}

eng::Template EffectTemplate(std::string name, eng::EffectKind kind, eng::Color tint, float radius, float duration,
                             bool loop, float lifetime) {
    // The lambda copies every argument, so the template does not depend on the caller's variables.
    // Each run creates a new object.
    return {name, [=](eng::World& world) -> eng::Object& {
                eng::Object& root = world.Create(name);
                eng::Effect& effect = root.Add<eng::Effect>();
                effect.Kind = kind;
                effect.Tint = tint;
                effect.Radius = radius;
                effect.Duration = duration;
                effect.Loop = loop;
                // A lifetime of zero or less schedules no removal, so the object then stays until
                // something else removes it.
                if (lifetime > 0) world.RemoveLater(&root, lifetime);
                return root;
            }};
}

// ---- animation ------------------------------------------------------------------------------------

eng::AnimationClip PopAndHide(float length) {
    // Grows from 0.4 to 1.35 in the first fifth, settles at 1 by 35%, holds until 80% and shrinks
    // to nothing. For a length of 1 s that is a hold from 0.35 s to 0.8 s. The last key hides the
    // object by scale alone; it stays active.
    eng::AnimationClip clip;
    clip.Length = length;
    clip.Scale = {{0, {0.4f, 0.4f, 1}},
                  {length * 0.2f, {1.35f, 1.35f, 1}},
                  {length * 0.35f, {1, 1, 1}},
                  {length * 0.8f, {1, 1, 1}},
                  {length, {0, 0, 1}}};
    return clip;
}

// Goes from the starting scale to the peak at 35% of the length and ends at 1, so the object stays
// visible afterwards. With a length of 0.4 s the peak comes at 0.14 s.
eng::AnimationClip ScalePop(float length, float from, float peak) {
    eng::AnimationClip clip;
    clip.Length = length;
    clip.Scale = {{0, {from, from, from}}, {length * 0.35f, {peak, peak, peak}}, {length, {1, 1, 1}}};
    return clip;
}

// Position and rotation each get a key at the start and at the end, so both take the full length
// and finish together.
eng::AnimationClip MoveClip(float length, eng::Vec3 fromPosition, eng::Vec3 toPosition, eng::Vec3 fromEuler,
                            eng::Vec3 toEuler) {
    eng::AnimationClip clip;
    clip.Length = length;
    clip.Position = {{0, fromPosition}, {length, toPosition}};
    clip.Rotation = {{0, fromEuler}, {length, toEuler}};
    return clip;
}

// ---- groups ---------------------------------------------------------------------------------------

eng::Template GroupTemplate(const GroupPattern& pattern, LaneMarkers markers) {
    const std::string name = pattern.Set + " group " + std::to_string(pattern.Index);
    // The pattern arrives by reference but is captured as a copy, so the template outlives the
    // list it was made from. Each run lays the whole group again, rows first and markers after
    // them.
    return {name, [pattern, name, markers](eng::World& world) -> eng::Object& {
                eng::Object& root = world.Create(name);
                root.SetTag(pattern.Double ? "6Line" : "LineGPs");
                LineGroups& lineGroups = root.Add<LineGroups>();
                // The first object of each row, which carries the row's lane markers (on the stack:
                // groups are laid all run long).
                std::array<eng::Object*, GroupPatterns::MaxRows> rowFirst{};
                // A cube that carries markers stays out of the magnet's pull: a marker riding a
                // pulled cube would swing through the pair with it, swapping it at random.
                std::array<bool, GroupPatterns::MaxRows> carriesMarkers{};
                // Worked out before any cube is built, because a cube has to know on creation
                // whether it will carry a marker. Markers for a row past MaxRows are passed over.
                if (markers == LaneMarkers::Built)
                    for (const PatternMarker& marker : pattern.Markers)
                        if (marker.Row < carriesMarkers.size()) carriesMarkers[marker.Row] = true;
                // Rows beyond MaxRows are not built, as rowFirst has no place for them.
                for (size_t r = 0; r < pattern.Rows.size() && r < rowFirst.size(); ++r) {
                    const PatternRow& row = pattern.Rows[r];
                    for (size_t lane = 0; lane < row.Lanes.size(); ++lane) {
                        const float x = GroupPatterns::LaneX[lane];
                        const LaneMark mark = row.Lanes[lane];
                        if (mark == LaneMark::RedCube || mark == LaneMark::BlueCube) {
                            const bool red = mark == LaneMark::RedCube;
                            eng::Object& cube = ShapeObject(world, &root, red ? "Red Cube" : "Blue Cube",
                                                            eng::ShapeKind::Box, red ? RedColor : BlueColor,
                                                            {x, CubeHeight, row.Z}, {CubeSize, CubeSize, CubeSize});
                            cube.SetTag(red ? "Red Cube" : "Blue Cube");
                            // The colour shows by shape too: circles on red, crosses on blue.
                            cube.Get<eng::Shape>()->Symbol = red ? eng::ShapeSymbol::Circle : eng::ShapeSymbol::Cross;
                            cube.Add<eng::Collider>().Size = {CubeSize, CubeSize, CubeSize};
                            cube.Add<eng::Body>();
                            // Only the row's first object carries, so just that cube goes without
                            // a MagneticField and stays out of Cubes. With cubes in both lanes,
                            // the second is still pulled; if a line came first in the row, the
                            // line carries and the cube is pulled too.
                            if (!rowFirst[r] && carriesMarkers[r]) {
                                rowFirst[r] = &cube;
                                continue;
                            }
                            lineGroups.Cubes.push_back(&cube.Add<MagneticField>());
                            if (!rowFirst[r]) rowFirst[r] = &cube;
                        } else if (mark == LaneMark::RedLine || mark == LaneMark::BlueLine) {
                            const bool red = mark == LaneMark::RedLine;
                            eng::Object& line = ShapeObject(world, &root, red ? "Red Line" : "Blue Line",
                                                            eng::ShapeKind::Box, red ? RedColor : BlueColor,
                                                            {x, LineDepth, row.Z}, LineLook);
                            line.SetTag(red ? "Red Line" : "Blue Line");
                            line.Get<eng::Shape>()->Emissive = true;
                            // A line carries its colour's symbol too, repeated along it.
                            line.Get<eng::Shape>()->Symbol =
                                red ? eng::ShapeSymbol::Circle : eng::ShapeSymbol::Cross;
                            eng::Collider& contact = line.Add<eng::Collider>();
                            contact.Size = LineContact;
                            // Raised by half its height, the contact box starts at the line's
                            // origin and stands up from it instead of reaching as far below.
                            contact.Center = {0, LineContact.y / 2, 0};
                            if (!rowFirst[r]) rowFirst[r] = &line;
                        }
                    }
                }
                if (markers == LaneMarkers::Built)
                    for (const PatternMarker& marker : pattern.Markers) {
                        // A marker needs something to hang from, so one whose row does not exist
                        // or holds no cube or line is skipped.
                        if (marker.Row >= pattern.Rows.size() || marker.Row >= rowFirst.size() ||
                            !rowFirst[marker.Row])
                            continue;
                        eng::Object& carrier = *rowFirst[marker.Row];
                        // Several markers may name the same row; they all become children of its
                        // one carrier.
                        eng::Object& laneMarker = world.Create("ChangeController", &carrier);
                        laneMarker.SetTag(RobotController::Tag);
                        // Across both lanes, at the marker's own distance whatever its carrier's.
                        const eng::Vec3 at = carrier.LocalPosition();
                        // Subtracting the carrier's position cancels it out. A cube at {1.5, 0.5,
                        // 4} with a marker at Z 2 gives a local {-1.5, 0.6, -2}, which lands at
                        // {0, 1.1, 2} in the group. This relies on the carrier being neither
                        // turned nor scaled, as it is when just created.
                        laneMarker.SetLocalPosition({-at.x, MarkerHeight - at.y, marker.Z - at.z});
                        laneMarker.Add<eng::Collider>().Size = MarkerContact;
                        laneMarker.Add<RobotController>().Stete = marker.Stete;
                    }
                return root;
            }};
}

// Makes one template per pattern in the same order, so an index into the patterns also fits the
// result.
std::vector<eng::Template> GroupTemplates(const std::vector<GroupPattern>& patterns, LaneMarkers markers) {
    std::vector<eng::Template> templates;
    templates.reserve(patterns.size());
    for (const GroupPattern& pattern : patterns) templates.push_back(GroupTemplate(pattern, markers));
    return templates;
}

}  // namespace swapline::kit
