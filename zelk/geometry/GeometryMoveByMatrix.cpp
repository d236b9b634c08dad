/*
 * Moves the selected object or group, or only its pivot, by a matrix in scene coordinates, by
 * small steps in the view, or by values typed in the panel. The matrix is first converted to the
 * items' own space and then applied to everything that has to move along: the lower jaw objects
 * with a mandible, the members with a group. The recorded variants give their history set to the
 * history manager, while the unrecorded ones fill a local set that ends with the call. After a
 * move the contact label positions are cleared and the views are told to refresh.
 */
#include "zelk/geometry/Geometry.h"

#include "zelk/geometry/GeometryApplyTransformations.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/GeometryObjectTypes.h"
#include "zelk/geometry/SoftTissueSimulation.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/history/HistorySet.h"

#include <memory>

namespace Zelk::Geometry {

namespace {

bool IsMandibleModel(int type)
{
    return GeometryObjectTypes::IsMandibleType(type) || GeometryObjectTypes::IsMandibleGingivaType(type);
}

// inverse(global) x m x global: m acts in scene coordinates.
Math::Matrix ToItemSpace(const Math::Matrix& global, const Math::Matrix& m)
{
    // Item matrices do not include the global matrix, so m has to be wrapped in it. With an
    // identity global matrix m comes back unchanged; if global and m are both pure shifts, the
    // global one cancels out, for instance +10 against -10.
    Math::Matrix result = global;
    result.Invert();
    result.Multiply(m);
    result.Multiply(global);
    return result;
}

} // namespace

bool Geometry::ApplyMatrixToSelected(const Math::Matrix& m, History::HistorySet& set)
{
    // If no object of the selected type exists, the selected group is used, as it is when the
    // selection is a group.
    GeometryObject* object
        = m_parameters.selectionIsObject ? GetGeometryObjectOfType(m_parameters.selectedObjectType) : nullptr;
    Moveable* group = object ? nullptr : GetGeometryGroupByID(m_parameters.selectedGroupId);
    Moveable* item = object ? static_cast<Moveable*>(object) : group;
    // Tested before anything is changed, so a false result means that neither the items nor the
    // set were touched.
    if (IsItemMovementBlocked(item) || !IsEditingAllowed())
        return false;
    const Math::Matrix local = ToItemSpace(m_parameters.globalMatrix, m);
    if (object) {
        // A mandible or its gingiva does not move alone: every object of a lower jaw type gets the
        // same matrix, so the lower jaw keeps its arrangement.
        if (IsMandibleModel(object->GetType())) {
            for (Moveable* listed : m_objects)
                if (auto* lower = dynamic_cast<GeometryObject*>(listed);
                    lower && GeometryObjectTypes::IsLowerJawType(lower->GetType()))
                    lower->ApplyMatrix(local, &set);
        } else {
            object->ApplyMatrix(local, &set);
        }
    } else {
        // Comparing the outermost group also catches members of groups nested inside the selected
        // one.
        for (Moveable* listed : m_objects)
            if (auto* member = dynamic_cast<GeometryObject*>(listed);
                member && GetOutermostGroup(member) == group)
                member->ApplyMatrix(local, &set);
        // The group is recorded before its pivot changes, so that the set holds the old value.
        // Only the current one of its points follows the move.
        group->AddToHistory(&set);
        MoveableParameters& p = group->GetMoveableParameters();
        p.points[p.currentPoint] = p.GetPivot() * local;
    }
    return true;
}

void Geometry::MoveSelectedByMatrix(const Math::Matrix& m)
{
    auto set = std::make_unique<History::HistorySet>();
    // A refused move drops the unfinished set here, so no empty undo step appears.
    if (!ApplyMatrixToSelected(m, *set))
        return;
    AddParametersToHistory(set.get());
    History::HistoryManager::Instance().AddHistorySet(set.release());
    ClearContactLabelPositions();
    NotifyComponentsChanged();
    NotifyRepaint();
}

void Geometry::MoveSelectedByMatrixUnrecorded(const Math::Matrix& m)
{
    // The shared routine needs a set to write to. This one is destroyed at the end of the call and
    // never reaches the undo list.
    History::HistorySet notUndone;
    if (!ApplyMatrixToSelected(m, notUndone))
        return;
    ClearContactLabelPositions();
    NotifyComponentsChanged();
    NotifyRepaint();
}

void Geometry::ApplyMatrixToSelectedPivot(const Math::Matrix& m, History::HistorySet& set)
{
    const Math::Matrix local = ToItemSpace(m_parameters.globalMatrix, m);
    GeometryObject* object
        = m_parameters.selectionIsObject ? GetGeometryObjectOfType(m_parameters.selectedObjectType) : nullptr;
    // Same choice of items as for a full move, but only the pivots are transformed and the meshes
    // stay where they are.
    if (object) {
        if (IsMandibleModel(object->GetType())) {
            for (Moveable* listed : m_objects)
                if (auto* lower = dynamic_cast<GeometryObject*>(listed);
                    lower && GeometryObjectTypes::IsLowerJawType(lower->GetType()))
                    lower->ApplyMatrixToPivot(local, &set);
        } else {
            object->ApplyMatrixToPivot(local, &set);
        }
    } else if (Moveable* group = GetGeometryGroupByID(m_parameters.selectedGroupId)) {
        group->AddToHistory(&set);
        MoveableParameters& p = group->GetMoveableParameters();
        p.points[p.currentPoint] = p.GetPivot() * local;
    }
}

void Geometry::MoveSelectedPivotByMatrix(const Math::Matrix& m)
{
    auto set = std::make_unique<History::HistorySet>();
    ApplyMatrixToSelectedPivot(m, *set);
    History::HistoryManager::Instance().AddHistorySet(set.release());
    NotifyComponentsChanged();
    NotifyRepaint();
}

void Geometry::MoveSelectedPivotByMatrixUnrecorded(const Math::Matrix& m)
{
    History::HistorySet notUndone;
    ApplyMatrixToSelectedPivot(m, notUndone);
    NotifyComponentsChanged();
    NotifyRepaint();
}

void Geometry::NudgeSelected(const Math::Matrix& view, float dx, float dy)
{
    Math::Matrix inverse = view;
    // A view matrix without an inverse gives no direction to move in, so nothing happens.
    if (!inverse.Invert())
        return;
    // Two points are mapped back and subtracted so that the view's own shift drops out. With a
    // view shifted by 10 in x, the origin maps to -10 and a step of 2 to -8, which leaves a shift
    // of 2.
    const Math::Point from = Math::Point(0.0f, 0.0f, 0.0f) * inverse;
    const Math::Point to = Math::Point(dx, dy, 0.0f) * inverse;
    Math::Matrix shift;
    shift.Translate(to.x - from.x, to.y - from.y, to.z - from.z);
    History::HistoryManager& history = History::HistoryManager::Instance();
    // A press continues the step of the previous press while nothing else was recorded since.
    const bool newStep = m_nudgeStepId == 0 || !history.LastUndoSetHasID(m_nudgeStepId);
    // The count shows whether the recorded move really added a step. If the move was refused it
    // stays the same, and the identifier of an older step must not be taken for this press.
    const int before = history.GetUndoCount();
    if (newStep)
        MoveSelectedByMatrix(shift);
    else
        MoveSelectedByMatrixUnrecorded(shift);
    if (newStep && history.GetUndoCount() != before)
        m_nudgeStepId = history.GetLastUndoID();
}

void Geometry::TransformSelectedFromPanel(
    const Math::Point& rotationAngles, const Math::Point& translation, bool localAxes)
{
    // The order matters: the shift comes before the rotations, and these follow as z, y, x.
    // Another order would give another pose for the same typed values.
    Math::Matrix r;
    r.Translate(translation.x, translation.y, translation.z);
    r.RotateZ(rotationAngles.z);
    r.RotateY(rotationAngles.y);
    r.RotateX(rotationAngles.x);
    Math::Matrix globalInverse = m_parameters.globalMatrix;
    globalInverse.Invert();
    // The panel places the item in scene coordinates: R x inverse(G) x inverse(T) after T gives G x T' = R.
    const auto placeAt = [&](const Moveable& item) {
        Math::Matrix m = r;
        m.Multiply(globalInverse);
        Math::Matrix itemInverse = item.GetMatrix();
        itemInverse.Invert();
        m.Multiply(itemInverse);
        return m;
    };
    // Shifts to the pivot and back around the inner matrix, so that a rotation turns about the
    // pivot and not about the origin. With all angles 0 the two shifts cancel and only the typed
    // translation is left.
    const auto aboutPivot = [](const Math::Point& pivot, const Math::Matrix& inner) {
        Math::Matrix m;
        m.Translate(pivot.x, pivot.y, pivot.z);
        m.Multiply(inner);
        m.Translate(-pivot.x, -pivot.y, -pivot.z);
        return m;
    };
    auto set = std::make_unique<History::HistorySet>();
    GeometryObject* object
        = m_parameters.selectionIsObject ? GetGeometryObjectOfType(m_parameters.selectedObjectType) : nullptr;
    Moveable* group = object ? nullptr : GetGeometryGroupByID(m_parameters.selectedGroupId);
    // Typed panel values are a move like any other: locked items and the study's movement lock hold.
    if (IsItemMovementBlocked(object ? static_cast<Moveable*>(object) : group) || !IsEditingAllowed())
        return;
    if (object) {
        // About the pivot the values are increments along the same axes as the pose they set
        // otherwise, as for a group.
        object->ApplyMatrix(localAxes ? aboutPivot(object->GetPivot(), r) : placeAt(*object), set.get());
        // Follows the move of the bone and uses the same set, so one undo step takes back both.
        UpdateSoftTissueMovement(*this, GeometryObjectTypes::IsUpperJawType(object->GetType()),
            GeometryObjectTypes::IsLowerJawType(object->GetType()), set.get());
    } else if (group) {
        // In the relative case the members turn about the one pivot of the group, not each about
        // its own, and so keep their places relative to each other.
        for (Moveable* listed : m_objects) {
            if (auto* member = dynamic_cast<GeometryObject*>(listed);
                member && GetOutermostGroup(member) == group)
                member->ApplyMatrix(
                    localAxes ? aboutPivot(group->GetPivot(), r) : placeAt(*member), set.get());
        }
        // A group has no jaw type of its own, so the flags come from the jaws present in the
        // scene.
        bool upper = false, lower = false;
        GetJawsPresent(*this, upper, lower);
        UpdateSoftTissueMovement(*this, upper, lower, set.get());
    }
    // With nothing selected the set is dropped and no undo step is added; the refresh below runs
    // all the same.
    if (object || group) {
        AddParametersToHistory(set.get());
        History::HistoryManager::Instance().AddHistorySet(set.release());
    }
    ClearContactLabelPositions();
    NotifyComponentsChanged();
    NotifyRepaint();
}

} // namespace Zelk::Geometry
