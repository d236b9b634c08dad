// Commands that change what the window shows: layouts, view directions, projection, stereo, mouse
// modes, jaws, skin and language.
#include "mainwindow/MainWindow.h"

#include "mainwindow/HistoryCommandMainWindow.h"
#include "mainwindow/UserDialogs.h"

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/components/views/BaseViewWidget.h"
#include "zelk/components/views/GLWidget.h"
#include "zelk/components/window/AboutDialog.h"
#include "zelk/components/window/VersionHistoryDialog.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/GeometryObjectTypes.h"
#include "zelk/geometry/SceneDisplaySwitches.h"
#include "zelk/geometry/SceneMeasuring.h"
#include "zelk/geometry/SceneNotifications.h"
#include "zelk/geometry/SceneObjects.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/history/HistorySet.h"
#include "zelk/measurements/Measurement.h"
#include "zelk/opengl/Extensions.h"
#include "zelk/studies/Study.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QStackedLayout>

namespace Vexa {

namespace {

using Settings = Zelk::ApplicationSettings::ApplicationSettings;
using Zelk::Components::BaseViewWidget;

} // namespace

// Switches to the layout with this index and records the switch as one undo step. Most layout
// commands go through here; asking for the layout already shown records nothing.
void MainWindow::SwitchLayout(int index)
{
    BaseViewWidget* target = GetLayout(index);
    // A tab left while the study changes asks for its layout; the study opens in its own, with
    // nothing to undo.
    if (!target || target == m_currentLayout.shown || m_switchingStudy)
        return;
    // The command is created and added while the old layout is still shown; SetCurrentView has to
    // stay after it.
    auto* set = new Zelk::History::HistorySet;
    set->AddCommand(new Zelk::History::Components::HistoryCommandMainWindow(set, this, 1));
    Zelk::History::HistoryManager::Instance().AddHistorySet(set);
    SetCurrentView(target);
    ComponentsChanged();
}

void MainWindow::SixViewActionTriggered()
{
    SwitchLayout(SixView);
    // Even when it was on screen already its views take the current state again.
    m_layouts[SixView]->UpdateViewStates();
}

void MainWindow::CustomViewActionTriggered() { SwitchLayout(CustomView); }
void MainWindow::SuperimpositionViewActionTriggered() { SwitchLayout(SuperimpositionView); }
void MainWindow::OneViewActionTriggered() { SwitchLayout(OneView); }
void MainWindow::FourViewActionTriggered() { SwitchLayout(FourView); }
void MainWindow::DoubleViewActionTriggered() { SwitchLayout(DoubleView); }


// Does the work of SwitchLayout itself because the colour change must join the same history set,
// which SwitchLayout would create and add on its own.
void MainWindow::OcclusionViewActionTriggered()
{
    BaseViewWidget* target = m_layouts[OcclusionView];
    if (target == m_currentLayout.shown)
        return;
    auto* set = new Zelk::History::HistorySet;
    set->AddCommand(new Zelk::History::Components::HistoryCommandMainWindow(set, this, 1));
    // The occlusion layout shows the occlusion colours, in the same undo step.
    if (Zelk::Geometry::Geometry* scene = GetCurrentModel()) {
        // Scan colours go off before the occlusion colours come on. Only the second call is given
        // the undo set.
        Settings::Instance().SetShowScanColors(false);
        Zelk::Geometry::ShowOcclusion(*scene, true, set);
    }
    Zelk::History::HistoryManager::Instance().AddHistorySet(set);
    SetCurrentView(target);
    ComponentsChanged();
    GeometryChanged();
}

void MainWindow::SetViewDirection(int direction) { ApplyViewDirection(direction); }

void MainWindow::ApplyViewDirection(int direction)
{
    // With no layout on screen the command does nothing.
    if (BaseViewWidget* layout = GetLayoutOnScreen())
        layout->SetActiveViewDirection(direction);
}

void MainWindow::ApplyViewDirectionJawsHidden(int direction)
{
    if (BaseViewWidget* layout = GetLayoutOnScreen())
        layout->SetActiveViewDirectionJawsHidden(direction);
}

void MainWindow::FrontViewActionTriggered() { ApplyViewDirection(Zelk::Components::GLWidget::Front); }
void MainWindow::BackViewActionTriggered() { ApplyViewDirection(Zelk::Components::GLWidget::Back); }
void MainWindow::BottomViewActionTriggered() { ApplyViewDirection(Zelk::Components::GLWidget::Bottom); }
void MainWindow::TopViewActionTriggered() { ApplyViewDirection(Zelk::Components::GLWidget::Top); }

void MainWindow::LeftViewActionTriggered()
{
    // On the cephalometry tab a side view also hides the jaws; on other tabs only the direction
    // changes. RightViewActionTriggered follows the same rule.
    if (IsTabShown(CephalometryTab))
        ApplyViewDirectionJawsHidden(Zelk::Components::GLWidget::Left);
    else
        ApplyViewDirection(Zelk::Components::GLWidget::Left);
}

void MainWindow::RightViewActionTriggered()
{
    if (IsTabShown(CephalometryTab))
        ApplyViewDirectionJawsHidden(Zelk::Components::GLWidget::Right);
    else
        ApplyViewDirection(Zelk::Components::GLWidget::Right);
}

// Modes passed by the commands below: 1 rotate, 2 translate, 3 scale, 4 translate all views, 5
// scale all views, 6 pick a point. ResetViewActionTriggered also uses 0 on the cephalometry tab.
void MainWindow::ApplyViewMouseMode(int mode)
{
    if (BaseViewWidget* layout = GetLayoutOnScreen())
        layout->SetViewMouseMode(mode);
}

// These numbers are separate from the view modes: 1 rotates the object, 2 translates it, 3 moves
// the pivot and 4 scales, so 3 means something else here than in ApplyViewMouseMode.
void MainWindow::ApplyObjectMouseMode(int mode)
{
    if (BaseViewWidget* layout = GetLayoutOnScreen())
        layout->SetObjectMouseMode(mode);
    // The scene is notified whether or not a layout was on screen, so its listeners hear of the
    // mode change.
    if (Zelk::Geometry::Geometry* scene = GetCurrentModel()) {
        Zelk::Geometry::NotificationsOf(*scene).NotifyGeometryChanged();
        Zelk::Geometry::NotificationsOf(*scene).NotifyRepaint();
    }
}

void MainWindow::RotateViewActionTriggered()
{
    // The cephalometry tab keeps its current mouse mode. ComponentsChanged still runs, so the
    // controls are refreshed after the click even when no mode was set.
    if (!IsTabShown(CephalometryTab))
        ApplyViewMouseMode(1);
    ComponentsChanged();
}

void MainWindow::TranslateViewActionTriggered()
{
    ApplyViewMouseMode(2);
    ComponentsChanged();
}

void MainWindow::TranslateSingleViewActionTriggered() { TranslateViewActionTriggered(); }

void MainWindow::TranslateAllViewsActionTriggered()
{
    ApplyViewMouseMode(4);
    ComponentsChanged();
}

void MainWindow::ScaleViewActionTriggered()
{
    ApplyViewMouseMode(3);
    ComponentsChanged();
}

void MainWindow::ScaleSingleViewActionTriggered() { ScaleViewActionTriggered(); }

void MainWindow::ScaleAllViewsActionTriggered()
{
    ApplyViewMouseMode(5);
    ComponentsChanged();
}

void MainWindow::PickPointActionTriggered()
{
    ApplyViewMouseMode(6);
    ComponentsChanged();
}

void MainWindow::RotateObjectActionTriggered()
{
    ApplyObjectMouseMode(1);
    ComponentsChanged();
}

void MainWindow::TranslateObjectActionTriggered()
{
    ApplyObjectMouseMode(2);
    ComponentsChanged();
}

void MainWindow::TranslatePivotActionTriggered()
{
    ApplyObjectMouseMode(3);
    ComponentsChanged();
}

void MainWindow::ScaleObjectActionTriggered()
{
    ApplyObjectMouseMode(4);
    ComponentsChanged();
}

// Resets each layout in the central stack, not just the one on screen. Pages of another kind fail
// the cast and are skipped. The changes go into the caller's set, which the caller adds to the
// history.
void MainWindow::ResetViews(Zelk::History::HistorySet* set)
{
    for (int page = 0; page < m_centralStack->count(); ++page)
        if (auto* layout = qobject_cast<BaseViewWidget*>(m_centralStack->widget(page)))
            layout->ResetViews(set);
}

bool MainWindow::IsPerspectiveView() const
{
    // No layout on screen counts as not perspective.
    const BaseViewWidget* current = GetLayoutOnScreen();
    return current && current->GetViewState().perspective;
}

void MainWindow::SetPerspectiveView(bool perspective, Zelk::History::HistorySet* set)
{
    const BaseViewWidget* current = GetLayoutOnScreen();
    if (!current)
        return;
    // Worked out once before the loop. The layout on screen is one of the pages, so a comparison
    // made inside the loop would turn equal as soon as that page was set, and the later pages
    // would be left out.
    const bool same = current->GetViewState().perspective == perspective;
    for (int page = 0; page < m_centralStack->count(); ++page)
        if (auto* layout = qobject_cast<BaseViewWidget*>(m_centralStack->widget(page))) {
            if (!same)
                layout->SetPerspective(perspective, set);
            // The views are reset even when the projection stays the same: asking for perspective
            // while in perspective skips SetPerspective but still resets each layout.
            layout->ResetViews(set);
        }
}

void MainWindow::SetPerspectiveViewWithoutViewReset(bool perspective, Zelk::History::HistorySet* set)
{
    const BaseViewWidget* current = GetLayoutOnScreen();
    // Unlike SetPerspectiveView, an unchanged projection ends the call here and no view is
    // touched.
    if (!current || current->GetViewState().perspective == perspective)
        return;
    for (int page = 0; page < m_centralStack->count(); ++page)
        if (auto* layout = qobject_cast<BaseViewWidget*>(m_centralStack->widget(page)))
            layout->SetPerspective(perspective, set);
}

void MainWindow::PerspectiveOrIsometricViewActionTriggered()
{
    auto* set = new Zelk::History::HistorySet;
    if (const BaseViewWidget* current = GetLayoutOnScreen()) {
        // The layout on screen decides the new value, and the loop below gives that same value to
        // the others rather than toggling each one.
        const bool perspective = !current->GetViewState().perspective;
        // Every layout takes the new value, also one that had it already.
        for (int page = 0; page < m_centralStack->count(); ++page)
            if (auto* layout = qobject_cast<BaseViewWidget*>(m_centralStack->widget(page))) {
                layout->SetPerspective(perspective, set);
                layout->ResetViews(set);
            }
        // The reset views look at both jaws from the front; a segmentation step's go back to its
        // jaw and side, now in the other projection.
        m_contourStepShown = {};
        // Uses the same set, so projection, view reset and the step's views belong to one undo
        // step.
        ShowContourStepInEveryView(GetLayoutOnScreen(), m_study ? m_study->GetCurrentGeometry() : nullptr, set);
    }
    Zelk::History::HistoryManager::Instance().AddHistorySet(set);
    ComponentsChanged();
    RepaintViews();
}

void MainWindow::StereoViewActionTriggered()
{
    auto* set = new Zelk::History::HistorySet;
    if (const BaseViewWidget* current = GetLayoutOnScreen()) {
        // As with the projection, the layout on screen decides and the others follow.
        const bool stereo = !current->GetViewState().stereo;
        Zelk::OpenGL::Extensions* gl = Zelk::OpenGL::Extensions::GetInstance();
        if (stereo) {
            const auto& display = Settings::Instance().GetGeneral();
            // The settings are scaled from 0..255 to 0..1, so 204 gives 0.8. Dividing by a float
            // keeps the fraction. The one cyan value serves as both the second and the third
            // multiplier.
            const float cyan = display.maximumCyanColorInStereoMode / 255.0f;
            gl->SetColorMultipliers(display.maximumRedColorInStereoMode / 255.0f, cyan, cyan);
        } else {
            // Leaving stereo puts the multipliers back to 1, otherwise the stereo limits would go
            // on dimming the normal picture.
            gl->SetColorMultipliers(1.0f, 1.0f, 1.0f);
        }
        // The scene's render data carry the eye colours: rebuilt with the next paint.
        if (m_study)
            m_study->InvalidateCurrentModel();
        // The loop covers the whole stack so that a later layout switch does not change the stereo
        // state. The study pointer may be null here.
        for (int page = 0; page < m_centralStack->count(); ++page)
            if (auto* layout = qobject_cast<BaseViewWidget*>(m_centralStack->widget(page)))
                layout->SetStereo(m_study.get(), stereo, set);
    }
    Zelk::History::HistoryManager::Instance().AddHistorySet(set);
    ComponentsChanged();
    RepaintViews();
}

// Shows the jaws asked for in the layout on screen, as one undo step.
void MainWindow::ShowJaws(bool upper, bool lower)
{
    BaseViewWidget* layout = GetLayoutOnScreen();
    if (!layout)
        return;
    // Created only after the layout check, so a call without a layout adds no empty undo step.
    auto* set = new Zelk::History::HistorySet;
    layout->SetJawsVisibility(upper, lower, set);
    Zelk::History::HistoryManager::Instance().AddHistorySet(set);
    ComponentsChanged();
    RepaintViews();
}

void MainWindow::UpperJawActionTriggered() { ShowJaws(true, false); }

void MainWindow::LowerJawActionTriggered() { ShowJaws(false, true); }

void MainWindow::BothJawActionTriggered() { ShowJaws(true, true); }

void MainWindow::ResetViewActionTriggered()
{
    // The setting is cleared first and regardless of whether a layout is on screen.
    Settings::Instance().SetHideNotOriginal(false);
    if (BaseViewWidget* layout = GetLayoutOnScreen()) {
        auto* set = new Zelk::History::HistorySet;
        if (Zelk::Geometry::Geometry* scene = GetCurrentModel()) {
            // Objects that were cut for measuring are restored before visibility is worked out
            // below, and the restore is recorded in the set.
            Zelk::Geometry::MeasuringOf(*scene).RestoreUncutObjects(set);
            // Mode 1 is rotation. On the cephalometry tab the branch further down replaces it with
            // 0, so that branch has to come later.
            m_layouts[OneView]->SetViewMouseMode(1);
            // Helper objects and the clipped teeth stay hidden; everything else is shown again.
            using Types = Zelk::Geometry::GeometryObjectTypes;
            for (Zelk::Geometry::Moveable* item : Zelk::Geometry::ItemsOf(*scene).GetObjects()) {
                // The scene's items are not all geometry objects; the others keep their
                // visibility.
                auto* object = dynamic_cast<Zelk::Geometry::GeometryObject*>(item);
                if (!object)
                    continue;
                const int type = object->GetType();
                const bool helper = type == 0x200 || type == 0x201;
                // Visibility is assigned, not just switched on: an object the user had hidden
                // comes back, while a helper or clipped tooth that was showing is hidden. The flag
                // is written directly, without the undo set.
                object->GetMoveableParameters().visible
                    = !helper && !Types::IsClippedTeethType(type) && !Types::IsLowerClippedTeethType(type);
            }
            // Measurements are hidden, not deleted. The list may hold null entries.
            for (const auto& measurement : Zelk::Geometry::MeasuringOf(*scene).GetMeasurements())
                if (measurement)
                    measurement->SetVisible(false);
        }
        // The cephalometry tab has its own starting state: seen from the right, jaws hidden, and
        // both mouse modes at 0. The other tabs get the layout's normal reset.
        if (IsTabShown(CephalometryTab)) {
            ApplyViewDirectionJawsHidden(Zelk::Components::GLWidget::Right);
            m_layouts[OneView]->SetViewMouseMode(0);
            m_layouts[OneView]->SetObjectMouseMode(0);
        } else {
            layout->ResetViews(set);
        }
        Zelk::History::HistoryManager::Instance().AddHistorySet(set);
    }
    ComponentsChanged();
}

void MainWindow::AboutActionTriggered()
{
    // The dialog lives on the stack, so ExecDialog has to keep control until the dialog has
    // closed.
    Zelk::Components::AboutDialog dialog(this);
    UserDialogs::Current().ExecDialog(&dialog);
}

void MainWindow::VersionHistoryActionTriggered()
{
    // Built anew for each opening, so the notes come in the language active now.
    Zelk::Components::VersionHistoryDialog dialog(this);
    UserDialogs::Current().ExecDialog(&dialog);
}

} // namespace Vexa
