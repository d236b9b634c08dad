// Template roots: which tooth uses which, and the closed whole-tooth shapes themselves.
#include "zelk/roots/RootTemplates.h"

#include "zelk/math/MathConstants.h"
#include "zelk/meshlib/Mesh.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>
#include <vector>

namespace Zelk::Roots {

namespace {

// The measures of one template: crown length (from the neck at z = 0 to the crown end), root
// length, the widths across (x, mesio-distal) and along (y, bucco-lingual), and the resolution.
struct ToothShape {
    int position; // FDI number of the template
    double crownLength;
    double rootLength;
    double widthX;
    double widthY;
    int segments;
    int rings;
};

// Within the extents the templates keep: upper crowns end at -6 to -11 and roots at +9 to +16.5;
// lower crowns at +7.5 to +9.5 and roots at -8 to -16.7. Triangles: 2 * segments * rings.
const ToothShape kShapes[] = {
    { 11, 10.5, 13.0, 8.5, 7.0, 46, 43 },
    { 12, 9.0, 13.0, 6.5, 6.0, 46, 43 },
    { 13, 10.0, 16.5, 7.5, 8.0, 48, 60 },
    { 14, 8.5, 14.0, 7.0, 9.0, 56, 70 },
    { 15, 8.0, 14.0, 6.5, 9.0, 56, 70 },
    { 16, 7.5, 13.0, 10.0, 11.0, 64, 130 },
    { 17, 7.0, 12.0, 9.0, 11.0, 64, 120 },
    { 18, 6.5, 11.0, 8.5, 10.0, 64, 100 },
    { 23, 10.5, 16.0, 7.8, 8.2, 48, 60 },
    { 31, 9.0, 12.5, 5.0, 6.0, 46, 43 },
    { 32, 9.5, 14.0, 5.5, 6.5, 46, 43 },
    { 33, 9.5, 16.7, 7.0, 7.5, 48, 60 },
    { 34, 8.5, 14.0, 7.0, 7.5, 56, 70 },
    { 35, 8.0, 14.5, 7.0, 8.0, 56, 70 },
    { 36, 7.5, 14.0, 11.0, 10.5, 64, 130 },
    { 37, 7.5, 13.0, 10.5, 10.0, 64, 120 },
    { 38, 7.5, 11.0, 10.0, 9.5, 64, 100 },
};

const ToothShape* FindShape(const std::string& fileName)
{
    const std::string prefix = ":/roots/";
    if (fileName.size() != prefix.size() + 6 || fileName.compare(0, prefix.size(), prefix) != 0
        || fileName.compare(prefix.size() + 2, 4, ".stl") != 0)
        return nullptr;
    const char a = fileName[prefix.size()], b = fileName[prefix.size() + 1];
    if (a < '0' || a > '9' || b < '0' || b > '9')
        return nullptr;
    const int position = (a - '0') * 10 + (b - '0');
    for (const ToothShape& shape : kShapes)
        if (shape.position == position)
            return &shape;
    return nullptr;
}

// The share of the half-widths at height z: a rounded crown swelling a little above the neck, a
// root tapering to its apex.
double Profile(const ToothShape& shape, double z)
{
    if (z <= 0.0) {
        const double t = std::min(1.0, -z / shape.crownLength); // 0 at the neck, 1 at the crown end
        return (0.85 + 0.15 * std::sin(Math::kPi * std::min(1.0, t * 1.4))) * std::sqrt(std::max(0.0, 1.0 - std::pow(t, 6.0)));
    }
    const double t = std::min(1.0, z / shape.rootLength);
    return 0.85 * std::pow(1.0 - t, 0.8);
}

// A closed surface of revolution around z with an elliptic section, faces turned outward; upper
// teeth have their crown toward -z, lower teeth toward +z.
std::unique_ptr<MeshLib::Mesh> BuildShape(const ToothShape& shape)
{
    auto mesh = std::make_unique<MeshLib::Mesh>();
    const bool upper = shape.position < 30;
    const double sign = upper ? 1.0 : -1.0;
    const int segments = shape.segments, rings = shape.rings;
    mesh->Reserve(static_cast<std::size_t>(segments * rings + 2), static_cast<std::size_t>(2 * segments * rings));
    const double bottom = -shape.crownLength, top = shape.rootLength;
    std::vector<MeshLib::Vertex*> grid(static_cast<std::size_t>(segments * rings));
    for (int k = 0; k < rings; ++k) {
        const double z = bottom + (top - bottom) * (k + 1) / (rings + 1);
        const double s = Profile(shape, z);
        for (int j = 0; j < segments; ++j) {
            const double a = 2.0 * Math::kPi * j / segments;
            // Stored as the STL reader stores a file: x mirrored.
            grid[static_cast<std::size_t>(k * segments + j)] = mesh->AddVertex(
                -0.5 * shape.widthX * s * std::cos(a), 0.5 * shape.widthY * s * std::sin(a), sign * z);
        }
    }
    MeshLib::Vertex* crownEnd = mesh->AddVertex(0.0, 0.0, sign * bottom);
    MeshLib::Vertex* rootEnd = mesh->AddVertex(0.0, 0.0, sign * top);
    const auto at = [&](int k, int j) { return grid[static_cast<std::size_t>(k * segments + (j % segments))]; };
    // The x mirror and the flip of a lower tooth each turn the winding over.
    const bool flip = upper;
    const auto triangle = [&](MeshLib::Vertex* a, MeshLib::Vertex* b, MeshLib::Vertex* c) {
        MeshLib::Vertex* corners[3] = { a, flip ? c : b, flip ? b : c };
        mesh->AddPolygon(corners, 3, false);
    };
    for (int k = 0; k + 1 < rings; ++k)
        for (int j = 0; j < segments; ++j) {
            triangle(at(k, j), at(k, j + 1), at(k + 1, j + 1));
            triangle(at(k, j), at(k + 1, j + 1), at(k + 1, j));
        }
    for (int j = 0; j < segments; ++j) {
        triangle(crownEnd, at(0, j + 1), at(0, j));
        triangle(rootEnd, at(rings - 1, j), at(rings - 1, j + 1));
    }
    for (MeshLib::Vertex* v : mesh->GetVertexList())
        v->SetOriginal(true);
    for (MeshLib::Polygon* p : mesh->GetPolygonList())
        p->SetOriginal(true);
    return mesh;
}

std::mutex& CacheMutex()
{
    static std::mutex mutex;
    return mutex;
}

// Built once per template and kept for the program's life.
const MeshLib::Mesh* GetCachedShape(const std::string& fileName)
{
    const ToothShape* shape = FindShape(fileName);
    if (!shape)
        return nullptr;
    static std::map<int, std::unique_ptr<MeshLib::Mesh>> cache;
    std::lock_guard<std::mutex> lock(CacheMutex());
    std::unique_ptr<MeshLib::Mesh>& entry = cache[shape->position];
    if (!entry)
        entry = BuildShape(*shape);
    return entry.get();
}

} // namespace

std::string RootTemplates::GetTemplateFileName(unsigned toothIndex)
{
    int position;
    if (toothIndex <= 7)
        position = 11 + static_cast<int>(toothIndex);
    else if (toothIndex <= 9)
        position = 11 + static_cast<int>(toothIndex - 8);
    else if (toothIndex == 10)
        position = 23;
    else if (toothIndex <= 15)
        position = 11 + static_cast<int>(toothIndex - 8);
    else if (toothIndex <= 23)
        position = 31 + static_cast<int>(toothIndex - 16);
    else if (toothIndex <= 31)
        position = 31 + static_cast<int>(toothIndex - 24);
    else
        return std::string();
    return ":/roots/" + std::to_string(position) + ".stl";
}

double RootTemplates::GetWidthFactor(unsigned toothIndex)
{
    if (toothIndex > 31)
        return 0.8;
    const unsigned place = toothIndex % 8 + 1;
    if (place <= 3)
        return 0.8;
    return place <= 5 ? 0.7 : 0.75;
}

std::unique_ptr<MeshLib::Mesh> RootTemplates::LoadTemplate(const std::string& fileName)
{
    auto mesh = std::make_unique<MeshLib::Mesh>();
    if (const MeshLib::Mesh* shape = GetCachedShape(fileName)) {
        // Append only reads the shape, so several threads may copy it at once.
        mesh->Reserve(shape->GetVertexCount(), shape->GetPolygonCount());
        mesh->Append(shape);
        for (MeshLib::Vertex* v : mesh->GetVertexList())
            v->SetOriginal(true);
        for (MeshLib::Polygon* p : mesh->GetPolygonList())
            p->SetOriginal(true);
    }
    return mesh;
}

std::unique_ptr<MeshLib::Mesh> RootTemplates::LoadTemplateBelow(
    const std::string& fileName, const glm::dvec3& origin, const glm::dvec3& normal, double margin)
{
    auto mesh = std::make_unique<MeshLib::Mesh>();
    const MeshLib::Mesh* shape = GetCachedShape(fileName);
    if (!shape)
        return mesh;
    mesh->Reserve(shape->GetVertexCount(), shape->GetPolygonCount());
    std::vector<MeshLib::Vertex*> copies(shape->GetVertexCount(), nullptr);
    const auto below = [&](const MeshLib::Vertex* v) {
        const glm::dvec3 r = v->GetPosition() - origin;
        return r.x * normal.x + r.y * normal.y + r.z * normal.z < margin;
    };
    for (const MeshLib::Polygon* polygon : shape->GetPolygonList()) {
        const auto corners = polygon->GetVertices();
        if (std::none_of(corners.begin(), corners.end(), below))
            continue;
        MeshLib::Vertex* added[3] = {};
        for (std::size_t i = 0; i < 3 && i < corners.size(); ++i) {
            MeshLib::Vertex*& copy = copies[corners[i]->GetIndex()];
            if (!copy) {
                copy = mesh->AddVertex(corners[i]->GetPosition());
                copy->SetOriginal(true);
            }
            added[i] = copy;
        }
        if (MeshLib::Polygon* p = mesh->AddPolygon(added, 3, false))
            p->SetOriginal(true);
    }
    return mesh;
}

std::size_t RootTemplates::GetTemplateTriangleCount(const std::string& fileName)
{
    const MeshLib::Mesh* shape = GetCachedShape(fileName);
    return shape ? shape->GetPolygonCount() : 0;
}

} // namespace Zelk::Roots
