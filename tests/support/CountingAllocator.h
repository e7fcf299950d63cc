#pragma once
// Counting replacements of the global allocation functions, for tests that a steady frame allocates
// nothing. Include this header in exactly one source file of a test program: it defines that
// program's operator new and delete. They count only while an AllocationCounter is counting.
//
// To see where the counted allocations come from, run the test with SWAPLINE_TRACE_ALLOCATIONS=1:
// each one writes its call stack to standard error (resolve the addresses with addr2line).

#include <execinfo.h>
#include <unistd.h>

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>

namespace swapline::testing::allocation {
inline std::atomic<bool> counting{false};
inline std::atomic<size_t> count{0};

inline bool Tracing() {
    static const bool tracing = std::getenv("SWAPLINE_TRACE_ALLOCATIONS") != nullptr;
    return tracing;
}

inline void Trace() noexcept {
    counting = false;  // the trace itself must not count
    void* frames[32];
    const int depth = backtrace(frames, 32);
    static constexpr char Heading[] = "---- allocation\n";
    if (write(STDERR_FILENO, Heading, sizeof Heading - 1) < 0) return;
    backtrace_symbols_fd(frames, depth, STDERR_FILENO);
    counting = true;
}

inline void* Allocate(std::size_t size) noexcept {
    if (counting.load(std::memory_order_relaxed)) {
        count.fetch_add(1, std::memory_order_relaxed);
        if (Tracing()) Trace();
    }
    return std::malloc(size ? size : 1);
}
}  // namespace swapline::testing::allocation

void* operator new(std::size_t size) {
    if (void* block = swapline::testing::allocation::Allocate(size)) return block;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    if (void* block = swapline::testing::allocation::Allocate(size)) return block;
    throw std::bad_alloc();
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return swapline::testing::allocation::Allocate(size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return swapline::testing::allocation::Allocate(size);
}
// The compiler sees these free what operator new above took with malloc, which is right.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* block) noexcept { std::free(block); }
void operator delete[](void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t) noexcept { std::free(block); }
void operator delete[](void* block, std::size_t) noexcept { std::free(block); }
void operator delete(void* block, const std::nothrow_t&) noexcept { std::free(block); }
void operator delete[](void* block, const std::nothrow_t&) noexcept { std::free(block); }
#pragma GCC diagnostic pop

namespace swapline::testing {

// Counts the heap allocations made between its construction and Stop().
class AllocationCounter {
public:
    AllocationCounter() {
        if (allocation::Tracing()) {
            void* warm[1];
            backtrace(warm, 1);  // its first call loads what it needs, allocating
        }
        allocation::count = 0;
        allocation::counting = true;
    }
    ~AllocationCounter() { Stop(); }
    AllocationCounter(const AllocationCounter&) = delete;
    AllocationCounter& operator=(const AllocationCounter&) = delete;
    size_t Stop() {
        allocation::counting = false;
        return allocation::count;
    }
};

}  // namespace swapline::testing
