// The cross-section view: construction, its undoable view state, the grid and positioning modes, the
// dialogs of its texts and the context menus.
#include "zelk/components/volume/PanoramicSlicesWidget.h"

#include "zelk/components/views/BaseViewWidget.h"
#include "zelk/components/volume/HistoryCommandPanoramicSlicesWidget.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/history/CommandsSet.h"
#include "zelk/history/Gesture.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/history/HistorySet.h"
#include "zelk/layers/LayerContainer.h"
#include "zelk/studies/Study.h"

#include <QAction>
#include <QImage>
#include <QInputDialog>
#include <QMenu>

#include <algorithm>
#include <memory>

namespace Zelk::Components {

// Keeps the section view's own state in step with the grid and pane size that live in the volume,
// and offers both through actions, dialogs and menus. Where a change touches both sides, the
// volume is changed first, then the old view state is recorded, and only then is the scale
// refitted, because the fit depends on the new layout and undo needs the old scale. Without a
// volume these changes do nothing.
PanoramicSlicesWidget::PanoramicSlicesWidget(BaseViewWidget* ownerView, bool showImplantActions)
    : ImageWidget(ownerView)
    , m_showImplantActions(showImplantActions)
{
    m_state.sharpenFactor = GetSettingsSharpenFactor();
    m_nuber1x1SlicesAction = new QAction(tr("1 x 1"), this);
    m_nuber2x1SlicesAction = new QAction(tr("2 x 1"), this);
    m_nuber3x2SlicesAction = new QAction(tr("3 x 2"), this);
    m_nuber4x3SlicesAction = new QAction(tr("4 x 3"), this);
    m_implantPositioningMaxillaSlicesAction = new QAction(tr("Maxilla implant positioning"), this);
    m_implantPositioningMandibleSlicesAction = new QAction(tr("Mandible implant positioning"), this);
    connect(m_nuber1x1SlicesAction, &QAction::triggered, this, &PanoramicSlicesWidget::Nuber1x1SlicesActionTriggered);
    connect(m_nuber2x1SlicesAction, &QAction::triggered, this, &PanoramicSlicesWidget::Nuber2x1SlicesActionTriggered);
    connect(m_nuber3x2SlicesAction, &QAction::triggered, this, &PanoramicSlicesWidget::Nuber3x2SlicesActionTriggered);
    connect(m_nuber4x3SlicesAction, &QAction::triggered, this, &PanoramicSlicesWidget::Nuber4x3SlicesActionTriggered);
    connect(m_implantPositioningMaxillaSlicesAction, &QAction::triggered, this,
        &PanoramicSlicesWidget::ImplantPositioningMaxillaSlicesActionTriggered);
    connect(m_implantPositioningMandibleSlicesAction, &QAction::triggered, this,
        &PanoramicSlicesWidget::ImplantPositioningMandibleSlicesActionTriggered);
}

PanoramicSlicesWidget::~PanoramicSlicesWidget() = default;

// The size is raised to at least 0 before the cast, as a negative int would become a huge unsigned
// width. Without a volume the result is 1.0, so callers still get a positive scale.
float PanoramicSlicesWidget::GetFitScale() const
{
    const Layers::LayerContainer* volume = GetVolume();
    if (!volume)
        return 1.0f;
    return volume->GetSliceScale(unsigned(std::max(0, width())), unsigned(std::max(0, height())));
}

// ---- View state ----------------------------------------------------------------------------------

std::uint32_t PanoramicSlicesWidget::RecordViewState()
{
    // The command belongs to no set and so forms a step of its own. Callers record before they
    // change m_state, since the command holds the state of this moment.
    auto* command = new History::Components::HistoryCommandPanoramicSlicesWidget(nullptr, 0, this);
    // The id is read before the pointer goes to the history, so the command is not touched after
    // it has been handed over.
    const std::uint32_t id = std::uint32_t(command->GetID());
    History::HistoryManager::Instance().AddCommand(command);
    NotifyOwner();
    return id;
}

void PanoramicSlicesWidget::RecordViewStateInto(History::HistorySet* set)
{
    // A null set means that no undo record is wanted, and then no command is created.
    if (set)
        set->AddCommand(new History::Components::HistoryCommandPanoramicSlicesWidget(set, 0, this));
}

void PanoramicSlicesWidget::SetStudy(Studies::Study* study)
{
    ImageWidget::SetStudy(study);
    // Scale, pan and tool are dropped here only when the study goes away; a change from one study
    // to another leaves them as they are.
    if (!study) {
        ForgetScaleAndPan(m_state);
        m_state.viewTool = 0;
    }
    // The handles hold raw implant pointers from the earlier study, so they are dropped in both
    // cases.
    m_implantHandles.clear();
}

void PanoramicSlicesWidget::ResetView(History::HistorySet* set)
{
    // Recorded ahead of the reset, so that undo brings back the old scale and pan.
    RecordViewStateInto(set);
    ForgetScaleAndPan(m_state);
    RefreshAfterReset(set);
}

void PanoramicSlicesWidget::ResetZoom(History::HistorySet* set)
{
    if (!m_study)
        return;
    // Unlike ResetView, which forgets the scale, this stores the fit for the present widget size
    // as a fixed value.
    const float fit = GetFitScale();
    RecordViewStateInto(set);
    m_state.scale = fit;
    m_state.pan = Math::Point(0, 0, 0);
    UpdateImage();
}

void PanoramicSlicesWidget::UpdateImage()
{
    // The picture must be rebuilt first, because repaint draws at once instead of queueing a paint
    // event as update does.
    RebuildImage();
    repaint();
}

bool PanoramicSlicesWidget::HandleGesture(QEvent*) { return false; }

// ---- Grid modes and scrolling ----------------------------------------------------------------------

void PanoramicSlicesWidget::SetGrid(int columns, int rows)
{
    Layers::LayerContainer* volume = GetVolume();
    if (!volume)
        return;
    History::CommandsSet scope(true);
    volume->SetSlicesGrid(0, columns, rows);
    // The command is made while m_state still has the old scale. The fit comes after SetSlicesGrid
    // because it is measured for one pane of the new grid.
    scope.AddCommand(new History::Components::HistoryCommandPanoramicSlicesWidget(&scope, 0, this));
    m_state.scale = GetFitScale();
    scope.UpdateObserver5();
    scope.UpdateObserver0();
}

void PanoramicSlicesWidget::Nuber1x1SlicesActionTriggered() { SetGrid(1, 1); }
void PanoramicSlicesWidget::Nuber2x1SlicesActionTriggered() { SetGrid(2, 1); }
void PanoramicSlicesWidget::Nuber3x2SlicesActionTriggered() { SetGrid(3, 2); }
void PanoramicSlicesWidget::Nuber4x3SlicesActionTriggered() { SetGrid(4, 3); }

// The action only emits; the grid mode changes when SetMaxillaImplantPositioning is called.
void PanoramicSlicesWidget::ImplantPositioningMaxillaSlicesActionTriggered() { emit ImplantPositioningMaxilla(); }
void PanoramicSlicesWidget::ImplantPositioningMandibleSlicesActionTriggered() { emit ImplantPositioningMandible(); }

void PanoramicSlicesWidget::SetImplantPositioning(int gridMode)
{
    Layers::LayerContainer* volume = GetVolume();
    if (!volume)
        return;
    History::CommandsSet scope(true);
    // Both positioning modes use two columns and one row; gridMode is 1 for the maxilla and 2 for
    // the mandible.
    volume->SetSlicesGrid(gridMode, 2, 1);
    scope.AddCommand(new History::Components::HistoryCommandPanoramicSlicesWidget(&scope, 0, this));
    m_state.scale = GetFitScale();
}

void PanoramicSlicesWidget::SetMaxillaImplantPositioning() { SetImplantPositioning(1); }
void PanoramicSlicesWidget::SetMandibleImplantPositioning() { SetImplantPositioning(2); }

void PanoramicSlicesWidget::SetSlicesPositionMerged(int position)
{
    Layers::LayerContainer* volume = GetVolume();
    if (!volume)
        return;
    // ScrollSlices and the Ctrl wheel both pass through this one gesture, so their steps can merge
    // into the same run.
    const History::GestureScope gesture(m_sliceScroll);
    volume->SetSlicesPosition(position);
}

void PanoramicSlicesWidget::ScrollSlices(int index) { SetSlicesPositionMerged(index); }

// ---- Implants and special points ---------------------------------------------------------------------

bool PanoramicSlicesWidget::GetImplantPoint(Math::Point& volumePoint, Math::Vector& right, Math::Vector& down) const
{
    // mousePressEvent stores a right click in m_lastMouse before it builds the menu, so this finds
    // the pane that was clicked. The first pane that holds the pixel wins, and outside the panes
    // the outputs stay untouched.
    for (int i = 0; i < int(m_panes.size()); ++i) {
        const Layers::SlicesPane& pane = m_panes[std::size_t(i)];
        if (!QRect(pane.x, pane.y, pane.width, pane.height).contains(m_lastMouse))
            continue;
        volumePoint = GetVolumePointAt(i, m_lastMouse.x(), m_lastMouse.y());
        right = pane.axisU;
        down = pane.axisV;
        return true;
    }
    return false;
}

// ---- Dialogs -----------------------------------------------------------------------------------------

void PanoramicSlicesWidget::ChangeSlicesThickness()
{
    Layers::LayerContainer* volume = GetVolume();
    if (!volume)
        return;
    double value = 0.0;
    // No view state is recorded, as the thickness is the volume's alone and the zoom is not
    // refitted.
    if (AskThickness(double(volume->viewState.slicesThickness), value))
        volume->SetSlicesThickness(float(value));
}

void PanoramicSlicesWidget::ChangeSlicesPaneSize()
{
    Layers::LayerContainer* volume = GetVolume();
    if (!volume)
        return;
    bool ok = false;
    // The input is limited to 5.0 to 80.0 with one decimal. Cancel returns before the set is made,
    // so it leaves no empty undo step.
    const double value = QInputDialog::getDouble(
        this, tr("Change size"), tr("Size:"), double(volume->viewState.slicesPaneSize), 5.0, 80.0, 1, &ok);
    if (!ok)
        return;
    // The volume and the view write into the same set, so one undo takes back the pane size and
    // the zoom together.
    auto* set = new History::HistorySet;
    volume->SetSlicesPaneSize(float(value), set);
    RecordViewStateInto(set);
    m_state.scale = GetFitScale();
    History::HistoryManager::Instance().AddHistorySet(set);
    if (m_ownerView)
        m_ownerView->OnViewsChanged();
    NotifyOwner();
}

void PanoramicSlicesWidget::ChangeDensityDisplay()
{
    if (!m_study)
        return;
    bool on = false;
    if (AskShowDensity(GetShowDensity(), on))
        SetShowDensity(on);
}

void PanoramicSlicesWidget::ChangeSharpenFactor()
{
    if (!m_study)
        return;
    int factor = 0;
    if (AskSharpenFactor(m_state.sharpenFactor, factor))
        SetSharpenFactor(factor);
}

// ---- Menus ----------------------------------------------------------------------------------------------

QMenu* PanoramicSlicesWidget::CreateContextMenu(const QPoint& position)
{
    // The pointer deletes the menu if no group added an entry. Otherwise release passes it to the
    // caller, who has to delete it, as mousePressEvent does by wrapping it again.
    auto menu = std::make_unique<QMenu>(this);
    Geometry::Geometry* scene = GetScene();
    AddImplantGroup(menu.get(), m_showImplantActions);
    AddSpecialPointGroup(menu.get(), m_nerveCircles, position);
    if (scene && SectionPainter::IsNervePointToolActive(*scene))
        AddFinishNerveGroup(menu.get());
    if (menu->isEmpty())
        return nullptr;
    return menu.release();
}

QMenu* PanoramicSlicesWidget::CreateGridMenu()
{
    auto* menu = new QMenu(this);
    // addAction does not take ownership: the actions belong to the view and are shared by
    // successive menus, while the caller deletes the menu.
    for (QAction* action : { m_nuber1x1SlicesAction, m_nuber2x1SlicesAction, m_nuber3x2SlicesAction,
             m_nuber4x3SlicesAction, m_implantPositioningMaxillaSlicesAction, m_implantPositioningMandibleSlicesAction })
        menu->addAction(action);
    return menu;
}

} // namespace Zelk::Components
