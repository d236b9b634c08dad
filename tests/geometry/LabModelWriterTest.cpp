/*
 * Writes laboratory models with the chunk writers and reads them back to show that nothing the
 * model holds is lost. The round trip starts from a source file built by hand, loads it, writes it
 * and compares the two models field by field. Smaller tests fix the byte layout for a tooth
 * without a bracket, the joining of two jaws into one mesh, and the empty model. The last one
 * covers replacing a model from a file, including a failure.
 */
#include "LabFileBuilder.h"

#include "zelk/geometry/LabModel.h"
#include "zelk/geometry/LabModelReader.h"
#include "zelk/geometry/LabModelReplace.h"
#include "zelk/geometry/LabModelWriter.h"
#include "zelk/math/Point.h"

#include "support/ExpectNear.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

using Zelk::Geometry::LabBracket;
using Zelk::Geometry::LabModel;
using Zelk::Geometry::LabModelReader;
using Zelk::Geometry::LabModelWriter;
using Zelk::Geometry::LabObject;
using Zelk::Geometry::LabObjectPoint;
using Zelk::Math::Point;
using Zelk::Utils::ChunkOutput;
using ZelkTest::ExpectNear;
using ZelkTest::LabFileBuilder;
using ZelkTest::LoadBuffer;
using ZelkTest::WritePointEntry;

namespace {

// Positions are compared with a tolerance, while the defined mark and the object type must match
// exactly.
void ExpectSamePoint(const LabObjectPoint& a, const LabObjectPoint& b)
{
    ExpectNear(a.position, b.position);
    EXPECT_EQ(a.defined, b.defined);
    EXPECT_EQ(a.type, b.type);
}

// A laboratory file with meshes, names, a hidden object, a picture, brackets with axes and tooth points,
// and tooth measurements from id 76.
std::string MakeSourceFile()
{
    LabFileBuilder file = ZelkTest::MakeFullFile();
    ChunkOutput brackets;
    for (int i = 0; i < 32; ++i) {
        // Teeth 1, 6, 11, 16, 21, 26 and 31 get a record of zeros, which stands for a tooth
        // without a bracket. The record has the full 325 bytes, since a tooth is found by its
        // place in the chunk.
        if (i % 5 == 1) {
            brackets.WriteZeros(325);
            continue;
        }
        // The parts of a record have to add up to 325 bytes: 4 points of 15, four floats, 4 single
        // bytes, a float, 11 positions of 12, a 32-bit value, a byte, 100 zeros and a last 32-bit
        // value. The third point is left undefined so that both states of the mark are written.
        for (int r = 0; r < 4; ++r)
            WritePointEntry(brackets, float(r), float(i), -1.0f, r != 2, i < 16 ? 0 : 1, 11 + i % 8);
        // The last value differs from tooth to tooth, so records written in the wrong order would
        // show up.
        for (float v : { 0.5f, 1.5f, 2.5f, float(i) })
            brackets.WriteFloat(v);
        brackets.WriteU8(1);
        brackets.WriteU8(1);
        brackets.WriteU8(0);
        brackets.WriteU8(static_cast<std::uint8_t>(i));
        brackets.WriteFloat(0.75f);
        for (int k = 0; k < 9; ++k)
            brackets.WritePoint(Point(float(k), 2.0f, float(i)));
        brackets.WritePoint(Point(1, 2, 3));
        brackets.WritePoint(Point(1, 2, -2));
        brackets.WriteU32(0xA5A5A5A5u);
        brackets.WriteU8(1);
        brackets.WriteZeros(100);
        brackets.WriteU32(static_cast<std::uint32_t>(i * 3));
    }
    file.Chunk(6020, brackets);
    // One byte for each tooth. Teeth 6 and 21 have this byte set and a zero bracket record as well
    // (6 % 5 = 1 and 6 % 3 = 0), so the mark has to survive without a bracket.
    ChunkOutput revert;
    for (int i = 0; i < 32; ++i)
        revert.WriteU8(i % 3 == 0 ? 1 : 0);
    file.Chunk(6022, revert);
    ChunkOutput points;
    // Six points for each of 32 teeth, 2880 bytes. The fourth point is undefined on odd teeth,
    // which gives both complete and incomplete sets.
    for (int i = 0; i < 32; ++i)
        for (int k = 0; k < 6; ++k)
            WritePointEntry(
                points, float(k), float(i), float(k * k), k != 3 || i % 2 == 0, i < 16 ? 0 : 1, 11 + i % 8);
    file.Chunk(1236, points);
    ChunkOutput measurements;
    // 40 records starting at id 76 reach id 115, more than the 32 that are written back later. The
    // second point is defined for even i only.
    for (int i = 0; i < 40; ++i) {
        measurements.WriteU8(i % 4 == 0 ? 0 : 1);
        WritePointEntry(measurements, 1, float(i), 0, true, 0, 11);
        WritePointEntry(measurements, 2, float(i), 0, i % 2 == 0, 1, 41);
    }
    file.Chunk(2110, measurements);
    ChunkOutput state;
    state.WriteU8(1);
    state.WriteU8(41);
    state.WriteU32(1);
    file.Chunk(1400, state);
    return file.Bytes();
}

// Writes the chunks one after another into a single stream, as a complete file. The header must
// come first, and the mesh goes ahead of the names and states that apply to its objects. EXPECT is
// used because the ASSERT macros return without a value and cannot stand in a function that
// returns a string.
std::string WriteWithWriters(const LabModel& model)
{
    std::ostringstream out(std::ios::binary);
    EXPECT_TRUE(LabModelWriter::WriteHeader(out, 3));
    EXPECT_TRUE(LabModelWriter::SaveCompressedZELKData(out, model, 0, nullptr));
    EXPECT_TRUE(LabModelWriter::SaveZELKObjectNameAndColor(out, model));
    EXPECT_TRUE(LabModelWriter::SaveZELKObjectState(out, model));
    EXPECT_TRUE(LabModelWriter::SaveZELKImageData(out, model.pictures, 0, nullptr));
    EXPECT_TRUE(LabModelWriter::SaveZELKLabBrackets(out, model, 0, 1, nullptr));
    EXPECT_TRUE(LabModelWriter::SaveZELKTeethPoints(out, model, 1, 0, nullptr));
    // After the tooth points, which make measurements from the brackets, as in the source file.
    EXPECT_TRUE(LabModelWriter::SaveZELKToothMeasurements(out, model, 2110, 76, 108, 0, 1, nullptr));
    return out.str();
}

// Positions may differ by the tolerance; the numbers, flags and carried values must come back
// exactly, as they are stored and not recomputed.
void ExpectSameBracket(const LabBracket& a, const LabBracket& b)
{
    EXPECT_EQ(a.toothNumber, b.toothNumber);
    for (int k = 0; k < 4; ++k) {
        ExpectSamePoint(a.referencePoints[k], b.referencePoints[k]);
        ExpectSamePoint(a.measurementPoints[k], b.measurementPoints[k]);
        ExpectNear(a.computedPoints[k], b.computedPoints[k]);
        ExpectNear(a.axisMeasurementPoints[k], b.axisMeasurementPoints[k]);
    }
    for (int k = 0; k < 2; ++k) {
        ExpectSamePoint(a.longAxisPoints[k], b.longAxisPoints[k]);
        ExpectNear(a.axisPoints[k], b.axisPoints[k]);
    }
    EXPECT_EQ(a.mesialDistalCenter, b.mesialDistalCenter);
    EXPECT_EQ(a.frontBackCenter, b.frontBackCenter);
    EXPECT_EQ(a.bracketOffset, b.bracketOffset);
    EXPECT_EQ(a.angulation, b.angulation);
    EXPECT_EQ(a.use, b.use);
    EXPECT_EQ(a.positioned, b.positioned);
    EXPECT_EQ(a.onWire, b.onWire);
    EXPECT_EQ(a.state, b.state);
    EXPECT_EQ(a.carriedFloat, b.carriedFloat);
    ExpectNear(a.carriedPoint, b.carriedPoint);
    EXPECT_EQ(a.firstCarriedValue, b.firstCarriedValue);
    EXPECT_EQ(a.carriedFlag, b.carriedFlag);
    EXPECT_EQ(a.secondCarriedValue, b.secondCarriedValue);
    EXPECT_EQ(a.axisReversed, b.axisReversed);
    EXPECT_EQ(a.toothMeasured, b.toothMeasured);
}

} // namespace

TEST(LabModelWriterTest, WrittenChunksReadBackTheSame)
{
    LabModel original;
    ASSERT_TRUE(LoadBuffer(MakeSourceFile(), original));
    // Without these two checks an empty source would let the comparison loops below pass without
    // comparing anything.
    ASSERT_FALSE(original.brackets.empty());
    ASSERT_FALSE(original.toothMeasurements.empty());

    const std::string written = WriteWithWriters(original);
    LabModel copy;
    ASSERT_TRUE(LoadBuffer(written, copy));

    ASSERT_EQ(copy.objects.size(), original.objects.size());
    for (std::size_t o = 0; o < original.objects.size(); ++o) {
        SCOPED_TRACE(o);
        const LabObject& a = original.objects[o];
        const LabObject& b = copy.objects[o];
        EXPECT_EQ(a.type, b.type);
        EXPECT_EQ(a.name, b.name);
        EXPECT_EQ(a.color.r, b.color.r);
        EXPECT_EQ(a.color.a, b.color.a);
        EXPECT_EQ(a.visible, b.visible);
        // Coordinates are stored as binary floats, so they are expected to be equal and not merely
        // near.
        EXPECT_EQ(a.vertices, b.vertices);
        EXPECT_EQ(a.faces, b.faces);
        // Only the lowest flag bit is compared; the others are left out of the round trip.
        for (std::size_t f = 0; f < a.GetFaceCount(); ++f)
            EXPECT_EQ(a.faceFlags[f] & 1, b.faceFlags[f] & 1);
    }
    ASSERT_EQ(copy.pictures.size(), original.pictures.size());
    EXPECT_EQ(copy.pictures[0].name, original.pictures[0].name);
    EXPECT_EQ(copy.pictures[0].description, original.pictures[0].description);
    EXPECT_EQ(copy.pictures[0].bytes, original.pictures[0].bytes);

    // Equal sizes, together with each original key being found in the copy, show that both maps
    // hold the same teeth.
    ASSERT_EQ(copy.brackets.size(), original.brackets.size());
    for (const auto& entry : original.brackets) {
        SCOPED_TRACE(entry.first);
        ASSERT_EQ(copy.brackets.count(entry.first), 1u);
        ExpectSameBracket(entry.second, copy.brackets.at(entry.first));
    }
    EXPECT_EQ(copy.motions.size(), original.motions.size());

    // The range matches the ids passed to SaveZELKToothMeasurements, 76 up to but not including
    // 108; the source has more, and those are not compared.
    for (int id = 76; id < 108; ++id) {
        SCOPED_TRACE(id);
        ASSERT_EQ(copy.toothMeasurements.count(id), original.toothMeasurements.count(id));
        // The id is missing from both models here, so there is nothing to compare and at() would
        // throw.
        if (original.toothMeasurements.count(id) == 0)
            continue;
        const auto& a = original.toothMeasurements.at(id);
        const auto& b = copy.toothMeasurements.at(id);
        EXPECT_EQ(a.visible, b.visible);
        EXPECT_EQ(a.skipped, b.skipped);
        for (int k = 0; k < 2; ++k)
            ExpectSamePoint(a.points[k], b.points[k]);
    }
}

TEST(LabModelWriterTest, ToothWithoutBracketGivesZeroRecords)
{
    LabModel model;
    LabBracket bracket;
    // Tooth 1 has an entry with nothing set but the reversed axis, and tooth 0 has no entry at
    // all, so the two can be told apart in the bytes.
    bracket.axisReversed = true;
    model.brackets[1] = bracket;
    std::ostringstream out(std::ios::binary);
    ASSERT_TRUE(LabModelWriter::SaveZELKLabBrackets(out, model, 0, 1, nullptr));
    ASSERT_TRUE(LabModelWriter::SaveZELKTeethPoints(out, model, 1, 0, nullptr));
    const std::string bytes = out.str();
    // Three chunks, each with 8 bytes of id and size: brackets of 32 * 325 bytes, one reversal
    // byte per tooth, and points of 32 * 90 bytes. The first writer makes the first two.
    ASSERT_EQ(bytes.size(), 8 + 10400 + 8 + 32 + 8 + 2880u);
    EXPECT_EQ(bytes.substr(8, 325), std::string(325, '\0'));
    // The reversal bytes start at 8 + 10400 + 8 = 10416: tooth 0 is there, and tooth 1 at 10417.
    EXPECT_EQ(bytes[8 + 10400 + 8 + 0], 0);
    EXPECT_EQ(bytes[8 + 10400 + 8 + 1], 1);
    // The points start at 10456; the first 90 bytes are the six undefined points of tooth 0.
    EXPECT_EQ(bytes.substr(8 + 10400 + 8 + 32 + 8, 90), std::string(90, '\0'));
}

TEST(LabModelWriterTest, MeshOfTwoObjectsOffsetsTheSecondObjectsIndices)
{
    LabModel model;
    LabObject upper;
    upper.type = 0;
    upper.vertices = { 0, 0, 0, 1, 0, 0, 0, 1, 0 };
    upper.faces = { 0, 1, 2 };
    upper.faceFlags = { 0 };
    LabObject lower;
    lower.type = 0x10000;
    lower.vertices = { 0, 0, 1, 1, 0, 1, 0, 1, 1, 1, 1, 1 };
    // Indices count from the object's own first vertex. In the joined mesh they follow the 3
    // vertices of the upper jaw, so 0, 1, 2, 1, 3, 2 has to be stored as 3, 4, 5, 4, 6, 5, and
    // reading must undo that shift.
    lower.faces = { 0, 1, 2, 1, 3, 2 };
    lower.faceFlags = { 1, 0 };
    LabObject comparison; // not of either jaw: not written
    comparison.type = 0x20001;
    comparison.vertices = { 0, 0, 0 };
    model.objects = { upper, lower, comparison };
    std::ostringstream out(std::ios::binary);
    ASSERT_TRUE(LabModelWriter::WriteHeader(out, 3));
    ASSERT_TRUE(LabModelWriter::SaveCompressedZELKData(out, model, 0, nullptr));
    LabModel read;
    ASSERT_TRUE(LoadBuffer(out.str(), read));
    ASSERT_EQ(read.objects.size(), 2u);
    EXPECT_EQ(read.objects[0].type, 0);
    // The object was given no name and no name chunk was written, so this one comes from the
    // reader, by type.
    EXPECT_EQ(read.objects[0].name, L"Maxilla");
    EXPECT_EQ(read.objects[1].type, 0x10000);
    EXPECT_EQ(read.objects[1].GetVertexCount(), 4u);
    EXPECT_EQ(read.objects[1].vertices, lower.vertices);
    EXPECT_EQ(read.objects[1].faceFlags[0] & 1, 1);
}

// With no objects the writer still puts out a mesh chunk, and the reader must accept it as a model
// without objects.
TEST(LabModelWriterTest, EmptySceneWritesAnEmptyMesh)
{
    LabModel model;
    std::ostringstream out(std::ios::binary);
    ASSERT_TRUE(LabModelWriter::WriteHeader(out, 4));
    ASSERT_TRUE(LabModelWriter::SaveCompressedZELKData(out, model, 0, nullptr));
    LabModel read;
    ASSERT_TRUE(LoadBuffer(out.str(), read));
    EXPECT_TRUE(read.objects.empty());
}

TEST(LabModelWriterTest, FailedReplacementKeepsTheOldModel)
{
    LabModel target;
    ASSERT_TRUE(LoadBuffer(ZelkTest::MakeFullFile().Bytes(), target));
    LabObject comparison;
    comparison.type = 0x20001;
    comparison.name = L"Comparison";
    target.objects.push_back(comparison);
    // A full copy of the objects, so later changes to the target cannot reach it.
    const std::vector<LabObject> before = target.objects;

    ZelkTest::TempDir dir;
    std::string broken = ZelkTest::MakeFullFile().Bytes();
    // The loss of 3 bytes leaves the last chunk incomplete, so the reader refuses the file near
    // its end, after other chunks have been read.
    broken.resize(broken.size() - 3);
    LabFileBuilder replacement;
    const std::vector<float> vertices = { 0, 0, 0, 2, 0, 0, 0, 2, 0 };
    replacement.Chunk(256, ZelkTest::MakeMeshPayload(vertices, { { { 0, 1, 2 }, 1, 0 } }));
    const QString brokenPath = dir.WriteFile("broken.qvr", QByteArray(broken.data(), int(broken.size())));
    const QString goodPath
        = dir.WriteFile("good.qvr", QByteArray(replacement.Bytes().data(), int(replacement.Bytes().size())));

    Zelk::Math::Matrix global;
    // Three different distances, so that swapped axes would be noticed in the check of the matrix
    // below.
    global.Translate(1, 2, 3);
    EXPECT_FALSE(LabModelReader::ReplaceModelFromFile(brokenPath.toStdWString(), target, nullptr, global));
    ASSERT_EQ(target.objects.size(), before.size());
    for (std::size_t o = 0; o < before.size(); ++o) {
        EXPECT_EQ(target.objects[o].type, before[o].type);
        EXPECT_EQ(target.objects[o].vertices, before[o].vertices);
    }

    ASSERT_TRUE(LabModelReader::ReplaceModelFromFile(goodPath.toStdWString(), target, nullptr, global));
    // The objects of both jaws are gone and the comparison object stays, so one new object and one
    // old one remain.
    ASSERT_EQ(target.objects.size(), 2u);
    EXPECT_EQ(target.objects[0].type, 0x10000);
    EXPECT_EQ(target.objects[0].GetVertexCount(), 3u);
    // The taken object cancels the scene's global matrix.
    Point moved(0, 0, 0);
    // The point is multiplied from the left, and the origin lands on the reverse of the global
    // shift: (1, 2, 3) becomes (-1, -2, -3).
    moved = moved * target.objects[0].matrix;
    ExpectNear(moved, Point(-1, -2, -3));
    EXPECT_EQ(target.objects[1].name, L"Comparison");
}
