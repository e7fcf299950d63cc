/*
 * Owns the objects of a scene and drives their components through Awake, Start, the update hooks
 * and OnDestroy. Objects live in numbered slots whose generation goes up when one is freed, which
 * makes old ids resolve to null. Register gives each component a rising scene number; order_ and
 * the pass lists are sorted by it, and hooks run in that order. Removal only marks objects, and
 * RemovalPass later calls OnDestroy, purges the raw pointers in the lists and frees the objects.
 * BeginBuilding holds Awake back until FinishBuilding runs it for the whole scene.
 */
#include "platform/World.h"

#include <algorithm>

#include "platform/Application.h"
#include "platform/Body.h"
#include "platform/Collider.h"
#include "platform/Time.h"

namespace eng {

World::World() { touched_.reserve(256); }

// Clear runs here, while the lists and slots still exist, because an OnDestroy may call back into
// the world.
World::~World() { Clear(); }

World& World::Current() { return Application::Current().GetWorld(); }

Object& World::Create(std::string_view name, Object* parent) {
    uint32_t index;
    if (!freeSlots_.empty()) {
        // A reused slot already carries the raised generation, so the new object's id differs from
        // that of the object that had the slot before.
        index = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        index = static_cast<uint32_t>(slots_.size());
        slots_.emplace_back();
    }
    Slot& slot = slots_[index];
    slot.object.reset(new Object(*this, name, ObjectId{index, slot.generation}));
    Object& object = *slot.object;
    ++liveCount_;
    roots_.push_back(&object);
    if (parent) object.SetParent(parent, false);
    return object;
}

Object& World::Instantiate(const Template& source, Vec3 position, CopyRotation rotation, Object* parent) {
    // Components are appended to order_, so those of the copy start here: with 40 registered and 3
    // built, they are 40 to 42.
    size_t firstNew = order_.size();
    // Saved because a Build may instantiate another template; the inner call then leaves Awake to
    // the outermost one, or to FinishBuilding.
    bool wasBuilding = building_;
    building_ = true;
    Object& root = source.Build(*this);
    building_ = wasBuilding;
    if (rotation == CopyRotation::None) root.SetLocalEulerAngles({0, 0, 0});
    root.SetPosition(position);
    if (parent) root.SetParent(parent, true);
    // Awake comes after placing and parenting, so it sees the copy's final position. The size is
    // read again each round because an Awake may add components.
    if (!building_)
        for (size_t i = firstNew; i < order_.size(); ++i) AwakeIfShown(order_[i]);
    return root;
}

void World::Remove(Object* object) {
    if (object) object->GetWorld().MarkRemoving(*object);
}

void World::Remove(Object* object, float delaySeconds) {
    if (object) object->GetWorld().RemoveLater(object, delaySeconds);
}

void World::RemoveLater(Object* object, float delaySeconds) {
    if (!object) return;
    double delay = Time::Span(delaySeconds);
    // A zero delay is marked at once and skips the delayed list.
    if (delay <= 0) {
        MarkRemoving(*object);
        return;
    }
    // Counted from this frame's game time, as a timed wait is.
    double now = Application::HasCurrent() ? Time::GameTime() : nowGameTime_;
    // The id is kept rather than the pointer, since the object may be gone by then; RemovalPass
    // resolves it and passes over a null.
    delayed_.push_back({object->Id(), now + delay});
}

void World::MarkRemoving(Object& object) {
    // Keeps an object from entering removals_ twice, for instance when a child is removed before
    // its parent. Nothing is freed here, so pointers to the object hold until RemovalPass.
    if (object.removing_) return;
    object.removing_ = true;
    TouchColliders(object, false);
    removals_.push_back(&object);
    for (Object* child : object.children_) MarkRemoving(*child);
}

Object* World::Resolve(ObjectId id) const {
    if (id.Index >= slots_.size()) return nullptr;
    const Slot& slot = slots_[id.Index];
    // If slot 5 was freed at generation 2 it now has 3, so the id {5, 2} gives null even when a
    // new object lives there.
    return slot.generation == id.Generation ? slot.object.get() : nullptr;
}

// Searches in slot order, which is not creation order once slots have been reused; with duplicate
// names the lowest slot wins.
Object* World::Find(std::string_view name) const {
    for (const Slot& slot : slots_)
        if (slot.object && slot.object->name_ == name && slot.object->ActiveInHierarchy())
            return slot.object.get();
    return nullptr;
}

Object* World::FindIncludingHidden(std::string_view name) const {
    for (const Slot& slot : slots_)
        if (slot.object && slot.object->name_ == name) return slot.object.get();
    return nullptr;
}

void World::Register(Component* component) {
    // Must be set before the component joins a list, because the lists are searched and sorted by
    // this number.
    component->sceneOrder_ = nextSceneOrder_++;
    order_.push_back(component);
    if (component->role_ == Component::PhysicsRole::Collider) {
        ++component->owner_->colliders_;
        Touch(component);
    } else if (component->role_ == Component::PhysicsRole::Body) {
        bodies_.push_back(static_cast<Body*>(component));
        TouchColliders(*component->owner_, true);  // what it carries now has a body
    }
    if (component->owner_->shown_) {
        JoinPasses(component);
        QueueStart(component);
    }
}

bool World::SceneOrderBefore(const Component* a, const Component* b) {
    return a->sceneOrder_ < b->sceneOrder_;
}

void World::PassList::Join(Component* component) {
    auto at = std::lower_bound(Items.begin(), Items.end(), component, SceneOrderBefore);
    if (at != Items.end() && *at == component) return;
    size_t index = static_cast<size_t>(at - Items.begin());
    Items.insert(at, component);
    // Keeps a running pass on its place. With items 10, 20, 30 and Next at 2, 20 is running:
    // joining 15 lands at index 1, and without the step 20 would run again. Joining 25 lands at 2
    // and is reached in this pass.
    if (Running && index < Next) ++Next;
}

void World::PassList::Leave(Component* component) {
    auto at = std::lower_bound(Items.begin(), Items.end(), component, SceneOrderBefore);
    if (at == Items.end() || *at != component) return;
    size_t index = static_cast<size_t>(at - Items.begin());
    Items.erase(at);
    // The reverse of Join: with 10, 20, 30 and Next at 2, taking out 10 shifts 30 to index 1, and
    // Next must follow or 30 would be skipped.
    if (Running && index < Next) --Next;
}

void World::JoinPasses(Component* component) {
    if (component->removed_) return;
    if (component->hooks_ & Component::FixedUpdateHook) fixedUpdates_.Join(component);
    if (component->hooks_ & Component::UpdateHook) updates_.Join(component);
}

void World::LeavePasses(Component* component) {
    if (component->hooks_ & Component::FixedUpdateHook) fixedUpdates_.Leave(component);
    if (component->hooks_ & Component::UpdateHook) updates_.Leave(component);
}

void World::ShownChanged(Object& object) {
    // One object only, without its subtree. When the object is hidden, a queued start stays in
    // starts_, and StartPass drops it there.
    TouchColliders(object, false);
    for (auto& c : object.components_) {
        if (object.shown_) {
            JoinPasses(c.get());
            QueueStart(c.get());
        } else {
            LeavePasses(c.get());
        }
    }
}

void World::Touch(Component* component) {
    if (component->role_ != Component::PhysicsRole::Collider || component->removed_) return;
    auto* collider = static_cast<Collider*>(component);
    // The flag keeps a collider in touched_ once however often it changes, until
    // ClearTouchedColliders resets both.
    if (collider->touched_) return;
    collider->touched_ = true;
    touched_.push_back(collider);
}

void World::TouchColliders(Object& object, bool subtree) {
    // The count kept by Register spares a walk over the components of objects that carry no
    // collider.
    if (object.colliders_ > 0)
        for (auto& c : object.components_) Touch(c.get());
    if (subtree)
        for (Object* child : object.children_) TouchColliders(*child, true);
}

void World::ClearTouchedColliders() {
    for (Collider* c : touched_) c->touched_ = false;
    touched_.clear();
}

void World::QueueStart(Component* component) {
    if (component->started_ || component->removed_ || !component->enabled_) return;
    if (!component->startQueued_) {
        component->startQueued_ = true;
        starts_.Join(component);  // still there when it left in this frame's pass and came back
    }
}

void World::AwakeIfShown(Component* component) {
    if (component->awoken_ || component->removed_ || !component->owner_->ActiveInHierarchy()) return;
    // Set before the call, so that an Awake which leads back here does not run a second time. A
    // disabled component still gets its Awake; only being hidden holds it back.
    component->awoken_ = true;
    component->Awake();
}

void World::AwakeSubtree(Object& object) {
    if (building_ || !object.ActiveInHierarchy()) return;
    for (auto& c : object.components_) AwakeIfShown(c.get());
    for (Object* child : object.children_) AwakeSubtree(*child);
}

void World::BeginBuilding() { building_ = true; }

void World::FinishBuilding() {
    building_ = false;
    // Awake of everything first, then Start, both in build order, so a Start
    // may rely on every Awake of its scene.
    size_t built = order_.size();
    for (size_t i = 0; i < built; ++i) AwakeIfShown(order_[i]);
    for (size_t i = 0; i < built; ++i) {
        Component* c = order_[i];
        if (c->started_ || !c->awoken_ || !c->IsActiveAndEnabled()) continue;
        c->started_ = true;
        Touch(c);
        c->Start();
    }
    // Those started above leave the queue; a disabled or hidden component was passed over and is
    // left to StartPass.
    std::erase_if(starts_.Items, [](Component* c) { return c->started_; });
}

template <class Hook>
void World::RunPass(PassList& list, Hook hook) {
    list.Running = true;
    list.Next = 0;
    while (list.Next < list.Items.size()) {
        // Next moves on before the hook runs, since Join and Leave count every index below it as
        // visited. A component that joined but has not started yet is passed over, so no update
        // hook comes before Start.
        Component* c = list.Items[list.Next++];
        if (c->started_ && c->IsActiveAndEnabled()) (c->*hook)();
    }
    list.Running = false;
}

void World::FixedUpdatePass() { RunPass(fixedUpdates_, &Component::FixedUpdate); }

void World::StartPass() {
    if (starts_.Items.empty()) return;
    // What joins during the pass starts in it when its place is still ahead, as a component shown
    // by an earlier Start does; what is made during the pass waits for the next one.
    const uint64_t madeBefore = nextSceneOrder_;
    starts_.Running = true;
    starts_.Next = 0;
    while (starts_.Next < starts_.Items.size()) {
        Component* c = starts_.Items[starts_.Next++];
        if (c->sceneOrder_ >= madeBefore) break;  // in scene order: all the rest are new too
        if (c->started_ || c->removed_ || !c->startQueued_) continue;
        if (!c->IsActiveAndEnabled()) {
            c->startQueued_ = false;  // joins again once shown and enabled
            continue;
        }
        AwakeIfShown(c);
        // Flags change before Start, so hiding and showing the component inside it cannot queue it
        // again. The entry itself stays in the list until the pass ends.
        c->started_ = true;
        c->startQueued_ = false;
        Touch(c);
        c->Start();
    }
    starts_.Running = false;
    std::erase_if(starts_.Items, [](Component* c) { return !c->startQueued_ || c->started_ || c->removed_; });
}

void World::UpdatePass() { RunPass(updates_, &Component::Update); }

void World::RemovalPass(double gameTime) {
    nowGameTime_ = gameTime;
    if (!delayed_.empty()) {
        for (size_t i = 0; i < delayed_.size();) {
            if (gameTime + 1e-9 >= delayed_[i].atGameTime) {
                if (Object* o = Resolve(delayed_[i].id)) MarkRemoving(*o);
                // The last entry fills the gap and i stays, so that entry is looked at next: with
                // A, B, C and A due, C moves to index 0 and is checked before B.
                delayed_[i] = delayed_.back();
                delayed_.pop_back();
            } else {
                ++i;
            }
        }
    }
    if (removals_.empty()) return;
    // OnDestroy may ask for more removals; they are taken in the same pass.
    while (!removals_.empty()) {
        doomedScratch_.clear();
        // Swapping leaves removals_ empty for whatever OnDestroy marks, so the list being walked
        // does not change, and both vectors keep their memory for later passes.
        doomedScratch_.swap(removals_);
        for (Object* o : doomedScratch_)
            for (size_t i = 0; i < o->components_.size(); ++i) {  // an OnDestroy may add one
                Component* c = o->components_[i].get();
                if (c->removed_) continue;
                // Set before OnDestroy so that it runs once and the component can no longer join a
                // pass. Its sequences are stopped first, and one that never had an Awake gets no
                // OnDestroy.
                c->removed_ = true;
                ++removedComponents_;
                Application::Current().Sequences().StopOwnedBy(c);
                if (c->awoken_) c->OnDestroy();
            }
        for (Object* o : doomedScratch_) {
            // Children detach first so no one points at a freed parent.
            if (o->parent_ && !o->parent_->removing_) {
                auto& siblings = o->parent_->children_;
                siblings.erase(std::remove(siblings.begin(), siblings.end(), o), siblings.end());
                if (!o->worldDirty_) o->LeaveCleanList();
            } else if (!o->parent_) {
                roots_.erase(std::remove(roots_.begin(), roots_.end(), o), roots_.end());
            }
        }
        // An object made under a doomed parent by an OnDestroy goes in the next round;
        // it must not point at the parent freed in this one.
        for (Object* o : doomedScratch_)
            for (Object* child : o->children_) {
                child->parent_ = nullptr;
                child->RefreshShown();
                TouchColliders(*child, true);
            }
        // The lists hold raw pointers and the test reads the component itself, so they must be
        // purged before EraseObject frees it.
        auto removed = [](Component* c) { return c->removed_; };
        std::erase_if(fixedUpdates_.Items, removed);
        std::erase_if(updates_.Items, removed);
        std::erase_if(order_, [](Component* c) { return c->removed_; });
        std::erase_if(starts_.Items, removed);
        std::erase_if(bodies_, removed);
        std::erase_if(touched_, removed);
        for (Object* o : doomedScratch_) EraseObject(*o);
    }
}

void World::EraseObject(Object& object) {
    uint32_t index = object.id_.Index;
    Slot& slot = slots_[index];
    // Raised before the object is destroyed, so its id already resolves to null while destructors
    // run.
    ++slot.generation;
    slot.object.reset();
    freeSlots_.push_back(index);
    --liveCount_;
}

void World::Clear() {
    // By index: an OnDestroy may still make objects, and they end with the rest.
    for (size_t i = 0; i < order_.size(); ++i) {
        Component* c = order_[i];
        if (c->removed_) continue;
        c->removed_ = true;
        if (c->awoken_) c->OnDestroy();
    }
    // Emptied before the slots below are freed, so no list is left pointing at a destroyed
    // component.
    order_.clear();
    fixedUpdates_.Items.clear();
    fixedUpdates_.Next = 0;
    updates_.Items.clear();
    updates_.Next = 0;
    starts_.Items.clear();
    starts_.Next = 0;
    bodies_.clear();
    touched_.clear();
    removals_.clear();
    delayed_.clear();
    roots_.clear();
    mainCamera_.Reset();
    for (uint32_t i = 0; i < slots_.size(); ++i) {
        // An empty slot is already in freeSlots_; adding it again would hand the same index to two
        // objects.
        if (!slots_[i].object) continue;
        ++slots_[i].generation;
        slots_[i].object.reset();
        freeSlots_.push_back(i);
    }
    liveCount_ = 0;
}

}  // namespace eng
