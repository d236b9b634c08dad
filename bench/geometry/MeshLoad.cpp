// mesh_load FILE: imports FILE into a scene as the program does for a user (importer by suffix, then
// the scene's weld, normals and axes) and prints the ONCE line of LoadReport.h. Run it beside
// assimp_load on the same file; meshlib_load --generate writes shuffled closed test meshes.
#include "../meshlib/LoadReport.h"

#include "zelk/geometry/Geometry.h"
#include "zelk/geometry/GeometryImport.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/importers/ImportOptions.h"

#include <QString>

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: mesh_load FILE\n");
        return 2;
    }
    const std::wstring path = QString::fromLocal8Bit(argv[1]).toStdWString();
    Zelk::Geometry::Geometry scene;
    LoadReport::Measure measure;
    if (!Zelk::Geometry::ImportGeometryObjects(scene, path, Zelk::Geometry::Importers::ImportOptions(), nullptr, -1, std::wstring(),
            nullptr, false)) {
        std::fprintf(stderr, "mesh_load: %s could not be imported\n", argv[1]);
        return 1;
    }
    std::size_t vertices = 0;
    std::size_t faces = 0;
    for (auto* item : scene.GetObjects()) {
        if (const auto* object = dynamic_cast<const Zelk::Geometry::GeometryObject*>(item)) {
            vertices += object->GetVertexCount();
            faces += object->GetFaceCount();
        }
    }
    measure.Print(vertices, faces);
    return 0;
}
