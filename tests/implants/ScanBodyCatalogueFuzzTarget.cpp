#include "ScanBodyCatalogueFuzzTarget.h"

#include "zelk/implants/ScanBodiesLibrary.h"
#include "tests/support/FuzzFiles.h"

#include <QByteArray>
#include <QDomDocument>
#include <QString>

#include <algorithm>

namespace ZelkTest {

bool FuzzScanBodyCatalogue(const std::uint8_t* data, std::size_t size)
{
    using Zelk::Implants::ScanBodiesLibrary;
    // The catalogue is read from a file and the library saved, both in the scratch folder.
    static const QString folder = FuzzScratchFolder();
    ScanBodiesLibrary& library = *ScanBodiesLibrary::Instance();
    static const std::wstring libraryPath = (folder + QStringLiteral("/FuzzScanBodies.sb")).toStdWString();
    if (library.GetLibraryPath() != libraryPath)
        library.OpenLibrary(libraryPath);

    const QString path = WriteFuzzFile(QStringLiteral("catalogue.xml"), FuzzBytes(data, size));

    const auto before = library.GetScanBodies();
    if (!library.Import(path.toStdWString(), ScanBodiesLibrary::AppendOverwriteExisting, false))
        return library.GetScanBodies() == before;
    // Every record of the file is in the library now, and nothing else was added.
    QDomDocument document;
    std::vector<Zelk::Implants::ScanBody> records;
    if (!document.setContent(QByteArray(reinterpret_cast<const char*>(data), int(size)))
        || !ScanBodiesLibrary::ReadScanBodies(document, records))
        return false;
    const auto& now = library.GetScanBodies();
    for (const auto& record : records)
        if (std::find(now.begin(), now.end(), record) == now.end())
            return false;
    return library.GetAddedCount() == records.size() && now.size() <= before.size() + records.size();
}

} // namespace ZelkTest
