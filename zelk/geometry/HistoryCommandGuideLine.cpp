#include "zelk/geometry/HistoryCommandGuideLine.h"

#include "zelk/geometry/SceneAccess.h"
#include "zelk/history/HistoryUpdateCounter.h"

#include <utility>

namespace Zelk::Geometry {

HistoryCommandGuideLine::HistoryCommandGuideLine(
    History::HistorySet* set, int kind, Geometry* scene, std::shared_ptr<Measurements::GuideLine> line)
    : HistoryListEntryCommand(set, kind, std::move(line), Scene::GetGuideLines(*scene))
    , m_scene(scene)
{
}

void HistoryCommandGuideLine::Prepare()
{
    Scene::UpdateCounterOf(*m_scene).Increment();
}

HistoryCommandGuideLine::List& HistoryCommandGuideLine::GetList()
{
    return Scene::GetGuideLines(*m_scene);
}

void HistoryCommandGuideLine::Finish()
{
    Scene::UpdateCounterOf(*m_scene).Decrement();
    Scene::NotifyModified(*m_scene);
    Scene::NotifyComponentsChanged(*m_scene);
    Scene::NotifyGeometryChanged(*m_scene);
}

} // namespace Zelk::Geometry
