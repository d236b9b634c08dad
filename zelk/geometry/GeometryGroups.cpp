/*
 * Makes and dissolves the groups of a scene and answers questions about which items are top level,
 * shown or equally placed. A group is tied to its members only by a number: each member's
 * parameters hold a group id, and m_groupIdOf reads the matching id from the group item in
 * m_groups. Both creators choose the members, make the group through m_groupMake, write the id
 * into the members, average their pivot points, then list and select the group and notify last.
 */
#include "zelk/geometry/Geometry.h"

#include "zelk/geometry/GeometryGroup.h"
#include "zelk/geometry/GeometryObjectTypes.h"
#include "zelk/geometry/HistoryCommandGroupListing.h"
#include "zelk/geometry/Moveable.h"
#include "zelk/geometry/ParameterChange.h"
#include "zelk/history/CommandsSet.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/history/HistorySet.h"
#include "zelk/math/Point.h"
#include "zelk/math/Vector.h"
#include "zelk/utils/GetNextObjectColor.h"
#include "zelk/utils/Log.h"

#include <cmath>
#include <memory>

namespace Zelk::Geometry {

namespace {

constexpr float kCommonTransformTolerance = 0.001f;

// An item in the temporary group still counts as top level, as if it stood alone; only a lasting
// group makes it nested.
bool IsTopLevel(const Moveable* item)
{
    const int parent = item->GetGroupId();
    return parent == Moveable::GetNoGroupId() || parent == Moveable::GetTemporaryGroupId();
}

// World rotation (Euler angles) and translation of transformation with the global matrix first.
void WorldPose(const Math::Matrix& transformation, const Math::Matrix& global, Math::Vector& rotation,
    Math::Vector& translation)
{
    Math::Matrix m = transformation;
    m.Multiply(global);
    m.GetEulerAngles(rotation);
    m.GetTranslation(translation);
}

// All six components must agree, and the angles are compared as plain numbers. A difference of
// 0.0005 in every component passes, one of 0.002 in a single component fails.
bool SamePose(const Math::Vector& r1, const Math::Vector& t1, const Math::Vector& r2, const Math::Vector& t2)
{
    auto near = [](float a, float b) { return std::fabs(a - b) <= kCommonTransformTolerance; };
    return near(r1.x, r2.x) && near(r1.y, r2.y) && near(r1.z, r2.z) && near(t1.x, t2.x) && near(t1.y, t2.y)
        && near(t1.z, t2.z);
}

// Running sums of pivot points of the items taken into a new group.
struct PivotSums {
    Math::Point points[3];
    int count = 0;

    void Add(const Moveable* item, int pointCount)
    {
        for (int i = 0; i < pointCount; ++i)
            points[i] = points[i] + item->GetMoveableParameters().points[i];
        ++count;
    }
    // At least one Add must come first, as count is the divisor, and with the same pointCount.
    // Items with point 0 at x = 2 and x = 6 sum to 8, and 8 * 0.5 puts the group's point at 4.
    void Apply(Moveable* group, int pointCount) const
    {
        for (int i = 0; i < pointCount; ++i)
            group->GetMoveableParameters().points[i] = points[i] * (1.0f / static_cast<float>(count));
    }
};

// The name is read after the colour call has had it, so that call must come first. A group of a
// type other than GeometryGroup gets the colours but no name.
void TakeColour(Moveable* group)
{
    std::wstring name;
    MoveableParameters& p = group->GetMoveableParameters();
    p.color.SetFromRGB(Utils::GetNextObjectColor(name));
    p.secondColor = p.color;
    if (auto* named = dynamic_cast<GeometryGroup*>(group))
        named->GetGroupParameters().name = name; // a new group: nothing to undo yet
}

} // namespace

int Geometry::GetDefaultGroupId(const Moveable* group)
{
    const auto* own = dynamic_cast<const GeometryGroup*>(group);
    return own ? own->GetId() : GeometryParameters::kNoGroup;
}

// Hands over a new group that is not listed yet; ReleaseDefaultGroup is the matching way to
// destroy it. The last argument makes no difference here.
Moveable* Geometry::MakeDefaultGroup(Geometry& scene, int id, bool)
{
    auto* group = new GeometryGroup(&scene);
    group->SetId(id);
    group->AddObserver(&scene);
    return group;
}

void Geometry::ReleaseDefaultGroup(Moveable* group)
{
    delete static_cast<GeometryGroup*>(group);
}

// One past the largest id in use, so gaps are not filled: ids 0, 1 and 4 give 5, and a scene
// without groups gives 0. The temporary group's reserved id is left out so that it cannot set the
// numbering.
int Geometry::GetNewGroupID() const
{
    int largest = -1;
    for (const Moveable* group : m_groups) {
        const int id = m_groupIdOf ? m_groupIdOf(group) : GeometryParameters::kNoGroup;
        if (id != Moveable::GetTemporaryGroupId() && id > largest)
            largest = id;
    }
    return largest + 1;
}

std::vector<Moveable*> Geometry::GetGeometryObjectsOfGroup(int id) const
{
    std::vector<Moveable*> objects;
    for (Moveable* object : m_objects)
        if (object->GetGroupId() == id)
            objects.push_back(object);
    return objects;
}

// With both flags the object's type and the shown jaws play no part. With one flag that jaw must
// also be shown, and the superimposition view tests the comparison types instead of the ordinary
// ones.
bool Geometry::IsGroupCandidate(const Moveable* object, bool upper, bool lower) const
{
    if (upper && lower)
        return true;
    const int code = GetItemType(object);
    if (m_superimpositionView) {
        if (upper && m_upperJawShown)
            return GeometryObjectTypes::IsComparisonMaxillaType(code);
        if (lower && m_lowerJawShown)
            return GeometryObjectTypes::IsComparisonMandibleType(code);
        return false;
    }
    if (upper && m_upperJawShown)
        return GeometryObjectTypes::IsUpperJawType(code);
    if (lower && m_lowerJawShown)
        return GeometryObjectTypes::IsLowerJawType(code);
    return false;
}

bool Geometry::CreateGroup(bool upper, bool lower)
{
    if (IsObjectGroupingLocked()) {
        Utils::Log("Geometry::CreateGroup refused: grouping is locked");
        return false;
    }
    if (!m_groupMake || !m_groupIdOf) {
        Utils::Log("Geometry::CreateGroup: no group maker");
        return false;
    }
    History::CommandsSet scope;
    // Goes first because it sets the former members back to no group, which the object filter
    // below requires. The removal stands even if a later test returns false.
    RemoveTemporaryGroup(&scope);
    if (CountTopLevelVisibleItems() == 0)
        return false;

    std::vector<Moveable*> objects;
    for (Moveable* object : m_objects)
        if (object->IsVisible() && object->GetGroupId() == Moveable::GetNoGroupId()
            && IsGroupCandidate(object, upper, lower))
            objects.push_back(object);
    std::vector<Moveable*> groups;
    // Groups join whatever upper and lower say; the jaw choice filters loose objects only.
    for (Moveable* group : m_groups)
        if (group->IsVisible() && IsTopLevel(group) && m_groupIdOf(group) != Moveable::GetTemporaryGroupId())
            groups.push_back(group);
    // A group of nothing would have no pivot to turn about.
    if (objects.empty() && groups.empty())
        return false;

    const int id = GetNewGroupID();
    Moveable* group = m_groupMake(*this, id, false);
    if (!group)
        return false;
    PivotSums sums;
    bool anyLocked = false;
    for (Moveable* object : objects) {
        // Recorded before the id is written: the other way round, undo would bring back the new id
        // instead of the old.
        object->AddToHistory(&scope);
        object->GetParameters().groupId = id;
        sums.Add(object, 2);
        anyLocked = anyLocked || object->IsMovementLocked();
    }
    for (Moveable* member : groups) {
        member->AddToHistory(&scope);
        member->GetParameters().groupId = id;
        sums.Add(member, 2);
    }
    sums.Apply(group, 2);
    TakeColour(group);

    AddGroup(group, m_groupRelease);
    if (anyLocked)
        group->SetMovementLocked(true);
    {
        // The new group is selected in the same step; the step is notified below.
        ParameterChange stored(*this, &scope, kStoreOnly);
        SetSelectionIsObject(false);
        Store<&GeometryParameters::selectedGroupId>(id);
    }
    scope.AddCommand(new HistoryCommandGroupListing(&scope, this, group, m_groupRelease, true));
    ValidateSelection(&scope);
    NotifyModified();
    return true;
}

// A loose object joins by itself; an object in a group brings that group instead, provided the
// group is visible and top level. A pick that yields nothing does not stop the other one from
// forming the group.
bool Geometry::CreateTemporaryGroup(Moveable* first, Moveable* second)
{
    if (!first || !second || first == second)
        return false;
    if (IsObjectGroupingLocked()) {
        Utils::Log("Geometry::CreateTemporaryGroup refused: grouping is locked");
        return false;
    }
    if (!m_groupMake || !m_groupIdOf)
        return false;
    const int temporaryId = Moveable::GetTemporaryGroupId();
    // Decide what joins before anything changes, so a failed pick leaves the scene as it was.
    struct Taken {
        Moveable* item;
        bool direct;
    };
    std::vector<Taken> taken;
    for (Moveable* object : { first, second }) {
        if (object->GetGroupId() == Moveable::GetNoGroupId()) {
            taken.push_back({ object, true });
            continue;
        }
        for (Moveable* group : m_groups)
            if (group->IsVisible() && IsTopLevel(group) && m_groupIdOf(group) == object->GetGroupId())
                taken.push_back({ group, false });
    }
    if (taken.empty())
        return false;

    History::CommandsSet scope;
    Moveable* group = m_groupMake(*this, temporaryId, true);
    if (!group)
        return false;
    PivotSums sums;
    bool anyLocked = false;
    std::vector<Moveable*> direct;
    for (const Taken& t : taken) {
        // Groups are recorded one by one. Loose objects are collected in direct instead and go to
        // the listing command below.
        if (!t.direct)
            t.item->AddToHistory(&scope);
        else
            direct.push_back(t.item);
        if (t.direct && t.item == first)
            group->GetMoveableParameters().currentPoint = 1;
        t.item->GetParameters().groupId = temporaryId;
        sums.Add(t.item, 3);
        anyLocked = anyLocked || t.item->IsMovementLocked();
    }
    sums.Apply(group, 3);
    TakeColour(group);
    // The temporary group itself has no parent; only its members carry the temporary id.
    group->GetParameters().groupId = Moveable::GetNoGroupId();
    group->GetMoveableParameters().lowerJaw = GeometryObjectTypes::IsLowerJawType(GetItemType(first))
        && GeometryObjectTypes::IsLowerJawType(GetItemType(second));
    // Moving the group moves its members: it may not carry a locked one.
    group->GetMoveableParameters().movementLocked = anyLocked || IsObjectMovementLocked();

    AddGroup(group, m_groupRelease);
    {
        // The temporary group's selection is no part of the step.
        ParameterChange stored(*this, nullptr, kStoreOnly);
        SetSelectionIsObject(false);
        Store<&GeometryParameters::selectedGroupId>(temporaryId);
    }
    scope.AddCommand(new HistoryCommandGroupListing(&scope, this, group, m_groupRelease, true, direct));
    ValidateSelection(&scope);
    NotifyModified();
    return true;
}

// An undo step of its own. When there is no temporary group the set is dropped here and history
// gets no empty step.
void Geometry::RemoveTemporaryGroup()
{
    auto set = std::make_unique<History::HistorySet>();
    if (RemoveTemporaryGroup(set.get()))
        History::HistoryManager::Instance().AddHistorySet(set.release());
}

// Takes the group off the list and makes its members loose again, all recorded into the caller's
// set. Without a temporary group it returns false and adds nothing.
bool Geometry::RemoveTemporaryGroup(History::HistorySet* set)
{
    Moveable* group = GetGeometryGroupByID(Moveable::GetTemporaryGroupId());
    if (!group)
        return false;
    const ItemRelease release = RemoveItem(group);
    set->AddCommand(new HistoryCommandGroupListing(set, this, group, release, false));
    for (Moveable* item : m_objects)
        if (item->GetGroupId() == Moveable::GetTemporaryGroupId()) {
            item->AddToHistory(set);
            item->ClearGroupId();
        }
    // Groups can be members too. Clearing the id loses no lasting parent, as CreateTemporaryGroup
    // accepts only top-level items.
    for (Moveable* item : m_groups)
        if (item->GetGroupId() == Moveable::GetTemporaryGroupId()) {
            item->AddToHistory(set);
            item->ClearGroupId();
        }
    ValidateSelection(set);
    MarkObjectListChanged();
    return true;
}

// True when all objects under the group, at any depth and hidden ones included, share the world
// pose of the first one found. A group without objects gives false and leaves the outputs alone;
// after a mismatch they hold the first object's pose.
bool Geometry::GetGroupCommonPoints(
    const Moveable* group, Math::Vector& rotation, Math::Vector& translation) const
{
    if (!group || !m_groupIdOf)
        return false;
    const int id = m_groupIdOf(group);
    bool found = false;
    for (const Moveable* object : m_objects) {
        if (GetOutermostGroupID(object) != id || !object->IsInGroup())
            continue;
        Math::Vector r;
        Math::Vector t;
        WorldPose(object->GetMatrix(), m_parameters.globalMatrix, r, t);
        if (!found) {
            rotation = r;
            translation = t;
            found = true;
        } else if (!SamePose(rotation, translation, r, t)) {
            return false;
        }
    }
    return found;
}

// Loose objects are compared with each other and parentless groups with each other, never one kind
// with the other. With nothing to compare the answer is true.
bool Geometry::HaveCommonTransform() const
{
    bool haveReference = false;
    Math::Vector rotation;
    Math::Vector translation;
    for (const Moveable* object : m_objects) {
        if (!object->IsVisible() || object->GetGroupId() != Moveable::GetNoGroupId())
            continue;
        Math::Vector r;
        Math::Vector t;
        WorldPose(object->GetMatrix(), m_parameters.globalMatrix, r, t);
        if (haveReference && !SamePose(rotation, translation, r, t))
            return false;
        // The reference moves on to the item just checked, so neighbours are compared: x = 0,
        // 0.0008 and 0.0016 pass here, whereas GetGroupCommonPoints, which keeps the first,
        // rejects the third.
        rotation = r;
        translation = t;
        haveReference = true;
    }
    haveReference = false;
    for (const Moveable* group : m_groups) {
        if (!group->IsVisible() || group->GetGroupId() != Moveable::GetNoGroupId())
            continue;
        Math::Vector r;
        Math::Vector t;
        if (!GetGroupCommonPoints(group, r, t))
            return false;
        if (haveReference && !SamePose(rotation, translation, r, t))
            return false;
        rotation = r;
        translation = t;
        haveReference = true;
    }
    return true;
}

// The temporary group is left out because its members are counted themselves: two visible objects
// joined in it give 2, not 3.
int Geometry::CountTopLevelVisibleItems() const
{
    int count = 0;
    for (const Moveable* object : m_objects)
        count += object->IsVisible() && IsTopLevel(object);
    for (const Moveable* group : m_groups)
        count += group->IsVisible() && IsTopLevel(group)
            && !(m_groupIdOf && m_groupIdOf(group) == Moveable::GetTemporaryGroupId());
    return count;
}

// Objects only, hidden ones included. Unlike IsTopLevel this asks for no group at all, so of three
// objects with two in the temporary group it counts 1.
int Geometry::CountTopLevelItems() const
{
    int count = 0;
    for (const Moveable* object : m_objects)
        count += object->GetGroupId() == Moveable::GetNoGroupId();
    return count;
}

int Geometry::CountHiddenTopLevelObjects() const
{
    int count = 0;
    for (const Moveable* object : m_objects)
        count += object->GetGroupId() == Moveable::GetNoGroupId() && !object->IsVisible();
    return count;
}

int Geometry::CountVisibleObjects() const
{
    int count = 0;
    for (const Moveable* object : m_objects)
        count += object->IsVisible();
    return count;
}

// Hides every group, nested ones too, and the loose objects. Grouped objects are skipped, so their
// own flag stays as it was.
void Geometry::HideAllItems()
{
    auto set = std::make_unique<History::HistorySet>();
    for (Moveable* group : m_groups) {
        group->AddToHistory(set.get());
        group->GetMoveableParameters().visible = false;
    }
    for (Moveable* object : m_objects) {
        if (object->GetGroupId() != Moveable::GetNoGroupId())
            continue;
        object->AddToHistory(set.get());
        object->GetMoveableParameters().visible = false;
    }
    if (set->IsEmpty())
        return;
    History::HistoryManager::Instance().AddHistorySet(set.release());
    NotifyModified();
    NotifyComponentsChanged();
    NotifyRepaint();
}

// For an object selection the first loose object of the selected type decides; one inside a group
// is passed over. A selection that matches nothing in the scene counts as not visible.
bool Geometry::IsSelectedItemVisible() const
{
    if (m_parameters.selectionIsObject) {
        for (const Moveable* object : m_objects)
            if (GetItemType(object) == m_parameters.selectedObjectType
                && object->GetGroupId() == Moveable::GetNoGroupId())
                return object->IsVisible();
        return false;
    }
    const Moveable* group = GetGeometryGroupByID(m_parameters.selectedGroupId);
    return group && group->IsVisible();
}

} // namespace Zelk::Geometry
