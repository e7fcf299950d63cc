// Scene "Level 2": the scoring parts of the race; see Level2Scoring.h.
#include "scenes/Level2Scoring.h"

#include <array>
#include <string>

#include "content/SoundBank.h"
#include "platform/Body.h"
#include "platform/Collider.h"
#include "platform/Object.h"
#include "platform/Shape.h"
#include "platform/World.h"
#include "scenes/Level1Look.h"
#include "scenes/Level2Parts.h"
#include "scenes/SceneKit.h"
#include "versus/BluePlayerCollisions2.h"
#include "versus/BluePlayerCollisions3.h"
#include "versus/ColoredPlayerCollisions2.h"
#include "versus/ColoredPlayerCollisions3.h"
#include "versus/CubeAdderController.h"
#include "versus/ExtraCube.h"
#include "versus/PlayerCollisions2.h"
#include "versus/PlayerCollisions3.h"
#include "versus/RedPlayerCollisions2.h"
#include "versus/RedPlayerCollisions3.h"

namespace swapline::level2 {

namespace {

using kit::At;

// ---- boost buttons --------------------------------------------------------------------------------

// A column at the bottom left, purple at the bottom, each in its runner's colour; locked (drawn
// dimmed and deaf to presses) until the milestone unlocks it.
struct BoostLook {
    const char* Name;
    const char* Caption;
    eng::Color Color;
};
constexpr std::array<BoostLook, 3> BoostLooks{{
    {"PinkBtn", "PINK", {0.86f, 0.42f, 0.86f}},
    {"GrayBtn", "GRAY", {0.45f, 0.78f, 0.45f}},
    {"BlackBtn", "BLACK", {0.22f, 0.22f, 0.26f}},
}};
constexpr float BoostSize = 150;
constexpr float BoostColumnX = 110;
constexpr float BoostBottomY = -170;
constexpr float BoostPitch = 170;

std::array<eng::Button*, 3> BuildBoostButtons(eng::World& world, eng::Object& canvas) {
    std::array<eng::Button*, 3> buttons{};
    for (size_t i = 0; i < BoostLooks.size(); ++i) {
        const BoostLook& look = BoostLooks[i];
        const float y = BoostBottomY - BoostPitch * static_cast<float>(i);
        eng::Button& button = kit::Button(world, canvas, look.Name, look.Caption,
                                          At({0, 1}, {BoostColumnX, y}, {BoostSize, BoostSize}), look.Color);
        button.Interactable = false;
        buttons[i] = &button;
    }
    return buttons;
}

// ---- extra cubes ----------------------------------------------------------------------------------

// The adder stands this far ahead of its pair, so that the line it last saw is still ahead of the
// pair when a cube comes, and the cube lands ahead of it.
constexpr float AdderAhead = 30;
constexpr eng::Vec3 AdderContact{7, 3, 0.6f};
// The lane the cubes are laid in, from the middle of the track: the left one.
constexpr float AdderLaneX = -1.5f;
constexpr float CubeSize = 0.8f;
constexpr float CubeHeight = 0.8f;  // the group's cubes stand 0.5 above a group 0.3 above the ground

// An extra cube: the group's cube of that colour, built at the origin with its box raised to the
// group cubes' height; once laid it takes the colour of the runner that will reach it.
template <class Side>
eng::Template ExtraCubeTemplate(bool red, const RunnerPairOf<Side>& pair, eng::Object* environment) {
    const char* tag = red ? "Red Cube" : "Blue Cube";
    return {std::string("Extra ") + tag, [red, tag, pair, environment](eng::World& world) -> eng::Object& {
                eng::Object& cube = world.Create(std::string("Extra ") + tag);
                cube.SetTag(tag);
                eng::Shape& shape = cube.Add<eng::Shape>();
                shape.Kind = eng::ShapeKind::Box;
                shape.Tint = red ? kit::RedColor : kit::BlueColor;
                shape.Size = {CubeSize, CubeSize, CubeSize};
                shape.Offset = {0, CubeHeight, 0};
                shape.Symbol = red ? eng::ShapeSymbol::Circle : eng::ShapeSymbol::Cross;
                // A thin contact at the cube's middle, as thin as a marker's: a runner meets the
                // two in the order they stand (ExtraCube).
                eng::Collider& contact = cube.Add<eng::Collider>();
                contact.Size = {CubeSize, CubeSize, ExtraCube::ContactDepth};
                contact.Center = {0, CubeHeight, 0};
                cube.Add<eng::Body>();
                ExtraCube& colour = cube.Add<ExtraCube>();
                colour.Track = environment;
                colour.LeftSlot = pair.LeftPlayer;
                colour.RightSlot = pair.RightPlayer;
                colour.LeftRed = pair.LeftPlayers[RedModel];
                colour.RightRed = pair.RightPlayers[RedModel];
                colour.SlotIsRed = &Side::PlayerCollisions::SlotIsRed;
                colour.State = &SideFields<Side>::Instance.PlayerMovement.State;
                colour.TrackX = Side::TrackX;
                colour.RedTint = kit::RedColor;
                colour.BlueTint = kit::BlueColor;
                return cube;
            }};
}

template <class Side>
CubeAdderController& BuildCubeAdder(eng::World& world, std::string_view name, eng::Object* parent,
                                    eng::Vec3 localPosition, eng::Object* environment, const SideOf<Side>& side) {
    const SideController& controls = side.Controls;
    eng::Object& adder = world.Create(name, parent);
    adder.SetLocalPosition(localPosition);
    eng::Collider& contact = adder.Add<eng::Collider>();
    contact.IsTrigger = true;
    contact.Size = AdderContact;
    contact.Center = {0, AdderContact.y / 2, 0};
    adder.Add<eng::Body>();
    CubeAdderController& cubeAdder = adder.Add<CubeAdderController>();
    cubeAdder.SoundAudio = controls.SoundAudio;
    cubeAdder.ExtraCubeAudio = SoundBank::Get().Find("Coin");
    // The cubes ride on the carrier in a group of their own, which keeps the carrier's own list of
    // ground pieces and groups as long as it was.
    eng::Object& cubes = world.Create(std::string(name) + " Cubes", environment);
    cubeAdder.EnvironmentGP = &cubes;
    cubeAdder.Cubes = {ExtraCubeTemplate(true, side.Pair, environment),
                       ExtraCubeTemplate(false, side.Pair, environment)};
    cubeAdder.XOffset = Side::TrackX + AdderLaneX;
    return cubeAdder;
}

// ---- the pairs ------------------------------------------------------------------------------------

// Both slots of a pair learn the side's adder, and every runner handler the power-up controller.
template <class Side, class Red, class Blue, class Colored>
void ConnectPair(const RunnerPairOf<Side>& pair, CubeAdderController& cubeAdder,
                 PowerUpController* powerUpController) {
    for (auto* slot : {pair.LeftPlayerCollisions, pair.RightPlayerCollisions})
        if (slot) slot->cubeAdderController = &cubeAdder;
    for (const auto& models : {pair.LeftPlayers, pair.RightPlayers}) {
        for (eng::Object* model : models) {
            if (!model) continue;
            if (auto* red = model->Get<Red>()) red->powerUpController = powerUpController;
            if (auto* blue = model->Get<Blue>()) blue->powerUpController = powerUpController;
            if (auto* colored = model->Get<Colored>()) colored->powerUpController = powerUpController;
        }
    }
}

// A right cube pops the label of its lane, which shows only while it pops, as in the single run.
void AddLabelPulse(const SideTexts& texts) {
    for (eng::Object* label : {texts.PlusTextLeft, texts.PlusTextRight}) {
        if (!label) continue;
        eng::Animator* animator = label->Get<eng::Animator>();
        if (!animator) animator = &label->Add<eng::Animator>();
        animator->AddState(std::string(PlayerCollisions2::RatioLabelState), kit::PopAndHide(level1::RatioLabelSeconds));
    }
}

}  // namespace

void BuildLevel2Scoring(eng::World& world, Scene& scene) {
    PlayerTrack& player = scene.Player.Side;
    BotTrack& bot = scene.Bot;

    // The boosts, and what an unlock shows.
    scene.BoostButtons = BuildBoostButtons(world, *scene.Texts.Canvas);
    const eng::Template stars =
        kit::EffectTemplate("Stars Particle", eng::EffectKind::Sparkle, {1, 0.95f, 0.6f, 1}, 2.5f, 1, false);
    const eng::AudioClip* unlocked = SoundBank::Get().Find("Star");
    for (PlayerCollisions2* slot : {player.Pair.LeftPlayerCollisions, player.Pair.RightPlayerCollisions}) {
        if (!slot) continue;
        slot->PinkBtn = scene.BoostButtons[0];
        slot->GrayBtn = scene.BoostButtons[1];
        slot->BlackBtn = scene.BoostButtons[2];
        slot->StarsParticlePrefab = stars;
        slot->AvailableNewColor = unlocked;
    }

    // The adders: the player's over the player's track, still like its pair; the computer's riding
    // ahead of the computer's pair. Both lay on the carrier of both tracks.
    eng::Object* environment = scene.Player.Environment;
    CubeAdderController& playerAdder =
        BuildCubeAdder(world, "CubeAdderController", nullptr, {PlayerTrackX, 0, AdderAhead}, environment, player);
    CubeAdderController& botAdder =
        BuildCubeAdder(world, "CubeAdderController3", bot.Pair.Pair, {0, 0, AdderAhead}, environment, bot);
    ConnectPair<PlayerSide, RedPlayerCollisions2, BluePlayerCollisions2, ColoredPlayerCollisions2>(
        player.Pair, playerAdder, scene.powerUpController);
    ConnectPair<BotSide, RedPlayerCollisions3, BluePlayerCollisions3, ColoredPlayerCollisions3>(
        bot.Pair, botAdder, scene.powerUpController);

    AddLabelPulse(scene.Texts.Player);
    AddLabelPulse(scene.Texts.Bot);
}

}  // namespace swapline::level2
