/*
 * Checks how a loaded laboratory model turns into scene objects, and how a file replaces the model
 * in a scene that already has one. The first test compares the scene with the model it was built
 * from, down to face indices and marks. The second tries a broken file, then a good one on the
 * same scene, so its steps depend on their order.
 */
#include "LabFileBuilder.h"

#include "zelk/geometry/OwnedScene.h"
#include "zelk/geometry/SceneAllInterfaces.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/GeometryParameters.h"
#include "zelk/geometry/LabModel.h"
#include "zelk/geometry/LabModelScene.h"
#include "zelk/math/Point.h"
#include "zelk/math/RenderableFace.h"
#include "zelk/math/RenderableVertex.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

using Zelk::Geometry::Geometry;
using Zelk::Geometry::GeometryObject;
using Zelk::Geometry::LabModel;
using ZelkTest::LabFileBuilder;

namespace {

// Returns null when the item is not a GeometryObject, so callers assert the pointer before using
// it. An index past the end throws, because at() checks it.
GeometryObject* ObjectAt(const Geometry& scene, std::size_t i)
{
    return dynamic_cast<GeometryObject*>(ItemsOf(scene).GetObjects().at(i));
}

} // namespace

TEST(LabModelSceneTest, ObjectsOfTheFileBecomeSceneObjects)
{
    LabModel model;
    ASSERT_TRUE(ZelkTest::LoadBuffer(ZelkTest::MakeFullFile().Bytes(), model));
    const Zelk::Geometry::OwnedScene sceneOwner = Zelk::Geometry::MakeScene();
    Zelk::Geometry::Geometry& scene = *sceneOwner;
    Zelk::Geometry::AddLabModelToScene(model, scene);
    ASSERT_EQ(ItemsOf(scene).GetObjects().size(), 2u);
    const GeometryObject* upper = ObjectAt(scene, 0);
    const GeometryObject* lower = ObjectAt(scene, 1);
    ASSERT_TRUE(upper && lower);
    EXPECT_EQ(upper->GetType(), 0xB00);
    EXPECT_EQ(upper->GetObjectParameters().name, L"Upper incisor");
    EXPECT_FLOAT_EQ(upper->GetObjectParameters().color.b, 0.3f);
    EXPECT_FALSE(upper->GetObjectParameters().lowerJaw);
    EXPECT_EQ(upper->GetObjectParameters().points[0], Zelk::Math::Point(0, 3, 1));
    EXPECT_TRUE(lower->GetObjectParameters().lowerJaw);
    EXPECT_FALSE(lower->GetObjectParameters().visible);
    EXPECT_FALSE(lower->GetObjectParameters().savedVisible);
    ASSERT_EQ(upper->GetFaceCount(), model.objects[0].GetFaceCount());
    ASSERT_EQ(upper->GetVertexCount(), model.objects[0].GetVertexCount());
    // The model keeps its face indices in one flat list, three to a face: face 1 of the scene must
    // match entries 3, 4 and 5.
    for (unsigned f = 0; f < upper->GetFaceCount(); ++f)
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(upper->GetFaces()[f].indices[k], model.objects[0].faces[3 * f + k]);
    // The region face of the fixture carries its mark into the scene.
    int inRegion = 0;
    // Counting the marked faces shows that the mark is present and also that it has not spread to
    // other faces.
    for (unsigned f = 0; f < upper->GetFaceCount(); ++f)
        inRegion += (upper->GetFaces()[f].flags & Zelk::Geometry::RenderableFace::InRegion) ? 1 : 0;
    EXPECT_EQ(inRegion, 1);
    EXPECT_EQ(RecordsOf(scene).GetName(), L"model.qvr");
    EXPECT_EQ(ParametersOf(scene).GetParameters().modelState, 5);
    // The index and the 2.5 below are the side X-ray values of the fixture.
    EXPECT_EQ(ParametersOf(scene).GetParameters().xrayIndex, 2);
    EXPECT_FLOAT_EQ(ParametersOf(scene).GetParameters().xrayPlacement[1], 2.5f);
    EXPECT_EQ(RecordsOf(scene).GetModificationCounter(), 7u);
}

TEST(LabModelSceneTest, ReplacementReadsFirstAndKeepsTheModelOnFailure)
{
    const Zelk::Geometry::OwnedScene sceneOwner = Zelk::Geometry::MakeScene();
    Zelk::Geometry::Geometry& scene = *sceneOwner;
    LabModel model;
    ASSERT_TRUE(ZelkTest::LoadBuffer(ZelkTest::MakeFullFile().Bytes(), model));
    Zelk::Geometry::AddLabModelToScene(model, scene);
    auto* comparison = new GeometryObject(&scene, false);
    // This type belongs to neither jaw, so a replacement of the jaw models has to leave the object
    // in place.
    comparison->SetType(0x20001);
    ItemsOf(scene).AdoptObject(comparison);
    // A copy of the pointer list: comparing it later shows that the very same objects are still
    // there, in the same order.
    const std::vector<Zelk::Geometry::Moveable*> before = ItemsOf(scene).GetObjects();

    ZelkTest::TempDir dir;
    std::string broken = ZelkTest::MakeFullFile().Bytes();
    // Two missing bytes cut into the last chunk, so the file fails only after its earlier chunks
    // have been read.
    broken.resize(broken.size() - 2);
    const QString brokenPath = dir.WriteFile("broken.qvr", QByteArray(broken.data(), int(broken.size())));
    EXPECT_FALSE(Zelk::Geometry::ReplaceSceneModelFromFile(brokenPath.toStdWString(), scene, nullptr));
    EXPECT_EQ(ItemsOf(scene).GetObjects(), before);

    LabFileBuilder replacement;
    const std::vector<float> vertices = { 0, 0, 0, 2, 0, 0, 0, 2, 0 };
    // The 1 and 0 after the indices give the object its type 0x10000, checked below.
    replacement.Chunk(256, ZelkTest::MakeMeshPayload(vertices, { { { 0, 1, 2 }, 1, 0 } }));
    const QString goodPath
        = dir.WriteFile("good.qvr", QByteArray(replacement.Bytes().data(), int(replacement.Bytes().size())));
    // Both old jaw objects must go, so the new one and the comparison model make two. The pointers
    // in the earlier copy are not used after this point.
    ASSERT_TRUE(Zelk::Geometry::ReplaceSceneModelFromFile(goodPath.toStdWString(), scene, nullptr));
    // The list is sorted by code again: the new mandible before the comparison model.
    ASSERT_EQ(ItemsOf(scene).GetObjects().size(), 2u);
    EXPECT_EQ(ObjectAt(scene, 1), comparison);
    const GeometryObject* taken = ObjectAt(scene, 0);
    ASSERT_TRUE(taken);
    EXPECT_EQ(taken->GetType(), 0x10000);
    // The new object must refer to this scene and be owned by it, like an object that was adopted
    // directly.
    EXPECT_EQ(taken->GetGeometry(), &scene);
    EXPECT_TRUE(ItemsOf(scene).IsOwned(taken));
}
