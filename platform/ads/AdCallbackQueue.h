#pragma once
// The calls a rewarded-video service owes the game, held until the frame loop pumps the service.
//
// Guarantees:
// - A call is delivered by the first Deliver whose time has reached the call's due time, never by
//   the Add that queued it.
// - Calls queued while Deliver runs (a handler that requests or shows again) wait for the next
//   Deliver, so one pump never answers what it caused.
// - Due calls go out in order of due time, and calls due at the same time in the order queued.
// The entries are kept in reused vectors; a pump with nothing due allocates nothing.

#include <cstdint>
#include <functional>
#include <vector>

namespace eng {

class AdCallbackQueue {
public:
    AdCallbackQueue();

    void Add(double dueRealTime, std::function<void()> call);
    void Deliver(double nowRealTime);
    void Clear();
    size_t Pending() const { return entries_.size(); }

private:
    struct Entry {
        double Due;
        uint64_t Order;
        std::function<void()> Call;
    };

    std::vector<Entry> entries_;  // sorted by due time, then order
    std::vector<Entry> delivering_;
    uint64_t nextOrder_ = 0;
};

}  // namespace eng
