/*
 * Checks how a study file stores its models and their objects, measurements, vertex extras and
 * settings. The tests either build a study, save it and load it again, or write chunks of older
 * and newer forms by hand and look at what the reader makes of them. ObjectPayload wraps the small
 * triangle mesh from MeshBytes into an object chunk, and WithModel puts an empty model in front,
 * because chunks that belong to a model go into the one opened before them. Several tests also
 * save what was loaded and compare bytes, which shows fields that are read but not written back.
 * Others check the logged read error for cut payloads.
 */
#include "StudyChunkTestSupport.h"
#include "support/SceneParameters.h"
#include "support/StudyFileBuilder.h"
#include "StudyTestSupport.h"

#include "support/TempDir.h"
#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/geometry/Geometry.h"
#include "zelk/geometry/GeometryMeasurements.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/measurements/PointToPointMeasurement.h"
#include "zelk/utils/ChunkInput.h"
#include "zelk/utils/ChunkOutput.h"
#include "zelk/studies/MeshPacking.h"
#include "zelk/studies/Study.h"

#include <QRegularExpression>
#include <QString>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <memory>
#include <sstream>

using Zelk::Utils::ChunkInput;
using Zelk::Utils::ChunkOutput;
using Zelk::Studies::MeshPacking;
using Zelk::Geometry::Geometry;
using Zelk::Geometry::GeometryObject;
using Zelk::Studies::Study;
using ZelkTest::AddTetrahedron;
using ZelkTest::ObjectsOf;
using ZelkTest::NextGeometryPayload;
using ZelkTest::StudyFileBuilder;
using ZelkTest::ChunkBytes;
using ZelkTest::Load;
using ZelkTest::Save;
using ZelkTest::WithModel;

namespace {

Geometry* Model(const Study& study, unsigned index)
{
    return study.GetGeometry(index);
}

// The reference points into the object, so it must not be used after the object is gone.
const Zelk::Geometry::GeometryObjectParameters& P(const GeometryObject& object)
{
    return object.GetObjectParameters();
}

// An object chunk payload of the given form, built field by field.
struct ObjectFields {
    std::uint8_t visible = 1;
    // A plain object code; the tests replace it with 0x10000 for the lower jaw or 512 for the
    // articulator, which the reader treats specially.
    std::int32_t type = 0x1100;
    std::uint32_t color = 0xFF0080FFu;
    std::wstring name = L"tooth";
    std::uint32_t faceCountDelta = 0;
    std::uint32_t unpackedSizeOverride = 0;
    // The last byte of the payload. The newer forms take the value 1 as lower jaw, and 2 does not
    // count.
    std::uint8_t lowerJaw = 0;
};

// Builds the unpacked mesh in the byte order of the given layout. A face is three indices of four
// bytes and a flags byte, 13 in all, or 14 with a region byte behind it; a vertex is three floats.
// The layout has to fit the chunk id the mesh is sent with, since the id alone tells the reader
// how to take the bytes apart.
std::string MeshBytes(MeshPacking::Layout layout, std::uint8_t flags, std::uint32_t badIndex = 0)
{
    // One triangle over three vertices.
    ChunkOutput faces;
    faces.WriteU32(0);
    faces.WriteU32(badIndex ? badIndex : 1);
    faces.WriteU32(2);
    faces.WriteU8(flags);
    // The extra byte is 9, so a test sees region 9 where it was read and 0 where the form has
    // none.
    if (MeshPacking::GetFaceEntrySize(layout) == 14)
        faces.WriteU8(9);
    ChunkOutput vertices;
    // Gives the vertices (0, 0, -1), (1, 2, -1) and (2, 4, -1). Other tests rely on these numbers,
    // for instance on y = 4 at vertex 2.
    for (int i = 0; i < 3; ++i)
        vertices.WritePoint(Zelk::Math::Point(float(i), float(2 * i), -1.0f));
    // The remaining layouts, used by the ids 0x300 and 0x331, put the vertices in front of the
    // faces.
    const bool facesFirst = layout == MeshPacking::Layout::FacesThenVertices14
        || layout == MeshPacking::Layout::FacesThenVertices13;
    return facesFirst ? faces.GetPayload() + vertices.GetPayload()
                      : vertices.GetPayload() + faces.GetPayload();
}

// Packs the mesh and writes the object's fields in file order; the reader has no names or tags to
// go by, so the order and the widths have to stay as they are. The result is the full payload of
// 0x311, 0x310 or 0x331, and of 0x300 when oldName is set.
std::string ObjectPayload(const ObjectFields& fields, const std::string& unpacked, bool oldName = false)
{
    std::string packed;
    // EXPECT is used because ASSERT cannot be used in a function that returns a value.
    EXPECT_TRUE(MeshPacking::Deflate(unpacked, packed));
    ChunkOutput out;
    out.WriteU8(fields.visible);
    out.WriteI32(fields.type);
    out.WriteU32(fields.color);
    if (oldName) {
        // Each wide character is cut down to one byte, so an old-form name has to be plain ASCII
        // here.
        const std::string local(fields.name.begin(), fields.name.end());
        // The length takes in the two bytes behind the text: "tooth" gives 5 + 2 = 7.
        out.WriteU16(static_cast<std::uint16_t>(local.size() + 2));
        out.WriteBytes(local.data(), local.size());
        // A zero byte and a stray x follow the name. The form test still expects "tooth", so the
        // reader has to stop at the zero and yet move on by the full length.
        out.WriteBytes("\0x", 2);
    } else {
        out.WriteText(fields.name);
    }
    out.WriteMatrix(Zelk::Math::Matrix());
    out.WritePoint(Zelk::Math::Point(1, 2, 3));
    out.WriteI32(-1);
    out.WriteU32(1 + fields.faceCountDelta);
    out.WriteU32(3);
    out.WriteU32(fields.unpackedSizeOverride ? fields.unpackedSizeOverride
                                             : static_cast<std::uint32_t>(unpacked.size()));
    out.WriteU32(static_cast<std::uint32_t>(packed.size()));
    out.WriteBytes(packed.data(), packed.size());
    // Being last, this byte is what the error test removes when it cuts one byte from the payload.
    out.WriteU8(fields.lowerJaw);
    return out.GetPayload();
}

// Compares a reloaded object a with the object b it came from. Floats and doubles are compared as
// bytes, so the values must match to the last bit: 128 bytes are the 16 doubles of a matrix and 12
// bytes are three floats.
void ExpectSameObject(const GeometryObject& a, const GeometryObject& b)
{
    EXPECT_EQ(P(a).visible, P(b).visible);
    EXPECT_EQ(a.GetType(), b.GetType());
    EXPECT_EQ(P(a).name, P(b).name);
    EXPECT_EQ(std::memcmp(&P(a).color, &P(b).color, sizeof P(a).color), 0);
    // The two sides are not interchangeable. The file holds one colour word, and a reload puts it
    // in both colours of a, while b may be an object read from form 0x300, which leaves the second
    // colour alone.
    EXPECT_EQ(std::memcmp(&P(a).secondColor, &P(b).color, sizeof P(a).color), 0);
    EXPECT_EQ(std::memcmp(P(a).transformation.Data(), P(b).transformation.Data(), 128), 0);
    EXPECT_EQ(std::memcmp(&P(a).points[0], &P(b).points[0], 12), 0);
    EXPECT_EQ(std::memcmp(&P(a).points[1], &P(b).points[1], 12), 0);
    EXPECT_EQ(P(a).pivotsFromBracket, P(b).pivotsFromBracket);
    EXPECT_EQ(P(a).groupId, P(b).groupId);
    EXPECT_EQ(P(a).lowerJaw, P(b).lowerJaw);
    // The counts are asserted because the loops index both objects with the count of a.
    ASSERT_EQ(a.GetVertexCount(), b.GetVertexCount());
    ASSERT_EQ(a.GetFaceCount(), b.GetFaceCount());
    for (unsigned i = 0; i < a.GetVertexCount(); ++i) {
        const auto& va = a.GetVertices()[i];
        const auto& vb = b.GetVertices()[i];
        EXPECT_EQ(std::memcmp(&va.position, &vb.position, 12), 0) << "vertex " << i;
        // Twelve bytes cover red, green and blue; alpha is left out of the comparison.
        EXPECT_EQ(std::memcmp(&va.sourceColor, &vb.sourceColor, 12), 0) << "vertex " << i;
        EXPECT_EQ(va.original, vb.original) << "vertex " << i;
    }
    for (unsigned i = 0; i < a.GetFaceCount(); ++i) {
        const auto& fa = a.GetFaces()[i];
        const auto& fb = b.GetFaces()[i];
        EXPECT_EQ(std::memcmp(fa.indices, fb.indices, 12), 0) << "face " << i;
        EXPECT_EQ(fa.flags, fb.flags) << "face " << i;
        EXPECT_EQ(fa.regionId, fb.regionId) << "face " << i;
        EXPECT_EQ(fa.original, fb.original) << "face " << i;
        EXPECT_EQ(fa.marked, fb.marked) << "face " << i;
    }
}

} // namespace

TEST(StudyChunksTest, ThreeModelsLoadInOrder)
{
    Study original(false);
    // The second name holds a character above U+FFFF, which takes two units where wchar_t has 16
    // bits.
    const wchar_t* names[] = { L"ORIGINAL", L"Setup \U0001F9B7", L"third" };
    for (int i = 0; i < 3; ++i) {
        original.AddGeometry(std::make_shared<Zelk::Geometry::Geometry>());
        Geometry* model = original.GetGeometry(i);
        model->SetName(names[i]);
        model->SetConsultationNote(i == 1 ? L"note" : L"");
        model->SetSetupCopy(i == 1);
        // The type code differs from model to model, so an object that landed in the wrong model
        // would be noticed.
        AddTetrahedron(*model, 0x1100 + i, L"object");
    }
    const std::string file = Save(original);

    Study loaded(false);
    ASSERT_TRUE(Load(loaded, file));
    // Asserted first, since the loop reads three models.
    ASSERT_EQ(loaded.GetGeometryCount(), 3u);
    for (unsigned i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const Geometry* model = Model(loaded, i);
        ASSERT_NE(model, nullptr);
        EXPECT_EQ(model->GetName(), names[i]);
        EXPECT_EQ(model->GetConsultationNote(), i == 1 ? L"note" : L"");
        EXPECT_EQ(model->IsSetupCopy(), i == 1);
        ASSERT_EQ(ObjectsOf(model).size(), 1u);
        EXPECT_EQ(ObjectsOf(model)[0]->GetType(), int(0x1100 + i));
    }
}

TEST(StudyChunksTest, OlderModelChunkForms)
{
    // The three ids are stages of one chunk: 0x1870 has the name, 0x1871 adds the note and 0x1872
    // the set-up mark. Each opens a model of its own, so the file gives three.
    ChunkOutput v0;
    v0.WriteText(L"zero");
    ChunkOutput v1;
    v1.WriteText(L"one");
    v1.WriteText(L"a note");
    ChunkOutput setupTwo;
    setupTwo.WriteText(L"two");
    setupTwo.WriteText(L"");
    setupTwo.WriteU32(2);
    const std::string file
        = StudyFileBuilder().Chunk(0x1870, v0).Chunk(0x1871, v1).Chunk(0x1872, setupTwo).Build();
    Study study(false);
    ASSERT_TRUE(Load(study, file));
    ASSERT_EQ(study.GetGeometryCount(), 3u);
    EXPECT_EQ(Model(study, 0)->GetName(), L"zero");
    EXPECT_EQ(Model(study, 0)->GetConsultationNote(), L"");
    // What a form does not have is read as an empty note and no set-up mark.
    EXPECT_FALSE(Model(study, 0)->IsSetupCopy());
    EXPECT_EQ(Model(study, 1)->GetConsultationNote(), L"a note");
    EXPECT_FALSE(Model(study, 2)->IsSetupCopy()) << "only 1 marks a set-up model";
}

TEST(StudyChunksTest, ZeroModelFlag)
{
    struct Row {
        const char* name;
        std::uint32_t value;
        bool empty;
    };
    // Just the value 1 marks the study as empty; 2 clears the mark like 0 does.
    const Row rows[] = { { "zero", 0, false }, { "one", 1, true }, { "two clears it", 2, false } };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ChunkOutput chunk;
        chunk.WriteU32(row.value);
        Study study(false);
        // The study starts with the opposite of the expected value, so a reader that left the mark
        // untouched would fail in each row.
        study.SetEmptyStudy(!row.empty);
        ASSERT_TRUE(Load(study, StudyFileBuilder().Chunk(0x1890, chunk).Build()));
        EXPECT_EQ(study.IsEmptyStudy(), row.empty);
    }
}

TEST(StudyChunksTest, ObjectsRoundTripBitForBit)
{
    Study original(true);
    Geometry* model = original.GetGeometry(0);
    auto& first = AddTetrahedron(*model, 0x1100, L"Zahn \U0001F9B7 11")->GetObjectParameters();
    first.visible = false;
    // The parts are whole multiples of 1/255 (51, 255, 0 and 128), so they pass through one byte
    // each without rounding loss.
    first.color = Zelk::Geometry::Color(51 / 255.0f, 1.0f, 0.0f, 128 / 255.0f);
    first.secondColor = first.color;
    // Tenths and sevenths have no exact binary form, so storing the matrix as floats would change
    // its bytes.
    for (int i = 0; i < 16; ++i)
        first.transformation[i] = 0.1 * i - 1.0 / 7.0;
    first.points[0] = Zelk::Math::Point(1.25f, -3.5f, 1e-5f);
    first.points[1] = Zelk::Math::Point(7.0f, 8.0f, -9.0f);
    first.pivotsFromBracket = true;
    first.groupId = -6;
    // 0x10000 is the lower-jaw type, so the mark set below agrees with what the reader derives
    // from the type.
    auto& second = AddTetrahedron(*model, 0x10000, L"Mandible")->GetObjectParameters();
    second.lowerJaw = true;
    second.secondColor = second.color;
    // The next three settings belong to the model, not to an object, and are checked on their own
    // after the objects.
    model->SetArticulatorRotationAngle(3.5f);
    SceneTest::EditParameters(
        *model, [](Zelk::Geometry::GeometryParameters& p) { p.frontXrayPlacement[2] = -12.0f; });
    model->SetArticulatorRotateAround(2, nullptr);

    const std::string file = Save(original);
    Study loaded(false);
    ASSERT_TRUE(Load(loaded, file));
    ASSERT_EQ(loaded.GetGeometryCount(), 1u);
    const Geometry* back = Model(loaded, 0);
    ASSERT_EQ(ObjectsOf(back).size(), 2u);
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        // The loaded object goes first, as ExpectSameObject needs it.
        ExpectSameObject(*ObjectsOf(back)[i], *ObjectsOf(model)[i]);
    }
    EXPECT_EQ(back->GetArticulator().openingAngle, 3.5f);
    EXPECT_EQ(back->GetParameters().frontXrayPlacement[2], -12.0f);
    EXPECT_EQ(back->GetArticulator().rotateAround, 2);

    // Saving what was loaded gives the same bytes, apart from the version history and save count.
    std::string again;
    ASSERT_TRUE(loaded.SaveStudyToBuffer(again));
    // This is id 0x2700 of the version history with its low byte first. The length of 4 is given
    // because the literal starts with a zero byte and would otherwise end there.
    const std::size_t historyAt = file.find(std::string("\x00\x27\x00\x00", 4));
    ASSERT_NE(historyAt, std::string::npos);
    // Guards the comparison below: two empty strings would be equal and prove nothing.
    ASSERT_FALSE(ZelkTest::WithoutSaveFields(file).empty());
    EXPECT_EQ(ZelkTest::WithoutSaveFields(again), ZelkTest::WithoutSaveFields(file));
    // Saving the loaded study counts on from the number in the file, so 1 becomes 2.
    EXPECT_EQ(ZelkTest::SaveCounts(file), std::vector<std::uint32_t>({ 1 }));
    EXPECT_EQ(ZelkTest::SaveCounts(again), std::vector<std::uint32_t>({ 2 }));
}

TEST(StudyChunksTest, ColourWordsRoundTrip)
{
    // Every byte value survives word -> colour -> word.
    for (std::uint32_t value = 0; value < 256; ++value) {
        SCOPED_TRACE(value);
        ObjectFields fields;
        // The second byte runs against the others, so that swapping it with a neighbour is
        // noticed. For value 1 the word is 0x0101FE01.
        fields.color = value | (255 - value) << 8 | value << 16 | value << 24;
        const std::string file = WithModel(
            ChunkBytes(0x311, ObjectPayload(fields, MeshBytes(MeshPacking::Layout::FacesThenVertices14, 1))));
        Study study(false);
        ASSERT_TRUE(Load(study, file));
        std::string saved = Save(study);
        // Looks for the bytes of id 0x311; the explicit length keeps the two zero bytes at the
        // end.
        const std::size_t at = saved.find(std::string("\x11\x03\x00\x00", 4));
        ASSERT_NE(at, std::string::npos);
        std::uint32_t word = 0;
        // Steps over the 8 bytes of chunk header, then one byte for visible and four for the type;
        // the colour word comes next.
        std::memcpy(&word, saved.data() + at + 8 + 5, 4);
        EXPECT_EQ(word, fields.color);
    }
}

TEST(StudyChunksTest, ObjectChunkForms)
{
    using Layout = MeshPacking::Layout;
    // One row gives a chunk id with its matching layout and name style, the stored type and
    // lower-jaw byte, and the values that reading them should give.
    struct Row {
        const char* name;
        std::uint32_t id;
        Layout layout;
        bool oldName;
        std::int32_t type;
        std::uint8_t lowerJawByte;
        // The face is written with flags 5, that is 4 + 1. The forms 0x310 and 0x311 drop the 4
        // and leave 1; 0x300 and 0x331 keep 5.
        std::uint8_t expectedFlags;
        bool expectedLowerJaw;
        // This is 9 for the layouts with a region byte and 0 for the 13-byte ones.
        std::uint8_t expectedRegion;
    };
    const Row rows[] = {
        { "0x310: 13-byte faces, selected bit dropped", 0x310, Layout::FacesThenVertices13, false, 0x1100, 0,
            1, false, 0 },
        { "0x311: 14-byte faces", 0x311, Layout::FacesThenVertices14, false, 0x1100, 0, 1, false, 9 },
        { "0x300: vertices first, flags kept", 0x300, Layout::VerticesThenFaces13, true, 0x1100, 0, 5, false,
            0 },
        { "0x331: vertices first, flags kept", 0x331, Layout::VerticesThenFaces14, false, 0x1100, 0, 5, false,
            9 },
        { "lower-jaw type wins over its flag byte", 0x311, Layout::FacesThenVertices14, false, 0x10000, 0, 1,
            true, 9 },
        { "flag byte 2 is not the lower jaw", 0x311, Layout::FacesThenVertices14, false, 0x1100, 2, 1, false,
            9 },
        { "oldest form keeps its lower-jaw byte", 0x300, Layout::VerticesThenFaces13, true, 0x10000, 0, 5,
            false, 0 },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ObjectFields fields;
        fields.type = row.type;
        fields.lowerJaw = row.lowerJawByte;
        const std::string file
            = WithModel(ChunkBytes(row.id, ObjectPayload(fields, MeshBytes(row.layout, 5), row.oldName)));
        Study study(false);
        ASSERT_TRUE(Load(study, file));
        ASSERT_EQ(ObjectsOf(Model(study, 0)).size(), 1u);
        const GeometryObject& object = *ObjectsOf(Model(study, 0))[0];
        // Also covers the old name style, where two more bytes follow the text.
        EXPECT_EQ(P(object).name, L"tooth");
        ASSERT_EQ(object.GetFaceCount(), 1u);
        ASSERT_EQ(object.GetVertexCount(), 3u);
        // The winding is kept for these types; it is turned round for type 512, as another test
        // shows.
        EXPECT_EQ(object.GetFaces()[0].indices[1], 1u);
        EXPECT_EQ(object.GetFaces()[0].flags, row.expectedFlags);
        EXPECT_EQ(object.GetFaces()[0].regionId, row.expectedRegion);
        // Vertex 2 was written with y = 2 * 2. Vertices and faces read in the wrong order would
        // not give 4.
        EXPECT_EQ(object.GetVertices()[2].position.y, 4.0f);
        // For 0x311 the type 0x10000 gives true although the byte is 0. With 0x300 the same type
        // and byte give false.
        EXPECT_EQ(P(object).lowerJaw, row.expectedLowerJaw);
        EXPECT_EQ(P(object).color.r, 1.0f);
        // Form 0x300 leaves the second colour's green at 1, while the other forms copy the stored
        // colour.
        EXPECT_EQ(P(object).secondColor.g, row.id == 0x300 ? 1.0f : P(object).color.g)
            << "the oldest form sets only the colour";
    }
}

// The older object forms keep selected faces, an unset lower-jaw byte and the old articulator code;
// the study saved from them opens again to the same objects and measures the same.
TEST(StudyChunksTest, ObjectsOfTheOlderFormsReloadAsTheyWereRead)
{
    using Layout = MeshPacking::Layout;
    // A row gives one older form; the same four objects are sent through each of them.
    struct Row {
        const char* name;
        std::uint32_t id;
        Layout layout;
        bool oldName;
    };
    const Row rows[] = {
        { "0x300", 0x300, Layout::VerticesThenFaces13, true },
        { "0x331", 0x331, Layout::VerticesThenFaces14, false },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::string chunks;
        // The objects cover what could change on saving: a selected tooth, a lower-jaw type whose
        // byte is 0, the articulator code 512, and a plain object that the newest form can hold.
        const std::pair<std::int32_t, const wchar_t*> objects[] = {
            { 0x1100, L"tooth" }, { 0x10000, L"mandible" }, { 512, L"articulator" }, { 0x1200, L"plain" } };
        for (const auto& [type, name] : objects) {
            ObjectFields fields;
            fields.type = type;
            fields.name = name;
            // Selected faces on all but the last object.
            const std::uint8_t flags = type == 0x1200 ? 1 : 5;
            // Flags 5 are written for the first three objects and 1 for the plain one.
            chunks += ChunkBytes(row.id, ObjectPayload(fields, MeshBytes(row.layout, flags), row.oldName));
        }
        Study loaded(false);
        ASSERT_TRUE(Load(loaded, WithModel(chunks)));
        Geometry* model = Model(loaded, 0);
        ASSERT_EQ(ObjectsOf(model).size(), 4u);
        // The type says lower jaw, but these forms keep the stored byte of 0. Saving the object as
        // 0x311 would turn the mark on at the next load.
        EXPECT_FALSE(P(*ObjectsOf(model)[1]).lowerJaw);
        EXPECT_EQ(ObjectsOf(model)[0]->GetFaces()[0].flags, 5);
        // The measurement refers to its objects by type code, and its points lie on vertices 1 and
        // 0 of the triangle. It therefore depends on the codes and the meshes coming back
        // unchanged.
        auto measurement = std::make_unique<Zelk::Measurements::PointToPointMeasurement>();
        measurement->GetPoints()[0].point = Zelk::Math::GeometryObjectPoint(1.0f, 2.0f, -1.0f);
        measurement->GetPoints()[0].point.objectType = 0x1100;
        measurement->GetPoints()[1].point = Zelk::Math::GeometryObjectPoint(0.0f, 0.0f, -1.0f);
        measurement->GetPoints()[1].point.objectType = 0x10000;
        for (auto& point : measurement->GetPoints())
            point.defined = true;
        model->GetMeasurements().push_back(std::move(measurement));
        // The value is taken before saving and has to come out exactly the same after the reload.
        const float value = Zelk::Geometry::GeometryMeasurements::GetValue(*model, *model->GetMeasurements().front());

        const std::string saved = Save(loaded);
        Study reloaded(false);
        ASSERT_TRUE(Load(reloaded, saved));
        Geometry* back = Model(reloaded, 0);
        ASSERT_EQ(ObjectsOf(back).size(), 4u);
        for (std::size_t i = 0; i < 4; ++i) {
            SCOPED_TRACE(i);
            ExpectSameObject(*ObjectsOf(back)[i], *ObjectsOf(model)[i]);
        }
        ASSERT_EQ(back->GetMeasurements().size(), 1u);
        EXPECT_EQ(Zelk::Geometry::GeometryMeasurements::GetValue(*back, *back->GetMeasurements().front()), value);
        // Only what the newest form cannot carry goes in the older one.
        const auto ids = ZelkTest::Chunks(saved);
        // The tooth, the mandible and the articulator go out as 0x331, even when they were read
        // from 0x300, and the plain object as 0x311.
        EXPECT_EQ(std::count_if(ids.begin(), ids.end(), [](const auto& chunk) { return chunk.first == 0x331; }), 3);
        EXPECT_EQ(std::count_if(ids.begin(), ids.end(), [](const auto& chunk) { return chunk.first == 0x311; }), 1);
        // A second save writes the same chunks, so the choice of form is stable.
        EXPECT_EQ(ZelkTest::WithoutSaveFields(Save(reloaded)), ZelkTest::WithoutSaveFields(saved));
    }
}

// The file keys an object's scale, stages and vertex extras by its type code. Two objects with one
// code each get their own back, and the second gets a free code at the load, so that the next save
// keeps them apart.
TEST(StudyChunksTest, TwoObjectsOfOneTypeCodeKeepTheirOwnRecords)
{
    Study original(true);
    Geometry* model = original.GetGeometry(0);
    // Two pairs share a code, one positive and one negative, because the search for a free code
    // goes up from 0x1100 and down from -11001.
    GeometryObject* first = AddTetrahedron(*model, 0x1100, L"first");
    GeometryObject* second = AddTetrahedron(*model, 0x1100, L"second");
    GeometryObject* attachment = AddTetrahedron(*model, -11001, L"attachment");
    GeometryObject* twin = AddTetrahedron(*model, -11001, L"twin attachment");
    Zelk::Math::Matrix moved;
    moved.Translate(1.5f, 0.0f, 0.0f);
    // The second of each pair gets records that differ from the first's, so records that land on
    // the wrong twin are noticed in both objects.
    for (GeometryObject* object : { second, twin }) {
        object->GetObjectParameters().scaleMatrix = moved;
        object->GetObjectParameters().movementLocked = true;
        object->GetNamedMatrices().GetMap()[7] = moved;
        object->GetVertices()[0].sourceColor = Zelk::Geometry::Color(0.25f, 0.5f, 0.75f, 1.0f);
        object->GetVertices()[0].original = 1;
        object->GetFaces()[0].marked = 1;
    }
    // The first of each pair gets a matrix under key 3 rather than 7, so its map is neither empty
    // nor like its twin's.
    for (GeometryObject* object : { first, attachment })
        object->GetNamedMatrices().GetMap()[3] = Zelk::Math::Matrix();

    // Must be in place before the load, during which the messages about the new codes are logged.
    ZelkTest::LogCapture log;
    Study loaded(false);
    ASSERT_TRUE(Load(loaded, Save(original)));
    // 4352 is 0x1100 and 4353 is 0x1101, the numbers that are checked below in hexadecimal.
    EXPECT_NE(log.Read().find("object \"second\" has the type code 4352 of object \"first\"; it gets the code 4353"),
        std::string::npos) << log.Read();
    EXPECT_NE(log.Read().find("object \"twin attachment\" has the type code -11001 of object \"attachment\"; it "
                              "gets the code -11002"),
        std::string::npos) << log.Read();
    const std::vector<GeometryObject*> objects = ObjectsOf(Model(loaded, 0));
    ASSERT_EQ(objects.size(), 4u);
    EXPECT_EQ(objects[0]->GetType(), 0x1100);
    EXPECT_EQ(objects[1]->GetType(), 0x1101);
    EXPECT_EQ(objects[2]->GetType(), -11001);
    EXPECT_EQ(objects[3]->GetType(), -11002);
    // The sources are listed in the order they were added, which is also the order in which the
    // objects are loaded.
    const GeometryObject* sources[] = { first, second, attachment, twin };
    for (std::size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const GeometryObject& back = *objects[i];
        const GeometryObject& source = *sources[i];
        EXPECT_EQ(P(back).name, P(source).name);
        EXPECT_EQ(std::memcmp(P(back).scaleMatrix.Data(), P(source).scaleMatrix.Data(), 128), 0);
        EXPECT_EQ(P(back).movementLocked, P(source).movementLocked);
        // The whole map is compared, so a key that came over from the twin would fail as well as a
        // missing one.
        EXPECT_EQ(back.GetNamedMatrices().GetMap(), source.GetNamedMatrices().GetMap());
        EXPECT_EQ(back.GetVertices()[0].sourceColor.r, source.GetVertices()[0].sourceColor.r);
        EXPECT_EQ(back.GetVertices()[0].original, source.GetVertices()[0].original);
        EXPECT_EQ(back.GetFaces()[0].marked, source.GetFaces()[0].marked);
    }

    // With the codes apart, a save and a reload lose nothing.
    Study reloaded(false);
    // This file is written with the new codes 0x1101 and -11002, so the records no longer share a
    // code.
    ASSERT_TRUE(Load(reloaded, Save(loaded)));
    const std::vector<GeometryObject*> again = ObjectsOf(Model(reloaded, 0));
    ASSERT_EQ(again.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        ExpectSameObject(*again[i], *objects[i]);
        // ExpectSameObject does not look at the scale matrix or the named matrices, so both are
        // compared here.
        EXPECT_EQ(std::memcmp(P(*again[i]).scaleMatrix.Data(), P(*objects[i]).scaleMatrix.Data(), 128), 0);
        EXPECT_EQ(again[i]->GetNamedMatrices().GetMap(), objects[i]->GetNamedMatrices().GetMap());
    }
}

TEST(StudyChunksTest, NerveCanalFields)
{
    ObjectFields fields;
    std::string payload = ObjectPayload(fields, MeshBytes(MeshPacking::Layout::FacesThenVertices14, 1));
    // Form 0x312 is the payload of 0x311 with more fields behind it: a nerve byte, the diameter, a
    // point count and the points.
    ChunkOutput nerve;
    nerve.WriteU8(1);
    nerve.WriteFloat(2.5f);
    // The count has to match the two points that follow.
    nerve.WriteU32(2);
    nerve.WritePoint(Zelk::Math::Point(1, 2, 3));
    nerve.WritePoint(Zelk::Math::Point(4, 5, 6));
    Study study(false);
    ASSERT_TRUE(Load(study, WithModel(ChunkBytes(0x312, payload + nerve.GetPayload()))));
    const GeometryObject& object = *ObjectsOf(Model(study, 0))[0];
    EXPECT_TRUE(object.IsNerve());
    EXPECT_EQ(P(object).nerveDiameter, 2.5f);
    ASSERT_EQ(P(object).nervePoints.size(), 2u);
    EXPECT_EQ(P(object).nervePoints[1].z, 6.0f);
}

TEST(StudyChunksTest, GeometryChunkSizes)
{
    // Builds the longest form once; the rows load beginnings of it. Its parts add up as 128 for
    // the matrix, 4 for the angle and 24 for the condyles (156), 20 for five floats and 4 for
    // rotate-around (180), then 4, 12, 4 and 16 to reach 216.
    ChunkOutput full;
    Zelk::Math::Matrix matrix;
    // One element away from its default is enough to show that the matrix was read.
    matrix[12] = 5.0;
    full.WriteMatrix(matrix);
    full.WriteFloat(1.0f); // articulator angle
    full.WritePoint(Zelk::Math::Point(1, 1, 1)); // right condyle
    full.WritePoint(Zelk::Math::Point(-1, 1, 1)); // left condyle
    for (float v : { 2.0f, 3.0f, 4.0f, 5.0f, 6.0f }) // angles and protrusion
        full.WriteFloat(v);
    full.WriteI32(3); // rotate-around out of range
    full.WriteI32(7);
    for (float v : { 8.0f, 9.0f, 10.0f })
        full.WriteFloat(v);
    full.WriteI32(11);
    for (float v : { 12.0f, 13.0f, 14.0f, 15.0f })
        full.WriteFloat(v);
    const std::string bytes = full.GetPayload();
    // The row sizes are offsets into this payload, so a change in the fields above has to stop the
    // test here.
    ASSERT_EQ(bytes.size(), 216u);

    // The expected values belong to fields at different depths, so they show how far the reader
    // went: the left rotation lies behind byte 156, the X-ray index behind 180 and the last float
    // behind 212.
    struct Row {
        const char* name;
        std::uint32_t id;
        std::size_t size;
        float leftRotation;
        std::int32_t xRayIndex;
        float frontZ;
    };
    const Row rows[] = {
        { "156 bytes: matrix, angle and condyles", 0x303, 156, 0.0f, -1, 0.0f },
        { "180 bytes: up to rotate-around", 0x303, 180, 2.0f, -1, 0.0f },
        { "0x302 leaves front position Z", 0x302, 212, 2.0f, 7, 0.0f },
        { "0x303 full", 0x303, 216, 2.0f, 7, 15.0f },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Study study(false);
        ASSERT_TRUE(Load(study, WithModel(ChunkBytes(row.id, bytes.substr(0, row.size)))));
        const auto& p = Model(study, 0)->GetParameters();
        EXPECT_EQ(p.globalMatrix[12], 5.0);
        EXPECT_EQ(p.articulator.leftCondylePoint.x, -1.0f);
        EXPECT_EQ(p.articulator.leftCondyleRotationAngle, row.leftRotation);
        // The result is 1 in all four rows: where the field is missing the initial value stays,
        // and the stored 3 is not accepted.
        EXPECT_EQ(p.articulator.rotateAround, 1);
        EXPECT_EQ(p.xrayIndex, row.xRayIndex);
        EXPECT_EQ(p.frontXrayPlacement[2], row.frontZ);
    }

    ZelkTest::LogCapture log;
    Study cut(false);
    // 200 bytes end cleanly between two fields, yet the load fails, unlike with 156 and 180.
    // Ending on a field boundary is not enough; the length has to be that of a known form.
    EXPECT_FALSE(Load(cut, WithModel(ChunkBytes(0x303, bytes.substr(0, 200)))));
    EXPECT_NE(log.Read().find("Study::LoadChunkGEOMETRY read error(14)"), std::string::npos) << log.Read();
}

TEST(StudyChunksTest, GeometryChunkSavesTheBytesItWasRead)
{
    ChunkOutput full;
    Zelk::Math::Matrix matrix;
    // Thirds are not exact in binary, so the matrix bytes match only if the doubles are carried
    // over unchanged.
    for (int i = 0; i < 16; ++i)
        matrix[i] = 0.25 * i - 1.0 / 3.0;
    full.WriteMatrix(matrix);
    full.WriteFloat(-1.5f);
    full.WritePoint(Zelk::Math::Point(40.5f, 22.0f, 31.25f));
    full.WritePoint(Zelk::Math::Point(-41.0f, 23.5f, 30.0f));
    for (float v : { 2.5f, -3.0f, 41.0f, 39.5f, 0.75f })
        full.WriteFloat(v);
    // Rotate-around is 2, a value the reader accepts; one out of range would be replaced and the
    // bytes would differ.
    full.WriteI32(2);
    full.WriteI32(4);
    for (float v : { 1.5f, -2.25f, 7.0f })
        full.WriteFloat(v);
    full.WriteI32(6);
    for (float v : { -8.5f, 9.0f, 12.5f, 3.75f })
        full.WriteFloat(v);
    const std::string bytes = full.GetPayload();
    ASSERT_EQ(bytes.size(), 216u);

    // The whole form comes back byte for byte; an older, shorter one as its first bytes, followed by
    // the fields it did not have at their initial values.
    for (const std::size_t size : { std::size_t(216), std::size_t(180), std::size_t(156) }) {
        SCOPED_TRACE(size);
        Study study(false);
        ASSERT_TRUE(Load(study, WithModel(ChunkBytes(0x303, bytes.substr(0, size)))));
        // The file has one model, so one 0x303 chunk is expected; if none is found the string
        // stays empty and the size check fails.
        std::string saved;
        for (const auto& [id, payload] : ZelkTest::Chunks(Save(study)))
            if (id == 0x303)
                saved = payload;
        // Whatever length was read, the full 216 bytes are written.
        ASSERT_EQ(saved.size(), 216u);
        EXPECT_EQ(saved.substr(0, size), bytes.substr(0, size));
        if (size < 216) {
            // The expected tail comes from a new study rather than from fixed bytes, so it follows
            // the initial values if they change.
            Study fresh(true);
            std::string initial;
            for (const auto& [id, payload] : ZelkTest::Chunks(Save(fresh)))
                if (id == 0x303)
                    initial = payload;
            EXPECT_EQ(saved.substr(size), initial.substr(size));
        }
    }
}

// A model's opening chunk is saved as the bytes it was read from; the older forms' missing note and
// set-up mark as an empty note and 0, and any set-up mark but 1 as 0.
TEST(StudyChunksTest, ModelChunkSavesTheBytesItWasRead)
{
    // Encodes one text as the file does, so the expected payloads can be put together from pieces.
    const auto text = [](const std::wstring& value) {
        ChunkOutput out;
        out.WriteText(value);
        return out.GetPayload();
    };
    const std::string name = text(L"Setup \U0001F9B7");
    const std::string note = text(L"a note");
    const std::string empty = text(L"");
    // A row pairs the payload that is read under its id with the payload expected afterwards,
    // which is saved as 0x1872 in each case.
    struct Row {
        const char* name;
        std::uint32_t id;
        std::string read;
        std::string saved;
    };
    const Row rows[] = {
        { "0x1872", 0x1872, name + note + ZelkTest::U32Bytes(1), name + note + ZelkTest::U32Bytes(1) },
        { "0x1872, set-up mark 2", 0x1872, name + note + ZelkTest::U32Bytes(2),
            name + note + ZelkTest::U32Bytes(0) },
        { "0x1871: no set-up mark", 0x1871, name + note, name + note + ZelkTest::U32Bytes(0) },
        { "0x1870: name only", 0x1870, name, name + empty + ZelkTest::U32Bytes(0) },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Study study(false);
        ASSERT_TRUE(Load(
            study, StudyFileBuilder().RawChunk(row.id, std::uint32_t(row.read.size()), row.read).Build()));
        // PayloadOf gives an empty string when the chunk is missing, and since none of the
        // expected payloads is empty, that would fail too.
        EXPECT_EQ(ZelkTest::PayloadOf(Save(study), 0x1872), row.saved);
    }
}

// The model's chunks that hold fields of the scene's parameter block are saved as the bytes they were
// read from, in every form a reader takes; a form without a field saves it as the reader left it.
TEST(StudyChunksTest, BlockChunksSaveTheBytesTheyWereRead)
{
    using Zelk::Math::Point;
    // Runs the given writer on a new output and returns its bytes; the pieces below are built with
    // it and then joined into whole payloads.
    const auto payload = [](const std::function<void(ChunkOutput&)>& write) {
        ChunkOutput out;
        write(out);
        return out.GetPayload();
    };
    const auto floats = [&](std::initializer_list<float> values) {
        return payload([&](ChunkOutput& out) {
            for (float value : values)
                out.WriteFloat(value);
        });
    };
    // Fills 16 doubles upwards from the first in steps of 0.5, so matrix(1) runs from 1 to 8.5 and
    // matrix(20) from 20 to 27.5. Frames that were mixed up can be told apart.
    const auto matrix = [&](double first) {
        return payload([&](ChunkOutput& out) {
            Zelk::Math::Matrix m;
            for (int i = 0; i < 16; ++i)
                m[i] = first + 0.5 * i;
            out.WriteMatrix(m);
        });
    };
    const std::string identity = payload([](ChunkOutput& out) { out.WriteMatrix(Zelk::Math::Matrix()); });
    // Four indices make 16 bytes; one of them is -1, which has to be kept like the others.
    const std::string planeIndices = payload([](ChunkOutput& out) {
        for (std::int32_t index : { 0, 1, -1, 2 })
            out.WriteI32(index);
    });
    const std::string points = payload([](ChunkOutput& out) {
        for (int i = 0; i < 4; ++i)
            out.WritePoint(Point(1.5f * i, -2.0f, 30.25f + i));
    });
    // The smile-design settings: the two switches, the set-up picture, no masks.
    const auto dsdHead = [&](std::uint8_t first, std::uint8_t second) {
        // The two switches come first so that a row can cut the text after two bytes and keep
        // nothing but them.
        return payload([&](ChunkOutput& out) {
            out.WriteU8(first);
            out.WriteU8(second);
            out.WriteI32(2);
            for (float value : { 1.5f, -2.0f, 3.25f, 0.5f, 1.25f })
                out.WriteFloat(value);
            out.WriteI32(80);
            out.WriteU32(0);
        });
    };
    // What is expected behind the two switches when the file stops there: the initial picture
    // index, numbers and an empty mask list.
    const std::string dsdInitialTail = payload([](ChunkOutput& out) {
        out.WriteI32(-1);
        for (float value : { 0.0f, 0.0f, 0.0f, 0.0f, 1.0f })
            out.WriteFloat(value);
        out.WriteI32(100);
        out.WriteU32(0);
    });
    // Two counted lists of numbered names, a counted list of number pairs, and a count of teeth at
    // the end.
    const std::string stageNames = payload([](ChunkOutput& out) {
        out.WriteU32(2);
        out.WriteI32(1);
        out.WriteText(L"one");
        out.WriteI32(3);
        out.WriteText(L"three \U0001F9B7");
        out.WriteU32(1);
        out.WriteI32(2);
        out.WriteText(L"B");
        out.WriteU32(2);
        for (std::uint32_t stage : { 1u, 2u, 3u, 0u })
            out.WriteU32(stage);
        out.WriteU32(0); // teeth
    });
    // Four counts of zero: the form in which an empty stage list is saved.
    const std::string noStages(16, '\0');
    // Two sets, each with its entry count and a number in front. An entry is two type codes and a
    // distance; the second set is empty, so a count of 0 between other data is covered.
    const std::string distances = payload([](ChunkOutput& out) {
        out.WriteU32(2);
        out.WriteU32(2);
        out.WriteI32(5);
        for (std::uint32_t type : { 0x1100u, 0x1101u }) {
            out.WriteU32(type);
            out.WriteU32(type + 1);
            out.WriteFloat(type == 0x1100u ? 1.5f : 0.25f);
        }
        out.WriteU32(0);
        out.WriteI32(-1);
    });
    // A step number and a switch of 1; the row that reads the switch as 2 expects these same
    // bytes.
    const std::string step = payload([](ChunkOutput& out) {
        out.WriteI32(5);
        out.WriteU8(1);
    });
    // The id and bytes that are read stand beside those expected after saving. They differ where
    // an older id is replaced by the newest one, or where missing fields are filled in.
    struct Row {
        const char* name;
        std::uint32_t id;
        std::string read;
        std::uint32_t savedId;
        std::string saved;
    };
    // Pieces with a zero byte are given an explicit length or count, because a literal would end
    // at the zero. In the picture planes, four bytes of 0xFF make the index -1, which is what an
    // empty payload leaves in the four indices. Aligner stage payloads of 4 or 8 bytes are too
    // short to be used: even a count of 9 is dropped and an empty list is saved.
    const Row rows[] = {
        { "insert sizes", 0x1A00, floats({ 2.5f, 11.25f }), 0x1A00, floats({ 2.5f, 11.25f }) },
        { "model state", 0x960, ZelkTest::U32Bytes(4), 0x960, ZelkTest::U32Bytes(4) },
        { "cone size", 0x1850, ZelkTest::U32Bytes(7), 0x1850, ZelkTest::U32Bytes(7) },
        { "segmentation step", 0x1600, step, 0x1600, step },
        { "segmentation step: any byte but 0 is set", 0x1600, ZelkTest::U32Bytes(5) + "\x02", 0x1600, step },
        { "aligner parameters", 0x2600, floats({ 0.5f, 3.0f, -0.125f }), 0x2600,
            floats({ 0.5f, 3.0f, -0.125f }) },
        { "upper arch points", 0x631, points, 0x631, points },
        { "lower arch points", 0x641, points, 0x641, points },
        { "brackets on wires", 0x1810, std::string("\x01\x01", 2), 0x1810, std::string("\x01\x01", 2) },
        { "smile design", 0x2506, dsdHead(1, 0) + "\x01\x01", 0x2506, dsdHead(1, 0) + "\x01\x01" },
        { "smile design 0x2505: no picture control", 0x2505, dsdHead(1, 0) + "\x01", 0x2506,
            dsdHead(1, 0) + std::string("\x01\x00", 2) },
        { "smile design 0x2503: neither last switch", 0x2503, dsdHead(1, 0), 0x2506,
            dsdHead(1, 0) + std::string(2, '\0') },
        { "smile design cut after the masks: the last switches repeat the one before", 0x2506, dsdHead(0, 1),
            0x2506, dsdHead(0, 1) + "\x01\x01" },
        { "smile design of two switches", 0x2506, dsdHead(0, 1).substr(0, 2), 0x2506,
            dsdHead(0, 1).substr(0, 2) + dsdInitialTail + "\x01\x01" },
        { "picture planes", 0x4C0, planeIndices + matrix(1) + matrix(20) + matrix(-3) + matrix(0.25), 0x4C0,
            planeIndices + matrix(1) + matrix(20) + matrix(-3) + matrix(0.25) },
        { "picture planes: a missing frame repeats the one before", 0x4C0,
            planeIndices + matrix(1) + matrix(20), 0x4C0,
            planeIndices + matrix(1) + matrix(20) + matrix(20) + matrix(20) },
        { "picture planes without frames", 0x4C0, planeIndices, 0x4C0,
            planeIndices + identity + identity + identity + identity },
        { "picture planes, empty", 0x4C0, "", 0x4C0,
            std::string(16, '\xFF') + identity + identity + identity + identity },
        { "aligner stages", 0x2300, stageNames, 0x2300, stageNames },
        { "aligner stages without teeth", 0x2300, noStages.substr(0, 12), 0x2300, noStages },
        { "aligner stages, empty", 0x2300, "", 0x2300, noStages },
        { "aligner stages of 4 bytes", 0x2300, ZelkTest::U32Bytes(9), 0x2300, noStages },
        { "aligner stages of 8 bytes", 0x2300, std::string(8, '\x07'), 0x2300, noStages },
        { "first distances", 0x2450, distances, 0x2450, distances },
        { "set-up distances", 0x2500, distances, 0x2500, distances },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Study study(false);
        ASSERT_TRUE(Load(study, WithModel(ChunkBytes(row.id, row.read))));
        const auto chunks = ZelkTest::Chunks(Save(study));
        // The chunk is looked up by the id it is saved under, which for the older smile-design
        // forms is not the id that was read.
        const auto saved = std::find_if(
            chunks.begin(), chunks.end(), [&](const auto& chunk) { return chunk.first == row.savedId; });
        // The iterator is dereferenced on the next line, so a missing chunk has to end the test
        // here.
        ASSERT_NE(saved, chunks.end());
        EXPECT_EQ(saved->second, row.saved);
    }
}

TEST(StudyChunksTest, BlockChunkReadErrorsNameTheirField)
{
    using ZelkTest::U32Bytes;
    ChunkOutput name;
    name.WriteText(L"m");
    // A model payload cut off after its name; each form that expects more fails at its next field.
    const std::string nameOnly = name.GetPayload();
    struct Row {
        const char* name;
        std::string chunks;
        const char* logged;
    };
    // The number in a message tells which read failed, though the count does not start alike for
    // each chunk. For the aligner parameters 8 bytes hold two floats, so the third read fails. For
    // the arch points 20 bytes hold one point of 12, so the second fails. For the picture frame
    // 116 bytes are 16 of indices and 100 of a 128-byte matrix, so the fifth read fails.
    const Row rows[] = {
        { "model without its note", ChunkBytes(0x1871, nameOnly), "Study::FC_NEXTGEOMETRY read error(2)" },
        { "model without its set-up mark", ChunkBytes(0x1872, nameOnly + U32Bytes(0)),
            "Study::FC_NEXTGEOMETRY read error(3)" },
        { "insert sizes", ChunkBytes(0x1A00, ""),
            "Study::LoadChunkGEOMETRY_INSERT_PARAMETERS read error(1)" },
        { "insert height", ChunkBytes(0x1A00, U32Bytes(0)),
            "Study::LoadChunkGEOMETRY_INSERT_PARAMETERS read error(2)" },
        { "model state", ChunkBytes(0x960, "ab"), "Study::LoadChunkMODEL_STATE read error(0)" },
        { "cone size", ChunkBytes(0x1850, ""), "Study::LoadChunkCONESIZE read error(1)" },
        { "segmentation step", ChunkBytes(0x1600, "a"), "Study::LoadChunkSEGMENTATION_STEP read error(1)" },
        { "segmentation switch", ChunkBytes(0x1600, U32Bytes(2)),
            "Study::LoadChunkSEGMENTATION_STEP read error(2)" },
        { "aligner parameters", ChunkBytes(0x2600, std::string(8, '\0')),
            "Geometry::LoadZELKAlignersParameters read error (3)" },
        { "upper arch points", ChunkBytes(0x631, std::string(20, '\0')),
            "Study::LoadChunkMANDIBLEARCHPOINTS read error(2)" },
        { "brackets pending", ChunkBytes(0x1810, ""), "Study::LoadChunkBRACKETSONWIRE read error(1)" },
        { "brackets on wires", ChunkBytes(0x1810, "\x01"), "Study::LoadChunkBRACKETSONWIRE read error(2)" },
        { "smile design", ChunkBytes(0x2506, "\x01\x01\x02"),
            "Study::LoadDSDAdditionalAttachments read error(3)" },
        { "picture index", ChunkBytes(0x4C0, std::string(6, '\0')),
            "Study::LoadChunkGEOMETRY_PICTURES read error(2)" },
        { "picture frame", ChunkBytes(0x4C0, std::string(116, '\0')),
            "Study::LoadChunkGEOMETRY_PICTURES read error(5)" },
        { "aligner stage name", ChunkBytes(0x2300, U32Bytes(1) + U32Bytes(1) + U32Bytes(5)),
            "Study::LoadChunkGEOMETRYOBJECT_ALIGNERSMATRICES read error(2)" },
        { "set-up distance",
            ChunkBytes(0x2500, U32Bytes(1) + U32Bytes(1) + U32Bytes(5) + U32Bytes(1) + U32Bytes(2)),
            "Study::LoadChunkGEOMETRYOBJECT_SETUP_DISTANCES read error(4 - distance)" },
    };
    // Each row is loaded behind an empty model, so the cut chunk is the one thing that can stop
    // the load.
    ZelkTest::ExpectRefusedWithLog(rows);
}

TEST(StudyChunksTest, ReadErrorsNameTheirField)
{
    ObjectFields fields;
    const std::string object = ObjectPayload(fields, MeshBytes(MeshPacking::Layout::FacesThenVertices14, 1));
    // Where the name ends: 1 + 4 + 4 bytes for visible, type and colour, 4 for the length, and 4
    // for each character. For "tooth" that is 9 + 4 + 20 = 33.
    const std::size_t nameEnd = 9 + 4 + 4 * fields.name.size();
    struct Row {
        const char* name;
        std::string chunks;
        const char* logged;
    };
    // The cuts are counted from known ends. Three bytes hold visible and half of the type, so read
    // 2 fails. One hundred bytes behind the name lie inside the 128-byte matrix. Cutting 3 bytes
    // removes the lower-jaw byte and two bytes of packed mesh, while cutting 1 removes just the
    // lower-jaw byte. The complete payload under 0x312 lacks the nerve byte, so read 13 fails.
    const Row rows[] = {
        { "object without its type", ChunkBytes(0x311, object.substr(0, 3)),
            "Study::LoadChunkGEOMETRYOBJECT read error(2)" },
        { "object cut in its matrix", ChunkBytes(0x311, object.substr(0, nameEnd + 100)),
            "Study::LoadChunkGEOMETRYOBJECT read error(6)" },
        { "object cut in its packed mesh", ChunkBytes(0x311, object.substr(0, object.size() - 3)),
            "Study::LoadChunkGEOMETRYOBJECT read error(11)" },
        { "object without its lower-jaw byte", ChunkBytes(0x311, object.substr(0, object.size() - 1)),
            "Study::LoadChunkGEOMETRYOBJECT read error(12)" },
        { "nerve form without its nerve byte", ChunkBytes(0x312, object),
            "Study::LoadChunkGEOMETRYOBJECT read error(13)" },
        { "surgery form", ChunkBytes(0x331, object.substr(0, 3)),
            "Study::LoadChunkGEOMETRYOBJECT_SURGERY read error(2)" },
        { "pivot points cut", ChunkBytes(0x311, object) + ChunkBytes(0x1860, std::string(20, '\0')),
            "Study::LoadChunkFC_PIVOTPOINTS read error(3)" },
        { "zero-model flag cut", ChunkBytes(0x1890, "ab"), "Study::LoadChunkFC_ZEROMODEL read error(1)" },
    };
    ZelkTest::ExpectRefusedWithLog(rows);
}

TEST(StudyChunksTest, PerModelChunksNeedALoadingModel)
{
    ObjectFields fields;
    const std::string object = ObjectPayload(fields, MeshBytes(MeshPacking::Layout::FacesThenVertices14, 1));
    // Loaded from a buffer, a study made with false has no model to take the object, so the load
    // is refused.
    Study study(false);
    EXPECT_FALSE(Load(study, StudyFileBuilder().Bytes(ChunkBytes(0x311, object)).Build()));

    // Before the first FC_NEXTGEOMETRY the chunks go into the initial model, which Load keeps.
    ZelkTest::TempDir dir;
    const std::string file = StudyFileBuilder().Bytes(ChunkBytes(0x311, object)).Build();
    // The size is passed along because the file's bytes contain zeros.
    const QString path = dir.WriteFile(QStringLiteral("old.vexa"), QByteArray(file.data(), int(file.size())));
    Study older(false);
    // Here the same bytes go through the study's own Load with a source file, which is the way
    // that provides an initial model.
    older.SetSourceStudyFile(path.toStdWString(), nullptr);
    ASSERT_TRUE(older.Load());
    ASSERT_EQ(older.GetGeometryCount(), 1u);
    EXPECT_EQ(ObjectsOf(Model(older, 0)).size(), 1u);
}

TEST(StudyChunksTest, ArticulatorObjectIsConverted)
{
    ObjectFields fields;
    // 512 is the old articulator code, which starts the conversion during the load.
    fields.type = 512;
    const std::string file = WithModel(
        ChunkBytes(0x311, ObjectPayload(fields, MeshBytes(MeshPacking::Layout::FacesThenVertices14, 1))));
    Study study(false);
    ASSERT_TRUE(Load(study, file));
    const Geometry* model = Model(study, 0);
    const GeometryObject& object = *ObjectsOf(model)[0];
    // The load replaces what the payload said: type 512 becomes 513, the name "tooth" gives way to
    // a fixed one, visible 1 becomes false, and the colour becomes a nearly transparent red.
    EXPECT_EQ(object.GetType(), 513);
    EXPECT_EQ(P(object).name, L"Duzirurud");
    EXPECT_FALSE(P(object).visible);
    EXPECT_EQ(P(object).color.r, 1.0f);
    EXPECT_EQ(P(object).color.g, 0.0f);
    EXPECT_EQ(P(object).color.a, 0.1f);
    // Winding reversed: 0 1 2 becomes 0 2 1.
    EXPECT_EQ(object.GetFaces()[0].indices[1], 2u);
    // Together with the check before it this covers both swapped indices; the first stays in
    // place.
    EXPECT_EQ(object.GetFaces()[0].indices[2], 1u);
    // Small mesh: no margin; extremes in x are vertex 2 (2, 4, -1) and the start point (0, 0, 0).
    EXPECT_EQ(model->GetArticulator().rightCondylePoint.x, 2.0f);
    EXPECT_EQ(model->GetArticulator().rightCondylePoint.y, 4.0f);
    EXPECT_EQ(model->GetArticulator().leftCondylePoint.x, 0.0f);
    // The model itself also remembers that it holds such an object.
    EXPECT_TRUE(model->GetParameters().duzirurud);
}

TEST(StudyChunksTest, VertexExtrasFindTheirObject)
{
    Study original(true);
    Geometry* model = original.GetGeometry(0);
    AddTetrahedron(*model, 0x1100, L"a");
    AddTetrahedron(*model, 0x1100, L"b");
    // Saved before the flags are zeroed, so the file still carries the extras the objects had when
    // they were added.
    std::string file = Save(original);

    // Zero the extras of the objects, then an extras chunk for an unknown type and one more for the
    // shared type: the unknown one is consumed, the shared one lands on the first object.
    for (GeometryObject* object : ObjectsOf(model))
        for (unsigned i = 0; i < 4; ++i)
            object->GetVertices()[i].original = 0;
    // The payload is a type, a vertex count and another number, then three colour floats and a
    // flag byte for each vertex. No object has this type, and the load still has to get past the
    // chunk.
    ChunkOutput unknown;
    unknown.WriteI32(0x7777);
    unknown.WriteU32(1);
    unknown.WriteU32(0);
    unknown.WriteFloat(1);
    unknown.WriteFloat(1);
    unknown.WriteFloat(1);
    unknown.WriteU8(1);
    ChunkOutput shared;
    shared.WriteI32(0x1100);
    shared.WriteU32(5); // one more than the object has: read and dropped
    shared.WriteU32(0);
    for (int i = 0; i < 5; ++i) {
        shared.WriteFloat(0.5f);
        shared.WriteFloat(0.5f);
        shared.WriteFloat(0.5f);
        // The first vertex gets flag 1 and the others 2, to show that 1 alone sets the flag.
        shared.WriteU8(i == 0 ? 1 : 2);
    }
    // Both chunks are put behind the complete file, so they are read after the extras that were
    // saved with the objects.
    const std::string extra
        = ChunkBytes(0x39441, unknown.GetPayload()) + ChunkBytes(0x39441, shared.GetPayload());
    Study loaded(false);
    ASSERT_TRUE(Load(loaded, file + extra));
    const std::vector<GeometryObject*> back = ObjectsOf(Model(loaded, 0));
    EXPECT_EQ(back[0]->GetVertices()[0].original, 1);
    EXPECT_EQ(back[0]->GetVertices()[1].original, 0) << "flag byte 2 is false";
    // The colour of 0.5 comes from the appended chunk, which therefore replaces what the saved
    // extras had set.
    EXPECT_EQ(back[0]->GetVertices()[0].sourceColor.r, 0.5f);
    // The saved extras go to the objects in their order, so the second object gets its own; the one
    // extras chunk more goes to the first object of the type.
    EXPECT_EQ(back[1]->GetVertices()[0].sourceColor.r, ObjectsOf(model)[1]->GetVertices()[0].sourceColor.r);
    // Makes sure the colour compared above is not the 0.5 of the appended chunk by chance.
    EXPECT_NE(back[1]->GetVertices()[0].sourceColor.r, 0.5f);
}

TEST(StudyChunksTest, VersionHistoryGrowsAtEverySave)
{
    // The settings are one shared instance for the whole program, so what is changed here is seen
    // by other code too.
    auto& settings = Zelk::ApplicationSettings::ApplicationSettings::Instance();
    Study study(true);
    Save(study);
    settings.SetBetaNumber(4);
    Save(study);
    // Put back to 0 straight after the save, so later tests do not write a beta number into their
    // history.
    settings.SetBetaNumber(0);
    const auto& history = study.GetVersionHistory();
    // Asserted because both entries are read by index below.
    ASSERT_EQ(history.size(), 2u);
    const QString product = QString::fromStdWString(settings.GetProductName());
    const QString version = QStringLiteral("%1.%2.%3.%4")
                                .arg(settings.GetVersionMajor())
                                .arg(settings.GetVersionMinor())
                                .arg(settings.GetVersionYear())
                                .arg(settings.GetVersionPatch());
    // An entry is the product, the version and the time, parted by bars. Name and version are
    // escaped, since the dots of the version would otherwise match any character. Both go into a
    // single arg call, so a percent sign in the product name is not taken for a place marker.
    const QRegularExpression plain(
        QStringLiteral("^%1 \\| v%2 \\| \\d\\d\\.\\d\\d\\.\\d{4} \\d\\d:\\d\\d$")
            .arg(QRegularExpression::escape(product), QRegularExpression::escape(version)));
    // With a beta number there is one more part, the 4, between the version and the time.
    const QRegularExpression beta(
        QStringLiteral("^%1 \\| v%2 \\| 4 \\| \\d\\d\\.\\d\\d\\.\\d{4} \\d\\d:\\d\\d$")
            .arg(QRegularExpression::escape(product), QRegularExpression::escape(version)));
    EXPECT_TRUE(plain.match(QString::fromStdWString(history[0])).hasMatch())
        << QString::fromStdWString(history[0]).toStdString();
    EXPECT_TRUE(beta.match(QString::fromStdWString(history[1])).hasMatch())
        << QString::fromStdWString(history[1]).toStdString();

    // The chunk holds the count and every entry.
    std::ostringstream out;
    ASSERT_TRUE(study.SaveChunkVERSION_HISTORY(out));
    const std::string chunk = out.str();
    // Starts behind the 8 bytes of id and size, at the count.
    ChunkInput in(chunk.data() + 8, chunk.size() - 8);
    std::uint32_t count = 0;
    std::wstring first;
    std::wstring second;
    // The three reads run from left to right and stop at the first failure, so they follow the
    // order of the file.
    ASSERT_TRUE(in.ReadU32(count) && in.ReadText(first) && in.ReadText(second));
    EXPECT_EQ(count, 2u);
    EXPECT_EQ(second, history[1]);
    // Nothing may be left over; otherwise the chunk would hold more than its count says.
    EXPECT_EQ(in.GetRemaining(), 0u);
}

TEST(StudyChunksTest, EmptyModelSlotsAreSkippedOnSave)
{
    Study study(false);
    study.AddGeometry(std::make_shared<Zelk::Geometry::Geometry>());
    // The empty slot sits between two models, so stopping at it would lose the last one.
    study.AddGeometry(nullptr);
    study.AddGeometry(std::make_shared<Zelk::Geometry::Geometry>());
    Study loaded(false);
    ASSERT_TRUE(Load(loaded, Save(study)));
    // The file has no trace of the empty slot: two models come back, not three.
    EXPECT_EQ(loaded.GetGeometryCount(), 2u);

    Study none(false);
    const std::string onlyHistory = Save(none);
    // Looks for id 0x1872 with its low byte first. A study without models writes no model chunk,
    // but it still writes its version history.
    EXPECT_EQ(onlyHistory.find(std::string("\x72\x18\x00\x00", 4)), std::string::npos);
    EXPECT_NE(onlyHistory.find(std::string("\x00\x27\x00\x00", 4)), std::string::npos);
}
