// The main window on a new project, on the desktop of the run (its size and language chosen by the
// desktop tests): each page fits the screen's free area and shows its texts whole.
#include "QerdanWindowFixture.h"

#include "support/WholeWindow.h"

#include <QScreen>

#include <cstdlib>

using Qerdan::QerdanMainWindow;

namespace {

class QerdanWindowsOnTheDesktop : public QerdanTest::WindowFixture {};

} // namespace

TEST_F(QerdanWindowsOnTheDesktop, OnTheDesktopOfThisRun)
{
    if (!std::getenv("ZELK_DESKTOP_RUN"))
        GTEST_SKIP() << "run by the desktop tests only";
    NewProject();
    m_window = std::make_unique<QerdanMainWindow>();
    m_window->SetProject(m_project.get());
    m_window->showMaximized();
    ASSERT_TRUE(ZelkTest::ShowActive(m_window.get()));
    // With no window manager to maximize it, the window takes the free area as one would, under a
    // title bar as tall as openbox's.
    m_window->setGeometry(m_window->screen()->availableGeometry().adjusted(0, 20, 0, 0));
    QApplication::processEvents();
    for (int form : { QerdanMainWindow::kBrowser, QerdanMainWindow::kPaint, QerdanMainWindow::kDraw, QerdanMainWindow::kAnalysis,
             QerdanMainWindow::kVectorCalculator, QerdanMainWindow::kWireCalculator, QerdanMainWindow::kInfo }) {
        SCOPED_TRACE(form);
        m_window->DisplayForm(form);
        ASSERT_EQ(m_window->ShownForm(), form);
        QApplication::processEvents();
        ZelkTest::ExpectWhole(m_window.get());
    }
    m_dialogs.nextYes = false;
}
