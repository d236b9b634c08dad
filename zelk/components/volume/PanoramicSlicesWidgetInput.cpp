// The cross-section view's mouse, wheel and keys: clicks on the texts, the context menu, panning and
// zooming, implant moves and turns by their handles, nerve, measurement and plane points, picks.
#include "zelk/components/volume/PanoramicSlicesWidget.h"

#include "zelk/components/views/BaseViewWidget.h"
#include "zelk/geometry/GeometryCustomPlanes.h"
#include "zelk/geometry/GeometryMeasurementEdits.h"
#include "zelk/geometry/GeometryMeasurementPicks.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/GeometryObjectScene.h"
#include "zelk/geometry/GeometryObjectTypes.h"
#include "zelk/geometry/GeometryParameters.h"
#include "zelk/geometry/SceneAppliances.h"
#include "zelk/geometry/SceneDisplay.h"
#include "zelk/geometry/SceneInterfaces.h"
#include "zelk/geometry/SceneMeasuring.h"
#include "zelk/geometry/SceneObjects.h"
#include "zelk/geometry/SceneParameters.h"
#include "zelk/geometry/ScenePicking.h"
#include "zelk/history/Gesture.h"
#include "zelk/implants/Implant.h"
#include "zelk/layers/LayerContainer.h"
#include "zelk/math/GeometryObjectPoint.h"
#include "zelk/math/MathConstants.h"
#include "zelk/math/Matrix.h"
#include "zelk/math/Plane.h"
#include "zelk/math/ValueForms.h"
#include "zelk/measurements/CustomPlane.h"
#include "zelk/measurements/Measurement.h"
#include "zelk/measurements/MeasurementScene.h"
#include "zelk/studies/Study.h"

#include <QImage>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <memory>

namespace Zelk::Components {

namespace {

// Turns mouse, wheel and key events into changes of the view, the implants and the scene's points.
// A press picks one target and keeps it in m_dragMode with what the drag needs; left-button moves
// then go through DragLeft to the code for that mode, and a release ends the drag. View and
// implant drags work on the difference from the previous move, so the last position must be
// updated after each one. m_firstMove marks the move that opens the undo step. Points read from a
// pane are mirrored before they reach the scene.
constexpr float kHandleMidpointReach = 5.0f; // pixels
constexpr float kHandleLineReach = 4.0f;
constexpr float kPointReach = 4.0f;
constexpr float kRadiansToDegrees = 180.0f / Math::kPiTo4PlacesF;

Math::Point ToPoint(const QPoint& p) { return Math::Point(float(p.x()), float(p.y()), 0.0f); }

// Used in both directions: scene points on their way to pane pixels, and volume points on their
// way to the scene. The code relies on the mapping being its own inverse.
Math::Point Mirrored(Math::Point p) { return Layers::LayerContainer::SceneToVolume(p); }

// The counterpart for directions, which must not pick up an offset: (1, 2, 3) becomes (-1, 2, -3),
// and a second call restores it.
Math::Vector MirroredVector(const Math::Vector& v) { return Math::Vector(-v.x, v.y, -v.z); }

float PixelDistance(const Math::Point& a, const Math::Point& b) { return std::hypot(a.x - b.x, a.y - b.y); }

// Distance from the handle line and whether the point lies between the lines through its ends
// perpendicular to it.
bool IsNearHandleLine(const ImplantHandle& handle, const Math::Point& p)
{
    const Math::Vector along(handle.secondEnd.x - handle.firstEnd.x, handle.secondEnd.y - handle.firstEnd.y, 0.0f);
    const float length2 = along.Dot(along);
    // A handle whose ends coincide has no direction; leaving here also keeps the division below
    // from dividing by zero.
    if (length2 <= 0.0f)
        return false;
    const Math::Vector toPoint(p.x - handle.firstEnd.x, p.y - handle.firstEnd.y, 0.0f);
    // t is the position along the handle, 0 at the first end and 1 at the second. For ends (0, 0)
    // and (10, 0), the point (4, 3) gives 40 / 100 = 0.4, a foot at (4, 0) and a distance of 3,
    // which is a hit. The point (12, 0) gives 1.2 and is refused.
    const float t = toPoint.Dot(along) / length2;
    if (t < 0.0f || t > 1.0f)
        return false;
    const Math::Point foot = handle.firstEnd + along * t;
    return PixelDistance(foot, p) < kHandleLineReach;
}

std::shared_ptr<Measurements::Measurement> SelectedMeasurement(Geometry::Geometry& scene)
{
    const auto& list = Geometry::MeasurementsOf(&scene)->GetMeasurements();
    const int index = Geometry::ParametersOf(scene).GetParameters().selectedMeasurement;
    // The stored index may be negative, past the end of the list or on an empty slot, so each is
    // ruled out before the measurement is asked whether it is visible.
    if (index < 0 || std::size_t(index) >= list.size() || !list[std::size_t(index)] || !list[std::size_t(index)]->IsVisible())
        return nullptr;
    return list[std::size_t(index)];
}

std::shared_ptr<Measurements::CustomPlane> SelectedPlane(Geometry::Geometry& scene)
{
    const Measurements::CustomPlane* current = Geometry::MeasuringOf(scene).GetCurrentCustomPlane();
    if (!current || !current->visible)
        return nullptr;
    // The current plane comes as a raw pointer, so the list is searched for the shared pointer
    // that owns it. A plane that is hidden or not in the list counts as not selected.
    for (const auto& plane : Geometry::MeasuringOf(scene).GetCustomPlanes())
        if (plane.get() == current)
            return plane;
    return nullptr;
}

} // namespace

bool PanoramicSlicesWidget::event(QEvent* event)
{
    if (event->type() == QEvent::Gesture)
        return HandleGesture(event);
    return QWidget::event(event);
}

int PanoramicSlicesWidget::HitTestHandles(const QPoint& position, bool& rotate) const
{
    const Math::Point p = ToPoint(position);
    for (std::size_t i = 0; i < m_implantHandles.size(); ++i) {
        const ImplantHandle& handle = m_implantHandles[i];
        // The midpoint is tested before the line it lies on; the other way round a press there
        // would always turn and never move. With ends (0, 0) and (40, 0), the pixel (23, 4) is 5
        // from the midpoint and moves, while (30, 3) is 3 from the line and turns. The first
        // handle that matches wins.
        if (PixelDistance(handle.GetMidpoint(), p) <= kHandleMidpointReach) {
            rotate = false;
            return int(i);
        }
        if (IsNearHandleLine(handle, p)) {
            rotate = true;
            return int(i);
        }
    }
    return -1;
}

bool PanoramicSlicesWidget::HitTestMeasurementPoints(const QPoint& position, int& point, int& pane, bool& plane) const
{
    Geometry::Geometry* scene = GetScene();
    // Points can be grabbed only while the measurement editing tool is on. On a miss the three
    // outputs keep the caller's values.
    if (!scene || !Geometry::DisplayOf(*scene).IsToolOn(Geometry::SceneTool::MeasurementEditing))
        return false;
    const Math::Point p = ToPoint(position);
    const auto measurement = SelectedMeasurement(*scene);
    const auto customPlane = SelectedPlane(*scene);
    for (int i = 0; i < int(m_panes.size()); ++i) {
        const SectionMapping mapping = GetPaneMapping(i);
        // Within a pane the measurement is tried before the plane, so a measurement point wins
        // where the two overlap. Distances are taken in pixels, which keeps the reach the same at
        // every zoom.
        if (measurement)
            for (int k = 0; k < measurement->GetNumberOfPoints(); ++k) {
                Math::Point q;
                if (Geometry::MeasurementsOf(scene)->GetMeasurementPointPosition(*measurement, k, q)
                    && PixelDistance(mapping.ToPixel(Mirrored(q)), p) < kPointReach) {
                    point = k;
                    pane = i;
                    plane = false;
                    return true;
                }
            }
        if (customPlane)
            for (int k = 0; k < customPlane->GetNumberOfPoints(); ++k) {
                Math::Point q;
                if (Geometry::MeasuringOf(*scene).GetCustomPlaneDefiningPoint(*customPlane, k, q)
                    && PixelDistance(mapping.ToPixel(Mirrored(q)), p) < kPointReach) {
                    point = k;
                    pane = i;
                    plane = true;
                    return true;
                }
            }
    }
    return false;
}

bool PanoramicSlicesWidget::PressHotRectangles(const QPoint& position)
{
    const Layers::LayerContainer* volume = GetVolume();
    // Hidden texts must not react, as their rectangles may still hold the places of an earlier
    // paint.
    if (!volume || !m_showInfo)
        return false;
    if (m_thicknessTextRect.contains(position)) {
        ChangeSlicesThickness();
        return true;
    }
    if (m_valueTextRect.contains(position)) {
        ChangeDensityDisplay();
        return true;
    }
    if (m_sharpenTextRect.contains(position)) {
        ChangeSharpenFactor();
        return true;
    }
    // The pane size can be clicked only in the cross-section grid, and the grid label only in
    // display mode 2. UpdateCursor repeats these conditions and has to change with them.
    if (volume->viewState.slicesGridMode == 0 && m_paneSizeTextRect.contains(position)) {
        ChangeSlicesPaneSize();
        return true;
    }
    if (m_displayMode == 2 && m_gridLabelRect.contains(position)) {
        std::unique_ptr<QMenu> menu(CreateGridMenu());
        // exec blocks until the menu closes, after which the unique pointer deletes it.
        menu->exec(mapToGlobal(position));
        return true;
    }
    return false;
}

void PanoramicSlicesWidget::mousePressEvent(QMouseEvent* event)
{
    m_dragMode = 0;
    if (m_ownerView && !IsActiveView())
        emit FocusIn(this);
    if (!m_image)
        return;
    // Cleared before the texts and the swap box are tested, so a press that opens a dialog there
    // leaves no drag running from before.
    m_leftButtonDown = false;
    m_middleButtonDrag = false;
    const QPoint position = event->pos();
    if (PressHotRectangles(position))
        return;
    if (m_study && m_showSwapBox && m_swapBoxRect.contains(position)) {
        emit SwapViews();
        return;
    }
    if (event->button() == Qt::RightButton) {
        // Has to be stored before the menu is built, because GetImplantPoint reads the clicked
        // place from m_lastMouse.
        m_lastMouse = position;
        std::unique_ptr<QMenu> menu(CreateContextMenu(position));
        if (menu)
            menu->exec(mapToGlobal(position));
        return;
    }
    if (event->button() == Qt::MiddleButton) {
        m_middleButtonDrag = true;
        m_lastMouse = position;
        // The view state is recorded on the first move and not here, so a click without a move
        // adds no undo step.
        m_firstMove = true;
        // Ends the run of the previous drag, so that this one does not merge into its undo step.
        m_dragGesture.End();
        m_gestureTool = PanView;
        m_dragMode = 1;
        return;
    }
    if (event->button() != Qt::LeftButton)
        return;
    PressLeft(event);
}

void PanoramicSlicesWidget::PressLeft(QMouseEvent* event)
{
    const QPoint position = event->pos();
    m_leftButtonDown = true;
    m_lastMouse = position;
    m_firstMove = true;
    m_dragGesture.End();
    // The modifiers come before any hit test, so Shift pans and Ctrl zooms even over a handle.
    // With both held Shift wins, as it is tested first.
    if (event->modifiers() & Qt::ShiftModifier) {
        m_gestureTool = PanView;
        m_dragMode = 1;
        return;
    }
    if (event->modifiers() & Qt::ControlModifier) {
        m_gestureTool = ZoomView;
        m_dragMode = 1;
        return;
    }
    bool rotate = false;
    const int handle = HitTestHandles(position, rotate);
    if (handle >= 0) {
        // A copy, because the list can be refilled while the drag runs. The pivot and centre used
        // for a turn therefore stay those of the press.
        m_draggedHandle = m_implantHandles[std::size_t(handle)];
        m_dragMode = rotate ? 3 : 2;
        // Only a move measures in volume points; a turn works from m_lastMouse in pixels.
        if (!rotate)
            m_lastVolumePoint = GetVolumePointAt(m_draggedHandle.pane, position.x(), position.y());
        // Holds the section frame still while the implant moves under it; mouseReleaseEvent lets
        // it go.
        m_freezeFrame = true;
        return;
    }
    const int pane = FindPane(position);
    Geometry::Geometry* scene = GetScene();
    // The lock on implant movement also keeps nerve points from being grabbed.
    if (scene && !Geometry::AppliancesOf(*scene).IsImplantsMovementLocked()) {
        for (const NerveCircle& circle : m_nerveCircles) {
            if (PixelDistance(circle.centre, ToPoint(position)) < circle.radius) {
                m_pickedSpecialPoint = circle;
                m_dragMode = 4;
                return;
            }
        }
    }
    int point = -1, pointPane = -1;
    bool plane = false;
    if (HitTestMeasurementPoints(position, point, pointPane, plane)) {
        m_draggedPoint = point;
        m_draggedPane = pointPane;
        m_dragMode = plane ? 6 : 5;
        return;
    }
    // A pick adds its point on the press. Clearing m_leftButtonDown, with m_dragMode still 0,
    // keeps the following moves from being taken as a drag.
    if (pane >= 0 && m_state.viewTool == PickPoint && scene
        && Geometry::PickingOf(*scene).IsMeasurementPickActive()) {
        const Math::Point v = GetVolumePointAt(pane, position.x(), position.y());
        Geometry::GeometryMeasurements::AddSliceMeasurementPoint(*scene, Mirrored(v));
        m_leftButtonDown = false;
        return;
    }
    // The tool is copied at the press, so a change of the view's tool does not alter a drag in
    // progress.
    m_gestureTool = m_state.viewTool;
    m_dragMode = 1;
}

void PanoramicSlicesWidget::UpdateDensity(const QPoint& position)
{
    const Layers::LayerContainer* volume = GetVolume();
    if (!volume || !m_state.showDensity)
        return;
    const int pane = FindPane(position);
    // Between or outside the panes the last value stays on show.
    if (pane < 0)
        return;
    const Math::Point voxel = volume->VolumePointToVoxel(GetVolumePointAt(pane, position.x(), position.y()));
    std::uint16_t sample = 0;
    // Samples are stored with an offset of 32768: 33768 is shown as 1000 and 32768 as 0. A voxel
    // for which GetValueAt fails also gives 0.
    const int value = volume->GetValueAt(int(voxel.x), int(voxel.y), int(voxel.z), sample) ? int(sample) - 32768 : 0;
    // A repaint is asked for only when the number changes, since this runs on every mouse move.
    if (value != m_densityValue) {
        m_densityValue = value;
        update();
    }
}

void PanoramicSlicesWidget::UpdateCursor(const QPoint& position)
{
    const Layers::LayerContainer* volume = GetVolume();
    const Math::Point p = ToPoint(position);
    // 0 is the arrow, 1 a clickable spot, 2 a turn and 3 a move; 1 and 2 share the hand. Later
    // tests run only while the state is 0, so texts win over handles as they do on a press.
    // Measurement and nerve points are tested in the reverse order of PressLeft, which makes no
    // difference as both give 1.
    int state = 0;
    if (m_showInfo && volume
        && (m_thicknessTextRect.contains(position) || m_valueTextRect.contains(position)
            || m_sharpenTextRect.contains(position)
            || (volume->viewState.slicesGridMode == 0 && m_paneSizeTextRect.contains(position))
            || (m_displayMode == 2 && m_gridLabelRect.contains(position))))
        state = 1;
    if (state == 0) {
        bool rotate = false;
        if (HitTestHandles(position, rotate) >= 0)
            state = rotate ? 2 : 3;
    }
    if (state == 0) {
        int point = 0, pane = 0;
        bool plane = false;
        if (HitTestMeasurementPoints(position, point, pane, plane))
            state = 1;
    }
    Geometry::Geometry* scene = GetScene();
    if (state == 0 && scene && !Geometry::AppliancesOf(*scene).IsImplantsMovementLocked())
        for (const NerveCircle& circle : m_nerveCircles)
            if (PixelDistance(circle.centre, p) < circle.radius) {
                state = 1;
                break;
            }
    setCursor(state == 3 ? Qt::SizeAllCursor : (state == 0 ? Qt::ArrowCursor : Qt::PointingHandCursor));
}

void PanoramicSlicesWidget::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint position = event->pos();
    UpdateDensity(position);
    Layers::LayerContainer* volume = GetVolume();
    if (m_middleButtonDrag) {
        // The two implant positioning modes cannot be panned; DragLeft applies the same rule to
        // the left button.
        if (!volume || volume->viewState.slicesGridMode == 1 || volume->viewState.slicesGridMode == 2)
            return;
        if (m_dragMode == 1) {
            if (m_firstMove) {
                RecordViewState();
                m_firstMove = false;
            }
            m_state.pan += Math::Point(float(position.x() - m_lastMouse.x()), float(position.y() - m_lastMouse.y()), 0.0f);
            volume->NotifyVolumeViewsChanged();
        }
        m_lastMouse = position;
        return;
    }
    // This check also covers DragLeft, which uses the volume without testing it again.
    if (!m_leftButtonDown || !volume) {
        UpdateCursor(position);
        return;
    }
    DragLeft(position);
    // Set after DragLeft, which needs the previous position for its pan, zoom and turn steps.
    m_lastMouse = position;
}

void PanoramicSlicesWidget::DragLeft(const QPoint& position)
{
    Layers::LayerContainer* volume = GetVolume();
    Geometry::Geometry* scene = GetScene();
    switch (m_dragMode) {
    case 1: {
        const QPoint d = position - m_lastMouse;
        const bool zoom = m_gestureTool == ZoomView || m_gestureTool == ZoomAllViews;
        const bool pan = m_gestureTool == PanView || m_gestureTool == PanAllViews;
        const bool positioning = volume->viewState.slicesGridMode == 1 || volume->viewState.slicesGridMode == 2;
        // Tools with no drag of their own leave here, ahead of RecordViewState, so they add no
        // undo step. Zooming stays possible in the positioning modes.
        if (!zoom && !(pan && !positioning))
            return;
        if (m_firstMove) {
            RecordViewState();
            m_firstMove = false;
        }
        if (zoom) {
            // A negative scale means that none has been set. Without the fit as a starting point,
            // the sum below would be clamped to 0.01.
            if (m_state.scale < 0.0f)
                m_state.scale = GetFitScale();
            // Moving right or down raises the mm per pixel and so zooms out: 30 right and 20 down
            // add 0.05, taking 0.10 to 0.15.
            m_state.scale = std::clamp(m_state.scale + float(d.x() + d.y()) * 0.001f, 0.01f, 2.0f);
        } else {
            m_state.pan += Math::Point(float(d.x()), float(d.y()), 0.0f);
        }
        volume->NotifyVolumeViewsChanged();
        return;
    }
    case 2:
        MoveImplant(position);
        return;
    case 3:
        RotateImplant(position);
        return;
    case 4: {
        auto* nerve = scene ? const_cast<Geometry::GeometryObject*>(
                          Geometry::ObjectSceneOf(scene)->GetSelectedGeometryObject())
                            : nullptr;
        // The pane under the cursor is looked up on each move, so a nerve point can be carried
        // from one section to another; outside the panes it stays where it was.
        const int pane = FindPane(position);
        if (!nerve || !nerve->IsNerve() || pane < 0 || m_pickedSpecialPoint.index < 0
            || std::size_t(m_pickedSpecialPoint.index) >= nerve->GetNervePoints().size())
            return;
        {
            // The inner block closes the gesture scope before the views are notified.
            const History::GestureScope gesture(m_dragGesture);
            nerve->SetNervePoint(
                unsigned(m_pickedSpecialPoint.index), Mirrored(GetVolumePointAt(pane, position.x(), position.y())));
        }
        m_firstMove = false;
        volume->NotifyVolumeViewsChanged();
        return;
    }
    case 5:
    case 6: {
        // The pane of the press is kept for the whole drag, so the point stays in that section's
        // plane. The index is checked again because the panes can be rebuilt between moves.
        if (!scene || m_draggedPane < 0 || std::size_t(m_draggedPane) >= m_panes.size())
            return;
        Math::GeometryObjectPoint point;
        point.position = Mirrored(GetVolumePointAt(m_draggedPane, position.x(), position.y()));
        point.objectType = Geometry::GeometryObjectTypes::GetNoneType();
        if (m_dragMode == 5) {
            const auto measurement = SelectedMeasurement(*scene);
            if (!measurement)
                return;
            // MovePoint is called for the first move of a drag and SetPoint for those after it,
            // the same split by m_firstMove as in MoveImplant.
            if (m_firstMove)
                Geometry::GeometryMeasurements::MovePoint(*scene, measurement, m_draggedPoint, point);
            else
                Geometry::GeometryMeasurements::SetPoint(*scene, measurement, m_draggedPoint, point);
        } else {
            const auto plane = SelectedPlane(*scene);
            if (!plane)
                return;
            if (m_firstMove)
                Geometry::GeometryCustomPlanes::MovePoint(*scene, plane, m_draggedPoint, point);
            else
                Geometry::GeometryCustomPlanes::SetPoint(*scene, *plane, m_draggedPoint, point);
        }
        m_firstMove = false;
        volume->NotifyVolumeViewsChanged();
        return;
    }
    default:
        return;
    }
}

void PanoramicSlicesWidget::MoveImplant(const QPoint& position)
{
    Geometry::Geometry* scene = GetScene();
    Implants::Implant* implant = m_draggedHandle.implant;
    if (!scene || !implant)
        return;
    const auto& implants = Geometry::ItemsOf(*scene).GetImplants();
    // The handle's pointer may outlive its implant, so it is looked up in the scene's list by
    // address before it is used.
    if (std::find(implants.begin(), implants.end(), implant) == implants.end())
        return;
    // Outside the pane too: the drag follows the cursor in the handle's plane.
    const Math::Point now = GetVolumePointAt(m_draggedHandle.pane, position.x(), position.y());
    // The step since the last move, turned from volume axes into scene axes.
    const Math::Vector delta = MirroredVector(Math::Vector(now - m_lastVolumePoint));
    m_lastVolumePoint = now;
    const Math::Matrix global = Geometry::ObjectSceneOf(scene)->GetGlobalMatrix();
    // The step is given in scene space, while the implant's matrix is applied beneath the global
    // one. Placing the step between the inverse and the global matrix makes the implant follow the
    // cursor whatever the global rotation is; with an identity global matrix only step times the
    // implant's matrix remains.
    Math::Matrix m = Math::Inverse(global);
    Math::Matrix step;
    step.Translate(delta.x, delta.y, delta.z);
    m.Multiply(step);
    m.Multiply(global);
    m.Multiply(implant->GetMatrix());
    // Only the first move is recorded, so undo returns the implant to its place before the drag in
    // one step.
    if (m_firstMove)
        implant->SetMatrix(m);
    else
        implant->SetMatrixUnrecorded(m);
    m_firstMove = false;
    if (Layers::LayerContainer* volume = GetVolume())
        volume->NotifyVolumeViewsChanged();
}

void PanoramicSlicesWidget::RotateImplant(const QPoint& position)
{
    Geometry::Geometry* scene = GetScene();
    Implants::Implant* implant = m_draggedHandle.implant;
    if (!scene || !implant || m_draggedHandle.pane < 0 || std::size_t(m_draggedHandle.pane) >= m_panes.size())
        return;
    const auto& implants = Geometry::ItemsOf(*scene).GetImplants();
    if (std::find(implants.begin(), implants.end(), implant) == implants.end())
        return;
    const Math::Point m = m_draggedHandle.GetMidpoint();
    const Math::Point last = ToPoint(m_lastMouse), now = ToPoint(position);
    // Directions from the handle's midpoint to the previous and the present cursor, in pixels. The
    // angle between them is this move's share of the turn, not the total since the press.
    const Math::Vector a = Math::Unit(Math::Vector(last - m)), b = Math::Unit(Math::Vector(now - m));
    const float dot = a.Dot(b);
    // Rounding can push the dot product of two unit vectors just past 1 or -1, where acos gives
    // NaN. Perpendicular directions have a dot product of 0 and give 90 degrees.
    float angle = dot > 1.0f ? 0.0f : (dot < -1.0f ? Math::kPiTo4PlacesF : std::acos(dot));
    angle *= kRadiansToDegrees;
    Math::Plane side;
    // acos has no sign, so the side is taken from a plane that stands upright on the pane and runs
    // through the midpoint and the previous cursor position.
    side.SetByPoints(m, last, last + Math::Vector(0, 0, 1));
    if (!(side.GetSignedDistance(now) > 0.0))
        angle = -angle;
    // Leaves m_firstMove set, so a move that turns nothing does not use up the recorded step.
    if (angle == 0.0f)
        return;
    const Layers::SlicesPane& pane = m_panes[std::size_t(m_draggedHandle.pane)];
    Math::Matrix frame;
    frame.SetAxes(MirroredVector(pane.axisU), MirroredVector(pane.axisV));
    const Math::Point& c = m_draggedHandle.centre;
    const Math::Matrix global = Geometry::ObjectSceneOf(scene)->GetGlobalMatrix();
    Math::Matrix r = Math::Inverse(global);
    // The matrices up to the translation by -c turn the implant about the handle's centre: it is
    // shifted to the origin, brought into axes built from the pane's U and V, turned and taken
    // back. The centre itself stays in place. As in MoveImplant, the global matrix and its inverse
    // enclose the whole step.
    r.Translate(c.x, c.y, c.z);
    r.Multiply(Math::Inverse(frame));
    r.RotateX(angle);
    r.Multiply(frame);
    r.Translate(-c.x, -c.y, -c.z);
    r.Multiply(global);
    r.Multiply(implant->GetMatrix());
    if (m_firstMove)
        implant->SetMatrix(r);
    else
        implant->SetMatrixUnrecorded(r);
    m_firstMove = false;
    if (Layers::LayerContainer* volume = GetVolume())
        volume->NotifyVolumeViewsChanged();
}

void PanoramicSlicesWidget::mouseReleaseEvent(QMouseEvent*)
{
    m_leftButtonDown = false;
    m_middleButtonDrag = false;
    m_freezeFrame = false;
    const Layers::LayerContainer* volume = GetVolume();
    // With the frame no longer frozen, the implant sections are rebuilt at once so that they
    // follow the implant's new place.
    if (volume && (volume->viewState.slicesGridMode == 1 || volume->viewState.slicesGridMode == 2))
        UpdateImage();
}

void PanoramicSlicesWidget::wheelEvent(QWheelEvent* event)
{
    // Accepted even when nothing is done below, so the wheel does not pass on to a parent widget.
    event->accept();
    Layers::LayerContainer* volume = GetVolume();
    if (!volume || event->buttons() != Qt::NoButton || m_leftButtonDown || m_middleButtonDrag)
        return;
    // A wheel notch is 120 units, so a delta of 240 makes two steps.
    const int steps = event->angleDelta().y() / 120;
    if (volume->viewState.slicesGridMode == 0 && (event->modifiers() & Qt::ControlModifier)) {
        // Turning the wheel up goes to lower positions: one step takes position 10 to 9.
        SetSlicesPositionMerged(volume->viewState.slicesPosition - steps);
        return;
    }
    if (m_state.scale < 0.0f)
        m_state.scale = GetFitScale();
    // Each step scales by the same ratio, so zooming feels even at any scale. One step up
    // multiplies by exp(-0.1), about 0.905, and takes 0.20 to 0.181, which zooms in.
    m_state.scale = std::clamp(m_state.scale * std::exp(-float(steps) / 10.0f), 0.01f, 1.0f);
    UpdateImage();
}

void PanoramicSlicesWidget::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return) {
        // Hiding the info also turns off the clicks on the texts, as PressHotRectangles and
        // UpdateCursor test the same flag. The key still goes on to QWidget.
        m_showInfo = !m_showInfo;
        update();
    }
    QWidget::keyPressEvent(event);
}

} // namespace Zelk::Components
