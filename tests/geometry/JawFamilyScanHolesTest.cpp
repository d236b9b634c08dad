// The generated jaws with holes in the scan where the contours run: on the foot line of a few
// crowns, beside one, and at every contact. Each crown is clicked through the scene's pick from
// the step's view above its jaw, as the tab takes the clicks, traced, and the contours finished:
// every crown clicked is cut at the first Finish or named with the hole that stopped it, never a
// success with a crown missing.
#include "JawFamilySegmentation.h"

#include "zelk/contours/ToothContour.h"
#include "zelk/geometry/GeometryToothMeasurementPicks.h"
#include "zelk/geometry/GeometrySegmentationSteps.h"
#include "zelk/geometry/SceneCodes.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/math/Matrix.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

using namespace JawFamilySegmentation;
using Zelk::Geometry::ToothCutFailure;
using Zelk::History::HistoryManager;
using Zelk::Math::GeometryObjectPoint;
namespace Steps = Zelk::Geometry::GeometrySegmentationSteps;

namespace {

constexpr double kBuccal = GeneratedJaws::kPi / 2.0;

int IndexOf(int fdi) { return (fdi / 10 - 1) * 8 + fdi % 10 - 1; }
int FdiOf(unsigned index) { return (static_cast<int>(index) / 8 + 1) * 10 + static_cast<int>(index) % 8 + 1; }

// The step's view of a jaw: straight onto its occlusal side, the pick's x and y the jaw's in mm.
// (Turned views are the click model's rows.)
Zelk::Math::Matrix OcclusalView(bool upper)
{
    Zelk::Math::Matrix view;
    if (!upper)
        view.Scale(1.0f, -1.0f, -1.0f);
    return view;
}

// Clicks round the crown through the scene's pick from the step's view, each taken by the tab as a
// click of the current tooth with the view it came through; a click through a hole meets what lies
// behind it. Then the tab's Create.
struct Traced {
    bool made = false;
    int clicks = 0;
};
Traced ClickAndTrace(Geometry& scene, const Jaws& jaws, int fdi, const GeneratedJaws::Clicking& clicking)
{
    const bool upper = fdi / 10 <= 2;
    const int tooth = IndexOf(fdi);
    scene.SetContourStep(upper ? 1 : 2, nullptr);
    if (scene.GetModelState() == 0)
        scene.SetModelState(2, nullptr);
    scene.SetWorkMode(Zelk::Geometry::WorkMode::Segmentation);
    Steps::PrepareSegmentationTeethList(scene);
    Steps::StartToothContour(scene, static_cast<unsigned>(tooth), nullptr);
    scene.SetCurrentContourTooth(static_cast<unsigned>(tooth), nullptr);
    const GeneratedJaws::Jaw& jaw = jaws.Of(upper);
    const Zelk::Math::Matrix view = OcclusalView(upper);
    const auto type = static_cast<unsigned>(upper ? 0 : 0x10000);
    Traced traced;
    for (const GeneratedJaws::ClickPlace& place : GeneratedJaws::ClickPlaces(jaw, fdi, clicking)) {
        // Where the view shows the place on the jaw's surface.
        Zelk::Math::Point at = jaw.FootInPlane(fdi, place.direction, place.out);
        at.z = static_cast<float>(jaw.SurfaceZ(at.x, at.y));
        const Zelk::Math::Point seen = at * view;
        GeometryObjectPoint hit;
        if (!scene.PickGeometryObjectPoint(seen.x, seen.y, view, hit, type, type))
            continue;
        if (Zelk::Geometry::GeometryMeasurements::AddToothContourPoint(scene, hit))
            ++traced.clicks;
    }
    Steps::ToothContourCheck check = Steps::ToothContourCheck::NoContour;
    const bool ran = Steps::CreateToothContour(scene, &check);
    const Zelk::Contours::ToothContour* contour = scene.GetToothContourOfIndex(tooth);
    traced.made = ran && check == Steps::ToothContourCheck::Started && contour && contour->IsFinished();
    return traced;
}

struct HoleCase {
    const char* name;
    GeneratedJaws::Settings settings;
    GeneratedJaws::Clicking clicking;
};

void PrintTo(const HoleCase& c, std::ostream* out)
{
    *out << c.name << ", " << c.clicking.points << " points " << c.clicking.out << " mm out";
}

GeneratedJaws::Settings WithFootHoles(std::vector<GeneratedJaws::Settings::FootHole> holes, double contacts = 0.0, double cell = 0.3)
{
    GeneratedJaws::Settings s;
    s.footHoles = std::move(holes);
    s.contactHoles = contacts;
    s.cell = cell;
    return s;
}

class JawFamilyScanHolesTest : public ::testing::TestWithParam<HoleCase> {
protected:
    void SetUp() override { HistoryManager::Instance().Clear(); }
    void TearDown() override { HistoryManager::Instance().Clear(); }
};

} // namespace

TEST_P(JawFamilyScanHolesTest, EveryClickedCrownIsCutAtTheFirstFinishOrNamedWithTheHole)
{
    const HoleCase& c = GetParam();
    const Jaws jaws(c.settings);
    Geometry scene;
    AddJaws(scene, jaws);
    std::vector<int> clicked, untraced;
    for (const int fdi : Teeth(jaws)) {
        const Traced traced = ClickAndTrace(scene, jaws, fdi, c.clicking);
        if (traced.clicks == 0)
            continue;
        clicked.push_back(fdi);
        if (!traced.made)
            untraced.push_back(fdi);
    }
    Steps::AcceptToothContours(scene, nullptr);
    HistoryManager::Instance().Clear();
    const ScannedJawsSegmentation::Outcome outcome = ScannedJawsSegmentation::SegmentTeeth(scene);

    std::ostringstream report;
    report << "untraced";
    for (int fdi : untraced)
        report << " " << fdi;
    report << " | named";
    std::set<int> named;
    for (const ToothCutFailure& f : outcome.failures) {
        named.insert(FdiOf(f.tooth));
        report << " " << FdiOf(f.tooth) << " (reason " << static_cast<int>(f.reason) << ", " << f.amount << " mm)";
    }
    report << " | cut " << outcome.cutTeeth.size() << " of " << clicked.size() << " clicked";
    std::cout << "[holes] " << testing::PrintToString(c) << ": " << report.str() << "\n";

    // Never a success with fewer crowns than clicked: the box after it counts both.
    EXPECT_EQ(outcome.counts.clicked, static_cast<int>(clicked.size()));
    if (outcome.result) {
        EXPECT_EQ(outcome.cutTeeth.size(), clicked.size()) << report.str();
        EXPECT_EQ(outcome.counts.cut, static_cast<int>(clicked.size()));
    } else {
        // The Finish stopped, taken back whole, for the teeth it names.
        EXPECT_TRUE(outcome.cutTeeth.empty()) << report.str();
        EXPECT_EQ(outcome.counts.cut, 0);
        EXPECT_FALSE(outcome.failures.empty()) << report.str();
    }
    // A contour the trace could not make is named at the Finish, with the hole it met.
    for (const int fdi : untraced) {
        const auto failure = std::find_if(outcome.failures.begin(), outcome.failures.end(),
            [fdi](const ToothCutFailure& f) { return FdiOf(f.tooth) == fdi; });
        ASSERT_NE(failure, outcome.failures.end()) << fdi << " traced no contour and is not named; " << report.str();
        EXPECT_EQ(failure->reason, ToothCutFailure::Reason::ContourNotMade) << fdi;
        EXPECT_GT(failure->trace.holeAcross, 0.0) << fdi << ": the hole its trace met";
    }
    for (const ToothCutFailure& f : outcome.failures)
        EXPECT_TRUE(f.reason == ToothCutFailure::Reason::ContourNotMade || f.reason == ToothCutFailure::Reason::HoleInScan)
            << FdiOf(f.tooth) << " named for reason " << static_cast<int>(f.reason) << ", not the hole";
    if (!outcome.result)
        return;
    for (const int fdi : clicked) {
        const CrownCheck check = CheckCrown(scene, jaws, fdi);
        EXPECT_TRUE(check.found && check.pieces == 1 && check.NeighbourShare() < 0.01 && check.missedInside < 0.02)
            << check.Describe();
    }
}

// On the foot line: 13 between two clicks on its buccal side, 36 under its third click, 44 between its
// third and fourth; beside 13 on its distal side, 0.4 mm out of the foot.
const std::vector<GeneratedJaws::Settings::FootHole> kOnTheLine {
    { 13, kBuccal, 0.0, 0.5 }, { 36, -0.224, 0.0, 0.5 }, { 44, 0.04, 0.0, 0.5 }, { 13, 0.2, 0.4, 0.5 } };

INSTANTIATE_TEST_SUITE_P(Holes, JawFamilyScanHolesTest,
    ::testing::Values(HoleCase { "0.5 mm on the foot line of 13, 36, 44 and beside 13", WithFootHoles(kOnTheLine), { 12, 0.0 } },
        HoleCase { "the same and 0.25 mm at every contact, 0.35 mm cells", WithFootHoles(kOnTheLine, 0.25, 0.35), { 12, 0.3 } },
        HoleCase { "0.4 mm at every contact, 0.35 mm cells, clicked there", WithFootHoles({}, 0.4, 0.35), { 12, 0.0, false, false, true } },
        // Wider than the corridor between two clicks on 24: its contour cannot be made, and says why.
        HoleCase { "2.5 mm on the foot line of 13, 4 mm on 36's, 5 mm on 24's",
            WithFootHoles({ { 13, 0.04, 0.0, 2.5 }, { 36, kBuccal, 0.0, 4.0 }, { 24, kBuccal, 0.0, 5.0 } }), { 8, 0.3 } }));
