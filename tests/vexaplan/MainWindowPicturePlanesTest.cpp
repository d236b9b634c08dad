// A picture of the case put on a picture plane from the pictures tab's menu is drawn in the 3D
// view where the plane stands; resetting the planes takes it away, undo brings it back, and the
// study file keeps it.
#include "zelk/components/pictures/SinglePictureDelegate.h"
#include "MainWindowFixture.h"

#include "mainwindow/MainWindow.h"

#include "zelk/components/views/BaseViewWidget.h"
#include "zelk/components/views/GLWidget.h"
#include "zelk/components/pictures/PictureListView.h"
#include "zelk/components/tabs/pictures/PictureTabWidget.h"
#include "zelk/geometry/BigImageWithMatrix.h"
#include "zelk/images/InternalImage.h"
#include "zelk/math/Matrix.h"
#include "zelk/math/Point.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QFileInfo>
#include <QImage>
#include <QMenu>
#include <QRect>
#include <QTest>
#include <QTimer>
#include <QToolBar>

#include <gtest/gtest.h>

#include <algorithm>

using Vexa::MainWindow;
using Action = MainWindow::Action;
using Zelk::Components::GLWidget;
using Zelk::Components::PictureListView;
using Zelk::Components::PictureTabWidget;

namespace {

// A picture of one strong colour that nothing else in the view has (the view's frame and corners
// are pink, its axes red, yellow and blue).
bool IsPlaneCyan(QRgb pixel)
{
    return qGreen(pixel) > 120 && qBlue(pixel) > 120 && qRed(pixel) < 60;
}

class MainWindowPicturePlanesTest : public MainWindowFixture {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        OpenWindowWithEmptyStudy(1000, 800);
        QImage cyan(256, 256, QImage::Format_RGB32);
        cyan.fill(QColor(0, 255, 255));
        auto* picture = new Zelk::Images::InternalImage();
        ASSERT_TRUE(picture->LoadFromImage(cyan, L"cyan", L"photo", false, false));
        RecordsOf(Model()).AddInternalImage(picture, nullptr, false);
        m_window->GetStudy()->ComponentsChanged();
        History().Clear();
        ASSERT_TRUE(ShowWindow());
    }
    // The pictures tab through its button in the tab selector, as a user opens it.
    PictureTabWidget* ShowPicturesTab()
    {
        return ShowTabFromSelector<PictureTabWidget>(QStringLiteral("Pictures"), MainWindow::PicturesTab);
    }
    // Clicks the picture at row, right-clicks it and picks the entry of its menu while it is up;
    // false when the menu offers no such entry or offers it disabled.
    bool PickFromPictureMenu(int row, const QString& entry)
    {
        PictureTabWidget* tab = ShowPicturesTab();
        if (!tab)
            return false;
        QWidget* item = tab->GetPictureList()->GetItem(row);
        if (!item)
            return false;
        QTest::mouseClick(item, Qt::LeftButton, Qt::NoModifier, item->rect().center());
        bool picked = false;
        bool answered = false;
        // Looks again until the menu is up, however long the machine takes to show it.
        QTimer chooser;
        QObject::connect(&chooser, &QTimer::timeout, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu || !menu->isVisible())
                return;
            chooser.stop();
            QAction* chosen = nullptr;
            for (QAction* action : menu->actions())
                if (action->text() == entry && action->isEnabled())
                    chosen = action;
            menu->close();
            if (chosen) {
                chosen->trigger();
                picked = true;
            }
            answered = true;
        });
        chooser.start(10);
        const QPoint at = item->rect().center();
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, item->mapToGlobal(at));
        QApplication::sendEvent(item, &event);
        ZelkTest::WaitForEffect([&] { return answered; });
        chooser.stop();
        return picked;
    }
    // The one-view layout looking from the front, the way the View menu sets it.
    GLWidget* FrontView()
    {
        Trigger(Action::OneView);
        Trigger(Action::FrontView);
        GLWidget* view = nullptr;
        ZelkTest::WaitForEffect(
            [&] {
                const Zelk::Components::BaseViewWidget* layout = m_window->GetCurrentLayout();
                view = layout ? layout->GetViewState().activeGLWidget : nullptr;
                return view && view->isVisible();
            });
        return view;
    }
    // Where the background plane's picture (256 pixels, 64 units a side, centred on the plane)
    // lands in the view's frame.
    QRect BackgroundPictureOnScreen(const GLWidget& view, const QSize& frame) const
    {
        const Zelk::OpenGL::BigImageWithMatrix& plane = DisplayOf(Model()).GetSliceFrame(0);
        Zelk::Math::Matrix toScreen;
        view.GetViewMatrix(toScreen, true, true, true);
        int left = frame.width(), right = 0, top = frame.height(), bottom = 0;
        for (float across : { -32.0f, 32.0f })
            for (float up : { -32.0f, 32.0f }) {
                // The tiles lie in the plane's own y = 0 after its turn about z.
                Zelk::Math::Point corner = Zelk::Math::Point(across, 0.0f, up) * plane.GetMatrix();
                corner.Transform(toScreen);
                const int x = int((corner.x + 1) * 0.5f * frame.width());
                const int y = int((1 - corner.y) * 0.5f * frame.height());
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
        return QRect(QPoint(left, top), QPoint(right, bottom));
    }
    struct CyanCount {
        int inside = 0, insideSamples = 0, outside = 0;
    };
    // Cyan pixels inside the picture's place (its rim left out) and beyond it.
    CyanCount CountCyan(GLWidget& view)
    {
        const QImage frame = view.ScreenShot();
        CyanCount count;
        if (frame.isNull())
            return count;
        const QRect place = BackgroundPictureOnScreen(view, frame.size());
        const QRect core = place.adjusted(4, 4, -4, -4);
        const QRect around = place.adjusted(-4, -4, 4, 4);
        for (int y = 0; y < frame.height(); y += 2)
            for (int x = 0; x < frame.width(); x += 2) {
                const bool cyan = IsPlaneCyan(frame.pixel(x, y));
                if (core.contains(x, y)) {
                    ++count.insideSamples;
                    count.inside += cyan;
                } else if (!around.contains(x, y)) {
                    count.outside += cyan;
                }
            }
        return count;
    }
    // The window and its views may still settle (the tabs' panel widens, the window system answers)
    // when a frame is taken: each check waits for its picture and judges the last one taken.
    static bool Drawn(const CyanCount& count)
    {
        return count.insideSamples > 100 && count.inside > count.insideSamples * 9 / 10 && count.outside == 0;
    }
    void ExpectDrawn(GLWidget& view, const char* when)
    {
        SCOPED_TRACE(when);
        CyanCount count;
        ZelkTest::WaitForEffect([&] { return Drawn(count = CountCyan(view)); });
        ASSERT_GT(count.insideSamples, 100) << "the plane's place lies in the view";
        EXPECT_GT(count.inside, count.insideSamples * 9 / 10);
        EXPECT_EQ(count.outside, 0);
    }
    void ExpectNotDrawn(GLWidget& view, const char* when)
    {
        SCOPED_TRACE(when);
        CyanCount count;
        ZelkTest::WaitForEffect([&] { count = CountCyan(view); return count.inside + count.outside == 0; });
        EXPECT_EQ(count.inside + count.outside, 0);
    }
};

} // namespace

TEST_F(MainWindowPicturePlanesTest, BackgroundPictureIsDrawnUntilResetAndKeptInTheStudyFile)
{
    GLWidget* view = FrontView();
    ASSERT_NE(view, nullptr);
    ExpectNotDrawn(*view, "no picture on a plane");

    ASSERT_TRUE(PickFromPictureMenu(0, QStringLiteral("Background")));
    ASSERT_EQ(ParametersOf(Model()).GetParameters().picturePlaneIndices[0], 0);
    ExpectDrawn(*view, "on the background plane");

    ASSERT_TRUE(PickFromPictureMenu(0, QStringLiteral("Reset picture planes")));
    ExpectNotDrawn(*view, "after the reset");
    Trigger(Action::Undo);
    ExpectDrawn(*view, "the reset undone");

    const QString path = m_dir.FilePath(QStringLiteral("planes.vexa"));
    m_dialogs.nextSaveFile = path;
    Trigger(Action::SaveStudyAs);
    ASSERT_TRUE(m_dialogs.criticals.isEmpty()) << m_dialogs.criticals.join('\n').toStdString();
    ASSERT_TRUE(QFileInfo::exists(path));
    Trigger(Action::CloseStudy);
    ASSERT_EQ(m_window->GetStudy(), nullptr);
    m_dialogs.nextFile = path;
    Trigger(Action::OpenStudy);
    ASSERT_NE(m_window->GetStudy(), nullptr);
    ASSERT_TRUE(m_dialogs.criticals.isEmpty()) << m_dialogs.criticals.join('\n').toStdString();
    view = FrontView();
    ASSERT_NE(view, nullptr);
    ExpectDrawn(*view, "the study saved and opened again");
}

// Removing the picture from the case takes it off its plane and out of the view.
TEST_F(MainWindowPicturePlanesTest, RemovedPictureLeavesItsPlaneEmpty)
{
    GLWidget* view = FrontView();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(PickFromPictureMenu(0, QStringLiteral("Background")));
    ExpectDrawn(*view, "on the background plane");
    m_dialogs.nextYes = true;
    ASSERT_TRUE(PickFromPictureMenu(0, QStringLiteral("Remove picture")));
    ASSERT_TRUE(RecordsOf(Model()).GetInternalImages().empty());
    ExpectNotDrawn(*view, "the picture removed");
    Trigger(Action::Undo);
    ExpectDrawn(*view, "the removal undone");
}
