#pragma once
// The user interface of a frame as plain data: quads in canvas units, back to front in the order
// the UI system draws them, grouped into batches that share a texture. The renderer draws each
// batch with one call.
//
// Per element:
// - an Image is a quad of its tint in the shape its sprite names, cut by its fill amount;
// - a Text is its rendered texture (from a TextSource), aligned in its rectangle and centred
//   vertically, with a soft shadow under light text so it reads over the track;
// - an InputField without a Text of its own shows its text (or its placeholder, dimmed) and a
//   blinking caret while focused.
// Scale and rotation (z) of the element and of its UI parents turn and scale the drawing about
// each pivot; the hit rectangles stay as they are. An element with a smooth turn is drawn at its
// gliding angle (UiRect::SmoothTurnSeconds). The nearest Button at or above an element gives
// it the pressed look (darker, slightly smaller) while held, and the disabled look (greyed, faded)
// while not interactable.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/Math.h"
#include "platform/sdl/SpriteShapes.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"

namespace eng {
class Button;
class Object;
class World;
}  // namespace eng

namespace eng::sdl {

struct UiQuad {
    // The quad's corners are Origin + AxisX * u + AxisY * v for u, v in 0..1 (canvas units).
    Vec2 Origin, AxisX, AxisY;
    Color Tint;
    float U0 = 0, V0 = 0, U1 = 1, V1 = 1;  // texture coordinates
    float Shape = 0;                       // UiShape
    float Fill = 0;                        // FillMethod
    float FillAmount = 1;
    float Corner = 0;  // corner radius of rounded shapes, canvas units
};
static_assert(sizeof(UiQuad) == 18 * sizeof(float), "the quad layout is read by the GPU as it is");

struct UiBatch {
    uint32_t Texture = 0;  // 0: untextured
    uint32_t First = 0, Count = 0;
    // Draws a shape of the few that most frames never show (UiShape::Hand and after); the shader
    // looks at those only in such a batch.
    bool RareShapes = false;
    // The highest shape in the batch, and whether a quad of it is cut by a fill: the renderer draws
    // the batch with the cheapest build of the shader that has them.
    UiShape MaxShape = UiShape::Rect;
    bool Fills = false;
};

struct TextTexture {
    uint32_t Texture = 0;
    int Width = 0, Height = 0;  // pixels
};

// Renders texts into textures (white glyphs on clear; the quad's tint colours them).
class TextSource {
public:
    virtual ~TextSource() = default;
    // A text of that pixel size, wrapped at wrapWidth pixels (0: no wrapping), lines aligned as given.
    virtual TextTexture Get(std::string_view content, int pixelSize, bool bold, int wrapWidth,
                            TextAlign align) = 0;
};

class UiDrawList {
public:
    UiDrawList();

    // pixelScale: framebuffer pixels per canvas unit (texts are rendered at that size to stay sharp).
    // seconds: real time, for the caret's blink.
    void Build(World& world, TextSource* texts, float pixelScale, double seconds);

    const std::vector<UiQuad>& Quads() const { return quads_; }
    const std::vector<UiBatch>& Batches() const { return batches_; }
    // The last quad that covers the whole canvas in one opaque flat colour (a screen's own
    // background), or none (NoCover): nothing drawn before it shows, the scene included.
    static constexpr size_t NoCover = SIZE_MAX;
    size_t Cover() const { return cover_; }

    // The looks, shared with tests.
    static Color PressedLook(Color c);
    static Color DisabledLook(Color c);
    static constexpr float PressedScale = 0.95f;

private:
    struct Affine {
        float A = 1, B = 0, C = 0, D = 1, Tx = 0, Ty = 0;  // p' = (A x + C y + Tx, B x + D y + Ty)
        Vec2 Apply(Vec2 p) const { return {A * p.x + C * p.y + Tx, B * p.x + D * p.y + Ty}; }
        Vec2 ApplyVector(Vec2 v) const { return {A * v.x + C * v.y, B * v.x + D * v.y}; }
        Affine Then(const Affine& outer) const;  // outer applied after this
    };
    static Affine AboutPoint(Vec2 pivot, float scaleX, float scaleY, float degrees);
    Affine ElementTransform(const Object& object, double seconds) const;

    void AddElement(UiRect& rect, TextSource* texts, float pixelScale, double seconds);
    void AddText(std::string_view content, const Rect& box, float fontSize, bool bold, TextAlign align,
                 Color color, const Affine& m, TextSource* texts, float pixelScale);
    void Push(const UiQuad& quad, uint32_t texture);
    static UiQuad MakeQuad(const Rect& r, const Affine& m, Color tint);

    std::vector<UiRect*> order_;
    std::vector<UiQuad> quads_;
    std::vector<UiBatch> batches_;
    size_t cover_ = NoCover;
};

}  // namespace eng::sdl
