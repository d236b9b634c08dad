#pragma once

#include <QString>

#include <memory>
#include <string>
#include <vector>

class QByteArray;
class QDomDocument;

namespace Zelk::Utils {
class ArchiveFile;
}

namespace Zelk::Implants {

// What a catalogue read reports: records added, skipped as already there, and replaced.
struct ImportCounts {
    unsigned added = 0;
    unsigned skipped = 0;
    unsigned overwritten = 0;
};

// The archive half of a workstation library: one archive file holding the XML catalogue and the
// mesh entries, its stand-alone catalogue taken in when there is no archive yet, the time-stamped
// backup before an import, saving, and the archive side of an import. The library that owns it
// reads and writes its own catalogue format through the two callbacks. GUI thread only.
class LibraryArchive {
public:
    class Catalogue {
    public:
        virtual ~Catalogue() = default;
        // Reads the document into the library by the import mode, appending the mesh entries the
        // records added need; false leaves the library as it was.
        virtual bool ReadCatalogue(const QDomDocument& document, int mode, std::vector<std::wstring>& meshFileNames) = 0;
        // The catalogue of every record.
        virtual void WriteCatalogue(QByteArray& out) const = 0;
    };

    // The extension is the archive's (".il"); the entry suffix follows the product name in the
    // catalogue entry's name ("Implants.xml"); the log name starts every log line.
    LibraryArchive(Catalogue& catalogue, std::wstring extension, std::wstring entrySuffix, const char* logName);
    ~LibraryArchive();
    LibraryArchive(const LibraryArchive&) = delete;
    LibraryArchive& operator=(const LibraryArchive&) = delete;

    // Opens the archive at the path (made empty when there is none) and reads its catalogue in
    // mode 0; a stand-alone catalogue beside a missing archive is first moved into a new one. An
    // archive that cannot be made or opened leaves the library empty and GetLastError set.
    void Open(const std::wstring& libraryPath);
    void Close();
    const std::wstring& GetLibraryPath() const { return m_libraryPath; }
    // The archive while it is open for reading between operations, else null.
    Utils::ArchiveFile* GetReadableArchive() const;

    // Writes the catalogue into the archive; the file is rewritten only when an entry changed.
    bool Save();
    // Copies the archive to the time-stamped backup path.
    bool Backup();
    // Reads a library archive or a bare catalogue (which brings no meshes); with backup a backup
    // that cannot be written stops the import. The meshes of the records read are copied in,
    // compressed, only when the catalogue was read. False, with a log line, when nothing was
    // imported or the result cannot be saved.
    bool Import(const std::wstring& path, int mode, bool backup);
    // Parses catalogue bytes, logging why they are not readable.
    bool ParseCatalogue(const QByteArray& bytes, QDomDocument& document) const;

    // The file and the reason when the last open or save failed, in words for the user; empty
    // while the library is open and written.
    const QString& GetLastError() const { return m_error; }

    ImportCounts& Counts() { return m_counts; }
    const ImportCounts& Counts() const { return m_counts; }

    // The catalogue entry's name inside every archive of this library.
    std::wstring GetCatalogueEntryName() const;
    std::wstring GetCatalogueFilePath() const;
    std::wstring GetBackupPath() const;
    std::wstring GetRetiredCataloguePath() const;

private:
    // The library path without its extension.
    std::wstring GetPathStem() const;

    Catalogue& m_catalogue;
    std::wstring m_extension;
    std::wstring m_entrySuffix;
    const char* m_logName;
    std::wstring m_libraryPath;
    std::unique_ptr<Utils::ArchiveFile> m_archive;
    ImportCounts m_counts;
    QString m_error;
};

} // namespace Zelk::Implants
