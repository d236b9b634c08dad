#include "meshlib/fuzz/MeshReadersFuzzTarget.h"

#include "zelk/meshlib/MeshBinaryFile.h"
#include "zelk/meshlib/ObjFile.h"
#include "zelk/meshlib/PLYFile.h"
#include "zelk/meshlib/StlFile.h"

#include <vector>

namespace MeshLibTest {

namespace {

const char* Chars(const std::uint8_t* data)
{
    return reinterpret_cast<const char*>(data);
}

} // namespace

bool FuzzStlReader(const std::uint8_t* data, std::size_t size)
{
    MeshLib::StlData stl;
    if (!MeshLib::ParseStl(Chars(data), size, stl))
        return stl.GetFacetCount() == 0;
    const std::size_t n = stl.GetFacetCount();
    return stl.normals.size() == 3 * n && stl.corners.size() == 9 * n;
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
    return true;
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
    return true;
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
    return true;
}

} // namespace MeshLibTest
