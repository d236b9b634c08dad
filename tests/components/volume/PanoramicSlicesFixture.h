#pragma once

#include "zelk/geometry/OwnedScene.h"
#include "zelk/geometry/SceneAllInterfaces.h"
#include "zelk/implants/Implant.h"
#include "zelk/implants/ImplantLayer.h"
#include "zelk/layers/Layer.h"
#include "zelk/layers/LayerContainer.h"
#include "zelk/studies/Study.h"
#include "zelk/studies/StudyTabTools.h"

#include "support/SampledVolume.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace PanoramicSlicesFixture {

constexpr unsigned kW = 60, kH = 60, kD = 40;
constexpr float kVoxel = 0.5f;

// Linear in every index, so trilinear sampling reproduces it exactly.
inline double Analytic(double c, double r, double l) { return 1000.0 + 7.0 * c + 5.0 * r + 11.0 * l; }

// A 30 x 30 x 20 mm phantom with a straight maxillary curve from scene x -10 to 10 in the axial
// plane: nineteen cross sections 1 mm apart, rows along z.
inline void FillStudy(Zelk::Studies::Study& study)
{
    Zelk::Layers::LayerContainer& volume = study.GetLayerContainer();
    ASSERT_TRUE(ZelkTest::AddSampledLayers(volume, kW, kH, kD, Analytic));
    volume.SetVoxelSize(kVoxel, kVoxel, kVoxel);
    volume.RecalculateMinMax();
    volume.viewState.imageRange[0] = 0;
    volume.viewState.imageRange[1] = 4095;
    auto& curve = volume.viewState.panoramicCurves.GetCurrentCurve();
    curve.controlPoints = { Zelk::Math::Point(-10, 0, 0), Zelk::Math::Point(10, 0, 0) };
    curve.planeVectorA = Zelk::Math::Vector(1, 0, 0);
    curve.planeVectorB = Zelk::Math::Vector(0, 1, 0);
    volume.viewState.slicesDistance = 1.0f;
    volume.viewState.slicesPaneSize = 20.0f;
    volume.viewState.slicesPosition = 0;
}

// An implant of the current scene whose body is a cylinder of radius 2 from local z = bodyBottom to
// bodyBottom + 10, placed by the matrix; the scene owns it and plans implants.
inline Zelk::Implants::Implant* AddImplant(Zelk::Geometry::Geometry& scene, const Zelk::Math::Matrix& placement,
    double bodyBottom = -5.0)
{
    auto* implant = new Zelk::Implants::Implant(&scene);
    Zelk::Implants::ImplantLayer* body = implant->GetDefinition()->GetLayer(0);
    body->SetHeightVector({ 10.0 });
    body->SetRadiusVector({ 2.0, 2.0 });
    body->offset = -(bodyBottom + 10.0); // the profile runs down from z = -offset
    implant->Generate();
    implant->Zelk::Geometry::Moveable::SetMatrix(placement);
    ItemsOf(scene).AddImplant(
        implant, [](Zelk::Geometry::Moveable* item) { delete static_cast<Zelk::Implants::Implant*>(item); });
    DisplayOf(scene).StartTools(Zelk::Studies::TabTools::kImplants);
    return implant;
}

} // namespace PanoramicSlicesFixture
