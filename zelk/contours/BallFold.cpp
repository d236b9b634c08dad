#include "zelk/contours/BallFold.h"

#include "zelk/contours/ContourMesh.h"
#include "zelk/contours/SurfaceAdjacency.h"
#include "zelk/math/MathConstants.h"
#include "zelk/math/PointD.h"
#include "zelk/math/VectorD.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace Zelk::Contours {

namespace {

// The part of segment p-q inside the ball round c, each point weighed by 1 - (d/r)^2 at its
// distance d from c, times 3/2: a chord through the centre weighs its length, 2r, as a flat disc
// weighs it, but a chord h off the centre weighs (1 - (h/r)^2)^(3/2) of that where the disc gives
// the square root. So a crease weighs most at the corners on its line and falls off smoothly
// across it, and the traced line keeps to the crease rather than anywhere in a band as wide as
// the ball.
double WeighedLengthInBall(const Math::PointD& p, const Math::PointD& q, const Math::PointD& c, double radius)
{
    const Math::VectorD d(q.x - p.x, q.y - p.y, q.z - p.z);
    const Math::VectorD f(p.x - c.x, p.y - c.y, p.z - c.z);
    const double a = d.Dot(d);
    if (!(a > 0.0))
        return 0.0;
    const double b = f.Dot(d);
    const double rr = radius * radius;
    const double e = f.Dot(f) - rr;
    const double disc = b * b - a * e;
    if (!(disc > 0.0))
        return 0.0;
    const double root = std::sqrt(disc);
    const double t0 = std::max(0.0, (-b - root) / a);
    const double t1 = std::min(1.0, (-b + root) / a);
    if (!(t1 > t0))
        return 0.0;
    // Along the line, s from the point nearest c: d^2 = h^2 + s^2, and 1 - d^2/r^2 = g - s^2/r^2
    // with g = disc / (a r^2), the line's squared half chord over r^2.
    const double length = std::sqrt(a);
    const double tc = -b / a;
    const double s0 = (t0 - tc) * length, s1 = (t1 - tc) * length;
    const double g = disc / (a * rr);
    const auto integral = [g, rr](double s) { return s * (g - s * s / (3.0 * rr)); };
    return 1.5 * (integral(s1) - integral(s0));
}

} // namespace

bool BallFold::Measure(const ContourMesh& mesh, double radius, std::vector<double>& fold)
{
    fold.clear();
    if (!mesh.IsUsable() || !(radius > 0.0))
        return false;
    const unsigned n = mesh.vertexCount;
    const unsigned faceCount = mesh.faceCount;
    const auto corner = [&mesh](unsigned f, int k) { return mesh.faces[f].indices[k]; };
    const auto usable = [&](unsigned f) {
        for (int k = 0; k < 3; ++k)
            if (corner(f, k) >= n)
                return false;
        return true;
    };

    const SurfaceAdjacency adjacency(mesh);

    // In doubles from the corners, as the object's own normals are made: float normals of two
    // faces in one plane differ enough to fold every flat edge a little, and a ball over fine
    // cells holds hundreds of them.
    const auto normal = [&](std::uint32_t f) {
        const Math::PointD a(mesh.vertices[corner(f, 0)].position), b(mesh.vertices[corner(f, 1)].position),
            c(mesh.vertices[corner(f, 2)].position);
        Math::VectorD n = Math::VectorD(c.x - b.x, c.y - b.y, c.z - b.z).Cross(Math::VectorD(a.x - b.x, a.y - b.y, a.z - b.z));
        n.Normalize();
        return n;
    };
    // Each face edge once, named by the face of the pair with the lower index and its side; its
    // turn. Side k of a face runs from corner k to corner k + 1.
    std::vector<std::uint32_t> edgeOf(static_cast<std::size_t>(faceCount) * 3, UINT32_MAX);
    std::vector<double> turn(static_cast<std::size_t>(faceCount) * 3, 0.0);
    for (unsigned f = 0; f < faceCount; ++f) {
        if (!usable(f))
            continue;
        for (int k = 0; k < 3; ++k) {
            const std::size_t slot = static_cast<std::size_t>(f) * 3 + static_cast<std::size_t>(k);
            if (edgeOf[slot] != UINT32_MAX)
                continue;
            const std::uint32_t a = corner(f, k), b = corner(f, (k + 1) % 3);
            int shared = 0;
            std::uint32_t other = 0;
            int otherSide = 0;
            for (const std::uint32_t* i = adjacency.FacesBegin(a); i != adjacency.FacesEnd(a); ++i) {
                const std::uint32_t g = *i;
                if (g == f)
                    continue;
                for (int m = 0; m < 3; ++m) {
                    const std::uint32_t p = corner(g, m), q = corner(g, (m + 1) % 3);
                    if ((p == a && q == b) || (p == b && q == a)) {
                        ++shared;
                        other = g;
                        otherSide = m;
                    }
                }
            }
            edgeOf[slot] = static_cast<std::uint32_t>(slot);
            if (shared != 1)
                continue;
            const std::size_t otherSlot = static_cast<std::size_t>(other) * 3 + static_cast<std::size_t>(otherSide);
            edgeOf[otherSlot] = static_cast<std::uint32_t>(slot);
            const Math::VectorD n1 = normal(f), n2 = normal(other);
            const double x = n1.Dot(n2);
            double angle = x >= 1.0 ? 0.0 : x <= -1.0 ? Math::kPi : std::acos(x);
            const std::uint32_t far = corner(other, (otherSide + 2) % 3);
            const Math::PointD pa(mesh.vertices[a].position), pf(mesh.vertices[far].position);
            // The other face's far corner over this face's plane: the surface folds in.
            if (n1.Dot(Math::VectorD(pf.x - pa.x, pf.y - pa.y, pf.z - pa.z)) > 0.0)
                angle = -angle;
            turn[slot] = angle;
        }
    }

    // Each ball grown from its vertex over the corners inside it; every edge of their faces counts
    // once, by the part of it inside, weighed toward the centre.
    fold.assign(n, 0.0);
    std::vector<std::uint32_t> seenVertex(n, UINT32_MAX), seenEdge(edgeOf.size(), UINT32_MAX), pending;
    const double area = Math::kPi * radius * radius;
    const double reach = radius * radius;
    for (std::uint32_t v = 0; v < n; ++v) {
        const Math::PointD centre(mesh.vertices[v].position);
        double sum = 0.0;
        pending.assign(1, v);
        seenVertex[v] = v;
        while (!pending.empty()) {
            const std::uint32_t u = pending.back();
            pending.pop_back();
            for (const std::uint32_t* i = adjacency.FacesBegin(u); i != adjacency.FacesEnd(u); ++i) {
                const std::uint32_t f = *i;
                for (int k = 0; k < 3; ++k) {
                    const std::size_t slot = static_cast<std::size_t>(f) * 3 + static_cast<std::size_t>(k);
                    const std::uint32_t edge = edgeOf[slot];
                    if (seenEdge[edge] != v) {
                        seenEdge[edge] = v;
                        if (turn[edge] != 0.0)
                            sum += turn[edge]
                                * WeighedLengthInBall(Math::PointD(mesh.vertices[corner(f, k)].position),
                                    Math::PointD(mesh.vertices[corner(f, (k + 1) % 3)].position), centre, radius);
                    }
                    const std::uint32_t w = corner(f, k);
                    if (seenVertex[w] != v) {
                        seenVertex[w] = v;
                        const Math::PointD p(mesh.vertices[w].position);
                        const double dx = p.x - centre.x, dy = p.y - centre.y, dz = p.z - centre.z;
                        if (dx * dx + dy * dy + dz * dz < reach)
                            pending.push_back(w);
                    }
                }
            }
        }
        fold[v] = sum / area;
    }
    return true;
}

double BallFold::Concavity(double fold)
{
    double c = std::clamp(0.5 - fold / (fold < 0.0 ? kSharpestCrease : kSharpestRidge), 0.0, 1.0);
    if (c > 0.5)
        c = (c - 0.5) * 10.0 * c + c;
    return c;
}

} // namespace Zelk::Contours
