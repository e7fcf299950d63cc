#pragma once
// Memory for the objects and components the game makes and removes all the time (groups of cubes
// laid ahead, effects): blocks in size classes of 16 bytes up to MaxBlock, kept on free lists when
// given back and handed out again, so a running scene that makes and removes things at a steady rate
// stops asking the heap for memory once it has warmed up. Larger requests go to the heap.
//
// The lists belong to the thread; the game's objects live on the thread that runs the frames. The
// memory is kept until the thread ends.

#include <cstddef>
#include <limits>
#include <new>

namespace eng {

namespace BlockPool {

inline constexpr std::size_t Granule = 16;
inline constexpr std::size_t MaxBlock = 4096;

// Under AddressSanitizer every block goes to the heap and back, so that a use after removal is still
// caught.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool Pooling = false;
#else
inline constexpr bool Pooling = true;
#endif

void* Allocate(std::size_t size);
void Release(void* block, std::size_t size) noexcept;

}  // namespace BlockPool

// A standard allocator on the block pool, for the containers that objects keep.
template <class T>
struct PoolAllocator {
    using value_type = T;

    PoolAllocator() noexcept = default;
    template <class U>
    PoolAllocator(const PoolAllocator<U>&) noexcept {}

    T* allocate(std::size_t n) {
        if (n > std::numeric_limits<std::size_t>::max() / sizeof(T)) throw std::bad_array_new_length();
        return static_cast<T*>(BlockPool::Allocate(n * sizeof(T)));
    }
    void deallocate(T* p, std::size_t n) noexcept { BlockPool::Release(p, n * sizeof(T)); }

    template <class U>
    bool operator==(const PoolAllocator<U>&) const noexcept {
        return true;
    }
};

}  // namespace eng
