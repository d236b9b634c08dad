#include "programs/Byx/ByxErrorReport.h"
#include "programs/Byx/Startup.h"

#include "programs/older/ErrorReport.h"
#include "programs/older/ErrorReportWindow.h"
#include "programs/older/IniFile.h"
#include "programs/older/LanguageTable.h"
#include "programs/older/SettingsFolder.h"

#include "support/FakeUserDialogs.h"
#include "support/TempDir.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using Byx::Startup;

// Settings in a folder of their own for each test.
class StartupTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_oldConfig = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", m_config.Path().toLocal8Bit());
    }
    void TearDown() override
    {
        qputenv("XDG_CONFIG_HOME", m_oldConfig);
        Older::ErrorReport::SetHandlingOn(false);
        Older::ErrorReport::Configure(Older::ErrorReportSettings());
        Older::LanguageTable::SetCode(QStringLiteral("EN"));
    }
    QByteArray m_oldConfig;
    ZelkTest::TempDir m_config;
    ZelkTest::TempDir m_program;
    FakeUserDialogs m_dialogs;
};

TEST_F(StartupTest, FirstStartCopiesTheFilesAndLaterStartsKeepThem)
{
    m_program.WriteFile(QStringLiteral("Byx.ini"), "[Opzioni]\r\nLingua=IT\r\n");
    Byx::OptionsRecord options;
    ASSERT_TRUE(Startup::Run(m_program.Path(), options));
    EXPECT_EQ(Older::SettingsFolder::Path(), QDir(m_config.Path()).filePath(QStringLiteral("TByx")) + QLatin1Char('/'));
    EXPECT_EQ(options.lingua, QStringLiteral("IT"));
    EXPECT_EQ(Older::LanguageTable::Current(), Older::Language::Italian);
    EXPECT_TRUE(QFile::exists(Startup::TemplatePath()));
    EXPECT_TRUE(Older::ErrorReport::IsHandlingOn());

    Older::IniFile::Write(Older::SettingsFolder::IniFilePath(), "Opzioni", "Lingua", "EN");
    ASSERT_TRUE(Startup::Run(m_program.Path(), options));
    EXPECT_EQ(options.lingua, QStringLiteral("EN"));
    EXPECT_TRUE(m_dialogs.criticals.isEmpty());
}

TEST_F(StartupTest, ErrorReportInItalian)
{
    Byx::OptionsRecord options;
    m_program.WriteFile(QStringLiteral("Byx.ini"), "[Opzioni]\r\nLingua=it\r\n");
    ASSERT_TRUE(Startup::Run(m_program.Path(), options));
    QString title, repeat, heading;
    m_dialogs.beforeAccept = [&](QDialog* dialog) {
        title = dialog->windowTitle();
        repeat = dialog->findChild<QPushButton*>(QStringLiteral("cmdAction0"))->text();
        heading = dialog->findChild<QLabel*>(QStringLiteral("lblTitolo"))->text();
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("cmdAction1")), Qt::LeftButton);
    };
    EXPECT_EQ(Older::ErrorReport::Display(Older::RunError{53, QStringLiteral("x"), 0}, QStringLiteral("Form f.Sub.s")),
        Older::ErrorDecision::Resume);
    EXPECT_EQ(title, QStringLiteral(" - Segnalazione errore -"));
    EXPECT_EQ(repeat, QStringLiteral("Ripeti"));
    EXPECT_EQ(heading, QStringLiteral("Gestione degli errori"));
    QFile log(Older::SettingsFolder::ErrorLogPath());
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_TRUE(log.readAll().contains(" \xa7 Byx \xa7 Form f.Sub.s \xa7 x (53) in 0\r\n"));
}

} // namespace
