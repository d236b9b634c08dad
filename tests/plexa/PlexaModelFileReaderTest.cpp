/*
 * Checks the viewer's reading of model files by loading made-up files and looking at the scene
 * that comes out. Whole studies are saved through the study library, so writer and reader are
 * tested against each other; single records are put together byte by byte where a test needs an
 * old layout or a broken one. The bytes go to a temporary file, are loaded into a fresh object for
 * one chosen section, and the slots, matrices and curves are then compared. Section -1 means the
 * records before the first separator, 0 those after it, and so on.
 */
#include "programs/plexa/PlexaModelFileReader.h"
#include "programs/plexa/PlexaObject.h"

#include "PlexaModelFileFuzzTarget.h"
#include "studies/StudyTestSupport.h"
#include "support/FuzzFiles.h"
#include "support/StudyFileBuilder.h"
#include "support/TempDir.h"

#include "zelk/arches/GavartArch.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/OwnedScene.h"
#include "zelk/geometry/SceneAllInterfaces.h"
#include "zelk/images/InternalImage.h"
#include "zelk/studies/Study.h"
#include "zelk/studies/StudyChunkIds.h"
#include "zelk/utils/ChunkOutput.h"
#include "zelk/utils/MeshBlock.h"

#include <gtest/gtest.h>

#include <zlib.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

using namespace Plexa;
namespace Ids = Zelk::Studies::StudyChunkIds;

namespace {

// A part's code is its slot times 256, and the lower jaw's slots start at 256. Tooth 31 thus has
// slot 256 + 31 = 287 and code 73472.
constexpr int kUpperJaw = 0;
constexpr int kLowerJaw = 256 * 256;
constexpr int kTooth11 = 11 * 256;
constexpr int kTooth31 = (256 + 31) * 256;

// Three models, each of an upper and a lower jaw and teeth 11 and 31; model k's tooth 11 is moved
// by k along x so the models can be told apart.
std::string ThreeModelStudy(bool picturesInFirst)
{
    Zelk::Studies::Study study(true);
    // The study already holds one scene, so adding two makes the three models the loop walks
    // through.
    study.AddGeometry(Zelk::Geometry::MakeSharedScene());
    study.AddGeometry(Zelk::Geometry::MakeSharedScene());
    for (unsigned k = 0; k < 3; ++k) {
        Zelk::Geometry::Geometry& model = *study.GetGeometry(k);
        RecordsOf(model).SetName(L"model " + std::to_wstring(k));
        for (const int type : { kUpperJaw, kLowerJaw, kTooth11, kTooth31 }) {
            Zelk::Geometry::GeometryObject* object = ZelkTest::AddTetrahedron(model, type, L"part");
            // The codes from kLowerJaw upwards belong to the lower jaw, so the comparison marks
            // the jaw itself and tooth 31, and leaves the upper jaw and tooth 11 unmarked.
            object->GetObjectParameters().lowerJaw = type >= kLowerJaw;
            if (type == kTooth11) {
                Zelk::Math::Matrix placement;
                placement.Translate(float(k), 0, 0);
                object->SetMatrix(placement);
            }
        }
        // The middle model alone gets arch points, with different counts above and below, so that
        // swapped curves or curves taken from another model would be noticed.
        if (k == 1) {
            ArchesOf(model).GetGavartArch().upperPoints = { Zelk::Math::Point(1, 2, 3) };
            ArchesOf(model).GetGavartArch().lowerPoints
                = { Zelk::Math::Point(-4, 5, 6), Zelk::Math::Point(7, 8, 9) };
            ArchesOf(model).GetGavartArch().pointLists[2] = { Zelk::Math::Point(1, 1, 1) };
        }
    }
    if (picturesInFirst)
        for (int i = 0; i < 2; ++i) {
            auto* picture = new Zelk::Images::InternalImage(i);
            picture->Allocate(5, L"photo", L"smile");
            picture->GetData() = "bytes";
            RecordsOf(*study.GetGeometry(0)).InsertInternalImage(picture, -1);
        }
    std::string bytes;
    EXPECT_TRUE(study.SaveStudyToBuffer(bytes));
    return bytes;
}

class PlexaModelFileReaderTest : public ::testing::Test {
protected:
    // The counter gives each file a name of its own, so a test can write several without one
    // replacing another.
    std::wstring Write(const std::string& bytes)
    {
        return m_dir.WriteFile(QStringLiteral("model%1.qvr").arg(m_files++), QByteArray::fromStdString(bytes))
            .toStdWString();
    }
    // The scene stays in m_object after the call for the test to look at. Each load starts with a
    // new object, so nothing from an earlier file can make a later check pass.
    bool Load(const std::string& bytes, int readModel)
    {
        m_object = std::make_unique<CMyObject>();
        return LoadModelFile(*m_object, Write(bytes).c_str(), readModel);
    }
    ZelkTest::TempDir m_dir;
    int m_files = 0;
    std::unique_ptr<CMyObject> m_object;
};

// A mesh record of the written layout: one triangle over three vertices.
std::string MeshRecord(std::uint32_t code, std::uint32_t index = 2, std::int64_t unpackedDelta = 0,
    std::int64_t packedDelta = 0)
{
    // The block holds 3 indices of 4 bytes, 2 single bytes and 9 floats: 12 + 2 + 36 = 50 bytes.
    // The default index 2 is the last valid corner; passing 3 points past the three vertices.
    Zelk::Utils::ChunkOutput mesh;
    for (std::uint32_t i : { 0u, 1u, index })
        mesh.WriteU32(i);
    mesh.WriteU8(1);
    mesh.WriteU8(0);
    for (float v : { 0.f, 0.f, 0.f, 1.f, 0.f, 0.f, 0.f, 1.f, 0.f })
        mesh.WriteFloat(v);
    std::string packed;
    const std::string unpacked = mesh.GetPayload();
    EXPECT_EQ(unpacked.size(), Zelk::Utils::MeshBlock::GetUnpackedSize(Zelk::Utils::MeshBlock::Layout::FacesThenVertices14, 1, 3));
    // compressBound gives the most room the packed data can need; compress then sets the length
    // really used, and the string is cut to it.
    uLongf length = compressBound(static_cast<uLong>(unpacked.size()));
    packed.resize(length);
    compress(reinterpret_cast<Bytef*>(&packed[0]), &length, reinterpret_cast<const Bytef*>(unpacked.data()),
        static_cast<uLong>(unpacked.size()));
    packed.resize(length);
    Zelk::Utils::ChunkOutput record;
    record.WriteU8(1);
    record.WriteU32(code);
    record.WriteU32(0xFFFFFF);
    record.WriteText(L"t");
    record.WriteMatrix(Zelk::Math::Matrix());
    record.WritePoint(Zelk::Math::Point());
    record.WriteU32(0);
    record.WriteU32(1);
    record.WriteU32(3);
    // The deltas change just the sizes the record states, never the data itself. With both at 0
    // the record is sound.
    record.WriteU32(static_cast<std::uint32_t>(std::int64_t(unpacked.size()) + unpackedDelta));
    record.WriteU32(static_cast<std::uint32_t>(std::int64_t(packed.size()) + packedDelta));
    record.WriteBytes(packed.data(), packed.size());
    record.WriteU8(0);
    return record.GetPayload();
}

// Wraps one payload as a file with a single chunk whose stated size is right, so a refusal must
// come from the payload and not from the frame around it.
std::string FileOf(std::uint32_t id, const std::string& payload)
{
    return ZelkTest::StudyFileBuilder().RawChunk(id, static_cast<std::uint32_t>(payload.size()), payload).Build();
}

} // namespace

TEST_F(PlexaModelFileReaderTest, EachSectionFillsItsOwnModel)
{
    const std::string study = ThreeModelStudy(false);
    ASSERT_FALSE(study.empty());

    // The saved study puts a separator before its first model too, so section -1 holds no mesh,
    // yet it loads and sets up the jaws' defaults.
    ASSERT_TRUE(Load(study, -1));
    for (const CMySubObject& subObject : m_object->subObjects)
        ASSERT_EQ(subObject.faceCount, 0u);
    EXPECT_EQ(m_object->visibleJaws, 3);
    ASSERT_EQ(m_object->jawTransforms.size(), 1u);
    EXPECT_EQ(m_object->jawTransforms[0].name, L"From bite-index");

    // Models 0 and 2 differ by where tooth 11 stands, so a reader that took the wrong section
    // would give the wrong matrix below.
    for (const int model : { 0, 2 }) {
        SCOPED_TRACE(model);
        ASSERT_TRUE(Load(study, model));
        for (const int slot : { 0, 256, 11, 287 }) {
            const CMySubObject& subObject = m_object->subObjects[slot];
            EXPECT_EQ(subObject.kind, 2) << slot;
            EXPECT_EQ(subObject.faceCount, 4u) << slot;
            EXPECT_EQ(subObject.vertexIndexCount, 4u) << slot;
            // The box has the same numbers in all four slots and both models: moving tooth 11
            // changes its matrix, not its vertices or the box around them.
            EXPECT_FLOAT_EQ(subObject.boundBox.max.x, 10.5f) << slot;
            EXPECT_FLOAT_EQ(subObject.boundBox.min.y, -1.25f) << slot;
        }
        // Four parts of four vertices and four faces each. The other two models would have brought
        // the count to 48.
        EXPECT_EQ(m_object->vertexCount, 16u);
        EXPECT_EQ(m_object->loadedFaceCount, 16u);
        // The upper tooth stands where its model put it, turned by the view's quarter turn.
        CMyMatrix expected;
        // For model 0 the shift is zero and the quarter turn is checked alone; for model 2 the
        // tooth's own shift of 2 comes on top. The order of the two calls matters, as a turn and a
        // shift cannot be swapped.
        expected.RotateZ(-90);
        expected.Translate(float(model), 0, 0);
        const CMyMatrix& tooth = m_object->subObjects[11].matrix;
        for (int i = 0; i < 16; ++i)
            EXPECT_NEAR(tooth.m[i], expected.m[i], 1e-9) << i;
    }
}

TEST_F(PlexaModelFileReaderTest, ArchCurvesAndPointListsReadWithXMirrored)
{
    // The study was written with x = 1 for the upper curve and -4 for the lower one, and both
    // signs come back reversed while y and z stay.
    ASSERT_TRUE(Load(ThreeModelStudy(false), 1));
    ASSERT_EQ(m_object->upperArchCurve.size(), 1u);
    EXPECT_EQ(m_object->upperArchCurve[0], CMyPoint(-1, 2, 3));
    ASSERT_EQ(m_object->lowerArchCurve.size(), 2u);
    EXPECT_EQ(m_object->lowerArchCurve[0], CMyPoint(4, 5, 6));
    ASSERT_EQ(m_object->pointLists[2].size(), 1u);
    EXPECT_EQ(m_object->pointLists[2][0], CMyPoint(-1, 1, 1));

    // A list number beyond the four is read and dropped.
    Zelk::Utils::ChunkOutput points;
    // An entry is one byte for the list number and then a point. The valid numbers are 0 to 3, so
    // 4 must be passed over without failing the file and without losing the entry after it.
    points.WriteU8(4);
    points.WritePoint(Zelk::Math::Point(1, 2, 3));
    points.WriteU8(0);
    points.WritePoint(Zelk::Math::Point(1, 2, 3));
    ASSERT_TRUE(Load(FileOf(Ids::kGavartArchPoints, points.GetPayload()), -1));
    EXPECT_EQ(m_object->pointLists[0].size(), 1u);
}

TEST_F(PlexaModelFileReaderTest, PicturesOfTheFirstModelDoNotLoseTheSecondModelsMeshes)
{
    // The pictures belong to model 0, and model 1 is the one asked for. The reader has to step
    // over them exactly, or it would miss the separator and the meshes that follow.
    ASSERT_TRUE(Load(ThreeModelStudy(true), 1));
    EXPECT_EQ(m_object->subObjects[287].faceCount, 4u);
    EXPECT_EQ(m_object->vertexCount, 16u);
}

TEST_F(PlexaModelFileReaderTest, LowerRecordsStandInTheLowerJawsBaseFrame)
{
    // Slot 263 moves the lower jaw's parts read after it; slot 33 stays as placed.
    std::string record263 = MeshRecord(263 * 256);
    // Give slot 263 a translation by rewriting its placement: the matrix starts after the name.
    Zelk::Math::Matrix lift;
    lift.Translate(0, 0, 5);
    // The placement starts at byte 17: the leading byte, the code, the second number, then the
    // name as a length and one character of four bytes. It is 16 doubles, hence the step of 8 in
    // the loop.
    const std::size_t matrixAt = 1 + 4 + 4 + 4 + 4;
    for (int i = 0; i < 16; ++i)
        std::memcpy(&record263[matrixAt + 8 * i], &lift.m[i], 8);
    // The order of the records matters: 263 comes first because it moves what is read after it.
    // 0x11F00 is slot 287 in the lower jaw, and 0x2100 is slot 33 in the upper one.
    const std::string file = ZelkTest::StudyFileBuilder()
                                 .RawChunk(Ids::kGeometryObjectWritten, record263.size(), record263)
                                 .RawChunk(Ids::kGeometryObjectWritten, MeshRecord(0x11F00).size(), MeshRecord(0x11F00))
                                 .RawChunk(Ids::kGeometryObjectWritten, MeshRecord(0x2100).size(), MeshRecord(0x2100))
                                 .Build();
    ASSERT_TRUE(Load(file, -1));
    CMyMatrix turn;
    turn.RotateZ(-90);
    // The expected lower matrix is the view's turn followed by the lift of 5 along z taken from
    // slot 263, although slot 287 was itself written with an untouched placement.
    CMyMatrix lower = turn;
    lower.Translate(0, 0, 5);
    for (int i = 0; i < 16; ++i) {
        EXPECT_NEAR(m_object->subObjects[287].matrix.m[i], lower.m[i], 1e-9) << i;
        EXPECT_NEAR(m_object->subObjects[33].matrix.m[i], turn.m[i], 1e-9) << i;
    }
    // The second record's corners follow the first record's vertices.
    EXPECT_EQ(m_object->subObjects[287].faces[0].vertexIndex[0], 3u);
    EXPECT_EQ(m_object->subObjects[33].faces[0].vertexIndex[2], 8u);
}

TEST_F(PlexaModelFileReaderTest, BrokenFilesAndRecordsAreRefused)
{
    // 0xB00 is 11 times 256, so the sound record goes to slot 11.
    const std::string mesh = MeshRecord(0xB00);
    // Strings with zero bytes are given with their length, as they would otherwise end at the
    // first zero. An id cut short counts as the end of the file and still loads, while a whole id
    // without its whole size is refused. Code 512 * 256 is the first one past slot 511. A point
    // takes 12 bytes and a list entry 13, so 13 bytes are no whole curve and 12 no whole entry.
    const struct {
        const char* name;
        std::string file;
        bool loads;
    } rows[] = {
        { "header only", std::string("QVR\x06", 4), true },
        { "any header", std::string("\0\0\0\0", 4), true },
        { "three bytes", std::string("QVR", 3), false },
        { "three bytes of an id", std::string("QVR\x06\x11\x03\0", 7), true },
        { "id without its size", std::string("QVR\x06\x11\x03\0\0", 8), false },
        { "id and half a size", std::string("QVR\x06\x11\x03\0\0\x01\0", 10), false },
        { "mesh", FileOf(Ids::kGeometryObjectWritten, mesh), true },
        { "code beyond the slots", FileOf(Ids::kGeometryObjectWritten, MeshRecord(512 * 256)), false },
        { "corner beyond the vertices", FileOf(Ids::kGeometryObjectWritten, MeshRecord(0xB00, 3)), false },
        { "unpacked size off", FileOf(Ids::kGeometryObjectWritten, MeshRecord(0xB00, 2, 1)), false },
        { "packed size beyond the record", FileOf(Ids::kGeometryObjectWritten, MeshRecord(0xB00, 2, 0, 50)), false },
        { "mesh record cut", FileOf(Ids::kGeometryObjectWritten, mesh.substr(0, 40)), false },
        { "arch curve not whole points", FileOf(Ids::kGavartArchUpper, std::string(13, '\0')), false },
        { "point list not whole entries", FileOf(Ids::kGavartArchPoints, std::string(12, '\0')), false },
        { "payload past the end", ZelkTest::StudyFileBuilder().RawChunk(0x777, 100, "short").Build(), false },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(Load(row.file, -1), row.loads);
    }
    // The last two calls go past the Load helper, since that always writes a file: here there is
    // no path at all, and then a path with nothing behind it.
    m_object = std::make_unique<CMyObject>();
    EXPECT_FALSE(LoadModelFile(*m_object, nullptr, 0));
    EXPECT_FALSE(LoadModelFile(*m_object, m_dir.FilePath(QStringLiteral("none.qvr")).toStdWString().c_str(), 0));
}

TEST_F(PlexaModelFileReaderTest, OnlyTheChosenSectionIsRead)
{
    // The same separator is written under two ids, and both must begin a new section. The three
    // meshes go to slots 11, 12 and 13, so the filled slot tells which section was read.
    const std::string separator = ZelkTest::NextGeometryPayload(L"next", L"", 0);
    const std::string file = ZelkTest::StudyFileBuilder()
                                 .RawChunk(Ids::kGeometryObjectWritten, MeshRecord(0xB00).size(), MeshRecord(0xB00))
                                 .RawChunk(Ids::kNextGeometryWritten, separator.size(), separator)
                                 .RawChunk(Ids::kGeometryObjectWritten, MeshRecord(0xC00).size(), MeshRecord(0xC00))
                                 .RawChunk(Ids::kNextGeometryFirst, separator.size(), separator)
                                 .RawChunk(Ids::kGeometryObjectWritten, MeshRecord(0xD00).size(), MeshRecord(0xD00))
                                 .Build();
    const struct {
        int section;
        int slot;
    } rows[] = { { -1, 11 }, { 0, 12 }, { 1, 13 } };
    // All three slots are checked for each section, so a mesh leaking in from a neighbour fails
    // the test as well as a missing one.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.section);
        ASSERT_TRUE(Load(file, row.section));
        for (const int slot : { 11, 12, 13 })
            EXPECT_EQ(m_object->subObjects[slot].faceCount, slot == row.slot ? 1u : 0u) << slot;
    }
    // Asking for a section the file does not have is no error; the file is read to its end and the
    // scene stays empty.
    ASSERT_TRUE(Load(file, 5));
    EXPECT_EQ(m_object->vertexCount, 0u);
}

TEST_F(PlexaModelFileReaderTest, TheModelListComesFromTheSeparators)
{
    std::vector<std::wstring> names;
    // The pictures are included so that the name list, too, has to get past records that are not
    // separators.
    ASSERT_TRUE(ReadModelNames(Write(ThreeModelStudy(true)).c_str(), names));
    EXPECT_EQ(names, (std::vector<std::wstring> { L"model 0", L"model 1", L"model 2" }));
    // Two bytes are too few for a separator's contents, so the list is refused instead of returned
    // with a broken name.
    const std::string cut = ZelkTest::StudyFileBuilder().RawChunk(Ids::kNextGeometryWritten, 2, "ab").Build();
    EXPECT_FALSE(ReadModelNames(Write(cut).c_str(), names));
    EXPECT_FALSE(ReadModelNames(nullptr, names));
}

TEST_F(PlexaModelFileReaderTest, OlderRecordsAreReadByTheirOwnLayouts)
{
    // A mesh record with the nerve fields after it, then a mesh that must still be found.
    std::string nerve = MeshRecord(0xB00);
    // The tail is a flag, a float, a count of 2 and the two points that count announces. It
    // follows a complete mesh record inside the same chunk, so the mesh must be kept.
    Zelk::Utils::ChunkOutput tail;
    tail.WriteU8(1);
    tail.WriteFloat(2.5f);
    tail.WriteU32(2);
    tail.WritePoint(Zelk::Math::Point(1, 2, 3));
    tail.WritePoint(Zelk::Math::Point(4, 5, 6));
    nerve += tail.GetPayload();
    // The early bite record ends after its hinge points.
    Zelk::Utils::ChunkOutput bite;
    Zelk::Math::Matrix biteMatrix;
    bite.WriteMatrix(biteMatrix);
    bite.WriteFloat(10.0f);
    bite.WritePoint(Zelk::Math::Point(0, 40, 0));
    bite.WritePoint(Zelk::Math::Point(0, -40, 0));
    // 16 doubles, one float and two points of 12 bytes: 128 + 4 + 24 = 156. The check makes sure
    // that the size stated for the chunk below is the true one.
    ASSERT_EQ(bite.GetPayload().size(), 156u);
    // The mesh in slot 288 comes last on purpose: it is found only if both older records were left
    // at their right ends, and it shows what the bite record does to a lower part.
    const std::string file = ZelkTest::StudyFileBuilder()
                                 .RawChunk(Ids::kGeometryObjectLast, nerve.size(), nerve)
                                 .RawChunk(Ids::kGeometry302, 156, bite.GetPayload())
                                 .RawChunk(Ids::kGeometryObjectWritten, MeshRecord(0x12000).size(), MeshRecord(0x12000))
                                 .Build();
    ASSERT_TRUE(Load(file, -1));
    EXPECT_EQ(m_object->subObjects[11].faceCount, 1u);
    EXPECT_EQ(m_object->subObjects[288].faceCount, 1u);
    // The hinge opening of 10 degrees turns the lower jaw: its matrix is no longer the quarter turn alone.
    CMyMatrix turn;
    turn.RotateZ(-90);
    EXPECT_NE(m_object->subObjects[288].matrix, turn);
    // Slot 11 is in the upper jaw, so the hinge must leave it with the view's quarter turn alone.
    EXPECT_EQ(m_object->subObjects[11].matrix, turn);

    // Coincident hinge points: no frame, the lower jaw keeps its place.
    Zelk::Utils::ChunkOutput flat;
    // The hinge axis runs from one point to the other. With both at the origin it has no length
    // and so no direction to turn about, and the 10 degrees must have no effect rather than spoil
    // the matrix.
    flat.WriteMatrix(biteMatrix);
    flat.WriteFloat(10.0f);
    flat.WritePoint(Zelk::Math::Point(0, 0, 0));
    flat.WritePoint(Zelk::Math::Point(0, 0, 0));
    const std::string coincident = ZelkTest::StudyFileBuilder()
                                       .RawChunk(Ids::kGeometry302, 156, flat.GetPayload())
                                       .RawChunk(Ids::kGeometryObjectWritten, MeshRecord(0x12000).size(), MeshRecord(0x12000))
                                       .Build();
    ASSERT_TRUE(Load(coincident, -1));
    EXPECT_EQ(m_object->subObjects[288].matrix, turn);
}

// The study files the fuzzer starts from, as the program writes them; with ZELK_FUZZ_SEEDS set they
// go to its "plexamodel" subfolder.
TEST(PlexaModelFileFuzzSeeds, ReadersKeepTheirPromises)
{
    // A study without added models is a seed as well, beside the two full ones with and without
    // pictures.
    Zelk::Studies::Study empty(true);
    std::string emptyBytes;
    ASSERT_TRUE(empty.SaveStudyToBuffer(emptyBytes));
    std::vector<QByteArray> seeds;
    for (const std::string& bytes : { ThreeModelStudy(true), ThreeModelStudy(false), emptyBytes })
        seeds.push_back(QByteArray::fromStdString(bytes));
    // The seeds go through the fuzz target in the ordinary test run too, so a broken promise on
    // sound files shows without starting the fuzzer.
    for (const QByteArray& seed : seeds)
        EXPECT_TRUE(ZelkTest::FuzzPlexaModelFile(reinterpret_cast<const std::uint8_t*>(seed.constData()), std::size_t(seed.size())));
    EXPECT_TRUE(ZelkTest::WriteFuzzSeeds("plexamodel", seeds));
}
