/*
 * Smooths vertex positions by repeatedly blending each with an average of its neighbours. The work
 * is done on copies and written back through SetPosition once per vertex at the end, so the mesh
 * is not updated in every iteration. Loops and paths share SmoothSequence, where the neighbours
 * are the adjacent entries and move too; sets use the mesh neighbours, held at their starting
 * positions.
 */
#include "zelk/meshlib/PointerLoop.h"
#include "zelk/meshlib/PointerPath.h"
#include "zelk/meshlib/PointerSet.h"
#include "zelk/meshlib/Vertex.h"
#include "zelk/meshlib/VertexNeighbours.h"

#include <glm/vec3.hpp>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace MeshLib {

namespace {

// Counts above 2^31 - 1 wrap to negative in the callers' signed arithmetic and mean no iteration.
int ToIterationCount(unsigned iterations)
{
    return static_cast<int>(static_cast<std::int32_t>(iterations));
}

// An open sequence must not be empty, since n - 1 would wrap; the callers see to that. With no
// iterations the positions are written back unchanged.
void SmoothSequence(const std::vector<Vertex*>& vertices, bool closed, int iterations, double factor,
                    double centreWeight)
{
    const std::size_t n = vertices.size();
    std::vector<glm::dvec3> working(n);
    for (std::size_t j = 0; j < n; ++j)
        working[j] = vertices[j]->GetPosition();
    std::vector<glm::dvec3> average(working);
    // An open path keeps its two ends.
    const std::size_t first = closed ? 0 : 1;
    const std::size_t last = closed ? n : n - 1;
    const double divisor = centreWeight + 2.0;
    for (int iteration = 0; iteration < iterations; ++iteration) {
        // All averages are taken before any position moves, so the result does not depend on the
        // order of the vertices. With centre weight 1, a coordinate 3 between two 0s averages to
        // 1, and a factor of 0.5 moves it to 2.
        for (std::size_t j = first; j < last; ++j) {
            // Adding n first keeps the unsigned index from wrapping: for n = 4, entry 0 gets 3 as
            // its predecessor.
            const glm::dvec3& previous = working[(j + n - 1) % n];
            const glm::dvec3& next = working[(j + 1) % n];
            average[j] = (centreWeight * working[j] + previous + next) / divisor;
        }
        for (std::size_t j = first; j < last; ++j)
            working[j] = working[j] * (1.0 - factor) + average[j] * factor;
    }
    for (std::size_t j = 0; j < n; ++j)
        vertices[j]->SetPosition(working[j]);
}

} // namespace

template <>
void PointerSet<Vertex>::Smooth(int iterations, double factor) const
{
    if (empty())
        return;
    // The neighbours keep their positions until the end, so each vertex needs only the sum and
    // number of its distinct neighbours' positions.
    std::vector<Vertex*> vertices;
    std::vector<glm::dvec3> neighbourSum;
    std::vector<double> neighbourCount;
    vertices.reserve(size());
    neighbourSum.reserve(size());
    neighbourCount.reserve(size());
    std::vector<const Vertex*> neighbours;
    for (Vertex* vertex : *this) {
        if (!vertex)
            continue;
        neighbours.clear();
        ForEachNeighbour(vertex, [&](const Vertex* n) { neighbours.push_back(n); });
        // A neighbour shared by two polygons is visited twice and would otherwise count double in
        // the sum.
        std::sort(neighbours.begin(), neighbours.end());
        neighbours.erase(std::unique(neighbours.begin(), neighbours.end()), neighbours.end());
        glm::dvec3 sum(0.0);
        for (const Vertex* n : neighbours)
            sum += n->GetPosition();
        vertices.push_back(vertex);
        neighbourSum.push_back(sum);
        neighbourCount.push_back(static_cast<double>(neighbours.size()));
    }
    const std::size_t count = vertices.size();
    std::vector<glm::dvec3> working(count);
    std::vector<glm::dvec3> average(count, glm::dvec3(0.0));
    for (std::size_t k = 0; k < count; ++k)
        working[k] = vertices[k]->GetPosition();
    for (int iteration = 0; iteration < iterations; ++iteration) {
        // The average carries over between iterations and approaches the neighbours' mean step by
        // step: four neighbours at 10 give 40 / 5 = 8, then 48 / 5 = 9.6, then 9.92.
        for (std::size_t k = 0; k < count; ++k)
            average[k] = (average[k] + neighbourSum[k]) / (neighbourCount[k] + 1.0);
        for (std::size_t k = 0; k < count; ++k) {
            // Without neighbours the average stays 0 and would pull the vertex to the origin.
            if (neighbourCount[k] > 0.0)
                working[k] = factor * average[k] + (1.0 - factor) * working[k];
        }
    }
    for (std::size_t k = 0; k < count; ++k)
        vertices[k]->SetPosition(working[k]);
}

template <>
void PointerLoop<Vertex>::Smooth(unsigned iterations, double factor) const
{
    if (m_links.empty())
        return;
    Vertex* first = m_links.begin()->first;
    // Which link comes first only decides where the sequence starts; closed smoothing treats every
    // entry alike.
    const PointerPath<Vertex> cycle = Path(first, Previous(first));
    if (cycle.empty())
        return;
    SmoothSequence(cycle, true, ToIterationCount(iterations), factor, 1.0);
}

template <>
void PointerPath<Vertex>::Smooth(unsigned iterations, double factor, double centreWeight) const
{
    // With both ends fixed, fewer than three vertices leave none to move.
    if (size() < 3)
        return;
    SmoothSequence(*this, false, ToIterationCount(iterations), factor, centreWeight);
}

} // namespace MeshLib
