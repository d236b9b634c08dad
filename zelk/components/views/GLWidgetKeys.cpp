// Wheel, keyboard, double click and touch gestures of the 3D view.
#include "zelk/components/views/GLWidget.h"

#include "zelk/components/views/BaseViewWidget.h"
#include "zelk/components/tabframe/UserDialogs.h"
#include "zelk/components/views/ViewObjectHandler.h"
#include "zelk/geometry/ForceCalculations.h"
#include "zelk/geometry/OwnedScene.h"
#include "zelk/geometry/SceneAllInterfaces.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/SelectionKeySteps.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/history/HistorySet.h"
#include "zelk/math/GavartVectors.h"
#include "zelk/opengl/Extensions.h"
#include "zelk/studies/Study.h"
#include "zelk/utils/KeyboardState.h"

#include <QCoreApplication>
#include <QGestureEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <memory>

namespace Zelk::Components {

namespace {

bool IsArrowKey(int key) { return key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down; }

// The selected object, or without one the selected group; null when the selection is gone.
Geometry::Moveable* GetSelection(Geometry::Geometry& scene)
{
    const Geometry::GeometryParameters& parameters = ParametersOf(scene).GetParameters();
    if (parameters.selectionIsObject)
        return ItemsOf(scene).GetGeometryObjectOfType(parameters.selectedObjectType);
    return ItemsOf(scene).GetGeometryGroupByID(parameters.selectedGroupId);
}

} // namespace

// A turn over a handle with Alt held moves or rotates the selection and ends there; otherwise it
// zooms. With a mouse button down, the event is left alone.
void GLWidget::wheelEvent(QWheelEvent* event)
{
    if (event->buttons() != Qt::NoButton || !OpenGL::Extensions::GetInstance()->IsRenderingEnabled())
        return;
    event->accept();
    // Whole steps of 120; high-resolution wheels and touchpads send parts of a step, which add up
    // instead of being dropped.
    const QPoint angle = event->angleDelta();
    // Qt can report a wheel turned with Alt as horizontal; without the fallback to x, the handle
    // steps below would get nothing then.
    m_wheelRemainder += angle.y() != 0 ? angle.y() : angle.x();
    int steps = m_wheelRemainder / 120;
    // Three events of 50 give one step and leave 30. Division truncates towards zero, so -150
    // gives -1 and leaves -30.
    m_wheelRemainder -= steps * 120;

    // Alt with a handle of the selection under the cursor moves the selection along that axis.
    Geometry::Geometry* scene = m_study ? m_study->GetCurrentGeometry() : nullptr;
    const int mode = m_camera.objectMouseMode;
    if (scene && Utils::KeyboardState::Instance().IsPressed(Qt::Key_Alt) && (mode == 1 || mode == 2)) {
        Math::Matrix view;
        GetViewMatrix(view, true, true, true);
        float nx = 0.0f, ny = 0.0f;
        const QPoint cursor = event->position().toPoint();
        ToNormalized(cursor.x(), cursor.y(), nx, ny);
        int handle = PickingOf(*scene).CheckMoveSelectionAxis(view, nx, ny, mode == 1, false);
        // An arrow moves along its axis, a ring turns about it.
        if (handle == 1 || handle == 2 || handle == 4) {
            // A part step over a handle still ends here, or it would go on to the zoom code below.
            if (steps != 0)
                DisplayOf(*scene).WheelMoveSelected(handle, steps);
            return;
        }
        if ((handle == 8 && mode == 1) || handle == 16 || handle == 32) {
            if (steps != 0)
                Geometry::RotateSelectedByWheel(*scene, handle, steps);
            return;
        }
    }

    // Consecutive wheel steps of this view are one undo step while nothing else came between.
    if (!CanMergeWheelStep())
        m_lastCameraUndoId = RecordCameraUndoStep();
    // Works on the logarithm, so each step multiplies by about 1.051 and equal steps back undo it
    // within the limits: 1.0 with two steps up gives about 1.105.
    m_camera.zoom = std::clamp(std::exp(std::log(m_camera.zoom) + 0.05f * steps), 0.1f, 15.0f);
    if (m_owner)
        m_owner->ViewZoomed(0.05f * steps, this);
    update();
}

void GLWidget::keyPressEvent(QKeyEvent* event)
{
    Utils::KeyboardState& keys = Utils::KeyboardState::Instance();
    const int key = event->key();
    if (key == Qt::Key_Shift || key == Qt::Key_Control) {
        keys.SetPressed(key, true);
        event->accept();
        return;
    }
    // Alt is noted for wheelEvent but ignored, so the event passes on to the parent widget.
    if (key == Qt::Key_Alt) {
        keys.SetPressed(key, true);
        event->ignore();
    }
    Geometry::Geometry* scene = GetGeometry();
    // Masks out other flags such as the keypad one, which some platforms set for arrow keys and
    // which would defeat the exact comparisons below.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    const bool controlAlt = modifiers == (Qt::ControlModifier | Qt::AltModifier);
    const bool shiftAlt = modifiers == (Qt::ShiftModifier | Qt::AltModifier);
    if (m_study && scene && IsArrowKey(key) && (controlAlt || shiftAlt)) {
        History::HistoryManager& history = History::HistoryManager::Instance();
        // A run of presses is one undo step while nothing else became the newest.
        const bool newStep = m_lastKeyUndoId == 0 || !history.LastUndoSetHasID(m_lastKeyUndoId);
        // Control and Alt shift the selection in the plane of the screen; Shift and Alt, in the
        // other branch, turn it.
        if (controlAlt) {
            const float dx = key == Qt::Key_Left ? -0.005f : key == Qt::Key_Right ? 0.005f : 0.0f;
            const float dy = key == Qt::Key_Up ? 0.005f : key == Qt::Key_Down ? -0.005f : 0.0f;
            Math::Matrix view;
            GetViewMatrix(view, true, true, true);
            Math::Matrix inverse = view;
            if (inverse.Invert()) {
                // Both points lie at the depth of the origin, so their difference in scene
                // coordinates is a shift parallel to the screen. A view matrix that cannot be
                // inverted moves nothing.
                const float depth = GetOriginDepth(view);
                Math::Point from(0.0f, 0.0f, depth), to(dx, dy, depth);
                from.Transform(inverse);
                to.Transform(inverse);
                Math::Matrix shift;
                shift.Translate(to.x - from.x, to.y - from.y, to.z - from.z);
                // The first press records the step; later ones only move, so one undo covers the
                // run.
                if (newStep)
                    ItemsOf(*scene).MoveSelectedByMatrix(shift);
                else
                    ItemsOf(*scene).MoveSelectedByMatrixUnrecorded(shift);
            }
        } else if (Geometry::Moveable* item = GetSelection(*scene)) {
            // Left and Right turn by 1 degree, Up and Down by 5. The last value is Down, since
            // IsArrowKey lets through only four keys.
            const float degrees = key == Qt::Key_Left ? -1.0f : key == Qt::Key_Up ? -5.0f : key == Qt::Key_Right ? 1.0f : 5.0f;
            std::unique_ptr<History::HistorySet> set;
            if (newStep)
                set = std::make_unique<History::HistorySet>();
            item->RotateInScreenPlane(m_camera.rotation, degrees, newStep, set.get());
            // Handed over after RotateInScreenPlane has had the set to fill; release() passes
            // ownership to the history.
            if (set)
                history.AddHistorySet(set.release());
            NotificationsOf(*scene).NotifyComponentsChanged();
            NotificationsOf(*scene).NotifyRepaint();
        }
        // Taken after the step is in the history, so the next press finds it as the newest and
        // joins the run.
        if (newStep)
            m_lastKeyUndoId = history.GetLastUndoID();
    }
    switch (key) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
        // The bracket tool's steps; the scene ignores them outside the bracket work.
        if (scene) {
            if (key == Qt::Key_Up)
                AppliancesOf(*scene).NudgeSelectedBracketUp();
            else if (key == Qt::Key_Down)
                AppliancesOf(*scene).NudgeSelectedBracketDown();
            else if (key == Qt::Key_Left)
                AppliancesOf(*scene).NudgeSelectedBracketLeft();
            else
                AppliancesOf(*scene).NudgeSelectedBracketRight();
        }
        event->accept();
        return;
    case Qt::Key_Tab:
        // The next tooth of the current tool.
        if (scene)
            Geometry::TabKeyPressed(*scene);
        event->accept();
        return;
    // Repaints and still reaches the base class, unlike the arrows and Tab.
    case Qt::Key_Return:
        update();
        break;
    default:
        break;
    }
    if (key != Qt::Key_Alt)
        QGLWidget::keyPressEvent(event);
}

// Clears what keyPressEvent noted. The state is shared, and wheelEvent reads Alt from it rather
// than from its own event.
void GLWidget::keyReleaseEvent(QKeyEvent* event)
{
    const int key = event->key();
    if ((key == Qt::Key_Shift || key == Qt::Key_Control) && m_study) {
        Utils::KeyboardState::Instance().SetPressed(key, false);
        event->accept();
    } else if (key == Qt::Key_Alt) {
        Utils::KeyboardState::Instance().SetPressed(key, false);
        event->accept();
    }
}

namespace {

// A vector, or a point of application when the current calculation needs one, at the picked point.
void AddForceInputAtPick(Geometry::Geometry& scene, const Math::Point& at)
{
    Math::GavartVectors* calculation = Geometry::GetCurrentCalculation(scene);
    // No current calculation, or a scene closed to editing, ends silently; a calculation that
    // takes neither input shows a message.
    if (!calculation || !DisplayOf(scene).IsEditingAllowed())
        return;
    Geometry::ForceCalculations& calculations = Geometry::GetForceCalculations(scene);
    if (calculation->CanAddVector()) {
        // The placement carries the picked position only, with no rotation.
        Math::Matrix placement;
        placement.Translate(at.x, at.y, at.z);
        calculations.AddVector(*calculation, placement, 100.0f);
    } else if (calculation->CanAddPoint()) {
        calculations.AddApplicationPoint(*calculation, at);
    } else {
        UserDialogs::Current().ShowCritical(nullptr, QCoreApplication::translate("GLWidget", "Errir"),
            QCoreApplication::translate("GLWidget", "Cant add more vectors or points to this calculation"));
    }
}

} // namespace

// The signal goes out before any test, so a double click on empty space or without a scene still
// reaches the layouts. What follows concerns the object hit.
void GLWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    event->accept();
    // The layouts pass it on; the window then shows this view alone with the same camera.
    emit DoubleClick(this);
    Geometry::Geometry* scene = m_study ? m_study->GetCurrentGeometry() : nullptr;
    if (!scene)
        return;
    Math::Matrix view;
    GetViewMatrix(view, true, true, true);
    float nx = 0.0f, ny = 0.0f;
    ToNormalized(event->pos().x(), event->pos().y(), nx, ny);
    Math::GeometryObjectPoint hit;
    if (!PickGeometryObjectPoint(nx, ny, view, hit))
        return;
    // With the vectors tab shown, the right button adds to the current calculation what it needs.
    if (event->button() == Qt::RightButton && DisplayOf(*scene).GetWorkMode() == Geometry::WorkMode::Vectors) {
        // The hit is in the object's own coordinates, and the object's matrix takes it into the
        // scene.
        AddForceInputAtPick(*scene, hit.position * ItemsOf(*scene).GetGeometryObjectMatrix(hit.objectType));
        return;
    }
    Geometry::GeometryObject* object = ItemsOf(*scene).GetGeometryObjectOfType(hit.objectType);
    if (!object)
        return;
    if (ViewObjectHandler* handler = ViewObjectHandler::Get())
        handler->ObjectDoubleClicked(*scene, *object);
}

// m_gestureState holds 1 for a pan and 2 for a pinch. A pan joined by a pinch goes from 1 to 3,
// then to 2 when the pan ends and 0 after the pinch; only a start from 0 opens a new undo step, so
// both share one.
bool GLWidget::HandleGesture(QGestureEvent* event)
{
    if (!OpenGL::Extensions::GetInstance()->IsRenderingEnabled())
        return false;
    bool panHandled = false;
    if (auto* pan = static_cast<QPanGesture*>(event->gesture(Qt::PanGesture))) {
        const QPointF offset = pan->offset();
        if (pan->state() == Qt::GestureStarted) {
            m_panGestureOffset = offset;
            if (m_gestureState == 0)
                m_gestureStepPending = true;
            m_gestureState |= 1;
        } else if (pan->state() == Qt::GestureUpdated) {
            // Recorded on the first movement and before the camera changes, so a touch without
            // movement adds no undo step.
            if (m_gestureStepPending) {
                m_gestureStepPending = false;
                RecordCameraUndo(nullptr);
            }
            Math::Matrix m;
            GetViewMatrix(m, false, true, true);
            // The offset counts from the start of the gesture, so only the part since the last
            // event is applied: 10 and then 25 pans by 15.
            const Math::Vector delta = UnprojectDelta(m_panGestureOffset.toPoint(), offset.toPoint(), m);
            m_camera.translation = m_camera.translation + Math::Point(delta.x, delta.y, delta.z);
            m_panGestureOffset = offset;
            if (m_owner)
                m_owner->ViewPanned(delta, this);
        } else {
            // Finished and cancelled gestures both end here; a pan already applied is kept.
            m_gestureState &= ~1;
        }
        update();
        panHandled = true;
    }
    auto* pinch = static_cast<QPinchGesture*>(event->gesture(Qt::PinchGesture));
    if (!pinch) {
        event->setAccepted(panHandled);
        return panHandled;
    }
    if (pinch->state() == Qt::GestureStarted) {
        m_pinchStartZoom = m_camera.zoom;
        m_pinchLastAngle = 0.0f;
        m_pinchCentre = pinch->centerPoint();
        if (m_gestureState == 0)
            m_gestureStepPending = true;
        m_gestureState |= 2;
    } else if (pinch->state() == Qt::GestureUpdated) {
        if (m_gestureStepPending) {
            m_gestureStepPending = false;
            RecordCameraUndo(nullptr);
        }
        const QPinchGesture::ChangeFlags changes = pinch->changeFlags();
        if (changes & QPinchGesture::ScaleFactorChanged) {
            const float before = m_camera.zoom;
            // The scale factor is relative to the previous update, so it multiplies the current
            // zoom. With 4.9 and a factor of 1.1 the zoom stops at 5.0, and the owner is told 0.1,
            // the change really made.
            m_camera.zoom = std::clamp(m_camera.zoom * static_cast<float>(pinch->scaleFactor()), 0.1f, 5.0f);
            if (m_owner)
                m_owner->ViewZoomed(m_camera.zoom - before, this);
        }
        Math::Matrix increment;
        if (changes & QPinchGesture::RotationAngleChanged) {
            const float angle = static_cast<float>(pinch->rotationAngle());
            // The angle counts from the start of the gesture, hence the difference: 5 degrees and
            // then 8 turns by -3 the second time.
            increment.RotateZ(-(angle - m_pinchLastAngle));
            Math::Matrix rotation = increment;
            rotation.Multiply(m_camera.rotation);
            m_camera.rotation = rotation;
            m_pinchLastAngle = angle;
        }
        if (m_owner)
            m_owner->ViewRotated(increment, this);
    } else {
        m_gestureState &= ~2;
    }
    update();
    event->accept();
    return true;
}

// Leaves out z: (0, 0, 7) and (3, 4, 0) are 5 apart.
float GLWidget::Distance2D(const Math::Point& a, const Math::Point& b) const
{
    return std::hypot(a.x - b.x, a.y - b.y);
}

} // namespace Zelk::Components
