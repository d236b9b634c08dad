// A user who segments only some teeth of the scanned jaws: the others are left as they are, and
// neither the cut nor the log counts them as failures.
#include "ScannedJawsSegmentation.h"

#include "support/LogCapture.h"
#include "zelk/geometry/GeometrySegmentationSteps.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/history/HistorySet.h"

#include <gtest/gtest.h>

#include <vector>

using namespace ScannedJawsSegmentation;

TEST(FewTeethSegmentationTest, ThreeCrownsClickedAreCutAndTheOthersLogNoFailure)
{
    Zelk::History::HistoryManager::Instance().Clear();
    Geometry scene;
    AddJaws(scene);
    const GeometryObject* upper = scene.GetGeometryObjectOfType(0);
    ASSERT_NE(upper, nullptr);
    ZelkTest::LogFileCapture log;
    for (const int fdi : { 11, 12, 13 })
        ASSERT_TRUE(ContourTooth(scene, fdi, FootClicks(*upper, true, fdi, { 12, 0.3 }))) << fdi;
    // Next after the lower teeth, none of them clicked: the contours of all teeth are made.
    Zelk::History::HistorySet set;
    ASSERT_TRUE(Zelk::Geometry::GeometrySegmentationSteps::ContourAllTeeth(scene, &set));
    const Outcome cut = SegmentTeeth(scene);
    EXPECT_TRUE(cut.result) << QString::fromStdWString(cut.failedNames).toStdString();
    EXPECT_EQ(cut.cutTeeth, (std::vector<int> { 11, 12, 13 }));
    EXPECT_EQ(log.Count("failed at"), 0u) << log.Read();
    Zelk::History::HistoryManager::Instance().Clear();
}
