#include "zelk/meshlib/PLYFormat.h"

#include "zelk/meshlib/FileBytes.h"
#include "zelk/meshlib/FileNumbers.h"
#include "zelk/meshlib/Logging.h"
#include "zelk/meshlib/Mesh.h"
#include "zelk/meshlib/MeshFile.h"
#include "zelk/meshlib/PLYFile.h"
#include "zelk/meshlib/PolygonAdder.h"

#include <glm/vec2.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <map>
#include <vector>
#include <string_view>
#include <ostream>

namespace MeshLib {

namespace {

enum Component { X, Y, Z, Red, Green, Blue, Alpha, ComponentCount };

int ComponentOf(const std::string& name)
{
    if (name == "x")
        return X;
    if (name == "y")
        return Y;
    if (name == "z")
        return Z;
    if (name == "r" || name == "red")
        return Red;
    if (name == "g" || name == "green")
        return Green;
    if (name == "b" || name == "blue")
        return Blue;
    if (name == "a" || name == "alpha")
        return Alpha;
    return -1;
}

int ToByte(float channel)
{
    const float scaled = std::round(channel * 255.0f);
    if (!(scaled > 0.0f))
        return 0;
    return scaled > 255.0f ? 255 : static_cast<int>(scaled);
}

// The rows an element's body holds: none without properties.
std::size_t RowsOf(const PLYElement& element)
{
    return element.count > 0 && !element.properties.empty() ? static_cast<std::size_t>(element.count) : 0;
}

} // namespace

bool LoadPLY(Mesh* mesh, const std::filesystem::path& path)
{
    std::string bytes;
    if (!ReadFileBytes(path, bytes)) {
        MESHLIB_LOG_ERROR("Could not read PLY header");
        return false;
    }
    return LoadPLYBytes(mesh, bytes.data(), bytes.size(), path.string());
}

bool LoadPLYBytes(Mesh* mesh, const char* data, std::size_t size, const std::string& name)
{
    const std::string_view bytes(data, size);
    PLYData ply;
    std::size_t bodyOffset = 0;
    std::string error;
    if (!ReadPLYHeader(ply, bytes.data(), bytes.size(), bodyOffset, &error)) {
        MESHLIB_LOG_ERROR("Could not read PLY header", name, error);
        return false;
    }
    if (ply.encoding == PLYEncoding::None) {
        MESHLIB_LOG_ERROR("Invalid format", name);
        return false;
    }
    // The first element gives the vertices, the second the faces; their rows are kept only as
    // the values the mesh takes (a generic value per property would hold ten times the file).
    const PLYElement* vertexElement = ply.elements.empty() ? nullptr : &ply.elements[0];
    const PLYElement* faceElement = ply.elements.size() > 1 ? &ply.elements[1] : nullptr;
    // Most converters name the corner list "vertex_index".
    int cornerProperty = faceElement ? faceElement->FindProperty("vertex_indices") : -1;
    if (faceElement && cornerProperty < 0)
        cornerProperty = faceElement->FindProperty("vertex_index");
    if (cornerProperty >= 0 && !faceElement->properties[std::size_t(cornerProperty)].IsList())
        cornerProperty = -1;
    const int texcoordProperty = faceElement ? faceElement->FindProperty("texcoord") : -1;
    std::vector<int> components(vertexElement ? vertexElement->properties.size() : 0);
    for (std::size_t p = 0; p < components.size(); ++p)
        components[p] = ComponentOf(vertexElement->properties[p].name);

    std::vector<glm::dvec3> positions;
    std::vector<Color> colors;
    // The row's position, mirrored in X like every mesh file the library reads and writes, and colour.
    const auto readVertex = [&](const PLYRow& row, std::size_t) {
        // Reserved once the reader has found the count to fit the bytes.
        if (positions.empty()) {
            positions.reserve(RowsOf(*vertexElement));
            colors.reserve(RowsOf(*vertexElement));
        }
        double position[3] = {0.0, 0.0, 0.0};
        float color[4] = {1.0f, 1.0f, 1.0f, 1.0f};
        bool alphaSeen = false;
        for (std::size_t p = 0; p < components.size(); ++p) {
            if (components[p] < 0)
                continue;
            const PLYElement::Span values = row.Get(*vertexElement, p);
            if (values.size == 0)
                continue;
            if (components[p] <= Z)
                position[components[p]] = values[0].AsDouble();
            else
                color[components[p] - Red] = values[0].AsFloat();
            if (components[p] == Alpha)
                alphaSeen = true;
        }
        // Byte colours: any channel above 1.1 means the whole colour is on the 0..255 scale.
        if (double(color[0]) > 1.1 || double(color[1]) > 1.1 || double(color[2]) > 1.1 || double(color[3]) > 1.1) {
            for (float& channel : color)
                channel *= 0.003921569f;
        }
        if (!alphaSeen)
            color[3] = 1.0f;
        positions.emplace_back(-position[0], position[1], position[2]);
        colors.push_back(Color{color[0], color[1], color[2], color[3]});
        return true;
    };
    std::vector<std::uint32_t> cornerIndices;
    std::vector<std::size_t> cornerStarts;
    std::vector<float> texcoordValues;
    std::vector<std::size_t> texcoordStarts;
    const auto readFace = [&](const PLYRow& row, std::size_t) {
        if (cornerStarts.empty()) {
            cornerStarts.reserve(RowsOf(*faceElement) + 1);
            cornerIndices.reserve(3 * RowsOf(*faceElement));
        }
        cornerStarts.push_back(cornerIndices.size());
        const PLYElement::Span corners = row.Get(*faceElement, static_cast<std::size_t>(cornerProperty));
        for (std::size_t j = 0; j < corners.size; ++j)
            cornerIndices.push_back(corners[j].AsUInt());
        if (texcoordProperty >= 0) {
            texcoordStarts.push_back(texcoordValues.size());
            const PLYElement::Span texcoords = row.Get(*faceElement, static_cast<std::size_t>(texcoordProperty));
            for (std::size_t j = 0; j < texcoords.size; ++j)
                texcoordValues.push_back(texcoords[j].AsFloat());
        }
        return true;
    };
    const auto skipRow = [](const PLYRow&, std::size_t) { return true; };
    std::size_t elementStart = bodyOffset;
    for (const PLYElement& element : ply.elements) {
        PLYRowVisitor visit = skipRow;
        if (&element == vertexElement)
            visit = readVertex;
        else if (&element == faceElement && cornerProperty >= 0)
            visit = readFace;
        std::size_t consumed = 0;
        if (!ReadPLYRows(ply.encoding, element, bytes.data() + elementStart, bytes.size() - elementStart, visit,
                consumed, &error)) {
            MESHLIB_LOG_ERROR("Could not read PLY content", name, error);
            return false;
        }
        elementStart += consumed;
    }
    if (ply.elements.empty()) {
        MESHLIB_LOG_ERROR("MeshLib::LoadPLY -", name + ":", kNoSurfaceReason);
        return false;
    }
    cornerStarts.push_back(cornerIndices.size());
    if (texcoordProperty >= 0)
        texcoordStarts.push_back(texcoordValues.size());

    const std::size_t vertexRows = positions.size();
    const std::size_t faceRows = faceElement ? RowsOf(*faceElement) : 0;
    if (faceRows > 0 && cornerProperty < 0) {
        std::string names;
        for (const PLYProperty& property : faceElement->properties)
            names += (names.empty() ? "" : ", ") + property.name;
        MESHLIB_LOG_ERROR("Could not read PLY content", name, "element", faceElement->name,
                          "has no corner list \"vertex_indices\" or \"vertex_index\"; its properties:", names);
        return false;
    }

    // Every corner is checked before the mesh is touched, so a bad file adds nothing.
    if (cornerProperty >= 0) {
        for (std::size_t row = 0; row < faceRows; ++row) {
            for (std::size_t j = cornerStarts[row]; j < cornerStarts[row + 1]; ++j) {
                if (cornerIndices[j] >= vertexRows) {
                    MESHLIB_LOG_ERROR("Could not read PLY content", name, "corner index outside the vertices in face", row);
                    return false;
                }
            }
        }
    }

    mesh->Reserve(mesh->GetVertexCount() + vertexRows, mesh->GetPolygonCount() + faceRows);
    PolygonAdder adder(mesh, "MeshLib::LoadPLY", name);
    // Each vertex's weld search starts its memory loads early (bucket, entry, vertex, issued some
    // rows apart), so that several are under way.
    constexpr std::size_t kPrefetchDistance = 4;
    std::vector<Vertex*> vertices;
    vertices.reserve(vertexRows);
    for (std::size_t row = 0; row < vertexRows; ++row) {
        for (int step = 0; step < 3; ++step) {
            const std::size_t ahead = row + kPrefetchDistance * std::size_t(3 - step);
            if (ahead < vertexRows)
                mesh->PrefetchPosition(mesh->GetPositionKey(positions[ahead]), step);
        }
        Vertex* vertex = mesh->AddVertex(positions[row]);
        vertex->SetColor(0, colors[row]);
        vertex->SetColor(1, colors[row]);
        vertices.push_back(vertex);
    }
    std::vector<glm::dvec3>().swap(positions);
    std::vector<Color>().swap(colors);

    if (cornerProperty < 0)
        return adder.Finish();
    std::vector<Vertex*> corners;
    for (std::size_t row = 0; row < faceRows; ++row) {
        const bool listed = texcoordProperty >= 0;
        const float* texcoords = listed ? texcoordValues.data() + texcoordStarts[row] : nullptr;
        const std::size_t texcoordCount = listed ? texcoordStarts[row + 1] - texcoordStarts[row] : 0;
        corners.clear();
        for (std::size_t j = 0; j < cornerStarts[row + 1] - cornerStarts[row]; ++j) {
            Vertex* vertex = vertices[cornerIndices[cornerStarts[row] + j]];
            // A list shorter than the corners leaves the corners without a pair at (0, 0).
            if (2 * j + 1 < texcoordCount)
                vertex->SetTextureCoordinate(glm::vec2(texcoords[2 * j], 1.0f - texcoords[2 * j + 1]));
            else
                vertex->SetTextureCoordinate(glm::vec2(0.0f, 0.0f));
            corners.push_back(vertex);
        }
        adder.Add(corners, false);
    }
    return adder.Finish();
}


bool SavePLY(const Mesh* mesh, const std::filesystem::path& path)
{
    // Positions go as floats, which every reader takes, unless floats would lose vertices.
    const bool doubles = FloatLosesVertices(mesh);
    using FileNumbers::FormatExact;
    using FileNumbers::FormatGeneral;
    return WriteFileSafely(path, [&](std::ostream& stream) {
        // Every polygon whole: the corner count is a uchar, as most readers expect, unless a polygon
        // has more corners than that holds.
        std::vector<std::vector<std::uint32_t>> faces;
        faces.reserve(mesh->GetPolygonCount());
        std::size_t mostCorners = 0;
        for (Polygon* polygon : mesh->GetPolygonList()) {
            std::vector<std::uint32_t> face;
            for (Vertex* corner : polygon->GetVertexList())
                face.push_back(corner->GetIndex());
            mostCorners = std::max(mostCorners, face.size());
            faces.push_back(std::move(face));
        }
        const char* countType = mostCorners <= 255 ? "uchar" : "uint";
        std::string text = "ply\nformat ascii 1.0\ncomment VEXAPLAN generated\nelement vertex " +
                           std::to_string(mesh->GetVertexCount()) +
                           (doubles ? "\nproperty double x\nproperty double y\nproperty double z\n"
                                    : "\nproperty float x\nproperty float y\nproperty float z\n") +
                           "property float nx\nproperty float ny\nproperty float nz\n"
                           "property uchar red\nproperty uchar green\nproperty uchar blue\nproperty uchar alpha\n"
                           "element face " +
                           std::to_string(faces.size()) + "\nproperty list " + countType + " int vertex_indices\nend_header\n";
        for (Vertex* vertex : mesh->GetVertexList()) {
            const glm::dvec3& p = vertex->GetPosition();
            glm::dvec3 n = vertex->ComputeNormal();
            // A vertex without area has no normal; other readers choke on "nan".
            if (!std::isfinite(n.x) || !std::isfinite(n.y) || !std::isfinite(n.z))
                n = glm::dvec3(0.0);
            const Color& c = vertex->GetColor(1);
            // Mirrored back in X as SaveSTL does, so that a model read from either format and
            // written to either keeps its handedness. The mirror turns the corner order's
            // handedness, so the normal that agrees with the corners in the file is the mirrored
            // normal reversed. Adding 0 turns -0 into 0.
            // Each position is the float (or double) the header names, in the shortest text that
            // reads back to it. Six digits would weld points 0.0002 apart at 100 mm.
            text += (doubles ? FormatExact(-p.x + 0.0) + ' ' + FormatExact(p.y) + ' ' + FormatExact(p.z)
                             : FormatExact(float(-p.x) + 0.0f) + ' ' + FormatExact(float(p.y)) + ' ' + FormatExact(float(p.z))) + ' ' +
                    FormatGeneral(n.x + 0.0, 6) + ' ' + FormatGeneral(-n.y + 0.0, 6) + ' ' + FormatGeneral(-n.z + 0.0, 6) + ' ' +
                    std::to_string(ToByte(c.red)) + ' ' + std::to_string(ToByte(c.green)) + ' ' +
                    std::to_string(ToByte(c.blue)) + ' ' + std::to_string(ToByte(c.alpha)) + '\n';
            if (text.size() > 65536) {
                stream << text;
                text.clear();
            }
        }
        for (const std::vector<std::uint32_t>& face : faces) {
            text += std::to_string(face.size());
            for (std::uint32_t index : face)
                text += ' ' + std::to_string(index);
            text += '\n';
            if (text.size() > 65536) {
                stream << text;
                text.clear();
            }
        }
        stream << text;
        return static_cast<bool>(stream);
    });
}

} // namespace MeshLib
