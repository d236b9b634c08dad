/*
 * Exercises a group as a node in the scene tree: the notices and undo steps its setters cause, and
 * how it visits, copies, measures and resets the items below it. Items name their parent by group
 * id and not by pointer, so tests about members need a scene that lists every item, while tests
 * about a group's own state pass a null scene. An observer collects the notices in a string, which
 * makes both their kind and their order part of each expectation. The undo history is shared by
 * the process and is emptied wherever steps are counted.
 */
#include "zelk/geometry/GeometryGroup.h"
#include "zelk/geometry/DuplicationContext.h"
#include "zelk/geometry/Geometry.h"
#include "zelk/geometry/GeometryGroupObserver.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/history/HistorySet.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

using Zelk::Geometry::Color;
using Zelk::Geometry::DuplicationContext;
using Zelk::Geometry::Geometry;
using Zelk::Geometry::GeometryGroup;
using Zelk::Geometry::GeometryObject;
using Zelk::Geometry::Item3D;
using Zelk::History::HistoryManager;

namespace {

// Notification letters in arrival order: G geometry, S state (components), V view (repaint), M modified.
struct GroupObserver : Zelk::Geometry::GeometryGroupObserver {
    std::string sent;
    void NotifyGeometryChanged() override { sent += 'G'; }
    void NotifyComponentsChanged() override { sent += 'S'; }
    void NotifyRepaint() override { sent += 'V'; }
    void NotifyModified() override { sent += 'M'; }
};

// Outer group 1 holds object a and inner group 2, which holds object b.
struct NestedScene {
    // Comes first because the initialisers below take its address.
    Geometry scene;
    GeometryGroup* outer = new GeometryGroup(&scene);
    GeometryGroup* inner = new GeometryGroup(&scene);
    GeometryObject* a = new GeometryObject(&scene, false);
    GeometryObject* b = new GeometryObject(&scene, false);

    NestedScene()
    {
        outer->SetId(1);
        inner->SetId(2);
        // These ids are the only link between parent and child: inner and a point to group 1, b to
        // group 2.
        inner->GetParameters().groupId = 1;
        a->GetParameters().groupId = 1;
        b->GetParameters().groupId = 2;
        a->SetNameValue(L"a");
        b->SetNameValue(L"b");
        // Only a is given a type; it is what lets outer, but not inner, count as a tooth in the
        // Apply test.
        a->SetType(0x0B00);
        scene.AdoptGroup(outer);
        scene.AdoptGroup(inner);
        scene.AdoptObject(a);
        scene.AdoptObject(b);
    }
};

} // namespace

TEST(GeometryGroups, FlagSettersRecordAndNotifyOnlyOnChange)
{
    struct Row {
        const char* name;
        std::function<void(GeometryGroup&, bool)> set;
        bool initial;
    };
    // The last column is the value a new group starts with. Setting that value again must record
    // and send nothing.
    const Row rows[] = {
        { "lower jaw", [](GeometryGroup& g, bool v) { g.SetLowerJaw(v, nullptr); }, false },
        { "before treatment", [](GeometryGroup& g, bool v) { g.SetBeforeTreatment(v, nullptr); }, true },
        { "after treatment", [](GeometryGroup& g, bool v) { g.SetAfterTreatment(v, nullptr); }, false },
    };
    HistoryManager& history = HistoryManager::Instance();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        history.Clear();
        GeometryGroup group(nullptr);
        GroupObserver observer;
        group.AddObserver(&observer);
        row.set(group, row.initial);
        EXPECT_EQ(history.GetUndoCount(), 0);
        EXPECT_EQ(observer.sent, "");
        row.set(group, !row.initial);
        EXPECT_EQ(history.GetUndoCount(), 1);
        // A setter sends modified, repaint, components in this order. Undo takes another route and
        // sends all four notices, geometry first, so the two strings differ on purpose.
        EXPECT_EQ(observer.sent, "MVS");
        observer.sent.clear();
        history.Undo();
        EXPECT_EQ(observer.sent, "GSVM");
    }
    history.Clear();
}

TEST(GeometryGroups, WhileReplayingOnlyModifiedGoesOut)
{
    GeometryGroup group(nullptr);
    GroupObserver observer;
    group.AddObserver(&observer);
    // While this counter is raised, geometry, state and view notices are held back and dropped,
    // not queued: nothing more arrives after Decrement. Calls must be paired.
    group.Increment();
    group.NotifyGeometryChanged();
    group.NotifyStateChanged();
    group.NotifyViewChanged();
    group.NotifyModified();
    group.Decrement();
    EXPECT_EQ(observer.sent, "M");
}

TEST(GeometryGroups, ColourAndName)
{
    HistoryManager::Instance().Clear();
    GeometryGroup group(nullptr);
    GroupObserver observer;
    group.AddObserver(&observer);
    // The group is already white, and the alpha of 0.2 is ignored, so this counts as no change.
    // The stored alpha stays 1, as it does for the real change to red below.
    group.SetColor(Color(1, 1, 1, 0.2f));
    EXPECT_EQ(observer.sent, "");
    EXPECT_EQ(group.GetGroupParameters().color.a, 1.0f);
    group.SetColor(Color(1, 0, 0, 0.2f));
    EXPECT_EQ(observer.sent, "MSV");
    EXPECT_EQ(group.GetGroupParameters().color, Color(1, 0, 0, 1));

    observer.sent.clear();
    group.SetName(L"");
    EXPECT_EQ(observer.sent, "");
    group.SetName(L"Upper");
    EXPECT_EQ(observer.sent, "SM");
    // The colour change and the rename together leave a single undo step.
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    HistoryManager::Instance().Clear();
}

TEST(GeometryGroups, ApplyReachesEveryItemBelow)
{
    NestedScene s;
    std::map<Item3D*, int> reached;
    s.outer->Apply([&reached](Item3D* item) { ++reached[item]; });
    // The four are the group itself, its direct members and b two levels down. Counting visits per
    // item would expose one reached by two routes.
    EXPECT_EQ(reached.size(), 4u);
    for (Item3D* item : { static_cast<Item3D*>(s.outer), static_cast<Item3D*>(s.inner),
             static_cast<Item3D*>(s.a), static_cast<Item3D*>(s.b) })
        EXPECT_EQ(reached[item], 1);
    EXPECT_TRUE(s.outer->IsTooth());
    EXPECT_FALSE(s.inner->IsTooth());
}

TEST(GeometryGroups, DuplicatingNestedGroups)
{
    NestedScene s;
    s.outer->GetGroupParameters().name = L"Outer";
    DuplicationContext context;
    // The copy is placed at top level, and new ids are handed out from 10: outer's copy takes 10,
    // inner's takes 11, which leaves 12 as the next free id.
    context.groupId = -1;
    context.nextGroupId = 10;
    std::unique_ptr<GeometryGroup> copy(s.outer->Duplicate(context));
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->GetId(), 10);
    EXPECT_EQ(copy->GetGroupId(), -1);
    EXPECT_EQ(copy->GetName(), L"Outer Duplicate");
    EXPECT_EQ(copy->GetGroupParameters().baseColor, copy->GetGroupParameters().color);
    EXPECT_EQ(context.nextGroupId, 12);
    ASSERT_EQ(context.createdGroups.size(), 2u);
    // Groups are listed children first, so the inner copy comes before the outer one.
    auto* innerCopy = static_cast<GeometryGroup*>(context.createdGroups[0]);
    EXPECT_EQ(innerCopy->GetId(), 11);
    EXPECT_EQ(innerCopy->GetGroupId(), 10);
    EXPECT_EQ(context.createdGroups[1], copy.get());
    ASSERT_EQ(context.createdObjects.size(), 2u);
    // The copy of a belongs to the new outer group 10, the copy of b to the new inner group 11;
    // neither keeps an old parent id.
    EXPECT_EQ(context.createdObjects[0]->GetGroupId(), 10);
    EXPECT_EQ(context.createdObjects[1]->GetGroupId(), 11);
    // The context's parent id is changed on the way down and must be back at its old value
    // afterwards.
    EXPECT_EQ(context.groupId, -1);
    // The outer copy is owned by the unique_ptr, so only the inner one is deleted by hand. Objects
    // are counted references and are deleted only when Release returns true.
    delete innerCopy;
    for (GeometryObject* object : context.createdObjects)
        if (object->Release())
            delete object;
}

TEST(GeometryGroups, AxesFromMembers)
{
    // Without a scene there are no members to measure, and the axes stay zero vectors.
    GeometryGroup lonely(nullptr);
    lonely.CalculateLocalAxes();
    EXPECT_EQ(lonely.GetAxis(1), Zelk::Math::Vector());
    EXPECT_EQ(lonely.GetAxis(4), Zelk::Math::Vector());

    NestedScene s;
    s.a->SetLocalAxes(
        Zelk::Math::Vector(20, 0, 0), Zelk::Math::Vector(0, 20, 0), Zelk::Math::Vector(0, 0, -20));
    s.outer->CalculateLocalAxes();
    // Only the lengths are compared, not the directions; they follow the 20 units given to member
    // a.
    EXPECT_NEAR(s.outer->GetAxis(1).Length(), 20.0, 1e-4);
    EXPECT_NEAR(s.outer->GetAxis(4).Length(), 20.0, 1e-4);
}

TEST(GeometryGroups, ResetMatrixResetsMembersInOneStep)
{
    HistoryManager::Instance().Clear();
    NestedScene s;
    Zelk::Math::Matrix moved;
    moved.Translate(5, 0, 0);
    s.outer->SetMatrix(moved);
    s.a->SetMatrix(moved);
    s.outer->ResetMatrix(nullptr);
    EXPECT_EQ(s.outer->GetMatrix(), Zelk::Math::Matrix());
    EXPECT_EQ(s.a->GetMatrix(), Zelk::Math::Matrix());
    // Neither building the scene nor the direct SetMatrix calls record a step, so this one is the
    // reset, covering the group and its member together.
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    HistoryManager::Instance().Undo();
    EXPECT_EQ(s.outer->GetMatrix(), moved);
    EXPECT_EQ(s.a->GetMatrix(), moved);
    // Emptied before s goes out of scope, so no step outlives the items it was recorded for.
    HistoryManager::Instance().Clear();
}
