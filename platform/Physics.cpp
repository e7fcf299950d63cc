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
void SortNearlySorted(std::vector<T>& items, Less less, size_t from = 0) {
    size_t budget = 8 * (items.size() - from) + 64;
    for (size_t i = from + 1; i < items.size(); ++i) {
        if (!less(items[i], items[i - 1])) continue;
        T item = items[i];
        size_t j = i;
        for (; j > from && less(item, items[j - 1]); --j) {
            items[j] = items[j - 1];
            if (budget-- == 0) {
                items[j - 1] = item;  // every item is in the list again, in some order
                std::sort(items.begin() + static_cast<std::ptrdiff_t>(from), items.end(), less);
                return;
            }
        }
        items[j] = item;
    }
}

// A carrier with at least this many children is crowded: its colliders that stand still on it are
// parked. Fewer are cheaper to look at every step than to look up.
constexpr size_t CrowdedCarrier = 16;

bool Crowded(const Object* parent) { return parent && parent->Children().size() >= CrowdedCarrier; }

bool SameTurn(const float* turn, const Mat4& m) {
    return turn[0] == m.m[0] && turn[1] == m.m[1] && turn[2] == m.m[2] && turn[3] == m.m[4] &&
           turn[4] == m.m[5] && turn[5] == m.m[6] && turn[6] == m.m[8] && turn[7] == m.m[9] &&
           turn[8] == m.m[10];
}
bool SameQuat(const Quat& a, const Quat& b) { return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w; }
}  // namespace

// The parked colliders of one carrier, by their boxes' lower z bound relative to it.
struct ParkedGroup {
    struct Member {
        float Key;  // the lower z bound less the carrier's z, as near as one rounding gets it
        uint64_t Serial;
        Collider* Shape;  // null for one that left (the place stays until the group is packed)
        Vec3 Offset, Reach, Extent;
        bool Trigger;
        bool operator<(const Member& o) const { return Key != o.Key ? Key < o.Key : Serial < o.Serial; }
    };
    const Object* Carrier = nullptr;
    int Band = 0;  // the strip across the track (in x, relative to the carrier) its members stand in
    float Turn[9];
    Vec3 At;  // the carrier's world position in the last step
    std::vector<Member> Members;
    size_t Live = 0;
    size_t Holes = 0;
    bool Unsorted = false;
    float Longest = 0;    // the longest box along z
    float Magnitude = 0;  // the largest of |Offset| + |Reach| + |Extent| along any axis
    Vec3 Low, High;       // what the members' boxes cover, relative to the carrier (but for rounding)

    // Members are banded across the track, so that a body or a search far to the side skips them.
    static constexpr float BandWidth = 8;
    static int BandOf(Vec3 offset, Vec3 reach) {
        return static_cast<int>(std::floor((offset.x + reach.x) / BandWidth));
    }
    void Cover(const Member& m) {
        const auto axis = [this](float offset, float reach, float extent, float& low, float& high) {
            const float centre = offset + reach;
            low = std::min(low, centre - extent);
            high = std::max(high, centre + extent);
            Magnitude = std::max(Magnitude, std::abs(offset) + std::abs(reach) + std::abs(extent));
        };
        axis(m.Offset.x, m.Reach.x, m.Extent.x, Low.x, High.x);
        axis(m.Offset.y, m.Reach.y, m.Extent.y, Low.y, High.y);
        axis(m.Offset.z, m.Reach.z, m.Extent.z, Low.z, High.z);
        Longest = std::max(Longest, 2 * m.Extent.z);
    }
    void ClearCover() {
        Longest = Magnitude = 0;
        Low = {INFINITY, INFINITY, INFINITY};
        High = {-INFINITY, -INFINITY, -INFINITY};
    }
    // Whether a member may meet the box across (min, max) in x and y.
    bool MayMeetAcross(Vec3 min, Vec3 max) const {
        const float slack = Slack();
        return !(Low.x + At.x - slack > max.x || min.x > High.x + At.x + slack ||
                 Low.y + At.y - slack > max.y || min.y > High.y + At.y + slack);
    }

    // The world box as the proxy's placing makes it at the carrier's position `at`.
    static void BoxOf(const Member& m, Vec3 at, Vec3& min, Vec3& max) {
        const Vec3 position{m.Offset.x + at.x, m.Offset.y + at.y, m.Offset.z + at.z};
        const Vec3 centre{m.Reach.x + position.x, m.Reach.y + position.y, m.Reach.z + position.z};
        min = centre - m.Extent;
        max = centre + m.Extent;
    }
    // How far a key plus the carrier's z may be from the box's lower bound: a few roundings at the
    // sizes involved, taken generously.
    float Slack() const {
        return (Magnitude + std::max({std::abs(At.x), std::abs(At.y), std::abs(At.z)})) * 4e-6f + 1e-6f;
    }
    // The first member whose box may reach up to z or beyond (its key not far below z).
    size_t FirstReaching(float z) const {
        const float key = z - At.z - Longest - Slack();
        auto at = std::lower_bound(Members.begin(), Members.end(), key,
                                   [](const Member& m, float k) { return m.Key < k; });
        return static_cast<size_t>(at - Members.begin());
    }
};

void Physics::SortAlongTheTrack(std::vector<Proxy>& proxies) {
    SortNearlySorted(proxies, [](const Proxy& a, const Proxy& b) { return AlongTheTrack(a, b); });
}

Collider::Collider() : serial_(nextColliderSerial++) { SetRole(PhysicsRole::Collider); }

Collider::~Collider() {
    if (physics_) physics_->Drop(this);
    if (knownBy_) knownBy_->Unknow(this);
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
    stepped_.reserve(1024);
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
    for (Collider* c : stepped_) c->knownBy_ = nullptr;
    stepped_.clear();
    for (ParkedGroup* group : carriers_) {
        for (ParkedGroup::Member& m : group->Members)
            if (m.Shape) {
                m.Shape->knownBy_ = nullptr;
                m.Shape->parkedIn_ = nullptr;
            }
        delete group;
    }
    carriers_.clear();
    for (ParkedGroup* group : spareCarriers_) delete group;
    spareCarriers_.clear();
    parkedCount_ = 0;
    bodies_.clear();
    contacts_.clear();
    overlaps_.clear();
}

void Physics::Drop(Collider* collider) {
    // The place stays empty until the next step packs the list.
    proxies_[collider->proxy_].Shape = nullptr;
    collider->physics_ = nullptr;
}

void Physics::Know(Collider* collider) {
    collider->knownBy_ = this;
    collider->steppedAt_ = stepped_.size();
    stepped_.push_back(collider);
}

void Physics::Unknow(Collider* collider) {
    if (collider->parkedIn_) {
        Unpark(collider);  // back on the stepped list, left at once below
    }
    Collider* last = stepped_.back();
    stepped_[collider->steppedAt_] = last;
    last->steppedAt_ = collider->steppedAt_;
    stepped_.pop_back();
    collider->knownBy_ = nullptr;
}

void Physics::Park(Collider* collider) {
    // Off the stepped list and out of the proxies.
    Collider* last = stepped_.back();
    stepped_[collider->steppedAt_] = last;
    last->steppedAt_ = collider->steppedAt_;
    stepped_.pop_back();
    if (collider->physics_ == this) Drop(collider);

    const Object* carrier = collider->Owner().Parent();
    const Collider::Placing& p = collider->placing_;
    const int band = ParkedGroup::BandOf(p.Offset, p.Reach);
    ParkedGroup* group = nullptr;
    for (ParkedGroup* g : carriers_)
        if (g->Carrier == carrier && g->Band == band) group = g;
    if (!group) {
        // Groups come and go with the carriers' crowds: a spare one keeps its memory.
        if (spareCarriers_.empty()) {
            group = new ParkedGroup;
            group->Members.reserve(128);
        } else {
            group = spareCarriers_.back();
            spareCarriers_.pop_back();
        }
        group->Carrier = carrier;
        group->Band = band;
        group->ClearCover();
        std::copy(p.ParentTurn, p.ParentTurn + 9, group->Turn);
        const Mat4& pm = carrier->WorldMatrix();
        group->At = {pm.m[12], pm.m[13], pm.m[14]};
        carriers_.push_back(group);
    }
    group->Members.push_back({p.Reach.z + p.Offset.z - p.Extent.z, collider->Serial(), collider, p.Offset,
                              p.Reach, p.Extent, collider->IsTrigger});
    group->Cover(group->Members.back());
    group->Unsorted = true;
    ++group->Live;
    ++parkedCount_;
    collider->parkedIn_ = group;
}

void Physics::Unpark(Collider* collider) {
    ParkedGroup* group = collider->parkedIn_;
    const Collider::Placing& p = collider->placing_;
    const ParkedGroup::Member probe{
        p.Reach.z + p.Offset.z - p.Extent.z, collider->Serial(), nullptr, {}, {}, {}, false};
    auto at = std::lower_bound(group->Members.begin(), group->Members.end(), probe);
    while (at != group->Members.end() && at->Shape != collider) ++at;  // the same key and serial
    at->Shape = nullptr;
    ++group->Holes;
    --parkedCount_;
    collider->parkedIn_ = nullptr;
    if (--group->Live == 0) {
        carriers_.erase(std::find(carriers_.begin(), carriers_.end(), group));
        group->Members.clear();
        group->Holes = 0;
        group->Unsorted = false;
        spareCarriers_.push_back(group);
    }
    collider->steppedAt_ = stepped_.size();
    stepped_.push_back(collider);
}

void Physics::Forget(const Collider* collider) {
    if (collider->physics_ == this) Drop(const_cast<Collider*>(collider));
    if (collider->knownBy_ == this) Unknow(const_cast<Collider*>(collider));
    std::erase_if(contacts_, [&](const Pair& p) { return p.A == collider || p.B == collider; });
}

bool Physics::StillTakesPart(const Collider* c) {
    return c->IsActiveAndEnabled() && c->HasStarted() && !c->Owner().IsRemoving();
}

void Physics::Step(World& world, float dt) {
    // The bodies move before the proxies are made.
    bodies_.clear();
    for (Body* body : world.Bodies())
        if (body->IsActiveAndEnabled()) bodies_.push_back(body);
    for (Body* body : bodies_) body->Integrate(dt);

    TakeChanges(world);
    CheckCarriers();
    GatherProxies();
    FindOverlaps();
    Dispatch();
}

void Physics::TakeChanges(World& world) {
    for (Collider* c : world.TouchedColliders()) {
        c->hasBody_ = c->AttachedBody() != nullptr;
        if (c->knownBy_ != this)
            Know(c);
        else if (c->parkedIn_)
            Unpark(c);
    }
    world.ClearTouchedColliders();
}

void Physics::CheckCarriers() {
    // A carrier turned or scaled moves its parked colliders otherwise than by its position.
    for (size_t i = 0; i < carriers_.size();) {
        ParkedGroup* group = carriers_[i];
        const Mat4& pm = group->Carrier->WorldMatrix();
        if (SameTurn(group->Turn, pm)) {
            group->At = {pm.m[12], pm.m[13], pm.m[14]};
            ++i;
            continue;
        }
        for (size_t k = 0; k < group->Members.size() && carriers_[i] == group; ++k)
            if (Collider* c = group->Members[k].Shape) Unpark(c);  // the last one deletes the group
    }
}

void Physics::PackCarriers() {
    for (ParkedGroup* group : carriers_) {
        if (!group->Unsorted && group->Holes * 4 <= group->Members.size()) continue;
        std::erase_if(group->Members, [](const ParkedGroup::Member& m) { return m.Shape == nullptr; });
        std::sort(group->Members.begin(), group->Members.end());
        group->Holes = 0;
        group->Unsorted = false;
        group->ClearCover();
        for (const ParkedGroup::Member& m : group->Members) group->Cover(m);
    }
}

// The world box of a collider. Its object's world matrix is the parent's times the local one, so
// while the local transform, the box and the parent's turn (rotation and scale) stay, only the
// parent's translation changes it: the world position is the local position turned by the parent
// (kept) plus the parent's translation, summed in the order the matrix product sums them, and the
// centre adds the turned box centre (kept) as TransformPoint does. That is the same float for float
// as the full product, with no matrix made: a carrier's children follow it at the cost of a few adds.
bool Physics::Place(Collider& collider, Vec3& centre, Vec3& extent) {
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
            return true;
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
    if (!parent) return false;  // a root's matrix is its own: nothing to keep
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
    if (position.x != m.m[12] || position.y != m.m[13] || position.z != m.m[14] || !(again == centre))
        return false;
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
    return false;
}

void Physics::GatherProxies() {
    ++step_;
    fresh_.clear();
    for (size_t i = 0; i < stepped_.size();) {
        Collider* collider = stepped_[i];
        if (!StillTakesPart(collider)) {
            Unknow(collider);  // known again once shown, enabled or started; the last one came here
            continue;
        }
        Vec3 centre, extent;
        const bool still = Place(*collider, centre, extent);
        const bool hasBody = collider->hasBody_;
        if (still && !hasBody && Crowded(collider->Owner().Parent())) {
            Park(collider);  // the last one came here
            continue;
        }
        Proxy proxy{centre - extent,    centre + extent,     collider,
                    collider->Serial(), collider->IsTrigger, hasBody};
        collider->seenStep_ = step_;
        if (collider->physics_ == this)
            proxies_[collider->proxy_] = proxy;
        else
            fresh_.push_back(proxy);
        ++i;
    }
    PackCarriers();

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
        std::sort(fresh_.begin(), fresh_.end(), AlongTheTrack);
        merged_.resize(proxies_.size() + fresh_.size());
        std::merge(proxies_.begin(), proxies_.end(), fresh_.begin(), fresh_.end(), merged_.begin(),
                   AlongTheTrack);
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
    if (!carriers_.empty())
        for (uint32_t at : bodyAt_) FindParkedOverlaps(proxies_[at]);
    std::sort(overlaps_.begin(), overlaps_.end());
}

void Physics::FindParkedOverlaps(const Proxy& body) {
    // Parked colliders have no body: each pair with one is found from the body's side.
    for (const ParkedGroup* group : carriers_) {
        if (!group->MayMeetAcross(body.Min, body.Max)) continue;
        const float last = body.Max.z - group->At.z + group->Slack();
        for (size_t k = group->FirstReaching(body.Min.z); k < group->Members.size(); ++k) {
            const ParkedGroup::Member& m = group->Members[k];
            if (m.Key > last) break;
            if (!m.Shape || !(m.Trigger || body.Trigger)) continue;
            Vec3 min, max;
            ParkedGroup::BoxOf(m, group->At, min, max);
            if (min.z > body.Max.z || body.Min.z > max.z || !Across(min, max, body.Min, body.Max)) continue;
            if (m.Serial < body.Serial)
                overlaps_.push_back({m.Serial, body.Serial, m.Shape, body.Shape});
            else
                overlaps_.push_back({body.Serial, m.Serial, body.Shape, m.Shape});
        }
    }
}

const std::vector<Physics::Proxy>& Physics::ParkedBehind(float z, Vec3 acrossMin, Vec3 acrossMax) const {
    behind_.clear();
    const auto along = [](const Proxy& a, const Proxy& b) { return AlongTheTrack(a, b); };
    bool severalRuns = false;
    for (const ParkedGroup* group : carriers_) {
        if (!group->MayMeetAcross(acrossMin, acrossMax)) continue;
        const size_t first = behind_.size();
        const float last = z - group->At.z + group->Slack();
        for (const ParkedGroup::Member& m : group->Members) {
            if (m.Key >= last) break;
            if (!m.Shape) continue;
            Vec3 min, max;
            ParkedGroup::BoxOf(m, group->At, min, max);
            if (max.z < z && Across(min, max, acrossMin, acrossMax))
                behind_.push_back({min, max, m.Shape, m.Serial, m.Trigger, false});
        }
        // A group's keys are its boxes' order but for a rounding: its run is nearly sorted.
        SortNearlySorted(behind_, along, first);
        if (first > 0 && behind_.size() > first) severalRuns = true;
    }
    // The runs of several groups are put in one order by a sort, which asks for no memory as a merge
    // would, every step; no two colliders share a serial, so the order is the same either way.
    if (severalRuns) std::sort(behind_.begin(), behind_.end(), along);
    return behind_;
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
