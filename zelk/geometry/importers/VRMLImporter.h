#pragma once

#include "zelk/geometry/importers/GeometryObjectImporter.h"

namespace Zelk::Geometry::Importers {

// VRML 2.0 text files: one object per shape with an indexed face set, its points placed by the
// transforms around it; polygons are split into triangles and ccw FALSE turns them round. Fields the
// importer does not use are skipped by their syntax; indices outside the points refuse the file.
class VRMLImporter : public GeometryObjectImporter {
public:
    using GeometryObjectImporter::GeometryObjectImporter;

    std::vector<GeometryObject*> Import() override;
};

} // namespace Zelk::Geometry::Importers
