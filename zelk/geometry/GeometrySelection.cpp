/*
 * Keeps track of what is selected in the scene and changes it by id, by list index, by implant or
 * by a click. One flag, selectionIsObject, decides whether the object type or the group id counts,
 * so a change has to set flag and id together; the implant index stands beside them and can be set
 * at the same time. Writes go through Store and the setters while a ParameterChange is alive, and
 * repaint and component notifications come after that scope has closed. An object inside a group
 * is selected through its outermost group, which is why picking, selecting by id and validation
 * all check the group membership.
 */
#include "zelk/geometry/Geometry.h"

#include "zelk/geometry/GeometryGroup.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/GeometryObjectParameters.h"
#include "zelk/geometry/HistoryStepScope.h"
#include "zelk/geometry/ParameterChange.h"
#include "zelk/geometry/SceneImplant.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/history/HistorySet.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>
#include <memory>

namespace Zelk::Geometry {

namespace {

// Only an attachment with this attachmentType changes its tooth's transparency; for the others the
// helper below gives null and the tooth is left alone.
constexpr int kRecessedAttachment = 2;
constexpr float kOpaque = 1.0f;
constexpr float kSeeThrough = 0.4f;

// The tooth whose transparency follows the selection of this attachment, or null.
GeometryObject* RecessedAttachmentTooth(const GeometryObject* object)
{
    if (!object || !object->IsAttachment())
        return nullptr;
    const GeometryObjectParameters& p = object->GetObjectParameters();
    return p.attachmentType == kRecessedAttachment ? p.attachmentTooth : nullptr;
}

} // namespace

// Linear search through m_groupIdOf, the callable that reads a group's id; null while it is not
// set. Should two groups share an id, the first in the list is returned.
Moveable* Geometry::GetGeometryGroupByID(int id) const
{
    if (!m_groupIdOf)
        return nullptr;
    for (Moveable* group : m_groups)
        if (m_groupIdOf(group) == id)
            return group;
    return nullptr;
}

// Climbs from group id to group id until an item is in no group or its parent is not found. An
// item without a group comes back itself, so the result need not be a group; callers compare it
// with what they passed in. With 3 groups the loop climbs at most 4 times, enough for an object
// below a chain of all three.
Moveable* Geometry::GetOutermostGroup(Moveable* item) const
{
    if (!item)
        return nullptr;
    Moveable* outermost = item;
    // Bounded walk: a damaged file may hold a cycle of parent ids.
    for (std::size_t steps = 0; steps <= m_groups.size() && outermost->IsInGroup(); ++steps) {
        Moveable* parent = GetGeometryGroupByID(outermost->GetGroupId());
        if (!parent)
            break;
        outermost = parent;
    }
    return outermost;
}

int Geometry::GetOutermostGroupID(const Moveable* item) const
{
    // The cast only fits the non-const parameter; the item is read, not changed.
    const Moveable* outermost = GetOutermostGroup(const_cast<Moveable*>(item));
    return outermost && m_groupIdOf ? m_groupIdOf(outermost) : GeometryParameters::kNoGroup;
}

// The result is true in every case, also when the id is one of the values for nothing selected, so
// a caller has to look at the id itself.
bool Geometry::GetSelection(bool& isObject, int& id) const
{
    isObject = m_parameters.selectionIsObject;
    id = isObject ? m_parameters.selectedObjectType : m_parameters.selectedGroupId;
    return true;
}

void Geometry::SelectGeometryItem(int id, bool isObject, History::HistorySet* set)
{
    GeometryParameters& p = m_parameters;
    // Fetched before anything is stored: afterwards the lookup would give the new selection, and
    // the old attachment's tooth could not be made opaque again.
    const GeometryObject* previous = GetSelectedGeometryObject();
    if (p.selectionIsObject == isObject && (isObject ? p.selectedObjectType : p.selectedGroupId) == id)
        return;
    {
        // Into the caller's set, or an undo step of its own; notified below.
        HistoryStepScope step(set);
        ParameterChange stored(*this, step.Get(), kStoreOnly);
        Store<&GeometryParameters::pickedTooth>(GeometryParameters::kNoTooth);
        SetGizmoFlag(0, true);
        // The kind that is not selected gets kUnselectedId, so no earlier id stays behind the
        // flag. This must precede the tooth lookup below, which reads the new selectedObjectType.
        SetSelectedObjectType(isObject ? id : kUnselectedId);
        SetSelectionIsObject(isObject);
        Store<&GeometryParameters::selectedGroupId>(isObject ? kUnselectedId : id);
        if (m_toothMeasurementMode != 0)
            Store<&GeometryParameters::pickedTooth>(GetToothIndexOfType(static_cast<unsigned>(p.selectedObjectType)));
    }
    // Opaque first, then see-through: when the old and the new attachment belong to the same
    // tooth, it has to end see-through.
    if (GeometryObject* tooth = RecessedAttachmentTooth(previous))
        tooth->SetTransparency(kOpaque, set);
    if (GeometryObject* tooth = RecessedAttachmentTooth(FindObjectOfType(id)))
        tooth->SetTransparency(kSeeThrough, set);
    NotifyRepaint();
    NotifyComponentsChanged();
}

// An id that belongs to no object is taken as a group id. For an object, one set collects the
// transparency and selection changes, so that they are undone together.
void Geometry::SelectGeometryItemById(int id)
{
    GeometryObject* object = FindObjectOfType(id);
    if (!object) {
        SelectGeometryItem(id, false, nullptr);
        return;
    }
    auto set = std::make_unique<History::HistorySet>();
    if (GeometryObject* tooth = RecessedAttachmentTooth(GetSelectedGeometryObject()))
        tooth->SetTransparency(kOpaque, set.get());
    object->CalculateNormals();
    object->CalculateBoundBox();
    if (object->IsInGroup())
        SelectGeometryItem(GetOutermostGroupID(object), false, set.get());
    else
        SelectGeometryItem(id, true, set.get());
    // Repeated here because SelectGeometryItem returns early when the selection is unchanged, and
    // for a grouped object is given the group's id instead of the object's.
    if (GeometryObject* tooth = RecessedAttachmentTooth(object))
        tooth->SetTransparency(kSeeThrough, set.get());
    // release gives up ownership; the history holds the set from here on.
    History::HistoryManager::Instance().AddHistorySet(set.release());
}

// The index runs through the groups first, then the objects. With 3 groups and 5 objects, 2 is the
// last group, 3 the first object, 7 the last one, and 8 changes nothing. The group count is
// subtracted only once the position has reached it, so the unsigned difference cannot wrap.
void Geometry::SelectGeometryItemByIndex(int index)
{
    if (index < 0)
        return;
    GeometryParameters& p = m_parameters;
    const auto position = static_cast<std::size_t>(index);
    if (position < m_groups.size()) {
        const int id = m_groupIdOf ? m_groupIdOf(m_groups[position]) : GeometryParameters::kNoGroup;
        if (!p.selectionIsObject && p.selectedGroupId == id)
            return;
        ParameterChange stored(*this, nullptr, kCallerNotifies);
        SetSelectionIsObject(false);
        Store<&GeometryParameters::selectedGroupId>(id);
    } else if (position - m_groups.size() < m_objects.size()) {
        const int code = GetItemType(m_objects[position - m_groups.size()]);
        if (p.selectionIsObject && p.selectedObjectType == code)
            return;
        ParameterChange stored(*this, nullptr, kCallerNotifies);
        SetSelectionIsObject(true);
        SetSelectedObjectType(code);
    } else {
        return;
    }
    NotifyRepaint();
    NotifyComponentsChanged();
}

// Keeps a selection that still holds and otherwise picks a replacement: the first visible group
// that is in no other group, or, in a scene without groups, the first object.
void Geometry::ValidateSelection(History::HistorySet* set)
{
    const GeometryParameters& p = m_parameters;
    // Into the caller's set, or unrecorded; the caller notifies.
    ParameterChange stored(*this, set, kStoreOnly);
    if (m_objects.empty() && m_groups.empty()) {
        SetSelectionIsObject(true);
        SetSelectedObjectType(GeometryParameters::kNoObjectType);
        return;
    }
    if (p.selectionIsObject) {
        const GeometryObject* object = FindObjectOfType(p.selectedObjectType);
        // Existing is not enough: an object that has since joined a group no longer counts as
        // selected on its own.
        if (object && !object->IsInGroup())
            return;
    } else if (GetGeometryGroupByID(p.selectedGroupId)) {
        return;
    }
    if (!m_groups.empty()) {
        for (Moveable* group : m_groups) {
            if (group->IsInGroup() || !group->IsVisible() || !m_groupIdOf)
                continue;
            Store<&GeometryParameters::selectedGroupId>(m_groupIdOf(group));
            SetSelectionIsObject(false);
            return;
        }
        return;
    }
    SetSelectionIsObject(true);
    // front() has an element here: there are no groups, and the case of both lists being empty
    // returned at the top.
    SetSelectedObjectType(GetItemType(m_objects.front()));
}

} // namespace Zelk::Geometry

namespace Zelk::Geometry {

// An index out of range or already selected does nothing and notifies nobody, so -1 cannot clear
// the implant here. With a caller's set, repaint and component notifications are left to the
// caller, but the implant change is still announced.
void Geometry::SetSelectedImplant(int index, History::HistorySet* set)
{
    const auto& implants = GetImplants();
    if (index < 0 || static_cast<std::size_t>(index) >= implants.size()
        || index == m_parameters.selectedImplant)
        return;
    {
        HistoryStepScope step(set);
        ParameterChange stored(*this, step.Get(), kStoreOnly);
        Store<&GeometryParameters::selectedImplant>(index);
    }
    if (!set) {
        NotifyRepaint();
        NotifyComponentsChanged();
    }
    NotifySelectedImplantChanged(index);
}

// Stores the index unchecked and without notifying; both are up to the caller.
void Geometry::SelectImplantInStep(int index, History::HistorySet& set)
{
    ParameterChange stored(*this, &set, kStoreOnly);
    Store<&GeometryParameters::selectedImplant>(index);
}

void Geometry::SelectImplant(const Moveable* implant, History::HistorySet* set)
{
    const auto& implants = GetImplants();
    const auto found = std::find(implants.begin(), implants.end(), implant);
    if (found != implants.end())
        SetSelectedImplant(static_cast<int>(found - implants.begin()), set);
}

} // namespace Zelk::Geometry

namespace Zelk::Geometry {

// Selects the nearest visible thing under the point. True when something was hit or an old
// selection was cleared; implantSelected is written only on a hit.
bool Geometry::SelectMoveableAt(float x, float y, Math::Matrix view, bool& implantSelected)
{
    enum class Kind { None, Implant, Group, Object };
    constexpr float kFar = 10000.0f;
    float best = kFar;
    Kind kind = Kind::None;
    // Read according to kind: implant index, outermost group id or object type. If an implant is
    // hit at depth 0.40 and a grouped object at 0.35, kind becomes Group and value that group's
    // id.
    int value = 0;
    const auto filter = [this, &view](const Math::Point& ndc) { return PassesClipPlanes(ndc, view); };
    Math::Matrix implantView = view;
    implantView.Multiply(m_parameters.globalMatrix);
    for (std::size_t i = 0; i < m_implants.items.size(); ++i) {
        SceneImplant* implant = GetSceneImplant(static_cast<int>(i));
        if (!implant || !m_implants.items[i]->IsVisible())
            continue;
        float depth = kFar;
        Math::GeometryObjectPoint hit;
        if (!implant->PickPoint(x, y, depth, implantView, hit, filter) || !(depth < best))
            continue;
        best = depth;
        kind = Kind::Implant;
        value = static_cast<int>(i);
    }
    for (Moveable* item : m_objects) {
        auto* object = dynamic_cast<GeometryObject*>(item);
        if (!object)
            continue;
        Moveable* outermost = object->IsInGroup() ? GetOutermostGroup(object) : nullptr;
        if (outermost == object)
            outermost = nullptr; // its group is gone: it stands alone
        if (outermost && !outermost->IsVisible())
            continue;
        if (!outermost && !object->IsVisible())
            continue;
        float depth = kFar;
        Math::GeometryObjectPoint hit;
        // Strictly nearer wins, so ties keep the earlier candidate.
        if (!object->PickPoint(x, y, depth, GetPickMatrix(view, object), hit, filter) || !(depth < best))
            continue;
        best = depth;
        kind = outermost ? Kind::Group : Kind::Object;
        value = outermost ? GetOutermostGroupID(object) : object->GetType();
    }
    const GeometryParameters& p = m_parameters;
    if (kind == Kind::None && p.selectedGroupId == GeometryParameters::kNoGroup
        && p.selectedObjectType == GeometryParameters::kNoObjectType && p.selectedImplant < 0)
        return false;
    // A click into empty space clears without an undo step; a pick is one, also of what was selected.
    if (kind != Kind::None)
        AddParametersToHistory(nullptr);
    {
        // Notified below.
        ParameterChange stored(*this, nullptr, kStoreOnly);
        if (kind == Kind::None) {
            Store<&GeometryParameters::selectedGroupId>(GeometryParameters::kNoGroup);
            SetSelectedObjectType(GeometryParameters::kNoObjectType);
            Store<&GeometryParameters::selectedImplant>(-1);
        } else if (kind == Kind::Implant) {
            // The object or group selection stays as it is.
            Store<&GeometryParameters::selectedImplant>(value);
            implantSelected = true;
        } else {
            // The implant selection stays, as does the id of the kind not picked; the flag tells
            // which one counts.
            SetSelectionIsObject(kind == Kind::Object);
            if (kind == Kind::Object)
                SetSelectedObjectType(value);
            else
                Store<&GeometryParameters::selectedGroupId>(value);
            implantSelected = false;
        }
    }
    NotifyComponentsChanged();
    return true;
}

std::wstring Geometry::GetSelectionDescription() const
{
    std::wstring text;
    const Moveable* selected = GetSelectedMoveable();
    if (const auto* object = dynamic_cast<const GeometryObject*>(selected))
        text = object->GetDisplayName();
    else if (const auto* group = dynamic_cast<const GeometryGroup*>(selected))
        text = group->GetName();
    const int implant = m_parameters.selectedImplant;
    if (const SceneImplant* selectedImplant
        = implant >= 0 && implant < static_cast<int>(GetImplants().size()) ? GetSceneImplant(implant) : nullptr) {
        if (text.empty())
            text = selectedImplant->GetImplantName();
        else
            text += L", " + QCoreApplication::translate("Geometry", "implant").toStdWString() + L": "
                + selectedImplant->GetImplantName();
        double first = 0.0, length = 0.0, last = 0.0;
        selectedImplant->GetBodyMeasures(first, length, last);
        const QLocale locale;
        // %4 is the multiplication sign, used twice. Measures of 3.5, 11 and 3 give " (3.50 ×
        // 11.00 × 3.00)" where the locale writes a decimal point.
        text += QStringLiteral(" (%1 %4 %2 %4 %3)")
                    .arg(locale.toString(first, 'f', 2), locale.toString(length, 'f', 2), locale.toString(last, 'f', 2),
                        QString(QChar(0x00D7)))
                    .toStdWString();
    }
    if (text.empty())
        text = QCoreApplication::translate("Geometry", "None").toStdWString();
    return text;
}

} // namespace Zelk::Geometry
