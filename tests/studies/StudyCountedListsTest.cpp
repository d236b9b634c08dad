// A count read from a chunk that asks for more bytes than the chunk has left fails that chunk's
// reader, with its log line, before anything is made or read for the list.
#include "StudyChunkTestSupport.h"

#include "zelk/geometry/OwnedScene.h"
#include "zelk/namedmatrices/NamedMatricesManager.h"
#include "zelk/geometry/SceneAllInterfaces.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/math/Matrix.h"
#include "zelk/studies/Study.h"
#include "zelk/utils/ChunkOutput.h"

#include <gtest/gtest.h>

#include <string>

using Zelk::Studies::Study;
using Zelk::Utils::ChunkOutput;

namespace {

// Chunk bytes of an id with a payload built by the caller.
template <class Fill>
std::string Chunk(std::uint32_t id, Fill fill)
{
    // The callback writes the payload into a fresh output, and ChunkBytes then puts the id around
    // the finished bytes. The counts inside the payload are the caller's own and need not match
    // what follows them.
    ChunkOutput out;
    fill(out);
    return ZelkTest::ChunkBytes(id, out.GetPayload());
}

// A saved model with one object of type 0x1100, then the chunks.
std::string AfterObject(const std::string& chunks)
{
    // The object comes first in the file because several of the chunks refer to type 0x1100. Its
    // model is taken from a real save, so the only bytes made by hand are those of the appended
    // chunk.
    Study study(true);
    ZelkTest::AddTetrahedron(*study.GetGeometry(0), 0x1100, L"Tooth");
    const std::string model = ZelkTest::ModelWithObjects(ZelkTest::Save(study));
    return ZelkTest::StudyFileBuilder().Bytes(model).Bytes(chunks).Build();
}

} // namespace

TEST(StudyCountedListsTest, CountBeyondTheChunkIsRefused)
{
    // Far more items than any row supplies. No row has even 100 bytes after its count, so 1000
    // items could not fit at a single byte each.
    constexpr std::uint32_t kHostile = 1000;
    // One refusal: the chunk bytes put after the model, and the log line that their reader must
    // leave.
    struct Row {
        const char* name;
        std::string chunks;
        const char* logged;
    };
    // The number in each expected log line is the place of the refused value among the values
    // read. A count at the very start gives 1, while a count after an object type gives 2. A
    // reader that went on past a bad count would fail later, with a different line or none.
    const Row rows[] = {
        { "stage matrices of an object",
            Chunk(0x350,
                [](ChunkOutput& c) {
                    c.WriteI32(0x1100);
                    // The narrow case: the count asks for two stages and the chunk holds one
                    // complete stage, so it is short by a single item.
                    c.WriteU32(2);
                    c.WriteI32(1);
                    c.WriteMatrix(Zelk::Math::Matrix());
                }),
            "Study::LoadChunkGEOMETRYOBJECT_NAMEDMATRICES read error(2)" },
        { "stage table of a model",
            Chunk(0x4D0,
                [](ChunkOutput& c) {
                    // Five entries are announced, but only one text follows, so the refusal comes
                    // at the first value.
                    c.WriteU32(5);
                    c.WriteU32(0);
                    c.WriteU32(1);
                    c.WriteU32(0);
                    c.WriteText(L"a");
                }),
            "Study::LoadChunkGEOMETRY_NAMEDMATRICES read error(1)" },
        { "aligner stage names",
            Chunk(0x2300,
                [](ChunkOutput& c) {
                    c.WriteU32(kHostile);
                    c.WriteU32(0);
                    c.WriteU32(0);
                    c.WriteU32(0);
                }),
            "Study::LoadChunkGEOMETRYOBJECT_ALIGNERSMATRICES read error(1)" },
        { "distance rows",
            Chunk(0x2450,
                [](ChunkOutput& c) {
                    c.WriteU32(kHostile);
                    c.WriteU32(0);
                    c.WriteI32(0);
                }),
            "Study::LoadChunkGEOMETRYOBJECT_ALIGNERS_DISTANCES read error(1)" },
        { "distances of a row",
            Chunk(0x2500,
                [](ChunkOutput& c) {
                    // The number of rows fits this time, so the reader gets past it and must
                    // refuse the count inside the row. That is why the expected line names
                    // rowSize.
                    c.WriteU32(1);
                    c.WriteU32(kHostile);
                    c.WriteI32(0);
                    c.WriteU32(0x1100);
                    c.WriteU32(0x1200);
                    c.WriteFloat(1.0f);
                }),
            "Study::LoadChunkGEOMETRYOBJECT_SETUP_DISTANCES read error(2 - rowSize)" },
        { "attachment types",
            Chunk(0x2501,
                [](ChunkOutput& c) {
                    c.WriteU32(kHostile);
                    c.WriteI32(0x1100);
                    c.WriteI32(1);
                }),
            "Study::LoadChunkATTACHMENT_TYPES read error(1)" },
        { "aligner limitations",
            Chunk(0x2610,
                [](ChunkOutput& c) {
                    c.WriteU32(kHostile);
                    c.WriteI32(0x1100);
                    c.WriteI32(0);
                }),
            "Geometry::LoadChunkAlignersLimitations read error (1)" },
        { "phantoms",
            Chunk(0x2400,
                [](ChunkOutput& c) {
                    c.WriteU32(kHostile);
                    c.WriteI32(0x1100);
                    c.WriteU8(1);
                }),
            "Study::LoadChunkGEOMETRYOBJECT_PHANTOMS read error(1)" },
        { "cephalometry diagnoses",
            Chunk(0x2504,
                [](ChunkOutput& c) {
                    c.WriteU32(kHostile);
                    c.WriteI32(0);
                    c.WriteText(L"");
                }),
            "Study::LoadCephalometryDiagnosisField read error(1)" },
        { "force vectors",
            Chunk(0x2800,
                [](ChunkOutput& c) {
                    c.WriteU32(kHostile);
                    c.WriteI32(0x1100);
                    c.WriteU32(0);
                    c.WriteFloat(0.0f);
                    c.WriteFloat(0.0f);
                    c.WriteI32(0);
                }),
            "Study::LoadGavartVectors read error(1)" },
        { "volume file names",
            Chunk(0x1C10,
                [](ChunkOutput& c) {
                    c.WriteU32(kHostile);
                    c.WriteText(L"a");
                }),
            "Study::LoadChunkLAYER_CONTAINER_FILES read error(1)" },
        { "interview questions",
            Chunk(0x1B32,
                [](ChunkOutput& c) {
                    c.WriteText(L"i");
                    c.WriteU32(1);
                    c.WriteU32(2);
                    c.WriteU32(2020);
                    c.WriteI32(0);
                    // This count is the sixth value, after a text and four numbers, hence error 6.
                    // The earlier values have to be readable, or the reader would stop before
                    // reaching the check.
                    c.WriteU32(kHostile);
                    c.WriteText(L"q");
                    c.WriteText(L"t");
                    c.WriteText(L"a");
                }),
            "Study::LoadInterview read error(6)" },
    };
    // Each row gets a file of its own, so one refusal cannot affect the next.
    ZelkTest::ExpectEachRefusedWithLog(rows, [](const Row& row) { return AfterObject(row.chunks); });
}

TEST(StudyCountedListsTest, WholeListsStillLoad)
{
    // The same kinds with counts that fit: the checks refuse nothing a writer writes.
    Study study(true);
    // The tooth is added before the stage matrices are set up, so that the setup finds it and
    // gives it matrices of its own.
    Zelk::Geometry::Geometry& model = *study.GetGeometry(0);
    ZelkTest::AddTetrahedron(model, 0x1100, L"Tooth");
    NamedMatricesOf(&model)->InitializeNamedMatrices(nullptr);
    const std::string file = ZelkTest::Save(study);
    Study reopened(false);
    // The load has to succeed before the lines below use the model and its object through
    // pointers.
    ASSERT_TRUE(ZelkTest::Load(reopened, file));
    const auto& table = NamedMatricesOf(reopened.GetGeometry(0))->GetNamedMatricesTable();
    // The model's table and the object's map are stored in different chunks and must come back
    // with the same number of stages, here two.
    EXPECT_EQ(table.names.size(), 2u);
    EXPECT_EQ(ZelkTest::ObjectsOf(reopened.GetGeometry(0)).at(0)->GetNamedMatrices().GetMap().size(), 2u);
}
