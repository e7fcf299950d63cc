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

#include <cstdint>
#include <vector>

#include "platform/Math.h"

namespace eng {

class Collider;
class Body;
class World;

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
    size_t ProxyCount() const { return proxies_.size(); }

    // Each collider of the last step whose box lies wholly below z along the track (its far end
    // short of z), with that box: visit(collider, min, max). It reads the proxies' order, so it
    // looks only at the colliders that start short of z, not at them all. A collider removed
    // since the step is left out.
    template <class Visit>
    void ForEachBehind(float z, Visit visit) const {
        for (const Proxy& proxy : proxies_) {
            if (proxy.Min.z >= z) break;
            if (proxy.Shape && proxy.Max.z < z) visit(*proxy.Shape, proxy.Min, proxy.Max);
        }
    }

private:
    struct Proxy {
        Vec3 Min, Max;
        Collider* Shape;
        uint64_t Serial;
        bool Trigger;
        bool HasBody;
    };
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
    void GatherProxies();
    static void Place(Collider& collider, Vec3& centre, Vec3& extent);
    void Drop(Collider* collider);
    static void SortAlongTheTrack(std::vector<Proxy>& proxies);
    void FindOverlaps();
    void Dispatch();
    static bool StillTakesPart(const Collider* c);

    std::vector<Proxy> proxies_;    // sorted by (Min.z, Serial) as of the last step
    std::vector<Proxy> fresh_;      // colliders taking part for the first time this step
    std::vector<Proxy> merged_;     // scratch of the merge
    std::vector<uint32_t> bodyAt_;  // places in proxies_ of the proxies with a body
    std::vector<Collider*> colliders_;
    std::vector<Body*> bodies_;
    uint64_t step_ = 0;
    std::vector<Pair> contacts_;  // last step's overlaps, sorted
    std::vector<Pair> overlaps_;  // this step's overlaps, sorted
    std::vector<Pair> begins_, ends_;
};

}  // namespace eng
