// The traced contour against the crown's foot: a user clicks a few points on the foot, or a little
// outside it on the gum, and the contour traced between the clicks must keep to the foot all the way
// round, not cut across the crown's side between two clicks. Measured on the generated jaw family
// against the generator's own outline of each crown, before anything is cut.
#include "JawFamilySegmentation.h"

#include "support/CrownFootDistance.h"

#include "zelk/contours/ToothContour.h"
#include "zelk/history/HistoryManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <string>
#include <vector>

namespace TracedContourFoot {

using Clicking = GeneratedJaws::Clicking;
using JawFamilySegmentation::Jaws;
using JawFamilySegmentation::Geometry;
using Zelk::History::HistoryManager;

struct TraceFigures {
    double worstInside = 0.0;
    int worstTooth = 0;
    double medianInside = 0.0; // of the teeth's worst
    double worstOntoNeighbour = 0.0;
    double worstPastCorridor = -1e9; // mm past the corridor of the tooth's own clicks
    int pastCorridorTooth = 0;
    double worstIntoNeighbourClicks = 0.0; // mm inside another tooth's clicked outline
    int intoClicksTooth = 0;
    std::vector<int> untraced;
};

std::string Describe(const Clicking& c)
{
    return std::to_string(c.points) + (c.uneven ? " uneven" : " even") + " points " + std::to_string(c.out).substr(0, 3)
        + " mm out" + (c.atContacts ? " at the contacts" : "");
}

// Every crown of the setting's jaws clicked and traced; each tooth's contour measured against its foot.
TraceFigures TraceAll(const Jaws& jaws, const Clicking& clicking)
{
    HistoryManager::Instance().Clear();
    Geometry scene;
    JawFamilySegmentation::AddJaws(scene, jaws);
    TraceFigures figures;
    JawFamilySegmentation::ClicksOfTeeth clicked;
    figures.untraced = JawFamilySegmentation::ContourAllTeeth(scene, jaws, clicking, &clicked);
    std::vector<double> perTooth;
    for (const bool upper : { true, false })
        for (const GeneratedJaws::Crown& crown : jaws.Of(upper).GetCrowns()) {
            const Zelk::Contours::ToothContour* contour
                = scene.GetToothContourOfIndex(ScannedJawsSegmentation::ToothIndex(crown.fdi));
            if (!contour)
                continue;
            std::vector<Zelk::Math::Point> points;
            for (const Zelk::Math::GeometryObjectPoint& p : contour->GetPoints())
                points.push_back(p.position);
            const CrownFootDistance::Distances d = CrownFootDistance::Measure(jaws.Of(upper), crown.fdi, points);
            perTooth.push_back(d.worstInside);
            if (d.worstInside > figures.worstInside) {
                figures.worstInside = d.worstInside;
                figures.worstTooth = crown.fdi;
            }
            figures.worstOntoNeighbour = std::max(figures.worstOntoNeighbour, d.worstOntoNeighbour);
            if (const double past = JawFamilySegmentation::CorridorExcess(points, clicked[crown.fdi]); past > figures.worstPastCorridor) {
                figures.worstPastCorridor = past;
                figures.pastCorridorTooth = crown.fdi;
            }
            for (const GeneratedJaws::Crown& other : jaws.Of(upper).GetCrowns())
                if (other.fdi != crown.fdi)
                    if (const double into = JawFamilySegmentation::DepthInsideClicks(points, clicked[other.fdi]);
                        into > figures.worstIntoNeighbourClicks) {
                        figures.worstIntoNeighbourClicks = into;
                        figures.intoClicksTooth = crown.fdi;
                    }
        }
    if (!perTooth.empty()) {
        std::nth_element(perTooth.begin(), perTooth.begin() + std::ptrdiff_t(perTooth.size() / 2), perTooth.end());
        figures.medianInside = perTooth[perTooth.size() / 2];
    }
    HistoryManager::Instance().Clear();
    return figures;
}

struct TraceCase {
    const char* setting;
    std::vector<Clicking> clickings;
    // Held to the foot's band; where a crown's side bulges over its foot by about a grid cell, less
    // than the gum's points lie out of it, the crease under it is no hidden one and the line may
    // ride up the side from a click on it, up to 0.8 mm in from the foot in plan.
    bool keepsToTheFoot = true;
};

void PrintTo(const TraceCase& c, std::ostream* out) { *out << c.setting; }

class TracedContourFootTest : public ::testing::TestWithParam<TraceCase> {};

// Between clicks on the foot or up to 0.6 mm out on the gum the contour keeps to the foot: no point
// of it lies more than two grid cells inside the crown's outline (a crease is found to within a
// cell, and the smoothing draws a closed contour in by up to another). Cutting across the crown's
// side between two clicks takes it 1 to 3 mm in.
TEST_P(TracedContourFootTest, TheContourFollowsTheFootBetweenTheClicks)
{
    const TraceCase& c = GetParam();
    const GeneratedJaws::Settings* found = GeneratedJaws::FindSetting(c.setting);
    ASSERT_NE(found, nullptr) << c.setting;
    const GeneratedJaws::Settings& settings = *found;
    const Jaws jaws(settings);
    const double allowed = 2.0 * std::max(settings.cell, 0.3) + 0.05;
    for (const Clicking& clicking : c.clickings) {
        SCOPED_TRACE(Describe(clicking));
        const TraceFigures f = TraceAll(jaws, clicking);
        std::cout << "[trace] " << c.setting << ", " << Describe(clicking) << ": worst inside " << f.worstInside << " mm ("
                  << f.worstTooth << "), median " << f.medianInside << " mm, onto a neighbour " << f.worstOntoNeighbour
                  << " mm, past the corridor " << f.worstPastCorridor << " mm (" << f.pastCorridorTooth
                  << "), into a neighbour's clicks " << f.worstIntoNeighbourClicks << " mm (" << f.intoClicksTooth << ")\n";
        EXPECT_TRUE(f.untraced.empty());
        if (c.keepsToTheFoot) {
            EXPECT_LT(f.worstInside, allowed) << "tooth " << f.worstTooth;
        } else {
            EXPECT_LT(f.worstInside, 0.8) << "tooth " << f.worstTooth;
        }
        // Within a grid cell of the corridor: the path walks the mesh's edges, the smoothing after it
        // rounds its corners.
        EXPECT_LT(f.worstPastCorridor, std::max(settings.cell, 0.3) + 0.05) << "tooth " << f.pastCorridorTooth;
    }
}

const std::vector<Clicking> kEveryStyle = { { 6, 0.0 }, { 8, 0.0 }, { 12, 0.0 }, { 16, 0.0 }, { 6, 0.0, true }, { 8, 0.0, true },
    { 12, 0.3 }, { 16, 0.3, true }, { 8, 0.6 }, { 12, 0.6, true }, { 16, 0.6 }, { 11, 0.3, false, false, true },
    { 4, 0.3, false, false, true }, { 6, 0.0, false, false, true }, { 12, 0.6, false, false, true } };
const std::vector<Clicking> kSomeStyles = { { 8, 0.0 }, { 6, 0.0, true }, { 12, 0.3 }, { 16, 0.6, true },
    { 11, 0.3, false, false, true } };

INSTANTIATE_TEST_SUITE_P(Family, TracedContourFootTest,
    ::testing::Values(TraceCase { "plain", kEveryStyle }, TraceCase { "noise 0.02 shuffled", kSomeStyles },
        TraceCase { "noise 0.05 shuffled", kSomeStyles }, TraceCase { "meeting at the feet", kSomeStyles },
        TraceCase { "overlapping 0.8", kSomeStyles }, TraceCase { "turned and tipped 15", kSomeStyles },
        TraceCase { "crowded incisors", kSomeStyles }, TraceCase { "missing 26 and 35", kSomeStyles },
        TraceCase { "400k faces", { { 8, 0.0 }, { 12, 0.3, true } } }, TraceCase { "decimated", { { 6, 0.0, true }, { 12, 0.3 }, { 16, 0.6, true } } },
        TraceCase { "bulging 0.3", { { 12, 0.0 }, { 12, 0.3 }, { 11, 0.3, false, false, true } }, false },
        TraceCase { "bulging 0.6", { { 12, 0.0 }, { 12, 0.3 }, { 11, 0.3, false, false, true } } },
        TraceCase { "soft fillet 0.75", { { 12, 0.0 }, { 12, 0.3 } } },
        TraceCase { "bulging 0.3, even faces", { { 12, 0.0 }, { 12, 0.3 }, { 11, 0.3, false, false, true } } },
        TraceCase { "bulging 0.6, even faces", { { 12, 0.0 }, { 12, 0.3 }, { 11, 0.3, false, false, true } } }));

// A tooth traced again with the same clicks once every other tooth has its contour gets the same
// line as when it was traced first, alone.
TEST(TracedContourRepeatTest, TracingAgainWithTheSameClicksGivesTheSameLine)
{
    const struct {
        const char* setting;
        Clicking clicking;
        int fdi;
    } cases[] = { { "plain", { 12, 0.3 }, 31 }, { "crowded incisors", { 11, 0.3, false, false, true }, 41 },
        { "overlapping 0.8", { 16, 0.6 }, 12 }, { "bulging 0.6", { 12, 0.0, false, false, true }, 32 } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.setting);
        const GeneratedJaws::Settings* settings = GeneratedJaws::FindSetting(c.setting);
        ASSERT_NE(settings, nullptr);
        const Jaws jaws(*settings);
        const bool upper = c.fdi / 10 <= 2;
        const std::vector<ScreenClicks::ScreenClick> clicks = JawFamilySegmentation::FootClicks(jaws, upper, c.fdi, c.clicking);
        HistoryManager::Instance().Clear();
        Geometry scene;
        JawFamilySegmentation::AddJaws(scene, jaws);
        const int index = ScannedJawsSegmentation::ToothIndex(c.fdi);
        ASSERT_TRUE(ScannedJawsSegmentation::ContourToothByClicks(scene, c.fdi, clicks));
        const std::vector<Zelk::Math::GeometryObjectPoint> alone = scene.GetToothContourOfIndex(index)->GetPoints();
        // Clicked anew each time: the contour goes, and the tooth is started again.
        scene.GetCurrentToothContours().erase(index);
        ASSERT_TRUE(JawFamilySegmentation::ContourAllTeeth(scene, jaws, c.clicking).empty());
        scene.GetCurrentToothContours().erase(index);
        ASSERT_TRUE(ScannedJawsSegmentation::ContourToothByClicks(scene, c.fdi, clicks));
        const std::vector<Zelk::Math::GeometryObjectPoint>& again = scene.GetToothContourOfIndex(index)->GetPoints();
        ASSERT_EQ(again.size(), alone.size());
        for (std::size_t k = 0; k < alone.size(); ++k)
            EXPECT_LT(Zelk::Math::PointD(again[k].position).Distance(Zelk::Math::PointD(alone[k].position)), 1e-4) << k;
        HistoryManager::Instance().Clear();
    }
}

} // namespace TracedContourFoot
