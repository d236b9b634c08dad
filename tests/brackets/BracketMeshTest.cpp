/*
 * Checks how a bracket's shape is fetched, refused and picked. A substitute provider hands out two
 * squares at known depths, so the expected hit and depth can be worked out by hand. The provider
 * is one program-wide function pointer, so a guard object installs it for a test and removes it
 * afterwards, and a global counter shows how often it was asked. The tests go from the bare mesh,
 * through the source that checks what a provider returns, to a bracket that keeps its shape
 * between picks.
 */
#include "zelk/brackets/BracketMesh.h"
#include "zelk/brackets/ToothBracket.h"
#include "zelk/math/Matrix.h"

#include <gtest/gtest.h>

using Zelk::Brackets::BracketMesh;
using Zelk::Brackets::BracketMeshSource;
using Zelk::Brackets::ToothBracket;
using Zelk::Math::GeometryObjectPoint;
using Zelk::Math::Matrix;
using Zelk::Math::Point;

namespace {

// Two unit squares facing the view, at depth 0.2 (faces 0, 1) and 0.1 (faces 2, 3).
BracketMesh TwoSquares()
{
    BracketMesh mesh;
    for (float z : { 0.2f, 0.1f }) {
        // The index of this square's first point: 0 for the first and 4 for the second, whose
        // faces become 4, 5, 6 and 4, 6, 7. Without it both pairs of faces would use the first
        // square.
        const auto base = static_cast<std::uint32_t>(mesh.points.size());
        mesh.points.insert(mesh.points.end(), { Point(-1, -1, z), Point(1, -1, z), Point(1, 1, z), Point(-1, 1, z) });
        mesh.faces.insert(mesh.faces.end(), { base, base + 1, base + 2, base, base + 2, base + 3 });
    }
    return mesh;
}

// A plain function pointer carries no state of its own, so the count has to be global. A test that
// reads it sets it to zero first.
int g_providerCalls = 0;

// The library number selects the answer: 99 claims success with a broken shape, a negative number
// fills the shape yet answers false, and the rest give the two squares.
bool SquareProvider(int library, int, int, BracketMesh& out)
{
    ++g_providerCalls;
    if (library == 99) {
        out.points = { Point(0, 0, 0) };
        out.faces = { 0, 1, 2 }; // indices past the points
        return true;
    }
    out = TwoSquares();
    return library >= 0;
}

class ProviderGuard {
public:
    ProviderGuard() { BracketMeshSource::SetBracketProvider(&SquareProvider); }
    ~ProviderGuard() { BracketMeshSource::SetBracketProvider(nullptr); }
};

// A bracket whose position matrix is the identity.
ToothBracket MakeBracket(int library)
{
    ToothBracket bracket(nullptr, 4, 0);
    auto& s = bracket.GetSettings();
    s.library = library;
    // A pick needs all four reference points; the last test clears one to show it.
    for (bool& set : s.referencePointSet)
        set = true;
    s.positionPoints[1].position = Point(0, 1, 1);
    s.positionPoints[2].position = Point(0, 0, 1);
    s.positionPoints[3].position = Point(0, 1, 0);
    s.positionPoints[0].position = Point(0, 0, -1);
    return bracket;
}

} // namespace

TEST(BracketMesh, PickTakesTheNearestAcceptedFace)
{
    const BracketMesh mesh = TwoSquares();
    struct Row {
        const char* name;
        float bound;
        bool refuseNear;
        bool expectedHit;
        float expectedDepth;
    };
    // Smaller z is nearer, and the depth passed in is both the limit and the result. The picked
    // spot (0.5, 0.25) lies inside both squares, so only depth and filter decide. In the last row
    // 0.05 is already nearer than 0.1, so nothing is hit and the depth stays.
    const Row rows[] = {
        { "nearest square", 10000.0f, false, true, 0.1f },
        { "near square refused by the filter", 10000.0f, true, true, 0.2f },
        { "both behind the running depth", 0.05f, false, false, 0.05f },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        float depth = row.bound;
        GeometryObjectPoint out;
        const auto filter = [&row](const Point& p) { return !(row.refuseNear && p.z < 0.15f); };
        EXPECT_EQ(mesh.Pick(0.5f, 0.25f, depth, Matrix(), out, filter), row.expectedHit);
        EXPECT_NEAR(depth, row.expectedDepth, 1e-6);
        if (row.expectedHit) {
            EXPECT_NEAR(out.position.x, 0.5f, 1e-5);
            EXPECT_NEAR(out.position.y, 0.25f, 1e-5);
            // Faces 2 and 3 make up the near square, so an index of 2 or more has to go with depth
            // 0.1 and a lower one with 0.2.
            EXPECT_EQ(out.elementIndex >= 2, row.expectedDepth < 0.15f);
        }
    }
}

TEST(BracketMesh, SourceRefusesMissingAndBrokenShapes)
{
    BracketMesh out;
    EXPECT_FALSE(BracketMeshSource::GetBracketMesh(0, 0, 0, out)) << "no plug-in loaded";
    // Created after the first query on purpose: that query has to run with no provider set.
    ProviderGuard guard;
    EXPECT_TRUE(BracketMeshSource::GetBracketMesh(0, 0, 0, out));
    // Two squares of two triangles with three indices each.
    EXPECT_EQ(out.faces.size(), 12u);
    EXPECT_FALSE(BracketMeshSource::GetBracketMesh(-1, 0, 0, out)) << "the plug-in has no shape";
    // The call before left a full shape in the same object, so this shows that a refusal also
    // empties it.
    EXPECT_TRUE(out.points.empty());
    EXPECT_FALSE(BracketMeshSource::GetBracketMesh(99, 0, 0, out)) << "face indices past the points";
    EXPECT_TRUE(out.points.empty());
}

TEST(BracketMesh, BracketPicksItsShapeAndACopyBuildsItsOwn)
{
    ProviderGuard guard;
    g_providerCalls = 0;
    ToothBracket bracket = MakeBracket(0);
    float depth = 10000.0f;
    GeometryObjectPoint out;
    ASSERT_TRUE(bracket.PickPoint(0.5f, 0.25f, depth, Matrix(), out, nullptr));
    EXPECT_NEAR(depth, 0.1f, 1e-5);
    // The first pick lowered the depth to 0.1, and a face has to be nearer than the running depth,
    // so it is raised again before the next pick.
    depth = 10000.0f;
    ASSERT_TRUE(bracket.PickPoint(0.5f, 0.25f, depth, Matrix(), out, nullptr));
    EXPECT_EQ(g_providerCalls, 1) << "the shape is built once";

    ToothBracket copy = bracket;
    depth = 10000.0f;
    EXPECT_TRUE(copy.PickPoint(0.5f, 0.25f, depth, Matrix(), out, nullptr));
    EXPECT_EQ(g_providerCalls, 2) << "a copy does not share the shape";

    // The shape is already built by now, so the miss comes from the missing reference point alone.
    bracket.GetSettings().referencePointSet[2] = false;
    depth = 10000.0f;
    EXPECT_FALSE(bracket.PickPoint(0.5f, 0.25f, depth, Matrix(), out, nullptr));

    ToothBracket shapeless = MakeBracket(-1);
    depth = 10000.0f;
    EXPECT_FALSE(shapeless.PickPoint(0.5f, 0.25f, depth, Matrix(), out, nullptr));
}
