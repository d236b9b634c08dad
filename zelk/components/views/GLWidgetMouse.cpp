// Mouse presses, drags and the hover cursor of the 3D view. The view keeps the drag state and
// turns pixels into camera steps; every change of the model is the scene's.
#include "zelk/components/views/GLWidget.h"

#include "zelk/components/views/BaseViewWidget.h"
#include "zelk/components/views/ViewCursors.h"
#include "zelk/components/views/ViewObjectHandler.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/PointDragSteps.h"
#include "zelk/geometry/SceneDisplaySettings.h"
#include "zelk/geometry/SceneDisplaySwitches.h"
#include "zelk/geometry/SceneAllInterfaces.h"
#include "zelk/geometry/picktools/PickToolHandler.h"
#include "zelk/geometry/picktools/PickToolRegistry.h"
#include "zelk/implants/Implant.h"
#include "zelk/measurements/MeasurementScene.h"
#include "zelk/opengl/Extensions.h"
#include "zelk/studies/Study.h"
#include "zelk/utils/KeyboardState.h"
#include "zelk/utils/Log.h"

#include <QGestureEvent>
#include <QMouseEvent>

#include <algorithm>

namespace Zelk::Components {

namespace {

// Routes mouse input so that a press chooses one target and the later moves and the release act on
// it. A press goes first to the point handles and the pick tool, then to the gizmos, and starts a
// camera drag if none of them took it. A move turns the distance from the last position into a
// step for the camera, an object, a picture or a point, depending on m_dragKind and the drag
// flags. The press sets m_cameraStepPending, and the first step that uses it clears it. The
// release finishes the scene's open edits and restores the gingiva. While rendering is disabled,
// input is dropped.
bool IsRenderingAllowed() { return OpenGL::Extensions::GetInstance()->IsRenderingEnabled(); }

// Lists the event types that event() swallows while rendering is disabled. A type missing here
// falls to the default and still reaches the widget, so a newly handled kind of input has to be
// added to the list.
bool IsInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Gesture:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
        return true;
    default:
        return false;
    }
}

// Both keys must be down at once. The answer comes from the shared keyboard state, which
// mouseMoveEvent refreshes from the event's modifiers before it asks.
bool IsControlShiftHeld()
{
    const Utils::KeyboardState& keys = Utils::KeyboardState::Instance();
    return keys.IsPressed(Qt::Key_Control) && keys.IsPressed(Qt::Key_Shift);
}

// The cursor of a gizmo part: red for the x parts, blue for y, yellow for z.
const char* GizmoCursor(int flags)
{
    // Flags are single bits in pairs per axis: 1, 2 and 4 are the arrows that move along x, y and
    // z, and 8, 16 and 32 are the other parts of the same axes. Flag 16, for example, gives the
    // blue cursor, while 0 or a combination such as 3 gets the plain one.
    if (flags == 1 || flags == 8)
        return "mouseleftred.png";
    if (flags == 2 || flags == 16)
        return "mouseleftblue.png";
    if (flags == 4 || flags == 32)
        return "mouseleftyellow.png";
    return "mouseleft.png";
}

// The selected attachment that must stay on its tooth: it slides over it instead of moving freely.
bool IsFixedAttachmentSelected(const Geometry::Geometry& scene)
{
    // With nothing selected the pointer is null and the answer is false, so callers need no check
    // of their own.
    const Geometry::GeometryObject* selected = ItemsOf(scene).GetSelectedGeometryObject();
    return selected && selected->IsAttachment() && !selected->IsFreeMovementAllowed();
}

} // namespace

bool GLWidget::event(QEvent* event)
{
    // While a worker runs the views do not react; paintGL draws nothing meanwhile. Paint and update
    // requests still reach the widget: one swallowed leaves Qt waiting for it, and the view never
    // painted again after the work (the segmentation steps stayed on the first one's picture).
    if (!IsRenderingAllowed() && IsInput(event->type())) {
        // The event is accepted and reported as handled, so it does not travel on to a parent
        // widget.
        event->accept();
        return true;
    }
    if (event->type() == QEvent::Gesture)
        return HandleGesture(static_cast<QGestureEvent*>(event));
    // Tab and Backtab must reach the view instead of moving the focus.
    if (event->type() == QEvent::KeyPress) {
        keyPressEvent(static_cast<QKeyEvent*>(event));
        return true;
    }
    // What is left, paint and update requests included, takes the base class's normal dispatch,
    // which also calls the mouse handlers below.
    return QGLWidget::event(event);
}

// Gives the z that the origin gets under m. Callers use it as the depth of their cursor points, so
// pixel distances are measured in the plane that passes through the origin parallel to the screen.
float GLWidget::GetOriginDepth(const Math::Matrix& m) const
{
    Math::Point origin(0.0f, 0.0f, 0.0f);
    origin.Transform(m);
    return origin.z;
}

// Both pixels are put at the same depth and taken back through the inverse of m, and the
// difference is the step. It is expressed in the coordinates that m maps from, so the caller
// chooses the space of the result by the matrix it passes.
Math::Vector GLWidget::UnprojectDelta(const QPoint& from, const QPoint& to, const Math::Matrix& m) const
{
    Math::Matrix inverse = m;
    // A matrix without an inverse gives a zero step, so the drag stands still instead of jumping
    // to undefined values.
    if (!inverse.Invert())
        return Math::Vector(0.0f, 0.0f, 0.0f);
    const float depth = GetOriginDepth(m);
    Math::Point a = ToNormalizedPoint(from.x(), from.y(), depth);
    Math::Point b = ToNormalizedPoint(to.x(), to.y(), depth);
    a.Transform(inverse);
    b.Transform(inverse);
    return Math::Vector(b.x - a.x, b.y - a.y, b.z - a.z);
}

void GLWidget::RecordPendingCameraStep()
{
    // The first step of a drag records the camera once, so the whole drag is one undo step.
    if (!m_cameraStepPending)
        return;
    // Cleared before recording, so later steps of the same drag return early. A press without any
    // movement never gets here and leaves no undo step.
    m_cameraStepPending = false;
    RecordCameraUndo(nullptr);
}

void GLWidget::SetViewCursor(const char* name)
{
    const QString fileName = QLatin1String(name);
    // Hovering calls this on every move, so an unchanged name returns before the cursor is looked
    // up and set again.
    if (fileName == m_cursorName)
        return;
    m_cursorName = fileName;
    setCursor(ViewCursors::Get(fileName));
}

// The order of the tests decides who owns the press: the middle button, then handles and tool,
// then the left button's targets, the right button's menu, picking, and last the layout buttons.
// Moving a test changes which target wins where two overlap.
void GLWidget::mousePressEvent(QMouseEvent* event)
{
    if (m_gestureState != 0)
        return;
    event->accept();
    if (m_owner && m_owner->GetViewState().activeGLWidget != this)
        emit FocusIn(this);
    if (!IsRenderingAllowed())
        return;
    // These marks belong to the previous press. They are cleared before any early return for a
    // button, so an old implant or point drag cannot leak into this one.
    m_additionalPointDrag = false;
    m_pointDragAfterPick = false;
    m_pressedImplant = nullptr;
    // The tool is remembered because the release must end the one that received the press, even if
    // another tool is chosen in between.
    if (const Geometry::Geometry* scene = GetGeometry())
        m_pressTool = PickingOf(*scene).GetPickTool();
    const QPoint position = event->pos();
    // The middle button is handled before the gingiva is saved and the handles are tried, so it
    // pans without touching a point or tool. The release then finds m_gingivaAlphaSaved false and
    // restores nothing.
    if (event->button() == Qt::MiddleButton) {
        m_lastMousePosition = position;
        m_middleDragActive = true;
        m_cameraStepPending = true;
        return;
    }
    Math::Matrix view;
    GetViewMatrix(view, true, true, true);
    Geometry::Geometry* scene = GetGeometry();
    if (scene) {
        // An object drag fades the gingiva; the release puts back what the press found.
        m_savedGingivaAlpha[0] = m_savedGingivaAlpha[1] = 1.0f;
        Geometry::GetGingivaTransparency(*scene, m_savedGingivaAlpha[0], m_savedGingivaAlpha[1]);
        m_gingivaAlphaSaved = true;
    }
    // A press taken here returns with m_leftDragActive still unset. Its moves are served by
    // MovePoints, which mouseMoveEvent calls before it looks at that flag.
    if (scene && PressHandles(*scene, position, view, event->button()))
        return;
    if (event->button() == Qt::LeftButton)
        PressLeft(position, view);
    // If the menu opened, the right press is used up and must not also pick a point below.
    if (event->button() == Qt::RightButton && OpenDistanceMenu(position))
        return;
    // In view mode 6 the left button picks as well; PressLeft matches this by starting no camera
    // drag in that mode.
    if (event->button() == Qt::RightButton || m_camera.viewMouseMode == 6)
        PickAtPress(position);
    if (m_showLayoutButtons) {
        if (m_overlayAreas[12].contains(position))
            emit SetFullScreenView(this);
        else if (m_overlayAreas[13].contains(position))
            emit Set2x2View(this);
        else if (m_overlayAreas[14].contains(position))
            emit Set1x3View(this);
    }
}

// Offers the press to the draggable points and then to the active tool, and returns true as soon
// as one takes it. False lets mousePressEvent carry on with its own targets.
bool GLWidget::PressHandles(
    Geometry::Geometry& scene, const QPoint& position, const Math::Matrix& view, Qt::MouseButton button)
{
    // A view without an owner counts as showing its objects, so it can still be used by itself.
    const bool objects = m_owner ? m_owner->AreObjectsShownIn(this) : true;
    if (!objects)
        return false;
    float nx = 0.0f, ny = 0.0f;
    ToNormalized(position.x(), position.y(), nx, ny);
    // Without an owner the range runs from 0 to 0xFFFFFFFE, which is nearly every unsigned value.
    // The same default is used in MakeToolEvent and UpdateCursor, and the three must agree or the
    // hover would promise something the press does not take.
    const unsigned first = m_owner ? m_owner->GetFirstPickType(this) : 0u;
    const unsigned last = m_owner ? m_owner->GetLastPickType(this) : 0xFFFFFFFEu;
    // The last argument is true because this is a press; UpdateCursor asks the same question with
    // false while it merely hovers.
    if (m_secondModelView && PickingOf(scene).CheckMoveSuperimpositionPoint(nx, ny, view, first, last, true))
        return true;
    if (m_dragsSuperimpositionTargets
        && PickingOf(scene).CheckMoveSuperimpositionVolumePoint(nx, ny, view, true))
        return true;
    // While a tooth is contoured its right clicks are its points, also where they land on a
    // neighbour's contour at the contact; the left button grabs contour points.
    const bool contouring
        = button == Qt::RightButton && PickingOf(scene).GetPickTool() == Geometry::PickTool::ToothContour;
    if (!contouring && PickingOf(scene).CheckMoveGeometryObjectPoint(nx, ny, view, true))
        return true;
    // The tool comes last, so an existing point under the cursor is grabbed before the tool can
    // treat the press as a new one.
    return PickingOf(scene).GetPickToolHandler().Press(scene, MakeToolEvent(position, view));
}

// Bundles the cursor, its pick ray and the type range, so that press, move and hover describe the
// mouse to a tool in the same way.
Geometry::PickToolEvent GLWidget::MakeToolEvent(const QPoint& position, const Math::Matrix& view)
{
    Geometry::PickToolEvent event;
    ToNormalized(position.x(), position.y(), event.x, event.y);
    // This is a pointer to the caller's matrix, not a copy, so the event may be used only while
    // that matrix lives. The callers here pass the event straight into one call.
    event.view = &view;
    Math::Point nearPoint, farPoint;
    GetPickRay(event.x, event.y, view, nearPoint, farPoint);
    // The direction is the full distance from near to far point and is not normalized: from (0, 0,
    // 1) to (0, 0, 9) it is (0, 0, 8). A length measured along it has to allow for that.
    const Math::Point d = farPoint - nearPoint;
    event.rayStart = nearPoint;
    event.rayDirection = Math::Vector(d.x, d.y, d.z);
    event.firstType = m_owner ? m_owner->GetFirstPickType(this) : 0u;
    event.lastType = m_owner ? m_owner->GetLastPickType(this) : 0xFFFFFFFEu;
    // A drag that began with a pick for the tool, with the button still held.
    event.afterPick = m_pointDragAfterPick && m_leftDragActive;
    return event;
}

// Looks for a target in a fixed order: picture handle, implant gizmo, selection gizmo, additional
// point, then the view itself. The first hit sets the drag state that mouseMoveEvent reads later.
void GLWidget::PressLeft(const QPoint& position, const Math::Matrix& view)
{
    // The middle half of the view in both directions counts as central. At 800 by 600 pixels that
    // is x from 201 to 599 and y from 151 to 449. RotateStep uses the answer for the whole drag,
    // so crossing the border does not change the kind of turn.
    const int w = width(), h = height();
    m_centralPress = position.x() > w / 4 && position.x() < w - w / 4 && position.y() > h / 4
        && position.y() < h - h / 4;
    float nx = 0.0f, ny = 0.0f;
    ToNormalized(position.x(), position.y(), nx, ny);

    // Alt sets the pivot of the turn to the surface point under the cursor.
    m_pivotMarkerShown = false;
    Geometry::Geometry* scene = GetGeometry();
    if (m_study && scene && Utils::KeyboardState::Instance().IsPressed(Qt::Key_Alt)
        && (!m_owner || m_owner->AreObjectsShownIn(this))) {
        Math::GeometryObjectPoint hit;
        // If the ray misses every surface the marker stays hidden, and RotateStep then turns
        // without a pivot.
        if (PickGeometryObjectPoint(nx, ny, view, hit)) {
            m_pivotPoint = hit.position * ItemsOf(*scene).GetGeometryObjectMatrix(hit.objectType);
            m_pivotMarkerShown = true;
        }
    }

    // Reset before the search, so that a press on nothing does not continue the kind of an earlier
    // drag.
    m_dragKind = NoDrag;
    // The mode numbers follow ObjectDragStep: 1 turns, 2 moves, 3 shifts the pivot and 4 scales.
    const int objectMode = m_camera.objectMouseMode;
    // Turning or moving what was pressed on keeps the gingiva as it is (see ObjectDragStep); a
    // fixed attachment takes the handle under the cursor for its slide over the tooth.
    if (m_study && m_owner && scene && (objectMode == 1 || objectMode == 2)) {
        if (IsFixedAttachmentSelected(*scene))
            AppliancesOf(*scene).AttachmentDragStart(view, Math::Point(nx, ny, 0.0f));
        else
            m_pressOnSelection = DisplayOf(*scene).IsOnSelected(view, nx, ny);
    }
    if (m_study && m_owner && scene && objectMode >= 1 && objectMode <= 4) {
        // Scaling has no picture handle: a press in that mode goes on to the gizmos.
        if (m_owner->AllowsPictureDrag() && objectMode <= 3
            && CephalometryOf(*scene).CheckPictureDrag(view, nx, ny, objectMode == 1) != 0)
            m_dragKind = PictureDrag;
        else if (m_owner->AllowsImplantGizmo()
            && PickingOf(*scene).CheckMoveImplantAxis(view, nx, ny, objectMode == 1) != 0)
            m_dragKind = ImplantDrag;
        else if (m_owner->AreObjectsShownIn(this) && m_owner->AllowsObjectGizmo()
            && PickingOf(*scene).CheckMoveSelectionAxis(view, nx, ny, objectMode == 1, objectMode == 4) != 0)
            m_dragKind = GizmoDrag;
        // A gizmo that was hit ends the search, so the same press cannot start a camera drag too.
        // The position is stored because the first move measures its step from it.
        if (m_dragKind != NoDrag) {
            m_lastMousePosition = position;
            m_leftDragActive = true;
            m_cameraStepPending = true;
            return;
        }
    }
    if (scene && PickingOf(*scene).CheckMoveAdditionalPoint(nx, ny, view, width(), height(), false)) {
        m_additionalPointDrag = true;
        m_lastMousePosition = position;
        m_leftDragActive = true;
        m_cameraStepPending = true;
        return;
    }
    // A click on an implant tells the layout which one; a drag from it still turns the view.
    if (m_study && scene) {
        // This is null if no implant lies under the cursor. The press goes on to start a camera
        // drag either way, and mouseMoveEvent drops the implant once the mouse has travelled more
        // than 3 pixels, counted as horizontal plus vertical distance: (2, 1) is still a click,
        // (2, 2) is not.
        m_pressedImplant = PickImplant(nx, ny, view);
        m_implantPressPosition = position;
    }
    if (m_camera.viewMouseMode != 6) {
        m_lastMousePosition = position;
        m_leftDragActive = true;
        m_cameraStepPending = true;
        m_dragKind = CameraDrag;
        // The mode is copied at the press, so switching the view mode during a drag does not
        // change what that drag does.
        m_capturedViewMouseMode = m_camera.viewMouseMode;
    }
}

// Handles one movement in order of priority: middle-button pan, points and tool, hover, then the
// left drag chosen at the press. The earlier branches return, so at most one target reacts to a
// move.
void GLWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (m_gestureState != 0)
        return;
    // The keys are taken from the mouse event because a key pressed or let go while another window
    // had the focus may never reach this view. This comes first, since later steps ask for Control
    // and Shift.
    Utils::KeyboardState& keys = Utils::KeyboardState::Instance();
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    keys.SetPressed(Qt::Key_Shift, modifiers & Qt::ShiftModifier);
    keys.SetPressed(Qt::Key_Control, modifiers & Qt::ControlModifier);
    keys.SetPressed(Qt::Key_Alt, modifiers & Qt::AltModifier);
    event->accept();
    // With no button down no drag can be running. This ends a drag whose release never arrived,
    // which would otherwise go on following the mouse.
    if (event->buttons() == Qt::NoButton) {
        m_leftDragActive = false;
        m_rightButtonHeld = false;
        m_middleDragActive = false;
    }
    if (!IsRenderingAllowed())
        return;
    const QPoint position = event->pos();
    // A press that became a drag is no click on its implant.
    if (m_pressedImplant && (position - m_implantPressPosition).manhattanLength() > 3)
        m_pressedImplant = nullptr;

    // With a locked camera the middle drag is ignored and the move goes on to the points and the
    // hover cursor.
    if (m_middleDragActive && !IsCameraLocked()) {
        TranslateStep(position);
        m_lastMousePosition = position;
        return;
    }
    Geometry::Geometry* scene = GetGeometry();
    Math::Matrix view;
    GetViewMatrix(view, true, true, true);
    if (m_study && m_owner && scene && MovePoints(*scene, position, view))
        return;

    // Without a left drag the move is a hover, or belongs to another button, and just the cursor
    // is brought up to date.
    if (!m_leftDragActive) {
        UpdateCursor(position);
        return;
    }
    if (IsCameraLocked())
        return;
    if (m_additionalPointDrag) {
        if (scene) {
            const float depth = GetOriginDepth(view);
            const Math::Point from = ToNormalizedPoint(m_lastMousePosition.x(), m_lastMousePosition.y(), depth);
            const Math::Point to = ToNormalizedPoint(position.x(), position.y(), depth);
            PickingOf(*scene).MoveAdditionalPoint(
                view, from, to, UnprojectDelta(m_lastMousePosition, position, view), m_cameraStepPending);
        }
        // This drag does not move the camera, so the flag is cleared without a camera undo step.
        // It was passed on above as the mark of the drag's first step.
        m_cameraStepPending = false;
    } else if (m_dragKind == ImplantDrag && !m_pointDragAfterPick) {
        // The implant's gizmo holds the press; the implant itself does not follow the mouse.
    } else if ((m_dragKind == GizmoDrag && !m_pointDragAfterPick) || IsControlShiftHeld()) {
        ObjectDragStep(position);
    } else if (m_dragKind == CameraDrag || m_pointDragAfterPick) {
        // A drag that follows a pick turns the view whatever the view mode is, because the press
        // may not have captured a mode for it.
        const int mode = m_pointDragAfterPick ? 1 : m_capturedViewMouseMode;
        if (mode == 1)
            RotateStep(position);
        else if (mode == 2)
            TranslateStep(position);
        else if (mode == 3)
            ZoomStep(position);
        else
            UpdateCursor(position);
    } else if (m_dragKind == PictureDrag) {
        PictureDragStep(position);
    }
    // Each step is relative, so the position must advance after the step has been applied.
    // Advancing it earlier would make every step zero.
    m_lastMousePosition = position;
}

// Returns true when a point or the tool owns the move, which keeps the camera and the cursor code
// away from it. The caller has already checked that m_owner is set.
bool GLWidget::MovePoints(Geometry::Geometry& scene, const QPoint& position, const Math::Matrix& view)
{
    const bool objects = m_owner->AreObjectsShownIn(this);
    if (!objects)
        return false;
    float nx = 0.0f, ny = 0.0f;
    ToNormalized(position.x(), position.y(), nx, ny);
    const unsigned first = m_owner->GetFirstPickType(this);
    const unsigned last = m_owner->GetLastPickType(this);
    if (m_secondModelView && PickingOf(scene).IsListPointDragged(Geometry::ScenePicking::kModelList)) {
        PickingOf(scene).MoveSuperimpositionPoint(nx, ny, view, first, last);
        return true;
    }
    if (m_dragsSuperimpositionTargets
        && PickingOf(scene).IsListPointDragged(Geometry::ScenePicking::kReferenceList)) {
        // The second list holds places: on a surface where one lies under the cursor, else in the volume.
        Math::GeometryObjectPoint hit;
        Math::Point world;
        Math::VolumePoint voxel;
        if (PickGeometryObjectPoint(nx, ny, view, hit)
            && MeasurementsOf(&scene)->GetGeometryObjectPointWorldPosition(hit, world))
            PickingOf(scene).MoveSuperimpositionVolumePoint(Math::VolumePoint(world, 0));
        else if (PickVolumePoint(nx, ny, view, voxel))
            PickingOf(scene).MoveSuperimpositionVolumePoint(voxel);
        // The move is used up even if neither a surface nor the volume was hit. The point then
        // stays where it was and the view does not turn under it.
        return true;
    }
    if (PickingOf(scene).GetPickToolHandler().Move(scene, MakeToolEvent(position, view)))
        return true;
    if (PickingOf(scene).GetPointDragKind() != 0) {
        // A measurement point goes to the volume where the volume lies nearer than the surface.
        Math::VolumePoint voxel;
        if (DisplayOf(scene).IsToolOn(Geometry::SceneTool::MeasurementEditing)
            && PickVolumePoint(nx, ny, view, voxel)) {
            Math::GeometryObjectPoint hit;
            // A missed surface leaves the volume as the only place, so it counts as nearer without
            // a comparison.
            bool volumeNearer = !PickGeometryObjectPoint(nx, ny, view, hit);
            if (!volumeNearer) {
                // The surface hit is in its object's own coordinates and must first go through the
                // object's matrix. After that both points are moved into view space, where their
                // depths can be compared.
                Math::Point onObject = hit.position * ItemsOf(scene).GetGeometryObjectMatrix(hit.objectType);
                onObject.Transform(view);
                Math::Point inVolume = voxel.position;
                inVolume.Transform(view);
                // The smaller z wins and a tie goes to the volume: volume 12 against surface 15
                // chooses the volume, 15 against 12 the surface.
                volumeNearer = inVolume.z <= onObject.z;
            }
            if (volumeNearer && Geometry::MoveMeasurementPointInVolume(scene, voxel.position))
                return true;
        }
        // This is also the fallback when the volume lies nearer but the point could not be moved
        // into it.
        PickingOf(scene).MoveGeometryObjectPoint(nx, ny, view, first, last);
        return true;
    }
    return false;
}

// Builds a small turn from the pixel step, multiplies it in front of the current rotation and
// stores the result as clean angles plus a shift of the translation.
void GLWidget::RotateStep(const QPoint& position)
{
    RecordPendingCameraStep();
    const float dx = static_cast<float>(position.x() - m_lastMousePosition.x());
    const float dy = static_cast<float>(position.y() - m_lastMousePosition.y());
    Math::Matrix increment;
    if (m_centralPress) {
        // About the screen axes, one degree per pixel: dy about (-1, 0, 0), then dx about (0, -1, 0).
        increment.RotateY(-dx);
        increment.RotateX(-dy);
    } else {
        // The outer ring turns about the view axis, by how far the cursor is from the centre.
        const float w = static_cast<float>(width()), h = static_cast<float>(height());
        // The weights a and b grow from 0 at the centre line to 1 a quarter of the view away and
        // stay there, so the turn does not jump. In a view 800 by 600 with the cursor at (400,
        // 375) and dx = 10, a is -5 and b is 0, which gives RotateZ(2.5).
        const float x = static_cast<float>(position.x()), y = static_cast<float>(position.y());
        float a = 0.0f, b = 0.0f;
        if (y > h / 2)
            a = y < h / 2 + h / 4 ? -(y - 0.5f * h) * dx / (0.25f * h) : -dx;
        else
            a = y > h / 4 ? (1.0f - (y - 0.25f * h) / (0.25f * h)) * dx : dx;
        if (x > w / 2)
            b = x < w / 2 + w / 4 ? (x - 0.5f * w) * dy / (0.25f * w) : dy;
        else
            b = x > w / 4 ? -(1.0f - (x - 0.25f * w) / (0.25f * w)) * dy : -dy;
        increment.RotateZ(-0.5f * (a + b));
    }
    if (m_pivotMarkerShown) {
        // About the pivot: there, turn, and back.
        Math::Point pivot = m_pivotPoint;
        // The pivot was stored in scene coordinates, while the increment acts after the camera
        // rotation, so the pivot has to be rotated first.
        pivot.Transform(m_camera.rotation);
        Math::Matrix about;
        about.Translate(pivot.x, pivot.y, pivot.z);
        about.Multiply(increment);
        about.Translate(-pivot.x, -pivot.y, -pivot.z);
        increment = about;
    }
    Math::Matrix product = increment;
    product.Multiply(m_camera.rotation);
    // Rebuilt from its angles, so rounding never skews the rotation over a long drag.
    Math::Point angles;
    product.GetEulerAngles(angles);
    Math::Matrix rotation;
    rotation.RotateZ(angles.z);
    rotation.RotateY(angles.y);
    rotation.RotateX(angles.x);
    m_camera.rotation = rotation;
    // Rebuilding from angles drops the shift that a turn about a pivot brings, so it is added to
    // the translation here. Without a pivot it is zero. For a pivot p and a turn R it is p - R p,
    // which keeps p in place on the screen.
    m_camera.translation = m_camera.translation
        + Math::Point(static_cast<float>(product[12]), static_cast<float>(product[13]), static_cast<float>(product[14]));
    update();
    // The owner receives the increment with the pivot included, not the finished rotation, so it
    // is a step and not a state.
    if (m_owner)
        m_owner->ViewRotated(increment, this);
}

void GLWidget::TranslateStep(const QPoint& position)
{
    RecordPendingCameraStep();
    Math::Matrix m;
    GetViewMatrix(m, false, true, true);
    // The scene point under the cursor follows the cursor.
    const Math::Vector delta = UnprojectDelta(m_lastMousePosition, position, m);
    // The step was unprojected through a matrix built with other flags than the full view, so it
    // comes out in the coordinates in which the translation is added.
    m_camera.translation = m_camera.translation + Math::Point(delta.x, delta.y, delta.z);
    update();
    if (m_owner)
        m_owner->ViewPanned(delta, this);
}

// Adds the three parts of the unprojected step into one signed number, so the direction of the
// drag decides between larger and smaller zoom.
void GLWidget::ZoomStep(const QPoint& position)
{
    RecordPendingCameraStep();
    Math::Matrix m;
    GetViewMatrix(m, false, false, true);
    const Math::Vector delta = UnprojectDelta(m_lastMousePosition, position, m);
    // A step whose parts add up to 5 gives -0.1 and takes the zoom from 1.0 to 0.9. The clamp
    // below keeps the result between 0.1 and 5, so it can never reach zero or turn negative.
    const float d = (delta.x + delta.y + delta.z) * -0.02f;
    m_camera.zoom = std::clamp(m_camera.zoom + d, 0.1f, 5.0f);
    update();
    if (m_owner)
        m_owner->ViewZoomed(d, this);
}

// Runs for a gizmo drag, and also for other left drags while Control and Shift are held, where it
// turns or moves the selection whatever the object mode is.
void GLWidget::ObjectDragStep(const QPoint& position)
{
    const int mode = m_camera.objectMouseMode;
    const bool controlShift = IsControlShiftHeld();
    Geometry::Geometry* scene = GetGeometry();
    if (!scene || !(controlShift || (mode >= 1 && mode <= 4)))
        return;
    if (m_owner && !m_owner->AreObjectsShownIn(this))
        return;
    Math::Matrix view;
    GetViewMatrix(view, true, true, true);
    // The scene's global matrix is applied before the view, so the step comes out in the
    // coordinates that lie ahead of that matrix. The last position, by contrast, stays in
    // normalized view coordinates.
    Math::Matrix sceneView = view;
    sceneView.Multiply(ParametersOf(*scene).GetParameters().globalMatrix);
    const Math::Vector delta = UnprojectDelta(m_lastMousePosition, position, sceneView);
    const Math::Point last = ToNormalizedPoint(m_lastMousePosition.x(), m_lastMousePosition.y(), GetOriginDepth(view));
    // The flag is read and then cleared, so the scene learns which step opens the drag. No camera
    // undo is recorded, since the camera stays still.
    const bool first = m_cameraStepPending;
    m_cameraStepPending = false;
    if ((mode == 1 || mode == 2 || controlShift) && IsFixedAttachmentSelected(*scene)) {
        AppliancesOf(*scene).AttachmentDrag(
            view, last, ToNormalizedPoint(position.x(), position.y(), GetOriginDepth(view)));
        return;
    }
    // The gingiva goes half transparent while a selection is moved or turned, so teeth show through.
    const bool fade = (mode == 1 || mode == 2 || controlShift)
        && !(mode == 1 && !controlShift && m_pressOnSelection && ItemsOf(*scene).GetSelectedGeometryObject());
    if (fade)
        Geometry::SetJawsTransparency(*scene, 0.5f);
    if (mode == 1 || controlShift) {
        // An arrow moves, a ring turns.
        const int handle = PickingOf(*scene).CheckMoveSelectionAxis(view, last.x, last.y, true, false);
        // Flags 1, 2 and 4 are the arrows. Everything else turns, including 0, which occurs when
        // Control and Shift are held away from any handle.
        if (handle == 1 || handle == 2 || handle == 4)
            DisplayOf(*scene).DragSelectedMove(view, last, delta, first);
        else
            DisplayOf(*scene).DragSelectedRotate(view, last, delta, delta, first);
    } else if (mode == 2) {
        DisplayOf(*scene).DragSelectedMove(view, last, delta, first);
    } else if (mode == 3) {
        DisplayOf(*scene).DragSelectedPivot(view, last, delta, first);
    } else if (mode == 4) {
        DisplayOf(*scene).DragSelectedScale(view, last, delta, first);
    }
}

// Modes 1, 2 and 3 turn the picture, move it and move its centre. Mode 4 is refused, in line with
// PressLeft, which starts no picture drag for it.
void GLWidget::PictureDragStep(const QPoint& position)
{
    Geometry::Geometry* scene = GetGeometry();
    const int mode = m_camera.objectMouseMode;
    if (!scene || mode < 1 || mode > 3)
        return;
    Math::Matrix view;
    GetViewMatrix(view, true, true, true);
    const float depth = GetOriginDepth(view);
    const Math::Point last = ToNormalizedPoint(m_lastMousePosition.x(), m_lastMousePosition.y(), depth);
    const Math::Point now = ToNormalizedPoint(position.x(), position.y(), depth);
    // The picture's step stays in normalized view coordinates and has no depth part, unlike the
    // unprojected step of ObjectDragStep.
    const Math::Vector delta(now.x - last.x, now.y - last.y, 0.0f);
    const bool first = m_cameraStepPending;
    m_cameraStepPending = false;
    if (mode == 1)
        CephalometryOf(*scene).RotatePictureStep(view, last, delta, first);
    else if (mode == 2)
        CephalometryOf(*scene).MovePictureStep(view, last, delta, first);
    else
        CephalometryOf(*scene).MovePictureCenterStep(view, last, delta, first);
}

// Tests the targets under the cursor and stops at the first hit, so the cursor announces what a
// press there would take. A new press target needs its counterpart here.
void GLWidget::UpdateCursor(const QPoint& position)
{
    Geometry::Geometry* scene = GetGeometry();
    // During a left drag the plain cursor is shown and no target is tested.
    if (!m_study || !scene || m_rightButtonHeld || m_leftDragActive) {
        SetViewCursor("main.png");
        return;
    }
    const bool objects = m_owner ? m_owner->AreObjectsShownIn(this) : true;
    Math::Matrix view;
    GetViewMatrix(view, true, true, true);
    float nx = 0.0f, ny = 0.0f;
    ToNormalized(position.x(), position.y(), nx, ny);
    const int mode = m_camera.objectMouseMode;
    const bool gizmoAllowed = objects && (!m_owner || m_owner->AllowsObjectGizmo());
    if (gizmoAllowed && ((mode >= 1 && mode <= 3) || IsControlShiftHeld())) {
        const int flags = PickingOf(*scene).CheckMoveSelectionAxis(
            view, nx, ny, mode == 1 || IsControlShiftHeld(), false);
        if (flags != 0) {
            // The handle under the cursor is the one the next drag takes.
            const Geometry::GeometryParameters& parameters = ParametersOf(*scene).GetParameters();
            // The selection is either a single object or a group, and both are handled through
            // their common Moveable base. A lookup that finds nothing leaves the axis unmarked,
            // but the cursor still changes.
            if (Geometry::Moveable* item = parameters.selectionIsObject
                    ? static_cast<Geometry::Moveable*>(
                        ItemsOf(*scene).GetGeometryObjectOfType(parameters.selectedObjectType))
                    : ItemsOf(*scene).GetGeometryGroupByID(parameters.selectedGroupId))
                item->SetSelectedAxis(flags);
            SetViewCursor(GizmoCursor(flags));
            return;
        }
    }
    if (PickingOf(*scene).CheckMoveAdditionalPoint(nx, ny, view, width(), height(), true)) {
        SetViewCursor("mouseleft.png");
        return;
    }
    const unsigned first = m_owner ? m_owner->GetFirstPickType(this) : 0u;
    const unsigned last = m_owner ? m_owner->GetLastPickType(this) : 0xFFFFFFFEu;
    if (objects
        && ((m_secondModelView
                && PickingOf(*scene).CheckMoveSuperimpositionPoint(nx, ny, view, first, last, false))
            || (m_dragsSuperimpositionTargets
                && PickingOf(*scene).CheckMoveSuperimpositionVolumePoint(nx, ny, view, false))
            || PickingOf(*scene).CheckMoveGeometryObjectPoint(nx, ny, view, false))) {
        SetViewCursor("mouseboth.png");
        return;
    }
    if (objects) {
        const Geometry::PickToolHandler& tool = PickingOf(*scene).GetPickToolHandler();
        if (const char* cursor = tool.Hover(*scene, MakeToolEvent(position, view))) {
            SetViewCursor(cursor);
            return;
        }
    }
    // Mode 4 gets its handle test here, after the points and the tool have had their turn. No axis
    // is marked on the selection in this case.
    if (gizmoAllowed && mode >= 1 && mode <= 4) {
        const int flags = PickingOf(*scene).CheckMoveSelectionAxis(view, nx, ny, mode == 1, mode == 4);
        if (flags != 0) {
            SetViewCursor(GizmoCursor(flags));
            return;
        }
    }
    if (m_showLayoutButtons
        && (m_overlayAreas[12].contains(position) || m_overlayAreas[13].contains(position)
            || m_overlayAreas[14].contains(position))) {
        // This name is no cursor file; it merely records that a system cursor is showing. Without
        // it m_cursorName would keep the old name, and a later SetViewCursor with that name would
        // return early and leave the hand in place.
        m_cursorName = QStringLiteral("pointing hand");
        setCursor(Qt::PointingHandCursor);
        return;
    }
    SetViewCursor("main.png");
}

// Clears the drag state first and then lets the scene finish its edits. The event may be null, so
// nothing below may read from it.
void GLWidget::mouseReleaseEvent(QMouseEvent* event)
{
    // A layout ends a drag with no event at all: only a real release finishes a click.
    Implants::Implant* clicked = event ? m_pressedImplant : nullptr;
    m_pressedImplant = nullptr;
    SetViewCursor("main.png");
    // Copied before the flag is cleared, because the scene's finishing call further down still
    // depends on it.
    const bool additionalDrag = m_additionalPointDrag;
    m_leftDragActive = false;
    m_additionalPointDrag = false;
    m_rightButtonHeld = false;
    m_middleDragActive = false;
    m_pivotMarkerShown = false;
    if (!IsRenderingAllowed() || !m_study)
        return;
    // The release ends the pick gesture, so a tab can tell the last point of a multi-point pick.
    if (m_pendingObjectPick) {
        // The flag goes down before the signal, so a receiver that causes another release does not
        // get the signal twice.
        m_pendingObjectPick = false;
        emit FinishGeometryObjectPointPicked(this);
    }
    if (m_pendingVolumePick) {
        m_pendingVolumePick = false;
        emit FinishVolumePointPicked(this);
    }
    if (Geometry::Geometry* scene = GetGeometry()) {
        // An attachment that moved may spoil the aligners made for it: the user may take it back.
        if (const Geometry::GeometryObject* selected = ItemsOf(*scene).GetSelectedGeometryObject();
            selected && selected->IsAttachment()) {
            // Read before the finishing calls below, so nothing they do can alter the answer.
            const bool moved = DisplayOf(*scene).HasMovedSelection();
            if (!selected->IsFreeMovementAllowed())
                AppliancesOf(*scene).AttachmentDragFinished();
            if (ViewObjectHandler* handler = ViewObjectHandler::Get(); handler && moved)
                handler->AttachmentMoved(*scene);
        }
        switch (m_camera.objectMouseMode) {
        case 1:
            DisplayOf(*scene).FinishSelectedRotate();
            CephalometryOf(*scene).EndPictureHandle();
            m_pressOnSelection = false;
            break;
        case 2:
            DisplayOf(*scene).FinishSelectedMove();
            break;
        case 3:
            DisplayOf(*scene).FinishSelectedPivot();
            break;
        case 4:
            DisplayOf(*scene).FinishSelectedScale();
            break;
        default: break;
        }
        // Point drags and the tool's gesture end here; each commits its undo step now.
        Geometry::PickToolRegistry::Shared().Find(m_pressTool).Release(*scene);
        // These run on every release with a scene, whether or not such a point was dragged. The
        // additional point differs: it is finished only if this drag moved it.
        PickingOf(*scene).MoveGeometryObjectPointFinished();
        PickingOf(*scene).MoveSuperimpositionPointFinished();
        PickingOf(*scene).MoveCoordinateSystemPointFinished();
        if (additionalDrag)
            PickingOf(*scene).MoveAdditionalPointFinished();
        if (m_gingivaAlphaSaved)
            Geometry::SetGingivaTransparency(*scene, m_savedGingivaAlpha[0], m_savedGingivaAlpha[1]);
    }
    // Cleared even without a scene, so a later release cannot bring back transparency values from
    // an old press.
    m_gingivaAlphaSaved = false;
    m_dragKind = NoDrag;
    update();
    if (Geometry::Geometry* scene = clicked ? GetGeometry() : nullptr) {
        // The implant may have been removed between press and release, so it is announced only if
        // the scene's current list still holds that address.
        const auto& implants = ItemsOf(*scene).GetImplants();
        if (std::find(implants.begin(), implants.end(), static_cast<Geometry::Moveable*>(clicked)) != implants.end())
            emit ImplantSelected(clicked);
    }
}

} // namespace Zelk::Components
