#include "meshlib/MeshFixtures.h"

#include "zelk/meshlib/BuildCap.h"
#include "zelk/meshlib/Mesh.h"
#include "zelk/meshlib/MeshSelect.h"

#include <glm/geometric.hpp>

#include <gtest/gtest.h>

#include <cmath>

using MeshLib::Mesh;
using MeshLib::PointerPath;
using MeshLib::PointerSet;
using MeshLib::Vertex;

namespace {

// The annulus's inner hole as a path that runs against the polygons on it.
PointerPath<Vertex> InnerRing(const Mesh& mesh)
{
    for (const MeshLib::PointerLoop<Vertex>& hole : MeshLib::GetHoles(&mesh)) {
        Vertex* first = hole.begin()->first;
        if (glm::length(first->GetPosition()) < 1.5)
            return hole.Path(first, hole.Previous(first));
    }
    return {};
}

TEST(BuildCapTest, DomeOverLooseRing)
{
    const unsigned n = 12;
    Mesh mesh;
    PointerPath<Vertex> ring;
    for (unsigned e = 0; e < n; ++e) {
        const double angle = 2.0 * M_PI * e / n;
        ring.push_back(mesh.AddVertex(5.0 * std::cos(angle), 5.0 * std::sin(angle), 0.0));
    }
    const glm::dvec3 apex(0.0, 0.0, 5.0);
    const PointerSet<Vertex> cap = MeshLib::BuildCap(&mesh, ring, apex);

    EXPECT_EQ(cap.size(), 14u * n + 1u);
    for (Vertex* v : ring)
        EXPECT_FALSE(cap.Contains(v));
    // Bands between the ring and the 14 levels, then the fan to the apex; every created vertex
    // is part of the surface.
    EXPECT_EQ(mesh.GetPolygonCount(), n * (2u * 14u + 1u));
    for (Vertex* v : cap)
        EXPECT_GT(v->GetPolygonCount(), 0u);
    // Closed over the ring: the ring is the only border.
    const std::vector<MeshLib::PointerLoop<Vertex>> holes = MeshLib::GetHoles(&mesh);
    ASSERT_EQ(holes.size(), 1u);
    EXPECT_EQ(holes[0].Size(), n);
    // The final smoothing moves the apex too, down into the dome.
    const Vertex* top = nullptr;
    for (Vertex* v : cap) {
        if (!top || v->GetPosition().z > top->GetPosition().z)
            top = v;
    }
    EXPECT_LT(top->GetPosition().z, apex.z);
    EXPECT_GT(top->GetPosition().z, 0.5);
}

TEST(BuildCapTest, ClosesAHoleAndSparesLockedPolygons)
{
    for (const bool locked : {false, true}) {
        SCOPED_TRACE(locked ? "locked surroundings" : "free surroundings");
        Mesh mesh;
        MeshLibTest::BuildAnnulus(mesh, 16);
        if (locked) {
            for (MeshLib::Polygon* polygon : mesh.GetPolygonList())
                polygon->SetMarked(true);
        }
        std::vector<glm::dvec3> before;
        for (const Vertex* v : mesh.GetVertexList())
            before.push_back(v->GetPosition());
        const std::size_t polygons = mesh.GetPolygonCount();
        const PointerPath<Vertex> ring = InnerRing(mesh);
        ASSERT_EQ(ring.size(), 16u);

        const PointerSet<Vertex> cap = MeshLib::BuildCap(&mesh, ring, {0.0, 0.0, 1.0});
        EXPECT_EQ(cap.size(), 14u * 16u + 1u);
        // No cap triangle was refused, and only the outer border is left open.
        EXPECT_EQ(mesh.GetPolygonCount(), polygons + 16u * 29u);
        const std::vector<MeshLib::PointerLoop<Vertex>> holes = MeshLib::GetHoles(&mesh);
        ASSERT_EQ(holes.size(), 1u);
        EXPECT_EQ(holes[0].Size(), 16u);
        EXPECT_FALSE(holes[0].Contains(ring[0]));

        std::size_t moved = 0;
        for (std::size_t i = 0; i < before.size(); ++i)
            moved += mesh.GetVertex(static_cast<std::uint32_t>(i))->GetPosition() != before[i] ? 1 : 0;
        if (locked)
            EXPECT_EQ(moved, 0u);
        else
            EXPECT_GT(moved, 16u);
    }
}

TEST(BuildCapTest, NothingForEmptyRing)
{
    Mesh mesh;
    EXPECT_TRUE(MeshLib::BuildCap(&mesh, {}, {0, 0, 1}).empty());
    EXPECT_EQ(mesh.GetVertexCount(), 0u);
    EXPECT_TRUE(MeshLib::BuildCap(nullptr, {}, {0, 0, 1}).empty());
}

} // namespace
