// What the printed guide reports show: the drill guides solid over faded groups and objects, and
// the items of chosen jaws and sides. Every change is recorded into the report's undo set.
#include "mainwindow/MainWindow.h"

#include "zelk/geometry/GeometryGroup.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/GeometryObjectTypes.h"
#include "zelk/geometry/SceneObjects.h"
#include "zelk/studies/Study.h"

namespace Vexa {

namespace {

using Types = Zelk::Geometry::GeometryObjectTypes;

// The sides an item lies on: a tooth on its own side, any other object across both; a group on
// the sides of its members.
void GetItemSides(const Zelk::Geometry::Geometry& scene, const Zelk::Geometry::Moveable& item, bool& left, bool& right)
{
    // An object is settled here, which also ends the recursion for group members. A left tooth
    // gives left only, any other tooth right only, and an object that is no tooth gives both.
    if (const auto* object = dynamic_cast<const Zelk::Geometry::GeometryObject*>(&item)) {
        const int type = object->GetType();
        const bool tooth = Types::IsToothType(type);
        left = !tooth || Types::IsLeftToothType(type);
        right = !tooth || !Types::IsLeftToothType(type);
        return;
    }
    // These values stand for a group without members and for an item that is neither object nor
    // group. IsShownForSides hides such an item whatever sides are chosen.
    left = false;
    right = false;
    const auto* group = dynamic_cast<const Zelk::Geometry::GeometryGroup*>(&item);
    if (!group)
        return;
    // Membership is recorded in the member, not in the group, so the scene's whole object list is
    // searched for each group.
    for (const Zelk::Geometry::Moveable* member : Zelk::Geometry::ItemsOf(scene).GetObjects()) {
        if (!member || member->GetGroupId() != group->GetId())
            continue;
        bool memberLeft = false;
        bool memberRight = false;
        GetItemSides(scene, *member, memberLeft, memberRight);
        // Sides add up over the members: one left and one right tooth put the group on both sides,
        // and so does a single member that is no tooth.
        left = left || memberLeft;
        right = right || memberRight;
    }
}

// The before- and after-treatment marks of a group or an object; false for any other item.
void GetTreatmentMarks(const Zelk::Geometry::Moveable& item, bool& before, bool& after)
{
    // Cleared first, so the caller gets defined values even if neither cast below matches.
    before = false;
    after = false;
    if (const auto* group = dynamic_cast<const Zelk::Geometry::GeometryGroup*>(&item)) {
        before = group->GetGroupParameters().beforeTreatment;
        after = group->GetGroupParameters().afterTreatment;
    } else if (const auto* object = dynamic_cast<const Zelk::Geometry::GeometryObject*>(&item)) {
        before = object->GetObjectParameters().beforeTreatment;
        after = object->GetObjectParameters().afterTreatment;
    }
}

// An item across both sides needs just one of them: with only the left chosen, a bridge over the
// middle is shown while a right tooth is hidden.
bool IsShownForSides(bool onLeft, bool onRight, bool left, bool right)
{
    if (onLeft && onRight)
        return left || right;
    if (onLeft)
        return left;
    if (onRight)
        return right;
    return false;
}

} // namespace

// Groups take 0.8 as a whole, whatever they contain; only a drill guide outside a group gets the
// full 1.0.
void MainWindow::SetDrillGuidePrintTransparency(Zelk::History::HistorySet* set)
{
    Zelk::Geometry::Geometry* scene = GetCurrentModel();
    if (!scene)
        return;
    for (Zelk::Geometry::Moveable* item : Zelk::Geometry::ItemsOf(*scene).GetGroups())
        if (auto* group = dynamic_cast<Zelk::Geometry::GeometryGroup*>(item))
            group->SetTransparency(0.8f, set);
    for (Zelk::Geometry::Moveable* item : Zelk::Geometry::ItemsOf(*scene).GetObjects()) {
        auto* object = dynamic_cast<Zelk::Geometry::GeometryObject*>(item);
        // Members are left to the value set on their group above.
        if (!object || object->IsInGroup())
            continue;
        object->SetTransparency(Types::IsDrillGuideType(object->GetType()) ? 1.0f : 0.8f, set);
    }
}

void MainWindow::SetObjectsVisibilityByJawSides(Zelk::History::HistorySet* set, bool upper, bool lower,
    bool upperLeft, bool upperRight, bool lowerLeft, bool lowerRight)
{
    Zelk::Geometry::Geometry* scene = GetCurrentModel();
    if (!scene)
        return;
    // Applied to groups and to ungrouped objects alike. The visibility is written in both
    // directions, so an item hidden earlier can appear again.
    const auto apply = [&](Zelk::Geometry::Moveable& item) {
        const bool mandible = item.GetMoveableParameters().lowerJaw;
        bool onLeft = false;
        bool onRight = false;
        GetItemSides(*scene, item, onLeft, onRight);
        // The jaw flag comes first: with lower false a lower item is hidden even if lowerLeft is
        // true. With lower and lowerLeft true and lowerRight false, a left lower tooth shows and a
        // right one does not.
        const bool visible = (mandible ? lower : upper)
            && IsShownForSides(onLeft, onRight, mandible ? lowerLeft : upperLeft, mandible ? lowerRight : upperRight);
        item.SetVisible(visible, set);
    };
    for (Zelk::Geometry::Moveable* group : Zelk::Geometry::ItemsOf(*scene).GetGroups())
        if (group)
            apply(*group);
    // Grouped objects are skipped, since their sides already counted towards the group's.
    for (Zelk::Geometry::Moveable* item : Zelk::Geometry::ItemsOf(*scene).GetObjects())
        if (item && !item->IsInGroup())
            apply(*item);
}

void MainWindow::SetSurgicalGuideVisibility(
    Zelk::History::HistorySet* set, bool upperJaw, bool lowerJaw, bool beforeTreatment, bool afterTreatment)
{
    Zelk::Geometry::Geometry* scene = GetCurrentModel();
    if (!scene)
        return;
    const auto apply = [&](Zelk::Geometry::Moveable& item) {
        // The jaw sets the first condition, and the treatment marks below can only narrow it.
        bool shown = item.GetMoveableParameters().lowerJaw ? lowerJaw : upperJaw;
        bool before = false;
        bool after = false;
        GetTreatmentMarks(item, before, after);
        // An item with both marks shows if either stage is chosen: with only afterTreatment true
        // it stays, while one marked before alone is hidden. An item with no mark is hidden for
        // any choice.
        if (before)
            shown = shown && (beforeTreatment || (after && afterTreatment));
        else if (after)
            shown = shown && afterTreatment;
        else
            shown = false;
        item.SetVisible(shown, set);
    };
    for (Zelk::Geometry::Moveable* group : Zelk::Geometry::ItemsOf(*scene).GetGroups())
        if (group)
            apply(*group);
    for (Zelk::Geometry::Moveable* item : Zelk::Geometry::ItemsOf(*scene).GetObjects())
        if (item && !item->IsInGroup())
            apply(*item);
}

// Uses the same sides for both jaws: left without right shows the left halves of the chosen jaws,
// along with items that lie across both sides.
void MainWindow::SetObjectsVisibilityByJawAndSide(
    Zelk::History::HistorySet* set, bool upper, bool lower, bool left, bool right)
{
    SetObjectsVisibilityByJawSides(set, upper, lower, left, right, left, right);
}

} // namespace Vexa
