/*
 * Runs the tooth analyses on a test scene, a table from id to measurement that each test fills
 * with widths, absent teeth or nothing. An analysis reads the scene in Calculate and keeps its
 * results until the next call, so a changed table needs a new Calculate. Contact scores, model
 * rows and single distances are read from the scene directly. Missing measurements lead to 0, -1
 * or the text "incomplete", depending on the result asked for.
 */
#include "zelk/history/HistoryManager.h"
#include "zelk/history/HistoryUpdateCounter.h"
#include "zelk/math/Point.h"
#include "zelk/measurements/AnterioAnalyse.h"
#include "zelk/measurements/BoltonAnalyse.h"
#include "zelk/measurements/KorkhausAnalyse.h"
#include "zelk/measurements/LundstromAnalyse.h"
#include "zelk/measurements/MeasurementScene.h"
#include "zelk/measurements/ModellAnalyse.h"
#include "zelk/measurements/PARIndexAnalyse.h"
#include "zelk/measurements/PointToPTPMeasurement.h"
#include "zelk/measurements/PointToPointMeasurement.h"
#include "zelk/measurements/PontAnalyse.h"
#include "zelk/measurements/PopovithAnalyse.h"
#include "zelk/measurements/TonnAnalyse.h"

#include "support/ToothTableScene.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>

using namespace Zelk::Measurements;
using Zelk::Math::Point;

using ZelkTest::TableScene;

TEST(AnalyseCalculateTest, BoltonIndicesAndTheirNorms)
{
    TableScene scene;
    // Upper: anterior 46.0, posterior 44.0; lower: anterior 35.5, posterior 46.5.
    scene.SetWidths({ 0, 1, 2, 8, 9, 10 }, 46.0f / 6.0f);
    scene.SetWidths({ 3, 4, 5, 11, 12, 13 }, 44.0f / 6.0f);
    scene.SetWidths({ 16, 17, 18, 24, 25, 26 }, 35.5f / 6.0f);
    scene.SetWidths({ 19, 20, 21, 27, 28, 29 }, 46.5f / 6.0f);
    BoltonAnalyse bolton(&scene);
    bolton.Calculate();
    ASSERT_TRUE(bolton.IsCalculated());
    // 82 / 90 gives 91.11 percent, 0.19 below the norm of 91.3. The same norm turns 90 into an
    // expected lower sum of 82.17, and 82 into an expected upper sum of 89.81. The partial index
    // is 35.5 / 46, from the front teeth alone.
    EXPECT_NEAR(bolton.GetEntireIndex(), 91.11f, 0.005f);
    EXPECT_NEAR(bolton.GetEntireIndexDeviation(), -0.19f, 0.005f);
    EXPECT_NEAR(bolton.GetEntireMaxillaSum(), 90.0f, 1e-4f);
    EXPECT_NEAR(bolton.GetEntireMandibleSum(), 82.0f, 1e-4f);
    EXPECT_NEAR(bolton.GetEntireMandibleExpected(), 82.17f, 0.005f);
    EXPECT_NEAR(bolton.GetEntireMandibleExcess(), -0.17f, 0.005f);
    EXPECT_NEAR(bolton.GetEntireMaxillaExpected(), 89.81f, 0.005f);
    EXPECT_NEAR(bolton.GetEntireMaxillaExcess(), 0.19f, 0.005f);
    EXPECT_NEAR(bolton.GetPartialIndex(), 77.17f, 0.005f);
    EXPECT_EQ(bolton.GetEntireIndexText(), L"91.11");

    // A lower premolar still unmeasured: the entire index cannot be formed, the partial one can.
    scene.table.erase(20);
    // The results of the first run stay until this call, which must also clear the old entire
    // values.
    bolton.Calculate();
    EXPECT_EQ(bolton.GetEntireIndexText(), L"incomplete");
    EXPECT_EQ(bolton.GetEntireIndex(), 0.0f);
    EXPECT_EQ(bolton.GetEntireIndexDeviation(), 0.0f);
    EXPECT_EQ(bolton.GetEntireMaxillaSum(), 0.0f);
    EXPECT_NEAR(bolton.GetPartialIndex(), 77.17f, 0.005f);
    // One index that cannot be formed is enough for this, even though the partial one is valid.
    EXPECT_FALSE(bolton.IsCalculated());
}

TEST(AnalyseCalculateTest, RunningAnalysesChangesNothing)
{
    TableScene scene;
    scene.SetWidth(0, 8.5f); // one tooth measured, the others not
    BoltonAnalyse bolton(&scene);
    LundstromAnalyse lundstrom(&scene);
    // The second run would meet any change the first had left in the table.
    for (int run = 0; run < 2; ++run) {
        bolton.Calculate();
        lundstrom.Calculate();
    }
    for (const auto& entry : scene.table) {
        SCOPED_TRACE(entry.first);
        EXPECT_FALSE(entry.second->IsSkipped()) << "an unmeasured tooth is not absent";
    }
    EXPECT_EQ(scene.notifications, 0);
    EXPECT_EQ(bolton.GetEntireIndexText(), L"incomplete");
    EXPECT_EQ(bolton.GetPartialIndexText(), L"incomplete");
}

TEST(AnalyseCalculateTest, AbsentTeethCountAsMeasuredWithWidthZero)
{
    TableScene scene;
    scene.SetWidths({ 0, 1, 2, 8, 9, 10, 16, 17, 18, 24, 25, 26 }, 7.0f);
    scene.SetWidths({ 3, 4, 5, 11, 12, 13, 19, 20, 21, 27, 28, 29 }, 7.0f);
    scene.SetAbsent(19);
    BoltonAnalyse bolton(&scene);
    bolton.Calculate();
    EXPECT_TRUE(bolton.IsEntireComplete());
    // Eleven teeth of 7.0 remain, which makes 77.
    EXPECT_NEAR(bolton.GetEntireMandibleSum(), 77.0f, 1e-4f);
}

TEST(AnalyseCalculateTest, TonnPontKorkhausPopovich)
{
    TableScene scene;
    scene.SetWidths({ 0, 1, 8, 9 }, 30.0f / 4.0f);
    scene.SetWidths({ 16, 17, 24, 25 }, 22.5f / 4.0f);
    TonnAnalyse tonn(&scene);
    tonn.Calculate();
    // 22.5 / 30 gives 75 percent. The expected sums use 0.74: 22.5 / 0.74 is 30.41, and 30 * 0.74
    // is 22.2.
    EXPECT_NEAR(tonn.ratio, 75.0f, 1e-4f);
    EXPECT_NEAR(tonn.expectedUpperSum, 30.41f, 0.005f);
    EXPECT_NEAR(tonn.expectedLowerSum, 22.2f, 1e-4f);

    scene.SetWidths({ 0, 1, 8, 9 }, 34.0f / 4.0f);
    scene.SetWidth(49, 41.0f);
    PontAnalyse pont(&scene);
    pont.Calculate();
    // The upper incisors add up to 34: 34 / 0.85 is 40, and 34 / 0.65 is 52.31. Id 49 holds the
    // measured front width, so 41 - 40 leaves 1.
    EXPECT_NEAR(pont.expectedAnteriorWidth, 40.0f, 1e-4f);
    EXPECT_NEAR(pont.expectedPosteriorWidth, 52.31f, 0.005f);
    EXPECT_NEAR(pont.upperAnteriorDeviation, 1.0f, 1e-4f);
    EXPECT_EQ(pont.upperPosteriorWidth, 0.0f) << "16 to 26 not measured";
    // The deviation is formed even from an unmeasured width, which reads 0, so it becomes the
    // whole expected width with a minus sign. Look at the width before using it.
    EXPECT_NEAR(pont.upperPosteriorDeviation, -52.31f, 0.005f);

    KorkhausAnalyse korkhaus(&scene);
    korkhaus.Calculate();
    EXPECT_NEAR(korkhaus.expectedUpperLength, 20.0f, 1e-4f);
    EXPECT_NEAR(korkhaus.expectedLowerLength, 18.0f, 1e-4f);

    scene.SetWidths({ 16, 17, 24, 25 }, 6.0f);
    PopovithAnalyse popovich(&scene);
    popovich.Calculate();
    EXPECT_NEAR(popovich.expectedUpperSegment, 23.0f, 1e-4f);
    EXPECT_NEAR(popovich.expectedLowerSegment, 22.0f, 1e-4f);
    EXPECT_NEAR(popovich.upperRightDeviation, -23.0f, 1e-4f) << "a segment not measured reads 0";

    // One needed width missing leaves every result at 0.
    scene.table.erase(9);
    tonn.Calculate();
    pont.Calculate();
    korkhaus.Calculate();
    EXPECT_EQ(tonn.ratio, 0.0f);
    EXPECT_EQ(pont.expectedAnteriorWidth, 0.0f);
    // Id 49 is still measured, but without an expected width its deviation is cleared too.
    EXPECT_EQ(pont.upperAnteriorDeviation, 0.0f);
    EXPECT_EQ(korkhaus.expectedUpperLength, 0.0f);
}

TEST(AnalyseCalculateTest, AnterioSpacesAgainstWidths)
{
    TableScene scene;
    scene.SetWidths({ 0, 1, 2, 3, 4, 8, 9, 10, 11, 12 }, 7.0f);
    scene.SetWidths({ 16, 17, 18, 19, 20, 24, 25, 26, 27, 28 }, 6.0f);
    scene.SetWidths({ 44, 45 }, 22.0f);
    scene.SetWidths({ 46, 47 }, 17.0f);
    scene.SetWidths({ 34, 35 }, 14.5f);
    scene.SetWidths({ 40, 41 }, 12.0f);
    AnterioAnalyse anterio(&scene);
    anterio.Calculate();
    // Ids 44 and 45 each give 22 for three teeth of 7, so +1 a side. The incisors of both sides
    // count together: 2 * 14.5 - 4 * 7 is 1, and the total is 1 + 1 + 1. In the lower jaw 17 - 18
    // is -1, and 2 * 12 - 4 * 6 is 0.
    EXPECT_NEAR(anterio.maxilla.differencePC, 1.0f, 1e-4f);
    EXPECT_NEAR(anterio.maxilla.differenceI, 1.0f, 1e-4f);
    EXPECT_NEAR(anterio.maxilla.differenceTotal, 3.0f, 1e-4f);
    EXPECT_NEAR(anterio.mandible.differencePC, -1.0f, 1e-4f);
    EXPECT_NEAR(anterio.mandible.differenceI, 0.0f, 1e-4f);
    EXPECT_NEAR(anterio.anteriorRatio, 600.0f / 7.0f, 1e-3f);
    // An upper front sum of 42 calls for 42 * 0.772, about 32.42, in the lower jaw; less the 36
    // present, that is about -3.58.
    EXPECT_NEAR(anterio.maxilla.caninePremolarCorrection, 42.0f * 0.772f - 36.0f, 1e-4f);
}

TEST(AnalyseCalculateTest, LundstromSegments)
{
    TableScene scene;
    // The upper teeth add up to 52.0; six segments of 9.0 give +2.0.
    scene.SetWidths({ 0, 1, 2, 3, 4, 5, 8, 9, 10, 11, 12, 13 }, 52.0f / 12.0f);
    scene.SetWidths({ 136, 137, 138, 139, 140, 141 }, 9.0f);
    LundstromAnalyse lundstrom(&scene);
    lundstrom.Calculate();
    EXPECT_NEAR(lundstrom.maxillaDiscrepancy, 2.0f, 1e-4f);
    // A segment covers two teeth, so it has 9 less two widths to spare, about 0.33, and six of
    // these make up the 2.0.
    EXPECT_NEAR(lundstrom.maxilla[0], 9.0f - 2.0f * 52.0f / 12.0f, 1e-4f);
    EXPECT_NEAR(lundstrom.GetMaxillaRightSum() + lundstrom.GetMaxillaLeftSum(), 2.0f, 1e-4f);
    EXPECT_EQ(lundstrom.mandibleDiscrepancy, 0.0f);
    EXPECT_EQ(lundstrom.GetMandibleRightSum(), 0.0f);

    // A segment not measured: no discrepancy, the other segments still give theirs.
    scene.table.erase(141);
    lundstrom.Calculate();
    EXPECT_EQ(lundstrom.maxillaDiscrepancy, 0.0f);
    // Ids 136 to 141 fill entries 0 to 5 in order, so losing 141 clears the last one.
    EXPECT_EQ(lundstrom.maxilla[5], 0.0f);
    EXPECT_NEAR(lundstrom.maxilla[4], 9.0f - 2.0f * 52.0f / 12.0f, 1e-4f);
    // A tooth not measured clears its segment and the discrepancy.
    scene.SetWidth(141, 9.0f);
    scene.table.erase(4);
    lundstrom.Calculate();
    EXPECT_EQ(lundstrom.maxillaDiscrepancy, 0.0f);
    EXPECT_EQ(lundstrom.maxilla[0], 0.0f);
    EXPECT_NE(lundstrom.maxilla[1], 0.0f);
    // The mandible counts from S6 at 142 to S1 at 147.
    scene.SetWidths({ 28, 29 }, 5.0f);
    scene.SetWidth(147, 11.0f);
    lundstrom.Calculate();
    // 11 - 2 * 5 is 1. Entry 0 takes the highest id, the reverse of the upper jaw, and does not
    // wait for the other segments.
    EXPECT_NEAR(lundstrom.mandible[0], 1.0f, 1e-4f);
}

TEST(AnalyseCalculateTest, DistancesOnlyOfPointToPointMeasurements)
{
    TableScene scene;
    scene.SetWidth(54, 2.5f);
    // This entry exists but is of another kind, so it has no distance to give and reads 0.
    scene.table[52] = std::make_shared<PointToPTPMeasurement>(50);
    BoltonAnalyse analyse(&scene);
    EXPECT_NEAR(analyse.GetToothMeasurementDistance(54), 2.5f, 1e-6f);
    EXPECT_EQ(analyse.GetToothMeasurementDistance(52), 0.0f);
    EXPECT_EQ(analyse.GetToothMeasurementDistance(55), 0.0f) << "one without points";
    // Without a scene the lookups must answer "not measured" and 0 instead of following the null
    // pointer.
    BoltonAnalyse alone(nullptr);
    EXPECT_FALSE(alone.IsToothMeasured(0));
    EXPECT_EQ(alone.GetToothMeasurementValue(0), 0.0f);
}

TEST(AnalyseCalculateTest, PARContactScoresUseThePublishedBoundaries)
{
    TableScene scene;
    PARIndexAnalyse par(&scene);
    struct Row {
        float distance;
        int score;
    };
    // A limit belongs to the lower score: 1.0 still gives 0, 2.0 gives 1 and 8.0 gives 3.
    const Row rows[] = { { 0.8f, 0 }, { 1.0f, 0 }, { 1.5f, 1 }, { 2.0f, 1 }, { 3.0f, 2 }, { 6.0f, 3 }, { 8.0f, 3 },
        { 9.0f, 4 } };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.distance);
        scene.SetWidth(54, row.distance);
        EXPECT_EQ(par.GetContactScore(54), row.score);
    }
    // Measured parallel to the occlusal plane: a step in height does not count.
    Measurement& contact = *scene.GetToothMeasurement(54);
    // contact refers to the scene's own measurement, so the next score sees the change. Offsets of
    // 0.6 and 0.7 come to about 0.92, within the 1.0 that scores 0; with the 5.0 in height it
    // would be about 5.1.
    contact.GetPoints()[1].point.position = Point(0.6f, 0.7f, 5.0f);
    EXPECT_EQ(par.GetContactScore(54), 0);
    EXPECT_EQ(par.GetContactScore(60), -1) << "not measured is not scored";
    scene.SetAbsent(60);
    EXPECT_EQ(par.GetContactScore(60), 0) << "an absent tooth leaves no gap to score";
}

TEST(AnalyseCalculateTest, PARWithNothingMeasuredIsIncomplete)
{
    TableScene scene;
    PARIndexAnalyse par(&scene);
    par.Calculate();
    for (int item = 0; item < PARIndexAnalyse::kItemCount; ++item)
        EXPECT_EQ(par.GetItem(item), -1) << "item " << item + 1;
    EXPECT_FALSE(par.IsComplete());
    // The -1 of unscored items is not added in, so a sum of 0 means nothing unless IsComplete is
    // true.
    EXPECT_EQ(par.GetSum(), 0);
    EXPECT_EQ(par.GetSumText(), L"incomplete");

    // Every contact 1.5 mm, every entry given: the segments score 3 and 5 points.
    for (unsigned id = 54; id <= 75; ++id)
        scene.SetWidth(id, 1.5f);
    par.SetRightBuccalOcclusion(1, 0, 2);
    par.SetOverjet(0, 1, 2);
    par.SetOverbite(-1, 2, -1);
    par.SetCenterline(1);
    par.SetLeftBuccalOcclusion(0, 0, 0);
    par.Calculate();
    // Each contact scores 1, so the 22 ids give 3 + 5 + 3 twice. Then come the right side 1 + 0 +
    // 2, the overjet 0 + 1 + 2, the overbite 2, the centerline 1 and the left side 0: 22 + 9 is
    // 31.
    const int expected[PARIndexAnalyse::kItemCount] = { 3, 5, 3, 3, 5, 3, 3, 3, 2, 1, 0 };
    for (int item = 0; item < PARIndexAnalyse::kItemCount; ++item)
        EXPECT_EQ(par.GetItem(item), expected[item]) << "item " << item + 1;
    EXPECT_TRUE(par.IsComplete());
    EXPECT_EQ(par.GetSumText(), L"31");
    // No open bite: the overbite item is 0 whatever the overbite entry holds.
    par.SetOverbite(0, 3, -1);
    par.Calculate();
    EXPECT_EQ(par.GetItem(8), 0);
    // With 1 in the first entry the item is taken from the third, 2, and the 3 is passed over.
    par.SetOverbite(1, 3, 2);
    par.Calculate();
    EXPECT_EQ(par.GetItem(8), 2) << "open bite from a measurement";
    // The cross-bite score alone, without the from-measurement flag, gives no overjet item.
    par.SetOverjet(-1, 1, 2);
    par.Calculate();
    EXPECT_EQ(par.GetItem(7), -1);
}

TEST(AnalyseCalculateTest, PAREntriesAreUndoneStepByStep)
{
    auto& history = Zelk::History::HistoryManager::Instance();
    // The history is shared by the whole process. It is emptied here so that the counts start at
    // 0, and again at the end so that no step for the local par is left behind.
    history.Clear();
    TableScene scene;
    PARIndexAnalyse par(&scene);
    par.SetCenterline(2);
    par.SetCenterline(2);
    EXPECT_EQ(history.GetUndoCount(), 1) << "an unchanged value is no step";
    par.SetRightBuccalOcclusion(1, 0, 2);
    EXPECT_EQ(history.GetUndoCount(), 2);
    // Three values set in one call make one step and one notification.
    EXPECT_EQ(scene.notifications, 2);
    history.Undo();
    // Entries 0 to 2 hold the right side and 9 the centerline. The latest step is undone first and
    // brings back the -1 of a value not yet given.
    EXPECT_EQ(par.GetScores()[0], -1);
    EXPECT_EQ(par.GetScores()[9], 2);
    history.Undo();
    EXPECT_EQ(par.GetScores()[9], -1);
    history.Redo();
    history.Redo();
    EXPECT_EQ(par.GetScores()[2], 2);
    history.Clear();
}

TEST(AnalyseCalculateTest, ModellRowsFromTheAutomaticModelMeasurement)
{
    TableScene scene;
    ModellAnalyse modell(&scene);
    scene.SetWidth(133, 44.0f);
    // The row is the difference of two ids, 44 - 40.5 or 3.5. With one of them missing it reads 0,
    // not 44.
    EXPECT_EQ(modell.GetTransverseDiscrepancy().measured, 0.0f) << "id 129 not measured";
    scene.SetWidth(129, 40.5f);
    const ModellAnalyse::Row row = modell.GetTransverseDiscrepancy();
    EXPECT_NEAR(row.measured, 3.5f, 1e-5f);
    EXPECT_EQ(row.expected, 4.0f);
    // 3.5 is 0.5 below the expected 4 and still counts as no deviation.
    EXPECT_EQ(row.deviation, 0.0f);
    EXPECT_EQ(modell.GetTranspalatinalWidth().expected, 37.0f);
    EXPECT_EQ(modell.GetTranspalatinalWidth().measured, 0.0f);
}
