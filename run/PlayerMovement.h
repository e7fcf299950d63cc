#pragma once
// A side's runner pair: holds the two slots side by side and swaps them when the watched touch
// comes down. PlayerMovementOf<Side> is the rule of every side; PlayerMovement is the single run's.
//
// What it must guarantee:
// - A swap happens only in the frame in which the touch at index TouchIndex begins, and never
//   while the run is over (the side's own, or a versus race, whichever side won) or CanMove is
//   false. With a finger resting on the speed button (TouchIndex 1) a single tap swaps nothing; a
//   second finger does.
// - The slots keep their identities: after an odd number of swaps LeftPlayer stands on the right.
// - Versus: State names the pair's colour order, "B R" at start, and every swap exchanges its two
//   words; nothing else changes it (a line that recolours a runner does not). On a side with the
//   auto-run, taps swap nothing while it steers the pair.

#include <string>

#include "platform/Audio.h"
#include "platform/Component.h"
#include "platform/Input.h"
#include "platform/Math.h"
#include "platform/Object.h"
#include "platform/Wiring.h"
#include "run/SideFields.h"

namespace swapline {

template <class Side>
class PlayerMovementOf : public eng::Component {
public:
    // Owned here (SideFields): which touch, among those on the screen, swaps the runners when it
    // begins; and whether swapping is allowed at all.
    static constexpr eng::ClassField<int>& TouchIndex = SideFields<Side>::Instance.PlayerMovement.TouchIndex;
    static constexpr eng::ClassField<bool>& CanMove = SideFields<Side>::Instance.PlayerMovement.CanMove;
    // Versus only: the pair's colour order, and (player's side) whether the auto-run steers it.
    static constexpr auto& State = SideFields<Side>::Instance.PlayerMovement.State;
    static constexpr auto& IsOnAutoRun = SideFields<Side>::Instance.PlayerMovement.IsOnAutoRun;

    // Set in the scene.
    eng::Object* MiddlePoint = nullptr;
    eng::Object* LeftPlayer = nullptr;
    eng::Object* RightPlayer = nullptr;
    eng::AudioSource* SoundAudio = nullptr;
    const eng::AudioClip* MoveClip = nullptr;

    // Start places of the slots: the side's two lanes, 0.8 ahead of MiddlePoint.
    eng::Vec3 pointLU{Side::LeftSlotX, 0, 0.8f};
    eng::Vec3 pointRU{Side::RightSlotX, 0, 0.8f};

    // "B R" becomes "R B" and back: the words on either side of the first space trade places.
    static std::string ExchangedWords(const std::string& state);

    void Start() override;
    // The pair and the point its slots start from.
    void RequireWiring(eng::WiringCheck& check) const override {
        check.Require("MiddlePoint", MiddlePoint);
        check.Require("LeftPlayer", LeftPlayer);
        check.Require("RightPlayer", RightPlayer);
    }
    void Update() override;

protected:
    void Swap();
};

// ---- the rules ---------------------------------------------------------------------------------

template <class Side>
void PlayerMovementOf<Side>::Start() {
    TouchIndex = 0;
    CanMove = true;
    if constexpr (Side::HasAutoRun) IsOnAutoRun = false;
    if constexpr (Side::HasPairOrder) State = std::string("B R");
    const float middleZ = MiddlePoint ? MiddlePoint->Position().z : 0.0f;
    if (LeftPlayer) LeftPlayer->SetPosition({pointLU.x, LeftPlayer->Position().y, middleZ + pointLU.z});
    if (RightPlayer) RightPlayer->SetPosition({pointRU.x, RightPlayer->Position().y, middleZ + pointRU.z});
}

template <class Side>
void PlayerMovementOf<Side>::Update() {
    if (eng::Input::TouchCount() <= TouchIndex || Side::SceneManager::IsGameover ||
        Side::SceneManager::EndedForGood() || !CanMove)
        return;
    if constexpr (Side::HasAutoRun)
        if (IsOnAutoRun) return;
    if (eng::Input::GetTouch(TouchIndex).Phase == eng::TouchPhase::Began) Swap();
}

template <class Side>
void PlayerMovementOf<Side>::Swap() {
    if (!LeftPlayer || !RightPlayer) return;
    if (SoundAudio) SoundAudio->PlayOneShot(MoveClip);
    const eng::Vec3 left = LeftPlayer->Position();
    const eng::Vec3 right = RightPlayer->Position();
    LeftPlayer->SetPosition(right);
    RightPlayer->SetPosition(left);
    if constexpr (Side::HasPairOrder) State = ExchangedWords(State);
}

template <class Side>
std::string PlayerMovementOf<Side>::ExchangedWords(const std::string& state) {
    const size_t space = state.find(' ');
    if (space == std::string::npos) return state;
    return state.substr(space + 1) + " " + state.substr(0, space);
}

extern template class PlayerMovementOf<SingleRunSide>;

// The single run's pair (scene "Level 1").
class PlayerMovement final : public PlayerMovementOf<SingleRunSide> {
    ENG_COMPONENT(PlayerMovement)
};

}  // namespace swapline
