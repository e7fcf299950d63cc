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

// The proxies keep the last step's order, and things move little in a step, so
// the list is nearly sorted: insertion sort finishes it in about n moves. A list
// far from sorted (a jump of many colliders at once) uses up the budget and goes
// to std::sort, so the worst case stays n log n.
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

template <class P>
bool AlongTheTrack(const P& a, const P& b) {
    return a.Min.z != b.Min.z ? a.Min.z < b.Min.z : a.Serial < b.Serial;
}
}  // namespace

void Physics::SortAlongTheTrack(std::vector<Proxy>& proxies) {
    SortNearlySorted(proxies, AlongTheTrack<Proxy>);
}

Collider::Collider() : serial_(nextColliderSerial++) { SetRole(PhysicsRole::Collider); }

Collider::~Collider() {
    if (physics_) physics_->Drop(this);
}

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
    merged_.reserve(1024);
    fresh_.reserve(256);
    bodyAt_.reserve(256);
    colliders_.reserve(1024);
    contacts_.reserve(256);
    overlaps_.reserve(256);
    begins_.reserve(64);
    ends_.reserve(64);
}

Physics::~Physics() { Clear(); }

void Physics::Clear() {
    for (Proxy& p : proxies_)
        if (p.Shape) p.Shape->physics_ = nullptr;
    proxies_.clear();
    fresh_.clear();
    bodyAt_.clear();
    colliders_.clear();
    bodies_.clear();
    contacts_.clear();
    overlaps_.clear();
}

void Physics::Drop(Collider* collider) {
    // The place stays empty until the next step packs the list.
    proxies_[collider->proxy_].Shape = nullptr;
    collider->physics_ = nullptr;
}

void Physics::Forget(const Collider* collider) {
    if (collider->physics_ == this) Drop(const_cast<Collider*>(collider));
    std::erase_if(contacts_, [&](const Pair& p) { return p.A == collider || p.B == collider; });
}

bool Physics::StillTakesPart(const Collider* c) {
    return c->IsActiveAndEnabled() && c->HasStarted() && !c->Owner().IsRemoving();
}

void Physics::Step(World& world, float dt) {
    // One walk over the components finds both; the bodies move before the proxies are made.
    bodies_.clear();
    colliders_.clear();
    for (Component* c : world.ComponentsInOrder()) {
        if (c->Role() == Component::PhysicsRole::Collider) {
            colliders_.push_back(static_cast<Collider*>(c));
        } else if (c->Role() == Component::PhysicsRole::Body && c->IsActiveAndEnabled()) {
            bodies_.push_back(static_cast<Body*>(c));
        }
    }
    for (Body* body : bodies_) body->Integrate(dt);

    GatherProxies();
    FindOverlaps();
    Dispatch();
}

namespace {
bool SameTurn(const float* turn, const Mat4& m) {
    return turn[0] == m.m[0] && turn[1] == m.m[1] && turn[2] == m.m[2] && turn[3] == m.m[4] &&
           turn[4] == m.m[5] && turn[5] == m.m[6] && turn[6] == m.m[8] && turn[7] == m.m[9] &&
           turn[8] == m.m[10];
}
bool SameQuat(const Quat& a, const Quat& b) { return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w; }
}  // namespace

// The world box of a collider. Its object's world matrix is the parent's times the local one, so
// while the local transform, the box and the parent's turn (rotation and scale) stay, only the
// parent's translation changes it: the world position is the local position turned by the parent
// (kept) plus the parent's translation, summed in the order the matrix product sums them, and the
// centre adds the turned box centre (kept) as TransformPoint does. That is the same float for float
// as the full product, with no matrix made: a carrier's children follow it at the cost of a few adds.
void Physics::Place(Collider& collider, Vec3& centre, Vec3& extent) {
    Collider::Placing& p = collider.placing_;
    const Object& owner = collider.Owner();
    const Object* parent = owner.Parent();
    if (p.Valid && parent == p.Parent && owner.LocalPosition() == p.LocalPosition &&
        SameQuat(owner.LocalRotation(), p.LocalRotation) && owner.LocalScale() == p.LocalScale &&
        collider.Center == p.Center && collider.Size == p.Size) {
        const Mat4& pm = parent->WorldMatrix();
        if (SameTurn(p.ParentTurn, pm)) {
            const Vec3 position{p.Offset.x + pm.m[12], p.Offset.y + pm.m[13], p.Offset.z + pm.m[14]};
            centre = {p.Reach.x + position.x, p.Reach.y + position.y, p.Reach.z + position.z};
            extent = p.Extent;
            return;
        }
    }

    const Mat4& m = owner.WorldMatrix();
    centre = m.TransformPoint(collider.Center);
    const Vec3 half = collider.Size * 0.5f;
    // Extents of the rotated, scaled box along the world axes.
    extent = {std::abs(m.m[0]) * half.x + std::abs(m.m[4]) * half.y + std::abs(m.m[8]) * half.z,
              std::abs(m.m[1]) * half.x + std::abs(m.m[5]) * half.y + std::abs(m.m[9]) * half.z,
              std::abs(m.m[2]) * half.x + std::abs(m.m[6]) * half.y + std::abs(m.m[10]) * half.z};

    p.Valid = false;
    if (!parent) return;  // a root's matrix is its own: nothing to keep
    const Mat4& pm = parent->WorldMatrix();
    const Vec3 t = owner.LocalPosition();
    float offset[3];
    for (int row = 0; row < 3; ++row) {
        float sum = 0;  // as Mat4::operator* sums the translation column, but for the parent's own
        sum += pm.m[row] * t.x;
        sum += pm.m[4 + row] * t.y;
        sum += pm.m[8 + row] * t.z;
        offset[row] = sum;
    }
    const Vec3 c = collider.Center;
    p.Offset = {offset[0], offset[1], offset[2]};
    p.Reach = {m.m[0] * c.x + m.m[4] * c.y + m.m[8] * c.z, m.m[1] * c.x + m.m[5] * c.y + m.m[9] * c.z,
               m.m[2] * c.x + m.m[6] * c.y + m.m[10] * c.z};
    // Kept only when the short way gives this very box: any other rounding and it is not used.
    const Vec3 position{p.Offset.x + pm.m[12], p.Offset.y + pm.m[13], p.Offset.z + pm.m[14]};
    const Vec3 again{p.Reach.x + position.x, p.Reach.y + position.y, p.Reach.z + position.z};
    if (position.x != m.m[12] || position.y != m.m[13] || position.z != m.m[14] || !(again == centre)) return;
    p.Valid = true;
    p.Parent = parent;
    const float turn[9] = {pm.m[0], pm.m[1], pm.m[2], pm.m[4], pm.m[5], pm.m[6], pm.m[8], pm.m[9], pm.m[10]};
    std::copy(turn, turn + 9, p.ParentTurn);
    p.LocalPosition = t;
    p.LocalRotation = owner.LocalRotation();
    p.LocalScale = owner.LocalScale();
    p.Center = collider.Center;
    p.Size = collider.Size;
    p.Extent = extent;
}

void Physics::GatherProxies() {
    ++step_;
    fresh_.clear();
    for (Collider* collider : colliders_) {
        if (!StillTakesPart(collider)) continue;
        Vec3 centre, extent;
        Place(*collider, centre, extent);
        Proxy proxy{centre - extent,    centre + extent,     collider,
                    collider->Serial(), collider->IsTrigger, collider->AttachedBody() != nullptr};
        collider->seenStep_ = step_;
        if (collider->physics_ == this)
            proxies_[collider->proxy_] = proxy;
        else
            fresh_.push_back(proxy);
    }

    // Pack out the colliders that no longer take part (gone, hidden, disabled), keeping the order.
    size_t kept = 0;
    for (Proxy& p : proxies_) {
        if (!p.Shape) continue;
        if (p.Shape->seenStep_ != step_) {
            p.Shape->physics_ = nullptr;
            continue;
        }
        proxies_[kept++] = p;
    }
    proxies_.resize(kept);
    SortAlongTheTrack(proxies_);

    if (!fresh_.empty()) {
        std::sort(fresh_.begin(), fresh_.end(), AlongTheTrack<Proxy>);
        merged_.resize(proxies_.size() + fresh_.size());
        std::merge(proxies_.begin(), proxies_.end(), fresh_.begin(), fresh_.end(), merged_.begin(),
                   AlongTheTrack<Proxy>);
        proxies_.swap(merged_);
    }
    bodyAt_.clear();
    for (size_t i = 0; i < proxies_.size(); ++i) {
        Collider* shape = proxies_[i].Shape;
        shape->physics_ = this;
        shape->proxy_ = i;
        if (proxies_[i].HasBody) bodyAt_.push_back(static_cast<uint32_t>(i));
    }
}

void Physics::FindOverlaps() {
    overlaps_.clear();
    auto test = [this](const Proxy& a, const Proxy& b) {
        if (!(a.Trigger || b.Trigger)) return;
        if (a.Min.x > b.Max.x || b.Min.x > a.Max.x || a.Min.y > b.Max.y || b.Min.y > a.Max.y) return;
        if (a.Serial < b.Serial)
            overlaps_.push_back({a.Serial, b.Serial, a.Shape, b.Shape});
        else
            overlaps_.push_back({b.Serial, a.Serial, b.Shape, a.Shape});
    };
    // Each pair is found from its first proxy in the order: a proxy with a body looks at
    // every later one in its z range, one without a body only at the later ones with a body.
    const size_t n = proxies_.size();
    size_t nextBody = 0;  // the first place in bodyAt_ after i
    for (size_t i = 0; i < n; ++i) {
        const Proxy& a = proxies_[i];
        while (nextBody < bodyAt_.size() && bodyAt_[nextBody] <= i) ++nextBody;
        if (a.HasBody) {
            for (size_t j = i + 1; j < n; ++j) {
                const Proxy& b = proxies_[j];
                if (b.Min.z > a.Max.z) break;  // sorted by Min.z: nothing further can overlap a
                test(a, b);
            }
        } else {
            for (size_t k = nextBody; k < bodyAt_.size(); ++k) {
                const Proxy& b = proxies_[bodyAt_[k]];
                if (b.Min.z > a.Max.z) break;
                test(a, b);
            }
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
