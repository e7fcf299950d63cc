#include "menu/AnimationCues.h"

#include "platform/Animator.h"
#include "platform/Object.h"

namespace swapline {

AnimationCues& AnimationCues::At(std::string state, float time, std::string name,
                                 std::function<void()> call) {
    Cues.push_back({std::move(state), time, std::move(name), std::move(call)});
    return *this;
}

void AnimationCues::Awake() {
    if (animator == nullptr) animator = GetComponent<eng::Animator>();
}

void AnimationCues::Update() {
    if (animator == nullptr) return;
    const float time = animator->StateTime();
    // A new state, or the same one played again from its start, fires its cues afresh.
    if (playing_ != animator->CurrentState() || time < seenUntil_) {
        playing_ = animator->CurrentState();
        seenUntil_ = -1;
    }
    const float from = seenUntil_;
    seenUntil_ = time;
    for (const Cue& cue : Cues) {
        if (cue.State != playing_ || !(from < cue.Time && cue.Time <= time) || !cue.Call) continue;
        cue.Call();
        // A cue may hide this object or play another state; what is left waits for the next frame.
        if (!Owner().ActiveInHierarchy() || animator->CurrentState() != playing_ ||
            animator->StateTime() < time)
            break;
    }
}

}  // namespace swapline
