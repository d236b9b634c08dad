#pragma once

#include "zelk/math/Point.h"

#include <cstdint>
#include <vector>

namespace Zelk::Utils {
class Progress;
}

namespace Zelk::Layers {

class LayerContainer;

// A closed triangle surface of the volume, in volume points; three vertex indices a triangle,
// (p1 - p0) x (p2 - p0) pointing into the enclosed samples, as the scene's meshes are wound.
struct VolumeSurface {
    std::vector<Math::Point> vertices;
    std::vector<std::uint32_t> triangles;
    // The build ran out of memory (as opposed to finding nothing).
    bool memoryFailure = false;
};

// The iso-surface between the samples inside [low, high] (ends included) and those outside, on
// every step-th sample along each axis, closed where it meets the volume box. Marching tetrahedra
// with the crossing points interpolated linearly and shared between neighbouring cells. False,
// with out.memoryFailure when that was the cause, when no surface could be made or none was found.
// The progress, when given, counts the layers of cells done; it may be called from any thread.
bool ExtractVolumeSurface(const LayerContainer& volume, std::uint16_t low, std::uint16_t high, int step,
    VolumeSurface& out, Utils::Progress* progress = nullptr);

} // namespace Zelk::Layers
