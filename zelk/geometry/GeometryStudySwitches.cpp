#include "zelk/geometry/Geometry.h"

#include "zelk/geometry/ArchCurvesBuild.h"

#include <algorithm>

namespace Zelk::Geometry {

void Geometry::SetTabsShown(SceneTabs tabs, SceneTabs shown)
{
    const SceneTabs next = (m_tabsShown & ~tabs) | (shown & tabs) | ((m_tabsShown | tabs) & TabsWithRule(kTabKept));
    const SceneTabs changed = next ^ m_tabsShown;
    if (changed.Empty())
        return;
    m_tabsShown = next;
    const unsigned rule = RuleOfTabs(changed);
    if (rule & kTabRefresh)
        m_pendingRefresh = true;
    if (rule & kTabArchCurves)
        BuildArchCurves(*this);
    NotifyParameterChange(rule & kNotifyAll);
    if (rule & kTabNotifyTabs)
        NotifyTabsChanged();
}

void Geometry::SortGeometryObjectsByType()
{
    std::stable_sort(m_objects.begin(), m_objects.end(),
        [](const Moveable* a, const Moveable* b) { return GetItemType(a) < GetItemType(b); });
}

} // namespace Zelk::Geometry
