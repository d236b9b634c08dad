#pragma once

#include "zelk/history/commands/HistoryCommandMeasurement.h"

namespace Zelk::History::Measurements {

// The undo command of an angle measurement; its record is the common one.
class HistoryCommandAngleMeasurement : public HistoryCommandMeasurement {
public:
    using HistoryCommandMeasurement::HistoryCommandMeasurement;
};

} // namespace Zelk::History::Measurements
