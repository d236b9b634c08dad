#include "zelk/contours/HistoryCommandToothContour.h"

#include <utility>

namespace Zelk::Contours {

HistoryCommandToothContour::HistoryCommandToothContour(
    History::HistorySet* set, std::shared_ptr<ToothContour> contour)
    : HistoryCommand(set)
    , m_contour(std::move(contour))
    , m_points(m_contour->GetPoints())
    , m_finished(m_contour->IsFinished())
{
}

void HistoryCommandToothContour::SwapState()
{
    std::swap(m_points, m_contour->GetPoints());
    const bool finished = m_contour->IsFinished();
    m_contour->SetFinished(m_finished);
    m_finished = finished;
}

} // namespace Zelk::Contours
