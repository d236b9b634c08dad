// The one refresh of the window's commands: every action, tool bar and tab takes the enabled,
// checked and visible state that the current study, its scene, the layout on screen and the undo
// history call for. It reads state and writes widget state only, so calling it again changes nothing.
#include "zelk/geometry/GeometryObjectScene.h"
#include "mainwindow/MainWindow.h"

#include "zelk/arches/GavartArch.h"
#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/components/views/BaseViewWidget.h"
#include "zelk/components/views/GLWidget.h"
#include "zelk/components/controls/IconWithDisabledState.h"
#include "zelk/components/window/ImplantPropertiesToolbar.h"
#include "zelk/components/tabs/motion/MotionTabWidget.h"
#include "zelk/components/volume/ImplantViewWidget.h"
#include "zelk/components/volume/PanoramicViewWidget.h"
#include "zelk/components/tabs/russiancard/RusianPluginTabWidget.h"
#include "zelk/components/views/SuperimpositionViewWidget.h"
#include "zelk/components/tabframe/TabVisibility.h"
#include "zelk/geometry/OwnedScene.h"
#include "zelk/geometry/SceneAllInterfaces.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/GeometryObjectTypes.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/layers/LayerContainer.h"
#include "zelk/studies/Study.h"
#include "zelk/studies/StudyModelAppliances.h"
#include "zelk/studies/StudyTabTools.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QSlider>
#include <QStackedLayout>
#include <QStackedWidget>
#include <QToolBar>
#include <QToolButton>

#include <cstdio>

namespace Vexa {

namespace {

using Settings = Zelk::ApplicationSettings::ApplicationSettings;
using Action = MainWindow::Action;
namespace TabTools = Zelk::Studies::TabTools;
using Types = Zelk::Geometry::GeometryObjectTypes;
using Zelk::Components::BaseViewWidget;

// An id that GetAction has no action for is passed over without notice, here and in the two
// helpers below, so the refresh can name a command the window did not create.
void SetEnabled(const MainWindow& window, Action id, bool enabled)
{
    if (QAction* action = window.GetAction(id))
        action->setEnabled(enabled);
}

// QAction::setChecked emits toggled when the state changes, but not triggered. A slot connected to
// triggered therefore does not run because of a refresh.
void SetChecked(const MainWindow& window, Action id, bool checked)
{
    if (QAction* action = window.GetAction(id))
        action->setChecked(checked);
}

// Hiding an action takes it out of the menus and tool bars it was added to. It does not touch the
// enabled state, which callers set separately.
void SetVisible(const MainWindow& window, Action id, bool visible)
{
    if (QAction* action = window.GetAction(id))
        action->setVisible(visible);
}

// Null stands for two cases, no study and a study without a current geometry, so callers need to
// test just the one pointer before reading the scene.
Zelk::Geometry::Geometry* SceneOf(Zelk::Studies::Study* study)
{
    return study ? study->GetCurrentGeometry() : nullptr;
}

} // namespace

// Brings the views of the layout in line with the contour step of the segmentation tab. The step
// number and layout last applied are kept in m_contourStepShown, and work is done when one of them
// calls for it. Number 0 stands for no step, which is also what a missing scene or a hidden
// segmentation tab gives.
void MainWindow::ShowContourStepInEveryView(
    BaseViewWidget* layout, Zelk::Geometry::Geometry* scene, Zelk::History::HistorySet* set)
{
    // Keeps its default values when no step is running, and is still read then: the jaws shown
    // after the run ends come from those defaults.
    Zelk::Geometry::SceneSegmentation::ContourStepView step;
    const bool inStep = scene && IsTabShown(SegmentationTab) && SegmentationOf(*scene).GetContourStepView(step);
    const int number = inStep ? SegmentationOf(*scene).GetContourStep() : 0;
    // Step 3 shown again in the same layout returns here, while step 3 in another layout goes on,
    // because the views of that layout have not taken the step yet. With number 0 before and now,
    // a change of layout alone does nothing, so the user's own cameras and jaws are left as they
    // are.
    if (number == m_contourStepShown.step && (number == 0 || layout == m_contourStepShown.layout))
        return;
    // Set first: each view's change asks for this refresh again.
    m_contourStepShown.layout = layout;
    m_contourStepShown.step = number;
    const Zelk::Math::Point rotation(step.rotation[0], step.rotation[1], step.rotation[2]);
    // The six views are there to show the model from six sides at once: each keeps its own side,
    // and shows the step's jaw alone where the step asks for one. The pane that looks at the other
    // jaw's crowns would see that jaw from its base: it takes the step's view instead.
    const bool ownSides = layout == m_layouts[SixView];
    // A step that shows both jaws, or neither, does not count as a one-jaw step, and the six views
    // then need no turned pane.
    const bool oneJaw = inStep && step.upper != step.lower;
    using Zelk::Components::GLWidget;
    // With just the upper jaw shown the Bottom pane is chosen, with just the lower jaw the Top
    // pane. The value -1 stands for no pane.
    const int facingHiddenJaw = !oneJaw ? -1 : step.upper ? GLWidget::Bottom : GLWidget::Top;
    // The remembered pane is used for comparison with the views of the six-view layout and is not
    // called through. Other layouts leave the memory untouched, so a turned pane can still be
    // found when the six views next pass through the loop.
    GLWidget* const turnedBefore = ownSides ? m_contourStepShown.turnedPane : nullptr;
    if (ownSides)
        m_contourStepShown.turnedPane = nullptr;
    for (GLWidget* view : layout->GetViews()) {
        const int side = view->GetInitialViewDirection();
        const bool turned = ownSides && side == facingHiddenJaw;
        // A pane turned for an earlier step gets its own side back once it is no longer the one to
        // turn. If it stays turned, the reset is skipped, because the camera of the new step
        // replaces the old one below.
        if (view == turnedBefore && !turned)
            view->ResetView(set);
        if (ownSides && !oneJaw) {
            // The arguments are upper jaw, then lower jaw. The Bottom pane gets false and true and
            // so shows the lower jaw alone, the Top pane shows the upper jaw alone, and the other
            // four show both.
            view->SetJawsVisibility(side != GLWidget::Bottom, side != GLWidget::Top, set);
            continue;
        }
        // Out of the run, both jaws again. The jaws first: a step's camera fits the jaw shown.
        view->SetJawsVisibility(step.upper, step.lower, set);
        // In the six views just the turned pane takes the camera of the step; in another layout
        // each view does. After the run no camera is set here, so the views stay where the last
        // step left them, apart from a turned pane reset above.
        if (inStep && (!ownSides || turned))
            view->SetCameraXYZ(Zelk::Math::Point(0.0f, 0.0f, 0.0f), rotation, CorrectZoomForPerspective(step.zoom), set);
        // Remembered so that a later step, or the end of the run, can find this pane and reset it.
        if (turned)
            m_contourStepShown.turnedPane = view;
    }
}

// The order matters: tabs and tool bars get the study first, then the scene and the views are
// brought in line with the segmentation tab, then the actions are set from that state, and the
// cephalometry locks come last because they override what was set before them.
void MainWindow::ComponentsChanged()
{
    // Qt widgets may be used from the GUI thread alone. When the call has been posted there, this
    // one ends without touching a widget.
    if (PostedToGuiThread(&MainWindow::ComponentsChanged))
        return;
    if (isFullScreen()) {
        std::fputs("Updated menu BAR\n", stderr);
        // update() queues a paint for later, while repaint() paints before it returns.
        menuBar()->update();
        menuBar()->repaint();
    }
    // A borrowed pointer, as m_study keeps the ownership. It may be null, and the tabs are then
    // given null so that they let go of the study before.
    Zelk::Studies::Study* study = m_study.get();
    // Every tab edits the current study, none when there is none.
    for (int index : { Objects3DTab, VectorsTab, AutoSetupTab, ArticulatorTab, PicturesTab, AnalysisTab,
             MeasurementsTab, NotesTab, ArchesTab, MotionTab, IPATab, CephalometryTab, SegmentationTab,
             AlignersTab, RusianTab, InterviewTab, GuideTab, SurgeryTab, WaferTab })
        if (m_tabs[index])
            m_tabs[index]->SetStudy(study);
    // qobject_cast gives null for a null pointer as well as for another class, so a tab that was
    // not created needs no test of its own.
    if (auto* card = qobject_cast<Zelk::Components::RusianPluginTabWidget*>(m_tabs[RusianTab]))
        card->SetControlsEnabled(study != nullptr);
    UpdateImplantProperties();
    UpdateFilterTab();
    UpdateImplantsTab();
    UpdatePanoramicLayout();
    if (auto* superimposition = qobject_cast<Zelk::Components::SuperimpositionViewWidget*>(m_layouts[SuperimpositionView]))
        superimposition->UpdateActions();
    SetApplicationTitle();

    // Decided once and handed on, so that the actions set here and those set by the helpers agree
    // on whether cephalometry is in front.
    const bool cephShown = IsTabShown(CephalometryTab);
    UpdateCefalometryActions(cephShown);

    // What follows asks the layout what it can show. Without a layout the tabs, the implant tool
    // bar and the title are already refreshed, and the remaining actions keep their last state.
    BaseViewWidget* layout = GetLayoutOnScreen();
    if (!layout)
        return;

    Zelk::Geometry::Geometry* scene = SceneOf(study);
    // The scene learns of the segmentation tab from the tab itself, except where the tab keeps out
    // (a comparison, an empty study, tabs being moved); brought in line before anything reads it. A
    // change refreshes the window once more from the start.
    if (scene)
        TabTools::Switch(*scene, TabTools::kContour, IsTabShown(SegmentationTab));
    // Comes before the jaw state of the layout is read below, since it can change which jaws the
    // views show. Run later, it would leave the jaw actions checked for the previous step.
    ShowContourStepInEveryView(layout, scene);
    const bool has = study != nullptr;
    const bool comparison = has && study->IsComparison();
    // Also true without a study, so a command that needs one has to test has too. OcclusionView
    // does not, and stays enabled in a window without a study as long as cephalometry is not
    // shown.
    const bool noComparison = !comparison;
    const bool zeroModel = has && study->IsEmptyStudy();
    const bool temporary = has && study->ViewOnlyFlag();
    const bool hasFile = has && study->HasFile();
    const bool superimposed = has && study->IsSuperimposition();
    const bool jaws = has && layout->AllowsJawSelection();
    const bool objectsShown = layout->AreObjectsShownIn(nullptr);
    const int planes = scene ? static_cast<int>(MeasuringOf(*scene).GetCustomPlanes().size()) : 0;
    // Points at the scene's own parameters, not at a copy, and is null without a scene. The uses
    // below therefore test the pointer before they read a field.
    const Zelk::Geometry::GeometryParameters* parameters = scene ? &ParametersOf(*scene).GetParameters() : nullptr;

    // Jaws, sides and projection.
    const bool jawCommands = jaws && noComparison && !cephShown;
    SetEnabled(*this, Action::HideBases, jawCommands);
    SetEnabled(*this, Action::HideLeft, jawCommands);
    SetEnabled(*this, Action::HideRight, jawCommands);
    // The checks are taken from the scene whether or not the command is enabled, so a disabled
    // command still tells the truth about what is hidden.
    SetChecked(*this, Action::HideBases, scene && DisplayOf(*scene).GetHideBases());
    // One value holds the hidden side: 1 checks HideLeft, 2 checks HideRight, and another value
    // checks neither. The two can therefore not be checked together.
    SetChecked(*this, Action::HideLeft, scene && DisplayOf(*scene).GetHiddenSide() == 1);
    SetChecked(*this, Action::HideRight, scene && DisplayOf(*scene).GetHiddenSide() == 2);
    // The side switches are offered once the Gavart arch of the model is complete.
    const bool sides = jaws && noComparison && scene && ArchesOf(*scene).GetGavartArch().IsComplete();
    // Cephalometry is left out of this condition, so with a complete arch the two switches stay
    // visible there but are disabled by jawCommands.
    SetVisible(*this, Action::HideLeft, sides);
    SetVisible(*this, Action::HideRight, sides);
    // Unlike jawCommands, the choice of jaw stays available in a comparison.
    const bool jawChoice = jaws && !cephShown;
    const bool upper = layout->IsMaxillaShown();
    const bool lower = layout->IsMandibleShown();
    SetEnabled(*this, Action::UpperJaw, jawChoice);
    SetEnabled(*this, Action::LowerJaw, jawChoice);
    SetEnabled(*this, Action::BothJaw, jawChoice);
    // The three checks cover separate cases: upper alone, lower alone and both. With neither jaw
    // shown none of them is checked.
    SetChecked(*this, Action::UpperJaw, upper && !lower);
    SetChecked(*this, Action::LowerJaw, lower && !upper);
    SetChecked(*this, Action::BothJaw, upper && lower);
    SetEnabled(*this, Action::ShowGrid, has && !cephShown);
    SetChecked(*this, Action::ShowGrid, scene && RecordsOf(*scene).IsGridShown());
    SetEnabled(*this, Action::PerspectiveOrIsometricView, has && !cephShown);
    // Perspective and stereo belong to the layout, not to the study, so these checks can change
    // when another layout comes on screen.
    SetChecked(*this, Action::PerspectiveOrIsometricView, layout->GetViewState().perspective);
    SetEnabled(*this, Action::StereoView, has && !cephShown);
    SetChecked(*this, Action::StereoView, layout->GetViewState().stereo);

    // File, print and layout availability.
    for (const Action id : { Action::LoadArticulatorFile, Action::CloseStudy, Action::ModelProperties,
             Action::LockStudy, Action::Print1To1Front, Action::Print1To1Left, Action::Print1To1Right,
             Action::Print1To1Top, Action::Print1To1Bottom, Action::PrintDrillGuide,
             Action::PrintSurgicalGuide })
        SetEnabled(*this, id, has);
    SetEnabled(*this, Action::Export, has && !temporary);
    SetEnabled(*this, Action::ExportVisibleObjectsSeperately, has && !temporary);
    SetVisible(*this, Action::ExportVisibleObjectsSeperately, false);
    // A study that has no file yet gets Save disabled and Save As enabled. A downloaded model is
    // refused Save As, and a view-only study is refused both.
    SetEnabled(*this, Action::SaveStudy, has && hasFile && !temporary);
    SetEnabled(*this, Action::SaveStudyAs, has && !m_downloadedModel && !temporary);
    SetEnabled(*this, Action::PrintOcclusion, has && noComparison);
    SetEnabled(*this, Action::PrintMeasurements, has && !zeroModel);
    SetEnabled(*this, Action::SetupSuperimposition, has && !zeroModel);
    SetEnabled(*this, Action::ProjectOnPlane, has && !zeroModel && planes >= 1);
    SetEnabled(*this, Action::SuperimpositionView, comparison);
    SetVisible(*this, Action::SuperimpositionView, comparison);
    SetEnabled(*this, Action::OcclusionView, noComparison && !cephShown);

    // Volume, display and occlusion.
    const bool volume = has && layout->CanShowVolume() && noComparison;
    SetEnabled(*this, Action::ShowVolume, volume);
    // The layout is first asked whether it can show a volume at all, so the check goes off in a
    // layout that cannot. A comparison disables the command but does not clear its check.
    SetChecked(*this, Action::ShowVolume, layout->CanShowVolume() && layout->IsVolumeShownIn(nullptr));
    SetEnabled(*this, Action::ShowOutline, has && layout->CanShowOutline() && noComparison && objectsShown);
    SetChecked(*this, Action::ShowOutline, layout->IsOutlineShownIn(nullptr));
    SetEnabled(*this, Action::ShowPlanes, has && layout->CanShowPlanes() && noComparison);
    SetChecked(*this, Action::ShowPlanes, has && layout->CanShowPlanes() && layout->ArePlanesShownIn(nullptr));
    SetEnabled(*this, Action::Show3DObjects, has && layout->CanShow3DObjects());
    SetChecked(*this, Action::Show3DObjects, has && layout->CanShow3DObjects() && objectsShown);
    const bool quality = has && layout->CanSetVolumeQuality() && noComparison;
    SetEnabled(*this, Action::ShowGoodVolumeQuality, quality);
    SetEnabled(*this, Action::ShowMIPVolumeQuality, quality);
    // The quality is read through static functions of LayerContainer and so is not kept per
    // layout. Asking the layout first keeps the check off where there is no quality to choose.
    SetChecked(*this, Action::ShowGoodVolumeQuality,
        layout->CanSetVolumeQuality() && Zelk::Layers::LayerContainer::GetGoodVolumeQuality());
    SetChecked(*this, Action::ShowMIPVolumeQuality,
        layout->CanSetVolumeQuality() && Zelk::Layers::LayerContainer::GetMIPVolumeQuality());
    const bool occlusion = has && objectsShown && noComparison && !cephShown;
    SetEnabled(*this, Action::ShowOclussion, occlusion);
    SetEnabled(*this, Action::UpdateOclussion, occlusion);
    SetEnabled(*this, Action::ShowOclussionOnlyContact, occlusion);
    // Occlusion and collision share one shown flag and one kind. With the flag set, kind 1 checks
    // ShowOclussion and kind 2 checks ShowCollision, so the two exclude each other; with the flag
    // cleared both are unchecked.
    SetChecked(*this, Action::ShowOclussion,
        parameters && parameters->occlusionShown && parameters->occlusionDisplayKind == 1);
    SetChecked(*this, Action::ShowOclussionOnlyContact, parameters && parameters->occlusionOnlyContact);
    SetEnabled(*this, Action::ShowCollision, has && objectsShown && noComparison);
    SetChecked(*this, Action::ShowCollision,
        parameters && parameters->occlusionShown && parameters->occlusionDisplayKind == 2);
    SetVisible(*this, Action::ShowCollision, scene && ItemsOf(*scene).HasSeparateTeeth());
    SetEnabled(*this, Action::ReplaceZELKFile, has && noComparison);

    UpdateTabsEnabled(has, comparison, zeroModel, objectsShown);

    // Undo.
    const Zelk::History::HistoryManager& history = Zelk::History::HistoryManager::Instance();
    // The counts come from one shared history manager, not from the study, so these three commands
    // do not test for a study.
    SetEnabled(*this, Action::Undo, (history.GetUndoCount() > 0));
    SetEnabled(*this, Action::Redo, (history.GetRedoCount() > 0));
    // Stays enabled while either direction has entries: with everything undone the undo count is
    // 0, but the redo entries can still be cleared.
    SetEnabled(*this, Action::ClearHistory, (history.GetUndoCount() > 0) || (history.GetRedoCount() > 0));

    UpdateLayoutActions(layout, cephShown);
    // Gets the layout as non-const because it may do more than read: an object mouse mode that the
    // selection does not allow is set back there.
    UpdateMouseModeActions(layout, cephShown);

    // View directions and scene options.
    const bool hasView = layout->GetViewState().activeGLWidget != nullptr;
    // A direction needs a view to turn, so these are disabled while the layout has no active GL
    // widget, even with a study open.
    for (const Action id : { Action::FrontView, Action::BackView, Action::LeftView, Action::RightView,
             Action::TopView, Action::BottomView })
        SetEnabled(*this, id, has && hasView);
    for (const Action id : { Action::ResetView, Action::HideShow, Action::ShowBracketsOnWires, Action::ShowGingiva,
             Action::ShowAllTabs })
        SetEnabled(*this, id, has);
    SetChecked(*this, Action::ShowBracketsOnWires, parameters && parameters->bracketsOnWires);
    for (const Action id : { Action::SwapFrontWithBackLayers, Action::SwapRightLeftDICOMPixels,
             Action::SwapTopWithBottomLayers })
        SetEnabled(*this, id, has && noComparison);

    UpdateMeasurementActions(zeroModel);

    // The last opened models, newest first; unused entries are hidden.
    const Settings& settings = Settings::Instance();
    const Action recent[] = { Action::LastOpenedModel0, Action::LastOpenedModel1, Action::LastOpenedModel2,
        Action::LastOpenedModel3 };
    // The bound has to match the number of entries in recent. An empty path marks an unused
    // position, whose action is hidden and keeps its old text.
    for (unsigned position = 0; position < 4; ++position)
        if (QAction* action = GetAction(recent[position])) {
            const QString path = QString::fromStdWString(settings.GetLastOpenedModel(position));
            action->setVisible(!path.isEmpty());
            if (!path.isEmpty())
                action->setText(path);
        }

    // The first refresh after the teeth-segmentation tab came to front shows the one-view layout.
    const bool segmentationShown = IsTabShown(SegmentationTab);
    if (segmentationShown && m_contourSwitchPending) {
        UpdateContourActions(true);
        // The layout is read again from m_currentLayout, because the local pointer was taken
        // before the contour actions were updated and may name the layout shown until then.
        SetChecked(*this, Action::OneView, m_currentLayout.shown == m_layouts[OneView]);
    } else if (!segmentationShown) {
        // Raised on each refresh that finds the tab away, so that its next return to the front is
        // noticed as a new one.
        m_contourSwitchPending = true;
    }

    // UpdateTabsEnabled leaves this tab out, so it is handled here. Without a study its enabled
    // state is not touched.
    if (m_tabs[CephalometryTab] && has)
        m_tabs[CephalometryTab]->setEnabled(!comparison);

    // setChecked and setValue emit toggled and valueChanged even when called from code. The flag
    // is up for this stretch so that a refresh can be told from a change made by the user. An
    // early return before it is lowered would leave it set.
    m_updatingActions = true;
    if (m_finalPositionAction) {
        const bool teeth = scene && ItemsOf(*scene).HasSeparateTeeth();
        m_finalPositionAction->setEnabled(teeth);
        if (teeth) {
            // Setup step 0 counts as the final position and another step as the begin position.
            // Without separate teeth this block is skipped, and check, text and icon keep their
            // last values.
            const bool finalPosition = ObjectSceneOf(scene)->GetSetupStep() == 0;
            m_finalPositionAction->setChecked(finalPosition);
            m_finalPositionAction->setText(finalPosition ? tr("Final position") : tr("Begin position"));
            m_finalPositionAction->setIcon(Zelk::Components::CreateIconWithDisabledState(
                settings.GetLayoutResourcePath(finalPosition ? QStringLiteral("toolbar/begin_position.png")
                                                             : QStringLiteral("toolbar/end_position.png"))));
        }
        // Whatever came before: usable exactly while the teeth-segmentation tab is the page shown.
        m_finalPositionAction->setEnabled(m_tabs[SegmentationTab] && m_tabStack
            && m_tabStack->currentWidget() == m_tabs[SegmentationTab]);
    }
    if (m_gammaSlider && m_contrastSlider && m_brightnessSlider) {
        // The sliders are set from the stored settings at each refresh, so a new value has to be
        // in the store before the refresh or the slider jumps back. The defaults 50, 10 and 100
        // serve when a key is absent. The keys must keep their exact spelling, or values already
        // stored are no longer found.
        const std::unique_ptr<QSettings> store = settings.OpenStore();
        m_gammaSlider->setValue(store->value(QStringLiteral("m_pGammaColor"), 50).toInt());
        m_contrastSlider->setValue(store->value(QStringLiteral("m_pContrastColor"), 10).toInt());
        m_brightnessSlider->setValue(store->value(QStringLiteral("m_pBrightnesColor"), 100).toInt());
    }
    m_updatingActions = false;

    for (const Action id : { Action::OpenNextModel, Action::MenageModels, Action::SuperImposeModels })
        SetEnabled(*this, id, has && !comparison);
    // A comparison that is not a superimposition does not get this command. The command itself
    // also returns at once when no case is waiting in m_storedStudy.
    SetEnabled(*this, Action::CancelSuperImposeModels, has && comparison && superimposed);
    SetEnabled(*this, Action::OpenPersonalDialog, has);
    // While tracing, the commands that would change the 3D view stay off whatever came before.
    ApplyCephalometryLocks(false);
}

void MainWindow::UpdateImplantProperties()
{
    if (!m_implantProperties || !m_implantProperties->toolBar)
        return;
    // Must come before isEnabled() is read below, because the tool bar follows the selection in
    // the study it was given; read earlier, it would still answer for the previous one.
    m_implantProperties->SetStudy(m_study.get());
    // The tool bar is enabled while an implant is selected; its commands follow it.
    const bool enabled = m_implantProperties->toolBar->isEnabled();
    // The actions are found by object name among the direct children of the window. One that is
    // renamed or given another parent is skipped without notice and keeps its old enabled state.
    for (const char* name : { "Set leading abutment", "Align abutment", "Export guiding", "Lock implants2",
             "Waste implants" })
        if (auto* action = findChild<QAction*>(QLatin1String(name), Qt::FindDirectChildrenOnly))
            action->setEnabled(enabled);
}

// Enables the tabs in groups by what each needs: objects on screen, no comparison, or simply a
// study that is not empty. PicturesTab, CephalometryTab, RusianTab and InterviewTab are not set
// here. It also decides whether the aligners and motion buttons are visible.
void MainWindow::UpdateTabsEnabled(bool study, bool comparison, bool zeroModel, bool objectsShown)
{
    const bool noComparison = !comparison;
    const auto enable = [this](int index, bool enabled) {
        if (m_tabs[index])
            m_tabs[index]->setEnabled(enabled);
    };
    // These depend on shown objects but not on the kind of study. In a comparison with objects
    // shown they are enabled, while the next group is disabled; with the objects hidden in an
    // ordinary study it is the other way round.
    for (int index : { Objects3DTab, VectorsTab, AutoSetupTab, SurgeryTab, WaferTab })
        enable(index, study && objectsShown && !zeroModel);
    for (int index : { ArticulatorTab, AnalysisTab, ArchesTab, SegmentationTab })
        enable(index, study && noComparison && !zeroModel);
    for (int index : { MeasurementsTab, IPATab, MotionTab })
        enable(index, study && !zeroModel);
    // Notes and guide ask for a study and nothing else, so they stay enabled for an empty one.
    enable(NotesTab, study);
    enable(GuideTab, study);
    enable(AlignersTab, study && noComparison && !zeroModel);
    // The aligners tab and its button show only for a scene that carries aligner data.
    const Zelk::Geometry::Geometry* scene = SceneOf(m_study.get());
    // One non-empty container out of the three is enough. Without a scene the result is false, so
    // page and button are both hidden.
    const bool aligners = scene
        && (!ParametersOf(*scene).GetParameters().alignerMapA.empty() || !ParametersOf(*scene).GetParameters().alignerMapB.empty()
            || !ParametersOf(*scene).GetParameters().alignerIndexPairs.empty());
    // A page of the tab stack shows only as the one on top: shown beside it, it floated over the
    // shown tab at the stack's corner.
    if (m_tabs[AlignersTab])
        m_tabs[AlignersTab]->setVisible(aligners && m_tabStack->currentWidget() == m_tabs[AlignersTab]);
    // The position of the button within m_tabActions, which is a different numbering from the tab
    // index AlignersTab. It has to follow when buttons are added or moved before it. The size test
    // keeps a shorter list from being read past its end.
    enum { AlignersButton = 10 };
    if (m_tabActions.size() > AlignersButton)
        m_tabActions[AlignersButton]->setVisible(aligners);
    // The MotionBar tab has something to offer only with a motion pack beside the program.
    enum { MotionButton = 13 };
    // The answer comes from a static function and does not depend on the study, so the button can
    // be visible without one.
    if (m_tabs[MotionTab] && m_tabActions.size() > MotionButton)
        m_tabActions[MotionButton]->setVisible(Zelk::Components::MotionTabWidget::HasMotionSets());
}

void MainWindow::UpdateLayoutActions(const BaseViewWidget* layout, bool /*cephShown*/)
{
    const struct {
        Action action;
        int index;
    } layouts[] = {
        { Action::SuperimpositionView, SuperimpositionView },
        { Action::OneView, OneView },
        { Action::FourView, FourView },
        { Action::DoubleView, DoubleView },
        { Action::OcclusionView, OcclusionView },
        { Action::SixView, SixView },
        { Action::CustomView, CustomView },
        { Action::DicomView, DicomView },
    };
    // The group is exclusive: checking one unchecks the others.
    SetChecked(*this, Action::PanoramicView, m_panoramicLayout && layout == m_panoramicLayout);
    SetChecked(*this, Action::ImplantView, m_implantLayout && layout == m_implantLayout);
    // Layouts are compared by pointer. An entry without a layout is null and does not match, since
    // the caller returns before this point when no layout is on screen.
    for (const auto& entry : layouts)
        SetChecked(*this, entry.action, m_layouts[entry.index] == layout);
}

// Works in three stages: what the layout permits, what the selected object permits, and then the
// enabled and checked states of the actions. In between, an object mode that has become
// unavailable is replaced. As the actions below show, object mode 1 rotates, 2 moves, 3 moves the
// pivot and 4 scales.
void MainWindow::UpdateMouseModeActions(BaseViewWidget* layout, bool cephShown)
{
    Zelk::Studies::Study* study = m_study.get();
    Zelk::Geometry::Geometry* scene = SceneOf(study);
    // Only the DICOM and panoramic layouts restrict these; every other layout offers them all.
    const bool sliceLayout = layout == m_layouts[DicomView] || (m_panoramicLayout && layout == m_panoramicLayout);
    // True for a layout that is not one of the two restricted ones, whatever its active widget.
    // For DICOM and panoramic it means that a GL widget is active.
    const bool hasView = !sliceLayout || layout->GetViewState().activeGLWidget != nullptr;
    const bool rotate = (!sliceLayout || layout->IsRotateViewAvailable()) && !cephShown;
    const bool pan = !sliceLayout || layout->IsTranslateViewAvailable();
    const bool zoom = !sliceLayout || layout->IsScaleViewAvailable();
    const bool translateObject = !sliceLayout || layout->IsTranslateObjectAvailable();
    const bool pivot = !sliceLayout || layout->IsTranslatePivotAvailable();
    const int viewMode = layout->GetViewMouseMode();
    int objectMode = layout->GetObjectMouseMode();

    bool objectTools = false;
    if (scene) {
        const bool shown = layout->AreObjectsShownIn(nullptr);
        const bool movable = ItemsOf(*scene).IsSelectedMoveableMovable();
        // Without an active GL widget in a restricted layout, the outline has to be available and
        // switched on as well, besides the objects being shown and the selection being movable.
        objectTools = hasView ? shown && movable
                              : layout->CanShowOutline() && layout->IsOutlineShownIn(nullptr) && shown && movable;
        // The lock wins over the selection: the object tools go off even when the selected object
        // could be moved.
        if (LocksOf(*scene).IsObjectMovementLocked())
            objectTools = false;
    }
    // The cephalogram's soft-tissue control turns, pans and moves its pivot whatever is selected;
    // it has no scaling.
    const bool pictureControl = scene && layout->AllowsPictureDrag() && CephalometryOf(*scene).HasPictureControl();
    // Both start from the general answer and are only narrowed by the selection below, so a locked
    // scene cannot get scaling or pivot back through the type of the object.
    bool scaleEnabled = objectTools;
    bool pivotEnabled = objectTools;
    // Sets the object mode back to 1 if the current one is in the list. With attachment modes 3
    // and 4 listed, mode 3 becomes 1, but stays 3 while the picture control is there; mode 4
    // becomes 1 in both cases. The local objectMode is changed too, so that the checks below show
    // the new mode.
    const auto resetMode = [&](std::initializer_list<int> modes) {
        for (const int mode : modes)
            if (objectMode == mode && !(pictureControl && mode <= 3)) {
                layout->SetObjectMouseModeNoHistory(1);
                objectMode = 1;
                return;
            }
    };
    if (scene) {
        const Zelk::Geometry::GeometryParameters& parameters = ParametersOf(*scene).GetParameters();
        const Zelk::Geometry::GeometryObject* selected = ItemsOf(*scene).GetSelectedGeometryObject();
        // A whole group is selected rather than one object. It can be moved and its pivot shifted,
        // but not scaled.
        if (!parameters.selectionIsObject && parameters.selectedGroupId != parameters.kNoGroup) {
            scaleEnabled = false;
            pivotEnabled = objectTools;
            resetMode({ 4 });
        } else if (selected) {
            const int type = selected->GetType();
            // The none type is excluded because it does not stand for an attachment; such an
            // object goes on to the tests below.
            if (type < 0 && type != Types::GetNoneType()) {
                // An attachment moves only with its tooth.
                scaleEnabled = false;
                pivotEnabled = false;
                resetMode({ 3, 4 });
            } else if (selected->IsPhantom()) {
                // A phantom tooth is sized only outside teeth segmentation.
                if (DisplayOf(*scene).IsToolOn(Zelk::Geometry::SceneTool::ContourEditing)) {
                    // Outside contour editing nothing is narrowed here, which makes a phantom
                    // tooth the one kind of selected object that keeps scaling.
                    scaleEnabled = false;
                    resetMode({ 4 });
                }
            } else if (!Types::IsToothType(type)) {
                scaleEnabled = false;
                // Of the objects that are not teeth, the mandible gingiva keeps its pivot, so mode
                // 3 survives for it; the others lose both pivot and scaling.
                if (Types::IsMandibleGingivaType(type)) {
                    resetMode({ 4 });
                } else {
                    pivotEnabled = false;
                    resetMode({ 3, 4 });
                }
            } else {
                // An ordinary tooth can be rotated, moved and given another pivot, but not scaled.
                scaleEnabled = false;
                resetMode({ 4 });
            }
        }
    }

    SetEnabled(*this, Action::RotateView, rotate);
    // The check also needs rotation to be available, so view mode 1 is not shown as checked in a
    // layout that cannot rotate or while cephalometry is shown.
    SetChecked(*this, Action::RotateView, viewMode == 1 && rotate);
    SetEnabled(*this, Action::TranslateView, pan);
    // Two view modes count as moving and two as zooming: mode 4 checks TranslateView just as mode
    // 2 does, and mode 5 checks ScaleView like mode 3.
    SetChecked(*this, Action::TranslateView, viewMode == 2 || viewMode == 4);
    SetEnabled(*this, Action::ScaleView, zoom);
    SetChecked(*this, Action::ScaleView, viewMode == 3 || viewMode == 5);
    SetEnabled(*this, Action::RotateObject, objectTools || pictureControl);
    SetChecked(*this, Action::RotateObject, objectMode == 1);
    // Both sides must agree: something to move, be it the selection or the picture control, and a
    // layout that lets objects be moved.
    SetEnabled(*this, Action::TranslateObject, (objectTools || pictureControl) && translateObject);
    SetChecked(*this, Action::TranslateObject, objectMode == 2);
    SetEnabled(*this, Action::ScaleObject, scaleEnabled);
    SetChecked(*this, Action::ScaleObject, objectMode == 4);
    SetEnabled(*this, Action::TranslatePivot, (pivotEnabled || pictureControl) && pivot);
    SetChecked(*this, Action::TranslatePivot, objectMode == 3);
    SetEnabled(*this, Action::PickPoint, study && scene && layout->HasActiveViewGeometry());
    SetChecked(*this, Action::PickPoint, viewMode == 6);
    for (const Action id : { Action::RotateObject, Action::TranslateObject, Action::ScaleObject,
             Action::TranslatePivot })
        SetVisible(*this, id, study != nullptr);
    // The single/all menus belong to the DICOM layout without a 3D view only.
    if (m_zoomButton && m_panButton) {
        const bool menus = layout == m_layouts[DicomView] && !hasView;
        // Setting null takes the menu off and leaves a plain button. QToolButton does not take
        // ownership of a menu, so the same one can be attached again at a later refresh.
        m_zoomButton->setMenu(menus ? m_scaleMenu.get() : nullptr);
        m_panButton->setMenu(menus ? m_translateMenu.get() : nullptr);
    }
}

// Each row of the table joins an action with its condition and with the pick tool that checks it.
// A new measurement needs a row here, or its action keeps whatever state it was created with.
void MainWindow::UpdateMeasurementActions(bool zeroModel)
{
    Zelk::Studies::Study* study = m_study.get();
    const Zelk::Geometry::Geometry* scene = SceneOf(study);
    const bool has = study != nullptr;
    const int planes = scene ? static_cast<int>(MeasuringOf(*scene).GetCustomPlanes().size()) : 0;
    using Tool = Zelk::Geometry::PickTool;
    // The number of custom planes decides several rows: with one plane, point to plane and the
    // section commands are enabled, while plane to plane waits for a second. The reference point
    // asks just for a study, so it is offered in an empty one too.
    const struct {
        Action action;
        bool enabled;
        Tool pickTool; // None: never checked by the pick tool
    } rows[] = {
        { Action::HorizontalPlane, has && !zeroModel, Tool::HorizontalPlane },
        { Action::SagittalPlane, has && !zeroModel, Tool::SagittalPlane },
        { Action::FrontalPlane, has && !zeroModel, Tool::FrontalPlane },
        { Action::PointToPointMeasurement, has && !zeroModel, Tool::PointToPointMeasurement },
        { Action::PointToPlaneMeasurement, has && scene && planes >= 1, Tool::PointToPlaneMeasurement },
        { Action::PlaneToPlaneMeasurement, has && scene && planes >= 2, Tool::None },
        { Action::AngleMeasurement, has && !zeroModel, Tool::AngleMeasurement },
        { Action::SegmentMeasurement, has && !zeroModel, Tool::SegmentMeasurement },
        { Action::ReferencePointMeasurement, has, Tool::ReferencePoint },
        { Action::OverjetMeasurement, has && !zeroModel, Tool::Overjet },
        { Action::OverbiteMeasurement, has && !zeroModel, Tool::Overbite },
        { Action::SectionByPlane, has && scene && planes >= 1, Tool::None },
        { Action::MovePlaneAnteriorly, has && scene && planes >= 1, Tool::None },
        { Action::MovePlaneAnteriorlySmall, has && scene && planes >= 1, Tool::None },
        { Action::MovePlanePosteriorly, has && scene && planes >= 1, Tool::None },
        { Action::MovePlanePosteriorlySmall, has && scene && planes >= 1, Tool::None },
    };
    // The scene holds one current pick tool, so choosing another unchecks the action of the
    // previous one at the next refresh.
    for (const auto& row : rows) {
        SetEnabled(*this, row.action, row.enabled);
        // Without a study or scene the checks stay as they are.
        if (scene && row.pickTool != Tool::None)
            SetChecked(*this, row.action, PickingOf(*scene).GetPickTool() == row.pickTool);
    }
    // A section was applied and can be inverted or undone.
    const bool sectioned = scene && !ParametersOf(*scene).GetParameters().appliedClipPlanes.empty();
    // Both follow the list of applied clip planes, not the custom planes counted above: a plane
    // that was defined but not yet used for a section does not enable them.
    SetEnabled(*this, Action::InverseSection, has && sectioned);
    SetEnabled(*this, Action::ResetSection, has && sectioned);
}

} // namespace Vexa
