/*
 * Keeps a library's archive file in step with the records its owner holds in memory. Open, Save
 * and Import each handle the archive themselves and call the owner's Catalogue only to turn XML
 * into records or records into XML. Between operations the archive rests open for reading; Save
 * closes and reopens it, and both Save and Backup refuse to work unless it is in that state. Open
 * must therefore come first, and a failed Open leaves its reason in m_error, which later saves
 * keep.
 */
#include "zelk/implants/LibraryArchive.h"

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/utils/ArchiveFile.h"
#include "zelk/utils/FileUtils.h"
#include "zelk/utils/Log.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>

namespace Zelk::Implants {

namespace {

// Built from local time without zero padding, so names do not sort by age, and two calls within
// the same second give the same name.
std::wstring TimeStamp()
{
    const QDateTime now = QDateTime::currentDateTime();
    const QDate d = now.date();
    const QTime t = now.time();
    return QStringLiteral("%1_%2_%3_%4_%5_%6")
        .arg(d.year())
        .arg(d.month())
        .arg(d.day())
        .arg(t.hour())
        .arg(t.minute())
        .arg(t.second())
        .toStdWString();
}

QString Text(const char* text) { return QCoreApplication::translate("LibraryArchive", text); }

} // namespace

// The catalogue is held by reference and the log name as a bare pointer, so both must outlive this
// object. No callback is made here, which lets an owner pass itself while it is still being
// constructed.
LibraryArchive::LibraryArchive(Catalogue& catalogue, std::wstring extension, std::wstring entrySuffix, const char* logName)
    : m_catalogue(catalogue)
    , m_extension(std::move(extension))
    , m_entrySuffix(std::move(entrySuffix))
    , m_logName(logName)
{
}

// Closes without writing the catalogue; records changed since the last Save are not stored here.
LibraryArchive::~LibraryArchive() { Close(); }

std::wstring LibraryArchive::GetCatalogueEntryName() const
{
    // Imports look up the same name, so an archive whose catalogue was stored under another
    // product name counts as holding none.
    return ApplicationSettings::ApplicationSettings::Instance().GetProductName() + m_entrySuffix;
}

std::wstring LibraryArchive::GetPathStem() const
{
    std::wstring stem = m_libraryPath;
    // With extension ".il", "data.il" has 7 characters and keeps the first 4, giving "data" and so
    // "data.xml" beside it. The comparison is case-sensitive, and a path that does not end in the
    // extension is kept whole.
    if (stem.size() >= m_extension.size()
        && stem.compare(stem.size() - m_extension.size(), m_extension.size(), m_extension) == 0)
        stem.resize(stem.size() - m_extension.size());
    return stem;
}

std::wstring LibraryArchive::GetCatalogueFilePath() const { return GetPathStem() + L".xml"; }

std::wstring LibraryArchive::GetBackupPath() const { return GetPathStem() + TimeStamp() + m_extension; }

std::wstring LibraryArchive::GetRetiredCataloguePath() const { return GetPathStem() + TimeStamp() + L".xml"; }

Utils::ArchiveFile* LibraryArchive::GetReadableArchive() const
{
    // Null before Open, after Close, and when the archive object exists but is not in read mode.
    return m_archive && m_archive->GetMode() == Utils::ArchiveFile::ModeRead ? m_archive.get() : nullptr;
}

void LibraryArchive::Close()
{
    if (m_archive)
        m_archive->Close();
    m_archive.reset();
}

bool LibraryArchive::ParseCatalogue(const QByteArray& bytes, QDomDocument& document) const
{
    QString error;
    int line = 0;
    if (document.setContent(bytes, &error, &line))
        return true;
    Utils::Log("%s: catalogue not readable (%s, line %d)", m_logName, error.toUtf8().constData(), line);
    return false;
}

void LibraryArchive::Open(const std::wstring& libraryPath)
{
    Close();
    m_libraryPath = libraryPath;
    m_counts = {};
    m_error.clear();
    m_archive = std::make_unique<Utils::ArchiveFile>();
    const QString path = QString::fromStdWString(m_libraryPath);
    const std::wstring catalogueFile = GetCatalogueFilePath();
    // An existing archive wins over a stand-alone catalogue. The catalogue is renamed only after
    // the new archive has closed successfully, so a failure on the way leaves it under its own
    // name.
    if (!Utils::FileUtils::FileExists(m_libraryPath) && Utils::FileUtils::FileExists(catalogueFile)) {
        Utils::ArchiveFile created;
        if (created.OpenForWrite(m_libraryPath) && created.AddFile(catalogueFile, GetCatalogueEntryName(), false)
            && created.Close())
            Utils::FileUtils::RenameFile(catalogueFile, GetRetiredCataloguePath());
    }
    if (!Utils::FileUtils::FileExists(m_libraryPath)) {
        // First start: an archive with no entries.
        const QString folder = QFileInfo(path).absolutePath();
        Utils::ArchiveFile created;
        if (!QDir().mkpath(folder))
            m_error = Text("The library %1 cannot be created: the folder %2 cannot be made.").arg(path, folder);
        else if (!created.OpenForWrite(m_libraryPath) || !created.Close())
            m_error = Text("The library %1 cannot be created: %2.").arg(path, created.GetLastError());
        if (!m_error.isEmpty()) {
            Utils::Log("%s: %s", m_logName, qPrintable(m_error));
            return;
        }
    }
    if (!m_archive->OpenForRead(m_libraryPath)) {
        m_error = Text("The library %1 cannot be opened: %2.").arg(path, m_archive->GetLastError());
        Utils::Log("%s: %s; it stays empty and is not written", m_logName, qPrintable(m_error));
        return;
    }
    unsigned length = 0;
    unsigned char* bytes = m_archive->GetFileBuffer(GetCatalogueEntryName(), length);
    // An archive without a catalogue entry, such as one just created, is a valid empty library, so
    // no error is set.
    if (!bytes)
        return;
    QDomDocument document;
    std::vector<std::wstring> names;
    // The mesh names collected here go unused because those meshes are already in this archive.
    if (ParseCatalogue(QByteArray(reinterpret_cast<const char*>(bytes), int(length)), document))
        m_catalogue.ReadCatalogue(document, 0, names);
    Utils::ArchiveFile::FreeBuffer(bytes);
}

bool LibraryArchive::Save()
{
    const QString path = QString::fromStdWString(m_libraryPath);
    if (!GetReadableArchive()) {
        // The reason it could not be opened still holds; a library never opened says so.
        if (m_error.isEmpty())
            m_error = Text("The library %1 is not open.").arg(path);
        Utils::Log("%s: the library %ls is not open and was not saved", m_logName, m_libraryPath.c_str());
        return false;
    }
    QByteArray bytes;
    m_catalogue.WriteCatalogue(bytes);
    bool saved = m_archive->OverwriteFile(GetCatalogueEntryName(), bytes.constData(), unsigned(bytes.size()), false);
    // Closed even when storing the entry failed, since the archive has to be reopened below either
    // way.
    const bool closed = m_archive->Close();
    saved = closed && saved;
    if (!saved) {
        // If closing succeeded, the failure came from storing the entry; otherwise the archive's
        // own reason is reported.
        const QString reason = closed ? Text("the catalogue cannot be stored") : m_archive->GetLastError();
        m_error = Text("The library %1 cannot be written: %2.").arg(path, reason);
        Utils::Log("%s: the library %ls was not saved", m_logName, m_libraryPath.c_str());
    }
    // Brings back the read state that mesh reads, Backup and the next Save depend on. A failure
    // here replaces any earlier error, as the library is then no longer usable.
    if (!m_archive->OpenForRead(m_libraryPath)) {
        m_error = Text("The library %1 cannot be opened: %2.").arg(path, m_archive->GetLastError());
        Utils::Log("%s: %s", m_logName, qPrintable(m_error));
        return false;
    }
    if (saved)
        m_error.clear();
    return saved;
}

bool LibraryArchive::Backup()
{
    // Kept in a local because each GetBackupPath call reads the clock again, and the log must name
    // the path that was tried.
    const std::wstring target = GetBackupPath();
    if (Utils::ArchiveFile* archive = GetReadableArchive(); archive && archive->SaveCopyAs(target))
        return true;
    Utils::Log("%s: no backup of the library could be written to %ls", m_logName, target.c_str());
    return false;
}

bool LibraryArchive::Import(const std::wstring& path, int mode, bool backup)
{
    // Without the asked-for copy an import that overwrites could leave nothing to go back to.
    if (backup && !Backup()) {
        Utils::Log("%s: %ls is not imported: the library could not be backed up", m_logName, path.c_str());
        return false;
    }
    std::vector<std::wstring> names;
    if (!Utils::ArchiveFile::IsArchiveFile(path)) {
        QFile file(QString::fromStdWString(path));
        if (!file.open(QIODevice::ReadOnly)) {
            Utils::Log("%s: %ls cannot be read", m_logName, path.c_str());
            return false;
        }
        QDomDocument document;
        if (!ParseCatalogue(file.readAll(), document) || !m_catalogue.ReadCatalogue(document, mode, names)) {
            Utils::Log("%s: %ls is not a catalogue of this library", m_logName, path.c_str());
            return false;
        }
        return Save();
    }
    Utils::ArchiveFile imported;
    if (!imported.OpenForRead(path)) {
        Utils::Log("%s: %ls cannot be opened", m_logName, path.c_str());
        return false;
    }
    unsigned length = 0;
    unsigned char* bytes = imported.GetFileBuffer(GetCatalogueEntryName(), length);
    if (!bytes) {
        Utils::Log("%s: %ls holds no catalogue of this library", m_logName, path.c_str());
        return false;
    }
    QDomDocument document;
    const bool loaded = ParseCatalogue(QByteArray(reinterpret_cast<const char*>(bytes), int(length)), document)
        && m_catalogue.ReadCatalogue(document, mode, names);
    // The byte array made above holds its own copy, so the buffer can go before the result is
    // tested and both outcomes release it.
    Utils::ArchiveFile::FreeBuffer(bytes);
    if (!loaded) {
        Utils::Log("%s: the catalogue of %ls is not read", m_logName, path.c_str());
        return false;
    }
    // Runs only after the records were accepted, so a rejected catalogue adds no meshes. An empty
    // name or an entry missing from the imported archive is passed over without failing the
    // import.
    for (const std::wstring& name : names) {
        unsigned meshLength = 0;
        unsigned char* mesh = name.empty() ? nullptr : imported.GetFileBuffer(name, meshLength);
        if (!mesh)
            continue;
        if (Utils::ArchiveFile* archive = GetReadableArchive())
            archive->AddFile(name, mesh, meshLength, true);
        Utils::ArchiveFile::FreeBuffer(mesh);
    }
    return Save();
}

} // namespace Zelk::Implants
