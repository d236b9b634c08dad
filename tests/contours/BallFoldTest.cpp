#include "zelk/contours/BallFold.h"
#include "zelk/contours/GeometryObjectHelperData.h"

#include "ContourTestScene.h"

#include "zelk/contours/ContourMesh.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using Zelk::Contours::BallFold;
using Zelk::Contours::GeometryObjectHelperData;

namespace {

constexpr double kPi = 3.14159265358979323846;

// A straight crease along y = 0 between a wall (y <= 0, in the plane z = 0) meshed in cells of
// wallCell and a gum (y >= 0, z = slope y) meshed in cells of gumCell; the crease's own row of
// corners is the wall's. Where the two cells differ, the faces between the crease and the gum's
// first row are long and thin, as a scanner leaves them where a finely meshed crown wall meets the
// coarse gum.
struct Crease {
    ContourTest::TestMesh mesh;
    unsigned onTheCrease = 0; // the corner at x = 0, y = 0
    unsigned offTheCrease = 0; // the corner nearest x = 0, y = -0.9, on the wall
};

Crease MakeCrease(double wallCell, double gumCell, double slope)
{
    constexpr double kHalfWidth = 2.4, kDepth = 1.2;
    Crease made;
    std::vector<std::vector<unsigned>> rows;
    std::vector<double> ys;
    for (int k = static_cast<int>(std::lround(kDepth / wallCell)); k > 0; --k)
        ys.push_back(-k * wallCell);
    ys.push_back(0.0);
    for (int k = 1; k <= static_cast<int>(std::lround(kDepth / gumCell)); ++k)
        ys.push_back(k * gumCell);
    double nearest = 1e9;
    for (double y : ys) {
        const double cell = y <= 0.0 ? wallCell : gumCell;
        const int count = static_cast<int>(std::lround(2.0 * kHalfWidth / cell));
        std::vector<unsigned> row;
        for (int i = 0; i <= count; ++i) {
            const double x = -kHalfWidth + i * cell;
            row.push_back(static_cast<unsigned>(made.mesh.vertices.size()));
            if (std::abs(x) < 1e-9 && y == 0.0)
                made.onTheCrease = row.back();
            if (y <= 0.0 && std::hypot(x, y + 0.9) < nearest) {
                nearest = std::hypot(x, y + 0.9);
                made.offTheCrease = row.back();
            }
            made.mesh.AddVertex(x, y, y > 0.0 ? slope * y : 0.0);
        }
        rows.push_back(row);
    }
    // Each two rows joined by a strip, always stepping along the row whose next corner lies nearer;
    // counter-clockwise seen from above.
    const auto xOf = [&made](unsigned v) { return static_cast<double>(made.mesh.Position(v).x); };
    for (std::size_t r = 0; r + 1 < rows.size(); ++r) {
        const std::vector<unsigned>& a = rows[r];
        const std::vector<unsigned>& b = rows[r + 1];
        std::size_t i = 0, j = 0;
        while (i + 1 < a.size() || j + 1 < b.size()) {
            if (j + 1 == b.size() || (i + 1 < a.size() && xOf(a[i + 1]) <= xOf(b[j + 1]))) {
                made.mesh.AddFace(a[i], a[i + 1], b[j]);
                ++i;
            } else {
                made.mesh.AddFace(a[i], b[j + 1], b[j]);
                ++j;
            }
        }
    }
    return made;
}

struct Meshing {
    std::string name;
    double wallCell;
    double gumCell;
};

} // namespace

// The same crease, a valley (the gum rising 45 degrees from the wall's plane) and a ridge (falling
// so), meshed evenly coarse, evenly fine, and unevenly either way round: its fold at a corner on it
// is the turn times the crease's length in the ball over the ball's disc, 2 turn / (pi r), however
// its cells run (the coarse cells' crease edges run out of the ball), and so is the weight the
// path search reads from it; the wall a millimetre off the crease folds nothing.
TEST(BallFoldTest, TheSameCreaseMeshedCoarseOrFineFoldsTheSame)
{
    const std::vector<Meshing> meshings = {
        { "even coarse 0.6", 0.6, 0.6 },
        { "even fine 0.05", 0.05, 0.05 },
        { "fine wall 0.05, coarse gum 0.6", 0.05, 0.6 },
        { "coarse wall 0.6, fine gum 0.05", 0.6, 0.05 },
        { "fine wall 0.05, gum 0.3", 0.05, 0.3 },
    };
    const double radius = BallFold::kRadius;
    for (double slope : { 1.0, -1.0 }) {
        // A valley folds in: its fold is negative.
        const double expected = -slope * (kPi / 4.0) * 2.0 / (kPi * radius);
        const double weight = GeometryObjectHelperData::PathWeight(BallFold::Concavity(expected));
        for (const Meshing& m : meshings) {
            const Crease crease = MakeCrease(m.wallCell, m.gumCell, slope);
            std::vector<double> fold;
            ASSERT_TRUE(BallFold::Measure(crease.mesh.View(), radius, fold)) << m.name;
            ASSERT_EQ(fold.size(), crease.mesh.vertices.size()) << m.name;
            const std::string row = m.name + (slope > 0.0 ? ", valley" : ", ridge");
            EXPECT_NEAR(fold[crease.onTheCrease], expected, 1e-3 * std::abs(expected)) << row;
            EXPECT_NEAR(GeometryObjectHelperData::PathWeight(BallFold::Concavity(fold[crease.onTheCrease])), weight, 1e-3) << row;
            EXPECT_NEAR(fold[crease.offTheCrease], 0.0, 1e-6) << row;
        }
    }
}

// A crease folds most on its own line: a corner 0.15 mm off it, half the ball's radius, folds
// clearly less than one on it, so the cheapest way along the crease is on it and not anywhere in a
// band as wide as the ball. A flat disc gives the corner off the line 87% of the fold on it.
TEST(BallFoldTest, ACreaseFoldsMostOnItsOwnLine)
{
    const std::vector<Meshing> meshings = {
        { "even fine 0.05", 0.05, 0.05 },
        { "fine wall 0.05, coarse gum 0.6", 0.05, 0.6 },
        { "wall 0.15, fine gum 0.05", 0.15, 0.05 },
    };
    constexpr double kOff = 0.15;
    for (double slope : { 1.0, -1.0 }) {
        for (const Meshing& m : meshings) {
            const std::string row = m.name + (slope > 0.0 ? ", valley" : ", ridge");
            const Crease crease = MakeCrease(m.wallCell, m.gumCell, slope);
            std::vector<double> fold;
            ASSERT_TRUE(BallFold::Measure(crease.mesh.View(), BallFold::kRadius, fold)) << row;
            unsigned off = crease.onTheCrease;
            for (unsigned v = 0; v < crease.mesh.vertices.size(); ++v) {
                const auto p = crease.mesh.Position(v);
                if (std::abs(p.x) < 1e-6 && std::abs(p.y + kOff) < 1e-6)
                    off = v;
            }
            ASSERT_NE(off, crease.onTheCrease) << row;
            const double on = std::abs(fold[crease.onTheCrease]), offFold = std::abs(fold[off]);
            EXPECT_GT(offFold, 0.0) << row;
            EXPECT_LT(offFold, 0.75 * on) << row;
        }
    }
}

// A crown's foot, a wall rising 72 degrees from the gum, is a crease to the path search however
// unevenly it is meshed, and a ridge as sharp weighs more than a flat surface.
TEST(BallFoldTest, AFootWeighsUnderTheCreaseBarAndARidgeOverAFlat)
{
    const Crease valley = MakeCrease(0.05, 0.6, 3.0), ridge = MakeCrease(0.05, 0.6, -3.0);
    std::vector<double> valleyFold, ridgeFold;
    ASSERT_TRUE(BallFold::Measure(valley.mesh.View(), BallFold::kRadius, valleyFold));
    ASSERT_TRUE(BallFold::Measure(ridge.mesh.View(), BallFold::kRadius, ridgeFold));
    const auto weight = [](double fold) { return GeometryObjectHelperData::PathWeight(BallFold::Concavity(fold)); };
    EXPECT_LT(weight(valleyFold[valley.onTheCrease]), GeometryObjectHelperData::kCreaseWeight);
    EXPECT_GT(weight(ridgeFold[ridge.onTheCrease]), 1.0);
    EXPECT_NEAR(weight(valleyFold[valley.offTheCrease]), 0.5, 1e-9);
}

TEST(BallFoldTest, AnUnusableMeshOrRadiusGivesNothing)
{
    std::vector<double> fold = { 1.0 };
    EXPECT_FALSE(BallFold::Measure(Zelk::Contours::ContourMesh(), BallFold::kRadius, fold));
    EXPECT_TRUE(fold.empty());
    const Crease crease = MakeCrease(0.3, 0.3, 1.0);
    EXPECT_FALSE(BallFold::Measure(crease.mesh.View(), 0.0, fold));
    EXPECT_TRUE(fold.empty());
}
