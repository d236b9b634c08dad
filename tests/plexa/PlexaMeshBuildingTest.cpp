/*
 * Checks how a loaded mesh is turned into drawable parts: faces are sorted into the object's
 * slots, then normals and boxes are worked out from the sorted lists. BuildObjectFaceLists runs
 * first in each test, because the normals and boxes are read from the slots it fills. Most checks
 * use one small object of two teeth that share an edge, so that contributions from different slots
 * meet in the same vertices.
 */
#include "programs/plexa/PlexaMeshBuilding.h"
#include "programs/plexa/PlexaObject.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Plexa;

namespace {

// Makes a face as a file would give it. The slot comes from two fields: jaw 2 takes slotLow as it
// is, jaw 1 adds 256 to it.
CMyLoadedFace Face(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint8_t jaw, std::uint8_t slotLow,
    bool smooth = true)
{
    CMyLoadedFace face;
    face.vertexIndex[0] = a;
    face.vertexIndex[1] = b;
    face.vertexIndex[2] = c;
    face.flags = static_cast<std::uint8_t>(CMyFace::Shown | (smooth ? CMyFace::Smooth : 0));
    face.jaw = jaw;
    face.slotLow = slotLow;
    return face;
}

// Keeps vertexCount equal to the length of the list, which a caller pushing vertices itself would
// have to do.
void AddVertex(CMyObject& object, float x, float y, float z)
{
    CMyVertex vertex;
    vertex.position = CMyPoint(x, y, z);
    object.vertices.push_back(vertex);
    object.vertexCount = static_cast<std::uint32_t>(object.vertices.size());
}

// Four vertices; an upper tooth 11 and a lower tooth 31 share vertex 1.
std::unique_ptr<CMyObject> TwoTeeth()
{
    auto object = std::make_unique<CMyObject>();
    AddVertex(*object, 0, 0, 0);
    AddVertex(*object, 1, 0, 0);
    AddVertex(*object, 0, 1, 0);
    AddVertex(*object, 1, 0, -1);
    AddVertex(*object, 9, 9, 9); // used by no face
    // The faces go to slot 11, to slot 256 + 31 = 287 and, for jaw 3, to none.
    object->loadedFaces = { Face(0, 1, 2, 2, 11), Face(2, 1, 3, 1, 31), Face(0, 0, 0, 3, 5) };
    object->loadedFaceCount = 3;
    return object;
}

} // namespace

TEST(PlexaMeshBuildingTest, FacesGoToTheirSlotsWithTheVerticesTheyUse)
{
    const auto object = TwoTeeth();
    // Set before the lists are built, to see that building does not replace it.
    object->subObjects[287].kind = 7;
    ASSERT_TRUE(BuildObjectFaceLists(*object));
    const CMySubObject& upper = object->subObjects[11];
    const CMySubObject& lower = object->subObjects[287];
    EXPECT_EQ(upper.kind, 2);
    EXPECT_EQ(lower.kind, 7) << "a kind already given stays";
    ASSERT_EQ(upper.faceCount, 1u);
    ASSERT_EQ(lower.faceCount, 1u);
    EXPECT_EQ(lower.faces[0].vertexIndex[2], 3u);
    EXPECT_EQ(upper.vertexIndices, (std::vector<std::uint32_t> { 0, 1, 2 }));
    EXPECT_EQ(lower.vertexIndices, (std::vector<std::uint32_t> { 1, 2, 3 }));
    EXPECT_EQ(lower.vertexIndexCount, 3u);
    EXPECT_EQ(object->subObjects[5].kind, 0) << "a face of no jaw belongs nowhere";
    EXPECT_EQ(object->subObjects[261].kind, 0);
}

TEST(PlexaMeshBuildingTest, NormalsSumTheSmoothFacesOfEverySubObject)
{
    const auto object = TwoTeeth();
    ASSERT_TRUE(BuildObjectFaceLists(*object));
    ASSERT_TRUE(ComputeNormals(*object));
    // (0,0,0), (1,0,0), (0,1,0) in that order faces +z.
    EXPECT_EQ(object->subObjects[11].faces[0].normal, CMyVector(0, 0, 1));
    // The corners 2, 1, 3 give a normal along (1, 1, 0), so vertex 1 ends up pointing between that
    // and +z although its two faces lie in different slots.
    const CMyVector lowerNormal = object->subObjects[287].faces[0].normal;
    // The shared vertex 1 takes both faces' normals.
    CMyVector expected = CMyVector(0, 0, 1) + lowerNormal;
    Normalize(expected);
    const CMyVector shared = object->vertices[1].normal;
    EXPECT_NEAR(shared.x, expected.x, 1e-6f);
    EXPECT_NEAR(shared.y, expected.y, 1e-6f);
    EXPECT_NEAR(shared.z, expected.z, 1e-6f);
    EXPECT_EQ(object->vertices[0].normal, CMyVector(0, 0, 1));
    EXPECT_EQ(object->vertices[4].normal, CMyVector(0, 0, 0));
}

TEST(PlexaMeshBuildingTest, DegenerateAndFlatFacesAddNothingToTheirVertices)
{
    auto object = std::make_unique<CMyObject>();
    AddVertex(*object, 0, 0, 0);
    AddVertex(*object, 1, 1, 1);
    AddVertex(*object, 2, 2, 2);
    AddVertex(*object, 0, 1, 0);
    // The first face's corners lie on one line, so it has no area and no direction. The second has
    // a normal of its own but is not smooth, so its vertices get nothing from it.
    object->loadedFaces = { Face(0, 1, 2, 2, 0), Face(0, 1, 3, 2, 0, false) };
    ASSERT_TRUE(BuildObjectFaceLists(*object));
    ASSERT_TRUE(ComputeNormals(*object));
    EXPECT_EQ(object->subObjects[0].faces[0].normal, CMyVector(0, 0, 0));
    EXPECT_NE(object->subObjects[0].faces[1].normal, CMyVector(0, 0, 0));
    for (const CMyVertex& vertex : object->vertices)
        EXPECT_EQ(vertex.normal, CMyVector(0, 0, 0));
}

TEST(PlexaMeshBuildingTest, BoxesCoverTheUsedVerticesOnly)
{
    const auto object = TwoTeeth();
    ASSERT_TRUE(BuildObjectFaceLists(*object));
    ASSERT_TRUE(ComputeBounds(*object));
    EXPECT_EQ(object->subObjects[11].boundBox.min, CMyPoint(0, 0, 0));
    EXPECT_EQ(object->subObjects[11].boundBox.max, CMyPoint(1, 1, 0));
    EXPECT_EQ(object->subObjects[287].boundBox.min, CMyPoint(0, 0, -1));
    EXPECT_EQ(object->sceneBounds.min, CMyPoint(0, 0, -1));
    EXPECT_EQ(object->sceneBounds.max, CMyPoint(1, 1, 0)) << "vertex 4 is used by no face";

    // Without any vertex the box must come out as zeros, not as the inverted start values of a
    // search for least and greatest.
    auto empty = std::make_unique<CMyObject>();
    ASSERT_TRUE(BuildObjectFaceLists(*empty));
    ASSERT_TRUE(ComputeBounds(*empty));
    EXPECT_EQ(empty->sceneBounds.min, CMyPoint(0, 0, 0));
    EXPECT_EQ(empty->sceneBounds.max, CMyPoint(0, 0, 0));
}
