#include "ImplantFixtures.h"

#include "geometry/PaintFrame.h"
#include "support/GLContext.h"
#include "zelk/implants/ImplantLayer.h"
#include "support/SceneParameters.h"

#include <QColor>
#include <QOpenGLFramebufferObject>

#include <GL/gl.h>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

using Zelk::Geometry::Color;
using Zelk::Geometry::Geometry;
using Zelk::Implants::Implant;

namespace {

// A frame looking down -z at x, y in [-10, 10], lit so each surface shows its own colour.
class ImplantPaintGLTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_gl.IsValid()) << m_gl.Error().toStdString();
        ASSERT_TRUE(m_gl.MakeCurrent());
        ASSERT_TRUE(PaintFrame::BindClearedFrame(m_fbo));
        PaintFrame::SetFlatLight();
        PaintFrame::SetTopView();
    }
    void TearDown() override
    {
        if (m_fbo)
            m_fbo->release();
    }
    static void Clear()
    {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LESS);
        glEnable(GL_LIGHTING);
        glLoadIdentity();
    }
    static QColor At(float x, float y) { return PaintFrame::TopViewColorAt(x, y); }
    // Whether any pixel within two of the point's shows the colour (thin lines).
    static bool AnyNear(float x, float y, const QColor& colour)
    {
        const int px = static_cast<int>((x + 10.0f) / 20.0f * PaintFrame::kSize);
        const int py = static_cast<int>((y + 10.0f) / 20.0f * PaintFrame::kSize);
        GLubyte rgba[5][5][4] = {};
        glReadPixels(px - 2, py - 2, 5, 5, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
        for (const auto& row : rgba)
            for (const auto& p : row)
                if (Near(QColor(p[0], p[1], p[2]), colour))
                    return true;
        return false;
    }
    static bool Near(const QColor& a, const QColor& b)
    {
        return std::abs(a.red() - b.red()) < 8 && std::abs(a.green() - b.green()) < 8
            && std::abs(a.blue() - b.blue()) < 8;
    }

    ZelkTest::GLContext m_gl;
    std::unique_ptr<QOpenGLFramebufferObject> m_fbo;
};

} // namespace

TEST_F(ImplantPaintGLTest, VisibleImplantsDrawTheirShownLayersWhereTheyStand)
{
    struct Row {
        const char* name;
        std::function<void(Geometry&, Implant&)> setUp;
        QColor onImplant;
    };
    const QColor green(0, 255, 0), black(0, 0, 0), insert(21, 196, 202);
    const Row rows[] = {
        { "body shown", [](Geometry&, Implant&) {}, green },
        { "implant hidden", [](Geometry&, Implant& i) { i.GetMoveableParameters().visible = false; }, black },
        { "every layer switch off",
            [](Geometry& g, Implant&) {
                SceneTest::EditParameters(g, [&](auto& p) { p.implantLayers[0] = false; });
            },
            black },
        { "only the insert layer, which it lacks",
            [](Geometry& g, Implant&) {
                SceneTest::EditParameters(g, [&](auto& p) {
                    p.implantLayers[0] = false;
                    p.implantLayers[2] = true;
                });
            },
            black },
        { "insert layer with the body's shape",
            [](Geometry& g, Implant& i) {
                SceneTest::EditParameters(g, [&](auto& p) {
                    p.implantLayers[0] = false;
                    p.implantLayers[2] = true;
                });
                i.GetDefinition()->GetLayer(8)->CopyFrom(*i.GetDefinition()->GetLayer(0));
                i.GetDefinition()->GetLayer(8)->BuildMesh();
            },
            insert },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const Zelk::Geometry::OwnedScene sceneOwner = Zelk::Geometry::MakeScene();
        Zelk::Geometry::Geometry& scene = *sceneOwner;
        // One implant at x = 5 on the right, lying along y.
        Implant* implant = ImplantFixtures::AddImplant(scene, 5.0f, 0.0f);
        implant->GetMoveableParameters().color = Color(0, 1, 0, 1);
        SceneTest::EditParameters(scene, [&](auto& p) { p.implantDrawingOptions[0] = false; });
        row.setUp(scene, *implant);
        Clear();
        AppliancesOf(scene).PaintImplants(1.0f);
        EXPECT_TRUE(Near(At(5, 0), row.onImplant)) << At(5, 0).name().toStdString();
        EXPECT_TRUE(Near(At(-5, 0), black)) << "nothing where no implant stands";
    }
}

// A body with a mesh file is drawn as that mesh, not as its profile: here a box beside the cylinder.
TEST_F(ImplantPaintGLTest, BodyWithAMeshFileIsDrawnAsThatMesh)
{
    const QColor green(0, 255, 0), black(0, 0, 0);
    for (bool readable : { true, false }) {
        SCOPED_TRACE(readable);
        const Zelk::Geometry::OwnedScene sceneOwner = Zelk::Geometry::MakeScene();
        Zelk::Geometry::Geometry& scene = *sceneOwner;
        Implant* implant = ImplantFixtures::AddImplant(scene, 5.0f, 0.0f);
        implant->GetMoveableParameters().color = Color(0, 1, 0, 1);
        const std::string box = ImplantFixtures::BoxMeshFile(
            Zelk::Math::Point(2.5f, -1.0f, -1.0f), Zelk::Math::Point(3.5f, 1.0f, 1.0f));
        implant->GetDefinition()->GetLayer(0)->SetMeshData(readable ? box : box.substr(0, 20));
        SceneTest::EditParameters(scene, [&](auto& p) { p.implantDrawingOptions[0] = false; });
        Clear();
        AppliancesOf(scene).PaintImplants(1.0f);
        EXPECT_EQ(Near(At(8, 0), green), readable) << At(8, 0).name().toStdString();
        EXPECT_EQ(Near(At(5, 0), green), !readable) << "the profile only without a readable file";
    }
}

TEST_F(ImplantPaintGLTest, ImplantAxisRisesFromTheTopOfTheBody)
{
    const QColor axis(67, 179, 61), black(0, 0, 0);
    for (bool shown : { true, false }) {
        SCOPED_TRACE(shown);
        const Zelk::Geometry::OwnedScene sceneOwner = Zelk::Geometry::MakeScene();
        Zelk::Geometry::Geometry& scene = *sceneOwner;
        ImplantFixtures::AddImplant(scene, 5.0f, 0.0f);
        SceneTest::EditParameters(scene, [&](auto& p) { p.implantDrawingOptions[0] = shown; });
        Clear();
        AppliancesOf(scene).PaintImplants(1.0f);
        // The body lies along y, so its axis leaves one of its ends: the first dash covers 5 to 6.
        const bool up = Near(At(5, 5.5f), axis), down = Near(At(5, -5.5f), axis);
        EXPECT_EQ(up || down, shown);
        EXPECT_FALSE(up && down);
        if (shown) {
            EXPECT_TRUE(Near(At(5, up ? 6.5f : -6.5f), black)) << "a gap between dashes";
        }
    }
}

TEST_F(ImplantPaintGLTest, SelectedImplantShowsItsBox)
{
    const QColor box(102, 178, 102), black(0, 0, 0);
    for (int selected : { 0, 1 }) {
        SCOPED_TRACE(selected);
        const Zelk::Geometry::OwnedScene sceneOwner = Zelk::Geometry::MakeScene();
        Zelk::Geometry::Geometry& scene = *sceneOwner;
        ImplantFixtures::AddImplant(scene, 5.0f, 0.0f);
        ImplantFixtures::AddImplant(scene, -5.0f, 0.0f);
        // Only a layer they lack is shown, so the box alone is drawn.
        SceneTest::EditParameters(scene, [&](auto& p) {
            p.implantLayers[0] = false;
            p.implantLayers[2] = true;
        });
        SceneTest::ArrangeSelectedImplant(scene, selected);
        Clear();
        AppliancesOf(scene).PaintImplants(1.0f);
        const float middle = selected == 0 ? 5.0f : -5.0f;
        EXPECT_TRUE(AnyNear(middle, 5.0f, box) || AnyNear(middle, -5.0f, box));
        EXPECT_FALSE(AnyNear(-middle, 5.0f, box) || AnyNear(-middle, -5.0f, box)) << "the other implant has none";
        EXPECT_TRUE(Near(At(middle, 0.0f), black));
    }
}

// The guiding, a cylinder of radius 1 across the body's middle, is drawn once, or twice 6 mm apart
// across x for a dual one; its turn about the implant's axis turns that spacing into the depth.
TEST_F(ImplantPaintGLTest, GuidingIsDrawnOnceOrTwiceForADualSleeve)
{
    struct Row {
        const char* name;
        bool shown;
        bool dual;
        double rotation;
        bool middle, sides;
    };
    const Row rows[] = {
        { "single", true, false, 0.0, true, false },
        { "dual", true, true, 0.0, false, true },
        { "dual turned a quarter", true, true, 90.0, true, false },
        { "guiding hidden", false, true, 0.0, false, false },
    };
    const QColor guiding(255, 127, 80), black(0, 0, 0);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const Zelk::Geometry::OwnedScene sceneOwner = Zelk::Geometry::MakeScene();
        Zelk::Geometry::Geometry& scene = *sceneOwner;
        Implant* implant = ImplantFixtures::AddImplant(scene, 5.0f, 0.0f);
        auto* layer = dynamic_cast<Zelk::Implants::GuidingLayer*>(implant->GetDefinition()->GetLayer(9));
        ASSERT_NE(layer, nullptr);
        layer->SetHeightVector({ 2.0 });
        layer->SetRadiusVector({ 1.0, 1.0 });
        layer->offset = -1.0;
        layer->dual = row.dual;
        layer->sleeveSpacing = 6.0;
        layer->rotationAngle = row.rotation;
        ASSERT_TRUE(implant->Generate());
        // The scene draws its implants while one of its first four switches is on: here the
        // sleeves', which this implant has none of.
        SceneTest::EditParameters(scene, [&](auto& p) {
            p.implantLayers[0] = false;
            p.implantLayers[3] = true;
        });
        SceneTest::EditParameters(scene, [&](auto& p) { p.implantLayers[4] = row.shown; });
        SceneTest::EditParameters(scene, [&](auto& p) { p.implantDrawingOptions[0] = false; });
        Clear();
        AppliancesOf(scene).PaintImplants(1.0f);
        EXPECT_EQ(Near(At(5, 0), guiding), row.middle) << At(5, 0).name().toStdString();
        EXPECT_EQ(Near(At(8, 0), guiding), row.sides) << At(8, 0).name().toStdString();
        EXPECT_EQ(Near(At(2, 0), guiding), row.sides) << At(2, 0).name().toStdString();
        EXPECT_TRUE(Near(At(-5, 0), black));
    }
}

// The scan body shows in the implant's colour while its switch is on.
TEST_F(ImplantPaintGLTest, ScanBodyShowsInTheImplantColour)
{
    for (bool shown : { true, false }) {
        SCOPED_TRACE(shown);
        const Zelk::Geometry::OwnedScene sceneOwner = Zelk::Geometry::MakeScene();
        Zelk::Geometry::Geometry& scene = *sceneOwner;
        Implant* implant = ImplantFixtures::AddImplant(scene, 5.0f, 0.0f);
        implant->GetMoveableParameters().color = Color(0, 0, 1, 1);
        Zelk::Implants::ImplantLayer* scanBody = implant->GetDefinition()->GetLayer(11);
        scanBody->SetHeightVector({ 3.0 });
        scanBody->SetRadiusVector({ 1.5, 1.5 });
        ASSERT_TRUE(implant->Generate());
        SceneTest::EditParameters(scene, [&](auto& p) {
            p.implantLayers[0] = false;
            p.implantLayers[3] = true;
        });
        SceneTest::EditParameters(scene, [&](auto& p) { p.implantLayers[5] = shown; });
        SceneTest::EditParameters(scene, [&](auto& p) { p.implantDrawingOptions[0] = false; });
        Clear();
        AppliancesOf(scene).PaintImplants(1.0f);
        // Stood up by a quarter turn about x, the scan body is a disc of radius 1.5 seen from above.
        EXPECT_EQ(AnyNear(5, 0, QColor(0, 0, 255)), shown);
        EXPECT_TRUE(Near(At(-5, 0), QColor(0, 0, 0)));
    }
}

// A scan body's mesh file is drawn where the upload puts it: raised along the implant's axis by the
// layer's offset. The implant stands with its axis along y here.
TEST_F(ImplantPaintGLTest, ScanBodyMeshStandsAtTheLayerOffset)
{
    for (double offset : { 0.0, 5.0 }) {
        SCOPED_TRACE(offset);
        const Zelk::Geometry::OwnedScene sceneOwner = Zelk::Geometry::MakeScene();
        Zelk::Geometry::Geometry& scene = *sceneOwner;
        Implant* implant = ImplantFixtures::AddImplant(scene, 5.0f, 0.0f);
        implant->GetMoveableParameters().color = Color(0, 0, 1, 1);
        Zelk::Implants::ImplantLayer* scanBody = implant->GetDefinition()->GetLayer(11);
        scanBody->SetMeshData(
            ImplantFixtures::BoxMeshFile(Zelk::Math::Point(-1.5f, -1.0f, -1.5f), Zelk::Math::Point(1.5f, 1.0f, 1.5f)));
        scanBody->offset = offset;
        SceneTest::EditParameters(scene, [&](auto& p) {
            p.implantLayers[0] = false;
            p.implantLayers[3] = true;
        });
        SceneTest::EditParameters(scene, [&](auto& p) { p.implantLayers[5] = true; });
        SceneTest::EditParameters(scene, [&](auto& p) { p.implantDrawingOptions[0] = false; });
        Clear();
        AppliancesOf(scene).PaintImplants(1.0f);
        EXPECT_EQ(AnyNear(5, float(offset), QColor(0, 0, 255)), true);
        EXPECT_EQ(AnyNear(5, 5.0f - float(offset), QColor(0, 0, 255)), false);
    }
}

// The abutment's axis leaves the top of the body, leaning with the abutment's top angle towards
// the abutment's turn; a straight one is drawn only while the implant's own axis is not.
TEST_F(ImplantPaintGLTest, AbutmentAxisLeansWithTheAbutment)
{
    struct Row {
        const char* name;
        double angle;
        double rotation;
        bool implantAxis;
        float expectedX; // where the axis crosses 4.5 mm above the body; NaN for no axis
    };
    const float none = std::nanf("");
    // tan 30 degrees x 4.5 mm.
    const float lean = 0.57735f * 4.5f;
    const Row rows[] = {
        { "straight, implant axis hidden", 0.0, 0.0, false, 0.0f },
        { "straight under the implant axis", 0.0, 0.0, true, none },
        { "leaning", 30.0, 0.0, true, lean },
        { "leaning, turned half round", 30.0, 180.0, false, -lean },
    };
    const QColor axis(208, 202, 51);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const Zelk::Geometry::OwnedScene sceneOwner = Zelk::Geometry::MakeScene();
        Zelk::Geometry::Geometry& scene = *sceneOwner;
        Implant* implant = ImplantFixtures::AddImplant(scene, 0.0f, 0.0f);
        // The body from 0 down to -10 and a 1 mm abutment on its top.
        implant->GetDefinition()->GetLayer(0)->offset = 0.0;
        Zelk::Implants::ImplantLayer* abutment = implant->GetDefinition()->GetLayer(1);
        abutment->SetHeightVector({ 1.0 });
        abutment->SetRadiusVector({ 0.5, 0.5 });
        abutment->offset = -1.0;
        abutment->topSegmentAngle = row.angle;
        abutment->rotationAngle = row.rotation;
        ASSERT_TRUE(implant->Generate());
        SceneTest::EditParameters(scene, [&](auto& p) { p.implantLayers[1] = true; });
        SceneTest::EditParameters(scene, [&](auto& p) { p.implantDrawingOptions[0] = row.implantAxis; });
        SceneTest::EditParameters(scene, [&](auto& p) { p.implantDrawingOptions[1] = true; });
        Clear();
        AppliancesOf(scene).PaintImplants(1.0f);
        // The implant lies along y; its axes run from the body's top towards one end of the view.
        for (float x : { 0.0f, lean, -lean }) {
            const bool expected = !std::isnan(row.expectedX) && std::fabs(x - row.expectedX) < 0.1f;
            EXPECT_EQ(AnyNear(x, 4.5f, axis) || AnyNear(x, -4.5f, axis), expected) << x;
        }
    }
}
