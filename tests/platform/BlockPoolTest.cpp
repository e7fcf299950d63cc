// The block pool: a block given back is handed out again for any request of its size class, classes
// do not mix, and containers on the pool allocator grow and shrink as any other.
#include <gtest/gtest.h>

#include <numeric>
#include <vector>

#include "platform/BlockPool.h"

namespace eng {
namespace {

TEST(BlockPool, AReleasedBlockServesTheNextRequestOfItsClassOnly) {
    if (!BlockPool::Pooling) GTEST_SKIP() << "memory is not pooled under AddressSanitizer";
    void* block = BlockPool::Allocate(40);  // the class of 33 to 48 bytes
    BlockPool::Release(block, 40);
    void* smaller = BlockPool::Allocate(20);  // another class
    EXPECT_NE(smaller, block);
    void* same = BlockPool::Allocate(48);
    EXPECT_EQ(same, block);
    BlockPool::Release(same, 48);
    BlockPool::Release(smaller, 20);
}

TEST(BlockPool, BlocksBeyondTheLargestClassAndEmptyRequestsWork) {
    for (std::size_t size : {std::size_t{0}, std::size_t{1}, BlockPool::MaxBlock, BlockPool::MaxBlock + 1,
                             std::size_t{1} << 20}) {
        auto* bytes = static_cast<unsigned char*>(BlockPool::Allocate(size));
        ASSERT_NE(bytes, nullptr) << size;
        if (size > 0) {
            bytes[0] = 1;
            bytes[size - 1] = 2;  // the whole block is usable
        }
        BlockPool::Release(bytes, size);
    }
    BlockPool::Release(nullptr, 64);  // nothing to give back
}

TEST(BlockPool, AVectorOnThePoolKeepsItsValuesAsItGrows) {
    std::vector<int, PoolAllocator<int>> values;
    for (int i = 0; i < 5000; ++i) values.push_back(i);  // past the largest class: the heap
    EXPECT_EQ(std::accumulate(values.begin(), values.end(), 0LL), 4999LL * 5000 / 2);
    values.resize(3);
    values.shrink_to_fit();
    EXPECT_EQ(values, (std::vector<int, PoolAllocator<int>>{0, 1, 2}));
}

}  // namespace
}  // namespace eng
