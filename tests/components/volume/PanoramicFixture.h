/*
 * Builds a small volume in memory, with a curve and its tooth positions, as the common ground for
 * panoramic view tests. SetUp fills the study's volume first and then derives the tooth positions
 * from the curve; AddImplant and AddNerve put objects into the study's current scene when a test
 * asks for them. An implant takes its place from the middle tooth, so it depends on the positions
 * SetUp has calculated.
 */
#pragma once

#include "support/ImplantLayerMesh.h"
#include "support/SampledVolume.h"
#include "support/SceneParameters.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/OwnedScene.h"
#include "zelk/geometry/SceneAllInterfaces.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/history/commands/HistoryCommandLayerContainer.h"
#include "zelk/implants/Implant.h"
#include "zelk/implants/ImplantLayer.h"
#include "zelk/layers/Layer.h"
#include "zelk/layers/LayerContainer.h"
#include "zelk/layers/PanoramicCurves.h"
#include "zelk/studies/Study.h"
#include "zelk/studies/StudyTabTools.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

// A 30 x 30 x 20 mm phantom volume (0.5 mm voxels) with a five-point curve of the maxilla drawn in
// the axial view, an implant standing on one of the curve's tooth positions and a nerve canal
// running along the curve 4 mm below it.
class PanoramicPhantom : public ::testing::Test {
protected:
    static constexpr unsigned kW = 60, kH = 60, kD = 40;
    static constexpr float kVoxel = 0.5f;
    static int Sample(unsigned c, unsigned r, unsigned l) { return 0x8000 + 10 * int(c) + 20 * int(r) + 30 * int(l); }

    void SetUp() override
    {
        // The factory is static and stays set after the test; TearDown clears the history but does
        // not take the factory back.
        Zelk::Layers::LayerContainer::SetCommandFactory(&Zelk::History::Layers::HistoryCommandLayerContainer::Make);
        Zelk::History::HistoryManager::Instance().Clear();
        Zelk::Layers::LayerContainer& volume = Volume();
        ASSERT_TRUE(ZelkTest::AddSampledLayers(volume, kW, kH, kD, Sample));
        volume.SetVoxelSize(kVoxel, kVoxel, kVoxel);
        volume.RecalculateMinMax();
        volume.viewState.imageRange[0] = 0x8000;
        // The largest sample is 590 + 1180 + 1170 = 2940 above 0x8000, so the window up to 3000
        // clips no voxel.
        volume.viewState.imageRange[1] = 0x8000 + 3000;
        auto& curve = volume.viewState.panoramicCurves.GetCurrentCurve();
        curve.controlPoints = { Point(-12, -8, 0), Point(-8, 4, 0), Point(0, 9, 0), Point(8, 4, 0), Point(12, -8, 0) };
        curve.planeVectorA = Vector(1, 0, 0);
        curve.planeVectorB = Vector(0, 1, 0);
        curve.startU = Vector(1, 0, 0);
        curve.startV = Vector(0, 1, 0);
        // Works from the points and vectors set above; a test that changes the curve has to call
        // it again before it uses MiddleTooth.
        volume.viewState.panoramicCurves.CalculateTeethPositions();
        // MiddleTooth indexes this list without a check of its own. A failed ASSERT here keeps the
        // test body from running.
        ASSERT_FALSE(curve.toothPositions.empty());
    }
    void TearDown() override { Zelk::History::HistoryManager::Instance().Clear(); }

    Zelk::Layers::LayerContainer& Volume() { return study.GetLayerContainer(); }
    Zelk::Geometry::Geometry& Scene() { return *study.GetCurrentGeometry(); }
    // Refers into the curve's own list, so the reference must not be held while the positions are
    // recalculated or the list is resized.
    const Zelk::Layers::PanoramicCurves::ToothPositionOnCurve& MiddleTooth()
    {
        const auto& teeth = Volume().viewState.panoramicCurves.GetCurrentCurve().toothPositions;
        return teeth[teeth.size() / 2];
    }

    // A closed 4 x 4 x 10 mm box as the body, standing along z on the tooth position (raised by lift
    // mm); planning switches the scene's implant mode on.
    Zelk::Implants::Implant* AddImplant(float lift = 0.0f, bool planning = true)
    {
        auto* implant = new Zelk::Implants::Implant(&Scene());
        Zelk::Implants::ImplantLayer* body = implant->GetDefinition()->GetLayer(0);
        std::vector<Point> triangles;
        const float x[2] = { -2, 2 }, y[2] = { -2, 2 }, z[2] = { -5, 5 };
        // The bits of i choose x, y and z in that order: corner 5 (binary 101) is (2, -2, 5).
        const auto corner = [&](int i) { return Point(x[i & 1], y[(i >> 1) & 1], z[(i >> 2) & 1]); };
        // Faces as corner quads, each split into two triangles.
        const int faces[6][4] = { { 0, 1, 3, 2 }, { 4, 6, 7, 5 }, { 0, 4, 5, 1 }, { 2, 3, 7, 6 }, { 0, 2, 6, 4 }, { 1, 5, 7, 3 } };
        for (const auto& f : faces)
            triangles.insert(triangles.end(),
                { corner(f[0]), corner(f[1]), corner(f[2]), corner(f[0]), corner(f[2]), corner(f[3]) });
        ZelkTest::SetLayerMesh(*body, triangles);
        const Point at = MiddleTooth().position;
        Zelk::Math::Matrix placement;
        placement.Translate(at.x, at.y, at.z + lift);
        // Names Moveable's SetMatrix outright, so an override in Implant would not run.
        implant->Zelk::Geometry::Moveable::SetMatrix(placement);
        implant->GetImplantParameters().tooth = MiddleTooth().toothNumber;
        implant->GetMoveableParameters().color = Zelk::Math::Color(0.0f, 1.0f, 0.0f, 1.0f);
        // From here the scene holds the implant; the deleter casts back to Implant before deleting
        // what it gets as a Moveable.
        ItemsOf(Scene()).AddImplant(implant, [](Zelk::Geometry::Moveable* item) { delete static_cast<Zelk::Implants::Implant*>(item); });
        if (planning)
            DisplayOf(Scene()).StartTools(Zelk::Studies::TabTools::kImplants);
        return implant;
    }

    // The canal through three of the curve's control points, 4 mm below the curve; selected, with
    // its point tool running.
    Zelk::Geometry::GeometryObject* AddNerve(float diameter = 1.5f)
    {
        auto* nerve = new Zelk::Geometry::GeometryObject(&Scene(), true);
        nerve->SetType(0x4100);
        nerve->GetObjectParameters().nervePoints = { Point(-8, 4, -4), Point(0, 9, -4), Point(8, 4, -4) };
        nerve->GetObjectParameters().nerveDiameter = diameter;
        nerve->GetMoveableParameters().color = Zelk::Math::Color(1.0f, 1.0f, 0.0f, 1.0f);
        nerve->CreateNerveMesh();
        ItemsOf(Scene()).AdoptObject(nerve);
        SceneTest::EditParameters(Scene(), [&](auto& p) { p.selectionIsObject = true; });
        SceneTest::EditParameters(Scene(), [&](auto& p) { p.selectedObjectType = nerve->GetType(); });
        PickingOf(Scene()).StartNerveObjectPoints();
        // Drops the steps made so far, including the test's own from before the call, so counts
        // start after the nerve is in place.
        Zelk::History::HistoryManager::Instance().Clear();
        return nerve;
    }

    using Point = Zelk::Math::Point;
    using Vector = Zelk::Math::Vector;
    Zelk::Studies::Study study { true };
};
