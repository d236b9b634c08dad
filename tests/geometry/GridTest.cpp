/*
 * Checks how a Grid takes its parameters from the settings, reports changes to the scene's
 * observers, records undo steps and places its three planes. The settings and the history are
 * process-wide singletons, so the fixture clears the history around each test and puts the grid
 * settings back afterwards. Observer calls are collected as a string, which lets a test compare
 * their number and order at once.
 */
#include "NullGeometryObserver.h"

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/geometry/Geometry.h"
#include "zelk/geometry/Grid.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/math/Plane.h"

#include <gtest/gtest.h>

#include <string>

using Zelk::Geometry::Grid;
using Zelk::History::HistoryManager;
using Zelk::Math::Point;
using Zelk::Math::Vector;
using Settings = Zelk::ApplicationSettings::ApplicationSettings;

namespace {

// The scene's reports as letters, in the order they come.
struct NotedReports : SceneTest::NullGeometryObserver {
    std::string calls;
    void Repaint() override { calls += "R"; }
    void ComponentsChanged() override { calls += "C"; }
    void Modified() override { calls += "M"; }
};

// The settings' default planes (ZX only), set before the scene reads them.
struct DefaultGridPlanes {
    DefaultGridPlanes() { Settings::Instance().SetGridPlanes(false, false, true); }
};

class GridTest : public ::testing::Test {
protected:
    // The observer is attached only after the scene has been constructed, so the string starts
    // empty for each test.
    void SetUp() override
    {
        HistoryManager::Instance().Clear();
        m_scene.AddObserver(&m_reports);
    }
    void TearDown() override
    {
        Settings::Instance().SetGridPlanes(false, false, false);
        Settings::Instance().SetGridPosition(0, 0, 0);
        Settings::Instance().SetGridRotation(0, 0, 0);
        HistoryManager::Instance().Clear();
        // The reports member is destroyed before the scene, so it is detached here while both
        // still exist.
        m_scene.RemoveObserver(&m_reports);
    }
    // Has to stay declared before the scene: members are constructed in declaration order, and the
    // scene must find ZX as the only plane switched on.
    DefaultGridPlanes m_planes;
    Zelk::Geometry::Geometry m_scene;
    NotedReports m_reports;
};

TEST_F(GridTest, ConstructorAndReloadReadTheSettingsInTheSameAxes)
{
    Settings::Instance().SetGridPlanes(true, false, true);
    Settings::Instance().SetGridPosition(5, 6, 7);
    Settings::Instance().SetGridRotation(10, 20, 30);

    Grid built(&m_scene);
    Grid reloaded(&m_scene);
    // Moves this grid away from the settings' values, so that the checks below pass only if the
    // reload overwrites the position.
    reloaded.GetParameters().position = Point(1, 1, 1);
    reloaded.ReloadFromSettings();
    for (const Grid* grid : { &built, &reloaded }) {
        const auto& p = grid->GetParameters();
        // Position (x, y, z) in the settings becomes (-x, -z, y) in the grid: 5, 6, 7 gives -5,
        // -7, 6. Rotation follows another mapping, (x, z, -y): 10, 20, 30 gives 10, 30, -20.
        EXPECT_EQ(p.position, Point(-5, -7, 6));
        EXPECT_EQ(p.rotation, Vector(10, 30, -20));
        EXPECT_TRUE(p.showXY);
        EXPECT_FALSE(p.showYZ);
        EXPECT_TRUE(p.showZX);
    }
    EXPECT_TRUE(m_reports.calls.empty());
}

TEST_F(GridTest, PlaneSwitchesNotifyOnlyOnChange)
{
    Grid* grid = m_scene.GetGrid();
    ASSERT_EQ(grid, m_scene.GetGrid());
    // XY is already off in the fixture's defaults, so this call must report nothing.
    grid->SetShowXY(false);
    EXPECT_EQ(m_reports.calls, "");
    grid->SetShowXY(true);
    EXPECT_EQ(m_reports.calls, "RCM");
    grid->SetShowYZ(true);
    grid->SetShowZX(true);
    // Two triples after three effective-looking calls: XY and YZ changed, while ZX was on from the
    // start.
    EXPECT_EQ(m_reports.calls, "RCMRCM");
    grid->SetShowZX(false);
    EXPECT_EQ(m_reports.calls, "RCMRCMRCM");
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);
}

TEST_F(GridTest, MovesAndTurnsWithUndo)
{
    Grid* grid = m_scene.GetGrid();
    grid->SetPosition(Point(1, 2, 3));
    grid->SetRotation(Vector(0, 0, 90));
    // A live change without a record joins the values the next undo replaces.
    grid->SetPositionUnrecorded(Point(4, 5, 6));
    // Only the two recorded calls count; the unrecorded move adds no step.
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 2);

    // Undoing the turn restores position and rotation together, so the live move to (4, 5, 6) is
    // dropped and (1, 2, 3) returns, the position held before the turn.
    HistoryManager::Instance().Undo();
    EXPECT_EQ(grid->GetParameters().rotation, Vector(0, 0, 0));
    EXPECT_EQ(grid->GetParameters().position, Point(1, 2, 3));
    HistoryManager::Instance().Undo();
    EXPECT_EQ(grid->GetParameters().position, Point(0, 0, 0));
    HistoryManager::Instance().Redo();
    EXPECT_EQ(grid->GetParameters().position, Point(1, 2, 3));
}

TEST_F(GridTest, PlanesFollowTheFrame)
{
    Grid* grid = m_scene.GetGrid();
    grid->SetPositionUnrecorded(Point(1, 2, 3));
    grid->SetRotationUnrecorded(Vector(0, 0, 90));
    struct Row {
        const char* name;
        Zelk::Math::Plane plane;
        Point onPlane;
        Point offPlane; // one unit away
    };
    // Turned 90 degrees about z: the frame's x runs along the scene's y and its y along -x.
    const Row rows[] = {
        { "XY is the frame's y = 0", grid->GetPlaneXY(), Point(1, 7, -4), Point(0, 7, -4) },
        { "YZ is the frame's x = 0", grid->GetPlaneYZ(), Point(9, 2, -4), Point(9, 3, -4) },
        { "ZX is the frame's z = 0", grid->GetPlaneZX(), Point(-5, 8, 3), Point(-5, 8, 4) },
    };
    // For the XY row the frame's y runs along -x from the origin (1, 2, 3), so the plane is x = 1.
    // The point with x = 1 lies on it whatever its y and z, and the one with x = 0 is one unit
    // away along the frame's y.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_NEAR(row.plane.GetDistance(row.onPlane), 0.0, 1e-5);
        EXPECT_NEAR(row.plane.GetDistance(row.offPlane), 1.0, 1e-5);
    }
}

} // namespace
