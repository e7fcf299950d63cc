// Scene "Level 1": the single run.
//
// Outline, in build order:
//   1. the main camera with its states, and the light;
//   2. the controller object, and the score texts that the runner pair writes to;
//   3. the runner pair (scenes/RunnerPair);
//   4. the controller's components, in the order they must start: Activations and PlayerMovement
//      before SceneManager (whose start shows the hearts that Activations makes), and the pair's
//      collision components before Spawner (they set the score to 0, and the first stretch's wave
//      follows the score);
//   5. the track carrier (CameraController, EnvironmentParent) with the first ground pieces and
//      roadsides, the templates of new ones, and the Collector behind the pair;
//   6. the group templates built from content/groups.txt;
//   7. the interface: the run's HUD, the speed button, pause and help, and the end-of-run layer.
//   8. the references between them all.
#include <array>
#include <iterator>
#include <string>
#include <vector>

#include "content/GroupPatterns.h"
#include "content/SoundBank.h"
#include "platform/Animator.h"
#include "platform/Audio.h"
#include "platform/Body.h"
#include "platform/Camera.h"
#include "platform/Collider.h"
#include "platform/Light.h"
#include "platform/Object.h"
#include "platform/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiRect.h"
#include "run/Activations.h"
#include "run/CameraController.h"
#include "run/Collector.h"
#include "run/OrangeFight.h"
#include "run/PlayerAnimations.h"
#include "run/PlayerCollisions.h"
#include "run/PlayerMovement.h"
#include "ads/RewardedVideoManager.h"
#include "run/SceneManager.h"
#include "run/Spawner.h"
#include "run/TreesActivation.h"
#include "scenes/RowLayout.h"
#include "scenes/RunnerPair.h"
#include "scenes/SceneKit.h"
#include "scenes/Scenes.h"

namespace swapline {

namespace {

using kit::At;

// ---- the look of the track ------------------------------------------------------------------------

constexpr eng::Color TrackColor{0.36f, 0.38f, 0.44f};
constexpr eng::Color StripeColor{0.85f, 0.86f, 0.9f};
constexpr eng::Color GrassColor{0.42f, 0.62f, 0.33f};
constexpr eng::Color TrunkColor{0.45f, 0.31f, 0.2f};
constexpr eng::Color LeafColor{0.2f, 0.5f, 0.24f};
constexpr eng::Color SkyColor{125 / 255.0f, 139 / 255.0f, 117 / 255.0f, 1};
constexpr eng::Color GoldColor{1.0f, 0.82f, 0.25f};
constexpr eng::Color ShieldColor{0.62f, 0.5f, 1.0f};

constexpr float GroundLength = Spawner::GroundLength;
constexpr float TrackWidth = 7;
constexpr float RoadsideWidth = 59;  // from the track's edge outward; centred 33 from the middle

// The camera stands behind and above the pair, looking down the track.
constexpr eng::Vec3 CameraPlace{0, 7, -9};
constexpr eng::Vec3 CameraAngle{24, 0, 0};

// ---- ground and roadsides -------------------------------------------------------------------------

// Every piece carries a trigger along its whole length, so the Collector removes it once it has
// passed behind the pair.
void AddPassingContact(eng::Object& piece, eng::Vec3 size) {
    eng::Collider& contact = piece.Add<eng::Collider>();
    contact.Size = size;
}

eng::Object& BuildGround(eng::World& world) {
    eng::Object& ground =
        kit::ShapeObject(world, nullptr, "Ground", eng::ShapeKind::Box, TrackColor, {}, {TrackWidth, 0.2f, GroundLength});
    ground.SetTag("Ground");
    ground.Get<eng::Shape>()->Offset = {0, -0.1f, 0};
    for (float x : {-TrackWidth / 2 + 0.15f, 0.0f, TrackWidth / 2 - 0.15f})
        kit::ShapeObject(world, &ground, "_Stripe", eng::ShapeKind::Box, StripeColor, {x, 0.01f, 0},
                         {0.12f, 0.02f, GroundLength});
    AddPassingContact(ground, {TrackWidth, 1, GroundLength});
    return ground;
}

// Trees stand at fixed places along a roadside (no random draws: the run's first draw is the
// spawner's colour).
constexpr eng::Vec3 TreePlaces[] = {{-22, 0, -20}, {-9, 0, -8}, {4, 0, 3}, {-15, 0, 12}, {12, 0, 19}, {20, 0, -14}};

eng::Object& BuildRoadside(eng::World& world, bool right) {
    eng::Object& side = kit::ShapeObject(world, nullptr, right ? "RightGroundSide" : "LeftGroundSide",
                                         eng::ShapeKind::Box, GrassColor, {}, {RoadsideWidth, 0.2f, GroundLength});
    side.SetTag("Ground");
    side.Get<eng::Shape>()->Offset = {0, -0.12f, 0};
    AddPassingContact(side, {RoadsideWidth, 1, GroundLength});
    std::vector<eng::Object*> trees;
    for (eng::Vec3 place : TreePlaces) {
        // The right side mirrors the left, so the nearest trees frame the track on both sides.
        const eng::Vec3 at{right ? -place.x : place.x, 0, place.z};
        eng::Object& tree = kit::ShapeObject(world, &side, "_Tree", eng::ShapeKind::Cylinder, TrunkColor,
                                             at, {0.5f, 2.4f, 0.5f});
        tree.Get<eng::Shape>()->Offset = {0, 1.2f, 0};
        eng::Object& crown = kit::ShapeObject(world, &tree, "_Crown", eng::ShapeKind::Sphere, LeafColor,
                                              {0, 3.2f, 0}, {2.6f, 2.6f, 2.6f});
        (void)crown;
        trees.push_back(&tree);
    }
    if (right) side.Add<TreesActivation>().Trees = trees;
    return side;
}

eng::Template GroundTemplate() {
    return {"Ground", [](eng::World& world) -> eng::Object& { return BuildGround(world); }};
}

eng::Template RoadsideTemplate(bool right) {
    return {right ? "RightGroundSide" : "LeftGroundSide",
            [right](eng::World& world) -> eng::Object& { return BuildRoadside(world, right); }};
}

// Lays one authored piece of track with its roadsides at a distance; returns the ground piece.
eng::Object& LayPiece(eng::World& world, eng::Object& environment, float z) {
    eng::Object& ground = BuildGround(world);
    ground.SetParent(&environment, false);
    ground.SetLocalPosition({0, 0, z});
    eng::Object& left = BuildRoadside(world, false);
    left.SetParent(&environment, false);
    left.SetLocalPosition({-33, 0, z});
    eng::Object& right = BuildRoadside(world, true);
    right.SetParent(&environment, false);
    right.SetLocalPosition({33, 0, z});
    return ground;
}

// The first stretch ends 105 ahead (122 when its last group is a double one) and the tutorial's at
// 173. The first new stretch is laid 35 beyond the farthest authored piece, once that piece has come
// within 50; so the authored track reaches to 70, or to 140 on a tutorial run.
std::vector<float> AuthoredPieces(bool tutorial) {
    if (tutorial) return {-10, 40, 90, 140};
    return {-30, 20, 70};
}

// ---- effects --------------------------------------------------------------------------------------

struct Effects {
    eng::Template Appear = kit::EffectTemplate("Appear Area Particle", eng::EffectKind::Sparkle, {1, 1, 1, 0.9f},
                                               1.5f, 1, false, 2);
    eng::Template Warp = kit::EffectTemplate("Warp Speed Effect", eng::EffectKind::Warp, {0.8f, 0.9f, 1, 0.7f}, 12,
                                             0.6f, true);
    eng::Template RatioUp = kit::EffectTemplate("Ratio Up Particle", eng::EffectKind::Sparkle, GoldColor, 1, 1, false);
    eng::Template ScoreUp = kit::EffectTemplate("Score Up Particle", eng::EffectKind::Burst, GoldColor, 1, 1, false);
    eng::Template Magnet = kit::EffectTemplate("Magnet Particle", eng::EffectKind::Glow, {0.45f, 0.95f, 0.5f, 0.5f},
                                               4, 1.5f, true);
    eng::Template Clouds = kit::EffectTemplate("Clouds Particle", eng::EffectKind::Clouds, {0.8f, 0.82f, 0.86f, 0.8f},
                                               10, 6, true);
    eng::Template Skull = kit::EffectTemplate("Skull Particle", eng::EffectKind::Glow, {0.95f, 0.95f, 0.9f, 1}, 0.6f,
                                              1, true);
};

// ---- interface pieces -----------------------------------------------------------------------------

eng::Template IconTemplate(std::string name, std::string sprite, eng::Color tint) {
    return {name, [=](eng::World& world) -> eng::Object& {
                eng::Object& icon = world.Create(name);
                icon.Add<eng::UiRect>().Place({0, 0.5f}, {0, 0}, {64, 64});
                icon.Get<eng::UiRect>()->RaycastTarget = false;
                eng::Image& image = icon.Add<eng::Image>();
                image.Sprite = sprite;
                image.Tint = tint;
                return icon;
            }};
}

eng::Text* TextOf(eng::Object& object) { return object.Get<eng::Text>(); }

eng::Image& ImageOf(eng::Object& object) { return *object.Get<eng::Image>(); }

// A text that pops in when its state "Increase Animation" plays.
eng::Object& PoppingLabel(eng::World& world, eng::Object& parent, std::string_view name, kit::Place place,
                          float fontSize, eng::Color color) {
    eng::Object& label = kit::Label(world, parent, name, "", place, fontSize, color, true);
    label.Add<eng::Animator>().AddState("Increase Animation", kit::ScalePop(0.6f, 0.3f, 1.3f));
    return label;
}

struct HelpPage {
    const char* Title;
    const char* Body;
};

constexpr HelpPage HelpPages[] = {
    {"Swap", "Tap anywhere to swap the two runners.\nEach runner takes the cubes of its own colour."},
    {"Lines and hearts",
     "Crossing a coloured line turns a runner to that colour.\nA cube of the wrong colour costs a heart, "
     "unless you hold a shield."},
    {"Speed and milestones",
     "Hold the speed button to run faster.\nEach score milestone brings a special runner: purple, green, black, "
     "and orange for a fight."},
};

}  // namespace

void BuildLevel1Scene(eng::World& world) {
    const SoundBank& sounds = SoundBank::Get();
    const GroupPatterns& patterns = GroupPatterns::Game();
    const Effects effects;

    // ---- 1. camera and light ----------------------------------------------------------------------
    eng::Object& cameraObject = world.Create("Main Camera");
    cameraObject.SetLocalPosition(CameraPlace);
    cameraObject.SetLocalEulerAngles(CameraAngle);
    eng::Camera& camera = cameraObject.Add<eng::Camera>();
    camera.Background = SkyColor;
    camera.Far = 260;
    eng::Animator& cameraAnimator = cameraObject.Add<eng::Animator>();
    // The countdown brings the camera down into place; the end of the hearts zooms in on the pair;
    // the orange fight turns it to look across the track.
    cameraAnimator.AddState("Camera First State Animation",
                            kit::MoveClip(1, {0, 8.5f, -11.5f}, CameraPlace, {28, 0, 0}, CameraAngle));
    cameraAnimator.AddState("Camera Zoom Animation",
                            kit::MoveClip(1.2f, CameraPlace, {0, 3.6f, -4.6f}, CameraAngle, {18, 0, 0}));
    cameraAnimator.AddState("Turn Animation", kit::MoveClip(1, CameraPlace, {-9, 4, 1}, CameraAngle, {14, 90, 0}));

    eng::Object& lightObject = world.Create("Directional Light");
    eng::Light& light = lightObject.Add<eng::Light>();

    // ---- 2. controller object and the texts the pair writes to -------------------------------------
    eng::Object& controller = world.Create("GameController");
    eng::Object& soundObject = world.Create("SoundAudio", &controller);
    eng::AudioSource& soundAudio = soundObject.Add<eng::AudioSource>();
    eng::Object& musicObject = world.Create("MusicAudio", &controller);
    eng::AudioSource& musicAudio = musicObject.Add<eng::AudioSource>();
    musicAudio.Loop = true;
    eng::Object& windObject = world.Create("FastRunWindAudio", &controller);
    eng::AudioSource& windAudio = windObject.Add<eng::AudioSource>();
    windAudio.Clip = sounds.Find("Wind");
    windAudio.Loop = true;

    eng::Object& hud = kit::Canvas(world, "Canvas", 0);
    eng::Object& scoreText = kit::Label(world, hud, "ScoreText", "0", At({0.5f, 0}, {0, 150}, {600, 160}), 130,
                                        kit::White, true);
    eng::Object& bigScoreText =
        kit::Label(world, hud, "BigScoreText", "", At({0.5f, 0.32f}, {0, 0}, {900, 320}), 280, kit::White, true);
    bigScoreText.SetActive(false);
    eng::Object& plusTextLeft =
        kit::Label(world, hud, "PlusTextLeft", "+1", At({0.5f, 0.62f}, {-330, 0}, {220, 110}), 80, kit::White, true);
    eng::Object& plusTextRight =
        kit::Label(world, hud, "PlusTextRight", "+1", At({0.5f, 0.62f}, {330, 0}, {220, 110}), 80, kit::White, true);

    // ---- 3. the runner pair -----------------------------------------------------------------------
    RunnerPairRefs pairRefs;
    pairRefs.ScoreText = &scoreText;
    pairRefs.BigScoreText = &bigScoreText;
    pairRefs.PlusTextLeft = &plusTextLeft;
    pairRefs.PlusTextRight = &plusTextRight;
    pairRefs.Controller = &controller;
    const RunnerPair pair = BuildRunnerPair(world, pairRefs);

    // ---- 4. the controller's components, in start order --------------------------------------------
    Activations& activations = controller.Add<Activations>();
    PlayerMovement& playerMovement = controller.Add<PlayerMovement>();
    SceneManager& sceneManager = controller.Add<SceneManager>();
    Spawner& spawner = controller.Add<Spawner>();
    PlayerAnimations& playerAnimations = controller.Add<PlayerAnimations>();
    OrangeFight& orangeFight = controller.Add<OrangeFight>();
    controller.Add<RewardedVideoManager>();
    (void)orangeFight;

    // ---- 5. the track -----------------------------------------------------------------------------
    eng::Object& environment = world.Create("EnvironmentParent");
    environment.Add<CameraController>();
    eng::Object* lastGround = nullptr;
    for (float z : AuthoredPieces(Spawner::WantsTutorial())) lastGround = &LayPiece(world, environment, z);

    // Everything that passes behind the pair leaves this volume and goes.
    eng::Object& collector = world.Create("Collector");
    collector.SetLocalPosition({0, 1, -24});
    eng::Collider& collectorVolume = collector.Add<eng::Collider>();
    collectorVolume.Size = {130, 20, 36};
    collector.Add<eng::Body>();
    collector.Add<Collector>();

    // The effects of the fast run and the magnet hang from a fixed point above the pair.
    eng::Object& moveableObject = world.Create("MoveableObject");
    moveableObject.SetLocalPosition({0, 14.2f, -8});

    // ---- 6. groups --------------------------------------------------------------------------------
    spawner.RedLines = kit::GroupTemplates(patterns.Red);
    spawner.BlueLines = kit::GroupTemplates(patterns.Blue);
    spawner.PrimaryCubes = kit::GroupTemplates(patterns.TutorialCubes);
    spawner.PrimaryLines = kit::GroupTemplates(patterns.TutorialLines);

    // ---- 7. interface -----------------------------------------------------------------------------
    // Hearts, extra hearts and shields at the top left; the score colour bar at the top right.
    eng::Object& heartsRow = kit::Group(world, hud, "Hearts", At({0, 0}, {200, 90}, {300, 80}));
    std::array<eng::Object*, 3> hearts{};
    for (int i = 0; i < 3; ++i)
        hearts[i] = &kit::Picture(world, heartsRow, "Heart " + std::to_string(i + 1), "heart", kit::RedColor,
                                  At({0, 0.5f}, {40.0f + 84.0f * static_cast<float>(i), 0}, {72, 72}));
    eng::Object& heartGp = kit::Group(world, hud, "HeartGp", At({0, 0}, {200, 170}, {300, 64}));
    heartGp.Add<RowLayout>();
    eng::Object& shieldGp = kit::Group(world, hud, "ShieldGp", At({0, 0}, {200, 240}, {300, 64}));
    shieldGp.Add<RowLayout>();

    eng::Object& colorBar = kit::Group(world, hud, "ScoreColorBarGP", At({1, 0}, {-230, 250}, {300, 40}));
    const eng::Color barColors[] = {{0.62f, 0.32f, 0.92f}, {0.26f, 0.8f, 0.32f}, {0.13f, 0.13f, 0.16f}, {1, 0.56f, 0.1f}};
    const char* barNames[] = {"PurpleBar", "GreenBar", "BlackBar", "OrangeBar"};
    std::array<std::vector<eng::Image*>*, 4> bars{&activations.PurpleBar, &activations.GreenBar,
                                                  &activations.BlackBar, &activations.OrangeBar};
    for (int i = 0; i < 4; ++i) {
        const eng::Color dimmed{barColors[i].r, barColors[i].g, barColors[i].b, 0.14f};
        eng::Object& segment = kit::Picture(world, colorBar, barNames[i], "", dimmed,
                                            At({0, 0.5f}, {37.5f + 75.0f * static_cast<float>(i), 0}, {70, 28}));
        bars[i]->push_back(&ImageOf(segment));
        activations.ScoreParticlePos[i] =
            &kit::Group(world, segment, std::string("_") + barNames[i] + " Particle", At({0.5f, 0.5f}, {}, {10, 10}));
    }

    eng::Button& pauseButton =
        kit::Button(world, hud, "PauseButton", "II", At({1, 0}, {-90, 100}, {120, 120}), kit::SoftButtonColor);
    pauseButton.OnClick("SceneManager.Pause", [&sceneManager] { sceneManager.Pause(); });

    eng::Object& startText = PoppingLabel(world, hud, "StartText", At({0.5f, 0.4f}, {}, {800, 400}), 300, kit::White);
    startText.SetActive(false);
    eng::Object& increaseRatioText =
        PoppingLabel(world, hud, "IncreasePlusRatioText", At({0.5f, 0.45f}, {}, {600, 260}), 200, GoldColor);
    increaseRatioText.SetActive(false);
    eng::Object& particlePos = kit::Group(world, hud, "_ParticlePos", At({0.5f, 0.45f}, {}, {10, 10}));

    // The speed button, with its gauge above it and the tutorial's hand beside it.
    eng::Object& sliderGroup = kit::Group(world, hud, "SpeedUpSliderGP", At({0.5f, 1}, {0, -330}, {560, 44}));
    kit::Picture(world, sliderGroup, "SpeedSliderBack", "", {0, 0, 0, 0.45f}, At({0.5f, 0.5f}, {}, {560, 44}));
    eng::Object& slider =
        kit::Picture(world, sliderGroup, "SpeedSlider", "", GoldColor, At({0.5f, 0.5f}, {}, {548, 32}));
    ImageOf(slider).Fill = eng::FillMethod::Horizontal;
    sliderGroup.SetActive(false);
    eng::Button& speedButton =
        kit::Button(world, hud, "SpeedButton", "HOLD TO SPEED UP", At({0.5f, 1}, {0, -170}, {620, 190}));
    CameraController& cameraController = *environment.Get<CameraController>();
    speedButton.OnPress("CameraController.SpeedUp", [&cameraController] { cameraController.SpeedUp(); })
        .OnPress("Activations.IncreaseSpeedSlider", [&activations] { activations.IncreaseSpeedSlider(); })
        .OnRelease("CameraController.SpeedDown", [&cameraController] { cameraController.SpeedDown(); })
        .OnRelease("Activations.ResetSpeedSlider", [&activations] { activations.ResetSpeedSlider(); });
    eng::Object& handImage =
        kit::Picture(world, hud, "HandImage", "hand", kit::White, At({0.5f, 1}, {250, -120}, {150, 150}));
    handImage.SetActive(false);

    // Pause and help lie over the run, on a dimmed backdrop.
    eng::Object& bgPanel = kit::Panel(world, hud, "BGPanel", kit::Dim);
    eng::Object& pausePanel =
        kit::Panel(world, hud, "PausePanel", kit::PanelColor, At({0.5f, 0.5f}, {}, {760, 820}));
    kit::Label(world, pausePanel, "PauseTitle", "Paused", At({0.5f, 0}, {0, 130}, {700, 140}), 110, kit::White, true);
    kit::Button(world, pausePanel, "ResumeButton", "Resume", At({0.5f, 0}, {0, 330}, {520, 150}))
        .OnClick("SceneManager.Resume", [&sceneManager] { sceneManager.Resume(); });
    kit::Button(world, pausePanel, "PauseRestartButton", "Restart", At({0.5f, 0}, {0, 510}, {520, 150}),
                kit::SoftButtonColor)
        .OnClick("SceneManager.Restart", [&sceneManager] { sceneManager.Restart(); });
    kit::Button(world, pausePanel, "PauseMenuButton", "Menu", At({0.5f, 0}, {0, 690}, {520, 150}), kit::SoftButtonColor)
        .OnClick("SceneManager.ReturnToMenu", [&sceneManager] { sceneManager.ReturnToMenu(); });

    std::vector<eng::Object*> helpPanels;
    const int helpCount = static_cast<int>(std::size(HelpPages));
    for (int i = 0; i < helpCount; ++i) {
        const std::string name = "HelpPanel " + std::to_string(i + 1);
        eng::Object& page = kit::Panel(world, hud, name, kit::PanelColor, At({0.5f, 0.5f}, {}, {900, 1200}));
        kit::Label(world, page, name + " Title", HelpPages[i].Title, At({0.5f, 0}, {0, 140}, {840, 140}), 96,
                   kit::White, true);
        kit::Label(world, page, name + " Text", HelpPages[i].Body, At({0.5f, 0.45f}, {}, {820, 620}), 56);
        kit::Label(world, page, name + " Page", std::to_string(i + 1) + " / " + std::to_string(helpCount),
                   At({0.5f, 1}, {0, -260}, {300, 80}), 48);
        const std::string arg = std::to_string(i);
        kit::Button(world, page, name + " Next", i + 1 < helpCount ? "Next" : "Play", At({1, 1}, {-230, -120}, {340, 140}))
            .OnClick("SceneManager.Next", [&sceneManager, i] { sceneManager.Next(i); }, arg);
        // The first page offers no way back: closing it would leave time stopped.
        if (i > 0)
            kit::Button(world, page, name + " Back", "Back", At({0, 1}, {230, -120}, {340, 140}), kit::SoftButtonColor)
                .OnClick("SceneManager.Back", [&sceneManager, i] { sceneManager.Back(i); }, arg);
        helpPanels.push_back(&page);
    }

    // The end-of-run layer, drawn only when the run is over.
    eng::Object& endLayer = kit::Canvas(world, "GameoverCanvas", 10, false);
    kit::Button(world, endLayer, "ContinueButton", "Continue?", At({0.5f, 0.55f}, {}, {560, 170}))
        .OnClick("SceneManager.Continue", [&sceneManager] { sceneManager.Continue(); });

    eng::Object& gameoverPanel = kit::Panel(world, endLayer, "GameoverPanel", kit::PanelColor);
    kit::Label(world, gameoverPanel, "GameoverTitle", "Run Over", At({0.5f, 0}, {0, 220}, {900, 160}), 120, kit::White,
               true);
    std::vector<eng::Object*> stars;
    for (int i = 0; i < 3; ++i) {
        eng::Object& star = kit::Picture(world, gameoverPanel, "Star " + std::to_string(i + 1), "star", GoldColor,
                                         At({0.5f, 0}, {-250.0f + 250.0f * static_cast<float>(i), 450}, {200, 200}));
        star.SetActive(false);
        stars.push_back(&star);
    }
    struct ResultRow {
        const char* Caption;
        const char* Name;
        float Y;
    };
    eng::Object* resultTexts[3] = {};
    const ResultRow rows[] = {{"Best", "BestScore", 720}, {"Score", "TheScore", 860}, {"Diamonds", "TheCoin", 1000}};
    for (int i = 0; i < 3; ++i) {
        kit::Label(world, gameoverPanel, std::string(rows[i].Name) + " Caption", rows[i].Caption,
                   At({0.5f, 0}, {-200, rows[i].Y}, {400, 110}), 70);
        resultTexts[i] = &kit::Label(world, gameoverPanel, rows[i].Name, "0", At({0.5f, 0}, {200, rows[i].Y}, {400, 110}),
                                     80, GoldColor, true);
        resultTexts[i]->SetActive(false);
    }
    kit::Button(world, gameoverPanel, "RestartButton", "Play again", At({0.5f, 1}, {0, -420}, {600, 170}))
        .OnClick("SceneManager.Restart", [&sceneManager] { sceneManager.Restart(); });
    kit::Button(world, gameoverPanel, "MenuButton", "Menu", At({0.5f, 1}, {0, -220}, {600, 150}), kit::SoftButtonColor)
        .OnClick("SceneManager.ReturnToMenu", [&sceneManager] { sceneManager.ReturnToMenu(); });

    const std::string price = std::to_string(sceneManager.PayCoinStep);
    eng::Object& payCoinPanel =
        kit::Panel(world, endLayer, "PayCoinPanel", kit::PanelColor, At({0.5f, 0.5f}, {}, {860, 1000}));
    kit::Label(world, payCoinPanel, "PayCoinTitle", "Keep running?", At({0.5f, 0}, {0, 140}, {800, 140}), 96,
               kit::White, true);
    kit::Label(world, payCoinPanel, "PayCoinText", "One more heart for " + price + " diamonds, or for a video.",
               At({0.5f, 0}, {0, 290}, {800, 140}), 50);
    kit::Button(world, payCoinPanel, "PayButton", "Pay " + price, At({0.5f, 0}, {0, 480}, {600, 150}))
        .OnClick("SceneManager.PayToContinue", [&sceneManager] { sceneManager.PayToContinue(); });
    kit::Button(world, payCoinPanel, "PayCoinWatchButton", "Watch a video", At({0.5f, 0}, {0, 660}, {600, 150}))
        .OnClick("SceneManager.WhatchAds", [&sceneManager] { sceneManager.WhatchAds(); });
    kit::Button(world, payCoinPanel, "PayCoinCancelButton", "No thanks", At({0.5f, 0}, {0, 840}, {600, 130}),
                kit::SoftButtonColor)
        .OnClick("SceneManager.Cancel", [&sceneManager] { sceneManager.Cancel(); });

    eng::Object& haveNotCoin =
        kit::Panel(world, endLayer, "HaveNotCoin", kit::PanelColor, At({0.5f, 0.5f}, {}, {860, 900}));
    kit::Label(world, haveNotCoin, "HaveNotCoinTitle", "Keep running?", At({0.5f, 0}, {0, 140}, {800, 140}), 96,
               kit::White, true);
    kit::Label(world, haveNotCoin, "HaveNotCoinText", "Not enough diamonds (" + price + "). Watch a video instead?",
               At({0.5f, 0}, {0, 300}, {800, 160}), 50);
    kit::Button(world, haveNotCoin, "HaveNotCoinWatchButton", "Watch a video", At({0.5f, 0}, {0, 540}, {600, 150}))
        .OnClick("SceneManager.WhatchAds", [&sceneManager] { sceneManager.WhatchAds(); });
    kit::Button(world, haveNotCoin, "HaveNotCoinCancelButton", "No thanks", At({0.5f, 0}, {0, 730}, {600, 130}),
                kit::SoftButtonColor)
        .OnClick("SceneManager.Cancel", [&sceneManager] { sceneManager.Cancel(); });

    eng::Object& payedCoin = kit::Label(world, endLayer, "PayedCoin", "-" + price, At({0.5f, 0.3f}, {}, {600, 200}),
                                        150, GoldColor, true);
    payedCoin.SetActive(false);

    eng::Object& noAdsPanel =
        kit::Panel(world, endLayer, "NoAdsPanel", kit::PanelColor, At({0.5f, 0.5f}, {}, {820, 560}));
    kit::Label(world, noAdsPanel, "NoAdsText", "No video right now.", At({0.5f, 0}, {0, 170}, {760, 160}), 64);
    kit::Button(world, noAdsPanel, "CloseButton", "OK", At({0.5f, 1}, {0, -130}, {400, 140}))
        .OnClick("SceneManager.Close", [&sceneManager] { sceneManager.Close(); });

    eng::Object& waitPanel = kit::Panel(world, endLayer, "WaitPanel", kit::Dim);
    kit::Label(world, waitPanel, "WaitText", "Loading a video...", At({0.5f, 0.5f}, {}, {900, 160}), 70);

    eng::Object& theEndPanel = kit::Panel(world, endLayer, "TheEndPanel", kit::PanelColor);
    kit::Label(world, theEndPanel, "TheEndTitle", "The End", At({0.5f, 0.35f}, {}, {900, 200}), 150, kit::White, true);
    kit::Button(world, theEndPanel, "EndButton", "See results", At({0.5f, 1}, {0, -300}, {600, 170}))
        .OnClick("SceneManager.ForcedEnd", [&sceneManager] { sceneManager.ForcedEnd(); });

    // ---- 8. references ----------------------------------------------------------------------------
    sceneManager.SoundAudio = &soundAudio;
    sceneManager.MusicAudio = &musicAudio;
    sceneManager.FastRunWindAudio = &windAudio;
    sceneManager.StarClip = sounds.Find("Star");
    sceneManager.ScoreClip = sounds.Find("Score");
    sceneManager.CoinClip = sounds.Find("Coin");
    sceneManager.ClickClip = sounds.Find("Click");
    sceneManager.StartRunFast = sounds.Find("StartRunFast");
    sceneManager.ReturnToGameClip = sounds.Find("ReturnToGame");
    sceneManager.GameoverPanel = &gameoverPanel;
    sceneManager.PausePanel = &pausePanel;
    sceneManager.BGPanel = &bgPanel;
    sceneManager.PayCoinPanel = &payCoinPanel;
    sceneManager.NoAdsPanel = &noAdsPanel;
    sceneManager.HaveNotCoin = &haveNotCoin;
    sceneManager.PayedCoin = &payedCoin;
    sceneManager.TheEndPanel = &theEndPanel;
    sceneManager.WaitPanel = &waitPanel;
    sceneManager.GameoverCanvas = endLayer.Get<eng::Canvas>();
    sceneManager.Stars = stars;
    sceneManager.HelpPanels = helpPanels;
    sceneManager.BestScore = TextOf(*resultTexts[0]);
    sceneManager.TheScore = TextOf(*resultTexts[1]);
    sceneManager.TheCoin = TextOf(*resultTexts[2]);

    spawner.LastGround = lastGround;
    spawner.NewGround = GroundTemplate();
    spawner.LeftGroundSide = RoadsideTemplate(false);
    spawner.RightGroundSide = RoadsideTemplate(true);
    spawner.HandImage = &handImage;
    spawner.EnvironmentParent = &environment;
    spawner.StartText = &startText;
    spawner.MusicAudio = &musicAudio;
    spawner.TimerClip = sounds.Find("Timer");
    spawner.BGClip = sounds.Find("Music");

    playerMovement.MiddlePoint = pair.MiddlePoint;
    playerMovement.LeftPlayer = pair.LeftPlayer;
    playerMovement.RightPlayer = pair.RightPlayer;
    playerMovement.SoundAudio = &soundAudio;
    playerMovement.MoveClip = sounds.Find("Move");

    activations.SoundAudio = &soundAudio;
    activations.MusicAudio = &musicAudio;
    activations.IncreaseScoreRatio = sounds.Find("IncreaseScoreRatio");
    activations.SpeedUpClickClip = sounds.Find("SpeedUpClick");
    activations.SpeedUpSliderGP = &sliderGroup;
    activations.SpeedButton = &speedButton.Owner();
    activations.MoveableObject = &moveableObject;
    activations.ParticlePos = &particlePos;
    activations.HandImage = &handImage;
    activations.ScoreColorBarGP = &colorBar;
    activations.HeartGp = &heartGp;
    activations.ShieldGp = &shieldGp;
    activations.Hearts = hearts;
    activations.ApearEreaParticle = effects.Appear;
    activations.WarpSpeedEffectParticle = effects.Warp;
    activations.RatioUpParticlePrefab = effects.RatioUp;
    activations.ScoreUpParticlePrefab = effects.ScoreUp;
    activations.MagnetParticlePrefab = effects.Magnet;
    activations.CloudsPlarticlePrefab = effects.Clouds;
    activations.ExtraHeart = IconTemplate("ExtraHeart", "heart", GoldColor);
    activations.Shield = IconTemplate("Shield", "shield", ShieldColor);
    activations.PlusTextLeft = TextOf(plusTextLeft);
    activations.PlusTextRight = TextOf(plusTextRight);
    activations.IncreasePlusRatioText = TextOf(increaseRatioText);
    activations.SpeedSlider = &ImageOf(slider);
    // Gauge colours by ratio, from calm to hot.
    activations.SpeedUpColors = {{1, 0.85f, 0.3f}, {1, 0.62f, 0.2f}, {1, 0.4f, 0.2f}, {0.95f, 0.2f, 0.35f},
                                 {0.8f, 0.2f, 0.9f}, {0.5f, 0.3f, 1}};
    activations.LinearLight = &light;
    activations.LeftPlayerCollisions = pair.LeftPlayerCollisions;
    activations.RightPlayerCollisions = pair.RightPlayerCollisions;

    playerAnimations.SkullParticlePrifabs = effects.Skull;
    playerAnimations.LeftPlayers.assign(pair.LeftPlayers.begin(), pair.LeftPlayers.end());
    playerAnimations.RightPlayers.assign(pair.RightPlayers.begin(), pair.RightPlayers.end());
    playerAnimations.LeftPlayerCollisions = pair.LeftPlayerCollisions;
    playerAnimations.RightPlayerCollisions = pair.RightPlayerCollisions;
}

}  // namespace swapline
