/*
 * Refreshes the updater program in a small status window, either from a local folder or from the
 * update site. Start runs one of two refresh methods to its end and only then enters the dialog's
 * event loop for the closing pause. Both methods follow the same path: obtain and check the
 * package list, read the updater's entry with ReadEntry, ask IsDue, check the package, and let
 * Unpack write it. A failure ends in a status line, and often a log line, rather than a return
 * value, so the caller goes on in either case.
 */
#include "programs/suite/UpdaterDownloadWindow.h"

#include "programs/older/IniFile.h"
#include "programs/older/PackageContents.h"
#include "programs/older/ZipArchive.h"
#include "programs/suite/CommonCode.h"
#include "programs/suite/DueCheck.h"
#include "programs/suite/PackageFetch.h"
#include "programs/suite/Transfer.h"
#include "programs/suite/UpdateModule.h"
#include "programs/suite/UpdateOptions.h"
#include "zelk/components/tabframe/UserDialogs.h"
#include "zelk/utils/FileUtils.h"
#include "zelk/utils/Log.h"
#include "zelk/utils/VersionNumber.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QVBoxLayout>

namespace Suite {

namespace {

const QString kUpdaterSection = QLatin1String(UpdateOptions::kUpdaterSection);

} // namespace

UpdaterDownloadWindow::UpdaterDownloadWindow(const QString& programFolder, const UpdateOptions& options, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , m_programFolder(programFolder)
    , m_options(options)
{
    setObjectName(QStringLiteral("frmDownloadFile"));
    setFont(QFont(QStringLiteral("Verdana"), 8));
    setFixedSize(249, 73);
    auto* layout = new QVBoxLayout(this);
    m_status = new QLabel(QStringLiteral("Status..."), this);
    m_status->setObjectName(QStringLiteral("lblStatus"));
    m_bar = new QProgressBar(this);
    m_bar->setObjectName(QStringLiteral("pBar"));
    // The steps are 1 shown, 2 source prepared, 3 package download and 4 finished. Step 3 is set
    // only by the web refresh, and an entry that is not due goes from 2 straight to 4.
    m_bar->setRange(0, 4);
    m_bar->setValue(0);
    m_bar->setTextVisible(false);
    layout->addWidget(m_status);
    layout->addStretch(1);
    layout->addWidget(m_bar);
}

QString UpdaterDownloadWindow::Status() const { return m_status->text(); }

void UpdaterDownloadWindow::ShowStatus(const QString& text)
{
    m_status->setText(text);
    // The refresh runs before the event loop starts, so a merely scheduled repaint would not
    // appear until the work was over; this one paints at once.
    m_status->repaint();
}

// A missing updater is due whatever the versions say, so this test has to come before the version
// is parsed.
bool UpdaterDownloadWindow::IsDue(const PackageObject& entry, const QString& installedFile, const QString& installedVersion)
{
    if (!QFileInfo(installedFile).isFile())
        return true;
    // An updater whose version cannot be read may be newer than the offer: it stays, and the
    // updater's own check asks the user whether to install over it.
    if (!Zelk::Utils::VersionNumber::Parse(installedVersion).IsValid()) {
        Zelk::Utils::Log("UpdaterDownloadWindow: the installed version of %s cannot be read; it is not replaced", qPrintable(installedFile));
        return false;
    }
    // Both conditions must hold. With an offer of 2.2.0 for versions beginning "2.1", an installed
    // 2.1.5 is due, while 1.9.0 is older but has the wrong beginning. The beginning is compared as
    // text, and an empty one admits every version.
    return DueCheck::IsNewerVersion(entry.upgradeVersion, installedVersion) && installedVersion.startsWith(entry.versionUpgradable);
}

void UpdaterDownloadWindow::Start(const QString& source)
{
    show();
    m_bar->setValue(1);
    if (source == QLatin1String(kFromRedistributables))
        RefreshFromRedistributables();
    else if (source == QLatin1String(kFromWeb))
        RefreshFromWeb();
    // The timer can fire only once exec runs the event loop, so the pause counts from the end of
    // the refresh and not from the opening of the window.
    QTimer::singleShot(m_pauseMs, this, &QDialog::accept);
    // The window was shown non-modal, and a change of modality takes effect only on a hidden
    // window. Hiding it lets exec show it again as a modal one.
    hide();
    exec();
}

bool UpdaterDownloadWindow::ReadEntry(const QString& listPath, PackageObject& entry)
{
    QString error;
    // RealName serves as the sign that the section exists. Testing it first gives a missing entry
    // its own message, apart from the errors ReadObjectInfo reports.
    const bool listed = Older::IniFile::Read(listPath, kUpdaterSection, QStringLiteral("RealName")).isEmpty() == false;
    if (!listed) {
        ShowStatus(QStringLiteral("L'elenco degli aggiornamenti non contiene suiteupdate"));
        return false;
    }
    if (!UpdateModule::ReadObjectInfo(listPath, kUpdaterSection, m_programFolder, entry, error)) {
        ShowStatus(error);
        return false;
    }
    return true;
}

bool UpdaterDownloadWindow::Unpack(const QString& package, const PackageObject& entry)
{
    QStringList written;
    QString error;
    // The updater's own object may bring the updater, never the key or the settings that check it.
    if (!Older::PackageContents::KeepsProtected(package, entry.zipFile, entry.path, m_options.ProtectedFiles(true), error)) {
        UpdateModule::WriteLog(m_options, error);
        return false;
    }
    if (!Older::ZipArchive::Extract(package, entry.path, written, error)) {
        UpdateModule::WriteLog(m_options, error + QStringLiteral(" in RestoreZipFiles decomprimendo il file: ") + package);
        return false;
    }
    // The version is recorded only after a successful extraction, so a failed one does not mark
    // the old program with the new version. The path and the name are joined as they are, so
    // entry.path has to end with a separator.
    Zelk::Utils::FileUtils::WriteVersionText(entry.path + entry.realName, entry.upgradeVersion);
    return true;
}

void UpdaterDownloadWindow::RefreshFromRedistributables()
{
    ShowStatus(QStringLiteral("Ricerca aggiornamenti di AU"));
    const QString folder = QDir(m_options.RedistFolder()).filePath(QStringLiteral("AU_Redist"));
    const QString listPath = QDir(folder).filePath(QStringLiteral("Action.aup"));
    m_bar->setValue(2);
    PackageObject entry;
    QString refused;
    // The list is checked before any entry is read from it. When the file is absent the check is
    // skipped and ReadEntry is left to report that there is no entry.
    if (QFileInfo(listPath).isFile() && !PackageFetch::CheckList(listPath, m_options, refused)) {
        UpdateModule::WriteLog(m_options, refused);
        ShowStatus(QStringLiteral("Problemi nel DownLoad di suiteupdate"));
    } else if (ReadEntry(listPath, entry)) {
        const QString installed = entry.path + entry.realName;
        if (IsDue(entry, installed, CommonCode::FileVersion(installed))) {
            ShowStatus(QStringLiteral("DownLoad di suiteupdate"));
            const QString package = QDir(folder).filePath(entry.zipFile);
            QString error;
            // When the package file is absent, Check is not called and error stays empty: nothing
            // is logged here and the warning shows only the general problem line.
            const bool checked = QFileInfo(package).isFile() && PackageFetch::Check(package, entry, m_options, error);
            if (!error.isEmpty())
                UpdateModule::WriteLog(m_options, error);
            // Unpack runs only on a package that passed the check. It logs its own reason, which
            // does not reach error here, so the warning then carries no detail.
            if (!checked || !Unpack(package, entry)) {
                const QString problem = QStringLiteral("Problemi nel DownLoad di suiteupdate");
                ShowStatus(problem);
                Zelk::Components::UserDialogs::Current().ShowWarning(this, windowTitle(), problem + QStringLiteral("\r\n") + error);
            }
        } else {
            ShowStatus(QStringLiteral("Download non necessario"));
        }
    }
    m_bar->setValue(4);
}

void UpdaterDownloadWindow::RefreshFromWeb()
{
    ShowStatus(QStringLiteral("Inizializzazione Inet"));
    Transfer transfer(m_options);
    m_bar->setValue(2);
    ShowStatus(QStringLiteral("Ricerca aggiornamenti di AU"));
    const QString base = UpdateModule::SelectWebServer(m_options);
    // The list and the package go to a folder of this run's own, never to fixed names in the shared
    // temporary folder.
    QTemporaryDir scratch;
    // The folder is deleted with its contents when scratch goes out of scope, so the package must
    // be fetched and unpacked before this method returns.
    const QString listPath = scratch.filePath(QStringLiteral("Action.aup"));
    QString error;
    if (!scratch.isValid())
        error = QStringLiteral("no private temporary folder: %1").arg(scratch.errorString());
    else if (base.isEmpty())
        error = QStringLiteral("no update site configured");
    // An error set above stops the test before FetchList, so nothing is requested without a
    // private folder and a site address.
    if (!error.isEmpty() || !PackageFetch::FetchList(transfer, base, m_options, listPath, error)) {
        UpdateModule::WriteLog(m_options, error);
        ShowStatus(QStringLiteral("Impossibile scaricare l'elenco degli aggiornamenti"));
        m_bar->setValue(4);
        return;
    }
    PackageObject entry;
    if (ReadEntry(listPath, entry)) {
        const QString installed = entry.path + entry.realName;
        if (IsDue(entry, installed, CommonCode::FileVersion(installed))) {
            m_bar->setValue(3);
            ShowStatus(QStringLiteral("DownLoad di AU"));
            const QString package = scratch.filePath(QStringLiteral("Action.zip"));
            const bool fetched = PackageFetch::Fetch(transfer, base, entry, m_options, package, error);
            // A failed fetch is logged and shown in a warning below; a failed Unpack has already
            // written its own log line and changes only the status here.
            if (fetched && Unpack(package, entry)) {
                ShowStatus(QStringLiteral("DownLoad di Terminato"));
            } else {
                ShowStatus(QStringLiteral("Problemi nel DownLoad"));
                if (!fetched) {
                    UpdateModule::WriteLog(m_options, error);
                    Zelk::Components::UserDialogs::Current().ShowWarning(this, windowTitle(), error);
                }
            }
        } else {
            ShowStatus(QStringLiteral("Download non necessario"));
        }
    }
    m_bar->setValue(4);
}

} // namespace Suite
