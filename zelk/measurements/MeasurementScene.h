#pragma once

#include <memory>
#include <vector>

namespace Zelk::History {
class HistoryUpdateCounter;
} // namespace Zelk::History

namespace Zelk::Measurements {

class Measurement;

// What the undo steps of measurements need of the scene that lists them; the scene implements it.
class MeasurementScene {
public:
    using MeasurementList = std::vector<std::shared_ptr<Measurement>>;

    // The user's measurements in display order.
    virtual MeasurementList& GetMeasurements() = 0;
    // Raised while an undo step replays, so the scene refreshes once afterwards.
    virtual History::HistoryUpdateCounter& GetHistoryUpdateCounter() = 0;
    virtual void NotifyModified() = 0;
    virtual void NotifyComponentsChanged() = 0;
    virtual void NotifyRepaint() = 0;

protected:
    ~MeasurementScene() = default;
};

} // namespace Zelk::Measurements
