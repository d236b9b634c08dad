#include "zelk/math/ClipPlane.h"

#include "zelk/math/MathConstants.h"
#include "zelk/math/MathLog.h"
#include "zelk/math/ValueForms.h"
#include "zelk/math/WorkingFace.h"
#include "zelk/math/WorkingVertex.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace Zelk::Math {

namespace {

// cos 3 degrees in single precision: ears with a sharper corner wait for the relaxed pass.
constexpr float kMaxCornerCosine = 0.9986295104026794f;

bool HasWideCorners(const Point& f, const Point& g, const Point& h)
{
    return std::fabs(Unit(f - g).Dot(Unit(h - g))) <= kMaxCornerCosine
        && std::fabs(Unit(g - h).Dot(Unit(f - h))) <= kMaxCornerCosine
        && std::fabs(Unit(h - f).Dot(Unit(g - f))) <= kMaxCornerCosine;
}

// A side plane of an ear with its normal length kept, so the side test is the plane's own
// signed-distance test without a square root per point.
struct SideTest {
    Plane plane;
    double length = 0.0;

    SideTest(const Point& a, const Point& b, const Point& c)
    {
        plane.SetByPoints(a, b, c);
        length = std::sqrt(plane.a * plane.a + plane.b * plane.b + plane.c * plane.c);
    }
    bool IsOnOrAbove(const Point& p) const { return !(plane.Evaluate(p) / length < -kEpsilonD); }
};

// The shape's points in a box tree, so that an ear's emptiness test looks only at the points near
// it: a box is passed over when one of the ear's side planes has all of it clearly below, and every
// point in the rest gets the same test as before. Clipped-off points leave the tree.
class EarPointTree {
public:
    explicit EarPointTree(const std::vector<Point>& positions)
        : m_positions(positions), m_order(positions.size()), m_leafOf(positions.size()), m_alive(positions.size(), 1)
    {
        for (std::size_t i = 0; i < m_order.size(); ++i) {
            m_order[i] = static_cast<std::uint32_t>(i);
            const Point& p = positions[i];
            m_prune = m_prune && std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
        }
        if (!m_order.empty())
            Build(0, m_order.size(), kNone);
    }

    void Remove(std::size_t point)
    {
        m_alive[point] = 0;
        for (std::uint32_t node = m_leafOf[point]; node != kNone; node = m_nodes[node].parent)
            --m_nodes[node].alive;
    }

    // True when a live point other than the ear's corners (by vertex index) is on or inside all
    // three side tests.
    bool HoldsPoint(const SideTest* sides, const std::vector<ShapePoint>& points, int fi, int gi, int hi) const
    {
        if (m_nodes.empty())
            return false;
        std::uint32_t stack[128];
        int depth = 0;
        stack[depth++] = 0;
        while (depth > 0) {
            const Node& node = m_nodes[stack[--depth]];
            if (node.alive == 0 || (m_prune && IsBelowAnySide(node, sides)))
                continue;
            if (node.children[0] == kNone) {
                for (std::size_t r = node.begin; r < node.end; ++r) {
                    const std::uint32_t k = m_order[r];
                    if (!m_alive[k])
                        continue;
                    const int ki = points[k].index;
                    if (ki == fi || ki == gi || ki == hi)
                        continue;
                    const Point& p = m_positions[k];
                    if (sides[0].IsOnOrAbove(p) && sides[1].IsOnOrAbove(p) && sides[2].IsOnOrAbove(p))
                        return true;
                }
                continue;
            }
            stack[depth++] = node.children[0];
            stack[depth++] = node.children[1];
        }
        return false;
    }

private:
    static constexpr std::uint32_t kNone = UINT32_MAX;
    static constexpr std::size_t kLeafSize = 8;

    struct Node {
        double min[3];
        double max[3];
        std::size_t begin;
        std::size_t end;
        std::uint32_t parent;
        std::uint32_t children[2];
        std::uint32_t alive;
    };

    static double Coordinate(const Point& p, int axis) { return axis == 0 ? p.x : (axis == 1 ? p.y : p.z); }

    std::uint32_t Build(std::size_t begin, std::size_t end, std::uint32_t parent)
    {
        const auto index = static_cast<std::uint32_t>(m_nodes.size());
        m_nodes.push_back(Node {});
        Node node {};
        node.begin = begin;
        node.end = end;
        node.parent = parent;
        node.children[0] = node.children[1] = kNone;
        node.alive = static_cast<std::uint32_t>(end - begin);
        for (int a = 0; a < 3; ++a) {
            node.min[a] = std::numeric_limits<double>::infinity();
            node.max[a] = -std::numeric_limits<double>::infinity();
        }
        for (std::size_t r = begin; r < end; ++r)
            for (int a = 0; a < 3; ++a) {
                const double c = Coordinate(m_positions[m_order[r]], a);
                node.min[a] = std::min(node.min[a], c);
                node.max[a] = std::max(node.max[a], c);
            }
        if (end - begin <= kLeafSize) {
            for (std::size_t r = begin; r < end; ++r)
                m_leafOf[m_order[r]] = index;
            m_nodes[index] = node;
            return index;
        }
        int axis = 0;
        for (int a = 1; a < 3; ++a)
            if (node.max[a] - node.min[a] > node.max[axis] - node.min[axis])
                axis = a;
        const std::size_t middle = begin + (end - begin) / 2;
        std::nth_element(m_order.begin() + static_cast<std::ptrdiff_t>(begin),
            m_order.begin() + static_cast<std::ptrdiff_t>(middle), m_order.begin() + static_cast<std::ptrdiff_t>(end),
            [this, axis](std::uint32_t p, std::uint32_t q) {
                return Coordinate(m_positions[p], axis) < Coordinate(m_positions[q], axis);
            });
        m_nodes[index] = node;
        const std::uint32_t low = Build(begin, middle, index);
        const std::uint32_t high = Build(middle, end, index);
        m_nodes[index].children[0] = low;
        m_nodes[index].children[1] = high;
        return index;
    }

    // The side plane's largest value over the box, at the corner its normal points to, against the
    // side test's bound with a wide allowance for rounding: only boxes clearly below are passed over.
    static bool IsBelowAnySide(const Node& node, const SideTest* sides)
    {
        for (int s = 0; s < 3; ++s) {
            const Plane& plane = sides[s].plane;
            const double coefficient[3] = { plane.a, plane.b, plane.c };
            double value = plane.d;
            double magnitude = std::fabs(plane.d);
            for (int a = 0; a < 3; ++a) {
                const double c = coefficient[a] >= 0.0 ? node.max[a] : node.min[a];
                value += coefficient[a] * c;
                magnitude += std::fabs(coefficient[a] * c);
            }
            if (value < -kEpsilonD * sides[s].length - 1e-9 * magnitude)
                return true;
        }
        return false;
    }

    const std::vector<Point>& m_positions;
    std::vector<std::uint32_t> m_order;
    std::vector<std::uint32_t> m_leafOf;
    std::vector<char> m_alive;
    std::vector<Node> m_nodes;
    bool m_prune = true; // a point off at infinity or NaN gets no box that holds it
};

Geometry::WorkingFace CapFace(int a, int b, int c, int state)
{
    Geometry::WorkingFace face;
    face.face.indices[0] = static_cast<std::uint32_t>(a);
    face.face.indices[1] = static_cast<std::uint32_t>(b);
    face.face.indices[2] = static_cast<std::uint32_t>(c);
    face.mark = state;
    return face;
}

} // namespace

void ClipPlane::FillShapes(const Vertices& vertices, std::vector<Geometry::WorkingFace>& faces)
{
    for (Shape& shape : externalShapes) {
        if (!shape.empty())
            FillShape(vertices, shape, faces);
    }
}

void ClipPlane::FillShape(const Vertices& vertices, Shape& shape, std::vector<Geometry::WorkingFace>& faces) const
{
    // The shape as a ring over flat arrays; clipped-off points are unlinked and the rest written back.
    const std::size_t start = shape.size();
    std::vector<ShapePoint> points(shape.begin(), shape.end());
    std::vector<Point> positions(start);
    std::vector<std::size_t> next(start), previous(start);
    for (std::size_t i = 0; i < start; ++i) {
        const int index = points[i].index;
        positions[i] = (index >= 0 && static_cast<std::size_t>(index) < vertices.size())
            ? vertices[static_cast<std::size_t>(index)].vertex.position
            : Point();
        next[i] = (i + 1) % start;
        previous[i] = (i + start - 1) % start;
    }
    const Vector n = plane.normal;
    EarPointTree tree(positions);

    std::size_t count = start;
    std::size_t f = 0;
    std::size_t attempts = 0;
    bool strict = true;
    bool filled = false;
    while (true) {
        const std::size_t g = next[f];
        const std::size_t h = next[g];
        const Point& pf = positions[f];
        const Point& pg = positions[g];
        const Point& ph = positions[h];

        Plane ear;
        ear.SetByPoints(pf, pg, ph);
        bool accepted = ear.normal.Dot(n) > 0.01f && (!strict || HasWideCorners(pf, pg, ph));
        if (accepted) {
            const SideTest sides[3] = { SideTest(pf, pg, pg - n), SideTest(pg, ph, ph - n), SideTest(ph, pf, pf - n) };
            accepted = !tree.HoldsPoint(sides, points, points[f].index, points[g].index, points[h].index);
        }

        if (accepted) {
            faces.push_back(CapFace(points[f].index, points[h].index, points[g].index, 10));
            faces.push_back(CapFace(points[f].index, points[g].index, points[h].index, 11));
            if (count == 3) {
                filled = true;
                break;
            }
            next[f] = h;
            previous[h] = f;
            tree.Remove(g);
            --count;
            attempts = 0;
            continue;
        }

        f = next[f];
        ++attempts;
        if (attempts < count)
            continue;
        if (strict) {
            strict = false;
            attempts = 0;
            continue;
        }
        MathLog("Error. Can not fully fill shape. Left %d (start %d)", static_cast<int>(count), static_cast<int>(start));
        break;
    }

    shape.clear();
    if (filled)
        return;
    for (std::size_t k = f, seen = 0; seen < count; ++seen, k = next[k])
        shape.push_back(points[k]);
}

} // namespace Zelk::Math
