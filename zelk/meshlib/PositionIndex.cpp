#include "zelk/meshlib/PositionIndex.h"

#include "zelk/meshlib/Vertex.h"

#include <glm/geometric.hpp>

#include <cmath>
#include <functional>
#include <limits>

namespace MeshLib {

// A key prefix: only the first `depth` coordinates take part, and `after` places the probe behind
// (true) or in front of (false) every entry that shares that prefix.
struct PositionIndex::Probe {
    glm::dvec3 position;
    int depth;
    bool after;
};

namespace {

// Total order on doubles with every NaN equal and behind +infinity.
inline bool LessValue(double a, double b)
{
    if (std::isnan(a))
        return false;
    if (std::isnan(b))
        return true;
    return a < b;
}

// -1, 0 or +1 comparing the first `depth` coordinates.
inline int ComparePrefix(const glm::dvec3& a, const glm::dvec3& b, int depth)
{
    for (int i = 0; i < depth; ++i) {
        if (LessValue(a[i], b[i]))
            return -1;
        if (LessValue(b[i], a[i]))
            return 1;
    }
    return 0;
}

inline bool IsBetterCandidate(double distance, const Vertex* vertex, double bestDistance, const Vertex* best)
{
    if (distance < bestDistance)
        return true;
    return distance == bestDistance && best && vertex->GetIndex() < best->GetIndex();
}

} // namespace

bool PositionIndex::Less::operator()(const Entry& a, const Entry& b) const
{
    const int order = ComparePrefix(a.position, b.position, 3);
    if (order != 0)
        return order < 0;
    return std::less<const Vertex*>()(a.vertex, b.vertex);
}

bool PositionIndex::Less::operator()(const Entry& a, const Probe& b) const
{
    const int order = ComparePrefix(a.position, b.position, b.depth);
    return order != 0 ? order < 0 : b.after;
}

bool PositionIndex::Less::operator()(const Probe& a, const Entry& b) const
{
    const int order = ComparePrefix(a.position, b.position, a.depth);
    return order != 0 ? order < 0 : !a.after;
}

PositionIndex::Handle PositionIndex::Insert(const glm::dvec3& position, Vertex* vertex)
{
    return m_entries.insert(Entry{position, vertex}).first;
}

void PositionIndex::Erase(Handle handle)
{
    if (handle != m_entries.end())
        m_entries.erase(handle);
}

void PositionIndex::Clear()
{
    m_entries.clear();
}

std::size_t PositionIndex::Size() const
{
    return m_entries.size();
}

PositionIndex::Handle PositionIndex::End() const
{
    return m_entries.end();
}

template <typename Visitor>
void PositionIndex::VisitBox(const glm::dvec3& low, const glm::dvec3& high, Visitor&& visit) const
{
    auto it = m_entries.lower_bound(Probe{low, 1, true});
    const auto end = m_entries.end();
    while (it != end) {
        const glm::dvec3& p = it->position;
        if (!LessValue(p.x, high.x))
            break;
        if (!LessValue(low.y, p.y)) {
            it = m_entries.lower_bound(Probe{glm::dvec3(p.x, low.y, 0.0), 2, true});
            continue;
        }
        if (!LessValue(p.y, high.y)) {
            it = m_entries.lower_bound(Probe{p, 1, true});
            continue;
        }
        if (!LessValue(low.z, p.z)) {
            it = m_entries.lower_bound(Probe{glm::dvec3(p.x, p.y, low.z), 3, true});
            continue;
        }
        if (!LessValue(p.z, high.z)) {
            it = m_entries.lower_bound(Probe{p, 2, true});
            continue;
        }
        visit(*it);
        ++it;
    }
}

Vertex* PositionIndex::FindWithin(const glm::dvec3& position, double tolerance) const
{
    // Welding a triangle soup mostly meets positions that are already indexed exactly; identical
    // positions count as the same whatever the tolerance.
    auto exact = m_entries.lower_bound(Probe{position, 3, false});
    if (exact != m_entries.end() && exact->position == position) {
        Vertex* lowest = exact->vertex;
        for (++exact; exact != m_entries.end() && exact->position == position; ++exact) {
            if (exact->vertex->GetIndex() < lowest->GetIndex())
                lowest = exact->vertex;
        }
        return lowest;
    }
    if (!(tolerance > 0.0))
        return nullptr;
    // The box is searched a little wider so that rounding of position +- tolerance cannot hide a
    // key; the exact test below decides.
    const glm::dvec3 reach(2.0 * tolerance);
    Vertex* best = nullptr;
    double bestDistance = std::numeric_limits<double>::infinity();
    VisitBox(position - reach, position + reach, [&](const Entry& entry) {
        const glm::dvec3 d = entry.position - position;
        if (!(std::abs(d.x) < tolerance && std::abs(d.y) < tolerance && std::abs(d.z) < tolerance))
            return;
        const double distance = d.x * d.x + d.y * d.y + d.z * d.z;
        if (!best || IsBetterCandidate(distance, entry.vertex, bestDistance, best)) {
            best = entry.vertex;
            bestDistance = distance;
        }
    });
    return best;
}

Vertex* PositionIndex::FindNearest(const glm::dvec3& position, double maxDistance) const
{
    if (!(maxDistance > 0.0))
        return nullptr;
    const double reach = maxDistance * (1.0 + 1e-9);
    Vertex* best = nullptr;
    double bestDistance = maxDistance;
    VisitBox(position - glm::dvec3(reach), position + glm::dvec3(reach), [&](const Entry& entry) {
        const double distance = glm::length(entry.position - position);
        if (distance < bestDistance || (best && distance == bestDistance && entry.vertex->GetIndex() < best->GetIndex())) {
            best = entry.vertex;
            bestDistance = distance;
        }
    });
    return best;
}

} // namespace MeshLib
