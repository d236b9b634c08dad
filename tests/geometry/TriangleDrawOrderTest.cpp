#include "GeometryObjectTestScene.h"

#include "zelk/geometry/TriangleDrawOrder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <set>
#include <vector>

using namespace GeometryObjectTest;
using Zelk::Geometry::MakeTriangleDrawOrder;
using Zelk::Geometry::TriangleDrawOrder;

namespace {

bool IsPermutation(const std::vector<std::uint32_t>& places, std::size_t count)
{
    std::vector<std::uint32_t> sorted = places;
    std::sort(sorted.begin(), sorted.end());
    std::vector<std::uint32_t> all(count);
    std::iota(all.begin(), all.end(), 0u);
    return sorted == all;
}

// The most distinct vertices in any stretch of the draw as long as the renderer's vertex cache
// looks back (341 triangles): each one it transforms anew.
std::size_t MostDistinctVertices(const GeometryObject& object, const TriangleDrawOrder* order)
{
    const unsigned faceCount = object.GetFaceCount();
    std::vector<std::uint32_t> drawn(3 * std::size_t(faceCount));
    for (unsigned f = 0; f < faceCount; ++f) {
        const unsigned place = order ? order->facePlaces[f] : f;
        for (int k = 0; k < 3; ++k) {
            const std::uint32_t v = object.GetFaces()[f].indices[k];
            drawn[3 * place + k] = order ? order->vertexPlaces[v] : v;
        }
    }
    constexpr std::size_t kStretch = 3 * 341;
    std::size_t most = 0;
    for (std::size_t start = 0; start + kStretch <= drawn.size(); start += kStretch)
        most = std::max(
            most, std::set<std::uint32_t>(drawn.begin() + start, drawn.begin() + start + kStretch).size());
    return most;
}

} // namespace

TEST(TriangleDrawOrderTest, NeighbouringTrianglesComeTogether)
{
    ObjectPtr object = MakeObject();
    SetShuffledHills(*object, 60, 10.0f, 5);
    const TriangleDrawOrder order = MakeTriangleDrawOrder(
        object->GetFaces(), object->GetFaceCount(), object->GetVertices(), object->GetVertexCount());
    ASSERT_TRUE(IsPermutation(order.facePlaces, object->GetFaceCount()));
    ASSERT_TRUE(IsPermutation(order.vertexPlaces, object->GetVertexCount()));
    // In the file's order almost every corner is a vertex not seen in the stretch; on a grid each
    // vertex serves six triangles.
    EXPECT_GT(MostDistinctVertices(*object, nullptr), 900u);
    EXPECT_LT(MostDistinctVertices(*object, &order), 400u);
}

TEST(TriangleDrawOrderTest, DegenerateMeshes)
{
    const auto check = [](GeometryObject& object) {
        const TriangleDrawOrder order = MakeTriangleDrawOrder(
            object.GetFaces(), object.GetFaceCount(), object.GetVertices(), object.GetVertexCount());
        EXPECT_TRUE(IsPermutation(order.facePlaces, object.GetFaceCount()));
        EXPECT_TRUE(IsPermutation(order.vertexPlaces, object.GetVertexCount()));
    };
    {
        SCOPED_TRACE("every vertex at one point, one vertex used by no face");
        ObjectPtr object = MakeObject();
        SetMesh(*object, std::vector<Point>(5, Point(1, 2, 3)), { { 0, 1, 2 }, { 2, 1, 3 }, { 0, 0, 0 } });
        check(*object);
    }
    {
        SCOPED_TRACE("a flat grid: no extent in z");
        ObjectPtr object = MakeObject();
        SetGrid(*object, 4, 1.0f);
        check(*object);
    }
    const TriangleDrawOrder empty = MakeTriangleDrawOrder(nullptr, 0, nullptr, 0);
    EXPECT_TRUE(empty.facePlaces.empty());
    EXPECT_TRUE(empty.vertexPlaces.empty());
}
