#pragma once

#include <memory>
#include <vector>

namespace Zelk::History {
class HistoryUpdateCounter;
} // namespace Zelk::History

namespace Zelk::Math {
class Point;
struct GeometryObjectPoint;
} // namespace Zelk::Math

namespace Zelk::Measurements {

class Measurement;

// What measurements, their undo steps and the analyses need of the scene that holds them; the scene
// implements it.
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

    // The measurement of a tooth-measurement id, made on first use; null for the ids the automatic
    // model measurement makes.
    virtual Measurement* GetToothMeasurement(unsigned id) = 0;
    // The same when the scene holds it already, else null: readers that must leave the table as it
    // is (the analyses, the exports) look up this way.
    virtual const Measurement* FindToothMeasurement(unsigned id) const = 0;
    // A measurement's value on the scene's objects as they stand now.
    virtual float GetMeasurementValue(const Measurement& measurement) const = 0;
    // World position of a picked point; false for a missing point.
    virtual bool GetMeasurementPointPosition(const Measurement& measurement, int index, Math::Point& out) const = 0;

    // What the symmetry tool needs. The defaults suit a scene whose objects never move and are
    // always shown.
    virtual void NotifyGeometryChanged() {}
    // The point through the world matrix of its object; false, out unchanged, when no object of its
    // type exists.
    virtual bool GetGeometryObjectPointWorldPosition(const Math::GeometryObjectPoint& point, Math::Point& out) const;
    // Whether the object the point lies on is shown.
    virtual bool IsGeometryObjectPointVisible(const Math::GeometryObjectPoint& point) const;
    // Moves both points along their line (in x and y) out to the border of the scene's box.
    virtual void ExtendLineToBoundingBox(Math::Point& a, Math::Point& b) const;

protected:
    ~MeasurementScene() = default;
};

} // namespace Zelk::Measurements
