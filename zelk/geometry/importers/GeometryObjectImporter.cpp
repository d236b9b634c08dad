#include "zelk/geometry/importers/GeometryObjectImporter.h"

#include "zelk/geometry/importers/ImportOptions.h"
#include "zelk/geometry/importers/ObjImporter.h"
#include "zelk/geometry/importers/PlyImporter.h"
#include "zelk/geometry/importers/STLImporter.h"
#include "zelk/geometry/importers/VRMLImporter.h"

#include <algorithm>

namespace Zelk::Geometry::Importers {

namespace {

enum class Format { None, Obj, Ply, Stl, Wrl };

struct Suffix {
    const wchar_t* text;
    Format format;
};

// The formats with an importer, in the order they are tested.
constexpr Suffix kSuffixes[]
    = { { L".obj", Format::Obj }, { L".ply", Format::Ply }, { L".stl", Format::Stl }, { L".wrl", Format::Wrl } };

bool EndsWith(const std::wstring& text, const std::wstring& end)
{
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

Format GetFormat(const std::wstring& path)
{
    // Shorter than a dot and three letters: no suffix to test.
    if (path.size() <= 3)
        return Format::None;
    std::wstring lower = path;
    std::transform(lower.begin(), lower.end(), lower.begin(),
        [](wchar_t c) { return c >= L'A' && c <= L'Z' ? wchar_t(c - L'A' + L'a') : c; });
    for (const Suffix& suffix : kSuffixes)
        if (EndsWith(lower, suffix.text))
            return suffix.format;
    return Format::None;
}

const ImportOptions& DefaultOptions()
{
    static const ImportOptions options;
    return options;
}

} // namespace

GeometryObjectImporter::GeometryObjectImporter(std::wstring path, Utils::Progress* progress, Geometry* geometry,
    const ImportOptions* options)
    : m_path(std::move(path)), m_progress(progress), m_geometry(geometry), m_options(options)
{
}

GeometryObjectImporter::~GeometryObjectImporter() = default;

bool GeometryObjectImporter::ImportInto(GeometryObject*) { return false; }

bool GeometryObjectImporter::GivesDistinctPositions() const { return false; }

bool GeometryObjectImporter::MakesNormals() const { return false; }

const ImportOptions& GeometryObjectImporter::GetOptions() const { return m_options ? *m_options : DefaultOptions(); }

std::unique_ptr<GeometryObjectImporter> CreateImporter(const std::wstring& path, Utils::Progress* progress,
    Geometry* geometry, const ImportOptions* options)
{
    switch (GetFormat(path)) {
    case Format::Obj:
        return std::make_unique<ObjImporter>(path, progress, geometry, options);
    case Format::Ply:
        return std::make_unique<PlyImporter>(path, progress, geometry, options);
    case Format::Stl:
        return std::make_unique<STLImporter>(path, progress, geometry, options);
    case Format::Wrl:
        return std::make_unique<VRMLImporter>(path, progress, geometry, options);
    case Format::None:
        break;
    }
    return nullptr;
}

bool IsImportableFile(const std::wstring& path) { return GetFormat(path) != Format::None; }

std::vector<std::wstring> GetImportSuffixes()
{
    std::vector<std::wstring> suffixes;
    for (const Suffix& suffix : kSuffixes)
        suffixes.emplace_back(suffix.text + 1);
    return suffixes;
}

} // namespace Zelk::Geometry::Importers
