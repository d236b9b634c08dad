#pragma once

#include "zelk/math/Matrix.h"
#include "zelk/math/Point.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace Zelk::Math {
class BoundingBox;
} // namespace Zelk::Math

namespace Zelk::Geometry {

class GeometryObject;

// A vertex's place in the world and its contact value while a contact calculation runs; a list of
// them is indexed like the object's vertices.
struct ContactVertex {
    Math::Point world;
    float value = 0.0f;
};

// One side of a contact test: the object (its vertex normals and faces), its world matrix and the
// list its world positions are read from and its values written to.
struct ContactSide {
    const GeometryObject* object = nullptr;
    Math::Matrix world;
    std::vector<ContactVertex>* vertices = nullptr;
};

// The collision tests walk the two objects' box trees together from the given nodes (the roots, for
// the callers) and compare faces only in overlapping leaves; the distance tests find the vertex
// pairs in reach through a grid over the second side's positions (ContactTests.cpp).
namespace ContactTests {

// Fills the list with the object's world positions and every value set to start.
void PrepareSide(ContactSide& side, std::vector<ContactVertex>& list, const GeometryObject& object,
    const Math::Matrix& world, float start);

// Vertices nearer than 1.5 get their signed distance: the gap where the surfaces face each other
// (neither normal turned away by a cosine below -0.7), minus the distance where both normals are
// turned away (the surfaces pass through each other); a value only ever goes down.
void AccumulateOcclusionContacts(ContactSide& a, ContactSide& b, bool updateA, bool updateB);
// Faces that cross each other set the values of their corners to 0 and add 2 to the count.
void AccumulateCollisions(ContactSide& a, const Math::BoundingBox& nodeA, ContactSide& b,
    const Math::BoundingBox& nodeB, int& collidingFaceCount);
// The best-occlusion search: the limits 1.2 and 0.3, and the values go to both lists, only the
// first or only the second. Reads the objects and the lists only otherwise, so workers with lists
// of their own may run it at once.
void AccumulateSearchContactsBoth(ContactSide& a, ContactSide& b);
// The side that stays put during a best-occlusion search, entered in a grid once for every trial,
// with its world normals.
class SearchField {
public:
    void Build(const ContactSide& fixed);
    // The moving side's values from its pairs with this side, as AccumulateSearchContactsFirst
    // gives them with the moving side first (or ...Second with it second: the pair rules do not
    // depend on the order). A vertex stops looking once its value lies below -0.1: the search's
    // score counts every such value alike.
    void UpdateMoving(ContactSide& moving) const;

private:
    // Cells as wide as the reach (a third of that along x), so a query reads few starts: nine rows at most; the
    // entries sorted by cell, with one start per cell and one more.
    // Only the vertices a pair can use are entered, their coordinates in arrays of their own so
    // that four entries are compared at once.
    // The least pair value of the point, with its normal n, against the entries [begin, end):
    // +infinity when none is in reach or counts.
    float PairMinimum(const Math::Point& p, const Math::Vector& n, std::uint32_t begin, std::uint32_t end) const;

    Math::Point m_low;
    float m_cell = 1.0f;
    float m_cellX = 1.0f; // along x
    int m_nx = 0, m_ny = 0, m_nz = 0;
    std::vector<std::uint32_t> m_starts;
    std::vector<float> m_x, m_y, m_z; // per entry
    std::vector<float> m_normalX, m_normalY, m_normalZ; // per entry, the normal turned about
};
void AccumulateSearchContactsFirst(ContactSide& a, ContactSide& b);
void AccumulateSearchContactsSecond(ContactSide& a, ContactSide& b);
// The triangle corners next to where faces of the two objects cross, in world coordinates, each
// appended once per crossing edge found (the collision points of two objects).
void AddCollisionPoints(const GeometryObject& a, const Math::BoundingBox& nodeA, const Math::Matrix& ma,
    const GeometryObject& b, const Math::BoundingBox& nodeB, const Math::Matrix& mb, std::vector<Math::Point>& points);
// The segments along which faces of the two objects cross, in world coordinates: for every pair of
// crossing faces, the stretch where each cuts the other.
void AddIntersectionSegments(const GeometryObject& a, const Math::BoundingBox& nodeA, const Math::Matrix& ma,
    const GeometryObject& b, const Math::BoundingBox& nodeB, const Math::Matrix& mb,
    std::vector<std::pair<Math::Point, Math::Point>>& segments);
// The offset of the index-th of count candidates spaced evenly around 0.
float GetSearchOffset(unsigned index, unsigned count, float spacing);

} // namespace ContactTests

} // namespace Zelk::Geometry
