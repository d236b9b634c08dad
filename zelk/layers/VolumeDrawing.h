#pragma once

#include "zelk/math/Point.h"

namespace Zelk::Layers {

// One edge of a section plane's outline inside the volume box, in scene coordinates, with the
// colour of its plane: 0 red (x = 0), 1 yellow (z = 0), 2 blue (y = 0).
struct SectionOutlineEdge {
    Math::Point a;
    Math::Point b;
    int plane = 0;
};

// One axis-aligned slice of the stack that the 3D view draws and picks on: its four corners as
// volume points and as fractional voxel indices (column, row, layer), in the same order.
struct VolumeSliceQuad {
    Math::Point corners[4];
    Math::Point voxels[4];
};

} // namespace Zelk::Layers
