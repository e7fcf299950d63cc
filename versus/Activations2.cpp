#include "versus/Activations2.h"

#include "platform/ui/Image.h"
#include "versus/CameraController2.h"
#include "versus/PlayerAnimations2.h"
#include "versus/PlayerCollisions2.h"
#include "versus/SceneManager2.h"
#include "versus/Spawner2.h"

namespace swapline {

static_assert(Activations2::StaticClassName == PlayerSide::Names::Activations);
template class ActivationsOf<PlayerSide>;

void Activations2::Start() {
    ActivationsOf::Start();
    // The player's hearts are set here as well as by the run start, and shown at once.
    SceneManager2::Lifes = 3;
    SetHearts();
}

void Activations2::OnClick_EyeBtn() {
    if (!EyeBtn) return;
    eng::Image* picture = EyeBtn->Owner().Get<eng::Image>();
    if (!picture) return;
    picture->Sprite = picture->Sprite == EyeBtnSprite[0] ? EyeBtnSprite[1] : EyeBtnSprite[0];
}

}  // namespace swapline
