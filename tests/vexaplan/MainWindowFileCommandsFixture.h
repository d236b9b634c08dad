#pragma once

#include "FakeUserDialogs.h"
#include "ModelFileFixtures.h"

#include "mainwindow/MainWindow.h"

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/applicationsettings/MemorySecretStore.h"
#include "zelk/history/HistoryManager.h"

#include "support/TempDir.h"

#include <QAction>

#include <gtest/gtest.h>

#include <memory>

// A main window with its documents in a folder of the test and the cube study open.
class MainWindowFileCommandsTest : public ::testing::Test {
protected:
    using Settings = Zelk::ApplicationSettings::ApplicationSettings;

    void SetUp() override
    {
        ASSERT_TRUE(m_dir.IsValid());
        Settings& settings = Settings::Instance();
        settings.SetDocumentsDirectory(m_dir.FilePath(QStringLiteral("documents")).toStdWString());
        settings.SetSecretStore(&m_secrets);
        m_window = std::make_unique<Vexa::MainWindow>();
        m_studyPath = m_dir.FilePath(QStringLiteral("case.vexa"));
        ASSERT_TRUE(ModelFileFixtures::WriteStudyFile(m_studyPath, ModelFileFixtures::Cube {}));
        m_dialogs.nextFile = m_studyPath;
        m_window->GetAction(Vexa::MainWindow::Action::OpenStudy)->trigger();
        ASSERT_NE(m_window->GetStudy(), nullptr);
        m_dialogs.captions.clear();
    }
    void TearDown() override
    {
        m_window.reset();
        Zelk::History::HistoryManager::Instance().Clear();
        Settings& settings = Settings::Instance();
        settings.LoggedIn = false;
        settings.UserId.clear();
        settings.SetSecretStore(nullptr);
        settings.SetDocumentsDirectory(std::wstring());
    }

    ZelkTest::TempDir m_dir;
    Zelk::ApplicationSettings::MemorySecretStore m_secrets;
    FakeUserDialogs m_dialogs;
    std::unique_ptr<Vexa::MainWindow> m_window;
    QString m_studyPath;
};
