#include "zelk/geometry/HistoryCommandGuideLine.h"

#include "zelk/geometry/SceneAccess.h"
#include "zelk/history/HistoryListEntry.h"
#include "zelk/history/HistoryUpdateCounter.h"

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
        m_index = History::FindListEntry(Scene::GetGuideLines(*m_scene), m_line.get());
}

void HistoryCommandGuideLine::Prepare()
{
    Scene::UpdateCounterOf(*m_scene).Increment();
}

void HistoryCommandGuideLine::SwapState()
{
    if (m_kind == State) {
        std::swap(*m_line, m_stored);
        return;
    }
    auto& list = Scene::GetGuideLines(*m_scene);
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
    Scene::UpdateCounterOf(*m_scene).Decrement();
    Scene::NotifyModified(*m_scene);
    Scene::NotifyComponentsChanged(*m_scene);
    Scene::NotifyGeometryChanged(*m_scene);
}

} // namespace Zelk::Geometry
