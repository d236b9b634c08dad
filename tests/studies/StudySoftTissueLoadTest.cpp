// A study saved with the soft-tissue simulation on shows the same gum once loaded, and loading
// keeps the stored pivot points.
#include "support/SceneParameters.h"
#include "StudyChunkTestSupport.h"
#include "StudyTestSupport.h"

#include "zelk/geometry/OwnedScene.h"
#include "zelk/namedmatrices/NamedMatricesManager.h"
#include "zelk/geometry/SceneAllInterfaces.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/SoftTissueSimulation.h"
#include "zelk/math/Matrix.h"
#include "zelk/studies/Study.h"

#include <gtest/gtest.h>

using Zelk::Geometry::Geometry;
using Zelk::Geometry::GeometryObject;
using Zelk::Math::Point;
using Zelk::Studies::Study;

namespace {

// A scene object with named matrices: a box, or a strip of gum along x one vertex pair per mm.
GeometryObject* AddMesh(Geometry& model, int type, bool strip)
{
    // No delete follows in this file: the object is handed to the model's items by the next call,
    // and the pointer returned is for the caller to use, not to free.
    auto* object = new GeometryObject(&model, false, NamedMatricesOf(&model));
    ItemsOf(model).AdoptObject(object);
    object->SetType(static_cast<unsigned>(type));
    if (strip) {
        // 41 positions along x (0 to 40) with two vertices each make 82, and the 40 quads between
        // them, two triangles each, make 80. Even indices lie at y = 0, odd ones at y = 2.
        object->CreateVertices(82);
        object->CreateFaces(80);
        for (unsigned i = 0; i <= 40; ++i) {
            object->GetVertices()[2 * i].position = Point(float(i), 0, 0);
            object->GetVertices()[2 * i + 1].position = Point(float(i), 2, 0);
        }
        for (unsigned i = 0; i < 40; ++i) {
            // The quad's corners in order around its edge. For i = 0 they are 0, 2, 3, 1, giving
            // triangles 0-2-3 and 0-3-1, both counter-clockwise seen from +z.
            const unsigned a = 2 * i, b = 2 * i + 2, c = 2 * i + 3, d = 2 * i + 1;
            const unsigned faces[2][3] = { { a, b, c }, { a, c, d } };
            for (int f = 0; f < 2; ++f)
                for (int k = 0; k < 3; ++k)
                    object->GetFaces()[2 * i + f].indices[k] = faces[f][k];
        }
    } else {
        object->CreateVertices(8);
        object->CreateFaces(12);
        // Bits 0, 1 and 2 of the index choose the x, y and z side, so vertex 5 (binary 101) is at
        // (2, 0, 2). The quads below rely on this numbering.
        for (unsigned i = 0; i < 8; ++i)
            object->GetVertices()[i].position = Point((i & 1) ? 2.0f : 0.0f, (i & 2) ? 2.0f : 0.0f, (i & 4) ? 2.0f : 0.0f);
        static const unsigned kQuads[6][4]
            = { { 0, 2, 3, 1 }, { 4, 5, 7, 6 }, { 0, 1, 5, 4 }, { 2, 6, 7, 3 }, { 0, 4, 6, 2 }, { 1, 3, 7, 5 } };
        for (unsigned q = 0; q < 6; ++q) {
            // Each quad is cut along the diagonal from its first to its third corner: 0, 2, 3, 1
            // becomes 0-2-3 and 0-3-1. The quads are listed so that the triangles turn outward.
            const unsigned f[2][3] = { { kQuads[q][0], kQuads[q][1], kQuads[q][2] }, { kQuads[q][0], kQuads[q][2], kQuads[q][3] } };
            for (int t = 0; t < 2; ++t)
                for (int k = 0; k < 3; ++k)
                    object->GetFaces()[2 * q + t].indices[k] = f[t][k];
        }
    }
    object->UpdateAfterMeshChange();
    return object;
}

GeometryObject* FindType(const Geometry* model, int type)
{
    // The first match in list order wins. A null model has an empty list and so also gives null.
    for (GeometryObject* object : ZelkTest::ObjectsOf(model))
        if (object->GetType() == type)
            return object;
    return nullptr;
}

TEST(StudySoftTissueLoadTest, LoadedGumStandsWhereItWasSaved)
{
    Study original(true);
    Geometry* model = original.GetGeometry(0);
    GeometryObject* gum = AddMesh(*model, 0x700, true);
    GeometryObject* tooth = AddMesh(*model, 11 << 8, false);
    // Must come before the tooth is moved: the matrices are prepared from the starting position,
    // and the later shift is what pulls the gum.
    NamedMatricesOf(model)->InitializeNamedMatrices(nullptr);
    Zelk::Math::Matrix moved;
    moved.Translate(1.0f, 0.5f, 0.0f);
    // The qualified name calls Moveable's own SetMatrix, bypassing any override in GeometryObject.
    tooth->Zelk::Geometry::Moveable::SetMatrix(moved);
    SceneTest::Unrecorded(ParametersOf(*model), [&](auto& s) { s.SetSoftTissueOn(true); });
    Zelk::Geometry::UpdateSoftTissueMovementUnrecorded(*model, true, true);
    float pulled = 0.0f;
    for (unsigned i = 0; i < gum->GetVertexCount(); ++i)
        pulled = std::max(pulled, static_cast<float>(gum->GetSoftTissueOffset(i).Length()));
    // Without a real pull the comparison at the end would hold for two gums that never moved, zero
    // against zero.
    ASSERT_GT(pulled, 0.1f);

    const std::string file = ZelkTest::Save(original);
    // Starts with no model, so entry 0 after loading is the one read from the file.
    Study loaded(false);
    ASSERT_TRUE(ZelkTest::Load(loaded, file));
    const GeometryObject* back = FindType(loaded.GetGeometry(0), 0x700);
    ASSERT_NE(back, nullptr);
    // The loop below uses one index for both meshes, so differing counts have to stop the test
    // here.
    ASSERT_EQ(back->GetVertexCount(), gum->GetVertexCount());
    for (unsigned i = 0; i < gum->GetVertexCount(); ++i) {
        SCOPED_TRACE(i);
        const auto a = gum->GetSoftTissueOffset(i);
        const auto b = back->GetSoftTissueOffset(i);
        EXPECT_NEAR(a.x, b.x, 1e-5f);
        EXPECT_NEAR(a.y, b.y, 1e-5f);
        EXPECT_NEAR(a.z, b.z, 1e-5f);
    }
}

} // namespace
