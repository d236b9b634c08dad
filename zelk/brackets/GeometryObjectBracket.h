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

    // Wire placement, for showing the tooth on its arch wire.
    virtual bool IsUsedAndPositioned() const { return false; }
    virtual bool IsOnWire() const { return false; }
    // Computed position points 0 to 2 of the bracket; (0, 0, 0) for other indices.
    virtual Math::Point GetComputedPositionPoint(int) const { return Math::Point(); }
    virtual bool IsLingual() const { return false; }
    virtual Math::Point GetWirePosition() const { return Math::Point(); }
    // Degrees; 0 the turn about z, 1 the turn about y.
    virtual float GetWireAngle(int) const { return 0.0f; }
    // The corrected angulation in after-positioning mode, else the measured one (degrees).
    virtual float GetAngulation() const { return 0.0f; }

protected:
    ~GeometryObjectBracket() = default;
};

} // namespace Zelk::Geometry
