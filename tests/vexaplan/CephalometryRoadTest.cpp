// Cephalometry the way a user does it: the tab from the tab selector, the commands that leave it.
#include "MainWindowFileCommandsFixture.h"

#include "zelk/components/BaseViewWidget.h"
#include "zelk/components/GLWidget.h"
#include "zelk/components/TabVisibility.h"

#include <QApplication>
#include <QStackedWidget>
#include <QImage>
#include <QTest>
#include <QToolBar>

#include <cstdlib>
#include <functional>

using Vexa::MainWindow;

namespace {

int Level(QRgb pixel) { return (qRed(pixel) + qGreen(pixel) + qBlue(pixel)) / 3; }

class CephalometryRoadTest : public MainWindowFileCommandsTest {
protected:
    void SetUp() override
    {
        MainWindowFileCommandsTest::SetUp();
        if (HasFatalFailure())
            return;
        m_window->resize(1100, 860);
        m_window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_window.get()));
        QApplication::processEvents();
    }
    QAction* TabButton(const QString& text) const
    {
        for (QAction* action : m_window->GetTabSelector()->actions())
            if (action->text() == text)
                return action;
        return nullptr;
    }
    // The share of the middle of the one view that differs from its corner, the background.
    double CoveredMiddle() const
    {
        Zelk::Components::GLWidget* view = m_window->GetLayout(MainWindow::OneView)->GetViewState().activeGLWidget;
        if (!view)
            return 0.0;
        const QImage image = view->ScreenShot();
        const QRgb background = image.pixel(3, image.height() - 3);
        int covered = 0, counted = 0;
        for (int y = image.height() / 3; y < image.height() * 2 / 3; y += 2)
            for (int x = image.width() / 3; x < image.width() * 2 / 3; x += 2, ++counted)
                covered += std::abs(Level(image.pixel(x, y)) - Level(background)) > 12;
        return counted ? double(covered) / counted : 0.0;
    }
};

} // namespace

TEST_F(CephalometryRoadTest, CommandsThatLeaveTheTabLeaveAViewThatDraws)
{
    QAction* cephalometry = TabButton(QStringLiteral("Cefalometry"));
    ASSERT_NE(cephalometry, nullptr);
    m_window->GetAction(MainWindow::Action::OneView)->trigger();
    m_window->GetAction(MainWindow::Action::ResetView)->trigger();
    const double before = CoveredMiddle();
    ASSERT_GT(before, 0.3) << "the cube fills the middle of the view";

    struct Row {
        const char* name;
        std::function<void()> leave;
    };
    const Row rows[] = {
        { "opening a study", [this] {
             m_dialogs.nextFile = m_studyPath;
             m_dialogs.nextAnswer = Vexa::UserDialogs::Answer::No;
             m_window->GetAction(MainWindow::Action::OpenStudy)->trigger();
         } },
        { "the semi-automatic set-up", [this] {
             m_dialogs.acceptDialogs = true;
             m_window->GetAction(MainWindow::Action::SemiautomaticSetup)->trigger();
         } },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        cephalometry->trigger();
        QApplication::processEvents();
        ASSERT_EQ(m_window->GetCurrentLayout(), m_window->GetLayout(MainWindow::OneView));
        row.leave();
        QApplication::processEvents();
        EXPECT_NE(m_window->GetTabStack()->currentWidget(), m_window->GetTab(MainWindow::CephalometryTab));
        m_window->GetAction(MainWindow::Action::OneView)->trigger();
        m_window->GetAction(MainWindow::Action::ResetView)->trigger();
        EXPECT_GT(CoveredMiddle(), before * 0.8) << "the model is drawn again";
    }
}
