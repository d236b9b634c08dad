/*
 * Checks the force calculations of a scene: sums and differences of vectors, the replacement of a
 * force by a couple, removal, and the cutting of a jaw by the couple's plane. Inputs are described
 * as arrows, which Placement and Gf turn into the matrix and the force that AddVector takes;
 * ArrowOf reads a result object back into an arrow for comparison. A calculation lists its scene
 * objects by code and the objects point back through gavartIndex, so a change has to keep both
 * sides in step. Results are refreshed as inputs come and go, without a separate call.
 */
#include "SceneFixtures.h"
#include "zelk/geometry/OwnedScene.h"
#include "zelk/geometry/SceneAllInterfaces.h"

#include "support/GeneratedJaw.h"

#include "zelk/geometry/ForceCalculations.h"
#include "zelk/geometry/GeometryObjectTypes.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/math/GavartVectors.h"
#include "zelk/math/Matrix.h"
#include "zelk/math/Vector.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

using namespace SceneFixtures;
using Zelk::Geometry::ForceCalculations;
using Zelk::Geometry::GetForceCalculations;
using Zelk::History::HistoryManager;
using Zelk::Math::GavartVectors;
using Zelk::Math::Matrix;
using Zelk::Math::Vector;

namespace {

// A force as geometry: the length carries the magnitude, so (0, 0, 5) means 50 gf.
struct Arrow {
    Point start;
    Vector along; // mm of arrow, 10 gf per mm
};

Matrix Placement(const Arrow& arrow) { return ForceCalculations::AlongDirection(arrow.start, arrow.along); }

float Gf(const Arrow& arrow) { return 10.0f * float(arrow.along.Length()); }

// Start and tip of a vector object as the scene places it.
Arrow ArrowOf(const GeometryObject& object)
{
    // In its own coordinates a vector object starts at the origin and points along z, 0.1 mm per
    // gf: a value of 50 puts the tip at z = 5. The model matrix then carries both points into the
    // scene.
    const Point start = Point(0, 0, 0) * object.GetModelMatrix();
    const Point tip = Point(0, 0, 0.1f * object.GetObjectParameters().vectorValue) * object.GetModelMatrix();
    return { start, Vector(tip - start) };
}

// The length of the cross product is the area spanned by the two vectors; divided by the length of
// the line's direction it leaves the height, which is the distance. The arrow must not have zero
// length.
double DistanceFromLine(const Point& p, const Arrow& line)
{
    return Vector(p - line.start).Cross(line.along).Length() / line.along.Length();
}

class ForceCalculationsTest : public ::testing::Test {
protected:
    // The history is a single shared instance, so it is emptied on both sides of a test to keep
    // steps from carrying over.
    void SetUp() override { HistoryManager::Instance().Clear(); }
    void TearDown() override { HistoryManager::Instance().Clear(); }

    GeometryObject* Object(unsigned code)
    {
        return ItemsOf(m_scene).GetGeometryObjectOfType(static_cast<int>(code));
    }

    // The declaration order matters: members are initialised in this order, and both references
    // below are taken from the scene that this one owns.
    const Zelk::Geometry::OwnedScene m_sceneOwner = Zelk::Geometry::MakeScene();
    Geometry& m_scene = *m_sceneOwner;
    ForceCalculations& m_list = GetForceCalculations(m_scene);
};

// The result force sits on the line of action of the inputs: within 0.25 mm of the point the
// grid search finds, along the resultant, with ten gf per mm of resultant.
TEST_F(ForceCalculationsTest, ResultForceLiesOnTheLineOfAction)
{
    struct Row {
        const char* name;
        int operation;
        std::vector<Arrow> inputs;
    };
    const Row rows[] = {
        { "one vector", GavartVectors::Sum, { { Point(1, 2, 3), Vector(0, 0, 10) } } },
        { "two parallel", GavartVectors::Sum, { { Point(2, 0, 0), Vector(0, 0, 4) }, { Point(4, 0, 0), Vector(0, 0, 4) } } },
        { "skew pair", GavartVectors::Sum, { { Point(1, 2, 3), Vector(0, 0, 5) }, { Point(-2, 1, 0), Vector(3, 0, 0) } } },
        { "three general", GavartVectors::Sum,
            { { Point(0.3f, 0.7f, 1.1f), Vector(3.7f, 4.3f, 4.9f) }, { Point(2, 2, 2), Vector(0, 1, 0) },
                { Point(-4, 3, 1), Vector(1, -2, 0.5f) } } },
        { "difference of two", GavartVectors::Substraction,
            { { Point(5, 0, 0), Vector(0, 0, 8) }, { Point(-5, 0, 0), Vector(0, 3, 0) } } },
        { "difference of three", GavartVectors::Substraction,
            { { Point(1, 1, 1), Vector(2, 0, 6) }, { Point(0, -3, 2), Vector(0, 1, 1) }, { Point(3, 3, -1), Vector(-1, 0, 2) } } },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        GavartVectors& c = m_list.Add(QString::fromLatin1(row.name), row.operation);
        Vector r, m;
        Point startSum;
        for (std::size_t k = 0; k < row.inputs.size(); ++k) {
            const Arrow& a = row.inputs[k];
            ASSERT_NE(m_list.AddVector(c, Placement(a), Gf(a)), nullptr);
            // In a subtraction the first input counts positive and the rest negative: (0, 0, 8)
            // less (0, 3, 0) gives (0, -3, 8).
            const float sign = (row.operation == GavartVectors::Substraction && k > 0) ? -1.0f : 1.0f;
            r += a.along * sign;
            // Moments are taken about the scene's origin. For the two parallel forces they add up
            // to (0, -24, 0) with a resultant of (0, 0, 8), which places the line of action at x =
            // 3.
            m += Vector(a.start).Cross(a.along) * sign;
            startSum += a.start;
        }
        // The results come in a fixed order: the force, the moment, the centre.
        ASSERT_EQ(c.results.size(), 3u);
        const GeometryObject* force = Object(c.results[0]);
        ASSERT_NE(force, nullptr);
        EXPECT_TRUE(Zelk::Geometry::GeometryObjectTypes::IsForceType(force->GetType()));
        EXPECT_EQ(force->GetObjectParameters().gavartIndex, c.index);
        const Arrow line = ArrowOf(*force);
        EXPECT_NEAR(line.along.Length(), r.Length(), 1e-3 * (1.0 + r.Length()));
        // A reversed arrow has the same length, so the direction needs its own check.
        EXPECT_GT(line.along.Dot(r), 0.0);
        // The point handed to the search is the mean of the starts, with no signs applied even for
        // a difference.
        const Point b = startSum * (1.0f / float(row.inputs.size()));
        const Point grid = GavartVectors::FindApplicationPointByGridSearch(m, r, b);
        EXPECT_LE(DistanceFromLine(grid, line), 0.25);
        // The moment and the centre come hidden.
        EXPECT_FALSE(Object(c.results[1])->GetVisibleFlag());
        EXPECT_FALSE(Object(c.results[2])->GetVisibleFlag());
        EXPECT_GT(Object(c.results[2])->GetFaceCount(), 0u);
    }
}

// The couple's two vectors replace the force: together they add up to it (with the optional fourth
// vector) and turn about the first point as it does.
TEST_F(ForceCalculationsTest, CoupleVectorsReplaceTheForce)
{
    struct Row {
        const char* name;
        Arrow force;
        Point first, second;
        bool extra;
        float angle;
    };
    const Row rows[] = {
        { "force off the points", { Point(0, 0, 5), Vector(0, 10, 0) }, Point(0, 0, 0), Point(0, 3, 0), false, 0.0f },
        { "general", { Point(1, 2, 3), Vector(2, 5, -1) }, Point(-1, 0, 1), Point(2, -2, 0), false, 0.0f },
        { "turned", { Point(1, 2, 3), Vector(2, 5, -1) }, Point(-1, 0, 1), Point(2, -2, 0), false, 30.0f },
        { "with a fourth vector", { Point(0, 0, 5), Vector(0, 10, 0) }, Point(0, 0, 0), Point(0, 3, 0), true, 0.0f },
    };
    // It starts at the origin, which is also the first point in the row that uses it, so it has no
    // moment there and the comparison with the force's moment alone still holds.
    const Arrow extraArrow { Point(0, 0, 0), Vector(0, 0, 4) };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        GavartVectors& c = m_list.Add(QString(), GavartVectors::CoupleReplacement);
        c.cutEnabled = false;
        c.coupleAngle = row.angle;
        ASSERT_NE(m_list.AddVector(c, Placement(row.force), Gf(row.force)), nullptr);
        // Inputs are taken in the order force, first point, second point, optional vector. A
        // vector offered before the points, like a third point further down, is refused with null.
        EXPECT_EQ(m_list.AddVector(c, Placement(row.force), 100.0f), nullptr) << "a point is needed first";
        ASSERT_NE(m_list.AddApplicationPoint(c, row.first), nullptr);
        ASSERT_NE(m_list.AddApplicationPoint(c, row.second), nullptr);
        EXPECT_EQ(m_list.AddApplicationPoint(c, row.second), nullptr);
        Vector expected = row.force.along;
        if (row.extra) {
            ASSERT_NE(m_list.AddVector(c, Placement(extraArrow), Gf(extraArrow)), nullptr);
            expected += extraArrow.along;
        }
        EXPECT_EQ(Object(c.inputs[0])->GetObjectParameters().name, L"Resultant");
        EXPECT_EQ(Object(c.inputs[1])->GetObjectParameters().name, L"First point");
        EXPECT_EQ(Object(c.inputs[2])->GetObjectParameters().name, L"Second point");
        ASSERT_EQ(c.results.size(), 2u);
        const Arrow one = ArrowOf(*Object(c.results[0]));
        const Arrow two = ArrowOf(*Object(c.results[1]));
        EXPECT_EQ(Object(c.results[0])->GetObjectParameters().name, L"Vector 1");
        const Vector sum = one.along + two.along;
        EXPECT_NEAR(Vector(sum - expected).Length(), 0.0, 1e-3);
        // Vector 1 starts at the first point, vector 2 at the second.
        EXPECT_NEAR(Vector(one.start - row.first).Length(), 0.0, 1e-4);
        EXPECT_NEAR(Vector(two.start - row.second).Length(), 0.0, 1e-4);
        // Vector 1 acts at the first point and has no moment about it, so vector 2 must supply the
        // whole moment. In the first row the force gives (0, 0, 5) x (0, 10, 0) = (-50, 0, 0), and
        // with an arm of 3 mm vector 2 needs 50 / 3 = 16.7 mm of arrow across that arm.
        const Vector forceMoment = Vector(row.force.start - row.first).Cross(row.force.along);
        const Vector coupleMoment = Vector(row.second - row.first).Cross(two.along);
        EXPECT_NEAR(coupleMoment.Length(), forceMoment.Length(), 1e-3 * (1.0 + forceMoment.Length()));
    }
}

// Removing renumbers what stays (calculations and their objects), and the current index keeps to
// the calculation the user chose: down by one after an earlier removal, none after its own.
TEST_F(ForceCalculationsTest, RemovingRenumbersAndTheCurrentIndexFollows)
{
    struct Row {
        int removed;
        int currentBefore;
        int currentAfter;
    };
    // With calculation 2 current, removing 0 makes the current index 1, while removing 2 leaves a
    // current 0 alone. Removing the current one gives -1, even if others remain.
    for (const Row row : { Row { 0, 2, 1 }, Row { 1, 1, -1 }, Row { 2, 0, 0 }, Row { 0, 0, -1 } }) {
        SCOPED_TRACE(testing::Message() << "remove " << row.removed << " with current " << row.currentBefore);
        m_list.Clear();
        std::vector<unsigned> vectors;
        for (int i = 0; i < 3; ++i) {
            GavartVectors& c = m_list.Add(QString::number(i), GavartVectors::Sum);
            vectors.push_back(m_list.AddVector(c, Placement({ Point(float(i), 0, 0), Vector(0, 0, 5) }), 50.0f)->GetType());
        }
        // Copied before the removal, because the calculation that lists these codes goes with it.
        const std::vector<std::uint32_t> removedResults = m_list.Get(row.removed)->results;
        m_list.SetCurrentIndex(row.currentBefore);
        ASSERT_TRUE(m_list.Remove(row.removed));
        ASSERT_EQ(m_list.Count(), 2);
        EXPECT_EQ(m_list.GetCurrentIndex(), row.currentAfter);
        EXPECT_EQ(Object(vectors[static_cast<std::size_t>(row.removed)]), nullptr);
        for (std::uint32_t code : removedResults)
            EXPECT_EQ(Object(code), nullptr);
        // Indices stay equal to positions, and the inputs and results of the two survivors must
        // carry the new number as well.
        for (int i = 0; i < 2; ++i) {
            const GavartVectors& c = *m_list.Get(i);
            EXPECT_EQ(c.index, i);
            for (const auto* codes : { &c.inputs, &c.results })
                for (std::uint32_t code : *codes)
                    EXPECT_EQ(Object(code)->GetObjectParameters().gavartIndex, i);
        }
        // The inputs are taken out of the scene so that the next row starts without them. The
        // removed calculation's vector is already gone, hence the test for null.
        for (auto& object : std::vector<unsigned>(vectors))
            if (Object(object))
                ItemsOf(m_scene).RemoveGeometryObjectOfType(object, nullptr, true);
    }
    EXPECT_FALSE(m_list.Remove(5));
    EXPECT_FALSE(m_list.Remove(-1));
}

// An input deleted from the scene leaves its calculation; a vector made later under its freed code
// is listed once.
TEST_F(ForceCalculationsTest, DeletedInputsLeaveTheirCalculation)
{
    GavartVectors& c = m_list.Add(QString(), GavartVectors::Sum);
    const unsigned first = m_list.AddVector(c, Placement({ Point(0, 0, 0), Vector(0, 0, 5) }), 50.0f)->GetType();
    m_list.AddVector(c, Placement({ Point(3, 0, 0), Vector(0, 0, 5) }), 50.0f);
    ItemsOf(m_scene).RemoveGeometryObjectOfType(first, nullptr, true);
    ASSERT_EQ(c.inputs.size(), 1u);
    // Two parallel forces of 50 gf made 100; with one of them deleted the result has been worked
    // out again as 50.
    EXPECT_NEAR(Object(c.results[0])->GetObjectParameters().vectorValue, 50.0f, 1e-3f);
    EXPECT_EQ(m_list.AddVector(c, Placement({ Point(0, 0, 0), Vector(0, 0, 5) }), 50.0f)->GetType(), first);
    ItemsOf(m_scene).RemoveGeometryObjectOfType(first, nullptr, true);
    // The code is listed here although its object is gone. The next vector takes that code, so the
    // stale entry has to be dropped or the input would be listed twice.
    c.inputs.insert(c.inputs.begin(), first); // as an undone addition leaves it
    m_list.AddVector(c, Placement({ Point(0, 0, 0), Vector(0, 0, 5) }), 50.0f);
    EXPECT_EQ(std::count(c.inputs.begin(), c.inputs.end(), first), 1);
}

// The scene has a hundred vector codes; the next vector is refused rather than made under a taken
// code.
TEST_F(ForceCalculationsTest, NoVectorWithoutAFreeCode)
{
    GavartVectors& c = m_list.Add(QString(), GavartVectors::Sum);
    for (int k = 0; k < 100; ++k)
        ASSERT_NE(m_list.AddVector(c, Placement({ Point(float(k), 0, 0), Vector(0, 0, 1) }), 10.0f), nullptr) << k;
    // Taken after the hundredth vector, so an object left behind by the refused call would show in
    // the count.
    const std::size_t objects = ItemsOf(m_scene).GetObjects().size();
    EXPECT_EQ(m_list.AddVector(c, Placement({ Point(0, 0, 0), Vector(0, 0, 1) }), 10.0f), nullptr);
    EXPECT_EQ(ItemsOf(m_scene).GetObjects().size(), objects);
    EXPECT_EQ(c.inputs.size(), 100u);
}

TEST_F(ForceCalculationsTest, StateFollowsTheVisibleFlag)
{
    // -1 stands for an index without a calculation, 1 for a visible calculation and 0 for a hidden
    // one.
    EXPECT_EQ(m_list.GetState(0), -1);
    GavartVectors& c = m_list.Add(QString(), GavartVectors::Sum);
    EXPECT_EQ(m_list.GetState(0), 1);
    c.visible = false;
    EXPECT_EQ(m_list.GetState(0), 0);
    EXPECT_EQ(m_list.GetState(1), -1);
    EXPECT_EQ(Zelk::Geometry::FindForceCalculations(ObjectSceneOf(&m_scene)), &m_list);
}

// The couple's plane cuts the generated jaw once, however often the drawing asks for an update;
// "Clear cut" gives the whole jaw back.
TEST_F(ForceCalculationsTest, CoupleCutsTheJawByItsPlaneOnce)
{
    GeometryObject* jaw = GeneratedJaw::AddBand(m_scene, true);
    const float width = jaw->GetBoundBox().max.x - jaw->GetBoundBox().min.x;
    GavartVectors& c = m_list.Add(QString(), GavartVectors::CoupleReplacement);
    // The plane x = 0.5: force start, its tip and the first point.
    m_list.AddVector(c, Placement({ Point(0.5f, 0, -1), Vector(0, 0, 2) }), 20.0f);
    // Counted after the force is in, so the one step allowed below covers the point and the cut
    // together.
    const int stepsBefore = HistoryManager::Instance().GetUndoCount();
    // The third point of the plane arrives here, so the cut happens within this call; it does not
    // wait for the second application point.
    m_list.AddApplicationPoint(c, Point(0.5f, 1, 0));
    const GeometryObject* cut = Object(0);
    ASSERT_NE(cut, nullptr);
    ASSERT_NE(cut, jaw);
    EXPECT_EQ(cut->GetCutOriginal(), jaw);
    // One side of the U is left, reaching to the plane.
    const float cutWidth = cut->GetBoundBox().max.x - cut->GetBoundBox().min.x;
    EXPECT_LT(cutWidth, 0.6f * width);
    // Either half may be the one kept, so the border at 0.5 is looked for at both ends.
    EXPECT_TRUE(std::fabs(cut->GetBoundBox().max.x - 0.5f) < 0.01f || std::fabs(cut->GetBoundBox().min.x - 0.5f) < 0.01f);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), stepsBefore + 1);
    // Repeated updates must neither replace the cut object nor add undo steps.
    for (int k = 0; k < 3; ++k)
        m_list.Update(c.index);
    EXPECT_EQ(Object(0), cut);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), stepsBefore + 1);
    c.ClearCutByPlane();
    // The same object comes back, not a copy, so the whole jaw has to stay alive while its cut
    // stands in for it.
    EXPECT_EQ(Object(0), jaw);
    c.CutByPlane();
    EXPECT_NE(Object(0), jaw);
    EXPECT_EQ(Object(0)->GetCutOriginal(), jaw);
    // Removing the calculation puts the whole jaw back too.
    ASSERT_TRUE(m_list.Remove(c.index));
    EXPECT_EQ(Object(0), jaw);
}

} // namespace
