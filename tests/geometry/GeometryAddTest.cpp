#include "SceneTestItems.h"

#include "zelk/geometry/Geometry.h"
#include "zelk/geometry/GeometryObject.h"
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

const int kUpperTooth = Zelk::Geometry::GetTypeOfToothIndex(0);
const int kUpperTooth2 = Zelk::Geometry::GetTypeOfToothIndex(1);
const int kLowerTooth = Zelk::Geometry::GetTypeOfToothIndex(16);
constexpr int kLowerJaw = 0x10000;
constexpr int kFirstComparison = 0x20001;

GeometryObject* Add(Geometry& scene, int code)
{
    auto* object = new GeometryObject(&scene, false, &scene);
    object->SetType(static_cast<unsigned>(code));
    scene.AdoptObject(object);
    return object;
}

GeometryObjectPoint PointOn(int code, float x = 0.0f)
{
    GeometryObjectPoint point(x, 0.0f, 0.0f);
    point.objectType = code;
    return point;
}

std::vector<int> Codes(const Geometry& scene)
{
    std::vector<int> codes;
    for (const Zelk::Geometry::Moveable* item : scene.GetObjects())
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
    Geometry scene;
    Add(scene, 0x20010);
    Add(scene, kLowerJaw);
    {
        Geometry temporary;
        GeometryObject* moved = Add(temporary, 0x20005);
        Add(temporary, 0x20002);
        scene.AdoptObjectsOf(temporary);
        EXPECT_TRUE(temporary.GetObjects().empty());
        EXPECT_EQ(moved->GetGeometry(), &scene);
    }
    EXPECT_EQ(Codes(scene), (std::vector<int> { kLowerJaw, 0x20002, 0x20005, 0x20010 }));
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    HistoryManager::Instance().Undo();
    EXPECT_EQ(Codes(scene), (std::vector<int> { kLowerJaw, 0x20010 }));
    HistoryManager::Instance().Redo();
    EXPECT_EQ(scene.GetObjects().size(), 4u);

    Geometry empty;
    scene.AdoptObjectsOf(empty);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
}

// A scene set to compare, and the scene built from two compared studies, which is marked only as
// a comparison.
TEST(GeometryAddTest, SuperimpositionPicksBySide)
{
    for (const bool built : { false, true }) {
        SCOPED_TRACE(built ? "comparison scene" : "compare mode");
        HistoryGuard guard;
        Geometry scene;
        Add(scene, kLowerJaw);
        Add(scene, kFirstComparison);
        if (built)
            scene.SetComparisonModel();
        else
            scene.SetSuperimpositionMode(true);

        EXPECT_TRUE(scene.AddPickedObjectPoint(PointOn(kLowerJaw, 2.0f)));
        EXPECT_EQ(scene.GetParameters().superimpositionTargets.size(), 1u);
        EXPECT_EQ(scene.GetParameters().superimpositionTargets[0].point.x, 2.0f);
        EXPECT_EQ(scene.GetLastPickSide(), 0);
        EXPECT_TRUE(scene.AddPickedObjectPoint(PointOn(kFirstComparison)));
        EXPECT_EQ(scene.GetParameters().superimpositionPoints.size(), 1u);
        EXPECT_EQ(scene.GetLastPickSide(), 1);
        EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 2);
        HistoryManager::Instance().Undo();
        HistoryManager::Instance().Undo();
        EXPECT_TRUE(scene.GetParameters().superimpositionTargets.empty());
    }
}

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
        Geometry scene;
        SceneTest::TestGroup outer(&scene, 1);
        SceneTest::TestGroup inner(&scene, 2);
        inner.GetParameters().groupId = 1;
        scene.AddGroup(&outer);
        scene.AddGroup(&inner);
        scene.SetGroupIdReader([](const Zelk::Geometry::Moveable* item) {
            const auto* group = dynamic_cast<const SceneTest::TestGroup*>(item);
            return group ? group->GetId() : -1;
        });
        GeometryObject* first = Add(scene, row.first);
        GeometryObject* next = row.next == row.first ? first : Add(scene, row.next);
        if (row.grouped) {
            first->GetParameters().groupId = 1;
            next->GetParameters().groupId = 2;
        }
        scene.SetSuperimpositionSingleMode(true);
        scene.SetSuperimpositionPoints({ PointOn(row.first) });

        EXPECT_EQ(scene.AddPickedObjectPoint(PointOn(row.next)), row.accepted);
        EXPECT_EQ(scene.GetParameters().superimpositionPoints.size(), row.accepted ? 2u : 1u);
        EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), row.accepted ? 1 : 0);
        scene.SetSuperimpositionPoints({});
        HistoryManager::Instance().Clear();
    }
}

TEST(GeometryAddTest, VolumePointIsUndone)
{
    HistoryGuard guard;
    Geometry scene;
    EXPECT_TRUE(scene.AddPickedVolumePoint(Zelk::Math::VolumePoint(Zelk::Math::Point(1, 2, 3), 400)));
    ASSERT_EQ(scene.GetParameters().superimpositionTargets.size(), 1u);
    EXPECT_EQ(scene.GetParameters().superimpositionTargets[0].value, 400);
    HistoryManager::Instance().Undo();
    EXPECT_TRUE(scene.GetParameters().superimpositionTargets.empty());
}

TEST(GeometryAddTest, CutHalvesTradePlaces)
{
    HistoryGuard guard;
    Geometry scene;
    GeometryObject* jaw = Add(scene, kLowerJaw);
    GeometryObject* cut = Add(scene, kUpperTooth);
    auto* piece = new GeometryObject(&scene, false, &scene);
    piece->SetType(static_cast<unsigned>(kUpperTooth2));
    cut->SetCutPartner(piece);
    piece->Release(); // the link holds it now

    scene.SwapCutHalves(nullptr);
    EXPECT_EQ(scene.GetObjects(), (std::vector<Zelk::Geometry::Moveable*> { jaw, piece }));
    EXPECT_EQ(piece->GetCutPartner(), cut);
    EXPECT_EQ(cut->GetCutPartner(), nullptr);
    EXPECT_EQ(cut->GetRefCount(), 1u);
    EXPECT_EQ(piece->GetRefCount(), 1u);

    scene.SwapCutHalves(nullptr);
    EXPECT_EQ(scene.GetObjects(), (std::vector<Zelk::Geometry::Moveable*> { jaw, cut }));
    EXPECT_EQ(cut->GetCutPartner(), piece);

    HistoryManager::Instance().Undo();
    EXPECT_EQ(scene.GetObjects()[1], piece);
    HistoryManager::Instance().Undo();
    EXPECT_EQ(scene.GetObjects()[1], cut);
    EXPECT_EQ(cut->GetRefCount(), 1u);
}
