// The gingiva following a tooth moved through the scene: near vertices move, far ones stay, one
// undo puts them back.
#include "ImplantJobFixtures.h"

#include "zelk/brackets/ToothBracket.h"
#include "zelk/geometry/ImplantLayerObject.h"
#include "zelk/math/GeometryObjectPoint.h"
#include "zelk/geometry/SoftTissueSimulation.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/math/Vector.h"

#include <gtest/gtest.h>

using Zelk::Geometry::Geometry;
using Zelk::Geometry::GeometryObject;
using Zelk::History::HistoryManager;
using namespace ImplantJobs;

namespace {

// A strip of gum along x from 0 to 40, one vertex pair per mm.
std::vector<Point> MakeStrip()
{
    std::vector<Point> t;
    for (int i = 0; i < 40; ++i) {
        const float x0 = float(i), x1 = float(i + 1);
        t.insert(t.end(), { Point(x0, 0, 0), Point(x1, 0, 0), Point(x1, 2, 0), Point(x0, 0, 0), Point(x1, 2, 0),
                              Point(x0, 2, 0) });
    }
    return t;
}

float Offset(const GeometryObject& gum, float x)
{
    float largest = 0.0f;
    for (unsigned i = 0; i < gum.GetVertexCount(); ++i) {
        const auto& v = gum.GetVertices()[i];
        if (std::fabs(v.position.x - x) < 0.01f)
            largest = std::max(largest, static_cast<float>(v.softTissueOffset.Length()));
    }
    return largest;
}

TEST(GeometrySoftTissueTest, MovedToothPullsTheNearGumAndUndoPutsItBack)
{
    HistoryManager::Instance().Clear();
    Geometry scene;
    GeometryObject* gum = MakeObject(scene, MakeStrip());
    gum->SetType(0x700);
    // A tooth that keeps named matrices, so it knows where it started.
    auto* tooth = new GeometryObject(&scene, false, &scene);
    {
        GeometryObject* shape = Zelk::Geometry::CreateImplantLayerObject(
            nullptr, MakeBoxTriangles(Point(0, 0, 0), Point(2, 2, 2)), Matrix());
        tooth->CopyMeshFrom(shape, 0);
        Zelk::Geometry::ReleaseGeometryObject(shape);
    }
    tooth->SetType(11 << 8);
    tooth->UpdateAfterMeshChange();
    scene.AdoptObject(tooth);
    scene.InitializeNamedMatrices(nullptr);
    scene.GetParameters().softTissueOn = true;
    scene.GetParameters().selectionIsObject = true;
    scene.GetParameters().selectedObjectType = tooth->GetType();
    HistoryManager::Instance().Clear();

    scene.TransformSelectedFromPanel(Point(0, 0, 0), Point(1, 0, 0), true, true);
    EXPECT_GT(Offset(*gum, 1.0f), 0.3f);
    EXPECT_EQ(Offset(*gum, 40.0f), 0.0f);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    HistoryManager::Instance().Undo();
    for (float x : { 0.0f, 1.0f, 2.0f, 40.0f })
        EXPECT_EQ(Offset(*gum, x), 0.0f) << x;

    // With the simulation off nothing follows.
    scene.GetParameters().softTissueOn = false;
    scene.TransformSelectedFromPanel(Point(0, 0, 0), Point(1, 0, 0), true, true);
    EXPECT_EQ(Offset(*gum, 1.0f), 0.0f);
    HistoryManager::Instance().Clear();
}

TEST(GeometrySoftTissueTest, BracketAnchorPullsAtMostTenWithinItsReferenceWidth)
{
    HistoryManager::Instance().Clear();
    Geometry scene;
    GeometryObject* gum = MakeObject(scene, MakeStrip());
    gum->SetType(0x700);
    GeometryObject* tooth = MakeObject(scene, MakeBoxTriangles(Point(0, 0, 0), Point(2, 2, 2)));
    tooth->SetType(11 << 8);
    // Tooth index 0 is FDI 11: reference width 2, anchor at (1, 1, 0).
    auto bracket = std::make_unique<Zelk::Brackets::ToothBracket>(&scene, 0, 0);
    const Point references[4] = { Point(0, 0, 1), Point(2, 0, 1), Point(1, 0, 0), Point(1, 2, 0) };
    for (int i = 0; i < 4; ++i)
        bracket->GetSettings().SetReferencePoint(Zelk::Math::GeometryObjectPoint(references[i].x, references[i].y, references[i].z), i);
    scene.SetToothBracket(0, std::move(bracket));
    Matrix far;
    far.Translate(25.0f, 0.0f, 0.0f);
    tooth->Zelk::Geometry::Moveable::SetMatrix(far);
    scene.GetParameters().softTissueOn = true;
    // With the lower jaw only, the upper gum stays.
    Zelk::Geometry::UpdateSoftTissueMovement(scene, false, true, nullptr, false);
    EXPECT_EQ(Offset(*gum, 1.0f), 0.0f);
    Zelk::Geometry::UpdateSoftTissueMovement(scene, true, true, nullptr, false);
    // The vertex at (1, 0, 0) lies 1 from the anchor: half of the capped pull of 10.
    EXPECT_NEAR(Offset(*gum, 1.0f), 5.0f, 1e-4f);
    EXPECT_EQ(Offset(*gum, 4.0f), 0.0f);
}

} // namespace
