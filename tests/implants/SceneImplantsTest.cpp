/*
 * Runs the scene-level implant operations on a real scene and checks three things after each: the
 * implant list, the selected index and the undo count. The tests fill a scene through the
 * fixtures, call the operation, then undo and sometimes redo it. The history is one instance for
 * the whole process, so each test clears it before counting steps and again at its end, while its
 * scene still exists.
 */
#include "ImplantFixtures.h"

#include "zelk/history/HistoryManager.h"
#include "zelk/implants/ImplantDefinition.h"
#include "zelk/implants/SceneImplants.h"
#include "support/SceneParameters.h"

#include <gtest/gtest.h>

using Zelk::Geometry::Geometry;
using Zelk::History::HistoryManager;
using Zelk::Implants::ImplantDefinition;
using Zelk::Math::Matrix;
namespace Scene = Zelk::Implants::SceneImplants;

namespace {

// One height between two equal radii gives a straight body 10 high; Cylinder(2.0) has radius 2 at
// both ends.
ImplantDefinition Cylinder(double radius)
{
    ImplantDefinition definition;
    Zelk::Implants::ImplantLayer* body = definition.GetLayer(0);
    body->SetHeightVector({ 10.0 });
    body->SetRadiusVector({ radius, radius });
    definition.name = L"A";
    definition.color = Zelk::Geometry::Color(1.0f, 0.0f, 0.0f, 1.0f);
    return definition;
}

} // namespace

TEST(SceneImplants, CreatedImplantsAreSelectedAndUndone)
{
    HistoryManager::Instance().Clear();
    const Zelk::Geometry::OwnedScene sceneOwner = Zelk::Geometry::MakeScene();
    Zelk::Geometry::Geometry& scene = *sceneOwner;
    ImplantFixtures::AddImplant(scene);
    Matrix placement;
    placement.Translate(1.0f, 2.0f, 3.0f);
    const ImplantDefinition definition = Cylinder(2.0);
    ASSERT_TRUE(Scene::CreateImplant(scene, &definition, placement));
    ASSERT_EQ(ItemsOf(scene).GetImplants().size(), 2u);
    // The selection is a zero-based index: the fixture's implant holds 0, so the created one,
    // appended after it, is 1.
    EXPECT_EQ(ParametersOf(scene).GetParameters().selectedImplant, 1);
    EXPECT_EQ(ItemsOf(scene).GetImplants()[1]->GetMoveableParameters().transformation, placement);
    // Named and coloured after its model, as the drill-guide report and the lists show it.
    const auto* created = static_cast<const Zelk::Implants::Implant*>(ItemsOf(scene).GetImplants()[1]);
    EXPECT_EQ(created->GetImplantParameters().name, L"A");
    EXPECT_EQ(created->GetImplantName(), L"A");
    EXPECT_EQ(created->GetImplantParameters().color, definition.color);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    HistoryManager::Instance().Undo();
    EXPECT_EQ(ItemsOf(scene).GetImplants().size(), 1u);
    EXPECT_EQ(ParametersOf(scene).GetParameters().selectedImplant, 0);

    // A definition whose meshes cannot be built: nothing changes, nothing is recorded.
    ImplantDefinition broken = Cylinder(2.0);
    // Two segments cannot enclose a cross-section, which is what makes this otherwise valid
    // definition unbuildable.
    broken.GetLayer(0)->numberOfSegments = 2;
    EXPECT_FALSE(Scene::CreateImplant(scene, &broken, placement));
    EXPECT_FALSE(Scene::CreateImplant(scene, nullptr, placement));
    EXPECT_EQ(ItemsOf(scene).GetImplants().size(), 1u);
    // The undo above already brought the count from 1 back to 0, so a step recorded by either
    // refused call would show here.
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);
    HistoryManager::Instance().Clear();
}

TEST(SceneImplants, ShownImplantsAreRemovedInOneStepAndTheSelectedOneIsReplaced)
{
    HistoryManager::Instance().Clear();
    const Zelk::Geometry::OwnedScene sceneOwner = Zelk::Geometry::MakeScene();
    Zelk::Geometry::Geometry& scene = *sceneOwner;
    ImplantFixtures::AddImplant(scene);
    // The hidden implant sits between two shown ones, so the removal has to take indices 0 and 2
    // and spare 1.
    ImplantFixtures::AddImplant(scene, 5.0f)->GetMoveableParameters().visible = false;
    ImplantFixtures::AddImplant(scene, 10.0f);
    SceneTest::ArrangeSelectedImplant(scene, 1);
    auto* replaced = Scene::ReplaceSelectedImplantDefinition(scene, Cylinder(1.5));
    ASSERT_NE(replaced, nullptr);
    // The replacement takes over slot 1 and stays hidden, or the removal below would take it too.
    EXPECT_EQ(replaced, ItemsOf(scene).GetImplants()[1]);
    EXPECT_EQ(replaced->GetDefinition()->name, L"A");

    Scene::RemoveVisibleImplants(scene);
    ASSERT_EQ(ItemsOf(scene).GetImplants().size(), 1u);
    EXPECT_EQ(ItemsOf(scene).GetImplants()[0], replaced);
    // The selection follows the implant, not the number: with index 0 gone, the one selected at 1
    // is now at 0.
    EXPECT_EQ(ParametersOf(scene).GetParameters().selectedImplant, 0);
    // The removal and the selection it leaves are one step; undo selects the replaced implant again.
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 2);
    HistoryManager::Instance().Undo();
    EXPECT_EQ(ItemsOf(scene).GetImplants().size(), 3u);
    // Undo brings back the order as well, with the very same object in the middle; the earlier
    // replacement stays in force.
    EXPECT_EQ(ItemsOf(scene).GetImplants()[1], replaced);
    EXPECT_EQ(ParametersOf(scene).GetParameters().selectedImplant, 1);
    HistoryManager::Instance().Redo();
    EXPECT_EQ(ItemsOf(scene).GetImplants().size(), 1u);
    EXPECT_EQ(ParametersOf(scene).GetParameters().selectedImplant, 0);
    HistoryManager::Instance().Undo();

    // The last undo left three implants, so index 7 selects none and there is nothing to replace.
    SceneTest::ArrangeSelectedImplant(scene, 7);
    EXPECT_EQ(Scene::ReplaceSelectedImplantDefinition(scene, Cylinder(1.5)), nullptr);
    HistoryManager::Instance().Clear();
}
