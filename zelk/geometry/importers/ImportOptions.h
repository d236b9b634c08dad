#pragma once

#include "zelk/math/Point.h"

namespace Zelk::Geometry::Importers {

// How one import places the file's vertices: mirrored in x, then scaled, then offset. The caller
// owns the record for the whole import; importers only read it.
struct ImportOptions {
    Math::Point offset;
    // Carried from the import dialog; nothing applies it.
    bool center = true;
    // First and last corner of every face swapped.
    bool flipWinding = false;
    float scale = 1.0f;
};

} // namespace Zelk::Geometry::Importers
