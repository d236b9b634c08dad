#pragma once

#include "zelk/math/Matrix.h"
#include "zelk/math/Point.h"

namespace Zelk::Geometry {

// The bracket data of one tooth as the geometry object reads it to place the tooth: long axis,
// reference and measurement points in the tooth's own coordinates, and the bracket's placement.
class GeometryObjectBracket {
public:
    virtual Math::Point GetLongAxisPoint(int index) const = 0;
    virtual Math::Point GetReferencePoint(int index) const = 0;
    virtual Math::Point GetMeasurementPoint(int index) const = 0;
    virtual bool IsToothMeasured() const = 0;
    virtual Math::Matrix GetPositionMatrix() const = 0;

protected:
    ~GeometryObjectBracket() = default;
};

} // namespace Zelk::Geometry
