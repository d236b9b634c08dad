// Commands that start tools and operations on the current model: the measurement-plane buttons,
// the implant union, teeth combined with their attachments and the aligner list cleared.
#include "mainwindow/MainWindow.h"

#include "zelk/components/tabframe/TabVisibility.h"
#include "zelk/components/tabs/aligners/AlignersTabWidget.h"
#include "zelk/geometry/CombineTeethWithAttachments.h"
#include "zelk/geometry/SceneAllInterfaces.h"
#include "zelk/studies/Study.h"

namespace Vexa {

void MainWindow::ToggleMeasurementTool(Zelk::Geometry::PickTool tool)
{
    Zelk::Geometry::Geometry* model = GetCurrentModel();
    if (!model)
        return;
    ShowTab(m_tabs[MeasurementsTab]);
    PickingOf(*model).TogglePickTool(tool);
}

void MainWindow::AngleMeasurementButtonButtonClickedSlot()
{
    ToggleMeasurementTool(Zelk::Geometry::PickTool::AngleMeasurement);
}

void MainWindow::FrontalPlaneButtonClickedSlot()
{
    ToggleMeasurementTool(Zelk::Geometry::PickTool::FrontalPlane);
}

void MainWindow::HorizontalPlaneButtonClickedSlot()
{
    ToggleMeasurementTool(Zelk::Geometry::PickTool::HorizontalPlane);
}

void MainWindow::BooleanActionTriggered()
{
    if (Zelk::Geometry::Geometry* model = GetCurrentModel())
        DisplayOf(*model).UniteFirstTwoImplants();
}

void MainWindow::CutToothWithAttachmentsActionTriggered()
{
    Zelk::Geometry::Geometry* model = GetCurrentModel();
    if (!model)
        return;
    Zelk::Geometry::CombineTeethWithAttachments(*model);
    RepaintViews();
    ComponentsChanged();
}

void MainWindow::ClearAligners()
{
    // A new staging: the tab's rows and the old step layouts no longer fit the positions.
    if (auto* aligners = qobject_cast<Zelk::Components::AlignersTabWidget*>(m_tabs[AlignersTab]))
        aligners->ClearAligners();
    if (Zelk::Geometry::Geometry* model = GetCurrentModel()) {
        DisplayOf(*model).GetAlignerRowSelections().clear();
        ParametersOf(*model).SetAlignerIndexPairs({});
    }
}

} // namespace Vexa
