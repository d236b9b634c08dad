#include "zelk/geometry/GeometryObject.h"

#include "zelk/math/BoxGrid.h"
#include "zelk/utils/Log.h"

#include <QElapsedTimer>

#include <cmath>

namespace Zelk::Geometry {

namespace {

// Cells per axis: one more than whole cell sizes fit, at least 4. Non-finite sizes (a corrupt
// vertex) get the minimum rather than an undefined conversion.
int CellsAlong(float size, float cellSize)
{
    const double n = std::trunc(static_cast<double>(size) / static_cast<double>(cellSize)) + 1.0;
    if (!std::isfinite(n) || n < 4.0)
        return 4;
    return n > 1.0e6 ? 1000000 : static_cast<int>(n);
}

} // namespace

void GeometryObject::DistributeIntoCells(
    Math::BoundingBox& parent, const Math::Point& origin, const Math::Point& cell, const int count[3], int& number) const
{
    const RenderableVertex* vertices = GetVertices();
    const RenderableFace* faces = GetFaces();
    Math::DistributeIntoGrid(
        parent, count,
        [&](int ix, int iy, int iz, int level) {
            const Math::Point cellMin = origin
                + Math::Point(static_cast<float>(ix) * cell.x, static_cast<float>(iy) * cell.y,
                    static_cast<float>(iz) * cell.z);
            return Math::BoundingBox(cellMin, cellMin + cell, level);
        },
        [&](int v) -> const Math::Point& { return vertices[v].position; },
        [&](int f, int k) -> const Math::Point& { return vertices[faces[f].indices[k]].position; }, number);
}

void GeometryObject::CalculateBoundBox()
{
    if (m_boundBoxCalculated)
        return;
    m_boundBoxCalculated = true;
    m_boundBox.children.clear();
    m_boundBox.vertices.clear();
    m_boundBox.faces.clear();
    QElapsedTimer timer;
    timer.start();
    const unsigned vertexCount = GetVertexCount();
    const unsigned faceCount = GetFaceCount();
    Utils::Log("Calculate bound box %d faces %d vertices", static_cast<int>(faceCount),
        static_cast<int>(vertexCount));

    // Faces with a corner outside the vertex array can be placed in no cell; they stay unlisted.
    const RenderableFace* faces = GetFaces();
    m_boundBox.vertices.reserve(vertexCount);
    m_boundBox.faces.reserve(faceCount);
    for (unsigned i = 0; i < vertexCount; ++i)
        m_boundBox.vertices.push_back(static_cast<int>(i));
    for (unsigned f = 0; f < faceCount; ++f) {
        const auto& c = faces[f].indices;
        if (c[0] < vertexCount && c[1] < vertexCount && c[2] < vertexCount)
            m_boundBox.faces.push_back(static_cast<int>(f));
    }

    const Math::Point margin(0.002f, 0.002f, 0.002f);
    const Math::Point size = (m_boundBox.max - m_boundBox.min) + margin;
    const int nx = CellsAlong(size.x, 40.0f);
    const int ny = CellsAlong(size.y, 40.0f);
    const int nz = CellsAlong(size.z, 40.0f);
    const Math::Point cell(
        size.x / static_cast<float>(nx), size.y / static_cast<float>(ny), size.z / static_cast<float>(nz));
    const Math::Point origin = m_boundBox.min - Math::Point(0.001f, 0.001f, 0.001f);

    int number = m_boundBox.level + 1;
    const int count[3] = { nx, ny, nz };
    DistributeIntoCells(m_boundBox, origin, cell, count, number);
    for (Math::BoundingBox& child : m_boundBox.children)
        SubdivideBoundBox(child, 20.0f, number, 4);
    Utils::Log("Bound box calculated in %d ms", static_cast<int>(timer.elapsed()));
}

void GeometryObject::SubdivideBoundBox(Math::BoundingBox& cell, float cellSize, int number, int depth)
{
    if (depth == 0 || cell.vertices.size() < 50 || cell.faces.size() < 50)
        return;
    const Math::Point size = cell.max - cell.min;
    const int nx = CellsAlong(size.x, cellSize);
    const int ny = CellsAlong(size.y, cellSize);
    const int nz = CellsAlong(size.z, cellSize);
    const Math::Point sub(
        size.x / static_cast<float>(nx), size.y / static_cast<float>(ny), size.z / static_cast<float>(nz));
    const int count[3] = { nx, ny, nz };
    DistributeIntoCells(cell, cell.min, sub, count, number);
    for (Math::BoundingBox& child : cell.children)
        SubdivideBoundBox(child, cellSize * 0.5f, number, depth - 1);
}

} // namespace Zelk::Geometry
