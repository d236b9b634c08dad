#include "zelk/geometry/HistoryCommandCustomPlane.h"

#include "zelk/geometry/Geometry.h"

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
}

void HistoryCommandCustomPlane::Prepare()
{
    m_scene->Increment();
}

void HistoryCommandCustomPlane::SwapState()
{
    const int mode = m_plane->mode;
    std::swap(*m_plane, m_stored);
    m_plane->mode = mode;
    m_stored.mode = mode;
}

void HistoryCommandCustomPlane::Finish()
{
    m_scene->Decrement();
    m_scene->NotifyModified();
    m_scene->NotifyComponentsChanged();
    m_scene->NotifyRepaint();
}

} // namespace Zelk::Geometry
