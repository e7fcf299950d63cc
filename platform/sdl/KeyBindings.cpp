/*
 * Holds the constant key table and the target lists its entries point to, and looks keys up in it.
 * FingerRouter uses an entry's position as the key's identity, so the table's order and length
 * matter beyond the lookup.
 */
#include "platform/sdl/KeyBindings.h"

namespace eng::sdl {

namespace {

constexpr KeyTarget SpeedUp[] = {{"CameraController.SpeedUp", ""}, {"CameraController2.SpeedUp", ""}};
constexpr KeyTarget PauseOrBack[] = {
    {"SceneManager.Pause", ""},
    {"SceneManager.Resume", ""},
    {"SceneManager.Close", ""},
    {"SceneManager2.Pause", ""},
    {"SceneManager2.Resume", ""},
    {"SceneManager2.ReturnToMenu", ""},
    {"MenuSceneManager.OnClick_BackBtn", ""},
    {"ShopPanelController.OnCloseBtnClick", ""},
    {"ChanceCircle.OnClick_CloseBtn", ""},
};
// Both fire buttons share one binding, so the argument tells them apart: "0" for this one, "1" for
// the near end.
constexpr KeyTarget FireFar[] = {{"OrangeFight.PlayerFire", "0"}};
constexpr KeyTarget FireNear[] = {{"OrangeFight.PlayerFire", "1"}};
constexpr KeyTarget PinkBoost[] = {{"PowerUpController.OnClick_PinkPlayerBtn", ""}};
constexpr KeyTarget GrayBoost[] = {{"PowerUpController.OnClick_GrayPlayerBtn", ""}};
constexpr KeyTarget BlackBoost[] = {{"PowerUpController.OnClick_BlackPlayerBtn", ""}};
constexpr KeyTarget AutoRun[] = {{"PowerUpController.OnClick_AutoRun", ""}};
constexpr KeyTarget EyeButton[] = {{"Activations2.OnClick_EyeBtn", ""}};
constexpr KeyTarget FightPanel[] = {{"PowerUpButtons.OnClick_Fight_Btn", ""}};
constexpr KeyTarget ColorPanel[] = {{"PowerUpButtons.OnClick_Color_Btn", ""}};

// An entry's index becomes its finger number and its held flag in FingerRouter, which has 32
// flags; a key past that count would press nothing. Left and right are separate entries, so they
// are two different fingers.
constexpr KeyBinding Keys[] = {
    {SDL_SCANCODE_SPACE, "hold the speed button", SpeedUp},
    {SDL_SCANCODE_ESCAPE, "pause, resume or go back", PauseOrBack},
    {SDL_SCANCODE_LEFT, "swap the runners", {}},
    {SDL_SCANCODE_RIGHT, "swap the runners", {}},
    {SDL_SCANCODE_UP, "fire from the far end (orange fight)", FireFar},
    {SDL_SCANCODE_DOWN, "fire from the near end (orange fight)", FireNear},
    {SDL_SCANCODE_1, "versus: pink boost", PinkBoost},
    {SDL_SCANCODE_2, "versus: gray boost", GrayBoost},
    {SDL_SCANCODE_3, "versus: black boost", BlackBoost},
    {SDL_SCANCODE_4, "versus: auto-run", AutoRun},
    {SDL_SCANCODE_F, "versus: attacks panel", FightPanel},
    {SDL_SCANCODE_C, "versus: colour panel", ColorPanel},
    {SDL_SCANCODE_E, "versus: eye button", EyeButton},
};

// Resume is left out on purpose of the list's use: sharing PauseOrBack would let a second focus
// loss resume a paused run.
constexpr KeyTarget FocusLoss[] = {{"SceneManager.Pause", ""}};

}  // namespace

std::span<const KeyBinding> KeyBindings::Table() { return Keys; }

const KeyBinding* KeyBindings::ForKey(SDL_Scancode key) {
    // The first match wins, so a second entry for the same key would never be reached. The
    // reference matters: the result must point into Keys itself for callers to work out its index.
    for (const KeyBinding& binding : Keys)
        if (binding.Key == key) return &binding;
    return nullptr;
}

std::span<const KeyTarget> KeyBindings::FocusLossTargets() { return FocusLoss; }

}  // namespace eng::sdl
