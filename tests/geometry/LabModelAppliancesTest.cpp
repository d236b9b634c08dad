/*
 * Feeds the laboratory model reader small in-memory files that hold arches, force vectors, a grid,
 * brackets and tooth points, then checks the records it leaves in a LabModel. Payloads are written
 * in the file frame with ChunkOutput, wrapped by LabFileBuilder and read through LoadBuffer.
 * Expected positions are in the scene frame, where a file point (x, y, z) becomes (-y, x, z), so
 * (5, 6, 7) turns up at (-6, 5, 7). Tooth points build on the brackets in the model and are
 * skipped when there are none. The last test uses no file and runs the reader's axis check on a
 * bracket built by hand.
 */
#include "LabFileBuilder.h"

#include "zelk/arches/GavartArch.h"
#include "zelk/geometry/OwnedScene.h"
#include "zelk/geometry/SceneAllInterfaces.h"
#include "zelk/geometry/LabModel.h"
#include "zelk/geometry/LabModelScene.h"
#include "zelk/geometry/LabModelReader.h"
#include "zelk/math/Point.h"

#include <gtest/gtest.h>

using Zelk::Geometry::LabBracket;
using Zelk::Geometry::LabModel;
using Zelk::Geometry::LabModelReader;
using Zelk::Math::Point;
using Zelk::Utils::ChunkOutput;
using ZelkTest::LabFileBuilder;
using ZelkTest::LoadBuffer;
using ZelkTest::WritePointEntry;

namespace {

// 32 bracket records; tooth i's axis points are (0, 0, 0) and (0, 0, -gap) in the file frame.
void WriteBrackets(ChunkOutput& c, float gap)
{
    // A record takes 325 bytes: 60 for the four point entries, 16 for the four floats, 4 for flags
    // and state, 4 for the lone float, 132 for eleven plain points, 41 for the carried value, flag
    // and zeros, 64 for the texts and 4 for the last value. The 32 records make the 10400 bytes
    // that the bracket test checks, so a change here has to keep that sum.
    for (int i = 0; i < 32; ++i) {
        for (int r = 0; r < 4; ++r)
            WritePointEntry(c, float(r), 0, 0, true, i < 16 ? 0 : 1, 11);
        for (float v : { 1.0f, 2.0f, 3.0f, 4.0f })
            c.WriteFloat(v);
        // The flags come in the order use, positioned, on wire. The third is 2 and still has to
        // read as true, so a flag means nonzero and not equal to 1.
        c.WriteU8(1);
        c.WriteU8(0);
        c.WriteU8(2);
        c.WriteU8(0x5A);
        c.WriteFloat(7.5f);
        c.WritePoint(Point(1, 0, 0));
        // Point k is turned to (-k, 0, 0), so a read point tells which of the eight it was:
        // axisMeasurementPoints[3] must be the last one, (-7, 0, 0).
        for (int k = 0; k < 8; ++k)
            c.WritePoint(Point(0, float(k), 0));
        c.WritePoint(Point(0, 0, 0));
        c.WritePoint(Point(0, 0, -gap));
        c.WriteU32(0xDEADBEEF);
        c.WriteU8(1);
        c.WriteZeros(36);
        c.WriteFixedLocalText(L"lib", 32);
        c.WriteFixedLocalText(L"name", 32);
        c.WriteU32(42);
    }
}

void WriteToothPoints(ChunkOutput& c)
{
    // x carries the entry's number and y the tooth's, so after the turn entry k of tooth i lies at
    // (-i, k, 0). For tooth 9 the third entry ends at (-9, 2, 0), and the sixth becomes the second
    // long axis point at (-9, 5, 0).
    for (int i = 0; i < 32; ++i)
        for (int k = 0; k < 6; ++k)
            WritePointEntry(c, float(k), float(i), 0, true, i < 16 ? 0 : 1, 11);
}

} // namespace

TEST(LabModelAppliancesTest, ArchesAreTurnedAndScaledWithXAndYExchanged)
{
    ChunkOutput c;
    // The upper arch comes first, then the lower; the two records differ in the form index alone,
    // and the 99 has to come through as it stands.
    for (int a = 0; a < 2; ++a) {
        c.WriteI32(a == 0 ? 3 : 99);
        c.WritePoint(Point(10, 0, 0));
        // The scale has x and y exchanged without a change of sign, giving (2, 1, 3), whereas the
        // turn of a position negates the old y.
        c.WritePoint(Point(1, 2, 3));
        c.WritePoint(Point(0, 0, 0));
        c.WriteFloat(0.5f);
        c.WriteFloat(0.25f);
        c.WriteFloat(-1.0f);
    }
    ChunkOutput values;
    // One run of 32 values serves both arches: 0 to 15 go to the upper and 16 to 31 to the lower,
    // whose first value is therefore 16.
    for (int i = 0; i < 32; ++i)
        values.WriteFloat(float(i));
    LabFileBuilder file;
    file.Chunk(2301, c).Chunk(5100, values);
    LabModel model;
    ASSERT_TRUE(LoadBuffer(file.Bytes(), model));
    EXPECT_EQ(model.upperArch.formIndex, 3);
    EXPECT_EQ(model.lowerArch.formIndex, 99);
    EXPECT_NEAR(model.upperArch.position.x, 0.0f, 1e-5f);
    EXPECT_NEAR(model.upperArch.position.y, 10.0f, 1e-5f);
    EXPECT_EQ(model.lowerArch.scale, Point(2, 1, 3));
    EXPECT_FLOAT_EQ(model.lowerArch.middlePointOffset, -1.0f);
    EXPECT_FLOAT_EQ(model.upperArch.toothValues[15], 15.0f);
    EXPECT_FLOAT_EQ(model.lowerArch.toothValues[0], 16.0f);
}

TEST(LabModelAppliancesTest, ForceVectorPointsAreMirroredThenTurned)
{
    ChunkOutput upper;
    upper.WritePoint(Point(1, 2, 3));
    ChunkOutput classified;
    classified.WriteU8(4); // no such list: dropped
    // The dropped record still has to be consumed whole, byte and point, or the next one would be
    // read from the wrong offset.
    classified.WritePoint(Point(9, 9, 9));
    classified.WriteU8(2);
    classified.WritePoint(Point(1, 2, 3));
    LabFileBuilder file;
    file.Chunk(5000, upper).Chunk(5002, classified);
    LabModel model;
    ASSERT_TRUE(LoadBuffer(file.Bytes(), model));
    ASSERT_EQ(model.forceVectorArch.upper.size(), 1u);
    // Mirroring negates x, giving (-1, 2, 3), and the turn makes that (-2, -1, 3). A turn alone
    // would give (-2, 1, 3).
    EXPECT_EQ(model.forceVectorArch.upper[0], Point(-2, -1, 3));
    EXPECT_TRUE(model.forceVectorArch.classified[0].empty());
    ASSERT_EQ(model.forceVectorArch.classified[2].size(), 1u);
    EXPECT_EQ(model.forceVectorArch.classified[2][0], Point(-2, -1, 3));

    // The scene keeps the arch; a file without one leaves the scene's alone.
    const Zelk::Geometry::OwnedScene sceneOwner = Zelk::Geometry::MakeScene();
    Zelk::Geometry::Geometry& scene = *sceneOwner;
    Zelk::Geometry::AddLabModelRecordsToScene(model, scene);
    ASSERT_EQ(ArchesOf(scene).GetGavartArch().upperPoints.size(), 1u);
    EXPECT_EQ(ArchesOf(scene).GetGavartArch().pointLists[2], model.forceVectorArch.classified[2]);
    Zelk::Geometry::AddLabModelRecordsToScene(LabModel(), scene);
    EXPECT_EQ(ArchesOf(scene).GetGavartArch().upperPoints.size(), 1u);
}

TEST(LabModelAppliancesTest, GridPositionIsTurned)
{
    ChunkOutput c;
    c.WritePoint(Point(0, 0, 0));
    // The position is the second point of the record; taking the first would put the grid at the
    // origin.
    c.WritePoint(Point(5, 6, 7));
    LabFileBuilder file;
    file.Chunk(5300, c);
    LabModel model;
    ASSERT_TRUE(LoadBuffer(file.Bytes(), model));
    EXPECT_TRUE(model.grid.present);
    EXPECT_NEAR(model.grid.position.x, -6.0f, 1e-5f);
    EXPECT_NEAR(model.grid.position.y, 5.0f, 1e-5f);
    EXPECT_NEAR(model.grid.position.z, 7.0f, 1e-5f);
    // The stored angles are zero, so what remains is the quarter turn between the frames. The
    // absolute value accepts either sign.
    EXPECT_NEAR(std::fabs(model.grid.rotation.z), 90.0f, 1e-3f);
}

TEST(LabModelAppliancesTest, BracketChunkCreatesAllTeethAndNormalisesAxes)
{
    struct Row {
        const char* name;
        float gap;
        float expectedLength;
    };
    // Axis points 0.0005 apart stay as they are, since nearly equal points give no dependable
    // direction to stretch along. Points 5 apart are spread to a length of 22, with the first one
    // 12 away from its old place at the origin.
    const Row rows[] = { { "close points stay", 0.0005f, 0.0005f }, { "apart", 5.0f, 22.0f } };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ChunkOutput c;
        WriteBrackets(c, row.gap);
        ASSERT_EQ(c.GetSize(), 10400u);
        LabFileBuilder file;
        file.Chunk(6020, c);
        LabModel model;
        ASSERT_TRUE(LoadBuffer(file.Bytes(), model));
        ASSERT_EQ(model.brackets.size(), 32u);
        // Key and tooth number can differ: keys 7 and 31 hold the numbers 6 and 30, while key 8
        // holds 8.
        EXPECT_EQ(model.brackets.at(7).toothNumber, 6);
        EXPECT_EQ(model.brackets.at(31).toothNumber, 30);
        EXPECT_EQ(model.brackets.at(8).toothNumber, 8);
        const LabBracket& b = model.brackets.at(3);
        EXPECT_NEAR(Distance(b.axisPoints[0], b.axisPoints[1]), row.expectedLength, 1e-4f);
        if (row.gap > 1.0f) {
            EXPECT_NEAR(Distance(b.axisPoints[0], Point(0, 0, 0)), 12.0f, 1e-4f);
        }
        EXPECT_EQ(b.referencePoints[1].position, Point(-0.0f, 1, 0));
        // A type packs the jaw above the part: jaw 1 and part 11 give 0x10000 + 0xB00.
        EXPECT_EQ(model.brackets.at(20).referencePoints[0].type, 0x10B00);
        EXPECT_FLOAT_EQ(b.angulation, 4.0f);
        EXPECT_TRUE(b.use);
        EXPECT_FALSE(b.positioned);
        EXPECT_TRUE(b.onWire);
        EXPECT_EQ(b.state, 0x5A);
        EXPECT_EQ(b.carriedPoint, Point(-0.0f, 1, 0));
        EXPECT_EQ(b.axisMeasurementPoints[3], Point(-7, 0, 0));
        EXPECT_EQ(b.firstCarriedValue, 0xDEADBEEFu);
        EXPECT_TRUE(b.carriedFlag);
        EXPECT_EQ(b.secondCarriedValue, 42u);
        EXPECT_FALSE(b.toothMeasured);
    }
}

TEST(LabModelAppliancesTest, EmptyBracketChunkLeavesNoBrackets)
{
    ChunkOutput none;
    LabFileBuilder file;
    // Loading succeeds on the empty payloads and must not fill in a blank set of 32 brackets.
    file.Chunk(6020, none).Chunk(6022, none);
    LabModel model;
    ASSERT_TRUE(LoadBuffer(file.Bytes(), model));
    EXPECT_TRUE(model.brackets.empty());
}

TEST(LabModelAppliancesTest, ToothPointsMeasureTheBracketsAndMakeMolarMotions)
{
    ChunkOutput brackets;
    WriteBrackets(brackets, 5.0f);
    ChunkOutput revert;
    for (int i = 0; i < 32; ++i)
        revert.WriteU8(i == 4 ? 1 : 0);
    ChunkOutput points;
    WriteToothPoints(points);
    LabFileBuilder file;
    // The two later chunks work on the brackets of the first: 6022 marks bracket 4 as reversed,
    // and 1236 fills in the measured points.
    file.Chunk(6020, brackets).Chunk(6022, revert).Chunk(1236, points);
    LabModel model;
    ASSERT_TRUE(LoadBuffer(file.Bytes(), model));
    EXPECT_TRUE(model.brackets.at(4).axisReversed);
    EXPECT_FALSE(model.brackets.at(5).axisReversed);
    const LabBracket& b = model.brackets.at(9);
    EXPECT_TRUE(b.toothMeasured);
    EXPECT_EQ(b.measurementPoints[2].position, Point(-9, 2, 0));
    EXPECT_EQ(b.longAxisPoints[1].position, Point(-9, 5, 0));
    EXPECT_TRUE(b.longAxisPoints[1].defined);
    // Motions appear at four keys, eight apart, although points were given for 32 teeth.
    ASSERT_EQ(model.motions.size(), 4u);
    for (int i : { 5, 13, 21, 29 })
        EXPECT_EQ(model.motions.count(i), 1u) << i;
    EXPECT_TRUE(model.motions.at(21).toothMeasured);
    // Every measured bracket gives a tooth measurement from its first two measurement points, bound to
    // the jaw object when there are no teeth.
    ASSERT_EQ(model.toothMeasurements.count(76 + 20), 1u);
    const auto& m = model.toothMeasurements.at(96);
    EXPECT_TRUE(m.visible);
    EXPECT_EQ(m.points[1].position, Point(-20, 1, 0));
    EXPECT_EQ(m.points[0].type, 0x10000);
}

TEST(LabModelAppliancesTest, ToothPointsWithoutBracketsAreSkipped)
{
    ChunkOutput points;
    WriteToothPoints(points);
    LabFileBuilder file;
    file.Chunk(1236, points);
    LabModel model;
    ASSERT_TRUE(LoadBuffer(file.Bytes(), model));
    EXPECT_TRUE(model.brackets.empty());
    EXPECT_TRUE(model.motions.empty());
}

TEST(LabModelAppliancesTest, ReferencePointBelowTheMeasurementPlaneIsSwapped)
{
    struct Row {
        const char* name;
        float z;
        bool swapped;
    };
    // Plane through (0,0,0), (1,0,0), (0,1,0) seen so that its normal is -z: z > 0 lies below.
    const Row rows[]
        = { { "below", 1.0f, true }, { "above", -1.0f, false }, { "on the plane", 0.0f, false } };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        LabModel model;
        LabBracket b;
        b.toothNumber = 3;
        b.toothMeasured = true;
        for (auto& p : b.referencePoints)
            p.defined = true;
        // Point 0 decides. Point 1 at (5, 5, 5) lies below the plane in each row, so a check that
        // looked at it would swap in the other two rows too.
        b.referencePoints[0].position = Point(0.25f, 0.25f, row.z);
        b.referencePoints[1].position = Point(5, 5, 5);
        // The distinct type shows that the whole entry moves and not just its position.
        b.referencePoints[1].type = 0x1200;
        b.measurementPoints[0].position = Point(0, 0, 0);
        b.measurementPoints[1].position = Point(1, 0, 0);
        b.measurementPoints[2].position = Point(0, 0, 9); // anterior teeth only
        b.measurementPoints[3].position = Point(0, 1, 0);
        model.brackets[3] = b;
        // The reader works on the caller's model, so the bracket has to be in place before the
        // check, and the result is read back from the same map.
        LabModelReader reader(model);
        reader.CheckLabBracketsAxes();
        const LabBracket& after = model.brackets.at(3);
        EXPECT_EQ(after.referencePoints[0].position == Point(5, 5, 5), row.swapped);
        EXPECT_EQ(after.referencePoints[0].type == 0x1200, row.swapped);
    }
}
