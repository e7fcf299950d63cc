// Scene "Level 1": the single run.
//
// Outline, in build order:
//   1. the main camera with its states, and the light;
//   2. the side's controller object (Level1Side), and the interface's canvas with the score texts
//      that the runner pair writes to (Level1Hud);
//   3. the side: the runner pair, the controller's components in the order they must start, the
//      track carrier with the first ground pieces and roadsides, the templates of new ones and the
//      group templates, and the Collector behind the pair (Level1Side);
//   4. the interface: the run's HUD, the speed button, the orange fight's buttons, energy bars and
//      reward icons (Level1Hud); pause and help on a layer over everything, and the end-of-run
//      layer (Level1Panels);
//   5. the buttons' bindings (Level1Bindings), and the references from the side's components to the
//      interface, the panels and the templates (Level1Templates).
#include <array>
#include <iterator>

#include "content/SoundBank.h"
#include "platform/Animator.h"
#include "platform/Camera.h"
#include "platform/Light.h"
#include "platform/Object.h"
#include "platform/World.h"
#include "platform/ui/Button.h"
#include "run/Activations.h"
#include "run/ControllVariables2.h"
#include "run/OrangeFight.h"
#include "run/OrangeWaveItems.h"
#include "run/PlayerAnimations.h"
#include "run/SceneManager.h"
#include "run/Spawner.h"
#include "scenes/Level1Bindings.h"
#include "scenes/Level1Hud.h"
#include "scenes/Level1Look.h"
#include "scenes/Level1Panels.h"
#include "scenes/Level1Side.h"
#include "scenes/Level1Templates.h"
#include "scenes/RunLook.h"
#include "scenes/SceneKit.h"
#include "scenes/Scenes.h"

namespace swapline {

namespace {

using namespace level1;

// The track streams in pieces; it has faded out before its farthest piece ends, so no edge shows.
constexpr float ViewDistance = 95;

// The camera stands behind and above the pair, looking down the track.
constexpr eng::Vec3 CameraPlace{0, 7, -9};
constexpr eng::Vec3 CameraAngle{24, 0, 0};
// At the end of the hearts it closes in on the pair, as far as keeps both runners, falling, inside a
// portrait frame (some 2.5 either side of the middle).
constexpr eng::Vec3 ZoomPlace{0, 4.4f, -7.2f};
constexpr eng::Vec3 ZoomAngle{20, 0, 0};
// For the orange fight it comes closer and looks down the whole bar, far end at the top of the
// screen, near end at the bottom, with the runners' spotlights just out of view above; each
// countdown brings it back from there into place.
// It stands low and close, so the bar and its cubes fill the width of a phone's screen.
constexpr eng::Vec3 FightCameraPlace{0, 5.2f, -3.2f};
constexpr eng::Vec3 FightCameraAngle{34, 0, 0};

// The main camera and the light; returns the light.
eng::Light& BuildCameraAndLight(eng::World& world) {
    eng::Object& cameraObject = world.Create("Main Camera");
    cameraObject.SetLocalPosition(CameraPlace);
    cameraObject.SetLocalEulerAngles(CameraAngle);
    eng::Camera& camera = cameraObject.Add<eng::Camera>();
    camera.Background = HorizonColor;
    camera.SkyTop = SkyTopColor;
    camera.Far = ViewDistance;
    eng::Animator& cameraAnimator = cameraObject.Add<eng::Animator>();
    // The countdown brings the camera down into place; the end of the hearts zooms in on the pair;
    // the orange fight turns it down to look along the fight bar.
    cameraAnimator.AddState("Camera First State Animation",
                            kit::MoveClip(1, FightCameraPlace, CameraPlace, FightCameraAngle, CameraAngle));
    cameraAnimator.AddState("Camera Zoom Animation",
                            kit::MoveClip(1.2f, CameraPlace, ZoomPlace, CameraAngle, ZoomAngle));
    cameraAnimator.AddState("Turn Animation",
                            kit::MoveClip(1, CameraPlace, FightCameraPlace, CameraAngle, FightCameraAngle));

    eng::Object& lightObject = world.Create("Directional Light");
    return lightObject.Add<eng::Light>();
}

// The side's components learn the interface, the panels, the light and the templates.
void Connect(const Side& side, const HudTexts& texts, const Hud& hud, const RunPanels& panels, const EndLayer& end,
             eng::Light& light) {
    const RunEffects effects = MakeRunEffects();

    SceneManager& sceneManager = *side.sceneManager;
    sceneManager.GameoverPanel = end.GameoverPanel;
    sceneManager.PausePanel = panels.PausePanel;
    sceneManager.BGPanel = panels.BGPanel;
    sceneManager.PayCoinPanel = end.PayCoinPanel;
    sceneManager.NoAdsPanel = end.NoAdsPanel;
    sceneManager.HaveNotCoin = end.HaveNotCoin;
    sceneManager.PayedCoin = end.PayedCoin;
    sceneManager.TheEndPanel = end.TheEndPanel;
    sceneManager.WaitPanel = end.WaitPanel;
    sceneManager.GameoverCanvas = end.Canvas;
    sceneManager.Stars = end.Stars;
    sceneManager.HelpPanels = panels.HelpPanels;
    sceneManager.BestScore = end.BestScore;
    sceneManager.TheScore = end.TheScore;
    sceneManager.TheCoin = end.TheCoin;

    Spawner& spawner = *side.spawner;
    spawner.HandImage = hud.HandImage;
    spawner.StartText = hud.StartText;

    Activations& activations = *side.activations;
    activations.PurpleBar.push_back(hud.ColorBarImages[0]);
    activations.GreenBar.push_back(hud.ColorBarImages[1]);
    activations.BlackBar.push_back(hud.ColorBarImages[2]);
    activations.OrangeBar.push_back(hud.ColorBarImages[3]);
    for (int i = 0; i < ColorBarSegments; ++i) activations.ScoreParticlePos[i] = hud.ColorBarParticlePos[i];
    activations.SpeedUpSliderGP = hud.SliderGroup;
    activations.SpeedButton = &hud.SpeedButton->Owner();
    activations.ParticlePos = hud.ParticlePos;
    activations.HandImage = hud.HandImage;
    activations.ScoreColorBarGP = hud.ColorBar;
    activations.HeartGp = hud.HeartGp;
    activations.ShieldGp = hud.ShieldGp;
    activations.Hearts = hud.Hearts;
    activations.ApearEreaParticle = effects.Appear;
    activations.WarpSpeedEffectParticle = effects.Warp;
    activations.RatioUpParticlePrefab = effects.RatioUp;
    activations.ScoreUpParticlePrefab = effects.ScoreUp;
    activations.MagnetParticlePrefab = effects.Magnet;
    activations.CloudsPlarticlePrefab = effects.Clouds;
    activations.ExtraHeart = IconTemplate("ExtraHeart", "heart", GoldColor);
    activations.Shield = IconTemplate("Shield", "shield", ShieldColor);
    activations.PlusTextLeft = TextOf(*texts.PlusTextLeft);
    activations.PlusTextRight = TextOf(*texts.PlusTextRight);
    activations.IncreasePlusRatioText = TextOf(*hud.IncreaseRatioText);
    activations.SpeedSlider = &ImageOf(*hud.Slider);
    activations.SpeedUpColors.assign(std::begin(SpeedUpPalette), std::end(SpeedUpPalette));
    activations.LinearLight = &light;
    activations.FightBarGPPrefab = FightBarTemplate();
    activations.FightBtns = hud.FightButtons;

    OrangeFight& orangeFight = *side.orangeFight;
    orangeFight.BGPanel = panels.FightBGPanel;
    orangeFight.HelpPanel = panels.FightHelpPanel;
    orangeFight.FirePrefab = FireTemplate();
    orangeFight.LightingPrefab = LightningTemplate();
    orangeFight.RewardItems = hud.RewardItems;
    orangeFight.EnergyBar = hud.EnergyBars;
    orangeFight.ScoreText = TextOf(*texts.ScoreText);

    // The upgrade reward icons carry their upgrade's key and maximum.
    std::array<OrangeWaveItems*, ControllVariables2::UpgradeCount> waveItems{};
    for (int kind = 0; kind < ControllVariables2::UpgradeCount; ++kind)
        waveItems[static_cast<size_t>(kind)] = &hud.RewardItems[static_cast<size_t>(kind)]->Add<OrangeWaveItems>();
    ControllVariables2& controllVariables2 = *side.controllVariables2;
    controllVariables2.ExtraHeartItem = waveItems[0];
    controllVariables2.ShildItem = waveItems[1];
    controllVariables2.ExtraChanceItem = waveItems[2];
    controllVariables2.SpeedUpItem = waveItems[3];
    controllVariables2.ElectricityItem = waveItems[4];

    side.playerAnimations->SkullParticlePrifabs = effects.Skull;

    RunLook& runLook = texts.Canvas->Add<RunLook>();
    runLook.ScoreText = TextOf(*texts.ScoreText);
    runLook.PlusTexts = {TextOf(*texts.PlusTextLeft), TextOf(*texts.PlusTextRight)};
    runLook.RunnerSlots = {side.Pair.LeftPlayer, side.Pair.RightPlayer};
    runLook.SpeedButton = hud.SpeedButton;
    for (size_t i = 0; i < hud.FireButtons.size(); ++i)
        runLook.FireButtons[i] = {hud.FireButtons[i].Button,
                                  hud.EnergyBars[static_cast<size_t>(hud.FireButtons[i].End)]};
    runLook.Canvas = texts.Canvas;
    runLook.ResultsTitle = end.Title;
    runLook.BalanceCaption = end.BalanceCaption;
    for (size_t kind = 0; kind < runLook.RewardItems.size() && kind < hud.RewardItems.size(); ++kind)
        runLook.RewardItems[kind] = hud.RewardItems[kind];
    runLook.OfferTexts = {end.PayCoinText, end.HaveNotCoinText};
    runLook.activations = side.activations;
    runLook.sceneManager = side.sceneManager;
    runLook.Sparks = effects.Sparks;
}

}  // namespace

void BuildLevel1Scene(eng::World& world) {
    eng::Light& light = BuildCameraAndLight(world);

    SideParams params;
    params.Tutorial = Spawner::WantsTutorial();
    const SideController controls = BuildSideController(world, params);
    const HudTexts texts = BuildHudTexts(world);
    const Side side =
        BuildSide(world, controls, {texts.ScoreText, texts.BigScoreText, texts.PlusTextLeft, texts.PlusTextRight},
                  params);

    const Hud hud = BuildHud(world, *texts.Canvas);
    const RunPanels panels = BuildRunPanels(world);
    const EndLayer end = BuildEndLayer(world, side.sceneManager->PayCoinStep);

    BindButtons(side, hud, panels, end, SoundBank::Get().Find("Click"));
    Connect(side, texts, hud, panels, end, light);
}

}  // namespace swapline
