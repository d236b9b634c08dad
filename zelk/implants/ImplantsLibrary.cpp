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
        if (count < 0 || unsigned(count) > ImplantLayer::kMaxSegments) {
            error = QStringLiteral("NumberOfSegments %1 outside 0 to %2").arg(text).arg(ImplantLayer::kMaxSegments);
            return false;
        }
        // Positions the file gives no value for hold 1.0; no segments, no radii either.
        layer->radiusVector.clear();
        layer->heightVector.clear();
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

bool SameIdentity(const ImplantDefinition& a, const ImplantDefinition& b)
{
    return a.producer == b.producer && a.line == b.line && a.name == b.name;
}

bool ParseDocument(const QByteArray& bytes, QDomDocument& document)
{
    QString error;
    int line = 0;
    if (document.setContent(bytes, &error, &line))
        return true;
    Utils::Log("ImplantsLibrary: catalogue not readable (%s, line %d)", error.toUtf8().constData(), line);
    return false;
}

} // namespace

ImplantsLibrary* ImplantsLibrary::Instance()
{
    static ImplantsLibrary library([] {
        const ApplicationSettings::ApplicationSettings& settings = ApplicationSettings::ApplicationSettings::Instance();
        return settings.GetApplicationDataDirectory() + settings.GetProductName() + L"Implants.il";
    }());
    return &library;
}

ImplantsLibrary::ImplantsLibrary(const std::wstring& libraryPath)
    : m_libraryPath(libraryPath)
{
    Load();
}

ImplantsLibrary::~ImplantsLibrary()
{
    Save();
    Clear();
}

std::wstring ImplantsLibrary::GetCatalogueEntryName()
{
    return ApplicationSettings::ApplicationSettings::Instance().GetProductName() + L"Implants.xml";
}

std::wstring ImplantsLibrary::GetPathStem() const
{
    std::wstring stem = m_libraryPath;
    if (stem.size() >= 3 && stem.compare(stem.size() - 3, 3, L".il") == 0)
        stem.resize(stem.size() - 3);
    return stem;
}

std::wstring ImplantsLibrary::GetCatalogueFilePath() const
{
    return GetPathStem() + L".xml";
}

std::wstring ImplantsLibrary::GetBackupPath() const
{
    return GetPathStem() + TimeStamp() + L".il";
}

std::wstring ImplantsLibrary::GetRetiredCataloguePath() const
{
    return GetPathStem() + TimeStamp() + L".xml";
}

void ImplantsLibrary::OpenLibrary(const std::wstring& libraryPath)
{
    Save();
    Clear();
    m_libraryPath = libraryPath;
    Load();
}

void ImplantsLibrary::Clear()
{
    m_definitions.clear();
    if (m_archive)
        m_archive->Close();
    m_archive.reset();
}

void ImplantsLibrary::Load()
{
    m_addedCount = m_skippedCount = m_overwrittenCount = 0;
    m_archive = std::make_unique<Utils::ArchiveFile>();
    const std::wstring catalogueFile = GetCatalogueFilePath();
    if (!Utils::FileUtils::FileExists(m_libraryPath) && Utils::FileUtils::FileExists(catalogueFile)) {
        Utils::ArchiveFile created;
        if (created.OpenForWrite(m_libraryPath) && created.AddFile(catalogueFile, GetCatalogueEntryName(), false)
            && created.Close())
            Utils::FileUtils::RenameFile(catalogueFile, GetRetiredCataloguePath());
    }
    if (!m_archive->OpenForRead(m_libraryPath)) {
        // No library yet: an archive with no entries.
        if (!Utils::FileUtils::FileExists(m_libraryPath)) {
            QDir().mkpath(QFileInfo(QString::fromStdWString(m_libraryPath)).absolutePath());
            Utils::ArchiveFile created;
            if (created.OpenForWrite(m_libraryPath))
                created.Close();
        }
        if (!m_archive->OpenForRead(m_libraryPath))
            Utils::Log("ImplantsLibrary: the library %ls cannot be opened; it starts empty", m_libraryPath.c_str());
        return;
    }
    unsigned length = 0;
    unsigned char* bytes = m_archive->GetFileBuffer(GetCatalogueEntryName(), length);
    if (!bytes)
        return;
    QDomDocument document;
    std::vector<std::wstring> names;
    if (ParseDocument(QByteArray(reinterpret_cast<const char*>(bytes), int(length)), document))
        LoadFromXml(document, OverwriteLibrary, names);
    Utils::ArchiveFile::FreeBuffer(bytes);
}

bool ImplantsLibrary::LoadFromXml(const QDomDocument& document, int mode, std::vector<std::wstring>& meshFileNames)
{
    m_addedCount = m_skippedCount = m_overwrittenCount = 0;
    const QDomElement root = document.documentElement();
    if (root.tagName() != QStringLiteral("Implants"))
        return false;
    // Every definition is read before the list changes, so a refused or failed read loses nothing.
    std::vector<std::unique_ptr<ImplantDefinition>> incoming;
    for (QDomNode node = root.firstChildElement(QStringLiteral("Implant")); !node.isNull(); node = node.nextSibling()) {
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
        const auto existing = std::find_if(m_definitions.begin(), m_definitions.end(),
            [&](const std::unique_ptr<ImplantDefinition>& d) { return SameIdentity(*d, *definition); });
        if (existing != m_definitions.end()) {
            if (mode == AppendSkipExisting) {
                ++m_skippedCount;
                continue;
            }
            if (mode == OverwriteLibrary || mode == AppendOverwriteExisting) {
                m_definitions.erase(existing);
                ++m_overwrittenCount;
            }
        }
        for (const auto& [type, part] : definition->layers)
            if (part && !part->fileName.empty())
                meshFileNames.push_back(part->fileName);
        m_definitions.push_back(std::move(definition));
        ++m_addedCount;
    }
    return true;
}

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
        for (unsigned type : kCatalogueLayers) {
            const ImplantLayer* layer = definition.GetLayer(type);
            if (!layer)
                continue;
            QDomElement element = document.createElement(QStringLiteral("Layer"));
            element.setAttribute(QStringLiteral("Type"), type);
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
    out.append("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n");
    out.append(document.toString(1).toUtf8());
}

bool ImplantsLibrary::Save()
{
    if (!m_archive || m_archive->GetMode() != Utils::ArchiveFile::ModeRead) {
        Utils::Log("ImplantsLibrary: the library %ls is not open and was not saved", m_libraryPath.c_str());
        return false;
    }
    QByteArray bytes;
    WriteXml(bytes, {});
    bool saved = m_archive->OverwriteFile(GetCatalogueEntryName(), bytes.constData(), unsigned(bytes.size()), false);
    saved = m_archive->Close() && saved;
    if (!saved)
        Utils::Log("ImplantsLibrary: the library %ls was not saved", m_libraryPath.c_str());
    if (!m_archive->OpenForRead(m_libraryPath))
        return false;
    return saved;
}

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

const ImplantDefinition* ImplantsLibrary::PeekDefinition(std::size_t index) const
{
    return index < m_definitions.size() ? m_definitions[index].get() : nullptr;
}

ImplantDefinition* ImplantsLibrary::GetDefinition(std::size_t index)
{
    if (index >= m_definitions.size())
        return nullptr;
    ImplantDefinition& definition = *m_definitions[index];
    if (!m_archive || m_archive->GetMode() != Utils::ArchiveFile::ModeRead)
        return &definition;
    for (auto& [type, layer] : definition.layers) {
        if (!layer || !layer->meshFile.empty() || layer->fileName.empty())
            continue;
        unsigned length = 0;
        if (unsigned char* bytes = m_archive->GetFileBuffer(layer->fileName, length)) {
            layer->SetMeshData(std::string(reinterpret_cast<const char*>(bytes), length));
            Utils::ArchiveFile::FreeBuffer(bytes);
        }
    }
    return &definition;
}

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

void ImplantsLibrary::StoreMeshes(const ImplantDefinition& definition)
{
    if (!m_archive || m_archive->GetMode() != Utils::ArchiveFile::ModeRead)
        return;
    for (const auto& [type, layer] : definition.layers)
        if (layer && !layer->meshFile.empty() && !layer->fileName.empty())
            m_archive->OverwriteFile(layer->fileName, layer->meshFile.data(), unsigned(layer->meshFile.size()), true);
}

bool ImplantsLibrary::AddDefinition(const ImplantDefinition& definition)
{
    std::unique_ptr<ImplantDefinition> copy(new (std::nothrow) ImplantDefinition(definition));
    if (!copy)
        return false;
    StoreMeshes(*copy);
    m_definitions.push_back(std::move(copy));
    std::sort(m_definitions.begin(), m_definitions.end(),
        [](const std::unique_ptr<ImplantDefinition>& a, const std::unique_ptr<ImplantDefinition>& b) { return a->name < b->name; });
    return Save();
}

bool ImplantsLibrary::ReplaceDefinition(std::size_t index, const ImplantDefinition& definition)
{
    if (index >= m_definitions.size())
        return false;
    *m_definitions[index] = definition;
    StoreMeshes(*m_definitions[index]);
    return Save();
}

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
        if (!shared && m_archive && m_archive->GetMode() == Utils::ArchiveFile::ModeRead)
            m_archive->RemoveFile(layer->fileName);
    }
    m_definitions.erase(m_definitions.begin() + std::ptrdiff_t(index));
    return Save();
}

bool ImplantsLibrary::Backup()
{
    const std::wstring target = GetBackupPath();
    if (m_archive && m_archive->GetMode() == Utils::ArchiveFile::ModeRead && m_archive->SaveCopyAs(target))
        return true;
    Utils::Log("ImplantsLibrary: no backup of the library could be written to %ls", target.c_str());
    return false;
}

bool ImplantsLibrary::Import(const std::wstring& path, int mode, bool backup)
{
    // Without the asked-for copy an import that overwrites could leave nothing to go back to.
    if (backup && !Backup()) {
        Utils::Log("ImplantsLibrary: %ls is not imported: the library could not be backed up", path.c_str());
        return false;
    }
    std::vector<std::wstring> names;
    if (!Utils::ArchiveFile::IsArchiveFile(path)) {
        QFile file(QString::fromStdWString(path));
        if (!file.open(QIODevice::ReadOnly)) {
            Utils::Log("ImplantsLibrary: %ls cannot be read", path.c_str());
            return false;
        }
        QDomDocument document;
        if (!ParseDocument(file.readAll(), document) || !LoadFromXml(document, mode, names)) {
            Utils::Log("ImplantsLibrary: %ls is not an implants catalogue", path.c_str());
            return false;
        }
        return Save();
    }
    Utils::ArchiveFile imported;
    if (!imported.OpenForRead(path))
        return false;
    unsigned length = 0;
    unsigned char* bytes = imported.GetFileBuffer(GetCatalogueEntryName(), length);
    if (!bytes) {
        Utils::Log("ImplantsLibrary: %ls holds no implants catalogue", path.c_str());
        return false;
    }
    QDomDocument document;
    const bool loaded = ParseDocument(QByteArray(reinterpret_cast<const char*>(bytes), int(length)), document)
        && LoadFromXml(document, mode, names);
    Utils::ArchiveFile::FreeBuffer(bytes);
    for (const std::wstring& name : names) {
        unsigned meshLength = 0;
        unsigned char* mesh = imported.GetFileBuffer(name, meshLength);
        if (!mesh)
            continue;
        if (m_archive && m_archive->GetMode() == Utils::ArchiveFile::ModeRead)
            m_archive->AddFile(name, mesh, meshLength, true);
        Utils::ArchiveFile::FreeBuffer(mesh);
    }
    if (!loaded) {
        Utils::Log("ImplantsLibrary: the catalogue of %ls is not read", path.c_str());
        return false;
    }
    return Save();
}

bool ImplantsLibrary::ExportLibrary(const std::wstring& path)
{
    return m_archive && m_archive->GetMode() == Utils::ArchiveFile::ModeRead && m_archive->SaveCopyAs(path);
}

bool ImplantsLibrary::ExportSelected(const std::wstring& path, const std::vector<bool>& selection)
{
    std::vector<bool> flags = selection;
    flags.resize(m_definitions.size(), false);
    QByteArray bytes;
    WriteXml(bytes, flags);
    Utils::ArchiveFile out;
    if (!out.OpenForWrite(path) || !out.AddFile(GetCatalogueEntryName(), bytes.constData(), unsigned(bytes.size()), false))
        return false;
    const bool canRead = m_archive && m_archive->GetMode() == Utils::ArchiveFile::ModeRead;
    for (std::size_t i = 0; i < m_definitions.size() && canRead; ++i) {
        if (!flags[i])
            continue;
        for (unsigned type : kCatalogueLayers) {
            const ImplantLayer* layer = m_definitions[i]->GetLayer(type);
            if (!layer || layer->fileName.empty())
                continue;
            unsigned length = 0;
            if (unsigned char* mesh = m_archive->GetFileBuffer(layer->fileName, length)) {
                out.AddFile(layer->fileName, mesh, length, true);
                Utils::ArchiveFile::FreeBuffer(mesh);
            }
        }
    }
    return out.Close();
}

} // namespace Zelk::Implants
