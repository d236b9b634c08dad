/*
 * Keeps the list of started tools and the union of their flags in step, then does the follow-up
 * work that the changed tools' rules ask for. The objects' order by type is also kept here.
 */
#include "zelk/geometry/Geometry.h"

#include "zelk/geometry/ArchCurvesBuild.h"

#include <algorithm>

namespace Zelk::Geometry {

void Geometry::SwitchTools(SceneTools ended, SceneTools started)
{
    const auto find
        = [this](SceneTools tools) { return std::find(m_startedTools.begin(), m_startedTools.end(), tools); };
    unsigned rule = 0;
    bool changed = false;
    // A started tool switched to itself keeps its entry, so nothing changes and no listener is
    // told.
    if (!ended.Empty() && ended != started) {
        if (const auto at = find(ended); at != m_startedTools.end()) {
            m_startedTools.erase(at);
            rule |= RuleOfTools(ended);
            changed = true;
        }
    }
    if (!started.Empty() && find(started) == m_startedTools.end()) {
        m_startedTools.push_back(started);
        rule |= RuleOfTools(started);
        changed = true;
    }
    if (!changed)
        return;
    // Rebuilt from the list instead of clearing bits, since another started entry may share a flag
    // with the one removed.
    m_toolsOn = SceneTools();
    for (const SceneTools tools : m_startedTools)
        m_toolsOn = m_toolsOn | tools;
    if (rule & kToolRefresh)
        m_pendingRefresh = true;
    if (rule & kToolArchCurves)
        BuildArchCurves(*this);
    NotifyParameterChange(rule & kNotifyAll);
    if (rule & kToolNotifyTabs)
        NotifyTabsChanged();
}

void Geometry::SortGeometryObjectsByType()
{
    // Stable, so objects of one type keep their order among themselves.
    std::stable_sort(m_objects.begin(), m_objects.end(),
        [](const Moveable* a, const Moveable* b) { return GetItemType(a) < GetItemType(b); });
}

} // namespace Zelk::Geometry
