// The buttons of scene "Level 2"; see Level2Bindings.h.
#include "scenes/Level2Bindings.h"

#include "platform/ui/Button.h"
#include "scenes/Level2Parts.h"
#include "versus/Activations2.h"
#include "versus/CameraController2.h"
#include "versus/SceneManager2.h"

namespace swapline::level2 {

// Connects the speed, eye, Menu and Restart buttons to the player's side, leaving the computer's
// side out. Each handler captures a reference to the component itself, not to the scene or a
// local, so it stays valid after this returns, as long as that component lives.
void BindButtons(const Scene& scene) {
    const PlayerTrack& player = scene.Player.Side;
    CameraController2& cameraController2 = *player.cameraController;
    Activations2& activations2 = *player.activations;
    SceneManager2& sceneManager2 = *player.sceneManager;
    const Hud& hud = scene.Interface;

    // Each press call has its counterpart on release, one pair per component; keep both halves
    // together or one component stays sped up.
    hud.SpeedButton
        ->OnPress("CameraController2.SpeedUp", [&cameraController2] { cameraController2.SpeedUp(); })
        .OnPress("Activations2.IncreaseSpeedSlider", [&activations2] { activations2.IncreaseSpeedSlider(); })
        .OnRelease("CameraController2.SpeedDown", [&cameraController2] { cameraController2.SpeedDown(); })
        .OnRelease("Activations2.ResetSpeedSlider", [&activations2] { activations2.ResetSpeedSlider(); });
    // The click is separate from the press and release pair, which tells the camera controller
    // when the finger lands and leaves.
    hud.EyeButton->OnClick("Activations2.OnClick_EyeBtn", [&activations2] { activations2.OnClick_EyeBtn(); })
        .OnPress("CameraController2.Onclick_Down", [&cameraController2] { cameraController2.Onclick_Down(); })
        .OnRelease("CameraController2.Onclick_Up", [&cameraController2] { cameraController2.Onclick_Up(); });

    const EndLayer& end = scene.End;
    end.Menu->OnClick("SceneManager2.ReturnToMenu", [&sceneManager2] { sceneManager2.ReturnToMenu(); });
    end.Restart->OnClick("SceneManager2.Restart", [&sceneManager2] { sceneManager2.Restart(); });
}

}  // namespace swapline::level2
