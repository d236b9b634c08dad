/*
 * These tests build studies in memory, save them to a byte string, load that string into a fresh
 * study and compare what comes back. FillModel gives a model custom planes, measurements, guide
 * lines, symmetry points, a grid, named stages and nested groups, and the round-trip and
 * truncation tests both start from it. Other tests write chunk payloads by hand with ChunkOutput,
 * to feed the loader older layouts, cut records and out-of-range values. The checks address
 * measurements and planes by position, so the order in which FillModel adds them is part of what
 * the tests rely on.
 */
#include "StudyChunkTestSupport.h"
#include "support/StudyFileBuilder.h"
#include "StudyTestSupport.h"

#include "zelk/geometry/Geometry.h"
#include "zelk/geometry/GeometryGroup.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/Grid.h"
#include "zelk/measurements/AngleMeasurement.h"
#include "zelk/measurements/CustomPlane.h"
#include "zelk/measurements/GuideLine.h"
#include "zelk/measurements/OverbiteMeasurement.h"
#include "zelk/measurements/OverjetMeasurement.h"
#include "zelk/measurements/PlaneToPlaneMeasurement.h"
#include "zelk/measurements/PointToPlaneMeasurement.h"
#include "zelk/measurements/PointToPointMeasurement.h"
#include "zelk/measurements/ReferencePointMeasurement.h"
#include "zelk/measurements/SegmentAreaMeasurement.h"
#include "zelk/measurements/SegmentMeasurement.h"
#include "zelk/measurements/Symetry.h"
#include "zelk/studies/Study.h"
#include "zelk/studies/StudyModelAids.h"
#include "zelk/utils/ChunkOutput.h"

#include <QColor>
#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

using Zelk::Geometry::Geometry;
using Zelk::Measurements::Measurement;
using Zelk::Studies::Study;
using Zelk::Studies::StudyModelAids;
using Zelk::Utils::ChunkOutput;
using ZelkTest::StudyFileBuilder;
using ZelkTest::ChunkBytes;
using ZelkTest::Load;
using ZelkTest::Save;
using ZelkTest::WithModel;

namespace {

// The three coordinates come from one number but differ from each other, so an axis swapped in
// saving or loading shows up. An x of 1.25 gives (1.25, 1.75, -1.25).
Zelk::Measurements::MeasurementPoint Picked(float x, int object, int face, bool defined = true)
{
    Zelk::Measurements::MeasurementPoint point;
    point.point.position = Zelk::Math::Point(x, x + 0.5f, -x);
    point.point.objectType = object;
    point.point.elementIndex = face;
    point.defined = defined;
    return point;
}

// Names a new measurement, fills the points its type starts with and appends it to the model.
// Point i gets x = i + 1.25, object type 0x1100 + i and element index 7 * i, so the third point
// has 3.25, 0x1102 and 14. A type that starts without points gets none here.
template <class T>
T& Add(Geometry& model, const wchar_t* name)
{
    auto m = std::make_unique<T>();
    m->SetName(name);
    // The reference is taken before the pointer is moved away. The measurement itself stays where
    // it is on the heap, so callers can go on setting it up through the returned reference.
    T& ref = *m;
    for (std::size_t i = 0; i < ref.GetPoints().size(); ++i)
        ref.GetPoints()[i] = Picked(float(i) + 1.25f, 0x1100 + int(i), int(7 * i));
    model.GetMeasurements().push_back(std::move(m));
    return ref;
}

// A model with every kind of measurement and aid, and named stages on its one object.
void FillModel(Study& study, Geometry& model)
{
    // The model must already belong to the study, because the aids are looked up by model and the
    // result is dereferenced at once.
    StudyModelAids& aids = *study.GetModelAids(&model);
    // The planes come before the measurements, since two of those point at planes in this list.
    // Each plane differs in mode, visibility or the projection flag: plane 1 alone projects and
    // plane 2 alone is hidden.
    for (int i = 0; i < 3; ++i) {
        auto plane = std::make_shared<Zelk::Measurements::CustomPlane>();
        plane->mode = i;
        plane->name = L"Plane \U0001F9B7 " + std::to_wstring(i);
        // The x values run from 0 to 8 over the three planes, so no two plane points are alike.
        // The middle point of each plane is left undefined, to show that this flag is kept point
        // by point.
        for (int k = 0; k < 3; ++k)
            plane->points[k] = Picked(float(i * 3 + k), 0x10000, k, k != 1);
        plane->visible = i != 2;
        // A blue of 128 / 255 is an exact step of an eight-bit channel, so storing the colour as
        // bytes does not move it.
        plane->color = Zelk::Geometry::Color(1.0f, 0.0f, 128 / 255.0f, 1.0f);
        plane->projectUpperToothMeasurements = i == 1;
        model.GetCustomPlanes().push_back(plane);
    }
    // The order of these Add calls fixes the positions that the round-trip test uses, from 0 for
    // this measurement to 8 for the empty area.
    Add<Zelk::Measurements::PointToPointMeasurement>(model, L"Occlusion").SetKind(4);
    Add<Zelk::Measurements::AngleMeasurement>(model, L"Angle").SetSkipped(true);
    Add<Zelk::Measurements::OverjetMeasurement>(model, L"Overjet").SetVisible(false);
    Add<Zelk::Measurements::OverbiteMeasurement>(model, L"Overbite");
    Add<Zelk::Measurements::ReferencePointMeasurement>(model, L"Point");
    auto& toPlane = Add<Zelk::Measurements::PointToPlaneMeasurement>(model, L"To plane");
    // The measurement shares the plane object held by the model and also has coefficients of its
    // own. The two are checked apart after loading: the plane by identity, the copy by its d of
    // -2.5.
    toPlane.GetPlane().plane = model.GetCustomPlanes()[1];
    toPlane.GetPlane().copy.SetByCoefficients(0.0, 1.0, 0.0, -2.5);
    auto& planes = Add<Zelk::Measurements::PlaneToPlaneMeasurement>(model, L"Planes");
    planes.GetPlaneA().plane = model.GetCustomPlanes()[0];
    planes.GetPlaneA().copy.SetByCoefficients(1.0, 0.0, 0.0, 3.0);
    // A deleted plane: only the copy remains.
    planes.GetPlaneB().plane = std::make_shared<Zelk::Measurements::CustomPlane>();
    // The plane made just above is not in the model's plane list, so it has no index to be saved
    // under. After loading, the pointer is expected to be null while this copy still has its c of
    // 1.0.
    planes.GetPlaneB().copy.SetByCoefficients(0.0, 0.0, 1.0, -1.0);
    // A segment starts without points, so the five pushed here are all it has. The fourth one, at
    // index 3, is undefined and is looked up again after loading.
    auto& segment = Add<Zelk::Measurements::SegmentMeasurement>(model, L"Segment");
    for (int i = 0; i < 5; ++i)
        segment.GetPoints().push_back(Picked(float(i), 0x1200, i, i != 3));
    segment.SetAllFinished(true);
    // This one stays without points, which covers a stored point count of zero.
    Add<Zelk::Measurements::SegmentAreaMeasurement>(model, L"Empty area");

    Zelk::Measurements::GuideLine line;
    line.name = L"Midline";
    line.points[0] = Picked(1.0f, 0, 1);
    line.points[1] = Picked(2.0f, 0x10000, 2, false);
    // The first line has a name, a defined point and an undefined one. The second is left as
    // constructed, so a line with nothing set must survive as an entry too.
    model.GetGuideLines().push_back(std::make_shared<Zelk::Measurements::GuideLine>(line));
    model.GetGuideLines().push_back(std::make_shared<Zelk::Measurements::GuideLine>());
    // The upper jaw list is left empty on purpose: the round trip must bring back two axis points
    // and no upper jaw points.
    model.GetSymetry().axisPoints = { Picked(1.0f, 0, 3).point, Picked(2.0f, 0, 4).point };
    model.GetSymetry().lowerJawPoints = { Picked(3.0f, 0x10000, 5).point };
    // U+10400 lies outside the basic plane, so it takes two units in UTF-16. Text code that counts
    // one unit per character would cut or garble this note.
    aids.noteText = L"Check \U00010400 tooth 36";

    Zelk::Geometry::GridParameters& grid = model.GetGrid()->GetParameters();
    // Two of the three plane flags are set and showYZ is left alone, so flags read in the wrong
    // order would be noticed.
    grid.showXY = true;
    grid.showZX = true;
    grid.position = Zelk::Math::Point(1.5f, -2.0f, 30.0f);
    grid.rotation = Zelk::Math::Vector(10.0f, 20.0f, -30.0f);

    auto* object = ZelkTest::AddTetrahedron(model, 0x1100, L"Tooth 11");
    // The three factors differ, so a mixed-up axis shows. The y factor sits in element 5 of the
    // matrix, where the test finds 2.0.
    object->GetObjectParameters().scaleMatrix.Scale(1.0f, 2.0f, 0.5f);
    object->GetObjectParameters().movementLocked = true;
    auto& table = model.GetNamedMatricesTable();
    table.names[1] = L"Initial position";
    table.names[2] = L"Manual setup";
    // The ids refer to the keys of the names table above, and the same keys 1 and 2 select the
    // object's matrices below.
    table.initialId = 1;
    table.finalId = 2;
    Zelk::Math::Matrix moved;
    // The translation goes into elements 12 to 14 of the matrix, so the loaded stage 2 must have
    // 1.0 at index 12.
    moved.Translate(1.0f, 2.0f, 3.0f);
    object->GetNamedMatrices().GetMap()[1] = Zelk::Math::Matrix();
    object->GetNamedMatrices().GetMap()[2] = moved;

    // The tooth in a group within a group.
    for (int id : { 3, 4 }) {
        // Group 3 names group 4 as its parent and is adopted first, before group 4 exists. Group 4
        // has -1, which means no parent. The raw pointer is handed to the model and is not deleted
        // here.
        auto* group = new Zelk::Geometry::GeometryGroup(&model);
        group->SetId(id);
        group->GetGroupParameters().name = L"Group " + std::to_wstring(id);
        group->GetGroupParameters().groupId = id == 3 ? 4 : -1;
        group->GetGroupParameters().transformation = moved;
        model.AdoptGroup(group);
    }
    // This closes the chain from the tooth to group 3, from there to group 4, and then to no
    // parent.
    object->GetObjectParameters().groupId = 3;
}

} // namespace

TEST(StudyAidChunksTest, SaveLoadSaveKeepsEveryKind)
{
    // A study constructed with true already holds one model, so the geometry added next is the
    // second. That one gets a single object and no aids.
    Study original(true);
    original.AddGeometry(std::make_shared<Geometry>());
    FillModel(original, *original.GetGeometry(0));
    ZelkTest::AddTetrahedron(*original.GetGeometry(1), 0, L"Maxilla");
    const std::string first = Save(original);

    Study loaded(false);
    ASSERT_TRUE(Load(loaded, first));
    ASSERT_EQ(loaded.GetGeometryCount(), 2u);
    // Comparing the two saves byte by byte also covers fields that have no check of their own
    // below. Both sides go through WithoutSaveFields first, so the comparison leaves out what that
    // helper removes.
    EXPECT_EQ(ZelkTest::WithoutSaveFields(Save(loaded)), ZelkTest::WithoutSaveFields(first));
    EXPECT_EQ(loaded.GetGeometry(0)->GetGroups().size(), 2u);

    StudyModelAids& aids = *loaded.GetModelAids(loaded.GetGeometry(0));
    const auto& planes = loaded.GetGeometry(0)->GetCustomPlanes();
    const auto& measurements = loaded.GetGeometry(0)->GetMeasurements();
    ASSERT_EQ(planes.size(), 3u);
    EXPECT_TRUE(planes[1]->projectUpperToothMeasurements);
    EXPECT_EQ(planes[2]->name, L"Plane \U0001F9B7 2");
    ASSERT_EQ(measurements.size(), 9u);
    EXPECT_EQ(measurements[0]->GetKind(), 4) << "the kind byte of 0x41 survives";
    EXPECT_TRUE(measurements[1]->IsSkipped());
    EXPECT_FALSE(measurements[2]->IsVisible());
    // The cast is unchecked and trusts position 5 to be the point-to-plane measurement, and
    // position 6 below to be the plane-to-plane one. If FillModel adds measurements in another
    // order, these positions must change with it.
    const auto& toPlane = static_cast<const Zelk::Measurements::PointToPlaneMeasurement&>(*measurements[5]);
    // This compares pointers, not contents: the measurement must share the model's own reloaded
    // plane, not hold an equal one.
    EXPECT_EQ(toPlane.GetPlane().plane, planes[1]) << "plane indexes find the reloaded planes";
    EXPECT_EQ(toPlane.GetPlane().copy.d, -2.5);
    const auto& planeToPlane = static_cast<const Zelk::Measurements::PlaneToPlaneMeasurement&>(*measurements[6]);
    EXPECT_EQ(planeToPlane.GetPlaneA().plane, planes[0]);
    EXPECT_EQ(planeToPlane.GetPlaneB().plane, nullptr) << "a deleted plane is stored as -1";
    EXPECT_EQ(planeToPlane.GetPlaneB().copy.c, 1.0);
    ASSERT_EQ(measurements[7]->GetPoints().size(), 5u);
    EXPECT_FALSE(measurements[7]->GetPoints()[3].defined);
    EXPECT_TRUE(measurements[8]->GetPoints().empty());
    ASSERT_EQ(loaded.GetGeometry(0)->GetGuideLines().size(), 2u);
    EXPECT_EQ(loaded.GetGeometry(0)->GetGuideLines()[0]->name, L"Midline");
    EXPECT_EQ(loaded.GetGeometry(0)->GetSymetry().axisPoints.size(), 2u);
    EXPECT_TRUE(loaded.GetGeometry(0)->GetSymetry().upperJawPoints.empty());
    EXPECT_EQ(aids.noteText, L"Check \U00010400 tooth 36");
    const auto& grid = loaded.GetGeometry(0)->GetGrid()->GetParameters();
    EXPECT_TRUE(grid.showXY && !grid.showYZ && grid.showZX);
    EXPECT_EQ(grid.rotation.z, -30.0f);
    EXPECT_EQ(loaded.GetGeometry(0)->GetNamedMatricesTable().names.at(2), L"Manual setup");
    EXPECT_EQ(loaded.GetGeometry(0)->GetNamedMatricesTable().finalId, 2u);
    const auto objects = ZelkTest::ObjectsOf(loaded.GetGeometry(0));
    ASSERT_EQ(objects.size(), 1u);
    EXPECT_EQ(objects[0]->GetNamedMatrices().GetMap().at(2)[12], 1.0);
    EXPECT_TRUE(objects[0]->GetObjectParameters().movementLocked);
    EXPECT_EQ(objects[0]->GetObjectParameters().scaleMatrix[5], 2.0);
    // The second model has no aids of its own.
    EXPECT_TRUE(loaded.GetGeometry(1)->GetMeasurements().empty());
}

// Payloads are written by hand in the layouts of chunks 0x500, 0x402 and 0x401, then loaded and
// saved again. The new file must use the ids 0x511, 0x430 and 0x420 and still load.
TEST(StudyAidChunksTest, OldKindsLoadAndSaveAsCurrentOnes)
{
    ChunkOutput plane;
    plane.WriteI32(2);
    // Names in these older layouts are a 16-bit byte count followed by the bytes, with no
    // terminator: 3 and then "old".
    plane.WriteU16(3);
    plane.WriteBytes("old", 3);
    for (int k = 0; k < 3; ++k) {
        plane.WritePoint(Zelk::Math::Point(float(k), 0, 0));
        plane.WriteI32(0);
        plane.WriteI32(k);
        plane.WriteU8(1);
    }
    plane.WriteU8(1);
    // The plane record ends with its colour. It has no byte for projecting measurements, so that
    // setting is expected to be false after loading.
    plane.WriteU32(0xFF0000FFu);
    ChunkOutput oldPointToPlane;
    oldPointToPlane.WriteI32(0);
    oldPointToPlane.WriteU16(2);
    oldPointToPlane.WriteBytes("pp", 2);
    oldPointToPlane.WritePoint(Zelk::Math::Point(1, 2, 3));
    oldPointToPlane.WriteI32(0x10000);
    oldPointToPlane.WriteI32(4);
    oldPointToPlane.WriteU8(1);
    oldPointToPlane.WriteU8(1);
    oldPointToPlane.WriteU32(0xFFFFFFFFu);
    // The four coefficients are written as doubles and describe the plane z = 4, since 0x + 0y +
    // 1z - 4 = 0.
    for (double c : { 0.0, 0.0, 1.0, -4.0 })
        oldPointToPlane.WriteDouble(c);
    ChunkOutput oldAngle;
    oldAngle.WriteU16(1);
    oldAngle.WriteBytes("a", 1);
    for (int k = 0; k < 3; ++k) {
        oldAngle.WritePoint(Zelk::Math::Point(0, float(k), 0));
        oldAngle.WriteI32(0);
        oldAngle.WriteI32(k);
        oldAngle.WriteU8(1);
    }
    // The byte after the three points is the visibility flag. It is 0 here, and the loaded angle
    // is expected to be hidden.
    oldAngle.WriteU8(0);
    oldAngle.WriteU32(0xFF00FF00u);

    // The measurements come out in file order, so the 0x402 record becomes measurement 0 and the
    // 0x401 record measurement 1.
    const std::string file = WithModel(ChunkBytes(0x500, plane.GetPayload()) + ChunkBytes(0x402, oldPointToPlane.GetPayload())
        + ChunkBytes(0x401, oldAngle.GetPayload()));
    Study study(false);
    ASSERT_TRUE(Load(study, file));
    const auto& planes = study.GetGeometry(0)->GetCustomPlanes();
    const auto& measurements = study.GetGeometry(0)->GetMeasurements();
    ASSERT_EQ(planes.size(), 1u);
    EXPECT_EQ(planes[0]->name, L"old");
    EXPECT_FALSE(planes[0]->projectMeasurements);
    ASSERT_EQ(measurements.size(), 2u);
    EXPECT_EQ(measurements[0]->GetMeasurementType(), Measurement::Type::PointToPlane);
    EXPECT_FALSE(measurements[0]->IsSkipped());
    EXPECT_EQ(measurements[1]->GetMeasurementType(), Measurement::Type::Angle);
    EXPECT_FALSE(measurements[1]->IsVisible());

    const std::string saved = Save(study);
    for (std::uint32_t id : { 0x511u, 0x430u, 0x420u }) {
        SCOPED_TRACE(id);
        // The id is searched for as four bytes in the whole file, so no chunk parsing is involved.
        EXPECT_NE(saved.find(ZelkTest::U32Bytes(id)), std::string::npos);
    }
    // A second load shows that the converted records can be read back, beyond having the new ids.
    Study again(false);
    ASSERT_TRUE(Load(again, saved));
    EXPECT_EQ(again.GetGeometry(0)->GetMeasurements().size(), 2u);
}

// Each row holds a chunk that ends too early. The load must be refused and the log must have the
// text given in the row, which tells at which field reading stopped.
TEST(StudyAidChunksTest, ReadErrorsNameTheirField)
{
    ChunkOutput pointToPoint;
    pointToPoint.WriteText(L"d");
    for (int k = 0; k < 2; ++k) {
        pointToPoint.WritePoint(Zelk::Math::Point());
        pointToPoint.WriteI32(0);
        pointToPoint.WriteI32(0);
        pointToPoint.WriteU8(1);
    }
    pointToPoint.WriteU8(1);
    pointToPoint.WriteU8(0);
    pointToPoint.WriteU32(0);
    // This payload stops just before the kind byte, so used whole it is the first failing row. The
    // next two rows cut it shorter still.
    const std::string full = pointToPoint.GetPayload();
    ChunkOutput segment;
    segment.WriteText(L"s");
    // The count promises a million points and nothing follows it. The reader must stop at the
    // first missing point, whatever the count says.
    segment.WriteU32(1000000);
    ChunkOutput grid;
    grid.WriteU8(1);
    grid.WriteU8(1);
    grid.WriteU8(1);
    // The three flags are complete, but the position has one of its three floats, so reading stops
    // inside it.
    grid.WriteFloat(1.0f);
    struct Row {
        const char* name;
        std::string chunks;
        const char* logged;
    };
    const Row rows[] = {
        { "point-to-point without its kind", ChunkBytes(0x41, full),
            "Study::LoadChunkPOINT_TO_POINT_MEASUREMENT read error(9)" },
        { "point-to-point cut in a point", ChunkBytes(0x41, full.substr(0, 8 + 14)),
            "Study::LoadChunkPOINT_TO_POINT_MEASUREMENT read error(4)" },
        { "angle without its unavailable flag", ChunkBytes(0x420, full.substr(0, full.size() - 5)),
            "Study::LoadChunkANGLE_MEASUREMENT read error(3)" },
        { "segment with more points than bytes", ChunkBytes(0x490, segment.GetPayload()),
            "Study::LoadChunkSEGMENT_MEASUREMENT read error( Point xyz)" },
        { "grid cut in its position", ChunkBytes(0xA00, grid.GetPayload()), "Study::LoadChunkGRID read error(4)" },
        { "symmetry point cut", ChunkBytes(0x710, std::string(14, '\0')),
            "Study::LoadChunkSYMETRY_UPPERJAW_POINTS read error(2)" },
        { "guide line without its name", ChunkBytes(0xA20, std::string(2, '\0')),
            "Study::LoadChunkGUIDELINE read error(1-2)" },
    };
    ZelkTest::ExpectRefusedWithLog(rows);
}

// Saves a layout with a few slots changed and checks both the changed slots and the defaults of
// the others. It then loads the older 0x1010 record, which is shorter.
TEST(StudyAidChunksTest, CustomViewLayout)
{
    Study original(true);
    original.AddGeometry(std::make_shared<Geometry>());
    auto& layout = original.GetCustomViewLayout();
    layout.contentKinds[0] = Zelk::Components::CustomViewWidgetLayout::Picture;
    // 300 does not fit in one byte, so it shows that picture numbers are stored wider than the
    // note keys.
    layout.pictureNumbers[0] = 300;
    layout.contentKinds[4] = Zelk::Components::CustomViewWidgetLayout::Note;
    layout.noteKeys[4] = 7;
    layout.viewDirections[2] = 5;
    // Model indices are 1 when constructed, so 0 is a change that can be told from the default.
    layout.modelIndices[3] = 0;
    const std::string file = Save(original);
    std::size_t copies = 0;
    // Each search starts one byte after the last match. Starting at the match itself would find it
    // again for ever.
    for (std::size_t at = file.find(ZelkTest::U32Bytes(0x1011)); at != std::string::npos;
         at = file.find(ZelkTest::U32Bytes(0x1011), at + 1))
        ++copies;
    EXPECT_EQ(copies, 2u) << "one copy per model";

    Study loaded(false);
    ASSERT_TRUE(Load(loaded, file));
    const auto& back = loaded.GetCustomViewLayout();
    EXPECT_EQ(back.contentKinds[0], 1);
    EXPECT_EQ(back.pictureNumbers[0], 300);
    EXPECT_EQ(back.noteKeys[4], 7);
    // Slots that were not touched come back with their unset values: 255 for a note key and -1 for
    // a picture number.
    EXPECT_EQ(back.noteKeys[0], 255);
    EXPECT_EQ(back.pictureNumbers[1], -1);
    EXPECT_EQ(back.viewDirections[2], 5);
    EXPECT_EQ(back.modelIndices[3], 0);

    // The older form has no model indices: they keep their construction value.
    ChunkOutput older;
    for (int i = 0; i < 6; ++i)
        older.WriteI32(0);
    for (int i = 0; i < 6; ++i)
        older.WriteU8(255);
    // One loop writes two groups of six: -1 for the picture numbers, then 2 for the view
    // directions. The record is 24 + 6 + 48 = 78 bytes, and the 0x1011 form adds 24 bytes of model
    // indices.
    for (int i = 0; i < 12; ++i)
        older.WriteI32(i < 6 ? -1 : 2);
    Study old(false);
    // The index is set to 0 before loading, so finding 1 afterwards shows that loading puts the
    // layout back to its construction values and does not keep what the study held.
    old.GetCustomViewLayout().modelIndices[0] = 0;
    ASSERT_TRUE(Load(old, WithModel(ChunkBytes(0x1010, older.GetPayload()))));
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(old.GetCustomViewLayout().modelIndices[i], 1);
    EXPECT_EQ(old.GetCustomViewLayout().viewDirections[5], 2);
}

// Out-of-range numbers do not make the load fail but move to the nearest limit: 0 to 2 for kinds,
// 0 to 6 for directions and 0 to 9 for model indices. A kind of 7 becomes 2 and a direction of -1
// becomes 0. The last row shows that values within the limits pass unchanged.
TEST(StudyAidChunksTest, CustomViewLayoutValuesOutOfRangeAreClamped)
{
    struct Row {
        const char* name;
        std::int32_t kind, direction, model;
        std::int32_t wantKind, wantDirection, wantModel;
    } rows[] = {
        { "too large", 7, 9, 40, 2, 6, 9 },
        { "negative", -3, -1, -5, 0, 0, 0 },
        { "in range", 1, 4, 2, 1, 4, 2 },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ChunkOutput payload;
        // The groups must be written in this order: kinds, note keys, picture numbers, directions,
        // model indices. The six slots of a group get the same value, so one expected number per
        // group is enough.
        for (int i = 0; i < 6; ++i)
            payload.WriteI32(row.kind);
        for (int i = 0; i < 6; ++i)
            payload.WriteU8(254);
        for (int i = 0; i < 6; ++i)
            payload.WriteI32(-1);
        for (int i = 0; i < 6; ++i)
            payload.WriteI32(row.direction);
        for (int i = 0; i < 6; ++i)
            payload.WriteI32(row.model);
        Study study(false);
        ASSERT_TRUE(Load(study, WithModel(ChunkBytes(0x1011, payload.GetPayload()))));
        const auto& layout = study.GetCustomViewLayout();
        for (int slot = 0; slot < 6; ++slot) {
            EXPECT_EQ(layout.contentKinds[slot], row.wantKind);
            EXPECT_EQ(layout.viewDirections[slot], row.wantDirection);
            EXPECT_EQ(layout.modelIndices[slot], row.wantModel);
        }
    }
}

// Uses the filled model so that the cuts fall inside many kinds of records. A shortened file may
// load only when the cut is at the start of a chunk.
TEST(StudyAidChunksTest, EveryTruncationOfARichFileFailsCleanly)
{
    Study original(true);
    FillModel(original, *original.GetGeometry(0));
    const std::string file = Save(original);
    // Both objects are named locals so that they live until the end of the test and span the whole
    // series of loads.
    ZelkTest::LogCapture log;
    ZelkTest::QtMessageCollector quiet;
    ZelkTest::ExpectCutsLoadOnlyAtChunkStarts(file);
}

TEST(StudyAidChunksTest, TexturesRoundTrip)
{
    Study original(true);
    auto* object = ZelkTest::AddTetrahedron(*original.GetGeometry(0), 0x1100, L"Textured");
    ZelkTest::AddTetrahedron(*original.GetGeometry(0), 0x1200, L"Plain");
    // The coordinate array has to exist before the loops write to it, and it is sized by the
    // number of faces.
    ASSERT_TRUE(object->CreateTextureCooridnates(object->GetFaceCount()));
    for (unsigned f = 0; f < object->GetFaceCount(); ++f)
        for (int k = 0; k < 3; ++k) {
            // Steps of 1/8 and 1/4 are exact in a float, which lets the test compare raw bytes
            // later. Face 1, corner 2 gets u = 0.375 and v = 0.5.
            object->GetTextureCoordinates()[f].uv[k][0] = 0.125f * float(f + k);
            object->GetTextureCoordinates()[f].uv[k][1] = 1.0f - 0.25f * float(k);
        }
    // Width and height differ, so swapped dimensions would fail the size check. The check compares
    // the size of the image, not its pixels.
    QImage image(8, 4, QImage::Format_RGBA8888);
    image.fill(QColor(200, 10, 10));
    object->SetTexture(image);
    const std::string file = Save(original);
    // If the first and the last match are at the same position, the id does not occur a second
    // time.
    EXPECT_EQ(file.find(ZelkTest::U32Bytes(0x360)), file.rfind(ZelkTest::U32Bytes(0x360)))
        << "only the textured object gets the chunk";

    Study loaded(false);
    ASSERT_TRUE(Load(loaded, file));
    const auto objects = ZelkTest::ObjectsOf(loaded.GetGeometry(0));
    ASSERT_EQ(objects.size(), 2u);
    ASSERT_EQ(objects[0]->GetTextureCoordinateCount(), object->GetFaceCount());
    // One face takes 24 bytes: three corners of two four-byte floats. The counts are asserted
    // equal first, so the comparison stays inside both arrays.
    EXPECT_EQ(std::memcmp(objects[0]->GetTextureCoordinates(), object->GetTextureCoordinates(),
                  24 * std::size_t(object->GetFaceCount())),
        0);
    EXPECT_EQ(objects[0]->GetTextureImage().size(), image.size());
    EXPECT_EQ(objects[1]->GetTextureCoordinateCount(), 0u);
}
