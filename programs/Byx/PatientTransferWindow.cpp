#include "programs/Byx/PatientTransferWindow.h"

#include "programs/Byx/Messages.h"
#include "programs/Byx/PatientArchive.h"
#include "programs/older/ChosenFile.h"
#include "programs/older/HttpDownload.h"
#include "zelk/components/tabframe/UserDialogs.h"
#include "zelk/ftp/Uploader.h"
#include "zelk/utils/Log.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QStorageInfo>
#include <QUrl>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace Byx {

namespace {

using Zelk::Components::UserDialogs;

int Percent(qint64 done, qint64 total)
{
    return total > 0 ? int(std::lround(double(done) / double(total) * 100.0)) : 0;
}

// (total - done) / done x elapsed, in whole seconds.
QString SecondsLeft(qint64 done, qint64 total, qint64 elapsedMs)
{
    if (done <= 0)
        return QStringLiteral("0");
    return QString::number(double(total - done) / double(done) * double(elapsedMs) / 1000.0, 'f', 0);
}

// The desktop folder where it exists, else the documents or the home folder: a picker offered in a
// folder that is not there opens somewhere else and names a place the user cannot find.
QString Desktop()
{
    for (const auto location : {QStandardPaths::DesktopLocation, QStandardPaths::DocumentsLocation, QStandardPaths::HomeLocation}) {
        const QString folder = QStandardPaths::writableLocation(location);
        if (!folder.isEmpty() && QFileInfo(folder).isDir())
            return folder;
    }
    return QDir::homePath();
}

// A share code opens the patient's archive to whoever holds it, so logs never carry one: each code,
// as typed or as a URL holds it, is written as "<code>".
void LogHidingCodes(QString text, const QStringList& codes)
{
    for (const QString& code : codes) {
        if (code.isEmpty())
            continue;
        text.replace(QString::fromLatin1(QUrl::toPercentEncoding(code)), QStringLiteral("<code>"));
        text.replace(code, QStringLiteral("<code>"));
    }
    Zelk::Utils::Log("frm_wetranser: %s", qPrintable(text));
}

} // namespace

PatientTransferWindow::PatientTransferWindow(const PatientArchive& archive, Older::DesktopDatabase& db,
    const QString& patientFolder, const SharedPatient& patient, const SharingServer& server, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint)
    , m_archive(archive)
    , m_db(db)
    , m_patientFolder(patientFolder)
    , m_patient(patient)
    , m_server(server)
    , m_work(std::make_unique<QTemporaryDir>(QDir(QDir::tempPath()).filePath(QStringLiteral("Byx-share-XXXXXX"))))
{
    setObjectName(QStringLiteral("frm_wetranser"));
    m_code = PatientTransfer::RandomCode(PatientTransfer::kCodeLength);
    m_archivePath = QDir(WorkFolder()).filePath(m_code);
    if (!m_work->isValid())
        Zelk::Utils::Log("frm_wetranser: no work folder: %s", qPrintable(m_work->errorString()));

    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("SSTab"));
    for (int i = 0; i < 6; ++i) {
        m_buttons[size_t(i)] = new QPushButton(this);
        m_buttons[size_t(i)]->setObjectName(QStringLiteral("cmdAction%1").arg(i));
        m_buttons[size_t(i)]->setAutoDefault(false);
        connect(m_buttons[size_t(i)], &QPushButton::clicked, this, [this, i] { Action(i); });
    }

    auto* exportPage = new QWidget(m_tabs);
    m_notes[1] = new QLabel(exportPage);
    m_notes[1]->setObjectName(QStringLiteral("lblEtichetta2"));
    m_notes[1]->setWordWrap(true);
    m_codeLabel = new QLabel(m_code, exportPage);
    m_codeLabel->setObjectName(QStringLiteral("lblCode"));
    m_codeLabel->setAlignment(Qt::AlignCenter);
    m_codeLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_codeLabel->setStyleSheet(QStringLiteral("QLabel { color: #008000; background: white; font-size: 28pt; font-weight: bold; }"));
    m_exportStatus = new QLabel(exportPage);
    m_exportStatus->setObjectName(QStringLiteral("lblStatusSalvataggio"));
    m_exportProgress = new QProgressBar(exportPage);
    m_exportProgress->setObjectName(QStringLiteral("pBarSalvataggio"));
    m_exportProgress->setRange(0, 100);
    m_exportProgress->setValue(0);
    auto* exportLayout = new QVBoxLayout(exportPage);
    exportLayout->addWidget(m_notes[1]);
    auto* codeRow = new QHBoxLayout;
    codeRow->addWidget(m_codeLabel, 1);
    codeRow->addWidget(m_buttons[ButtonCopy]);
    exportLayout->addLayout(codeRow);
    auto* exportRow = new QHBoxLayout;
    exportRow->addWidget(m_buttons[ButtonExportToServer]);
    exportRow->addWidget(m_buttons[ButtonExportToFile]);
    exportLayout->addLayout(exportRow);
    exportLayout->addWidget(m_exportStatus);
    exportLayout->addWidget(m_exportProgress);

    auto* importPage = new QWidget(m_tabs);
    m_notes[0] = new QLabel(importPage);
    m_notes[0]->setObjectName(QStringLiteral("lblEtichetta0"));
    m_notes[0]->setWordWrap(true);
    m_importCode = new QLineEdit(importPage);
    m_importCode->setObjectName(QStringLiteral("txtImportCode"));
    m_importCode->setAlignment(Qt::AlignCenter);
    m_importCode->setStyleSheet(QStringLiteral("QLineEdit { font-size: 24pt; }"));
    m_importStatus = new QLabel(importPage);
    m_importStatus->setObjectName(QStringLiteral("lblStatusRipristino"));
    m_importProgress = new QProgressBar(importPage);
    m_importProgress->setObjectName(QStringLiteral("pBarRipristino"));
    m_importProgress->setRange(0, 100);
    m_importProgress->setValue(0);
    auto* importLayout = new QVBoxLayout(importPage);
    importLayout->addWidget(m_notes[0]);
    importLayout->addWidget(m_importCode);
    auto* importRow = new QHBoxLayout;
    importRow->addWidget(m_buttons[ButtonImportFromServer]);
    importRow->addWidget(m_buttons[ButtonImportFromFile]);
    importLayout->addLayout(importRow);
    importLayout->addWidget(m_importStatus);
    importLayout->addWidget(m_importProgress);

    m_tabs->addTab(exportPage, QString());
    m_tabs->addTab(importPage, QString());
    m_log = new QLabel(this);
    m_log->setObjectName(QStringLiteral("lblLog"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(m_log, 1);
    bottom->addWidget(m_buttons[ButtonClose]);
    layout->addLayout(bottom);
    setMinimumWidth(520);

    // Nothing to export without an open patient.
    const bool canExport = !m_patientFolder.isEmpty() && m_work->isValid();
    m_buttons[ButtonExportToServer]->setEnabled(canExport);
    m_buttons[ButtonExportToFile]->setEnabled(canExport);
    m_buttons[ButtonImportFromServer]->setEnabled(m_work->isValid());
    m_buttons[ButtonImportFromFile]->setEnabled(m_work->isValid());
    ChangeLang();
    m_tabs->setCurrentIndex(0);
}

PatientTransferWindow::~PatientTransferWindow() = default;

QString PatientTransferWindow::WorkFolder() const { return m_work->path(); }

QPushButton* PatientTransferWindow::ActionButton(int index) const
{
    return index >= 0 && index < int(m_buttons.size()) ? m_buttons[size_t(index)] : nullptr;
}

void PatientTransferWindow::ChangeLang()
{
    setWindowTitle(Messages::Get(Msg::ImportExportPatient));
    m_tabs->setTabText(0, Messages::Get(Msg::ExportPatient));
    m_tabs->setTabText(1, Messages::Get(Msg::ImportPatient));
    m_notes[1]->setText(Messages::SharingCodeNotice());
    m_notes[0]->setText(Messages::Get(Msg::EnterSharingCode));
    m_buttons[ButtonCopy]->setText(Messages::Get(Msg::Copy));
    m_buttons[ButtonExportToServer]->setText(Messages::Get(Msg::ExportToServer));
    m_buttons[ButtonExportToFile]->setText(Messages::Get(Msg::ExportToFile));
    m_buttons[ButtonImportFromServer]->setText(Messages::Get(Msg::ImportFromServer));
    m_buttons[ButtonImportFromFile]->setText(Messages::Get(Msg::ImportFromFile));
    m_buttons[ButtonClose]->setText(Messages::Get(Msg::Close));
}

QString PatientTransferWindow::Grouped(qint64 value)
{
    if (value == 0)
        return QString();
    QLocale locale;
    locale.setNumberOptions(QLocale::DefaultNumberOptions);
    return locale.toString(value);
}

QString PatientTransferWindow::UploadStatus(qint64 sent, qint64 size, qint64 elapsedMs)
{
    return Messages::Get(Msg::UploadingBytes) + Grouped(sent) + QStringLiteral(" / ") + Grouped(size)
        + Messages::Get(Msg::Seconds) + SecondsLeft(sent, size, elapsedMs);
}

QString PatientTransferWindow::DownloadStatus(qint64 received, qint64 total, qint64 elapsedMs)
{
    if (total <= 0)
        return Messages::Get(Msg::DownloadingBytes) + Grouped(received);
    return Messages::Get(Msg::DownloadingBytes) + Grouped(received) + QStringLiteral(" / ") + Grouped(total)
        + Messages::Get(Msg::Seconds) + SecondsLeft(received, total, elapsedMs);
}

void PatientTransferWindow::Action(int index)
{
    switch (index) {
    case ButtonClose:
        close();
        break;
    case ButtonCopy:
        QApplication::clipboard()->setText(m_code);
        m_importCode->setText(m_code);
        break;
    case ButtonExportToServer:
        Transfer([this] {
            ExportToServer();
            return true;
        });
        break;
    case ButtonExportToFile:
        Transfer([this] {
            ExportToFile();
            return true;
        });
        break;
    case ButtonImportFromServer:
        // Without a code the window stays as it is.
        if (!m_importCode->text().trimmed().isEmpty())
            Transfer([this] { return ImportFromServer(); });
        break;
    case ButtonImportFromFile:
        Transfer([this] { return ImportFromFile(); });
        break;
    default:
        break;
    }
}

template <typename F> void PatientTransferWindow::Transfer(F&& run)
{
    setEnabled(false);
    const bool done = run();
    setEnabled(true);
    if (done)
        close();
}

void PatientTransferWindow::ShowZipProgress(const Older::ZipProgress& progress)
{
    const QString text = Messages::Get(m_importMode ? Msg::DecompressingFile : Msg::CompressingFile)
        + QString::number(progress.doneFiles) + QLatin1Char('/') + QString::number(progress.totalFiles)
        + Messages::Get(Msg::Bytes) + Grouped(progress.doneBytes) + QLatin1Char('/') + Grouped(progress.totalBytes);
    (m_importMode ? m_importStatus : m_exportStatus)->setText(text);
    (m_importMode ? m_importProgress : m_exportProgress)->setValue(Percent(progress.doneBytes, progress.totalBytes));
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

bool PatientTransferWindow::ZipPatient()
{
    QString error;
    if (PatientTransfer::ZipPatient(m_patientFolder, m_patient, WorkFolder(), m_archivePath,
            [this](const Older::ZipProgress& p) { ShowZipProgress(p); }, error))
        return true;
    LogFailure(error);
    UserDialogs::Current().ShowCritical(this, windowTitle(), error);
    return false;
}

void PatientTransferWindow::ExportToServer()
{
    m_importMode = false;
    if (!ZipPatient())
        return;
    if (!UploadFile())
        UserDialogs::Current().ShowWarning(this, windowTitle(), Messages::Get(Msg::ServerConnectionProblems));
}

bool PatientTransferWindow::UploadFile()
{
    m_exportStatus->setText(Messages::Get(Msg::OpeningServerConnection));
    const qint64 size = QFileInfo(m_archivePath).size();
    Zelk::FTP::Uploader uploader(m_server.ftpHost, m_server.ftpUser, m_server.ftpPassword, m_archivePath, m_code);
    uploader.SetPort(m_server.ftpPort);
    uploader.SetSecurity(m_server.allowPlain ? Zelk::FTP::FtpClient::Security::TlsIfOffered
                                             : Zelk::FTP::FtpClient::Security::TlsRequired,
        m_server.caFile);
    QEventLoop loop;
    connect(&uploader, &QThread::finished, &loop, &QEventLoop::quit);
    connect(&uploader, &Zelk::FTP::Uploader::setValue, this, [this, size](int sent) {
        m_exportStatus->setText(UploadStatus(sent, size, m_clock.elapsed()));
        m_exportProgress->setValue(Percent(sent, size));
    });
    m_clock.start();
    uploader.start();
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    uploader.wait();
    if (!uploader.IsSucceeded()) {
        const QString reason = uploader.GetErrorText();
        LogFailure(QStringLiteral("upload to %1 failed: %2").arg(m_server.ftpHost, reason));
        const bool connecting = reason.contains(QStringLiteral("connection")) || reason.contains(QStringLiteral("login"));
        UserDialogs::Current().ShowWarning(this, windowTitle(),
            Messages::Get(connecting ? Msg::ConnectionToServerFailed : Msg::CannotCreateServerFile) + QLatin1Char('\n') + reason);
        return false;
    }
    m_exportStatus->setText(UploadStatus(size, size, m_clock.elapsed()));
    m_exportProgress->setValue(100);
    UserDialogs::Current().ShowInformation(this, windowTitle(), Messages::Get(Msg::TransferCompleted));
    return true;
}

void PatientTransferWindow::ExportToFile()
{
    m_importMode = false;
    if (!ZipPatient())
        return;
    const QString folder = UserDialogs::Current().GetExistingDirectory(this, Messages::Get(Msg::Folder), Desktop());
    if (folder.isEmpty())
        return;
    if (!QFileInfo(folder).isDir())
        return;
    const QString target = QDir(folder).filePath(m_code);
    // A file of that name is replaced only by a complete archive.
    QFile::remove(target + QStringLiteral(".part"));
    if (!QFile::copy(m_archivePath, target + QStringLiteral(".part"))
        || (QFile::exists(target) && !QFile::remove(target)) || !QFile::rename(target + QStringLiteral(".part"), target)) {
        QFile::remove(target + QStringLiteral(".part"));
        UserDialogs::Current().ShowCritical(this, windowTitle(), Messages::Get(Msg::FileNotWritten).arg(target));
        return;
    }
    QFile::remove(m_archivePath);
    UserDialogs::Current().ShowInformation(this, windowTitle(),
        Messages::Get(Msg::FileCreatedIn) + QLatin1Char(' ') + QDir::toNativeSeparators(target));
}

bool PatientTransferWindow::ImportFromServer()
{
    m_importMode = true;
    const QString code = m_importCode->text().trimmed();
    return DownloadFile(code) && ImportArchive(m_archivePath);
}

bool PatientTransferWindow::DownloadFile(const QString& code)
{
    m_importStatus->setText(Messages::Get(Msg::OpeningServerConnection));
    const QUrl source(m_server.httpBase.toString() + QString::fromLatin1(QUrl::toPercentEncoding(code)));
    QString reason;
    bool ok = false;
    if (!source.isValid() || source.host().isEmpty()) {
        reason = QStringLiteral("no sharing address is set");
    } else if (source.scheme() != QLatin1String("https") && !(m_server.allowPlain && source.scheme() == QLatin1String("http"))) {
        reason = QStringLiteral("%1: only HTTPS is allowed").arg(source.toString());
    } else {
        Older::HttpDownload download;
        const qint64 room = QStorageInfo(WorkFolder()).bytesAvailable();
        download.SetSizeLimit(room > 0 ? std::min(room, m_downloadLimit) : m_downloadLimit);
        m_clock.start();
        m_log->setText(QStringLiteral("Invio di una richiesta al computer host in corso."));
        connect(&download, &Older::HttpDownload::progress, this, [this](qint64 received, qint64 total) {
            m_log->setText(QStringLiteral("Il controllo sta ricevendo una risposta dal computer host."));
            m_importStatus->setText(DownloadStatus(received, total, m_clock.elapsed()));
            m_importProgress->setValue(Percent(received, total));
        });
        ok = download.Run(source, m_archivePath);
        reason = download.Error();
    }
    if (ok) {
        m_log->setText(QStringLiteral("La richiesta è stata completata e sono stati ricevuti tutti i dati."));
        return true;
    }
    m_log->setText(QStringLiteral("Errore di comunicazione con il computer host."));
    LogFailure(reason);
    UserDialogs::Current().ShowWarning(this, windowTitle(), Messages::Get(Msg::DownloadError) + QLatin1Char('\n') + reason);
    return false;
}

bool PatientTransferWindow::ImportFromFile()
{
    m_importMode = true;
    // The archives are named by their code alone, without an extension.
    const QString chosen = UserDialogs::Current().GetOpenFileName(this, windowTitle(),
        QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation), Messages::Get(Msg::FilesWithoutExtension));
    if (chosen.isEmpty())
        return true;
    // A file that cannot be read leaves the window open for another.
    if (!Older::ChosenFile::Readable(this, windowTitle(), chosen))
        return false;
    // The chosen file is only read: the window's own archive path stays, so an export after a
    // failed import writes into the work folder, never over the chosen file.
    m_chosenArchive = chosen;
    return ImportArchive(chosen);
}

void PatientTransferWindow::LogFailure(const QString& text) const
{
    LogHidingCodes(text, { m_code, m_importCode->text().trimmed(), QFileInfo(m_archivePath).fileName(),
                             QFileInfo(m_chosenArchive).fileName() });
}

bool PatientTransferWindow::ImportArchive(const QString& path)
{
    QString error;
    const PatientTransfer::ImportResult result = PatientTransfer::ImportArchive(path, WorkFolder(), m_archive,
        m_db, m_importedId, [this](const Older::ZipProgress& p) { ShowZipProgress(p); }, error, m_server.importLimits);
    if (result == PatientTransfer::ImportResult::Imported) {
        UserDialogs::Current().ShowInformation(this, windowTitle(), Messages::Get(Msg::TransferCompleted));
        return true;
    }
    LogFailure(error);
    if (result == PatientTransfer::ImportResult::NotAnArchive)
        UserDialogs::Current().ShowWarning(this, windowTitle(), Messages::Get(Msg::NotACorrectArchive) + QLatin1Char('\n') + error);
    else
        UserDialogs::Current().ShowCritical(this, windowTitle(), error);
    return false;
}

} // namespace Byx
