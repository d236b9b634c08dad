/*
 * Paints appliances through OpenGL and checks the result in two ways. The first two tests draw a
 * square head over a grey tooth in an off-screen frame and read back the colour at a point, which
 * tells whether the head, the tooth or the background is seen. The other two count the values a
 * paint call sends to the feedback buffer, for marks that are judged by their presence. The
 * fixture installs square shapes in the process-wide mesh source and removes them afterwards.
 */
#include "PaintFrame.h"
#include "SceneFixtures.h"
#include "zelk/geometry/OwnedScene.h"
#include "zelk/geometry/SceneAllInterfaces.h"

#include "support/GLContext.h"
#include "support/SceneParameters.h"
#include "zelk/brackets/BracketMesh.h"
#include "zelk/brackets/Motion.h"
#include "zelk/brackets/ToothBracket.h"
#include "zelk/contours/ToothContour.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/studies/StudyTabTools.h"

#include <QColor>
#include <QOpenGLFramebufferObject>

#include <GL/gl.h>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

using namespace SceneFixtures;
using Zelk::Brackets::BracketMesh;
using Zelk::Brackets::BracketMeshSource;
using Zelk::Brackets::BracketSettings;
using Zelk::Geometry::Color;
namespace TabTools = Zelk::Studies::TabTools;

namespace {

constexpr unsigned kAllTypes = 0xFFFFFFFEu;

bool Square(BracketMesh& out)
{
    // The corners run counterclockwise seen from +z, so the face turns to the viewer. At 4 wide it
    // covers the sample at (0.5, 0.5) and leaves (5, 5) to the tooth.
    out.points = { Point(-2, -2, 0), Point(2, -2, 0), Point(2, 2, 0), Point(-2, 2, 0) };
    out.faces = { 0, 1, 2, 0, 2, 3 };
    return true;
}
bool SquareBracket(int, int, int, BracketMesh& out) { return Square(out); }
bool SquareMotion(int, int, int, bool, bool, BracketMesh& out) { return Square(out); }

// Used, seated and positioned, its frame the identity at (0, 0, 1).
void Seat(BracketSettings& s)
{
    s.use = true;
    s.positioned = true;
    for (bool& set : s.referencePointSet)
        set = true;
    s.positionPoints[1].position = Point(0, 1, 2);
    s.positionPoints[2].position = Point(0, 0, 2);
    s.positionPoints[3].position = Point(0, 1, 1);
    s.positionPoints[0].position = Point(0, 0, 0);
    // The axes are switched off so that their marks do not colour the sampled pixel.
    s.showXAxis = s.showYAxis = s.showZAxis = false;
}

// A grey tooth square 8 wide at z = -5, under the appliances. Grey is its own colour, as a file
// gives it: its base colour too, which the teeth take back outside the set-up tab.
void AddGreyTooth(Geometry& scene, int toothIndex)
{
    GeometryObject* tooth = AddObject(scene, Zelk::Geometry::GetTypeOfToothIndex(toothIndex));
    FillSquare(*tooth, 8.0f, 0.0f, 0.0f, -5.0f);
    tooth->GetObjectParameters().color = Color { 0.5f, 0.5f, 0.5f, 1.0f };
    tooth->GetObjectParameters().secondColor = tooth->GetObjectParameters().color;
}

// A frame looking down -z at x, y in [-10, 10], lit so each surface shows its own colour.
class BracketsPaintGLTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        BracketMeshSource::SetBracketProvider(&SquareBracket);
        BracketMeshSource::SetMotionProvider(&SquareMotion);
        ASSERT_TRUE(m_gl.IsValid()) << m_gl.Error().toStdString();
        ASSERT_TRUE(m_gl.MakeCurrent());
        ASSERT_TRUE(PaintFrame::BindClearedFrame(m_fbo));
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LESS);
        PaintFrame::SetFlatLight();
        PaintFrame::SetTopView();
    }
    void TearDown() override
    {
        // TearDown also runs after a failed assertion in SetUp, when there may be no frame yet.
        if (m_fbo)
            m_fbo->release();
        BracketMeshSource::SetBracketProvider(nullptr);
        BracketMeshSource::SetMotionProvider(nullptr);
    }
    static QColor At(float x, float y) { return PaintFrame::TopViewColorAt(x, y); }

    // Declared before the frame buffer and so destroyed after it: releasing the buffer object
    // needs its context.
    ZelkTest::GLContext m_gl;
    std::unique_ptr<QOpenGLFramebufferObject> m_fbo;
};

} // namespace

TEST_F(BracketsPaintGLTest, BracketsAndMotionsDrawOverTheirVisibleTeeth)
{
    struct Row {
        const char* name;
        // Runs once the bracket is in the scene, so a row can change both the tabs and the
        // bracket's settings just before painting.
        std::function<void(Geometry&, BracketSettings&)> setUp;
        QColor centre;
    };
    // A colour of 0.5 lands at 127.5 of 255, which is why grey is 128 and the comparisons allow a
    // difference of 2.
    const QColor grey(128, 128, 128), red(255, 0, 0), green(0, 255, 0), black(0, 0, 0);
    const Row rows[] = {
        { "brackets tab", [](Geometry& g, BracketSettings&) { DisplayOf(g).StartTools(TabTools::kBrackets); },
            red },
        { "accepted bracket",
            [](Geometry& g, BracketSettings& s) {
                DisplayOf(g).StartTools(TabTools::kBrackets);
                s.accept = 1;
            },
            green },
        { "brackets not shown", [](Geometry&, BracketSettings&) {}, grey },
        { "contour tab without the brackets switch",
            [](Geometry& g, BracketSettings&) {
                DisplayOf(g).StartTools(TabTools::kBrackets);
                DisplayOf(g).StartTools(TabTools::kContour);
            },
            grey },
        { "tooth hidden",
            [](Geometry& g, BracketSettings&) {
                DisplayOf(g).StartTools(TabTools::kBrackets);
                ItemsOf(g)
                    .GetGeometryObjectOfType(Zelk::Geometry::GetTypeOfToothIndex(3))
                    ->GetObjectParameters()
                    .visible
                    = false;
            },
            black },
        { "not positioned",
            [](Geometry& g, BracketSettings& s) {
                DisplayOf(g).StartTools(TabTools::kBrackets);
                s.positioned = false;
            },
            grey },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The rows share one frame, so the colours and depths of the row before would otherwise
        // remain, and the hidden-tooth row needs the bare background.
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        const Zelk::Geometry::OwnedScene sceneOwner = Zelk::Geometry::MakeScene();
        Geometry& scene = *sceneOwner;
        AddGreyTooth(scene, 3);
        auto bracket = std::make_unique<Zelk::Brackets::ToothBracket>(BracketsOf(&scene), 3, 0);
        Seat(bracket->GetSettings());
        // Taken before the pointer is given away. Moving a unique_ptr passes on ownership without
        // moving the bracket itself, so the reference still reaches the settings that are painted.
        BracketSettings& s = bracket->GetSettings();
        AppliancesOf(scene).SetToothBracket(3, std::move(bracket));
        row.setUp(scene, s);
        DisplayOf(scene).PaintObjects(0, kAllTypes, false);
        const QColor centre = At(0.5f, 0.5f);
        EXPECT_NEAR(centre.red(), row.centre.red(), 2);
        EXPECT_NEAR(centre.green(), row.centre.green(), 2);
        EXPECT_NEAR(centre.blue(), row.centre.blue(), 2);
        // Black is expected only where the tooth is hidden, and then there is no tooth beside the
        // bracket to sample either.
        if (row.centre != black) {
            EXPECT_NEAR(At(5.0f, 5.0f).red(), 128, 2) << "the tooth beside the bracket";
        }
    }
}

TEST_F(BracketsPaintGLTest, MotionAppliancesDrawOnlyOnTheMotionTabInTheColourOfTheirState)
{
    struct Row {
        const char* name;
        // The other rows differ from the plain motion tab row in one value, so a wrong colour
        // points to its cause.
        bool tab, positioned, accepted;
        // The limit itself does not count as turned: 90 keeps the red of an ordinary appliance,
        // and 91 changes the colour.
        float angulation;
        QColor centre;
    };
    const QColor grey(128, 128, 128);
    const Row rows[] = {
        { "other tab", false, true, false, 0.0f, grey },
        { "motion tab", true, true, false, 0.0f, QColor(255, 0, 0) },
        { "accepted", true, true, true, 0.0f, QColor(0, 255, 0) },
        { "turned past 90 degrees", true, true, false, 91.0f, QColor(0, 102, 153) },
        { "turned exactly 90 degrees", true, true, false, 90.0f, QColor(255, 0, 0) },
        { "not positioned: no head", true, false, false, 0.0f, grey },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        const Zelk::Geometry::OwnedScene sceneOwner = Zelk::Geometry::MakeScene();
        Geometry& scene = *sceneOwner;
        AddGreyTooth(scene, 5);
        auto motion = std::make_unique<Zelk::Brackets::Motion>(BracketsOf(&scene), 5, 0);
        BracketSettings& s = motion->GetSettings();
        Seat(s);
        s.positioned = row.positioned;
        s.accept = row.accepted ? 1 : 0;
        s.angulation = row.angulation;
        AppliancesOf(scene).AddToothMotion(5, std::move(motion));
        // Not the selected appliance: its construction marks stay out of the picture.
        SceneTest::EditParameters(scene, [&](auto& p) { p.currentMotionTooth = 13; });
        // The tab is closed explicitly in the other case, so the row does not depend on the state
        // a new scene starts in.
        row.tab ? DisplayOf(scene).StartTools(TabTools::kMotion)
                : DisplayOf(scene).EndTools(TabTools::kMotion);
        DisplayOf(scene).PaintObjects(0, kAllTypes, false);
        const QColor centre = At(0.5f, 0.5f);
        EXPECT_NEAR(centre.red(), row.centre.red(), 2);
        EXPECT_NEAR(centre.green(), row.centre.green(), 2);
        EXPECT_NEAR(centre.blue(), row.centre.blue(), 2);
    }
}

namespace {

// Values a paint call writes into the feedback buffer.
int FeedbackSize(const std::function<void()>& paint)
{
    std::vector<GLfloat> buffer(1 << 20);
    // OpenGL needs the buffer before feedback mode is entered. In that mode vertices go to the
    // buffer instead of pixels to the frame, and switching back returns how many values were
    // written, or -1 if they did not fit.
    glFeedbackBuffer(static_cast<GLsizei>(buffer.size()), GL_3D, buffer.data());
    glRenderMode(GL_FEEDBACK);
    paint();
    return glRenderMode(GL_RENDER);
}

// Whether a paint call sends anything down.
bool DrawsAnything(const std::function<void()>& paint)
{
    // An overflowing buffer answers -1: plenty was drawn.
    return FeedbackSize(paint) != 0;
}

} // namespace

TEST_F(BracketsPaintGLTest, ContourAxisMarkersNeedTheEditedContourToothAndItsJaw)
{
    // The later rows each take away one condition of the first, so all of them are shown to be
    // needed.
    struct Row {
        const char* name;
        int modelState;
        bool contour, upperShown;
        bool drawn;
    };
    const Row rows[] = {
        { "contour edited", 3, true, true, true },
        { "another model state", 2, true, true, false },
        { "no contour", 3, false, true, false },
        { "upper jaw hidden", 3, true, false, false },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const Zelk::Geometry::OwnedScene sceneOwner = Zelk::Geometry::MakeScene();
        Geometry& scene = *sceneOwner;
        auto bracket = std::make_unique<Zelk::Brackets::ToothBracket>(BracketsOf(&scene), 3, 0);
        bracket->GetSettings().axisPoints[1].position = Point(3, 0, 0);
        AppliancesOf(scene).SetToothBracket(3, std::move(bracket));
        // The contour is filed under 3, the tooth of the bracket and of currentContourTooth below;
        // the row without it leaves the map untouched.
        if (row.contour)
            SegmentationOf(scene).GetToothContourMap()[3]
                = std::make_shared<Zelk::Contours::ToothContour>(ContoursOf(&scene));
        DisplayOf(scene).StartTools(TabTools::kContour);
        SceneTest::EditParameters(scene, [&](auto& p) { p.currentContourTooth = 3; });
        SegmentationOf(scene).SetModelState(row.modelState, nullptr);
        ArchesOf(scene).SetJawsVisibility(row.upperShown, true);
        // Counting feedback values instead of sampling a pixel means the test need not know where
        // the markers land.
        EXPECT_EQ(DrawsAnything([&scene]() { AppliancesOf(scene).PaintSelectedContourAxis(); }), row.drawn);
    }
}

TEST_F(BracketsPaintGLTest, SweptAngleShowsOnlyWhileAnAngulationDragRunsOffTheWire)
{
    struct Row {
        const char* name;
        bool drag, afterPositioning, onWires;
        bool arc;
    };
    const Row rows[] = {
        { "angulation drag", true, false, false, true },
        { "no drag", false, false, false, false },
        { "after-positioning mode", true, true, false, false },
        { "teeth on the wire", true, false, true, false },
    };
    const Point surface[3] = { Point(0, 0, 0), Point(1, 0, 0), Point(0, -1, 0) };
    // A drag changes the bracket's state, so each row gets a new one from here. It belongs to no
    // scene: the tests below paint it directly with an identity matrix.
    const auto make = [&surface]() {
        Zelk::Brackets::ToothBracket bracket(nullptr, 3, 0);
        BracketSettings& s = bracket.GetSettings();
        Seat(s);
        s.positioned = false;
        s.showZAxis = true;
        s.afterPositioningPoints[0].position = Point(1, 0, 0);
        s.afterPositioningPoints[2].position = Point(-1, 0, 0);
        s.afterPositioningPoints[3].position = Point(0, -1, 0);
        bracket.SetSeat(surface, { Point(0, 0, 0), Point(0, -5, 0) }, 10.0f);
        return bracket;
    };
    // The untouched bracket gives the baseline. It already draws something, so the arc cannot be
    // told by a count above 0, only by a count above this one; the assertion also stops the test
    // if the buffer overflowed and gave -1.
    const Zelk::Brackets::ToothBracket idle = make();
    const int plain = FeedbackSize([&idle]() { idle.Paint(Zelk::Math::Matrix(), true, false); });
    ASSERT_GT(plain, 0);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Zelk::Brackets::ToothBracket bracket = make();
        bracket.GetSettings().afterPositioningMode = row.afterPositioning ? 1 : 0;
        if (row.drag) {
            float depth = 0.0f;
            // The point lies about 5 from the origin and some 5 degrees off the x axis. It is
            // picked first because DragHandle takes no handle number of its own.
            const Point onRing(4.98f, 0.43f, 0.0f);
            ASSERT_EQ(bracket.PickHandle(Zelk::Math::Matrix(), onRing, depth), 16);
            bracket.DragHandle(Zelk::Math::Matrix(), Point(), Point(5, 0, 0), true, false, false);
            // Goes on from where the first call ended, now without the starting flag. Both ends
            // lie 5 from the origin, so the drag sweeps from 0 to about 53 degrees, which leaves
            // an arc to draw.
            bracket.DragHandle(Zelk::Math::Matrix(), Point(5, 0, 0), Point(3, 4, 0), false, false, false);
        }
        const int size
            = FeedbackSize([&bracket, &row]() { bracket.Paint(Zelk::Math::Matrix(), true, false, row.onWires); });
        // The arc adds vertices to those of the idle bracket; in the rows without it the count
        // must not rise above the baseline.
        EXPECT_EQ(size > plain, row.arc);
    }
    // The fixture's TearDown does not touch the shared history, so anything the drags left there
    // is dropped here.
    Zelk::History::HistoryManager::Instance().Clear();
}
