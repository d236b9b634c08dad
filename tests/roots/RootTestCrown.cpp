#include "RootTestCrown.h"

#include "zelk/meshlib/Mesh.h"

#include <glm/geometric.hpp>

#include <cmath>
#include <vector>

namespace RootTest {

namespace {

constexpr double kPi = 3.14159265358979323846;

// Two unit vectors across the axis.
void Across(const glm::dvec3& axis, glm::dvec3& u, glm::dvec3& v)
{
    const glm::dvec3 helper = std::fabs(axis.x) < 0.9 ? glm::dvec3(1, 0, 0) : glm::dvec3(0, 1, 0);
    u = glm::normalize(glm::cross(axis, helper));
    v = glm::cross(axis, u);
}

} // namespace

std::unique_ptr<MeshLib::Mesh> MakeCrown(const glm::dvec3& base, const glm::dvec3& axisIn, int segments, int rings)
{
    const glm::dvec3 axis = glm::normalize(axisIn);
    glm::dvec3 u, v;
    Across(axis, u, v);
    auto mesh = std::make_unique<MeshLib::Mesh>();
    std::vector<MeshLib::Vertex*> grid;
    for (int k = 0; k < rings; ++k) {
        // From the neck (k = 0) toward the tip.
        const double t = 0.5 * kPi * k / rings;
        const double radius = 4.0 * std::cos(t);
        const double depth = 7.0 * std::sin(t);
        for (int j = 0; j < segments; ++j) {
            const double a = 2.0 * kPi * j / segments;
            grid.push_back(mesh->AddVertex(base - depth * axis + radius * (std::cos(a) * u + std::sin(a) * v)));
        }
    }
    MeshLib::Vertex* tip = mesh->AddVertex(base - 7.0 * axis);
    const auto at = [&](int k, int j) { return grid[static_cast<std::size_t>(k * segments + (j % segments))]; };
    const auto triangle = [&](MeshLib::Vertex* a, MeshLib::Vertex* b, MeshLib::Vertex* c) {
        MeshLib::Vertex* corners[3] = { a, b, c };
        mesh->AddPolygon(corners, 3, false);
    };
    // Outward: around the axis counter-clockwise seen from the root side, toward the tip.
    for (int k = 0; k + 1 < rings; ++k)
        for (int j = 0; j < segments; ++j) {
            triangle(at(k, j), at(k + 1, j + 1), at(k, j + 1));
            triangle(at(k, j), at(k + 1, j), at(k + 1, j + 1));
        }
    for (int j = 0; j < segments; ++j)
        triangle(tip, at(rings - 1, j + 1), at(rings - 1, j));
    for (MeshLib::Vertex* vertex : mesh->GetVertexList()) {
        vertex->SetColor(1, MeshLib::Color { 0.8f, 0.7f, 0.6f, 1.0f });
        vertex->SetOriginal(true);
    }
    for (MeshLib::Polygon* polygon : mesh->GetPolygonList())
        polygon->SetOriginal(true);
    return mesh;
}

Zelk::Roots::RootToothAxis MakeAxis(unsigned toothIndex, const glm::dvec3& base, const glm::dvec3& axisIn)
{
    const glm::dvec3 axis = glm::normalize(axisIn);
    glm::dvec3 u, v;
    Across(axis, u, v);
    Zelk::Roots::RootToothAxis tooth;
    tooth.toothIndex = toothIndex;
    tooth.upperJaw = toothIndex < 16;
    tooth.longAxis[0] = base + 8.0 * axis;
    tooth.longAxis[1] = base - 5.0 * axis;
    const glm::dvec3 middle = base - 4.0 * axis;
    tooth.references[0] = middle + 3.0 * u;
    tooth.references[1] = middle - 3.0 * u;
    tooth.references[2] = middle + 3.0 * v;
    tooth.references[3] = middle - 3.0 * v;
    return tooth;
}

} // namespace RootTest
