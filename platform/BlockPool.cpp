#include "platform/BlockPool.h"

#include <array>
#include <cstdlib>

namespace eng::BlockPool {

namespace {

constexpr std::size_t Classes = MaxBlock / Granule;

struct FreeBlock {
    FreeBlock* next;
};

// Blocks come from the heap once and are never given back to it: the free lists own them for good.
struct Lists {
    std::array<FreeBlock*, Classes> heads{};
};

Lists& ThreadLists() {
    thread_local Lists lists;
    return lists;
}

std::size_t ClassOf(std::size_t size) { return (size + Granule - 1) / Granule - 1; }

}  // namespace

void* Allocate(std::size_t size) {
    if (size == 0) size = 1;
    if (!Pooling || size > MaxBlock) return ::operator new(size);
    FreeBlock*& head = ThreadLists().heads[ClassOf(size)];
    if (FreeBlock* block = head) {
        head = block->next;
        return block;
    }
    return ::operator new((ClassOf(size) + 1) * Granule);
}

void Release(void* block, std::size_t size) noexcept {
    if (!block) return;
    if (size == 0) size = 1;
    if (!Pooling || size > MaxBlock) {
        ::operator delete(block);
        return;
    }
    FreeBlock*& head = ThreadLists().heads[ClassOf(size)];
    head = new (block) FreeBlock{head};
}

}  // namespace eng::BlockPool
