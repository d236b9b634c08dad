/*
 * Keeps a list of scan bodies in step with an archive on disk. LibraryArchive does the file work
 * and reaches this class through the Catalogue interface: ReadCatalogue turns a parsed XML
 * document into records, WriteCatalogue turns the records back into XML. In between,
 * ResolveDuplicate decides by the import mode what happens to a record already listed. The list
 * and the counters of m_store change together, so the counts describe the last catalogue read.
 */
#include "zelk/implants/ScanBodiesLibrary.h"

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/utils/ArchiveFile.h"

#include <QDomDocument>

#include <algorithm>

namespace Zelk::Implants {

namespace {

const QString kRoot = QStringLiteral("ScanBodies");
const QString kRecord = QStringLiteral("ScanBody");

} // namespace

ScanBodiesLibrary* ScanBodiesLibrary::Instance()
{
    // The path is worked out once, on the first call; later changes of the settings do not move
    // the library, OpenLibrary does.
    static ScanBodiesLibrary library([] {
        const ApplicationSettings::ApplicationSettings& settings = ApplicationSettings::ApplicationSettings::Instance();
        return settings.GetApplicationDataDirectory() + settings.GetProductName() + L"ScanBodies.sb";
    }());
    return &library;
}

ScanBodiesLibrary::ScanBodiesLibrary(const std::wstring& libraryPath)
    : m_store(*this, L".sb", L"ScanBodies.xml", "ScanBodiesLibrary")
{
    // Opening waits for the body: m_scanBodies is then built and a virtual call on this object
    // reaches the overrides of this class.
    m_store.Open(libraryPath);
}

// Every import that changes the library saves it: nothing to write at exit.
ScanBodiesLibrary::~ScanBodiesLibrary() = default;

void ScanBodiesLibrary::OpenLibrary(const std::wstring& libraryPath)
{
    m_scanBodies.clear();
    m_store.Open(libraryPath);
}

bool ScanBodiesLibrary::GetFileBuffer(const std::wstring& name, std::string& bytes) const
{
    Utils::ArchiveFile* archive = m_store.GetReadableArchive();
    unsigned length = 0;
    unsigned char* buffer = archive && !name.empty() ? archive->GetFileBuffer(name, length) : nullptr;
    if (!buffer)
        return false;
    // The bytes are copied before the archive's buffer goes back through FreeBuffer. On failure
    // the caller's string keeps its old content.
    bytes.assign(reinterpret_cast<const char*>(buffer), length);
    Utils::ArchiveFile::FreeBuffer(buffer);
    return true;
}

bool ScanBodiesLibrary::Import(const std::wstring& path, int mode, bool backup)
{
    return m_store.Import(path, mode, backup);
}

bool ScanBodiesLibrary::Save() { return m_store.Save(); }

bool ScanBodiesLibrary::ReadScanBodies(const QDomDocument& document, std::vector<ScanBody>& records)
{
    const QDomElement root = document.documentElement();
    if (root.tagName() != kRoot)
        return false;
    for (QDomNode node = root.firstChildElement(kRecord); !node.isNull(); node = node.nextSibling()) {
        const QDomElement element = node.toElement();
        if (element.isNull())
            continue;
        // A missing attribute reads as an empty string, so an incomplete record is still taken.
        records.push_back({ element.attribute(QStringLiteral("Supplier")).toStdWString(),
            element.attribute(QStringLiteral("Type")).toStdWString(),
            element.attribute(QStringLiteral("Name")).toStdWString(),
            element.attribute(QStringLiteral("Description")).toStdWString(),
            element.attribute(QStringLiteral("FileName")).toStdWString() });
    }
    return true;
}

bool ScanBodiesLibrary::ResolveDuplicate(const ScanBody& record, int mode)
{
    // Equality leaves FileName out, so the same body with another mesh name counts as a duplicate.
    const auto existing = std::find(m_scanBodies.begin(), m_scanBodies.end(), record);
    if (mode == AppendSkipExisting) {
        if (existing == m_scanBodies.end())
            return true;
        ++m_store.Counts().skipped;
        return false;
    }
    if (mode != OverwriteLibrary && mode != AppendOverwriteExisting)
        return true;
    // After OverwriteLibrary has emptied the list, a match can only come from the same file. Two
    // equal records there leave one, the later, with added at 2 and overwritten at 1.
    if (existing != m_scanBodies.end()) {
        m_scanBodies.erase(existing);
        ++m_store.Counts().overwritten;
    }
    return true;
}

bool ScanBodiesLibrary::ReadCatalogue(const QDomDocument& document, int mode, std::vector<std::wstring>& meshFileNames)
{
    m_store.Counts() = {};
    // The records are read before the list changes, so a refused catalogue loses nothing.
    std::vector<ScanBody> incoming;
    if (!ReadScanBodies(document, incoming))
        return false;
    if (mode == OverwriteLibrary)
        m_scanBodies.clear();
    for (ScanBody& record : incoming) {
        if (!ResolveDuplicate(record, mode))
            continue;
        // The name is taken first, because the move on the next line empties the record.
        meshFileNames.push_back(record.FileName);
        m_scanBodies.push_back(std::move(record));
        ++m_store.Counts().added;
    }
    return true;
}

void ScanBodiesLibrary::WriteCatalogue(QByteArray& out) const
{
    QDomDocument document(kRoot);
    QDomElement root = document.createElement(kRoot);
    document.appendChild(root);
    for (const ScanBody& record : m_scanBodies) {
        QDomElement element = document.createElement(kRecord);
        element.setAttribute(QStringLiteral("Supplier"), QString::fromStdWString(record.Supplier));
        element.setAttribute(QStringLiteral("Type"), QString::fromStdWString(record.Type));
        element.setAttribute(QStringLiteral("Name"), QString::fromStdWString(record.Name));
        element.setAttribute(QStringLiteral("Description"), QString::fromStdWString(record.Description));
        element.setAttribute(QStringLiteral("FileName"), QString::fromStdWString(record.FileName));
        root.appendChild(element);
    }
    // The tree holds no XML declaration, so it is written by hand; its encoding must match the
    // toUtf8 below.
    out.append("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n");
    out.append(document.toString(1).toUtf8());
}

} // namespace Zelk::Implants
