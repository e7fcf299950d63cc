#include "versus/Spawner3.h"

#include "versus/Activations3.h"
#include "versus/CameraController3.h"
#include "versus/PlayerAnimations3.h"
#include "versus/SceneManager3.h"
#include "versus/VersusSpawner.inl"

namespace swapline {

static_assert(Spawner3::StaticClassName == BotSide::Names::Spawner);
template class SpawnerOf<BotSide>;
template class VersusSpawnerOf<BotSide>;
static_assert(Spawner3::NewStretchAhead - Spawner3::NewStretchLead == Spawner3::NewStretchBeyondGround);

void Spawner3::Start() {
    IsStartTime = true;
    StartAgain();
}

void Spawner3::PrepareFirstStretch() {
    // The computer's start colour is drawn with its first stretch, not at start.
    ZOffset = 0;
    CollectableGPNum = 3;
    LineGPCounter = 0;
    RandColor = eng::Random::RangeInclusive(0, 1);
}

bool Spawner3::NewStretchIsDue(const eng::Object& lastGround) const {
    return PairZ() >= lastGround.Position().z - NewStretchLead;
}

eng::Sequence Spawner3::StartTimer() {
    // No text and no sound; the same 4.8 s as the player's countdown.
    if (playerAnimations) playerAnimations->IdleAnimation();
    co_await eng::Wait(1);
    if (activations) activations->SetPlayersPoses();
    co_await eng::Wait(3.8f);
    if (playerAnimations) playerAnimations->RunAnimation();
    CameraController3::speed = CameraController3::SlowSpeed.Get();
    IsStartTime = false;
    SceneManager3::ComeBackToGame = false;
    if (FastRun && activations) activations->BotFillSpeedSlider();
}

}  // namespace swapline
