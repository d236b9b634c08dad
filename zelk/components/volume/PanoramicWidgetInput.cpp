// The panoramic view's mouse, wheel and keyboard: pan and zoom, the cross-section marker and the
// section line, implant moves and turns, nerve points, the texts' dialogs and the curve offset.
#include "zelk/components/volume/PanoramicWidget.h"

#include "zelk/components/views/BaseViewWidget.h"
#include "zelk/geometry/GeometryMeasurementPicks.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/GeometryObjectScene.h"
#include "zelk/geometry/SceneAppliances.h"
#include "zelk/geometry/SceneInterfaces.h"
#include "zelk/geometry/SceneObjects.h"
#include "zelk/geometry/ScenePicking.h"
#include "zelk/history/Gesture.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/history/HistorySet.h"
#include "zelk/implants/Implant.h"
#include "zelk/layers/LayerContainer.h"
#include "zelk/math/MathConstants.h"
#include "zelk/math/Matrix.h"
#include "zelk/math/Plane.h"
#include "zelk/math/ValueForms.h"
#include "zelk/studies/Study.h"
#include "zelk/utils/SliceUtils.h"

#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <memory>

namespace Zelk::Components {

namespace {

// Turns mouse, wheel and key events into changes of the view's pan and scale, the volume's markers
// and curve, implants and nerve points. A press chooses one drag mode and keeps what it hit; moves
// then act by that mode. m_firstMove stays true until a drag has made its undo step, and
// m_dragGesture, ended when a left or middle drag begins, joins the volume's changes of one drag.
// Hit tests work in pixels on what the last rebuild left, and the scale in millimetres per pixel
// links pixels to the volume. Picked volume points pass through Mirrored before they go to the
// scene as nerve or measurement points.
Math::Point Mirrored(Math::Point p)
{
    Utils::MirrorPoint(p);
    return p;
}

Math::Point ToPoint(const QPoint& p) { return Math::Point(float(p.x()), float(p.y()), 0.0f); }

Math::Point Middle(const ImplantHandle& h) { return (h.firstEnd + h.secondEnd) * 0.5f; }

bool IsOverCentre(const ImplantHandle& h, const Math::Point& q) { return q.Distance(Middle(h)) <= 5.0f; }

// Tests the segment between the implant's two ends with planes that stand upright on the screen:
// one along the axis for the distance, in pixels, and one across each end. The negated comparison
// also rejects a NaN distance.
bool IsOverAxis(const ImplantHandle& h, const Math::Point& q)
{
    const Math::Vector up(0, 0, 1);
    Math::Plane along;
    along.SetByPoints(h.firstEnd, h.secondEnd, h.secondEnd + up);
    if (!(along.GetDistance(q) < 4.0))
        return false;
    Math::Plane atStart, atEnd;
    atStart.SetByPoints(h.firstEnd, h.firstEnd + along.normal, h.firstEnd + up);
    atEnd.SetByPoints(h.secondEnd, h.secondEnd + along.normal, h.secondEnd + up);
    // Both end planes face the same way, so a point between them lies in front of one and behind
    // the other and the product is negative. With ends at x = 10 and x = 50, x = 30 gives opposite
    // signs, while x = 60 gives equal signs and a positive product. A product of 0 counts as
    // outside.
    return atStart.ClassifyPoint(q, Math::kEpsilonD) * atEnd.ClassifyPoint(q, Math::kEpsilonD) < 0;
}

Math::Matrix Translation(const Math::Vector& d)
{
    Math::Matrix t;
    t.Translate(d.x, d.y, d.z);
    return t;
}

// a x b x ... with the last acting first on points.
Math::Matrix Chain(std::initializer_list<Math::Matrix> matrices)
{
    Math::Matrix out;
    for (const Math::Matrix& m : matrices)
        out.Multiply(m);
    return out;
}

} // namespace

bool PanoramicWidget::GetZoomFixedPoint(Math::Point& out) const
{
    const Layers::LayerContainer* volume = GetVolume();
    if (!volume)
        return false;
    const float length = volume->GetPanoramicCurveLength();
    // Written as a negation so that a NaN length is refused too.
    if (!(length > 0.01f))
        return false;
    // Millimetres from the middle of the curve. With length 120, distance 2 and position 10 this
    // is 20 - 60 = -40, which at 0.25 mm per pixel lies 160 pixels left of the view's centre.
    // Callers that zoom must make sure the scale is above zero, since it divides here.
    const float position = float(volume->viewState.slicesPosition) * volume->viewState.slicesDistance - 0.5f * length;
    out = Math::Point(float(width() / 2) + m_state.pan.x + position / m_state.scale,
        float(height() / 2) + m_state.pan.y + volume->GetSectionHeight(false) / m_state.scale, 0.0f);
    return true;
}

void PanoramicWidget::UpdateDensity(int x, int y)
{
    const Layers::LayerContainer* volume = GetVolume();
    const int pane = FindPane(x, y);
    // Outside the panes the last density value stays as it is.
    if (!volume || pane < 0)
        return;
    const Math::Point p = GetPanePoint(pane, float(x), float(y));
    unsigned columns = 0, rows = 0, layers = 0;
    int bits = 16;
    float vx = 1, vy = 1, vz = 1;
    volume->GetCrossLayerSize(0, columns, rows, bits, layers, false, 0);
    volume->GetVoxelSize(0, vx, vy, vz);
    // The volume point is measured from the middle of the volume, so half the count is added after
    // the division by the voxel size: p.x = -10 with 0.25 mm voxels and 400 columns gives -40 +
    // 200 = column 160.
    const int column = int((1.0f / vx) * p.x + float(columns / 2));
    const int row = int((1.0f / vy) * p.y + float(rows / 2));
    const int layer = int((1.0f / vz) * p.z + float(layers / 2));
    std::uint16_t sample = 0;
    // Samples are stored with an offset of 32768, so 33768 reads as 1000. A position where the
    // volume has no value shows 0.
    const int value = volume->GetValueAt(column, row, layer, sample) ? int(sample) - 32768 : 0;
    // Called for every mouse move while density is shown, so a repaint is asked for only when the
    // number changes.
    if (value != m_densityValue) {
        m_densityValue = value;
        update();
    }
}

void PanoramicWidget::mousePressEvent(QMouseEvent* event)
{
    m_dragMode = DragNone;
    if (m_ownerView && m_ownerView->GetViewState().activeImageWidget != this)
        emit FocusIn(this);
    m_leftButtonDown = false;
    m_middleButtonDrag = false;
    m_pickedImplant = ImplantHandle();
    m_pickedSpecialPoint = NerveCircle { -1, Math::Point(), 0.0f };
    const QPoint at = event->pos();
    if (m_study && m_showInfo) {
        const std::pair<QRect, void (PanoramicWidget::*)()> texts[] = {
            { m_densityTextRect, &PanoramicWidget::ShowDensityDialog },
            { m_sharpenTextRect, &PanoramicWidget::ShowSharpenDialog },
            { m_thicknessTextRect, &PanoramicWidget::ShowThicknessDialog },
            { m_distanceTextRect, &PanoramicWidget::ShowDistanceDialog },
        };
        // Texts are tested before the button is looked at, so a right or middle click on one opens
        // its dialog too.
        for (const auto& text : texts)
            if (text.first.contains(at)) {
                (this->*text.second)();
                return;
            }
    }
    switch (event->button()) {
    case Qt::RightButton: {
        // The menu comes back as a raw pointer that the caller owns; exec blocks until it closes,
        // so it lives as long as it is needed.
        std::unique_ptr<QMenu> menu(CreateContextMenu(at));
        if (menu)
            menu->exec(mapToGlobal(at));
        return;
    }
    case Qt::MiddleButton:
        // The middle button pans whatever tool is selected. m_firstMove makes the first move, not
        // the press, record the undo step, so a click without movement leaves none.
        m_middleButtonDrag = true;
        m_lastMousePos = at;
        m_firstMove = true;
        m_dragGesture.End();
        m_dragMode = DragViewTool;
        m_dragTool = PanView;
        return;
    case Qt::LeftButton:
        PressLeft(event);
        return;
    default:
        m_leftButtonDown = false;
        return;
    }
}

void PanoramicWidget::PressLeft(QMouseEvent* event)
{
    const QPoint at = event->pos();
    const Math::Point q = ToPoint(at);
    m_lastMousePos = at;
    m_firstMove = true;
    m_dragGesture.End();
    m_leftButtonDown = true;
    m_dragMode = DragViewTool;
    // Shift and Ctrl are handled before the hit tests, so such a drag pans or zooms even when it
    // starts on an implant or a marker.
    if (event->modifiers() & Qt::ShiftModifier) {
        m_dragTool = PanView;
        return;
    }
    if (event->modifiers() & Qt::ControlModifier) {
        m_dragTool = ZoomView;
        return;
    }
    const Layers::LayerContainer* volume = GetVolume();
    Geometry::Geometry* scene = GetScene();
    const bool locked = scene && Geometry::AppliancesOf(*scene).IsImplantsMovementLocked();
    const int pane = FindPane(at.x(), at.y());
    // The markers come before the implants and nerve points, and can be caught only while the
    // information is shown. Each takes 3 pixels to either side; where the two cross, the
    // cross-section marker wins.
    if (m_slicesMarkerVisible && m_showInfo) {
        if (volume && volume->viewState.slicesGridMode == 0 && std::abs(m_slicesMarkerX - at.x()) < 4) {
            m_dragMode = DragSlicesMarker;
            return;
        }
        if (std::abs(m_sectionMarkerY - at.y()) < 4) {
            m_dragMode = DragSectionLine;
            return;
        }
    }
    if (pane >= 0) {
        for (const ImplantHandle& handle : m_implantHandles) {
            if (handle.pane != pane)
                continue;
            // The centre must be tested before the axis, because it lies on the axis: in the other
            // order a grab at the middle would turn the implant instead of moving it.
            if (IsOverCentre(handle, q)) {
                m_dragMode = DragMoveImplant;
                m_pickedImplant = handle;
                // MoveImplant measures its first step from this volume point.
                m_implantGrabPoint = GetPanePoint(pane, q.x, q.y);
                return;
            }
            if (IsOverAxis(handle, q)) {
                m_dragMode = DragRotateImplant;
                m_pickedImplant = handle;
                return;
            }
        }
        // Reached only when no implant handle was hit, so handles lying over a nerve point take
        // the press.
        if (!locked)
            for (const NerveCircle& circle : m_nerveCircles)
                if (q.Distance(circle.centre) < circle.radius) {
                    m_dragMode = DragNervePoint;
                    m_pickedSpecialPoint = circle;
                    return;
                }
        if (m_state.viewTool == PickPoint && scene && Geometry::PickingOf(*scene).CanPickNervePoint()
            && Geometry::PickingOf(*scene).IsMeasurementPickActive()) {
            Geometry::GeometryMeasurements::AddSliceMeasurementPoint(*scene, Mirrored(GetPanePoint(pane, q.x, q.y)));
            m_leftButtonDown = false;
            return;
        }
    }
    // Nothing was hit: the mode is still DragViewTool, and the selected tool decides what the drag
    // does.
    m_dragTool = m_state.viewTool;
}

void PanoramicWidget::UpdateHoverCursor(const QPoint& at)
{
    const Math::Point q = ToPoint(at);
    // An index into the shapes below: 1 for a text or nerve point, 2 for an implant's axis, 3 for
    // its centre, 4 and 5 for the two markers. A later test sets it only while it is 0, which
    // gives the same precedence as a press.
    int kind = 0;
    if (m_showInfo)
        for (const QRect& r : { m_thicknessTextRect, m_distanceTextRect, m_densityTextRect, m_sharpenTextRect })
            if (r.contains(at))
                kind = 1;
    if (m_slicesMarkerVisible && m_showInfo && kind == 0) {
        const Layers::LayerContainer* volume = GetVolume();
        if (volume && volume->viewState.slicesGridMode == 0 && std::abs(m_slicesMarkerX - at.x()) <= 3)
            kind = 4;
        else if (std::abs(m_sectionMarkerY - at.y()) < 4)
            kind = 5;
    }
    const int pane = FindPane(at.x(), at.y());
    if (pane >= 0)
        for (const ImplantHandle& handle : m_implantHandles) {
            if (handle.pane != pane)
                continue;
            if (IsOverCentre(handle, q)) {
                kind = kind ? kind : 3;
                break;
            }
            if (IsOverAxis(handle, q)) {
                kind = kind ? kind : 2;
                break;
            }
        }
    const Geometry::Geometry* scene = GetScene();
    if (!(scene && Geometry::AppliancesOf(*scene).IsImplantsMovementLocked()))
        for (const NerveCircle& circle : m_nerveCircles)
            if (q.Distance(circle.centre) < circle.radius)
                kind = kind ? kind : 1;
    // The order must match the values of kind.
    static const Qt::CursorShape shapes[] = { Qt::ArrowCursor, Qt::PointingHandCursor, Qt::PointingHandCursor,
        Qt::SizeAllCursor, Qt::SizeHorCursor, Qt::SizeVerCursor };
    setCursor(shapes[kind]);
}

void PanoramicWidget::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint at = event->pos();
    // Runs before the buttons are looked at, so the density follows the mouse during drags as
    // well.
    if (m_study && m_state.showDensity)
        UpdateDensity(at.x(), at.y());
    Layers::LayerContainer* volume = GetVolume();
    if (event->buttons() & Qt::MiddleButton) {
        if (!volume)
            return;
        if (m_dragMode == DragViewTool) {
            if (m_firstMove) {
                // The state is recorded before the pan changes, so that undo returns to where the
                // drag began.
                RecordViewState();
                m_firstMove = false;
            }
            m_state.pan += ToPoint(at - m_lastMousePos);
            volume->NotifyVolumeViewsChanged();
        }
        m_lastMousePos = at;
        return;
    }
    if (!(event->buttons() & Qt::LeftButton)) {
        UpdateHoverCursor(at);
        return;
    }
    // A press that picked a point or opened a dialog starts no drag.
    if (!volume || !m_leftButtonDown)
        return;
    switch (m_dragMode) {
    case DragViewTool:
        DragWithViewTool(at);
        break;
    case DragMoveImplant:
        MoveImplant(at);
        break;
    case DragRotateImplant:
        RotateImplant(at);
        break;
    case DragSlicesMarker: {
        const float length = volume->GetPanoramicCurveLength();
        const float distance = volume->viewState.slicesDistance;
        if (length > 0.01f && distance > 0.0f) {
            // The inverse of GetZoomFixedPoint, with half a distance added so that the cut rounds
            // to the nearest position. In a view 800 wide with no pan, scale 0.25, length 120 and
            // distance 2, x = 240 gives (-40 + 60 + 1) / 2 = 10.5, so 10; from x = 244 on it is
            // 11.
            const int k = int(((float(at.x()) - m_state.pan.x - float(width() / 2)) * m_state.scale + 0.5f * length
                                  + 0.5f * distance)
                / distance);
            // Moves that stay within one position change nothing and so make no undo step.
            if (k != volume->viewState.slicesPosition) {
                const History::GestureScope gesture(m_dragGesture);
                volume->SetSlicesPosition(k);
                m_firstMove = false;
            }
        }
        break;
    }
    case DragSectionLine:
        // A negative scale cannot turn pixels into millimetres, so the fitted one is set first. At
        // 0.25 a move of 8 pixels then shifts the section by 2 mm.
        if (m_state.scale < 0.0f)
            m_state.scale = volume->GetPanoramicViewScale(unsigned(width()), unsigned(height()));
        {
            const History::GestureScope gesture(m_dragGesture);
            volume->MoveSectionAlongNormal(float(at.y() - m_lastMousePos.y()) * m_state.scale, true);
        }
        m_firstMove = false;
        break;
    case DragNervePoint: {
        const int pane = FindPane(at.x(), at.y());
        Geometry::Geometry* scene = GetScene();
        const Geometry::GeometryObject* selected
            = scene ? Geometry::ObjectSceneOf(scene)->GetSelectedGeometryObject() : nullptr;
        // While the mouse is outside the panes there is no volume point under it, and the nerve
        // point stays where it was.
        if (pane >= 0 && selected) {
            if (Geometry::GeometryObject* object
                = Geometry::ItemsOf(*scene).GetGeometryObjectOfType(selected->GetType())) {
                const History::GestureScope gesture(m_dragGesture);
                // The index is -1 when no point is picked; the clamp keeps that from wrapping to a
                // huge unsigned value.
                object->SetNervePoint(unsigned(std::max(0, m_pickedSpecialPoint.index)),
                    Mirrored(GetPanePoint(pane, float(at.x()), float(at.y()))));
                m_firstMove = false;
            }
        }
        break;
    }
    default:
        break;
    }
    // Updated last, because the handlers above take their distance from the previous position.
    m_lastMousePos = at;
}

void PanoramicWidget::DragWithViewTool(const QPoint& at)
{
    Layers::LayerContainer* volume = GetVolume();
    const QPoint d = at - m_lastMousePos;
    // Moving right or down raises the millimetres per pixel and so shrinks the picture: 20 pixels
    // right and 10 down take a scale of 0.25 to 0.28.
    const float zoomStep = float(d.x() + d.y()) * 0.001f;
    if (m_dragTool == ZoomAllViews || m_dragTool == PanAllViews) {
        // The layouts holding this view zoom and pan no views together: only the undo step remains.
        if (m_firstMove) {
            History::HistoryManager::Instance().AddHistorySet(new History::HistorySet);
            m_firstMove = false;
            NotifyOwner();
        }
        volume->NotifyVolumeViewsChanged();
        return;
    }
    if (m_firstMove) {
        RecordViewState();
        m_firstMove = false;
    }
    if (m_dragTool == ZoomView) {
        Math::Point before;
        // The place of the cross sections is measured before and after the change, and the pan
        // takes up the difference so that it stays still on screen. A point 40 mm left of the
        // middle goes from -160 to -200 pixels when the scale drops from 0.25 to 0.2, so the pan
        // gains 40.
        const bool fixed = m_state.scale > 0.0f && GetZoomFixedPoint(before);
        m_state.scale = std::clamp(m_state.scale + zoomStep, 0.01f, 1.0f);
        Math::Point after;
        if (fixed && GetZoomFixedPoint(after))
            m_state.pan -= after - before;
        volume->NotifyVolumeViewsChanged();
    } else if (m_dragTool == PanView) {
        m_state.pan += ToPoint(d);
        volume->NotifyVolumeViewsChanged();
    }
}

void PanoramicWidget::SetImplantMatrix(const Math::Matrix& local)
{
    // The first change of a drag goes through SetMatrix and later ones through
    // SetMatrixUnrecorded, which keeps the whole drag to one undo step. Callers must have checked
    // that the implant is not null.
    if (m_firstMove)
        m_pickedImplant.implant->SetMatrix(local);
    else
        m_pickedImplant.implant->SetMatrixUnrecorded(local);
    m_firstMove = false;
}

void PanoramicWidget::MoveImplant(const QPoint& at)
{
    const Layers::LayerContainer* volume = GetVolume();
    Math::Vector moved(0, 0, 0);
    // A purely vertical move has no columns to walk: n would be 0 and the loop below would add
    // nothing.
    if (at.x() == m_lastMousePos.x()) {
        const int index = m_pickedImplant.pane;
        if (index >= 0 && std::size_t(index) < m_panes.size()) {
            const Layers::SlicesPane& pane = m_panes[std::size_t(index)];
            Math::Point now;
            const float b = float(int(float(at.y()) - float(pane.height / 2) - float(pane.y) - m_state.pan.y));
            volume->GetPlanePoint(now, pane.centre, pane.axisU, pane.axisV, 0.0f, b, m_state.scale);
            moved = Math::Vector(now - m_implantGrabPoint);
            m_implantGrabPoint = now;
        }
    } else {
        const int dx = at.x() - m_lastMousePos.x();
        const int dy = at.y() - m_lastMousePos.y();
        const int n = std::abs(dx);
        int pane = -1;
        // Walks the move one column at a time, so the pane follows the mouse across strips; over a
        // gap the last pane found stays in use. Each step starts from the previous grab point, so
        // the sum is the last visited point minus the old grab point. The end column is not
        // visited: from 100 to 104 the loop takes 100 to 103.
        for (int j = 0; j < n; ++j) {
            const int x = m_lastMousePos.x() + dx * j / n;
            const int y = m_lastMousePos.y() + dy * j / n;
            const int under = FindPane(x, y);
            if (under >= 0)
                pane = under;
            if (pane < 0)
                continue;
            m_pickedImplant.pane = pane;
            const Math::Point now = GetPanePoint(pane, float(x), float(y));
            moved += Math::Vector(now - m_implantGrabPoint);
            m_implantGrabPoint = now;
        }
    }
    // The scene's x and z run opposite to the volume's; RotateImplant flips the pane's axes in the
    // same way.
    moved.x = -moved.x;
    moved.z = -moved.z;
    Implants::Implant* implant = m_pickedImplant.implant;
    Geometry::Geometry* scene = GetScene();
    if (!implant || !scene)
        return;
    const Math::Matrix global = Geometry::ObjectSceneOf(scene)->GetGlobalMatrix();
    // The move is made in global coordinates: the implant's matrix and the global one act first,
    // then the shift, and the inverse takes the global matrix out again, since the implant's
    // stored matrix does not contain it.
    SetImplantMatrix(Chain({ Math::Inverse(global), Translation(moved), global, implant->GetMatrix() }));
}

void PanoramicWidget::RotateImplant(const QPoint& at)
{
    const Math::Point m = Middle(m_pickedImplant);
    const Math::Point last = ToPoint(m_lastMousePos);
    const Math::Point now = ToPoint(at);
    Math::Vector r0(last - m), r1(now - m);
    r0.Normalize();
    r1.Normalize();
    const float k = r0.Dot(r1);
    // Rounding can push the dot product of two unit vectors just past 1, where acos returns NaN.
    // Below -1 the same constant is used as in the conversion to degrees, so the result is 180.
    const float angle = k > 1.0f ? 0.0f : (k < -1.0f ? Math::kPiTo4PlacesF : std::acos(k));
    float theta = angle * 180.0f / Math::kPiTo4PlacesF;
    Math::Plane side;
    side.SetByPoints(m, last, last + Math::Vector(0, 0, 1));
    // acos gives no direction, so the side of the line from the implant's middle through the last
    // position decides the sign.
    if (!side.IsPointOnOrAbove(now, Math::kEpsilonD))
        theta = -theta;
    Implants::Implant* implant = m_pickedImplant.implant;
    Geometry::Geometry* scene = GetScene();
    const int index = m_pickedImplant.pane;
    // The index was stored at the press and the panes may have been rebuilt since, so it is
    // checked against their present number.
    if (!implant || !scene || index < 0 || std::size_t(index) >= m_panes.size())
        return;
    Math::Vector u = m_panes[std::size_t(index)].axisU, v = m_panes[std::size_t(index)].axisV;
    u.x = -u.x, u.z = -u.z;
    v.x = -v.x, v.z = -v.z;
    Math::Matrix axes;
    axes.SetAxes(u, v);
    Math::Matrix turn;
    turn.RotateX(theta);
    const Math::Matrix global = Geometry::ObjectSceneOf(scene)->GetGlobalMatrix();
    const Math::Vector c(m_pickedImplant.centre);
    // Read from the right: the implant goes to global coordinates, its centre to the origin, then
    // into the pane's axes, where the turn about X happens, and back out in reverse order.
    // Shifting the centre to the origin first keeps it in place during the turn.
    SetImplantMatrix(Chain({ Math::Inverse(global), Translation(c), Math::Inverse(axes), turn, axes, Translation(c * -1.0f),
        global, implant->GetMatrix() }));
}

void PanoramicWidget::mouseReleaseEvent(QMouseEvent*)
{
    // The drag mode is left alone: moves without a button only update the hover cursor, and the
    // next press sets it anew.
    m_leftButtonDown = false;
    m_middleButtonDrag = false;
    setCursor(Qt::ArrowCursor);
}

void PanoramicWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The first handle that contains the position wins, so overlapping handles send one signal,
    // not several.
    for (const ImplantHandle& handle : m_implantHandles)
        if (handle.Contains(QPointF(event->pos()))) {
            emit ImplantSelected(handle.implant);
            return;
        }
}

void PanoramicWidget::wheelEvent(QWheelEvent* event)
{
    // Accepted even when nothing is done below, so the wheel does not pass on to a parent widget.
    event->accept();
    Layers::LayerContainer* volume = GetVolume();
    // Turning the wheel during a drag is ignored, so it cannot change the scale or the curve under
    // the drag.
    if (event->buttons() != Qt::NoButton || !volume)
        return;
    const int delta = event->angleDelta().y();
    if (event->modifiers() & Qt::ControlModifier) {
        // One unit per event in the wheel's direction, whatever the size of the delta.
        const float distance = delta > 0 ? 1.0f : -1.0f;
        const History::GestureScope gesture(m_curveOffset);
        volume->OffsetPanoramicCurve(distance);
        return;
    }
    const int n = delta / 120;
    const float length = volume->GetPanoramicCurveLength();
    // Without a curve there is no fitted scale to zoom against.
    if (!(length > 0.01f) || !(m_state.scale > 0.0f) || width() <= 0)
        return;
    Math::Point before;
    // The result can be ignored here: the checks above have already ruled out a missing volume and
    // a missing curve.
    GetZoomFixedPoint(before);
    const float fitted = length / float(width());
    const float z = m_state.scale / fitted;
    // Zoom is limited relative to the fitted scale, from half of it to ten times it. Working in
    // logarithms makes each notch the same ratio, about 0.905, so a notch back undoes one forward.
    // With length 120 and width 800 the fit is 0.15; one notch up gives about 0.136, and the
    // limits are 0.075 and 1.5.
    const float zoomed = std::clamp(std::exp(std::log(z) - float(n) / 10.0f), 0.5f, 10.0f);
    m_state.scale = fitted * zoomed;
    Math::Point after;
    GetZoomFixedPoint(after);
    m_state.pan -= after - before;
    UpdateImage();
}

void PanoramicWidget::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return) {
        // Hiding the information also stops the texts and both markers from reacting to the mouse,
        // since the press and hover tests check this flag.
        m_showInfo = !m_showInfo;
        repaint();
    }
    QWidget::keyPressEvent(event);
}

} // namespace Zelk::Components
