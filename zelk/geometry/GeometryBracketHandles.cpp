/*
 * Finds which bracket or motion handle lies under the mouse and carries out its drag.
 * CheckBracketHandles stores the hit in m_handle; MoveBracketHandle then reads the kind, index and
 * axis from there for the moves, and FinishBracketHandle settles the gizmos at the end, so
 * m_handle has to survive from press to release. The two Pick methods choose reference points
 * instead of handles. Undo is recorded on the first move of a drag, before values change, which
 * makes a whole drag one step.
 */
#include "zelk/geometry/Geometry.h"

#include "zelk/brackets/Motion.h"
#include "zelk/brackets/ToothBracket.h"
#include "zelk/brackets/ToothSurface.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/GeometryObjectIndirectMatrix.h"
#include "zelk/geometry/GeometryObjectTypes.h"
#include "zelk/geometry/HistoryCommandObjectMesh.h"
#include "zelk/geometry/HistoryStepScope.h"
#include "zelk/geometry/MotionFitContext.h"
#include "zelk/geometry/ParameterChange.h"
#include "zelk/geometry/ToothRootRegrowth.h"
#include "zelk/math/GeometryObjectPoint.h"
#include "zelk/math/ValueForms.h"
#include "zelk/math/Vector.h"

namespace Zelk::Geometry {

namespace {

// Arm length of the tripods of the bracket axis and long-axis points.
constexpr float kBracketTripod = 7.0f;
constexpr float kNoDepth = 10000.0f;
// Must stay larger than kNoDepth: where no mesh is hit, the comparison 100000 < 10000 fails and a
// gizmo is not taken for hidden.
constexpr float kNoMeshDepth = 100000.0f;

// The axis is coded 1, 2 or 4 and other values move nothing. Axis 2 with a delta of (3, 5, 7) adds
// 5 to y and leaves x and z.
void StepAxis(Math::Point& p, int axis, const Math::Vector& delta)
{
    if (axis == 1)
        p.x += delta.x;
    else if (axis == 2)
        p.y += delta.y;
    else if (axis == 4)
        p.z += delta.z;
}

// Where the scene shows a tooth while the brackets are on the wires: its indirect matrix times its
// model matrix, which the angulation ring turns in. The identity otherwise.
Math::Matrix GetWireFrame(const Geometry& scene, const GeometryObject* tooth)
{
    if (!tooth || !scene.GetParameters().bracketsOnWires)
        return Math::Matrix();
    Math::Matrix m = GeometryObjectIndirectMatrix(&scene, GeometryObjectIndirectMatrix::Full).GetMatrix(tooth);
    m.Multiply(tooth->GetModelMatrix());
    return m;
}

} // namespace

// Returns false for a negative index or a missing tooth and then leaves out unchanged. The sign is
// tested before the cast, since -1 as unsigned would be a huge index.
bool Geometry::GetToothPickMatrix(const Math::Matrix& view, int toothIndex, Math::Matrix& out) const
{
    if (toothIndex < 0)
        return false;
    const GeometryObject* tooth = GetToothObjectOrJaw(static_cast<unsigned>(toothIndex));
    if (!tooth)
        return false;
    out = Product(view, GetGeometryObjectMatrix(tooth->GetType()));
    return true;
}

// Smaller depths are nearer. With clip set, points cut away by the clip planes do not count as
// hits; if no visible object is hit, kNoMeshDepth comes back.
float Geometry::GetNearestMeshDepth(float x, float y, const Math::Matrix& view, bool clip)
{
    float nearest = kNoMeshDepth;
    const Math::Matrix r = Product(view, m_parameters.globalMatrix);
    const auto filter = [this, &view, clip](const Math::Point& ndc) { return !clip || PassesClipPlanes(ndc, view); };
    for (Moveable* item : m_objects) {
        auto* object = dynamic_cast<GeometryObject*>(item);
        if (!object || !object->IsVisible())
            continue;
        // Starts afresh for each object, so one object's hit does not limit the search in the
        // next; the comparison with nearest does the choosing.
        float depth = kNoDepth;
        Math::GeometryObjectPoint hit;
        if (object->PickPoint(x, y, depth, GetPickMatrix(r, object), hit, filter) && depth < nearest)
            nearest = depth;
    }
    return nearest;
}

bool Geometry::PickBracketPoint(float x, float y, const Math::Matrix& view, Math::GeometryObjectPoint& out)
{
    // Brackets can be picked with their own tool, or with another tool as long as they are shown.
    if (!IsToolOn(SceneTool::BracketHandles) && !m_parameters.bracketsShown)
        return false;
    const auto filter = [this, &view](const Math::Point& ndc) { return PassesClipPlanes(ndc, view); };
    float depth = kNoDepth;
    for (auto& entry : m_toothBrackets) {
        const GeometryObject* tooth = GetToothObjectOrJaw(static_cast<unsigned>(entry.first));
        if (!tooth || !tooth->IsVisible())
            continue;
        Brackets::ToothBracket& bracket = *entry.second;
        if (bracket.HasAllReferencePoints())
            SetWorkMode(WorkMode::Brackets);
        Math::Matrix m;
        GetToothPickMatrix(view, entry.first, m);
        // The first bracket to report a hit, in the order of m_toothBrackets, ends the search.
        if (bracket.PickPoint(x, y, depth, m, out, filter)) {
            // Carries the tooth index the bracket is stored under, not an object type code as the
            // field's name suggests.
            out.objectType = entry.first;
            return true;
        }
    }
    return false;
}

bool Geometry::PickMotionPoint(float x, float y, const Math::Matrix& view, Math::GeometryObjectPoint& out)
{
    if (!IsToolOn(SceneTool::MotionHandles))
        return false;
    const auto filter = [this, &view](const Math::Point& ndc) { return PassesClipPlanes(ndc, view); };
    float depth = kNoDepth;
    int hit = kNoTooth;
    for (auto& entry : m_toothMotions) {
        const GeometryObject* tooth = GetToothObjectOrJaw(static_cast<unsigned>(entry.first));
        if (!tooth || !tooth->IsVisible())
            continue;
        Brackets::Motion& motion = *entry.second;
        if (motion.HasAllReferencePoints())
            SetWorkMode(WorkMode::Brackets);
        Math::Matrix m;
        GetToothPickMatrix(view, entry.first, m);
        if (motion.PickPoint(x, y, depth, m, out, filter)) {
            hit = entry.first;
            break;
        }
    }
    if (hit == kNoTooth)
        return false;
    // Letting go of the tooth is an undo step, taking one is not; the views ask afterwards.
    ParameterChange stored(*this, nullptr, kStoreOnly);
    // Works as a toggle: with tooth 5 current, a hit on 5 clears the choice and a hit on 7 moves
    // it to 7. The parameters are recorded before the choice is cleared, so undo brings the tooth
    // back.
    if (m_parameters.currentMotionTooth == hit) {
        AddParametersToHistory(nullptr);
        SetCurrentMotionTooth(kNoTooth);
    } else {
        SetCurrentMotionTooth(hit);
    }
    return true;
}

// Tries the handles in a fixed order and stops at the first one taken: contour axis points,
// long-axis points, bracket gizmo, motion gizmo. Small point handles therefore win over a gizmo at
// the same spot.
bool Geometry::CheckBracketHandles(float x, float y, const Math::Matrix& view, bool testOnly)
{
    const Math::Matrix& global = m_parameters.globalMatrix;
    const Math::Matrix r = Product(view, global);
    const Math::Matrix inverseGlobal = Inverse(global);
    const auto grab = [&](int axis, HandleKind kind, int index) { return m_handle.GrabArm(axis, kind, index, testOnly); };

    // The axis and long-axis points of the current contour tooth's bracket.
    const int contourTooth = m_parameters.currentContourTooth;
    const Brackets::ToothBracket* contourBracket = GetToothBracket(contourTooth);
    // Excludes the roots adjustment, so the axis points here and the long-axis points of the next
    // block are never offered together.
    if (IsToolOn(SceneTool::ContourEditing) && contourBracket && GetToothContourOfIndex(contourTooth)
        && m_parameters.modelState == 3 && !m_rootsAdjustment) {
        // These points are stored with the global matrix already in them, while r applies it
        // again; the inverse cancels that. With a global shift of +10, a point at 12 goes to 2 and
        // r brings it back to 12 before the view is applied.
        for (int i = 0; i < 2; ++i)
            if (grab(PickAxisHandleNear(contourBracket->GetAxisPoint(i) * inverseGlobal, kBracketTripod, r, x, y), ContourBracketAxisPointHandle, i))
                return true;
    }
    if (m_rootsAdjustment && contourBracket) {
        for (int i = 0; i < 2; ++i)
            if (grab(PickAxisHandleNear(contourBracket->GetLongAxisPoint(i) * inverseGlobal, kBracketTripod, r, x, y),
                    ContourBracketLongAxisPointHandle, i))
                return true;
    }

    // The long-axis points of the chosen tooth's bracket, in the tooth's own frame.
    if (m_bracketAxisHandles) {
        // In contour editing the selected object decides; otherwise the picked tooth does,
        // provided the bracket tool is on. MoveBracketHandle makes nearly the same choice again
        // during the drag, so a change to one needs a look at the other.
        const GeometryObject* target = nullptr;
        if (IsToolOn(SceneTool::ContourEditing) && m_parameters.selectionIsObject)
            target = GetGeometryObjectOfType(m_parameters.selectedObjectType);
        else if (IsToolOn(SceneTool::BracketHandles) && m_parameters.pickedTooth >= 0)
            target = GetToothObjectOrJaw(static_cast<unsigned>(m_parameters.pickedTooth));
        const Brackets::ToothBracket* bracket
            = target ? GetToothBracket(GetToothIndexOfType(static_cast<unsigned>(target->GetType()))) : nullptr;
        // The long-axis points are offered only for a measured tooth, and the move checks the same
        // condition.
        if (target && target->IsVisible() && bracket && bracket->IsToothMeasured()) {
            const Math::Matrix m = Product(r, GetGeometryObjectMatrix(target->GetType()));
            for (int i = 0; i < 2; ++i)
                if (grab(PickAxisHandleNear(bracket->GetLongAxisPoint(i), kBracketTripod, m, x, y), BracketLongAxisPointHandle, i))
                    return true;
        }
    }

    // A gizmo counts only when no mesh lies in front of it.
    const auto gizmo = [&](bool clip, auto pick, HandleKind kind, int toothIndex) {
        const float meshDepth = GetNearestMeshDepth(x, y, view, clip);
        Math::Matrix m;
        int axis = 0;
        float depth = kNoDepth;
        // Without a pick matrix the axis stays 0, which counts as a miss below.
        if (GetToothPickMatrix(r, toothIndex, m))
            axis = pick(m, depth);
        m_handle.axis = axis;
        // Equal depths count in the gizmo's favour. A gizmo at 0.4 is refused behind a mesh at 0.3
        // and taken in front of one at 0.5.
        if (axis == 0 || meshDepth < depth)
            return false;
        if (!testOnly)
            m_handle.kind = kind;
        return true;
    };
    // The bracket gizmo answers to the bracket tool if no tooth measurement runs and the arch
    // handles are off, or to contour editing while brackets are shown.
    const bool bracketsEditing = (IsToolOn(SceneTool::BracketHandles) && m_toothMeasurementMode == 0
                                     && !IsToolOn(SceneTool::ArchHandles))
        || (m_parameters.bracketsShown && IsToolOn(SceneTool::ContourEditing));
    if (bracketsEditing) {
        if (Brackets::ToothBracket* bracket = GetToothBracket(m_parameters.pickedTooth)) {
            const auto pick = [&](const Math::Matrix& m, float& depth) {
                return bracket->PickHandle(m, Math::Point(x, y, 0.0f), depth);
            };
            if (gizmo(true, pick, BracketGizmoHandle, m_parameters.pickedTooth))
                return true;
        }
    }
    if (IsToolOn(SceneTool::MotionHandles)) {
        if (Brackets::Motion* motion = GetToothMotion(m_parameters.currentMotionTooth)) {
            const auto pick = [&](const Math::Matrix& m, float& depth) {
                return motion->PickHandle(m, Math::Point(x, y, 0.0f), depth);
            };
            // Passes false for clip, so here a mesh hides the gizmo even where the clip planes cut
            // it away.
            if (gizmo(false, pick, MotionGizmoHandle, m_parameters.currentMotionTooth))
                return true;
        }
    }
    return false;
}

// The result tells whether the handle is of a kind dealt with here, not whether anything moved: a
// missing bracket or a bad index still gives true, and false leaves the drag to other code.
bool Geometry::MoveBracketHandle(const Math::Matrix& view, const Math::Point& from, const Math::Point& to,
    const Math::Vector& delta, bool firstMove)
{
    const int index = m_handle.index;
    // Brackets count as being on the wires only if the scene also has separate teeth.
    const bool onWires = m_parameters.bracketsOnWires && HasSeparateTeeth();
    switch (m_handle.kind) {
    case ContourBracketAxisPointHandle:
    case ContourBracketLongAxisPointHandle: {
        const int toothIndex = m_parameters.currentContourTooth;
        Brackets::ToothBracket* bracket = GetToothBracket(toothIndex);
        if (!bracket || index < 0 || index > 1)
            return true;
        // While the roots are adjusted the root follows the long axis: the tooth's mesh is
        // recorded with the axis, so one undo restores both.
        GeometryObject* tooth = m_handle.kind == ContourBracketLongAxisPointHandle && m_rootsAdjustment && toothIndex >= 0
            ? GetToothObjectOfIndex(static_cast<unsigned>(toothIndex))
            : nullptr;
        // Axis settings and mesh go into the same step, and both are recorded before the lines
        // below alter them. Later moves of the drag add nothing to the history.
        if (firstMove) {
            HistoryStepScope step(nullptr);
            bracket->AddSettingsToHistory(step.Get());
            if (tooth)
                step.Get()->AddCommand(new HistoryCommandObjectMesh(step.Get(), tooth));
        }
        Brackets::BracketSettings& s = bracket->GetSettings();
        MoveAxisStep(m_handle.kind == ContourBracketAxisPointHandle ? s.axisPoints[index].position : s.longAxisPoints[index], m_handle.axis, delta);
        // The root is rebuilt from the axis just moved, so this has to follow the step; the change
        // is announced only if the mesh was in fact regrown.
        if (tooth && RegrowToothRoot(*tooth, *bracket, static_cast<unsigned>(toothIndex)))
            NotifyGeometryChanged();
        return true;
    }
    case BracketLongAxisPointHandle: {
        const GeometryObject* target = nullptr;
        if (IsToolOn(SceneTool::ContourEditing) && m_parameters.selectionIsObject)
            target = GetGeometryObjectOfType(m_parameters.selectedObjectType);
        else if (m_parameters.pickedTooth >= 0)
            target = GetToothObjectOrJaw(static_cast<unsigned>(m_parameters.pickedTooth));
        Brackets::ToothBracket* bracket
            = target ? GetToothBracket(GetToothIndexOfType(static_cast<unsigned>(target->GetType()))) : nullptr;
        // The tooth or its bracket may be absent or unmeasured by now, and only indices 0 and 1
        // exist.
        if (!bracket || !bracket->IsToothMeasured() || index < 0 || index > 1)
            return true;
        if (firstMove)
            bracket->AddSettingsToHistory(nullptr);
        const Math::Matrix w = GetGeometryObjectMatrix(target->GetType());
        Math::Point& p = bracket->GetSettings().longAxisPoints[index];
        // The point is stored in the tooth's frame but moves along the world's axes, so it goes
        // out, is stepped and comes back. For a tooth shifted by +10 in x, a stored x of 1 with a
        // delta of 2 runs 1, 11, 13 and ends at 3.
        Math::Point world = p * w;
        StepAxis(world, m_handle.axis, delta);
        p = world * Inverse(w);
        return true;
    }
    case BracketGizmoHandle: {
        Brackets::ToothBracket* bracket = GetToothBracket(m_parameters.pickedTooth);
        Math::Matrix m;
        // The bracket follows its values over the tooth while it is dragged.
        const GeometryObject* tooth = GetToothObjectOrJaw(static_cast<unsigned>(m_parameters.pickedTooth));
        // Set on every move and before DragHandle, which needs the current frame to turn in.
        if (bracket)
            bracket->GetGizmo().SetWireFrame(GetWireFrame(*this, tooth));
        // With a tooth at hand the drag gets its surface to follow; without one the plain overload
        // moves the bracket. The views are told only when the drag reports a change.
        if (bracket && GetToothPickMatrix(view, m_parameters.pickedTooth, m)
            && (tooth ? bracket->DragHandle(GetToothSurface(*tooth), m, from, to, firstMove, onWires)
                      : bracket->DragHandle(m, from, to, firstMove, onWires, false))) {
            NotifyModified();
            NotifyComponentsChanged();
        }
        return true;
    }
    case MotionGizmoHandle: {
        Brackets::Motion* motion = GetToothMotion(m_parameters.currentMotionTooth);
        Math::Matrix m;
        if (!motion || !GetToothPickMatrix(view, m_parameters.currentMotionTooth, m))
            return true;
        motion->GetGizmo().SetWireFrame(
            GetWireFrame(*this, GetToothObjectOrJaw(static_cast<unsigned>(m_parameters.currentMotionTooth))));
        // The head drops onto the tooth again after every move.
        MotionFitContext fit(*this, m_parameters.currentMotionTooth);
        // The overload with the tooth and scene is used when the fit context found a tooth;
        // otherwise the motion moves without being fitted.
        if (fit.GetTooth() ? motion->DragHandle(*fit.GetTooth(), m, from, to, firstMove, onWires, fit.GetScene())
                           : motion->DragHandle(m, from, to, firstMove, onWires)) {
            NotifyModified();
            NotifyComponentsChanged();
        }
        return true;
    }
    default:
        return false;
    }
}

void Geometry::FinishBracketHandle()
{
    // The axis point handles have nothing to settle and return here, which also skips the
    // occlusion update.
    if (m_handle.kind != BracketGizmoHandle && m_handle.kind != MotionGizmoHandle)
        return;
    const auto visible = [this](int toothIndex) {
        const GeometryObject* tooth = GetToothObjectOrJaw(static_cast<unsigned>(toothIndex));
        // Also guards the dereferences in the loops below, since a missing tooth counts as not
        // visible.
        return tooth && tooth->IsVisible();
    };
    if (m_handle.kind == BracketGizmoHandle) {
        // Goes over the brackets of all visible teeth, not just the dragged one; hidden teeth keep
        // theirs as they are.
        for (auto& entry : m_toothBrackets) {
            if (!visible(entry.first))
                continue;
            entry.second->FinishDrag(GetToothSurface(*GetToothObjectOrJaw(static_cast<unsigned>(entry.first))));
            NotifyRepaint();
            NotifyComponentsChanged();
        }
    } else {
        for (auto& entry : m_toothMotions) {
            if (!visible(entry.first))
                continue;
            MotionFitContext fit(*this, entry.first);
            entry.second->FinishDrag(*fit.GetTooth(), fit.GetScene());
            NotifyRepaint();
            NotifyComponentsChanged();
        }
    }
    // Done once, after the last FinishDrag, so the contacts are computed for the final positions,
    // and only while they are shown.
    if (m_parameters.occlusionShown)
        UpdateOcclusion();
}

} // namespace Zelk::Geometry
