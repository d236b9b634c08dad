/*
 * A history step for the neighbour count: SwapState trades the stored count with the tab's, and
 * Finish then tells the study that its components changed.
 */
#include "zelk/components/tabs/segmentation/HistoryCommandContourTabWidget.h"

#include "zelk/components/tabs/segmentation/ContourTabWidget.h"
#include "zelk/geometry/SceneParameters.h"
#include "zelk/geometry/SceneTreatmentState.h"
#include "zelk/studies/Study.h"

namespace Zelk::History::Components {

HistoryCommandContourTabWidget::HistoryCommandContourTabWidget(HistorySet* set, int kind,
    Zelk::Components::ContourTabWidget* tab, Studies::Study* study, const int* neighbourPoints)
    : HistoryCommand(set)
    , m_tab(tab)
    , m_kind(kind)
{
    if (study)
        m_study = study;
    if (neighbourPoints)
        m_neighbourPoints = *neighbourPoints;
}

void HistoryCommandContourTabWidget::SwapState()
{
    // The QPointer reads null once the tab is destroyed.
    if (m_kind != 0 || !m_tab)
        return;
    // One exchange serves both directions: with 5 stored and 3 in the tab, the first run leaves 5
    // in the tab and 3 here, and the next run reverses that.
    m_tab->SwapNeighbourPoints(m_neighbourPoints);
    if (Geometry::Geometry* scene = m_study ? m_study->GetCurrentGeometry() : nullptr)
        Zelk::Geometry::ParametersOf(*scene).GetTreatmentState().contourNeighbourCount
            = m_tab->GetNeighbourPoints();
}

void HistoryCommandContourTabWidget::Finish()
{
    if (m_kind == 0 && m_tab && m_study)
        m_study->ComponentsChanged();
}

} // namespace Zelk::History::Components
