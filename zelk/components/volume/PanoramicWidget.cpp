// The panoramic view: construction, its undoable view state, the layout's operations, the dialogs of
// its texts and the context menu.
#include "zelk/components/volume/PanoramicWidget.h"

#include "zelk/components/views/BaseViewWidget.h"
#include "zelk/components/volume/HistoryCommandPanoramicWidget.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/SceneObjects.h"
#include "zelk/history/CommandsSet.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/history/HistorySet.h"
#include "zelk/layers/LayerContainer.h"
#include "zelk/layers/PanoramicCurves.h"
#include "zelk/studies/Study.h"
#include "zelk/utils/SliceUtils.h"

#include <QEvent>
#include <QImage>
#include <QInputDialog>
#include <QMenu>

#include <algorithm>

namespace Zelk::Components {

// Holds the panoramic view's own state and the operations that the layout, the texts' dialogs and
// the context menu run on it. ResetView and ResetZoom put the old state into the caller's set
// before they change it, while RecordViewState makes a step of its own. Thickness and slice
// distance belong to the volume and go through its setters instead. CreateContextMenu stores the
// click position, which GetImplantPoint later turns into a volume point.
PanoramicWidget::PanoramicWidget(BaseViewWidget* layout, bool implantActionsAllowed)
    : ImageWidget(layout)
    , m_implantActionsAllowed(implantActionsAllowed)
{
    m_state.sharpenFactor = GetSettingsSharpenFactor();
    grabGesture(Qt::PanGesture);
    grabGesture(Qt::PinchGesture);
}

PanoramicWidget::~PanoramicWidget() = default;

// ---- View state --------------------------------------------------------------------------------

int PanoramicWidget::RecordViewState()
{
    int id = 0;
    {
        // The inner block ends the scope before NotifyOwner runs, so the owner is told after the
        // step is complete. The id is declared outside because it must outlive the scope.
        History::CommandsSet scope(true);
        auto* command = new History::Components::HistoryCommandPanoramicWidget(&scope, 0, this);
        id = command->GetID();
        scope.AddCommand(command);
    }
    NotifyOwner();
    return id;
}

void PanoramicWidget::RecordViewStateInto(History::HistorySet* set)
{
    // The command takes the state as it is at this moment, so callers must record before they
    // change m_state. With a null set nothing is recorded and the change has no undo step from
    // here.
    if (set)
        set->AddCommand(new History::Components::HistoryCommandPanoramicWidget(set, 0, this));
}

void PanoramicWidget::SetStudy(Studies::Study* study)
{
    ImageWidget::SetStudy(study);
    // Only the loss of the study resets scale, pan and tool here; going straight from one study to
    // another skips this block.
    if (!study) {
        ForgetScaleAndPan(m_state);
        m_state.viewTool = NoViewTool;
    }
}

void PanoramicWidget::ResetView(History::HistorySet* set)
{
    RecordViewStateInto(set);
    ForgetScaleAndPan(m_state);
    RefreshAfterReset(set);
}

void PanoramicWidget::ResetZoom(History::HistorySet* set)
{
    const Layers::LayerContainer* volume = GetVolume();
    if (!volume)
        return;
    // The clamp to 0 keeps a negative size from wrapping to a huge unsigned value. Without a
    // volume the method has already returned, so the caller's set gets no command for a reset that
    // did not happen.
    const float fit = volume->GetPanoramicViewScale(unsigned(std::max(0, width())), unsigned(std::max(0, height())));
    RecordViewStateInto(set);
    m_state.scale = fit;
    m_state.pan = Math::Point(0, 0, 0);
    UpdateImage();
}

bool PanoramicWidget::HandleGesture(QEvent*) { return false; }

bool PanoramicWidget::event(QEvent* event)
{
    // Gesture events end here and do not reach the base class.
    if (event->type() == QEvent::Gesture)
        return HandleGesture(event);
    return ImageWidget::event(event);
}

void PanoramicWidget::CenterVerticalOffset()
{
    const Layers::LayerContainer* volume = GetVolume();
    if (!volume)
        return;
    // An unfitted scale is refitted at the next rebuild, which centres the line itself.
    if (m_state.scale >= 0.001f)
        m_state.pan.y = -volume->GetSectionHeight(true) / m_state.scale;
    UpdateImage();
}

// ---- Dialogs -----------------------------------------------------------------------------------

void PanoramicWidget::ShowThicknessDialog()
{
    Layers::LayerContainer* volume = GetVolume();
    if (!volume)
        return;
    bool ok = false;
    const double value = QInputDialog::getDouble(
        this, tr("Change thickness"), tr("Thickness:"), volume->viewState.panoramicThickness, 0.0, 20.0, 1, &ok);
    // Cancelling leaves ok false, and the volume keeps its thickness. An accepted value lies
    // between 0 and 20 with one decimal.
    if (ok)
        volume->SetPanoramicThickness(float(value));
}

void PanoramicWidget::ShowDistanceDialog()
{
    Layers::LayerContainer* volume = GetVolume();
    if (!volume)
        return;
    bool ok = false;
    const double value = QInputDialog::getDouble(this, tr("Change distanse between slices"), tr("Distance:"),
        volume->viewState.slicesDistance, 1.0, 8.0, 1, &ok);
    // The dialog's lower limit of 1 keeps the distance above zero; dragging the cross-section
    // marker divides by it.
    if (ok)
        volume->SetSlicesDistance(float(value));
}

void PanoramicWidget::ShowDensityDialog()
{
    if (!m_study)
        return;
    bool show = m_state.showDensity;
    if (AskShowDensity(m_state.showDensity, show))
        SetShowDensity(show);
}

void PanoramicWidget::ShowSharpenDialog()
{
    if (!m_study)
        return;
    int factor = m_state.sharpenFactor;
    if (AskSharpenFactor(m_state.sharpenFactor, factor))
        SetSharpenFactor(factor);
}

// ---- Actions -----------------------------------------------------------------------------------

bool PanoramicWidget::GetImplantPoint(Math::Point& volumePoint, Math::Vector& right, Math::Vector& down) const
{
    // Bounds are half open, so neighbouring panes never both claim a pixel: a pane at x = 100 with
    // width 50 takes 100 to 149. The position is the last stored mouse position, not the current
    // cursor, and the outputs are untouched when no pane holds it.
    for (std::size_t i = 0; i < m_panes.size(); ++i) {
        const Layers::SlicesPane& pane = m_panes[i];
        if (m_lastMousePos.x() < pane.x || m_lastMousePos.x() >= pane.x + pane.width || m_lastMousePos.y() < pane.y
            || m_lastMousePos.y() >= pane.y + pane.height)
            continue;
        volumePoint = GetPanePoint(int(i), float(m_lastMousePos.x()), float(m_lastMousePos.y()));
        right = pane.axisU;
        down = pane.axisV;
        return true;
    }
    return false;
}

QMenu* PanoramicWidget::CreateContextMenu(const QPoint& position)
{
    m_lastMousePos = position;
    Geometry::Geometry* scene = GetScene();
    auto menu = std::make_unique<QMenu>(this);
    AddImplantGroup(menu.get(), m_implantActionsAllowed);
    AddSpecialPointGroup(menu.get(), m_nerveCircles, position);
    if (scene && Geometry::ItemsOf(*scene).IsActiveObjectSelected())
        AddFinishNerveGroup(menu.get());
    // An empty menu is destroyed by the unique_ptr and reported as null; otherwise release hands
    // it to the caller.
    if (menu->isEmpty())
        return nullptr;
    return menu.release();
}

} // namespace Zelk::Components
