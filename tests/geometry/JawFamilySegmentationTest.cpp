// Manual segmentation over the family of generated jaws: each jaw kind clicked round every crown as
// users click (few or many points, evenly or hurried, on the foot, outside it, up the crown, one
// point on the neighbour), cut at the first Finish, and every cut crown held against the generator's
// own crown.
#include "JawFamilyCases.h"

#include "support/CrownFootDistance.h"

#include "zelk/contours/ToothContour.h"
#include "zelk/geometry/GeometrySegmentationSteps.h"
#include "zelk/geometry/JawFacesOutward.h"
#include "zelk/geometry/SceneCodes.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/math/PointD.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <iostream>
#include <map>
#include <numeric>
#include <set>
#include <string>

using namespace JawFamilySegmentation;
using Clicking = GeneratedJaws::Clicking;
using Zelk::Geometry::ToothCutFailure;
using Zelk::History::HistoryManager;

namespace {

enum class Expect {
    Whole, // every crown cut whole: one piece, closed, its own crown there up to its foot's band, no neighbour's
    UpTheCrown, // every crown cut, one piece, closed and no neighbour's; some of its own left behind
    OntoNeighbour, // a tooth either cut whole or named as running onto its neighbour; the rest whole
};

// How much of a crown's wall the jaw may keep over its foot (JawOverCrowns' scanArea, mm² a tooth).
enum class Wall {
    // At most kJawUpTheCrown: the sliver of the foot's tall face a line clicked round the foot keeps.
    AtTheFoot,
    // Clicked 1 mm up the crown: the jaw keeps the crown under the clicks, as clicked.
    UnderItsClicks,
};

double WallBar(Wall wall)
{
    switch (wall) {
    case Wall::AtTheFoot:
        return kJawUpTheCrown;
    case Wall::UnderItsClicks:
        return 1e9;
    }
    return 0.0;
}

struct Case {
    const char* setting;
    GeneratedJaws::Clicking clicking;
    Expect expect = Expect::Whole;
    Wall wall = Wall::AtTheFoot;
    // Crowns known to hold more of a neighbour's crown than 1% (measured by their faces' own
    // pieces), and how much they may hold.
    std::vector<int> heldOver = {};
    double heldUpTo = 0.0;
    // What the row once did wrong, mended since: named where the row fails again.
    const char* mended = nullptr;
};

// How far the closed tooth reaches past the tip of the generator's crown, toward the other jaw, and
// how far it may (mm).
constexpr double kPastTheTip = 0.2;
double PastTheTip(const Geometry& scene, const Jaws& jaws, int fdi)
{
    const bool upper = fdi / 10 <= 2;
    const double toward = upper ? -1.0 : 1.0; // the occlusal side
    const std::vector<int>& crownOf = upper ? jaws.upperCrownOf : jaws.lowerCrownOf;
    const std::vector<Zelk::Math::Point>& points = jaws.BodyOf(upper).points;
    double tip = -1e9;
    for (std::size_t k = 0; k < points.size(); ++k)
        if (crownOf[k] == fdi)
            tip = std::max(tip, toward * points[k].z);
    const GeometryObject* tooth = scene.GetGeometryObjectOfType(
        Zelk::Geometry::GetTypeOfToothIndex(static_cast<unsigned>(ScannedJawsSegmentation::ToothIndex(fdi))));
    double reach = -1e9;
    for (unsigned v = 0; tooth && v < tooth->GetVertexCount(); ++v)
        reach = std::max(reach, toward * tooth->GetVertices()[v].position.z);
    return reach - tip;
}

// The FDI number of a tooth index (0 to 31).
int FdiOf(int index) { return (index / 8 + 1) * 10 + index % 8 + 1; }

void PrintTo(const Case& c, std::ostream* out)
{
    *out << c.setting << ", " << c.clicking.points << (c.clicking.uneven ? " uneven" : "") << " points "
         << c.clicking.out << " mm out" << (c.clicking.onNeighbour ? ", one on the neighbour" : "")
         << (c.clicking.atContacts ? ", at the contacts" : "") << (c.clicking.byEye ? ", by eye round the crown" : "")
         << (c.clicking.taller > 0.0 ? " and " + std::to_string(c.clicking.taller).substr(0, 4) + " mm more above and below" : "")
         << (c.mended ? std::string(" (once ") + c.mended + ")" : "");
}

class JawFamilySegmentationTest : public ::testing::TestWithParam<Case> {
protected:
    void SetUp() override { HistoryManager::Instance().Clear(); }
    void TearDown() override { HistoryManager::Instance().Clear(); }
};

TEST_P(JawFamilySegmentationTest, EveryCrownIsCutWholeAtTheFirstFinish)
{
    const Case& c = GetParam();
    const Jaws jaws(SettingNamed(c.setting));
    Geometry scene;
    TracedLineMap lines;
    const ScannedJawsSegmentation::Outcome outcome = ContourAndSegment(scene, jaws, c.clicking, &lines);
    if (HasFailure())
        return;

    std::vector<int> excused;
    std::ostringstream failed;
    for (const ToothCutFailure& f : outcome.failures) {
        const int fdi = FdiOf(static_cast<int>(f.tooth));
        failed << fdi << " (reason " << static_cast<int>(f.reason) << ") ";
        if (c.expect == Expect::OntoNeighbour && f.reason == ToothCutFailure::Reason::RunsOntoTooth)
            excused.push_back(fdi);
    }
    if (c.expect != Expect::OntoNeighbour)
        EXPECT_TRUE(outcome.failures.empty()) << "failed: " << failed.str();
    else
        EXPECT_EQ(excused.size(), outcome.failures.size()) << "failed: " << failed.str();
    // Every crown's sides toward its neighbours are rebuilt: none is left to the user.
    EXPECT_TRUE(outcome.crownStepFailures.empty())
        << "sides not rebuilt: " << std::string(outcome.crownStepFailures.begin(), outcome.crownStepFailures.end());

    // A crown cut whole is not named for straying from its clicks or leaving what they hold: the
    // check holds it against what was clicked, and the clicks here lie on or outside the foot.
    std::vector<int> strayed;
    std::ostringstream defects;
    for (const ToothCutFailure& d : outcome.crownDefects) {
        defects << FdiOf(static_cast<int>(d.tooth)) << " (reason " << static_cast<int>(d.reason) << ") ";
        if (d.reason == ToothCutFailure::Reason::StraysFromClicks || d.reason == ToothCutFailure::Reason::LeavesSurface)
            strayed.push_back(FdiOf(static_cast<int>(d.tooth)));
    }
    int defective = 0;
    std::ostringstream report;
    double worstShare = 0.0, worstMissed = 0.0, worstMissedInside = 0.0;
    std::map<int, JawOverCrown> overCrowns = JawOverCrowns(scene, jaws, true);
    for (const auto& [fdi, figure] : JawOverCrowns(scene, jaws, false))
        overCrowns[fdi] = figure;
    int worstOverTooth = 0;
    JawOverCrown worstOver;
    for (int fdi : Teeth(jaws)) {
        if (std::find(excused.begin(), excused.end(), fdi) != excused.end())
            continue;
        const CrownCheck check = CheckCrown(scene, jaws, fdi);
        worstShare = std::max(worstShare, check.NeighbourShare());
        worstMissed = std::max(worstMissed, check.missed);
        worstMissedInside = std::max(worstMissedInside, check.missedInside);
        const JawOverCrown over = overCrowns.count(fdi) ? overCrowns.at(fdi) : JawOverCrown();
        if (over.scanArea > worstOver.scanArea) {
            worstOver = over;
            worstOverTooth = fdi;
        }
        if (over.scanArea >= WallBar(c.wall)) {
            ++defective;
            report << "  " << fdi << ": the jaw keeps " << over.scanArea << " mm² of its wall, up to " << over.top << " mm over its foot at ("
                   << over.at.x << ", " << over.at.y << ")\n";
        }
        EXPECT_LT(over.scanArea, WallBar(c.wall)) << fdi << ": the jaw keeps its wall up to " << over.top << " mm over its foot";
        const bool known = std::find(c.heldOver.begin(), c.heldOver.end(), fdi) != c.heldOver.end();
        const bool whole = check.found && check.pieces == 1 && check.openEdges == 0
            && check.NeighbourShare() < (known ? c.heldUpTo : 0.01)
            && (c.expect == Expect::UpTheCrown || check.missedInside < 0.01);
        if (!whole) {
            ++defective;
            report << "  " << check.Describe() << "\n";
        }
        EXPECT_TRUE(whole) << check.Describe();
        // The closed tooth's stump and the skirt to it stay inside the crown, short of its tip.
        EXPECT_LT(PastTheTip(scene, jaws, fdi), kPastTheTip) << fdi;
        // The cut tooth faces as its jaw came.
        if (const GeometryObject* tooth = scene.GetGeometryObjectOfType(Zelk::Geometry::GetTypeOfToothIndex(
                static_cast<unsigned>(ScannedJawsSegmentation::ToothIndex(fdi))))) {
            EXPECT_EQ(Zelk::Geometry::JawFacesOutward::FacesInward(*tooth),
                jaws.upper.GetSettings().facesInward || jaws.upper.GetSettings().imported) << fdi;
        }
        if (whole) {
            EXPECT_EQ(std::count(strayed.begin(), strayed.end(), fdi), 0) << fdi << " named as straying from its clicks";
        }
    }
    std::cout << "[family] " << testing::PrintToString(c) << ": " << outcome.failures.size() << " failed "
              << failed.str() << "| named not whole " << defects.str() << "| sides not rebuilt " << std::string(outcome.crownStepFailures.begin(), outcome.crownStepFailures.end()) << " | " << defective << " defective | worst neighbour share " << worstShare * 100.0
              << "%, own missed " << worstMissed * 100.0 << "% (" << worstMissedInside * 100.0 << "% more than " << kFootBand
              << " mm in), jaw's wall over a foot " << worstOver.scanArea << " mm² on " << worstOverTooth << " (up to " << worstOver.top
              << " mm, the closing's " << worstOver.fillArea + worstOver.fillApart << " mm²)\n"
              << report.str();
    std::cout << "[family rise] " << testing::PrintToString(c) << ": " << TracedLinesRise(lines, jaws) << "\n";
}

// The family: every setting clicked as users click, held to the bar.
INSTANTIATE_TEST_SUITE_P(Family, JawFamilySegmentationTest,
    ::testing::Values(
        // Clicked 1 mm up the crown, 15 holds 1.006% of 14 by its faces' own pieces, 0.17% by the
        // scan's points: its faces over the valley toward 14.
        Case { "plain", { 12, -1.0 }, Expect::UpTheCrown, Wall::UnderItsClicks, { 15 }, 0.012 },
        Case { "plain", { 8, 0.0 } },
        Case { "plain", { 12, 0.3 } },
        Case { "plain", { 12, 0.6 } },
        Case { "plain", { 16, 0.6 } },
        Case { "plain", { 6, 0.0, true } },
        // Tooth 12's clicks climb the gum on its labial side: seen across the contour's leaning
        // plane its crown stood out past the contour, and the points on the line settled with 11
        // then named it as running onto 11.
        Case { "plain", { 8, 0.3, true }, Expect::Whole, Wall::AtTheFoot, {}, 0.0,
            "named 12 as running onto 11: its crown was held against a leaning plane only" },
        Case { "plain", { 12, 0.3, false, true }, Expect::OntoNeighbour },
        Case { "noise 0.02 shuffled", { 12, 0.0 }, Expect::Whole, Wall::AtTheFoot, {}, 0.0,
            "held 6.7% of a neighbour: the stump and its skirt went past the crown's tip" },
        Case { "noise 0.02 shuffled", { 12, 0.3 } },
        Case { "noise 0.02 shuffled", { 16, 0.6 } },
        Case { "noise 0.05 shuffled", { 12, 0.3 } },
        Case { "noise 0.05 shuffled", { 8, 0.0 } },
        // Along the axis leaned by the face normals under the clicks, tooth 11's contour seemed to
        // fold over itself at the steep corner of its foot; its corner went, and the crown cut
        // round the corner reached past what was left.
        Case { "meeting at the feet", { 12, 0.0 }, Expect::Whole, Wall::AtTheFoot, {}, 0.0,
            "lost 11: a corner went to a fold seen along a leaning axis" },
        Case { "meeting at the feet", { 12, 0.3 } },
        Case { "overlapping 0.8", { 12, 0.0 } },
        Case { "overlapping 0.8", { 12, 0.3 } },
        Case { "turned and tipped 15", { 12, 0.0 } },
        Case { "turned and tipped 15", { 12, 0.3 } },
        // The contour's axis points into the jaw, and the stump and the skirt to it went past the
        // crown's tip, the skirt lying over the neighbour.
        Case { "crowded incisors", { 12, 0.0 }, Expect::Whole, Wall::AtTheFoot, {}, 0.0,
            "32 held 8.7% of 31: the stump and its skirt went past the crown's tip" },
        Case { "crowded incisors", { 12, 0.3 } },
        Case { "missing 26 and 35", { 12, 0.0 }, Expect::Whole, Wall::AtTheFoot, {}, 0.0,
            "held 6.6% of a neighbour, beside the gaps too: the stump went past the crown's tip" },
        Case { "missing 26 and 35", { 12, 0.3 } },
        Case { "400k faces", { 12, 0.3 } },
        Case { "decimated", { 12, 0.3 } },
        Case { "decimated", { 8, 0.0 } },
        Case { "400k faces", { 8, 0.0 } },
        Case { "crowded incisors", { 6, 0.0, true } },
        Case { "overlapping 0.8", { 16, 0.6 } },
        Case { "turned and tipped 15", { 8, 0.3, true } },
        Case { "noise 0.05 shuffled", { 16, 0.6 } },
        Case { "meeting at the feet", { 8, 0.3, true } },
        Case { "decimated", { 16, 0.6 } },
        Case { "missing 26 and 35", { 6, 0.0, true } },
        Case { "plain", { 12, 0.0, false, false, true } },
        Case { "plain", { 12, 0.3, false, false, true } },
        Case { "plain", { 11, 0.3, false, false, true } },
        Case { "plain", { 12, 0.6, false, false, true } },
        Case { "plain", { 4, 0.3, false, false, true } },
        Case { "plain", { 6, 0.3, false, false, true } },
        Case { "plain", { 8, 0.3, true, false, true } },
        Case { "noise 0.05 shuffled", { 11, 0.3, false, false, true } },
        Case { "meeting at the feet", { 12, 0.3, false, false, true } },
        Case { "overlapping 0.8", { 12, 0.3, false, false, true } },
        Case { "turned and tipped 15", { 12, 0.3, false, false, true } },
        Case { "crowded incisors", { 12, 0.3, false, false, true } },
        Case { "missing 26 and 35", { 12, 0.3, false, false, true } },
        Case { "decimated", { 12, 0.3, false, false, true } },
        Case { "400k faces", { 12, 0.3, false, false, true } },
        Case { "plain", { 4, 0.3 } },
        Case { "half arch", { 12, 0.0 } },
        Case { "half arch", { 12, 0.3, false, false, true } },
        Case { "molars tipped 25", { 12, 0.0 } },
        Case { "molars tipped 25", { 12, 0.3, false, false, true } },
        Case { "soft fillet 0.75", { 12, 0.0 } },
        Case { "soft fillet 0.75", { 12, 0.3, false, false, true } },
        Case { "soft fillet 0.75", { 12, 0.3 } },
        Case { "bumps on four crowns", { 12, 0.0 } },
        Case { "bumps on four crowns", { 12, 0.3, false, false, true } },
        Case { "bulging 0.3", { 12, 0.0 } },
        Case { "bulging 0.3", { 12, 0.3 } },
        Case { "bulging 0.3", { 12, 0.0, false, false, true } },
        Case { "bulging 0.3", { 12, 0.3, false, false, true } },
        Case { "bulging 0.6", { 12, 0.0 } },
        Case { "bulging 0.6", { 12, 0.3 } },
        Case { "bulging 0.6", { 12, 0.0, false, false, true } },
        Case { "bulging 0.6", { 12, 0.3, false, false, true } },
        Case { "bulging 0.3, even faces", { 12, 0.0 } },
        Case { "bulging 0.3, even faces", { 12, 0.3 } },
        Case { "bulging 0.3, even faces", { 12, 0.0, false, false, true } },
        Case { "bulging 0.3, even faces", { 12, 0.3, false, false, true } },
        Case { "bulging 0.6, even faces", { 12, 0.0 } },
        Case { "bulging 0.6, even faces", { 12, 0.3 } },
        Case { "bulging 0.6, even faces", { 12, 0.0, false, false, true } },
        Case { "bulging 0.6, even faces", { 12, 0.3, false, false, true } },
        Case { "bulging 0.6 on 0.1 mm cells", { 12, 0.0 } },
        Case { "bulging 0.6 on 0.1 mm cells", { 12, 0.0, false, false, true } },
        Case { "bulging 0.3 on 0.1 mm cells", { 12, 0.0 } },
        Case { "bulging 0.3 on 0.1 mm cells", { 12, 0.3, false, false, true } },
        Case { "bulging 0.6 on 0.1 mm cells, facing in", { 12, 0.0, false, false, true } },
        Case { "noise 0.02 shuffled, facing in", { 11, 0.3, false, false, true } },
        Case { "noise 0.02 shuffled, facing in", { 12, 0.0 } },
        Case { "noise 0.02 shuffled, imported", { 11, 0.3, false, false, true } },
        Case { "noise 0.02 shuffled, imported", { 12, 0.3 } },
        Case { "bulging 0.6 on 0.1 mm cells, imported", { 12, 0.0, false, false, true } },
        Case { "meeting at the feet, imported", { 8, 0.3, true } },
        Case { "meeting at the feet, imported", { 12, 0.3, false, false, true } },
        Case { "crowded incisors, imported", { 12, 0.3, false, false, true } },
        Case { "decimated, imported", { 12, 0.3 } },
        Case { "half arch, imported", { 12, 0.3, false, false, true } },
        Case { "molars tipped 25, imported", { 12, 0.3, false, false, true } },
        Case { "bulging 0.6, imported", { 12, 0.3, false, false, true } },
        // Clicked by eye round each crown as the step's view shows it (about 8 pixels a millimetre):
        // an ellipse 25 by 30 pixels round lower 32 meets the box round its crown at the contacts
        // and lies 0.35 mm out of it above and below; others wider.
        // Where the ellipse cuts inside a crown's corners a click lies up to 0.75 mm inside the foot,
        // up the crown's wall: the line starts at the foot below it.
        Case { "400k faces", { 10, 0.0, false, false, false, true, 0.35 } },
        Case { "400k faces", { 10, 0.2, false, false, false, true } },
        Case { "400k faces", { 10, 0.35, false, false, false, true } },
        Case { "noise 0.02 shuffled", { 8, 0.0, false, false, false, true, 0.35 } },
        Case { "noise 0.02 shuffled", { 8, 0.2, false, false, false, true } },
        // By eye round bulging crowns the clicks land up their sides, up to 0.76 mm in from the foot
        // as seen from above, at a crown's corners above the widest line of its bulge, where the
        // side slopes back in: the line starts at the foot under the side there too.
        Case { "bulging 0.6", { 10, 0.2, false, false, false, true } },
        // By eye round crowded incisors the ellipse round a turned incisor reaches over its
        // neighbour's side: the two part at the foot of that side, not halfway up it.
        Case { "crowded incisors", { 10, 0.0, false, false, false, true, 0.35 } },
        // 31, turned over 41, holds 0.87% of 41 by the scan's points, its faces on 1.07% of it: the
        // faces across the overlap of the two feet.
        Case { "crowded incisors", { 10, 0.2, false, false, false, true }, Expect::Whole, Wall::AtTheFoot, { 31 }, 0.012 },
        Case { "crowded incisors", { 10, 0.35, false, false, false, true } },
        // By eye round crowns that bulge 0.3 mm: behind the ellipse's corners 37's wall stood up as a
        // fin of the jaw where the line climbed to a click up it. Each ellipse reaches onto its
        // neighbours' tops, and where two contours overlap they are parted a sampling step up one
        // crown's wall from the valley they meet in: 44 is short along its valley toward 45 (0.67%
        // of its crown, which stands 3 to 4 mm over the gum there and so counts as inside its foot).
        Case { "bulging 0.3", { 10, 0.2, false, false, false, true } },
        // By eye with the ellipse drawn 0.3 mm inside each crown's box, along the middle of its wall:
        // at the crowns' corners the clicks land 1 to 1.3 mm in from the foot, high up a wall that
        // slopes over 3 mm and more, while most clicks lie near the foot. Each starts at the foot
        // below it, and the jaw keeps no flap of the wall up to those clicks.
        Case { "noise 0.02 shuffled", { 11, -0.3, false, false, false, true } },
        Case { "plain", { 11, -0.3, false, false, false, true } }));

// Every jaw of the family is a closed body of the size it is named for, its corners where the faces
// say; the decimated one has large faces on its land, the scrambled ones another order than the grid.
TEST(GeneratedJawsTest, EveryJawOfTheFamilyIsAClosedBodyOfItsSize)
{
    for (const GeneratedJaws::Settings& settings : GeneratedJaws::Family())
        for (const bool upper : { true, false }) {
            SCOPED_TRACE(settings.name + (upper ? " upper" : " lower"));
            const GeneratedJaws::Jaw jaw(settings, upper);
            const GeneratedJaws::Body body = GeneratedJaws::MakeBody(jaw);
            std::vector<std::uint64_t> edges;
            edges.reserve(body.triangles.size());
            double longest = 0.0;
            for (std::size_t k = 0; k < body.triangles.size(); k += 3)
                for (int e = 0; e < 3; ++e) {
                    const std::uint32_t a = body.triangles[k + e], b = body.triangles[k + (e + 1) % 3];
                    edges.push_back(std::uint64_t(a) << 32 | b);
                    const Zelk::Math::Point d = body.points[a] - body.points[b];
                    longest = std::max(longest, static_cast<double>(std::hypot(d.x, d.y)));
                }
            std::sort(edges.begin(), edges.end());
            int unpaired = 0;
            for (std::size_t i = 0; i < edges.size(); ++i) {
                const std::uint64_t back = edges[i] << 32 | edges[i] >> 32;
                const auto [from, to] = std::equal_range(edges.begin(), edges.end(), back);
                unpaired += (i + 1 < edges.size() && edges[i + 1] == edges[i]) || (i > 0 && edges[i - 1] == edges[i]) || to - from != 1;
            }
            if (settings.gumHoles.empty()) {
                EXPECT_EQ(unpaired, 0) << "each edge once each way: closed and facing out";
            } else {
                // Open only round its holes, each a ring of a few cells.
                EXPECT_GT(unpaired, 0);
                EXPECT_LT(unpaired, 40 * static_cast<int>(settings.gumHoles.size()));
            }
            const std::size_t faces = body.triangles.size() / 3;
            if (settings.unevenFinest > 0.0) {
                // Uneven: the grid's cells on the gum, far finer patches on the crowns.
                double shortest = 1e9;
                for (std::size_t k = 0; k < body.triangles.size(); k += 3)
                    if (body.crownOf[body.triangles[k]] > 0)
                        shortest = std::min(shortest, double(body.points[body.triangles[k]].Distance(body.points[body.triangles[k + 1]])));
                EXPECT_LT(shortest, 2.0 * settings.unevenFinest);
                EXPECT_GT(longest, 0.9 * settings.cell);
            } else if (settings.cell < 0.2) {
                EXPECT_GT(faces, 380000u);
            } else if (settings.decimated) {
                EXPECT_LT(faces, 100000u);
                EXPECT_GT(longest, 4.0);
            } else {
                EXPECT_GT(faces, 115000u);
            }
            std::size_t inOrder = 0;
            for (std::size_t k = 3; k < body.triangles.size(); k += 3)
                inOrder += body.triangles[k] >= body.triangles[k - 3];
            if (settings.shuffled) {
                EXPECT_LT(inOrder, 3 * faces / 4);
            }
            EXPECT_EQ(jaw.GetCrowns().size(), 14u - static_cast<std::size_t>(std::count_if(settings.missing.begin(),
                settings.missing.end(), [upper](int fdi) { return (fdi / 10 <= 2) == upper; })));
        }
}

// Whether the segment p-q passes through the triangle a-b-c (touching counts).
bool SegmentCrossesTriangle(const Zelk::Math::PointD& p, const Zelk::Math::PointD& q, const Zelk::Math::PointD& a,
    const Zelk::Math::PointD& b, const Zelk::Math::PointD& c)
{
    using Zelk::Math::VectorD;
    const VectorD d(q.x - p.x, q.y - p.y, q.z - p.z), e1(b.x - a.x, b.y - a.y, b.z - a.z), e2(c.x - a.x, c.y - a.y, c.z - a.z);
    const VectorD h = d.Cross(e2);
    const double det = e1.Dot(h);
    if (std::abs(det) < 1e-12)
        return false;
    const VectorD s(p.x - a.x, p.y - a.y, p.z - a.z);
    const double u = s.Dot(h) / det;
    const VectorD k = s.Cross(e1);
    const double v = d.Dot(k) / det, t = e2.Dot(k) / det;
    return u >= 0.0 && v >= 0.0 && u + v <= 1.0 && t >= 0.0 && t <= 1.0;
}

// A bulging jaw is still one closed body: one piece, every face facing out, and no face through
// another where the crowns' sides were pushed out over the gum. Each crown's side stands out over
// its foot by its bulge at the widest, hanging over the gum there, and a click put on the foot
// seen from above lands on that side, not on the gum hidden under it.
TEST(GeneratedJawsTest, ABulgingJawIsOneSurfaceWhoseCrownsHangOverTheirFoot)
{
    using Zelk::Math::PointD;
    for (const char* setting : { "bulging 0.3", "bulging 0.6", "bulging 0.9", "bulging 0.3, even faces", "bulging 0.6, even faces" })
        for (const bool upper : { true, false }) {
            SCOPED_TRACE(std::string(setting) + (upper ? " upper" : " lower"));
            const GeneratedJaws::Settings& settings = SettingNamed(setting);
            const GeneratedJaws::Jaw jaw(settings, upper);
            const GeneratedJaws::Body body = GeneratedJaws::MakeBody(jaw);
            const std::size_t faces = body.triangles.size() / 3;

            // One piece through shared edges.
            std::vector<std::uint32_t> parent(body.points.size());
            std::iota(parent.begin(), parent.end(), 0u);
            const auto root = [&parent](std::uint32_t v) {
                while (parent[v] != v)
                    v = parent[v] = parent[parent[v]];
                return v;
            };
            for (std::size_t k = 0; k < body.triangles.size(); k += 3)
                for (int e = 0; e < 3; ++e)
                    parent[root(body.triangles[k + e])] = root(body.triangles[k + (e + 1) % 3]);
            std::set<std::uint32_t> pieces;
            for (std::uint32_t corner : body.triangles)
                pieces.insert(root(corner));
            EXPECT_EQ(pieces.size(), 1u);
            if (settings.evenFaces) {
                // Meshed evenly up the sides, with more faces than the grid gives the same setting:
                // on a crown and from the gum onto it no edge longer than the kind's own but the
                // odd one a sliver keeps whole.
                GeneratedJaws::Settings grid = settings;
                grid.evenFaces = false;
                const GeneratedJaws::Body gridBody = GeneratedJaws::MakeBody(GeneratedJaws::Jaw(grid, upper));
                std::size_t edges = 0, longer = 0;
                for (std::size_t k = 0; k < body.triangles.size(); k += 3)
                    for (int e = 0; e < 3; ++e) {
                        const std::uint32_t a = body.triangles[k + e], b = body.triangles[k + (e + 1) % 3];
                        const int ca = body.crownOf[a], cb = body.crownOf[b];
                        if (ca < 0 || cb < 0 || std::max(ca, cb) == 0 || (ca != 0 && cb != 0 && ca != cb))
                            continue;
                        ++edges;
                        longer += body.points[a].Distance(body.points[b]) > GeneratedJaws::kEvenEdge * settings.cell + 1e-4;
                    }
                EXPECT_LT(longer * 10000, edges);
                EXPECT_GT(body.triangles.size(), gridBody.triangles.size() * 3 / 2);
            }

            // No face through another near a moved point: faces in 1 mm buckets, each face with a
            // moved corner tried against those of its buckets it shares no corner with.
            const auto moved = [&body](std::uint32_t v) {
                return body.points[v].x != body.plan[v].x || body.points[v].y != body.plan[v].y;
            };
            // Bucket keys packed into one integer and kept in a sorted list: a map of sets made
            // this check take minutes on the evenly meshed jaws.
            const auto bucket = [](const Zelk::Math::Point& p) {
                return std::array<int, 3> { int(std::floor(p.x)), int(std::floor(p.y)), int(std::floor(p.z)) };
            };
            const auto key = [](int x, int y, int z) {
                return (std::int64_t(x + 4096) << 26) | (std::int64_t(y + 4096) << 13) | std::int64_t(z + 4096);
            };
            std::vector<std::pair<std::int64_t, std::uint32_t>> buckets;
            buckets.reserve(3 * faces);
            std::size_t movedFaces = 0;
            for (std::uint32_t f = 0; f < faces; ++f) {
                const std::uint32_t* t = &body.triangles[3 * f];
                std::int64_t cells[3];
                for (int k = 0; k < 3; ++k) {
                    const auto [x, y, z] = bucket(body.points[t[k]]);
                    cells[k] = key(x, y, z);
                }
                for (int k = 0; k < 3; ++k)
                    if (std::find(cells, cells + k, cells[k]) == cells + k)
                        buckets.emplace_back(cells[k], f);
            }
            std::sort(buckets.begin(), buckets.end());
            std::vector<std::uint32_t> seenFor(faces, std::uint32_t(-1));
            int crossings = 0;
            for (std::uint32_t f = 0; f < faces; ++f) {
                const std::uint32_t* t = &body.triangles[3 * f];
                if (!moved(t[0]) && !moved(t[1]) && !moved(t[2]))
                    continue;
                ++movedFaces;
                std::vector<std::uint32_t> others;
                for (int k = 0; k < 3; ++k) {
                    const auto [bx, by, bz] = bucket(body.points[t[k]]);
                    for (int dx = -1; dx <= 1; ++dx)
                        for (int dy = -1; dy <= 1; ++dy)
                            for (int dz = -1; dz <= 1; ++dz) {
                                const std::int64_t cell = key(bx + dx, by + dy, bz + dz);
                                for (auto at = std::lower_bound(buckets.begin(), buckets.end(), std::make_pair(cell, std::uint32_t(0)));
                                     at != buckets.end() && at->first == cell; ++at)
                                    if (seenFor[at->second] != f) {
                                        seenFor[at->second] = f;
                                        others.push_back(at->second);
                                    }
                            }
                }
                const PointD a(body.points[t[0]]), b(body.points[t[1]]), c(body.points[t[2]]);
                for (std::uint32_t g : others) {
                    const std::uint32_t* o = &body.triangles[3 * g];
                    if (g == f || std::any_of(o, o + 3, [t](std::uint32_t v) { return v == t[0] || v == t[1] || v == t[2]; }))
                        continue;
                    const PointD p(body.points[o[0]]), q(body.points[o[1]]), r(body.points[o[2]]);
                    const auto apart = [&](double PointD::*axis) {
                        return std::max({ a.*axis, b.*axis, c.*axis }) < std::min({ p.*axis, q.*axis, r.*axis })
                            || std::max({ p.*axis, q.*axis, r.*axis }) < std::min({ a.*axis, b.*axis, c.*axis });
                    };
                    if (apart(&PointD::x) || apart(&PointD::y) || apart(&PointD::z))
                        continue;
                    if (SegmentCrossesTriangle(a, b, p, q, r) || SegmentCrossesTriangle(b, c, p, q, r) || SegmentCrossesTriangle(c, a, p, q, r)
                        || SegmentCrossesTriangle(p, q, a, b, c) || SegmentCrossesTriangle(q, r, a, b, c) || SegmentCrossesTriangle(r, p, a, b, c))
                        ++crossings;
                }
            }
            EXPECT_GT(movedFaces, 1000u);
            EXPECT_EQ(crossings, 0);

            // Each crown's widest point out over its foot, in plan, and hanging over the gum.
            const GeneratedJaws::FaceLocator locator(body, upper);
            int sideClicks = 0, onSides = 0;
            for (const GeneratedJaws::Crown& crown : jaw.GetCrowns()) {
                const std::vector<Zelk::Math::Point> foot = CrownFootDistance::FootOutline(jaw, crown.fdi);
                double widest = 0.0;
                for (std::size_t v = 0; v < body.points.size(); ++v) {
                    const Zelk::Math::Point& p = body.points[v];
                    if (body.crownOf[v] == crown.fdi && jaw.CrownAt(p.x, p.y) != crown.fdi)
                        widest = std::max(widest, CrownFootDistance::DistanceToOutline(foot, p.x, p.y));
                }
                EXPECT_GT(widest, 0.9 * settings.bulge) << crown.fdi;
                EXPECT_LT(widest, settings.bulge + 0.02) << crown.fdi;

                // The clicks on its foot on the buccal and lingual sides, seen from above, land on
                // the crown's side well up over the gum (but where the grid's wall ring stands low).
                int onTheSide = 0, across = 0;
                for (const double a : GeneratedJaws::ClickDirections(crown.fdi, { 12, 0.0 })) {
                    if (std::abs(std::sin(a)) < 0.9)
                        continue;
                    ++across;
                    const Zelk::Math::Point at = jaw.FootInPlane(crown.fdi, a, 0.0);
                    float z = 0.0f;
                    const int face = locator.FaceUnder(at.x, at.y, z);
                    ASSERT_GE(face, 0);
                    const std::uint32_t* t = &body.triangles[3 * std::size_t(face)];
                    const bool own = std::any_of(t, t + 3, [&](std::uint32_t v) { return body.crownOf[v] == crown.fdi; });
                    onTheSide += own && std::abs(z - jaw.SurfaceZ(at.x, at.y)) > 0.5;
                }
                sideClicks += across;
                onSides += onTheSide;
            }
            EXPECT_GE(onSides, 0.95 * sideClicks) << "clicks on the foot landing up the crown's side";
        }
}

// Clicked at the contacts, each crown's click nearest a neighbour lies in the valley where both feet
// meet: within 0.1 mm of the neighbour's click there and of either crown, as users put it.
// A crown clicked round on the screen through a camera, as the step's view takes right clicks:
// each point is where that camera's ray through the click's pixel meets the jaw first, and the
// contour keeps the way back to the eye it was picked along, the camera's own (orthographic) or
// toward its eye (in perspective).
TEST(JawFamilyScreenClicksTest, EachPointKeepsTheViewItWasPickedThrough)
{
    HistoryManager::Instance().Clear();
    const Jaws jaws(SettingNamed("bulging 0.9"));
    Geometry scene;
    AddJaws(scene, jaws);
    constexpr int kTooth = 36;
    for (const double eye : { 0.0, 100.0 }) {
        SCOPED_TRACE(eye > 0.0 ? "in perspective" : "orthographic");
        const GeneratedJaws::Clicking clicking { 12, 0.0, false, false, false, false, 0.0, 20.0, eye, eye };
        const std::vector<ScreenClicks::ScreenClick> clicks = FootClicks(jaws, false, kTooth, clicking);
        std::vector<Zelk::Math::GeometryObjectPoint> picked;
        scene.GetCurrentToothContours().erase(ScannedJawsSegmentation::ToothIndex(kTooth));
        ASSERT_TRUE(ScannedJawsSegmentation::ContourToothByClicks(scene, kTooth, clicks, &picked));
        ASSERT_EQ(picked.size(), clicks.size());
        const Zelk::Contours::ToothContour* contour = scene.GetToothContourOfIndex(ScannedJawsSegmentation::ToothIndex(kTooth));
        ASSERT_NE(contour, nullptr);
        int onTheCrown = 0;
        for (std::size_t k = 0; k < picked.size(); ++k) {
            const ScreenClicks::Camera& camera = clicks[k].camera;
            const Zelk::Math::PointD at(picked[k].position);
            Zelk::Math::VectorD toEye = camera.eyeward;
            if (eye > 0.0) {
                const Zelk::Math::PointD from = camera.lookAt + camera.eyeward * eye;
                toEye = Zelk::Math::VectorD(from.x - at.x, from.y - at.y, from.z - at.z);
            }
            toEye.Normalize();
            const Zelk::Math::VectorD kept = contour->ViewOfClick(picked[k].position, {});
            EXPECT_GT(kept.Dot(toEye), 0.9999) << k << ": the view it was picked through";
            // Where it lies on the screen: the click's pixel.
            Zelk::Math::Point onScreen = picked[k].position;
            onScreen.Transform(camera.ViewMatrix());
            EXPECT_LT(std::hypot(onScreen.x - clicks[k].x, onScreen.y - clicks[k].y), 1e-3) << k;
            onTheCrown += jaws.lower.CrownAt(at.x, at.y) == kTooth;
        }
        // Turned toward the buccal side, the crown hides its lingual foot: those clicks land on it.
        EXPECT_GT(onTheCrown, 0);
    }
    HistoryManager::Instance().Clear();
}

TEST(GeneratedJawsTest, AClickAtAContactLiesWhereBothFeetMeet)
{
    const auto near = [](const GeneratedJaws::Jaw& jaw, const Zelk::Math::Point& p, int fdi) {
        for (int k = 0; k < 16; ++k) {
            const double a = 2.0 * GeneratedJaws::kPi * k / 16;
            if (jaw.CrownAt(p.x + 0.1 * std::cos(a), p.y + 0.1 * std::sin(a)) == fdi)
                return true;
        }
        return jaw.CrownAt(p.x, p.y) == fdi;
    };
    for (const char* setting : { "plain", "overlapping 0.8", "meeting at the feet", "turned and tipped 15", "crowded incisors" }) {
        SCOPED_TRACE(setting);
        const Jaws jaws(SettingNamed(setting));
        Geometry scene;
        AddJaws(scene, jaws);
        for (const bool upper : { true, false }) {
            const GeneratedJaws::Jaw& jaw = jaws.Of(upper);
            std::map<int, std::vector<Zelk::Math::GeometryObjectPoint>> clicks;
            for (const GeneratedJaws::Crown& crown : jaw.GetCrowns())
                clicks[crown.fdi] = Picked(scene, FootClicks(jaws, upper, crown.fdi, { 11, 0.3, false, false, true }), upper);
            int contacts = 0;
            for (const GeneratedJaws::Crown& crown : jaw.GetCrowns())
                for (const GeneratedJaws::Crown& other : jaw.GetCrowns()) {
                    // Two crowns that meet along the line between their centres, seen from either.
                    const auto meets = [&jaw](const GeneratedJaws::Crown& a, int b) {
                        const std::vector<GeneratedJaws::Contact> all = GeneratedJaws::ContactDirections(jaw, a);
                        return std::any_of(all.begin(), all.end(), [b](const GeneratedJaws::Contact& c) { return c.fdi == b; });
                    };
                    if (other.fdi <= crown.fdi || !meets(crown, other.fdi) || !meets(other, crown.fdi))
                        continue;
                    double best = 1e9;
                    Zelk::Math::Point at;
                    for (const auto& p : clicks[crown.fdi])
                        for (const auto& q : clicks[other.fdi])
                            if (const double d = std::hypot(p.position.x - q.position.x, p.position.y - q.position.y); d < best) {
                                best = d;
                                at = p.position;
                            }
                    ++contacts;
                    EXPECT_LT(best, 0.1) << crown.fdi << " and " << other.fdi;
                    EXPECT_TRUE(near(jaw, at, crown.fdi) && near(jaw, at, other.fdi)) << crown.fdi << " and " << other.fdi;
                }
            EXPECT_GE(contacts, 10) << "a contact between nearly every two neighbours";
        }
    }
}

// A setting's jaws clicked round every crown and cut at the first Finish, the scene kept for a look
// at its teeth.
struct CutSetting {
    CutSetting(const char* setting, const GeneratedJaws::Clicking& clicking) : jaws(SettingNamed(setting))
    {
        outcome = ContourAndSegment(scene, jaws, clicking);
        traced = !::testing::Test::HasFailure();
    }
    ~CutSetting() { HistoryManager::Instance().Clear(); }
    Jaws jaws;
    Geometry scene;
    bool traced = false;
    ScannedJawsSegmentation::Outcome outcome;
};

// Every tooth that does not cut is named with a reason true to the place it marks, as the generator
// knows the jaw there: a contour said to run onto a tooth is marked on that tooth's crown; one said
// not to cut into the surface is marked on no other crown, where that reason would hold instead.
TEST(JawFamilyCrownCheckTest, EveryReasonIsTrueToThePlaceItMarks)
{
    const struct {
        const char* setting;
        GeneratedJaws::Clicking clicking;
    } cases[] = { { "plain", { 6, 0.0, true } }, { "noise 0.02 shuffled", { 12, 0.0 } }, { "crowded incisors", { 12, 0.3 } } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.setting);
        const CutSetting cut(c.setting, c.clicking);
        ASSERT_TRUE(cut.traced);
        const Jaws& jaws = cut.jaws;
        const ScannedJawsSegmentation::Outcome& outcome = cut.outcome;
        for (const ToothCutFailure& f : outcome.failures) {
            const int fdi = FdiOf(static_cast<int>(f.tooth));
            const GeneratedJaws::Jaw& jaw = jaws.Of(fdi / 10 <= 2);
            const int under = jaw.CrownAt(f.at.x, f.at.y);
            std::cout << "[reason] " << c.setting << ": " << fdi << " reason " << static_cast<int>(f.reason) << " at crown "
                      << under << "\n";
            if (f.reason == ToothCutFailure::Reason::RunsOntoTooth) {
                EXPECT_EQ(under, FdiOf(f.otherTooth)) << fdi << " said to run onto " << FdiOf(f.otherTooth);
            } else if (f.reason == ToothCutFailure::Reason::CutFailed) {
                EXPECT_TRUE(under == 0 || under == fdi) << fdi << " cannot be cut where it lies on " << under;
            }
        }
    }
}

// Clicks kept at a contact may reach over the neighbour's crown while both lines keep to their own
// feet: from a turned view a click aimed at the valley lands on the neighbour's wall. Here 32's
// click nearest 33 is held 1.5 mm onto 33's crown and 33's nearest 32 1.5 mm into its own, after
// both traced at their feet: 33's crown then lies inside 32's clicks and outside its own, but
// neither line runs into the other's, and neither crown is named.
TEST(JawFamilyCrownCheckTest, ClicksReachingOverANeighbourWithTheLinesApartNameNoCrown)
{
    const Jaws jaws(SettingNamed("plain"));
    Geometry scene;
    HistoryManager::Instance().Clear();
    AddJaws(scene, jaws);
    ASSERT_TRUE(ContourAllTeeth(scene, jaws, { 12, 0.0 }).empty()) << "every contour traces";
    HistoryManager::Instance().Clear();
    const auto centreOf = [&jaws](int fdi) {
        for (const GeneratedJaws::Crown& crown : jaws.lower.GetCrowns())
            if (crown.fdi == fdi) {
                double x = 0.0, y = 0.0;
                GeneratedJaws::FromArch(false, crown.arc, crown.out, x, y);
                return Zelk::Math::PointD(x, y, 0.0);
            }
        ADD_FAILURE() << "no crown " << fdi;
        return Zelk::Math::PointD();
    };
    // The kept click of fdi nearest toward's centre, moved 1.5 mm in plan toward into's centre.
    const auto moveClick = [&](int fdi, int toward, int into) {
        Zelk::Contours::ToothContour* contour = scene.GetToothContourOfIndex(ScannedJawsSegmentation::ToothIndex(fdi));
        ASSERT_NE(contour, nullptr) << fdi;
        std::vector<Zelk::Math::PointD> clicks = contour->GetClicks();
        ASSERT_GE(clicks.size(), 3u) << fdi;
        const Zelk::Math::PointD target = centreOf(toward), inside = centreOf(into);
        const auto plan = [](const Zelk::Math::PointD& a, const Zelk::Math::PointD& b) { return std::hypot(a.x - b.x, a.y - b.y); };
        auto nearest = std::min_element(clicks.begin(), clicks.end(),
            [&](const Zelk::Math::PointD& a, const Zelk::Math::PointD& b) { return plan(a, target) < plan(b, target); });
        const double length = plan(*nearest, inside);
        nearest->x += 1.5 * (inside.x - nearest->x) / length;
        nearest->y += 1.5 * (inside.y - nearest->y) / length;
        contour->SetClicks(std::move(clicks));
    };
    ASSERT_NO_FATAL_FAILURE(moveClick(32, 33, 33));
    ASSERT_NO_FATAL_FAILURE(moveClick(33, 32, 33));
    const ScannedJawsSegmentation::Outcome outcome = ScannedJawsSegmentation::SegmentTeeth(scene);
    EXPECT_TRUE(outcome.failures.empty());
    for (const ToothCutFailure& f : outcome.crownDefects)
        ADD_FAILURE() << FdiOf(static_cast<int>(f.tooth)) << " named (reason " << static_cast<int>(f.reason) << ", tooth "
                      << FdiOf(f.otherTooth) << ")";
    for (int fdi : { 32, 33 }) {
        const CrownCheck check = CheckCrown(scene, jaws, fdi);
        EXPECT_TRUE(check.found && check.pieces == 1 && check.missedInside <= 0.02 && check.NeighbourShare() <= 0.01)
            << check.Describe();
    }
    HistoryManager::Instance().Clear();
}

// After the cut the warning names every tooth left open or in pieces, as the generator's own measure
// finds them (the program sees the same mesh): for its sides, or as a crown not whole from the cut;
// every tooth that did not cut is named with a reason and left out of the teeth.
TEST(JawFamilyCrownCheckTest, TheWarningNamesEveryToothLeftOpenOrInPieces)
{
    const struct {
        const char* setting;
        GeneratedJaws::Clicking clicking;
    } cases[] = { { "plain", { 12, 0.3 } }, { "noise 0.02 shuffled", { 12, 0.3 } }, { "crowded incisors", { 12, 0.0 } } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.setting);
        const CutSetting cut(c.setting, c.clicking);
        ASSERT_TRUE(cut.traced);
        const Jaws& jaws = cut.jaws;
        const Geometry& scene = cut.scene;
        const ScannedJawsSegmentation::Outcome& outcome = cut.outcome;
        EXPECT_EQ(outcome.result, outcome.failures.empty());
        for (const ToothCutFailure& f : outcome.failures) {
            const int fdi = FdiOf(static_cast<int>(f.tooth));
            EXPECT_EQ(std::count(outcome.cutTeeth.begin(), outcome.cutTeeth.end(), fdi), 0) << fdi;
            EXPECT_NE(outcome.failedNames.find(L"Tooth: " + std::to_wstring(fdi) + L" "), std::wstring::npos) << fdi;
        }
        std::wstring defects;
        for (const ToothCutFailure& d : outcome.crownDefects)
            defects += L"Tooth: " + std::to_wstring(FdiOf(static_cast<int>(d.tooth))) + L" ";
        int notWhole = 0;
        for (int fdi : outcome.cutTeeth) {
            const CrownCheck check = CheckCrown(scene, jaws, fdi);
            if (check.pieces == 1 && check.openEdges == 0)
                continue;
            ++notWhole;
            const std::wstring name = L"Tooth: " + std::to_wstring(fdi) + L" ";
            EXPECT_TRUE(outcome.crownStepFailures.find(name) != std::wstring::npos || defects.find(name) != std::wstring::npos)
                << check.Describe();
        }
        std::wcout << L"[named] " << c.setting << L": " << notWhole << L" open or in pieces; the warning names "
                   << outcome.crownStepFailures << L"for their sides, " << defects << L"as not whole\n";
    }
}

// The measure's own check: a patch of a cut crown's top, moved far toward the root (as a root
// cone's faces lie there, seen from the occlusal side), leaves that patch of the crown missed; the
// crown as cut misses none of it.
TEST(JawFamilyCrownCheckTest, ACrownPatchMovedTowardTheRootCountsAsMissed)
{
    CutSetting cut("plain", { 12, 0.3 });
    ASSERT_TRUE(cut.traced);
    for (const int fdi : { 21, 31 }) {
        SCOPED_TRACE(fdi);
        const bool upper = fdi / 10 <= 2;
        const CrownCheck whole = CheckCrown(cut.scene, cut.jaws, fdi);
        ASSERT_TRUE(whole.found);
        EXPECT_LT(whole.missedInside, 0.01) << whole.Describe();
        // The middle of the generator's crown in plan.
        const GeneratedJaws::Body& body = cut.jaws.BodyOf(upper);
        const std::vector<int>& crownOf = upper ? cut.jaws.upperCrownOf : cut.jaws.lowerCrownOf;
        double x = 0.0, y = 0.0;
        int count = 0;
        for (std::size_t k = 0; k < body.points.size(); ++k)
            if (crownOf[k] == fdi) {
                x += body.points[k].x;
                y += body.points[k].y;
                ++count;
            }
        ASSERT_GT(count, 0);
        x /= count;
        y /= count;
        GeometryObject* tooth = cut.scene.GetGeometryObjectOfType(
            int(Zelk::Geometry::GetTypeOfToothIndex(static_cast<unsigned>(ScannedJawsSegmentation::ToothIndex(fdi)))));
        ASSERT_NE(tooth, nullptr);
        // The corners within 1.5 mm of it in plan, 9 mm toward the root: the faces on them still
        // face the occlusal side and lie over the crown there.
        constexpr double kPatch = 1.5;
        int moved = 0;
        for (unsigned v = 0; v < tooth->GetVertexCount(); ++v) {
            Zelk::Math::Point& p = tooth->GetVertices()[v].position;
            if (std::hypot(p.x - x, p.y - y) < kPatch && std::abs(p.z - cut.jaws.Of(upper).SurfaceZ(p.x, p.y)) < 0.1) {
                p.z += upper ? 9.0f : -9.0f;
                ++moved;
            }
        }
        ASSERT_GT(moved, 10);
        const CrownCheck patched = CheckCrown(cut.scene, cut.jaws, fdi);
        int inPatch = 0;
        for (std::size_t k = 0; k < body.points.size(); ++k)
            inPatch += crownOf[k] == fdi && std::hypot(body.points[k].x - x, body.points[k].y - y) < kPatch - 0.3;
        EXPECT_GE(patched.missedInside, whole.missedInside + double(inPatch) / whole.ownArea) << patched.Describe();
    }
}

// The measure's own check on bulging crowns, where a face lies on the crown of the scan points it
// holds: a part of a neighbour's scan face added to a cut tooth counts as lying on that neighbour,
// a face from one of the neighbour's points across to the tooth's own middle (as the crown's
// closing shuts its side at a contact) does not.
TEST(JawFamilyCrownCheckTest, OnlyTheScansOwnFacesCountAsOnANeighbour)
{
    constexpr int kTooth = 44, kNeighbour = 45;
    CutSetting cut("bulging 0.6", { 12, 0.3, false, false, true });
    ASSERT_TRUE(cut.traced);
    const GeneratedJaws::Body& body = cut.jaws.BodyOf(false);
    const std::vector<int>& crownOf = cut.jaws.lowerCrownOf;
    GeometryObject* tooth = cut.scene.GetGeometryObjectOfType(
        int(Zelk::Geometry::GetTypeOfToothIndex(static_cast<unsigned>(ScannedJawsSegmentation::ToothIndex(kTooth)))));
    ASSERT_NE(tooth, nullptr);
    const CrownCheck whole = CheckCrown(cut.scene, cut.jaws, kTooth);
    ASSERT_LT(whole.neighbourFaceShare, 0.01) << whole.Describe();
    // The neighbour's largest scan face, and the middle of the tooth.
    std::size_t largest = 0;
    double largestArea = 0.0;
    for (std::size_t k = 0; k + 2 < body.triangles.size(); k += 3) {
        const Zelk::Math::Point &a = body.points[body.triangles[k]], &b = body.points[body.triangles[k + 1]],
                                &c = body.points[body.triangles[k + 2]];
        if (crownOf[body.triangles[k]] != kNeighbour || crownOf[body.triangles[k + 1]] != kNeighbour
            || crownOf[body.triangles[k + 2]] != kNeighbour)
            continue;
        const double area = TriangleArea(a, b, c);
        if (area > largestArea) {
            largestArea = area;
            largest = k;
        }
    }
    ASSERT_GT(largestArea, 0.0);
    Zelk::Math::Point middle;
    for (unsigned v = 0; v < tooth->GetVertexCount(); ++v)
        middle = middle + tooth->GetVertices()[v].position / static_cast<float>(tooth->GetVertexCount());
    const Zelk::Math::Point a = body.points[body.triangles[largest]], b = body.points[body.triangles[largest + 1]],
                            c = body.points[body.triangles[largest + 2]];
    const std::vector<Zelk::Geometry::RenderableVertex> vertices(tooth->GetVertices(), tooth->GetVertices() + tooth->GetVertexCount());
    const std::vector<Zelk::Geometry::RenderableFace> faces(tooth->GetFaces(), tooth->GetFaces() + tooth->GetFaceCount());
    // The tooth as cut with one more face, its corners the neighbour's corner a and two new ones.
    const auto withFace = [&](const Zelk::Math::Point& p, const Zelk::Math::Point& q) {
        ASSERT_TRUE(tooth->CreateVertices(static_cast<unsigned>(vertices.size() + 3)));
        ASSERT_TRUE(tooth->CreateFaces(static_cast<unsigned>(faces.size() + 1)));
        std::copy(vertices.begin(), vertices.end(), tooth->GetVertices());
        std::copy(faces.begin(), faces.end(), tooth->GetFaces());
        const auto first = static_cast<unsigned>(vertices.size());
        tooth->GetVertices()[first].position = a;
        tooth->GetVertices()[first + 1].position = p;
        tooth->GetVertices()[first + 2].position = q;
        tooth->GetFaces()[faces.size()].indices[0] = first;
        tooth->GetFaces()[faces.size()].indices[1] = first + 1;
        tooth->GetFaces()[faces.size()].indices[2] = first + 2;
    };
    // Half the neighbour's face each way from a, in its plane: split from the scan's face.
    withFace((a + b) / 2.0f, (a + c) / 2.0f);
    const CrownCheck split = CheckCrown(cut.scene, cut.jaws, kTooth);
    EXPECT_EQ(split.worstFaceNeighbour, kNeighbour) << split.Describe();
    EXPECT_GT(split.neighbourFaceShare, whole.neighbourFaceShare) << split.Describe();
    // From a across to the tooth's middle: a face of the tooth's own, on no crown of the scan.
    withFace(middle, middle + Zelk::Math::Point(0.5f, 0.0f, 0.0f));
    const CrownCheck across = CheckCrown(cut.scene, cut.jaws, kTooth);
    EXPECT_DOUBLE_EQ(across.neighbourFaceShare, whole.neighbourFaceShare) << across.Describe();
}

// The measure of the jaw kept up a crown: the scan's wall of a crown given back to the cut jaw is
// counted on that crown by its area over the foot, on a height grid and on a bulging one; the same
// wall lowered to the foot's level, or set down on the gum, is not.
TEST(JawFamilyCrownCheckTest, TheJawKeepingACrownsWallIsCountedOnThatCrown)
{
    constexpr int kTooth = 36;
    for (const char* setting : { "plain", "bulging 0.6" }) {
        SCOPED_TRACE(setting);
        CutSetting cut(setting, { 12, 0.3, false, false, true });
        ASSERT_TRUE(cut.traced);
        const GeneratedJaws::Body& body = cut.jaws.BodyOf(false);
        const std::vector<int>& crownOf = cut.jaws.lowerCrownOf;
        GeometryObject* gum = cut.scene.GetGeometryObjectOfType(0x10700);
        ASSERT_NE(gum, nullptr);
        const double before = JawOverCrowns(cut.scene, cut.jaws, false)[kTooth].scanArea;
        ASSERT_LT(before, kJawUpTheCrown) << "cut at its foot";
        // The crown's faces from 0.8 to 4.5 mm up its side, 2 mm of its buccal wall either side of
        // its middle.
        const GeneratedJaws::Crown* crown = cut.jaws.lower.FindCrown(kTooth);
        ASSERT_NE(crown, nullptr);
        std::vector<std::size_t> wall;
        double wallArea = 0.0;
        for (std::size_t k = 0; k + 2 < body.triangles.size(); k += 3) {
            bool on = true;
            for (std::size_t c = 0; c < 3 && on; ++c) {
                const std::uint32_t v = body.triangles[k + c];
                double s = 0.0, r = 0.0;
                GeneratedJaws::ToArch(false, body.plan[v].x, body.plan[v].y, s, r);
                on = crownOf[v] == kTooth && body.rise[v] > 0.8f && body.rise[v] < 4.5f && std::abs(s - crown->arc) < 2.0
                    && r > crown->out;
            }
            if (on) {
                wall.push_back(k);
                wallArea += TriangleArea(body.points[body.triangles[k]], body.points[body.triangles[k + 1]], body.points[body.triangles[k + 2]]);
            }
        }
        ASSERT_GT(wallArea, 1.0);
        const std::vector<Zelk::Geometry::RenderableVertex> vertices(gum->GetVertices(), gum->GetVertices() + gum->GetVertexCount());
        const std::vector<Zelk::Geometry::RenderableFace> faces(gum->GetFaces(), gum->GetFaces() + gum->GetFaceCount());
        // The cut jaw with the wall's faces added, each corner lowered by drop.
        const auto withWall = [&](float drop) {
            ASSERT_TRUE(gum->CreateVertices(static_cast<unsigned>(vertices.size() + 3 * wall.size())));
            ASSERT_TRUE(gum->CreateFaces(static_cast<unsigned>(faces.size() + wall.size())));
            std::copy(vertices.begin(), vertices.end(), gum->GetVertices());
            std::copy(faces.begin(), faces.end(), gum->GetFaces());
            auto corner = static_cast<unsigned>(vertices.size());
            for (std::size_t w = 0; w < wall.size(); ++w)
                for (unsigned c = 0; c < 3; ++c, ++corner) {
                    const std::uint32_t v = body.triangles[wall[w] + c];
                    gum->GetVertices()[corner].position = body.points[v] - Zelk::Math::Point(0.0f, 0.0f, drop * body.rise[v]);
                    gum->GetFaces()[faces.size() + w].indices[c] = corner;
                }
        };
        withWall(0.0f);
        const JawOverCrown kept = JawOverCrowns(cut.scene, cut.jaws, false)[kTooth];
        EXPECT_GT(kept.scanArea, before + 0.5 * wallArea) << "its wall on the jaw";
        EXPECT_GT(kept.top, 1.0);
        EXPECT_LT(kept.top, 5.0);
        withWall(1.0f);
        EXPECT_NEAR(JawOverCrowns(cut.scene, cut.jaws, false)[kTooth].scanArea, before, 0.05) << "the wall at the foot's level";
    }
}

// A crown ringed far out on the gum by eye (an ellipse through the valleys at its contacts, 3 mm
// out from the crown above and below it on screen), its neighbours clicked round their feet: its
// line keeps to the corridor of its clicks, so the crown takes the gum out to them and no farther,
// whole with its own crown; every neighbour is cut whole and nothing is named.
TEST(JawFamilyFarClickedTest, ACrownRingedFarOutOnTheGumTakesTheGumUpToItsClicks)
{
    constexpr int kFar = 42;
    const GeneratedJaws::Clicking farRing { 10, 0.0, false, false, false, true, 3.0 }, footRing { 12, 0.3, false, false, true };
    for (const char* setting : { "plain", "bulging 0.6" }) {
        SCOPED_TRACE(setting);
        HistoryManager::Instance().Clear();
        const Jaws jaws(SettingNamed(setting));
        Geometry scene;
        AddJaws(scene, jaws);
        ClicksOfTeeth clicked;
        for (const bool upper : { true, false })
            for (const GeneratedJaws::Crown& crown : jaws.Of(upper).GetCrowns()) {
                ASSERT_TRUE(ScannedJawsSegmentation::ContourToothByClicks(
                    scene, crown.fdi, FootClicks(jaws, upper, crown.fdi, crown.fdi == kFar ? farRing : footRing), &clicked[crown.fdi]))
                    << crown.fdi;
            }
        Zelk::Geometry::GeometrySegmentationSteps::AcceptToothContours(scene, nullptr);
        std::vector<Zelk::Math::Point> traced;
        for (const Zelk::Math::GeometryObjectPoint& p : scene.GetToothContourOfIndex(ScannedJawsSegmentation::ToothIndex(kFar))->GetPoints())
            traced.push_back(p.position);
        EXPECT_LT(CorridorExcess(traced, clicked[kFar]), 0.35) << "the line keeps to its clicks";
        // Each crown is held against what its clicks meant, as the contour keeps them: a click in
        // the valley at a contact means the foot down that valley.
        std::map<int, std::vector<Zelk::Math::Point>> meant;
        for (int fdi : Teeth(jaws))
            for (const Zelk::Math::PointD& p : scene.GetToothContourOfIndex(ScannedJawsSegmentation::ToothIndex(fdi))->GetClicks())
                meant[fdi].emplace_back(float(p.x), float(p.y), float(p.z));
        HistoryManager::Instance().Clear();
        const ScannedJawsSegmentation::Outcome outcome = ScannedJawsSegmentation::SegmentTeeth(scene);
        EXPECT_TRUE(outcome.failures.empty());
        EXPECT_TRUE(outcome.crownDefects.empty());
        EXPECT_TRUE(outcome.crownStepFailures.empty()) << "sides not rebuilt";
        for (int fdi : Teeth(jaws)) {
            std::vector<Zelk::Math::Point>& clicks = meant[fdi];
            const CrownCheck check = CheckCrown(scene, jaws, fdi, &clicks);
            EXPECT_TRUE(check.found && check.pieces == 1 && check.openEdges == 0) << check.Describe();
            EXPECT_LT(check.NeighbourShare(), 0.01) << check.Describe();
            EXPECT_LT(check.missedInside, 0.01) << check.Describe();
            if (fdi == kFar) {
                std::cout << "[far] " << setting << ": " << check.Describe() << "\n";
                // But for the border's faces, a grid cell across where the cut smooths it.
                EXPECT_LT(check.gumPastClicks, std::max(jaws.lower.GetSettings().cell, 0.3) + 0.05) << check.Describe();
            }
        }
        HistoryManager::Instance().Clear();
    }
}

// A few crowns clicked round their feet and one ringed by eye far out, so that its clicks land on
// its neighbours' crowns and on the gum in front of them: whatever is named is the tooth so ringed,
// running onto a crown its place lies on and its traced line runs onto; every crown clicked round
// its own foot is cut whole, closed on every side and named for nothing.
TEST(JawFamilyFarClickedTest, OnlyTheCrownRingedOntoItsNeighboursIsNamed)
{
    constexpr int kFar = 42;
    const std::map<bool, std::vector<int>> clickedTeeth { { true, { 11, 21 } }, { false, { 43, 42, 41, 31 } } };
    const GeneratedJaws::Clicking byEye { 10, 0.0, false, false, false, true, 0.35 }, atContacts { 12, 0.3, false, false, true };
    const struct {
        const char* setting;
        GeneratedJaws::Clicking far;
        GeneratedJaws::Clicking others;
    } cases[] = {
        { "bulging 0.6", { 12, 0.0, false, false, false, true, 3.0 }, byEye },
        { "bulging 0.6", { 10, 0.2, false, false, false, true, 3.0 }, byEye },
        { "bulging 0.6", { 10, 0.0, false, false, false, true, 3.0 }, atContacts },
        { "plain", { 10, 0.0, false, false, false, true, 3.0 }, byEye },
        { "plain", { 10, 1.0, false, false, false, true, 2.0 }, byEye },
        // Its clicks over 41's side, which 41 keeps: named at 41's side, not at the few faces of
        // its own that 41 took where their lines meet.
        { "meeting at the feet", { 10, 1.0, false, false, false, true, 2.0 }, byEye },
        { "overlapping 0.8", { 10, 1.0, false, false, false, true, 2.0 }, byEye },
        { "crowded incisors", { 10, 1.0, false, false, false, true, 2.0 }, byEye },
        // Its line a little out on the gum that 41's clicks hold: 41 is whole and not named.
        { "crowded incisors", { 10, 0.0, false, false, false, true, 1.0 }, byEye },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.setting) + ", ringed " + std::to_string(c.far.out) + " out, " + std::to_string(c.far.taller)
            + " taller" + (c.others.byEye ? ", the others by eye" : ""));
        HistoryManager::Instance().Clear();
        const Jaws jaws(SettingNamed(c.setting));
        Geometry scene;
        AddJaws(scene, jaws);
        ClicksOfTeeth clicked;
        for (const auto& [upper, teeth] : clickedTeeth)
            for (int fdi : teeth) {
                ASSERT_TRUE(ScannedJawsSegmentation::ContourToothByClicks(
                    scene, fdi, FootClicks(jaws, upper, fdi, fdi == kFar ? c.far : c.others), &clicked[fdi]))
                    << fdi;
            }
        Zelk::Geometry::GeometrySegmentationSteps::AcceptToothContours(scene, nullptr);
        std::vector<Zelk::Math::Point> farLine;
        for (const Zelk::Math::GeometryObjectPoint& p : scene.GetToothContourOfIndex(ScannedJawsSegmentation::ToothIndex(kFar))->GetPoints())
            farLine.push_back(p.position);
        // How far the far tooth's line runs onto that crown, past its own foot. Traced along the
        // valley it lies within a grid cell of it, and the smoothing moves it by up to another.
        const auto lineOnto = [&](int fdi) {
            const std::vector<Zelk::Math::Point> foot = CrownFootDistance::FootOutline(jaws.lower, kFar);
            double farthest = 0.0;
            for (const Zelk::Math::Point& p : farLine)
                if (jaws.lower.CrownAt(p.x, p.y) == fdi)
                    farthest = std::max(farthest, CrownFootDistance::DistanceToOutline(foot, p.x, p.y));
            return farthest;
        };
        const double offValley = 2.0 * std::max(jaws.lower.GetSettings().cell, 0.3) + 0.05;
        HistoryManager::Instance().Clear();
        const ScannedJawsSegmentation::Outcome outcome = ScannedJawsSegmentation::SegmentTeeth(scene);
        std::vector<ToothCutFailure> named = outcome.failures;
        named.insert(named.end(), outcome.crownDefects.begin(), outcome.crownDefects.end());
        bool farNamed = false;
        for (const ToothCutFailure& f : named) {
            const int fdi = FdiOf(static_cast<int>(f.tooth));
            const int under = jaws.Of(fdi / 10 <= 2).CrownAt(f.at.x, f.at.y);
            std::cout << "[far named] " << c.setting << ": " << fdi << " reason " << static_cast<int>(f.reason) << " at crown "
                      << under << "\n";
            EXPECT_EQ(fdi, kFar) << "a crown clicked round its own foot named (reason " << static_cast<int>(f.reason) << ")";
            farNamed = farNamed || fdi == kFar;
            if (f.reason == ToothCutFailure::Reason::RunsOntoTooth) {
                EXPECT_EQ(under, FdiOf(f.otherTooth)) << fdi << " said to run onto " << FdiOf(f.otherTooth);
                EXPECT_GT(lineOnto(FdiOf(f.otherTooth)), offValley)
                    << fdi << " said to run onto " << FdiOf(f.otherTooth) << ", its line keeps to the valley ("
                    << lineOnto(FdiOf(f.otherTooth)) << " mm onto it)";
            }
        }
        EXPECT_TRUE(outcome.crownStepFailures.empty()) << "sides not rebuilt";
        for (const auto& [upper, teeth] : clickedTeeth)
            for (int fdi : teeth) {
                if (fdi == kFar && farNamed)
                    continue;
                std::vector<Zelk::Math::Point> clicks;
                for (const Zelk::Math::GeometryObjectPoint& p : clicked[fdi])
                    clicks.push_back(p.position);
                const CrownCheck check = CheckCrown(scene, jaws, fdi, &clicks);
                EXPECT_TRUE(check.found && check.pieces == 1 && check.openEdges == 0) << check.Describe();
                // A neighbour clicked round keeps its crown, but where the ringed crown's clicks lie
                // on it; of one left unclicked, or one the crown's own clicks land on (an ellipse by
                // eye round a turned incisor), a crown takes no more than its own clicks reach onto.
                const int neighbour = check.neighbourFaceShare >= check.neighbourShare ? check.worstFaceNeighbour : check.worstNeighbour;
                const GeneratedJaws::Jaw& jaw = jaws.Of(fdi / 10 <= 2);
                const bool clicksOnIt = std::any_of(clicks.begin(), clicks.end(),
                    [&](const Zelk::Math::Point& p) { return jaw.CrownAt(p.x, p.y) == neighbour; });
                const bool neighbourClicked = clicked.count(neighbour) > 0 && fdi != kFar && !clicksOnIt;
                EXPECT_TRUE(check.NeighbourShare() < 0.01 || (!neighbourClicked && check.neighbourPastClicks < 0.3)) << check.Describe();
            }
        HistoryManager::Instance().Clear();
    }
}

} // namespace

// The same contours give the same crowns after other jaws were cut in the same process: every
// tooth's faces, corners and where they lie.
TEST(JawFamilyRepeatTest, TheSameContoursGiveTheSameCrownsAfterOtherJaws)
{
    struct Cut {
        std::size_t failures = 0;
        std::vector<int> teeth;
        std::vector<unsigned> faces;
        std::vector<double> sums;
        bool operator==(const Cut& o) const { return failures == o.failures && teeth == o.teeth && faces == o.faces && sums == o.sums; }
    };
    const auto cutAll = [](const char* setting, const GeneratedJaws::Clicking& clicking) {
        const Jaws jaws(SettingNamed(setting));
        Geometry scene;
        const ScannedJawsSegmentation::Outcome outcome = ContourAndSegment(scene, jaws, clicking);
        Cut cut;
        cut.failures = outcome.failures.size();
        cut.teeth = outcome.cutTeeth;
        for (int fdi : outcome.cutTeeth) {
            const ScannedJawsSegmentation::GeometryObject* tooth = scene.GetGeometryObjectOfType(
                Zelk::Geometry::GetTypeOfToothIndex(static_cast<unsigned>(ScannedJawsSegmentation::ToothIndex(fdi))));
            cut.faces.push_back(tooth->GetFaceCount());
            double sum = 0.0;
            for (unsigned v = 0; v < tooth->GetVertexCount(); ++v) {
                const Zelk::Math::Point& p = tooth->GetVertices()[v].position;
                sum += p.x + 2.0 * p.y + 3.0 * p.z;
            }
            cut.sums.push_back(sum);
        }
        HistoryManager::Instance().Clear();
        return cut;
    };
    const Cut first = cutAll("plain", { 16, 0.0 });
    EXPECT_EQ(first.teeth.size(), 28u);
    const Cut bulging = cutAll("bulging 0.6", { 12, 0.3, false, false, true });
    cutAll("overlapping 0.8", { 12, 0.3 });
    cutAll("noise 0.02 shuffled", { 12, 0.6 });
    EXPECT_TRUE(cutAll("plain", { 16, 0.0 }) == first);
    EXPECT_TRUE(cutAll("bulging 0.6", { 12, 0.3, false, false, true }) == bulging);
}
