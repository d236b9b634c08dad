#include "zelk/implants/HistoryCommandImplant.h"

#include <utility>

namespace Zelk::History::Implants {

HistoryCommandImplant::HistoryCommandImplant(HistorySet* set, int kind, Zelk::Implants::Implant* implant)
    : HistoryCommand(set)
    , m_kind(kind)
    , m_implant(implant)
    , m_stored(implant->GetImplantParameters())
{
}

void HistoryCommandImplant::SwapState()
{
    std::swap(m_stored, m_implant->GetImplantParameters());
}

void HistoryCommandImplant::Finish()
{
    m_implant->CalculateLocalAxes();
    m_implant->NotifyGeometryChanged();
    m_implant->NotifyStateChanged();
    m_implant->NotifyModified();
}

} // namespace Zelk::History::Implants
