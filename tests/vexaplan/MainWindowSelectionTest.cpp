// A tooth picked with the mouse in the window's views is drawn as the selection in every layout.
#include "MainWindowFixture.h"

#include "mainwindow/MainWindow.h"

#include "zelk/components/views/BaseViewWidget.h"
#include "zelk/components/views/GLWidget.h"
#include "zelk/geometry/OwnedScene.h"
#include "zelk/geometry/SceneAllInterfaces.h"
#include "zelk/geometry/GeometryObject.h"

#include "components/views/ViewFixtures.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>

using Vexa::MainWindow;
using Action = MainWindow::Action;

namespace {

// FDI 11 and 21: two upper incisors.
constexpr int kTooth11 = 11 * 256;
constexpr int kTooth21 = 21 * 256;

// Pixels of the selection outline's green.
int OutlinePixels(const QImage& image, const QRect& area)
{
    int count = 0;
    const QRect inside = area.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            count += std::abs(c.red() - 102) < 24 && std::abs(c.green() - 178) < 24 && std::abs(c.blue() - 102) < 24;
        }
    return count;
}

class MainWindowSelectionTest : public MainWindowFixture {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        Settings::Instance().SetDefaults();
        OpenWindow(1200, 900);
        ASSERT_TRUE(ShowWindow());
    }
    // Two separated teeth, grouped as often as asked: twice nests them as the "group" commands do.
    void OpenTeethCase(int groupings)
    {
        auto* study = new Zelk::Studies::Study(true);
        Zelk::Geometry::Geometry& scene = *study->GetCurrentGeometry();
        const Zelk::Geometry::Color white(1, 1, 1, 1);
        ViewFixtures::AddBox(scene, kTooth11, ViewFixtures::Point(-6, 0, 0), 3.0f, white);
        ViewFixtures::AddBox(scene, kTooth21, ViewFixtures::Point(6, 0, 0), 3.0f, white);
        for (int i = 0; i < groupings; ++i)
            ASSERT_TRUE(ItemsOf(scene).CreateGroup(true, false));
        m_window->SetCurrentStudy(study, 0);
        History().Clear();
        QApplication::processEvents();
    }
    // Where the tooth's centre lies in the view.
    static QPoint ToothPixel(Zelk::Components::GLWidget& view, const Zelk::Geometry::Geometry& scene, int type)
    {
        const Zelk::Geometry::GeometryObject* tooth = ItemsOf(scene).GetGeometryObjectOfType(type);
        Zelk::Math::Point centre = (tooth->GetBoundBox().min + tooth->GetBoundBox().max) * 0.5f;
        Zelk::Math::Matrix matrix;
        view.GetViewMatrix(matrix, true, true, true);
        centre.Transform(matrix);
        return ZelkTest::NearestPixel(view, centre);
    }
    // In each layout chosen from the View menu: a right click on tooth 11 selects it, or its
    // outermost group, and the selection is outlined where nothing was before.
    void ExpectRightClickOutlinesInEveryLayout(bool selectsGroup)
    {
        Zelk::Geometry::Geometry& scene = Model();
        QMenu* viewMenu = m_window->findChild<QMenu*>(QStringLiteral("ViewMenu"));
        ASSERT_NE(viewMenu, nullptr);
        for (const Action layout : { Action::SixView, Action::FourView, Action::OneView, Action::DoubleView,
                 Action::OcclusionView }) {
            QAction* command = m_window->GetAction(layout);
            SCOPED_TRACE(command->text().toStdString());
            ASSERT_TRUE(viewMenu->actions().contains(command));
            ASSERT_TRUE(command->isEnabled());
            command->trigger();
            QApplication::processEvents();
            QTest::qWait(20);
            Zelk::Components::BaseViewWidget* shown = m_window->GetCurrentLayout();
            ASSERT_NE(shown, nullptr);
            Zelk::Components::GLWidget* view = shown->GetViewState().activeGLWidget;
            ASSERT_NE(view, nullptr);
            view->SetViewDirection(Zelk::Components::GLWidget::Front, true);

            ItemsOf(scene).SelectGeometryItem(-1, true, nullptr);
            const QPoint at = ToothPixel(*view, scene, kTooth11);
            const QRect around(at - QPoint(view->width() / 3, view->height() / 3),
                QSize(2 * view->width() / 3, 2 * view->height() / 3));
            EXPECT_EQ(OutlinePixels(view->ScreenShot(), around), 0) << "nothing selected, nothing outlined";

            QTest::mousePress(view, Qt::RightButton, Qt::NoModifier, at);
            QTest::mouseRelease(view, Qt::RightButton, Qt::NoModifier, at);
            QApplication::processEvents();
            EXPECT_EQ(ParametersOf(scene).GetParameters().selectionIsObject, !selectsGroup);
            // A busy machine may still be settling the layout's sizes: look where the tooth is now.
            const QPoint now = ToothPixel(*view, scene, kTooth11);
            const QRect aroundNow(now - QPoint(view->width() / 3, view->height() / 3),
                QSize(2 * view->width() / 3, 2 * view->height() / 3));
            EXPECT_GT(OutlinePixels(view->ScreenShot(), aroundNow), 20) << "the selection is outlined";
        }
    }
};

} // namespace

TEST_F(MainWindowSelectionTest, RightClickedToothIsOutlinedInEveryLayout)
{
    OpenTeethCase(0);
    ExpectRightClickOutlinesInEveryLayout(false);
}

TEST_F(MainWindowSelectionTest, RightClickedToothOfNestedGroupsOutlinesTheOutermostGroup)
{
    OpenTeethCase(2);
    ExpectRightClickOutlinesInEveryLayout(true);
}
