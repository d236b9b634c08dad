/*
 * Calls scene methods that change parameters, colours, plane roles, rim points and picture data,
 * and checks the resulting state together with the number of undo steps. The undo history is one
 * object shared by the whole process, so the fixture empties it around each test and the counts
 * start from zero. Several tests set the selection or picture index directly in the scene
 * parameters first, because the methods under test read their target from there.
 */
#include "SceneFixtures.h"

#include "support/SceneParameters.h"
#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/cephalometry/Cephalometry.h"
#include "zelk/geometry/Geometry.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/images/InternalImage.h"
#include "zelk/measurements/CustomPlane.h"

#include <gtest/gtest.h>

#include <memory>

using Zelk::Geometry::Color;
using Zelk::Geometry::Geometry;
using Zelk::Geometry::GeometryObject;
using Zelk::History::HistoryManager;
using Settings = Zelk::ApplicationSettings::ApplicationSettings;

namespace {

class ForwardersTest : public ::testing::Test {
protected:
    void SetUp() override { HistoryManager::Instance().Clear(); }
    // Runs before the scene member is destroyed, so recorded steps are dropped while the scene
    // they belong to still exists.
    void TearDown() override { HistoryManager::Instance().Clear(); }
    Geometry scene;
};

} // namespace

TEST_F(ForwardersTest, EachXRayAdjustmentIsOneUndoStepAndReloadsThePicture)
{
    // Pairs each setter with the parameter it must change, so a setter wired to the wrong field
    // fails in its own row.
    const struct {
        const char* name;
        void (Geometry::*set)(int);
        int Zelk::Geometry::GeometryParameters::*field;
    } rows[] = {
        { "brightness", &Geometry::SetXRayBrightness, &Zelk::Geometry::GeometryParameters::xrayBrightness },
        { "contrast", &Geometry::SetXRayContrast, &Zelk::Geometry::GeometryParameters::xrayContrast },
        { "gamma", &Geometry::SetXRayGamma, &Zelk::Geometry::GeometryParameters::xrayGamma },
        { "point size", &Geometry::SetXRayPointSize, &Zelk::Geometry::GeometryParameters::xrayPointSize },
        { "label size", &Geometry::SetXRayLabelSize, &Zelk::Geometry::GeometryParameters::xrayLabelSize },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Emptied for each row so that the count of 1 below belongs to this setter alone.
        HistoryManager::Instance().Clear();
        // Starting from the current value makes sure that + 7 is a real change, whatever the
        // default is.
        const int before = scene.GetParameters().*row.field;
        (scene.*row.set)(before + 7);
        EXPECT_EQ(scene.GetParameters().*row.field, before + 7);
        EXPECT_TRUE(scene.IsXRayReloadPending());
        ASSERT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
        HistoryManager::Instance().Undo();
        EXPECT_EQ(scene.GetParameters().*row.field, before);
    }
}

TEST_F(ForwardersTest, DefaultColoursDependOnWhetherTheModelHasTeeth)
{
    const Color jawWithTeeth { 0.2f, 0.4f, 0.6f, 1.0f };
    const Color jawAlone { 0.8f, 0.6f, 0.4f, 1.0f };
    // The settings are shared by the whole process, so the two colours are put back at the end.
    // The checks in between are all EXPECT; an ASSERT would return early and leave the test
    // colours behind for later tests.
    const Color saved[2] = { Settings::Instance().GetColor(29), Settings::Instance().GetColor(34) };
    Settings::Instance().SetColor(29, jawWithTeeth);
    Settings::Instance().SetColor(34, jawAlone);
    // Differs from every colour the scene might apply, so an object that was left alone can be
    // told from one that was recoloured.
    const Color grey { 0.5f, 0.5f, 0.5f, 1.0f };
    const Color base { 1.0f, 1.0f, 0.0f, 1.0f };

    GeometryObject* jaw = SceneFixtures::AddObject(scene, 0x10000);
    GeometryObject* gingiva = SceneFixtures::AddObject(scene, 0x700);
    jaw->SetColor(grey);
    gingiva->SetColor(grey);
    // With no tooth in the scene the jaw takes colour 34 and the gingiva is not touched.
    scene.ApplyDefaultColors();
    EXPECT_EQ(jaw->GetObjectParameters().color.GetRGB(), jawAlone.GetRGB()) << "without teeth";
    EXPECT_EQ(gingiva->GetObjectParameters().color.GetRGB(), grey.GetRGB()) << "gingiva keeps its colour";

    // One tooth is enough to switch the choice: jaw and gingiva now both take colour 29, and the
    // tooth takes its own second colour.
    GeometryObject* tooth = SceneFixtures::AddObject(scene, Zelk::Geometry::GetTypeOfToothIndex(2));
    tooth->GetObjectParameters().secondColor = base;
    tooth->SetColor(grey);
    scene.ApplyDefaultColors();
    EXPECT_EQ(jaw->GetObjectParameters().color.GetRGB(), jawWithTeeth.GetRGB());
    EXPECT_EQ(gingiva->GetObjectParameters().color.GetRGB(), jawWithTeeth.GetRGB());
    EXPECT_EQ(tooth->GetObjectParameters().color.GetRGB(), base.GetRGB()) << "a tooth takes its base colour";
    // Applying default colours twice must not leave anything to undo.
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);
    Settings::Instance().SetColor(29, saved[0]);
    Settings::Instance().SetColor(34, saved[1]);
}

TEST_F(ForwardersTest, PlaneRolesChangeOnlyThePlanesConcernedInOneUndoStep)
{
    for (int i = 0; i < 3; ++i)
        scene.GetCustomPlanes().push_back(std::make_shared<Zelk::Measurements::CustomPlane>());
    // Packs the three role flags of plane i into one number: 1 for measurements, 2 for upper
    // teeth, 4 for lower teeth.
    const auto roles = [this](int i) {
        const Zelk::Measurements::CustomPlane& p = *scene.GetCustomPlanes()[static_cast<std::size_t>(i)];
        return (p.projectMeasurements ? 1 : 0) | (p.projectUpperToothMeasurements ? 2 : 0)
            | (p.projectLowerToothMeasurements ? 4 : 0);
    };
    // The arguments are plane indexes for measurements, upper teeth and lower teeth. Plane 2 gets
    // flag 1, plane 0 gets 2 + 4 = 6, and plane 1 stays at 0.
    scene.SetPlaneRoles(2, 0, 0);
    EXPECT_EQ(roles(0), 6);
    EXPECT_EQ(roles(1), 0);
    EXPECT_EQ(roles(2), 1);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    scene.SetPlaneRoles(2, 0, 0);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1) << "nothing changed: no step";
    // An index of -1 means no plane for that role, so all flags go out, again as one step that a
    // single undo brings back.
    scene.SetPlaneRoles(-1, -1, -1);
    EXPECT_EQ(roles(0) | roles(2), 0);
    HistoryManager::Instance().Undo();
    EXPECT_EQ(roles(0), 6);
    EXPECT_EQ(roles(2), 1);
}

TEST_F(ForwardersTest, InvertingTheSelectedObjectsPointsSwapsItsRimPoints)
{
    GeometryObject* scan = SceneFixtures::AddObject(scene, 0x10000);
    // A reference into the object's own parameters, so the checks below see the swap without
    // fetching the points again.
    auto& rim = scan->GetObjectParameters().holeRimPoints;
    rim = { Zelk::Math::GeometryObjectPoint(1, 0, 0), Zelk::Math::GeometryObjectPoint(2, 0, 0) };
    SceneTest::EditParameters(scene, [&](auto& p) { p.selectionIsObject = true; });
    SceneTest::EditParameters(scene, [&](auto& p) { p.selectedObjectType = 0x10000; });
    scene.InverseSelectedObjectPoints();
    EXPECT_EQ(rim[0].position.x, 2.0f);
    EXPECT_EQ(rim[1].position.x, 1.0f);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    // The selected type is left as it was; only the flag changes. The second call must then do
    // nothing, so the order stays 2, 1 from the first swap.
    SceneTest::EditParameters(scene, [&](auto& p) { p.selectionIsObject = false; });
    scene.InverseSelectedObjectPoints();
    EXPECT_EQ(rim[0].position.x, 2.0f) << "a group selection has no points";
}

TEST_F(ForwardersTest, ATracingGoesToThePictureAtTheXRayIndex)
{
    auto* picture = new Zelk::Images::InternalImage();
    scene.AddInternalImage(picture, nullptr, false);
    HistoryManager::Instance().Clear();
    auto tracing = std::make_unique<Zelk::Cephalometry::Cephalometry>();

    // The scene has a single picture, so index 1 is past the end. The refused call does not take
    // the tracing over, and the unique_ptr still owns it.
    SceneTest::EditParameters(scene, [&](auto& p) { p.xrayIndex = 1; });
    EXPECT_FALSE(scene.AttachCephalometryToPicture(tracing.get())) << "no picture at that index";
    EXPECT_EQ(picture->GetCephalometry(), nullptr);

    SceneTest::EditParameters(scene, [&](auto& p) { p.xrayIndex = 0; });
    // Ownership is given up before the call that succeeds, otherwise the unique_ptr would delete a
    // tracing the picture holds.
    Zelk::Cephalometry::Cephalometry* held = tracing.release();
    ASSERT_TRUE(scene.AttachCephalometryToPicture(held));
    EXPECT_EQ(picture->GetCephalometry(), held);
    // Attaching the tracing a picture already has must succeed without replacing or deleting it.
    EXPECT_TRUE(scene.AttachCephalometryToPicture(held)) << "its own tracing again";
    EXPECT_EQ(picture->GetCephalometry(), held);
}
