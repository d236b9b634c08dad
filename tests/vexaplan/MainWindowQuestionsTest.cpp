/*
 * Puts questions to the main window while a scripted dialog object answers in the user's place,
 * then compares the signals the window emits with the texts that object recorded. Each test loads
 * the answers before it makes the call. Results are read straight after the call, with no wait for
 * events, so the window has to answer before the call returns. The report cell helpers are static
 * and are tested without a window.
 */
#include "MainWindowFixture.h"

#include "mainwindow/MainWindow.h"

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/applicationsettings/MemorySecretStore.h"

#include "support/TempDir.h"

#include <QAction>
#include <QFile>
#include <QSignalSpy>

#include <gtest/gtest.h>

using Settings = Zelk::ApplicationSettings::ApplicationSettings;
using Vexa::MainWindow;

namespace {

class MainWindowQuestionsTest : public MainWindowFixture {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        OpenWindow(0);
    }
};

} // namespace

TEST_F(MainWindowQuestionsTest, YesNoQuestionAnswersWithTheChoice)
{
    QSignalSpy answers(m_window.get(), &MainWindow::UserYesNoResponse);
    m_dialogs.nextYes = true;
    m_window->OnUserAskYesNoQuestion(QStringLiteral("Replace the order?"));
    m_dialogs.nextYes = false;
    m_window->OnUserAskYesNoQuestion(QStringLiteral("Replace the order?"));
    // Stops the test here if a signal is missing, since at(1) below needs two entries.
    ASSERT_EQ(answers.count(), 2);
    EXPECT_TRUE(answers.at(0).at(0).toBool());
    EXPECT_FALSE(answers.at(1).at(0).toBool());
    EXPECT_EQ(m_dialogs.questions.front(), QStringLiteral("Question / Replace the order?"));
}

TEST_F(MainWindowQuestionsTest, TextQuestionIsAskedAgainUntilATextOrACancel)
{
    QSignalSpy answers(m_window.get(), &MainWindow::UserTextRespone);
    // Two accepted but empty texts each bring the question back, so the third prompt yields "order
    // 7": three prompts, one signal.
    m_dialogs.textAnswers = { { true, QString() }, { true, QString() }, { true, QStringLiteral("order 7") } };
    m_window->OnUserAskTextQuestion(QStringLiteral("Order name?"));
    EXPECT_EQ(m_dialogs.questions.size(), 3);
    // Cancelling ends the loop with an empty answer, and the text typed before it is dropped.
    m_dialogs.textAnswers = { { true, QString() }, { false, QStringLiteral("typed then cancelled") } };
    m_window->OnUserAskTextQuestion(QStringLiteral("Order name?"));
    ASSERT_EQ(answers.count(), 2);
    EXPECT_EQ(answers.at(0).at(0).toString(), QStringLiteral("order 7"));
    EXPECT_EQ(answers.at(1).at(0).toString(), QString());
}

TEST_F(MainWindowQuestionsTest, MissingInstructionsAreReported)
{
    if (QFile::exists(MainWindow::GetInstructionsPath()))
        GTEST_SKIP() << "a document lies beside the test program";
    m_window->GetAction(MainWindow::Action::OpenPDFWithInstructions)->trigger();
    ASSERT_EQ(m_dialogs.criticals.size(), 1);
    EXPECT_TRUE(m_dialogs.criticals.front().contains(QStringLiteral("Vexaplan-instrukcja.pdf")));
}

TEST(MainWindowReportCells, CountsAndDashes)
{
    // -1 marks a count that is not known, while 0 is a real count and is printed.
    EXPECT_EQ(MainWindow::FormatCountOrDash(-1), QStringLiteral("-"));
    EXPECT_EQ(MainWindow::FormatCountOrDash(0), QStringLiteral("0"));
    EXPECT_EQ(MainWindow::FormatCountOrDash(42), QStringLiteral("42"));
    int sum = 5;
    // The sum stays 5 after -1, then 5 + 0 + 3 gives 8.
    MainWindow::AddIfNotNegative(sum, -1);
    EXPECT_EQ(sum, 5);
    MainWindow::AddIfNotNegative(sum, 0);
    MainWindow::AddIfNotNegative(sum, 3);
    EXPECT_EQ(sum, 8);
}
