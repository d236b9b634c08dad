#include "MainWindowFixture.h"
#include "ModelFileFixtures.h"

#include "mainwindow/MainWindow.h"

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/applicationsettings/MemorySecretStore.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/studies/Study.h"

#include "support/TempDir.h"

#include <QAction>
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
    m_window->UploadModel();
    ASSERT_EQ(m_dialogs.informations.size(), 1);
    EXPECT_TRUE(m_dialogs.informations.front().contains(QStringLiteral("Log in")));

    Settings::Instance().LoggedIn = true;
    Settings::Instance().UserId = QStringLiteral("17");
    m_window->UploadIPAModel();
    ASSERT_TRUE(WaitForCritical());
    EXPECT_TRUE(m_dialogs.criticals.front().startsWith(QStringLiteral("Error / ")));
}
