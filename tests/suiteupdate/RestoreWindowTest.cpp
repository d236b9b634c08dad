// Restoring from the updater's window: the latest set is shown, its files come back byte for byte
// into the program folder, the set before follows, and a set whose archive is missing stays shown.
#include "programs/older/IconToolButton.h"
#include "programs/older/IniFile.h"
#include "programs/older/ZipArchive.h"
#include "programs/suite/BackupJournal.h"
#include "programs/suite/UpdaterStartup.h"
#include "programs/suite/UpdaterWindow.h"
#include "support/ActiveWindow.h"
#include "support/FakeUserDialogs.h"
#include "support/ReadFile.h"
#include "support/TempDir.h"

#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// SetUp builds a program folder with a journal and two backup sets, made with the same
// BackupJournal and ZipArchive classes that the program uses. Byx passes through "first program",
// "second program" and "third program", so its content tells which set was restored last. The
// tests open the restore page of an UpdaterWindow, click its button and compare the shown text,
// the files and the journal's Last entry. The window and the journal meet only through the paths
// in m_context.
class RestoreWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QString error;
        ASSERT_TRUE(Suite::UpdaterStartup::Prepare(m_dir.Path(), QString(), m_context, error));
        // Set after Prepare has filled the context, so the texts expected below are English
        // whatever Prepare chose.
        m_context.language = QStringLiteral("EN");
        // Two installations: the first replaced Byx, the second Byx again and patched the help.
        Backup(QDateTime(QDate(2006, 12, 15), QTime(14, 30, 0)), { { "Update", "Byx", "first program" } });
        // The sets are made oldest first, because the restore goes back from the latest one.
        Backup(QDateTime(QDate(2006, 12, 16), QTime(9, 5, 0)),
            { { "Update", "Byx", "second program" }, { "Patch", "Byx_EN/index.htm", "old help" } });
        // The state after the second installation. No set holds it, so finding it later proves
        // that nothing was restored.
        m_dir.WriteFile(QStringLiteral("Byx"), "third program");
    }

    // One backed-up file: the action noted in the journal, the path relative to the program
    // folder, and the old content.
    struct Entry {
        const char* action;
        const char* file;
        const char* content; // of the file when it was backed up
    };

    // Plays the backup part of an installation: puts the old content in place, archives it and
    // notes it in the journal. Each call overwrites the file left by the one before.
    void Backup(const QDateTime& when, const std::vector<Entry>& entries)
    {
        Suite::BackupJournal journal(m_context.journalPath, m_context.backupFolder);
        // The set is opened first, since its date and time go into the archive names: 16 December
        // 2006 at 09:05 gives 20061216_090500_001_Byx.zip for the first file.
        ASSERT_TRUE(journal.OpenSet(when));
        for (const Entry& entry : entries) {
            m_dir.WriteFile(QString::fromLatin1(entry.file), entry.content);
            const QString archive = journal.NextArchiveName(QString::fromLatin1(entry.file));
            QString error;
            ASSERT_TRUE(Older::ZipArchive::Create(m_context.backupFolder + archive, m_dir.Path(), { QString::fromLatin1(entry.file) }, error));
            // Noted only once the archive exists, so the journal does not name an archive that
            // could not be made.
            ASSERT_TRUE(journal.AddEntry(QString::fromLatin1(entry.action), archive));
        }
    }

    void ShowRestorePage(Suite::UpdaterWindow& window)
    {
        for (auto* button : window.findChildren<Older::IconToolButton*>())
            if (button->Index() == Suite::UpdaterWindow::RestorePage) {
                QTest::mouseMove(button, button->rect().center());
                QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
            }
    }

    QString Shown(Suite::UpdaterWindow& window) { return window.findChild<QPlainTextEdit*>(QStringLiteral("txtRestore"))->toPlainText(); }
    QPushButton* RestoreButton(Suite::UpdaterWindow& window) { return window.findChild<QPushButton*>(QStringLiteral("cmdRipristina")); }

    ZelkTest::TempDir m_dir;
    Suite::UpdaterContext m_context;
    FakeUserDialogs m_dialogs;
};

} // namespace

TEST_F(RestoreWindowTest, SetsComeBackOneAfterTheOther)
{
    Suite::UpdaterWindow window(m_context);
    ASSERT_TRUE(ZelkTest::ShowActive(&window));
    ShowRestorePage(window);
    EXPECT_TRUE(Shown(window).startsWith(QStringLiteral("Restore: 16/12/2006 - 09:05\n---------------------------------------------\nUpdate | 20061216_090500_001_Byx.zip | ")))
        << Shown(window).toStdString();
    EXPECT_TRUE(Shown(window).endsWith(QStringLiteral("Press 'Start Restore' to continue")));

    ASSERT_TRUE(RestoreButton(window)->isEnabled());
    // One click restores one set. The page then shows the results at the top and the next older
    // set below them.
    QTest::mouseClick(RestoreButton(window), Qt::LeftButton);
    EXPECT_EQ(ZelkTest::ReadAll(m_dir.FilePath(QStringLiteral("Byx"))), QByteArray("second program"));
    // The result lines are expected in Italian even though the window is in English.
    EXPECT_TRUE(Shown(window).startsWith(QStringLiteral("Ripristino di: 20061216_090500_001_Byx.zip --> OK\nIl file Patch | ")))
        << Shown(window).toStdString();
    EXPECT_TRUE(Shown(window).contains(QStringLiteral("Restore: 15/12/2006 - 14:30")));
    // With the second set restored, the journal points back to the first, which the next click
    // will take.
    EXPECT_EQ(Older::IniFile::Read(m_context.journalPath, QStringLiteral("Testa"), QStringLiteral("Last")), QStringLiteral("001"));

    QTest::mouseClick(RestoreButton(window), Qt::LeftButton);
    EXPECT_EQ(ZelkTest::ReadAll(m_dir.FilePath(QStringLiteral("Byx"))), QByteArray("first program"));
    // With no older set left, the button is disabled and the user gets a single message.
    EXPECT_FALSE(RestoreButton(window)->isEnabled());
    ASSERT_EQ(m_dialogs.informations.size(), 1);
    EXPECT_TRUE(m_dialogs.informations.first().endsWith(QStringLiteral("There are no more situations to be recovered")));
}

TEST_F(RestoreWindowTest, ASetWithAMissingArchiveStaysShown)
{
    // Removed before the window opens; the journal still lists the archive, so the loss shows only
    // when the restore is tried.
    ASSERT_TRUE(QFile::remove(m_context.backupFolder + QStringLiteral("20061216_090500_001_Byx.zip")));
    Suite::UpdaterWindow window(m_context);
    ASSERT_TRUE(ZelkTest::ShowActive(&window));
    ShowRestorePage(window);
    QTest::mouseClick(RestoreButton(window), Qt::LeftButton);
    EXPECT_EQ(ZelkTest::ReadAll(m_dir.FilePath(QStringLiteral("Byx"))), QByteArray("third program"));
    EXPECT_TRUE(Shown(window).startsWith(QStringLiteral("Ripristino di: 20061216_090500_001_Byx.zip --> NON ripristinato\n")))
        << Shown(window).toStdString();
    EXPECT_TRUE(Shown(window).contains(QStringLiteral("Restore: 16/12/2006 - 09:05"))) << "the set is still the latest";
    // The journal keeps the set after a failure and the button stays enabled, so the restore can
    // be tried again once the archive is back.
    EXPECT_TRUE(RestoreButton(window)->isEnabled());
}

TEST_F(RestoreWindowTest, ASetWithoutEntriesIsPassedOver)
{
    Suite::BackupJournal empty(m_context.journalPath, m_context.backupFolder);
    // Opens a third set, later than the other two, and adds no entry to it.
    ASSERT_TRUE(empty.OpenSet(QDateTime(QDate(2006, 12, 17), QTime(8, 0, 0))));
    Suite::UpdaterWindow window(m_context);
    ASSERT_TRUE(ZelkTest::ShowActive(&window));
    ShowRestorePage(window);
    EXPECT_TRUE(Shown(window).startsWith(QStringLiteral("Restore: 16/12/2006 - 09:05"))) << Shown(window).toStdString();
    // Showing the page is enough to move Last back to the second set; no restore was started.
    EXPECT_EQ(Older::IniFile::Read(m_context.journalPath, QStringLiteral("Testa"), QStringLiteral("Last")), QStringLiteral("2"));
}
