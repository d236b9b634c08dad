// The tooth distance worker: one row per aligner step or per layout but the initial one, pairs of
// overlapping teeth only and measured values only, the scene left at its view, step and positions,
// and its error messages.
#include "support/GLContext.h"

#include "support/SceneParameters.h"
#include "zelk/brackets/ToothBracket.h"
#include "zelk/components/tabframe/AlignersToothDistancesObject.h"
#include "zelk/geometry/Geometry.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/GeometryObjectTypes.h"
#include "zelk/geometry/SetupDistancesCalculator.h"
#include "zelk/math/Matrix.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

using Zelk::Components::AlignersToothDistancesObject;
using Zelk::Geometry::Geometry;
using Zelk::Geometry::GeometryObject;
using Zelk::Geometry::ToothDistances;
using Zelk::Math::Matrix;
using Zelk::Math::Point;

namespace {

// The tooth number sits above the low eight bits, so 11 gives 2816 and 21 gives 5376. The lower
// jaw codes add 0x10000, so 31 gives 73472 and each lower code sorts after the upper ones. The
// pair keys in the expectations below rely on this: the smaller code always comes first.
constexpr int kTooth11 = 11 << 8;
constexpr int kTooth21 = 21 << 8;
constexpr int kTooth31 = (31 << 8) + 0x10000;
constexpr int kTooth41 = (41 << 8) + 0x10000;

// A closed box of half edge h around the origin, moved by (x, y, z); boxes moved along x alone would
// meet only along shared edge lines, which the mesh test does not count.
GeometryObject* AddBox(Geometry& scene, int type, float h, float x, float y = 0.0f, float z = 0.0f)
{
    // Bit 0 of a vertex index picks the sign of x, bit 1 that of y and bit 2 that of z, so vertex
    // 5 is (h, -h, h). Each quad is wound so that its normal points out of the box. Quad 0, 2, 3,
    // 1 faces -z, for example. Reordering its corners could turn the face inwards.
    static const unsigned kQuads[6][4]
        = { { 0, 2, 3, 1 }, { 4, 5, 7, 6 }, { 0, 1, 5, 4 }, { 2, 6, 7, 3 }, { 0, 4, 6, 2 }, { 1, 3, 7, 5 } };
    auto* object = new GeometryObject(&scene, false, &scene);
    object->SetType(static_cast<unsigned>(type));
    // The jaw flag is kept apart from the type, so it has to be set from the type here. The
    // pairing tests need the two to agree.
    object->GetObjectParameters().lowerJaw = Zelk::Geometry::GeometryObjectTypes::IsLowerJawType(type);
    object->CreateVertices(8);
    object->CreateFaces(12);
    for (unsigned i = 0; i < 8; ++i)
        object->GetVertices()[i].position = Point((i & 1) ? h : -h, (i & 2) ? h : -h, (i & 4) ? h : -h);
    // Both triangles of a quad start at k[0] and share the diagonal k[0] to k[2], which keeps the
    // winding of the quad. Quad q fills faces 2q and 2q + 1, which makes the 12 faces created
    // above.
    for (unsigned q = 0; q < 6; ++q) {
        const unsigned* k = kQuads[q];
        const unsigned tri[2][3] = { { k[0], k[1], k[2] }, { k[0], k[2], k[3] } };
        for (int t = 0; t < 2; ++t)
            std::memcpy(object->GetFaces()[q * 2 + t].indices, tri[t], sizeof tri[t]);
    }
    // Normals and limits are derived from the vertices and faces, so these calls have to follow
    // the loops that fill them.
    object->CalculateNormals();
    object->CalculateBoundBoxLimits();
    // From here on the scene holds the object, and the returned pointer is only borrowed: nothing
    // in these tests deletes it, and it must not be used after the scene is gone.
    scene.AdoptObject(object);
    Matrix m;
    m.Translate(x, y, z);
    // The offset goes into the transformation alone while the vertices stay centred on the origin.
    // A test can therefore place the box elsewhere later just by setting another matrix.
    object->SetTransformation(m);
    return object;
}

GeometryObject* AddCube(Geometry& scene, int type, float x, float y = 0.0f, float z = 0.0f)
{
    return AddBox(scene, type, 1.0f, x, y, z);
}

// A measured bracket, so that the aligner view places the tooth by its aligner matrices.
void Measure(Geometry& scene, GeometryObject& tooth)
{
    // The bracket is filed under the index derived from the tooth's type, so the type must be set
    // before this is called.
    const int index = Zelk::Geometry::GetToothIndexOfType(static_cast<unsigned>(tooth.GetType()));
    auto bracket = std::make_unique<Zelk::Brackets::ToothBracket>(&scene, index, 0);
    auto& s = bracket->GetSettings();
    s.longAxisPoints[0] = Point(0, 0, -10);
    s.longAxisPoints[1] = Point(0, 0, 1);
    s.toothMeasured = 1;
    scene.SetToothBracket(index, std::move(bracket));
}

Matrix Moved(float x, float y = 0.0f, float z = 0.0f)
{
    Matrix m;
    m.Translate(x, y, z);
    return m;
}

// Aligner steps of each jaw, named as the staging names them.
void SetSteps(Geometry& scene, int upper, int lower)
{
    // Keys count from 0, so a jaw with 3 steps has keys 0, 1 and 2. A count of 0 leaves the map
    // empty, which is how the tests express a jaw without aligners.
    std::map<std::int32_t, std::wstring> a, b;
    for (int i = 0; i < upper; ++i)
        a[i] = L"Upper position " + std::to_wstring(i);
    for (int i = 0; i < lower; ++i)
        b[i] = L"Lower position " + std::to_wstring(i);
    // Each map is moved into the settings, so a and b are spent after these two calls.
    SceneTest::Unrecorded(ParametersOf(scene), [&](auto& s) { s.SetAlignerMapA(std::move(a)); });
    SceneTest::Unrecorded(ParametersOf(scene), [&](auto& s) { s.SetAlignerMapB(std::move(b)); });
}

// Two overlapping upper teeth and two overlapping lower ones, unmoved by the aligner steps.
void AddTwoPairs(Geometry& scene)
{
    // The cube reaches x = 1 and the box of half edge 0.9 starts at 1.6 - 0.9 = 0.7, so each pair
    // overlaps by 0.3. The smaller half edge keeps the side faces of the two boxes off each
    // other's planes. The lower pair starts at z = 9 while the upper one ends at z = 1, so the
    // jaws never touch.
    AddCube(scene, kTooth11, 0.0f);
    AddBox(scene, kTooth21, 0.9f, 1.6f);
    AddCube(scene, kTooth31, 0.0f, 0.0f, 10.0f);
    AddBox(scene, kTooth41, 0.9f, 1.6f, 0.0f, 10.0f);
}

// What one calculation sent.
struct Outcome {
    std::vector<int> progress;
    std::vector<QString> titles;
    std::vector<QString> errors;
    // A counter rather than a flag, so that a signal sent twice would show as 2.
    int finished = 0;
};

template <class Run> Outcome Calculate(Geometry* scene, Run run)
{
    // Declared before the worker and so destroyed after it: the lambdas below hold references to
    // this object for as long as the worker can emit.
    Outcome outcome;
    AlignersToothDistancesObject worker(scene);
    // The connections name no receiver object, so each lambda runs directly during the emit. No
    // event loop is needed, and the outcome is filled in when run returns.
    QObject::connect(&worker, &AlignersToothDistancesObject::setProgress,
        [&outcome](int value) { outcome.progress.push_back(value); });
    QObject::connect(&worker, &AlignersToothDistancesObject::setWindowTitle,
        [&outcome](const QString& title) { outcome.titles.push_back(title); });
    QObject::connect(&worker, &AlignersToothDistancesObject::returnError,
        [&outcome](const QString& message) { outcome.errors.push_back(message); });
    QObject::connect(&worker, &AlignersToothDistancesObject::finished, [&outcome] { ++outcome.finished; });
    run(worker);
    return outcome;
}

Outcome Calculate(Geometry* scene)
{
    // The short form runs the set-up calculation, whose rows go to finalRows; the aligner
    // calculations pass their own call and fill initialRows.
    return Calculate(scene, [](AlignersToothDistancesObject& worker) { worker.calculateSetupDistances(); });
}

// The pairs of each row, in row order.
std::vector<std::vector<std::pair<int, int>>> PairsOf(const std::vector<ToothDistances>& rows)
{
    std::vector<std::vector<std::pair<int, int>>> pairs;
    for (const ToothDistances& row : rows) {
        // A row without pairs still adds an empty list, so comparing the result also checks the
        // number of rows and where the empty ones are.
        pairs.emplace_back();
        for (const auto& entry : row.values)
            pairs.back().push_back(entry.first);
    }
    return pairs;
}

} // namespace

TEST(AlignersToothDistancesObjectTest, ErrorsComeBeforeAnyChange)
{
    struct Row {
        const char* name;
        bool withScene, withStages, withTeeth;
        const char* message;
    };
    // The first row lacks the scene, the layouts and the teeth all at once and still expects the
    // message about the scene, which fixes that check as the first. The other two rows lack one
    // thing each.
    const Row rows[] = {
        { "no scene", false, false, false, "No geometry loaded" },
        { "no stage", true, false, true, "No setup" },
        { "no tooth", true, true, false, "No teeth" },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Geometry scene;
        AddCube(scene, 0, 0.0f); // a jaw, not a tooth
        if (row.withTeeth)
            AddCube(scene, kTooth11, 0.0f);
        if (row.withStages)
            scene.InitializeNamedMatrices(nullptr);
        // A marker row with id 9: finding it unchanged after the run shows that the failed
        // calculation did not clear or replace the table.
        SceneTest::EditParameters(scene, [](auto& p) { p.setupDistances.finalRows = { ToothDistances(9) }; });
        // The scene is built in every case, and only the pointer given to the worker is null in
        // the first one. The table can then be examined the same way for all rows.
        const Outcome outcome = Calculate(row.withScene ? &scene : nullptr);
        ASSERT_EQ(outcome.errors.size(), 1u);
        EXPECT_EQ(outcome.errors[0], QString::fromLatin1(row.message));
        // An error replaces the finished signal; a listener gets one or the other, not both.
        EXPECT_EQ(outcome.finished, 0);
        EXPECT_TRUE(outcome.progress.empty());
        ASSERT_EQ(scene.GetParameters().setupDistances.finalRows.size(), 1u);
        EXPECT_EQ(scene.GetParameters().setupDistances.finalRows[0].id, 9);
    }
}

TEST(AlignersToothDistancesObjectTest, OneRowPerStageButTheFirstWithOverlappingPairsOfAJaw)
{
    // The depth measurement draws with OpenGL, so a current context has to exist throughout the
    // run. Being declared before the scene, it also outlives it.
    ZelkTest::GLContext context;
    ASSERT_TRUE(context.IsValid()) << context.Error().toStdString();
    Geometry scene;
    scene.SetName(L"SETUP");
    AddCube(scene, kTooth11, 0.0f);
    // The box spans x from 0.5 to 2.5 and tooth 11 ends at 1. The small shifts in y and z are
    // needed because two equal cubes moved along x alone would meet only along edge lines.
    AddCube(scene, kTooth21, 1.5f, 0.3f, 0.2f); // runs half a millimetre into 11
    AddCube(scene, kTooth31, 0.75f, -0.2f, 0.3f); // into both, but of the other jaw
    scene.InitializeNamedMatrices(nullptr);
    // Arbitrary step sizes set before the run, so that the checks at the end can tell whether the
    // calculation put them back.
    scene.SetSetupTranslationStep(400);
    scene.SetSetupRotationStep(300);
    const std::uint32_t current = scene.GetFinalMatrixID();

    const Outcome outcome = Calculate(&scene);
    EXPECT_TRUE(outcome.errors.empty());
    EXPECT_EQ(outcome.finished, 1);
    ASSERT_FALSE(outcome.progress.empty());
    EXPECT_EQ(outcome.progress.back(), 100);
    ASSERT_EQ(outcome.titles.size(), 1u);
    EXPECT_EQ(outcome.titles[0], QStringLiteral("Calculating stripping for \nSETUP"));

    const auto& rows = scene.GetParameters().setupDistances.finalRows;
    ASSERT_EQ(rows.size(), scene.GetNamedMatricesTable().names.size() - 1);
    for (const ToothDistances& row : rows) {
        EXPECT_NE(row.id, 1);
        // Exactly one pair per row means that tooth 31, which cuts into both upper teeth, was not
        // paired with either. The check also guards the lookup below, since at() throws on a
        // missing key.
        ASSERT_EQ(row.values.size(), 1u) << row.id;
        // Overlap is stored as a negative distance.
        EXPECT_LT(row.values.at({ kTooth11, kTooth21 }), 0.0f);
    }
    EXPECT_EQ(scene.GetFinalMatrixID(), current);
    EXPECT_EQ(scene.GetSetupStepState().translationStep, 400);
    EXPECT_EQ(scene.GetSetupStepState().rotationStep, 300);
}

TEST(AlignersToothDistancesObjectTest, OnlyTheFirstStageGivesAnEmptyTableAndAHundred)
{
    Geometry scene;
    AddCube(scene, kTooth11, 0.0f);
    // The only layout is the initial one, so nothing is left to measure and the test needs no
    // OpenGL context.
    scene.AddNamedMatrix(L"Initial position", nullptr);
    SceneTest::EditParameters(scene, [](auto& p) { p.setupDistances.finalRows = { ToothDistances(5) }; });
    const Outcome outcome = Calculate(&scene);
    EXPECT_EQ(outcome.finished, 1);
    // With no work to do the run still counts as a success: it reports 100 once, finishes, and
    // replaces the earlier row with an empty table.
    EXPECT_EQ(outcome.progress, std::vector<int>({ 100 }));
    EXPECT_TRUE(scene.GetParameters().setupDistances.finalRows.empty());
}

TEST(AlignersToothDistancesObjectTest, RegisteredAsTheCalculatorOfTheProcess)
{
    // The calculator is process-wide state. Clearing it first makes sure that the pointer found
    // below comes from this registration, and clearing it at the end keeps it from reaching other
    // tests.
    Zelk::Geometry::SetSetupDistancesCalculator(nullptr);
    Zelk::Components::RegisterSetupDistancesCalculator();
    Zelk::Geometry::SetupDistancesCalculator* calculator = Zelk::Geometry::GetSetupDistancesCalculator();
    ASSERT_NE(calculator, nullptr);
    Geometry scene;
    AddCube(scene, kTooth11, 0.0f);
    scene.AddNamedMatrix(L"Initial position", nullptr);
    SceneTest::EditParameters(scene, [](auto& p) { p.setupDistances.finalRows = { ToothDistances(5) }; });
    calculator->CalculateSetupDistances(scene, nullptr);
    // The marker row vanishing shows that the call through the interface really reached a
    // calculation that rewrites the table.
    EXPECT_TRUE(scene.GetParameters().setupDistances.finalRows.empty());
    Zelk::Geometry::SetSetupDistancesCalculator(nullptr);
}

TEST(AlignersToothDistancesObjectTest, TwoBoxesOverlappingByThreeTenthsStoreTheirDepthOncePerRow)
{
    ZelkTest::GLContext context;
    ASSERT_TRUE(context.IsValid()) << context.Error().toStdString();
    // Visited in either order the pair gives one entry under (smaller code, larger code).
    for (bool smallerFirst : { true, false }) {
        SCOPED_TRACE(smallerFirst);
        Geometry scene;
        if (smallerFirst) {
            AddCube(scene, kTooth11, 0.0f);
            AddBox(scene, kTooth21, 0.9f, 1.6f);
        } else {
            AddBox(scene, kTooth21, 0.9f, 1.6f);
            AddCube(scene, kTooth11, 0.0f);
        }
        scene.InitializeNamedMatrices(nullptr);
        EXPECT_TRUE(Calculate(&scene).errors.empty());
        const auto& rows = scene.GetParameters().setupDistances.finalRows;
        ASSERT_EQ(rows.size(), 1u);
        // The set-up of named matrices gives two layouts here. Id 1 is the initial one and is
        // skipped, which leaves the row for id 2.
        EXPECT_EQ(rows[0].id, 2);
        ASSERT_EQ(rows[0].values.size(), 1u);
        ASSERT_EQ(rows[0].values.count({ kTooth11, kTooth21 }), 1u);
        // The cube ends at x = 1 and the box begins at 0.7, so the depth is 0.3 with a minus sign.
        // The tolerance allows for a measured rather than an exact value.
        EXPECT_NEAR(rows[0].values.at({ kTooth11, kTooth21 }), -0.30f, 0.01f);
    }
}

TEST(AlignersToothDistancesObjectTest, AlignerRowsFollowTheStepCountsOfTheJaws)
{
    ZelkTest::GLContext context;
    ASSERT_TRUE(context.IsValid()) << context.Error().toStdString();
    using Pairs = std::vector<std::pair<int, int>>;
    const Pairs both { { kTooth11, kTooth21 }, { kTooth31, kTooth41 } };
    const Pairs upper { { kTooth11, kTooth21 } };
    const Pairs lower { { kTooth31, kTooth41 } };
    enum class Slot { Both, Upper, Lower };
    struct Row {
        const char* name;
        int upperSteps, lowerSteps;
        Slot slot;
        std::vector<Pairs> rows;
        const char* firstTitle;
    };
    // When both jaws are asked the longer one sets the number of rows: with 10 and 6 steps, rows 0
    // to 5 hold both pairs and rows 6 to 9 only the upper one. When one jaw is asked only its own
    // steps count, so 2 upper and 5 lower steps give 2 rows.
    const Row rows[] = {
        { "10 upper and 6 lower steps", 10, 6, Slot::Both,
            { both, both, both, both, both, both, upper, upper, upper, upper }, "Calculating step 1" },
        { "upper steps only, both jaws asked", 3, 0, Slot::Both, { upper, upper, upper }, "Calculating step 1" },
        { "lower steps only, the lower jaw asked", 0, 2, Slot::Lower, { lower, lower },
            "Calculating  lower step 1" },
        { "the upper jaw asked", 2, 5, Slot::Upper, { upper, upper }, "Calculating  upper step 1" },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Geometry scene;
        AddTwoPairs(scene);
        SetSteps(scene, row.upperSteps, row.lowerSteps);
        // Earlier rows are replaced, the set-up table is left alone.
        SceneTest::EditParameters(scene, [](auto& p) {
            // Aligner rows are kept in initialRows and set-up rows in finalRows. The marker ids 40
            // and 41 match no row index expected here, so a leftover row is noticed even where the
            // new table also has two rows.
            p.setupDistances.initialRows = { ToothDistances(40), ToothDistances(41) };
            p.setupDistances.finalRows = { ToothDistances(7) };
        });
        const Outcome outcome = Calculate(&scene, [&row](AlignersToothDistancesObject& worker) {
            if (row.slot == Slot::Both)
                worker.calculateAlignersDistances();
            else
                worker.calculateOnePart(row.slot == Slot::Upper);
        });
        EXPECT_TRUE(outcome.errors.empty());
        EXPECT_EQ(outcome.finished, 1);
        const auto& table = scene.GetParameters().setupDistances.initialRows;
        EXPECT_EQ(PairsOf(table), row.rows);
        // Row ids are step indices from 0, while the titles count from 1: the row with id 0
        // belongs to "Calculating step 1".
        for (std::size_t i = 0; i < table.size(); ++i)
            EXPECT_EQ(table[i].id, static_cast<int>(i));
        ASSERT_EQ(scene.GetParameters().setupDistances.finalRows.size(), 1u);
        ASSERT_EQ(outcome.titles.size(), row.rows.size());
        EXPECT_EQ(outcome.titles[0], QString::fromLatin1(row.firstTitle));
        // One progress value per tooth and step, skipped teeth included, rising to 100.
        const std::size_t teeth = row.slot == Slot::Both ? 4 : 2;
        ASSERT_EQ(outcome.progress.size(), teeth * row.rows.size() + 1);
        EXPECT_TRUE(std::is_sorted(outcome.progress.begin(), outcome.progress.end()));
        // The value before the last stays at 99 or below, so 100 is reported only once, at the
        // very end.
        EXPECT_LE(outcome.progress[outcome.progress.size() - 2], 99);
        EXPECT_EQ(outcome.progress.back(), 100);
        EXPECT_FALSE(scene.IsStageMode());
    }
}

TEST(AlignersToothDistancesObjectTest, EachAlignerStepIsMeasuredAtItsOwnPositionsAndTheViewIsPutBack)
{
    ZelkTest::GLContext context;
    ASSERT_TRUE(context.IsValid()) << context.Error().toStdString();
    Geometry scene;
    GeometryObject* a = AddCube(scene, kTooth11, 0.0f);
    // The live position is 5.0, clear of the other tooth, so an overlap in the table can only come
    // from the matrices of a step.
    GeometryObject* b = AddBox(scene, kTooth21, 0.9f, 5.0f);
    Measure(scene, *a);
    Measure(scene, *b);
    a->GetMoveableParameters().alignerMatrices = { { 0, Moved(0.0f) }, { 1, Moved(0.0f) }, { 2, Moved(0.0f) } };
    // Apart, then 0.3 into the other, then apart again.
    b->GetMoveableParameters().alignerMatrices = { { 0, Moved(5.0f) }, { 1, Moved(1.6f) }, { 2, Moved(4.0f) } };
    SetSteps(scene, 3, 0);
    // Three different indices make a mixed-up restore visible. The last argument reads back as
    // stage index 0, the 2 as index 1 and the 0 as index 2.
    scene.SetAlignerDisplay(false, 2, 0, 1);
    scene.SetSetupTranslationStep(250);

    const Outcome outcome = Calculate(&scene, [](AlignersToothDistancesObject& w) { w.calculateAlignersDistances(); });
    EXPECT_EQ(outcome.finished, 1);
    const auto& table = scene.GetParameters().setupDistances.initialRows;
    ASSERT_EQ(table.size(), 3u);
    // A step without overlap keeps its row with no values, so that the row position still equals
    // the step.
    EXPECT_TRUE(table[0].values.empty());
    ASSERT_EQ(table[1].values.size(), 1u);
    EXPECT_NEAR(table[1].values.at({ kTooth11, kTooth21 }), -0.30f, 0.01f);
    EXPECT_TRUE(table[2].values.empty());
    EXPECT_FALSE(scene.IsStageMode());
    EXPECT_EQ(scene.GetStageIndex(0), 1);
    EXPECT_EQ(scene.GetStageIndex(1), 2);
    EXPECT_EQ(scene.GetStageIndex(2), 0);
    EXPECT_EQ(scene.GetSetupStepState().translationStep, 250);
}

TEST(AlignersToothDistancesObjectTest, AlignerErrorsComeBeforeAnyChange)
{
    struct Row {
        const char* name;
        bool withScene, withTeeth;
        int upperSteps, lowerSteps;
        int slot; // 0 both, 1 upper, 2 lower
        const char* message;
    };
    // The step check looks only at the jaw asked: four lower steps do not help when the upper jaw
    // is requested. In the first row teeth and steps are present, so only the null scene can cause
    // the error.
    const Row rows[] = {
        { "no scene", false, true, 1, 1, 0, "No geometry loaded" },
        { "no step", true, true, 0, 0, 0, "No aligners" },
        { "no upper step", true, true, 0, 4, 1, "No aligners" },
        { "no tooth", true, false, 2, 2, 0, "No teeth" },
        { "no lower tooth", true, false, 2, 2, 2, "No teeth" },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Geometry scene;
        if (row.withTeeth)
            AddTwoPairs(scene);
        SetSteps(scene, row.upperSteps, row.lowerSteps);
        SceneTest::EditParameters(scene, [](auto& p) { p.setupDistances.initialRows = { ToothDistances(9) }; });
        const Outcome outcome = Calculate(row.withScene ? &scene : nullptr, [&row](AlignersToothDistancesObject& w) {
            if (row.slot == 0)
                w.calculateAlignersDistances();
            else
                w.calculateOnePart(row.slot == 1);
        });
        ASSERT_EQ(outcome.errors.size(), 1u);
        EXPECT_EQ(outcome.errors[0], QString::fromLatin1(row.message));
        EXPECT_EQ(outcome.finished, 0);
        EXPECT_TRUE(outcome.progress.empty());
        ASSERT_EQ(scene.GetParameters().setupDistances.initialRows.size(), 1u);
    }
}

TEST(AlignersToothDistancesObjectTest, AFailedDepthEndsTheRunWithNoValueStoredAndTheSceneAsItWas)
{
    // Without a current OpenGL context the depth cannot be drawn.
    for (bool aligners : { false, true }) {
        SCOPED_TRACE(aligners);
        Geometry scene;
        GeometryObject* a = AddCube(scene, kTooth11, 0.0f);
        // The teeth must overlap, or there would be no depth to measure and the failure would not
        // be reached.
        AddBox(scene, kTooth21, 0.9f, 1.6f);
        scene.InitializeNamedMatrices(nullptr);
        SetSteps(scene, 2, 0);
        // Moved after the layouts are set up, so the live position differs from the stored one. If
        // the run ended with a stored layout in place, the matrix check below would fail.
        a->SetTransformation(Moved(0.1f));
        SceneTest::EditParameters(scene, [](auto& p) {
            p.setupDistances.initialRows = { ToothDistances(9) };
            p.setupDistances.finalRows = { ToothDistances(8) };
        });
        const Outcome outcome = Calculate(&scene, [aligners](AlignersToothDistancesObject& w) {
            if (aligners)
                w.calculateAlignersDistances();
            else
                w.calculateSetupDistances();
        });
        EXPECT_EQ(outcome.errors, std::vector<QString>({ QStringLiteral("Depth measurement failed") }));
        EXPECT_EQ(outcome.finished, 0);
        const auto& tables = scene.GetParameters().setupDistances;
        // Both marker rows survive in both kinds of run: a calculation that fails part of the way
        // must not leave partial results or an emptied table.
        ASSERT_EQ(tables.initialRows.size(), 1u);
        EXPECT_EQ(tables.initialRows[0].id, 9);
        ASSERT_EQ(tables.finalRows.size(), 1u);
        EXPECT_EQ(tables.finalRows[0].id, 8);
        EXPECT_EQ(a->GetMatrix(), Moved(0.1f));
        EXPECT_FALSE(scene.IsStageMode());
    }
}

TEST(AlignersToothDistancesObjectTest, TheInitialLayoutIsSkippedWhateverItsIdAndLivePositionsStay)
{
    ZelkTest::GLContext context;
    ASSERT_TRUE(context.IsValid()) << context.Error().toStdString();
    Geometry scene;
    GeometryObject* a = AddCube(scene, kTooth11, 0.0f);
    GeometryObject* b = AddBox(scene, kTooth21, 0.9f, 1.6f);
    scene.InitializeNamedMatrices(nullptr);
    // After a layout move the initial position has another id than the first.
    const std::uint32_t moved = scene.AddNamedMatrix(L"Initial position", nullptr);
    // Layout 1 and the new initial layout get the same positions, so only the initial id can
    // decide which of them is left out.
    for (std::uint32_t id : { 1u, moved }) {
        a->GetNamedMatrices().SetMatrix(id, Moved(0.0f), nullptr);
        b->GetNamedMatrices().SetMatrix(id, Moved(1.6f), nullptr);
    }
    scene.SetInitialMatrixID(moved, nullptr);
    // Moved live after the layouts were stored: the final layout is measured there and the tooth
    // stays there.
    a->SetTransformation(Moved(-0.1f));
    const std::uint32_t final = scene.GetFinalMatrixID();
    ASSERT_EQ(final, 2u);

    const Outcome outcome = Calculate(&scene);
    EXPECT_EQ(outcome.finished, 1);
    const auto& rows = scene.GetParameters().setupDistances.finalRows;
    std::vector<int> ids;
    for (const ToothDistances& row : rows)
        ids.push_back(row.id);
    // Id 1 now has a row because it is no longer the initial layout, and the id held in moved has
    // none. Skipping by the fixed id 1 would fail here.
    EXPECT_EQ(ids, std::vector<int>({ 1, 2 }));
    for (const ToothDistances& row : rows) {
        ASSERT_EQ(row.values.size(), 1u) << row.id;
        // The final layout uses the live position: tooth 11 moved by -0.1 ends at 0.9, and 0.9 -
        // 0.7 leaves 0.2. Layout 1 uses the stored matrices, where the cube ends at 1 and the
        // overlap is 0.3.
        const float expected = row.id == static_cast<int>(final) ? -0.20f : -0.30f;
        EXPECT_NEAR(row.values.at({ kTooth11, kTooth21 }), expected, 0.01f) << row.id;
    }
    EXPECT_EQ(a->GetMatrix(), Moved(-0.1f));
    EXPECT_EQ(scene.GetFinalMatrixID(), final);
}
