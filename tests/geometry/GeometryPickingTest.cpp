/*
 * Builds small scenes of flat squares and cubes, clicks on them through a fixed view matrix and
 * checks which object and scene point come back. A click goes in as view coordinates and the hit
 * comes out in scene coordinates, so the expected numbers differ by the view's scale. Visibility,
 * type range, active tab and clip planes each get a case where the nearest surface must not
 * answer. The later tests send clicks into modes that store them: the cut window, arch positioning
 * and the drill guide region. The history manager is shared by the whole process, so the test that
 * undoes a step clears it first and last.
 */
#include "zelk/geometry/OwnedScene.h"
#include "zelk/geometry/SceneAllInterfaces.h"
#include "SceneFixtures.h"

#include "support/SceneParameters.h"
#include "zelk/arches/ArchCurve.h"
#include "zelk/geometry/GeometryMeasurementPicks.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/studies/StudyTabTools.h"

#include <gtest/gtest.h>

#include <string>

using Zelk::Geometry::PickTool;
namespace TabTools = Zelk::Studies::TabTools;

using namespace SceneFixtures;
using Zelk::Math::GeometryObjectPoint;
using Zelk::Math::Matrix;
using Zelk::History::HistoryManager;
namespace Picks = Zelk::Geometry::GeometryMeasurements;

namespace {

// Upper bound of the type range the picks accept. Together with a lower bound of 0 it lets in the
// object types used here, the largest being 0x20002.
constexpr unsigned kAllTypes = 0xFFFFFFFEu;

// Scene z is the pick depth: smaller z is nearer.
Matrix View()
{
    // One scene unit becomes 0.1 in the view, so a click at (0.1, 0.05) means scene point (1,
    // 0.5), and a square reaching 5 units from its centre reaches 0.5.
    Matrix view;
    view.Scale(0.1f, 0.1f, 0.1f);
    return view;
}

} // namespace

TEST(GeometryPicking, NearestOfTwoStackedSquaresWins)
{
    struct Row {
        const char* name;
        float firstZ, secondZ;
        int expectedType;
    };
    // The same two depths in both list orders: a pick that simply took the first or last object
    // would fail one of the rows.
    const Row rows[] = {
        { "nearer one listed first", -2.0f, 3.0f, 0x20001 },
        { "nearer one listed second", 3.0f, -2.0f, 0x20002 },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const Zelk::Geometry::OwnedScene sceneOwner = Zelk::Geometry::MakeScene();
        Zelk::Geometry::Geometry& scene = *sceneOwner;
        FillSquare(*AddObject(scene, 0x20001), 5.0f, 0.0f, 0.0f, row.firstZ);
        FillSquare(*AddObject(scene, 0x20002), 5.0f, 0.0f, 0.0f, row.secondZ);
        GeometryObjectPoint hit;
        // Stops the row on a miss, because the checks below read fields that only a hit is
        // expected to fill.
        ASSERT_TRUE(PickingOf(scene).PickGeometryObjectPoint(0.1f, 0.05f, View(), hit, 0, kAllTypes));
        EXPECT_EQ(hit.objectType, row.expectedType);
        EXPECT_NEAR(hit.position.x, 1.0f, 1e-4);
        EXPECT_NEAR(hit.position.y, 0.5f, 1e-4);
        EXPECT_NEAR(hit.position.z, std::min(row.firstZ, row.secondZ), 1e-4);
        // Both 0 and 1 pass, so the test does not fix which element of the square is hit.
        EXPECT_GE(hit.elementIndex, 0);
        EXPECT_LE(hit.elementIndex, 1);

        // PickPoint reports the depth after the view matrix, unlike hit.position, which stays in
        // scene units: a square at z -2 gives a position z of -2 but a depth of -0.2.
        float depth = 0.0f;
        GeometryObjectPoint any;
        ASSERT_TRUE(DisplayOf(scene).PickPoint(0.1f, 0.05f, depth, View(), any));
        EXPECT_EQ(any.objectType, row.expectedType);
        EXPECT_NEAR(depth, 0.1f * std::min(row.firstZ, row.secondZ), 1e-5);
    }
}

// The lower jaw in front of the upper one, as when the upper teeth are looked at from below: a view
// that hides the lower jaw gets the upper one under the click; showing both, the nearer catches it.
TEST(GeometryPicking, AJawTheViewHidesLetsTheClickThroughToTheJawBehind)
{
    const Zelk::Geometry::OwnedScene sceneOwner = Zelk::Geometry::MakeScene();
    Zelk::Geometry::Geometry& scene = *sceneOwner;
    // Type 0x10000 is the lower jaw and type 0 the upper; at z -2 the lower one is nearer and
    // covers the upper one fully.
    FillSquare(*AddObject(scene, 0x10000), 5.0f, 0.0f, 0.0f, -2.0f);
    FillSquare(*AddObject(scene, 0), 5.0f, 0.0f, 0.0f, 3.0f);
    struct Row {
        bool upper, lower;
        bool hit;
        int type;
    };
    // Each combination of the two show flags. The -1 in the last row is never compared, since that
    // row expects no hit.
    for (const Row row : { Row { true, false, true, 0 }, Row { false, true, true, 0x10000 },
             Row { true, true, true, 0x10000 }, Row { false, false, false, -1 } }) {
        // Names the row by its flags, so "10" in a failure message means upper shown and lower
        // hidden.
        SCOPED_TRACE(std::to_string(row.upper) + std::to_string(row.lower));
        GeometryObjectPoint hit;
        ASSERT_EQ(DisplayOf(scene).PickShownGeometryObjectPoint(0.1f, 0.05f, View(), hit, 0, kAllTypes, row.upper, row.lower),
            row.hit);
        if (row.hit) {
            EXPECT_EQ(hit.objectType, row.type);
        }
    }
    // PickGeometryObjectPoint takes no show flags, so the nearer lower jaw must win here whatever
    // the loop asked for before.
    GeometryObjectPoint hit;
    ASSERT_TRUE(PickingOf(scene).PickGeometryObjectPoint(0.1f, 0.05f, View(), hit, 0, kAllTypes));
    EXPECT_EQ(hit.objectType, 0x10000) << "without a view, both jaws";
}

TEST(GeometryPicking, TypeRangeHiddenObjectsAndTabsFilter)
{
    const Zelk::Geometry::OwnedScene sceneOwner = Zelk::Geometry::MakeScene();
    Zelk::Geometry::Geometry& scene = *sceneOwner;
    FillSquare(*AddObject(scene, 0x20001), 5.0f, 0.0f, 0.0f, -2.0f);
    GeometryObject* far = AddObject(scene, 0x20002);
    FillSquare(*far, 5.0f, 0.0f, 0.0f, 3.0f);
    GeometryObjectPoint hit;
    // Equal bounds narrow the range to a single type and also show that both ends are included.
    ASSERT_TRUE(PickingOf(scene).PickGeometryObjectPoint(0.0f, 0.0f, View(), hit, 0x20002, 0x20002));
    EXPECT_EQ(hit.objectType, 0x20002) << "the nearer square is outside the range";
    // The far square is still in the range and under the click, so only its visible flag can
    // explain the miss that follows.
    far->GetObjectParameters().visible = false;
    EXPECT_FALSE(PickingOf(scene).PickGeometryObjectPoint(0.0f, 0.0f, View(), hit, 0x20002, 0x20002));
    // View 0.9 is scene 9, beyond the edge at 5. The near square is still visible and in range, so
    // the position alone causes this miss.
    EXPECT_FALSE(PickingOf(scene).PickGeometryObjectPoint(0.9f, 0.9f, View(), hit, 0, kAllTypes))
        << "beside the squares";
    // The near square would still be hit at the centre; starting the motion tab's tools is the one
    // change before the pick is refused.
    DisplayOf(scene).StartTools(TabTools::kMotion);
    EXPECT_FALSE(PickingOf(scene).PickGeometryObjectPoint(0.0f, 0.0f, View(), hit, 0, kAllTypes));
}

TEST(GeometryPicking, PressOnTheSelectionFindsTheNearestSurface)
{
    const Zelk::Geometry::OwnedScene sceneOwner = Zelk::Geometry::MakeScene();
    Zelk::Geometry::Geometry& scene = *sceneOwner;
    FillSquare(*AddObject(scene, 0x20001), 5.0f, 0.0f, 0.0f, -2.0f); // near, covers x -5..5
    FillSquare(*AddObject(scene, 0x20002), 5.0f, 8.0f, 0.0f, 3.0f); // far, covers x 3..13
    EXPECT_FALSE(DisplayOf(scene).IsOnSelected(View(), 0.0f, 0.0f)) << "nothing selected";
    // Selects the far square, so that where the two overlap, at x 3 to 5, the selected one lies
    // behind.
    ItemsOf(scene).SelectGeometryItem(0x20002, true, nullptr);
    struct Row {
        const char* name;
        float x;
        bool expected;
    };
    // In scene units the presses fall at x 11, 4 and -9: on the far square alone, on both, and on
    // neither. At 4 the selected square is under the press but the near one catches it, so the
    // answer is false.
    const Row rows[] = {
        { "only the selected square under the press", 1.1f, true },
        { "the selected square lies behind another", 0.4f, false },
        { "beside both squares", -0.9f, false },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(DisplayOf(scene).IsOnSelected(View(), row.x, 0.0f), row.expected);
    }
}

TEST(GeometryPicking, SelectedObjectPointCountFollowsTheSelection)
{
    const Zelk::Geometry::OwnedScene sceneOwner = Zelk::Geometry::MakeScene();
    Zelk::Geometry::Geometry& scene = *sceneOwner;
    GeometryObject* picked = AddObject(scene, 0x20001);
    FillSquare(*picked, 5.0f, 0.0f, 0.0f, 0.0f);
    FillSquare(*AddObject(scene, 0x20002), 5.0f, 20.0f, 0.0f, 0.0f);
    // Three entries, with 1 given twice; the count expected below is three, not two.
    PickIntraoralFaces(*picked, { 0, 1, 1 });
    EXPECT_EQ(ItemsOf(scene).GetSelectedObjectPointCount(), 0) << "nothing selected";
    ItemsOf(scene).SelectGeometryItem(0x20001, true, nullptr);
    EXPECT_EQ(ItemsOf(scene).GetSelectedObjectPointCount(), 3);
    // The second square was given no picks. The count must drop to 0 although nothing here cleared
    // those of the first square, so it belongs to the selected object and not to the scene.
    ItemsOf(scene).SelectGeometryItem(0x20002, true, nullptr);
    EXPECT_EQ(ItemsOf(scene).GetSelectedObjectPointCount(), 0);
}

// Upper and lower jaw spanning z 0 to 10, far off to the side: the jaw clip keeps 3 <= z <= 7.
class GeometryClipFilterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // In the view the cubes sit around x 20 and -20, so they supply the jaw heights without
        // ever lying under the clicks near 0.
        FillCube(*AddObject(m_scene, 0), 5.0f, Point(200.0f, 0.0f, 5.0f));
        FillCube(*AddObject(m_scene, 0x10000), 5.0f, Point(-200.0f, 0.0f, 5.0f));
    }
    // Must stay declared before m_scene: members are initialised in declaration order, and the
    // reference is bound to what this owner holds.
    Zelk::Geometry::OwnedScene m_sceneOwner = Zelk::Geometry::MakeScene();
    Zelk::Geometry::Geometry& m_scene = *m_sceneOwner;
};

TEST_F(GeometryClipFilterTest, JawAndSideClips)
{
    struct Row {
        const char* name;
        bool jawClip;
        int sideClip;
        Point scene;
        bool expected;
    };
    // The lower cut itself counts as kept. The last row passes the jaw clip at z 5 but fails the
    // side clip at x -0.5, so with both on a point has to pass both.
    const Row rows[] = {
        { "no clip", false, 0, Point(-1, 0, 1), true },
        { "jaw clip, between the cut heights", true, 0, Point(0, 0, 5), true },
        { "jaw clip, at the lower cut", true, 0, Point(0, 0, 3), true },
        { "jaw clip, below the lower cut", true, 0, Point(0, 0, 2.5f), false },
        { "jaw clip, above the upper cut", true, 0, Point(0, 0, 7.5f), false },
        { "side clip 1 keeps x >= 0", false, 1, Point(0.5f, 0, 1), true },
        { "side clip 1 drops x < 0", false, 1, Point(-0.5f, 0, 1), false },
        { "side clip 2 keeps x <= 0", false, 2, Point(-0.5f, 0, 1), true },
        { "side clip 2 drops x > 0", false, 2, Point(0.5f, 0, 1), false },
        { "both clips", true, 1, Point(-0.5f, 0, 5), false },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Both clips are set for every row, off values included, because the rows share one scene
        // and a clip left on would leak into the next.
        SceneTest::Unrecorded(ParametersOf(m_scene), [&](auto& s) { s.SetJawClip(row.jawClip); });
        SceneTest::Unrecorded(ParametersOf(m_scene), [&](auto& s) { s.SetSideClip(row.sideClip); });
        // The point is handed over after the view matrix, along with that matrix, while the cuts
        // are heights in the scene: scene z 2.5 arrives as 0.25 and must still be judged against
        // 3.
        EXPECT_EQ(DisplayOf(m_scene).PassesClipPlanes(row.scene * View(), View()), row.expected);
    }
}

TEST_F(GeometryClipFilterTest, PickSkipsClippedSurfaces)
{
    FillSquare(*AddObject(m_scene, 0x20001), 5.0f, 0.0f, 0.0f, 1.0f); // below the lower cut
    FillSquare(*AddObject(m_scene, 0x20002), 5.0f, 0.0f, 0.0f, 5.0f);
    GeometryObjectPoint hit;
    // With no clip on, the square at z 1 is the nearer one and wins.
    ASSERT_TRUE(PickingOf(m_scene).PickGeometryObjectPoint(0.0f, 0.0f, View(), hit, 0, kAllTypes));
    EXPECT_EQ(hit.objectType, 0x20001);
    SceneTest::Unrecorded(ParametersOf(m_scene), [&](auto& s) { s.SetJawClip(true); });
    // The square at z 1 is now below the cut at 3, so the click has to go on to the one at z 5 and
    // not end as a miss.
    ASSERT_TRUE(PickingOf(m_scene).PickGeometryObjectPoint(0.0f, 0.0f, View(), hit, 0, kAllTypes));
    EXPECT_EQ(hit.objectType, 0x20002);
    SceneTest::Unrecorded(ParametersOf(m_scene), [&](auto& s) { s.SetSideClip(1); });
    // The jaw clip is still on, so only the square at z 5 can answer. Side clip 1 keeps x >= 0:
    // the click at scene x -2 finds nothing, the one at 2 still hits.
    EXPECT_FALSE(PickingOf(m_scene).PickGeometryObjectPoint(-0.2f, 0.0f, View(), hit, 0, kAllTypes));
    EXPECT_TRUE(PickingOf(m_scene).PickGeometryObjectPoint(0.2f, 0.0f, View(), hit, 0, kAllTypes));
}

TEST(GeometryPicking, CutWindowPickMovesTheCutOnlyOnAHit)
{
    const Zelk::Geometry::OwnedScene sceneOwner = Zelk::Geometry::MakeScene();
    Zelk::Geometry::Geometry& scene = *sceneOwner;
    FillSquare(*AddObject(scene, 0x20001), 5.0f, 0.0f, 0.0f, 0.0f);
    // The arch runs straight from x -10 to 10 at y 2. A click at scene x 1 is 11 of 20 units along
    // it, which gives the 550 permille expected below.
    ArchesOf(scene).GetUpperArchCurve()->Points = { Point(-10, 2, 0), Point(10, 2, 0) };
    Point out;
    EXPECT_FALSE(PickingOf(scene).PickAdditionalPoint(0.1f, 0.0f, View(), out)) << "not in a mode that takes such picks";
    SegmentationOf(scene).SetCutWindowMode(true);
    // Switched on beforehand so that the check after the pick can show that a successful pick
    // takes the hint away.
    DisplayOf(scene).SetCutPositionHint(true);
    ASSERT_TRUE(PickingOf(scene).PickAdditionalPoint(0.1f, 0.0f, View(), out));
    EXPECT_EQ(DisplayOf(scene).GetCutPermille(), 550);
    EXPECT_NEAR(DisplayOf(scene).GetCutPosition().x, 1.0f, 1e-4);
    // The click was at y 0 but the cut sits at y 2, so its position comes from the arch and not
    // from the surface point that was hit.
    EXPECT_NEAR(DisplayOf(scene).GetCutPosition().y, 2.0f, 1e-4);
    EXPECT_FALSE(DisplayOf(scene).IsCutPositionHintShown());

    // Scene (9, 9) is off the square. The mode is still on, so this miss differs from the first
    // one, where the mode was off.
    EXPECT_FALSE(PickingOf(scene).PickAdditionalPoint(0.9f, 0.9f, View(), out)) << "nothing under the pointer";
    EXPECT_EQ(DisplayOf(scene).GetCutPermille(), 550) << "a miss keeps the cut";
    EXPECT_NEAR(DisplayOf(scene).GetCutPosition().x, 1.0f, 1e-4);
}

TEST(GeometryPicking, ArchPositioningFillsTheFirstFreePoint)
{
    const Zelk::Geometry::OwnedScene sceneOwner = Zelk::Geometry::MakeScene();
    Zelk::Geometry::Geometry& scene = *sceneOwner;
    FillSquare(*AddObject(scene, 0x20001), 5.0f, 0.0f, 0.0f, 0.0f);
    ArchesOf(scene).SetArchPositioningMode(1, true);
    Point out;
    // Three different x values, so the checks can tell which click filled which point.
    const float xs[] = { 0.1f, 0.2f, 0.3f };
    for (float x : xs)
        PickingOf(scene).PickAdditionalPoint(x, 0.0f, View(), out);
    // In mode 1 the clicks land from index 4 on. Three clicks fill 4, 5 and 6 in order and leave 7
    // at zero, and the points from index 0 are not touched.
    const Point* lower = &ParametersOf(scene).GetParameters().archPositioningPoints[4];
    EXPECT_NEAR(lower[0].x, 1.0f, 1e-4);
    EXPECT_NEAR(lower[1].x, 2.0f, 1e-4);
    EXPECT_NEAR(lower[2].x, 3.0f, 1e-4);
    EXPECT_EQ(lower[3].x, 0.0f);
    EXPECT_EQ(ParametersOf(scene).GetParameters().archPositioningPoints[0].x, 0.0f) << "the upper points stay";
}

TEST(GeometryPicking, DrillGuidePickLandsOnTheRegionPlane)
{
    // Steps left by another test would otherwise be mixed with the corners that this test undoes.
    HistoryManager::Instance().Clear();
    const Zelk::Geometry::OwnedScene sceneOwner = Zelk::Geometry::MakeScene();
    Zelk::Geometry::Geometry& scene = *sceneOwner;
    const int jaw = 0x10000;
    // The jaw is given no surface, so a point returned by the pick below has to come from the
    // region's plane.
    AddObject(scene, jaw);
    SceneTest::ArrangePickTool(scene, PickTool::DrillGuideRegionPoints);
    DisplayOf(scene).StartTools(TabTools::kDrillGuide);
    // The region's corners go to the tool as a view's picks on the jaw do.
    for (const Point& corner : { Point(0, 0, 2), Point(10, 0, 2), Point(0, 10, 2) }) {
        GeometryObjectPoint hit(corner.x, corner.y, corner.z);
        hit.objectType = jaw;
        ASSERT_TRUE(Picks::AddMeasurementPoint(scene, hit));
    }
    // Three corners are the fewest that fix a plane, here z = 2.
    ASSERT_EQ(ParametersOf(scene).GetParameters().additionalPoints.points.size(), 3u);
    Point out;
    // View (0.3, 0.4) is scene (3, 4), and the plane supplies the z of 2.
    ASSERT_TRUE(PickingOf(scene).PickAdditionalPoint(0.3f, 0.4f, View(), out));
    EXPECT_NEAR(out.x, 3.0f, 1e-4);
    EXPECT_NEAR(out.y, 4.0f, 1e-4);
    EXPECT_NEAR(out.z, 2.0f, 1e-4);
    // Undoing the last corner leaves the region without its plane.
    HistoryManager::Instance().Undo();
    // One undo removed exactly one corner, so each corner is a history step of its own.
    EXPECT_EQ(ParametersOf(scene).GetParameters().additionalPoints.points.size(), 2u);
    EXPECT_FALSE(PickingOf(scene).PickAdditionalPoint(0.3f, 0.4f, View(), out));
    HistoryManager::Instance().Clear();
}
