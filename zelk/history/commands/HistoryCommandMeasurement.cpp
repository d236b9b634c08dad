/*
 * Undoes and redoes a measurement's edit, removal or addition. The constructor keeps what the
 * first undo needs, and SwapState exchanges it with the scene so that the next call reverses the
 * step. Prepare and Finish raise and lower the scene's update counter around that swap, and Finish
 * then sends the notifications.
 */
#include "zelk/history/commands/HistoryCommandMeasurement.h"

#include "zelk/history/HistoryListEntry.h"
#include "zelk/history/HistoryUpdateCounter.h"
#include "zelk/measurements/Measurement.h"
#include "zelk/measurements/MeasurementScene.h"

#include <utility>

namespace Zelk::History::Measurements {

HistoryCommandMeasurement::HistoryCommandMeasurement(HistorySet* set, Kind kind,
    Zelk::Measurements::MeasurementScene* scene, std::shared_ptr<Zelk::Measurements::Measurement> measurement,
    const Zelk::Measurements::MeasurementParameters* parameters)
    : HistoryCommand(set)
    , m_kind(kind)
    , m_scene(scene)
    , m_measurement(std::move(measurement))
{
    if (m_kind == kState && m_measurement)
        m_stored = parameters ? *parameters : m_measurement->GetParameters();
    // kAdded needs no place yet, because SwapState learns it when it takes the measurement out.
    if (m_kind == kRemoved && m_scene)
        m_index = FindListEntry(m_scene->GetMeasurements(), m_measurement.get());
}

void HistoryCommandMeasurement::Prepare()
{
    if (m_scene)
        m_scene->GetHistoryUpdateCounter().Increment();
}

void HistoryCommandMeasurement::SwapState()
{
    if (!m_measurement)
        return;
    if (m_kind == kState) {
        // The kind stays kState: m_stored now holds the record just replaced, which the next call
        // puts back.
        m_measurement->SwapParameters(m_stored);
        return;
    }
    if (!m_scene)
        return;
    auto& list = m_scene->GetMeasurements();
    if (m_kind == kRemoved) {
        PutBackListEntry(list, m_measurement, m_index);
        m_kind = kAdded;
    } else {
        m_index = TakeOutListEntry(list, m_measurement.get());
        m_kind = kRemoved;
    }
}

void HistoryCommandMeasurement::Finish()
{
    if (!m_scene)
        return;
    m_scene->GetHistoryUpdateCounter().Decrement();
    m_scene->NotifyModified();
    m_scene->NotifyComponentsChanged();
    m_scene->NotifyRepaint();
}

} // namespace Zelk::History::Measurements
