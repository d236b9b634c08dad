/*
 * Drives the editing functions of GeometryMeasurements against a small scene and checks three
 * effects: the new state of the measurement, the number of undo steps and the events the scene
 * sends. Edits run on shared measurements, while the undo steps land in the one HistoryManager
 * instance, which the fixture empties around each test. Where a caller passes its own HistorySet,
 * the command goes there and the manager's count stays as it was. Later tests cover point picking,
 * world positions, creation and removal, and the texts shown for a measurement.
 */
#include "../geometry/SceneEventRecorder.h"

#include "zelk/geometry/OwnedScene.h"
#include "zelk/geometry/SceneAllInterfaces.h"
#include "zelk/geometry/GeometryMeasurementEdits.h"
#include "zelk/geometry/GeometryMeasurements.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/history/HistorySet.h"
#include "zelk/measurements/PointToLineMeasurement.h"
#include "zelk/measurements/PointToPTPMeasurement.h"
#include "zelk/measurements/PointToPointMeasurement.h"
#include "zelk/measurements/ReferencePointMeasurement.h"

#include <gtest/gtest.h>

#include <memory>

using Zelk::Geometry::Geometry;
using Zelk::Geometry::GeometryObject;
using Zelk::History::HistoryManager;
using Zelk::Math::GeometryObjectPoint;
using Zelk::Math::Point;
using namespace Zelk::Measurements;
namespace GM = Zelk::Geometry::GeometryMeasurements;

namespace {

constexpr int kUpperJaw = 0;
constexpr int kLowerJaw = 0x10000;
// A free object: on neither jaw.
constexpr int kFreeObject = 0x20000;

// The element index is set to 7, away from zero, so that the reset done by ReassignJawObjects can
// be seen.
GeometryObjectPoint At(float x, float y, float z, int type = kUpperJaw)
{
    GeometryObjectPoint p(x, y, z);
    p.objectType = type;
    p.elementIndex = 7;
    return p;
}

// What an undo step must bring back exactly.
struct Snapshot {
    std::wstring name;
    // Points are flattened into tuples because tuples and vectors bring their own ==. Floats are
    // compared exactly: undo has to restore the stored value, not a recomputed one.
    std::vector<std::tuple<float, float, float, int, int, bool>> points;
    bool visible;
    bool skipped;

    explicit Snapshot(const Measurement& m)
        : name(m.GetName())
        , visible(m.IsVisible())
        , skipped(m.IsSkipped())
    {
        for (const MeasurementPoint& p : m.GetPoints())
            points.emplace_back(p.point.position.x, p.point.position.y, p.point.position.z, p.point.objectType,
                p.point.elementIndex, p.defined);
    }
    bool operator==(const Snapshot& o) const
    {
        return name == o.name && points == o.points && visible == o.visible && skipped == o.skipped;
    }
};

class MeasurementEditsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The manager is a singleton, so steps left by an earlier test would otherwise spoil the
        // counts here.
        HistoryManager::Instance().Clear();
        // One object for each type the tests put into a point; PointPositionsAreWorldPositions
        // looks one of them up to move it.
        for (int type : { kUpperJaw, kLowerJaw, kFreeObject }) {
            auto* object = new GeometryObject(&m_scene, false, NamedMatricesOf(&m_scene));
            object->SetType(static_cast<unsigned>(type));
            ItemsOf(m_scene).AdoptObject(object);
        }
        // Attached after the objects are in, so adopting them leaves nothing in the recorder.
        NotificationsOf(m_scene).AddObserver(&m_events);
    }
    void TearDown() override { HistoryManager::Instance().Clear(); }
    int UndoCount() const { return HistoryManager::Instance().GetUndoCount(); }

    // Must stay above m_scene: members are initialised in declaration order, and the reference
    // binds to what this owner holds.
    Zelk::Geometry::OwnedScene m_sceneOwner = Zelk::Geometry::MakeScene();
    Zelk::Geometry::Geometry& m_scene = *m_sceneOwner;
    SceneTest::SceneEventRecorder m_events;
};

} // namespace

TEST_F(MeasurementEditsTest, EachEditIsOneUndoStepThatUndoesAndRedoes)
{
    auto m = std::make_shared<PointToPointMeasurement>();
    MeasuringOf(m_scene).GetMeasurements().push_back(m);
    GM::AddPoint(m_scene, m, At(0, 0, 0), nullptr);
    GM::AddPoint(m_scene, m, At(3, 4, 0, kLowerJaw), nullptr);
    // Each AddPoint without a set is a step of its own, so two points make two steps.
    ASSERT_EQ(UndoCount(), 2);

    struct Edit {
        const char* name;
        std::function<void()> apply;
    };
    // The order matters, as each edit starts from the state the one before left. "show" changes
    // something only after "hide", and "add after reset" needs the points cleared by "reset".
    const Edit edits[] = {
        { "name", [&] { GM::SetName(m_scene, m, L"Molar width"); } },
        { "hide", [&] { GM::SetVisible(m_scene, m, false); } },
        { "show", [&] { GM::SetVisible(m_scene, m, true); } },
        { "drag", [&] { GM::MovePoint(m_scene, m, 1, At(6, 8, 0, kLowerJaw)); } },
        { "reset", [&] { GM::ResetPoints(m_scene, m, nullptr); } },
        { "add after reset", [&] { GM::AddPoint(m_scene, m, At(1, 1, 1), nullptr); } },
        { "jaw objects", [&] {
             auto set = std::make_unique<Zelk::History::HistorySet>();
             // The lower jaw's new type comes first, then the upper one's. Point 0 was added on
             // the upper jaw (type 0) by the edit before, so it changes to 0x100.
             GM::ReassignJawObjects(m_scene, m, 0x10100, 0x100, set.get());
             // The caller of an edit with a set has to hand the set over itself; release() passes
             // the pointer on, and the whole set counts as one step.
             HistoryManager::Instance().AddHistorySet(set.release());
         } },
        { "skip", [&] { GM::Skip(m_scene, m, nullptr); } },
    };
    for (const Edit& edit : edits) {
        SCOPED_TRACE(edit.name);
        // A snapshot holds copies, so it stays as it is while the edits change the same object.
        const Snapshot before(*m);
        const int steps = UndoCount();
        edit.apply();
        const Snapshot after(*m);
        ASSERT_FALSE(after == before) << "the edit changed nothing";
        EXPECT_EQ(UndoCount(), steps + 1);
        HistoryManager::Instance().Undo();
        EXPECT_TRUE(Snapshot(*m) == before);
        // Besides checking redo, this puts the edited state back for the next entry in the table.
        HistoryManager::Instance().Redo();
        EXPECT_TRUE(Snapshot(*m) == after);
    }
}

TEST_F(MeasurementEditsTest, UnchangedValuesRecordNothing)
{
    auto m = std::make_shared<PointToPointMeasurement>();
    m->SetName(L"Width");
    GM::SetName(m_scene, m, L"Width");
    GM::SetVisible(m_scene, m, true);
    // A point-to-point measurement has points 0 and 1, so index 2 is ignored without an error or a
    // step.
    GM::MovePoint(m_scene, m, 2, At(1, 1, 1)); // no third point
    // Unlike MovePoint, SetPoint writes the point without recording a step.
    GM::SetPoint(m_scene, m, 0, At(1, 1, 1));
    EXPECT_EQ(UndoCount(), 0);
    EXPECT_TRUE(m->GetPoints()[0].defined) << "a drag without undo still moves";
    GM::Skip(m_scene, m, nullptr);
    // The first call clears the points and records one step; the second finds the measurement
    // already skipped and returns without recording.
    GM::Skip(m_scene, m, nullptr);
    EXPECT_EQ(UndoCount(), 1) << "skipping a skipped measurement does nothing";
    // A skipped measurement counts as complete even though none of its points is defined.
    EXPECT_TRUE(m->IsComplete());
    EXPECT_FALSE(m->GetPoints()[0].defined);
    EXPECT_EQ(m->GetPoints()[0].point.position.Distance(Point(0, 0, 0)), 0.0f) << "points reset to the default";
}

TEST_F(MeasurementEditsTest, PointToLineRecordsNoUndo)
{
    auto m = std::make_shared<PointToLineMeasurement>(3);
    GM::AddPoint(m_scene, m, At(0, 0, 0), nullptr);
    GM::SetName(m_scene, m, L"Curve of Spee");
    GM::SetVisible(m_scene, m, false);
    GM::Skip(m_scene, m, nullptr);
    // The edits do take effect, as the checks below show; this kind just leaves no step in the
    // history.
    EXPECT_EQ(UndoCount(), 0);
    EXPECT_FALSE(m->IsVisible());
    EXPECT_EQ(m->GetName(), L"Curve of Spee");
    EXPECT_TRUE(m->IsSkipped());
}

TEST_F(MeasurementEditsTest, AddPointOrderPerKind)
{
    // Each row: the kind, then for each offered point whether it is taken and which points are
    // picked afterwards (a bit per point).
    struct Step {
        bool taken;
        // Bit i stands for point i, so 0b011 means that points 0 and 1 are defined and point 2 is
        // not.
        unsigned picked;
    };
    struct Row {
        const char* name;
        std::shared_ptr<Measurement> measurement;
        std::vector<Step> steps;
        // Undo steps recorded by all offers together.
        int undoSteps;
    };
    // An offer to a full measurement starts it over. Point to point goes 0b01, 0b11 and then back
    // to 0b01, with the third offer as its new first point.
    const Row rows[] = {
        { "point to point", std::make_shared<PointToPointMeasurement>(),
            { { true, 0b01 }, { true, 0b11 }, { true, 0b01 }, { true, 0b11 } }, 4 },
        { "point to line", std::make_shared<PointToLineMeasurement>(3),
            { { true, 0b001 }, { true, 0b011 }, { true, 0b111 }, { true, 0b001 } }, 0 },
        { "point to PTP", std::make_shared<PointToPTPMeasurement>(49), { { true, 1 }, { true, 1 } }, 2 },
        { "reference point", std::make_shared<ReferencePointMeasurement>(), { { true, 1 }, { true, 1 } }, 2 },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Resets the count, so undoSteps covers this row alone.
        HistoryManager::Instance().Clear();
        // Starts skipped, so the check in the loop proves that taking a point ends the skipped
        // state.
        row.measurement->SetSkipped(true);
        float x = 1.0f;
        for (const Step& step : row.steps) {
            EXPECT_EQ(GM::AddPoint(m_scene, row.measurement, At(x, 0, 0), nullptr), step.taken);
            unsigned picked = 0;
            for (int i = 0; i < row.measurement->GetNumberOfPoints(); ++i)
                picked |= row.measurement->GetPoints()[static_cast<std::size_t>(i)].defined ? 1u << i : 0u;
            EXPECT_EQ(picked, step.picked) << "after the point at x = " << x;
            EXPECT_FALSE(row.measurement->IsSkipped());
            x += 1.0f;
        }
        // A one-point measurement keeps the last point offered.
        if (row.measurement->GetNumberOfPoints() == 1) {
            // x has already moved on past the last offer: after two offers at 1 and 2 it is 3, and
            // the point kept must be at 2.
            EXPECT_EQ(row.measurement->GetPoints()[0].point.position.x, x - 1.0f);
        }
        EXPECT_EQ(UndoCount(), row.undoSteps);
    }
}

TEST_F(MeasurementEditsTest, PointToLineRefusesAThirdPointWithoutTheSecond)
{
    // Offers fill the points in the order 0, 1, 2, so a gap at 1 with 2 defined has to be set by
    // hand. AddPoint turns the offer down instead of filling the gap.
    auto m = std::make_shared<PointToLineMeasurement>(3);
    m->GetPoints()[0].defined = true;
    m->GetPoints()[2].defined = true;
    EXPECT_FALSE(GM::AddPoint(m_scene, m, At(1, 2, 3), nullptr));
    EXPECT_FALSE(m->GetPoints()[1].defined);
}

TEST_F(MeasurementEditsTest, AddPointWithASetNotifiesModifiedOnly)
{
    auto m = std::make_shared<PointToPointMeasurement>();
    auto set = std::make_unique<Zelk::History::HistorySet>();
    // The recorder adds up over calls, so it is emptied right before the call being measured.
    m_events.events.clear();
    GM::AddPoint(m_scene, m, At(0, 0, 0), set.get());
    EXPECT_EQ(set->GetCommandCount(), 1);
    EXPECT_EQ(m_events.Count("Modified"), 1);
    EXPECT_EQ(m_events.Count("ComponentsChanged"), 0);
    EXPECT_EQ(m_events.Count("Repaint"), 0);
    EXPECT_EQ(UndoCount(), 0) << "the caller's set holds the step";
}

TEST_F(MeasurementEditsTest, SkipOfPointToPointRefreshesOnlyWithASet)
{
    auto alone = std::make_shared<PointToPointMeasurement>();
    m_events.events.clear();
    GM::Skip(m_scene, alone, nullptr);
    EXPECT_EQ(m_events.Count("ComponentsChanged"), 0);
    EXPECT_EQ(m_events.Count("Repaint"), 0);
    EXPECT_EQ(m_events.Count("Modified"), 1) << "the study must still learn that it changed";

    auto inSet = std::make_shared<PointToPointMeasurement>();
    Zelk::History::HistorySet set;
    m_events.events.clear();
    GM::Skip(m_scene, inSet, &set);
    // With a set, Skip sends both refresh events, whereas AddPoint with a set sends neither. A
    // caller that groups edits cannot treat the two alike.
    EXPECT_EQ(m_events.Count("ComponentsChanged"), 1);
    EXPECT_EQ(m_events.Count("Repaint"), 1);

    // A point-to-PTP measurement refreshes the geometry instead of repainting.
    auto ptp = std::make_shared<PointToPTPMeasurement>(49);
    m_events.events.clear();
    GM::SetVisible(m_scene, ptp, false);
    EXPECT_EQ(m_events.Count("GeometryChanged"), 1);
    EXPECT_EQ(m_events.Count("Repaint"), 0);
}

TEST_F(MeasurementEditsTest, PickPointTakesTheFirstPointInIndexOrder)
{
    auto m = std::make_shared<PointToPointMeasurement>();
    // Both points are within reach of (0, 0). Point 1 is nearer, 0.001 against 0.004, yet index 0
    // is returned because the search stops at the first match.
    m->GetPoints()[0] = { At(0.004f, 0, 0), true };
    m->GetPoints()[1] = { At(0.001f, 0, 0), true };
    // The default matrix leaves x and y unchanged, so point coordinates can be compared directly
    // with the screen position.
    const Zelk::Math::Matrix view;
    EXPECT_EQ(GM::PickPoint(m_scene, m, 0.0f, 0.0f, view), 0) << "the first within reach, not the nearest";
    EXPECT_EQ(UndoCount(), 0);
    // GrabPoint finds the point as PickPoint does but also records a step. The moves after it can
    // then use SetPoint, which records none.
    EXPECT_EQ(GM::GrabPoint(m_scene, m, 0.0f, 0.0f, view), 0);
    EXPECT_EQ(UndoCount(), 1) << "the drag that follows is one step";
    EXPECT_EQ(GM::PickPoint(m_scene, m, 0.5f, 0.0f, view), -1);
    // z does not count: the screen position is flat.
    m->GetPoints()[0] = { At(0.5f, 0, 40), true };
    EXPECT_EQ(GM::PickPoint(m_scene, m, 0.5f, 0.0f, view), 0);
    m->SetVisible(false);
    // The point at 0.5 is still there, but points of a hidden measurement cannot be picked.
    EXPECT_EQ(GM::PickPoint(m_scene, m, 0.5f, 0.0f, view), -1);
}

TEST_F(MeasurementEditsTest, ReassignJawObjectsKeepsFreeObjects)
{
    auto m = std::make_shared<PointToLineMeasurement>(3);
    m->GetPoints()[0].point = At(0, 0, 0, kUpperJaw);
    m->GetPoints()[1].point = At(0, 0, 0, kLowerJaw);
    m->GetPoints()[2].point = At(0, 0, 0, kFreeObject);
    // Again lower jaw first, then upper: type 0 becomes 0x200 and 0x10000 becomes 0x10200. The
    // free object's type belongs to neither jaw and stays.
    GM::ReassignJawObjects(m_scene, m, 0x10200, 0x200, nullptr);
    EXPECT_EQ(m->GetPoints()[0].point.objectType, 0x200);
    EXPECT_EQ(m->GetPoints()[1].point.objectType, 0x10200);
    EXPECT_EQ(m->GetPoints()[2].point.objectType, kFreeObject);
    // The element index goes from 7 to 0 on all three points, including the one whose object type
    // was kept.
    for (const MeasurementPoint& p : m->GetPoints())
        EXPECT_EQ(p.point.elementIndex, 0);
}

TEST_F(MeasurementEditsTest, PointPositionsAreWorldPositions)
{
    auto m = std::make_shared<PointToPointMeasurement>();
    m->GetPoints()[1] = { At(1, 2, 3, kLowerJaw), true };
    // Moving the lower jaw separates the two lookups below. GetPointPosition applies the object's
    // matrix and turns (1, 2, 3) into (1, 2, 13), while GetObjectPoint returns the stored (1, 2,
    // 3).
    for (Zelk::Geometry::Moveable* item : ItemsOf(m_scene).GetObjects())
        if (auto* object = dynamic_cast<GeometryObject*>(item); object && object->GetType() == kLowerJaw)
            object->GetMoveableParameters().transformation.Translate(0, 0, 10);
    Point out;
    EXPECT_FALSE(GM::GetPointPosition(m_scene, *m, 0, out)) << "not picked";
    // An index past the last point gives false as well; callers need not check the range first.
    EXPECT_FALSE(GM::GetPointPosition(m_scene, *m, 2, out));
    ASSERT_TRUE(GM::GetPointPosition(m_scene, *m, 1, out));
    EXPECT_NEAR(out.Distance(Point(1, 2, 13)), 0.0f, 1e-5f);
    ASSERT_TRUE(GM::GetObjectPoint(*m, 1, out));
    EXPECT_NEAR(out.Distance(Point(1, 2, 3)), 0.0f, 1e-6f);
    // The one point of a point-to-PTP measurement has no position of its own to hand out.
    PointToPTPMeasurement ptp(49);
    ptp.GetPoints()[0] = { At(1, 2, 3), true };
    EXPECT_FALSE(GM::GetPointPosition(m_scene, ptp, 0, out));
}

TEST_F(MeasurementEditsTest, CreatingAndRemovingAreOneStepEach)
{
    GM::AddPointToPointMeasurementPoint(m_scene, At(0, 0, 0));
    ASSERT_EQ(MeasuringOf(m_scene).GetMeasurements().size(), 1u);
    // Holding the pointer keeps this object alive and lets the checks below tell it from an equal
    // copy.
    const auto first = MeasuringOf(m_scene).GetMeasurements()[0];
    EXPECT_EQ(first->GetName(), L"Point to point");
    EXPECT_EQ(first->GetKind(), 1);
    // Creating the measurement and giving it its first point are one step together.
    EXPECT_EQ(UndoCount(), 1);
    // The incomplete measurement takes the next point, then a new one starts.
    GM::AddPointToPointMeasurementPoint(m_scene, At(3, 4, 0));
    GM::AddPointToPointMeasurementPoint(m_scene, At(9, 9, 9));
    ASSERT_EQ(MeasuringOf(m_scene).GetMeasurements().size(), 2u);
    // From (0, 0, 0) to (3, 4, 0) the distance is sqrt(9 + 16) = 5. The third point at (9, 9, 9)
    // did not touch it.
    EXPECT_NEAR(GM::GetValue(m_scene, *first), 5.0f, 1e-5f);
    EXPECT_EQ(ParametersOf(m_scene).GetParameters().selectedMeasurement, 1);
    EXPECT_EQ(UndoCount(), 3);

    EXPECT_TRUE(GM::RemoveMeasurement(m_scene, 0, nullptr));
    EXPECT_FALSE(GM::RemoveMeasurement(m_scene, 5, nullptr));
    ASSERT_EQ(MeasuringOf(m_scene).GetMeasurements().size(), 1u);
    // Only the successful removal is recorded; index 5 is out of range and leaves the count alone.
    EXPECT_EQ(UndoCount(), 4);
    HistoryManager::Instance().Undo();
    ASSERT_EQ(MeasuringOf(m_scene).GetMeasurements().size(), 2u);
    EXPECT_EQ(MeasuringOf(m_scene).GetMeasurements()[0], first) << "back at its old place";
    // Undoing the removal restores the selected index together with the list.
    EXPECT_EQ(ParametersOf(m_scene).GetParameters().selectedMeasurement, 1);
    HistoryManager::Instance().Redo();
    EXPECT_EQ(MeasuringOf(m_scene).GetMeasurements().size(), 1u);
    // Undoing the creations empties the list; redoing brings the same objects back.
    HistoryManager::Instance().Undo();
    HistoryManager::Instance().Undo();
    HistoryManager::Instance().Undo();
    HistoryManager::Instance().Undo();
    // The four undos take back the removal, the second measurement, the point at (3, 4, 0) and the
    // first measurement, in that order.
    EXPECT_TRUE(MeasuringOf(m_scene).GetMeasurements().empty());
    HistoryManager::Instance().Redo();
    ASSERT_EQ(MeasuringOf(m_scene).GetMeasurements().size(), 1u);
    EXPECT_EQ(MeasuringOf(m_scene).GetMeasurements()[0], first);
}

TEST_F(MeasurementEditsTest, NamesAndDescriptions)
{
    auto m = std::make_shared<PointToPointMeasurement>();
    m->SetName(L"Width");
    m->GetPoints()[0] = { At(0, 0, 0), true };
    m->GetPoints()[1] = { At(3, 4, 0), true };
    // The value is printed with two decimals and its unit ahead of the name; (0, 0) to (3, 4)
    // gives 5.00.
    EXPECT_EQ(GM::GetDescription(m_scene, *m), L"5.00 mm. Width");
    EXPECT_EQ(GM::GetFullName(m_scene, *m), L"5.00 mm. Width");
    // The prefix shows even where no plane projects the measurement.
    m->SetProjected(true);
    EXPECT_EQ(GM::GetFullName(m_scene, *m), L"(PROJECTED) 5.00 mm. Width");

    PointToLineMeasurement line(3);
    line.SetName(L"Curve");
    line.GetPoints()[0] = { At(0, 0, 0), true };
    line.GetPoints()[1] = { At(10, 0, 0), true };
    EXPECT_EQ(GM::GetDescription(m_scene, line), L"0.00 mm. Curve") << "two points give no value";

    ReferencePointMeasurement point;
    point.SetName(L"Cusp");
    point.SetProjected(true);
    const std::wstring zeros = L"Cusp\nX:0.00 (offset:0.00)\nY:0.00 (offset:0.00)\nZ:0.00 (offset:0.00)";
    EXPECT_EQ(GM::GetFullName(m_scene, point), zeros) << "no prefix for a reference point";
    point.GetPoints()[0] = { At(1, -2, 3), true };
    // The shown axes are not the stored ones: X is -x, Y is z and Z is -y. So (1, -2, 3) reads as
    // X -1, Y 3, Z 2.
    EXPECT_EQ(GM::GetDescription(m_scene, point),
        L"Cusp\nX:-1.00 (offset:0.00)\nY:3.00 (offset:0.00)\nZ:2.00 (offset:0.00)");
}
