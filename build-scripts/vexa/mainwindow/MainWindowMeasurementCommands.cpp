// The measurement tool bar: each button starts (or, clicked again, ends) a creation mode of the
// current scene, cuts the scene by the current custom plane, or moves that plane. The scene does
// the work and records its own undo steps; the measurements tab comes to front first so the user
// sees what is being built.
#include "mainwindow/MainWindow.h"

#include "mainwindow/UserDialogs.h"

#include "zelk/components/PlaneToPlaneMeasurementWidget.h"
#include "zelk/components/ProjectOnPlaneWidget.h"
#include "zelk/geometry/GeometryMeasurementPicks.h"
#include "zelk/geometry/Geometry.h"
#include "zelk/studies/Study.h"

namespace Vexa {

using Zelk::Geometry::Geometry;

void MainWindow::PointToPointMeasurementButtonClickedSlot()
{
    ToggleMeasurementTool(&Geometry::SetPointToPointMeasurementMode);
}

void MainWindow::PointToPlaneMeasurementButtonClickedSlot()
{
    ToggleMeasurementTool(&Geometry::SetPointToPlaneMeasurementMode);
}

void MainWindow::SegmentMeasurementButtonButtonClickedSlot()
{
    ToggleMeasurementTool(&Geometry::SetSegmentMeasurementMode);
}

void MainWindow::ReferencePointMeasurementButtonButtonClickedSlot()
{
    ToggleMeasurementTool(&Geometry::SetReferencePointMeasurementMode);
}

void MainWindow::SagittalPlaneButtonClickedSlot() { ToggleMeasurementTool(&Geometry::SetSagittalPlaneMode); }

void MainWindow::OverbiteMeasurementButtonClickedSlot() { ToggleMeasurementTool(&Geometry::SetOverbiteMeasurementMode); }

void MainWindow::OverjetMeasurementButtonClickedSlot() { ToggleMeasurementTool(&Geometry::SetOverjetMeasurementMode); }

void MainWindow::SectionByPlaneClickedSlot() { ToggleMeasurementTool(&Geometry::SectionByActivePlane); }

void MainWindow::InverseSectionClickedSlot()
{
    Geometry* scene = GetCurrentModel();
    if (!scene)
        return;
    ShowTab(m_tabs[MeasurementsTab]);
    scene->InverseLastSection(nullptr);
}

void MainWindow::ResetSectionClickedSlot()
{
    Geometry* scene = GetCurrentModel();
    if (!scene)
        return;
    ShowTab(m_tabs[MeasurementsTab]);
    scene->RestoreUncutObjects(nullptr, true);
}

void MainWindow::MoveCurrentPlane(float distance)
{
    Geometry* scene = GetCurrentModel();
    if (!scene)
        return;
    ShowTab(m_tabs[MeasurementsTab]);
    const int index = scene->GetParameters().selectedPlane;
    if (index < 0 || static_cast<std::size_t>(index) >= scene->GetCustomPlanes().size())
        return;
    scene->MoveCurrentCustomPlane(distance);
}

void MainWindow::MovePlaneAnteriorlyActionTriggered() { MoveCurrentPlane(1.0f); }
void MainWindow::MovePlaneAnteriorlySmallActionTriggered() { MoveCurrentPlane(0.1f); }
void MainWindow::MovePlanePosteriorlyActionTriggered() { MoveCurrentPlane(-1.0f); }
void MainWindow::MovePlanePosteriorlySmallActionTriggered() { MoveCurrentPlane(-0.1f); }

void MainWindow::PlaneToPlaneMeasurementButtonClickedSlot()
{
    Geometry* scene = GetCurrentModel();
    if (!scene)
        return;
    ShowTab(m_tabs[MeasurementsTab]);
    Zelk::Components::PlaneToPlaneMeasurementWidget::AddMeasurement(this, *scene);
}

void MainWindow::ProjectOnPlaneActionTriggered()
{
    if (!m_study)
        return;
    // The dialog applies the choice itself.
    Zelk::Components::ProjectOnPlaneWidget dialog(this);
    dialog.SetGeometry(GetCurrentModel());
    UserDialogs::Current().ExecDialog(&dialog);
}

} // namespace Vexa
