/*
 * Drives the updater from end to end against loopback Python servers, and the zip extractor and
 * the update settings directly. A fixture test puts a version reply, and often a package, into the
 * served folder, signs them where needed, runs an UpdateCheck on a scratch settings folder, and
 * then reads the outcome, the reason, the recorded dialogs and the files on disk. Order matters: a
 * package must exist before its length and digest go into the reply, and the reply must be final
 * before it is signed. Tests that accept an offer replace startProgram first, so an unpacked
 * script is recorded rather than run.
 */
#include "programs/older/LanguageTable.h"
#include "programs/older/SignedList.h"
#include "programs/older/UpdateCheck.h"
#include "programs/older/ZipArchive.h"

#include "support/ActiveWindow.h"
#include "support/FakeUserDialogs.h"
#include "support/ReadFile.h"
#include "support/SpecialFiles.h"
#include "support/TempDir.h"
#include "utils/net/PythonServer.h"
#include "utils/net/TlsServerTest.h"
#include "utils/net/UpdatePackage.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using Older::UpdateCheck;
using Outcome = Older::UpdateCheck::Outcome;

// A valid reply begins with this marker. The fields follow, parted by semicolons: the first
// version number, the rest of the version, the package, the program to start and, optionally, the
// package's length and SHA-256 digest. So ";2;6.0;q.zip;setup" offers version 2.6.0.
const QString kMarker = QLatin1String(Older::UpdateService::kDefaultMarker);
// Replies split a version after its first number, so this one would be written ";2;5.12".
const UpdateCheck::Version kInstalled { 2, 5, 12 };

// Writes a zip made by Python's zipfile: each entry is "name=text", "link:name=target" for a
// symbolic link, and "exec:name=text" for an executable file.
bool MakeZip(const QString& path, const QStringList& entries)
{
    // The Unix file mode sits in the upper 16 bits of external_attr, and create_system 3 marks the
    // entry as made on Unix, so that a reader takes those bits for a mode. Under 0o120777 the
    // entry is a symbolic link and its text is the target. An entry is split at its first "=", so
    // the text may hold more of them but the name may not.
    const QString script = QStringLiteral(
        "import sys, zipfile\n"
        "z = zipfile.ZipFile(sys.argv[1], 'w', zipfile.ZIP_DEFLATED)\n"
        "for e in sys.argv[2:]:\n"
        "    name, text = e.split('=', 1)\n"
        "    mode = 0o100644\n"
        "    if name.startswith('link:'):\n"
        "        name, mode = name[5:], 0o120777\n"
        "    elif name.startswith('exec:'):\n"
        "        name, mode = name[5:], 0o100755\n"
        "    info = zipfile.ZipInfo(name)\n"
        "    info.create_system = 3\n"
        "    info.external_attr = mode << 16\n"
        "    info.compress_type = zipfile.ZIP_DEFLATED\n"
        "    z.writestr(info, text)\n"
        "z.close()\n");
    QProcess python;
    // The arguments go to Python without a shell, so spaces, line ends and backslashes in an entry
    // arrive unchanged.
    python.start(ZelkTest::PythonProgram(), QStringList { QStringLiteral("-c"), script, path } + entries);
    return python.waitForFinished(20000) && python.exitCode() == 0;
}

// The update service on loopback servers: the version reply and the packages lie in files/, the
// program's settings folder is its own scratch folder.
class UpdateCheckTest : public ZelkTest::TlsServerTest {
protected:
    void SetUp() override
    {
        // StartServer reads the certificates through the base's s_certs, so a test goes no further
        // unless the base says it is ready.
        ASSERT_TRUE(s_ready);
        // The user presses Update in the download window.
        m_dialogs.beforeAccept = [](QDialog* dialog) {
            // For a dialog of another kind the cast gives null, and it is left as it is.
            if (auto* window = qobject_cast<Older::DownloadWindow*>(dialog)) {
                // A failed assertion here leaves the lambda, not the test: the failure is
                // recorded, and Run goes on without the click.
                ASSERT_TRUE(ZelkTest::ShowActive(window));
                QTest::mouseClick(window->ActionButton(Older::DownloadWindow::ButtonUpdate), Qt::LeftButton);
            }
        };
    }

    // Gives null when the server does not start, so a caller must check the pointer before asking
    // for the port. The certificate name counts over HTTPS alone; a plain server ignores it. The
    // caller owns the server and must keep it while its checks run.
    std::unique_ptr<ZelkTest::PythonServer> StartServer(bool https, const QString& cert = QStringLiteral("server"))
    {
        // What is asked of the server is recorded in m_record, apart from the served files, so
        // that a test can show that no request came.
        QStringList arguments { QStringLiteral("--record"), m_record.Path(), QStringLiteral("--files"), m_files.Path() };
        arguments += https ? ZelkTest::CertificateArguments(s_certs->Path(), cert) : QStringList { QStringLiteral("--plain") };
        auto server = std::make_unique<ZelkTest::PythonServer>(ZelkTest::NetScript(QStringLiteral("https_server.py")),
            arguments);
        if (!server->Start())
            return nullptr;
        return server;
    }
    // Describes a service with both channels in one folder, so stable and beta would read the same
    // reply. No public key is set here: tests of signatures add it to the returned copy, and
    // without it the digest alone vouches for a package.
    Older::UpdateService Service(bool https, quint16 port) const
    {
        Older::UpdateService service;
        // The closing slash is needed, since the names of the reply and the package are put
        // straight after the folder.
        const QString folder = QStringLiteral("%1://127.0.0.1:%2/files/")
                                   .arg(https ? QStringLiteral("https") : QStringLiteral("http"))
                                   .arg(port);
        service.stableFolder = folder;
        service.betaFolder = folder;
        service.versionFile = QStringLiteral("version.1.php");
        service.program = QStringLiteral("Byx");
        service.settingsFile = m_settings.FilePath(QStringLiteral("Byx.ini"));
        return service;
    }
    // Replaces the reply but leaves a signature file beside it untouched. A test that uses
    // signatures must sign again or remove the old one, or the new reply is judged by the
    // signature of the previous text.
    void Reply(const QString& text) { m_files.WriteFile(QStringLiteral("version.1.php"), text.toLatin1()); }
    // The reply's signature file as the service makes it, for the stable folder of Byx unless told.
    bool SignReply(const QString& privateKey, const ZelkTest::ListTerms& terms = ZelkTest::ListTerms::Current(QStringLiteral("byx-stable")))
    {
        // Signs the file as it lies on disk now, so Reply() has to come first.
        return ZelkTest::SignList(privateKey, m_files.FilePath(QStringLiteral("version.1.php")), terms, true);
    }
    // The length and digest fields of a package on the site.
    QString Fields(const QString& zip) const { return QString::fromLatin1(ZelkTest::PackageReplyFields(m_files.FilePath(zip))); }

    // These are new for each test, but the cases inside one test share them, and so a loop has to
    // remove what an earlier case left behind.
    ZelkTest::TempDir m_files, m_record, m_settings;
    // Keeps the questions and warnings shown and gives the answers: those in yesQueue first, then
    // nextYes once the queue is empty.
    FakeUserDialogs m_dialogs;
};

// The answer is set to No, so an offer ends as Cancelled before a package is fetched. Cancelled
// therefore means that the version was offered, and UpToDate or NotPossible that it was not.
TEST_F(UpdateCheckTest, RepliesGiveTheirLine)
{
    // Just the form matters here, a length and 64 hexadecimal digits, because no package is
    // downloaded to compare with them.
    const char* digest = ";12;9f86d081884c7d659a2feaa0c55ad015a3bf4f1b2b0b822cd15d6c15b0f00a08";
    struct Case {
        QByteArray reply; // after the marker
        bool force;
        Outcome outcome;
        const char* question; // the offer, or empty when none is made
    };
    // After the marker a reply has four fields, or six with length and digest. The cases with
    // three, five and seven are not possible to use, even when forced, and neither is a first
    // version number that is no number. Force changes what is offered, not what is accepted as a
    // reply.
    const Case cases[] = {
        { ";2;6.0;q.zip;setup", false, Outcome::Cancelled, "New version 2.6.0 is available. Do you want to update now?" },
        { QByteArray(";2;6.0;q.zip;setup") + digest, false, Outcome::Cancelled, "New version 2.6.0 is available. Do you want to update now?" },
        { ";2;5.9;q.zip;setup", false, Outcome::UpToDate, "" },
        { ";2;5.12;q.zip;setup", false, Outcome::UpToDate, "" },
        // Forced, the same or an older version is offered as what it is.
        { ";2;5.12;q.zip;setup", true, Outcome::Cancelled, "Version 2.5.12 is already installed; reinstall it anyway?" },
        { ";1;0.0;q.zip;setup", true, Outcome::Cancelled, "Version 1.0.0 is older than the installed 2.5.12; install it anyway?" },
        { ";1;0.0;q.zip;setup", false, Outcome::UpToDate, "" },
        // Numbers, not texts: 100 is above 12 though "100" sorts below "12".
        { ";2;5.100;q.zip;setup", false, Outcome::Cancelled, "New version 2.5.100 is available. Do you want to update now?" },
        { ";2;5.12;q.zip", false, Outcome::NotPossible, "" },
        { ";2;5.12;q.zip;setup;12", true, Outcome::NotPossible, "" },
        { QByteArray(";2;5.12;q.zip;setup") + digest + ";more", true, Outcome::NotPossible, "" },
        { ";two;5.12;q.zip;setup", true, Outcome::NotPossible, "" },
    };
    auto server = StartServer(true);
    ASSERT_TRUE(server) << (server ? "" : "no server");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply.toStdString());
        Reply(kMarker + QString::fromLatin1(c.reply));
        // The questions of the previous case would still be in the list, which is compared whole
        // below.
        m_dialogs.questions.clear();
        m_dialogs.nextYes = false;
        // A new check for each case, so that no reason or state passes from one reply to the next.
        UpdateCheck check(Service(true, server->Port()), m_settings.Path(), kInstalled);
        const Outcome outcome = check.Run(nullptr, false, c.force);
        EXPECT_EQ(outcome, c.outcome);
        if (*c.question)
            EXPECT_EQ(m_dialogs.questions, QStringList { QStringLiteral("Update / ") + QString::fromLatin1(c.question) });
        else
            EXPECT_TRUE(m_dialogs.questions.isEmpty());
    }
    // The lines are asked of the class, not of a check: they depend on the outcome and, for the
    // package manager's, on the version handed in.
    EXPECT_EQ(UpdateCheck::LineText(Outcome::UpToDate), QStringLiteral("This program is updated"));
    EXPECT_EQ(UpdateCheck::LineColour(Outcome::UpToDate), 32768);
    EXPECT_EQ(UpdateCheck::LineText(Outcome::NotPossible), QStringLiteral("It's not possible to check for updates"));
    EXPECT_EQ(UpdateCheck::LineText(Outcome::Cancelled), QStringLiteral("The updates have been canceled"));
    EXPECT_EQ(UpdateCheck::LineColour(Outcome::NotPossible), 255);
    EXPECT_EQ(UpdateCheck::LineColour(Outcome::Cancelled), 255);
    // A packaged copy's line names the version the package manager brings.
    EXPECT_EQ(UpdateCheck::LineText(Outcome::FromPackageManager, QStringLiteral("2.6.0")),
        QStringLiteral("Version 2.6.0 is available through the system's package manager"));
    EXPECT_EQ(UpdateCheck::LineColour(Outcome::FromPackageManager), 255);
}

// The reply would offer 3.0.0 and the check is forced, so the scheme of the address is the one
// thing left to refuse.
TEST_F(UpdateCheckTest, APlainHttpServiceIsRefusedByNameAndAskedNothing)
{
    auto server = StartServer(false);
    ASSERT_TRUE(server);
    Reply(kMarker + QStringLiteral(";3;0.0;q.zip;setup"));
    const Older::UpdateService service = Service(false, server->Port());
    UpdateCheck check(service, m_settings.Path(), kInstalled);
    EXPECT_EQ(check.Run(nullptr, false, true), Outcome::NotPossible);
    // The reason begins with the folder as configured, so the user can find the setting to
    // correct.
    EXPECT_EQ(check.Reason(), service.stableFolder + QStringLiteral(" is not an HTTPS address: updates are taken only over HTTPS"));
    EXPECT_TRUE(m_dialogs.questions.isEmpty());
    // The server writes its log on a request, so no log means the address was turned down before
    // anything was sent.
    EXPECT_FALSE(QFileInfo::exists(m_record.FilePath(QStringLiteral("requests.log"))));
}

// Two ways to have no usable service: a reply that begins with other text, and settings that name
// no folder at all.
TEST_F(UpdateCheckTest, WrongMarkerAndNoServiceCannotCheck)
{
    auto server = StartServer(true);
    ASSERT_TRUE(server);
    // What follows the wrong marker is well formed and newer than the installed version, so the
    // marker alone decides.
    Reply(QStringLiteral("Not the marker of the update service!!!!;3;0.0;q.zip;setup"));
    UpdateCheck check(Service(true, server->Port()), m_settings.Path(), kInstalled);
    EXPECT_EQ(check.Run(nullptr, false, true), Outcome::NotPossible);

    // A default service has no address, so this check ends with a reason of its own and needs no
    // server.
    UpdateCheck unconfigured(Older::UpdateService(), m_settings.Path(), kInstalled);
    EXPECT_EQ(unconfigured.Run(nullptr, false, true), Outcome::NotPossible);
    EXPECT_TRUE(unconfigured.Reason().contains(QStringLiteral("configured")));
    EXPECT_TRUE(m_dialogs.questions.isEmpty());
}

// The server presents a certificate the client has no ground to accept, while the reply behind it
// is a good one. The handshake has to end the check before the reply is read.
TEST_F(UpdateCheckTest, UntrustedCertificateFailsWithItsReason)
{
    auto server = StartServer(true, QStringLiteral("untrusted"));
    ASSERT_TRUE(server);
    Reply(kMarker + QStringLiteral(";3;0.0;q.zip;setup"));
    UpdateCheck check(Service(true, server->Port()), m_settings.Path(), kInstalled);
    EXPECT_EQ(check.Run(nullptr, false, true), Outcome::NotPossible);
    // The text is asked to name the host and no more, since the rest may vary with the TLS
    // library.
    EXPECT_TRUE(check.Reason().contains(QStringLiteral("127.0.0.1"))) << qPrintable(check.Reason());
    EXPECT_TRUE(m_dialogs.questions.isEmpty());
}

// Follows an update to its end and then stops it at two points. One check object is run three
// times, so Run must start afresh on each call. The runs also show the order inside it: first the
// offer, then the download, then the question about closing, and after that the unpacking and the
// start.
TEST_F(UpdateCheckTest, AcceptedUpdateUnpacksAndStartsItsProgram)
{
    auto server = StartServer(true);
    ASSERT_TRUE(server);
    ASSERT_TRUE(MakeZip(m_files.FilePath(QStringLiteral("q.zip")),
        { QStringLiteral("exec:setup/install.sh=#!/bin/sh\n"), QStringLiteral("setup/readme.txt=new version") }));
    // Fields() reads the package from disk, so the zip has to be finished by now. ";3;0.1" is read
    // as 3.0.1, the number in the question below.
    Reply(kMarker + QStringLiteral(";3;0.1;q.zip;setup/install.sh;") + Fields(QStringLiteral("q.zip")));
    m_dialogs.nextYes = true;
    UpdateCheck check(Service(true, server->Port()), m_settings.Path(), kInstalled);
    QStringList started;
    // Has to be set before Run. It notes the path and reports a successful start, which lets the
    // outcome become Installing.
    check.startProgram = [&started](const QString& program) {
        started << program;
        return true;
    };
    EXPECT_EQ(check.Run(nullptr, false, false), Outcome::Installing) << qPrintable(check.Reason());
    EXPECT_EQ(m_dialogs.questions,
        (QStringList { QStringLiteral("Update / New version 3.0.1 is available. Do you want to update now?"),
            QStringLiteral("Update / The program will be closed for updating.") }));
    // The reply names the program relative to the package; what is started is that name under the
    // settings folder.
    EXPECT_EQ(started, QStringList { m_settings.FilePath(QStringLiteral("setup/install.sh")) });
    // The mode 0755 stored in the zip must survive the unpacking, or the installer could not be
    // run.
    EXPECT_TRUE(QFileInfo(m_settings.FilePath(QStringLiteral("setup/install.sh"))).isExecutable());
    QFile readme(m_settings.FilePath(QStringLiteral("setup/readme.txt")));
    ASSERT_TRUE(readme.open(QIODevice::ReadOnly));
    EXPECT_EQ(readme.readAll(), QByteArray("new version"));

    // Cancel at the second question installs nothing.
    QFile::remove(m_settings.FilePath(QStringLiteral("setup/readme.txt")));
    m_dialogs.questions.clear();
    // Yes to the offer, No to the closing. The queue goes before nextYes, which is still true.
    m_dialogs.yesQueue = { true, false };
    started.clear();
    EXPECT_EQ(check.Run(nullptr, false, false), Outcome::Cancelled);
    EXPECT_EQ(m_dialogs.questions.size(), 2);
    EXPECT_TRUE(started.isEmpty());
    // The readme of the first run was removed above, so finding it here would mean that this run
    // had unpacked the package.
    EXPECT_FALSE(QFile::exists(m_settings.FilePath(QStringLiteral("setup/readme.txt"))));
    EXPECT_FALSE(QFile::exists(m_settings.FilePath(QStringLiteral("q.zip")))) << "the package was kept apart";

    // A package the server does not have fails the download and asks nothing more.
    Reply(kMarker + QStringLiteral(";3;0.1;missing.zip;setup/install.sh;") + Fields(QStringLiteral("q.zip")));
    m_dialogs.questions.clear();
    // The queue is used up and nextYes accepts the offer. One question and a failed download show
    // that the download comes before the question about closing.
    EXPECT_EQ(check.Run(nullptr, false, false), Outcome::DownloadFailed);
    EXPECT_EQ(m_dialogs.questions.size(), 1);
    // A failed download has no line of its own; in the tests of refused packages the user learns
    // the reason from a warning.
    EXPECT_TRUE(UpdateCheck::LineText(Outcome::DownloadFailed).isEmpty());
}

// The length and digest in each reply are those of the package served, so these packages pass the
// check of their bytes. What stops them is what they hold or the program the reply names.
TEST_F(UpdateCheckTest, HostilePackagesWriteNothingAndStartNothing)
{
    auto server = StartServer(true);
    ASSERT_TRUE(server);
    ZelkTest::TempDir outside;
    // The way from the settings folder to the other scratch folder: with folders a and b side by
    // side it is "../b/escaped.txt". Joined to the settings folder, such an entry name would land
    // in the other one.
    const QString escape = QDir(m_settings.Path()).relativeFilePath(outside.FilePath(QStringLiteral("escaped.txt")));
    struct Case {
        const char* what;
        QStringList entries;
        QString program;
    };
    // In the first three cases the program is a good entry and the second entry is at fault. In
    // the last two the entries are good and the program name is at fault, by leaving the package
    // or by matching nothing in it.
    const Case cases[] = {
        { "a ../ entry", { QStringLiteral("exec:setup.sh=x"), escape + QStringLiteral("=out") }, QStringLiteral("setup.sh") },
        { "an absolute name", { QStringLiteral("exec:setup.sh=x"),
                                  outside.FilePath(QStringLiteral("escaped.txt")) + QStringLiteral("=out") },
            QStringLiteral("setup.sh") },
        { "a link", { QStringLiteral("exec:setup.sh=x"), QStringLiteral("link:way=") + outside.Path() },
            QStringLiteral("setup.sh") },
        { "a program outside the package", { QStringLiteral("exec:setup.sh=x") }, QStringLiteral("../setup.sh") },
        { "a program it lacks", { QStringLiteral("exec:setup.sh=x") }, QStringLiteral("other.sh") },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The zip is made anew under the same name, and the reply after it, since the digest
        // changes with the contents.
        ASSERT_TRUE(MakeZip(m_files.FilePath(QStringLiteral("q.zip")), c.entries));
        Reply(kMarker + QStringLiteral(";3;0.1;q.zip;") + c.program + QLatin1Char(';') + Fields(QStringLiteral("q.zip")));
        m_dialogs.nextYes = true;
        UpdateCheck check(Service(true, server->Port()), m_settings.Path(), kInstalled);
        bool started = false;
        // The assignment yields true, so a start would be both noted and reported as successful.
        check.startProgram = [&started](const QString&) { return started = true; };
        // DownloadFailed also covers a package that arrived whole and was then refused.
        EXPECT_EQ(check.Run(nullptr, false, false), Outcome::DownloadFailed);
        EXPECT_FALSE(started);
        // One folder catches both escapes, the relative and the absolute, and would also show
        // something written through the link.
        EXPECT_TRUE(QDir(outside.Path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
        // isSymLink looks at the link itself, not at what it points to.
        EXPECT_FALSE(QFileInfo(m_settings.FilePath(QStringLiteral("way"))).isSymLink());
        EXPECT_FALSE(m_dialogs.warnings.isEmpty());
        // Emptied so that the next case has to bring a warning of its own.
        m_dialogs.warnings.clear();
    }
}

// One package is served under different replies, signatures and changes. With no key set, the
// length and digest are enough; with a key set, the reply and the package must both be signed by
// it. Each refusal has to give its own reason, so that one check cannot hide behind another.
TEST_F(UpdateCheckTest, TamperedUnsignedOrUndigestedPackagesAreRefusedByName)
{
    ZelkTest::TempDir keys;
    // The private half stays in the folder as maker.pem and is used for signing; the value
    // returned is the public key given to the service, empty on failure.
    const QString makerKey = ZelkTest::MakeSigningKey(keys.Path(), QStringLiteral("maker"), QStringLiteral("ed25519"));
    // The second key is made inside the assertion. It is a valid key too, but not the one the
    // service knows.
    ASSERT_FALSE(makerKey.isEmpty() || ZelkTest::MakeSigningKey(keys.Path(), QStringLiteral("other"), QStringLiteral("ed25519")).isEmpty());
    auto server = StartServer(true);
    ASSERT_TRUE(server);
    const QString package = m_files.FilePath(QStringLiteral("q.zip"));
    ASSERT_TRUE(MakeZip(package, { QStringLiteral("exec:setup.sh=#!/bin/sh\n") }));
    // Kept so that each case can start from the unchanged package.
    const QByteArray original = ZelkTest::ReadAll(package);
    struct Case {
        const char* what;
        const char* fields; // the reply's length and digest, or the package's own when empty
        bool keySet;
        const char* signer;
        bool tamper; // one byte of the served package changed after the reply was made
        const char* reason; // empty: the update installs
    };
    // "Changed after signing" fails both the digest and the signature. The reason expected is the
    // digest, so the digest is compared first.
    const Case cases[] = {
        { "no length and digest", "-", false, "", false, "the version reply gives no length and SHA-256 digest for q.zip" },
        { "a changed byte", "", false, "", true, "its SHA-256 digest differs" },
        { "a longer body than the reply gives", "3;", false, "", false, "q.zip: longer than the 3 bytes expected" },
        { "unsigned with a key set", "", true, "", false, "it has no signature q.zip.sig" },
        { "signed by another key", "", true, "other", false, "its signature does not verify" },
        { "changed after signing", "", true, "maker", true, "its SHA-256 digest differs" },
        { "digest only", "", false, "", false, "" },
        { "signed by the maker", "", true, "maker", false, "" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share their folders. A signature left from an earlier case would sign an
        // unsigned one, and a setup.sh left by an installed update would look like the work of a
        // refused one.
        m_files.WriteFile(QStringLiteral("q.zip"), original);
        QFile::remove(package + QStringLiteral(".sig"));
        QFile::remove(m_settings.FilePath(QStringLiteral("setup.sh")));
        QString fields = Fields(QStringLiteral("q.zip"));
        // "-" leaves both fields out. A value ending in a semicolon replaces the length alone:
        // with "3;", the fields "150;ab12" become "3;ab12", because section(';', 1) drops the
        // first field and keeps the digest.
        if (QByteArray(c.fields) == "-")
            fields.clear();
        else if (QByteArray(c.fields).endsWith(';'))
            fields = QString::fromLatin1(c.fields) + fields.section(QLatin1Char(';'), 1);
        // With no fields the semicolon is left out too. The reply then has the four-field form,
        // where a trailing semicolon would add an empty field.
        Reply(kMarker + QStringLiteral(";3;0.1;q.zip;setup.sh") + (fields.isEmpty() ? QString() : QLatin1Char(';') + fields));
        // Signed before the change below, so the signature belongs to the original bytes.
        if (*c.signer) {
            ASSERT_TRUE(ZelkTest::SignPackage(keys.FilePath(QString::fromLatin1(c.signer) + QStringLiteral(".pem")), package, true));
        }
        // The reply itself is the maker's: only the package differs from case to case.
        QFile::remove(m_files.FilePath(QStringLiteral("version.1.php.sig")));
        // A check that has a key refuses an unsigned reply as NotPossible and would not come as
        // far as the package.
        if (c.keySet) {
            ASSERT_TRUE(SignReply(keys.FilePath(QStringLiteral("maker.pem"))));
        }
        if (c.tamper) {
            QByteArray served = original;
            // Flipping one bit keeps the length the same, so the check of the length passes and
            // the digest has to find the change.
            served[10] = static_cast<char>(served[10] ^ 0x01);
            m_files.WriteFile(QStringLiteral("q.zip"), served);
        }
        Older::UpdateService service = Service(true, server->Port());
        // Setting the key is what makes signatures required.
        if (c.keySet)
            service.publicKey = makerKey;
        m_dialogs.nextYes = true;
        m_dialogs.warnings.clear();
        UpdateCheck check(service, m_settings.Path(), kInstalled);
        bool started = false;
        check.startProgram = [&started](const QString&) { return started = true; };
        const Outcome outcome = check.Run(nullptr, false, false);
        // An empty reason marks the cases that install. They leave setup.sh behind, so the checks
        // for a refusal must not be run on them.
        if (!*c.reason) {
            EXPECT_EQ(outcome, Outcome::Installing) << qPrintable(check.Reason());
            EXPECT_TRUE(started);
            continue;
        }
        EXPECT_EQ(outcome, Outcome::DownloadFailed);
        EXPECT_FALSE(started);
        EXPECT_FALSE(QFileInfo::exists(m_settings.FilePath(QStringLiteral("setup.sh")))) << "nothing is unpacked";
        // The user is told once, not once for each check that might have failed.
        ASSERT_EQ(m_dialogs.warnings.size(), 1);
        EXPECT_TRUE(m_dialogs.warnings.first().contains(QStringLiteral("q.zip")) && m_dialogs.warnings.first().contains(QString::fromLatin1(c.reason)))
            << m_dialogs.warnings.first().toStdString();
    }
}

// A refusal must come before the first file is written, not halfway through, or the settings could
// be replaced although the program is refused.
TEST_F(UpdateCheckTest, ARefusedPackageLeavesTheSettingsFolderAsItWas)
{
    auto server = StartServer(true);
    ASSERT_TRUE(server);
    // Compared byte for byte at the end, line endings included.
    const QByteArray settings = "[Aggiornamenti]\r\nByxStabile=https://example.org/\r\n";
    m_settings.WriteFile(QStringLiteral("Byx.ini"), settings);
    // The package would replace the settings and bring a program, but names one outside itself.
    ASSERT_TRUE(MakeZip(m_files.FilePath(QStringLiteral("q.zip")),
        { QStringLiteral("Byx.ini=[Aggiornamenti]\r\nByxStabile=http://evil/\r\n"), QStringLiteral("exec:Byx=#!/bin/sh\n") }));
    // The package does hold Byx, but "../Byx" is a different path, one level above the package.
    Reply(kMarker + QStringLiteral(";3;0.1;q.zip;../Byx;") + Fields(QStringLiteral("q.zip")));
    m_dialogs.nextYes = true;
    UpdateCheck check(Service(true, server->Port()), m_settings.Path(), kInstalled);
    bool started = false;
    check.startProgram = [&started](const QString&) { return started = true; };
    EXPECT_EQ(check.Run(nullptr, false, false), Outcome::DownloadFailed);
    // The package also holds the settings file, which is a ground for refusal in itself. This
    // reason shows that the program name is judged before the names of the entries.
    EXPECT_TRUE(check.Reason().contains(QStringLiteral("names the program \"../Byx\""))) << qPrintable(check.Reason());
    EXPECT_FALSE(started);
    EXPECT_EQ(ZelkTest::ReadAll(m_settings.FilePath(QStringLiteral("Byx.ini"))), settings);
    // The listing is compared whole, so a downloaded zip or a working folder left behind would
    // fail the test as well.
    EXPECT_EQ(QDir(m_settings.Path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList { QStringLiteral("Byx.ini") });
}

// A genuine signature on a package says who made it, not how new it is. The version stands in the
// reply, so the reply needs a signature of its own, and these cases try to get round that.
TEST_F(UpdateCheckTest, AnOldSignedPackageCannotBeOfferedAsNew)
{
    ZelkTest::TempDir keys;
    const QString makerKey = ZelkTest::MakeSigningKey(keys.Path(), QStringLiteral("maker"), QStringLiteral("ed25519"));
    ASSERT_FALSE(makerKey.isEmpty() || ZelkTest::MakeSigningKey(keys.Path(), QStringLiteral("other"), QStringLiteral("ed25519")).isEmpty());
    const QString maker = keys.FilePath(QStringLiteral("maker.pem"));
    auto server = StartServer(true);
    ASSERT_TRUE(server);
    // Version 2.0.0, genuinely released: the package and its reply carry the maker's signatures.
    const QString package = m_files.FilePath(QStringLiteral("old.zip"));
    // The script differs from a new release in its contents alone; the package itself passes the
    // length, digest and signature checks.
    ASSERT_TRUE(MakeZip(package, { QStringLiteral("exec:setup.sh=#!/bin/sh\necho 2.0.0\n") }));
    ASSERT_TRUE(ZelkTest::SignPackage(maker, package, true));
    const QString oldReply = kMarker + QStringLiteral(";2;0.0;old.zip;setup.sh;") + Fields(QStringLiteral("old.zip"));
    Reply(oldReply);
    ASSERT_TRUE(SignReply(maker));
    // Kept as bytes, because the cases below remove and replace the signature file.
    const QByteArray oldSignature = ZelkTest::ReadAll(m_files.FilePath(QStringLiteral("version.1.php.sig")));
    Older::UpdateService service = Service(true, server->Port());
    service.publicKey = makerKey;
    struct Case {
        const char* what;
        QString reply;
        const char* signer; // "old": the signature of the old reply; empty: none
        Outcome outcome;
        const char* reason;
    };
    // The length, digest and package signature are still true; the version alone is changed, to
    // 99.0.0. The signature of the reply is the one thing that can give this away.
    const QString relabelled = kMarker + QStringLiteral(";99;0.0;old.zip;setup.sh;") + Fields(QStringLiteral("old.zip"));
    // The replayed reply verifies, but 2.0.0 is below the installed 2.5.12, so it ends as up to
    // date. The relabelled ones are refused for their signature before their version counts.
    const Case cases[] = {
        { "the old reply replayed", oldReply, "old", Outcome::UpToDate, "" },
        { "the old package relabelled 99.0.0, unsigned", relabelled, "", Outcome::NotPossible, "it has no signature" },
        { "relabelled with the old reply's signature", relabelled, "old", Outcome::NotPossible, "its signature does not verify" },
        { "relabelled and signed by another key", relabelled, "other", Outcome::NotPossible, "its signature does not verify" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Reply(c.reply);
        const QString signature = m_files.FilePath(QStringLiteral("version.1.php.sig"));
        // Without this the unsigned case would be judged by the signature of the case before it.
        QFile::remove(signature);
        if (QByteArray(c.signer) == "old")
            m_files.WriteFile(QStringLiteral("version.1.php.sig"), oldSignature);
        else if (*c.signer) {
            ASSERT_TRUE(SignReply(keys.FilePath(QString::fromLatin1(c.signer) + QStringLiteral(".pem"))));
        }
        m_dialogs.questions.clear();
        // If something were offered it would be accepted, and the checks below on files and on the
        // start would then fail.
        m_dialogs.nextYes = true;
        UpdateCheck check(service, m_settings.Path(), kInstalled);
        bool started = false;
        check.startProgram = [&started](const QString&) { return started = true; };
        EXPECT_EQ(check.Run(nullptr, false, false), c.outcome) << qPrintable(check.Reason());
        // An empty reason is contained in every text, so for the replayed reply this line asks
        // nothing and the outcome decides.
        EXPECT_TRUE(check.Reason().contains(QString::fromLatin1(c.reason))) << qPrintable(check.Reason());
        EXPECT_TRUE(m_dialogs.questions.isEmpty()) << "nothing is offered";
        EXPECT_FALSE(started);
        QStringList left = QDir(m_settings.Path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries);
        // A reply whose signature holds may leave the record of its issue time, which is not part
        // of a package.
        left.removeAll(QLatin1String(Older::SignedList::kSeenFileName));
        EXPECT_TRUE(left.isEmpty()) << "nothing is unpacked: " << qPrintable(left.join(QLatin1String(", ")));
    }
}

// Replies signed by the test key with the channel, issue time and expiry the service gives them,
// offered to the build's own version 3.10.2026.0 (as Byx reads itself): the versions compared whole,
// a forced offer that is not newer said as such, and every refusal named in both languages.
TEST_F(UpdateCheckTest, SignedRepliesAreTakenForTheirChannelAndTimeOnly)
{
    ZelkTest::TempDir keys;
    const QString makerKey = ZelkTest::MakeSigningKey(keys.Path(), QStringLiteral("maker"), QStringLiteral("ed25519"));
    ASSERT_FALSE(makerKey.isEmpty() || ZelkTest::MakeSigningKey(keys.Path(), QStringLiteral("other"), QStringLiteral("ed25519")).isEmpty());
    const QString maker = keys.FilePath(QStringLiteral("maker.pem"));
    auto server = StartServer(true);
    ASSERT_TRUE(server);
    // Shown as 3.10.2026, without the closing zero. A reply's ";3;10.2026" counts as equal to it,
    // so a part left out is taken as zero. ";3;11" is newer because 11 is above 10, and the 2026
    // after it no longer matters.
    const UpdateCheck::Version installed { 3, 10, 2026, 0 };
    // Taken once, so that the issue times and expiries of all cases are counted from the same
    // moment.
    const QDateTime now = QDateTime::currentDateTimeUtc();
    struct Case {
        const char* what;
        const char* reply; // after the marker
        const char* channel; // signed for, by the maker; "other": byx-stable by another key; empty: unsigned
        int issuedDaysAgo, expiresInDays;
        bool seenNow; // a reply issued now was taken first
        bool force;
        Outcome outcome;
        const char* english; // the question asked, or the reason refused; empty: neither
        const char* italian;
    };
    // Most refusals are forced, so that force is seen not to get round the channel, the expiry,
    // the order of issue or the signature. Where a text goes on with a date that changes from run
    // to run, just the fixed part is given.
    const Case cases[] = {
        { "an older signed reply", ";3;10.2025;p.zip;setup", "byx-stable", 0, 30, false, false, Outcome::UpToDate, "", "" },
        { "its own version", ";3;10.2026;p.zip;setup", "byx-stable", 0, 30, false, false, Outcome::UpToDate, "", "" },
        { "a newer two-field version", ";3;11;p.zip;setup", "byx-stable", 0, 30, false, false, Outcome::Cancelled,
            "New version 3.11 is available. Do you want to update now?", "" },
        { "a forced older reply, offered as older", ";1;0.0;p.zip;setup", "byx-stable", 0, 30, false, true, Outcome::Cancelled,
            "Version 1.0.0 is older than the installed 3.10.2026; install it anyway?",
            "La versione 1.0.0 è più vecchia di quella installata, 3.10.2026: installarla comunque?" },
        { "its own version forced", ";3;10.2026;p.zip;setup", "byx-stable", 0, 30, false, true, Outcome::Cancelled,
            "Version 3.10.2026 is already installed; reinstall it anyway?",
            "La versione 3.10.2026 è già installata: reinstallarla comunque?" },
        { "a reply of the beta channel at the stable folder", ";3;11;p.zip;setup", "byx-beta", 0, 30, false, true,
            Outcome::NotPossible, "refused: it was signed for the channel \"byx-beta\", not for \"byx-stable\"",
            "rifiutato: è firmato per il canale \"byx-beta\", non per \"byx-stable\"" },
        { "an expired reply", ";3;11;p.zip;setup", "byx-stable", 40, -1, false, true, Outcome::NotPossible,
            "refused: it expired on ", "rifiutato: è scaduto il " },
        { "a replayed reply older than the last one taken", ";3;11;p.zip;setup", "byx-stable", 3, 30, true, true,
            Outcome::NotPossible, "before the list of", "prima dell'elenco del" },
        { "a reply signed by another key", ";3;11;p.zip;setup", "other", 0, 30, false, true, Outcome::NotPossible,
            "refused: its signature does not verify with the public key", "rifiutato: la firma non si verifica con la chiave pubblica" },
        { "an unsigned reply", ";3;11;p.zip;setup", "", 0, 30, false, true, Outcome::NotPossible,
            "refused: it has no signature", "rifiutato: non ha la firma" },
    };
    for (const char* language : { "EN", "IT" }) {
        Older::LanguageTable::SetCode(QString::fromLatin1(language));
        const bool italian = QByteArray(language) == "IT";
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(language) + ": " + c.what);
            // A folder for each case, because the record of replies taken is kept there. In a
            // shared folder a reply taken in one case could make an older one in the next count as
            // replayed.
            ZelkTest::TempDir settings;
            Older::UpdateService service = Service(true, server->Port());
            service.publicKey = makerKey;
            service.settingsFile = settings.FilePath(QStringLiteral("Byx.ini"));
            // A reply issued now is taken first. It brings the installed version and asks nothing,
            // yet its issue time is kept, so the next reply, issued three days earlier, comes too
            // late.
            if (c.seenNow) {
                Reply(kMarker + QStringLiteral(";3;10.2026;p.zip;setup"));
                ASSERT_TRUE(SignReply(maker));
                UpdateCheck first(service, settings.Path(), installed);
                ASSERT_EQ(first.Run(nullptr, false, false), Outcome::UpToDate) << qPrintable(first.Reason());
            }
            Reply(kMarker + QString::fromLatin1(c.reply));
            // 40 days back with an expiry of -1 gives a reply that ran out yesterday; 3 days back
            // with an expiry of 30 is still valid and can be refused for its age against the
            // record alone.
            const QDateTime issued = QDateTime::fromSecsSinceEpoch(now.addDays(-c.issuedDaysAgo).toSecsSinceEpoch(), Qt::UTC);
            // Removes the signature of the earlier reply or case, which the unsigned case must not
            // find.
            QFile::remove(m_files.FilePath(QStringLiteral("version.1.php.sig")));
            // "other" changes the key and keeps the channel byx-stable, so the key is the one
            // thing wrong.
            const bool otherKey = QByteArray(c.channel) == "other";
            if (*c.channel) {
                ASSERT_TRUE(SignReply(keys.FilePath(otherKey ? QStringLiteral("other.pem") : QStringLiteral("maker.pem")),
                    { otherKey ? QStringLiteral("byx-stable") : QString::fromLatin1(c.channel), issued, now.addDays(c.expiresInDays) }));
            }
            m_dialogs.questions.clear();
            m_dialogs.warnings.clear();
            m_dialogs.nextYes = false;
            UpdateCheck check(service, settings.Path(), installed);
            EXPECT_EQ(check.Run(nullptr, false, c.force), c.outcome) << qPrintable(check.Reason());
            // An empty Italian text means that the English one is expected in both languages.
            const QString expected = QString::fromUtf8(italian && *c.italian ? c.italian : c.english);
            if (c.outcome == Outcome::NotPossible) {
                EXPECT_TRUE(check.Reason().contains(expected)) << qPrintable(check.Reason());
                // The reason opens with the full address of the reply, so the user sees which file
                // was refused.
                EXPECT_TRUE(check.Reason().startsWith(service.stableFolder + QStringLiteral("version.1.php: "))) << "named";
                ASSERT_EQ(m_dialogs.warnings.size(), 1) << "the user who asked is told";
                EXPECT_TRUE(m_dialogs.warnings.first().contains(expected)) << qPrintable(m_dialogs.warnings.first());
                EXPECT_TRUE(m_dialogs.questions.isEmpty()) << "nothing is offered";
            } else if (*c.english) {
                // The plain offer is the caller's text (English by default); the others are the check's own.
                EXPECT_EQ(m_dialogs.questions, QStringList { QStringLiteral("Update / ") + expected });
            } else {
                EXPECT_TRUE(m_dialogs.questions.isEmpty());
            }
        }
    }
    // The language is set for the whole process, and later tests expect English texts.
    Older::LanguageTable::SetCode(QStringLiteral("EN"));
}

// The record of the replies taken made a pipe (or a link to a device): the check neither waits on it
// nor takes the reply, whose issue time could not be kept, and says where.
TEST_F(UpdateCheckTest, ARecordThatIsNoFileEndsTheCheckWithItsName)
{
    ZelkTest::TempDir keys;
    const QString makerKey = ZelkTest::MakeSigningKey(keys.Path(), QStringLiteral("maker"), QStringLiteral("ed25519"));
    ASSERT_FALSE(makerKey.isEmpty());
    auto server = StartServer(true);
    ASSERT_TRUE(server);
    for (const bool device : { false, true }) {
        SCOPED_TRACE(device ? "a link to a device" : "a pipe");
        ZelkTest::TempDir settings;
        // The name under which the check itself keeps the record, so that it meets the pipe or the
        // link where it expects its file.
        const QString record = settings.FilePath(QLatin1String(Older::SignedList::kSeenFileName));
        // Opening a pipe for reading normally waits until someone writes to it, and nobody does
        // here; a check that simply opened the record would hang the test. The device is reached
        // through a link, which a look at the name alone would not show.
        ASSERT_TRUE(device ? QFile::link(ZelkTest::DeviceFile(), record) : ZelkTest::MakeFifo(record));
        Older::UpdateService service = Service(true, server->Port());
        service.publicKey = makerKey;
        service.settingsFile = settings.FilePath(QStringLiteral("Byx.ini"));
        // A newer version, correctly signed, so the record is the one thing that keeps it from
        // being offered.
        Reply(kMarker + QStringLiteral(";3;11;p.zip;setup"));
        ASSERT_TRUE(SignReply(keys.FilePath(QStringLiteral("maker.pem"))));
        m_dialogs.questions.clear();
        m_dialogs.warnings.clear();
        UpdateCheck check(service, settings.Path(), UpdateCheck::Version { 3, 10, 2026, 0 });
        EXPECT_EQ(check.Run(nullptr, false, false), Outcome::NotPossible) << qPrintable(check.Reason());
        EXPECT_TRUE(check.Reason().contains(QStringLiteral("its issue time cannot be kept in ") + record)) << qPrintable(check.Reason());
        EXPECT_TRUE(m_dialogs.questions.isEmpty()) << "nothing is offered";
        // isFile follows links and is true for an ordinary file alone. It would become true if the
        // check had put a new file in place of the pipe or the link.
        EXPECT_FALSE(QFileInfo(record).isFile()) << "the record is left as it is";
    }
}

// A signed package that would write the key, the settings naming it, the record of the replies
// taken, the packaged-copy marker, Qt's configuration or a plug-in folder is refused before anything
// of it is unpacked: by any case of the name, and as a folder entry of the name too.
TEST_F(UpdateCheckTest, APackageCannotReplaceTheFilesThatCheckIt)
{
    ZelkTest::TempDir keys;
    ASSERT_FALSE(ZelkTest::MakeSigningKey(keys.Path(), QStringLiteral("maker"), QStringLiteral("ed25519")).isEmpty());
    const QString maker = keys.FilePath(QStringLiteral("maker.pem"));
    auto server = StartServer(true);
    ASSERT_TRUE(server);
    // The settings name the key by a relative path, so both lie in the folder a package is
    // unpacked into.
    const QByteArray settings = "[Aggiornamenti]\r\nPublicKey=pub.pem\r\n";
    m_settings.WriteFile(QStringLiteral("Byx.ini"), settings);
    // The public half of the key, copied beside the settings and compared again after each
    // refusal.
    const QByteArray key = ZelkTest::ReadAll(keys.FilePath(QStringLiteral("maker.pub.pem")));
    m_settings.WriteFile(QStringLiteral("pub.pem"), key);
    Older::UpdateService service = Service(true, server->Port());
    QString error;
    // The key is taken through KeyBeside, so the service reads the copy in the settings folder,
    // not the one it was made as. That copy is the file the first case tries to replace.
    ASSERT_TRUE(Older::PackageCheck::KeyBeside(service.settingsFile, QStringLiteral("pub.pem"), service.publicKey, error));
    const struct {
        const char* held; // the entry as packed
        const char* language;
        const char* named; // as the refusal names it
    } cases[] = {
        { "pub.pem", "EN", "pub.pem" },
        { "Byx.ini", "EN", "Byx.ini" },
        { "UpdateListsSeen.ini", "EN", "UpdateListsSeen.ini" },
        { "pub.pem", "IT", "pub.pem" },
        { "installed-from-package", "EN", "installed-from-package" },
        { "qt.conf", "EN", "qt.conf" },
        { "QT.CONF", "EN", "QT.CONF" },
        { "Byx.INI", "EN", "Byx.INI" },
        { "platforms/libqxcb.so", "EN", "platforms/libqxcb.so" },
        // Folders Qt searches though this system has no plug-ins of that kind.
        { "accessiblebridge/libq.so", "EN", "accessiblebridge/libq.so" },
        { "mediaservice/libq.so", "EN", "mediaservice/libq.so" },
        { "virtualkeyboard/libq.so", "EN", "virtualkeyboard/libq.so" },
        { "ppapi/libq.so", "EN", "ppapi/libq.so" },
        { "qml/QtQuick/libq.so", "EN", "qml/QtQuick/libq.so" },
        // ... and the KDE frameworks'.
        { "kf5/kio/libq.so", "EN", "kf5/kio/libq.so" },
        { "kauth/helper/libq.so", "EN", "kauth/helper/libq.so" },
        { "qt.conf\\", "EN", "qt.conf/" },
        { "installed-from-package/", "EN", "installed-from-package/" },
    };
    // The settings folder is shared by all cases. That works because a refused package leaves
    // nothing there, which the checks at the end of each case confirm.
    for (const auto& [held, language, named] : cases) {
        SCOPED_TRACE(std::string(held) + " " + language);
        Older::LanguageTable::SetCode(QString::fromLatin1(language));
        const QString package = m_files.FilePath(QStringLiteral("q.zip"));
        ASSERT_TRUE(MakeZip(package, { QStringLiteral("exec:setup.sh=#!/bin/sh\n"), QString::fromLatin1(held) + QStringLiteral("=replaced") }));
        // The package and the reply are both signed by the right key and the program is in the
        // package, so the name of the second entry is the one ground for refusal.
        ASSERT_TRUE(ZelkTest::SignPackage(maker, package, true));
        Reply(kMarker + QStringLiteral(";3;0.1;q.zip;setup.sh;") + Fields(QStringLiteral("q.zip")));
        ASSERT_TRUE(SignReply(maker));
        m_dialogs.nextYes = true;
        m_dialogs.warnings.clear();
        UpdateCheck check(service, m_settings.Path(), kInstalled);
        bool started = false;
        check.startProgram = [&started](const QString&) { return started = true; };
        EXPECT_EQ(check.Run(nullptr, false, false), Outcome::DownloadFailed);
        const QString refused = QByteArray(language) == "IT"
            ? QString::fromUtf8("q.zip: il pacchetto è rifiutato: contiene %1, che nessun pacchetto può sostituire")
            : QStringLiteral("q.zip: the package is refused: it holds %1, which no package may replace");
        // The name comes back in the case in which it was packed, so QT.CONF is matched without
        // regard to case but reported as written.
        EXPECT_TRUE(check.Reason().endsWith(refused.arg(QLatin1String(named)))) << qPrintable(check.Reason());
        EXPECT_FALSE(started);
        // The packed entries all hold the text "replaced", so an overwritten key or settings file
        // would show here.
        EXPECT_EQ(ZelkTest::ReadAll(m_settings.FilePath(QStringLiteral("pub.pem"))), key);
        EXPECT_EQ(ZelkTest::ReadAll(m_settings.FilePath(QStringLiteral("Byx.ini"))), settings);
        EXPECT_FALSE(QFileInfo::exists(m_settings.FilePath(QStringLiteral("setup.sh")))) << "nothing is unpacked";
        EXPECT_FALSE(QFileInfo::exists(m_settings.FilePath(QStringLiteral("qt.conf"))));
        EXPECT_FALSE(QFileInfo::exists(m_settings.FilePath(QStringLiteral("installed-from-package"))));
    }
    // Puts the process-wide language back after the Italian case.
    Older::LanguageTable::SetCode(QStringLiteral("EN"));
}

// The sizes of the reply and of its signature are limited while they are read, before their
// contents are judged, so a server cannot make the program take in data without end.
TEST_F(UpdateCheckTest, OversizedRepliesAndSignaturesAreCutOff)
{
    ZelkTest::TempDir keys;
    const QString makerKey = ZelkTest::MakeSigningKey(keys.Path(), QStringLiteral("maker"), QStringLiteral("ed25519"));
    ASSERT_FALSE(makerKey.isEmpty());
    auto server = StartServer(true);
    ASSERT_TRUE(server);
    // A complete reply with six fields; 64 times "a" has the form of a digest. Without the padding
    // it would be read normally.
    const QString line = kMarker + QStringLiteral(";3;0.1;q.zip;setup.sh;12;") + QString(64, QLatin1Char('a'));
    struct Case {
        const char* what;
        QByteArray reply, signature;
    };
    // 1 << 20 is 1,048,576 bytes. In the first case the signature file is empty, so the excess can
    // be in the reply alone; in the second the reply is of normal length and the signature is too
    // long.
    const Case cases[] = {
        { "a reply of a megabyte", line.toLatin1() + QByteArray(1 << 20, ' '), QByteArray() },
        { "a signature of a megabyte", line.toLatin1(), QByteArray(1 << 20, 's') },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_files.WriteFile(QStringLiteral("version.1.php"), c.reply);
        m_files.WriteFile(QStringLiteral("version.1.php.sig"), c.signature);
        Older::UpdateService service = Service(true, server->Port());
        service.publicKey = makerKey;
        UpdateCheck check(service, m_settings.Path(), kInstalled);
        EXPECT_EQ(check.Run(nullptr, false, true), Outcome::NotPossible);
        // The same words as for a package longer than announced; they tell this refusal from one
        // for a bad signature.
        EXPECT_TRUE(check.Reason().contains(QStringLiteral("bytes expected"))) << qPrintable(check.Reason());
        EXPECT_TRUE(m_dialogs.questions.isEmpty());
    }
}

// The broken archives are tried first, while the target folder is still empty, and the good one
// last, since it fills the folder.
TEST(ZipArchiveTest, BrokenArchivesAreRefusedByName)
{
    ZelkTest::TempDir dir;
    const QString target = dir.FilePath(QStringLiteral("out"));
    ASSERT_TRUE(QDir().mkpath(target));
    // 5000 equal letters pack into a few bytes, so the size checked at the end shows that the
    // contents were really unpacked.
    ASSERT_TRUE(MakeZip(dir.FilePath(QStringLiteral("good.zip")), { QStringLiteral("a/b.txt=") + QString(5000, QLatin1Char('b')) }));
    QFile good(dir.FilePath(QStringLiteral("good.zip")));
    ASSERT_TRUE(good.open(QIODevice::ReadOnly));
    const QByteArray bytes = good.readAll();

    QByteArray flipped = bytes;
    // The entry's header takes 30 bytes and its name "a/b.txt" 7, so the packed data begins at
    // byte 37 and byte 40 lies inside it. The headers stay whole, and the damage shows when the
    // data is unpacked or its checksum compared.
    flipped[40] = static_cast<char>(flipped[40] ^ 0x55); // inside the packed contents
    // A zip has its directory at the end, so the half archive has lost the list of its entries.
    const QByteArray cases[] = { QByteArray("not a zip at all"), bytes.left(bytes.size() / 2), flipped };
    for (const QByteArray& broken : cases) {
        const QString path = dir.WriteFile(QStringLiteral("broken.zip"), broken);
        QStringList written;
        QString error;
        EXPECT_FALSE(Older::ZipArchive::Extract(path, target, written, error));
        // The error begins with the path of the archive, so a caller can show it as it is.
        EXPECT_TRUE(error.startsWith(path)) << qPrintable(error);
        EXPECT_TRUE(QDir(target).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
    }
    QStringList written;
    QString error;
    ASSERT_TRUE(Older::ZipArchive::Extract(good.fileName(), target, written, error)) << qPrintable(error);
    EXPECT_EQ(written, QStringList { QStringLiteral("a/b.txt") });
    EXPECT_EQ(QFileInfo(QDir(target).filePath(QStringLiteral("a/b.txt"))).size(), 5000);
}

// Two entries of one file (however its name is written) would unpack the second over the first:
// such an archive is refused, by name, before anything is written.
TEST(ZipArchiveTest, AnEntryHeldTwiceIsRefused)
{
    ZelkTest::TempDir dir;
    // Not created here, so that its absence at the end shows that the refusal came before even the
    // folder was made.
    const QString target = dir.FilePath(QStringLiteral("out"));
    // The names are compared as the paths they lead to: a backslash counts as a slash and a
    // doubled slash as one, so all three pairs mean one file.
    const QStringList cases[] = {
        { QStringLiteral("setup.sh=first"), QStringLiteral("setup.sh=second") },
        { QStringLiteral("bin/setup.sh=first"), QStringLiteral("bin\\setup.sh=second") },
        { QStringLiteral("bin/setup.sh=first"), QStringLiteral("bin//setup.sh=second") },
    };
    for (const QStringList& entries : cases) {
        SCOPED_TRACE(entries.join(QLatin1Char(' ')).toStdString());
        const QString archive = dir.FilePath(QStringLiteral("twice.zip"));
        // Python's zipfile warns about a repeated name but still writes the entry, so the archive
        // is made.
        ASSERT_TRUE(MakeZip(archive, entries));
        QStringList written, files;
        QString error;
        EXPECT_FALSE(Older::ZipArchive::Extract(archive, target, written, error));
        // The part before the first "=", which is the name as packed. The error has to give the
        // second entry in that spelling, for example with its backslash, and not the path it was
        // reduced to.
        const QString second = entries[1].section(QLatin1Char('='), 0, 0);
        EXPECT_EQ(error, archive + QStringLiteral(": the entry \"%1\" is there twice").arg(second));
        // Listing applies the same rule, so a caller that lists an archive before unpacking it is
        // warned just as early.
        EXPECT_FALSE(Older::ZipArchive::List(archive, files, error));
        EXPECT_FALSE(QFileInfo::exists(target));
    }
}

// The settings are read anew on each call, so the test rewrites one file and asks again. The
// folders are found under the program's name followed by Stabile or Beta.
TEST(UpdateServiceTest, AddressesComeFromTheSettingsFile)
{
    ZelkTest::TempDir dir;
    // The stable address has no closing slash and the beta one has. Both must come out with
    // exactly one, because file names are put straight after them.
    const QString ini = dir.WriteFile(QStringLiteral("Byx.ini"),
        "[Aggiornamenti]\r\nQerdanStabile=https://example.org/automatic_update/qerdan\r\n"
        "QerdanBeta=https://example.org/automatic_update/qerdan_beta/\r\n");
    const Older::UpdateService service
        = Older::UpdateService::FromSettings(ini, QStringLiteral("Qerdan"), QStringLiteral("version.1.php"));
    EXPECT_EQ(service.stableFolder, QStringLiteral("https://example.org/automatic_update/qerdan/"));
    EXPECT_EQ(service.betaFolder, QStringLiteral("https://example.org/automatic_update/qerdan_beta/"));
    EXPECT_EQ(service.marker, QByteArray(Older::UpdateService::kDefaultMarker));
    EXPECT_EQ(service.versionFile, QStringLiteral("version.1.php"));
    EXPECT_TRUE(service.publicKey.isEmpty()) << "no key is built in";
    dir.WriteFile(QStringLiteral("Byx.ini"), "[Aggiornamenti]\r\nPublicKey=keys/maker.pub.pem\r\n");
    // The folder and the key file have to be there before the settings are read: the key's path is
    // resolved at that moment, and a name without a file is refused.
    ASSERT_TRUE(QDir(dir.Path()).mkpath(QStringLiteral("keys")));
    dir.WriteFile(QStringLiteral("keys/maker.pub.pem"), "key");
    EXPECT_EQ(Older::UpdateService::FromSettings(ini, QStringLiteral("Qerdan"), QStringLiteral("version.1.php")).publicKey,
        QFileInfo(dir.FilePath(QStringLiteral("keys/maker.pub.pem"))).canonicalFilePath());
    // A key elsewhere could be swapped by whoever writes there, and one read where it was checked
    // must be there when checked: refused by name, no update is taken.
    ASSERT_TRUE(QFile::link(dir.FilePath(QStringLiteral("keys/later.pem")), dir.FilePath(QStringLiteral("keys/dangling.pem"))));
    // "keys/../../maker.pub.pem" begins inside the folder but ends one level above it, so the
    // whole path is judged and not its beginning. keys/dangling.pem is in the folder, but it is a
    // link to a file that does not exist.
    const std::pair<const char*, const char*> refusals[] = {
        { "/tmp/maker.pub.pem", "lies outside the folder" },
        { "../maker.pub.pem", "lies outside the folder" },
        { "keys/../../maker.pub.pem", "lies outside the folder" },
        { "keys/missing.pem", "names no file of the folder" },
        { "keys/dangling.pem", "names no file of the folder" },
    };
    for (const auto& [key, reason] : refusals) {
        SCOPED_TRACE(key);
        dir.WriteFile(QStringLiteral("Byx.ini"), QByteArray("[Aggiornamenti]\r\nByxStabile=https://example.org/\r\nPublicKey=") + key + "\r\n");
        const Older::UpdateService refused = Older::UpdateService::FromSettings(ini, QStringLiteral("Byx"), QStringLiteral("version.3.php"));
        // An empty key alone would look like settings that ask for no signatures. keyError keeps
        // the two apart, and it has to stop the check.
        EXPECT_TRUE(refused.publicKey.isEmpty());
        EXPECT_TRUE(refused.keyError.contains(QString::fromLatin1(reason))) << qPrintable(refused.keyError);
        UpdateCheck check(refused, dir.Path(), kInstalled);
        // The address is a proper HTTPS one and the check is forced, so the refused key is what
        // ends it, and the reason is its error word for word.
        EXPECT_EQ(check.Run(nullptr, false, true), Outcome::NotPossible);
        EXPECT_EQ(check.Reason(), refused.keyError);
    }
    // Without a settings file the folder stays empty, the same state as that of a service that is
    // not configured.
    EXPECT_TRUE(Older::UpdateService::FromSettings(dir.FilePath(QStringLiteral("none.ini")), QStringLiteral("Byx"),
        QStringLiteral("version.3.php"))
                    .stableFolder.isEmpty());
}

} // namespace
