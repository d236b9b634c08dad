// The segmentation tab's view aids: brackets, arches, brackets on wires, the selected tooth alone,
// the gingivae, the tooth contours alone, the 3D arch curves, and the three attachment filters.
#include "zelk/components/tabs/segmentation/ContourTabWidget.h"

#include "zelk/geometry/BracketDisplaySwitches.h"
#include "zelk/geometry/GeometrySegmentationSteps.h"
#include "zelk/geometry/SceneAppliances.h"
#include "zelk/geometry/SceneDisplaySettings.h"
#include "zelk/geometry/SceneNotifications.h"
#include "zelk/geometry/SceneParameters.h"
#include "zelk/geometry/TeethOnWire.h"
#include "zelk/studies/Study.h"

#include <QAction>
#include <QCheckBox>

namespace Zelk::Components {

namespace Display = Geometry::BracketDisplaySwitches;

// Turns the tab's view actions and check boxes into display switches on a scene of the current
// study. Once ConnectViewAids has joined the controls to their slots, a click runs a slot that
// picks its scene, does nothing if there is none, and passes the control's state on. Brackets,
// arches, gingivae, tooth contours and the single-tooth view go to the set-up scene, while the
// curves and attachment filters go to the current one. ViewAidScene makes that choice for the
// slots that must stay quiet while m_filling is set; the attachment slots fetch the current scene
// themselves.
Geometry::Geometry* ContourTabWidget::ViewAidScene(bool setup) const
{
    // The tab's own writes of its controls change no scene.
    if (m_filling || !GetStudy())
        return nullptr;
    return setup ? GetStudy()->GetSetupGeometry() : GetStudy()->GetCurrentGeometry();
}

void ContourTabWidget::ShowArchesActionTriggered()
{
    Geometry::Geometry* scene = ViewAidScene(true);
    if (!scene)
        return;
    Geometry::SetShowArches(*scene, m_showArchesAction->isChecked());
}

// Asks the scene for the change, then reads bracketsShown back into the action. If the user checks
// it and the scene refuses, bracketsShown stays false and the action is unchecked again.
void ContourTabWidget::ShowBracketsActionTriggered()
{
    Geometry::Geometry* scene = ViewAidScene(true);
    if (!scene)
        return;
    // setChecked emits toggled but not triggered, so clearing this action does not run
    // ShowOnlySelectedToothActionTriggered.
    m_showOnlySelectedToothAction->setChecked(false);
    Display::SetShowBrackets(*scene, m_showBracketsAction->isChecked(), nullptr);
    // The scene refuses the switch during the segmentation steps or without separate teeth.
    m_showBracketsAction->setChecked(Geometry::ParametersOf(*scene).GetParameters().bracketsShown);
}

void ContourTabWidget::ShowBracketsOnWiresActionTriggered()
{
    Geometry::Geometry* scene = ViewAidScene(true);
    if (!scene)
        return;
    // Switching off clears this one flag and returns; the arches and brackets that switching on
    // also requested are not switched back here.
    if (!m_showBracketsOnWiresAction->isChecked()) {
        Geometry::SetBracketsOnWires(*scene, false, nullptr);
        return;
    }
    Geometry::SetBracketsOnWires(*scene, true, nullptr);
    Geometry::SetShowArches(*scene, true);
    Display::SetShowBracketsUnrecorded(*scene, true);
    // Sent after all three switches, so that observers told here find wires, arches and brackets
    // already set.
    Geometry::NotificationsOf(*scene).NotifyGeometryChanged();
}

void ContourTabWidget::ShowGingivaAction()
{
    // The switch flips whatever the action shows; the refresh puts the action in line.
    if (Geometry::Geometry* scene = ViewAidScene(true))
        Geometry::ToggleGingivae(*scene);
}

void ContourTabWidget::ShowOnlySelectedToothActionTriggered()
{
    if (Geometry::Geometry* scene = ViewAidScene(true))
        Display::ShowOnlySelectedTooth(*scene, m_showOnlySelectedToothAction->isChecked(), nullptr);
}

void ContourTabWidget::ShowToothContoursActionTriggered()
{
    if (Geometry::Geometry* scene = ViewAidScene(true))
        Geometry::GeometrySegmentationSteps::ShowOnlyToothContours(*scene, m_showToothContoursAction->isChecked());
}

void ContourTabWidget::ShowPlaneActionTriggered() { }

// The state argument is ignored in favour of isChecked, which is true for any state but unchecked.
void ContourTabWidget::ShowCurvesSlot(int /*state*/)
{
    if (Geometry::Geometry* scene = ViewAidScene(false))
        Geometry::SetShowCurves(*scene, m_showCurvesBox->isChecked());
}

void ContourTabWidget::ShowCurvesInGlobalScopeSlot(int /*state*/)
{
    if (Geometry::Geometry* scene = ViewAidScene(false))
        Geometry::SetShowCurvesInGlobalScope(*scene, m_showCurvesGlobalBox->isChecked());
}

// Takes the new state from the signal instead of reading the action. It needs no m_filling test,
// because triggered comes from a user's activation and not from setChecked.
void ContourTabWidget::DisableAttachmentsActionTriggered(bool state)
{
    if (Geometry::Geometry* scene = GetStudy() ? GetStudy()->GetCurrentGeometry() : nullptr)
        Geometry::AppliancesOf(*scene).SetAttachmentsDisabled(state);
}

void ContourTabWidget::DisableNegativeAttachmentsActionTriggered(bool state)
{
    if (Geometry::Geometry* scene = GetStudy() ? GetStudy()->GetCurrentGeometry() : nullptr)
        Geometry::AppliancesOf(*scene).SetNegativeAttachmentsDisabled(state);
}

void ContourTabWidget::DisableOtherAttachmentsActionTriggered(bool state)
{
    if (Geometry::Geometry* scene = GetStudy() ? GetStudy()->GetCurrentGeometry() : nullptr)
        Geometry::AppliancesOf(*scene).SetOtherAttachmentsDisabled(state);
}

// Call this once per set of controls: a second call would connect each slot twice, and one click
// on the gingivae action would then toggle them twice, leaving them as they were.
void ContourTabWidget::ConnectViewAids()
{
    connect(m_showBracketsAction, &QAction::triggered, this, &ContourTabWidget::ShowBracketsActionTriggered);
    connect(m_hideGingivaeAction, &QAction::triggered, this, &ContourTabWidget::ShowGingivaAction);
    connect(m_showArchesAction, &QAction::triggered, this, &ContourTabWidget::ShowArchesActionTriggered);
    connect(m_showBracketsOnWiresAction, &QAction::triggered, this,
        &ContourTabWidget::ShowBracketsOnWiresActionTriggered);
    connect(m_showPlaneAction, &QAction::triggered, this, &ContourTabWidget::ShowPlaneActionTriggered);
    connect(m_showOnlySelectedToothAction, &QAction::triggered, this,
        &ContourTabWidget::ShowOnlySelectedToothActionTriggered);
    connect(m_showToothContoursAction, &QAction::triggered, this, &ContourTabWidget::ShowToothContoursActionTriggered);
    connect(m_disableAttachmentsAction, &QAction::triggered, this, &ContourTabWidget::DisableAttachmentsActionTriggered);
    connect(m_disableNegativeAttachmentsAction, &QAction::triggered, this,
        &ContourTabWidget::DisableNegativeAttachmentsActionTriggered);
    connect(m_disableOtherAttachmentsAction, &QAction::triggered, this,
        &ContourTabWidget::DisableOtherAttachmentsActionTriggered);
    // Unlike triggered, stateChanged is also emitted when code changes the box, so these two slots
    // depend on the m_filling test in ViewAidScene.
    connect(m_showCurvesBox, &QCheckBox::stateChanged, this, &ContourTabWidget::ShowCurvesSlot);
    connect(m_showCurvesGlobalBox, &QCheckBox::stateChanged, this, &ContourTabWidget::ShowCurvesInGlobalScopeSlot);
}

} // namespace Zelk::Components
