// The six-view layout shown with a study: where each view stands and what it looks at, the cutting
// polygon kept to the view it was begun in, the picture composed of the six views, and the jaw and
// grid switches reaching the active view only.
#include "support/ActiveWindow.h"
#include "components/views/ViewFixtures.h"

#include "zelk/components/views/GLWidget.h"
#include "zelk/components/views/SixViewWidget.h"
#include "zelk/geometry/OwnedScene.h"
#include "zelk/geometry/SceneAllInterfaces.h"
#include "zelk/geometry/GeometryParameters.h"
#include "zelk/geometry/SceneMeasurementModes.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/studies/Study.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QSplitter>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using Zelk::Components::GLWidget;
using Zelk::Components::SixViewWidget;
using Zelk::History::HistoryManager;

namespace {

// Opens the placement of the views in the composed picture to the test.
class SixViewProbe : public SixViewWidget {
public:
    using SixViewWidget::GetViewRect;
};

// Three columns of 300 pixels and two rows of 200, with the five one-pixel splitter handles.
constexpr int kLayoutWidth = 3 * 300 + 2;
constexpr int kLayoutHeight = 2 * 200 + 1;

class SixView : public ::testing::Test {
protected:
    void SetUp() override
    {
        HistoryManager::Instance().Clear();
        // Two jaws one above the other, so the polygon has a depth to cover.
        ViewFixtures::AddBox(Scene(), 0, ViewFixtures::Point(0, 0, 6), 5.0f, ViewFixtures::Color(1, 1, 1, 1));
        ViewFixtures::AddBox(Scene(), 0x10000, ViewFixtures::Point(0, 0, -6), 5.0f, ViewFixtures::Color(1, 1, 1, 1));
        m_layout.resize(kLayoutWidth, kLayoutHeight);
        // Exposed, not activated: the clicks go straight to the views, and an activation would hand the
        // focus, and with it the active view, to the first view.
        m_layout.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_layout, ZelkTest::kEffectWaitMs));
        m_layout.EnsureViews();
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        m_layout.SetStudy(&m_study);
        QTest::qWait(20);
        HistoryManager::Instance().Clear();
    }
    void TearDown() override
    {
        m_layout.hide();
        HistoryManager::Instance().Clear();
    }

    GLWidget* View(SixViewWidget::ViewIndex index) const { return m_layout.GetView(index); }
    Zelk::Geometry::Geometry& Scene() { return *m_study.GetCurrentGeometry(); }
    std::size_t PolygonSize() { return ParametersOf(Scene()).GetParameters().cuttingPolygon.size(); }
    static void Click(GLWidget* view, Qt::MouseButton button)
    {
        QTest::mouseClick(view, button, Qt::NoModifier, view->rect().center());
    }

    Zelk::Studies::Study m_study { true };
    SixViewProbe m_layout;
};

const SixViewWidget::ViewIndex kAllViews[] = { SixViewWidget::RightView, SixViewWidget::FrontView,
    SixViewWidget::LeftView, SixViewWidget::TopView, SixViewWidget::BackView, SixViewWidget::BottomView };

} // namespace

TEST_F(SixView, EachViewLooksFromItsDirectionAtItsPlace)
{
    struct Row {
        SixViewWidget::ViewIndex index;
        int direction;
        int column;
        int row;
        bool upper;
        bool lower;
    };
    const Row rows[] = {
        { SixViewWidget::RightView, GLWidget::Right, 0, 0, true, true },
        { SixViewWidget::FrontView, GLWidget::Front, 1, 0, true, true },
        { SixViewWidget::LeftView, GLWidget::Left, 2, 0, true, true },
        { SixViewWidget::TopView, GLWidget::Top, 0, 1, true, false },
        { SixViewWidget::BackView, GLWidget::Back, 1, 1, true, true },
        { SixViewWidget::BottomView, GLWidget::Bottom, 2, 1, false, true },
    };
    ASSERT_EQ(m_layout.GetViews().size(), 6u);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.index);
        GLWidget* view = View(row.index);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view, m_layout.GetViews()[static_cast<std::size_t>(row.index)]);
        EXPECT_EQ(view->GetInitialViewDirection(), row.direction);
        const QPoint at = view->mapTo(&m_layout, QPoint(0, 0));
        EXPECT_NEAR(at.x(), row.column * 301, 2);
        EXPECT_NEAR(at.y(), row.row * 201, 2);
        EXPECT_NEAR(view->width(), 300, 2);
        EXPECT_NEAR(view->height(), 200, 2);
        EXPECT_EQ(view->GetCameraState().upperJawShown, row.upper);
        EXPECT_EQ(view->GetCameraState().lowerJawShown, row.lower);
    }
    EXPECT_EQ(m_layout.GetViewState().activeGLWidget, View(SixViewWidget::FrontView));
    EXPECT_FALSE(m_layout.CanShowPlanes());
    EXPECT_FALSE(m_layout.IsVolumeShownIn(nullptr));
    EXPECT_TRUE(m_layout.AreObjectsShownIn(nullptr));
}

// Right clicks with the cutting-polygon tool: the polygon stays in the view of its first point
// until it is emptied, then any view may begin the next one.
TEST_F(SixView, CuttingPolygonTakesPointsOnlyFromTheViewItWasBegunIn)
{
    Zelk::Geometry::StartCuttingPolygon(Scene());
    Click(View(SixViewWidget::FrontView), Qt::RightButton);
    ASSERT_EQ(PolygonSize(), 1u);
    for (SixViewWidget::ViewIndex other : kAllViews) {
        if (other == SixViewWidget::FrontView)
            continue;
        SCOPED_TRACE(other);
        Click(View(other), Qt::RightButton);
        EXPECT_EQ(PolygonSize(), 1u);
        EXPECT_FALSE(m_layout.IsViewPointPickingAllowed(View(other)));
    }
    QTest::mouseClick(View(SixViewWidget::FrontView), Qt::RightButton, Qt::NoModifier, QPoint(40, 60));
    EXPECT_EQ(PolygonSize(), 2u);

    Zelk::Geometry::CancelSurgeryPoints(Scene());
    Zelk::Geometry::StartCuttingPolygon(Scene());
    Click(View(SixViewWidget::BackView), Qt::RightButton);
    EXPECT_EQ(PolygonSize(), 1u);
    Click(View(SixViewWidget::FrontView), Qt::RightButton);
    EXPECT_EQ(PolygonSize(), 1u);
    QTest::mouseClick(View(SixViewWidget::BackView), Qt::RightButton, Qt::NoModifier, QPoint(40, 60));
    EXPECT_EQ(PolygonSize(), 2u);
}

// A corner of the polygon shows the grab cursor under the pointer; a left drag from it moves the
// corner and not the view, one undo step, and the release gives back the plain cursor.
TEST_F(SixView, CuttingPolygonCornerFollowsADragFromItsCursor)
{
    GLWidget* view = View(SixViewWidget::FrontView);
    Zelk::Geometry::StartCuttingPolygon(Scene());
    const QPoint corner = view->rect().center();
    for (QPoint at : { corner, QPoint(40, 60), QPoint(250, 60) })
        QTest::mouseClick(view, Qt::RightButton, Qt::NoModifier, at);
    ASSERT_EQ(PolygonSize(), 3u);
    const Zelk::Math::Point before = ParametersOf(Scene()).GetParameters().cuttingPolygon.front();
    HistoryManager::Instance().Clear();

    const auto hover = [view](QPoint at) {
        QMouseEvent move(QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(view, &move);
        return view->GetCursorName();
    };
    EXPECT_EQ(hover(QPoint(150, 170)), QStringLiteral("main.png")) << "away from the polygon";
    EXPECT_EQ(hover(corner), QStringLiteral("mouseboth.png"));

    const GLWidget::CameraState camera = view->GetCameraState();
    QMouseEvent press(QEvent::MouseButtonPress, corner, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent move(QEvent::MouseMove, corner + QPoint(30, 20), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(
        QEvent::MouseButtonRelease, corner + QPoint(30, 20), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(view, &press);
    QApplication::sendEvent(view, &move);
    QApplication::sendEvent(view, &release);
    const Zelk::Math::Point moved = ParametersOf(Scene()).GetParameters().cuttingPolygon.front();
    EXPECT_FALSE(moved.IsNear(before, 0.01)) << "the corner followed the drag";
    EXPECT_EQ(view->GetCameraState().rotation, camera.rotation);
    EXPECT_EQ(view->GetCursorName(), QStringLiteral("main.png"));
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    HistoryManager::Instance().Undo();
    EXPECT_TRUE(ParametersOf(Scene()).GetParameters().cuttingPolygon.front().IsNear(before, 1e-4));
}

TEST_F(SixView, CuttingPolygonWithoutStudyTakesNothing)
{
    m_layout.SetStudy(nullptr);
    EXPECT_FALSE(m_layout.IsViewPointPickingAllowed(View(SixViewWidget::FrontView)));
    m_layout.ViewPointPickedSlot(View(SixViewWidget::FrontView), Zelk::Math::Point(), Zelk::Math::Vector(0, 0, -1));
    EXPECT_TRUE(ParametersOf(Scene()).GetParameters().cuttingPolygon.empty());
}

// The picture places the views edge to edge, without the splitter handles, each scaled by the
// picture's size over the views' own; columns of different widths keep their proportions.
TEST_F(SixView, ScreenShotScalesEachViewToItsProportionalPlace)
{
    struct Row {
        const char* name;
        int firstColumn; // width the user gives the first column
        int pictureWidth;
        int pictureHeight;
    };
    const Row rows[] = { { "equal columns", 300, 1200, 800 }, { "wide first column", 450, 1200, 800 },
        { "odd picture size", 300, 1001, 333 } };
    auto* outer = m_layout.findChildren<QSplitter*>().front();
    ASSERT_EQ(outer->parentWidget(), &m_layout);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        outer->setSizes({ row.firstColumn, kLayoutWidth - 1 - row.firstColumn });
        QCoreApplication::processEvents();
        const int right = View(SixViewWidget::RightView)->width();
        const int front = View(SixViewWidget::FrontView)->width();
        const int left = View(SixViewWidget::LeftView)->width();
        const int upperRow = View(SixViewWidget::RightView)->height();
        const int lowerRow = View(SixViewWidget::TopView)->height();
        ASSERT_NEAR(right, row.firstColumn, 2);
        EXPECT_EQ(m_layout.GetWidth(), right + front + left);
        EXPECT_EQ(m_layout.GetHeight(), upperRow + lowerRow);
        struct Expected {
            SixViewWidget::ViewIndex index;
            int x;
            int y;
        };
        const Expected expected[] = {
            { SixViewWidget::RightView, 0, 0 },
            { SixViewWidget::FrontView, right, 0 },
            { SixViewWidget::LeftView, right + front, 0 },
            { SixViewWidget::TopView, 0, upperRow },
            { SixViewWidget::BackView, right, View(SixViewWidget::FrontView)->height() },
            { SixViewWidget::BottomView, right + front, View(SixViewWidget::LeftView)->height() },
        };
        for (const Expected& e : expected) {
            SCOPED_TRACE(e.index);
            const GLWidget* view = View(e.index);
            EXPECT_EQ(m_layout.GetViewRect(view), QRect(e.x, e.y, view->width(), view->height()));
        }
        std::unique_ptr<QImage> image(m_layout.ScreenShot(row.pictureWidth, row.pictureHeight));
        ASSERT_TRUE(image);
        EXPECT_EQ(image->size(), QSize(row.pictureWidth, row.pictureHeight));
    }
}

// 300 x 200 views in a 1200 x 800 picture: 4/3 across, 2 down, so every view fills 400 x 400.
TEST_F(SixView, ScreenShotOfEqualViewsScalesByFourThirdsAndTwo)
{
    ASSERT_EQ(m_layout.GetWidth(), 900);
    ASSERT_EQ(m_layout.GetHeight(), 400);
    QRect covered;
    int area = 0;
    for (SixViewWidget::ViewIndex index : kAllViews) {
        const QRect r = m_layout.GetViewRect(View(index));
        const QRect target(r.x() * 1200 / 900, r.y() * 800 / 400, r.width() * 1200 / 900, r.height() * 800 / 400);
        EXPECT_EQ(target.size(), QSize(400, 400)) << index;
        covered = covered.united(target);
        area += target.width() * target.height();
    }
    // Side by side without gaps or overlaps.
    EXPECT_EQ(covered, QRect(0, 0, 1200, 800));
    EXPECT_EQ(area, 1200 * 800);
}

// The main window's jaw and grid commands go to the layout; a click into the bottom view makes it
// the one they change and the one the queries report.
TEST_F(SixView, JawAndGridCallsActOnTheActiveViewOnly)
{
    Click(View(SixViewWidget::BottomView), Qt::LeftButton);
    ASSERT_EQ(m_layout.GetViewState().activeGLWidget, View(SixViewWidget::BottomView));
    std::vector<GLWidget::CameraState> before;
    for (SixViewWidget::ViewIndex index : kAllViews)
        before.push_back(View(index)->GetCameraState());
    HistoryManager::Instance().Clear();

    m_layout.SetJawsVisibility(true, false, nullptr);
    m_layout.SetShowGrid(true, nullptr);
    EXPECT_TRUE(m_layout.IsMaxillaShown());
    EXPECT_FALSE(m_layout.IsMandibleShown());
    EXPECT_TRUE(m_layout.IsGridShown());
    for (SixViewWidget::ViewIndex index : kAllViews) {
        if (index == SixViewWidget::BottomView)
            continue;
        SCOPED_TRACE(index);
        const GLWidget::CameraState& state = View(index)->GetCameraState();
        EXPECT_EQ(state.upperJawShown, before[index].upperJawShown);
        EXPECT_EQ(state.lowerJawShown, before[index].lowerJawShown);
        EXPECT_EQ(state.gridShown, before[index].gridShown);
    }
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 2);
    HistoryManager::Instance().Undo();
    HistoryManager::Instance().Undo();
    EXPECT_FALSE(m_layout.IsMaxillaShown());
    EXPECT_TRUE(m_layout.IsMandibleShown());
    EXPECT_FALSE(m_layout.IsGridShown());

    // By index, the view of that index and no other; an index outside the six does nothing.
    m_layout.SetJawsVisibilityOfView(false, true, SixViewWidget::LeftView, nullptr);
    EXPECT_FALSE(View(SixViewWidget::LeftView)->GetCameraState().upperJawShown);
    EXPECT_TRUE(View(SixViewWidget::RightView)->GetCameraState().upperJawShown);
    m_layout.SetJawsVisibilityOfView(false, true, 6, nullptr);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
}

// The double click hands the view on; its press starts no turn that a later move would finish,
// even when the release goes elsewhere because the window changed its layout.
TEST_F(SixView, DoubleClickEmitsTheViewAndLeavesNoDragPending)
{
    GLWidget* view = View(SixViewWidget::FrontView);
    std::vector<GLWidget*> doubleClicks;
    QObject::connect(&m_layout, &SixViewWidget::ViewDoubleClick, [&](GLWidget* clicked) { doubleClicks.push_back(clicked); });
    const QPoint at = view->rect().center();
    QMouseEvent press(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent twice(QEvent::MouseButtonDblClick, at, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view, &press);
    QApplication::sendEvent(view, &twice);
    EXPECT_EQ(doubleClicks, std::vector<GLWidget*> { view });

    const GLWidget::CameraState before = view->GetCameraState();
    QMouseEvent move(QEvent::MouseMove, at + QPoint(60, 30), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view, &move);
    EXPECT_EQ(view->GetCameraState().rotation, before.rotation);
}
