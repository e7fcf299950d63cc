// Scene "Menu": where the game starts and where every run returns to.
//
// Outline, in build order (the order in which the components start):
//   Menu Controller            MenuSceneManager, ControllVariables; Music Audio, Sound Audio
//   Chance Circle Controller   ChanceCircle (the wheel's timers run while its panel is closed) and
//                              MenuRewardedVideoManager beside it
//   Main Camera, the three lights (0 for the intro, 1 and 2 for the menu)
//   Ground, RedPlayer, BluePlayer   the pair idling behind the menu, hidden until the reveal
//   Canvas
//     MenuPanel                the title, Play, Settings, Help, Exit (ActivationBtnsInAnim shows the
//                              buttons when the panel's entry animation ends)          MenuPanels
//     ShopBtn, ChanceBtn       bottom corners; FriendBtn, ChatBtn top right            MenuPanels
//     BG2                      the dimming backdrop behind every panel                 MenuPanels
//     ChoosePanel, HardshipLevelPanel                                                  MenuPanels
//     SettingPanel                                                                     MenuSettings
//     Help Page 1..3, ContactUsPanel                                                   MenuPanels
//     ShopPanel                nine rows, the gift-code entry                          MenuShop
//     ChancePanel              the wheel with eight sectors, the spin and video buttons, the
//                              countdown, the video panels and the prize panel         MenuWheel
//     Balance                  the diamonds, above every panel                         MenuPanels
//     Menu Intro               the title card; its animation's cue calls the menu reveal
// Then the bindings (MenuBindings) and the references between the pieces.
#include <array>
#include <string_view>
#include <utility>
#include <vector>

#include "ads/MenuRewardedVideoManager.h"
#include "content/MenuSounds.h"
#include "menu/ChanceCircle.h"
#include "menu/CoinManager.h"
#include "menu/ControllVariables.h"
#include "menu/MenuActivations.h"
#include "menu/MenuSceneManager.h"
#include "menu/SetChanceItems.h"
#include "menu/ShopPanelController.h"
#include "platform/Animator.h"
#include "platform/Audio.h"
#include "platform/Camera.h"
#include "platform/Light.h"
#include "platform/Object.h"
#include "platform/Shape.h"
#include "platform/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiRect.h"
#include "scenes/MenuBindings.h"
#include "scenes/MenuKit.h"
#include "scenes/Scenes.h"

namespace swapline {

namespace {

using eng::Color;
using eng::Object;
using eng::World;
using namespace menuscene;

// ---- the 3D backdrop -------------------------------------------------------------------------------

struct Backdrop3D {
    Object* Ground = nullptr;
    Object* RedPlayer = nullptr;
    Object* BluePlayer = nullptr;
    std::vector<Object*> Lights;
};

Object& Runner(World& world, std::string_view name, Color tint, float x) {
    Object& runner = world.Create(name);
    runner.SetLocalPosition({x, 0, 0});
    runner.SetLocalEulerAngles({0, 180, 0});  // facing the camera
    auto& shape = runner.Add<eng::Shape>();
    shape.Kind = eng::ShapeKind::Runner;
    shape.Tint = tint;
    auto& animator = runner.Add<eng::Animator>();
    animator.AddPose("Idle", eng::Pose::Idle);
    animator.DefaultState = "Idle";
    runner.SetActive(false);
    return runner;
}

Backdrop3D BuildBackdrop(World& world) {
    Backdrop3D backdrop;
    Object& camera = world.Create("Main Camera");
    camera.SetLocalPosition({0, 4, -9});
    camera.SetLocalEulerAngles({25, 0, 0});
    camera.Add<eng::Camera>().Background = {0.1f, 0.12f, 0.25f, 1};

    // Light 0 is the intro's dim light; lights 1 and 2 light the menu once it is revealed.
    const std::array<std::pair<const char*, float>, 3> lights{
        {{"Intro Light", 0.45f}, {"Menu Light", 1.0f}, {"Rim Light", 0.5f}}};
    for (const auto& [name, intensity] : lights) {
        Object& light = world.Create(name);
        light.Add<eng::Light>().Intensity = intensity;
        if (backdrop.Lights.empty()) {
            light.Get<eng::Light>()->Tint = {0.7f, 0.75f, 1, 1};
        } else {
            light.SetActive(false);
        }
        backdrop.Lights.push_back(&light);
    }
    backdrop.Lights[2]->Get<eng::Light>()->Direction = {0.6f, -0.4f, 0.7f};

    Object& ground = world.Create("Ground");
    auto& plane = ground.Add<eng::Shape>();
    plane.Kind = eng::ShapeKind::Plane;
    plane.Tint = {0.22f, 0.26f, 0.45f, 1};
    ground.SetLocalScale({8, 1, 8});
    ground.SetActive(false);
    backdrop.Ground = &ground;
    backdrop.RedPlayer = &Runner(world, "RedPlayer", Red, -1.2f);
    backdrop.BluePlayer = &Runner(world, "BluePlayer", Blue, 1.2f);
    return backdrop;
}

// The references between the pieces: the menu's panels and switch icons, the shop's rows for
// ControllVariables, the wheel's parts, the balance, and what the reveal shows.
void Connect(const MenuParts& parts, ControllVariables& controllVariables, CoinManager& coins,
             const Backdrop3D& backdrop, eng::AudioSource& sound, const MenuSounds& sounds) {
    const ShopPanel& shop = parts.Shop;
    ShopPanelController& shopPanelController = *shop.shopPanelController;
    ChanceCircle& chance = *parts.chanceCircle;
    shopPanelController.SoundAudio = &sound;
    shopPanelController.CachClip = &sounds.Cash();
    shopPanelController.chanceCircle = &chance;
    shopPanelController.coinManager = &coins;
    controllVariables.ExtraHeartItem = shop.Rows[0];
    controllVariables.ShildItem = shop.Rows[1];
    controllVariables.ExtraChanceItem = shop.Rows[2];
    controllVariables.SpeedUpItem = shop.Rows[3];
    controllVariables.ElectricityItem = shop.Rows[4];
    controllVariables.BombItem = shop.Rows[5];
    controllVariables.ColorInverterItem = shop.Rows[6];
    controllVariables.BumpItem = shop.Rows[7];
    controllVariables.AutorunItem = shop.Rows[8];

    const ChancePanel& wheel = parts.Chance;
    wheel.setChanceItems->controllVariables = &controllVariables;
    chance.BGPanel = wheel.BGPanel;
    chance.WaitPanel = wheel.WaitPanel;
    chance.NoAdsPanel = wheel.NoAdsPanel;
    chance.WatchAddsBtn = wheel.Watch;
    chance.BackBtn = wheel.Back;
    chance.ChanceBtn = &parts.Corners.Chance->Owner();
    chance.WinItemPanel = wheel.WinPanel;
    chance.RedPointReadyAdds = wheel.RedPoint;
    chance.Circle = wheel.Circle;
    chance.TurnButton = wheel.Turn;
    chance.TimeText = wheel.TimeText;
    chance.SaveFailedText = wheel.SaveFailedText;
    chance.setChanceItems = wheel.setChanceItems;
    chance.shopPanelController = &shopPanelController;

    MenuActivations& reveal = *parts.Intro.Reveal;
    reveal.Ground = backdrop.Ground;
    reveal.RedPlayer = backdrop.RedPlayer;
    reveal.BluePlayer = backdrop.BluePlayer;
    reveal.MenuPanel = parts.Menu.Panel;
    reveal.ChanceBtn = &parts.Corners.Chance->Owner();
    reveal.ShopBtn = &parts.Corners.Shop->Owner();
    reveal.FriendBtn = &parts.Corners.Friend->Owner();
    reveal.ChatBtn = &parts.Corners.Chat->Owner();
    reveal.lights = backdrop.Lights;

    MenuSceneManager& menu = *parts.menuSceneManager;
    menu.SettingPanel = parts.Settings.Panel;
    menu.BG2 = parts.Play.BG2;
    menu.ChancePanel = wheel.Panel;
    menu.ShopPanel = shop.Panel;
    menu.ContactUsPanel = parts.Contact.Panel;
    menu.ChoosePanel = parts.Play.ChoosePanel;
    menu.HardshipLevelPanel = parts.Play.HardshipLevelPanel;
    menu.HelpPanels = parts.Help.Pages;
    menu.MusicButtons = parts.Settings.MusicIcons;
    menu.SoundButtons = parts.Settings.SoundIcons;
    menu.SettingSaveFailedText = parts.Settings.SaveFailed;
}

}  // namespace

void BuildMenuScene(World& world) {
    const MenuSounds& sounds = MenuSounds::Get();

    // Controllers first: their Start must come before anything reads what they set up.
    Object& controller = world.Create("Menu Controller");
    auto& menu = controller.Add<MenuSceneManager>();
    auto& controllVariables = controller.Add<ControllVariables>();
    Object& musicObject = world.Create("Music Audio", &controller);
    auto& music = musicObject.Add<eng::AudioSource>();
    music.Clip = &sounds.Music();
    music.Loop = true;
    Object& soundObject = world.Create("Sound Audio", &controller);
    auto& sound = soundObject.Add<eng::AudioSource>();
    menu.MusicAudio = &music;
    menu.SoundAudio = &sound;
    menu.ClickClip = &sounds.Click();

    Object& chanceController = world.Create("Chance Circle Controller");
    auto& chance = chanceController.Add<ChanceCircle>();
    chanceController.Add<MenuRewardedVideoManager>();
    chance.SoundAudio = &sound;
    chance.ClickClip = &sounds.Click();
    chance.RewardClip = &sounds.Reward();

    const Backdrop3D backdrop = BuildBackdrop(world);

    Object& canvas = world.Create("Canvas");
    canvas.Add<eng::Canvas>();
    canvas.Add<eng::UiRect>().Stretch().RaycastTarget = false;

    MenuParts parts;
    parts.menuSceneManager = &menu;
    parts.chanceCircle = &chance;
    parts.Menu = BuildMenuPanel(world, canvas, controller);
    parts.Corners = BuildCornerButtons(world, canvas);
    parts.Play = BuildPlayPanels(world, canvas);
    parts.Settings = BuildSettingPanel(world, canvas);
    parts.Help = BuildHelpPages(world, canvas);
    parts.Contact = BuildContactPanel(world, canvas);
    parts.Shop = BuildShop(world, canvas);
    parts.Chance = BuildWheel(world, canvas);
    CoinManager& coins = BuildBalance(world, canvas);
    parts.Intro = BuildIntro(world, canvas);

    BindMenu(parts);
    Connect(parts, controllVariables, coins, backdrop, sound, sounds);
}

}  // namespace swapline
