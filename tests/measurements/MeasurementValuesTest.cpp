/*
 * Checks the numbers computed for tooth measurements and the table that creates them on demand.
 * The fixture builds a fresh scene with one upper and one lower jaw object; a test then fills
 * measurement points, asks for the value, moves a jaw and asks again. Stored points stay as
 * written, so a changed value shows that the jaw's transformation is applied when the value is
 * read. The table tests need no jaw objects: they ask for entries by id and check class, kind,
 * identity and which neighbouring entries come into being.
 */
#include "zelk/geometry/OwnedScene.h"
#include "zelk/geometry/SceneAllInterfaces.h"
#include "zelk/geometry/GeometryMeasurements.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/measurements/CustomPlane.h"
#include "zelk/measurements/PointToLineMeasurement.h"
#include "zelk/measurements/PointToPTPMeasurement.h"
#include "zelk/measurements/PointToPointMeasurement.h"
#include "zelk/measurements/ReferencePointMeasurement.h"

#include <gtest/gtest.h>

#include <memory>

using Zelk::Geometry::Geometry;
using Zelk::Geometry::GeometryObject;
using Zelk::Math::Point;
using namespace Zelk::Measurements;
namespace GM = Zelk::Geometry::GeometryMeasurements;

namespace {

constexpr int kUpperJaw = 0;
// The two constants serve both as an object's type and as a point's objectType; that match is what
// ties a point to the jaw it moves with.
constexpr int kLowerJaw = 0x10000;

class MeasurementValuesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_upper = AddObject(kUpperJaw);
        m_lower = AddObject(kLowerJaw);
    }
    GeometryObject* AddObject(int type)
    {
        // The scene adopts the object two lines on, so the fixture never deletes it and keeps
        // plain pointers just for moving the jaws later.
        auto* object = new GeometryObject(&m_scene, false, NamedMatricesOf(&m_scene));
        object->SetType(static_cast<unsigned>(type));
        ItemsOf(m_scene).AdoptObject(object);
        return object;
    }
    // The position is given in the jaw's own coordinates, before any Translate. The index must be
    // within the measurement's points, since nothing here checks it.
    static void Put(Measurement& m, std::size_t index, const Point& p, int type)
    {
        m.GetPoints()[index].point.position = p;
        m.GetPoints()[index].point.objectType = type;
        // Without this flag the point counts as missing, and the value stays 0 whatever the
        // position holds.
        m.GetPoints()[index].defined = true;
    }
    static void Translate(GeometryObject& object, float x, float y, float z)
    {
        object.GetMoveableParameters().transformation.Translate(x, y, z);
    }

    // Must be declared before m_scene: members are initialised in declaration order, and the
    // reference is bound to what this owner holds.
    Zelk::Geometry::OwnedScene m_sceneOwner = Zelk::Geometry::MakeScene();
    Zelk::Geometry::Geometry& m_scene = *m_sceneOwner;
    GeometryObject* m_upper = nullptr;
    GeometryObject* m_lower = nullptr;
};

} // namespace

TEST_F(MeasurementValuesTest, PointToPointFollowsItsObjects)
{
    PointToPointMeasurement m;
    EXPECT_EQ(GM::GetValue(m_scene, m), 0.0f) << "no points yet";
    Put(m, 0, Point(0, 0, 0), kUpperJaw);
    EXPECT_EQ(GM::GetValue(m_scene, m), 0.0f) << "one point only";
    Put(m, 1, Point(3, 4, 0), kLowerJaw);
    // A 3-4-5 triangle. The lower jaw's move by 12 along z then makes the second end (3, 4, 12),
    // so the length is sqrt(9 + 16 + 144) = 13.
    EXPECT_NEAR(GM::GetValue(m_scene, m), 5.0f, 1e-5f);
    // Points live on their objects: moving the lower jaw moves the second end.
    Translate(*m_lower, 0, 0, 12);
    EXPECT_NEAR(GM::GetValue(m_scene, m), 13.0f, 1e-4f);
    // Moving both by the same keeps the distance.
    Translate(*m_upper, 0, 0, 12);
    EXPECT_NEAR(GM::GetValue(m_scene, m), 5.0f, 1e-4f);
}

TEST_F(MeasurementValuesTest, ProjectedPointToPointUsesThePlaneOfItsKind)
{
    // A horizontal plane at z = 0 that holds the upper-teeth role only.
    auto plane = std::make_shared<CustomPlane>();
    plane->mode = 2;
    const Point corners[3] = { Point(0, 0, 0), Point(10, 0, 0), Point(0, 10, 0) };
    for (int k = 0; k < 3; ++k) {
        plane->points[k].point.position = corners[k];
        plane->points[k].point.objectType = kUpperJaw;
        plane->points[k].defined = true;
    }
    plane->projectUpperToothMeasurements = true;
    // The scene shares this plane with the local pointer, which lets the end of the test take a
    // point away without fetching the plane again.
    MeasuringOf(m_scene).GetCustomPlanes().push_back(plane);

    struct Case {
        int kind;
        // With false the plane is ignored even for the kind it serves, which gives the full 13.
        bool projected;
        float expected;
    };
    // (0,0,0) to (3,4,12): 13 in space, 5 on the plane.
    const Case cases[] = {
        { 2, true, 5.0f },
        { 2, false, 13.0f },
        { 3, true, 13.0f }, // no plane holds the lower-teeth role
        { 1, true, 13.0f },
        { 0, true, 13.0f },
        { 4, true, 13.0f },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // A new measurement for each row keeps kind, flag and points of one case from reaching the
        // next.
        PointToPointMeasurement m;
        m.SetKind(c.kind);
        m.SetProjected(c.projected);
        Put(m, 0, Point(0, 0, 0), kUpperJaw);
        Put(m, 1, Point(3, 4, 12), kUpperJaw);
        EXPECT_NEAR(GM::GetValue(m_scene, m), c.expected, 1e-4f);
    }
    // A plane still missing a point is no projection plane.
    plane->points[2].defined = false;
    PointToPointMeasurement m;
    m.SetKind(2);
    m.SetProjected(true);
    Put(m, 0, Point(0, 0, 0), kUpperJaw);
    Put(m, 1, Point(3, 4, 12), kUpperJaw);
    EXPECT_NEAR(GM::GetValue(m_scene, m), 13.0f, 1e-4f);
}

TEST_F(MeasurementValuesTest, PointToLineDistance)
{
    PointToLineMeasurement m;
    Put(m, 0, Point(0, 0, 0), kUpperJaw);
    Put(m, 1, Point(10, 0, 0), kUpperJaw);
    // Two points are defined here, so the line exists; the value is still 0 until the measured
    // point is there too.
    EXPECT_EQ(GM::GetValue(m_scene, m), 0.0f) << "the third point is missing";
    Put(m, 2, Point(5, 3, 4), kUpperJaw);
    // The foot of the perpendicular is (5, 0, 0), leaving sqrt(3² + 4²) = 5.
    EXPECT_NEAR(GM::GetValue(m_scene, m), 5.0f, 1e-5f);
    // The point beyond the end of the segment measures to the line, not to the end point.
    Put(m, 2, Point(25, 0, 2), kUpperJaw);
    // The end point (10, 0, 0) would be about 15.1 away, so a clamp to the segment would show
    // clearly.
    EXPECT_NEAR(GM::GetValue(m_scene, m), 2.0f, 1e-5f);
    // A point on the line, and a line of two equal points.
    EXPECT_NEAR(PointToLineMeasurement::GetDistance(Point(0, 0, 0), Point(10, 0, 0), Point(7, 0, 0)), 0.0f, 1e-6f);
    // Two equal points give no direction to divide by; the result is then the plain distance to
    // that point, here sqrt(3² + 4²) = 5.
    EXPECT_NEAR(PointToLineMeasurement::GetDistance(Point(1, 1, 1), Point(1, 1, 1), Point(1, 4, 5)), 5.0f, 1e-6f);
    // The third point on the lower jaw follows it.
    Put(m, 2, Point(5, 3, 4), kLowerJaw);
    Translate(*m_lower, 0, -3, 9);
    // The jaw's move turns (5, 3, 4) into (5, 0, 13), which is 13 from the line along X.
    EXPECT_NEAR(GM::GetValue(m_scene, m), 13.0f, 1e-4f);
}

TEST_F(MeasurementValuesTest, PointToPTPCountsInXAndYOnly)
{
    // The reference line: the upper premolar width along X.
    Measurement* width = GM::GetToothMeasurement(m_scene, 49);
    ASSERT_NE(width, nullptr);
    Put(*width, 0, Point(-10, 0, 0), kUpperJaw);
    Put(*width, 1, Point(10, 0, 0), kUpperJaw);
    Measurement* length = GM::GetToothMeasurement(m_scene, 53);
    ASSERT_NE(length, nullptr);
    EXPECT_EQ(GM::GetValue(m_scene, *length), 0.0f) << "no point yet";
    Put(*length, 0, Point(2, 3, 5), kUpperJaw);
    // In space the distance would be sqrt(3² + 5²), about 5.83; leaving out z gives 3.
    EXPECT_NEAR(GM::GetValue(m_scene, *length), 3.0f, 1e-5f);
    Put(*length, 0, Point(2, 0, 5), kUpperJaw);
    EXPECT_NEAR(GM::GetValue(m_scene, *length), 0.0f, 1e-5f) << "straight above the line";
    // The line moves with its object.
    Put(*length, 0, Point(2, 3, 5), kLowerJaw);
    Translate(*m_lower, 0, -4, 0);
    // On the lower jaw the point ends up at y = 3 - 4 = -1, and the distance carries no sign.
    EXPECT_NEAR(GM::GetValue(m_scene, *length), 1.0f, 1e-4f);
    // A reference that is not complete gives no value.
    width->GetPoints()[1].defined = false;
    EXPECT_EQ(GM::GetValue(m_scene, *length), 0.0f);
}

TEST_F(MeasurementValuesTest, PointToPTPWithoutLineIsZero)
{
    // Built directly and not taken from the table. Its own point is set, so the 0 can come only
    // from the reference that is not there.
    PointToPTPMeasurement m(50);
    Put(m, 0, Point(1, 2, 3), kLowerJaw);
    EXPECT_EQ(GM::GetValue(m_scene, m), 0.0f) << "the referenced entry does not exist";
    // A reference that is not a point-to-point measurement.
    PointToPTPMeasurement toReference(126);
    Put(toReference, 0, Point(1, 2, 3), kLowerJaw);
    Measurement* reference = GM::GetToothMeasurement(m_scene, 126);
    ASSERT_NE(reference, nullptr);
    // With its point defined, the reference is complete for its class, so the 0 below is due to
    // that class and not to a missing point.
    Put(*reference, 0, Point(0, 0, 0), kUpperJaw);
    EXPECT_EQ(GM::GetValue(m_scene, toReference), 0.0f);
}

TEST_F(MeasurementValuesTest, ReferencePointShowsPositionAndOffset)
{
    ReferencePointMeasurement m;
    Point coordinates, offset;
    GM::GetReferencePointCoordinates(m_scene, m, coordinates, offset);
    EXPECT_EQ(coordinates.Distance(Point(0, 0, 0)), 0.0f) << "no point yet";
    Put(m, 0, Point(1, 2, 3), kLowerJaw);
    GM::GetReferencePointCoordinates(m_scene, m, coordinates, offset);
    // The coordinates shown are (-x, z, -y) of the position: (1, 2, 3) becomes (-1, 3, -2).
    EXPECT_NEAR(coordinates.Distance(Point(-1, 3, -2)), 0.0f, 1e-5f);
    EXPECT_NEAR(offset.Distance(Point(0, 0, 0)), 0.0f, 1e-5f);
    EXPECT_EQ(GM::GetValue(m_scene, m), 0.0f);
    Translate(*m_lower, 0, 2, 0);
    GM::GetReferencePointCoordinates(m_scene, m, coordinates, offset);
    // The offset goes through the same change of axes, so the move (0, 2, 0) shows as (0, 0, -2),
    // and the coordinates include it: y = 4 gives -4.
    EXPECT_NEAR(offset.Distance(Point(0, 0, -2)), 0.0f, 1e-5f);
    EXPECT_NEAR(coordinates.Distance(Point(-1, 3, -4)), 0.0f, 1e-5f);
}

TEST(ToothMeasurementTableTest, EveryIdGetsItsClassAndKind)
{
    using Type = Measurement::Type;
    struct Row {
        // Both ends are included; a row for a single id repeats it. Ids 128 and 129 have no row
        // because they yield null, which the assertion in the loop would reject.
        unsigned first, last;
        Type type;
        int kind;
    };
    const Row rows[] = {
        { 0, 15, Type::PointToPoint, 2 },
        { 16, 31, Type::PointToPoint, 3 },
        { 32, 37, Type::PointToPoint, 2 },
        { 38, 43, Type::PointToPoint, 3 },
        { 44, 45, Type::PointToPoint, 2 },
        { 46, 47, Type::PointToPoint, 3 },
        { 48, 49, Type::PointToPoint, 2 },
        { 50, 51, Type::PointToPoint, 3 },
        { 52, 53, Type::PointToPTP, 0 },
        { 54, 64, Type::PointToPoint, 2 },
        { 65, 75, Type::PointToPoint, 3 },
        { 76, 107, Type::PointToPoint, 0 },
        { 108, 110, Type::PointToPoint, 3 },
        { 111, 112, Type::PointToLine, 3 },
        { 113, 114, Type::PointToPoint, 3 },
        { 115, 116, Type::PointToLine, 3 },
        { 117, 119, Type::PointToPoint, 3 },
        { 120, 122, Type::PointToPoint, 2 },
        { 123, 125, Type::PointToPoint, 3 },
        { 126, 126, Type::ReferencePoint, 2 },
        { 127, 127, Type::ReferencePoint, 3 },
        { 130, 147, Type::PointToPoint, 0 },
        { 5000, 5000, Type::PointToPoint, 0 },
    };
    const Zelk::Geometry::OwnedScene sceneOwner = Zelk::Geometry::MakeScene();
    Zelk::Geometry::Geometry& scene = *sceneOwner;
    for (const Row& row : rows)
        for (unsigned id = row.first; id <= row.last; ++id) {
            SCOPED_TRACE(id);
            Measurement* m = GM::GetToothMeasurement(scene, id);
            ASSERT_NE(m, nullptr);
            EXPECT_EQ(m->GetMeasurementType(), row.type);
            EXPECT_EQ(m->GetKind(), row.kind);
            // Callers may therefore set points through one pointer and read them through a later
            // lookup.
            EXPECT_EQ(GM::GetToothMeasurement(scene, id), m) << "a second call returns the same entry";
        }
    // The cast is to a reference, so an entry of another class throws and fails the test instead
    // of giving a null pointer.
    EXPECT_EQ(dynamic_cast<PointToPTPMeasurement&>(*GM::GetToothMeasurement(scene, 52)).GetReferenceId(), 50);
    EXPECT_EQ(dynamic_cast<PointToPTPMeasurement&>(*GM::GetToothMeasurement(scene, 53)).GetReferenceId(), 49);
}

TEST(ToothMeasurementTableTest, ArchLengthsDoNotMakeTheirLinesAndModelIdsStayEmpty)
{
    const Zelk::Geometry::OwnedScene sceneOwner = Zelk::Geometry::MakeScene();
    Zelk::Geometry::Geometry& scene = *sceneOwner;
    // The results are dropped on purpose: what counts is what these two calls leave in the table.
    GM::GetToothMeasurement(scene, 52);
    GM::GetToothMeasurement(scene, 53);
    EXPECT_EQ(MeasuringOf(scene).GetToothMeasurements().count(49), 0u);
    EXPECT_EQ(MeasuringOf(scene).GetToothMeasurements().count(50), 0u);
    // The automatic model measurement is not here to make them.
    EXPECT_EQ(GM::GetToothMeasurement(scene, 128), nullptr);
    EXPECT_EQ(GM::GetToothMeasurement(scene, 129), nullptr);
    // A refused id must not leave an empty entry behind either, as a lookup with the map's index
    // operator would.
    EXPECT_EQ(MeasuringOf(scene).GetToothMeasurements().count(128), 0u);
    // An entry read from a file is handed out as it is.
    auto read = std::make_shared<PointToPointMeasurement>();
    MeasuringOf(scene).GetToothMeasurements()[7] = read;
    // The pointers are compared, so a replacement with equal contents would fail as well.
    EXPECT_EQ(GM::GetToothMeasurement(scene, 7), read.get());
}
