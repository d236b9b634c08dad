/*
 * Implements a scene item that stands for a group. It keeps no member list: members are looked up
 * through the owning scene by group id, and recursive work such as Apply and Duplicate follows
 * that lookup into nested groups. Methods that record history do so before changing the parameters
 * and notify observers afterwards. Geometry, view and state notifications are suppressed while the
 * update counter is non-zero.
 */
#include "zelk/geometry/GeometryGroup.h"

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/geometry/DuplicationContext.h"
#include "zelk/geometry/Geometry.h"
#include "zelk/geometry/GeometryGroupObserver.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/HistoryCommandGeometryGroup.h"
#include "zelk/geometry/HistoryStepScope.h"
#include "zelk/geometry/ScrewMovementDraw.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/math/Plane.h"
#include "zelk/utils/GetNextObjectColor.h"

#include <QCoreApplication>

#include <GL/gl.h>

#include <memory>

namespace Zelk::Geometry {

GeometryGroup::GeometryGroup(Geometry* scene)
    : Moveable(scene)
{
    // Both colours start equal; SetColor and ChangeColor later leave the base colour as it is.
    m_parameters.baseColor = m_parameters.color;
}

void GeometryGroup::NotifyGeometryChanged()
{
    // The call is dropped here, not queued for the moment the counter returns to 0.
    if (GetUpdateCounter() != 0)
        return;
    for (GeometryGroupObserver* observer : m_observers)
        observer->NotifyGeometryChanged();
}

void GeometryGroup::NotifyViewChanged()
{
    if (GetUpdateCounter() != 0)
        return;
    for (GeometryGroupObserver* observer : m_observers)
        observer->NotifyRepaint();
}

void GeometryGroup::NotifyStateChanged()
{
    if (GetUpdateCounter() != 0)
        return;
    for (GeometryGroupObserver* observer : m_observers)
        observer->NotifyComponentsChanged();
}

// Ignores the update counter, so observers learn of a modification even during a batch of updates.
void GeometryGroup::NotifyModified()
{
    for (GeometryGroupObserver* observer : m_observers)
        observer->NotifyModified();
}

// With a set, the command becomes part of the caller's step and the caller hands the set over.
// Without one it goes directly to the manager.
void GeometryGroup::AddToHistory(History::HistorySet* set)
{
    auto* command = new HistoryCommandGeometryGroup(set, this);
    if (set)
        set->AddCommand(command);
    else
        History::HistoryManager::Instance().AddCommand(command);
}

std::vector<Moveable*> GeometryGroup::GetMembers() const
{
    // A group without an owner has no members, so loops over the result simply do nothing.
    return m_owner ? m_owner->GetGroupMembers(m_parameters.id) : std::vector<Moveable*>();
}

// Visits the group before its members and recurses through nested groups, which relies on group
// membership having no cycles.
void GeometryGroup::Apply(const Edit& edit)
{
    edit(this);
    for (Moveable* member : GetMembers())
        member->Apply(edit);
}

// Looks at direct members only: a tooth inside a nested group does not count.
bool GeometryGroup::IsTooth() const
{
    for (Moveable* member : GetMembers()) {
        const auto* object = dynamic_cast<const GeometryObject*>(member);
        if (object && GeometryObjectTypes::IsToothType(object->GetType()))
            return true;
    }
    return false;
}

int GeometryGroup::HitTestHandles(const Math::Matrix& viewMatrix, const Math::Point& screenPoint, int mode)
{
    if (m_owner && m_owner->IsGizmoHidden())
        return HandleNone;
    return Moveable::HitTestHandles(viewMatrix, screenPoint, mode);
}

// Sums the members' axes after having each member refresh its own, so the group's directions
// follow the average of its contents.
void GeometryGroup::CalculateLocalAxes()
{
    Math::Vector axial, sagittal;
    for (Moveable* member : GetMembers()) {
        member->CalculateLocalAxes();
        const Math::Vector a = member->GetAxis(ArrowAxial);
        const Math::Vector s = member->GetAxis(ArrowSagittal);
        axial += a;
        sagittal += s;
    }
    // The sum is zero for an empty group or when the axes cancel out; such a vector has no
    // direction to normalise and stays zero.
    if (axial.Length() > 0.0)
        axial.Normalize();
    if (sagittal.Length() > 0.0)
        sagittal.Normalize();
    // The averaged vectors need not be perpendicular. The axial direction is kept, the coronal one
    // is derived from both, and the sagittal one is rebuilt at right angles to them.
    Math::Vector coronal = axial.Cross(sagittal);
    sagittal = coronal.Cross(axial);
    m_axialAxis = axial * 20.0f;
    m_sagittalAxis = sagittal * 20.0f;
    m_coronalAxis = coronal * 20.0f;
}

// Copies members depth first and the group last. With nextGroupId at 7, the outer copy gets 7, a
// nested one 8, and the counter ends at 9. If a member cannot be copied the result is null, and
// the copies finished so far remain listed in the context for the caller to dispose of.
GeometryGroup* GeometryGroup::Duplicate(DuplicationContext& context)
{
    const int callerGroupId = context.groupId;
    const int newId = context.nextGroupId++;
    auto copy = std::make_unique<GeometryGroup>(m_owner);
    for (Moveable* member : GetMembers()) {
        // Tells the member's copy which group it joins. It is set again for each member because
        // they share one context.
        context.groupId = newId;
        Moveable* duplicated = nullptr;
        if (auto* object = dynamic_cast<GeometryObject*>(member))
            duplicated = object->Duplicate(context);
        else if (auto* group = dynamic_cast<GeometryGroup*>(member))
            duplicated = group->Duplicate(context);
        if (!duplicated) {
            // Restored on failure as well as on success, so the caller gets its own group id back.
            context.groupId = callerGroupId;
            return nullptr;
        }
    }
    context.groupId = callerGroupId;
    copy->m_parameters = m_parameters;
    copy->m_parameters.name
        = m_parameters.name + L" " + QCoreApplication::translate("GeometryGroup", "Duplicate").toStdWString();
    std::wstring colourName;
    copy->m_parameters.color.SetFromRGB(Utils::GetNextObjectColor(colourName));
    copy->m_parameters.baseColor = copy->m_parameters.color;
    // The parameters were copied whole, so both ids must be replaced. With the source's id, the
    // copy would look up the source's members.
    copy->m_parameters.id = newId;
    copy->m_parameters.groupId = callerGroupId;
    // Only the owner is attached; other observers of the source are not carried over.
    if (m_owner)
        copy->AddObserver(m_owner);
    // Listed while the unique_ptr still owns it, so a failing push_back cannot leak it. Nested
    // groups come before the group that contains them.
    context.createdGroups.push_back(copy.get());
    return copy.release();
}

void GeometryGroup::AddObserver(GeometryGroupObserver* observer)
{
    if (observer)
        m_observers.push_back(observer);
}

// Changes red, green and blue only and adds no history, unlike ChangeColor. Alpha has its own
// setters.
void GeometryGroup::SetColor(const Color& color)
{
    if (color.GetRGB() == m_parameters.color.GetRGB())
        return;
    m_parameters.color.r = color.r, m_parameters.color.g = color.g, m_parameters.color.b = color.b;
    NotifyModified();
    NotifyStateChanged();
    NotifyViewChanged();
}

void GeometryGroup::ChangeColor(const Color& color)
{
    {
        HistoryStepScope scope(nullptr);
        // Recorded inside the scope and before the write, so undo gets the old colour.
        AddToHistory(scope.Get());
        m_parameters.color.r = color.r, m_parameters.color.g = color.g, m_parameters.color.b = color.b;
    }
    NotifyModified();
}

// Sends no notification and, without a set, leaves no history; the caller takes care of both.
void GeometryGroup::SetTransparency(float alpha, History::HistorySet* set)
{
    if (set)
        AddToHistory(set);
    m_parameters.color.a = alpha;
}

void GeometryGroup::ChangeTransparency(float alpha)
{
    if (alpha == m_parameters.color.a)
        return;
    AddToHistory(nullptr);
    m_parameters.color.a = alpha;
    NotifyModified();
    NotifyStateChanged();
    NotifyViewChanged();
}

void GeometryGroup::SetName(const std::wstring& name)
{
    if (name == m_parameters.name)
        return;
    AddToHistory(nullptr);
    m_parameters.name = name;
    NotifyStateChanged();
    NotifyModified();
}

// Shared path of the flag setters. The store callback runs only after the old parameters are
// recorded. With a caller's set the notifications are left to the caller, who may be changing
// several things in one step; an unchanged value does nothing at all.
template <class Store>
void GeometryGroup::SetFlag(bool current, bool value, History::HistorySet* set, Store store)
{
    if (current == value)
        return;
    const bool ownSet = set == nullptr;
    {
        HistoryStepScope scope(set);
        AddToHistory(scope.Get());
        store();
    }
    if (ownSet) {
        NotifyModified();
        NotifyViewChanged();
        NotifyStateChanged();
    }
}

void GeometryGroup::SetLowerJaw(bool value, History::HistorySet* set)
{
    SetFlag(m_parameters.lowerJaw, value, set, [&] { m_parameters.lowerJaw = value; });
}

void GeometryGroup::SetBeforeTreatment(bool value, History::HistorySet* set)
{
    SetFlag(m_parameters.beforeTreatment, value, set, [&] { m_parameters.beforeTreatment = value; });
}

void GeometryGroup::SetAfterTreatment(bool value, History::HistorySet* set)
{
    SetFlag(m_parameters.afterTreatment, value, set, [&] { m_parameters.afterTreatment = value; });
}

void GeometryGroup::ResetMatrix(History::HistorySet* set)
{
    const bool ownSet = set == nullptr;
    {
        HistoryStepScope scope(set);
        AddToHistory(scope.Get());
        Math::Matrix m;
        if (m_owner) {
            // Takes the inverse of the global matrix so that the two cancel: a global shift of
            // (5,0,0) gives the group (-5,0,0).
            m = m_owner->GetGlobalMatrix();
            m.Invert();
        }
        m_parameters.transformation = m;
        NotifyModified();
        // Direct member objects are reset in the same step as the group. Nested groups are passed
        // over by the cast.
        for (Moveable* member : GetMembers())
            if (auto* object = dynamic_cast<GeometryObject*>(member))
                object->ResetMatrix(scope.Get());
    }
    // With a caller's set these scene-wide notifications are left to the caller.
    if (ownSet && m_owner) {
        m_owner->NotifyComponentsChanged();
        m_owner->NotifyGeometryChanged();
    }
}

// One call per drag event. The call with start set picks the handle and records the single history
// step; later calls reuse that handle and add no history, so the drag is undone as a whole.
void GeometryGroup::MovePivotPoints(
    const Math::Matrix& view, const Math::Point& screenPoint, const Math::Point& position, bool start)
{
    if (start) {
        m_selectedHandle = HitTestHandles(view, screenPoint, 0);
        AddToHistory(nullptr);
        NotifyStateChanged();
        m_isDragging = true;
        if (m_selectedHandle == ArrowSagittal)
            m_dragDistance = position.x;
        else if (m_selectedHandle == ArrowCoronal)
            m_dragDistance = position.y;
        else if (m_selectedHandle == ArrowAxial)
            m_dragDistance = position.z;
    } else if (m_selectedHandle == ArrowSagittal) {
        m_dragDistance -= position.x;
    } else if (m_selectedHandle == ArrowCoronal) {
        m_dragDistance -= position.y;
    } else if (m_selectedHandle == ArrowAxial) {
        m_dragDistance += position.z;
    }
    Math::Vector axis = GetAxis(m_selectedHandle);
    // Only the movement along the handle's axis counts. The projection gets the axis at its full
    // length, and normalising comes afterwards so that d alone sets the size of the offset.
    const float d = ProjectOnAxis(axis, Math::Vector(position));
    axis.Normalize();
    const Math::Vector offset = axis * d;
    Math::Matrix s;
    s.Translate(offset.x, offset.y, offset.z);
    // Wraps the shift between the inverse mandible matrix and the matrix itself, to express it in
    // the mandible's frame. If that matrix is a pure translation, the wrap cancels and s is
    // unchanged.
    if (IsOnMandible() && m_owner) {
        const Math::Matrix mandible = m_owner->GetMandibleMatrix();
        Math::Matrix inverse = mandible;
        inverse.Invert();
        inverse.Multiply(s);
        inverse.Multiply(mandible);
        s = inverse;
    }
    Math::Point* points = m_parameters.points;
    // Point 2 moves alone while it is the current point. Otherwise the three points share one
    // offset and keep their relative positions.
    if (m_parameters.currentPoint == 2) {
        points[2] = points[2] * s;
    } else {
        for (int i = 0; i < 3; ++i)
            points[i] = points[i] * s;
    }
    NotifyViewChanged();
    NotifyModified();
}

void GeometryGroup::DrawPointLists()
{
    const auto& settings = ApplicationSettings::ApplicationSettings::Instance();
    const std::vector<Math::Point>& blue = m_pointLists[1];
    // A plane needs three points, so shorter lists draw no square.
    if (blue.size() >= 3 && settings.GetBiomechanicsPlane()) {
        Math::Plane plane;
        plane.SetByPoints(blue[0], blue[1], blue[2]);
        const std::vector<Math::PointD> c = plane.GetSquareCorners(10.0);
        if (c.size() == 4) {
            // Without the depth test the square shows through geometry in front of it; the test is
            // switched on again for whatever is drawn next.
            glDisable(GL_DEPTH_TEST);
            glColor4f(1.0f, 1.0f, 0.0f, 0.1f);
            glBegin(GL_TRIANGLES);
            // Splits the square along the diagonal from corner 0 to corner 2 into two triangles.
            for (int k : { 0, 1, 2, 0, 2, 3 })
                glVertex3d(c[k].x, c[k].y, c[k].z);
            glEnd();
            glEnable(GL_DEPTH_TEST);
        }
    }
    // The traces have a setting of their own and are drawn whether or not the plane was.
    if (!settings.GetScrewMovement())
        return;
    DrawScrewMovementTraces(m_pointLists[0], m_pointLists[1], m_pointLists[2], m_pointLists[3]);
}

} // namespace Zelk::Geometry
