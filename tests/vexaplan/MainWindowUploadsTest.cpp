#include "MainWindowFixture.h"
#include "ModelFileFixtures.h"

#include "mainwindow/MainWindow.h"

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/applicationsettings/MemorySecretStore.h"
#include "zelk/components/window/AccountDialog.h"
#include "zelk/components/window/FTPManagementDialog.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/studies/Study.h"

#include "support/TempDir.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QProgressDialog>
#include <QTcpServer>
#include <QTest>

#include <gtest/gtest.h>

using Settings = Zelk::ApplicationSettings::ApplicationSettings;
using Vexa::MainWindow;

namespace {

class MainWindowUploadsTest : public MainWindowFixture {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        Settings& settings = Settings::Instance();
        // A port nobody listens on: the order server refuses at once.
        QTcpServer probe;
        ASSERT_TRUE(probe.listen(QHostAddress::LocalHost));
        settings.orderServerHost = QStringLiteral("127.0.0.1");
        // The test server speaks plain FTP.
        settings.orderServerAllowPlain = true;
        settings.orderServerPort = probe.serverPort();
        probe.close();
        OpenWindow(0);
        const QString path = m_dir.FilePath(QStringLiteral("case.vexa"));
        ASSERT_TRUE(ModelFileFixtures::WriteStudyFile(path, ModelFileFixtures::Cube {}));
        m_dialogs.nextFile = path;
        m_window->GetAction(MainWindow::Action::OpenStudy)->trigger();
        ASSERT_NE(m_window->GetStudy(), nullptr);
    }
    void TearDown() override
    {
        m_window.reset();
        Settings& settings = Settings::Instance();
        settings.orderServerHost.clear();
        settings.orderServerAllowPlain = false;
        settings.orderServerPort = 21;
        settings.LoggedIn = false;
        settings.UserId.clear();
        MainWindowFixture::TearDown();
    }
    bool WaitForCritical()
    {
        for (int i = 0; i < 200 && m_dialogs.criticals.isEmpty(); ++i)
            QTest::qWait(50);
        return !m_dialogs.criticals.isEmpty();
    }

};

} // namespace

TEST(MainWindowModelNumber, DigitsOfTheLaboratoryText)
{
    EXPECT_EQ(MainWindow::GetModelNumber(L"Lab 12-ab 345 X"), QStringLiteral("12345"));
    EXPECT_EQ(MainWindow::GetModelNumber(L"no digits"), QString());
    EXPECT_EQ(MainWindow::GetModelNumber(L""), QString());
}

TEST_F(MainWindowUploadsTest, AccountEntryOfTheMenuBarShowsTheAccountDialog)
{
    QAction* entry = nullptr;
    for (QAction* action : m_window->menuBar()->actions())
        if (action->text().remove(QLatin1Char('&')) == QStringLiteral("Account"))
            entry = action;
    ASSERT_NE(entry, nullptr);
    ASSERT_TRUE(entry->isEnabled());
    entry->trigger();
    ASSERT_EQ(m_dialogs.shownDialogs.size(), 1);
    auto* account = qobject_cast<Zelk::Components::AccountDialog*>(m_dialogs.shownDialogs.first().data());
    ASSERT_NE(account, nullptr);
    EXPECT_FALSE(account->IsLoginOnly());
    EXPECT_EQ(account->windowModality(), Qt::ApplicationModal);
    // It goes once it has finished.
    account->reject();
    EXPECT_TRUE(QTest::qWaitFor([&] { return m_dialogs.shownDialogs.first().isNull(); }, 5000));
}

// The Tools menu's management entry, or null.
QAction* ManagementEntry(MainWindow& window)
{
    for (QAction* menu : window.menuBar()->actions()) {
        if (!menu->menu() || menu->menu()->objectName() != QStringLiteral("ToolsMenu"))
            continue;
        for (QAction* action : menu->menu()->actions())
            if (action->text() == QStringLiteral("Open management dialog"))
                return action;
    }
    return nullptr;
}

TEST_F(MainWindowUploadsTest, ManagementDialogIsOfferedOnlyWithTheOrderServerAccount)
{
    // No account user: the entry is there but hidden.
    QAction* hidden = ManagementEntry(*m_window);
    ASSERT_NE(hidden, nullptr);
    EXPECT_FALSE(hidden->isVisible());

    Settings::Instance().orderServerUser = QStringLiteral("staff");
    OpenWindow(0);
    QAction* entry = ManagementEntry(*m_window);
    ASSERT_NE(entry, nullptr);
    ASSERT_TRUE(entry->isVisible() && entry->isEnabled());
    entry->trigger();
    entry->trigger();
    ASSERT_EQ(m_dialogs.shownDialogs.size(), 2);
    auto* dialog = qobject_cast<Zelk::Components::FTPManagementDialog*>(m_dialogs.shownDialogs.first().data());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(m_dialogs.shownDialogs.at(1).data(), dialog);
    EXPECT_EQ(dialog->parent(), nullptr);

    // Closing the main window takes the dialog with it.
    QPointer<QDialog> watched(dialog);
    m_window->close();
    EXPECT_TRUE(QTest::qWaitFor([&] { return watched.isNull(); }, 5000));
    Settings::Instance().orderServerUser.clear();
}

TEST_F(MainWindowUploadsTest, ClientIdIsAskedAgainAndConfirmed)
{
    // Empty twice, then a number the user does not confirm: nothing is uploaded.
    m_dialogs.textAnswers = { { true, QString() }, { true, QStringLiteral("  ") }, { true, QStringLiteral("4711") } };
    m_dialogs.nextYes = false;
    m_window->UploadModelForClientToCheck();
    ASSERT_EQ(m_dialogs.questions.size(), 4);
    EXPECT_TRUE(m_dialogs.questions.last().contains(QStringLiteral("4711")));
    EXPECT_FALSE(m_window->GetProgressDialog()->isVisible());
    QTest::qWait(200);
    EXPECT_TRUE(m_dialogs.criticals.isEmpty());

    // Cancel ends the command too.
    m_dialogs.questions.clear();
    m_window->UploadModelForClientToCheck();
    EXPECT_EQ(m_dialogs.questions.size(), 1);
    EXPECT_FALSE(m_window->GetProgressDialog()->isVisible());

    // Confirmed: the upload runs on its thread and its failure is shown.
    m_dialogs.textAnswers = { { true, QStringLiteral("4711") } };
    m_dialogs.nextYes = true;
    m_window->UploadModelForClientToCheck();
    ASSERT_TRUE(WaitForCritical());
    EXPECT_TRUE(m_dialogs.criticals.front().startsWith(QStringLiteral("Error / ")));
    EXPECT_FALSE(m_window->GetProgressDialog()->isVisible());
}

TEST_F(MainWindowUploadsTest, OrderUploadNeedsTheLogIn)
{
    // Logged out: the account dialog asks for the log-in alone; closing it uploads nothing.
    bool loginOnly = false;
    m_dialogs.acceptDialogs = false;
    m_dialogs.beforeAccept = [&](QDialog* dialog) {
        auto* account = qobject_cast<Zelk::Components::AccountDialog*>(dialog);
        loginOnly = account && account->IsLoginOnly() && account->parent() == m_window.get();
    };
    m_window->UploadModel();
    EXPECT_EQ(m_dialogs.dialogsRun, 1);
    EXPECT_TRUE(loginOnly);
    EXPECT_FALSE(m_window->GetProgressDialog()->isVisible());
    m_dialogs.beforeAccept = nullptr;
    m_dialogs.acceptDialogs = true;

    Settings::Instance().LoggedIn = true;
    Settings::Instance().UserId = QStringLiteral("17");
    m_window->UploadIPAModel();
    ASSERT_TRUE(WaitForCritical());
    EXPECT_TRUE(m_dialogs.criticals.front().startsWith(QStringLiteral("Error / ")));
}
