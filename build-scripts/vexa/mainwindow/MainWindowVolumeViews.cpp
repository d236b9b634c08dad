// The volume's filter and implants tabs, the DICOM layout command and the panoramic and implant layouts.
#include "mainwindow/MainWindow.h"

#include "mainwindow/HistoryCommandMainWindow.h"

#include "zelk/components/views/BaseViewWidget.h"
#include "zelk/components/volume/DICOMWidget.h"
#include "zelk/components/volume/DICOMViewWidget.h"
#include "zelk/components/tabs/filter/FilterTabWidget.h"
#include "zelk/components/views/GLWidget.h"
#include "zelk/components/volume/ImplantViewWidget.h"
#include "zelk/components/tabs/implants/ImplantsTabWidget.h"
#include "zelk/components/volume/PanoramicViewWidget.h"
#include "zelk/history/CommandsSet.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/history/HistorySet.h"
#include "zelk/layers/LayerContainer.h"
#include "zelk/studies/Study.h"

#include <QAction>
#include <QStackedLayout>
#include <QStackedWidget>

#include <vector>

namespace Vexa {

void MainWindow::CreateFilterTab()
{
    // The tab is registered by index, in the list and in the stack. UpdateFilterTab finds it by
    // its index and casts it to this type.
    auto* filter = new Zelk::Components::FilterTabWidget(tr("Filters"), this);
    m_tabs[FilterTab] = filter;
    m_tabList.push_back(filter);
    m_tabStack->addWidget(filter);
    connect(filter, &Zelk::Components::FilterTabWidget::ImageRangeChangedSignal, this,
        [this](std::uint16_t start, std::uint16_t end) { ImageRangeChangedSlot(start, end); });
    // The study is looked up when the signal arrives, because the tab outlives the study it was
    // showing.
    connect(filter, &Zelk::Components::FilterTabWidget::VolumeRangeChangedSignal, this,
        [this](std::uint16_t start, std::uint16_t end) {
            if (m_study)
                m_study->GetLayerContainer().SetVolumeRange(start, end);
        });
}

void MainWindow::CreateImplantsTab()
{
    auto* implants = new Zelk::Components::ImplantsTabWidget(tr("Implants"), this, Qt::WindowFlags(), true);
    m_tabs[ImplantsTab] = implants;
    m_tabList.push_back(implants);
    m_tabStack->addWidget(implants);
}

void MainWindow::UpdateImplantsTab()
{
    // The static cast relies on CreateImplantsTab having filled this entry; null means the tab has
    // not been made yet.
    auto* implants = static_cast<Zelk::Components::ImplantsTabWidget*>(m_tabs[ImplantsTab]);
    if (!implants)
        return;
    const Zelk::Components::BaseViewWidget* layout = GetLayoutOnScreen();
    // The second argument is true when the layout on screen has an active image widget.
    implants->SetStudy(m_study.get(), layout && layout->GetViewState().activeImageWidget != nullptr);
    // Implants are planned in a CT volume.
    const bool volume = HasVolume();
    implants->setEnabled(volume);
    // Each tab action carries its tab index as data; the one matching this tab is enabled or
    // disabled with it.
    for (QAction* action : m_tabActions)
        if (action->data().toInt() == ImplantsTab)
            action->setEnabled(volume);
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
        // The study pointer is cleared before the tab is disabled, so the tab does not hold on to
        // a study that is gone.
        filter->SetStudy(nullptr, imageMode);
        filter->setEnabled(false);
        return;
    }
    const Zelk::Layers::LayerContainer& volume = study->GetLayerContainer();
    // Points into the study's view state: the first element is the start of the range, the second
    // its end.
    const std::uint16_t* range = imageMode ? volume.viewState.imageRange : volume.viewState.volumeRange;
    // The histogram is computed again only when the study or the mode differs from what the tab
    // holds. The test must stay ahead of SetStudy, which hands the tab the new values.
    if (filter->GetStudy() != study || filter->IsImageMode() != imageMode) {
        std::vector<int> histogram;
        volume.CreateHistogram(histogram);
        filter->SetVolumeHistogram(histogram, range[0], range[1], volume.GetMinValue(), volume.GetMaxValue());
    }
    filter->SetStudy(study, imageMode);
    // Runs on each update, so a range changed elsewhere reaches the controls even when the
    // histogram is kept.
    filter->UpdateControls(range[0], range[1], volume.GetMinValue(), volume.GetMaxValue());
    const bool volumeLayout = layout == m_layouts[DicomView];
    // Enabled in the DICOM layout, or in another layout that shows the volume, but not for a
    // comparison study.
    filter->setEnabled(!study->IsComparison() && (volumeLayout || (layout && layout->IsVolumeShownIn(nullptr))));
}

void MainWindow::DicomViewActionTriggered()
{
    // Does nothing when the DICOM layout is already shown; the filter tab is still brought up
    // afterwards.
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
    if (m_implantLayout)
        m_implantLayout->UpdateScrollbars();
    // The two actions follow the volume, not the layouts, because the layouts are made only on
    // first use.
    const bool volume = HasVolume();
    for (const Action id : { Action::PanoramicView, Action::ImplantView })
        if (QAction* action = GetAction(id))
            action->setEnabled(volume);
}

bool MainWindow::HasVolume() const
{
    // The study test comes first and guards the calls after it. A comparison study counts as
    // having no volume even if it has layers.
    return m_study && !m_study->IsComparison() && m_study->GetLayerContainer().GetLayerCount() > 0;
}

// Joins a newly made layout to the window. It starts with rendering off, since it is not yet the
// shown page, and the stack takes over the widget, which was created without a parent. Callers
// have checked HasVolume, so a study exists.
void MainWindow::AddVolumeLayout(Zelk::Components::BaseViewWidget* layout)
{
    connect(layout, &Zelk::Components::BaseViewWidget::UpdateComponentsSignal, this, &MainWindow::UpdateComponentsSlot);
    connect(layout, &Zelk::Components::BaseViewWidget::ViewDoubleClick, this, &MainWindow::ViewDoubleClickSlot);
    layout->SetRenderingEnabled(false);
    m_centralStack->addWidget(layout);
    layout->SetStudy(m_study.get());
}

Zelk::Components::PanoramicViewWidget* MainWindow::EnsurePanoramicLayout()
{
    // Returns the existing layout even when the current study has no volume, and null when there
    // is neither.
    if (m_panoramicLayout || !HasVolume())
        return m_panoramicLayout;
    // Made once, on the plane of the DICOM layout's slice view, and kept for the session.
    m_panoramicLayout = new Zelk::Components::PanoramicViewWidget(true, true, nullptr);
    AddVolumeLayout(m_panoramicLayout);
    // The slice view the user worked in last, else the axial one, where the curve is drawn.
    auto* dicom = static_cast<Zelk::Components::DICOMViewWidget*>(m_layouts[DicomView]);
    // The cast gives null when no image widget is active or it is of another kind; the axial view
    // then takes its place.
    auto* slice = qobject_cast<Zelk::Components::DICOMWidget*>(dicom->GetViewState().activeImageWidget);
    if (!slice)
        slice = dicom->GetAxialView();
    if (slice) {
        Zelk::History::CommandsSet scope(false);
        m_panoramicLayout->SetSliceAxes(slice->GetViewState().axisU, slice->GetViewState().axisV, &scope);
    }
    return m_panoramicLayout;
}

Zelk::Components::ImplantViewWidget* MainWindow::EnsureImplantLayout()
{
    // Same rule as EnsurePanoramicLayout: made once on demand, null while there is no volume to
    // show.
    if (m_implantLayout || !HasVolume())
        return m_implantLayout;
    m_implantLayout = new Zelk::Components::ImplantViewWidget(true, nullptr);
    AddVolumeLayout(m_implantLayout);
    return m_implantLayout;
}

// Like SwitchLayout, but for layouts that are made on demand and reached by pointer. A null or
// already shown layout adds no undo step, yet the components are still refreshed.
void MainWindow::SwitchToLayout(Zelk::Components::BaseViewWidget* layout)
{
    if (layout && layout != m_currentLayout.shown) {
        auto* set = new Zelk::History::HistorySet;
        set->AddCommand(new Zelk::History::Components::HistoryCommandMainWindow(set, this, 1));
        Zelk::History::HistoryManager::Instance().AddHistorySet(set);
        SetCurrentView(layout);
    }
    ComponentsChanged();
}

void MainWindow::PanoramicViewActionTriggered()
{
    SwitchToLayout(EnsurePanoramicLayout());
    // The implants are planned beside the panoramic picture.
    ShowTab(m_tabs[ImplantsTab]);
}

void MainWindow::ImplantViewActionTriggered()
{
    SwitchToLayout(EnsureImplantLayout());
    ShowTab(m_tabs[ImplantsTab]);
}

void MainWindow::CreatePanoramicViewSlot(Zelk::Components::DICOMWidget* view)
{
    // Works only with a panoramic layout that already exists; it does not make one. While that
    // layout is the shown one, the request is ignored.
    if (!m_panoramicLayout || !view || !m_study || m_panoramicLayout == m_currentLayout.shown)
        return;
    {
        // The slice plane and the removal of the old curve's points share one set. The inner block
        // ends that set before the view is switched.
        Zelk::History::CommandsSet scope(true);
        m_panoramicLayout->SetSliceAxes(view->GetViewState().axisU, view->GetViewState().axisV, &scope);
        m_study->GetLayerContainer().RemoveAllPanoramicPoints(&scope);
    }
    SetCurrentView(m_panoramicLayout);
    ComponentsChanged();
}

} // namespace Vexa
