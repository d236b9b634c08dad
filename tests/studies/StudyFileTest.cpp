/*
 * Tests reading and writing of study files, from the four header bytes up to a full save and
 * reload. Most cases build a file in memory, with declared chunk sizes that may disagree with the
 * payload, and load it from the buffer; the others go through a temporary folder. A file is a
 * header followed by chunks, each with a four-byte id, a four-byte size and its payload. Many
 * checks look at the model count even after a failed load, because models read before the failure
 * stay in the study.
 */
#include "support/StudyFileBuilder.h"
#include "StudyTestSupport.h"

#include "support/TempDir.h"
#include "zelk/utils/ChunkInput.h"
#include "zelk/utils/ChunkOutput.h"
#include "StudyTestSupport.h"
#include "zelk/geometry/OwnedScene.h"
#include "zelk/geometry/SceneAllInterfaces.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/studies/Study.h"
#include "zelk/studies/StudyFile.h"
#include "zelk/utils/Progress.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using Zelk::Utils::ChunkInput;
using Zelk::Utils::ChunkOutput;
using Zelk::Studies::Study;
using Zelk::Studies::StudyFile;
using ZelkTest::NextGeometryPayload;
using ZelkTest::StudyFileBuilder;
using ZelkTest::U32Bytes;

namespace {

// Packs the header with the first signature character in the lowest byte and the version in the
// highest: 'V', 'X', 0x60, 6 gives 0x06605856, which in little-endian order is the bytes V, X,
// 0x60, 6. Each part is widened to unsigned before its shift, so version 255 does not overflow a
// signed int.
std::uint32_t Header(char a, char b, unsigned char c, std::uint8_t version)
{
    return std::uint32_t(static_cast<unsigned char>(a)) | std::uint32_t(static_cast<unsigned char>(b)) << 8
        | std::uint32_t(c) << 16 | std::uint32_t(version) << 24;
}

std::wstring ToWide(const QString& text)
{
    return text.toStdWString();
}

// Callers dereference the result directly, so they assert the model count first.
const Zelk::Geometry::Geometry* Model(const Study& study, unsigned index)
{
    return study.GetGeometry(index);
}

} // namespace

// Judges each header twice, by the check alone and by a real load, so that the two cannot drift
// apart.
TEST(StudyFileTest, SignaturesAndVersions)
{
    struct Row {
        const char* name;
        // Kept as bytes and not as a number, because two of the rows are shorter than a full
        // header.
        std::string header;
        StudyFile::HeaderCheck expected;
    };
    // Version 6 is the highest accepted and 7 the first refused. Raising the written version means
    // moving both limits here, and the "up to 6" text in the log test.
    const Row rows[] = {
        { "vexa, written version", U32Bytes(Header('V', 'X', 0x60, 6)), StudyFile::HeaderCheck::Accepted },
        { "vexa, version 0", U32Bytes(Header('V', 'X', 0x60, 0)), StudyFile::HeaderCheck::Accepted },
        { "vexa2, version 3", U32Bytes(Header('V', 'X', 0x05, 3)), StudyFile::HeaderCheck::Accepted },
        { "qvs, version 1", U32Bytes(Header('Q', 'V', 'S', 1)), StudyFile::HeaderCheck::Accepted },
        { "k4m refused", U32Bytes(Header('K', '4', 'M', 6)), StudyFile::HeaderCheck::UnknownSignature },
        { "lite refused", U32Bytes(Header('L', 'T', 'E', 6)), StudyFile::HeaderCheck::UnknownSignature },
        { "signature bytes swapped", U32Bytes(Header('X', 'V', 0x60, 6)),
            StudyFile::HeaderCheck::UnknownSignature },
        { "newer version refused", U32Bytes(Header('V', 'X', 0x60, 7)),
            StudyFile::HeaderCheck::NewerVersion },
        { "newest possible version refused", U32Bytes(Header('Q', 'V', 'S', 255)),
            StudyFile::HeaderCheck::NewerVersion },
        { "three bytes", std::string("VX\x60", 3), StudyFile::HeaderCheck::UnknownSignature },
        { "empty", std::string(), StudyFile::HeaderCheck::UnknownSignature },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(StudyFile::CheckHeader(row.header.data(), row.header.size()), row.expected);
        Study study(false);
        // A header without any chunks is a complete file, so the load succeeds exactly when the
        // header is accepted.
        EXPECT_EQ(study.LoadStudyFromBuffer(row.header.data(), row.header.size(), false),
            row.expected == StudyFile::HeaderCheck::Accepted);
    }
}

TEST(StudyFileTest, RefusalsAreLogged)
{
    struct Row {
        const char* name;
        std::uint32_t header;
        // Searched for as part of the log, so other text may stand around it.
        const char* logged;
    };
    const Row rows[] = {
        { "unknown signature", Header('K', '4', 'M', 6), "Unknown study file" },
        { "newer version", Header('V', 'X', 0x60, 9),
            "Study file format 9 is newer than this program reads (up to 6)" },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Has to exist before the load, since the message is written during it.
        ZelkTest::LogCapture log;
        const std::string file = U32Bytes(row.header);
        Study study(false);
        EXPECT_FALSE(study.LoadStudyFromBuffer(file.data(), file.size(), false));
        EXPECT_NE(log.Read().find(row.logged), std::string::npos) << log.Read();
    }
}

TEST(StudyFileTest, HeaderOnlyFileLoadsOneEmptyModel)
{
    ZelkTest::TempDir dir;
    // A version 3 header and nothing after it. The length is given, so no closing zero gets into
    // the file.
    const QString path = dir.WriteFile(QStringLiteral("empty.vexa"), QByteArray("VX\x60\x03", 4));
    Study study(false);
    study.SetSourceStudyFile(ToWide(path), nullptr);
    ASSERT_TRUE(study.Load());
    // No chunk describes a model, yet one is there after the load. Creating it must not mark the
    // study as modified.
    EXPECT_EQ(study.GetGeometryCount(), 1u);
    EXPECT_EQ(study.GetCurrentGeometryIndex(), 0u);
    EXPECT_TRUE(study.IsLoaded());
    EXPECT_FALSE(study.IsModified());
    EXPECT_TRUE(study.HasFile());
}

TEST(StudyFileTest, MissingFileAndMissingNameFail)
{
    ZelkTest::LogCapture log;
    Study unnamed(false);
    EXPECT_FALSE(unnamed.LoadStudy(false));
    EXPECT_NE(log.Read().find("Study name not set"), std::string::npos);

    Study missing(false);
    missing.SetSourceStudyFile(L"/nonexistent-folder/none.vexa", nullptr);
    EXPECT_FALSE(missing.Load());
    // A file that cannot be opened leaves no model behind, unlike a file that holds only a header.
    EXPECT_EQ(missing.GetGeometryCount(), 0u);
    EXPECT_FALSE(missing.IsLoaded());
    EXPECT_NE(
        log.Read().find("Can not open file '/nonexistent-folder/none.vexa' for reading"), std::string::npos);
}

TEST(StudyFileTest, UnknownChunkIsSkippedWithItsMessage)
{
    ChunkOutput zero;
    // This 1 is expected back as IsEmptyStudy(), which shows that reading went on after the
    // skipped chunk.
    zero.WriteU32(1);
    const std::string file
        = StudyFileBuilder().RawChunk(0x7777, 5, std::string("abcde")).Chunk(0x1890, zero).Build();
    ZelkTest::QtMessageCollector messages;
    Study study(false);
    ASSERT_TRUE(study.LoadStudyFromBuffer(file.data(), file.size(), false));
    EXPECT_TRUE(study.IsEmptyStudy());
    ASSERT_EQ(messages.Messages().size(), 1u);
    // The id is printed in decimal: 0x7777 is 30583.
    EXPECT_EQ(messages.Messages()[0], "Unknown chunk : 30583");

    // Volume slices of a comparison study are skipped without a message.
    const std::string slices = StudyFileBuilder().RawChunk(0x100, 3, "abc").Chunk(0x1890, zero).Build();
    Study comparison(false);
    // Has to be set before the load, which is when the slices are met.
    comparison.SetSkipVolumeBitmaps();
    ASSERT_TRUE(comparison.LoadStudyFromBuffer(slices.data(), slices.size(), false));
    EXPECT_TRUE(comparison.IsEmptyStudy());
    // The collector has been listening since the first load, so a count still at 1 means the
    // second load added no message.
    EXPECT_EQ(messages.Messages().size(), 1u);
}

// Every reader is bounded to its chunk and the next chunk is read from the chunk's end.
TEST(StudyFileTest, ReadersAreBoundToTheirChunk)
{
    // A valid payload for chunk 0x1872. In the rows below the fault lies in the framing around it,
    // not in the model.
    const std::string model = NextGeometryPayload(L"first", L"", 0);
    struct Row {
        const char* name;
        std::string file;
        bool loads;
        // Models present after the load, also when it fails.
        std::size_t models;
    };
    // RawChunk takes the declared size apart from the bytes, so the two can disagree. In the text
    // row a count of 3 needs 4 + 3 * 4 = 16 bytes but the chunk declares 8, so the read must fail
    // even though the next chunk has bytes to spare. At the end of a file, two stray bytes are
    // ignored, while four make a whole id and the absent size is then an error.
    const Row rows[] = {
        { "reader reads less than the chunk holds",
            StudyFileBuilder()
                .RawChunk(0x1890, 9, U32Bytes(1) + "xxxxx")
                .RawChunk(0x1872, model.size(), model)
                .Build(),
            true, 1 },
        { "text count reaching into the next chunk",
            StudyFileBuilder()
                .RawChunk(0x1870, 8, U32Bytes(3) + "abcd")
                .RawChunk(0x1872, model.size(), model)
                .Build(),
            false, 0 },
        { "chunk size past the end of the file",
            StudyFileBuilder().RawChunk(0x1872, model.size() + 1, model).Build(), false, 1 },
        { "unknown chunk past the end of the file",
            StudyFileBuilder().RawChunk(0x1872, model.size(), model).RawChunk(0x4444, 100, "abc").Build(),
            false, 1 },
        { "stray bytes shorter than an id",
            StudyFileBuilder().RawChunk(0x1872, model.size(), model).Bytes("\x90\x18").Build(), true, 1 },
        { "id without its size (four bytes)",
            StudyFileBuilder().RawChunk(0x1872, model.size(), model).Bytes(U32Bytes(0x1890)).Build(), false,
            1 },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Study study(false);
        EXPECT_EQ(study.LoadStudyFromBuffer(row.file.data(), row.file.size(), false), row.loads);
        EXPECT_EQ(study.GetGeometryCount(), row.models);
    }
}

// Older writers counted characters outside the Basic Multilingual Plane 4 bytes too many.
TEST(StudyFileTest, LegacyOverCountedTextSizesStillLoad)
{
    // Two characters outside the plane here and one in the note make three, so an old writer
    // declared 3 * 4 = 12 bytes too many.
    const std::wstring name = L"Kiefer \U0001F9B7\U0001F600";
    const std::string first = NextGeometryPayload(name, L"note \U00010400", 1);
    // Has no such characters, so its declared size is the true one in every row.
    const std::string second = NextGeometryPayload(L"second", L"", 0);
    struct Row {
        const char* name;
        std::string file;
    };
    // In the last row the declared end lies 12 bytes past the end of the file. That must still
    // load, although a plain surplus of one byte at the same place is refused in the test above.
    const Row rows[] = {
        { "true sizes",
            StudyFileBuilder()
                .RawChunk(0x1872, first.size(), first)
                .RawChunk(0x1872, second.size(), second)
                .Build() },
        { "over-counted, chunk in the middle",
            StudyFileBuilder()
                .RawChunk(0x1872, first.size() + 12, first)
                .RawChunk(0x1872, second.size(), second)
                .Build() },
        { "over-counted, last chunk of the file",
            StudyFileBuilder()
                .RawChunk(0x1872, second.size(), second)
                .RawChunk(0x1872, first.size() + 12, first)
                .Build() },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Study study(false);
        ASSERT_TRUE(study.LoadStudyFromBuffer(row.file.data(), row.file.size(), false));
        ASSERT_EQ(study.GetGeometryCount(), 2u);
        // The rows place this model first or last, so it is found by name. If the name came back
        // damaged, the name check below fails whichever model was picked.
        const Zelk::Geometry::Geometry* withEmoji = Model(study, RecordsOf(*Model(study, 0)).GetName() == name ? 0 : 1);
        EXPECT_EQ(RecordsOf(*withEmoji).GetName(), name);
        EXPECT_EQ(RecordsOf(*withEmoji).GetConsultationNote(), L"note \U00010400");
        EXPECT_TRUE(RecordsOf(*withEmoji).IsSetupCopy());
    }

    // Any other surplus is taken at its word: the next chunk starts at the declared end, here in the
    // middle of the second chunk, whose text then reads as a chunk running past the end.
    const std::string wrong = StudyFileBuilder()
                                  .RawChunk(0x1872, first.size() + 8, first)
                                  .RawChunk(0x1872, second.size(), second)
                                  .Build();
    // A surplus of 8 would match two characters, but the payload holds three, so it is not taken
    // for the old miscount.
    Study study(false);
    EXPECT_FALSE(study.LoadStudyFromBuffer(wrong.data(), wrong.size(), false));
    EXPECT_EQ(study.GetGeometryCount(), 1u);
}

TEST(StudyFileTest, WrittenTextSizesAreTrue)
{
    ChunkOutput chunk;
    chunk.WriteText(L"a\U0001F600b");
    // Four bytes for the count, then four for each of the three characters. The emoji takes no
    // more than a letter.
    EXPECT_EQ(chunk.GetSize(), 4u + 3 * 4);
    const std::string payload = chunk.GetPayload();
    ChunkInput in(payload.data(), payload.size());
    std::wstring text;
    ASSERT_TRUE(in.ReadText(text));
    EXPECT_EQ(text, L"a\U0001F600b");
    EXPECT_EQ(in.GetRemaining(), 0u);
    // Multiplied by 4, this is the surplus an old writer would have declared for the text.
    EXPECT_EQ(in.GetSupplementaryCharCount(), 1u);
}

TEST(StudyFileTest, PrimitivesRoundTrip)
{
    // The sixteen values all differ, so a swapped or transposed element shows, and most have no
    // exact float form, so storing them in less than double precision shows too.
    Zelk::Math::Matrix matrix;
    for (int i = 0; i < 16; ++i)
        matrix[i] = 1.0 / (i + 3) - 0.25 * i;
    // The values are written without type marks or padding, so the reads below must follow the
    // same order and widths.
    ChunkOutput out;
    out.WriteU8(0xAB);
    out.WriteU16(0xBEEF);
    out.WriteU32(0xDEADBEEF);
    out.WriteI32(-43521);
    out.WriteFloat(-0.1f);
    out.WriteDouble(1.0 / 3.0);
    out.WritePoint(Zelk::Math::Point(1.5f, -2.25f, 1e-7f));
    out.WriteMatrix(matrix);
    out.WriteFlagByte(true);
    // Written as a plain byte but read back as a flag, to show that 1 counts as true and 2 does
    // not.
    out.WriteU8(2);
    const std::string bytes = out.GetPayload();
    // The sum is 165 bytes. The point is three floats and the matrix sixteen doubles.
    ASSERT_EQ(bytes.size(), 1u + 2 + 4 + 4 + 4 + 8 + 12 + 128 + 1 + 1);
    // The U8 and the U16 take bytes 0 to 2, so the U32 starts at 3.
    EXPECT_EQ(bytes.substr(3, 4), std::string("\xEF\xBE\xAD\xDE", 4)); // little-endian

    ChunkInput in(bytes.data(), bytes.size());
    std::uint8_t u8 = 0;
    std::uint16_t u16 = 0;
    std::uint32_t u32 = 0;
    std::int32_t i32 = 0;
    float f = 0;
    double d = 0;
    Zelk::Math::Point p;
    Zelk::Math::Matrix m;
    // Both flags start at the opposite of the expected result, so a read that leaves its output
    // alone is noticed.
    bool one = false;
    bool two = true;
    // && works from left to right, which keeps the reads in the order of the writes and stops at
    // the first failure.
    ASSERT_TRUE(in.ReadU8(u8) && in.ReadU16(u16) && in.ReadU32(u32) && in.ReadI32(i32) && in.ReadFloat(f)
        && in.ReadDouble(d) && in.ReadPoint(p) && in.ReadMatrix(m) && in.ReadFlagByte(one)
        && in.ReadFlagByte(two));
    EXPECT_EQ(u8, 0xAB);
    EXPECT_EQ(u16, 0xBEEF);
    EXPECT_EQ(u32, 0xDEADBEEFu);
    EXPECT_EQ(i32, -43521);
    EXPECT_EQ(f, -0.1f);
    EXPECT_EQ(d, 1.0 / 3.0);
    EXPECT_EQ(p.x, 1.5f);
    EXPECT_EQ(p.z, 1e-7f);
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(m[i], matrix[i]);
    EXPECT_TRUE(one);
    EXPECT_FALSE(two) << "a flag byte of 2 is false";

    // All 165 bytes are used up by now. A read past the end must leave the 7 in place and turn the
    // input bad.
    std::uint32_t past = 7;
    EXPECT_FALSE(in.ReadU32(past));
    EXPECT_EQ(past, 7u);
    EXPECT_FALSE(in.IsGood());
}

TEST(StudyFileTest, SaveReplacesTheFileOnlyWhenComplete)
{
    ZelkTest::TempDir dir;
    const QString target = dir.WriteFile(QStringLiteral("case.vexa"), QByteArray("old contents"));
    ASSERT_TRUE(StudyFile::WriteFileReplacing(ToWide(target), std::string("new contents")));
    QFile file(target);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("new contents"));
    // Closed so that the same QFile can be opened again after the second write.
    file.close();
    // The new contents go through a file with this suffix, which must be gone after a successful
    // write.
    EXPECT_FALSE(QFile::exists(target + QStringLiteral(".save")));

    // The temporary file cannot be made: the study that is there stays as it was.
    ASSERT_TRUE(QDir(dir.Path()).mkdir(QStringLiteral("case.vexa.save")));
    // A folder now has the temporary file's name, so the write has to fail before it touches the
    // target.
    EXPECT_FALSE(StudyFile::WriteFileReplacing(ToWide(target), std::string("lost")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("new contents"));
}

TEST(StudyFileTest, SavedStudyLoadsBack)
{
    ZelkTest::TempDir dir;
    Study original(true);
    Zelk::Geometry::Geometry* model = original.GetGeometry(0);
    RecordsOf(*model).SetName(L"Upper and lower");
    ZelkTest::AddTetrahedron(*model, 0x10000, L"Mandible");
    // The flag is saved as it is set and not worked out from the contents: the study holds an
    // object and still has to load back as empty.
    original.SetEmptyStudy(true);
    original.SetSavePath(ToWide(dir.FilePath(QStringLiteral("case.qvs"))), nullptr, true);
    ASSERT_TRUE(original.SaveStudy());
    // The path was given as .qvs but the study is written as .vexa, so the reload below asks the
    // study for its path.
    EXPECT_EQ(original.GetSavePath(), ToWide(dir.FilePath(QStringLiteral("case.vexa"))));
    EXPECT_FALSE(original.IsModified());
    EXPECT_TRUE(original.HasFile());
    EXPECT_FALSE(QFile::exists(dir.FilePath(QStringLiteral("case.vexa.save"))));

    Study loaded(false);
    loaded.SetSourceStudyFile(original.GetSavePath(), nullptr);
    ASSERT_TRUE(loaded.Load());
    ASSERT_EQ(loaded.GetGeometryCount(), 1u);
    EXPECT_EQ(RecordsOf(*Model(loaded, 0)).GetName(), L"Upper and lower");
    ASSERT_EQ(ZelkTest::ObjectsOf(Model(loaded, 0)).size(), 1u);
    EXPECT_EQ(ZelkTest::ObjectsOf(Model(loaded, 0))[0]->GetObjectParameters().name, L"Mandible");
    EXPECT_TRUE(loaded.IsEmptyStudy());
}

TEST(StudyFileTest, ProgressFollowsTheChunksAndEndsAtTheFileSize)
{
    // With its 4-byte payload this chunk takes 12 bytes, so cutting 2 bytes off the file leaves it
    // half a value short.
    ChunkOutput zero;
    zero.WriteU32(0);
    const std::string model = NextGeometryPayload(L"m", L"", 0);
    const std::string file
        = StudyFileBuilder().RawChunk(0x1872, model.size(), model).Chunk(0x1890, zero).Build();
    struct Row {
        const char* name;
        std::string bytes;
        bool loads;
        std::vector<int> values;
    };
    const int size = static_cast<int>(file.size());
    // Header, then the chunk's id and size, then its payload.
    const int firstEnd = static_cast<int>(4 + 8 + model.size());
    // The whole file reports the end of each chunk and then the file size once more, so the size
    // appears twice. A load that fails still ends at the size of its buffer: the cut file jumps
    // from the first chunk's end to size - 2, and the unknown signature goes straight to 4.
    const Row rows[] = {
        { "whole file", file, true, { firstEnd, size, size } },
        { "cut in the second chunk", file.substr(0, file.size() - 2), false, { firstEnd, size - 2 } },
        { "unknown signature", "abcd", false, { 4 } },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ZelkTest::RecordingProgress progress;
        Study study(false);
        // Called for the progress pointer; the bytes come from the buffer, so the path is not
        // opened.
        study.SetSourceStudyFile(L"unused", &progress);
        EXPECT_EQ(study.LoadStudyFromBuffer(row.bytes.data(), row.bytes.size(), false), row.loads);
        ASSERT_EQ(progress.ranges.size(), 1u);
        EXPECT_EQ(progress.ranges[0], std::make_pair(0, static_cast<int>(row.bytes.size())));
        EXPECT_EQ(progress.values, row.values);
        EXPECT_EQ(progress.GetValue(), static_cast<int>(row.bytes.size()));
    }
}
