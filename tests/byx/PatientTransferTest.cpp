// Moving a patient between archives the user's way: "Import/Export" on the main window, then the
// export and import window's buttons. Archives go to a file or to a pyftpdlib server that requires
// TLS, come back from a loopback HTTPS server serving the same folder, and bad archives (links,
// names leaving the folder, no patient comment, error pages, cut transfers) create nothing.
#include "ArchiveFixture.h"

#include "programs/Byx/MainWindow.h"
#include "programs/Byx/Messages.h"
#include "programs/Byx/Options.h"
#include "programs/Byx/PatientTransfer.h"
#include "programs/Byx/PatientTransferWindow.h"
#include "programs/Byx/ProjectRecord.h"
#include "programs/older/IniFile.h"
#include "programs/older/FileReason.h"
#include "programs/older/LanguageTable.h"
#include "zelk/applicationsettings/MemorySecretStore.h"
#include "zelk/utils/Log.h"

#include "ftp/FtpTestServer.h"
#include "support/ActiveWindow.h"
#include "support/FileDialogSteps.h"
#include "support/ReadFile.h"
#include "support/SpecialFiles.h"
#include "utils/net/PythonServer.h"

#include <QDirIterator>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QProcess>
#include <QPushButton>
#include <QSet>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <random>

using Byx::PatientTransfer;
using Byx::PatientTransferWindow;

namespace {

// The same login goes to both sides: WriteSharing puts it into the ini for the program, and
// StartServers gives it to the FTP server.
const QString kShareUser = QStringLiteral("sharing");
// This goes to the FTP server and into m_secrets, never into the ini. The text is distinctive
// enough that finding it in the ini or the log can only mean it was written there.
const QString kSharePassword = QStringLiteral("Ftp_Password_Of_30_Characters_");

// Every file below a folder with its bytes, by relative name.
QMap<QString, QByteArray> TransferredFiles(const QString& folder)
{
    // A QMap keeps its keys sorted, so two folders compare equal with == whatever order the
    // iterator walked them in. Folders without files leave no trace in the result.
    QMap<QString, QByteArray> files;
    // Hidden files are included so that an extra dot file left behind by an import makes the
    // comparison fail.
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // Relative names let folders of different patient numbers be compared: Radio.ini below
        // 00001 and Radio.ini below 00003 both get the key "Radio.ini".
        files.insert(QDir(folder).relativeFilePath(path), ZelkTest::ReadAll(path));
    }
    return files;
}

// Runs a command line tool to its end and returns its standard output. A tool that cannot be
// started gives an empty string and no failure here, so it is the caller's check on the text or on
// the file produced that fails.
QString RunTool(const QString& program, const QStringList& arguments, const QString& folder = QString(),
    const QByteArray& input = QByteArray())
{
    QProcess process;
    if (!folder.isEmpty())
        process.setWorkingDirectory(folder);
    process.start(program, arguments);
    process.write(input);
    // zip -z reads the comment from standard input up to its end. Without closing the channel it
    // would go on waiting until the 60 seconds below are over.
    process.closeWriteChannel();
    process.waitForFinished(60000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// A second, empty archive the patients are imported into.
struct ReceivingArchive {
    // A constructor cannot use the ASSERT macros, because they return from the function, so
    // problems are reported with EXPECT. The archive is created first because the database opened
    // next lies in it.
    ReceivingArchive()
    {
        QString error;
        EXPECT_TRUE(archive.CreateEmpty(error)) << error.toStdString();
        EXPECT_TRUE(db.Open(archive.DatabaseFile(), error)) << error.toStdString();
    }
    // The order of the members matters: archive is built from dir.Path(), so dir must come first.
    // Destruction runs the other way round, so the database goes before the folder it lies in.
    ZelkTest::TempDir dir;
    Byx::PatientArchive archive { dir.Path() };
    Older::DesktopDatabase db;
};

// The birth date stays the text the database holds, so a test can check the stored form, such as
// "1990-04-03", and not just the day it means.
struct TransferredRow {
    long id = 0;
    QString surname, name, sex, birth, directory;
};

// Rows come ordered by idPaziente, so patients added later stand later in the vector and tests can
// address them by position.
std::vector<TransferredRow> TransferredRows(Older::DesktopDatabase& db)
{
    std::vector<TransferredRow> rows;
    QSqlQuery query(db.Connection());
    query.exec(QStringLiteral("SELECT idPaziente, Cognome, Nome, Sesso, Nascita, Directory FROM Pazienti ORDER BY idPaziente"));
    while (query.next())
        rows.push_back({ long(query.value(0).toLongLong()), query.value(1).toString(), query.value(2).toString(),
            query.value(3).toString(), query.value(4).toString(), query.value(5).toString() });
    return rows;
}

// Gives each test one sending archive with a single patient, whose files are remembered in
// m_patientFiles. Tests add a ReceivingArchive for the other side. Windows on both sides share the
// ini, the secret store and m_dialogs, which answers the dialogs and collects the messages, so a
// test clears the message lists when it wants to count only new ones.
class PatientTransferTest : public ArchiveFixture {
protected:
    void SetUp() override
    {
        // The base class comes first because everything below works in its folder and its archive.
        ArchiveFixture::SetUp();
        // Byte counts are shown in the default locale. Fixing it makes 8192 read "8,192" on every
        // machine, which AnArchiveOfOneBlockIsSentWhole compares literally.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        m_ini = m_dir.FilePath(QStringLiteral("Byx.ini"));
        AddPatient(QStringLiteral("Rossi"), QStringLiteral("Anna"), QStringLiteral("00001"), QStringLiteral("1990-04-03"),
            QStringLiteral("F"));
        const QString folder = m_archive.PatientFolder(QStringLiteral("00001"));
        // WriteFile takes names relative to m_dir, while PatientFolder gives the full path, hence
        // the conversion.
        m_dir.WriteFile(QDir(m_dir.Path()).relativeFilePath(folder) + QStringLiteral("/Radio.ini"), "[Radio00001]\r\nData=03/04/2020\r\n");
        // Each round adds 10 bytes, or 9 when the number has one digit, which comes to 494,840
        // bytes. That is large enough for a cut or incomplete copy to show in the byte comparison.
        QByteArray model;
        for (int i = 0; i < 50000; ++i)
            model += QByteArray::number(i % 97) + " vertex ";
        m_dir.WriteFile(QDir(m_dir.Path()).relativeFilePath(folder) + QStringLiteral("/Radio00001/upper.stl"), model);
        // The empty file checks that an entry of zero length survives packing and unpacking too.
        m_dir.WriteFile(QDir(m_dir.Path()).relativeFilePath(folder) + QStringLiteral("/Radio00001/Brylan00001/Casi.ini"), "");
        // Taken once all the files above are written. A test that changes the patient's folder
        // afterwards must not compare with this map.
        m_patientFiles = TransferredFiles(folder);
        m_secrets.Write(QString::fromLatin1(Byx::SharingServer::kPasswordKey), kSharePassword);
    }

    // The default locale belongs to the whole process, so it is put back for the tests that run
    // after this one.
    void TearDown() override { QLocale::setDefault(QLocale::c()); }

    // Builds and shows a main window over the given archive, with the sharing settings in place
    // before any button is pressed. It returns a value, so it can only use EXPECT. The list is
    // filled at the end because RunTransferWindow clicks on its first item.
    std::unique_ptr<Byx::MainWindow> Window(Byx::PatientArchive& archive, Older::DesktopDatabase& db)
    {
        auto window = std::make_unique<Byx::MainWindow>(archive, db, m_record, m_options);
        window->SetSharing(m_ini, &m_secrets);
        EXPECT_TRUE(ZelkTest::ShowActive(window));
        window->FillListPazienti(-1);
        return window;
    }

    // Opens the window from "Import/Export" with the first patient selected (or none) and runs act
    // in it; the window's work folder is returned.
    QString RunTransferWindow(Byx::MainWindow& window, bool selectPatient, const std::function<void(PatientTransferWindow&)>& act)
    {
        // The click on "Import/Export" further down returns only when the transfer window is done.
        // All work inside that window therefore happens in the beforeAccept hook, which runs
        // during the click. If the hook never runs, the returned path is empty.
        if (selectPatient && window.Patients()->count() > 0) {
            QListWidget* list = window.Patients();
            // Mouse positions count from the list's viewport, which is also what visualItemRect
            // refers to. Clicking the list widget itself would miss by its frame.
            QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualItemRect(list->item(0)).center());
        }
        QString work;
        // The hook refers to the local variables of this call, so it is set for one click only and
        // cleared before the function returns. Otherwise the next dialog would reach variables
        // that no longer exist.
        m_dialogs.beforeAccept = [&](QDialog* dialog) {
            auto* transfer = qobject_cast<PatientTransferWindow*>(dialog);
            // An ASSERT here leaves only the hook, not the test. The click still returns and the
            // test goes on with what the hook had set so far.
            ASSERT_NE(transfer, nullptr);
            ASSERT_TRUE(ZelkTest::ShowActive(transfer));
            // Read while the window still exists. The path outlives the window, so the caller can
            // check afterwards that the folder has gone.
            work = transfer->WorkFolder();
            EXPECT_TRUE(QFileInfo(work).isDir());
            act(*transfer);
        };
        QPushButton* button = window.Button("cmdImportExport");
        // "Import/Export" is expected to be enabled with or without a selected patient, as
        // importing needs none.
        EXPECT_TRUE(button->isEnabled());
        QTest::mouseClick(button, Qt::LeftButton);
        m_dialogs.beforeAccept = nullptr;
        return work;
    }

    // Clicks one of the transfer window's buttons as a user would. A disabled button fails the
    // test here, since Qt would drop the click silently and a later check would fail for no
    // visible reason. The action has run to its end when this returns, so callers read the
    // window's state and the messages right after it.
    static void Press(PatientTransferWindow& window, int button)
    {
        QPushButton* action = window.ActionButton(button);
        ASSERT_TRUE(action->isEnabled()) << action->text().toStdString();
        // The import buttons are on the second tab.
        window.Tabs()->setCurrentIndex(button == PatientTransferWindow::ButtonImportFromServer
                || button == PatientTransferWindow::ButtonImportFromFile ? 1 : 0);
        QTest::mouseClick(action, Qt::LeftButton);
    }

    // Exports the open patient into a folder with "Export to file"; the archive's path.
    QString ExportToFile()
    {
        auto window = Window(m_archive, m_db);
        const QString out = m_dir.FilePath(QStringLiteral("exported"));
        // mkpath also succeeds on a folder that is already there, so a test may export several
        // times.
        QDir().mkpath(out);
        // The answer for the folder picker must be in place before the button is pressed, because
        // the picker asks for it during the click.
        m_dialogs.nextDirectory = out;
        QString code;
        const QString work = RunTransferWindow(*window, true, [&](PatientTransferWindow& w) {
            // The code belongs to this window and names the exported file, so it is copied out
            // before the window goes.
            code = w.Code();
            Press(w, PatientTransferWindow::ButtonExportToFile);
        });
        EXPECT_FALSE(QFileInfo::exists(work)) << "the work folder goes with the window";
        // The path is put together from the code and not looked up on disk, so the existence of
        // the file is for the caller to check.
        return QDir(out).filePath(code);
    }

    // Imports a file with "Import from file" into the other archive; whether the window stayed open.
    bool ImportFile(ReceivingArchive& other, const QString& file)
    {
        // A successful import closes the window and gives false, while a refused one leaves it
        // open and gives true. In the second case the import button must be enabled again, so that
        // another file can be tried.
        auto window = Window(other.archive, other.db);
        m_dialogs.nextFile = file;
        bool open = false;
        RunTransferWindow(*window, false, [&](PatientTransferWindow& w) {
            Press(w, PatientTransferWindow::ButtonImportFromFile);
            // The window object is still alive here even after it has closed itself, because this
            // code runs inside the click that opened it.
            open = w.isVisible();
            if (open) {
                EXPECT_TRUE(w.ActionButton(PatientTransferWindow::ButtonImportFromFile)->isEnabled());
            }
        });
        return open;
    }

    // Writes the sharing section anew on each call, so a test can switch settings between windows.
    // The password is left out on purpose: the program has to take it from the secret store.
    void WriteSharing(quint16 ftpPort, quint16 httpsPort, bool allowPlain)
    {
        using Older::IniFile;
        const QString section = QString::fromLatin1(Byx::SharingServer::kSection);
        IniFile::Write(m_ini, section, QStringLiteral("HostFtp"), QStringLiteral("127.0.0.1"));
        IniFile::Write(m_ini, section, QStringLiteral("PortaFtp"), QString::number(ftpPort));
        IniFile::Write(m_ini, section, QStringLiteral("UtenteFtp"), kShareUser);
        // The FTP server's certificate is signed by the test authority, so the client is given
        // that authority's file to check it against.
        IniFile::Write(m_ini, section, QStringLiteral("FileCertificati"), m_certs.FilePath(QStringLiteral("ca.pem")));
        // The code is appended to this address as the file name, so the folder part has to end in
        // a slash. Code ERR1X, for instance, is fetched from /files/ERR1X.
        IniFile::Write(m_ini, section, QStringLiteral("IndirizzoHttp"), QStringLiteral("https://127.0.0.1:%1/files/").arg(httpsPort));
        IniFile::Write(m_ini, section, QStringLiteral("ConsentiSenzaTls"), allowPlain ? QStringLiteral("1") : QStringLiteral("0"));
    }

    ::testing::AssertionResult StartServers(bool ftpTls)
    {
        // Certificates are made before either server starts, since both load them. The result is
        // returned as an AssertionResult, so a test stops at its ASSERT_TRUE with the reason
        // instead of failing later on a null server.
        if (!ZelkTest::MakeTestCertificates(m_certs.Path()) || !ZelkTest::TrustTestCa(m_certs.FilePath(QStringLiteral("ca.pem"))))
            return ::testing::AssertionFailure() << "no test certificates";
        QDir().mkpath(ShareFolder());
        ZelkTest::FtpTls tls;
        // With certFolder left empty the FTP server speaks without TLS, which is what
        // APlainServerIsRefusedUnlessTheSettingAllowsIt needs.
        if (ftpTls)
            tls.certFolder = m_certs.Path();
        m_ftp = std::make_unique<ZelkTest::FtpTestServer>(ShareFolder(), kShareUser, kSharePassword, QString(), ZelkTest::FtpHold(), tls);
        if (!m_ftp->Start())
            return ::testing::AssertionFailure() << m_ftp->Error().toStdString();
        // HTTPS serves the very folder the FTP server stores into, so an uploaded archive can be
        // downloaded at once under the same name.
        m_https = ZelkTest::StartHttpsServer(m_certs.Path(), QStringLiteral("server"), m_certs.Path(), ShareFolder());
        if (!m_https)
            return ::testing::AssertionFailure() << "the HTTPS server did not start";
        return ::testing::AssertionSuccess();
    }

    QString ShareFolder() const { return m_share.FilePath(QStringLiteral("sharing_projects")); }

    // Windows get the path and not the contents, so tests change settings by writing to this file.
    QString m_ini;
    Byx::ProjectRecord m_record;
    Byx::OptionsRecord m_options;
    Zelk::ApplicationSettings::MemorySecretStore m_secrets;
    // The exporting patient's files as SetUp wrote them, used to check that an imported copy is
    // the same byte for byte.
    QMap<QString, QByteArray> m_patientFiles;
    // Declared before the two servers so that they are destroyed first, while the folders they use
    // still exist.
    ZelkTest::TempDir m_certs, m_share;
    std::unique_ptr<ZelkTest::FtpTestServer> m_ftp;
    std::unique_ptr<ZelkTest::PythonServer> m_https;
};

TEST(PatientTransferCodeTest, CodesComeFromTheAlphabetWithoutZeroAndOneAndNeverRepeatASecond)
{
    const QString alphabet = QString::fromLatin1(PatientTransfer::kAlphabet);
    EXPECT_EQ(alphabet.size(), 34);
    QSet<QString> codes;
    QSet<QChar> seen;
    // 3000 codes of 5 characters make 15,000 draws, about 441 for each of the 34 characters. A
    // character that never turns up is therefore practically a sign of a faulty draw and not of
    // chance.
    for (int i = 0; i < 3000; ++i) {
        const QString code = PatientTransfer::RandomCode(PatientTransfer::kCodeLength);
        ASSERT_EQ(code.size(), 5);
        for (QChar c : code) {
            ASSERT_TRUE(alphabet.contains(c)) << code.toStdString();
            seen.insert(c);
        }
        codes.insert(code);
    }
    EXPECT_FALSE(seen.contains(QLatin1Char('0')));
    EXPECT_FALSE(seen.contains(QLatin1Char('1')));
    EXPECT_EQ(seen.size(), 34);
    // Drawn within the same second, a generator seeded by the clock would repeat itself.
    EXPECT_GT(codes.size(), 2990);
}

TEST(PatientTransferCodeTest, CommentsNeedTheMarkerAndFiveParts)
{
    Byx::SharedPatient patient;
    // The separator is the three characters slash, bar and backslash, so the single slashes within
    // the date do not split it. The date is written day first: 03/04/1990 is 3 April.
    EXPECT_TRUE(PatientTransfer::ParseComment(QStringLiteral("tipo.paziente/|\\Rossi/|\\Anna/|\\F/|\\03/04/1990"), patient));
    EXPECT_EQ(patient.surname, QStringLiteral("Rossi"));
    EXPECT_EQ(patient.birth, QDate(1990, 4, 3));
    // Writing the parsed patient must give the same text again, because the export writes the
    // comment that the import later reads.
    EXPECT_EQ(PatientTransfer::Comment(patient), QStringLiteral("tipo.paziente/|\\Rossi/|\\Anna/|\\F/|\\03/04/1990"));
    // The three texts fail for different reasons: only two parts, five parts under another marker,
    // and nothing at all.
    for (const char* refused : { "tipo.paziente/|\\Rossi", "other.kind/|\\Rossi/|\\Anna/|\\F/|\\03/04/1990", "" })
        EXPECT_FALSE(PatientTransfer::ParseComment(QString::fromLatin1(refused), patient)) << refused;
}

TEST_F(PatientTransferTest, ExportToFileAndImportTwiceMakesTwoNewPatients)
{
    const QString file = ExportToFile();
    ASSERT_TRUE(QFileInfo(file).isFile()) << file.toStdString();
    // The file name is the bare code. The import dialog tells archives from other files by this
    // lack of an extension.
    EXPECT_TRUE(QFileInfo(file).suffix().isEmpty());
    // The mask holds the rights of the group and of others only. The owner's own rights are left
    // out, so the check passes just when nobody else has any.
    const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
        | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    EXPECT_FALSE(QFile::permissions(file) & others) << "the patient's archive is the user's alone";
    ASSERT_FALSE(m_dialogs.informations.isEmpty());
    EXPECT_TRUE(m_dialogs.informations.last().endsWith(Byx::Messages::Get(Byx::Msg::FileCreatedIn) + QLatin1Char(' ') + file))
        << m_dialogs.informations.last().toStdString();
    // unzip -z prints the archive's comment, so this reads it with a tool independent of the
    // program.
    EXPECT_TRUE(RunTool(QStringLiteral("unzip"), { QStringLiteral("-z"), file }).contains(QStringLiteral("tipo.paziente/|\\Rossi/|\\Anna/|\\F/|\\03/04/1990")));

    // The other archive already numbers a patient 00001 and has a folder 00002 left on disk.
    ReceivingArchive other;
    QString error;
    ASSERT_TRUE(other.db.Execute(QStringLiteral("INSERT INTO Pazienti (Cognome, Nome, Sesso, Nascita, Directory) VALUES ('Verdi', 'Ugo', 'M', '1980-01-01', '00001')"), {}, error));
    QDir().mkpath(other.archive.PatientFolder(QStringLiteral("00001")));
    QDir().mkpath(other.archive.PatientFolder(QStringLiteral("00002")));
    // The same file is imported twice to show that a patient already received is neither
    // overwritten nor merged: the second import makes a patient of its own.
    ImportFile(other, file);
    ImportFile(other, file);

    const std::vector<TransferredRow> rows = TransferredRows(other.db);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[1].surname, QStringLiteral("+ Rossi"));
    EXPECT_EQ(rows[1].name, QStringLiteral("Anna"));
    EXPECT_EQ(rows[1].sex, QStringLiteral("F"));
    EXPECT_EQ(rows[1].birth, QStringLiteral("1990-04-03"));
    // Number 00001 is taken by a row and 00002 by a folder that no row names, so the first free
    // one is 00003. Looking only at the table would give 00002 and mix the new files with the old
    // folder. The second import then gets 00004.
    EXPECT_EQ(rows[1].directory, QStringLiteral("00003"));
    EXPECT_EQ(rows[2].surname, QStringLiteral("+ Rossi"));
    EXPECT_EQ(rows[2].directory, QStringLiteral("00004"));
    EXPECT_NE(rows[1].id, rows[2].id);
    // Row 0 is the patient who was there before, so only rows 1 and 2 are compared with the
    // exported files.
    for (int i : { 1, 2 })
        EXPECT_EQ(TransferredFiles(other.archive.PatientFolder(rows[size_t(i)].directory)), m_patientFiles);
    EXPECT_TRUE(m_dialogs.informations.last().endsWith(Byx::Messages::Get(Byx::Msg::TransferCompleted)));
}

// "Export to file" offers the desktop folder, or the documents folder where the desktop's folder
// does not exist.
TEST_F(PatientTransferTest, TheExportFolderPickerStartsInAFolderThatExists)
{
    ZelkTest::TempDir folders;
    const QString desktop = folders.FilePath(QStringLiteral("Scrivania"));
    const QString documents = folders.FilePath(QStringLiteral("Documenti"));
    QDir().mkpath(documents);
    // On Linux, Qt takes the desktop and documents folders from this file, so writing it points
    // the program to folders the test controls.
    const QString userDirs = QDir(qEnvironmentVariable("XDG_CONFIG_HOME")).filePath(QStringLiteral("user-dirs.dirs"));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(userDirs).path()));
    {
        // The inner block closes the file, which writes its contents to disk before the first
        // export reads it.
        QFile file(userDirs);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("XDG_DESKTOP_DIR=\"" + QFile::encodeName(desktop) + "\"\nXDG_DOCUMENTS_DIR=\"" + QFile::encodeName(documents)
            + "\"\n");
    }
    // The order matters: the second round creates the desktop folder, and it stays from then on,
    // so the round without it has to come first.
    for (const bool desktopExists : {false, true}) {
        SCOPED_TRACE(desktopExists ? "with the desktop folder" : "without the desktop folder");
        if (desktopExists)
            QDir().mkpath(desktop);
        // The list grows with every picker shown. Emptying it lets each round expect exactly one
        // entry.
        m_dialogs.directoryFolders.clear();
        ExportToFile();
        ASSERT_EQ(m_dialogs.directoryFolders.size(), 1);
        EXPECT_EQ(m_dialogs.directoryFolders[0], desktopExists ? desktop : documents);
    }
    // Taken away again so that later tests do not get folders that are gone by then.
    QFile::remove(userDirs);
}

// A file that is no archive is refused with the window left open: the next file chosen there is
// imported and closes it, and the refused file is left as it was.
TEST_F(PatientTransferTest, AFailedImportLeavesTheWindowOpenForAnotherFile)
{
    const QString exported = ExportToFile();
    const QString notZip = m_dir.WriteFile(QStringLiteral("notzip"), "plain text");
    ReceivingArchive other;
    auto window = Window(other.archive, other.db);
    // One answer for each press of the import button: first the text file, then the real archive.
    m_dialogs.fileQueue = QStringList{ notZip, exported };
    // Both start with the opposite of the expected value, so the test also fails if the hook never
    // gets that far.
    bool openAfterFailure = false, openAfterImport = true;
    RunTransferWindow(*window, false, [&](PatientTransferWindow& w) {
        Press(w, PatientTransferWindow::ButtonImportFromFile);
        openAfterFailure = w.isVisible();
        ASSERT_EQ(m_dialogs.warnings.size(), 1);
        EXPECT_TRUE(m_dialogs.warnings[0].contains(Byx::Messages::Get(Byx::Msg::NotACorrectArchive)));
        EXPECT_TRUE(TransferredRows(other.db).empty());
        Press(w, PatientTransferWindow::ButtonImportFromFile);
        openAfterImport = w.isVisible();
    });
    EXPECT_TRUE(openAfterFailure);
    EXPECT_FALSE(openAfterImport);
    EXPECT_EQ(TransferredRows(other.db).size(), 1u);
    // Opening the chosen file again shows that the refusal neither moved nor changed it.
    QFile refused(notZip);
    ASSERT_TRUE(refused.open(QIODevice::ReadOnly));
    EXPECT_EQ(refused.readAll(), QByteArray("plain text"));
}

// A pipe or a file that cannot be read, chosen for the import, is refused with its name and why in
// the program's language; the window stays open and no patient is made. The pipe's name typed in the
// dialog's name box leaves Open to be pressed, for the program to say why.
TEST_F(PatientTransferTest, AChosenFileThatCannotBeReadIsRefusedAndTheWindowStaysOpen)
{
    // Opening a pipe for reading blocks until somebody writes to it. The program has to recognise
    // the pipe beforehand, or this test would hang instead of failing.
    const QString pipe = m_dir.FilePath(QStringLiteral("RXK3P"));
    ASSERT_TRUE(ZelkTest::MakeFifo(pipe));
    const QString unreadable = ZelkTest::UnreadableFile(m_dir.Path());
    ASSERT_FALSE(unreadable.isEmpty());
    ReceivingArchive other;
    auto window = Window(other.archive, other.db);
    const struct {
        const char* what;
        QString path;
        bool typedInTheDialog;
    } cases[] = {{"a pipe typed in the dialog", pipe, true}, {"a pipe", pipe, false}, {"an unreadable file", unreadable, false}};
    // All six rounds, two languages with three files each, use the same main window and the same
    // receiving archive, so anything a refusal leaves behind shows up in the next round.
    for (const char* language : {"IT", "EN"})
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.what) + " in " + language);
            Older::LanguageTable::SetCode(QString::fromLatin1(language));
            m_dialogs.warnings.clear();
            // Switches between Qt's real file dialog, driven by the step below, and the ready
            // answer in nextFile.
            m_dialogs.realOpenFileDialogs = c.typedInTheDialog;
            m_dialogs.nextFile = c.path;
            bool openEnabled = false;
            // The step has to exist before the dialog opens, since the press below does not return
            // while the dialog is up. It is optional because the other two cases show no dialog
            // for it to act on.
            std::optional<ZelkTest::FileDialogStep> step;
            if (c.typedInTheDialog)
                step.emplace([&](QFileDialog& dialog) {
                    ASSERT_TRUE(ZelkTest::TypeFileName(dialog, c.path));
                    auto* box = dialog.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
                    // If the button box is not found, openEnabled stays false and the check after
                    // the window reports it, with no null pointer used.
                    QPushButton* open = box ? box->button(QDialogButtonBox::Open) : nullptr;
                    openEnabled = open && open->isEnabled();
                    if (openEnabled)
                        QTest::mouseClick(open, Qt::LeftButton);
                });
            bool stayedOpen = false;
            RunTransferWindow(*window, false, [&](PatientTransferWindow& w) {
                Press(w, PatientTransferWindow::ButtonImportFromFile);
                stayedOpen = w.isVisible();
            });
            if (c.typedInTheDialog) {
                EXPECT_TRUE(openEnabled) << "Open is greyed out";
            }
            EXPECT_TRUE(stayedOpen);
            ASSERT_EQ(m_dialogs.warnings.size(), 1);
            const QString shown = m_dialogs.warnings.first();
            EXPECT_TRUE(shown.contains(QDir::toNativeSeparators(c.path))) << shown.toStdString();
            // The expected reason is asked for in the language set for this round, so one check
            // covers both Italian and English.
            EXPECT_TRUE(shown.endsWith(QStringLiteral(": ") + Older::FileReason::ForReading(c.path))) << shown.toStdString();
            EXPECT_TRUE(TransferredRows(other.db).empty());
        }
    // Both settings outlast the loop, so they are put back for what runs afterwards.
    m_dialogs.realOpenFileDialogs = false;
    Older::LanguageTable::SetCode(QStringLiteral("EN"));
}

// "Import from file" opens the dialog in the user's documents folder with an empty name box, lists
// the archives (named by their code, without an extension) and not the files of other kinds, and
// the archive clicked there is imported.
TEST_F(PatientTransferTest, ImportFromFileListsTheArchiveWithoutExtensionAndImportsIt)
{
    const QString exported = ExportToFile();
    const QString code = QFileInfo(exported).fileName();
    ZelkTest::TempDir documents;
    // A copy in a fresh folder, so that the dialog lists only what this test has put there.
    ASSERT_TRUE(QFile::copy(exported, documents.FilePath(code)));
    documents.WriteFile(QStringLiteral("letter.txt"), "dear");
    documents.WriteFile(QStringLiteral("upper.stl"), "solid\nendsolid\n");
    // Folders must stay in the list, or the user could not move on to another place. It is
    // therefore expected beside the archive.
    QDir().mkpath(documents.FilePath(QStringLiteral("Older")));
    // The desktop's documents folder, as the user's folder settings name it.
    const QString userDirs = QDir(qEnvironmentVariable("XDG_CONFIG_HOME")).filePath(QStringLiteral("user-dirs.dirs"));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(userDirs).path()));
    {
        QFile file(userDirs);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("XDG_DOCUMENTS_DIR=\"" + QFile::encodeName(documents.Path()) + "\"\n");
    }
    ReceivingArchive other;
    auto window = Window(other.archive, other.db);
    m_dialogs.realOpenFileDialogs = true;
    QString folder, nameBox;
    QStringList listed;
    bool opened = false;
    // The three readings come before the click, because opening the file closes the dialog.
    ZelkTest::FileDialogStep step([&](QFileDialog& dialog) {
        folder = dialog.directory().absolutePath();
        nameBox = ZelkTest::NameBoxText(dialog);
        listed = ZelkTest::ListedNames(dialog);
        opened = ZelkTest::ClickFileAndOpen(dialog, code);
    });
    RunTransferWindow(*window, false, [&](PatientTransferWindow& w) { Press(w, PatientTransferWindow::ButtonImportFromFile); });
    // Removed ahead of the assertions, since a failing ASSERT leaves the test at once and would
    // skip it.
    QFile::remove(userDirs);
    ASSERT_TRUE(step.ran) << "no file dialog came up";
    EXPECT_EQ(folder, QDir(documents.Path()).absolutePath());
    EXPECT_EQ(nameBox, QString());
    QStringList expected { code, QStringLiteral("Older") };
    // The code is random, so its place relative to "Older" changes from run to run. Both lists are
    // sorted to compare only their contents.
    expected.sort();
    listed.sort();
    EXPECT_EQ(listed, expected);
    ASSERT_TRUE(opened) << listed.join(QLatin1Char(' ')).toStdString();
    const std::vector<TransferredRow> rows = TransferredRows(other.db);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].surname, QStringLiteral("+ Rossi"));
    EXPECT_EQ(TransferredFiles(other.archive.PatientFolder(rows[0].directory)), m_patientFiles);
    EXPECT_TRUE(m_dialogs.informations.last().endsWith(Byx::Messages::Get(Byx::Msg::TransferCompleted)));
}

// The programs' temporary files left in the patient's folders stay out of the exported archive.
TEST_F(PatientTransferTest, TheExportLeavesTemporaryFilesOut)
{
    const QString folder = QDir(m_dir.Path()).relativeFilePath(m_archive.PatientFolder(QStringLiteral("00001")));
    // The upper case .TMP checks that the ending is recognised without regard to case.
    for (const char* name : {"Bitmap1.tmp", "Bitmap3.TMP", "Byx.tmp"})
        m_dir.WriteFile(folder + QStringLiteral("/Radio00001/Brylan00001/") + QLatin1String(name), QByteArray(4096, 'x'));
    const QString file = ExportToFile();
    ASSERT_TRUE(QFileInfo(file).isFile());
    const QString listing = RunTool(QStringLiteral("unzip"), {QStringLiteral("-l"), file});
    // Finding Casi.ini proves that the listing is a real one. Without this check, an empty output
    // would pass the next expectation as well.
    EXPECT_TRUE(listing.contains(QStringLiteral("Casi.ini"))) << listing.toStdString();
    EXPECT_FALSE(listing.contains(QStringLiteral(".tmp"), Qt::CaseInsensitive)) << listing.toStdString();
    EXPECT_TRUE(QFileInfo::exists(m_dir.FilePath(folder + QStringLiteral("/Radio00001/Brylan00001/Bitmap1.tmp"))))
        << "the patient's own folder is left as it is";
}

TEST_F(PatientTransferTest, WithoutAnOpenPatientOnlyImportIsOffered)
{
    ReceivingArchive empty;
    auto window = Window(empty.archive, empty.db);
    const QString work = RunTransferWindow(*window, false, [&](PatientTransferWindow& w) {
        EXPECT_FALSE(w.ActionButton(PatientTransferWindow::ButtonExportToFile)->isEnabled());
        EXPECT_FALSE(w.ActionButton(PatientTransferWindow::ButtonExportToServer)->isEnabled());
        EXPECT_TRUE(w.ActionButton(PatientTransferWindow::ButtonImportFromFile)->isEnabled());
        EXPECT_EQ(w.CodeLabel()->text(), w.Code());
        // Copy puts the code into the import box; an empty box imports nothing.
        w.ImportCode()->clear();
        Press(w, PatientTransferWindow::ButtonImportFromServer);
        EXPECT_TRUE(m_dialogs.warnings.isEmpty());
        Press(w, PatientTransferWindow::ButtonCopy);
        EXPECT_EQ(w.ImportCode()->text(), w.Code());
        Press(w, PatientTransferWindow::ButtonClose);
    });
    // The path is checked for content first, because a file test on an empty path is false anyway
    // and would pass without the window ever having opened.
    EXPECT_FALSE(work.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(work));
}

TEST_F(PatientTransferTest, ArchivesThatLeaveTheFolderOrNameNoPatientCreateNothing)
{
    // Archives made by Info-ZIP's zip around a proper "data" folder (named with ".zip", which zip would add).
    ZelkTest::TempDir made;
    made.WriteFile(QStringLiteral("work/data/Radio.ini"), "[Radio00001]\n");
    made.WriteFile(QStringLiteral("work/evil"), "outside");
    made.WriteFile(QStringLiteral("work/_tmp/byx-evil"), "absolute");
    // The link points outside the archive. It is stored as a link only because zip is called with
    // -y; otherwise zip would pack the contents of its target.
    QFile::link(QStringLiteral("/etc/passwd"), made.FilePath(QStringLiteral("work/data/link")));
    const QString work = made.FilePath(QStringLiteral("work"));
    const QString inner = made.FilePath(QStringLiteral("work/data"));
    const QByteArray comment = "tipo.paziente/|\\Rossi/|\\Anna/|\\F/|\\03/04/1990";
    // Packs entries as they are named from the given folder, which is how "../evil" gets its name.
    // The -z option is added only when there is a comment, so that an archive without one can be
    // made too.
    const auto zip = [&](const QString& name, const QString& folder, const QStringList& entries, const QByteArray& withComment) {
        const QString archive = made.FilePath(name);
        QStringList arguments { QStringLiteral("-q"), QStringLiteral("-y"), QStringLiteral("-r") };
        if (!withComment.isEmpty())
            arguments << QStringLiteral("-z");
        RunTool(QStringLiteral("zip"), arguments << archive << entries, folder, withComment);
        return archive;
    };
    const QString dotDot = zip(QStringLiteral("dotdot.zip"), inner, { QStringLiteral("Radio.ini"), QStringLiteral("../evil") }, comment);
    const QString link = zip(QStringLiteral("link.zip"), work, { QStringLiteral("data") }, comment);
    // The link has served its purpose. Were it left, the later archives of "data" would be refused
    // for the link and not for the property they are meant to test.
    QFile::remove(made.FilePath(QStringLiteral("work/data/link")));
    // Info-ZIP strips a leading "/", so the name is written as "_tmp/..." and its first byte turned
    // into "/" in both headers.
    QString absolute = zip(QStringLiteral("absolute.zip"), work, { QStringLiteral("data"), QStringLiteral("_tmp/byx-evil") }, comment);
    {
        QFile file(absolute);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        QByteArray bytes = file.readAll();
        // A zip holds each name twice, in the entry's own header and in the central directory.
        // Both spellings are 13 bytes long, so no offset or length changes, and the checksum
        // covers the contents but not the name. The archive stays well formed apart from its
        // absolute path.
        ASSERT_EQ(bytes.count("_tmp/byx-evil"), 2);
        bytes.replace("_tmp/byx-evil", "/tmp/byx-evil");
        // Reading left the position at the end, so without this the changed bytes would be
        // appended instead of replacing the old ones.
        file.seek(0);
        file.write(bytes);
    }
    // Something left from an earlier run would make the check after the loop fail although this
    // import wrote nothing.
    QFile::remove(QStringLiteral("/tmp/byx-evil"));
    const QString noComment = zip(QStringLiteral("nocomment.zip"), work, { QStringLiteral("data") }, QByteArray());
    const QString twoParts = zip(QStringLiteral("twoparts.zip"), work, { QStringLiteral("data") }, "tipo.paziente/|\\Rossi");
    const QString notZip = made.WriteFile(QStringLiteral("notzip"), "plain text");
    // 8 MiB of one byte packs about a thousand times smaller: beyond the bound the settings set.
    made.WriteFile(QStringLiteral("bomb/data/zeros.bin"), QByteArray(8 << 20, 0));
    const QString bomb = zip(QStringLiteral("bomb.zip"), made.FilePath(QStringLiteral("bomb")), { QStringLiteral("data") }, comment);

    struct Case {
        const char* what;
        QString file;
        // True where the file is not accepted as a patient's archive at all, false where it is one
        // but its entries are refused with another message.
        bool archiveMessage;
    };
    const Case cases[] = {
        { "an entry ../evil", dotDot, false },
        { "an absolute entry", absolute, false },
        { "a link", link, false },
        { "no comment", noComment, true },
        { "a comment of two parts", twoParts, true },
        { "no zip archive", notZip, true },
        { "an archive unpacking to more than the set ratio", bomb, false },
    };
    // A ratio of 100 lies well below the roughly 1000 to 1 that zeros reach, while the small files
    // of the other cases stay under it and are refused for their own reasons.
    Older::IniFile::Write(m_ini, QString::fromLatin1(Byx::SharingServer::kSection), QStringLiteral("RapportoImportazione"), QStringLiteral("100"));
    ReceivingArchive other;
    // All cases import into the same archive. Each must leave it empty, down to the projects
    // folder, so a half created patient cannot go unnoticed.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_dialogs.warnings.clear();
        m_dialogs.criticals.clear();
        EXPECT_TRUE(ImportFile(other, c.file)) << "the window stays for another file";
        EXPECT_TRUE(TransferredRows(other.db).empty());
        EXPECT_TRUE(QDir(other.archive.ProjectsFolder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
        // Either kind of message box will do, but there must be exactly one, so a refusal is
        // neither silent nor reported twice.
        const QStringList shown = m_dialogs.warnings + m_dialogs.criticals;
        ASSERT_EQ(shown.size(), 1);
        EXPECT_EQ(shown[0].contains(Byx::Messages::Get(Byx::Msg::NotACorrectArchive)), c.archiveMessage) << shown[0].toStdString();
        EXPECT_TRUE(shown[0].contains(c.file)) << shown[0].toStdString();
    }
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("/tmp/byx-evil")));
    // This is where "../evil" would end up if it were unpacked directly below the projects folder.
    EXPECT_FALSE(QFileInfo::exists(QDir(other.archive.ProjectsFolder()).filePath(QStringLiteral("../evil"))));

    // In Italian the archive's reason follows the sentence in Italian.
    Older::LanguageTable::SetCode(QStringLiteral("IT"));
    m_dialogs.warnings.clear();
    ImportFile(other, notZip);
    Older::LanguageTable::SetCode(QStringLiteral("EN"));
    ASSERT_EQ(m_dialogs.warnings.size(), 1);
    EXPECT_TRUE(m_dialogs.warnings[0].endsWith(notZip + QStringLiteral(": manca l'indice dell'archivio zip")))
        << m_dialogs.warnings[0].toStdString();
}

TEST_F(PatientTransferTest, UploadOverTlsAndDownloadOverHttpsMoveThePatient)
{
    ASSERT_TRUE(StartServers(true));
    // The ports are known only once the servers run, so the settings are written after
    // StartServers.
    WriteSharing(m_ftp->Port(), m_https->Port(), false);
    ZelkTest::TempDir logs;
    // A log of its own in a fresh folder, so that the checks at the end see only what this test
    // wrote. The empty prefix on the last line undoes it.
    Zelk::Utils::SetLogFilePrefix((logs.Path() + QStringLiteral("/Byx")).toStdWString());

    auto window = Window(m_archive, m_db);
    QString code;
    RunTransferWindow(*window, true, [&](PatientTransferWindow& w) {
        code = w.Code();
        Press(w, PatientTransferWindow::ButtonExportToServer);
        EXPECT_TRUE(w.ExportStatus()->text().startsWith(Byx::Messages::Get(Byx::Msg::UploadingBytes)))
            << w.ExportStatus()->text().toStdString();
    });
    ASSERT_TRUE(m_dialogs.warnings.isEmpty()) << m_dialogs.warnings.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(m_dialogs.informations.last().endsWith(Byx::Messages::Get(Byx::Msg::TransferCompleted)));
    const QString stored = QDir(ShareFolder()).filePath(code);
    ASSERT_TRUE(QFileInfo(stored).isFile());
    // A zip's comment stands at its very end, so reading it from the server's copy also shows that
    // the upload was not cut short.
    EXPECT_TRUE(RunTool(QStringLiteral("unzip"), { QStringLiteral("-z"), stored }).contains(QStringLiteral("tipo.paziente/|\\Rossi")));

    // The receiver types the code.
    ReceivingArchive other;
    auto receiver = Window(other.archive, other.db);
    RunTransferWindow(*receiver, false, [&](PatientTransferWindow& w) {
        // Typed key by key, so the box's own input rules apply to the code as they do for a user.
        QTest::keyClicks(w.ImportCode(), code);
        Press(w, PatientTransferWindow::ButtonImportFromServer);
        EXPECT_EQ(w.TransferLog()->text(), QStringLiteral("La richiesta è stata completata e sono stati ricevuti tutti i dati."));
    });
    const std::vector<TransferredRow> rows = TransferredRows(other.db);
    ASSERT_EQ(rows.size(), 1u) << m_dialogs.warnings.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(rows[0].surname, QStringLiteral("+ Rossi"));
    EXPECT_EQ(TransferredFiles(other.archive.PatientFolder(rows[0].directory)), m_patientFiles);

    // The password stays in the secret store.
    const QByteArray password = kSharePassword.toUtf8();
    EXPECT_FALSE(ZelkTest::ReadAll(m_ini).contains(password));
    const QByteArray log = ZelkTest::ReadAll(QString::fromStdWString(Zelk::Utils::GetLogFileName()));
    // An empty log would contain neither the password nor the code, so it has to hold something
    // for the next two checks to mean anything.
    EXPECT_FALSE(log.isEmpty());
    EXPECT_FALSE(log.contains(password));
    // The code is the name under which the archive can be fetched from the server, so it is kept
    // out of the log like the password.
    EXPECT_FALSE(log.contains(code.toLatin1()));
    Zelk::Utils::SetLogFilePrefix(std::wstring());
}

TEST_F(PatientTransferTest, APlainServerIsRefusedUnlessTheSettingAllowsIt)
{
    ASSERT_TRUE(StartServers(false));
    // One server without TLS serves both rounds and only the setting changes, so the different
    // outcome can come from nothing else.
    for (bool allowPlain : { false, true }) {
        SCOPED_TRACE(allowPlain ? "allowed" : "refused");
        WriteSharing(m_ftp->Port(), m_https->Port(), allowPlain);
        m_dialogs.warnings.clear();
        auto window = Window(m_archive, m_db);
        QString code;
        RunTransferWindow(*window, true, [&](PatientTransferWindow& w) {
            code = w.Code();
            Press(w, PatientTransferWindow::ButtonExportToServer);
        });
        // In the refused round not even an empty file may reach the server's folder.
        EXPECT_EQ(QFileInfo::exists(QDir(ShareFolder()).filePath(code)), allowPlain);
        if (allowPlain) {
            EXPECT_TRUE(m_dialogs.warnings.isEmpty()) << m_dialogs.warnings.join(QLatin1Char('\n')).toStdString();
        } else {
            ASSERT_EQ(m_dialogs.warnings.size(), 2);
            EXPECT_TRUE(m_dialogs.warnings[1].endsWith(Byx::Messages::Get(Byx::Msg::ServerConnectionProblems)));
        }
    }
}

TEST_F(PatientTransferTest, ErrorPagesCutTransfersAndUntrustedServersCreateNoPatient)
{
    ASSERT_TRUE(StartServers(true));
    WriteSharing(m_ftp->Port(), m_https->Port(), false);
    const QString file = ExportToFile();
    // The error cases serve a complete, valid archive, so an import can fail only because of the
    // status or the cut, not because of the contents.
    const QByteArray archive = ZelkTest::ReadAll(file);
    ZelkTest::TempDir logs;
    Zelk::Utils::SetLogFilePrefix((logs.Path() + QStringLiteral("/Byx")).toStdWString());
    struct Case {
        const char* what;
        // The ending of a small file placed next to the served one, which tells the test server
        // how to misbehave: ERR1X.status holding "404", for example. Null puts nothing on the
        // server at all.
        const char* side;
        QByteArray content;
    };
    const Case cases[] = {
        { "404", ".status", "404" },
        { "500", ".status", "500" },
        { "a transfer cut in the middle", ".cut", QByteArray::number(archive.size() / 2) },
        { "no archive at all", nullptr, QByteArray() },
    };
    ReceivingArchive other;
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets a code of its own, ERR1X to ERR4X, so the files of one case do not affect
        // another. The log keeps growing over the loop and is searched for the current code.
        const QString code = QStringLiteral("ERR%1X").arg(++n);
        if (c.side) {
            QFile served(QDir(ShareFolder()).filePath(code));
            ASSERT_TRUE(served.open(QIODevice::WriteOnly));
            served.write(archive);
            served.close();
            QFile side(QDir(ShareFolder()).filePath(code + QString::fromLatin1(c.side)));
            ASSERT_TRUE(side.open(QIODevice::WriteOnly));
            side.write(c.content);
        }
        m_dialogs.warnings.clear();
        auto receiver = Window(other.archive, other.db);
        RunTransferWindow(*receiver, false, [&](PatientTransferWindow& w) {
            w.ImportCode()->setText(code);
            Press(w, PatientTransferWindow::ButtonImportFromServer);
            // The download is stored under the window's own code, not under the one typed into the
            // box, so that is the name to look for.
            EXPECT_FALSE(QFileInfo::exists(QDir(w.WorkFolder()).filePath(w.Code()))) << "no partial archive";
        });
        EXPECT_TRUE(TransferredRows(other.db).empty());
        EXPECT_TRUE(QDir(other.archive.ProjectsFolder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
        ASSERT_EQ(m_dialogs.warnings.size(), 1);
        EXPECT_TRUE(m_dialogs.warnings[0].contains(Byx::Messages::Get(Byx::Msg::DownloadError)));
        // The user sees the address; the log does not get the code.
        EXPECT_TRUE(m_dialogs.warnings[0].contains(code) || !c.side) << m_dialogs.warnings[0].toStdString();
        const QByteArray log = ZelkTest::ReadAll(QString::fromStdWString(Zelk::Utils::GetLogFileName()));
        // The failure must have been logged, or the absence of the code in the next line would
        // prove nothing.
        EXPECT_TRUE(log.contains("frm_wetranser"));
        EXPECT_FALSE(log.contains(code.toLatin1())) << log.toStdString();
    }

    // A server whose certificate nobody trusts serves nothing, nor does a plain HTTP address.
    auto untrusted = ZelkTest::StartHttpsServer(m_certs.Path(), QStringLiteral("untrusted"), m_certs.Path(), ShareFolder());
    ASSERT_TRUE(untrusted);
    // A good archive lies ready under this name on both servers' folder, so the import would
    // succeed if the connection were accepted.
    QFile::copy(file, QDir(ShareFolder()).filePath(QStringLiteral("TRUST")));
    const QString section = QString::fromLatin1(Byx::SharingServer::kSection);
    // The untrusted certificate is told by the server's name, in the program's language.
    const struct {
        const char* language;
        QString address;
        const char* reason;
    } addresses[] = {
        { "EN", QStringLiteral("https://127.0.0.1:%1/files/").arg(untrusted->Port()),
            "the certificate of the server 127.0.0.1 is not trusted by this system" },
        { "IT", QStringLiteral("https://127.0.0.1:%1/files/").arg(untrusted->Port()),
            "il certificato del server 127.0.0.1 non è attendibile per questo sistema" },
        { "EN", QStringLiteral("http://127.0.0.1:%1/files/").arg(m_https->Port()), "only HTTPS is allowed" },
    };
    for (const auto& a : addresses) {
        SCOPED_TRACE(a.address.toStdString() + " " + a.language);
        Older::LanguageTable::SetCode(QString::fromLatin1(a.language));
        // The address is replaced before the window is built, so each round opens with its own
        // one.
        Older::IniFile::Write(m_ini, section, QStringLiteral("IndirizzoHttp"), a.address);
        m_dialogs.warnings.clear();
        auto receiver = Window(other.archive, other.db);
        RunTransferWindow(*receiver, false, [&](PatientTransferWindow& w) {
            w.ImportCode()->setText(QStringLiteral("TRUST"));
            Press(w, PatientTransferWindow::ButtonImportFromServer);
        });
        EXPECT_TRUE(TransferredRows(other.db).empty());
        ASSERT_EQ(m_dialogs.warnings.size(), 1);
        EXPECT_TRUE(m_dialogs.warnings[0].contains(Byx::Messages::Get(Byx::Msg::DownloadError)));
        EXPECT_TRUE(m_dialogs.warnings[0].contains(QString::fromUtf8(a.reason))) << m_dialogs.warnings[0].toStdString();
    }
    Older::LanguageTable::SetCode(QStringLiteral("EN"));
    EXPECT_FALSE(ZelkTest::ReadAll(QString::fromStdWString(Zelk::Utils::GetLogFileName())).contains("TRUST"));
    Zelk::Utils::SetLogFilePrefix(std::wstring());
}

// A packed patient whose lists claim two billion records and cases lists what is there, at once.
TEST_F(PatientTransferTest, AHugeRecordCountInAnImportedPatientListsWhatIsThere)
{
    const QString folder = m_archive.PatientFolder(QStringLiteral("00001"));
    const QString relative = QDir(m_dir.Path()).relativeFilePath(folder);
    // Replaces the file from SetUp with one that claims 2,000,000,000 records but has a single
    // section. The number still fits a signed 32 bit integer, whose limit is 2,147,483,647, so it
    // is read as a real count and does not turn negative.
    m_dir.WriteFile(relative + QStringLiteral("/Radio.ini"),
        "[Globale]\r\nUltimaRadiografia=2000000000\r\n[Radio00001]\r\nData=03/04/2020\r\nTipo=Gesso\r\n");
    m_dir.WriteFile(relative + QStringLiteral("/Radio00001/Casi.ini"),
        "[Globale]\r\nUltimaBrylan=2000000000\r\n[Brylan00001]\r\nNome=Primo\r\n");
    const QString file = ExportToFile();
    ReceivingArchive other;
    ImportFile(other, file);
    const std::vector<TransferredRow> rows = TransferredRows(other.db);
    ASSERT_EQ(rows.size(), 1u) << m_dialogs.warnings.join(QLatin1Char('\n')).toStdString();

    // The user selects the imported patient, then its record.
    auto window = Window(other.archive, other.db);
    QListWidget* patients = window->Patients();
    ASSERT_EQ(patients->count(), 1);
    // Each list is filled by a click in the one before it: the patient brings up the records, and
    // the record brings up the cases.
    QTest::mouseClick(patients->viewport(), Qt::LeftButton, Qt::NoModifier, patients->visualItemRect(patients->item(0)).center());
    QListWidget* records = window->Records();
    // One line for the one section present. A loop up to the claimed count would add lines for
    // records that do not exist, or keep the test from ending.
    ASSERT_EQ(records->count(), 1);
    EXPECT_TRUE(records->item(0)->text().startsWith(QStringLiteral("(001) 03/04/2020 - Gesso"))) << records->item(0)->text().toStdString();
    QTest::mouseClick(records->viewport(), Qt::LeftButton, Qt::NoModifier, records->visualItemRect(records->item(0)).center());
    ASSERT_EQ(window->Cases()->count(), 1);
    EXPECT_TRUE(window->Cases()->item(0)->text().endsWith(QStringLiteral("Primo"))) << window->Cases()->item(0)->text().toStdString();
}

// A packed patient larger than the import may take is cut off and creates nothing.
TEST_F(PatientTransferTest, AnOversizedDownloadIsCutOffAndCreatesNoPatient)
{
    ASSERT_TRUE(StartServers(true));
    WriteSharing(m_ftp->Port(), m_https->Port(), false);
    const QString file = ExportToFile();
    const qint64 size = QFileInfo(file).size();
    ASSERT_TRUE(QFile::copy(file, QDir(ShareFolder()).filePath(QStringLiteral("HUGE1X"))));
    ReceivingArchive other;
    auto receiver = Window(other.archive, other.db);
    m_dialogs.warnings.clear();
    RunTransferWindow(*receiver, false, [&](PatientTransferWindow& w) {
        // Half the archive's real size is sure to be exceeded. The archive itself is valid, so
        // nothing but the limit can make this import fail.
        w.SetDownloadLimit(size / 2);
        w.ImportCode()->setText(QStringLiteral("HUGE1X"));
        Press(w, PatientTransferWindow::ButtonImportFromServer);
        EXPECT_FALSE(QFileInfo::exists(QDir(w.WorkFolder()).filePath(w.Code()))) << "no partial archive";
    });
    EXPECT_TRUE(TransferredRows(other.db).empty());
    ASSERT_EQ(m_dialogs.warnings.size(), 1);
    EXPECT_TRUE(m_dialogs.warnings[0].contains(Byx::Messages::Get(Byx::Msg::DownloadError))) << m_dialogs.warnings[0].toStdString();
}

TEST_F(PatientTransferTest, AnArchiveOfOneBlockIsSentWhole)
{
    ASSERT_TRUE(StartServers(true));
    WriteSharing(m_ftp->Port(), m_https->Port(), false);
    // One stored file sized so that the whole archive is exactly 8192 bytes.
    const QString folder = m_archive.PatientFolder(QStringLiteral("00001"));
    // Everything SetUp wrote is removed, so that the archive has a single entry and its size can
    // be calculated.
    QDir(folder).removeRecursively();
    const QByteArray name = "data/noise.bin";
    const int comment = Byx::PatientTransfer::Comment({ QStringLiteral("Rossi"), QStringLiteral("Anna"), QStringLiteral("F"), QDate(1990, 4, 3) }).toUtf8().size();
    // A local header of 30 bytes, a central header of 46 and an end record of 22, plus the name
    // twice and the comment once. With 14 bytes of name and 45 of comment this is 30 + 14 + 46 +
    // 14 + 22 + 45 = 171, which leaves 8021 bytes for the contents. Any further entry or extra
    // field would break the sum.
    const int overhead = 30 + name.size() + 46 + name.size() + 22 + comment;
    // Random bytes do not compress, so the entry takes its full length. The fixed seed gives the
    // same bytes on every run.
    std::mt19937 random(8192);
    QByteArray noise;
    for (int i = 0; i < 8192 - overhead; ++i)
        noise.append(static_cast<char>(random() & 0xFF));
    m_dir.WriteFile(QDir(m_dir.Path()).relativeFilePath(folder) + QStringLiteral("/noise.bin"), noise);

    auto window = Window(m_archive, m_db);
    QString code;
    RunTransferWindow(*window, true, [&](PatientTransferWindow& w) {
        code = w.Code();
        Press(w, PatientTransferWindow::ButtonExportToServer);
        // The second placeholder is used twice, so the line has to end with all 8,192 of 8,192
        // bytes sent.
        EXPECT_TRUE(w.ExportStatus()->text().startsWith(QStringLiteral("%1%2 / %2").arg(Byx::Messages::Get(Byx::Msg::UploadingBytes), QStringLiteral("8,192"))))
            << w.ExportStatus()->text().toStdString();
    });
    EXPECT_EQ(QFileInfo(QDir(ShareFolder()).filePath(code)).size(), 8192);
}

TEST(PatientTransferStatusTest, StatusLinesGroupBytesInTheUsersLocale)
{
    // German groups thousands with dots, which tells the user's locale apart from a fixed English
    // format.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(PatientTransferWindow::UploadStatus(4096, 8192, 1000),
        Byx::Messages::Get(Byx::Msg::UploadingBytes) + QStringLiteral("4.096 / 8.192") + Byx::Messages::Get(Byx::Msg::Seconds) + QStringLiteral("1"));
    // A total of 0 means the size is not known, so the line shows the bytes received without a
    // total or a time.
    EXPECT_EQ(PatientTransferWindow::DownloadStatus(2621440, 0, 500), Byx::Messages::Get(Byx::Msg::DownloadingBytes) + QStringLiteral("2.621.440"));
    // This test has no fixture to restore the locale, so it does so itself.
    QLocale::setDefault(QLocale::c());
}

} // namespace
