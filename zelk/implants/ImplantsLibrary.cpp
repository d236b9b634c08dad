/*
 * Keeps the implant catalogue in memory as a list of definitions, backed by an archive that
 * m_store opens, saves and imports. LoadFromXml turns catalogue XML into definitions and WriteXml
 * turns them back; mesh bytes stay in the archive until GetDefinition fetches them. A definition
 * is identified by producer, line and name, while indices are just positions in the list and shift
 * when it is edited. Adding, replacing and removing bring the archive's mesh files up to date
 * first and then save.
 */
#include "zelk/implants/ImplantsLibrary.h"

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/implants/ImplantDefinition.h"
#include "zelk/utils/ArchiveFile.h"
#include "zelk/utils/FileUtils.h"
#include "zelk/utils/Log.h"

#include <QDateTime>
#include <QDomDocument>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <new>

namespace Zelk::Implants {

namespace {

// The catalogue describes these layers; the others are built by the implant itself.
constexpr unsigned kCatalogueLayers[] = { 0, 1, 2 };

// Fills values in document order without resizing, so the caller sizes it first. Counting runs on
// across several vectors of the same name, items past the end are dropped, and an item without a
// Value takes no position: with three entries of 1.0 and the items 2.0, no Value, 1.8, the result
// is 2.0, 1.8, 1.0.
void ReadVector(const QDomElement& parent, const QString& vectorName, const QString& itemName, std::vector<double>& values)
{
    std::size_t next = 0;
    for (QDomElement vector = parent.firstChildElement(vectorName); !vector.isNull();
         vector = vector.nextSiblingElement(vectorName))
        for (QDomElement item = vector.firstChildElement(itemName); !item.isNull(); item = item.nextSiblingElement(itemName)) {
            if (!item.hasAttribute(QStringLiteral("Value")))
                continue;
            if (next < values.size())
                values[next] = item.attribute(QStringLiteral("Value")).toDouble();
            ++next;
        }
}

// False, with the reason, for a value out of the bounds of a real implant: the count sizes the
// vectors at once, the rest the mesh later.
bool ReadLayer(const QDomElement& element, ImplantDefinition& definition, QString& error)
{
    // A layer without a type, with an unreadable or negative one, or of a type the definition
    // lacks is passed over, and the catalogue is still accepted.
    if (!element.hasAttribute(QStringLiteral("Type")))
        return true;
    bool ok = false;
    const int type = element.attribute(QStringLiteral("Type")).toInt(&ok, 10);
    ImplantLayer* layer = ok && type >= 0 ? definition.GetLayer(unsigned(type)) : nullptr;
    if (!layer)
        return true;
    if (element.hasAttribute(QStringLiteral("NumberOfSegments"))) {
        const QString text = element.attribute(QStringLiteral("NumberOfSegments"));
        const int count = text.toInt(nullptr, 10);
        // The sign is tested before the cast, which would turn -1 into more than four billion
        // segments. Text that is no number reads as 0 and leaves the layer without segments.
        if (count < 0 || unsigned(count) > ImplantLayer::kMaxSegments) {
            error = QStringLiteral("NumberOfSegments %1 outside 0 to %2").arg(text).arg(ImplantLayer::kMaxSegments);
            return false;
        }
        // Positions the file gives no value for hold 1.0; no segments, no radii either.
        layer->radiusVector.clear();
        layer->heightVector.clear();
        // Sizes the vectors for the reads below: a count of 2 gives two heights and three radii.
        layer->SetNumberOfSegments(unsigned(count));
    }
    layer->offset = element.attribute(QStringLiteral("Offset")).toDouble();
    layer->fileName = element.attribute(QStringLiteral("FileName")).toStdWString();
    layer->topSegmentAngle = element.attribute(QStringLiteral("TopSegmentAngle")).toDouble();
    ReadVector(element, QStringLiteral("RadiusVector"), QStringLiteral("RadiusVectorItem"), layer->radiusVector);
    ReadVector(element, QStringLiteral("HeightVector"), QStringLiteral("HeightVectorItem"), layer->heightVector);
    std::string reason;
    if (!layer->HasReadableProfile(reason)) {
        error = QStringLiteral("layer %1: %2").arg(type).arg(QString::fromStdString(reason));
        return false;
    }
    return true;
}

// Exact, case-sensitive comparison; colour, offset and layers play no part, so a definition with a
// changed profile still counts as the same implant.
bool SameIdentity(const ImplantDefinition& a, const ImplantDefinition& b)
{
    return a.producer == b.producer && a.line == b.line && a.name == b.name;
}

} // namespace

ImplantsLibrary* ImplantsLibrary::Instance()
{
    // Built on the first call, which also fixes the path: later changes to the settings do not
    // move the library. It is destroyed at program exit, and its destructor saves.
    static ImplantsLibrary library([] {
        const ApplicationSettings::ApplicationSettings& settings = ApplicationSettings::ApplicationSettings::Instance();
        return settings.GetApplicationDataDirectory() + settings.GetProductName() + L"Implants.il";
    }());
    return &library;
}

ImplantsLibrary::ImplantsLibrary(const std::wstring& libraryPath)
    : m_store(*this, L".il", L"Implants.xml", "ImplantsLibrary")
{
    // The store received a reference to this object while it was still being constructed, so
    // opening waits for the body, when all members exist.
    m_store.Open(libraryPath);
}

ImplantsLibrary::~ImplantsLibrary()
{
    // Saving must come first, since Clear empties the list and closes the store.
    Save();
    Clear();
}

void ImplantsLibrary::OpenLibrary(const std::wstring& libraryPath)
{
    Save();
    Clear();
    m_store.Open(libraryPath);
}

// Destroys the definitions, so pointers obtained earlier from PeekDefinition, GetDefinition or the
// GetNext functions dangle afterwards.
void ImplantsLibrary::Clear()
{
    m_definitions.clear();
    m_store.Close();
}

// Reads the catalogue in two passes: first all definitions into a separate list, then the merge by
// mode. With A and B in the library and B and C in the document, AppendSkipExisting ends with A,
// B, C (1 added, 1 skipped), AppendOverwriteExisting with A, new B, C (2 added, 1 overwritten) and
// OverwriteLibrary with new B, C (2 added, 0 overwritten). The mesh file names of the definitions
// taken over are appended to meshFileNames; a skipped one contributes none.
bool ImplantsLibrary::LoadFromXml(const QDomDocument& document, int mode, std::vector<std::wstring>& meshFileNames)
{
    // A reference into the store, reset before the first check, so a refused document leaves zeros
    // and not the counts of the previous import.
    ImportCounts& counts = m_store.Counts();
    counts = {};
    const QDomElement root = document.documentElement();
    if (root.tagName() != QStringLiteral("Implants"))
        return false;
    // Every definition is read before the list changes, so a refused or failed read loses nothing.
    std::vector<std::unique_ptr<ImplantDefinition>> incoming;
    for (QDomNode node = root.firstChildElement(QStringLiteral("Implant")); !node.isNull(); node = node.nextSibling()) {
        // The walk goes from node to node, so comments and text between the elements turn up here
        // too and are passed over.
        const QDomElement element = node.toElement();
        if (element.isNull())
            continue;
        std::unique_ptr<ImplantDefinition> definition(new (std::nothrow) ImplantDefinition);
        if (!definition) {
            Utils::Log("LoadFromXml() memory error (0)");
            return false;
        }
        definition->name = element.attribute(QStringLiteral("Name")).toStdWString();
        definition->producer = element.attribute(QStringLiteral("Producer")).toStdWString();
        definition->line = element.attribute(QStringLiteral("Line")).toStdWString();
        // WriteXml stores the colour as an unsigned 32-bit number; values above 2147483647 would
        // not fit an int, hence the detour through 64 bits.
        if (element.hasAttribute(QStringLiteral("Color")))
            definition->color.SetFromRGB(std::uint32_t(element.attribute(QStringLiteral("Color")).toLongLong(nullptr, 10)));
        definition->color.a = 1.0f;
        definition->boneLevelOffset = element.attribute(QStringLiteral("BoneLevelOffset")).toDouble();
        QString error;
        if (!std::isfinite(definition->boneLevelOffset))
            error = QStringLiteral("BoneLevelOffset is not a number");
        QDomNode layer = element.firstChildElement(QStringLiteral("Layer"));
        for (; !layer.isNull() && error.isEmpty(); layer = layer.nextSibling())
            if (layer.isElement() && !ReadLayer(layer.toElement(), *definition, error))
                break;
        if (!error.isEmpty()) {
            Utils::Log("ImplantsLibrary: the catalogue is refused: implant '%ls': %s", definition->name.c_str(),
                error.toUtf8().constData());
            return false;
        }
        incoming.push_back(std::move(definition));
    }
    if (mode == OverwriteLibrary)
        m_definitions.clear();
    for (std::unique_ptr<ImplantDefinition>& definition : incoming) {
        // Definitions merged earlier in this loop are searched as well, so duplicates inside one
        // document follow the mode too: under OverwriteLibrary the later of two wins, counted as 2
        // added and 1 overwritten.
        const auto existing = std::find_if(m_definitions.begin(), m_definitions.end(),
            [&](const std::unique_ptr<ImplantDefinition>& d) { return SameIdentity(*d, *definition); });
        if (existing != m_definitions.end()) {
            if (mode == AppendSkipExisting) {
                ++counts.skipped;
                continue;
            }
            if (mode == OverwriteLibrary || mode == AppendOverwriteExisting) {
                // The replacement does not take over this position but goes to the end of the
                // list.
                m_definitions.erase(existing);
                ++counts.overwritten;
            }
        }
        // Must happen before the move below, which leaves definition null. A file named by two
        // layers is listed twice.
        for (const auto& [type, part] : definition->layers)
            if (part && !part->fileName.empty())
                meshFileNames.push_back(part->fileName);
        m_definitions.push_back(std::move(definition));
        ++counts.added;
    }
    return true;
}

// Appends the catalogue to out. Definitions beyond the end of selection are written, so an empty
// selection means the whole list.
void ImplantsLibrary::WriteXml(QByteArray& out, const std::vector<bool>& selection) const
{
    QDomDocument document(QStringLiteral("Implants"));
    QDomElement root = document.createElement(QStringLiteral("Implants"));
    document.appendChild(root);
    const bool boneLevel = ApplicationSettings::ApplicationSettings::Instance().IsBoneLevelOffsetEnabled();
    for (std::size_t i = 0; i < m_definitions.size(); ++i) {
        if (i < selection.size() && !selection[i])
            continue;
        const ImplantDefinition& definition = *m_definitions[i];
        QDomElement implant = document.createElement(QStringLiteral("Implant"));
        implant.setAttribute(QStringLiteral("Name"), QString::fromStdWString(definition.name));
        implant.setAttribute(QStringLiteral("Producer"), QString::fromStdWString(definition.producer));
        implant.setAttribute(QStringLiteral("Line"), QString::fromStdWString(definition.line));
        implant.setAttribute(QStringLiteral("Color"), uint(definition.color.GetRGB()));
        if (boneLevel)
            implant.setAttribute(QStringLiteral("BoneLevelOffset"), definition.boneLevelOffset);
        // Other layer types are not stored, even when the definition carries them.
        for (unsigned type : kCatalogueLayers) {
            const ImplantLayer* layer = definition.GetLayer(type);
            if (!layer)
                continue;
            QDomElement element = document.createElement(QStringLiteral("Layer"));
            element.setAttribute(QStringLiteral("Type"), type);
            // ReadLayer sizes its vectors from this number and drops values beyond it, so it has
            // to agree with the vectors written below: n heights and n + 1 radii.
            element.setAttribute(QStringLiteral("NumberOfSegments"), uint(layer->numberOfSegments));
            element.setAttribute(QStringLiteral("Offset"), layer->offset);
            element.setAttribute(QStringLiteral("FileName"), QString::fromStdWString(layer->fileName));
            element.setAttribute(QStringLiteral("TopSegmentAngle"), layer->topSegmentAngle);
            QDomElement radii = document.createElement(QStringLiteral("RadiusVector"));
            for (double r : layer->radiusVector) {
                QDomElement item = document.createElement(QStringLiteral("RadiusVectorItem"));
                item.setAttribute(QStringLiteral("Value"), r);
                radii.appendChild(item);
            }
            QDomElement heights = document.createElement(QStringLiteral("HeightVector"));
            for (double h : layer->heightVector) {
                QDomElement item = document.createElement(QStringLiteral("HeightVectorItem"));
                item.setAttribute(QStringLiteral("Value"), h);
                heights.appendChild(item);
            }
            element.appendChild(radii);
            element.appendChild(heights);
            implant.appendChild(element);
        }
        root.appendChild(implant);
    }
    // The DOM document has no XML declaration of its own. The encoding named here has to match the
    // toUtf8 conversion of the next line.
    out.append("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n");
    out.append(document.toString(1).toUtf8());
}

bool ImplantsLibrary::Save() { return m_store.Save(); }

// Finds the nearest size within the same producer and line: measure 0 compares body length, any
// other value the largest radius. From a body of length 10 and radius 2.0, going up in length
// among 13/2.0, 11.5/2.0 and 11/2.25 gives 11.5; the 11 is out because its radius differs. Null
// when the reference has no body or nothing fits. The reference itself can't be returned, as the
// value must be strictly beyond its own.
const ImplantDefinition* ImplantsLibrary::GetNextSize(const ImplantDefinition& reference, int measure, bool up) const
{
    const ImplantLayer* own = reference.GetLayer(0);
    if (!own)
        return nullptr;
    const auto measures = [](const ImplantLayer& body) { return std::make_pair(body.GetLength(), body.GetMaxRadius()); };
    const std::pair<double, double> mine = measures(*own);
    const ImplantDefinition* best = nullptr;
    double bestValue = 0.0;
    for (const auto& candidate : m_definitions) {
        const ImplantLayer* body = candidate->GetLayer(0);
        if (!body || candidate->producer != reference.producer || candidate->line != reference.line)
            continue;
        const std::pair<double, double> theirs = measures(*body);
        const double value = measure == 0 ? theirs.first : theirs.second;
        const double from = measure == 0 ? mine.first : mine.second;
        // The other measure must be exactly the same.
        if ((measure == 0 ? theirs.second != mine.second : theirs.first != mine.first) || (up ? value <= from : value >= from))
            continue;
        // Keeps the candidate closest to the reference: the smallest of the larger values, or the
        // largest of the smaller ones. On a tie the one earlier in the list stays.
        if (!best || (up ? value < bestValue : value > bestValue)) {
            best = candidate.get();
            bestValue = value;
        }
    }
    return best;
}

const ImplantDefinition* ImplantsLibrary::GetNextLonger(const ImplantDefinition& reference) const
{
    return GetNextSize(reference, 0, true);
}

const ImplantDefinition* ImplantsLibrary::GetNextShorter(const ImplantDefinition& reference) const
{
    return GetNextSize(reference, 0, false);
}

const ImplantDefinition* ImplantsLibrary::GetNextWider(const ImplantDefinition& reference) const
{
    return GetNextSize(reference, 1, true);
}

const ImplantDefinition* ImplantsLibrary::GetNextNarrower(const ImplantDefinition& reference) const
{
    return GetNextSize(reference, 1, false);
}

// Does not touch the archive, so layers may name a mesh file while their meshFile is still empty;
// GetDefinition is the call that fills them.
const ImplantDefinition* ImplantsLibrary::PeekDefinition(std::size_t index) const
{
    return index < m_definitions.size() ? m_definitions[index].get() : nullptr;
}

// Returns the definition with its mesh bytes fetched from the archive. Layers that already hold
// bytes are left alone, so repeated calls don't read them again. Without a readable archive the
// definition comes back as it is, and a mesh that can't be fetched stays empty and is tried again
// on the next call.
ImplantDefinition* ImplantsLibrary::GetDefinition(std::size_t index)
{
    if (index >= m_definitions.size())
        return nullptr;
    ImplantDefinition& definition = *m_definitions[index];
    Utils::ArchiveFile* archive = m_store.GetReadableArchive();
    if (!archive)
        return &definition;
    for (auto& [type, layer] : definition.layers) {
        if (!layer || !layer->meshFile.empty() || layer->fileName.empty())
            continue;
        unsigned length = 0;
        if (unsigned char* bytes = archive->GetFileBuffer(layer->fileName, length)) {
            // The string takes its own copy, with an explicit length because mesh data may contain
            // zero bytes; only then may the buffer be given back.
            layer->SetMeshData(std::string(reinterpret_cast<const char*>(bytes), length));
            Utils::ArchiveFile::FreeBuffer(bytes);
        }
    }
    return &definition;
}

// The list's size stands for "not found", so compare the result with it before using it as an
// index.
std::size_t ImplantsLibrary::FindDefinition(
    const std::wstring& producer, const std::wstring& line, const std::wstring& name) const
{
    for (std::size_t i = 0; i < m_definitions.size(); ++i) {
        const ImplantDefinition& d = *m_definitions[i];
        if (d.producer == producer && d.line == line && d.name == name)
            return i;
    }
    return m_definitions.size();
}

bool ImplantsLibrary::Contains(const std::wstring& producer, const std::wstring& line, const std::wstring& name) const
{
    return FindDefinition(producer, line, name) < m_definitions.size();
}

// Writes just the layers that have both bytes and a file name. A mesh not yet fetched has no bytes
// here, and its archive entry is left as it is instead of being overwritten with nothing.
// Definitions naming the same file share one entry, so new bytes reach all of them.
void ImplantsLibrary::StoreMeshes(const ImplantDefinition& definition)
{
    Utils::ArchiveFile* archive = m_store.GetReadableArchive();
    if (!archive)
        return;
    for (const auto& [type, layer] : definition.layers)
        if (layer && !layer->meshFile.empty() && !layer->fileName.empty())
            archive->OverwriteFile(layer->fileName, layer->meshFile.data(), unsigned(layer->meshFile.size()), true);
}

// Stores a copy, so the caller keeps its own definition. There is no test for an existing
// identity; Contains answers that beforehand.
bool ImplantsLibrary::AddDefinition(const ImplantDefinition& definition)
{
    std::unique_ptr<ImplantDefinition> copy(new (std::nothrow) ImplantDefinition(definition));
    if (!copy)
        return false;
    StoreMeshes(*copy);
    m_definitions.push_back(std::move(copy));
    // Indices obtained before this call may now refer to other definitions. Pointers remain valid,
    // because sorting moves the owning pointers and not the definitions.
    std::sort(m_definitions.begin(), m_definitions.end(),
        [](const std::unique_ptr<ImplantDefinition>& a, const std::unique_ptr<ImplantDefinition>& b) { return a->name < b->name; });
    return Save();
}

// Assigns into the existing object, so its address and index stay the same. The list is not sorted
// again, and a renamed definition keeps its place.
bool ImplantsLibrary::ReplaceDefinition(std::size_t index, const ImplantDefinition& definition)
{
    if (index >= m_definitions.size())
        return false;
    *m_definitions[index] = definition;
    StoreMeshes(*m_definitions[index]);
    return Save();
}

// Removes the definition and those of its mesh files that no other definition names. If two
// definitions use the same file, removing the first keeps it and removing the second deletes it.
// An index outside the list counts as already removed and gives true without saving.
bool ImplantsLibrary::RemoveDefinition(std::size_t index)
{
    if (index >= m_definitions.size())
        return true;
    const ImplantDefinition& removed = *m_definitions[index];
    for (const auto& [type, layer] : removed.layers) {
        if (!layer || layer->fileName.empty())
            continue;
        bool shared = false;
        for (std::size_t i = 0; i < m_definitions.size() && !shared; ++i)
            if (i != index)
                for (const auto& [otherType, other] : m_definitions[i]->layers)
                    if (other && other->fileName == layer->fileName) {
                        shared = true;
                        break;
                    }
        if (Utils::ArchiveFile* archive = m_store.GetReadableArchive(); archive && !shared)
            archive->RemoveFile(layer->fileName);
    }
    // Erased only now, because removed refers to this element during the loop above.
    m_definitions.erase(m_definitions.begin() + std::ptrdiff_t(index));
    return Save();
}

bool ImplantsLibrary::Import(const std::wstring& path, int mode, bool backup)
{
    return m_store.Import(path, mode, backup);
}

// Copies the open archive as it stands; the list in memory is not written out first, so changes
// made through a GetDefinition pointer are included only after a Save.
bool ImplantsLibrary::ExportLibrary(const std::wstring& path)
{
    Utils::ArchiveFile* archive = m_store.GetReadableArchive();
    return archive && archive->SaveCopyAs(path);
}

bool ImplantsLibrary::ExportSelected(const std::wstring& path, const std::vector<bool>& selection)
{
    std::vector<bool> flags = selection;
    // Missing flags mean "not selected" here, the opposite of WriteXml, so the vector is padded
    // first: with three definitions, { true } becomes { true, false, false }.
    flags.resize(m_definitions.size(), false);
    QByteArray bytes;
    WriteXml(bytes, flags);
    Utils::ArchiveFile out;
    if (!out.OpenForWrite(path) || !out.AddFile(GetCatalogueEntryName(), bytes.constData(), unsigned(bytes.size()), false))
        return false;
    // Meshes are copied from archive to archive and need not be loaded into the definitions.
    // Without a readable source archive the export holds the catalogue alone, and a mesh that
    // can't be read is left out while the rest goes on.
    Utils::ArchiveFile* archive = m_store.GetReadableArchive();
    for (std::size_t i = 0; i < m_definitions.size() && archive; ++i) {
        if (!flags[i])
            continue;
        for (unsigned type : kCatalogueLayers) {
            const ImplantLayer* layer = m_definitions[i]->GetLayer(type);
            if (!layer || layer->fileName.empty())
                continue;
            unsigned length = 0;
            if (unsigned char* mesh = archive->GetFileBuffer(layer->fileName, length)) {
                out.AddFile(layer->fileName, mesh, length, true);
                Utils::ArchiveFile::FreeBuffer(mesh);
            }
        }
    }
    return out.Close();
}

} // namespace Zelk::Implants
