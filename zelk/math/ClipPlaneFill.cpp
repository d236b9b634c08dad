#include "zelk/math/ClipPlane.h"

#include "zelk/math/MathConstants.h"
#include "zelk/math/MathLog.h"
#include "zelk/math/ValueForms.h"
#include "zelk/math/WorkingFace.h"
#include "zelk/math/WorkingVertex.h"

#include <cmath>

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
            const SideTest e1(pf, pg, pg - n);
            const SideTest e2(pg, ph, ph - n);
            const SideTest e3(ph, pf, pf - n);
            const int fi = points[f].index, gi = points[g].index, hi = points[h].index;
            std::size_t k = f;
            for (std::size_t seen = 0; seen < count; ++seen, k = next[k]) {
                const int ki = points[k].index;
                if (ki == fi || ki == gi || ki == hi)
                    continue;
                const Point& p = positions[k];
                if (e1.IsOnOrAbove(p) && e2.IsOnOrAbove(p) && e3.IsOnOrAbove(p)) {
                    accepted = false;
                    break;
                }
            }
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
