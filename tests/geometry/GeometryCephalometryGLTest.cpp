/*
 * Drives the cephalometry part of a scene through a real GL context: pictures and tracings are
 * painted and read back as pixels, while clicks, drags and strokes go in as screen positions and
 * are checked in the tracing and the undo history. The fixture supplies the scene, its view and a
 * tracing, and Screen turns picture coordinates y and z into the screen fractions that the pick
 * calls and Pixel use, at twenty units to one. The last test builds its own context and scene for
 * region notes.
 */
#include "CephalometrySceneFixture.h"

#include "zelk/cephalometry/Cephalometry.h"
#include "zelk/geometry/AxisHandle.h"
#include "zelk/geometry/BigImageWithMatrix.h"
#include "zelk/geometry/Geometry.h"
#include "zelk/geometry/SceneDisplay.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/images/InternalImage.h"
#include "zelk/math/GeometryObjectPoint.h"
#include "zelk/math/Matrix.h"
#include "zelk/math/Vector.h"
#include "zelk/notes/RegionNote.h"
#include "zelk/studies/StudyTabTools.h"

#include "support/GLContext.h"
#include "support/SceneParameters.h"

#include <QBuffer>
#include <QImage>
#include <QOpenGLFramebufferObject>

#include <GL/gl.h>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

using Zelk::Geometry::PickTool;
using Zelk::Geometry::TracingStroke;

using Zelk::Cephalometry::Cephalometry;
using Zelk::Cephalometry::CephalometryPoint;
using Zelk::Geometry::Geometry;
using Zelk::History::HistoryManager;
using Zelk::Images::InternalImage;
using Zelk::Math::GeometryObjectPoint;
using Zelk::Math::Matrix;
using Zelk::Math::Point;
using Zelk::Math::Vector;

using CephalometrySceneTest::GeometryCephalometryGLTest;
using CephalometrySceneTest::kSize;

TEST_F(GeometryCephalometryGLTest, PictureIsDrawnAndPickedWithinItsQuad)
{
    // Pixel takes screen fractions: 0.2 and 0.1 stand for y 4 and z 2, inside the picture, while
    // 0.7 stands for y 14, past its edge at 10.
    EXPECT_GT(Pixel(0.2f, 0.1f).red(), 100) << "the picture covers y -10..10, z -5..5";
    EXPECT_EQ(Pixel(0.7f, 0.0f).red(), 0);

    struct Row {
        const char* name;
        Point screen;
        bool bounded;
        bool hit;
    };
    // Screen(12, 0) lies two units past the picture's edge. The bounded pick misses there, while
    // the unbounded one still meets the picture's plane and must return y 12.
    const Row rows[] = {
        { "inside", Screen(5, 2), true, true },
        { "beside the picture", Screen(12, 0), true, false },
        { "beside, unbounded", Screen(12, 0), false, true },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        GeometryObjectPoint out;
        ASSERT_EQ(m_scene.PickCephalometryPicturePoint(row.screen.x, row.screen.y, m_view, out, row.bounded),
            row.hit);
        // On a hit the point lies in the plane x = 0, and multiplying the screen fraction by 20
        // gives the picture coordinate back: 0.25 becomes y 5.
        if (row.hit) {
            EXPECT_NEAR(out.position.x, 0.0f, 1e-4f);
            EXPECT_NEAR(out.position.y, row.screen.x * 20.0f, 1e-4f);
            EXPECT_NEAR(out.position.z, row.screen.y * 20.0f, 1e-4f);
        }
    }
    m_scene.SetCephalometryMode(false, false, nullptr);
    GeometryObjectPoint out;
    EXPECT_FALSE(m_scene.PickCephalometryPicturePoint(0.25f, 0.1f, m_view, out, true))
        << "only in cephalometry mode";
}

TEST_F(GeometryCephalometryGLTest, NoPictureWhilePlanePointsAreComplete)
{
    // Clearing first removes what was painted before, so a dark pixel shows that this paint drew
    // no picture there.
    glClear(GL_COLOR_BUFFER_BIT);
    SceneTest::EditParameters(m_scene, [&](auto& p) { p.planePoints = std::vector<Point>(3, Point()); });
    m_scene.PaintXRayPictures();
    EXPECT_EQ(Pixel(0.2f, 0.1f).red(), 0);
}

TEST_F(GeometryCephalometryGLTest, ClickPlacesTheCurrentLandmarkAndDragMovesIt)
{
    Point out;
    const Point click = Screen(5, 2);
    // The return value says nothing about success here, so the placement is checked in the
    // tracing. Placing landmark 0 also moves the current index on to 1.
    EXPECT_FALSE(m_scene.PickAdditionalPoint(click.x, click.y, m_view, out))
        << "the picture step never answers true";
    ASSERT_TRUE(m_tracing->GetPoints()[0].placed);
    EXPECT_NEAR(m_tracing->GetPoints()[0].position.y, 5.0f, 1e-4f);
    EXPECT_EQ(m_tracing->GetCurrentPointIndex(), 1);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);

    // The press is 0.3 units beside the landmark and still grabs it.
    const Point press = Screen(5.3f, 2.0f);
    ASSERT_TRUE(m_scene.CheckMoveAdditionalPoint(press.x, press.y, m_view, kSize, kSize, false));
    EXPECT_EQ(m_scene.GetHandleState().kind, Zelk::Geometry::Geometry::CephalometryPointHandle);
    EXPECT_EQ(m_scene.GetHandleState().index, 0);
    // Emptying the log makes the count below cover the drag alone.
    m_events.events.clear();
    // The landmark ends at the release position, y 7. If the 0.3 offset of the press were kept, it
    // would end at 6.7.
    Drag(press, Screen(7, 4), 4);
    EXPECT_NEAR(m_tracing->GetPoints()[0].position.y, 7.0f, 1e-3f);
    EXPECT_NEAR(m_tracing->GetPoints()[0].position.z, 4.0f, 1e-3f);
    // The table is told of each of the four drag steps, although the history gains one entry for
    // all of them.
    EXPECT_EQ(m_events.Count("LiveTable"), 4);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 2) << "the whole drag is one step";
    HistoryManager::Instance().Undo();
    EXPECT_NEAR(m_tracing->GetPoints()[0].position.y, 5.0f, 1e-4f);
    // The second undo takes back the placement itself, and the current index returns to 0 with it.
    HistoryManager::Instance().Undo();
    EXPECT_FALSE(m_tracing->GetPoints()[0].placed);
    EXPECT_EQ(m_tracing->GetCurrentPointIndex(), 0);

    m_scene.SetCephalometryCompareMode(true);
    EXPECT_FALSE(m_scene.CheckMoveAdditionalPoint(press.x, press.y, m_view, kSize, kSize, false))
        << "no handles while tracings are compared";
}

TEST_F(GeometryCephalometryGLTest, LandmarkIsGrabbedBeforeASliceFrameHandleUnderIt)
{
    // The first slice frame's handle sits on the landmark's spot; its Y arm runs along the screen x.
    auto& frame = m_scene.GetSliceFrame(0);
    const Point target(0, 5, 2);
    const Point at = frame.GetPosition();
    // The matrix holds just the difference between the target and the frame's own position,
    // because the frame stands at its position multiplied by its matrix. The assertion below
    // confirms this before the handle is relied on.
    Matrix shift;
    shift.Translate(target.x - at.x, target.y - at.y, target.z - at.z);
    frame.SetMatrix(shift);
    Zelk::Geometry::AxisHandle& handle = m_scene.GetSliceFrameHandle(0);
    handle.SetShown(true);
    ASSERT_TRUE((frame.GetPosition() * frame.GetMatrix()).IsNear(target, 1e-4));

    // The same press is used before and after the landmark is placed, so a change in the grabbed
    // handle can come from the landmark alone. It lies 0.3 units along the Y arm, close enough for
    // either.
    const Point press = Screen(5.3f, 2.0f);
    ASSERT_TRUE(m_scene.CheckMoveAdditionalPoint(press.x, press.y, m_view, kSize, kSize, false));
    EXPECT_EQ(m_scene.GetHandleState().kind, Zelk::Geometry::Geometry::SliceFrameArrowHandle) << "no landmark placed yet";
    EXPECT_EQ(m_scene.GetHandleState().axis, 2);

    Point out;
    const Point click = Screen(5, 2);
    // This pick places landmark 0 on the very spot where the frame's handle sits, and from then on
    // the landmark wins the press.
    m_scene.PickAdditionalPoint(click.x, click.y, m_view, out);
    ASSERT_TRUE(m_tracing->GetPoints()[0].placed);
    ASSERT_TRUE(m_scene.CheckMoveAdditionalPoint(press.x, press.y, m_view, kSize, kSize, false));
    EXPECT_EQ(m_scene.GetHandleState().kind, Zelk::Geometry::Geometry::CephalometryPointHandle);
    EXPECT_EQ(m_scene.GetHandleState().index, 0);
}

TEST_F(GeometryCephalometryGLTest, HelpLineAndSoftTissuePointsAreGrabbedByTheirTools)
{
    struct Row {
        const char* name;
        PickTool tool;
        int kind;
    };
    // The kind is the value GetHandleState must report once the tool's point is grabbed. Both
    // tools share one point index, which the loop checks separately.
    const Row rows[] = { { "help line end", PickTool::CephalometryHelpLine, 11 },
        { "soft-tissue point", PickTool::DrawSoftTissue, 9 } };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        m_scene.SetPickMode(row.tool, nullptr);
        Point out;
        // Two picks are needed: the first gives point 0 and the second gives point 1. For the help
        // line they are its two ends, for the pen the first two points of one contour.
        for (const Point& p : { Screen(-6, -3), Screen(-2, -3) })
            m_scene.PickAdditionalPoint(p.x, p.y, m_view, out);
        // The press is 0.2 units from the second point and nearly four from the first, so index 1
        // is expected.
        const Point press = Screen(-2.2f, -3.0f);
        ASSERT_TRUE(m_scene.CheckMoveAdditionalPoint(press.x, press.y, m_view, kSize, kSize, false));
        EXPECT_EQ(m_scene.GetHandleState().kind, row.kind);
        EXPECT_EQ(m_scene.GetCephalometryPointIndex(), 1);
        Drag(press, Screen(-1, -1), 3);
        if (row.tool == PickTool::CephalometryHelpLine) {
            ASSERT_EQ(m_tracing->GetHelpLines().size(), 1u);
            EXPECT_NEAR(m_tracing->GetHelpLines()[0].ends[1].y, -1.0f, 1e-3f);
            EXPECT_NEAR(m_tracing->GetHelpLines()[0].ends[1].z, -1.0f, 1e-3f);
        } else {
            ASSERT_EQ(m_tracing->GetContours().size(), 1u);
            const Point moved = m_tracing->GetContourPointPosition(0, 1);
            EXPECT_NEAR(moved.y, -1.0f, 1e-3f);
            EXPECT_NEAR(moved.z, -1.0f, 1e-3f);
        }
    }
    EXPECT_FALSE(m_tracing->GetPoints()[0].placed) << "tool picks leave the landmarks alone";

    // The eraser grabs the drawn point too, but a drag leaves it where it is.
    m_scene.SetPickMode(PickTool::EraseSoftTissue, nullptr);
    // The previous drag left the contour's second point at (-1, -1), so this press is again 0.2
    // units away from it.
    const Point press = Screen(-1.2f, -1.0f);
    ASSERT_TRUE(m_scene.CheckMoveAdditionalPoint(press.x, press.y, m_view, kSize, kSize, false));
    EXPECT_EQ(m_scene.GetCephalometryPointIndex(), 1);
    Drag(press, Screen(-4, 2), 3);
    const Point kept = m_tracing->GetContourPointPosition(0, 1);
    EXPECT_NEAR(kept.y, -1.0f, 1e-3f);
    EXPECT_NEAR(kept.z, -1.0f, 1e-3f);
}

TEST_F(GeometryCephalometryGLTest, EraserRemovesOnlyANearSoftTissuePoint)
{
    m_scene.SetPickMode(PickTool::DrawSoftTissue, nullptr);
    Point out;
    // The contour gets points at y -6, -2 and 2. The gaps of four units leave room for a click
    // that is near none of them.
    for (const Point& p : { Screen(-6, -3), Screen(-2, -3), Screen(2, -3) })
        m_scene.PickAdditionalPoint(p.x, p.y, m_view, out);
    ASSERT_EQ(m_tracing->GetContours().size(), 1u);
    m_scene.SetPickMode(PickTool::EraseSoftTissue, nullptr);
    // y -4 is midway between the first two points.
    const Point far = Screen(-4, -3);
    m_scene.PickAdditionalPoint(far.x, far.y, m_view, out);
    EXPECT_EQ(m_tracing->GetContours()[0].points.size(), 3u) << "two units from every point";
    // This click is 0.3 units from the middle point, which is close enough to erase it.
    const Point near = Screen(-2.3f, -3);
    m_scene.PickAdditionalPoint(near.x, near.y, m_view, out);
    ASSERT_EQ(m_tracing->GetContours()[0].points.size(), 2u);
    // Index 1 now reads y 2, the former third point. That proves the middle one was removed and
    // the later point moved up.
    EXPECT_NEAR(m_tracing->GetContourPointPosition(0, 1).y, 2.0f, 1e-3f);
    HistoryManager::Instance().Undo();
    EXPECT_EQ(m_tracing->GetContours()[0].points.size(), 3u);
}

TEST_F(GeometryCephalometryGLTest, SoftTissueStrokeDrawsAContourAsOneStep)
{
    const Point start = Screen(-6, -3);
    EXPECT_EQ(m_scene.BeginSoftTissueStroke(m_view, start.x, start.y, true), TracingStroke::None)
        << "only with the pen";
    m_scene.SetPickMode(PickTool::DrawSoftTissue, nullptr);
    const int before = HistoryManager::Instance().GetUndoCount();
    ASSERT_EQ(m_scene.BeginSoftTissueStroke(m_view, start.x, start.y, true), TracingStroke::Taken);
    // The stroke passes y -5, -4 and -3. With the point set by the press at -6 the contour has
    // four points.
    for (int i = 1; i <= 3; ++i)
        m_scene.ContinueSoftTissueStroke(m_view, Screen(-6.0f + i, -3), Vector(0, 0, 0), i == 1);
    m_scene.EndSoftTissueStroke();
    ASSERT_EQ(m_tracing->GetContours().size(), 1u);
    EXPECT_EQ(m_tracing->GetContours()[0].points.size(), 4u);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), before + 2) << "the first point, then the stroke";

    // y -5.2 is 0.2 units from the contour point at -5, so the press counts as being on the
    // contour.
    const Point onContour = Screen(-5.2f, -3);
    EXPECT_EQ(m_scene.BeginSoftTissueStroke(m_view, onContour.x, onContour.y, true), TracingStroke::Taken);
    EXPECT_EQ(m_tracing->GetContours()[0].points.size(), 4u) << "a press on a contour adds nothing";
    // With the last argument false the call answers None on a contour and MayStart away from one,
    // where the same press with true was Taken.
    EXPECT_EQ(m_scene.BeginSoftTissueStroke(m_view, onContour.x, onContour.y, false), TracingStroke::None);
    const Point away = Screen(5, 3);
    EXPECT_EQ(m_scene.BeginSoftTissueStroke(m_view, away.x, away.y, false), TracingStroke::MayStart);
    // Undo takes back the stroke's three points as one step and leaves the point that the press
    // had set, because that point is a step of its own.
    HistoryManager::Instance().Undo();
    EXPECT_EQ(m_tracing->GetContours()[0].points.size(), 1u);
}

TEST_F(GeometryCephalometryGLTest, ResetGivesThePictureATracing)
{
    auto* bare = new InternalImage();
    // Inserting at -1 appends, so the new picture gets index 1 behind the fixture's picture at 0.
    m_scene.InsertInternalImage(bare, -1);
    SceneTest::EditParameters(m_scene, [&](auto& p) { p.xrayIndex = 1; });
    // Cephalometry mode is switched off first, so finding it on afterwards shows that the reset
    // turned it on. The undo count is read after all the preparation for the same reason: the one
    // extra step belongs to the reset.
    m_scene.SetCephalometryMode(false, false, nullptr);
    const int before = HistoryManager::Instance().GetUndoCount();
    m_scene.ResetCephalometricTracing();
    ASSERT_NE(bare->GetCephalometry(), nullptr);
    EXPECT_EQ(m_scene.GetCurrentCephalometry(), bare->GetCephalometry());
    EXPECT_TRUE(m_scene.IsCephalometryMode());
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), before + 1);
}

// The tab shows the tracing of the picture about to be left; a picture without one announces nothing.
TEST_F(GeometryCephalometryGLTest, LeavingThePictureAnnouncesItsTracing)
{
    struct HelpObserver : SceneTest::SceneEventRecorder {
        // A false value is logged as "Changed", which is the announcement counted below; true is
        // logged under another name so the two cannot be mixed up.
        void UpdateCephalometryHelp(bool value) override { events.push_back(value ? "Help" : "Changed"); }
    } help;
    m_scene.AddObserver(&help);
    m_scene.InsertInternalImage(new InternalImage(), -1);
    // Leaving picture 0 announces its tracing and the count becomes 1. Going back leaves picture
    // 1, which has no tracing, so the count stays at 1. Leaving picture 0 again makes it 2.
    m_scene.SetXRayIndex(1, false, nullptr);
    EXPECT_EQ(help.Count("Changed"), 1);
    m_scene.SetXRayIndex(0, false, nullptr);
    EXPECT_EQ(help.Count("Changed"), 1);
    m_scene.SetXRayIndex(1, false, nullptr);
    EXPECT_EQ(help.Count("Changed"), 2);
    // The observer is a local object and the fixture's scene outlives it, so it has to be
    // withdrawn before the test ends.
    m_scene.RemoveObserver(&help);
}

TEST_F(GeometryCephalometryGLTest, CephalometryRecordIsOneUndoStep)
{
    Cephalometry other;
    m_scene.SetCephalometryRecord(&other);
    EXPECT_EQ(m_scene.GetCephalometryRecord(), &other);
    HistoryManager::Instance().Undo();
    EXPECT_EQ(m_scene.GetCephalometryRecord(), nullptr);
    HistoryManager::Instance().Redo();
    EXPECT_EQ(m_scene.GetCephalometryRecord(), &other);
    // The record is a local object, so the scene must let go of its address before the object is
    // destroyed.
    m_scene.SetCephalometryRecordPointer(nullptr);
}

TEST_F(GeometryCephalometryGLTest, TracingIsDrawnOverThePicture)
{
    // The landmark is set directly in the tracing, without a click. Its y 5 and z 2 divided by 20
    // give the pixel position 0.25, 0.1 that is read below.
    m_tracing->GetPoints()[0].position = Point(0, 5, 2);
    m_tracing->GetPoints()[0].placed = true;
    m_tracing->GetPoints()[0].colour[0] = 0;
    m_tracing->GetPoints()[0].colour[1] = 255;
    m_tracing->GetPoints()[0].colour[2] = 0;
    // Points are lit spheres: full ambient light shows their colour whatever the normal.
    const GLfloat white[4] = { 1.0f, 1.0f, 1.0f, 1.0f };
    glLightModelfv(GL_LIGHT_MODEL_AMBIENT, white);
    glEnable(GL_COLOR_MATERIAL);
    glColorMaterial(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE);
    // A traced point has its own colour; the current one is red.
    m_tracing->SetCurrentPointIndex(1);
    m_scene.PaintCephalometry(nullptr, false, false);
    const QColor at = Pixel(0.25f, 0.1f);
    EXPECT_GT(at.green(), 200);
    EXPECT_LT(at.red(), 50);
    m_tracing->SetCurrentPointIndex(0);
    // Nothing but the current index has changed, so the switch from green to red at the same pixel
    // comes from the landmark being current.
    m_scene.PaintCephalometry(nullptr, false, false);
    EXPECT_GT(Pixel(0.25f, 0.1f).red(), 200);
    EXPECT_LT(Pixel(0.25f, 0.1f).green(), 50);

    // The comparison tracing goes over it, its points red, only while switched on.
    Cephalometry second;
    second.GetPoints().resize(1);
    // y -5 and z -2 appear at -0.25, -0.1, well away from the first landmark, so the two tracings
    // cannot cover each other.
    second.GetPoints()[0].position = Point(0, -5, -2);
    second.GetPoints()[0].placed = true;
    // The pixel is remembered because the picture already lies there. With the second argument
    // false the paint must leave it exactly as it was.
    const QColor before = Pixel(-0.25f, -0.1f);
    m_scene.SetSecondTracing(&second, false, true, true, true);
    m_scene.PaintCephalometry(nullptr, false, false);
    EXPECT_EQ(Pixel(-0.25f, -0.1f), before);
    m_scene.SetSecondTracing(&second, true, true, true, true);
    m_scene.PaintCephalometry(nullptr, false, false);
    EXPECT_GT(Pixel(-0.25f, -0.1f).red(), 100);
    EXPECT_LT(Pixel(-0.25f, -0.1f).green(), 50);
    // The second tracing is local to this test, so the scene's pointer to it is cleared before it
    // goes away.
    m_scene.SetSecondTracing(nullptr, false, true, true, true);
}

// A frame made once the x-ray's tiles are loaded (a view's offscreen picture) keeps what was drawn
// into it while the large pictures load in turn: the x-ray again, larger, the front x-ray, the
// set-up picture and a picture plane, each into its own range of texture names.
TEST_F(GeometryCephalometryGLTest, FrameMadeAfterTheXRayKeepsItsPictureWhileTheOtherPicturesLoad)
{
    std::unique_ptr<QOpenGLFramebufferObject> view;
    ASSERT_TRUE(PaintFrame::MakeGreyViewFrame(view, *m_fbo));
    // Appends an encoded picture of one colour and returns its index, which is the size of the
    // scene's list less one. The loads below put these indices into the scene parameters.
    const auto addPicture = [this](QColor colour) {
        auto* picture = new InternalImage();
        const std::string bytes = CephalometrySceneTest::EncodedPicture(700, 600, colour);
        picture->Allocate(bytes.size(), L"picture", L"");
        picture->GetData() = bytes;
        m_scene.InsertInternalImage(picture, -1);
        return static_cast<int>(m_scene.GetStudyPictureList().size()) - 1;
    };
    const int side = addPicture(QColor(0, 0, 250)), front = addPicture(QColor(0, 250, 0));
    const int setup = addPicture(QColor(250, 0, 0)), plane = addPicture(QColor(250, 250, 0));
    const struct {
        const char* name;
        std::function<void()> load;
    } loads[] = {
        { "the x-ray, larger",
            [&] {
                SceneTest::EditParameters(m_scene, [&](auto& p) { p.xrayIndex = side; });
                // The texture is invalidated after the index changes and before painting, so the
                // paint has to load the new picture.
                m_scene.InvalidateXRayTexture();
                m_scene.PaintXRayPictures();
            } },
        { "the front x-ray",
            [&] {
                SceneTest::EditParameters(m_scene, [&](auto& p) { p.frontXrayIndex = front; });
                m_scene.InvalidateXRayTexture();
                m_scene.PaintXRayPictures();
            } },
        { "the set-up picture",
            [&] {
                m_scene.StartTools(Zelk::Studies::TabTools::kContour);
                SceneTest::EditParameters(m_scene, [&](auto& p) { p.setupPictureIndex = setup; });
                m_scene.InvalidateSetupPicture();
                m_scene.PaintSetupPicture();
            } },
        { "a picture plane",
            [&] {
                SceneTest::EditParameters(m_scene, [&](auto& p) { p.picturePlaneIndices[0] = plane; });
                Zelk::Geometry::PaintPicturePlanes(m_scene);
            } },
    };
    // The loads run in order on one scene, and the frame is compared after each, so a failure
    // carries the name of the load that spoilt the picture.
    for (const auto& load : loads) {
        SCOPED_TRACE(load.name);
        load.load();
        EXPECT_EQ(PaintFrame::GreyLostFrom(*view, *m_fbo), "");
    }
}

TEST(GeometryRegionNotesGLTest, NotesAreDrawnOnlyWhileTheNotesTabShows)
{
    // The context is declared first and so is destroyed last, after the framebuffer and the scene.
    // Both may hold GL names that need it.
    ZelkTest::GLContext gl;
    ASSERT_TRUE(gl.IsValid()) << gl.Error().toStdString();
    ASSERT_TRUE(gl.MakeCurrent());
    QOpenGLFramebufferObject fbo(kSize, kSize);
    ASSERT_TRUE(fbo.bind());
    glViewport(0, 0, kSize, kSize);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // One unit equals one pixel with the origin at the lower left, so the painted coordinates
    // match those glReadPixels takes.
    glOrtho(0, kSize, 0, kSize, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glDisable(GL_DEPTH_TEST);

    Geometry scene;
    Zelk::Notes::RegionNote* note = scene.AddRegionNote(0);
    note->body = L"note";
    note->region = true;
    note->colour = 0xFF0000FFu; // red
    const auto redAtLabel = [&]() {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        scene.PaintRegionNotes(kSize, kSize);
        GLubyte rgba[4] = {};
        // The anchor is the middle of the view; the box reaches 20 pixels below it.
        glReadPixels(kSize / 2 + 5, kSize / 2 - 10, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
        return int(rgba[0]);
    };
    // Painting before the notes tab is started must leave the sample black. The later reading then
    // depends on the tab and not on something else drawn there.
    EXPECT_EQ(redAtLabel(), 0);
    scene.StartTools(Zelk::Studies::TabTools::kNotes);
    EXPECT_GT(redAtLabel(), 50);
    // Full red is 255, so the shading runs from about 77 to 230. The limits 50 and 240 leave a
    // margin on both sides.
    EXPECT_LT(redAtLabel(), 240) << "shaded between 0.3 and 0.9 of the note colour";
    fbo.release();
}
