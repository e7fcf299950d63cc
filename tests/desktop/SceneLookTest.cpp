// What the scenes look like, checked on what they build and on frames drawn of them: every sprite
// name reads as the shape it means, the run's interface stays clear of a phone's status bar, every
// caption fits on one line, and the run's texts stand out from what is drawn behind them.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "GlTestContext.h"
#include "platform/Application.h"
#include "platform/Object.h"
#include "platform/World.h"
#include "platform/sdl/SceneDrawList.h"
#include "platform/sdl/SpriteShapes.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/UiSystem.h"
#include "save/Keys.h"
#include "scenes/SceneKit.h"
#include "tests/support/GameFixture.h"

namespace swapline::testing {
namespace {

using eng::sdl::UiShape;

template <class T>
void Every(const eng::Object& object, std::vector<T*>& out) {
    if (auto* component = object.Get<T>()) out.push_back(component);
    for (const eng::Object* child : object.Children()) Every(*child, out);
}

template <class T>
std::vector<T*> EveryInWorld(eng::World& world) {
    std::vector<T*> found;
    for (const eng::Object* root : world.Roots()) Every(*root, found);
    return found;
}

// Drawing the effects that only a window shows, as the window does.
class SceneLookTest : public GameFixture {
protected:
    void SetUp() override {
        kit::Cosmetics::Drawn = true;
        GameFixture::SetUp();
    }
    void TearDown() override {
        GameFixture::TearDown();
        kit::Cosmetics::Drawn = false;
    }
    // The single run past its countdown, with no help page.
    void StartRun(int coins = 1000) {
        Store().SetInt(keys::BestScore, 30);
        Store().SetInt(keys::TotalCoins, coins);
        LoadScene("Level 1");
        ASSERT_TRUE(Run(5));
    }
    // The versus race past its countdown.
    void StartRace() {
        Store().SetString(keys::HardshipLevel, "Medium");
        LoadScene("Level 2");
        ASSERT_TRUE(Run(6));
    }
    eng::World& World() { return App().GetWorld(); }
    // Every sprite name the three scenes use once they have been running a while.
    void CollectSprites(std::set<std::string>& seen) {
        for (const char* scene : {"Menu", "Level 1", "Level 2"}) {
            LoadScene(scene);
            ASSERT_TRUE(Run(6));
            for (const eng::Image* image : EveryInWorld<eng::Image>(World())) seen.insert(image->Sprite);
        }
    }
};

// ---- shapes ---------------------------------------------------------------------------------------

// The shape each sprite name the scenes use must read as. A name that is not here fails the test
// until it is added with the shape it means; a name that picks another shape fails it too (as "Play
// Button" once drew the wheel's video button as a stretched triangle).
const std::map<std::string, UiShape>& MeantShapes() {
    static const std::map<std::string, UiShape> shapes = {
        {"", UiShape::Rect},
        {"Background", UiShape::Rect},
        {"Backdrop", UiShape::Rect},
        {"Panel", UiShape::RoundedRect},
        {"Button", UiShape::RoundedRect},
        {"Start Button", UiShape::RoundedRect},
        {"Round Button", UiShape::RoundedRect},
        {"Video Button", UiShape::RoundedRect},
        {"Round", UiShape::RoundedRect},
        {"bar", UiShape::RoundedRect},
        {"Close", UiShape::Cross},
        {"Back", UiShape::ArrowLeft},
        {"Arrow", UiShape::ArrowLeft},
        {"Circle", UiShape::Circle},
        {"dot", UiShape::Circle},
        {"Diamond", UiShape::Diamond},
        {"diamond", UiShape::Diamond},
        {"Heart", UiShape::Heart},
        {"heart", UiShape::Heart},
        {"Shield", UiShape::Shield},
        {"shield", UiShape::Shield},
        {"Star", UiShape::Star},
        {"star", UiShape::Star},
        {"Speed", UiShape::Speed},
        {"speed", UiShape::Speed},
        {"Bolt", UiShape::Bolt},
        {"bolt", UiShape::Bolt},
        {"hand", UiShape::Hand},
        {"Edge Frame", UiShape::Frame},
        {"Play", UiShape::Play},  // the shop's auto-run: the pair runs by itself
        {"Ring", UiShape::Ring},  // the shop's recolouring
        {"circle", UiShape::Circle},  // the race's eye button, a full and an open circle
        {"ring", UiShape::Ring},
    };
    return shapes;
}

TEST_F(SceneLookTest, EverySpriteTheScenesUseReadsAsTheShapeItMeans) {
    std::set<std::string> seen;
    ASSERT_NO_FATAL_FAILURE(CollectSprites(seen));
    for (const std::string& sprite : seen) {
        auto meant = MeantShapes().find(sprite);
        if (meant == MeantShapes().end()) {
            ADD_FAILURE() << "sprite \"" << sprite << "\" has no meant shape in this test; add it";
            continue;
        }
        EXPECT_EQ(eng::sdl::SpriteShapes::ForName(sprite), meant->second) << '"' << sprite << '"';
    }
    // The pictures that were mistaken before are among what the scenes use.
    for (const char* sprite : {"hand", "Video Button", "Speed", "Edge Frame"})
        EXPECT_TRUE(seen.count(sprite)) << sprite;
}

// What a sprite looks like when drawn: which pixels of a square white image, drawn alone on a
// 108x192 frame (a tenth of the canvas), are lit.
std::vector<bool> DrawnMask(GlTestContext& gl, std::string_view sprite) {
    eng::Application app(eng::Application::Services{});
    eng::Object& canvas = app.GetWorld().Create("Canvas");
    canvas.Add<eng::Canvas>();
    canvas.Add<eng::UiRect>().Stretch().RaycastTarget = false;
    eng::Object& element = app.GetWorld().Create("Sprite", &canvas);
    element.Add<eng::UiRect>().Place({0.5f, 0.5f}, {0, 0}, {800, 800});
    eng::Image& image = element.Add<eng::Image>();
    image.Sprite = std::string(sprite);
    image.Tint = {1, 1, 1, 1};
    gl.Draw(app.GetWorld());
    std::vector<bool> mask;
    for (int y = 0; y < 192; ++y)
        for (int x = 0; x < 108; ++x) mask.push_back(gl.At(x, y).Brightness() > 3 * 128);
    return mask;
}

int Differing(const std::vector<bool>& a, const std::vector<bool>& b) {
    int n = 0;
    for (size_t i = 0; i < a.size(); ++i) n += a[i] != b[i];
    return n;
}

// Each shape draws as itself: the shapes differ from one another on the screen (the hand is no
// circle, the skull no disc), and every sprite name the scenes use draws as its meant shape does.
TEST_F(SceneLookTest, EverySpriteTheScenesUseDrawsAsItsMeantShape) {
    SWAPLINE_REQUIRE_DISPLAY();
    GlTestContext gl;
    std::string error;
    ASSERT_TRUE(gl.Open(108, 192, error)) << error;
    // A name for each shape, to draw it by.
    const std::map<UiShape, std::string> shapeNames = {
        {UiShape::Rect, ""},         {UiShape::RoundedRect, "Button"}, {UiShape::Circle, "Circle"},
        {UiShape::Heart, "Heart"},   {UiShape::Star, "Star"},          {UiShape::Diamond, "Diamond"},
        {UiShape::Shield, "Shield"}, {UiShape::Pause, "Pause"},        {UiShape::Play, "Play"},
        {UiShape::Ring, "Ring"},     {UiShape::Cross, "Close"},        {UiShape::ArrowLeft, "Arrow"},
        {UiShape::Bolt, "Bolt"},     {UiShape::Hand, "hand"},          {UiShape::Skull, "skull"},
        {UiShape::Speed, "speed"},   {UiShape::Frame, "Edge Frame"},
    };
    std::map<UiShape, std::vector<bool>> drawn;
    for (const auto& [shape, name] : shapeNames) {
        ASSERT_EQ(eng::sdl::SpriteShapes::ForName(name), shape) << name;
        drawn[shape] = DrawnMask(gl, name);
    }
    // Apart by more than a few pixels of the 80x80 a shape covers: a square and a rounded one, the
    // nearest pair, differ by their four corners, some 170 pixels.
    constexpr int Apart = 100;
    for (const auto& [a, maskA] : drawn)
        for (const auto& [b, maskB] : drawn) {
            if (!(a < b)) continue;
            EXPECT_GT(Differing(maskA, maskB), Apart)
                << '"' << shapeNames.at(a) << "\" and \"" << shapeNames.at(b) << "\" draw alike";
        }

    std::set<std::string> seen;
    ASSERT_NO_FATAL_FAILURE(CollectSprites(seen));
    for (const std::string& sprite : seen) {
        auto meant = MeantShapes().find(sprite);
        if (meant == MeantShapes().end()) continue;  // reported by the test above
        EXPECT_LT(Differing(DrawnMask(gl, sprite), drawn.at(meant->second)), 8)
            << '"' << sprite << "\" does not draw as " << shapeNames.at(meant->second);
    }
}

// ---- layout ---------------------------------------------------------------------------------------

TEST_F(SceneLookTest, TheRunsInterfaceKeepsClearOfTheStatusBar) {
    for (const bool race : {false, true}) {
        if (race)
            StartRace();
        else
            StartRun();
        std::vector<eng::UiRect*> drawn;
        eng::UiSystem::DrawOrder(World(), drawn);
        int checked = 0;
        for (const eng::UiRect* rect : drawn) {
            const eng::Object& object = rect->Owner();
            if (!object.Get<eng::Text>() && !object.Get<eng::Image>()) continue;
            const eng::Rect box = rect->CanvasRect();
            if (box.Width >= 1080 && box.Height >= 1920) continue;  // backdrops and the edge flash
            EXPECT_GE(box.Y, kit::SafeTop) << (race ? "race: " : "run: ") << object.Name();
            ++checked;
        }
        EXPECT_GT(checked, 5);
    }
}

// A text in a box of one line's height must fit it without wrapping.
TEST_F(SceneLookTest, EveryOneLineLabelFitsItsBox) {
    SWAPLINE_REQUIRE_DISPLAY();
    GlTestContext gl;
    std::string error;
    ASSERT_TRUE(gl.Open(64, 64, error)) << error;
    int checked = 0;
    for (const char* scene : {"Menu", "Level 1", "Level 2"}) {
        LoadScene(scene);
        ASSERT_TRUE(Run(6));
        for (const eng::Text* text : EveryInWorld<eng::Text>(World())) {
            const eng::Rect box = text->Owner().Get<eng::UiRect>()->CanvasRect();
            if (text->Content.empty() || text->Content.find('\n') != std::string::npos) continue;
            if (box.Height >= 2 * text->FontSize || box.Width <= 0) continue;  // room for more lines
            const auto pixels = static_cast<int>(std::lround(text->FontSize));
            const eng::sdl::TextTexture line =
                gl.texts->Get(text->Content, pixels, text->Bold, 0, text->Align);
            EXPECT_LE(static_cast<float>(line.Width), box.Width)
                << scene << ": \"" << text->Content << "\" of " << text->Owner().Name();
            ++checked;
        }
    }
    EXPECT_GT(checked, 20);
}

// When the hearts run out the camera closes in on the pair, and both runners stay in the portrait
// frame: their feet, their heads and an arm's reach either side.
TEST_F(SceneLookTest, TheRunnersStayInsideTheFrameWhenTheCameraClosesInAtTheEnd) {
    StartRun();
    ASSERT_TRUE(SetField("SceneManager.Lifes", "0"));
    ASSERT_TRUE(Run(2.5));  // the close-up takes 1.2 s
    eng::sdl::SceneDrawList scene;
    scene.Build(World(), 1080.0f / 1920.0f);
    ASSERT_TRUE(scene.View().HasCamera);
    const float* p = scene.View().ViewProjection.m;
    for (const char* slot : {"LeftPlayer", "RightPlayer"}) {
        const eng::Vec3 feet = Named(slot).Position();
        for (eng::Vec3 reach : {eng::Vec3{-1, 0, 0}, eng::Vec3{1, 0, 0}, eng::Vec3{-1, 2, 0}, eng::Vec3{1, 2, 0}}) {
            const eng::Vec3 q = feet + reach;
            const float x = p[0] * q.x + p[4] * q.y + p[8] * q.z + p[12];
            const float y = p[1] * q.x + p[5] * q.y + p[9] * q.z + p[13];
            const float w = p[3] * q.x + p[7] * q.y + p[11] * q.z + p[15];
            ASSERT_GT(w, 0) << slot;
            EXPECT_LT(std::abs(x / w), 1) << slot << " reach " << reach.x << "," << reach.y;
            EXPECT_LT(std::abs(y / w), 1) << slot << " reach " << reach.x << "," << reach.y;
        }
    }
}

// ---- contrast -------------------------------------------------------------------------------------

float Channel(int c) {
    const float v = static_cast<float>(c) / 255.0f;
    return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f);
}
float Luminance(Rgb c) { return 0.2126f * Channel(c.R) + 0.7152f * Channel(c.G) + 0.0722f * Channel(c.B); }
float Contrast(Rgb a, Rgb b) {
    const float la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

// Draws the frame with and without its texts: where a text changed the picture most are its
// glyphs' cores, and what lay there without it is its background. Each drawn text's contrast is the
// median over those pixels.
class RunContrastTest : public SceneLookTest {
protected:
    void SetUp() override {
        SceneLookTest::SetUp();
        SWAPLINE_REQUIRE_DISPLAY();
        std::string error;
        ASSERT_TRUE(gl_.Open(1080, 1920, error)) << error;
    }
    void ExpectReadableTexts(const char* screen) {
        gl_.Draw(World(), 1);
        const std::vector<uint8_t> withTexts = gl_.pixels;
        gl_.target->Bind();
        gl_.renderer->Draw(World(), 1080, 1920, nullptr, 1);
        gl_.target->ReadPixels(gl_.pixels);
        eng::sdl::OffscreenTarget::BindWindow();
        const std::vector<uint8_t> bare = gl_.pixels;
        auto at = [](const std::vector<uint8_t>& p, int x, int y) {
            const size_t i = (static_cast<size_t>(y) * 1080 + static_cast<size_t>(x)) * 4;
            return Rgb{p[i], p[i + 1], p[i + 2]};
        };

        std::vector<eng::UiRect*> drawn;
        eng::UiSystem::DrawOrder(World(), drawn);
        // What lies under a panel's backdrop is not there to be read while the panel is up.
        size_t firstOnTop = 0;
        for (size_t i = 0; i < drawn.size(); ++i) {
            const auto* image = drawn[i]->Owner().Get<eng::Image>();
            const eng::Rect box = drawn[i]->CanvasRect();
            if (image && image->Tint.a >= 0.5f && box.Width >= 1080 && box.Height >= 1920) firstOnTop = i + 1;
        }
        int checked = 0;
        for (size_t i = firstOnTop; i < drawn.size(); ++i) {
            const eng::UiRect* rect = drawn[i];
            const auto* text = rect->Owner().Get<eng::Text>();
            if (!text || text->Content.empty() || rect->Owner().LocalScale().x < 0.5f) continue;
            // The caption of a button that cannot be pressed now (a boost still locked) is drawn
            // faded on purpose, as inactive controls are; it need not stand out.
            const eng::Object* holder = rect->Owner().Parent();
            const auto* button = holder ? holder->Get<eng::Button>() : nullptr;
            if (button && !button->Interactable) continue;
            const eng::Rect box = rect->CanvasRect();
            struct Glyph {
                int Change;
                Rgb Ink, Behind;
            };
            std::vector<Glyph> glyphs;
            for (int y = std::max(0, static_cast<int>(box.Y));
                 y < std::min(1920, static_cast<int>(box.Y + box.Height)); ++y)
                for (int x = std::max(0, static_cast<int>(box.X));
                     x < std::min(1080, static_cast<int>(box.X + box.Width)); ++x) {
                    const Rgb ink = at(withTexts, x, y), behind = at(bare, x, y);
                    const int change =
                        std::abs(ink.R - behind.R) + std::abs(ink.G - behind.G) + std::abs(ink.B - behind.B);
                    if (change > 30) glyphs.push_back({change, ink, behind});
                }
            if (glyphs.size() < 20) continue;  // covered by something drawn later
            std::sort(glyphs.begin(), glyphs.end(),
                      [](const Glyph& a, const Glyph& b) { return a.Change > b.Change; });
            glyphs.resize(std::max<size_t>(glyphs.size() / 5, 10));
            std::vector<float> contrasts;
            for (const Glyph& g : glyphs) contrasts.push_back(Contrast(g.Ink, g.Behind));
            std::nth_element(contrasts.begin(), contrasts.begin() + static_cast<long>(contrasts.size() / 2),
                             contrasts.end());
            EXPECT_GE(contrasts[contrasts.size() / 2], 4.5f)
                << screen << ": \"" << text->Content << "\" of " << rect->Owner().Name();
            ++checked;
        }
        EXPECT_GT(checked, 0) << screen;
    }

    GlTestContext gl_;
};

TEST_F(RunContrastTest, TheRunsTextsReadOnWhatLiesBehindThem) {
    StartRun();
    ExpectReadableTexts("running");
    ASSERT_TRUE(SetField("SceneManager.Score", "250"));
    ASSERT_TRUE(SetField("SceneManager.ScoreLimitations", "30,70,200,500"));
    ASSERT_TRUE(Press("PauseButton"));
    ASSERT_TRUE(Run(0.5));
    ExpectReadableTexts("pause");
    ASSERT_TRUE(Press("ResumeButton"));
    ASSERT_TRUE(Run(4));
    ASSERT_TRUE(SetField("SceneManager.Lifes", "0"));
    ASSERT_TRUE(Run(4));
    ExpectReadableTexts("continue offer");
    ASSERT_TRUE(Press("PayCoinCancelButton"));
    ASSERT_TRUE(Run(12));
    ExpectReadableTexts("results");
}

TEST_F(RunContrastTest, TheRacesTextsReadOnWhatLiesBehindThem) {
    StartRace();
    ExpectReadableTexts("race");
    ASSERT_TRUE(Press("FightBtn"));
    ASSERT_TRUE(Run(1));
    ExpectReadableTexts("race with the attack panel");
    ASSERT_TRUE(SetField("SceneManager3.Lifes", "0"));
    ASSERT_TRUE(Run(4));
    ExpectReadableTexts("race won");
}

}  // namespace
}  // namespace swapline::testing
