/*
 * Checks the file level of the laboratory model reader: which headers it accepts, how it passes
 * over chunks, when a digest marks a model as original, and how it names the model and reports
 * progress. Cases on content load bytes from memory, while those on names, progress and missing
 * files use a temporary folder and LoadZELKFile. LabLogCapture and RecordingProgress pick up what
 * the reader says along the way. The digest cases compute their expected MD5 here, so the record
 * writer and the digest helper have to agree on the byte layout.
 */
#include "LabFileBuilder.h"

#include "zelk/geometry/LabModel.h"
#include "zelk/geometry/LabModelReader.h"
#include "zelk/math/MD5.h"
#include "zelk/utils/Progress.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstring>

using Zelk::Geometry::LabModel;
using Zelk::Geometry::LabModelReader;
using Zelk::Utils::ChunkOutput;
using ZelkTest::LabFileBuilder;
using ZelkTest::LoadBuffer;

namespace {

// Keeps what the reader reports so that a test can look at it afterwards: the last range, the
// values in the order they came, and the number of steps. Limits of -1 show that no range was set,
// which a 0 could not.
class RecordingProgress : public Zelk::Utils::Progress {
public:
    void SetRange(int minimum, int maximum) override
    {
        // The parameters hide the fields of the same names, so this-> is needed to reach the
        // fields.
        this->minimum = minimum;
        this->maximum = maximum;
    }
    void SetValue(int value) override { values.push_back(value); }
    void Step() override { ++steps; }

    int minimum = -1;
    int maximum = -1;
    int steps = 0;
    std::vector<int> values;
};

// Payload of one chunk 1400 record for jaw 0: two key bytes and a 32-bit state, six bytes in all.
// DigestOfStateChunk has to keep to the same order and size.
std::string StateRecord(std::uint8_t part, std::uint32_t state)
{
    ChunkOutput c;
    c.WriteU8(0);
    c.WriteU8(part);
    c.WriteU32(state);
    return c.GetPayload();
}

// The digest of one chunk 1400 record, fed field by field as the laboratory feeds it.
void DigestOfStateChunk(std::uint8_t part, std::uint32_t state, unsigned char digest[16])
{
    Zelk::Math::MD5 md5;
    md5.UpdateInt(1400);
    // The payload size is fed after the id and before the bytes, so this 6 must match the length
    // of what StateRecord returns.
    md5.UpdateInt(6);
    md5.UpdateByte(0);
    md5.UpdateByte(part);
    // The state is fed low byte first: 1 goes in as 1, 0, 0, 0 and 0x101 as 1, 1, 0, 0.
    for (int k = 0; k < 4; ++k)
        md5.UpdateByte(static_cast<int>((state >> (8 * k)) & 0xFF));
    md5.Finalize(digest);
}

} // namespace

TEST(LabModelFileTest, HeaderVersions)
{
    struct Row {
        const char* header;
        bool accepted;
    };
    // A bare four-byte header counts as a whole file without chunks. Version 2 lies between
    // accepted ones and must still fail, so the check can't be a simple range.
    const Row rows[] = {
        { "QVR\x01", true },
        { "QVR\x03", true },
        { "QVR\x04", true },
        { "QVR\x02", false },
        { "QVR\x05", false },
        { "QVX\x03", false },
        { "QV", false },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.header);
        ZelkTest::LabLogCapture log;
        LabModel model;
        // strlen gives the full length because none of the headers holds a zero byte.
        const std::string bytes(row.header, std::strlen(row.header));
        EXPECT_EQ(LoadBuffer(bytes, model), row.accepted);
        EXPECT_EQ(log.Read().find("Unknown Zelk model file") != std::string::npos, !row.accepted);
    }
}

TEST(LabModelFileTest, ChunksWithoutAReaderAreLoggedAndSkipped)
{
    // Unknown ids, and the ids only the digest pass reads.
    struct Row {
        std::uint32_t id;
        std::string payload;
        const char* logged;
    };
    // The log gives ids in hexadecimal, so 4660 appears as 1234 and 10000 as 2710.
    const Row rows[] = {
        { 4660, "xyz", "Skipped chunk 1234" },
        { 1000, std::string(85, '\1'), "Skipped chunk 3e8" },
        { 1100, std::string(3, '\1'), "Skipped chunk 44c" },
        { 1410, std::string(5, '\1'), "Skipped chunk 582" },
        { 2000, std::string(36, '\0'), "Skipped chunk 7d0" },
        { 10000, std::string(16, '\7'), "Skipped chunk 2710" },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.logged);
        LabFileBuilder file;
        file.Chunk(row.id, row.payload);
        // The reader has to step over the payload by its stated size, or it would not find this
        // chunk's header.
        ChunkOutput counter;
        counter.WriteU32(3);
        file.Chunk(9998, counter);
        ZelkTest::LabLogCapture log;
        LabModel model;
        ASSERT_TRUE(LoadBuffer(file.Bytes(), model));
        EXPECT_NE(log.Read().find(row.logged), std::string::npos) << log.Read();
        EXPECT_EQ(model.modificationCounter, 3u) << "reading goes on after the skipped chunk";
    }
}

TEST(LabModelFileTest, DigestMarksTheModelOriginal)
{
    unsigned char digest[16];
    DigestOfStateChunk(11, 1, digest);
    unsigned char emptyDigest[16];
    Zelk::Math::MD5().Finalize(emptyDigest);
    // The length is passed because a digest may hold zero bytes, at which a C string would end.
    const std::string good(reinterpret_cast<const char*>(digest), 16);
    const std::string empty(reinterpret_cast<const char*>(emptyDigest), 16);

    struct Row {
        const char* name;
        bool withState;
        std::uint32_t state;
        const std::string* stored;
        bool original;
    };
    // The mesh chunk is in each of these files but takes no part in the digest: the first row
    // matches without it, and the last matches the MD5 of no input at all. A null stored digest
    // means that chunk 10000 is left out.
    const Row rows[] = {
        { "matching digest", true, 1, &good, true },
        { "changed state byte", true, 0x101, &good, false },
        { "no digest chunk", true, 1, nullptr, false },
        { "no fed chunks and the digest of nothing", false, 0, &empty, true },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        LabFileBuilder file;
        file.Chunk(256, ZelkTest::MakeTwoTeethMesh());
        if (row.withState) {
            file.Chunk(1400, StateRecord(11, row.state));
        }
        if (row.stored)
            file.Chunk(10000, *row.stored);
        LabModel model;
        ASSERT_TRUE(LoadBuffer(file.Bytes(), model));
        EXPECT_EQ(model.original, row.original);
    }
}

TEST(LabModelFileTest, FlippedByteInAFedChunkIsDetected)
{
    unsigned char digest[16];
    DigestOfStateChunk(11, 1, digest);
    LabFileBuilder file;
    file.Chunk(1400, StateRecord(11, 1));
    file.Chunk(10000, std::string(reinterpret_cast<const char*>(digest), 16));
    // The payload starts after 4 bytes of file header and 8 of chunk header: offsets 12 and 13 are
    // jaw and part, 14 to 17 the state.
    std::string bytes = file.Bytes();
    LabModel model;
    ASSERT_TRUE(LoadBuffer(bytes, model));
    ASSERT_TRUE(model.original);
    // Every byte of the fed payload counts.
    for (std::size_t offset = 12; offset < 18; ++offset) {
        SCOPED_TRACE(offset);
        std::string flipped = bytes;
        flipped[offset] = static_cast<char>(flipped[offset] ^ 0x04);
        LabModel changed;
        // A digest that doesn't match is no reading error: the load succeeds and the model just
        // isn't marked original.
        ASSERT_TRUE(LoadBuffer(flipped, changed));
        EXPECT_FALSE(changed.original);
    }
}

TEST(LabModelFileTest, FileIsNamedAfterItsPathAndProgressEndsAtItsSize)
{
    const LabFileBuilder file = ZelkTest::MakeFullFile();
    ZelkTest::TempDir dir;
    const QString path
        = dir.WriteFile("lab model.qvr", QByteArray(file.Bytes().data(), int(file.Bytes().size())));
    RecordingProgress progress;
    LabModel model;
    LabModelReader reader(model);
    ASSERT_TRUE(reader.LoadZELKFile(path.toStdWString(), &progress, false));
    EXPECT_EQ(model.name, L"lab model.qvr");
    EXPECT_EQ(progress.minimum, 0);
    EXPECT_EQ(progress.maximum, static_cast<int>(file.Bytes().size()));
    ASSERT_FALSE(progress.values.empty());
    // Values may repeat but must not go back.
    for (std::size_t i = 1; i < progress.values.size(); ++i)
        EXPECT_LE(progress.values[i - 1], progress.values[i]);
    EXPECT_EQ(progress.values.back(), progress.maximum);
    // Extra values in between are allowed, but the end of each chunk has to be among those
    // reported.
    for (std::size_t end : file.ChunkEnds())
        EXPECT_NE(std::find(progress.values.begin(), progress.values.end(), static_cast<int>(end)),
            progress.values.end());
}

TEST(LabModelFileTest, MissingOrEmptyFileFailsQuietly)
{
    ZelkTest::TempDir dir;
    const QString empty = dir.WriteFile("empty.qvr", QByteArray());
    for (const QString& path : { empty, dir.FilePath("missing.qvr") }) {
        SCOPED_TRACE(path.toStdString());
        ZelkTest::LabLogCapture log;
        RecordingProgress progress;
        LabModel model;
        LabModelReader reader(model);
        EXPECT_FALSE(reader.LoadZELKFile(path.toStdWString(), &progress, false));
        // The progress still gets a range up to 1 and a single step, so a bar that is on show can
        // run to its end. Nothing is logged, unlike for a file with a bad header.
        EXPECT_EQ(progress.maximum, 1);
        EXPECT_EQ(progress.steps, 1);
        EXPECT_EQ(log.Read(), std::string());
    }
}

TEST(LabModelFileTest, NameIsCutAtTheLastBackslashBeforeAnySlash)
{
    const LabFileBuilder file = ZelkTest::MakeFullFile();
    ZelkTest::TempDir dir;
    const QString path
        = dir.WriteFile("case\\upper.qvr", QByteArray(file.Bytes().data(), int(file.Bytes().size())));
    LabModel model;
    LabModelReader reader(model);
    // Progress is optional: the reader accepts null.
    ASSERT_TRUE(reader.LoadZELKFile(path.toStdWString(), nullptr, false));
    EXPECT_EQ(model.name, L"upper.qvr");
}
