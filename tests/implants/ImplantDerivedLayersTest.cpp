// The layers an implant derives from its body and its insert, and what the scene's implant jobs make
// of them on real implants.
#include "ImplantFixtures.h"

#include "support/SceneParameters.h"
#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/geometry/GeometryImplantJobs.h"
#include "zelk/geometry/GeometryObject.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using Zelk::Geometry::Geometry;
using Zelk::Implants::Implant;
using Zelk::Implants::ImplantLayer;

namespace {

float SafetyZoneSize() { return Zelk::ApplicationSettings::ApplicationSettings::Instance().GetSafetyZoneSize(); }

// Writes to the application-wide settings, so the value outlasts the test unless it is put back.
void SetSafetyZoneSize(float value)
{
    Zelk::ApplicationSettings::ApplicationSettings::Instance().ChangeGeneral().safetyZoneSize = value;
}

// Restores the setting the test changed.
struct ZoneSize {
    // The old value is read in the initialiser, before the body overwrites it; the other way
    // round, the destructor would restore the test's own value.
    explicit ZoneSize(float value) : kept(SafetyZoneSize()) { SetSafetyZoneSize(value); }
    ~ZoneSize() { SetSafetyZoneSize(kept); }
    float kept;
};

// The insert, sleeve, sleeve cylinder and insert cutter: from the template, from the scene's insert
// settings, or nothing.
TEST(ImplantDerivedLayersTest, InsertLayersFollowTheTemplateOrTheSceneSettings)
{
    // The first four fields after the name are inputs, the last two the expected insert. Empty
    // insertHeights means that no insert comes out.
    struct Case {
        const char* name;
        std::vector<double> templateHeights; // empty: no heights
        float diameter;
        float stopper;
        std::vector<double> insertHeights;
        double insertRadius;
    };
    // In the settings row the insert gets what the stopper height leaves above the body's length
    // of 10: 14 - 10 = 4. Its radius is half the diameter plus 0.05: 3 / 2 + 0.05 = 1.55. A
    // template with heights wins over the settings, which are zero in the first row.
    const Case cases[] = {
        { "template", { 3.0 }, 0.0f, 0.0f, { 3.0 }, 1.5 },
        { "settings", {}, 3.0f, 14.0f, { 4.0 }, 1.55 },
        { "stopper 0.05 above the body's end", {}, 3.0f, 10.05f, {}, 0.0 },
        { "thin insert", {}, 0.2f, 14.0f, {}, 0.0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Zelk::Geometry::OwnedScene sceneOwner = Zelk::Geometry::MakeScene();
        Zelk::Geometry::Geometry& scene = *sceneOwner;
        SceneTest::EditParameters(scene, [&](auto& p) { p.insertDiameter = c.diameter; });
        SceneTest::EditParameters(scene, [&](auto& p) { p.insertHeightToStopper = c.stopper; });
        Implant* implant = ImplantFixtures::AddImplant(scene);
        ImplantLayer* insertTemplate = implant->GetDefinition()->GetLayer(2);
        insertTemplate->SetHeightVector(c.templateHeights);
        // An empty template gets no radii either, so the two vectors agree.
        insertTemplate->SetRadiusVector(c.templateHeights.empty() ? std::vector<double> {} : std::vector<double> { 1.5, 1.5 });
        insertTemplate->offset = -5.0;
        // The fixture has already generated once, before the template was filled in, so the
        // derived layers must be made again.
        ASSERT_TRUE(implant->Generate());
        const ImplantLayer& insert = *implant->GetDefinition()->GetLayer(8);
        // The mark is set even where the insert comes out empty: generated and empty is a valid
        // result.
        EXPECT_TRUE(insert.IsGenerated());
        EXPECT_EQ(insert.heightVector, c.insertHeights);
        const ImplantLayer& sleeve = *implant->GetDefinition()->GetLayer(3);
        const ImplantLayer& cylinder = *implant->GetDefinition()->GetLayer(4);
        const ImplantLayer& cutter = *implant->GetDefinition()->GetLayer(5);
        if (c.insertHeights.empty()) {
            for (const ImplantLayer* layer : { &insert, &sleeve, &cylinder, &cutter }) {
                EXPECT_TRUE(layer->heightVector.empty() && layer->radiusVector.empty());
                EXPECT_EQ(layer->GetFaceCount(), 0u) << "draws nothing";
            }
            continue;
        }
        EXPECT_NEAR(insert.GetMaxRadius(), c.insertRadius, 1e-6);
        // The sleeve's outer radius is the insert's plus 2: 3.55 for the settings row.
        const double a = c.insertRadius + 2.0;
        EXPECT_TRUE(sleeve.outerRadiusOverride);
        EXPECT_NEAR(sleeve.outerRadius, a, 1e-6);
        EXPECT_EQ(sleeve.heightVector, insert.heightVector);
        EXPECT_DOUBLE_EQ(sleeve.offset, insert.offset);
        // The cylinder begins 0.5 above the insert and ends 0.01 below it. In the settings row the
        // insert spans -9 to -5 and the cylinder -9.5 to -4.99.
        EXPECT_NEAR(cylinder.GetLength(), c.insertHeights[0] + 0.51, 1e-9);
        EXPECT_DOUBLE_EQ(cylinder.offset, insert.offset - 0.5);
        EXPECT_DOUBLE_EQ(cylinder.GetStartAngle(), 2.0);
        EXPECT_EQ(cutter.GetSegmentsAround(), 36);
        EXPECT_DOUBLE_EQ(cutter.offset, insert.offset - 10.0);
        // Starting 10 above the insert, the first segment ends where the insert begins. The
        // segment of height 0 is a step, where the radius can change at once; the next one is as
        // long as the insert and the last goes 10 further.
        EXPECT_EQ(cutter.heightVector, (std::vector<double> { 10.0, 0.0, c.insertHeights[0], 10.0 }));
        EXPECT_NEAR(cutter.radiusVector.front(), c.insertRadius + 2.1, 1e-6);
        for (const ImplantLayer* layer : { &sleeve, &cylinder, &cutter })
            EXPECT_GT(layer->GetFaceCount(), 0u);
        // The settings' insert runs from the stopper down to the body's top.
        if (c.templateHeights.empty()) {
            // For a stopper at 14 this is -5 - 4 = -9, so an insert of height 4 ends at -5, the
            // body's top.
            EXPECT_DOUBLE_EQ(insert.offset, -5.0 - (double(c.stopper) - 10.0));
        }
    }
}

// Without an insert template the insert and its layers stay as they were.
TEST(ImplantDerivedLayersTest, WithoutATemplateTheInsertLayersAreLeftAlone)
{
    const Zelk::Geometry::OwnedScene sceneOwner = Zelk::Geometry::MakeScene();
    Zelk::Geometry::Geometry& scene = *sceneOwner;
    Implant* implant = ImplantFixtures::AddImplant(scene);
    // A missing template differs from an empty one: an empty one falls back to the scene's
    // settings, a missing one stops the derivation.
    implant->GetDefinition()->layers.erase(2u);
    ImplantLayer& sleeve = *implant->GetDefinition()->GetLayer(3);
    // A profile that no derivation here would give, so an overwritten sleeve would show.
    sleeve.SetHeightVector({ 1.0 });
    sleeve.SetRadiusVector({ 1.0, 1.0 });
    ASSERT_TRUE(implant->Generate());
    EXPECT_EQ(sleeve.heightVector, (std::vector<double> { 1.0 }));
    EXPECT_FALSE(sleeve.IsGenerated());
}

TEST(ImplantDerivedLayersTest, SafetyZoneSamplesTheBodyAndWidensItByABall)
{
    // Set before the implant is added, because the fixture generates the layers at once and the
    // zone takes its margin from this setting.
    ZoneSize size(1.5f);
    const Zelk::Geometry::OwnedScene sceneOwner = Zelk::Geometry::MakeScene();
    Zelk::Geometry::Geometry& scene = *sceneOwner;
    Implant* implant = ImplantFixtures::AddImplant(scene);
    const ImplantLayer& body = *implant->GetDefinition()->GetLayer(0);
    const std::vector<float> samples = Implant::SampleBodyRadii(body, 1.5f);
    // The body's 10 is covered by 201 samples, both ends included, which puts them 0.05 apart. The
    // 35 zero samples on either side leave room for the margin; at that spacing they reach 1.75,
    // beyond the 1.5 asked for.
    ASSERT_EQ(samples.size(), 35u + 201u + 35u);
    EXPECT_TRUE(std::all_of(samples.begin(), samples.begin() + 35, [](float v) { return v == 0.0f; }));
    EXPECT_TRUE(std::all_of(samples.begin() + 35, samples.begin() + 236, [](float v) { return v == 2.0f; }));
    EXPECT_TRUE(std::all_of(samples.begin() + 236, samples.end(), [](float v) { return v == 0.0f; }));

    const ImplantLayer& zone = *implant->GetDefinition()->GetLayer(6);
    EXPECT_TRUE(zone.IsGenerated());
    // Radius 2 and 1.5 along the straight part; the profile takes a new radius only 0.05 away from
    // the last one.
    EXPECT_LE(zone.GetMaxRadius(), 3.5 + 1e-9);
    EXPECT_GT(zone.GetMaxRadius(), 3.45);
    // It begins and ends at most 1.5 beyond the body, its radius shrinking there.
    EXPECT_GE(zone.offset, body.offset - 1.5 - 1e-9);
    EXPECT_LE(zone.offset - body.offset, 0.0);
    EXPECT_LE(zone.GetLength() - (body.offset - zone.offset), 10.0 + 1.5 + 1e-9);
    EXPECT_GT(zone.GetLength(), 10.0 + 2.0);
    // Past the body's end a ball on its rim reaches less far sideways. At 1.4 beyond, the reach is
    // sqrt(1.5 x 1.5 - 1.4 x 1.4), about 0.54, giving a radius near 2.54.
    EXPECT_LT(zone.GetFirstRadius(), 3.0);
    EXPECT_LT(zone.GetLastRadius(), 3.0);
    EXPECT_GT(zone.GetFaceCount(), 0u);

    const ImplantLayer& cutter = *implant->GetDefinition()->GetLayer(7);
    EXPECT_TRUE(cutter.IsGenerated());
    // Starts at -15 and runs 10 + 0 + 10, so it ends at 5, level with the body's lower end. All
    // four radii are the body's 2, so the step in the middle changes nothing here.
    EXPECT_DOUBLE_EQ(cutter.offset, body.offset - 10.0);
    EXPECT_EQ(cutter.heightVector, (std::vector<double> { 10.0, 0.0, 10.0 }));
    EXPECT_EQ(cutter.radiusVector, (std::vector<double> { 2.0, 2.0, 2.0, 2.0 }));
}

TEST(ImplantDerivedLayersTest, ZonesOfRealImplantsAreChecked)
{
    const Zelk::Geometry::OwnedScene sceneOwner = Zelk::Geometry::MakeScene();
    Zelk::Geometry::Geometry& scene = *sceneOwner;
    ImplantFixtures::AddImplant(scene, 0.0f);
    ImplantFixtures::AddImplant(scene, 20.0f);
    // Filled with labels of the clashing pair; they are read only after a failed check.
    std::wstring first, second;
    EXPECT_TRUE(Zelk::Geometry::CheckImplantsSafetyZones(scene, nullptr, first, second));
    // Two bodies 4.5 apart: their zones of 2 + margin overlap.
    ImplantFixtures::AddImplant(scene, 4.5f);
    EXPECT_FALSE(Zelk::Geometry::CheckImplantsSafetyZones(scene, nullptr, first, second));
    // Labels begin with the implant's place in the scene counted from 1. The clash is between the
    // first and the third added, not the one at 20, and only the start is compared because the
    // rest holds more than the number.
    EXPECT_EQ(first.substr(0, 3), L" (1");
    EXPECT_EQ(second.substr(0, 3), L" (3");
}

} // namespace
