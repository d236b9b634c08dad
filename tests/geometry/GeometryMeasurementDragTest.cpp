/*
 * Drives the dragging of measurement points the way a mouse would: a hover or press looks for a
 * point near the cursor, moves shift the grabbed point over the surface, and a finishing call ends
 * the drag. The open tab and the current selection decide what a press can grab, so each test sets
 * these before it presses. The scene reports the kind and index of the grabbed point, and the
 * history shows that a whole drag is one undo step.
 */
#include "zelk/geometry/Geometry.h"
#include "SceneFixtures.h"

#include "zelk/geometry/GeometryParameters.h"
#include "zelk/geometry/PointDragSteps.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/measurements/Analyse.h"
#include "zelk/measurements/BoltonAnalyse.h"
#include "zelk/measurements/CustomPlane.h"
#include "zelk/measurements/GuideLine.h"
#include "zelk/measurements/ModellAnalyse.h"
#include "zelk/measurements/PointToPointMeasurement.h"
#include "zelk/studies/StudyTabTools.h"
#include "support/SceneParameters.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace SceneFixtures;
using Zelk::History::HistoryManager;
using Zelk::Math::GeometryObjectPoint;
using Zelk::Math::Matrix;
using MeasurementPtr = std::shared_ptr<Zelk::Measurements::Measurement>;

namespace {

// Type shared by the square and by the points placed on it.
constexpr int kSurface = 0x20001;

// A square of the scene seen straight on (the identity view: normalised x, y are scene x, y) and a
// measurement whose two points lie on it.
class GeometryMeasurementDragTest : public ::testing::Test {
public:
    void SetUp() override
    {
        HistoryManager::Instance().Clear();
        FillSquare(*AddObject(scene, kSurface), 0.9f, 0.0f, 0.0f, 0.0f);
        // Built but not yet added to the scene; each test puts it in the list it wants to try.
        measurement = MakeMeasurement(0.2f, 0.2f, -0.3f, 0.1f);
    }
    void TearDown() override { HistoryManager::Instance().Clear(); }

    static MeasurementPtr MakeMeasurement(float ax, float ay, float bx, float by)
    {
        auto made = std::make_shared<Zelk::Measurements::PointToPointMeasurement>();
        auto& points = made->GetPoints();
        points[0].point = At(ax, ay);
        points[1].point = At(bx, by);
        // Both points are marked as defined and the measurement is shown, so neither can be the
        // reason that a press finds nothing.
        points[0].defined = points[1].defined = true;
        made->SetVisible(true);
        return made;
    }
    static GeometryObjectPoint At(float x, float y)
    {
        GeometryObjectPoint p(x, y, 0.0f);
        p.objectType = kSurface;
        return p;
    }
    // Gives the first analysis of the wanted type, or null if the scene has none, so callers must
    // check the result.
    template <typename T>
    T* FindAnalysis()
    {
        for (Zelk::Measurements::Analyse* analysis : scene.GetAnalyses())
            if (auto* found = dynamic_cast<T*>(analysis))
                return found;
        return nullptr;
    }
    int Steps() const { return HistoryManager::Instance().GetUndoCount(); }

    Geometry scene;
    MeasurementPtr measurement;
};

} // namespace

TEST_F(GeometryMeasurementDragTest, TheCurrentMeasurementsPointFollowsTheMouseAsOneUndoStep)
{
    scene.GetMeasurements().push_back(measurement);
    SceneTest::EditParameters(scene, [&](auto& p) { p.selectedMeasurement = 0; });
    // The press is exactly on the first point and still fails, because the page has not been
    // started yet.
    EXPECT_FALSE(scene.CheckMoveGeometryObjectPoint(0.2f, 0.2f, Matrix(), true)) << "measurements page hidden";
    scene.StartTools(Zelk::Studies::TabTools::kMeasurementsPage);
    // The last argument tells a press (true) from a hover (false). A hover reports the hit but
    // starts no drag, so the kind stays 0. The cursor is 0.005 off the point at (-0.3, 0.1), which
    // is near enough.
    EXPECT_TRUE(scene.CheckMoveGeometryObjectPoint(-0.3f, 0.105f, Matrix(), false)) << "the hover finds it";
    EXPECT_EQ(scene.GetPointDragKind(), 0);
    EXPECT_EQ(Steps(), 0) << "a hover records nothing";

    ASSERT_TRUE(scene.CheckMoveGeometryObjectPoint(-0.3f, 0.105f, Matrix(), true));
    EXPECT_EQ(scene.GetPointDragKind(), 1);
    // The second point, at (-0.3, 0.1), and not the first at (0.2, 0.2).
    EXPECT_EQ(scene.GetPointDragIndex(), 1);
    for (float x : { -0.4f, -0.5f, -0.6f })
        EXPECT_TRUE(scene.MoveGeometryObjectPoint(x, 0.3f, Matrix(), 0, 0xFFFFFFFEu));
    // Closes the drag. The three moves before it must end up in one step that leads back to the
    // start at x = -0.3, not to the move before.
    scene.MoveGeometryObjectPointFinished();
    const auto& moved = measurement->GetPoints()[1].point;
    EXPECT_NEAR(moved.position.x, -0.6f, 1e-4);
    EXPECT_NEAR(moved.position.y, 0.3f, 1e-4);
    EXPECT_EQ(moved.objectType, kSurface);
    EXPECT_EQ(Steps(), 1) << "the whole drag is one step";
    HistoryManager::Instance().Undo();
    EXPECT_NEAR(measurement->GetPoints()[1].point.position.x, -0.3f, 1e-5);
    EXPECT_FALSE(scene.MoveGeometryObjectPoint(-0.6f, 0.3f, Matrix(), 0, 0xFFFFFFFEu)) << "the drag ended";
}

TEST_F(GeometryMeasurementDragTest, AMeasurementPointTakesAVolumePointWithoutObject)
{
    scene.GetMeasurements().push_back(measurement);
    SceneTest::EditParameters(scene, [&](auto& p) { p.selectedMeasurement = 0; });
    scene.StartTools(Zelk::Studies::TabTools::kMeasurementsPage);
    // Without a press there is no grabbed point, so the call must refuse and change nothing.
    EXPECT_FALSE(Zelk::Geometry::MoveMeasurementPointInVolume(scene, Point(1, 2, 3))) << "nothing grabbed";
    // The press lands on the first point, so index 0 is the one that must change below.
    ASSERT_TRUE(scene.CheckMoveGeometryObjectPoint(0.2f, 0.2f, Matrix(), true));
    EXPECT_TRUE(Zelk::Geometry::MoveMeasurementPointInVolume(scene, Point(1, 2, 3)));
    const GeometryObjectPoint& point = measurement->GetPoints()[0].point;
    EXPECT_EQ(point.position, Point(1, 2, 3));
    // The point came from the square and had its type; a place in the volume lies on no object, so
    // the old type must not stay.
    EXPECT_EQ(point.objectType, Zelk::Geometry::GeometryObjectTypes::GetNoneType());
}

TEST_F(GeometryMeasurementDragTest, WhatAPressGrabsByTabAndAnalysis)
{
    struct Row {
        const char* name;
        // Gets the fixture as an argument because the lambdas in the table capture nothing.
        std::function<void(GeometryMeasurementDragTest&)> setUp;
        float x, y;
        int kind; // 0: nothing grabbed
    };
    const Row rows[] = {
        { "a measurement on the analysis tab is no overjet",
            [](GeometryMeasurementDragTest& t) {
                t.scene.GetMeasurements().push_back(t.measurement);
                t.scene.StartTools(Zelk::Studies::TabTools::kAnalysis);
            },
            0.2f, 0.2f, 0 },
        { "the current custom plane on the measurements page",
            [](GeometryMeasurementDragTest& t) {
                auto plane = std::make_shared<Zelk::Measurements::CustomPlane>();
                // Just this one point is defined, so it is the one the press can find.
                plane->points[0].point = At(0.5f, -0.5f);
                plane->points[0].defined = true;
                t.scene.GetCustomPlanes().push_back(plane);
                t.scene.StartTools(Zelk::Studies::TabTools::kMeasurementsPage);
            },
            0.5f, -0.5f, 2 },
        { "a width the current analysis reads",
            [](GeometryMeasurementDragTest& t) {
                // The width is stored under the same id that is selected in the next line.
                t.scene.GetToothMeasurements()[5] = t.measurement;
                SceneTest::EditParameters(t.scene, [&](auto& p) { p.toothMeasurementId = 5; });
                // FindAnalysis gives null when the analysis is missing; the loop checks for that
                // before it presses.
                SceneTest::EditParameters(t.scene, [&](auto& p) { p.currentAnalysis = t.FindAnalysis<Zelk::Measurements::BoltonAnalyse>(); });
                t.scene.StartTools(Zelk::Studies::TabTools::kAnalysis);
            },
            0.2f, 0.2f, 3 },
        { "a width the current analysis does not read",
            [](GeometryMeasurementDragTest& t) {
                t.scene.GetToothMeasurements()[5] = t.measurement;
                SceneTest::EditParameters(t.scene, [&](auto& p) { p.toothMeasurementId = 5; });
                // Differs from the row before in the current analysis alone, so that is what turns
                // the kind from 3 to 0.
                SceneTest::EditParameters(t.scene, [&](auto& p) { p.currentAnalysis = t.FindAnalysis<Zelk::Measurements::ModellAnalyse>(); });
                t.scene.StartTools(Zelk::Studies::TabTools::kAnalysis);
            },
            0.2f, 0.2f, 0 },
        { "a guide line on the measurements page",
            [](GeometryMeasurementDragTest& t) {
                auto line = std::make_shared<Zelk::Measurements::GuideLine>();
                // Placed on the second point of the line, so the search must look beyond the
                // first.
                line->points[1].point = At(-0.5f, -0.5f);
                line->points[1].defined = true;
                t.scene.GetGuideLines().push_back(line);
                t.scene.StartTools(Zelk::Studies::TabTools::kMeasurementsPage);
            },
            -0.5f, -0.5f, 5 },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        GeometryMeasurementDragTest& fixture = *this;
        // All rows share one scene. Three of them press at (0.2, 0.2), so an item left over from
        // an earlier row could be grabbed in place of the expected one.
        scene.GetMeasurements().clear();
        scene.GetCustomPlanes().clear();
        scene.GetGuideLines().clear();
        scene.GetToothMeasurements().clear();
        // Both tabs are ended, as each row starts the one it needs and a tab still open would
        // widen what can be grabbed.
        scene.EndTools(Zelk::Studies::TabTools::kMeasurementsPage);
        scene.EndTools(Zelk::Studies::TabTools::kAnalysis);
        row.setUp(fixture);
        if (row.kind == 3) {
            ASSERT_NE(scene.GetParameters().currentAnalysis, nullptr);
        }
        // The result and the kind must agree: a refused press also has to leave kind 0.
        EXPECT_EQ(scene.CheckMoveGeometryObjectPoint(row.x, row.y, Matrix(), true), row.kind != 0);
        EXPECT_EQ(scene.GetPointDragKind(), row.kind);
        if (row.kind == 0)
            continue;
        EXPECT_TRUE(scene.MoveGeometryObjectPoint(0.7f, 0.7f, Matrix(), 0, 0xFFFFFFFEu));
        // Ends the drag, so the next row starts with nothing grabbed.
        scene.MoveGeometryObjectPointFinished();
    }
}
