// The scene's jobs on 3D objects: small parts, split, surgery cut, wafer polygon, boolean union.
#include "zelk/geometry/Geometry.h"
#include "SceneFixtures.h"

#include "zelk/geometry/GeometryObjectJobs.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/math/GeometryObjectPoint.h"
#include "support/SceneParameters.h"

#include <gtest/gtest.h>

#include <cstring>

using Zelk::Geometry::PickTool;

using namespace SceneFixtures;
using Zelk::History::HistoryManager;
using Zelk::Math::Vector;
namespace Jobs = Zelk::Geometry::GeometryObjectJobs;

namespace {

// Two closed cubes in one mesh (faces 0 to 11 and 12 to 23), the second around c2; with a lone
// triangle (face 24) when asked.
void FillTwoCubes(GeometryObject& object, const Point& c2, bool withTriangle)
{
    // The cubes are built in two scratch objects of 8 vertices and 12 faces and copied one behind
    // the other. That fixes the face ranges the tests count on: face 13, for example, belongs to
    // the second cube.
    GeometryObject first(nullptr, false), second(nullptr, false);
    FillCube(first, 1.0f, Point());
    FillCube(second, 1.0f, c2);
    object.CreateVertices(16 + (withTriangle ? 3 : 0));
    object.CreateFaces(24 + (withTriangle ? 1 : 0));
    for (unsigned v = 0; v < 8; ++v) {
        object.GetVertices()[v] = first.GetVertices()[v];
        object.GetVertices()[v + 8] = second.GetVertices()[v];
    }
    for (unsigned f = 0; f < 12; ++f) {
        object.GetFaces()[f] = first.GetFaces()[f];
        object.GetFaces()[f + 12] = second.GetFaces()[f];
        // The copied faces still index their own cube's vertices 0 to 7. Adding 8 points them at 8
        // to 15; without it both sets of faces would hang on the first cube and the mesh would
        // have one connected part instead of two.
        for (auto& c : object.GetFaces()[f + 12].indices)
            c += 8;
    }
    // Vertices 16 to 18 are shared with no cube face, so the triangle is a connected part of its
    // own with a single face.
    if (withTriangle) {
        object.GetVertices()[16].position = Point(20, 0, 0);
        object.GetVertices()[17].position = Point(21, 0, 0);
        object.GetVertices()[18].position = Point(20, 1, 0);
        const unsigned triangle[3] = { 16, 17, 18 };
        std::memcpy(object.GetFaces()[24].indices, triangle, sizeof triangle);
    }
    // Normals and limits are derived from the positions and indices, so they come after the last
    // of these is written.
    object.CalculateNormals();
    object.CalculateBoundBoxLimits();
}

// The history is one instance shared by the whole test process, so it is emptied before each test
// to make the undo counts start at 0. TearDown empties it again while m_scene still exists,
// because gtest destroys the fixture's members after TearDown; undo steps can refer to objects of
// that scene.
class GeometryObjectJobsTest : public ::testing::Test {
protected:
    void SetUp() override { HistoryManager::Instance().Clear(); }
    void TearDown() override { HistoryManager::Instance().Clear(); }

    // Selection goes by type code, not by pointer, so the object must already have the code it is
    // to be found under.
    void Select(const GeometryObject* object)
    {
        SceneTest::EditParameters(m_scene, [&](auto& p) { p.selectionIsObject = true; });
        SceneTest::EditParameters(m_scene, [&](auto& p) { p.selectedObjectType = object->GetType(); });
    }
    // Returns a snapshot in the scene's order. Call it again after a job or an undo, as both can
    // replace the objects behind the pointers.
    std::vector<GeometryObject*> Objects() const
    {
        std::vector<GeometryObject*> objects;
        for (auto* item : m_scene.GetObjects())
            if (auto* object = dynamic_cast<GeometryObject*>(item))
                objects.push_back(object);
        return objects;
    }

    Geometry m_scene;
};

TEST(SurgeryPolygon, AnInnerEdgeAcrossTheClosingEdgeIsRefused)
{
    const Vector up(0, 0, 1);
    struct Case {
        const char* name;
        std::vector<Point> polygon;
        bool valid;
    };
    // In the second case the closing edge runs along y = 0 from x = 2 back to x = 0, and the edge
    // from (1, 1) to (1, -1) meets it at x = 1, inside that range. In the third case the meeting
    // point is x = 3, past the end at 2, so the polygon stands.
    const Case cases[] = {
        { "convex square", { Point(0, 0, 0), Point(2, 0, 0), Point(2, 2, 0), Point(0, 2, 0) }, true },
        { "second-to-third edge crosses last-to-first",
            { Point(0, 0, 0), Point(1, 1, 0), Point(1, -1, 0), Point(2, 0, 0) }, false },
        { "crossing beyond the closing edge's ends",
            { Point(0, 0, 0), Point(3, 1, 0), Point(3, -1, 0), Point(2, 0, 0) }, true },
        { "three points are never tested", { Point(0, 0, 0), Point(1, 1, 0), Point(2, 0, 0) }, true },
        { "a concave pentagon that stays clear",
            { Point(0, 0, 0), Point(0, 2, 0), Point(1, 1, 0), Point(2, 2, 0), Point(2, 0, 0) }, true },
    };
    for (const Case& c : cases)
        EXPECT_EQ(Jobs::IsSurgeryPolygonValid(c.polygon, up), c.valid) << c.name;
}

TEST_F(GeometryObjectJobsTest, SurgeryCutSplitsWhatThePrismMeetsAsOneUndoStep)
{
    GeometryObject* jaw = AddObject(m_scene, 0);
    FillCube(*jaw, 1.0f, Point());
    GeometryObject* apart = AddObject(m_scene, 0x700);
    FillCube(*apart, 1.0f, Point(0, 0, 40));
    // The prism covers x from 0.1 to 5 and, with the depth of 10 set below, z from -5 to 5. Its
    // side at x = 0.1 runs through the jaw, while the other cube at z = 40 is out of reach.
    SceneTest::EditParameters(m_scene, [&](auto& p) {
        p.cuttingPolygon = { Point(0.1f, -5, -5), Point(5, -5, -5), Point(5, 5, -5), Point(0.1f, 5, -5) };
    });
    SceneTest::EditParameters(m_scene, [](auto& p) { p.polygonDepthVector = Vector(0, 0, 10); });

    ASSERT_TRUE(Jobs::CutBySurgeryPolygon(m_scene, false));
    const auto objects = Objects();
    // The jaw's inside part, its outside part and the untouched cube.
    ASSERT_EQ(objects.size(), 3u);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    unsigned faces = 0;
    int jawCodes = 0;
    for (GeometryObject* object : objects) {
        if (object == apart)
            continue;
        // Both parts are new objects; the jaw itself has left the scene.
        EXPECT_NE(object, jaw);
        faces += object->GetFaceCount();
        jawCodes += object->GetType() == 0 ? 1 : 0;
        EXPECT_NE(object->GetType(), -1);
    }
    // The two parts hold as many faces between them as the uncut cube had.
    EXPECT_EQ(faces, 12u);
    EXPECT_EQ(jawCodes, 1); // the outside keeps the code, the inside gets a new one

    HistoryManager::Instance().Undo();
    EXPECT_EQ(Objects().size(), 2u);
    // Undo puts back the very same object, not a copy, so the jaw has to outlive its removal from
    // the scene for as long as the history can restore it.
    EXPECT_EQ(m_scene.GetGeometryObjectOfType(0), jaw);
}

TEST_F(GeometryObjectJobsTest, SurgeryCutThatMeetsNothingReportsFailure)
{
    GeometryObject* jaw = AddObject(m_scene, 0);
    FillCube(*jaw, 1.0f, Point());
    SceneTest::EditParameters(m_scene, [](auto& p) { p.polygonDepthVector = Vector(0, 0, 10); });

    // With no polygon there is no prism, even though the depth vector is set.
    SceneTest::EditParameters(m_scene, [&](auto& p) { p.cuttingPolygon = {}; });
    EXPECT_FALSE(Jobs::CutBySurgeryPolygon(m_scene, true));
    // Whole object inside: nothing is cut either.
    SceneTest::EditParameters(m_scene, [&](auto& p) {
        p.cuttingPolygon = { Point(-5, -5, -5), Point(5, -5, -5), Point(5, 5, -5), Point(-5, 5, -5) };
    });
    EXPECT_FALSE(Jobs::CutBySurgeryPolygon(m_scene, true));
    // This prism stands at x and y from 30 to 35, well clear of the cube around the origin.
    SceneTest::EditParameters(m_scene, [&](auto& p) {
        p.cuttingPolygon = { Point(30, 30, -5), Point(35, 30, -5), Point(35, 35, -5) };
    });
    EXPECT_FALSE(Jobs::CutBySurgeryPolygon(m_scene, true));
    // A polygon through its own closing edge is refused before anything is cut.
    SceneTest::EditParameters(m_scene, [&](auto& p) {
        // The closing edge lies on y = 0 between x = 2 and x = -2, and the second edge crosses it
        // at x = 0.5.
        p.cuttingPolygon = { Point(-2, 0, -5), Point(0.5f, 3, -5), Point(0.5f, -3, -5), Point(2, 0, -5) };
    });
    EXPECT_FALSE(Jobs::CutBySurgeryPolygon(m_scene, true));
    // Four refusals in a row must leave the object in place and add no undo step, or the user
    // could undo a cut that did not happen.
    EXPECT_EQ(Objects().size(), 1u);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);
}

TEST_F(GeometryObjectJobsTest, SmallPartsRemovedAndUndone)
{
    GeometryObject* jaw = AddObject(m_scene, 0);
    FillTwoCubes(*jaw, Point(5, 0, 0), true);
    jaw->SetNameValue(L"Jaw");

    EXPECT_FALSE(Jobs::RemoveSmallObjects(m_scene, 5)); // nothing selected
    Select(jaw);
    // With a limit of 5 the triangle, a part of 1 face, goes, and the cubes with 12 faces each
    // stay, which leaves 24.
    ASSERT_TRUE(Jobs::RemoveSmallObjects(m_scene, 5));
    ASSERT_EQ(Objects().size(), 1u);
    GeometryObject* cleaned = Objects().front();
    // The cleaned mesh is a new object that takes over the code and the name, so code that finds
    // objects by type still finds it.
    EXPECT_NE(cleaned, jaw);
    EXPECT_EQ(cleaned->GetFaceCount(), 24u);
    EXPECT_EQ(cleaned->GetType(), 0);
    EXPECT_EQ(cleaned->GetObjectParameters().name, L"Jaw");
    // The refused call above has left no step of its own.
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);

    HistoryManager::Instance().Undo();
    ASSERT_EQ(Objects().size(), 1u);
    EXPECT_EQ(Objects().front(), jaw);
    // All 25 faces are back because the job left the original mesh as it was.
    EXPECT_EQ(jaw->GetFaceCount(), 25u);
}

TEST_F(GeometryObjectJobsTest, SplitShowsOnlyTheResultAndEndsTheTool)
{
    GeometryObject* jaw = AddObject(m_scene, 0);
    FillTwoCubes(*jaw, Point(5, 0, 0), false);
    GeometryObject* other = AddObject(m_scene, 0x700);
    FillCube(*other, 1.0f, Point(0, 0, 20));

    Jobs::StartSplitObject(m_scene);
    EXPECT_EQ(m_scene.GetPickTool(), PickTool::SplitObject);
    Zelk::Math::GeometryObjectPoint point;
    point.objectType = 0;
    point.elementIndex = 13; // a face of the second cube
    Jobs::SplitObjectAtPoint(m_scene, point);

    EXPECT_EQ(m_scene.GetPickTool(), PickTool::None);
    // Starting the tool is one undo step; the split, the flags and the end of the tool together
    // are the second.
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 2);
    const auto objects = Objects();
    ASSERT_EQ(objects.size(), 3u);
    int shown = 0;
    for (GeometryObject* object : objects) {
        EXPECT_NE(object, jaw);
        EXPECT_NE(object->GetType(), -1);
        if (object != other) {
            EXPECT_EQ(object->GetFaceCount(), 12u);
            shown += object->GetVisibleFlag() ? 1 : 0;
        }
    }
    EXPECT_EQ(shown, 1); // the picked part; the rest comes hidden
    // An object that took no part in the split is hidden as well, to leave the picked part alone
    // on show.
    EXPECT_FALSE(other->GetVisibleFlag());

    // One undo reverses the second step only: the jaw returns, the other object is shown again and
    // the tool is active, as it was just before the pick.
    HistoryManager::Instance().Undo();
    EXPECT_EQ(Objects().size(), 2u);
    EXPECT_TRUE(other->GetVisibleFlag());
    EXPECT_EQ(m_scene.GetPickTool(), PickTool::SplitObject);
}

TEST_F(GeometryObjectJobsTest, SplitOfOneConnectedPieceChangesNoFlagButEndsTheTool)
{
    GeometryObject* jaw = AddObject(m_scene, 0);
    FillCube(*jaw, 1.0f, Point());
    Jobs::StartSplitObject(m_scene);
    Zelk::Math::GeometryObjectPoint point;
    point.objectType = 0;
    point.elementIndex = 3;
    Jobs::SplitObjectAtPoint(m_scene, point);
    EXPECT_EQ(m_scene.GetPickTool(), PickTool::None);
    // Two steps although no object changed: one for starting the tool and one for ending it.
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 2);
    ASSERT_EQ(Objects().size(), 1u);
    EXPECT_EQ(Objects().front(), jaw);
    EXPECT_TRUE(jaw->GetVisibleFlag());
}

TEST_F(GeometryObjectJobsTest, CancelWaferNeedsAShownWafer)
{
    // A reference into the scene's parameters, so it follows the edits and the cancel below. After
    // the undo the test asks the scene again instead.
    const auto& polygon = m_scene.GetParameters().planePoints;
    SceneTest::EditParameters(m_scene, [&](auto& p) { p.planePoints = { Point(0, 0, 0), Point(1, 0, 0) }; });
    // Two points do not make a shown wafer, so the call must neither clear them nor record a step.
    // From three points on it does both.
    Jobs::CancelWafer(m_scene);
    EXPECT_EQ(polygon.size(), 2u);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);

    SceneTest::EditParameters(m_scene, [&](auto& p) {
        p.planePoints = { Point(0, 0, 0), Point(1, 0, 0), Point(1, 1, 0) };
    });
    Jobs::CancelWafer(m_scene);
    EXPECT_TRUE(polygon.empty());
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    HistoryManager::Instance().Undo();
    EXPECT_EQ(m_scene.GetParameters().planePoints.size(), 3u);
}

TEST_F(GeometryObjectJobsTest, UnionAppendsANewObjectAndSubtractNeedsTwo)
{
    GeometryObject* a = AddObject(m_scene, 0);
    FillCube(*a, 1.0f, Point());
    // With a single object there is nothing to subtract, so the scene stays as it is.
    Jobs::SubtractFirstObjects(m_scene);
    EXPECT_EQ(Objects().size(), 1u);

    GeometryObject* b = AddObject(m_scene, 0x700);
    // The shift differs on each axis, so the second cube is not lined up with the first.
    FillCube(*b, 1.0f, Point(1.0f, 0.3f, 0.2f));
    Jobs::BooleanUnion(m_scene, a, b);
    ASSERT_EQ(Objects().size(), 3u);
    // The union keeps both operands and adds its result as a third object, without an undo step.
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);
    for (GeometryObject* object : Objects())
        EXPECT_NE(object->GetType(), -1);
}

} // namespace
