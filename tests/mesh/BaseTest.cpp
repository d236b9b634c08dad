/*
 * Checks how a base is built onto a jaw scan: finding and filling a notch in the border, raising
 * walls from the border, fitting a scaled outline and running these steps by mask. The meshes are
 * small and generated, so vertex indices and coordinates can be worked out by hand. New vertices
 * and triangles are appended, and many tests note the array size before a call to tell the added
 * part from the scan. ExpectClosed, SignedVolume and ExpectSameMesh judge the results: no open
 * edge, outward winding, or no change at all.
 */
#include "zelk/mesh/BaseExtrusion.h"
#include "zelk/mesh/BasePipelines.h"
#include "zelk/mesh/BaseWalls.h"
#include "zelk/mesh/TemplateBase.h"

#include "mesh/JawFixture.h"
#include "mesh/MeshFixtures.h"
#include "zelk/mesh/BaseRings.h"
#include "zelk/mesh/BorderLoops.h"
#include "zelk/mesh/MeshBox.h"
#include "zelk/mesh/MeshGeometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

using namespace Zelk::Mesh;
using Zelk::Math::Point;

namespace {

// Each directed edge once, and its reverse once: a closed, consistently wound surface.
void ExpectClosed(const Mesh& mesh)
{
    // Maps an edge from one vertex to another to the number of triangles that run along it in that
    // direction. Triangles (0,1,2) and (0,2,3) share 2-0 and 0-2, which match; the other four
    // edges have no reverse and would be counted as open.
    std::map<std::pair<int, int>, int> directed;
    for (int t : mesh.GetTriangleIndices()) {
        const auto* k = mesh.GetTriangle(t)->vertices;
        for (int c = 0; c < 3; ++c)
            ++directed[{ k[c], k[(c + 1) % 3] }];
    }
    int repeated = 0;
    int unmatched = 0;
    for (const auto& [edge, count] : directed) {
        // A count above one means two neighbours wound in opposite senses, or more than two
        // triangles on one edge.
        repeated += count != 1;
        unmatched += directed.count({ edge.second, edge.first }) == 0;
    }
    EXPECT_EQ(repeated, 0);
    EXPECT_EQ(unmatched, 0);
}

// Adds up the signed tetrahedra between the origin and each triangle, a · (b × c) / 6. For a
// closed mesh the result does not depend on where the origin lies, and it is positive when the
// triangles are wound outwards.
double SignedVolume(const Mesh& mesh)
{
    double volume = 0.0;
    for (int t : mesh.GetTriangleIndices()) {
        const auto* k = mesh.GetTriangle(t)->vertices;
        const Point a = mesh.GetVertexPosition(k[0]), b = mesh.GetVertexPosition(k[1]), c = mesh.GetVertexPosition(k[2]);
        // Worked out in double because large terms of opposite sign cancel in the sum.
        volume += double(a.x) * (double(b.y) * c.z - double(b.z) * c.y) - double(a.y) * (double(b.x) * c.z - double(b.z) * c.x)
            + double(a.z) * (double(b.x) * c.y - double(b.y) * c.x);
    }
    return volume / 6.0;
}

// Compares positions exactly, without tolerance, along with the flat marks. It takes whole arrays,
// so both meshes must also have the same slots.
void ExpectSameMesh(const Mesh& a, const Mesh& b)
{
    // A fatal check leaves this helper, so the loops below never index past the shorter mesh. It
    // does not end the calling test.
    ASSERT_EQ(a.GetVertexArraySize(), b.GetVertexArraySize());
    ASSERT_EQ(a.GetTriangleArraySize(), b.GetTriangleArraySize());
    for (int v = 0; v < a.GetVertexArraySize(); ++v) {
        EXPECT_EQ(a.GetVertexPosition(v).x, b.GetVertexPosition(v).x);
        EXPECT_EQ(a.GetVertexPosition(v).y, b.GetVertexPosition(v).y);
        EXPECT_EQ(a.GetVertexPosition(v).z, b.GetVertexPosition(v).z);
    }
    for (int t = 0; t < a.GetTriangleArraySize(); ++t)
        EXPECT_EQ(a.GetTriangle(t)->flat, b.GetTriangle(t)->flat);
}

// A sheet whose border, seen from +z, has its highest row at the top with a V-shaped notch 8 deep
// in the middle: the columns near x = 0 are squeezed down.
Mesh MakeNotchedSheet()
{
    Mesh mesh;
    const int nx = 11, ny = 8;
    for (int j = 0; j < ny; ++j) {
        for (int i = 0; i < nx; ++i) {
            const float x = static_cast<float>(i - 5);
            // The column height is 3 at x = 0, about 5.67 at x = ±1, about 8.33 at x = ±2 and 11
            // from x = ±3 outwards.
            const float height = 11.0f - 8.0f * std::max(0.0f, 1.0f - std::fabs(x) / 3.0f);
            mesh.AddVertex(x, height * static_cast<float>(j) / static_cast<float>(ny - 1), 0.0f);
        }
    }
    for (int j = 0; j + 1 < ny; ++j) {
        for (int i = 0; i + 1 < nx; ++i) {
            const int a = j * nx + i;
            // Counter-clockwise seen from +z, which makes the border run along the top row from
            // high x to low x.
            mesh.AddQuad(a, a + 1, a + nx + 1, a + nx, 0);
        }
    }
    return mesh;
}

} // namespace

TEST(BaseOutlineTest, SymmetricOutlines)
{
    for (const bool upper : { true, false }) {
        SCOPED_TRACE(upper ? "upper" : "lower");
        const std::vector<Point> outline = BaseOutline(upper);
        ASSERT_EQ(outline.size(), upper ? 7u : 13u);
        for (std::size_t k = 0; k < outline.size(); ++k) {
            // Point k pairs with its mirror from the other end. Both sizes are odd, so the middle
            // point pairs with itself and must have x = 0.
            const Point& mirror = outline[outline.size() - 1 - k];
            EXPECT_FLOAT_EQ(outline[k].x, -mirror.x);
            EXPECT_FLOAT_EQ(outline[k].y, mirror.y);
            EXPECT_EQ(outline[k].z, 0.0f);
        }
    }
}

TEST(BorderNotchTest, FindAndFill)
{
    Mesh sheet = MakeNotchedSheet();
    OptionalLoop notch;
    FindBorderNotch(sheet, true, notch);
    ASSERT_TRUE(notch.present);
    // The three top-row vertices more than 5 below the side tops, in the border's direction.
    const int top = 7 * 11;
    // The side tops are at 11, so the limit is a height of 6: x = 0 and x = ±1 are below it, x =
    // ±2 at 8.33 is not. The top row starts at 77, which gives 83, 82, 81.
    EXPECT_EQ(notch.vertices, (std::vector<int> { top + 6, top + 5, top + 4 }));
    // The start is the deepest vertex, the one at x = 0.
    EXPECT_EQ(notch.start, top + 5);

    const int vertices = sheet.GetVertexArraySize();
    const int triangles = sheet.GetTriangleArraySize();
    FillBorderNotch(sheet, true, notch);
    const int n = 3;
    // Fifteen rings of three vertices and one more for the cap: 46. Each ring adds two quads of
    // two triangles, 60 in total, and the cap adds 3.
    EXPECT_EQ(sheet.GetVertexArraySize() - vertices, 15 * n + 1);
    EXPECT_EQ(sheet.GetTriangleArraySize() - triangles, 2 * 15 * (n - 1) + n);
    // The rings rise towards the upper jaw's base, and the cap closes the last one.
    for (int v = vertices; v < sheet.GetVertexArraySize(); ++v)
        EXPECT_GT(sheet.GetVertexPosition(v).z, 0.0f);
    // Just the cap's triangles, the last three, are marked flat.
    for (int t = triangles; t < sheet.GetTriangleArraySize(); ++t)
        EXPECT_EQ(sheet.GetTriangle(t)->flat, t >= sheet.GetTriangleArraySize() - n ? 1 : 0);

    OptionalLoop none;
    FindBorderNotch(MeshFixtures::MakeGrid(6, 6), true, none);
    EXPECT_FALSE(none.present);
    EXPECT_TRUE(none.vertices.empty());
    const Mesh before = sheet;
    // Without a notch present the fill must be a no-op, so callers can run find and fill in a row
    // without a test between them.
    FillBorderNotch(sheet, true, none);
    ExpectSameMesh(sheet, before);
}

TEST(BaseExtrudeTest, LevelRingsStepUpToTheLevel)
{
    const int nx = 24, ny = 20;
    Mesh jaw = MeshFixtures::MakeJawScan(true, nx, ny);
    // Index of the first vertex in the last row, 19 * 24 = 456; the row ends at 479.
    const int rear = (ny - 1) * nx;
    const int vertices = jaw.GetVertexArraySize();
    // The rear row lies at y = 6; from and to pick its two ends.
    BaseExtrude(jaw, true, 6.5f, jaw.GetVertexPosition(rear), jaw.GetVertexPosition(rear + nx - 1));
    for (int ring = 1; ring <= 5; ++ring) {
        for (int i = 0; i < nx; ++i)
            EXPECT_NEAR(jaw.GetVertexPosition(vertices + (ring - 1) * nx + i).y, 6.0f + 0.1f * ring, 1e-5f) << ring;
    }
    const Box box = GetBoundingBox(jaw);
    EXPECT_FLOAT_EQ(box.maxY, 6.5f);
    // The rest of the border grew towards the base, beyond the scan's rim along +z.
    EXPECT_GT(box.maxZ, 1.0f);
    EXPECT_GT(jaw.GetVertexArraySize(), vertices + 5 * nx);
}

TEST(BaseExtrudeTest, DegenerateBordersFinishWithoutChange)
{
    // A strip whose border vertices all have the same |x|: walks outwards along it would not end.
    Mesh strip = MeshFixtures::MakeGrid(2, 10);
    for (int v = 0; v < strip.GetVertexArraySize(); ++v)
        strip.GetVertex(v)->position.x -= 0.5f;
    struct Row {
        const char* name;
        Mesh mesh;
        // False for the strip: there the test asks that the calls return, not that they leave the
        // mesh alone.
        bool unchanged;
    } rows[] = {
        { "closed cube", MeshFixtures::MakeUnitCube(), true },
        { "empty mesh", Mesh(), true },
        { "border of equal |x|", strip, false },
    };
    for (Row& row : rows) {
        SCOPED_TRACE(row.name);
        const Mesh before = row.mesh;
        // The calls run one after another on the same mesh, so a later step also sees whatever an
        // earlier one added.
        BaseExtrudeAuto(row.mesh, true, 20.0f);
        ExtrudeBorderToLevel(row.mesh, 20.0f);
        ExtrudeBorderToSlope(row.mesh, false);
        BuildTemplateBase(row.mesh, true, 10.0f);
        OptionalLoop notch;
        FindBorderNotch(row.mesh, true, notch);
        FillBorderNotch(row.mesh, true, notch);
        if (row.unchanged)
            ExpectSameMesh(row.mesh, before);
    }

    // A border wholly on its top level has no part below it to grow walls or columns from.
    Mesh flat = MeshFixtures::MakeGrid(6, 6);
    for (int v = 0; v < flat.GetVertexArraySize(); ++v) {
        Point& p = flat.GetVertex(v)->position;
        // Lays the grid into the xz plane, which puts the whole border at y = 0, its own top
        // level.
        p = Point(p.x, 0.0f, p.y);
    }
    const Mesh before = flat;
    ExtrudeBorderToSlope(flat, true);
    BuildTemplateBase(flat, true, 10.0f);
    ExpectSameMesh(flat, before);
}

TEST(BaseExtrudeTest, CutAlongTeeth)
{
    Mesh jaw = MeshFixtures::MakeJawScan(true, 40, 32);
    const Mesh before = jaw;
    // With no teeth given there is no line to cut along, so the mesh must come back as it was.
    CutBaseAlongTeeth(jaw, true, ToothMap());
    ExpectSameMesh(jaw, before);

    // Tooth points on the scan's floor along the arch.
    ToothMap teeth;
    const int numbers[] = { 16, 14, 12, 11, 21, 22, 24, 26 };
    const float angles[] = { -2.6f, -2.3f, -1.9f, -1.65f, -1.5f, -1.25f, -0.85f, -0.55f };
    for (int k = 0; k < 8; ++k) {
        // The angles follow the front of the arch from one side to the other. For tooth 16,
        // cos(-2.6) * 7 is about -6.0 and sin(-2.6) * 6 - 1 about -4.1; between 11 and 21 the sign
        // of x changes.
        const Point near(7.0f * std::cos(angles[k]), 6.0f * std::sin(angles[k]) - 1.0f, -10.0f);
        // Snapped to the nearest vertex so that the tooth point lies on the mesh itself.
        const int v = jaw.FindNearestVertex(near);
        teeth[numbers[k]] = ToothPoint { jaw.GetVertexPosition(v), 1.0f };
    }
    CutBaseAlongTeeth(jaw, true, teeth);
    EXPECT_GT(jaw.GetTriangleCount(), 0);
    EXPECT_LT(jaw.GetTriangleCount(), before.GetTriangleCount());
    for (int t : jaw.GetTriangleIndices()) {
        for (int v : jaw.GetTriangle(t)->vertices)
            EXPECT_TRUE(jaw.IsValidVertex(v));
    }
}

TEST(BaseExtrudeTest, LevelWallsLeaveTheFarEndOut)
{
    Mesh jaw = MeshFixtures::MakeJawScan(true);
    const std::vector<int> loop = GetBorderLoop(jaw);
    BorderEnds ends = FindBorderEnds(jaw, loop);
    // The ends must be moved as the extrusion moves them, or the span computed here would not
    // match the rings it adds.
    MoveEndsOutwards(jaw, loop, ends);
    const int n = static_cast<int>(loop.size());
    // The run may pass the end of the loop list, so the difference is wrapped: with n = 10, dr = 8
    // and dl = 2 it is 4. It counts the vertices from dr up to the one before dl.
    const int span = ((ends.dl - ends.dr) % n + n) % n;
    ASSERT_GT(span, 2);
    // Copied before the extrusion, to compare with the state after it.
    const Point dl = jaw.GetVertexPosition(loop[static_cast<std::size_t>(ends.dl)]);
    const Point beforeDl = jaw.GetVertexPosition(loop[static_cast<std::size_t>((ends.dl - 1 + n) % n)]);

    const int vertices = jaw.GetVertexArraySize();
    ExtrudeBorderToLevel(jaw, 7.0f);
    ASSERT_EQ(jaw.GetVertexArraySize() - vertices, 5 * span);
    // The fifth ring starts after four rings of span vertices and must lie exactly on the level.
    for (int i = 0; i < span; ++i)
        EXPECT_FLOAT_EQ(jaw.GetVertexPosition(vertices + 4 * span + i).y, 7.0f);
    // Ring ends are not smoothed: the first ring ends above the vertex before dl, not above dl.
    const Point end = jaw.GetVertexPosition(vertices + span - 1);
    EXPECT_FLOAT_EQ(end.x, beforeDl.x);
    EXPECT_FLOAT_EQ(end.z, beforeDl.z);
    EXPECT_NE(end.x, dl.x);
    EXPECT_FLOAT_EQ(jaw.GetVertexPosition(loop[static_cast<std::size_t>(ends.dl)]).y, dl.y);
}

TEST(BaseOutlineSizeTest, SmallestFittingScale)
{
    for (const bool upper : { true, false }) {
        SCOPED_TRACE(upper ? "upper" : "lower");
        const Mesh jaw = MeshFixtures::MakeJawScan(upper);
        const float size = GetBaseOutlineSize(jaw, upper);
        // Repeats the fitting rule on its own: at scale s, each vertex must be at least 1 inside
        // each segment of the outline. The outline is open, so no segment joins its last point to
        // its first.
        const auto fits = [&](float s) {
            std::vector<Point> outline = BaseOutline(upper);
            const float top = 6.0f;
            for (std::size_t i = 0; i + 1 < outline.size(); ++i) {
                const Point a(s * outline[i].x, s * outline[i].y + top - 0.3f * s, 0);
                const Point b(s * outline[i + 1].x, s * outline[i + 1].y + top - 0.3f * s, 0);
                // The two jaws need opposite z directions here for the normal to point inwards.
                const auto n = NormalizeVector(Zelk::Math::Vector(b - a).Cross(Zelk::Math::Vector(0, 0, upper ? -1.0f : 1.0f)));
                for (int v : jaw.GetVertexIndices()) {
                    if (n.Dot(Zelk::Math::Vector(jaw.GetVertexPosition(v) - a)) < 1.0f)
                        return false;
                }
            }
            return true;
        };
        // The returned size is 0.5 above the smallest fitting scale, which is searched in steps of
        // 0.1. A size of 12.5 would mean that 12.0 fits and 11.9 does not.
        EXPECT_TRUE(fits(size - 0.5f));
        EXPECT_FALSE(fits(size - 0.6f));
    }

    // A vertex far in front never fits: the search gives up past 50.
    Mesh far = MeshFixtures::MakeJawScan(true);
    far.AddVertex(0, -500, 0);
    // The same 0.5 is added on giving up, so the result lies just above 50.5 and stays finite.
    EXPECT_GT(GetBaseOutlineSize(far, true), 50.5f);
    EXPECT_LT(GetBaseOutlineSize(far, true), 50.7f);
}

TEST(BasePipelineTest, FullMaskClosesTheJaw)
{
    for (const bool upper : { true, false }) {
        SCOPED_TRACE(upper ? "upper" : "lower");
        Mesh jaw = MeshFixtures::MakeJawScan(upper);
        const int scanTriangles = jaw.GetTriangleArraySize();
        BuildJawBase(jaw, upper, BaseStepAll, ExtrudeEnds());
        EXPECT_TRUE(jaw.GetBorderEdges().empty());
        ExpectClosed(jaw);
        // The lower bound is far above zero, so it tests both the outward winding and that a solid
        // body was built.
        EXPECT_GT(SignedVolume(jaw), 1000.0);
        // Scan triangles keep their indices through all steps, so the first ones can still be
        // recognised by number and must not be marked as base.
        for (int t = 0; t < scanTriangles; ++t)
            EXPECT_EQ(jaw.GetTriangle(t)->flat, 0);
        // The base lies beyond the scan along z.
        const Box box = GetBoundingBox(jaw);
        EXPECT_GT(upper ? box.maxZ : -box.minZ, 8.0f);
    }
}

TEST(BasePipelineTest, MasksChooseTheSteps)
{
    const Mesh scan = MeshFixtures::MakeJawScan(true);
    Mesh untouched = scan;
    // An empty mask runs no step at all, not even a preparing one.
    BuildJawBase(untouched, true, 0, ExtrudeEnds());
    ExpectSameMesh(untouched, scan);

    Mesh filled = scan;
    BuildJawBase(filled, true, BaseStepFillHoles, ExtrudeEnds());
    EXPECT_TRUE(filled.GetBorderEdges().empty());
    const Box before = GetBoundingBox(scan);
    const Box after = GetBoundingBox(filled);
    // The hole is closed within the scan's own extent, without growing a base.
    EXPECT_FLOAT_EQ(after.maxY, before.maxY);
    EXPECT_FLOAT_EQ(after.maxZ, before.maxZ);
    EXPECT_FLOAT_EQ(after.minZ, before.minZ);

    // Given ends pick the same run as the automatic choice finds on this scan's rear edge.
    Mesh given = scan;
    ExtrudeEnds ends;
    // The positions count only with this flag set; the default object used elsewhere leaves the
    // choice of ends to the code.
    ends.present = true;
    ends.from = scan.GetVertexPosition(19 * 24);
    ends.to = scan.GetVertexPosition(19 * 24 + 23);
    BuildJawBase(given, true, BaseStepLevelWalls, ends);
    EXPECT_FLOAT_EQ(GetBoundingBox(given).maxY, before.maxY + 0.5f);
}

TEST(BasePipelineTest, BothJawsShareLevelAndScale)
{
    Mesh upper = MeshFixtures::MakeJawScan(true, 24, 20);
    Mesh lower = MeshFixtures::MakeJawScan(false, 20, 16);
    // Shift the lower jaw so its rear edge lies 1 lower and it is narrower.
    for (int v = 0; v < lower.GetVertexArraySize(); ++v) {
        lower.GetVertex(v)->position.y -= 1.0f;
        lower.GetVertex(v)->position.x *= 0.8f;
    }
    Mesh upperWalls = upper;
    Mesh lowerWalls = lower;
    BuildJawBases(upperWalls, lowerWalls, BaseStepLevelWalls, ExtrudeEnds(), ExtrudeEnds());
    // The higher rear edge sets the level for both jaws: 6 + 0.5 = 6.5, although the lower jaw's
    // edge is at 5.
    EXPECT_FLOAT_EQ(GetBoundingBox(upperWalls).maxY, 6.5f);
    EXPECT_FLOAT_EQ(GetBoundingBox(lowerWalls).maxY, 6.5f);

    // Has to be measured after the walls and before the template base, because both change the
    // meshes that the outline is fitted to.
    const float expected = std::max(GetBaseOutlineSize(upperWalls, true), GetBaseOutlineSize(lowerWalls, false));
    const int upperStart = upperWalls.GetVertexArraySize();
    const int lowerStart = lowerWalls.GetVertexArraySize();
    BuildJawBases(upperWalls, lowerWalls, BaseStepTemplateBase, ExtrudeEnds(), ExtrudeEnds());
    // The outline's widest points (x = +-1) scaled: the base is as wide in both jaws.
    const auto width = [](const Mesh& mesh, int from) {
        // Looks at the vertices added since the given index, so the scan and its walls do not
        // affect the width.
        float w = 0.0f;
        for (int v = from; v < mesh.GetVertexArraySize(); ++v)
            w = std::max(w, std::fabs(mesh.GetVertexPosition(v).x));
        return w;
    };
    EXPECT_NEAR(width(upperWalls, upperStart), expected, 1e-4f);
    EXPECT_NEAR(width(lowerWalls, lowerStart), expected, 1e-4f);

    // Runs on the meshes without walls, so the full mask starts from plain scans.
    BuildJawBases(upper, lower, BaseStepAll, ExtrudeEnds(), ExtrudeEnds());
    ExpectClosed(upper);
    ExpectClosed(lower);
    EXPECT_GT(SignedVolume(upper), 0.0);
    EXPECT_GT(SignedVolume(lower), 0.0);
}

TEST(BaseWallsTest, BaseBetweenPointsIsCutFlat)
{
    Mesh jaw = MeshFixtures::MakeJawScan(true);
    // The scan may have more than one border loop; the longest is taken as its outer rim.
    const std::vector<HalfEdge> border = LongestLoop(BorderLoops(jaw.GetBorderEdges()));
    float rim = -1e6f;
    for (const HalfEdge& e : border)
        rim = std::max(rim, jaw.GetVertexPosition(e.from).z);
    // The cut lies 0.2 below a wall height of 15 above the rim, so the wall's top is trimmed to
    // one plane.
    const float cut = rim + 15.0f - 0.2f;
    // The first wall grows from the sides and the front, the second from the rear edge backwards.
    const int nx = 24, ny = 20;
    BuildBaseBetweenPoints(jaw, true, jaw.GetVertexPosition((ny - 1) * nx), jaw.GetVertexPosition(ny * nx - 1), Point(0, -20, 0));
    float maxZ = -1e6f;
    for (int v : jaw.GetVertexIndices())
        maxZ = std::max(maxZ, jaw.GetVertexPosition(v).z);
    EXPECT_LE(maxZ, cut + 1e-3f);
    // Together with the bound above, this shows that the walls reach the cut and do not stop well
    // short of it.
    EXPECT_GT(maxZ, cut - 1.0f);
    for (int t = 0; t < 100; ++t)
        EXPECT_EQ(jaw.GetTriangle(t)->flat, 0);
}

TEST(BaseWallsTest, BaseBetweenPointsNearOneBorderVertexAddsNoWall)
{
    Mesh jaw = MeshFixtures::MakeJawScan(true);
    const int nx = 24, ny = 20;
    const Point corner = jaw.GetVertexPosition((ny - 1) * nx);
    Mesh notchFilled = jaw;
    OptionalLoop notch;
    FindBorderNotch(notchFilled, true, notch);
    // The expected result: the same scan with nothing but the notch step applied.
    FillBorderNotch(notchFilled, true, notch);
    // The two points are 0.01 apart and so fall on the same border vertex, which leaves no run
    // between them to raise a wall from.
    BuildBaseBetweenPoints(jaw, true, corner, corner + Point(0.01f, 0, 0), Point(0, -20, 0));
    EXPECT_EQ(jaw.GetVertexCount(), notchFilled.GetVertexCount());
    EXPECT_EQ(jaw.GetTriangleCount(), notchFilled.GetTriangleCount());
}
