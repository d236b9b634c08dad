#include "GeometryObjectTestScene.h"

#include "zelk/geometry/ZBuffer.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <utility>

using namespace GeometryObjectTest;
using Zelk::Geometry::ZBuffer;

namespace {

constexpr float kFar = 1000.0f;
constexpr float kVoxel = 0.5f;

// A top buffer with its background above the valid depths and a bottom buffer the other way.
struct Buffers {
    ZBuffer top;
    ZBuffer bottom;

    Buffers(unsigned columns, unsigned rows)
    {
        EXPECT_TRUE(top.Allocate(int(columns), int(rows), true));
        EXPECT_TRUE(bottom.Allocate(int(columns), int(rows), true));
        top.Clear(kFar, -kFar);
        bottom.Clear(-kFar, kFar);
    }
    // Material from z0 up to z1 over the pixels [x0, x1) x [y0, y1).
    void Fill(unsigned x0, unsigned x1, unsigned y0, unsigned y1, float z0, float z1)
    {
        for (unsigned y = y0; y < y1; ++y) {
            for (unsigned x = x0; x < x1; ++x) {
                bottom.At(int(x), int(y)) = z0;
                top.At(int(x), int(y)) = z1;
            }
        }
    }
    ObjectPtr Build()
    {
        return ObjectPtr(GeometryObject::CreateObjectFromZTopAndBottomZBuffers(top, bottom, kVoxel, kVoxel, kVoxel, nullptr));
    }
};

// Closed and consistently wound: every directed edge once, and its reverse once.
bool IsClosedAndConsistent(const GeometryObject& object)
{
    std::map<std::pair<unsigned, unsigned>, int> directed;
    for (unsigned f = 0; f < object.GetFaceCount(); ++f) {
        const auto& c = object.GetFaces()[f].indices;
        for (int k = 0; k < 3; ++k)
            ++directed[{ c[k], c[(k + 1) % 3] }];
    }
    for (const auto& [edge, count] : directed) {
        const auto reverse = directed.find({ edge.second, edge.first });
        if (count != 1 || reverse == directed.end() || reverse->second != 1)
            return false;
    }
    return !directed.empty();
}

TEST(SolidFromDepthBuffers, BlockGivesAClosedSmoothedBox)
{
    Buffers buffers(7, 7);
    // 3 x 3 columns of two voxels, from z 2 to 3, in the middle of the grid.
    buffers.Fill(2, 5, 2, 5, 2.0f, 3.0f);
    ObjectPtr object = buffers.Build();
    ASSERT_TRUE(object);
    // 3 x 3 x 2 voxels: 9 + 9 top and bottom squares and 4 x 3 x 2 side squares.
    EXPECT_EQ(object->GetFaceCount(), 2u * (9 + 9 + 24));
    // The 4 x 4 x 3 grid corners but the 2 x 2 inside the middle layer.
    EXPECT_EQ(object->GetVertexCount(), 4u * 4u * 3u - 4u);
    EXPECT_TRUE(IsClosedAndConsistent(*object));
    EXPECT_TRUE(object->CheckMeshEdges(false));
    for (unsigned f = 0; f < object->GetFaceCount(); ++f)
        ASSERT_EQ(object->GetFaces()[f].flags, 1) << f;

    // Within the box, and no vertex left on a box corner: the smoothing rounded them off.
    const float x0 = 2 * kVoxel, x1 = 5 * kVoxel;
    for (unsigned i = 0; i < object->GetVertexCount(); ++i) {
        const Point& p = object->GetVertices()[i].position;
        ASSERT_GE(p.x, x0 - 1e-4f);
        ASSERT_LE(p.x, x1 + 1e-4f);
        ASSERT_GE(p.y, x0 - 1e-4f);
        ASSERT_LE(p.y, x1 + 1e-4f);
        ASSERT_GE(p.z, 2.0f - 1e-4f);
        ASSERT_LE(p.z, 3.0f + 1e-4f);
        const bool onCorner = (std::fabs(p.x - x0) < 1e-4f || std::fabs(p.x - x1) < 1e-4f)
            && (std::fabs(p.y - x0) < 1e-4f || std::fabs(p.y - x1) < 1e-4f)
            && (std::fabs(p.z - 2.0f) < 1e-4f || std::fabs(p.z - 3.0f) < 1e-4f);
        EXPECT_FALSE(onCorner) << i;
    }
}

TEST(SolidFromDepthBuffers, NothingToBuild)
{
    struct Row {
        const char* name;
        float z0;
        float z1;
        bool single;
    };
    const Row rows[] = {
        { "single pixel of two layers", 2.0f, 3.0f, true },
        { "block thinner than 0.1 counts as empty", 2.0f, 2.05f, false },
        { "nothing drawn", -kFar, kFar, false },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Buffers buffers(7, 7);
        if (row.single)
            buffers.Fill(3, 4, 3, 4, row.z0, row.z1);
        else if (row.z0 > -kFar)
            buffers.Fill(2, 5, 2, 5, row.z0, row.z1);
        ObjectPtr object = buffers.Build();
        ASSERT_TRUE(object);
        EXPECT_EQ(object->GetVertexCount(), 0u);
        EXPECT_EQ(object->GetFaceCount(), 0u);
    }
}

TEST(SolidFromDepthBuffers, DifferentSizesAreRefused)
{
    Buffers buffers(7, 7);
    ASSERT_TRUE(buffers.bottom.Allocate(7, 6, true));
    EXPECT_EQ(GeometryObject::CreateObjectFromZTopAndBottomZBuffers(
                  buffers.top, buffers.bottom, kVoxel, kVoxel, kVoxel, nullptr),
        nullptr);
}

TEST(FilterVoxelColumns, KeepsManifoldColumnsAndRemovesTheRest)
{
    constexpr std::int32_t kEmptyLower = 1999;
    constexpr std::int32_t kEmptyUpper = -2000;
    struct Column {
        unsigned x, y;
        std::int32_t lower, upper;
    };
    struct Row {
        const char* name;
        std::vector<Column> in;
        std::vector<Column> out; // columns left with material
    };
    std::vector<Column> block;
    for (unsigned y = 1; y < 4; ++y)
        for (unsigned x = 1; x < 4; ++x)
            block.push_back({ x, y, 0, 2 });
    std::vector<Column> blockWithSpike = block;
    // A column diagonally above the block's corner, touching it only along an edge: the corner
    // column, visited first, gives way to the contact, and the spike then has no side support.
    blockWithSpike.push_back({ 4, 4, 2, 4 });
    std::vector<Column> blockWithoutCorner = block;
    blockWithoutCorner.pop_back();
    const Row rows[] = {
        { "3 x 3 block passes unchanged", block, block },
        { "single column goes", { { 2, 2, 0, 2 } }, {} },
        { "edge contact above a corner", blockWithSpike, blockWithoutCorner },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        constexpr unsigned kSize = 5;
        std::vector<std::int32_t> lower(kSize * kSize, kEmptyLower);
        std::vector<std::int32_t> upper(kSize * kSize, kEmptyUpper);
        std::vector<std::uint8_t> mask(kSize * kSize, 0);
        for (const Column& c : row.in) {
            lower[c.y * kSize + c.x] = c.lower;
            upper[c.y * kSize + c.x] = c.upper;
            mask[c.y * kSize + c.x] = 1;
        }
        GeometryObject::FilterVoxelColumns(lower, upper, mask, kSize, kSize, kEmptyLower, kEmptyUpper);
        std::vector<std::uint8_t> expectedMask(kSize * kSize, 0);
        for (const Column& c : row.out) {
            const unsigned i = c.y * kSize + c.x;
            expectedMask[i] = 1;
            EXPECT_EQ(lower[i], c.lower) << c.x << "," << c.y;
            EXPECT_EQ(upper[i], c.upper) << c.x << "," << c.y;
        }
        EXPECT_EQ(mask, expectedMask);
        for (unsigned i = 0; i < kSize * kSize; ++i) {
            if (!expectedMask[i]) {
                EXPECT_EQ(lower[i], kEmptyLower);
                EXPECT_EQ(upper[i], kEmptyUpper);
            }
        }
    }
}

} // namespace
