/*
 * Switches the pivot that a scene's objects and groups turn about, and keeps the anchors from
 * which a switch places pivots. SetPivotAnchor only fills the maps of the treatment state; an
 * anchor takes effect at a later switch, when SwitchPivots carries it through the item's model
 * matrix into its points. Both public switches share SwitchPivots and differ only in the pivot
 * index that objects take when useFirst is false.
 */
#include "zelk/geometry/PivotPointModes.h"

#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/GeometryObjectTypes.h"
#include "zelk/geometry/GeometryParameters.h"
#include "zelk/geometry/HistoryCommandGeometryObject.h"
#include "zelk/geometry/SceneObjects.h"
#include "zelk/geometry/SceneParameters.h"
#include "zelk/geometry/SceneTreatmentState.h"
#include "zelk/geometry/SetupSteps.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/history/HistorySet.h"

#include <QDebug>

#include <memory>

namespace Zelk::Geometry {

namespace {

bool FindAnchor(const std::map<int, Math::Point>& anchors, int key, Math::Point& out)
{
    const auto found = anchors.find(key);
    if (found == anchors.end())
        return false;
    out = found->second;
    return true;
}

// A tooth cut from a scan has no bracket axis to give it the chosen pivot: it keeps turning about
// its crown's centre, its point 0 since the cut.
void FallBackToCutPivot(const GeometryObject& object, MoveableParameters& m)
{
    const Math::Point unset;
    if (object.IsAttachment() || !GeometryObjectTypes::IsToothType(object.GetType()))
        return;
    // Fills only an unset point: with currentPoint 2, points[2] unset and points[0] at (3, 4, 5),
    // points[2] becomes (3, 4, 5). When point 0 is unset too, nothing changes.
    if (m.points[m.currentPoint] == unset && !(m.points[0] == unset))
        m.points[m.currentPoint] = m.points[0];
}

void SwitchPivots(Geometry& scene, bool useFirst, int objectPivot)
{
    auto set = std::make_unique<History::HistorySet>();
    SetSetupStepUnrecorded(scene, 1000);
    const SceneTreatmentState& state = ParametersOf(scene).GetTreatmentState();
    const GeometryParameters& p = ParametersOf(scene).GetParameters();
    const int selectedType = p.selectionIsObject ? p.selectedObjectType : GeometryParameters::kNoObjectType;
    for (Moveable* item : ItemsOf(scene).GetObjects()) {
        auto* object = dynamic_cast<GeometryObject*>(item);
        if (!object)
            continue;
        // Recorded before the object's parameters change below, so that an undo has the earlier
        // pivot.
        set->AddCommand(new HistoryCommandGeometryObject(set.get(), HistoryCommandGeometryObject::Parameters, object));
        MoveableParameters& m = object->GetMoveableParameters();
        if (useFirst) {
            m.currentPoint = 1;
            FallBackToCutPivot(*object, m);
            // Copied after the fallback, so index 4 gets the crown's centre too when point 1 was
            // unset.
            m.points[4] = m.points[1];
            continue;
        }
        Math::Point anchor;
        const auto& anchors = objectPivot == 2 ? state.secondPivotAnchors : state.thirdPivotAnchors;
        if (object->GetType() == selectedType && FindAnchor(anchors, object->GetType(), anchor)) {
            if (objectPivot == 2)
                qDebug() << anchor.x << anchor.y << anchor.z;
            // The anchor is in the object's own coordinates, so it is placed anew at each switch
            // and follows an object that has moved since the last one.
            m.points[objectPivot] = anchor * object->GetModelMatrix();
        }
        m.currentPoint = objectPivot;
        FallBackToCutPivot(*object, m);
    }
    // Groups are not recorded: they keep their new pivot after an undo.
    for (Moveable* group : ItemsOf(scene).GetGroups()) {
        MoveableParameters& m = group->GetMoveableParameters();
        m.currentPoint = useFirst ? 1 : 2;
        const Math::Point& second = m.points[2];
        Math::Point anchor;
        // Unlike an object's, a group's pivot 2 is placed only while it is exactly at the origin;
        // one already placed elsewhere keeps its position even if the anchor has changed since.
        if (!useFirst && second.x == 0.0f && second.y == 0.0f && second.z == 0.0f
            && FindAnchor(state.groupPivotAnchors, group->GetGroupId(), anchor))
            m.points[2] = anchor * group->GetModelMatrix();
    }
    // The set is handed to the history manager only when complete; until here the unique_ptr frees
    // it if an exception ends the switch.
    History::HistoryManager::Instance().AddHistorySet(set.release());
}

} // namespace

void SetUseSecondPivotPoint(Geometry& scene, bool useFirst) { SwitchPivots(scene, useFirst, 2); }

void SetUseAdditionalCenterOfRotation(Geometry& scene, bool useFirst) { SwitchPivots(scene, useFirst, 3); }

void SetPivotAnchor(Geometry& scene, int type, int which, const Math::Point& anchor, bool group)
{
    SceneTreatmentState& state = ParametersOf(scene).GetTreatmentState();
    if (group)
        state.groupPivotAnchors[type] = anchor;
    else if (which == 2)
        state.secondPivotAnchors[type] = anchor;
    else if (which == 3)
        state.thirdPivotAnchors[type] = anchor;
}

} // namespace Zelk::Geometry
