/*
 * Gives the list-entry undo step the scene's guide lines to work on and brackets it with the
 * scene's update counter. Prepare raises the counter; Finish lowers it and then sends the
 * notifications.
 */
#include "zelk/geometry/HistoryCommandGuideLine.h"

#include "zelk/geometry/SceneInterfaces.h"
#include "zelk/geometry/SceneMeasuring.h"
#include "zelk/geometry/SceneNotifications.h"
#include "zelk/history/HistoryUpdateCounter.h"

#include <utility>

namespace Zelk::Geometry {

HistoryCommandGuideLine::HistoryCommandGuideLine(
    History::HistorySet* set, History::Kind kind, Geometry* scene, std::shared_ptr<Measurements::GuideLine> line)
    : HistoryListEntryCommand(set, kind, std::move(line), MeasuringOf(*scene).GetGuideLines())
    , m_scene(scene)
{
}

void HistoryCommandGuideLine::Prepare()
{
    UpdateCounterOf(*m_scene).Increment();
}

HistoryCommandGuideLine::List& HistoryCommandGuideLine::GetList()
{
    return MeasuringOf(*m_scene).GetGuideLines();
}

void HistoryCommandGuideLine::Finish()
{
    // Lowered first, so this step's own increment no longer counts when the notifications go out.
    UpdateCounterOf(*m_scene).Decrement();
    NotificationsOf(*m_scene).NotifyModified();
    NotificationsOf(*m_scene).NotifyComponentsChanged();
    NotificationsOf(*m_scene).NotifyGeometryChanged();
}

} // namespace Zelk::Geometry
