// The set-up distance worker: one row per stage but the first, pairs of overlapping teeth only,
// the scene left at its stage and step, and its error messages.
#include "support/GLContext.h"

#include "support/SceneParameters.h"
#include "zelk/components/AlignersToothDistancesObject.h"
#include "zelk/geometry/Geometry.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/GeometryObjectTypes.h"
#include "zelk/geometry/SetupDistancesCalculator.h"
#include "zelk/math/Matrix.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

using Zelk::Components::AlignersToothDistancesObject;
using Zelk::Geometry::Geometry;
using Zelk::Geometry::GeometryObject;
using Zelk::Geometry::ToothDistances;
using Zelk::Math::Matrix;
using Zelk::Math::Point;

namespace {

// The tooth number sits above the low byte: 11 << 8 is 0x0B00 and 21 << 8 is 0x1500. The lower
// tooth also has 0x10000 added, which makes it 0x11F00.
constexpr int kTooth11 = 11 << 8;
constexpr int kTooth21 = 21 << 8;
constexpr int kTooth31 = (31 << 8) + 0x10000;

// A closed cube of edge 2 around the origin, moved by (x, y, z); cubes moved along x alone would
// meet only along shared edge lines, which the mesh test does not count.
GeometryObject* AddCube(Geometry& scene, int type, float x, float y = 0.0f, float z = 0.0f)
{
    // The bits of a corner index give the signs of x, y and z, so corner 5 (binary 101) is (1, -1,
    // 1). Each quad runs counterclockwise seen from outside, so all normals point outwards; keep
    // that order when changing a row.
    static const unsigned kQuads[6][4]
        = { { 0, 2, 3, 1 }, { 4, 5, 7, 6 }, { 0, 1, 5, 4 }, { 2, 6, 7, 3 }, { 0, 4, 6, 2 }, { 1, 3, 7, 5 } };
    auto* object = new GeometryObject(&scene, false, &scene);
    object->SetType(static_cast<unsigned>(type));
    object->GetObjectParameters().lowerJaw = Zelk::Geometry::GeometryObjectTypes::IsLowerJawType(type);
    object->CreateVertices(8);
    object->CreateFaces(12);
    for (unsigned i = 0; i < 8; ++i)
        object->GetVertices()[i].position = Point((i & 1) ? 1.0f : -1.0f, (i & 2) ? 1.0f : -1.0f, (i & 4) ? 1.0f : -1.0f);
    for (unsigned q = 0; q < 6; ++q) {
        const unsigned* k = kQuads[q];
        // The quad is split along the diagonal from its first to its third corner. { 0, 2, 3, 1 }
        // becomes 0-2-3 and 0-3-1, both wound like the quad, and quad q fills faces 2q and 2q + 1
        // of the twelve.
        const unsigned tri[2][3] = { { k[0], k[1], k[2] }, { k[0], k[2], k[3] } };
        for (int t = 0; t < 2; ++t)
            std::memcpy(object->GetFaces()[q * 2 + t].indices, tri[t], sizeof tri[t]);
    }
    object->CalculateNormals();
    object->CalculateBoundBoxLimits();
    scene.AdoptObject(object);
    // The vertices stay within -1 to 1 in the cube's own coordinates; only the matrix carries its
    // place in the scene.
    Matrix m;
    m.Translate(x, y, z);
    object->SetTransformation(m);
    return object;
}

// What one calculation sent.
struct Outcome {
    std::vector<int> progress;
    std::vector<QString> titles;
    std::vector<QString> errors;
    // A count and not a flag, so that a second signal from one run would show.
    int finished = 0;
};

// Runs one calculation and gathers its signals. The lambdas are connected without a context
// object, so they run directly when a signal is sent. The outcome is read with no event loop in
// between, so the worker has to finish within the call.
Outcome Calculate(Geometry* scene)
{
    Outcome outcome;
    AlignersToothDistancesObject worker(scene);
    QObject::connect(&worker, &AlignersToothDistancesObject::setProgress,
        [&outcome](int value) { outcome.progress.push_back(value); });
    QObject::connect(&worker, &AlignersToothDistancesObject::setWindowTitle,
        [&outcome](const QString& title) { outcome.titles.push_back(title); });
    QObject::connect(&worker, &AlignersToothDistancesObject::returnError,
        [&outcome](const QString& message) { outcome.errors.push_back(message); });
    QObject::connect(&worker, &AlignersToothDistancesObject::finished, [&outcome] { ++outcome.finished; });
    worker.calculateSetupDistances();
    return outcome;
}

} // namespace

TEST(AlignersToothDistancesObjectTest, ErrorsComeBeforeAnyChange)
{
    // Each row takes away one precondition and names the message that must follow.
    struct Row {
        const char* name;
        bool withScene, withStages, withTeeth;
        const char* message;
    };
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
        // Row 9 is a marker left by a pretended earlier run. If it survives, the worker reported
        // its error before clearing the old table.
        SceneTest::EditParameters(scene, [](auto& p) { p.setupDistances.finalRows = { ToothDistances(9) }; });
        // Even in the row without a scene one is built, so that the checks on its table below hold
        // for all rows.
        const Outcome outcome = Calculate(row.withScene ? &scene : nullptr);
        ASSERT_EQ(outcome.errors.size(), 1u);
        EXPECT_EQ(outcome.errors[0], QString::fromLatin1(row.message));
        EXPECT_EQ(outcome.finished, 0);
        EXPECT_TRUE(outcome.progress.empty());
        ASSERT_EQ(scene.GetParameters().setupDistances.finalRows.size(), 1u);
        EXPECT_EQ(scene.GetParameters().setupDistances.finalRows[0].id, 9);
    }
}

TEST(AlignersToothDistancesObjectTest, OneRowPerStageButTheFirstWithOverlappingPairsOfAJaw)
{
    // Declared before the scene, so the context is destroyed after it.
    ZelkTest::GLContext context;
    ASSERT_TRUE(context.IsValid()) << context.Error().toStdString();
    Geometry scene;
    scene.SetName(L"SETUP");
    AddCube(scene, kTooth11, 0.0f);
    // Edges of 2 at a distance of 1.5 leave an overlap of 0.5 along x. The shifts in y and z keep
    // the edges from lying on each other.
    AddCube(scene, kTooth21, 1.5f, 0.3f, 0.2f); // runs half a millimetre into 11
    AddCube(scene, kTooth31, 0.75f, -0.2f, 0.3f); // into both, but of the other jaw
    scene.InitializeNamedMatrices(nullptr);
    // Two different values, so that restoring one into the other's place would be noticed.
    scene.GetSetupStepState().translationStep = 400;
    scene.GetSetupStepState().rotationStep = 300;
    const std::uint32_t current = scene.GetFinalMatrixID();

    const Outcome outcome = Calculate(&scene);
    EXPECT_TRUE(outcome.errors.empty());
    EXPECT_EQ(outcome.finished, 1);
    ASSERT_FALSE(outcome.progress.empty());
    EXPECT_EQ(outcome.progress.back(), 100);
    ASSERT_EQ(outcome.titles.size(), 1u);
    EXPECT_EQ(outcome.titles[0], QStringLiteral("Calculating stripping for \nSETUP"));

    const auto& rows = scene.GetParameters().setupDistances.finalRows;
    // A row is expected for each named matrix except the first, whose id 1 must not turn up below.
    ASSERT_EQ(rows.size(), scene.GetNamedMatricesTable().names.size() - 1);
    for (const ToothDistances& row : rows) {
        EXPECT_NE(row.id, 1);
        // All three cubes overlap, so a single pair per row shows that tooth 31 was left out for
        // its jaw and not for its distance.
        ASSERT_EQ(row.values.size(), 1u) << row.id;
        // The pair is keyed as (11, 21), and a negative distance stands for teeth that run into
        // each other.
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
    scene.AddNamedMatrix(L"Initial position", nullptr);
    SceneTest::EditParameters(scene, [](auto& p) { p.setupDistances.finalRows = { ToothDistances(5) }; });
    const Outcome outcome = Calculate(&scene);
    // A lone first stage is a normal run, unlike a scene with no stage at all, which gives "No
    // setup". Row 5 must go, and 100 must be the only progress sent.
    EXPECT_EQ(outcome.finished, 1);
    EXPECT_EQ(outcome.progress, std::vector<int>({ 100 }));
    EXPECT_TRUE(scene.GetParameters().setupDistances.finalRows.empty());
}

TEST(AlignersToothDistancesObjectTest, RegisteredAsTheCalculatorOfTheProcess)
{
    // The registered calculator is shared by the whole process. Emptying it first makes sure that
    // the pointer found below comes from the registration.
    Zelk::Geometry::SetSetupDistancesCalculator(nullptr);
    Zelk::Components::RegisterSetupDistancesCalculator();
    Zelk::Geometry::SetupDistancesCalculator* calculator = Zelk::Geometry::GetSetupDistancesCalculator();
    ASSERT_NE(calculator, nullptr);
    Geometry scene;
    AddCube(scene, kTooth11, 0.0f);
    scene.AddNamedMatrix(L"Initial position", nullptr);
    SceneTest::EditParameters(scene, [](auto& p) { p.setupDistances.finalRows = { ToothDistances(5) }; });
    calculator->CalculateSetupDistances(scene, nullptr);
    // The marker row being gone shows that the call reached the real calculation.
    EXPECT_TRUE(scene.GetParameters().setupDistances.finalRows.empty());
    // Cleared again so that later tests don't inherit the calculator. The early return of the
    // ASSERT above happens only when it is null already.
    Zelk::Geometry::SetSetupDistancesCalculator(nullptr);
}
