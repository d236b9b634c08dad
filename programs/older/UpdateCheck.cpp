/*
 * Turns a version reply from the update service into an installed and started program, or into an
 * outcome saying why not. FromSettings gathers the addresses and the key, and Run walks the steps
 * in order: fetch the reply, verify it, parse it, compare versions, ask the user, download, check,
 * unpack, start. Each step returns early on failure, and the settings folder receives package
 * files only at the unpacking near the end. Run leaves its reason and the offered version in
 * members, which the accessors show until the next Run clears them.
 */
#include "programs/older/UpdateCheck.h"

#include "programs/older/DownloadWindow.h"
#include "programs/older/IniFile.h"
#include "programs/older/LanguageTable.h"
#include "programs/older/PackageContents.h"
#include "programs/older/ProgramFolderCode.h"
#include "programs/older/SignedList.h"
#include "programs/older/ZipArchive.h"
#include "zelk/components/tabframe/UserDialogs.h"
#include "zelk/utils/Log.h"
#include "zelk/utils/PackagedInstall.h"
#include "zelk/utils/ProcessUtils.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>

namespace Older {

namespace {

QString WithSlash(QString folder)
{
    // An empty folder stays empty, since Run reads that as "no service configured"; a lone "/"
    // would defeat the test.
    if (!folder.isEmpty() && !folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}

} // namespace

UpdateService UpdateService::FromSettings(const QString& iniPath, const QString& program, const QString& versionFile)
{
    UpdateService service;
    const QString section = QStringLiteral("Aggiornamenti");
    // The program's name is part of the key, so several programs can share one section: "Byx"
    // reads "ByxStabile" and "ByxBeta".
    service.stableFolder = WithSlash(IniFile::Read(iniPath, section, program + QStringLiteral("Stabile")));
    service.betaFolder = WithSlash(IniFile::Read(iniPath, section, program + QStringLiteral("Beta")));
    service.marker = IniFile::Read(iniPath, section, QStringLiteral("Marcatore"), QString::fromLatin1(kDefaultMarker))
                         .toLatin1();
    service.versionFile = versionFile;
    const QString key = IniFile::Read(iniPath, section, QStringLiteral("PublicKey"));
    // A key that cannot be used is kept as keyError rather than treated as no key, because an
    // empty publicKey makes Run go on without signatures.
    PackageCheck::KeyBeside(iniPath, key, service.publicKey, service.keyError);
    service.program = program;
    service.settingsFile = iniPath;
    return service;
}

QString UpdateService::Channel(bool beta) const
{
    return program.toLower() + (beta ? QStringLiteral("-beta") : QStringLiteral("-stable"));
}

// fromPackage and startProgram get working defaults here and are public, so a caller may replace
// them before Run.
UpdateCheck::UpdateCheck(const UpdateService& service, const QString& settingsFolder, const Version& installed)
    : fromPackage(Zelk::Utils::PackagedInstall::ThisProgram())
    , m_service(service)
    , m_settingsFolder(settingsFolder)
    , m_installed(installed)
{
    startProgram = [](const QString& program) {
        int processId = 0;
        return Zelk::Utils::StartProcess(QFile::encodeName(program).toStdString(), &processId, {}, false);
    };
}

bool UpdateCheck::ParseReply(const QByteArray& reply, const QByteArray& marker, Version& offered,
    QString& offeredText, QString& zipName, QString& programName)
{
    PackageCheck::Digest digest;
    return ParseReply(reply, marker, offered, offeredText, zipName, programName, digest);
}

bool UpdateCheck::ParseReply(const QByteArray& reply, const QByteArray& marker, Version& offered,
    QString& offeredText, QString& zipName, QString& programName, PackageCheck::Digest& digest)
{
    // Cleared first, so that a refused or five-field reply cannot leave the digest of an earlier
    // one with the caller.
    digest = PackageCheck::Digest();
    // Every reply starts with an empty marker, so an empty one must be refused by itself.
    if (marker.isEmpty() || !reply.startsWith(marker))
        return false;
    // The marker is field 0 and must hold no ";" of its own. "<marker>;3;2.1;a.zip;a.bin" gives
    // five fields, the version text "3.2.1", the zip "a.zip" and the program "a.bin".
    const QStringList fields = QString::fromLatin1(reply).trimmed().split(QLatin1Char(';'));
    if (fields.size() != 5 && fields.size() != 7)
        return false;
    offeredText = fields[1].trimmed() + QLatin1Char('.') + fields[2].trimmed();
    offered = Version::Parse(offeredText);
    if (!offered.IsValid())
        return false;
    zipName = fields[3].trimmed();
    programName = fields[4].trimmed();
    if (fields.size() == 7)
        digest = PackageCheck::Digest::FromText(fields[5], fields[6]);
    // On false the output arguments may already be partly filled, so callers use them only after
    // true.
    return !zipName.isEmpty() && !programName.isEmpty();
}

UpdateCheck::Outcome UpdateCheck::Run(QWidget* parent, bool beta, bool force)
{
    m_reason.clear();
    m_offered.clear();
    const QString folder = beta ? m_service.betaFolder : m_service.stableFolder;
    // With no address to ask, a packaged copy still has its package manager to point to; another
    // copy has nothing.
    if (folder.isEmpty()) {
        m_reason = QStringLiteral("no update service is configured");
        return fromPackage ? Outcome::ThroughPackageManager : Outcome::NotPossible;
    }
    if (!m_service.keyError.isEmpty()) {
        m_reason = m_service.keyError;
        Zelk::Utils::Log("UpdateCheck: %s", qPrintable(m_reason));
        return Outcome::NotPossible;
    }
    if (m_service.publicKey.isEmpty())
        Zelk::Utils::Log("UpdateCheck: no PublicKey is set: the version reply and the packages are checked by length and "
                         "digest only, not by signature");
    QByteArray reply;
    // The address is checked before the fetch, and the short circuit keeps a refused address from
    // being contacted at all.
    if (!PackageCheck::IsSecureAddress(QUrl(folder), m_reason)
        || !DownloadWindow::Fetch(QUrl(folder + m_service.versionFile), reply, m_reason)) {
        Zelk::Utils::Log("UpdateCheck: %s", qPrintable(m_reason));
        return Outcome::NotPossible;
    }
    // The reply decides the version, the package and its digest: with a key set it is taken only
    // with its own signature, for this folder's channel, unexpired and not older than the last one
    // taken, so a replayed or edited reply can neither offer an old package as new nor hold the
    // program on an old version.
    const QString seenFile = QDir(m_settingsFolder).filePath(QLatin1String(SignedList::kSeenFileName));
    auto& dialogs = Zelk::Components::UserDialogs::Current();
    const QString& title = texts.title;
    if (!m_service.publicKey.isEmpty()) {
        const QString replyAddress = folder + m_service.versionFile;
        QByteArray signature;
        QString reason;
        // A failed fetch does not end the run here: the signature is emptied, Verify refuses it,
        // and the fetch error is added in brackets to Verify's reason.
        if (!DownloadWindow::Fetch(QUrl(replyAddress + QLatin1String(PackageCheck::kSignatureSuffix)), signature, reason,
                PackageCheck::kSignatureLimit))
            signature.clear();
        // Verification comes before ParseReply, so with a key set no field of an unverified reply
        // is used. Success also moves the time in seenFile forward, even if the user then declines
        // the update.
        if (!SignedList::Verify(reply, signature, replyAddress, m_service.Channel(beta), m_service.publicKey, seenFile, m_reason)) {
            if (!reason.isEmpty())
                m_reason += QStringLiteral(" (%1)").arg(reason);
            Zelk::Utils::Log("UpdateCheck: %s", qPrintable(m_reason));
            // The user asked for this check: tell why nothing is offered.
            if (force)
                dialogs.ShowWarning(parent, title, m_reason);
            return Outcome::NotPossible;
        }
    }
    Version offered;
    QString offeredText, zipName, programName;
    PackageCheck::Digest digest;
    if (!ParseReply(reply, m_service.marker, offered, offeredText, zipName, programName, digest)) {
        m_reason = QStringLiteral("%1%2 is no version reply").arg(folder, m_service.versionFile);
        Zelk::Utils::Log("UpdateCheck: %s", qPrintable(m_reason));
        return Outcome::NotPossible;
    }
    m_offered = offeredText;
    // Positive when the service has a newer version, zero for the same, negative for an older one.
    const int order = Version::Compare(offered, m_installed);
    // The package manager owns a packaged copy: nothing is fetched or installed beside it, and a
    // forced check offers no version again; the user who asked is told in a box.
    if (fromPackage) {
        const Outcome told = order > 0 ? Outcome::FromPackageManager : Outcome::UpToDate;
        if (force)
            dialogs.ShowInformation(parent, title, texts.line ? texts.line(told, offeredText) : LineText(told, offeredText));
        return told;
    }
    if (!force && order <= 0)
        return Outcome::UpToDate;

    // A forced check offers what the service has, and says when that is not newer.
    QString offer;
    // Only a forced check gets here with an order of zero or less, because the return above ends
    // the others.
    if (order < 0)
        offer = LanguageTable::Pick("La versione %1 è più vecchia di quella installata, %2: installarla comunque?",
            "Version %1 is older than the installed %2; install it anyway?")
                    .arg(offeredText, m_installed.Text());
    else if (order == 0)
        offer = LanguageTable::Pick("La versione %1 è già installata: reinstallarla comunque?",
            "Version %1 is already installed; reinstall it anyway?")
                    .arg(offeredText);
    else
        offer = texts.offer ? texts.offer(offeredText)
                            : QStringLiteral("New version %1 is available. Do you want to update now?").arg(offeredText);
    if (!dialogs.AskYesNo(parent, title, offer))
        return Outcome::Cancelled;
    // Shared ending for refusals after the user agreed to the update: it records and logs the
    // reason, shows it in a box and yields DownloadFailed. A failed download below returns the
    // same outcome without this box.
    auto refuse = [&](const QString& reason) {
        m_reason = reason;
        Zelk::Utils::Log("UpdateCheck: %s", qPrintable(m_reason));
        dialogs.ShowWarning(parent, title,
            LanguageTable::Pick("Impossibile installare l'aggiornamento: %1", "The update cannot be installed: %1").arg(m_reason));
        return Outcome::DownloadFailed;
    };
    // The names come from the service: only a plain file name is taken.
    if (zipName.contains(QLatin1Char('/')) || zipName.contains(QLatin1Char('\\')) || zipName == QLatin1String("..")) {
        m_reason = QStringLiteral("the update's file name \"%1\" is refused").arg(zipName);
        Zelk::Utils::Log("UpdateCheck: %s", qPrintable(m_reason));
        return Outcome::DownloadFailed;
    }
    // The package and its signature go to a folder of this check's own; only a package that passed
    // its checks is unpacked into the settings folder.
    QTemporaryDir scratch;
    // Only path texts are built here; the folder's validity is tested before anything is written.
    // The folder and its contents go when Run returns, whatever the outcome.
    const QString zipFile = scratch.filePath(zipName);
    const QString signatureFile = zipFile + QLatin1String(PackageCheck::kSignatureSuffix);
    if (!scratch.isValid())
        return refuse(QStringLiteral("no private temporary folder: %1").arg(scratch.errorString()));
    // A five-field reply passes ParseReply but stops here: it can announce a version, not install
    // one.
    if (!digest.IsSet())
        return refuse(QStringLiteral("%1%2: the version reply gives no length and SHA-256 digest for %3")
                          .arg(folder, m_service.versionFile, zipName));
    if (!DownloadWindow::Download(parent, QUrl(folder + zipName), zipFile, m_reason, texts.download, digest.bytes)) {
        Zelk::Utils::Log("UpdateCheck: %s", qPrintable(m_reason));
        return Outcome::DownloadFailed;
    }
    if (!m_service.publicKey.isEmpty()) {
        QString reason;
        QByteArray signature;
        // The file object lives in this block only, so it is flushed and closed before Verify is
        // given its path.
        QFile out(signatureFile);
        // A signature that cannot be fetched is only logged; no file is written, and the decision
        // is left to Verify.
        if (!DownloadWindow::Fetch(QUrl(folder + zipName + QLatin1String(PackageCheck::kSignatureSuffix)), signature, reason,
                PackageCheck::kSignatureLimit))
            Zelk::Utils::Log("UpdateCheck: %s", qPrintable(reason));
        else if (!out.open(QIODevice::WriteOnly) || out.write(signature) != signature.size())
            return refuse(QStringLiteral("%1: %2").arg(signatureFile, out.errorString()));
    }
    QString refused;
    if (!PackageCheck::Verify(zipFile, folder + zipName, digest, signatureFile, m_service.publicKey, refused))
        return refuse(refused);
    // The last question before the settings folder changes; after a "No" just the temporary files
    // existed, and they are removed.
    if (!dialogs.AskYesNo(parent, title, texts.closing))
        return Outcome::Cancelled;
    // The program it names must be one of its files before anything is unpacked; the unpacking
    // writes every file inside the settings folder or none, so a refused package leaves it as it was.
    const QString program = QString(programName).replace(QLatin1Char('\\'), QLatin1Char('/'));
    QStringList held, written;
    QString reason;
    if (!ZipArchive::List(zipFile, held, reason))
        return refuse(reason);
    if (!held.contains(program))
        return refuse(QStringLiteral("%1%2 names the program \"%3\", which it does not hold").arg(folder, zipName, programName));
    // Nothing of it may replace what checks the next update, nor bring code into the program started
    // from that folder, nor mark it a packaged copy that never updates again.
    if (!PackageContents::KeepsProtected(zipFile, folder + zipName, m_settingsFolder,
            QStringList { m_service.publicKey, m_service.settingsFile, seenFile }
                + ProgramFolderCode::GuardedPaths(m_settingsFolder, false),
            reason))
        return refuse(reason);
    if (!ZipArchive::Extract(zipFile, m_settingsFolder, written, reason))
        return refuse(reason);
    const QString programPath = QDir(m_settingsFolder).filePath(program);
    // The new files are in place by now, so a failure here means an unpacked update that did not
    // start, though the outcome is still DownloadFailed.
    if (!startProgram(programPath))
        return refuse(QStringLiteral("%1 cannot be started").arg(programPath));
    return Outcome::Installing;
}

QString UpdateCheck::LineText(Outcome outcome, const QString& offered)
{
    switch (outcome) {
    case Outcome::FromPackageManager:
        return QStringLiteral("Version %1 is available through the system's package manager").arg(offered);
    case Outcome::ThroughPackageManager:
        return QStringLiteral("Updates come through the system's package manager");
    case Outcome::NotPossible:
        return QStringLiteral("It's not possible to check for updates");
    case Outcome::UpToDate:
        return QStringLiteral("This program is updated");
    case Outcome::Cancelled:
        return QStringLiteral("The updates have been canceled");
    // DownloadFailed and Installing land here: the first has its reason in Reason(), and after the
    // second the caller ends.
    default:
        return QString();
    }
}

int UpdateCheck::LineColour(Outcome outcome)
{
    // Red is also the colour of a newer version waiting at the package manager and of a cancelled
    // update, not just of failures. In 0x00BBGGRR, 255 is 0x0000FF (full red) and 32768 is
    // 0x008000 (half green).
    return outcome == Outcome::UpToDate || outcome == Outcome::ThroughPackageManager ? kGreen : kRed;
}

} // namespace Older
