#pragma once

#include "zelk/history/HistoryCommand.h"
#include "zelk/history/HistoryKind.h"
#include "zelk/measurements/MeasurementParameters.h"

#include <memory>

namespace Zelk::Measurements {
class Measurement;
class MeasurementScene;
} // namespace Zelk::Measurements

namespace Zelk::History::Measurements {

// Undo of a measurement. kState keeps a copy of the measurement's record and exchanges it with the
// live one. kRemoved holds a measurement taken out of the scene's list: undo puts it back at its old
// place and the command becomes kAdded. kAdded holds one just added: undo takes it out again and the
// command becomes kRemoved. While the measurement is out of the list the command keeps it alive.
class HistoryCommandMeasurement : public HistoryCommand {
public:
    // parameters: the record kept for kState; null copies the measurement's own now. kRemoved is made
    // before the measurement leaves the list, kAdded after it joined, so each finds its place. The
    // scene must outlive the command.
    HistoryCommandMeasurement(HistorySet* set, Kind kind, Zelk::Measurements::MeasurementScene* scene,
        std::shared_ptr<Zelk::Measurements::Measurement> measurement,
        const Zelk::Measurements::MeasurementParameters* parameters);

    void Prepare() override;
    void SwapState() override;
    // Lowers the counter, then modified, components changed and repaint.
    void Finish() override;
    void Discard() override { }

    Kind GetKind() const { return m_kind; }

private:
    Kind m_kind;
    Zelk::Measurements::MeasurementScene* m_scene;
    std::shared_ptr<Zelk::Measurements::Measurement> m_measurement;
    Zelk::Measurements::MeasurementParameters m_stored;
    // Place in the list while the measurement is out of it; -1 appends.
    int m_index = -1;
};

} // namespace Zelk::History::Measurements
