// Movement ranges of the bracketed teeth between the initial position and the set-up step.
#include "SceneFixtures.h"
#include "zelk/geometry/GeometryObjectScene.h"
#include "zelk/geometry/OwnedScene.h"
#include "zelk/geometry/SceneAllInterfaces.h"

#include "support/SceneParameters.h"
#include "zelk/geometry/AlignerStaging.h"
#include "zelk/geometry/SetupSteps.h"
#include "zelk/geometry/TeethMovementRanges.h"
#include "zelk/namedmatrices/NamedMatricesManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

using namespace SceneFixtures;
using Zelk::Geometry::GetJawMovementRange;
using Zelk::Geometry::GetTeethMovementRange;
using Zelk::Math::Matrix;

TEST(TeethMovementRanges, NoTeethGiveZeroRangesAndUnitCosines)
{
    const Zelk::Geometry::OwnedScene sceneOwner = Zelk::Geometry::MakeScene();
    Geometry& scene = *sceneOwner;
    // In the order of the arguments: six range values, then three cosines. They start at -1, which
    // is none of the expected results, so an output left unwritten fails.
    float v[9];
    for (float& x : v)
        x = -1.0f;
    GetTeethMovementRange(scene, &v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6], &v[7], &v[8]);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(v[i], 0.0f) << i;
    for (int i = 6; i < 9; ++i)
        EXPECT_EQ(v[i], 1.0f) << i;
}

TEST(TeethMovementRanges, MovedTeethFillTheMapAndTheStepIsKept)
{
    const Zelk::Geometry::OwnedScene sceneOwner = Zelk::Geometry::MakeScene();
    Geometry& scene = *sceneOwner;
    GeometryObject* upper = AddBracketMeasuredTooth(scene, 0);
    GeometryObject* lower = AddBracketMeasuredTooth(scene, 16);
    // Comes before the teeth are moved: movements are measured from the initial position, which is
    // where they stand now.
    NamedMatricesOf(&scene)->InitializeNamedMatrices(nullptr);
    Matrix shifted;
    shifted.Translate(2.0f, 0.0f, 0.0f);
    upper->SetMatrix(shifted);
    Matrix turned;
    turned.RotateZ(30.0f);
    lower->SetMatrix(turned);
    Zelk::Geometry::SetSetupStepUnrecorded(scene, 1000);
    // Differs from the set-up step of 1000, so the checks at the end can tell the two apart if one
    // is lost or overwritten.
    ParametersOf(scene).SetSetupRotationStep(400);
    // With the upper tooth selected, the selected range has to equal the upper jaw's.
    SceneTest::EditParameters(scene, [&](auto& p) { p.selectedObjectType = upper->GetType(); });

    float selMin, selMax, lowerMin, upperMin, lowerMax, upperMax, selCos, lowerCos, upperCos;
    // Mind the order of the arguments: both minima, lower then upper, come before both maxima.
    GetTeethMovementRange(
        scene, &selMin, &selMax, &lowerMin, &upperMin, &lowerMax, &upperMax, &selCos, &lowerCos, &upperCos);
    // A pure shift carries every point equally far, so minimum and maximum are both 2.
    EXPECT_NEAR(upperMin, 2.0f, 1e-4f);
    EXPECT_NEAR(upperMax, 2.0f, 1e-4f);
    EXPECT_NEAR(selMax, 2.0f, 1e-4f);
    EXPECT_NEAR(upperCos, 1.0f, 1e-5f);
    // A 30-degree turn moves the unit points by 2 sin 15 degrees.
    EXPECT_NEAR(lowerMax, 2.0f * std::sin(15.0f * 3.14159265f / 180.0f), 1e-4f);
    EXPECT_NEAR(lowerCos, std::cos(30.0f * 3.14159265f / 180.0f), 1e-4f);
    // Reads the map the call above has filled, keyed by object type and in degrees. A missing
    // entry makes at() throw, which fails the test.
    EXPECT_NEAR(MeasuringOf(scene).GetToothMovements().at(lower->GetType()).rotation, 30.0f, 0.05f);
    EXPECT_EQ(ObjectSceneOf(&scene)->GetSetupStep(), 1000);
    EXPECT_EQ(ObjectSceneOf(&scene)->GetSelectedToothStep(), 400);

    float min, max, jawSelMin, jawSelMax, jawSelCos, jawCos;
    // The last argument, 2, asks for the lower jaw, as the match with its maximum shows. The
    // selected tooth is an upper one, so its range here stays 0.
    GetJawMovementRange(scene, &jawSelMin, &jawSelMax, &min, &max, &jawSelCos, &jawCos, 2);
    EXPECT_NEAR(max, lowerMax, 1e-6f);
    EXPECT_EQ(jawSelMax, 0.0f);
}

// The aligner report asks for a tooth's whole movement while the aligners tab shows some stage:
// measured from the initial position, not from the stage on screen.
TEST(TeethMovementRanges, OneToothsMovementIgnoresTheAlignerStageShown)
{
    const Zelk::Geometry::OwnedScene sceneOwner = Zelk::Geometry::MakeScene();
    Geometry& scene = *sceneOwner;
    GeometryObject* tooth = AddBracketMeasuredTooth(scene, 0);
    NamedMatricesOf(&scene)->InitializeNamedMatrices(nullptr);
    Matrix shifted;
    shifted.Translate(2.0f, 0.0f, 0.0f);
    tooth->SetMatrix(shifted);
    Zelk::Geometry::StageAligners(scene, {}, nullptr);
    const int last = static_cast<int>(ParametersOf(scene).GetParameters().alignerMapA.size()) - 1;
    // At least three entries are needed, so that the first and the last stage shown are really
    // different ones.
    ASSERT_GT(last, 1);
    const int type = static_cast<int>(tooth->GetType());
    const int final = 1000;
    for (int shown : { 0, last }) {
        SCOPED_TRACE(shown);
        // Changes only the stage on display. The tooth has moved by 2 in all, and that has to come
        // out at either end of the staging; measured from the stage shown, the two rounds would
        // differ.
        AppliancesOf(scene).SetAlignerDisplay(true, shown, shown, -1);
        float displacement = 0.0f, cosine = 0.0f;
        Zelk::Geometry::GetToothMovementBetweenSteps(scene, &type, &final, &final, &displacement, &cosine);
        EXPECT_NEAR(displacement, 2.0f, 1e-3f);
        EXPECT_NEAR(cosine, 1.0f, 1e-5f);
    }
}

// A tooth the set-up leaves in place has turned by nothing, whatever its axis: float rounding of its
// planes' normals must not read as a turn (the reports print acos of the cosine, 0.03 degrees for
// a dot of 0.9999999).
TEST(TeethMovementRanges, ATeethLeftInPlaceTurnsByExactlyNothingOnAnyAxis)
{
    // Directions of the long axis, not of unit length: some slanted, one almost along z, one
    // pointing down.
    const Point tips[] = { { 0.3f, 0.7f, 1.0f }, { 1.1f, -0.2f, 0.9f }, { 0.05f, 0.13f, 1.7f }, { -0.61f, 0.37f, 0.83f },
        { 0.29f, -0.91f, 0.47f }, { 0.013f, 0.0f, 15.0f }, { -2.3f, 1.9f, 0.7f }, { 0.77f, 0.55f, -1.2f } };
    for (const Point& tip : tips) {
        SCOPED_TRACE(testing::Message() << tip.x << ' ' << tip.y << ' ' << tip.z);
        const Zelk::Geometry::OwnedScene sceneOwner = Zelk::Geometry::MakeScene();
        Geometry& scene = *sceneOwner;
        GeometryObject* tooth = AddBracketMeasuredTooth(scene, 0);
        auto& s = AppliancesOf(scene).GetToothBracket(0)->GetSettings();
        s.longAxisPoints[0] = Point(0.4f, -0.3f, 0.2f);
        // The second point is the first plus the tip, so the tip alone sets the axis's direction;
        // the measurement point below lies off that axis.
        s.longAxisPoints[1] = s.longAxisPoints[0] + tip;
        s.measurementPoints[0] = Point(1.3f, 0.45f, -0.35f);
        // The tooth's matrix is not touched after this, so its initial and final positions are the
        // same.
        NamedMatricesOf(&scene)->InitializeNamedMatrices(nullptr);
        Zelk::Geometry::SetSetupStepUnrecorded(scene, 1000);
        int type = tooth->GetType();
        const int step = 1000;
        float displacement = -1.0f, cosine = -1.0f;
        Zelk::Geometry::GetToothMovementBetweenSteps(scene, &type, &step, &step, &displacement, &cosine);
        // Exact comparisons on purpose: a tolerance would let through the very cosine just below 1
        // that must not appear.
        EXPECT_EQ(displacement, 0.0f);
        EXPECT_EQ(cosine, 1.0f);
    }
}
