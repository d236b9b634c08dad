/*
 * Checks the values, texts and undo steps that the GeometryMeasurements functions give for the
 * angle, plane, segment, overjet, overbite and area measurements. The tests build points and
 * custom planes by hand, place them in a small scene with an upper and a lower jaw object, and
 * read results back through calls such as GetValue and GetDescription. Most expected numbers can
 * be worked out on paper, and table-driven tests run several cases through one scene, resetting
 * planes or jaw transformations where a case changes them. The undo history is a singleton shared
 * by all tests, so the fixture empties it around each one, which lets the tests compare absolute
 * step counts.
 */
#include "../geometry/SceneFixtures.h"
#include "support/LogCapture.h"

#include "zelk/geometry/GeometryCustomPlanes.h"
#include "zelk/geometry/GeometryMeasurementEdits.h"
#include "zelk/geometry/GeometryMeasurements.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/measurements/AngleMeasurement.h"
#include "zelk/measurements/CustomPlane.h"
#include "zelk/measurements/OverbiteMeasurement.h"
#include "zelk/measurements/OverjetMeasurement.h"
#include "zelk/measurements/PlaneToPlaneMeasurement.h"
#include "zelk/measurements/PointToPlaneMeasurement.h"
#include "zelk/measurements/SegmentAreaMeasurement.h"
#include "zelk/utils/StringUtils.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

using namespace SceneFixtures;
using Zelk::History::HistoryManager;
using Zelk::Math::GeometryObjectPoint;
using namespace Zelk::Measurements;
namespace GM = Zelk::Geometry::GeometryMeasurements;

namespace {

constexpr int kUpperJaw = 0;
constexpr int kLowerJaw = 0x10000;

// The coordinates are in the frame of the object that the type selects, not in scene space: a
// lower jaw point at z = 1 counts as z = 6 once that jaw is lifted by 5.
GeometryObjectPoint At(const Point& p, int type = kUpperJaw)
{
    GeometryObjectPoint g(p.x, p.y, p.z);
    g.objectType = type;
    return g;
}

void Put(Measurement& m, std::size_t index, const Point& p, int type = kUpperJaw)
{
    // Grows the list only when the index is past its end, so points may be put in any order and
    // earlier ones survive. Slots created on the way hold default points until they are put
    // themselves.
    if (m.GetPoints().size() <= index)
        m.GetPoints().resize(index + 1);
    m.GetPoints()[index] = MeasurementPoint { At(p, type), true };
}

std::wstring TwoDecimals(float value)
{
    // Comparing the shown text instead of the float absorbs rounding noise: 59.99999 and 60.00001
    // both read as 60.00.
    return Zelk::Utils::StringUtils::FloatToWString(value, 2);
}

// A three-point custom plane through p with the given unit normal, bound to the upper jaw.
std::shared_ptr<CustomPlane> MakePlane(const Point& p, float nx, float ny, float nz)
{
    // Two directions across the normal; the plane through (p, p + v, p + u) has normal u x v.
    Zelk::Math::Vector n(nx, ny, nz);
    // The helper axis must not be parallel to n, or the cross product would be zero and u could
    // not be normalized. For n = (1, 0, 0) the x axis would fail, so y is taken; when |nx| is
    // below 0.9, x is far enough from n.
    Zelk::Math::Vector helper = std::fabs(nx) < 0.9f ? Zelk::Math::Vector(1, 0, 0) : Zelk::Math::Vector(0, 1, 0);
    Zelk::Math::Vector u = n.Cross(helper);
    u.Normalize();
    // n and u are perpendicular unit vectors, so v has unit length too and u x v gives back n. For
    // n = (0, 0, 1): u = (0, 1, 0), v = (-1, 0, 0), and u x v = (0, 0, 1). This holds only if the
    // caller passes a unit normal.
    Zelk::Math::Vector v = n.Cross(u);
    auto plane = std::make_shared<CustomPlane>();
    plane->mode = 2;
    // SetByPoints(p0, p1, p2) takes (p2 - p0) x (p1 - p0) as normal: (u) x (v) = n.
    const Point corners[3] = { p, p + v, p + u };
    for (int k = 0; k < 3; ++k)
        plane->points[k] = MeasurementPoint { At(corners[k]), true };
    return plane;
}

class MeasurementKindsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The history outlives a single test, so steps left by an earlier one would spoil the
        // exact undo counts expected below.
        HistoryManager::Instance().Clear();
        m_upper = AddObject(m_scene, kUpperJaw);
        m_lower = AddObject(m_scene, kLowerJaw);
    }
    // Runs before the fixture's members are destroyed, so the history is emptied while the scene
    // still exists.
    void TearDown() override { HistoryManager::Instance().Clear(); }
    std::shared_ptr<CustomPlane> AddPlane(const Point& p, float nx, float ny, float nz)
    {
        auto plane = MakePlane(p, nx, ny, nz);
        // The scene list and the caller share the same plane object, so a flag or point changed
        // through the returned pointer is also seen by the scene.
        MeasuringOf(m_scene).GetCustomPlanes().push_back(plane);
        return plane;
    }

    // The owner must stay declared before m_scene: members are initialized in declaration order,
    // and the reference is bound by dereferencing the owner.
    Zelk::Geometry::OwnedScene m_sceneOwner = Zelk::Geometry::MakeScene();
    Zelk::Geometry::Geometry& m_scene = *m_sceneOwner;
    GeometryObject* m_upper = nullptr;
    GeometryObject* m_lower = nullptr;
};

} // namespace

TEST_F(MeasurementKindsTest, AngleOfThreePoints)
{
    // The vertex is the middle point, index 1, and the arms run from it to points 0 and 2. In the
    // sixty degree case the arms are (1, 0, 0) and (0.5, 0, 0.866), both of length 1, so their dot
    // product 0.5 is the cosine of 60.
    struct Case {
        const char* name;
        Point p, vertex, q;
        const wchar_t* shown;
    };
    const Case cases[] = {
        { "right angle", Point(5, 0, 0), Point(0, 0, 0), Point(0, 7, 0), L"90.00" },
        { "vertex between the others", Point(-2, 0, 0), Point(0, 0, 0), Point(3, 0, 0), L"180.00" },
        { "vertex at an end", Point(2, 0, 0), Point(0, 0, 0), Point(5, 0, 0), L"0.00" },
        { "forty-five degrees", Point(1, 0, 0), Point(0, 0, 0), Point(1, 1, 0), L"45.00" },
        { "sixty degrees in space", Point(2, 1, 1), Point(1, 1, 1), Point(1.5f, 1, 1 + std::sqrt(0.75f)), L"60.00" },
        { "an arm without length measures nothing", Point(0, 0, 0), Point(0, 0, 0), Point(1, 0, 0), L"0.00" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AngleMeasurement m;
        Put(m, 0, c.p);
        Put(m, 1, c.vertex);
        // An unfinished angle reads exactly 0, so a caller cannot tell it from a true zero angle
        // by the value alone.
        EXPECT_EQ(GM::GetValue(m_scene, m), 0.0f) << "the third point is missing";
        Put(m, 2, c.q);
        EXPECT_EQ(TwoDecimals(GM::GetValue(m_scene, m)), c.shown);
    }
}

TEST_F(MeasurementKindsTest, ProjectedAngleUsesTheMeasurementPlane)
{
    AddPlane(Point(0, 0, 0), 0, 0, 1)->projectMeasurements = true;
    AngleMeasurement m;
    // 60 degrees in space, 45 on the plane z = 0.
    Put(m, 0, Point(1, 0, 1));
    Put(m, 1, Point(0, 0, 0));
    Put(m, 2, Point(1, 1, 0));
    // The arms (1, 0, 1) and (1, 1, 0) have dot product 1 and lengths of sqrt(2), so the cosine is
    // 1/2. The plane already allows projection here, yet the value stays spatial until the
    // measurement itself is marked projected.
    EXPECT_EQ(TwoDecimals(GM::GetValue(m_scene, m)), L"60.00");
    m.SetProjected(true);
    // Dropping z turns the first arm into (1, 0, 0), which is 45 degrees away from (1, 1, 0).
    EXPECT_EQ(TwoDecimals(GM::GetValue(m_scene, m)), L"45.00");
    // The prefix is part of the description, without a blank, and the full name is the same.
    EXPECT_EQ(GM::GetDescription(m_scene, m), L"(PROJECTED)45.00 deg. ");
    EXPECT_EQ(GM::GetFullName(m_scene, m), L"(PROJECTED)45.00 deg. ");
}

TEST_F(MeasurementKindsTest, PlaneToPlaneFoldsIntoNinetyDegrees)
{
    struct Case {
        const char* name;
        float a[3];
        float b[3];
        const wchar_t* shown;
    };
    // h makes (0, h, h) a unit normal, as MakePlane needs. Against (0, 0, 1) the normal (0, h, -h)
    // has cosine -h, which is 135 degrees and folds to 180 - 135 = 45.
    const float h = std::sqrt(0.5f);
    const Case cases[] = {
        { "equal normals", { 0, 0, 1 }, { 0, 0, 1 }, L"0.00" },
        { "opposite normals", { 0, 0, 1 }, { 0, 0, -1 }, L"0.00" },
        { "perpendicular", { 0, 0, 1 }, { 1, 0, 0 }, L"90.00" },
        { "forty-five degrees", { 0, 0, 1 }, { 0, h, h }, L"45.00" },
        { "obtuse folds back", { 0, 0, 1 }, { 0, h, -h }, L"45.00" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MeasuringOf(m_scene).GetCustomPlanes().clear();
        PlaneToPlaneMeasurement m;
        m.GetPlaneA().plane = AddPlane(Point(1, 2, 3), c.a[0], c.a[1], c.a[2]);
        // The two planes pass through unrelated points on purpose: only the normals may decide the
        // angle.
        m.GetPlaneB().plane = AddPlane(Point(-4, 0, 9), c.b[0], c.b[1], c.b[2]);
        const float value = GM::GetValue(m_scene, m);
        EXPECT_GE(value, 0.0f) << "never a hair below zero";
        EXPECT_EQ(TwoDecimals(value), c.shown);
        EXPECT_EQ(GM::GetDescription(m_scene, m), std::wstring(c.shown) + L" deg. ");
    }
    // Perpendicular planes read exactly 90.
    PlaneToPlaneMeasurement m;
    m.GetPlaneA().plane = AddPlane(Point(0, 0, 0), 0, 1, 0);
    m.GetPlaneB().plane = AddPlane(Point(0, 0, 0), 0, 0, 1);
    EXPECT_EQ(GM::GetValue(m_scene, m), 90.0f);
}

TEST_F(MeasurementKindsTest, PlaneToPlaneKeepsTheLastPlaneOfADeletedCustomPlane)
{
    auto a = AddPlane(Point(0, 0, 0), 0, 0, 1);
    auto b = AddPlane(Point(0, 0, 0), 1, 0, 0);
    PlaneToPlaneMeasurement m;
    m.GetPlaneA().plane = a;
    m.GetPlaneB().plane = b;
    // This reading has to come before the deletion, since it gives the measurement a last state of
    // plane b to keep.
    EXPECT_EQ(TwoDecimals(GM::GetValue(m_scene, m)), L"90.00");
    // Gone from the scene: its points may change, the measurement keeps the plane it last saw.
    MeasuringOf(m_scene).GetCustomPlanes().pop_back();
    b->points[1].point.position = Point(0, 0, 100);
    b->points[2].point.position = Point(0, 100, 0);
    EXPECT_EQ(TwoDecimals(GM::GetValue(m_scene, m)), L"90.00");
    // The plane still held follows its points.
    const float h = std::sqrt(0.5f);
    *a = *MakePlane(Point(0, 0, 0), h, 0, h);
    // The assignment replaced the contents of a, not the pointer, so the scene list still holds
    // the same object. Its new normal (h, 0, h) meets (1, 0, 0) with cosine h, hence 45 degrees.
    EXPECT_EQ(TwoDecimals(GM::GetValue(m_scene, m)), L"45.00");
}

TEST_F(MeasurementKindsTest, PointToPlaneIsUnsigned)
{
    struct Case {
        const char* name;
        Point point;
        int type;
        float lowerJawLift;
        const wchar_t* shown;
    };
    const Case cases[] = {
        { "four above", Point(7, -3, 4), kUpperJaw, 0.0f, L"4.00" },
        { "three below", Point(1, 1, -3), kUpperJaw, 0.0f, L"3.00" },
        { "on the plane", Point(9, 9, 0), kUpperJaw, 0.0f, L"0.00" },
        { "follows its jaw", Point(0, 0, 1), kLowerJaw, 5.0f, L"6.00" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MeasuringOf(m_scene).GetCustomPlanes().clear();
        // Every case starts from an unmoved jaw, so the lift of one case cannot add to that of the
        // next.
        m_lower->GetMoveableParameters().transformation.SetIdentity();
        m_lower->GetMoveableParameters().transformation.Translate(0, 0, c.lowerJawLift);
        PointToPlaneMeasurement m;
        // The plane is bound to the upper jaw, which stays put, so lifting the lower jaw changes
        // the distance: 1 + 5 = 6.
        m.GetPlane().plane = AddPlane(Point(0, 0, 0), 0, 0, 1);
        Put(m, 0, c.point, c.type);
        EXPECT_EQ(TwoDecimals(GM::GetValue(m_scene, m)), c.shown);
        EXPECT_EQ(GM::GetDescription(m_scene, m), std::wstring(c.shown) + L" mm. ");
    }
}

TEST_F(MeasurementKindsTest, SegmentIsTheOpenPolylineLength)
{
    struct Case {
        const char* name;
        std::vector<Point> points;
        const wchar_t* shown;
    };
    // The last two cases differ only in the repeated first point: closing the triangle adds the
    // side of 5, so 12 is read only when the caller closes it explicitly.
    const Case cases[] = {
        { "one point", { Point(1, 2, 3) }, L"0.00" },
        { "sides of 3, 4 and 5", { Point(0, 0, 0), Point(3, 0, 0), Point(3, 4, 0), Point(0, 0, 0) }, L"12.00" },
        { "never closes", { Point(0, 0, 0), Point(3, 0, 0), Point(3, 4, 0) }, L"7.00" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SegmentMeasurement m;
        for (std::size_t i = 0; i < c.points.size(); ++i)
            Put(m, i, c.points[i]);
        EXPECT_EQ(TwoDecimals(GM::GetValue(m_scene, m)), c.shown);
    }
    // Projected onto the plane of its kind: the polyline (0,0,0) (3,0,8) (3,4,0) counts 3 + 4.
    AddPlane(Point(0, 0, 0), 0, 0, 1)->projectMeasurements = true;
    SegmentMeasurement m;
    m.SetKind(1);
    Put(m, 0, Point(0, 0, 0));
    Put(m, 1, Point(3, 0, 8));
    Put(m, 2, Point(3, 4, 0));
    // Unprojected, the steps are (3, 0, 8) and (0, 4, -8), with lengths sqrt(9 + 64) and sqrt(16 +
    // 64). Projection removes the 8 from both and leaves 3 and 4.
    EXPECT_NEAR(GM::GetValue(m_scene, m), std::sqrt(73.0f) + std::sqrt(80.0f), 1e-4f);
    m.SetProjected(true);
    EXPECT_EQ(TwoDecimals(GM::GetValue(m_scene, m)), L"7.00");
    // Here a blank follows the prefix, unlike in the text of a projected angle, so the two formats
    // cannot share one expected string.
    EXPECT_EQ(GM::GetFullName(m_scene, m), L"(PROJECTED) 7.00 mm. ");
}

TEST_F(MeasurementKindsTest, OverjetAndOverbiteMeasureAlongTheirAxes)
{
    // Upper incisor edge at (0, 2, 5), lower incisor face at (0, -1.5, 2) on the lower jaw.
    struct Case {
        const char* name;
        std::shared_ptr<Measurement> m;
        float lowerJawDrop;
        const wchar_t* shown;
    };
    // Overjet is the distance along y, 2 - (-1.5) = 3.5, and overbite the distance along z, 5 - 2
    // = 3. Dropping the lower jaw by 2 takes its point to z = 0, so only the overbite changes, to
    // 5. Each case owns a fresh measurement, so no points carry over.
    const Case cases[] = {
        { "overjet", std::make_shared<OverjetMeasurement>(), 0.0f, L"3.50" },
        { "overbite", std::make_shared<OverbiteMeasurement>(), 0.0f, L"3.00" },
        { "overjet ignores the jaw opening", std::make_shared<OverjetMeasurement>(), 2.0f, L"3.50" },
        { "overbite follows the jaw opening", std::make_shared<OverbiteMeasurement>(), 2.0f, L"5.00" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_lower->GetMoveableParameters().transformation.SetIdentity();
        m_lower->GetMoveableParameters().transformation.Translate(0, 0, -c.lowerJawDrop);
        // Point 0 only chose the section: it plays no part in the value.
        Put(*c.m, 0, Point(40, 40, 40));
        Put(*c.m, 1, Point(0, 2, 5));
        // Points 0 and 1 are both set by now, which shows that the value waits for point 2 and
        // does not treat it as the origin.
        EXPECT_EQ(GM::GetValue(m_scene, *c.m), 0.0f) << "the pair is incomplete";
        Put(*c.m, 2, Point(0, -1.5f, 2), kLowerJaw);
        EXPECT_EQ(TwoDecimals(GM::GetValue(m_scene, *c.m)), c.shown);
        EXPECT_EQ(GM::GetDescription(m_scene, *c.m), std::wstring(c.shown) + L" mm. ");
    }
}

namespace {

// A tray: a 10 x 10 floor at z = 0 and four walls up to z = 5; the rim corners are the outline.
void FillTray(GeometryObject& object)
{
    const Point v[8] = { Point(0, 0, 0), Point(10, 0, 0), Point(10, 10, 0), Point(0, 10, 0), Point(0, 0, 5),
        Point(10, 0, 5), Point(10, 10, 5), Point(0, 10, 5) };
    // The first two triangles are the floor, 50 each. The other eight form the walls in pairs,
    // each wall 10 x 5 = 50, so the whole tray has an area of 300, of which the floor is 100.
    const unsigned faces[10][3] = { { 0, 1, 2 }, { 0, 2, 3 }, { 0, 1, 5 }, { 0, 5, 4 }, { 1, 2, 6 }, { 1, 6, 5 },
        { 2, 3, 7 }, { 2, 7, 6 }, { 3, 0, 4 }, { 3, 4, 7 } };
    object.CreateVertices(8);
    object.CreateFaces(10);
    for (unsigned i = 0; i < 8; ++i)
        object.GetVertices()[i].position = v[i];
    for (unsigned f = 0; f < 10; ++f)
        std::memcpy(object.GetFaces()[f].indices, faces[f], sizeof faces[f]);
    // Normals and bounds are derived from the positions and indices, so both calls must come after
    // the two loops that fill them.
    object.CalculateNormals();
    object.CalculateBoundBoxLimits();
}

} // namespace

TEST_F(MeasurementKindsTest, SegmentAreaCountsTheSurfaceInsideTheOutline)
{
    FillTray(*m_upper);
    struct Case {
        const char* name;
        std::vector<Point> outline;
        const wchar_t* shown;
    };
    // The direction of the outline matters: the same four corners give 100 one way and 0 the
    // other. An outline that bounds nothing must also give 0, not the full 300 of the tray.
    const Case cases[] = {
        // Seen from above clockwise, so every outline plane's normal points up and the floor lies
        // below all of them; the walls touch the rim and do not count.
        { "floor inside the rim", { Point(0, 0, 5), Point(0, 10, 5), Point(10, 10, 5), Point(10, 0, 5) }, L"100.00" },
        { "the other way round", { Point(10, 0, 5), Point(10, 10, 5), Point(0, 10, 5), Point(0, 0, 5) }, L"0.00" },
        { "two points", { Point(0, 0, 5), Point(0, 10, 5) }, L"0.00" },
        { "all on one line", { Point(0, 0, 5), Point(5, 0, 5), Point(10, 0, 5) }, L"0.00" },
        // A repeated corner lies on a line with its neighbours: that plane is left out.
        { "corner picked twice",
            { Point(0, 0, 5), Point(0, 10, 5), Point(0, 10, 5), Point(10, 10, 5), Point(10, 0, 5) }, L"100.00" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SegmentAreaMeasurement m;
        for (std::size_t i = 0; i < c.outline.size(); ++i)
            Put(m, i, c.outline[i]);
        EXPECT_EQ(TwoDecimals(GM::GetValue(m_scene, m)), c.shown);
    }
    // The area is that of the object the outline lies on, wherever that object has moved and
    // whatever is selected.
    m_upper->GetMoveableParameters().transformation.Translate(3, -7, 20);
    // The rim points are stored in the upper jaw's own frame, so the outline moves along with the
    // tray and the area stays 100.
    SegmentAreaMeasurement m;
    const Point rim[4] = { Point(0, 0, 5), Point(0, 10, 5), Point(10, 10, 5), Point(10, 0, 5) };
    for (std::size_t i = 0; i < 4; ++i)
        Put(m, i, rim[i]);
    EXPECT_EQ(GM::GetDescription(m_scene, m), L"100.00 mm^2. ");
}

TEST_F(MeasurementKindsTest, AngleTakesItsPointsInOrderAndStartsOver)
{
    auto m = std::make_shared<AngleMeasurement>();
    MeasuringOf(m_scene).GetMeasurements().push_back(m);
    const Point points[3] = { Point(4, 0, 0), Point(0, 0, 0), Point(0, 3, 0) };
    for (const Point& p : points)
        EXPECT_TRUE(GM::AddPoint(m_scene, m, At(p), nullptr));
    EXPECT_EQ(TwoDecimals(GM::GetValue(m_scene, *m)), L"90.00");
    // Each accepted point is an undo step of its own.
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 3);
    // A fourth point starts over.
    EXPECT_TRUE(GM::AddPoint(m_scene, m, At(Point(1, 1, 1)), nullptr));
    EXPECT_TRUE(m->GetPoints()[0].defined);
    EXPECT_FALSE(m->GetPoints()[1].defined);
    EXPECT_FALSE(m->GetPoints()[2].defined);
    EXPECT_EQ(GM::GetValue(m_scene, *m), 0.0f);
    // A single undo takes back the whole restart: the new first point goes and all three old
    // points return, not just the last one.
    HistoryManager::Instance().Undo();
    EXPECT_EQ(TwoDecimals(GM::GetValue(m_scene, *m)), L"90.00");
}

TEST_F(MeasurementKindsTest, SignedAngleTakesItsSideFromThePlaneAlongX)
{
    // Vertex at the origin, point 0 on +y: the plane through them and (1, 0, 0) is z = 0, its normal
    // side where SetByPoints puts it.
    Zelk::Math::Plane side;
    side.SetByPoints(Point(0, 1, 0), Point(0, 0, 0), Point(1, 0, 0));
    // The sign is read from the computed plane, so the cases hold whichever way SetByPoints turns
    // its normal. With the order noted in MakePlane it is (1, -1, 0) x (0, -1, 0) = (0, 0, -1),
    // which makes normalSide -1 and puts the first case at (0, 0, -1).
    const float normalSide = side.c > 0 ? 1.0f : -1.0f;
    struct Case {
        const char* name;
        Point q;
        float expected;
    };
    // Points on the normal side get a negative angle and those on the far side a positive one. A
    // point lying in the plane counts as negative, so the straight angle is -180, not 180.
    const Case cases[] = {
        { "normal side", Point(0, 0, normalSide), -90.0f },
        { "far side", Point(0, 0, -normalSide), 90.0f },
        { "on the plane", Point(0, -1, 0), -180.0f },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AngleMeasurement m;
        Put(m, 0, Point(0, 1, 0));
        Put(m, 1, Point(0, 0, 0));
        EXPECT_EQ(GM::GetSignedAngle(m_scene, m, true), 0.0f) << "the third point is missing";
        Put(m, 2, c.q);
        EXPECT_NEAR(GM::GetSignedAngle(m_scene, m, true), c.expected, 1e-4f);
        // With the last argument false the same angle comes back as its magnitude, without the
        // side.
        EXPECT_NEAR(GM::GetSignedAngle(m_scene, m, false), std::fabs(c.expected), 1e-4f);
    }
    // The measurement plane projects the points even when the angle is not marked projected.
    AddPlane(Point(0, 0, 0), 0, 0, 1)->projectMeasurements = true;
    AngleMeasurement m;
    Put(m, 0, Point(1, 0, 1));
    Put(m, 1, Point(0, 0, 0));
    Put(m, 2, Point(1, 1, 0));
    EXPECT_EQ(TwoDecimals(GM::GetValue(m_scene, m)), L"60.00");
    // Same points as in the projected angle test: GetValue stays at 60 because SetProjected was
    // not called, while the signed angle already works on the projected arms. The absolute value
    // leaves the side out of this check.
    EXPECT_EQ(TwoDecimals(std::fabs(GM::GetSignedAngle(m_scene, m, true))), L"45.00");
}

TEST_F(MeasurementKindsTest, AddPointNoHistoryFillsTheAngleWithoutAnUndoStep)
{
    auto m = std::make_shared<AngleMeasurement>();
    MeasuringOf(m_scene).GetMeasurements().push_back(m);
    const Point points[4] = { Point(4, 0, 0), Point(0, 0, 0), Point(0, 3, 0), Point(1, 1, 1) };
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(GM::AddPointNoHistory(m_scene, m, At(points[i])));
    EXPECT_EQ(TwoDecimals(GM::GetValue(m_scene, *m)), L"90.00");
    // Filling in the points also leaves the measurement visible, with no separate call to show it.
    EXPECT_TRUE(m->IsVisible());
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);
    // A fourth point starts over, as with undo.
    EXPECT_TRUE(GM::AddPointNoHistory(m_scene, m, At(points[3])));
    EXPECT_TRUE(m->GetPoints()[0].defined);
    EXPECT_FALSE(m->GetPoints()[1].defined);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);
}

TEST_F(MeasurementKindsTest, SkipRecordsAStepExceptForPlaneToPlane)
{
    auto angle = std::make_shared<AngleMeasurement>();
    Put(*angle, 0, Point(1, 0, 0));
    MeasuringOf(m_scene).GetMeasurements().push_back(angle);
    GM::Skip(m_scene, angle, nullptr);
    EXPECT_TRUE(angle->IsSkipped());
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    // Undo must clear the skipped flag and also leave the point that was set before the skip.
    HistoryManager::Instance().Undo();
    EXPECT_FALSE(angle->IsSkipped());
    EXPECT_TRUE(angle->GetPoints()[0].defined);

    // Empties the history so that the count of 0 below speaks for the plane-to-plane skip alone.
    HistoryManager::Instance().Clear();
    auto planes = std::make_shared<PlaneToPlaneMeasurement>();
    MeasuringOf(m_scene).GetMeasurements().push_back(planes);
    GM::Skip(m_scene, planes, nullptr);
    EXPECT_TRUE(planes->IsSkipped());
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);
}

TEST_F(MeasurementKindsTest, DegenerateInputIsRefusedWithAMessage)
{
    // The capture is set up before the first refused point, so that both messages looked up below
    // fall within it.
    ZelkTest::LogFileCapture log;
    // An angle point on its vertex.
    auto angle = std::make_shared<AngleMeasurement>();
    ASSERT_TRUE(GM::AddPoint(m_scene, angle, At(Point(1, 0, 0)), nullptr));
    ASSERT_TRUE(GM::AddPoint(m_scene, angle, At(Point(0, 0, 0)), nullptr));
    // The two accepted points have already recorded steps, so the refusal is checked against this
    // count and not against 0.
    const int steps = HistoryManager::Instance().GetUndoCount();
    EXPECT_FALSE(GM::AddPoint(m_scene, angle, At(Point(0, 0, 0)), nullptr));
    EXPECT_FALSE(angle->GetPoints()[2].defined);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), steps) << "a refused point records nothing";
    EXPECT_NE(log.Read().find("AngleMeasurement::AddPoint point on the vertex(2)"), std::string::npos);

    // A custom plane through three points on one line.
    auto plane = std::make_shared<CustomPlane>();
    MeasuringOf(m_scene).GetCustomPlanes().push_back(plane);
    namespace GC = Zelk::Geometry::GeometryCustomPlanes;
    ASSERT_TRUE(GC::AddPoint(m_scene, plane, At(Point(0, 0, 0)), nullptr));
    ASSERT_TRUE(GC::AddPoint(m_scene, plane, At(Point(1, 1, 1)), nullptr));
    EXPECT_FALSE(GC::AddPoint(m_scene, plane, At(Point(3, 3, 3)), nullptr));
    EXPECT_FALSE(plane->points[2].defined);
    EXPECT_NE(log.Read().find("CustomPlane::AddPoint collinear points(2)"), std::string::npos);
    // The refusal leaves the third slot open, and a point off the line through (0, 0, 0) and (1,
    // 1, 1) is still accepted there.
    EXPECT_TRUE(GC::AddPoint(m_scene, plane, At(Point(3, 3, 4)), nullptr));

    // A plane that spans nothing measures nothing, rather than 90 degrees.
    plane->points[2].point.position = Point(3, 3, 3);
    // Writing the position directly goes around the check in AddPoint and leaves three defined
    // points on one line. Their cross product is the zero vector, whose dot product with any
    // normal is 0, and a plain arc cosine would turn that into 90 degrees.
    PlaneToPlaneMeasurement p2p;
    p2p.GetPlaneA().plane = plane;
    p2p.GetPlaneB().plane = AddPlane(Point(0, 0, 0), 0, 0, 1);
    EXPECT_EQ(GM::GetValue(m_scene, p2p), 0.0f);
}
