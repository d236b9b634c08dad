/*
 * Checks an allocator at the sizes where its behaviour changes, and a resizable buffer that owns
 * its memory. Blocks from the allocate call go back through the matching free call, which also
 * accepts null. The buffer keeps its address when it shrinks and passes it on when moved.
 */
#include "zelk/utils/LargeBlock.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

using Zelk::Utils::AllocateLargeBlock;
using Zelk::Utils::FreeLargeBlock;
using Zelk::Utils::LargeBuffer;

// Sizes on both sides of the 2 MB line, where blocks move from the heap to mappings of their own.
TEST(LargeBlockTest, EveryByteOfEveryBlockIsUsableAndAligned)
{
    constexpr std::size_t kMegabyte = std::size_t(1) << 20;
    for (const std::size_t size : { std::size_t(0), std::size_t(1), 2 * kMegabyte - 1, 2 * kMegabyte,
             2 * kMegabyte + 1, 9 * kMegabyte + 123 }) {
        SCOPED_TRACE(size);
        auto* block = static_cast<unsigned char*>(AllocateLargeBlock(size));
        // Size 0 gets a real pointer too, so null is left to mean failure.
        ASSERT_NE(block, nullptr);
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(block) % 64, 0u);
        if (Zelk::Utils::MapsLargeBlocks() && size >= 2 * kMegabyte) { // whole large pages from the start
            EXPECT_EQ(reinterpret_cast<std::uintptr_t>(block) % (2 * kMegabyte), 0u);
        }
        // With size 0, size - 1 would wrap round to the largest size_t and index far outside the
        // block.
        if (size) {
            std::memset(block, 0xA5, size);
            EXPECT_EQ(block[0], 0xA5);
            EXPECT_EQ(block[size - 1], 0xA5);
        }
        FreeLargeBlock(block);
    }
    FreeLargeBlock(nullptr);
}

TEST(LargeBlockTest, ImpossibleSizeIsRefused)
{
    // Rounding the largest size_t up to a multiple of 64 would wrap to 0 and yield a tiny block,
    // so null must come back instead.
    EXPECT_EQ(AllocateLargeBlock(~std::size_t(0)), nullptr);
    EXPECT_EQ(AllocateLargeBlock(~std::size_t(0) - 4096), nullptr);
}

TEST(LargeBlockTest, BufferKeepsItsBlockWhileTheSizeFits)
{
    LargeBuffer buffer;
    EXPECT_EQ(buffer.GetSize(), 0u);
    ASSERT_TRUE(buffer.Resize(3 << 20));
    char* first = buffer.GetData();
    first[(3 << 20) - 1] = 'z';
    ASSERT_TRUE(buffer.Resize(100));
    EXPECT_EQ(buffer.GetData(), first);
    EXPECT_EQ(buffer.GetSize(), 100u);

    LargeBuffer moved = std::move(buffer);
    EXPECT_EQ(moved.GetData(), first);
    EXPECT_EQ(buffer.GetSize(), 0u); // NOLINT(bugprone-use-after-move): moved-from is empty
    ASSERT_TRUE(buffer.Resize(10));
    EXPECT_NE(buffer.GetData(), nullptr);
    // A failed resize does not keep the former 10 bytes: the size drops to 0, so callers cannot go
    // on using the old contents after false.
    EXPECT_FALSE(buffer.Resize(~std::size_t(0)));
    EXPECT_EQ(buffer.GetSize(), 0u);
    moved.Clear();
    EXPECT_EQ(moved.GetData(), nullptr);
    EXPECT_EQ(moved.GetSize(), 0u);
}
