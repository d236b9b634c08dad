// The aligner order against a loopback FTP server: the order's names, a copy without personal data,
// and the study left as it was.
#include "MainWindowFileCommandsFixture.h"

#include "ftp/FtpTestServer.h"
#include "translations/LanguageResources.h"

#include "zelk/geometry/OwnedScene.h"
#include "zelk/geometry/SceneAllInterfaces.h"
#include "zelk/studies/PersonalInformation.h"
#include "zelk/studies/Study.h"

#include <QDir>
#include <QProgressDialog>
#include <QTest>
#include <QTranslator>

using Vexa::MainWindow;

namespace {

const QString kUser = QStringLiteral("lab");
const QString kPassword = QStringLiteral("pa55");

// The fixture runs a loopback server over a folder under m_dir, points the application's order
// settings at it and gives the study the data an order needs, so a test can compare the server's
// folder with the boxes recorded in m_dialogs.
class MainWindowOrderUploadTest : public MainWindowFileCommandsTest {
protected:
    void SetUp() override
    {
        MainWindowFileCommandsTest::SetUp();
        // A fatal failure in the base SetUp returns from that function only, so it is asked for
        // here; without this the code below would use a window that may not exist.
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(QDir().mkpath(Root()));
        m_server = std::make_unique<ZelkTest::FtpTestServer>(Root(), kUser, kPassword);
        ASSERT_TRUE(m_server->Start()) << m_server->Error().toStdString();
        // The settings are one shared instance for the process, so what is written here outlives
        // the test; TearDown puts the server's entries back.
        Settings& settings = Settings::Instance();
        settings.orderServerHost = QStringLiteral("127.0.0.1");
        // The test server speaks plain FTP.
        settings.orderServerAllowPlain = true;
        settings.orderServerPort = m_server->Port();
        settings.orderServerUser = kUser;
        settings.SetOrderServerPassword(kPassword);
        settings.LoggedIn = true;
        settings.UserId = QStringLiteral("77");
        Zelk::Studies::Study* study = m_window->GetStudy();
        // The digits of this text strung together, 0012 and then 3, give the 00123 that the first
        // test expects as the order's name.
        RecordsOf(*study->GetCurrentGeometry()).SetChunk9990Text(L"AB-0012 x3");
        study->GetPersonalInformation()->surname = L"Nowakowska";
        study->GetPersonalInformation()->firstName = L"Zofia";
    }
    void TearDown() override
    {
        // The server goes before the base teardown because it serves a folder that lies under
        // m_dir.
        m_server.reset();
        Settings& settings = Settings::Instance();
        settings.orderServerHost.clear();
        settings.orderServerAllowPlain = false;
        settings.orderServerPort = 21;
        settings.orderServerUser.clear();
        // Set by the certificate test alone, but cleared here so that a failed assertion there
        // cannot leave it behind.
        settings.orderServerCaFile.clear();
        MainWindowFileCommandsTest::TearDown();
    }
    QString Root() const { return m_dir.FilePath(QStringLiteral("server")); }
    // Waits until the order has ended in one of its two boxes.
    bool WaitForOutcome()
    {
        // Boxes are recorded as "title / text". The match is on the English words, so it cannot be
        // used while a translator is installed.
        const auto ended = [this] {
            return m_dialogs.informations.contains(QStringLiteral("Upload / Order placed successfully."))
                || m_dialogs.criticals.filter(QStringLiteral("Error / ")).size() > 0;
        };
        // At most 300 turns of 50 ms, about 15 seconds. qWait keeps the event loop running, which
        // a plain sleep would block.
        for (int i = 0; i < 300 && !ended(); ++i)
            QTest::qWait(50);
        return ended();
    }

    std::unique_ptr<ZelkTest::FtpTestServer> m_server;
};

} // namespace

TEST_F(MainWindowOrderUploadTest, StrippedCopyIsUploadedUnderTheOrderName)
{
    m_dialogs.nextYes = true;
    m_window->AcceptAndUploadStrippedModel();
    ASSERT_TRUE(WaitForOutcome());
    ASSERT_TRUE(m_dialogs.questions.front().startsWith(QStringLiteral("Accepting model / ")));
    EXPECT_TRUE(m_dialogs.informations.contains(QStringLiteral("Upload / Order placed successfully.")))
        << m_dialogs.criticals.join('\n').toStdString();
    // The path is built from the user id 77 set in SetUp, a folder with the order's name, and a
    // file that begins with the same name.
    const QString uploaded = Root() + QStringLiteral("/77/00123/00123_aligner_ok.vexa");
    ASSERT_TRUE(QFile::exists(uploaded));

    // Loading the upload as a study shows that it arrived whole and still opens, besides giving
    // access to its personal fields.
    Zelk::Studies::Study copy(false);
    copy.SetSourceStudyFile(uploaded.toStdWString(), nullptr);
    ASSERT_TRUE(copy.Load());
    EXPECT_TRUE(copy.GetPersonalInformation()->surname.empty());
    EXPECT_TRUE(copy.GetPersonalInformation()->firstName.empty());
    // Empty fields after loading do not rule out the surname elsewhere in the file, so the raw
    // bytes are searched too.
    QFile raw(uploaded);
    ASSERT_TRUE(raw.open(QIODevice::ReadOnly));
    const QByteArray bytes = raw.readAll();
    // The surname has ten letters, hence 20 bytes in UTF-16. The length is given because each
    // second byte is zero and would otherwise end the string.
    for (const QByteArray& encoded : { QByteArray("Nowakowska"), QString("Nowakowska").toUtf8(),
             QByteArray(reinterpret_cast<const char*>(QString("Nowakowska").utf16()), 20) })
        EXPECT_FALSE(bytes.contains(encoded));

    // The study keeps its own file and its personal data.
    Zelk::Studies::Study* study = m_window->GetStudy();
    // Stripping must work on the copy: the open study may neither move to the copy's path nor lose
    // its names.
    EXPECT_EQ(QString::fromStdWString(study->GetStudyPath()), m_studyPath);
    EXPECT_EQ(study->GetPersonalInformation()->surname, L"Nowakowska");
    EXPECT_FALSE(m_window->GetProgressDialog()->isVisible());

    // The same order a second time is refused by the server's "ok" file.
    m_dialogs.informations.clear();
    // Both lists are emptied, since WaitForOutcome would otherwise end at once on the first
    // order's success box.
    m_dialogs.criticals.clear();
    m_window->AcceptAndUploadStrippedModel();
    ASSERT_TRUE(WaitForOutcome());
    EXPECT_TRUE(m_dialogs.criticals.contains(
        QStringLiteral("Error / Order already placed. Contact Halvec's office for more information")));
}

TEST_F(MainWindowOrderUploadTest, NoAnswerOrFailedCopySendsNothing)
{
    m_dialogs.nextYes = false;
    m_window->AcceptAndUploadStrippedModel();
    // Answering No brings no outcome box to wait for, so a fixed pause gives a wrongly started
    // upload time to show in the server's folder.
    QTest::qWait(300);
    EXPECT_TRUE(QDir(Root()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());

    // The copy cannot be written where the temporary folder should be.
    const QString temporary = QString::fromStdWString(Settings::Instance().GetTemporaryDirectory());
    // A plain file takes the place of the temporary folder. cleanPath drops a trailing slash,
    // which a file's name cannot have, and the parent folder must exist for the file to be
    // created.
    QDir(temporary).removeRecursively();
    QDir().mkpath(QFileInfo(QDir::cleanPath(temporary)).absolutePath());
    QFile blocker(QDir::cleanPath(temporary));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    m_dialogs.nextYes = true;
    m_window->AcceptAndUploadStrippedModel();
    QTest::qWait(500);
    // The box names the copy in the blocked folder and why it could not be written.
    const QStringList saving = m_dialogs.criticals.filter(QStringLiteral("Saving error / Error during saving model file(s)\n"));
    ASSERT_EQ(saving.size(), 1) << m_dialogs.criticals.join('\n').toStdString();
    // The line break before the folder and the slash after it show that the copy's full path
    // starts a line of its own.
    EXPECT_TRUE(saving.front().contains(QStringLiteral("\n") + QDir::cleanPath(temporary) + QLatin1Char('/')))
        << saving.front().toStdString();
    EXPECT_TRUE(saving.front().endsWith(QStringLiteral(": a file stands where the folder should be")))
        << saving.front().toStdString();
    EXPECT_TRUE(QDir(Root()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
    EXPECT_EQ(QString::fromStdWString(m_window->GetStudy()->GetStudyPath()), m_studyPath);
    // The blocking file is removed so that the temporary folder can be created again later.
    QFile::remove(QDir::cleanPath(temporary));
}

// A server whose certificate the system does not trust: the box names the server and why, in the
// program's language (Polish here, with Qt's Polish words for the reason), not in curl's English.
TEST_F(MainWindowOrderUploadTest, AnUntrustedServerIsNamedWithTheReasonInTheProgramsLanguage)
{
    ZelkTest::TempDir certs;
    ASSERT_TRUE(ZelkTest::MakeTestCertificates(certs.Path()));
    ZelkTest::FtpTls tls;
    tls.certFolder = certs.Path();
    tls.cert = QStringLiteral("untrusted");
    // The plain server from SetUp is replaced by one that speaks TLS; it listens on its own port,
    // so the settings are written again below.
    m_server = std::make_unique<ZelkTest::FtpTestServer>(Root(), kUser, kPassword, QString(), ZelkTest::FtpHold(), tls);
    ASSERT_TRUE(m_server->Start()) << m_server->Error().toStdString();
    Settings& settings = Settings::Instance();
    settings.orderServerPort = m_server->Port();
    settings.orderServerAllowPlain = false;
    settings.orderServerCaFile = certs.FilePath(QStringLiteral("ca.pem"));

    // The translations are compiled-in resources and must be registered before the ":/language"
    // paths can be loaded.
    Vexa::RegisterLanguageResources();
    QTranslator program, qt;
    ASSERT_TRUE(program.load(QStringLiteral(":/language/surgery_pl.qm")));
    ASSERT_TRUE(qt.load(QStringLiteral(":/language/qtbase_pl.qm")));
    QCoreApplication::installTranslator(&program);
    QCoreApplication::installTranslator(&qt);
    m_dialogs.nextYes = true;
    m_window->AcceptAndUploadStrippedModel();
    // WaitForOutcome looks for English titles and would not see the Polish box, so any error box
    // ends this wait.
    const bool ended = QTest::qWaitFor([this] { return !m_dialogs.criticals.isEmpty(); }, 30000);
    // The translators come off before the next assertion can return, so later tests see English
    // again.
    QCoreApplication::removeTranslator(&qt);
    QCoreApplication::removeTranslator(&program);
    ASSERT_TRUE(ended) << m_dialogs.informations.join('\n').toStdString();
    const QStringList errors = m_dialogs.criticals.filter(QStringLiteral("Błąd / "));
    ASSERT_EQ(errors.size(), 1) << m_dialogs.criticals.join('\n').toStdString();
    EXPECT_TRUE(errors.front().contains(QStringLiteral("Certyfikat serwera 127.0.0.1 nie jest zaufany w tym systemie (Niewiarygodny certyfikat z podpisem własnym)")))
        << errors.front().toStdString();
    EXPECT_FALSE(errors.front().contains(QStringLiteral("SSL certificate problem"))) << errors.front().toStdString();
    EXPECT_TRUE(QDir(Root()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
}
