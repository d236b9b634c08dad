// A cut crown held against the clicks round it on a small mesh: a level grid of 0.25 mm cells, the
// crown the cells whose centres lie in a square, the clicks round squares of their own.
#include "zelk/geometry/ClickedOutlineCheck.h"

#include "zelk/math/WorkingFace.h"
#include "zelk/math/WorkingVertexD.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace ClickedOutlineCheckTests {

using Zelk::Geometry::ClickedOutlineCheck;
using Zelk::Geometry::WorkingFace;
using Zelk::Geometry::WorkingVertexD;
using Zelk::Math::PointD;
using Zelk::Math::VectorD;
using Defect = ClickedOutlineCheck::Defect;

constexpr int kCrown = 20;
constexpr double kCell = 0.25;

struct Box {
    double left, low, right, high;
    bool Holds(double x, double y) const { return x > left && x < right && y > low && y < high; }
};

// A 20 by 12 mm grid at height 0 from the origin; the faces whose centres lie in crown marked.
struct Jaw {
    std::vector<WorkingFace> faces;
    std::vector<WorkingVertexD> vertices;
    // Past x = 10 the grid stands lift higher, where a crown bulges toward its neighbour; or it
    // falls by drop over the next half millimetre, the crown's side going down to the gum.
    explicit Jaw(const Box& crown, double baseBelow = 0.0, double lift = 0.0, double drop = 0.0, double cell = kCell)
        : Jaw(std::vector<Box> { crown }, baseBelow, lift, drop, cell)
    {
    }
    // The crown the cells whose centres lie in any of the boxes.
    explicit Jaw(const std::vector<Box>& crown, double baseBelow = 0.0, double lift = 0.0, double drop = 0.0, double cell = kCell)
    {
        const int nx = static_cast<int>(std::lround(20.0 / cell)), ny = static_cast<int>(std::lround(12.0 / cell));
        for (int j = 0; j <= ny; ++j)
            for (int i = 0; i <= nx; ++i) {
                const double x = i * cell;
                vertices.emplace_back(PointD(x, j * cell, x > 10.0 ? lift - drop * std::min(1.0, (x - 10.0) / 0.5) : 0.0));
            }
        const auto at = [&](int i, int j) { return static_cast<std::uint32_t>(j * (nx + 1) + i); };
        for (int j = 0; j < ny; ++j)
            for (int i = 0; i < nx; ++i) {
                const bool in = std::any_of(
                    crown.begin(), crown.end(), [&](const Box& b) { return b.Holds((i + 0.5) * cell, (j + 0.5) * cell); });
                Add(at(i, j), at(i + 1, j), at(i + 1, j + 1), in);
                Add(at(i, j), at(i + 1, j + 1), at(i, j + 1), in);
            }
        if (baseBelow > 0.0) {
            // The scan's base: a level sheet under the whole grid.
            const auto first = static_cast<std::uint32_t>(vertices.size());
            for (const PointD& p : { PointD(0, 0, -baseBelow), PointD(20, 0, -baseBelow), PointD(20, 12, -baseBelow),
                     PointD(0, 12, -baseBelow) })
                vertices.emplace_back(p);
            Add(first, first + 2, first + 1, false);
            Add(first, first + 3, first + 2, false);
        }
    }
    void Add(std::uint32_t a, std::uint32_t b, std::uint32_t c, bool crown)
    {
        WorkingFace face;
        face.face.indices[0] = a;
        face.face.indices[1] = b;
        face.face.indices[2] = c;
        face.mark = crown ? kCrown : 0;
        faces.push_back(face);
    }
};

// Clicks round a box, corners and middles, a little below the crown's level as its foot is.
std::vector<PointD> ClicksRound(const Box& b)
{
    std::vector<PointD> clicks;
    const double xs[] = { b.left, (b.left + b.right) / 2, b.right };
    const double ys[] = { b.low, (b.low + b.high) / 2, b.high };
    for (double x : xs)
        clicks.emplace_back(x, b.low, -0.2);
    clicks.emplace_back(b.right, ys[1], -0.2);
    for (int k = 2; k >= 0; --k)
        clicks.emplace_back(xs[k], b.high, -0.2);
    clicks.emplace_back(b.left, ys[1], -0.2);
    return clicks;
}

const VectorD kUp(0.0, 0.0, 1.0);
const Box kOwn { 4.0, 3.0, 10.0, 9.0 };
const Box kNeighbour { 10.5, 3.0, 16.5, 9.0 };

TEST(ClickedOutlineCheckTest, EachCrownIsHeldAgainstItsClicksAndItsNeighboursClicks)
{
    const struct {
        const char* name;
        Box crown;
        Box ownClicks;
        Defect defect;
        int neighbour;
        double lift = 0.0;
        int cause = -1; // the tooth whose clicks put the crown past the neighbour's
        Box neighbourClicks = kNeighbour;
        double drop = 0.0;
    } cases[] = {
        { "cut along its clicks", kOwn, kOwn, Defect::None, -1 },
        // Clicks from above on a bulge lie out of the foot: the gum between is not missed.
        { "clicks 0.6 mm out of the foot", kOwn, { 3.4, 2.4, 10.6, 9.6 }, Defect::None, -1 },
        // Two neighbours' clicks overlap: either crown may hold what lies in both.
        { "into clicks that overlap its own", { 4.0, 3.0, 11.0, 9.0 }, { 4.0, 3.0, 11.0, 9.0 }, Defect::None, -1 },
        { "2 mm into the neighbour's clicks", { 4.0, 3.0, 12.5, 9.0 }, kOwn, Defect::BeyondNeighbourClicks, 7, 0.0, 6 },
        // The crown's side bulges half a millimetre past its own clicks, under the neighbour's
        // reaching a millimetre over it: their clicks took it.
        { "held to its clicks, the neighbour's over it", { 4.0, 3.0, 10.5, 9.0 }, kOwn, Defect::BeyondNeighbourClicks, 7, 0.0, 7,
            { 9.0, 3.0, 16.5, 9.0 }, 0.8 },
        // Its line ran half a millimetre out on the gum, flat, which the neighbour's clicks hold:
        // no crown is taken.
        { "half a millimetre out on the gum in the neighbour's clicks", { 4.0, 3.0, 10.5, 9.0 }, kOwn, Defect::None, -1, 0.0, -1,
            { 9.0, 3.0, 16.5, 9.0 } },
        // High on its wall a crown bulges over the neighbour's foot in plan, not onto its crown.
        { "bulging 3 mm up over the neighbour's foot", { 4.0, 3.0, 12.0, 9.0 }, kOwn, Defect::None, -1, 3.0 },
        { "2 mm short of its clicks on one side", { 4.0, 3.0, 8.0, 9.0 }, kOwn, Defect::LeavesOwnClicked, -1 },
        { "3 mm out over the gum", { 1.0, 3.0, 10.0, 9.0 }, kOwn, Defect::BorderOffClicks, -1 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Jaw jaw(c.crown, 0.0, c.lift, c.drop);
        const std::vector<ClickedOutlineCheck::Clicked> clicked { { 6, ClicksRound(c.ownClicks) },
            { 7, ClicksRound(c.neighbourClicks) } };
        const ClickedOutlineCheck::Result result = ClickedOutlineCheck::Check(kCrown, jaw.faces, jaw.vertices, kUp, clicked);
        EXPECT_EQ(result.defect, c.defect);
        EXPECT_EQ(result.neighbour, c.neighbour);
        EXPECT_EQ(result.cause, c.cause);
        if (c.defect == Defect::None)
            continue;
        // The place marked lies where the crown strays: past the neighbour's side, short of it, or
        // out on the gum.
        if (c.defect == Defect::BeyondNeighbourClicks) {
            EXPECT_TRUE(c.neighbourClicks.Holds(result.at.x, result.at.y) && c.crown.Holds(result.at.x, result.at.y))
                << result.at.x << ", " << result.at.y;
            EXPECT_GT(result.share, 0.05);
        } else if (c.defect == Defect::LeavesOwnClicked) {
            EXPECT_TRUE(result.at.x > 8.0 && result.at.x < 10.0) << result.at.x;
            EXPECT_GT(result.share, 0.1);
        } else {
            EXPECT_NEAR(result.at.x, 1.0, 1e-9);
            EXPECT_GT(result.borderOff, ClickedOutlineCheck::kBorderReach);
        }
    }
}

// A crown holding two parts of its neighbour's clicked outline, with a stray strip between them: the
// place named lies in one of the parts, where what it holds lies, not on the strip nearest the
// middle of the whole.
TEST(ClickedOutlineCheckTest, ThePlaceNamedLiesWhereMostOfWhatTheCrownHoldsLies)
{
    const Box low { 10.0, 3.0, 12.5, 4.5 }, high { 10.0, 7.5, 12.5, 9.0 }, strip { 10.0, 5.75, 11.25, 6.25 };
    const Jaw jaw(std::vector<Box> { kOwn, low, high, strip });
    const std::vector<ClickedOutlineCheck::Clicked> clicked { { 6, ClicksRound(kOwn) }, { 7, ClicksRound(kNeighbour) } };
    const ClickedOutlineCheck::Result result = ClickedOutlineCheck::Check(kCrown, jaw.faces, jaw.vertices, kUp, clicked);
    EXPECT_EQ(result.defect, Defect::BeyondNeighbourClicks);
    EXPECT_EQ(result.neighbour, 7);
    EXPECT_TRUE(low.Holds(result.at.x, result.at.y) || high.Holds(result.at.x, result.at.y)) << result.at.x << ", " << result.at.y;
}

TEST(ClickedOutlineCheckTest, WhatACrownHoldsIsMeasuredByThePiecesOfItsFacesNotWholeFaces)
{
    // The crown reaches 1.5 mm past its clicks into the neighbour's, which begin 0.5 mm past them:
    // it holds the 0.75 by 5.5 mm inside them by more than the depth a face counts from, 11.5% of
    // their 36 mm². Faces of 1.5 mm counted whole at their middles would make it 12.5%.
    const Box own { 4.5, 3.0, 10.5, 9.0 }, crown { 4.5, 3.0, 12.0, 9.0 }, neighbour { 11.0, 3.0, 17.0, 9.0 };
    const double held = 0.75 * 5.5 / 36.0;
    for (const double cell : { kCell, 1.5 }) {
        SCOPED_TRACE(cell);
        const Jaw jaw(crown, 0.0, 0.0, 0.0, cell);
        const std::vector<ClickedOutlineCheck::Clicked> clicked { { 6, ClicksRound(own) }, { 7, ClicksRound(neighbour) } };
        const ClickedOutlineCheck::Result result = ClickedOutlineCheck::Check(kCrown, jaw.faces, jaw.vertices, kUp, clicked);
        EXPECT_EQ(result.defect, Defect::BeyondNeighbourClicks);
        EXPECT_NEAR(result.share, held, 0.004);
    }
}

TEST(ClickedOutlineCheckTest, ACrownIsNamedForLeavingMoreThanTwoPercentOfItsClickedOutline)
{
    // A notch 2 mm deep into the crown's side left on the jaw, by its share of the clicked outline
    // (36 mm²) well inside the clicks: up to 2% stays unnamed.
    const struct {
        const char* name;
        Box notch;
        Defect defect;
    } rows[] = {
        { "0.5 mm² left", { 8.0, 5.5, 10.0, 5.9 }, Defect::None },
        { "1.25 mm² left", { 8.0, 5.5, 10.0, 6.5 }, Defect::LeavesOwnClicked },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Jaw jaw(kOwn);
        for (WorkingFace& face : jaw.faces) {
            const PointD& a = jaw.vertices[face.face.indices[0]].vertex.position;
            const PointD& b = jaw.vertices[face.face.indices[1]].vertex.position;
            const PointD& c = jaw.vertices[face.face.indices[2]].vertex.position;
            if (row.notch.Holds((a.x + b.x + c.x) / 3.0, (a.y + b.y + c.y) / 3.0))
                face.mark = 0;
        }
        const std::vector<ClickedOutlineCheck::Clicked> clicked { { 6, ClicksRound(kOwn) } };
        const ClickedOutlineCheck::Result result = ClickedOutlineCheck::Check(kCrown, jaw.faces, jaw.vertices, kUp, clicked);
        EXPECT_EQ(result.defect, row.defect);
        if (row.defect == Defect::LeavesOwnClicked) {
            EXPECT_GT(result.share, ClickedOutlineCheck::kLeftShare);
            EXPECT_TRUE(row.notch.Holds(result.at.x, result.at.y)) << result.at.x << ", " << result.at.y;
        }
    }
}

TEST(ClickedOutlineCheckTest, TheScanBelowTheClicksAndTheRemovedFacesAreNotLookedAt)
{
    // A base under the crown lies inside its clicks in plan, but far below them.
    const Jaw based(kOwn, 5.0);
    const std::vector<ClickedOutlineCheck::Clicked> clicked { { 6, ClicksRound(kOwn) } };
    EXPECT_EQ(ClickedOutlineCheck::Check(kCrown, based.faces, based.vertices, kUp, clicked).defect, Defect::None);
    // The same crown with a side meshed finely below its clicks, as a scanner meshes a foot's wall
    // under clicks that sit up on a bulge: more faces below the clicks than above, but its top is
    // what is seen, and the base stays below.
    Jaw walled(kOwn, 5.0);
    const auto first = static_cast<std::uint32_t>(walled.vertices.size());
    constexpr int kSlivers = 3000;
    for (int k = 0; k <= kSlivers; ++k) {
        const double x = kOwn.left + (kOwn.right - kOwn.left) * k / kSlivers;
        walled.vertices.emplace_back(PointD(x, kOwn.low, -0.5));
        walled.vertices.emplace_back(PointD(x, kOwn.low, -1.5));
    }
    for (std::uint32_t k = 0; k < static_cast<std::uint32_t>(kSlivers); ++k)
        walled.Add(first + 2 * k, first + 2 * k + 2, first + 2 * k + 1, true);
    EXPECT_EQ(ClickedOutlineCheck::Check(kCrown, walled.faces, walled.vertices, kUp, clicked).defect, Defect::None);
    // Faces the cut removed from the crown are none of it.
    Jaw cut({ 4.0, 3.0, 12.5, 9.0 });
    for (WorkingFace& face : cut.faces)
        if (face.mark == kCrown && cut.vertices[face.face.indices[0]].vertex.position.x >= 10.0)
            face.removed = true;
    const std::vector<ClickedOutlineCheck::Clicked> both { { 6, ClicksRound(kOwn) }, { 7, ClicksRound(kNeighbour) } };
    EXPECT_NE(ClickedOutlineCheck::Check(kCrown, cut.faces, cut.vertices, kUp, both).defect, Defect::BeyondNeighbourClicks);
    // Too few clicks to bound anything: nothing to hold the crown against.
    const std::vector<ClickedOutlineCheck::Clicked> two { { 6, { PointD(4, 3, 0), PointD(10, 9, 0) } } };
    EXPECT_EQ(ClickedOutlineCheck::Check(kCrown, cut.faces, cut.vertices, kUp, two).defect, Defect::None);
}

} // namespace ClickedOutlineCheckTests
