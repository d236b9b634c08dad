/*
 * Moves points along an axis onto the nearest face of a triangle surface and reads per-vertex
 * values there. One search over a range of face numbers does the moving, whether the range is a
 * whole list or one grid cell. The grid class projects the listed faces onto the plane across the
 * axis when constructed and files each under the cells its bounding box touches. A put then finds
 * the point's cell and searches that cell alone. The face number written into the point is what
 * the value lookup later reads.
 */
#include "zelk/contours/SurfaceAlongAxis.h"

#include "zelk/contours/AcrossAxis.h"

#include "zelk/math/WorkingFace.h"
#include "zelk/math/WorkingVertexD.h"

#include <algorithm>
#include <cmath>

namespace Zelk::Contours {

// u and v are the weights of b and d at the meeting point, and a has the rest. With a (0,0,0), b
// (1,0,0), d (0,1,0), o (0.25,0.25,2) and axis (0,0,1), det is -1, u and v are 0.25 and t is -2,
// which brings o down to z = 0. t counts lengths of axis, so it is a distance only for a unit
// axis, and it is left alone on a miss.
bool LineMeetsTriangle(const Math::PointD& a, const Math::PointD& b, const Math::PointD& d, const Math::PointD& o,
    const Math::VectorD& axis, double& t)
{
    // Moeller-Trumbore along the line o + t axis, either way.
    const Math::VectorD e1(b.x - a.x, b.y - a.y, b.z - a.z), e2(d.x - a.x, d.y - a.y, d.z - a.z);
    const Math::VectorD p = axis.Cross(e2);
    const double det = e1.Dot(p);
    // det is near zero when the axis runs in the triangle's plane, and the divisions below need it
    // not to be. Its sign only tells which side faces the axis, so both sides count.
    if (std::abs(det) < 1e-12)
        return false;
    const Math::VectorD s(o.x - a.x, o.y - a.y, o.z - a.z);
    const double u = s.Dot(p) / det;
    // The bounds are inclusive, so a line through an edge shared by two faces can meet both.
    if (u < 0.0 || u > 1.0)
        return false;
    const Math::VectorD q = s.Cross(e1);
    const double v = axis.Dot(q) / det;
    if (v < 0.0 || u + v > 1.0)
        return false;
    t = e2.Dot(q) / det;
    return true;
}

bool LineMeetsFace(const std::vector<Geometry::WorkingFace>& faces, const std::vector<Geometry::WorkingVertexD>& vertices,
    unsigned f, const Math::PointD& o, const Math::VectorD& axis, double& t)
{
    // The range test has to come first, as the others read faces[f]. The face's corners must be
    // valid vertex numbers.
    if (f >= faces.size() || faces[f].removed || faces[f].partNumber != 0)
        return false;
    const std::uint32_t* c = faces[f].face.indices;
    return LineMeetsTriangle(vertices[c[0]].vertex.position, vertices[c[1]].vertex.position, vertices[c[2]].vertex.position, o, axis, t);
}

namespace {

// Works from the starting position in double throughout and rounds to float only once, at the end.
// On a miss the point keeps both its position and its face.
bool PutOntoNearestOf(const std::vector<Geometry::WorkingFace>& faces, const std::vector<Geometry::WorkingVertexD>& vertices,
    const unsigned* first, const unsigned* last, const Math::VectorD& axis, Math::GeometryObjectPoint& point)
{
    const Math::PointD o(point.position);
    double best = 1e300, bestT = 0.0;
    int bestFace = -1;
    for (const unsigned* at = first; at != last; ++at) {
        const unsigned f = *at;
        double t = 0.0;
        // Strictly nearer, so of two faces equally far the earlier in the range wins. The grid
        // cells keep the list's order for this reason, to give the same face as a search over the
        // whole list.
        if (LineMeetsFace(faces, vertices, f, o, axis, t) && std::abs(t) < best) {
            best = std::abs(t);
            bestFace = static_cast<int>(f);
            bestT = t;
        }
    }
    if (bestFace < 0)
        return false;
    point.position = Math::Point(static_cast<float>(o.x + axis.x * bestT), static_cast<float>(o.y + axis.y * bestT),
        static_cast<float>(o.z + axis.z * bestT));
    point.elementIndex = bestFace;
    return true;
}

} // namespace

bool PutOntoNearestFace(const std::vector<Geometry::WorkingFace>& faces, const std::vector<Geometry::WorkingVertexD>& vertices,
    const std::vector<unsigned>& faceList, const Math::VectorD& axis, Math::GeometryObjectPoint& point)
{
    return PutOntoNearestOf(faces, vertices, faceList.data(), faceList.data() + faceList.size(), axis, point);
}

namespace {

constexpr int kMostCellsAcross = 256;
// A face's shadow is widened by this much, so that rounding in the projection never leaves a
// face out of the cell of a point it holds.
constexpr double kMargin = 1e-6;

} // namespace

// Each corner is weighted by the area opposite it: shares in the ratio 1:1:2 with values 0, 0 and
// 8 give 4. At a corner the other two areas vanish and that corner's value comes back. Areas are
// never negative, so even a point slightly off the face gets a value between those of its corners.
double ValueOnFace(const std::vector<Geometry::WorkingFace>& faces, const std::vector<Geometry::WorkingVertexD>& vertices,
    const std::vector<double>& values, const Math::GeometryObjectPoint& point)
{
    if (point.elementIndex < 0 || static_cast<std::size_t>(point.elementIndex) >= faces.size())
        return std::nan("");
    const std::uint32_t* c = faces[static_cast<std::size_t>(point.elementIndex)].face.indices;
    for (int k = 0; k < 3; ++k)
        if (c[k] >= vertices.size() || c[k] >= values.size())
            return std::nan("");
    // The point's share of each corner: the area of the triangle it makes with the other two.
    const Math::PointD p(point.position);
    double share[3], total = 0.0;
    for (int k = 0; k < 3; ++k) {
        const Math::PointD& a = vertices[c[(k + 1) % 3]].vertex.position;
        const Math::PointD& b = vertices[c[(k + 2) % 3]].vertex.position;
        share[k] = Math::VectorD(a.x - p.x, a.y - p.y, a.z - p.z).Cross(Math::VectorD(b.x - p.x, b.y - p.y, b.z - p.z)).Length();
        total += share[k];
    }
    // No area at all, as when the face has shrunk to a line through the point: the first corner's
    // value stands in for a division by zero.
    if (!(total > 0.0))
        return values[c[0]];
    return (share[0] * values[c[0]] + share[1] * values[c[1]] + share[2] * values[c[2]]) / total;
}

// Both vectors are held by reference and must outlive this object. Removed faces may be listed,
// since the test for them is made at each put.
SurfaceAlongAxis::SurfaceAlongAxis(const std::vector<Geometry::WorkingFace>& faces,
    const std::vector<Geometry::WorkingVertexD>& vertices, const std::vector<unsigned>& faceList, const Math::VectorD& axis)
    : m_faces(faces)
    , m_vertices(vertices)
    , m_axis(axis)
{
    const AcrossAxis across(axis);
    m_across = across.u;
    m_up = across.v;

    // A face's bounding box in the plane across the axis, in m_across and m_up coordinates.
    struct Shadow {
        unsigned face;
        double left, right, bottom, top;
    };
    std::vector<Shadow> shadows;
    shadows.reserve(faceList.size());
    double left = 1e300, right = -1e300, bottom = 1e300, top = -1e300, extent = 0.0;
    for (unsigned f : faceList) {
        if (f >= faces.size())
            continue;
        Shadow s { f, 1e300, -1e300, 1e300, -1e300 };
        for (std::uint32_t c : faces[f].face.indices) {
            const Math::PointD& p = vertices[c].vertex.position;
            const Math::VectorD v(p.x, p.y, p.z);
            const double x = v.Dot(m_across), y = v.Dot(m_up);
            s.left = std::min(s.left, x);
            s.right = std::max(s.right, x);
            s.bottom = std::min(s.bottom, y);
            s.top = std::max(s.top, y);
        }
        left = std::min(left, s.left);
        right = std::max(right, s.right);
        bottom = std::min(bottom, s.bottom);
        top = std::max(top, s.top);
        extent += std::max(s.right - s.left, s.top - s.bottom);
        shadows.push_back(s);
    }
    // m_cellStart stays empty here, which Put takes as nothing to meet.
    if (shadows.empty())
        return;
    // Cells about twice a face's width, at most kMostCellsAcross a side.
    const double span = std::max(right - left, top - bottom) + 2.0 * kMargin;
    // extent / size is the mean width of a face. Faces 0.2 wide over a span of 20 give max(0.4, 20
    // / 256 = 0.078) = 0.4, hence 51 columns once the margins are added. The second term bounds
    // the grid when faces are tiny beside the span.
    m_cell = std::max({ 2.0 * extent / static_cast<double>(shadows.size()), span / kMostCellsAcross, 1e-9 });
    m_left = left - kMargin;
    m_bottom = bottom - kMargin;
    m_columns = std::max(1, static_cast<int>(std::ceil((right - left + 2.0 * kMargin) / m_cell)));
    m_rows = std::max(1, static_cast<int>(std::ceil((top - bottom + 2.0 * kMargin) / m_cell)));
    // Clamped because the widened shadow of a face at the rim can reach just past the last cell.
    const auto clampColumn = [&](double x) { return std::clamp(static_cast<int>(std::floor((x - m_left) / m_cell)), 0, m_columns - 1); };
    const auto clampRow = [&](double y) { return std::clamp(static_cast<int>(std::floor((y - m_bottom) / m_cell)), 0, m_rows - 1); };
    // The cells' lists in one array, counted first and then filled in the list's order.
    const std::size_t cellCount = static_cast<std::size_t>(m_columns) * static_cast<std::size_t>(m_rows);
    m_cellStart.assign(cellCount + 1, 0);
    // Counting and filling both go through this one walk, so they visit the same cells and the
    // fill ends exactly where the counts said. A face is listed in each cell its box touches, so
    // one cell is enough for a put.
    const auto forEachCell = [&](const Shadow& s, const auto& visit) {
        for (int r = clampRow(s.bottom - kMargin); r <= clampRow(s.top + kMargin); ++r)
            for (int c = clampColumn(s.left - kMargin); c <= clampColumn(s.right + kMargin); ++c)
                visit(static_cast<std::size_t>(r) * static_cast<std::size_t>(m_columns) + static_cast<std::size_t>(c));
    };
    for (const Shadow& s : shadows)
        forEachCell(s, [&](std::size_t cell) { ++m_cellStart[cell + 1]; });
    for (std::size_t cell = 0; cell < cellCount; ++cell)
        m_cellStart[cell + 1] += m_cellStart[cell];
    m_cellFaces.resize(m_cellStart[cellCount]);
    std::vector<std::size_t> next(m_cellStart.begin(), m_cellStart.end() - 1);
    for (const Shadow& s : shadows)
        forEachCell(s, [&](std::size_t cell) { m_cellFaces[next[cell]++] = s.face; });
}

bool SurfaceAlongAxis::CellOf(const Math::PointD& p, int& column, int& row) const
{
    const Math::VectorD v(p.x, p.y, p.z);
    const double x = (v.Dot(m_across) - m_left) / m_cell, y = (v.Dot(m_up) - m_bottom) / m_cell;
    // Tested before the casts, so that they only see values within the grid; NaN fails as well. A
    // point outside the grid is outside each listed face's shadow, so its line meets none of them.
    if (!(x >= 0.0 && y >= 0.0 && x < m_columns && y < m_rows))
        return false;
    column = static_cast<int>(x);
    row = static_cast<int>(y);
    return true;
}

// Moving along the axis does not change a point's place in the plane across it, so the cell found
// from the starting position also holds the faces at the landing point.
bool SurfaceAlongAxis::Put(Math::GeometryObjectPoint& point) const
{
    int column = 0, row = 0;
    if (m_cellStart.empty() || !CellOf(Math::PointD(point.position), column, row))
        return false;
    const std::size_t cell = static_cast<std::size_t>(row) * static_cast<std::size_t>(m_columns) + static_cast<std::size_t>(column);
    return PutOntoNearestOf(m_faces, m_vertices, m_cellFaces.data() + m_cellStart[cell], m_cellFaces.data() + m_cellStart[cell + 1],
        m_axis, point);
}

} // namespace Zelk::Contours
