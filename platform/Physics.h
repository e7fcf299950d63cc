#pragma once
// Trigger contacts.
//
// Guarantees:
// - After each fixed step, every pair of shown colliders of which at least one
//   is a trigger and at least one side has a body is tested for overlap of their
//   world-space boxes.
// - Begin and end events come from comparing this step's overlaps with the last
//   step's, both sorted by the colliders' creation serials, so their order is
//   deterministic: all begins of the step in pair order, then all ends.
// - A collider that is hidden, disabled or being removed leaves its contacts
//   without end events; shown again, it begins them anew.
// - Each event reaches every awake component of both objects.
//
// Broad phase: sweep and prune along the track axis (z). Each collider that takes
// part keeps a proxy from step to step, in the order of their lower z bounds as
// the last step left it; a step moves the proxies and re-sorts that order, which
// is nearly right already since things move little in a step (a carrier moves
// all its children by one offset, which keeps their order). Colliders that take
// part for the first time are sorted apart and merged in. A pair is tested only
// when their z ranges overlap, and the sweep from a proxy without a body looks
// only at the proxies with one, so the many colliders that carry no body (the
// track, its pieces and lines) cost a move and a sort step each, not a scan.
//
// Only what changed is looked at again: the world lists the colliders made, moved, shown, hidden,
// enabled, disabled, started or marked for removal. A collider without a body that stands still
// on a crowded carrier (one with many children) is parked: it leaves the proxies and is kept with
// the carrier's other parked colliders in the order of their boxes relative to the carrier, which
// its motion does not change. A step then costs such a collider nothing; the bodies look them up
// by a binary search, and their world boxes are made, float for float as a proxy's would be, only
// for the few that may touch. Moved, or its carrier turned or scaled, a collider is unparked and
// placed anew. A collider's Center and Size are read when it is placed: when it starts to take
// part, and whenever it or its parent is moved, turned or scaled.

#include <cstdint>
#include <vector>

#include "platform/Math.h"

namespace eng {

class Collider;
class Body;
class World;
struct ParkedGroup;

class Physics {
public:
    Physics();
    ~Physics();
    Physics(const Physics&) = delete;
    Physics& operator=(const Physics&) = delete;
    // Integrates the bodies, then detects and dispatches contacts.
    void Step(World& world, float dt);
    void Clear();
    // Drops the contacts of a collider that is going away, without end events.
    void Forget(const Collider* collider);
    size_t ContactCount() const { return contacts_.size(); }
    // Colliders that took part in the last step.
    size_t ProxyCount() const { return proxies_.size() + parkedCount_; }
    // Of them, those parked with their carrier.
    size_t ParkedCount() const { return parkedCount_; }

    // Each collider of the last step whose box lies wholly below z along the track (its far end
    // short of z) and meets the box across (min, max) in x and y, with that box: visit(collider,
    // min, max), in the order of the boxes' lower z bounds. It reads the proxies' order, so it
    // looks only at the colliders that start short of z, not at them all. A collider removed
    // since the step is left out.
    template <class Visit>
    void ForEachBehind(float z, Vec3 acrossMin, Vec3 acrossMax, Visit visit) const {
        const std::vector<Proxy>& parked = ParkedBehind(z, acrossMin, acrossMax);
        size_t next = 0;
        for (const Proxy& proxy : proxies_) {
            if (proxy.Min.z >= z) break;
            if (!proxy.Shape || !(proxy.Max.z < z) || !Across(proxy.Min, proxy.Max, acrossMin, acrossMax))
                continue;
            for (; next < parked.size() && AlongTheTrack(parked[next], proxy); ++next)
                visit(*parked[next].Shape, parked[next].Min, parked[next].Max);
            visit(*proxy.Shape, proxy.Min, proxy.Max);
        }
        for (; next < parked.size(); ++next) visit(*parked[next].Shape, parked[next].Min, parked[next].Max);
    }

private:
    struct Proxy {
        Vec3 Min, Max;
        Collider* Shape;
        uint64_t Serial;
        bool Trigger;
        bool HasBody;
    };
    static bool AlongTheTrack(const Proxy& a, const Proxy& b) {
        return a.Min.z != b.Min.z ? a.Min.z < b.Min.z : a.Serial < b.Serial;
    }
    // Whether two boxes meet in x and y.
    static bool Across(const Vec3& minA, const Vec3& maxA, const Vec3& minB, const Vec3& maxB) {
        return !(minA.x > maxB.x || minB.x > maxA.x || minA.y > maxB.y || minB.y > maxA.y);
    }
    struct Pair {
        uint64_t SerialA, SerialB;  // SerialA < SerialB
        Collider* A;
        Collider* B;
        bool operator<(const Pair& o) const {
            return SerialA != o.SerialA ? SerialA < o.SerialA : SerialB < o.SerialB;
        }
        bool SameAs(const Pair& o) const { return SerialA == o.SerialA && SerialB == o.SerialB; }
    };

    friend class Collider;
    void TakeChanges(World& world);
    void Know(Collider* collider);
    void Unpark(Collider* collider);
    void Park(Collider* collider);
    void CheckCarriers();
    void PackCarriers();
    void GatherProxies();
    // Returns whether the kept placing served (the collider stands still on its parent).
    static bool Place(Collider& collider, Vec3& centre, Vec3& extent);
    void Drop(Collider* collider);
    void Unknow(Collider* collider);
    void FindParkedOverlaps(const Proxy& body);
    const std::vector<Proxy>& ParkedBehind(float z, Vec3 acrossMin, Vec3 acrossMax) const;
    static void SortAlongTheTrack(std::vector<Proxy>& proxies);
    void FindOverlaps();
    void Dispatch();
    static bool StillTakesPart(const Collider* c);

    std::vector<Proxy> proxies_;      // sorted by (Min.z, Serial) as of the last step
    std::vector<Proxy> fresh_;        // colliders taking part for the first time this step
    std::vector<Proxy> merged_;       // scratch of the merge
    std::vector<uint32_t> bodyAt_;    // places in proxies_ of the proxies with a body
    std::vector<Collider*> stepped_;  // the known colliders not parked, looked at every step
    std::vector<ParkedGroup*> carriers_;
    std::vector<ParkedGroup*> spareCarriers_;
    size_t parkedCount_ = 0;
    mutable std::vector<Proxy> behind_;  // scratch of ParkedBehind
    std::vector<Body*> bodies_;
    uint64_t step_ = 0;
    std::vector<Pair> contacts_;  // last step's overlaps, sorted
    std::vector<Pair> overlaps_;  // this step's overlaps, sorted
    std::vector<Pair> begins_, ends_;
};

}  // namespace eng
