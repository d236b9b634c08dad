/*
 * Undoes changes to a group by exchanging its whole parameter block, with the group's update
 * counter raised from Prepare to Finish.
 */
#include "zelk/geometry/HistoryCommandGeometryGroup.h"

#include "zelk/geometry/GeometryGroup.h"

#include <utility>

namespace Zelk::Geometry {

HistoryCommandGeometryGroup::HistoryCommandGeometryGroup(History::HistorySet* set, GeometryGroup* group)
    : HistoryCommand(set)
    , m_group(group)
    , m_stored(group->GetGroupParameters())
{
}

void HistoryCommandGeometryGroup::Prepare()
{
    m_group->Increment();
}

void HistoryCommandGeometryGroup::SwapState()
{
    std::swap(m_stored, m_group->GetGroupParameters());
}

void HistoryCommandGeometryGroup::Finish()
{
    // Balances the Increment in Prepare and comes before the notifications, which follow the
    // completed swap.
    m_group->Decrement();
    m_group->NotifyGeometryChanged();
    m_group->NotifyStateChanged();
    m_group->NotifyViewChanged();
    m_group->NotifyModified();
}

} // namespace Zelk::Geometry
