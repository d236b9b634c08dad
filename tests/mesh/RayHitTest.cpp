/*
 * Checks RayHit against hand-worked rays at a box and against a brute-force search in double
 * precision, then checks the small area and normal helpers. A single-sided search accepts only
 * triangles whose back faces the ray, so from outside a closed shape it passes the near wall and
 * reports the far one. The random test sends each ray through both searches in both modes, and
 * compares whether there is a hit and where it lies.
 */
#include "zelk/mesh/RayHit.h"

#include "mesh/MeshFixtures.h"
#include "zelk/mesh/MeshGeometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

using namespace Zelk::Mesh;
using Zelk::Math::Point;
using Zelk::Math::Vector;

namespace {

// The infinite start value lets the first accepted hit win without a special case. The point means
// something only when found is true.
struct Reference {
    bool found = false;
    double distance = std::numeric_limits<double>::infinity();
    Point point;
};

// Moller-Trumbore in double precision over every live triangle: the nearest hit at t >= 0,
// optionally only triangles whose back faces the origin.
Reference MollerTrumbore(const Mesh& mesh, const Point& origin, const Vector& direction, bool bothSides)
{
    // Dividing by the length makes dist a true distance along the ray, whatever length the caller
    // passed. The direction must not be zero.
    const double len = std::sqrt(double(direction.x) * direction.x + double(direction.y) * direction.y + double(direction.z) * direction.z);
    const double d[3] = { direction.x / len, direction.y / len, direction.z / len };
    const double o[3] = { origin.x, origin.y, origin.z };
    Reference best;
    for (int t : mesh.GetTriangleIndices()) {
        const auto* k = mesh.GetTriangle(t)->vertices;
        const Point p0 = mesh.GetVertexPosition(k[0]), p1 = mesh.GetVertexPosition(k[1]), p2 = mesh.GetVertexPosition(k[2]);
        const double v0[3] = { p0.x, p0.y, p0.z };
        const double e1[3] = { p1.x - v0[0], p1.y - v0[1], p1.z - v0[2] };
        const double e2[3] = { p2.x - v0[0], p2.y - v0[1], p2.z - v0[2] };
        const double h[3] = { d[1] * e2[2] - d[2] * e2[1], d[2] * e2[0] - d[0] * e2[2], d[0] * e2[1] - d[1] * e2[0] };
        // Equals minus the ray direction times the unnormalised normal. A value near zero means a
        // ray parallel to the triangle or a triangle without area, and dividing by it would be
        // meaningless.
        const double det = e1[0] * h[0] + e1[1] * h[1] + e1[2] * h[2];
        // det > 0: the ray meets the front face.
        if (std::fabs(det) < 1e-12 || (!bothSides && det > 0))
            continue;
        const double s[3] = { o[0] - v0[0], o[1] - v0[1], o[2] - v0[2] };
        // The weight of p1 in the hit point; v below is the weight of p2. The limits 0 and 1 are
        // included, so a ray through a shared edge is not lost between two triangles.
        const double u = (s[0] * h[0] + s[1] * h[1] + s[2] * h[2]) / det;
        if (u < 0 || u > 1)
            continue;
        const double q[3] = { s[1] * e1[2] - s[2] * e1[1], s[2] * e1[0] - s[0] * e1[2], s[0] * e1[1] - s[1] * e1[0] };
        const double v = (d[0] * q[0] + d[1] * q[1] + d[2] * q[2]) / det;
        if (v < 0 || u + v > 1)
            continue;
        const double dist = (e2[0] * q[0] + e2[1] * q[1] + e2[2] * q[2]) / det;
        // Distance 0 counts, so a ray starting on a triangle hits it. Of equally near triangles
        // the first one stays.
        if (dist >= 0 && dist < best.distance) {
            best.found = true;
            best.distance = dist;
            best.point = Point(float(o[0] + dist * d[0]), float(o[1] + dist * d[1]), float(o[2] + dist * d[2]));
        }
    }
    return best;
}

} // namespace

TEST(RayHitTest, BoxCases)
{
    const Mesh box = MeshFixtures::MakeBox(-1, -1, -1, 1, 1, 1);
    // From x = -3 the near wall is 2 away and the far wall 4. With a maximum of 1.5 the
    // single-sided row reaches neither, and with no practical limit it reports x = 1. From the
    // centre each wall is at least 1 away, so a maximum of 0 finds nothing.
    const struct {
        const char* name;
        Point origin;
        Vector direction;
        float maxDistance;
        bool bothSides;
        bool found;
        Point hit;
    } rows[] = {
        { "inside, single-sided, hits the +x wall", { 0, 0.2f, 0.1f }, { 1, 0, 0 }, 1e9f, false, true, { 1, 0.2f, 0.1f } },
        { "outside, single-sided, passes the near wall", { -3, 0.2f, 0.1f }, { 1, 0, 0 }, 1e9f, false, true, { 1, 0.2f, 0.1f } },
        { "outside, both sides, hits the near wall", { -3, 0.2f, 0.1f }, { 1, 0, 0 }, 1e9f, true, true, { -1, 0.2f, 0.1f } },
        { "direction of length 5", { -3, 0.2f, 0.1f }, { 5, 0, 0 }, 1e9f, true, true, { -1, 0.2f, 0.1f } },
        { "starting on a face", { 1, 0.2f, 0.1f }, { 1, 0, 0 }, 1e9f, false, true, { 1, 0.2f, 0.1f } },
        { "maximum distance 0", { 0, 0.2f, 0.1f }, { 1, 0, 0 }, 0.0f, true, false, {} },
        { "only hit beyond the maximum distance", { -3, 0.2f, 0.1f }, { 1, 0, 0 }, 1.5f, false, false, {} },
        { "pointing away", { -3, 0.2f, 0.1f }, { -1, 0, 0 }, 1e9f, true, false, {} },
        { "missing the box", { -3, 5, 0 }, { 1, 0, 0 }, 1e9f, true, false, {} },
        { "through a shared edge", { 0, 0, 0 }, { 1, 1, 0 }, 1e9f, false, true, { 1, 1, 0 } },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const RayHitResult r = RayHit(box, row.origin, row.direction, row.maxDistance, row.bothSides);
        ASSERT_EQ(r.found, row.found);
        // Rows without a hit leave their point empty, so there is nothing to compare.
        if (row.found) {
            EXPECT_NEAR(r.point.x, row.hit.x, 1e-5f);
            EXPECT_NEAR(r.point.y, row.hit.y, 1e-5f);
            EXPECT_NEAR(r.point.z, row.hit.z, 1e-5f);
        }
    }
    EXPECT_FALSE(RayHit(Mesh(), Point(), Vector(1, 0, 0), 1e9f, true).found);
}

TEST(RayHitTest, DeletedTrianglesAreNotHit)
{
    Mesh box = MeshFixtures::MakeBox(-1, -1, -1, 1, 1, 1);
    for (int t = 0; t < box.GetTriangleArraySize(); ++t) {
        // Removes just the wall at x = 1, whose normal points along +x.
        if (box.GetTriangle(t)->normal.x > 0.5f)
            box.DeleteTriangle(t);
    }
    // Both sides are searched, so the miss cannot come from the facing rule; only the missing wall
    // explains it.
    EXPECT_FALSE(RayHit(box, Point(0, 0.2f, 0.1f), Vector(1, 0, 0), 1e9f, true).found);
}

// Random rays from inside and from outside a bumpy closed blob agree with a double-precision
// Moller-Trumbore reference, for both search modes.
TEST(RayHitTest, AgreesWithMollerTrumbore)
{
    const Mesh blob = MeshFixtures::MakeBlob(24, 32, 10.0f, 1.0f, -2.0f, 3.0f);
    // A fixed seed repeats the same rays on each run. The standard does not fix how the
    // distribution turns numbers into floats, so another standard library may produce other rays.
    std::mt19937 rng(20261216);
    std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
    // Draws points in a cube and keeps those inside the unit ball, so directions do not crowd
    // towards the cube's corners. Very short vectors are dropped as well, because their direction
    // would be poorly defined.
    const auto randomDirection = [&] {
        for (;;) {
            Vector v(unit(rng), unit(rng), unit(rng));
            if (v.Length() > 0.1 && v.Length() <= 1.0)
                return v;
        }
    };
    int hits = 0, misses = 0;
    for (int i = 0; i < 600; ++i) {
        Point origin;
        Vector direction;
        if (i % 2 == 0) {
            // Starts at most 5 * sqrt(3), about 8.66, from the blob's centre.
            origin = Point(1.0f + 5 * unit(rng), -2.0f + 5 * unit(rng), 3.0f + 5 * unit(rng));
            direction = randomDirection();
        } else {
            origin = Point(1.0f + 30 * unit(rng), -2.0f + 30 * unit(rng), 3.0f + 30 * unit(rng));
            // Aim near the blob so that most rays hit and some miss.
            const Point target(1.0f + 14 * unit(rng), -2.0f + 14 * unit(rng), 3.0f + 14 * unit(rng));
            // Left unnormalised on purpose of the check: the length of the direction must not
            // affect the hit.
            direction = Vector(target - origin) * 3.0f;
        }
        for (bool bothSides : { true, false }) {
            SCOPED_TRACE(testing::Message() << "ray " << i << (bothSides ? " both sides" : " back faces"));
            const Reference expected = MollerTrumbore(blob, origin, direction, bothSides);
            const RayHitResult actual = RayHit(blob, origin, direction, 1e9f, bothSides);
            ASSERT_EQ(actual.found, expected.found);
            if (expected.found) {
                ++hits;
                EXPECT_LT(actual.point.Distance(expected.point), 2e-3f);
            } else {
                ++misses;
            }
        }
    }
    // There are 1200 comparisons. The 300 rays from inside a closed surface must leave it, which
    // gives 600 hits over the two modes, so passing 600 needs hits from outside too. Together with
    // the misses this keeps the agreement from being empty.
    EXPECT_GT(hits, 600);
    EXPECT_GT(misses, 20);
}

TEST(MeshGeometryTest, AreasAndNormals)
{
    const struct {
        const char* name;
        Point p, q, r;
        float area;
    } rows[] = {
        { "right triangle", { 0, 0, 0 }, { 3, 0, 0 }, { 0, 4, 0 }, 6.0f },
        { "tilted", { 1, 1, 1 }, { 1, 3, 1 }, { 1, 1, 5 }, 4.0f },
        { "collinear", { 0, 0, 0 }, { 1, 1, 1 }, { 3, 3, 3 }, 0.0f },
        { "coincident", { 2, 2, 2 }, { 2, 2, 2 }, { 2, 2, 2 }, 0.0f },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_NEAR(TriangleArea(row.p, row.q, row.r), row.area, 1e-5f);
        // Heron's formula works from rounded side lengths and loses digits on flat triangles,
        // hence the wider tolerance.
        EXPECT_NEAR(HeronArea(row.p, row.q, row.r), row.area, 1e-3f);
    }
    EXPECT_EQ(TriangleNormal(Point(0, 0, 0), Point(0, 1, 0), Point(1, 0, 0)), Vector(0, 0, -1));
    // The result is the plain cross product, not a unit vector: two edges of 1e-7 give a length of
    // 1e-14.
    EXPECT_EQ(TriangleNormal(Point(0, 0, 0), Point(1e-7f, 0, 0), Point(0, 1e-7f, 0)), Vector(0, 0, 1e-14f));

    Zelk::Math::GenericPoint<2, float> v;
    v[0] = 3;
    v[1] = 4;
    EXPECT_FLOAT_EQ(Normalize2D(v)[0], 0.6f);
    EXPECT_FLOAT_EQ(Normalize2D(v)[1], 0.8f);
    // A zero vector has no direction and must come back as zero, not as the NaN that dividing by
    // its length would give.
    v[0] = v[1] = 0;
    EXPECT_EQ(Normalize2D(v)[0], 0.0f);
    EXPECT_EQ(Normalize2D(v)[1], 0.0f);
}
