#pragma once
// Timed sequences: C++20 coroutines run by the frame loop.
//
// Contract:
// - Starting a sequence runs it at once up to its first wait.
// - `co_await Wait(seconds)` resumes it in the first frame whose game time has
//   reached the end of the wait; game time stands still while the time scale is
//   0, so such a wait stands still too. `co_await NextFrame()` resumes it in the
//   next frame.
// - Sequences whose wait has run out resume in the order they were started.
// - A stopped sequence never runs again; a component's sequences end with it.
// - Coroutine frames come from a small free-list pool, so repeating timers that
//   start a fresh copy of themselves allocate nothing once warmed up.
//
//     eng::Sequence Blink(Object* o) {
//         o->SetActive(false);
//         co_await eng::Wait(0.25f);
//         o->SetActive(true);
//     }

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace eng {

class Component;

class Sequence {
public:
    struct promise_type {
        double ResumeAt = 0;        // game time at which a timed wait ends
        uint64_t ResumeFrame = 0;   // frame after which a frame wait ends
        bool WaitsForFrame = false;
        bool Stopped = false;
        bool Running = false;
        uint64_t Id = 0;
        Component* Owner = nullptr;

        Sequence get_return_object() { return Sequence(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        static void* operator new(std::size_t size);
        static void operator delete(void* block, std::size_t size);
    };
    using Handle = std::coroutine_handle<promise_type>;

    Sequence() = default;
    Sequence(Sequence&& other) noexcept : handle_(other.handle_) { other.handle_ = {}; }
    Sequence& operator=(Sequence&& other) noexcept;
    Sequence(const Sequence&) = delete;
    Sequence& operator=(const Sequence&) = delete;
    ~Sequence();

    // Hands the coroutine over to the scheduler.
    Handle Release() {
        Handle h = handle_;
        handle_ = {};
        return h;
    }

private:
    explicit Sequence(Handle h) : handle_(h) {}
    Handle handle_;
};

// Names one started sequence; stopping through it is safe after the sequence ended.
struct SequenceHandle {
    uint64_t Id = 0;
    explicit operator bool() const { return Id != 0; }
};

struct WaitAwaiter {
    float Seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

struct FrameAwaiter {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

inline WaitAwaiter Wait(float seconds) { return WaitAwaiter{seconds}; }
inline FrameAwaiter NextFrame() { return FrameAwaiter{}; }

// Runs the started sequences of one application.
class SequenceScheduler {
public:
    // Room for more sequences than a scene runs at once, so starting one does not grow the list.
    SequenceScheduler() { running_.reserve(256); }
    ~SequenceScheduler();
    SequenceScheduler(const SequenceScheduler&) = delete;
    SequenceScheduler& operator=(const SequenceScheduler&) = delete;

    static SequenceScheduler& Current();

    SequenceHandle Start(Sequence sequence, Component* owner);
    void Stop(SequenceHandle handle);
    void StopOwnedBy(const Component* owner);
    void StopAll();
    bool IsRunning(SequenceHandle handle) const;
    size_t Count() const;

    // Frame step: resume, in start order, every sequence whose wait has run out.
    void ResumeDue(double gameTime, uint64_t frame);

    // The clock the awaiters read when a sequence suspends.
    double Now() const { return gameTime_; }
    uint64_t Frame() const { return frame_; }
    void SetClock(double gameTime, uint64_t frame) {
        gameTime_ = gameTime;
        frame_ = frame;
    }

private:
    void Resume(Sequence::Handle h);
    void Compact();

    std::vector<Sequence::Handle> running_;
    uint64_t nextId_ = 1;
    double gameTime_ = 0;
    uint64_t frame_ = 0;
    bool resuming_ = false;
};

}  // namespace eng
