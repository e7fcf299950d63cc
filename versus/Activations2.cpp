/*
 * Puts the player's side on top of the shared ActivationsOf template: start-up sets the hearts
 * before the icons are made, and the two later entry points return early when a warp is alive or
 * the race has ended.
 */
#include "versus/Activations2.h"

#include "platform/ui/Image.h"
#include "versus/Activations3.h"
#include "versus/CameraController2.h"
#include "versus/PlayerAnimations2.h"
#include "versus/PlayerCollisions2.h"
#include "versus/SceneManager2.h"
#include "versus/Spawner2.h"

namespace swapline {

static_assert(Activations2::StaticClassName == PlayerSide::Names::Activations);
// The header declares this instantiation extern, so the template's members for the player's side
// are emitted here; without this line their uses would not link.
template class ActivationsOf<PlayerSide>;

void Activations2::Start() {
    StartGauge();
    SceneManager2::Lifes = 3;
    InstantiateExtraHearts();
    SetHearts();
    InstantiateShields();
    SetShields();
}

void Activations2::FastRunSet() {
    // Both slots start the black runner, each with a fast run: the second finds the warp alive.
    if (WarpSpeedEffect) return;
    // The qualified name reaches the base's version; a plain FastRunSet() would call this method
    // again without end.
    ActivationsOf::FastRunSet();
}

void Activations2::OnClick_EyeBtn() {
    if (SceneManager2::EndedForGood()) return;
    eng::Image* picture = EyeBtn ? EyeBtn->Owner().Get<eng::Image>() : nullptr;
    if (!picture) return;
    // Any picture other than the first, an unset one included, turns to the first, so presses
    // starting from entry 1 show 0, 1, 0.
    picture->Sprite = picture->Sprite == EyeBtnSprite[0] ? EyeBtnSprite[1] : EyeBtnSprite[0];
}

}  // namespace swapline
