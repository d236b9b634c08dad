#include "zelk/arches/ArchCurve.h"
#include "zelk/brackets/ToothBracket.h"
#include "zelk/brackets/ToothPrescriptionRoth.h"
#include "zelk/geometry/Geometry.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/ToothLayoutRequest.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/history/HistorySet.h"
#include "zelk/math/Matrix.h"

#include <gtest/gtest.h>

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

GeometryObject* AddObject(Geometry& scene, int type)
{
    auto* object = new GeometryObject(&scene, false, &scene);
    object->SetType(type);
    scene.AdoptObject(object);
    return object;
}

int UpperType(int fdi) { return fdi << 8; }
int LowerType(int fdi) { return (fdi << 8) + 65536; }

} // namespace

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
        EXPECT_NE(m, Matrix());
        EXPECT_NEAR((Point(0, 0, 0) * m).Distance(Point(0, 0, 0)), row.inOut, 1e-4f);
    }
}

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

TEST(GeometryTemporaryLayoutTest, ToothArchValueGoesToItsJawsCurveWithUndo)
{
    HistoryManager::Instance().Clear();
    {
        Geometry scene;
        AddObject(scene, UpperType(11));
        AddObject(scene, LowerType(41));
        auto set = std::make_unique<HistorySet>();
        scene.SetToothArchValue(LowerType(41), 2, 2, 1.25f, set.get());
        scene.SetToothArchValue(UpperType(11), 2, 1, 0.5f, nullptr);
        scene.SetToothArchValue(UpperType(11), 1, 1, 9.0f, nullptr); // not the curve
        EXPECT_EQ(scene.GetLowerArchCurve()->GetDistalSpace(24), 1.25f);
        EXPECT_EQ(scene.GetUpperArchCurve()->GetMesialSpace(0), 0.5f);
        EXPECT_EQ(scene.GetUpperArchCurve()->GetDistalSpace(0), 0.0f);
        HistoryManager::Instance().AddHistorySet(set.release());
        HistoryManager::Instance().Undo();
        EXPECT_EQ(scene.GetLowerArchCurve()->GetDistalSpace(24), 0.0f);
        EXPECT_EQ(scene.GetUpperArchCurve()->GetMesialSpace(0), 0.5f);
        // Both tooth objects answer by their type codes.
        EXPECT_TRUE(scene.HasObjectOfType(LowerType(41)));
        EXPECT_FALSE(scene.HasObjectOfType(LowerType(42)));
        EXPECT_FALSE(scene.IsCollisionBetweenTypes(LowerType(41), LowerType(42)));
    }
    HistoryManager::Instance().Clear();
}
