#pragma once

#include "zelk/history/commands/HistoryCommandMeasurement.h"

namespace Zelk::History::Measurements {

// The undo command of an overjet measurement; its record is the common one.
class HistoryCommandOverjetMeasurement : public HistoryCommandMeasurement {
public:
    using HistoryCommandMeasurement::HistoryCommandMeasurement;
};

} // namespace Zelk::History::Measurements
