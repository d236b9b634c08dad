/*
 * Tests that AttachedFile flips the bits of its data in place and that a new Allocate replaces the
 * buffer before it.
 */
#include "zelk/geometry/AttachedFile.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

using Zelk::Geometry::AttachedFile;

TEST(AttachedFileTest, InvertingTwiceRestoresTheBytes)
{
    AttachedFile file;
    ASSERT_TRUE(file.Allocate(3, L"a.bin"));
    // The length is passed because the literal starts with a zero byte, where a plain conversion
    // would stop.
    file.data = std::string("\x00\xFF\x5A", 3);
    file.InvertData();
    EXPECT_EQ(file.data, std::string("\xFF\x00\xA5", 3));
    file.InvertData();
    EXPECT_EQ(file.data, std::string("\x00\xFF\x5A", 3));
    AttachedFile empty;
    empty.InvertData();
    EXPECT_TRUE(empty.data.empty());
}

TEST(AttachedFileTest, AllocateKeepsOnlyTheLastBufferAndRefusesNegativeSizes)
{
    AttachedFile file;
    ASSERT_TRUE(file.Allocate(10, L"first.txt"));
    ASSERT_TRUE(file.Allocate(4, L"second.txt"));
    EXPECT_EQ(file.data.size(), 4u);
    EXPECT_EQ(file.name, L"second.txt");
    EXPECT_TRUE(file.Allocate(0, L"empty"));
    EXPECT_TRUE(file.data.empty());
    for (int size : { -1, INT_MIN }) {
        ASSERT_TRUE(file.Allocate(2, L"kept"));
        EXPECT_FALSE(file.Allocate(size, L"bad"));
        // A refused size still drops the two bytes held before, but the name stays.
        EXPECT_TRUE(file.data.empty());
        EXPECT_EQ(file.name, L"kept");
    }
}

} // namespace
