/*
 * Puts one jaw's teeth in arch order, reduces each to the mean x-y position of its vertices, and
 * takes the line between the neighbouring means as the arch's direction at that tooth. Projecting
 * the tooth's own vertices on this direction gives its width and the two vertices that bound it.
 * Heights do not affect the result.
 */
#include "programs/plexa/PlexaToothWidths.h"

#include <cmath>
#include <limits>

namespace Plexa::Models {

namespace {

struct Centre {
    double x = 0;
    double y = 0;
};

// The list must not be empty, since the sums are divided by its size; MeasureToothWidths skips
// empty teeth first.
Centre CentreOf(const std::vector<CMyPoint>& points)
{
    Centre c;
    for (const CMyPoint& p : points) {
        c.x += p.x;
        c.y += p.y;
    }
    c.x /= double(points.size());
    c.y /= double(points.size());
    return c;
}

} // namespace

std::vector<ToothWidth> MeasureToothWidths(const ToothVertices& teeth, bool upper)
{
    // Arch order: the right side from its last tooth to the midline, then the left side outwards.
    const int right = upper ? 10 : 40;
    const int left = upper ? 20 : 30;
    std::vector<int> order;
    for (int i = 8; i >= 1; --i)
        order.push_back(right + i);
    for (int i = 1; i <= 8; ++i)
        order.push_back(left + i);
    std::vector<int> present;
    std::vector<Centre> centres;
    for (int tooth : order) {
        const auto it = teeth.find(tooth);
        if (it == teeth.end() || it->second.empty())
            continue;
        // Both lists grow together, so one index serves both. Absent teeth leave no gap: without
        // 16, the neighbour of 17 is 15.
        present.push_back(tooth);
        centres.push_back(CentreOf(it->second));
    }
    std::vector<ToothWidth> widths;
    for (std::size_t i = 0; i < present.size(); ++i) {
        const Centre& from = centres[i > 0 ? i - 1 : i];
        const Centre& to = centres[i + 1 < present.size() ? i + 1 : i];
        double tx = to.x - from.x;
        double ty = to.y - from.y;
        double length = std::hypot(tx, ty);
        // A lone tooth or coinciding neighbour centres give no direction; the x axis avoids
        // dividing by zero.
        if (length <= 0) {
            tx = 1;
            ty = 0;
            length = 1;
        }
        tx /= length;
        ty /= length;
        double low = std::numeric_limits<double>::max();
        double high = std::numeric_limits<double>::lowest();
        CMyPoint atLow;
        CMyPoint atHigh;
        for (const CMyPoint& p : teeth.at(present[i])) {
            const double along = (p.x - centres[i].x) * tx + (p.y - centres[i].y) * ty;
            if (along < low) {
                low = along;
                atLow = p;
            }
            if (along > high) {
                high = along;
                atHigh = p;
            }
        }
        // Along the arch the right side runs towards the midline, the left side away from it.
        const bool rightSide = present[i] / 10 == right / 10;
        widths.push_back({ present[i], high - low, rightSide ? atHigh : atLow, rightSide ? atLow : atHigh });
    }
    return widths;
}

} // namespace Plexa::Models
