/*
 * Exercises the removal of objects, groups and implants from a scene, along with a few
 * neighbouring operations: visibility checks, resetting a transformation and adding region points.
 * The fixture holds one scene with an event log attached, and the undo steps go to the
 * process-wide HistoryManager. A typical test adds objects, calls one scene operation, then
 * compares the remaining types, the number of undo steps and the logged events. Undo and redo
 * follow to show that the recorded step carries enough to restore the state.
 */
#include "SceneEventLog.h"
#include "SceneTestItems.h"

#include "support/SceneParameters.h"
#include "zelk/brackets/ToothBracket.h"
#include "zelk/geometry/Geometry.h"
#include "zelk/geometry/GeometryConfirmation.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/history/HistorySet.h"
#include "zelk/studies/StudyTabTools.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

using Zelk::Geometry::PickTool;

using Zelk::Geometry::Geometry;
using Zelk::Geometry::GeometryObject;
using Zelk::Geometry::Moveable;
using Zelk::History::HistoryManager;
using Zelk::Math::Matrix;

namespace {

// Stands in for the user: returns the same fixed answer to every question and keeps the title and
// text of each, so a test can count the questions and check their wording.
class Answer : public Zelk::Geometry::GeometryConfirmation {
public:
    explicit Answer(bool yes)
        : m_yes(yes)
    {
    }
    bool Confirm(const std::wstring& title, const std::wstring& text) override
    {
        titles.push_back(title);
        texts.push_back(text);
        return m_yes;
    }
    std::vector<std::wstring> titles;
    std::vector<std::wstring> texts;

private:
    bool m_yes;
};

// Records which tooth's measurement and bracket a removal resets.
int GroupId(const Moveable* item)
{
    // A failed cast gives null, so items of another type, and a null item, report -1, the same
    // value that objects without a group carry.
    const auto* group = dynamic_cast<const SceneTest::TestGroup*>(item);
    return group ? group->GetId() : -1;
}

// TearDown runs before the fixture's members are destroyed, so the history lets go of its steps
// while the scene they refer to still exists.
class GeometryRemoveTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The history is shared by the whole process; steps left over from another test would
        // spoil the absolute counts returned by Steps().
        HistoryManager::Instance().Clear();
        scene.AddObserver(&log);
        scene.SetGroupIdReader(&GroupId);
    }
    void TearDown() override { HistoryManager::Instance().Clear(); }

    GeometryObject* Add(int type, bool visible = true)
    {
        auto* object = new GeometryObject(&scene, false, &scene);
        object->SetType(static_cast<unsigned>(type));
        object->GetObjectParameters().visible = visible;
        scene.AdoptObject(object);
        return object;
    }
    // Sorted, so the comparisons say which objects exist and nothing about their order in the
    // scene; where the order matters, a test reads GetObjects() directly.
    std::vector<int> Types() const
    {
        std::vector<int> types;
        for (const Moveable* item : scene.GetObjects())
            types.push_back(Zelk::Geometry::GetItemType(item));
        std::sort(types.begin(), types.end());
        return types;
    }
    int Steps() const { return HistoryManager::Instance().GetUndoCount(); }
    // A bracket record of the tooth with all its reference points picked.
    Zelk::Brackets::ToothBracket* PickedBracket(int toothIndex)
    {
        auto bracket = std::make_unique<Zelk::Brackets::ToothBracket>(&scene, toothIndex, 0);
        Zelk::Math::GeometryObjectPoint point;
        point.objectType = Zelk::Geometry::GetTypeOfToothIndex(toothIndex);
        for (int i = 0; i < 4; ++i)
            bracket->GetSettings().SetReferencePoint(point, i);
        // The plain pointer has to be taken before the move, since the unique_ptr is null
        // afterwards. The scene owns the bracket from then on and the caller only looks at it.
        Zelk::Brackets::ToothBracket* kept = bracket.get();
        scene.SetToothBracket(toothIndex, std::move(bracket));
        return kept;
    }

    Geometry scene;
    SceneTest::EventLog log;
};

const int kTooth5 = Zelk::Geometry::GetTypeOfToothIndex(5);
// The code alone does not make an object an attachment; tests also set isAttachment and, where it
// belongs to a tooth, list it in that tooth's attachments.
const int kAttachment = 0x30001;

} // namespace

TEST_F(GeometryRemoveTest, QuestionOnlyForTeeth)
{
    // The second row carries a tooth code but is flagged as an attachment, and no question is
    // expected: the flag outweighs the code.
    const struct {
        const char* name;
        int type;
        bool attachment;
        bool asks;
    } rows[] = {
        { "tooth", kTooth5, false, true },
        { "attachment with a tooth code", Zelk::Geometry::GetTypeOfToothIndex(6), true, false },
        { "upper jaw", 0, false, false },
        { "force vector", 100100, false, false },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Emptied for each row so that the removal must account for exactly one step by itself.
        HistoryManager::Instance().Clear();
        Answer yes(true);
        scene.SetConfirmation(&yes);
        Add(row.type)->GetObjectParameters().isAttachment = row.attachment;
        scene.RemoveGeometryObjectOfType(static_cast<unsigned>(row.type), nullptr, false);
        EXPECT_EQ(yes.titles.size(), row.asks ? 1u : 0u);
        EXPECT_EQ(scene.GetGeometryObjectOfType(row.type), nullptr);
        EXPECT_EQ(Steps(), 1);
        // The scene outlives the row while the answer object does not, so the pointer is withdrawn
        // before the end of the loop body.
        scene.SetConfirmation(nullptr);
    }
}

// A refusal has to come before any side effect: the object, the bracket's points, the history and
// the event log are all checked to be as they were.
TEST_F(GeometryRemoveTest, AnsweringNoChangesNothing)
{
    Answer no(false);
    scene.SetConfirmation(&no);
    Add(kTooth5);
    const Zelk::Brackets::ToothBracket* bracket = PickedBracket(5);
    scene.RemoveGeometryObjectOfType(static_cast<unsigned>(kTooth5), nullptr, false);
    ASSERT_EQ(no.titles.size(), 1u);
    EXPECT_EQ(no.titles[0], L"Removing object");
    // rfind with position 0 can match only at the start, so this is a prefix test. With the check
    // of the last two characters it fixes both ends of the question and leaves the middle open.
    EXPECT_EQ(no.texts[0].rfind(L"Do you really want remove ", 0), 0u);
    EXPECT_EQ(no.texts[0].substr(no.texts[0].size() - 2), L" ?");
    EXPECT_NE(scene.GetGeometryObjectOfType(kTooth5), nullptr);
    EXPECT_EQ(Steps(), 0);
    EXPECT_TRUE(log.events.empty());
    EXPECT_TRUE(bracket->HasAllReferencePoints());
}

// With no confirmation object set, a tooth removal counts as refused, not as agreed. Passing true
// as the last argument skips the question, and the same call then succeeds.
TEST_F(GeometryRemoveTest, NobodyToAskRefusesTheTooth)
{
    Add(kTooth5);
    scene.RemoveGeometryObjectOfType(static_cast<unsigned>(kTooth5), nullptr, false);
    EXPECT_NE(scene.GetGeometryObjectOfType(kTooth5), nullptr);
    // Silent removals ask nobody.
    scene.RemoveGeometryObjectOfType(static_cast<unsigned>(kTooth5), nullptr, true);
    EXPECT_EQ(scene.GetGeometryObjectOfType(kTooth5), nullptr);
}

TEST_F(GeometryRemoveTest, ARemovedToothResetsItsOwnRecords)
{
    Answer yes(true);
    scene.SetConfirmation(&yes);
    Add(kTooth5);
    Add(Zelk::Geometry::GetTypeOfToothIndex(6));
    // Both pointers are read again after the removal and after the undo, so removal must reset the
    // existing record in place and not replace or destroy it.
    const Zelk::Brackets::ToothBracket* own = PickedBracket(5);
    const Zelk::Brackets::ToothBracket* neighbour = PickedBracket(6);
    scene.RemoveGeometryObjectOfType(static_cast<unsigned>(kTooth5), nullptr, false);
    EXPECT_FALSE(own->HasAllReferencePoints());
    EXPECT_TRUE(neighbour->HasAllReferencePoints());
    HistoryManager::Instance().Undo();
    EXPECT_TRUE(own->HasAllReferencePoints()) << "the points come back with the tooth";
}

TEST_F(GeometryRemoveTest, ToothGoesWithItsAttachmentsAndComesBackWithThem)
{
    Answer yes(true);
    scene.SetConfirmation(&yes);
    GeometryObject* tooth = Add(kTooth5);
    GeometryObject* attachment = Add(kAttachment);
    attachment->GetObjectParameters().isAttachment = true;
    tooth->GetObjectParameters().attachments.push_back(attachment);
    // Gives the selection somewhere to go: once the tooth and its attachment are gone, type 0 is
    // the sole object left.
    Add(0);
    SceneTest::EditParameters(scene, [&](auto& p) { p.selectedObjectType = kTooth5; });

    scene.RemoveGeometryObjectOfType(static_cast<unsigned>(kTooth5), nullptr, false);
    EXPECT_EQ(Types(), std::vector<int> { 0 });
    // The selection moves on to an object that is still there.
    EXPECT_EQ(scene.GetParameters().selectedObjectType, 0);
    // The whole list is compared, so an extra, missing or reordered notification fails the test,
    // even though two objects were removed.
    EXPECT_EQ(log.events, (std::vector<std::string> { "RP", "CC" }));
    EXPECT_EQ(Steps(), 1);

    HistoryManager::Instance().Undo();
    EXPECT_EQ(Types(), (std::vector<int> { 0, kTooth5, kAttachment }));
    EXPECT_EQ(scene.GetParameters().selectedObjectType, kTooth5);
    // Restored objects go to the end of the list.
    EXPECT_EQ(Zelk::Geometry::GetItemType(scene.GetObjects().front()), 0);
    HistoryManager::Instance().Redo();
    EXPECT_EQ(Types(), std::vector<int> { 0 });
}

// Removing any one of the three codes tried here takes the other two along. With no set passed in,
// that gives three separate steps; with a caller's set, the changes are collected there and the
// caller decides when they enter the history.
TEST_F(GeometryRemoveTest, ForceTakesItsCompanionsAsStepsOfTheirOwn)
{
    Add(100100);
    Add(100200);
    Add(100300);
    Add(0);
    const std::vector<int> all { 0, 100100, 100200, 100300 };
    scene.RemoveGeometryObjectOfType(100100, nullptr, false);
    EXPECT_EQ(Types(), std::vector<int> { 0 });
    ASSERT_EQ(Steps(), 3);
    // The companions' steps come first, so the force is undone first.
    HistoryManager::Instance().Undo();
    EXPECT_EQ(Types(), (std::vector<int> { 0, 100100 }));
    HistoryManager::Instance().Undo();
    HistoryManager::Instance().Undo();
    EXPECT_EQ(Types(), all);

    // Into a caller's set: one step and no report.
    HistoryManager::Instance().Clear();
    log.events.clear();
    // The removal only fills this set. It reaches the history through AddHistorySet, and the test
    // does not delete it after that call.
    auto* set = new Zelk::History::HistorySet;
    scene.RemoveGeometryObjectOfType(100200, set, false);
    EXPECT_EQ(Types(), std::vector<int> { 0 });
    EXPECT_TRUE(log.events.empty());
    HistoryManager::Instance().AddHistorySet(set);
    EXPECT_EQ(Steps(), 1);
    HistoryManager::Instance().Undo();
    EXPECT_EQ(Types(), all);
}

TEST_F(GeometryRemoveTest, UnknownTypeChangesNothing)
{
    Add(0);
    scene.RemoveGeometryObjectOfType(12345, nullptr, true);
    scene.RemoveFirstObjectOfType(12345, nullptr);
    EXPECT_EQ(Types(), std::vector<int> { 0 });
    EXPECT_EQ(Steps(), 0);
}

TEST_F(GeometryRemoveTest, RemoveHiddenObjectsKeepsGroupedOnes)
{
    Add(0);
    Add(0x10000, false);
    // Hidden like the object before it, but a group id of 3 protects it from RemoveHiddenObjects.
    GeometryObject* grouped = Add(0x20001, false);
    grouped->GetObjectParameters().groupId = 3;
    scene.RemoveHiddenObjects();
    EXPECT_EQ(Types(), (std::vector<int> { 0, 0x20001 }));
    EXPECT_EQ(Steps(), 1);
    EXPECT_EQ(log.events, (std::vector<std::string> { "RP", "CC" }));

    // Nothing hidden: no step, but the views still hear of it.
    log.events.clear();
    // Without a group the object loses that protection, so it must also be made visible for the
    // second call to find nothing to remove. The step count then stays at the 1 left by the first
    // call.
    grouped->GetObjectParameters().groupId = -1;
    grouped->GetObjectParameters().visible = true;
    scene.RemoveHiddenObjects();
    EXPECT_EQ(Steps(), 1);
    EXPECT_EQ(log.events, (std::vector<std::string> { "RP", "CC" }));
}

TEST_F(GeometryRemoveTest, DissolvingTheSelectedGroupKeepsItsMembers)
{
    SceneTest::TestGroup groupItem(&scene, 7);
    SceneTest::TestGroup* group = &groupItem;
    scene.AddGroup(group);
    GeometryObject* member = Add(0x20001);
    member->GetObjectParameters().groupId = 7;
    Add(0x20002);

    scene.RemoveSelectedGroup();
    EXPECT_EQ(scene.GetGroups().size(), 1u) << "an object selection dissolves nothing";

    // Both values are needed: the id names the group, and selectionIsObject = false makes the
    // scene read the selection as a group. With the default, the call above left the group alone.
    SceneTest::EditParameters(scene, [&](auto& p) { p.selectionIsObject = false; });
    SceneTest::EditParameters(scene, [&](auto& p) { p.selectedGroupId = 7; });
    scene.RemoveSelectedGroup();
    EXPECT_TRUE(scene.GetGroups().empty());
    EXPECT_EQ(member->GetGroupId(), -1);
    EXPECT_EQ(Types(), (std::vector<int> { 0x20001, 0x20002 }));
    EXPECT_TRUE(scene.GetParameters().selectionIsObject);
    EXPECT_EQ(Steps(), 1);

    HistoryManager::Instance().Undo();
    ASSERT_EQ(scene.GetGroups().size(), 1u);
    // The same group object comes back, not a copy, so pointers held elsewhere stay valid across
    // the undo.
    EXPECT_EQ(scene.GetGroups()[0], group);
    EXPECT_EQ(member->GetGroupId(), 7);
    EXPECT_FALSE(scene.GetParameters().selectionIsObject);
    HistoryManager::Instance().Redo();
    EXPECT_TRUE(scene.GetGroups().empty());
    // The group lives on the stack and ends before TearDown runs. The history is emptied first and
    // the scene then told to drop the item, so that neither keeps a pointer to it.
    HistoryManager::Instance().Clear();
    scene.RemoveItem(group);
}

TEST_F(GeometryRemoveTest, ImplantRemovalUndoesAndRedoes)
{
    // The scene sees implants as Moveable, so each one is added with a function that knows the
    // concrete type and can delete it.
    auto release = [](Moveable* item) { delete static_cast<SceneTest::TestItem*>(item); };
    auto* first = new SceneTest::TestItem(&scene, 1);
    auto* second = new SceneTest::TestItem(&scene, 2);
    scene.AddImplant(first, release);
    scene.AddImplant(second, release);
    SceneTest::ArrangeSelectedImplant(scene, 0);
    scene.RemoveSelectedImplant();
    EXPECT_EQ(scene.GetImplants(), std::vector<Moveable*> { second });
    EXPECT_EQ(Steps(), 1);
    HistoryManager::Instance().Undo();
    // Back at its old place.
    EXPECT_EQ(scene.GetImplants(), (std::vector<Moveable*> { first, second }));
    HistoryManager::Instance().Redo();
    EXPECT_EQ(scene.GetImplants(), std::vector<Moveable*> { second });
    // The step still holding the implant frees it (the sanitizer build checks).
    HistoryManager::Instance().Clear();

    // Index 4 lies past the end of the list, which holds one implant by now; such a selection
    // removes nothing and records no step.
    SceneTest::ArrangeSelectedImplant(scene, 4);
    scene.RemoveSelectedImplant();
    EXPECT_EQ(scene.GetImplants().size(), 1u);
    EXPECT_EQ(Steps(), 0);
}

TEST_F(GeometryRemoveTest, DrillGuideChecks)
{
    // With no implants or nerves present, both visibility checks answer true; only a hidden item
    // turns them false. HasNerves tells an empty scene from a visible nerve.
    EXPECT_TRUE(scene.AreImplantsVisible());
    EXPECT_FALSE(scene.HasNerves());
    EXPECT_TRUE(scene.AreNervesVisible());

    auto* nerve = new GeometryObject(&scene, true, &scene);
    nerve->SetType(0x20010);
    scene.AdoptObject(nerve);
    EXPECT_TRUE(scene.HasNerves());
    EXPECT_TRUE(scene.AreNervesVisible());
    nerve->GetObjectParameters().visible = false;
    EXPECT_FALSE(scene.AreNervesVisible());

    auto* implant = new SceneTest::TestItem(&scene, 1);
    scene.AddImplant(implant, [](Moveable* item) { delete static_cast<SceneTest::TestItem*>(item); });
    EXPECT_TRUE(scene.AreImplantsVisible());
    implant->GetMoveableParameters().visible = false;
    EXPECT_FALSE(scene.AreImplantsVisible());
}

TEST_F(GeometryRemoveTest, ResetTransformationOfALowerToothTakesTheMandiblesMatrix)
{
    GeometryObject* mandible = Add(0x10000);
    Matrix moved;
    moved.Translate(3, -4, 5);
    moved.RotateZ(20);
    mandible->GetObjectParameters().transformation = moved;
    GeometryObject* tooth = Add(Zelk::Geometry::GetTypeOfToothIndex(20));
    // A shift of its own, so the test can tell replacing from combining: if the mandible's matrix
    // were multiplied in, the 40 would still show in the result.
    tooth->GetObjectParameters().transformation.Translate(40, 0, 0);
    EXPECT_TRUE(scene.ResetObjectTransformation(tooth));
    for (int i = 0; i < 16; ++i)
        EXPECT_NEAR(tooth->GetObjectParameters().transformation[i], moved[i], 1e-9) << i;
    EXPECT_EQ(Steps(), 1);

    // Not a lower tooth, so the reset goes to the identity matrix although a moved mandible is in
    // the scene.
    GeometryObject* upper = Add(0x20001);
    upper->GetObjectParameters().transformation.Translate(1, 2, 3);
    EXPECT_TRUE(scene.ResetObjectTransformation(upper));
    for (int i = 0; i < 16; ++i)
        EXPECT_NEAR(upper->GetObjectParameters().transformation[i], Matrix()[i], 1e-9) << i;
    EXPECT_FALSE(scene.ResetObjectTransformation(nullptr));
}

TEST_F(GeometryRemoveTest, AddAdditionalPointRecordsOnlyAddedPoints)
{
    const auto& region = scene.GetParameters().additionalPoints;
    SceneTest::EditParameters(scene, [](auto& p) {
        p.additionalPoints.points
            = { Zelk::Math::Point(0, 0, 0), Zelk::Math::Point(10, 0, 0), Zelk::Math::Point(0, 10, 0),
                  Zelk::Math::Point(0, 0, 0), Zelk::Math::Point(10, 0, 0), Zelk::Math::Point(5, 10, 0) };
    });
    // From the last point (5, 10, 0), the line to (5, -2, 0) cuts the edge between (0, 0, 0) and
    // (10, 0, 0) at (5, 0, 0). The line to (5, 2, 0), used further down, ends before that edge and
    // is accepted.
    const auto crossing = Zelk::Math::Point(5, -2, 0);
    SceneTest::ArrangePickTool(scene, PickTool::DrillGuideRegionPoints);

    scene.AddAdditionalPoint(crossing);
    EXPECT_TRUE(log.events.empty()) << "drill-guide tab hidden";
    scene.StartTools(Zelk::Studies::TabTools::kDrillGuide);
    // Starting the tools may log events of its own; only those of the next call are of interest.
    log.events.clear();
    EXPECT_FALSE(scene.AddAdditionalPoint(crossing));
    EXPECT_EQ(region.points.size(), 6u);
    EXPECT_EQ(Steps(), 0);
    // A refused point adds nothing and records nothing, but the observers are still notified.
    EXPECT_EQ(log.events, (std::vector<std::string> { "CC", "GC" }));

    scene.AddAdditionalPoint(Zelk::Math::Point(5, 2, 0));
    EXPECT_EQ(scene.GetParameters().additionalPoints.points.size(), 7u);
    EXPECT_EQ(Steps(), 1);
    HistoryManager::Instance().Undo();
    EXPECT_EQ(scene.GetParameters().additionalPoints.points.size(), 6u);
}
