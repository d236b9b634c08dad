/*
 * Sorts the faces of a mesh into a grid of cubes by where their corners lie, so that the faces
 * with a corner near a place are found without going over the whole mesh. The constructor counts
 * the entries of each cube, turns the counts into offsets and fills one shared array. FacesRound
 * then reads the cubes round the place and tests the real corner distances.
 */
#include "zelk/contours/FacesNearCorners.h"

#include "zelk/math/WorkingFace.h"
#include "zelk/math/WorkingVertexD.h"

#include <algorithm>
#include <cmath>

namespace Zelk::Contours {

namespace {

// No side of the box has more cubes than this: a stray corner far away makes them larger.
constexpr int kMostCubes = 256;

double Coordinate(const Math::PointD& p, int axis) { return axis == 0 ? p.x : axis == 1 ? p.y : p.z; }

} // namespace

FacesNearCorners::FacesNearCorners(
    const std::vector<Geometry::WorkingFace>& faces, const std::vector<Geometry::WorkingVertexD>& vertices, double side)
    : m_meshFaces(faces), m_vertices(vertices), m_side(side > 0.0 ? side : 1.0)
{
    double high[3] = { -1e300, -1e300, -1e300 };
    for (int a = 0; a < 3; ++a)
        m_low[a] = 1e300;
    for (const Geometry::WorkingVertexD& v : vertices)
        for (int a = 0; a < 3; ++a)
            if (const double c = Coordinate(v.vertex.position, a); std::isfinite(c)) {
                m_low[a] = std::min(m_low[a], c);
                high[a] = std::max(high[a], c);
            }
    // Without a finite coordinate on some axis there is no box; m_start stays empty, by which
    // FacesRound knows to find nothing.
    if (!(high[0] >= m_low[0] && high[1] >= m_low[1] && high[2] >= m_low[2]))
        return;
    // One side serves all three axes. With a side of 1 and an extent of 510 it grows to 510 / 255
    // = 2, which gives 255 + 1 = 256 cubes.
    for (int a = 0; a < 3; ++a)
        m_side = std::max(m_side, (high[a] - m_low[a]) / (kMostCubes - 1));
    for (int a = 0; a < 3; ++a)
        m_count[a] = static_cast<int>(std::floor((high[a] - m_low[a]) / m_side)) + 1;
    // Each corner's cube once, not once a face it has.
    std::vector<std::uint32_t> cubeOf(vertices.size());
    for (std::size_t v = 0; v < vertices.size(); ++v)
        cubeOf[v] = static_cast<std::uint32_t>(CubeOf(vertices[v].vertex.position));
    // A face with two corners in one cube is entered there once. It looks corners up in cubeOf, so
    // fits has to be asked first.
    const auto cubesOf = [&](std::size_t f, std::size_t (&cubes)[3]) {
        int distinct = 0;
        for (const std::uint32_t corner : faces[f].face.indices) {
            const std::size_t cube = cubeOf[corner];
            if (std::find(cubes, cubes + distinct, cube) == cubes + distinct)
                cubes[distinct++] = cube;
        }
        return distinct;
    };
    const auto fits = [&](std::size_t f) {
        const auto& c = faces[f].face.indices;
        return c[0] < vertices.size() && c[1] < vertices.size() && c[2] < vertices.size();
    };
    // One entry more than there are cubes: the faces of cube c lie from m_start[c] up to m_start[c
    // + 1]. Counts of 2, 0 and 3 become 0, 2, 2, 5.
    m_start.assign(static_cast<std::size_t>(m_count[0]) * m_count[1] * m_count[2] + 1, 0);
    std::size_t cubes[3];
    for (std::size_t f = 0; f < faces.size(); ++f)
        if (fits(f))
            for (int k = 0, n = cubesOf(f, cubes); k < n; ++k)
                ++m_start[cubes[k] + 1];
    for (std::size_t k = 1; k < m_start.size(); ++k)
        m_start[k] += m_start[k - 1];
    m_faces.resize(m_start.back());
    // A moving write place for each cube, apart from m_start, which has to keep the beginnings.
    // This pass must take the same faces as the counting one, or the ranges would not fit.
    std::vector<std::uint32_t> next(m_start.begin(), m_start.end() - 1);
    for (std::size_t f = 0; f < faces.size(); ++f)
        if (fits(f))
            for (int k = 0, n = cubesOf(f, cubes); k < n; ++k)
                m_faces[next[cubes[k]]++] = static_cast<std::uint32_t>(f);
}

int FacesNearCorners::Cube(double c, int axis) const
{
    const double at = std::floor((c - m_low[axis]) / m_side);
    // Clamped before the cast, since a double too large for an int has no defined conversion;
    // places outside the box go to its border cubes. NaN is unequal to itself and goes to cube 0.
    return at == at ? static_cast<int>(std::clamp(at, 0.0, static_cast<double>(m_count[axis] - 1))) : 0;
}

std::size_t FacesNearCorners::CubeOf(const Math::PointD& p) const
{
    // x runs fastest, so that neighbouring cubes along x have their faces next to each other in
    // m_faces.
    return (static_cast<std::size_t>(Cube(p.z, 2)) * m_count[1] + Cube(p.y, 1)) * m_count[0] + Cube(p.x, 0);
}

void FacesNearCorners::FacesRound(const Math::PointD& place, double reach, std::vector<std::uint32_t>& out) const
{
    out.clear();
    if (m_start.empty())
        return;
    // Only one cube each way is searched, which is sure to find corners up to one side away; a
    // longer reach is therefore cut to the side.
    const double squared = std::min(reach, m_side) * std::min(reach, m_side);
    const auto near = [&](std::uint32_t f) {
        for (const std::uint32_t corner : m_meshFaces[f].face.indices) {
            const Math::PointD& q = m_vertices[corner].vertex.position;
            const double dx = place.x - q.x, dy = place.y - q.y, dz = place.z - q.z;
            if (dx * dx + dy * dy + dz * dz < squared)
                return true;
        }
        return false;
    };
    const int x = Cube(place.x, 0), y = Cube(place.y, 1), z = Cube(place.z, 2);
    for (int k = std::max(z - 1, 0); k <= std::min(z + 1, m_count[2] - 1); ++k)
        for (int j = std::max(y - 1, 0); j <= std::min(y + 1, m_count[1] - 1); ++j) {
            const std::size_t row = (static_cast<std::size_t>(k) * m_count[1] + j) * m_count[0];
            const std::size_t first = row + std::max(x - 1, 0), last = row + std::min(x + 1, m_count[0] - 1);
            // Up to three cubes along x, read as one run.
            for (std::uint32_t i = m_start[first]; i < m_start[last + 1]; ++i)
                if (near(m_faces[i]))
                    out.push_back(m_faces[i]);
        }
    // A face entered in several cubes may have been found more than once; sorting brings the
    // repeats together and leaves the faces in rising order.
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
}

} // namespace Zelk::Contours
