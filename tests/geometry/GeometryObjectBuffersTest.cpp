/*
 * Checks what a geometry object writes into its vertex buffer: positions, normals, and either
 * colours or texture coordinates for each face corner. The buffer may draw faces in another order
 * than the mesh and may share vertices between faces, so the tests look values up through the
 * object's draw order and the buffer's indices instead of by mesh index. Display settings and face
 * flags must be set before the buffer is filled, because the fill turns them into stored values.
 * Short tests at the end cover the dirty flags, a failing export and the occlusion counters.
 */
#include "GeometryObjectTestScene.h"

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/opengl/VertexBuffer.h"

#include <gtest/gtest.h>

using namespace GeometryObjectTest;
using Zelk::ApplicationSettings::ApplicationSettings;
using Zelk::Geometry::Color;
using Zelk::Geometry::RenderableFace;
using Zelk::OpenGL::VertexBuffer;

namespace {

// Two triangles: face 0 flat with red, green and blue corners, face 1 smooth, both marked as given.
ObjectPtr MakeColoured()
{
    ObjectPtr object = MakeObject();
    SetMesh(*object, { Point(0, 0, 0), Point(1, 0, 0), Point(0, 1, 0), Point(1, 1, 0) },
        { { 0, 1, 2 }, { 2, 1, 3 } }, 0);
    object->GetFaces()[1].flags = RenderableFace::Smooth;
    const Color corners[4] = { Color(1, 0, 0, 1), Color(0, 1, 0, 1), Color(0, 0, 1, 1), Color(1, 1, 1, 1) };
    for (int i = 0; i < 4; ++i)
        object->GetVertices()[i].color = corners[i];
    // Vertex 3 belongs to face 1 alone, so the lift of 2 in z leaves the flat face untouched.
    object->MakeSoftTissueOffsets()[3] = Zelk::Math::Vector(0, 0, 2);
    object->GetObjectParameters().color = Color(0.5f, 0.25f, 0.75f, 0.8f);
    object->UpdateAfterMeshChange();
    return object;
}

// The drawn vertex at a face's corner, wherever the buffer placed the face.
unsigned DrawnCorner(GeometryObject& object, unsigned face, unsigned corner)
{
    // An empty place list means that faces are drawn in mesh order, so the face index is its own
    // place. Otherwise places[face] gives the position in the index array: corner 1 of a face at
    // place 4 is index 3 * 4 + 1 = 13. The result is valid after a fill and may change with the
    // next one.
    const auto& places = object.GetDrawOrder().facePlaces;
    const unsigned drawn = places.empty() ? face : places[face];
    return object.GetVertexBuffer().GetIndices()[3 * drawn + corner];
}

const float* CornerColour(GeometryObject& object, unsigned face, unsigned corner)
{
    // Colours take four floats per drawn vertex, in the order red, green, blue, alpha.
    return object.GetVertexBuffer().GetColors() + 4 * DrawnCorner(object, face, corner);
}

} // namespace

TEST(VertexBufferFilling, ColoursByDisplayMode)
{
    // Expected values follow from MakeColoured: the mean of a red, a green and a blue corner is
    // 1/3 per channel. The alpha of 0.8 comes from the object's colour, not from the corners,
    // whose own alpha is 1.
    struct Row {
        const char* name;
        bool vertexColours;
        bool hideNotOriginal;
        float face0[4]; // every corner of the flat face
    };
    const Row rows[] = {
        { "vertex colours: a flat face takes the corners' mean", true, false,
            { 1 / 3.f, 1 / 3.f, 1 / 3.f, 0.8f } },
        { "object colour", false, false, { 0.5f, 0.25f, 0.75f, 0.8f } },
        { "marked face faded while not-original faces are hidden", false, true,
            { 0.5f, 0.25f, 0.75f, 0.1f } },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ApplicationSettings::Instance().SetHideNotOriginal(row.hideNotOriginal);
        ObjectPtr object = MakeColoured();
        // Face 0 is marked in each row, but it may fade to alpha 0.1 just in the row where the
        // hiding setting is on; its red, green and blue stay as they are.
        object->GetFaces()[0].marked = 1;
        object->FillVertexBuffer(row.vertexColours, false);
        ASSERT_TRUE(object->AreBuffersAllocated());
        ASSERT_NE(object->GetVertexBuffer().GetColors(), nullptr);
        EXPECT_EQ(object->GetVertexBuffer().GetFilledCount(), 2u);
        for (unsigned k = 0; k < 3; ++k)
            for (int c = 0; c < 4; ++c)
                EXPECT_NEAR(CornerColour(*object, 0, k)[c], row.face0[c], 1e-6) << k << " " << c;
        // The unmarked face keeps the object's alpha.
        EXPECT_NEAR(CornerColour(*object, 1, 0)[3], 0.8f, 1e-6);
    }
    // The settings object is shared by the whole process, so the value is put back for the tests
    // that follow.
    ApplicationSettings::Instance().SetHideNotOriginal(false);
}

TEST(VertexBufferFilling, PositionsNormalsAndSelection)
{
    ObjectPtr object = MakeColoured();
    object->GetFaces()[1].flags |= RenderableFace::Selected;
    object->FillVertexBuffer(true, false);
    VertexBuffer& buffer = object->GetVertexBuffer();
    // Corner 2 of face 1 is vertex 3, lifted by its soft-tissue offset.
    EXPECT_EQ(buffer.GetPositions()[3 * DrawnCorner(*object, 1, 2) + 2], 2.0f);
    // Smooth corners carry the vertex normal, flat ones the face normal.
    const auto& n = object->GetFaces()[0].normal;
    EXPECT_EQ(buffer.GetNormals()[3 * DrawnCorner(*object, 0, 1) + 2], n.z);
    // Selected: the selection colour on every corner.
    EXPECT_NEAR(CornerColour(*object, 1, 1)[0], 0.05f, 1e-6);
    EXPECT_NEAR(CornerColour(*object, 1, 1)[1], 0.7f, 1e-6);
    EXPECT_NEAR(CornerColour(*object, 1, 1)[2], 0.9f, 1e-6);
    // The smooth, unselected face: each corner its own colour.
    object->GetFaces()[1].flags = RenderableFace::Smooth;
    object->FillVertexBuffer(true, false);
    EXPECT_EQ(CornerColour(*object, 1, 0)[2], 1.0f); // vertex 2 is blue
}

TEST(VertexBufferFilling, TexturedObjectsGetCoordinatesInsteadOfColours)
{
    ObjectPtr object = MakeColoured();
    ASSERT_TRUE(object->CreateTextureCooridnates(2));
    object->GetTextureCoordinates()[1].uv[2][1] = 0.75f;
    // Even a selected face on an object with vertex colours must not bring the colour array back
    // once texturing is asked for.
    object->GetFaces()[0].flags |= RenderableFace::Selected;
    object->FillVertexBuffer(true, true);
    VertexBuffer& buffer = object->GetVertexBuffer();
    EXPECT_EQ(buffer.GetFlags() & VertexBuffer::Colors, 0u);
    ASSERT_NE(buffer.GetTextureCoordinates(), nullptr);
    // Texture coordinates take two floats per drawn vertex, so + 1 picks the second one, which was
    // set to 0.75 above.
    EXPECT_EQ(buffer.GetTextureCoordinates()[2 * DrawnCorner(*object, 1, 2) + 1], 0.75f);
}

// A mesh large enough to be reordered for the draw: each corner still draws exactly the values the
// face gives it, whichever vertex it shares.
TEST(VertexBufferFilling, ReorderedSharedVerticesKeepEachCornersValues)
{
    // Blending depends on the order in which triangles are drawn, so a see-through object keeps
    // its face order while an opaque one may be rearranged.
    struct Row {
        const char* name;
        float alpha;
        bool reordered;
    };
    const Row rows[]
        = { { "opaque: reordered", 1.0f, true }, { "see-through: the file's order", 0.5f, false } };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ObjectPtr object = MakeObject();
        SetShuffledHills(*object, 50, 10.0f, 3);
        const unsigned faceCount = object->GetFaceCount();
        RenderableFace* faces = object->GetFaces();
        auto* vertices = object->GetVertices();
        // The three remainders repeat together after 7 * 5 * 3 = 105 vertices. Two vertices share
        // a colour just when their indices differ by a multiple of 105, so most mix-ups between
        // vertices become visible.
        for (unsigned v = 0; v < object->GetVertexCount(); ++v)
            vertices[v].color = Color(float(v % 7) / 7.0f, float(v % 5) / 5.0f, float(v % 3) / 3.0f, 1.0f);
        // The lifted vertex must appear lifted at each corner that uses it, whichever face that
        // corner belongs to.
        object->MakeSoftTissueOffsets()[faces[20].indices[1]] = Zelk::Math::Vector(0, 0, 0.5f);
        faces[7].flags = 0; // flat: the face normal and the corners' mean colour
        faces[11].flags |= RenderableFace::Selected;
        object->GetObjectParameters().color = Color(0.5f, 0.25f, 0.75f, row.alpha);
        object->FillVertexBuffer(true, false);

        EXPECT_EQ(!object->GetDrawOrder().facePlaces.empty(), row.reordered);
        VertexBuffer& buffer = object->GetVertexBuffer();
        ASSERT_TRUE(buffer.IsIndexed());
        // Shared: the mesh's vertices once, and three of their own for each of the two odd faces.
        EXPECT_EQ(buffer.GetFilledVertexCount(), object->GetVertexCount() + 6);
        // Every place must be below faceCount and used once. With one place per face, that proves
        // the draw order neither drops nor repeats a face.
        std::vector<bool> drawn(faceCount, false);
        for (unsigned f = 0; f < faceCount; ++f) {
            const auto& places = object->GetDrawOrder().facePlaces;
            const unsigned place = places.empty() ? f : places[f];
            ASSERT_LT(place, faceCount);
            EXPECT_FALSE(drawn[place]) << "two faces at place " << place;
            drawn[place] = true;
            const RenderableFace& face = faces[f];
            const bool smooth = face.flags & RenderableFace::Smooth;
            float mean[3] = { 0, 0, 0 };
            for (const unsigned corner : face.indices) {
                mean[0] += vertices[corner].color.r / 3.0f;
                mean[1] += vertices[corner].color.g / 3.0f;
                mean[2] += vertices[corner].color.b / 3.0f;
            }
            for (unsigned k = 0; k < 3; ++k) {
                const auto& v = vertices[face.indices[k]];
                const unsigned at = DrawnCorner(*object, f, k);
                ASSERT_LT(at, buffer.GetFilledVertexCount());
                const Point p = v.position + object->GetSoftTissueOffset(face.indices[k]);
                // The normal follows the Smooth flag alone. The colour checks below test Selected
                // first, so a selected face gets the selection colour whatever its shading.
                const Zelk::Math::Vector& n = smooth ? v.normal : face.normal;
                const float* position = buffer.GetPositions() + 3 * at;
                const float* normal = buffer.GetNormals() + 3 * at;
                // Positions and normals must match exactly. The mean colours are sums of rounded
                // thirds and get a small tolerance instead.
                EXPECT_EQ(position[0], p.x);
                EXPECT_EQ(position[1], p.y);
                EXPECT_EQ(position[2], p.z);
                EXPECT_EQ(normal[0], n.x);
                EXPECT_EQ(normal[1], n.y);
                EXPECT_EQ(normal[2], n.z);
                const float* c = buffer.GetColors() + 4 * at;
                if (face.flags & RenderableFace::Selected) {
                    EXPECT_NEAR(c[0], 0.05f, 1e-6);
                    EXPECT_NEAR(c[2], 0.9f, 1e-6);
                } else if (!smooth) {
                    EXPECT_NEAR(c[0], mean[0], 1e-6);
                    EXPECT_NEAR(c[1], mean[1], 1e-6);
                    EXPECT_NEAR(c[2], mean[2], 1e-6);
                } else {
                    EXPECT_EQ(c[0], v.color.r);
                    EXPECT_EQ(c[1], v.color.g);
                    EXPECT_EQ(c[2], v.color.b);
                }
                // Alpha comes from the object's colour for every kind of face, selected ones
                // included.
                EXPECT_EQ(c[3], row.alpha);
            }
        }
    }
}

TEST(VertexBufferFilling, UpdateBuffersOnlyWhenDirty)
{
    ObjectPtr object = MakeColoured();
    ASSERT_TRUE(object->AreBuffersDirty());
    object->UpdateBuffers(false, false);
    EXPECT_FALSE(object->AreBuffersDirty());
    EXPECT_TRUE(object->AreBuffersAllocated());
    // A change of highlight alone must also be picked up and cleared by UpdateBuffers, after the
    // buffers already exist.
    object->SetHighlightDirty(true);
    object->UpdateBuffers(false, false);
    EXPECT_FALSE(object->IsHighlightDirty());
}

TEST(ObjectExport, WithoutRunnerOnTheCallingThread)
{
    ObjectPtr object = MakeColoured();
    const std::wstring bad = L"/nonexistent-folder/x.stl";
    // The folder does not exist, so the file cannot be opened and the failure comes back as the
    // return value. The path is remembered all the same.
    EXPECT_FALSE(object->ExportToSTL(bad));
    EXPECT_EQ(object->GetExportPath(), bad);
}

TEST(ObjectStatistics, OcclusionReset)
{
    ObjectPtr object = MakeObject();
    // The arrays start uninitialised, so the zeros checked below have to be written by
    // GetOcclusionStatistics for all nine entries.
    unsigned counts[9];
    float sums[9];
    object->ResetOcclusionStatistics();
    object->GetOcclusionStatistics(counts, sums);
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(counts[i], 0u);
        EXPECT_EQ(sums[i], 0.0f);
    }
}
