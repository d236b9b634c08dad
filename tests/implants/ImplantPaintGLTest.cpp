#include "ImplantFixtures.h"

#include "geometry/PaintFrame.h"
#include "support/GLContext.h"
#include "zelk/implants/ImplantLayer.h"

#include <QColor>
#include <QOpenGLFramebufferObject>

#include <GL/gl.h>

#include <gtest/gtest.h>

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
        { "every layer switch off", [](Geometry& g, Implant&) { g.SetImplantLayer(0, false); }, black },
        { "only the insert layer, which it lacks",
            [](Geometry& g, Implant&) {
                g.SetImplantLayer(0, false);
                g.SetImplantLayer(2, true);
            },
            black },
        { "insert layer with the body's shape",
            [](Geometry& g, Implant& i) {
                g.SetImplantLayer(0, false);
                g.SetImplantLayer(2, true);
                i.GetDefinition()->GetLayer(8)->CopyFrom(*i.GetDefinition()->GetLayer(0));
                i.GetDefinition()->GetLayer(8)->BuildMesh();
            },
            insert },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Geometry scene;
        // One implant at x = 5 on the right, lying along y.
        Implant* implant = ImplantFixtures::AddImplant(scene, 5.0f, 0.0f);
        implant->GetMoveableParameters().color = Color(0, 1, 0, 1);
        scene.SetImplantDrawingOption(0, false);
        row.setUp(scene, *implant);
        Clear();
        scene.PaintImplants(1.0f);
        EXPECT_TRUE(Near(At(5, 0), row.onImplant)) << At(5, 0).name().toStdString();
        EXPECT_TRUE(Near(At(-5, 0), black)) << "nothing where no implant stands";
    }
}

TEST_F(ImplantPaintGLTest, ImplantAxisRisesFromTheTopOfTheBody)
{
    const QColor axis(67, 179, 61), black(0, 0, 0);
    for (bool shown : { true, false }) {
        SCOPED_TRACE(shown);
        Geometry scene;
        ImplantFixtures::AddImplant(scene, 5.0f, 0.0f);
        scene.SetImplantDrawingOption(0, shown);
        Clear();
        scene.PaintImplants(1.0f);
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
        Geometry scene;
        ImplantFixtures::AddImplant(scene, 5.0f, 0.0f);
        ImplantFixtures::AddImplant(scene, -5.0f, 0.0f);
        // Only a layer they lack is shown, so the box alone is drawn.
        scene.SetImplantLayer(0, false);
        scene.SetImplantLayer(2, true);
        scene.StoreSelectedImplant(selected);
        Clear();
        scene.PaintImplants(1.0f);
        const float middle = selected == 0 ? 5.0f : -5.0f;
        EXPECT_TRUE(AnyNear(middle, 5.0f, box) || AnyNear(middle, -5.0f, box));
        EXPECT_FALSE(AnyNear(-middle, 5.0f, box) || AnyNear(-middle, -5.0f, box)) << "the other implant has none";
        EXPECT_TRUE(Near(At(middle, 0.0f), black));
    }
}
