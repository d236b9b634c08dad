#pragma once

#include "zelk/math/Color.h"
#include "zelk/measurements/MeasurementPoint.h"

#include <string>

namespace Zelk::Measurements {

// A line between two picked points that guides the measurement tools; the scene edits, picks and
// draws it (GeometryGuideLines). Undo copies the whole record.
struct GuideLine {
    std::wstring name;
    MeasurementPoint points[2];
    bool visible = true;
    Math::Color color { 1.0f, 1.0f, 1.0f, 1.0f };
};

} // namespace Zelk::Measurements
