// The set-up page's step sliders and the biomechanic display switches.
#include "zelk/components/ContourTabWidget.h"

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/components/Slider.h"
#include "zelk/geometry/Geometry.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/SetupSteps.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/history/HistorySet.h"
#include "zelk/studies/Study.h"

#include <QAction>
#include <QCheckBox>
#include <QSignalBlocker>

#include <memory>

namespace Zelk::Components {

// Prefers the set-up model and falls back to the study's current geometry. Null means there is no
// study or neither model exists, so a caller that gets a scene may use GetStudy() without testing
// it again.
Geometry::Geometry* ContourTabWidget::SetupPageScene() const
{
    Studies::Study* study = GetStudy();
    if (!study)
        return nullptr;
    Geometry::Geometry* scene = study->FindSetupGeometry();
    return scene ? scene : study->GetCurrentGeometry();
}

// Moves the whole set-up to a step. Changes that arrive while m_filling is set come from loading
// the page, not from a drag, and must not alter the scene.
void ContourTabWidget::SetupStepSliderValueChangedSlot(int value, bool addHistory)
{
    Geometry::Geometry* scene = SetupPageScene();
    if (m_filling || !scene)
        return;
    Geometry::SetSetupStep(*scene, value, addHistory);
    Geometry::SetSetupSliderValue(*scene, value);
    {
        // Without the block, setValue would run SetupToothSliderValueChangedSlot and apply a tooth
        // step on top of the set-up step just made.
        const QSignalBlocker blocker(m_setupToothSlider);
        m_setupToothSlider->setValue(m_setupStepSlider->value());
    }
    GetStudy()->ComponentsChanged();
}

void ContourTabWidget::SetupToothSliderValueChangedSlot(int value, bool addHistory)
{
    Geometry::Geometry* scene = SetupPageScene();
    if (m_filling || !scene)
        return;
    Geometry::SetToothSetupStep(*scene, value, addHistory);
}

// Both sliders end their drags here.
void ContourTabWidget::SetupStepSliderReleasedSlot()
{
    Geometry::Geometry* scene = SetupPageScene();
    if (!scene)
        return;
    // The teeth stand at their new step: cut them once, now the drag is over.
    auto set = std::make_unique<History::HistorySet>();
    // The re-cut comes before the collision tests, so that they see the teeth as the planes leave
    // them.
    scene->ReapplyCuttingPlanes(set.get());
    const Geometry::GeometryParameters& parameters = scene->GetParameters();
    // A selected object takes precedence; a group is tested only when the selection is not an
    // object and names a group. With neither, no collisions are looked for.
    if (const Geometry::GeometryObject* selected = scene->GetSelectedGeometryObject())
        scene->DetectCollisionsOfObject(scene->GetGeometryObjectOfType(selected->GetType()));
    else if (!parameters.selectionIsObject && parameters.selectedGroupId != Geometry::GeometryParameters::kNoGroup)
        scene->DetectCollisionsOfGroup(parameters.selectedGroupId);
    // Without cutting planes nothing was recorded: no empty undo step.
    if (!set->IsEmpty())
        History::HistoryManager::Instance().AddHistorySet(set.release());
    scene->NotifyGeometryChanged();
}

void ContourTabWidget::ScrewMovementSlot(int /*state*/)
{
    if (m_filling)
        return;
    ApplicationSettings::ApplicationSettings::Instance().SetScrewMovement(m_screwMovementBox->isChecked());
}

// Writes two settings at once: switching the plane off also switches screw movement off, whatever
// ScrewMovementSlot stored before.
void ContourTabWidget::BiomechnicPlaneSlot(int /*state*/)
{
    if (m_filling)
        return;
    const bool on = m_biomechanicPlaneBox->isChecked();
    ApplicationSettings::ApplicationSettings& settings = ApplicationSettings::ApplicationSettings::Instance();
    settings.SetScrewMovement(on);
    settings.SetBiomechanicsPlane(on);
    m_useSecondPivotPointAction->setVisible(on);
    m_moveAdditionalCORAction->setVisible(on);
    // The settings belong to the application, so they are stored even without a study; only the
    // redraw needs one.
    if (GetStudy())
        GetStudy()->GeometryChanged();
}

void ContourTabWidget::ConnectSetupSteps()
{
    connect(m_setupStepSlider, &Slider::valueChanged, this, &ContourTabWidget::SetupStepSliderValueChangedSlot);
    connect(m_setupToothSlider, &Slider::valueChanged, this, &ContourTabWidget::SetupToothSliderValueChangedSlot);
    for (Slider* slider : { m_setupStepSlider, m_setupToothSlider })
        connect(slider, &QSlider::sliderReleased, this, &ContourTabWidget::SetupStepSliderReleasedSlot);
    connect(m_screwMovementBox, &QCheckBox::stateChanged, this, &ContourTabWidget::ScrewMovementSlot);
    connect(m_biomechanicPlaneBox, &QCheckBox::stateChanged, this, &ContourTabWidget::BiomechnicPlaneSlot);
}

} // namespace Zelk::Components
