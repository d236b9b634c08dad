// The set-up page's checks of the moved teeth: collisions, stripping, the occlusion update, the set-up
// distances and the two 3D arch curves.
#include "zelk/components/tabs/segmentation/ContourTabWidget.h"

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/arches/ArchCurve.h"
#include "zelk/geometry/AutomaticOcclusionUpdate.h"
#include "zelk/geometry/SceneAppliances.h"
#include "zelk/geometry/SceneArches.h"
#include "zelk/geometry/SceneNotifications.h"
#include "zelk/geometry/SceneObjects.h"
#include "zelk/geometry/SceneParameters.h"
#include "zelk/geometry/SetupDistancesCalculator.h"
#include "zelk/studies/Study.h"

#include <QAction>
#include <QCheckBox>
#include <QPushButton>

namespace Zelk::Components {

// Passes the action's new state to the current scene; without a study there is nothing to switch.
void ContourTabWidget::DetectCollisionActionTriggered(bool state)
{
    if (Geometry::Geometry* scene = GetStudy() ? GetStudy()->GetCurrentGeometry() : nullptr)
        Geometry::ItemsOf(*scene).SetCollisionDetection(state);
}

// Takes the check state as a number: 0 is off, and any other value, a partial check included,
// counts as on. Without a scene the setting is not touched either.
void ContourTabWidget::CalculatePenetrationActionTriggered(int state)
{
    Geometry::Geometry* scene = GetStudy() ? GetStudy()->GetCurrentGeometry() : nullptr;
    if (!scene)
        return;
    Geometry::ParametersOf(*scene).SetStrippingForAllTeeth(state != 0);
    // The setting keeps the user's last choice for the next start; the scene's flag goes with undo.
    ApplicationSettings::ApplicationSettings::Instance().SetShowStrippingForAllTeeth(state != 0);
}

void ContourTabWidget::AutomaticallyUpdateOcclusionActionTriggered()
{
    // The slot takes no argument, so the new state is read from the action, which has already
    // toggled when triggered arrives.
    if (Geometry::Geometry* scene = ViewAidScene(true))
        Geometry::SwitchAutomaticOcclusionUpdate(*scene, m_automaticallyUpdateOcclusionAction->isChecked());
}

void ContourTabWidget::CalculateTeethDistancesButtonClickedSlot()
{
    if (Geometry::Geometry* scene = GetStudy() ? GetStudy()->GetCurrentGeometry() : nullptr)
        Geometry::RecalculateSetupDistances(*scene);
}

void ContourTabWidget::Recalculate3DArchCollisionButtonCliccked()
{
    Geometry::Geometry* scene = GetStudy() ? GetStudy()->GetCurrentGeometry() : nullptr;
    if (!scene)
        return;
    // Each jaw may lack its curve without affecting the other. The argument tells the jaw: true
    // for upper, false for lower.
    if (Arches::ArchCurve* upper = Geometry::ArchesOf(*scene).GetUpperArchCurve())
        upper->SpaceTeethAlongCurve(true);
    if (Arches::ArchCurve* lower = Geometry::ArchesOf(*scene).GetLowerArchCurve())
        lower->SpaceTeethAlongCurve(false);
}

void ContourTabWidget::Move3DArchPointToPlaneButtonClicked()
{
    // During a refresh the scene is taken as null, so a press reported then changes nothing.
    Geometry::Geometry* scene = m_filling ? nullptr : (GetStudy() ? GetStudy()->GetCurrentGeometry() : nullptr);
    if (!scene)
        return;
    for (Arches::ArchCurve* curve :
        { Geometry::ArchesOf(*scene).GetUpperArchCurve(), Geometry::ArchesOf(*scene).GetLowerArchCurve() })
        if (curve)
            curve->ProjectOntoPlane();
    // One repaint after both curves, instead of one for each.
    Geometry::NotificationsOf(*scene).NotifyRepaint();
}

// Has to run after the actions and the page's controls exist, because the buttons are searched by
// name.
void ContourTabWidget::ConnectSetupChecks()
{
    // triggered comes from the user's use of the action and not from setChecked, so a refresh can
    // set the check mark without switching the scene.
    connect(m_detectCollisionAction, &QAction::triggered, this, &ContourTabWidget::DetectCollisionActionTriggered);
    // stateChanged, in contrast, also comes when code changes the box.
    connect(m_showStrippingBox, &QCheckBox::stateChanged, this, &ContourTabWidget::CalculatePenetrationActionTriggered);
    connect(m_automaticallyUpdateOcclusionAction, &QAction::triggered, this,
        &ContourTabWidget::AutomaticallyUpdateOcclusionActionTriggered);
    const struct {
        const char* name;
        void (ContourTabWidget::*slot)();
        // true makes the button act as soon as it goes down, false when it is released over
        // itself.
        bool onPress;
    } buttons[] = {
        { "CalculateTeethDistancesButton", &ContourTabWidget::CalculateTeethDistancesButtonClickedSlot, false },
        { "Recalculate3DArchCollisionButton", &ContourTabWidget::Recalculate3DArchCollisionButtonCliccked, true },
        { "Move3DArchPointToPlaneButton", &ContourTabWidget::Move3DArchPointToPlaneButtonClicked, true },
    };
    // A button that is not found is skipped, and the others are still connected.
    for (const auto& entry : buttons)
        if (auto* button = findChild<QPushButton*>(QLatin1String(entry.name)))
        {
            if (entry.onPress)
                connect(button, &QPushButton::pressed, this, entry.slot);
            else
                connect(button, &QPushButton::clicked, this, entry.slot);
        }
}

} // namespace Zelk::Components
