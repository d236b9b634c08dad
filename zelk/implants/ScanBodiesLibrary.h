#pragma once

#include "zelk/implants/LibraryArchive.h"

#include <string>
#include <vector>

class QByteArray;
class QDomDocument;

namespace Zelk::Implants {

// One scan body of the library: who makes it, what it is, and its mesh entry in the archive.
struct ScanBody {
    std::wstring Supplier;
    std::wstring Type;
    std::wstring Name;
    std::wstring Description;
    std::wstring FileName;

    // The identity imports go by: the mesh entry's name takes no part.
    bool operator==(const ScanBody& other) const
    {
        return Supplier == other.Supplier && Type == other.Type && Name == other.Name
            && Description == other.Description;
    }
    bool operator!=(const ScanBody& other) const { return !(*this == other); }
};

// The workstation's catalogue of scan bodies, the twin of the implants library: one archive in the
// application data folder with the XML catalogue and the meshes. It is filled only by imports of
// scan-body library files. Created and loaded on first use. GUI thread only.
class ScanBodiesLibrary : private LibraryArchive::Catalogue {
public:
    enum ImportMode { OverwriteLibrary = 0, AppendSkipExisting = 1, AppendOverwriteExisting = 2 };

    static ScanBodiesLibrary* Instance();
    ~ScanBodiesLibrary() override;
    ScanBodiesLibrary(const ScanBodiesLibrary&) = delete;
    ScanBodiesLibrary& operator=(const ScanBodiesLibrary&) = delete;

    // Reads the library of another archive. For tests and a moved data folder.
    void OpenLibrary(const std::wstring& libraryPath);
    const std::wstring& GetLibraryPath() const { return m_store.GetLibraryPath(); }
    // The file and the reason when the library could not be opened or written; empty while it works.
    const QString& GetLastError() const { return m_store.GetLastError(); }

    const std::vector<ScanBody>& GetScanBodies() const { return m_scanBodies; }
    // The plain bytes of the archive entry of that name; false when there is none.
    bool GetFileBuffer(const std::wstring& name, std::string& bytes) const;

    // Reads a scan-body archive or a bare catalogue; with backup the library is first copied
    // beside itself under a time-stamped name, and a backup that cannot be written stops the
    // import. A failed import leaves the library as it was.
    bool Import(const std::wstring& path, int mode, bool backup);
    bool Save();

    // Of the last catalogue read.
    unsigned GetAddedCount() const { return m_store.Counts().added; }
    unsigned GetSkippedCount() const { return m_store.Counts().skipped; }
    unsigned GetOverwrittenCount() const { return m_store.Counts().overwritten; }

    std::wstring GetCatalogueEntryName() const { return m_store.GetCatalogueEntryName(); }
    std::wstring GetCatalogueFilePath() const { return m_store.GetCatalogueFilePath(); }
    std::wstring GetBackupPath() const { return m_store.GetBackupPath(); }

    // The records of a catalogue document in file order; false, reading nothing, when its root is
    // not "ScanBodies". Nodes that are no element (comments, text) are no records.
    static bool ReadScanBodies(const QDomDocument& document, std::vector<ScanBody>& records);

private:
    explicit ScanBodiesLibrary(const std::wstring& libraryPath);
    bool ReadCatalogue(const QDomDocument& document, int mode, std::vector<std::wstring>& meshFileNames) override;
    void WriteCatalogue(QByteArray& out) const override;
    // Whether the record is to be added; an equal one is skipped or replaced by the mode.
    bool ResolveDuplicate(const ScanBody& record, int mode);

    std::vector<ScanBody> m_scanBodies;
    LibraryArchive m_store;
};

} // namespace Zelk::Implants
