#pragma once

#include "zelk/history/commands/HistoryCommandMeasurement.h"

namespace Zelk::History::Measurements {

// The undo command of a segment area measurement; its record is the common one.
class HistoryCommandSegmentAreaMeasurement : public HistoryCommandMeasurement {
public:
    using HistoryCommandMeasurement::HistoryCommandMeasurement;
};

} // namespace Zelk::History::Measurements
