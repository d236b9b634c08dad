#include "zelk/geometry/FacesInPlan.h"

#include "zelk/math/WorkingFace.h"
#include "zelk/math/WorkingVertexD.h"

#include <algorithm>
#include <cmath>

namespace Zelk::Geometry {

namespace {

// A cell's side, mm: a crown's clicks ring a few dozen.
constexpr double kCell = 1.0;
// A face reaching farther than this from its middle (mm) is a large one, near every place.
constexpr double kSmallReach = 2.0;
// A search reaches this much farther (mm) than asked, past the middles' rounding to floats.
constexpr double kSlack = 1e-3;
// No side has more cells than this: a scan with a stray corner far away gets wider cells.
constexpr int kMostCells = 1024;

} // namespace

FacesInPlan::FacesInPlan(const std::vector<WorkingFace>& faces, const std::vector<WorkingVertexD>& vertices, const Math::VectorD& axis)
{
    Math::VectorD along = axis;
    if (along.Normalize() == 0.0)
        along = Math::VectorD(0.0, 0.0, 1.0);
    m_u = std::abs(along.x) < 0.9 ? Math::VectorD(1.0, 0.0, 0.0).Cross(along) : Math::VectorD(0.0, 1.0, 0.0).Cross(along);
    m_u.Normalize();
    m_v = along.Cross(m_u);
    m_v.Normalize();

    const std::size_t count = vertices.size();
    // Each mark's list made at its size: grown face by face, a jaw's lists leave their old
    // copies' memory scattered behind them.
    std::unordered_map<std::int32_t, std::size_t> perMark;
    for (const WorkingFace& face : faces)
        ++perMark[face.mark];
    for (const auto& [mark, faceCount] : perMark)
        m_marked[mark].reserve(faceCount);
    std::vector<char> small(faces.size(), 0);
    std::size_t smallCount = 0;
    m_middleU.assign(faces.size(), 0.0f);
    m_middleV.assign(faces.size(), 0.0f);
    double maxU = -1e300, maxV = -1e300;
    m_minU = m_minV = 1e300;
    for (std::size_t f = 0; f < faces.size(); ++f) {
        const auto& corners = faces[f].face.indices;
        if (corners[0] >= count || corners[1] >= count || corners[2] >= count)
            continue;
        const auto face = static_cast<std::uint32_t>(f);
        m_marked[faces[f].mark].push_back(face);
        double u[3], v[3];
        for (int k = 0; k < 3; ++k)
            Plan(vertices[corners[k]].vertex.position, u[k], v[k]);
        const double mu = (u[0] + u[1] + u[2]) / 3.0, mv = (v[0] + v[1] + v[2]) / 3.0;
        double reach = 0.0; // squared
        for (int k = 0; k < 3; ++k)
            reach = std::max(reach, (u[k] - mu) * (u[k] - mu) + (v[k] - mv) * (v[k] - mv));
        // A corner off every place (not finite) keeps its face near every place, as a large one.
        if (!(reach <= kSmallReach * kSmallReach)) {
            m_large.push_back(face);
            continue;
        }
        m_middleU[f] = static_cast<float>(mu);
        m_middleV[f] = static_cast<float>(mv);
        m_minU = std::min(m_minU, mu);
        m_minV = std::min(m_minV, mv);
        maxU = std::max(maxU, mu);
        maxV = std::max(maxV, mv);
        small[f] = 1;
        ++smallCount;
    }
    if (smallCount == 0)
        return;
    m_cell = std::max({ kCell, (maxU - m_minU) / (kMostCells - 1), (maxV - m_minV) / (kMostCells - 1) });
    m_columns = static_cast<int>(std::floor((maxU - m_minU) / m_cell)) + 1;
    m_rows = static_cast<int>(std::floor((maxV - m_minV) / m_cell)) + 1;
    const auto cellOf = [this](std::uint32_t f) {
        return static_cast<std::size_t>(Row(m_middleV[f])) * static_cast<std::size_t>(m_columns) + static_cast<std::size_t>(Column(m_middleU[f]));
    };
    m_start.assign(static_cast<std::size_t>(m_columns) * static_cast<std::size_t>(m_rows) + 1, 0);
    for (std::uint32_t f = 0; f < small.size(); ++f)
        if (small[f])
            ++m_start[cellOf(f) + 1];
    for (std::size_t k = 1; k < m_start.size(); ++k)
        m_start[k] += m_start[k - 1];
    m_faces.resize(smallCount);
    std::vector<std::uint32_t> next(m_start.begin(), m_start.end() - 1);
    for (std::uint32_t f = 0; f < small.size(); ++f)
        if (small[f])
            m_faces[next[cellOf(f)]++] = f;
}

void FacesInPlan::Plan(const Math::PointD& p, double& u, double& v) const
{
    const Math::VectorD d(p.x, p.y, p.z);
    u = d.Dot(m_u);
    v = d.Dot(m_v);
}

int FacesInPlan::Column(double u) const
{
    return static_cast<int>(std::clamp(std::floor((u - m_minU) / m_cell), 0.0, static_cast<double>(m_columns - 1)));
}

int FacesInPlan::Row(double v) const
{
    return static_cast<int>(std::clamp(std::floor((v - m_minV) / m_cell), 0.0, static_cast<double>(m_rows - 1)));
}

const std::vector<std::uint32_t>& FacesInPlan::Marked(std::int32_t mark) const
{
    static const std::vector<std::uint32_t> none;
    const auto found = m_marked.find(mark);
    return found == m_marked.end() ? none : found->second;
}

std::vector<std::uint32_t> FacesInPlan::Near(const Math::PointD& place, double radius, std::int32_t mark) const
{
    const std::vector<std::uint32_t>& marked = Marked(mark);
    std::vector<std::uint32_t> near;
    double u = 0.0, v = 0.0;
    Plan(place, u, v);
    const double within = radius + kSmallReach + kSlack;
    const bool inGrid = m_columns > 0 && radius >= 0.0;
    const int c0 = inGrid ? Column(u - within) : 0, c1 = inGrid ? Column(u + within) : -1;
    const int r0 = inGrid ? Row(v - within) : 0, r1 = inGrid ? Row(v + within) : -1;
    // Made at the most it may hold, in one piece.
    std::size_t most = marked.size() + m_large.size();
    for (int r = r0; r <= r1; ++r) {
        const std::size_t row = static_cast<std::size_t>(r) * static_cast<std::size_t>(m_columns);
        most += m_start[row + c1 + 1] - m_start[row + c0];
    }
    near.reserve(most);
    near.insert(near.end(), marked.begin(), marked.end());
    near.insert(near.end(), m_large.begin(), m_large.end());
    if (inGrid) {
        const double squared = within * within;
        for (int r = r0; r <= r1; ++r) {
            const std::size_t row = static_cast<std::size_t>(r) * static_cast<std::size_t>(m_columns);
            for (std::uint32_t k = m_start[row + c0]; k < m_start[row + c1 + 1]; ++k) {
                const std::uint32_t f = m_faces[k];
                const double du = m_middleU[f] - u, dv = m_middleV[f] - v;
                if (du * du + dv * dv <= squared)
                    near.push_back(f);
            }
        }
    }
    std::sort(near.begin(), near.end());
    near.erase(std::unique(near.begin(), near.end()), near.end());
    return near;
}

} // namespace Zelk::Geometry
