#include "zelk/brackets/BracketGizmo.h"
#include "zelk/brackets/Motion.h"
#include "zelk/brackets/ToothBracket.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/math/Matrix.h"
#include "zelk/utils/KeyboardState.h"

#include <Qt>

#include <gtest/gtest.h>

#include <cmath>

using Zelk::Brackets::BracketSettings;
using Zelk::Brackets::Motion;
using Zelk::Brackets::ToothBracket;
using Zelk::History::HistoryManager;
using Zelk::Math::Matrix;
using Zelk::Math::Point;
namespace Gizmo = Zelk::Brackets::BracketGizmo;

namespace {

// A seated appliance seen through the identity view, so screen x and y are scene x and y:
// T0 at the origin, T1 along +x, T2 along -y; the fixed points put the angulation ring in the
// xy plane (sine +y, cosine +x) around the origin.
void Seat(BracketSettings& s)
{
    s.use = true;
    for (bool& set : s.referencePointSet)
        set = true;
    s.showXAxis = s.showYAxis = s.showZAxis = false;
    s.afterPositioningPoints[0].position = Point(1, 0, 0);
    s.afterPositioningPoints[1].position = Point(0, 0, 0);
    s.afterPositioningPoints[2].position = Point(-1, 0, 0);
    s.afterPositioningPoints[3].position = Point(0, -1, 0);
    s.mesialDistalCenter = 0.5f;
    s.bracketOffset = 3.0f;
}

const Point kSurface[3] = { Point(0, 0, 0), Point(1, 0, 0), Point(0, -1, 0) };

ToothBracket MakeBracket()
{
    ToothBracket bracket(nullptr, 3, 0);
    Seat(bracket.GetSettings());
    bracket.SetSeat(kSurface, { Point(0, 0, 0), Point(0, -5, 0) }, 10.0f);
    return bracket;
}

Point OnRing(float radius, float degrees)
{
    const float r = degrees * 3.1415f / 180.0f;
    return Point(radius * std::cos(r), radius * std::sin(r), 0.0f);
}

class KeyGuard {
public:
    explicit KeyGuard(bool shift) { Zelk::Utils::KeyboardState::Instance().SetPressed(Qt::Key_Shift, shift); }
    ~KeyGuard() { Zelk::Utils::KeyboardState::Instance().SetPressed(Qt::Key_Shift, false); }
};

} // namespace

TEST(ApplianceGizmo, PickHandleFindsEachHandleByItsFlag)
{
    struct Row {
        const char* name;
        bool x, y, z, coronal, axial;
        Point cursor;
        int expected;
    };
    const Row rows[] = {
        { "occluso-gingival line", false, true, false, false, false, Point(0.0f, 0.5f, 0), Gizmo::kMoveOcclusalGingival },
        { "mesio-distal line", true, false, false, false, false, Point(-0.5f, 0.0f, 0), Gizmo::kMoveMesialDistal },
        { "line hidden", false, false, false, false, false, Point(0.0f, 0.5f, 0), 0 },
        { "angulation ring chord", false, false, true, false, false, (OnRing(5, 0) + OnRing(5, 10)) * 0.5f,
            Gizmo::kAngulationRing },
        { "axial ring seen edge-on", false, false, false, false, true, Point(0.0f, 3.0f, 0), Gizmo::kAxialRing },
        { "coronal ring seen edge-on", false, false, false, true, false, Point(-3.0f, 0.0f, 0), Gizmo::kCoronalRing },
        { "beside every ring", false, false, true, true, true, Point(2.0f, 2.0f, 0), 0 },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ToothBracket bracket = MakeBracket();
        BracketSettings& s = bracket.GetSettings();
        s.showXAxis = row.x;
        s.showYAxis = row.y;
        s.showZAxis = row.z;
        s.showAfterPositioningAxis1 = row.coronal;
        s.showAfterPositioningAxis2 = row.axial;
        float depth = 10000.0f;
        EXPECT_EQ(bracket.PickHandle(Matrix(), row.cursor, depth), row.expected);
        EXPECT_EQ(bracket.GetActiveHandle(), row.expected);
    }
}

TEST(ApplianceGizmo, PickHandleNeedsUseReferencePointsAndCrossSection)
{
    ToothBracket bracket = MakeBracket();
    bracket.GetSettings().showYAxis = true;
    float depth = 0.0f;
    ASSERT_EQ(bracket.PickHandle(Matrix(), Point(0, 0.5f, 0), depth), Gizmo::kMoveOcclusalGingival);

    bracket.GetSettings().use = false;
    EXPECT_EQ(bracket.PickHandle(Matrix(), Point(0, 0.5f, 0), depth), 0);
    EXPECT_EQ(bracket.GetActiveHandle(), Gizmo::kMoveOcclusalGingival) << "an unused bracket keeps its handle";

    bracket.GetSettings().use = true;
    bracket.SetSeat(kSurface, {}, 10.0f);
    EXPECT_EQ(bracket.PickHandle(Matrix(), Point(0, 0.5f, 0), depth), 0);
    EXPECT_EQ(bracket.GetActiveHandle(), 0) << "no cross-section clears the handle";
}

TEST(ApplianceGizmo, AxisDragsMoveTheSeatAndShiftMakesThemFiner)
{
    struct Row {
        const char* name;
        int handle;
        bool shift;
        float offset;
        Point from, to;
        float expectedCentre, expectedOffset;
    };
    const Row rows[] = {
        { "mesio-distal", Gizmo::kMoveMesialDistal, false, 3.0f, Point(0.1f, 0, 0), Point(0.2f, 0, 0), 0.4f, 3.0f },
        { "mesio-distal with shift", Gizmo::kMoveMesialDistal, true, 3.0f, Point(0.1f, 0, 0), Point(0.2f, 0, 0), 0.495f,
            3.0f },
        { "occluso-gingival", Gizmo::kMoveOcclusalGingival, false, 3.0f, Point(0, 0, 0), Point(0, 0.5f, 0), 0.5f, 3.5f },
        { "occluso-gingival with shift", Gizmo::kMoveOcclusalGingival, true, 3.0f, Point(0, 0, 0), Point(0, 0.5f, 0),
            0.5f, 3.025f },
        { "offset stops at the cross-section's end", Gizmo::kMoveOcclusalGingival, false, 9.8f, Point(0, 0, 0),
            Point(0, 0.5f, 0), 0.5f, 10.0f },
        { "offset stops at 1", Gizmo::kMoveOcclusalGingival, false, 1.2f, Point(0, 0.5f, 0), Point(0, 0, 0), 0.5f, 1.0f },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        KeyGuard shift(row.shift);
        ToothBracket bracket = MakeBracket();
        bracket.GetSettings().showXAxis = bracket.GetSettings().showYAxis = true;
        bracket.GetSettings().bracketOffset = row.offset;
        const Point grab = row.handle == Gizmo::kMoveMesialDistal ? Point(-0.5f, 0, 0) : Point(0, 0.5f, 0);
        float depth = 0.0f;
        ASSERT_EQ(bracket.PickHandle(Matrix(), grab, depth), row.handle);
        EXPECT_TRUE(bracket.DragHandle(Matrix(), row.from, row.to, false, false, false));
        EXPECT_NEAR(bracket.GetSettings().mesialDistalCenter, row.expectedCentre, 1e-5);
        EXPECT_NEAR(bracket.GetSettings().bracketOffset, row.expectedOffset, 1e-5);
    }
}

TEST(ApplianceGizmo, DragRecordsOneUndoStepAndAcceptedBracketsStayPut)
{
    HistoryManager& history = HistoryManager::Instance();
    history.Clear();
    ToothBracket bracket = MakeBracket();
    bracket.GetSettings().showXAxis = true;
    float depth = 0.0f;
    ASSERT_EQ(bracket.PickHandle(Matrix(), Point(-0.5f, 0, 0), depth), Gizmo::kMoveMesialDistal);
    bracket.DragHandle(Matrix(), Point(0.1f, 0, 0), Point(0.2f, 0, 0), true, false, false);
    bracket.DragHandle(Matrix(), Point(0.2f, 0, 0), Point(0.3f, 0, 0), false, false, false);
    EXPECT_TRUE(bracket.FinishDrag());
    EXPECT_FALSE(bracket.FinishDrag()) << "a second release has nothing to place";
    EXPECT_EQ(history.GetUndoCount(), 1);
    EXPECT_NEAR(bracket.GetSettings().mesialDistalCenter, 0.3f, 1e-5);
    history.Undo();
    EXPECT_NEAR(bracket.GetSettings().mesialDistalCenter, 0.5f, 1e-6);
    history.Clear();

    bracket.GetSettings().accept = 1;
    EXPECT_FALSE(bracket.DragHandle(Matrix(), Point(0.1f, 0, 0), Point(0.2f, 0, 0), true, false, false));
    EXPECT_NEAR(bracket.GetSettings().mesialDistalCenter, 0.5f, 1e-6);
    EXPECT_EQ(history.GetUndoCount(), 0);
}

TEST(ApplianceGizmo, RingTurnsAccumulateFromTheirStart)
{
    // The axial ring spans +y (sine) and -x (cosine) when fixed point 0 lies on +z.
    ToothBracket bracket = MakeBracket();
    BracketSettings& s = bracket.GetSettings();
    s.afterPositioningPoints[0].position = Point(0, 0, 1);
    s.showAfterPositioningAxis2 = true;
    float depth = 0.0f;
    ASSERT_EQ(bracket.PickHandle(Matrix(), (OnRing(5, 0) + OnRing(5, 10)) * 0.5f, depth), Gizmo::kAxialRing);
    const float start = s.aroundAxial;
    bracket.DragHandle(Matrix(), Point(), OnRing(3, 0), true, false, false);
    bracket.DragHandle(Matrix(), OnRing(3, 0), OnRing(3, 30), false, false, false);
    const float afterTurn = s.aroundAxial;
    EXPECT_NEAR(std::fabs(afterTurn - start), 30.0f, 0.05f);
    // Back past the start: the angle wraps by a full turn instead of jumping back.
    bracket.DragHandle(Matrix(), OnRing(3, 30), OnRing(3, -10), false, false, false);
    EXPECT_NEAR(std::fabs(s.aroundAxial - start), 350.0f, 0.1f);
    HistoryManager::Instance().Clear();
}

// On the wires the angulation ring is turned where the wire shows the tooth, with the view taken back
// through the same placement: a turned and moved tooth turns its ring as the user sees it, a
// placement without an inverse is ignored, and the arm ring never uses it.
TEST(ApplianceGizmo, AngulationRingOnTheWireTurnsAsTheUserSeesIt)
{
    Matrix placed;
    placed.Translate(5.0f, -3.0f, 2.0f);
    placed.RotateZ(40.0f);
    placed.RotateX(15.0f);
    Matrix flat;
    flat.m[0] = flat.m[5] = flat.m[10] = 0.0;
    const struct {
        const char* name;
        Matrix frame;
    } rows[] = { { "off the wire", Matrix() }, { "turned and moved on the wire", placed }, { "no inverse", flat } };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Motion motion(nullptr, 5, 0);
        BracketSettings& s = motion.GetSettings();
        Seat(s);
        s.showZAxis = true;
        s.angulation = 0.0f;
        motion.SetSeat(kSurface, { Point(0, 0, 0), Point(0, -5, 0) }, 10.0f);
        motion.GetGizmo().SetWireFrame(row.frame);
        float depth = 0.0f;
        ASSERT_EQ(motion.PickHandle(Matrix(), (OnRing(5, 0) + OnRing(5, 10)) * 0.5f, depth), Gizmo::kAngulationRing);
        motion.DragHandle(Matrix(), Point(), OnRing(3, 0), true, false);
        motion.DragHandle(Matrix(), OnRing(3, 0), OnRing(3, 30), false, false);
        EXPECT_NEAR(std::fabs(s.angulation), 30.0f, 0.05f);
    }
}

TEST(ApplianceGizmo, ArmRingTurnsTheArmAtMostSevenDegrees)
{
    struct Row {
        const char* name;
        float to;
        float expectedArm, expectedAngulation;
    };
    const Row rows[] = {
        { "ten degrees up", 10.0f, 7.0f, -3.0f },
        { "ten degrees down", -10.0f, -7.0f, 3.0f },
        { "within the limit", 5.0f, 5.0f, 0.0f },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Motion motion(nullptr, 5, 0);
        BracketSettings& s = motion.GetSettings();
        Seat(s);
        s.type = 22; // the arm length
        s.motionValue2 = 0.0f;
        s.angulation = 0.0f;
        motion.SetSeat(kSurface, { Point(0, 0, 0), Point(0, -5, 0) }, 10.0f);
        motion.SetRingShown(true);
        float depth = 0.0f;
        ASSERT_EQ(motion.PickHandle(Matrix(), (OnRing(22, 0) + OnRing(22, 10)) * 0.5f, depth), Gizmo::kArmRing);
        motion.DragHandle(Matrix(), Point(), OnRing(22, 0), true, false);
        motion.DragHandle(Matrix(), OnRing(22, 0), OnRing(22, row.to), false, false);
        EXPECT_NEAR(s.motionValue2, row.expectedArm, 0.05f);
        EXPECT_NEAR(s.angulation, row.expectedAngulation, 0.05f);
    }
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0) << "motion drags record no undo";
}

TEST(ApplianceGizmo, MotionArmRingIsPickedOnlyWhenShown)
{
    // Without its reference points a motion appliance answers nothing and keeps its handle.
    {
        Motion motion(nullptr, 5, 0);
        Seat(motion.GetSettings());
        motion.GetSettings().type = 22;
        motion.SetSeat(kSurface, { Point(0, 0, 0), Point(0, -5, 0) }, 10.0f);
        motion.SetRingShown(true);
        float depth = 0.0f;
        ASSERT_EQ(motion.PickHandle(Matrix(), (OnRing(22, 0) + OnRing(22, 10)) * 0.5f, depth), Gizmo::kArmRing);
        motion.GetSettings().referencePointSet[1] = false;
        EXPECT_EQ(motion.PickHandle(Matrix(), Point(100, 100, 0), depth), 0);
        EXPECT_EQ(motion.GetActiveHandle(), Gizmo::kArmRing);
    }

    Motion motion(nullptr, 5, 0);
    Seat(motion.GetSettings());
    motion.GetSettings().type = 22;
    motion.SetSeat(kSurface, { Point(0, 0, 0), Point(0, -5, 0) }, 10.0f);
    float depth = 0.0f;
    const Point onArm = (OnRing(22, 0) + OnRing(22, 10)) * 0.5f;
    EXPECT_EQ(motion.PickHandle(Matrix(), onArm, depth), 0);
    motion.SetRingShown(true);
    EXPECT_EQ(motion.PickHandle(Matrix(), onArm, depth), Gizmo::kArmRing);
}

TEST(ApplianceGizmo, PositionMatrixTakesItsAxesFromThePositionPoints)
{
    ToothBracket bracket(nullptr, 0, 0);
    auto* p = bracket.GetSettings().positionPoints;
    // Y from point 2 to 1 along +x, Z from point 3 to 1 along +z: X = Y x Z along -y.
    p[1].position = Point(10, 0, 0);
    p[2].position = Point(9, 0, 0);
    p[3].position = Point(10, 0, -1);
    p[0].position = Point(11, 0, 0);
    const Matrix m = bracket.GetPositionMatrix();
    const Point origin = Point(0, 0, 0) * m;
    const Point y = Point(0, 1, 0) * m;
    const Point z = Point(0, 0, 1) * m;
    const Point x = Point(1, 0, 0) * m;
    EXPECT_NEAR(origin.x, 10.0f, 1e-5);
    EXPECT_NEAR(y.x - origin.x, 1.0f, 1e-5);
    EXPECT_NEAR(z.z - origin.z, 1.0f, 1e-5);
    EXPECT_NEAR(x.y - origin.y, -1.0f, 1e-5);
}
