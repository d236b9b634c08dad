#pragma once

#include <cstddef>
#include <functional>
#include <vector>

namespace Zelk::Math {
class PointD;
} // namespace Zelk::Math
namespace Zelk::Geometry {
struct WorkingFace;
struct WorkingVertexD;
} // namespace Zelk::Geometry

namespace Zelk::Contours {

// Each open border edge longer than longest with an end where along holds is cut into equal
// pieces no longer than that, its one face fanned from its third corner over them: the faces keep
// their plane, the surface stays closed round the new corners, and the border there is sampled
// finely enough for the closing that starts from it. A face with two such edges has only the
// first cut. The new corners come last, their normals between their edge's ends'; the new faces
// keep their parent's normal and marks. How many edges were cut.
std::size_t SplitLongBorderEdges(std::vector<Geometry::WorkingFace>& faces, std::vector<Geometry::WorkingVertexD>& vertices,
    double longest, const std::function<bool(const Math::PointD&)>& along);

} // namespace Zelk::Contours
