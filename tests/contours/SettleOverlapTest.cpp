// Two contours that run onto each other, seen along an axis, split along the line between them.
#include "zelk/contours/OutlineArea.h"
#include "zelk/contours/SettleOverlap.h"

#include "OutlineRings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <vector>

using Zelk::Contours::GetOutlineArea;
using Zelk::Contours::OverlapResult;
using Zelk::Contours::SettleOverlap;
using Zelk::Math::GeometryObjectPoint;
using Zelk::Math::Point;
using Zelk::Math::VectorD;

namespace {

using OutlineRings::kUp;
using OutlineRings::Ring;

// A circle of n points round (cx, cy).
std::vector<GeometryObjectPoint> Circle(double cx, double cy, double r, int n, double z = 0.0)
{
    std::vector<std::pair<double, double>> corners;
    for (int k = 0; k < n; ++k) {
        const double a = 2.0 * M_PI * k / n;
        corners.emplace_back(cx + r * std::cos(a), cy + r * std::sin(a));
    }
    return Ring(corners, z);
}

bool Inside(const std::vector<GeometryObjectPoint>& ring, double x, double y)
{
    bool in = false;
    for (std::size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++) {
        const Point& a = ring[i].position;
        const Point& b = ring[j].position;
        if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x)
            in = !in;
    }
    return in;
}

// The share of a grid over the box that lies inside both rings.
double SharedArea(const std::vector<GeometryObjectPoint>& a, const std::vector<GeometryObjectPoint>& b)
{
    constexpr double kStep = 0.02;
    double area = 0.0;
    for (double x = -10; x < 10; x += kStep)
        for (double y = -10; y < 10; y += kStep)
            if (Inside(a, x, y) && Inside(b, x, y))
                area += kStep * kStep;
    return area;
}

// Every point on the surface z = height: the settled points are put there.
std::function<bool(GeometryObjectPoint&)> Plane(double height)
{
    return [height](GeometryObjectPoint& p) {
        p.position.z = static_cast<float>(height);
        return true;
    };
}

TEST(SettleOverlapTest, TwoContoursThatRunOntoEachOtherMeetAlongTheLineHalfwayBetween)
{
    struct Case {
        const char* name;
        std::vector<GeometryObjectPoint> a, b;
        OverlapResult result;
    };
    const std::vector<Case> cases {
        { "apart", Circle(-3, 0, 2, 40), Circle(3, 0, 2, 40), OverlapResult::Apart },
        // Two crowns' contours clicked outside their feet, which meet at x = 0: each runs 0.4 past.
        { "overlapping at the contact", Circle(-2, 0, 2.4, 48), Circle(2, 0, 2.4, 48), OverlapResult::Settled },
        { "one clockwise", Circle(-2, 0, 2.4, 48), [] {
             std::vector<GeometryObjectPoint> b = Circle(2, 0, 2.4, 48);
             std::reverse(b.begin(), b.end());
             return b;
         }(),
            OverlapResult::Settled },
        { "one over the other's middle", Circle(-1, 0, 2.4, 48), Circle(1, 0, 2.4, 48), OverlapResult::TooDeep },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<GeometryObjectPoint> a = c.a, b = c.b;
        ASSERT_EQ(SettleOverlap(a, b, kUp, Plane(0.0)), c.result);
        if (c.result != OverlapResult::Settled) {
            EXPECT_EQ(a.size(), c.a.size()) << "unchanged";
            EXPECT_EQ(b.size(), c.b.size()) << "unchanged";
            continue;
        }
        EXPECT_LT(SharedArea(a, b), 0.01) << "nothing left that both hold";
        EXPECT_GT(GetOutlineArea(a, kUp) * GetOutlineArea(c.a, kUp), 0.0) << "each runs round as it ran";
        EXPECT_GT(GetOutlineArea(b, kUp) * GetOutlineArea(c.b, kUp), 0.0);
        // Each keeps its own side up to the line x = 0 and nothing past it.
        for (const auto& [ring, side] : { std::pair { &a, -1.0 }, std::pair { &b, 1.0 } })
            for (const GeometryObjectPoint& p : *ring)
                EXPECT_GE(side * p.position.x, -1e-3) << p.position.x;
        EXPECT_TRUE(Inside(a, -0.1, 0.0) && Inside(b, 0.1, 0.0)) << "the contact stays with both";
        // The points on the line are the same points in both, no farther apart than half a unit.
        std::set<std::pair<float, float>> onLineA;
        for (const GeometryObjectPoint& p : a)
            if (std::abs(p.position.x) < 1e-3)
                onLineA.insert({ p.position.y, p.position.z });
        int shared = 0;
        for (const GeometryObjectPoint& p : b)
            if (std::abs(p.position.x) < 1e-3) {
                EXPECT_TRUE(onLineA.count({ p.position.y, p.position.z })) << p.position.y;
                ++shared;
            }
        EXPECT_GE(shared, 4) << "the line between the crossings, about 2.6 long";
        for (std::size_t k = 0; k < a.size(); ++k) {
            const Point& p = a[k].position;
            const Point& q = a[(k + 1) % a.size()].position;
            if (std::abs(p.x) < 1e-3 && std::abs(q.x) < 1e-3) {
                EXPECT_LE(std::hypot(p.y - q.y, p.z - q.z), 0.5 + 1e-4);
            }
        }
    }
}

// Two crowns whose contours overlap 1 wide at the middle (A's border at x = 0.5, B's at -0.5): the
// line they part along runs on the crease across (the path weights' valley where the two feet meet,
// as a traced line finds a foot), where it lies deepest along the axis into the jaw, also where it
// lies just past a border (the foot of the crown whose wall the other climbs); halfway where there
// is none, however the surface lies along the axis (a level surface, a crown's top or a slope
// deepest at one border but with no foot there).
TEST(SettleOverlapTest, TwoContoursPartOnTheCreaseBetweenThem)
{
    // A crease weighing so much at x, a flat surface's 0.5 a millimetre from it.
    const auto crease = [](double at, double weight) { return [=](double x) { return std::min(0.5, weight + std::abs(x - at)); }; };
    const auto none = [](double) { return 0.5; };
    // Where A's border meets the line, a try's share from it: 3/4 of the half width A's border lies
    // out (0.39 to 0.5 there).
    constexpr double kAtABorder = 0.33;
    const struct {
        const char* name;
        std::function<double(double)> height; // along the axis out of the jaw
        std::function<double(double)> weight;
        double line; // where the parting line is to run, x
    } cases[] = {
        { "a crease right of the middle", [](double x) { return std::abs(x - 0.2); }, crease(0.2, 0.1), 0.2 },
        { "a crease left of the middle", [](double x) { return std::abs(x + 0.2); }, crease(-0.2, 0.1), -0.2 },
        { "level", [](double) { return 0.0; }, none, 0.0 },
        { "a fold too shallow to be a crease", [](double x) { return 0.1 * std::abs(x - 0.2); }, crease(0.2, 0.4), 0.0 },
        // The sharper fold at -0.3, but the valley's bottom at 0.25.
        { "the lower of two creases", [](double x) { return std::min(std::abs(x + 0.3), std::abs(x - 0.25) - 0.2); },
            [](double x) { return std::min({ 0.5, 0.05 + std::abs(x + 0.3), 0.2 + std::abs(x - 0.25) }); }, 0.25 },
        { "a crease just past A's border", [](double x) { return std::abs(x - 0.55); }, crease(0.55, 0.1), kAtABorder },
        { "a crease too far past A's border", [](double x) { return std::abs(x - 1.2); }, crease(1.2, 0.1), 0.0 },
        // Deepest along the axis at A's border, but no foot there: the old split took such a slope
        // for A's wall.
        { "a slope with no foot", [](double x) { return -x; }, none, 0.0 },
        { "a crown's top", [](double x) { return -std::abs(x + 0.3); }, none, 0.0 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<GeometryObjectPoint> a = Circle(-2.5, 0, 3.0, 72), b = Circle(2.5, 0, 3.0, 72);
        // The lower jaw's way: the axis points down into the jaw.
        const auto surface = [&c](GeometryObjectPoint& p) {
            p.position.z = static_cast<float>(c.height(p.position.x));
            return true;
        };
        const auto weight = [&c](const GeometryObjectPoint& p) { return c.weight(p.position.x); };
        ASSERT_EQ(SettleOverlap(a, b, VectorD(0, 0, -1), surface, weight), OverlapResult::Settled);
        EXPECT_LT(SharedArea(a, b), 0.01) << "nothing left that both hold";
        std::set<std::pair<float, float>> inA;
        for (const GeometryObjectPoint& p : a)
            inA.insert({ p.position.x, p.position.y });
        int shared = 0;
        for (const GeometryObjectPoint& p : b)
            if (inA.count({ p.position.x, p.position.y }) && std::abs(p.position.y) < 0.8) {
                EXPECT_NEAR(p.position.x, c.line, 0.1) << p.position.y;
                ++shared;
            }
        EXPECT_GE(shared, 3) << "the line both share";
    }
}

TEST(SettleOverlapTest, TheLineBetweenTwoSettledContoursLiesOnTheSurface)
{
    // The contours lie at height 0, the surface between them stands at 1: the new points are put
    // onto it, the contour's own points stay.
    std::vector<GeometryObjectPoint> a = Circle(-2, 0, 2.4, 48), b = Circle(2, 0, 2.4, 48);
    ASSERT_EQ(SettleOverlap(a, b, kUp, Plane(1.0)), OverlapResult::Settled);
    int raised = 0;
    for (const GeometryObjectPoint& p : a) {
        if (std::abs(p.position.x) < 1e-3 && std::abs(p.position.y) < 1.2) {
            EXPECT_FLOAT_EQ(p.position.z, 1.0f);
            ++raised;
        } else if (std::abs(p.position.x) > 0.2) {
            EXPECT_FLOAT_EQ(p.position.z, 0.0f) << "a contour point of its own";
        }
    }
    EXPECT_GT(raised, 0);
}

} // namespace
