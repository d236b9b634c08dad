// The road of a user who measures a model: open, view, measure, undo, save.
#include "support/ActiveWindow.h"
#include "support/FakeUserDialogs.h"
#include "ModelFileFixtures.h"

#include "mainwindow/MainWindow.h"

#include "../geometry/NullGeometryObserver.h"
#include "zelk/components/views/BaseViewWidget.h"
#include "zelk/components/views/GLWidget.h"
#include "zelk/components/tabs/measurements/MeasurementsTabWidget.h"
#include "zelk/components/views/SixViewWidget.h"
#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/geometry/OwnedScene.h"
#include "zelk/geometry/SceneAllInterfaces.h"
#include "zelk/geometry/GeometryMeasurementEdits.h"
#include "zelk/geometry/GeometryMeasurements.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/measurements/Measurement.h"
#include "zelk/studies/Study.h"

#include "support/TempDir.h"
#include "support/ViewOnScreen.h"

#include <QAction>
#include <QFileInfo>
#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using Zelk::Geometry::PickTool;

using Vexa::MainWindow;
using Zelk::Components::GLWidget;
namespace GM = Zelk::Geometry::GeometryMeasurements;

namespace {

class LabelRecorder : public SceneTest::NullGeometryObserver {
public:
    std::vector<std::wstring> texts;
    void DrawText(float, float, const std::wstring& text, int, float) override { texts.push_back(text); }
};

class MeasurementRoadTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.IsValid());
        Zelk::History::HistoryManager::Instance().Clear();
        m_window = std::make_unique<MainWindow>();
        m_window->resize(900, 760);
        ASSERT_TRUE(ZelkTest::ShowActive(m_window.get()));
    }
    void TearDown() override
    {
        m_window.reset();
        Zelk::History::HistoryManager::Instance().Clear();
    }
    GLWidget* ShownView() const
    {
        return m_window->GetCurrentLayout() ? m_window->GetCurrentLayout()->GetViewState().activeGLWidget : nullptr;
    }
    Zelk::Geometry::Geometry* Scene() const
    {
        return m_window->GetStudy() ? m_window->GetStudy()->GetCurrentGeometry() : nullptr;
    }
    void Open(const QString& path)
    {
        m_dialogs.nextFile = path;
        m_window->GetLoadZELKFileAction()->trigger();
        QCoreApplication::processEvents();
    }
    // The tool bar's button of the action when a tool bar shows it; the action itself otherwise.
    void Press(QAction* action)
    {
        for (QToolBar* bar : m_window->findChildren<QToolBar*>()) {
            if (auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(action)); button && button->isVisible()) {
                QTest::mouseClick(button, Qt::LeftButton);
                return;
            }
        }
        action->trigger();
    }
    void RightClick(GLWidget* view, const QPoint& at)
    {
        QMouseEvent press(QEvent::MouseButtonPress, at, Qt::RightButton, Qt::RightButton, Qt::NoModifier);
        QMouseEvent release(QEvent::MouseButtonRelease, at, Qt::RightButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(view, &press);
        QApplication::sendEvent(view, &release);
        QCoreApplication::processEvents();
    }
    // Where the view's pick ray through the pixel meets the model, in world coordinates.
    bool SurfacePoint(GLWidget* view, const QPoint& at, Zelk::Math::Point& out) const
    {
        const float nx = float(at.x() - view->width() / 2) / float(view->width() / 2);
        const float ny = float(view->height() / 2 - at.y()) / float(view->height() / 2);
        Zelk::Math::Matrix matrix;
        view->GetViewMatrix(matrix, true, true, true);
        Zelk::Math::GeometryObjectPoint hit;
        if (!PickingOf(*Scene()).PickGeometryObjectPoint(nx, ny, matrix, hit, 0, 0xFFFFFFFEu))
            return false;
        out = hit.position * ItemsOf(*Scene()).GetGeometryObjectMatrix(hit.objectType);
        return true;
    }

    ZelkTest::TempDir m_dir;
    FakeUserDialogs m_dialogs;
    std::unique_ptr<MainWindow> m_window;
};

} // namespace

TEST_F(MeasurementRoadTest, OpenMeasureUndoAndSave)
{
    const QString path = m_dir.FilePath(QStringLiteral("case.qvr"));
    ASSERT_TRUE(ModelFileFixtures::WriteLabModelFile(path, ModelFileFixtures::Cube()));
    Open(path);
    ASSERT_NE(Scene(), nullptr);
    GLWidget* view = ShownView();
    ASSERT_NE(view, nullptr);

    Press(m_window->GetAction(MainWindow::Action::PointToPointMeasurement));
    ASSERT_EQ(PickingOf(*Scene()).GetPickTool(), PickTool::PointToPointMeasurement);
    ASSERT_TRUE(PickingOf(*Scene()).IsCurrentToolAvailable());

    // A resize refits the camera.
    ModelFileFixtures::WaitForSteadySize(*view);
    // Two pixels a little either side of the view's centre, both on the cube's face.
    const QPoint centre(view->width() / 2, view->height() / 2);
    const QPoint first = centre + QPoint(-view->width() / 20, 0);
    const QPoint second = centre + QPoint(view->width() / 20, view->height() / 30);
    Zelk::Math::Point a, b;
    ASSERT_TRUE(SurfacePoint(view, first, a));
    ASSERT_TRUE(SurfacePoint(view, second, b));
    const float expected = a.Distance(b);
    ASSERT_GT(expected, 1.0f);

    RightClick(view, first);
    RightClick(view, second);
    ASSERT_EQ(MeasuringOf(*Scene()).GetMeasurements().size(), 1u);
    const Zelk::Measurements::Measurement& m = *MeasuringOf(*Scene()).GetMeasurements().front();
    EXPECT_EQ(m.GetMeasurementType(), Zelk::Measurements::Measurement::Type::PointToPoint);
    EXPECT_NEAR(GM::GetValue(*Scene(), m), expected, 0.05f);

    // The view labels the measurement with its value.
    LabelRecorder labels;
    NotificationsOf(*Scene()).AddObserver(&labels);
    view->ScreenShot();
    NotificationsOf(*Scene()).RemoveObserver(&labels);
    const std::wstring description = GM::GetDescription(*Scene(), m);
    bool labelled = false;
    for (const std::wstring& text : labels.texts)
        labelled = labelled || text == description;
    EXPECT_TRUE(labelled) << QString::fromStdWString(description).toStdString();

    // Undo takes the second pick and then the measurement away; redo brings both back.
    m_window->GetAction(MainWindow::Action::Undo)->trigger();
    m_window->GetAction(MainWindow::Action::Undo)->trigger();
    EXPECT_TRUE(MeasuringOf(*Scene()).GetMeasurements().empty());
    m_window->GetAction(MainWindow::Action::Redo)->trigger();
    m_window->GetAction(MainWindow::Action::Redo)->trigger();
    ASSERT_EQ(MeasuringOf(*Scene()).GetMeasurements().size(), 1u);
    const float value = GM::GetValue(*Scene(), *MeasuringOf(*Scene()).GetMeasurements().front());
    EXPECT_NEAR(value, expected, 0.05f);

    const QString copy = m_dir.FilePath(QStringLiteral("measured.vexa"));
    m_dialogs.nextSaveFile = copy;
    m_window->GetAction(MainWindow::Action::SaveStudyAs)->trigger();
    EXPECT_TRUE(m_dialogs.criticals.isEmpty()) << m_dialogs.criticals.join('\n').toStdString();

    ASSERT_TRUE(QFileInfo::exists(copy));

    // The saved case, opened again from the File menu, brings the measurement back.
    Open(copy);
    ASSERT_TRUE(m_dialogs.criticals.isEmpty()) << m_dialogs.criticals.join('\n').toStdString();
    ASSERT_NE(Scene(), nullptr);
    ASSERT_EQ(MeasuringOf(*Scene()).GetMeasurements().size(), 1u);
    EXPECT_NEAR(GM::GetValue(*Scene(), *MeasuringOf(*Scene()).GetMeasurements().front()), expected, 0.05f);
}

TEST_F(MeasurementRoadTest, TheToolStartedByTheWindowIsEndedOnTheTab)
{
    const QString path = m_dir.FilePath(QStringLiteral("case.qvr"));
    ASSERT_TRUE(ModelFileFixtures::WriteLabModelFile(path, ModelFileFixtures::Cube()));
    Open(path);
    ASSERT_NE(Scene(), nullptr);
    auto* tab = m_window->findChild<Zelk::Components::MeasurementsTabWidget*>();
    ASSERT_NE(tab, nullptr);
    using Command = Zelk::Components::MeasurementsTabWidget::Command;
    QAction* windowAction = m_window->GetAction(MainWindow::Action::PointToPointMeasurement);
    QAction* tabAction = tab->GetAction(Command::PointToPoint);

    Press(windowAction);
    QCoreApplication::processEvents();
    ASSERT_EQ(PickingOf(*Scene()).GetPickTool(), PickTool::PointToPointMeasurement);
    EXPECT_TRUE(tab->IsTabVisible());
    EXPECT_TRUE(tab->isVisible()) << "the tab came to the front";
    EXPECT_TRUE(tabAction->isChecked());
    EXPECT_TRUE(windowAction->isChecked());
    EXPECT_TRUE(PickingOf(*Scene()).IsCurrentToolAvailable());

    QToolBar* bar = tab->GetToolBarOf(Command::PointToPoint);
    ASSERT_NE(bar, nullptr);
    auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(tabAction));
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->isVisible());
    QTest::mouseClick(button, Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(PickingOf(*Scene()).GetPickTool(), PickTool::None);
    EXPECT_FALSE(tabAction->isChecked());
    EXPECT_FALSE(windowAction->isChecked()) << "the window's refresh shows the tool off";
}

// Each view writes its measurement labels while it draws its frame: written into the active view
// instead, they took the other views' frames off their own GL context, which then lost the model.
TEST_F(MeasurementRoadTest, EveryViewOfTheSixShowsTheModelWhileAMeasurementIsLabelled)
{
    const QString path = m_dir.FilePath(QStringLiteral("case.vexa"));
    ModelFileFixtures::Cube cube;
    cube.colour = { 0.1f, 0.8f, 0.2f, 1.0f };
    ASSERT_TRUE(ModelFileFixtures::WriteStudyFile(path, cube));
    Open(path);
    ASSERT_NE(Scene(), nullptr);
    const Zelk::Components::BaseViewWidget* layout = m_window->GetCurrentLayout();
    ASSERT_NE(layout, nullptr);
    ASSERT_EQ(layout->GetViews().size(), 6u);
    GLWidget* active = ShownView();
    ASSERT_NE(active, nullptr);

    Press(m_window->GetAction(MainWindow::Action::PointToPointMeasurement));
    ASSERT_EQ(PickingOf(*Scene()).GetPickTool(), PickTool::PointToPointMeasurement);
    ModelFileFixtures::WaitForSteadySize(*active);
    const QPoint centre(active->width() / 2, active->height() / 2);
    Zelk::Math::Point a, b;
    ASSERT_TRUE(SurfacePoint(active, centre + QPoint(-active->width() / 20, 0), a));
    ASSERT_TRUE(SurfacePoint(active, centre + QPoint(active->width() / 20, 0), b));
    RightClick(active, centre + QPoint(-active->width() / 20, 0));
    RightClick(active, centre + QPoint(active->width() / 20, 0));
    ASSERT_EQ(MeasuringOf(*Scene()).GetMeasurements().size(), 1u);

    // Green is the cube's alone: the measurement, its end marks and its label are red and white.
    const auto greenShare = [](const QImage& shot) {
        int green = 0;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x) {
                const QRgb p = shot.pixel(x, y);
                green += qGreen(p) > 60 && qGreen(p) > 2 * qRed(p) && qGreen(p) > 2 * qBlue(p);
            }
        return shot.isNull() ? 0.0 : double(green) / (double(shot.width()) * shot.height());
    };
    for (int round = 0; round < 2; ++round)
        for (GLWidget* view : layout->GetViews())
            view->repaint();
    for (std::size_t index = 0; index < layout->GetViews().size(); ++index) {
        GLWidget* view = layout->GetViews()[index];
        // The view of the lower jaw alone has nothing of this upper cube to show.
        if (!view->GetCameraState().upperJawShown)
            continue;
        EXPECT_GT(greenShare(ZelkTest::GrabFromScreen(view)), 0.01) << "view " << index;
    }
}

// The six views show the upper jaw alone from above and the lower jaw alone from below. A distance
// picked on one jaw is drawn in its own jaw's view and not in the other one, where it would lie over
// the other jaw's teeth.
TEST_F(MeasurementRoadTest, ADistanceShowsInTheViewOfItsJawOnly)
{
    // Grey jaws: the measurements' lines are the only strong colours over them.
    const QString path = m_dir.FilePath(QStringLiteral("grey-jaws.vexa"));
    ModelFileFixtures::Cube jaws;
    jaws.withLowerJaw = true;
    jaws.colour = { 0.6f, 0.6f, 0.6f, 1.0f };
    ASSERT_TRUE(ModelFileFixtures::WriteStudyFile(path, jaws));
    // Room for the six views beside the tabs.
    m_window->resize(1100, 900);
    Open(path);
    ASSERT_NE(Scene(), nullptr);
    m_window->GetAction(MainWindow::Action::SixView)->trigger();
    QCoreApplication::processEvents();
    using Six = Zelk::Components::SixViewWidget;
    auto* six = qobject_cast<Six*>(m_window->GetCurrentLayout());
    ASSERT_NE(six, nullptr);

    const auto& settings = Zelk::ApplicationSettings::ApplicationSettings::Instance();
    // Drawn in the active measurement's colour or, once another is picked, in the other one.
    const auto ink = [&](GLWidget* view, const Zelk::Math::Point& a, const Zelk::Math::Point& b) {
        return ZelkTest::InkAlong(view, a, b, settings.GetColor(6)) + ZelkTest::InkAlong(view, a, b, settings.GetColor(7));
    };
    struct Case {
        const char* jaw;
        Six::ViewIndex own;
        Six::ViewIndex other;
    };
    const Case cases[] = { { "upper", Six::TopView, Six::BottomView }, { "lower", Six::BottomView, Six::TopView } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.jaw);
        GLWidget* view = six->GetView(c.own);
        ASSERT_NE(view, nullptr);
        ModelFileFixtures::WaitForSteadySize(*view);
        // The tool stays on after a distance; a second press would end it.
        if (PickingOf(*Scene()).GetPickTool() != PickTool::PointToPointMeasurement)
            Press(m_window->GetAction(MainWindow::Action::PointToPointMeasurement));
        ASSERT_EQ(PickingOf(*Scene()).GetPickTool(), PickTool::PointToPointMeasurement);
        const std::size_t before = MeasuringOf(*Scene()).GetMeasurements().size();
        const QPoint centre(view->width() / 2, view->height() / 2);
        const QPoint clicks[2] = { centre + QPoint(-view->width() / 10, 0), centre + QPoint(view->width() / 10, 0) };
        Zelk::Math::Point ends[2];
        for (int i = 0; i < 2; ++i) {
            ASSERT_TRUE(SurfacePoint(view, clicks[i], ends[i]));
            RightClick(view, clicks[i]);
        }
        ASSERT_EQ(MeasuringOf(*Scene()).GetMeasurements().size(), before + 1);
        EXPECT_GT(ink(view, ends[0], ends[1]), 3) << "the distance's line on its own jaw";
        EXPECT_EQ(ink(six->GetView(c.other), ends[0], ends[1]), 0) << "the distance's line over the other jaw";
        // Undone, pick by pick, so that the next case's views hold its own distance alone.
        for (int i = 0; i < 2; ++i)
            Press(m_window->GetAction(MainWindow::Action::Undo));
        ASSERT_EQ(MeasuringOf(*Scene()).GetMeasurements().size(), before);
    }
}
