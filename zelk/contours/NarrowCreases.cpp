#include "zelk/contours/NarrowCreases.h"

#include "zelk/contours/ContourMesh.h"
#include "zelk/contours/SurfaceAlongAxis.h"
#include "zelk/math/ValueForms.h"
#include "zelk/meshlib/CheapestPath.h"

#include <algorithm>
#include <cmath>

namespace Zelk::Contours {

namespace {

// How many wall corners may stand between two corners of a crease narrower than the cells: the
// faces bridging its bottom reach that far along it.
constexpr std::size_t kWallsAcross = 2;

using Math::Between;

// The straight rise h = at + slope * a through the (a, h) pairs; false for fewer than two apart.
struct Rise {
    double at = 0.0, slope = 0.0;
};
bool FitRise(const std::vector<std::pair<double, double>>& samples, Rise& rise)
{
    if (samples.size() < 2)
        return false;
    double sa = 0.0, sh = 0.0;
    for (const auto& [a, h] : samples) {
        sa += a;
        sh += h;
    }
    const double n = static_cast<double>(samples.size());
    const double ma = sa / n, mh = sh / n;
    double saa = 0.0, sah = 0.0;
    for (const auto& [a, h] : samples) {
        saa += (a - ma) * (a - ma);
        sah += (a - ma) * (h - mh);
    }
    if (!(saa > 0.0))
        return false;
    rise.slope = sah / saa;
    rise.at = mh - rise.slope * ma;
    return true;
}

} // namespace

NarrowCreases::NarrowCreases(
    const ContourMesh& mesh, const MeshLib::VertexNeighbours& neighbours, const double* weights, double crease)
    : m_mesh(mesh), m_neighbours(neighbours), m_weights(weights), m_crease(crease), m_facesRound(mesh)
{
}

bool NarrowCreases::Bottom(std::uint32_t v, const Math::VectorD& way, const Math::VectorD& view, Math::PointD& bottom) const
{
    if (v >= m_mesh.vertexCount || !IsCrease(v))
        return false;
    Math::VectorD along = way - view * way.Dot(view);
    if (!(along.Normalize() > 0.0))
        return false;
    Math::VectorD across = view.Cross(along);
    if (!(across.Normalize() > 0.0))
        return false;
    // Only where the surface round v and its neighbours is seen whole along the view. Under an
    // overhang the walls are not rises across.
    if (!SeenWhole(v, view))
        return false;
    for (std::uint32_t k = m_neighbours.start[v]; k < m_neighbours.start[v + 1]; ++k)
        if (!SeenWhole(m_neighbours.neighbours[k], view))
            return false;
    const Math::PointD c(m_mesh.vertices[v].position);
    // The corners round v, two edges out, on either side across the way; the nearest across on
    // each side bounds where the bottom may lie.
    std::vector<std::pair<double, double>> sides[2];
    double nearest[2] = { 1e300, 1e300 };
    std::vector<std::uint32_t> seen { v };
    const auto take = [&](std::uint32_t q) {
        if (std::find(seen.begin(), seen.end(), q) != seen.end())
            return;
        seen.push_back(q);
        const Math::VectorD d = Between(c, Math::PointD(m_mesh.vertices[q].position));
        const double a = d.Dot(across), h = d.Dot(view);
        if (std::abs(a) < 1e-9)
            return;
        const int side = a > 0.0 ? 0 : 1;
        sides[side].emplace_back(a, h);
        nearest[side] = std::min(nearest[side], std::abs(a));
    };
    for (std::uint32_t k = m_neighbours.start[v]; k < m_neighbours.start[v + 1]; ++k) {
        const std::uint32_t w = m_neighbours.neighbours[k];
        take(w);
        for (std::uint32_t j = m_neighbours.start[w]; j < m_neighbours.start[w + 1]; ++j)
            take(m_neighbours.neighbours[j]);
    }
    Rise rises[2];
    if (!FitRise(sides[0], rises[0]) || !FitRise(sides[1], rises[1]))
        return false;
    // A valley: each wall rises toward the viewer away from the bottom.
    if (!(rises[0].slope > 0.0 && rises[1].slope < 0.0))
        return false;
    const double a = (rises[1].at - rises[0].at) / (rises[0].slope - rises[1].slope);
    if (!(std::abs(a) < nearest[a > 0.0 ? 0 : 1]))
        return false;
    const Math::PointD at = c + across * a;
    return SurfaceOver(v, at, view, bottom);
}

bool NarrowCreases::SeenWhole(std::uint32_t v, const Math::VectorD& view) const
{
    if (v >= m_mesh.vertexCount)
        return false;
    int turned = 0;
    for (const std::uint32_t* f = m_facesRound.FacesBegin(v); f != m_facesRound.FacesEnd(v); ++f) {
        const double facing = Math::VectorD(m_mesh.faces[*f].normal).Dot(view);
        const int sign = facing > 0.0 ? 1 : facing < 0.0 ? -1 : 0;
        if (sign == 0 || (turned != 0 && sign != turned))
            return false;
        turned = sign;
    }
    return turned != 0;
}

const std::vector<std::uint32_t>& NarrowCreases::StepsAcross(std::uint32_t v, const Math::VectorD& view) const
{
    m_steps.clear();
    if (v >= m_mesh.vertexCount || !IsCrease(v) || !SeenWhole(v, view))
        return m_steps;
    const auto holds = [](const std::vector<std::uint32_t>& list, std::uint32_t c) {
        return std::find(list.begin(), list.end(), c) != list.end();
    };
    const auto round = [this](std::uint32_t c) {
        return std::pair(m_neighbours.neighbours.begin() + m_neighbours.start[c], m_neighbours.neighbours.begin() + m_neighbours.start[c + 1]);
    };
    // The corners a step across the walls can reach, and of them those the crease joins to v.
    m_ball.assign(1, v);
    for (std::size_t from = 0, depth = 0; depth <= kWallsAcross; ++depth) {
        const std::size_t to = m_ball.size();
        for (std::size_t b = from; b < to; ++b)
            for (auto [it, end] = round(m_ball[b]); it != end; ++it)
                if (!holds(m_ball, *it))
                    m_ball.push_back(*it);
        from = to;
    }
    m_joined.assign(1, v);
    for (std::size_t b = 0; b < m_joined.size(); ++b)
        for (auto [it, end] = round(m_joined[b]); it != end; ++it)
            if (IsCrease(*it) && !holds(m_joined, *it) && holds(m_ball, *it))
                m_joined.push_back(*it);
    for (auto [it, end] = round(v); it != end; ++it)
        m_joined.push_back(*it);
    // Out from v over wall corners, to the crease corners beyond them.
    m_front.clear();
    for (auto [it, end] = round(v); it != end; ++it)
        if (!IsCrease(*it) && SeenWhole(*it, view))
            m_front.push_back(*it);
    m_walls = m_front;
    for (std::size_t depth = 0; depth < kWallsAcross && !m_front.empty(); ++depth) {
        m_next.clear();
        for (const std::uint32_t w : m_front)
            for (auto [it, end] = round(w); it != end; ++it) {
                const std::uint32_t u = *it;
                if (holds(m_joined, u) || !SeenWhole(u, view))
                    continue;
                if (IsCrease(u)) {
                    if (!holds(m_steps, u))
                        m_steps.push_back(u);
                } else if (!holds(m_walls, u)) {
                    m_walls.push_back(u);
                    m_next.push_back(u);
                }
            }
        m_front.swap(m_next);
    }
    return m_steps;
}

bool NarrowCreases::SurfaceOver(std::uint32_t v, const Math::PointD& at, const Math::VectorD& view, Math::PointD& hit) const
{
    // Of the faces round v and round its neighbours, the one the line along the view through at
    // meets nearest to at (which lies at v's level).
    double best = 1e300;
    const auto tryFaces = [&](std::uint32_t corner) {
        for (const std::uint32_t* f = m_facesRound.FacesBegin(corner); f != m_facesRound.FacesEnd(corner); ++f) {
            const std::uint32_t* c = m_mesh.faces[*f].indices;
            double t = 0.0;
            if (LineMeetsTriangle(Math::PointD(m_mesh.vertices[c[0]].position), Math::PointD(m_mesh.vertices[c[1]].position),
                    Math::PointD(m_mesh.vertices[c[2]].position), at, view, t)
                && std::abs(t) < best) {
                best = std::abs(t);
                hit = at + view * t;
            }
        }
    };
    tryFaces(v);
    for (std::uint32_t k = m_neighbours.start[v]; k < m_neighbours.start[v + 1]; ++k)
        tryFaces(m_neighbours.neighbours[k]);
    return best < 1e300;
}

} // namespace Zelk::Contours
