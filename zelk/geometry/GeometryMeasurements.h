#pragma once

#include "zelk/math/GeometryObjectPoint.h"
#include "zelk/math/Plane.h"
#include "zelk/math/Point.h"

#include <cstdint>

namespace Zelk::Measurements {
class CustomPlane;
struct CustomPlaneRef;
class Measurement;
} // namespace Zelk::Measurements

namespace Zelk::Geometry {
class Geometry;
} // namespace Zelk::Geometry

namespace Zelk::Geometry::GeometryMeasurements {

// Tooth-measurement ids by jaw; ids from 76 on belong to neither.
bool IsMaxillaToothMeasurement(std::uint32_t id);
bool IsMandibleToothMeasurement(std::uint32_t id);

// Neighbours along each jaw's chain 7..0, 8..15 (lower 23..16, 24..31): the first steps towards 7
// (23), the second towards 15 (31). 99999 past a chain end and for ids from 32 on.
std::uint32_t GetFirstArchNeighbour(std::uint32_t id);
std::uint32_t GetSecondArchNeighbour(std::uint32_t id);


// The measurement of a tooth-measurement id, made with its class and kind on first use, so picking,
// reading and the analyses all get the same; null for the ids the automatic model measurement makes
// (GeometryMeasurementsTable.cpp).
Measurements::Measurement* GetToothMeasurement(Geometry& scene, unsigned id);
// The kind that id's measurement gets there: 2 upper teeth, 3 lower teeth, 0 neither; readers of
// stored tooth measurements use it too.
int GetToothMeasurementKind(unsigned id);

// Measurements keep their points in the coordinates of the object they were picked on, so every
// value is taken from the objects' current matrices (GeometryMeasurementsValues.cpp).
Math::Point GetWorldPosition(const Geometry& scene, const Math::GeometryObjectPoint& point);
// The custom plane in world coordinates; false while the plane lacks a point and when its points lie
// on one line.
bool GetCustomPlanePlane(const Geometry& scene, const Measurements::CustomPlane& customPlane, Math::Plane& out);
// The first custom plane holding the projection role of a measurement kind: 1 ordinary
// measurements, 2 upper teeth, 3 lower teeth; null for other kinds or when no plane holds it.
const Measurements::CustomPlane* GetProjectionPlane(const Geometry& scene, int kind);
// A measurement's copy of a custom plane takes the plane's present world form while the scene still
// holds it and it spans a plane; otherwise the copy stays the last known plane.
void RefreshPlaneCopy(const Geometry& scene, const Measurements::CustomPlaneRef& ref);
// Millimetres for the distance kinds, degrees for angles, square millimetres for areas; 0 while points are missing and for kinds without one value.
float GetValue(const Geometry& scene, const Measurements::Measurement& measurement);
// The angle at point 1 of an angle measurement, its points projected onto the measurement plane
// whenever the scene has one (projected or not). With signedResult the angle is negative when point 2
// lies on or above the plane through point 0, the vertex and the vertex + (1, 0, 0). 0 while a point
// is missing.
float GetSignedAngle(const Geometry& scene, const Measurements::Measurement& angle, bool signedResult);
// A reference point's position with the scene's global transform taken out, and how far its object
// moved it, both in the displayed axes (X = -x, Y = z, Z = -y); zeros while the point is missing.
void GetReferencePointCoordinates(const Geometry& scene, const Measurements::Measurement& measurement,
    Math::Point& coordinates, Math::Point& offset);

} // namespace Zelk::Geometry::GeometryMeasurements
