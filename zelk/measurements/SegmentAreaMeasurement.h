#pragma once

#include "zelk/math/Plane.h"
#include "zelk/measurements/SegmentMeasurement.h"

namespace Zelk::Measurements {

// The area enclosed by a picked polyline.
class SegmentAreaMeasurement : public SegmentMeasurement {
public:
    SegmentAreaMeasurement()
        : SegmentMeasurement(Type::SegmentArea)
    {
    }

    std::wstring GetUnit() const override { return L"mm^2"; }

    std::unique_ptr<Measurement> Clone() const override
    {
        return std::unique_ptr<Measurement>(new SegmentAreaMeasurement(*this));
    }

    // One plane through every three cyclically consecutive outline points, starting at the first.
    // Three consecutive points on one line span no plane: they are left out, so the outline still
    // bounds the area with its other corners. Empty below three points.
    static std::vector<Math::Plane> GetOutlinePlanes(const std::vector<Math::Point>& outline);
    // A point counts as inside when it lies strictly below every outline plane.
    static bool IsInside(const std::vector<Math::Plane>& planes, const Math::Point& p);
};

} // namespace Zelk::Measurements
