#pragma once
// Plays named animation states on its object.
//
// A state is either an authored clip (keyframes of local position, rotation,
// scale and colour, applied in game time) or a procedural pose that the renderer
// shows (the runner models' run, idle, die, blessing, walk and attack). Playing a
// state starts it from its beginning; playing an unknown state changes nothing
// and is logged once per animator and name.

#include <string>
#include <string_view>
#include <vector>

#include "platform/BlockPool.h"
#include "platform/Component.h"
#include "platform/Math.h"

namespace eng {

enum class Pose { None, Run, Idle, Die, Blessing, Walk, Attack };

struct Keyframe {
    float Time;
    Vec3 Value;
};

struct ColorKeyframe {
    float Time;
    Color Value;
};

// Clips are copied into every copy of a template that animates (bursts, pops): their keyframes live
// in pooled memory.
using KeyframeList = std::vector<Keyframe, PoolAllocator<Keyframe>>;
using ColorKeyframeList = std::vector<ColorKeyframe, PoolAllocator<ColorKeyframe>>;

struct AnimationClip {
    float Length = 1;
    bool Loop = false;
    KeyframeList Position;   // local position
    KeyframeList Rotation;   // local Euler degrees
    KeyframeList Scale;      // local scale
    ColorKeyframeList Tint;  // colour of a Text, Image or Shape on the object
};

class Animator : public Component {
    ENG_COMPONENT(Animator)
public:
    Animator& AddState(std::string name, AnimationClip clip);
    Animator& AddPose(std::string name, Pose pose);
    bool HasState(std::string_view name) const;

    void Play(std::string_view name);
    const std::string& CurrentState() const { return current_ < 0 ? empty_ : states_[current_].Name; }
    Pose CurrentPose() const { return current_ < 0 ? Pose::None : states_[current_].PoseKind; }
    float StateTime() const { return time_; }
    // The first state played when the object wakes, if any.
    std::string DefaultState;

    void Awake() override;
    void Update() override;

private:
    struct State {
        std::string Name;
        AnimationClip Clip;
        Pose PoseKind = Pose::None;
    };
    void Apply();

    std::vector<State, PoolAllocator<State>> states_;
    std::vector<std::string> reportedUnknown_;
    int current_ = -1;
    float time_ = 0;
    std::string empty_;
};

}  // namespace eng
