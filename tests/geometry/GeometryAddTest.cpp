/*
 * Checks how a scene takes in objects and picked points: adopting the objects of another scene,
 * sorting picks into the two superimposition lists, and swapping a cut object with its partner.
 * Each test builds its own scene but shares the single undo history, which the guard empties at
 * the start so that step counts begin at zero. After an action the tests compare the scene with
 * the expected state, count the undo steps, and in most cases undo to see the old state return.
 */
#include "SceneTestItems.h"

#include "support/SceneParameters.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/OwnedScene.h"
#include "zelk/geometry/SceneAllInterfaces.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/math/VolumePoint.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using Zelk::Geometry::Geometry;
using Zelk::Geometry::GeometryObject;
using Zelk::History::HistoryManager;
using Zelk::Math::GeometryObjectPoint;

namespace {

// Tooth indices 0 and 1 give two different upper teeth and 16 a lower one. The single-item test
// needs both a pair in one jaw and a pair across the jaws.
const int kUpperTooth = Zelk::Geometry::GetTypeOfToothIndex(0);
const int kUpperTooth2 = Zelk::Geometry::GetTypeOfToothIndex(1);
const int kLowerTooth = Zelk::Geometry::GetTypeOfToothIndex(16);
constexpr int kLowerJaw = 0x10000;
constexpr int kFirstComparison = 0x20001;

// Creates an object and hands it to the scene. The returned pointer is only for looking at it, so
// callers must not release it.
GeometryObject* Add(Geometry& scene, int code)
{
    auto* object = new GeometryObject(&scene, false, NamedMatricesOf(&scene));
    // The type is set before adoption, so the scene already sees the final code when it takes the
    // object in.
    object->SetType(static_cast<unsigned>(code));
    ItemsOf(scene).AdoptObject(object);
    return object;
}

GeometryObjectPoint PointOn(int code, float x = 0.0f)
{
    GeometryObjectPoint point(x, 0.0f, 0.0f);
    point.objectType = code;
    return point;
}

// Keeps the order of the scene's list, so comparing the result checks the order as well as the
// contents.
std::vector<int> Codes(const Geometry& scene)
{
    std::vector<int> codes;
    for (const Zelk::Geometry::Moveable* item : ItemsOf(scene).GetObjects())
        codes.push_back(Zelk::Geometry::GetItemType(item));
    return codes;
}

// Undo commands refer to the scenes: they go before the scenes do.
struct HistoryGuard {
    HistoryGuard() { HistoryManager::Instance().Clear(); }
    ~HistoryGuard() { HistoryManager::Instance().Clear(); }
};

} // namespace

TEST(GeometryAddTest, AdoptObjectsOfAnotherScene)
{
    HistoryGuard guard;
    const Zelk::Geometry::OwnedScene sceneOwner = Zelk::Geometry::MakeScene();
    Zelk::Geometry::Geometry& scene = *sceneOwner;
    Add(scene, 0x20010);
    Add(scene, kLowerJaw);
    {
        // The source scene lives only in this block. The checks after it therefore also show that
        // the adopted objects outlive the scene they came from.
        const Zelk::Geometry::OwnedScene temporaryOwner = Zelk::Geometry::MakeScene();
        Zelk::Geometry::Geometry& temporary = *temporaryOwner;
        GeometryObject* moved = Add(temporary, 0x20005);
        Add(temporary, 0x20002);
        ItemsOf(scene).AdoptObjectsOf(temporary);
        EXPECT_TRUE(ItemsOf(temporary).GetObjects().empty());
        // The back pointer must follow the object, or it would point to a destroyed scene after
        // this block.
        EXPECT_EQ(moved->GetGeometry(), &scene);
    }
    // The list comes out in ascending code order, although 0x20010 was added before the jaw and
    // 0x20005 before 0x20002.
    EXPECT_EQ(Codes(scene), (std::vector<int> { kLowerJaw, 0x20002, 0x20005, 0x20010 }));
    // Two objects were moved, yet both belong to one undo step.
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    HistoryManager::Instance().Undo();
    EXPECT_EQ(Codes(scene), (std::vector<int> { kLowerJaw, 0x20010 }));
    HistoryManager::Instance().Redo();
    EXPECT_EQ(ItemsOf(scene).GetObjects().size(), 4u);

    const Zelk::Geometry::OwnedScene emptyOwner = Zelk::Geometry::MakeScene();
    Zelk::Geometry::Geometry& empty = *emptyOwner;
    // Adopting from an empty scene records nothing, so the count stays at the one step that was
    // redone.
    ItemsOf(scene).AdoptObjectsOf(empty);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
}

// A scene set to compare, and the scene built from two compared studies, which is marked only as
// a comparison.
TEST(GeometryAddTest, SuperimpositionPicksBySide)
{
    for (const bool built : { false, true }) {
        SCOPED_TRACE(built ? "comparison scene" : "compare mode");
        HistoryGuard guard;
        const Zelk::Geometry::OwnedScene sceneOwner = Zelk::Geometry::MakeScene();
        Zelk::Geometry::Geometry& scene = *sceneOwner;
        Add(scene, kLowerJaw);
        Add(scene, kFirstComparison);
        if (built)
            DisplayOf(scene).SetComparisonModel();
        else
            ItemsOf(scene).SetSuperimpositionMode(true);

        // A point on the lower jaw goes to the targets as side 0, and one on the first comparison
        // code to the points as side 1. The x of 2 identifies the stored pick.
        EXPECT_TRUE(ItemsOf(scene).AddPickedObjectPoint(PointOn(kLowerJaw, 2.0f)));
        EXPECT_EQ(ParametersOf(scene).GetParameters().superimpositionTargets.size(), 1u);
        EXPECT_EQ(ParametersOf(scene).GetParameters().superimpositionTargets[0].point.x, 2.0f);
        EXPECT_EQ(ItemsOf(scene).GetLastPickSide(), 0);
        EXPECT_TRUE(ItemsOf(scene).AddPickedObjectPoint(PointOn(kFirstComparison)));
        EXPECT_EQ(ParametersOf(scene).GetParameters().superimpositionPoints.size(), 1u);
        EXPECT_EQ(ItemsOf(scene).GetLastPickSide(), 1);
        EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 2);
        // Each pick is its own step and the latest is undone first, so the target from the first
        // pick disappears only with the second undo.
        HistoryManager::Instance().Undo();
        HistoryManager::Instance().Undo();
        EXPECT_TRUE(ParametersOf(scene).GetParameters().superimpositionTargets.empty());
    }
}

// In single mode a further pick is accepted only if it fits the item of the first point: teeth
// must share a jaw, other codes must be equal, and a common outermost group overrides both.
TEST(GeometryAddTest, OneItemSuperimpositionKeepsToTheFirstItem)
{
    struct Row {
        const char* name;
        int first;
        int next;
        bool grouped; // first and next in groups 1 and 2, group 2 inside group 1
        bool accepted;
    };
    const Row rows[] = {
        { "upper then lower", kUpperTooth, kLowerTooth, false, false },
        { "upper then upper", kUpperTooth, kUpperTooth2, false, true },
        { "lower then upper", kLowerTooth, kUpperTooth, false, false },
        { "other code must match", 0x30000, 0x30001, false, false },
        { "same other code", 0x30000, 0x30000, false, true },
        { "same outermost group", kUpperTooth, kLowerTooth, true, true },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        HistoryGuard guard;
        const Zelk::Geometry::OwnedScene sceneOwner = Zelk::Geometry::MakeScene();
        Zelk::Geometry::Geometry& scene = *sceneOwner;
        SceneTest::TestGroup outer(&scene, 1);
        SceneTest::TestGroup inner(&scene, 2);
        // Group 2 sits inside group 1, so an item in either of them has group 1 as its outermost
        // group.
        inner.GetParameters().groupId = 1;
        ItemsOf(scene).AddGroup(&outer);
        ItemsOf(scene).AddGroup(&inner);
        // The scene learns group ids through this callback; -1 stands for an item that is not a
        // group.
        ItemsOf(scene).SetGroupIdReader([](const Zelk::Geometry::Moveable* item) {
            const auto* group = dynamic_cast<const SceneTest::TestGroup*>(item);
            return group ? group->GetId() : -1;
        });
        GeometryObject* first = Add(scene, row.first);
        // Rows with equal codes use one object for both picks, so the scene does not get two items
        // of the same code.
        GeometryObject* next = row.next == row.first ? first : Add(scene, row.next);
        if (row.grouped) {
            // In the grouped row the upper tooth is directly in group 1 and the lower one in group
            // 2. Both lead up to group 1, so the pick is accepted although the jaws differ.
            first->GetParameters().groupId = 1;
            next->GetParameters().groupId = 2;
        }
        // The first point is written straight into the parameters and adds no undo step. The
        // history then counts only the pick under test: 1 if accepted, 0 if refused.
        SceneTest::EditParameters(scene, [&](auto& p) {
            p.superimpositionSingleMode = true;
            p.superimpositionPoints = { PointOn(row.first) };
        });

        EXPECT_EQ(ItemsOf(scene).AddPickedObjectPoint(PointOn(row.next)), row.accepted);
        EXPECT_EQ(ParametersOf(scene).GetParameters().superimpositionPoints.size(), row.accepted ? 2u : 1u);
        EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), row.accepted ? 1 : 0);
        SceneTest::EditParameters(scene, [&](auto& p) { p.superimpositionPoints = {}; });
        // Empties the history while the scene and the two groups on the stack still exist.
        HistoryManager::Instance().Clear();
    }
}

TEST(GeometryAddTest, VolumePointIsUndone)
{
    HistoryGuard guard;
    const Zelk::Geometry::OwnedScene sceneOwner = Zelk::Geometry::MakeScene();
    Zelk::Geometry::Geometry& scene = *sceneOwner;
    // No superimposition mode is set here. The pick still goes to the targets, and its value of
    // 400 has to be stored along with the position.
    EXPECT_TRUE(ItemsOf(scene).AddPickedVolumePoint(Zelk::Math::VolumePoint(Zelk::Math::Point(1, 2, 3), 400)));
    ASSERT_EQ(ParametersOf(scene).GetParameters().superimpositionTargets.size(), 1u);
    EXPECT_EQ(ParametersOf(scene).GetParameters().superimpositionTargets[0].value, 400);
    HistoryManager::Instance().Undo();
    EXPECT_TRUE(ParametersOf(scene).GetParameters().superimpositionTargets.empty());
}

TEST(GeometryAddTest, CutHalvesTradePlaces)
{
    HistoryGuard guard;
    const Zelk::Geometry::OwnedScene sceneOwner = Zelk::Geometry::MakeScene();
    Zelk::Geometry::Geometry& scene = *sceneOwner;
    GeometryObject* jaw = Add(scene, kLowerJaw);
    GeometryObject* cut = Add(scene, kUpperTooth);
    auto* piece = new GeometryObject(&scene, false, NamedMatricesOf(&scene));
    piece->SetType(static_cast<unsigned>(kUpperTooth2));
    cut->SetCutPartner(piece);
    // Drops the reference from creation. Without this the count of piece would stay one too high
    // and the checks for 1 below would fail.
    piece->Release(); // the link holds it now

    MeasuringOf(scene).SwapCutHalves(nullptr);
    // The partner takes over the exact place of the cut object in the list, here index 1 behind
    // the jaw.
    EXPECT_EQ(ItemsOf(scene).GetObjects(), (std::vector<Zelk::Geometry::Moveable*> { jaw, piece }));
    EXPECT_EQ(piece->GetCutPartner(), cut);
    // The link points one way only, from the listed half to the spare one. Two halves holding
    // counted references to each other would never be freed.
    EXPECT_EQ(cut->GetCutPartner(), nullptr);
    EXPECT_EQ(cut->GetRefCount(), 1u);
    EXPECT_EQ(piece->GetRefCount(), 1u);

    MeasuringOf(scene).SwapCutHalves(nullptr);
    EXPECT_EQ(ItemsOf(scene).GetObjects(), (std::vector<Zelk::Geometry::Moveable*> { jaw, cut }));
    EXPECT_EQ(cut->GetCutPartner(), piece);

    // Undoing the second swap lists piece again, and undoing the first brings back cut, each time
    // at index 1.
    HistoryManager::Instance().Undo();
    EXPECT_EQ(ItemsOf(scene).GetObjects()[1], piece);
    HistoryManager::Instance().Undo();
    EXPECT_EQ(ItemsOf(scene).GetObjects()[1], cut);
    // Two swaps and two undos must leave the count balanced, with one reference for the object in
    // the list.
    EXPECT_EQ(cut->GetRefCount(), 1u);
}
