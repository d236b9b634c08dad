// Filling the folder of redistributable files from a loopback update site, from the updater's
// window: the list and the offered packages arrive, and a failed second download keeps the first set.
#include "programs/older/IconToolButton.h"
#include "programs/suite/UpdaterStartup.h"
#include "programs/suite/UpdaterWindow.h"
#include "support/ActiveWindow.h"
#include "support/FakeUserDialogs.h"
#include "support/ReadFile.h"
#include "support/TempDir.h"
#include "utils/net/PythonServer.h"
#include "utils/net/TlsServerTest.h"
#include "utils/net/UpdatePackage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// SetUp lays three packages and their list in a folder, serves it over HTTPS from a Python process
// on the loopback address, and writes settings that point the updater at that port. The tests then
// click through a real UpdaterWindow and compare the files under AU_Redist with those on the site.
// To provoke a failure they change the served folder or stop the server between two downloads.
// Messages to the user are read back from m_dialogs, and the window's log from its txtMonitor
// field.
class RedistDownloadTest : public ZelkTest::TlsServerTest {
protected:
    void SetUp() override
    {
        m_files.WriteFile(QStringLiteral("main.zip"), "main package");
        m_files.WriteFile(QStringLiteral("retired.zip"), "retired package");
        m_files.WriteFile(QStringLiteral("help.zip"), "help package");
        // Comes after the packages are written, because the list takes its lengths and digests
        // from the files themselves.
        WriteList();
        ASSERT_TRUE(s_ready);
        // The server keeps its record of requests in m_record; a test below relies on that record
        // being absent when nothing was asked for.
        m_server = std::make_unique<ZelkTest::PythonServer>(ZelkTest::NetScript(QStringLiteral("https_server.py")),
            QStringList { QStringLiteral("--record"), m_record.Path(), QStringLiteral("--files"), m_files.Path() }
                + ZelkTest::CertificateArguments(s_certs->Path(), QStringLiteral("server")));
        ASSERT_TRUE(m_server->Start()) << m_server->Error().toStdString();
        // The configured folder has to exist, since the window warns and fetches nothing when it
        // does not.
        QDir().mkpath(m_redist.Path());
        // Written only after the server has started, because the port in the site's address is not
        // known earlier.
        m_program.WriteFile(QStringLiteral("AutomaticUpdate.ini"),
            QStringLiteral("[Opzioni]\r\nServerWeb=0\r\nRedistFolder=%1/\r\n[Siti]\r\n0=https://127.0.0.1:%2/files/\r\n")
                .arg(m_redist.Path()).arg(m_server->Port()).toLocal8Bit());
        // The window in Italian, the user's choice.
        m_program.WriteFile(QStringLiteral("Byx.ini"), "[Opzioni]\r\nLingua=IT\r\n");
        QString error;
        ASSERT_TRUE(Suite::UpdaterStartup::Prepare(m_program.Path(), m_program.FilePath(QStringLiteral("Byx.ini")), m_context, error));
    }

    // The list with the length and digest of each package as it now lies on the site.
    void WriteList()
    {
        // Gives the list lines for one package. They are added at the end of that object's
        // section, before the next header, so that they belong to the right object.
        const auto keys = [this](const char* zip) { return ZelkTest::PackageListKeys(m_files.FilePath(QString::fromLatin1(zip))); };
        // Main and Help have Status=1 and are offered; Retired has Status=2 and must not be
        // fetched, although its package is on the site.
        m_files.WriteFile(QStringLiteral("InfoAU.txt"),
            "[Objects]\r\n00=Main\r\n01=Retired\r\n02=Help\r\n"
            "[Main]\r\nStatus=1\r\nGroup=bin\r\nRealName=Byx\r\nZipFile=main.zip\r\nSize=1\r\n"
                + keys("main.zip") + "[Retired]\r\nStatus=2\r\nGroup=bin\r\nRealName=Old\r\nZipFile=retired.zip\r\n"
                + keys("retired.zip") + "[Help]\r\nStatus=1\r\nGroup=hlp\r\nRealName=index.htm\r\nZipFile=help.zip\r\n"
                + keys("help.zip"));
    }

    // Switches the window to a page by clicking the tool button with that index; the tests pass
    // the page constants of UpdaterWindow.
    void ClickColumn(Suite::UpdaterWindow& window, int index)
    {
        for (auto* button : window.findChildren<Older::IconToolButton*>())
            if (button->Index() == index) {
                QTest::mouseMove(button, button->rect().center());
                QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
            }
    }

    // The tests look at the files as soon as this returns, so they count on the download being
    // finished within the click.
    void Download(Suite::UpdaterWindow& window)
    {
        auto* download = window.findChild<QPushButton*>(QStringLiteral("cmdDownload"));
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(download->isVisible() && download->isEnabled());
        QTest::mouseClick(download, Qt::LeftButton);
    }

    // Path of a file in the downloaded set, which lies in AU_Redist below the configured folder.
    QString Redist(const char* name) const { return m_redist.FilePath(QStringLiteral("AU_Redist/") + QString::fromLatin1(name)); }

    ZelkTest::TempDir m_files, m_record, m_program, m_redist;
    // Declared after the folders, so it is destroyed before them and the server does not outlive
    // the files it serves.
    std::unique_ptr<ZelkTest::PythonServer> m_server;
    Suite::UpdaterContext m_context;
    FakeUserDialogs m_dialogs;
};

} // namespace

TEST_F(RedistDownloadTest, TheListAndTheOfferedPackagesArriveAndAFailedDownloadKeepsThem)
{
    Suite::UpdaterWindow window(m_context);
    ASSERT_TRUE(ZelkTest::ShowActive(&window));
    ClickColumn(window, Suite::UpdaterWindow::RedistPage);
    Download(window);
    // The site's InfoAU.txt is stored under the name Action.aup and with one more line break at
    // its end.
    EXPECT_EQ(ZelkTest::ReadAll(Redist("Action.aup")), ZelkTest::ReadAll(m_files.FilePath(QStringLiteral("InfoAU.txt"))) + "\r\n");
    EXPECT_EQ(ZelkTest::ReadAll(Redist("main.zip")), QByteArray("main package"));
    EXPECT_EQ(ZelkTest::ReadAll(Redist("help.zip")), QByteArray("help package"));
    EXPECT_FALSE(QFileInfo::exists(Redist("retired.zip"))) << "an object not offered is not fetched";
    auto* monitor = window.findChild<QPlainTextEdit*>(QStringLiteral("txtMonitor"));
    const QStringList lines = monitor->toPlainText().split(QLatin1Char('\n'));
    // In the order they happened: the start first, the end last.
    EXPECT_TRUE(lines.last().endsWith(QStringLiteral("Collegamento con il server concluso ------------------------------")))
        << lines.last().toStdString();
    EXPECT_TRUE(monitor->toPlainText().contains(QStringLiteral("----------- main.zip ---")));
    EXPECT_TRUE(lines.first().endsWith(QStringLiteral(" Inizializzazione INET")));
    EXPECT_TRUE(m_dialogs.warnings.isEmpty()) << m_dialogs.warnings.join(QLatin1Char('\n')).toStdString();

    // Offline now: the first set stays as it was, and the user is told why.
    m_server->Stop();
    // The address is still configured but nothing listens there any more, so this attempt fails at
    // the list, before any package.
    Download(window);
    EXPECT_EQ(ZelkTest::ReadAll(Redist("main.zip")), QByteArray("main package"));
    EXPECT_TRUE(QFileInfo::exists(Redist("Action.aup")));
    // Exactly one: the first download left no warning, and the second gives a single one for the
    // whole attempt.
    ASSERT_EQ(m_dialogs.warnings.size(), 1);
    // In the window's Italian, the connection's own reason after the program's words.
    const QString words = QString::fromUtf8("Non \u00e8 stato possibile scaricare l'elenco dei pacchetti: ");
    const QString& shown = m_dialogs.warnings.first();
    EXPECT_TRUE(shown.contains(words)) << shown.toStdString();
    // The wording of the reason is not fixed here, only that some text follows. The check means
    // something only if the words were found, which the line before tests.
    EXPECT_GT(shown.size(), shown.indexOf(words) + words.size()) << "the reason follows";
}

TEST_F(RedistDownloadTest, AMissingPackageLeavesTheFormerSetWhole)
{
    Suite::UpdaterWindow window(m_context);
    ASSERT_TRUE(ZelkTest::ShowActive(&window));
    ClickColumn(window, Suite::UpdaterWindow::RedistPage);
    Download(window);
    ASSERT_TRUE(QFileInfo::exists(Redist("help.zip")));
    m_files.WriteFile(QStringLiteral("main.zip"), "newer main package");
    // Has to run before help.zip is removed, as it reads that file for its length and digest. The
    // list then offers a package that the site no longer has.
    WriteList();
    QFile::remove(m_files.FilePath(QStringLiteral("help.zip")));
    Download(window);
    // Main comes first in the list and its newer package is valid, yet the old one stays: the set
    // is replaced as a whole or not at all.
    EXPECT_EQ(ZelkTest::ReadAll(Redist("main.zip")), QByteArray("main package"));
    EXPECT_EQ(ZelkTest::ReadAll(Redist("help.zip")), QByteArray("help package"));
    // The log names the object by its RealName, index.htm, and not by its package help.zip.
    EXPECT_TRUE(window.findChild<QPlainTextEdit*>(QStringLiteral("txtMonitor"))->toPlainText().contains(
        QStringLiteral("Operazione su index.htm non riuscita")));
}

TEST_F(RedistDownloadTest, AMissingFolderIsToldAndNothingIsFetched)
{
    // Rewritten after SetUp called Prepare but before the window is built; the new folder still
    // takes effect. "gone" is never created.
    m_program.WriteFile(QStringLiteral("AutomaticUpdate.ini"),
        QStringLiteral("[Opzioni]\r\nRedistFolder=%1/gone/\r\n[Siti]\r\n0=https://127.0.0.1:%2/files/\r\n")
            .arg(m_redist.Path()).arg(m_server->Port()).toLocal8Bit());
    Suite::UpdaterWindow window(m_context);
    ASSERT_TRUE(ZelkTest::ShowActive(&window));
    ClickColumn(window, Suite::UpdaterWindow::RedistPage);
    Download(window);
    ASSERT_EQ(m_dialogs.warnings.size(), 1);
    EXPECT_TRUE(m_dialogs.warnings.first().contains(QStringLiteral("La cartella specificata per i files ridistribuibili non esiste")));
    // No request log means that not even the list was asked for: the folder is checked before the
    // server is contacted.
    EXPECT_FALSE(QFileInfo::exists(m_record.FilePath(QStringLiteral("requests.log"))));
}

TEST_F(RedistDownloadTest, ATamperedPackageIsRefusedByNameAndLeavesTheFormerSetWhole)
{
    Suite::UpdaterWindow window(m_context);
    ASSERT_TRUE(ZelkTest::ShowActive(&window));
    ClickColumn(window, Suite::UpdaterWindow::RedistPage);
    Download(window);
    ASSERT_EQ(ZelkTest::ReadAll(Redist("main.zip")), QByteArray("main package"));
    // Same length, other bytes: only the digest tells.
    m_files.WriteFile(QStringLiteral("main.zip"), "MAIN package");
    // WriteList is not called again, so the list still holds the digest of the old bytes. Calling
    // it would make the changed package valid.
    Download(window);
    EXPECT_EQ(ZelkTest::ReadAll(Redist("main.zip")), QByteArray("main package"));
    EXPECT_EQ(ZelkTest::ReadAll(Redist("help.zip")), QByteArray("help package"));
    ASSERT_EQ(m_dialogs.warnings.size(), 1);
    // In the updater's language, Italian here.
    EXPECT_TRUE(m_dialogs.warnings.first().contains(QString::fromUtf8(
        "/files/main.zip: il pacchetto è rifiutato: la sua impronta SHA-256 differisce da quella indicata nell'elenco degli aggiornamenti")))
        << m_dialogs.warnings.first().toStdString();
    // The path climbs out of AU_Redist to a folder beside it; AU_Redist itself exists from the
    // first download.
    EXPECT_FALSE(QFileInfo::exists(Redist("../AU_Redist.new"))) << "the refused set is not kept";
}

TEST_F(RedistDownloadTest, WithoutAFolderSetTheSetGoesToTheUsersOwnFolder)
{
    ZelkTest::TempDir cache;
    // The user's cache folder is the scratch folder for this test alone.
    struct CacheHome {
        // qgetenv gives a null array for an unset variable and an empty one for a variable set to
        // nothing. The destructor uses the difference to put back the exact former state, even
        // when an ASSERT ends the test early.
        QByteArray before = qgetenv("XDG_CACHE_HOME");
        ~CacheHome() { before.isNull() ? void(qunsetenv("XDG_CACHE_HOME")) : void(qputenv("XDG_CACHE_HOME", before)); }
    } restore;
    // Set only after the former value has been saved above, and before the window is built.
    qputenv("XDG_CACHE_HOME", cache.Path().toLocal8Bit());
    m_program.WriteFile(QStringLiteral("AutomaticUpdate.ini"),
        QStringLiteral("[Siti]\r\n0=https://127.0.0.1:%1/files/\r\n").arg(m_server->Port()).toLocal8Bit());
    {
        // The window lives in a block of its own, so it is gone before the results are checked and
        // before the variable is restored.
        Suite::UpdaterWindow window(m_context);
        ASSERT_TRUE(ZelkTest::ShowActive(&window));
        ClickColumn(window, Suite::UpdaterWindow::RedistPage);
        // Without a RedistFolder setting, the page proposes TByx/ below the user's cache folder.
        EXPECT_EQ(window.findChild<QLineEdit*>(QStringLiteral("txtRedistFolder"))->text(), cache.FilePath(QStringLiteral("TByx/")));
        Download(window);
    }
    EXPECT_TRUE(m_dialogs.warnings.isEmpty()) << m_dialogs.warnings.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(ZelkTest::ReadAll(cache.FilePath(QStringLiteral("TByx/AU_Redist/main.zip"))), QByteArray("main package"));
    // The mask keeps just the read bits of group and others; both must be off.
    EXPECT_EQ(QFileInfo(cache.FilePath(QStringLiteral("TByx"))).permissions() & (QFileDevice::ReadOther | QFileDevice::ReadGroup),
        QFileDevice::Permissions()) << "open to its owner only";
}
