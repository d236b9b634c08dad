/*
 * Checks how a scene groups its items: temporary and permanent groups, new ids, shared transforms,
 * counts, hiding and locks, along with undo and redo. The scene is given two callbacks, one that
 * makes a group and one that reads its id, so the groups are test objects kept in a pool owned by
 * the fixture. The callbacks are plain functions and reach that pool through a global pointer,
 * which is valid only while a fixture lives. The last test installs no callbacks and checks the
 * groups a scene makes by itself.
 */
#include "SceneTestItems.h"

#include "zelk/geometry/Geometry.h"
#include "zelk/geometry/GeometryGroup.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/math/Point.h"
#include "zelk/math/Vector.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using SceneTest::TestGroup;
using SceneTest::TestItem;
using Zelk::Geometry::Geometry;
using Zelk::Geometry::Moveable;
using Zelk::History::HistoryManager;
using Zelk::Math::Point;

namespace {

// Parent id of an item at top level, and also what the id reader gives for something that is not a
// group.
constexpr int kNoGroup = -1;
// Reserved id of the one temporary group; it is left out when new ids are chosen.
constexpr int kTemporary = -6;
// Tooth indexes 0 and 1 lie in the upper jaw, index 16 in the lower one. The jaw tests depend on
// this split.
const int kUpperTooth = Zelk::Geometry::GetTypeOfToothIndex(0);
const int kUpperTooth2 = Zelk::Geometry::GetTypeOfToothIndex(1);
const int kLowerTooth = Zelk::Geometry::GetTypeOfToothIndex(16);

// Groups made by the scene live here, so the test owns every item and the scene only lists them.
std::vector<std::unique_ptr<TestGroup>>* g_groupPool = nullptr;

int GroupId(const Moveable* item)
{
    // The cast gives null for a plain item as well as for a null pointer, and both end as -1.
    const auto* group = dynamic_cast<const TestGroup*>(item);
    return group ? group->GetId() : -1;
}

Moveable* MakeGroup(Geometry& scene, int id, bool)
{
    // The pool must be set, so a GroupScene has to exist. The vector may move its unique_ptrs as
    // it grows, but the groups stay where they are and the raw pointers held by the scene remain
    // valid.
    g_groupPool->push_back(std::make_unique<TestGroup>(&scene, id));
    return g_groupPool->back().get();
}

class GroupScene {
public:
    GroupScene()
    {
        HistoryManager::Instance().Clear();
        // The newest GroupScene takes over the pool, and its end leaves the pool null. Once a
        // second one exists, a test must not make groups through the first.
        g_groupPool = &m_groups;
        scene.SetGroupIdReader(&GroupId);
        scene.SetGroupMaker(&MakeGroup, nullptr);
    }
    ~GroupScene()
    {
        // Runs before any member is destroyed, so recorded steps go while the items they refer to
        // still exist.
        HistoryManager::Instance().Clear();
        g_groupPool = nullptr;
    }

    // Points 1 and 2 are two and three times the pivot, so an averaged group point shows which
    // index it was built from. The parent id is set before the scene receives the item.
    TestItem* Object(int code, Point pivot = Point(), int parent = kNoGroup)
    {
        m_items.push_back(std::make_unique<TestItem>(&scene, code));
        TestItem* item = m_items.back().get();
        item->GetMoveableParameters().points[0] = pivot;
        item->GetMoveableParameters().points[1] = pivot * 2.0f;
        item->GetMoveableParameters().points[2] = pivot * 3.0f;
        item->GetParameters().groupId = parent;
        scene.AddObject(item);
        return item;
    }
    TestGroup* Group(int id, int parent = kNoGroup)
    {
        // The cast holds because MakeGroup creates nothing but TestGroup objects.
        TestGroup* group = static_cast<TestGroup*>(MakeGroup(scene, id, false));
        group->GetParameters().groupId = parent;
        scene.AddGroup(group);
        return group;
    }
    int Undos() const { return HistoryManager::Instance().GetUndoCount(); }

private:
    std::vector<std::unique_ptr<TestItem>> m_items;
    std::vector<std::unique_ptr<TestGroup>> m_groups;

public:
    // Declared last and therefore destroyed first, while the items and groups it lists are still
    // alive.
    Geometry scene;
};

} // namespace

TEST(GeometryGroupsTest, TemporaryGroupOfTwoObjects)
{
    GroupScene s;
    TestItem* a = s.Object(kUpperTooth, Point(2, 0, 0));
    TestItem* b = s.Object(kLowerTooth, Point(4, 2, 0));
    ASSERT_TRUE(s.scene.CreateTemporaryGroup(a, b));
    EXPECT_EQ(s.Undos(), 1);
    Moveable* group = s.scene.GetGeometryGroupByID(kTemporary);
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(a->GetGroupId(), kTemporary);
    EXPECT_EQ(b->GetGroupId(), kTemporary);
    // Each group point is the mean of the members' points: (2, 0, 0) and (4, 2, 0) give (3, 1, 0).
    // Point 2 is averaged from the tripled pivots and gives (9, 3, 0).
    EXPECT_EQ(group->GetMoveableParameters().points[0], Point(3, 1, 0));
    EXPECT_EQ(group->GetMoveableParameters().points[2], Point(9, 3, 0));
    EXPECT_EQ(group->GetMoveableParameters().currentPoint, 1);
    EXPECT_FALSE(group->GetMoveableParameters().lowerJaw) << "one member is upper";
    // Making the group also moves the selection from objects to the new group.
    EXPECT_FALSE(s.scene.GetParameters().selectionIsObject);
    EXPECT_EQ(s.scene.GetParameters().selectedGroupId, kTemporary);

    s.scene.RemoveTemporaryGroup();
    EXPECT_EQ(s.Undos(), 2);
    EXPECT_EQ(a->GetGroupId(), kNoGroup);
    EXPECT_EQ(b->GetGroupId(), kNoGroup);
    EXPECT_TRUE(s.scene.GetGroups().empty());
    EXPECT_TRUE(s.scene.GetParameters().objectListChanged);

    HistoryManager::Instance().Undo();
    // Undo puts the very same group object back in the list, not a new one with the same id, so
    // pointers to it stay good.
    EXPECT_EQ(s.scene.GetGeometryGroupByID(kTemporary), group);
    EXPECT_EQ(a->GetGroupId(), kTemporary);
    HistoryManager::Instance().Undo();
    EXPECT_TRUE(s.scene.GetGroups().empty());
    EXPECT_EQ(a->GetGroupId(), kNoGroup);
    EXPECT_EQ(b->GetGroupId(), kNoGroup);
    // Redo restores the group itself, but the members' parent ids are not part of what returns.
    HistoryManager::Instance().Redo();
    EXPECT_EQ(s.scene.GetGeometryGroupByID(kTemporary), group);
    EXPECT_EQ(a->GetGroupId(), kNoGroup) << "directly taken objects do not return with the group";
}

TEST(GeometryGroupsTest, TemporaryGroupTakesOnlyTopLevelParents)
{
    GroupScene s;
    TestGroup* outer = s.Group(0);
    // Group 1 sits inside group 0, so inInner is two levels deep and inOuter one.
    s.Group(1, 0);
    TestItem* inOuter = s.Object(kUpperTooth, Point(), 0);
    TestItem* inInner = s.Object(kUpperTooth2, Point(), 1);
    TestItem* loose = s.Object(kLowerTooth, Point(6, 0, 0));

    // The parent of inInner is group 1, which itself has a parent, so nothing is taken for it. The
    // call still succeeds with loose as the only member.
    ASSERT_TRUE(s.scene.CreateTemporaryGroup(inInner, loose));
    EXPECT_EQ(loose->GetGroupId(), kTemporary);
    EXPECT_EQ(inInner->GetGroupId(), 1) << "its parent is not top-level";
    EXPECT_EQ(outer->GetGroupId(), kNoGroup);
    s.scene.RemoveTemporaryGroup();

    // Here the parent, group 0, is at top level and is taken as a whole. inOuter stays in group 0
    // and joins only through it.
    ASSERT_TRUE(s.scene.CreateTemporaryGroup(inOuter, loose));
    EXPECT_EQ(outer->GetGroupId(), kTemporary);
    EXPECT_EQ(inOuter->GetGroupId(), 0);
    s.scene.RemoveTemporaryGroup();
    EXPECT_EQ(outer->GetGroupId(), kNoGroup);
}

TEST(GeometryGroupsTest, CreateGroupByJaw)
{
    GroupScene s;
    TestItem* upper1 = s.Object(kUpperTooth, Point(1, 0, 0));
    TestItem* lower = s.Object(kLowerTooth, Point(9, 0, 0));
    TestItem* upper2 = s.Object(kUpperTooth2, Point(3, 0, 0));
    TestGroup* existing = s.Group(3);
    existing->GetMoveableParameters().points[0] = Point(5, 0, 0);

    // The flags choose upper and lower jaw. The highest id in use is 3, so the new group gets 4.
    ASSERT_TRUE(s.scene.CreateGroup(true, false));
    EXPECT_EQ(s.Undos(), 1);
    Moveable* group = s.scene.GetGeometryGroupByID(4);
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(upper1->GetGroupId(), 4);
    EXPECT_EQ(upper2->GetGroupId(), 4);
    EXPECT_EQ(existing->GetGroupId(), 4);
    EXPECT_EQ(lower->GetGroupId(), kNoGroup);
    // The existing group counts as one member with its own pivot: (1 + 3 + 5) / 3 = 3. The lower
    // tooth at 9 is left out.
    EXPECT_EQ(group->GetMoveableParameters().points[0], Point(3, 0, 0));
    EXPECT_EQ(s.scene.GetParameters().selectedGroupId, 4);

    HistoryManager::Instance().Undo();
    EXPECT_EQ(s.scene.GetGeometryGroupByID(4), nullptr);
    EXPECT_EQ(upper1->GetGroupId(), kNoGroup);
    EXPECT_EQ(existing->GetGroupId(), kNoGroup);
    HistoryManager::Instance().Redo();
    EXPECT_EQ(s.scene.GetGeometryGroupByID(4), group);
    // Unlike with a temporary group, redo brings the members back too.
    EXPECT_EQ(upper2->GetGroupId(), 4);
}

TEST(GeometryGroupsTest, NoEmptyGroup)
{
    GroupScene s;
    s.Object(kLowerTooth);
    EXPECT_FALSE(s.scene.CreateGroup(true, false)) << "nothing passes the jaw choice";
    EXPECT_TRUE(s.scene.GetGroups().empty());
    // A refused group must leave no trace in the history either.
    EXPECT_EQ(s.Undos(), 0);
    s.scene.SetJawsVisibility(false, true);
    EXPECT_FALSE(s.scene.CreateGroup(true, false)) << "the upper jaw is not shown";
}

TEST(GeometryGroupsTest, NewGroupIdSkipsTheTemporaryGroup)
{
    GroupScene s;
    EXPECT_EQ(s.scene.GetNewGroupID(), 0);
    s.Group(0);
    s.Group(3);
    s.Group(kTemporary);
    // The new id is the highest one plus one, so the gap at 1 and 2 is not filled, and -6 plays no
    // part.
    EXPECT_EQ(s.scene.GetNewGroupID(), 4);
}

TEST(GeometryGroupsTest, CommonPointsOfAGroup)
{
    GroupScene s;
    TestGroup* group = s.Group(0);
    TestItem* a = s.Object(kUpperTooth, Point(), 0);
    TestItem* b = s.Object(kUpperTooth2, Point(), 0);
    Zelk::Math::Matrix moved;
    // Both members get the same matrix, so the group has one common rotation and translation to
    // report.
    moved.Translate(1.0f, 2.0f, 3.0f);
    moved.RotateZ(30.0f);
    a->SetMatrix(moved);
    b->SetMatrix(moved);
    Zelk::Math::Vector rotation;
    Zelk::Math::Vector translation;
    EXPECT_TRUE(s.scene.GetGroupCommonPoints(group, rotation, translation));
    EXPECT_NEAR(translation.y, 2.0f, 1e-5);
    EXPECT_TRUE(s.scene.HaveCommonTransform());

    // A turn of 0.01 on one member alone is already enough to end the common transform.
    moved.RotateX(0.01f);
    b->SetMatrix(moved);
    EXPECT_FALSE(s.scene.GetGroupCommonPoints(group, rotation, translation));
    EXPECT_FALSE(s.scene.HaveCommonTransform());
    EXPECT_FALSE(s.scene.GetGroupCommonPoints(nullptr, rotation, translation));
}

TEST(GeometryGroupsTest, HideAllItemsKeepsMembersFlags)
{
    GroupScene s;
    TestGroup* group = s.Group(0);
    TestItem* member = s.Object(kUpperTooth, Point(), 0);
    s.scene.HideAllItems();
    // Only the top-level item is switched off. The member keeps its own flag, so showing the group
    // again brings back what was visible before.
    EXPECT_FALSE(group->GetMoveableParameters().visible);
    EXPECT_TRUE(member->GetMoveableParameters().visible);
    EXPECT_EQ(s.Undos(), 1);
    HistoryManager::Instance().Undo();
    EXPECT_TRUE(group->GetMoveableParameters().visible);

    // Its constructor empties the shared history, so the count below starts at zero and shows that
    // hiding nothing records nothing.
    GroupScene empty;
    empty.scene.HideAllItems();
    EXPECT_EQ(empty.Undos(), 0);
}

TEST(GeometryGroupsTest, Counts)
{
    GroupScene s;
    s.Group(0);
    s.Group(kTemporary);
    s.Object(kUpperTooth, Point(), 0);
    s.Object(kUpperTooth2, Point(), kTemporary);
    // The only loose object and the only hidden one, which makes it the single hit among hidden
    // top-level objects. The two upper teeth are the visible objects.
    s.Object(kLowerTooth)->GetMoveableParameters().visible = false;
    EXPECT_EQ(s.scene.CountTopLevelVisibleItems(), 2) << "group 0 and the object in the temporary group";
    EXPECT_EQ(s.scene.CountTopLevelItems(), 1);
    EXPECT_EQ(s.scene.CountHiddenTopLevelObjects(), 1);
    EXPECT_EQ(s.scene.CountVisibleObjects(), 2);
    EXPECT_EQ(s.scene.GetGeometryObjectsOfGroup(0).size(), 1u);
}

TEST(GeometryGroupsTest, LocksHoldBackGrouping)
{
    struct Row {
        const char* name;
        bool groupingLock;
        bool movementLock;
        bool lockedMember;
        bool created;
        bool groupLocked;
    };
    // Only the grouping lock prevents a group. With a movement lock in force, or with one locked
    // member, the group is made but is locked itself.
    const Row rows[] = {
        { "no lock", false, false, false, true, false },
        { "grouping lock in force", true, false, false, false, false },
        { "movement lock in force", false, true, false, true, true },
        { "a locked member", false, false, true, true, true },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        GroupScene s;
        // A second scene produces the lock digests, which are then handed to the scene under test.
        // That scene gets the locks as stored data and has not been unlocked.
        Geometry locker;
        if (row.groupingLock)
            locker.SetObjectGroupingLock("secret", "");
        if (row.movementLock)
            locker.SetObjectMovementLock("secret", "");
        s.scene.SetStoredLockDigests(locker.GetStoredLockDigests());
        TestItem* a = s.Object(kUpperTooth);
        TestItem* b = s.Object(kLowerTooth);
        b->GetMoveableParameters().movementLocked = row.lockedMember;

        EXPECT_EQ(s.scene.CreateTemporaryGroup(a, b), row.created);
        Moveable* group = s.scene.GetGeometryGroupByID(kTemporary);
        EXPECT_EQ(group != nullptr, row.created);
        // The grouping lock row ends here, since there is no group to test.
        if (!group)
            continue;
        EXPECT_EQ(group->IsMovementLocked(), row.groupLocked);
        EXPECT_EQ(s.scene.IsItemMovementBlocked(group), row.groupLocked);
        // A drag of the group goes through the group's own lock test.
        const Zelk::Math::Matrix before = a->GetMatrix();
        group->MoveInLocalSpace(Zelk::Math::Vector(1.0f, 0.0f, 0.0f), nullptr, false);
        // The matrix must stay the same exactly when the group is locked. In the last row only b
        // is locked, yet a may not move either: one locked member holds the whole group.
        EXPECT_EQ(a->GetMatrix() == before, row.groupLocked);
    }
    GroupScene s;
    s.Object(kUpperTooth);
    Geometry locker;
    locker.SetObjectGroupingLock("secret", "");
    s.scene.SetStoredLockDigests(locker.GetStoredLockDigests());
    // The same lock also covers permanent groups, until it is opened with the password it was set
    // with.
    EXPECT_FALSE(s.scene.CreateGroup(true, true));
    s.scene.UnlockObjectGrouping("secret");
    EXPECT_TRUE(s.scene.CreateGroup(true, true));
}

TEST(GeometryGroupsTest, SceneMakesItsOwnGroupsByDefault)
{
    HistoryManager::Instance().Clear();
    {
        // No maker or id reader is installed here, so the scene falls back on its own group type,
        // which the cast below confirms.
        Geometry scene;
        std::vector<std::unique_ptr<TestItem>> items;
        items.push_back(std::make_unique<TestItem>(&scene, kUpperTooth));
        items.push_back(std::make_unique<TestItem>(&scene, kLowerTooth));
        for (auto& item : items)
            scene.AddObject(item.get());
        ASSERT_TRUE(scene.CreateTemporaryGroup(items[0].get(), items[1].get()));
        const auto* group
            = dynamic_cast<const Zelk::Geometry::GeometryGroup*>(scene.GetGeometryGroupByID(kTemporary));
        ASSERT_NE(group, nullptr);
        EXPECT_FALSE(group->GetName().empty());
        ASSERT_TRUE(scene.CreateGroup(true, true));
        // The permanent group gets id 0, the first free one, although the temporary group was made
        // before it.
        EXPECT_EQ(scene.GetOutermostGroupID(items[0].get()), 0);
        EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 2);
        // One undo for each of the two groups must leave the scene without any.
        HistoryManager::Instance().Undo();
        HistoryManager::Instance().Undo();
        EXPECT_TRUE(scene.GetGroups().empty());
        // Done inside the block, while the scene and the items named by the recorded steps still
        // exist.
        HistoryManager::Instance().Clear();
    }
}
