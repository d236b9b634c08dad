// The motion appliance fitted with the real motion pack on generated crowns standing round an arch:
// run from the program folder, where the motion hub finds the pack.
#include "GeneratedCrown.h"

#include "zelk/brackets/BracketVectors.h"
#include "zelk/brackets/JawDistanceIndex.h"
#include "zelk/brackets/Motion.h"
#include "zelk/history/HistorySet.h"
#include "zelk/math/Matrix.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace {

using Zelk::Brackets::BracketSettings;
using Zelk::Brackets::JawDistanceIndex;
using Zelk::Brackets::Motion;
using Zelk::Brackets::MotionFitScene;
using Zelk::Brackets::ToothBracket;
using Zelk::Brackets::ToothSurface;
using Zelk::Math::Matrix;
using Zelk::Math::Point;
using Zelk::Math::Vector;

constexpr int kMotionPack = 4;
constexpr int kLength = 23;

// One quadrant of an upper arch: teeth 0 (central incisor) to 7 round an arch of radius 30; the
// right quadrant stands on one side of the midline, the left on the other.
struct Quadrant {
    bool right = true;
    int base = 0; // tooth index of the central incisor
    GeneratedCrown::Shape shapes[8];
    ToothSurface teeth[8];
    JawDistanceIndex jaw;
    ToothBracket canine;

    explicit Quadrant(bool rightSide)
        : right(rightSide)
        , base(rightSide ? 0 : 8)
        , canine(nullptr, base + 2, 0)
    {
        for (int k = 0; k < 8; ++k) {
            const bool molar = k >= 5;
            GeneratedCrown::Shape shape = molar ? GeneratedCrown::Molar() : GeneratedCrown::Incisor();
            shape.halfWidth = molar ? 4.5f : 3.5f;
            // Sixteen places round the arch, the incisors in the middle.
            const int place = right ? 7 - k : 8 + k;
            shapes[k] = GeneratedCrown::OnArch(shape, place, 16, 30.0f);
            teeth[k] = GeneratedCrown::Make(shapes[k], 40, 40);
            jaw.AddMesh(teeth[k], Matrix());
        }
        jaw.Build();
        GeneratedCrown::PickPoints(canine, shapes[2]);
        canine.GetSettings().SetLibraryNr(-1);
    }

    MotionFitScene Scene(Zelk::History::HistorySet* history = nullptr)
    {
        MotionFitScene scene;
        scene.jaw = [this]() { return &jaw; };
        scene.canine = &canine;
        scene.canineTooth = &teeth[2];
        scene.history = history;
        return scene;
    }

    // A motion appliance on the first molar with the points a user picks.
    std::unique_ptr<Motion> MakeMotion()
    {
        auto motion = std::make_unique<Motion>(nullptr, base + 5, 0);
        ToothBracket picker(nullptr, base + 5, 0);
        GeneratedCrown::PickPoints(picker, shapes[5]);
        const BracketSettings& picked = picker.GetSettings();
        BracketSettings& s = motion->GetSettings();
        for (int i = 0; i < 4; ++i)
            s.SetReferencePoint(picked.referencePoints[i], i);
        s.mesialDistalCenter = picked.mesialDistalCenter;
        s.frontBackCenter = picked.frontBackCenter;
        return motion;
    }
};

Vector TowardsTooth(const BracketSettings& s, const Zelk::Math::GeometryObjectPoint* points)
{
    Point p[4];
    for (int i = 0; i < 4; ++i)
        p[i] = points[i].position;
    const Vector n = Zelk::Brackets::GetFrameNormal(p);
    return n.Dot(Vector(s.GetReferenceCenter() - p[1])) < 0.0f ? -n : n;
}

// Each head critical point's distance to the tooth along the appliance's normal; misses left out.
std::vector<float> HeadDistances(const Motion& motion, const ToothSurface& tooth)
{
    const BracketSettings& s = motion.GetSettings();
    const Vector w = TowardsTooth(s, s.positionPoints);
    std::vector<float> d;
    for (const Point& p : motion.GetHeadCriticalPoints()) {
        Point hit;
        float distance = 0.0f;
        if (motion.DistanceToTooth(tooth, p, w, hit, distance, false))
            d.push_back(distance);
    }
    return d;
}

// The angle at the appliance's fixed centre, in its own plane, between the arm's tip (along +y of
// its frame on the right side, -y on the left) and a point: what the canine step measures.
float ArmAngleTo(const Motion& motion, const Point& target)
{
    const BracketSettings& s = motion.GetSettings();
    const Point f0 = s.afterPositioningPoints[0].position;
    const Point f1 = s.afterPositioningPoints[1].position;
    const Point f3 = s.afterPositioningPoints[3].position;
    const Vector side = Zelk::Math::Unit(Vector(f0 - f1));
    const Vector n = Zelk::Math::Unit(Vector(f1 - f3).Cross(side));
    const Vector tip = s.motionOption1 != 0 ? side : -side;
    Vector to(target - f1);
    to = Zelk::Math::Unit(to - n * float(to.Dot(n)));
    return std::acos(std::clamp(float(tip.Dot(to)), -1.0f, 1.0f)) * 180.0f / 3.14159265f;
}

} // namespace

TEST(MotionFitTest, FullFitSeatsTheHeadTurnsTowardsTheCanineAndKeepsTheArmOutOfTheJaw)
{
    for (bool right : { true, false }) {
        SCOPED_TRACE(right ? "upper right" : "upper left");
        Quadrant quadrant(right);
        auto motion = quadrant.MakeMotion();
        motion->SetUp(quadrant.base + 5, kMotionPack, kLength, 0, right, true, &quadrant.teeth[5], quadrant.Scene());
        const BracketSettings& s = motion->GetSettings();
        ASSERT_TRUE(s.positioned);
        EXPECT_TRUE(s.onWire);
        EXPECT_FALSE(motion->IsCanineStepPending());
        EXPECT_EQ(s.motionValue2, 0.0f);

        // The head touches its tooth and does not enter it.
        const std::vector<float> d = HeadDistances(*motion, quadrant.teeth[5]);
        ASSERT_FALSE(d.empty());
        EXPECT_GE(*std::min_element(d.begin(), d.end()), -1e-4f);
        EXPECT_LE(std::abs(*std::min_element(d.begin(), d.end())), 1e-4f);

        // The canine's bracket was placed and the appliance turned towards it: plus the angle on
        // the right, minus on the left. Unturned, the pack's arm runs back from the first molar on
        // either side, so the turn is most of a half turn; it brings the arm's tip onto the slot.
        EXPECT_TRUE(quadrant.canine.GetSettings().positioned || quadrant.canine.HasCrossSection());
        EXPECT_EQ(s.angulation > 0.0f, right);
        EXPECT_GT(std::abs(s.angulation), 150.0f);
        EXPECT_LT(ArmAngleTo(*motion, quadrant.canine.GetSlotPoint()), 2.0f) << "angulation " << s.angulation;

        // No arm critical point inside the jaw.
        const Vector u = TowardsTooth(s, s.afterPositioningPoints);
        for (const Point& a : motion->GetArmCriticalPoints()) {
            Point hit;
            float distance = 0.0f;
            if (quadrant.jaw.Distance(a, u, hit, distance, false)) {
                EXPECT_GE(distance, 0.0f);
            }
        }
        // The sweep took an angle strictly inside its range, on the side's own sense.
        EXPECT_LT(std::abs(s.motionValue1), 30.0f);

        // The fixed vertical lies 1 mm from the fixed centre.
        EXPECT_NEAR(s.afterPositioningPoints[3].position.Distance(s.afterPositioningPoints[1].position), 1.0f, 1e-5f);
    }
}

TEST(MotionFitTest, MirroredQuadrantsTurnByOppositeAngles)
{
    float angulation[2] = { 0.0f, 0.0f };
    for (int side = 0; side < 2; ++side) {
        Quadrant quadrant(side == 0);
        auto motion = quadrant.MakeMotion();
        motion->SetUp(
            quadrant.base + 5, kMotionPack, kLength, 0, side == 0, true, &quadrant.teeth[5], quadrant.Scene());
        angulation[side] = motion->GetSettings().angulation;
    }
    // The crowns are turned copies, not mirror images, of each other: their facets differ a little.
    EXPECT_NEAR(angulation[0], -angulation[1], 2.0f);
}

// The drop and the rockings take the head's distances from the grid of the cut's near faces; the
// search over every near face must fit the appliance to the same bits.
TEST(MotionFitTest, GridAndFaceLoopFitTheSameWay)
{
    for (bool right : { true, false }) {
        SCOPED_TRACE(right ? "upper right" : "upper left");
        BracketSettings fitted[2];
        for (int every = 0; every < 2; ++every) {
            Quadrant quadrant(right);
            auto motion = quadrant.MakeMotion();
            motion->SetSearchEveryFace(every == 1);
            motion->SetUp(quadrant.base + 5, kMotionPack, kLength, 0, right, true, &quadrant.teeth[5], quadrant.Scene());
            fitted[every] = motion->GetSettings();
        }
        ASSERT_TRUE(fitted[0].positioned);
        EXPECT_EQ(fitted[0].angulation, fitted[1].angulation);
        EXPECT_EQ(fitted[0].motionValue1, fitted[1].motionValue1);
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(fitted[0].positionPoints[i].position, fitted[1].positionPoints[i].position) << i;
            EXPECT_EQ(fitted[0].afterPositioningPoints[i].position, fitted[1].afterPositioningPoints[i].position) << i;
        }
    }
}

TEST(MotionFitTest, QuickGlueDropsTheHeadOnly)
{
    Quadrant quadrant(true);
    auto motion = quadrant.MakeMotion();
    motion->SetUp(5, kMotionPack, kLength, 0, true, true, &quadrant.teeth[5], quadrant.Scene());
    BracketSettings& s = motion->GetSettings();
    Point fixed[4];
    for (int i = 0; i < 4; ++i)
        fixed[i] = s.afterPositioningPoints[i].position;
    s.onWire = false;
    s.motionValue1 = 5.0f;
    motion->GlueBracket(quadrant.teeth[5], true, quadrant.Scene());
    EXPECT_TRUE(s.positioned);
    EXPECT_FALSE(s.onWire);
    EXPECT_EQ(s.motionValue1, 30.0f);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(s.afterPositioningPoints[i].position, fixed[i]) << i;
    // Still touching after the drop alone.
    const std::vector<float> d = HeadDistances(*motion, quadrant.teeth[5]);
    ASSERT_FALSE(d.empty());
    EXPECT_LE(std::abs(*std::min_element(d.begin(), d.end())), 1e-4f);
}

TEST(MotionFitTest, CanineStepRecordsTheCanineIntoTheGivenStep)
{
    Quadrant quadrant(true);
    const BracketSettings before = quadrant.canine.GetSettings();
    auto motion = quadrant.MakeMotion();
    auto* step = new Zelk::History::HistorySet();
    motion->SetUp(5, kMotionPack, kLength, 0, true, true, &quadrant.teeth[5], quadrant.Scene(step));
    EXPECT_FALSE(step->IsEmpty());
    // Undoing the step puts the canine's bracket back as it was.
    step->Execute();
    const BracketSettings& after = quadrant.canine.GetSettings();
    EXPECT_EQ(after.bracketOffset, before.bracketOffset);
    EXPECT_EQ(after.positionPoints[1].position, before.positionPoints[1].position);
    delete step;
}

TEST(MotionFitTest, WithoutReferencePointsCanineOrPackNothingMovesOrTheArmStaysAtItsLimit)
{
    Quadrant quadrant(true);
    {
        SCOPED_TRACE("no reference points");
        Motion motion(nullptr, 5, 0);
        motion.SetUp(5, kMotionPack, kLength, 0, true, true, &quadrant.teeth[5], quadrant.Scene());
        EXPECT_FALSE(motion.GetSettings().positioned);
        EXPECT_TRUE(motion.IsCanineStepPending());
    }
    {
        SCOPED_TRACE("a library no pack has");
        auto motion = quadrant.MakeMotion();
        motion->SetUp(5, 7, kLength, 0, true, true, &quadrant.teeth[5], quadrant.Scene());
        EXPECT_FALSE(motion->GetSettings().positioned);
        EXPECT_TRUE(motion->IsCanineStepPending());
    }
    {
        SCOPED_TRACE("no canine, no jaw");
        auto motion = quadrant.MakeMotion();
        motion->SetUp(5, kMotionPack, kLength, 0, true, true, &quadrant.teeth[5], MotionFitScene());
        const BracketSettings& s = motion->GetSettings();
        EXPECT_TRUE(s.positioned);
        EXPECT_FALSE(motion->IsCanineStepPending());
        EXPECT_EQ(s.angulation, 0.0f);
        EXPECT_EQ(s.motionValue1, 30.0f);
    }
}

TEST(MotionFitTest, LowerJawSkipsTheArmSweep)
{
    Quadrant quadrant(true);
    auto motion = quadrant.MakeMotion();
    BracketSettings& s = motion->GetSettings();
    s.motionValue1 = 12.0f;
    // The pack has no lower appliance, so its head meets nothing: the fit stops unpositioned and
    // the glue angle stays.
    motion->SetUp(5, kMotionPack, kLength, 0, true, false, &quadrant.teeth[5], quadrant.Scene());
    EXPECT_FALSE(s.positioned);
    EXPECT_EQ(s.motionValue1, 12.0f);
}

namespace {

// A view that looks at the appliance's seat square on: T0 at the origin, x towards T1, y towards T2,
// in millimetres.
Matrix SeatView(const Motion& motion)
{
    const Point* t = motion.GetSurfacePoints();
    const Vector e1 = Zelk::Math::Unit(Vector(t[1] - t[0]));
    const Vector e2 = Zelk::Math::Unit(Vector(t[2] - t[0]));
    const Vector n = Zelk::Math::Unit(e1.Cross(e2));
    const Vector o(t[0]);
    Matrix view;
    const Vector rows[3] = { e1, e2, n };
    for (int r = 0; r < 3; ++r) {
        view.m[r] = rows[r].x;
        view.m[4 + r] = rows[r].y;
        view.m[8 + r] = rows[r].z;
        view.m[12 + r] = -rows[r].Dot(o);
    }
    return view;
}

} // namespace

TEST(MotionFitTest, HandleDragsDropTheHeadAndTheReleaseFitsInFull)
{
    Quadrant quadrant(true);
    auto motion = quadrant.MakeMotion();
    const MotionFitScene scene = quadrant.Scene();
    motion->SetUp(5, kMotionPack, kLength, 0, true, true, &quadrant.teeth[5], scene);
    BracketSettings& s = motion->GetSettings();
    ASSERT_TRUE(s.onWire);
    const float offset = s.bracketOffset;
    const Matrix view = SeatView(*motion);
    float depth = 0.0f;
    ASSERT_EQ(motion->PickHandle(view, Point(0, 5, 0), depth), 4);
    // Half a millimetre towards T2: the slot moves half a millimetre towards the edge.
    ASSERT_TRUE(motion->DragHandle(quadrant.teeth[5], view, Point(0, 5, 0), Point(0, 5.5f, 0), true, false, scene));
    EXPECT_NEAR(s.bracketOffset, offset - 0.5f, 1e-4f);
    EXPECT_TRUE(s.positioned);
    EXPECT_FALSE(s.onWire) << "a move only drops the head";
    const std::vector<float> d = HeadDistances(*motion, quadrant.teeth[5]);
    ASSERT_FALSE(d.empty());
    EXPECT_LE(std::abs(*std::min_element(d.begin(), d.end())), 1e-4f);

    motion->FinishDrag(quadrant.teeth[5], scene);
    EXPECT_TRUE(s.positioned);
    EXPECT_TRUE(s.onWire);
    EXPECT_NEAR(s.afterPositioningPoints[3].position.Distance(s.afterPositioningPoints[1].position), 1.0f, 1e-5f);

    // An accepted appliance ignores drags and has nothing to fit on release.
    s.accept = 1;
    s.onWire = false;
    ASSERT_EQ(motion->PickHandle(view, Point(0, 5, 0), depth), 4);
    EXPECT_FALSE(motion->DragHandle(quadrant.teeth[5], view, Point(0, 5, 0), Point(0, 6, 0), true, false, scene));
    motion->FinishDrag(quadrant.teeth[5], scene);
    EXPECT_FALSE(s.onWire);
}

// A distance from the edge that the cut across the molar never reaches leaves the appliance
// unplaced, also when a later edit fits it again, instead of fitting it at the offset an earlier
// placement left (or at the edge itself for a new one); a lower distance places it as asked.
TEST(MotionFitTest, ADistanceFartherThanTheCutReachesIsNotPlaced)
{
    struct Row {
        const char* name;
        float placedBefore; // mm from the edge, 0: a new appliance
        float distance;
        bool placed;
    };
    const Row rows[] = {
        { "new appliance, 2.5 mm", 0.0f, 2.5f, true },
        { "new appliance, 15 mm", 0.0f, 15.0f, false },
        { "placed at 6 mm, then 9 mm", 6.0f, 9.0f, false },
        // Farther than the cut gets from the edge, yet shorter than the cut runs along the crown.
        { "placed at 6 mm, then past the reach", 6.0f, -1.0f, false },
        { "placed at 6 mm, then 4 mm", 6.0f, 4.0f, true },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Quadrant quadrant(true);
        const MotionFitScene scene = quadrant.Scene();
        const ToothSurface& molar = quadrant.teeth[5];
        auto motion = quadrant.MakeMotion();
        const BracketSettings& s = motion->GetSettings();
        float distance = row.distance;
        if (row.placedBefore > 0.0f) {
            motion->SetUp(5, kMotionPack, kLength, 0, true, true, &molar, scene);
            ASSERT_TRUE(motion->PlaceOnTooth(molar, row.placedBefore, scene));
            ASSERT_TRUE(s.positioned);
            ASSERT_NEAR(motion->GetDistanceToEdge(), row.placedBefore, 1e-3);
            if (distance < 0.0f) {
                distance = 0.5f * (motion->GetReachFromEdge() + motion->GetMaxBracketOffset());
                ASSERT_GT(motion->GetMaxBracketOffset() - motion->GetReachFromEdge(), 0.5f) << "a curved crown";
            }
        } else {
            motion->SetUp(5, kMotionPack, kLength, 0, true, true);
        }
        ASSERT_TRUE(motion->PlaceOnTooth(molar, distance, scene));
        EXPECT_EQ(s.positioned, row.placed);
        EXPECT_EQ(motion->IsOffsetBeyondCut(), !row.placed);
        if (row.placed) {
            EXPECT_TRUE(s.onWire);
            EXPECT_NEAR(motion->GetDistanceToEdge(), distance, 1e-3);
            EXPECT_GE(motion->GetReachFromEdge(), distance);
            continue;
        }
        EXPECT_FALSE(s.onWire);
        EXPECT_LT(motion->GetReachFromEdge(), distance) << "the cut is the short one";
        // Edits of the tab fit it again: still refused.
        motion->SetAngulation(&molar, s.GetAngulation() + 1.0f, scene);
        EXPECT_FALSE(s.positioned);
        EXPECT_TRUE(motion->IsOffsetBeyondCut());
        // The distance lowered, as the box says, places it there.
        ASSERT_TRUE(motion->PlaceOnTooth(molar, 2.5f, scene));
        EXPECT_TRUE(s.positioned);
        EXPECT_FALSE(motion->IsOffsetBeyondCut());
        EXPECT_NEAR(motion->GetDistanceToEdge(), 2.5f, 1e-3);
    }
}

// A reopened appliance on a measured molar: the study file keeps its settings but for the measured
// conversion's arc beside the offset, and the cut redone from them gives that arc back, with the
// distance to the edge it was placed at.
TEST(MotionFitTest, ACutRedoneAfterReadingGivesBackTheMeasuredConversionsArc)
{
    Quadrant quadrant(true);
    const MotionFitScene scene = quadrant.Scene();
    const ToothSurface& molar = quadrant.teeth[5];
    const GeneratedCrown::Shape& shape = quadrant.shapes[5];
    auto placed = quadrant.MakeMotion();
    placed->SetUp(5, kMotionPack, kLength, 0, true, true, &molar, scene);
    BracketSettings& s = placed->GetSettings();
    // The biting end of this upper crown is down: M1 on its outer face there, M2 on its inner one.
    const Point& c = shape.centre;
    const auto at = [&shape](float x, float y, float z) { return shape.Place(x, y, z); };
    s.measurementPoints[0] = at(c.x - 0.6f * shape.halfWidth, c.y, c.z - 0.8f * shape.halfHeight);
    s.measurementPoints[1] = at(c.x, c.y + 0.6f * shape.halfDepth, c.z - 0.8f * shape.halfHeight);
    s.measurementPoints[2] = at(c.x, c.y - 0.6f * shape.halfDepth, c.z - 0.8f * shape.halfHeight);
    s.measurementPoints[3] = at(c.x + 0.6f * shape.halfWidth, c.y, c.z - 0.8f * shape.halfHeight);
    s.longAxisPoints[0] = at(c.x, c.y, c.z - 10.0f);
    s.longAxisPoints[1] = at(c.x, c.y, c.z + 5.0f);
    s.toothMeasured = 1;
    ASSERT_TRUE(placed->PlaceOnTooth(molar, 2.5f, scene));
    ASSERT_TRUE(s.positioned);
    ASSERT_NEAR(placed->GetDistanceToEdge(), 2.5f, 1e-3);
    ASSERT_GT(s.GetBracketOffsetDistanceToEdge(), 2.5f) << "the arc over the curved crown";

    Motion reopened(nullptr, quadrant.base + 5, 0);
    reopened.GetSettings() = s;
    reopened.GetSettings().SetBracketOffsetDistanceToEdge(0.0f); // as the file reads it back
    reopened.RestoreCut(molar);
    EXPECT_FLOAT_EQ(reopened.GetSettings().GetBracketOffsetDistanceToEdge(), s.GetBracketOffsetDistanceToEdge());
    EXPECT_NEAR(reopened.GetDistanceToEdge(), 2.5f, 1e-3);
}
