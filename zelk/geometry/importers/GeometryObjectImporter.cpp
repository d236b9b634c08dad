/*
 * Decides which format a path stands for, makes the importer for it, and explains in the user's
 * language why a file's bytes do not fit. CreateImporter, IsImportableFile and GetImportProblem
 * all start from GetFormat, which tries the suffix table and opens the file only when no entry
 * fits. GetImportProblem then reads the bytes through an ImportFile and tests them by format, most
 * closely for STL. The base class keeps what the importers share; its virtual defaults promise
 * nothing, so a format overrides just what it can do.
 */
#include "zelk/geometry/importers/GeometryObjectImporter.h"

#include "zelk/geometry/importers/ImportFile.h"
#include "zelk/geometry/importers/ImportOptions.h"
#include "zelk/geometry/importers/ObjImporter.h"
#include "zelk/geometry/importers/PlyImporter.h"
#include "zelk/geometry/importers/STLImporter.h"
#include "zelk/geometry/importers/VRMLImporter.h"

#include "zelk/meshlib/StlFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <algorithm>
#include <cstring>

namespace Zelk::Geometry::Importers {

namespace {

enum class Format { None, Obj, Ply, Stl, Wrl };

struct Suffix {
    // Lower case and with its dot: GetFormat compares it with a lowered path, and
    // GetImportSuffixes drops the first character.
    const wchar_t* text;
    Format format;
};

// The formats with an importer, in the order they are tested.
constexpr Suffix kSuffixes[]
    = { { L".obj", Format::Obj }, { L".ply", Format::Ply }, { L".stl", Format::Stl }, { L".wrl", Format::Wrl } };

bool EndsWith(const std::wstring& text, const std::wstring& end)
{
    // The sizes are compared first because the subtraction would wrap for a text shorter than the
    // end, such as "a.b" against ".obj", and compare throws on a start past the text.
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

bool StartsWithWord(const char* data, std::size_t size, const char* word, bool anyCase)
{
    std::size_t i = 0;
    while (i < size && (data[i] == ' ' || data[i] == '\t' || data[i] == '\r' || data[i] == '\n'))
        ++i;
    const std::size_t length = std::strlen(word);
    // i stops at size at the latest, so the difference cannot wrap; data with less left than the
    // word ends here, before the loop would read past it.
    if (size - i < length)
        return false;
    for (std::size_t k = 0; k < length; ++k) {
        char c = data[i + k];
        if (anyCase && c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
        if (c != word[k])
            return false;
    }
    return true;
}

// A file named without a suffix, as the desktop types it by its first bytes (its own rules for STL
// and VRML, the suite's for PLY): the desktop offers this program for it, so it is read as that.
// A binary STL has no such mark; neither has OBJ.
Format FormatByContent(const std::wstring& path)
{
    const QFileInfo info(QString::fromStdWString(path));
    // A pipe or a device is never opened here; an empty name or a folder holds no scan.
    if (!info.isFile() || info.suffix().size() > 0)
        return Format::None;
    QFile file(info.filePath());
    if (!file.open(QIODevice::ReadOnly))
        return Format::None;
    // Enough for the longest mark. White space before "solid" counts too: 59 blanks still leave
    // room for the word, 60 do not. A failed read gives no bytes and so no format.
    const QByteArray start = file.read(64);
    if (StartsWithWord(start.constData(), std::size_t(start.size()), "solid", true))
        return Format::Stl;
    if (start.startsWith("ply\n") || start.startsWith("ply\r\n"))
        return Format::Ply;
    if (start.startsWith("#VRML V2.0"))
        return Format::Wrl;
    return Format::None;
}

Format GetFormat(const std::wstring& path)
{
    std::wstring lower = path;
    // Only A to Z are lowered, whatever the locale. The path itself stays as it is for
    // FormatByContent, which has to open the file by its real name.
    std::transform(lower.begin(), lower.end(), lower.begin(),
        [](wchar_t c) { return c >= L'A' && c <= L'Z' ? wchar_t(c - L'A' + L'a') : c; });
    for (const Suffix& suffix : kSuffixes)
        if (EndsWith(lower, suffix.text))
            return suffix.format;
    return FormatByContent(path);
}

// Text STL files up to this size are parsed whole before the import; it takes well under a second.
constexpr std::size_t kThoroughStlSize = 8u << 20;

QString Tr(const char* text) { return QCoreApplication::translate("GeometryObjectImporter", text); }

// The mesh library has no translator: its refusals are looked up here, by their English words.
QString TrReaderReason(const std::string& reason)
{
    // QT_TRANSLATE_NOOP only marks the words for the translation tools. They must match the
    // reader's words exactly: a reason not in this list is shown as the reader gave it.
    static const char* const kReasons[] = {
        QT_TRANSLATE_NOOP("MeshReader", "file too short"),
        QT_TRANSLATE_NOOP("MeshReader", "file shorter than its facet count"),
        QT_TRANSLATE_NOOP("MeshReader", "text outside a solid"),
        QT_TRANSLATE_NOOP("MeshReader", "facet expected"),
        QT_TRANSLATE_NOOP("MeshReader", "bad facet normal"),
        QT_TRANSLATE_NOOP("MeshReader", "outer loop expected"),
        QT_TRANSLATE_NOOP("MeshReader", "bad vertex"),
        QT_TRANSLATE_NOOP("MeshReader", "facet end expected"),
        QT_TRANSLATE_NOOP("MeshReader", "no solid"),
    };
    for (const char* known : kReasons)
        if (reason == known)
            return QCoreApplication::translate("MeshReader", known);
    return QString::fromStdString(reason);
}

// Text formats: a file with a zero byte near its start is some other, binary, file.
bool LooksLikeText(const char* data, std::size_t size)
{
    return std::memchr(data, 0, std::min<std::size_t>(size, 4096)) == nullptr;
}

// An empty answer means no problem was found. A certain binary file is settled first by its facet
// count, without a look at its first word, since a binary header may begin with "solid" as well.
QString GetStlProblem(const char* data, std::size_t size, bool thorough)
{
    if (MeshLib::GetCertainBinaryStlFacetCount(data, size) > 0)
        return QString();
    // A 9 MiB file that begins with "solid" passes on that word alone unless thorough is set; one
    // of the same size without the word is still parsed.
    if (!thorough && size > kThoroughStlSize && StartsWithWord(data, size, "solid", true))
        return QString();
    MeshLib::StlData parsed;
    std::string reason;
    if (!MeshLib::ParseStl(data, size, parsed, &reason)) {
        const bool solid = StartsWithWord(data, size, "solid", true);
        // The file counts as text when it starts as one, or has the word and no zero byte near its
        // start; then the text reader's reason is the one to show.
        if (MeshLib::StartsAsTextStl(data, size) || (solid && LooksLikeText(data, size)))
            return Tr("the text STL file cannot be read (%1)").arg(TrReaderReason(reason));
        // Neither: why not as text, and why not as binary, which fails at once on its count.
        std::string binaryReason;
        MeshLib::ParseBinaryStl(data, size, parsed, &binaryReason);
        if (!solid)
            return Tr("not an STL file: no text STL (it does not start with \"solid\") nor a binary one (%1)")
                .arg(TrReaderReason(binaryReason));
        return Tr("not an STL file: no text STL (%1) nor a binary one (%2)")
            .arg(TrReaderReason(MeshLib::TextStlStartProblem(data, size)), TrReaderReason(binaryReason));
    }
    if (parsed.GetFacetCount() == 0)
        return Tr("the STL file holds no facet");
    return QString();
}

const ImportOptions& DefaultOptions()
{
    // Made on the first call and kept until the program ends, so GetOptions can hand out a
    // reference to it.
    static const ImportOptions options;
    return options;
}

} // namespace

// The importer keeps its own path; progress, geometry and options stay the caller's and must last
// as long as the importer uses them. Null options stand for the defaults, see GetOptions.
GeometryObjectImporter::GeometryObjectImporter(std::wstring path, Utils::Progress* progress, Geometry* geometry,
    const ImportOptions* options)
    : m_path(std::move(path)), m_progress(progress), m_geometry(geometry), m_options(options)
{
}

GeometryObjectImporter::~GeometryObjectImporter() = default;

bool GeometryObjectImporter::ImportInto(GeometryObject*) { return false; }

bool GeometryObjectImporter::GivesDistinctPositions() const { return false; }

bool GeometryObjectImporter::MakesNormals() const { return false; }

bool GeometryObjectImporter::LeavesNothingToWeld() const { return false; }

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

QString GetImportProblem(const std::wstring& path, bool thorough)
{
    const Format format = GetFormat(path);
    if (format == Format::None)
        return Tr("no importer reads files of this suffix");
    ImportFile file(QString::fromStdWString(path));
    if (!file.Open())
        return Tr("the file could not be opened");
    const char* data = file.GetData();
    const std::size_t size = file.GetSize();
    if (size == 0)
        return Tr("the file is empty");
    switch (format) {
    case Format::Stl:
        return GetStlProblem(data, size, thorough);
    case Format::Ply:
        return StartsWithWord(data, size, "ply", false) ? QString()
                                                       : Tr("not a PLY file (it does not start with \"ply\")");
    case Format::Wrl:
        return StartsWithWord(data, size, "#VRML V2.0", false)
            ? QString()
            : Tr("not a VRML 2.0 file (it does not start with \"#VRML V2.0\")");
    // OBJ has no opening mark, so the test is only whether the start is text.
    case Format::Obj:
        return LooksLikeText(data, size) ? QString() : Tr("not an OBJ file (it is not text)");
    case Format::None:
        break;
    }
    return QString();
}

} // namespace Zelk::Geometry::Importers
