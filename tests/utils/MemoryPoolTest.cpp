/*
 * Checks how a pool cuts requests out of fixed-size blocks, and that clearing it starts again from
 * none. Block addresses are not known beforehand, so the first request in a block reveals its
 * start and later ones are measured from there.
 */
#include "zelk/utils/MemoryPool.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

using Zelk::Utils::MemoryPool;

TEST(MemoryPoolTest, RequestsFillBlocksInOrder)
{
    struct Row {
        const char* name;
        std::vector<unsigned> sizes;
        // Per request: block index and offset into it, or -1 for a null result.
        std::vector<std::pair<int, int>> expected;
    };
    // In the last row, 50 + 0xFFFFFFF0 wraps to 34 in 32 bits, which would seem to fit into 100.
    // The row before it shows that a refused request uses up no block: the 10 bytes after it land
    // in block 0 at offset 0.
    const Row rows[] = {
        { "second request follows the first", { 60, 40 }, { { 0, 0 }, { 0, 60 } } },
        { "request that does not fit starts a new block", { 60, 60 }, { { 0, 0 }, { 1, 0 } } },
        { "rest of a block is wasted", { 60, 60, 30 }, { { 0, 0 }, { 1, 0 }, { 1, 60 } } },
        { "exactly the block size", { 100, 1 }, { { 0, 0 }, { 1, 0 } } },
        { "larger than a block", { 101, 10 }, { { -1, -1 }, { 0, 0 } } },
        { "huge request cannot wrap", { 50, 0xFFFFFFF0u }, { { 0, 0 }, { -1, -1 } } },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        MemoryPool pool(100);
        std::vector<unsigned char*> blockStarts;
        for (size_t i = 0; i < row.sizes.size(); ++i) {
            auto* p = static_cast<unsigned char*>(pool.Allocate(row.sizes[i]));
            const auto [block, offset] = row.expected[i];
            if (block < 0) {
                EXPECT_EQ(p, nullptr);
                continue;
            }
            ASSERT_NE(p, nullptr);
            // An index equal to the number of blocks seen announces a new one. For sizes 60 and 40
            // the first pointer becomes the start of block 0, and the second must then be that
            // start + 60.
            if (block == int(blockStarts.size()))
                blockStarts.push_back(p - offset);
            ASSERT_LT(block, int(blockStarts.size()));
            EXPECT_EQ(p, blockStarts[block] + offset);
            // The bytes are usable to the end of the request (the sanitizer build checks the bounds).
            std::memset(p, 0xAB, row.sizes[i]);
        }
        EXPECT_EQ(pool.GetBlockCount(), int(blockStarts.size()));
    }
}

TEST(MemoryPoolTest, ClearStartsOver)
{
    MemoryPool pool(64);
    ASSERT_NE(pool.Allocate(48), nullptr);
    // 48 + 48 is 96, more than 64, so this takes a second block.
    ASSERT_NE(pool.Allocate(48), nullptr);
    EXPECT_EQ(pool.GetBlockCount(), 2);
    pool.Clear();
    EXPECT_EQ(pool.GetBlockCount(), 0);
    auto* first = static_cast<unsigned char*>(pool.Allocate(16));
    auto* second = static_cast<unsigned char*>(pool.Allocate(16));
    ASSERT_NE(first, nullptr);
    // Had the old fill of 48 bytes survived the clearing, only the first 16 would still fit into
    // 64 and this pointer would lie in another block.
    EXPECT_EQ(second, first + 16);
    EXPECT_EQ(pool.GetBlockCount(), 1);
}
