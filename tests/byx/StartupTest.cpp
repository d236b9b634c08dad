/*
 * Runs the program's start against temporary folders. Startup::Run is handed the program folder
 * but finds the settings folder through XDG_CONFIG_HOME, so the fixture sets that variable before
 * a test begins. A successful run leaves the INI file and the template in the settings folder,
 * fills the options, sets the language and turns error handling on. Language and error handling
 * belong to the whole process, so the fixture resets them after each test.
 */
#include "programs/Byx/ByxErrorReport.h"
#include "programs/Byx/Messages.h"
#include "programs/Byx/Options.h"
#include "programs/Byx/ProjectDatabase.h"
#include "programs/Byx/Startup.h"

#include "programs/older/ErrorReport.h"
#include "programs/older/ErrorReportWindow.h"
#include "programs/older/IniFile.h"
#include "programs/older/LanguageTable.h"
#include "programs/older/SettingsFolder.h"

#include "support/FakeUserDialogs.h"
#include "support/ReadFile.h"
#include "support/TempDir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using Byx::Startup;


// Settings in a folder of their own for each test.
class StartupTest : public ::testing::Test {
protected:
    // Gives each test a program folder with a valid template and a settings folder with nothing in
    // it. Byx.ini is not made here: a test that needs certain settings writes its own.
    void SetUp() override
    {
        m_oldConfig = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", m_config.Path().toLocal8Bit());
        // The build puts the template beside the program.
        ASSERT_TRUE(Byx::ProjectDatabase::CreateTemplate(m_program.FilePath(QStringLiteral("Byx.new"))));
    }
    // Undoes what a start leaves in the process: the environment variable, the error handling with
    // its settings, and the language. It also runs after a failed assertion in the test.
    void TearDown() override
    {
        qputenv("XDG_CONFIG_HOME", m_oldConfig);
        Older::ErrorReport::SetHandlingOn(false);
        Older::ErrorReport::Configure(Older::ErrorReportSettings());
        Older::LanguageTable::SetCode(QStringLiteral("EN"));
    }
    QByteArray m_oldConfig;
    // As members, both folders outlive TearDown, so the environment no longer names this one when
    // it is removed.
    ZelkTest::TempDir m_config;
    ZelkTest::TempDir m_program;
    FakeUserDialogs m_dialogs;
};

// Starts twice. The first run finds no settings and copies both files; the second finds them and
// must leave them alone, although the program folder now holds something else.
TEST_F(StartupTest, FirstStartCopiesTheFilesAndLaterStartsKeepThem)
{
    m_program.WriteFile(QStringLiteral("Byx.ini"), "[Opzioni]\r\nLingua=IT\r\n");
    Byx::OptionsRecord options;
    ASSERT_TRUE(Startup::Run(m_program.Path(), options));
    // The settings path ends in a slash, which filePath does not add, so it is appended for the
    // comparison.
    EXPECT_EQ(Older::SettingsFolder::Path(), QDir(m_config.Path()).filePath(QStringLiteral("TByx")) + QLatin1Char('/'));
    EXPECT_EQ(options.lingua, QStringLiteral("IT"));
    EXPECT_EQ(Older::LanguageTable::Current(), Older::Language::Italian);
    EXPECT_TRUE(QFile::exists(Startup::TemplatePath()));
    EXPECT_TRUE(Older::ErrorReport::IsHandlingOn());
    // The copy may come to hold the password's digest: the user's alone, and it stays so when written.
    const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
        | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    // The mask keeps the six bits for group and others, and a single one of them set would fail
    // the check. The owner's bits are not looked at.
    EXPECT_FALSE(QFile::permissions(Older::SettingsFolder::IniFilePath()) & others);
    options.password = Byx::Options::PasswordDigest(QStringLiteral("secret"));
    ASSERT_TRUE(Byx::Options::SavePassword(options, Older::SettingsFolder::IniFilePath()));
    // Checked again after writing, because a save that replaces the file would make a new one with
    // default permissions.
    EXPECT_FALSE(QFile::permissions(Older::SettingsFolder::IniFilePath()) & others);

    // Later starts keep what the settings folder holds, though the program folder's files change.
    Older::IniFile::Write(Older::SettingsFolder::IniFilePath(), "Opzioni", "Lingua", "EN");
    m_program.WriteFile(QStringLiteral("Byx.ini"), "[Opzioni]\r\nLingua=IT\r\n");
    // The shipped template is exchanged for plain text, so a second start that copied it again
    // would change the bytes compared below.
    QFile::remove(m_program.FilePath(QStringLiteral("Byx.new")));
    m_program.WriteFile(QStringLiteral("Byx.new"), "not a database");
    const QByteArray copied = ZelkTest::ReadAll(Startup::TemplatePath());
    // The options still say IT from the first run, so the EN expected next must have been read
    // anew from the settings folder.
    ASSERT_TRUE(Startup::Run(m_program.Path(), options));
    EXPECT_EQ(options.lingua, QStringLiteral("EN"));
    EXPECT_EQ(ZelkTest::ReadAll(Startup::TemplatePath()), copied);
    EXPECT_TRUE(m_dialogs.criticals.isEmpty());
}

// A settings file that is no INI text (binary data, or no section and no key) is set aside whole,
// the user told which and why, and the shipped settings take its place; a readable one stays.
TEST_F(StartupTest, AnUnreadableSettingsFileIsSetAsideAndTheShippedOneTaken)
{
    m_program.WriteFile(QStringLiteral("Byx.ini"), "[Opzioni]\r\nLingua=IT\r\n");
    // The literal is split because a hex escape takes in every hex digit after it, and the E would
    // become part of it. The array keeps its zero bytes when it is copied by size; the 1 taken off
    // that size drops the closing zero.
    static const char kBinary[] = "\x7f" "ELF\x02\x01\x01\0\0\0\0garbage";
    const struct {
        const char* what;
        QByteArray bytes;
        bool setAside;
    } cases[] = {
        {"binary data", QByteArray(kBinary, sizeof kBinary - 1), true},
        {"text without sections or keys", "lorem ipsum\ndolor sit amet\n", true},
        {"a settings file", "[Opzioni]\r\nLingua=EN\r\n", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(Older::SettingsFolder::Ensure());
        const QString ini = Older::SettingsFolder::IniFilePath();
        // Clears what the row before left behind. The last row expects no file set aside, and the
        // one from the second row would still be there.
        QDir(Older::SettingsFolder::Path()).removeRecursively();
        ASSERT_TRUE(Older::SettingsFolder::Ensure());
        {
            // The file is closed at the end of this block, so its bytes are on disk before the
            // start reads them.
            QFile file(ini);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(c.bytes);
        }
        // The warnings pile up over the rows, and the count of one holds only from an empty list.
        m_dialogs.warnings.clear();
        Byx::OptionsRecord options;
        ASSERT_TRUE(Startup::Run(m_program.Path(), options));
        const QString aside = ini + QStringLiteral(".unreadable");
        EXPECT_EQ(QFileInfo::exists(aside), c.setAside);
        if (c.setAside) {
            EXPECT_EQ(ZelkTest::ReadAll(aside), c.bytes) << "kept as it was";
            EXPECT_EQ(ZelkTest::ReadAll(ini), QByteArray("[Opzioni]\r\nLingua=IT\r\n")) << "the shipped settings";
            EXPECT_EQ(options.lingua, QStringLiteral("IT"));
            ASSERT_EQ(m_dialogs.warnings.size(), 1);
            EXPECT_TRUE(m_dialogs.warnings[0].contains(QDir::toNativeSeparators(aside))) << qPrintable(m_dialogs.warnings[0]);
        } else {
            // The shipped settings say IT, so EN shows that the file in the settings folder was
            // the one read.
            EXPECT_EQ(options.lingua, QStringLiteral("EN"));
            EXPECT_TRUE(m_dialogs.warnings.isEmpty());
        }
    }
}

// The settings folder starts empty and the program folder loses its template here, so neither can
// supply one. The start must then show one message and return false.
TEST_F(StartupTest, WithTheTemplateInNeitherFolderTheProgramMustEnd)
{
    QFile::remove(m_program.FilePath(QStringLiteral("Byx.new")));
    Byx::OptionsRecord options;
    EXPECT_FALSE(Startup::Run(m_program.Path(), options));
    EXPECT_FALSE(QFile::exists(Startup::TemplatePath())) << "no template is made up";
    ASSERT_EQ(m_dialogs.criticals.size(), 1);
    // The end of the message is matched letter for letter, so a change to its wording has to be
    // made here as well.
    EXPECT_TRUE(m_dialogs.criticals.front().endsWith(QStringLiteral("Byx.new file nont exist! The program must be stopped.")))
        << qPrintable(m_dialogs.criticals.front());
}

// Begins with an empty root and adds the folders and files step by step, so the list of missing
// items shrinks from four to none.
TEST_F(StartupTest, MissingArchiveItemsAreListedInTheirOrder)
{
    ZelkTest::TempDir root;
    const QString database = root.FilePath(QStringLiteral("Database"));
    const QString projects = root.FilePath(QStringLiteral("Projects"));
    const QString mdw = QDir(database).filePath(QStringLiteral("Data.MDW"));
    const QString mdb = QDir(database).filePath(QStringLiteral("Data.mdb"));
    // The full list in its expected order; later checks take their parts from it. mid(2) drops the
    // two folders and leaves the files, and all[2] is the MDW file.
    const QStringList all = {QStringLiteral("Folder - ") + database, QStringLiteral("Folder - ") + projects,
        QStringLiteral("File - ") + mdw, QStringLiteral("File - ") + mdb};
    EXPECT_EQ(Startup::MissingArchiveItems(database, projects), all) << "an empty root lacks everything";
    ASSERT_TRUE(QDir().mkpath(database));
    ASSERT_TRUE(QDir().mkpath(projects));
    root.WriteFile(QStringLiteral("Database/Data_open.mdb"), "");
    EXPECT_EQ(Startup::MissingArchiveItems(database, projects), all.mid(2))
        << "the open archive does not stand in for the secured one or its workgroup file";
    root.WriteFile(QStringLiteral("Database/Data.MDW"), "");
    root.WriteFile(QStringLiteral("Database/Data.mdb"), "");
    EXPECT_TRUE(Startup::MissingArchiveItems(database, projects).isEmpty());
    // With everything else in place, removing one file brings back its line and no other.
    QFile::remove(mdw);
    EXPECT_EQ(Startup::MissingArchiveItems(database, projects), QStringList{all[2]});

    // The message is built from the list alone: the database folder named here exists by now, yet
    // it is listed, one item to a line.
    EXPECT_EQ(Startup::MissingArchiveMessage({all[0], all[3]}),
        QStringLiteral("Warning!\n\nNo one or more of the following files and folders were found:\n") + all[0]
            + QLatin1Char('\n') + all[3] + QStringLiteral("\n\nThe program can not be run!"));
    Older::LanguageTable::SetCode(QStringLiteral("IT"));
    // A database folder that does not exist comes first in the list, and its label now follows the
    // Italian setting.
    EXPECT_EQ(Startup::MissingArchiveItems(QDir(database).filePath(QStringLiteral("none")), projects).front(),
        QStringLiteral("Cartella - ") + QDir(database).filePath(QStringLiteral("none")));
}

// Starts the program in Italian, raises an error report and answers it with the second button,
// which Display returns as Resume.
TEST_F(StartupTest, ErrorReportInItalian)
{
    Byx::OptionsRecord options;
    // The code is in lower case here, and the Italian texts below show that it is taken just as IT
    // is.
    m_program.WriteFile(QStringLiteral("Byx.ini"), "[Opzioni]\r\nLingua=it\r\n");
    ASSERT_TRUE(Startup::Run(m_program.Path(), options));
    QString title, repeat, heading;
    // The texts are copied out while the window is up, because the checks run after Display has
    // returned.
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
    // The separator is expected as the single byte A7 after a space. A log written as UTF-8 would
    // use two bytes for that character and not match. The rest of the line repeats what Display
    // was given: text x, number 53 and the final 0.
    EXPECT_TRUE(log.readAll().contains(" \xa7 Byx \xa7 Form f.Sub.s \xa7 x (53) in 0\r\n"));
}

} // namespace
