#include "zelk/geometry/importers/PlyImporter.h"

#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/importers/ImportFile.h"
#include "zelk/geometry/importers/ImportOptions.h"
#include "zelk/meshlib/MeshFile.h"
#include "zelk/meshlib/PLYFile.h"
#include "zelk/utils/Log.h"
#include "zelk/utils/ProgressValueGuard.h"

#include <QString>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <vector>

namespace Zelk::Geometry::Importers {

namespace {

bool IsFloatType(MeshLib::PLYType type) { return type == MeshLib::PLYType::Float || type == MeshLib::PLYType::Double; }

std::string Lower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

int FindProperty(const MeshLib::PLYElement& element, std::initializer_list<const char*> names)
{
    for (std::size_t p = 0; p < element.properties.size(); ++p)
        for (const char* name : names)
            if (Lower(element.properties[p].name) == name)
                return static_cast<int>(p);
    return -1;
}

const MeshLib::PLYElement* FindElement(const MeshLib::PLYData& ply, const char* name)
{
    for (const MeshLib::PLYElement& element : ply.elements)
        if (Lower(element.name) == name)
            return &element;
    return nullptr;
}

// A failed import: one line naming the reason and the file.
std::vector<GeometryObject*> Fail(const std::string& reason, const std::wstring& path)
{
    Utils::Log("Exception \"%s\" while reading file: %ls", reason.c_str(), path.c_str());
    return {};
}

} // namespace

std::vector<GeometryObject*> PlyImporter::Import()
{
    ImportFile file(QString::fromStdWString(GetPath()));
    const bool opened = file.Open();
    ByteProgress progress(GetProgress(), opened ? file.GetSize() : 0);
    Utils::ProgressValueGuard guard(GetProgress(), progress.GetFinal());
    if (!opened)
        return Fail("Can't open file", GetPath());
    const char* data = file.GetData();
    const std::size_t size = file.GetSize();
    if (size < 3 || std::memcmp(data, "ply", 3) != 0)
        return Fail("Wrong file header", GetPath());
    MeshLib::PLYData ply;
    std::string error;
    if (!MeshLib::ParsePLY(data, size, ply, &error))
        return Fail(error.empty() ? std::string("Malformed file") : error, GetPath());

    const MeshLib::PLYElement* vertices = FindElement(ply, "vertex");
    const MeshLib::PLYElement* faces = FindElement(ply, "face");
    if (!faces || faces->count <= 0)
        return Fail(MeshLib::kNoSurfaceReason, GetPath());
    if (!vertices || vertices->count <= 0)
        return Fail("No vertices", GetPath());
    const int px = FindProperty(*vertices, { "x" });
    const int py = FindProperty(*vertices, { "y" });
    const int pz = FindProperty(*vertices, { "z" });
    if (px < 0 || py < 0 || pz < 0)
        return Fail("Vertex position missing", GetPath());
    const int colour[4] = { FindProperty(*vertices, { "red", "diffuse_red" }),
        FindProperty(*vertices, { "green", "diffuse_green" }), FindProperty(*vertices, { "blue", "diffuse_blue" }),
        FindProperty(*vertices, { "alpha" }) };
    const int ps = FindProperty(*vertices, { "s", "u", "texture_u" });
    const int pt = FindProperty(*vertices, { "t", "v", "texture_v" });
    const int pIndices = FindProperty(*faces, { "vertex_indices", "vertex_index" });
    const int pTexcoord = FindProperty(*faces, { "texcoord" });
    if (pIndices < 0 || !faces->properties[std::size_t(pIndices)].IsList())
        return Fail("Vertex indices of face must be list", GetPath());

    // Triangles first, counted, so the arrays are allocated once.
    const auto vertexCount = static_cast<std::size_t>(vertices->count);
    std::size_t triangleCount = 0;
    for (std::size_t f = 0; f < std::size_t(faces->count); ++f) {
        const MeshLib::PLYElement::Span corners = faces->GetValues(f, std::size_t(pIndices));
        if (corners.size < 3)
            return Fail("Unsupported number of face indexes", GetPath());
        for (std::size_t c = 0; c < corners.size; ++c)
            if (corners[c].AsDouble() < 0 || corners[c].AsDouble() >= double(vertexCount))
                return Fail("Vertex index out of range", GetPath());
        triangleCount += corners.size - 2;
    }

    std::unique_ptr<GeometryObject> object(new (std::nothrow) GeometryObject(GetGeometry(), false));
    if (!object || !object->CreateVertices(static_cast<unsigned>(vertexCount))
        || !object->CreateFaces(static_cast<unsigned>(triangleCount)))
        return Fail("Memory error", GetPath());
    const ImportOptions& options = GetOptions();
    RenderableVertex* out = object->GetVertices();
    for (std::size_t v = 0; v < vertexCount; ++v) {
        const float x = vertices->GetValues(v, std::size_t(px))[0].AsFloat();
        const float y = vertices->GetValues(v, std::size_t(py))[0].AsFloat();
        const float z = vertices->GetValues(v, std::size_t(pz))[0].AsFloat();
        out[v].position = Math::Point(-x * options.scale + options.offset.x, y * options.scale + options.offset.y,
            z * options.scale + options.offset.z);
        float* rgba[4] = { &out[v].sourceColor.r, &out[v].sourceColor.g, &out[v].sourceColor.b, &out[v].sourceColor.a };
        for (int k = 0; k < 4; ++k) {
            if (colour[k] < 0)
                continue;
            const MeshLib::PLYValue value = vertices->GetValues(v, std::size_t(colour[k]))[0];
            const bool unit = IsFloatType(vertices->properties[std::size_t(colour[k])].type);
            *rgba[k] = std::clamp(unit ? value.AsFloat() : value.AsFloat() / 255.0f, 0.0f, 1.0f);
        }
        if (colour[0] >= 0)
            out[v].color = out[v].adjustedColor = out[v].sourceColor;
    }

    const bool faceUV = pTexcoord >= 0 && faces->properties[std::size_t(pTexcoord)].IsList();
    const bool vertexUV = !faceUV && ps >= 0 && pt >= 0;
    if ((faceUV || vertexUV) && !object->CreateTextureCooridnates(static_cast<unsigned>(triangleCount)))
        return Fail("Memory error", GetPath());
    RenderableFace* triangles = object->GetFaces();
    RenderableTextureCoordinates* uv = object->GetTextureCoordinates();
    std::size_t t = 0;
    for (std::size_t f = 0; f < std::size_t(faces->count); ++f) {
        const MeshLib::PLYElement::Span corners = faces->GetValues(f, std::size_t(pIndices));
        MeshLib::PLYElement::Span coordinates;
        if (faceUV) {
            coordinates = faces->GetValues(f, std::size_t(pTexcoord));
            if (coordinates.size != 2 * corners.size)
                return Fail("Unsupported number of texture coordinates", GetPath());
        }
        // A fan from the first corner; polygons of scanners are convex.
        for (std::size_t k = 1; k + 1 < corners.size; ++k, ++t) {
            const std::size_t corner[3] = { 0, k, k + 1 };
            RenderableFace& face = triangles[t];
            face.flags = RenderableFace::Smooth;
            for (int c = 0; c < 3; ++c) {
                const int slot = options.flipWinding ? 2 - c : c;
                face.indices[slot] = corners[corner[c]].AsUInt();
                if (faceUV) {
                    uv[t].uv[slot][0] = coordinates[2 * corner[c]].AsFloat();
                    uv[t].uv[slot][1] = 1.0f - coordinates[2 * corner[c] + 1].AsFloat();
                } else if (vertexUV) {
                    const std::size_t vertex = face.indices[slot];
                    uv[t].uv[slot][0] = vertices->GetValues(vertex, std::size_t(ps))[0].AsFloat();
                    uv[t].uv[slot][1] = 1.0f - vertices->GetValues(vertex, std::size_t(pt))[0].AsFloat();
                }
            }
        }
    }
    return { object.release() };
}

} // namespace Zelk::Geometry::Importers
