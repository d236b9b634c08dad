#include "zelk/geometry/HistoryCommandCustomPlane.h"

#include "zelk/geometry/SceneAccess.h"
#include "zelk/history/HistoryUpdateCounter.h"

#include <utility>

namespace Zelk::Geometry {

HistoryCommandCustomPlane::HistoryCommandCustomPlane(
    History::HistorySet* set, int kind, Geometry* scene, std::shared_ptr<Measurements::CustomPlane> plane)
    : HistoryListEntryCommand(set, kind, std::move(plane), Scene::GetCustomPlanes(*scene))
    , m_scene(scene)
{
}

void HistoryCommandCustomPlane::Prepare()
{
    Scene::UpdateCounterOf(*m_scene).Increment();
}

HistoryCommandCustomPlane::List& HistoryCommandCustomPlane::GetList()
{
    return Scene::GetCustomPlanes(*m_scene);
}

void HistoryCommandCustomPlane::SwapEntry(Measurements::CustomPlane& live, Measurements::CustomPlane& stored)
{
    const int mode = live.mode;
    std::swap(live, stored);
    live.mode = mode;
    stored.mode = mode;
}

void HistoryCommandCustomPlane::Finish()
{
    Scene::UpdateCounterOf(*m_scene).Decrement();
    Scene::NotifyModified(*m_scene);
    Scene::NotifyComponentsChanged(*m_scene);
    Scene::NotifyRepaint(*m_scene);
}

} // namespace Zelk::Geometry
