// Which contours are a contour's neighbours along the arch, and where it meets its left one.
#include "zelk/contours/ToothContour.h"

#include "zelk/contours/ContourScene.h"
#include "zelk/math/ArchOrder.h"

namespace Zelk::Contours {

namespace {

// Points nearer than this, strictly, make two contours count as close when the tooth between them
// has an empty contour or none.
constexpr double kCloseDistance = 5.0;
constexpr double kContactDistance = 2.0;

} // namespace

// Returns null both without an owner and when the map has no entry for the tooth. The map's smart
// pointer keeps ownership, so the result is only for use while that entry stands.
const ToothContour* ToothContour::GetSceneContour(int toothIndex) const
{
    if (!m_owner)
        return nullptr;
    const ToothContourMap& contours = m_owner->GetCurrentToothContours();
    const auto found = contours.find(toothIndex);
    return found == contours.end() ? nullptr : found->second.get();
}

// Compares every third point of each contour, so two contours of 30 points cost at most 100
// distance checks instead of 900. A pair that is close only at skipped points goes unnoticed.
bool ToothContour::AreContoursClose(int a, int b) const
{
    const ToothContour* first = GetSceneContour(a);
    const ToothContour* second = GetSceneContour(b);
    if (!first || !second || first->m_points.empty() || second->m_points.empty())
        return false;
    for (std::size_t i = 0; i < first->m_points.size(); i += 3) {
        const Math::PointD p(first->m_points[i].position);
        for (std::size_t j = 0; j < second->m_points.size(); j += 3)
            if (p.Distance(Math::PointD(second->m_points[j].position)) < kCloseDistance)
                return true;
    }
    return false;
}

// Writes the two neighbour indices, with -1 for no neighbour; an index outside 0 to 31 leaves both
// as they were. FindContactPoints reads the left one, so this has to run before it.
void ToothContour::FindNeighbourContours(int toothIndex)
{
    if (toothIndex < 0 || toothIndex > 31)
        return;
    const std::array<int, 16> arch = Math::ArchOrder(toothIndex < 16);
    const int position = Math::ArchPlace(toothIndex);
    // Integer division groups the teeth by eights: 7 / 8 is 0 and 8 / 8 is 1, so a look beyond the
    // next tooth stops between those two.
    const auto sameQuadrant = [toothIndex](int other) { return other / 8 == toothIndex / 8; };
    // One side: the next tooth along the arch and, within the quadrant, the one beyond it.
    const auto decide = [&](int& side, int step) {
        const int nextPosition = position + step;
        if (nextPosition < 0 || nextPosition > 15) {
            side = -1;
            return;
        }
        const int next = arch[nextPosition];
        const int beyondPosition = nextPosition + step;
        const int beyond = beyondPosition >= 0 && beyondPosition <= 15 && sameQuadrant(arch[beyondPosition])
            ? arch[beyondPosition]
            : -1;
        // A next tooth without a contour leaves the side at its former value, whereas an empty
        // contour goes on to the tooth beyond.
        const ToothContour* contour = GetSceneContour(next);
        if (!contour)
            return;
        if (!contour->m_points.empty()) {
            side = next;
            return;
        }
        side = -1;
        if (beyond >= 0 && AreContoursClose(toothIndex, beyond))
            side = beyond;
    };
    decide(m_leftNeighbour, -1);
    decide(m_rightNeighbour, 1);
    // The last molars of the upper arch look past a tooth without record.
    if (toothIndex == 7 && !GetSceneContour(6))
        m_rightNeighbour = AreContoursClose(7, 5) ? 5 : -1;
    if (toothIndex == 15) {
        if (GetSceneContour(14))
            m_leftNeighbour = 14;
        else
            m_leftNeighbour = AreContoursClose(15, 13) ? 13 : -1;
    }
}

// Takes the own point nearest the left contour, then walks from it both ways for the ends of the
// stretch that touches.
void ToothContour::FindContactPoints()
{
    const ToothContour* left = m_leftNeighbour >= 0 ? GetSceneContour(m_leftNeighbour) : nullptr;
    // Without a contact the old ends (and the vertex pair taken near them) would close a hole that
    // has nothing to do with this tooth.
    const auto clearContact = [this]() {
        m_firstContactEnd = Math::PointD();
        m_secondContactEnd = Math::PointD();
        m_contactVertexPair.reset();
        m_hasContact = false;
    };
    if (m_points.empty() || !left) {
        clearContact();
        return;
    }
    // Also the limit of the search: where no pair is nearer than this, nearest stays 0.
    double best = 1000.0;
    std::size_t nearest = 0;
    for (std::size_t i = 0; i < m_points.size(); ++i) {
        const Math::PointD p(m_points[i].position);
        for (const Math::GeometryObjectPoint& q : left->m_points) {
            const double d = p.Distance(Math::PointD(q.position));
            if (d < best) {
                best = d;
                m_contactPoint = p;
                nearest = i;
            }
        }
    }
    const std::size_t count = m_points.size();
    bool found = false;
    const auto walk = [&](int direction, Math::PointD& end) {
        // Each walk covers half the loop. With 10 points and nearest 2, forward visits 2 to 6 and
        // backward 2, 1, 0, 9, 8; adding count first keeps the unsigned subtraction from wrapping.
        for (std::size_t j = 0; j < count / 2; ++j) {
            const std::size_t k = direction > 0 ? (nearest + j) % count : (nearest + count - j) % count;
            const Math::Point& p = m_points[k].position;
            for (const Math::GeometryObjectPoint& q : left->m_points) {
                if (Math::PointD(p).Distance(Math::PointD(q.position)) < kContactDistance) {
                    // The sum in single precision, as the contact end has always been formed.
                    const Math::Point sum(p.x + q.position.x, p.y + q.position.y, p.z + q.position.z);
                    // Later matches overwrite earlier ones, so the end is the midpoint at the
                    // farthest matching point of the walk, and a gap on the way does not stop it.
                    end = Math::PointD(sum);
                    end *= 0.5;
                    found = true;
                }
            }
        }
    };
    walk(1, m_firstContactEnd);
    walk(-1, m_secondContactEnd);
    if (!found)
        clearContact();
    else
        m_hasContact = true;
}

} // namespace Zelk::Contours
