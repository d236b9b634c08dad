#pragma once

#include <glm/vec3.hpp>

#include <cstddef>
#include <set>

namespace MeshLib {

class Vertex;

// Finds vertices by position. Keys are the exact positions in lexicographic order (a strict weak
// order, NaN sorting last), one entry per vertex; tolerances are applied by the searches, never by
// the ordering, so the tree can never be inconsistent.
class PositionIndex {
public:
    struct Entry {
        glm::dvec3 position;
        Vertex* vertex;
    };
    struct Probe;
    struct Less {
        using is_transparent = void;
        bool operator()(const Entry& a, const Entry& b) const;
        bool operator()(const Entry& a, const Probe& b) const;
        bool operator()(const Probe& a, const Entry& b) const;
    };
    using Container = std::set<Entry, Less>;
    using Handle = Container::const_iterator;

    Handle Insert(const glm::dvec3& position, Vertex* vertex);
    void Erase(Handle handle);
    void Clear();
    std::size_t Size() const;
    Handle End() const;

    // The vertex nearest to the position among those whose every coordinate differs by strictly
    // less than the tolerance; the lowest index wins a tie. An identical position always matches,
    // even with a tolerance of 0. Null when there is none.
    Vertex* FindWithin(const glm::dvec3& position, double tolerance) const;
    // The vertex strictly nearer than maxDistance (Euclidean) and nearest; lowest index on a tie.
    Vertex* FindNearest(const glm::dvec3& position, double maxDistance) const;

private:
    // Visits every entry whose coordinates lie strictly inside (low, high), skipping whole runs of
    // keys outside the box by searching the tree again.
    template <typename Visitor>
    void VisitBox(const glm::dvec3& low, const glm::dvec3& high, Visitor&& visit) const;

    Container m_entries;
};

} // namespace MeshLib
