#pragma once

#include "zelk/math/GeometryObjectPoint.h"
#include "zelk/math/Point.h"

namespace Zelk::Geometry {
class Geometry;
} // namespace Zelk::Geometry

// What a point picked in a view does: the scene's current pick tool takes it (the tools' rules are in
// picktools/). Every pick that changes something is one undo step, and new measurements become the
// current one. Names are translated in the context "QLabel".
namespace Zelk::Geometry::GeometryMeasurements {

// A point picked on an object; false when the current tool cannot be used now or refused the point.
bool AddMeasurementPoint(Geometry& scene, const Math::GeometryObjectPoint& point);
// A point of the slice and panoramic views (no object): the measurement tools while the
// measurements page is shown, otherwise the nerve points of the selected nerve.
bool AddSliceMeasurementPoint(Geometry& scene, const Math::Point& point);
// A point picked on the volume rendering: only the picked-point, condyle and four measurement tools.
bool AddMeasurementPointInVolume(Geometry& scene, const Math::Point& point);

// Between two custom planes of the list (the same one twice is allowed), as one undo step, selected;
// false, with nothing added, for fewer than two planes or an index past the list.
bool AddPlaneToPlaneMeasurement(Geometry& scene, unsigned first, unsigned second);
// Three-point planes "XZ", "XY" and "YZ" through the origin, each only when no plane of that exact
// name exists; one undo step, no notification.
void AddCoordinatePlanes(Geometry& scene);

// The occlusion tool's pick: the gap to the opposing jaw straight up or down from the point, as an
// occlusion measurement (kind 4); false when nothing of the other jaw lies on that line.
bool AddOcclusionMeasurementPoint(Geometry& scene, const Math::GeometryObjectPoint& point);

} // namespace Zelk::Geometry::GeometryMeasurements
