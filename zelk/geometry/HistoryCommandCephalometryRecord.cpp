/*
 * Switches the scene's record pointer between the tracing before a change and the one after it.
 * Each raw pointer is paired with a weak pointer from WatchLife, which tells later whether the
 * tracing still exists.
 */
#include "zelk/geometry/HistoryCommandCephalometryRecord.h"

#include "zelk/cephalometry/Cephalometry.h"
#include "zelk/geometry/SceneCephalometry.h"
#include "zelk/geometry/SceneNotifications.h"

namespace Zelk::Geometry {

HistoryCommandCephalometryRecord::HistoryCommandCephalometryRecord(History::HistorySet* set, Geometry* scene,
    Cephalometry::Cephalometry* previous, Cephalometry::Cephalometry* next)
    : HistoryCommand(set)
    , m_scene(scene)
    , m_previous(Watch(previous))
    , m_next(Watch(next))
{
}

HistoryCommandCephalometryRecord::Record HistoryCommandCephalometryRecord::Watch(Cephalometry::Cephalometry* tracing)
{
    Record record;
    record.tracing = tracing;
    if (tracing)
        record.alive = tracing->WatchLife();
    return record;
}

void HistoryCommandCephalometryRecord::SwapState()
{
    // Flipped before choosing: the first swap sets it to true and picks the previous record, the
    // second picks the next one.
    m_undone = !m_undone;
    const Record& target = m_undone ? m_previous : m_next;
    CephalometryOf(*m_scene).SetCephalometryRecordPointer(
        target.tracing && !target.alive.expired() ? target.tracing : nullptr);
}

void HistoryCommandCephalometryRecord::Finish()
{
    NotificationsOf(*m_scene).NotifyComponentsChanged();
}

} // namespace Zelk::Geometry
