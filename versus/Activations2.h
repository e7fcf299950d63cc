#pragma once
// The player's activations (scene "Level 2", the player's track): as the single run's, with the
// speed button's gauge, the ratio labels, the fast run, the magnet and the darkened scene of the
// orange milestone, and without the colour bar, the hint hand and the orange fight. It adds the eye
// button, which swaps its picture.
//
// What it must guarantee, beyond every side's rules (ActivationsOf):
// - The run starts with three hearts, and the heart and shield icons are made from the saved
//   counts that the computer's side shows and spends too.
// - One warp effect at a time: a fast run that starts while one still lives makes none.
// - Once the race has ended the eye button answers no more.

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

    void FastRunSet();
    void OnClick_EyeBtn();
};

}  // namespace swapline
