/*
 * Checks measures, derived points and line ends of a cephalometric analysis against values worked
 * out by hand. Small builders make records without IDs, and Fill numbers them by list position
 * before adding them, so a record names another by the place it has in its list. The fixture loads
 * one tracing for the measures, while the tests of derived points and line ends build their own.
 * Points lie in the plane x = 0, with y and z as the picture's two axes. A result that cannot be
 * worked out is an empty optional, which the tests keep apart from a real 0.
 */
#include "zelk/cephalometry/Cephalometry.h"
#include "zelk/cephalometry/CephalometryScene.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

using Zelk::Cephalometry::Cephalometry;
using Zelk::Cephalometry::CephalometryFunction;
using Zelk::Cephalometry::CephalometryLine;
using Zelk::Cephalometry::CephalometryPoint;
using Zelk::Cephalometry::MeasureValue;
using Zelk::Math::Point;

namespace {

// A scene that moves every object by a fixed offset.
class OffsetScene : public Zelk::Cephalometry::CephalometryScene {
public:
    void NotifyComponentsChanged() override { }
    void NotifyRepaint() override { }
    void NotifyModified() override { }
    void NotifyCephalometryChanged(bool) override { }
    Zelk::Math::Matrix GetObjectMatrix(int objectType) const override
    {
        Zelk::Math::Matrix m;
        // Objects of other types get the matrix without this shift, so a point moves only if its
        // object type reaches this call as 7.
        if (objectType == 7)
            m.Translate(5.0f, 1.0f, 2.0f);
        return m;
    }
};

// The ID is left at its default because Fill overwrites it. The placed flag marks a point that has
// a position of its own, unlike the results of Derived.
CephalometryPoint Traced(const Point& position)
{
    CephalometryPoint point;
    point.position = position;
    point.placed = true;
    return point;
}

// The meaning of the arguments depends on the function code: 1 projects point arg2 onto line arg1,
// 2 takes the middle of two points, 3 crosses two lines, and 4 turns point arg2 about point arg1
// by arg3 degrees. The position stays unset, since it has to come from the references.
CephalometryPoint Derived(int function, int arg1, int arg2, float arg3 = 0.0f)
{
    CephalometryPoint point;
    point.function = function;
    point.arguments[0] = arg1;
    point.arguments[1] = arg2;
    point.argument3 = arg3;
    return point;
}

// The parallel code selects the construction: 0 is the plain segment, 1 and 2 are perpendiculars
// through the first or second point, and 3 and 4 are lines through the first point that change
// only z or only y.
CephalometryLine Line(int p1, int p2, int parallel = 0)
{
    CephalometryLine line;
    line.firstPointId = p1;
    line.secondPointId = p2;
    line.parallel = parallel;
    return line;
}

// An argument of -1 names nothing, so a measure with two operands can leave the last two at their
// defaults.
CephalometryFunction Function(int task, int a1, int a2, int a3 = -1, int a4 = -1)
{
    CephalometryFunction function;
    function.task = task;
    function.arguments[0] = a1;
    function.arguments[1] = a2;
    function.arguments[2] = a3;
    function.arguments[3] = a4;
    return function;
}

// Records get IDs equal to their list positions, as the wizard numbers them.
void Fill(Cephalometry& analysis, std::vector<CephalometryPoint> points, std::vector<CephalometryLine> lines,
    std::vector<CephalometryFunction> functions = {})
{
    // The lists are taken by value, so numbering them here leaves the caller's records alone. An
    // ID set beforehand is lost, and a test that needs another ID has to add that record itself.
    for (std::size_t i = 0; i < points.size(); ++i) {
        points[i].id = int(i);
        analysis.AddPoint(points[i]);
    }
    for (std::size_t i = 0; i < lines.size(); ++i) {
        lines[i].id = int(i);
        analysis.AddLine(lines[i]);
    }
    for (std::size_t i = 0; i < functions.size(); ++i) {
        functions[i].id = int(i);
        analysis.AddFunction(functions[i]);
    }
}

void ExpectPoint(const std::optional<Point>& actual, const Point& expected)
{
    // The ASSERT leaves only this helper, which is enough to keep the reads below off an empty
    // optional. The calling test goes on with its next check.
    ASSERT_TRUE(actual.has_value());
    EXPECT_NEAR(actual->x, expected.x, 1e-4);
    EXPECT_NEAR(actual->y, expected.y, 1e-4);
    EXPECT_NEAR(actual->z, expected.z, 1e-4);
}

// A lateral cephalogram, in millimetres: sella, nasion, A and B points, and a few plain points
// for the measures' edge cases.
enum : int { S, N, A, B, P10, Q10, R, Thirty, P5, Below2, Above3, Steep1, Steep2, kPointCount };
// The order must match the list of lines in SetUp, because Fill turns list positions into IDs.
// kLineCount is then the first ID without a line, and the table of measures uses it as such.
enum : int { SN, NA, SP, SThirty, SQ, Zero, AB, SSteep1, SSteep2, kLineCount };
// These follow the list of functions in SetUp in the same way. Minus2 and Plus3 are signed
// distances to S-N of points at z = -2 and z = 3. NotAvailable is a proportion whose second
// section runs from A to A, so it has no length to divide by. LoopA and LoopB name each other.
enum : int { Minus2, Plus3, SumOfBoth, SumOfItself, LoopA, LoopB, NotAvailable, SumSkipping, kFunctionCount };

class CephalometryMeasuresTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The lists have to keep the order of the three enums above. Inserting a record in the
        // middle without its enum name would shift the IDs after it, and the measures would then
        // read other points or lines without any error.
        Fill(analysis,
            { Traced(Point(0, 0, 0)), Traced(Point(0, 70, 0)), Traced(Point(0, 65, -50)),
                Traced(Point(0, 55, -100)), Traced(Point(0, 10, 0)), Traced(Point(0, 0, 10)),
                Traced(Point(0, 10, 10)), Traced(Point(0, 8.660254f, 5)), Traced(Point(0, 5, 0)),
                Traced(Point(0, 3, -2)), Traced(Point(0, 3, 3)), Traced(Point(0, 3, 7)), Traced(Point(0, 6, 14)) },
            { Line(S, N), Line(N, A), Line(S, P10), Line(S, Thirty), Line(S, Q10), Line(S, S), Line(A, B),
                Line(S, Steep1), Line(S, Steep2) },
            { Function(11, Below2, SN), Function(11, Above3, SN), Function(13, Minus2, -1, Plus3, -1),
                Function(13, SumOfItself, -1), Function(13, LoopB, -1), Function(13, LoopA, -1),
                Function(8, S, P10, A, A), Function(13, Minus2, NotAvailable) });
    }
    Cephalometry analysis;
};

} // namespace

TEST_F(CephalometryMeasuresTest, EveryTaskGivesItsHandComputedValue)
{
    struct Row {
        const char* name;
        int task;
        int args[4];
        // For task 4 this flag chooses between the angle and the rest to 360, for task 5 between
        // the angle and the rest to 180, and for task 10 it turns the sign. The rows for lengths
        // pass false.
        bool angle;
        // Empty means that no value may come back. This differs from an expected 0, which the
        // header, a sum naming nothing and the unknown tasks 0 and 14 do return.
        std::optional<float> expected;
        float tolerance;
    };
    const std::optional<float> none;
    // Angles of task 4 have their vertex at the second point: for SNA the arms from N are (-70, 0)
    // and (-5, -50), and atan(50 / 5) gives 84.289. Task 13 adds magnitudes, so -2 and 3 give 5
    // and not 1. Task 9 is positive when the first point's foot is nearer to the reference: A and
    // B have their feet at y = 65 and 55, which gives 10 towards N at 70, and -10 when B itself is
    // the reference.
    const Row rows[] = {
        { "distance S-N", 1, { S, N, -1, -1 }, false, 70.0f, 1e-4f },
        { "A below S-N", 2, { A, SN, -1, -1 }, false, 50.0f, 1e-4f },
        { "signed: A below S-N", 11, { A, SN, -1, -1 }, false, -50.0f, 1e-4f },
        { "signed: across the line the sign turns", 11, { R, SN, -1, -1 }, false, 10.0f, 1e-4f },
        { "zero-length line, unsigned", 2, { A, Zero, -1, -1 }, false, none, 0 },
        { "zero-length line, signed", 11, { A, Zero, -1, -1 }, false, none, 0 },
        { "segments S-N and A-B", 3, { SN, AB, -1, -1 }, false, 50.0f, 1e-4f },
        { "segments meeting at N", 3, { SN, NA, -1, -1 }, false, 0.0f, 1e-4f },
        { "SNA", 4, { S, N, A, -1 }, true, 84.289407f, 1e-3f },
        { "SNB", 4, { S, N, B, -1 }, true, 81.469234f, 1e-3f },
        { "ANB", 4, { A, N, B, -1 }, true, 2.820172f, 1e-3f },
        { "right angle with Angle", 4, { P10, S, Q10, -1 }, true, 90.0f, 1e-4f },
        { "right angle without Angle", 4, { P10, S, Q10, -1 }, false, 270.0f, 1e-4f },
        { "arm of no length", 4, { S, S, Q10, -1 }, true, none, 0 },
        { "lines at 30 degrees", 5, { SP, SThirty, -1, -1 }, true, 30.0f, 1e-3f },
        { "lines at 30 degrees, complement", 5, { SP, SThirty, -1, -1 }, false, 150.0f, 1e-3f },
        { "right angle either way", 5, { SP, SQ, -1, -1 }, false, 90.0f, 1e-4f },
        { "parallel lines", 5, { SSteep1, SSteep2, -1, -1 }, true, 0.0f, 0.05f },
        { "line of no length", 5, { SP, Zero, -1, -1 }, true, none, 0 },
        { "A and B along S-N", 6, { A, B, SN, -1 }, false, 10.0f, 1e-4f },
        { "along a line of no length", 6, { A, B, Zero, -1 }, false, none, 0 },
        { "header", 7, { -1, -1, -1, -1 }, false, 0.0f, 0 },
        { "proportion", 8, { S, P5, S, P10 }, false, 50.0f, 1e-4f },
        { "proportion of a section of no length", 8, { S, P5, A, A }, false, none, 0 },
        { "signed along S-N, A nearer to N", 9, { SN, A, B, N }, false, 10.0f, 1e-4f },
        { "signed along S-N, B is the reference", 9, { SN, A, B, B }, false, -10.0f, 1e-4f },
        { "signed along a line of no length", 9, { Zero, A, B, N }, false, none, 0 },
        { "signed angle, p3 on the left", 10, { S, P10, R, -1 }, true, -90.0f, 1e-4f },
        { "signed angle, p3 on the left, negated", 10, { S, P10, R, -1 }, false, 90.0f, 1e-4f },
        { "signed angle, arm of no length", 10, { S, S, R, -1 }, true, none, 0 },
        { "difference of sections", 12, { S, P5, S, P10 }, false, -5.0f, 1e-4f },
        { "sum of -2 and 3", 13, { Minus2, -1, Plus3, -1 }, false, 5.0f, 1e-4f },
        { "sum leaves out a term not available", 13, { Minus2, NotAvailable, -1, -1 }, false, 2.0f, 1e-4f },
        { "sum of nothing available", 13, { NotAvailable, -1, -1, -1 }, false, none, 0 },
        { "sum naming nothing", 13, { -1, -1, -1, -1 }, false, 0.0f, 0 },
        { "sum naming itself", 13, { SumOfItself, -1, -1, -1 }, false, none, 0 },
        { "sums naming each other", 13, { LoopA, -1, -1, -1 }, false, none, 0 },
        { "point that does not exist", 1, { S, 99, -1, -1 }, false, none, 0 },
        { "line that does not exist", 2, { A, kLineCount, -1, -1 }, false, none, 0 },
        { "task 0", 0, { S, N, -1, -1 }, false, 0.0f, 0 },
        { "task 14", 14, { S, N, -1, -1 }, false, 0.0f, 0 },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The measure is asked for by task and arguments, without a stored record of its own. Sums
        // still look up stored functions by ID, so SetUp must have added those first.
        const MeasureValue value
            = analysis.GetFunctionValue(row.task, row.args[0], row.args[1], row.args[2], row.args[3], row.angle);
        if (!row.expected) {
            // The streamed value is read only when the check fails, and it fails only if there is
            // a value, so the empty optional is not dereferenced.
            EXPECT_FALSE(value.has_value()) << *value;
            continue;
        }
        // This ends the whole test at the first missing value, because the checks below
        // dereference it. The rows after it are then not run.
        ASSERT_TRUE(value.has_value());
        EXPECT_TRUE(std::isfinite(*value));
        EXPECT_NEAR(*value, *row.expected, row.tolerance);
    }
}

TEST_F(CephalometryMeasuresTest, RecordsAndSumsReadTheirFunctions)
{
    // A missing value turns into -1, which matches none of the expected numbers, so it shows up as
    // a failed comparison and not as a read of an empty optional.
    EXPECT_FLOAT_EQ(analysis.GetFunctionValueAt(SumOfBoth).value_or(-1), 5.0f);
    EXPECT_FALSE(analysis.GetFunctionValueAt(SumOfItself));
    EXPECT_FALSE(analysis.GetFunctionValueAt(LoopA));
    // The index one past the last function gives an empty value and no access beyond the list.
    EXPECT_FALSE(analysis.GetFunctionValueAt(kFunctionCount));
    EXPECT_FLOAT_EQ(analysis.GetSumOfFunctions(Minus2, -1, Plus3, -1).value_or(-1), 5.0f);
    EXPECT_FLOAT_EQ(analysis.GetDistancePointPoint(S, N).value_or(-1), 70.0f);
}

TEST(CephalometryUnitsTest, EachTaskNamesItsUnit)
{
    // A header has an empty unit, while codes outside 1 to 13 give the word "none", which tasks 11
    // and 13 give as well. The text alone therefore does not tell an unknown task from a known
    // one.
    const std::pair<int, const wchar_t*> rows[] = { { 1, L"mm" }, { 2, L"mm" }, { 3, L"mm" }, { 4, L"deg" },
        { 5, L"deg" }, { 6, L"mm" }, { 7, L"" }, { 8, L"%" }, { 9, L"mm" }, { 10, L"deg" }, { 11, L"none" },
        { 12, L"mm" }, { 13, L"none" }, { 0, L"none" }, { -3, L"none" }, { 14, L"none" } };
    for (const auto& [task, unit] : rows)
        EXPECT_EQ(Cephalometry::GetFunctionUnit(task), unit) << task;
}

TEST(CephalometryDerivedPointsTest, DerivedKindsLieAtTheirExactPositions)
{
    Cephalometry analysis;
    // 0-3 traced; lines 0 (0-1) and 1 (2-3) cross at (0, 5, 5); line 2 (0-4) is parallel to line 0.
    Fill(analysis,
        { Traced(Point(0, 0, 0)), Traced(Point(0, 10, 10)), Traced(Point(0, 10, 0)), Traced(Point(0, 0, 10)),
            Traced(Point(0, 20, 20)), Traced(Point(0, 10, 20)), Traced(Point(0, 30, 40)), Derived(2, 5, 6),
            Derived(4, 0, 2, 90.0f), Derived(1, 0, 2), Derived(3, 0, 1), Derived(3, 0, 2), Derived(2, 7, 8) },
        { Line(0, 1), Line(2, 3), Line(0, 4) });
    // The middle of points 5 and 6: (10 + 30) / 2 = 20 and (20 + 40) / 2 = 30.
    ExpectPoint(analysis.FindPointPosition(7), Point(0, 20, 30));
    // Point 2 at (10, 0) is turned by 90 degrees about point 0. Positive angles thus lead from +y
    // towards +z.
    ExpectPoint(analysis.FindPointPosition(8), Point(0, 0, 10));
    ExpectPoint(analysis.FindPointPosition(9), Point(0, 5, 5));
    ExpectPoint(analysis.FindPointPosition(10), Point(0, 5, 5));
    EXPECT_FALSE(analysis.FindPointPosition(11)) << "parallel lines do not cross";
    // The getter gives a default point where the finder gives an empty optional, so a caller that
    // must notice a missing position needs FindPointPosition.
    EXPECT_EQ(analysis.GetPointPosition(11), Point());
    // Points 7 and 8 are at (20, 30) and (0, 10), so their middle is (10, 20). Getting there needs
    // both references resolved first.
    ExpectPoint(analysis.FindPointPosition(12), Point(0, 10, 20)); // derived from derived points
    EXPECT_EQ(analysis.GetPointPosition(42), Point());
    // An unknown ID gives 0, which is also the position of the first point, so the result cannot
    // serve as a test of whether the ID exists.
    EXPECT_EQ(analysis.IndexOfPointId(42), 0);
    EXPECT_EQ(analysis.GetPointPositionAt(7), analysis.GetPointPosition(7));
}

TEST(CephalometryDerivedPointsTest, ProjectionNeedsALineOfThatId)
{
    Cephalometry analysis;
    Fill(analysis, { Traced(Point(0, 0, 0)), Traced(Point(0, 10, 0)), Traced(Point(0, 4, 7)), Derived(1, 0, 2) },
        { Line(0, 1) });
    ExpectPoint(analysis.FindPointPosition(3), Point(0, 4, 0));
    // The line is still at position 0 but no line has the ID 0: nothing to read the ends from.
    Cephalometry renumbered;
    CephalometryLine line = Line(0, 1);
    line.id = 5;
    Fill(renumbered, { Traced(Point(0, 0, 0)), Traced(Point(0, 10, 0)), Traced(Point(0, 4, 7)), Derived(1, 0, 2) }, {});
    renumbered.AddLine(line);
    EXPECT_FALSE(renumbered.FindPointPosition(3));
}

TEST(CephalometryDerivedPointsTest, PointsReferringToThemselvesAreNotAvailable)
{
    Cephalometry analysis;
    // 0 is the mid point of itself and 1; 2 and 3 are rotations of each other.
    Fill(analysis, { Derived(2, 0, 1), Traced(Point(0, 2, 2)), Derived(4, 1, 3, 10.0f), Derived(4, 1, 2, 10.0f) }, {},
        { Function(1, 0, 1), Function(1, 2, 1) });
    // Working out either of these points leads back to the point itself, so the search has to
    // notice the cycle and end with no position. Point 1 is traced, yet one good reference is not
    // enough.
    EXPECT_FALSE(analysis.FindPointPosition(0));
    EXPECT_FALSE(analysis.FindPointPosition(2));
    // A missing point carries over to the measure: both distances end at the traced point 1, but
    // their other end has no position.
    EXPECT_FALSE(analysis.GetFunctionValueAt(0));
    EXPECT_FALSE(analysis.GetFunctionValueAt(1));
}

TEST(CephalometryDerivedPointsTest, SharedReferencesAreWorkedOutOnce)
{
    // Each point is the mid point of the one before, named twice: 2^200 paths without memory.
    Cephalometry analysis;
    // The middle of a point and itself is that same point, so the coordinates must come through
    // all 199 steps unchanged.
    std::vector<CephalometryPoint> points { Traced(Point(0, 64, 32)) };
    for (int i = 1; i < 200; ++i)
        points.push_back(Derived(2, i - 1, i - 1));
    Fill(analysis, points, {});
    ExpectPoint(analysis.FindPointPosition(199), Point(0, 64, 32));
}

TEST(CephalometryDerivedPointsTest, ToothPointFollowsItsObject)
{
    // Declared ahead of the analysis, which is given its address, so the scene is destroyed after
    // the analysis.
    OffsetScene scene;
    Cephalometry analysis;
    // As a plain derived point this would be the middle of point 1 with itself, at (9, 9). The
    // expected (2, 3) shows that the tooth flag comes before the function code.
    CephalometryPoint tooth = Derived(2, 1, 1);
    tooth.toothPoint = true;
    tooth.picked.position = Point(0, 1, 1);
    tooth.picked.objectType = 7;
    Fill(analysis, { tooth, Traced(Point(0, 9, 9)) }, {});
    EXPECT_EQ(analysis.GetPointPosition(0), Point()) << "without a scene";
    analysis.SetScene(&scene);
    // The picked (1, 1) moves by 1 in y and 2 in z. The shift of 5 along x does not appear, so the
    // result stays in the picture plane.
    ExpectPoint(analysis.FindPointPosition(0), Point(0, 2, 3));
    EXPECT_EQ(analysis.GetPointPositionById(0), analysis.GetPointPosition(0));
}

TEST(CephalometryLineEndsTest, ConstructionsOfLines)
{
    OffsetScene scene;
    struct Row {
        const char* name;
        Point first;
        Point second;
        int parallel;
        Point end1;
        Point end2;
    };
    // Both perpendiculars reach 30 to either side of their point although the segment is only 10
    // long, and the parallels run 10 from the first point wherever the second one lies. The two
    // ends are compared in order, so swapped ends fail too.
    const Row rows[] = {
        { "perpendicular through the first point", Point(0, 0, 0), Point(0, 0, 10), 1, Point(0, 30, 0),
            Point(0, -30, 0) },
        { "perpendicular of a horizontal line is vertical", Point(0, 0, 0), Point(0, 10, 0), 1, Point(0, 0, 30),
            Point(0, 0, -30) },
        { "perpendicular through the second point", Point(0, 0, 0), Point(0, 10, 0), 2, Point(0, 10, -30),
            Point(0, 10, 30) },
        { "parallel to X", Point(0, 5, 5), Point(0, 9, 9), 3, Point(0, 5, 5), Point(0, 5, 15) },
        { "parallel to Y", Point(0, 5, 5), Point(0, 9, 9), 4, Point(0, 5, 5), Point(0, 15, 5) },
        { "segment", Point(0, 5, 5), Point(0, 9, 9), 0, Point(0, 5, 5), Point(0, 9, 9) },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A fresh analysis for each row keeps IDs unique, since Fill starts at 0 again each time.
        Cephalometry analysis;
        analysis.SetScene(&scene);
        Fill(analysis, { Traced(row.first), Traced(row.second) }, { Line(0, 1, row.parallel) });
        Point a, b;
        ASSERT_TRUE(analysis.GetLineEnds(0, a, b));
        ExpectPoint(a, row.end1);
        ExpectPoint(b, row.end2);
    }
}

TEST(CephalometryLineEndsTest, PerpendicularIsTheSameBeforeAndAfterThePictureIsDrawn)
{
    // A horizontal reference line: the perpendicular through its first point stands vertical, 60
    // long, with nothing of the drawn picture needed.
    OffsetScene scene;
    Cephalometry analysis;
    analysis.SetScene(&scene);
    Fill(analysis, { Traced(Point(0, 2, 3)), Traced(Point(0, 40, 3)), Traced(Point(0, 7, 50)) },
        { Line(0, 1, 1), Line(0, 1) });
    Point a, b;
    ASSERT_TRUE(analysis.GetLineEnds(0, a, b));
    EXPECT_FLOAT_EQ(a.y, b.y);
    EXPECT_FLOAT_EQ(Zelk::Math::Distance(a, b), 60.0f);
    EXPECT_FLOAT_EQ(analysis.GetAngleTwoLines(0, 1, true).value_or(-1), 90.0f);
    // The perpendicular stands at y = 2 and the point at y = 7. Its z of 50 lies beyond the drawn
    // end at 33, so the distance of 5 is measured to the endless line and not to the segment.
    EXPECT_FLOAT_EQ(analysis.GetDistancePointLine(2, 0, false).value_or(-1), 5.0f);
}

TEST(CephalometryLineEndsTest, WithoutASceneOnlyTheMeasuresAlongALineKeepBothPoints)
{
    Cephalometry analysis;
    Fill(analysis, { Traced(Point(0, 0, 0)), Traced(Point(0, 10, 10)), Traced(Point(0, 4, 9)), Traced(Point(0, 7, 1)) },
        { Line(0, 1, 1), Line(0, 1, 4) });
    Point a, b;
    ASSERT_TRUE(analysis.GetLineEnds(0, a, b));
    EXPECT_EQ(b, Point(0, 10, 10)) << "a perpendicular keeps its points";
    // Unlike the perpendicular above, this construction takes effect without a scene: the end
    // moves from (10, 10) to (10, 0).
    ASSERT_TRUE(analysis.GetLineEnds(1, a, b));
    EXPECT_EQ(b, Point(0, 10, 0)) << "parallel to Y";
    // Along line 1 as drawn (parallel to Y) the feet would be 3 apart; along its two points 5 / sqrt(2).
    EXPECT_NEAR(analysis.GetDistanceAlongLine(2, 3, 1).value_or(-1), 5.0f / std::sqrt(2.0f), 1e-4);
}
