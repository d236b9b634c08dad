// Display toggles of the layout on screen and of the current scene, the volume corrections, and
// the set-up step. Each reads its own action's checked state (Qt has toggled it already) and ends
// with the refresh, which brings that state back in line with the model.
#include "mainwindow/MainWindow.h"

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/applicationsettings/RunTimeFlags.h"
#include "zelk/components/views/BaseViewWidget.h"
#include "zelk/geometry/OwnedScene.h"
#include "zelk/geometry/ParameterChange.h"
#include "zelk/geometry/SceneAllInterfaces.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/GeometryObjectTypes.h"
#include "zelk/geometry/SceneDisplaySwitches.h"
#include "zelk/history/HistorySet.h"
#include "zelk/layers/LayerContainer.h"
#include "zelk/opengl/Extensions.h"
#include "zelk/studies/Study.h"

#include <QAction>
#include <QDialog>
#include <QSettings>

namespace Vexa {

namespace {

using Action = MainWindow::Action;

// A null action counts as not checked, so a toggle whose action does not exist switches its option
// off rather than dereferencing null.
bool IsChecked(const MainWindow& window, Action id)
{
    const QAction* action = window.GetAction(id);
    return action && action->isChecked();
}

} // namespace

void MainWindow::FocusLayoutOnScreen()
{
    if (Zelk::Components::BaseViewWidget* layout = GetLayoutOnScreen())
        layout->setFocus(Qt::OtherFocusReason);
}

void MainWindow::ShowVolumeActionTriggered()
{
    // With no layout on screen the option is not switched, yet the refresh below still runs; the
    // three toggles that follow work the same way.
    if (Zelk::Components::BaseViewWidget* layout = GetLayoutOnScreen())
        layout->SetShowVolume(IsChecked(*this, Action::ShowVolume));
    ComponentsChanged();
}

void MainWindow::ShowOutlineActionTriggered()
{
    if (Zelk::Components::BaseViewWidget* layout = GetLayoutOnScreen())
        layout->SetShowOutline(IsChecked(*this, Action::ShowOutline));
    ComponentsChanged();
}

void MainWindow::ShowPlanesActionTriggered()
{
    if (Zelk::Components::BaseViewWidget* layout = GetLayoutOnScreen())
        layout->SetShowPlanes(IsChecked(*this, Action::ShowPlanes));
    ComponentsChanged();
}

void MainWindow::Show3DObjectsActionTriggered()
{
    if (Zelk::Components::BaseViewWidget* layout = GetLayoutOnScreen())
        layout->SetShow3DObjects(IsChecked(*this, Action::Show3DObjects));
    ComponentsChanged();
}

void MainWindow::ShowGoodVolumeQualityActionTriggered()
{
    // The quality is a static setting of the layer container, so it is set even with no study
    // open; the update goes through VolumeChanged instead of ComponentsChanged.
    Zelk::Layers::LayerContainer::SetGoodVolumeQuality(IsChecked(*this, Action::ShowGoodVolumeQuality));
    VolumeChanged();
}

void MainWindow::ShowMIPVolumeQualityActionTriggered()
{
    Zelk::Layers::LayerContainer::SetMIPVolumeQuality(IsChecked(*this, Action::ShowMIPVolumeQuality));
    VolumeChanged();
}

void MainWindow::ShowOclussionActionTriggered()
{
    // Occlusion colours replace the scan's own colours.
    Zelk::ApplicationSettings::ApplicationSettings::Instance().SetShowScanColors(false);
    // The scan colours are already off at this point, so they go off even when there is no current
    // model.
    if (Zelk::Geometry::Geometry* scene = GetCurrentModel()) {
        FocusLayoutOnScreen();
        Zelk::Geometry::ShowOcclusion(*scene, IsChecked(*this, Action::ShowOclussion), nullptr);
    }
    ComponentsChanged();
}

void MainWindow::UpdateOclussionActionTriggered()
{
    if (Zelk::Geometry::Geometry* scene = GetCurrentModel()) {
        FocusLayoutOnScreen();
        // The recalculation runs only while occlusion is ticked; otherwise the click just moves
        // the focus and refreshes.
        if (IsChecked(*this, Action::ShowOclussion))
            ArticulatorOf(*scene).UpdateOcclusion();
    }
    ComponentsChanged();
}

void MainWindow::ShowOclussionOnlyContactActionTriggered()
{
    // While the window itself is updating its actions, a changed tick is no request from the user;
    // without this return the handler would write it back to the scene and start another refresh
    // from inside the update.
    if (m_updatingActions)
        return;
    if (Zelk::Geometry::Geometry* scene = GetCurrentModel()) {
        FocusLayoutOnScreen();
        const bool only = IsChecked(*this, Action::ShowOclussionOnlyContact);
        Zelk::Geometry::SetShowOcclusionContactOnly(*scene, only);
        // Contacts are part of the occlusion colouring: asking for them switches it on.
        if (only && !IsChecked(*this, Action::ShowOclussion)) {
            // setChecked emits toggled but not triggered, so the colouring needs its own call as
            // well. Example: contacts on with occlusion off sets both, while contacts off leaves
            // occlusion as it was.
            GetAction(Action::ShowOclussion)->setChecked(true);
            Zelk::Geometry::ShowOcclusion(*scene, true, nullptr);
        }
    }
    ComponentsChanged();
}

void MainWindow::ShowCollisionActionTriggered()
{
    if (Zelk::Geometry::Geometry* scene = GetCurrentModel()) {
        FocusLayoutOnScreen();
        Zelk::ApplicationSettings::ApplicationSettings::Instance().SetShowScanColors(false);
        Zelk::Geometry::ShowCollisions(*scene, IsChecked(*this, Action::ShowCollision));
    }
    ComponentsChanged();
}

void MainWindow::DetectCollisionsActionTriggered()
{
    if (Zelk::Geometry::Geometry* scene = GetCurrentModel())
        ItemsOf(*scene).SetCollisionDetection(IsChecked(*this, Action::DetectCollisions));
}

void MainWindow::ShowOrginalColorsActionTriggered()
{
    using Settings = Zelk::ApplicationSettings::ApplicationSettings;
    // Rendering stays off until the matching call near the end, just before the repaint. There is
    // no return in between, and a new one would have to switch rendering on again first.
    Zelk::OpenGL::Extensions::GetInstance()->SetRenderingEnabled(false);
    Settings& settings = Settings::Instance();
    // The setting itself is flipped and the action's tick is not read: a stored false gives shown
    // = true, and the next trigger gives false.
    const bool shown = !settings.GetShowScanColors();
    settings.SetShowScanColors(shown);
    for (const Action id : { Action::ShowOclussion, Action::ShowCollision })
        if (QAction* action = GetAction(id))
            action->setChecked(false);
    const std::unique_ptr<QSettings> store = settings.OpenStore();
    if (shown) {
        // The colour window opens by itself only the first time.
        if (m_colorWindow && store->value(QStringLiteral("m_pColorDialog"), true).toBool()) {
            m_colorWindow->setMinimumSize(150, 100);
            m_colorWindow->show();
            m_colorWindow->move(store->value(QStringLiteral("m_pColorDialogX"), 100).toInt(),
                store->value(QStringLiteral("m_pColorDialogY"), 100).toInt());
        }
        store->setValue(QStringLiteral("m_pColorDialog"), false);
    } else if (m_colorWindow) {
        store->setValue(QStringLiteral("m_pColorDialogX"), m_colorWindow->x());
        store->setValue(QStringLiteral("m_pColorDialogY"), m_colorWindow->y());
        m_colorWindow->hide();
    }
    if (m_study) {
        ColorSliderChanged();
        // The scene keeps its scan colours if GetHideNotOriginal is set: shown = false with that
        // setting true still passes true.
        if (Zelk::Geometry::Geometry* scene = GetCurrentModel())
            Zelk::Geometry::SetScanColoursShown(*scene, shown || settings.GetHideNotOriginal());
    }
    Zelk::OpenGL::Extensions::GetInstance()->SetRenderingEnabled(true);
    RepaintViews();
}

void MainWindow::SetupSuperimpositionActionTriggered()
{
    if (!m_study)
        return;
    using Flags = Zelk::ApplicationSettings::RunTimeFlags;
    // The flag is flipped from its own value, not taken from the tick, and the refresh goes
    // through the study, so an open study is required.
    Flags::SetSetupSuperimposition(!Flags::GetSetupSuperimposition());
    m_study->ComponentsChanged();
}

void MainWindow::ShowRTGGlobalActionTriggered()
{
    if (Zelk::Geometry::Geometry* scene = GetCurrentModel())
        Zelk::Geometry::SetShowRTG(*scene, IsChecked(*this, Action::ShowRTGGlobal));
}

void MainWindow::ShowGingivaAction()
{
    // This works on the study's setup geometry, which need not be the current model, and does
    // nothing without a study or a setup.
    Zelk::Geometry::Geometry* scene = m_study ? m_study->GetSetupGeometry() : nullptr;
    if (!scene)
        return;
    Zelk::Geometry::SetGingivaShown(*scene, !Zelk::Geometry::IsGingivaShown(*scene));
    ComponentsChanged();
}

void MainWindow::ShowAllObjectsAction()
{
    if (Zelk::Geometry::Geometry* scene = GetCurrentModel())
        Zelk::Geometry::ShowAllObjects(*scene);
    ComponentsChanged();
}

void MainWindow::ShowGridActionTriggered()
{
    Zelk::Geometry::Geometry* scene = GetCurrentModel();
    // The grid flips its recorded state, and only while a layout is on screen; otherwise just the
    // refresh and the repaint run.
    if (scene && GetLayoutOnScreen())
        DisplayOf(*scene).SetGridShown(!RecordsOf(*scene).IsGridShown());
    ComponentsChanged();
    RepaintViews();
}

void MainWindow::RevertSoftTissueObjectType()
{
    if (Zelk::Geometry::Geometry* scene = GetCurrentModel())
        Zelk::Geometry::RevertSoftTissueObjectTypes(*scene);
}

void MainWindow::ShowBracketsOnWiresActionTriggered()
{
    Zelk::Geometry::Geometry* scene = m_study ? m_study->GetSetupGeometry() : nullptr;
    if (!scene)
        return;
    if (!IsChecked(*this, Action::ShowBracketsOnWires)) {
        Zelk::Geometry::SetBracketsOnWires(*scene, false, nullptr);
    } else {
        // Every wire accepts brackets: the wire hub makes no exception.
        Zelk::Geometry::SetBracketsOnWires(*scene, true, nullptr);
        ParametersOf(*scene).SetArchesShown(true);
        {
            // The order of these two locals matters: change is given the address of notUndone and
            // is destroyed first, and the block ends both before the notification below is sent.
            Zelk::History::HistorySet notUndone; // with the wires' own step
            Zelk::Geometry::ParameterChange change(ParametersOf(*scene), &notUndone);
            // Brackets are shown only if the scene has separate teeth; without them this line
            // switches the brackets off.
            ParametersOf(*scene).SetBracketsShown(ItemsOf(*scene).HasSeparateTeeth());
        }
        NotificationsOf(*scene).NotifyGeometryChanged();
    }
    ComponentsChanged();
}

void MainWindow::SetupStepActionTriggered()
{
    if (m_updatingActions)
        return;
    if (Zelk::Geometry::Geometry* scene = GetCurrentModel()) {
        // Step 0 is used when the final-position action exists and is ticked, and 1000 otherwise,
        // including when that action is null.
        const int step = m_finalPositionAction && m_finalPositionAction->isChecked() ? 0 : 1000;
        Zelk::Geometry::SetSetupStepUnrecorded(*scene, step);
        ParametersOf(*scene).SetSetupSliderStep(step);
    }
    ComponentsChanged();
    GeometryChanged();
}

void MainWindow::SwapFrontWithBackLayersActionTriggered()
{
    if (m_study)
        m_study->GetLayerContainer().SwapFrontWithBackLayers();
}

void MainWindow::SwapRightLeftDICOMPixelsActionTriggered()
{
    if (m_study)
        m_study->GetLayerContainer().SwapRightLeftDICOMPixels();
}

void MainWindow::SwapTopWithBottomLayersActionTriggered()
{
    if (m_study)
        m_study->GetLayerContainer().SwapTopWithBottomLayers();
}

void MainWindow::VolumeRangeChangedSlot(int start, int end)
{
    // Both bounds are narrowed to 16 bits, so they must lie between 0 and 65535; 65536 would
    // arrive as 0.
    if (m_study)
        m_study->GetLayerContainer().SetVolumeRange(static_cast<std::uint16_t>(start), static_cast<std::uint16_t>(end));
}

void MainWindow::AfterUndoOrRedo()
{
    if (Zelk::Geometry::Geometry* scene = GetCurrentModel()) {
        const Zelk::Geometry::GeometryParameters& parameters = ParametersOf(*scene).GetParameters();
        // The step just undone or redone may have changed the scene or the selection, so
        // collisions are detected again for what is selected now. A selected tooth is checked by
        // itself and a selected group as a group; any other object, or no object, is left out.
        const Zelk::Geometry::GeometryObject* selected = ItemsOf(*scene).GetSelectedGeometryObject();
        if (parameters.selectionIsObject && selected
            && Zelk::Geometry::GeometryObjectTypes::IsToothType(selected->GetType()))
            ItemsOf(*scene).DetectCollisionsOfObject(ItemsOf(*scene).GetGeometryObjectOfType(selected->GetType()));
        else if (!parameters.selectionIsObject)
            ItemsOf(*scene).DetectCollisionsOfGroup(parameters.selectedGroupId);
        // The jaws go back to 1.0 whatever is selected, since this call stands outside the
        // selection cases.
        Zelk::Geometry::SetJawsTransparency(*scene, 1.0f);
    }
    ComponentsChanged();
    GeometryChanged();
}

} // namespace Vexa
