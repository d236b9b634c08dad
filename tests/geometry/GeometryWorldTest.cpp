/*
 * Builds small scenes from unit-sized objects and checks what the scene derives from them: world
 * matrices, visibility, bounding boxes, contacts between teeth and the view correction. AddCube
 * gives an object its type code, mesh and translation and puts it in the scene, and the tests then
 * query the scene by type code or code range. Since each box is one unit wide before it is moved,
 * the expected corners can be worked out from the translations alone. The history manager is
 * shared by the whole process, so the test that uses groups clears it when it ends.
 */
#include "SceneTestItems.h"

#include "support/SceneParameters.h"
#include "zelk/geometry/Geometry.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/math/BoundingBox.h"
#include "zelk/math/Point.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <set>
#include <string>
#include <vector>

using Zelk::Geometry::Geometry;
using Zelk::Geometry::GeometryObject;
using Zelk::Math::Matrix;
using Zelk::Math::Point;

namespace {

constexpr int kUpperJaw = 0;
constexpr int kLowerJaw = 0x10000;
constexpr int kLowerGingiva = 0x10700;

// Appends the value's bytes in the machine's own order, with no padding between values. T must be
// trivially copyable for memcpy to be valid.
template <class T> void Put(std::string& bytes, T value)
{
    char raw[sizeof(T)];
    std::memcpy(raw, &value, sizeof(T));
    bytes.append(raw, sizeof(T));
}

// A unit cube's corners as two triangles spanning (0,0,0) to (1,1,1), enough for its box.
GeometryObject* AddCube(Geometry& scene, int code, float tx, float ty, float tz)
{
    // The buffer holds a vertex count, three floats per vertex, a triangle count and three indices
    // per triangle. The corners (0,0,0), (1,1,0) and (1,0,1) already reach both ends of the unit
    // range on each axis.
    std::string bytes;
    Put<std::uint32_t>(bytes, 3);
    for (float v : { 0.0f, 0.0f, 0.0f, 1.0f, 1.0f, 0.0f, 1.0f, 0.0f, 1.0f })
        Put(bytes, v);
    Put<std::uint32_t>(bytes, 1);
    for (std::uint32_t i : { 0u, 1u, 2u })
        Put(bytes, i);
    auto* object = new GeometryObject(&scene, false, &scene);
    object->SetType(static_cast<unsigned>(code));
    EXPECT_TRUE(object->SetMeshFromBuffer(bytes.data(), bytes.size()));
    object->CalculateBoundBoxLimits();
    Matrix m;
    m.Translate(tx, ty, tz);
    object->SetMatrix(m);
    scene.AdoptObject(object);
    return object;
}

// As a destructor this also runs when a test leaves early. Declare it before the scene, so that
// the history is cleared after the scene and its groups are gone.
struct HistoryManagerGuard {
    ~HistoryManagerGuard() { Zelk::History::HistoryManager::Instance().Clear(); }
};

} // namespace

TEST(GeometryWorldTest, ObjectMatrixAndVisibility)
{
    Geometry scene;
    GeometryObject* jaw = AddCube(scene, kLowerJaw, 5.0f, 0.0f, 0.0f);
    jaw->GetMoveableParameters().visible = false;
    SceneTest::EditParameters(scene, [](auto& p) { p.globalMatrix.Translate(0.0f, 2.0f, 0.0f); });

    // The flag starts false, so the true expected for code -1 must have been written by the call.
    // An unknown code such as 0x123 also gives the identity, but reports hidden.
    bool visible = false;
    EXPECT_EQ(scene.GetGeometryObjectMatrixAndVisibility(-1, visible), Matrix());
    EXPECT_TRUE(visible);
    EXPECT_EQ(scene.GetGeometryObjectMatrixAndVisibility(0x123, visible), Matrix());
    EXPECT_FALSE(visible);

    visible = true;
    const Matrix world = scene.GetGeometryObjectMatrixAndVisibility(kLowerJaw, visible);
    EXPECT_FALSE(visible);
    // Elements 12 to 14 hold the translation: x = 5 comes from the jaw itself and y = 2 from the
    // global matrix.
    EXPECT_DOUBLE_EQ(world[12], 5.0);
    EXPECT_DOUBLE_EQ(world[13], 2.0);
    EXPECT_EQ(scene.GetGeometryObjectSceneMatrix(kLowerJaw), world);
    EXPECT_EQ(scene.GetMoveableWorldMatrix(nullptr), Matrix());
}

TEST(GeometryWorldTest, LowerJawMatrixFallsBackToGingiva)
{
    Geometry scene;
    Matrix base;
    base.Translate(1.0f, 0.0f, 0.0f);
    // With neither a lower jaw nor a lower gingiva in the scene, the matrix comes back unchanged.
    EXPECT_EQ(scene.ApplyLowerJawMatrix(base), base);
    AddCube(scene, kLowerGingiva, 0.0f, 3.0f, 0.0f);
    Matrix moved = scene.ApplyLowerJawMatrix(base);
    EXPECT_DOUBLE_EQ(moved[12], 1.0);
    EXPECT_DOUBLE_EQ(moved[13], 3.0);
    AddCube(scene, kLowerJaw, 0.0f, 0.0f, 7.0f);
    moved = scene.ApplyLowerJawMatrix(base);
    // Once a jaw exists it replaces the gingiva and isn't added to it: y drops from 3 to 0, and z
    // takes the jaw's 7.
    EXPECT_DOUBLE_EQ(moved[13], 0.0);
    EXPECT_DOUBLE_EQ(moved[14], 7.0);
}

TEST(GeometryWorldTest, BoundingBoxOfTypeRange)
{
    Geometry scene;
    AddCube(scene, kUpperJaw, 10.0f, 0.0f, 0.0f);
    AddCube(scene, kLowerJaw, -2.0f, 0.0f, 0.0f);
    AddCube(scene, kLowerGingiva, 0.0f, -4.0f, 0.0f);

    // Starts at -1 to show that the call writes the 0. A range without objects gives a box of
    // zeros, not an inverted one.
    int count = -1;
    Zelk::Math::BoundingBox box = scene.GetBoundingBoxOfTypeRange(0x20000u, 0x2FFFFu, count);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(box.min, Point(0.0f, 0.0f, 0.0f));
    EXPECT_EQ(box.max, Point(0.0f, 0.0f, 0.0f));

    // The range takes in jaw and gingiva. The jaw covers x -2 to -1 and the gingiva y -4 to -3,
    // which together give (-2,-4,0) to (1,1,1).
    box = scene.GetBoundingBoxOfTypeRange(0x10000u, 0x1FF00u, count);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(box.min, Point(-2.0f, -4.0f, 0.0f));
    EXPECT_EQ(box.max, Point(1.0f, 1.0f, 1.0f));

    box = scene.GetBoundingBoxOfAll();
    EXPECT_EQ(box.max, Point(11.0f, 1.0f, 1.0f));
}

TEST(GeometryWorldTest, OpposingJawContacts)
{
    Geometry scene;
    const int upperTooth = Zelk::Geometry::GetTypeOfToothIndex(0);
    const int hiddenUpperTooth = Zelk::Geometry::GetTypeOfToothIndex(1);
    const int farUpperTooth = Zelk::Geometry::GetTypeOfToothIndex(2);
    const int lowerTooth = Zelk::Geometry::GetTypeOfToothIndex(16);
    AddCube(scene, upperTooth, 0.5f, 0.0f, 0.0f);
    AddCube(scene, hiddenUpperTooth, 0.0f, 0.5f, 0.0f)->GetMoveableParameters().visible = false;
    AddCube(scene, farUpperTooth, 20.0f, 0.0f, 0.0f);
    AddCube(scene, lowerTooth, 0.0f, 0.0f, 0.0f);

    // The result includes the tooth asked about. The hidden upper tooth overlaps the lower one as
    // well, at y 0.5 to 1.5, but is left out.
    EXPECT_EQ(scene.GetOpposingJawContacts(lowerTooth), (std::set<int> { lowerTooth, upperTooth }));
    EXPECT_EQ(scene.GetOpposingJawContacts(farUpperTooth), (std::set<int> { farUpperTooth }));
}

TEST(GeometryWorldTest, VisibleBoxFollowsGroupsAndExtraMatrix)
{
    HistoryManagerGuard guard;
    Geometry scene;
    SceneTest::TestGroup group(&scene, 3);
    scene.AddGroup(&group);
    // The scene learns group ids through this callback. It answers -1 for items that aren't
    // groups, and the lower jaw's groupId of 3 is matched against the ids it returns.
    scene.SetGroupIdReader([](const Zelk::Geometry::Moveable* item) {
        const auto* g = dynamic_cast<const SceneTest::TestGroup*>(item);
        return g ? g->GetId() : -1;
    });
    AddCube(scene, kUpperJaw, 0.0f, 0.0f, 0.0f);
    AddCube(scene, kLowerJaw, 10.0f, 0.0f, 0.0f)->GetParameters().groupId = 3;
    AddCube(scene, kLowerGingiva, 20.0f, 0.0f, 0.0f)->GetMoveableParameters().visible = false;
    Matrix extra;
    extra.Translate(0.0f, 0.0f, 5.0f);

    int count = 0;
    Zelk::Math::BoundingBox box = scene.GetVisibleBoundingBoxOfTypeRange(0u, 0xFFFFFFFEu, count, extra);
    // The hidden gingiva would have stretched x to 21. The extra matrix lifts z from 0..1 to 5..6.
    EXPECT_EQ(count, 2);
    EXPECT_EQ(box.min, Point(0.0f, 0.0f, 5.0f));
    EXPECT_EQ(box.max, Point(11.0f, 1.0f, 6.0f));

    group.GetMoveableParameters().visible = false;
    box = scene.GetVisibleBoundingBoxOfTypeRange(0u, 0xFFFFFFFEu, count, extra);
    EXPECT_EQ(count, 1) << "a hidden group hides its members";
    EXPECT_EQ(box.max, Point(1.0f, 1.0f, 6.0f));
}

TEST(GeometryWorldTest, CutObjectsCountWithTheirUncutSource)
{
    Geometry scene;
    GeometryObject* cut = AddCube(scene, kLowerJaw, 2.0f, 0.0f, 0.0f);
    EXPECT_EQ(scene.GetSceneBoundingBox().max, Point(3.0f, 1.0f, 1.0f));
    // The source: a box twice as long, never listed in the scene.
    GeometryObject* source = AddCube(scene, kUpperJaw, 0.0f, 0.0f, 0.0f);
    // Taken out of the scene, the source belongs to the test, which deletes it at the end.
    scene.RemoveItem(source);
    source->SetType(0x30000u);
    Zelk::Math::Point far(2.0f, 1.0f, 1.0f);
    source->GetVertices()[1].position = far;
    // The limits are stored, so they must be calculated again after a vertex is moved.
    source->CalculateBoundBoxLimits();
    cut->SetCutOriginal(source);
    // The source's length of 2 is placed with the cut object's own translation of 2, giving 4. The
    // local box below leaves that translation out and stays at 2.
    EXPECT_EQ(scene.GetSceneBoundingBox().max, Point(4.0f, 1.0f, 1.0f));
    EXPECT_EQ(scene.GetLocalObjectsBoundingBox().max, Point(2.0f, 1.0f, 1.0f));
    // Detached before the delete, so that the cut object doesn't keep a pointer to freed memory
    // while the scene is destroyed.
    cut->SetCutOriginal(nullptr);
    delete source;
}

TEST(GeometryWorldTest, ViewCorrectionUndoesTheGlobalTurn)
{
    Geometry scene;
    EXPECT_EQ(scene.GetViewCorrectionMatrix(0), Matrix());
    SceneTest::EditParameters(scene, [](auto& p) { p.globalMatrix.RotateZ(30.0f); });
    Matrix undone = scene.GetViewCorrectionMatrix(0);
    // Correction times global matrix must give the identity, which makes the correction the
    // inverse of the turn.
    undone.Multiply(scene.GetParameters().globalMatrix);
    for (int i = 0; i < 16; ++i)
        EXPECT_NEAR(undone[i], Matrix()[i], 1e-6) << i;
    // View 5 differs from view 0 by a half turn in the x-y plane, so the same point lands at the
    // negated x and y.
    Zelk::Math::Point p(1.0f, 0.0f, 0.0f);
    p.Transform(scene.GetViewCorrectionMatrix(5));
    Zelk::Math::Point q(1.0f, 0.0f, 0.0f);
    q.Transform(scene.GetViewCorrectionMatrix(0));
    EXPECT_NEAR(p.x, -q.x, 1e-5);
    EXPECT_NEAR(p.y, -q.y, 1e-5);
}

TEST(GeometryWorldTest, TouchingTeethOfTheSameJaw)
{
    Geometry scene;
    const int t11 = Zelk::Geometry::GetTypeOfToothIndex(0);
    const int t12 = Zelk::Geometry::GetTypeOfToothIndex(1);
    const int t13 = Zelk::Geometry::GetTypeOfToothIndex(2);
    const int t31 = Zelk::Geometry::GetTypeOfToothIndex(16);
    AddCube(scene, t11, 0.0f, 0.0f, 0.0f);
    AddCube(scene, t12, 0.5f, 0.0f, 0.0f);
    AddCube(scene, t13, 5.0f, 0.0f, 0.0f);
    AddCube(scene, t31, 0.2f, 0.0f, 0.0f);
    // The tooth asked about isn't in its own list, unlike in GetOpposingJawContacts. Tooth t31
    // overlaps t11 too, but belongs to the other jaw.
    EXPECT_EQ(scene.GetTouchingTeethOfJaw(t11), (std::vector<int> { t12 }));
    EXPECT_TRUE(scene.GetTouchingTeethOfJaw(t13).empty());
    // A jaw's type code is no tooth, so the result is empty.
    EXPECT_TRUE(scene.GetTouchingTeethOfJaw(kLowerJaw).empty());
}
