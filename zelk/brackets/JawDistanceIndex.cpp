/*
 * Measures how far a point lies from a jaw's faces along a line. AddMesh gathers the meshes into
 * one vertex and face list in the tooth's frame, Build sorts the faces into a uniform grid, and
 * Distance walks that grid from the point both ways while TestFace keeps the nearest face that
 * fits. Faces added after Build are missing from the grid until Build runs again. Queries leave
 * the index unchanged.
 */
#include "zelk/brackets/JawDistanceIndex.h"

#include "zelk/brackets/ToothSurface.h"
#include "zelk/math/Matrix.h"
#include "zelk/math/ValueForms.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Zelk::Brackets {

namespace {

// Also the limit of the search: the running distance starts here and TestFace takes only nearer
// faces, so a face 10000 or more away is never found.
constexpr float kNoDistance = 10000.0f;
// Cells per axis at most, and faces per cell aimed at.
constexpr int kMaxCells = 256;
constexpr double kFacesPerCell = 2.0;

} // namespace

void JawDistanceIndex::AddMesh(const ToothSurface& mesh, const Math::Matrix& toToothFrame)
{
    // Each mesh numbers its points from 0, so its face indices are shifted by the number of
    // vertices already gathered.
    const auto base = static_cast<std::uint32_t>(m_vertices.size());
    const std::size_t count = mesh.vertices.size();
    m_vertices.reserve(m_vertices.size() + count);
    for (const Math::Point& v : mesh.vertices)
        m_vertices.push_back(v * toToothFrame);
    m_faces.reserve(m_faces.size() + mesh.faces.size());
    for (std::size_t f = 0; f + 2 < mesh.faces.size(); f += 3) {
        // A face naming a point the mesh lacks is left out rather than read past the vertices.
        if (mesh.faces[f] >= count || mesh.faces[f + 1] >= count || mesh.faces[f + 2] >= count)
            continue;
        for (int k = 0; k < 3; ++k)
            m_faces.push_back(base + mesh.faces[f + static_cast<std::size_t>(k)]);
    }
}

void JawDistanceIndex::Build()
{
    m_cellStart.clear();
    m_cellFaces.clear();
    // Without faces m_cellStart stays empty, which Distance reads as nothing to hit.
    const std::size_t faceCount = GetFaceCount();
    if (faceCount == 0)
        return;
    Math::Point low = m_vertices[m_faces[0]], high = low;
    for (std::uint32_t i : m_faces) {
        const Math::Point& v = m_vertices[i];
        low = Math::Point(std::min(low.x, v.x), std::min(low.y, v.y), std::min(low.z, v.z));
        high = Math::Point(std::max(high.x, v.x), std::max(high.y, v.y), std::max(high.z, v.z));
    }
    // A flat mesh has no extent on one axis; the lower bound keeps the volume, and with it the
    // cell size, above zero.
    const double extent[3] = { std::max(1e-3, double(high.x - low.x)), std::max(1e-3, double(high.y - low.y)),
        std::max(1e-3, double(high.z - low.z)) };
    const double volume = extent[0] * extent[1] * extent[2];
    // Cubic cells sized so that the box holds about one cell for every two faces. A box of 10 by
    // 10 by 10 with 2000 faces gives cbrt(1000 * 2 / 2000) = 1, so 10 cells per axis.
    double size = std::cbrt(volume * kFacesPerCell / double(faceCount));
    // A long, thin box could need more than kMaxCells on its long axis. Enlarging the cells,
    // rather than just cutting the count, keeps the grid covering the whole box.
    for (int a = 0; a < 3; ++a)
        size = std::max(size, extent[a] / kMaxCells);
    m_cellSize = static_cast<float>(size);
    m_low = low;
    for (int a = 0; a < 3; ++a)
        m_cells[a] = std::max(1, std::min(kMaxCells, static_cast<int>(std::ceil(extent[a] / size))));

    // A face is entered in every cell its bounding box touches, so a walk may meet it more than
    // once; the repeat changes nothing, because TestFace wants a strictly smaller distance. The
    // clamp puts points on the box's upper sides into the last cell.
    auto cellRange = [this](std::size_t f, int lowCell[3], int highCell[3]) {
        const Math::Point& a = m_vertices[m_faces[3 * f]];
        const Math::Point& b = m_vertices[m_faces[3 * f + 1]];
        const Math::Point& c = m_vertices[m_faces[3 * f + 2]];
        const float lo[3] = { std::min({ a.x, b.x, c.x }), std::min({ a.y, b.y, c.y }), std::min({ a.z, b.z, c.z }) };
        const float hi[3] = { std::max({ a.x, b.x, c.x }), std::max({ a.y, b.y, c.y }), std::max({ a.z, b.z, c.z }) };
        const float origin[3] = { m_low.x, m_low.y, m_low.z };
        for (int k = 0; k < 3; ++k) {
            lowCell[k] = std::clamp(static_cast<int>((lo[k] - origin[k]) / m_cellSize), 0, m_cells[k] - 1);
            highCell[k] = std::clamp(static_cast<int>((hi[k] - origin[k]) / m_cellSize), 0, m_cells[k] - 1);
        }
    };
    const std::size_t cellCount = std::size_t(m_cells[0]) * std::size_t(m_cells[1]) * std::size_t(m_cells[2]);
    m_cellStart.assign(cellCount + 1, 0);
    int lo[3], hi[3];
    // Two passes: count per cell, then fill behind the running starts.
    for (std::size_t f = 0; f < faceCount; ++f) {
        cellRange(f, lo, hi);
        for (int z = lo[2]; z <= hi[2]; ++z)
            for (int y = lo[1]; y <= hi[1]; ++y)
                for (int x = lo[0]; x <= hi[0]; ++x)
                    ++m_cellStart[1 + std::size_t(x) + std::size_t(m_cells[0]) * (std::size_t(y) + std::size_t(m_cells[1]) * std::size_t(z))];
    }
    // Counts were stored one place late, so the running sum turns them into starts: counts 2, 0, 3
    // stand as 0, 2, 0, 3 and become 0, 2, 2, 5. The last entry is the total.
    for (std::size_t c = 0; c < cellCount; ++c)
        m_cellStart[c + 1] += m_cellStart[c];
    m_cellFaces.resize(m_cellStart[cellCount]);
    // The fill advances a copy of the starts, since m_cellStart itself must keep marking where
    // each cell begins.
    std::vector<std::uint32_t> next(m_cellStart.begin(), m_cellStart.end() - 1);
    for (std::size_t f = 0; f < faceCount; ++f) {
        cellRange(f, lo, hi);
        for (int z = lo[2]; z <= hi[2]; ++z)
            for (int y = lo[1]; y <= hi[1]; ++y)
                for (int x = lo[0]; x <= hi[0]; ++x)
                    m_cellFaces[next[std::size_t(x) + std::size_t(m_cells[0]) * (std::size_t(y) + std::size_t(m_cells[1]) * std::size_t(z))]++]
                        = static_cast<std::uint32_t>(f);
    }
}

bool JawDistanceIndex::TestFace(std::uint32_t f, const Math::Point& p, const Math::Vector& dir, Math::Point& hit,
    float& distance, bool& found, bool frontOnly) const
{
    const Math::Point& k1 = m_vertices[m_faces[3 * std::size_t(f)]];
    const Math::Point& k2 = m_vertices[m_faces[3 * std::size_t(f) + 1]];
    const Math::Point& k3 = m_vertices[m_faces[3 * std::size_t(f) + 2]];
    // Faces wind counter-clockwise seen from outside; only those turned towards the incoming point count.
    const Math::Vector outward = Math::Vector(k2 - k1).Cross(Math::Vector(k3 - k1));
    const float facing = outward.Dot(dir);
    // Written as a negation so that NaN is refused too. Faces parallel to the line and faces
    // without area give 0 and also end here, which keeps the division by facing below valid.
    if (!(facing < 0.0f))
        return false;
    // The line must pass on the inner side of the three edges. Exactly 0 is accepted, so a line
    // through an edge shared by two faces does not slip between them.
    if (dir.Dot(Math::Vector(k2 - k1).Cross(Math::Vector(p - k1))) > 0.0f
        || dir.Dot(Math::Vector(k3 - k2).Cross(Math::Vector(p - k2))) > 0.0f
        || dir.Dot(Math::Vector(k1 - k3).Cross(Math::Vector(p - k3))) > 0.0f)
        return false;
    // Signed way along dir to the face's plane, a length because the callers pass a unit dir. For
    // a face in z = 0 with its outside towards +z and dir (0, 0, -1), a point at z = 5 gives t = 5
    // and one at z = -2 gives t = -2.
    const float t = outward.Dot(Math::Vector(k1 - p)) / facing;
    const float e = std::abs(t);
    // The running distance may be negative after a hit behind a face, so magnitudes are compared.
    if (!(e < std::abs(distance)))
        return false;
    if (t >= 0.0f) {
        distance = e;
        hit = p + dir * t;
        found = true;
        return true;
    }
    // Behind the face: inside the jaw. The nearest face decides, so when only the front counts this
    // face takes back an answer a farther face gave.
    distance = frontOnly ? e : -e;
    found = !frontOnly;
    if (!frontOnly)
        hit = p + dir * t;
    return true;
}

// Reads just the vertices and faces, so it also works before Build.
bool JawDistanceIndex::DistanceByFaceLoop(
    const Math::Point& p, const Math::Vector& direction, Math::Point& hit, float& distance, bool frontOnly) const
{
    distance = kNoDistance;
    bool found = false;
    const Math::Vector dir = Math::Unit(direction);
    for (std::uint32_t f = 0; f < GetFaceCount(); ++f)
        TestFace(f, p, dir, hit, distance, found, frontOnly);
    if (!found)
        distance = kNoDistance;
    return found;
}

void JawDistanceIndex::WalkCells(const Math::Point& p, const Math::Vector& w, const Math::Vector& dir, Math::Point& hit,
    float& distance, bool& found, bool frontOnly) const
{
    const float origin[3] = { m_low.x, m_low.y, m_low.z };
    const float start[3] = { p.x, p.y, p.z };
    const float step[3] = { w.x, w.y, w.z };
    // Clip the ray to the grid's box.
    float enter = 0.0f, leave = std::numeric_limits<float>::max();
    for (int a = 0; a < 3; ++a) {
        const float lo = origin[a], hi = origin[a] + m_cellSize * float(m_cells[a]);
        // On an axis the ray hardly moves along, dividing would be meaningless: the ray either
        // stays between the two sides throughout or misses the box.
        if (std::abs(step[a]) < 1e-12f) {
            if (start[a] < lo || start[a] > hi)
                return;
            continue;
        }
        float t0 = (lo - start[a]) / step[a], t1 = (hi - start[a]) / step[a];
        if (t0 > t1)
            std::swap(t0, t1);
        enter = std::max(enter, t0);
        leave = std::min(leave, t1);
    }
    if (enter > leave)
        return;
    int cell[3], stepCell[3];
    float next[3], delta[3];
    for (int a = 0; a < 3; ++a) {
        const float at = start[a] + step[a] * enter;
        cell[a] = std::clamp(static_cast<int>((at - origin[a]) / m_cellSize), 0, m_cells[a] - 1);
        if (step[a] > 0.0f) {
            stepCell[a] = 1;
            // next is the way from p to the next cell border on this axis, delta the way between
            // two borders. With origin 0, cell size 2, start 1 and step 0.5 the first border comes
            // at (2 - 1) / 0.5 = 2 and the others every 4.
            next[a] = (origin[a] + m_cellSize * float(cell[a] + 1) - start[a]) / step[a];
            delta[a] = m_cellSize / step[a];
        } else if (step[a] < 0.0f) {
            stepCell[a] = -1;
            // Moving down, the ray leaves through the cell's lower border, hence cell[a] and not
            // cell[a] + 1.
            next[a] = (origin[a] + m_cellSize * float(cell[a]) - start[a]) / step[a];
            delta[a] = -m_cellSize / step[a];
        } else {
            stepCell[a] = 0;
            // An axis without movement never has the nearest border, so the other axes are chosen.
            next[a] = std::numeric_limits<float>::max();
            delta[a] = std::numeric_limits<float>::max();
        }
    }
    float cellEntry = enter;
    for (;;) {
        // A face met in a later cell lies at least as far as that cell's entry.
        if (cellEntry > std::abs(distance))
            return;
        const std::size_t c
            = std::size_t(cell[0]) + std::size_t(m_cells[0]) * (std::size_t(cell[1]) + std::size_t(m_cells[1]) * std::size_t(cell[2]));
        for (std::uint32_t i = m_cellStart[c]; i < m_cellStart[c + 1]; ++i)
            TestFace(m_cellFaces[i], p, dir, hit, distance, found, frontOnly);
        // The axis whose border comes first decides which neighbour the ray enters.
        const int a = next[0] < next[1] ? (next[0] < next[2] ? 0 : 2) : (next[1] < next[2] ? 1 : 2);
        cellEntry = next[a];
        cell[a] += stepCell[a];
        if (cell[a] < 0 || cell[a] >= m_cells[a] || cellEntry > leave)
            return;
        next[a] += delta[a];
    }
}

bool JawDistanceIndex::Distance(
    const Math::Point& p, const Math::Vector& direction, Math::Point& hit, float& distance, bool frontOnly) const
{
    if (m_searchEveryFace)
        return DistanceByFaceLoop(p, direction, hit, distance, frontOnly);
    distance = kNoDistance;
    bool found = false;
    if (m_cellStart.empty())
        return false;
    const Math::Vector dir = Math::Unit(direction);
    // Both walks test faces against the same dir, so the sign of the distance does not depend on
    // the walk. The second starts with the first one's result: after a face at 1.5 it stops at the
    // first cell entered beyond 1.5.
    WalkCells(p, dir, dir, hit, distance, found, frontOnly);
    WalkCells(p, -dir, dir, hit, distance, found, frontOnly);
    if (!found)
        distance = kNoDistance;
    return found;
}

} // namespace Zelk::Brackets
