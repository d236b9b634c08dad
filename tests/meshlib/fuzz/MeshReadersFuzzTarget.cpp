#include "meshlib/fuzz/MeshReadersFuzzTarget.h"

#include "zelk/meshlib/Mesh.h"
#include "zelk/meshlib/MeshBinaryFile.h"
#include "zelk/meshlib/MeshFile.h"
#include "zelk/meshlib/ObjFile.h"
#include "zelk/meshlib/PLYFile.h"
#include "zelk/meshlib/PLYFormat.h"
#include "zelk/meshlib/StlFile.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <filesystem>
#include <string>
#include <set>
#include <utility>
#include <vector>

namespace MeshLibTest {

namespace {

const char* Chars(const std::uint8_t* data)
{
    return reinterpret_cast<const char*>(data);
}

using Loader = bool (*)(MeshLib::Mesh*, const char*, std::size_t, const std::string&);

// How a format's writer keeps a mesh: positions as floats or as doubles, polygons whole (up to
// a corner count) or as the triangles of each.
struct Writer {
    const char* extension;
    bool floats;
    std::size_t wholeUpTo;
    bool keepsLooseVertices; // STL keeps only the corners of its facets
};

// A "nan" the reader took is written and read as "nan" again.
bool SameCoordinate(double read, double written, bool floats)
{
    const double expected = floats ? double(float(written)) : written;
    return read == expected || (std::isnan(read) && std::isnan(expected));
}

// Saves the mesh read from the bytes in the format it came in and reads the file back: every
// polygon comes back, with its corners at the positions the writer wrote when the format keeps it
// whole, and so does every vertex of a format that keeps vertices no polygon uses. A mesh whose
// positions a float file cannot hold is only asked to save.
bool ReadsBackAsWritten(Loader load, const Writer& writer, const std::uint8_t* data, std::size_t size)
{
    MeshLib::Mesh mesh;
    if (!load(&mesh, Chars(data), size, "fuzz"))
        return false;
    std::size_t polygons = 0;
    bool splittable = true;
    for (MeshLib::Polygon* polygon : mesh.GetPolygonList()) {
        const std::size_t parts = polygon->GetVertexCount() <= writer.wholeUpTo ? 1 : MeshLib::TriangulateForWriting(polygon).size();
        splittable = splittable && parts > 0;
        polygons += parts;
    }
    const std::filesystem::path file = std::filesystem::temp_directory_path() /
                                       ("zelk-mesh-fuzz-" + std::to_string(::getpid()) + writer.extension);
    MeshLib::Mesh back;
    const bool saved = MeshLib::SaveMesh(&mesh, file);
    const bool loaded = saved && MeshLib::LoadMesh(&back, file);
    std::error_code ignored;
    std::filesystem::remove(file, ignored);
    // A polygon no triangles cover within its outline is refused, and the file with it.
    if (!splittable)
        return !saved;
    // Positions a float file cannot hold may merge on the way; such a mesh need only save.
    bool representable = true;
    for (const MeshLib::Vertex* vertex : mesh.GetVertexList()) {
        const glm::dvec3& p = vertex->GetPosition();
        for (int c = 0; c < 3; ++c)
            representable = representable && (!writer.floats || double(float(p[c])) == p[c]);
    }
    if (!representable)
        return saved;
    if (!loaded)
        return false;
    const auto samePosition = [&writer](const MeshLib::Vertex* read, const MeshLib::Vertex* written) {
        for (int c = 0; c < 3; ++c) {
            if (!SameCoordinate(read->GetPosition()[c], written->GetPosition()[c], writer.floats))
                return false;
        }
        return true;
    };
    if (back.GetPolygonCount() != polygons)
        return false;
    if (writer.keepsLooseVertices) {
        if (back.GetVertexCount() != mesh.GetVertexCount())
            return false;
        for (std::uint32_t i = 0; i < mesh.GetVertexCount(); ++i) {
            if (!samePosition(back.GetVertex(i), mesh.GetVertex(i)))
                return false;
        }
    }
    if (polygons != mesh.GetPolygonCount())
        return true;
    for (std::uint32_t i = 0; i < mesh.GetPolygonCount(); ++i) {
        const MeshLib::Polygon* written = mesh.GetPolygon(i);
        const MeshLib::Polygon* read = back.GetPolygon(i);
        if (read->GetVertexCount() != written->GetVertexCount())
            return false;
        for (unsigned k = 0; k < read->GetVertexCount(); ++k) {
            if (!samePosition(read->GetVertex(k), written->GetVertex(k)))
                return false;
        }
    }
    return true;
}

// Loads the bytes into a mesh that already holds one vertex and checks the mesh's rules: a
// failed load leaves it as it was; every polygon has three or more distinct corners of the mesh
// and no directed edge is run twice. What loads, saved and read again, is what was saved.
bool LoadsSoundMesh(Loader load, const Writer& writer, const std::uint8_t* data, std::size_t size)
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
    return ReadsBackAsWritten(load, writer, data, size);
}

} // namespace

bool FuzzStlReader(const std::uint8_t* data, std::size_t size)
{
    MeshLib::StlData stl;
    if (!MeshLib::ParseStl(Chars(data), size, stl))
        return stl.GetFacetCount() == 0;
    const std::size_t n = stl.GetFacetCount();
    return stl.normals.size() == 3 * n && stl.corners.size() == 9 * n && LoadsSoundMesh(MeshLib::LoadSTLBytes, {".stl", true, 3, false}, data, size);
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
    return LoadsSoundMesh(MeshLib::LoadOBJBytes, {".obj", false, std::size_t(-1), true}, data, size);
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
    return LoadsSoundMesh(MeshLib::LoadPLYBytes, {".ply", true, std::numeric_limits<std::size_t>::max(), true}, data, size);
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
    return LoadsSoundMesh(MeshLib::LoadMESHBytes, {".mesh", true, std::size_t(-1), true}, data, size);
}

} // namespace MeshLibTest
