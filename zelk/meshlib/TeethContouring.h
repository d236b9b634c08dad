#pragma once

#include <glm/vec3.hpp>

#include <cstddef>
#include <vector>

namespace MeshLib {

class Mesh;

// Turns a rough closed polyline of points on a jaw model into an even, smooth contour. Contours
// are closed (the point after the last is the first) and changed in place; lengths are in mm.
// The two anchors of a contour are its points nearest to reference points 2 and 3; smoothing
// holds the contour near them.
namespace TeethContouring {

using Contour = std::vector<glm::dvec3>;

// Weights of the previous, current and next point in one smoothing step; they sum to 1.
struct Weights {
    double previous;
    double current;
    double next;
};

// Replaces the points by samples of the open polyline through them at a spacing of about 0.2,
// keeping a sample once it lies more than 0.8 beyond the last kept one, or at least 0.5 beyond it
// where the contour turns. Four points or fewer, or a polyline shorter than 0.2, give an empty
// contour. turnCosine sets how sharp a turn counts: the cosine of the smallest turning angle.
void ResampleContour(Contour& contour, double turnCosine = 0.93969262078590838);
// Two passes of anchor-weighted smoothing. A point whose z would change by 0.1 or more keeps
// its z. A single point is removed. Without four reference points there are no anchors and every
// point is smoothed alike.
void SmoothContour(Contour& contour, const Contour& reference);
// Two passes of smoothing in which each smoothed point is moved onto the nearest model vertex.
// Points where the model bends sharply between the neighbours (normals' dot product below 0.4),
// or whose neighbours have no model vertex within 5, stay.
void SmoothContourOnModel(Contour& contour, const Contour& reference, const Mesh* mesh);
// Moves each point onto the nearest model vertex within 5; a point without one is removed.
void SnapContourToModel(Contour& contour, const Mesh* mesh);
// Sets target to the position of the model vertex nearest to searched within 5; otherwise
// target stays and an error is logged.
void MovePointOnModel(glm::dvec3& target, const glm::dvec3& searched, const Mesh* mesh);

// From the anchor distances of the previous, current and next point.
Weights SmoothingWeights(std::size_t previous, std::size_t current, std::size_t next);
// 0 for equal indices, else the shorter way round a ring of count indices.
std::size_t CyclicDistance(std::size_t a, std::size_t b, std::size_t count);
// The smaller cyclic distance from the index to the two anchors.
std::size_t AnchorDistance(std::size_t index, std::size_t anchor1, std::size_t anchor2, std::size_t count);

} // namespace TeethContouring
} // namespace MeshLib
