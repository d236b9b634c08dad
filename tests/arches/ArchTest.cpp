/*
 * Checks how arches and curves turn points, matrices and parameters into results: what an x, y
 * point hits, where teeth sit along the wire, how long it is and how four points place it. A
 * straight wire of length 100 along x keeps the expected values easy to work out, and a scene with
 * fixed widths feeds the tooth layout. The tests count on a new arch starting without forms,
 * because they add their own and address them by index from 0.
 */
#include "zelk/arches/ArchCurve.h"
#include "zelk/arches/ArchMandible.h"
#include "zelk/arches/ArchMaxilla.h"
#include "zelk/arches/ArchScene.h"
#include "zelk/math/Matrix.h"
#include "zelk/math/Vector.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <memory>

using namespace Zelk::Arches;
using Zelk::Math::Matrix;
using Zelk::Math::Point;
using Zelk::Math::Vector;

namespace {

// A straight wire from (0, 0, 0) to (100, 0, 0) in the arch's frame.
void AddStraightForm(Arch& arch, std::int32_t id = 7)
{
    auto shape = std::make_unique<ArchShape>();
    shape->WireID = id;
    shape->Points = { Point(0, 0, 0), Point(50, 0, 0), Point(100, 0, 0) };
    arch.Shapes.push_back(std::move(shape));
    // The form just added sits last, so this makes it current whatever was added before.
    arch.SelectShapeByIndex(arch.Shapes.size() - 1);
}

} // namespace

// A hit needs a distance below 0.01 in x and y; 0.01 itself misses. The upper arch starts at (0,
// -20, 3), so the wire lies at y = -20, and its z of 3 plays no part.
TEST(ArchTest, HitTestOfTheArchLine)
{
    struct Row {
        const char* name;
        std::function<void(Arch&)> setUp;
        float x, y;
        std::int32_t expected;
    };
    // Turned 90 degrees about z, the wire climbs from (0, -20) to (0, 80) and so passes (0, 10).
    // Doubled along x it reaches 200, which puts x = 150 on it.
    const Row rows[] = {
        { "on the line", [](Arch&) {}, 25.0f, -19.995f, Arch::kWholeArch },
        { "0.009 beside the line", [](Arch&) {}, 25.0f, -19.991f, Arch::kWholeArch },
        { "0.01 beside the line", [](Arch&) {}, 25.0f, -19.99f, -1 },
        { "past the end of the wire", [](Arch&) {}, 100.5f, -20.0f, -1 },
        { "locked", [](Arch& a) { a.Parameters.Locked = true; }, 25.0f, -20.0f, -1 },
        { "without a form", [](Arch& a) { a.Parameters.CurrentShape = nullptr; }, 25.0f, -20.0f, -1 },
        { "moved with its position", [](Arch& a) { a.Parameters.Position = Point(0, 30, 0); }, 75.0f, 30.0f,
            Arch::kWholeArch },
        { "turned about z", [](Arch& a) { a.Parameters.Rotation = Vector(0, 0, 90); }, 0.0f, 10.0f,
            Arch::kWholeArch },
        { "scaled along x", [](Arch& a) { a.Parameters.Scale = Vector(2, 1, 1); }, 150.0f, -20.0f,
            Arch::kWholeArch },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ArchMaxilla arch(nullptr);
        AddStraightForm(arch);
        row.setUp(arch);
        EXPECT_EQ(arch.HitTest(row.x, row.y, Matrix()), row.expected);
    }
}

// Gaps are kept by slot, not by tooth id: the first side starts at slot 0, the second at slot 8.
// An id of the other jaw is ignored when stored and reads as 0.
TEST(ArchTest, JawsKeepTheirOwnToothGaps)
{
    ArchMaxilla upper(nullptr);
    ArchMandible lower(nullptr);
    EXPECT_EQ(upper.Parameters.Position, Point(0, -20, 3));
    EXPECT_EQ(lower.Parameters.Position, Point(0, -20, 0));
    upper.StoreToothValue(0, 1.5f); // tooth 11: second side, slot 8
    upper.StoreToothValue(8, 2.5f); // tooth 21: first side, slot 0
    upper.StoreToothValue(16, 9.0f); // a lower tooth is not the upper arch's
    lower.StoreToothValue(24, 3.5f); // tooth 41: second side, slot 8
    EXPECT_EQ(upper.Parameters.ToothGaps[8], 1.5f);
    EXPECT_EQ(upper.Parameters.ToothGaps[0], 2.5f);
    EXPECT_EQ(upper.GetToothValue(16), 0.0f);
    EXPECT_EQ(lower.GetToothValue(0), 0.0f);
    EXPECT_EQ(lower.Parameters.ToothGaps[8], 3.5f);
    EXPECT_EQ(lower.GetToothValue(24), 3.5f);
}

TEST(ArchTest, ShapeSelectionAndLength)
{
    ArchMandible arch(nullptr);
    EXPECT_EQ(arch.GetLength(), 0.0f);
    AddStraightForm(arch, 3);
    AddStraightForm(arch, 9);
    EXPECT_EQ(arch.GetWireID(), 9);
    EXPECT_TRUE(arch.SelectShapeByIndex(0));
    EXPECT_EQ(arch.GetWireID(), 3);
    // An index the arch has no form for keeps the current one.
    EXPECT_FALSE(arch.SelectShapeByIndex(2));
    EXPECT_EQ(arch.GetWireID(), 3);
    EXPECT_FLOAT_EQ(arch.GetLength(), 100.0f);
    arch.Parameters.Scale = Vector(2, 1, 1);
    EXPECT_FLOAT_EQ(arch.GetLength(), 200.0f);
    // The wire has no extent in y, so doubling y leaves the length at 100.
    arch.Parameters.Scale = Vector(1, 2, 1);
    EXPECT_FLOAT_EQ(arch.GetLength(), 100.0f);
    // The vector is added to the position as given: the y scale of 2 still set here does not
    // double it, and -20 + 2 = -18.
    arch.Move(Vector(1, 2, 3));
    EXPECT_EQ(arch.Parameters.Position, Point(1, -18, 3));
}

// Points are compared in x and y after the matrix is applied, so the middle one is hit although
// its z is 5. Shifted by 100 in y, the last point is found at (20, 100) and no longer at (20, 0).
TEST(ArchCurveTest, ControlPointHitTest)
{
    ArchCurve curve(nullptr, 8, 0);
    curve.Points = { Point(0, 0, 0), Point(10, 0, 5), Point(20, 0, 0) };
    EXPECT_EQ(curve.HitTestPoint(10.0f, 0.0099f, Matrix()), 1);
    EXPECT_EQ(curve.HitTestPoint(10.0f, 0.01f, Matrix()), -1);
    Matrix shifted;
    shifted.Translate(0, 100, 0);
    EXPECT_EQ(curve.HitTestPoint(20.0f, 100.0f, shifted), 2);
    EXPECT_EQ(curve.HitTestPoint(20.0f, 0.0f, shifted), -1);
}

// The mirror is the point counted from the other end, size - 1 - index, and it moves by the same
// vector with x reversed: for index 0, (20, 0, 0) becomes (19, 2, 3). The middle point is its own
// mirror and gets both moves, so x cancels while y and z double. An index outside the list moves
// nothing.
TEST(ArchCurveTest, MovePointWithAndWithoutItsMirror)
{
    struct Row {
        const char* name;
        int index;
        bool mirror;
        std::vector<Point> expected;
    };
    const Vector d(1, 2, 3);
    const Row rows[] = {
        { "one point", 0, false, { Point(1, 2, 3), Point(10, 0, 0), Point(20, 0, 0) } },
        { "with its mirror", 0, true, { Point(1, 2, 3), Point(10, 0, 0), Point(19, 2, 3) } },
        { "the middle point mirrored onto itself", 1, true,
            { Point(0, 0, 0), Point(10, 4, 6), Point(20, 0, 0) } },
        { "index past the end", 3, true, { Point(0, 0, 0), Point(10, 0, 0), Point(20, 0, 0) } },
        { "negative index", -1, false, { Point(0, 0, 0), Point(10, 0, 0), Point(20, 0, 0) } },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ArchCurve curve(nullptr, 16, 24);
        curve.Points = { Point(0, 0, 0), Point(10, 0, 0), Point(20, 0, 0) };
        curve.MoveControlPoint(row.index, d, row.mirror);
        EXPECT_EQ(curve.Points, row.expected);
    }
}

TEST(ArchCurveTest, InterpolationRunsThroughTheControlPoints)
{
    ArchCurve curve(nullptr, 8, 0);
    EXPECT_TRUE(curve.GetCurveInterpolationPoints().empty());
    curve.Points = { Point(0, 0, 0), Point(10, 10, 0), Point(20, 0, 0) };
    const std::vector<Point> samples = curve.GetCurveInterpolationPoints();
    // Twenty samples per span, the first of each span being its start.
    ASSERT_EQ(samples.size(), 38u);
    // The first span ends here, on the middle control point; the second ends at index 37, on the
    // last one.
    EXPECT_EQ(samples[18], Point(10, 10, 0));
    EXPECT_EQ(samples.back(), Point(20, 0, 0));
    // The inner tangent is horizontal, so the curve peaks at the middle control point.
    for (const Point& p : samples)
        EXPECT_LE(p.y, 10.0f + 1e-4f);
    int visits = 0;
    // Returning false stops the walk: the callback agrees four times and refuses on the fifth, so
    // the rest of the curve is not visited.
    curve.WalkCurve([&visits](const Point&, const Point&) { return ++visits < 5; });
    EXPECT_EQ(visits, 5);
}

namespace {

// Tooth widths by id, as a scene's tooth-width measurements give them.
class WidthScene : public ArchScene {
public:
    void NotifyComponentsChanged() override { }
    void NotifyRepaint() override { }
    bool GetToothWidth(int toothId, float& width) const override
    {
        const auto found = widths.find(toothId);
        if (found == widths.end())
            return false;
        width = found->second;
        return true;
    }
    std::map<int, float> widths;
};

// Upper arch along x from 0 to 100 at the origin: the midline lies at x = 50.
void MakeStraightUpper(ArchMaxilla& arch)
{
    AddStraightForm(arch);
    // Replaces the starting position (0, -20, 3), so layout points can be read as positions on the
    // form.
    arch.Parameters.Position = Point(0, 0, 0);
}

} // namespace

// Each tooth starts where the previous one on its side ended, plus its own gap. With the midline
// moved by 4 to x = 54, tooth 8 takes 54 to 64, tooth 9 skips 2 and takes 66 to 71, and tooth 0
// runs the other way from 53 to 45.
TEST(ArchTest, BoltonLayoutFromTheMidline)
{
    struct Row {
        const char* name;
        std::map<int, float> widths;
        std::function<void(Arch&)> setUp;
        Arch::ToothEnds expected;
    };
    const Row rows[] = {
        { "one tooth each side", { { 8, 10.0f }, { 0, 8.0f } }, [](Arch&) {},
            { { 8, { Point(60, 0, 0), Point(50, 0, 0) } }, { 0, { Point(50, 0, 0), Point(42, 0, 0) } } } },
        { "unmeasured teeth take no room", { { 9, 10.0f }, { 11, 5.0f } }, [](Arch&) {},
            { { 9, { Point(60, 0, 0), Point(50, 0, 0) } }, { 11, { Point(65, 0, 0), Point(60, 0, 0) } } } },
        { "gaps and the midline offset", { { 8, 10.0f }, { 9, 5.0f }, { 0, 8.0f } },
            [](Arch& a) {
                a.StoreToothValue(9, 2.0f);
                a.StoreToothValue(0, 1.0f);
                a.Parameters.MiddlePointOffset = 4.0f;
            },
            { { 8, { Point(64, 0, 0), Point(54, 0, 0) } }, { 9, { Point(71, 0, 0), Point(66, 0, 0) } },
                { 0, { Point(53, 0, 0), Point(45, 0, 0) } } } },
        { "a tooth past the wire's end ends its side", { { 8, 30.0f }, { 9, 30.0f } }, [](Arch&) {},
            { { 8, { Point(80, 0, 0), Point(50, 0, 0) } } } },
        { "a lower tooth is not the upper arch's", { { 16, 10.0f } }, [](Arch&) {}, {} },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        WidthScene scene;
        scene.widths = row.widths;
        ArchMaxilla arch(&scene);
        MakeStraightUpper(arch);
        row.setUp(arch);
        const Arch::ToothEnds ends = arch.GetBoltonPoints();
        ASSERT_EQ(ends.size(), row.expected.size());
        for (const auto& entry : row.expected) {
            SCOPED_TRACE(entry.first);
            ASSERT_EQ(ends.count(entry.first), 1u);
            EXPECT_NEAR(ends.at(entry.first).first.Distance(entry.second.first), 0.0f, 1e-4f);
            EXPECT_NEAR(ends.at(entry.first).second.Distance(entry.second.second), 0.0f, 1e-4f);
        }
    }
}

// While ShowBolton is set, a point on both a tooth and the line gives the tooth. Id 0 is a real
// tooth and a miss is -1, so a result must not be tested against zero.
TEST(ArchTest, HitTestFindsBoltonTeethWhileShown)
{
    WidthScene scene;
    scene.widths = { { 8, 10.0f }, { 0, 8.0f } };
    ArchMaxilla arch(&scene);
    MakeStraightUpper(arch);
    EXPECT_EQ(arch.HitTest(55, 0.005f, Matrix()), Arch::kWholeArch);
    arch.Parameters.ShowBolton = true;
    EXPECT_EQ(arch.HitTest(55, 0.005f, Matrix()), 8);
    EXPECT_EQ(arch.HitTest(45, 0, Matrix()), 0);
    EXPECT_EQ(arch.HitTest(80, 0, Matrix()), Arch::kWholeArch);
    EXPECT_EQ(arch.HitTest(80, 1, Matrix()), -1);
}

// The expected position is the midpoint of the first two points; the wider pair 20 below them
// completes the plane. The unequal scale shows that placing the arch leaves it alone.
TEST(ArchTest, PositionedByFourPointsTheArchLiesInTheirPlane)
{
    struct Row {
        const char* name;
        float tilt; // degrees about x of the whole configuration
        Vector shift;
    };
    const Row rows[] = {
        { "level", 0.0f, Vector(0, 0, 0) },
        { "tilted", 30.0f, Vector(0, 0, 0) },
        { "tilted and moved", -20.0f, Vector(5, -7, 12) },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Matrix place;
        place.Translate(row.shift.x, row.shift.y, row.shift.z);
        place.RotateX(row.tilt);
        const Point points[4] = { Point(-10, 0, 0) * place, Point(10, 0, 0) * place,
            Point(-20, -20, 0) * place, Point(20, -20, 0) * place };
        ArchMandible arch(nullptr);
        arch.Parameters.Scale = Vector(2, 3, 4);
        arch.PositionArchByPoints(points);
        EXPECT_NEAR(arch.Parameters.Position.Distance(Point(0, 0, 0) * place), 0.0f, 1e-4f);
        EXPECT_EQ(arch.Parameters.Scale, Vector(2, 3, 4));
        // The arch's own x axis runs along the side points, its up axis across their plane.
        Matrix turn;
        // The turn is rebuilt from the stored angles about x, then y, then z; rotations do not
        // commute, so the order matters.
        turn.RotateX(arch.Parameters.Rotation.x);
        turn.RotateY(arch.Parameters.Rotation.y);
        turn.RotateZ(arch.Parameters.Rotation.z);
        Matrix tilt;
        tilt.RotateX(row.tilt);
        const Vector side = Vector(1, 0, 0) * tilt;
        const Vector up = Vector(0, 0, 1) * tilt;
        const Vector x = Vector(1, 0, 0) * turn;
        const Vector z = Vector(0, 0, 1) * turn;
        // The absolute value accepts an axis pointing either way along its line.
        EXPECT_NEAR(std::fabs(x.Dot(side)), 1.0f, 1e-4f);
        EXPECT_NEAR(std::fabs(z.Dot(up)), 1.0f, 1e-4f);
    }
}
