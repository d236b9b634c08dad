/*
 * Checks how a scene's selection of objects, groups and implants changes, which events go out and
 * how many undo steps remain. Most tests build a SelectionScene, call a selection method, then
 * read the parameters, the recorded events and the undo count. The undo history is one instance
 * shared by the whole process, so it is cleared around the scenes and a count covers the current
 * test alone. Object codes and group ids share one id argument, and much of the expected behaviour
 * concerns which of the two an id resolves to.
 */
#include "SceneEventRecorder.h"
#include "SceneTestItems.h"

#include "zelk/geometry/Geometry.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/history/HistorySet.h"
#include "support/SceneParameters.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using SceneTest::TestGroup;
using Zelk::Geometry::Geometry;
using Zelk::Geometry::GeometryObject;
using Zelk::Geometry::GeometryParameters;
using Zelk::History::HistoryManager;

namespace {

constexpr int kUpperJaw = 0;
constexpr int kLowerJaw = 0x10000;
// Tooth indices 0 and 1 are turned into type codes by the library itself; the measuring test
// relies on tooth 12 having index 1.
const int kTooth11 = Zelk::Geometry::GetTypeOfToothIndex(0);
const int kTooth12 = Zelk::Geometry::GetTypeOfToothIndex(1);
// An object code may be negative, so a negative id does not by itself mean that nothing is
// selected.
constexpr int kAttachment = -111;
constexpr int kGroup = 5;
constexpr int kInnerGroup = 7;

// Handed to the scene as a callback that reads a group's id from a plain Moveable. A null pointer
// or an item that is not a TestGroup fails the cast and gives -1.
int TestGroupId(const Zelk::Geometry::Moveable* item)
{
    const auto* group = dynamic_cast<const TestGroup*>(item);
    return group ? group->GetId() : -1;
}

// Upper and lower jaw ungrouped; tooth 11 in group 5; tooth 12 in group 7, which lies in group 5;
// a recessed attachment on tooth 11, ungrouped.
class SelectionScene {
public:
    // The order of the Add calls is the order of the scene's object list, on which the
    // select-by-index test depends: upper jaw first, attachment last.
    SelectionScene()
    {
        HistoryManager::Instance().Clear();
        scene.SetGroupIdReader(&TestGroupId);
        upper = Add(kUpperJaw);
        lower = Add(kLowerJaw);
        tooth11 = Add(kTooth11);
        tooth12 = Add(kTooth12);
        attachment = Add(kAttachment);
        tooth11->GetParameters().groupId = kGroup;
        tooth12->GetParameters().groupId = kInnerGroup;
        attachment->GetObjectParameters().isAttachment = true;
        attachment->GetObjectParameters().attachmentType = 2;
        attachment->GetObjectParameters().attachmentTooth = tooth11;
        m_outer = std::make_unique<TestGroup>(&scene, kGroup);
        m_inner = std::make_unique<TestGroup>(&scene, kInnerGroup);
        outer = m_outer.get();
        inner = m_inner.get();
        // Nesting is expressed through the group id alone: tooth 12 points to 7 and group 7 points
        // to 5, so the outermost group of tooth 12 is 5.
        inner->GetParameters().groupId = kGroup;
        scene.AddGroup(outer);
        scene.AddGroup(inner);
        // The recorder is attached last, so nothing sent while the scene is being built reaches
        // it.
        scene.AddObserver(&events);
    }
    // A destructor body runs before the members are destroyed, so recorded steps are dropped while
    // the scene and its items still exist.
    ~SelectionScene() { HistoryManager::Instance().Clear(); }

    // The type is set before the scene adopts the object. From then on the scene holds it: nothing
    // here deletes it, and the returned pointer is only for access.
    GeometryObject* Add(int code)
    {
        auto* object = new GeometryObject(&scene, false, &scene);
        object->SetType(static_cast<unsigned>(code));
        scene.AdoptObject(object);
        return object;
    }
    const GeometryParameters& P() const { return scene.GetParameters(); }

private:
    // Listed only, and outliving the scene that lists them.
    std::unique_ptr<TestGroup> m_outer;
    std::unique_ptr<TestGroup> m_inner;

public:
    // Members are destroyed in reverse order of declaration, so the scene must stay below the two
    // group owners to be gone before them.
    Geometry scene;
    SceneTest::SceneEventRecorder events;
    GeometryObject* upper;
    GeometryObject* lower;
    GeometryObject* tooth11;
    GeometryObject* tooth12;
    GeometryObject* attachment;
    TestGroup* outer;
    TestGroup* inner;
};

} // namespace

// Each row starts with the upper jaw selected and then selects another id. Tooth 12 is followed
// through group 7 to group 5, so selectedGroupId becomes 5 and selectionIsObject false. An id that
// matches nothing, 12345, is still stored and recorded, as a group id.
TEST(GeometrySelectionTest, SelectByIdWithUndo)
{
    struct Row {
        const char* name;
        int id;
        bool isObject;
        int selected; // object code or group id
    };
    const Row rows[] = {
        { "ungrouped object", kLowerJaw, true, kLowerJaw },
        { "grouped tooth selects its group", kTooth11, false, kGroup },
        { "nested tooth selects the outermost group", kTooth12, false, kGroup },
        { "group id", kGroup, false, kGroup },
        { "nothing", 12345, false, 12345 },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        SelectionScene s;
        s.scene.SelectGeometryItemById(kUpperJaw);
        // This must be a copy, because P() returns a reference and would show the state after the
        // next selection.
        const GeometryParameters before = s.P();
        s.events.events.clear();

        s.scene.SelectGeometryItemById(row.id);
        EXPECT_EQ(s.P().selectionIsObject, row.isObject);
        EXPECT_EQ(row.isObject ? s.P().selectedObjectType : s.P().selectedGroupId, row.selected);
        // The field not in use is reset, so an object and a group are not both selected at once.
        EXPECT_EQ(row.isObject ? s.P().selectedGroupId : s.P().selectedObjectType, Geometry::kUnselectedId);
        EXPECT_TRUE(s.P().gizmoFlags[0]);
        EXPECT_EQ(s.events.events, (std::vector<std::string> { "Repaint", "ComponentsChanged" }));
        // One step comes from selecting the upper jaw and one from the row's own selection.
        EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 2);

        // A single undo must bring back the kind of selection together with both ids.
        HistoryManager::Instance().Undo();
        EXPECT_TRUE(s.P().selectionIsObject);
        EXPECT_EQ(s.P().selectedObjectType, before.selectedObjectType);
        EXPECT_EQ(s.P().selectedGroupId, before.selectedGroupId);
    }
}

// Tooth 11 resolves to group 5, which is already selected, so the call by tooth is as empty as the
// repeated call by group. The one step left is that of the first selection.
TEST(GeometrySelectionTest, SelectingTheSelectionChangesNothing)
{
    SelectionScene s;
    s.scene.SelectGeometryItem(kGroup, false, nullptr);
    s.events.events.clear();
    s.scene.SelectGeometryItem(kGroup, false, nullptr);
    s.scene.SelectGeometryItemById(kTooth11);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    EXPECT_TRUE(s.events.events.empty());
}

// A stale picked tooth, 3 here, is cleared by an ordinary selection. In measurement mode 1 the
// selected tooth becomes the picked one instead: tooth 12 has index 1.
TEST(GeometrySelectionTest, SelectResetsPickedToothUnlessMeasuringTeeth)
{
    SelectionScene s;
    SceneTest::EditParameters(s.scene, [&](auto& p) { p.pickedTooth = 3; });
    s.scene.SelectGeometryItem(kLowerJaw, true, nullptr);
    EXPECT_EQ(s.P().pickedTooth, GeometryParameters::kNoTooth);
    s.scene.SetToothMeasurementMode(1);
    s.scene.SelectGeometryItem(kTooth12, true, nullptr);
    EXPECT_EQ(s.P().pickedTooth, 1);
}

// The tooth's alpha goes 1.0, 0.4 with the attachment selected, 1.0 with the jaw selected, then
// back through 0.4 to 1.0. Two undos suffice for two selections, so the transparency must travel
// with the selection and not as a step of its own.
TEST(GeometrySelectionTest, RecessedAttachmentShowsItsToothThrough)
{
    SelectionScene s;
    auto alpha = [&] { return s.tooth11->GetObjectParameters().color.a; };
    s.scene.SelectGeometryItemById(kAttachment);
    EXPECT_FLOAT_EQ(alpha(), 0.4f);
    s.scene.SelectGeometryItemById(kLowerJaw);
    EXPECT_FLOAT_EQ(alpha(), 1.0f);
    HistoryManager::Instance().Undo();
    EXPECT_FLOAT_EQ(alpha(), 0.4f);
    HistoryManager::Instance().Undo();
    EXPECT_FLOAT_EQ(alpha(), 1.0f);
}

// Indices run through the groups first and then the objects. With two groups, index 2 is object 0
// and index 6 is object 4, the attachment; 7 and -1 fall outside and leave neither a selection nor
// a step.
TEST(GeometrySelectionTest, SelectByIndexGroupsFirst)
{
    struct Row {
        const char* name;
        int index;
        bool isObject;
        int selected;
        int steps;
    };
    const Row rows[] = {
        { "first group", 0, false, kGroup, 1 },
        { "second group", 1, false, kInnerGroup, 1 },
        { "first object", 2, true, kUpperJaw, 1 },
        { "last object", 6, true, kAttachment, 1 },
        { "past the lists", 7, true, -1, 0 },
        { "negative", -1, true, -1, 0 },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        SelectionScene s;
        s.scene.SelectGeometryItemByIndex(row.index);
        EXPECT_EQ(s.P().selectionIsObject, row.isObject);
        EXPECT_EQ(row.isObject ? s.P().selectedObjectType : s.P().selectedGroupId, row.selected);
        EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), row.steps);
    }
}

// A nested group is a valid selection, but a grouped object selected as an object is not. Repair
// picks the first visible group that lies in no other group: 4242 becomes group 5. With group 5
// hidden, group 7 does not qualify because it is nested, so 4242 stays.
TEST(GeometrySelectionTest, ValidateSelectionRepairs)
{
    struct Row {
        const char* name;
        bool isObject;
        int id;
        bool hideOuterGroup;
        bool expectIsObject;
        int expected;
    };
    const Row rows[] = {
        { "valid object stays", true, kLowerJaw, false, true, kLowerJaw },
        { "valid group stays", false, kInnerGroup, false, false, kInnerGroup },
        { "grouped object goes to the first top-level group", true, kTooth11, false, false, kGroup },
        { "missing object goes to the first top-level group", true, 4242, false, false, kGroup },
        { "no visible top-level group keeps it", true, 4242, true, true, 4242 },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        SelectionScene s;
        s.outer->GetMoveableParameters().visible = !row.hideOuterGroup;
        // The fields are written directly because the selection methods would resolve a grouped
        // tooth to its group and never produce this state.
        SceneTest::EditParameters(s.scene, [&](auto& p) { p.selectionIsObject = row.isObject; });
        if (row.isObject)
            SceneTest::EditParameters(s.scene, [&](auto& p) { p.selectedObjectType = row.id; });
        else
            SceneTest::EditParameters(s.scene, [&](auto& p) { p.selectedGroupId = row.id; });
        s.scene.ValidateSelection(nullptr);
        EXPECT_EQ(s.P().selectionIsObject, row.expectIsObject);
        EXPECT_EQ(row.expectIsObject ? s.P().selectedObjectType : s.P().selectedGroupId, row.expected);
    }
}

// Without groups, repair falls back to objects: 77 becomes the only jaw. With no objects either,
// the result is an object selection of -1.
TEST(GeometrySelectionTest, ValidateSelectionWithoutGroupsOrItems)
{
    HistoryManager::Instance().Clear();
    Geometry empty;
    SceneTest::EditParameters(empty, [&](auto& p) { p.selectionIsObject = false; });
    empty.ValidateSelection(nullptr);
    EXPECT_TRUE(empty.GetParameters().selectionIsObject);
    EXPECT_EQ(empty.GetParameters().selectedObjectType, -1);

    Geometry scene;
    auto* jaw = new GeometryObject(&scene, false, &scene);
    jaw->SetType(static_cast<unsigned>(kLowerJaw));
    scene.AdoptObject(jaw);
    SceneTest::EditParameters(scene, [&](auto& p) { p.selectedObjectType = 77; });
    scene.ValidateSelection(nullptr);
    EXPECT_EQ(scene.GetParameters().selectedObjectType, kLowerJaw);
}

// Measurement 0 is already current, so choosing it records nothing; the two real changes are
// separate steps.
TEST(GeometrySelectionTest, CurrentMeasurementAndPlaneAreUndoSteps)
{
    SelectionScene s;
    s.scene.SetSelectedMeasurement(0);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);
    s.scene.SetSelectedMeasurement(3);
    s.scene.SetSelectedPlane(2);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 2);
    HistoryManager::Instance().Undo();
    HistoryManager::Instance().Undo();
    EXPECT_EQ(s.P().selectedMeasurement, 0);
    EXPECT_EQ(s.P().selectedPlane, 0);
}

// Two implants are listed, so 0 and 1 are the valid indices. With a caller's set only
// SelectedImplantChanged is sent; without one, the call also sends Repaint and ComponentsChanged.
TEST(GeometrySelectionTest, ImplantSelection)
{
    SelectionScene s;
    SceneTest::TestItem first(&s.scene, 0);
    SceneTest::TestItem second(&s.scene, 0);
    SceneTest::TestItem stranger(&s.scene, 0);
    s.scene.AddImplant(&first);
    s.scene.AddImplant(&second);
    SceneTest::ArrangeSelectedImplant(s.scene, 0);
    struct Row {
        const char* name;
        int index;
        bool withSet;
        int selected;
        std::vector<std::string> events;
    };
    const Row rows[] = {
        { "own step", 1, false, 1, { "Repaint", "ComponentsChanged", "SelectedImplantChanged" } },
        { "into a set", 1, true, 1, { "SelectedImplantChanged" } },
        { "already selected", 0, false, 0, {} },
        { "past the list", 2, false, 0, {} },
        { "negative", -1, false, 0, {} },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        HistoryManager::Instance().Clear();
        // All rows share one scene, so each must start again from implant 0, and the events are
        // cleared only after that.
        SceneTest::ArrangeSelectedImplant(s.scene, 0);
        s.events.events.clear();
        Zelk::History::HistorySet set;
        s.scene.SetSelectedImplant(row.index, row.withSet ? &set : nullptr);
        EXPECT_EQ(s.P().selectedImplant, row.selected);
        EXPECT_EQ(s.events.events, row.events);
        EXPECT_EQ(s.P().selectionIsObject, true) << "objects and groups stay selected as they were";
        // A change put into the caller's set is not in the manager's history, so there is nothing
        // to undo there.
        if (!row.withSet && row.selected != 0) {
            HistoryManager::Instance().Undo();
            EXPECT_EQ(s.P().selectedImplant, 0);
        }
    }
    // This item was never added to the scene, so selecting it leaves implant 0 in place.
    s.scene.SelectImplant(&stranger, nullptr);
    EXPECT_EQ(s.P().selectedImplant, 0);
    s.scene.SelectImplant(&second, nullptr);
    EXPECT_EQ(s.P().selectedImplant, 1);
    // The test items are destroyed before the scene object whose destructor clears the history, so
    // the last step is dropped here while they still exist.
    HistoryManager::Instance().Clear();
}

// Each attachment kind answers to its own flag, reached through a member pointer. Flags are
// switched off again after each row so that the next one starts with none set.
TEST(GeometrySelectionTest, AttachmentKindsSwitchedOff)
{
    SelectionScene s;
    struct Row {
        int kind;
        bool GeometryParameters::*disabled;
    };
    const Row rows[] = { { 1, &GeometryParameters::attachmentsDisabled },
        { 2, &GeometryParameters::negativeAttachmentsDisabled }, { 3, &GeometryParameters::otherAttachmentsDisabled } };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.kind);
        s.attachment->GetObjectParameters().attachmentType = row.kind;
        EXPECT_FALSE(s.scene.IsAttachmentDisabled(s.attachment));
        SceneTest::EditParameters(s.scene, [&row](auto& p) { p.*row.disabled = true; });
        EXPECT_TRUE(s.scene.IsAttachmentDisabled(s.attachment));
        SceneTest::EditParameters(s.scene, [&row](auto& p) { p.*row.disabled = false; });
    }
    SceneTest::EditParameters(s.scene, [](auto& p) { p.attachmentsDisabled = true; });
    // The flag alone is not enough: a tooth, or no object at all, is never reported as a disabled
    // attachment.
    EXPECT_FALSE(s.scene.IsAttachmentDisabled(s.tooth11)) << "not an attachment";
    EXPECT_FALSE(s.scene.IsAttachmentDisabled(nullptr));
}
