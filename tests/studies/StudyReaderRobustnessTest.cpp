/*
 * Damages study files and checks that the reader either refuses them or is left with a study that
 * still holds together. Two tests start from the bytes of a study saved here and cut or mutate
 * them; a third puts hand-built chunks with lying length fields behind a small valid head. Plain
 * loads use a fresh study each time, while FuzzStudyReader does the deeper check of loading,
 * saving and opening again. Each test creates a QuietScope first, since the log prefix and Qt's
 * message handler are process-wide and have to be put back when it ends.
 */
#include "support/StudyFileBuilder.h"
#include "StudyReaderFuzzTarget.h"
#include "StudyTestSupport.h"

#include "zelk/geometry/Geometry.h"
#include "zelk/utils/ChunkOutput.h"
#include "zelk/studies/MeshPacking.h"
#include "zelk/studies/Study.h"
#include "zelk/utils/Log.h"

#include <QtGlobal>

#include <gtest/gtest.h>

#include <iterator>
#include <random>
#include <set>

using Zelk::Utils::ChunkOutput;
using Zelk::Studies::MeshPacking;
using Zelk::Studies::Study;
using ZelkTest::U32Bytes;

namespace {

// Keeps failed reads out of the log file and unknown-chunk messages off the console.
class QuietScope {
public:
    // The old prefix is fetched in the initializer list, before the body overwrites it, because
    // the destructor has to put it back.
    QuietScope()
        : m_prefix(Zelk::Utils::GetLogFilePrefix())
    {
        Zelk::Utils::SetLogFilePrefix(L"/nonexistent-zelk-test-logs/");
        // A lambda without captures converts to the plain function pointer Qt wants. The call
        // returns the handler that was active before, which the destructor reinstalls.
        m_handler = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    }
    ~QuietScope()
    {
        qInstallMessageHandler(m_handler);
        Zelk::Utils::SetLogFilePrefix(m_prefix);
    }

private:
    std::wstring m_prefix;
    QtMessageHandler m_handler = nullptr;
};

// A study of three models with objects, parameters and extras: every chunk kind written.
std::string GoodFile()
{
    Study study(false);
    for (int m = 0; m < 3; ++m) {
        study.AddGeometry(std::make_shared<Zelk::Geometry::Geometry>());
        // Index m is the model just added as long as Study(false) starts with no model of its own.
        Zelk::Geometry::Geometry* model = study.GetGeometry(m);
        // U+1F9B7 does not fit in 16 bits: UTF-16 needs a surrogate pair for it, a 32-bit wchar_t
        // a single unit.
        model->SetName(L"model \U0001F9B7");
        model->SetSetupCopy(m == 2);
        // The models get 1, 2 and 3 objects, six in all, so the file has models with one object
        // and with several.
        for (int o = 0; o <= m; ++o)
            ZelkTest::AddTetrahedron(*model, 0x1100 + o, L"object");
    }
    study.SetEmptyStudy(true);
    std::string bytes;
    // EXPECT and not ASSERT, because ASSERT returns without a value and does not compile in a
    // function that returns a string.
    EXPECT_TRUE(study.SaveStudyToBuffer(bytes));
    return bytes;
}

// Offsets at which a chunk ends (and the next one would start).
std::set<std::size_t> ChunkEnds(const std::string& file)
{
    // Chunks start behind a 4-byte file header, so offset 4 counts as a boundary although no chunk
    // ends there.
    std::set<std::size_t> ends { 4 };
    std::size_t at = 4;
    while (at + 8 <= file.size()) {
        std::uint32_t size = 0;
        // The size follows the 4-byte id, lowest byte first, so the highest byte is shifted in
        // first: 2C 01 00 00 gives 0x12C, or 300. The cast keeps bytes from 0x80 up from being
        // sign-extended.
        for (int i = 3; i >= 0; --i)
            size = size << 8 | static_cast<unsigned char>(file[at + 4 + i]);
        at += 8 + size;
        ends.insert(at);
    }
    return ends;
}

bool LoadBytes(const std::string& bytes)
{
    Study study(false);
    return study.LoadStudyFromBuffer(bytes.data(), bytes.size(), false);
}

// Builds one object chunk whose counts and sizes are taken as given and never compared with the
// packed bytes, so a caller can make each of them lie. The outer chunk size is computed from the
// real payload and stays right, which leaves the inner field as the only thing to trip over. With
// withNerve the id becomes 0x312 and a tail is added that announces pathCount points but holds
// none.
std::string ObjectChunk(std::uint32_t faceCount, std::uint32_t vertexCount, std::uint32_t unpackedSize,
    std::uint32_t packedSizeField, const std::string& packed, bool withNerve = false,
    std::uint32_t pathCount = 0)
{
    ChunkOutput out;
    out.WriteU8(1);
    out.WriteI32(0x1100);
    out.WriteU32(0xFFFFFFFF);
    out.WriteText(L"x");
    out.WriteMatrix(Zelk::Math::Matrix());
    out.WritePoint(Zelk::Math::Point());
    out.WriteI32(-1);
    out.WriteU32(faceCount);
    out.WriteU32(vertexCount);
    out.WriteU32(unpackedSize);
    out.WriteU32(packedSizeField);
    out.WriteBytes(packed.data(), packed.size());
    out.WriteU8(0);
    if (withNerve) {
        out.WriteU8(1);
        out.WriteFloat(1.0f);
        out.WriteU32(pathCount);
    }
    const std::string payload = out.GetPayload();
    return U32Bytes(withNerve ? 0x312 : 0x311) + U32Bytes(static_cast<std::uint32_t>(payload.size()))
        + payload;
}

std::string Packed(const std::string& unpacked)
{
    std::string packed;
    EXPECT_TRUE(MeshPacking::Deflate(unpacked, packed));
    return packed;
}

// One face (0, 1, index) over three vertices, 0x311 layout.
std::string OneFace(std::uint32_t thirdCorner)
{
    // The block is 50 bytes: 3 corners of 4 bytes, 2 single bytes and 9 floats of 4 bytes, or 12 +
    // 2 + 36. The rows below pass this 50 as the unpacked size, so both change together.
    ChunkOutput out;
    out.WriteU32(0);
    out.WriteU32(1);
    out.WriteU32(thirdCorner);
    out.WriteU8(1);
    out.WriteU8(0);
    for (int i = 0; i < 9; ++i)
        out.WriteFloat(float(i));
    return out.GetPayload();
}

} // namespace

TEST(StudyReaderRobustnessTest, TruncatedAtEveryOffset)
{
    QuietScope quiet;
    const std::string file = GoodFile();
    // If the whole file did not load, the failures expected below would prove nothing.
    ASSERT_TRUE(LoadBytes(file));
    const std::set<std::size_t> ends = ChunkEnds(file);
    // The walk over the chunk sizes has to land exactly on the end of the file; otherwise the
    // offsets in the set are not real boundaries.
    ASSERT_EQ(*ends.rbegin(), file.size());
    for (std::size_t length = 0; length < file.size(); ++length) {
        const std::string cut = file.substr(0, length);
        // A cut between chunks, or less than an id after one, is an earlier, shorter study; any other
        // cut is a failed load.
        const auto after = ends.upper_bound(length);
        // std::prev(after) is the last boundary at or before the cut. With a chunk ending at 40,
        // cuts at 40 to 43 have to load and a cut at 44, which holds a whole id, has to fail. Cuts
        // at 0 to 3 lack the file header and fail too.
        const bool betweenChunks = length >= 4 && after != ends.begin() && length - *std::prev(after) < 4;
        EXPECT_EQ(LoadBytes(cut), betweenChunks) << "cut at " << length << " of " << file.size();
    }
}

TEST(StudyReaderRobustnessTest, HostileSizesAndCounts)
{
    QuietScope quiet;
    const std::string model = ZelkTest::NextGeometryPayload(L"m", L"", 0);
    const std::string head = ZelkTest::StudyFileBuilder().RawChunk(0x1872, model.size(), model).Build();
    const std::string goodMesh = OneFace(2);
    const std::string goodPacked = Packed(goodMesh);
    struct Row {
        const char* name;
        std::string chunks;
        const char* logged;
    };
    // Each row spoils one thing, and the logged text pins which check caught it, as a bare failure
    // could come from anywhere. In the huge unpacked size row the counts agree with the size,
    // 0x10000000 faces of 14 bytes being 0xE0000000, so the size check passes and inflating has to
    // fail. In the row with a text count past the chunk, the next chunk supplies bytes that a
    // reader bounded only by the file would take for text.
    const Row rows[] = {
        { "chunk size 0xFFFFFFFF", U32Bytes(0x1890) + U32Bytes(0xFFFFFFFF) + U32Bytes(1),
            "Study::LoadStudy stopped at chunk 0x1890" },
        { "text count 0xFFFFFFFF", U32Bytes(0x1870) + U32Bytes(8) + U32Bytes(0xFFFFFFFF) + "abcd",
            "Study::FC_NEXTGEOMETRY read error(1)" },
        { "text count past the chunk",
            U32Bytes(0x1870) + U32Bytes(8) + U32Bytes(2) + "abcd" + U32Bytes(0x1890) + U32Bytes(4)
                + U32Bytes(1),
            "Study::FC_NEXTGEOMETRY read error(1)" },
        { "face count 0xFFFFFFFF", ObjectChunk(0xFFFFFFFF, 3, 50, goodPacked.size(), goodPacked),
            "Study::LoadChunkGEOMETRYOBJECT mesh size error" },
        { "vertex count 0xFFFFFFFF", ObjectChunk(1, 0xFFFFFFFF, 50, goodPacked.size(), goodPacked),
            "Study::LoadChunkGEOMETRYOBJECT mesh size error" },
        { "unpacked size 0xFFFFFFFF", ObjectChunk(1, 3, 0xFFFFFFFF, goodPacked.size(), goodPacked),
            "Study::LoadChunkGEOMETRYOBJECT mesh size error" },
        { "counts matching a huge unpacked size",
            ObjectChunk(0x10000000, 0, 0xE0000000, goodPacked.size(), goodPacked),
            "Study::LoadChunkGEOMETRYOBJECT uncompress error" },
        { "packed size 0xFFFFFFFF", ObjectChunk(1, 3, 50, 0xFFFFFFFF, goodPacked),
            "Study::LoadChunkGEOMETRYOBJECT read error(11)" },
        { "packed size one short",
            ObjectChunk(1, 3, 50, goodPacked.size() - 1, goodPacked.substr(0, goodPacked.size() - 1)),
            "Study::LoadChunkGEOMETRYOBJECT uncompress error" },
        { "inflates shorter than the counts",
            ObjectChunk(1, 3, 50, Packed(goodMesh.substr(0, 40)).size(), Packed(goodMesh.substr(0, 40))),
            "Study::LoadChunkGEOMETRYOBJECT uncompress error" },
        { "inflates longer than the counts",
            ObjectChunk(1, 3, 50, Packed(goodMesh + "xx").size(), Packed(goodMesh + "xx")),
            "Study::LoadChunkGEOMETRYOBJECT uncompress error" },
        { "packed bytes not zlib", ObjectChunk(1, 3, 50, 10, std::string(10, '\x55')),
            "Study::LoadChunkGEOMETRYOBJECT uncompress error" },
        { "corner index equal to the vertex count",
            ObjectChunk(1, 3, 50, Packed(OneFace(3)).size(), Packed(OneFace(3))),
            "Study::LoadChunkGEOMETRYOBJECT mesh index error" },
        { "corner index 0xFFFFFFFF",
            ObjectChunk(1, 3, 50, Packed(OneFace(0xFFFFFFFF)).size(), Packed(OneFace(0xFFFFFFFF))),
            "Study::LoadChunkGEOMETRYOBJECT mesh index error" },
        { "path point count 0xFFFFFFFF",
            ObjectChunk(1, 3, 50, goodPacked.size(), goodPacked, true, 0xFFFFFFFF),
            "Study::LoadChunkGEOMETRYOBJECT read error(16)" },
        { "vertex extra counts 0xFFFFFFFF",
            U32Bytes(0x39441) + U32Bytes(12) + U32Bytes(0x1100) + U32Bytes(0xFFFFFFFF) + U32Bytes(0xFFFFFFFF),
            "Study::LoadChunkGEOMETRYOBJECT_VERTEX_EXTRA read error" },
    };
    // The fixture itself loads.
    ASSERT_TRUE(LoadBytes(head + ObjectChunk(1, 3, 50, goodPacked.size(), goodPacked)));
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A new capture for each row keeps the log lines of earlier rows from satisfying this one.
        ZelkTest::LogCapture log;
        Study study(false);
        const std::string file = head + row.chunks;
        EXPECT_FALSE(study.LoadStudyFromBuffer(file.data(), file.size(), false));
        EXPECT_NE(log.Read().find(row.logged), std::string::npos) << log.Read();
        // Whatever stays of a failed object names no missing vertex.
        EXPECT_TRUE(
            ZelkTest::FuzzStudyReader(reinterpret_cast<const std::uint8_t*>(file.data()), file.size()));
    }
}

// A short fuzz run kept in the test suite; the libFuzzer harness runs the same target for longer.
TEST(StudyReaderRobustnessTest, MutatedFilesBreakNoPromise)
{
    QuietScope quiet;
    const std::string seed = GoodFile();
    // The fixed seed gives the same inputs on each run of a build, so the input number in a
    // failure message leads back to its bytes.
    std::mt19937 random(20261216);
    for (int i = 0; i < 3000; ++i) {
        std::string input = seed;
        const int steps = 1 + static_cast<int>(random() % 6);
        for (int s = 0; s < steps; ++s) {
            // The modulo needs a non-empty input; the check at the end of each step restores the
            // seed when an erase has removed everything.
            const std::size_t at = random() % input.size();
            switch (random() % 5) {
            case 0:
                input[at] = static_cast<char>(input[at] ^ (1 << (random() % 8)));
                break;
            case 1:
                input[at] = static_cast<char>(random() % 256);
                break;
            case 2:
                // Near the end erase removes just the bytes that are left.
                input.erase(at, 1 + random() % 8);
                break;
            case 3:
                input.insert(at, 1 + random() % 8, static_cast<char>(random() % 256));
                break;
            default:
                // Big counts and sizes are where readers go wrong.
                if (at + 4 <= input.size())
                    input.replace(at, 4,
                        U32Bytes(random() % 2 ? 0xFFFFFFFFu : static_cast<std::uint32_t>(random() % 4096)));
                break;
            }
            if (input.empty())
                input = seed;
        }
        // Both a refused file and one that loads consistently count as success here, so no
        // mutation needs an expected load result.
        ASSERT_TRUE(
            ZelkTest::FuzzStudyReader(reinterpret_cast<const std::uint8_t*>(input.data()), input.size()))
            << "input " << i;
    }
}
