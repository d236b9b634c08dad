#pragma once

#include "zelk/geometry/picktools/MeasurementPagePickTool.h"

namespace Zelk::Geometry {

// The measurements made of single points (point to point, segment, angle): the volume rendering
// picks for them as the model does.
class PointMeasurementPickTool : public MeasurementPagePickTool {
public:
    bool AddVolumePoint(Geometry& scene, const Math::Point& position) const override;
    bool TakesVolumePoints() const override;
};

class PointToPointPickTool final : public PointMeasurementPickTool {
public:
    bool AddPoint(Geometry& scene, const Math::GeometryObjectPoint& point) const override;
};

// A segment, or with area the segment that also measures the area it closes.
class SegmentPickTool final : public PointMeasurementPickTool {
public:
    explicit SegmentPickTool(bool area) : m_area(area) {}
    bool AddPoint(Geometry& scene, const Math::GeometryObjectPoint& point) const override;
    // The area segment has no hint of its own.
    void Draw(const Geometry& scene, PickToolCanvas& canvas) const override;

private:
    bool m_area;
};

// An unfinished angle takes the point first, otherwise a new angle starts with it.
class AnglePickTool final : public PointMeasurementPickTool {
public:
    bool AddPoint(Geometry& scene, const Math::GeometryObjectPoint& point) const override;
};

} // namespace Zelk::Geometry
