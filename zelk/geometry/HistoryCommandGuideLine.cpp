#include "zelk/geometry/HistoryCommandGuideLine.h"

#include "zelk/geometry/Geometry.h"

#include <utility>

namespace Zelk::Geometry {

HistoryCommandGuideLine::HistoryCommandGuideLine(
    History::HistorySet* set, int kind, Geometry* scene, std::shared_ptr<Measurements::GuideLine> line)
    : HistoryCommand(set)
    , m_kind(kind)
    , m_scene(scene)
    , m_line(std::move(line))
    , m_stored(*m_line)
{
    if (m_kind == Removed)
        m_index = FindIndex();
}

int HistoryCommandGuideLine::FindIndex() const
{
    const auto& list = m_scene->GetGuideLines();
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i] == m_line)
            return static_cast<int>(i);
    return -1;
}

void HistoryCommandGuideLine::Prepare()
{
    m_scene->Increment();
}

void HistoryCommandGuideLine::SwapState()
{
    if (m_kind == State) {
        std::swap(*m_line, m_stored);
        return;
    }
    auto& list = m_scene->GetGuideLines();
    if (m_kind == Removed) {
        const bool inRange = m_index >= 0 && static_cast<std::size_t>(m_index) <= list.size();
        list.insert(inRange ? list.begin() + m_index : list.end(), m_line);
        m_kind = Added;
    } else {
        m_index = FindIndex();
        if (m_index >= 0)
            list.erase(list.begin() + m_index);
        m_kind = Removed;
    }
}

void HistoryCommandGuideLine::Finish()
{
    m_scene->Decrement();
    m_scene->NotifyModified();
    m_scene->NotifyComponentsChanged();
    m_scene->NotifyGeometryChanged();
}

} // namespace Zelk::Geometry
