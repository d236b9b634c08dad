#include "components/views/ViewFixtures.h"

#include "support/SceneParameters.h"
#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/cephalometry/Cephalometry.h"
#include "zelk/components/controls/ReadableColour.h"
#include "zelk/components/views/ViewCamera.h"
#include "zelk/components/views/ViewTextColour.h"
#include "zelk/geometry/DrillGuideRegion.h"
#include "zelk/geometry/GeometryParameters.h"
#include "zelk/images/ImageBuffer.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/images/InternalImage.h"
#include "zelk/layers/Layer.h"
#include "zelk/layers/LayerContainer.h"
#include "zelk/opengl/Extensions.h"
#include "zelk/opengl/VertexBuffer.h"
#include "zelk/studies/StudyTabTools.h"

#include <QApplication>
#include <QBuffer>
#include <QSignalSpy>
#include <QTimer>

#include <GL/gl.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

using Zelk::Geometry::PickTool;
namespace TabTools = Zelk::Studies::TabTools;

using Zelk::Components::GLWidget;
using Zelk::Math::Point;
using ViewFixtures::Hue;

namespace {

// Red at +x, green at +y, blue at +z, each 10 from the origin.
class GLWidgetPixelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Zelk::Geometry::Geometry* scene = m_study.GetGeometry(0);
        ViewFixtures::AddBox(*scene, 0, Point(10, 0, 0), 2.0f, Zelk::Geometry::Color(1, 0, 0, 1));
        ViewFixtures::AddBox(*scene, 1, Point(0, 10, 0), 2.0f, Zelk::Geometry::Color(0, 1, 0, 1));
        ViewFixtures::AddBox(*scene, 2, Point(0, 0, 10), 2.0f, Zelk::Geometry::Color(0, 0, 1, 1));
    }
    Zelk::Studies::Study m_study { true };
};

int Sign(double v, double tolerance) { return v > tolerance ? 1 : (v < -tolerance ? -1 : 0); }

// The pixels of the area in the colour the overlay texts take on the views' ground (white on a dark
// ground, dark on a light one).
int CountText(const QImage& image, const QRect& area)
{
    const QColor text = Zelk::Components::ViewTextColour(Qt::white);
    int n = 0;
    for (int j = area.top(); j <= area.bottom(); ++j)
        for (int i = area.left(); i <= area.right(); ++i) {
            const QColor p = image.pixelColor(i, j);
            n += std::abs(p.red() - text.red()) < 25 && std::abs(p.green() - text.green()) < 25
                && std::abs(p.blue() - text.blue()) < 25;
        }
    return n;
}

// The best contrast a pixel of the area has to the ground: the core of a text's strokes.
double BestContrast(const QImage& image, const QRect& area, const QColor& ground)
{
    double best = 1.0;
    for (int j = std::max(area.top(), 0); j <= std::min(area.bottom(), image.height() - 1); ++j)
        for (int i = std::max(area.left(), 0); i <= std::min(area.right(), image.width() - 1); ++i)
            best = std::max(best, Zelk::Components::ContrastRatio(image.pixelColor(i, j), ground));
    return best;
}

} // namespace

// Where each box lands on the screen, from the directions' rotations: the front view looks along
// +y with +z up and +x to the left, the back view the opposite way, the left view along +x, the
// right view along -x, the bottom view down from +z, the top view up from -z.
TEST_F(GLWidgetPixelTest, EachDirectionShowsTheBoxesWhereItsRotationPutsThem)
{
    struct Row {
        int direction;
        // Expected screen positions (x right, y up) of red, green, blue, in units of 10.
        int screen[3][2];
    };
    const Row rows[] = {
        { GLWidget::Front, { { -1, 0 }, { 0, 0 }, { 0, 1 } } },
        { GLWidget::Back, { { 1, 0 }, { 0, 0 }, { 0, 1 } } },
        { GLWidget::Left, { { 0, 0 }, { 1, 0 }, { 0, 1 } } },
        { GLWidget::Right, { { 0, 0 }, { -1, 0 }, { 0, 1 } } },
        { GLWidget::Bottom, { { -1, 0 }, { 0, 1 }, { 0, 0 } } },
        { GLWidget::Top, { { -1, 0 }, { 0, -1 }, { 0, 0 } } },
    };
    ViewFixtures::ShownLayout shown(&m_study, 160, 160);
    const Hue hues[3] = { Hue::Red, Hue::Green, Hue::Blue };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.direction);
        shown.view->SetViewDirection(row.direction, false);
        // The bottom and top views show one jaw each; the boxes are all of the upper one.
        shown.view->SetJawsVisibilityNoHistory(true, true);
        const QImage image = shown.view->ScreenShot();
        double x[3], y[3];
        for (int k = 0; k < 3; ++k) {
            int count = 0;
            ASSERT_TRUE(ViewFixtures::CentreOf(image, hues[k], x[k], y[k], &count)) << k;
            EXPECT_GT(count, 20) << k;
        }
        for (int a = 0; a < 3; ++a) {
            for (int b = a + 1; b < 3; ++b) {
                const int dx = row.screen[a][0] - row.screen[b][0];
                const int dy = row.screen[a][1] - row.screen[b][1];
                if (dx != 0) {
                    EXPECT_EQ(Sign(x[a] - x[b], 5), dx) << a << " against " << b;
                }
                // Image rows grow downwards.
                if (dy != 0) {
                    EXPECT_EQ(Sign(y[b] - y[a], 5), dy) << a << " against " << b;
                }
            }
        }
    }
}

// The scene's closed meshes wind clockwise seen from outside (model files load mirrored in x, the
// generated boxes are built so); with the view's z mirror and counter-clockwise front faces that
// is the side facing the camera, so the depth at the centre is the near face's. A mesh wound the
// other way would show its far inner face.
TEST_F(GLWidgetPixelTest, ClosedMeshesAreSeenFromOutside)
{
    Zelk::Studies::Study study(true);
    Zelk::Geometry::Geometry* scene = study.GetGeometry(0);
    ViewFixtures::AddBox(*scene, 0, Point(), 5.0f, Zelk::Geometry::Color(1, 1, 1, 1));
    ViewFixtures::ShownLayout shown(&study, 101, 101);
    shown.view->SetViewDirection(GLWidget::Front, false);
    shown.view->ScreenShot();
    GLfloat depth = 0;
    glReadPixels(50, 50, 1, 1, GL_DEPTH_COMPONENT, GL_FLOAT, &depth);

    // The front view looks along +y: the near face is y = -5, the far one y = +5.
    Zelk::Math::Matrix m;
    shown.view->GetViewMatrix(m, true, true, true);
    const auto windowDepth = [&](float y) {
        Point p(0, y, 0);
        p.Transform(m);
        return (p.z + 1.0f) * 0.5f;
    };
    const float nearDepth = windowDepth(-5.0f);
    const float farDepth = windowDepth(5.0f);
    ASSERT_LT(nearDepth, farDepth);
    EXPECT_NEAR(depth, nearDepth, 0.25f * (farDepth - nearDepth));
}

// The pick through the view's matrix meets the face the view shows: the near face of the box.
TEST_F(GLWidgetPixelTest, PickAtTheCentreMeetsTheNearFace)
{
    Zelk::Studies::Study study(true);
    ViewFixtures::AddBox(*study.GetGeometry(0), 0, Point(), 5.0f, Zelk::Geometry::Color(1, 1, 1, 1));
    ViewFixtures::ShownLayout shown(&study, 101, 101);
    shown.view->SetViewDirection(GLWidget::Front, false);
    Zelk::Math::Matrix m;
    shown.view->GetViewMatrix(m, true, true, true);
    float nx = 0, ny = 0;
    shown.view->ToNormalized(50, 50, nx, ny);
    Zelk::Math::GeometryObjectPoint hit;
    ASSERT_TRUE(shown.view->PickGeometryObjectPoint(nx, ny, m, hit));
    EXPECT_NEAR(hit.position.y, -5.0f, 0.01f);
    GLWidget lonely(nullptr, nullptr, GLWidget::Front, 1.0f, 0);
    EXPECT_FALSE(lonely.PickGeometryObjectPoint(nx, ny, m, hit));
    EXPECT_FALSE(lonely.HasVisibleGeometry());
}

// Overlay texts: the pick hint of the current tool in the upper left corner, nothing there without
// one; the text operations of the scene's observer in their colours.
TEST_F(GLWidgetPixelTest, PickHintsAppearInTheUpperLeftCorner)
{
    // Wide enough for the hint on one line.
    ViewFixtures::ShownLayout shown(&m_study, 520, 200);
    Zelk::Geometry::Geometry* scene = m_study.GetGeometry(0);
    SceneTest::ArrangePickTool(*scene, PickTool::None);
    const QImage quiet = shown.view->ScreenShot();
    // Tool 2 has one line, below the "Selected:" line of the first row.
    SceneTest::ArrangePickTool(*scene, PickTool::CoordinateSystemPoints);
    const QImage hinted = shown.view->ScreenShot();
    const QRect secondRow(10, ViewFixtures::OverlayRowBaseline(1) - 10, 120, 11);
    EXPECT_EQ(CountText(quiet, secondRow), 0);
    EXPECT_GT(CountText(hinted, secondRow), 20);
    EXPECT_EQ(CountText(hinted, QRect(10, ViewFixtures::OverlayRowBaseline(2) - 11, 120, 12)), 0) << "one line only";
    SceneTest::ArrangePickTool(*scene, PickTool::None);
}

// A view narrower than the hint breaks it between words onto the next row, none of it past the
// view's right edge (it was cut there).
TEST_F(GLWidgetPixelTest, APickHintLongerThanTheViewGoesOnOnTheNextRow)
{
    ViewFixtures::ShownLayout shown(&m_study, 200, 200);
    Zelk::Geometry::Geometry* scene = m_study.GetGeometry(0);
    SceneTest::ArrangePickTool(*scene, PickTool::CoordinateSystemPoints);
    const QImage hinted = shown.view->ScreenShot();
    SceneTest::ArrangePickTool(*scene, PickTool::None);
    const int width = hinted.width();
    for (int row : { 1, 2 }) {
        SCOPED_TRACE(row);
        const int top = ViewFixtures::OverlayRowBaseline(row) - 11;
        EXPECT_GT(CountText(hinted, QRect(10, top, 120, 12)), 20) << "the hint's words";
        EXPECT_EQ(CountText(hinted, QRect(width - 8, top, 8, 12)), 0) << "ink at the right edge";
    }
}

// On the X-ray tracing with no tool or the step-point tool, the view names the landmark the next
// click places on the row below "Selected:"; another tool writes its own hint or none.
TEST_F(GLWidgetPixelTest, TracingNamesTheNextLandmarkWithoutATool)
{
    ViewFixtures::ShownLayout shown(&m_study, 300, 200);
    ASSERT_TRUE(shown.exposed);
    Zelk::Geometry::Geometry* scene = m_study.GetGeometry(0);
    auto* picture = new Zelk::Images::InternalImage();
    QImage grey(8, 4, QImage::Format_RGB32);
    grey.fill(QColor(60, 60, 60));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    grey.save(&buffer, "PNG");
    picture->Allocate(std::size_t(bytes.size()), L"ceph", L"");
    picture->GetData().assign(bytes.constData(), std::size_t(bytes.size()));
    auto tracing = std::make_unique<Zelk::Cephalometry::Cephalometry>();
    tracing->GetPoints().resize(2);
    tracing->GetPoints()[0].name = L"Sella";
    tracing->GetPoints()[0].sign = L"S";
    tracing->SetCurrentPointIndex(0);
    picture->SetCephalometry(std::move(tracing));
    RecordsOf(*scene).InsertInternalImage(picture, -1);
    SceneTest::EditParameters(*scene, [&](auto& p) { p.xrayIndex = 0; });
    CephalometryOf(*scene).SetCephalometryMode(true, false, nullptr);
    const QRect secondRow(10, ViewFixtures::OverlayRowBaseline(1) - 10, 120, 11);
    const struct {
        const char* name;
        PickTool tool;
        bool named;
    } rows[] = {
        { "no tool", PickTool::None, true },
        { "step point", PickTool::CephalometricStepPoint, true },
        { "soft-tissue pen", PickTool::DrawSoftTissue, false },
        { "split", PickTool::SplitObject, false },
    };
    const int quiet = [&] {
        CephalometryOf(*scene).SetCephalometryMode(false, false, nullptr);
        SceneTest::ArrangePickTool(*scene, PickTool::None);
        const int n = CountText(shown.view->ScreenShot(), secondRow);
        CephalometryOf(*scene).SetCephalometryMode(true, false, nullptr);
        return n;
    }();
    EXPECT_EQ(quiet, 0);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        SceneTest::ArrangePickTool(*scene, row.tool);
        const QImage shot = shown.view->ScreenShot();
        if (row.named)
            EXPECT_GT(CountText(shot, secondRow), 20);
        else if (row.tool == PickTool::SplitObject)
            EXPECT_GT(CountText(shot, secondRow), 20) << "its own hint";
        else
            EXPECT_EQ(CountText(shot, secondRow), 0);
    }
    SceneTest::ArrangePickTool(*scene, PickTool::None);
    CephalometryOf(*scene).SetCephalometryMode(false, false, nullptr);
}

// The view as shown, its ruler read apart from its texts (the picture with the ruler against the
// one without): rows of nothing stand between the ruler's numbers and the "Selected:" line.
TEST_F(GLWidgetPixelTest, TheRulerNumbersStandClearOfTheSelectedLine)
{
    Zelk::Studies::Study empty(true);
    ViewFixtures::ShownLayout shown(&empty, 300, 200);
    auto& general = Zelk::ApplicationSettings::ApplicationSettings::Instance().ChangeGeneral();
    const bool ruler = general.showRuler;
    general.showRuler = true;
    const QImage both = shown.view->ScreenShot();
    general.showRuler = false;
    const QImage texts = shown.view->ScreenShot();
    general.showRuler = ruler;
    // The upper left corner above the second row, inside the view's frame and left of the box's
    // outline: "0 [mm]" over "Selected:".
    const QRect corner(2, 2, 68, ViewFixtures::OverlayRowBaseline(1) - 12);
    const int ground = qGray(Zelk::Components::GetViewGround().rgb());
    const auto ink = [ground](QRgb pixel) { return std::abs(qGray(pixel) - ground) > 40; };
    int numbersBottom = -1, lineTop = -1;
    for (int y = corner.top(); y <= corner.bottom(); ++y)
        for (int x = corner.left(); x <= corner.right(); ++x) {
            if (ink(both.pixel(x, y)) && both.pixel(x, y) != texts.pixel(x, y))
                numbersBottom = y;
            if (lineTop < 0 && ink(texts.pixel(x, y)))
                lineTop = y;
        }
    ASSERT_GE(numbersBottom, 0) << "no ruler";
    ASSERT_GE(lineTop, 0) << "no \"Selected:\" line";
    // At least a third of a line of the views' font.
    const int wanted = ViewFixtures::OverlayLayout().step / 3;
    EXPECT_GE(lineTop - numbersBottom - 1, wanted) << "rows between the ruler's numbers and the line";
}

// A case's meshes go while a view's context is current (another case opened, a series imported
// over it): their buffers hand their names back bound, and the view's texts must still be written.
// The index buffer left bound took the painter's text corners: no text at all in the view.
TEST_F(GLWidgetPixelTest, TextsAreWrittenAfterAMeshOfTheViewsContextIsGone)
{
    // The case shown now has no mesh of its own, whose drawing would bind and free an index buffer.
    Zelk::Studies::Study empty(true);
    ViewFixtures::ShownLayout shown(&empty, 300, 200);
    const QRect firstRow(10, ViewFixtures::OverlayRowBaseline(0) - 12, 120, 14);
    ASSERT_GT(CountText(shown.view->ScreenShot(), firstRow), 20) << "\"Selected:\" before";
    shown.view->makeCurrent();
    ASSERT_TRUE(Zelk::OpenGL::Extensions::GetInstance()->HasBufferObjects());
    {
        Zelk::OpenGL::VertexBuffer mesh;
        ASSERT_TRUE(mesh.AllocateIndexed(Zelk::OpenGL::VertexBuffer::Positions, 1, 3));
        mesh.Upload();
    }
    EXPECT_GT(CountText(shown.view->ScreenShot(), firstRow), 20) << "\"Selected:\" after the mesh went";
}

// The contour tab's tools write their line on the row below "Selected:": the tooth contour while
// the tab is shown, the remove-point tool always.
TEST_F(GLWidgetPixelTest, ContourHintsAppearBelowTheSelection)
{
    ViewFixtures::ShownLayout shown(&m_study, 300, 200);
    Zelk::Geometry::Geometry* scene = m_study.GetGeometry(0);
    const QRect secondRow(10, ViewFixtures::OverlayRowBaseline(1) - 10, 120, 11);
    DisplayOf(*scene).StartTools(TabTools::kContour);
    SceneTest::ArrangePickTool(*scene, PickTool::None);
    EXPECT_EQ(CountText(shown.view->ScreenShot(), secondRow), 0);
    SceneTest::ArrangePickTool(*scene, PickTool::ToothContour);
    EXPECT_GT(CountText(shown.view->ScreenShot(), secondRow), 20);
    DisplayOf(*scene).EndTools(TabTools::kContour);
    EXPECT_EQ(CountText(shown.view->ScreenShot(), secondRow), 0) << "the tooth contour off its tab";
    SceneTest::ArrangePickTool(*scene, PickTool::RemoveContourPoint);
    EXPECT_GT(CountText(shown.view->ScreenShot(), secondRow), 20);
    SceneTest::ArrangePickTool(*scene, PickTool::None);
}

TEST(GLWidgetStaticTest, RulerStepsFollowTheScaleTable)
{
    struct Row {
        float unitsPer1024;
        int step, parts;
    };
    const Row rows[] = { { 1500, 100, 5 }, { 600, 50, 5 }, { 400, 30, 6 }, { 250, 20, 4 }, { 150, 10, 10 },
        { 60, 5, 5 }, { 30, 2, 4 }, { 20, 1, 10 }, { 1, 1, 10 } };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.unitsPer1024);
        int step = 0, parts = 0;
        GLWidget::GetRulerStep(row.unitsPer1024, step, parts);
        EXPECT_EQ(step, row.step);
        EXPECT_EQ(parts, row.parts);
    }
}

TEST(GLWidgetStaticTest, TextWidthOfTheOverlayFont)
{
    GLWidget view(nullptr, nullptr, GLWidget::Front, 1.0f, 0);
    EXPECT_EQ(view.GetTextWidth(L""), 0);
    const int one = view.GetTextWidth(L"Collision");
    EXPECT_GT(one, 0);
    GLWidget other(nullptr, nullptr, GLWidget::Front, 1.0f, 1);
    EXPECT_EQ(other.GetTextWidth(L"Collision"), one);
    EXPECT_GT(view.GetTextWidth(L"Collision detected"), one);
}

// A right click on the middle of the box seen from the front reports the near face's centre, and
// the release ends the pick.
TEST_F(GLWidgetPixelTest, RightClickReportsThePointUnderTheCursor)
{
    Zelk::Studies::Study study(true);
    Zelk::Geometry::Geometry* scene = study.GetGeometry(0);
    ViewFixtures::AddBox(*scene, 0, Point(), 5.0f, Zelk::Geometry::Color(1, 1, 1, 1));
    ViewFixtures::ShownLayout shown(&study, 201, 201);
    shown.view->SetViewDirection(GLWidget::Front, false);
    SceneTest::ArrangePickTool(*scene, PickTool::CoordinateSystemPoints);
    QSignalSpy picked(shown.view, &GLWidget::GeometryObjectPointPicked);
    QSignalSpy finished(shown.view, &GLWidget::FinishGeometryObjectPointPicked);
    // The front view's centre: where the screen centre maps at the depth of the box's near face.
    QTest::mousePress(shown.view, Qt::RightButton, Qt::NoModifier, QPoint(100, 100));
    ASSERT_EQ(picked.count(), 1);
    const auto point = picked.at(0).at(1).value<Zelk::Math::GeometryObjectPoint>();
    Zelk::Math::Matrix m;
    shown.view->GetViewMatrix(m, true, true, true);
    Point nearPoint, farPoint;
    GLWidget::GetPickRay(0, 0, m, nearPoint, farPoint);
    const float t = (-5.0f - nearPoint.y) / (farPoint.y - nearPoint.y);
    EXPECT_NEAR(point.position.x, nearPoint.x + t * (farPoint.x - nearPoint.x), 0.01f);
    EXPECT_NEAR(point.position.y, -5.0f, 0.01f);
    EXPECT_NEAR(point.position.z, nearPoint.z + t * (farPoint.z - nearPoint.z), 0.01f);
    EXPECT_EQ(finished.count(), 0);
    QTest::mouseRelease(shown.view, Qt::RightButton, Qt::NoModifier, QPoint(100, 100));
    EXPECT_EQ(finished.count(), 1);

    // Without a tool that takes points nothing is reported.
    SceneTest::ArrangePickTool(*scene, PickTool::None);
    QTest::mousePress(shown.view, Qt::RightButton, Qt::NoModifier, QPoint(100, 100));
    QTest::mouseRelease(shown.view, Qt::RightButton, Qt::NoModifier, QPoint(100, 100));
    EXPECT_EQ(picked.count(), 1);
}

// With its region's plane complete, a right click beside the objects on the shown view adds an
// outline point of the drill guide on the plane, as one undo step; off the tab it adds none.
TEST_F(GLWidgetPixelTest, DrillGuideRightClickBesideTheObjectsAddsAnOutlinePoint)
{
    Zelk::Studies::Study study(true);
    Zelk::Geometry::Geometry* scene = study.GetGeometry(0);
    ViewFixtures::ShownLayout shown(&study, 201, 201);
    ASSERT_TRUE(shown.exposed);
    shown.view->SetViewDirection(GLWidget::Front, false);
    DisplayOf(*scene).StartTools(TabTools::kDrillGuide);
    Zelk::Geometry::DrillGuideRegion region;
    region.points = { Point(0, 0, 0), Point(10, 0, 0), Point(0, 0, 10) };
    SceneTest::EditParameters(*scene, [&](auto& p) { p.additionalPoints = region; });
    SceneTest::ArrangePickTool(*scene, PickTool::DrillGuideRegionPoints);
    Zelk::History::HistoryManager::Instance().Clear();
    // A click that found nothing would open the view's menu: close it rather than wait on it.
    QTimer guard;
    QObject::connect(&guard, &QTimer::timeout, [] {
        if (QWidget* menu = QApplication::activePopupWidget())
            menu->close();
    });
    guard.start(50);
    QTest::mousePress(shown.view, Qt::RightButton, Qt::NoModifier, QPoint(120, 80));
    QTest::mouseRelease(shown.view, Qt::RightButton, Qt::NoModifier, QPoint(120, 80));
    const auto& points = ParametersOf(*scene).GetParameters().additionalPoints.points;
    ASSERT_EQ(points.size(), 4u);
    EXPECT_NEAR(points[3].y, 0.0f, 1e-3f) << "on the region's plane";
    EXPECT_EQ(Zelk::History::HistoryManager::Instance().GetUndoCount(), 1);
    Zelk::History::HistoryManager::Instance().Undo();
    EXPECT_EQ(ParametersOf(*scene).GetParameters().additionalPoints.points.size(), 3u);
    // Off its tab the tool takes no point there.
    DisplayOf(*scene).EndTools(TabTools::kDrillGuide);
    QTest::mousePress(shown.view, Qt::RightButton, Qt::NoModifier, QPoint(120, 80));
    QTest::mouseRelease(shown.view, Qt::RightButton, Qt::NoModifier, QPoint(120, 80));
    EXPECT_EQ(ParametersOf(*scene).GetParameters().additionalPoints.points.size(), 3u);
    SceneTest::ArrangePickTool(*scene, PickTool::None);
}

// The study's volume drawn from its textures: a cube of samples inside the volume window, coloured
// red by the transfer table, fills the middle of the view while the layout shows the volume.
TEST(GLWidgetVolumeTest, VolumeShownThroughItsTextures)
{
    Zelk::Studies::Study study { true };
    Zelk::Layers::LayerContainer& volume = study.GetLayerContainer();
    for (int l = 0; l < 20; ++l) {
        Zelk::Layers::Layer* layer = volume.AddLayer();
        ASSERT_TRUE(layer->Allocate(20, 20, 16));
        std::fill(layer->GetSamples().begin(), layer->GetSamples().end(), std::uint16_t(1800));
    }
    volume.RecalculateMinMax();
    volume.SetVoxelSize(8.0f, 8.0f, 8.0f);
    volume.viewState.volumeRange[0] = 0;
    volume.viewState.volumeRange[1] = 2000;
    std::vector<Zelk::Images::ColorStop> red(2);
    red[0].red = red[1].red = 1.0f;
    red[1].position = 4096;
    volume.SetTransferPoints(red);
    ViewFixtures::ShownLayout shown(&study, 160, 160);
    shown.view->SetViewDirection(GLWidget::Front, false);
    shown.layout.SetShowVolume(true);
    ASSERT_TRUE(shown.layout.IsVolumeShownIn(shown.view));
    QImage image = shown.view->ScreenShot();
    // The frame's own markers may be red too: the volume is what fills the middle.
    const int cx = image.width() / 2, cy = image.height() / 2;
    int shownRed = 0;
    for (int j = cy - 5; j <= cy + 5; ++j)
        for (int i = cx - 5; i <= cx + 5; ++i)
            shownRed += ViewFixtures::HueOf(image.pixel(i, j)) == Hue::Red;
    EXPECT_EQ(shownRed, 121);
    EXPECT_TRUE(volume.AreTexturesBuilt());
    shown.layout.SetShowVolume(false);
    image = shown.view->ScreenShot();
    EXPECT_NE(ViewFixtures::HueOf(image.pixel(cx, cy)), Hue::Red);
}

// Each skin's ground (black in the dark skin, grey #7F7F7F in the light one): the model's name, the
// "Selected:" line, the ruler's numbers and the axis letters all read at 4.5:1 at least, read back
// from the view's pixels.
TEST_F(GLWidgetPixelTest, EveryTextReadsOnTheGroundOfEachSkin)
{
    using Settings = Zelk::ApplicationSettings::ApplicationSettings;
    Settings& settings = Settings::Instance();
    const int skinBefore = settings.GetLayout();
    const Zelk::Math::Color groundBefore = settings.GetColor(0);
    auto& general = settings.ChangeGeneral();
    const bool rulerBefore = general.showRuler, axesBefore = general.showCoordinate;
    general.showRuler = true;
    general.showCoordinate = true;
    RecordsOf(*m_study.GetGeometry(0)).SetName(L"New model");
    struct Row {
        const char* name;
        int skin;
        QColor ground;
    };
    const Row rows[] = { { "dark", 0, QColor(0, 0, 0) }, { "light", 1, QColor(127, 127, 127) } };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        settings.SetColor(0, Zelk::Math::Color(0.5f, 0.5f, 0.5f, 1.0f));
        settings.SetLayout(row.skin);
        ASSERT_EQ(Zelk::Components::GetViewGround(), row.ground);
        ViewFixtures::ShownLayout shown(&m_study, 320, 240);
        const QImage image = shown.view->ScreenShot();
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.pixelColor(image.width() / 2, image.height() * 3 / 4), row.ground) << "the ground";
        const int h = image.height();
        const struct {
            const char* text;
            QRect area;
        } texts[] = {
            { "model name", QRect(20, h - 32, 80, 14) },
            { "Selected:", QRect(10, ViewFixtures::OverlayRowBaseline(0) - 12, 60, 14) },
            { "ruler numbers",
                QRect(0, ViewFixtures::OverlayLayout().rulerBaseline - 12, image.width(), 14) },
        };
        for (const auto& text : texts) {
            SCOPED_TRACE(text.text);
            EXPECT_GE(BestContrast(image, text.area, row.ground), 4.5);
        }
        // The axis letters lie where the name is written; without a name they stand alone there.
        RecordsOf(*m_study.GetGeometry(0)).SetName(L"");
        const QImage unnamed = shown.view->ScreenShot();
        EXPECT_GE(BestContrast(unnamed, QRect(0, h * 3 / 4 - 10, unnamed.width() / 4, h / 4 + 10), row.ground), 4.5)
            << "axis letters";
        RecordsOf(*m_study.GetGeometry(0)).SetName(L"New model");
    }
    settings.SetColor(0, groundBefore);
    settings.SetLayout(skinBefore);
    general.showRuler = rulerBefore;
    general.showCoordinate = axesBefore;
}
