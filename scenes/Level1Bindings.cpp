// The buttons of scene "Level 1"; see Level1Bindings.h.
#include "scenes/Level1Bindings.h"

#include <string>

#include "platform/Audio.h"
#include "platform/Object.h"
#include "platform/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "run/Activations.h"
#include "run/CameraController.h"
#include "run/OrangeFight.h"
#include "run/PlayerAnimations.h"
#include "run/PlayerCollisions.h"
#include "run/SceneManager.h"
#include "scenes/Level1Hud.h"
#include "scenes/Level1Panels.h"
#include "scenes/Level1Side.h"

namespace swapline::level1 {

namespace {

// The pause button, the speed button and the fight's fire buttons.
void BindHud(const Side& side, const Hud& hud) {
    // Each local reference is bound to the component itself, so the lambdas below stay valid after
    // this function returns and `side` is gone. The component must still exist whenever a button
    // is pressed.
    SceneManager& sceneManager = *side.sceneManager;
    Activations& activations = *side.activations;
    CameraController& cameraController = *side.cameraController;
    OrangeFight& orangeFight = *side.orangeFight;

    hud.PauseButton->OnClick("SceneManager.Pause", [&sceneManager] { sceneManager.Pause(); });
    // A hold rather than a click: two handlers on press and two on release, one of each pair for
    // the camera and one for the gauge. A handler added to one half usually needs its counterpart
    // in the other.
    hud.SpeedButton->OnPress("CameraController.SpeedUp", [&cameraController] { cameraController.SpeedUp(); })
        .OnPress("Activations.IncreaseSpeedSlider", [&activations] { activations.IncreaseSpeedSlider(); })
        .OnRelease("CameraController.SpeedDown", [&cameraController] { cameraController.SpeedDown(); })
        .OnRelease("Activations.ResetSpeedSlider", [&activations] { activations.ResetSpeedSlider(); });
    // The end comes from the entry's own `End`, not from its position in the array, so reordering
    // the buttons cannot swap the ends they fire from.
    for (const FireButton& fire : hud.FireButtons) {
        const int index = fire.End;
        // `index` is captured by value because it ends with each turn of the loop. Its text is the
        // binding's argument, which tells the two bindings of the same name apart.
        fire.Button->OnPress("OrangeFight.PlayerFire", [&orangeFight, index] { orangeFight.PlayerFire(index); },
                             std::to_string(index));
    }
}

// Pause, the help pages and the fight's help.
void BindRunPanels(const Side& side, const RunPanels& panels) {
    SceneManager& sceneManager = *side.sceneManager;
    OrangeFight& orangeFight = *side.orangeFight;

    panels.Resume->OnClick("SceneManager.Resume", [&sceneManager] { sceneManager.Resume(); });
    panels.Restart->OnClick("SceneManager.Restart", [&sceneManager] { sceneManager.Restart(); });
    panels.Menu->OnClick("SceneManager.ReturnToMenu", [&sceneManager] { sceneManager.ReturnToMenu(); });
    // Pages count from 0 here but from 1 in their object names: "HelpPanel 1" calls Next(0). With
    // three pages the last one's button, captioned "Play", goes through the same operation as
    // Next(2).
    for (size_t page = 0; page < panels.HelpPageButtons.size(); ++page) {
        const int i = static_cast<int>(page);
        const std::string arg = std::to_string(i);
        const HelpButtons& buttons = panels.HelpPageButtons[page];
        buttons.Next->OnClick("SceneManager.Next", [&sceneManager, i] { sceneManager.Next(i); }, arg);
        // BuildHelpPages makes no back button for page 0, so the pointer is null there; with three
        // pages Back is bound only with 1 and 2.
        if (buttons.Back)
            buttons.Back->OnClick("SceneManager.Back", [&sceneManager, i] { sceneManager.Back(i); }, arg);
    }
    panels.FightHelpClose->OnClick("OrangeFight.ClosePanel", [&orangeFight] { orangeFight.ClosePanel(); });
}

// The end-of-run layer.
void BindEndLayer(const Side& side, const EndLayer& end, const eng::AudioClip* clickClip) {
    SceneManager& sceneManager = *side.sceneManager;
    end.Continue->OnClick("SceneManager.Continue", [&sceneManager] { sceneManager.Continue(); });
    end.Restart->OnClick("SceneManager.Restart", [&sceneManager] { sceneManager.Restart(); });
    end.Menu->OnClick("SceneManager.ReturnToMenu", [&sceneManager] { sceneManager.ReturnToMenu(); });
    end.Pay->OnClick("SceneManager.PayToContinue", [&sceneManager] { sceneManager.PayToContinue(); });
    // The video and refusal buttons of both offers, this one and HaveNotCoin, share the same two
    // operations, and no argument says which offer was open.
    end.PayWatch->OnClick("SceneManager.WhatchAds", [&sceneManager] { sceneManager.WhatchAds(); });
    end.PayCancel->OnClick("SceneManager.Cancel", [&sceneManager] { sceneManager.Cancel(); });
    end.HaveNotCoinWatch->OnClick("SceneManager.WhatchAds", [&sceneManager] { sceneManager.WhatchAds(); });
    end.HaveNotCoinCancel->OnClick("SceneManager.Cancel", [&sceneManager] { sceneManager.Cancel(); });
    end.NoAdsClose->OnClick("SceneManager.Close", [&sceneManager] { sceneManager.Close(); });

    // Running on: the scene comes back from the fight, both orange runners blink out (the left slot
    // returns red, the right one blue), the end panel closes, and the fight's steps after a win run
    // the track again with the runners running.
    Activations& activations = *side.activations;
    PlayerCollisions& leftSlot = *side.Pair.LeftPlayerCollisions;
    PlayerCollisions& rightSlot = *side.Pair.RightPlayerCollisions;
    PlayerAnimations& playerAnimations = *side.playerAnimations;
    OrangeFight& orangeFight = *side.orangeFight;
    eng::AudioSource& soundAudio = *side.Controls.SoundAudio;
    eng::Object& theEndPanel = *end.TheEndPanel;
    // This is the canvas of the whole end-of-run layer. Hiding only the panel would leave the
    // layer's dimming image and its other active children drawn over the run.
    eng::Canvas& endCanvas = *end.Canvas;
    // One click carries all these handlers, so repeated names such as "GameObject.SetActive" are
    // separate bindings. In the last five, the name and argument describe the effect, while the
    // call goes to an OrangeFight method. `clickClip` is captured as a pointer, so the clip must
    // outlive the button.
    end.KeepRunning
        ->OnClick("Activations.SetBackEnvironmenAfterFight",
                  [&activations] { activations.SetBackEnvironmenAfterFight(); })
        .OnClick("PlayerCollisions.DisAppearOrangePlayer", [&leftSlot] { leftSlot.DisAppearOrangePlayer(true); },
                 "true")
        .OnClick("PlayerCollisions.DisAppearOrangePlayer", [&rightSlot] { rightSlot.DisAppearOrangePlayer(false); },
                 "false")
        .OnClick("PlayerAnimations.RunAnimation", [&playerAnimations] { playerAnimations.RunAnimation(); })
        .OnClick("AudioSource.PlayOneShot", [&soundAudio, clickClip] { soundAudio.PlayOneShot(clickClip); }, "Click")
        .OnClick("Time.SetTimeScale", [] { eng::Time::SetTimeScale(1); }, "1")
        .OnClick("GameObject.SetActive", [&theEndPanel] { theEndPanel.SetActive(false); }, "false")
        .OnClick("Canvas.DrawEnabled", [&endCanvas] { endCanvas.DrawEnabled = false; }, "false")
        .OnClick("CameraController.speed", [&orangeFight] { orangeFight.ResetSpeedAfterFight(); }, "SlowSpeed")
        .OnClick("Spawner.IsStartTime", [&orangeFight] { orangeFight.ClearStartTimeAfterFight(); }, "false")
        .OnClick("GameObject.SetActive", [&orangeFight] { orangeFight.ShowExtraHeartsAfterFight(); }, "true")
        .OnClick("GameObject.SetActive", [&orangeFight] { orangeFight.ShowShieldsAfterFight(); }, "true")
        .OnClick("Text.Content", [&orangeFight] { orangeFight.ShowScoreAfterFight(); }, "Score");
    // The panel's other way out has a single handler: unlike KeepRunning, nothing bound here hides
    // the panel or sets the time scale.
    end.SeeResults->OnClick("SceneManager.ForcedEnd", [&sceneManager] { sceneManager.ForcedEnd(); });
}

}  // namespace

// Call it once, after the side, the HUD and both panel layers are built: the pointers are followed
// here without checks, except a help page's missing back button. Handlers add up on a button, as
// the chains above rely on, so a second call would make each press act twice. The four structs
// themselves are not kept, only what they point to.
void BindButtons(const Side& side, const Hud& hud, const RunPanels& panels, const EndLayer& end,
                 const eng::AudioClip* clickClip) {
    BindHud(side, hud);
    BindRunPanels(side, panels);
    BindEndLayer(side, end, clickClip);
}

}  // namespace swapline::level1
