#include "support/ActiveWindow.h"
#include "support/FakeUserDialogs.h"
#include "support/ListUserActions.h"
#include "ModelFileFixtures.h"

#include "mainwindow/MainWindow.h"

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/components/views/BaseViewWidget.h"
#include "zelk/components/views/GLWidget.h"
#include "zelk/components/controls/ListWidget.h"
#include "zelk/components/tabs/objects/Objects3DTabWidget.h"
#include "zelk/components/tabframe/TabVisibility.h"
#include "zelk/geometry/OwnedScene.h"
#include "zelk/geometry/GeometryObjectScene.h"
#include "zelk/geometry/SceneAllInterfaces.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/math/Vector.h"
#include "zelk/studies/Study.h"

#include "support/PictureCompare.h"
#include "support/ViewOnScreen.h"
#include "support/TempDir.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QImage>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>

using Vexa::MainWindow;
using Zelk::Components::BaseViewWidget;
using Zelk::Components::GLWidget;
using Zelk::Components::TabVisibility;

namespace {

// Counts what reaches the window from the study and what the views paint.
class CountingWindow : public MainWindow {
public:
    void ComponentsChanged() override
    {
        ++components;
        MainWindow::ComponentsChanged();
    }
    void RepaintViews() override
    {
        ++repaints;
        MainWindow::RepaintViews();
    }
    int components = 0;
    int repaints = 0;
};

class PaintCounter : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints[watched];
        // Another test's window on the same display can take the focus; the views then repaint.
        else if (event->type() == QEvent::WindowActivate || event->type() == QEvent::WindowDeactivate)
            ++activations;
        return false;
    }
    std::map<QObject*, int> paints;
    int activations = 0;
};

// What the screen shows of each view of the current layout just before and just after its first
// frame with a study.
class FirstFrameGrabber : public QObject {
public:
    explicit FirstFrameGrabber(MainWindow& window)
        : m_window(window)
    {
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~FirstFrameGrabber() override { QCoreApplication::instance()->removeEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* view = qobject_cast<GLWidget*>(watched);
        if (watched == &m_window
            && (event->type() == QEvent::WindowActivate || event->type() == QEvent::WindowDeactivate))
            ++activations;
        if (event->type() != QEvent::Paint || !view || !view->GetStudy())
            return false;
        const BaseViewWidget* layout = m_window.GetCurrentLayout();
        if (!layout || std::find(layout->GetViews().begin(), layout->GetViews().end(), view) == layout->GetViews().end())
            return false;
        ++paints[view];
        if (shots.count(view))
            return false;
        const QImage before = ZelkTest::GrabFromScreen(view);
        QCoreApplication::instance()->removeEventFilter(this);
        QCoreApplication::sendEvent(view, event);
        QCoreApplication::instance()->installEventFilter(this);
        shots[view] = { before, ZelkTest::GrabFromScreen(view) };
        return true;
    }
    std::map<QObject*, std::pair<QImage, QImage>> shots;
    // Every paint of each view with the study, and the main window's activations, which repaint them.
    std::map<QObject*, int> paints;
    int activations = 0;

private:
    MainWindow& m_window;
};

class MainWindowStudyTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.IsValid());
        m_window = std::make_unique<CountingWindow>();
        m_window->resize(900, 760);
        ASSERT_TRUE(ZelkTest::ShowActive(m_window.get()));
    }
    void TearDown() override { m_window.reset(); }

    void OpenCubeFromFileMenu(bool withLowerJaw = false)
    {
        const QString path = m_dir.FilePath(QStringLiteral("case.final.vexa"));
        ModelFileFixtures::Cube cube;
        cube.withLowerJaw = withLowerJaw;
        ASSERT_TRUE(ModelFileFixtures::WriteStudyFile(path, cube));
        m_dialogs.nextFile = path;
        m_window->GetLoadZELKFileAction()->trigger();
        QApplication::processEvents();
        ASSERT_TRUE(m_dialogs.criticals.isEmpty()) << m_dialogs.criticals.join(QLatin1Char('\n')).toStdString();
    }
    void ExpectEveryTabAndLayoutHolds(const Zelk::Studies::Study* study)
    {
        for (int index = 0; index < MainWindow::TabCount; ++index)
            if (TabVisibility* tab = m_window->GetTab(index)) {
                EXPECT_EQ(tab->GetStudy(), study) << tab->GetTabTypeName().toStdString() << " " << index;
            }
        for (int index = 0; index < MainWindow::LayoutCount; ++index)
            EXPECT_EQ(m_window->GetLayout(index)->GetStudy(), study) << "layout " << index;
    }

    ZelkTest::TempDir m_dir;
    FakeUserDialogs m_dialogs;
    std::unique_ptr<CountingWindow> m_window;
};

} // namespace

TEST_F(MainWindowStudyTest, StudyLoadedFromTheFileMenuBecomesCurrentEverywhere)
{
    BaseViewWidget* before = m_window->GetCurrentLayout();
    OpenCubeFromFileMenu();
    Zelk::Studies::Study* study = m_window->GetStudy();
    ASSERT_NE(study, nullptr);
    ExpectEveryTabAndLayoutHolds(study);
    // Without "StartCustomWidget" the six-view layout is the start layout.
    EXPECT_NE(m_window->GetCurrentLayout(), before);
    EXPECT_EQ(m_window->GetCurrentLayout(), m_window->GetLayout(MainWindow::SixView));
    EXPECT_TRUE(m_window->windowTitle().endsWith(QStringLiteral(" case"))) << m_window->windowTitle().toStdString();
    EXPECT_TRUE(m_window->GetTab(MainWindow::Objects3DTab)->IsTabVisible()) << "the 3D objects tab comes to front";
    EXPECT_EQ(Zelk::History::HistoryManager::Instance().GetUndoCount(), 0);
    EXPECT_EQ(ObjectSceneOf(study->GetCurrentGeometry())->GetSetupStep(), 1000) << "opened at the final set-up";
}

TEST_F(MainWindowStudyTest, SceneNotificationReachesLayoutViewsAndTabsOnce)
{
    OpenCubeFromFileMenu();
    Zelk::Studies::Study* study = m_window->GetStudy();
    ASSERT_NE(study, nullptr);
    Zelk::Geometry::Geometry* scene = study->GetCurrentGeometry();
    ASSERT_GT(ItemsOf(*scene).CountVisibleObjects(), 0);
    BaseViewWidget* layout = m_window->GetCurrentLayout();
    ASSERT_FALSE(layout->GetViews().empty());
    PaintCounter painted;
    for (GLWidget* view : layout->GetViews())
        view->installEventFilter(&painted);
    // Under load the paints and exposures of the opening can arrive late: wait until the views are
    // quiet for a while before counting.
    for (int quiet = 0, waited = 0; quiet < 4 && waited < 100; ++waited) {
        const auto before = painted.paints;
        QTest::qWait(50);
        quiet = painted.paints == before ? quiet + 1 : 0;
    }
    painted.paints.clear();
    painted.activations = 0;
    m_window->installEventFilter(&painted);
    m_window->components = m_window->repaints = 0;
    ItemsOf(*scene).HideAllItems();
    EXPECT_EQ(ItemsOf(*scene).CountVisibleObjects(), 0);
    EXPECT_EQ(m_window->components, 1);
    EXPECT_EQ(m_window->repaints, 1);
    QApplication::processEvents();
    for (GLWidget* view : layout->GetViews())
        if (view->isVisible()) {
            EXPECT_GE(painted.paints[view], 1) << "view " << view->GetViewIndex();
            EXPECT_LE(painted.paints[view], 1 + painted.activations) << "view " << view->GetViewIndex();
        }
    ExpectEveryTabAndLayoutHolds(study);

    // Undo goes through the undo core's notifier to the same window.
    m_window->components = m_window->repaints = 0;
    Zelk::History::HistoryManager::Instance().Undo();
    EXPECT_GT(ItemsOf(*scene).CountVisibleObjects(), 0);
    EXPECT_EQ(m_window->components, 1);
    EXPECT_EQ(m_window->repaints, 1);
}

TEST_F(MainWindowStudyTest, NoStudyLeavesEverythingEmptyAndTheLayoutInPlace)
{
    OpenCubeFromFileMenu();
    BaseViewWidget* shown = m_window->GetCurrentLayout();
    m_window->SetCurrentStudy(nullptr, 0);
    EXPECT_EQ(m_window->GetStudy(), nullptr);
    ExpectEveryTabAndLayoutHolds(nullptr);
    EXPECT_EQ(m_window->GetCurrentLayout(), shown);
    EXPECT_FALSE(m_window->windowTitle().contains(QLatin1String("case")));
    EXPECT_FALSE(m_window->GetAction(MainWindow::Action::SaveStudy)->isEnabled());
}

TEST_F(MainWindowStudyTest, SceneZoomIsCorrectedForPerspectiveOnlyBySomeCameraSetters)
{
    OpenCubeFromFileMenu();
    BaseViewWidget* layout = m_window->GetCurrentLayout();
    layout->SetPerspective(true);
    const Zelk::Math::Vector origin(0, 0, 0);
    GLWidget* view = layout->GetViewState().activeGLWidget;
    ASSERT_NE(view, nullptr);
    m_window->SetCameraXYZ(origin, origin, 2.0f, nullptr);
    const float corrected = view->GetCameraState().zoom;
    m_window->SetCamera(origin, origin, 2.0f, nullptr);
    const float plain = view->GetCameraState().zoom;
    EXPECT_NEAR(corrected / plain, 1.5f, 1e-5f);
}

TEST_F(MainWindowStudyTest, DoubleClickShowsTheViewAloneAndOneUndoReturns)
{
    OpenCubeFromFileMenu();
    BaseViewWidget* six = m_window->GetCurrentLayout();
    ASSERT_EQ(six, m_window->GetLayout(MainWindow::SixView));
    ASSERT_GE(six->GetViews().size(), 2u);
    GLWidget* clicked = six->GetViews()[1];
    clicked->SetCamera(Zelk::Math::Point(1, 2, 3), Zelk::Math::Point(10, 20, 30), 1.7f, nullptr);
    // Already the active view, so the presses of the double click change nothing else.
    six->FocusInGLWidgetSlot(clicked);
    Zelk::History::HistoryManager::Instance().Clear();
    QTest::mouseDClick(clicked, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));

    BaseViewWidget* one = m_window->GetLayout(MainWindow::OneView);
    ASSERT_EQ(m_window->GetCurrentLayout(), one);
    const GLWidget::CameraState& copied = one->GetViews().front()->GetCameraState();
    EXPECT_EQ(copied.zoom, 1.7f);
    EXPECT_EQ(copied.rotation, clicked->GetCameraState().rotation);
    EXPECT_EQ(Zelk::History::HistoryManager::Instance().GetUndoCount(), 1);

    Zelk::History::HistoryManager::Instance().Undo();
    EXPECT_EQ(m_window->GetCurrentLayout(), six);
    EXPECT_NE(one->GetViews().front()->GetCameraState().zoom, 1.7f);
}

// The study opens with the objects tab in front: both jaws stand in their lists, the menu over a row
// offers the object commands with the implant tools, and a rename reaches the scene.
TEST_F(MainWindowStudyTest, ObjectsTabInFrontListsTheJawsAndRenamesFromItsMenu)
{
    OpenCubeFromFileMenu(true);
    auto* tab = dynamic_cast<Zelk::Components::Objects3DTabWidget*>(m_window->GetTab(MainWindow::Objects3DTab));
    ASSERT_NE(tab, nullptr);
    ASSERT_TRUE(tab->IsTabVisible());
    QListWidget* upper = tab->GetMaxillaList();
    ASSERT_EQ(upper->count(), 1);
    ASSERT_EQ(tab->GetMandibleList()->count(), 1);
    EXPECT_EQ(upper->item(0)->text(), QStringLiteral("Maxilla"));
    EXPECT_EQ(tab->GetMandibleList()->item(0)->text(), QStringLiteral("Mandible"));
    ASSERT_TRUE(upper->isEnabled());

    const QRect rect = upper->visualItemRect(upper->item(0));
    QTest::mouseClick(upper->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(rect.center().x() + 20, rect.center().y()));
    ASSERT_EQ(upper->currentRow(), 0);
    using ZelkTest::UseMenu;
    const QStringList offered = UseMenu(upper, 0);
    for (const char* text : { "Change object name", "Change object color", "Remove object", "Export object",
             "Show all", "Hide all", "Add inserts to object", "Add abutments to object", "Cut holes by inserts",
             "Cut holes by implants" })
        EXPECT_TRUE(offered.contains(QLatin1String(text))) << text;

    m_dialogs.textAnswers = { { true, QStringLiteral("Upper scan") } };
    UseMenu(upper, 0, QStringLiteral("Change object name"));
    Zelk::Geometry::Geometry* scene = m_window->GetStudy()->GetCurrentGeometry();
    EXPECT_EQ(ItemsOf(*scene).GetGeometryObjectOfType(0)->GetObjectParameters().name, L"Upper scan");
    EXPECT_EQ(upper->item(0)->text(), QStringLiteral("Upper scan")) << "the list follows the scene";
}

// Removing a tooth asks the user first, through the program's questions; "No" keeps it.
TEST_F(MainWindowStudyTest, RemovingAToothFromTheObjectsTabAsksFirst)
{
    OpenCubeFromFileMenu(true);
    auto* tab = dynamic_cast<Zelk::Components::Objects3DTabWidget*>(m_window->GetTab(MainWindow::Objects3DTab));
    ASSERT_NE(tab, nullptr);
    Zelk::Geometry::Geometry* scene = m_window->GetStudy()->GetCurrentGeometry();
    // The lower scan becomes tooth 11 of the upper jaw.
    constexpr unsigned kTooth11 = 11u << 8;
    ItemsOf(*scene).GetGeometryObjectOfType(0x10000)->SetType(kTooth11);
    NotificationsOf(*scene).NotifyComponentsChanged();
    QListWidget* upper = tab->GetMaxillaList();
    int row = -1;
    for (int i = 0; i < upper->count(); ++i)
        if (upper->item(i)->text() == QStringLiteral("Mandible"))
            row = i;
    ASSERT_GE(row, 0);
    const QRect rect = upper->visualItemRect(upper->item(row));
    QTest::mouseClick(upper->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(rect.center().x() + 20, rect.center().y()));
    m_dialogs.nextYes = false;
    ZelkTest::UseMenu(upper, row, QStringLiteral("Remove object"));
    ASSERT_EQ(m_dialogs.questions.size(), 1);
    EXPECT_TRUE(m_dialogs.questions[0].contains(QStringLiteral("Do you really want remove"))) << m_dialogs.questions[0].toStdString();
    EXPECT_NE(ItemsOf(*scene).GetGeometryObjectOfType(kTooth11), nullptr);
    m_dialogs.nextYes = true;
    ZelkTest::UseMenu(upper, row, QStringLiteral("Remove object"));
    EXPECT_EQ(ItemsOf(*scene).GetGeometryObjectOfType(kTooth11), nullptr);
}

// "Six views" from another layout: the six views look from their own directions, the front one
// takes the keys and the planes command is off.
TEST_F(MainWindowStudyTest, SixViewsShowTheStudyFromSixDirectionsWithTheFrontViewActive)
{
    OpenCubeFromFileMenu(true);
    m_window->GetAction(MainWindow::Action::FourView)->trigger();
    QAction* six = m_window->GetAction(MainWindow::Action::SixView);
    ASSERT_TRUE(six->isEnabled());
    six->trigger();
    BaseViewWidget* layout = m_window->GetCurrentLayout();
    ASSERT_EQ(layout, m_window->GetLayout(MainWindow::SixView));
    const int directions[] = { GLWidget::Right, GLWidget::Front, GLWidget::Left, GLWidget::Top, GLWidget::Back,
        GLWidget::Bottom };
    ASSERT_EQ(layout->GetViews().size(), 6u);
    for (std::size_t i = 0; i < 6; ++i) {
        GLWidget* view = layout->GetViews()[i];
        EXPECT_EQ(view->GetInitialViewDirection(), directions[i]) << i;
        EXPECT_EQ(view->GetStudy(), m_window->GetStudy()) << i;
        EXPECT_TRUE(view->isVisible()) << i;
    }
    EXPECT_EQ(layout->GetViewState().activeGLWidget, layout->GetViews()[1]);
    EXPECT_FALSE(m_window->GetAction(MainWindow::Action::ShowPlanes)->isEnabled());
}

// The six views of the opening layout are made while a file loads; a file that fails leaves the
// window as it was, and the next good file shows its study in all six.
TEST_F(MainWindowStudyTest, AFailedOpenLeavesTheWindowAndTheNextOpenShowsTheSixViews)
{
    BaseViewWidget* before = m_window->GetCurrentLayout();
    const QString good = m_dir.FilePath(QStringLiteral("case.final.vexa"));
    ASSERT_TRUE(ModelFileFixtures::WriteStudyFile(good, ModelFileFixtures::Cube()));
    const QString broken = m_dir.FilePath(QStringLiteral("broken.vexa"));
    ASSERT_TRUE(ModelFileFixtures::WriteTruncatedCopy(good, broken, QFileInfo(good).size() - 7));
    m_dialogs.nextFile = broken;
    m_window->GetLoadZELKFileAction()->trigger();
    QApplication::processEvents();
    ASSERT_EQ(m_dialogs.criticals.size(), 1);
    const QString& message = m_dialogs.criticals.front();
    EXPECT_TRUE(message.startsWith(QStringLiteral("Loading error / Error during loading model file")))
        << message.toStdString();
    EXPECT_EQ(m_window->GetStudy(), nullptr);
    EXPECT_EQ(m_window->GetCurrentLayout(), before);
    EXPECT_FALSE(m_window->GetAction(MainWindow::Action::CloseStudy)->isEnabled());
    ExpectEveryTabAndLayoutHolds(nullptr);

    m_dialogs.criticals.clear();
    OpenCubeFromFileMenu();
    Zelk::Studies::Study* study = m_window->GetStudy();
    ASSERT_NE(study, nullptr);
    BaseViewWidget* layout = m_window->GetCurrentLayout();
    ASSERT_EQ(layout, m_window->GetLayout(MainWindow::SixView));
    ASSERT_EQ(layout->GetViews().size(), 6u);
    for (GLWidget* view : layout->GetViews()) {
        EXPECT_EQ(view->GetStudy(), study) << view->GetViewIndex();
        EXPECT_TRUE(view->isVisible()) << view->GetViewIndex();
    }
    EXPECT_EQ(layout->GetViewState().activeGLWidget, layout->GetViews()[1]);
    EXPECT_TRUE(m_window->GetAction(MainWindow::Action::CloseStudy)->isEnabled());
}

// The views of the opening layout are made while the file loads, before they have their size: the
// first frame each draws of the study must reach the screen, not buffers of the size they were made at.
TEST_F(MainWindowStudyTest, EachViewsFirstFrameOfAnOpenedStudyReachesTheScreen)
{
    FirstFrameGrabber grabber(*m_window);
    // Both jaws: the bottom and top views show one each.
    OpenCubeFromFileMenu(true);
    const BaseViewWidget* layout = m_window->GetCurrentLayout();
    ASSERT_EQ(layout, m_window->GetLayout(MainWindow::SixView));
    ASSERT_EQ(layout->GetViews().size(), 6u);
    EXPECT_TRUE(QTest::qWaitFor([&] { return grabber.shots.size() == 6; }, 10000)) << grabber.shots.size();
    const QRgb background = ZelkTest::ViewBackground();
    for (std::size_t index = 0; index < layout->GetViews().size(); ++index) {
        GLWidget* view = layout->GetViews()[index];
        ASSERT_EQ(grabber.shots.count(view), 1u) << "view " << index;
        EXPECT_GT(ZelkTest::DrawnShareOfMiddle(grabber.shots[view].first, grabber.shots[view].second, background), 0.05) << "view " << index;
    }
}

// A view that has just appeared is exposed twice, by the toolkit as its window is mapped and by the
// X server; its one frame serves both, so each view of the opening layout draws the study once.
TEST_F(MainWindowStudyTest, OpeningAStudyDrawsEachViewOnce)
{
    FirstFrameGrabber grabber(*m_window);
    OpenCubeFromFileMenu();
    const BaseViewWidget* layout = m_window->GetCurrentLayout();
    ASSERT_EQ(layout->GetViews().size(), 6u);
    ASSERT_TRUE(QTest::qWaitFor([&] { return grabber.shots.size() == 6; }, 10000)) << grabber.shots.size();
    // Late exposures would come within a few event rounds: wait until the views are quiet.
    for (int quiet = 0, waited = 0; quiet < 4 && waited < 100; ++waited) {
        const auto before = grabber.paints;
        QTest::qWait(50);
        quiet = grabber.paints == before ? quiet + 1 : 0;
    }
    for (std::size_t index = 0; index < layout->GetViews().size(); ++index)
        EXPECT_LE(grabber.paints[layout->GetViews()[index]], 1 + grabber.activations) << "view " << index;
}
