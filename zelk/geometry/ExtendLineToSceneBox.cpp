/*
 * Moves two picked points along their line to the border of a rectangle, using the line's slope
 * and its crossings with the four sides; the scene variant supplies the box around all objects.
 */
#include "zelk/geometry/ExtendLineToSceneBox.h"

#include "zelk/geometry/SceneObjects.h"
#include "zelk/math/BoundingBox.h"
#include "zelk/math/MathConstants.h"
#include "zelk/math/Point.h"

#include <cmath>

namespace Zelk::Geometry {

namespace {

// Both limits are included, so a line through a corner still counts as meeting the side.
bool Within(double value, double low, double high) { return low <= value && value <= high; }

} // namespace

void ExtendLineToBox(const Math::BoundingBox& box, Math::Point& first, Math::Point& second)
{
    const double minX = box.min.x, minY = box.min.y, maxX = box.max.x, maxY = box.max.y;
    const double dx = double(second.x) - double(first.x);
    const double dy = double(second.y) - double(first.y);
    // Flat lines are handled first because the crossings below divide by the slope. Two identical
    // points also end here.
    if (std::fabs(dy) < Math::kEpsilonD) {
        first.x = float(minX);
        second.x = float(maxX);
        return;
    }
    if (std::fabs(dx) < Math::kEpsilonD) {
        first.y = float(minY);
        second.y = float(maxY);
        return;
    }
    // For a box from 0 to 10 both ways and points (2, 4) and (4, 8), m = 2 and q = 0: yLeft = 0
    // puts first at (0, 0), yRight = 20 is outside, and xTop = 5 puts second at (5, 10).
    const double m = dy / dx;
    const double q = double(first.y) - m * double(first.x);
    const double yLeft = m * minX + q;
    const double xBottom = (minY - q) / m;
    const double xTop = (maxY - q) / m;
    const double yRight = m * maxX + q;
    if (Within(yLeft, minY, maxY)) {
        first.x = float(minX);
        first.y = float(yLeft);
    } else if (Within(xBottom, minX, maxX)) {
        first.x = float(xBottom);
        first.y = float(minY);
    } else if (Within(xTop, minX, maxX)) {
        first.x = float(xTop);
        first.y = float(maxY);
    } else {
        // The line misses the box: both points stay as picked.
        return;
    }
    // On a steep falling line such as y = 18 - 2x in that box, first has gone to the bottom at (9,
    // 0), so the top is tried before the bottom here and second gets (4, 10).
    if (Within(yRight, minY, maxY)) {
        second.x = float(maxX);
        second.y = float(yRight);
    } else if (Within(xTop, minX, maxX)) {
        second.x = float(xTop);
        second.y = float(maxY);
    } else if (Within(xBottom, minX, maxX)) {
        second.x = float(xBottom);
        second.y = float(minY);
    }
}

void ExtendLineToSceneBox(const Geometry& scene, Math::Point& first, Math::Point& second)
{
    ExtendLineToBox(ItemsOf(scene).GetSceneBoundingBox(), first, second);
}

} // namespace Zelk::Geometry
