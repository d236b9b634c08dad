/*
 * Checks how an object gets its local axes, pivot and rotation centre, and how its model matrix
 * follows from the state of the scene. ToothFixture supplies a tooth whose place runs from the
 * identity at step 0 to a given set-up matrix at step 1000. The tests then change the scene's
 * step, stages, brackets or mandible and read the matrices again, so each result depends on the
 * scene's state at the time of the call. Expected values are worked out by hand from simple moves
 * and turns about z.
 */
#include "support/ExpectNear.h"
#include "support/Translations.h"

#include "GeometryObjectTestScene.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace GeometryObjectTest;
using Zelk::Math::Vector;
using ZelkTest::ExpectNear;
using ZelkTest::Translation;

namespace {

// The code 2816 is also the key of the tooth's bracket in the scene. An attachment to this tooth
// carries the code -(10 * 2816 + 1) = -28161.
constexpr int kUpperIncisor = 11 * 256;
constexpr int kLowerMolar = (256 + 36) * 256;
constexpr int kVector = 100000;

// Rotation about the long axis (z through the origin) by degrees, then a move.
Matrix TurnedAndMoved(float degrees, float x, float y, float z)
{
    // The calls stand in the reverse of the order in which a point meets them: RotateZ acts before
    // the move already in m. The origin therefore still lands on (x, y, z), whatever the angle.
    Matrix m = Translation(x, y, z);
    m.RotateZ(degrees);
    return m;
}

// A measured tooth in a scene; its set-up transformation is given, its initial arrangement is
// the identity.
struct ToothFixture {
    // The tooth holds pointers to the scene and the matrices, so both are declared before it:
    // members are destroyed in reverse order, and the tooth goes first.
    Scene scene;
    Matrices matrices;
    ObjectPtr tooth { new GeometryObject(nullptr, false, &matrices) };

    explicit ToothFixture(const Matrix& setup, int type = kUpperIncisor)
    {
        // Slot 1 holds the initial arrangement, the place at step 0. Without this entry the step
        // has no effect, as the last test of this file shows.
        tooth->GetNamedMatrices().GetMap()[1] = Matrix();
        tooth->SetType(static_cast<unsigned>(type));
        scene.brackets[type] = Bracket();
        tooth->SetScene(&scene);
        SetCube(*tooth, Point(-1, -1, 0), Point(1, 1, 10));
        tooth->UpdateAfterMeshChange();
        // The set-up transformation is the object's own matrix.
        tooth->SetMatrix(setup);
    }
};

} // namespace

TEST(GeometryObjectAxes, ForceVectorAxes)
{
    ObjectPtr object = MakeObject(kVector);
    SetCube(*object, Point(0, 0, 0), Point(1, 1, 1));
    // The point at (5, 5, 5) must not matter: the axes of this kind are fixed, 20 long, and the
    // pivot is the origin.
    object->GetObjectParameters().points[0] = Point(5, 5, 5);
    object->CalculateLocalAxes();
    ExpectNear(Matrix(), Matrix(), 1e-4);
    EXPECT_EQ(object->GetAxialAxis(), Vector(0, 0, 20));
    EXPECT_EQ(object->GetCoronalAxis(), Vector(0, 20, 0));
    EXPECT_EQ(object->GetSagittalAxis(), Vector(20, 0, 0));
    EXPECT_EQ(object->GetPivot(), Point(0, 0, 0));
}

TEST(GeometryObjectAxes, AttachmentTakesItsToothsAxesUnlessFree)
{
    ObjectPtr tooth = MakeObject(kUpperIncisor);
    // The lengths 2, 3 and 4 tell the axes apart and show that the attachment takes over the
    // directions but brings the length to 20.
    tooth->SetLocalAxes(Vector(0, 2, 0), Vector(0, 0, 3), Vector(4, 0, 0));
    ObjectPtr attachment = MakeObject();
    attachment->SetAttachmentOf(static_cast<unsigned>(-(10 * kUpperIncisor + 1)), tooth.get());
    attachment->GetObjectParameters().attachmentType = 1;
    SetCube(*attachment, Point(2, 2, 2), Point(4, 4, 4));
    attachment->UpdateAfterMeshChange();

    attachment->CalculateLocalAxes();
    EXPECT_EQ(attachment->GetSagittalAxis(), Vector(0, 20, 0));
    EXPECT_EQ(attachment->GetCoronalAxis(), Vector(0, 0, 20));
    EXPECT_EQ(attachment->GetAxialAxis(), Vector(20, 0, 0));
    // The pivot is the attachment's own, the centre of its box from 2 to 4, not the tooth's.
    EXPECT_EQ(attachment->GetPivot(), Point(3, 3, 3));

    attachment->GetObjectParameters().bracket.allowFreeMovement = true;
    attachment->CalculateLocalAxes();
    // From the model points 20 below and behind the origin to the pivot.
    Vector axial(3, 3, 23);
    axial.Normalize();
    Vector coronal(3, 23, 3);
    coronal.Normalize();
    EXPECT_EQ(attachment->GetAxialAxis(), axial * 20.0f);
    EXPECT_EQ(attachment->GetCoronalAxis(), coronal * 20.0f);
}

TEST(GeometryObjectAxes, MeasuredToothAxesFromBracketAreOrthogonal)
{
    ToothFixture f { Matrix() };
    // A reference point off the coordinate axes, so the right angles checked below have to come
    // from the calculation and not from the input.
    f.scene.brackets[kUpperIncisor].reference[0] = Point(1, 0.3f, 0);
    f.tooth->CalculateLocalAxes();
    const Vector a = f.tooth->GetAxialAxis(), s = f.tooth->GetSagittalAxis(), c = f.tooth->GetCoronalAxis();
    EXPECT_NEAR(a.Length(), 20.0, 1e-4);
    EXPECT_NEAR(a.Dot(s), 0.0f, 1e-3);
    EXPECT_NEAR(a.Dot(c), 0.0f, 1e-3);
    EXPECT_NEAR(s.Dot(c), 0.0f, 1e-3);
    EXPECT_EQ(a, Vector(0, 0, -20)); // long-axis point 0 minus point 1
    EXPECT_TRUE(f.tooth->GetObjectParameters().pivotsFromBracket);
}

TEST(GeometryObjectAxes, RotationCentreOfAFrontTooth)
{
    ToothFixture f { Matrix() };
    // q = m1 = (4, 0, 0), width 4, u from long-axis point 1 (0, 0, 10) towards q.
    Vector u(4, 0, -10);
    u.Normalize();
    // With |u| = sqrt(116) = 10.77 before scaling, the centre is about (6.97, 0, -7.43). The
    // distance of 8 is twice the width of 4.
    const Point expected = Point(4, 0, 0) + u * 8.0f;
    EXPECT_EQ(f.tooth->GetRotationCenter(), expected);

    // The bracket's points come from the scene, so a tooth without one falls back to its own
    // centre.
    f.tooth->SetScene(nullptr);
    EXPECT_EQ(f.tooth->GetRotationCenter(), f.tooth->GetCenter());
}

TEST(GeometryObjectMatrices, SetupInterpolationEnds)
{
    const Matrix setup = TurnedAndMoved(30.0f, 2, -1, 0.5f);
    // Both ways of interpolating must meet the same two ends, however they differ in between.
    for (bool screw : { false, true }) {
        SCOPED_TRACE(screw ? "screw" : "slerp");
        ToothFixture f { setup };
        f.scene.screw = screw;
        f.scene.setupStep = 0;
        ExpectNear(f.tooth->GetModelMatrix(), Matrix(), 1e-4);
        f.scene.setupStep = 1000;
        ExpectNear(f.tooth->GetModelMatrix(), setup, 1e-4);
    }
}

TEST(GeometryObjectMatrices, ScrewHalfWayTurnsHalfTheAngle)
{
    ToothFixture f { TurnedAndMoved(40.0f, 3, 0, 2) };
    const Zelk::Math::DQuaterion full = f.tooth->GetScrewMotion();
    EXPECT_NEAR(full.GetScrewAngle(), 40.0, 1e-3);
    const Matrix half = f.tooth->InterpolateScrewMatrix(500);
    // The turn about z by half the angle: the image of the x axis makes 20 degrees with it.
    Vector x(1, 0, 0);
    // Taking away the image of the origin removes the move and leaves the turned direction alone.
    Vector image = Vector(Point(1, 0, 0) * half - Point(0, 0, 0) * half);
    EXPECT_NEAR(std::acos(image.Dot(x) / image.Length()) * 180.0 / M_PI, 20.0, 1e-3);
}

TEST(GeometryObjectMatrices, SlerpHalfWayTurnsHalfTheAngleAboutTheLongAxis)
{
    ToothFixture f { TurnedAndMoved(40.0f, 0, 0, 0) };
    const Matrix half = f.tooth->InterpolateSetupMatrix(500);
    ExpectNear(half, TurnedAndMoved(20.0f, 0, 0, 0), 1e-4);
}

TEST(GeometryObjectMatrices, DegenerateLongAxisFallsBackToTheSetupMatrix)
{
    const Matrix setup = TurnedAndMoved(25.0f, 1, 2, 3);
    struct Row {
        const char* name;
        Point a, b;
    };
    const Row rows[] = {
        { "coinciding points", Point(1, 1, 1), Point(1, 1, 1) },
        { "axis along x", Point(0, 0, 0), Point(5, 0, 0) },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ToothFixture f { setup };
        f.scene.brackets[kUpperIncisor].longAxis[0] = row.a;
        f.scene.brackets[kUpperIncisor].longAxis[1] = row.b;
        // Step 400 gives the whole set-up matrix, not four tenths of it: these axes allow no
        // interpolation.
        const Matrix m = f.tooth->InterpolateSetupMatrix(400);
        EXPECT_TRUE(m.IsValid());
        ExpectNear(m, setup, 1e-4);
    }
}

TEST(GeometryObjectMatrices, PlacementByKind)
{
    ToothFixture f { Translation(0, 0, 4) };
    f.scene.mandible = Translation(0, -5, 0);

    // An unmeasured tooth, and a tooth without a scene, use their transformation.
    f.scene.brackets[kUpperIncisor].measured = false;
    // At step 0 a measured tooth would stand at the identity, so the move by 4 shows that the step
    // is ignored here.
    f.scene.setupStep = 0;
    ExpectNear(f.tooth->GetModelMatrix(), Translation(0, 0, 4), 1e-4);
    f.scene.brackets[kUpperIncisor].measured = true;

    // Phantom at step 0 with the contour tab hidden shows its set-up place.
    f.tooth->GetObjectParameters().isPhantom = true;
    ExpectNear(f.tooth->GetModelMatrix(), Translation(0, 0, 4), 1e-4);
    f.scene.contourTabVisible = true;
    ExpectNear(f.tooth->GetModelMatrix(), Matrix(), 1e-4);
    f.tooth->GetObjectParameters().isPhantom = false;

    // Lower-jaw objects follow the mandible; the mandible does not get it twice.
    ObjectPtr gum = MakeObject(0x10000 + 0x100);
    gum->SetScene(&f.scene);
    ExpectNear(gum->GetModelMatrix(), Translation(0, -5, 0), 1e-4);
    ObjectPtr mandible = MakeObject(0x10000);
    mandible->SetScene(&f.scene);
    ExpectNear(mandible->GetModelMatrix(), Matrix(), 1e-4);
    ObjectPtr upper = MakeObject(0x100);
    upper->SetScene(&f.scene);
    ExpectNear(upper->GetModelMatrix(), Matrix(), 1e-4);
    EXPECT_EQ(upper->GetParentMatrix(), Matrix());
}

TEST(GeometryObjectMatrices, StageMatrices)
{
    ToothFixture f { Translation(0, 0, 4) };
    f.scene.stageMode = true;
    // Stage 3 has no matrix of its own, so the entry with the largest number, 2, is used.
    f.scene.stages[0] = 3;
    auto& stages = f.tooth->GetObjectParameters().alignerMatrices;
    stages[1] = Translation(1, 0, 0);
    stages[2] = Translation(2, 0, 0);
    ExpectNear(f.tooth->GetModelMatrix(), Translation(2, 0, 0), 1e-4); // no entry 3: the largest
    f.scene.stages[0] = 1;
    ExpectNear(f.tooth->GetModelMatrix(), Translation(1, 0, 0), 1e-4);
    stages.clear();
    ExpectNear(f.tooth->GetModelMatrix(), Matrix(), 1e-4); // initial position
    f.scene.stages[0] = -1;
    f.scene.setupStep = 1000;
    ExpectNear(f.tooth->GetModelMatrix(), Translation(0, 0, 4), 1e-4); // no stage: interpolation
}

TEST(GeometryObjectMatrices, AttachmentFollowsItsTooth)
{
    ToothFixture f { Translation(0, 0, 4) };
    f.scene.setupStep = 1000;
    ObjectPtr attachment = MakeObject();
    attachment->SetScene(&f.scene);
    attachment->SetAttachmentOf(static_cast<unsigned>(-(10 * kUpperIncisor + 1)), f.tooth.get());
    attachment->GetObjectParameters().attachmentType = 2;
    attachment->GetObjectParameters().pivotMatrix = Translation(1, 0, 0);
    attachment->GetObjectParameters().bracket.positionMatrix = Translation(0, 1, 0);

    // The tooth's move of 4 in z is joined with positionMatrix while the attachment is bound and
    // with pivotMatrix once it is free. One of the two is left out each time, hence (0, 1, 4) and
    // then (1, 0, 4).
    ExpectNear(attachment->GetModelMatrix(), Translation(0, 1, 4), 1e-4);
    attachment->GetObjectParameters().bracket.allowFreeMovement = true;
    ExpectNear(attachment->GetModelMatrix(), Translation(1, 0, 4), 1e-4);
    ExpectNear(attachment->GetParentMatrix(), Translation(0, 0, 4), 1e-4);
}

TEST(GeometryObjectMatrices, SetupMatrixStepsApart)
{
    ToothFixture f { TurnedAndMoved(30.0f, 5, 0, 0) };
    f.scene.setupStep = 1000;
    // A step of -1 stands for the current one, here the scene's 1000.
    ExpectNear(f.tooth->GetSetupMatrix(-1, -1), f.tooth->InterpolateSetupMatrix(1000), 1e-4);
    // Translation only: the first long-axis point reaches its set-up place, no turn.
    const Matrix moved = f.tooth->GetSetupMatrix(1000, 0);
    ExpectNear(moved, Translation(5, 0, 0), 1e-4);

    // The selected tooth's own step wins over the scene's.
    f.scene.selected = f.tooth.get();
    f.scene.selectedToothStep = 0;
    ExpectNear(f.tooth->GetSetupMatrix(-1, -1), Matrix(), 1e-4);
}

TEST(GeometryObjectMatrices, WithoutArrangementsEveryStepShowsTheLivePlace)
{
    Scene scene;
    // The bracket is there as in ToothFixture; what is missing is the initial arrangement, so
    // there is no start to interpolate from.
    scene.brackets[kUpperIncisor] = Bracket();
    ObjectPtr tooth = MakeObject(kUpperIncisor);
    tooth->SetScene(&scene);
    tooth->SetMatrix(Translation(0, 0, 4));
    for (int step : { 0, 500, 1000 }) {
        scene.setupStep = step;
        ExpectNear(tooth->GetModelMatrix(), Translation(0, 0, 4), 1e-4);
    }
}
