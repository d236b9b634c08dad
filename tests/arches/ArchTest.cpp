#include "zelk/arches/ArchCurve.h"
#include "zelk/arches/ArchMandible.h"
#include "zelk/arches/ArchMaxilla.h"
#include "zelk/math/Matrix.h"
#include "zelk/math/Vector.h"

#include <gtest/gtest.h>

#include <functional>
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
    arch.SelectShapeByIndex(arch.Shapes.size() - 1);
}

} // namespace

TEST(ArchTest, HitTestOfTheArchLine)
{
    struct Row {
        const char* name;
        std::function<void(Arch&)> setUp;
        float x, y;
        std::int32_t expected;
    };
    const Row rows[] = {
        { "on the line", [](Arch&) {}, 25.0f, -19.995f, Arch::kWholeArch },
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
    arch.Parameters.Scale = Vector(1, 2, 1);
    EXPECT_FLOAT_EQ(arch.GetLength(), 100.0f);
    arch.Move(Vector(1, 2, 3));
    EXPECT_EQ(arch.Parameters.Position, Point(1, -18, 3));
}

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
        { "the middle point mirrored onto itself", 1, true, { Point(0, 0, 0), Point(10, 4, 6), Point(20, 0, 0) } },
        { "index past the end", 3, true, { Point(0, 0, 0), Point(10, 0, 0), Point(20, 0, 0) } },
        { "negative index", -1, false, { Point(0, 0, 0), Point(10, 0, 0), Point(20, 0, 0) } },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ArchCurve curve(nullptr, 16, 24);
        curve.Points = { Point(0, 0, 0), Point(10, 0, 0), Point(20, 0, 0) };
        curve.MovePoint(row.index, d, row.mirror);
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
    EXPECT_EQ(samples[18], Point(10, 10, 0));
    EXPECT_EQ(samples.back(), Point(20, 0, 0));
    // The inner tangent is horizontal, so the curve peaks at the middle control point.
    for (const Point& p : samples)
        EXPECT_LE(p.y, 10.0f + 1e-4f);
    int visits = 0;
    curve.WalkCurve([&visits](const Point&, const Point&) { return ++visits < 5; });
    EXPECT_EQ(visits, 5);
}
