/*
 * Runs boolean operations on triangle meshes and checks the results mainly by volume, closedness
 * and face count rather than by their exact triangles. Many tests go through RunBoolean, which
 * sets both operands, runs one operation and copies the figures out; those that look at
 * candidates, faces or progress drive MeshBoolean directly, in the order operands, Run, getters.
 * Where no exact volume is at hand, they rely on |A u B| = |A - B| + |B|, with B measured alone by
 * subtracting a box far away from it.
 */
#include "BooleanMeshes.h"

#include "zelk/geometry/BooleanCrossingCandidatesJob.h"
#include "zelk/geometry/MeshBoolean.h"
#include "zelk/utils/Progress.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

using namespace BooleanMeshes;
using Zelk::Geometry::MeshBoolean;
using Zelk::Math::PointD;

namespace {

// Also passed to MayFacesCross in the candidate test, where both sides must use the same value for
// the pair lists to match.
constexpr double kTolerance = 1.1920928955078125e-07;
const double kPi = 3.14159265358979323846;

struct Outcome {
    bool ok = false;
    bool closed = false;
    double volume = 0.0;
    unsigned faces = 0;
};

// Operand 0 is the mesh that Difference keeps and operand 1 the one taken away. The figures are
// read even when Run returns false, so ok tells whether the others mean anything.
Outcome RunBoolean(const Mesh& a, const Mesh& b, int operation, int threads = 0)
{
    MeshBoolean boolean(kTolerance);
    boolean.SetThreadCount(threads);
    boolean.SetOperand(0, a.positions, a.faces);
    boolean.SetOperand(1, b.positions, b.faces);
    Outcome out;
    out.ok = boolean.Run(operation, nullptr);
    out.closed = boolean.IsResultClosed();
    out.volume = boolean.GetResultVolume();
    out.faces = boolean.GetResultFaceCount();
    return out;
}

// Takes a copy, so the mesh in a case table keeps its winding for the next combination.
Mesh Flipped(Mesh m) { return m.Flip(); }

} // namespace

// Union and difference of crossing and touching boxes, with either operand wound either way.
TEST(MeshBooleanTest, BoxesGiveExactVolumesWhateverTheWinding)
{
    struct Case {
        const char* name;
        Mesh a, b;
        int operation;
        double volume;
    };
    // The unit and shifted boxes overlap in a cube of side 0.5 and volume 0.125, so their union is
    // 2 - 0.125 = 1.875 and the difference 1 - 0.125 = 0.875. The drill removes 0.5 * 0.5 * 1 =
    // 0.25 and the cavity takes 1 from 27.
    const Mesh unit = MakeBox(PointD(0, 0, 0), PointD(1, 1, 1));
    const Mesh shifted = MakeBox(PointD(0.5, 0.5, 0.5), PointD(1.5, 1.5, 1.5));
    const Mesh beside = MakeBox(PointD(1, 0, 0), PointD(2, 1, 1));
    const Mesh through = MakeBox(PointD(0.25, 0.25, -1), PointD(0.75, 0.75, 2));
    const Mesh outer = MakeBox(PointD(0, 0, 0), PointD(3, 3, 3));
    const Mesh inner = MakeBox(PointD(1, 1, 1), PointD(2, 2, 2));
    const Case cases[] = {
        { "crossing union", unit, shifted, MeshBoolean::Union, 1.875 },
        { "crossing difference", unit, shifted, MeshBoolean::Difference, 0.875 },
        { "crossing difference, unreached dropped", unit, shifted, MeshBoolean::DifferenceDroppingUnreached, 0.875 },
        { "shared face union", unit, beside, MeshBoolean::Union, 2.0 },
        { "shared face difference", unit, beside, MeshBoolean::Difference, 1.0 },
        { "drilled through", unit, through, MeshBoolean::Difference, 1.0 - 0.25 },
        { "cavity", outer, inner, MeshBoolean::Difference, 26.0 },
        { "nested union", outer, inner, MeshBoolean::Union, 27.0 },
        { "identical union", unit, unit, MeshBoolean::Union, 1.0 },
        { "identical difference", unit, unit, MeshBoolean::Difference, 0.0 },
    };
    for (const Case& c : cases)
        for (int flips = 0; flips < 4; ++flips) {
            // The value 1 in flips turns operand A and the value 2 operand B, so 0 to 3 cover the
            // four combinations.
            SCOPED_TRACE(std::string(c.name) + " flips " + std::to_string(flips));
            const Outcome out
                = RunBoolean((flips & 1) ? Flipped(c.a) : c.a, (flips & 2) ? Flipped(c.b) : c.b, c.operation);
            ASSERT_TRUE(out.ok);
            EXPECT_TRUE(out.closed);
            // The result keeps operand A's winding.
            EXPECT_NEAR(std::fabs(out.volume), c.volume, 1e-6);
            // A volume of zero has no sign to compare, so the identical difference is left out.
            // Otherwise the sign is positive while A is unflipped (flips 0 and 2) and negative
            // when it is flipped (1 and 3).
            if (c.volume > 0) {
                EXPECT_EQ(out.volume > 0, (flips & 1) == 0);
            }
        }
}

TEST(MeshBooleanTest, SharedFaceLeavesNoInnerFace)
{
    MeshBoolean boolean(kTolerance);
    const Mesh a = MakeBox(PointD(0, 0, 0), PointD(1, 1, 1));
    const Mesh b = MakeBox(PointD(1, 0, 0), PointD(2, 1, 1));
    boolean.SetOperand(0, a.positions, a.faces);
    boolean.SetOperand(1, b.positions, b.faces);
    ASSERT_TRUE(boolean.Run(MeshBoolean::Union, nullptr));
    // The joined box runs from x = 0 to 2 and has no outer face in the plane x = 1. A triangle
    // with all its corners there could only be left over from the wall between the two boxes; one
    // or two corners on the seam are allowed.
    for (const auto& face : boolean.GetResultFaces()) {
        bool allOnSeam = true;
        for (auto v : face.face.indices)
            allOnSeam = allOnSeam && std::fabs(boolean.GetVertices()[v].vertex.position.x - 1.0) < 1e-9;
        EXPECT_FALSE(allOnSeam);
    }
}

TEST(MeshBooleanTest, DisjointOperands)
{
    const Mesh a = MakeBox(PointD(0, 0, 0), PointD(1, 1, 1));
    const Mesh b = MakeBox(PointD(5, 0, 0), PointD(6, 1, 1));
    Outcome out = RunBoolean(a, b, MeshBoolean::Union);
    EXPECT_TRUE(out.ok && out.closed);
    // Each box has 12 triangles and nothing is cut, so the union holds 12 + 12 and the difference
    // below just A's 12.
    EXPECT_EQ(out.faces, 24u);
    out = RunBoolean(a, b, MeshBoolean::Difference);
    EXPECT_EQ(out.faces, 12u);
    EXPECT_NEAR(out.volume, 1.0, 1e-9);
}

// Napkin ring: a sphere of radius R with a cylinder of radius r through it keeps
// 4/3 pi (R^2 - r^2)^(3/2).
TEST(MeshBooleanTest, SphereMinusCylinderIsANapkinRing)
{
    const double R = 10.0, r = 4.0;
    const Mesh sphere = MakeSphere(PointD(0.01, 0.02, 0.03), R, 128, 80);
    ASSERT_GE(sphere.faces.size(), 20000u);
    // The cylinder runs from z = -12 to 12, past the sphere on both sides, because the formula
    // holds only for a hole that goes right through.
    const Mesh cylinder = MakeCylinder(0.0, 0.0, r, -12.0, 12.0, 96, 0.013);
    // With 100 - 16 = 84 this is about 3225. Flat facets only approximate the round shapes, so the
    // check below allows half a percent, about 16.
    const double exact = 4.0 / 3.0 * kPi * std::pow(R * R - r * r, 1.5);
    for (int flips = 0; flips < 4; ++flips) {
        SCOPED_TRACE(flips);
        Mesh a = sphere, b = cylinder;
        if (flips & 1)
            a.Flip();
        if (flips & 2)
            b.Flip();
        const Outcome out = RunBoolean(a, b, MeshBoolean::Difference);
        ASSERT_TRUE(out.ok);
        EXPECT_TRUE(out.closed);
        EXPECT_NEAR(std::fabs(out.volume), exact, 0.005 * exact);
    }
}

TEST(MeshBooleanTest, SerialAndParallelSearchFindTheSamePairs)
{
    const Mesh a = MakeSphere(PointD(0, 0, 0), 10.0, 64, 40);
    // The centres are about 7.1 apart, more than 10 - 6 and less than 10 + 6, so the two surfaces
    // do cross.
    const Mesh b = MakeSphere(PointD(7, 1, 0.5), 6.0, 48, 30);
    MeshBoolean serial(kTolerance), parallel(kTolerance);
    serial.SetThreadCount(1);
    for (MeshBoolean* m : { &serial, &parallel }) {
        m->SetOperand(0, a.positions, a.faces);
        m->SetOperand(1, b.positions, b.faces);
        ASSERT_TRUE(m->Run(MeshBoolean::Union, nullptr));
        EXPECT_TRUE(m->IsResultClosed());
    }
    EXPECT_FALSE(serial.GetCrossingCandidates().empty());
    // The comparison includes the order of the pairs, so a threaded search has to deliver them in
    // the same sequence as the serial one.
    EXPECT_EQ(serial.GetCrossingCandidates(), parallel.GetCrossingCandidates());
    EXPECT_NEAR(serial.GetResultVolume(), parallel.GetResultVolume(), 1e-9);
}

// The tree walk sweeps each pair of leaves along x; it must still find every pair of faces, one of
// each operand, that the pair test lets through.
TEST(MeshBooleanTest, CandidatesAreEveryPairThatMayCross)
{
    const Mesh a = MakeSphere(PointD(0, 0, 0), 10.0, 64, 40);
    const Mesh b = MakeSphere(PointD(7, 1, 0.5), 6.0, 48, 30);
    MeshBoolean boolean(kTolerance);
    boolean.SetThreadCount(1);
    boolean.SetOperand(0, a.positions, a.faces);
    boolean.SetOperand(1, b.positions, b.faces);
    ASSERT_TRUE(boolean.Run(MeshBoolean::Union, nullptr));
    const auto& faces = boolean.GetFaceTable();
    const auto& bounds = boolean.GetFaceBounds();
    const auto countA = static_cast<std::uint32_t>(a.faces.size());
    const auto countB = static_cast<std::uint32_t>(b.faces.size());
    // The loops below index the tables with A's faces from 0 and B's from countA on, so there must
    // be bounds for at least that many faces. More entries than that are allowed.
    ASSERT_GE(bounds.size(), static_cast<std::size_t>(countA + countB));
    std::vector<MeshBoolean::FacePair> expected;
    // Tests all countA * countB pairs by brute force. The first index rises in the outer loop and
    // the second in the inner one, so the candidate list must come in that same order, without
    // duplicates, to be equal.
    for (std::uint32_t f1 = 0; f1 < countA; ++f1)
        for (std::uint32_t f2 = countA; f2 < countA + countB; ++f2)
            if (Zelk::Geometry::BooleanCrossingCandidatesJob::MayFacesCross(
                    boolean.GetVertexTable(), faces[f1], bounds[f1], faces[f2], bounds[f2], kTolerance))
                expected.emplace_back(f1, f2);
    EXPECT_FALSE(expected.empty());
    EXPECT_EQ(boolean.GetCrossingCandidates(), expected);
}

TEST(MeshBooleanTest, DegenerateFacesAreDropped)
{
    Mesh a = MakeBox(PointD(0, 0, 0), PointD(1, 1, 1));
    // Naming corner 0 twice gives a triangle without area. Dropping it must not change the box, so
    // the union keeps the 1.875 it has without it.
    a.AddFace(0, 0, 1);
    const Mesh b = MakeBox(PointD(0.5, 0.5, 0.5), PointD(1.5, 1.5, 1.5));
    MeshBoolean boolean(kTolerance);
    boolean.SetOperand(0, a.positions, a.faces);
    boolean.SetOperand(1, b.positions, b.faces);
    ASSERT_TRUE(boolean.Run(MeshBoolean::Union, nullptr));
    EXPECT_EQ(boolean.GetDegenerateFaceCount(), 1u);
    EXPECT_NEAR(boolean.GetResultVolume(), 1.875, 1e-6);
}

TEST(MeshBooleanTest, RemoveLoopSpikes)
{
    struct Case {
        std::vector<std::uint32_t> loop, expected;
    };
    // In the first case the path goes 1, 2 and back to 1, so the 2 goes and one of the 1s stays.
    // The second and third loops enclose nothing and end empty, a doubled neighbour collapses to
    // one, and a plain loop comes through unchanged.
    const Case cases[] = {
        { { 1, 2, 1, 5, 4 }, { 1, 5, 4 } },
        { { 1, 2 }, {} },
        { { 1, 2, 1 }, {} },
        { { 1, 1, 2, 3 }, { 1, 2, 3 } },
        { { 1, 2, 3, 4 }, { 1, 2, 3, 4 } },
    };
    for (const Case& c : cases) {
        std::vector<std::uint32_t> out;
        MeshBoolean::RemoveLoopSpikes(out, c.loop);
        EXPECT_EQ(out, c.expected);
    }
}

// For any two closed meshes, |A u B| = |A - B| + |B|, and both results are closed. Placements are
// drawn from a fixed seed, so a failure repeats.
TEST(MeshBooleanTest, UnionEqualsDifferencePlusOtherOperand)
{
    // One generator feeds the trials in turn, so an extra draw in one trial would move the
    // placements of the later ones.
    std::mt19937 random(20261217u);
    std::uniform_real_distribution<double> offset(-1.5, 1.5);
    std::uniform_real_distribution<double> angle(0.0, 1.0);
    const Mesh sphere = MakeSphere(PointD(0, 0, 0), 2.0, 24, 16);
    for (int trial = 0; trial < 24; ++trial) {
        SCOPED_TRACE(trial);
        Mesh other;
        const PointD c(offset(random), offset(random), offset(random));
        switch (trial % 3) {
        case 0:
            other = MakeBox(PointD(c.x - 1, c.y - 0.7, c.z - 0.9), PointD(c.x + 1, c.y + 0.8, c.z + 0.6));
            break;
        case 1:
            other = MakeCylinder(c.x, c.y, 0.9, c.z - 3, c.z + 2, 20, angle(random));
            break;
        default:
            other = MakeSphere(c, 1.4, 18, 12);
            break;
        }
        const Outcome united = RunBoolean(sphere, other, MeshBoolean::Union);
        const Outcome cut = RunBoolean(sphere, other, MeshBoolean::Difference);
        // The far box touches nothing, so this gives the volume of other as the same code computes
        // it, with no formula needed for the faceted shape.
        const Outcome alone = RunBoolean(other, MakeBox(PointD(50, 50, 50), PointD(51, 51, 51)), MeshBoolean::Difference);
        ASSERT_TRUE(united.ok && cut.ok && alone.ok);
        EXPECT_TRUE(united.closed);
        EXPECT_TRUE(cut.closed);
        // A - B and B share no volume and together fill A u B, so the sum holds wherever the
        // shapes lie.
        EXPECT_NEAR(united.volume, cut.volume + alone.volume, 1e-9 * united.volume);
    }
}

namespace {

Mesh Rotated(Mesh m, double degrees)
{
    const double a = degrees * kPi / 180.0;
    for (auto& p : m.positions) {
        // Both new coordinates need the old x and y, so they are worked out before either is
        // stored. The turn is about the z axis through the origin, not the mesh's own middle: 90
        // degrees takes (1, 0) to (0, 1).
        const double x = p.x * std::cos(a) - p.y * std::sin(a);
        const double y = p.x * std::sin(a) + p.y * std::cos(a);
        p.x = x;
        p.y = y;
    }
    return m;
}

// Scales about the origin. A sphere of radius 2 centred there and scaled by 1.0001 ends up only
// 0.0002 outside the first one.
Mesh Scaled(Mesh m, double s)
{
    for (auto& p : m.positions)
        p *= s;
    return m;
}

// The same box with every quad split along its other diagonal.
Mesh OtherDiagonal(Mesh m)
{
    // Expects the two triangles of a quad next to each other, as (q0, q1, q2) and (q0, q2, q3).
    for (std::size_t i = 0; i + 1 < m.faces.size(); i += 2) {
        auto& f = m.faces[i].indices;
        auto& g = m.faces[i + 1].indices;
        const unsigned q0 = f[0], q1 = f[1], q2 = f[2], q3 = g[2];
        // The new triangles (q1, q2, q3) and (q1, q3, q0) go round the same way as the old ones,
        // so the winding is kept. The indices are copied beforehand because f and g are
        // overwritten here.
        f[0] = q1, f[1] = q2, f[2] = q3;
        g[0] = q1, g[1] = q3, g[2] = q0;
    }
    return m;
}

} // namespace

// Operands that touch rather than cross: shared and partly shared faces, corners on edges and in
// faces, caps lying in a face, nearly coincident surfaces.
TEST(MeshBooleanTest, TouchingAndCoplanarConfigurations)
{
    const Mesh unit = MakeBox(PointD(0, 0, 0), PointD(1, 1, 1));
    const Mesh sphere = MakeSphere(PointD(0, 0, 0), 2, 32, 20);
    struct Case {
        const char* name;
        Mesh a, b;
        bool manifold;
    };
    const Case cases[] = {
        { "slightly turned sphere", sphere, Rotated(sphere, 0.3), true },
        { "slightly larger sphere", sphere, Scaled(sphere, 1.0001), true },
        { "partly shared face", unit, MakeBox(PointD(1, 0.5, 0), PointD(2, 1.5, 1)), true },
        { "face inside a face", unit, MakeBox(PointD(1, 0.5, 0.25), PointD(2, 1.5, 0.75)), true },
        // Sharing only an edge, the union has four faces at that edge.
        { "shared edge", unit, MakeBox(PointD(1, 1, 0), PointD(2, 2, 1)), false },
        { "corner in a face", unit, MakeBox(PointD(1, 0.3, 0.4), PointD(2, 1.3, 1.4)), true },
        { "shared face split the other way", unit, OtherDiagonal(MakeBox(PointD(1, 0, 0), PointD(2, 1, 1))), true },
        { "blind hole with its cap in the top", unit, MakeCylinder(0.5, 0.5, 0.3, 0.5, 1.0, 16), true },
        { "blind hole through the top", unit, MakeCylinder(0.5, 0.5, 0.3, 0.5, 1.5, 16), true },
        { "pocket with its top in the top", unit, MakeBox(PointD(0.25, 0.25, 0.5), PointD(0.75, 0.75, 1)), true },
        { "turned box", unit, Rotated(MakeBox(PointD(0.2, 0.2, 0.2), PointD(1.2, 1.2, 1.2)), 30), true },
    };
    const Mesh far = MakeBox(PointD(50, 50, 50), PointD(51, 51, 51));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Outcome united = RunBoolean(c.a, c.b, MeshBoolean::Union);
        const Outcome cut = RunBoolean(c.a, c.b, MeshBoolean::Difference);
        const Outcome alone = RunBoolean(c.b, far, MeshBoolean::Difference);
        ASSERT_TRUE(united.ok && cut.ok && alone.ok);
        EXPECT_EQ(united.closed, c.manifold);
        EXPECT_TRUE(cut.closed);
        // Where the operands only touch, nothing overlaps and the difference keeps all of A. The
        // max keeps the margin from falling below 1e-6 for small volumes.
        EXPECT_NEAR(united.volume, cut.volume + alone.volume, 1e-6 * std::max(1.0, united.volume));
    }
}

// The run reports its steps within 0 to 10, never going back, and ends at 10, also when it fails.
TEST(MeshBooleanTest, ProgressStepsEndAtTen)
{
    // Passes range and values on to the base class, so GetMaximum can be asked afterwards, and
    // keeps the values in order of arrival.
    struct Sink : Zelk::Utils::Progress {
        std::vector<int> values;
        void SetRange(int minimum, int maximum) override { Progress::SetRange(minimum, maximum); }
        void SetValue(int value) override
        {
            Progress::SetValue(value);
            values.push_back(value);
        }
    };
    const Mesh a = MakeBox(PointD(0, 0, 0), PointD(1, 1, 1));
    const Mesh b = MakeBox(PointD(0.5, 0.5, 0.5), PointD(1.5, 1.5, 1.5));
    Sink sink;
    MeshBoolean boolean(kTolerance);
    boolean.SetOperand(0, a.positions, a.faces);
    boolean.SetOperand(1, b.positions, b.faces);
    ASSERT_TRUE(boolean.Run(MeshBoolean::Union, &sink));
    ASSERT_FALSE(sink.values.empty());
    EXPECT_EQ(sink.values.back(), 10);
    EXPECT_EQ(sink.GetMaximum(), 10);
    // Equal neighbours pass this check, so a step may be reported twice but may not go back.
    EXPECT_TRUE(std::is_sorted(sink.values.begin(), sink.values.end()));

    // A face naming a vertex that does not exist fails the run before any work.
    Mesh broken = a;
    broken.AddFace(0, 1, 99);
    Sink failed;
    MeshBoolean bad(kTolerance);
    bad.SetOperand(0, broken.positions, broken.faces);
    bad.SetOperand(1, b.positions, b.faces);
    EXPECT_FALSE(bad.Run(MeshBoolean::Union, &failed));
    EXPECT_EQ(failed.values.back(), 10);
    // A failed run leaves no result faces, not even those of the intact operand.
    EXPECT_EQ(bad.GetResultFaceCount(), 0u);
}

// Operands larger than one cell of the box tree (tens of millimetres, like jaw models) are split
// over many cells; a face across cell borders must still meet the faces it crosses.
TEST(MeshBooleanTest, LargeOperandsSpanManyBoxCells)
{
    const double R = 80.0, r = 30.0;
    const Mesh sphere = MakeSphere(PointD(0.3, -0.2, 0.1), R, 96, 60);
    const Mesh cylinder = MakeCylinder(0.0, 0.0, r, -100.0, 100.0, 72, 0.021);
    const Outcome cut = RunBoolean(sphere, cylinder, MeshBoolean::Difference);
    const Outcome united = RunBoolean(sphere, cylinder, MeshBoolean::Union);
    const Outcome alone = RunBoolean(cylinder, MakeBox(PointD(500, 500, 500), PointD(501, 501, 501)), MeshBoolean::Difference);
    ASSERT_TRUE(cut.ok && united.ok && alone.ok);
    EXPECT_TRUE(cut.closed);
    EXPECT_TRUE(united.closed);
    // With 6400 - 900 = 5500 this is about 1.71 million, checked to one percent. The check on the
    // union can be far tighter because it compares volumes of the same facets.
    const double exact = 4.0 / 3.0 * kPi * std::pow(R * R - r * r, 1.5);
    EXPECT_NEAR(cut.volume, exact, 0.01 * exact);
    EXPECT_NEAR(united.volume, cut.volume + alone.volume, 1e-9 * united.volume);
}

// A thin pin through a box face meets it in a loop that lies wholly inside one triangle of the
// box: no edge of that triangle is crossed, so the cut has to find the loop from the pin's edges
// alone. Each pin stays clear of the face diagonals of the box.
TEST(MeshBooleanTest, PinThroughOneTriangleOfTheOtherOperand)
{
    struct Case {
        const char* name;
        Mesh box;
        Mesh pin;
        double pinArea; // cross-section of the pin
        double inside; // length of the pin inside the box
        double outside; // length of the pin outside it
    };
    // A regular n-gon with its corners at distance r is n triangles of 0.5 * r * r * sin(2 pi /
    // n). For r = 0.1 and n = 24 that is about 0.03106 against 0.03142 for the circle, a gap far
    // wider than the 1e-7 margin below.
    const auto polygonArea = [](double r, unsigned n) { return 0.5 * n * r * r * std::sin(2 * kPi / n); };
    const Mesh unit = MakeBox(PointD(0, 0, 0), PointD(1, 1, 1));
    const Mesh large = MakeBox(PointD(0, 0, 0), PointD(40, 40, 20));
    // The lengths follow from the z ranges: the pin from 0.6 to 1.4 has 0.4 on either side of the
    // top at z = 1, and the one from 5 to 25 has 15 within the block of height 20 and 5 above it.
    const Case cases[] = {
        { "through both faces", unit, MakeCylinder(0.7, 0.25, 0.1, -0.5, 1.5, 24), polygonArea(0.1, 24), 1.0, 1.0 },
        { "blind from the top", unit, MakeCylinder(0.7, 0.25, 0.1, 0.6, 1.4, 24), polygonArea(0.1, 24), 0.4, 0.4 },
        { "blind from the bottom", unit, MakeCylinder(0.25, 0.7, 0.1, -0.3, 0.2, 12), polygonArea(0.1, 12), 0.2, 0.3 },
        { "hair-thin", unit, MakeCylinder(0.9, 0.05, 0.01, -0.5, 1.5, 8, 0.2), polygonArea(0.01, 8), 1.0, 1.0 },
        { "square prism", unit, MakeBox(PointD(0.6, 0.1, 0.3), PointD(0.7, 0.2, 1.3)), 0.01, 0.7, 0.3 },
        { "implant-sized hole in a jaw-sized block", large, MakeCylinder(30, 8, 1.0, 5, 25, 32, 0.1),
            polygonArea(1.0, 32), 15.0, 5.0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const double boxVolume = std::fabs(RunBoolean(c.box, MakeBox(PointD(90, 90, 90), PointD(91, 91, 91)),
            MeshBoolean::Difference).volume);
        // In the first case the overlap is about 0.0311 and the whole pin 0.0621, so the union
        // should come to about 1.0311.
        const double overlap = c.pinArea * c.inside;
        const double pinVolume = c.pinArea * (c.inside + c.outside);
        struct Run {
            bool pinFirst;
            int operation;
            double volume;
        };
        // With the pin first, the difference keeps the parts of the pin outside the box. For the
        // pin through both faces these are two separate stubs of length 0.5, and both count
        // towards the volume.
        const Run runs[] = {
            { false, MeshBoolean::Union, boxVolume + pinVolume - overlap },
            { false, MeshBoolean::Difference, boxVolume - overlap },
            { false, MeshBoolean::DifferenceDroppingUnreached, boxVolume - overlap },
            { true, MeshBoolean::Union, boxVolume + pinVolume - overlap },
            { true, MeshBoolean::Difference, pinVolume - overlap },
        };
        for (const Run& run : runs)
            for (int flips = 0; flips < 4; ++flips) {
                SCOPED_TRACE("pin first " + std::to_string(run.pinFirst) + " operation "
                    + std::to_string(run.operation) + " flips " + std::to_string(flips));
                Mesh a = run.pinFirst ? c.pin : c.box;
                Mesh b = run.pinFirst ? c.box : c.pin;
                if (flips & 1)
                    a.Flip();
                if (flips & 2)
                    b.Flip();
                const Outcome out = RunBoolean(a, b, run.operation);
                ASSERT_TRUE(out.ok);
                EXPECT_TRUE(out.closed);
                // The sign depends on the winding, so only the size is compared. The margin is
                // absolute up to a volume of 1 and relative above it, which allows about 0.0032
                // for the block of 32000.
                EXPECT_NEAR(std::fabs(out.volume), run.volume, 1e-7 * std::max(1.0, run.volume));
            }
    }
}
