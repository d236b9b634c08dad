#include "programs/Byx/PatientTransfer.h"

#include "programs/Byx/Messages.h"
#include "programs/Byx/PatientArchive.h"
#include "programs/Byx/PatientRecordWindow.h"
#include "programs/older/DateText.h"
#include "programs/older/DesktopDatabase.h"
#include "programs/older/IniFile.h"
#include "programs/older/PrivatePath.h"
#include "zelk/applicationsettings/SecretStore.h"
#include "zelk/utils/Log.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSqlQuery>
#include <QStringList>
#include <QThread>
#include <QVariant>

#include <algorithm>

namespace Byx {

namespace {

const QString kCommentMarker = QStringLiteral("tipo.paziente");
const QString kCommentSeparator = QStringLiteral("/|\\");

int PackingThreads() { return std::clamp(QThread::idealThreadCount(), 1, 4); }

} // namespace

const char PatientTransfer::kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ23456789";

SharingServer SharingServer::FromSettings(const QString& iniPath, Zelk::ApplicationSettings::SecretStore& secrets)
{
    using Older::IniFile;
    const QString section = QString::fromLatin1(kSection);
    SharingServer server;
    server.httpBase = QUrl(IniFile::Read(iniPath, section, QStringLiteral("IndirizzoHttp")));
    server.ftpHost = IniFile::Read(iniPath, section, QStringLiteral("HostFtp"));
    bool ok = false;
    const uint port = IniFile::Read(iniPath, section, QStringLiteral("PortaFtp")).toUInt(&ok);
    if (ok && port > 0 && port < 65536)
        server.ftpPort = quint16(port);
    server.ftpUser = IniFile::Read(iniPath, section, QStringLiteral("UtenteFtp"));
    server.allowPlain = IniFile::Read(iniPath, section, QStringLiteral("ConsentiSenzaTls")).trimmed() == QLatin1String("1");
    server.caFile = IniFile::Read(iniPath, section, QStringLiteral("FileCertificati"));
    const qint64 megabytes = IniFile::Read(iniPath, section, QStringLiteral("LimiteImportazioneMB")).toLongLong(&ok);
    if (ok && megabytes > 0)
        server.importLimits.totalBytes = std::min<qint64>(megabytes, qint64(1) << 40) << 20;
    const qint64 ratio = IniFile::Read(iniPath, section, QStringLiteral("RapportoImportazione")).toLongLong(&ok);
    if (ok && ratio > 0)
        server.importLimits.ratio = ratio;
    if (!secrets.Read(QString::fromLatin1(kPasswordKey), server.ftpPassword))
        server.ftpPassword.clear();
    return server;
}

QString PatientTransfer::RandomCode(int length)
{
    constexpr int letters = int(sizeof kAlphabet) - 1;
    QString code;
    code.reserve(length);
    for (int i = 0; i < length; ++i)
        code += QLatin1Char(kAlphabet[QRandomGenerator::system()->bounded(letters)]);
    return code;
}

QString PatientTransfer::Comment(const SharedPatient& patient)
{
    return QStringList { kCommentMarker, patient.surname, patient.name, patient.sex, Older::DateText::ToText(patient.birth) }
        .join(kCommentSeparator);
}

bool PatientTransfer::ParseComment(const QString& comment, SharedPatient& patient)
{
    const QStringList parts = comment.split(kCommentSeparator);
    if (parts.size() < 5 || parts[0] != kCommentMarker)
        return false;
    patient.surname = parts[1];
    patient.name = parts[2];
    patient.sex = parts[3];
    patient.birth = Older::DateText::FromText(parts[4], true);
    return true;
}

bool PatientTransfer::ZipPatient(const QString& patientFolder, const SharedPatient& patient, const QString& workFolder,
    const QString& archivePath, const Older::ZipProgressFunction& progress, QString& error)
{
    const QString data = QDir(workFolder).filePath(QStringLiteral("data"));
    if (!PatientArchive::RemoveFolder(data, true, error) || !QDir().mkpath(data)
        || !PatientArchive::CopyFolder(patientFolder, data, error)) {
        if (error.isEmpty())
            error = Messages::Get(Msg::FolderNotCreated).arg(data);
        return false;
    }
    // The programs' temporary files (the old program's turned pictures, a save's scratch copy) stay home.
    QDirIterator temporary(data, {QStringLiteral("*.tmp")}, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (temporary.hasNext())
        QFile::remove(temporary.next());
    QFile::remove(archivePath);
    Older::ZipPackOptions options;
    options.comment = Comment(patient);
    options.level = 9;
    options.threads = PackingThreads();
    options.progress = progress;
    if (!Older::ZipArchive::CreateFromFolder(archivePath, workFolder, QStringLiteral("data"), error, options))
        return false;
    // Copies of the archive keep its permissions: the patient's data stays the user's.
    Older::PrivatePath::Restrict(archivePath);
    return true;
}

PatientTransfer::ImportResult PatientTransfer::ImportArchive(const QString& archivePath, const QString& workFolder,
    const PatientArchive& archive, Older::DesktopDatabase& db, long& patientId, const Older::ZipProgressFunction& progress,
    QString& error, const Older::ZipLimits& limits)
{
    patientId = 0;
    QString comment;
    SharedPatient patient;
    if (!Older::ZipArchive::ReadComment(archivePath, comment, error))
        return ImportResult::NotAnArchive;
    if (!ParseComment(comment, patient)) {
        error = QStringLiteral("%1: the comment names no patient").arg(archivePath);
        return ImportResult::NotAnArchive;
    }
    // Unpacked into a folder of its own first: a refused archive leaves the patient archive as it was.
    const QString unpacked = QDir(workFolder).filePath(QStringLiteral("import"));
    QStringList written;
    if (!PatientArchive::RemoveFolder(unpacked, true, error)
        || !Older::ZipArchive::Extract(archivePath, unpacked, written, error, progress, limits))
        return ImportResult::Failed;
    const QString data = QDir(unpacked).filePath(QStringLiteral("data"));

    const QString directory = PatientArchive::DirectoryText(PatientRecordWindow::NewFolderNumber(db, archive));
    const QString folder = archive.PatientFolder(directory);
    QString ignored;
    const auto undo = [&] {
        if (!PatientArchive::RemoveFolder(folder, true, ignored))
            Zelk::Utils::Log("frm_wetranser: %s", qPrintable(ignored));
    };
    // The unpacked tree is moved, not copied a second time, where both lie on one file system.
    const bool moved = QFileInfo(data).isDir() && !QFileInfo::exists(folder) && QDir().mkpath(QFileInfo(folder).absolutePath())
        && QDir().rename(data, folder);
    if (!moved && !QDir().mkpath(folder)) {
        error = Messages::Get(Msg::PatientFolderNotCreated).arg(folder);
        return ImportResult::Failed;
    }
    if (!moved && QFileInfo(data).isDir() && !PatientArchive::CopyFolder(data, folder, error)) {
        undo();
        return ImportResult::Failed;
    }
    if (!db.Execute(QStringLiteral("INSERT INTO Pazienti (Cognome, Nome, Sesso, Nascita, Directory) VALUES (?, ?, ?, ?, ?)"),
            { QStringLiteral("+ ") + patient.surname, patient.name, patient.sex,
                patient.birth.isValid() ? QVariant(patient.birth.toString(Qt::ISODate)) : QVariant(QVariant::String), directory },
            error)) {
        undo();
        return ImportResult::Failed;
    }
    QSqlQuery id(db.Connection());
    if (id.exec(QStringLiteral("SELECT last_insert_rowid()")) && id.next())
        patientId = long(id.value(0).toLongLong());
    return ImportResult::Imported;
}

} // namespace Byx
