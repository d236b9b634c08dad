// The generated jaw family clicked wrong: a tooth given its neighbour's clicks, and a line traced
// away from the clicks it keeps. The tooth named is the one whose clicks or line are wrong.
#include "JawFamilyCases.h"

#include "zelk/contours/ToothContour.h"
#include "zelk/geometry/GeometrySegmentationSteps.h"
#include "zelk/geometry/SceneCodes.h"
#include "zelk/history/HistoryManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <sstream>
#include <vector>

using namespace JawFamilySegmentation;
using Zelk::History::HistoryManager;

// A tooth chosen wrong in the chart: 12 (or 32, 24) given the clicks of its neighbour 11 (31, 25),
// that crown clicked twice and 12's own not at all. The tooth named is the one whose clicks are
// wrong, never the neighbour clicked rightly.
TEST(JawFamilySwappedClicksTest, ATwiceClickedCrownNamesTheToothGivenTheWrongClicks)
{
    for (const auto& [wrong, right] : { std::pair { 12, 11 }, std::pair { 32, 31 }, std::pair { 24, 25 } }) {
        SCOPED_TRACE(wrong);
        Zelk::History::HistoryManager::Instance().Clear();
        const Jaws jaws(SettingNamed("plain"));
        Geometry scene;
        AddJaws(scene, jaws);
        for (const bool upper : { true, false })
            for (const GeneratedJaws::Crown& crown : jaws.Of(upper).GetCrowns())
                ASSERT_TRUE(ScannedJawsSegmentation::ContourToothByClicks(
                    scene, crown.fdi, FootClicks(jaws, upper, crown.fdi == wrong ? right : crown.fdi, { 12, 0.3 })));
        Zelk::Geometry::GeometrySegmentationSteps::AcceptToothContours(scene, nullptr);
        Zelk::History::HistoryManager::Instance().Clear();
        const ScannedJawsSegmentation::Outcome outcome = ScannedJawsSegmentation::SegmentTeeth(scene);
        std::ostringstream named;
        bool wrongNamed = false;
        for (const Zelk::Geometry::ToothCutFailure& f : outcome.failures) {
            const int fdi = (static_cast<int>(f.tooth) / 8 + 1) * 10 + static_cast<int>(f.tooth) % 8 + 1;
            named << fdi << " (reason " << static_cast<int>(f.reason) << ") ";
            EXPECT_NE(fdi, right) << "the tooth clicked rightly is not to blame";
            wrongNamed = wrongNamed || fdi == wrong;
        }
        std::cout << "[swapped] " << wrong << " given " << right << "'s clicks: named " << named.str() << "\n";
        EXPECT_TRUE(wrongNamed) << named.str();
        Zelk::History::HistoryManager::Instance().Clear();
    }
}

namespace JawFamilyClickedOutlineTests {

using Zelk::Geometry::ToothCutFailure;

int IndexOf(int fdi) { return (fdi / 10 - 1) * 8 + fdi % 10 - 1; }
int FdiOfIndex(unsigned index) { return (static_cast<int>(index) / 8 + 1) * 10 + static_cast<int>(index) % 8 + 1; }

// A traced line that strays from the clicks it was traced from (as the tracing or the settling
// once made it): tooth 32's line traced from clicks well out of its foot, or well up its crown,
// while the clicks it keeps are the user's, 0.3 mm out of the foot. Its crown is named for it,
// with a place on 32's contour, never as whole.
TEST(JawFamilyClickedOutlineTest, ACrownCutAwayFromItsClicksIsNamedWithWhy)
{
    const int strayed = 32;
    const struct {
        const char* name;
        double tracedOut;
        std::vector<ToothCutFailure::Reason> reasons;
    } cases[] = {
        { "traced 1.8 mm out, onto its neighbours",
            1.8, { ToothCutFailure::Reason::RunsOntoTooth, ToothCutFailure::Reason::StraysFromClicks } },
        { "traced 1.5 mm up its crown", -1.5, { ToothCutFailure::Reason::StraysFromClicks } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        HistoryManager::Instance().Clear();
        const Jaws jaws(SettingNamed("plain"));
        Geometry scene;
        AddJaws(scene, jaws);
        for (const bool upper : { true, false }) {
            for (const GeneratedJaws::Crown& crown : jaws.Of(upper).GetCrowns()) {
                std::vector<Zelk::Math::GeometryObjectPoint> clicks;
                ASSERT_TRUE(ScannedJawsSegmentation::ContourToothByClicks(scene, crown.fdi, FootClicks(jaws, upper, crown.fdi, { 12, 0.3 }), &clicks));
                if (crown.fdi != strayed)
                    continue;
                // The line itself that far out or up, whatever the tracing would make of clicks
                // there: the points of a close ring round the foot at that distance.
                Zelk::Contours::ToothContour* contour = scene.GetToothContourOfIndex(IndexOf(crown.fdi));
                contour->GetPoints() = Picked(scene, FootClicks(jaws, upper, crown.fdi, { 60, c.tracedOut }), upper);
                std::vector<Zelk::Math::PointD> kept;
                for (const Zelk::Math::GeometryObjectPoint& p : clicks)
                    kept.emplace_back(p.position);
                contour->SetClicks(kept);
            }
        }
        Zelk::Geometry::GeometrySegmentationSteps::AcceptToothContours(scene, nullptr);
        HistoryManager::Instance().Clear();
        const ScannedJawsSegmentation::Outcome outcome = ScannedJawsSegmentation::SegmentTeeth(scene);
        std::ostringstream named;
        bool strayedNamed = false;
        for (const std::vector<ToothCutFailure>* list : { &outcome.failures, &outcome.crownDefects })
            for (const ToothCutFailure& f : *list) {
                const int fdi = FdiOfIndex(f.tooth);
                named << fdi << " (reason " << static_cast<int>(f.reason) << ", onto "
                      << (f.otherTooth >= 0 ? FdiOfIndex(static_cast<unsigned>(f.otherTooth)) : 0) << ") ";
                if (fdi != strayed)
                    continue;
                strayedNamed = true;
                EXPECT_NE(std::find(c.reasons.begin(), c.reasons.end(), f.reason), c.reasons.end()) << named.str();
                if (f.reason == ToothCutFailure::Reason::RunsOntoTooth) {
                    const int onto = FdiOfIndex(static_cast<unsigned>(f.otherTooth));
                    EXPECT_TRUE(onto == 31 || onto == 33) << onto;
                }
            }
        std::cout << "[strayed] " << c.name << ": named " << named.str() << "\n";
        EXPECT_TRUE(strayedNamed) << named.str();
        HistoryManager::Instance().Clear();
    }
}

} // namespace JawFamilyClickedOutlineTests
