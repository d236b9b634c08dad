#include "zelk/geometry/HistoryCommandCustomPlane.h"

#include "zelk/geometry/Geometry.h"
#include "zelk/history/HistoryListEntry.h"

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
        m_scene->GetCustomPlaneIndex(m_plane.get(), m_index);
}

void HistoryCommandCustomPlane::Prepare()
{
    m_scene->Increment();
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
    auto& list = m_scene->GetCustomPlanes();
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
    m_scene->Decrement();
    m_scene->NotifyModified();
    m_scene->NotifyComponentsChanged();
    m_scene->NotifyRepaint();
}

} // namespace Zelk::Geometry
