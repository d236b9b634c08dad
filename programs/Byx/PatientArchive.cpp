/*
 * Maps patients, records and cases to folders on disk and keeps the INI list of each level in step
 * with them. Listing goes through ListedSections, which turns a list file into an ordered, bounded
 * set of sections that ListRecords and ListCases filter into entries. Deleting first checks the
 * listed name and the resolved path, then removes the folder, then clears the list keys or the
 * database row. Apart from the root path the class holds no state: the disk is read again on each
 * call, so callers see changes at once.
 */
#include "programs/Byx/PatientArchive.h"

#include "programs/Byx/Messages.h"
#include "programs/Byx/Options.h"
#include "programs/older/CaseNumbering.h"
#include "programs/older/DateText.h"
#include "programs/older/DesktopDatabase.h"
#include "programs/older/IniFile.h"
#include "programs/older/PrivatePath.h"
#include "programs/older/SettingsFolder.h"
#include "zelk/utils/FileUtils.h"
#include "zelk/utils/Log.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSet>

namespace Byx {

namespace {

// The number is written back before the caller has made anything with it, so a record or case that
// fails later leaves a gap in the numbering instead of a number given twice.
long TakeNext(const QString& ini, const QString& key)
{
    const long next = Older::CaseNumbering::Next(ini, key);
    Older::CaseNumbering::Take(ini, key, next);
    return next;
}

// Pads to at least five digits: 42 gives "00042", while 123456 stays "123456". The fixed width
// makes names sort as text in number order up to 99999.
QString Five(long number) { return QStringLiteral("%1").arg(number, 5, 10, QLatin1Char('0')); }

// The folder, links resolved, lies below parent (resolved as well); a missing folder is checked by
// its parent.
bool LiesBelow(const QString& folder, const QString& parent)
{
    // An empty canonical path means that parent does not exist, and then nothing can lie below it.
    const QString root = QFileInfo(parent).canonicalFilePath();
    if (root.isEmpty())
        return false;
    // exists() follows links and is false for a dangling one, so isSymLink() is asked as well. A
    // dangling link resolves to an empty path and is refused here instead of passing as a missing
    // folder. The slash after root matters: without it "/a/Projects2" would count as lying below
    // "/a/Projects". The parent itself does not count as below itself.
    const QFileInfo info(folder);
    if (info.exists() || info.isSymLink())
        return info.canonicalFilePath().startsWith(root + QLatin1Char('/'));
    // For a missing folder its parent directory may be root itself, which is the usual case of a
    // listed folder that is already gone; the deletion can then go on and clear the list entry.
    const QString parentResolved = QFileInfo(info.absolutePath()).canonicalFilePath();
    return parentResolved == root || parentResolved.startsWith(root + QLatin1Char('/'));
}

// Refuses a name from a list file or the database that would lead out of its folder.
bool CheckListedFolder(const QString& name, const QString& folder, const QString& parent, const QString& listedIn, QString& error)
{
    // Both checks are needed: the name check looks only at the text, while LiesBelow resolves
    // links on disk, so a well-formed name whose folder is a link to somewhere else is still
    // refused.
    if (PatientArchive::IsFolderName(name) && LiesBelow(folder, parent))
        return true;
    error = QStringLiteral("%1 names the folder \"%2\", which is not a folder of %3; nothing was deleted")
                .arg(listedIn, name, QDir::toNativeSeparators(parent));
    return false;
}

// The sections a list file holds, each by its first occurrence: the numbered ones ("Radio00003")
// up to the highest number it gives, in number order, then the other folder names in file order.
// Only sections that are there are listed, so the count the file gives costs nothing; a file too
// long, or with too many sections, for a patient's records is read up to the limit, with a log line.
std::vector<Older::IniFile::Section> ListedSections(const QString& ini, const QString& prefix, const QString& lastKey)
{
    using Section = Older::IniFile::Section;
    std::vector<Section> listed;
    const qint64 size = QFileInfo(ini).size();
    // Checked before the file is parsed, so an oversized list costs neither time nor memory.
    if (size > PatientArchive::kListFileLimit) {
        Zelk::Utils::Log("PatientArchive: %s: %lld bytes, more than a list of records holds; nothing of it is listed",
            qPrintable(ini), static_cast<long long>(size));
        return listed;
    }
    std::vector<Section> sections = Older::IniFile::ReadSections(ini);
    // Stays 0 when there is no [Globale] section; then only number 0 can count as numbered and the
    // other sections fall to the second group.
    long last = 0;
    for (const Section& section : sections)
        if (section.name.compare(QLatin1String("Globale"), Qt::CaseInsensitive) == 0) {
            last = Options::LeadingNumber(section.Value(lastKey));
            break;
        }
    // The map sorts by number, whatever order the file has.
    std::map<long, Section> numbered;
    std::vector<Section> others;
    QSet<QString> seen;
    for (Section& section : sections) {
        // Names are compared without case, as section names are, so [radio00003] after
        // [Radio00003] is a duplicate and the first one wins.
        if (!section.name.startsWith(prefix, Qt::CaseInsensitive) || seen.contains(section.name.toLower()))
            continue;
        seen.insert(section.name.toLower());
        bool number = false;
        const long n = section.name.mid(prefix.size()).toLong(&number);
        // The name has to be exactly what the number would produce. With last = 5, "Radio00003" is
        // numbered; "Radio3" parses to 3 but differs from "Radio00003", and "Radio00007" is above
        // last, so both go to the other group.
        if (number && n >= 0 && n <= last && section.name.compare(prefix + Five(n), Qt::CaseInsensitive) == 0) {
            // Gives the name the spelling of the prefix, since the folder path is built from it
            // and a file system may tell upper from lower case.
            section.name = prefix + Five(n);
            numbered.emplace(n, std::move(section));
        } else if (!PatientArchive::IsFolderName(section.name)) {
            Zelk::Utils::Log("PatientArchive: %s: the section [%s] is no folder name and is left out", qPrintable(ini), qPrintable(section.name));
        } else {
            others.push_back(std::move(section));
        }
    }
    for (auto& entry : numbered)
        listed.push_back(std::move(entry.second));
    for (Section& section : others)
        listed.push_back(std::move(section));
    if (listed.size() > PatientArchive::kListedLimit) {
        Zelk::Utils::Log("PatientArchive: %s lists %zu sections; the first %zu are shown", qPrintable(ini), listed.size(),
            PatientArchive::kListedLimit);
        // Cuts from the end, so the unnumbered sections go first and then the highest numbers.
        listed.resize(PatientArchive::kListedLimit);
    }
    return listed;
}

} // namespace

PatientArchive::PatientArchive(QString root)
    : m_root(std::move(root))
{
}

QString PatientArchive::RootFromSettings(const QString& iniPath)
{
    const QString root = Older::IniFile::Read(iniPath, QStringLiteral("Archivi"), QStringLiteral("PathArchivi"));
    if (!root.isEmpty())
        return root;
    return Older::SettingsFolder::DefaultArchiveFolder();
}

QString PatientArchive::DatabaseFolder() const { return QDir(m_root).filePath(QStringLiteral("Database")); }

QString PatientArchive::ProjectsFolder() const { return QDir(m_root).filePath(QStringLiteral("Projects")); }

// Looked up on each call, so the answer changes as soon as "Data_open.mdb" appears or goes.
QString PatientArchive::DatabaseFile() const
{
    const QString open = QDir(DatabaseFolder()).filePath(QStringLiteral("Data_open.mdb"));
    return QFileInfo::exists(open) ? open : QDir(DatabaseFolder()).filePath(QStringLiteral("Data.mdb"));
}

QString PatientArchive::PatientFolder(const QString& directory) const
{
    return QDir(ProjectsFolder()).filePath(QStringLiteral("Paziente") + directory);
}

QString PatientArchive::RecordFolder(const QString& patientFolder, const QString& section)
{
    return QDir(patientFolder).filePath(section);
}

QString PatientArchive::CaseFolder(const QString& recordFolder, const QString& section)
{
    return QDir(recordFolder).filePath(section);
}

QString PatientArchive::DirectoryText(long number) { return Five(number); }

// Looks at the text alone and not at the disk. Backslash and colon are refused on every platform,
// even where a file name may hold them, and a zero character because system calls would end the
// path there.
bool PatientArchive::IsFolderName(const QString& name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..") && !name.contains(QLatin1Char('/'))
        && !name.contains(QLatin1Char('\\')) && !name.contains(QLatin1Char(':')) && !name.contains(QChar(0));
}

QString PatientArchive::RecordList(const QString& patientFolder)
{
    return QDir(patientFolder).filePath(QStringLiteral("Radio.ini"));
}

QString PatientArchive::CaseList(const QString& recordFolder)
{
    return QDir(recordFolder).filePath(QStringLiteral("Casi.ini"));
}

// Does nothing when the table exists, so it can be called on each opening. AUTOINCREMENT keeps
// SQLite from giving the id of a deleted patient to a new one.
bool PatientArchive::CreatePatientTable(Older::DesktopDatabase& db, QString& error)
{
    if (db.HasTable(QStringLiteral("Pazienti")))
        return true;
    return db.Execute(QStringLiteral("CREATE TABLE Pazienti (idPaziente INTEGER PRIMARY KEY AUTOINCREMENT, "
                                     "Cognome TEXT, Nome TEXT, Nascita DATE, Sesso TEXT, Note TEXT, Directory TEXT)"),
        {}, error);
}

// Can be repeated on a partly made archive: each piece is made only where it is missing, and what
// exists keeps its content and permissions. The root comes first in the list because the other two
// folders lie in it.
bool PatientArchive::CreateEmpty(QString& error) const
{
    // What is made here holds patient data: for the user alone.
    for (const QString& folder : {m_root, DatabaseFolder(), ProjectsFolder()})
        if (!QFileInfo(folder).isDir() && !Older::PrivatePath::MakeFolder(folder)) {
            error = QStringLiteral("Cannot create the archive folder %1").arg(folder);
            return false;
        }
    const QString workgroup = QDir(DatabaseFolder()).filePath(QStringLiteral("Data.MDW"));
    if (!QFileInfo::exists(workgroup)) {
        QFile file(workgroup);
        if (!file.open(QIODevice::WriteOnly)) {
            error = QStringLiteral("Cannot write %1").arg(workgroup);
            return false;
        }
        Older::PrivatePath::Restrict(workgroup);
    }
    const QString database = QDir(DatabaseFolder()).filePath(QStringLiteral("Data.mdb"));
    // Asked before Create, because afterwards the file exists in either case and a new database
    // could not be told from an old one, whose permissions are left alone.
    const bool made = !QFileInfo::exists(database);
    Older::DesktopDatabase db;
    if (!db.Create(database, error))
        return false;
    if (made)
        Older::PrivatePath::Restrict(database);
    return CreatePatientTable(db, error);
}

std::vector<RecordEntry> PatientArchive::ListRecords(const QString& patientFolder)
{
    std::vector<RecordEntry> records;
    const QString ini = PatientArchive::RecordList(patientFolder);
    for (const Older::IniFile::Section& section : ListedSections(ini, QStringLiteral("Radio"), QStringLiteral("UltimaRadiografia"))) {
        RecordEntry entry;
        entry.section = section.name;
        entry.data = section.Value(QStringLiteral("Data"));
        // DeleteRecord empties the keys but leaves the section, so an empty date marks a deleted
        // record. The same holds for the name in ListCases.
        if (entry.data.isEmpty())
            continue;
        entry.tipo = section.Value(QStringLiteral("Tipo"));
        entry.note = section.Value(QStringLiteral("Note"));
        entry.etaRad = section.Value(QStringLiteral("EtaRad"));
        entry.oggetto = section.Value(QStringLiteral("Oggetto"));
        records.push_back(entry);
    }
    return records;
}

std::vector<CaseEntry> PatientArchive::ListCases(const QString& recordFolder)
{
    std::vector<CaseEntry> cases;
    const QString ini = PatientArchive::CaseList(recordFolder);
    for (const Older::IniFile::Section& section : ListedSections(ini, QStringLiteral("Brylan"), QStringLiteral("UltimaBrylan"))) {
        CaseEntry entry;
        entry.section = section.name;
        entry.nome = section.Value(QStringLiteral("Nome"));
        if (entry.nome.isEmpty())
            continue;
        entry.data = section.Value(QStringLiteral("Data"));
        entry.modificato = section.Value(QStringLiteral("Modificato"));
        entry.protetto = section.Value(QStringLiteral("Protetto"));
        cases.push_back(entry);
    }
    return cases;
}

QString PatientArchive::RecordKindText(const QString& oggetto)
{
    // A record without a kind counts as "Radio"; a kind that is not known here is shown as it
    // stands.
    if (oggetto.isEmpty() || oggetto == QLatin1String("Radio"))
        return Messages::Get(Msg::SolidModels);
    if (oggetto == QLatin1String("3DModel"))
        return Messages::Get(Msg::QvrtDigitalModels);
    if (oggetto == QLatin1String("3DModel_STL"))
        return Messages::Get(Msg::StlDigitalModels);
    return oggetto;
}

long PatientArchive::TakeNextRecordNumber(const QString& patientFolder)
{
    return TakeNext(PatientArchive::RecordList(patientFolder), QStringLiteral("UltimaRadiografia"));
}

long PatientArchive::TakeNextCaseNumber(const QString& recordFolder)
{
    return TakeNext(PatientArchive::CaseList(recordFolder), QStringLiteral("UltimaBrylan"));
}

// Merges into an existing target: files of the same relative path are replaced, others there stay.
// A failure leaves what was copied so far, with no rollback.
bool PatientArchive::CopyFolder(const QString& from, const QString& to, QString& error)
{
    if (!QDir().mkpath(to)) {
        error = QStringLiteral("Cannot create %1").arg(to);
        return false;
    }
    QDirIterator it(from, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
        QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString source = it.next();
        const QFileInfo info = it.fileInfo();
        // The path relative to from is kept below to: from/a/b.txt becomes to/a/b.txt.
        const QString target = QDir(to).filePath(QDir(from).relativeFilePath(source));
        if (info.isSymLink())
            continue;
        if (info.isDir()) {
            QDir().mkpath(target);
            continue;
        }
        // QFile::copy does not overwrite, so an existing target has to go first.
        QFile::remove(target);
        if (!QFile::copy(source, target)) {
            error = QStringLiteral("Cannot copy %1 to %2").arg(source, target);
            return false;
        }
    }
    return true;
}

// A folder that is not there counts as removed, so that callers can still clear the list entry of
// a folder deleted by other means.
bool PatientArchive::RemoveFolder(const QString& folder, bool forced, QString& error)
{
    if (!QFileInfo(folder).isDir())
        return true;
    if (!forced) {
        // A read-only file keeps its folder, as the user protected it.
        QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
        // The whole tree is scanned before anything is removed, so one protected file deep inside
        // leaves the folder complete. Links are passed over, because permissions() would report
        // those of their target.
        while (it.hasNext()) {
            const QString file = it.next();
            if (!it.fileInfo().isSymLink() && !(it.fileInfo().permissions() & QFileDevice::WriteOwner)) {
                error = Messages::Get(Msg::FolderWriteProtected).arg(folder, file);
                return false;
            }
        }
    }
    if (!Zelk::Utils::FileUtils::RemoveDirectoryTree(folder.toStdWString()) || QFileInfo::exists(folder)) {
        error = Messages::Get(Msg::FolderNotDeleted).arg(folder);
        return false;
    }
    return true;
}

// The keys are cleared whatever RemoveFolder returned, so the record leaves the list even when its
// folder stays; the result tells the caller about the folder. Only a refused name returns before
// the list is touched.
bool PatientArchive::DeleteRecord(const QString& patientFolder, const QString& section, QString& error)
{
    if (!CheckListedFolder(section, RecordFolder(patientFolder, section), patientFolder, RecordList(patientFolder), error))
        return false;
    const bool removed = RemoveFolder(RecordFolder(patientFolder, section), false, error);
    const QString ini = PatientArchive::RecordList(patientFolder);
    for (const char* key : {"Data", "Tipo", "Note", "EtaRad", "Oggetto"})
        Older::IniFile::Write(ini, section, QString::fromLatin1(key), QString());
    return removed;
}

bool PatientArchive::DeleteCase(const QString& recordFolder, const QString& section, QString& error)
{
    if (!CheckListedFolder(section, CaseFolder(recordFolder, section), recordFolder, CaseList(recordFolder), error))
        return false;
    const bool removed = RemoveFolder(CaseFolder(recordFolder, section), false, error);
    const QString ini = PatientArchive::CaseList(recordFolder);
    for (const char* key : {"Nome", "Data", "Modificato"})
        Older::IniFile::Write(ini, section, QString::fromLatin1(key), QString());
    return removed;
}

// With an empty directory only the row is deleted; PatientFolder would otherwise give the bare
// "Paziente" folder, which belongs to no patient. The row goes even when the folder could not be
// removed, and the result is then false with the folder's error.
bool PatientArchive::DeletePatient(Older::DesktopDatabase& db, long id, const QString& directory, QString& error) const
{
    bool removed = true;
    if (!directory.isEmpty()
        && !CheckListedFolder(directory, PatientFolder(directory), ProjectsFolder(),
            QStringLiteral("The patient record %1").arg(id), error))
        return false;
    if (!directory.isEmpty())
        removed = RemoveFolder(PatientFolder(directory), true, error);
    // A separate text, so that a successful DELETE cannot disturb the folder error already in
    // error; a failed DELETE replaces it.
    QString sqlError;
    if (!db.Execute(QStringLiteral("DELETE FROM Pazienti WHERE idPaziente = ?"), {qlonglong(id)}, sqlError)) {
        error = sqlError;
        return false;
    }
    return removed;
}

// The number is only read at first and written back once the copy has succeeded: with
// "UltimaBrylan" at 4 the copy becomes "Brylan00005" and the list then says 5. A failed copy
// leaves the list unchanged, and the next try uses 5 again. "Protetto" is not carried over to the
// new section.
QString PatientArchive::DuplicateCase(const QString& recordFolder, const CaseEntry& source, QString& error)
{
    const QString ini = PatientArchive::CaseList(recordFolder);
    const long n = Options::LeadingNumber(Older::IniFile::Read(ini, QStringLiteral("Globale"), QStringLiteral("UltimaBrylan"), QStringLiteral("0"))) + 1;
    const QString section = QStringLiteral("Brylan") + Five(n);
    if (!CopyFolder(CaseFolder(recordFolder, source.section), CaseFolder(recordFolder, section), error))
        return QString();
    Older::IniFile::Write(ini, QStringLiteral("Globale"), QStringLiteral("UltimaBrylan"), QString::number(n));
    const QString today = Older::DateText::ToText(QDate::currentDate());
    Older::IniFile::Write(ini, section, QStringLiteral("Nome"), Messages::Get(Msg::CopyOf) + QLatin1Char(' ') + source.nome);
    Older::IniFile::Write(ini, section, QStringLiteral("Data"), today);
    Older::IniFile::Write(ini, section, QStringLiteral("Modificato"), today);
    return section;
}

} // namespace Byx
