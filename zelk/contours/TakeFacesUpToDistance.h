#pragma once

#include <cstddef>
#include <vector>

namespace Zelk::Geometry {
struct WorkingFace;
struct WorkingVertexD;
} // namespace Zelk::Geometry

namespace Zelk::Contours {

// The clean-up of a border reaches a distance, not a number of faces: of the faces taken (taken[f]
// not 0), one whose corners all lie within limit (distance, per vertex) is marked removed; one that
// reaches past it is cut along the line where the distance is the limit, each edge across it at the
// point the limit away along it from its nearer end, and only its part beyond stays. A face that is not taken is cut
// at the same points on its edges and keeps every part, so the surface stays closed round the new
// corners. The new corners come after the others, their normals between their edge's ends', each
// with the limit as its distance; the new faces keep their parent's normal and marks. How many
// faces were cut comes back.
std::size_t TakeFacesUpToDistance(std::vector<Geometry::WorkingFace>& faces, std::vector<Geometry::WorkingVertexD>& vertices,
    std::vector<float>& distance, float limit, const std::vector<char>& taken);

} // namespace Zelk::Contours
