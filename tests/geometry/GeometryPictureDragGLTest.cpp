// The point control of the cephalometric picture: the current soft-tissue contour's ring and
// pivot cross, dragged through the scene's picture steps.
#include "zelk/geometry/Geometry.h"
#include "CephalometrySceneFixture.h"

#include "zelk/math/GeometryObjectPoint.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

using CephalometrySceneTest::GeometryCephalometryGLTest;
using Zelk::Geometry::Geometry;
using Zelk::History::HistoryManager;
using Zelk::Math::GeometryObjectPoint;
using Zelk::Math::Point;
using Zelk::Math::Vector;

namespace {

// Radians per degree, for the std::cos and std::sin calls that lay out the rotation path.
constexpr float kDegrees = 3.14159265f / 180.0f;

using Step = void (Geometry::*)(const Zelk::Math::Matrix&, const Point&, const Vector&, bool);

// The picture of the fixture with a contour of two points, current, its pivot at the centre.
class GeometryPictureDragGLTest : public GeometryCephalometryGLTest {
protected:
    void SetUp() override
    {
        GeometryCephalometryGLTest::SetUp();
        // A fatal assertion in the base SetUp only leaves that function, so without this check the
        // code below would go on with a tracing that may not be there.
        if (HasFatalFailure())
            return;
        for (const Point& p : m_contour) {
            GeometryObjectPoint picked;
            picked.position = p;
            m_tracing->AddContourPoint(picked, false);
        }
        // The drags act on the current contour, and the helpers below read contour 0, so the two
        // have to be the same one.
        ASSERT_EQ(m_tracing->GetCurrentContour(), 0);
        // Adding the points may leave history steps and events behind; dropping them lets the
        // tests count only what their own drags cause.
        HistoryManager::Instance().Clear();
        m_events.events.clear();
    }
    // The screen path through the scene's step, one step per segment; the first opens the undo step.
    void Drag(Step step, const std::vector<Point>& path)
    {
        // A path of n points makes n - 1 steps, and a path with fewer than two points makes none.
        // Only the first step passes true, which is why a whole drag can be undone at once.
        for (std::size_t i = 1; i < path.size(); ++i) {
            // A step takes the segment's start and its offset, not its end point.
            const Point d = path[i] - path[i - 1];
            (m_scene.*step)(m_view, path[i - 1], Vector(d.x, d.y, d.z), i == 1);
        }
    }
    // Returns a reference into the tracing, so it needs contour 0 to exist and shows the pivot as
    // it is at the moment of reading.
    const Point& Pivot() const { return m_tracing->GetContours()[0].point; }
    Point ContourPoint(int i) const { return m_tracing->GetContourPointPosition(0, i); }
    // Looks through what was recorded since SetUp emptied the list, so it tells whether the event
    // came at all, not how often.
    bool Modified() const
    {
        return std::find(m_events.events.begin(), m_events.events.end(), "Modified") != m_events.events.end();
    }

    // The picture lies in the plane x = 0, and Screen(a, b) is the screen position of picture
    // point (0, a, b). A drag by (2, 1) on the picture therefore adds 2 to y and 1 to z.
    const std::vector<Point> m_contour = { Point(0, 3, 0), Point(0, 5, 2) };
};

void ExpectNear(const Point& actual, const Point& expected, const char* what)
{
    // Puts the name of the compared point into the failure message, as the checks themselves only
    // show this helper's line.
    SCOPED_TRACE(what);
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

} // namespace

TEST_F(GeometryPictureDragGLTest, HandleUnderTheCursor)
{
    // The ring has radius 7 about the pivot, with a band of 1 either side; the cross reaches 2.5.
    struct Row {
        const char* name;
        Point screen;
        bool rotate;
        int handle;
    };
    // The rotate flag chooses the part that is tested: true asks for the ring and answers 1, false
    // asks for the cross and answers 2, and 0 means neither. With radius 7 and band 1 the ring
    // takes distances 6 to 8, so 7.5 hits while 5.5 and 8.5 miss.
    const Row rows[] = {
        { "on the ring, right", Screen(7, 0), true, 1 },
        { "on the ring, below, past the picture's edge", Screen(0, -7.5f), true, 1 },
        { "inside the ring", Screen(5.5f, 0), true, 0 },
        { "outside the ring", Screen(8.5f, 0), true, 0 },
        { "the pivot is no ring", Screen(0, 0), true, 0 },
        { "on the cross", Screen(1, 1), false, 2 },
        { "at the cross's end", Screen(2.4f, 0), false, 2 },
        { "beyond the cross", Screen(3, 0), false, 0 },
        { "the ring is no cross", Screen(7, 0), false, 0 },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(m_scene.CheckPictureDrag(m_view, row.screen.x, row.screen.y, row.rotate), row.handle);
    }

    // The control goes with its pivot.
    Drag(&Geometry::MovePictureCenterStep, { Screen(0, 0), Screen(4, 4) });
    // With the pivot now at (4, 4), the ring's right side is at 4 + 7 = 11. The old centre is
    // about 5.7 away from the pivot, beyond the cross's reach of 2.5.
    EXPECT_EQ(m_scene.CheckPictureDrag(m_view, Screen(11, 4).x, Screen(11, 4).y, true), 1);
    EXPECT_EQ(m_scene.CheckPictureDrag(m_view, Screen(4, 4).x, Screen(4, 4).y, false), 2);
    EXPECT_EQ(m_scene.CheckPictureDrag(m_view, Screen(0, 0).x, Screen(0, 0).y, false), 0);
}

TEST_F(GeometryPictureDragGLTest, NoControlWithoutACurrentContourOrOutsideCephalometry)
{
    using Tracing = Zelk::Cephalometry::Cephalometry;
    struct Row {
        const char* name;
        std::function<void(Geometry&, Tracing&, bool)> state;
    };
    // Each function enters its state when given true and leaves it when given false. The last one
    // negates the flag because its state is the mode being off.
    const Row rows[] = {
        { "no current contour", [](Geometry&, Tracing& t, bool on) { t.SetCurrentContour(on ? -1 : 0); } },
        { "two tracings compared", [](Geometry& s, Tracing&, bool on) { s.SetCephalometryCompareMode(on); } },
        { "cephalometry mode off", [](Geometry& s, Tracing&, bool on) { s.SetCephalometryMode(!on, false, nullptr); } },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        row.state(m_scene, *m_tracing, true);
        EXPECT_EQ(m_scene.CheckPictureDrag(m_view, Screen(7, 0).x, Screen(7, 0).y, true), 0);
        EXPECT_EQ(m_scene.CheckPictureDrag(m_view, Screen(0, 0).x, Screen(0, 0).y, false), 0);
        // The drag starts where the ring would be, and each step kind is called directly, without
        // asking CheckPictureDrag first, so the steps themselves have to refuse.
        for (Step step : { &Geometry::RotatePictureStep, &Geometry::MovePictureStep, &Geometry::MovePictureCenterStep })
            Drag(step, { Screen(7, 0), Screen(0, 7) });
        // The first segment of each drag asked for an undo step, yet none may be left behind when
        // nothing moved.
        EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);
        ExpectNear(Pivot(), Point(0, 0, 0), "pivot");
        ExpectNear(ContourPoint(0), m_contour[0], "contour");
        // Leaving the state must bring the ring back. That shows the state caused the misses, and
        // it gives the next row a working control.
        row.state(m_scene, *m_tracing, false);
        EXPECT_EQ(m_scene.CheckPictureDrag(m_view, Screen(7, 0).x, Screen(7, 0).y, true), 1) << "back again";
    }
}

TEST_F(GeometryPictureDragGLTest, MoveCarriesTheContourWithItsPivotInOneUndoStep)
{
    // Two segments of (1, 0.5) add up to (2, 1), so (0, 3, 0) becomes (0, 5, 1) and the pivot
    // moves by the same amount.
    Drag(&Geometry::MovePictureStep, { Screen(0, 0), Screen(1, 0.5f), Screen(2, 1) });
    ExpectNear(ContourPoint(0), Point(0, 5, 1), "first point");
    ExpectNear(ContourPoint(1), Point(0, 7, 3), "second point");
    ExpectNear(Pivot(), Point(0, 2, 1), "pivot");
    EXPECT_TRUE(Modified()) << "the study has changed";
    // Two segments but one step: only the first was passed as the start of a drag.
    ASSERT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    HistoryManager::Instance().Undo();
    ExpectNear(ContourPoint(0), m_contour[0], "first point after undo");
    ExpectNear(Pivot(), Point(0, 0, 0), "pivot after undo");
}

TEST_F(GeometryPictureDragGLTest, CentreMoveLeavesTheContourWhereItIs)
{
    // The offsets (2, 1) and (2, 3) bring the pivot to (4, 4), while both contour points have to
    // stay.
    Drag(&Geometry::MovePictureCenterStep, { Screen(0, 0), Screen(2, 1), Screen(4, 4) });
    ExpectNear(Pivot(), Point(0, 4, 4), "pivot under the cursor");
    ExpectNear(ContourPoint(0), m_contour[0], "first point");
    ExpectNear(ContourPoint(1), m_contour[1], "second point");
    ASSERT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    HistoryManager::Instance().Undo();
    ExpectNear(Pivot(), Point(0, 0, 0), "pivot after undo");
}

TEST_F(GeometryPictureDragGLTest, RotationTurnsAboutThePivotAndKeepsIt)
{
    // Off the picture's centre, so a turn about the wrong point shows.
    const Point pivot(0, 4, 4);
    Drag(&Geometry::MovePictureCenterStep, { Screen(0, 0), Screen(pivot.y, pivot.z) });
    // Drops the step made by moving the pivot, so that the count of 1 at the end belongs to the
    // rotation alone.
    HistoryManager::Instance().Clear();

    // A quarter of the ring, from its right towards its top, in three steps.
    std::vector<Point> path;
    // Angles 0, 30, 60 and 90 give four points, hence three steps.
    for (int degrees = 0; degrees <= 90; degrees += 30)
        path.push_back(Screen(pivot.y + 7 * std::cos(degrees * kDegrees), pivot.z + 7 * std::sin(degrees * kDegrees)));
    // Confirms that the path starts on the ring around the moved pivot; otherwise the drag would
    // not stand for one a user can begin.
    ASSERT_EQ(m_scene.CheckPictureDrag(m_view, path.front().x, path.front().y, true), 1);
    Drag(&Geometry::RotatePictureStep, path);

    ExpectNear(Pivot(), pivot, "pivot");
    // (0, 3, 0) lies at (-1, -4) from the pivot; a quarter turn from y towards z puts it at (4, -1).
    ExpectNear(ContourPoint(0), Point(0, 8, 3), "first point");
    // A turn keeps each point's distance from the pivot. This also covers the second point, whose
    // position is not compared directly.
    for (int i = 0; i < 2; ++i)
        EXPECT_NEAR(ContourPoint(i).Distance(pivot), m_contour[std::size_t(i)].Distance(pivot), 1e-3f) << i;
    // Held by reference, so the checks after EndPictureHandle read the updated angles and not a
    // copy.
    const auto& contour = m_tracing->GetContours()[0];
    // The angles are in degrees: the drag turns by about 90, and the limit of 80 leaves room for
    // rounding.
    EXPECT_GT(std::abs(contour.rotationAngle - contour.rotationStartAngle), 80.0f) << "the turned arc is shown";
    // Ending the drag resets the two angles only. The turned points stay, and the count below
    // shows that it adds no undo step.
    m_scene.EndPictureHandle();
    EXPECT_EQ(contour.rotationStartAngle, 0.0f);
    EXPECT_EQ(contour.rotationAngle, 0.0f);

    ASSERT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    // The undo returns to the untouched contour, since the earlier pivot move did not shift its
    // points.
    HistoryManager::Instance().Undo();
    ExpectNear(ContourPoint(0), m_contour[0], "first point after undo");
}
