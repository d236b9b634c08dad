#include "zelk/geometry/HistoryCommandCephalometryRecord.h"

#include "zelk/geometry/Geometry.h"

namespace Zelk::Geometry {

HistoryCommandCephalometryRecord::HistoryCommandCephalometryRecord(
    History::HistorySet* set, Geometry* scene, Cephalometry::Cephalometry* record)
    : HistoryCommand(set)
    , m_scene(scene)
    , m_record(record)
{
}

void HistoryCommandCephalometryRecord::SwapState()
{
    Cephalometry::Cephalometry* live = m_scene->GetCephalometryRecord();
    m_scene->SetCephalometryRecordPointer(m_record);
    m_record = live;
}

void HistoryCommandCephalometryRecord::Finish()
{
    m_scene->NotifyComponentsChanged();
}

} // namespace Zelk::Geometry
