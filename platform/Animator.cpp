/*
 * Keeps a list of named states and moves the object through the current one. Play picks a state
 * and rewinds it, Update adds the frame's game time, and both end in Apply, which samples the
 * clip's tracks and writes the values to the object. Poses go through the same path but have no
 * tracks, so only CurrentPose tells them apart.
 */
#include "platform/Animator.h"

#include <algorithm>

#include "platform/Log.h"
#include "platform/Object.h"
#include "platform/Shape.h"
#include "platform/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace eng {

namespace {
// Needs at least one key, in ascending time. Before the first key and after the last the end
// values hold; between two keys the value is linear: keys at 1 and 3 with t = 1.5 give f = 0.25.
// Two keys at one time make a jump, the second value taking over just after it.
template <class V, class Keys>
V Sample(const Keys& keys, float t) {
    if (t <= keys.front().Time) return keys.front().Value;
    for (size_t i = 1; i < keys.size(); ++i)
        if (t <= keys[i].Time) {
            const auto& a = keys[i - 1];
            const auto& b = keys[i];
            float span = b.Time - a.Time;
            float f = span > 0 ? (t - a.Time) / span : 1;
            if constexpr (std::is_same_v<V, Color>)
                return Color::Lerp(a.Value, b.Value, f);
            else
                return Vec3::Lerp(a.Value, b.Value, f);
        }
    return keys.back().Value;
}
}  // namespace

Animator& Animator::AddState(std::string name, AnimationClip clip) {
    // States are only appended, so the index in current_ stays right while the list grows.
    states_.push_back({std::move(name), std::move(clip), Pose::None});
    return *this;
}

Animator& Animator::AddPose(std::string name, Pose pose) {
    AnimationClip loop;
    loop.Loop = true;
    states_.push_back({std::move(name), std::move(loop), pose});
    return *this;
}

bool Animator::HasState(std::string_view name) const {
    return std::any_of(states_.begin(), states_.end(), [&](const State& s) { return s.Name == name; });
}

void Animator::Awake() {
    if (!DefaultState.empty()) Play(DefaultState);
}

void Animator::Play(std::string_view name) {
    // With duplicate names the state added first is played.
    for (size_t i = 0; i < states_.size(); ++i)
        if (states_[i].Name == name) {
            current_ = static_cast<int>(i);
            time_ = 0;
            // Applied at once, so the object does not show its old values until the next Update.
            Apply();
            return;
        }
    if (std::find(reportedUnknown_.begin(), reportedUnknown_.end(), name) != reportedUnknown_.end()) return;
    reportedUnknown_.emplace_back(name);
    Log::Write("animator on '" + std::string(Owner().Name()) + "' has no state '" + std::string(name) + "'");
}

void Animator::Update() {
    if (current_ < 0) return;
    time_ += Time::DeltaTime();
    Apply();
}

void Animator::Apply() {
    const AnimationClip& clip = states_[current_].Clip;
    float t = time_;
    // A looping clip of length 2 at time 5 is sampled at 1; one that does not loop stays at its
    // last values.
    if (clip.Loop && clip.Length > 0)
        t = std::fmod(t, clip.Length);
    else
        t = std::min(t, clip.Length);
    Object& o = Owner();
    // An empty track leaves its property as it is, including whatever an earlier state wrote
    // there.
    if (!clip.Position.empty()) o.SetLocalPosition(Sample<Vec3>(clip.Position, t));
    if (!clip.Rotation.empty()) o.SetLocalEulerAngles(Sample<Vec3>(clip.Rotation, t));
    if (!clip.Scale.empty()) o.SetLocalScale(Sample<Vec3>(clip.Scale, t));
    if (!clip.Tint.empty()) {
        Color c = Sample<Color>(clip.Tint, t);
        if (auto* text = o.Get<Text>()) text->TextColor = c;
        if (auto* image = o.Get<Image>()) image->Tint = c;
        if (auto* shape = o.Get<Shape>()) shape->Tint = c;
    }
}

}  // namespace eng
