// Scene "Level 2": the player's power-ups; see Level2PowerUps.h.
#include "scenes/Level2PowerUps.h"

#include <array>
#include <string>
#include <vector>

#include "content/SoundBank.h"
#include "platform/Animator.h"
#include "platform/Body.h"
#include "platform/Collider.h"
#include "platform/Effect.h"
#include "platform/Object.h"
#include "platform/Shape.h"
#include "platform/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"
#include "run/MagneticField.h"
#include "scenes/CoolDownButton.h"
#include "scenes/Level1Look.h"
#include "scenes/Level2Parts.h"
#include "scenes/SceneKit.h"
#include "scenes/SlidingPanel.h"
#include "versus/BombAreaCollector.h"
#include "versus/CameraController2.h"
#include "versus/ColorChanger.h"
#include "versus/PowerUpButtons.h"
#include "versus/PowerUpController.h"
#include "versus/RobotController.h"
#include "versus/Side.h"
#include "versus/TrackPiece.h"

namespace swapline::level2 {

namespace {

using kit::At;

// ---- the computer's track, seen from the player's pair ------------------------------------------
// The pairs stand still, so a zone's place beyond the player's pair is a fixed place in the world:
// the previews stand there, and the marks of a placed zone are authored there too.

constexpr float BotLeftLaneX = BotTrackX - 1.5f;
constexpr float BotRightLaneX = BotTrackX + 1.5f;
// The lane each attack's button hits: the stones cover the whole track, the colour changer its left
// lane and the bomb its right one, so that a changed or blown lane leaves the other as it was and
// the computer's lane markers no longer fit both.
constexpr float StonesX = BotTrackX;
constexpr float ColorChangerX = BotLeftLaneX;
constexpr float BombX = BotRightLaneX;
constexpr float StonesWidth = 6.4f;
constexpr float LaneBlockWidth = 2.8f;

// A block reaches 2.4 either way of its middle, so that the used sign, 8.4 beyond the last block's
// middle, stands at the zone's far end, and the gap between two blocks is wider than a cube.
constexpr float BlockDepth = 4.8f;
constexpr float BlockContactHeight = 2;
constexpr int MaxLevel = 5;

constexpr float ZoneNear = PowerUpController::ZoneStart - BlockDepth / 2;
// The far end of a zone of the level, beyond the player's pair.
constexpr float ZoneFar(int level) {
    return PowerUpController::ZoneStart + PowerUpController::BlockSpacing * static_cast<float>(level) +
           BlockDepth / 2;
}

constexpr eng::Color PreviewColor{0.3f, 0.95f, 0.45f, 0.28f};
constexpr eng::Color PreviewEdgeColor{0.3f, 0.95f, 0.45f, 0.9f};
constexpr eng::Color PlacedColor{1, 0.55f, 0.15f, 0.3f};
constexpr eng::Color StoneColor{0.55f, 0.53f, 0.5f};
constexpr eng::Color ChangerColor{0.85f, 0.35f, 0.95f, 0.45f};
constexpr eng::Color BombAreaColor{0.15f, 0.12f, 0.1f, 0.55f};
constexpr eng::Color BombColor{0.12f, 0.12f, 0.14f};
constexpr eng::Color FuseColor{1, 0.6f, 0.1f};
constexpr eng::Color ExplosionColor{1, 0.55f, 0.15f};

struct AttackLook {
    const char* Name;  // of the preview sign; the used sign adds " Used"
    eng::Color Color;
    float X;
};
constexpr AttackLook StonesLook{"StoneSign", {0.62f, 0.6f, 0.56f}, StonesX};
constexpr AttackLook ChangerLook{"ColorChangerSign", {0.85f, 0.35f, 0.95f}, ColorChangerX};
constexpr AttackLook BombLook{"BombSign", {0.95f, 0.3f, 0.2f}, BombX};

// A sign: a post with a board on top, standing at the lane's x relative to the sign's own place.
void BuildSignShape(eng::World& world, eng::Object& sign, const AttackLook& look) {
    kit::ShapeObject(world, &sign, "Post", eng::ShapeKind::Cylinder, {0.85f, 0.85f, 0.85f}, {look.X, 1, 0},
                     {0.15f, 2, 0.15f});
    eng::Object& board =
        kit::ShapeObject(world, &sign, "Board", eng::ShapeKind::Box, look.Color, {look.X, 2.2f, 0}, {1.4f, 0.8f, 0.12f});
    board.Get<eng::Shape>()->Emissive = true;
}

// A flat area over the computer's track between two distances beyond the player's pair.
eng::Object& TrackArea(eng::World& world, eng::Object* parent, std::string_view name, eng::Color tint, float near,
                       float far, float pairZ) {
    eng::Object& area = kit::ShapeObject(world, parent, name, eng::ShapeKind::Box, tint,
                                         {BotTrackX, 0.03f, pairZ + (near + far) / 2}, {6.6f, 0.02f, far - near});
    area.Get<eng::Shape>()->Emissive = true;
    return area;
}

// ---- templates --------------------------------------------------------------------------------------

// One block of a zone: a trigger the computer's runners, cubes and lines run into, tagged for the
// runners' stone rule and, as a piece of the computer's track, for the computer's collector, over
// the lane it was placed on.
eng::Object& ZoneBlock(eng::World& world, std::string_view name, std::string_view tag, float width) {
    eng::Object& block = world.Create(name);
    block.SetTag(tag);
    block.Add<TrackPiece>().GPNum = BotSide::GroupNumber;
    eng::Collider& contact = block.Add<eng::Collider>();
    contact.Size = {width, BlockContactHeight, BlockDepth};
    block.Add<eng::Body>();
    return block;
}

eng::Template StonesTemplate() {
    return {"Stones", [](eng::World& world) -> eng::Object& {
                eng::Object& block = ZoneBlock(world, "Stones", "Stones", StonesWidth);
                // Rough rocks strewn over both lanes.
                const std::array<eng::Vec3, 6> rocks{{{-2.2f, -0.3f, -1.4f},
                                                      {-0.9f, -0.25f, 0.9f},
                                                      {0.4f, -0.3f, -0.6f},
                                                      {1.6f, -0.28f, 1.5f},
                                                      {2.5f, -0.3f, -1.8f},
                                                      {-1.7f, -0.3f, 1.9f}}};
                for (size_t i = 0; i < rocks.size(); ++i) {
                    const float size = 0.45f + 0.12f * static_cast<float>(i % 3);
                    eng::Object& rock = kit::ShapeObject(world, &block, "Rock", eng::ShapeKind::Sphere, StoneColor,
                                                         rocks[i], {size * 1.3f, size, size});
                    rock.SetLocalEulerAngles({0, 30.0f * static_cast<float>(i), 0});
                }
                return block;
            }};
}

// The replacements a colour changer makes: the group's cube and line of the colour, built as the
// track's groups build theirs. A line carries one lane marker, as a line of a group that announces a
// row does; the changer gives it the old marker's place and order, and one with no old marker to
// follow wants either colour in both lanes, which swaps no pair.
constexpr float CubeSize = 0.8f;
constexpr eng::Vec3 LineLook{2.6f, 0.05f, 0.45f};
constexpr eng::Vec3 LineContact{2.6f, 2.2f, 0.45f};
constexpr eng::Vec3 MarkerContact{6, 2.2f, 0.1f};

eng::Template ReplacementCube(bool red) {
    const char* tag = red ? "Red Cube" : "Blue Cube";
    return {tag, [red, tag](eng::World& world) -> eng::Object& {
                eng::Object& cube = kit::ShapeObject(world, nullptr, tag, eng::ShapeKind::Box,
                                                     red ? kit::RedColor : kit::BlueColor, {},
                                                     {CubeSize, CubeSize, CubeSize});
                cube.SetTag(tag);
                cube.Get<eng::Shape>()->Symbol = red ? eng::ShapeSymbol::Circle : eng::ShapeSymbol::Cross;
                cube.Add<eng::Collider>().Size = {CubeSize, CubeSize, CubeSize};
                cube.Add<eng::Body>();
                cube.Add<MagneticField>();
                return cube;
            }};
}

eng::Template LaneMarkerTemplate() {
    return {"ChangeController", [](eng::World& world) -> eng::Object& {
                eng::Object& marker = world.Create("ChangeController");
                marker.SetTag(RobotController::Tag);
                marker.Add<eng::Collider>().Size = MarkerContact;
                marker.Add<RobotController>();
                return marker;
            }};
}

eng::Template ReplacementLine(bool red) {
    const char* tag = red ? "Red Line" : "Blue Line";
    return {tag, [red, tag](eng::World& world) -> eng::Object& {
                eng::Object& line = kit::ShapeObject(world, nullptr, tag, eng::ShapeKind::Box,
                                                     red ? kit::RedColor : kit::BlueColor, {}, LineLook);
                line.SetTag(tag);
                line.Get<eng::Shape>()->Emissive = true;
                eng::Collider& contact = line.Add<eng::Collider>();
                contact.Size = LineContact;
                contact.Center = {0, LineContact.y / 2, 0};
                eng::Object& marker = world.Create("ChangeController", &line);
                marker.SetTag(RobotController::Tag);
                marker.SetLocalPosition({0, 1, 0});
                marker.Add<eng::Collider>().Size = MarkerContact;
                marker.Add<RobotController>();
                return line;
            }};
}

eng::Template ColorChangerTemplate() {
    return {"Color Changer", [](eng::World& world) -> eng::Object& {
                eng::Object& block = ZoneBlock(world, "Color Changer", ColorChanger::Tag, LaneBlockWidth);
                ColorChanger& changer = block.Add<ColorChanger>();
                changer.RedCube = ReplacementCube(true);
                changer.BlueCube = ReplacementCube(false);
                changer.RedLine = ReplacementLine(true);
                changer.BlueLine = ReplacementLine(false);
                changer.ChangeController = LaneMarkerTemplate();
                eng::Object& glow = kit::ShapeObject(world, &block, "Changer Glow", eng::ShapeKind::Box, ChangerColor,
                                                     {0, -0.45f, 0}, {LaneBlockWidth, 0.04f, BlockDepth - 0.2f});
                glow.Get<eng::Shape>()->Emissive = true;
                glow.Get<eng::Shape>()->Symbol = eng::ShapeSymbol::Ring;
                return block;
            }};
}

eng::Template BombAreaTemplate() {
    return {"Bomb Area", [](eng::World& world) -> eng::Object& {
                eng::Object& block = ZoneBlock(world, "Bomb Area", BombAreaCollector::Tag, LaneBlockWidth);
                block.Add<BombAreaCollector>();
                kit::ShapeObject(world, &block, "Scorch", eng::ShapeKind::Box, BombAreaColor, {0, -0.46f, 0},
                                 {LaneBlockWidth, 0.03f, BlockDepth - 0.2f});
                return block;
            }};
}

eng::Template BombTemplate() {
    return {"Bomb", [](eng::World& world) -> eng::Object& {
                eng::Object& bomb =
                    kit::ShapeObject(world, nullptr, "Bomb", eng::ShapeKind::Sphere, BombColor, {}, {1.2f, 1.2f, 1.2f});
                eng::Object& fuse = kit::ShapeObject(world, &bomb, "Fuse", eng::ShapeKind::Sphere, FuseColor,
                                                     {0.2f, 0.7f, 0}, {0.25f, 0.25f, 0.25f});
                fuse.Get<eng::Shape>()->Emissive = true;
                return bomb;
            }};
}

// A used sign: built at the origin with its post at the lane, so that copied at z beyond the pair it
// stands at the far end of the zone. Tagged as passed, on the computer's track, the computer's
// collector takes it once it lies behind the computer's pair.
eng::Template UsedSignTemplate(const AttackLook& look) {
    const std::string name = std::string(look.Name) + " Used";
    return {name, [look, name](eng::World& world) -> eng::Object& {
                eng::Object& sign = world.Create(name);
                sign.SetTag("Passed");
                sign.Add<TrackPiece>().GPNum = BotSide::GroupNumber;
                eng::Collider& contact = sign.Add<eng::Collider>();
                contact.Center = {look.X, 1, 0};
                contact.Size = {0.3f, 2, 0.3f};
                BuildSignShape(world, sign, look);
                return sign;
            }};
}

// The mark of a placed zone of a level: built at the origin, over the place the zone takes beyond
// the player's pair; the power-up hangs it on the zone's first block, with which it travels.
eng::Template PlacedZoneTemplate(int level, float pairZ) {
    const std::string name = "OrangeArea " + std::to_string(level);
    return {name, [name, level, pairZ](eng::World& world) -> eng::Object& {
                eng::Object& mark = world.Create(name);
                TrackArea(world, &mark, "Placed Zone", PlacedColor, ZoneNear, ZoneFar(level), pairZ);
                return mark;
            }};
}

// ---- the previews -----------------------------------------------------------------------------------

struct Previews {
    std::vector<eng::Object*> GreenAreas;
    eng::Object* StoneSign = nullptr;
    eng::Object* ColorChangerSign = nullptr;
    eng::Object* BombSign = nullptr;
};

Previews BuildPreviews(eng::World& world, float pairZ) {
    Previews previews;
    eng::Object& root = world.Create("PowerUpPreviews");
    // Entry 0: the near edge, shown while any attack is ready; entry k: the zone of level k.
    eng::Object& edge = kit::ShapeObject(world, &root, "GreenArea 0", eng::ShapeKind::Box, PreviewEdgeColor,
                                         {BotTrackX, 0.05f, pairZ + ZoneNear}, {6.6f, 0.04f, 0.2f});
    edge.Get<eng::Shape>()->Emissive = true;
    previews.GreenAreas.push_back(&edge);
    for (int level = 1; level <= MaxLevel; ++level)
        previews.GreenAreas.push_back(&TrackArea(world, &root, "GreenArea " + std::to_string(level), PreviewColor,
                                                 ZoneNear, ZoneFar(level), pairZ));
    auto sign = [&](const AttackLook& look) {
        eng::Object& made = world.Create(look.Name, &root);
        made.SetLocalPosition({0, 0, pairZ + ZoneFar(1)});
        BuildSignShape(world, made, look);
        return &made;
    };
    previews.StoneSign = sign(StonesLook);
    previews.ColorChangerSign = sign(ChangerLook);
    previews.BombSign = sign(BombLook);
    for (eng::Object* area : previews.GreenAreas) area->SetActive(false);
    for (eng::Object* s : {previews.StoneSign, previews.ColorChangerSign, previews.BombSign}) s->SetActive(false);
    return previews;
}

// ---- the interface ----------------------------------------------------------------------------------
// Left column, above the boosts: the auto-run with its indicator. Right column, above the eye
// button: the two panels' buttons. The panels slide in from the right edge into a row left of that
// column, above the speed button: the colour panel next to the column, the fight panel beside it,
// or next to the column while the colour panel is closed.

constexpr float ButtonSize = 150;
constexpr float CaptionSize = 34;
constexpr float ColumnX = 110;  // from the left or the right edge
constexpr float AutoRunY = -680;  // from the bottom
constexpr float FightToggleY = -340;
constexpr float ColorToggleY = -510;
constexpr float PanelY = -540;  // the panels' row
constexpr float PanelPitch = 170;
constexpr float PanelClosedX = 240;  // beyond the right edge
constexpr float RowStartX = -ColumnX - PanelPitch;  // the first place left of the column
constexpr float IndicatorHeight = 18;

// Where a panel of n buttons stands with its first button at place k of the row (0 next to the
// column).
constexpr float PanelX(int buttons, int place) {
    return RowStartX - PanelPitch * (static_cast<float>(place) + static_cast<float>(buttons - 1) / 2);
}

constexpr eng::Color AutoRunColor{0.25f, 0.7f, 0.95f};
constexpr eng::Color ToggleColor{0.32f, 0.36f, 0.46f};
constexpr eng::Color IndicatorBack{0, 0, 0, 0.5f};
constexpr eng::Color IndicatorColor{0.4f, 1, 0.5f};

// A square button with a caption that fits it.
eng::Button& SquareButton(eng::World& world, eng::Object& parent, std::string_view name, std::string_view caption,
                          kit::Place place, eng::Color color) {
    eng::Button& button = kit::Button(world, parent, name, caption, place, color);
    if (eng::Object* label = button.Owner().FindChild(std::string(name) + " Caption"))
        if (eng::Text* text = label->Get<eng::Text>())
            text->FontSize = kit::FittingFontSize(caption, place.Size.x - 16, CaptionSize);
    return button;
}

// A button with its cool-down indicator, a bar under it that is full when the power-up is ready.
struct PowerUpButton {
    eng::Button* Button = nullptr;
    eng::Image* Indicator = nullptr;
};

PowerUpButton BuildPowerUpButton(eng::World& world, eng::Object& parent, std::string_view name,
                                 std::string_view caption, kit::Place place, eng::Color color,
                                 std::string_view indicatorName) {
    PowerUpButton made;
    made.Button = &SquareButton(world, parent, name, caption, place, color);
    const kit::Place under = At(place.Anchor, {place.Offset.x, place.Offset.y + place.Size.y / 2 + 16},
                                {place.Size.x, IndicatorHeight});
    kit::Picture(world, parent, std::string(indicatorName) + " Back", "", IndicatorBack, under);
    eng::Object& bar = kit::Picture(world, parent, indicatorName, "", IndicatorColor, under);
    made.Indicator = &level1::ImageOf(bar);
    made.Indicator->Fill = eng::FillMethod::Horizontal;
    made.Indicator->SetFillAmount(1);
    return made;
}

// A panel: a row of buttons anchored at the bottom right, whose states PowerUpButtons plays.
eng::Object& BuildPanel(eng::World& world, eng::Object& canvas, std::string_view name, int buttons,
                        std::vector<SlidingPanel::Place> places, eng::Object*& content) {
    const kit::Place place = At({1, 1}, {PanelClosedX, PanelY}, {PanelPitch * static_cast<float>(buttons), PanelPitch + 40});
    eng::Object& panel = kit::Group(world, canvas, name, place);
    content = &kit::Group(world, panel, std::string(name) + " Content", At({0.5f, 0.5f}, {}, place.Size));
    content->SetActive(false);
    eng::Animator& animator = panel.Add<eng::Animator>();
    eng::AnimationClip slide;
    slide.Length = SlidingPanel::SlideSeconds;
    for (const SlidingPanel::Place& at : places) animator.AddState(at.State, slide);
    SlidingPanel& sliding = panel.Add<SlidingPanel>();
    sliding.Places = std::move(places);
    sliding.Content = content;
    return panel;
}

// The i-th button of a panel of n, from the right.
kit::Place PanelButtonPlace(int i, int buttons) {
    const float right = PanelPitch * static_cast<float>(buttons - 1) / 2;
    return At({0.5f, 0.5f}, {right - PanelPitch * static_cast<float>(i), -10}, {ButtonSize, ButtonSize});
}

// Pressing any of these is a finger on a control: the pair's swap looks at the next finger.
void HoldsFinger(eng::Button& button, CameraController2& cameraController2) {
    button.OnPress("CameraController2.Onclick_Down", [&cameraController2] { cameraController2.Onclick_Down(); })
        .OnRelease("CameraController2.Onclick_Up", [&cameraController2] { cameraController2.Onclick_Up(); });
}

eng::Button* FindButton(eng::World& world, std::string_view name) {
    eng::Object* object = world.FindIncludingHidden(name);
    return object ? object->Get<eng::Button>() : nullptr;
}

}  // namespace

void BuildLevel2PowerUps(eng::World& world, Scene& scene) {
    if (!scene.powerUpController || !scene.Texts.Canvas || !scene.Player.Environment) return;
    PowerUpController& powerUpController = *scene.powerUpController;
    PlayerTrack& player = scene.Player.Side;
    eng::Object& canvas = *scene.Texts.Canvas;
    CameraController2& cameraController2 = *player.cameraController;
    const SoundBank& sounds = SoundBank::Get();

    // The place zones are measured from: the player's pair, which stands still.
    const float pairZ = player.Pair.Pair ? player.Pair.Pair->Position().z : 0.0f;
    eng::Object& playerPos = world.Create("PlayerPos");
    playerPos.SetLocalPosition({PlayerTrackX, 0, pairZ});

    // The world: previews, templates of what the power-ups lay.
    const Previews previews = BuildPreviews(world, pairZ);
    powerUpController.GreenAreas = previews.GreenAreas;
    powerUpController.StoneSign = previews.StoneSign;
    powerUpController.ColorChangerSign = previews.ColorChangerSign;
    powerUpController.BombSign = previews.BombSign;
    powerUpController.StoneSignUsed = UsedSignTemplate(StonesLook);
    powerUpController.ColorChangerSignUsed = UsedSignTemplate(ChangerLook);
    powerUpController.BombSignUsed = UsedSignTemplate(BombLook);
    powerUpController.OrangeAreas.clear();
    for (int level = 1; level <= MaxLevel; ++level)
        powerUpController.OrangeAreas.push_back(PlacedZoneTemplate(level, pairZ));
    powerUpController.PlayerPos = &playerPos;
    powerUpController.EnvironmentParent = scene.Player.Environment;
    powerUpController.StonesPrefab = StonesTemplate();
    powerUpController.ColorChangerPrefab = ColorChangerTemplate();
    powerUpController.BombAreaPrefab = BombAreaTemplate();
    powerUpController.BombPrefab = BombTemplate();
    powerUpController.ExplosionPrefab =
        kit::EffectTemplate("Explosion Particle", eng::EffectKind::Burst, ExplosionColor, 4, 1.2f, false);
    powerUpController.LeftPlayerCollisions2 = player.Pair.LeftPlayerCollisions;
    powerUpController.RightPlayerCollisions2 = player.Pair.RightPlayerCollisions;
    if (!powerUpController.SoundAudio) powerUpController.SoundAudio = player.Controls.SoundAudio;
    powerUpController.ClickClip = sounds.Find("Click");
    powerUpController.SkidClip = sounds.Find("Hit");
    powerUpController.ExplosionClip = sounds.Find("Explosion");
    powerUpController.AutoRunEndClip = sounds.Find("ReturnToGame");
    powerUpController.ColorChangerClip = sounds.Find("ChangeColor");
    powerUpController.SetStonesClip = sounds.Find("Score");

    // The auto-run: its button and indicator, and the panel with its count.
    const PowerUpButton autoRun = BuildPowerUpButton(world, canvas, "AutoRunBtn", "AUTO",
                                                     At({0, 1}, {ColumnX, AutoRunY}, {ButtonSize, ButtonSize}),
                                                     AutoRunColor, "AutoRunFillImage");
    autoRun.Button->OnClick("PowerUpController.OnClick_AutoRun", [&powerUpController] { powerUpController.OnClick_AutoRun(); });
    HoldsFinger(*autoRun.Button, cameraController2);
    powerUpController.AutoRunFillImage = autoRun.Indicator;
    eng::Object& autoRunPanel =
        kit::Panel(world, canvas, "AutoRunPanel", {0.1f, 0.35f, 0.55f, 0.85f}, At({0.5f, 0}, {0, 480}, {560, 100}));
    autoRunPanel.Get<eng::UiRect>()->RaycastTarget = false;
    eng::Object& autoRunText =
        kit::Label(world, autoRunPanel, "AutoRunTimeText", "", At({0.5f, 0.5f}, {}, {540, 90}), 56, kit::White, true);
    powerUpController.AutoRunPanel = &autoRunPanel;
    powerUpController.AutoRunTimeText = level1::TextOf(autoRunText);

    // The panels.
    const std::string fightOpenAlone = PowerUpButtons::FightState(true, false);
    const std::string fightOpenBeside = PowerUpButtons::FightState(true, true);
    eng::Object* fightContent = nullptr;
    eng::Object& fightPanel =
        BuildPanel(world, canvas, "Fight Button GPs", 2,
                   {{std::string(PowerUpButtons::FirstState), PanelClosedX, false},
                    {fightOpenAlone, PanelX(2, 0), true},
                    {fightOpenBeside, PanelX(2, 1), true},
                    {PowerUpButtons::FightState(false, false), PanelClosedX, false},
                    {PowerUpButtons::FightState(false, true), PanelClosedX, false},
                    {std::string(PowerUpButtons::MoveLeftState), PanelX(2, 1), true},
                    {std::string(PowerUpButtons::MoveRightState), PanelX(2, 0), true}},
                   fightContent);
    eng::Object* colorContent = nullptr;
    eng::Object& colorPanel = BuildPanel(world, canvas, "Color Button GPs", 1,
                                         {{std::string(PowerUpButtons::FirstState), PanelClosedX, false},
                                          {std::string(PowerUpButtons::OpenColorState), PanelX(1, 0), true},
                                          {std::string(PowerUpButtons::CloseColorState), PanelClosedX, false}},
                                         colorContent);

    struct Attack {
        PowerUpButton Made;
        float X;
    };
    const Attack stones{BuildPowerUpButton(world, *fightContent, "StonesBtn", "STONES", PanelButtonPlace(0, 2),
                                           StonesLook.Color, "BumpFillImage"),
                        StonesX};
    const Attack bomb{
        BuildPowerUpButton(world, *fightContent, "BombBtn", "BOMB", PanelButtonPlace(1, 2), BombLook.Color, "BombFillImage"),
        BombX};
    const Attack changer{BuildPowerUpButton(world, *colorContent, "ColorChangerBtn", "FLIP", PanelButtonPlace(0, 1),
                                            ChangerLook.Color, "ColorChangerFillImage"),
                         ColorChangerX};
    auto arg = [](float x) {
        std::string text = std::to_string(x);
        text.erase(text.find_last_not_of('0') + 1);
        if (!text.empty() && text.back() == '.') text.pop_back();
        return text;
    };
    stones.Made.Button->OnClick(
        "PowerUpController.OnClick_StonsBtn", [&powerUpController, x = stones.X] { powerUpController.OnClick_StonsBtn(x); },
        arg(stones.X));
    bomb.Made.Button->OnClick(
        "PowerUpController.OnClick_BombBtn", [&powerUpController, x = bomb.X] { powerUpController.OnClick_BombBtn(x); },
        arg(bomb.X));
    changer.Made.Button->OnClick(
        "PowerUpController.OnClick_ColorChangerBtn",
        [&powerUpController, x = changer.X] { powerUpController.OnClick_ColorChangerBtn(x); }, arg(changer.X));
    for (const Attack* attack : {&stones, &bomb, &changer}) {
        HoldsFinger(*attack->Made.Button, cameraController2);
        attack->Made.Button->Owner().Add<CoolDownButton>().Indicator = attack->Made.Indicator;
    }
    powerUpController.StonesBtn = stones.Made.Button;
    powerUpController.BumpFillImage = stones.Made.Indicator;
    powerUpController.BombBtn = bomb.Made.Button;
    powerUpController.BombFillImage = bomb.Made.Indicator;
    powerUpController.ColorChangerBtn = changer.Made.Button;
    powerUpController.ColorChangerFillImage = changer.Made.Indicator;

    // The panels' buttons; both PowerUpButtons share the open flags, and the colour panel moves the
    // fight panel aside.
    eng::Button& fightToggle = SquareButton(world, canvas, "FightBtn", "ATTACK",
                                           At({1, 1}, {-ColumnX, FightToggleY}, {ButtonSize, ButtonSize}), ToggleColor);
    eng::Button& colorToggle = SquareButton(world, canvas, "ColorBtn", "COLOUR",
                                           At({1, 1}, {-ColumnX, ColorToggleY}, {ButtonSize, ButtonSize}), ToggleColor);
    auto buttonsFor = [&](eng::Object& on, eng::Object& panel) -> PowerUpButtons& {
        PowerUpButtons& buttons = on.Add<PowerUpButtons>();
        buttons.SoundAudio = powerUpController.SoundAudio;
        buttons.ClickClip = powerUpController.ClickClip;
        buttons.Anim = panel.Get<eng::Animator>();
        buttons.OtherAnim = fightPanel.Get<eng::Animator>();
        buttons.powerUpController = &powerUpController;
        return buttons;
    };
    PowerUpButtons& fightButtons = buttonsFor(fightToggle.Owner(), fightPanel);
    PowerUpButtons& colorButtons = buttonsFor(colorToggle.Owner(), colorPanel);
    fightToggle.OnClick("PowerUpButtons.OnClick_Fight_Btn", [&fightButtons] { fightButtons.OnClick_Fight_Btn(); });
    colorToggle.OnClick("PowerUpButtons.OnClick_Color_Btn", [&colorButtons] { colorButtons.OnClick_Color_Btn(); });
    HoldsFinger(fightToggle, cameraController2);
    HoldsFinger(colorToggle, cameraController2);

    // The boosts that the scoring parts made: pressing one starts its runner on both slots.
    struct Boost {
        const char* Name;
        const char* Binding;
        void (PowerUpController::*Press)();
    };
    const std::array<Boost, 3> boosts{{
        {"PinkBtn", "PowerUpController.OnClick_PinkPlayerBtn", &PowerUpController::OnClick_PinkPlayerBtn},
        {"GrayBtn", "PowerUpController.OnClick_GrayPlayerBtn", &PowerUpController::OnClick_GrayPlayerBtn},
        {"BlackBtn", "PowerUpController.OnClick_BlackPlayerBtn", &PowerUpController::OnClick_BlackPlayerBtn},
    }};
    for (const Boost& boost : boosts) {
        eng::Button* button = FindButton(world, boost.Name);
        if (!button) continue;
        button->OnClick(boost.Binding, [&powerUpController, press = boost.Press] { (powerUpController.*press)(); });
        HoldsFinger(*button, cameraController2);
    }
}

}  // namespace swapline::level2
