#pragma once

#include "zelk/math/GeometryObjectPoint.h"
#include "zelk/math/Point.h"

namespace Zelk::Geometry {
class Geometry;
} // namespace Zelk::Geometry

// What a point picked in a view does, by the scene's current pick tool (GeometryMeasurementPicks.cpp,
// GeometryMeasurementPickLists.cpp). Every pick that changes something is one undo step, and new
// measurements become the current one. Names are translated in the context "QLabel".
namespace Zelk::Geometry::GeometryMeasurements {

// A point picked on an object; false when the current tool cannot be used now or refused the point.
bool AddMeasurementPoint(Geometry& scene, const Math::GeometryObjectPoint& point);
// A point of the slice and panoramic views (no object): the measurement tools while the
// measurements page is shown, otherwise the nerve points of the selected nerve.
bool AddSliceMeasurementPoint(Geometry& scene, const Math::Point& point);
// A point picked on the volume rendering: only the picked-point, condyle and four measurement tools.
bool AddMeasurementPointInVolume(Geometry& scene, const Math::Point& point);

// The measurement kinds: an unfinished measurement of the kind takes the point first, otherwise a
// new one starts with it.
bool AddAngleMeasurementPoint(Geometry& scene, const Math::GeometryObjectPoint& point);
// Every point-to-plane measurement is offered the point first, complete ones included; a new one
// refers to the current custom plane; false without custom planes.
bool AddPointToPlaneMeasurementPoint(Geometry& scene, const Math::GeometryObjectPoint& point);
// Every pick makes a new reference point.
bool AddReferencePointMeasurement(Geometry& scene, const Math::GeometryObjectPoint& point);
// Tools 12 (sagittal, mode 0), 13 (frontal, mode 1) and 14 (horizontal, three points).
bool AddCustomPlanePoint(Geometry& scene, const Math::GeometryObjectPoint& point);
// The measurement under construction takes the points one by one; a pick of the other tool while
// one is under construction is refused.
bool AddOverbiteMeasurementPoint(Geometry& scene, const Math::GeometryObjectPoint& point);
bool AddOverjetMeasurementPoint(Geometry& scene, const Math::GeometryObjectPoint& point);
// Between two custom planes of the list (the same one twice is allowed), as one undo step, selected;
// false, with nothing added, for fewer than two planes or an index past the list.
bool AddPlaneToPlaneMeasurement(Geometry& scene, unsigned first, unsigned second);
// Three-point planes "XZ", "XY" and "YZ" through the origin, each only when no plane of that exact
// name exists; one undo step, no notification.
void AddCoordinatePlanes(Geometry& scene);

// The scene's point lists.
// Up to four object points at least 2 mm apart (world positions); a fifth is taken but not stored.
bool AddPickedPoint(Geometry& scene, const Math::GeometryObjectPoint& point);
// Tool 3 sets the first condyle point and switches to 4, tool 4 the second and switches back;
// a shown contact colouring goes off in the same undo step.
bool AddCondylePoint(Geometry& scene, const Math::Point& world);
// The drill guide's plane points, at most three.
bool AddDrillGuidePoint(Geometry& scene, const Math::GeometryObjectPoint& point);

// Tool 36: the gap to the opposing jaw straight up or down from the point, as an occlusion
// measurement (kind 4); false when nothing of the other jaw lies on that line.
bool AddOcclusionMeasurementPoint(Geometry& scene, const Math::GeometryObjectPoint& point);

} // namespace Zelk::Geometry::GeometryMeasurements
