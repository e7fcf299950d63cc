/*
 * Runs coroutines as timers on the frame loop. The scheduler keeps the handle of a started
 * coroutine in running_; the awaiters write into its promise when it is due, and ResumeDue
 * compares that with the frame's clock and resumes those that have reached it. Stopping only sets
 * a flag, and Compact is where finished and stopped frames are destroyed. While ResumeDue walks
 * the list, the other calls leave Compact to it, so the indices it uses stay put.
 */
#include "platform/Sequence.h"

#include <algorithm>
#include <exception>
#include <new>

#include "platform/Application.h"
#include "platform/BlockPool.h"
#include "platform/Log.h"
#include "platform/Time.h"

namespace eng {

// ---- frames ----------------------------------------------------------------
// Sequences start and end all the time (timers that restart themselves, effects' waits): their
// frames come from the block pool.

void* Sequence::promise_type::operator new(std::size_t size) { return BlockPool::Allocate(size); }

// The pool gets the size back with the block, the same figure Allocate was given for this frame.
void Sequence::promise_type::operator delete(void* block, std::size_t size) {
    BlockPool::Release(block, size);
}

void Sequence::promise_type::unhandled_exception() {
    Log::Write("a timed sequence threw; stopping the game");
    std::terminate();
}

// The frame held so far is destroyed, and other is emptied so that one Sequence alone destroys the
// frame that changed hands.
Sequence& Sequence::operator=(Sequence&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = other.handle_;
        other.handle_ = {};
    }
    return *this;
}

Sequence::~Sequence() {
    if (handle_) handle_.destroy();
}

// ---- awaiters ----------------------------------------------------------------

void WaitAwaiter::await_suspend(Sequence::Handle h) const noexcept {
    auto& p = h.promise();
    p.WaitsForFrame = false;
    // Counted from the clock the scheduler was last given: Wait(0.5f) at game time 2.0 stores 2.5.
    p.ResumeAt = SequenceScheduler::Current().Now() + Time::Span(Seconds);
}

void FrameAwaiter::await_suspend(Sequence::Handle h) const noexcept {
    auto& p = h.promise();
    p.WaitsForFrame = true;
    // Suspending in frame 10 stores 10, and ResumeDue asks for a greater number, so frame 11 is
    // the first to resume it.
    p.ResumeFrame = SequenceScheduler::Current().Frame();
}

// ---- scheduler ---------------------------------------------------------------

SequenceScheduler& SequenceScheduler::Current() { return Application::Current().Sequences(); }

SequenceScheduler::~SequenceScheduler() {
    for (auto h : running_) h.destroy();
}

SequenceHandle SequenceScheduler::Start(Sequence sequence, Component* owner) {
    Sequence::Handle h = sequence.Release();
    if (!h) return {};
    auto& p = h.promise();
    p.Id = nextId_++;
    p.Owner = owner;
    running_.push_back(h);
    // Copied out before the resume: a sequence without a wait is done when Resume returns, and
    // Compact then frees the promise p refers to.
    SequenceHandle handle{p.Id};
    Resume(h);  // up to the first wait
    if (!resuming_) Compact();
    return handle;
}

void SequenceScheduler::Resume(Sequence::Handle h) {
    auto& p = h.promise();
    p.Running = true;
    h.resume();
    p.Running = false;
}

// Ids only count up, so a handle whose sequence has ended and been freed matches nothing here.
void SequenceScheduler::Stop(SequenceHandle handle) {
    if (!handle) return;
    for (auto h : running_)
        if (h.promise().Id == handle.Id) h.promise().Stopped = true;
    if (!resuming_) Compact();
}

void SequenceScheduler::StopOwnedBy(const Component* owner) {
    bool any = false;
    for (auto h : running_)
        if (h.promise().Owner == owner) {
            h.promise().Stopped = true;
            any = true;
        }
    if (any && !resuming_) Compact();
}

void SequenceScheduler::StopAll() {
    for (auto h : running_) h.promise().Stopped = true;
    if (!resuming_) Compact();
}

bool SequenceScheduler::IsRunning(SequenceHandle handle) const {
    // A stopped sequence can stay listed until the next Compact, so being found is not enough.
    for (auto h : running_)
        if (h.promise().Id == handle.Id) return !h.promise().Stopped && !h.done();
    return false;
}

size_t SequenceScheduler::Count() const {
    return static_cast<size_t>(std::count_if(running_.begin(), running_.end(),
                                             [](auto h) { return !h.promise().Stopped && !h.done(); }));
}

void SequenceScheduler::ResumeDue(double gameTime, uint64_t frame) {
    SetClock(gameTime, frame);
    resuming_ = true;
    // Sequences started during this pass wait for a later frame; the count is
    // taken first so that they are not visited now.
    size_t count = running_.size();
    for (size_t i = 0; i < count; ++i) {
        Sequence::Handle h = running_[i];
        auto& p = h.promise();
        if (p.Stopped || h.done()) continue;
        // The 1e-9 absorbs rounding in summed frame times: game time 2.4999999999 still meets a
        // wait that ends at 2.5.
        bool due = p.WaitsForFrame ? frame > p.ResumeFrame : gameTime + 1e-9 >= p.ResumeAt;
        if (due) Resume(h);
    }
    resuming_ = false;
    Compact();
}

void SequenceScheduler::Compact() {
    // A sequence that stopped itself is still on the stack; it is freed once it has suspended.
    size_t kept = 0;
    for (Sequence::Handle h : running_) {
        bool finished = !h.promise().Running && (h.done() || h.promise().Stopped);
        if (finished)
            h.destroy();
        else
            running_[kept++] = h;
    }
    running_.resize(kept);
}

}  // namespace eng
