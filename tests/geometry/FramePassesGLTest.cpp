/*
 * Draws single painting passes of a scene into an offscreen framebuffer and judges them by the
 * pixels read back. The fixture makes a GL context current, binds a cleared frame, sets light and
 * top view, and registers a recorder for label text. A test then puts items into the scene, calls
 * one pass, and either samples the colour at a scene position or counts the lit pixels. Pixels
 * pile up until the next Clear, so a pass can be judged alone only when the frame was blank before
 * it.
 */
#include "zelk/geometry/Geometry.h"
#include "PaintFrame.h"
#include "SceneFixtures.h"

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/brackets/BracketSettings.h"
#include "zelk/brackets/ToothBracket.h"
#include "zelk/contours/ToothContour.h"
#include "zelk/studies/StudyTabTools.h"

#include "support/GLContext.h"
#include "support/SceneParameters.h"

#include <QOpenGLFramebufferObject>

#include <GL/gl.h>

#include <gtest/gtest.h>

#include <memory>

using namespace SceneFixtures;
using Zelk::Geometry::Color;
namespace TabTools = Zelk::Studies::TabTools;

namespace {

// Channels count as on above 100 and as off below 50, which leaves room for shading by the light.
// A colour with a channel in between can match none of the four: (200, 70, 0) is not yellow, and
// not red enough in any other test either.
bool IsBlue(const QColor& c) { return c.blue() > 100 && c.red() < 50 && c.green() < 50; }
bool IsYellow(const QColor& c) { return c.red() > 100 && c.green() > 100 && c.blue() < 50; }
bool IsCyan(const QColor& c) { return c.green() > 100 && c.blue() > 100 && c.red() < 50; }
bool IsMagenta(const QColor& c) { return c.red() > 100 && c.blue() > 100 && c.green() < 50; }

// The passes of the frame that the scene draws for owned items, each into a top view of
// [-10, 10]: colour where its item lies, nothing without items.
class FramePassesGLTest : public ::testing::Test {
protected:
    // The context has to be current before the framebuffer is created and before any GL call. A
    // failed ASSERT returns from here at once, and the test body is then not run.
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
        // TearDown also runs after a failed SetUp, when the framebuffer may not exist yet.
        if (m_fbo)
            m_fbo->release();
    }
    static void Clear()
    {
        // Depth goes together with colour: with the depth test on, depth left by one pass could
        // hide what the next pass draws at the same place.
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    static bool IsBlack(const QColor& c) { return c.red() < 10 && c.green() < 10 && c.blue() < 10; }
    // Counts the pixels of the whole frame that have a colour channel above 10. Alpha is ignored,
    // so an opaque black background counts as empty.
    int CountLit()
    {
        // Four bytes a pixel make every row a multiple of four bytes long, so the default pack
        // alignment adds no padding and the buffer size is exact.
        std::vector<GLubyte> rgba(PaintFrame::kSize * PaintFrame::kSize * 4);
        glReadPixels(0, 0, PaintFrame::kSize, PaintFrame::kSize, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
        int n = 0;
        for (std::size_t i = 0; i < rgba.size(); i += 4)
            n += rgba[i] > 10 || rgba[i + 1] > 10 || rgba[i + 2] > 10;
        return n;
    }
    // Members are destroyed in reverse order, so the context declared first outlives the
    // framebuffer and the scene.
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
    // List 0 gives the green spheres and list 1 the blue ones, one on each side of the centre so
    // that they can be sampled apart.
    m_scene.GetAuxiliaryPoints(1).push_back(Point(0.25f, 0, 0));
    Clear();
    // Scaled by 20, a centre at 0.25 lands at 5 and the radius of 0.2 becomes 4. The spheres then
    // span 1 to 9 on either side, and (0, 5) is about 7 away from both centres, so it must stay
    // black.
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
    // Two points are drawn but only one label arrives, because the blue list is not numbered.
    // Numbering starts at 1.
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
    PickIntraoralFaces(*object, { 0 });
    Clear();
    m_scene.PaintIntraoralSetPoints();
    const QColor at = PaintFrame::TopViewColorAt(2, -2);
    EXPECT_GT(at.red(), 100);
    EXPECT_LT(at.green(), 50);
    // This is the centre of the other half of the square. It stays black because the pass marks
    // only the picked face and does not draw the mesh.
    EXPECT_TRUE(IsBlack(PaintFrame::TopViewColorAt(-2, 2)));
    // A face index beyond the mesh is skipped.
    PickIntraoralFaces(*object, { 7 });
    Clear();
    m_scene.PaintIntraoralSetPoints();
    // An empty frame also shows that the second pick replaced the first, since the marker of face
    // 0 would still be lit otherwise.
    EXPECT_EQ(CountLit(), 0);
}

TEST_F(FramePassesGLTest, ContourPassesDrawThroughTheContoursOnlyOnTheContourTab)
{
    GeometryObject* jaw = AddObject(m_scene, 0);
    FillSquare(*jaw, 8.0f, 0, 0, -1);
    auto contour = std::make_shared<Zelk::Contours::ToothContour>(&m_scene);
    // The corners are listed in order around a square, one unit above the jaw mesh. Its lower edge
    // runs from (-4, -4) to (4, -4), so (0, -4) lies on the outline and (0, 0) well inside it.
    for (const Point& p : { Point(-4, -4, 0), Point(4, -4, 0), Point(4, 4, 0), Point(-4, 4, 0) }) {
        Zelk::Math::GeometryObjectPoint point;
        point.objectType = 0;
        point.position = p;
        contour->GetPoints().push_back(point);
    }
    m_scene.GetToothContourMap()[3] = contour;
    Zelk::ApplicationSettings::ApplicationSettings& settings = Zelk::ApplicationSettings::ApplicationSettings::Instance();
    // By the checks below, 20 is the unfinished, 21 the finished and 22 the axis colour. Red for
    // 19 matches none of the four colour predicates, so a pass that took it by mistake would fail.
    settings.SetColor(19, Color(1, 0, 0, 1));
    settings.SetColor(20, Color(1, 1, 0, 1));
    settings.SetColor(21, Color(0, 1, 1, 1));
    settings.SetColor(22, Color(1, 0, 1, 1));
    // Set before the first check, so that the missing tab is what keeps the frame empty there.
    m_scene.SetModelState(3, nullptr);

    m_scene.PaintToothContourPoints();
    m_scene.PaintToothContours();
    m_scene.PaintSelectedContourAxis();
    EXPECT_EQ(CountLit(), 0) << "the contour tab is not shown";

    // Another tooth's contour is blue; the selected tooth's lines take the unfinished or the
    // finished colour.
    m_scene.StartTools(TabTools::kContour);
    const struct {
        const char* name;
        // The map holds a contour for tooth 3 only, so 99999 selects none of its entries.
        int selected;
        bool finished;
        bool (*expected)(const QColor&);
    } rows[] = {
        { "not selected", 99999, false, IsBlue },
        { "selected, unfinished", 3, false, IsYellow },
        { "selected, finished", 3, true, IsCyan },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        SceneTest::EditParameters(m_scene, [&](auto& p) { p.currentContourTooth = row.selected; });
        contour->SetFinished(row.finished);
        Clear();
        m_scene.PaintToothContours();
        const QColor edge = PaintFrame::TopViewColorAt(0, -4);
        EXPECT_TRUE(row.expected(edge)) << edge.red() << " " << edge.green() << " " << edge.blue();
        // The middle is empty because only the outline is drawn and no bracket record exists yet
        // to give an axis.
        EXPECT_TRUE(IsBlack(PaintFrame::TopViewColorAt(0, 0)));
    }

    // The points alone while the contour is being laid (model state 2).
    m_scene.SetModelState(2, nullptr);
    SceneTest::EditParameters(m_scene, [&](auto& p) { p.currentContourTooth = 3; });
    Clear();
    m_scene.PaintToothContours();
    EXPECT_EQ(CountLit(), 0) << "outlines wait for model state 3";
    m_scene.PaintToothContourPoints();
    // The last row of the loop left the contour finished, hence cyan. The sample lies halfway
    // between two corners, so the pass also has to draw the stretch between the points.
    EXPECT_TRUE(IsCyan(PaintFrame::TopViewColorAt(0, -4))) << "the finished contour of the selected tooth";

    // With a bracket record the tooth axis is drawn across the middle, in its own colour, by the
    // contour pass and by the selected tooth's axis pass.
    auto bracket = std::make_unique<Zelk::Brackets::ToothBracket>(&m_scene, 3, 0);
    // The axis runs from x = -2 to x = 2 through the middle. The sample at (1, 0) lies on it and
    // far from the outline at 4, so magenta can come only from the axis.
    bracket->GetSettings().axisPoints[0].position = Point(-2, 0, 0);
    bracket->GetSettings().axisPoints[1].position = Point(2, 0, 0);
    m_scene.SetToothBracket(3, std::move(bracket));
    m_scene.SetModelState(3, nullptr);
    // Both passes have the same signature, so one list of member pointers can run the same check
    // on each.
    for (const auto& pass : { &Zelk::Geometry::Geometry::PaintToothContours, &Zelk::Geometry::Geometry::PaintSelectedContourAxis }) {
        Clear();
        (m_scene.*pass)();
        const QColor axis = PaintFrame::TopViewColorAt(1, 0);
        EXPECT_TRUE(IsMagenta(axis)) << axis.red() << " " << axis.green() << " " << axis.blue();
    }

    // The upper jaw hidden: tooth 3 is an upper tooth.
    m_scene.SetJawsVisibility(false, true);
    Clear();
    m_scene.PaintToothContours();
    m_scene.PaintToothContourPoints();
    m_scene.PaintSelectedContourAxis();
    EXPECT_EQ(CountLit(), 0);
}

TEST_F(FramePassesGLTest, ManipulatorOnlyWithASelectionItsTabAndNoArchesTab)
{
    GeometryObject* object = AddObject(m_scene, 5);
    FillSquare(*object, 2.0f, 0, 0, 0);
    // Switch and gizmo flag are on before anything is selected, which leaves the missing selection
    // as the reason for the first empty frame.
    m_scene.SetManipulatorSwitch(1, true);
    SceneTest::EditParameters(m_scene, [&](auto& p) { p.gizmoFlags[0] = true; });
    m_scene.PaintManipulator(true, true, false);
    EXPECT_EQ(CountLit(), 0) << "nothing selected";

    m_scene.SelectGeometryItem(5, true, nullptr);
    Clear();
    m_scene.PaintManipulator(true, true, false);
    EXPECT_GT(CountLit(), 0);

    m_scene.StartTools(TabTools::kArches);
    Clear();
    m_scene.PaintManipulator(true, true, false);
    EXPECT_EQ(CountLit(), 0);
    // The arches tab is closed before the switch goes off, so the last empty frame tests the
    // switch alone.
    m_scene.EndTools(TabTools::kArches);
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
