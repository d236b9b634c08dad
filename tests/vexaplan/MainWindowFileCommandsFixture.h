/*
 * Opens a freshly written cube study through the window's own command, so that a test starts with
 * a current study, and clears the login fields of the shared settings before the base fixture
 * closes the window.
 */
#pragma once

#include "MainWindowFixture.h"
#include "ModelFileFixtures.h"

#include <QAction>

// The window with the cube study opened through "Open study", as a user would have it.
class MainWindowFileCommandsTest : public MainWindowFixture {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        if (HasFatalFailure())
            return;
        OpenWindow();
        m_studyPath = m_dir.FilePath(QStringLiteral("case.vexa"));
        ASSERT_TRUE(ModelFileFixtures::WriteStudyFile(m_studyPath, ModelFileFixtures::Cube {}));
        m_dialogs.nextFile = m_studyPath;
        m_window->GetAction(Vexa::MainWindow::Action::OpenStudy)->trigger();
        ASSERT_NE(m_window->GetStudy(), nullptr);
        // Drops captions left by the opening.
        m_dialogs.captions.clear();
    }
    void TearDown() override
    {
        Settings& settings = Settings::Instance();
        settings.LoggedIn = false;
        settings.UserId.clear();
        MainWindowFixture::TearDown();
    }

    QString m_studyPath;
};
