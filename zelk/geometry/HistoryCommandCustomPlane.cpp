/*
 * Undoes changes to the scene's custom planes through the shared list entry command, which gets
 * the list and the way to swap an entry from here. The scene's update counter is raised before the
 * step and lowered after it, ahead of the notifications.
 */
#include "zelk/geometry/HistoryCommandCustomPlane.h"

#include "zelk/geometry/SceneInterfaces.h"
#include "zelk/geometry/SceneMeasuring.h"
#include "zelk/geometry/SceneNotifications.h"
#include "zelk/history/HistoryUpdateCounter.h"

#include <utility>

namespace Zelk::Geometry {

HistoryCommandCustomPlane::HistoryCommandCustomPlane(
    History::HistorySet* set, History::Kind kind, Geometry* scene, std::shared_ptr<Measurements::CustomPlane> plane)
    : HistoryListEntryCommand(set, kind, std::move(plane), MeasuringOf(*scene).GetCustomPlanes())
    , m_scene(scene)
{
}

void HistoryCommandCustomPlane::Prepare()
{
    UpdateCounterOf(*m_scene).Increment();
}

HistoryCommandCustomPlane::List& HistoryCommandCustomPlane::GetList()
{
    return MeasuringOf(*m_scene).GetCustomPlanes();
}

void HistoryCommandCustomPlane::SwapEntry(Measurements::CustomPlane& live, Measurements::CustomPlane& stored)
{
    // The swap exchanges the mode too, so the live one is saved and written to both sides.
    const int mode = live.mode;
    std::swap(live, stored);
    live.mode = mode;
    stored.mode = mode;
}

void HistoryCommandCustomPlane::Finish()
{
    UpdateCounterOf(*m_scene).Decrement();
    NotificationsOf(*m_scene).NotifyModified();
    NotificationsOf(*m_scene).NotifyComponentsChanged();
    NotificationsOf(*m_scene).NotifyRepaint();
}

} // namespace Zelk::Geometry
