// The slice view: construction, its undoable view state, the layout's operations, the dialogs of its
// texts and the context menu.
#include "zelk/components/volume/DICOMWidget.h"

#include "zelk/components/views/BaseViewWidget.h"
#include "zelk/components/volume/HistoryCommandDICOMWidget.h"
#include "zelk/components/volume/TitleWidth.h"
#include "zelk/geometry/SceneObjects.h"
#include "zelk/history/CommandsSet.h"
#include "zelk/history/HistorySet.h"
#include "zelk/implants/Implant.h"
#include "zelk/implants/ImplantMeasures.h"
#include "zelk/layers/LayerContainer.h"
#include "zelk/layers/PanoramicCurves.h"
#include "zelk/studies/Study.h"

#include <QAction>
#include <QImage>
#include <QInputDialog>
#include <QMenu>

#include <algorithm>
#include <cmath>

namespace Zelk::Components {

// Keeps the state of one slice view (scale, pan, axes, choice of section) and carries out the
// operations that change it. An undoable operation first records the view state into a command
// set, then changes m_state, and mostly ends with UpdateImage; recording after the change would
// save the wrong state. Scale is in mm per pixel, and a negative one means unset, in which case
// the fit scale stands in. Thickness and curve points belong to the volume shared with the other
// slice views and are changed through its own operations. The menu actions work on the curve point
// that CreateContextMenu last stored.
DICOMWidget::DICOMWidget(Math::Vector axisU, Math::Vector axisV, float rotationSign, BaseViewWidget* ownerView,
    bool implantActionsAllowed, bool handleAllowed, int)
    : ImageWidget(ownerView)
    , m_rotationSign(rotationSign)
    , m_implantActionsAllowed(implantActionsAllowed)
    , m_handleAllowed(handleAllowed)
{
    m_state.showCrossLines = true;
    m_state.usePanoramicSection = false;
    m_state.sharpenFactor = GetSettingsSharpenFactor();
    m_state.axisU = axisU;
    m_state.axisV = axisV;
    m_createPanoramicViewAction = new QAction(tr("Create panoramic view"), this);
    m_removePanoramicPointAction = new QAction(tr("Remove point"), this);
    m_addPointBeforePanoramicPointAction = new QAction(tr("Add point before"), this);
    m_addPointAfterPanoramicPointAction = new QAction(tr("Add point after"), this);
    m_removeAllPanoramicPointAction = new QAction(tr("Remove all points"), this);
    connect(m_createPanoramicViewAction, &QAction::triggered, this, &DICOMWidget::CreatePanoramicViewActionTriggered);
    connect(m_removePanoramicPointAction, &QAction::triggered, this, &DICOMWidget::RemovePanoramicPointActionTriggered);
    connect(m_addPointBeforePanoramicPointAction, &QAction::triggered, this,
        &DICOMWidget::AddPointBeforePanoramicPointActionTriggered);
    connect(m_addPointAfterPanoramicPointAction, &QAction::triggered, this,
        &DICOMWidget::AddPointAfterPanoramicPointActionTriggered);
    connect(m_removeAllPanoramicPointAction, &QAction::triggered, this,
        &DICOMWidget::RemoveAllPanoramicPointActionTriggered);
    // The call is qualified on purpose: the virtual AddImplantForCurrentJaw emits this same
    // signal, so an unqualified call would recurse without end.
    connect(this, &DICOMWidget::AddImplantFromLibrary, this, [this] { ImageWidget::AddImplantForCurrentJaw(); });
    // Qt delivers gesture events only to widgets that have grabbed the gesture type.
    grabGesture(Qt::PanGesture);
    grabGesture(Qt::PinchGesture);
    // The size that the first AdjustScaleToSize compares against.
    m_lastRect = rect();
}

DICOMWidget::~DICOMWidget() = default;

// Falls back to 1 without a volume or when the volume gives no positive scale, so callers can
// divide by the result or take its logarithm.
float DICOMWidget::GetFitScale() const
{
    const Layers::LayerContainer* volume = GetVolume();
    if (!volume)
        return 1.0f;
    const float fit = volume->GetSectionScale(unsigned(std::max(0, width())), unsigned(std::max(0, height())),
        m_state.axisU, m_state.axisV, m_state.usePanoramicSection);
    return fit > 0.0f ? fit : 1.0f;
}

float DICOMWidget::GetEffectiveScale() const { return m_state.scale < 0.0f ? GetFitScale() : m_state.scale; }

void DICOMWidget::RecordViewState()
{
    {
        // The inner block closes the command set before the owner is notified.
        History::CommandsSet scope(true);
        scope.AddCommand(new History::Components::HistoryCommandDICOMWidget(&scope, this));
    }
    NotifyOwner();
}

void DICOMWidget::RecordViewStateInto(History::HistorySet* set)
{
    if (set)
        set->AddCommand(new History::Components::HistoryCommandDICOMWidget(set, this));
}

void DICOMWidget::SetStudy(Studies::Study* study)
{
    // The outlines come from the last rebuild, so hit tests must not find them once the study
    // changes.
    m_implantOutlines.clear();
    ImageWidget::SetStudy(study);
    // Only clearing the study resets scale, pan and section here; another study leaves these three
    // to the base class and later calls.
    if (!study) {
        ForgetScaleAndPan(m_state);
        m_state.usePanoramicSection = false;
    }
}

void DICOMWidget::ShowStoredPanoramicCurve()
{
    Layers::LayerContainer* volume = GetVolume();
    if (!volume)
        return;
    Layers::PanoramicCurves& curves = volume->viewState.panoramicCurves;
    const int current = curves.GetCurrentJaw();
    // Jaws are numbered 0 and 1, so 1 - current is the other one. With current 0 holding one point
    // and jaw 1 holding five, the loop skips 0 and makes 1 the current jaw.
    for (const int jaw : { current, 1 - current }) {
        if (curves.GetCurve(jaw).controlPoints.size() < 2)
            continue;
        curves.SetCurrentJaw(jaw);
        curves.enabled = true;
        m_state.usePanoramicSection = true;
        m_state.showCrossLines = false;
        UpdateImage();
        return;
    }
}

void DICOMWidget::ResetView(History::HistorySet* set)
{
    RecordViewStateInto(set);
    ForgetScaleAndPan(m_state);
    UpdateImage();
    m_lastRect = rect();
}

// Keeps about the same part of the section visible after a resize. A scale that is still unset is
// left alone, as the fit follows the size by itself. The image is not rebuilt here.
void DICOMWidget::AdjustScaleToSize(History::HistorySet* set)
{
    RecordViewStateInto(set);
    const QRect now = rect();
    if (m_state.scale > 0.0f && now.width() > 0 && now.height() > 0 && m_lastRect.width() > 0 && m_lastRect.height() > 0) {
        const Math::Point before = GetCrossPointOffset();
        // The larger ratio wins, so neither direction loses content: from 400x400 to 800x500 the
        // ratios are 0.8 for height and 0.5 for width, and a scale of 0.2 becomes 0.16.
        m_state.scale *= std::max(float(m_lastRect.height()) / float(now.height()), float(m_lastRect.width()) / float(now.width()));
        const Math::Point after = GetCrossPointOffset();
        // The new scale moves the cross point; taking that shift out of the pan keeps it at the
        // same offset from the widget centre.
        m_state.pan -= after - before;
    }
    // Stored even when the widget is empty; the next call then only takes a new starting size and
    // does not rescale.
    m_lastRect = now;
}

// Unlike an unset scale, the fit is stored here as a fixed number, so later resizes go through
// AdjustScaleToSize.
void DICOMWidget::FitView(History::HistorySet* set)
{
    const float fit = GetFitScale();
    RecordViewStateInto(set);
    m_state.scale = fit;
    m_state.pan = Math::Point(0, 0, 0);
    UpdateImage();
    m_lastRect = rect();
}

void DICOMWidget::SetAxes(Math::Vector u, Math::Vector v, History::HistorySet* set)
{
    // Without a set the change becomes an undo step of its own and the owner is notified; with
    // one, both are left to the caller.
    if (set)
        RecordViewStateInto(set);
    else
        RecordViewState();
    m_state.axisV = v;
    m_state.axisU = u;
    UpdateImage();
}

void DICOMWidget::SetUsePanoramicSection(bool use)
{
    {
        History::CommandsSet scope(true);
        RecordViewStateInto(&scope);
        m_state.usePanoramicSection = use;
    }
    UpdateImage();
}

// Works in a fixed order: the curve is started from the view's present axes, size, scale and pan,
// then enabled, and only then does the view switch section. Switching first would make an unset
// scale resolve to the fit of the panoramic section instead. Each call can add its own undo
// commands, so callers wanting one step open a set around it.
void DICOMWidget::ShowPanoramicJaw(int jaw)
{
    Layers::LayerContainer* volume = GetVolume();
    if (!volume)
        return;
    volume->StartPanoramicCurve(jaw, m_state.axisU, m_state.axisV, width(), height(), GetEffectiveScale(), m_state.pan);
    volume->SetPanoramicCurveEnabled(true);
    SetUsePanoramicSection(true);
}

// The second value is what ApplyPanoramicCurveChoice puts back when the curve is switched off.
void DICOMWidget::SetShowCrossLines(bool now, bool saved)
{
    {
        History::CommandsSet scope(true);
        RecordViewStateInto(&scope);
        m_state.showCrossLines = now;
        m_savedShowCrossLines = saved;
    }
    UpdateImage();
}

void DICOMWidget::SetShowPanoramicCurveText(bool show)
{
    m_showPanoramicCurveText = show;
    UpdateImage();
}

// Requests no repaint; the buttons change with the next paint.
void DICOMWidget::SetButtonsVisible(bool layoutButtons, bool oneByTwoButton)
{
    m_showLayoutButtons = layoutButtons;
    m_showOneByTwoButton = oneByTwoButton;
}

void DICOMWidget::SaveCrossPointOffset() { m_savedCrossPointOffset = GetCrossPointOffset(); }

// Pairs with an earlier SaveCrossPointOffset. The offset includes the pan, so adding the
// difference restores it: saved 10, now 4, pan grows by 6. The image is not rebuilt here.
void DICOMWidget::RestoreCrossPointOffset(History::HistorySet* set)
{
    if (set)
        RecordViewStateInto(set);
    m_state.pan += m_savedCrossPointOffset - GetCrossPointOffset();
}

void DICOMWidget::Unblank()
{
    m_blanked = false;
    update();
}

void DICOMWidget::SetColors(const QColor& line1, const QColor& line2, const QColor& labelBackground, const QString& label)
{
    m_crossLineColor1 = line1;
    m_crossLineColor2 = line2;
    m_labelBackground = labelBackground;
    m_label = label;
    update();
}

void DICOMWidget::ZoomBy(const float& steps)
{
    RecordViewState();
    // Before the first rebuild the scale is still unset: start from the fit, never from ln(-1).
    if (!(m_state.scale > 0.0f))
        m_state.scale = GetFitScale();
    const Math::Point before = GetCrossPointOffset();
    // Positive steps zoom in: 0.2 mm per pixel with 0.1 steps becomes 0.2 * exp(-0.1), about 0.18.
    m_state.scale = std::clamp(float(std::exp(std::log(m_state.scale) - steps)), 0.01f, 1.0f);
    const Math::Point after = GetCrossPointOffset();
    m_state.pan -= after - before;
}

void DICOMWidget::AddToPan(const Math::Point& delta) { m_state.pan += delta; }

void DICOMWidget::CenterOnImplant(Implants::Implant* implant)
{
    const Geometry::Geometry* scene = GetScene();
    // The height is a divisor below, so a widget without height is refused.
    if (m_state.usePanoramicSection || !implant || !scene || height() <= 0)
        return;
    {
        History::CommandsSet scope(true);
        RecordViewStateInto(&scope);
        // A 12 mm body in a widget 520 pixels high gives (12 + 40) / 520 = 0.1 mm per pixel. This
        // must come before the mapping below, which depends on the scale.
        m_state.scale = float(Implants::GetBodyLength(*implant, true) + 40.0) / float(height());
        Math::Point low, high;
        // Without a box for the implant only the scale changes.
        if (Implants::GetLayerBox(*implant, 0, low, high)) {
            Math::Point centre = (low + high) * 0.5f;
            centre.Transform(Geometry::ItemsOf(*scene).GetMoveableWorldMatrix(implant));
            // The box centre goes from the implant's own coordinates to the scene, then to the
            // volume, then to a pixel. If it lands at x 250 in a widget 600 wide, the pan grows by
            // 50.
            const Math::Point at = GetSectionMapping().ToPixel(Layers::LayerContainer::SceneToVolume(centre));
            m_state.pan += Math::Point(float(width() / 2) - at.x, float(height() / 2) - at.y, 0.0f);
        }
    }
    NotifyOwner();
    UpdateImage();
}

// Tests x, then y, then z, so a normal of (0.6, 0.8, 0) counts as x. A unit normal has a component
// of at least 0.577, so -1 needs axes that are not of unit length or not perpendicular.
int DICOMWidget::GetThicknessAxis() const
{
    const Math::Vector n = m_state.axisU.Cross(m_state.axisV);
    if (std::fabs(n.x) > 0.5f)
        return 0;
    if (std::fabs(n.y) > 0.5f)
        return 1;
    if (std::fabs(n.z) > 0.5f)
        return 2;
    return -1;
}

void DICOMWidget::ApplyThickness(double thickness)
{
    Layers::LayerContainer* volume = GetVolume();
    const int axis = GetThicknessAxis();
    if (!volume || axis < 0)
        return;
    // The whole vector is read and written back so that the other two thicknesses stay as they
    // are.
    Math::Vector t = volume->GetChosenSection(m_state.usePanoramicSection).thickness;
    (axis == 0 ? t.x : axis == 1 ? t.y : t.z) = float(thickness);
    volume->SetSectionThickness(t, m_state.usePanoramicSection);
}

void DICOMWidget::ShowThicknessDialog()
{
    Layers::LayerContainer* volume = GetVolume();
    const int axis = GetThicknessAxis();
    if (!volume || axis < 0)
        return;
    const Math::Vector t = volume->GetChosenSection(m_state.usePanoramicSection).thickness;
    double value = axis == 0 ? t.x : axis == 1 ? t.y : t.z;
    if (AskThickness(value, value))
        ApplyThickness(value);
}

void DICOMWidget::ShowDensityValueDialog()
{
    bool show = m_state.showDensity;
    if (m_study && AskShowDensity(show, show))
        SetShowDensity(show);
}

void DICOMWidget::ShowSharpenFactorDialog()
{
    int factor = m_state.sharpenFactor;
    if (m_study && AskSharpenFactor(factor, factor))
        SetSharpenFactor(factor);
}

void DICOMWidget::ShowPanoramicCurveDialog()
{
    Layers::LayerContainer* volume = GetVolume();
    if (!volume)
        return;
    const QStringList items = { tr("Off"), tr("Maxilla"), tr("Mandible") };
    // The list index is 0 for off and 1 plus the jaw otherwise, the same numbering
    // ApplyPanoramicCurveChoice expects.
    const int current = m_state.usePanoramicSection ? 1 + volume->viewState.panoramicCurves.GetCurrentJaw() : 0;
    QInputDialog dialog(this);
    dialog.setWindowTitle(tr("Set panoramic curve"));
    dialog.setLabelText(tr("Set panoramic curve"));
    dialog.setComboBoxItems(items);
    dialog.setComboBoxEditable(false);
    dialog.setTextValue(items.at(current));
    WidenToFitTitle(&dialog);
    // Both the list and the dialog use the same translated texts, so the lookup works in any
    // language; a text not found gives -1, which is refused.
    if (dialog.exec() == QDialog::Accepted)
        ApplyPanoramicCurveChoice(items.indexOf(dialog.textValue()));
}

void DICOMWidget::ApplyPanoramicCurveChoice(int choice)
{
    Layers::LayerContainer* volume = GetVolume();
    if (!volume || choice < 0 || choice > 2)
        return;
    if (choice == 0) {
        History::CommandsSet scope(true);
        RecordViewStateInto(&scope);
        volume->SetPanoramicCurveEnabled(false);
        m_state.usePanoramicSection = false;
        // The cross lines were hidden for the panoramic section and return to their remembered
        // setting.
        m_state.showCrossLines = m_savedShowCrossLines;
        scope.UpdateObserver0();
    } else {
        const int jaw = choice - 1;
        {
            History::CommandsSet scope(true);
            RecordViewStateInto(&scope);
            // A jaw without points first gets the free section, before the curve is started; a jaw
            // with points keeps its own.
            if (volume->viewState.panoramicCurves.GetCurve(jaw).controlPoints.empty())
                volume->CopyFreeSectionTo(jaw);
            // The outer set is still open, so the hidden cross lines and the jaw change belong to
            // the same operation.
            ShowPanoramicJaw(jaw);
            m_state.showCrossLines = false;
            scope.UpdateObserver0();
        }
        // Emitted after the set has closed, and only when a jaw was chosen, not for off.
        emit PanoramicCurveTypeChanged();
    }
    UpdateImage();
}

// Turns the last mouse position into a volume point, with the view's axes as the implant's right
// and down. On false the outputs are untouched.
bool DICOMWidget::GetImplantPoint(Math::Point& volumePoint, Math::Vector& right, Math::Vector& down) const
{
    const Layers::LayerContainer* volume = GetVolume();
    if (!volume)
        return false;
    // A selected tooth position puts the implant on the jaw's panoramic section.
    const auto& teeth = volume->viewState.panoramicCurves.GetCurrentCurve().toothPositions;
    const bool toothSelected = std::any_of(teeth.begin(), teeth.end(), [](const auto& tooth) { return tooth.selected; });
    // The pixel is measured from the widget centre with the pan removed: mouse x 400 in a width of
    // 600 with a pan of 30 gives 70.
    volume->GetSectionPoint(volumePoint, m_state.axisU, m_state.axisV,
        float(m_lastMousePosition.x() - width() / 2) - m_state.pan.x, float(m_lastMousePosition.y() - height() / 2) - m_state.pan.y,
        GetEffectiveScale(), toothSelected);
    right = m_state.axisU;
    down = m_state.axisV;
    return true;
}

void DICOMWidget::AddImplantForCurrentJaw() { emit AddImplantFromLibrary(); }

void DICOMWidget::CreatePanoramicViewActionTriggered() { emit CreatePanoramicView(this); }

void DICOMWidget::RemovePanoramicPointActionTriggered()
{
    // The index starts at -1, which would become a huge number when converted to unsigned.
    if (Layers::LayerContainer* volume = GetVolume(); volume && m_pickedPanoramicPoint >= 0)
        volume->RemovePanoramicPoint(unsigned(m_pickedPanoramicPoint));
}

void DICOMWidget::AddPointBeforePanoramicPointActionTriggered()
{
    if (Layers::LayerContainer* volume = GetVolume(); volume && m_pickedPanoramicPoint >= 0)
        volume->AddPointBeforePanoramicPoint(unsigned(m_pickedPanoramicPoint));
}

void DICOMWidget::AddPointAfterPanoramicPointActionTriggered()
{
    if (Layers::LayerContainer* volume = GetVolume(); volume && m_pickedPanoramicPoint >= 0)
        volume->AddPointAfterPanoramicPoint(unsigned(m_pickedPanoramicPoint));
}

void DICOMWidget::RemoveAllPanoramicPointActionTriggered()
{
    if (Layers::LayerContainer* volume = GetVolume())
        volume->RemoveAllPanoramicPoints(nullptr);
}

// Builds a new menu for each call as a child of the view. The panoramic actions belong to the view
// and are only lent to the menu, so deleting a menu leaves them usable for the next one.
QMenu* DICOMWidget::CreateContextMenu(const QPoint& position)
{
    auto* menu = new QMenu(this);
    // Separates only from entries already present, so the menu never starts with a separator.
    auto group = [menu]() {
        if (!menu->actions().isEmpty())
            menu->addSeparator();
    };
    AddImplantGroup(menu, m_implantActionsAllowed);
    AddSpecialPointGroup(menu, m_nerveCircles, position);
    if (const Geometry::Geometry* scene = GetScene(); scene && SectionPainter::IsNervePointToolActive(*scene))
        AddFinishNerveGroup(menu);
    if (m_state.usePanoramicSection && m_study) {
        group();
        for (std::size_t i = 0; i < m_panoramicPointMarks.size(); ++i) {
            const float dx = m_panoramicPointMarks[i].x - float(position.x());
            const float dy = m_panoramicPointMarks[i].y - float(position.y());
            // The reach is 3.5 pixels: an offset of (3, 1) is 3.16 away and hits, (3, 2) is 3.6
            // away and misses. The first mark in reach wins.
            if (std::sqrt(dx * dx + dy * dy) < 3.5f) {
                // The mark's index is later passed on as the curve point's index, so marks must
                // keep the order of the points.
                m_pickedPanoramicPoint = int(i);
                menu->addAction(m_removePanoramicPointAction);
                menu->addAction(m_addPointBeforePanoramicPointAction);
                menu->addAction(m_addPointAfterPanoramicPointAction);
                menu->addSeparator();
                break;
            }
        }
        menu->addAction(m_removeAllPanoramicPointAction);
    }
    // Callers get null instead of an empty menu and must check for it.
    if (menu->actions().isEmpty()) {
        delete menu;
        return nullptr;
    }
    return menu;
}

} // namespace Zelk::Components
