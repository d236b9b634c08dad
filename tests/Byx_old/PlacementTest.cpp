// The teeth laid along an arch curve, without windows: fixture curves whose lengths are known.
#include "programs/Byx_old/stages/ArchPlacement.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace ByxOld::ArchPlacement;

namespace {

constexpr double kScale = 10.0; // drawing units per mm

// 67 vertices, the apex (vertex 34) at the origin: the S half straight down, the D half straight
// up, 2 mm per side, 66 mm per half.
std::vector<Point> StraightCurve()
{
    std::vector<Point> curve(67);
    for (int i = 0; i < 67; ++i)
        curve[static_cast<size_t>(i)] = { 0.0, (33 - i) * 20.0 };
    return curve;
}

// A circle arc of radius r whose sides are each 7 mm long as chords, apex at angle 0.
std::vector<Point> ArcCurve(double r, double* step)
{
    *step = 2 * std::asin(7 * kScale / (2 * r));
    std::vector<Point> curve(67);
    for (int i = 0; i < 67; ++i) {
        const double a = (i - 33) * *step;
        curve[static_cast<size_t>(i)] = { r * std::cos(a), r * std::sin(a) };
    }
    return curve;
}

std::array<double, 16> Widths(double each)
{
    std::array<double, 16> w {};
    for (int k = 1; k <= 14; ++k)
        w[static_cast<size_t>(k)] = each;
    return w;
}

void ExpectAt(const Point& p, double x, double y, const char* what, int index)
{
    EXPECT_NEAR(p.x, x, 1e-6) << what << " " << index;
    EXPECT_NEAR(p.y, y, 1e-6) << what << " " << index;
}

} // namespace

TEST(ByxOldArchWalkTest, APointIsFoundAlongEitherHalfOrNotAtAll)
{
    const std::vector<Point> curve = StraightCurve();
    struct Case {
        double length;
        Half half;
        int flag;
        double y;
    } cases[] = { { 0, Half::S, 0, 0 }, { 3, Half::S, 0, 30 }, { 3, Half::D, 0, -30 }, { 66, Half::S, 0, 660 },
        { 66, Half::D, 0, -660 }, { 66.001, Half::S, -1, -1 }, { 100, Half::D, -1, -1 } };
    for (const Case& c : cases) {
        const Found f = Punto_Su_Arcata(curve, c.length, c.half, kScale);
        EXPECT_EQ(f.flag, c.flag) << c.length;
        EXPECT_NEAR(f.y, c.y, 1e-9) << c.length;
        EXPECT_NEAR(f.x, c.flag == 0 ? 0.0 : -1.0, 1e-9) << c.length;
    }
    // A curve without its vertices has nothing to walk.
    EXPECT_EQ(Punto_Su_Arcata({}, 1, Half::S, kScale).flag, -1);
}

TEST(ByxOldArchPlacementTest, EqualWidthsPutTheContactsEveryWidthFromTheApex)
{
    const Point apex { 5, -3 };
    const CurvePlacement line = PlaceTeeth(StraightCurve(), Widths(7), kScale, apex);
    ASSERT_TRUE(line.ok);
    for (int n = 1; n <= 7; ++n) {
        ExpectAt(line.dots[static_cast<size_t>(7 + n)], 0, n * 70.0, "S", n);
        ExpectAt(line.dots[static_cast<size_t>(8 - n)], 0, -n * 70.0, "D", n);
    }
    ExpectAt(line.dots[0], line.dots[1].x, line.dots[1].y, "o + 0 on o + 1", 0);
    ExpectAt(line.dots[15], line.dots[14].x, line.dots[14].y, "o + 15 on o + 14", 15);
    ExpectAt(line.dots[16], apex.x, apex.y, "apex", 16);
    // Canines at the lateral incisors' distal contacts, first molars at their mesial ones.
    ExpectAt(line.references[0], 0, 140, "canine S", 0);
    ExpectAt(line.references[1], 0, -140, "canine D", 1);
    ExpectAt(line.references[2], 0, 350, "first molar S", 2);
    ExpectAt(line.references[3], 0, -350, "first molar D", 3);
    for (bool shown : line.shown)
        EXPECT_TRUE(shown);

    // On a circle arc the contacts fall on the vertices 7 mm apart.
    double step = 0;
    const double r = 400;
    const CurvePlacement arc = PlaceTeeth(ArcCurve(r, &step), Widths(7), kScale, apex);
    ASSERT_TRUE(arc.ok);
    for (int n = 1; n <= 7; ++n) {
        ExpectAt(arc.dots[static_cast<size_t>(7 + n)], r * std::cos(n * step), -r * std::sin(n * step), "arc S", n);
        ExpectAt(arc.dots[static_cast<size_t>(8 - n)], r * std::cos(n * step), r * std::sin(n * step), "arc D", n);
    }
}

TEST(ByxOldArchPlacementTest, AbsentTeethShareTheirContactsAndMoveTheReferences)
{
    const std::vector<Point> curve = StraightCurve();
    {
        // 22 (tooth 9) absent: its contacts coincide, the canine reference is 23's distal contact.
        std::array<double, 16> w = Widths(7);
        w[9] = 0;
        const CurvePlacement p = PlaceTeeth(curve, w, kScale, {});
        ASSERT_TRUE(p.ok);
        ExpectAt(p.dots[9], p.dots[8].x, p.dots[8].y, "22's contacts", 9);
        ExpectAt(p.references[0], p.dots[10].x, p.dots[10].y, "canine S", 0);
        ExpectAt(p.references[0], 0, 140, "canine S", 0);
    }
    {
        // 11 (tooth 7) absent: its distal contact is the apex vertex.
        std::array<double, 16> w = Widths(7);
        w[7] = 0;
        const CurvePlacement p = PlaceTeeth(curve, w, kScale, {});
        ASSERT_TRUE(p.ok);
        ExpectAt(p.dots[7], curve[33].x, curve[33].y, "11 absent", 7);
    }
    {
        // 26 absent, 27 present: the reference at 27's mesial contact.
        std::array<double, 16> w = Widths(7);
        w[13] = 0;
        const CurvePlacement p = PlaceTeeth(curve, w, kScale, {});
        ASSERT_TRUE(p.shown[2]);
        ExpectAt(p.references[2], p.dots[13].x, p.dots[13].y, "27's mesial contact", 13);
        ExpectAt(p.references[2], 0, 350, "27's mesial contact", 13);
    }
    {
        // Both molars of a half absent: no first-molar reference there; the other half keeps its own.
        std::array<double, 16> w = Widths(7);
        w[13] = w[14] = 0;
        const CurvePlacement p = PlaceTeeth(curve, w, kScale, {});
        ASSERT_TRUE(p.ok);
        EXPECT_FALSE(p.shown[2]);
        EXPECT_TRUE(p.shown[3]);
    }
}

TEST(ByxOldArchPlacementTest, AHalfAsLongAsItsWidthsFitsAndAShorterOneFails)
{
    const std::vector<Point> curve = StraightCurve();
    // 66 mm on each half.
    std::array<double, 16> exact {};
    for (int k = 1; k <= 14; ++k)
        exact[static_cast<size_t>(k)] = k == 1 || k == 14 ? 12 : 9;
    const CurvePlacement fits = PlaceTeeth(curve, exact, kScale, {});
    ASSERT_TRUE(fits.ok);
    ExpectAt(fits.dots[14], 0, 660, "last S", 14);
    ExpectAt(fits.dots[1], 0, -660, "last D", 1);

    // 0.5 mm too long on the D half: the S half was placed, its references kept.
    std::array<double, 16> longer = exact;
    longer[1] += 0.5;
    const CurvePlacement fails = PlaceTeeth(curve, longer, kScale, {});
    EXPECT_FALSE(fails.ok);
    EXPECT_TRUE(fails.shown[0]);
    EXPECT_TRUE(fails.shown[2]);
    EXPECT_TRUE(fails.shown[1]) << "the D canine comes before the molar that did not fit";
    EXPECT_FALSE(fails.shown[3]);
}

TEST(ByxOldArchPlacementTest, TheSumsRunFromFirstMolarToFirstMolarAndCanineToCanine)
{
    std::array<double, 16> upper {}, lower {};
    for (int k = 1; k <= 14; ++k) {
        upper[static_cast<size_t>(k)] = k;
        lower[static_cast<size_t>(k)] = 100 + k;
    }
    const WidthSums s = Sums(upper, lower);
    EXPECT_DOUBLE_EQ(s.upperTotal, 2 + 3 + 4 + 5 + 6 + 7 + 8 + 9 + 10 + 11 + 12 + 13);
    EXPECT_DOUBLE_EQ(s.lowerTotal, 1200 + 2 + 3 + 4 + 5 + 6 + 7 + 8 + 9 + 10 + 11 + 12 + 13);
    EXPECT_DOUBLE_EQ(s.upperAnterior, 5 + 6 + 7 + 8 + 9 + 10);
    EXPECT_DOUBLE_EQ(s.lowerAnterior, 600 + 5 + 6 + 7 + 8 + 9 + 10);
}
