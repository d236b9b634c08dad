#pragma once

#include "zelk/math/Point.h"
#include "zelk/math/Vector.h"

#include <vector>

namespace Zelk::Math {
struct GeometryObjectPoint;
} // namespace Zelk::Math

namespace Zelk::Geometry {
class Geometry;
class GeometryObject;
} // namespace Zelk::Geometry

// The scene's jobs that change its 3D objects: cleaning and optimising the selected object, the
// boolean union and difference, splitting an object at a picked face, the surgery cut by the
// view-point polygon and dropping the wafer polygon (GeometryObjectJobs.cpp). Each change that
// keeps anything is one undo step unless said otherwise. GUI thread.
namespace Zelk::Geometry::GeometryObjectJobs {

// The selected object gives way to a copy without its pieces of fewer than faceThreshold faces
// ("Removing small objects..."): one undo step holding the removal and the addition. False, with
// nothing changed, without a selected object or when the job built nothing.
bool RemoveSmallObjects(Geometry& scene, int faceThreshold);
// As RemoveSmallObjects, and the kept faces are simplified (angle in degrees, edge in mm);
// "Optimizing...". The new object takes the old one's name and colour.
bool OptimizeObject(Geometry& scene, int faceThreshold, double minAngle, double minEdge);

// The union of two objects appended as a new object; no undo. Nothing when either is null or the
// job builds nothing.
void BooleanUnion(Geometry& scene, GeometryObject* a, GeometryObject* b);
// The first listed object minus the second, appended; no undo. Nothing with fewer than two
// objects.
void SubtractFirstObjects(Geometry& scene);

// Starts the split tool: one undo step, the picked points and polygons emptied, pick tool 6.
void StartSplitObject(Geometry& scene);
// Splits the object under the point into its connected part and the rest; only the result stays
// shown. One undo step, which always ends the split tool, also when nothing was split.
void SplitObjectAtPoint(Geometry& scene, const Math::GeometryObjectPoint& point);

// Whether a view-point polygon may cut: false when an inner edge crosses the closing edge from
// the last point to the first, seen along the normal. Fewer than four points are always valid.
bool IsSurgeryPolygonValid(const std::vector<Math::Point>& polygon, const Math::Vector& normal);
// Cuts every visible object along the prism of the cutting polygon and its depth: each object
// with faces inside and outside becomes two objects, the inside one with a new code. One undo
// step. False without a polygon, for a polygon that crosses its closing edge, and when no object
// was cut.
bool CutBySurgeryPolygon(Geometry& scene, bool mode);

// Drops the cutting polygon (three points or more) as one undo step; fewer points: nothing.
void CancelWafer(Geometry& scene);

} // namespace Zelk::Geometry::GeometryObjectJobs
