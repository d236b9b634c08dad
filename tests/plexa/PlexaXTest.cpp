/*
 * Drives the control through its public calls, its actions and synthetic mouse and key events,
 * then judges it by its state and by the pixels of the grabbed panel. The fixture shows an empty
 * control and writes a cube study; a test loads that and then enables the control, because the
 * model is not drawn or turned before both have happened. Drags and view actions leave angles in
 * the current viewport, which the next frame folds into its rotation, so tests read angles before
 * events are processed and pixels after. The tile, reference and angle-wrapping tests need no
 * control.
 */
#include "programs/plexa/PlexaObject.h"
#include "programs/plexa/PlexaPicture.h"
#include "programs/plexa/PlexaPictureTiles.h"
#include "programs/plexa/PlexaReferences.h"
#include "programs/plexa/PlexaX.h"

#include "geometry/SceneFixtures.h"
#include "support/ActiveWindow.h"
#include "support/TempDir.h"

#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/OwnedScene.h"
#include "zelk/geometry/SceneAllInterfaces.h"
#include "zelk/studies/Study.h"

#include <QAction>
#include <QBuffer>
#include <QImage>
#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QScrollBar>
#include <QTest>
#include <QToolBar>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace Plexa;

namespace {

// A study of one model: a closed cube (counter-clockwise outsides) as the upper incisor and, lower
// down, a second cube as the lower jaw.
QString WriteCubeStudy(const ZelkTest::TempDir& dir, const QString& name)
{
    Zelk::Studies::Study study(true);
    Zelk::Geometry::Geometry& model = *study.GetGeometry(0);
    Zelk::Geometry::GeometryObject* upper = SceneFixtures::AddObject(model, 11 * 256);
    SceneFixtures::FillCube(*upper, 8.0f, Zelk::Math::Point(0, 0, 0));
    std::string bytes;
    EXPECT_TRUE(study.SaveStudyToBuffer(bytes));
    return dir.WriteFile(name, QByteArray::fromStdString(bytes));
}

class PlexaXTest : public ::testing::Test {
protected:
    // A failed assertion here makes gtest skip the test body, so tests may use the control and the
    // cube's path without checking them again. Nothing is loaded yet, which the test of the empty
    // control relies on.
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.IsValid());
        m_control = std::make_unique<PlexaX>();
        m_control->resize(404, 330);
        ASSERT_TRUE(ZelkTest::ShowActive(m_control.get()));
        m_cube = WriteCubeStudy(m_dir, QStringLiteral("cube.vexa"));
    }
    // Gives 1 for a loaded model and 0 for a file that cannot be read, as the tests below expect.
    int Load(const QString& path, int model = 0) { return m_control->PlxLoadObject(path.toStdWString(), model); }
    // Pending events run first so that the grab shows the changes made just before the call. That
    // also folds pending angles into the rotation, so a test that wants to read them must do so
    // before taking a frame.
    QImage Frame()
    {
        QApplication::processEvents();
        return m_control->GrabPanel();
    }
    ZelkTest::TempDir m_dir;
    std::unique_ptr<PlexaX> m_control;
    QString m_cube;
};

// The box of the model's pixels: grey ones that differ from the corner (the trackball marks are
// green).
QRect Drawn(const QImage& frame)
{
    // The corner pixel stands for the whole background, so the model must not reach (1, 1).
    const QRgb background = frame.pixel(1, 1);
    // Starts as a null rectangle, which a union ignores. If no pixel passes, it stays empty, and
    // the tests read that as nothing drawn.
    QRect box;
    for (int y = 0; y < frame.height(); ++y)
        for (int x = 0; x < frame.width(); ++x) {
            const QRgb p = frame.pixel(x, y);
            // Needs exactly equal channels: (200, 200, 200) counts on a different grey, (0, 200,
            // 0) does not. A tinted model would therefore be missed.
            if (p != background && qRed(p) == qGreen(p) && qGreen(p) == qBlue(p))
                box |= QRect(x, y, 1, 1);
        }
    return box;
}

// Both jaws as cubes, the upper one higher along the model's z.
QString WriteJawsStudy(const ZelkTest::TempDir& dir)
{
    Zelk::Studies::Study study(true);
    Zelk::Geometry::Geometry& model = *study.GetGeometry(0);
    // The two offsets lie 24 apart along z for cubes of size 6, which leaves rows of background
    // between the jaws. The front view test needs that gap to tell them apart.
    SceneFixtures::FillCube(*SceneFixtures::AddObject(model, 0), 6.0f, Zelk::Math::Point(0, 0, 12));
    SceneFixtures::FillCube(*SceneFixtures::AddObject(model, 256 * 256), 6.0f, Zelk::Math::Point(0, 0, -12));
    std::string bytes;
    EXPECT_TRUE(study.SaveStudyToBuffer(bytes));
    return dir.WriteFile(QStringLiteral("jaws.vexa"), QByteArray::fromStdString(bytes));
}

} // namespace

TEST_F(PlexaXTest, TheFrontViewShowsTheUpperJawAboveTheLower)
{
    ASSERT_EQ(Load(WriteJawsStudy(m_dir)), 1);
    m_control->PlxEnable();
    const QRect both = Drawn(Frame());
    // The jaw actions are toggles: this call hides the lower jaw, the same call further down
    // brings it back, and then the upper one is hidden. Leaving out the second call would make the
    // third frame empty.
    m_control->QvrtExecuteAction(PlexaX::LowerJawAction);
    const QRect upper = Drawn(Frame());
    m_control->QvrtExecuteAction(PlexaX::LowerJawAction);
    m_control->QvrtExecuteAction(PlexaX::UpperJawAction);
    const QRect lower = Drawn(Frame());
    ASSERT_FALSE(upper.isEmpty());
    ASSERT_FALSE(lower.isEmpty());
    EXPECT_LT(upper.bottom(), lower.top()) << "upper jaw above the lower, apart";
    // The box of both jaws starts where the upper one starts and ends where the lower one ends, so
    // hiding a jaw must not move or rescale the other.
    EXPECT_EQ(both.top(), upper.top());
    EXPECT_EQ(both.bottom(), lower.bottom());

    // The top view hides the lower jaw and shows its action unchecked.
    m_control->QvrtExecuteAction(PlexaX::TopViewAction);
    EXPECT_FALSE(m_control->GetAction(PlexaX::LowerJawAction)->isChecked());
    const QRect top = Drawn(Frame());
    ASSERT_FALSE(top.isEmpty());
    // From above a single cube is left to see, so its box must cover less than the two cubes
    // stacked in the front view.
    EXPECT_LT(top.width() * top.height(), both.width() * both.height());
}

TEST_F(PlexaXTest, AClosedCubeShowsItsOutsideLitFromTheFront)
{
    ASSERT_EQ(Load(m_cube), 1);
    m_control->PlxEnable();
    const QImage frame = Frame();
    // Kept on disk for a look by eye; whether the save succeeds does not affect the test.
    frame.save(QCoreApplication::applicationDirPath() + QStringLiteral("/../plexa_front_view.png"));
    const QRect drawn = Drawn(frame);
    ASSERT_FALSE(drawn.isEmpty()) << "the cube is drawn";
    // Seen from outside, the face towards the viewer fills the silhouette, evenly lit; from inside,
    // the far face would sit in the middle ringed by dark side walls.
    const QPoint centre = drawn.center();
    // Three pixels inside the silhouette, clear of the edge pixels, yet still where a dark side
    // wall would show if the cube were seen from inside.
    const QPoint nearEdge(drawn.left() + 3, centre.y());
    const int middle = qGray(frame.pixel(centre));
    EXPECT_GT(middle, 150) << "lit from the front";
    EXPECT_NEAR(qGray(frame.pixel(nearEdge)), middle, 12) << "one face up to the silhouette";
}

TEST_F(PlexaXTest, TheControlShowsAModelOnlyOnceLoadedAndEnabled)
{
    // Enabling an empty control has no effect and is not remembered: after the load below the
    // control is still disabled until it is enabled again.
    m_control->PlxEnable();
    EXPECT_TRUE(m_control->IsDisabled()) << "nothing loaded: still disabled";
    const QImage grey = Frame();
    EXPECT_TRUE(Drawn(grey).isEmpty());
    // The mouse does nothing while disabled.
    const CMyVector before = m_control->GetViews().GetCurrent().angles;
    QTest::mousePress(m_control->GetPanel(), Qt::LeftButton, Qt::NoModifier, QPoint(200, 150));
    QTest::mouseMove(m_control->GetPanel(), QPoint(200, 120));
    QTest::mouseRelease(m_control->GetPanel(), Qt::LeftButton, Qt::NoModifier, QPoint(200, 120));
    EXPECT_EQ(m_control->GetViews().GetCurrent().angles, before);
    // Numbers 0 to 10 are the actions; none may be usable while there is no model.
    for (unsigned id = 0; id <= 10; ++id)
        EXPECT_FALSE(m_control->GetAction(static_cast<PlexaX::ActionId>(id))->isEnabled());

    ASSERT_EQ(Load(m_cube), 1);
    EXPECT_TRUE(m_control->IsDisabled()) << "loading alone does not enable";
    m_control->PlxEnable();
    EXPECT_FALSE(m_control->IsDisabled());
    EXPECT_FALSE(Drawn(Frame()).isEmpty());

    // A failing load keeps the model.
    EXPECT_EQ(Load(m_dir.WriteFile(QStringLiteral("broken.vexa"), "QVR")), 0);
    EXPECT_TRUE(m_control->HasScene());
    EXPECT_FALSE(Drawn(Frame()).isEmpty());

    // A second load resets the views and goes back to rotating.
    m_control->QvrtExecuteAction(PlexaX::ScaleAction);
    EXPECT_EQ(m_control->GetTransformMode(), PlexaX::TransformMode::Scale);
    m_control->QvrtExecuteAction(PlexaX::TopViewAction);
    ASSERT_EQ(Load(m_cube), 1);
    EXPECT_EQ(m_control->GetTransformMode(), PlexaX::TransformMode::Rotate);
    EXPECT_TRUE(m_control->GetAction(PlexaX::RotateAction)->isChecked());
    EXPECT_FALSE(m_control->GetAction(PlexaX::ScaleAction)->isChecked());
    EXPECT_TRUE(m_control->GetAction(PlexaX::LowerJawAction)->isChecked());
    EXPECT_EQ(m_control->GetViews().GetCurrent().angles, CMyVector(-90, 0, -90));

    m_control->PlxDisable();
    EXPECT_TRUE(Drawn(Frame()).isEmpty()) << "disabled: the background only";
}

TEST_F(PlexaXTest, ActionsByNumberToolBarAndTransparency)
{
    ASSERT_EQ(Load(m_cube), 1);
    // The model is loaded but the control is still disabled, so the action must be ignored and the
    // mode stay at Rotate.
    m_control->QvrtExecuteAction(PlexaX::TranslateAction);
    EXPECT_EQ(m_control->GetTransformMode(), PlexaX::TransformMode::Rotate) << "not enabled yet";
    m_control->PlxEnable();
    // Rotate comes last because it is the mode the control starts in: placed first, its row would
    // pass even if the action did nothing.
    const struct {
        unsigned id;
        PlexaX::TransformMode mode;
    } modes[] = { { 0, PlexaX::TransformMode::Translate }, { 2, PlexaX::TransformMode::Scale },
        { 1, PlexaX::TransformMode::Rotate } };
    for (const auto& row : modes) {
        m_control->QvrtExecuteAction(row.id);
        EXPECT_EQ(m_control->GetTransformMode(), row.mode) << row.id;
    }
    // A reference into the control's views, so the toggles below are seen without fetching the
    // viewport again.
    const CMyViewport& view = m_control->GetViews().GetCurrent();
    m_control->QvrtExecuteAction(PlexaX::LowerJawAction);
    EXPECT_FALSE(view.showLowerJaw);
    m_control->QvrtExecuteAction(PlexaX::LowerJawAction);
    EXPECT_TRUE(view.showLowerJaw);
    // Numbers past the last action, 10, must be ignored. There is nothing to compare afterwards;
    // the test just has to get through both calls.
    m_control->QvrtExecuteAction(11);
    m_control->QvrtExecuteAction(1000);

    EXPECT_FALSE(m_control->GetToolBar()->isVisible());
    m_control->PlxShowToolbar();
    EXPECT_TRUE(m_control->GetToolBar()->isVisible());
    EXPECT_TRUE(m_control->GetTransparencyBar()->isVisible());
    // The bar says what it is, at its left.
    auto* caption = m_control->findChild<QLabel*>(QStringLiteral("lblTransparency"));
    ASSERT_NE(caption, nullptr);
    EXPECT_TRUE(caption->isVisible());
    EXPECT_EQ(caption->text(), QStringLiteral("Transparency"));
    EXPECT_LT(caption->geometry().right(), m_control->GetTransparencyBar()->geometry().left());
    m_control->PlxHideToolbar();
    EXPECT_FALSE(m_control->GetToolBar()->isVisible());

    m_control->PlxShowToolbar();
    QScrollBar* bar = m_control->GetTransparencyBar();
    ASSERT_TRUE(bar->isEnabled());
    QApplication::processEvents();
    const QImage shown = Frame();
    // Taken from the opaque frame and reused for the later ones, because at full transparency
    // there is no drawn box left to take a centre from.
    const QPoint centre = Drawn(shown).center();
    ASSERT_FALSE(Drawn(shown).isEmpty());
    const int opaque = qGray(shown.pixel(centre));
    // The bar counts opacity: 0 lets the background through completely and 100 gives back the very
    // grey the cube had before the bar was touched.
    bar->setValue(0);
    const QImage clear = Frame();
    EXPECT_EQ(qGray(clear.pixel(centre)), qGray(clear.pixel(1, 1))) << "fully transparent: the background";
    EXPECT_LT(qGray(clear.pixel(centre)), opaque);
    bar->setValue(100);
    EXPECT_EQ(qGray(Frame().pixel(centre)), opaque);
}

TEST_F(PlexaXTest, LateBoundCallsDoWhatTheMethodsDo)
{
    // Starts at a value the load does not return, so the 1 below proves that the call wrote its
    // result. The other calls leave the result pointer out.
    int result = -1;
    EXPECT_TRUE(Invoke(*m_control, kPlxLoadObject, { m_cube.toStdWString(), 0 }, &result));
    EXPECT_EQ(result, 1);
    EXPECT_TRUE(Invoke(*m_control, kPlxEnable, {}));
    EXPECT_FALSE(m_control->IsDisabled());
    EXPECT_TRUE(Invoke(*m_control, kQvrtExecuteAction, { 2u }));
    EXPECT_EQ(m_control->GetTransformMode(), PlexaX::TransformMode::Scale);
    EXPECT_TRUE(Invoke(*m_control, kPlxDisable, {}));
    EXPECT_TRUE(m_control->IsDisabled());
    EXPECT_TRUE(Invoke(*m_control, kPlxShowToolbar, {}));
    EXPECT_TRUE(m_control->GetToolBar()->isVisible());
    EXPECT_TRUE(Invoke(*m_control, kPlxHideToolbar, {}));
    // A number that names no method is refused, and so is a known method with the wrong arguments:
    // the load takes a path and a model number, not a single integer.
    EXPECT_FALSE(Invoke(*m_control, 99, {}));
    EXPECT_FALSE(Invoke(*m_control, kPlxLoadObject, { 5 }));
}

namespace {

// Writes what it hears into a log that several sinks share, so that the order between them can be
// checked. It holds the log by reference, and the log must outlive it.
class RecordingSink : public IPlexaXEvents {
public:
    // A replacement of 0 means the sink leaves the key as it is.
    RecordingSink(std::vector<std::string>& log, const char* name, short replacement = 0)
        : m_log(log), m_name(name), m_replacement(replacement)
    {
    }
    void OnKeyPress(short& key) override
    {
        // Logged before the key is replaced, so the entry shows what this sink was given,
        // including a change made by a sink before it.
        m_log.push_back(std::string(m_name) + " key " + std::to_string(key));
        if (m_replacement)
            key = m_replacement;
    }
    void OnDestroy() override { m_log.push_back(std::string(m_name) + " destroy"); }
    void OnClick() override { m_log.push_back(std::string(m_name) + " click"); }

private:
    std::vector<std::string>& m_log;
    const char* m_name;
    short m_replacement;
};

} // namespace

TEST_F(PlexaXTest, SinksHearEveryEventInConnectionOrderAndMayReplaceTheKey)
{
    QTest::keyClick(m_control.get(), Qt::Key_A);
    EXPECT_EQ(m_control->GetLastKey(), 'a') << "no sink: the key as typed";
    std::vector<std::string> log;
    RecordingSink first(log, "first", 'z');
    RecordingSink second(log, "second");
    m_control->Connect(&first);
    m_control->Connect(&second);
    // The first sink gets 'b', which is 98, and turns it into 'z', which is 122. The second sink
    // is therefore given 122, and 'z' is also what the control keeps as its last key.
    QTest::keyClick(m_control.get(), Qt::Key_B);
    QTest::mouseClick(m_control.get(), Qt::LeftButton);
    const std::vector<std::string> expected = { "first key 98", "second key 122", "first click", "second click" };
    EXPECT_EQ(log, expected);
    EXPECT_EQ(m_control->GetLastKey(), 'z');
    // Destroyed here, while the sinks and the log still exist. The fixture would otherwise destroy
    // the control after these locals are gone, and its destroy event would go to dead sinks.
    m_control.reset();
    EXPECT_EQ(log.back(), "second destroy");
}

TEST_F(PlexaXTest, DragsTurnRollScaleAndMoveTheView)
{
    ASSERT_EQ(Load(m_cube), 1);
    m_control->PlxEnable();
    QWidget* panel = m_control->GetPanel();
    CMyViewport& view = m_control->GetViews().GetCurrent();
    const auto drag = [&](QPoint from, QPoint to, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mousePress(panel, button, Qt::NoModifier, from);
        // Built by hand so that it carries the held button: in Qt a move has no button of its own
        // and lists the pressed ones separately. It goes straight to the panel, so the target may
        // lie far outside the widget, as the drags of thousands of pixels below need.
        QMouseEvent move(QEvent::MouseMove, to, Qt::NoButton, button, Qt::NoModifier);
        QApplication::sendEvent(panel, &move);
        QTest::mouseRelease(panel, button, Qt::NoModifier, to);
        QApplication::processEvents();
    };
    const QPoint centre(panel->width() / 2, panel->height() / 2);
    // Folded into the rotation on the next frame: read the pending angles before it.
    view.angles = CMyVector(0, 0, 0);
    QTest::mousePress(panel, Qt::LeftButton, Qt::NoModifier, centre);
    QMouseEvent up(QEvent::MouseMove, centre - QPoint(0, 10), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    // Handled before the call returns, so the angle can be read at once. Ten pixels for 3.6
    // degrees is 0.36 degrees a pixel, and upwards is positive although window rows count down.
    QApplication::sendEvent(panel, &up);
    EXPECT_NEAR(view.angles.x, 3.6f, 1e-4f) << "ten pixels up: 3.6 degrees about x";
    QTest::mouseRelease(panel, Qt::LeftButton, Qt::NoModifier, centre);

    // A right-button drag does nothing.
    QApplication::processEvents();
    // Copied after the events have run, so that the first drag is already in the matrix. The
    // angles are then zeroed so that the frame following the right-button drag has nothing left
    // over to fold in.
    const CMyMatrix turned = view.rotationMatrix;
    view.angles = CMyVector(0, 0, 0);
    drag(centre, centre + QPoint(30, 30), Qt::RightButton);
    EXPECT_EQ(view.rotationMatrix, turned);

    // Near the border the drag rolls about the viewing axis.
    view.angles = CMyVector(0, 0, 0);
    // The place of the press decides between rolling and rotating, before the mouse has moved. The
    // next press in the centre must switch back, so the roll does not outlast its drag.
    QTest::mousePress(panel, Qt::LeftButton, Qt::NoModifier, QPoint(centre.x(), 5));
    EXPECT_EQ(m_control->GetTransformMode(), PlexaX::TransformMode::Roll);
    QTest::mouseRelease(panel, Qt::LeftButton, Qt::NoModifier, QPoint(centre.x(), 5));
    QTest::mousePress(panel, Qt::LeftButton, Qt::NoModifier, centre);
    EXPECT_EQ(m_control->GetTransformMode(), PlexaX::TransformMode::Rotate);
    QTest::mouseRelease(panel, Qt::LeftButton, Qt::NoModifier, centre);
    // On the inner rectangle's edge: rolls.
    const int edgeX = view.originX + view.width / 4;
    QTest::mousePress(panel, Qt::LeftButton, Qt::NoModifier, QPoint(edgeX, centre.y()));
    EXPECT_EQ(m_control->GetTransformMode(), PlexaX::TransformMode::Roll);
    QTest::mouseRelease(panel, Qt::LeftButton, Qt::NoModifier, QPoint(edgeX, centre.y()));

    m_control->QvrtExecuteAction(PlexaX::ScaleAction);
    // Far more than the range allows: the scale stops at 8, on the three axes alike. The drag to
    // the left then stops at 0.1, so the model can neither vanish nor turn inside out.
    drag(centre, centre + QPoint(1000, 0));
    EXPECT_EQ(view.scale, CMyVector(8, 8, 8));
    drag(centre, centre - QPoint(3000, 0));
    EXPECT_FLOAT_EQ(view.scale.x, 0.1f);
    m_control->QvrtExecuteAction(PlexaX::TranslateAction);
    // 5000 pixels give 1000 units, 0.2 for each pixel, with no stop on the way.
    drag(centre, centre + QPoint(5000, 0));
    EXPECT_FLOAT_EQ(view.translation.x, 1000.0f) << "translation has no limit";
}

TEST_F(PlexaXTest, DragsNearTheBorderRollLikeAWheel)
{
    ASSERT_EQ(Load(m_cube), 1);
    m_control->PlxEnable();
    QWidget* panel = m_control->GetPanel();
    CMyViewport& view = m_control->GetViews().GetCurrent();
    const int w = panel->width(), h = panel->height();
    // Window rows count down, the trackball's up: the bottom edge is y = h - 5.
    const struct {
        const char* where;
        QPoint from;
        QPoint by;
        // Expected degrees, 0.18 for each pixel. The sign follows the turn about the centre:
        // counter-clockwise is positive. Moving right along the bottom is counter-clockwise, so 10
        // pixels give 1.8, while the same move along the top is clockwise and gives -1.8.
        float roll;
    } rows[] = {
        { "right along the bottom", { w / 2, h - 5 }, { 10, 0 }, 1.8f },
        { "right along the top", { w / 2, 5 }, { 10, 0 }, -1.8f },
        { "up along the right", { w - 8, h / 2 }, { 0, -10 }, 1.8f },
        { "up along the left", { 3, h / 2 }, { 0, -10 }, -1.8f },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.where);
        // Lets the previous row's angles go into the rotation before they are zeroed, so that each
        // row measures its own drag alone.
        QApplication::processEvents();
        view.angles = CMyVector(0, 0, 0);
        QTest::mousePress(panel, Qt::LeftButton, Qt::NoModifier, row.from);
        ASSERT_EQ(m_control->GetTransformMode(), PlexaX::TransformMode::Roll);
        QMouseEvent move(QEvent::MouseMove, row.from + row.by, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(panel, &move);
        // Read before the next frame. The x angle must be exactly zero, since a roll may not mix
        // in any of the turn a drag in the middle makes.
        EXPECT_NEAR(view.angles.z, row.roll, 1e-4f);
        EXPECT_EQ(view.angles.x, 0.0f);
        QTest::mouseRelease(panel, Qt::LeftButton, Qt::NoModifier, row.from + row.by);
    }
}

TEST(PlexaXNavigationTest, AnglesWrapIntoHalfTurns)
{
    const struct {
        // One full turn is added or taken off: 200 - 360 = -160 and -540 + 360 = -180. Both ends
        // belong to the range, so 180 and -180 stay as they are and are not turned into one
        // another.
        float in, out;
    } rows[] = { { 200, -160 }, { -540, -180 }, { 540, 180 }, { 180, 180 }, { -180, -180 }, { 30, 30 } };
    for (const auto& row : rows)
        EXPECT_FLOAT_EQ(PlexaX::WrapAngle(row.in), row.out) << row.in;
}

TEST_F(PlexaXTest, StandardViewsTurnTheCameraAndChooseTheJaws)
{
    ASSERT_EQ(Load(m_cube), 1);
    m_control->PlxEnable();
    // The order matters for the jaws: the bottom view follows the top view, so it has to bring
    // back the lower jaw that the top view hid, as well as hide the upper one.
    const struct {
        PlexaX::ActionId id;
        CMyVector angles;
        bool upper, lower;
    } rows[] = {
        { PlexaX::FrontViewAction, { -90, 0, -90 }, true, true },
        { PlexaX::BackViewAction, { -90, 0, 90 }, true, true },
        { PlexaX::LeftViewAction, { -90, 0, 0 }, true, true },
        { PlexaX::RightViewAction, { -90, 0, -180 }, true, true },
        { PlexaX::TopViewAction, { 0, 0, -90 }, true, false },
        { PlexaX::BottomViewAction, { -180, 0, -90 }, false, true },
    };
    CMyViewport& view = m_control->GetViews().GetCurrent();
    for (const auto& row : rows) {
        m_control->QvrtExecuteAction(row.id);
        // Compared before the events at the end of the loop, while the angles are still those the
        // action set.
        EXPECT_EQ(view.angles, row.angles) << row.id;
        EXPECT_EQ(bool(view.showUpperJaw), row.upper) << row.id;
        EXPECT_EQ(m_control->GetAction(PlexaX::LowerJawAction)->isChecked(), row.lower) << row.id;
        QApplication::processEvents();
    }
}

namespace {

// Adds the test's result as 0 or 1, so the sum is the number of pixels that pass.
int CountPixels(const QImage& frame, const std::function<bool(const QColor&)>& test)
{
    int count = 0;
    for (int y = 0; y < frame.height(); ++y)
        for (int x = 0; x < frame.width(); ++x)
            count += test(QColor(frame.pixel(x, y)));
    return count;
}

// One strong channel and two weak ones. The grey model cannot pass, as its channels are equal, and
// neither can a faint tint.
bool Blue(const QColor& c) { return c.blue() > 200 && c.red() < 60 && c.green() < 60; }
bool Red(const QColor& c) { return c.red() > 200 && c.green() < 60 && c.blue() < 60; }

} // namespace

// The scene's reference segments and planes, set by the host in the loaded scene: the segments the
// control draws in their colours, the others not; plane 3 only with its option and the upper jaw.
TEST_F(PlexaXTest, ReferenceSegmentsAndPlanesShowInTheirColours)
{
    ASSERT_EQ(Load(m_cube), 1);
    m_control->PlxEnable();
    CMyObject* scene = m_control->GetScene();
    ASSERT_NE(scene, nullptr);
    // Neither colour may occur before the segments are set, so later counts come from the segments
    // themselves.
    const QImage plain = Frame();
    EXPECT_EQ(CountPixels(plain, Blue), 0);
    EXPECT_EQ(CountPixels(plain, Red), 0);

    // Segment 4 (blue) across the view above the cube; segment 0 (red) is one the control leaves out.
    scene->refSegments[4].ends[0] = CMyPoint(-40, 0, 20);
    scene->refSegments[4].ends[1] = CMyPoint(40, 0, 20);
    scene->refSegments[4].endSet[0] = scene->refSegments[4].endSet[1] = true;
    // A full copy with both ends set, then given another colour and height. Segment 0 thus has all
    // it needs to be drawn, and its absence can be put down to its number.
    scene->refSegments[0] = scene->refSegments[4];
    scene->refSegments[0].color = CMyColor3(1, 0, 0);
    scene->refSegments[0].ends[0].z = scene->refSegments[0].ends[1].z = -20;
    const QImage segments = Frame();
    EXPECT_GT(CountPixels(segments, Blue), 40) << "the drawn segment";
    EXPECT_EQ(CountPixels(segments, Red), 0) << "segment 0 is not drawn";
    // One end alone is a point, not a line.
    scene->refSegments[4].endSet[1] = false;
    // The bound of 40 pixels tells the cases apart: the line gives more, a lone end gives at least
    // one but fewer.
    const int point = CountPixels(Frame(), Blue);
    EXPECT_GT(point, 0);
    EXPECT_LT(point, 40);
    scene->refSegments[4].endSet[1] = true;

    // Plane 3 (yellow) behind the cube: hidden without its option, faint with it, gone with the upper jaw.
    CMyRefPlane& plane = scene->refPlanes[3];
    plane.visible = true;
    // The corners go round the square in order, all at y = 30, so the plane stands upright behind
    // the cube and is 60 units wide and high.
    plane.corners[0] = CMyPoint(-30, 30, -30);
    plane.corners[1] = CMyPoint(30, 30, -30);
    plane.corners[2] = CMyPoint(30, 30, 30);
    plane.corners[3] = CMyPoint(-30, 30, 30);
    // Compares channels instead of asking for pure yellow, because the plane is only a tint: (200,
    // 200, 170) passes with a difference of 30, a grey never does.
    const auto yellowish = [](const QColor& c) { return c.red() - c.blue() > 25 && c.green() - c.blue() > 25; };
    // Counted with the plane already visible but its option off, so the rise afterwards is due to
    // the option alone.
    const int before = CountPixels(Frame(), yellowish);
    scene->planeOptions[0] = true;
    const int shown = CountPixels(Frame(), yellowish);
    EXPECT_GT(shown, before + 1000) << "the plane tints the view";
    m_control->QvrtExecuteAction(PlexaX::UpperJawAction);
    EXPECT_LE(CountPixels(Frame(), yellowish), before) << "hidden with the upper jaw";
    // Shows the upper jaw again, so that the check of plane 0 does not run with it hidden.
    m_control->QvrtExecuteAction(PlexaX::UpperJawAction);
    // Plane 0 shows whatever the options.
    scene->planeOptions[0] = false;
    // Same corners as plane 3, which is hidden right after. With the option off as well, the blue
    // tint can come from plane 0 alone.
    scene->refPlanes[0] = plane;
    scene->refPlanes[0].color = CMyColor3(0, 0, 1);
    scene->refPlanes[3].visible = false;
    const auto bluish = [](const QColor& c) { return c.blue() - c.red() > 25 && c.blue() - c.green() > 25; };
    EXPECT_GT(CountPixels(Frame(), bluish), 1000);
}

// A picture kept with the scene, shown as tiles of 256 pixels: a red picture wider than one tile.
TEST_F(PlexaXTest, TheShownPictureIsDrawnFromItsTiles)
{
    ASSERT_EQ(Load(m_cube), 1);
    m_control->PlxEnable();
    CMyObject* scene = m_control->GetScene();
    ASSERT_NE(scene, nullptr);
    QImage red(300, 200, QImage::Format_RGB32);
    // Away from the limits of the red test, above 200 and below 60, so that the small losses of
    // JPEG coding do not push pixels out of it.
    red.fill(QColor(230, 20, 20));
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    ASSERT_TRUE(buffer.open(QIODevice::WriteOnly));
    ASSERT_TRUE(red.save(&buffer, "JPG"));
    auto picture = std::make_unique<Qvrt::Images::InternalImage>();
    // The scene keeps the encoded file bytes, not pixels; they are decoded when the tiles are
    // made.
    picture->data = jpeg.toStdString();
    scene->pictures.push_back(std::move(picture));
    // The picture lies in the plane y = 0, which a side view faces.
    m_control->QvrtExecuteAction(PlexaX::LeftViewAction);
    // The picture is in the scene but not chosen yet, so this also counts whatever red is there
    // without it.
    const int before = CountPixels(Frame(), Red);
    scene->shownPicture = 0;
    const QImage shown = Frame();
    shown.save(QCoreApplication::applicationDirPath() + QStringLiteral("/../plexa_picture_tiles.png"));
    EXPECT_GT(CountPixels(shown, Red), before + 1000) << "the picture is drawn";
    // 300 pixels need two tiles of 256 across, and 200 fit into one down. The reload flag, set in
    // a new scene, must be cleared once the tiles are made.
    EXPECT_EQ(scene->pictureTiles.columns, 2);
    EXPECT_EQ(scene->pictureTiles.rows, 1);
    EXPECT_EQ(scene->pictureTiles.firstTexture, CMyObject::kFirstPictureTexture);
    EXPECT_FALSE(scene->reloadPicture);

    // Bytes that are no picture draw nothing and keep the tiles as they were.
    scene->pictures[0]->data = "not a picture";
    // Asks for the tiles to be made again from the changed bytes. When decoding fails the picture
    // disappears from the frame, but the tile counts stay at their last good values.
    scene->reloadPicture = true;
    EXPECT_LE(CountPixels(Frame(), Red), before);
    EXPECT_EQ(scene->pictureTiles.columns, 2);
}

TEST(PlexaPictureTilesTest, TilesHoldThePictureAndTransparentBlackBeyondIt)
{
    QImage picture(300, 200, QImage::Format_RGB32);
    picture.fill(QColor(10, 200, 30));
    // A colour of its own for the last pixel of the top row, so that an offset by one column would
    // be noticed.
    picture.setPixel(299, 0, qRgb(1, 2, 3));
    const std::vector<std::uint8_t> second = TileBytes(picture, 0, 1);
    // Also at the picture's edge a tile is full size, four bytes for each of its 256 x 256 pixels.
    ASSERT_EQ(second.size(), 256u * 256u * 4u);
    // Picture column 299 is the tile's column 43; 44 and on lie beyond the picture.
    const auto at = [&](int row, int column) { return &second[(row * 256 + column) * 4]; };
    EXPECT_EQ(std::vector<int>(at(0, 43), at(0, 43) + 4), (std::vector<int> { 1, 2, 3, 255 }));
    EXPECT_EQ(std::vector<int>(at(1, 0), at(1, 0) + 4), (std::vector<int> { 10, 200, 30, 255 }));
    EXPECT_EQ(std::vector<int>(at(0, 44), at(0, 44) + 4), (std::vector<int> { 0, 0, 0, 0 }));
    // The picture's rows run from 0 to 199, so row 200 is the first one below it.
    EXPECT_EQ(std::vector<int>(at(200, 0), at(200, 0) + 4), (std::vector<int> { 0, 0, 0, 0 })) << "below the picture";
}

TEST(PlexaReferencesTest, ANewSceneHasItsReferencesUnsetAndHidden)
{
    const auto scene = std::make_unique<CMyObject>();
    const auto rgb = [](const CMyColor3& c) { return std::vector<float> { c.r, c.g, c.b }; };
    const std::vector<float> red { 1, 0, 0 }, blue { 0, 0, 1 }, yellow { 1, 1, 0 }, magenta { 1, 0, 1 };
    const std::vector<std::vector<float>> segments { red, red, red, red, blue, blue, blue, red, yellow, yellow, magenta, magenta };
    for (int i = 0; i < CMyObject::kRefSegments; ++i) {
        EXPECT_EQ(rgb(scene->refSegments[i].color), segments[i]) << i;
        EXPECT_FALSE(scene->refSegments[i].endSet[0] || scene->refSegments[i].endSet[1]) << i;
        // The segments left out, 0 to 3 and 7, are exactly the red ones in the table above.
        EXPECT_EQ(IsDrawnSegment(i), (i >= 4 && i <= 6) || i >= 8) << i;
    }
    const std::vector<std::vector<float>> planes { blue, red, { 0, 1, 0 }, yellow, magenta };
    for (int i = 0; i < CMyObject::kRefPlanes; ++i) {
        EXPECT_EQ(rgb(scene->refPlanes[i].color), planes[i]) << i;
        EXPECT_FALSE(IsDrawnPlane(*scene, i)) << i;
    }
    EXPECT_EQ(scene->shownPicture, -1);
    // Set from the start, so the first picture chosen has its tiles made without anyone asking for
    // it.
    EXPECT_TRUE(scene->reloadPicture);
    // Plane 4 follows the second option or a general one, and the lower jaw.
    scene->refPlanes[4].visible = true;
    // Being visible is not enough: plane 4 also needs an option, and it goes again when the
    // visible jaws leave out the lower one, even though the option is still set.
    EXPECT_FALSE(IsDrawnPlane(*scene, 4));
    scene->generalOptions[1] = true;
    EXPECT_TRUE(IsDrawnPlane(*scene, 4));
    scene->visibleJaws = 2;
    EXPECT_FALSE(IsDrawnPlane(*scene, 4));
}
