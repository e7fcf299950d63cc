#pragma once
// Liveness-checked references to objects and their components.
//
// A handle remembers the object's slot and generation. Once the object has been
// removed (at the end of the frame in which removal was asked), the slot's
// generation moves on and every handle to it reads as empty, so "remove it if it
// still exists" is `if (auto* p = h.Get()) World::Remove(p);`.

#include <cstdint>

namespace eng {

class Object;
class Component;

struct ObjectId {
    uint32_t Index = UINT32_MAX;
    uint32_t Generation = 0;
    bool operator==(const ObjectId&) const = default;
};

namespace detail {
// Resolves an id in the world of the running application; nullptr when gone.
Object* ResolveObject(ObjectId id);
ObjectId IdOf(const Object* object);
ObjectId IdOfOwner(const Component* component);
}  // namespace detail

template <class T>
class Handle {
public:
    Handle() = default;
    Handle(T* target) : ptr_(target) {  // NOLINT: implicit on purpose, like a pointer
        if (target) id_ = IdFor(target);
    }

    T* Get() const {
        if (!ptr_) return nullptr;
        return detail::ResolveObject(id_) ? ptr_ : nullptr;
    }
    T* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    void Reset() { *this = Handle(); }
    bool operator==(const Handle& o) const { return id_ == o.id_ && ptr_ == o.ptr_; }

private:
    static ObjectId IdFor(Object* o) { return detail::IdOf(o); }
    template <class C>
    static ObjectId IdFor(C* c) {
        return detail::IdOfOwner(c);
    }

    ObjectId id_;
    T* ptr_ = nullptr;
};

}  // namespace eng
