#include "meshlib/fuzz/MeshReadersFuzzTarget.h"

#include "zelk/meshlib/Mesh.h"
#include "zelk/meshlib/MeshBinaryFile.h"
#include "zelk/meshlib/MeshFile.h"
#include "zelk/meshlib/ObjFile.h"
#include "zelk/meshlib/PLYFile.h"
#include "zelk/meshlib/PLYFormat.h"
#include "zelk/meshlib/StlFile.h"

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

namespace MeshLibTest {

namespace {

const char* Chars(const std::uint8_t* data)
{
    return reinterpret_cast<const char*>(data);
}

// Loads the bytes into a mesh that already holds one vertex and checks the mesh's rules: a
// failed load leaves it as it was; every polygon has three or more distinct corners of the mesh
// and no directed edge is run twice.
bool LoadsSoundMesh(bool (*load)(MeshLib::Mesh*, const char*, std::size_t, const std::string&),
                    const std::uint8_t* data, std::size_t size)
{
    MeshLib::Mesh mesh;
    mesh.AddVertex(1e30, 1e30, 1e30);
    if (!load(&mesh, Chars(data), size, "fuzz"))
        return mesh.GetVertexCount() == 1 && mesh.GetPolygonCount() == 0;
    std::set<std::pair<const MeshLib::Vertex*, const MeshLib::Vertex*>> edges;
    for (const MeshLib::Polygon* polygon : mesh.GetPolygonList()) {
        const std::size_t n = polygon->GetVertexCount();
        if (n < 3)
            return false;
        for (std::size_t i = 0; i < n; ++i) {
            const MeshLib::Vertex* corner = polygon->GetVertex(unsigned(i));
            if (!mesh.ContainsVertex(corner) || !edges.insert({corner, polygon->GetVertex(unsigned((i + 1) % n))}).second)
                return false;
            for (std::size_t j = 0; j < i; ++j) {
                if (polygon->GetVertex(unsigned(j)) == corner)
                    return false;
            }
        }
    }
    return true;
}

} // namespace

bool FuzzStlReader(const std::uint8_t* data, std::size_t size)
{
    MeshLib::StlData stl;
    if (!MeshLib::ParseStl(Chars(data), size, stl))
        return stl.GetFacetCount() == 0;
    const std::size_t n = stl.GetFacetCount();
    return stl.normals.size() == 3 * n && stl.corners.size() == 9 * n && LoadsSoundMesh(MeshLib::LoadSTLBytes, data, size);
}

bool FuzzObjReader(const std::uint8_t* data, std::size_t size)
{
    MeshLib::ObjData obj;
    if (!MeshLib::ParseObj(Chars(data), size, obj))
        return obj.positions.empty() && obj.faceSizes.empty();
    std::size_t corners = 0;
    for (std::uint32_t faceSize : obj.faceSizes)
        corners += faceSize;
    if (corners != obj.faceIndices.size() || obj.positions.size() % 3 != 0)
        return false;
    if (!obj.colors.empty() && obj.colors.size() != obj.positions.size())
        return false;
    for (std::uint32_t index : obj.faceIndices) {
        if (index >= obj.GetVertexCount())
            return false;
    }
    return LoadsSoundMesh(MeshLib::LoadOBJBytes, data, size);
}

bool FuzzPlyReader(const std::uint8_t* data, std::size_t size)
{
    MeshLib::PLYData ply;
    if (!MeshLib::ParsePLY(Chars(data), size, ply))
        return ply.elements.empty();
    for (const MeshLib::PLYElement& element : ply.elements) {
        if (element.rowStarts.empty())
            continue;
        if (element.rowStarts.size() != std::size_t(element.count) + 1 || element.rowStarts.back() != element.values.size())
            return false;
        double sum = 0.0;
        for (std::size_t row = 0; row + 1 < element.rowStarts.size(); ++row) {
            if (element.rowStarts[row] > element.rowStarts[row + 1])
                return false;
            for (std::size_t p = 0; p < element.properties.size(); ++p) {
                const MeshLib::PLYElement::Span values = element.GetValues(row, p);
                for (std::size_t i = 0; i < values.size; ++i)
                    sum += values[i].AsDouble();
            }
        }
        (void)sum;
    }
    return LoadsSoundMesh(MeshLib::LoadPLYBytes, data, size);
}

bool FuzzMeshBinaryReader(const std::uint8_t* data, std::size_t size)
{
    MeshLib::MeshBinaryData mesh;
    if (!MeshLib::ParseMeshBinary(Chars(data), size, mesh))
        return mesh.vertices.empty() && mesh.polygons.empty();
    for (const MeshLib::MeshBinaryData::PolygonRecord& polygon : mesh.polygons) {
        if (std::uint64_t(polygon.firstIndex) + polygon.indexCount > mesh.indices.size())
            return false;
    }
    for (std::uint32_t index : mesh.indices) {
        if (index >= mesh.vertices.size())
            return false;
    }
    return LoadsSoundMesh(MeshLib::LoadMESHBytes, data, size);
}

} // namespace MeshLibTest
