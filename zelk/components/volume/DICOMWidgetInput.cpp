// The slice view's mouse, wheel and keys: the texts and buttons, pan and zoom, the section moved by
// the wheel, the density read-out and the tooth positions picked on the panoramic curve.
#include "zelk/components/volume/DICOMWidget.h"

#include "zelk/components/views/BaseViewWidget.h"
#include "zelk/history/CommandsSetWithLastID.h"
#include "zelk/history/Gesture.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/implants/Implant.h"
#include "zelk/implants/ImplantMeasures.h"
#include "zelk/layers/Layer.h"
#include "zelk/layers/LayerContainer.h"
#include "zelk/layers/PanoramicCurves.h"
#include "zelk/studies/Study.h"
#include "zelk/utils/SliceUtils.h"

#include <QApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace Zelk::Components {

namespace {

// While m_dragMode holds this value, mouseMoveEvent sends every drag move to DragViewTool instead
// of DragMode.
constexpr int kDragViewTool = 4;

} // namespace

QPoint DICOMWidget::s_lastToothPick(-1, -1);

void DICOMWidget::mousePressEvent(QMouseEvent* event)
{
    m_dragMode = 0;
    m_handleDrag = ObjectHandleDrag();
    m_pressModifiers = event->modifiers();
    // Read before FocusIn goes out, since a receiver may make this view the active one. PressLeft
    // is given the earlier answer.
    const bool wasActive = !m_ownerView || IsActiveView();
    if (!wasActive)
        emit FocusIn(this);
    if (!m_image && !m_blanked)
        return;
    m_leftButtonDown = false;
    m_middleDrag = false;
    const QPoint at = event->pos();
    // The rectangles are those DrawButtonsAndTexts stored when it last drew, so each test repeats
    // the flag under which that item is drawn. A hit returns before the switch, so a text or
    // button answers to any mouse button and starts no drag.
    if (m_study && m_showInfo) {
        if (m_thicknessTextRect.contains(at))
            return ShowThicknessDialog();
        if (m_densityTextRect.contains(at))
            return ShowDensityValueDialog();
        if (m_sharpenTextRect.contains(at))
            return ShowSharpenFactorDialog();
        if (m_showPanoramicCurveText && m_panoramicCurveTextRect.contains(at))
            return ShowPanoramicCurveDialog();
        if (m_showLayoutButtons && m_fullScreenButtonRect.contains(at))
            return emit SetFullScreenView(this);
        if (m_showLayoutButtons && m_twoByTwoButtonRect.contains(at))
            return emit Set2x2View(this);
        if (m_showLayoutButtons && m_oneByThreeButtonRect.contains(at))
            return emit Set1x3View(this);
        if (m_showOneByTwoButton && m_oneByTwoButtonRect.contains(at))
            return emit Set1x2View(this);
    }
    switch (event->button()) {
    case Qt::MiddleButton:
        m_middleDrag = true;
        m_lastMousePosition = at;
        // The first move of the drag finds this flag set and records the view state.
        // mouseMoveEvent then clears it, so one drag makes one record.
        m_newUndoStep = true;
        m_dragMode = kDragViewTool;
        m_dragTool = event->modifiers() & Qt::AltModifier ? PanAllViews : PanView;
        break;
    case Qt::RightButton:
        m_lastMousePosition = at;
        // exec blocks until the menu closes, and the menu belongs to this function, which deletes
        // it afterwards. A null menu shows nothing.
        if (QMenu* menu = CreateContextMenu(at)) {
            menu->exec(event->globalPos());
            delete menu;
        }
        break;
    case Qt::LeftButton:
        m_lastMousePosition = m_pressPosition = at;
        m_newUndoStep = true;
        m_leftButtonDown = true;
        PressLeft(at, wasActive);
        break;
    default:
        break;
    }
}

void DICOMWidget::UpdateDensity(int x, int y)
{
    const Layers::LayerContainer* volume = GetVolume();
    if (!volume)
        return;
    const Math::Point p = GetVolumePointAt(x, y);
    unsigned columns = 0, rows = 0, slices = 0;
    int bits = 16;
    float vx = 1, vy = 1, vz = 1;
    volume->GetCrossLayerSize(0, columns, rows, bits, slices, false, 0);
    volume->GetVoxelSize(0, vx, vy, vz);
    // The point is measured in millimetres from the volume's centre, while indexes count from its
    // corner. With 512 columns of 0.5 mm, p.x of 3 gives 6 + 256 = column 262.
    const int column = int(p.x / vx + float(columns / 2));
    const int row = int(p.y / vy + float(rows / 2));
    const int slice = int(p.z / vz + float(slices / 2));
    std::uint16_t sample = 0;
    // Samples are stored with 32768 added: a stored 33768 reads as 1000. When GetValueAt reports
    // failure the value shown is 0.
    const int value = volume->GetValueAt(column, row, slice, sample) ? int(sample) - 32768 : 0;
    // This runs on every mouse move, so a repaint is asked for only when the number changes.
    if (value != m_densityValue) {
        m_densityValue = value;
        update();
    }
}

void DICOMWidget::DragViewTool(const QPoint& position)
{
    const Math::Point w(float(position.x() - m_lastMousePosition.x()), float(position.y() - m_lastMousePosition.y()), 0.0f);
    const bool first = m_newUndoStep;
    Layers::LayerContainer* volume = GetVolume();
    switch (m_dragTool) {
    case PanView:
        if (first)
            RecordViewState();
        m_state.pan += w;
        break;
    case ZoomView: {
        if (first)
            RecordViewState();
        // The cross point's offset depends on the scale and contains the pan. Taking the
        // difference around the scale change leaves only the shift the zoom caused, and
        // subtracting it from the pan keeps the cross point on the same pixel. An offset going
        // from 40 to 32 adds 8 to the pan.
        const Math::Point before = GetCrossPointOffset();
        // The scale is millimetres per pixel, so dragging right or down shrinks the picture: 30
        // pixels right and 20 down take 0.2 to 0.25. The lower bound keeps the scale usable as a
        // divisor.
        m_state.scale = std::clamp(m_state.scale + (w.x + w.y) * 0.001f, 0.01f, 1.0f);
        const Math::Point after = GetCrossPointOffset();
        m_state.pan -= after - before;
        break;
    }
    default:
        if (first)
            RecordViewState();
        break;
    }
    if (volume)
        volume->NotifyVolumeViewsChanged();
    UpdateImage();
}

void DICOMWidget::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint at = event->pos();
    if (m_study) {
        if (m_state.showDensity) {
            UpdateDensity(at.x(), at.y());
        } else if (IsActiveView() && GetVolume()->GetMaskEditMode() != 0) {
            m_brushCircle[0] = at.x();
            m_brushCircle[1] = at.y();
            // The brush size is in millimetres and becomes a diameter in pixels: 10 mm at a scale
            // of 0.25 gives 40. paintEvent halves it for the radius.
            m_brushCircle[2] = int(GetVolume()->viewState.brushSize / GetEffectiveScale());
            update();
        }
    }
    if ((!m_leftButtonDown && !m_middleDrag) || m_blanked) {
        UpdateHoverCursor(at);
        return;
    }
    if (!m_study)
        return;
    // A negative scale means the picture has not been fitted yet. It is settled before the drag,
    // because the clamp in DragViewTool would otherwise turn it into 0.01.
    if (m_state.scale < 0.0f)
        m_state.scale = GetFitScale();
    if (m_dragMode == kDragViewTool)
        DragViewTool(at);
    else if (m_leftButtonDown)
        DragMode(at);
    m_newUndoStep = false;
    // Moved on only after the drag code has run, since that code works from the difference to the
    // previous position.
    m_lastMousePosition = at;
}

void DICOMWidget::mouseReleaseEvent(QMouseEvent*)
{
    // An implant moved or turned on its tooth position tells the layout.
    Implants::Implant* implant = m_pickedImplantOutline.implant;
    const Layers::LayerContainer* volume = GetVolume();
    if ((m_dragMode == 5 || m_dragMode == 6) && implant && volume && GetScene() && m_state.usePanoramicSection
        && implant == Implants::GetSelectedImplant(*GetScene())) {
        const int tooth = implant->GetImplantParameters().tooth;
        const auto& teeth = volume->viewState.panoramicCurves.GetCurrentCurve().toothPositions;
        if (tooth >= 0 && std::any_of(teeth.begin(), teeth.end(), [tooth](const auto& t) { return t.selected && t.toothNumber == tooth; }))
            emit ImplantSelected(implant);
    }
    // m_dragMode keeps its value until the next press. Clearing the two button flags is what makes
    // later moves mere hovering.
    m_leftButtonDown = false;
    m_middleDrag = false;
    m_handleDrag.ringGrabbed = false;
    UpdateImage();
}

bool DICOMWidget::PickToothPosition(const QPoint& position, History::HistorySet* set)
{
    Layers::LayerContainer* volume = GetVolume();
    if (volume) {
        const SliceViewGeometry geometry = GetViewGeometry();
        const float scale = GetEffectiveScale();
        const bool toggle = QApplication::keyboardModifiers() & Qt::ShiftModifier;
        // The first circle in list order that contains the position wins, even where circles
        // overlap. The radius is turned into pixels for the test: a half width of 4 mm at a scale
        // of 0.2 reaches 20 pixels.
        for (const auto& tooth : volume->viewState.panoramicCurves.GetCurrentCurve().toothPositions) {
            Math::Point p = tooth.position;
            Utils::MirrorPoint(p);
            const Math::Point q = VolumeToWidget(p, geometry);
            if (std::hypot(q.x - float(position.x()), q.y - float(position.y())) <= tooth.halfWidth / scale) {
                // The drag origin snaps to the circle's centre, so the next difference is taken
                // from there and not from the pressed pixel.
                m_lastMousePosition = QPoint(int(q.x), int(q.y));
                m_pickedToothNumber = tooth.toothNumber;
                volume->SelectTooth(tooth.toothNumber, toggle, set);
                return true;
            }
        }
    }
    m_pickedToothNumber = -1;
    return false;
}

void DICOMWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Implants are tried before tooth positions, against the outlines stored by the last
    // RebuildImage.
    for (const ImplantHandle& outline : m_implantOutlines)
        if (outline.Contains(QPointF(event->pos())))
            return emit ImplantSelected(outline.implant);
    if (!m_state.usePanoramicSection || !m_study)
        return;
    if (PickToothPosition(event->pos(), nullptr))
        emit AddImplantFromLibrary();
    else
        GetVolume()->SelectTooth(-1, QApplication::keyboardModifiers() & Qt::ShiftModifier, nullptr);
}

void DICOMWidget::wheelEvent(QWheelEvent* event)
{
    event->accept();
    if (event->buttons() != Qt::NoButton || !m_study)
        return;
    // Qt reports 120 for one notch of a common wheel. The division drops the remainder, so 240
    // gives 2 steps and 60 gives none.
    const int steps = event->angleDelta().y() / 120;
    if (steps == 0)
        return;
    Layers::LayerContainer* volume = GetVolume();
    if (event->modifiers() & Qt::ControlModifier) {
        const History::GestureScope gesture(m_sectionWheel);
        volume->MoveSection(m_state.axisU, m_state.axisV, steps, GetEffectiveScale(), m_state.usePanoramicSection);
    } else if (event->modifiers() & Qt::AltModifier && m_ownerView) {
        History::CommandsSetWithLastID scope(m_lastLinkedZoomCommand);
        RecordViewState();
        volume->NotifyVolumeViewsChanged();
    } else {
        {
            // The inner braces end the command scope before the volume's views are notified. One
            // notch passes 0.1 to ZoomBy.
            History::CommandsSetWithLastID scope(m_lastZoomCommand);
            ZoomBy(float(steps) / 10.0f);
        }
        volume->NotifyVolumeViewsChanged();
    }
    UpdateImage();
}

} // namespace Zelk::Components
