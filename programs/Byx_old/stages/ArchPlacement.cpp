/*
 * Measures lengths along an arch curve from its apex, lays the teeth along both halves by their
 * running widths, and adds up widths for the Bolton sums. PlaceTeeth calls Punto_Su_Arcata once
 * per tooth and stops at the first one that runs off the curve. No state is kept between calls.
 */
#include "programs/Byx_old/stages/ArchPlacement.h"

#include <cmath>

namespace ByxOld::ArchPlacement {

namespace {

constexpr int kApex = 33; // vertex 34

} // namespace

Found Punto_Su_Arcata(const std::vector<Point>& curve, double lengthMm, Half half, double scale)
{
    Found found;
    // Indexing the apex needs at least 34 points, and a scale of 0 could not be divided by; the
    // result then keeps flag -1.
    if (curve.size() <= static_cast<size_t>(kApex) || scale <= 0)
        return found;
    const int step = half == Half::S ? -1 : 1;
    const int last = half == Half::S ? 0 : static_cast<int>(curve.size()) - 1;
    double before = 0.0;
    for (int i = kApex; i != last; i += step) {
        const Point& start = curve[static_cast<size_t>(i)];
        const Point& end = curve[static_cast<size_t>(i + step)];
        const double after = before + std::hypot(end.x - start.x, end.y - start.y) / scale;
        if (after >= lengthMm) {
            // A side of no length reached: its start.
            const double t = after > before ? (lengthMm - before) / (after - before) : 0.0;
            found.x = start.x + t * (end.x - start.x);
            found.y = start.y + t * (end.y - start.y);
            found.flag = 0;
            return found;
        }
        before = after;
    }
    return found;
}

CurvePlacement PlaceTeeth(const std::vector<Point>& curve, const std::array<double, 16>& w, double scale, Point apex)
{
    CurvePlacement p;
    const auto walk = [&](Half half, int from, int to, int step, int canine) {
        double length = 0.0;
        int count = 0;
        for (int k = from; k != to + step; k += step) {
            // A missing tooth has width 0, so its dot falls on the one before it.
            length += w[static_cast<size_t>(k)];
            const Found f = Punto_Su_Arcata(curve, length, half, scale);
            if (f.flag == -1)
                return false;
            p.dots[static_cast<size_t>(k)] = { f.x, f.y };
            // The second tooth present from the apex: its distal contact is the canine's mesial one.
            if (w[static_cast<size_t>(k)] != 0 && ++count == 2) {
                p.references[static_cast<size_t>(canine)] = p.dots[static_cast<size_t>(k)];
                p.shown[static_cast<size_t>(canine)] = true;
            }
        }
        return true;
    };
    if (!walk(Half::S, 8, 15, 1, 0))
        return p;
    if (w[13] != 0 || w[14] != 0) {
        // Without the first molar the second molar's mesial contact, dot 13, stands in; otherwise
        // it is the first molar's, dot 12.
        p.references[2] = p.dots[w[13] == 0 ? 13 : 12];
        p.shown[2] = true;
    }
    if (!walk(Half::D, 7, 0, -1, 1))
        return p;
    p.dots[16] = apex;
    if (w[2] != 0 || w[1] != 0) {
        p.references[3] = p.dots[w[2] == 0 ? 2 : 3];
        p.shown[3] = true;
    }
    p.ok = true;
    return p;
}

WidthSums Sums(const std::array<double, 16>& upper, const std::array<double, 16>& lower)
{
    WidthSums s;
    // Indices 2 to 13 leave out the second molars, 1 and 14.
    for (int k = 2; k <= 13; ++k) {
        s.upperTotal += upper[static_cast<size_t>(k)];
        s.lowerTotal += lower[static_cast<size_t>(k)];
    }
    for (int k = 5; k <= 10; ++k) {
        s.upperAnterior += upper[static_cast<size_t>(k)];
        s.lowerAnterior += lower[static_cast<size_t>(k)];
    }
    return s;
}

} // namespace ByxOld::ArchPlacement
