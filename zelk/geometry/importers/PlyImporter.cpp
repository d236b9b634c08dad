/*
 * Turns the bytes of a PLY file into one GeometryObject. Import checks the header, looks up the
 * properties it needs, then hands the rows of each element, in file order, to a small visitor for
 * vertices, faces or rows to skip. The visitors share their state through Import's locals: the row
 * number, the start of the current element, the bytes already released and the triangle count.
 * That count sizes the face arrays, so the faces can be filled only after the whole body has been
 * read once. Every failure leaves through Fail with an empty result.
 */
#include "zelk/geometry/importers/PlyImporter.h"

#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/importers/DistinctPositions.h"
#include "zelk/geometry/importers/ImportFile.h"
#include "zelk/geometry/importers/ImportOptions.h"
#include "zelk/meshlib/MeshFile.h"
#include "zelk/meshlib/PLYFile.h"
#include "zelk/utils/LargeBlock.h"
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
    // The character is taken as unsigned because std::tolower is undefined for negative values,
    // which a plain char above 127 can be.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

// Gives the index of the first property, in the file's order, that matches one of the names, or
// -1. The order of the names sets no preference: with both "u" and "s" declared, the one declared
// earlier wins. Only the property's name is lowered, so the names passed in must be lower case.
int FindProperty(const MeshLib::PLYElement& element, std::initializer_list<const char*> names)
{
    for (std::size_t p = 0; p < element.properties.size(); ++p)
        for (const char* name : names)
            if (Lower(element.properties[p].name) == name)
                return static_cast<int>(p);
    return -1;
}

// The result points into ply.elements, so ply must outlive it unchanged. Import also compares this
// address to recognise the element, so a second element of the same name is skipped like an
// unknown one.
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
    // Cleared first, so a file that fails before its vertices are read does not keep the answer of
    // an earlier import.
    m_positionsDistinct = false;
    ImportFile file(QString::fromStdWString(GetPath()));
    const bool opened = file.Open();
    ByteProgress progress(GetProgress(), opened ? file.GetSize() : 0);
    // Set up before the first check that can fail, so that early returns pass through the guard
    // too.
    Utils::ProgressValueGuard guard(GetProgress(), progress.GetFinal());
    if (!opened)
        return Fail("Can't open file", GetPath());
    const char* data = file.GetData();
    const std::size_t size = file.GetSize();
    if (size < 3 || std::memcmp(data, "ply", 3) != 0)
        return Fail("Wrong file header", GetPath());
    MeshLib::PLYData ply;
    std::string error;
    std::size_t bodyOffset = 0;
    if (!MeshLib::ReadPLYHeader(ply, data, size, bodyOffset, &error))
        return Fail(error.empty() ? std::string("Malformed file") : error, GetPath());
    if (ply.encoding == MeshLib::PLYEncoding::None)
        return Fail("Invalid format", GetPath());

    // The rows are read straight into the object's arrays, the file's pages let go behind them:
    // one pass reads the vertices and checks and counts the faces' triangles, a second from the
    // faces' first row fills the triangles.
    const MeshLib::PLYElement* vertices = FindElement(ply, "vertex");
    const MeshLib::PLYElement* faces = FindElement(ply, "face");
    const int px = vertices ? FindProperty(*vertices, { "x" }) : -1;
    const int py = vertices ? FindProperty(*vertices, { "y" }) : -1;
    const int pz = vertices ? FindProperty(*vertices, { "z" }) : -1;
    const int colour[4] = { vertices ? FindProperty(*vertices, { "red", "diffuse_red" }) : -1,
        vertices ? FindProperty(*vertices, { "green", "diffuse_green" }) : -1,
        vertices ? FindProperty(*vertices, { "blue", "diffuse_blue" }) : -1,
        vertices ? FindProperty(*vertices, { "alpha" }) : -1 };
    const int ps = vertices ? FindProperty(*vertices, { "s", "u", "texture_u" }) : -1;
    const int pt = vertices ? FindProperty(*vertices, { "t", "v", "texture_v" }) : -1;
    const int pIndices = faces ? FindProperty(*faces, { "vertex_indices", "vertex_index" }) : -1;
    const int pTexcoord = faces ? FindProperty(*faces, { "texcoord" }) : -1;
    // A scalar property of the right name does not count as a list: its faces are skipped here and
    // the import is refused after the body is read.
    const bool facesListed = pIndices >= 0 && faces->properties[std::size_t(pIndices)].IsList();
    const bool faceUV = pTexcoord >= 0 && faces->properties[std::size_t(pTexcoord)].IsList();
    // Coordinates listed per face win over those per vertex, and the latter need both s and t.
    const bool vertexUV = !faceUV && ps >= 0 && pt >= 0;
    const bool readVertices = vertices && vertices->count > 0 && px >= 0 && py >= 0 && pz >= 0;
    // A negative count becomes 0 before the cast, which would otherwise turn it into a huge size.
    const auto vertexCount = static_cast<std::size_t>(vertices ? std::max(vertices->count, 0) : 0);

    // Owned here until the last line, so every failure in between frees it.
    std::unique_ptr<GeometryObject> object(new (std::nothrow) GeometryObject(GetGeometry(), false));
    if (!object)
        return Fail("Memory error", GetPath());
    std::vector<float> vertexCoordinates; // s, t per vertex, for faces that take theirs
    const ImportOptions& options = GetOptions();
    // Each vertex is made as its row is read: rows the file does not hold touch no memory.
    Utils::LargeArray<RenderableVertex> out;
    bool memoryFailed = false;
    // A scalar is read as a span of one value; an empty list gives 0.
    const auto first = [](const MeshLib::PLYElement::Span& span) { return span.size ? span[0].AsFloat() : 0.0f; };
    std::size_t row = 0;
    std::size_t elementStart = bodyOffset;
    // Pages are let go every MB read: the file's bytes are not held beside the arrays they fill.
    constexpr std::size_t kReleaseBytes = std::size_t(1) << 20;
    std::size_t released = bodyOffset;
    // The offset counts from the start of the current element, so elementStart must be right
    // before any row is visited.
    const auto release = [&](std::size_t offset) {
        const std::size_t at = elementStart + offset;
        if (at >= released + kReleaseBytes) {
            file.ReleaseRange(released, at);
            progress.Set(at);
            released = at;
        }
    };
    const auto readVertex = [&](const MeshLib::PLYRow& values, std::size_t offset) {
        const std::size_t v = row++;
        // Made at the first row, once the reader has found the declared rows can fit the bytes.
        if (v == 0) {
            // An exception is turned into a flag and a false return, which stops the reader; the
            // caller then reports the memory error.
            try {
                if (vertexUV)
                    vertexCoordinates.resize(2 * vertexCount);
            } catch (const std::bad_alloc&) {
                memoryFailed = true;
                return false;
            }
            out.reset(static_cast<RenderableVertex*>(Utils::AllocateLargeBlock(vertexCount * sizeof(RenderableVertex))));
            if (!out) {
                memoryFailed = true;
                return false;
            }
        }
        // The block is raw memory, so the record is constructed before any field is written.
        new (&out[v]) RenderableVertex;
        const float x = first(values.Get(*vertices, std::size_t(px)));
        const float y = first(values.Get(*vertices, std::size_t(py)));
        const float z = first(values.Get(*vertices, std::size_t(pz)));
        // x is mirrored before scale and offset: x = 2 with scale 10 and offset 1 gives -19.
        out[v].position = Math::Point(-x * options.scale + options.offset.x, y * options.scale + options.offset.y,
            z * options.scale + options.offset.z);
        float* rgba[4] = { &out[v].sourceColor.r, &out[v].sourceColor.g, &out[v].sourceColor.b, &out[v].sourceColor.a };
        // Integer channels are divided by 255, so 51 becomes 0.2, while float channels are taken
        // as they are. A channel the file lacks keeps the value the constructor gave it.
        for (int k = 0; k < 4; ++k) {
            if (colour[k] < 0)
                continue;
            const float value = first(values.Get(*vertices, std::size_t(colour[k])));
            const bool unit = IsFloatType(vertices->properties[std::size_t(colour[k])].type);
            *rgba[k] = std::clamp(unit ? value : value / 255.0f, 0.0f, 1.0f);
        }
        if (colour[0] >= 0)
            out[v].color = out[v].adjustedColor = out[v].sourceColor;
        if (vertexUV) {
            vertexCoordinates[2 * v] = first(values.Get(*vertices, std::size_t(ps)));
            vertexCoordinates[2 * v + 1] = first(values.Get(*vertices, std::size_t(pt)));
        }
        release(offset);
        return true;
    };
    // The first fault of the faces, in face order, told once the whole body has read.
    std::string faceFault;
    std::size_t triangleCount = 0;
    const auto countFace = [&](const MeshLib::PLYRow& values, std::size_t offset) {
        release(offset);
        // After a fault the remaining rows are still walked, so an error in reading the body is
        // reported ahead of it.
        if (!faceFault.empty())
            return true;
        const MeshLib::PLYElement::Span corners = values.Get(*faces, std::size_t(pIndices));
        if (corners.size < 3) {
            faceFault = "Unsupported number of face indexes";
            return true;
        }
        // Every index is checked here, which lets the second pass index the vertex arrays without
        // checking again.
        for (std::size_t c = 0; c < corners.size; ++c) {
            if (corners[c].AsDouble() < 0 || corners[c].AsDouble() >= double(vertexCount)) {
                faceFault = "Vertex index out of range";
                return true;
            }
        }
        // A fan over n corners makes n - 2 triangles: 3 for a pentagon. The filling loop must make
        // the same number.
        triangleCount += corners.size - 2;
        return true;
    };
    const auto skipRow = [&](const MeshLib::PLYRow&, std::size_t offset) {
        release(offset);
        return true;
    };
    std::size_t facesStart = 0;
    // Unused elements are read as well, since the next element's start is known only from the
    // bytes this one consumed.
    for (const MeshLib::PLYElement& element : ply.elements) {
        MeshLib::PLYRowVisitor visit = skipRow;
        if (&element == vertices && readVertices)
            visit = readVertex;
        else if (&element == faces && facesListed && vertexCount > 0)
            visit = countFace;
        if (&element == faces)
            facesStart = elementStart;
        std::size_t consumed = 0;
        if (!MeshLib::ReadPLYRows(ply.encoding, element, data + elementStart, size - elementStart, visit, consumed,
                &error))
            return Fail(memoryFailed ? std::string("Memory error")
                    : error.empty()  ? std::string("Malformed file")
                                     : error,
                GetPath());
        elementStart += consumed;
        // Known before the faces' arrays are made, so its table is not held beside them.
        if (&element == vertices && readVertices)
            m_positionsDistinct = ArePositionsDistinct(out.get(), vertexCount);
    }

    // The checks from here on come after the body was read. Once past them, the vertex records are
    // complete and the triangle count is final.
    if (!faces || faces->count <= 0)
        return Fail(MeshLib::kNoSurfaceReason, GetPath());
    if (!vertices || vertices->count <= 0)
        return Fail("No vertices", GetPath());
    if (px < 0 || py < 0 || pz < 0)
        return Fail("Vertex position missing", GetPath());
    if (!facesListed)
        return Fail("Vertex indices of face must be list", GetPath());
    if (!faceFault.empty())
        return Fail(faceFault, GetPath());
    // The vertices change owner here, so out must not be read after this; the faces are created
    // next, now that their number is known.
    object->AdoptArrays(std::move(out), static_cast<unsigned>(vertexCount), Utils::LargeArray<RenderableFace>(), 0);
    if (!object->CreateFaces(static_cast<unsigned>(triangleCount)))
        return Fail("Memory error", GetPath());
    if ((faceUV || vertexUV) && !object->CreateTextureCooridnates(static_cast<unsigned>(triangleCount)))
        return Fail("Memory error", GetPath());
    RenderableFace* triangles = object->GetFaces();
    RenderableTextureCoordinates* uv = object->GetTextureCoordinates();
    std::size_t t = 0;
    // Tells a stop made by fillFace from an error of the reader, so that the right reason is
    // logged.
    bool coordinatesFit = true;
    const auto fillFace = [&](const MeshLib::PLYRow& values, std::size_t offset) {
        release(offset);
        const MeshLib::PLYElement::Span corners = values.Get(*faces, std::size_t(pIndices));
        MeshLib::PLYElement::Span coordinates;
        if (faceUV) {
            coordinates = values.Get(*faces, std::size_t(pTexcoord));
            // Each corner needs two values, so a triangle must list exactly 6.
            if (coordinates.size != 2 * corners.size) {
                coordinatesFit = false;
                return false;
            }
        }
        // A fan from the first corner; polygons of scanners are convex.
        for (std::size_t k = 1; k + 1 < corners.size; ++k, ++t) {
            // A quad gives corners 0, 1, 2 and then 0, 2, 3.
            const std::size_t corner[3] = { 0, k, k + 1 };
            RenderableFace& face = triangles[t];
            face.flags = RenderableFace::Smooth;
            for (int c = 0; c < 3; ++c) {
                // With the flip, corners 0, 1, 2 go to slots 2, 1, 0. Texture coordinates use the
                // same slot, so they stay with their corner.
                const int slot = options.flipWinding ? 2 - c : c;
                face.indices[slot] = corners[corner[c]].AsUInt();
                if (faceUV) {
                    uv[t].uv[slot][0] = coordinates[2 * corner[c]].AsFloat();
                    // The second coordinate is turned over: 0.25 in the file is stored as 0.75.
                    uv[t].uv[slot][1] = 1.0f - coordinates[2 * corner[c] + 1].AsFloat();
                } else if (vertexUV) {
                    const std::size_t vertex = face.indices[slot];
                    uv[t].uv[slot][0] = vertexCoordinates[2 * vertex];
                    uv[t].uv[slot][1] = 1.0f - vertexCoordinates[2 * vertex + 1];
                }
            }
        }
        return true;
    };
    // Both go back to the faces' first row, as release measures from them; left at the end of the
    // body, they would keep the second pass from releasing the right pages.
    elementStart = facesStart;
    released = facesStart;
    std::size_t consumed = 0;
    if (!MeshLib::ReadPLYRows(ply.encoding, *faces, data + facesStart, size - facesStart, fillFace, consumed, &error))
        return Fail(coordinatesFit ? error : std::string("Unsupported number of texture coordinates"), GetPath());
    // Ownership passes to the caller.
    return { object.release() };
}

// Speaks of the most recent Import, which sets the flag as soon as the vertices are read.
bool PlyImporter::GivesDistinctPositions() const { return m_positionsDistinct; }

} // namespace Zelk::Geometry::Importers
