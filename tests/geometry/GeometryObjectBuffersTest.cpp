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
    object->GetVertices()[3].softTissueOffset = Zelk::Math::Vector(0, 0, 2);
    object->GetObjectParameters().color = Color(0.5f, 0.25f, 0.75f, 0.8f);
    object->UpdateAfterMeshChange();
    return object;
}

const float* CornerColour(GeometryObject& object, unsigned face, unsigned corner)
{
    return object.GetVertexBuffer().GetColors() + 12 * face + 4 * corner;
}

} // namespace

TEST(VertexBufferFilling, ColoursByDisplayMode)
{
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
    ApplicationSettings::Instance().SetHideNotOriginal(false);
}

TEST(VertexBufferFilling, PositionsNormalsAndSelection)
{
    ObjectPtr object = MakeColoured();
    object->GetFaces()[1].flags |= RenderableFace::Selected;
    object->FillVertexBuffer(true, false);
    VertexBuffer& buffer = object->GetVertexBuffer();
    // Corner 2 of face 1 is vertex 3, lifted by its soft-tissue offset.
    EXPECT_EQ(buffer.GetPositions()[9 + 6 + 2], 2.0f);
    // Smooth corners carry the vertex normal, flat ones the face normal.
    const auto& n = object->GetFaces()[0].normal;
    EXPECT_EQ(buffer.GetNormals()[3 * 1 + 2], n.z);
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
    object->GetFaces()[0].flags |= RenderableFace::Selected;
    object->FillVertexBuffer(true, true);
    VertexBuffer& buffer = object->GetVertexBuffer();
    EXPECT_EQ(buffer.GetFlags() & VertexBuffer::Colors, 0u);
    ASSERT_NE(buffer.GetTextureCoordinates(), nullptr);
    EXPECT_EQ(buffer.GetTextureCoordinates()[6 + 5], 0.75f);
}

TEST(VertexBufferFilling, UpdateBuffersOnlyWhenDirty)
{
    ObjectPtr object = MakeColoured();
    ASSERT_TRUE(object->AreBuffersDirty());
    object->UpdateBuffers(false, false);
    EXPECT_FALSE(object->AreBuffersDirty());
    EXPECT_TRUE(object->AreBuffersAllocated());
    object->SetHighlightDirty(true);
    object->UpdateBuffers(false, false);
    EXPECT_FALSE(object->IsHighlightDirty());
}

TEST(ObjectExport, WithoutRunnerOnTheCallingThread)
{
    ObjectPtr object = MakeColoured();
    const std::wstring bad = L"/nonexistent-folder/x.stl";
    EXPECT_FALSE(object->ExportToSTL(bad));
    EXPECT_EQ(object->GetExportPath(), bad);
}

TEST(ObjectStatistics, OcclusionReset)
{
    ObjectPtr object = MakeObject();
    unsigned counts[9];
    float sums[9];
    object->ResetOcclusionStatistics();
    object->GetOcclusionStatistics(counts, sums);
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(counts[i], 0u);
        EXPECT_EQ(sums[i], 0.0f);
    }
}
