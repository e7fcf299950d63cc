#pragma once
// Cues of an authored animation: calls bound to moments of an Animator's states, as an editor's
// animation events are. A cue fires once each time its state plays past its moment.
//
//     cues.At("Menu Intro Animation", 1.6f, "MenuActivations.RevealMenu", [&] { reveal.RevealMenu(); });
//
// The animator is the one on the same object unless the scene sets another. Cues are checked after
// the animator has advanced in the frame when it stands before this component on the object.

#include <functional>
#include <string>
#include <vector>

#include "platform/Component.h"

namespace eng {
class Animator;
}

namespace swapline {

class AnimationCues : public eng::Component {
    ENG_COMPONENT(AnimationCues)
public:
    struct Cue {
        std::string State;
        float Time = 0;    // seconds into the state
        std::string Name;  // what it calls, "Class.Operation", for readers and the state dump
        std::function<void()> Call;
    };

    eng::Animator* animator = nullptr;
    std::vector<Cue> Cues;

    AnimationCues& At(std::string state, float time, std::string name, std::function<void()> call);

    void Awake() override;
    void Update() override;

private:
    std::string playing_;   // the state seen last frame
    float seenUntil_ = -1;  // and how far into it
};

}  // namespace swapline
