#pragma once

#include "zelk/math/ArchOrder.h"
#include "zelk/math/Point.h"

#include "support/StlFiles.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

// Two plaster jaws as a scanner exports them together in the bite: each a closed body on a flat
// base, its land reaching 9 mm past the incisors' labial side and behind the molars, fourteen crowns
// a jaw on a U arch (radius 35 mm lower, 36.5 mm upper, open towards -y), each crown touching its
// neighbours: their feet overlap 0.4 mm, so neighbours meet in a crease up their sides, as at a
// contact point. The upper crowns hang down and meet the lower ones, overlapping 0.3 mm as a bite
// registration leaves them. The surface is triangulated irregularly (a jittered grid of 0.3 mm with
// diagonals either way), as a scan is, not along the arch.
namespace ScannedJaws {

constexpr double kPi = 3.14159265358979323846;
constexpr double kLowerRadius = 35.0;
constexpr double kUpperRadius = 36.5;
constexpr double kArchCentreY = -15.0;
constexpr double kContactOverlap = 0.4;
constexpr double kLand = 1.0; // the land's height over the base's top
constexpr double kGumRidge = 2.5;
constexpr double kCrownHeight = 6.0;
constexpr double kBiteOverlap = 0.3;
constexpr double kBase = 8.0;
constexpr double kCell = 0.3;
constexpr double kLeft = -46.0, kRight = 46.0, kBack = -24.0, kFront = 34.0;
constexpr double kUpperGum = 2.0 * (kLand + kGumRidge + kCrownHeight) - kBiteOverlap;

inline std::vector<int> ArchOrder(bool upper)
{
    // Second molar to second molar.
    const std::array<int, 16> arch = Zelk::Math::FdiArchOrder(upper);
    return { arch.begin() + 1, arch.end() - 1 };
}
// Mesio-distal width at the foot and bucco-lingual half width, mm.
inline double CrownWidth(int fdi)
{
    static const double kUpper[7] = { 8.6, 6.6, 7.6, 7.0, 6.7, 10.4, 9.8 };
    static const double kLower[7] = { 5.6, 6.0, 6.9, 7.0, 7.2, 11.0, 10.5 };
    const int k = fdi % 10 - 1;
    return fdi / 10 <= 2 ? kUpper[k] : kLower[k];
}
inline double CrownHalfDepth(int fdi)
{
    static const double kDepth[7] = { 3.3, 3.2, 4.0, 4.3, 4.4, 5.2, 5.0 };
    return kDepth[fdi % 10 - 1];
}

struct Crown {
    int fdi = 0;
    double arc = 0.0; // centre along the arch, mm from the midline
    double width = 0.0;
    double depth = 0.0; // half width across the arch
};

inline double Radius(bool upper) { return upper ? kUpperRadius : kLowerRadius; }

inline std::vector<Crown> Crowns(bool upper)
{
    std::vector<Crown> crowns;
    double total = kContactOverlap;
    for (int fdi : ArchOrder(upper))
        total += CrownWidth(fdi) - kContactOverlap;
    double s = -total / 2.0;
    for (int fdi : ArchOrder(upper)) {
        const double w = CrownWidth(fdi);
        crowns.push_back({ fdi, s + w / 2.0, w, CrownHalfDepth(fdi) });
        s += w - kContactOverlap;
    }
    return crowns;
}

// Arch coordinates of a point of the plane: along the arch from the midline, and outwards.
inline void ToArch(bool upper, double x, double y, double& s, double& r)
{
    const double R = Radius(upper);
    const double dy = y - kArchCentreY;
    s = std::atan2(x, dy) * R;
    r = std::hypot(x, dy) - R;
}
inline void FromArch(bool upper, double s, double r, double& x, double& y)
{
    const double R = Radius(upper);
    x = (R + r) * std::sin(s / R);
    y = (R + r) * std::cos(s / R) + kArchCentreY;
}

inline const std::vector<Crown>& ArchCrowns(bool upper)
{
    static const std::vector<Crown> kCrowns[2] = { Crowns(false), Crowns(true) };
    return kCrowns[upper ? 1 : 0];
}

// One crown's rise at arch coordinates (s, r): its square-ish dome, steep at the foot.
inline double CrownRise(const Crown& c, double s, double r)
{
    const double u = (s - c.arc) / (c.width / 2.0), v = r / c.depth;
    const double d = u * u * u * u + v * v * v * v;
    return d < 1.0 ? kCrownHeight * std::pow(1.0 - d, 0.35) : 0.0;
}

// Height over the base's top: the land, the gum ridge along the arch with its papillae between
// the crowns, and the highest crown there.
inline double Height(bool upper, double x, double y)
{
    double s = 0.0, r = 0.0;
    ToArch(upper, x, y, s, r);
    const std::vector<Crown>& crowns = ArchCrowns(upper);
    double gum = kLand + kGumRidge * std::exp(-(r / 6.0) * (r / 6.0));
    double crown = 0.0;
    for (std::size_t k = 0; k < crowns.size(); ++k) {
        crown = std::max(crown, CrownRise(crowns[k], s, r));
        if (k + 1 < crowns.size()) {
            const double between = 0.5 * (crowns[k].arc + crowns[k].width / 2.0 + crowns[k + 1].arc - crowns[k + 1].width / 2.0);
            gum += 1.2 * std::exp(-(s - between) * (s - between) / 1.5 - r * r / 30.0);
        }
    }
    return gum + crown;
}

// The surface's height at (x, y) in the file's frame: the lower base's top at z = 0, the upper
// jaw turned over above it.
inline double SurfaceZ(bool upper, double x, double y)
{
    const double h = Height(upper, x, y);
    return upper ? kUpperGum - h : h;
}
inline double BottomZ(bool upper) { return upper ? kUpperGum + kBase : -kBase; }

inline const Crown* FindCrown(bool upper, int fdi)
{
    for (const Crown& c : ArchCrowns(upper))
        if (c.fdi == fdi)
            return &c;
    return nullptr;
}

// Where the crown's foot lies in direction a (radians, 0 towards the right along the arch, pi/2
// outwards) from its centre, as the eye sees it from the occlusal side: where the crown meets the
// gum, or the neighbour it touches; then out mm further, onto the gum or up the neighbour. In the
// plane (z 0).
inline Zelk::Math::Point FootInPlane(bool upper, int fdi, double a, double out)
{
    const Crown* c = FindCrown(upper, fdi);
    if (!c)
        return Zelk::Math::Point();
    const std::vector<Crown>& crowns = ArchCrowns(upper);
    const double ca = std::cos(a), sa = std::sin(a);
    double t = 0.0;
    for (; t < 20.0; t += 0.01) {
        const double s = c->arc + t * ca, r = t * sa;
        const double own = CrownRise(*c, s, r);
        double other = 0.0;
        for (const Crown& n : crowns)
            if (n.fdi != fdi)
                other = std::max(other, CrownRise(n, s, r));
        if (own <= 0.0 || other >= own)
            break;
    }
    double x = 0.0, y = 0.0;
    FromArch(upper, c->arc + (t + out) * ca, (t + out) * sa, x, y);
    return Zelk::Math::Point(float(x), float(y), 0.0f);
}
inline Zelk::Math::Point CrownTop(bool upper, int fdi)
{
    const Crown* c = FindCrown(upper, fdi);
    double x = 0.0, y = 0.0;
    FromArch(upper, c ? c->arc : 0.0, 0.0, x, y);
    return Zelk::Math::Point(float(x), float(y), float(SurfaceZ(upper, x, y)));
}

// The jaw as an indexed mesh, facets facing out of its body: the jittered grid of the surface
// (point (i, j) at j * columns + i), the rim walled down to a ring at the base's bottom and the
// bottom closed by a fan from its middle.
struct Body {
    std::vector<Zelk::Math::Point> points;
    std::vector<std::uint32_t> triangles; // three corners each
    int columns = 0;
    int rows = 0;
};

// A repeatable hash of a grid point into [0, 1).
inline double Jitter(int i, int j, int salt)
{
    std::uint32_t h = std::uint32_t(i) * 73856093u ^ std::uint32_t(j) * 19349663u ^ std::uint32_t(salt) * 83492791u;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return double(h & 0xFFFFu) / 65536.0;
}

// The two triangles of the lattice cell (i, j) with its corners p00, p10, p11 and p01, split along
// one diagonal or the other as the cell's hash says, so that no direction of edges stands out.
template <typename Triangle>
void SplitLatticeCell(int i, int j, std::uint32_t p00, std::uint32_t p10, std::uint32_t p11, std::uint32_t p01,
    Triangle triangle)
{
    if (Jitter(i, j, 3) < 0.5) {
        triangle(p00, p10, p11);
        triangle(p00, p11, p01);
    } else {
        triangle(p00, p10, p01);
        triangle(p10, p11, p01);
    }
}

inline Body MakeBody(bool upper, double cell = kCell)
{
    Body body;
    body.columns = int(std::lround((kRight - kLeft) / cell)) + 1;
    body.rows = int(std::lround((kFront - kBack) / cell)) + 1;
    const int columns = body.columns, rows = body.rows;
    for (int j = 0; j < rows; ++j)
        for (int i = 0; i < columns; ++i) {
            double x = kLeft + i * cell, y = kBack + j * cell;
            if (i > 0 && j > 0 && i + 1 < columns && j + 1 < rows) {
                x += (Jitter(i, j, 1) - 0.5) * 0.6 * cell;
                y += (Jitter(i, j, 2) - 0.5) * 0.6 * cell;
            }
            body.points.emplace_back(float(x), float(y), float(SurfaceZ(upper, x, y)));
        }
    const auto at = [columns](int i, int j) { return std::uint32_t(j * columns + i); };
    // Out of the body: up on a lower jaw's surface, down on an upper one's.
    const auto triangle = [&body, upper](std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        if (upper)
            body.triangles.insert(body.triangles.end(), { a, c, b });
        else
            body.triangles.insert(body.triangles.end(), { a, b, c });
    };
    for (int j = 0; j + 1 < rows; ++j)
        for (int i = 0; i + 1 < columns; ++i)
            SplitLatticeCell(i, j, at(i, j), at(i + 1, j), at(i + 1, j + 1), at(i, j + 1), triangle);
    // The rim counter-clockwise from above, walled down to the bottom ring.
    std::vector<std::uint32_t> rim;
    for (int i = 0; i + 1 < columns; ++i)
        rim.push_back(at(i, 0));
    for (int j = 0; j + 1 < rows; ++j)
        rim.push_back(at(columns - 1, j));
    for (int i = columns - 1; i > 0; --i)
        rim.push_back(at(i, rows - 1));
    for (int j = rows - 1; j > 0; --j)
        rim.push_back(at(0, j));
    const auto bottom = std::uint32_t(body.points.size());
    for (std::uint32_t p : rim)
        body.points.emplace_back(body.points[p].x, body.points[p].y, float(BottomZ(upper)));
    const auto middle = std::uint32_t(body.points.size());
    body.points.emplace_back(float(0.5 * (kLeft + kRight)), float(0.5 * (kBack + kFront)), float(BottomZ(upper)));
    const auto n = std::uint32_t(rim.size());
    for (std::uint32_t k = 0; k < n; ++k) {
        const std::uint32_t p = rim[k], q = rim[(k + 1) % n], pb = bottom + k, qb = bottom + (k + 1) % n;
        triangle(p, pb, q);
        triangle(q, pb, qb);
        triangle(middle, qb, pb);
    }
    return body;
}

// The facet of the body's surface grid under (x, y) seen from the occlusal side, -1 for none:
// with its corners' heights, the z of the facet there.
inline int FacetUnder(const Body& body, double x, double y, double cell, float& z)
{
    const int ci = int(std::floor((x - kLeft) / cell)), cj = int(std::floor((y - kBack) / cell));
    for (int j = std::max(0, cj - 1); j <= std::min(body.rows - 2, cj + 1); ++j)
        for (int i = std::max(0, ci - 1); i <= std::min(body.columns - 2, ci + 1); ++i)
            for (int half = 0; half < 2; ++half) {
                const std::size_t f = 2 * (std::size_t(j) * std::size_t(body.columns - 1) + std::size_t(i)) + half;
                const Zelk::Math::Point& a = body.points[body.triangles[3 * f]];
                const Zelk::Math::Point& b = body.points[body.triangles[3 * f + 1]];
                const Zelk::Math::Point& c = body.points[body.triangles[3 * f + 2]];
                const double d = (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
                if (std::abs(d) < 1e-12)
                    continue;
                const double u = ((x - a.x) * (c.y - a.y) - (c.x - a.x) * (y - a.y)) / d;
                const double v = ((b.x - a.x) * (y - a.y) - (x - a.x) * (b.y - a.y)) / d;
                if (u < -1e-9 || v < -1e-9 || u + v > 1.0 + 1e-9)
                    continue;
                z = float(a.z + u * (b.z - a.z) + v * (c.z - a.z));
                return int(f);
            }
    return -1;
}

// A binary STL of the jaw's body; false when it could not be written.
inline bool WriteStl(const QString& path, bool upper)
{
    const Body body = MakeBody(upper);
    return ZelkTest::WriteStlTriangles(path, body.points, body.triangles);
}

} // namespace ScannedJaws
