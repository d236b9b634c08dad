// Installing objects from a loopback HTTPS update site with packages made by Info-ZIP: each replaced
// file packed first into a backup archive entered in the journal, unique archives for installations
// in the same minute, hostile or broken packages that write nothing outside the object's folder, and
// tampered, unsigned or plain-HTTP packages that replace nothing.
#include "programs/older/IniFile.h"
#include "programs/older/SettingsFolder.h"
#include "programs/suite/BackupRestore.h"
#include "programs/suite/CommonCode.h"
#include "programs/suite/BackupJournal.h"
#include "programs/suite/Installer.h"
#include "programs/suite/UpdateModule.h"
#include "programs/suite/UpdateOptions.h"
#include "programs/suite/UpdaterStartup.h"
#include "support/ReadFile.h"
#include "support/TempDir.h"
#include "utils/net/PythonServer.h"
#include "utils/net/TlsServerTest.h"
#include "utils/net/UpdatePackage.h"
#include "zelk/utils/FileUtils.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <gtest/gtest.h>

using Suite::PackageObject;

namespace {

QString RunTool(const QString& folder, const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.setWorkingDirectory(folder);
    process.start(program, arguments);
    process.waitForFinished(30000);
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

// A zip made by Python's zipfile with the entry names as given, "link:" marking a symbolic link.
bool MakeHostileZip(const QString& path, const QStringList& entries)
{
    const QString script = QStringLiteral(
        "import sys, zipfile\n"
        "z = zipfile.ZipFile(sys.argv[1], 'w')\n"
        "for e in sys.argv[2:]:\n"
        "    name, text = e.split('=', 1)\n"
        "    mode = 0o100644\n"
        "    if name.startswith('link:'):\n"
        "        name, mode = name[5:], 0o120777\n"
        "    info = zipfile.ZipInfo(name)\n"
        "    info.create_system = 3\n"
        "    info.external_attr = mode << 16\n"
        "    z.writestr(info, text)\n"
        "z.close()\n");
    QProcess python;
    python.start(ZelkTest::PythonProgram(), QStringList { QStringLiteral("-c"), script, path } + entries);
    return python.waitForFinished(20000) && python.exitCode() == 0;
}

class InstallerTest : public ZelkTest::TlsServerTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(s_ready);
        m_server = StartServer(true);
        ASSERT_TRUE(m_server);
        m_root.WriteFile(QStringLiteral("program/Byx"), "old program");
        m_root.WriteFile(QStringLiteral("program/Byx_EN/index.htm"), "old help");
        m_root.WriteFile(QStringLiteral("program/AutomaticUpdate.ini"), QStringLiteral("[Siti]\r\n0=https://127.0.0.1:%1/files/\r\n").arg(m_server->Port()).toLocal8Bit());
        QString error;
        ASSERT_TRUE(Suite::UpdaterStartup::Prepare(ProgramFolder(), QString(), m_context, error));
        m_options = std::make_unique<Suite::UpdateOptions>(ProgramFolder());
        // The package: the new program and a file beside it, made by Info-ZIP from a folder of its own.
        m_root.WriteFile(QStringLiteral("build/Byx"), "new program");
        m_root.WriteFile(QStringLiteral("build/Byx.txt"), "notes");
        RunTool(m_root.FilePath(QStringLiteral("build")), QStringLiteral("zip"), { QStringLiteral("-q"), m_files.FilePath(QStringLiteral("byx.zip")), QStringLiteral("Byx"), QStringLiteral("Byx.txt") });
        ASSERT_TRUE(QFileInfo::exists(m_files.FilePath(QStringLiteral("byx.zip"))));
    }

    std::unique_ptr<ZelkTest::PythonServer> StartServer(bool https, const ZelkTest::TempDir* record = nullptr) const
    {
        QStringList arguments { QStringLiteral("--record"), (record ? *record : m_record).Path(), QStringLiteral("--files"), m_files.Path() };
        arguments += https ? ZelkTest::CertificateArguments(s_certs->Path(), QStringLiteral("server")) : QStringList { QStringLiteral("--plain") };
        auto server = std::make_unique<ZelkTest::PythonServer>(ZelkTest::NetScript(QStringLiteral("https_server.py")), arguments);
        return server->Start() ? std::move(server) : nullptr;
    }

    QString ProgramFolder() const { return m_root.FilePath(QStringLiteral("program/")); }
    // The public key copied beside the settings, where the settings may name it; its name there.
    QString KeyBeside(const QString& publicKey) const
    {
        const QString name = QFileInfo(publicKey).fileName();
        QFile::remove(ProgramFolder() + name);
        QFile::copy(publicKey, ProgramFolder() + name);
        return name;
    }

    // The object as the package list gives it, with the length and digest of the package on the site.
    PackageObject Object(const char* actions, const char* zip = "byx.zip") const
    {
        PackageObject object;
        object.section = QStringLiteral("Main");
        object.label = QStringLiteral("Arch diagrams");
        object.realName = QStringLiteral("Byx");
        object.path = ProgramFolder();
        object.type = QStringLiteral("Application");
        object.actions = QString::fromLatin1(actions);
        object.zipFile = QString::fromLatin1(zip);
        const QByteArray package = ZelkTest::ReadAll(m_files.FilePath(object.zipFile));
        object.digest.bytes = package.size();
        object.digest.sha256 = QCryptographicHash::hash(package, QCryptographicHash::Sha256);
        return object;
    }

    QStringList Install(const PackageObject& object, const QDateTime& when, Suite::BackupJournal* keep = nullptr)
    {
        Suite::BackupJournal own(m_context.journalPath, m_context.backupFolder);
        Suite::BackupJournal& journal = keep ? *keep : own;
        if (!keep) {
            EXPECT_TRUE(journal.OpenSet(when));
        }
        Suite::Installer installer(m_context, *m_options, journal);
        installer.SetIdleLimit(1000);
        QStringList lines;
        installer.report = [&](const QString& line) { lines << line; };
        installer.monitor = [&](const QString& line) { m_monitor << line; };
        installer.Apply(object);
        return lines;
    }

    QString Journal(const QString& section, const char* key) const
    {
        return Older::IniFile::Read(m_context.journalPath, section, QString::fromLatin1(key));
    }

    ZelkTest::TempDir m_files, m_record, m_root; // the program folder is "program/" below the root
    std::unique_ptr<ZelkTest::PythonServer> m_server;
    Suite::UpdaterContext m_context;
    std::unique_ptr<Suite::UpdateOptions> m_options;
    QStringList m_monitor;
};

} // namespace

TEST_F(InstallerTest, AnUpdateBacksUpTheInstalledFileAndReplacesIt)
{
    const QDateTime when(QDate(2006, 12, 15), QTime(14, 30, 5));
    EXPECT_EQ(Install(Object("Update"), when), QStringList { QStringLiteral("Aggiornamento di Arch diagrams effettuato") });
    EXPECT_EQ(ZelkTest::ReadAll(ProgramFolder() + QStringLiteral("Byx")), QByteArray("new program"));
    EXPECT_EQ(ZelkTest::ReadAll(ProgramFolder() + QStringLiteral("Byx.txt")), QByteArray("notes"));

    EXPECT_EQ(Journal(QStringLiteral("Testa"), "Last"), QStringLiteral("1"));
    EXPECT_EQ(Journal(QStringLiteral("Testa"), "001"), QStringLiteral("20061215_143005"));
    const QString entry = Journal(QStringLiteral("20061215_143005"), "001");
    EXPECT_EQ(entry, QStringLiteral("Update | 20061215_143005_001_Byx.zip | ") + QDir::toNativeSeparators(m_context.backupFolder));
    const QString archive = m_context.backupFolder + QStringLiteral("20061215_143005_001_Byx.zip");
    // Only the named file, by its path below the program folder.
    const QString listing = RunTool(m_root.Path(), QStringLiteral("unzip"), { QStringLiteral("-Z1"), archive });
    EXPECT_EQ(listing, QStringLiteral("Byx\n"));
    EXPECT_EQ(RunTool(m_root.Path(), QStringLiteral("unzip"), { QStringLiteral("-p"), archive, QStringLiteral("Byx") }), QStringLiteral("old program"));
}

TEST_F(InstallerTest, InstallationsInOneMinuteAndUpdatePlusPatchKeepEveryBackup)
{
    const QDateTime when(QDate(2006, 12, 15), QTime(14, 30, 5));
    Install(Object("Update/Patch"), when);
    m_root.WriteFile(QStringLiteral("program/Byx"), "hand-mended program");
    Install(Object("Update"), when);
    const QStringList archives = QDir(m_context.backupFolder).entryList(QDir::Files, QDir::Name);
    EXPECT_EQ(archives, (QStringList { QStringLiteral("20061215_143005-2_001_Byx.zip"), QStringLiteral("20061215_143005_001_Byx.zip"),
                            QStringLiteral("20061215_143005_002_Byx.zip") }));
    EXPECT_EQ(Journal(QStringLiteral("Testa"), "Last"), QStringLiteral("2"));
    EXPECT_EQ(Journal(QStringLiteral("Testa"), "002"), QStringLiteral("20061215_143005-2"));
    EXPECT_TRUE(Journal(QStringLiteral("20061215_143005"), "002").startsWith(QStringLiteral("Patch | 20061215_143005_002_Byx.zip | ")));
    EXPECT_EQ(RunTool(m_root.Path(), QStringLiteral("unzip"), { QStringLiteral("-p"), m_context.backupFolder + archives.first(), QStringLiteral("Byx") }),
        QStringLiteral("hand-mended program"));
}

TEST_F(InstallerTest, FailuresReportNotDoneAndKeepTheInstalledFile)
{
    QFile(m_files.FilePath(QStringLiteral("broken.zip"))).open(QIODevice::WriteOnly);
    m_files.WriteFile(QStringLiteral("broken.zip"), "PK\x03\x04 not really a zip");
    struct Case {
        const char* what;
        PackageObject object;
        bool stall;
    };
    PackageObject missing = Object("Update", "none.zip");
    PackageObject broken = Object("Update", "broken.zip");
    PackageObject notInstalled = Object("Update");
    notInstalled.realName = QStringLiteral("Gone");
    const Case cases[] = {
        { "download fails", missing, false },
        { "unpacking fails", broken, false },
        { "nothing to back up", notInstalled, false },
        { "server stalls", Object("Update"), true },
    };
    int set = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.stall) {
            ASSERT_TRUE(m_server->Freeze());
        }
        const QStringList lines = Install(c.object, QDateTime(QDate(2007, 1, 2), QTime(9, 0, ++set)));
        if (c.stall) {
            EXPECT_TRUE(m_server->Thaw());
        }
        EXPECT_EQ(lines, QStringList { QStringLiteral("Aggiornamento di Arch diagrams NON effettuato") });
        EXPECT_EQ(ZelkTest::ReadAll(ProgramFolder() + QStringLiteral("Byx")), QByteArray("old program"));
    }
}

TEST_F(InstallerTest, HostilePackagesWriteNothingOutsideTheFolder)
{
    const std::pair<const char*, QStringList> cases[] = {
        { "climbing.zip", { QStringLiteral("../x=outside"), QStringLiteral("Byx=new") } },
        { "absolute.zip", { m_root.FilePath(QStringLiteral("x")).mid(0) + QStringLiteral("=outside"), QStringLiteral("Byx=new") } },
        { "link.zip", { QStringLiteral("link:Byx_EN=") + m_root.Path(), QStringLiteral("Byx_EN/x=outside") } },
    };
    int set = 0;
    for (const auto& [zip, entries] : cases) {
        SCOPED_TRACE(zip);
        ASSERT_TRUE(MakeHostileZip(m_files.FilePath(QString::fromLatin1(zip)), entries));
        const QStringList lines = Install(Object("Update", zip), QDateTime(QDate(2007, 1, 2), QTime(9, 0, ++set)));
        EXPECT_EQ(lines, QStringList { QStringLiteral("Aggiornamento di Arch diagrams NON effettuato") });
        EXPECT_FALSE(QFileInfo::exists(m_root.FilePath(QStringLiteral("x"))));
        EXPECT_EQ(ZelkTest::ReadAll(ProgramFolder() + QStringLiteral("Byx")), QByteArray("old program"));
    }
}

TEST_F(InstallerTest, NewUnpacksAndViewShowsThePage)
{
    PackageObject object = Object("New/View");
    object.realName = QStringLiteral("Tool");
    object.type = QStringLiteral("TextHtml");
    object.path = ProgramFolder() + QStringLiteral("tools/");
    Suite::BackupJournal journal(m_context.journalPath, m_context.backupFolder);
    ASSERT_TRUE(journal.OpenSet(QDateTime(QDate(2007, 1, 2), QTime(9, 0))));
    Suite::Installer installer(m_context, *m_options, journal);
    QList<QUrl> pages;
    installer.showPage = [&](const QUrl& page) { pages << page; };
    installer.Apply(object);
    EXPECT_EQ(ZelkTest::ReadAll(ProgramFolder() + QStringLiteral("tools/Byx")), QByteArray("new program"));
    ASSERT_EQ(pages.size(), 1);
    EXPECT_EQ(pages.first().toString(), QStringLiteral("https://127.0.0.1:%1/files/byx.zip").arg(m_server->Port()));
    EXPECT_EQ(journal.EntryCount(), 0) << "a new file has nothing to back up";
}

TEST_F(InstallerTest, AProgramFolderThatIsNotWritableIsToldBeforeInstalling)
{
    QString error;
    EXPECT_TRUE(Suite::Installer::CanInstall(m_context, error)) << error.toStdString();
    Suite::UpdaterContext elsewhere = m_context;
    elsewhere.programFolder = m_root.FilePath(QStringLiteral("no such folder/"));
    EXPECT_FALSE(Suite::Installer::CanInstall(elsewhere, error));
    EXPECT_TRUE(error.contains(QStringLiteral("no such folder"))) << error.toStdString();
}

TEST(InstallerSummaryTest, LinesAndTheDownloadEstimate)
{
    PackageObject object;
    object.label = QStringLiteral("Byx");
    object.upgradeVersion = QStringLiteral("2.10.00");
    const std::pair<const char*, QString> cases[] = {
        { "new", QStringLiteral("Aggiunta di Byx") },
        { "View", QStringLiteral("Visualizzazione di Byx") },
        { "Update", QStringLiteral("Aggiornamento di Byx dalla versione 2.9.00 alla versione 2.10.00") },
        { "Patch", QStringLiteral("Procedura di modifica/correzione  sul file: Byx") },
        { "Update/View", QString() },
    };
    for (const auto& [actions, line] : cases) {
        object.actions = QString::fromLatin1(actions);
        EXPECT_EQ(Suite::Installer::SummaryLine(object, QStringLiteral("2.9.00")), line) << actions;
    }
    // 700 kBytes: 5600 kbit, 100 s at 56 kbit and 8.75 s at 640 kbit.
    EXPECT_EQ(Suite::Installer::DownloadEstimate(700, QStringLiteral("EN")),
        QStringLiteral("Download size: 700kBytes\nEstimated download time:\n - 1' 40\" (56 kbit)\n - 0' 9\" (640 kbit)"));
}

TEST_F(InstallerTest, AnUpdatedProgramReportsItsPackageVersionUntilItIsRestored)
{
    // Before the update the file had no version text, or one of an earlier update.
    const std::pair<const char*, QString> cases[] = {
        { "", Suite::CommonCode::NoVersionText() },
        { "2.01.00", QStringLiteral("2.01.00") },
    };
    int set = 0;
    for (const auto& [before, restored] : cases) {
        SCOPED_TRACE(before);
        m_root.WriteFile(QStringLiteral("program/Byx"), "old program");
        const QString versionText = Zelk::Utils::FileUtils::VersionTextPath(ProgramFolder() + QStringLiteral("Byx"));
        QFile::remove(versionText);
        if (*before) {
            ASSERT_TRUE(Zelk::Utils::FileUtils::WriteVersionText(ProgramFolder() + QStringLiteral("Byx"), QString::fromLatin1(before)));
        }
        PackageObject object = Object("Update");
        object.upgradeVersion = QStringLiteral("2.10.00");
        const QDateTime when(QDate(2007, 3, 1), QTime(10, 0, ++set));
        ASSERT_EQ(Install(object, when), QStringList { QStringLiteral("Aggiornamento di Arch diagrams effettuato") });
        EXPECT_EQ(Suite::CommonCode::FileVersion(ProgramFolder() + QStringLiteral("Byx")), QStringLiteral("2.10.00"));
        const QString archive = m_context.backupFolder + when.toString(QStringLiteral("yyyyMMdd_hhmmss")) + QStringLiteral("_001_Byx.zip");
        EXPECT_EQ(RunTool(m_root.Path(), QStringLiteral("unzip"), { QStringLiteral("-Z1"), archive }),
            *before ? QStringLiteral("Byx\nByx.version\n") : QStringLiteral("Byx\n"));

        Suite::BackupRestore restore(m_context.journalPath, ProgramFolder());
        Suite::BackupRestore::Set latest;
        ASSERT_TRUE(restore.LatestSet(latest));
        bool allBack = false;
        restore.Restore(latest, allBack);
        EXPECT_TRUE(allBack);
        EXPECT_EQ(ZelkTest::ReadAll(ProgramFolder() + QStringLiteral("Byx")), QByteArray("old program"));
        EXPECT_EQ(Suite::CommonCode::FileVersion(ProgramFolder() + QStringLiteral("Byx")), restored);
    }
}

TEST_F(InstallerTest, FailuresAreWrittenToTheNamedLogInTheUserFolder)
{
    m_files.WriteFile(QStringLiteral("broken.zip"), "PK\x03\x04 not really a zip");
    const std::pair<const char*, const char*> cases[] = {
        { "UpdateFailures.log", "UpdateFailures.log" },
        { "../Outside.log", Suite::UpdateOptions::kDefaultLogFile },
    };
    int set = 0;
    for (const auto& [setting, used] : cases) {
        SCOPED_TRACE(setting);
        ASSERT_TRUE(m_options->SetLogFile(QString::fromLatin1(setting)));
        const QString log = Older::SettingsFolder::Path() + QString::fromLatin1(used);
        QFile::remove(log);
        Install(Object("Update", "broken.zip"), QDateTime(QDate(2007, 3, 2), QTime(10, 0, ++set)));
        const QString text = QString::fromUtf8(ZelkTest::ReadAll(log));
        EXPECT_TRUE(text.contains(QStringLiteral(" in RestoreZipFiles decomprimendo il file: "))) << text.toStdString();
        EXPECT_TRUE(text.endsWith(QLatin1Char('\n')));
        EXPECT_FALSE(QFileInfo::exists(Older::SettingsFolder::Path() + QStringLiteral("../Outside.log")));
    }
    // A file name holding a line break stays on its line.
    const QString log = Suite::UpdateModule::LogPath(*m_options);
    QFile::remove(log);
    Suite::UpdateModule::WriteLog(*m_options, QStringLiteral("cannot unpack /opt/a\n2027-01-01 00:00:00 forged.zip"));
    const QByteArray text = ZelkTest::ReadAll(log);
    EXPECT_EQ(text.count('\n'), 1) << text.constData();
    EXPECT_TRUE(text.endsWith("cannot unpack /opt/a\\n2027-01-01 00:00:00 forged.zip\n")) << text.constData();
}

TEST_F(InstallerTest, TamperedUnsignedAndPlainPackagesAreRefusedAndReplaceNothing)
{
    ZelkTest::TempDir keys;
    const QString publicKey = ZelkTest::MakeSigningKey(keys.Path(), QStringLiteral("maker"), QStringLiteral("rsa"));
    const QString otherKey = ZelkTest::MakeSigningKey(keys.Path(), QStringLiteral("other"), QStringLiteral("rsa"));
    ASSERT_FALSE(publicKey.isEmpty() || otherKey.isEmpty());
    const QString package = m_files.FilePath(QStringLiteral("byx.zip"));
    const QByteArray original = ZelkTest::ReadAll(package);
    ZelkTest::TempDir plainRecord;
    auto plain = StartServer(false, &plainRecord);
    ASSERT_TRUE(plain);
    enum class Tamper { None, AfterListing, AfterSigning, Longer };
    struct Case {
        const char* what;
        bool signedBy; // the settings name the maker's key
        const char* signer; // the key that signs the package; none when empty
        Tamper tamper;
        bool digest; // the list gives the length and digest
        bool plainSite;
        const char* reason; // in the monitor line, after the package's address
    };
    const Case cases[] = {
        { "a changed body, same length", false, "", Tamper::AfterListing, true, false, "its SHA-256 digest differs" },
        { "a longer body", false, "", Tamper::Longer, true, false, "longer than the" },
        { "no digest in the list", false, "", Tamper::None, false, false, "gives no valid length and SHA-256 digest" },
        { "unsigned with a key set", true, "", Tamper::None, true, false, "has no signature byx.zip.sig" },
        { "signed by another key", true, "other", Tamper::None, true, false, "signature does not verify" },
        { "changed after signing", true, "maker", Tamper::AfterSigning, true, false, "its SHA-256 digest differs" },
        { "a plain HTTP site", false, "", Tamper::None, true, true, "is not an HTTPS address" },
    };
    int set = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_files.WriteFile(QStringLiteral("byx.zip"), original);
        QFile::remove(package + QStringLiteral(".sig"));
        ASSERT_TRUE(Older::IniFile::Write(m_options->FilePath(), QStringLiteral("Opzioni"), QStringLiteral("PublicKey"),
            c.signedBy ? KeyBeside(publicKey) : QString()));
        const QString site = QStringLiteral("%1://127.0.0.1:%2/files/").arg(c.plainSite ? "http" : "https").arg((c.plainSite ? plain : m_server)->Port());
        m_context.baseAddress = site;
        PackageObject object = Object("Update");
        if (!c.digest)
            object.digest = Older::PackageCheck::Digest();
        if (*c.signer) {
            ASSERT_TRUE(ZelkTest::SignPackage(keys.FilePath(QString::fromLatin1(c.signer) + QStringLiteral(".pem")), package));
        }
        QByteArray served = original;
        if (c.tamper == Tamper::AfterListing || c.tamper == Tamper::AfterSigning)
            served[served.size() / 2] = static_cast<char>(served[served.size() / 2] ^ 0x20);
        else if (c.tamper == Tamper::Longer)
            served += "#!/bin/sh\n";
        m_files.WriteFile(QStringLiteral("byx.zip"), served);
        m_monitor.clear();
        const QStringList lines = Install(object, QDateTime(QDate(2007, 4, 1), QTime(9, 0, ++set)));
        EXPECT_EQ(lines, QStringList { QStringLiteral("Aggiornamento di Arch diagrams NON effettuato") });
        EXPECT_EQ(ZelkTest::ReadAll(ProgramFolder() + QStringLiteral("Byx")), QByteArray("old program"));
        EXPECT_FALSE(QFileInfo::exists(ProgramFolder() + QStringLiteral("Byx.txt")));
        EXPECT_TRUE(QDir(m_context.backupFolder).entryList(QDir::Files).isEmpty()) << "refused before the backup";
        const QString said = m_monitor.join(QLatin1Char('\n'));
        EXPECT_TRUE(said.contains(site + QStringLiteral("byx.zip")) && said.contains(QString::fromLatin1(c.reason))) << said.toStdString();
    }
    EXPECT_FALSE(QFileInfo::exists(plainRecord.FilePath(QStringLiteral("requests.log")))) << "nothing is asked of a plain site";
}

TEST_F(InstallerTest, APackageWithTheRightDigestAndSignatureInstalls)
{
    ZelkTest::TempDir keys;
    const std::pair<const char*, bool> kinds[] = { { "rsa", false }, { "ec", false }, { "ed25519", true } };
    int set = 0;
    for (const auto& [kind, ed25519] : kinds) {
        SCOPED_TRACE(kind);
        const QString publicKey = ZelkTest::MakeSigningKey(keys.Path(), QString::fromLatin1(kind), QString::fromLatin1(kind));
        ASSERT_FALSE(publicKey.isEmpty());
        ASSERT_TRUE(ZelkTest::SignPackage(keys.FilePath(QString::fromLatin1(kind) + QStringLiteral(".pem")), m_files.FilePath(QStringLiteral("byx.zip")), ed25519));
        ASSERT_TRUE(Older::IniFile::Write(m_options->FilePath(), QStringLiteral("Opzioni"), QStringLiteral("PublicKey"), KeyBeside(publicKey)));
        m_root.WriteFile(QStringLiteral("program/Byx"), "old program");
        EXPECT_EQ(Install(Object("Update"), QDateTime(QDate(2007, 4, 2), QTime(9, 0, ++set))),
            QStringList { QStringLiteral("Aggiornamento di Arch diagrams effettuato") }) << m_monitor.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(ZelkTest::ReadAll(ProgramFolder() + QStringLiteral("Byx")), QByteArray("new program"));
    }
}
