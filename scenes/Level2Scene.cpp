// Scene "Level 2": the versus run, the player's pair racing the computer's on two tracks side by
// side.
//
// Outline, in build order:
//   1. the main camera with its states, framing both tracks in portrait, and the light;
//   2. each side's controller object, and the interface's canvas with both sides' score texts that
//      the pairs write to (Level2Hud);
//   3. the sides (Level2Side): the player's pair at x -3 with its controller's components in start
//      order, the carrier of both tracks with their first pieces and the roadsides, and the
//      player's collector; then the computer's pair at x 5, moving itself, with its components and
//      collector; then the shared index maker, which starts after both spawners and lays both first
//      stretches;
//   4. the interface: both sides' hearts, the countdown's text, the speed and eye buttons
//      (Level2Hud), and the end layer with the shared end panel (Level2Panels);
//   5. the power-up controller, the scoring parts (Level2Scoring) and the power-ups
//      (Level2PowerUps);
//   6. the buttons' bindings (Level2Bindings), and the references from the sides' components to
//      the interface, the end panel and the templates.
#include <iterator>

#include "platform/Animator.h"
#include "platform/Camera.h"
#include "platform/Light.h"
#include "platform/Object.h"
#include "platform/World.h"
#include "scenes/Level1Look.h"
#include "scenes/Level1Templates.h"
#include "scenes/Level2Bindings.h"
#include "scenes/Level2Parts.h"
#include "scenes/Level2PowerUps.h"
#include "scenes/Level2Scoring.h"
#include "scenes/RunLook.h"
#include "scenes/SceneKit.h"
#include "scenes/Scenes.h"
#include "versus/Activations2.h"
#include "versus/Activations3.h"
#include "versus/PlayerAnimations2.h"
#include "versus/PlayerAnimations3.h"
#include "versus/PlayerCollisions2.h"
#include "versus/PowerUpController.h"
#include "versus/SceneManager2.h"
#include "versus/SceneManager3.h"
#include "versus/Spawner2.h"

namespace swapline {

namespace {

using namespace level2;

// The haze at the horizon, also what shows between the two tracks, under the single run's blue sky.
constexpr eng::Color HorizonColor{125 / 255.0f, 139 / 255.0f, 117 / 255.0f, 1};

// The camera stands above and behind the middle of the two tracks, far enough back that both
// pairs and the groups coming at them fit the width of a portrait screen.
constexpr eng::Vec3 CameraPlace{1, 14, -19};
constexpr eng::Vec3 CameraAngle{30, 0, 0};
// The countdown brings it down from high above into place; the end zooms in between the pairs.
constexpr eng::Vec3 HighCameraPlace{1, 22, -12};
constexpr eng::Vec3 HighCameraAngle{60, 0, 0};
constexpr eng::Vec3 ZoomCameraPlace{1, 6, -9};
constexpr eng::Vec3 ZoomCameraAngle{24, 0, 0};

eng::Light& BuildCameraAndLight(eng::World& world) {
    eng::Object& cameraObject = world.Create("Main Camera");
    cameraObject.SetLocalPosition(CameraPlace);
    cameraObject.SetLocalEulerAngles(CameraAngle);
    eng::Camera& camera = cameraObject.Add<eng::Camera>();
    camera.Background = HorizonColor;
    camera.SkyTop = level1::SkyTopColor;
    camera.Far = 260;
    eng::Animator& animator = cameraObject.Add<eng::Animator>();
    animator.AddState(std::string(PlayerSide::CountdownCameraState),
                      kit::MoveClip(1, HighCameraPlace, CameraPlace, HighCameraAngle, CameraAngle));
    animator.AddState(std::string(VersusSceneManagerOf<PlayerSide>::ZoomState),
                      kit::MoveClip(1.2f, CameraPlace, ZoomCameraPlace, CameraAngle, ZoomCameraAngle));
    return world.Create("Directional Light").Add<eng::Light>();
}

// Both sides' ending reads and writes the one end panel.
template <class Manager>
void ConnectEnd(Manager& sceneManager, const EndLayer& end) {
    sceneManager.GameoverPanel = end.GameoverPanel;
    sceneManager.GameoverCanvas = end.Canvas;
    sceneManager.WinCircle = end.WinCircle;
    sceneManager.EndPanelTitle = end.EndPanelTitle;
}

// The side's hearts and shields, and what its icons and effects are made from.
template <class Side>
void ConnectHearts(SideOf<Side>& side, const SideHearts& hearts, const SideTexts& texts,
                   const level1::RunEffects& effects) {
    auto& activations = *side.activations;
    activations.HeartGp = hearts.HeartGp;
    activations.ShieldGp = hearts.ShieldGp;
    activations.Hearts = hearts.Hearts;
    activations.ApearEreaParticle = effects.Appear;
    activations.MagnetParticlePrefab = effects.Magnet;
    activations.ExtraHeart = level1::IconTemplate("ExtraHeart", "heart", level1::GoldColor);
    activations.Shield = level1::IconTemplate("Shield", "shield", level1::ShieldColor);
    activations.PlusTextLeft = level1::TextOf(*texts.PlusTextLeft);
    activations.PlusTextRight = level1::TextOf(*texts.PlusTextRight);
    activations.SpeedUpColors.assign(std::begin(level1::SpeedUpPalette), std::end(level1::SpeedUpPalette));
    side.playerAnimations->SkullParticlePrifabs = effects.Skull;
}

void Connect(Scene& scene) {
    const level1::RunEffects effects = level1::MakeRunEffects();
    PlayerTrack& player = scene.Player.Side;
    BotTrack& bot = scene.Bot;
    const Hud& hud = scene.Interface;
    const EndLayer& end = scene.End;

    SceneManager2& sceneManager2 = *player.sceneManager;
    SceneManager3& sceneManager3 = *bot.sceneManager;
    sceneManager2.sceneManager3 = &sceneManager3;
    sceneManager3.sceneManager2 = &sceneManager2;
    ConnectEnd(sceneManager2, end);
    ConnectEnd(sceneManager3, end);
    sceneManager2.RewardedCoinGp = end.RewardedCoinGp;
    sceneManager2.WinNum = end.WinNum;
    sceneManager2.RewardedCoinNumTxt = end.RewardedCoinNumTxt;
    sceneManager2.SaveFailedText = end.SaveFailedText;

    player.spawner->StartText = hud.StartText;

    ConnectHearts(player, hud.Player, scene.Texts.Player, effects);
    ConnectHearts(bot, hud.Bot, scene.Texts.Bot, effects);
    // Either side spends the saved extra hearts and shields that both show.
    player.activations->rivalActivations = bot.activations;
    bot.activations->rivalActivations = player.activations;
    Activations2& activations2 = *player.activations;
    activations2.SpeedUpSliderGP = hud.SliderGroup;
    activations2.SpeedButton = &hud.SpeedButton->Owner();
    activations2.ParticlePos = hud.ParticlePos;
    activations2.WarpSpeedEffectParticle = effects.Warp;
    activations2.RatioUpParticlePrefab = effects.RatioUp;
    activations2.IncreasePlusRatioText = level1::TextOf(*hud.IncreaseRatioText);
    activations2.SpeedSlider = &level1::ImageOf(*hud.Slider);
    activations2.LinearLight = scene.Light;
    activations2.EyeBtn = hud.EyeButton;
    activations2.EyeBtnSprite = {"circle", "ring"};
    bot.activations->IncreasePlusRatioText = level1::TextOf(*hud.BotIncreaseRatioText);

    // The player's side answers its events as the single run does: sparks where a right cube was
    // taken, the ratio labels rising from the runner, the edge flash and a vibration on a lost
    // heart, the speed button greyed while the fast run sets the pace.
    RunLook& raceLook = scene.Texts.Canvas->Add<RunLook>();
    const SideTexts& texts = scene.Texts.Player;
    raceLook.PlusTexts = {level1::TextOf(*texts.PlusTextLeft), level1::TextOf(*texts.PlusTextRight)};
    raceLook.RunnerSlots = {player.Pair.LeftPlayer, player.Pair.RightPlayer};
    raceLook.SpeedButton = hud.SpeedButton;
    raceLook.Canvas = scene.Texts.Canvas;
    raceLook.SideLifes = &SceneManager2::Lifes;
    raceLook.SideFastRun = &Activations2::IsInFastRun;
    raceLook.SideOrangeWave = &SceneManager2::IsOrangeWave;
    raceLook.RatioLabelState = std::string(PlayerCollisions2::RatioLabelState);
    raceLook.TrackMiddleX = PlayerTrackX;
    raceLook.Sparks = effects.Sparks;
}

}  // namespace

void BuildLevel2Scene(eng::World& world) {
    Scene scene;
    scene.Light = &BuildCameraAndLight(world);

    const SideController playerControls = BuildSideController(world, "GameController2");
    const SideController botControls = BuildSideController(world, "GameController3");
    scene.Texts = BuildHudTexts(world);
    scene.Player = BuildPlayerSide(world, playerControls, scene.Texts.Player);
    scene.Bot = BuildBotSide(world, botControls, scene.Texts.Bot, scene.Player);
    scene.multiPlayerController = &BuildIndexMaker(world, scene.Player.Side, scene.Bot);

    scene.Interface = BuildHud(world, *scene.Texts.Canvas);
    scene.End = BuildEndLayer(world);

    PowerUpController& powerUpController = world.Create("PowerUpController").Add<PowerUpController>();
    powerUpController.SoundAudio = playerControls.SoundAudio;
    scene.powerUpController = &powerUpController;
    BuildLevel2Scoring(world, scene);
    BuildLevel2PowerUps(world, scene);

    BindButtons(scene);
    Connect(scene);
}

}  // namespace swapline
