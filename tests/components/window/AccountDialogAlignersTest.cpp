/*
 * Drives the account dialog's aligner tab as a user would, against a local FTP server with
 * prepared orders and a local HTTPS service for the log-in. The fixture writes the order files
 * with staggered ages, starts the FTP server and points the settings singleton at it; a test then
 * starts the HTTPS service, logs in through the dialog's own fields and waits for the table to
 * fill. From there the tests list, download and accept models, and check the table, the faked
 * message boxes and the files on both sides. Network work finishes later, so results are awaited
 * with the event loop running. The settings outlive a test, which is why SetUp, TearDown and some
 * loops reset the log-in.
 */
#include "zelk/components/window/AccountDialog.h"

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/components/tabframe/ProgressDialog.h"
#include "zelk/ftp/AlignerOrderNames.h"
#include "zelk/utils/APIUtils.h"
#include "zelk/utils/ChunkOutput.h"

#include "ftp/FtpTestServer.h"
#include "support/ActiveWindow.h"
#include "support/FakeUserDialogs.h"
#include "support/StudyFileBuilder.h"
#include "support/TempDir.h"
#include "utils/net/PythonServer.h"
#include "utils/net/TlsServerTest.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

using Zelk::Components::AccountDialog;

namespace {

using AlignerSettings = Zelk::ApplicationSettings::ApplicationSettings;

// The FTP server and the settings both get this pair; the wrong account case changes the password
// in the settings alone.
const QString kFtpUser = QStringLiteral("lab");
const QString kFtpPassword = QStringLiteral("s3cret");

// A small study file as the program writes them: its header and one chunk naming the order.
QByteArray OrderStudyBytes(const QString& name)
{
    // The chunk holds the file's own name, so the served files all differ in content, and equal
    // bytes after a download show that the right file came.
    Zelk::Utils::ChunkOutput payload;
    const QByteArray text = name.toUtf8();
    payload.WriteBytes(text.constData(), std::size_t(text.size()));
    const std::string bytes = ZelkTest::StudyFileBuilder().Chunk(9990, payload).Build();
    return QByteArray(bytes.data(), int(bytes.size()));
}

// The directory lies below the user's number on the server; patient and original go into the
// order.xml beside the model files.
struct ServedOrder {
    const char* directory;
    const char* patient;
    const char* original;
    // Model files, oldest first.
    QStringList files;
};

// User 42's orders on the exchange server: statuses 1, 2, 3, 0 and a name without marker.
const ServedOrder kServedOrders[] = {
    { "00101", "Anna Nowak", "anna_case.vexa", { "00101_aligner_locked.vexa", "00101_aligner_zelk.vexa" } },
    { "00102", "Jan Kos", "C:\\cases\\jan.vexa", { "00102_locked.vexa", "00102_test.vexa" } },
    { "00103", "Ola Lis", "ola.vexa", { "00103_ok.vexa" } },
    { "00104", "Ewa Brook", "ewa.vexa", { "00104_aligner_locked.vexa" } },
    { "00105", "Piotr Zet", "piotr.vexa", { "00105_plain.vexa", "00105_notes.txt" } },
};

// Holds the two servers, the directories they work on and the faked dialogs for one test. SetUp
// starts the FTP server only; a test calls StartOrderService itself, so it can first change what
// that service answers.
class AccountDialogAlignersTest : public ZelkTest::TlsServerTest {
protected:
    void SetUp() override
    {
        // A fatal failure here ends SetUp, and GoogleTest then does not run the test body.
        ASSERT_TRUE(s_ready);
        ResetAlignerLogIn();
        const QString root = m_ftpRoot.Path();
        // Counts down over all orders: the first file is made 100 minutes old, the next 99, and so
        // on to 93 for the eighth. A later name in a list is therefore the newer file, as the
        // listing test expects for 00101_aligner_zelk.vexa.
        int minutes = 100;
        for (const ServedOrder& order : kServedOrders) {
            const QString folder = root + QStringLiteral("/42/") + QLatin1String(order.directory);
            ASSERT_TRUE(QDir().mkpath(folder));
            // The record carries the patient name the table shows and the original file name that
            // a download later proposes.
            const QByteArray record = Zelk::FTP::WriteOrderRecord(
                QString::fromUtf8(order.patient), QString::fromUtf8(order.original), true);
            QFile xml(folder + QStringLiteral("/order.xml"));
            ASSERT_TRUE(xml.open(QIODevice::WriteOnly));
            xml.write(record);
            xml.close();
            for (const QString& name : order.files) {
                QFile file(folder + QLatin1Char('/') + name);
                ASSERT_TRUE(file.open(QIODevice::WriteOnly));
                file.write(OrderStudyBytes(name));
                // The bytes must reach the disk before the time is set; a buffered write carried
                // out on closing would put the modification time back to now.
                file.flush();
                file.setFileTime(QDateTime::currentDateTime().addSecs(-60 * minutes--), QFileDevice::FileModificationTime);
            }
        }
        // Started after the order directories are complete, so that a listing cannot meet a
        // half-written order.
        m_ftp = std::make_unique<ZelkTest::FtpTestServer>(root, kFtpUser, kFtpPassword);
        ASSERT_TRUE(m_ftp->Start()) << m_ftp->Error().toStdString();
        AlignerSettings& settings = AlignerSettings::Instance();
        settings.orderServerHost = QStringLiteral("127.0.0.1");
        // The test server speaks plain FTP.
        settings.orderServerAllowPlain = true;
        // Known only once the server runs, so this has to come after Start.
        settings.orderServerPort = m_ftp->Port();
        settings.orderServerUser = kFtpUser;
        settings.SetOrderServerPassword(kFtpPassword);
        settings.SetDocumentsDirectory(m_documents.Path().toStdWString());
        // The download test expects the save dialog to propose a path in this directory.
        settings.SetOpenPath(m_target.Path().toStdWString(), true);
        // Kept because the listing test stores layouts 0 and 1 in the same settings; TearDown puts
        // this value back.
        m_savedLayout = settings.GetLayout();
    }

    // The settings object is shared by the whole test process, so server, port, directories and
    // layout are set back here; 21 is the standard FTP port.
    void TearDown() override
    {
        ResetAlignerLogIn();
        AlignerSettings& settings = AlignerSettings::Instance();
        settings.orderServerHost.clear();
        settings.orderServerAllowPlain = false;
        settings.orderServerUser.clear();
        settings.orderServerPort = 21;
        settings.orderServiceAddress.clear();
        settings.SetDocumentsDirectory(std::wstring());
        settings.SetOpenPath(std::wstring(), false);
        settings.StoreLayout(m_savedLayout);
    }

    // Makes the next dialog start logged out. Loops that open several dialogs call it for each
    // one, since a log-in is kept in the settings and not in the dialog.
    static void ResetAlignerLogIn()
    {
        AlignerSettings& settings = AlignerSettings::Instance();
        settings.LoggedIn = false;
        settings.Token.clear();
        settings.UserId.clear();
    }

    // Run this before the dialog logs in, since it writes the service's address into the settings.
    // Calling it again replaces the server and its port.
    void StartOrderService()
    {
        // userinfo.json, written by a test into m_files, sets which user the log-in reports, so it
        // has to be there before this call.
        m_service = ZelkTest::StartHttpsServer(s_certs->Path(), QStringLiteral("server"), m_record.Path(), m_files.Path());
        ASSERT_TRUE(m_service);
        AlignerSettings::Instance().orderServiceAddress = QStringLiteral("https://127.0.0.1:%1").arg(m_service->Port());
    }

    // Gives null when the dialog has no such table, which OpenWithAligners allows for while it
    // waits.
    static QTableWidget* Aligners(AccountDialog& dialog)
    {
        return dialog.findChild<QTableWidget*>(QStringLiteral("apiAlignerModelTableWidget"));
    }

    // The aligner tab has index 1, the same index the tests pass to setCurrentIndex. A missing tab
    // widget counts as disabled.
    static bool AlignersTabEnabled(AccountDialog& dialog)
    {
        auto* tabs = dialog.findChild<QTabWidget*>(QStringLiteral("accountTabWidget"));
        return tabs && tabs->isTabEnabled(1);
    }

    // Logs in and waits until the aligner table holds rows.
    void OpenWithAligners(AccountDialog& dialog, int rows = 5)
    {
        ASSERT_TRUE(ZelkTest::ShowActive(&dialog));
        dialog.findChild<QLineEdit*>(QStringLiteral("loginLineEdit"))->setText(QStringLiteral("dr@example.com"));
        // The password contains &, =, +, a space and a letter of two UTF-8 bytes, characters that
        // a form-encoded request has to escape.
        dialog.findChild<QLineEdit*>(QStringLiteral("passwordLineEdit"))->setText(QString::fromUtf8("p&ss=+word \xc5\xbc"));
        dialog.findChild<QPushButton*>(QStringLiteral("loginPushButton"))->click();
        // Log-in and listing both end after the click has returned, so this runs the event loop
        // for up to 20 seconds until the row count is exact. On a timeout the error boxes caught
        // so far are printed.
        ASSERT_TRUE(QTest::qWaitFor([&] { return Aligners(dialog) && Aligners(dialog)->rowCount() == rows; }, 20000))
            << m_dialogs.criticals.join('\n').toStdString();
    }

    // Finds the row by the text in column 0, so the tests do not depend on the order of the table.
    // Returns -1 if the patient is not listed, as may happen while the table is refilled.
    static int RowOf(QTableWidget* table, const QString& patient)
    {
        for (int row = 0; row < table->rowCount(); ++row)
            if (table->item(row, 0)->text() == patient)
                return row;
        return -1;
    }

    // visualItemRect is in viewport coordinates, so the events go to the viewport and not to the
    // table itself. A plain click on the same cell comes before the double click.
    static void DoubleClickPatient(QTableWidget* table, const QString& patient)
    {
        const int row = RowOf(table, patient);
        ASSERT_GE(row, 0) << patient.toStdString();
        QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier,
                          table->visualItemRect(table->item(row, 1)).center());
        QTest::mouseDClick(table->viewport(), Qt::LeftButton, Qt::NoModifier,
                           table->visualItemRect(table->item(row, 1)).center());
    }

    // Selects the patient's row, which the acceptance slot then works on.
    static void ClickPatient(QTableWidget* table, const QString& patient)
    {
        const int row = RowOf(table, patient);
        ASSERT_GE(row, 0) << patient.toStdString();
        QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier,
                          table->visualItemRect(table->item(row, 1)).center());
    }

    // The path on disk of a file that the FTP server offers in one of user 42's orders, for
    // checking the server's side without going through FTP.
    QString ServerPath(const QString& order, const QString& name) const
    {
        return m_ftpRoot.Path() + QStringLiteral("/42/") + order + QLatin1Char('/') + name;
    }

    // A file that cannot be opened gives a marker text and not an empty array, so a download that
    // never arrived does not look like an empty file.
    static QByteArray FileBytes(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    // Looks at visibility, not existence: a progress dialog that is hidden but still a child of
    // the account dialog is accepted.
    static bool NoProgressShown(AccountDialog& dialog)
    {
        for (auto* progress : dialog.findChildren<Zelk::Components::ProgressDialog*>())
            if (progress->isVisible())
                return false;
        return true;
    }

    FakeUserDialogs m_dialogs;
    ZelkTest::TempDir m_ftpRoot;
    ZelkTest::TempDir m_documents;
    ZelkTest::TempDir m_target;
    ZelkTest::TempDir m_record;
    ZelkTest::TempDir m_files;
    // Declared after the directories, so both servers are destroyed before the directories they
    // work in.
    std::unique_ptr<ZelkTest::FtpTestServer> m_ftp;
    std::unique_ptr<ZelkTest::PythonServer> m_service;
    int m_savedLayout = 0;
};

TEST_F(AccountDialogAlignersTest, ListingShowsTheNewestModelOfEachOrderWithItsStatusColours)
{
    StartOrderService();
    for (const int layout : { 0, 1 }) {
        SCOPED_TRACE(layout);
        // Without this the second pass would begin with the log-in of the first.
        ResetAlignerLogIn();
        // Stored before the dialog is constructed, so that the dialog is built under the layout
        // being tested.
        AlignerSettings::Instance().StoreLayout(layout);
        AccountDialog dialog(nullptr, false);
        OpenWithAligners(dialog);
        EXPECT_TRUE(AlignersTabEnabled(dialog));
        QTableWidget* table = Aligners(dialog);
        ASSERT_EQ(table->columnCount(), 3);
        EXPECT_EQ(table->horizontalHeaderItem(1)->text(), QStringLiteral("  Model status  "));
        // The status follows from the newest model's file name: aligner_zelk, test, ok and
        // aligner_locked each give their own text, and a name without a marker gives an empty one.
        // Order 00105 also holds a newer notes.txt, which must not be taken for a model. An
        // invalid QColor means that no background is expected.
        const struct {
            const char* patient;
            const char* status;
            const char* file;
            QColor background;
        } rows[] = {
            { "Anna Nowak", "Under examination", "00101_aligner_zelk.vexa", QColor(0, 0, 90) },
            { "Jan Kos", "Awaiting your verification", "00102_test.vexa", QColor(90, 90, 0) },
            { "Ola Lis", "Ordered", "00103_ok.vexa", QColor(0, 90, 0) },
            { "Ewa Brook", "Waiting for examination", "00104_aligner_locked.vexa", QColor() },
            { "Piotr Zet", "", "00105_plain.vexa", QColor() },
        };
        for (const auto& expected : rows) {
            SCOPED_TRACE(expected.patient);
            const int row = RowOf(table, QString::fromUtf8(expected.patient));
            ASSERT_GE(row, 0);
            EXPECT_EQ(table->item(row, 1)->text(), QString::fromUtf8(expected.status));
            // Column 0 carries the whole model record under Qt::UserRole, which shows the file
            // chosen even where the visible text does not.
            const auto model = table->item(row, 0)->data(Qt::UserRole).value<Zelk::FTP::AlignerModelInfo>();
            EXPECT_EQ(model.modelFileName, QString::fromUtf8(expected.file));
            EXPECT_EQ(table->item(row, 2)->text(), model.lastModified.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
            // The colour belongs to the whole row, so all three cells are checked. A foreground of
            // its own is expected with layout 1 only; with layout 0 its brush stays unset.
            for (int c = 0; c < 3; ++c) {
                const QBrush background = table->item(row, c)->background();
                if (expected.background.isValid()) {
                    EXPECT_EQ(background.color(), expected.background);
                    EXPECT_EQ(table->item(row, c)->foreground().style() != Qt::NoBrush, layout == 1);
                } else {
                    EXPECT_EQ(background.style(), Qt::NoBrush);
                }
            }
        }
    }
}

TEST_F(AccountDialogAlignersTest, DownloadsNormallyOrReadOnly)
{
    StartOrderService();
    AccountDialog dialog(nullptr, false);
    OpenWithAligners(dialog);
    QTableWidget* table = Aligners(dialog);
    // The user opens the tab first.
    dialog.findChild<QTabWidget*>(QStringLiteral("accountTabWidget"))->setCurrentIndex(1);

    // "Download" without a selection asks for one.
    table->clearSelection();
    // The table was filled by the log-in, so the selection is cleared first to reach the branch
    // that asks for one.
    dialog.findChild<QPushButton*>(QStringLiteral("downloadAlignerPushButton"))->click();
    EXPECT_TRUE(m_dialogs.informations.contains(QStringLiteral("Selection error / Please select model to download")));

    // An "Ordered" model goes read-only to a temporary file of its own, without a save question.
    QSignalSpy readOnly(&dialog, &AccountDialog::OpenReadyOnlyModel);
    // Ola Lis has the 00103_ok.vexa model, the one whose status is "Ordered".
    DoubleClickPatient(table, QStringLiteral("Ola Lis"));
    ASSERT_TRUE(readOnly.wait(20000)) << m_dialogs.criticals.join('\n').toStdString();
    // The faked save dialog notes each path it is offered, so an empty list shows that it was
    // never opened.
    EXPECT_TRUE(m_dialogs.proposedPaths.isEmpty());
    EXPECT_TRUE(m_dialogs.informations.contains(
        QStringLiteral("Ready only model / This model will be downloaded in read only mode.")));
    const QString temporary = readOnly.first().at(0).toString();
    EXPECT_EQ(QFileInfo(temporary).absolutePath(),
              QDir(QString::fromStdWString(AlignerSettings::Instance().GetTemporaryDirectory())).absolutePath());
    EXPECT_NE(QFileInfo(temporary).fileName(), QStringLiteral("tmp"));
    EXPECT_EQ(FileBytes(temporary), FileBytes(ServerPath(QStringLiteral("00103"), QStringLiteral("00103_ok.vexa"))));
    // The dialog hides itself after a successful download, so it has to be shown again before the
    // next double click.
    EXPECT_FALSE(dialog.isVisible());
    // This file lies in the program's temporary directory and not in one of the fixture's, so the
    // test removes it.
    QFile::remove(temporary);

    // Any other model is saved where the user says, under its recorded name.
    ASSERT_TRUE(ZelkTest::ShowActive(&dialog));
    const QString chosen = m_target.FilePath(QStringLiteral("jan-saved.vexa"));
    // The answer the faked save dialog will give. It differs from the proposed name, so the checks
    // can tell the user's choice from the proposal.
    m_dialogs.nextSaveFile = chosen;
    QSignalSpy open(&dialog, &AccountDialog::OpenModel);
    DoubleClickPatient(table, QStringLiteral("Jan Kos"));
    // Checked with no wait: the save question comes up while the double click is handled, before
    // the transfer.
    ASSERT_EQ(m_dialogs.proposedPaths.size(), 1);
    // The order records C:\\cases\\jan.vexa; only jan.vexa is kept of it, joined to the open path
    // from SetUp.
    EXPECT_EQ(m_dialogs.proposedPaths.first(), m_target.FilePath(QStringLiteral("jan.vexa")));
    ASSERT_TRUE(open.wait(20000)) << m_dialogs.criticals.join('\n').toStdString();
    EXPECT_EQ(open.first().at(0).toString(), chosen);
    EXPECT_EQ(FileBytes(chosen), FileBytes(ServerPath(QStringLiteral("00102"), QStringLiteral("00102_test.vexa"))));
    // After the save the working directory is that of the chosen file, with a trailing slash.
    EXPECT_EQ(QString::fromStdWString(AlignerSettings::Instance().GetWorkingDirectory()), m_target.Path() + QLatin1Char('/'));
    // Lets events still queued after the signal run, so that the progress window has had its
    // chance to close.
    QTest::qWait(20);
    EXPECT_TRUE(NoProgressShown(dialog));
}

TEST_F(AccountDialogAlignersTest, AcceptanceRenamesTheModelOnTheServerAndListsAgain)
{
    StartOrderService();
    AccountDialog dialog(nullptr, false);
    OpenWithAligners(dialog);
    QTableWidget* table = Aligners(dialog);
    dialog.findChild<QTabWidget*>(QStringLiteral("accountTabWidget"))->setCurrentIndex(1);

    // An ordered model cannot be accepted again.
    m_dialogs.informations.clear();
    ClickPatient(table, QStringLiteral("Ola Lis"));
    // The slot is called by its name as text, so renaming it does not break the build;
    // invokeMethod returns false and the assertion fails.
    ASSERT_TRUE(QMetaObject::invokeMethod(&dialog, "OnAcceptSelectedAlignerModelPushButtonClicked"));
    // Exactly one message, which is why the list was cleared before the click.
    ASSERT_EQ(m_dialogs.informations.size(), 1);
    EXPECT_TRUE(m_dialogs.informations.first().startsWith(QStringLiteral("Error / You can not accept")));

    // "No" changes nothing; "Yes" renames the model and lists again.
    ClickPatient(table, QStringLiteral("Ewa Brook"));
    // With "No" the question must still be asked. The row stays selected, so the second call below
    // accepts the same model without another click.
    m_dialogs.nextYes = false;
    ASSERT_TRUE(QMetaObject::invokeMethod(&dialog, "OnAcceptSelectedAlignerModelPushButtonClicked"));
    ASSERT_EQ(m_dialogs.questions.size(), 1);
    EXPECT_TRUE(m_dialogs.questions.first().startsWith(QStringLiteral("Order / Accepting this model")));
    m_dialogs.nextYes = true;
    ASSERT_TRUE(QMetaObject::invokeMethod(&dialog, "OnAcceptSelectedAlignerModelPushButtonClicked"));
    // The rename and the new listing finish later. The row is searched afresh on each try, because
    // the table is refilled and the patient can be absent for a moment.
    ASSERT_TRUE(QTest::qWaitFor([&] {
        const int row = RowOf(table, QStringLiteral("Ewa Brook"));
        return row >= 0
            && table->item(row, 0)->data(Qt::UserRole).value<Zelk::FTP::AlignerModelInfo>().modelFileName
            == QStringLiteral("00104_aligner_final.vexa");
    }, 20000)) << m_dialogs.criticals.join('\n').toStdString();
    // The marker changes from locked to final. The old name must be gone as well, which tells a
    // rename from a copy.
    EXPECT_TRUE(QFile::exists(ServerPath(QStringLiteral("00104"), QStringLiteral("00104_aligner_final.vexa"))));
    EXPECT_FALSE(QFile::exists(ServerPath(QStringLiteral("00104"), QStringLiteral("00104_aligner_locked.vexa"))));
}

TEST_F(AccountDialogAlignersTest, UserWithoutIdOrModelsKeepsTheTabDisabled)
{
    // Two ways to have nothing to list: an id of 0, for which no listing is made at all, and user
    // 43, for whom the server has no directory yet.
    const struct {
        const char* name;
        const char* info;
    } rows[] = {
        { "id 0", R"({"id": 0})" },
        { "no models", R"({"id": 43})" },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        ResetAlignerLogIn();
        // Written before the service starts, so the log-in that follows already reports this user.
        m_files.WriteFile(QStringLiteral("userinfo.json"), row.info);
        StartOrderService();
        AccountDialog dialog(nullptr, false);
        ASSERT_TRUE(ZelkTest::ShowActive(&dialog));
        // Attached before the log-in click, so the signal cannot be missed.
        QSignalSpy info(dialog.findChild<Zelk::Utils::APIUtils*>(), &Zelk::Utils::APIUtils::UserInfoAvailable);
        dialog.findChild<QLineEdit*>(QStringLiteral("loginLineEdit"))->setText(QStringLiteral("dr@example.com"));
        dialog.findChild<QLineEdit*>(QStringLiteral("passwordLineEdit"))->setText(QString::fromUtf8("p&ss=+word \xc5\xbc"));
        dialog.findChild<QPushButton*>(QStringLiteral("loginPushButton"))->click();
        ASSERT_TRUE(info.wait(20000));
        // The empty directory of user 43 is made by the listing, which then disables the tab.
        if (QString::fromLatin1(row.name) == QLatin1String("no models")) {
            // The new directory proves that the listing reached the server; without this wait the
            // checks below could pass before anything was listed.
            ASSERT_TRUE(QTest::qWaitFor([&] { return QDir(m_ftpRoot.FilePath(QStringLiteral("43"))).exists(); }, 20000));
        }
        // That a tab stays disabled cannot be awaited as an event, so a fixed time is given in
        // which a wrong change could show.
        QTest::qWait(300);
        EXPECT_FALSE(AlignersTabEnabled(dialog));
        EXPECT_EQ(Aligners(dialog)->rowCount(), 0);
        // Ends this row's service before the next row writes its userinfo.json and starts another.
        m_service.reset();
    }
    // A listing for id 0 would have created this directory, as it did for user 43.
    EXPECT_FALSE(QDir(m_ftpRoot.FilePath(QStringLiteral("0"))).exists());
}

TEST_F(AccountDialogAlignersTest, FailuresAreShownAndKeepTheTable)
{
    StartOrderService();
    AccountDialog dialog(nullptr, false);
    OpenWithAligners(dialog);
    QTableWidget* table = Aligners(dialog);
    dialog.findChild<QTabWidget*>(QStringLiteral("accountTabWidget"))->setCurrentIndex(1);
    // Stopped only after the table has been filled, so that the rows the failures must keep are
    // already there.
    m_ftp->Stop();

    // A download: the message, no progress window left, the dialog open.
    m_dialogs.nextSaveFile = m_target.FilePath(QStringLiteral("never.vexa"));
    QSignalSpy open(&dialog, &AccountDialog::OpenModel);
    DoubleClickPatient(table, QStringLiteral("Jan Kos"));
    // The failure is reported later, so the test waits for the faked error box, here for up to a
    // minute.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !m_dialogs.criticals.isEmpty(); }, 60000));
    EXPECT_TRUE(m_dialogs.criticals.first().startsWith(QStringLiteral("Downlaod error / ")));
    QTest::qWait(20);
    EXPECT_TRUE(NoProgressShown(dialog));
    EXPECT_TRUE(open.isEmpty());
    EXPECT_TRUE(dialog.isVisible());
    // A failed download must not leave an empty or partial file at the path the user chose.
    EXPECT_FALSE(QFile::exists(m_target.FilePath(QStringLiteral("never.vexa"))));

    // A listing: the tab says why and keeps its rows.
    auto* state = dialog.findChild<QLabel*>(QStringLiteral("alignerStateLabel"));
    ASSERT_NE(state, nullptr);
    // Hidden by hand, so that seeing it again can only come from the job started next. The
    // acceptance below does the same.
    state->hide();
    dialog.findChild<QPushButton*>(QStringLiteral("refreshAlignersPushButton"))->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return state->isVisible(); }, 60000));
    EXPECT_FALSE(state->text().isEmpty());
    EXPECT_EQ(table->rowCount(), 5);

    // An acceptance: the same, the list unchanged.
    state->hide();
    ClickPatient(table, QStringLiteral("Ewa Brook"));
    m_dialogs.nextYes = true;
    ASSERT_TRUE(QMetaObject::invokeMethod(&dialog, "OnAcceptSelectedAlignerModelPushButtonClicked"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return state->isVisible(); }, 60000));
    EXPECT_EQ(table->rowCount(), 5);
    // The failed acceptance leaves the model under its old name on the server.
    EXPECT_TRUE(QFile::exists(ServerPath(QStringLiteral("00104"), QStringLiteral("00104_aligner_locked.vexa"))));
}

TEST_F(AccountDialogAlignersTest, ServerStoppedDuringAJobOrAWrongAccountKeepsTheTable)
{
    StartOrderService();
    // Decides both how a case is started and where its failure is expected: a download reports in
    // an error box, the other two in the tab's state label.
    enum Job { Listing, Download, Acceptance };
    const struct {
        const char* name;
        Job job;
        // The server path word whose request the server holds until it is stopped; none: a wrong account.
        const char* held;
    } cases[] = {
        { "listing stopped", Listing, "/42" },
        { "download stopped", Download, "00102_test.vexa" },
        { "acceptance stopped", Acceptance, "00104_aligner_locked" },
        { "wrong account", Listing, nullptr },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case logs in anew with a dialog of its own, so nothing is carried over from the one
        // before.
        ResetAlignerLogIn();
        m_dialogs.criticals.clear();
        // Replaces the FTP server: the old one is destroyed first, then the new one starts and its
        // port goes into the settings. The caller asserts the result, as an ASSERT inside a lambda
        // that returns bool would not compile.
        const auto serve = [&](const ZelkTest::FtpHold& hold) {
            m_ftp.reset();
            m_ftp = std::make_unique<ZelkTest::FtpTestServer>(m_ftpRoot.Path(), kFtpUser, kFtpPassword, QString(), hold);
            const bool started = m_ftp->Start();
            AlignerSettings::Instance().orderServerPort = m_ftp->Port();
            return started;
        };
        // Starts without a hold, because the first listing has to succeed before the job under
        // test can fail.
        ASSERT_TRUE(serve(ZelkTest::FtpHold()));
        AccountDialog dialog(nullptr, false);
        OpenWithAligners(dialog);
        QTableWidget* table = Aligners(dialog);
        dialog.findChild<QTabWidget*>(QStringLiteral("accountTabWidget"))->setCurrentIndex(1);
        auto* state = dialog.findChild<QLabel*>(QStringLiteral("alignerStateLabel"));
        ASSERT_NE(state, nullptr);

        // The table is listed; now the server holds the job's request.
        ZelkTest::FtpHold hold;
        // The server creates the mark file when the held request arrives. All cases use the same
        // path, so a mark left by an earlier case is removed; otherwise the wait below would end
        // at once.
        if (c.held) {
            hold = { QString::fromLatin1(c.held), 60, m_target.FilePath(QStringLiteral("held")) };
            QFile::remove(hold.mark);
        }
        // The dialog is already open while server and port change, so the job only reaches the
        // holding server if it takes the port from the settings when it starts.
        ASSERT_TRUE(serve(hold)) << m_ftp->Error().toStdString();
        // Here the server runs normally and only the client's password is wrong, so the job ends
        // at the FTP log-in.
        if (!c.held)
            AlignerSettings::Instance().SetOrderServerPassword(QStringLiteral("wrong"));

        const QString never = m_target.FilePath(QStringLiteral("never.vexa"));
        QSignalSpy open(&dialog, &AccountDialog::OpenModel);
        if (c.job == Listing) {
            dialog.findChild<QPushButton*>(QStringLiteral("refreshAlignersPushButton"))->click();
        } else if (c.job == Download) {
            m_dialogs.nextSaveFile = never;
            DoubleClickPatient(table, QStringLiteral("Jan Kos"));
        } else {
            ClickPatient(table, QStringLiteral("Ewa Brook"));
            m_dialogs.nextYes = true;
            ASSERT_TRUE(QMetaObject::invokeMethod(&dialog, "OnAcceptSelectedAlignerModelPushButtonClicked"));
        }
        // Waiting for the mark puts the stop in the middle of the job: the request has arrived and
        // is still unanswered. Stopping earlier would only repeat the case of a server that is
        // already down.
        if (c.held) {
            ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(hold.mark); }, 20000));
            m_ftp->Stop();
        }

        // The three kinds of job share the checks after this branch and differ only in where the
        // message appears.
        if (c.job == Download) {
            ASSERT_TRUE(QTest::qWaitFor([&] { return !m_dialogs.criticals.isEmpty(); }, 60000));
            EXPECT_TRUE(m_dialogs.criticals.first().startsWith(QStringLiteral("Downlaod error / ")));
        } else {
            ASSERT_TRUE(QTest::qWaitFor([&] { return state->isVisible(); }, 60000));
            EXPECT_FALSE(state->text().isEmpty());
        }
        QTest::qWait(20);
        EXPECT_TRUE(NoProgressShown(dialog));
        EXPECT_TRUE(open.isEmpty());
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(table->rowCount(), 5);
        EXPECT_FALSE(QFile::exists(never));
        // Checked after every case, and it matters most for the acceptance, whose cut-off request
        // must not have renamed the model.
        EXPECT_TRUE(QFile::exists(ServerPath(QStringLiteral("00104"), QStringLiteral("00104_aligner_locked.vexa"))));
        // The next case's first listing needs the right password again, and the settings outlive
        // the loop.
        AlignerSettings::Instance().SetOrderServerPassword(kFtpPassword);
    }
}

} // namespace
