/*
 * Feeds damaged laboratory files to the reader and checks that it refuses them in a controlled
 * way. One test cuts a full file at each length, one pairs hand-made bad chunks with the log line
 * that must explain the refusal, and two send mutated and intact files through the shared fuzz
 * target. The bad chunks are valid up to the field under test, so that the refusal comes from the
 * intended check and not from an earlier one.
 */
#include "LabFileBuilder.h"
#include "LabModelReaderFuzzTarget.h"

#include "zelk/geometry/LabModel.h"
#include "zelk/math/Point.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>

using Zelk::Geometry::LabModel;
using Zelk::Math::Point;
using Zelk::Utils::ChunkOutput;
using ZelkTest::LabFace;
using ZelkTest::LabFileBuilder;
using ZelkTest::LoadBuffer;
using ZelkTest::MakeMeshPayload;
using ZelkTest::MakeMeshPayloadWithCounts;

namespace {

// Three vertices as flat x, y, z values, and one face over them. Rows that falsify a count or an
// index start from these, so the true numbers are 3 and 1.
const std::vector<float> kTriangle = { 0, 0, 0, 1, 0, 0, 0, 1, 0 };
const std::vector<LabFace> kFace = { { { 0, 1, 2 }, 0, 11 } };

// Gives a file that already holds a valid mesh, for rows whose chunk refers to objects or faces.
// It returns by value, so a row can append to its copy without affecting the others.
LabFileBuilder WithMesh()
{
    LabFileBuilder file;
    file.Chunk(256, MakeMeshPayload(kTriangle, kFace));
    return file;
}

// Returns the four stored bytes of v as a string, so that raw payloads can be joined with +.
std::string U32(std::uint32_t v)
{
    ChunkOutput c;
    c.WriteU32(v);
    return c.GetPayload();
}

} // namespace

TEST(LabModelRobustnessTest, EveryCutOfAFullFileIsReadOrRefusedCleanly)
{
    LabFileBuilder file = ZelkTest::MakeFullFile();
    ChunkOutput brackets;
    brackets.WriteZeros(10400);
    file.Chunk(6020, brackets);
    ChunkOutput points;
    points.WriteZeros(2880);
    file.Chunk(1236, points);
    // These references look into the builder, so they are taken after the last Chunk call.
    const std::string& bytes = file.Bytes();
    const std::vector<std::size_t>& ends = file.ChunkEnds();
    for (std::size_t length = 0; length < bytes.size(); ++length) {
        // Whole chunks read; a cut chunk id (under 4 bytes) ends the file; anything else is refused.
        std::size_t lastEnd = 4;
        // The ends are in ascending order, so the last match is the nearest chunk end at or before
        // the cut. Before the first end the start value 4 stands, the size of the file header.
        for (std::size_t end : ends)
            if (end <= length)
                lastEnd = end;
        // If a chunk ends at 100, cuts at 100 to 103 load and a cut at 104 is refused, because a
        // whole id then lacks its size. The test for length >= 4 must come first: for shorter cuts
        // the unsigned subtraction would wrap round.
        const bool whole = length >= 4 && length - lastEnd < 4;
        const std::string cut = bytes.substr(0, length);
        LabModel model;
        ASSERT_EQ(LoadBuffer(cut, model), whole) << "cut at " << length;
    }
}

TEST(LabModelRobustnessTest, HostileFilesAreRefusedWithTheirLogLine)
{
    // One bad file: a builder function, run inside the loop, and the text that must appear in the
    // log.
    struct Row {
        const char* name;
        std::function<LabFileBuilder()> make;
        const char* log;
    };
    // Stands in for whichever size a row does not mean to falsify.
    const std::uint32_t packedAuto = 0xFFFFFFFFu;
    const Row rows[] = {
        { "counts disagree with the unpacked size",
            [&] {
                LabFileBuilder f;
                // A vertex takes 12 bytes and a face 14, so 3 vertices and 1 face need 50; the
                // declared 49 contradicts the counts.
                f.Chunk(256, MakeMeshPayloadWithCounts(kTriangle, kFace, 3, 1, 3 * 12 + 13, packedAuto));
                return f;
            },
            "LoadCompressedZELKData read error (7)" },
        { "huge vertex count",
            [&] {
                LabFileBuilder f;
                // 300000000 vertices of 12 bytes are exactly 3600000000, which still fits in 32
                // bits. The sizes therefore agree, and the refusal has to come from the memory
                // check.
                f.Chunk(
                    256, MakeMeshPayloadWithCounts(kTriangle, kFace, 300000000u, 0, 3600000000u, packedAuto));
                return f;
            },
            "LoadCompressedZELKData memory error (2)" },
        { "packed size past the chunk",
            [&] {
                LabFileBuilder f;
                f.Chunk(256, MakeMeshPayloadWithCounts(kTriangle, kFace, 3, 1, packedAuto, 100000));
                return f;
            },
            "LoadCompressedZELKData read error (5)" },
        { "vertex index past the vertices",
            [&] {
                LabFileBuilder f;
                // Three vertices allow the indices 0 to 2, so 3 is the first one past the end.
                f.Chunk(256, MakeMeshPayload(kTriangle, { { { 0, 1, 3 }, 0, 11 } }));
                return f;
            },
            "LoadCompressedZELKData read error (8)" },
        { "inflates short",
            [&] {
                LabFileBuilder f;
                // The declared 62 bytes match 4 vertices and 1 face, so the size check passes. The
                // stream holds only the 50 bytes of the real triangle and ends early.
                f.Chunk(256, MakeMeshPayloadWithCounts(kTriangle, kFace, 4, 1, 4 * 12 + 14, packedAuto));
                return f;
            },
            "LoadCompressedZELKData uncompress error (2)" },
        { "broken zlib stream",
            [&] {
                std::string payload = MakeMeshPayload(kTriangle, kFace);
                // The bytes are changed in the finished payload, so its length stays right and
                // inflating is what fails. The expected text carries no error number, since damage
                // to a stream can show up in more than one way.
                payload[18] = static_cast<char>(payload[18] ^ 0x55);
                payload[19] = static_cast<char>(payload[19] ^ 0x55);
                LabFileBuilder f;
                f.Chunk(256, payload);
                return f;
            },
            "LoadCompressedZELKData uncompress error" },
        { "second mesh chunk",
            [&] {
                LabFileBuilder f = WithMesh();
                // This mesh would be valid on its own; it is refused for being the second in the
                // file.
                f.Chunk(256, MakeMeshPayload(kTriangle, kFace));
                return f;
            },
            "LoadCompressedZELKData read error (6)" },
        { "contour count past the chunk",
            [&] {
                LabFileBuilder f = WithMesh();
                // A contour point takes 16 bytes, a position and a face number. 0x10000000 of them
                // make 2^32 bytes, which is 0 in 32-bit arithmetic, so a check that multiplied in
                // 32 bits would let this count through.
                f.Chunk(6054, U32(0) + U32(0x10000000u));
                return f;
            },
            "LoadZELKToothContours read error (2)" },
        { "contour face past the mesh",
            [&] {
                LabFileBuilder f = WithMesh();
                ChunkOutput c;
                c.WriteU32(0);
                c.WriteU32(1);
                c.WritePoint(Point(0, 0, 0));
                // The mesh has one face, so 0 is the only valid face number here.
                c.WriteU32(1);
                f.Chunk(6054, c);
                return f;
            },
            "LoadZELKToothContours read error (4)" },
        { "contour before the mesh",
            [&] {
                // The contour is well formed and names face 0; without a mesh there is no face for
                // it to refer to.
                LabFileBuilder f;
                ChunkOutput c;
                c.WriteU32(0);
                c.WriteU32(1);
                c.WritePoint(Point(0, 0, 0));
                c.WriteU32(0);
                f.Chunk(6054, c);
                return f;
            },
            "LoadZELKToothContours read error (2)" },
        { "contour of tooth 32",
            [&] {
                LabFileBuilder f = WithMesh();
                // Teeth are numbered 0 to 31 here. The point count is 0, so nothing but the tooth
                // number can cause the refusal.
                f.Chunk(6054, U32(32) + U32(0));
                return f;
            },
            "LoadZELKToothContours read error (2)" },
        { "region face count past the chunk",
            [&] {
                LabFileBuilder f = WithMesh();
                ChunkOutput c;
                // The zeros fill the fields ahead of the face count, so the reader gets as far as
                // the count itself.
                c.WriteZeros(12);
                c.WriteZeros(511);
                c.WriteU32(0xFFFFFFFFu);
                f.Chunk(5200, c);
                return f;
            },
            "LoadZELKRegions read error (5)" },
        { "picture bytes past the chunk",
            [&] {
                LabFileBuilder f;
                ChunkOutput c;
                c.WriteCountedLocalText(L"a");
                c.WriteCountedLocalText(L"b");
                // Both texts are complete, which leaves the byte count as the one bad field.
                c.WriteU32(0xFFFFFF00u);
                f.Chunk(6100, c);
                return f;
            },
            "LoadZELKImageData read error (3)" },
        { "picture name past the chunk",
            [&] {
                LabFileBuilder f;
                f.Chunk(6100, U32(0x7FFFFFFFu) + "ab");
                return f;
            },
            "LoadZELKImageData read image name error" },
        { "attached file bytes past the chunk",
            [&] {
                LabFileBuilder f;
                ChunkOutput c;
                c.WriteCountedLocalText(L"a");
                c.WriteU32(1000);
                c.WriteBytes("xy", 2);
                f.Chunk(6400, c);
                return f;
            },
            "LoadZELKAttachedFile read error (4)" },
        { "symmetry count past the chunk",
            [&] {
                LabFileBuilder f;
                ChunkOutput c;
                c.WriteZeros(45);
                c.WriteU32(0x20000000u);
                f.Chunk(2200, c);
                return f;
            },
            "LoadZELKSymetry read error (6)" },
        { "symmetry chunk longer than its lists",
            [&] {
                LabFileBuilder f;
                ChunkOutput c;
                // 45 fixed bytes and two zero counts of 4 bytes make a complete chunk with empty
                // lists; the one byte left over is the error.
                c.WriteZeros(45 + 8 + 1);
                f.Chunk(2200, c);
                return f;
            },
            "LoadZELKSymetry read error (14)" },
        { "partial name record",
            [&] {
                LabFileBuilder f = WithMesh();
                ChunkOutput c;
                c.WriteZeros(49);
                f.Chunk(801, c);
                return f;
            },
            "LoadZELKObjectNameAndColor read error (1)" },
        { "partial tooth measurement record",
            [&] {
                LabFileBuilder f;
                ChunkOutput c;
                // A record takes 31 bytes, a flag and two 15-byte points. Here one whole record is
                // followed by 30 bytes of a second.
                c.WriteZeros(31 + 30);
                f.Chunk(2101, c);
                return f;
            },
            "LoadZELKMeasurements read error (1)" },
        { "arch chunk one byte short",
            [&] {
                LabFileBuilder f;
                ChunkOutput c;
                c.WriteZeros(103);
                f.Chunk(2301, c);
                return f;
            },
            "LoadZELKArches read error (1)" },
        { "bracket chunk one byte long",
            [&] {
                LabFileBuilder f;
                ChunkOutput c;
                // The right size is 32 records of 325 bytes, 10400 in all.
                c.WriteZeros(10401);
                f.Chunk(6020, c);
                return f;
            },
            "LoadZELKLabBrackets read error (1)" },
        { "cut tooth points",
            [&] {
                LabFileBuilder f;
                ChunkOutput c;
                // The right size is 32 teeth with 6 points of 15 bytes, 2880 in all.
                c.WriteZeros(2879);
                f.Chunk(1236, c);
                return f;
            },
            "LoadZELKLabToothMeasurements read error (1)" },
        { "chunk running past the end of the file",
            [&] {
                LabFileBuilder f;
                // Raw is used because Chunk would write a size that matches its payload; here 100
                // bytes are declared and 4 follow.
                f.Raw(U32(9998) + U32(100) + U32(7));
                return f;
            },
            "LoadZELKFile read error in chunk 9998" },
        { "skipped chunk running past the end of the file",
            [&] {
                LabFileBuilder f;
                // A chunk that the reader skips must have its size checked against the file as
                // well.
                f.Raw(U32(4660) + U32(100) + U32(7));
                return f;
            },
            "LoadZELKFile read error in chunk 4660" },
        { "chunk id without its size",
            [&] {
                LabFileBuilder f;
                f.Raw(U32(9998) + "ab");
                return f;
            },
            "LoadZELKFile read error in chunk 9998" },
        { "digest chunk of 15 bytes",
            [&] {
                LabFileBuilder f;
                f.Chunk(10000, std::string(15, 'x'));
                return f;
            },
            "LoadZELKFile digest read error" },
        { "digest-fed chunk of partial records",
            [&] {
                LabFileBuilder f;
                f.Chunk(1100, std::string(4, 'x'));
                return f;
            },
            "LoadZELKFile digest read error" },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const LabFileBuilder file = row.make();
        // The capture is made anew for each row, so a line logged by an earlier row cannot satisfy
        // this one.
        ZelkTest::LabLogCapture log;
        LabModel model;
        EXPECT_FALSE(LoadBuffer(file.Bytes(), model));
        EXPECT_NE(log.Read().find(row.log), std::string::npos) << log.Read();
    }
}

// A short fuzz run kept in the test suite; the libFuzzer harness runs the same target for longer.
TEST(LabModelRobustnessTest, MutatedFilesKeepTheReaderSound)
{
    LabFileBuilder file = ZelkTest::MakeFullFile();
    ChunkOutput state;
    state.WriteU8(0);
    state.WriteU8(11);
    state.WriteU32(1);
    file.Chunk(1400, state);
    const std::string seed = file.Bytes();
    // The seed is fixed and std::mt19937 yields the same sequence on each platform, so the run
    // number in a failure message is enough to repeat it.
    std::mt19937 random(20261216);
    // Values at the edges of checks: the largest signed and unsigned numbers, a count whose
    // product with 16 wraps to 0, and 31 and 32 on either side of the last tooth limit.
    const std::uint32_t hostile[] = { 0, 1, 0x7FFFFFFFu, 0xFFFFFFFFu, 0x10000000u, 31, 32 };
    for (int run = 0; run < 1500; ++run) {
        std::string input = seed;
        const int edits = 1 + static_cast<int>(random() % 4);
        for (int e = 0; e < edits; ++e) {
            // The input keeps at least 4 bytes through all edits, so this remainder never divides
            // by zero.
            const std::size_t at = random() % input.size();
            switch (random() % 3) {
            case 0:
                input[at] = static_cast<char>(random());
                break;
            case 1:
                // Near the end of the input the edit is skipped, as replacing there would make the
                // input longer.
                if (at + 4 <= input.size()) {
                    const std::string value = U32(hostile[random() % (sizeof(hostile) / sizeof(hostile[0]))]);
                    input.replace(at, 4, value);
                }
                break;
            default:
                // Cuts the input at the chosen place but leaves 4 bytes: at = 2 gives a length of
                // 4, at = 50 gives 50.
                input.resize(std::max<std::size_t>(at, 4));
                break;
            }
        }
        ASSERT_TRUE(
            ZelkTest::FuzzLabModelReader(reinterpret_cast<const std::uint8_t*>(input.data()), input.size()))
            << "run " << run;
    }
}

// Checks that the starting files themselves pass the fuzz target. The variable is empty in an
// ordinary run, and then nothing is written to disk.
TEST(LabModelRobustnessTest, FuzzSeedsKeepTheReaderSound)
{
    // The files the fuzzer starts from; with ZELK_FUZZ_SEEDS set they go to its "qvr" subfolder.
    ZelkTest::LabFileBuilder mesh;
    mesh.Chunk(256, ZelkTest::MakeTwoTeethMesh());
    ZelkTest::LabFileBuilder versionOne(1);
    versionOne.Chunk(256, ZelkTest::MakeTwoTeethMesh());
    const std::string seeds[] = { ZelkTest::MakeFullFile().Bytes(), mesh.Bytes(), versionOne.Bytes() };
    const QString folder = qEnvironmentVariable("ZELK_FUZZ_SEEDS");
    if (!folder.isEmpty()) {
        ASSERT_TRUE(QDir().mkpath(folder + QStringLiteral("/qvr")));
    }
    int index = 0;
    for (const std::string& seed : seeds) {
        SCOPED_TRACE(index);
        EXPECT_TRUE(ZelkTest::FuzzLabModelReader(reinterpret_cast<const std::uint8_t*>(seed.data()), seed.size()));
        if (!folder.isEmpty()) {
            // The files are numbered seed-0 to seed-2, and a later run overwrites them. The QFile
            // closes itself at the end of this block.
            QFile file(folder + QStringLiteral("/qvr/seed-%1.qvr").arg(index));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(seed.data(), qint64(seed.size()));
        }
        ++index;
    }
}
