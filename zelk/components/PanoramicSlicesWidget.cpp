// The cross-section view: construction, its undoable view state, the grid and positioning modes, the
// dialogs of its texts and the context menus.
#include "zelk/components/PanoramicSlicesWidget.h"

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/components/BaseViewWidget.h"
#include "zelk/components/HistoryCommandPanoramicSlicesWidget.h"
#include "zelk/components/ImplantInserter.h"
#include "zelk/geometry/Geometry.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/history/CommandsSet.h"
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

// The actions are created once here as children of the widget, and the menus only borrow them. An
// enabled state set for one menu therefore lasts until the next one is built, so CreateContextMenu
// sets it again for what it adds.
PanoramicSlicesWidget::PanoramicSlicesWidget(BaseViewWidget* ownerView, bool showImplantActions)
    : ImageWidget(ownerView)
    , m_showImplantActions(showImplantActions)
{
    // The inserter gets the owner view when there is one, otherwise this widget. The cast gives
    // both branches of the conditional one type.
    m_implantInserter = new Implants::ImplantInserter(ownerView ? static_cast<QObject*>(ownerView) : this);
    // Clamped before it is narrowed to a byte: a setting of 9 becomes 5 and -3 becomes 0, where
    // the bare cast would turn -3 into 253.
    m_state.sharpenFactor
        = std::uint8_t(std::clamp(ApplicationSettings::ApplicationSettings::Instance().GetSharpenFactor(), 0, 5));
    m_nuber1x1SlicesAction = new QAction(tr("1 x 1"), this);
    m_nuber2x1SlicesAction = new QAction(tr("2 x 1"), this);
    m_nuber3x2SlicesAction = new QAction(tr("3 x 2"), this);
    m_nuber4x3SlicesAction = new QAction(tr("4 x 3"), this);
    m_implantPositioningMaxillaSlicesAction = new QAction(tr("Maxilla implant positioning"), this);
    m_implantPositioningMandibleSlicesAction = new QAction(tr("Mandible implant positioning"), this);
    m_addMaxillaImplantAction = new QAction(tr("Add maxilla implant"), this);
    m_addMandibleImplantAction = new QAction(tr("Add mandible implant"), this);
    m_addImplantAction = new QAction(tr("Add implant"), this);
    m_removeSpecialPointAction = new QAction(tr("Remove point"), this);
    m_addPointBeforeSpecialPointAction = new QAction(tr("Add point before"), this);
    m_addPointAfterSpecialPointAction = new QAction(tr("Add point after"), this);
    m_finishSetNerveObjectPointsAction = new QAction(tr("Finish nerve points"), this);
    connect(m_nuber1x1SlicesAction, &QAction::triggered, this, &PanoramicSlicesWidget::Nuber1x1SlicesActionTriggered);
    connect(m_nuber2x1SlicesAction, &QAction::triggered, this, &PanoramicSlicesWidget::Nuber2x1SlicesActionTriggered);
    connect(m_nuber3x2SlicesAction, &QAction::triggered, this, &PanoramicSlicesWidget::Nuber3x2SlicesActionTriggered);
    connect(m_nuber4x3SlicesAction, &QAction::triggered, this, &PanoramicSlicesWidget::Nuber4x3SlicesActionTriggered);
    connect(m_implantPositioningMaxillaSlicesAction, &QAction::triggered, this,
        &PanoramicSlicesWidget::ImplantPositioningMaxillaSlicesActionTriggered);
    connect(m_implantPositioningMandibleSlicesAction, &QAction::triggered, this,
        &PanoramicSlicesWidget::ImplantPositioningMandibleSlicesActionTriggered);
    connect(m_addMaxillaImplantAction, &QAction::triggered, this, [this] { AddImplantActionTriggered(true); });
    connect(m_addMandibleImplantAction, &QAction::triggered, this, [this] { AddImplantActionTriggered(false); });
    // The jaw is read when the action fires, not when the menu is built. Jaw 0 counts as the
    // maxilla; without a volume the call passes false, and AddImplantActionTriggered stops by
    // itself if there is no study.
    connect(m_addImplantAction, &QAction::triggered, this, [this] {
        const Layers::LayerContainer* volume = GetVolume();
        AddImplantActionTriggered(volume && volume->viewState.panoramicCurves.GetCurrentJaw() == 0);
    });
    connect(m_removeSpecialPointAction, &QAction::triggered, this,
        &PanoramicSlicesWidget::RemoveSpecialPointActionTriggered);
    connect(m_addPointBeforeSpecialPointAction, &QAction::triggered, this,
        &PanoramicSlicesWidget::AddPointBeforeSpecialPointActionTriggered);
    connect(m_addPointAfterSpecialPointAction, &QAction::triggered, this,
        &PanoramicSlicesWidget::AddPointAfterSpecialPointActionTriggered);
    connect(m_finishSetNerveObjectPointsAction, &QAction::triggered, this,
        &PanoramicSlicesWidget::FinishSetNerveObjectPointsActionTriggered);
}

PanoramicSlicesWidget::~PanoramicSlicesWidget() = default;

// Takes the address of a reference the study returns, so a null result means just that no study is
// set. Callers test for it before each use.
Layers::LayerContainer* PanoramicSlicesWidget::GetVolume() const
{
    return m_study ? &m_study->GetLayerContainer() : nullptr;
}

Geometry::Geometry* PanoramicSlicesWidget::GetScene() const { return m_study ? m_study->GetCurrentGeometry() : nullptr; }

// False without an owner view, since activity is recorded in the owner's state and not in this
// widget.
bool PanoramicSlicesWidget::IsActiveView() const
{
    return m_ownerView && m_ownerView->GetViewState().activeImageWidget == this;
}

// Asks the volume for the scale at the current widget size, so the answer goes stale after a
// resize or a change of grid or pane size. Without a volume it is 1. The sizes are held at 0 or
// more because a negative int would become a huge unsigned number.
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
    // Callers record first and change m_state afterwards; the other order would leave the command
    // with the new state as the one to return to. The id is read before the manager takes the
    // command over.
    auto* command = new History::Components::HistoryCommandPanoramicSlicesWidget(nullptr, 0, this);
    const std::uint32_t id = std::uint32_t(command->GetID());
    History::HistoryManager::Instance().AddCommand(command);
    NotifyOwner();
    return id;
}

// Adds the same command to a set that the caller is still filling. Unlike RecordViewState it does
// not notify the owner, and a null set means that nothing is recorded.
void PanoramicSlicesWidget::RecordViewStateInto(History::HistorySet* set)
{
    if (set)
        set->AddCommand(new History::Components::HistoryCommandPanoramicSlicesWidget(set, 0, this));
}

// Leaves m_state as it is: the owner is told and the picture rebuilt from whatever block is in
// place by then.
void PanoramicSlicesWidget::NotifyViewStateRestored()
{
    NotifyOwner();
    UpdateImage();
}

void PanoramicSlicesWidget::SetStudy(Studies::Study* study)
{
    ImageWidget::SetStudy(study);
    // Only the loss of the study resets zoom, pan and tool here; going straight from one study to
    // another leaves them as they were. The negative scale makes the first rebuild with a later
    // study choose the fit scale.
    if (!study) {
        m_state.scale = -1.0f;
        m_state.pan = Math::Point(0, 0, 0);
        m_state.viewTool = 0;
    }
    // The handles were computed for the previous study, so they go in either case.
    m_implantHandles.clear();
}

// Goes back to the fit scale and a centred picture. With a set, the old state joins the caller's
// undo step and the set's observer call stands in for the direct redraw; without one, nothing is
// recorded and the widget redraws itself.
void PanoramicSlicesWidget::ResetView(History::HistorySet* set)
{
    RecordViewStateInto(set);
    m_state.scale = -1.0f;
    m_state.pan = Math::Point(0, 0, 0);
    if (set)
        set->UpdateObserver5();
    else
        UpdateImage();
}

// Differs from ResetView in storing the computed fit scale at once instead of the negative marker,
// and in redrawing itself even when a set is given.
void PanoramicSlicesWidget::ResetZoom(History::HistorySet* set)
{
    if (!m_study)
        return;
    const float fit = GetFitScale();
    RecordViewStateInto(set);
    m_state.scale = fit;
    m_state.pan = Math::Point(0, 0, 0);
    UpdateImage();
}

// The image is rebuilt first because repaint paints at once, within the call, and would otherwise
// show the old one.
void PanoramicSlicesWidget::UpdateImage()
{
    RebuildImage();
    repaint();
}

// Choosing the active tool again switches it off: with tool 2 active, a call with 2 gives 0, while
// a call with 3 gives 3. Each call records an undo step first.
void PanoramicSlicesWidget::SetViewTool(int tool)
{
    RecordViewState();
    m_state.viewTool = m_state.viewTool == tool ? 0 : tool;
}

// The same toggle as SetViewTool, on a separate field, so one tool of each kind can be active
// together.
void PanoramicSlicesWidget::SetObjectTool(int tool)
{
    RecordViewState();
    m_state.objectTool = m_state.objectTool == tool ? 0 : tool;
}

// Reports every gesture as not handled.
bool PanoramicSlicesWidget::HandleGesture(QEvent*) { return false; }

void PanoramicSlicesWidget::SetShowDensity(bool on)
{
    // An unchanged value must not leave an undo step that does nothing.
    if (on == m_state.showDensity)
        return;
    RecordViewState();
    m_state.showDensity = on;
    UpdateImage();
    // RecordViewState has already notified the owner, but while m_state still held the old value;
    // this second call lets it read the new one.
    NotifyOwner();
}

// ---- Grid modes and scrolling ----------------------------------------------------------------------

void PanoramicSlicesWidget::SetGrid(int columns, int rows)
{
    Layers::LayerContainer* volume = GetVolume();
    if (!volume)
        return;
    // The scope gathers the changes into one undo step and lives to the end of the method, so the
    // view command must be added to it before the scale is overwritten.
    History::CommandsSet scope(true);
    volume->SetSlicesGrid(0, columns, rows);
    scope.AddCommand(new History::Components::HistoryCommandPanoramicSlicesWidget(&scope, 0, this));
    // Asked after the grid has changed, so that the scale fits the new panes and not the old ones.
    m_state.scale = GetFitScale();
    scope.UpdateObserver5();
    scope.UpdateObserver0();
}

void PanoramicSlicesWidget::Nuber1x1SlicesActionTriggered() { SetGrid(1, 1); }
void PanoramicSlicesWidget::Nuber2x1SlicesActionTriggered() { SetGrid(2, 1); }
void PanoramicSlicesWidget::Nuber3x2SlicesActionTriggered() { SetGrid(3, 2); }
void PanoramicSlicesWidget::Nuber4x3SlicesActionTriggered() { SetGrid(4, 3); }

// Only announces the wish; the grid stays as it is until SetMaxillaImplantPositioning is called.
// The mandible action works the same way.
void PanoramicSlicesWidget::ImplantPositioningMaxillaSlicesActionTriggered() { emit ImplantPositioningMaxilla(); }
void PanoramicSlicesWidget::ImplantPositioningMandibleSlicesActionTriggered() { emit ImplantPositioningMandible(); }

// Mode 1 is for the maxilla and 2 for the mandible, both with two columns and one row; SetGrid
// passes mode 0 with a free choice of columns and rows. As there, the view state is recorded
// before the new fit scale is stored.
void PanoramicSlicesWidget::SetImplantPositioning(int gridMode)
{
    Layers::LayerContainer* volume = GetVolume();
    if (!volume)
        return;
    History::CommandsSet scope(true);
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
    // Successive scrolls share one undo step. If the first records id 17, the next ones find 17 in
    // the last undo set and ask for no command of their own, so a single undo returns to the
    // position before the first. Any other recorded action in between ends the run, and the
    // following scroll starts a new step.
    const bool merge = m_sliceScrollCommand != 0
        && History::HistoryManager::Instance().LastUndoSetHasID(int(m_sliceScrollCommand));
    const std::uint32_t id = volume->SetSlicesPosition(position, !merge);
    // An id of 0 means that no command was made, so the remembered id must stay.
    if (!merge && id != 0)
        m_sliceScrollCommand = id;
}

void PanoramicSlicesWidget::ScrollSlices(int index) { SetSlicesPositionMerged(index); }

// ---- Implants and special points ---------------------------------------------------------------------

void PanoramicSlicesWidget::AddImplantActionTriggered(bool maxillary)
{
    if (!m_study)
        return;
    // The place is the last mouse position the widget stored, since the action carries none. A
    // position outside every pane adds nothing.
    for (int i = 0; i < int(m_panes.size()); ++i) {
        const Layers::SlicesPane& pane = m_panes[std::size_t(i)];
        if (!QRect(pane.x, pane.y, pane.width, pane.height).contains(m_lastMouse))
            continue;
        // The scene point under the mouse is converted to volume coordinates before it goes to the
        // inserter, together with the two axes of the pane that was hit.
        const Math::Point p = Layers::LayerContainer::SceneToVolume(GetVolumePointAt(i, m_lastMouse.x(), m_lastMouse.y()));
        m_implantInserter->AddImplant(m_study, pane.axisU, pane.axisV, p, maxillary, this);
    }
}

// Operation 0 removes the picked nerve point, 1 adds one before it and 2 adds one after it. The
// point is the one CreateContextMenu stored in m_pickedNerveCircle; a negative index means that
// none was picked. The selected object must still be a nerve when the action fires.
void PanoramicSlicesWidget::EditSpecialPoint(int operation)
{
    Geometry::Geometry* scene = GetScene();
    auto* object = scene ? const_cast<Geometry::GeometryObject*>(scene->GetSelectedGeometryObject()) : nullptr;
    if (!object || !object->IsNerve() || m_pickedNerveCircle.index < 0)
        return;
    object->EditNervePoint(unsigned(m_pickedNerveCircle.index), operation);
    // Other views of the volume may draw the same nerve, so they are told as well; this widget
    // then rebuilds its own image.
    if (Layers::LayerContainer* volume = GetVolume())
        volume->NotifyVolumeViewsChanged();
    UpdateImage();
}

void PanoramicSlicesWidget::RemoveSpecialPointActionTriggered() { EditSpecialPoint(0); }
void PanoramicSlicesWidget::AddPointBeforeSpecialPointActionTriggered() { EditSpecialPoint(1); }
void PanoramicSlicesWidget::AddPointAfterSpecialPointActionTriggered() { EditSpecialPoint(2); }

void PanoramicSlicesWidget::FinishSetNerveObjectPointsActionTriggered()
{
    // Only the picked points are cleared; the nerve object itself is not touched here.
    if (Geometry::Geometry* scene = GetScene())
        scene->ClearPickedPoints();
}

// ---- Dialogs -----------------------------------------------------------------------------------------

void PanoramicSlicesWidget::ChangeSlicesThickness()
{
    Layers::LayerContainer* volume = GetVolume();
    if (!volume)
        return;
    // The value counts only when AskThickness returns true; otherwise the volume keeps its
    // thickness.
    double value = 0.0;
    if (AskThickness(double(volume->viewState.slicesThickness), value))
        volume->SetSlicesThickness(float(value));
}

void PanoramicSlicesWidget::ChangeSlicesPaneSize()
{
    Layers::LayerContainer* volume = GetVolume();
    if (!volume)
        return;
    bool ok = false;
    const double value = QInputDialog::getDouble(
        this, tr("Change size"), tr("Size:"), double(volume->viewState.slicesPaneSize), 5.0, 80.0, 1, &ok);
    // On cancel getDouble still returns the starting value, so ok alone tells a refusal from an
    // accepted size.
    if (!ok)
        return;
    // The order matters: the volume puts its change into the set, the old view state follows, and
    // only then is the scale replaced by one that fits the new pane size. The finished set is
    // handed to the manager and is not used here afterwards.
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
    // The answer goes through SetShowDensity, which ignores it when nothing has changed.
    if (AskShowDensity(GetShowDensity(), on))
        SetShowDensity(on);
}

void PanoramicSlicesWidget::ChangeSharpenFactor()
{
    if (!m_study)
        return;
    int factor = 0;
    // Cancelled, negative and unchanged answers stop here, before an undo step is recorded. The
    // negative test also protects the cast to an unsigned byte below.
    if (!AskSharpenFactor(m_state.sharpenFactor, factor) || factor < 0 || factor == m_state.sharpenFactor)
        return;
    RecordViewState();
    m_state.sharpenFactor = std::uint8_t(factor);
    UpdateImage();
    NotifyOwner();
}

// ---- Menus ----------------------------------------------------------------------------------------------

QMenu* PanoramicSlicesWidget::CreateContextMenu(const QPoint& position)
{
    // Held by a unique_ptr so that the empty menu is deleted on the null return. The actions
    // belong to the widget and outlive any menu that shows them.
    auto menu = std::make_unique<QMenu>(this);
    Geometry::Geometry* scene = GetScene();
    const bool locked = scene && scene->IsImplantsMovementLocked();
    if (m_showImplantActions && m_study && scene && SectionPainter::IsImplantPlanningOn(*scene)) {
        bool toothSelected = false;
        if (const Layers::LayerContainer* volume = GetVolume())
            for (const auto& tooth : volume->viewState.panoramicCurves.GetCurrentCurve().toothPositions)
                toothSelected = toothSelected || tooth.selected;
        // With a selected tooth one action is enough, because its jaw follows from the current
        // curve; without one the user has to choose the jaw.
        if (toothSelected) {
            menu->addAction(m_addImplantAction);
        } else {
            menu->addAction(m_addMaxillaImplantAction);
            menu->addAction(m_addMandibleImplantAction);
        }
        // A lock on implant movement greys the actions out but leaves them in the menu.
        m_addImplantAction->setEnabled(!locked);
        m_addMaxillaImplantAction->setEnabled(!locked);
        m_addMandibleImplantAction->setEnabled(!locked);
    }
    for (const NerveCircle& circle : m_nerveCircles) {
        const float dx = float(position.x()) - circle.centre.x, dy = float(position.y()) - circle.centre.y;
        // Compares squares, which saves the root; the rim counts as outside. With radius 5, an
        // offset of (3, 3) gives 18 < 25 and hits, while (3, 4) gives 25 and misses.
        if (dx * dx + dy * dy >= circle.radius * circle.radius)
            continue;
        // Kept for EditSpecialPoint, which runs after the choice is made. The first circle that is
        // hit wins, even where circles overlap.
        m_pickedNerveCircle = circle;
        if (!menu->isEmpty())
            menu->addSeparator();
        menu->addAction(m_removeSpecialPointAction);
        menu->addSeparator();
        menu->addAction(m_addPointBeforeSpecialPointAction);
        menu->addAction(m_addPointAfterSpecialPointAction);
        for (QAction* action : { m_removeSpecialPointAction, m_addPointBeforeSpecialPointAction,
                 m_addPointAfterSpecialPointAction })
            action->setEnabled(!locked);
        break;
    }
    if (scene && SectionPainter::IsNervePointToolActive(*scene)) {
        if (!menu->isEmpty())
            menu->addSeparator();
        menu->addAction(m_finishSetNerveObjectPointsAction);
        // Finishing stays possible while implants are locked, unlike the edits above.
        m_finishSetNerveObjectPointsAction->setEnabled(true);
    }
    // Null tells the caller that there is nothing to show; otherwise the caller receives the menu,
    // which also remains a child of this widget.
    if (menu->isEmpty())
        return nullptr;
    return menu.release();
}

// The caller receives a new menu on every call; if it is not deleted, it lives as long as the
// widget.
QMenu* PanoramicSlicesWidget::CreateGridMenu()
{
    auto* menu = new QMenu(this);
    for (QAction* action : { m_nuber1x1SlicesAction, m_nuber2x1SlicesAction, m_nuber3x2SlicesAction,
             m_nuber4x3SlicesAction, m_implantPositioningMaxillaSlicesAction, m_implantPositioningMandibleSlicesAction })
        menu->addAction(action);
    return menu;
}

} // namespace Zelk::Components
