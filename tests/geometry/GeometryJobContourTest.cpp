// The teeth-segmentation job: what it refuses before touching anything, the analysis check, the
// contour search, and the rollback of a run whose step failed.
#include "zelk/geometry/Geometry.h"
#include "SceneFixtures.h"
#include "support/SceneParameters.h"

#include "zelk/brackets/ToothBracket.h"
#include "zelk/contours/ToothContour.h"
#include "zelk/geometry/GeometryJobContour.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/history/HistorySet.h"
#include "zelk/utils/Progress.h"

#include <gtest/gtest.h>

#include <memory>

using namespace SceneFixtures;
using Zelk::Geometry::GeometryJobContour;
using Zelk::History::HistoryManager;
using Zelk::History::HistorySet;

namespace {

// Passes each call on to the base class and counts the range calls. A count of 0 shows that the
// job refused before it opened its bar, which the result alone would not tell.
class CountingProgress : public Zelk::Utils::Progress {
public:
    void SetRange(int minimum, int maximum) override
    {
        Progress::SetRange(minimum, maximum);
        ++ranges;
    }
    void SetValue(int value) override { Progress::SetValue(value); }
    int ranges = 0;
};

// The tests fill this by position, so the order of the members matters: { false, true } means
// clip, and a true in fourth place means manual. A member inserted in the middle would silently
// change those cases.
struct Flags {
    bool search = false, clip = false, cones = false, manual = false, analyse = false, fromPoints = false,
         allTeeth = false;
};

bool RunJob(Geometry& scene, const Flags& f, HistorySet* set, bool handOver, CountingProgress* progress = nullptr)
{
    HistorySet dropped;
    GeometryJobContour job(&scene);
    // Reads as (set || handOver) ? set : &dropped. A given set is used whatever handOver says; no
    // set with handOver true passes null; no set with handOver false passes the local set, whose
    // steps go away with it on return.
    job.SetParameters(f.search, f.clip, f.cones, f.manual, f.analyse, f.fromPoints, f.allTeeth, set || handOver ? set : &dropped);
    job.SetProgressSink(progress);
    job.Run(nullptr, L"Conturing...");
    return job.GetResult();
}

void AddContour(Geometry& scene, int tooth)
{
    auto contour = std::make_shared<Zelk::Contours::ToothContour>(&scene);
    contour->SetToothName(static_cast<unsigned>(tooth));
    scene.GetToothContourMap()[tooth] = contour;
}

class GeometryJobContourTest : public ::testing::Test {
protected:
    // The history is one instance shared by all tests in the process, so undo counts of 0 mean
    // something only after it has been emptied.
    void SetUp() override { HistoryManager::Instance().Clear(); }
    void TearDown() override { HistoryManager::Instance().Clear(); }
};

} // namespace

TEST_F(GeometryJobContourTest, SceneWithoutContoursEndsAtOnceUnchanged)
{
    const struct Case {
        const char* name;
        Flags flags;
    } cases[] = {
        { "search", { true } },
        { "clip", { false, true } },
        { "manual", { false, false, false, true } },
        { "all teeth", { false, false, false, false, false, false, true } },
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        Geometry scene;
        CountingProgress progress;
        EXPECT_FALSE(RunJob(scene, row.flags, nullptr, true, &progress));
        EXPECT_EQ(progress.ranges, 0);
        EXPECT_EQ(scene.GetModelState(), 0);
        EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);
    }
}

TEST_F(GeometryJobContourTest, ManualModeNeedsTheCurrentToothsContour)
{
    Geometry scene;
    AddContour(scene, 5);
    // The map holds tooth 5 only. It is not empty, so the refusal comes from the missing entry for
    // tooth 6.
    SceneTest::EditParameters(scene, [&](auto& p) { p.currentContourTooth = 6; });
    CountingProgress progress;
    EXPECT_FALSE(RunJob(scene, { false, false, false, true }, nullptr, true, &progress));
    EXPECT_EQ(progress.ranges, 0);
}

TEST_F(GeometryJobContourTest, AnalysisFindsAMeasuredToothAnywhere)
{
    // The first and the last index of the 32 teeth, where a scan with a wrong bound would miss
    // one.
    for (int tooth : { 0, 31 }) {
        SCOPED_TRACE(tooth);
        Geometry scene;
        Flags analyse;
        analyse.analyse = true;
        // The same scene without a bracket must fail first, so that the later success can come
        // only from the bracket.
        EXPECT_FALSE(RunJob(scene, analyse, nullptr, false));
        auto bracket = std::make_unique<Zelk::Brackets::ToothBracket>(&scene, tooth, 0);
        for (bool& set : bracket->GetSettings().referencePointSet)
            set = true;
        bracket->GetSettings().toothMeasured = 1;
        bracket->GetSettings().longAxisPoints[0] = Zelk::Math::Point(0, 0, -10);
        bracket->GetSettings().longAxisPoints[1] = Zelk::Math::Point(0, 0, 1);
        // The scene takes the bracket over here and the local pointer is empty afterwards, so its
        // settings have to be filled before this line.
        scene.SetToothBracket(tooth, std::move(bracket));
        CountingProgress progress;
        EXPECT_TRUE(RunJob(scene, analyse, nullptr, false, &progress));
        // The bar ends at 32 for tooth 0 as well as for tooth 31, so an early find still fills it.
        EXPECT_EQ(progress.GetValue(), 32);
        // An own set that is not handed over leaves no undo step.
        EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);
    }
}

TEST_F(GeometryJobContourTest, SearchMarksTheStateAndFillsTheBar)
{
    Geometry scene;
    AddContour(scene, 3);
    HistorySet set;
    CountingProgress progress;
    Flags search;
    search.search = true;
    EXPECT_TRUE(RunJob(scene, search, &set, false, &progress));
    EXPECT_EQ(scene.GetModelState(), 3);
    EXPECT_EQ(progress.GetMaximum(), 100);
    EXPECT_EQ(progress.GetValue(), 100);
    // The search put its change of state into the caller's set; executing that set takes the state
    // from 3 back to 0.
    set.Execute();
    EXPECT_EQ(scene.GetModelState(), 0);
}

TEST_F(GeometryJobContourTest, FailedClippingSkipsConesAndUndoesTheRun)
{
    Geometry scene;
    AddContour(scene, 3);
    Flags f;
    f.search = true;
    f.clip = true;
    // The same contour passes a search on its own in the test above, so the clipping is what fails
    // here.
    EXPECT_FALSE(RunJob(scene, f, nullptr, true));
    EXPECT_EQ(scene.GetModelState(), 0); // the search's state went with the rollback
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);
}
