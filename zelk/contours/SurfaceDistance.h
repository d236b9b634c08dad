#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

namespace Zelk::Geometry {
struct WorkingFace;
struct WorkingVertexD;
} // namespace Zelk::Geometry

namespace Zelk::Contours {

// How far each vertex lies from the sources along the surface: the shortest path over the edges of
// the faces not removed, grown ring by ring from the sources only as far as reach (mm), so that the
// work stays near them. A vertex one edge past reach gets its distance through those within (what
// a cut at the reach needs along that edge); one farther, or on no live face, keeps
// kUnreachedDistance.
constexpr float kUnreachedDistance = std::numeric_limits<float>::infinity();
std::vector<float> SurfaceDistanceFrom(const std::vector<Geometry::WorkingFace>& faces,
    const std::vector<Geometry::WorkingVertexD>& vertices, const std::vector<std::uint32_t>& sources, float reach);

} // namespace Zelk::Contours
