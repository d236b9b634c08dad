#pragma once

#include "zelk/implants/LibraryArchive.h"

#include <memory>
#include <string>
#include <vector>

class QByteArray;
class QDomDocument;

namespace Zelk::Implants {

class ImplantDefinition;

// The workstation's catalogue of implant models: one archive in the application data folder holding
// the XML catalogue and the layers' mesh files. Created and loaded on first use; every change is
// written back at once. GUI thread only.
class ImplantsLibrary : private LibraryArchive::Catalogue {
public:
    enum ImportMode { OverwriteLibrary = 0, AppendSkipExisting = 1, AppendOverwriteExisting = 2 };

    static ImplantsLibrary* Instance();
    ~ImplantsLibrary() override;
    ImplantsLibrary(const ImplantsLibrary&) = delete;
    ImplantsLibrary& operator=(const ImplantsLibrary&) = delete;

    // Saves, then reads the library of another archive (a stand-alone catalogue beside it is taken
    // in as for the default library). For tests and a moved data folder.
    void OpenLibrary(const std::wstring& libraryPath);
    const std::wstring& GetLibraryPath() const { return m_store.GetLibraryPath(); }
    // The file and the reason when the library could not be opened or written; empty while it works.
    const QString& GetLastError() const { return m_store.GetLastError(); }

    std::size_t GetDefinitionCount() const { return m_definitions.size(); }
    // Without loading meshes: for listing and filtering. Null out of range.
    const ImplantDefinition* PeekDefinition(std::size_t index) const;
    // The library's own definition with its layers' meshes read; null out of range. Keep or change
    // a copy.
    ImplantDefinition* GetDefinition(std::size_t index);
    // The index of the first definition with that identity, or the count when none has it.
    std::size_t FindDefinition(const std::wstring& producer, const std::wstring& line, const std::wstring& name) const;
    bool Contains(const std::wstring& producer, const std::wstring& line, const std::wstring& name) const;

    // Stores a copy with its meshes, sorts by name, saves. False when the copy cannot be made or the
    // library cannot be saved (the copy then stays in the list until the next save).
    bool AddDefinition(const ImplantDefinition& definition);
    // False out of range or when the library cannot be saved; the list keeps its order.
    bool ReplaceDefinition(std::size_t index, const ImplantDefinition& definition);
    // Also drops the mesh entries no other definition uses; out of range does nothing. False when
    // the library cannot be saved.
    bool RemoveDefinition(std::size_t index);
    // Reads a library archive or a bare catalogue; with backup the library is first copied beside
    // itself under a time-stamped name, and a backup that cannot be written stops the import. False,
    // with a log line, when nothing was imported or the result cannot be saved.
    bool Import(const std::wstring& path, int mode, bool backup);
    bool ExportLibrary(const std::wstring& path);
    // A new archive with the flagged definitions (one flag per definition) and their meshes.
    bool ExportSelected(const std::wstring& path, const std::vector<bool>& selection);
    // Writes the catalogue into the archive; the file is rewritten only when an entry changed. False,
    // with a log line, when the library cannot be written.
    bool Save();

    // The neighbouring size of the same producer and line: the next body length at the same body
    // radius, or the next radius at the same length; null when there is none.
    const ImplantDefinition* GetNextLonger(const ImplantDefinition& reference) const;
    const ImplantDefinition* GetNextShorter(const ImplantDefinition& reference) const;
    const ImplantDefinition* GetNextWider(const ImplantDefinition& reference) const;
    const ImplantDefinition* GetNextNarrower(const ImplantDefinition& reference) const;

    // Of the last catalogue read.
    unsigned GetAddedCount() const { return m_store.Counts().added; }
    unsigned GetSkippedCount() const { return m_store.Counts().skipped; }
    unsigned GetOverwrittenCount() const { return m_store.Counts().overwritten; }

    // Catalogue entry name inside every library archive.
    std::wstring GetCatalogueEntryName() const { return m_store.GetCatalogueEntryName(); }
    // Beside the library: the stand-alone catalogue read when there is no archive, the time-stamped
    // backup taken before an import, and the name a taken-in stand-alone catalogue is moved to.
    std::wstring GetCatalogueFilePath() const { return m_store.GetCatalogueFilePath(); }
    std::wstring GetBackupPath() const { return m_store.GetBackupPath(); }
    std::wstring GetRetiredCataloguePath() const { return m_store.GetRetiredCataloguePath(); }

private:
    explicit ImplantsLibrary(const std::wstring& libraryPath);
    void Clear();
    bool LoadFromXml(const QDomDocument& document, int mode, std::vector<std::wstring>& meshFileNames);
    void WriteXml(QByteArray& out, const std::vector<bool>& selection) const;
    bool ReadCatalogue(const QDomDocument& document, int mode, std::vector<std::wstring>& meshFileNames) override
    {
        return LoadFromXml(document, mode, meshFileNames);
    }
    void WriteCatalogue(QByteArray& out) const override { WriteXml(out, {}); }
    void StoreMeshes(const ImplantDefinition& definition);
    // The candidate of the reference's producer and line whose measure (0 length, 1 radius) is the
    // nearest above (up) or below it, the other measure equal.
    const ImplantDefinition* GetNextSize(const ImplantDefinition& reference, int measure, bool up) const;

    std::vector<std::unique_ptr<ImplantDefinition>> m_definitions;
    LibraryArchive m_store;
};

} // namespace Zelk::Implants
