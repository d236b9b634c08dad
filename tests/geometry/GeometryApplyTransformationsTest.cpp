// Applying object transformations to the meshes, and the whole-scene queries.
#include "ImplantJobFixtures.h"

#include "support/SceneParameters.h"
#include "zelk/geometry/GeometryApplyTransformations.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/math/BoundingBox.h"
#include "zelk/math/Plane.h"

#include <gtest/gtest.h>

using Zelk::Geometry::Geometry;
using Zelk::Geometry::GeometryObject;
using Zelk::History::HistoryManager;
using namespace ImplantJobs;

namespace {

// Gives the mesh's own coordinates in vertex order, without any matrix, so that two results can be
// compared index by index.
std::vector<Point> Positions(const GeometryObject& object)
{
    std::vector<Point> out;
    for (unsigned i = 0; i < object.GetVertexCount(); ++i)
        out.push_back(object.GetVertices()[i].position);
    return out;
}

// Where the scene draws the object's vertices.
std::vector<Point> WorldPositions(const Geometry& scene, const GeometryObject& object)
{
    // The order of the product matters, since both matrices contain a rotation and a translation.
    // The identity check in the first test multiplies in the same order.
    Matrix w = ItemsOf(scene).GetGlobalMatrix();
    w.Multiply(object.GetModelMatrix());
    std::vector<Point> out;
    for (const Point& p : Positions(object))
        out.push_back(p * w);
    return out;
}

// Sets up two boxes, each with its own transformation, under a global matrix that is not the
// identity. Applying the transformations therefore has to deal with both matrices.
class GeometryApplyTransformationsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        HistoryManager::Instance().Clear();
        Matrix global;
        global.RotateX(-90.0f);
        global.Translate(0.0f, 3.0f, 0.0f);
        ItemsOf(m_scene).SetGlobalMatrix(global);
        for (int i = 0; i < 2; ++i) {
            // The boxes differ in size and place, so mixing them up would show. For i = 1 the box
            // reaches from (0.1, 0.3, 0.7) to (2.3, 2.9, 1.1), is moved by 2.5 in x and turned by
            // 43 degrees.
            GeometryObject* object
                = MakeObject(m_scene, MakeBoxTriangles(Point(0.1f * i, 0.3f, 0.7f), Point(2.3f, 1.9f + i, 1.1f)));
            Matrix m;
            m.Translate(1.5f + i, -2.25f, 0.125f);
            m.RotateZ(33.0f + 10.0f * i);
            object->SetTransformation(m);
            m_objects.push_back(object);
        }
        // Cleared a second time, so that steps recorded during the setup do not enter the counts
        // of the tests.
        HistoryManager::Instance().Clear();
    }
    void TearDown() override { HistoryManager::Instance().Clear(); }

    Zelk::Geometry::OwnedScene m_sceneOwner = Zelk::Geometry::MakeScene();
    Zelk::Geometry::Geometry& m_scene = *m_sceneOwner;
    // These pointers do not own the objects and are valid only as long as the scene holds them.
    std::vector<GeometryObject*> m_objects;
};

TEST_F(GeometryApplyTransformationsTest, WorldPlaceIsKeptAndUndoRestoresExactly)
{
    std::vector<std::vector<Point>> before, world;
    std::vector<Matrix> matrices;
    for (GeometryObject* object : m_objects) {
        before.push_back(Positions(*object));
        world.push_back(WorldPositions(m_scene, *object));
        matrices.push_back(object->GetModelMatrix());
    }
    // Occlusion is switched on without an undo step, which keeps the count at one below. Applying
    // must switch it off, and the undo must switch it on again.
    SceneTest::Quietly(ParametersOf(m_scene), [&](auto& s) { s.SetOcclusionShown(true); });
    SceneTest::Quietly(ParametersOf(m_scene), [&](auto& s) { s.SetOcclusionDisplayKind(1); });
    Zelk::Geometry::ApplyTransformationsOnAll(m_scene);
    EXPECT_FALSE(ParametersOf(m_scene).GetParameters().occlusionShown);
    for (std::size_t k = 0; k < m_objects.size(); ++k) {
        SCOPED_TRACE(k);
        const std::vector<Point> now = WorldPositions(m_scene, *m_objects[k]);
        // The vertices were recalculated in floating point, so their place in the world is
        // compared with a small tolerance.
        for (std::size_t i = 0; i < now.size(); ++i)
            EXPECT_LT(now[i].Distance(world[k][i]), 1e-4f);
        // Afterwards the global and the model matrix must cancel out. The model matrix thus
        // becomes the inverse of the global one, and the mesh itself holds world coordinates.
        Matrix product = ItemsOf(m_scene).GetGlobalMatrix();
        product.Multiply(m_objects[k]->GetModelMatrix());
        EXPECT_LT((Point(1, 2, 3) * product).Distance(Point(1, 2, 3)), 1e-5f);
    }
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    HistoryManager::Instance().Undo();
    for (std::size_t k = 0; k < m_objects.size(); ++k) {
        // Exact equality is intended: turning the new vertices back through a matrix would leave
        // rounding errors, so the undo has to bring back the stored values.
        EXPECT_EQ(Positions(*m_objects[k]), before[k]);
        EXPECT_EQ(m_objects[k]->GetModelMatrix(), matrices[k]);
    }
    EXPECT_TRUE(ParametersOf(m_scene).GetParameters().occlusionShown);
}

TEST_F(GeometryApplyTransformationsTest, OnlyTheSelectedObjectIsApplied)
{
    SceneTest::EditParameters(m_scene, [&](auto& p) { p.selectionIsObject = true; });
    // The selection names an object by its type code, not by pointer or index.
    SceneTest::EditParameters(m_scene, [&](auto& p) { p.selectedObjectType = m_objects[1]->GetType(); });
    const std::vector<Point> untouched = Positions(*m_objects[0]);
    const Matrix matrix = m_objects[0]->GetModelMatrix();
    Zelk::Geometry::ApplyTransformations(m_scene);
    EXPECT_EQ(Positions(*m_objects[0]), untouched);
    EXPECT_EQ(m_objects[0]->GetModelMatrix(), matrix);
    EXPECT_NE(Positions(*m_objects[1]), std::vector<Point>());
}

TEST_F(GeometryApplyTransformationsTest, ToObjectHasNoUndo)
{
    const std::vector<Point> world = WorldPositions(m_scene, *m_objects[1]);
    Zelk::Geometry::ApplyTransformationsToObject(m_scene, m_objects[1]->GetType());
    // This variant records nothing, so a caller that wants undo has to provide it in another way.
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);
    const std::vector<Point> now = WorldPositions(m_scene, *m_objects[1]);
    for (std::size_t i = 0; i < now.size(); ++i)
        EXPECT_LT(now[i].Distance(world[i]), 1e-4f);
}

TEST_F(GeometryApplyTransformationsTest, LocalAxesKeepStoredPivots)
{
    for (GeometryObject* object : m_objects) {
        // Points 0 and 3 get values that no calculation from these boxes would give, so
        // overwriting either would be noticed.
        object->GetObjectParameters().points[0] = Point(7, 8, 9);
        object->GetObjectParameters().points[3] = Point(-1, -2, -3);
    }
    Zelk::Geometry::CalculateAllLocalAxes(m_scene);
    for (GeometryObject* object : m_objects) {
        EXPECT_EQ(object->GetObjectParameters().points[0], Point(7, 8, 9));
        EXPECT_EQ(object->GetObjectParameters().points[3], Point(-1, -2, -3));
    }
}

TEST(GeometrySceneQueriesTest, JawsAlignersCutsAndPlane)
{
    const Zelk::Geometry::OwnedScene sceneOwner = Zelk::Geometry::MakeScene();
    Zelk::Geometry::Geometry& scene = *sceneOwner;
    GeometryObject* lower = MakeObject(scene, MakeBoxTriangles(Point(0, 0, 0), Point(1, 1, 1)));
    lower->SetType(0x10000);
    // Both flags start with the opposite of the expected answer, which proves that the function
    // writes both.
    bool upper = true, lowerPresent = false;
    Zelk::Geometry::GetJawsPresent(scene, upper, lowerPresent);
    EXPECT_FALSE(upper);
    EXPECT_TRUE(lowerPresent);
    EXPECT_FALSE(Zelk::Geometry::HasAlignersData(scene));
    // One aligner matrix is enough, even a default one: its presence counts, not its content.
    lower->GetObjectParameters().alignerMatrices[1] = Matrix();
    EXPECT_TRUE(Zelk::Geometry::HasAlignersData(scene));
    EXPECT_FALSE(Zelk::Geometry::HasCutParts(scene));

    Zelk::Math::Plane plane;
    plane.SetByPointAndNormal(Point(0, 0, 0.9f), Zelk::Math::Vector(0, 0, 1));
    // The four top corners lie 0.1 from the plane, the bottom ones 0.9.
    const std::vector<Point> near = Zelk::Geometry::GetVerticesNearPlane(plane, lower);
    // Several triangles meet in each corner, yet each corner is returned once.
    ASSERT_EQ(near.size(), 4u);
    // The corners themselves are at z = 1. A z of 0.9 means that the points come back moved onto
    // the plane.
    for (const Point& p : near)
        EXPECT_NEAR(p.z, 0.9f, 1e-6f);
    // A null object is allowed and gives an empty result.
    EXPECT_TRUE(Zelk::Geometry::GetVerticesNearPlane(plane, nullptr).empty());
}

} // namespace
