// Modal windows stay with the window they were opened from: each kind the programs open, made with a
// parent, without one, or from another modal window, is transient for a shown window and offers no
// minimise button; other windows are left as they are.
#include "zelk/utils/ModalWindowGuard.h"

#include "support/ActiveWindow.h"

#include <QApplication>
#include <QDialog>
#include <QMainWindow>
#include <QMessageBox>
#include <QPointer>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QProgressDialog>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <QWizard>

#include <gtest/gtest.h>

#include <functional>

namespace {

using Zelk::Utils::ModalWindowGuard;

// What a modal window was shown with, read while its loop runs.
struct Shown {
    QString className;
    const QWindow* transientParent = nullptr;
    Qt::WindowFlags flags;
    Qt::WindowFlags widgetFlags;
};

// Runs open, which enters a modal loop, and reads the modal window it shows before closing it.
Shown WhileModal(const std::function<void()>& open)
{
    Shown shown;
    QTimer::singleShot(0, [&shown] {
        QWidget* modal = nullptr;
        (void)QTest::qWaitFor([&] { return (modal = QApplication::activeModalWidget()) != nullptr; }, 10000);
        if (!modal)
            return;
        shown.className = QLatin1String(modal->metaObject()->className());
        shown.transientParent = modal->windowHandle() ? modal->windowHandle()->transientParent() : nullptr;
        shown.flags = modal->windowHandle() ? modal->windowHandle()->flags() : Qt::WindowFlags();
        shown.widgetFlags = modal->windowFlags();
        modal->close();
    });
    open();
    return shown;
}

class ModalWindowGuardTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ModalWindowGuard::Install();
        m_main.setWindowTitle(QStringLiteral("Main"));
        m_main.resize(400, 300);
        ASSERT_TRUE(ZelkTest::ShowActive(&m_main));
    }
    void ExpectKept(const Shown& shown, const QWindow* opener) const
    {
        SCOPED_TRACE(shown.className.toStdString());
        EXPECT_EQ(shown.transientParent, opener);
        EXPECT_FALSE(shown.flags.testFlag(Qt::WindowMinimizeButtonHint));
        EXPECT_TRUE(shown.flags.testFlag(Qt::WindowCloseButtonHint));
        // The widget tells what its window has.
        EXPECT_EQ(shown.widgetFlags, shown.flags);
    }
    QMainWindow m_main;
};

// Each kind of modal window, made without a parent as the older code makes them, with a minimise
// button asked for where the kind allows it.
TEST_F(ModalWindowGuardTest, ParentlessModalWindowsStayWithTheMainWindow)
{
    const std::function<void()> kinds[] = {
        [] {
            QDialog dialog(nullptr, Qt::Dialog | Qt::WindowMinMaxButtonsHint);
            dialog.exec();
        },
        [] { QMessageBox::warning(nullptr, QStringLiteral("Warning"), QStringLiteral("Text")); },
        [] {
            QPrinter printer(QPrinter::ScreenResolution);
            QPrintPreviewDialog preview(&printer, nullptr);
            preview.exec();
        },
        [] {
            QWizard wizard;
            wizard.addPage(new QWizardPage);
            wizard.exec();
        },
        [] {
            QProgressDialog progress(QStringLiteral("Working"), QString(), 0, 0);
            progress.setWindowModality(Qt::ApplicationModal);
            progress.setMinimumDuration(0);
            progress.exec();
        },
    };
    for (const auto& open : kinds)
        ExpectKept(WhileModal(open), m_main.windowHandle());

    // A plain window made modal, shown with no loop of its own.
    QWidget window(nullptr, Qt::Window);
    window.setWindowModality(Qt::ApplicationModal);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(window.windowHandle()->transientParent(), m_main.windowHandle());
    EXPECT_EQ(window.windowHandle()->type(), Qt::Dialog);
    EXPECT_TRUE(window.windowHandle()->flags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_FALSE(window.windowHandle()->flags().testFlag(Qt::WindowMinimizeButtonHint));
}

TEST(ModalWindowFlagsTest, OnlyTheMinimiseButtonGoesFromAWindowsOwnChoice)
{
    EXPECT_EQ(ModalWindowGuard::ModalFlags(Qt::Window),
        Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
            | Qt::WindowCloseButtonHint | Qt::WindowMaximizeButtonHint);
    // A window that chose its own buttons keeps them, but for the minimise button.
    EXPECT_EQ(ModalWindowGuard::ModalFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                  | Qt::WindowMinimizeButtonHint),
        Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    EXPECT_EQ(ModalWindowGuard::ModalFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
        Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    // A main window's flags given to a preview, as the older code does.
    EXPECT_EQ(ModalWindowGuard::ModalFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                  | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint),
        Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
            | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
}

// A question asked from a modal dialog stands on that dialog, not behind it on the main window.
TEST_F(ModalWindowGuardTest, AWindowOpenedFromAModalDialogStaysWithTheDialog)
{
    QDialog first(nullptr);
    first.setWindowTitle(QStringLiteral("First"));
    Shown second;
    QTimer::singleShot(0, [&] {
        (void)QTest::qWaitFor([&] { return QApplication::activeModalWidget() == &first; }, 10000);
        second = WhileModal([] { QMessageBox::question(nullptr, QStringLiteral("Sure?"), QStringLiteral("Text")); });
        first.close();
    });
    first.exec();
    ExpectKept(second, first.windowHandle());
}

// A dialog made with a shown parent keeps it; one whose parent is hidden stands on the shown window.
TEST_F(ModalWindowGuardTest, AParentsWindowIsKeptWhileShown)
{
    QWidget other(nullptr, Qt::Window);
    other.setWindowTitle(QStringLiteral("Other"));
    other.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&other));
    ExpectKept(WhileModal([&] {
        QDialog dialog(&other);
        dialog.exec();
    }),
        other.windowHandle());
    other.hide();
    ExpectKept(WhileModal([&] {
        QDialog dialog(&other);
        dialog.exec();
    }),
        m_main.windowHandle());
}

TEST_F(ModalWindowGuardTest, WindowsThatAreNotModalAreLeftAsTheyAre)
{
    QWidget tool(nullptr, Qt::Window | Qt::WindowMinimizeButtonHint);
    tool.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tool));
    EXPECT_EQ(tool.windowHandle()->transientParent(), nullptr);
    EXPECT_TRUE(tool.windowHandle()->flags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(ModalWindowGuard::Keep(&tool));
    EXPECT_FALSE(ModalWindowGuard::Keep(nullptr));
}

// The window manager minimising a modal dialog or its owner (openbox takes both down together) would
// leave the program with nothing to answer: both come back at once, the dialog in front; a non-modal
// window minimised stays so.
TEST_F(ModalWindowGuardTest, AMinimisedModalDialogComesBackWithItsOwner)
{
    const struct {
        const char* what;
        bool dialog, owner;
    } rows[] = {
        { "both, as openbox does it", true, true },
        { "the dialog alone", true, false },
        { "the owner alone", false, true },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        QDialog dialog(&m_main);
        dialog.setWindowTitle(QStringLiteral("Question"));
        bool back = false;
        QTimer::singleShot(0, [&] {
            (void)QTest::qWaitFor([&] { return QApplication::activeModalWidget() == &dialog; }, 10000);
            if (row.owner)
                m_main.setWindowState(m_main.windowState() | Qt::WindowMinimized);
            if (row.dialog)
                dialog.setWindowState(dialog.windowState() | Qt::WindowMinimized);
            back = QTest::qWaitFor([&] { return !m_main.isMinimized() && !dialog.isMinimized(); }, ZelkTest::kEffectWaitMs);
            dialog.close();
        });
        dialog.exec();
        EXPECT_TRUE(back) << "owner minimised: " << m_main.isMinimized() << ", dialog minimised: " << dialog.isMinimized();
        m_main.setWindowState(m_main.windowState() & ~Qt::WindowMinimized);
    }
    QWidget tool(nullptr, Qt::Window | Qt::WindowMinimizeButtonHint);
    tool.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tool));
    tool.setWindowState(Qt::WindowMinimized);
    QCoreApplication::processEvents();
    EXPECT_FALSE(ModalWindowGuard::KeepInView(&tool));
    EXPECT_TRUE(tool.isMinimized());
}

// With nothing else shown there is no window to stand on.
TEST(ModalWindowGuardAloneTest, NoOpenerWhileNoOtherWindowIsShown)
{
    QDialog dialog;
    EXPECT_EQ(ModalWindowGuard::Opener(&dialog), nullptr);
    EXPECT_EQ(ModalWindowGuard::Opener(nullptr), nullptr);
}

} // namespace
