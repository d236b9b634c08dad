// The safety zone and the body's hole cutter derived from the body, and what the scene's implant
// jobs make of them on real implants.
#include "ImplantFixtures.h"

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/geometry/GeometryImplantJobs.h"
#include "zelk/geometry/GeometryObject.h"

#include <gtest/gtest.h>

using Zelk::Geometry::Geometry;
using Zelk::Implants::ImplantLayer;

namespace {

TEST(ImplantDerivedLayersTest, ZoneAndCutterFollowTheBody)
{
    Geometry scene;
    Zelk::Implants::Implant* implant = ImplantFixtures::AddImplant(scene);
    const double margin = Zelk::ApplicationSettings::ApplicationSettings::Instance().GetSafetyZoneSize();
    const ImplantLayer* zone = implant->GetDefinition()->GetLayer(6);
    ASSERT_TRUE(zone->derived);
    EXPECT_DOUBLE_EQ(zone->radiusVector.at(0), 2.0 + margin);
    EXPECT_DOUBLE_EQ(zone->GetLength(), 10.0 + 2.0 * margin);
    EXPECT_DOUBLE_EQ(zone->offset, -5.0 - margin);
    const ImplantLayer* cutter = implant->GetDefinition()->GetLayer(7);
    ASSERT_TRUE(cutter->derived);
    EXPECT_DOUBLE_EQ(cutter->offset, -15.0);
    EXPECT_DOUBLE_EQ(cutter->GetLength(), 20.0);
    EXPECT_GT(zone->GetFaceCount(), 0u);
    EXPECT_GT(cutter->GetFaceCount(), 0u);
}

TEST(ImplantDerivedLayersTest, ZonesOfRealImplantsAreChecked)
{
    Geometry scene;
    ImplantFixtures::AddImplant(scene, 0.0f);
    ImplantFixtures::AddImplant(scene, 20.0f);
    std::wstring first, second;
    EXPECT_TRUE(Zelk::Geometry::CheckImplantsSafetyZones(scene, nullptr, first, second));
    // Two bodies 4.5 apart: their zones of 2 + margin overlap.
    ImplantFixtures::AddImplant(scene, 4.5f);
    EXPECT_FALSE(Zelk::Geometry::CheckImplantsSafetyZones(scene, nullptr, first, second));
    EXPECT_EQ(first.substr(0, 3), L" (1");
    EXPECT_EQ(second.substr(0, 3), L" (3");
}

} // namespace
