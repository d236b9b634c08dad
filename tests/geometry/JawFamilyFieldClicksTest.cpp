// The family's kinds shaped and clicked as in the field, cut at the first Finish: crowns bulging far
// over their foot clicked round it from above, with the view turned toward each crown and through a
// perspective camera at a user's zoom, by a hurried hand and with few clicks; undercut crowns on
// tipped molars clicked outside the foot, neighbours tipped into a gap, a hole in the gum beside two
// crowns, chipped incisal corners, long contacts and a deep bite. Every click is picked on the
// screen through its camera and keeps its view. Every crown is cut; each keeps all but 2% of its
// own surface more than 0.5 mm in from its foot unless the Finish names it, holds at most 1% of a
// neighbour's crown (by the area of its faces' own pieces), a crown named has the fault it is named
// for, and its traced line keeps inside the tubes round what its clicks mean; clicked again the same
// way the lines are the same.
#include "HandWalkClicks.h"
#include "JawFamilyCases.h"
#include "ScreenClicks.h"

#include "zelk/contours/ToothContour.h"
#include "zelk/geometry/ClickedOutlineCheck.h"
#include "zelk/geometry/GeometrySegmentationSteps.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/math/ToothCodes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>

using namespace JawFamilySegmentation;
using Zelk::History::HistoryManager;
using Zelk::Math::GeometryObjectPoint;
using Zelk::Math::Point;

namespace {

struct FieldCase {
    const char* setting;
    GeneratedJaws::Clicking clicking;
    // Crowns known to hold more of a neighbour than kOnNeighbour, and how much they may hold.
    std::vector<int> heldOver = {};
    double heldUpTo = 0.0;
};

void PrintTo(const FieldCase& c, std::ostream* out)
{
    *out << c.setting << ", " << c.clicking.points << " points " << c.clicking.out << " mm out";
    if (c.clicking.uneven)
        *out << ", hurried";
    if (c.clicking.viewTurn != 0.0)
        *out << ", the view turned " << c.clicking.viewTurn << " degrees toward the crown";
    if (c.clicking.eyeNear > 0.0)
        *out << ", in perspective from " << c.clicking.eyeNear << "-" << c.clicking.eyeFar << " mm";
    if (c.clicking.jitter > 0.0)
        *out << ", the hand straying " << c.clicking.jitter << " mm";
}

// How far the share of a crown's own surface missed more than the foot's band in, and the share of a
// neighbour's crown held, may reach.
constexpr double kMissedInside = 0.02;
constexpr double kOnNeighbour = 0.01;
// The band round two clicks' chord in plan a traced line keeps to: 0.7 of the chord either side (a
// foot round a crown's corner bows out from it by more than half), at least 0.5 mm.
constexpr double kBandPerChord = 0.7;
constexpr double kBandFloor = 0.5;
// How far a traced point may lie under the gum's level (toward the base) where it stands: the
// scan's noise and a grid cell's sag.
constexpr double kUnderTheGum = 0.5;

// The worst point of a traced line: how far in plan past the band round its clicks' chords, and how far under the gum's level where it stands.
struct TubeExcess {
    double acrossThePlan = -1e9;
    double underTheGum = -1e9;
};
TubeExcess PastTheClicks(const std::vector<Point>& traced, const std::vector<GeometryObjectPoint>& clicks, const GeneratedJaws::Jaw& jaw)
{
    TubeExcess worst;
    const bool imported = jaw.GetSettings().imported;
    std::vector<Point> at;
    for (const GeometryObjectPoint& c : clicks)
        at.emplace_back(imported ? -c.position.x : c.position.x, c.position.y, c.position.z);
    for (const Point& p : traced) {
        double best = 1e9;
        for (std::size_t k = 0; k < at.size(); ++k) {
            const Point& a = at[k];
            const Point& b = at[(k + 1) % at.size()];
            const double dx = double(b.x) - a.x, dy = double(b.y) - a.y, length = dx * dx + dy * dy;
            const double t = length > 0.0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / length, 0.0, 1.0) : 0.0;
            const double off = std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
            best = std::min(best, off - std::max(kBandPerChord * std::sqrt(length), kBandFloor));
        }
        worst.acrossThePlan = std::max(worst.acrossThePlan, best);
        const double gum = jaw.GumZ(p.x, p.y);
        worst.underTheGum = std::max(worst.underTheGum, jaw.IsUpper() ? double(p.z) - gum : gum - double(p.z));
    }
    return worst;
}

// Whether the cut tooth has something of the fault the Finish named it for, as the generator's crown
// (check, measured against the clicks the contour keeps) and the jaw left by the cut (over) tell.
// None of these crowns has a hole in its scan, and a crown that was cut has none of the faults of a
// crown not cut.
bool HasTheNamedFault(Zelk::Geometry::ToothCutFailure::Reason reason, const CrownCheck& check, const JawOverCrown& over)
{
    using Reason = Zelk::Geometry::ToothCutFailure::Reason;
    // Its own surface left on the jaw: missed well in from the foot, or held by the jaw up its wall
    // while the tooth's closing shuts over the gap (seen from above the tooth then covers it).
    const bool leaves = check.missedInside > 0.0 || over.scanArea >= kJawUpTheCrown;
    const bool onNeighbour = check.NeighbourShare() > 0.0 || check.neighbourPastClicks > 0.0;
    switch (reason) {
    case Reason::CrownHoled:
        return check.openEdges > 0;
    case Reason::CrownInPieces:
        return check.pieces > 1;
    case Reason::LeavesSurface:
        return leaves;
    case Reason::RunsOntoTooth:
        return onNeighbour;
    case Reason::StraysFromClicks:
        // The border that far past its clicks either takes the gum there or cuts into the crown.
        return leaves || onNeighbour || check.gumPastClicks > Zelk::Geometry::ClickedOutlineCheck::kBorderReach;
    case Reason::CrossesItself:
    case Reason::CutFailed:
    case Reason::NoCrown:
    case Reason::HoleInScan:
    case Reason::ContourNotMade:
        return false;
    }
    return false;
}

class JawFamilyFieldTest : public ::testing::TestWithParam<FieldCase> {
protected:
    void SetUp() override { HistoryManager::Instance().Clear(); }
    void TearDown() override { HistoryManager::Instance().Clear(); }
};

TEST_P(JawFamilyFieldTest, EveryCrownIsCutWithItsOwnSurfaceAndNoNeighbours)
{
    const FieldCase& c = GetParam();
    const Jaws jaws(SettingNamed(c.setting));
    Geometry scene;
    AddJaws(scene, jaws);
    ClicksOfTeeth clicked;
    const std::vector<int> untraced = ContourAllTeeth(scene, jaws, c.clicking, &clicked);
    std::ostringstream notTraced;
    for (int fdi : untraced)
        notTraced << fdi << " ";
    EXPECT_TRUE(untraced.empty()) << "every contour traces; not " << notTraced.str();
    const std::map<int, std::vector<Point>> lines = TracedLines(scene, jaws);
    TubeExcess worstTube;
    // What the clicks meant as the contour keeps them, kept for the crowns' checks after the cut.
    std::map<int, std::vector<Point>> meantClicks;
    for (const auto& [fdi, line] : lines) {
        // Against what the clicks meant as the contour keeps them: from a turned view a click on a
        // crown hiding its foot means that foot.
        std::vector<GeometryObjectPoint> meant;
        for (const Zelk::Math::PointD& p : scene.GetToothContourOfIndex(ScannedJawsSegmentation::ToothIndex(fdi))->GetClicks())
            meant.emplace_back(float(p.x), float(p.y), float(p.z));
        for (const GeometryObjectPoint& p : meant.empty() ? clicked.at(fdi) : meant)
            meantClicks[fdi].push_back(p.position);
        const TubeExcess excess = PastTheClicks(line, meant.empty() ? clicked.at(fdi) : meant, jaws.Of(fdi / 10 <= 2));
        EXPECT_LE(excess.acrossThePlan, 1e-3) << fdi << ": a traced point past the band round its clicks";
        EXPECT_LE(excess.underTheGum, kUnderTheGum) << fdi << ": a traced point under the gum, toward the base";
        worstTube.acrossThePlan = std::max(worstTube.acrossThePlan, excess.acrossThePlan);
        worstTube.underTheGum = std::max(worstTube.underTheGum, excess.underTheGum);
    }
    HistoryManager::Instance().Clear();
    const ScannedJawsSegmentation::Outcome outcome = ScannedJawsSegmentation::SegmentTeeth(scene);

    std::ostringstream failed, named;
    for (const Zelk::Geometry::ToothCutFailure& f : outcome.failures)
        failed << Zelk::Math::FdiOfToothIndex(static_cast<int>(f.tooth)) << " (reason " << static_cast<int>(f.reason) << ") ";
    EXPECT_TRUE(outcome.failures.empty()) << "not cut: " << failed.str();
    std::set<int> namedTeeth;
    for (const Zelk::Geometry::ToothCutFailure& d : outcome.crownDefects) {
        namedTeeth.insert(Zelk::Math::FdiOfToothIndex(static_cast<int>(d.tooth)));
        named << Zelk::Math::FdiOfToothIndex(static_cast<int>(d.tooth)) << " (reason " << static_cast<int>(d.reason) << ") ";
    }
    double worstMissed = 0.0, worstNeighbour = 0.0, lineIntoNeighbour = 0.0;
    int worstMissedTooth = 0, worstNeighbourTooth = 0, cut = 0;
    // The crowns that lose more than the bar unnamed, and the least and most they lose.
    int lost = 0;
    double leastLost = 1.0, mostLost = 0.0;
    // Measured only where a crown is named: most rows name none.
    std::map<int, JawOverCrown> overCrowns;
    if (!outcome.crownDefects.empty()) {
        overCrowns = JawOverCrowns(scene, jaws, true);
        for (const auto& [fdi, figure] : JawOverCrowns(scene, jaws, false))
            overCrowns[fdi] = figure;
    }
    for (int fdi : Teeth(jaws)) {
        const CrownCheck check = CheckCrown(scene, jaws, fdi);
        if (!check.found)
            continue;
        ++cut;
        // No crown is named for a fault it does not have.
        for (const Zelk::Geometry::ToothCutFailure& d : outcome.crownDefects)
            if (Zelk::Math::FdiOfToothIndex(static_cast<int>(d.tooth)) == fdi) {
                const CrownCheck against = CheckCrown(scene, jaws, fdi, meantClicks.count(fdi) ? &meantClicks.at(fdi) : nullptr);
                const JawOverCrown over = overCrowns.count(fdi) ? overCrowns.at(fdi) : JawOverCrown();
                EXPECT_TRUE(HasTheNamedFault(d.reason, against, over))
                    << fdi << " named (reason " << static_cast<int>(d.reason) << ") for a fault it does not have: "
                    << against.Describe() << "; the jaw keeps " << over.scanArea << " mm² of its wall";
                std::cout << "[field named] " << fdi << " (reason " << static_cast<int>(d.reason) << "): " << against.Describe()
                          << "; the jaw keeps " << over.scanArea << " mm² of its wall, up to " << over.top << " mm over its foot\n";
            }
        if (namedTeeth.count(fdi) == 0) {
            EXPECT_LE(check.missedInside, kMissedInside) << check.Describe();
            if (check.missedInside > kMissedInside) {
                ++lost;
                leastLost = std::min(leastLost, check.missedInside);
                mostLost = std::max(mostLost, check.missedInside);
            }
            if (check.missedInside > worstMissed) {
                worstMissed = check.missedInside;
                worstMissedTooth = fdi;
            }
        }
        const bool known = std::find(c.heldOver.begin(), c.heldOver.end(), fdi) != c.heldOver.end();
        EXPECT_LE(check.NeighbourShare(), known ? c.heldUpTo : kOnNeighbour) << check.Describe();
        if (check.NeighbourShare() > worstNeighbour) {
            worstNeighbour = check.NeighbourShare();
            worstNeighbourTooth = fdi;
            // Whether the traced line itself runs into that neighbour's clicked outline, or only the cut.
            const int neighbour = check.neighbourFaceShare >= check.neighbourShare ? check.worstFaceNeighbour : check.worstNeighbour;
            lineIntoNeighbour = lines.count(fdi) && clicked.count(neighbour) ? DepthInsideClicks(lines.at(fdi), clicked.at(neighbour)) : 0.0;
        }
    }
    std::cout << "[field] " << testing::PrintToString(c) << ": " << cut << " of " << Teeth(jaws).size() << " cut, not traced "
              << notTraced.str() << "| not cut " << failed.str() << "| named " << named.str() << "| " << lost
              << " lose over the bar unnamed (" << (lost ? leastLost * 100.0 : 0.0) << "-" << mostLost * 100.0 << "%)" << "| worst missed unnamed " << worstMissed * 100.0 << "% on "
              << worstMissedTooth << ", worst on a neighbour " << worstNeighbour * 100.0 << "% by " << worstNeighbourTooth << " (its line "
              << lineIntoNeighbour << " mm inside that neighbour's clicks)"
              << ", traced past the band " << worstTube.acrossThePlan << " mm, under the gum " << worstTube.underTheGum << " mm\n";
    std::cout << "[field rise] " << testing::PrintToString(c) << ": " << TracedLinesRise(lines, jaws) << "\n";

    // Traced again from the same clicks, in a scene of its own: the same lines.
    HistoryManager::Instance().Clear();
    Geometry again;
    AddJaws(again, jaws);
    for (const bool upper : { true, false })
        for (const GeneratedJaws::Crown& crown : jaws.Of(upper).GetCrowns())
            ScannedJawsSegmentation::ContourToothByClicks(again, crown.fdi, FootClicks(jaws, upper, crown.fdi, c.clicking));
    EXPECT_TRUE(TracedLines(again, jaws) == lines) << "traced again, the lines differ";
}

INSTANTIATE_TEST_SUITE_P(Field, JawFamilyFieldTest,
    ::testing::Values(FieldCase { "bulging 0.9", { 12, 0.0 } },
        FieldCase { "bulging 0.9", { 12, 0.0, false, false, false, false, 0.0, 20.0 } },
        FieldCase { "plain", { 12, 0.0, false, false, false, false, 0.0, 20.0 } },
        // A user's zoom in perspective, the model turned toward each crown, a hurried hand.
        FieldCase { "bulging 0.9", { 12, 0.0, false, false, false, false, 0.0, 20.0, 80.0, 150.0, 0.2 } },
        FieldCase { "plain", { 12, 0.3, false, false, false, false, 0.0, 0.0, 80.0, 150.0, 0.2 } },
        // Few clicks round bulging crowns, hurried and turned.
        FieldCase { "bulging 0.9", { 6, 0.0, true, false, false, false, 0.0, 20.0 } },
        // Neighbours leaning into the gaps of lost teeth, clicked well and clicked hurried, 7 clicks
        // turned in perspective.
        FieldCase { "neighbours tipped 25 into a gap", { 12, 0.0 } },
        FieldCase { "neighbours tipped 25 into a gap", { 7, 0.3, true, false, false, false, 0.0, 20.0, 80.0, 150.0, 0.2 } },
        FieldCase { "bulging 0.6", { 12, 0.0, false, false, false, false, 0.0, 20.0 } },
        // Turned 45 degrees: the crown hides its lingual foot, and the ray aimed at it meets the
        // crown's top, its tip or incisal edge or the valley at a contact, far from that foot.
        FieldCase { "bulging 0.9", { 12, 0.0, false, false, false, false, 0.0, 45.0 } },
        FieldCase { "plain", { 12, 0.0, false, false, false, false, 0.0, 45.0 } },
        // Turned 70 degrees: the ray aimed at the lingual foot runs nearly across the axis, some
        // 10 mm across the crown for 3.5 mm down, past feet in sight on the near wall.
        FieldCase { "bulging 0.9", { 12, 0.0, false, false, false, false, 0.0, 70.0 } },
        FieldCase { "plain", { 12, 0.0, false, false, false, false, 0.0, 70.0 } },
        // The noisy pair clicked as the window's road clicks it (11 clicks 0.3 mm out and at the
        // contacts) turned 45 and 55 degrees in perspective: the clicks by a contact land on the
        // sides of its narrow valley, seen at a slant more than 1 mm up from its crease, while their
        // rays run on along the valley to the embrasure's hidden foot behind.
        FieldCase { "noise 0.02 shuffled", { 11, 0.3, false, false, true, false, 0.0, 45.0, 80.0, 150.0 } },
        FieldCase { "noise 0.02 shuffled", { 11, 0.3, false, false, true, false, 0.0, 55.0, 80.0, 150.0 } },
        FieldCase { "bulging 0.6, molars tipped 25", { 12, 0.3 } },
        FieldCase { "molars tipped 25", { 12, 0.0 } },
        FieldCase { "a hole in the gum beside 13 and 43", { 12, 0.3 } },
        FieldCase { "a hole in the gum beside 13 and 43", { 12, 0.6 } },
        FieldCase { "chipped incisal corners", { 12, 0.3 } },
        FieldCase { "chipped incisal corners", { 12, 0.0 } },
        FieldCase { "long contacts", { 12, 0.0 } },
        FieldCase { "long contacts", { 16, 0.3 } },
        // Upper canines 4 mm taller than the premolars beside them: the cut leaves up to 2.3% of 14's
        // and 24's crown on 13 and 23 (their traced lines run no farther into the premolars'
        // clicks than any line clicked 0.3 mm out does, 0.5 mm); the parting of the two there.
        FieldCase { "deep overbite 4", { 12, 0.3 }, { 13, 23 }, 0.025 },
        // An uneven scan-like mesh, from above and turned: the foot runs along long thin faces
        // between a finely meshed wall and the coarse gum, where only a fold measured over a fixed
        // ball shows the crease.
        FieldCase { "bulging 0.6, uneven cells 0.05-0.6", { 12, 0.0 } },
        FieldCase { "bulging 0.6, uneven cells 0.05-0.6", { 8, 0.0, false, false, false, false, 0.0, 20.0 } },
        FieldCase { "bulging 0.6, uneven cells 0.05-0.6", { 8, 0.0, false, false, false, true } }));

// The uneven bulging pair as a hand clicked it in the window, each click on the crown's outline as
// the step's view showed it from over the arch, most of them 3.5-5 mm up the crown's wall, many
// beside a fold of the uneven scan or the valley down from a contact; each click picked again
// along the ray it was picked through, keeping that view. Every crown is cut at the first Finish
// with its own surface down to its foot, and none holds more than 1% of a neighbour's.
TEST(JawFamilyHandWalkTest, TheUnevenPairClickedOnEachCrownsOutlineIsCutDownToItsFeet)
{
    HistoryManager::Instance().Clear();
    const Jaws jaws(SettingNamed("bulging 0.6, uneven cells 0.05-0.6"));
    Geometry scene;
    AddJaws(scene, jaws);
    std::map<int, std::vector<ScreenClicks::ScreenClick>> clicks;
    for (const HandWalkClicks::Click& c : HandWalkClicks::kUnevenPairFromAbove) {
        // A camera along the click's own ray: the same ray, so the same point and view.
        ScreenClicks::Camera camera;
        camera.eyeward = Zelk::Math::VectorD(c.eyewardX, c.eyewardY, c.eyewardZ);
        camera.eyeward.Normalize();
        camera.lookAt = Zelk::Math::PointD(c.x, c.y, c.z);
        clicks[c.fdi].push_back(ScreenClicks::ClickOn(camera, camera.lookAt));
    }
    ASSERT_EQ(clicks.size(), Teeth(jaws).size());
    for (const auto& [fdi, list] : clicks)
        EXPECT_TRUE(ScannedJawsSegmentation::ContourToothByClicks(scene, fdi, list)) << fdi;
    HistoryManager::Instance().Clear();
    const ScannedJawsSegmentation::Outcome outcome = ScannedJawsSegmentation::SegmentTeeth(scene);
    EXPECT_TRUE(outcome.failures.empty());
    EXPECT_TRUE(outcome.crownDefects.empty());
    for (int fdi : Teeth(jaws)) {
        const CrownCheck check = CheckCrown(scene, jaws, fdi);
        std::cout << "[hand walk] " << check.Describe() << "\n";
        EXPECT_TRUE(check.found && check.pieces == 1) << check.Describe();
        EXPECT_LE(check.missedInside, kMissedInside) << check.Describe();
        EXPECT_LE(check.NeighbourShare(), kOnNeighbour) << check.Describe();
    }
    HistoryManager::Instance().Clear();
}

} // namespace
