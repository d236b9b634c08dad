#include "PaintFrame.h"
#include "SceneFixtures.h"

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/contours/ToothContour.h"
#include "zelk/geometry/GeometryContourScene.h"

#include "support/GLContext.h"

#include <QOpenGLFramebufferObject>

#include <GL/gl.h>

#include <gtest/gtest.h>

#include <memory>

using namespace SceneFixtures;
using Zelk::Geometry::Color;

namespace {

// The passes of the frame that the scene draws for owned items, each into a top view of
// [-10, 10]: colour where its item lies, nothing without items.
class FramePassesGLTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_gl.IsValid()) << m_gl.Error().toStdString();
        ASSERT_TRUE(m_gl.MakeCurrent());
        ASSERT_TRUE(PaintFrame::BindClearedFrame(m_fbo));
        glEnable(GL_DEPTH_TEST);
        PaintFrame::SetFlatLight();
        PaintFrame::SetTopView();
        m_scene.AddObserver(&m_labels);
    }
    void TearDown() override
    {
        if (m_fbo)
            m_fbo->release();
    }
    static void Clear()
    {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    static bool IsBlack(const QColor& c) { return c.red() < 10 && c.green() < 10 && c.blue() < 10; }
    int CountLit()
    {
        std::vector<GLubyte> rgba(PaintFrame::kSize * PaintFrame::kSize * 4);
        glReadPixels(0, 0, PaintFrame::kSize, PaintFrame::kSize, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
        int n = 0;
        for (std::size_t i = 0; i < rgba.size(); i += 4)
            n += rgba[i] > 10 || rgba[i + 1] > 10 || rgba[i + 2] > 10;
        return n;
    }
    ZelkTest::GLContext m_gl;
    std::unique_ptr<QOpenGLFramebufferObject> m_fbo;
    Geometry m_scene;
    LabelRecorder m_labels;
};

} // namespace

TEST_F(FramePassesGLTest, AuxiliaryPointsAreGreenAndBlueSpheresWithNumbersOnTheGreen)
{
    m_scene.PaintAuxiliaryPoints();
    EXPECT_EQ(CountLit(), 0);
    EXPECT_TRUE(m_labels.labels.empty());
    // The spheres are 0.2 in radius: magnified twenty times they cover a few pixels.
    m_scene.GetAuxiliaryPoints(0).push_back(Point(-0.25f, 0, 0));
    m_scene.GetAuxiliaryPoints(1).push_back(Point(0.25f, 0, 0));
    Clear();
    glScalef(20, 20, 20);
    m_scene.PaintAuxiliaryPoints();
    glLoadIdentity();
    const QColor green = PaintFrame::TopViewColorAt(-5, 0);
    const QColor blue = PaintFrame::TopViewColorAt(5, 0);
    EXPECT_GT(green.green(), 100);
    EXPECT_LT(green.red(), 50);
    EXPECT_GT(blue.blue(), 100);
    EXPECT_LT(blue.green(), 50);
    EXPECT_TRUE(IsBlack(PaintFrame::TopViewColorAt(0, 5)));
    ASSERT_EQ(m_labels.labels.size(), 1u);
    EXPECT_EQ(m_labels.labels[0].text, L"1");
    EXPECT_EQ(m_labels.labels[0].colour, 0x00FF00);
}

TEST_F(FramePassesGLTest, IntraoralSetPointsSitAtTheirFaceCentres)
{
    GeometryObject* object = AddObject(m_scene, 5);
    FillSquare(*object, 6.0f, 0, 0, 0);
    m_scene.SelectGeometryItem(5, true, nullptr);
    m_scene.PaintIntraoralSetPoints();
    EXPECT_EQ(CountLit(), 0) << "no set points, nothing drawn";
    // Face 0 is (-6,-6) (6,-6) (6,6): its centre is (2, -2).
    object->GetIntraoralSetFaces() = { 0 };
    Clear();
    m_scene.PaintIntraoralSetPoints();
    const QColor at = PaintFrame::TopViewColorAt(2, -2);
    EXPECT_GT(at.red(), 100);
    EXPECT_LT(at.green(), 50);
    EXPECT_TRUE(IsBlack(PaintFrame::TopViewColorAt(-2, 2)));
    // A face index beyond the mesh is skipped.
    object->GetIntraoralSetFaces() = { 7 };
    Clear();
    m_scene.PaintIntraoralSetPoints();
    EXPECT_EQ(CountLit(), 0);
}

TEST_F(FramePassesGLTest, ContourPointsAndOutlinesOnlyOnTheContourTab)
{
    GeometryObject* jaw = AddObject(m_scene, 0);
    FillSquare(*jaw, 8.0f, 0, 0, -1);
    auto contour = std::make_shared<Zelk::Contours::ToothContour>(Zelk::Geometry::GeometryContourScene::Of(m_scene));
    for (const Point& p : { Point(-4, -4, 0), Point(4, -4, 0), Point(4, 4, 0), Point(-4, 4, 0) }) {
        Zelk::Math::GeometryObjectPoint point;
        point.objectType = 0;
        point.position = p;
        contour->GetPoints().push_back(point);
    }
    m_scene.GetToothContourMap()[3] = contour;
    Zelk::ApplicationSettings::ApplicationSettings::Instance().SetColor(19, Color(1, 1, 0, 1));
    m_scene.GetParameters().modelState = 3;

    m_scene.PaintToothContourPoints();
    m_scene.PaintToothContours();
    EXPECT_EQ(CountLit(), 0) << "the contour tab is not shown";

    m_scene.SetContourTabShownOwn(true);
    Clear();
    m_scene.PaintToothContours();
    const QColor edge = PaintFrame::TopViewColorAt(0, -4);
    EXPECT_GT(edge.red(), 100);
    EXPECT_GT(edge.green(), 100);
    EXPECT_TRUE(IsBlack(PaintFrame::TopViewColorAt(0, 0)));

    // The upper jaw hidden: tooth 3 is an upper tooth.
    m_scene.SetJawsVisibility(false, true);
    Clear();
    m_scene.PaintToothContours();
    m_scene.PaintToothContourPoints();
    EXPECT_EQ(CountLit(), 0);
}

TEST_F(FramePassesGLTest, ManipulatorOnlyWithASelectionItsTabAndNoArchesTab)
{
    GeometryObject* object = AddObject(m_scene, 5);
    FillSquare(*object, 2.0f, 0, 0, 0);
    m_scene.SetManipulatorSwitch(1, true);
    m_scene.GetParameters().gizmoFlags[0] = true;
    m_scene.PaintManipulator(true, true, false);
    EXPECT_EQ(CountLit(), 0) << "nothing selected";

    m_scene.SelectGeometryItem(5, true, nullptr);
    Clear();
    m_scene.PaintManipulator(true, true, false);
    EXPECT_GT(CountLit(), 0);

    m_scene.SetArchesTabShown(true);
    Clear();
    m_scene.PaintManipulator(true, true, false);
    EXPECT_EQ(CountLit(), 0);
    m_scene.SetArchesTabShown(false);
    m_scene.SetManipulatorSwitch(1, false);
    Clear();
    m_scene.PaintManipulator(true, true, false);
    EXPECT_EQ(CountLit(), 0);
}

TEST_F(FramePassesGLTest, DrillGuideRegionAndCurveValuesDrawNothingWithoutTheirItems)
{
    m_scene.PaintDrillGuideRegion();
    EXPECT_EQ(CountLit(), 0);
    m_scene.PaintCurveValues();
    EXPECT_EQ(CountLit(), 0);
}
