/*
 * Decides which on-screen handle a mouse press hits, drags it and closes the drag.
 * CheckMoveAdditionalPoint tries the handle groups in a fixed order and leaves kind, index and
 * axis in m_handle; MoveAdditionalPoint dispatches on that kind for every mouse step, and
 * MoveAdditionalPointFinished runs the follow-up work before clearing it. In the drags handled
 * here, firstMove marks the step that records for undo, so a whole drag undoes at once.
 * CheckMoveSelectionAxis and CheckMoveImplantAxis leave m_handle alone and just return the handle
 * bit found. Points are mostly stored in scene coordinates and shifted in the frame reached
 * through the inverse global matrix.
 */
#include "zelk/geometry/Geometry.h"

#include "zelk/arches/ArchCurve.h"
#include "zelk/arches/GavartArch.h"
#include "zelk/contours/CutTeethGlobals.h"
#include "zelk/geometry/ArchPositioningPoint.h"
#include "zelk/geometry/BigImageWithMatrix.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/GeometryObjectTypes.h"
#include "zelk/geometry/HistoryStepScope.h"
#include "zelk/geometry/Moveable.h"
#include "zelk/geometry/ParameterChange.h"
#include "zelk/history/Gesture.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/history/HistorySet.h"
#include "zelk/math/GeometryObjectPoint.h"
#include "zelk/math/Plane.h"
#include "zelk/math/ValueForms.h"
#include "zelk/math/Vector.h"
#include "zelk/utils/KeyboardState.h"

#include <algorithm>
#include <memory>

namespace Zelk::Geometry {

namespace {

// Screen distance (normalized device units) within which a tripod arm is grabbed.
constexpr float kArmPickDistance = 0.03f;
// Smallest distance from the midline, along local x, that a dragged condyle point may reach.
constexpr float kCondyleLimit = 5.0f;

} // namespace

// Projects the point and its three arm ends to the screen and returns the bit of the first arm
// close to (x, y): 1 for x, 2 for y, 4 for z, 0 for none. Where arms overlap on screen, the lower
// bit wins.
int Geometry::PickAxisHandleNear(
    const Math::Point& p, float length, const Math::Matrix& matrix, float x, float y)
{
    // The x and y arms run towards negative coordinates and only the z arm towards positive ones.
    const Math::Point ends[3]
        = { p - Math::Vector(length, 0, 0), p - Math::Vector(0, length, 0), p + Math::Vector(0, 0, length) };
    static const int kAxes[3] = { 1, 2, 4 };
    Math::Point a = p * matrix;
    a.z = 0.0f;
    const Math::Point s(x, y, 0.0f);
    for (int i = 0; i < 3; ++i) {
        Math::Point b = ends[i] * matrix;
        b.z = 0.0f;
        const float span = a.Distance(b);
        // An arm seen end-on shrinks to one point and gives no line to measure from, so it can't
        // be grabbed. The negated test also skips a span that is not a number.
        if (!(span > 0.0f))
            continue;
        // The third point lies straight in front of b, so the plane stands upright on the arm's
        // screen line and the distance to it is the distance to that line.
        Math::Plane line;
        line.SetByPoints(a, b, b + Math::Vector(0, 0, 1));
        // The plane has no ends, so the two span tests cut it to the arm. With a at (0, 0) and b
        // at (0.2, 0), a press at (0.1, 0.01) hits, while (0.25, 0) lies on the line but 0.25 from
        // a, beyond the span of 0.2, and misses.
        if (line.GetDistance(s) < kArmPickDistance && s.Distance(a) < span && s.Distance(b) < span)
            return kAxes[i];
    }
    return 0;
}

// Binds the handle again to the frame's current matrix and position on every call, so fetch it
// through here rather than from the array. A bad index throws from at(); a negative one turns into
// a huge unsigned value and throws as well.
AxisHandle& Geometry::GetSliceFrameHandle(int index)
{
    AxisHandle& handle = m_sliceFrameHandles.at(static_cast<std::size_t>(index));
    const OpenGL::BigImageWithMatrix& frame = GetSliceFrame(index);
    handle.SetOwner(&frame.GetMatrix(), &frame.GetPosition());
    return handle;
}

// The order of the tests is the priority: the first group that reports a hit ends the search, so
// moving a block changes which of two overlapping handles wins.
bool Geometry::CheckMoveAdditionalPoint(
    float x, float y, const Math::Matrix& view, int width, int height, bool testOnly)
{
    const Math::Matrix& global = m_parameters.globalMatrix;
    // Goes straight from local coordinates to the screen, which is why scene points are multiplied
    // by inverseGlobal before they are tested with r.
    const Math::Matrix r = Product(view, global);
    const Math::Matrix inverseGlobal = Inverse(global);
    // Clears the previous grab first, so a press that hits nothing can't go on dragging the old
    // handle.
    m_handle.kind = NoHandle;
    m_handle.axis = 0;
    // Point handles write their axis on every call, what they grab only on a press.
    auto grabTripod = [&](const Math::Point& local, float length, HandleKind kind, int index) {
        return m_handle.GrabArm(PickAxisHandleNear(local, length, r, x, y), kind, index, testOnly);
    };

    // Fewer than three points offer no handles, and points beyond the third are never offered.
    if (m_parameters.planePoints.size() >= 3) {
        for (int i = 0; i < 3; ++i)
            if (grabTripod(m_parameters.planePoints[static_cast<std::size_t>(i)] * inverseGlobal,
                    kPlaneTripod, PlanePointHandle, i))
                return true;
    }
    const ArticulatorState& articulator = m_parameters.articulator;
    if (m_articulatorActive && !articulator.handlesHidden) {
        const Math::Point points[3]
            = { articulator.rightCondylePoint, articulator.leftCondylePoint, articulator.incisalPoint };
        // The incisal point stands last in the array, so a count of 2 drops exactly that one when
        // there is no jaw motion.
        const int count = m_hasJawMotion ? 3 : 2;
        for (int i = 0; i < count; ++i)
            if (grabTripod(points[i] * inverseGlobal, kPlaneTripod, ArticulatorPointHandle, i))
                return true;
    }
    if (CheckRegionNoteHandles(x, y, width, height, testOnly))
        return true;
    if (CheckArchCurveHandles(x, y, r, view, testOnly))
        return true;
    for (int jaw = 0; jaw < 2; ++jaw) {
        if (!m_archPositioning[jaw])
            continue;
        for (int i = 0; i < 4; ++i) {
            // The eight points lie in one array, jaw 0 in slots 0 to 3 and jaw 1 in 4 to 7. The
            // handle keeps only i, and the jaw goes into its kind; MoveAdditionalPoint rebuilds
            // the slot from both.
            const Math::Point& point = m_parameters.archPositioningPoints[jaw * 4 + i];
            if (IsArchPositioningPointPicked(point)
                && grabTripod(point * inverseGlobal, kPositioningTripod,
                    jaw == 0 ? UpperArchPositioningHandle : LowerArchPositioningHandle, i))
                return true;
        }
    }
    if (CheckArchHandles(x, y, r, view, testOnly))
        return true;
    if (CheckBracketHandles(x, y, view, testOnly))
        return true;
    if (IsToolOn(SceneTool::DrillGuidePicking)) {
        const int point = m_parameters.additionalPoints.PickOutlinePoint(x, y, r);
        if (point >= 0) {
            if (!testOnly) {
                m_handle.kind = DrillGuideOutlineHandle;
                m_handle.index = point;
            }
            return true;
        }
    }
    if (CheckCephalometryHandles(x, y, view, testOnly))
        return true;
    if (CheckSetupToothHandle(x, y, r, testOnly))
        return true;
    for (int frame = 0; frame < 4; ++frame) {
        const AxisHandle& handle = GetSliceFrameHandle(frame);
        if (!handle.IsShown())
            continue;
        const int arrow = handle.PickAxis(x, y, r);
        if (arrow == AxisHandle::None)
            continue;
        m_handle.kind = SliceFrameArrowHandle;
        m_handle.index = frame;
        // Translates the arrow into the same 1, 2, 4 bits the tripods use, because
        // MoveAdditionalPoint compares the axis with these values.
        m_handle.axis = arrow == AxisHandle::ArrowX ? 1 : arrow == AxisHandle::ArrowY ? 2 : 4;
        return true;
    }
    return false;
}

// Shifts a scene point along one local axis: into the local frame, one component of delta added,
// and back. The delta must therefore be given in local coordinates. An axis other than 1, 2 or 4
// adds nothing.
void Geometry::MoveAxisStep(Math::Point& scenePoint, int axis, const Math::Vector& delta)
{
    const Math::Matrix& global = m_parameters.globalMatrix;
    Math::Point local = scenePoint * Inverse(global);
    if (axis == 1)
        local.x += delta.x;
    else if (axis == 2)
        local.y += delta.y;
    else if (axis == 4)
        local.z += delta.z;
    scenePoint = local * global;
}

// Applies one mouse step to the grabbed handle. Cases that break reach the geometry notification
// after the switch; the arch and arch curve cases return and bypass it.
void Geometry::MoveAdditionalPoint(const Math::Matrix& view, const Math::Point& from, const Math::Point& to,
    const Math::Vector& delta, bool firstMove)
{
    GeometryParameters& p = m_parameters;
    const int index = m_handle.index;
    switch (m_handle.kind) {
    case PlanePointHandle:
        // The number of points isn't fixed, so the index is checked against the current size on
        // each step.
        if (index < 0 || index >= static_cast<int>(p.planePoints.size()))
            break;
        // Has to come before the change, since the undo step must hold the positions from before
        // the drag.
        if (firstMove)
            AddParametersToHistory(nullptr);
        {
            // The first move recorded the drag's undo step; the caller refreshes.
            std::vector<Math::Point> points = p.planePoints;
            // Works on a copy and passes it through the setter, leaving the stored points
            // untouched until then.
            MoveAxisStep(points[static_cast<std::size_t>(index)], m_handle.axis, delta);
            ParameterChange stored(*this, nullptr, kStoreOnly);
            SetPlanePoints(std::move(points));
        }
        break;
    case ArticulatorPointHandle: {
        if (index < 0 || index > 2)
            break;
        if (firstMove) {
            m_articulatorDrag = true;
            // Starts the sum afresh for this drag; the later steps add to it.
            m_articulatorAccumulator = 0.0f;
            AddParametersToHistory(nullptr);
        }
        ArticulatorState& a = p.articulator;
        Math::Point* points[3] = { &a.rightCondylePoint, &a.leftCondylePoint, &a.incisalPoint };
        const Math::Matrix& global = p.globalMatrix;
        Math::Point local = *points[index] * Inverse(global);
        const Math::Point before = local;
        if (m_handle.axis == 1) {
            // The condyles keep their sides of the midline.
            local.x += delta.x;
            // Applies to the right (0) and left (1) condyle; the incisal point moves freely. With
            // x at 6 and a delta of -3 the right condyle would land on 3 and is held at 5.
            if (index == 0 && !(local.x > kCondyleLimit))
                local.x = kCondyleLimit;
            else if (index == 1 && !(local.x < -kCondyleLimit))
                local.x = -kCondyleLimit;
            // Sums the distance really moved, after the limit: going from 6 to 5 adds 1, even if
            // the mouse asked for 3. Steps in x and y count negatively, steps in z positively.
            m_articulatorAccumulator -= local.x - before.x;
        } else if (m_handle.axis == 2) {
            local.y += delta.y;
            m_articulatorAccumulator -= local.y - before.y;
        } else if (m_handle.axis == 4) {
            local.z += delta.z;
            m_articulatorAccumulator += local.z - before.z;
        }
        *points[index] = local * global;
        break;
    }
    case DrillGuideOutlineHandle: {
        Math::Point hit;
        // The outline point follows the spot picked under the mouse, not the delta. When the pick
        // finds nothing, this step leaves the outline as it is.
        if (!PickAdditionalPoint(to.x, to.y, view, hit))
            break;
        if (firstMove)
            AddParametersToHistory(nullptr);
        {
            DrillGuideRegion region = p.additionalPoints;
            region.MoveOutlinePoint(index, hit);
            ParameterChange stored(*this, nullptr, kStoreOnly);
            SetAdditionalPoints(std::move(region));
        }
        // Only the first step sends these two; MoveAdditionalPointFinished notifies the components
        // once more at the end.
        if (firstMove) {
            NotifyRepaint();
            NotifyComponentsChanged();
        }
        break;
    }
    case UpperArchPositioningHandle:
    case LowerArchPositioningHandle: {
        if (index < 0 || index > 3)
            break;
        if (firstMove)
            AddParametersToHistory(nullptr);
        {
            // The reverse of the split made when picking: lower arch with index 2 gives slot 4 + 2
            // = 6.
            const int slot = (m_handle.kind == LowerArchPositioningHandle ? 4 : 0) + index;
            const Math::Point& point = p.archPositioningPoints[slot];
            ParameterChange stored(*this, nullptr, kStoreOnly);
            // Adds the whole delta in the local frame, not just the component of the grabbed arm.
            StoreElement<&GeometryParameters::archPositioningPoints>(
                slot, (point * Inverse(p.globalMatrix) + delta) * p.globalMatrix);
        }
        // Must follow the store, as the arch is positioned from the points just written. Jaw 1 is
        // the lower one.
        PositionArchFromPoints(m_handle.kind == LowerArchPositioningHandle ? 1 : 0);
        break;
    }
    case ContourBracketAxisPointHandle:
    case BracketGizmoHandle:
    case BracketLongAxisPointHandle:
    case MotionGizmoHandle:
    case ContourBracketLongAxisPointHandle:
        MoveBracketHandle(view, from, to, delta, firstMove);
        break;
    case RegionNoteLabelHandle:
        MoveRegionNoteLabel(from, to, firstMove);
        break;
    case CephalometryPointHandle:
    case CephalometryHelpLineHandle:
        MoveCephalometryHandle(view, to, firstMove);
        break;
    case UpperArchHandle:
    case LowerArchHandle:
        MoveArchHandle(view, from, to, delta, firstMove);
        return;
    case UpperArchCurveHandle:
    case LowerArchCurveHandle:
        MoveArchCurveHandle(delta, firstMove);
        return;
    case SetupToothHandle:
        MoveSetupTooth(view, from, to, firstMove);
        break;
    case ImplantHandle:
        MoveImplantHandle(view, from, to, firstMove);
        break;
    case SliceFrameArrowHandle: {
        if (index < 0 || index > 3)
            break;
        // Keeps the component of the grabbed arrow and zeroes the other two, so the frame slides
        // along one axis.
        const float dx = m_handle.axis == 1 ? delta.x : 0.0f;
        const float dy = m_handle.axis == 2 ? delta.y : 0.0f;
        const float dz = m_handle.axis == 4 ? delta.z : 0.0f;
        // Only the first step uses the plain Translate; the others take the unrecorded variant, so
        // the drag doesn't pile up undo steps.
        if (firstMove)
            GetSliceFrame(index).Translate(dx, dy, dz);
        else
            GetSliceFrame(index).TranslateUnrecorded(dx, dy, dz);
        break;
    }
    default:
        break;
    }
    NotifyGeometryChanged();
}

// The follow-ups read m_handle.kind to know what was dragged, so the kind may only be cleared at
// the very end.
void Geometry::MoveAdditionalPointFinished()
{
    m_articulatorDrag = false;
    if (m_handle.kind == DrillGuideOutlineHandle)
        NotifyComponentsChanged();
    FinishBracketHandle();
    FinishArchHandleDrag();
    if ((m_handle.kind == UpperArchCurveHandle || m_handle.kind == LowerArchCurveHandle)
        && *Contours::GetArchCollisionCheckFlag() && AreCurvesDrawn() && !m_gavartArch->IsComplete()) {
        // The segmentation tab asked for it: the teeth make room for each other on the edited curve.
        const bool upper = m_handle.kind == UpperArchCurveHandle;
        if (Arches::ArchCurve* curve = upper ? m_upperArchCurve.get() : m_lowerArchCurve.get())
            curve->SpaceTeethAlongCurve(upper);
    }
    if (m_handle.kind == SetupToothHandle)
        FinishSetupToothHandle();
    if (m_handle.kind == ImplantHandle)
        FinishImplantHandle();
    // MoveSetupTooth raises the flag on its first step. The contacts are found again here because
    // the tooth has moved since; the flag drops even if the colouring is hidden or automatic
    // updating is off.
    if (m_handle.kind == SetupToothHandle && m_collisionsPending) {
        m_collisionsPending = false;
        if (IsOcclusionColouringShown() && m_parameters.automaticOcclusionUpdate) {
            m_collidingObjects = GetOpposingJawContacts(m_parameters.selectedObjectType);
            UpdateOcclusion();
        }
    }
    m_handle.kind = NoHandle;
    // Without this reset the next tooth drag would start with the turning or moving mode of the
    // last one.
    m_handle.dragMode = 0;
}

} // namespace Zelk::Geometry

namespace Zelk::Geometry {

// Returns one bit for the handle of the selected group or object under the mouse, or 0. Unlike the
// hover queries it is subject to the movement locks and tool states checked first.
int Geometry::CheckMoveSelectionAxis(const Math::Matrix& view, float x, float y, bool modeOne, bool modeFour)
{
    const bool anySwitch
        = std::any_of(m_manipulatorSwitches.begin(), m_manipulatorSwitches.end(), [](bool on) { return on; });
    if (!anySwitch || IsObjectMovementLocked() || !IsEditingAllowed() || !IsSelectedMoveableMovable()
        || IsToolOn(SceneTool::ArchHandles) || IsToolOn(SceneTool::BracketHandles))
        return 0;
    // Each arrow bit is followed by the ring bit of the same axis, and the first match wins. For
    // flags 12 (8 and 4) the result is 8, as 8 comes before 4 here.
    static const int kOrder[6] = { 1, 8, 2, 16, 4, 32 };
    const Math::Point screen(x, y, 0.0f);
    const int mode = modeOne ? 1 : 0;
    if (!m_parameters.selectionIsObject) {
        Moveable* group = GetGeometryGroupByID(m_parameters.selectedGroupId);
        if (!group)
            return 0;
        const int flags = group->HitTestHandles(GetDragMatrix(view, group), screen, mode);
        for (int part : kOrder)
            if (flags & part)
                return part;
        return 0;
    }
    GeometryObject* object = GetGeometryObjectOfType(m_parameters.selectedObjectType);
    if (!object)
        return 0;
    // The mode-four gizmo has no per-object switch here: every object offers it.
    Q_UNUSED(modeFour);
    const Math::Matrix matrix = GetDragMatrix(view, object);
    // Whatever is no attachment counts as free. An attachment is free only if its bracket
    // parameters allow it; otherwise it gets the narrower hit test and the filter below.
    const bool free = !object->IsAttachment() || object->GetObjectParameters().bracket.allowFreeMovement;
    const int flags = free ? object->HitTestHandles(matrix, screen, mode)
                           : object->HitTestAttachmentHandles(matrix, screen, mode);
    // A force offers just the handle with bit 4, compared as a whole: 4 together with another bit
    // gives 0.
    if (GeometryObjectTypes::IsForceType(object->GetType()))
        return flags == 4 ? 4 : 0;
    for (int part : kOrder) {
        // A fixed attachment slides on its tooth: no second arrow, no third ring.
        if (!free && (part == 8 || part == 2 || part == 32))
            continue;
        if (flags & part)
            return part;
    }
    return 0;
}

// Folds arrow and ring of an axis into one answer, so a hit on ring 16 returns 2 just as arrow 2
// does. The caller learns the axis but not which of the two was hit.
int Geometry::CheckMoveImplantAxis(const Math::Matrix& view, float x, float y, bool modeOne)
{
    const bool* layers = m_parameters.implantLayers;
    const bool anyLayer = layers[0] || layers[1] || layers[2] || layers[3];
    const int index = m_parameters.selectedImplant;
    // The range check guards the array access below; a negative index means no implant is
    // selected.
    if (IsImplantsMovementLocked() || !anyLayer || index < 0
        || index >= static_cast<int>(m_implants.items.size()))
        return 0;
    Moveable* implant = m_implants.items[static_cast<std::size_t>(index)];
    if (!implant->GetMoveableParameters().visible)
        return 0;
    const int flags = implant->HitTestHandles(
        Product(view, m_parameters.globalMatrix), Math::Point(x, y, 0.0f), modeOne ? 1 : 0);
    if (flags & (1 | 8))
        return 1;
    if (flags & (2 | 16))
        return 2;
    if (flags & (4 | 32))
        return 4;
    return 0;
}

// Set-up movement: with exactly one of Shift and Ctrl a press on the selected tooth or attachment
// (or a member of the selected group) grabs it; anything else hit nearer cancels the grab.
bool Geometry::CheckSetupToothHandle(float x, float y, const Math::Matrix& view, bool)
{
    constexpr int kSetupStep = 1000;
    const Utils::KeyboardState& keys = Utils::KeyboardState::Instance();
    const bool shift = keys.IsPressed(Qt::Key_Shift);
    const bool ctrl = keys.IsPressed(Qt::Key_Control);
    // The comparison of the two keys rejects both cases at once, neither pressed and both pressed.
    if (m_setupStepState.translationStep != kSetupStep || !HasSeparateTeeth() || shift == ctrl
        || m_parameters.bracketsOnWires || IsToolOn(SceneTool::BracketHandles)
        || IsToolOn(SceneTool::ArchHandles))
        return false;
    m_handle.kind = NoHandle;
    // This axis doesn't steer the drag; GetGrabbedHandleBits reports it for the cursor. Mind the
    // opposite numbering in MoveSetupTooth, where Shift is drag mode 2 and Ctrl is 1.
    m_handle.axis = shift ? 1 : 2;
    if (!IsEditingAllowed())
        return false;
    const auto filter = [this, &view](const Math::Point& ndc) { return PassesClipPlanes(ndc, view); };
    // Shared by all picks of the loop. There is no early exit, because a later object may still be
    // hit and replace the decision made for an earlier one.
    float depth = 10000.0f;
    for (Moveable* item : m_objects) {
        auto* object = dynamic_cast<GeometryObject*>(item);
        if (!object || !object->IsVisible() || object->IsMovementLocked())
            continue;
        // A member also has to pass the visibility and lock tests of its outermost group, since
        // that group is what a drag would move.
        const Moveable* outer = object->IsInGroup() ? GetOutermostGroup(object) : nullptr;
        if (outer && (!outer->IsVisible() || outer->IsMovementLocked()))
            continue;
        Math::GeometryObjectPoint hit;
        if (!object->PickPoint(x, y, depth, GetPickMatrix(view, object), hit, filter))
            continue;
        const int type = object->GetType();
        const bool movable = GeometryObjectTypes::IsToothType(type) || object->IsAttachment();
        const bool selected = m_parameters.selectionIsObject
            ? type == m_parameters.selectedObjectType
            : outer && GetOutermostGroupID(object) == m_parameters.selectedGroupId;
        if (movable && selected) {
            m_handle.kind = SetupToothHandle;
            // Holds the object's type, not a position in m_objects; MoveSetupTooth looks the
            // object up by it.
            m_handle.index = type;
        } else {
            m_handle.kind = NoHandle;
        }
    }
    // Gets the depth left by the loop and runs before the kind is read, so what it does to
    // m_handle still counts.
    CheckImplantHandle(x, y, view, depth);
    if (m_handle.kind == NoHandle)
        return false;
    NotifyGeometryChanged();
    return true;
}

// Turns the tooth with Shift or moves it with Ctrl, taking its outermost group along if it has
// one. The first step only records and prepares; the object starts to move with the second.
void Geometry::MoveSetupTooth(
    const Math::Matrix& view, const Math::Point& from, const Math::Point& to, bool firstMove)
{
    GeometryObject* object = GetGeometryObjectOfType(m_handle.index);
    if (!object)
        object = GetGeometryObjectOfType(0x10700);
    if (!object)
        return;
    const GeometryParameters& p = m_parameters;
    {
        // The dragged tooth is selected outside the drag's step.
        ParameterChange stored(*this, nullptr, kStoreOnly);
        SetSelectedObjectType(object->GetType());
    }
    // Takes both mouse points from the screen back to local coordinates, so d is the step in the
    // frame in which the item is turned and moved.
    const Math::Matrix inverse = Inverse(Product(view, p.globalMatrix));
    const Math::Point a = from * inverse;
    const Math::Point b = to * inverse;
    const Math::Vector d(b.x - a.x, b.y - a.y, b.z - a.z);
    Moveable* group = object->IsInGroup() ? GetOutermostGroup(object) : nullptr;
    const Utils::KeyboardState& keys = Utils::KeyboardState::Instance();

    // The whole drag is one step: the first move records, the later ones only move.
    std::unique_ptr<History::HistorySet> set;
    if (firstMove) {
        // Collects the display, the parameters and the item in one set, so that a single undo
        // restores them together.
        set = std::make_unique<History::HistorySet>();
        RecordOcclusionDisplay(set.get());
        m_collisionsPending = true;
        m_collidingObjects = GetOpposingJawContacts(object->GetType());
        AddParametersToHistory(set.get());
        Moveable* item = group ? group : object;
        item->AddToHistory(set.get());
        item->StoreDragStart();
    } else if (keys.IsPressed(Qt::Key_Shift) || m_handle.dragMode == 2) {
        // Remembers the mode, so the turn goes on after Shift is released. Shift is tested first:
        // pressing it during a move switches to turning, and from then on this branch is always
        // taken.
        m_handle.dragMode = 2;
        Moveable* item = group ? group : object;
        item->SetDragging(true);
        const bool lower = GeometryObjectTypes::IsLowerJawType(object->GetType());
        // The turn is the mouse step rotated by a quarter, with opposite signs for the two jaws: a
        // step of (0.2, 0.1) gives (0.1, -0.2) for the upper jaw and (-0.1, 0.2) for the lower.
        const Math::Vector turn = lower ? Math::Vector(-d.y, d.x, 0) : Math::Vector(d.y, -d.x, 0);
        {
            // The drag's start recorded the item.
            const History::GestureScope unrecorded(History::kUnrecorded);
            item->RotateInGlobalSpace(turn, nullptr, false);
        }
        if (group) {
            if (!group->IsVisible())
                return;
            DetectCollisionsOfGroup(GetGroupOwnId(group));
        } else {
            DetectCollisionsOfObject(object);
        }
    } else if (keys.IsPressed(Qt::Key_Control) || m_handle.dragMode == 1) {
        m_handle.dragMode = 1;
        (group ? static_cast<Moveable*>(group) : object)->SetDragging(true);
        if (group) {
            {
                const History::GestureScope unrecorded(History::kUnrecorded);
                group->MoveInLocalSpace(d, nullptr, false);
            }
            if (!group->IsVisible())
                return;
            DetectCollisionsOfGroup(GetGroupOwnId(group));
        } else {
            DetectCollisionsOfObject(object);
            // The movement restriction keeps the pivot near the jaw's bone points.
            if (IsRestrictedMoveAllowed(object, d)) {
                const History::GestureScope unrecorded(History::kUnrecorded);
                object->MoveInLocalSpace(d, nullptr, false);
            }
        }
    }
    // With automatic updating off the colours would no longer fit the moved tooth. The set is null
    // on all steps but the first.
    if (IsOcclusionColouringShown() && !p.automaticOcclusionUpdate)
        DropOcclusionDisplay(set.get());
    {
        // The first move recorded the block; the later ones add nothing to the step.
        ParameterChange stored(*this, nullptr, kStoreOnly);
        SetAlignerIndexPairs({});
        SetAlignerMapA({});
        SetAlignerMapB({});
    }
    // Only the first step has a set. It is handed over last, after every call above that receives
    // it, and release() gives up ownership here.
    if (set)
        History::HistoryManager::Instance().AddHistorySet(set.release());
}

} // namespace Zelk::Geometry
