#pragma once

#include "zelk/math/Edge.h"
#include "zelk/math/PlaneD.h"
#include "zelk/math/PointD.h"
#include "zelk/math/VectorD.h"

#include <cstddef>
#include <vector>

namespace Zelk::Geometry {
struct WorkingFace;
struct WorkingVertexD;
} // namespace Zelk::Geometry

namespace Zelk::Contours {

// The front of a side fill: rows of new points stepped in from the front, and its corners cut off.

// The guide planes of one side fill.
struct SideGuides {
    Math::PlaneD side;
    Math::PlaneD chord;
    Math::PlaneD apex;
};

// Per front edge its surface plane (through its start, normal against the faces' winding,
// smoothed along the front) and side normal (within the surface, toward the existing mesh).
// False for an empty front or an edge whose vertices touch no face.
bool CalculateFrontNormals(std::vector<Geometry::WorkingFace>& faces,
    std::vector<Geometry::WorkingVertexD>& vertices, const std::vector<Geometry::Edge>& front,
    std::vector<Math::VectorD>& sideNormals, std::vector<Math::PlaneD>& surfacePlanes);

// p stepped against direction by 0.05 * weight and pulled toward the side and apex planes
// (0.2) and the chord plane (0.025); the step is at most 0.3 long.
Math::PointD PlaceFrontPoint(
    const SideGuides& guides, const Math::PointD& p, const Math::VectorD& direction, float weight);

// Cuts off every corner of the front at most acos(cosLimit) wide whose far end lies below the
// first edge's wall, with one triangle, a fan to new points on the mouth, or a new point; new
// points are placed by the guides where neither corner edge was made in this pass. Bounded by a
// multiple of the front's length (logged when reached). Always true.
bool CloseFrontCorners(std::vector<Geometry::WorkingFace>& faces,
    std::vector<Geometry::WorkingVertexD>& vertices, std::vector<unsigned>& newFaces,
    std::vector<Geometry::Edge>& front, std::vector<Math::VectorD>& sideNormals,
    std::vector<Math::PlaneD>& surfacePlanes, const SideGuides& guides, float cosLimit, float weight);

// The point lies on or above the wall of the edge (the mesh side).
bool IsOutsideEdgeWall(const std::vector<Geometry::WorkingVertexD>& vertices, const Geometry::Edge& edge,
    const Math::PlaneD& surfacePlane, const Math::PointD& point);

// The point lies more than 0.05 below the chord plane moved one unit against its normal
// through the reference point's projection.
bool IsBeyondChordPlane(const Math::PointD& point, const Math::PlaneD& chord, const Math::PointD& reference);

bool IsFoldedBack(const std::vector<Geometry::WorkingVertexD>& vertices, const Math::PointD& previous,
    const Math::PointD& point, const Geometry::Edge& edge, const Math::PlaneD& surfacePlane);

// The segment from source to point passes through the wall of another front edge between the
// planes across that edge at its two ends.
bool CrossesFrontWall(const std::vector<Geometry::WorkingVertexD>& vertices,
    const std::vector<Geometry::Edge>& front, const std::vector<Math::PlaneD>& surfacePlanes,
    const std::vector<Math::VectorD>& sideNormals, const Math::PointD& source, const Math::PointD& point,
    std::size_t edge);

// Points every spacing on the straight segment, each joined to corner; the edges go to the new
// front.
void SubdivideRowSegment(std::vector<Geometry::WorkingFace>& faces,
    std::vector<Geometry::WorkingVertexD>& vertices, std::vector<unsigned>& newFaces,
    std::vector<Geometry::Edge>& newFront, unsigned from, unsigned to, unsigned corner, float spacing);

// One row of new points a step inward from every front vertex, the band triangulated and the
// row made the front; points outside the fill area are rejected and left unconnected. A front
// of fewer than 5 edges is emptied (false). True when half the points were rejected or the new
// front has fewer than 6 edges: the fill should stop.
bool GenerateFrontRow(std::vector<Geometry::WorkingFace>& faces,
    std::vector<Geometry::WorkingVertexD>& vertices, std::vector<unsigned>& newFaces,
    std::vector<Geometry::Edge>& front, const std::vector<Math::VectorD>& sideNormals,
    const std::vector<Math::PlaneD>& surfacePlanes, const SideGuides& guides, const Math::PointD& reference,
    float weight);

} // namespace Zelk::Contours
