/*
 * Toggles the fight and colour panels: each handler plays the state for the new position and then
 * stores it in the class-wide flag, and the fight button also shows or hides the attack previews.
 */
#include "versus/PowerUpButtons.h"

#include "versus/PowerUpController.h"
#include "versus/SceneManager2.h"

namespace swapline {

// FightState(true, false) gives "Open Button GPs 2-0 Animation".
std::string PowerUpButtons::FightState(bool opening, bool colorIsOpen) {
    std::string state = opening ? "Open Button GPs 2-" : "Close Button GPs 2-";
    state += colorIsOpen ? "1" : "0";
    state += " Animation";
    return state;
}

void PowerUpButtons::Start() {
    FightIsOpen = false;
    ColorIsOpen = false;
    Play(Anim, FirstState);
}

void PowerUpButtons::Click() {
    if (SoundAudio) SoundAudio->PlayOneShot(ClickClip);
}

void PowerUpButtons::OnClick_Fight_Btn() {
    if (SceneManager2::EndedForGood()) return;
    Click();
    const bool opening = !FightIsOpen;
    Play(Anim, FightState(opening, ColorIsOpen));
    FightIsOpen = opening;
    if (!powerUpController) return;
    if (opening)
        powerUpController->SetGreenArea();
    else
        powerUpController->ResetGreenArea();
}

void PowerUpButtons::OnClick_Color_Btn() {
    if (SceneManager2::EndedForGood()) return;
    Click();
    const bool opening = !ColorIsOpen;
    // A closed fight panel is not moved; FightState puts it in the right place at its next
    // opening.
    if (FightIsOpen) Play(OtherAnim, opening ? MoveLeftState : MoveRightState);
    Play(Anim, opening ? OpenColorState : CloseColorState);
    ColorIsOpen = opening;
}

}  // namespace swapline
