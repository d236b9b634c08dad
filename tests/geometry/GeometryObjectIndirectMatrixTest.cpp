/*
 * Sets up small scenes with articulator, superimposition and bracket values and compares the
 * matrices computed for an object with the expected movement. A GeometryObjectIndirectMatrix is
 * made from a scene and then asked for the articulator part, the on-wire placement or the combined
 * matrix of one object. Objects that a movement does not concern must get the identity.
 */
#include "support/ExpectNear.h"
#include "support/Translations.h"

#include "GeometryObjectTestScene.h"

#include "zelk/geometry/GeometryObjectIndirectMatrix.h"

#include <gtest/gtest.h>

using namespace GeometryObjectTest;
using Zelk::Geometry::GeometryObjectIndirectMatrix;
using ZelkTest::ExpectNear;
using ZelkTest::Translation;

namespace {

// The codes carry a number above their low byte: 11 * 256 is 0xB00 and (256 + 31) * 256 is
// 0x11F00. The added 256 lifts the second code past 0x10000, where the mandible codes of the
// superimposition rows begin.
constexpr int kUpperIncisor = 11 * 256;
constexpr int kLowerIncisor = (256 + 31) * 256;

} // namespace

// With no angle or protrusion set, either choice of rotateAround must give the identity, and so
// must a null scene.
TEST(GeometryObjectIndirectMatrix, ArticulatorAtRestIsIdentity)
{
    Scene scene;
    for (int around : { 1, 2 }) {
        scene.articulator.rotateAround = around;
        ExpectNear(GeometryObjectIndirectMatrix(&scene, 3).GetArticulator(), Matrix(), 1e-4);
    }
    ExpectNear(GeometryObjectIndirectMatrix(nullptr, 3).GetArticulator(), Matrix(), 1e-4);
}

// Opening turns about the line through both condyles, so neither moves. A side movement keeps the
// condyle it turns about, and protrusion shifts both.
TEST(GeometryObjectIndirectMatrix, ArticulatorMovementsKeepTheirHinge)
{
    struct Row {
        const char* name;
        float opening, leftRotation, rightRotation, protrusion;
        int around;
        bool leftFixed, rightFixed;
    };
    const Row rows[] = {
        { "opening turns about the condyle axis", 12, 0, 0, 0, 1, true, true },
        { "side movement about the left condyle", 0, 6, 0, 0, 1, true, false },
        { "side movement about the right condyle", 0, 0, 6, 0, 2, false, true },
        { "protrusion moves both condyles", 0, 0, 0, 3, 1, false, false },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Scene scene;
        scene.articulator.openingAngle = row.opening;
        scene.articulator.leftCondyleRotationAngle = row.leftRotation;
        scene.articulator.rightCondyleRotationAngle = row.rightRotation;
        scene.articulator.condylesProtrusion = row.protrusion;
        scene.articulator.rotateAround = row.around;
        const Matrix m = GeometryObjectIndirectMatrix(&scene, 1).GetArticulator();
        const Point& left = scene.articulator.leftCondylePoint;
        const Point& right = scene.articulator.rightCondylePoint;
        // Comparing truth values makes the test fail for a condyle that wrongly stays put as well
        // as for one that wrongly moves.
        EXPECT_EQ(left.Distance(left * m) < 1e-3f, row.leftFixed);
        EXPECT_EQ(right.Distance(right * m) < 1e-3f, row.rightFixed);
        const Point incisal(0, -15, 0);
        EXPECT_GT(incisal.Distance(incisal * m), 0.1f); // the front of the jaw moves
        // Rigid: distances are kept.
        EXPECT_NEAR((incisal * m).Distance(left * m), incisal.Distance(left), 1e-3f);
    }
    // The table tells moved from fixed; here the amount counts, and a protrusion of 3 must carry
    // the left condyle 3 units.
    Scene protruded;
    protruded.articulator.condylesProtrusion = 3;
    const Matrix m = GeometryObjectIndirectMatrix(&protruded, 1).GetArticulator();
    EXPECT_NEAR(
        protruded.articulator.leftCondylePoint.Distance(protruded.articulator.leftCondylePoint * m), 3.0f, 1e-3f);
}

// The sample holds the right condyle, the left condyle and the incisal point, in that order, here
// displaced alike by (0, 1, 2). While hasJawMotion is false the stored points must have no effect.
TEST(GeometryObjectIndirectMatrix, JawMotionSample)
{
    Scene scene;
    scene.jawMotion[0] = scene.articulator.rightCondylePoint + Point(0, 1, 2);
    scene.jawMotion[1] = scene.articulator.leftCondylePoint + Point(0, 1, 2);
    scene.jawMotion[2] = scene.articulator.incisalPoint + Point(0, 1, 2);
    // Without a sample at the current index nothing is added.
    ExpectNear(GeometryObjectIndirectMatrix(&scene, 1).GetArticulator(), Matrix(), 1e-4);

    scene.hasJawMotion = true;
    const Matrix m = GeometryObjectIndirectMatrix(&scene, 1).GetArticulator();
    EXPECT_TRUE(m.IsValid());
    EXPECT_NE(m, Matrix());
    const Point a(1, 2, 3), b(-4, 0, 7);
    EXPECT_NEAR((a * m).Distance(b * m), a.Distance(b), 1e-3f);
}

// Inside a group, the lowerJaw flag of the outermost group decides whether the articulator moves
// an object.
TEST(GeometryObjectIndirectMatrix, ArticulatorFollowsTheOutermostGroup)
{
    Scene scene;
    scene.articulator.openingAngle = 10;
    ObjectPtr group = MakeObject();
    ObjectPtr object = MakeObject(0x10000 + 0x200);
    scene.outermost[object.get()] = group.get();
    // Made before the flags change, so the results below also show that lowerJaw is read at the
    // query and not at construction.
    const GeometryObjectIndirectMatrix indirect(&scene, 3);

    object->GetObjectParameters().lowerJaw = true; // its own flag does not count inside a group
    ExpectNear(indirect.GetMatrix(object.get()), Matrix(), 1e-4);
    group->GetObjectParameters().lowerJaw = true;
    ExpectNear(indirect.GetMatrix(object.get()), indirect.GetArticulator(), 1e-4);
    ExpectNear(indirect.GetArticulatorMatrix(group.get()), indirect.GetArticulator(), 1e-4);
    ExpectNear(indirect.GetMatrix(nullptr), Matrix(), 1e-4);
}

// The mode decides which codes move. By default 0x1FF00 still moves and 0x20001 does not, while
// the first comparison takes 0x20001 and 0x20200 but leaves 0x100. By points, the picked code
// chooses the range: 0x20005 counts as upper and moves 0x100, whereas 0x20000 belongs to neither
// jaw and moves just its own code.
TEST(GeometryObjectIndirectMatrix, SuperimpositionRanges)
{
    struct Row {
        const char* name;
        bool firstComparison;
        bool byPoints;
        int pointType;
        int type;
        bool moved;
    };
    const Row rows[] = {
        { "both jaws, last code included", false, false, 0, 0x1FF00, true },
        { "both jaws, comparison model left out", false, false, 0, 0x20001, false },
        { "first comparison model", true, false, 0, 0x20001, true },
        { "first comparison model, last code", true, false, 0, 0x20200, true },
        { "first comparison model, study model left out", true, false, 0, 0x100, false },
        { "points on the maxilla", false, true, 0x100, 0xFF00, true },
        { "points on the maxilla, mandible left out", false, true, 0x100, 0x10000, false },
        { "points on the mandible", false, true, 0x10100, 0x10000, true },
        { "points on an upper comparison code: the maxilla range", false, true, 0x20005, 0x100, true },
        { "points on a code of neither jaw: that code only", false, true, 0x20000, 0x20000, true },
        { "points on a code of neither jaw, other code", false, true, 0x20000, 0x20001, false },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Scene scene;
        scene.superimpositionShown = true;
        scene.superimposition = Translation(0, 0, 9);
        scene.firstComparisonShown = row.firstComparison;
        scene.byPoints = row.byPoints;
        scene.pointType = row.pointType;
        ObjectPtr object = MakeObject(row.type);
        ExpectNear(GeometryObjectIndirectMatrix(&scene, 3).GetMatrix(object.get()),
            row.moved ? Translation(0, 0, 9) : Matrix(), 1e-4);
    }
    // The matrix is set and 0x100 is a jaw code, so it is superimpositionShown being off that
    // holds the object still.
    Scene hidden;
    hidden.superimposition = Translation(0, 0, 9);
    ObjectPtr object = MakeObject(0x100);
    ExpectNear(GeometryObjectIndirectMatrix(&hidden, 3).GetMatrix(object.get()), Matrix(), 1e-4);
}

// When the picked object has a group, membership replaces the range test. Code 0x100 moves because
// it shares group 4; the object with the picked code 0x20005 stays because it is in group 5.
TEST(GeometryObjectIndirectMatrix, SuperimpositionByPointsOnAGroupMovesThatGroup)
{
    Scene scene;
    scene.superimpositionShown = true;
    scene.superimposition = Translation(0, 0, 9);
    scene.byPoints = true;
    scene.pointType = 0x20005;
    ObjectPtr picked = MakeObject(0x20005);
    picked->GetObjectParameters().groupId = 4;
    // The picked object is looked up by pointType, so the entry has to stand under that same code.
    scene.objectsByType[0x20005] = picked.get();
    ObjectPtr sameGroup = MakeObject(0x100);
    sameGroup->GetObjectParameters().groupId = 4;
    ObjectPtr otherGroup = MakeObject(0x20005);
    otherGroup->GetObjectParameters().groupId = 5;
    const GeometryObjectIndirectMatrix indirect(&scene, 3);
    ExpectNear(indirect.GetMatrix(sameGroup.get()), Translation(0, 0, 9), 1e-4);
    ExpectNear(indirect.GetMatrix(otherGroup.get()), Matrix(), 1e-4); // no range test
}

TEST(GeometryObjectIndirectMatrix, TeethOnTheWire)
{
    Scene scene;
    scene.teethOnWire = true;
    scene.global = Translation(0, 5, 0);
    Bracket& bracket = scene.brackets[kUpperIncisor];
    bracket.wirePosition = Point(1, 2, 3);
    bracket.position = Translation(0, 0, 1);
    ObjectPtr tooth = MakeObject(kUpperIncisor);
    tooth->SetScene(&scene);
    tooth->SetMatrix(Translation(7, 0, 0));

    // Not on the wire: the tooth keeps its own placement.
    ExpectNear(GeometryObjectIndirectMatrix(&scene, 3).GetMatrix(tooth.get()), Matrix(), 1e-4);

    // The scene-wide teethOnWire is not enough; the bracket's own flag has to be set too.
    bracket.onWire = true;
    const GeometryObjectIndirectMatrix indirect(&scene, 3);
    const Matrix onWire = indirect.GetToothOnWire(tooth.get());
    // x is 1 + 0.4, an offset to one side of the wire, and z is 3 - 1, because the bracket's own
    // placement is undone.
    ExpectNear(onWire, Translation(1.4f, 2, 2), 1e-4);
    // The world matrix becomes the on-wire placement.
    Matrix world = indirect.GetMatrix(tooth.get());
    // GetMatrix has to cancel the global and model matrices that follow. Here it amounts to (1.4 -
    // 7, 2 - 5, 2) = (-5.6, -3, 2), and adding 5 in y and 7 in x gives (1.4, 2, 2) again.
    world.Multiply(scene.global);
    world.Multiply(tooth->GetModelMatrix());
    ExpectNear(world, onWire, 1e-4);

    // Lingual: the other side of the wire, turned about z.
    bracket.lingual = true;
    // The offset is taken the other way, 1 - 0.4 = 0.6.
    Matrix lingual = Translation(0.6f, 2, 3);
    lingual.RotateZ(180);
    lingual.Translate(0, 0, -1);
    ExpectNear(GeometryObjectIndirectMatrix(&scene, 3).GetToothOnWire(tooth.get()), lingual, 1e-4);

    // Lower teeth are turned over about x.
    Bracket& lower = scene.brackets[kLowerIncisor];
    lower.onWire = true;
    ObjectPtr lowerTooth = MakeObject(kLowerIncisor);
    // This bracket's wire position is left unset, so the 0.4 offset is what remains of the
    // translation.
    Matrix expected = Translation(0.4f, 0, 0);
    expected.RotateX(180);
    ExpectNear(GeometryObjectIndirectMatrix(&scene, 3).GetToothOnWire(lowerTooth.get()), expected, 1e-4);
    // Confirms the expected matrix itself: the half turn about x takes y from 1 to -1, and the
    // offset brings x to 0.4.
    ExpectNear(Point(0, 1, 0) * expected, Point(0.4f, -1, 0), 1e-3f);
}
