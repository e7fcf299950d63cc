// The single run's interface; see Level1Hud.h.
#include "scenes/Level1Hud.h"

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

namespace swapline::level1 {

namespace {

using kit::At;

// A text that pops in when its state "Increase Animation" plays.
eng::Object& PoppingLabel(eng::World& world, eng::Object& parent, std::string_view name, kit::Place place,
                          float fontSize, eng::Color color) {
    eng::Object& label = kit::Label(world, parent, name, "", place, fontSize, color, true);
    label.Add<eng::Animator>().AddState("Increase Animation", kit::ScalePop(0.6f, 0.3f, 1.3f));
    return label;
}

// Hearts, extra hearts and shields at the top left; the score colour bar at the top right.
void BuildHeartsAndColorBar(eng::World& world, eng::Object& canvas, Hud& hud) {
    // Below the status bar and clear of the rounded corner.
    eng::Object& heartsRow =
        kit::Group(world, canvas, "Hearts", At({0, 0}, {210, kit::SafeTop + 60}, {300, 80}));
    for (int i = 0; i < 3; ++i)
        hud.Hearts[i] = &kit::Picture(world, heartsRow, "Heart " + std::to_string(i + 1), "heart", kit::RedColor,
                                      At({0, 0.5f}, {40.0f + 84.0f * static_cast<float>(i), 0}, {72, 72}));
    hud.HeartGp = &kit::Group(world, canvas, "HeartGp", At({0, 0}, {210, kit::SafeTop + 140}, {300, 64}));
    hud.HeartGp->Add<RowLayout>();
    hud.ShieldGp = &kit::Group(world, canvas, "ShieldGp", At({0, 0}, {210, kit::SafeTop + 210}, {300, 64}));
    hud.ShieldGp->Add<RowLayout>();

    hud.ColorBar =
        &kit::Group(world, canvas, "ScoreColorBarGP", At({1, 0}, {-230, kit::SafeTop + 210}, {300, 40}));
    const eng::Color barColors[] = {{0.62f, 0.32f, 0.92f}, {0.26f, 0.8f, 0.32f}, {0.13f, 0.13f, 0.16f}, {1, 0.56f, 0.1f}};
    const char* barNames[] = {"PurpleBar", "GreenBar", "BlackBar", "OrangeBar"};
    for (int i = 0; i < ColorBarSegments; ++i) {
        const eng::Color dimmed{barColors[i].r, barColors[i].g, barColors[i].b, 0.14f};
        eng::Object& segment =
            kit::Picture(world, *hud.ColorBar, barNames[i], "bar", dimmed,
                         At({0, 0.5f}, {37.5f + 75.0f * static_cast<float>(i), 0}, {70, 28}));
        hud.ColorBarImages[i] = &ImageOf(segment);
        hud.ColorBarParticlePos[i] =
            &kit::Group(world, segment, std::string("_") + barNames[i] + " Particle", At({0.5f, 0.5f}, {}, {10, 10}));
    }
}

// The speed button, with its gauge above it and the tutorial's hand beside it.
void BuildSpeedButton(eng::World& world, eng::Object& canvas, Hud& hud) {
    hud.SliderGroup = &kit::Group(world, canvas, "SpeedUpSliderGP", At({0.5f, 1}, {0, -330}, {560, 44}));
    kit::Picture(world, *hud.SliderGroup, "SpeedSliderBack", "bar", {0, 0, 0, 0.45f},
                 At({0.5f, 0.5f}, {}, {560, 44}));
    hud.Slider = &kit::Picture(world, *hud.SliderGroup, "SpeedSlider", "bar", GoldColor,
                               At({0.5f, 0.5f}, {}, {548, 32}));
    ImageOf(*hud.Slider).Fill = eng::FillMethod::Horizontal;
    hud.SliderGroup->SetActive(false);
    hud.SpeedButton =
        &kit::Button(world, canvas, "SpeedButton", "HOLD TO SPEED UP", At({0.5f, 1}, {0, -170}, {720, 190}));
    // The hand points up at the button's right end, as a finger about to press it.
    hud.HandImage =
        &kit::Picture(world, canvas, "HandImage", "hand", kit::White, At({0.5f, 1}, {300, -60}, {150, 150}));
    hud.HandImage->SetActive(false);
}

// The orange fight: a fire button at each end with its energy bar over it, shown by the fight in
// place of the speed button. The far end's is on the left (the Up key), the near end's on the right
// (the Down key).
void BuildFireButtons(eng::World& world, eng::Object& canvas, Hud& hud) {
    struct FightEnd {
        const char* Name;
        const char* Caption;
        float X;
        int Index;
    };
    const FightEnd fightEnds[] = {{"FireFar", "FIRE FAR", 280, OrangeFight::FarEnd},
                                  {"FireNear", "FIRE NEAR", 800, OrangeFight::NearEnd}};
    for (size_t i = 0; i < std::size(fightEnds); ++i) {
        const FightEnd& end = fightEnds[i];
        eng::Button& fire = kit::Button(world, canvas, end.Name, end.Caption, At({0, 1}, {end.X, -150}, {400, 170}),
                                        FireColor);
        hud.FireButtons[i] = {&fire, end.Index};
        fire.Owner().SetActive(false);
        hud.FightButtons.push_back(&fire.Owner());
        const std::string bar = std::string("EnergyBar ") + (end.Index == OrangeFight::FarEnd ? "Far" : "Near");
        kit::Picture(world, fire.Owner(), bar + " Back", "bar", {0, 0, 0, 0.5f}, At({0.5f, 0}, {0, -45}, {380, 40}));
        eng::Object& energy = kit::Picture(world, fire.Owner(), bar, "bar", GoldColor, At({0.5f, 0}, {0, -45}, {368, 28}));
        ImageOf(energy).Fill = eng::FillMethod::Horizontal;
        hud.EnergyBars[static_cast<size_t>(end.Index)] = &ImageOf(energy);
    }
}

// What a broken fight cube paid, shown for a second over the place it broke: one icon per reward
// kind, in the order of the kinds (the five upgrades, then diamonds).
void BuildRewardIcons(eng::World& world, eng::Object& canvas, Hud& hud) {
    struct RewardLook {
        const char* Name;
        const char* Sprite;
        eng::Color Tint;
    };
    const RewardLook rewardLooks[OrangeFight::RewardKinds] = {
        {"Reward ExtraHeart", "heart", kit::RedColor},    {"Reward Shield", "shield", ShieldColor},
        {"Reward ExtraChance", "star", kit::White},       {"Reward SpeedUp", "speed", GoldColor},
        {"Reward Electricity", "bolt", {1, 0.95f, 0.4f}}, {"Reward Diamonds", "diamond", {0.45f, 0.9f, 1}}};
    eng::Object& rewardLayer = kit::Group(world, canvas, "FightRewards", At({0.5f, 0.5f}, {}, {1080, 1920}));
    for (int kind = 0; kind < OrangeFight::RewardKinds; ++kind) {
        const RewardLook& look = rewardLooks[kind];
        eng::Object& icon = kit::Picture(world, rewardLayer, look.Name, look.Sprite, look.Tint,
                                         At({0, 0}, {540, 960}, {130, 130}));
        kit::Label(world, icon, std::string(look.Name) + " Amount", "", At({0.5f, 1}, {0, 40}, {300, 90}), 70, kit::White,
                   true);
        icon.SetActive(false);
        hud.RewardItems[static_cast<size_t>(kind)] = &icon;
    }
}

}  // namespace

HudTexts BuildHudTexts(eng::World& world) {
    HudTexts texts;
    texts.Canvas = &kit::Canvas(world, "Canvas", 0);
    eng::Object& canvas = *texts.Canvas;
    texts.ScoreText = &kit::Label(world, canvas, "ScoreText", "0",
                                  At({0.5f, 0}, {0, kit::SafeTop + 100}, {420, 170}), 130, kit::White, true);
    // The score reads on any sky on a backing of its own, which the run's look keeps contrasting with
    // the score's colour (see RunLook).
    eng::Image& scoreBack = texts.ScoreText->Add<eng::Image>();
    scoreBack.Sprite = "Panel";
    scoreBack.Tint = {0.04f, 0.06f, 0.12f, 0.78f};
    texts.BigScoreText =
        &kit::Label(world, canvas, "BigScoreText", "", At({0.5f, 0.32f}, {0, 0}, {900, 320}), 280, kit::White, true);
    texts.BigScoreText->SetActive(false);
    texts.PlusTextLeft = &kit::Label(world, canvas, "PlusTextLeft", "+1", At({0.5f, 0.62f}, {-330, 0}, {220, 110}),
                                     80, SpeedUpPalette[0], true);
    texts.PlusTextRight = &kit::Label(world, canvas, "PlusTextRight", "+1", At({0.5f, 0.62f}, {330, 0}, {220, 110}),
                                      80, SpeedUpPalette[0], true);
    // The ratio labels show only while they pop after a cube.
    for (eng::Object* label : {texts.PlusTextLeft, texts.PlusTextRight}) label->SetLocalScale({0, 0, 1});
    return texts;
}

Hud BuildHud(eng::World& world, eng::Object& canvas) {
    Hud hud;
    BuildHeartsAndColorBar(world, canvas, hud);
    hud.PauseButton = &kit::Button(world, canvas, "PauseButton", "II",
                                   At({1, 0}, {-110, kit::SafeTop + 70}, {120, 120}), kit::SoftButtonColor);
    hud.StartText = &PoppingLabel(world, canvas, "StartText", At({0.5f, 0.4f}, {}, {800, 400}), 300, kit::White);
    hud.StartText->SetActive(false);
    hud.IncreaseRatioText =
        &PoppingLabel(world, canvas, "IncreasePlusRatioText", At({0.5f, 0.45f}, {}, {600, 260}), 200, GoldColor);
    hud.IncreaseRatioText->SetActive(false);
    hud.ParticlePos = &kit::Group(world, canvas, "_ParticlePos", At({0.5f, 0.45f}, {}, {10, 10}));
    BuildSpeedButton(world, canvas, hud);
    BuildFireButtons(world, canvas, hud);
    BuildRewardIcons(world, canvas, hud);
    return hud;
}

}  // namespace swapline::level1
