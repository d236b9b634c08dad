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
    // Instead of the file's normals, each face gets the unit normal of its corners and each vertex
    // the normalised sum of those of its smooth faces: the bits GeometryObject::CalculateNormals
    // makes, made while the file is read. Read by the importers whose MakesNormals is true.
    bool makeNormals = false;
};

} // namespace Zelk::Geometry::Importers
