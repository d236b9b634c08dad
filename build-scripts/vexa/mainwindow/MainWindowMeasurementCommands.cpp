// The measurement tool bar: each button starts (or, clicked again, ends) a creation mode of the
// current scene, cuts the scene by the current custom plane, or moves that plane. The scene does
// the work and records its own undo steps; the measurements tab comes to front first so the user
// sees what is being built.
#include "mainwindow/MainWindow.h"

#include "mainwindow/UserDialogs.h"

#include "zelk/components/tabs/measurements/PlaneToPlaneMeasurementWidget.h"
#include "zelk/components/window/ProjectOnPlaneWidget.h"
#include "zelk/geometry/GeometryMeasurementPicks.h"
#include "zelk/geometry/SceneAllInterfaces.h"
#include "zelk/studies/Study.h"

namespace Vexa {

using Zelk::Geometry::Geometry;

void MainWindow::PointToPointMeasurementButtonClickedSlot()
{
    ToggleMeasurementTool(Zelk::Geometry::PickTool::PointToPointMeasurement);
}

void MainWindow::PointToPlaneMeasurementButtonClickedSlot()
{
    ToggleMeasurementTool(Zelk::Geometry::PickTool::PointToPlaneMeasurement);
}

void MainWindow::SegmentMeasurementButtonButtonClickedSlot()
{
    ToggleMeasurementTool(Zelk::Geometry::PickTool::SegmentMeasurement);
}

void MainWindow::ReferencePointMeasurementButtonButtonClickedSlot()
{
    ToggleMeasurementTool(Zelk::Geometry::PickTool::ReferencePoint);
}

void MainWindow::SagittalPlaneButtonClickedSlot()
{
    ToggleMeasurementTool(Zelk::Geometry::PickTool::SagittalPlane);
}

void MainWindow::OverbiteMeasurementButtonClickedSlot()
{
    ToggleMeasurementTool(Zelk::Geometry::PickTool::Overbite);
}

void MainWindow::OverjetMeasurementButtonClickedSlot()
{
    ToggleMeasurementTool(Zelk::Geometry::PickTool::Overjet);
}

void MainWindow::SectionByPlaneClickedSlot()
{
    if (Geometry* model = GetCurrentModel()) {
        ShowTab(m_tabs[MeasurementsTab]);
        MeasuringOf(*model).SectionByActivePlane();
    }
}

void MainWindow::InverseSectionClickedSlot()
{
    Geometry* scene = GetCurrentModel();
    if (!scene)
        return;
    ShowTab(m_tabs[MeasurementsTab]);
    MeasuringOf(*scene).InverseLastSection(nullptr);
}

void MainWindow::ResetSectionClickedSlot()
{
    Geometry* scene = GetCurrentModel();
    if (!scene)
        return;
    ShowTab(m_tabs[MeasurementsTab]);
    MeasuringOf(*scene).RestoreUncutObjects(nullptr);
}

void MainWindow::MoveCurrentPlane(float distance)
{
    Geometry* scene = GetCurrentModel();
    if (!scene)
        return;
    ShowTab(m_tabs[MeasurementsTab]);
    const int index = ParametersOf(*scene).GetParameters().selectedPlane;
    if (index < 0 || static_cast<std::size_t>(index) >= MeasuringOf(*scene).GetCustomPlanes().size())
        return;
    MeasuringOf(*scene).MoveCurrentCustomPlane(distance);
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
