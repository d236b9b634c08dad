#pragma once

namespace Zelk::Math {
class ClipPlane;
class Plane;
class Point;
class Vector;
} // namespace Zelk::Math

namespace Zelk::Geometry {

class Geometry;

// Planes that close a bracket segment, a run of bracketed teeth of one arch from a start to an end
// tooth index, for cutting its model; built from the side points of the brackets (their reference
// points 0 and 1 in world coordinates) (BracketSegmentPlanes.cpp).
namespace BracketSegmentPlanes {

// The neighbours of a tooth index along its arch (18 ... 11 21 ... 28, 38 ... 31 41 ... 48); -1 at
// the arch's ends.
int GetToothBeforeAlongArch(int index);
int GetToothAfterAlongArch(int index);

// The plane before the start tooth and the plane after the end tooth, both upright to the
// reference plane (its normal is up), halfway to the neighbouring brackets where those are placed,
// facing each other and moved 0.25 mm along their normals. False, planes untouched, when the start or end bracket
// is missing or unplaced or a tooth is missing (logged).
bool GetBracketsSegmentClipPlanes(const Geometry& scene, int startIndex, int endIndex, const Math::Plane& reference,
    Math::ClipPlane& afterEnd, Math::ClipPlane& beforeStart);
// The mean side direction of the two brackets and the point between the start bracket's first (or,
// when first is false, second) side point and the end bracket's other one.
bool GetBracketsSegmentMiddlePointAndPlane(const Geometry& scene, int startIndex, int endIndex,
    const Math::Point& ignoredPoint, Math::Point& middle, Math::Vector& direction, bool first);

} // namespace BracketSegmentPlanes

} // namespace Zelk::Geometry
