#pragma once

#include "zelk/geometry/importers/GeometryObjectImporter.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Zelk::Geometry::Importers {

// Wavefront OBJ files (read by the mesh library's reader) as one object: the vertex list as the file
// gives it, with its colours, and every polygon split into triangles, concave ones too.
class ObjImporter : public GeometryObjectImporter {
public:
    using GeometryObjectImporter::GeometryObjectImporter;

    std::vector<GeometryObject*> Import() override;
};

// Triangles covering the polygon of the corners (vertex numbers into positions, three doubles
// each): a polygon that runs round the same loop again and again is taken once, then ears are cut
// off in the plane of the polygon. Appends to triangles, three vertex numbers each.
void TriangulatePolygon(const double* positions, const std::uint32_t* corners, std::size_t count,
    std::vector<std::uint32_t>& triangles);

} // namespace Zelk::Geometry::Importers
