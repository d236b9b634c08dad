/*
 * Measures how far a lower point lies from its upper counterpart along a row's reference
 * direction, and turns such a distance into the class text.
 */
#include "programs/Byx_old/stages/ClassGeometry.h"

#include "programs/Byx_old/case/TextTable.h"
#include "programs/older/NumberText.h"

#include <algorithm>
#include <cmath>

namespace ByxOld::ClassGeometry {

Rule RuleOf(Row row, bool ownUpper)
{
    switch (row) {
    case RightMolar:
        return { -0.577, 0.0 };
    case RightCanine:
        return { -1.732, 0.0 };
    case LeftMolar:
        return ownUpper ? Rule { 0.577, 0.0 } : Rule { 0.414, 0.377 };
    case LeftCanine:
        return ownUpper ? Rule { 1.732, 0.0 } : Rule { 2.747, 0.342 };
    }
    return {};
}

double Displacement(double xu, double yu, double xl, double yl, const Frame& frame, const Rule& rule)
{
    const double s = frame.scale > 0 ? frame.scale : 1.0;
    // Both points become millimetres from their own view's edges, with y turned to grow upwards.
    const double u = (xu - frame.left) / s, v = -(yu - frame.upperTop) / s;
    const double a = (xl - frame.left) / s, w = -(yl - frame.lowerTop) / s;
    const double d = std::hypot(a - u, w - v);
    // p is the lower point's distance from the line of slope k through the upper point; Pythagoras
    // then gives the part along that line.
    const double p = std::fabs(rule.k * u - v + (w - rule.k * a)) / std::sqrt(rule.k * rule.k + 1);
    // Rounding can take p a hair past d.
    const double r = std::sqrt(std::max(0.0, d * d - p * p));
    // With d = 10 and q = 0.377, a lower point 3 to the left still counts as positive, since the
    // limit is 3.77.
    const double shifted = u - rule.q * d;
    const double side = a - shifted;
    return (side > 0 ? 1.0 : side < 0 ? -1.0 : 0.0) * r;
}

QString ClassText(double e, bool closedTop)
{
    // 1.2 gives 2.3 mm here, while 5.0 gives 1.5 mm further down.
    if (e < 2.5)
        return TextTable::Text(168) + Older::NumberText::Fixed(3.5 - e, 1) + QStringLiteral(" mm");
    if (e < 4.5 || (closedTop && e == 4.5))
        return TextTable::Text(167);
    return TextTable::Text(169) + Older::NumberText::Fixed(e - 3.5, 1) + QStringLiteral(" mm");
}

} // namespace ByxOld::ClassGeometry
