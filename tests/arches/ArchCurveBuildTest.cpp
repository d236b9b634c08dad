/*
 * Checks how a dental arch curve is built from measured teeth, how positions along it are found,
 * and how teeth are placed and spaced on it. A generated jaw supplies widths and width points, and
 * `CurveScene` hands them to `ArchCurve` as the real scene would. During spacing the two work in a
 * loop: the curve asks for a collision, the scene derives the crowns from the curve's current
 * spaces, and the new space is written back through the scene. The undo history is shared by the
 * process, so the tests that count its steps clear it before and after.
 */
#include "zelk/arches/ArchCurve.h"
#include "zelk/arches/ArchScene.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/history/HistorySet.h"
#include "zelk/math/ArchOrder.h"
#include "zelk/math/Vector.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <utility>

using namespace Zelk::Arches;
using Zelk::History::HistoryManager;
using Zelk::History::HistorySet;
using Zelk::Math::Point;
using Zelk::Math::Vector;

namespace {

// Teeth generated along the arch y = 25 - x^2 / 40 (the front at (0, 25), opening toward -y): each
// tooth's two width points lie on the arch, the tooth's width apart, side by side from the midline.
struct GeneratedJaw {
    std::map<int, std::pair<Point, Point>> points; // tooth id -> width points
    std::map<int, float> widths;
};

// A parabola symmetric about x = 0, so the two sides of a generated jaw mirror each other.
Point OnArch(float x)
{
    return Point(x, 25.0f - x * x / 40.0f, 0.0f);
}

// Walks the arch from x0 in direction sign until the chord is `chord` long; returns the end's x.
float StepAlong(float x0, float chord, float sign)
{
    float lo = 0.0f;
    // The chord is at least as long as its step in x, so the wanted step lies between 0 and
    // `chord`. From x0 = 0 a chord of 8.6 needs a step of about 8.42, because the arch also falls
    // by about 1.77.
    float hi = chord;
    for (int i = 0; i < 60; ++i) {
        const float mid = 0.5f * (lo + hi);
        if (OnArch(x0 + sign * mid).Distance(OnArch(x0)) < chord)
            lo = mid;
        else
            hi = mid;
    }
    return x0 + sign * 0.5f * (lo + hi);
}

// `perSide` may be at most 8, the number of listed widths. Both sides start at the midline and
// each tooth begins where the previous one ended, so the first point of a pair is the end nearer
// the midline.
GeneratedJaw GenerateUpperJaw(int perSide)
{
    const float widths[8] = { 8.6f, 6.8f, 7.8f, 7.0f, 6.6f, 10.2f, 9.4f, 8.8f };
    GeneratedJaw jaw;
    for (int side = 0; side < 2; ++side) {
        // The first side (ids 8..) toward +x, the second (ids 0..) toward -x.
        const float sign = side == 0 ? 1.0f : -1.0f;
        const int start = side == 0 ? 8 : 0;
        float x = 0.0f;
        for (int k = 0; k < perSide; ++k) {
            const float next = StepAlong(x, widths[k], sign);
            jaw.points[start + k] = { OnArch(x), OnArch(next) };
            // Measured from the points instead of copied from the table, so width and points agree
            // to the last bit.
            jaw.widths[start + k] = OnArch(x).Distance(OnArch(next));
            x = next;
        }
    }
    return jaw;
}

// A scene of measured teeth. Its crowns are spheres a little wider than the measured widths, seated
// on the curve after each tooth's mesial space, so neighbours overlap until they are spaced.
class CurveScene : public ArchScene {
public:
    void NotifyComponentsChanged() override {}
    void NotifyRepaint() override {}
    void NotifyGeometryChanged() override { ++geometryChanges; }
    bool GetToothWidth(int toothId, float& width) const override
    {
        const auto found = jaw.widths.find(toothId);
        if (found == jaw.widths.end())
            return false;
        width = found->second;
        return true;
    }
    // False leaves `point` untouched; a tooth without points is reported as unmeasured rather than
    // placed at the origin.
    bool GetToothWidthPoint(int toothId, int index, Point& point) const override
    {
        const auto found = jaw.points.find(toothId);
        if (found == jaw.points.end())
            return false;
        point = index == 0 ? found->second.first : found->second.second;
        return true;
    }
    void ApplyTemporaryLayout() override { ++layouts; }
    bool HasObjectOfType(int typeCode) const override { return objects.count(typeCode) != 0; }
    bool IsCollisionBetweenTypes(int typeA, int typeB) override
    {
        // Looks at the first type alone, so a tooth listed here collides when it is the one being
        // asked about, not when it is the neighbour.
        if (alwaysColliding.count(typeA) != 0)
            return true;
        Point a;
        Point b;
        float ra = 0.0f;
        float rb = 0.0f;
        // A crown that cannot be placed counts as colliding. Otherwise two spheres collide while
        // their centres are closer than the sum of the radii.
        return !Crown(typeA, a, ra) || !Crown(typeB, b, rb) || a.Distance(b) < ra + rb;
    }
    void SetToothArchValue(int toothType, int target, int kind, float value, HistorySet* set) override
    {
        // The spacing must address the value target 2; another one would be ignored here without
        // this check.
        ASSERT_EQ(target, 2);
        curve->SetToothValue(toothType, kind, value, set);
    }

    // Works from the curve's present state, not from stored positions, so a changed space shows in
    // the next collision check. The order of the ends covers the upper jaw's ids, 0 to 15.
    bool Crown(int type, Point& centre, float& radius) const
    {
        const int id = ArchCurve::GetToothIdOfType(type);
        const auto ends = curve->GetBoltonPoints();
        const auto found = ends.find(id);
        if (found == ends.end())
            return false;
        // The entry starts with the end farther along the curve; the first side walks forward.
        const bool firstSide = id >= 8 && id < 16;
        const Point& from = firstSide ? found->second.second : found->second.first;
        const Point& to = firstSide ? found->second.first : found->second.second;
        Vector d(to - from);
        d.Normalize();
        const float width = jaw.widths.at(id);
        // Starts at the midline end and goes past the mesial space to the middle of the tooth.
        // With a space of 0.2 and a width of 8.6 the centre lies 4.5 along, and the radius is 4.6.
        centre = from + d * (curve->GetMesialSpace(id) + 0.5f * width);
        radius = 0.5f * width + kOverhang;
        return true;
    }

    // Two neighbours standing side by side overlap by twice this, 0.6, so roughly that much space
    // must be added before they come free.
    static constexpr float kOverhang = 0.3f;
    GeneratedJaw jaw;
    // Not owned. The test sets it once the curve exists, since the curve's constructor needs the
    // scene first.
    ArchCurve* curve = nullptr;
    std::set<int> objects;
    std::set<int> alwaysColliding;
    int layouts = 0;
    int geometryChanges = 0;
};

int UpperType(int fdi)
{
    return fdi << 8;
}

} // namespace

TEST(ArchCurveBuildTest, SixteenMeasuredTeethGiveEighteenControlPoints)
{
    CurveScene scene;
    scene.jaw = GenerateUpperJaw(8);
    // The curve keeps using the scene, so the scene is declared first and destroyed last.
    ArchCurve curve(&scene, 8, 0);
    scene.curve = &curve;
    curve.BuildCurve(false);
    ASSERT_EQ(curve.Points.size(), 18u);
    // With false the build lays no teeth out.
    EXPECT_EQ(scene.layouts, 0);
    const auto mean = [&scene](std::initializer_list<int> ids) {
        Point sum(0, 0, 0);
        // Adds both width points of each tooth, hence the division by twice the number of ids. One
        // id gives a tooth's centre, two give the middle of a pair.
        for (int id : ids)
            sum += scene.jaw.points[id].first + scene.jaw.points[id].second;
        return sum / static_cast<float>(2 * ids.size());
    };
    // The ends lie 0.6 of the last segment of the five-point curve beyond the hindmost centres.
    const Point lastCentre = mean({ 15 });
    const Point lastButOne = mean({ 11, 12 });
    const Point firstCentre = mean({ 7 });
    const Point second = mean({ 3, 4 });
    EXPECT_NEAR(curve.Points.back().Distance(lastCentre + (lastCentre - lastButOne) * 0.6f), 0.0f, 1e-3f);
    EXPECT_NEAR(curve.Points.front().Distance(firstCentre + (firstCentre - second) * 0.6f), 0.0f, 1e-3f);
    // The inner control points are samples near the tooth centres, from tooth 18 over the front to 28.
    const std::array<int, 16> order = Zelk::Math::ArchOrder(true);
    // The generated jaw is symmetric about x = 0, and so is the curve.
    for (int i = 0; i < 16; ++i) {
        const Point& p = curve.Points[static_cast<std::size_t>(i + 1)];
        // The curve's two end points have no tooth, so tooth points run from 1 to 16 and point 1
        // mirrors point 16.
        const Point& mirror = curve.Points[static_cast<std::size_t>(16 - i)];
        EXPECT_LT(p.Distance(mean({ order[static_cast<std::size_t>(i)] })), 2.0f) << i;
        EXPECT_NEAR(p.x, -mirror.x, 1e-3f) << i;
        EXPECT_NEAR(p.y, mirror.y, 1e-3f) << i;
    }
    // A built curve is left alone.
    const auto built = curve.Points;
    // With a width missing, a rebuild would have other input; equal points show that none took
    // place.
    scene.jaw.widths.erase(15);
    curve.BuildCurve(true);
    EXPECT_EQ(curve.Points, built);
}

TEST(ArchCurveBuildTest, TooFewMeasuredTeethLeaveTheCurveEmpty)
{
    CurveScene scene;
    scene.jaw = GenerateUpperJaw(3);
    // Five measured teeth remain: 0, 1, 2, 8 and 9.
    scene.jaw.widths.erase(10);
    ArchCurve curve(&scene, 8, 0);
    curve.BuildCurve(true);
    EXPECT_TRUE(curve.Points.empty());
    // An empty curve has its own answers: the origin for a point and -1 for a position. Even with
    // true, no layout is asked for when no curve came out.
    EXPECT_EQ(curve.GetPointAtPermille(500), Point(0, 0, 0));
    EXPECT_EQ(curve.GetPermilleOfPoint(Point(10, 10, 0)), -1);
    EXPECT_EQ(scene.layouts, 0);
}

TEST(ArchCurveBuildTest, PermilleAndPointAgreeAlongTheCurve)
{
    CurveScene scene;
    scene.jaw = GenerateUpperJaw(8);
    ArchCurve curve(&scene, 8, 0);
    // Built on first use.
    const Point middle = curve.GetPointAtPermille(500);
    ASSERT_EQ(curve.Points.size(), 18u);
    EXPECT_NEAR(middle.x, 0.0f, 0.5f);
    for (int permille : { 20, 100, 250, 400, 500, 600, 750, 900, 980 }) {
        SCOPED_TRACE(permille);
        const Point p = curve.GetPointAtPermille(permille);
        // Positions are whole numbers, so going to the point and back may be off by one.
        EXPECT_NEAR(curve.GetPermilleOfPoint(p), permille, 1);
    }
    // Position 0 is the curve's first point, but 1000 is already outside the range and gives the
    // origin, not the last point.
    EXPECT_EQ(curve.GetPointAtPermille(0), curve.GetCurveInterpolationPoints().front());
    EXPECT_EQ(curve.GetPointAtPermille(1000), Point(0, 0, 0));
}

TEST(ArchCurveBuildTest, BoltonPointsFromHalfTheLength)
{
    // A straight curve of length 100: the midline at x = 50.
    struct Row {
        const char* name;
        std::map<int, float> widths;
        std::function<void(ArchCurve&)> setUp;
        std::map<int, std::pair<float, float>> expected; // id -> x of the entry's two points
    };
    const Row rows[] = {
        { "second side at half, first side after its gap", { { 8, 8 }, { 0, 7 } },
            [](ArchCurve& c) {
                // The first side starts at 50 + 1.5 = 51.5 and ends 8 further, at 59.5. The second
                // side starts at 50 itself and runs back to 43.
                c.ToothTable.SetGapBefore(8, 1.5f);
                c.ToothTable.SetGapBefore(0, 9.0f); // the second side's first tooth takes no gap
            },
            { { 8, { 59.5f, 51.5f } }, { 0, { 50, 43 } } } },
        { "span is mesial + width + distal, next gap before the next tooth", { { 8, 8 }, { 9, 6 } },
            [](ArchCurve& c) {
                // The tooth takes 1 + 8 + 0.5 = 9.5 and ends at 59.5; after the gap of 2 the next
                // one runs from 61.5 to 67.5. The entry covers the spaces too, not just the crown.
                c.ToothTable.SetMesialSpace(8, 1);
                c.ToothTable.SetDistalSpace(8, 0.5f);
                c.ToothTable.SetGapBefore(9, 2);
            },
            { { 8, { 59.5f, 50 } }, { 9, { 67.5f, 61.5f } } } },
        { "an unmeasured tooth takes no room", { { 16, 5 }, { 18, 4 } }, [](ArchCurve&) {},
            { { 16, { 55, 50 } }, { 18, { 59, 55 } } } },
        { "past the curve's end no entry", { { 24, 30 }, { 25, 30 } }, [](ArchCurve&) {},
            { { 24, { 50, 20 } } } },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CurveScene scene;
        scene.jaw.widths = row.widths;
        // The ids of a row belong to one jaw: below 16 the sides start at 8 and 0, otherwise at 16
        // and 24.
        const bool upper = row.widths.begin()->first < 16;
        ArchCurve curve(&scene, upper ? 8 : 16, upper ? 0 : 24);
        // Setting the points directly bypasses the build, so the rows need no width points. In the
        // last row tooth 24 runs from 50 back to 20, and tooth 25 would need to reach -10, so it
        // gets no entry.
        curve.Points = { Point(0, 0, 0), Point(100, 0, 0) };
        row.setUp(curve);
        const auto ends = curve.GetBoltonPoints();
        ASSERT_EQ(ends.size(), row.expected.size());
        for (const auto& entry : row.expected) {
            SCOPED_TRACE(entry.first);
            ASSERT_EQ(ends.count(entry.first), 1u);
            EXPECT_NEAR(ends.at(entry.first).first.x, entry.second.first, 1e-3f);
            EXPECT_NEAR(ends.at(entry.first).second.x, entry.second.second, 1e-3f);
        }
    }
}

TEST(ArchCurveBuildTest, ToothValuesByTypeAndKind)
{
    ArchCurve curve(nullptr, 16, 24);
    HistorySet set;
    // A type holds the two-digit tooth number above the low eight bits, and 65536 marks the lower
    // jaw.
    const int lower31 = (31 << 8) + 65536;
    curve.SetToothValue(lower31, 1, 0.5f, &set);
    curve.SetToothValue(lower31, 2, 0.7f, nullptr);
    curve.SetToothValue(lower31, 3, 9.0f, &set); // records, changes nothing
    // Two of the three calls were given the set. The one with a null set still changes the value
    // but records nothing.
    EXPECT_EQ(set.GetCommandCount(), 2);
    EXPECT_EQ(curve.GetMesialSpace(16), 0.5f);
    EXPECT_EQ(curve.GetDistalSpace(16), 0.7f);
    EXPECT_EQ(curve.GetToothValue(lower31, 1), 0.5f);
    EXPECT_EQ(curve.GetToothValue(lower31, 0), 0.0f);
    EXPECT_EQ(curve.GetToothValue(lower31, 3), 0.0f);
    EXPECT_EQ(ArchCurve::GetToothIdOfType(48 << 8), -1); // an upper code cannot be tooth 48
    EXPECT_EQ(ArchCurve::GetToothIdOfType((48 << 8) + 65536), 31);
    EXPECT_EQ(ArchCurve::GetToothIdOfType(11 << 8), 0);
    // The jaw mark alone names no tooth.
    EXPECT_EQ(ArchCurve::GetToothIdOfType(65536), -1);
}

TEST(ArchCurveBuildTest, SpacingFreesOverlappingCrownsInOneUndoStep)
{
    HistoryManager::Instance().Clear();
    CurveScene scene;
    scene.jaw = GenerateUpperJaw(8);
    ArchCurve curve(&scene, 8, 0);
    scene.curve = &curve;
    curve.BuildCurve(false);
    ASSERT_FALSE(curve.Points.empty());
    // Only these four teeth have an object; the others have measured widths but nothing that could
    // collide.
    for (int fdi : { 11, 12, 21, 22 })
        scene.objects.insert(UpperType(fdi));
    // Tooth 22 collides whatever its space: it stops near 3 mm.
    scene.alwaysColliding.insert(UpperType(22));
    // Starting values other than 0, set without a history entry, so the undo below can be told
    // apart from a reset to 0.
    curve.ToothTable.SetMesialSpace(0, 0.2f);
    curve.ToothTable.SetDistalSpace(9, 0.1f);
    EXPECT_TRUE(scene.IsCollisionBetweenTypes(UpperType(12), UpperType(11)));
    EXPECT_TRUE(scene.IsCollisionBetweenTypes(UpperType(11), UpperType(21)));

    curve.SpaceTeethAlongCurve(true);
    EXPECT_FALSE(scene.IsCollisionBetweenTypes(UpperType(11), UpperType(21)));
    EXPECT_FALSE(scene.IsCollisionBetweenTypes(UpperType(12), UpperType(11)));
    const float mesial11 = curve.GetMesialSpace(0);
    const float mesial12 = curve.GetMesialSpace(1);
    // The overlap of 0.6 sets the scale. The bounds are loose because neighbouring crowns sit on a
    // bent curve, where the needed space is not exactly that.
    EXPECT_GT(mesial11, 0.5f);
    EXPECT_LT(mesial11, 1.5f);
    EXPECT_GT(mesial12, 0.5f);
    EXPECT_LT(mesial12, 1.5f);
    // One step further back the crowns would still touch.
    curve.ToothTable.SetMesialSpace(1, mesial12 - 0.05f);
    EXPECT_TRUE(scene.IsCollisionBetweenTypes(UpperType(12), UpperType(11)));
    // Puts the found value back after the probe, which went past the history.
    curve.ToothTable.SetMesialSpace(1, mesial12);
    EXPECT_EQ(curve.GetDistalSpace(8), 0.0f); // free at once
    // The search starts at 0.1 and moves in steps of 0.05 until about 3, so the window accepts an
    // end at 3.0, 3.05 or 3.1 after float rounding.
    EXPECT_NEAR(curve.GetDistalSpace(9), 3.05f, 0.051f);
    // Three spaces changed, the mesial ones of teeth 11 and 12 and the distal one of 22. The count
    // matches these, not the many steps of the search.
    EXPECT_EQ(scene.geometryChanges, 3);

    ASSERT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    HistoryManager::Instance().Undo();
    // One undo takes back the changes of several teeth together, each to its own starting value.
    EXPECT_EQ(curve.GetMesialSpace(0), 0.2f);
    EXPECT_EQ(curve.GetMesialSpace(1), 0.0f);
    EXPECT_EQ(curve.GetDistalSpace(9), 0.1f);
    HistoryManager::Instance().Redo();
    EXPECT_EQ(curve.GetMesialSpace(0), mesial11);
    EXPECT_NEAR(curve.GetDistalSpace(9), 3.05f, 0.051f);
    HistoryManager::Instance().Clear();
}

TEST(ArchCurveBuildTest, EditsLayTheTeethOutAgain)
{
    HistoryManager::Instance().Clear();
    CurveScene scene;
    ArchCurve curve(&scene, 8, 0);
    curve.Points = { Point(0, 0, 0), Point(10, 0, 4), Point(20, 0, 0) };
    // One edit is one undo step, recorded at once.
    curve.MovePoint(1, Vector(0, 1, 0));
    EXPECT_EQ(curve.Points[1], Point(10, 1, 4));
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    curve.MovePoint(3, Vector(0, 1, 0)); // no such point: nothing at all
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    // The plane runs through the first, the middle (count / 2) and the last point.
    curve.SetPoints({ Point(0, 0, 0), Point(5, 5, 2), Point(10, 5, 0), Point(15, 0, 0) });
    curve.ProjectOntoPlane();
    EXPECT_EQ(curve.Points[1], Point(5, 5, 0));
    // One layout each for the move, the new points and the projection; the move of a missing point
    // asked for none.
    EXPECT_EQ(scene.layouts, 3);
    HistoryManager::Instance().Undo();
    // The undo goes back past the projection and the new points to the list before the first move.
    // The step therefore restores the whole list; taking back an offset would have left four
    // points.
    EXPECT_EQ(curve.Points.size(), 3u);
    EXPECT_EQ(curve.Points[1], Point(10, 0, 4));
    HistoryManager::Instance().Clear();
}
