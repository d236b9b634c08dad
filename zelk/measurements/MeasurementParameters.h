#pragma once

#include "zelk/math/Color.h"
#include "zelk/measurements/MeasurementPoint.h"

#include <string>
#include <vector>

namespace Zelk::Measurements {

// What an edit of a measurement can change and its undo step keeps: the name, the points with their
// picked flags, the display flags and the stored colour.
struct MeasurementParameters {
    std::wstring name;
    std::vector<MeasurementPoint> points;
    bool visible = true;
    bool skipped = false;
    Math::Color color { 1.0f, 1.0f, 1.0f, 1.0f };
};

} // namespace Zelk::Measurements
