#pragma once
// The flow of one side of the versus run, shared by SceneManager2 (the player's) and SceneManager3
// (the computer's): what the single run's flow does for every side (SceneManagerOf<Side>) plus the
// race's ending. The side whose hearts run out first loses: its game over calls the other side's,
// which finds hearts left there and declares that side the winner; then the loser's camera zooms
// in, its end sound plays and time stops.
//
// The side's class names its steps (CRTP):
//   Rival()          the other side's flow (the scene sets it);
//   DeclareWin()     what winning is on that side (title, circle);
//   AfterEnding()    the step before the track stops (the player's writes the ending and shows the
//                    reward and the win count, or that the write was refused).
//
// What it must guarantee:
// - Game over: the side's countdown flag set, then the win or, with no hearts left,
//   the loss (the rival's game over first, then the zoom, the hit animation, the end layer drawn
//   2 s later and the end panel), then AfterEnding, then the music stops and the track with it.
// - Each side's game over runs at most once per run, whoever calls it: a winner that loses its
//   last heart before time stops stays the winner, and when both sides are out at once (a tie) the
//   exchange ends after each side's game over has run once, with the title TieTitle.
// - The zoom: 0.5 s, the camera's "Camera Zoom lvl 2 Animation", 2 s, the end clip once, 1.5 s,
//   time stopped. It runs once per race: in a tie the second side out leaves it to the first.
// - The race is over for good once either side's hearts have run out (EndedForGood): from then on
//   neither track moves, no fast run's wind or music sounds, and of the race's controls none but
//   the end panel's buttons answer. The winner's own IsGameover stays false; this is the guard.

#include <string_view>

#include "platform/Animator.h"
#include "platform/Camera.h"
#include "platform/Time.h"
#include "platform/ui/Text.h"
#include "run/SceneManager.h"
#include "versus/VersusFields.h"

namespace swapline {

template <class Side>
class VersusSceneManagerOf : public SceneManagerOf<Side> {
public:
    static constexpr std::string_view ZoomState = "Camera Zoom lvl 2 Animation";
    // The title when both sides are out at once.
    static constexpr std::string_view TieTitle = "Draw!";

    // Set in the scene.
    const eng::AudioClip* EndClip = nullptr;  // the loser's end sound
    eng::Object* WinCircle = nullptr;         // shown by the winner
    eng::Text* EndPanelTitle = nullptr;

    void Gameover();

    // Whether this run's game over has run on this side, whether it declared this side the
    // winner, and whether this side started the race's zoom.
    bool GameoverHasRun() const { return gameoverRan_; }
    bool DeclaredWin() const { return declaredWin_; }
    bool ZoomStarted() const { return zoomStarted_; }

    // The race is over for good once either side's hearts have run out.
    static bool EndedForGood() {
        return SceneManagerOf<Side>::IsGameover ||
               SideFields<typename Side::Rival>::Instance.SceneManager.IsGameover;
    }

    // Hooks of the run start for every side (SceneManagerOf): the versus run has no help pages
    // and shows no hearts of its own; its own state is the ending's.
    void OpenHelpPages() {}
    void StartOwnState() {
        gameoverRan_ = false;
        declaredWin_ = false;
        zoomStarted_ = false;
    }

protected:
    void SetTitle(std::string_view title) {
        if (EndPanelTitle) EndPanelTitle->Content = title;
    }
    eng::Sequence ZoomCamera();

private:
    typename Side::SceneManager& Self() { return static_cast<typename Side::SceneManager&>(*this); }
    void Lose();

    bool gameoverRan_ = false;
    bool declaredWin_ = false;
    bool zoomStarted_ = false;
};

// ---- the rules ---------------------------------------------------------------------------------

template <class Side>
void VersusSceneManagerOf<Side>::Gameover() {
    // Once per run: the two sides' game overs call each other, and with both out they would not end.
    if (gameoverRan_) return;
    gameoverRan_ = true;
    Side::Spawner::IsStartTime = true;
    if (this->Lifes + this->ExtraHearts() != 0) {
        // Hearts left here: the other side ran out.
        declaredWin_ = true;
        Self().DeclareWin();
    } else {
        Lose();
    }
    Self().AfterEnding();
    this->StopMusicAndTrack();
    // A fast run under way does not go on sounding over the end panel.
    this->StopFastRunAudio();
}

template <class Side>
void VersusSceneManagerOf<Side>::Lose() {
    // The other side declares its win; out of hearts too, it declares nothing and it is a tie.
    auto* rival = Self().Rival();
    if (rival) rival->Gameover();
    if (!rival || !rival->DeclaredWin()) SetTitle(TieTitle);
    // One zoom and one end sound per race: in a tie the rival, out too, has started them.
    if (!rival || !rival->ZoomStarted()) {
        zoomStarted_ = true;
        this->StartSequence(ZoomCamera());
    }
    if (this->playerAnimations) this->playerAnimations->HitAnimation();
    this->StartSequence(this->WaitToEnableCanvas());
    this->Show(this->GameoverPanel, true);
}

template <class Side>
eng::Sequence VersusSceneManagerOf<Side>::ZoomCamera() {
    co_await eng::Wait(0.5f);
    if (eng::Camera* camera = eng::Camera::Main())
        if (auto* animator = camera->Owner().Get<eng::Animator>()) animator->Play(ZoomState);
    co_await eng::Wait(2);
    if (this->SoundAudio) this->SoundAudio->PlayOneShot(EndClip);
    co_await eng::Wait(1.5f);
    // The end panels stay with time stopped.
    eng::Time::SetTimeScale(0);
}

}  // namespace swapline
