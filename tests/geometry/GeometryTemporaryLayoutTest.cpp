/*
 * Checks the temporary layout, which places teeth along the arch curves from their widths,
 * brackets and prescription, and the scene queries around it. Tests build scenes from bracketed
 * and measured teeth, lay them out, change a space on a curve and compare each tooth's model
 * matrix before and after. The layout lives in a named stage of its own, and a changed space moves
 * teeth when that stage exists. History steps are gathered in a HistorySet by the caller, then
 * handed to the shared history manager, which is cleared at the start of the tests that use it.
 */
#include "zelk/arches/Arch.h"
#include "zelk/arches/ArchCurve.h"
#include "zelk/brackets/ToothBracket.h"
#include "zelk/brackets/ToothPrescriptionRoth.h"
#include "zelk/geometry/ArchCurvesBuild.h"
#include "zelk/geometry/Geometry.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/ToothLayoutRequest.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/history/HistorySet.h"
#include "zelk/math/GeometryObjectPoint.h"
#include "zelk/math/Matrix.h"
#include "zelk/measurements/PointToPointMeasurement.h"
#include "zelk/studies/StudyTabTools.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

using Zelk::Arches::ArchCurve;
using Zelk::Geometry::Geometry;
using Zelk::Geometry::GeometryObject;
using Zelk::Geometry::ToothLayoutRequest;
using Zelk::History::HistoryManager;
using Zelk::History::HistorySet;
using Zelk::Math::Matrix;
using Zelk::Math::Point;

namespace {

// The scene takes over the object, so the returned pointer is for use while the scene lives and
// must not be deleted by the caller.
GeometryObject* AddObject(Geometry& scene, int type)
{
    auto* object = new GeometryObject(&scene, false, &scene);
    object->SetType(type);
    scene.AdoptObject(object);
    return object;
}

// The type code carries the FDI number above the low byte, and lower teeth add 65536: 11 gives
// 2816 and 31 gives 7936 + 65536 = 73472.
int UpperType(int fdi) { return fdi << 8; }
int LowerType(int fdi) { return (fdi << 8) + 65536; }

// A tooth-width measurement of the given width along x.
void MeasureWidth(Geometry& scene, int toothId, float width)
{
    auto m = std::make_shared<Zelk::Measurements::PointToPointMeasurement>();
    // Both ends must be marked as defined for the measurement to have a value. The first keeps its
    // default position, and the second is set width away along x.
    m->GetPoints()[0].defined = m->GetPoints()[1].defined = true;
    m->GetPoints()[1].point.position = Point(width, 0, 0);
    scene.GetToothMeasurements()[toothId] = m;
}

// Upper teeth 11, 12, 21, 22 and lower 31, each with a bracket and a measured width, on straight
// curves; the upper wire arch gets a form so that its frames have an up axis.
struct LaidOutJaws {
    Geometry scene;
    // Borrowed pointers; the scene in the same struct owns the objects.
    std::map<int, GeometryObject*> teeth; // by FDI
    LaidOutJaws()
    {
        const int fdis[] = { 11, 12, 21, 22, 31 };
        for (int fdi : fdis) {
            const int type = fdi < 30 ? UpperType(fdi) : LowerType(fdi);
            teeth[fdi] = AddObject(scene, type);
            // Tooth ids run by quadrant, eight to each: 11 is 0, 12 is 1, 21 is 8, 22 is 9 and 31
            // is 16. Brackets, measurements and curve spaces are all keyed by this id, not by the
            // type code.
            const int index = ArchCurve::GetToothIdOfType(type);
            scene.SetToothBracket(index, std::make_unique<Zelk::Brackets::ToothBracket>(&scene, index, 0));
            MeasureWidth(scene, index, 8.0f);
        }
        // Each curve is 80 long, ample room for teeth 8 wide, and the lower one runs 5 below the
        // upper.
        scene.GetUpperArchCurve()->Points = { Point(-40, 0, 0), Point(0, 0, 0), Point(40, 0, 0) };
        scene.GetLowerArchCurve()->Points = { Point(-40, 0, -5), Point(0, 0, -5), Point(40, 0, -5) };
    }
    // Where the tooth stands now, returned by value so that it can be kept for a later comparison.
    // A tooth that was not added makes at() throw.
    Matrix Of(int fdi) const { return teeth.at(fdi)->GetModelMatrix(); }
};


} // namespace

// The identity matrix means "not placed". The rows take away one requirement at a time (the entry
// on the arch, the bracket, being a tooth, the object itself) and expect the identity for each.
TEST(GeometryTemporaryLayoutTest, ToothMatrixOnTheArchCarriesThePrescription)
{
    Geometry scene;
    GeometryObject* upper11 = AddObject(scene, UpperType(11));
    GeometryObject* lower31 = AddObject(scene, LowerType(31));
    GeometryObject* upper12 = AddObject(scene, UpperType(12));
    GeometryObject* jaw = AddObject(scene, 65536);
    // Brackets not yet seated: their tooth frame is the identity, so the arch and the prescription
    // alone place the tooth.
    for (int index : { 0, 1, 16 })
        scene.SetToothBracket(index, std::make_unique<Zelk::Brackets::ToothBracket>(&scene, index, 0));
    // Tooth 13 gets no bracket, yet it has chord ends under id 2 below. The missing bracket is
    // thus the one reason for its identity, just as tooth 12 has a bracket and lacks an entry.
    GeometryObject* upper13 = AddObject(scene, UpperType(13));
    const Zelk::Brackets::ToothPrescriptionRoth roth;
    // Both teeth centred on the origin of their chord; tooth 12 is not laid out.
    const ArchCurve::ToothEnds upper
        = { { 0, { Point(4, 0, 0), Point(-4, 0, 0) } }, { 2, { Point(12, 0, 0), Point(6, 0, 0) } } };
    const ArchCurve::ToothEnds lower = { { 16, { Point(3, 0, 0), Point(-3, 0, 0) } } };
    struct Row {
        const char* name;
        GeometryObject* tooth;
        bool withoutTipAndInOut;
        bool identity;
        float inOut; // how far the tooth's origin sits from the chord's middle
    };
    const Row rows[] = {
        { "upper central incisor: in/out 2", upper11, false, false, 2.0f },
        { "lower central incisor: in/out 1", lower31, false, false, 1.0f },
        { "without tip and in/out only the torque turns", upper11, true, false, 0.0f },
        { "a tooth with no entry", upper12, false, true, 0.0f },
        { "a tooth without a bracket", upper13, false, true, 0.0f },
        { "not a tooth", jaw, false, true, 0.0f },
        { "no object", nullptr, false, true, 0.0f },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The request holds plain pointers to the prescription and to both maps, which therefore
        // have to outlive the call.
        ToothLayoutRequest request;
        request.tooth = row.tooth;
        request.prescription = &roth;
        request.upper = &upper;
        request.lower = &lower;
        request.withoutTipAndInOut = row.withoutTipAndInOut;
        const Matrix m = scene.CalculateToothMatrixOnArch(request);
        if (row.identity) {
            EXPECT_EQ(m, Matrix());
            continue;
        }
        // Needed beside the distance check: with tip and in/out left out the origin does not move
        // at all, and the torque shows in the rotation alone.
        EXPECT_NE(m, Matrix());
        // The origin times the matrix is its translation, and the length of that is the in/out
        // whichever way the tooth faces.
        EXPECT_NEAR((Point(0, 0, 0) * m).Distance(Point(0, 0, 0)), row.inOut, 1e-4f);
    }
}

// Applying the layout twice must reuse the stage found by its name. The stage becomes the final
// matrix, the set-up step goes to its end at 1000, and the undo history stays empty.
TEST(GeometryTemporaryLayoutTest, LayoutStageIsMadeOnceAndIsNoUndoStep)
{
    HistoryManager::Instance().Clear();
    Geometry scene;
    AddObject(scene, UpperType(11));
    const auto countStages = [&scene] {
        int count = 0;
        for (const auto& entry : scene.GetNamedMatricesTable().names)
            count += entry.second == L"Temporary layout" ? 1 : 0;
        return count;
    };
    scene.ApplyTemporaryLayout();
    scene.ApplyTemporaryLayout();
    EXPECT_EQ(countStages(), 1);
    EXPECT_EQ(scene.GetNamedMatricesTable().names.at(scene.GetFinalMatrixID()), L"Temporary layout");
    EXPECT_EQ(scene.GetSetupStep(), 1000);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);
}

// The arguments after the type choose the target: 2 means the arch curve, then 1 is the mesial and
// 2 the distal space. The jaw follows from the type code, and the space is stored under the tooth
// id, 24 for tooth 41.
TEST(GeometryTemporaryLayoutTest, ToothArchValueGoesToItsJawsCurveWithUndo)
{
    HistoryManager::Instance().Clear();
    {
        Geometry scene;
        AddObject(scene, UpperType(11));
        AddObject(scene, LowerType(41));
        // One change is recorded in this set and the others are not, so the undo below brings back
        // the lower space and leaves the upper 0.5 alone.
        auto set = std::make_unique<HistorySet>();
        scene.SetToothArchValue(LowerType(41), 2, 2, 1.25f, set.get());
        scene.SetToothArchValue(UpperType(11), 2, 1, 0.5f, nullptr);
        scene.SetToothArchValue(UpperType(11), 1, 1, 9.0f, nullptr); // not the curve
        EXPECT_EQ(scene.GetLowerArchCurve()->GetDistalSpace(24), 1.25f);
        EXPECT_EQ(scene.GetUpperArchCurve()->GetMesialSpace(0), 0.5f);
        EXPECT_EQ(scene.GetUpperArchCurve()->GetDistalSpace(0), 0.0f);
        // The manager takes over the set, hence release(): keeping it in the unique_ptr would free
        // it twice.
        HistoryManager::Instance().AddHistorySet(set.release());
        HistoryManager::Instance().Undo();
        EXPECT_EQ(scene.GetLowerArchCurve()->GetDistalSpace(24), 0.0f);
        EXPECT_EQ(scene.GetUpperArchCurve()->GetMesialSpace(0), 0.5f);
        // Both tooth objects answer by their type codes.
        EXPECT_TRUE(scene.HasObjectOfType(LowerType(41)));
        EXPECT_FALSE(scene.HasObjectOfType(LowerType(42)));
        // Tooth 42 is not in the scene, and a pair with an absent tooth counts as not colliding.
        EXPECT_FALSE(scene.IsCollisionBetweenTypes(LowerType(41), LowerType(42)));
    }
    HistoryManager::Instance().Clear();
}

TEST(GeometryTemporaryLayoutTest, ArchValueMovesOnlyTheTeethItMoves)
{
    HistoryManager::Instance().Clear();
    {
        LaidOutJaws jaws;
        Geometry& scene = jaws.scene;
        scene.ApplyTemporaryLayout();
        std::map<int, Matrix> before;
        for (const auto& entry : jaws.teeth)
            before[entry.first] = jaws.Of(entry.first);
        // Shows that the layout did spread the teeth. With all of them still at the identity the
        // checks for unmoved teeth would prove nothing.
        ASSERT_NE(before[21], before[22]);
        // Moving single teeth must go into the existing stage; this count would reveal a new one.
        const std::size_t stages = scene.GetNamedMatricesTable().names.size();

        // A distal space on 21 (the first side's first tooth) moves 21's far end and so 22; the
        // second side and the other jaw stay.
        auto set = std::make_unique<HistorySet>();
        scene.SetToothArchValue(UpperType(21), 2, 2, 1.5f, set.get());
        EXPECT_NE(jaws.Of(21), before[21]);
        EXPECT_NE(jaws.Of(22), before[22]);
        for (int fdi : { 11, 12, 31 })
            EXPECT_EQ(jaws.Of(fdi), before[fdi]) << fdi;
        EXPECT_EQ(scene.GetNamedMatricesTable().names.size(), stages);
        // What a full layout would give now.
        std::map<int, Matrix> after = { { 21, jaws.Of(21) }, { 22, jaws.Of(22) } };
        // The matrices are copied before this call and compared exactly after it, so moving just
        // the affected teeth has to give the same result as laying out everything. The call
        // records nothing, and the undo below still reaches the state before the change.
        scene.ApplyTemporaryLayout();
        EXPECT_EQ(jaws.Of(21), after[21]);
        EXPECT_EQ(jaws.Of(22), after[22]);

        HistoryManager::Instance().AddHistorySet(set.release());
        HistoryManager::Instance().Undo();
        EXPECT_EQ(scene.GetUpperArchCurve()->GetDistalSpace(8), 0.0f);
        EXPECT_EQ(jaws.Of(21), before[21]);
        EXPECT_EQ(jaws.Of(22), before[22]);

        // A recording call that moves nothing, then unrecorded trials (as the spacing makes them):
        // undo brings back both the value and where the teeth stood.
        auto step = std::make_unique<HistorySet>();
        // The value is already 0, so this call exists to put the old value and tooth positions
        // into the set. The next one moves the teeth to 2.0 without recording.
        scene.SetToothArchValue(UpperType(11), 2, 1, 0.0f, step.get());
        scene.SetToothArchValue(UpperType(11), 2, 1, 2.0f, nullptr);
        EXPECT_NE(jaws.Of(11), before[11]);
        HistoryManager::Instance().AddHistorySet(step.release());
        HistoryManager::Instance().Undo();
        EXPECT_EQ(scene.GetUpperArchCurve()->GetMesialSpace(0), 0.0f);
        EXPECT_EQ(jaws.Of(11), before[11]);
        EXPECT_EQ(jaws.Of(12), before[12]);
    }
    {
        // Without a layout stage only the value changes.
        LaidOutJaws jaws;
        jaws.scene.SetToothArchValue(UpperType(21), 2, 1, 2.0f, nullptr);
        EXPECT_EQ(jaws.scene.GetUpperArchCurve()->GetMesialSpace(8), 2.0f);
        EXPECT_EQ(jaws.Of(21), Matrix());
        // Accepts each way of having no layout stage: no stages at all, no name for the final id,
        // or another name. The order matters, as at() would throw for an id that is not in the
        // table.
        EXPECT_TRUE(jaws.scene.GetNamedMatricesTable().names.empty()
            || jaws.scene.GetNamedMatricesTable().names.count(jaws.scene.GetFinalMatrixID()) == 0
            || jaws.scene.GetNamedMatricesTable().names.at(jaws.scene.GetFinalMatrixID()) != L"Temporary layout");
    }
    HistoryManager::Instance().Clear();
}

TEST(GeometryTemporaryLayoutTest, ToothMarkOfABracketedVisibleTooth)
{
    Geometry scene;
    GeometryObject* tooth = AddObject(scene, UpperType(21));
    AddObject(scene, UpperType(22));
    Matrix moved;
    moved.Translate(0.0f, 10.0f, 0.0f);
    // The qualified name calls Moveable's own SetMatrix, whatever GeometryObject declares under
    // the same name.
    tooth->Zelk::Geometry::Moveable::SetMatrix(moved);
    auto bracket = std::make_unique<Zelk::Brackets::ToothBracket>(&scene, 8, 0);
    // The mark is the middle of these two reference points carried along by the tooth: (2, 0, 0)
    // and (4, 0, 0) give (3, 0, 0), and the shift by 10 makes it (3, 10, 0).
    bracket->GetSettings().SetReferencePoint(Zelk::Math::GeometryObjectPoint(2, 0, 0), 2);
    bracket->GetSettings().SetReferencePoint(Zelk::Math::GeometryObjectPoint(4, 0, 0), 3);
    scene.SetToothBracket(8, std::move(bracket));
    Point mark;
    int type = -1;
    ASSERT_TRUE(scene.GetToothMark(8, mark, type));
    EXPECT_EQ(type, UpperType(21));
    EXPECT_NEAR(mark.Distance(Point(3, 10, 0)), 0.0f, 1e-5f);
    // The curve finds it on the screen through the caller's matrix.
    EXPECT_EQ(scene.GetUpperArchCurve()->FindToothMarkAt(3.01f, 10.0f, Matrix()), UpperType(21));
    // The same spot finds nothing on the lower curve, because 21 is an upper tooth; -1 stands for
    // no hit.
    EXPECT_EQ(scene.GetLowerArchCurve()->FindToothMarkAt(3.01f, 10.0f, Matrix()), -1);
    // No bracket, a hidden tooth or an id outside the teeth: no mark.
    EXPECT_FALSE(scene.GetToothMark(9, mark, type));
    EXPECT_FALSE(scene.GetToothMark(40, mark, type));
    tooth->SetVisible(false, nullptr);
    EXPECT_FALSE(scene.GetToothMark(8, mark, type));
}

TEST(GeometryTemporaryLayoutTest, HeldMeasurementValuesCountWhateverTheirState)
{
    Geometry scene;
    MeasureWidth(scene, 3, 8.554f);
    MeasureWidth(scene, 12, 8.555f);
    // A skipped measurement no longer counts as a tooth width, but its held value can still be
    // read and still enters the arch's sum.
    scene.GetToothMeasurements()[12]->SetSkipped(true);
    float value = 0.0f;
    EXPECT_FALSE(scene.GetToothWidth(12, value));
    ASSERT_TRUE(scene.GetToothMeasurementValue(12, value));
    EXPECT_NEAR(value, 8.555f, 1e-5f);
    EXPECT_FALSE(scene.GetToothMeasurementValue(4, value));
    // The plain sum is 8.554 + 8.555 = 17.109. The comparison allows just a few units in the last
    // place, so it passes only with rounding to two decimals and with the skipped tooth included.
    EXPECT_FLOAT_EQ(scene.GetUpperArch()->GetTeethWidthSum(), 17.11f);
}

TEST(GeometryTemporaryLayoutTest, CurvesAreBuiltWhenDrawnNeverFromPainting)
{
    HistoryManager::Instance().Clear();
    Geometry scene;
    // Three measured teeth on each side of the upper jaw, along y = 25 - x^2 / 40.
    const auto onArch = [](float x) { return Point(x, 25.0f - x * x / 40.0f, 0.0f); };
    // Neighbouring measurements share an end, so each side is an unbroken chain at x = 0, 8, 16
    // and 24, mirrored for the other side. At x = 24 the height is 25 - 14.4 = 10.6. Ids 8 to 10
    // take the positive side and 0 to 2 the negative.
    for (int k = 0; k < 3; ++k)
        for (int side = 0; side < 2; ++side) {
            const float sign = side == 0 ? 1.0f : -1.0f;
            auto m = std::make_shared<Zelk::Measurements::PointToPointMeasurement>();
            m->GetPoints()[0].defined = m->GetPoints()[1].defined = true;
            m->GetPoints()[0].point.position = onArch(sign * 8.0f * k);
            m->GetPoints()[1].point.position = onArch(sign * 8.0f * (k + 1));
            scene.GetToothMeasurements()[(side == 0 ? 8 : 0) + k] = m;
        }
    // Curves are not being shown yet, so this call must leave them empty even though the
    // measurements are ready.
    Zelk::Geometry::BuildArchCurves(scene);
    EXPECT_TRUE(scene.GetUpperArchCurve()->Points.empty());
    scene.SetShowCurves(true);
    // With curves shown and the contour tool started, the upper curve is built and the temporary
    // layout is made along with it. The lower jaw has no measurements and gets no points.
    scene.StartTools(Zelk::Studies::TabTools::kContour);
    EXPECT_EQ(scene.GetUpperArchCurve()->Points.size(), 8u);
    EXPECT_TRUE(scene.GetLowerArchCurve()->Points.empty());
    EXPECT_EQ(scene.GetNamedMatricesTable().names.at(scene.GetFinalMatrixID()), L"Temporary layout");
    // Built once: later calls leave the curve alone.
    scene.GetUpperArchCurve()->Points.back() = Point(99, 0, 0);
    Zelk::Geometry::BuildArchCurves(scene);
    EXPECT_EQ(scene.GetUpperArchCurve()->Points.back(), Point(99, 0, 0));
    HistoryManager::Instance().Clear();
}
