#pragma once
// An object of a scene: name, tag, active flag, transform, parent and children,
// and the components attached to it.
//
// Transforms are local (position, Euler rotation in degrees, scale) and compose
// through the parents; the world matrix is cached and recomputed when the object
// or one of its parents moves. An object is shown only when it and all its
// parents are active. Objects are created and removed through their World.

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/BlockPool.h"
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Math.h"

namespace eng {

class World;
class Object;

using ObjectList = std::vector<Object*, PoolAllocator<Object*>>;
using PooledString = std::basic_string<char, std::char_traits<char>, PoolAllocator<char>>;
using ComponentList = std::vector<std::unique_ptr<Component>, PoolAllocator<std::unique_ptr<Component>>>;

class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    ~Object();

    // Identity
    std::string_view Name() const { return name_; }
    void SetName(std::string_view name) { name_ = name; }
    std::string_view Tag() const { return tag_; }
    void SetTag(std::string_view tag) { tag_ = tag; }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    ObjectId Id() const { return id_; }
    World& GetWorld() const { return *world_; }
    // Removal was asked; the object is gone at the end of this frame.
    bool IsRemoving() const { return removing_; }

    // Activity
    bool ActiveSelf() const { return active_; }
    bool ActiveInHierarchy() const { return shown_; }
    void SetActive(bool active);

    // Transform, local to the parent.
    Vec3 LocalPosition() const { return localPosition_; }
    Vec3 LocalEulerAngles() const { return localEuler_; }
    Vec3 LocalScale() const { return localScale_; }
    Quat LocalRotation() const { return localRotation_; }
    void SetLocalPosition(Vec3 position);
    void SetLocalEulerAngles(Vec3 degrees);
    void SetLocalScale(Vec3 scale);

    // Transform in world space.
    Vec3 Position() const { return WorldMatrix().Translation(); }
    void SetPosition(Vec3 worldPosition);
    Quat Rotation() const;
    void SetRotation(Quat worldRotation);
    Vec3 LossyScale() const;
    const Mat4& WorldMatrix() const;
    // Turns the object about a world axis through its own position.
    void RotateAround(Vec3 worldAxis, float degrees);

    // Hierarchy. Re-parenting keeps the world position (and rotation) when asked.
    Object* Parent() const { return parent_; }
    void SetParent(Object* parent, bool keepWorldTransform = true);
    const ObjectList& Children() const { return children_; }
    // The first child with the name, searched depth-first through the hierarchy.
    Object* FindChild(std::string_view name) const;
    bool IsDescendantOf(const Object* ancestor) const;

    // Components
    template <class T, class... Args>
    T& Add(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *component;
        static_cast<Component&>(ref).hooks_ = Component::HooksOf<T>();
        Attach(std::move(component));
        return ref;
    }
    template <class T>
    T* Get() const {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    // The first T on this object or below it (only shown objects unless asked).
    template <class T>
    T* GetInChildren(bool includeHidden = false) const {
        if (!includeHidden && !ActiveInHierarchy()) return nullptr;
        if (T* t = Get<T>()) return t;
        for (Object* child : children_)
            if (T* t = child->GetInChildren<T>(includeHidden)) return t;
        return nullptr;
    }
    template <class T>
    void GetAllInChildren(std::vector<T*>& out, bool includeHidden = false) const {
        if (!includeHidden && !ActiveInHierarchy()) return;
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        for (Object* child : children_) child->GetAllInChildren<T>(out, includeHidden);
    }
    const ComponentList& Components() const { return components_; }

    // Objects come and go all the time (groups laid ahead, effects): their memory is pooled.
    static void* operator new(std::size_t size) { return BlockPool::Allocate(size); }
    static void operator delete(void* block, std::size_t size) noexcept { BlockPool::Release(block, size); }

private:
    friend class World;
    Object(World& world, std::string_view name, ObjectId id);
    void Attach(std::unique_ptr<Component> component);
    void MarkTransformDirty();
    void MarkChildrenDirty();
    void LeaveCleanList() const;
    // A local transform was set: the world matrices below are stale, and the physics places this
    // object's colliders anew.
    void LocalChanged();
    void OnShownChanged();
    // Brings the kept shown state of this object and its subtree up to date after its active
    // flag or its parent changed.
    void RefreshShown();

    World* world_;
    ObjectId id_;
    PooledString name_;
    PooledString tag_{"Untagged"};
    bool active_ = true;
    bool shown_ = true;  // active, and every parent too
    bool removing_ = false;
    uint32_t colliders_ = 0;  // colliders attached to this object
    Object* parent_ = nullptr;
    ObjectList children_;
    ComponentList components_;

    Vec3 localPosition_;
    Vec3 localEuler_;
    Vec3 localScale_{1, 1, 1};
    Quat localRotation_;
    mutable Mat4 worldMatrix_;
    mutable bool worldDirty_ = true;
    // The children whose world matrix is up to date (read since their last move), and this
    // object's place in its parent's list: a move of a carrier visits only those, not every child.
    mutable ObjectList cleanChildren_;
    mutable uint32_t cleanAt_ = 0;
};

inline bool Component::IsActiveAndEnabled() const { return enabled_ && !removed_ && owner_->ActiveInHierarchy(); }

template <class T>
T* Component::GetComponent() const {
    return owner_->Get<T>();
}

}  // namespace eng
