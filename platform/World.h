#pragma once
// The live objects of the present scene, and the engine's per-frame passes over
// their components.
//
// Guarantees:
// - Components run in scene order: the order in which they were attached.
// - Removal is deferred to the end of the frame; a removed object can still be
//   read in that frame, and removing it twice is harmless. Its children go with it.
// - A component is awoken when it first belongs to a shown object (at once when a
//   template is copied; after the whole scene is built when a scene loads) and is
//   started before its first Update.

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/Handle.h"
#include "platform/Math.h"
#include "platform/Object.h"
#include "platform/Template.h"

namespace eng {

class Body;
class Camera;
class Collider;

enum class CopyRotation { None, Template };

class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // The world of the running application (see Application).
    static World& Current();

    Object& Create(std::string_view name, Object* parent = nullptr);
    // Builds a copy of the template with its root at a world position, with no
    // rotation or with the template's own, optionally attached to a parent
    // keeping that world position.
    Object& Instantiate(const Template& source, Vec3 position, CopyRotation rotation = CopyRotation::None,
                        Object* parent = nullptr);
    // Removes the object at the end of this frame, or after that many seconds of game time.
    static void Remove(Object* object);
    static void Remove(Object* object, float delaySeconds);
    void RemoveLater(Object* object, float delaySeconds);

    Object* Resolve(ObjectId id) const;
    // The first shown object with the name (scene order), or nullptr.
    Object* Find(std::string_view name) const;
    Object* FindIncludingHidden(std::string_view name) const;
    const ObjectList& Roots() const { return roots_; }
    size_t LiveObjectCount() const { return liveCount_; }
    // Every live component, in scene order.
    const std::vector<Component*>& ComponentsInOrder() const { return order_; }
    // Components on the start list: none once everything shown and enabled has started.
    size_t StartsWaiting() const { return starts_.Items.size(); }
    // The live bodies, in scene order.
    const std::vector<Body*>& Bodies() const { return bodies_; }
    // The colliders made, moved (their object's transform set, or an ancestor re-parented), shown,
    // hidden, enabled, disabled, started or marked for removal since the list was last cleared,
    // each once: what the physics looks at again.
    const std::vector<Collider*>& TouchedColliders() const { return touched_; }
    void ClearTouchedColliders();
    // Remembered lookup of the main camera (see Camera::Main).
    Handle<Camera>& MainCameraCache() { return mainCamera_; }

    // Scene building: while building, Awake waits until FinishBuilding.
    void BeginBuilding();
    void FinishBuilding();  // Awake, then Start, of every shown component in build order
    void Clear();           // ends every object (OnDestroy) and empties the world

    // Frame passes, called by Application in its frame order.
    void FixedUpdatePass();
    void StartPass();
    void UpdatePass();
    void RemovalPass(double gameTime);

private:
    friend class Object;
    friend class Component;
    struct Slot {
        std::unique_ptr<Object> object;
        uint32_t generation = 1;
    };
    struct DelayedRemoval {
        ObjectId id;
        double atGameTime;
    };
    // The components of shown objects whose class overrides one hook, in scene order. A pass
    // walks it with a cursor that stays on the same component when one joins or leaves before
    // it, so a component shown during the pass runs in it when its place is still ahead.
    struct PassList {
        std::vector<Component*> Items;
        size_t Next = 0;
        bool Running = false;
        void Join(Component* component);
        void Leave(Component* component);
    };

    static bool SceneOrderBefore(const Component* a, const Component* b);
    void Register(Component* component);
    void ShownChanged(Object& object);
    void JoinPasses(Component* component);
    void LeavePasses(Component* component);
    // Puts a component that has yet to start on the start list (see StartPass).
    void QueueStart(Component* component);
    void Touch(Component* component);
    void TouchColliders(Object& object, bool subtree);
    void TransformChanged(Object& object, bool subtree) { TouchColliders(object, subtree); }
    template <class Hook>
    void RunPass(PassList& list, Hook hook);
    void AwakeIfShown(Component* component);
    void AwakeSubtree(Object& object);
    void EraseObject(Object& object);
    void MarkRemoving(Object& object);
    void DoomSubtree(Object& object, std::vector<Object*>& doomed);

    std::vector<Slot> slots_;
    std::vector<uint32_t> freeSlots_;
    ObjectList roots_;
    std::vector<Component*> order_;
    PassList fixedUpdates_;
    PassList updates_;
    uint64_t nextSceneOrder_ = 0;
    // The components that may start: not started yet, and shown and enabled when they joined, in
    // scene order. One hidden or disabled since leaves at the next start pass and joins again when
    // shown or enabled, so the list stays empty, and the pass costs nothing, while nothing waits.
    PassList starts_;
    std::vector<Body*> bodies_;
    std::vector<Collider*> touched_;
    std::vector<Object*> removals_;
    std::vector<Object*> doomedScratch_;
    std::vector<DelayedRemoval> delayed_;
    Handle<Camera> mainCamera_;
    size_t liveCount_ = 0;
    size_t removedComponents_ = 0;
    bool building_ = false;
    double nowGameTime_ = 0;
};

}  // namespace eng
