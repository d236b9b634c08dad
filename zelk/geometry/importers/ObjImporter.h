#pragma once

#include "zelk/geometry/importers/GeometryObjectImporter.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace Zelk::Geometry::Importers {

class ByteProgress;
class ImportFile;

// A material of an MTL file: only its diffuse texture plays a part.
struct ObjMaterial {
    std::wstring name;
    std::wstring textureFile; // as the file names it, empty without "map_Kd"
};

// Appends the materials of an MTL text ("newmtl" and "map_Kd" lines; the rest is ignored).
void ParseMtl(const char* data, std::size_t size, std::vector<ObjMaterial>& materials);

// Wavefront OBJ files (read by the mesh library's reader, a file of one object of triangles
// straight into its arrays): one object per "o" line, plus one for
// what comes before the first. Each takes its own vertices, with their colours, and every polygon
// split into triangles, concave ones too. The texture of the material last chosen in an object,
// from the MTL files in the OBJ file's folder, is loaded with the faces' texture coordinates.
class ObjImporter : public GeometryObjectImporter {
public:
    using GeometryObjectImporter::GeometryObjectImporter;

    std::vector<GeometryObject*> Import() override;
    bool GivesDistinctPositions() const override;

private:
    // The files of one object of triangles without materials, read straight into its arrays;
    // empty when the file is another kind, or when reading it failed.
    std::vector<GeometryObject*> ImportTriangles(ImportFile& file, ByteProgress& progress, bool& otherKind);
    std::vector<GeometryObject*> ImportParts(ImportFile& file);

    bool m_positionsDistinct = false;
};

// Triangles covering the polygon of the corners (vertex numbers into positions, three doubles
// each): a polygon that runs round the same loop again and again is taken once, then ears are cut
// off in the plane of the polygon. Appends to triangles, three vertex numbers each.
void TriangulatePolygon(const double* positions, const std::uint32_t* corners, std::size_t count,
    std::vector<std::uint32_t>& triangles);

} // namespace Zelk::Geometry::Importers
