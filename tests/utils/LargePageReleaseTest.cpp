#include "zelk/utils/LargePageRelease.h"

#include "zelk/utils/LargeBlock.h"

#include <gtest/gtest.h>

#include <cstring>

using Zelk::Utils::LargeArray;
using Zelk::Utils::LargePageRelease;

namespace {

constexpr std::size_t kLargePage = std::size_t(2) << 20;

} // namespace

// Three parts over three large pages, the middle page shared: each page goes only when the last
// part on it is done, and a page given back early would lose what a part still reads.
TEST(LargePageReleaseTest, APageGoesWithTheLastPartOnIt)
{
    if (!Zelk::Utils::MapsLargeBlocks())
        GTEST_SKIP() << "blocks come from the heap, which keeps its pages";
    constexpr std::size_t kBytes = 3 * kLargePage;
    LargeArray<unsigned char> block(static_cast<unsigned char*>(Zelk::Utils::AllocateLargeBlock(kBytes)));
    ASSERT_NE(block, nullptr);
    std::memset(block.get(), 0xA5, kBytes);
    const std::size_t split = kLargePage + kLargePage / 2;
    LargePageRelease pages(block.get(), kBytes);
    pages.Add(0, split);
    pages.Add(split, kBytes);
    pages.Add(kBytes, kBytes); // an empty part holds nothing

    const auto byteAt = [&](std::size_t page) { return block[page * kLargePage + 100]; };
    pages.Done(0, split);
    EXPECT_EQ(byteAt(0), 0);
    EXPECT_EQ(byteAt(1), 0xA5);
    EXPECT_EQ(block[split], 0xA5);
    EXPECT_EQ(byteAt(2), 0xA5);

    pages.Done(split, kBytes);
    EXPECT_EQ(byteAt(1), 0);
    EXPECT_EQ(byteAt(2), 0);
    EXPECT_EQ(block[kBytes - 1], 0);
}
