#pragma once
// The runner pair of the single run: holds the two slots side by side and swaps them when the
// watched touch comes down.
//
// What it must guarantee:
// - A swap happens only in the frame in which the touch at index TouchIndex begins, and never
//   while the run is over or CanMove is false. With a finger resting on the speed button
//   (TouchIndex 1) a single tap swaps nothing; a second finger does.
// - The slots keep their identities: after an odd number of swaps LeftPlayer stands on the right.

#include "platform/Audio.h"
#include "platform/ClassField.h"
#include "platform/Component.h"
#include "platform/Math.h"

namespace eng {
class Object;
}

namespace swapline {

class PlayerMovement : public eng::Component {
    ENG_COMPONENT(PlayerMovement)
public:
    // Which touch, among those on the screen, swaps the runners when it begins.
    static inline eng::ClassField<int> TouchIndex{"PlayerMovement", "TouchIndex", 0};
    static inline eng::ClassField<bool> CanMove{"PlayerMovement", "CanMove", true};

    // Set in the scene.
    eng::Object* MiddlePoint = nullptr;
    eng::Object* LeftPlayer = nullptr;
    eng::Object* RightPlayer = nullptr;
    eng::AudioSource* SoundAudio = nullptr;
    const eng::AudioClip* MoveClip = nullptr;

    // Start places of the slots: the lanes at x -1.5 and +1.5, 0.8 ahead of MiddlePoint.
    eng::Vec3 pointLU{-1.5f, 0, 0.8f};
    eng::Vec3 pointRU{1.5f, 0, 0.8f};

    void Start() override;
    void Update() override;

private:
    void Swap();
};

}  // namespace swapline
