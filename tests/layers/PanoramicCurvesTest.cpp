/*
 * Exercises a dental curve per jaw: control points are joined into a smooth sampled line, and
 * sixteen teeth are laid out along it by distance from its start. Most tests build a straight
 * curve, so that a tooth's distance equals its x and expected values can be worked out by hand.
 * Adding the second point triggers the first layout; writing controlPoints directly does not, so
 * such tests call CalculateTeethPositions themselves or look only at the walk and the length. Jaw
 * 0 holds teeth 11 to 28, jaw 1 teeth 31 to 48.
 */
#include "zelk/layers/PanoramicCurves.h"
#include "zelk/math/ValueForms.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>

using Zelk::Layers::PanoramicCurves;
using Zelk::Math::Point;
using Zelk::Math::Vector;

namespace {

using Tooth = PanoramicCurves::ToothPositionOnCurve;

// A straight maxilla curve along +x, drawn in an axial view.
PanoramicCurves Straight(float length)
{
    PanoramicCurves curves;
    PanoramicCurves::Curve& curve = curves.GetCurve(0);
    // The axes go in before the points, because the second AddPoint already places the teeth and
    // their directions.
    curve.startU = Vector(1, 0, 0);
    curve.startV = Vector(0, 1, 0);
    curves.AddPoint(Point(0, 0, 0));
    curves.AddPoint(Point(length, 0, 0));
    return curves;
}

// Moves the end point in place and lays out again. The teeth already on the curve are kept and
// adjusted, which differs from building a new curve of that length.
void SetLength(PanoramicCurves& curves, float length)
{
    curves.GetCurrentCurve().controlPoints[1] = Point(length, 0, 0);
    curves.CalculateTeethPositions();
}

// Keyed by tooth number, so two teeth with the same number would collapse into one entry; a size
// of 16 therefore also shows that the numbers differ. The result is a copy that later layouts
// leave alone.
std::map<int, float> Distances(const PanoramicCurves& curves)
{
    std::map<int, float> result;
    for (const Tooth& tooth : curves.GetCurrentCurve().toothPositions)
        result[tooth.toothNumber] = tooth.distance;
    return result;
}

int CountSamples(const PanoramicCurves& curves)
{
    int count = 0;
    curves.WalkCurve([&count](int&, Point*) { ++count; });
    return count;
}

// Looks at both jaws, whichever is current, and at the per-jaw scale and half length too, since a
// division by a zero length or width would show up there first.
bool AllFinite(const PanoramicCurves& curves)
{
    for (int jaw = 0; jaw < 2; ++jaw) {
        for (const Tooth& tooth : curves.GetCurve(jaw).toothPositions)
            if (!std::isfinite(tooth.distance) || !std::isfinite(tooth.position.x) || !std::isfinite(tooth.direction.y))
                return false;
        if (!std::isfinite(curves.scale[jaw]) || !std::isfinite(curves.halfLength[jaw]))
            return false;
    }
    return true;
}

} // namespace

TEST(PanoramicCurves, SamplingAndLength)
{
    struct Case {
        const char* name;
        std::vector<Point> points;
        // The counts fit one sample per 5 mm of a span, with at least 10: 100 mm gives 20, 52 mm
        // gives 10, and 4 mm is raised to 10. Spans of 30 and 60 mm give 10 + 12 = 22.
        int samples;
        float length;
    };
    const std::vector<Case> cases = {
        { "4 mm", { Point(0, 0, 0), Point(0, 4, 0) }, 10, 4.0f },
        { "100 mm", { Point(0, 0, 0), Point(100, 0, 0) }, 20, 100.0f },
        { "52 mm", { Point(0, 0, 0), Point(0, 0, 52) }, 10, 52.0f },
        { "two segments, junction visited twice", { Point(0, 0, 0), Point(30, 0, 0), Point(30, 60, 0) }, 22, -1.0f },
        { "one point", { Point(1, 2, 3) }, 0, 0.0f },
        { "zero length", { Point(5, 5, 5), Point(5, 5, 5) }, 10, 0.0f },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PanoramicCurves curves;
        // Set directly, without AddPoint: the walk and the length need only the points, not a
        // tooth layout.
        curves.GetCurrentCurve().controlPoints = c.points;
        EXPECT_EQ(CountSamples(curves), c.samples);
        // A negative length marks the row whose curved length has no simple exact value; it gets a
        // lower bound instead.
        if (c.length >= 0.0f)
            EXPECT_NEAR(curves.GetCurrentLength(), c.length, 1e-4);
        else
            EXPECT_GT(curves.GetCurrentLength(), 60.0f); // bends round the corner, longer than the chord
    }
}

// Through an inner point the curve keeps one tangent; the transform moves the points before the handles.
TEST(PanoramicCurves, SmoothChainWithTransform)
{
    const std::vector<Point> points = { Point(0, 0, 0), Point(10, 10, 0), Point(20, 0, 0), Point(40, 5, 0) };
    std::vector<Point> samples;
    PanoramicCurves::WalkControlPoints(points, [&samples](int&, Point* pair) { samples.push_back(pair[0]); });
    ASSERT_EQ(samples.size(), 30u);
    // Three spans of 10 samples each: the last sample of one span and the first of the next are
    // the same point, so 9 equals 10 and 19 equals 20.
    for (std::size_t junction : { std::size_t(9), std::size_t(19) })
        EXPECT_EQ(samples[junction + 1], samples[junction]);
    // A symmetric corner: the pieces on either side mirror each other about the tangent (+x), where
    // a chain without handles would turn by 90 degrees.
    std::vector<Point> corner;
    PanoramicCurves::WalkControlPoints({ Point(0, 0, 0), Point(10, 10, 0), Point(20, 0, 0) },
        [&corner](int&, Point* pair) { corner.push_back(pair[0]); });
    ASSERT_EQ(corner.size(), 20u);
    // Samples 9 and 10 coincide at the corner, so the direction in comes from 8 to 9 and the
    // direction out from 10 to 11. Using 9 to 10 would give a zero vector.
    const Vector in = Zelk::Math::Unit(Vector(corner[9] - corner[8]));
    const Vector out = Zelk::Math::Unit(Vector(corner[11] - corner[10]));
    EXPECT_NEAR(in.x, out.x, 1e-5);
    EXPECT_NEAR(in.y, -out.y, 1e-5);
    // The two chords meet at a right angle, which would give a dot product of 0 without smoothing.
    EXPECT_GT(in.Dot(out), 0.9f);
    PanoramicCurves curves;
    curves.GetCurrentCurve().controlPoints = points;
    double doubled = 0.0;
    PanoramicCurves::WalkControlPoints(
        points,
        [&doubled](int& k, Point* pair) {
            // The first sample has no step behind it, so pair[1] is read only from the second one
            // on.
            if (k != 0)
                doubled += Vector(pair[1] - pair[0]).Length();
        },
        [](const Point& p) { return p * 2.0f; });
    // Doubling takes the longest span from about 20.6 to 41.2 mm, which still gets 10 samples.
    // Both walks thus cut the curve at the same places, and the lengths differ by exactly the
    // factor 2.
    EXPECT_NEAR(doubled, 2.0 * curves.GetCurrentLength(), 1e-3);
}

// A span's sample count stays bounded however far apart its points are, and a point no scan can
// hold is told apart from one a scan can.
TEST(PanoramicCurves, FarPointsGiveABoundedWalk)
{
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Row {
        const char* name;
        float far;
        bool plausible;
        std::size_t samples;
    };
    // 500 mm at 5 mm a sample gives 100. The last four rows would ask for a vast or undefined
    // count and must stop at 10000; squaring 1e38 already overflows a float.
    const Row rows[] = {
        { "inside a scan", 500.0f, true, 100 },
        { "at the reach", PanoramicCurves::kControlPointReach, true, 2000 },
        { "5e9 away", 5e9f, false, 10000 },
        { "1e38 away", 1e38f, false, 10000 },
        { "infinite", inf, false, 10000 },
        { "not a number", nan, false, 10000 },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(PanoramicCurves::IsPlausibleControlPoint(Point(0.0f, row.far, 0.0f)), row.plausible);
        // The negative side and another axis, so that a check of one coordinate or one sign would
        // not pass.
        EXPECT_EQ(PanoramicCurves::IsPlausibleControlPoint(Point(-row.far, 0.0f, 0.0f)), row.plausible);
        std::size_t samples = 0;
        PanoramicCurves::WalkControlPoints({ Point(0, 0, 0), Point(row.far, 0, 0) }, [&samples](int&, Point*) { ++samples; });
        EXPECT_EQ(samples, row.samples);
    }
    EXPECT_TRUE(PanoramicCurves::IsPlausibleControlPoint(Point(0.0f, 0.0f, 0.0f)));
}

TEST(PanoramicCurves, DefaultLayoutShrinkAndGrow)
{
    PanoramicCurves curves = Straight(140.4f);
    ASSERT_EQ(curves.GetCurrentCurve().toothPositions.size(), 16u);
    EXPECT_EQ(curves.scale[0], 1.0f);
    std::map<int, float> start = Distances(curves);
    // The teeth are centred on the middle, 70.2: the front ones have half width 3.9, giving 66.3
    // and 74.1. The outer ones, half width 5.2, just touch the ends at 5.2 and 140.4 - 5.2 =
    // 135.2.
    const std::pair<int, float> expected[] = { { 11, 66.3f }, { 21, 74.1f }, { 18, 5.2f }, { 28, 135.2f } };
    for (const auto& e : expected)
        EXPECT_NEAR(start[e.first], e.second, 1e-3) << e.first;
    EXPECT_EQ(curves.GetCurrentCurve().toothPositions.front().toothNumber, 18);
    EXPECT_EQ(curves.GetCurrentCurve().toothPositions.back().toothNumber, 28);
    // Placed on the curve, across it.
    const Tooth tooth = curves.GetToothPosition(21);
    EXPECT_NEAR(tooth.position.x, 74.1f, 1e-3);
    EXPECT_NEAR(tooth.direction.y, 1.0f, 1e-6);

    SetLength(curves, 100.0f);
    const float s = 100.0f / 140.4f;
    EXPECT_NEAR(curves.scale[0], s, 1e-6);
    const std::vector<Tooth>& teeth = curves.GetCurrentCurve().toothPositions;
    // The widths shrink by s, about 0.712, and the row is pushed back from the end: the last
    // centre is one scaled half width inside, 100 - 3.7 = 96.3, and the next is three inside,
    // 88.9.
    EXPECT_NEAR(teeth[15].distance, 100.0f - s * 5.2f, 1e-3);
    EXPECT_NEAR(teeth[14].distance, 100.0f - 3.0f * s * 5.2f, 1e-3);
    EXPECT_GE(teeth[0].distance - s * teeth[0].halfWidth, -1e-3f);
    // Neighbours may touch but not overlap at the shrunken width; 1e-3 absorbs rounding.
    for (std::size_t k = 1; k < teeth.size(); ++k)
        EXPECT_GE(teeth[k].distance - s * teeth[k].halfWidth + 1e-3f, teeth[k - 1].distance + s * teeth[k - 1].halfWidth);
    // Copied now, because the next SetLength changes the teeth that the reference above looks at.
    const std::map<int, float> shrunk = Distances(curves);

    SetLength(curves, 140.4f);
    EXPECT_EQ(curves.scale[0], 1.0f);
    // Growing shifts the whole row by half the added length, (140.4 - 100) / 2 = 20.2, and does
    // not spread it out again: tooth 28 goes from 96.3 to 116.5, not back to 135.2.
    for (const auto& entry : Distances(curves))
        EXPECT_NEAR(entry.second, shrunk.at(entry.first) + 20.2f, 1e-3) << entry.first;
    EXPECT_TRUE(AllFinite(curves));
}

TEST(PanoramicCurves, MandibleDefaults)
{
    PanoramicCurves curves;
    curves.SwitchJaw(1);
    curves.AddPoint(Point(0, 0, 0));
    // One point has no length to place teeth on, so the layout waits for the second.
    EXPECT_TRUE(curves.GetCurrentCurve().toothPositions.empty());
    curves.AddPoint(Point(0, 0, 68.0f)); // shorter than the 136 mm the teeth need
    const std::map<int, float> d = Distances(curves);
    ASSERT_EQ(d.size(), 16u);
    EXPECT_NEAR(curves.scale[1], 0.5f, 1e-5);
    // Laid out for the full width, then pushed back inside the curve at half width.
    EXPECT_NEAR(d.at(38), 68.0f - 2.8f, 1e-3);
    // Half width 2.8 at scale 0.5 is 1.4, so the two front teeth sit at 32.6 and 35.4 on either
    // side of the middle, 34.
    EXPECT_NEAR(d.at(41), 34.0f - 1.4f, 1e-3);
    EXPECT_NEAR(d.at(31), 34.0f + 1.4f, 1e-3);
    EXPECT_TRUE(curves.GetCurve(0).controlPoints.empty());
}

// Short or damaged curves lay out nothing and leave no NaN anywhere.
TEST(PanoramicCurves, DegenerateCurves)
{
    PanoramicCurves zero;
    zero.AddPoint(Point(5, 5, 5));
    zero.AddPoint(Point(5, 5, 5));
    EXPECT_TRUE(zero.GetCurrentCurve().toothPositions.empty());
    EXPECT_EQ(zero.GetCurrentLength(), 0.0f);
    // With no teeth laid out this has nothing to move, and it must not bring in a NaN.
    zero.MoveTooth(11, Point(1, 1, 1));
    EXPECT_TRUE(AllFinite(zero));

    PanoramicCurves few = Straight(50.0f);
    few.GetCurrentCurve().toothPositions.resize(3);
    // Zero widths make the total width zero, so a scale of length over width would divide by it;
    // the scale has to stay 1 and the three teeth are kept, not replaced by sixteen.
    for (Tooth& tooth : few.GetCurrentCurve().toothPositions)
        tooth.halfWidth = 0.0f;
    few.CalculateTeethPositions();
    EXPECT_EQ(few.scale[0], 1.0f);
    EXPECT_EQ(few.GetCurrentCurve().toothPositions.size(), 3u);
    EXPECT_TRUE(AllFinite(few));
}

TEST(PanoramicCurves, MoveTooth)
{
    PanoramicCurves curves = Straight(200.0f);
    std::map<int, float> before = Distances(curves);
    EXPECT_NEAR(before[11], 96.1f, 1e-3);
    // The point lies 5 mm off the line, and only its place along the curve, 80, counts. Tooth 11
    // moves by 96.1 - 80 = 16.1 and pushes the teeth behind it by as much: 18 goes from 35.0 to
    // 18.9. Tooth 21, on the other side, stays.
    curves.MoveTooth(11, Point(80.0f, 5.0f, 0.0f));
    std::map<int, float> after = Distances(curves);
    EXPECT_NEAR(after[11], 80.0f, 0.05);
    EXPECT_NEAR(after[12], 72.2f, 0.05);
    EXPECT_NEAR(after[18], 18.9f, 0.05);
    EXPECT_EQ(after[21], before[21]);
    EXPECT_NEAR(curves.GetToothPosition(11).position.x, after[11], 1e-3);

    // Beyond the curve's end no chord holds the point: the distance stays.
    curves.MoveTooth(28, Point(250.0f, 0.0f, 0.0f));
    EXPECT_EQ(Distances(curves)[28], after[28]);
    // A number that is no tooth moves nothing.
    const std::map<int, float> beforeUnknown = Distances(curves);
    curves.MoveTooth(99, Point(0, 0, 0));
    EXPECT_EQ(Distances(curves), beforeUnknown);
}

TEST(PanoramicCurves, Selection)
{
    PanoramicCurves curves = Straight(140.4f);
    curves.SwitchJaw(1);
    curves.AddPoint(Point(0, 0, 0));
    curves.AddPoint(Point(0, 0, 100));
    // With false the new tooth replaces the selection, also across jaws: 13 is in jaw 0 while jaw
    // 1 is current, and choosing it clears 43.
    curves.SelectTooth(43, false);
    curves.SelectTooth(13, false);
    EXPECT_TRUE(curves.GetToothPosition(13).selected);
    EXPECT_FALSE(curves.GetToothPosition(43).selected);
    // With true the tooth is toggled and the others are left alone: 43 comes on, then 13, already
    // on, goes off.
    curves.SelectTooth(43, true);
    curves.SelectTooth(13, true);
    EXPECT_FALSE(curves.GetToothPosition(13).selected);
    ASSERT_EQ(curves.GetSelectedToothPositions().size(), 1u);
    EXPECT_EQ(curves.GetSelectedToothPositions()[0].toothNumber, 43);
    // An unknown number yields an empty tooth with number 0, which callers can test for.
    const Tooth none = curves.GetToothPosition(99);
    EXPECT_EQ(none.toothNumber, 0);
    EXPECT_EQ(none.distance, 0.0f);
    EXPECT_FALSE(none.selected);
}

TEST(PanoramicCurves, DefaultCurveAndBothJaws)
{
    PanoramicCurves curves;
    // The axes have lengths 2 and 3, yet the points land at 10 and 20, so only the directions of u
    // and v count.
    curves.CreateDefaultCurve(100, 120, 0.5f, Point(0, 0, 0), Vector(2, 0, 0), Vector(0, 3, 0));
    const std::vector<Point> expected
        = { Point(10, 10, 0), Point(10, -10, 0), Point(0, -20, 0), Point(-10, -10, 0), Point(-10, 10, 0) };
    ASSERT_EQ(curves.GetCurrentCurve().controlPoints.size(), 5u);
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_NEAR(curves.GetCurrentCurve().controlPoints[i].x, expected[i].x, 1e-5) << i;
        EXPECT_NEAR(curves.GetCurrentCurve().controlPoints[i].y, expected[i].y, 1e-5) << i;
    }
    EXPECT_EQ(curves.GetCurrentCurve().toothPositions.size(), 16u);
    // A second call replaces the five points; appending would leave ten.
    curves.CreateDefaultCurve(100, 120, 2.0f, Point(0, 0, 0), Vector(1, 0, 0), Vector(0, 1, 0));
    EXPECT_EQ(curves.GetCurrentCurve().controlPoints.size(), 5u);

    curves.AddPointToBothJaws(Point(1, 2, 3));
    EXPECT_EQ(curves.GetCurve(0).controlPoints.size(), 6u);
    EXPECT_EQ(curves.GetCurve(1).controlPoints.size(), 1u);
    // Adding to both jaws drops the teeth already laid out on jaw 0, even though its curve now has
    // six points.
    EXPECT_TRUE(curves.GetCurve(0).toothPositions.empty());
}
