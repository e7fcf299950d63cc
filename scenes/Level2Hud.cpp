// The versus run's interface; see Level2Hud.h.
#include "scenes/Level2Hud.h"

#include <string>
#include <string_view>

#include "platform/Animator.h"
#include "platform/Object.h"
#include "platform/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "scenes/Level1Look.h"
#include "scenes/RowLayout.h"
#include "scenes/SceneKit.h"

namespace swapline::level2 {

namespace {

using kit::At;
using level1::GoldColor;
using level1::ImageOf;
using level1::SpeedUpPalette;

// The two halves of the screen: the player's on the left, over the player's track, the computer's
// on the right.
constexpr float PlayerHalfX = 270;
constexpr float BotHalfX = 810;

eng::Object& PoppingLabel(eng::World& world, eng::Object& parent, std::string_view name, kit::Place place,
                          float fontSize, eng::Color color) {
    eng::Object& label = kit::Label(world, parent, name, "", place, fontSize, color, true);
    label.Add<eng::Animator>().AddState("Increase Animation", kit::ScalePop(0.6f, 0.3f, 1.3f));
    return label;
}

// Each side's name, hearts and score stand on a dark card at the top of its half, clear of a
// phone's status bar, so they read on any sky; extra hearts and shields line up under the card.
constexpr float CardTop = kit::SafeTop + 10;
constexpr eng::Vec2 CardSize{500, 250};
constexpr float NameRowY = CardTop + 55;
constexpr float ScoreY = CardTop + 170;
constexpr eng::Color CardColor{0.04f, 0.06f, 0.12f, 0.72f};

// A side's score texts, on its card; the names carry the side's suffix ("" or "2").
SideTexts BuildSideTexts(eng::World& world, eng::Object& canvas, float x, std::string_view suffix) {
    const std::string s(suffix);
    kit::Picture(world, canvas, "SideCard" + s, "Panel", CardColor,
                 At({0, 0}, {x, CardTop + CardSize.y / 2}, {CardSize.x, CardSize.y}));
    SideTexts texts;
    texts.ScoreText = &kit::Label(world, canvas, "ScoreText" + s, "0", At({0, 0}, {x, ScoreY}, {460, 130}), 110,
                                  kit::White, true);
    texts.BigScoreText = &kit::Label(world, canvas, "BigScoreText" + s, "", At({0, 0.3f}, {x, 0}, {520, 260}),
                                     200, kit::White, true);
    texts.BigScoreText->SetActive(false);
    texts.PlusTextLeft = &kit::Label(world, canvas, "PlusTextLeft" + s, "+1",
                                     At({0, 0.6f}, {x - 120, 0}, {200, 100}), 64, SpeedUpPalette[0], true);
    texts.PlusTextRight = &kit::Label(world, canvas, "PlusTextRight" + s, "+1",
                                      At({0, 0.6f}, {x + 120, 0}, {200, 100}), 64, SpeedUpPalette[0], true);
    // The ratio labels show only while they pop after a cube.
    for (eng::Object* label : {texts.PlusTextLeft, texts.PlusTextRight}) label->SetLocalScale({0, 0, 1});
    return texts;
}

// A side's name and hearts on its card, and the rows of extra hearts and shields below it.
SideHearts BuildSideHearts(eng::World& world, eng::Object& canvas, float x, std::string_view name,
                           std::string_view suffix) {
    const std::string s(suffix);
    SideHearts side;
    kit::Label(world, canvas, "SideName" + s, name, At({0, 0}, {x - 140, NameRowY}, {180, 70}), 52, kit::White, true);
    eng::Object& heartsRow = kit::Group(world, canvas, "Hearts" + s, At({0, 0}, {x + 90, NameRowY}, {260, 72}));
    for (int i = 0; i < 3; ++i)
        side.Hearts[static_cast<size_t>(i)] = &kit::Picture(
            world, heartsRow, std::string(suffix.empty() ? "" : "Bot ") + "Heart " + std::to_string(i + 1),
            "heart", kit::RedColor, At({0, 0.5f}, {46.0f + 84.0f * static_cast<float>(i), 0}, {72, 72}));
    const float under = CardTop + CardSize.y;
    side.HeartGp = &kit::Group(world, canvas, "HeartGp" + s, At({0, 0}, {x, under + 40}, {300, 56}));
    side.HeartGp->Add<RowLayout>();
    side.ShieldGp = &kit::Group(world, canvas, "ShieldGp" + s, At({0, 0}, {x, under + 102}, {300, 56}));
    side.ShieldGp->Add<RowLayout>();
    return side;
}

// The speed button, with its gauge above it, and the eye button beside it.
void BuildSpeedButton(eng::World& world, eng::Object& canvas, Hud& hud) {
    hud.SliderGroup = &kit::Group(world, canvas, "SpeedUpSliderGP", At({0.5f, 1}, {0, -330}, {560, 44}));
    kit::Picture(world, *hud.SliderGroup, "SpeedSliderBack", "", {0, 0, 0, 0.45f},
                 At({0.5f, 0.5f}, {}, {560, 44}));
    hud.Slider =
        &kit::Picture(world, *hud.SliderGroup, "SpeedSlider", "", GoldColor, At({0.5f, 0.5f}, {}, {548, 32}));
    ImageOf(*hud.Slider).Fill = eng::FillMethod::Horizontal;
    hud.SliderGroup->SetActive(false);
    hud.SpeedButton =
        &kit::Button(world, canvas, "SpeedButton", "HOLD TO SPEED UP", At({0.5f, 1}, {0, -170}, {560, 190}));
    // The eye button's two pictures are a full and an open circle (Activations2.EyeBtnSprite).
    hud.EyeButton = &kit::Button(world, canvas, "EyeBtn", "VIEW", At({1, 1}, {-110, -170}, {170, 170}),
                                 kit::SoftButtonColor);
    if (auto* picture = hud.EyeButton->Owner().Get<eng::Image>()) picture->Sprite = "circle";
}

}  // namespace

HudTexts BuildHudTexts(eng::World& world) {
    HudTexts texts;
    texts.Canvas = &kit::Canvas(world, "Canvas", 0);
    texts.Player = BuildSideTexts(world, *texts.Canvas, PlayerHalfX, "");
    texts.Bot = BuildSideTexts(world, *texts.Canvas, BotHalfX, "2");
    return texts;
}

Hud BuildHud(eng::World& world, eng::Object& canvas) {
    Hud hud;
    hud.Player = BuildSideHearts(world, canvas, PlayerHalfX, "YOU", "");
    hud.Bot = BuildSideHearts(world, canvas, BotHalfX, "BOT", "2");
    hud.StartText =
        &PoppingLabel(world, canvas, "StartText", At({0.5f, 0.4f}, {}, {800, 400}), 300, kit::White);
    hud.StartText->SetActive(false);
    hud.IncreaseRatioText = &PoppingLabel(world, canvas, "IncreasePlusRatioText",
                                          At({0, 0.45f}, {PlayerHalfX, 0}, {500, 240}), 170, GoldColor);
    hud.IncreaseRatioText->SetActive(false);
    hud.BotIncreaseRatioText = &kit::Label(world, canvas, "IncreasePlusRatioText2", "",
                                           At({0, 0.45f}, {BotHalfX, 0}, {500, 240}), 170);
    hud.BotIncreaseRatioText->SetActive(false);
    hud.ParticlePos = &kit::Group(world, canvas, "_ParticlePos", At({0, 0.45f}, {PlayerHalfX, 0}, {10, 10}));
    BuildSpeedButton(world, canvas, hud);
    return hud;
}

}  // namespace swapline::level2
