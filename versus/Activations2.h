#pragma once
// What the player's side of the versus run switches on and off (scene "Level 2"): the single run's
// hearts, shields, gauge, ratio labels, fast run and magnet effect on the player's track, and the
// eye button.

#include <array>
#include <string>

#include "platform/ui/Button.h"
#include "run/Activations.h"
#include "versus/VersusFields.h"

namespace swapline {

extern template class ActivationsOf<PlayerSide>;

class Activations2 final : public ActivationsOf<PlayerSide> {
    ENG_COMPONENT(Activations2)
public:
    // Set in the scene.
    eng::Button* EyeBtn = nullptr;
    std::array<std::string, 2> EyeBtnSprite;

    void Start() override;

    // The eye button: its picture turns to the other one.
    void OnClick_EyeBtn();
};

}  // namespace swapline
