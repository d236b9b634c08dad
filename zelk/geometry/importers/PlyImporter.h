#pragma once

#include "zelk/geometry/importers/GeometryObjectImporter.h"

namespace Zelk::Geometry::Importers {

// PLY files, text or binary in either byte order (read row by row by the mesh library's reader): one object
// with the vertex positions and colours, the faces (polygons split into triangles) and per-face
// texture coordinates from a "texcoord" list or from per-vertex s, t. Properties the importer does
// not use are skipped; indices outside the vertex list refuse the file.
class PlyImporter : public GeometryObjectImporter {
public:
    using GeometryObjectImporter::GeometryObjectImporter;

    std::vector<GeometryObject*> Import() override;
    bool GivesDistinctPositions() const override;

private:
    bool m_positionsDistinct = false;
};

} // namespace Zelk::Geometry::Importers
