#pragma once
// The two panels of power-up buttons in the versus run (scene "Level 2"): the fight panel with the
// attacks on the computer's track, and the colour panel with the boosts of the player's own pair.
// Each panel button toggles its panel by playing the panel's open or close state; the colour panel
// is the nearer one, so while the fight panel is open, the colour panel's opening and closing move the
// fight panel aside and back first.
//
// What it must guarantee:
// - The panels' flags are class-wide (FightIsOpen, ColorIsOpen), shared by every PowerUpButtons of
//   the scene, so the two buttons agree on what is open whichever of them toggles.
// - The fight panel's states carry the colour panel's place in their names ("... 2-1 ..." while the
//   colour panel is open, "... 2-0 ..." when it is closed), so the fight panel opens and closes
//   beside the colour panel wherever it stands.
// - Opening the fight panel shows the attacks' previews, and closing it hides them.
// - Once the race has ended the panels stay as they are.

#include <string>
#include <string_view>

#include "platform/Animator.h"
#include "platform/Audio.h"
#include "platform/ClassField.h"
#include "platform/Component.h"

namespace swapline {

class PowerUpController;

class PowerUpButtons final : public eng::Component {
    ENG_COMPONENT(PowerUpButtons)
public:
    // Class-wide: which panels are open.
    static inline eng::ClassField<bool> FightIsOpen{"PowerUpButtons", "FightIsOpen", false};
    static inline eng::ClassField<bool> ColorIsOpen{"PowerUpButtons", "ColorIsOpen", false};

    static constexpr std::string_view FirstState = "First State Button GPs Animation";
    static constexpr std::string_view MoveLeftState = "Move Left Button GPs 2-0 Animation";
    static constexpr std::string_view MoveRightState = "Move Right Button GPs 2-0 Animation";
    static constexpr std::string_view OpenColorState = "Open Button GPs 1-0 Animation";
    static constexpr std::string_view CloseColorState = "Close Button GPs 1-0 Animation";
    // The fight panel's state for opening or closing, with the colour panel open or closed.
    static std::string FightState(bool opening, bool colorIsOpen);

    eng::AudioSource* SoundAudio = nullptr;
    const eng::AudioClip* ClickClip = nullptr;
    // The animation controller of this component's panel, and the fight panel's (moved aside when
    // the colour panel opens or closes while the fight panel is open).
    eng::Animator* Anim = nullptr;
    eng::Animator* OtherAnim = nullptr;
    PowerUpController* powerUpController = nullptr;

    void Start() override;

    void OnClick_Fight_Btn();
    void OnClick_Color_Btn();

private:
    void Click();
    static void Play(eng::Animator* animator, std::string_view state) {
        if (animator) animator->Play(state);
    }
};

}  // namespace swapline
