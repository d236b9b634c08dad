#include "ArchiveReaderFuzzTarget.h"

#include "zelk/utils/ArchiveFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <string>
#include <utility>
#include <vector>

namespace ZelkTest {

namespace {

using Entries = std::vector<std::pair<std::wstring, QByteArray>>;

// Every entry in archive order with its content; false when the archive does not open.
bool ReadEntries(const QString& path, Entries& entries)
{
    Zelk::Utils::ArchiveFile archive(ArchiveFuzzKey());
    if (!archive.OpenForRead(path.toStdWString()))
        return false;
    for (const std::wstring& name : archive.GetFileNames()) {
        unsigned length = 0;
        unsigned char* buffer = archive.GetFileBuffer(name, length);
        // An entry whose content cannot be read counts as empty: the copy must say the same.
        entries.emplace_back(name, buffer ? QByteArray(reinterpret_cast<const char*>(buffer), int(length)) : QByteArray());
        Zelk::Utils::ArchiveFile::FreeBuffer(buffer);
    }
    return true;
}

QString ScratchFolder()
{
    // Memory-backed where there is one: the archive is read from a file.
    const QString shm = QStringLiteral("/dev/shm");
    return QDir(shm).exists() ? shm : QDir::tempPath();
}

} // namespace

QByteArray ArchiveFuzzKey()
{
    return QByteArray::fromHex("5A17C38E219B64F03DA2770CE945B816");
}

bool FuzzArchiveReader(const std::uint8_t* data, std::size_t size)
{
    static const QString base
        = ScratchFolder() + QStringLiteral("/zelk-archive-fuzz-%1").arg(QCoreApplication::applicationPid());
    const QString path = base + QStringLiteral(".lib");
    const QString copyPath = base + QStringLiteral("-copy.lib");
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return true;
        file.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    Entries entries;
    bool kept = true;
    if (ReadEntries(path, entries)) {
        QFile::remove(copyPath);
        Zelk::Utils::ArchiveFile archive(ArchiveFuzzKey());
        // A copy that cannot be made is no broken promise; one that is made must say the same.
        if (archive.OpenForRead(path.toStdWString()) && archive.SaveCopyAs(copyPath.toStdWString())) {
            Entries copied;
            kept = ReadEntries(copyPath, copied) && copied == entries;
        }
    }
    QFile::remove(copyPath);
    QFile::remove(path);
    return kept;
}

} // namespace ZelkTest
