/*
 * Checks which gizmo handle a mouse position picks, for the classic and the custom design and for
 * ordinary items and attachments. OnScreen and OnRing turn a place on the gizmo into a screen
 * position with the same oblique view that is passed to the hit test. Check then runs a table of
 * such positions and compares the returned handle flags, where 0 means no handle. Hit testing also
 * changes the item: it records the highlighted piece and the start angle of a ring. The design
 * setting and the key states are shared by the whole process, and TearDown resets them after each
 * test.
 */
#include "SceneTestItems.h"

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/utils/KeyboardState.h"

#include <gtest/gtest.h>

#include <Qt>

#include <cmath>

using namespace SceneTest;
using Zelk::Geometry::Moveable;
using Zelk::Math::Point;
using Zelk::Math::Vector;

namespace {

using Settings = Zelk::ApplicationSettings::ApplicationSettings;

// Screen position of a point given in the gizmo frame (sagittal +x, axial +y, coronal -z).
Point OnScreen(float sagittal, float axial, float coronal)
{
    // The coronal axis points along -z, so its share is negated before the view is applied.
    return Point(sagittal, axial, -coronal) * ObliqueView();
}

// Point at t degrees on a ring of the given radius, in the ring's own basis.
Point OnRing(int ring, float radius, float t)
{
    // The sine goes along u and the cosine along v, so 0 degrees lies on v. On ring 16 with radius
    // 10, 45 degrees is sagittal -7.07 and axial 7.07.
    const float s = radius * std::sin(t * 3.1415f / 180.0f), c = radius * std::cos(t * 3.1415f / 180.0f);
    switch (ring) {
    case 8: // u axial, v coronal
        return OnScreen(0, s, c);
    case 16: // u -sagittal, v axial
        return OnScreen(-s, c, 0);
    default: // 32: u sagittal, v coronal
        return OnScreen(s, 0, c);
    }
}

// A mode of 0 leaves out the full-size rings and 1 includes them. The expected value is the flag
// of the handle.
struct Row {
    const char* name;
    Point mouse;
    int mode;
    int expected;
};

class GizmoHitTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        Settings::Instance().SetCustomGizmosDesign(true);
        Zelk::Utils::KeyboardState::Instance().SetPressed(Qt::Key_Control, false);
        Zelk::Utils::KeyboardState::Instance().SetPressed(Qt::Key_Shift, false);
    }

    // All rows share one item, so highlights and start angles left by one row are still there for
    // the next.
    void Check(TestItem& item, const Row* rows, std::size_t count, bool attachment = false)
    {
        for (std::size_t i = 0; i < count; ++i) {
            SCOPED_TRACE(rows[i].name);
            const int hit = attachment
                ? item.HitTestAttachmentHandles(ObliqueView(), rows[i].mouse, rows[i].mode)
                : item.HitTestHandles(ObliqueView(), rows[i].mouse, rows[i].mode);
            EXPECT_EQ(hit, rows[i].expected);
        }
    }
};

} // namespace

TEST_F(GizmoHitTest, ClassicDesign)
{
    Settings::Instance().SetCustomGizmosDesign(false);
    TestItem item;
    // The rings are tried at 125 degrees, away from the 45 and 225 degree pieces of the custom
    // design, because a classic ring can be grabbed anywhere.
    const Row rows[] = {
        { "arrow 1", OnScreen(5, 0, 0), 1, 1 },
        { "arrow 2", OnScreen(0, 0, 5), 1, 2 },
        { "arrow 4", OnScreen(0, 5, 0), 1, 4 },
        { "ring 8", OnRing(8, 10, 125), 1, 8 },
        { "ring 16", OnRing(16, 10, 125), 1, 16 },
        { "ring 32", OnRing(32, 10, 125), 1, 32 },
        { "rings are not tested in mode 0", OnRing(16, 10, 125), 0, 0 },
        { "arrows are tested in mode 0", OnScreen(0, 5, 0), 0, 4 },
        { "pivot lies on no arrow", OnScreen(0, 0, 0), 1, 0 },
        { "beyond the arrow tip", OnScreen(15, 0, 0), 1, 0 },
        { "inside the gizmo off every handle", Point(-0.04f, -0.1f, 0), 1, 0 },
    };
    Check(item, rows, std::size(rows));
}

TEST_F(GizmoHitTest, ClassicRingEightRemembersWhereTheDragStarts)
{
    Settings::Instance().SetCustomGizmosDesign(false);
    TestItem item;
    EXPECT_EQ(item.HitTestHandles(ObliqueView(), OnRing(8, 10, 125), 1), 8);
    // The hit test itself stores the start angle. The test accepts a value up to ten degrees
    // before the pointer's 125.
    const int start = item.GetMoveableParameters().ringHalfStart;
    EXPECT_GE(start, 115);
    EXPECT_LE(start, 125);
}

TEST_F(GizmoHitTest, ArrowsSharingThePointerGoInFlagOrder)
{
    Settings::Instance().SetCustomGizmosDesign(false);
    TestItem item;
    // Axial turned onto the sagittal arrow: both lie under the mouse.
    item.SetAxes(Vector(1, 0, 0), Vector(0, 0, -1), Vector(1, 0, 0));
    EXPECT_EQ(item.HitTestHandles(ObliqueView(), OnScreen(5, 0, 0), 1), 1);
    // Now the coronal arrow lies on the sagittal one, and flag 1 wins over 2 just as it did over
    // 4.
    item.SetAxes(Vector(1, 0, 0), Vector(1, 0, 0), Vector(0, 1, 0));
    EXPECT_EQ(item.HitTestHandles(ObliqueView(), OnScreen(5, 0, 0), 1), 1);
}

TEST_F(GizmoHitTest, CustomDesign)
{
    // No design is chosen here: the test counts on the custom one being in force, which is also
    // what TearDown leaves behind.
    TestItem item;
    item.SetGizmoSizes(10, 3, 0.1f, 1, 0.2f);
    // Only the thick pieces respond: the outer parts of an arrow on both sides, and the 45 and 225
    // degree pieces of a ring. The thin lines between them return 0.
    const Row rows[] = {
        { "arrow 1 positive piece", OnScreen(9, 0, 0), 1, 1 },
        { "arrow 1 negative piece", OnScreen(-9, 0, 0), 1, 1 },
        { "arrow 1 thin line", OnScreen(3, 0, 0), 1, 0 },
        { "arrow 2 positive piece", OnScreen(0, 0, 9), 1, 2 },
        { "arrow 4 negative piece", OnScreen(0, -9, 0), 1, 4 },
        { "ring 8 piece at 45", OnRing(8, 10, 45.5f), 1, 8 },
        { "ring 8 piece at 225", OnRing(8, 10, 225.5f), 1, 8 },
        { "ring 8 thin arc", OnRing(8, 10, 135.5f), 1, 0 },
        { "ring 16 piece at 225", OnRing(16, 10, 220.5f), 1, 16 },
        { "ring 32 piece at 45", OnRing(32, 10, 50.5f), 1, 32 },
        { "rings are not tested in mode 0", OnRing(32, 10, 50.5f), 0, 0 },
    };
    Check(item, rows, std::size(rows));
}

TEST_F(GizmoHitTest, CustomDesignHighlightsThePieceUnderTheMouse)
{
    TestItem item;
    item.SetGizmoSizes(10, 3, 0.1f, 1, 0.2f);
    item.HitTestHandles(ObliqueView(), OnScreen(-9, 0, 0), 1);
    // Arrow 1 has two highlight entries, 0 for the positive piece and 1 for the negative one.
    EXPECT_FALSE(item.IsHandleHighlighted(0));
    EXPECT_TRUE(item.IsHandleHighlighted(1));

    EXPECT_EQ(item.HitTestHandles(ObliqueView(), OnRing(8, 10, 225.5f), 1), 8);
    // The start angle is that of the piece, 225, although the pointer is at 225.5. Entry 11 is the
    // highlight of this piece.
    EXPECT_EQ(item.GetMoveableParameters().ringHalfStart, 225);
    EXPECT_TRUE(item.IsHandleHighlighted(11));
    // Moving off arrow 1 on the way cleared its pair.
    EXPECT_FALSE(item.IsHandleHighlighted(1));

    // A position off all handles returns 0 and must also clear the ring highlight set just before.
    EXPECT_EQ(item.HitTestHandles(ObliqueView(), Point(-0.04f, -0.1f, 0), 1), 0);
    for (int i = 0; i < Moveable::kHighlightCount; ++i)
        EXPECT_FALSE(item.IsHandleHighlighted(i)) << i;
}

TEST_F(GizmoHitTest, CustomDesignBeforeTheFirstDrawStopsAtRingEight)
{
    TestItem item;
    item.SetGizmoSizes(10, 3, 0.1f, 1, 0.2f);
    // A gap of -1 stands for an item that hasn't been drawn yet.
    item.SetRingGapDegrees(-1);
    // The rows show the order of testing: arrow 1 comes before ring 8 and arrow 4 after it. In
    // mode 1 the search ends at ring 8, so arrow 4 is missed, while mode 0 skips the ring and
    // finds it.
    const Row rows[] = {
        { "arrow 1 still hits", OnScreen(9, 0, 0), 1, 1 },
        { "arrow 4 is never reached", OnScreen(0, 9, 0), 1, 0 },
        { "mode 0 skips the rings", OnScreen(0, 9, 0), 0, 4 },
    };
    Check(item, rows, std::size(rows));
}

TEST_F(GizmoHitTest, CtrlShiftTestsOnlyTheSmallAxialRing)
{
    auto& keys = Zelk::Utils::KeyboardState::Instance();
    // The keys stay pressed for both designs and are released in TearDown, even if a check fails.
    keys.SetPressed(Qt::Key_Control, true);
    keys.SetPressed(Qt::Key_Shift, true);
    for (bool custom : { false, true }) {
        SCOPED_TRACE(custom ? "custom" : "classic");
        Settings::Instance().SetCustomGizmosDesign(custom);
        TestItem item;
        item.SetGizmoSizes(10, 3, 0.1f, 1, 0.2f);
        // The small ring has radius 3, the second gizmo size, and answers even in mode 0. Arrows
        // and the ring at full radius no longer respond.
        const Row rows[] = {
            { "small ring 32", OnRing(32, 3, 125), 0, 32 },
            { "arrow 1", OnScreen(9, 0, 0), 1, 0 },
            { "ring 32 at full radius", OnRing(32, 10, 50.5f), 1, 0 },
        };
        Check(item, rows, std::size(rows));
    }
}

TEST_F(GizmoHitTest, AttachmentsOfferTwoArrowsAndOneRing)
{
    TestItem item;
    item.SetGizmoSizes(10, 3, 0.1f, 1, 0.2f);
    // An attachment can move along arrows 1 and 4 and turn on ring 16. Its arrow pieces start at
    // 0.85 * 10 = 8.5, so 9.2 hits while 8 misses.
    const Row custom[] = {
        { "arrow 1 outer piece", OnScreen(9.2f, 0, 0), 1, 1 },
        { "arrow 1 inside 0.85 R", OnScreen(8, 0, 0), 1, 0 },
        { "arrow 4 negative piece", OnScreen(0, -9.2f, 0), 1, 4 },
        { "arrow 2", OnScreen(0, 0, 9.2f), 1, 0 },
        { "ring 16 at 45", OnRing(16, 10, 44.5f), 1, 16 },
        { "ring 16 at 225", OnRing(16, 10, 225.5f), 1, 16 },
        { "ring 16 away from its pieces", OnRing(16, 10, 120.5f), 1, 0 },
        { "ring 8", OnRing(8, 10, 45.5f), 1, 0 },
        { "ring 32", OnRing(32, 10, 45.5f), 1, 0 },
    };
    Check(item, custom, std::size(custom), true);

    Settings::Instance().SetCustomGizmosDesign(false);
    // In the classic design the arrow already responds at 5 and ring 16 at any angle, but the
    // handles that attachments lack still return 0.
    const Row classic[] = {
        { "arrow 1", OnScreen(5, 0, 0), 1, 1 },
        { "arrow 2", OnScreen(0, 0, 5), 1, 0 },
        { "ring 16 anywhere", OnRing(16, 10, 125), 1, 16 },
        { "ring 32", OnRing(32, 10, 125), 1, 0 },
    };
    Check(item, classic, std::size(classic), true);
}

TEST_F(GizmoHitTest, MandibleItemsShowTheirGizmoInTheMandibleFrame)
{
    Settings::Instance().SetCustomGizmosDesign(false);
    const Zelk::Geometry::OwnedScene sceneOwner = Zelk::Geometry::MakeScene();
    Zelk::Geometry::Geometry& scene = *sceneOwner;
    TestItem mandible(&scene, 0x10000);
    Zelk::Math::Matrix lowered;
    // Lowers the mandible by 4 in y. The tooth gets no matrix of its own, so any shift of its
    // gizmo comes from the mandible.
    lowered.Translate(0, -4, 0);
    mandible.SetMatrix(lowered);
    ItemsOf(scene).AddObject(&mandible);

    TestItem tooth(&scene, 0x12400);
    tooth.onMandible = true;
    // The sagittal arrow is found at y = -4, where the mandible carries it, and no longer at y =
    // 0.
    EXPECT_EQ(tooth.HitTestHandles(ObliqueView(), OnScreen(5, -4, 0), 0), 1);
    EXPECT_EQ(tooth.HitTestHandles(ObliqueView(), OnScreen(5, 0, 0), 0), 0);
}
