// The frame follows what the user works on: tracing on an x-ray happens in the one-view layout seen
// from the side with the 3D objects hidden and the commands that would turn the 3D view off; the
// teeth-segmentation tab brings the one-view layout once each time it comes to front.
#include "mainwindow/MainWindow.h"

#include "zelk/components/views/BaseViewWidget.h"
#include "zelk/geometry/GeometryParameters.h"
#include "zelk/geometry/SceneCephalometry.h"
#include "zelk/geometry/SceneParameters.h"
#include "zelk/studies/Study.h"
#include "zelk/utils/Log.h"

#include <QAction>
#include <QStackedLayout>

#include <exception>

namespace Vexa {

namespace {

using Action = MainWindow::Action;

// Enabled outside the cephalometry working state, disabled inside it.
const Action kCephalometryLocked[] = { Action::OneView, Action::DoubleView, Action::FourView, Action::SixView,
    Action::CustomView, Action::OcclusionView, Action::ShowOclussion, Action::ShowColorWindow,
    Action::UpdateOclussion, Action::ShowOclussionOnlyContact, Action::TopView, Action::BottomView,
    Action::FrontView, Action::BackView, Action::HideBases, Action::ShowRTGGlobal, Action::HideLeft,
    Action::HideRight, Action::UpperJaw, Action::LowerJaw, Action::BothJaw, Action::ShowGrid, Action::RotateView };

} // namespace

void MainWindow::UpdateCefalometryActions(bool on)
{
    if (m_updatingActions || (m_study && m_study->IsComparison()))
        return;
    m_updatingActions = true;
    Zelk::Components::BaseViewWidget* one = m_layouts[OneView];
    if (on && !m_cephalometryState) {
        SetCurrentView(one);
        try {
            one->SetActiveViewDirectionJawsHiddenUnrecorded(3);
            one->SetViewMouseModeNoHistory(0);
        } catch (const std::exception& error) {
            // The tracing state is entered all the same; the view keeps its direction.
            Zelk::Utils::Log("Cephalometry view not set: %s", error.what());
        }
        if (Zelk::Geometry::Geometry* scene = GetCurrentModel())
            Zelk::Geometry::CephalometryOf(*scene).SetXRayIndex(
                Zelk::Geometry::ParametersOf(*scene).GetParameters().xrayIndex, true, nullptr);
    } else if (on && CephalogramIndex() != m_cephalogramInView && CephalogramIndex() >= 0) {
        // A picture chosen for tracing: the side view fits it.
        one->SetActiveViewDirectionJawsHiddenUnrecorded(3);
    } else if (!on && m_cephalometryState) {
        one->SetActiveViewDirectionUnrecorded(0);
        one->SetViewMouseModeNoHistory(1);
        // Tracing hid the objects of the one view; a command that opened another layout on the way
        // out leaves them hidden there unless they come back here.
        if (one != m_centralStack->currentWidget() && !one->AreObjectsShownIn(nullptr)) {
            one->SetShow3DObjectsNoHistory(true);
            GeometryChanged();
        }
    }
    // Outside tracing the objects come back only on leaving it: every refresh runs this, and the
    // user's own "Show 3D objects" must hold.
    auto* shown = qobject_cast<Zelk::Components::BaseViewWidget*>(m_centralStack ? m_centralStack->currentWidget() : nullptr);
    if (shown && (on || m_cephalometryState) && shown->AreObjectsShownIn(nullptr) != !on) {
        shown->SetShow3DObjectsNoHistory(!on);
        GeometryChanged();
    }
    if (on && one->GetViewMouseMode() == 1)
        one->SetViewMouseModeNoHistory(0);
    m_cephalometryState = on;
    m_cephalogramInView = on ? CephalogramIndex() : -1;
    ApplyCephalometryLocks(true);
    m_updatingActions = false;
}

int MainWindow::CephalogramIndex() const
{
    const Zelk::Geometry::Geometry* scene = m_study ? m_study->GetCurrentGeometry() : nullptr;
    return scene ? Zelk::Geometry::ParametersOf(*scene).GetParameters().xrayIndex : -1;
}

void MainWindow::ApplyCephalometryLocks(bool unlock)
{
    for (const Action id : kCephalometryLocked)
        if (QAction* action = GetAction(id))
            if (m_cephalometryState || unlock)
                action->setEnabled(!m_cephalometryState);
}

void MainWindow::UpdateContourActions(bool on)
{
    if (m_updatingActions)
        return;
    m_updatingActions = true;
    m_contourSwitchPending = false;
    if (on && m_currentLayout.shown != m_layouts[OneView])
        SetCurrentView(m_layouts[OneView]);
    m_updatingActions = false;
}

} // namespace Vexa
