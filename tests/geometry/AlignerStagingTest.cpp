// Aligner staging: the positions each tooth gets from its movement between the layouts, the jaws'
// position names, and one undo step for the lot.
#include "support/SceneParameters.h"
#include "zelk/geometry/Geometry.h"
#include "SceneFixtures.h"
#include "support/TempDir.h"

#include "zelk/geometry/AlignerStaging.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/math/Matrix.h"

#include <QCoreApplication>
#include <QTranslator>

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

using namespace SceneFixtures;
using Zelk::Geometry::AlignerStagingOptions;
using Zelk::Geometry::ChooseAlignerPositions;
using Zelk::Geometry::StageAligners;
using Zelk::Geometry::StagedJaws;
using Zelk::Geometry::StepPair;
using Zelk::History::HistoryManager;
using Zelk::Math::Matrix;

namespace {

// Tests add teeth with AddMovedTooth, call MakeLayouts once and then stage. The history is one
// instance shared by the whole process, so it is cleared on both sides of a test; otherwise undo
// steps of another test would be counted here.
class AlignerStagingTest : public ::testing::Test {
protected:
    void SetUp() override { HistoryManager::Instance().Clear(); }
    void TearDown() override { HistoryManager::Instance().Clear(); }

    // A bracketed tooth moved from where it stands in the initial layout to the final one.
    GeometryObject* AddMovedTooth(int index, const Matrix& final)
    {
        GeometryObject* tooth = AddBracketMeasuredTooth(m_scene, index);
        // Only noted here; the tooth stays at its start until MakeLayouts has recorded the
        // layouts.
        m_moves.emplace_back(tooth, final);
        return tooth;
    }
    void MakeLayouts()
    {
        // Must come before the loop: it records the teeth where they stand now as the initial
        // layout. With the teeth moved first, start and end would be the same and there would be
        // no movement to stage.
        m_scene.InitializeNamedMatrices(nullptr);
        for (auto& [tooth, final] : m_moves)
            tooth->SetMatrix(final);
    }
    static AlignerStagingOptions Options(StagedJaws jaws, double maxMove = 0.25, double maxRotation = 2.0)
    {
        AlignerStagingOptions options;
        options.jaws = jaws;
        options.maxMove = maxMove;
        options.maxRotation = maxRotation;
        return options;
    }

    Geometry m_scene;
    std::vector<std::pair<GeometryObject*, Matrix>> m_moves;
};

Matrix Moved(float x)
{
    Matrix m;
    m.Translate(x, 0.0f, 0.0f);
    return m;
}

Matrix TurnedAboutX(float degrees)
{
    Matrix m;
    m.RotateX(degrees);
    return m;
}

// A map runs in key order, so the names come out in the order of the positions; the keys
// themselves are not compared.
std::vector<std::wstring> Names(const std::map<std::int32_t, std::wstring>& names)
{
    std::vector<std::wstring> list;
    for (const auto& entry : names)
        list.push_back(entry.second);
    return list;
}

} // namespace

TEST_F(AlignerStagingTest, AStraightMillimetreAtAQuarterGivesFiveEvenPositionsByTheSimultaneousSchedule)
{
    GeometryObject* tooth = AddMovedTooth(0, Moved(1.0f));
    MakeLayouts();
    // 1 mm at no more than 0.25 mm a step takes four steps, and with the initial position that
    // makes five. A step may be as large as the limit.
    const auto result = StageAligners(m_scene, Options(StagedJaws::Both), nullptr);
    EXPECT_TRUE(result.teethWithoutMeasurements.empty());
    EXPECT_EQ(result.upperPositions, 5);
    const auto& matrices = tooth->GetMoveableParameters().alignerMatrices;
    ASSERT_EQ(matrices.size(), 5u);
    const double expected[] = { 0.0, 0.25, 0.5, 0.75, 1.0 };
    // Element 12 of a matrix is its x translation. Steps are counted in thousandths of the whole
    // movement, here 0.001 mm each, so the tolerance allows for five of them.
    for (int i = 0; i < 5; ++i)
        EXPECT_NEAR(matrices.at(i)[12], expected[i], 0.005) << i;
    EXPECT_EQ(Names(m_scene.GetParameters().alignerMapA),
        std::vector<std::wstring>({ L"Initial upper position", L"Upper Aligner position - 1",
            L"Upper Aligner position - 2", L"Upper Aligner position - 3", L"Upper Aligner position - 4" }));
    // Both jaws were asked for, but the scene has no lower tooth, so the lower jaw gets no names,
    // not even an initial one.
    EXPECT_TRUE(m_scene.GetParameters().alignerMapB.empty());
    // 1000 is the end of the step scale, which is the final layout.
    EXPECT_EQ(m_scene.GetSetupStep(), 1000);
    EXPECT_EQ(m_scene.GetSelectedToothStep(), 1000);
    // The teeth stand where they stood, in the final layout.
    EXPECT_NEAR(tooth->GetMatrix()[12], 1.0, 1e-6);
}

TEST_F(AlignerStagingTest, PositionCountsByMovementAndThreshold)
{
    struct Row {
        const char* name;
        Matrix final;
        double maxMove;
        std::size_t positions;
    };
    // 10 degrees at 2 a step take five steps, so six positions. A still tooth keeps its first and
    // last position, hence two. A limit of 0 can never be met, yet the search must end: the scale
    // from 0 to 1000 bounds it, and the list comes to 1002.
    const Row rows[] = {
        { "a pure 10-degree turn at 2 degrees", TurnedAboutX(10.0f), 0.25, 6 },
        { "a still tooth", Matrix(), 0.25, 2 },
        { "max move 0", Moved(1.0f), 0.0, 1002 },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A scene of its own for each row, so neither positions nor names carry over from the row
        // before.
        Geometry scene;
        GeometryObject* tooth = AddBracketMeasuredTooth(scene, 0);
        scene.InitializeNamedMatrices(nullptr);
        tooth->SetMatrix(row.final);
        StageAligners(scene, Options(StagedJaws::Both, row.maxMove), nullptr);
        EXPECT_EQ(tooth->GetMoveableParameters().alignerMatrices.size(), row.positions);
        EXPECT_EQ(scene.GetParameters().alignerMapA.size(), row.positions);
    }
}

TEST(AlignerPositionsTest, FewestPairsWinsAndTiesGoToSimultaneousThenRotationFirst)
{
    // One jump of the displacement once t + r reaches 1000; the simultaneous schedule also meets a
    // second jump at (800, 800) in the second case.
    struct Row {
        const char* name;
        bool secondJump;
        std::vector<StepPair> positions;
    };
    // In a pair the translation comes first and the rotation second, in thousandths. In the first
    // row the simultaneous schedule meets the jump at (500, 500) and needs three positions, which
    // no schedule beats. In the second row it also needs one at (800, 800), making four, so the
    // rotation-first schedule wins with three: its rotation runs ahead and the sum reaches 1000 at
    // (333, 667).
    const Row rows[] = {
        { "equal counts", false, { { 0, 0 }, { 500, 500 }, { 1000, 1000 } } },
        { "rotation-first before translation-first", true, { { 0, 0 }, { 333, 667 }, { 1000, 1000 } } },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Stands in for a tooth's movement: it gives the displacement and the turn reached at a
        // pair. The turn stays 0, so only the limit of 0.5 matters; a jump of 1 exceeds it and
        // can't be split, so a position falls right on the jump.
        const auto change = [&row](const StepPair& p, float& d, float& degrees) {
            d = (p.first + p.second >= 1000 ? 1.0f : 0.0f)
                + (row.secondJump && p.first == p.second && p.first >= 800 ? 1.0f : 0.0f);
            degrees = 0.0f;
        };
        // Calls the choice directly, without a scene, so the expected pairs depend on the made-up
        // movement alone.
        EXPECT_EQ(ChooseAlignerPositions(change, 0.5, 2.0), row.positions);
    }
}

TEST_F(AlignerStagingTest, OneJawStagedGivesTheOtherItsInitialPositionWhenItHasNone)
{
    for (StagedJaws jaws : { StagedJaws::Upper, StagedJaws::Lower }) {
        SCOPED_TRACE(static_cast<int>(jaws));
        Geometry scene;
        GeometryObject* upper = AddBracketMeasuredTooth(scene, 0);
        // Index 0 is an upper tooth and index 16 a lower one. Both are moved by the same 1 mm
        // below, so a single position in one jaw comes from the choice of jaw and not from a lack
        // of movement.
        GeometryObject* lower = AddBracketMeasuredTooth(scene, 16);
        scene.InitializeNamedMatrices(nullptr);
        upper->SetMatrix(Moved(1.0f));
        lower->SetMatrix(Moved(1.0f));
        StageAligners(scene, Options(jaws), nullptr);
        const bool upperStaged = jaws == StagedJaws::Upper;
        GeometryObject* still = upperStaged ? lower : upper;
        const auto& stillNames = upperStaged ? scene.GetParameters().alignerMapB : scene.GetParameters().alignerMapA;
        EXPECT_EQ(Names(stillNames),
            std::vector<std::wstring>({ upperStaged ? L"Initial lower position" : L"Initial upper position" }));
        ASSERT_EQ(still->GetMoveableParameters().alignerMatrices.size(), 1u);
        // The one position is the tooth's place in the initial layout, not where it stands now, 1
        // mm further on.
        EXPECT_EQ(still->GetMoveableParameters().alignerMatrices.at(0), still->GetSetupMatrix(0, 0));
        const auto& stagedNames = upperStaged ? scene.GetParameters().alignerMapA : scene.GetParameters().alignerMapB;
        EXPECT_EQ(stagedNames.size(), 5u);
    }
}

TEST_F(AlignerStagingTest, OneUndoStepPutsBackTheMatricesAndNamesItReplaced)
{
    GeometryObject* tooth = AddMovedTooth(0, Moved(1.0f));
    MakeLayouts();
    // Positions edited in the aligners tab.
    const std::map<int, Matrix> edited { { 0, Matrix() }, { 1, Moved(0.7f) } };
    tooth->GetMoveableParameters().alignerMatrices = edited;
    // The names, like the matrices above, are set without an undo step, so the count of 1 below
    // belongs to the staging alone.
    SceneTest::Unrecorded(ParametersOf(m_scene), [&](auto& s) { s.SetAlignerMapA({ { 0, L"Start" }, { 1, L"Edited" } }); });
    SceneTest::Unrecorded(ParametersOf(m_scene), [&](auto& s) { s.SetAlignerMapB({ { 0, L"Lower start" } }); });

    StageAligners(m_scene, Options(StagedJaws::Both), nullptr);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    EXPECT_EQ(tooth->GetMoveableParameters().alignerMatrices.size(), 5u);
    HistoryManager::Instance().Undo();
    EXPECT_EQ(tooth->GetMoveableParameters().alignerMatrices, edited);
    EXPECT_EQ(Names(m_scene.GetParameters().alignerMapA), std::vector<std::wstring>({ L"Start", L"Edited" }));
    // The lower names must come back too, although the scene has no lower tooth: the undo step
    // covers both jaws' names.
    EXPECT_EQ(Names(m_scene.GetParameters().alignerMapB), std::vector<std::wstring>({ L"Lower start" }));
    // Five matrices again, in place of the two edited ones that the undo had put back.
    HistoryManager::Instance().Redo();
    EXPECT_EQ(tooth->GetMoveableParameters().alignerMatrices.size(), 5u);
}

TEST_F(AlignerStagingTest, AToothWithoutMeasurementsIsStagedByItsBoxAndNamed)
{
    // No bracket, and a bracket whose long axis is not measured.
    GeometryObject* bare = AddObject(m_scene, Zelk::Geometry::GetTypeOfToothIndex(1));
    // Gives the tooth a mesh with a box, which is all the staging has to go by when there is no
    // bracket.
    FillCube(*bare, 1.0f, Point(0, 0, 0));
    GeometryObject* unmeasured = AddBracketMeasuredTooth(m_scene, 2);
    // The bracket stays but counts as not measured, so the tooth must be treated like the one
    // without a bracket.
    m_scene.GetToothBracket(2)->GetSettings().toothMeasured = 0;
    GeometryObject* measured = AddMovedTooth(3, Moved(1.0f));
    MakeLayouts();
    const auto result = StageAligners(m_scene, Options(StagedJaws::Both), nullptr);
    // Teeth are reported by type, not by index, in the order of their indices; the measured tooth
    // is not among them.
    EXPECT_EQ(result.teethWithoutMeasurements, std::vector<int>({ bare->GetType(), unmeasured->GetType() }));
    for (GeometryObject* tooth : { bare, unmeasured }) {
        const auto& matrices = tooth->GetMoveableParameters().alignerMatrices;
        // Not one turn of 90 degrees at the first pair: the tooth does not move between steps.
        ASSERT_EQ(matrices.size(), 2u);
        // Axes taken from a box must still give usable numbers: all 16 elements of each matrix are
        // checked for NaN.
        for (const auto& entry : matrices)
            for (int i = 0; i < 16; ++i)
                EXPECT_FALSE(std::isnan(entry.second[i]));
    }
    // Each tooth has its own number of positions: in the same run this one gets five and the still
    // ones two.
    EXPECT_EQ(measured->GetMoveableParameters().alignerMatrices.size(), 5u);
}

// The positions are named in the program's language when they are made; a study keeps the names it
// was staged with, whatever language opens it.
TEST_F(AlignerStagingTest, PositionNamesAreMadeInTheProgramsLanguage)
{
    // At the default 0.25 mm a step, 0.5 mm takes two steps and so three upper names, while 0.25
    // mm takes one step and so two lower names: the jaws are counted apart.
    AddMovedTooth(0, Moved(0.5f));
    AddMovedTooth(16, Moved(0.25f));
    MakeLayouts();
    QTranslator polish;
    ASSERT_TRUE(polish.load(ZelkTest::ProgramDir() + QStringLiteral("/language/surgery_pl.qm")));
    // Installed around the staging alone and removed before the checks, so the Polish names found
    // afterwards are stored text and not a translation made on reading. No assertion between the
    // two calls can return early and leave the translator in place for other tests.
    QCoreApplication::installTranslator(&polish);
    StageAligners(m_scene, Options(StagedJaws::Both), nullptr);
    QCoreApplication::removeTranslator(&polish);
    EXPECT_EQ(Names(m_scene.GetParameters().alignerMapA),
        std::vector<std::wstring>({ L"Pozycja pocz\u0105tkowa g\u00f3rna", L"Pozycja g\u00f3rnej nak\u0142adki - 1",
            L"Pozycja g\u00f3rnej nak\u0142adki - 2" }));
    EXPECT_EQ(Names(m_scene.GetParameters().alignerMapB),
        std::vector<std::wstring>({ L"Pozycja pocz\u0105tkowa dolna", L"Pozycja dolnej nak\u0142adki - 1" }));
}
