/*
 * Checks how the mesh chunk is split into named, coloured objects and how later chunks find those
 * objects and their faces. The reader sorts faces by the distance of their centroid from the
 * origin, so face numbers in region and contour chunks have to be carried over from file order.
 * Vertices are copied into the objects that use them and turned from (x, y, z) to (-y, x, z). An
 * object's type comes from its jaw and part bytes, which also choose its name and colour. Tests
 * look at geometry instead of indices where sorting could have moved a face.
 */
#include "LabFileBuilder.h"

#include "zelk/geometry/LabModel.h"
#include "zelk/geometry/LabModelReader.h"
#include "zelk/math/Point.h"

#include <QCoreApplication>
#include <QTranslator>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>

using Zelk::Geometry::LabModel;
using Zelk::Geometry::LabObject;
using Zelk::Utils::ChunkOutput;
using ZelkTest::LabFace;
using ZelkTest::LabFileBuilder;
using ZelkTest::LoadBuffer;
using ZelkTest::MakeMeshPayload;

namespace {

// Reads a corner from the flat x, y, z array. The index is the object's own, below GetVertexCount,
// and not the file's; it is widened before the multiplication so that 3 * index can't wrap at 32
// bits.
Zelk::Math::Point VertexOf(const LabObject& object, std::uint32_t index)
{
    const float* v = &object.vertices[3 * std::size_t(index)];
    return Zelk::Math::Point(v[0], v[1], v[2]);
}

// Distance of a face's centroid from the origin, the value the sorted order is checked by. Turning
// about the z axis leaves it unchanged, so it is the same in the file and scene frames. The face
// number must be below GetFaceCount.
float CentroidDistance(const LabObject& object, std::size_t face)
{
    Zelk::Math::Point c;
    for (int k = 0; k < 3; ++k)
        c += VertexOf(object, object.faces[3 * face + k]);
    c *= 0.33333334f;
    return std::sqrt(c.x * c.x + c.y * c.y + c.z * c.z);
}

// Stands in for a language file: answers every text of the scene's context in brackets.
class SceneTextTranslator : public QTranslator {
public:
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        // A null string tells Qt that this translator has no text, so other contexts keep theirs.
        return std::strcmp(context, "Geometry") == 0 ? QStringLiteral("<%1>").arg(QLatin1String(source)) : QString();
    }
    // No translation file is loaded, so the base class would report the translator as empty.
    bool isEmpty() const override { return false; }
};

} // namespace

TEST(LabModelMeshTest, VersionOneJawBytesGiveMaxillaAndMandible)
{
    const std::vector<float> vertices = { 0, 0, 0, 1, 0, 0, 0, 1, 0 };
    LabFileBuilder file(1);
    // In version 1 the jaw byte runs the other way: 1 is the maxilla and 0 the mandible. The
    // objects still get the usual types, 0 for the upper and 0x10000 for the lower.
    file.Chunk(256, MakeMeshPayload(vertices, { { { 0, 1, 2 }, 1, 0 }, { { 2, 1, 0 }, 0, 0 } }, true));
    ChunkOutput names;
    // The key (0, 0) is the maxilla's own, so the new name would show up if this chunk were read.
    names.WriteU8(0);
    names.WriteU8(0);
    names.WriteFixedLocalText(L"Renamed", 32);
    names.WriteZeros(16);
    file.Chunk(801, names); // a version 1 file reads only its meshes
    LabModel model;
    ASSERT_TRUE(LoadBuffer(file.Bytes(), model));
    ASSERT_EQ(model.objects.size(), 2u);
    EXPECT_EQ(model.objects[0].type, 0);
    EXPECT_EQ(model.objects[0].name, L"Maxilla");
    EXPECT_FALSE(model.objects[0].lowerJaw);
    EXPECT_EQ(model.objects[1].type, 0x10000);
    EXPECT_EQ(model.objects[1].name, L"Mandible");
    EXPECT_TRUE(model.objects[1].lowerJaw);
    EXPECT_EQ(model.modelState, -1);
}

TEST(LabModelMeshTest, ToothKeysGiveNamedTeethWithSmoothFacesInTheSceneFrame)
{
    LabFileBuilder file;
    file.Chunk(256, ZelkTest::MakeTwoTeethMesh());
    LabModel model;
    ASSERT_TRUE(LoadBuffer(file.Bytes(), model));
    ASSERT_EQ(model.objects.size(), 2u);
    const LabObject& upper = model.objects[0];
    const LabObject& lower = model.objects[1];
    EXPECT_EQ(upper.type, 0xB00);
    EXPECT_EQ(upper.name, L"Tooth: 11");
    EXPECT_EQ(lower.type, 0x12900);
    EXPECT_EQ(lower.name, L"Tooth: 41");
    EXPECT_TRUE(lower.lowerJaw);
    EXPECT_EQ(model.modelState, 5);
    // Both lower keys (jaw 1 and jaw 0x81) land in one object; only the 0x81 face is smooth.
    ASSERT_EQ(lower.GetFaceCount(), 2u);
    // Bit 1 of faceFlags means smooth. It is counted over the faces and not looked up by index,
    // because sorting may have moved the face.
    EXPECT_EQ(
        std::count_if(lower.faceFlags.begin(), lower.faceFlags.end(), [](std::uint8_t f) { return f & 1; }),
        1);
    EXPECT_EQ(
        std::count_if(upper.faceFlags.begin(), upper.faceFlags.end(), [](std::uint8_t f) { return f & 1; }),
        0);
    // Upper uses vertices 0..3; (1, 0, 0) is turned to (0, 1, 0).
    ASSERT_EQ(upper.GetVertexCount(), 4u);
    EXPECT_EQ(VertexOf(upper, 1), Zelk::Math::Point(0, 1, 0));
    EXPECT_EQ(VertexOf(upper, 3), Zelk::Math::Point(-1, 1, 0));
    // The shared corner 3 is copied into the lower tooth as well.
    ASSERT_EQ(lower.GetVertexCount(), 4u);
    // Faces must run from near to far. Writing f + 1 < count instead of f < count - 1 keeps the
    // unsigned arithmetic from wrapping at a count of 0.
    for (std::size_t f = 0; f + 1 < lower.GetFaceCount(); ++f)
        EXPECT_LE(CentroidDistance(lower, f), CentroidDistance(lower, f + 1));
    // Indices must have been renumbered for each object's own vertices; one left over from the
    // file could point past the end.
    for (const LabObject& object : model.objects)
        for (std::uint32_t index : object.faces)
            EXPECT_LT(index, object.GetVertexCount());
}

TEST(LabModelMeshTest, UnusedVertexBelongsToNoObject)
{
    // Vertex 1 at (9, 9, 9) is used by no face. In the scene frame it would be (-9, 9, 9), which
    // is the point looked for below.
    const std::vector<float> vertices = { 0, 0, 0, 9, 9, 9, 1, 0, 0, 0, 1, 0 };
    LabFileBuilder file;
    file.Chunk(256, MakeMeshPayload(vertices, { { { 0, 2, 3 }, 0, 0 } }));
    LabModel model;
    ASSERT_TRUE(LoadBuffer(file.Bytes(), model));
    ASSERT_EQ(model.objects.size(), 1u);
    EXPECT_EQ(model.objects[0].GetVertexCount(), 3u);
    for (std::size_t v = 0; v < 3; ++v)
        EXPECT_NE(VertexOf(model.objects[0], static_cast<std::uint32_t>(v)), Zelk::Math::Point(-9, 9, 9));
}

TEST(LabModelMeshTest, NamesAndColoursByKey)
{
    struct Row {
        std::uint8_t jaw;
        std::uint8_t part;
        const wchar_t* name;
        const wchar_t* translated; // the name under a translator of the scene's texts
        Zelk::Geometry::Color color;
    };
    const Zelk::Geometry::Color white(1, 1, 1, 1);
    const Zelk::Geometry::Color gum(233.0f / 255, 188.0f / 255, 182.0f / 255, 1);
    const Zelk::Geometry::Color clipped(1, 1, 0.4f, 1);
    // Part 6 gives the clipped teeth and their colour, part 7 the jaw in the gum colour, and part
    // 8 the same jaw name in white. Part 99 falls back to a plain object. For a tooth just the
    // text is translated, and the number is added afterwards outside the brackets.
    const Row rows[] = {
        { 0, 6, L"Upper cliped teeth", L"<Upper cliped teeth>", clipped },
        { 0, 7, L"Maxilla", L"<Maxilla>", gum },
        { 0, 8, L"Maxilla", L"<Maxilla>", white },
        { 0, 28, L"Tooth: 28", L"<Tooth: >28", white },
        { 1, 6, L"Lower cliped teeth", L"<Lower cliped teeth>", clipped },
        { 1, 7, L"Mandible", L"<Mandible>", gum },
        { 1, 31, L"Tooth: 31", L"<Tooth: >31", white },
        { 1, 48, L"Tooth: 48", L"<Tooth: >48", white },
        { 0, 99, L"Object", L"<Object>", white },
    };
    const std::vector<float> vertices = { 0, 0, 0, 1, 0, 0, 0, 1, 0 };
    SceneTextTranslator translator;
    // The plain pass comes first, because the translator stays installed once it is set.
    for (const bool translated : { false, true }) {
        if (translated)
            QCoreApplication::installTranslator(&translator);
        for (const Row& row : rows) {
            SCOPED_TRACE(row.part);
            LabFileBuilder file;
            file.Chunk(256, MakeMeshPayload(vertices, { { { 0, 1, 2 }, row.jaw, row.part } }));
            LabModel model;
            ASSERT_TRUE(LoadBuffer(file.Bytes(), model));
            ASSERT_EQ(model.objects.size(), 1u);
            EXPECT_EQ(model.objects[0].name, translated ? row.translated : row.name);
            EXPECT_FLOAT_EQ(model.objects[0].color.r, row.color.r);
            EXPECT_FLOAT_EQ(model.objects[0].color.g, row.color.g);
            EXPECT_FLOAT_EQ(model.objects[0].color.b, row.color.b);
            EXPECT_FLOAT_EQ(model.objects[0].color.a, row.color.a);
        }
    }
    // An installed translator serves the whole application, so it is taken out before the test
    // ends.
    QCoreApplication::removeTranslator(&translator);
}

TEST(LabModelMeshTest, ObjectChunksChangeExistingObjectsOnly)
{
    LabFileBuilder file = ZelkTest::MakeFullFile();
    ChunkOutput unknown;
    unknown.WriteU8(0);
    unknown.WriteU8(17); // no such tooth in the mesh
    unknown.WriteFixedLocalText(L"ghost", 32);
    unknown.WriteZeros(16);
    // A record for a tooth without an object must neither create one nor fail the load, so the
    // count stays at two.
    file.Chunk(801, unknown);
    ChunkOutput state;
    state.WriteU8(0);
    state.WriteU8(11);
    state.WriteU32(2); // only 1 hides
    // This state record follows those of the full file. Its 2 leaves the upper tooth visible, so a
    // test for any nonzero value would be wrong.
    file.Chunk(1400, state);
    LabModel model;
    ASSERT_TRUE(LoadBuffer(file.Bytes(), model));
    ASSERT_EQ(model.objects.size(), 2u);
    const LabObject& upper = model.objects[0];
    EXPECT_EQ(upper.name, L"Upper incisor");
    EXPECT_FLOAT_EQ(upper.color.g, 0.2f);
    EXPECT_FLOAT_EQ(upper.color.a, 0.4f);
    EXPECT_TRUE(upper.visible);
    EXPECT_FALSE(model.objects[1].visible);
    // The fourth of the seven points, (3, 0, 1), turned.
    ASSERT_TRUE(upper.hasPivot);
    EXPECT_EQ(upper.pivot, Zelk::Math::Point(0, 3, 1));
    EXPECT_FALSE(model.objects[1].hasPivot);
}

TEST(LabModelMeshTest, RegionFacesFollowTheSortedOrder)
{
    // Two faces of one object in file order far, near: sorting swaps them.
    const std::vector<float> vertices = { 10, 0, 0, 11, 0, 0, 10, 1, 0, 0, 0, 0, 1, 0, 0, 0, 1, 0 };
    LabFileBuilder file;
    // The centroids lie about 10.3 and 0.47 from the origin, so file face 0 ends up at index 1 and
    // file face 1 at index 0.
    file.Chunk(256, MakeMeshPayload(vertices, { { { 0, 1, 2 }, 0, 0 }, { { 3, 4, 5 }, 0, 0 } }));
    ChunkOutput region;
    for (float v : { 0.5f, 0.25f, 1.0f })
        region.WriteFloat(v);
    region.WriteFixedLocalText(L"note", 511);
    // Two entries follow, each a face number with its jaw and part bytes. The number counts within
    // that object, in file order.
    region.WriteU32(2);
    region.WriteU32(0); // the far face, by file order
    region.WriteU8(0);
    region.WriteU8(0);
    region.WriteU32(7); // past the object's faces: ignored
    region.WriteU8(0);
    region.WriteU8(0);
    file.Chunk(5200, region);
    LabModel model;
    ASSERT_TRUE(LoadBuffer(file.Bytes(), model));
    const LabObject& object = model.objects[0];
    ASSERT_EQ(object.GetFaceCount(), 2u);
    // Bit 2 of faceFlags marks a face that belongs to a region. It must be set on the far face,
    // now at index 1, and faceRegions then gives the region's place in regionNotes.
    EXPECT_EQ(object.faceFlags[0] & 2, 0);
    EXPECT_EQ(object.faceFlags[1] & 2, 2);
    EXPECT_EQ(object.faceRegions[1], 0);
    EXPECT_GT(CentroidDistance(object, 1), 5.0f);
    ASSERT_EQ(model.regionNotes.size(), 1u);
    EXPECT_EQ(model.regionNotes[0].text, L"note");
    EXPECT_FLOAT_EQ(model.regionNotes[0].color.b, 1.0f);
    EXPECT_TRUE(object.facePermutation.empty()); // bookkeeping ends with the file
}

TEST(LabModelMeshTest, RegionNumbersRunOutAfter255)
{
    const std::vector<float> vertices = { 0, 0, 0, 1, 0, 0, 0, 1, 0 };
    LabFileBuilder file;
    file.Chunk(256, MakeMeshPayload(vertices, { { { 0, 1, 2 }, 0, 0 } }));
    ChunkOutput regions;
    // Regions 0 to 254 have no faces and just use up the numbers. The 256th is the one with a
    // face, so that face shows whether the region was dropped.
    for (int r = 0; r < 256; ++r) {
        regions.WriteZeros(12);
        regions.WriteFixedLocalText(L"r" + std::to_wstring(r), 511);
        // The count has to agree with the entries written below, or the reader would take the next
        // region's bytes for faces.
        regions.WriteU32(r == 255 ? 1 : 0);
        if (r == 255) {
            regions.WriteU32(0);
            regions.WriteU8(0);
            regions.WriteU8(0);
        }
    }
    file.Chunk(5200, regions);
    LabModel model;
    ASSERT_TRUE(LoadBuffer(file.Bytes(), model));
    // The surplus region leaves neither a note nor a mark on its face, and the load still
    // succeeds.
    EXPECT_EQ(model.regionNotes.size(), 255u);
    EXPECT_EQ(model.regionNotes[254].text, L"r254");
    EXPECT_EQ(model.objects[0].faceFlags[0] & 2, 0);
}

TEST(LabModelMeshTest, ContoursMapFacesAndKeepTheFirstPerTooth)
{
    LabFileBuilder file = ZelkTest::MakeFullFile();
    ChunkOutput second;
    // Both this contour and the one in the full file are for tooth 0. This one has two points, so
    // the single point found later proves that the first was kept.
    second.WriteU32(0);
    second.WriteU32(2);
    for (int k = 0; k < 2; ++k) {
        second.WritePoint(Zelk::Math::Point(0, 0, 0));
        second.WriteU32(0);
    }
    file.Chunk(6054, second);
    ChunkOutput empty;
    // An empty contour chunk must change nothing and must not fail the load.
    file.Chunk(6054, empty);
    LabModel model;
    ASSERT_TRUE(LoadBuffer(file.Bytes(), model));
    ASSERT_EQ(model.toothContours.size(), 1u);
    const Zelk::Geometry::LabToothContour& contour = model.toothContours.at(0);
    EXPECT_EQ(contour.name, L"Tooth: 11");
    EXPECT_TRUE(contour.finished);
    ASSERT_EQ(contour.points.size(), 1u);
    EXPECT_EQ(contour.points[0].position, Zelk::Math::Point(-2, 1, 3));
    // Global face 2 is the first face of the lower tooth.
    EXPECT_EQ(contour.points[0].type, 0x12900);
    // Contours number faces across the whole mesh: the upper tooth has faces 0 and 1, so 2 is the
    // first of the lower. The stored faceIndex is its place after sorting, which is why the corner
    // at (0, 0, -5) is compared and not a fixed index.
    const LabObject& lower = model.objects[1];
    const std::uint32_t* face = &lower.faces[3 * std::size_t(contour.points[0].faceIndex)];
    EXPECT_EQ(VertexOf(lower, face[0]), Zelk::Math::Point(0, 0, -5));
    EXPECT_EQ(model.modelState, 5);
}
