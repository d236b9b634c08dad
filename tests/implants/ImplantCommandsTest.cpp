/*
 * Drives implant edits through the one process-wide HistoryManager and checks what undo, redo and
 * dropping steps do to the scene, the implant and the objects a step owns. Each test clears the
 * history with a guard, makes its own scene, puts fixture implants in it, then records steps
 * either through the implant itself or through a command it makes. Comparisons use object
 * identity, list order, or the geometry the implant derives from its definition. A step that has
 * been undone can own an object, so the tests also drop such steps to exercise the freeing.
 */
#include "ImplantFixtures.h"

#include "zelk/geometry/OwnedScene.h"
#include "zelk/geometry/SceneAllInterfaces.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/history/HistorySet.h"
#include "zelk/implants/HistoryCommandImplant.h"
#include "zelk/implants/Implant.h"
#include "zelk/implants/ImplantCommands.h"
#include "zelk/math/GeometryObjectPoint.h"

#include <gtest/gtest.h>

#include <vector>

using Zelk::Geometry::Geometry;
using Zelk::History::HistoryManager;
using Zelk::History::HistorySet;
using Zelk::Implants::Implant;
using Zelk::Implants::ImplantDefinition;
using Zelk::Math::GeometryObjectPoint;
using Zelk::Math::Point;
namespace Commands = Zelk::Implants::ImplantCommands;

namespace {

// The history is shared by the whole process, so steps left by an earlier test would be undone by
// this one. Declared first in a test, the guard is destroyed last: its closing Clear runs after
// the scene is gone.
struct HistoryGuard {
    HistoryGuard() { HistoryManager::Instance().Clear(); }
    ~HistoryGuard() { HistoryManager::Instance().Clear(); }
};

// Keeps the fixture's height of 10 and offset of -5 and changes only the radius, so any difference
// in derived geometry comes from the radius. One height needs two radii, one for each end of the
// segment.
ImplantDefinition WiderBody(double radius)
{
    ImplantDefinition definition;
    Zelk::Implants::ImplantLayer* body = definition.GetLayer(0);
    body->SetHeightVector({ 10.0 });
    body->SetRadiusVector({ radius, radius });
    body->offset = -5.0;
    return definition;
}

// What the implant derives from its definition: every layer's triangles and a pick beside the
// narrow body that only the wide one reaches.
struct Derived {
    // One entry per layer number, empty layers included, so that an index here is the layer's
    // number.
    std::vector<std::vector<Point>> layers;
    bool wideHit = false;
};

Derived Derive(Implant& implant)
{
    Derived derived;
    for (unsigned layer = 0; layer < ImplantDefinition::kLayerCount; ++layer) {
        std::vector<Point> triangles;
        implant.GetLayerTriangles(layer, triangles);
        derived.layers.push_back(triangles);
    }
    // Starts far behind anything in the scene, since smaller depths are nearer and a hit has to
    // come closer than this.
    float depth = 1e9f;
    GeometryObjectPoint hit;
    // 2.5 from the axis in x: outside radius 2, inside radius 3.
    const Point screen = Point(2.5f, 0.0f, 0.0f) * ImplantFixtures::View();
    // The body lies along y and the view looks along z, so the x distance alone decides: 2.5
    // misses radius 2 and hits radius 3. The filter accepts every point, leaving the outcome to
    // geometry.
    derived.wideHit = implant.PickPoint(
        screen.x, screen.y, depth, ImplantFixtures::View(), hit, [](const Point&) { return true; });
    return derived;
}

// Compares floats exactly: the same definition generated again should give the same numbers, and a
// tolerance could hide slightly stale triangles. The sizes are checked first so that the indexing
// below stays in range.
bool Same(const Derived& a, const Derived& b)
{
    if (a.wideHit != b.wideHit || a.layers.size() != b.layers.size())
        return false;
    for (std::size_t l = 0; l < a.layers.size(); ++l) {
        if (a.layers[l].size() != b.layers[l].size())
            return false;
        for (std::size_t i = 0; i < a.layers[l].size(); ++i)
            if (a.layers[l][i].x != b.layers[l][i].x || a.layers[l][i].y != b.layers[l][i].y
                || a.layers[l][i].z != b.layers[l][i].z)
                return false;
    }
    return true;
}

} // namespace

TEST(ImplantCommandsTest, UndoneDefinitionMatchesAFreshImplantOfIt)
{
    HistoryGuard guard;
    const Zelk::Geometry::OwnedScene sceneOwner = Zelk::Geometry::MakeScene();
    Zelk::Geometry::Geometry& scene = *sceneOwner;
    Implant* implant = ImplantFixtures::AddImplant(scene);
    const Zelk::Geometry::OwnedScene freshSceneOwner = Zelk::Geometry::MakeScene();
    Zelk::Geometry::Geometry& freshScene = *freshSceneOwner;
    Implant* fresh = ImplantFixtures::AddImplant(freshScene);
    const Derived narrow = Derive(*fresh);
    ASSERT_TRUE(Same(Derive(*implant), narrow));
    // Raw pointers are kept to test identity: a replaced definition stays alive in its history
    // step, and undo must bring back that object, not an equal copy.
    const ImplantDefinition* first = implant->GetDefinition();

    ASSERT_TRUE(implant->ReplaceDefinition(WiderBody(3.0), nullptr));
    const Derived wide = Derive(*implant);
    // Shows that the pick tells the two bodies apart; otherwise the comparisons after undo would
    // prove less.
    ASSERT_TRUE(wide.wideHit);
    ASSERT_FALSE(narrow.wideHit);
    const ImplantDefinition* second = implant->GetDefinition();
    ASSERT_TRUE(implant->ReplaceDefinition(WiderBody(3.5), nullptr));

    HistoryManager::Instance().Undo();
    EXPECT_EQ(implant->GetDefinition(), second);
    EXPECT_TRUE(Same(Derive(*implant), wide));
    HistoryManager::Instance().Undo();
    // The very first definition object comes back, and with it what a fresh implant derives.
    EXPECT_EQ(implant->GetDefinition(), first);
    EXPECT_TRUE(Same(Derive(*implant), narrow));
    HistoryManager::Instance().Redo();
    EXPECT_TRUE(Same(Derive(*implant), wide));
    // Takes the redo back, so both replacements lie on the redo side when it is cleared and the
    // first definition is the one in use.
    HistoryManager::Instance().Undo();
    // The two newer definitions are the dropped steps' to free, each once (ASan checks).
    HistoryManager::Instance().ClearRedo();
    EXPECT_EQ(implant->GetDefinition(), first);
}

TEST(ImplantCommandsTest, RemovedImplantComesBackAtItsPlace)
{
    struct Case {
        const char* name;
        int removed;
    };
    for (const Case& c : { Case { "first", 0 }, Case { "middle", 1 }, Case { "last", 2 } }) {
        SCOPED_TRACE(c.name);
        HistoryGuard guard;
        const Zelk::Geometry::OwnedScene sceneOwner = Zelk::Geometry::MakeScene();
        Zelk::Geometry::Geometry& scene = *sceneOwner;
        std::vector<Implant*> implants;
        for (float x : { 0.0f, 10.0f, 20.0f })
            implants.push_back(ImplantFixtures::AddImplant(scene, x));
        // A copy of the list, so the comparison after undo covers order as well as membership: the
        // middle implant must return to index 1, not to the end.
        const std::vector<Zelk::Geometry::Moveable*> before = ItemsOf(scene).GetImplants();
        HistoryManager::Instance().AddCommand(
            Commands::MakeImplantCommand(nullptr, Commands::Removed, &scene, implants[c.removed]));
        EXPECT_EQ(ItemsOf(scene).GetImplants().size(), 2u);
        HistoryManager::Instance().Undo();
        EXPECT_EQ(ItemsOf(scene).GetImplants(), before);
        HistoryManager::Instance().Redo();
        EXPECT_EQ(ItemsOf(scene).GetImplants().size(), 2u);
        // Committed removal dropped: the command frees the implant (ASan checks).
        HistoryManager::Instance().Clear();
    }
}

TEST(ImplantCommandsTest, AddedImplantUndoneAndDroppedIsFreedOnce)
{
    HistoryGuard guard;
    const Zelk::Geometry::OwnedScene sceneOwner = Zelk::Geometry::MakeScene();
    Zelk::Geometry::Geometry& scene = *sceneOwner;
    Implant* implant = ImplantFixtures::AddImplant(scene);
    HistoryManager::Instance().AddCommand(Commands::MakeImplantCommand(nullptr, Commands::Added, &scene, implant));
    HistoryManager::Instance().Undo();
    EXPECT_TRUE(ItemsOf(scene).GetImplants().empty());
    HistoryManager::Instance().Redo();
    ASSERT_EQ(ItemsOf(scene).GetImplants().size(), 1u);
    // Redo must put back the same object, as the implant pointer taken before the undo is still in
    // use.
    EXPECT_EQ(ItemsOf(scene).GetImplants()[0], implant);
    // After this undo the scene no longer lists the implant, so the dropped step is left to free
    // it.
    HistoryManager::Instance().Undo();
    HistoryManager::Instance().ClearRedo();
    EXPECT_TRUE(ItemsOf(scene).GetImplants().empty());
}

TEST(ImplantCommandsTest, ParametersWithoutASceneSwapSilently)
{
    HistoryGuard guard;
    const Zelk::Geometry::OwnedScene sceneOwner = Zelk::Geometry::MakeScene();
    Zelk::Geometry::Geometry& scene = *sceneOwner;
    Implant* implant = ImplantFixtures::AddImplant(scene);
    implant->GetImplantParameters().name = L"before";
    // Made before the name changes, because the command captures the parameters as they are now.
    // Undo exchanges them with the current ones, which is how redo can find "after" again.
    HistoryManager::Instance().AddCommand(Commands::MakeImplantCommand(nullptr, Commands::Parameters, nullptr, implant));
    implant->GetImplantParameters().name = L"after";
    HistoryManager::Instance().Undo();
    EXPECT_EQ(implant->GetImplantParameters().name, L"before");
    HistoryManager::Instance().Redo();
    EXPECT_EQ(implant->GetImplantParameters().name, L"after");
    // An unknown kind, or a removal with no scene to remove from, yields no command.
    EXPECT_EQ(Commands::MakeImplantCommand(nullptr, 3, &scene, implant), nullptr);
    EXPECT_EQ(Commands::MakeImplantCommand(nullptr, Commands::Removed, nullptr, implant), nullptr);
}
