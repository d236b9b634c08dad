#pragma once

#include "zelk/math/Point.h"

#include <QFile>
#include <QString>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

// A jaw as a scanner gives it: one open surface of a gum band on a U arch (radius 35 mm, open
// towards -y) with fourteen dome crowns 6.5 mm over the gum and 1 mm gaps between them. The
// crowns point down (-z) on an upper jaw whose gum lies at z = 20 and up on a lower jaw whose
// gum lies at z = 0, so the two jaws bite without touching.
namespace CrownedJaw {

constexpr double kRadius = 35.0;
constexpr double kHalfWidth = 7.0;
constexpr double kGap = 1.0;
constexpr double kCrownHeight = 6.5;
constexpr double kUpperGum = 20.0;
constexpr double kPi = 3.14159265358979323846;

// Arch order of the crowns, from the patient's right to the left, and their widths (mm).
inline std::vector<int> ArchOrder(bool upper)
{
    return upper ? std::vector<int> { 17, 16, 15, 14, 13, 12, 11, 21, 22, 23, 24, 25, 26, 27 }
                 : std::vector<int> { 47, 46, 45, 44, 43, 42, 41, 31, 32, 33, 34, 35, 36, 37 };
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
    const double gum = 2.5 * std::exp(-(r / 5.0) * (r / 5.0));
    double crown = 0.0;
    for (const Crown& c : crowns) {
        const double u = (s - c.arc) / (c.width / 2.0), v = r / 4.5;
        const double d = u * u * u * u + v * v * v * v;
        if (d < 1.0)
            crown = std::max(crown, kCrownHeight * std::pow(1.0 - d, 0.35));
    }
    return gum + crown;
}

inline Zelk::Math::Point SurfacePoint(bool upper, double s, double r)
{
    const double theta = s / kRadius;
    const double h = Height(Crowns(upper), s, r);
    return Zelk::Math::Point(float((kRadius + r) * std::sin(theta)), float((kRadius + r) * std::cos(theta) - 15.0),
        float(upper ? kUpperGum - h : h));
}

// The top of a crown, in the file's frame.
inline Zelk::Math::Point CrownTop(bool upper, int fdi)
{
    for (const Crown& c : Crowns(upper))
        if (c.fdi == fdi)
            return SurfacePoint(upper, c.arc, 0.0);
    return Zelk::Math::Point();
}
// A point of the crown's foot at angle a (radians) around its centre, on the arch plane, out times
// as far from the centre as the crown's rim. The rim is the crown's square-ish outline, not an
// ellipse: a point on the ellipse lies on the crown's shoulder at the diagonals.
inline Zelk::Math::Point CrownFoot(bool upper, int fdi, double a, double out = 1.1)
{
    const double ca = std::cos(a), sa = std::sin(a);
    const double rim = out / std::sqrt(std::sqrt(ca * ca * ca * ca + sa * sa * sa * sa));
    for (const Crown& c : Crowns(upper))
        if (c.fdi == fdi)
            return SurfacePoint(upper, c.arc + rim * c.width / 2.0 * ca, rim * 4.5 * sa);
    return Zelk::Math::Point();
}

// What the bracket road takes of a crown. The width: its mesial and distal ends, low on its sides.
// The measurement points in the order they are picked: an incisor or canine gives its buccal foot,
// its tip and its lingual foot; any other tooth its buccal foot, two cusps and its lingual foot.
struct BracketPicks {
    Zelk::Math::Point width[2];
    std::vector<Zelk::Math::Point> measurement;
};
inline BracketPicks BracketPicksOf(bool upper, int fdi)
{
    BracketPicks picks;
    for (const Crown& c : Crowns(upper))
        if (c.fdi == fdi) {
            for (int k = 0; k < 2; ++k)
                picks.width[k] = SurfacePoint(upper, c.arc + (k == 0 ? -0.97 : 0.97) * c.width / 2.0, 0.0);
            const Zelk::Math::Point buccal = CrownFoot(upper, fdi, kPi / 2.0), lingual = CrownFoot(upper, fdi, -kPi / 2.0);
            if (fdi % 10 <= 3)
                picks.measurement = { buccal, SurfacePoint(upper, c.arc, 0.0), lingual };
            else
                picks.measurement = { buccal, SurfacePoint(upper, c.arc - c.width / 4.0, 0.0),
                    SurfacePoint(upper, c.arc + c.width / 4.0, 0.0), lingual };
        }
    return picks;
}

// Whether a point lies inside the jaw's body: above the surface of an upper jaw, under that of a
// lower one.
inline bool Inside(bool upper, const Zelk::Math::Point& p)
{
    const double y = double(p.y) + 15.0;
    const double s = std::atan2(double(p.x), y) * kRadius, r = std::hypot(double(p.x), y) - kRadius;
    if (std::abs(r) > kHalfWidth || std::abs(s) > ArchEnd(upper))
        return false;
    const double h = Height(Crowns(upper), s, r);
    return upper ? p.z > kUpperGum - h : p.z < h;
}

// A binary STL of the jaw, facets facing out of the mouth side of the crowns; false when it could not
// be written.
inline bool WriteStl(const QString& path, bool upper, int arcSteps = 420, int crossSteps = 40)
{
    const double end = ArchEnd(upper);
    std::vector<Zelk::Math::Point> v(std::size_t(arcSteps) * std::size_t(crossSteps));
    for (int a = 0; a < arcSteps; ++a)
        for (int c = 0; c < crossSteps; ++c)
            v[std::size_t(a * crossSteps + c)] = SurfacePoint(upper, -end + 2.0 * end * a / (arcSteps - 1),
                -kHalfWidth + 2.0 * kHalfWidth * c / (crossSteps - 1));
    QByteArray bytes(80, ' ');
    const std::uint32_t count = std::uint32_t(arcSteps - 1) * std::uint32_t(crossSteps - 1) * 2u;
    bytes.append(reinterpret_cast<const char*>(&count), 4);
    const auto put = [&bytes](const Zelk::Math::Point& p) {
        const float xyz[3] = { p.x, p.y, p.z };
        bytes.append(reinterpret_cast<const char*>(xyz), sizeof xyz);
    };
    const auto triangle = [&](const Zelk::Math::Point& p0, const Zelk::Math::Point& p1, const Zelk::Math::Point& p2) {
        const Zelk::Math::Point u = p1 - p0, w = p2 - p0;
        Zelk::Math::Point n(u.y * w.z - u.z * w.y, u.z * w.x - u.x * w.z, u.x * w.y - u.y * w.x);
        const float length = std::sqrt(n.x * n.x + n.y * n.y + n.z * n.z);
        if (length > 0.0f)
            n = n * (1.0f / length);
        put(n);
        put(p0);
        put(p1);
        put(p2);
        bytes.append(2, '\0');
    };
    for (int a = 0; a + 1 < arcSteps; ++a)
        for (int c = 0; c + 1 < crossSteps; ++c) {
            const auto at = [&](int i, int j) { return v[std::size_t(i * crossSteps + j)]; };
            if (upper) {
                triangle(at(a, c), at(a + 1, c + 1), at(a + 1, c));
                triangle(at(a, c), at(a, c + 1), at(a + 1, c + 1));
            } else {
                triangle(at(a, c), at(a + 1, c), at(a + 1, c + 1));
                triangle(at(a, c), at(a + 1, c + 1), at(a, c + 1));
            }
        }
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace CrownedJaw
