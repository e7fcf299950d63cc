#pragma once
// The player's power-ups in the versus run (scene "Level 2"): the boosts that the milestones unlock
// and the attacks placed on the computer's track. Its class-wide fields are shared with the runners
// of both tracks.

#include "platform/Audio.h"
#include "platform/ClassField.h"
#include "platform/Component.h"

namespace swapline {

class PowerUpController final : public eng::Component {
    ENG_COMPONENT(PowerUpController)
public:
    // Class-wide: the boosts unlocked and not yet used; a runner touching stones; the open stone
    // contacts (kept from the program's start).
    static inline eng::ClassField<bool> ActivePinkPlayer{"PowerUpController", "ActivePinkPlayer", false};
    static inline eng::ClassField<bool> ActiveGrayPlayer{"PowerUpController", "ActiveGrayPlayer", false};
    static inline eng::ClassField<bool> ActiveBlackPlayer{"PowerUpController", "ActiveBlackPlayer", false};
    static inline eng::ClassField<bool> ColliderStones{"PowerUpController", "ColliderStones", false};
    static inline eng::ClassField<int> StonesGPCounter3{"PowerUpController", "StonesGPCounter3", 0};

    // Set in the scene.
    eng::AudioSource* SoundAudio = nullptr;
    const eng::AudioClip* SkidClip = nullptr;

    void Start() override;

    // A runner of either track touches stones, and leaves them: the first contact slows the
    // computer's own motion to 0.3, the end of the last one restores it.
    void OnColliderEnterStones();
    void OnColliderExitStones();
};

}  // namespace swapline
