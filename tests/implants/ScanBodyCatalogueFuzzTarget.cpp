#include "ScanBodyCatalogueFuzzTarget.h"

#include "zelk/implants/ScanBodiesLibrary.h"

#include <QByteArray>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QString>

#include <unistd.h>

#include <algorithm>

namespace ZelkTest {

namespace {

QString ScanBodyScratchFolder()
{
    // Memory-backed where there is one: the catalogue is read from a file and the library saved.
    const QString shm = QStringLiteral("/dev/shm");
    const QString base = QDir(shm).exists() ? shm : QDir::tempPath();
    const QString folder = base + QStringLiteral("/zelk-scan-body-catalogue-fuzz-%1").arg(::getpid());
    QDir().mkpath(folder);
    return folder;
}

} // namespace

bool FuzzScanBodyCatalogue(const std::uint8_t* data, std::size_t size)
{
    using Zelk::Implants::ScanBodiesLibrary;
    if (qEnvironmentVariableIsEmpty("ZELK_ARCHIVE_KEY"))
        qputenv("ZELK_ARCHIVE_KEY", "00112233445566778899aabbccddeeff");
    static const QString folder = ScanBodyScratchFolder();
    ScanBodiesLibrary& library = *ScanBodiesLibrary::Instance();
    static const std::wstring libraryPath = (folder + QStringLiteral("/FuzzScanBodies.sb")).toStdWString();
    if (library.GetLibraryPath() != libraryPath)
        library.OpenLibrary(libraryPath);

    const QString path = folder + QStringLiteral("/catalogue.xml");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return true;
    file.write(reinterpret_cast<const char*>(data), qint64(size));
    file.close();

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
