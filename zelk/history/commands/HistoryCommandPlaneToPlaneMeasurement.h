#pragma once

#include "zelk/history/commands/HistoryCommandMeasurement.h"

namespace Zelk::History::Measurements {

// The undo command of a plane-to-plane measurement; its record is the common one.
class HistoryCommandPlaneToPlaneMeasurement : public HistoryCommandMeasurement {
public:
    using HistoryCommandMeasurement::HistoryCommandMeasurement;
};

} // namespace Zelk::History::Measurements
