/*
 * Checks how measurement chunks become records of a LabModel: tooth measurements filed under fixed
 * ids, free measurements, guide lines, symmetry points and the PAR index. Each test writes a
 * payload by hand, loads it through LoadBuffer and compares single fields. File points (x, y, z)
 * are expected back as (-y, x, z), and a point's type holds its jaw and part, as in 0x10000 +
 * 0x2900 for jaw 1 and part 41. Field order and padding in the payloads are the file layout
 * itself, so a missing byte would shift what follows it.
 */
#include "LabFileBuilder.h"

#include "zelk/geometry/LabModel.h"
#include "zelk/math/Point.h"

#include <gtest/gtest.h>

#include <cmath>

using Zelk::Geometry::LabMeasurement;
using Zelk::Geometry::LabModel;
using Zelk::Geometry::LabParIndex;
using Zelk::Math::Point;
using Zelk::Utils::ChunkOutput;
using ZelkTest::LabFileBuilder;
using ZelkTest::LoadBuffer;
using ZelkTest::WritePointEntry;

namespace {

// Writes one 31-byte tooth record: the visible byte and two 15-byte point entries, the first on
// jaw 0, part 11 and the second on jaw 1, part 41. Callers vary x of the first point to recognise
// a record after loading.
void WriteToothRecord(ChunkOutput& c, bool visible, bool firstDefined, bool secondDefined, float x = 1.0f)
{
    c.WriteU8(visible ? 1 : 0);
    WritePointEntry(c, x, 2, 3, firstDefined, 0, 11);
    WritePointEntry(c, 4, 5, 6, secondDefined, 1, 41);
}

// Loads a file made of this one chunk. The check is EXPECT_TRUE because the fatal ASSERT macros
// can't be used in a function that returns a value; after a failed load the test goes on with
// whatever the model holds.
LabModel LoadChunk(std::uint32_t id, ChunkOutput& payload)
{
    LabFileBuilder file;
    file.Chunk(id, payload);
    LabModel model;
    EXPECT_TRUE(LoadBuffer(file.Bytes(), model));
    return model;
}

} // namespace

TEST(LabModelMeasurementsTest, ToothRecordsFillConsecutiveIdsWithReferencesAt52And53)
{
    ChunkOutput c;
    // The records carry no id, so their place in the chunk decides it: this chunk counts from 0,
    // and x repeats the number to prove it.
    for (int id = 0; id < 54; ++id)
        WriteToothRecord(c, true, true, true, float(id));
    const LabModel model = LoadChunk(2101, c);
    ASSERT_EQ(model.toothMeasurements.size(), 54u);
    // The last two records point back at others, 53 at 49 and 52 at 50, while 51 has the -1 that
    // stands for no reference. The second point of 52 comes back undefined although it was written
    // as defined.
    EXPECT_EQ(model.toothMeasurements.at(53).referenceId, 49);
    EXPECT_EQ(model.toothMeasurements.at(52).referenceId, 50);
    EXPECT_FALSE(model.toothMeasurements.at(52).points[1].defined);
    EXPECT_EQ(model.toothMeasurements.at(51).referenceId, -1);
    struct Row {
        int id;
        int kind;
    };
    // The kind follows from the id, not from the record, as the bytes written differ in x alone.
    // The rows take samples from both kinds along the id range.
    for (const Row& row :
        { Row { 0, 2 }, Row { 16, 3 }, Row { 33, 2 }, Row { 40, 3 }, Row { 45, 2 }, Row { 47, 3 } }) {
        SCOPED_TRACE(row.id);
        EXPECT_EQ(model.toothMeasurements.at(row.id).kind, row.kind);
    }
    // (id, 2, 3) turned, with the object of key (0, 11).
    const auto& first = model.toothMeasurements.at(7).points[0];
    EXPECT_EQ(first.position, Point(-2, 7, 3));
    EXPECT_EQ(first.type, 0xB00);
    EXPECT_EQ(model.toothMeasurements.at(7).points[1].type, 0x12900);
}

TEST(LabModelMeasurementsTest, HiddenRecordWithBothPointsStandsForASkippedMeasurement)
{
    struct Row {
        const char* name;
        bool visible;
        bool first;
        bool second;
        bool expectVisible;
        bool expectSkipped;
        bool expectFirst;
    };
    // A hidden record with both points set is turned round: it becomes visible and skipped, and
    // its first point is cleared. With one point set, hidden stays hidden and the point is kept.
    const Row rows[] = {
        { "both points, hidden", false, true, true, true, true, false },
        { "first point, hidden", false, true, false, false, false, true },
        { "both points, visible", true, true, true, true, false, true },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ChunkOutput c;
        WriteToothRecord(c, row.visible, row.first, row.second);
        const LabModel model = LoadChunk(2103, c);
        // Chunk 2103 files its first record under id 54, right after the 54 records of chunk 2101.
        const auto& m = model.toothMeasurements.at(54);
        EXPECT_EQ(m.visible, row.expectVisible);
        EXPECT_EQ(m.skipped, row.expectSkipped);
        EXPECT_EQ(m.points[0].defined, row.expectFirst);
    }
}

TEST(LabModelMeasurementsTest, ToothMeasurementChunkStopsFilingAfter107)
{
    ChunkOutput c;
    // The ids start at 76, so 32 of the 40 records reach 107 and the other eight are dropped
    // without failing the load.
    for (int i = 0; i < 40; ++i)
        WriteToothRecord(c, true, true, false);
    const LabModel model = LoadChunk(2110, c);
    ASSERT_EQ(model.toothMeasurements.size(), 32u);
    EXPECT_EQ(model.toothMeasurements.begin()->first, 76);
    EXPECT_EQ(model.toothMeasurements.rbegin()->first, 107);
    EXPECT_EQ(model.toothMeasurements.at(80).kind, 0);
}

TEST(LabModelMeasurementsTest, OverjetPointsMeetAtTheFootOfThePerpendicular)
{
    ChunkOutput c;
    c.WriteFixedLocalText(L"OJ", 32);
    // The twelve bytes are numbered so that storedField[11] shows they were kept in order.
    for (int i = 0; i < 12; ++i)
        c.WriteU8(static_cast<std::uint8_t>(i));
    c.WriteU8(1);
    c.WritePoint(Point(1, 2, 5)); // measured point
    // Jaw 1 and part 31 (0x1F) make the type 0x11F00, which the two computed points have to carry
    // too.
    c.WriteU8(1);
    c.WriteU8(31);
    // Reference plane z = 1.
    c.WritePoint(Point(0, 0, 1));
    c.WritePoint(Point(1, 0, 1));
    c.WritePoint(Point(0, 1, 1));
    c.WriteZeros(4);
    const LabModel model = LoadChunk(2414, c);
    ASSERT_EQ(model.measurements.size(), 1u);
    const LabMeasurement& m = model.measurements[0];
    EXPECT_EQ(m.kind, LabMeasurement::Kind::Overjet);
    EXPECT_EQ(m.name, L"OJ");
    EXPECT_EQ(m.storedField[11], 11);
    ASSERT_EQ(m.points.size(), 3u);
    // The foot of the perpendicular from (1, 2, 5) on the plane z = 1 is (1, 2, 1), turned to (-2,
    // 1, 1). Points 0 and 1 both hold it, and point 2 keeps the measured point, so the distance
    // between foot and point is 4.
    EXPECT_EQ(m.points[0].position, m.points[1].position);
    EXPECT_NEAR(m.points[0].position.x, -2.0f, 1e-5f);
    EXPECT_NEAR(m.points[0].position.y, 1.0f, 1e-5f);
    EXPECT_NEAR(m.points[0].position.z, 1.0f, 1e-5f);
    EXPECT_EQ(m.points[2].position, Point(-2, 1, 5));
    for (const auto& p : m.points) {
        EXPECT_TRUE(p.defined);
        EXPECT_EQ(p.type, 0x11F00);
    }
}

TEST(LabModelMeasurementsTest, FreeMeasurementKindsReadTheirPoints)
{
    ChunkOutput plane;
    plane.WriteFixedLocalText(L"to plane", 32);
    plane.WriteZeros(12);
    // The byte after the twelve stored ones is the visible flag; 0 here is what makes the first
    // measurement hidden.
    plane.WriteU8(0);
    plane.WritePoint(Point(1, 0, 0));
    plane.WriteU8(0);
    plane.WriteU8(0);
    // These three points go to planePoints and not to points, which is why the measurement has a
    // single point.
    for (int k = 0; k < 3; ++k)
        plane.WritePoint(Point(float(k), 0, 0));
    plane.WriteZeros(4);
    ChunkOutput angle;
    angle.WriteFixedLocalText(L"angle", 32);
    angle.WriteZeros(12);
    angle.WriteU8(1);
    // In an angle each point brings its own jaw and part bytes, while the plane points above have
    // none.
    for (int k = 0; k < 3; ++k) {
        angle.WritePoint(Point(float(k), 1, 0));
        angle.WriteU8(0);
        angle.WriteU8(0);
    }
    angle.WriteZeros(4);
    ChunkOutput none;
    LabFileBuilder file;
    // The empty chunk 2410 adds no measurement, so the count stays at two, in file order.
    file.Chunk(2411, plane).Chunk(2412, angle).Chunk(2410, none);
    LabModel model;
    ASSERT_TRUE(LoadBuffer(file.Bytes(), model));
    ASSERT_EQ(model.measurements.size(), 2u);
    EXPECT_EQ(model.measurements[0].kind, LabMeasurement::Kind::PointToPlane);
    EXPECT_FALSE(model.measurements[0].visible);
    ASSERT_EQ(model.measurements[0].points.size(), 1u);
    EXPECT_EQ(model.measurements[0].planePoints[2], Point(-0.0f, 2, 0));
    EXPECT_EQ(model.measurements[1].kind, LabMeasurement::Kind::Angle);
    ASSERT_EQ(model.measurements[1].points.size(), 3u);
    EXPECT_EQ(model.measurements[1].points[2].position, Point(-1, 2, 0));
}

TEST(LabModelMeasurementsTest, GuideLinesAndSymmetryPoints)
{
    ChunkOutput guide;
    // Jaw 1 with part 0 gives the type 0x10000, the whole lower jaw.
    for (const Point& p : { Point(1, 0, 0), Point(0, 1, 0) }) {
        guide.WritePoint(p);
        guide.WriteU8(1);
        guide.WriteU8(0);
    }
    guide.WriteU8(1);
    guide.WriteFixedLocalText(L"midline", 32);
    ChunkOutput symmetry;
    // The byte after each axis point says whether it is set. Point 0 is not, so the axis keeps two
    // points and begins with (1, 0, 0), turned to (0, 1, 0).
    for (int k = 0; k < 3; ++k) {
        symmetry.WritePoint(Point(float(k), 0, 0));
        symmetry.WriteU8(k == 0 ? 0 : 1);
        symmetry.WriteZeros(2);
    }
    // Two counted lists follow, the first empty. Points of the second are kept although the three
    // bytes after them are zero, so the set byte counts for the axis but not here.
    symmetry.WriteU32(0);
    symmetry.WriteU32(2);
    for (int k = 0; k < 2; ++k) {
        symmetry.WritePoint(Point(0, float(k), 0));
        symmetry.WriteZeros(3);
    }
    LabFileBuilder file;
    file.Chunk(3101, guide).Chunk(2200, symmetry);
    LabModel model;
    ASSERT_TRUE(LoadBuffer(file.Bytes(), model));
    ASSERT_EQ(model.guideLines.size(), 1u);
    EXPECT_EQ(model.guideLines[0].name, L"midline");
    EXPECT_TRUE(model.guideLines[0].visible);
    EXPECT_EQ(model.guideLines[0].points[0].type, 0x10000);
    EXPECT_EQ(model.guideLines[0].points[1].position, Point(-1, 0, 0));
    EXPECT_EQ(model.guideLines[0].points[1].type, 0x10000);
    ASSERT_EQ(model.symmetry.axis.size(), 2u);
    EXPECT_EQ(model.symmetry.axis[0], Point(0, 1, 0));
    EXPECT_TRUE(model.symmetry.second.empty());
    ASSERT_EQ(model.symmetry.third.size(), 2u);
    EXPECT_EQ(model.symmetry.third[1], Point(-1, 0, 0));
}

TEST(LabModelMeasurementsTest, ParIndexBytes)
{
    struct Row {
        const char* name;
        std::int8_t byte9;
        std::int8_t byte11;
        int overjetSecond;
        bool markerCleared;
        int selector;
        int openBite;
    };
    // The rows change bytes 9 and 11. A 3 in byte 9 is kept and clears the marker, while -1 reads
    // as not given. In byte 11 a 66 gives selector 1 and open bite 2, and a 2 gives selector 2
    // without an open bite.
    const Row rows[] = {
        { "open bite", 3, 66, 3, true, 1, 2 },
        { "overbite", -1, 2, LabParIndex::kNotGiven, false, 2, LabParIndex::kNotGiven },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ChunkOutput c;
        // Byte n holds n, counted from 1, so an expected value names the byte it came from:
        // firstBuccal covers 6 to 8, and secondBuccal ends at 16.
        for (int n = 1; n <= 16; ++n) {
            std::int8_t value = static_cast<std::int8_t>(n);
            if (n == 9)
                value = row.byte9;
            if (n == 11)
                value = row.byte11;
            // A negative byte stands for a value that was not given, which centreline has to
            // report as kNotGiven and not as -5.
            if (n == 13)
                value = -5;
            c.WriteU8(static_cast<std::uint8_t>(value));
        }
        const LabModel model = LoadChunk(4001, c);
        const LabParIndex& par = model.parIndex;
        EXPECT_TRUE(par.present);
        EXPECT_EQ(par.firstBuccal[0], 6);
        EXPECT_EQ(par.firstBuccal[2], 8);
        EXPECT_EQ(par.overjetSecond, row.overjetSecond);
        EXPECT_EQ(par.overjetMarkerCleared, row.markerCleared);
        EXPECT_EQ(par.overjetFirst, 10);
        EXPECT_EQ(par.overbiteSelector, row.selector);
        EXPECT_EQ(par.openBite, row.openBite);
        EXPECT_EQ(par.overbite, 12);
        EXPECT_EQ(par.centreline, LabParIndex::kNotGiven);
        EXPECT_EQ(par.secondBuccal[2], 16);
    }
}
