/*
 * Pins down the geometry of MeshLib::Plane: how its equation is built, which side a point is on,
 * and where segments, rays, lines and triangles meet it. Outside the construction test the checks
 * use the plane z = 0 with its normal along +z, so a point's height is its signed distance and
 * crossings can be worked out from the coordinates. Crossings that may not exist come back as
 * std::optional, and the tables compare presence before value.
 */
#include "support/GlmExpectNear.h"

#include "meshlib/LogCapture.h"

#include "zelk/meshlib/Mesh.h"
#include "zelk/meshlib/Plane.h"

#include <gtest/gtest.h>

#include <cmath>

using MeshLib::Mesh;
using MeshLib::Plane;
using MeshLibTest::LogCapture;
using ZelkTest::ExpectNear;

namespace {

const Plane kGround({0, 0, 0}, {0, 0, 1});

} // namespace

TEST(PlaneTest, ConstructionNormalisesAndRoundsTheEquationToSinglePrecision)
{
    const Plane scaled({0, 0, 0}, {0, 0, 2});
    ExpectNear(scaled.GetNormal(), {0, 0, 1});
    EXPECT_EQ(scaled.GetEquation(), glm::dvec4(0, 0, 1, 0));

    // Three points put the origin at their centroid, and their winding picks the normal: swapping
    // the last two turns it from +z to -z.
    const Plane ccw({0, 0, 0}, {1, 0, 0}, {0, 1, 0});
    ExpectNear(ccw.GetOrigin(), {1.0 / 3.0, 1.0 / 3.0, 0});
    ExpectNear(ccw.GetNormal(), {0, 0, 1});
    const Plane cw({0, 0, 0}, {0, 1, 0}, {1, 0, 0});
    ExpectNear(cw.GetNormal(), {0, 0, -1});

    // The components of n = 1 / sqrt(14), about 0.267, have no exact binary form, so rounding to
    // float shows up in the equation. The last term is minus the dot product of normal and origin:
    // -(0.1 + 0.4 + 0.9) * n, about -0.374.
    const Plane oblique({0.1, 0.2, 0.3}, {1, 2, 3});
    const double n = 1.0 / std::sqrt(14.0);
    EXPECT_EQ(oblique.GetEquation().x, static_cast<double>(static_cast<float>(n)));
    // Guards the check above: if n survived the trip through float unchanged, equality would prove
    // no rounding.
    EXPECT_NE(oblique.GetEquation().x, n);
    EXPECT_EQ(oblique.GetEquation().w, static_cast<double>(static_cast<float>(-(0.1 + 0.4 + 0.9) * n)));

    // A default plane has no direction; its normal is zero, not a unit vector.
    const Plane none;
    EXPECT_EQ(none.GetNormal(), glm::dvec3(0.0));
    EXPECT_EQ(none.GetEquation(), glm::dvec4(0.0));
}

TEST(PlaneTest, SideUsesAnInclusiveTolerance)
{
    struct Row {
        double z;
        int side;
    };
    // A height of exactly 0.0001 still counts as on the plane, while 0.0002 does not. NaN is
    // neither greater nor less than the tolerance, so it too gives side 0.
    const Row rows[] = {{0.00005, 0}, {-0.0001, 0}, {0.0001, 0}, {0.0002, 1}, {-0.0002, -1}, {NAN, 0}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.z);
        EXPECT_EQ(kGround.Side({3, -7, row.z}, 0.0001), row.side);
        EXPECT_EQ(kGround.IsOnPlane({3, -7, row.z}, 0.0001), row.side == 0);
    }
    // Distance carries no sign: a point 2 below the plane gives 2, so only Side tells above from
    // below.
    EXPECT_DOUBLE_EQ(kGround.Distance({1, 1, -2}), 2.0);
    ExpectNear(kGround.ProjectPoint({1, 2, 3}), {1, 2, 0});
}

TEST(PlaneTest, SegmentRayAndLineCrossings)
{
    struct Row {
        const char* name;
        std::optional<glm::dvec3> actual;
        std::optional<glm::dvec3> expected;
    };
    // Segments include their ends, but one lying in the plane has no single crossing and gives
    // nothing. For rays and lines the second argument is a direction, not a point: (0, 0, 1) + t *
    // (1, 0, 2) reaches z = 0 at t = -0.5, hence (-0.5, 0, 0), which a ray would refuse as behind
    // its start.
    const Row rows[] = {
        {"segment through", kGround.IntersectSegment({0, 0, -1}, {0, 0, 1}), glm::dvec3(0, 0, 0)},
        {"segment end on the plane", kGround.IntersectSegment({1, 0, 0}, {1, 0, 3}), glm::dvec3(1, 0, 0)},
        {"segment short of the plane", kGround.IntersectSegment({0, 0, 1}, {0, 0, 2}), std::nullopt},
        {"segment inside the plane", kGround.IntersectSegment({0, 0, 0}, {1, 0, 0}), std::nullopt},
        {"segment parallel above", kGround.IntersectSegment({0, 0, 1}, {1, 0, 1}), std::nullopt},
        {"ray away", kGround.IntersectRay({0, 0, 1}, {0, 0, 1}), std::nullopt},
        {"ray towards", kGround.IntersectRay({0, 0, 1}, {0, 0, -1}), glm::dvec3(0, 0, 0)},
        {"ray parallel", kGround.IntersectRay({0, 0, 1}, {1, 0, 0}), std::nullopt},
        {"line behind", kGround.IntersectLine({0, 0, 1}, {1, 0, 2}), glm::dvec3(-0.5, 0, 0)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Has to stop the test on a mismatch, because the expected value alone decides whether the
        // actual one is dereferenced.
        ASSERT_EQ(row.actual.has_value(), row.expected.has_value());
        if (row.expected)
            ExpectNear(*row.actual, *row.expected);
    }
    ExpectNear(kGround.IntersectLineUnchecked({0, 0, 2}, {0, 1, -1}), {0, 2, 0});
    // The unchecked form does not report a parallel line; callers must rule that out or test the
    // result for being finite.
    EXPECT_FALSE(std::isfinite(kGround.IntersectLineUnchecked({0, 0, 2}, {1, 0, 0}).x));
}

TEST(PlaneTest, IntersectPolygonFollowsTheSidePattern)
{
    struct Row {
        const char* name;
        glm::dvec3 p0, p1, p2;
        bool crosses;
        glm::dvec3 first, second;
    };
    // The order of the two ends is part of the contract. It depends on which corner stands alone,
    // not on its side: P0 alone gives edge P0-P1 first and P2-P0 second, above or below. A corner
    // in the plane comes first, followed by the crossing of the opposite edge, but only if the
    // other two corners lie on different sides.
    const Row rows[] = {
        {"P0 alone below", {0, 0, -1}, {1, 0, 1}, {0, 1, 1}, true, {0.5, 0, 0}, {0, 0.5, 0}},
        {"P0 alone above", {0, 0, 1}, {1, 0, -1}, {0, 1, -1}, true, {0.5, 0, 0}, {0, 0.5, 0}},
        {"P1 alone", {0, 0, 1}, {2, 0, -1}, {0, 2, 1}, true, {1, 0, 0}, {1, 1, 0}},
        {"P2 alone", {0, 0, -1}, {2, 0, -1}, {0, 2, 1}, true, {0, 1, 0}, {1, 1, 0}},
        {"edge P0-P1 in the plane", {0, 0, 0}, {1, 0, 0}, {0, 1, 1}, true, {0, 0, 0}, {1, 0, 0}},
        {"edge P1-P2 in the plane", {0, 0, 1}, {1, 0, 0}, {0, 1, 0}, true, {1, 0, 0}, {0, 1, 0}},
        {"edge P2-P0 in the plane", {0, 0, 0}, {1, 0, -1}, {0, 1, 0}, true, {0, 1, 0}, {0, 0, 0}},
        {"whole triangle in the plane", {0, 0, 0}, {1, 0, 0}, {0, 1, 0}, true, {0, 0, 0}, {1, 0, 0}},
        {"P0 in the plane, crossing below to above", {0, 0, 0}, {2, 0, -1}, {2, 2, 1}, true, {0, 0, 0}, {2, 1, 0}},
        {"P0 in the plane, crossing above to below", {0, 0, 0}, {2, 0, 1}, {2, 2, -1}, true, {0, 0, 0}, {2, 1, 0}},
        {"P1 in the plane", {2, 0, 1}, {0, 0, 0}, {2, 2, -1}, true, {0, 0, 0}, {2, 1, 0}},
        {"P2 in the plane", {2, 0, -1}, {2, 2, 1}, {0, 0, 0}, true, {0, 0, 0}, {2, 1, 0}},
        {"one corner in the plane, others above", {0, 0, 0}, {1, 0, 1}, {0, 1, 1}, false, {}, {}},
        {"all above", {0, 0, 1}, {1, 0, 1}, {0, 1, 2}, false, {}, {}},
        {"all below", {0, 0, -0.001}, {1, 0, -1}, {0, 1, -1}, false, {}, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Mesh mesh;
        MeshLib::Polygon* triangle =
            mesh.AddPolygon({mesh.AddVertex(row.p0), mesh.AddVertex(row.p1), mesh.AddVertex(row.p2)}, false);
        ASSERT_NE(triangle, nullptr);
        const std::optional<MeshLib::CrossEdge> edge = kGround.IntersectPolygon(triangle);
        ASSERT_EQ(edge.has_value(), row.crosses);
        if (!edge)
            continue;
        ExpectNear(edge->first, row.first);
        ExpectNear(edge->second, row.second);
        EXPECT_EQ(edge->polygon, triangle);
    }
}

TEST(PlaneTest, OnlyTrianglesCanBeCut)
{
    Mesh mesh;
    // The quad spans z = -1 to 1, so it does cross the plane and is refused for its corner count
    // alone.
    MeshLib::Polygon* quad = mesh.AddPolygon(
        {mesh.AddVertex(0, 0, -1), mesh.AddVertex(1, 0, -1), mesh.AddVertex(1, 0, 1), mesh.AddVertex(0, 0, 1)}, false);
    LogCapture capture;
    EXPECT_FALSE(kGround.IntersectPolygon(quad).has_value());
    ASSERT_EQ(capture.Lines().size(), 1u);
    EXPECT_TRUE(capture.Contains("ERROR: Plane::IntersectPolygon - Cannot cut polygon with more than 3 vertices at "));
}
