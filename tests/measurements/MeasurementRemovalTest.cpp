/*
 * Removes measurements, custom planes and guide lines, and checks that undo puts the same objects
 * back at their old places. Items are written straight into the scene's lists, so the history
 * counts only the removals. The final test turns to jaw sections: an overjet's first point cuts
 * the jaw with a plane through that point, and showing the section again must cut the whole jaw
 * afresh. Throughout, a call that changes nothing must leave no undo step.
 */
#include "../geometry/SceneFixtures.h"

#include "support/SceneParameters.h"
#include "zelk/geometry/GeometryMeasurementEdits.h"
#include "zelk/geometry/GeometryMeasurementRemoval.h"
#include "zelk/geometry/GeometryMeasurements.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/measurements/AngleMeasurement.h"
#include "zelk/measurements/CustomPlane.h"
#include "zelk/measurements/GuideLine.h"
#include "zelk/measurements/OverbiteMeasurement.h"
#include "zelk/measurements/OverjetMeasurement.h"
#include "zelk/measurements/PlaneToPlaneMeasurement.h"
#include "zelk/measurements/PointToPointMeasurement.h"
#include "zelk/measurements/ReferencePointMeasurement.h"
#include "zelk/measurements/SegmentAreaMeasurement.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <tuple>
#include <vector>

using namespace SceneFixtures;
using Zelk::History::HistoryManager;
using Zelk::Math::GeometryObjectPoint;
using namespace Zelk::Measurements;
namespace GM = Zelk::Geometry::GeometryMeasurements;

namespace {

constexpr int kUpperJaw = 0;
constexpr int kLowerJaw = 0x10000;

GeometryObjectPoint At(float x, float y, float z, int type = kUpperJaw)
{
    GeometryObjectPoint g(x, y, z);
    g.objectType = type;
    g.elementIndex = 3;
    return g;
}

// Everything undo must bring back: the list order by object identity and each record.
using Record = std::tuple<const Measurement*, std::wstring, bool, bool, std::vector<std::tuple<float, float, float, int, bool>>>;

// Records each measurement in list order together with its address, so an equal copy put in its
// place would not pass. The selected index is not part of it and has to be checked separately.
std::vector<Record> Snapshot(const Geometry& scene)
{
    std::vector<Record> records;
    for (const auto& m : MeasuringOf(scene).GetMeasurements()) {
        std::vector<std::tuple<float, float, float, int, bool>> points;
        // Coordinates go in as plain floats and are later compared without a tolerance, so undo
        // must restore the very same values.
        for (const MeasurementPoint& p : m->GetPoints())
            points.emplace_back(p.point.position.x, p.point.position.y, p.point.position.z, p.point.objectType, p.defined);
        records.emplace_back(m.get(), m->GetName(), m->IsVisible(), m->IsSkipped(), points);
    }
    return records;
}

// Builds a measurement with a given number of defined points. They lie at (0, 1, 2), (1, 1, 2) and
// so on, so a swapped order would show in a snapshot.
template <class T> std::shared_ptr<T> Made(const wchar_t* name, bool visible, int points)
{
    auto m = std::make_shared<T>();
    m->SetName(name);
    m->SetVisible(visible);
    // The list never gets shorter than the type's own number of points, and it can grow beyond
    // that for types that take more. Entries past the requested count stay undefined.
    m->GetPoints().resize(static_cast<std::size_t>(std::max(points, m->GetNumberOfPoints())));
    for (int i = 0; i < points; ++i)
        m->GetPoints()[static_cast<std::size_t>(i)] = MeasurementPoint { At(float(i), 1.0f, 2.0f), true };
    return m;
}

class MeasurementRemovalTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        HistoryManager::Instance().Clear();
        m_upper = AddObject(m_scene, kUpperJaw);
        m_lower = AddObject(m_scene, kLowerJaw);
    }
    void TearDown() override { HistoryManager::Instance().Clear(); }
    int Steps() const { return HistoryManager::Instance().GetUndoCount(); }

    Zelk::Geometry::OwnedScene m_sceneOwner = Zelk::Geometry::MakeScene();
    Zelk::Geometry::Geometry& m_scene = *m_sceneOwner;
    GeometryObject* m_upper = nullptr;
    // The uncut jaw. A cut puts another object in its place in the scene, and this pointer is then
    // used to check that undo brings the very same object back.
    GeometryObject* m_lower = nullptr;
};

} // namespace

TEST_F(MeasurementRemovalTest, SelectedMeasurementComesBackAtItsPlace)
{
    GM::RemoveSelectedMeasurement(m_scene);
    EXPECT_EQ(Steps(), 0) << "an empty list records nothing";

    // A reference to the scene's own list, so it shows each removal, undo and redo without being
    // fetched again.
    auto& list = MeasuringOf(m_scene).GetMeasurements();
    list.push_back(Made<AngleMeasurement>(L"angle", true, 3));
    list.push_back(Made<SegmentAreaMeasurement>(L"area", true, 4));
    list.push_back(Made<ReferencePointMeasurement>(L"reference", true, 1));
    // The list has indexes 0 to 2, so 3 is the first one past the end. The edit itself must record
    // nothing, as the step count below is still 0.
    SceneTest::EditParameters(m_scene, [&](auto& p) { p.selectedMeasurement = 3; });
    GM::RemoveSelectedMeasurement(m_scene);
    EXPECT_EQ(list.size(), 3u) << "an index past the list changes nothing";
    EXPECT_EQ(Steps(), 0);

    const auto before = Snapshot(m_scene);
    // Takes the middle entry, so that undo has to insert it between two others; putting it back at
    // the end would fail the snapshot comparison.
    SceneTest::EditParameters(m_scene, [&](auto& p) { p.selectedMeasurement = 1; });
    GM::RemoveSelectedMeasurement(m_scene);
    const auto after = Snapshot(m_scene);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[1]->GetName(), L"reference");
    // The selection moves to the entry before the removed one, from 1 to 0, not to the one that
    // slid into its place.
    EXPECT_EQ(ParametersOf(m_scene).GetParameters().selectedMeasurement, 0);
    EXPECT_EQ(Steps(), 1);

    HistoryManager::Instance().Undo();
    EXPECT_EQ(Snapshot(m_scene), before);
    // The selection is part of the step, so undo restores it along with the measurement.
    EXPECT_EQ(ParametersOf(m_scene).GetParameters().selectedMeasurement, 1);
    HistoryManager::Instance().Redo();
    EXPECT_EQ(Snapshot(m_scene), after);
}

TEST_F(MeasurementRemovalTest, RemovingVisibleMeasurementsKeepsTheHiddenOnes)
{
    auto& list = MeasuringOf(m_scene).GetMeasurements();
    list.push_back(Made<PointToPointMeasurement>(L"shown 0", true, 2));
    // The hidden one sits between shown ones, so undo has to put the others back at indexes 0, 2
    // and 3 around it. Adding them at the end would change the order.
    list.push_back(Made<OverjetMeasurement>(L"hidden", false, 3));
    list.push_back(Made<SegmentAreaMeasurement>(L"shown 2", true, 3));
    list.push_back(Made<ReferencePointMeasurement>(L"shown 3", true, 1));
    const auto before = Snapshot(m_scene);
    GM::RemoveVisibleMeasurements(m_scene);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0]->GetName(), L"hidden");
    const auto after = Snapshot(m_scene);
    EXPECT_EQ(Steps(), 1) << "one step for all of them";
    // Nothing shown is left and the first one is selected: no step (one that undid nothing, before).
    GM::RemoveVisibleMeasurements(m_scene);
    EXPECT_EQ(Steps(), 1);

    HistoryManager::Instance().Undo();
    EXPECT_EQ(Snapshot(m_scene), before) << "every measurement back at its old place";
    HistoryManager::Instance().Redo();
    EXPECT_EQ(Snapshot(m_scene), after);
}

TEST_F(MeasurementRemovalTest, PlanesAreRemovedWithUndoAndMeasurementsKeepTheirAngle)
{
    auto& planes = MeasuringOf(m_scene).GetCustomPlanes();
    // Plane 0 is z = 0, plane 1 is x = 0 and plane 2 is z = 5. The first two are perpendicular,
    // while the third is parallel to the first.
    const Point corners[3][3] = { { Point(0, 0, 0), Point(0, 1, 0), Point(1, 0, 0) },
        { Point(0, 0, 0), Point(0, 0, 1), Point(0, 1, 0) }, { Point(0, 0, 5), Point(0, 1, 5), Point(1, 0, 5) } };
    for (int i = 0; i < 3; ++i) {
        auto plane = std::make_shared<CustomPlane>();
        for (int k = 0; k < 3; ++k)
            plane->points[k] = MeasurementPoint { At(corners[i][k].x, corners[i][k].y, corners[i][k].z), true };
        // Only the third plane is hidden, so it is the one that RemoveVisiblePlanes must leave.
        plane->visible = i != 2;
        planes.push_back(plane);
    }
    // A copy of the shared pointers: it keeps all three planes alive for the whole test and lets
    // the checks compare them by identity and order.
    const std::vector<std::shared_ptr<CustomPlane>> original = planes;
    auto angle = std::make_shared<PlaneToPlaneMeasurement>();
    angle->GetPlaneA().plane = planes[0];
    angle->GetPlaneB().plane = planes[1];
    MeasuringOf(m_scene).GetMeasurements().push_back(angle);

    SceneTest::EditParameters(m_scene, [&](auto& p) { p.selectedPlane = 1; });
    GM::RemoveSelectedPlane(m_scene);
    ASSERT_EQ(planes.size(), 2u);
    EXPECT_EQ(planes[1], original[2]);
    // After the removal index 1 holds the plane parallel to plane 0. A measurement that looked its
    // planes up by index would now read 0 instead of 90.
    EXPECT_FLOAT_EQ(GM::GetValue(m_scene, *angle), 90.0f) << "the removed plane's last form is kept";
    HistoryManager::Instance().Undo();
    EXPECT_EQ(planes, original);

    GM::RemoveVisiblePlanes(m_scene);
    ASSERT_EQ(planes.size(), 1u);
    EXPECT_EQ(planes[0], original[2]) << "the hidden plane stays";
    // Now both planes of the measurement are gone from the list, and the angle must still hold.
    EXPECT_FLOAT_EQ(GM::GetValue(m_scene, *angle), 90.0f);
    HistoryManager::Instance().Undo();
    EXPECT_EQ(planes, original);
    HistoryManager::Instance().Redo();
    EXPECT_EQ(planes.size(), 1u);
}

TEST_F(MeasurementRemovalTest, GuideLinesAreRemovedWithUndo)
{
    auto& lines = MeasuringOf(m_scene).GetGuideLines();
    for (int i = 0; i < 3; ++i) {
        auto line = std::make_shared<GuideLine>();
        line->name = std::to_wstring(i);
        // Only the middle line is hidden.
        line->visible = i != 1;
        lines.push_back(line);
    }
    const auto original = lines;
    // One below the first index and one past the last of the three; both return false and record
    // no step.
    EXPECT_FALSE(GM::RemoveGuide(m_scene, -1));
    EXPECT_FALSE(GM::RemoveGuide(m_scene, 3));
    EXPECT_EQ(Steps(), 0);

    // Removal by index takes the line whether it is shown or not: this one is hidden.
    EXPECT_TRUE(GM::RemoveGuide(m_scene, 1));
    EXPECT_EQ(lines.size(), 2u);
    HistoryManager::Instance().Undo();
    EXPECT_EQ(lines, original);

    GM::RemoveVisibleGuides(m_scene);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], original[1]);
    HistoryManager::Instance().Undo();
    EXPECT_EQ(lines, original);
}

namespace {

// World x range of the object of a type, as the scene places it now.
std::pair<float, float> WorldXRange(const Geometry& scene, int type)
{
    const GeometryObject* object = ItemsOf(scene).GetGeometryObjectOfType(type);
    const Zelk::Math::Matrix matrix = ItemsOf(scene).GetGeometryObjectMatrix(type);
    // Both limits start beyond any expected coordinate, so the first vertex sets them. An object
    // without vertices would give the reversed range 1e9 to -1e9.
    float lo = 1e9f;
    float hi = -1e9f;
    for (unsigned i = 0; i < object->GetVertexCount(); ++i) {
        // The matrix includes the object's current placement, so a local x of 0.25 on a jaw moved
        // by 5 comes out as 5.25.
        const float x = (object->GetVertices()[i].position * matrix).x;
        lo = std::min(lo, x);
        hi = std::max(hi, x);
    }
    return { lo, hi };
}

} // namespace

TEST_F(MeasurementRemovalTest, OverjetSectionPassesThroughTheWorldPoint)
{
    // The lower jaw is a cube around its origin, moved 5 mm along x: the picked local x of 0.25
    // lies at world x 5.25, and a cut at x 0.25 would miss the jaw altogether.
    FillCube(*m_lower, 1.0f, Point(0, 0, 0));
    m_lower->GetMoveableParameters().transformation.Translate(5, 0, 0);
    auto overjet = std::make_shared<OverjetMeasurement>();
    MeasuringOf(m_scene).GetMeasurements().push_back(overjet);
    // The range of the uncut jaw, kept so that it can be compared exactly after the undo.
    const auto whole = WorldXRange(m_scene, kLowerJaw);

    ASSERT_TRUE(GM::AddPoint(m_scene, overjet, At(0.25f, 0, 0, kLowerJaw), nullptr));
    EXPECT_EQ(Steps(), 1) << "point, cut and view in one step";
    const GeometryObject* half = ItemsOf(m_scene).GetGeometryObjectOfType(kLowerJaw);
    // The cut does not alter the jaw's own mesh: another object now answers for this type.
    ASSERT_NE(half, m_lower) << "the jaw was cut";
    const auto kept = WorldXRange(m_scene, kLowerJaw);
    // Which half is kept is left open: the cut plane is either the low or the high end of what
    // remains.
    EXPECT_TRUE(std::fabs(kept.first - 5.25f) < 1e-4f || std::fabs(kept.second - 5.25f) < 1e-4f)
        << kept.first << " .. " << kept.second;

    HistoryManager::Instance().Undo();
    EXPECT_EQ(ItemsOf(m_scene).GetGeometryObjectOfType(kLowerJaw), m_lower);
    EXPECT_FALSE(overjet->GetPoints()[0].defined);
    EXPECT_EQ(WorldXRange(m_scene, kLowerJaw), whole);
    // Leaves the jaw cut again, so that the section calls below start from a half rather than from
    // the whole.
    HistoryManager::Instance().Redo();

    // The section of the list's overjet: earlier cuts undone first, then the same plane.
    GM::ShowOverjetSection(m_scene, 1);
    // The index counts overjets, not list entries, so 1 asks for a second one. An unknown index
    // must record nothing.
    EXPECT_EQ(Steps(), 1) << "there is no second overjet";
    GM::ShowOverbiteSection(m_scene, 0);
    EXPECT_EQ(Steps(), 1) << "there is no overbite";
    // An index no measurement has, so the 0 checked afterwards can only have been set by showing
    // the section.
    SceneTest::EditParameters(m_scene, [&](auto& p) { p.selectedMeasurement = 5; });
    GM::ShowOverjetSection(m_scene, 0);
    EXPECT_EQ(Steps(), 2);
    EXPECT_EQ(ParametersOf(m_scene).GetParameters().selectedMeasurement, 0);
    // The same plane as before, at world x 5.25, even though the jaw was already cut when the call
    // came.
    const auto again = WorldXRange(m_scene, kLowerJaw);
    EXPECT_TRUE(std::fabs(again.first - 5.25f) < 1e-4f || std::fabs(again.second - 5.25f) < 1e-4f);
    // Cutting the half again would make that half the original, and the whole jaw could no longer
    // be reached from the new piece.
    EXPECT_EQ(ItemsOf(m_scene).GetGeometryObjectOfType(kLowerJaw)->GetCutOriginal(), m_lower)
        << "cut from the whole jaw, not from the earlier half";

    // A measurement without its point 0 shows nothing.
    MeasuringOf(m_scene).GetMeasurements().push_back(std::make_shared<OverbiteMeasurement>());
    // Selects the overbite just added at index 1, whose points are all undefined. With no point to
    // lay a plane through, the count must stay at 2.
    SceneTest::EditParameters(m_scene, [&](auto& p) { p.selectedMeasurement = 1; });
    GM::ShowMeasurementSection(m_scene);
    EXPECT_EQ(Steps(), 2);
}
