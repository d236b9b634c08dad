#pragma once

#include "zelk/history/HistoryCommand.h"
#include "zelk/measurements/MeasurementParameters.h"

#include <memory>

namespace Zelk::Measurements {
class Measurement;
class MeasurementScene;
} // namespace Zelk::Measurements

namespace Zelk::History::Measurements {

// Undo of a measurement. Kind 0 keeps a copy of the measurement's record and exchanges it with the
// live one. Kind 1 holds a measurement taken out of the scene's list: undo puts it back at its old
// place and the command becomes kind 2. Kind 2 holds one just added: undo takes it out again and the
// command becomes kind 1. While the measurement is out of the list the command keeps it alive.
class HistoryCommandMeasurement : public HistoryCommand {
public:
    enum Kind { State = 0, Removed = 1, Added = 2 };

    // parameters: the record kept for kind 0; null copies the measurement's own now. Kind 1 is made
    // before the measurement leaves the list, kind 2 after it joined, so each finds its place. The
    // scene must outlive the command.
    HistoryCommandMeasurement(HistorySet* set, int kind, Zelk::Measurements::MeasurementScene* scene,
        std::shared_ptr<Zelk::Measurements::Measurement> measurement,
        const Zelk::Measurements::MeasurementParameters* parameters);

    void Prepare() override;
    void SwapState() override;
    // Lowers the counter, then modified, components changed and repaint.
    void Finish() override;
    void Discard() override { }

    int GetKind() const { return m_kind; }

private:
    int m_kind;
    Zelk::Measurements::MeasurementScene* m_scene;
    std::shared_ptr<Zelk::Measurements::Measurement> m_measurement;
    Zelk::Measurements::MeasurementParameters m_stored;
    // Place in the list while the measurement is out of it; -1 appends.
    int m_index = -1;
};

} // namespace Zelk::History::Measurements
