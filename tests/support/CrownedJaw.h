#pragma once

#include "zelk/math/ArchOrder.h"
#include "zelk/math/Point.h"

#include "support/StlFiles.h"

#include <QFile>
#include <QString>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

// A jaw as a scanner gives it: a gum band on a U arch (radius 35 mm, open towards -y) with
// fourteen dome crowns 6.5 mm over a 2.5 mm gum ridge and 1 mm gaps between them. The crowns
// point down (-z) on an upper jaw and up on a lower jaw whose gum's foot lies at z = 0. As an
// intraoral scan, each jaw is one open surface, the upper one's gum's foot at z = 20, so that
// the crowns stand 2 mm apart; as a plaster model scanned in the bite, each jaw is a closed
// body standing on a 12 mm base and the crowns meet, overlapping 0.4 mm as a bite registration
// leaves them.
namespace CrownedJaw {

constexpr double kRadius = 35.0;
constexpr double kHalfWidth = 7.0;
constexpr double kGap = 1.0;
constexpr double kGumHeight = 2.5;
constexpr double kCrownHeight = 6.5;
constexpr double kUpperGum = 20.0;
constexpr double kBiteOverlap = 0.4;
constexpr double kPi = 3.14159265358979323846;

// How the jaws were taken: where the upper jaw's gum's foot lies, and the height of the plaster
// base behind each gum's foot (none for an open scan surface).
struct Cast {
    double upperGum = kUpperGum;
    double base = 0.0;
};
constexpr Cast kScan {};
constexpr Cast kBite { 2.0 * (kGumHeight + kCrownHeight) - kBiteOverlap, 12.0 };

// Arch order of the crowns, from the patient's right to the left, and their widths (mm).
inline std::vector<int> ArchOrder(bool upper)
{
    // Second molar to second molar.
    const std::array<int, 16> arch = Zelk::Math::FdiArchOrder(upper);
    return { arch.begin() + 1, arch.end() - 1 };
}
inline double CrownWidth(int fdi)
{
    static const double kWidths[8] = { 8.5, 6.5, 7.5, 7.0, 6.5, 9.5, 9.0, 9.0 };
    return kWidths[fdi % 10 - 1];
}

struct Crown {
    int fdi = 0;
    double arc = 0.0; // centre along the arch, mm from the midline
    double width = 0.0;
};

inline std::vector<Crown> Crowns(bool upper)
{
    std::vector<Crown> crowns;
    double total = -kGap;
    for (int fdi : ArchOrder(upper))
        total += CrownWidth(fdi) + kGap;
    double s = -total / 2.0;
    for (int fdi : ArchOrder(upper)) {
        const double w = CrownWidth(fdi);
        crowns.push_back({ fdi, s + w / 2.0, w });
        s += w + kGap;
    }
    return crowns;
}

inline double ArchEnd(bool upper) { return -Crowns(upper).front().arc + Crowns(upper).front().width / 2.0 + 3.0; }

// Height over the gum's foot at arch position s (mm) and radial offset r (outwards positive).
inline double Height(const std::vector<Crown>& crowns, double s, double r)
{
    const double gum = kGumHeight * std::exp(-(r / 5.0) * (r / 5.0));
    double crown = 0.0;
    for (const Crown& c : crowns) {
        const double u = (s - c.arc) / (c.width / 2.0), v = r / 4.5;
        const double d = u * u * u * u + v * v * v * v;
        if (d < 1.0)
            crown = std::max(crown, kCrownHeight * std::pow(1.0 - d, 0.35));
    }
    return gum + crown;
}

// The point of the arch plane at arch position s and radial offset r, at height z.
inline Zelk::Math::Point ArchPoint(double s, double r, double z)
{
    const double theta = s / kRadius;
    return Zelk::Math::Point(float((kRadius + r) * std::sin(theta)), float((kRadius + r) * std::cos(theta) - 15.0), float(z));
}

inline Zelk::Math::Point SurfacePoint(bool upper, double s, double r, const Cast& cast = kScan)
{
    const double h = Height(Crowns(upper), s, r);
    return ArchPoint(s, r, upper ? cast.upperGum - h : h);
}

// The top of a crown, in the file's frame.
inline Zelk::Math::Point CrownTop(bool upper, int fdi, const Cast& cast = kScan)
{
    for (const Crown& c : Crowns(upper))
        if (c.fdi == fdi)
            return SurfacePoint(upper, c.arc, 0.0, cast);
    return Zelk::Math::Point();
}
// A point of the crown's foot at angle a (radians) around its centre, on the arch plane, out times
// as far from the centre as the crown's rim. The rim is the crown's square-ish outline, not an
// ellipse: a point on the ellipse lies on the crown's shoulder at the diagonals.
inline Zelk::Math::Point CrownFoot(bool upper, int fdi, double a, double out = 1.1, const Cast& cast = kScan)
{
    const double ca = std::cos(a), sa = std::sin(a);
    const double rim = out / std::sqrt(std::sqrt(ca * ca * ca * ca + sa * sa * sa * sa));
    for (const Crown& c : Crowns(upper))
        if (c.fdi == fdi)
            return SurfacePoint(upper, c.arc + rim * c.width / 2.0 * ca, rim * 4.5 * sa, cast);
    return Zelk::Math::Point();
}

// Whether a point of the arch lies over a crown other than fdi's, seen along the jaw's axis.
inline bool OverAnotherCrown(bool upper, int fdi, const Zelk::Math::Point& p)
{
    const double y = double(p.y) + 15.0;
    const double s = std::atan2(double(p.x), y) * kRadius, r = std::hypot(double(p.x), y) - kRadius;
    for (const Crown& c : Crowns(upper)) {
        const double u = (s - c.arc) / (c.width / 2.0), v = r / 4.5;
        if (c.fdi != fdi && u * u * u * u + v * v * v * v < 1.0)
            return true;
    }
    return false;
}

// What the bracket road takes of a crown. The width: its mesial and distal ends, low on its sides.
// The measurement points in the order they are picked: an incisor or canine gives its buccal foot,
// its tip and its lingual foot; any other tooth its buccal foot, two cusps and its lingual foot.
struct BracketPicks {
    Zelk::Math::Point width[2];
    std::vector<Zelk::Math::Point> measurement;
};
inline BracketPicks BracketPicksOf(bool upper, int fdi, const Cast& cast = kScan)
{
    BracketPicks picks;
    for (const Crown& c : Crowns(upper))
        if (c.fdi == fdi) {
            for (int k = 0; k < 2; ++k)
                picks.width[k] = SurfacePoint(upper, c.arc + (k == 0 ? -0.97 : 0.97) * c.width / 2.0, 0.0, cast);
            const Zelk::Math::Point buccal = CrownFoot(upper, fdi, kPi / 2.0, 1.1, cast);
            const Zelk::Math::Point lingual = CrownFoot(upper, fdi, -kPi / 2.0, 1.1, cast);
            if (fdi % 10 <= 3)
                picks.measurement = { buccal, SurfacePoint(upper, c.arc, 0.0, cast), lingual };
            else
                picks.measurement = { buccal, SurfacePoint(upper, c.arc - c.width / 4.0, 0.0, cast),
                    SurfacePoint(upper, c.arc + c.width / 4.0, 0.0, cast), lingual };
        }
    return picks;
}

// Whether a point lies inside the jaw's body: above the surface of an upper jaw, under that of a
// lower one, and short of the base's bottom.
inline bool Inside(bool upper, const Zelk::Math::Point& p, const Cast& cast = kScan)
{
    const double y = double(p.y) + 15.0;
    const double s = std::atan2(double(p.x), y) * kRadius, r = std::hypot(double(p.x), y) - kRadius;
    if (std::abs(r) > kHalfWidth || std::abs(s) > ArchEnd(upper))
        return false;
    const double h = Height(Crowns(upper), s, r);
    const double z = double(p.z);
    if (upper)
        return z > cast.upperGum - h && (cast.base <= 0.0 || z < cast.upperGum + cast.base);
    return z < h && (cast.base <= 0.0 || z > -cast.base);
}

// The jaw as an indexed mesh, facets facing out of its body (out of the mouth side of an open scan
// surface): the grid of its surface, point (a, c) at a * crossSteps + c; for a plaster model, which
// is closed, also the same grid flat at the base's bottom after it and the walls between their rims.
struct Body {
    std::vector<Zelk::Math::Point> points;
    std::vector<std::uint32_t> triangles; // three corners each
};
inline Body MakeBody(bool upper, const Cast& cast = kScan, int arcSteps = 420, int crossSteps = 40)
{
    const double end = ArchEnd(upper);
    const auto s = [&](int a) { return -end + 2.0 * end * a / (arcSteps - 1); };
    const auto r = [&](int c) { return -kHalfWidth + 2.0 * kHalfWidth * c / (crossSteps - 1); };
    const double bottom = upper ? cast.upperGum + cast.base : -cast.base;
    const auto n = std::uint32_t(arcSteps * crossSteps);
    Body body;
    for (int a = 0; a < arcSteps; ++a)
        for (int c = 0; c < crossSteps; ++c)
            body.points.push_back(SurfacePoint(upper, s(a), r(c), cast));
    if (cast.base > 0.0)
        for (int a = 0; a < arcSteps; ++a)
            for (int c = 0; c < crossSteps; ++c)
                body.points.push_back(ArchPoint(s(a), r(c), bottom));
    const auto at = [&](std::uint32_t grid, int a, int c) { return grid + std::uint32_t(a * crossSteps + c); };
    const auto triangle = [&body](std::uint32_t p0, std::uint32_t p1, std::uint32_t p2) { body.triangles.insert(body.triangles.end(), { p0, p1, p2 }); };
    // Each quad (a, c) to (a + 1, c + 1) in one winding; the floor's in the other.
    const auto grid = [&](std::uint32_t g, bool reversed) {
        for (int a = 0; a + 1 < arcSteps; ++a)
            for (int c = 0; c + 1 < crossSteps; ++c) {
                const std::uint32_t p00 = at(g, a, c), p10 = at(g, a + 1, c), p11 = at(g, a + 1, c + 1), p01 = at(g, a, c + 1);
                if (reversed) {
                    triangle(p00, p11, p10);
                    triangle(p00, p01, p11);
                } else {
                    triangle(p00, p10, p11);
                    triangle(p00, p11, p01);
                }
            }
    };
    grid(0, upper);
    if (cast.base > 0.0) {
        grid(n, !upper);
        // The rim of the surface in its quads' winding, each edge walled down to the floor's.
        std::vector<std::pair<int, int>> rim;
        for (int a = 0; a + 1 < arcSteps; ++a)
            rim.emplace_back(a, 0);
        for (int c = 0; c + 1 < crossSteps; ++c)
            rim.emplace_back(arcSteps - 1, c);
        for (int a = arcSteps - 1; a > 0; --a)
            rim.emplace_back(a, crossSteps - 1);
        for (int c = crossSteps - 1; c > 0; --c)
            rim.emplace_back(0, c);
        for (std::size_t k = 0; k < rim.size(); ++k) {
            const auto [a0, c0] = rim[k];
            const auto [a1, c1] = rim[(k + 1) % rim.size()];
            const std::uint32_t p = at(0, a0, c0), q = at(0, a1, c1), pb = at(n, a0, c0), qb = at(n, a1, c1);
            if (upper) {
                triangle(p, q, pb);
                triangle(pb, q, qb);
            } else {
                triangle(q, p, pb);
                triangle(q, pb, qb);
            }
        }
    }
    return body;
}

// A binary STL of the jaw's body; false when it could not be written.
inline bool WriteStl(const QString& path, bool upper, const Cast& cast = kScan, int arcSteps = 420, int crossSteps = 40)
{
    const Body body = MakeBody(upper, cast, arcSteps, crossSteps);
    return ZelkTest::WriteStlTriangles(path, body.points, body.triangles);
}

} // namespace CrownedJaw
