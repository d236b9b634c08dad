// The main window on a new project, on the desktop of the run (its size and language chosen by the
// desktop tests): each page fits the screen's free area and shows its texts whole, and so do the
// calculators' help, their edit panels, the dialogs a user opens from them and the help F1 opens;
// no window opens past an edge of the screen.
#include "PopUpDriver.h"
#include "QerdanWindowFixture.h"

#include "programs/Qerdan/QerdanOptions.h"
#include "programs/Qerdan/QerdanOptionsWindow.h"
#include "programs/Qerdan/SpringCalculator.h"
#include "programs/Qerdan/VectorCalcPage.h"
#include "programs/Qerdan/WireCalcPage.h"
#include "programs/Qerdan/WireDialog.h"

#include "programs/Qerdan/QerdanHelp.h"
#include "programs/older/ScreenFit.h"

#include "support/TempDir.h"
#include "support/WholeWindow.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QScreen>
#include <QTableWidget>

#include <cstdlib>

using Qerdan::QerdanMainWindow;
using QerdanTest::ClickTool;

namespace {

class QerdanWindowsOnTheDesktop : public QerdanTest::WindowFixture {
protected:
    void ClickListCell(Qerdan::WorkFrame* frame, int row, int column)
    {
        QTableWidget* list = frame->UnitList();
        ASSERT_LT(row, list->rowCount());
        ASSERT_TRUE(list->isVisible());
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row, column)).center());
    }
    // The pointer leaves the list, which brings back the help of the mode.
    static void LeaveList(Qerdan::WorkFrame* frame)
    {
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(frame->UnitList()->viewport(), &leave);
    }
    void ExpectWindowWhole(const char* step)
    {
        SCOPED_TRACE(step);
        QApplication::processEvents();
        ZelkTest::ExpectWhole(m_window.get());
        // The vector calculator's edit panels, their boxes and bars too, inside the left panel.
        const QWidget* left = m_window->Frame(QerdanMainWindow::kVectorCalculator)->LeftPanel();
        const Qerdan::VectorCalcPage* page = m_window->Calculator();
        for (const QWidget* panel : { page->VectorPanel(), page->MomentPanel(), page->CouplePanel() })
            if (panel->isVisible()) {
                EXPECT_TRUE(left->rect().contains(QRect(panel->mapTo(left, QPoint(0, 0)), panel->size())))
                    << panel->objectName().toStdString() << " out at the foot of a panel " << left->height() << " high";
            }
    }
    // A dialog the trigger opens, checked whole and left with Escape.
    template <class Dialog> void ExpectDialogWhole(const char* name, const std::function<void()>& trigger)
    {
        SCOPED_TRACE(name);
        QerdanTest::WhenShownOf<Dialog>(
            [](Dialog& dialog) {
                ZelkTest::ExpectWhole(&dialog);
                QTest::keyClick(&dialog, Qt::Key_Escape);
            },
            trigger);
    }
};

} // namespace

TEST_F(QerdanWindowsOnTheDesktop, OnTheDesktopOfThisRun)
{
    if (!std::getenv("ZELK_DESKTOP_RUN"))
        GTEST_SKIP() << "run by the desktop tests only";
    ZelkTest::WindowsOnScreenWatch onScreen;
    Older::ScreenFit::KeepWindowsOnScreen(); // as the program does as it starts
    NewProject();
    m_project->scalaImmagine = 10.f;
    m_project->vettoriScala = 1.f;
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
    // The help beside the program, as F1 opens it.
    m_window->SetHelpFile(ZelkTest::ProgramDir() + QLatin1Char('/') + QLatin1String(Qerdan::QerdanHelp::kFileName));
    ZelkTest::ExpectHelpWhole(m_window.get());

    // The vector calculator worked from a couple replacement through its vector and its moment: each
    // help and each edit panel shows whole.
    m_window->DisplayForm(QerdanMainWindow::kVectorCalculator);
    Qerdan::WorkFrame* calculator = m_window->Frame(QerdanMainWindow::kVectorCalculator);
    Qerdan::VectorCalcPage* page = m_window->Calculator();
    QWidget* surface = calculator->Surface();
    ExpectDialogWhole<Qerdan::QerdanPopUp>("project properties",
        [&] { ClickTool(calculator->Tool(QStringLiteral("project_property"))); });
    QerdanTest::WhenShown(
        [](Qerdan::QerdanPopUp& dialog) {
            ZelkTest::ExpectWhole(&dialog);
            QerdanTest::TypeInto(dialog, "txtNomeCalcolo", QStringLiteral("Intrusion"));
            auto* kind = dialog.findChild<QComboBox*>(QStringLiteral("cboTipoCalcolo"));
            ASSERT_NE(kind, nullptr);
            kind->setFocus();
            QTest::keyClick(kind, Qt::Key_End);
            QerdanTest::Press(dialog, QStringLiteral("Ok"));
        },
        [&] { ClickTool(page->Tool(QStringLiteral("object_add"))); });
    ASSERT_NE(page->Calculation(), nullptr);
    ASSERT_EQ(page->Calculation()->tipo, Qerdan::Oggetto::kCoupleReplacement);
    EXPECT_TRUE(page->CouplePanel()->isVisible());
    ExpectWindowWhole("a couple replacement");
    LeaveList(calculator);
    EXPECT_TRUE(page->HelpLine()->text().startsWith(QLatin1String("Add a vector, a moment")));
    ExpectWindowWhole("the calculation's help");
    ASSERT_NO_FATAL_FAILURE(ClickListCell(calculator, 0, 2));
    LeaveList(calculator);
    EXPECT_TRUE(page->HelpLine()->text().startsWith(QLatin1String("To draw a vector")));
    ExpectWindowWhole("the help to draw a vector");
    QerdanTest::DragOnSurface(surface, QPoint(100, 200), QPoint(160, 200));
    ASSERT_TRUE(page->VectorPanel()->isVisible());
    EXPECT_TRUE(page->HelpLine()->text().startsWith(QLatin1String("Existing vectors can be modified")));
    ExpectWindowWhole("the vector's panel and the help to edit it");
    // A moment, in a vector sum of its own.
    QerdanTest::WhenShown(
        [](Qerdan::QerdanPopUp& dialog) {
            QerdanTest::TypeInto(dialog, "txtNomeCalcolo", QStringLiteral("Torque"));
            QerdanTest::Press(dialog, QStringLiteral("Ok"));
        },
        [&] { ClickTool(page->Tool(QStringLiteral("object_add"))); });
    ASSERT_EQ(calculator->UnitList()->rowCount(), 2);
    ASSERT_NO_FATAL_FAILURE(ClickListCell(calculator, 1, 3));
    LeaveList(calculator);
    EXPECT_TRUE(page->HelpLine()->text().startsWith(QLatin1String("To draw a moment")));
    ExpectWindowWhole("the help to draw a moment");
    QerdanTest::WhenShown(
        [](Qerdan::QerdanPopUp& dialog) {
            SCOPED_TRACE("the moment's dialog");
            ZelkTest::ExpectWhole(&dialog);
            QerdanTest::Press(dialog, QStringLiteral("Ok"));
        },
        [&] {
            QerdanTest::SendToSurface(surface, QEvent::MouseMove, QPoint(200, 120), Qt::NoButton, Qt::NoButton);
            QerdanTest::SendToSurface(surface, QEvent::MouseButtonPress, QPoint(200, 120), Qt::LeftButton, Qt::LeftButton);
        });
    QerdanTest::SendToSurface(surface, QEvent::MouseButtonRelease, QPoint(200, 120), Qt::LeftButton, Qt::NoButton);
    ASSERT_TRUE(page->MomentPanel()->isVisible());
    ExpectWindowWhole("the moment's panel");

    // The wire calculator: a bracket's dialog, the wire dialog on two brackets, the spring calculator.
    ClickTool(calculator->Tool(QStringLiteral("calc_wire")));
    ASSERT_EQ(m_window->ShownForm(), QerdanMainWindow::kWireCalculator);
    Qerdan::WorkFrame* wires = m_window->Frame(QerdanMainWindow::kWireCalculator);
    Qerdan::WireCalcPage* wirePage = m_window->WireCalculator();
    for (const QPoint& at : { QPoint(100, 200), QPoint(300, 200) }) {
        ClickTool(wirePage->Tool(QStringLiteral("object_add")));
        QerdanTest::WhenShown(
            [](Qerdan::QerdanPopUp& dialog) {
                ZelkTest::ExpectWhole(&dialog);
                QerdanTest::Press(dialog, QStringLiteral("Ok"));
            },
            [&] {
                QerdanTest::SendToSurface(wires->Surface(), QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton);
                QerdanTest::SendToSurface(wires->Surface(), QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
            });
    }
    ASSERT_EQ(m_project->QerdanBracket().Count(), 2);
    ExpectWindowWhole("two brackets");
    ExpectDialogWhole<Qerdan::WireDialog>("the wire dialog", [&] { ClickTool(wirePage->Tool(QStringLiteral("object_addFilo"))); });
    ExpectDialogWhole<Qerdan::SpringCalculator>("the spring calculator",
        [&] { ClickTool(wirePage->Tool(QStringLiteral("calc_spring"))); });

    // "Program config", each page as its name in the list opens it.
    const QString ini = m_settings.Path() + QStringLiteral("/Byx.ini");
    Qerdan::QerdanOptions options = Qerdan::QerdanOptions::Load(ini);
    Qerdan::QerdanOptionsWindow optionsWindow(options, ini, [](bool) {});
    ASSERT_TRUE(ZelkTest::ShowActive(&optionsWindow));
    auto* pages = optionsWindow.findChild<QListWidget*>();
    ASSERT_NE(pages, nullptr);
    for (int row = 0; row < pages->count(); ++row) {
        SCOPED_TRACE(pages->item(row)->text().toStdString());
        const QRect at = pages->visualItemRect(pages->item(row));
        ASSERT_TRUE(pages->viewport()->rect().contains(at.center())) << "the page's name is out of sight";
        QTest::mouseClick(pages->viewport(), Qt::LeftButton, Qt::NoModifier, at.center());
        ZelkTest::ExpectWhole(&optionsWindow);
    }
    m_dialogs.nextYes = false;
}
