// The volume's filter tab, the DICOM layout command and the place of the panoramic layout.
#include "mainwindow/MainWindow.h"

#include "zelk/components/BaseViewWidget.h"
#include "zelk/components/DICOMWidget.h"
#include "zelk/components/FilterTabWidget.h"
#include "zelk/components/PanoramicViewWidget.h"
#include "zelk/history/CommandsSet.h"
#include "zelk/layers/LayerContainer.h"
#include "zelk/studies/Study.h"

#include <QStackedWidget>

#include <vector>

namespace Vexa {

void MainWindow::CreateFilterTab()
{
    auto* filter = new Zelk::Components::FilterTabWidget(tr("Filters"), this);
    m_tabs[FilterTab] = filter;
    m_tabList.push_back(filter);
    m_tabStack->addWidget(filter);
    connect(filter, &Zelk::Components::FilterTabWidget::ImageRangeChangedSignal, this,
        [this](std::uint16_t start, std::uint16_t end) { ImageRangeChangedSlot(start, end); });
    connect(filter, &Zelk::Components::FilterTabWidget::VolumeRangeChangedSignal, this,
        [this](std::uint16_t start, std::uint16_t end) {
            if (m_study)
                m_study->GetLayerContainer().SetVolumeRange(start, end);
        });
}

void MainWindow::UpdateFilterTab()
{
    auto* filter = static_cast<Zelk::Components::FilterTabWidget*>(m_tabs[FilterTab]);
    if (!filter)
        return;
    Zelk::Studies::Study* study = m_study.get();
    const Zelk::Components::BaseViewWidget* layout = GetLayoutOnScreen();
    // The 2D views window the image range, the 3D views the volume range.
    const bool imageMode = layout && layout->GetViewState().activeImageWidget != nullptr;
    if (!study) {
        filter->SetStudy(nullptr, imageMode);
        filter->setEnabled(false);
        return;
    }
    const Zelk::Layers::LayerContainer& volume = study->GetLayerContainer();
    const std::uint16_t* range = imageMode ? volume.viewState.imageRange : volume.viewState.volumeRange;
    if (filter->GetStudy() != study || filter->IsImageMode() != imageMode) {
        std::vector<int> histogram;
        volume.CreateHistogram(histogram);
        filter->SetVolumeHistogram(histogram, range[0], range[1], volume.GetMinValue(), volume.GetMaxValue());
    }
    filter->SetStudy(study, imageMode);
    filter->UpdateControls(range[0], range[1], volume.GetMinValue(), volume.GetMaxValue());
    const bool volumeLayout = layout == m_layouts[DicomView];
    filter->setEnabled(!study->IsComparison() && (volumeLayout || (layout && layout->IsVolumeShownIn(nullptr))));
}

void MainWindow::DicomViewActionTriggered()
{
    SwitchLayout(DicomView);
    // The filter tab has no button of its own: it comes with the layout that shows the volume.
    ShowTab(m_tabs[FilterTab]);
    ComponentsChanged();
}

void MainWindow::ShowVolumeLayout()
{
    // A new study has no layout to go back to: the switch is no undo step.
    SetCurrentView(m_layouts[DicomView]);
    ShowTab(m_tabs[FilterTab]);
    ComponentsChanged();
}

void MainWindow::UpdatePanoramicLayout()
{
    if (m_panoramicLayout)
        m_panoramicLayout->UpdateScrollbars();
}

void MainWindow::CreatePanoramicViewSlot(Zelk::Components::DICOMWidget* view)
{
    if (!m_panoramicLayout || !view || !m_study || m_panoramicLayout == m_currentLayout.shown)
        return;
    {
        Zelk::History::CommandsSet scope(true);
        m_panoramicLayout->SetSliceAxes(view->GetViewState().axisU, view->GetViewState().axisV, &scope);
        m_study->GetLayerContainer().RemoveAllPanoramicPoints(&scope);
    }
    SetCurrentView(m_panoramicLayout);
    ComponentsChanged();
}

} // namespace Vexa
