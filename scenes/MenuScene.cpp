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
//                              buttons when the panel's entry animation ends)
//     ShopBtn, ChanceBtn       bottom corners; FriendBtn, ChatBtn top right
//     BG2                      the dimming backdrop behind every panel
//     ChoosePanel, HardshipLevelPanel, SettingPanel, Help Page 1..3, ContactUsPanel
//     ShopPanel                nine rows, the gift-code entry
//     ChancePanel              the wheel with eight sectors, the spin and video buttons, the
//                              countdown, the video panels and the prize panel
//     Balance                  the diamonds, above every panel
//     Menu Intro               the title card; its animation's cue calls the menu reveal
#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "ads/MenuRewardedVideoManager.h"
#include "content/MenuSounds.h"
#include "menu/ActivationBtnsInAnim.h"
#include "menu/AnimationCues.h"
#include "menu/ChanceCircle.h"
#include "menu/CoinManager.h"
#include "menu/ControllVariables.h"
#include "menu/MenuActivations.h"
#include "menu/MenuSceneManager.h"
#include "menu/SetChanceItems.h"
#include "menu/ShopItem.h"
#include "menu/ShopPanelController.h"
#include "menu/WinedChanceItemShow.h"
#include "platform/Animator.h"
#include "platform/Audio.h"
#include "platform/Camera.h"
#include "platform/Light.h"
#include "platform/Math.h"
#include "platform/Object.h"
#include "platform/Shape.h"
#include "platform/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"
#include "scenes/Scenes.h"

namespace swapline {

namespace {

using eng::Color;
using eng::Object;
using eng::Vec2;
using eng::World;

// ---- palette and timing ------------------------------------------------------------------------

constexpr Color Backdrop{0.04f, 0.05f, 0.12f, 0.72f};
constexpr Color PanelColour{0.13f, 0.15f, 0.3f, 0.97f};
constexpr Color RowColour{0.2f, 0.23f, 0.42f, 1};
constexpr Color Gold{1, 0.8f, 0.25f, 1};
constexpr Color Ink{1, 1, 1, 1};
constexpr Color SoftInk{0.8f, 0.84f, 1, 1};
constexpr Color Red{0.93f, 0.25f, 0.3f, 1};
constexpr Color Blue{0.25f, 0.5f, 0.97f, 1};
constexpr Color Green{0.25f, 0.8f, 0.4f, 1};
constexpr Color Diamond{0.45f, 0.85f, 1, 1};
constexpr Color ButtonColour{0.98f, 0.62f, 0.2f, 1};
constexpr Color QuietButton{0.32f, 0.36f, 0.62f, 1};
constexpr Color Charcoal{0.3f, 0.3f, 0.35f, 1};
constexpr Color Violet{0.8f, 0.4f, 0.95f, 1};
constexpr Color Stone{0.6f, 0.55f, 0.5f, 1};
constexpr Color Cyan{0.3f, 0.9f, 0.9f, 1};

constexpr float IntroSeconds = 1.6f;
constexpr float PanelEntrySeconds = 0.35f;

// Canvas anchors.
constexpr Vec2 Centre{0.5f, 0.5f};
constexpr Vec2 Top{0.5f, 0};
constexpr Vec2 TopLeft{0, 0};
constexpr Vec2 TopRight{1, 0};
constexpr Vec2 BottomLeft{0, 1};
constexpr Vec2 BottomRight{1, 1};
constexpr Vec2 Left{0, 0.5f};
constexpr Vec2 Right{1, 0.5f};

// ---- small authoring helpers -------------------------------------------------------------------

Object& Element(World& world, Object& parent, std::string_view name, Vec2 anchor, Vec2 position, Vec2 size) {
    Object& object = world.Create(name, &parent);
    object.Add<eng::UiRect>().Place(anchor, position, size);
    return object;
}

Object& FullScreen(World& world, Object& parent, std::string_view name) {
    Object& object = world.Create(name, &parent);
    object.Add<eng::UiRect>().Stretch();
    return object;
}

eng::Image& Picture(Object& object, std::string_view sprite, Color tint) {
    auto& image = object.Add<eng::Image>();
    image.Sprite = sprite;
    image.Tint = tint;
    return image;
}

// A text that lets touches through to what lies below it.
eng::Text& Label(World& world, Object& parent, std::string_view name, std::string_view content, Vec2 anchor,
                 Vec2 position, Vec2 size, float fontSize, Color colour = Ink, bool bold = false) {
    Object& object = Element(world, parent, name, anchor, position, size);
    object.Get<eng::UiRect>()->RaycastTarget = false;
    auto& text = object.Add<eng::Text>();
    text.Content = content;
    text.FontSize = fontSize;
    text.TextColor = colour;
    text.Bold = bold;
    return text;
}

// A button with a sprite and a caption (named "<button> Label").
eng::Button& MakeButton(World& world, Object& parent, std::string_view name, std::string_view caption,
                        std::string_view sprite, Color colour, Vec2 anchor, Vec2 position, Vec2 size,
                        float fontSize = 56) {
    Object& object = Element(world, parent, name, anchor, position, size);
    Picture(object, sprite, colour);
    auto& button = object.Add<eng::Button>();
    if (!caption.empty())
        Label(world, object, std::string(name) + " Label", caption, Centre, {0, 0}, size, fontSize, Ink, true)
            .Owner()
            .Get<eng::UiRect>()
            ->Stretch();
    return button;
}

// A panel in the middle of the screen, hidden until something opens it.
Object& Panel(World& world, Object& parent, std::string_view name, Vec2 size, std::string_view title) {
    Object& panel = Element(world, parent, name, Centre, {0, 0}, size);
    Picture(panel, "Panel", PanelColour);
    if (!title.empty())
        Label(world, panel, std::string(name) + " Title", title, Top, {0, 90}, {size.x - 80, 100}, 72, Gold,
              true);
    panel.SetActive(false);
    return panel;
}

eng::AnimationClip ScaleClip(float length, bool loop, eng::KeyframeList keys) {
    eng::AnimationClip clip;
    clip.Length = length;
    clip.Loop = loop;
    clip.Scale = std::move(keys);
    return clip;
}

eng::Vec3 Uniform(float s) { return {s, s, s}; }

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

// ---- the shop's rows ---------------------------------------------------------------------------------

struct RowLook {
    const char* Name;  // the ControllVariables field it binds to
    const char* Title;
    const char* Sprite;
    Color Tint;
    int Ratio;
    std::vector<int> CoinNums;
    const char* InfoPart1;
    const char* InfoPart2;
};

eng::Template PipTemplate() {
    return {"Pip", [](World& world) -> Object& {
                Object& pip = world.Create("Pip");
                pip.Add<eng::UiRect>().Place(Centre, {0, 0}, {34, 34});
                pip.Get<eng::UiRect>()->RaycastTarget = false;
                Picture(pip, "dot", {1, 1, 1, 1});
                return pip;
            }};
}

ShopItem& BuildRow(World& world, Object& shopPanel, const RowLook& look, int index,
                   ShopPanelController& panelController) {
    constexpr float RowHeight = 128;
    Object& row = Element(world, shopPanel, look.Name, Top, {0, 250 + RowHeight * static_cast<float>(index)},
                          {960, RowHeight - 12});
    Picture(row, "Panel", RowColour);
    const std::string name = look.Name;

    Object& icon = Element(world, row, name + " Icon", Left, {70, 0}, {80, 80});
    icon.Get<eng::UiRect>()->RaycastTarget = false;
    Picture(icon, look.Sprite, look.Tint);
    Label(world, row, name + " Title", look.Title, Left, {290, -28}, {300, 50}, 40, Ink, true).Align =
        eng::TextAlign::Left;
    eng::Text& info = Label(world, row, name + " Info", "", Left, {290, 24}, {300, 44}, 32, SoftInk);
    info.Align = eng::TextAlign::Left;
    Object& slider = Element(world, row, name + " Slider", Centre, {60, 0}, {200, 50});
    slider.Get<eng::UiRect>()->RaycastTarget = false;

    Object& price = Element(world, row, name + " Price", Right, {-260, 0}, {40, 40});
    price.Get<eng::UiRect>()->RaycastTarget = false;
    Picture(price, "Diamond", Diamond);
    eng::Text& coinText =
        Label(world, row, name + " CoinText", "", Right, {-175, 0}, {120, 60}, 44, Gold, true);
    eng::Button& add =
        MakeButton(world, row, name + " AddBtn", "+", "Round Button", Green, Right, {-60, 0}, {96, 96}, 64);

    auto& item = row.Add<ShopItem>();
    item.Slider = &slider;
    item.Seed = PipTemplate();
    item.AddBtn = &add;
    item.CoinText = &coinText;
    item.Info = &info;
    item.shopPanelController = &panelController;
    item.InfoPart1 = look.InfoPart1;
    item.InfoPart2 = look.InfoPart2;
    item.Ratio = look.Ratio;
    item.CoinNums = look.CoinNums;
    add.OnClick(
        "ShopItem.OnClick_BuyAnItem", [&item] { item.OnClick_BuyAnItem(); }, look.Name);
    return item;
}

// Prices climb with the level: the first step of the cheap rows is within reach of the starting 200
// diamonds, and the last steps take a few good runs.
const std::vector<RowLook>& Rows() {
    static const std::vector<RowLook> rows{
        {"ExtraHeartItem", "Extra Heart", "Heart", Red, 1, {150, 300, 500}, "Extra hearts x", ""},
        {"ShildItem", "Shield", "Shield", Blue, 1, {120, 250, 400}, "Shields x", ""},
        {"ExtraChanceItem", "Wheel Spin", "Star", Gold, 1, {100, 200, 300, 400}, "Extra spins x", ""},
        {"SpeedUpItem", "Speed-Up", "Play", Green, 1, {200, 400, 700, 1000}, "Top ratio x", ""},
        {"ElectricityItem", "Fight Energy", "Bolt", Gold, 1, {150, 300, 500, 800}, "Energy ", " (fires x2)"},
        {"BombItem", "Bomb", "Circle", Charcoal, 1, {250, 500, 800, 1200}, "Bomb level ", ""},
        {"ColorInverterItem", "Recolour", "Ring", Violet, 1, {250, 500, 800, 1200}, "Recolour level ", ""},
        {"BumpItem", "Stones", "Diamond", Stone, 1, {250, 500, 800, 1200}, "Stones level ", ""},
        // Auto-run is bought a second at a time; a level (a pip and a price step) is five seconds.
        {"AutorunItem", "Auto-Run", "Play", Cyan, 5, {40, 60, 80, 100}, "Auto-run ", " s"},
    };
    return rows;
}

// ---- the wheel ----------------------------------------------------------------------------------------

constexpr float WheelSize = 760;
constexpr float SectorRadius = 250;

// Where a point at `degrees` counter-clockwise from the top of the wheel lies, from its centre, in
// canvas units (y down).
Vec2 OnWheel(float degrees, float radius) {
    const float radians = degrees * eng::DegToRad;
    return {-radius * std::sin(radians), -radius * std::cos(radians)};
}

// The middle of sector k: the pointer reads it when the wheel has turned by AnglePoints[k] - 22.5.
float SectorMiddle(int sector) { return 45.0f * static_cast<float>(sector) + 22.5f; }

eng::Template CoinTemplate() {
    return {"Coin Image", [](World& world) -> Object& {
                Object& coin = world.Create("Coin Image");
                coin.Add<eng::UiRect>().Place(Centre, {0, 0}, {220, 220});
                coin.Get<eng::UiRect>()->RaycastTarget = false;
                Picture(coin, "Diamond", Diamond);
                Label(world, coin, "Coin Image Amount", "400", Centre, {0, 0}, {220, 120}, 90, Ink, true);
                return coin;
            }};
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

    // ---- the menu panel and its corner buttons ----
    Object& menuPanel = FullScreen(world, canvas, "MenuPanel");
    menuPanel.Get<eng::UiRect>()->RaycastTarget = false;
    Label(world, menuPanel, "MenuTitle", "Swapline", Top, {0, 330}, {900, 180}, 150, Gold, true);
    Label(world, menuPanel, "MenuSubtitle", "Swap the runners, take your colour", Top, {0, 450}, {900, 70},
          44, SoftInk);
    eng::Button& play = MakeButton(world, menuPanel, "PlayBtn", "Play", "Start Button", ButtonColour, Top,
                                   {0, 1270}, {560, 170}, 80);
    play.OnClick("MenuSceneManager.ChooseGame", [&menu] { menu.ChooseGame(); });
    eng::Button& settings = MakeButton(world, menuPanel, "SettingBtn", "Settings", "Round Button",
                                       QuietButton, Top, {-150, 1480}, {270, 130}, 44);
    settings.OnClick("MenuSceneManager.Setting", [&menu] { menu.Setting(); });
    eng::Button& help = MakeButton(world, menuPanel, "HelpBtn", "Help", "Round Button", QuietButton, Top,
                                   {150, 1480}, {270, 130}, 44);
    help.OnClick("MenuSceneManager.HelpGame", [&menu] { menu.HelpGame(); });
    eng::Button& exit = MakeButton(world, menuPanel, "ExitBtn", "Exit", "Round Button",
                                   {0.45f, 0.2f, 0.3f, 1}, Top, {0, 1640}, {270, 100}, 40);
    exit.OnClick("MenuSceneManager.ExitGame", [&menu] { menu.ExitGame(); });
    menuPanel.SetActive(false);

    // The panel grows in when the reveal shows it; its buttons appear when it has arrived.
    auto& panelEntry = menuPanel.Add<eng::Animator>();
    panelEntry.AddState(
        "Menu Panel Animation",
        ScaleClip(PanelEntrySeconds, false, {{0, Uniform(0.9f)}, {PanelEntrySeconds, Uniform(1)}}));
    panelEntry.DefaultState = "Menu Panel Animation";
    Object& buttonsCue = world.Create("Menu Buttons Cue", &controller);
    auto& menuButtons = buttonsCue.Add<ActivationBtnsInAnim>();
    menuButtons.Btns = {&play.Owner(), &settings.Owner(), &help.Owner(), &exit.Owner()};
    menuPanel.Add<AnimationCues>()
        .At("Menu Panel Animation", 0, "ActivationBtnsInAnim.InactiveBtns",
            [&menuButtons] { menuButtons.InactiveBtns(); })
        .At("Menu Panel Animation", PanelEntrySeconds, "ActivationBtnsInAnim.ActiveBtns",
            [&menuButtons] { menuButtons.ActiveBtns(); });

    eng::Button& shopButton = MakeButton(world, canvas, "ShopBtn", "Shop", "Round Button", QuietButton,
                                         BottomLeft, {180, -170}, {260, 200}, 52);
    shopButton.OnClick("MenuSceneManager.Shop", [&menu] { menu.Shop(); });
    eng::Button& chanceButton = MakeButton(world, canvas, "ChanceBtn", "Wheel", "Round Button", ButtonColour,
                                           BottomRight, {-180, -170}, {260, 200}, 52);
    chanceButton.OnClick("MenuSceneManager.Chance", [&menu] { menu.Chance(); });
    auto& chanceButtonAnimation = chanceButton.Owner().Add<eng::Animator>();
    chanceButtonAnimation
        .AddState("Chance Ready Animation",
                  ScaleClip(0.9f, true, {{0, Uniform(1)}, {0.45f, Uniform(1.12f)}, {0.9f, Uniform(1)}}))
        .AddState("Chance First State Animation", ScaleClip(0.1f, false, {{0, Uniform(1)}}));
    eng::Button& friendButton = MakeButton(world, canvas, "FriendBtn", "Invite", "Round Button", QuietButton,
                                           TopRight, {-290, 90}, {170, 110}, 38);
    friendButton.OnClick("MenuSceneManager.ShareGame", [&menu] { menu.ShareGame(); });
    eng::Button& chatButton = MakeButton(world, canvas, "ChatBtn", "Chat", "Round Button", QuietButton,
                                         TopRight, {-100, 90}, {170, 110}, 38);
    chatButton.OnClick("MenuSceneManager.ContactUs", [&menu] { menu.ContactUs(); });
    for (eng::Button* corner : {&shopButton, &chanceButton, &friendButton, &chatButton})
        corner->Owner().SetActive(false);

    // ---- the backdrop and the small panels ----
    Object& bg2 = FullScreen(world, canvas, "BG2");
    Picture(bg2, "Backdrop", Backdrop);
    bg2.SetActive(false);

    Object& choosePanel = Panel(world, canvas, "ChoosePanel", {860, 760}, "Play");
    MakeButton(world, choosePanel, "SingleGameBtn", "Single Run", "Start Button", ButtonColour, Top, {0, 290},
               {600, 160}, 64)
        .OnClick("MenuSceneManager.StartSingleGame", [&menu] { menu.StartSingleGame(); });
    MakeButton(world, choosePanel, "MultipleGameBtn", "Versus Run", "Start Button", Blue, Top, {0, 490},
               {600, 160}, 64)
        .OnClick("MenuSceneManager.HardshipLevel", [&menu] { menu.HardshipLevel(); });
    MakeButton(world, choosePanel, "ChooseCloseBtn", "", "Close", Ink, TopRight, {-70, 70}, {80, 80})
        .OnClick("MenuSceneManager.CloceContactPanel", [&menu] { menu.CloceContactPanel(); });

    Object& hardshipPanel = Panel(world, canvas, "HardshipLevelPanel", {860, 900}, "Your Rival");
    const std::array<std::pair<const char*, Color>, 3> levels{
        {{"Easy", Green}, {"Medium", ButtonColour}, {"Hard", Red}}};
    for (size_t i = 0; i < levels.size(); ++i) {
        const std::string mode = levels[i].first;
        MakeButton(world, hardshipPanel, mode + "Btn", mode, "Start Button", levels[i].second, Top,
                   {0, 280 + 190 * static_cast<float>(i)}, {560, 150}, 64)
            .OnClick(
                "MenuSceneManager.StartMultipleGame", [&menu, mode] { menu.StartMultipleGame(mode); }, mode);
    }
    MakeButton(world, hardshipPanel, "HardshipCloseBtn", "", "Close", Ink, TopRight, {-70, 70}, {80, 80})
        .OnClick("MenuSceneManager.CloceContactPanel", [&menu] { menu.CloceContactPanel(); });

    Object& settingPanel = Panel(world, canvas, "SettingPanel", {860, 820}, "Settings");
    std::vector<Object*> musicIcons, soundIcons;
    struct SwitchRow {
        const char* Name;
        const char* Caption;
        std::vector<Object*>* Icons;
        const char* Binding;
        std::function<void()> Call;
    };
    const std::array<SwitchRow, 2> switches{{
        {"Music", "Music", &musicIcons, "MenuSceneManager.ChangeMusicSetting",
         [&menu] { menu.ChangeMusicSetting(); }},
        {"Sound", "Sound", &soundIcons, "MenuSceneManager.ChangeSoundSetting",
         [&menu] { menu.ChangeSoundSetting(); }},
    }};
    for (size_t i = 0; i < switches.size(); ++i) {
        const SwitchRow& row = switches[i];
        const float y = 280 + 190 * static_cast<float>(i);
        Label(world, settingPanel, std::string(row.Name) + " Caption", row.Caption, Top, {-150, y}, {320, 90},
              60);
        eng::Button& toggle = MakeButton(world, settingPanel, std::string(row.Name) + "Btn", "",
                                         "Round Button", QuietButton, Top, {190, y}, {220, 130});
        toggle.OnClick(row.Binding, row.Call);
        // Icon 0 shows the switch on, icon 1 off.
        Label(world, toggle.Owner(), std::string(row.Name) + "OnIcon", "ON", Centre, {0, 0}, {220, 130}, 56,
              Green, true);
        Label(world, toggle.Owner(), std::string(row.Name) + "OffIcon", "OFF", Centre, {0, 0}, {220, 130}, 56,
              Red, true);
        row.Icons->push_back(toggle.Owner().FindChild(std::string(row.Name) + "OnIcon"));
        row.Icons->push_back(toggle.Owner().FindChild(std::string(row.Name) + "OffIcon"));
    }
    MakeButton(world, settingPanel, "SettingOkBtn", "OK", "Start Button", ButtonColour, Top, {0, 680},
               {360, 130}, 64)
        .OnClick("MenuSceneManager.SetSettings", [&menu] { menu.SetSettings(); });

    // Help pages: next and back move one page; back on the first page and close on the last leave.
    const std::array<std::pair<const char*, const char*>, 3> pages{{
        {"Swap!",
         "Tap anywhere to swap the red and the blue runner.\n\nEach runner takes the cubes of its own "
         "colour. A cube of the wrong colour costs a heart, unless you hold a shield."},
        {"Lines and Speed",
         "Crossing a coloured line turns a runner to that colour.\n\nHold the speed button to run "
         "faster: every full gauge raises your score ratio."},
        {"Specials",
         "Score milestones turn the pair purple (a shield), green (a magnet), black (a fast run) and "
         "orange: the fire fight.\n\nSpend diamonds in the shop, spin the wheel every day, and race the "
         "bot in a versus run."},
    }};
    std::vector<Object*> helpPages;
    for (size_t i = 0; i < pages.size(); ++i) {
        const int index = static_cast<int>(i);
        const std::string name = "Help Page " + std::to_string(index + 1);
        Object& page = Panel(world, canvas, name, {900, 1100}, pages[i].first);
        Label(world, page, name + " Text", pages[i].second, Top, {0, 480}, {760, 620}, 46, SoftInk);
        Label(world, page, name + " Number", std::to_string(index + 1) + " / " + std::to_string(pages.size()),
              Top, {0, 860}, {300, 60}, 40, SoftInk);
        MakeButton(world, page, name + " Back", "Back", "Round Button", QuietButton, BottomLeft, {200, -110},
                   {280, 120}, 48)
            .OnClick(
                "MenuSceneManager.Back", [&menu, index] { menu.Back(index); }, std::to_string(index));
        if (i + 1 < pages.size()) {
            MakeButton(world, page, name + " Next", "Next", "Round Button", ButtonColour, BottomRight,
                       {-200, -110}, {280, 120}, 48)
                .OnClick(
                    "MenuSceneManager.Next", [&menu, index] { menu.Next(index); }, std::to_string(index));
        } else {
            MakeButton(world, page, name + " Close", "Got it", "Round Button", ButtonColour, BottomRight,
                       {-200, -110}, {280, 120}, 48)
                .OnClick("MenuSceneManager.ClosePanel", [&menu] { menu.ClosePanel(); });
        }
        helpPages.push_back(&page);
    }

    Object& contactPanel = Panel(world, canvas, "ContactUsPanel", {860, 760}, "Talk to Us");
    Label(world, contactPanel, "ContactText",
          "Liked a run, found a bug, missing a feature?\nTell us on the game's store page.", Top, {0, 300},
          {740, 260}, 44, SoftInk);
    MakeButton(world, contactPanel, "RateBtn", "Store Page", "Start Button", ButtonColour, Top, {0, 560},
               {520, 150}, 60)
        .OnClick("MenuSceneManager.DoCantact", [&menu] { menu.DoCantact(); });
    MakeButton(world, contactPanel, "ContactCloseBtn", "", "Close", Ink, TopRight, {-70, 70}, {80, 80})
        .OnClick("MenuSceneManager.CloceContactPanel", [&menu] { menu.CloceContactPanel(); });

    // ---- the shop ----
    Object& shopPanel = Panel(world, canvas, "ShopPanel", {1040, 1640}, "Shop");
    auto& shop = shopPanel.Add<ShopPanelController>();
    shop.SoundAudio = &sound;
    shop.CachClip = &sounds.Cash();
    shop.chanceCircle = &chance;
    std::array<ShopItem*, 9> rows{};
    for (size_t i = 0; i < Rows().size(); ++i) {
        rows[i] = &BuildRow(world, shopPanel, Rows()[i], static_cast<int>(i), shop);
        shop.Items.push_back(&rows[i]->Owner());
    }
    controllVariables.ExtraHeartItem = rows[0];
    controllVariables.ShildItem = rows[1];
    controllVariables.ExtraChanceItem = rows[2];
    controllVariables.SpeedUpItem = rows[3];
    controllVariables.ElectricityItem = rows[4];
    controllVariables.BombItem = rows[5];
    controllVariables.ColorInverterItem = rows[6];
    controllVariables.BumpItem = rows[7];
    controllVariables.AutorunItem = rows[8];
    MakeButton(world, shopPanel, "ShopBackBtn", "", "Back", Ink, TopLeft, {80, 90}, {90, 80})
        .OnClick("MenuSceneManager.OnClick_BackBtn", [&menu] { menu.OnClick_BackBtn(); });
    MakeButton(world, shopPanel, "PlusBtn", "Gift Code", "Start Button", ButtonColour, Top, {0, 1470},
               {460, 130}, 56)
        .OnClick("ShopPanelController.OnPlusBtnClick", [&shop] { shop.OnPlusBtnClick(); });

    Object& codePanel = Panel(world, shopPanel, "enterCodePanel", {900, 760}, "Gift Code");
    Label(world, codePanel, "CodeHint", "Type the ten digits of your code.", Top, {0, 190}, {760, 60}, 40,
          SoftInk);
    Object& inputObject = Element(world, codePanel, "CodeInput", Top, {0, 320}, {700, 130});
    Picture(inputObject, "Round", {0.95f, 0.96f, 1, 1});
    auto& input = inputObject.Add<eng::InputField>();
    input.Placeholder = "0000000000";
    input.OnChange("ShopPanelController.OnInputChanged", [&shop] { shop.OnInputChanged(); });
    eng::Text& greenText =
        Label(world, codePanel, "greenText", "", Top, {0, 450}, {800, 70}, 46, Green, true);
    eng::Text& redText = Label(world, codePanel, "redText", "", Top, {0, 450}, {800, 70}, 46, Red, true);
    greenText.Owner().SetActive(false);
    redText.Owner().SetActive(false);
    eng::Button& ok =
        MakeButton(world, codePanel, "OkBtn", "OK", "Start Button", Green, Top, {0, 600}, {340, 130}, 64);
    ok.OnClick("ShopPanelController.OnOkClicked", [&shop] { shop.OnOkClicked(); });
    ok.Interactable = false;
    MakeButton(world, codePanel, "CodeCloseBtn", "", "Close", Ink, TopRight, {-70, 70}, {80, 80})
        .OnClick("ShopPanelController.OnCloseBtnClick", [&shop] { shop.OnCloseBtnClick(); });
    shop.enterCodePanel = &codePanel;
    shop.greenText = &greenText;
    shop.redText = &redText;
    shop.OkBtn = &ok;
    shop.input = &input;

    // ---- the chance wheel ----
    Object& chancePanel = FullScreen(world, canvas, "ChancePanel");
    Picture(chancePanel, "Background", {0.07f, 0.08f, 0.18f, 1});
    chancePanel.SetActive(false);
    Label(world, chancePanel, "ChanceTitle", "Wheel of Chance", Top, {40, 250}, {820, 100}, 72, Gold, true);
    auto& setChanceItems = chancePanel.Add<SetChanceItems>();

    Object& circle = Element(world, chancePanel, "Circle", Top, {0, 780}, {WheelSize, WheelSize});
    circle.Get<eng::UiRect>()->RaycastTarget = false;
    Object& cicleImage = FullScreen(world, circle, "CicleImage");
    cicleImage.Get<eng::UiRect>()->RaycastTarget = false;
    Picture(cicleImage, "Circle", {0.2f, 0.25f, 0.5f, 1});
    // The sector edges: four bars through the middle, at 0, 45, 90 and 135 degrees.
    for (int edge = 0; edge < 4; ++edge) {
        Object& bar =
            Element(world, cicleImage, "Sector Edge " + std::to_string(edge), Centre, {0, 0}, {8, WheelSize});
        bar.Get<eng::UiRect>()->RaycastTarget = false;
        bar.SetLocalEulerAngles({0, 0, 45.0f * static_cast<float>(edge)});
        Picture(bar, "", {0.95f, 0.8f, 0.35f, 1});
    }
    // Even sectors pay coins, odd sectors hold the prize slots.
    std::array<Object*, SetChanceItems::NumOfSpecialIcons> anchors{};
    for (int sector = 0; sector < 8; ++sector) {
        const float middle = SectorMiddle(sector);
        const std::string name = "Sector " + std::to_string(sector);
        if (sector % 2 == 0) {
            const int coins = SetChanceItems::CoinsNum[static_cast<size_t>(sector / 2)];
            Object& gem = Element(world, cicleImage, name + " Diamond", Centre,
                                  OnWheel(middle, SectorRadius + 60), {60, 60});
            gem.Get<eng::UiRect>()->RaycastTarget = false;
            gem.SetLocalEulerAngles({0, 0, middle});
            Picture(gem, "Diamond", Diamond);
            Label(world, cicleImage, name + " Coins", std::to_string(coins), Centre,
                  OnWheel(middle, SectorRadius - 40), {160, 80}, 60, Gold, true)
                .Owner()
                .SetLocalEulerAngles({0, 0, middle});
        } else {
            Object& anchor = Element(world, cicleImage, "IconPos " + std::to_string(sector / 2), Centre,
                                     OnWheel(middle, SectorRadius), {140, 140});
            anchor.Get<eng::UiRect>()->RaycastTarget = false;
            anchor.SetLocalEulerAngles({0, 0, middle});
            anchors[static_cast<size_t>(sector / 2)] = &anchor;
        }
    }
    const std::array<std::pair<const char*, Color>, 5> prizeIcons{
        {{"Heart", Red}, {"Shield", Blue}, {"Star", Gold}, {"Play", Green}, {"Bolt", Gold}}};
    const std::array<const char*, 5> prizeNames{"Extra Heart Icon", "Shield Icon", "Extra Chance Icon",
                                                "Speed Up Icon", "Electricity Icon"};
    for (size_t i = 0; i < prizeIcons.size(); ++i) {
        Object& icon = Element(world, cicleImage, prizeNames[i], Centre, {0, 0}, {130, 130});
        icon.Get<eng::UiRect>()->RaycastTarget = false;
        Picture(icon, prizeIcons[i].first, prizeIcons[i].second);
        icon.SetActive(false);
        setChanceItems.Icons[i] = &icon;
    }
    setChanceItems.IconPoses = anchors;
    setChanceItems.CicleImage = &cicleImage;
    setChanceItems.Coin = CoinTemplate();
    setChanceItems.controllVariables = &controllVariables;

    Object& pointer = Element(world, chancePanel, "Pointer", Top, {0, 780 - WheelSize / 2 - 10}, {90, 90});
    pointer.Get<eng::UiRect>()->RaycastTarget = false;
    pointer.SetLocalEulerAngles({0, 0, 90});  // the arrow points down at the wheel
    Picture(pointer, "Arrow", Red);

    eng::Text& timeText = Label(world, chancePanel, "TimeText", "", Top, {0, 1230}, {900, 70}, 48, Ink, true);
    eng::Button& turn = MakeButton(world, chancePanel, "TurnButton", "SPIN", "Start Button", ButtonColour,
                                   Top, {0, 1390}, {460, 160}, 80);
    turn.OnClick("ChanceCircle.TurnTheCicle", [&chance] { chance.TurnTheCicle(); });
    eng::Button& watch = MakeButton(world, chancePanel, "WatchAddsBtn", "Watch a Video: +1 Spin",
                                    "Play Button", Green, Top, {0, 1580}, {720, 130}, 48);
    watch.OnClick("ChanceCircle.OnClick_WhatchAddsBtn", [&chance] { chance.OnClick_WhatchAddsBtn(); });
    Object& redPoint = Element(world, watch.Owner(), "RedPointReadyAdds", TopRight, {-10, 10}, {44, 44});
    redPoint.Get<eng::UiRect>()->RaycastTarget = false;
    Picture(redPoint, "dot", Red);
    eng::Button& back =
        MakeButton(world, chancePanel, "BackBtn", "", "Back", Ink, TopLeft, {90, 200}, {100, 90});
    back.OnClick("MenuSceneManager.OnClick_BackBtn", [&menu] { menu.OnClick_BackBtn(); });

    Object& bgPanel = FullScreen(world, chancePanel, "BGPanel");
    Picture(bgPanel, "Backdrop", Backdrop);
    bgPanel.SetActive(false);
    Object& waitPanel = Panel(world, chancePanel, "WaitPanel", {800, 420}, "Video");
    Label(world, waitPanel, "WaitText", "Loading a video...", Top, {0, 250}, {700, 80}, 52, SoftInk);
    Object& noAdsPanel = Panel(world, chancePanel, "NoAdsPanel", {800, 560}, "No Video");
    Label(world, noAdsPanel, "NoAdsText", "No video right now.\nTry again a little later.", Top, {0, 250},
          {700, 160}, 48, SoftInk);
    MakeButton(world, noAdsPanel, "CancelBtn", "OK", "Start Button", ButtonColour, Top, {0, 440}, {300, 120},
               60)
        .OnClick("ChanceCircle.OnClick_CancelBtn", [&chance] { chance.OnClick_CancelBtn(); });

    Object& winPanel = Panel(world, chancePanel, "WinItemPanel", {820, 820}, "You Won!");
    auto& wined = winPanel.Add<WinedChanceItemShow>();
    wined.WinItemPanel = &winPanel;
    const std::array<std::pair<const char*, Color>, 6> wonIcons{{{"Heart", Red},
                                                                 {"Shield", Blue},
                                                                 {"Star", Gold},
                                                                 {"Play", Green},
                                                                 {"Bolt", Gold},
                                                                 {"Diamond", Diamond}}};
    const std::array<const char*, 6> wonNames{"Won Extra Heart", "Won Shield",      "Won Extra Chance",
                                              "Won Speed Up",    "Won Electricity", "Won Diamonds"};
    for (size_t i = 0; i < wonIcons.size(); ++i) {
        Object& icon = Element(world, winPanel, wonNames[i], Top, {0, 330}, {220, 220});
        icon.Get<eng::UiRect>()->RaycastTarget = false;
        Picture(icon, wonIcons[i].first, wonIcons[i].second);
        icon.SetActive(false);
        wined.Icons[i] = &icon;
    }
    wined.InfoText = &Label(world, winPanel, "InfoText", "", Top, {0, 530}, {400, 110}, 90, Gold, true);
    MakeButton(world, winPanel, "WinCloseBtn", "Great!", "Start Button", ButtonColour, Top, {0, 690},
               {360, 130}, 60)
        .OnClick("ChanceCircle.OnClick_CloseBtn", [&chance] { chance.OnClick_CloseBtn(); });

    chance.BGPanel = &bgPanel;
    chance.WaitPanel = &waitPanel;
    chance.NoAdsPanel = &noAdsPanel;
    chance.WatchAddsBtn = &watch;
    chance.BackBtn = &back;
    chance.ChanceBtn = &chanceButton.Owner();
    chance.WinItemPanel = &winPanel;
    chance.RedPointReadyAdds = &redPoint;
    chance.Circle = &circle;
    chance.TurnButton = &turn;
    chance.TimeText = &timeText;
    chance.setChanceItems = &setChanceItems;
    chance.shopPanelController = &shop;

    // ---- the balance, above every panel ----
    Object& balance = Element(world, canvas, "Balance", TopLeft, {190, 90}, {300, 110});
    balance.Get<eng::UiRect>()->RaycastTarget = false;
    Picture(balance, "Round", {0, 0, 0, 0.35f});
    Object& gem = Element(world, balance, "Balance Diamond", Left, {55, 0}, {60, 60});
    gem.Get<eng::UiRect>()->RaycastTarget = false;
    Picture(gem, "Diamond", Diamond);
    eng::Text& coinText = Label(world, balance, "CoinText", "", Left, {180, 0}, {190, 80}, 56, Ink, true);
    auto& coins = balance.Add<CoinManager>();
    coins.CoinText = &coinText;
    shop.coinManager = &coins;

    // ---- the intro card, on top of everything until its cue reveals the menu ----
    Object& intro = FullScreen(world, canvas, "Menu Intro");
    intro.Get<eng::UiRect>()->RaycastTarget = false;
    Label(world, intro, "IntroTitle", "Swapline", Centre, {0, -80}, {900, 200}, 170, Gold, true);
    Label(world, intro, "IntroRunners", "red  |  blue", Centre, {0, 90}, {900, 80}, 52, SoftInk);
    auto& introAnimation = intro.Add<eng::Animator>();
    introAnimation.AddState(
        "Menu Intro Animation",
        ScaleClip(
            IntroSeconds, false,
            {{0, Uniform(0.6f)}, {0.6f, Uniform(1.05f)}, {0.8f, Uniform(1)}, {IntroSeconds, Uniform(1)}}));
    introAnimation.DefaultState = "Menu Intro Animation";
    auto& reveal = intro.Add<MenuActivations>();
    reveal.Ground = backdrop.Ground;
    reveal.RedPlayer = backdrop.RedPlayer;
    reveal.BluePlayer = backdrop.BluePlayer;
    reveal.MenuPanel = &menuPanel;
    reveal.ChanceBtn = &chanceButton.Owner();
    reveal.ShopBtn = &shopButton.Owner();
    reveal.FriendBtn = &friendButton.Owner();
    reveal.ChatBtn = &chatButton.Owner();
    reveal.lights = backdrop.Lights;
    intro.Add<AnimationCues>().At("Menu Intro Animation", IntroSeconds, "MenuActivations.RevealMenu",
                                  [&reveal] { reveal.RevealMenu(); });

    // ---- the menu's references ----
    menu.SettingPanel = &settingPanel;
    menu.BG2 = &bg2;
    menu.ChancePanel = &chancePanel;
    menu.ShopPanel = &shopPanel;
    menu.ContactUsPanel = &contactPanel;
    menu.ChoosePanel = &choosePanel;
    menu.HardshipLevelPanel = &hardshipPanel;
    menu.HelpPanels = helpPages;
    menu.MusicButtons = musicIcons;
    menu.SoundButtons = soundIcons;
}

}  // namespace swapline
