/*
 * Carries out the actions of a package object, and checks beforehand whether the program folder
 * can take an installation at all. Apply splits the action text and runs the parts in order; for
 * an update or patch that means Download, then Backup, then Unpack, each step running only if the
 * one before succeeded. Download leaves the path of the checked package in m_package, which Unpack
 * reads, so Unpack must not run before it. Failures go to the log and to the optional callbacks
 * rather than back to the caller of Apply.
 */
#include "programs/suite/Installer.h"

#include "programs/older/PackageContents.h"
#include "programs/older/ZipArchive.h"
#include "programs/suite/BackupJournal.h"
#include "programs/suite/DueCheck.h"
#include "programs/suite/PackageFetch.h"
#include "programs/suite/Transfer.h"
#include "programs/suite/UpdateOptions.h"
#include "programs/suite/UpdaterStartup.h"
#include "programs/suite/UpdaterTexts.h"
#include "zelk/utils/FileUtils.h"
#include "zelk/utils/Log.h"
#include "zelk/utils/ProcessUtils.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QTemporaryFile>

#include <cmath>

namespace Suite {

namespace {

bool IsAction(const QString& text, const char* word) { return text.compare(QLatin1String(word), Qt::CaseInsensitive) == 0; }

// The installed file and, when it has one, its version text, so that a restore brings back both.
QStringList InstallerBackupFiles(const QString& file, const QString& relative)
{
    // Paths in the archive are relative to the program folder, which is the base handed to
    // ZipArchive::Create. The test for the version text needs the full path, while the entry needs
    // the relative one.
    QStringList files { relative };
    if (QFileInfo(Zelk::Utils::FileUtils::VersionTextPath(file)).isFile())
        files << Zelk::Utils::FileUtils::VersionTextPath(relative);
    return files;
}

} // namespace

// Context, options and journal are kept as references and must outlive the installer.
Installer::Installer(const UpdaterContext& context, const UpdateOptions& options, BackupJournal& journal)
    : m_context(context)
    , m_options(options)
    , m_journal(journal)
    , m_idleLimitMs(Transfer::kIdleLimitMs)
{
}

// Defined here because the header only declares QTemporaryDir, and the unique_ptr needs the
// complete type to delete it. Deleting it also removes the scratch folder and the package fetched
// into it.
Installer::~Installer() = default;

// Must be called before Apply. The installer then stays local for its whole life: Download checks
// this file in place and makes no scratch folder.
void Installer::SetLocalPackage(const QString& packageFile)
{
    m_package = packageFile;
    m_local = true;
}

void Installer::Report(const QString& line) const
{
    // The callbacks are optional, and calling an empty std::function would throw.
    if (report)
        report(line);
}

void Installer::Monitor(const QString& line) const
{
    if (monitor)
        monitor(line);
}

// The tests stop at the first obstacle and give its text in the user's language.
bool Installer::CanInstall(const UpdaterContext& context, QString& error)
{
    if (context.fromPackage) {
        error = UpdaterTexts::Get(UpdaterText::FromPackageManager, context.language)
                    .arg(QDir::toNativeSeparators(context.programFolder));
        return false;
    }
    // Really creates a file, which shows whether the folder takes new ones. Qt replaces the X
    // characters with a unique ending and removes the file when probe goes out of scope. The
    // folder must end with a separator, since the name is simply appended.
    QTemporaryFile probe(context.programFolder + QStringLiteral("write-probe-XXXXXX"));
    if (!probe.open()) {
        error = UpdaterTexts::Get(UpdaterText::ProgramFolderNotWritable, context.language)
                    .arg(QDir::toNativeSeparators(context.programFolder));
        return false;
    }
    if (!QFileInfo(context.backupFolder).isDir()) {
        error = UpdaterTexts::Get(UpdaterText::BackupFolderMissing, context.language)
                    .arg(QDir::toNativeSeparators(context.backupFolder));
        return false;
    }
    return true;
}

// Compares the whole action text, unlike Apply, which splits it: "New/View" gets the empty text.
QString Installer::SummaryLine(const PackageObject& object, const QString& installed)
{
    if (IsAction(object.actions, "New"))
        return QStringLiteral("Aggiunta di ") + object.label;
    if (IsAction(object.actions, "View"))
        return QStringLiteral("Visualizzazione di ") + object.label;
    if (IsAction(object.actions, "Update"))
        return QStringLiteral("Aggiornamento di %1 dalla versione %2 alla versione %3").arg(object.label, installed, object.upgradeVersion);
    if (IsAction(object.actions, "Patch"))
        return QStringLiteral("Procedura di modifica/correzione %1 sul file: %2").arg(object.patchProgram, object.label);
    return QString();
}

QString Installer::DownloadEstimate(qint64 kBytes, const QString& language)
{
    auto time = [&](int rate) {
        // Kilobytes times 8 are kilobits, divided by the rate in kbit per second. For 700 kBytes,
        // 5600 / 56 is 100 seconds, shown as 1' 40"; at 640 it is 8.75 seconds, shown as 0' 9".
        const double seconds = static_cast<double>(kBytes) * 8.0 / rate;
        const qint64 minutes = static_cast<qint64>(std::floor(seconds / 60.0));
        const qint64 rest = static_cast<qint64>(std::nearbyint(seconds)) % 60;
        return QStringLiteral(" - %1' %2\" (%3 kbit)").arg(minutes).arg(rest).arg(rate);
    };
    return UpdaterTexts::Get(UpdaterText::DownloadSize, language) + QString::number(kBytes) + QStringLiteral("kBytes\n")
        + UpdaterTexts::Get(UpdaterText::EstimatedDownloadTime, language) + QLatin1Char('\n') + time(56) + QLatin1Char('\n') + time(640);
}

// Returns true only when m_package names a package that passed both the check against the list and
// the test for protected files. A local package goes through the same tests as a fetched one.
bool Installer::Download(const PackageObject& object)
{
    QString error;
    bool ready = false;
    if (m_local) {
        ready = PackageFetch::Check(m_package, object, m_options, error);
    } else if (m_context.baseAddress.isEmpty()) {
        error = QStringLiteral("no update site is configured");
    } else {
        // Each fetch gets a new folder, and replacing the old one deletes the package fetched
        // before.
        m_scratch = std::make_unique<QTemporaryDir>();
        // Only the last part of the listed name is used, so a folder in zipFile does not change
        // where the download is stored.
        m_package = m_scratch->filePath(QFileInfo(object.zipFile).fileName());
        Transfer transfer(m_options);
        transfer.SetIdleLimit(m_idleLimitMs);
        if (!m_scratch->isValid())
            error = QStringLiteral("no private temporary folder: %1").arg(m_scratch->errorString());
        else
            ready = PackageFetch::Fetch(transfer, m_context.baseAddress, object, m_options, m_package, error);
    }
    // Nothing of it may replace what checks the next package or runs inside the updater: refused
    // here, before anything is backed up or written.
    const bool updaterItself = object.section == QLatin1String(UpdateOptions::kUpdaterSection);
    // Looked at only when the package is ready, because its contents have to be read. This refusal
    // logs its own text and returns, so the general failure report below is not written a second
    // time.
    if (ready && !Older::PackageContents::KeepsProtected(m_package, object.zipFile, object.path, m_options.ProtectedFiles(updaterItself), error)) {
        UpdateModule::WriteLog(m_options, error + QStringLiteral(" in RestoreZipFiles decomprimendo il file: ") + m_package);
        Monitor(error);
        Monitor(QStringLiteral("Operazione su %1 non riuscita").arg(object.realName));
        return false;
    }
    if (!ready) {
        UpdateModule::WriteLog(m_options, error + QStringLiteral(" in DownloadToFile: ") + object.zipFile);
        Monitor(error);
        Monitor(QStringLiteral("Operazione su %1 non riuscita").arg(object.realName));
    }
    return ready;
}

bool Installer::Unpack(const PackageObject& object)
{
    QStringList written;
    QString error;
    if (!QDir().mkpath(object.path) || !Older::ZipArchive::Extract(m_package, object.path, written, error)) {
        // Extract is not called when mkpath fails, and mkpath gives no text, so the reason is made
        // here.
        if (error.isEmpty())
            error = QStringLiteral("%1 cannot be made").arg(object.path);
        UpdateModule::WriteLog(m_options, error + QStringLiteral(" in RestoreZipFiles decomprimendo il file: ") + m_package);
        Monitor(error);
        return false;
    }
    // The installed file reports the version it came with from now on.
    const QString file = object.path + object.realName;
    const bool versioned = DueCheck::IsProgramType(object.type) || object.type.compare(QLatin1String("TextHtml"), Qt::CaseInsensitive) == 0;
    // Only types judged by a version beside the file get one, and only if the list names a version
    // and the file is now there. A failure is logged without changing the result, as the files are
    // already unpacked.
    if (versioned && !object.upgradeVersion.isEmpty() && QFileInfo(file).isFile()
        && !Zelk::Utils::FileUtils::WriteVersionText(file, object.upgradeVersion))
        UpdateModule::WriteLog(m_options, QStringLiteral("La versione %1 non si scrive accanto a %2").arg(object.upgradeVersion, file));
    return true;
}

bool Installer::Backup(const PackageObject& object, const QString& action)
{
    // Packs the installed file under a name the journal hands out. Returns true only when both the
    // archive and its journal entry are written; Apply replaces nothing otherwise.
    const QString archive = m_journal.NextArchiveName(object.realName);
    const QString file = object.path + object.realName;
    // For a program folder C:/Suite/ and a file C:/Suite/Help/guide.chm this gives Help/guide.chm.
    const QString relative = QDir(m_context.programFolder).relativeFilePath(file);
    QString error;
    if (!QFileInfo(file).isFile()) {
        error = QStringLiteral("%1: no installed file to back up").arg(file);
    } else if (Older::ZipArchive::Create(m_context.backupFolder + archive, m_context.programFolder, InstallerBackupFiles(file, relative), error)) {
        // The entry is added after the archive has been created, so a failed archive leaves no
        // entry behind.
        if (m_journal.AddEntry(action, archive))
            return true;
        error = QStringLiteral("the journal %1 cannot be written").arg(m_context.journalPath);
    }
    UpdateModule::WriteLog(m_options, error + QStringLiteral(" in ZipFolderAndSubfolders comprimendo il file: ") + m_context.backupFolder + archive);
    Monitor(UpdaterTexts::Get(UpdaterText::BackupFailed, m_context.language).arg(object.realName, error));
    return false;
}

void Installer::Apply(const PackageObject& object)
{
    // The parts run from left to right and a failed one does not stop the next: "New/View" unpacks
    // the package and then shows the page. A part that is none of the four words does nothing.
    for (const QString& part : object.actions.split(QLatin1Char('/'))) {
        if (IsAction(part, "New")) {
            // Nothing is backed up for a new object. A failure reaches the user through Monitor,
            // as this branch sends no Report line.
            if (Download(object))
                Unpack(object);
            // Shared libraries need no registration here.
            if (QStringLiteral("//ActiveX/ExeActiveX/DLL/").contains(object.type, Qt::CaseInsensitive))
                Zelk::Utils::Log("Installer: %s needs no registration", qPrintable(object.path + object.realName));
        } else if (IsAction(part, "View")) {
            // The page is shown from its address on the update site, without Download. Another
            // type, or no showPage callback, leads to the message instead.
            if (IsAction(object.type, "TextHtml") && showPage)
                showPage(QUrl(m_context.baseAddress + object.zipFile));
            else if (message)
                message(QStringLiteral("Errore di compilazione del file delle indicazioni"));
        } else if (IsAction(part, "Update") || IsAction(part, "Patch")) {
            const bool update = IsAction(part, "Update");
            const QString what = (update ? QStringLiteral("Aggiornamento di ") : QStringLiteral("Modifica di ")) + object.label;
            // The package is fetched and checked first: a refused one leaves no backup behind either.
            if (!Download(object) || !Backup(object, part)) {
                Report(what + QStringLiteral(" NON effettuato"));
                continue;
            }
            const bool done = Unpack(object);
            // The patch program may have come in the package, so it is looked for only after
            // unpacking. A plain update starts nothing.
            if (done && !update) {
                const QString program = object.path + object.patchProgram;
                const QFileInfo info(program);
                int processId = 0;
                // The name comes from the package list, so it must pass IsContainedName and be an
                // existing file before it is started.
                if (object.patchProgram.isEmpty() || !UpdateModule::IsContainedName(object.patchProgram) || !info.isFile())
                    Zelk::Utils::Log("Installer: no patch program to start for %s", qPrintable(object.label));
                else if (!Zelk::Utils::StartProcess(program.toStdString(), &processId, {}, false))
                    Zelk::Utils::Log("Installer: the patch program %s did not start", qPrintable(program));
            }
            // The wording follows the result of Unpack alone; a patch program that was not started
            // leaves only a log line.
            Report(what + (done ? QStringLiteral(" effettuato") : QStringLiteral(" NON effettuato")));
        }
    }
}

} // namespace Suite
