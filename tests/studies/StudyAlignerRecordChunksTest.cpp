/*
 * These tests cover the chunks for aligner stages, setup distances, attachments, nerve paths,
 * bracket marks and a few per-model values. Fill sets up one model with such records, and
 * SavedFilled turns it into the file most tests start from. The tests then load that file as it
 * is, or take its object chunks and append records that are extra, older, cut short or wrong.
 * Records refer to objects by type code, so the object chunks go first in the files built here.
 */
#include "StudyChunkTestSupport.h"
#include "support/StudyFileBuilder.h"
#include "support/SceneParameters.h"
#include "StudyTestSupport.h"

#include "zelk/brackets/ToothBracket.h"
#include "zelk/geometry/Geometry.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/studies/Study.h"
#include "zelk/studies/StudyModelAppliances.h"
#include "zelk/utils/ChunkOutput.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

using Zelk::Geometry::Geometry;
using Zelk::Geometry::GeometryObject;
using Zelk::Geometry::ToothDistances;
using Zelk::Math::Matrix;
using Zelk::Math::Point;
using Zelk::Studies::Study;
using Zelk::Utils::ChunkOutput;
using ZelkTest::ChunkBytes;
using ZelkTest::Chunks;
using ZelkTest::Load;
using ZelkTest::ModelWithObjects;
using ZelkTest::Save;

namespace {

constexpr int kTooth11 = 0x0B00;
constexpr int kTooth12 = 0x0C00;
// The code of an attachment is built from its tooth: ten times the tooth code plus 1, negated. For
// 0x0B00, which is 2816, that gives -28161.
constexpr int kAttachment = -(10 * kTooth11 + 1);
constexpr int kNerve = 0x20100;

// The same arguments give the same matrix each time, so the checks rebuild the expected value and
// compare with ==. The two steps do not commute, so their order has to stay.
Matrix Turned(float degrees, float x)
{
    Matrix m;
    m.Translate(x, -x, 2.0f * x);
    m.RotateZ(degrees);
    return m;
}

// Builds one distance row from a list of pairs of codes, each with its distance. A pair given
// twice keeps the later value, and an empty list gives a row that has just its id.
ToothDistances Row(int id, std::vector<std::pair<std::pair<int, int>, float>> values)
{
    ToothDistances row(id);
    for (const auto& value : values)
        row.values[value.first] = value.second;
    return row;
}

// A model with every record of the aligner and object-record chunks set to something other than
// its default.
void Fill(Study& study)
{
    // The model must be one that the study already holds. The four objects are added before
    // anything else because the records below hang on them or name their codes.
    Geometry& model = *study.GetGeometry(0);
    GeometryObject* tooth = ZelkTest::AddTetrahedron(model, kTooth11, L"Tooth 11");
    ZelkTest::AddTetrahedron(model, kTooth12, L"Tooth 12");
    GeometryObject* attachment = ZelkTest::AddTetrahedron(model, kAttachment, L"Attachment");
    GeometryObject* nerve = ZelkTest::AddTetrahedron(model, kNerve, L"Nerve");
    const auto& p = model.GetParameters();
    SceneTest::Unrecorded(ParametersOf(model), [&](auto& s) { s.SetAlignerMapA({ { 0, L"Initial upper position" }, { 3, L"Upper Aligner position - 3" } }); });
    // The two maps differ in size and keys, and -1 is used as a key here, so the stage number has
    // to survive as a signed value.
    SceneTest::Unrecorded(ParametersOf(model), [&](auto& s) { s.SetAlignerMapB({ { -1, L"Lower" } }); });
    // The pairs are not sorted, and the round trip expects them in this very order.
    model.SetAlignerIndexPairs({ { 0, 0 }, { 3, 1 }, { 2, 7 } });
    tooth->GetObjectParameters().alignerMatrices = { { 1, Turned(10.0f, 1.0f) }, { 4, Turned(-30.0f, 0.5f) } };
    // The tables are edited as a copy and put back in one step through EditParameters. They are
    // moved from there, so the copy must not be used afterwards.
    Zelk::Geometry::SetupDistances tables = p.setupDistances;
    // Row 0 has a pair with a negative second code, and row 1 has no entries at all. Both must
    // come back as they are.
    tables.initialRows
        = { Row(0, { { { kTooth11, kTooth12 }, -0.25f }, { { kTooth12, -3 }, 0.5f } }), Row(1, {}) };
    tables.finalRows = { Row(77, { { { kTooth11, kTooth12 }, -1.5f } }) };
    SceneTest::EditParameters(model, [&](auto& block) { block.setupDistances = std::move(tables); });

    // The object is marked as an attachment, and its offset, pivot, handles and anchor are all
    // given values, so that none of them can pass by being left at a default.
    attachment->GetObjectParameters().isAttachment = true;
    attachment->SetAttachmentOffset(Zelk::Math::Vector(0.5f, -1.0f, 2.0f));
    attachment->GetObjectParameters().pivotMatrix = Turned(45.0f, 3.0f);
    attachment->SetAttachmentHandle(0, Point(20.0f, 0.0f, 1.0f));
    attachment->SetAttachmentHandle(1, Point(0.0f, 21.0f, 1.0f));
    attachment->SetAttachmentHandle(2, Point(0.0f, 0.0f, -19.0f));
    attachment->SetAnchorVertex(2);

    nerve->SetNerve(true);
    nerve->GetObjectParameters().nerveDiameter = 2.25f;
    // The path has three points, a number the test for appended paths counts on: 3 + 1 = 4.
    nerve->GetObjectParameters().nervePoints = { Point(1, 2, 3), Point(4, 5, 6), Point(-7, 8, 9) };

    model.SetChunk9990Text(L"laboratory text \u00e9");
    model.GetBeforeSetupLengths() = { 1.0f, 2.0f, 3.5f, 4.0f, 5.0f, 6.0f, 7.25f, 8.0f };

    // Two brackets are made but only number 3 gets the attention mark, so a loader that marked
    // them all would be caught. The bracket has to be in the model before its settings can be
    // reached through it.
    model.SetToothBracket(3, std::make_unique<Zelk::Brackets::ToothBracket>(&model, 3, 0));
    model.GetToothBracket(3)->GetSettings().attention = true;
    model.SetToothBracket(5, std::make_unique<Zelk::Brackets::ToothBracket>(&model, 5, 0));
}

// The bracket chunks of a saved file, which the attention marks need.
std::string BracketChunks(const std::string& file)
{
    // The chosen chunks are wrapped again with their own ids and kept in file order, so the result
    // can be placed straight into another file.
    std::string bytes;
    for (const auto& chunk : Chunks(file))
        if (chunk.first == 0x1021 || chunk.first == 0x1022 || chunk.first == 0x1800)
            bytes += ChunkBytes(chunk.first, chunk.second);
    return bytes;
}

// The study is gone when this returns. What the tests load comes from the bytes alone.
std::string SavedFilled()
{
    Study study(true);
    Fill(study);
    return Save(study);
}

} // namespace

// Looks at the loaded values one by one, then saves again and compares the payloads, which also
// covers bytes that no single check reads.
TEST(StudyAlignerRecordChunksTest, EveryRecordRoundTrips)
{
    const std::string file = SavedFilled();
    Study loaded(false);
    ASSERT_TRUE(Load(loaded, file));
    Geometry& model = *loaded.GetGeometry(0);
    const auto& p = model.GetParameters();
    EXPECT_EQ(p.alignerMapA.at(0), L"Initial upper position");
    EXPECT_EQ(p.alignerMapA.at(3), L"Upper Aligner position - 3");
    EXPECT_EQ(p.alignerMapB.at(-1), L"Lower");
    EXPECT_EQ(p.alignerIndexPairs, (std::vector<std::pair<int, int>> { { 0, 0 }, { 3, 1 }, { 2, 7 } }));
    const auto& matrices = model.GetGeometryObjectOfType(kTooth11)->GetObjectParameters().alignerMatrices;
    ASSERT_EQ(matrices.size(), 2u);
    EXPECT_TRUE(matrices.at(1) == Turned(10.0f, 1.0f));
    EXPECT_TRUE(matrices.at(4) == Turned(-30.0f, 0.5f));

    const auto& aligner = p.setupDistances.initialRows;
    ASSERT_EQ(aligner.size(), 2u);
    EXPECT_EQ(aligner[0].values.at({ kTooth12, -3 }), 0.5f);
    EXPECT_EQ(aligner[1].id, 1);
    EXPECT_TRUE(aligner[1].values.empty()); // an empty row stays a row
    ASSERT_EQ(p.setupDistances.finalRows.size(), 1u);
    EXPECT_EQ(p.setupDistances.finalRows[0].id, 77);
    EXPECT_EQ(p.setupDistances.finalRows[0].values.at({ kTooth11, kTooth12 }), -1.5f);

    const GeometryObject* attachment = model.GetGeometryObjectOfType(kAttachment);
    // With the full record present the vectors count as loaded. The test for loose forms expects
    // the opposite for a short record.
    EXPECT_TRUE(attachment->AreAttachmentVectorsLoaded());
    EXPECT_TRUE(attachment->GetAttachmentOffset() == Zelk::Math::Vector(0.5f, -1.0f, 2.0f));
    EXPECT_TRUE(attachment->GetObjectParameters().pivotMatrix == Turned(45.0f, 3.0f));
    EXPECT_TRUE(attachment->GetAttachmentHandle(1) == Point(0.0f, 21.0f, 1.0f));
    EXPECT_TRUE(attachment->GetAttachmentHandle(2) == Point(0.0f, 0.0f, -19.0f));
    EXPECT_EQ(attachment->GetAnchorVertex(), 2);

    GeometryObject* nerve = model.GetGeometryObjectOfType(kNerve);
    EXPECT_TRUE(nerve->IsNerve());
    EXPECT_EQ(nerve->GetObjectParameters().nerveDiameter, 2.25f);
    EXPECT_EQ(nerve->GetNervePoints().size(), 3u);
    EXPECT_TRUE(nerve->GetNervePoints()[2] == Point(-7, 8, 9));
    // A neighbour without nerve data must not pick up the flag.
    EXPECT_FALSE(model.GetGeometryObjectOfType(kTooth12)->IsNerve());

    EXPECT_EQ(model.GetChunk9990Text(), L"laboratory text \u00e9");
    EXPECT_EQ(model.GetBeforeSetupLengths()[6], 7.25f);
    ASSERT_EQ(model.GetToothBracketIndices(), (std::vector<int> { 3, 5 }));
    EXPECT_TRUE(model.GetToothBracket(3)->GetSettings().attention);
    EXPECT_FALSE(model.GetToothBracket(5)->GetSettings().attention);
    // Saving what was loaded writes the same records again (the bracket chunks add motion records).
    const auto again = Chunks(Save(loaded));
    // The two files are compared by chunk id, not as a whole, because the second save has extra
    // records.
    const auto before = Chunks(file);
    for (std::uint32_t id : { 0x2300u, 0x2450u, 0x2500u, 0xE20u, 0x2200u, 0xE00u, 0x1B41u, 0x4140u }) {
        SCOPED_TRACE(id);
        // Payloads are gathered in file order, so a record that is missing, doubled or moved among
        // those of its id makes the lists differ.
        std::vector<std::string> a;
        std::vector<std::string> b;
        for (const auto& chunk : before)
            if (chunk.first == id)
                a.push_back(chunk.second);
        for (const auto& chunk : again)
            if (chunk.first == id)
                b.push_back(chunk.second);
        // Without this check, an id that is absent from both files would pass as two equal empty
        // lists.
        EXPECT_FALSE(a.empty());
        EXPECT_TRUE(a == b);
    }
}

// The 16 bytes are four 32-bit counts, each of them zero: names of the first map, names of the
// second, index pairs and teeth. The record is written even when it has nothing to list.
TEST(StudyAlignerRecordChunksTest, EmptyAlignerRecordIsSixteenBytes)
{
    Study study(true);
    ZelkTest::AddTetrahedron(*study.GetGeometry(0), 0, L"Upper jaw");
    EXPECT_EQ(ZelkTest::PayloadOf(Save(study), 0x2300).size(), 16u);
}

// Stage names and positions from the file join those the scene holds; tooth matrices merge by stage.
TEST(StudyAlignerRecordChunksTest, AlignerRecordsMergeAndOlderSizesPassOver)
{
    const std::string file = SavedFilled();
    const std::string objects = ModelWithObjects(file);
    const std::string matrices = ZelkTest::PayloadOf(file, 0x2300);
    // Written in the order of the record: one name for stage 9, no names for the second map, the
    // index pair 5 and 6, then one tooth with one matrix. Each list starts with its count.
    ChunkOutput extra;
    extra.WriteU32(1);
    extra.WriteI32(9);
    extra.WriteText(L"Upper Aligner position - 9");
    extra.WriteU32(0);
    extra.WriteU32(1);
    extra.WriteU32(5);
    extra.WriteU32(6);
    extra.WriteU32(1);
    extra.WriteI32(kTooth11);
    extra.WriteU32(1);
    // Stage 4 is already in the first record, so this matrix must replace the earlier one, while
    // stage 1 is left as it was.
    extra.WriteI32(4);
    extra.WriteMatrix(Turned(90.0f, 9.0f));
    Study study(false);
    // Four aligner records follow the objects. The last two, of 8 and 0 bytes, must be skipped
    // without an error. The 0x7F bytes would make huge counts if they were read as such.
    ASSERT_TRUE(Load(study,
        ZelkTest::StudyFileBuilder()
            .Bytes(objects + ChunkBytes(0x2300, matrices) + ChunkBytes(0x2300, extra.GetPayload())
                + ChunkBytes(0x2300, std::string(8, '\x7F')) + ChunkBytes(0x2300, ""))
            .Build()));
    const Geometry& model = *study.GetGeometry(0);
    // The first record brings stages 0 and 3 and the second brings 9, which makes three names.
    // Index pairs are appended, so 3 + 1 gives four with the new one last.
    EXPECT_EQ(model.GetParameters().alignerMapA.size(), 3u);
    EXPECT_EQ(model.GetParameters().alignerIndexPairs.size(), 4u);
    EXPECT_EQ(model.GetParameters().alignerIndexPairs.back(), std::make_pair(5, 6));
    const auto& stages = model.GetGeometryObjectOfType(kTooth11)->GetObjectParameters().alignerMatrices;
    EXPECT_TRUE(stages.at(1) == Turned(10.0f, 1.0f));
    EXPECT_TRUE(stages.at(4) == Turned(90.0f, 9.0f));
}

// Loads records that are shorter than the current ones or that have nothing to apply to, and
// expects success. The rows share one set of checks, so a row that does not touch the lengths
// expects them to be zero.
TEST(StudyAlignerRecordChunksTest, LooseAndOlderForms)
{
    const std::string file = SavedFilled();
    const std::string objects = ModelWithObjects(file);
    const std::string brackets = BracketChunks(file);
    ChunkOutput six;
    // Six floats take 24 bytes. The record has no count, so its size tells how many values it has,
    // and the last two lengths stay 0.
    for (int i = 0; i < 6; ++i)
        six.WriteFloat(float(i + 10));
    ChunkOutput eightOld;
    for (int i = 0; i < 8; ++i)
        eightOld.WriteFloat(float(i + 20));
    ChunkOutput shortVectors; // the type code and a few bytes: the placement is derived after loading
    shortVectors.WriteI32(kAttachment);
    shortVectors.WriteFloat(1.0f);
    ChunkOutput attentionWithoutBracket;
    // Bracket 31 does not exist in the filled model. The mark must be passed over and must not
    // create a bracket, which is why the checks expect a null pointer for it.
    attentionWithoutBracket.WriteU32(31);
    attentionWithoutBracket.WriteU8(1);
    ChunkOutput specialPoint; // a second path record appends to the first
    specialPoint.WriteI32(kNerve);
    specialPoint.WriteU8(1);
    specialPoint.WriteFloat(3.0f);
    specialPoint.WriteU32(1);
    specialPoint.WritePoint(Point(0, 0, 1));

    struct Case {
        const char* name;
        std::string chunks;
        std::array<float, 8> lengths;
    };
    const std::array<float, 8> untouched {};
    const Case cases[] = {
        { "0x1B40 of 24 bytes: six values", ChunkBytes(0x1B40, six.GetPayload()), { 10, 11, 12, 13, 14, 15, 0, 0 } },
        { "0x1B40 of 32 bytes: eight values", ChunkBytes(0x1B40, eightOld.GetPayload()),
            { 20, 21, 22, 23, 24, 25, 26, 27 } },
        { "short attachment record", ChunkBytes(0x2200, shortVectors.GetPayload()), untouched },
        { "attention for a tooth without bracket", brackets + ChunkBytes(0x4140, attentionWithoutBracket.GetPayload()),
            untouched },
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        Study study(false);
        ASSERT_TRUE(Load(study, ZelkTest::StudyFileBuilder().Bytes(objects + row.chunks).Build()));
        Geometry& model = *study.GetGeometry(0);
        EXPECT_EQ(model.GetBeforeSetupLengths(), row.lengths);
        // The object chunk alone does not count as loading the vectors, and neither does a record
        // with the type code and one float.
        EXPECT_FALSE(model.GetGeometryObjectOfType(kAttachment)->AreAttachmentVectorsLoaded());
        EXPECT_EQ(model.GetToothBracket(31), nullptr);
    }

    // A nerve object read from its object chunk and then from the path chunk gets both lists.
    Study study(false);
    std::string twice;
    // The saved path record is followed by the hand-written one with a single point.
    for (const auto& chunk : Chunks(file))
        if (chunk.first == 0xE20)
            twice = ChunkBytes(0xE20, chunk.second) + ChunkBytes(0xE20, specialPoint.GetPayload());
    ASSERT_TRUE(Load(study, ZelkTest::StudyFileBuilder().Bytes(objects + twice).Build()));
    const GeometryObject* nerve = study.GetGeometry(0)->GetGeometryObjectOfType(kNerve);
    EXPECT_EQ(nerve->GetObjectParameters().nervePoints.size(), 4u);
    // The points add up, but the diameter is a single value, so the later record's 3.0 replaces
    // 2.25.
    EXPECT_EQ(nerve->GetObjectParameters().nerveDiameter, 3.0f);
}

// First tries each shorter length of eight record kinds, then payloads whose counts or type codes
// cannot be right. The refusals in the second part must also log the expected text.
TEST(StudyAlignerRecordChunksTest, CutAndHostilePayloadsFail)
{
    const std::string file = SavedFilled();
    const std::string objects = ModelWithObjects(file);
    const std::string brackets = BracketChunks(file);
    ZelkTest::LogCapture log;
    // Every cut of every kind fails, but the sizes a kind reads as a complete older or short form.
    struct Kind {
        std::uint32_t id;
        // A plain function pointer is enough because the lambdas below capture nothing. It returns
        // true for the lengths at which the record is still accepted.
        bool (*complete)(std::size_t cut);
    };
    const auto never = [](std::size_t) { return false; };
    // An aligner record is accepted at 0, 4 or 8 bytes, and an attachment record from 4 bytes on,
    // when its type code is complete. The other kinds must be whole.
    const Kind kinds[] = {
        { 0x2300, [](std::size_t cut) { return cut == 0 || cut == 4 || cut == 8; } },
        { 0x2450, never },
        { 0x2500, never },
        { 0xE20, never },
        { 0x2200, [](std::size_t cut) { return cut >= 4; } },
        { 0xE00, never },
        { 0x1B41, never },
        { 0x4140, never },
    };
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.id);
        const std::string payload = ZelkTest::PayloadOf(file, kind.id);
        // An empty payload would skip the loop below, and the kind would pass without a single
        // load.
        ASSERT_FALSE(payload.empty());
        // The loop stops one byte short of the full length, since the whole record is valid and is
        // covered by the round trip.
        for (std::size_t cut = 0; cut < payload.size(); ++cut) {
            Study study(false);
            // The brackets are put in for each kind, although it is the attention marks that need
            // them, so that one file layout serves the whole table.
            EXPECT_EQ(Load(study,
                          ZelkTest::StudyFileBuilder()
                              .Bytes(objects + brackets + ChunkBytes(kind.id, payload.substr(0, cut)))
                              .Build()),
                kind.complete(cut))
                << "cut at " << cut;
        }
    }

    // Counts far beyond the chunk are refused, not reserved for; a type code no object has is refused.
    ChunkOutput hugePath;
    hugePath.WriteI32(kNerve);
    hugePath.WriteU8(1);
    hugePath.WriteFloat(1.0f);
    hugePath.WriteU32(0xFFFFFFFFu);
    ChunkOutput hugePositions;
    hugePositions.WriteU32(0);
    hugePositions.WriteU32(0);
    // The first two lists are empty, so this is the count of index pairs. Four bytes are left
    // after it, far too few for the number it claims.
    hugePositions.WriteU32(0x7FFFFFFFu);
    hugePositions.WriteU32(0);
    ChunkOutput hugeRows;
    hugeRows.WriteU32(0xFFFFFFFFu);
    hugeRows.WriteU32(0xFFFFFFFFu);
    ChunkOutput strayMatrices;
    // Three empty lists lead straight to the tooth list, which names one tooth with code 0x7777
    // and no matrices. With nothing else to go wrong, the missing object is what stops the load.
    for (int i = 0; i < 3; ++i)
        strayMatrices.WriteU32(0);
    strayMatrices.WriteU32(1);
    strayMatrices.WriteI32(0x7777);
    strayMatrices.WriteU32(0);
    ChunkOutput strayVectors;
    strayVectors.WriteI32(0x7777);
    // The zeros give the record enough bytes for the object lookup to be what fails, not a short
    // read.
    strayVectors.WriteZeros(180);
    struct Hostile {
        const char* name;
        std::string chunk;
        const char* logged;
    };
    const Hostile hostile[] = {
        { "nerve path count", ChunkBytes(0xE20, hugePath.GetPayload()),
            "Study::LoadChunkGEOMETRYOBJECT_SPECIALPOINT read error(5)" },
        { "position count", ChunkBytes(0x2300, hugePositions.GetPayload()),
            "Study::LoadChunkGEOMETRYOBJECT_ALIGNERSMATRICES read error(positions)" },
        { "row and entry counts", ChunkBytes(0x2450, hugeRows.GetPayload()),
            "Study::LoadChunkGEOMETRYOBJECT_ALIGNERS_DISTANCES read error(1)" },
        { "tooth without object", ChunkBytes(0x2300, strayMatrices.GetPayload()),
            "Study::LoadChunkGEOMETRYOBJECT_ALIGNERSMATRICES object not found" },
        { "attachment without object", ChunkBytes(0x2200, strayVectors.GetPayload()),
            "Study::LoadChunkGEOMETRYOBJECT_ATTACHMENTVECTORS object not found" },
    };
    // The object chunks are put in front of each row, so the codes that do exist can be found and
    // the refusal comes from the appended record.
    ZelkTest::ExpectEachRefusedWithLog(
        hostile, [&](const Hostile& row) { return ZelkTest::StudyFileBuilder().Bytes(objects + row.chunk).Build(); });
}

// A cut piece is stored as its uncut source, and so are the records that name it.
TEST(StudyAlignerRecordChunksTest, RecordsOfACutPieceNameItsSource)
{
    struct Row {
        const char* name;
        int sourceType;
    };
    const Row rows[] = { { "nerve canal", kNerve }, { "tooth", kTooth11 } };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Study study(true);
        Geometry& model = *study.GetGeometry(0);
        {
            // The scratch model ends with this block, before the study is saved. Saving therefore
            // has to work from what the piece holds after SetCutOriginal.
            Geometry scratch;
            GeometryObject* source = ZelkTest::AddTetrahedron(scratch, row.sourceType, L"source");
            // The two flags are set on the source and not on the piece, so finding them after
            // loading shows that the source was stored.
            source->GetObjectParameters().afterTreatment = true;
            source->SetPhantom(true);
            // The piece has a code one above its source, 0x0B01 for the tooth, so the two can be
            // told apart in the file.
            GeometryObject* piece = ZelkTest::AddTetrahedron(model, row.sourceType + 1, L"piece");
            piece->SetCutOriginal(source);
        }
        const std::string file = Save(study);
        // The aligner record lists the tooth by the code its object chunk has.
        const std::string matrices = ZelkTest::PayloadOf(file, 0x2300);
        const bool tooth = row.sourceType == kTooth11;
        // A tooth adds 8 bytes to the four counts, its code and a matrix count of zero, which
        // makes 24. The nerve canal is not listed, so its record stays at 16.
        ASSERT_EQ(matrices.size(), tooth ? 24u : 16u);
        if (tooth) {
            // The three lists before the teeth are empty, so the tooth count is at offset 12 and
            // the code follows at 16.
            EXPECT_EQ(matrices.substr(16, 4), ZelkTest::U32Bytes(std::uint32_t(kTooth11)));
        }
        Study loaded(false);
        ASSERT_TRUE(Load(loaded, file));
        const auto objects = ZelkTest::ObjectsOf(loaded.GetGeometry(0));
        ASSERT_EQ(objects.size(), 1u);
        // The loaded object has the source's code. The piece's own code, one higher, is not what
        // the file keeps.
        EXPECT_EQ(objects[0]->GetType(), row.sourceType);
        EXPECT_TRUE(objects[0]->GetObjectParameters().afterTreatment);
        EXPECT_TRUE(objects[0]->IsPhantom());
    }
}
