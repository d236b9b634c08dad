/*
 * Builds a base onto an open mesh from the part of its border that is off the top level. A scaled
 * outline is placed beyond the border and sampled into two rows of vertices, which become a closed
 * wall. Curved columns then run from the border towards the wall's outline row, neighbouring
 * columns are joined by quads, and their ends are zipped to that row. The wall has to come first
 * because the columns aim at its vertices. Without a border loop or an off-level part the mesh
 * stays unchanged.
 */
#include "zelk/mesh/TemplateBase.h"

#include "zelk/math/Vector.h"
#include "zelk/mesh/BaseRings.h"
#include "zelk/mesh/Mesh.h"
#include "zelk/mesh/MeshBox.h"
#include "zelk/mesh/MeshGeometry.h"
#include "zelk/mesh/Smoothing.h"

#include <algorithm>
#include <cmath>

namespace Zelk::Mesh {

// Unit outline, symmetric about x = 0 and open at the rear, where y is 0.3. The upper one runs
// from negative to positive x and the lower one the other way, matching the opposite z directions
// in which their walls extend.
std::vector<Math::Point> BaseOutline(bool upper)
{
    if (upper)
        return { { -0.86f, 0.3f, 0.0f }, { -1.0f, 0.0f, 0.0f }, { -0.66f, -0.71f, 0.0f }, { 0.0f, -1.01f, 0.0f }, { 0.66f, -0.71f, 0.0f },
            { 1.0f, 0.0f, 0.0f }, { 0.86f, 0.3f, 0.0f } };
    return { { 0.86f, 0.3f, 0.0f }, { 1.0f, 0.0f, 0.0f }, { 0.34f, -0.95f, 0.0f }, { 0.26f, -1.0f, 0.0f }, { 0.2f, -1.03f, 0.0f },
        { 0.11f, -1.05f, 0.0f }, { 0.0f, -1.07f, 0.0f }, { -0.11f, -1.05f, 0.0f }, { -0.2f, -1.03f, 0.0f }, { -0.26f, -1.0f, 0.0f },
        { -0.34f, -0.95f, 0.0f }, { -1.0f, 0.0f, 0.0f }, { -0.86f, 0.3f, 0.0f } };
}

namespace {

// Number of steps of at most 2.5 that cover the segment: a length of 6 gives 3, placed at 0, 2 and
// 4. The end point is left to the next segment.
int SampleCount(const Math::Point& a, const Math::Point& b)
{
    // A short segment still gives its start.
    return std::max(1, static_cast<int>(std::ceil(a.Distance(b) / 2.5f)));
}

// Where the vertical plane through k0 and p meets the row, nearest to p; the row's nearest vertex
// when the plane misses every segment.
Math::Point ColumnTarget(const Mesh& mesh, const std::vector<int>& row, const Math::Point& k0, const Math::Point& p)
{
    // Any height other than zero would do; the point only makes the plane vertical.
    const Math::Point above(p.x, p.y, p.z + 5.0f);
    const Math::Vector normal = NormalizeVector(Math::Vector(p - k0).Cross(Math::Vector(above - k0)));
    bool found = false;
    Math::Point best;
    float bestDistance = 0.0f;
    for (std::size_t i = 0; i + 1 < row.size(); ++i) {
        const Math::Point a = mesh.GetVertexPosition(row[i]);
        const Math::Point b = mesh.GetVertexPosition(row[i + 1]);
        // Fraction of the way from a to b at which the plane is crossed: with a 1 before it and b
        // 3 behind it, u is 0.25. A segment parallel to the plane gives an infinite or NaN u,
        // which the negated test rejects.
        const float u = normal.Dot(Math::Vector(k0 - a)) / normal.Dot(Math::Vector(b - a));
        if (!(u >= 0.0f && u <= 1.0f))
            continue;
        const Math::Point hit = a + (b - a) * u;
        // The plane extends to both sides of k0 and can cross the row more than once, so the
        // crossing nearest to p is taken.
        const float d = hit.Distance(p);
        if (!found || d < bestDistance) {
            found = true;
            best = hit;
            bestDistance = d;
        }
    }
    if (found)
        return best;
    for (int v : row) {
        const float d = mesh.GetVertexPosition(v).Distance(p);
        if (!found || d < bestDistance) {
            found = true;
            best = mesh.GetVertexPosition(v);
            bestDistance = d;
        }
    }
    return best;
}

} // namespace

void BuildTemplateBase(Mesh& mesh, bool upper, float scale)
{
    const std::vector<int> loop = GetBorderLoop(mesh);
    if (loop.empty())
        return;
    const Box border = GetVerticesBoundingBox(mesh, loop);
    const float top = border.maxY;
    int first = 0;
    int last = 0;
    if (!FindOffLevelPart(mesh, loop, top, first, last))
        return;
    const std::vector<int> run = LoopSlice(loop, first, last - first + 1);

    // The first column is aimed at the outline's first point and the wall's faces follow the
    // outline's direction, so start the outline at the rear end on the run's first side: the columns
    // then never cross and the base faces the same way as the scan, whichever way it is wound.
    std::vector<Math::Point> outline = BaseOutline(upper);
    const float runSide = mesh.GetVertexPosition(run.front()).x - mesh.GetVertexPosition(run.back()).x;
    // A negative product means the two run in opposite x directions. A run from x 20 to -20 and an
    // outline from -0.86 to 0.86 give 40 times -1.72, so the outline is reversed.
    if (runSide * (outline.front().x - outline.back().x) < 0.0f)
        std::reverse(outline.begin(), outline.end());
    const float z0 = upper ? border.maxZ + 1.0f : border.minZ - 1.0f;
    const float side = upper ? 1.0f : -1.0f;
    // Measured before any vertex is added, so the base itself does not affect the height
    // reference.
    const Box whole = GetBoundingBox(mesh);
    std::vector<Math::Point> placed;
    // The outline's rear ends, at y 0.3, land exactly on top. With scale 30, a point at y -1 lands
    // 39 below it.
    for (const Math::Point& q : outline)
        placed.emplace_back(scale * q.x, scale * q.y + top - 0.3f * scale, z0);

    std::vector<int> outlineRow;
    std::vector<int> bottomRow;
    // Both rows grow together, so equal indices lie one above the other. At the model's lowest y
    // the wall is 8 high; 30 further up, the outline row has sunk by 2 and the wall is 10 high.
    const auto addSample = [&](const Math::Point& s, float outlineZ) {
        outlineRow.push_back(mesh.AddVertex(s.x, s.y, outlineZ));
        bottomRow.push_back(mesh.AddVertex(s.x, s.y, z0 + 8.0f * side));
    };
    // The outline row sinks towards the model with the sample's height.
    const auto heightZ = [&](const Math::Point& s) { return z0 - side * (s.y - whole.minY) / 15.0f; };
    for (std::size_t k = 0; k + 1 < placed.size(); ++k) {
        const int n = SampleCount(placed[k], placed[k + 1]);
        for (int j = 0; j < n; ++j) {
            const Math::Point s = placed[k] + (placed[k + 1] - placed[k]) * (static_cast<float>(j) / static_cast<float>(n));
            addSample(s, heightZ(s));
        }
    }
    // Index of the outline's last point, which the rear wall below adds as its first sample.
    const std::size_t m = outlineRow.size();
    {
        const Math::Point& a = placed.back();
        const Math::Point& b = placed.front();
        const int n = SampleCount(a, b);
        for (int j = 0; j < n; ++j) {
            const Math::Point s = a + (b - a) * (static_cast<float>(j) / static_cast<float>(n));
            // The rear wall is only 1.6 high.
            addSample(s, j == 0 ? heightZ(s) : z0 + 6.4f * side);
        }
    }
    const std::size_t w = outlineRow.size();
    for (std::size_t j = 0; j < w; ++j)
        mesh.AddQuad(outlineRow[j], bottomRow[j], bottomRow[(j + 1) % w], outlineRow[(j + 1) % w], 1);

    // The front part of the outline row, both ends included. Entry m exists because the rear wall
    // adds at least one sample.
    const std::vector<int> row(outlineRow.begin(), outlineRow.begin() + static_cast<std::ptrdiff_t>(m + 1));
    const Math::Point k0(0.0f, top, 0.0f);
    std::vector<std::vector<int>> columns;
    columns.reserve(run.size());
    // The first and last columns go to the row's ends so that the surface spans the whole row;
    // those between fan out from k0.
    for (std::size_t c = 0; c < run.size(); ++c) {
        const Math::Point p = mesh.GetVertexPosition(run[c]);
        Math::Point g;
        if (c == 0)
            g = mesh.GetVertexPosition(row.front());
        else if (c + 1 == run.size())
            g = mesh.GetVertexPosition(row.back());
        else
            g = ColumnTarget(mesh, row, k0, p);
        std::vector<int> column { run[c] };
        // A quadratic curve that leaves p along z towards the base and turns to g.
        for (int j = 1; j <= 9; ++j) {
            const float s = static_cast<float>(j) / 10.0f;
            const float r = 1.0f - s;
            // Weights of a quadratic Bezier curve whose middle control point has p's x and y and
            // g's z. Halfway, x and y are 0.75 p + 0.25 g, while z is 0.25 p + 0.75 g. The last
            // step is 0.9, so g itself is not added and the zip closes the gap.
            const float lead = r * r + 2.0f * r * s;
            column.push_back(mesh.AddVertex(p.x * lead + g.x * s * s, p.y * lead + g.y * s * s, p.z * r * r + g.z * (2.0f * r * s + s * s)));
        }
        // Smoothing keeps both ends, so the border vertex of the scan does not move.
        SmoothPolyline(mesh, column, 15, 0.5f);
        columns.push_back(std::move(column));
    }
    for (std::size_t j = 0; j + 1 < columns.size(); ++j) {
        for (std::size_t k = 0; k < 9; ++k)
            mesh.AddQuad(columns[j][k], columns[j][k + 1], columns[j + 1][k + 1], columns[j + 1][k], 0);
    }

    // Zip the column ends to the outline row, always taking the shorter diagonal.
    const auto end = [&](std::size_t d) { return columns[d].back(); };
    const auto distance = [&](int a, int b) { return mesh.GetVertexPosition(a).Distance(mesh.GetVertexPosition(b)); };
    const std::size_t lastColumn = columns.size() - 1;
    std::size_t d = 0;
    std::size_t e = 0;
    // Each triangle advances either the row or the columns by one, so the zip takes m + lastColumn
    // triangles in all: 6 row steps and 4 columns give 9.
    while (e < m && d < lastColumn) {
        if (distance(end(d), row[e + 1]) < distance(row[e], end(d + 1))) {
            mesh.AddTriangle(end(d), row[e], row[e + 1], 0);
            ++e;
        } else {
            mesh.AddTriangle(end(d), row[e], end(d + 1), 0);
            ++d;
        }
    }
    // One side is now used up, so at most one of these two loops runs, fanning the rest around the
    // other side's last vertex.
    for (; d < lastColumn; ++d)
        mesh.AddTriangle(end(d), row[e], end(d + 1), 0);
    for (; e < m; ++e)
        mesh.AddTriangle(end(lastColumn), row[e], row[e + 1], 0);
}

} // namespace Zelk::Mesh
