// Bringing the updater up to date before the hand-over: from the folder of redistributable files and
// from a loopback update site, replaced when due and kept with a status line otherwise; and the help
// link that runs the window, starts the updater and closes the launcher.
#include "LauncherFixture.h"

#include "programs/suite/CommonCode.h"
#include "programs/suite/UpdateModule.h"
#include "programs/suite/UpdateOptions.h"
#include "programs/suite/UpdaterDownloadWindow.h"
#include "support/ActiveWindow.h"
#include "support/ReadFile.h"
#include "utils/net/PythonServer.h"
#include "utils/net/UpdatePackage.h"
#include "zelk/utils/FileUtils.h"

#include <QFileInfo>
#include <QProcess>

namespace {

bool Zip(const QString& folder, const QString& archive, const QStringList& files)
{
    QProcess zip;
    zip.setWorkingDirectory(folder);
    zip.start(QStringLiteral("zip"), QStringList { QStringLiteral("-q"), archive } + files);
    return zip.waitForFinished(30000) && zip.exitCode() == 0;
}

// A stand-in updater: records that it was started in the folder it lies in.
QByteArray Stub(const char* name) { return QByteArray("#!/bin/sh\necho ") + name + " > \"$(dirname \"$0\")/started.txt\"\n"; }

class UpdaterDownloadWindowTest : public LauncherFixture {
protected:
    // One set of test certificates for the suite, the test CA trusted by the process.
    static void SetUpTestSuite()
    {
        s_certs = new ZelkTest::TempDir;
        s_ready = ZelkTest::MakeTestCertificates(s_certs->Path()) && ZelkTest::TrustTestCa(s_certs->FilePath(QStringLiteral("ca.pem")));
    }
    static void TearDownTestSuite()
    {
        delete s_certs;
        s_certs = nullptr;
    }

    void SetUp() override
    {
        LauncherFixture::SetUp();
        ASSERT_TRUE(s_ready);
        m_server = std::make_unique<ZelkTest::PythonServer>(ZelkTest::NetScript(QStringLiteral("https_server.py")),
            QStringList { QStringLiteral("--record"), m_record.Path(), QStringLiteral("--files"), m_files.Path() }
                + ZelkTest::CertificateArguments(s_certs->Path(), QStringLiteral("server")));
        ASSERT_TRUE(m_server->Start()) << m_server->Error().toStdString();
        m_dir.WriteFile(QStringLiteral("package/suiteupdate"), Stub("new"));
        QFile::setPermissions(m_dir.FilePath(QStringLiteral("package/suiteupdate")), QFile::permissions(m_dir.FilePath(QStringLiteral("package/suiteupdate"))) | QFileDevice::ExeOwner);
        ASSERT_TRUE(Zip(m_dir.FilePath(QStringLiteral("package")), m_files.FilePath(QStringLiteral("suiteupdate.zip")), { QStringLiteral("suiteupdate") }));
        QDir().mkpath(m_dir.FilePath(QStringLiteral("redist/AU_Redist")));
        ASSERT_TRUE(QFile::copy(m_files.FilePath(QStringLiteral("suiteupdate.zip")), m_dir.FilePath(QStringLiteral("redist/AU_Redist/suiteupdate.zip"))));
        m_dir.WriteFile(QStringLiteral("program/AutomaticUpdate.ini"),
            QStringLiteral("[Opzioni]\r\nRedistFolder=%1/\r\n[Siti]\r\n0=https://127.0.0.1:%2/files/\r\n")
                .arg(m_dir.FilePath(QStringLiteral("redist"))).arg(m_server->Port()).toLocal8Bit());
        Install("2.01.00");
        m_options = std::make_unique<Suite::UpdateOptions>(m_context.programFolder);
    }

    void Install(const char* version)
    {
        const QString updater = Updater();
        m_dir.WriteFile(QStringLiteral("program/suiteupdate"), Stub("old"));
        QFile::setPermissions(updater, QFile::permissions(updater) | QFileDevice::ExeOwner);
        // A text that is no version is written as it stands: the updater's version cannot be read.
        m_dir.WriteFile(QStringLiteral("program/suiteupdate.version"), QByteArray(version) + '\n');
    }

    QString Updater() const { return m_context.programFolder + QStringLiteral("suiteupdate"); }

    // The package list, in the redistributable folder and on the site.
    void WriteList(const QByteArray& entry)
    {
        const QByteArray list = "[Objects]\r\n00=suiteupdate\r\n" + entry;
        m_dir.WriteFile(QStringLiteral("redist/AU_Redist/Action.aup"), list);
        m_files.WriteFile(QStringLiteral("InfoAU.txt"), list);
    }

    // The updater's entry, with the length and digest of the package on the site.
    QByteArray Entry(const char* upgrade, const char* upgradable, const char* zip = "suiteupdate.zip") const
    {
        return QByteArray("[suiteupdate]\r\nStatus=1\r\nRealName=suiteupdate\r\nType=Application\r\nUpgradeVersion=") + upgrade
            + "\r\nVersionUpgradable=" + upgradable + "\r\nZipFile=" + zip + "\r\n"
            + ZelkTest::PackageListKeys(m_files.FilePath(QString::fromLatin1(zip)));
    }

    QString Run(const char* source)
    {
        Suite::UpdaterDownloadWindow window(m_context.programFolder, *m_options);
        window.SetPause(0);
        window.Start(QString::fromLatin1(source));
        return window.Status();
    }

    static ZelkTest::TempDir* s_certs;
    static bool s_ready;
    ZelkTest::TempDir m_files, m_record;
    std::unique_ptr<ZelkTest::PythonServer> m_server;
    std::unique_ptr<Suite::UpdateOptions> m_options;
};

ZelkTest::TempDir* UpdaterDownloadWindowTest::s_certs = nullptr;
bool UpdaterDownloadWindowTest::s_ready = false;

} // namespace

TEST_F(UpdaterDownloadWindowTest, TheUpdaterIsReplacedOnlyWhenDue)
{
    struct Case {
        const char* installed;
        QByteArray entry;
        const char* status;
        bool replaced;
    };
    const Case cases[] = {
        { "2.01.00", Entry("2.01.00", ""), "Download non necessario", false },
        { "2.01.00", Entry("2.10.00", ""), "DownLoad di suiteupdate", true },
        { "9.00.00", Entry("10.00.00", "9."), "DownLoad di suiteupdate", true },
        { "2.01.00", Entry("2.10.00", "3."), "Download non necessario", false },
        { "2.01.x", Entry("2.10.00", ""), "Download non necessario", false },
        { "2.01.00", Entry("2.10.00", "", "missing.zip"), "Problemi nel DownLoad di suiteupdate", false },
        { "2.01.00", QByteArray("[Other]\r\nRealName=x\r\n"), "L'elenco degli aggiornamenti non contiene suiteupdate", false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry.toStdString());
        Install(c.installed);
        WriteList(c.entry);
        const int warnings = m_dialogs.warnings.size();
        EXPECT_EQ(Run(Suite::UpdaterDownloadWindow::kFromRedistributables), QString::fromLatin1(c.status));
        EXPECT_EQ(ZelkTest::ReadAll(Updater()), Stub(c.replaced ? "new" : "old"));
        EXPECT_EQ(m_dialogs.warnings.size(), warnings + (QByteArray(c.status).startsWith("Problemi") ? 1 : 0));
    }
    EXPECT_EQ(Suite::CommonCode::FileVersion(Updater()), QStringLiteral("2.01.00"));
}

TEST_F(UpdaterDownloadWindowTest, FromTheSiteAndWhenTheSiteIsDown)
{
    WriteList(Entry("2.10.00", ""));
    EXPECT_EQ(Run(Suite::UpdaterDownloadWindow::kFromWeb), QStringLiteral("DownLoad di Terminato"));
    EXPECT_EQ(ZelkTest::ReadAll(Updater()), Stub("new"));
    EXPECT_EQ(Suite::CommonCode::FileVersion(Updater()), QStringLiteral("2.10.00"));
    EXPECT_EQ(Run(Suite::UpdaterDownloadWindow::kFromWeb), QStringLiteral("Download non necessario"));

    Install("2.01.00");
    WriteList(Entry("2.10.00", "", "missing.zip"));
    EXPECT_EQ(Run(Suite::UpdaterDownloadWindow::kFromWeb), QStringLiteral("Problemi nel DownLoad"));
    m_server->Stop();
    EXPECT_EQ(Run(Suite::UpdaterDownloadWindow::kFromWeb), QStringLiteral("Impossibile scaricare l'elenco degli aggiornamenti"));
    EXPECT_EQ(ZelkTest::ReadAll(Updater()), Stub("old"));
    EXPECT_EQ(Run("another source"), QStringLiteral("Status..."));
}

TEST_F(UpdaterDownloadWindowTest, TheHelpLinkRefreshesAndStartsTheUpdaterAndCloses)
{
    WriteList(Entry("2.10.00", ""));
    Suite::LauncherWindow window(m_context);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, ZelkTest::kEffectWaitMs));
    bool refreshShown = false;
    WhileModal<Suite::UpdaterDownloadWindow>([&] { ClickFirstLink(window.findChild<QTextBrowser*>(QStringLiteral("WebBrowser"))); },
        [&](Suite::UpdaterDownloadWindow& download) {
            refreshShown = download.isVisible();
        });
    EXPECT_TRUE(refreshShown);
    EXPECT_FALSE(window.isVisible()) << "the launcher closes after the hand-over";
    EXPECT_TRUE(m_dialogs.criticals.isEmpty()) << m_dialogs.criticals.join(QLatin1Char('\n')).toStdString();
    const QString started = m_context.programFolder + QStringLiteral("started.txt");
    for (int i = 0; i < 100 && !QFileInfo::exists(started); ++i)
        QTest::qWait(100);
    EXPECT_EQ(ZelkTest::ReadAll(started), QByteArray("new\n")) << "the refreshed updater is the one started";
    EXPECT_TRUE(ZelkTest::ReadAll(m_record.FilePath(QStringLiteral("requests.log"))).contains("GET /files/InfoAU.txt"));
}

// A copy installed from the system's package: its updater is the package manager's file, started as
// it is; no refresh runs and nothing is fetched.
TEST_F(UpdaterDownloadWindowTest, APackagedCopyStartsItsUpdaterAsItIs)
{
    WriteList(Entry("2.10.00", ""));
    m_dir.WriteFile(QStringLiteral("program/installed-from-package"), "vexa-suite\n");
    Suite::LauncherWindow window(m_context);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, ZelkTest::kEffectWaitMs));
    ClickFirstLink(window.findChild<QTextBrowser*>(QStringLiteral("WebBrowser")));
    EXPECT_FALSE(window.isVisible()) << "the launcher closes after the hand-over";
    EXPECT_TRUE(m_dialogs.criticals.isEmpty()) << m_dialogs.criticals.join(QLatin1Char('\n')).toStdString();
    const QString started = m_context.programFolder + QStringLiteral("started.txt");
    for (int i = 0; i < 100 && !QFileInfo::exists(started); ++i)
        QTest::qWait(100);
    EXPECT_EQ(ZelkTest::ReadAll(started), QByteArray("old\n")) << "the installed updater is the one started";
    EXPECT_FALSE(QFileInfo::exists(m_record.FilePath(QStringLiteral("requests.log"))));
}

TEST_F(UpdaterDownloadWindowTest, ATamperedOrPlainUpdaterIsRefusedByNameAndNotInstalled)
{
    const QByteArray entry = Entry("2.10.00", "");
    WriteList(entry);
    // The redistributable copy and the site's copy, both changed after the list was made.
    m_dir.WriteFile(QStringLiteral("redist/AU_Redist/suiteupdate.zip"), ZelkTest::ReadAll(m_files.FilePath(QStringLiteral("suiteupdate.zip"))) + "x");
    m_files.WriteFile(QStringLiteral("suiteupdate.zip"), ZelkTest::ReadAll(m_files.FilePath(QStringLiteral("suiteupdate.zip"))) + "x");
    EXPECT_EQ(Run(Suite::UpdaterDownloadWindow::kFromRedistributables), QStringLiteral("Problemi nel DownLoad di suiteupdate"));
    ASSERT_EQ(m_dialogs.warnings.size(), 1);
    EXPECT_TRUE(m_dialogs.warnings.last().contains(QStringLiteral("suiteupdate.zip: the package is refused: it has ")))
        << m_dialogs.warnings.last().toStdString();
    EXPECT_EQ(Run(Suite::UpdaterDownloadWindow::kFromWeb), QStringLiteral("Problemi nel DownLoad"));
    ASSERT_EQ(m_dialogs.warnings.size(), 2);
    EXPECT_TRUE(m_dialogs.warnings.last().contains(QStringLiteral("/files/suiteupdate.zip: longer than the")))
        << m_dialogs.warnings.last().toStdString();
    EXPECT_EQ(ZelkTest::ReadAll(Updater()), Stub("old"));

    m_dir.WriteFile(QStringLiteral("program/AutomaticUpdate.ini"),
        QStringLiteral("[Siti]\r\n0=http://127.0.0.1:%1/files/\r\n").arg(m_server->Port()).toLocal8Bit());
    EXPECT_EQ(Run(Suite::UpdaterDownloadWindow::kFromWeb), QStringLiteral("Impossibile scaricare l'elenco degli aggiornamenti"));
    EXPECT_EQ(ZelkTest::ReadAll(Updater()), Stub("old"));
    EXPECT_TRUE(ZelkTest::ReadAll(Suite::UpdateModule::LogPath(*m_options)).contains(
        QStringLiteral("http://127.0.0.1:%1/files/InfoAU.txt is not an HTTPS address").arg(m_server->Port()).toUtf8()));
}
