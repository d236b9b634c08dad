#include "zelk/geometry/HistoryCommandGuideLine.h"

#include "zelk/geometry/Geometry.h"
#include "zelk/history/HistoryListEntry.h"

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
        m_index = History::FindListEntry(m_scene->GetGuideLines(), m_line.get());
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
        History::PutBackListEntry(list, m_line, m_index);
        m_kind = Added;
    } else {
        m_index = History::TakeOutListEntry(list, m_line.get());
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
