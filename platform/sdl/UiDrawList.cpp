/*
 * Turns a world's UI into the quads and batches of one frame. Build clears the old lists, takes
 * the elements in draw order and gives each to AddElement, which works out its transform and look
 * and sends images, texts and carets through MakeQuad to Push. Push drops quads that would not
 * show, groups the rest into batches and notes the last covering quad. Layout is in canvas units;
 * pixels matter only when a text's texture is requested. The lists are reused, so references from
 * Quads and Batches see new contents after the next Build.
 */
#include "platform/sdl/UiDrawList.h"

#include <algorithm>
#include <cmath>

#include "platform/Object.h"
#include "platform/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/UiSystem.h"

namespace eng::sdl {

namespace {

constexpr size_t ReservedQuads = 1024;
constexpr int MaxTextPixels = 512;
constexpr float CaretBlinkSeconds = 0.5f;

// The Rec. 709 weights sum to 1, so white gives 1 and a grey gives its own value.
float Luminance(Color c) { return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b; }

const Button* NearestButton(const Object& object) {
    for (const Object* o = &object; o; o = o->Parent())
        if (const auto* button = o->Get<Button>()) return button;
    return nullptr;
}

// Tells whether a line can be broken at all. AddText asks for no wrapping otherwise, so a single
// long word stays on one line and may run past its box.
bool HasWords(std::string_view text) { return text.find_first_of(" \n") != std::string_view::npos; }

// An untextured, uncut, unturned rectangle without transparency over all of the canvas.
bool CoversTheCanvas(const UiQuad& q, uint32_t texture) {
    // The test errs towards no: a quad mirrored by a negative scale has its origin at the far edge
    // and fails, even if it does cover the canvas.
    return texture == 0 && q.Tint.a >= 1 && q.Shape == static_cast<float>(UiShape::Rect) &&
           q.Fill == static_cast<float>(FillMethod::None) && q.AxisX.y == 0 && q.AxisY.x == 0 &&
           q.Origin.x <= 0 && q.Origin.y <= 0 && q.Origin.x + q.AxisX.x >= UiRect::CanvasWidth &&
           q.Origin.y + q.AxisY.y >= UiRect::CanvasHeight;
}

}  // namespace

// The matrix product of o and this, so a point goes through this first. Doubling, then a move by
// 10, takes x = 3 to 16; the other order would give 26.
UiDrawList::Affine UiDrawList::Affine::Then(const Affine& o) const {
    return {o.A * A + o.C * B, o.B * A + o.D * B,          o.A * C + o.C * D,
            o.B * C + o.D * D, o.A * Tx + o.C * Ty + o.Tx, o.B * Tx + o.D * Ty + o.Ty};
}

UiDrawList::Affine UiDrawList::AboutPoint(Vec2 pivot, float sx, float sy, float degrees) {
    // The canvas's y points down, so a positive angle turns counter-clockwise on screen.
    float radians = -degrees * DegToRad;
    float cs = std::cos(radians), sn = std::sin(radians);
    Affine m;
    m.A = cs * sx;
    m.B = sn * sx;
    m.C = -sn * sy;
    m.D = cs * sy;
    // The translation holds the pivot still. With pivot x 100, scale 0.95 and no turn, Tx is 5:
    // 100 stays at 100 and 200 moves to 195.
    m.Tx = pivot.x - (m.A * pivot.x + m.C * pivot.y);
    m.Ty = pivot.y - (m.B * pivot.x + m.D * pivot.y);
    return m;
}

UiDrawList::UiDrawList() {
    order_.reserve(512);
    quads_.reserve(ReservedQuads);
    batches_.reserve(256);
}

Color UiDrawList::PressedLook(Color c) { return {c.r * 0.8f, c.g * 0.8f, c.b * 0.8f, c.a}; }

Color UiDrawList::DisabledLook(Color c) {
    float grey = Luminance(c);
    // Three quarters of the way to grey, then darker and fainter: opaque pure red ends near (0.35,
    // 0.14, 0.14) with alpha 0.55.
    Color g = Color::Lerp(c, {grey, grey, grey, c.a}, 0.75f);
    return {g.r * 0.85f, g.g * 0.85f, g.b * 0.85f, c.a * 0.55f};
}

UiDrawList::Affine UiDrawList::ElementTransform(const Object& object, double seconds) const {
    Affine m;
    // Goes from the element outward, so an ancestor's scale and turn apply after those nearer the
    // element. Each pivot can come from the plain CanvasRect, because the outer transforms applied
    // later carry it along.
    for (const Object* o = &object; o; o = o->Parent()) {
        const auto* rect = o->Get<UiRect>();
        if (!rect) continue;
        Vec3 s = o->LocalScale();
        float angle = rect->SmoothTurnSeconds > 0 ? rect->DrawnTurn(o->LocalEulerAngles().z, seconds)
                                                  : o->LocalEulerAngles().z;
        if (s.x == 1 && s.y == 1 && angle == 0) continue;
        Rect r = rect->CanvasRect();
        Vec2 pivot{r.X + rect->Pivot.x * r.Width, r.Y + rect->Pivot.y * r.Height};
        m = m.Then(AboutPoint(pivot, s.x, s.y, angle));
    }
    return m;
}

UiQuad UiDrawList::MakeQuad(const Rect& r, const Affine& m, Color tint) {
    UiQuad q;
    // The origin is a point and takes the translation; the axes are edge vectors and must not.
    q.Origin = m.Apply({r.X, r.Y});
    q.AxisX = m.ApplyVector({r.Width, 0});
    q.AxisY = m.ApplyVector({0, r.Height});
    q.Tint = tint;
    return q;
}

void UiDrawList::Push(const UiQuad& quad, uint32_t texture) {
    if (quad.Tint.a <= 0.003f) return;
    // Scaled to nothing (a label between its pops): no pixel to draw, no batch to break.
    if (quad.AxisX.x * quad.AxisY.y - quad.AxisX.y * quad.AxisY.x == 0) return;
    // Relies on the enum's order: Hand and the shapes after it are the rare ones. Text quads keep
    // Shape 0 and so are not rare.
    const bool rare = quad.Shape >= static_cast<float>(UiShape::Hand);
    // A batch is a run of neighbouring quads, since sorting by texture would break the
    // back-to-front order. An image, a text and another image make three batches.
    if (batches_.empty() || batches_.back().Texture != texture || batches_.back().RareShapes != rare)
        batches_.push_back({texture, static_cast<uint32_t>(quads_.size()), 0, rare});
    // The size before push_back is the index this quad is about to get. A later cover replaces an
    // earlier one.
    if (CoversTheCanvas(quad, texture)) cover_ = quads_.size();
    quads_.push_back(quad);
    UiBatch& batch = batches_.back();
    ++batch.Count;
    batch.MaxShape = std::max(batch.MaxShape, static_cast<UiShape>(static_cast<int>(quad.Shape)));
    batch.Fills = batch.Fills || quad.Fill != static_cast<float>(FillMethod::None);
}

void UiDrawList::Build(World& world, TextSource* texts, float pixelScale, double seconds) {
    quads_.clear();
    batches_.clear();
    cover_ = NoCover;
    // The lists are cleared before this check, so a scale that is zero, negative, NaN or infinite
    // gives an empty frame and not the previous one.
    if (!(pixelScale > 0) || !std::isfinite(pixelScale)) return;
    UiSystem::DrawOrder(world, order_);
    for (UiRect* rect : order_) AddElement(*rect, texts, pixelScale, seconds);
}

void UiDrawList::AddElement(UiRect& rect, TextSource* texts, float pixelScale, double seconds) {
    const Object& object = rect.Owner();
    Rect box = rect.CanvasRect();
    if (!(box.Width > 0 && box.Height > 0)) {
        // A text may sit in a zero-sized rectangle and still be meant to show; nothing else can.
        if (!object.Get<Text>()) return;
    }
    Affine m = ElementTransform(object, seconds);

    // The button look reaches the button's own drawing and everything on it.
    bool pressed = false, disabled = false;
    if (const Button* button = NearestButton(object)) {
        // Disabled wins over held, so the two looks never mix.
        disabled = !button->Interactable || !button->Enabled();
        pressed = !disabled && button->IsHeld();
        if (pressed) {
            if (const auto* buttonRect = button->Owner().Get<UiRect>()) {
                Vec2 centre = buttonRect->CanvasRect().Center();
                // The button and everything on it shrink about the same centre, so a label keeps
                // its place on the button.
                m = m.Then(AboutPoint(centre, PressedScale, PressedScale, 0));
            }
        }
    }
    auto look = [&](Color c) { return disabled ? DisabledLook(c) : pressed ? PressedLook(c) : c; };

    if (const auto* image = object.Get<Image>(); image && image->Enabled()) {
        UiQuad q = MakeQuad(box, m, look(image->Tint));
        UiShape shape = SpriteShapes::ForName(image->Sprite);
        q.Shape = static_cast<float>(shape);
        q.Corner = shape == UiShape::RoundedRect ? SpriteShapes::CornerFraction : 0;
        q.Fill = static_cast<float>(image->Fill);
        q.FillAmount = image->Fill == FillMethod::None ? 1 : image->FillAmount();
        if (image->Fill == FillMethod::None || q.FillAmount > 0) Push(q, 0);
    }

    if (const auto* text = object.Get<Text>(); text && text->Enabled()) {
        AddText(text->Content, box, text->FontSize, text->Bold, text->Align, look(text->TextColor), m, texts,
                pixelScale);
    } else if (const auto* field = object.Get<InputField>(); field && field->Enabled()) {
        // The font is half the box's height, with 0.4 of that as margin on each side: a box of 400
        // by 80 gives size 40, an inset of 16 and an inner width of 368.
        float size = box.Height * 0.5f;
        Rect inner{box.X + size * 0.4f, box.Y, std::max(box.Width - size * 0.8f, 0.0f), box.Height};
        bool empty = field->Text().empty();
        Color ink = empty ? Color{0.45f, 0.45f, 0.5f, 1} : Color{0.1f, 0.1f, 0.12f, 1};
        std::string_view shownText =
            empty ? std::string_view(field->Placeholder) : std::string_view(field->Text());
        // AddText may draw nothing, and then the last quad belongs to something else or does not
        // exist. This count lets the caret code tell.
        size_t before = quads_.size();
        AddText(shownText, inner, size, false, TextAlign::Left, look(ink), m, texts, pixelScale);
        // Shown for the first half of each second: at 3.2 s the remainder is 0.2 and the caret is
        // on, at 3.7 s it is off.
        bool caretOn = std::fmod(seconds, 2.0 * CaretBlinkSeconds) < CaretBlinkSeconds;
        if (field->Focused && caretOn) {
            // After the typed text (the last quad drawn for it), or at the start when empty.
            float x = inner.X;
            if (!empty && quads_.size() > before) {
                const UiQuad& last = quads_.back();
                x = last.Origin.x + last.AxisX.x;
            }
            Rect caret{x + 4, box.Y + box.Height * 0.2f, std::max(size * 0.08f, 3.0f), box.Height * 0.6f};
            Push(MakeQuad(caret, m, look({0.1f, 0.1f, 0.12f, 1})), 0);
        }
    }
}

void UiDrawList::AddText(std::string_view content, const Rect& box, float fontSize, bool bold,
                         TextAlign align, Color color, const Affine& m, TextSource* texts, float pixelScale) {
    if (content.empty() || !texts || !(fontSize > 0) || !std::isfinite(fontSize)) return;
    int pixels = std::clamp(static_cast<int>(std::lround(fontSize * pixelScale)), 1, MaxTextPixels);
    int wrap = HasWords(content) && box.Width > 0 ? static_cast<int>(std::lround(box.Width * pixelScale)) : 0;
    TextTexture tex = texts->Get(content, pixels, bold, wrap, align);
    if (tex.Texture == 0 || tex.Width <= 0 || tex.Height <= 0) return;

    // The texture was rendered at `pixels` for a font of `fontSize`: size it back to canvas units.
    float unitsPerPixel = fontSize / static_cast<float>(pixels);
    // Dividing by the rounded and clamped size keeps the text's canvas size right. Font size 40 at
    // scale 0.5 is rendered at 20 pixels, so a texture 100 pixels wide covers 200 units; at the
    // 512 limit the text is only less sharp.
    float w = tex.Width * unitsPerPixel, h = tex.Height * unitsPerPixel;
    // w can exceed the box: left-aligned text then runs over on the right, right-aligned on the
    // left, and centred on both sides.
    float x = align == TextAlign::Left    ? box.X
              : align == TextAlign::Right ? box.X + box.Width - w
                                          : box.X + (box.Width - w) * 0.5f;
    float y = box.Y + (box.Height - h) * 0.5f;

    if (Luminance(color) > 0.5f) {
        float drop = std::max(fontSize * 0.06f, 1.5f);
        // Pushed before the text so that it lies beneath, and with the same texture, so both can
        // share a batch. The black tint turns the white glyphs dark.
        Push(MakeQuad({x + drop * 0.5f, y + drop, w, h}, m, {0, 0, 0, color.a * 0.45f}), tex.Texture);
    }
    Push(MakeQuad({x, y, w, h}, m, color), tex.Texture);
}

}  // namespace eng::sdl
