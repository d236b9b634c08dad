/*
 * Tests the link between a scene and its objects: what an object takes from the scene for its
 * placement, and what the scene reports about its objects. Objects are made on the heap and
 * adopted by the scene, which is then asked by type, selection or stage. One test lets the scene
 * die first, while a history command still refers to the object.
 */
#include "support/SceneParameters.h"
#include "zelk/geometry/Geometry.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/HistoryCommandGeometryObject.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/history/HistorySet.h"

#include <gtest/gtest.h>

using Zelk::Geometry::Geometry;
using Zelk::Geometry::GeometryObject;
using Zelk::Math::Matrix;
using Zelk::Math::Point;

namespace {

// The scene takes the object over, so callers use the returned pointer but do not delete it.
GeometryObject* AddObject(Geometry& scene, unsigned type)
{
    auto* object = new GeometryObject(&scene, false, &scene);
    object->SetType(type);
    scene.AdoptObject(object);
    return object;
}

} // namespace

TEST(GeometryPlacementTest, AdoptedObjectsFollowTheSceneMandible)
{
    Geometry scene;
    GeometryObject* mandible = AddObject(scene, 0x10000);
    GeometryObject* clipped = AddObject(scene, 0x10600);
    GeometryObject* maxilla = AddObject(scene, 0);
    Matrix lift;
    lift.Translate(0, 0, 5);
    // The mandible moves after the other objects were added, so their model matrices must reflect
    // its current placement. The clipped object's point goes from z 3 to 3 + 5 = 8, the maxilla's
    // stays at 3.
    mandible->SetMatrix(lift);

    EXPECT_EQ(clipped->GetScene(), &scene);
    const Point p = Point(1, 2, 3) * clipped->GetModelMatrix();
    EXPECT_FLOAT_EQ(p.z, 8.0f) << "lower clipped teeth move with the mandible";
    const Point q = Point(1, 2, 3) * maxilla->GetModelMatrix();
    EXPECT_FLOAT_EQ(q.z, 3.0f);
}

TEST(GeometryPlacementTest, SelectionAndStagesAsObjectsSeeThem)
{
    Geometry scene;
    GeometryObject* tooth = AddObject(scene, 0xB00);
    EXPECT_EQ(scene.GetSelectedGeometryObject(), nullptr);
    // Setting the type is enough to select the tooth, because selectionIsObject starts out true;
    // clearing that flag below hides the tooth although the type still matches.
    SceneTest::EditParameters(scene, [&](auto& p) { p.selectedObjectType = 0xB00; });
    EXPECT_EQ(scene.GetSelectedGeometryObject(), tooth);
    SceneTest::EditParameters(scene, [&](auto& p) { p.selectionIsObject = false; });
    EXPECT_EQ(scene.GetSelectedGeometryObject(), nullptr) << "a group is selected";

    EXPECT_TRUE(scene.IsGizmoHidden());
    SceneTest::EditParameters(scene, [&](auto& p) { p.gizmoFlags[1] = true; });
    EXPECT_FALSE(scene.IsGizmoHidden());

    EXPECT_FALSE(scene.IsStageMode());
    EXPECT_EQ(scene.GetStageIndex(0), -1);
    // The stage numbers do not come back in argument order: index 0 gives the last one, 5, while 1
    // and 2 give 3 and 4. An unknown index such as 7 gives -1.
    scene.SetAlignerDisplay(true, 3, 4, 5);
    EXPECT_TRUE(scene.IsStageMode());
    EXPECT_EQ(scene.GetStageIndex(0), 5);
    EXPECT_EQ(scene.GetStageIndex(1), 3);
    EXPECT_EQ(scene.GetStageIndex(2), 4);
    EXPECT_EQ(scene.GetStageIndex(7), -1);
}

TEST(GeometryPlacementTest, AnObjectThatOutlivesItsSceneForgetsIt)
{
    Zelk::History::HistoryManager::Instance().Clear();
    // Declared outside the inner block so that it can still be read after the scene is gone.
    GeometryObject* object = nullptr;
    {
        Geometry scene;
        object = AddObject(scene, 0x10600);
        auto* set = new Zelk::History::HistorySet;
        // The command in the history keeps the object alive when the scene is destroyed; the
        // checks after the block rely on that.
        set->AddCommand(new Zelk::Geometry::HistoryCommandGeometryObject(
            set, Zelk::Geometry::HistoryCommandGeometryObject::Parameters, object));
        Zelk::History::HistoryManager::Instance().AddHistorySet(set);
    }
    EXPECT_EQ(object->GetScene(), nullptr);
    EXPECT_EQ(object->GetGeometry(), nullptr);
    (void)object->GetModelMatrix(); // placed by its own transformation now
    // The undo runs with no scene left and has to cope with that. Clear then drops the command, so
    // the object must not be used after it.
    Zelk::History::HistoryManager::Instance().Undo();
    Zelk::History::HistoryManager::Instance().Clear();
}

TEST(GeometryPlacementTest, TheMatrixOwnersAreTheObjectsInListOrder)
{
    Geometry scene;
    // The lower jaw is added first although its type number is higher, so an order sorted by type
    // would fail.
    GeometryObject* lower = AddObject(scene, 0x10000);
    GeometryObject* upper = AddObject(scene, 0);
    const std::vector<Zelk::NamedMatrices::NamedMatricesOwner*> owners = scene.GetOwners();
    ASSERT_EQ(owners.size(), 2u);
    // Compares pointers of the base type, since the list holds the objects as matrix owners.
    EXPECT_EQ(owners[0], static_cast<Zelk::NamedMatrices::NamedMatricesOwner*>(lower));
    EXPECT_EQ(owners[1], static_cast<Zelk::NamedMatrices::NamedMatricesOwner*>(upper));
}
