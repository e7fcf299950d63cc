#pragma once
// Base of every behaviour attached to an object.
//
// The engine calls the hooks in its frame order (see Application.h): Awake once
// when the component first becomes part of an active object, Start before its
// first Update, then FixedUpdate every fixed step and Update every frame while
// the object is active and the component enabled. Trigger events reach every
// awake component of both objects. OnDestroy runs when the object is removed or
// the scene ends; the component's timed sequences end with it.

#include <cstdint>
#include <string_view>
#include <type_traits>

#include "platform/BlockPool.h"
#include "platform/Sequence.h"

namespace eng {

class Object;
class Collider;
class StateWriter;
class WiringCheck;

// Declares the component's class name, used by the QA dump and class-wide fields.
#define ENG_COMPONENT(Name)                                         \
public:                                                             \
    static constexpr std::string_view StaticClassName = #Name;     \
    std::string_view ClassName() const override { return #Name; } \
                                                                    \
private:

class Component {
public:
    virtual ~Component() = default;

    // Components come and go with their objects: their memory is pooled (the deleting destructor
    // passes the size of the component's own class).
    static void* operator new(std::size_t size) { return BlockPool::Allocate(size); }
    static void operator delete(void* block, std::size_t size) noexcept { BlockPool::Release(block, size); }
    virtual std::string_view ClassName() const = 0;

    virtual void Awake() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnDestroy() {}

    // What the component shows of its own fields to the state dump (see StateWriter.h); nothing
    // unless it says.
    virtual void WriteState(StateWriter& /*out*/) const {}

    // The references this component cannot do without once its scene is built (see Wiring.h);
    // none unless it says.
    virtual void RequireWiring(WiringCheck& /*check*/) const {}

    Object& Owner() const { return *owner_; }
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled and on an object that is shown (a load: the object keeps its shown state).
    inline bool IsActiveAndEnabled() const;
    bool HasStarted() const { return started_; }

    template <class T>
    T* GetComponent() const;

    // Whether this is a collider or a body, so the physics finds them every fixed
    // step without a dynamic_cast over every component.
    enum class PhysicsRole : uint8_t { None, Collider, Body };
    PhysicsRole Role() const { return role_; }

    // Starts a timed sequence owned by this component: it runs at once up to its
    // first wait and ends at the latest with this component's object.
    SequenceHandle StartSequence(Sequence sequence);
    void StopSequence(SequenceHandle& handle);
    void StopAllSequences();

    // The per-frame hooks a class overrides; the frame passes visit only the components that
    // have something to do in them.
    enum Hook : uint8_t { FixedUpdateHook = 1, UpdateHook = 2 };
    template <class T>
    static constexpr uint8_t HooksOf();

protected:
    void SetRole(PhysicsRole role) { role_ = role; }

private:
    friend class Object;
    friend class World;
    Object* owner_ = nullptr;
    uint64_t sceneOrder_ = 0;  // rank in scene order, the order the passes keep
    uint8_t hooks_ = FixedUpdateHook | UpdateHook;
    PhysicsRole role_ = PhysicsRole::None;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool removed_ = false;
    bool startQueued_ = false;  // on the world's start list
};

// A class overrides a hook when the hook, named through the class, is no longer Component's own.
// When the name cannot be taken (overloaded, or out of reach), the hook counts as overridden: the
// component is then visited and simply does nothing.
template <class T>
constexpr uint8_t Component::HooksOf() {
    uint8_t hooks = 0;
    if constexpr (requires { &T::FixedUpdate; }) {
        if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>)
            hooks |= FixedUpdateHook;
    } else {
        hooks |= FixedUpdateHook;
    }
    if constexpr (requires { &T::Update; }) {
        if constexpr (!std::is_same_v<decltype(&T::Update), void (Component::*)()>) hooks |= UpdateHook;
    } else {
        hooks |= UpdateHook;
    }
    return hooks;
}

}  // namespace eng
