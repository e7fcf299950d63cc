#include "platform/Physics.h"

#include <algorithm>
#include <cmath>

#include "platform/Application.h"
#include "platform/Body.h"
#include "platform/Collider.h"
#include "platform/Object.h"
#include "platform/World.h"

namespace eng {

namespace {
uint64_t nextColliderSerial = 1;

void SendEnter(Collider& self, Collider& other) {
    auto& components = self.Owner().Components();
    for (size_t i = 0, n = components.size(); i < n; ++i) components[i]->OnTriggerEnter(other);
}

void SendExit(Collider& self, Collider& other) {
    auto& components = self.Owner().Components();
    for (size_t i = 0, n = components.size(); i < n; ++i) components[i]->OnTriggerExit(other);
}

// Proxies come in component order, which along a track is nearly sorted by z
// already, and that shape (sorted, with a stray small one at the end) is the bad
// case of std::sort's quicksort. Insertion sort finishes a nearly sorted list in
// about n moves; a list far from sorted uses up the budget and goes to std::sort,
// so the worst case stays n log n.
template <class T, class Less>
void SortNearlySorted(std::vector<T>& items, Less less) {
    size_t budget = 8 * items.size() + 64;
    for (size_t i = 1; i < items.size(); ++i) {
        if (!less(items[i], items[i - 1])) continue;
        T item = items[i];
        size_t j = i;
        for (; j > 0 && less(item, items[j - 1]); --j) {
            items[j] = items[j - 1];
            if (budget-- == 0) {
                items[j - 1] = item;  // every item is in the list again, in some order
                std::sort(items.begin(), items.end(), less);
                return;
            }
        }
        items[j] = item;
    }
}
}  // namespace

void Physics::SortAlongTheTrack(std::vector<Proxy>& proxies) {
    SortNearlySorted(proxies, [](const Proxy& a, const Proxy& b) {
        return a.Min.z != b.Min.z ? a.Min.z < b.Min.z : a.Serial < b.Serial;
    });
}

Collider::Collider() : serial_(nextColliderSerial++) { SetRole(PhysicsRole::Collider); }

void Collider::OnDestroy() {
    if (Application::HasCurrent()) Application::Current().GetPhysics().Forget(this);
}

Body* Collider::AttachedBody() const {
    for (Object* o = &Owner(); o; o = o->Parent())
        for (const auto& c : o->Components())
            if (c->Role() == PhysicsRole::Body) return static_cast<Body*>(c.get());
    return nullptr;
}

Physics::Physics() {
    proxies_.reserve(1024);
    contacts_.reserve(256);
    overlaps_.reserve(256);
    begins_.reserve(64);
    ends_.reserve(64);
}

void Physics::Clear() {
    proxies_.clear();
    bodies_.clear();
    contacts_.clear();
    overlaps_.clear();
}

void Physics::Forget(const Collider* collider) {
    std::erase_if(contacts_, [&](const Pair& p) { return p.A == collider || p.B == collider; });
}

bool Physics::StillTakesPart(const Collider* c) {
    return c->IsActiveAndEnabled() && c->HasStarted() && !c->Owner().IsRemoving();
}

void Physics::Step(World& world, float dt) {
    bodies_.clear();
    for (Component* c : world.ComponentsInOrder())
        if (c->Role() == Component::PhysicsRole::Body && c->IsActiveAndEnabled())
            bodies_.push_back(static_cast<Body*>(c));
    for (Body* body : bodies_) body->Integrate(dt);

    GatherProxies(world);
    FindOverlaps();
    Dispatch();
}

void Physics::GatherProxies(World& world) {
    proxies_.clear();
    for (Component* c : world.ComponentsInOrder()) {
        if (c->Role() != Component::PhysicsRole::Collider) continue;
        auto* collider = static_cast<Collider*>(c);
        if (!StillTakesPart(collider)) continue;
        const Mat4& m = collider->Owner().WorldMatrix();
        Vec3 centre = m.TransformPoint(collider->Center);
        Vec3 half = collider->Size * 0.5f;
        // Extents of the rotated, scaled box along the world axes.
        Vec3 extent{std::abs(m.m[0]) * half.x + std::abs(m.m[4]) * half.y + std::abs(m.m[8]) * half.z,
                    std::abs(m.m[1]) * half.x + std::abs(m.m[5]) * half.y + std::abs(m.m[9]) * half.z,
                    std::abs(m.m[2]) * half.x + std::abs(m.m[6]) * half.y + std::abs(m.m[10]) * half.z};
        proxies_.push_back({centre - extent, centre + extent, collider, collider->Serial(), collider->IsTrigger,
                            collider->AttachedBody() != nullptr});
    }
    SortAlongTheTrack(proxies_);
}

void Physics::FindOverlaps() {
    overlaps_.clear();
    for (size_t i = 0; i < proxies_.size(); ++i) {
        const Proxy& a = proxies_[i];
        for (size_t j = i + 1; j < proxies_.size(); ++j) {
            const Proxy& b = proxies_[j];
            if (b.Min.z > a.Max.z) break;  // sorted by Min.z: nothing further can overlap a
            if (!(a.Trigger || b.Trigger) || !(a.HasBody || b.HasBody)) continue;
            if (a.Min.x > b.Max.x || b.Min.x > a.Max.x || a.Min.y > b.Max.y || b.Min.y > a.Max.y) continue;
            if (a.Serial < b.Serial)
                overlaps_.push_back({a.Serial, b.Serial, a.Shape, b.Shape});
            else
                overlaps_.push_back({b.Serial, a.Serial, b.Shape, a.Shape});
        }
    }
    std::sort(overlaps_.begin(), overlaps_.end());
}

void Physics::Dispatch() {
    // Merge the two sorted lists: new pairs begin, vanished pairs end.
    begins_.clear();
    ends_.clear();
    size_t i = 0, j = 0;
    while (i < overlaps_.size() || j < contacts_.size()) {
        if (j == contacts_.size() || (i < overlaps_.size() && overlaps_[i] < contacts_[j])) {
            begins_.push_back(overlaps_[i++]);
        } else if (i == overlaps_.size() || contacts_[j] < overlaps_[i]) {
            ends_.push_back(contacts_[j++]);
        } else {
            ++i;
            ++j;
        }
    }
    contacts_.swap(overlaps_);

    // Contacts whose collider stopped taking part (hidden, disabled, removed) end silently.
    for (const Pair& p : begins_) {
        if (!StillTakesPart(p.A) || !StillTakesPart(p.B)) continue;  // hidden by an earlier handler
        SendEnter(*p.A, *p.B);
        SendEnter(*p.B, *p.A);
    }
    for (const Pair& p : ends_) {
        if (!StillTakesPart(p.A) || !StillTakesPart(p.B)) continue;
        SendExit(*p.A, *p.B);
        SendExit(*p.B, *p.A);
    }
    // A begin that was skipped, or whose collider a handler has just hidden, must
    // begin again once both take part, so it is not kept as a contact.
    std::erase_if(contacts_, [](const Pair& p) { return !StillTakesPart(p.A) || !StillTakesPart(p.B); });
}

}  // namespace eng
