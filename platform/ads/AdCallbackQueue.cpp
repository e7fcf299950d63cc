#include "platform/ads/AdCallbackQueue.h"

#include <algorithm>

namespace eng {

namespace {
// A service rarely owes more than an initialisation, a request and a show at once.
constexpr size_t TypicalPending = 16;
}  // namespace

AdCallbackQueue::AdCallbackQueue() {
    entries_.reserve(TypicalPending);
    delivering_.reserve(TypicalPending);
}

void AdCallbackQueue::Add(double dueRealTime, std::function<void()> call) {
    if (!call) return;
    auto at = std::upper_bound(entries_.begin(), entries_.end(), dueRealTime,
                               [](double due, const Entry& e) { return due < e.Due; });
    entries_.insert(at, Entry{dueRealTime, nextOrder_++, std::move(call)});
}

void AdCallbackQueue::Deliver(double nowRealTime) {
    // Take the due prefix out first: what the calls queue goes into entries_ and waits.
    auto firstLater =
        std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.Due > nowRealTime; });
    if (firstLater == entries_.begin()) return;
    delivering_.clear();
    std::move(entries_.begin(), firstLater, std::back_inserter(delivering_));
    entries_.erase(entries_.begin(), firstLater);
    // By index: a call may queue more, which never touches this list.
    for (size_t i = 0; i < delivering_.size(); ++i) delivering_[i].Call();
    delivering_.clear();
}

void AdCallbackQueue::Clear() { entries_.clear(); }

}  // namespace eng
