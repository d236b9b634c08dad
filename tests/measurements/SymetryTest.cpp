/*
 * Checks the symmetry tool, which reports how far points or teeth lie from a symmetry plane and
 * from a transverse plane. MakeTool sets three axis points that make these x = 0 and y = 0, so
 * expected distances can be read off the coordinates. TeethScene stands in for the real scene with
 * a plain table of measurements. Results arrive in two lists, one for each side, as (distance to
 * the symmetry plane, distance to the transverse plane, angle).
 */
#include "support/ExpectNear.h"

#include "zelk/history/HistoryUpdateCounter.h"
#include "zelk/math/Point.h"
#include "zelk/measurements/MeasurementScene.h"
#include "zelk/measurements/PointToPointMeasurement.h"
#include "zelk/measurements/Symetry.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

using namespace Zelk::Measurements;
using Zelk::Math::GeometryObjectPoint;
using Zelk::Math::Point;
using Zelk::Math::Vector;
using ZelkTest::ExpectNear;

namespace {

// Tooth measurements on objects that never move.
class TeethScene : public MeasurementScene {
public:
    MeasurementList& GetMeasurements() override { return m_list; }
    Zelk::History::HistoryUpdateCounter& GetHistoryUpdateCounter() override { return m_counter; }
    void NotifyModified() override { }
    void NotifyComponentsChanged() override { }
    void NotifyRepaint() override { }
    Measurement* GetToothMeasurement(unsigned id) override
    {
        // A new id first gets an empty pointer in the map; binding by reference lets the next
        // lines fill that same slot. Later calls return the same measurement.
        auto& entry = table[id];
        if (!entry)
            entry = std::make_shared<PointToPointMeasurement>();
        return entry.get();
    }
    const Measurement* FindToothMeasurement(unsigned id) const override
    {
        // Unlike the lookup above, this one adds nothing, so an absent tooth stays absent.
        const auto found = table.find(id);
        return found == table.end() ? nullptr : found->second.get();
    }
    // A constant is enough: the distances expected below come from point positions.
    float GetMeasurementValue(const Measurement&) const override { return 0.0f; }
    bool GetMeasurementPointPosition(const Measurement& m, int index, Point& out) const override
    {
        // The range is tested before the cast, since a negative index would turn into a huge one.
        // On failure the output point is left as it was.
        if (index < 0 || index >= m.GetNumberOfPoints() || !m.GetPoints()[static_cast<std::size_t>(index)].defined)
            return false;
        out = m.GetPoints()[static_cast<std::size_t>(index)].point.position;
        return true;
    }
    void SetTooth(unsigned id, const Point& a, const Point& b)
    {
        Measurement& m = *GetToothMeasurement(id);
        m.GetPoints()[0].point.position = a;
        m.GetPoints()[1].point.position = b;
        m.GetPoints()[0].defined = m.GetPoints()[1].defined = true;
    }

    std::map<unsigned, std::shared_ptr<Measurement>> table;

private:
    struct Counter : Zelk::History::HistoryUpdateCounter {
    } m_counter;
    MeasurementList m_list;
};

// S is the plane x = 0, T the plane y = 0.
Symetry MakeTool(TeethScene* scene)
{
    Symetry tool;
    tool.scene = scene;
    tool.axisPoints = { GeometryObjectPoint(0, 0, 0), GeometryObjectPoint(0, 10, 0), GeometryObjectPoint(-10, 0, 0) };
    return tool;
}

} // namespace

TEST(SymetryTest, FreePairsGiveDistancesSeenFromAbove)
{
    TeethScene scene;
    Symetry tool = MakeTool(&scene);
    // The height of a point does not count: the distances are taken on the horizontal plane.
    tool.upperJawPoints = { GeometryObjectPoint(-4, 3, 7), GeometryObjectPoint(5, 2, -1), GeometryObjectPoint(-2, -6, 0) };
    std::vector<Vector> first, second;
    tool.CalculateDistances(first, second);
    // Three points make one full pair and a half one, so the first list is one longer.
    ASSERT_EQ(first.size(), 2u);
    ASSERT_EQ(second.size(), 1u);
    ExpectNear(first[0], Vector(4, 3, 0), 1e-3f);
    ExpectNear(second[0], Vector(5, 2, 0), 1e-3f);
    // The point (-2, -6) lies on the negative side of both planes, yet both distances come out
    // positive.
    ExpectNear(first[1], Vector(2, 6, 0), 1e-3f);

    // The mandible list is empty: nothing to report for it.
    tool.parameters.mandible = true;
    // The vectors still hold the results of the run before, so this also shows that they are
    // cleared.
    tool.CalculateDistances(first, second);
    EXPECT_TRUE(first.empty() && second.empty());

    // Two axis points define no transverse plane yet.
    tool.parameters.mandible = false;
    tool.axisPoints.pop_back();
    // Filled with three dummy entries so that an early return without clearing would be noticed.
    first.assign(3, Vector());
    tool.CalculateDistances(first, second);
    EXPECT_TRUE(first.empty() && second.empty());
}

TEST(SymetryTest, TeethModeReportsSevenPositionsPerSideWithTheirAngles)
{
    TeethScene scene;
    Symetry tool = MakeTool(&scene);
    tool.parameters.freeMode = false;
    // Tooth 11 parallel to the axis, tooth 21 square to it, tooth 12 at 45 degrees.
    scene.SetTooth(0, Point(-2, 9, 0), Point(-2, 5, 0));
    scene.SetTooth(8, Point(1, 8, 0), Point(5, 8, 0));
    scene.SetTooth(1, Point(-4, 4, 0), Point(-6, 6, 0));
    // Tooth 22 absent.
    scene.SetTooth(9, Point(3, 5, 0), Point(5, 5, 0));
    // Its two points are defined, so only the skipped mark can turn the result into zeros.
    scene.table[9]->SetSkipped(true);
    std::vector<Vector> first, second;
    tool.CalculateDistances(first, second);
    ASSERT_EQ(first.size(), 7u);
    ASSERT_EQ(second.size(), 7u);
    // The tooth is placed at the middle of its two points: (-2, 9) and (-2, 5) give (-2, 7), hence
    // 2 and 7, with angle 0 along the axis.
    ExpectNear(first[0], Vector(2, 7, 0), 1e-3f);
    ExpectNear(second[0], Vector(3, 8, 90.0026f), 1e-3f);
    // 45 degrees through the constant the results always used for pi.
    EXPECT_NEAR(first[1].z, 45.0013f, 1e-3f);
    ExpectNear(second[1], Vector(0, 0, 0), 1e-3f);
    // Positions without a measurement keep their place as zeros, so an index stands for the same
    // tooth whatever was measured.
    for (int i = 2; i < 7; ++i) {
        ExpectNear(first[static_cast<std::size_t>(i)], Vector(0, 0, 0), 1e-3f);
        ExpectNear(second[static_cast<std::size_t>(i)], Vector(0, 0, 0), 1e-3f);
    }
}

TEST(SymetryTest, PairPointSidesFollowTheListsFirstPoint)
{
    // No scene is needed, as the answer depends on the point lists and the axis.
    Symetry tool = MakeTool(nullptr);
    EXPECT_TRUE(tool.AcceptsPairPoint(GeometryObjectPoint(3, 0, 0)));
    tool.upperJawPoints = { GeometryObjectPoint(3, 0, 0) };
    // The second point of a pair must lie across the symmetry plane from the first: x = 3 rules
    // out x = 1 and admits x = -1.
    EXPECT_FALSE(tool.AcceptsPairPoint(GeometryObjectPoint(1, 4, 0)));
    EXPECT_TRUE(tool.AcceptsPairPoint(GeometryObjectPoint(-1, 4, 0)));
    tool.upperJawPoints.push_back(GeometryObjectPoint(-1, 4, 0));
    // A new pair starts on the side of the list's first point, x = 3, so -2 is refused and 2
    // accepted.
    EXPECT_FALSE(tool.AcceptsPairPoint(GeometryObjectPoint(-2, 4, 0)));
    EXPECT_TRUE(tool.AcceptsPairPoint(GeometryObjectPoint(2, 4, 0)));
    // The other jaw's list starts empty.
    tool.parameters.mandible = true;
    EXPECT_TRUE(tool.AcceptsPairPoint(GeometryObjectPoint(-2, 4, 0)));
}

TEST(SymetryTest, AThirdAxisPointOnTheSymmetryLineStillGivesATransversePlane)
{
    TeethScene scene;
    Symetry tool = MakeTool(&scene);
    // All three axis points are now on one line and span no plane of their own. The transverse
    // plane still passes through this point, so y = 9 is 9 - 4 = 5 away.
    tool.axisPoints[2] = GeometryObjectPoint(0, 4, 0);
    tool.upperJawPoints = { GeometryObjectPoint(-3, 9, 0) };
    std::vector<Vector> first, second;
    tool.CalculateDistances(first, second);
    ASSERT_EQ(first.size(), 1u);
    ExpectNear(first[0], Vector(3, 5, 0), 1e-3f);
}
