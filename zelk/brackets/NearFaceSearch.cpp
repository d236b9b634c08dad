#include "zelk/brackets/NearFaceSearch.h"

#include "zelk/brackets/ToothSurface.h"
#include "zelk/math/ValueForms.h"

#include <cmath>

namespace Zelk::Brackets {

namespace {

// Nothing is nearer than this.
constexpr float kNoDistance = 10000.0f;

} // namespace

bool SearchNearFaces(const ToothSurface& tooth, const std::uint32_t* faces, std::size_t count, const Math::Point& p,
    const Math::Vector& dir, Math::Point& hit, float& distance, bool frontOnly)
{
    bool found = false;
    for (std::size_t n = 0; n < count; ++n) {
        const std::size_t f = 3 * std::size_t(faces[n]);
        if (f + 2 >= tooth.faces.size())
            continue;
        const Math::Point& k1 = tooth.vertices[tooth.faces[f]];
        const Math::Point& k2 = tooth.vertices[tooth.faces[f + 1]];
        const Math::Point& k3 = tooth.vertices[tooth.faces[f + 2]];
        // The mesh winds its faces counter-clockwise seen from outside: this normal points out of
        // the tooth. Only faces turned towards the incoming point can stop it.
        const Math::Vector outward = Math::Vector(k2 - k1).Cross(Math::Vector(k3 - k1));
        const float facing = outward.Dot(dir);
        if (!(facing < 0.0f))
            continue;
        // Inside the prism the face sweeps along the direction.
        if (dir.Dot(Math::Vector(k2 - k1).Cross(Math::Vector(p - k1))) > 0.0f
            || dir.Dot(Math::Vector(k3 - k2).Cross(Math::Vector(p - k2))) > 0.0f
            || dir.Dot(Math::Vector(k1 - k3).Cross(Math::Vector(p - k3))) > 0.0f)
            continue;
        const float t = outward.Dot(Math::Vector(k1 - p)) / facing;
        const float e = std::abs(t);
        if (e < distance) {
            distance = e;
            if (t >= 0.0f) {
                // In front of the face, outside the tooth.
                hit = p + dir * t;
                found = true;
            } else if (!frontOnly) {
                distance = -e;
                hit = p + dir * t;
                found = true;
            }
        }
    }
    return found;
}

NearFaceSearch::NearFaceSearch(const ToothSurface& tooth, const std::vector<std::uint32_t>& nearFaces)
    : m_tooth(tooth)
    , m_valid(tooth.IsValid())
    , m_list(nearFaces)
{
}

void NearFaceSearch::SetDirection(const Math::Vector& dir)
{
    m_dir = Math::Unit(dir);
}

bool NearFaceSearch::Distance(const Math::Point& p, Math::Point& hit, float& distance, bool frontOnly)
{
    distance = kNoDistance;
    // A zero or undefined direction meets nothing, as the search over every face finds.
    if (!m_valid || !(m_dir.Length() > 0.0))
        return false;
    if (m_searchEveryFace)
        return SearchNearFaces(m_tooth, m_list.data(), m_list.size(), p, m_dir, hit, distance, frontOnly);
    // Filed on first use: a search of a few points costs less over the list than the filing.
    if (!m_gridBuilt) {
        m_grid.Build(m_tooth, m_list);
        m_gridBuilt = true;
    }
    m_grid.CollectOnLine(p, m_dir, m_candidates);
    return SearchNearFaces(m_tooth, m_candidates.data(), m_candidates.size(), p, m_dir, hit, distance, frontOnly);
}

} // namespace Zelk::Brackets
