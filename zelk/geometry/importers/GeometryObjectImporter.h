#pragma once

#include <QString>

#include <memory>
#include <string>
#include <vector>

namespace Zelk::Utils {
class Progress;
}

namespace Zelk::Geometry {
class Geometry;
class GeometryObject;
}

namespace Zelk::Geometry::Importers {

struct ImportOptions;

// Reads one model file into new scene objects. The objects get the scene as owner but are not added
// to it: the caller decides what they become and owns them. Failures give an empty list and one log
// line; nothing is thrown.
class GeometryObjectImporter {
public:
    GeometryObjectImporter(std::wstring path, Utils::Progress* progress, Geometry* geometry,
        const ImportOptions* options);
    virtual ~GeometryObjectImporter();
    GeometryObjectImporter(const GeometryObjectImporter&) = delete;
    GeometryObjectImporter& operator=(const GeometryObjectImporter&) = delete;

    virtual std::vector<GeometryObject*> Import() = 0;
    // Reads the file into an existing object; only some formats can.
    virtual bool ImportInto(GeometryObject* target);
    // True when no two vertices of an imported object hold the same position.
    virtual bool GivesDistinctPositions() const;
    // True when the importer makes the normals of ImportOptions::makeNormals.
    virtual bool MakesNormals() const;
    // True when the scene's weld (VertexWelds) would merge no vertices of the objects read last:
    // the importer searched its positions for them already.
    virtual bool LeavesNothingToWeld() const;

    const std::wstring& GetPath() const { return m_path; }

protected:
    Utils::Progress* GetProgress() const { return m_progress; }
    Geometry* GetGeometry() const { return m_geometry; }
    const ImportOptions& GetOptions() const;

private:
    std::wstring m_path;
    Utils::Progress* m_progress;
    Geometry* m_geometry;
    const ImportOptions* m_options;
};

// The importer for the path's suffix (letters compared without case), or null when no importer
// reads it. Only the suffix decides.
std::unique_ptr<GeometryObjectImporter> CreateImporter(const std::wstring& path, Utils::Progress* progress,
    Geometry* geometry, const ImportOptions* options);
// True when CreateImporter has an importer for the path's suffix.
bool IsImportableFile(const std::wstring& path);
// Why the file's bytes are not the format its suffix names, in a few words for the user in the
// user's language; empty when they may well be. Text STL files up to a few megabytes are read through, larger ones only looked
// at, unless thorough (the reader's own reason for a file it refused).
QString GetImportProblem(const std::wstring& path, bool thorough);
// The name filters of the import file dialogs, one entry per format the importers read.
std::vector<std::wstring> GetImportSuffixes();

} // namespace Zelk::Geometry::Importers
