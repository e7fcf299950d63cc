#pragma once
// What the engine tests share: the frame length they drive, a component whose
// hooks are lambdas and which writes its hooks into a call log, and a few
// builders for tiny scenes.

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/Application.h"
#include "platform/Collider.h"
#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/World.h"

namespace eng::test {

constexpr double Frame60 = 1.0 / 60.0;

using CallLog = std::vector<std::string>;

inline void RunFrames(Application& app, int frames) {
    for (int i = 0; i < frames; ++i) app.Frame(Frame60);
}

// A component scripted by lambdas. With a log and a label it writes every hook
// it receives as "label.Hook" (triggers as "label.Enter(other)").
class Scripted : public Component {
    ENG_COMPONENT(Scripted)
public:
    Scripted() = default;
    Scripted(CallLog* log, std::string label) : log_(log), label_(std::move(label)) {}

    std::function<void()> OnAwake, OnStart, OnUpdate, OnFixedUpdate, OnDestroyed;
    std::function<void(Collider&)> OnEnter, OnExit;

    void Awake() override { Run("Awake", OnAwake); }
    void Start() override { Run("Start", OnStart); }
    void Update() override { Run("Update", OnUpdate); }
    void FixedUpdate() override { Run("FixedUpdate", OnFixedUpdate); }
    void OnDestroy() override { Run("OnDestroy", OnDestroyed); }
    void OnTriggerEnter(Collider& other) override { RunTrigger("Enter", other, OnEnter); }
    void OnTriggerExit(Collider& other) override { RunTrigger("Exit", other, OnExit); }

private:
    void Note(std::string_view what) {
        if (log_ && !label_.empty()) log_->push_back(label_ + "." + std::string(what));
    }
    void Run(std::string_view hook, const std::function<void()>& body) {
        Note(hook);
        if (body) body();
    }
    void RunTrigger(std::string_view hook, Collider& other, const std::function<void(Collider&)>& body) {
        Note(std::string(hook) + "(" + std::string(other.Owner().Name()) + ")");
        if (body) body(other);
    }

    CallLog* log_ = nullptr;
    std::string label_;
};

// An object with a scripted component that logs under the object's name.
inline Scripted& Logged(World& world, CallLog& log, std::string_view name, Object* parent = nullptr) {
    return world.Create(name, parent).Add<Scripted>(&log, std::string(name));
}

// A box collider on a new object at a world position.
inline Collider& BoxAt(World& world, std::string_view name, Vec3 position, Vec3 size = {1, 1, 1},
                       bool trigger = true, Object* parent = nullptr) {
    Object& object = world.Create(name, parent);
    object.SetPosition(position);
    Collider& collider = object.Add<Collider>();
    collider.IsTrigger = trigger;
    collider.Size = size;
    return collider;
}

}  // namespace eng::test
