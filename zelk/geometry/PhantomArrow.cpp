/*
 * Fills an object's mesh with the arrow shape kept in the application's resources. The old mesh is
 * emptied first, so a failed read leaves no faces behind. An importer then reads the file into
 * temporary objects, and the first one's vertices and triangles are copied across. Placement and
 * ApplyMesh follow on success and failure alike.
 */
#include "zelk/geometry/PhantomArrow.h"

#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/importers/GeometryObjectImporter.h"
#include "zelk/geometry/importers/ImportOptions.h"
#include "zelk/math/Matrix.h"
#include "zelk/mesh/Mesh.h"
#include "zelk/utils/Log.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

// The library's resources live in a static library: they are registered on first use.
static void InitialiseGeometryResources() { Q_INIT_RESOURCE(geometry); }

namespace Zelk::Geometry {

namespace {

const wchar_t* const kArrowPath = L":/resources/phantom/arrow_rotate.stl";

} // namespace

bool CreatePhantomArrow(GeometryObject& object, const Math::Matrix* placement)
{
    // Registration has to come before the import, whose path lies in these resources; call_once
    // keeps it to a single run even when threads call together.
    static std::once_flag registered;
    std::call_once(registered, &InitialiseGeometryResources);

    object.SetMeshBuilt(false);
    object.CreateMesh(false);
    Mesh::Mesh* mesh = object.GetMesh();
    mesh->Clear();
    object.SetMeshBuilt(true);

    Importers::ImportOptions options;
    options.center = false;
    std::unique_ptr<Importers::GeometryObjectImporter> importer
        = Importers::CreateImporter(kArrowPath, nullptr, nullptr, &options);
    std::vector<GeometryObject*> read;
    if (importer)
        read = importer->Import();
    bool arrow = false;
    if (!read.empty() && read.front()) {
        GeometryObject& source = *read.front();
        source.CreateMesh(false);
        const Mesh::Mesh& shape = *source.GetMesh();
        // Maps the source's vertex indices to the new mesh's. It is sized by the vertex array and
        // not by the vertices listed, so any listed index can be used directly.
        std::vector<int> remap(static_cast<std::size_t>(shape.GetVertexArraySize()), -1);
        for (int v : shape.GetVertexIndices())
            remap[static_cast<std::size_t>(v)] = mesh->AddVertex(shape.GetVertexPosition(v));
        for (int t : shape.GetTriangleIndices()) {
            const std::int32_t* c = shape.GetTriangle(t)->vertices;
            mesh->AddTriangle(remap[static_cast<std::size_t>(c[0])], remap[static_cast<std::size_t>(c[1])],
                remap[static_cast<std::size_t>(c[2])], 1);
        }
        arrow = true;
    } else {
        Utils::Log("GeometryObject::CreatePhantomArrow cannot read '%ls'", kArrowPath);
    }
    // The imported objects are deleted here, after the copy, because shape refers into the first
    // of them.
    for (GeometryObject* other : read)
        delete other;
    if (placement)
        object.SetMatrix(*placement);
    object.ApplyMesh();
    return arrow;
}

} // namespace Zelk::Geometry
