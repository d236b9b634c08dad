#include "zelk/geometry/HistoryCommandCustomPlane.h"

#include "zelk/geometry/SceneAccess.h"
#include "zelk/history/HistoryListEntry.h"
#include "zelk/history/HistoryUpdateCounter.h"

#include <utility>

namespace Zelk::Geometry {

HistoryCommandCustomPlane::HistoryCommandCustomPlane(
    History::HistorySet* set, int kind, Geometry* scene, std::shared_ptr<Measurements::CustomPlane> plane)
    : HistoryCommand(set)
    , m_kind(kind)
    , m_scene(scene)
    , m_plane(std::move(plane))
    , m_stored(*m_plane)
{
    if (m_kind == Removed)
        Scene::GetCustomPlaneIndex(*m_scene, m_plane.get(), m_index);
}

void HistoryCommandCustomPlane::Prepare()
{
    Scene::UpdateCounterOf(*m_scene).Increment();
}

void HistoryCommandCustomPlane::SwapState()
{
    if (m_kind == State) {
        const int mode = m_plane->mode;
        std::swap(*m_plane, m_stored);
        m_plane->mode = mode;
        m_stored.mode = mode;
        return;
    }
    auto& list = Scene::GetCustomPlanes(*m_scene);
    if (m_kind == Removed) {
        History::PutBackListEntry(list, m_plane, m_index);
        m_kind = Added;
    } else {
        m_index = History::TakeOutListEntry(list, m_plane.get());
        m_kind = Removed;
    }
}

void HistoryCommandCustomPlane::Finish()
{
    Scene::UpdateCounterOf(*m_scene).Decrement();
    Scene::NotifyModified(*m_scene);
    Scene::NotifyComponentsChanged(*m_scene);
    Scene::NotifyRepaint(*m_scene);
}

} // namespace Zelk::Geometry
