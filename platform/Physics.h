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
// Broad phase: sweep and prune along the track axis (z). The proxies are sorted
// by their lower z bound; a pair is tested only when their z ranges overlap.
// The sort is cheap when the order is nearly right already, as it is along a track.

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
    // Integrates the bodies, then detects and dispatches contacts.
    void Step(World& world, float dt);
    void Clear();
    // Drops the contacts of a collider that is going away, without end events.
    void Forget(const Collider* collider);
    size_t ContactCount() const { return contacts_.size(); }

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

    void GatherProxies(World& world);
    static void SortAlongTheTrack(std::vector<Proxy>& proxies);
    void FindOverlaps();
    void Dispatch();
    static bool StillTakesPart(const Collider* c);

    std::vector<Proxy> proxies_;
    std::vector<Body*> bodies_;
    std::vector<Pair> contacts_;      // last step's overlaps, sorted
    std::vector<Pair> overlaps_;      // this step's overlaps, sorted
    std::vector<Pair> begins_, ends_;
};

}  // namespace eng
