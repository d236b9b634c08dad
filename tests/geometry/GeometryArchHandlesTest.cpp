/*
 * Presses, hovers over and drags the handles of the arches, the arch curves and the
 * arch-positioning points, and checks what is grabbed, how it moves, what observers hear and what
 * one undo restores. A drag goes through CheckMoveAdditionalPoint to grab, MoveAdditionalPoint for
 * the steps and MoveAdditionalPointFinished to let go, in that order. The view matrix is the
 * identity, so press coordinates are scene coordinates. The undo history and the keyboard state
 * are shared by the whole process, so the drag tests clear the history before and after themselves
 * and let Shift go again.
 */
#include "ArchFixtures.h"
#include "HandlePress.h"
#include "SceneEventLog.h"

#include "support/SceneParameters.h"
#include "zelk/arches/Arch.h"
#include "zelk/arches/ArchCurve.h"
#include "zelk/geometry/Geometry.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/math/Matrix.h"
#include "zelk/measurements/PointToPointMeasurement.h"
#include "zelk/studies/StudyTabTools.h"
#include "zelk/utils/KeyboardState.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace ArchFixtures;
using Zelk::Arches::Arch;
using Zelk::Arches::ArchShape;
using Zelk::Geometry::Geometry;
namespace TabTools = Zelk::Studies::TabTools;
using Zelk::History::HistoryManager;
using Zelk::Math::Matrix;
using Zelk::Math::Point;
using Zelk::Math::Vector;

namespace {

// Shows the upper Bolton display with tooth 21 (id 8) measured 10 wide.
void ShowUpperBolton(Geometry& g, bool skipped)
{
    ShowArches(g);
    g.GetUpperArch()->Parameters.ShowBolton = true;
    auto width = std::make_shared<Zelk::Measurements::PointToPointMeasurement>();
    // Both ends are marked as defined and the first keeps its default position, so the second at x
    // = 10 gives the width of 10 that the press rows count on.
    width->GetPoints()[0].defined = width->GetPoints()[1].defined = true;
    width->GetPoints()[1].point.position = Point(10, 0, 0);
    width->SetSkipped(skipped);
    // The id the width is stored under is also the index that a press on this tooth reports: 8
    // here and 8 in the Bolton row below.
    g.GetToothMeasurements()[8] = width;
}

// One press and its expected answer. The setup may be a fixture function or a lambda building on
// one. The index is a point or tooth within the handle kind, or Arch::kWholeArch for the line as a
// whole; rows that expect a miss put 0 in all three numbers.
struct Press {
    const char* name;
    std::function<void(Geometry&)> setUp;
    Point at;
    bool hit;
    int kind, index, axis;
};

} // namespace

// Several hits aim 0.005 beside their target, such as y = -20.005 for the line at -20, so the pick
// has to work with a tolerance. The misses press right on the line or point, so it is the setup
// that makes them miss, not the aim.
TEST(GeometryArchHandlesTest, PressOnArchesAndCurvePoints)
{
    // The two Bolton rows press the same spot, x = 55, halfway along tooth 21. With its width in
    // use the tooth answers with index 8 and axis 2; with the width skipped the press falls
    // through to the whole arch with axis 0.
    const Press rows[] = {
        { "upper arch line", ShowArches, Point(50, -20.005f, 0), true, 4, Arch::kWholeArch, 0 },
        { "lower arch line", ShowArches, Point(50, -40, 0), true, 5, Arch::kWholeArch, 0 },
        { "a tooth of the upper Bolton display",
            // Tooth 21 is 10 wide: it lies from the midline at x = 50 to x = 60.
            [](Geometry& g) { ShowUpperBolton(g, false); },
            Point(55, -20.005f, 0), true, 4, 8, 2 },
        { "a skipped width lays out no tooth",
            [](Geometry& g) { ShowUpperBolton(g, true); },
            Point(55, -20.005f, 0), true, 4, Arch::kWholeArch, 0 },
        { "arches not shown", GiveArchesForms, Point(50, -20, 0), false, 0, 0, 0 },
        { "arches shown with the contour tab",
            [](Geometry& g) {
                // The shown flag alone does not make an arch pickable. Here the contour tools run
                // as well and the press hits; the next row leaves them out and the same press
                // misses.
                GiveArchesForms(g);
                g.SetArchesShown(true);
                g.StartTools(TabTools::kContour);
            },
            Point(50, -20, 0), true, 4, Arch::kWholeArch, 0 },
        { "arches shown without the contour tab",
            [](Geometry& g) {
                GiveArchesForms(g);
                g.SetArchesShown(true);
            },
            Point(50, -20, 0), false, 0, 0, 0 },
        { "a positioning mode hides the arches",
            [](Geometry& g) {
                // The arches are shown first, so the miss can come only from the mode.
                ShowArches(g);
                g.SetArchPositioningMode(1, true);
            },
            Point(50, -20, 0), false, 0, 0, 0 },
        { "upper jaw hidden",
            [](Geometry& g) {
                // The first argument stands for the upper jaw, the second for the lower one, as
                // the lower curve row further down shows with the values swapped.
                ShowArches(g);
                g.SetJawsVisibility(false, true);
            },
            Point(50, -20, 0), false, 0, 0, 0 },
        { "locked arch",
            [](Geometry& g) {
                // Locking takes the arch out of picking altogether: the press misses, instead of
                // hitting an arch that then refuses to move.
                ShowArches(g);
                g.GetUpperArch()->Parameters.Locked = true;
            },
            Point(50, -20, 0), false, 0, 0, 0 },
        { "upper curve point", ShowCurves, Point(20.005f, 10, 0), true, 15, 1, 2 },
        { "lower curve point", ShowCurves, Point(10, 49.995f, 0), true, 16, 0, 2 },
        { "curves not shown",
            [](Geometry& g) {
                ShowCurves(g);
                SceneTest::Unrecorded(ParametersOf(g), [&](auto& s) { s.SetShowCurves(false); });
            },
            Point(20, 10, 0), false, 0, 0, 0 },
        { "curves in global scope",
            [](Geometry& g) {
                // The contour tools end first, so that the curves can be picked through the
                // global-scope switch alone. The press at x = 30 is on the third point, index 2.
                ShowCurves(g);
                g.EndTools(TabTools::kContour);
                SceneTest::Unrecorded(ParametersOf(g), [&](auto& s) { s.SetShowCurvesInGlobalScope(true); });
            },
            Point(30, 10, 0), true, 15, 2, 2 },
        { "lower curve with the lower jaw hidden",
            [](Geometry& g) {
                ShowCurves(g);
                g.SetJawsVisibility(true, false);
            },
            Point(10, 50, 0), false, 0, 0, 0 },
        { "a curve point wins over the arch under it",
            [](Geometry& g) {
                // The curve gets a point at (60, -20), right on the upper arch line, so both could
                // answer. Kind 15 with index 1, the second point, shows that the curve outranks
                // the arch.
                ShowArches(g);
                ShowCurves(g);
                g.GetUpperArchCurve()->Points = { Point(40, -20, 0), Point(60, -20, 0) };
            },
            Point(60, -20, 0), true, 15, 1, 2 },
        { "an arch-positioning point wins over the arch",
            [](Geometry& g) {
                // The press lies 0.5 below the point at (50, -20), so it has to land on an arm of
                // the point's handle and not on its centre.
                ShowArches(g);
                SceneTest::EditParameters(
                    g, [&](auto& p) { p.archPositioningPoints[0] = Point(50, -20, 0); });
                g.SetArchPositioningMode(0, true);
            },
            Point(50, -20.5f, 0), true, 20, 0, 2 },
    };
    for (const Press& row : rows) {
        SCOPED_TRACE(row.name);
        Geometry scene;
        row.setUp(scene);
        ExpectHandlePress(scene, row.at, row.hit, row.kind, row.index, row.axis);
    }
}

// With true as the last argument the call only asks. The axis is still stored, 2 for a curve
// point, but the kind stays NoHandle, the same value a finished drag leaves behind.
TEST(GeometryArchHandlesTest, MouseOverAnswersWithoutGrabbing)
{
    Geometry scene;
    ShowCurves(scene);
    EXPECT_TRUE(scene.CheckMoveAdditionalPoint(20, 10, Matrix(), 800, 600, true));
    EXPECT_EQ(scene.GetHandleState().kind, Zelk::Geometry::Geometry::NoHandle);
    EXPECT_EQ(scene.GetHandleState().axis, 2);
}

namespace {

// One drag. The press must hit a handle, shift tells whether the key is held during the moves, and
// checkMoved looks at the scene after the release but before the undo.
struct Drag {
    const char* name;
    std::function<void(Geometry&)> setUp;
    Point press;
    bool shift;
    std::function<void(Geometry&)> checkMoved;
};

} // namespace

// Press, three moves of (1, 2, 3) and release: one undo step; undo puts everything back.
TEST(GeometryArchHandlesTest, EachKindDraggedIsOneUndoStep)
{
    const Drag rows[] = {
        { "upper arch", ShowArches, Point(50, -20, 0), false,
            [](Geometry& g) {
                // The three moves add up to (3, 6, 9), which takes the arch from (0, -20, 3) to
                // (3, -14, 12).
                EXPECT_EQ(g.GetUpperArch()->Parameters.Position, Point(3, -14, 12));
                // The dragged arch also becomes the current one, and the undo has to take that
                // back too.
                EXPECT_EQ(g.GetParameters().currentArch, g.GetUpperArch());
            } },
        { "lower arch moves by the unprojected mouse steps", ShowArches, Point(50, -40, 0), false,
            [](Geometry& g) {
                // The lower arch ignores the (1, 2, 3) and takes the end minus the start of each
                // mouse step, 2 along x. Three moves give x = 6, while y and z stay.
                EXPECT_EQ(g.GetLowerArch()->Parameters.Position, Point(6, -40, 0));
                EXPECT_EQ(g.GetUpperArch()->Parameters.Position, Point(0, -20, 3));
            } },
        { "upper curve point", ShowCurves, Point(20, 10, 0), false,
            [](Geometry& g) {
                const std::vector<Point> expected = { Point(10, 10, 0), Point(23, 16, 9), Point(30, 10, 0) };
                EXPECT_EQ(g.GetUpperArchCurve()->Points, expected);
            } },
        { "upper curve point with its mirror", ShowCurves, Point(10, 10, 0), true,
            [](Geometry& g) {
                // With Shift the point at the other end moves too, with x mirrored: the first goes
                // by (3, 6, 9) to (13, 16, 9), the last by (-3, 6, 9) to (27, 16, 9), and the
                // middle one stays.
                const std::vector<Point> expected = { Point(13, 16, 9), Point(20, 10, 0), Point(27, 16, 9) };
                EXPECT_EQ(g.GetUpperArchCurve()->Points, expected);
            } },
        { "lower curve point", ShowCurves, Point(20, 50, 0), false,
            [](Geometry& g) {
                const std::vector<Point> expected = { Point(10, 50, 0), Point(23, 56, 9) };
                EXPECT_EQ(g.GetLowerArchCurve()->Points, expected);
            } },
    };
    auto& keys = Zelk::Utils::KeyboardState::Instance();
    for (const Drag& row : rows) {
        SCOPED_TRACE(row.name);
        HistoryManager::Instance().Clear();
        {
            Geometry scene;
            row.setUp(scene);
            // These are copies and not references, so the drag cannot change the values that the
            // undo is compared with.
            const auto upperBefore = scene.GetUpperArch()->Parameters.Position;
            const auto lowerBefore = scene.GetLowerArch()->Parameters.Position;
            const auto currentBefore = scene.GetParameters().currentArch;
            const auto upperCurveBefore = scene.GetUpperArchCurve()->Points;
            const auto lowerCurveBefore = scene.GetLowerArchCurve()->Points;
            ASSERT_TRUE(scene.CheckMoveAdditionalPoint(row.press.x, row.press.y, Matrix(), 800, 600, false));
            // Shift goes down after the press and up before the release, so the mirroring depends
            // on the key during the moves. Left down, it would leak into the rows and tests that
            // follow.
            keys.SetPressed(Qt::Key_Shift, row.shift);
            for (int i = 0; i < 3; ++i) {
                // The lower arch takes the mouse step at its depth, the others the given delta.
                const Point from(float(i), 0, 0);
                // The steps overlap, 0 to 2, 1 to 3 and 2 to 4, so the differences have to be
                // added up to 6; measuring from the first start to the last end would give 4.
                const Point to(float(i) + 2, 0, 0);
                // The last argument is true for the first move of a drag only. All three moves
                // must still end up in the single undo step checked below.
                scene.MoveAdditionalPoint(Matrix(), from, to, Vector(1, 2, 3), i == 0);
            }
            keys.SetPressed(Qt::Key_Shift, false);
            scene.MoveAdditionalPointFinished();
            EXPECT_EQ(scene.GetHandleState().kind, Zelk::Geometry::Geometry::NoHandle);
            row.checkMoved(scene);
            EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
            HistoryManager::Instance().Undo();
            // Both arches and both curves are compared, so a row also fails when the undo leaves a
            // part changed that the drag was not aimed at.
            EXPECT_EQ(scene.GetUpperArch()->Parameters.Position, upperBefore);
            EXPECT_EQ(scene.GetLowerArch()->Parameters.Position, lowerBefore);
            EXPECT_EQ(scene.GetParameters().currentArch, currentBefore);
            EXPECT_EQ(scene.GetUpperArchCurve()->Points, upperCurveBefore);
            EXPECT_EQ(scene.GetLowerArchCurve()->Points, lowerCurveBefore);
        }
        HistoryManager::Instance().Clear();
    }
}

TEST(GeometryArchHandlesTest, ReleaseAfterAnArchDragReportsTheChange)
{
    HistoryManager::Instance().Clear();
    {
        Geometry scene;
        SceneTest::EventLog log;
        ShowArches(scene);
        ASSERT_TRUE(scene.CheckMoveAdditionalPoint(50, -20, Matrix(), 800, 600, false));
        // The observer joins after the press, so the log holds only what the move and the release
        // send.
        scene.AddObserver(&log);
        scene.MoveAdditionalPoint(Matrix(), Point(), Point(), Vector(1, 0, 0), true);
        // An arch move reports itself; no geometry change follows it.
        const std::vector<std::string> afterMove = { "RP", "MD" };
        EXPECT_EQ(log.events, afterMove);
        // Emptied so that the release is judged by its own events, without those of the move.
        log.events.clear();
        scene.MoveAdditionalPointFinished();
        const std::vector<std::string> afterRelease = { "CC" };
        EXPECT_EQ(log.events, afterRelease);
        // The log is declared after the scene and is therefore destroyed first. It has to be taken
        // off before that, or the scene would be left with a pointer to a dead observer.
        scene.RemoveObserver(&log);
    }
    HistoryManager::Instance().Clear();
}

TEST(GeometryArchHandlesTest, DraggingAPositioningPointPlacesTheArchAgain)
{
    HistoryManager::Instance().Clear();
    {
        Geometry scene;
        SceneTest::EditParameters(scene, [](auto& p) {
            p.archPositioningPoints[0] = Point(-10, 0, 1);
            p.archPositioningPoints[1] = Point(10, 0, 1);
            p.archPositioningPoints[2] = Point(-20, -20, 1);
            p.archPositioningPoints[3] = Point(20, -20, 1);
        });
        scene.SetArchPositioningMode(0, true);
        // The Y arm of point 1's tripod.
        ASSERT_TRUE(scene.CheckMoveAdditionalPoint(10.01f, -0.5f, Matrix(), 800, 600, false));
        ASSERT_EQ(scene.GetHandleState().kind, Zelk::Geometry::Geometry::UpperArchPositioningHandle);
        // Point 1 goes from x = 10 to 14, so the middle between it and point 0 at -10 becomes (-10
        // + 14) / 2 = 2.
        scene.MoveAdditionalPoint(Matrix(), Point(), Point(), Vector(4, 0, 0), true);
        scene.MoveAdditionalPointFinished();
        // The middle of the two front points, the first of them moved by 4.
        EXPECT_EQ(scene.GetUpperArch()->Parameters.Position, Point(2, 0, 1));
        // The points of mode 0 place the upper arch, so the lower one must not move with them.
        EXPECT_EQ(scene.GetLowerArch()->Parameters.Position, Point(0, -20, 0));

        // With a point still unpicked the arch stays where it is.
        SceneTest::EditParameters(scene, [&](auto& p) { p.archPositioningPoints[6] = Point(300, 300, 0); });
        // Mode 0 is left before mode 1 is entered, so the press below meets the points of the
        // lower arch. Of these the test sets only point 6; dragging it must not place the arch
        // from an incomplete set.
        scene.SetArchPositioningMode(0, false);
        scene.SetArchPositioningMode(1, true);
        ASSERT_TRUE(scene.CheckMoveAdditionalPoint(300.01f, 299.5f, Matrix(), 800, 600, false));
        scene.MoveAdditionalPoint(Matrix(), Point(), Point(), Vector(1, 1, 1), true);
        scene.MoveAdditionalPointFinished();
        EXPECT_EQ(scene.GetLowerArch()->Parameters.Position, Point(0, -20, 0));
    }
    HistoryManager::Instance().Clear();
}
