/*
 * Checks how the current pick tool decides what a click does: which handler answers, which points
 * are taken, what is stored and which hint lines are written. A test makes a scene, opens the tabs
 * it needs, sets the tool and then asks the picking part of the scene or sends a point through the
 * measurement functions. Most of the cases stand in tables that pair a tool and its surroundings
 * with the expected answer. The undo history is shared by the whole process, so it is cleared
 * around each test, and some tests clear it again after their setup to count the steps of the
 * picks alone.
 */
#include "support/SceneParameters.h"
#include "zelk/geometry/DrillGuideRegion.h"
#include "zelk/geometry/OwnedScene.h"
#include "zelk/geometry/SceneAllInterfaces.h"
#include "zelk/geometry/GeometryMeasurementPicks.h"
#include "zelk/geometry/picktools/PickToolCanvas.h"
#include "zelk/geometry/picktools/PickToolHandler.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/math/GeometryObjectPoint.h"
#include "zelk/math/Matrix.h"
#include "zelk/math/Plane.h"
#include "zelk/studies/StudyTabTools.h"

#include <QString>

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <functional>
#include <set>
#include <string>
#include <vector>

using Zelk::Geometry::Geometry;
using Zelk::Geometry::PickTool;
namespace TabTools = Zelk::Studies::TabTools;
using Zelk::History::HistoryManager;
namespace Picks = Zelk::Geometry::GeometryMeasurements;

namespace {

class PickToolRegistryTest : public ::testing::Test {
protected:
    // Cleared before and after, so that steps left by other tests do not enter the counts here and
    // steps made here do not enter theirs.
    void SetUp() override { HistoryManager::Instance().Clear(); }
    void TearDown() override { HistoryManager::Instance().Clear(); }
};

// The lines the current tool writes on a 3D view that knows itself as given.
struct WrittenLines final : Zelk::Geometry::PickToolCanvas {
    // What the handler is told about the view; it has to be set before DrawTool, as the handler
    // can ask for it only while drawing.
    Zelk::Geometry::PickHintView view;
    // Hints and footnotes are kept apart, each in the order written, so a line sent to the wrong
    // place makes a test fail.
    std::vector<std::string> hints;
    std::vector<std::string> footnotes;

    Zelk::Geometry::PickHintView GetHintView() const override { return view; }
    void WriteHintLine(const QString& line) override { hints.push_back(line.toStdString()); }
    void WriteFootnoteLine(const QString& line) override { footnotes.push_back(line.toStdString()); }
};

// Fetches the handler at the time of the call, so the tool that is current then does the writing.
void DrawTool(const Geometry& scene, WrittenLines& lines) { PickingOf(scene).GetPickToolHandler().Draw(scene, lines); }

} // namespace

// Every value, the unused ones and those past the list included, has a handler; the measurements
// page and the volume rendering pick for the tools they always did.
TEST_F(PickToolRegistryTest, EachToolsPageAndVolumeProperties)
{
    // The expected tools are written out here instead of being derived from the handlers. The two
    // sets overlap without matching: the angle tool is in both, the point-to-plane tool only in
    // this one and the coordinate system tool only in the other.
    const std::set<PickTool> page = { PickTool::PointToPointMeasurement, PickTool::SegmentMeasurement,
        PickTool::SegmentAreaMeasurement, PickTool::AngleMeasurement, PickTool::PointToPlaneMeasurement,
        PickTool::SagittalPlane, PickTool::FrontalPlane, PickTool::HorizontalPlane, PickTool::ReferencePoint };
    const std::set<PickTool> volume = { PickTool::CoordinateSystemPoints, PickTool::RightCondylePoint,
        PickTool::LeftCondylePoint, PickTool::PointToPointMeasurement, PickTool::SegmentMeasurement,
        PickTool::SegmentAreaMeasurement, PickTool::AngleMeasurement };
    const Zelk::Geometry::OwnedScene sceneOwner = Zelk::Geometry::MakeScene();
    Zelk::Geometry::Geometry& scene = *sceneOwner;
    for (int value = -2; value <= 40; ++value) {
        SCOPED_TRACE(value);
        const auto tool = static_cast<PickTool>(value);
        SceneTest::ArrangePickTool(scene, tool);
        // Fetched anew after each change of tool; a reference kept from an earlier round would
        // answer for an earlier value.
        const Zelk::Geometry::PickToolHandler& handler = PickingOf(scene).GetPickToolHandler();
        // A set holds a value at most once, so count gives 1 for the listed tools and 0 for the
        // rest, the unnamed values included.
        EXPECT_EQ(handler.IsMeasurementPageTool(), page.count(tool) == 1);
        EXPECT_EQ(handler.Points().TakesVolumePoints(), volume.count(tool) == 1);
    }
}

// A value no tool has (one an old study may hold) takes no point from any view, even with every
// tab that offers tools shown.
TEST_F(PickToolRegistryTest, ValuesWithoutToolTakeNothing)
{
    const Zelk::Geometry::OwnedScene sceneOwner = Zelk::Geometry::MakeScene();
    Zelk::Geometry::Geometry& scene = *sceneOwner;
    DisplayOf(scene).StartTools(TabTools::kMeasurementsPage);
    DisplayOf(scene).StartTools(TabTools::kAnalysis);
    DisplayOf(scene).StartTools(TabTools::kNotes);
    DisplayOf(scene).StartTools(TabTools::kContour);
    DisplayOf(scene).StartTools(TabTools::kDrillGuide);
    // Drops whatever the tab switches recorded, so that the count at the end speaks of the picks
    // alone.
    HistoryManager::Instance().Clear();
    const Zelk::Math::GeometryObjectPoint point(1.0f, 2.0f, 3.0f);
    for (int value : { 0, 5, 29, 37, 1000, -1 }) {
        SCOPED_TRACE(value);
        SceneTest::ArrangePickTool(scene, static_cast<PickTool>(value));
        EXPECT_FALSE(PickingOf(scene).IsCurrentToolAvailable());
        // The point is offered in three ways, as a point on an object, in the volume and on a
        // slice, because each has its own function that must refuse it.
        EXPECT_FALSE(Picks::AddMeasurementPoint(scene, point));
        EXPECT_FALSE(Picks::AddMeasurementPointInVolume(scene, point.position));
        EXPECT_FALSE(Picks::AddSliceMeasurementPoint(scene, point.position));
    }
    // Checked once after all the values: a step recorded or a measurement stored for any one of
    // them would show here.
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);
    EXPECT_TRUE(MeasuringOf(scene).GetMeasurements().empty());
}

// The handler follows the tool in the parameter block, so undoing a tool switch brings back what
// the views may pick.
TEST_F(PickToolRegistryTest, UndoOfAToolSwitchBringsBackItsHandler)
{
    const Zelk::Geometry::OwnedScene sceneOwner = Zelk::Geometry::MakeScene();
    Zelk::Geometry::Geometry& scene = *sceneOwner;
    DisplayOf(scene).StartTools(TabTools::kMeasurementsPage);
    // Goes through SetPickMode because the undo below needs the switch to be a recorded step.
    PickingOf(scene).SetPickMode(PickTool::PointToPlaneMeasurement, nullptr);
    EXPECT_TRUE(PickingOf(scene).IsMeasurementPickActive());
    // This tool answers both questions the other way round: it takes volume points and is no
    // active measurement pick. After the undo both answers have to flip back.
    PickingOf(scene).SetPickMode(PickTool::CoordinateSystemPoints, nullptr);
    EXPECT_FALSE(PickingOf(scene).IsMeasurementPickActive());
    EXPECT_TRUE(PickingOf(scene).GetPickToolHandler().Points().TakesVolumePoints());
    // One undo takes back the second switch only, so the first tool returns and not the state
    // without a tool.
    HistoryManager::Instance().Undo();
    EXPECT_EQ(PickingOf(scene).GetPickTool(), PickTool::PointToPlaneMeasurement);
    EXPECT_TRUE(PickingOf(scene).IsMeasurementPickActive());
    EXPECT_FALSE(PickingOf(scene).GetPickToolHandler().Points().TakesVolumePoints());
}

// The condyle tools hand over to each other, whichever view picked.
TEST_F(PickToolRegistryTest, CondylePicksAlternateSides)
{
    const Zelk::Geometry::OwnedScene sceneOwner = Zelk::Geometry::MakeScene();
    Zelk::Geometry::Geometry& scene = *sceneOwner;
    SceneTest::ArrangePickTool(scene, PickTool::RightCondylePoint);
    // The pick stores its point for the right side and then makes the left tool current, so the
    // next call needs no change of tool and fills the other side.
    ASSERT_TRUE(Picks::AddMeasurementPointInVolume(scene, Zelk::Math::Point(1.0f, 0.0f, 0.0f)));
    EXPECT_EQ(PickingOf(scene).GetPickTool(), PickTool::LeftCondylePoint);
    ASSERT_TRUE(Picks::AddMeasurementPointInVolume(scene, Zelk::Math::Point(-1.0f, 0.0f, 0.0f)));
    EXPECT_EQ(PickingOf(scene).GetPickTool(), PickTool::RightCondylePoint);
    // The two points differ in the sign of x, so a point stored on the wrong side would be
    // noticed.
    EXPECT_FLOAT_EQ(ArticulatorOf(scene).GetArticulator().rightCondylePoint.x, 1.0f);
    EXPECT_FLOAT_EQ(ArticulatorOf(scene).GetArticulator().leftCondylePoint.x, -1.0f);
    // Two picks make two steps: handing over to the other side adds none of its own, so one undo
    // is enough for one pick.
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 2);
}

// The hint lines a view writes for the current tool, by the tab shown and what the view itself allows.
TEST_F(PickToolRegistryTest, HintsFollowTheTabsAndTheView)
{
    using Hints = std::vector<std::string>;
    // Shared by the rows of several tools, which all write this same line.
    const std::string measurement = "Right mouse click to pick measurement point";
    const auto page = [](Geometry& g) { DisplayOf(g).StartTools(TabTools::kMeasurementsPage); };
    const auto macro = [](Geometry& g) { DisplayOf(g).StartTools(TabTools::kMacroPage); };
    const auto analysis = [](Geometry& g) { DisplayOf(g).StartTools(TabTools::kAnalysis); };
    const struct Row {
        const char* name;
        PickTool tool;
        // Opens the tab the row needs. It is empty where no tab is opened, and then it must not be
        // called, since calling an empty std::function throws.
        std::function<void(Geometry&)> setup;
        // This flag and the next describe the view. Rows that turn on the tab alone set both to
        // false where a line is expected and both to true where none is, so the flags cannot be
        // the cause of the result. The polygon and the condyle tools do depend on them: the
        // polygon line needs viewPoints, the condyle lines need ownHints, and their refused rows
        // set just the other flag.
        bool ownHints;
        bool viewPoints;
        Hints hints;
    } rows[] = {
        { "no tool", PickTool::None, page, true, true, {} },
        { "polygon where view points are picked", PickTool::CuttingPolygon, nullptr, false, true,
            { "Right mouse click to pick point for surgery" } },
        { "polygon elsewhere", PickTool::CuttingPolygon, nullptr, true, false, {} },
        { "coordinate system anywhere", PickTool::CoordinateSystemPoints, nullptr, false, false,
            { "Right mouse click to pick global coordinate system point" } },
        { "right condyle", PickTool::RightCondylePoint, nullptr, true, false,
            { "Right mouse click to pick right condyle point" } },
        { "left condyle", PickTool::LeftCondylePoint, nullptr, true, false,
            { "Right mouse click to pick left condyle point" } },
        { "condyle in a view without its hints", PickTool::LeftCondylePoint, nullptr, false, true, {} },
        { "angle on the page", PickTool::AngleMeasurement, page, false, false, { measurement } },
        { "angle off the page", PickTool::AngleMeasurement, macro, true, true, {} },
        { "area segment has none", PickTool::SegmentAreaMeasurement, page, true, true, {} },
        { "segment", PickTool::SegmentMeasurement, page, false, false, { measurement } },
        { "plane", PickTool::FrontalPlane, page, false, false, { "Right mouse click to pick plane point" } },
        { "overjet on the page", PickTool::Overjet, page, false, false, { measurement } },
        { "overjet on the analysis tab", PickTool::Overjet, analysis, true, true, {} },
        { "tooth measurement", PickTool::ToothMeasurement, analysis, false, false, { measurement } },
        { "symmetry", PickTool::SymmetryPoints, analysis, false, false,
            { "Right mouse click to pick symetry point",
                "You can't pick more than one point on the same side of the 'y' axis at the same time" } },
        { "macro point", PickTool::MacroMeasurementPoint, macro, false, false,
            { "Right mouse click to pick macro measurement point" } },
        { "guide on the macro page", PickTool::GuideLine, macro, false, false,
            { "Right mouse click to pick guide point" } },
        { "note region", PickTool::ConsultationNoteRegion,
            [](Geometry& g) { DisplayOf(g).StartTools(TabTools::kNotes); }, false, false,
            { "Right mouse click to add note region" } },
        { "drill guide", PickTool::DrillGuideRegionPoints, nullptr, true, false,
            { "Right mouse click to pick drill guide points" } },
        { "split", PickTool::SplitObject, nullptr, false, false,
            { "Right mouse click to pick object to split" } },
        { "occlusion has none", PickTool::OcclusionMeasurement, page, true, true, {} },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A new scene for each row, because a tab opened for one row would otherwise still be open
        // for the next.
        const Zelk::Geometry::OwnedScene sceneOwner = Zelk::Geometry::MakeScene();
        Zelk::Geometry::Geometry& scene = *sceneOwner;
        if (row.setup)
            row.setup(scene);
        SceneTest::ArrangePickTool(scene, row.tool);
        Zelk::Geometry::PickHintView view;
        view.showsOwnHints = row.ownHints;
        view.picksViewPoints = row.viewPoints;
        WrittenLines lines;
        lines.view = view;
        DrawTool(scene, lines);
        // Whole lists are compared, so the number and the order of the lines count too: the
        // symmetry tool has to write its two lines in this order.
        EXPECT_EQ(lines.hints, row.hints);
        // No contour tool is in this table, and those are the ones that write footnotes.
        EXPECT_TRUE(lines.footnotes.empty());
    }
}

// A point picked beside the objects goes to the drill guide's outline on its tab once the region's
// plane is complete, or before that while a mode of the scene picks beside the objects; no other
// tool takes one.
TEST_F(PickToolRegistryTest, OnlyTheDrillGuideTakesPointsBesideTheObjects)
{
    const struct Row {
        const char* name;
        PickTool tool;
        bool drillTab;
        // Number of points the region holds before the pick. Three complete its plane, so on its
        // tab the tool turns 3 into 4, while a region of 2 stays at 2.
        std::size_t regionPoints;
        bool cutWindow;
        bool taken;
    } rows[] = {
        { "no tool", PickTool::None, true, 3, false, false },
        { "soft-tissue pen", PickTool::DrawSoftTissue, true, 3, false, false },
        { "tooth landmark", PickTool::CephalometricPointPosition, true, 3, false, false },
        { "help line", PickTool::CephalometryHelpLine, true, 3, true, false },
        { "drill guide plane complete", PickTool::DrillGuideRegionPoints, true, 3, false, true },
        { "drill guide plane short", PickTool::DrillGuideRegionPoints, true, 2, false, false },
        { "drill guide plane short, cut window on", PickTool::DrillGuideRegionPoints, true, 2, true, false },
        { "drill guide off its tab", PickTool::DrillGuideRegionPoints, false, 3, false, false },
        { "drill guide off its tab, cut window on", PickTool::DrillGuideRegionPoints, false, 3, true, false },
        { "angle", PickTool::AngleMeasurement, true, 3, false, false },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The scene of the row before is gone by now, so its steps are removed before a new scene
        // is made.
        HistoryManager::Instance().Clear();
        const Zelk::Geometry::OwnedScene sceneOwner = Zelk::Geometry::MakeScene();
        Zelk::Geometry::Geometry& scene = *sceneOwner;
        if (row.drillTab)
            DisplayOf(scene).StartTools(TabTools::kDrillGuide);
        Zelk::Geometry::DrillGuideRegion region;
        region.points = { Zelk::Math::Point(0, 0, 0), Zelk::Math::Point(10, 0, 0), Zelk::Math::Point(0, 10, 0) };
        // The region is built with three points and cut to the row's number; 2 drops the last one
        // and leaves the plane undefined.
        region.points.resize(row.regionPoints);
        SceneTest::EditParameters(scene, [&](auto& p) { p.additionalPoints = region; });
        SceneTest::ArrangePickTool(scene, row.tool);
        SegmentationOf(scene).SetCutWindowMode(row.cutWindow);
        // Cleared a second time because the setup above may have recorded steps; from here on a
        // taken point must count as exactly one.
        HistoryManager::Instance().Clear();
        EXPECT_EQ(PickingOf(scene).AddAdditionalPoint(Zelk::Math::Point(2, 2, 0)), row.taken);
        // A refused point must leave no trace, neither in the region nor, as checked next, in the
        // history.
        EXPECT_EQ(ParametersOf(scene).GetParameters().additionalPoints.points.size(), row.regionPoints + (row.taken ? 1 : 0));
        EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), row.taken ? 1 : 0);
    }
}

// With its region complete, a press beside the objects gives the drill-guide tool the point under
// the pointer on the region's plane lowered by its height, lifted back by that height; a short
// region gives none.
TEST_F(PickToolRegistryTest, CompleteDrillGuideRegionPicksOnItsLoweredPlane)
{
    const Zelk::Geometry::OwnedScene sceneOwner = Zelk::Geometry::MakeScene();
    Geometry& scene = *sceneOwner;
    DisplayOf(scene).StartTools(TabTools::kDrillGuide);
    Zelk::Geometry::DrillGuideRegion region;
    region.points = { Zelk::Math::Point(0, 0, 0), Zelk::Math::Point(10, 0, 0), Zelk::Math::Point(0, 10, 0) };
    region.additionalHeight = 2.0f;
    SceneTest::EditParameters(scene, [&](auto& p) { p.additionalPoints = region; });
    SceneTest::ArrangePickTool(scene, PickTool::DrillGuideRegionPoints);
    // The view is tilted as well as scaled. Looking straight down, a point and its lifted copy
    // would fall on the same spot of the screen and the test could not tell the two planes apart.
    Zelk::Math::Matrix view;
    view.RotateX(30.0f);
    view.Scale(0.1f, 0.1f, 0.1f);
    Zelk::Math::Point out;
    ASSERT_TRUE(PickingOf(scene).PickAdditionalPoint(0.2f, 0.1f, view, out));
    const Zelk::Math::Plane base = region.GetBasePlane();
    // Takes back the lift: the returned point lies on the region's own plane, and going down the
    // normal by the height of 2 leads to the point that was under the pointer.
    const Zelk::Math::Point lowered = out - base.normal * region.additionalHeight;
    // Sent through the same matrix, the lowered point has to land on the pointer position that was
    // passed in, (0.2, 0.1).
    const Zelk::Math::Point onScreen = lowered * view;
    EXPECT_NEAR(onScreen.x, 0.2f, 1e-4f);
    EXPECT_NEAR(onScreen.y, 0.1f, 1e-4f);
    // The region lies in z = 0, so its lowered plane is 2 away from it. The absolute value is
    // taken because the direction of the normal, and with it the sign, depends on the order of the
    // points.
    EXPECT_NEAR(std::abs(lowered.z), 2.0f, 1e-4f) << "on the lowered plane";

    // The scene holds its own copy of the region, so the shortened one has to be written back
    // before the pick can see it.
    region.points.resize(2);
    SceneTest::EditParameters(scene, [&](auto& p) { p.additionalPoints = region; });
    EXPECT_FALSE(PickingOf(scene).PickAdditionalPoint(0.2f, 0.1f, view, out));
}

// The contour tab's line below the hints: the tooth contour only while the tab is shown, the point
// tools always; no other tool writes one.
TEST_F(PickToolRegistryTest, ContourHintsComeFromTheContourTools)
{
    const struct Row {
        const char* name;
        PickTool tool;
        bool contourTab;
        // The one footnote expected, or null where the tool must write none.
        const char* hint;
    } rows[] = {
        { "tooth contour on its tab", PickTool::ToothContour, true, "Right mouse click to pick contour point" },
        { "tooth contour off its tab", PickTool::ToothContour, false, nullptr },
        { "add point off the tab", PickTool::AddContourPoint, false, "Right mouse click on contour point to add new point" },
        { "remove point on the tab", PickTool::RemoveContourPoint, true,
            "Right mouse click on contour point to remove this point" },
        { "remove point off the tab", PickTool::RemoveContourPoint, false,
            "Right mouse click on contour point to remove this point" },
        { "no tool", PickTool::None, true, nullptr },
        { "drill guide", PickTool::DrillGuideRegionPoints, true, nullptr },
        { "angle", PickTool::AngleMeasurement, true, nullptr },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const Zelk::Geometry::OwnedScene sceneOwner = Zelk::Geometry::MakeScene();
        Zelk::Geometry::Geometry& scene = *sceneOwner;
        if (row.contourTab)
            DisplayOf(scene).StartTools(TabTools::kContour);
        SceneTest::ArrangePickTool(scene, row.tool);
        WrittenLines lines;
        DrawTool(scene, lines);
        // Turns the row's hint into a list of one line or an empty list, so a second line would
        // fail as surely as a missing one.
        EXPECT_EQ(lines.footnotes, row.hint ? std::vector<std::string> { row.hint } : std::vector<std::string> {});
        // The contour lines go to the footnotes alone; none may appear among the hints as well.
        EXPECT_TRUE(lines.hints.empty());
    }
    // The remove tool writes its line but takes no pick, even on its tab.
    const Zelk::Geometry::OwnedScene sceneOwner = Zelk::Geometry::MakeScene();
    Zelk::Geometry::Geometry& scene = *sceneOwner;
    DisplayOf(scene).StartTools(TabTools::kContour);
    SceneTest::ArrangePickTool(scene, PickTool::RemoveContourPoint);
    // The tab is open, so the refusal comes from the tool itself. Writing a line and taking a pick
    // are separate answers, and one does not imply the other.
    EXPECT_FALSE(PickingOf(scene).IsCurrentToolAvailable());
    EXPECT_FALSE(Picks::AddMeasurementPoint(scene, Zelk::Math::GeometryObjectPoint(1.0f, 2.0f, 3.0f)));
    // Nothing has cleared the history since SetUp, so the tabs opened and the tools set in the
    // rows above must not have left a step either.
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);
}
