#pragma once

#include "zelk/math/Edge.h"
#include "zelk/math/PointD.h"
#include "zelk/math/VectorD.h"

#include <vector>

namespace Zelk::Geometry {
struct WorkingFace;
struct WorkingVertexD;
} // namespace Zelk::Geometry

namespace Zelk::Contours {

// Every contour of a jaw cut into a mesh along its surface path in one pass, each seen along its
// own axis (viewAxes[c]), so that each contour becomes a loop of mesh edges through its own points:
// each point becomes a vertex (its face or edge split there), and each segment's path runs over
// the surface in the plane through its two ends along the view axis, every face it crosses split
// along it; where that section does not lead from one end to the other (a fold, a border), the
// segment follows the shortest way over the mesh edges instead: one that crosses no loop cut
// whole before it (it may run along one), unless the segment's own ends lie on two sides of
// that loop, and then as few times as they make it. A loop meets itself by
// construction: each segment starts at the vertex where the one before ended. Only faces of the
// region that are not removed and of part number 0 are split: split faces come out removed, new
// faces are appended to faces and to the region. contours[c]'s segments go to segments[c], each
// segment's edges in order, each edge ending where the next begins. failedSegment[c] is -1 for a
// contour cut whole; where a point lies on no face of the region or a segment finds no way, the
// index of the point it starts at (of the point itself for a point on no face), and the mesh stays
// valid, partly cut. Where two contours hold the same two points one after the other (two
// neighbours settled against each other meet along one line), the later one takes the earlier
// one's edges between them, so that they share their cut edges. A contour that does not cut leaves
// the others cut; true when all cut.
bool CutContoursIntoMesh(std::vector<Geometry::WorkingFace>& faces, std::vector<Geometry::WorkingVertexD>& vertices,
    std::vector<unsigned>& region, const std::vector<std::vector<Math::PointD>>& contours,
    const std::vector<Math::VectorD>& viewAxes, std::vector<std::vector<std::vector<Geometry::Edge>>>& segments,
    std::vector<int>& failedSegment);

} // namespace Zelk::Contours
