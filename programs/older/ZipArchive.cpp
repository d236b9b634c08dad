#include "programs/older/ZipArchive.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <zlib.h>

#include <cstring>
#include <vector>

namespace Older {

namespace {

constexpr quint32 kEndOfDirectory = 0x06054b50;
constexpr quint32 kDirectoryEntry = 0x02014b50;
constexpr quint32 kLocalHeader = 0x04034b50;
constexpr quint32 kUnixLinkMode = 0120000;
constexpr quint32 kUnixTypeMask = 0170000;

quint16 Read16(const QByteArray& data, qint64 at)
{
    const auto* p = reinterpret_cast<const unsigned char*>(data.constData() + at);
    return static_cast<quint16>(p[0] | (p[1] << 8));
}

quint32 Read32(const QByteArray& data, qint64 at)
{
    const auto* p = reinterpret_cast<const unsigned char*>(data.constData() + at);
    return static_cast<quint32>(p[0]) | (static_cast<quint32>(p[1]) << 8) | (static_cast<quint32>(p[2]) << 16)
        | (static_cast<quint32>(p[3]) << 24);
}

struct Entry {
    QString name;
    quint16 method = 0;
    quint32 crc = 0;
    quint32 packedSize = 0;
    quint32 size = 0;
    quint32 localOffset = 0;
    quint32 unixMode = 0;
    bool madeOnUnix = false;
};

// A relative name whose parts are all ordinary: no root, no drive, no "..".
bool IsSafeName(const QString& name)
{
    if (name.isEmpty() || name.startsWith(QLatin1Char('/')) || name.startsWith(QLatin1Char('\\'))
        || name.contains(QLatin1Char(':')) || name.contains(QChar(0)))
        return false;
    const QStringList parts = QString(name).replace(QLatin1Char('\\'), QLatin1Char('/')).split(QLatin1Char('/'));
    for (const QString& part : parts)
        if (part == QLatin1String(".."))
            return false;
    return true;
}

bool Inflate(const QByteArray& packed, quint32 size, QByteArray& out)
{
    out.resize(static_cast<int>(size));
    z_stream stream;
    std::memset(&stream, 0, sizeof stream);
    if (inflateInit2(&stream, -MAX_WBITS) != Z_OK)
        return false;
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.constData()));
    stream.avail_in = static_cast<uInt>(packed.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = size;
    const int result = inflate(&stream, Z_FINISH);
    const bool whole = result == Z_STREAM_END && stream.total_out == size;
    inflateEnd(&stream);
    return whole;
}

bool ReadDirectory(const QByteArray& data, std::vector<Entry>& entries, QString& reason)
{
    const qint64 length = data.size();
    qint64 end = -1;
    for (qint64 at = length - 22; at >= 0 && at >= length - 22 - 65535; --at) {
        if (Read32(data, at) == kEndOfDirectory) {
            end = at;
            break;
        }
    }
    if (end < 0) {
        reason = QStringLiteral("no zip directory");
        return false;
    }
    const quint16 count = Read16(data, end + 10);
    qint64 at = Read32(data, end + 16);
    for (int i = 0; i < count; ++i) {
        if (at < 0 || at + 46 > length || Read32(data, at) != kDirectoryEntry) {
            reason = QStringLiteral("a broken zip directory");
            return false;
        }
        Entry entry;
        const quint16 versionMadeBy = Read16(data, at + 4);
        const quint16 flags = Read16(data, at + 8);
        entry.method = Read16(data, at + 10);
        entry.crc = Read32(data, at + 16);
        entry.packedSize = Read32(data, at + 20);
        entry.size = Read32(data, at + 24);
        const quint16 nameLength = Read16(data, at + 28);
        const quint16 extraLength = Read16(data, at + 30);
        const quint16 commentLength = Read16(data, at + 32);
        entry.unixMode = Read32(data, at + 38) >> 16;
        entry.madeOnUnix = (versionMadeBy >> 8) == 3;
        entry.localOffset = Read32(data, at + 42);
        if (at + 46 + nameLength > length) {
            reason = QStringLiteral("a broken zip directory");
            return false;
        }
        entry.name = QString::fromUtf8(data.constData() + at + 46, nameLength);
        if (flags & 1) {
            reason = QStringLiteral("the encrypted entry \"%1\"").arg(entry.name);
            return false;
        }
        if (entry.method != 0 && entry.method != 8) {
            reason = QStringLiteral("the entry \"%1\" packed in an unknown way").arg(entry.name);
            return false;
        }
        if (!IsSafeName(entry.name)) {
            reason = QStringLiteral("the entry \"%1\" lies outside the target folder").arg(entry.name);
            return false;
        }
        if (entry.madeOnUnix && (entry.unixMode & kUnixTypeMask) == kUnixLinkMode) {
            reason = QStringLiteral("the entry \"%1\" is a link").arg(entry.name);
            return false;
        }
        entries.push_back(entry);
        at += 46 + nameLength + extraLength + commentLength;
    }
    return true;
}

bool Contents(const QByteArray& data, const Entry& entry, QByteArray& out, QString& reason)
{
    const qint64 at = entry.localOffset;
    if (at + 30 > data.size() || Read32(data, at) != kLocalHeader) {
        reason = QStringLiteral("the entry \"%1\" has no header").arg(entry.name);
        return false;
    }
    const qint64 start = at + 30 + Read16(data, at + 26) + Read16(data, at + 28);
    if (start + entry.packedSize > data.size()) {
        reason = QStringLiteral("the entry \"%1\" is cut short").arg(entry.name);
        return false;
    }
    const QByteArray packed = data.mid(static_cast<int>(start), static_cast<int>(entry.packedSize));
    if (entry.method == 0) {
        out = packed;
    } else if (!Inflate(packed, entry.size, out)) {
        reason = QStringLiteral("the entry \"%1\" cannot be unpacked").arg(entry.name);
        return false;
    }
    if (static_cast<quint32>(out.size()) != entry.size
        || crc32(0, reinterpret_cast<const Bytef*>(out.constData()), static_cast<uInt>(out.size())) != entry.crc) {
        reason = QStringLiteral("the entry \"%1\" fails its check").arg(entry.name);
        return false;
    }
    return true;
}

} // namespace

bool ZipArchive::Extract(const QString& archivePath, const QString& targetFolder, QStringList& written,
    QString& error)
{
    written.clear();
    QFile file(archivePath);
    if (!file.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("%1: %2").arg(archivePath, file.errorString());
        return false;
    }
    const QByteArray data = file.readAll();
    std::vector<Entry> entries;
    QString reason;
    if (!ReadDirectory(data, entries, reason)) {
        error = QStringLiteral("%1: %2").arg(archivePath, reason);
        return false;
    }
    // Everything is unpacked and checked in memory first, so a bad entry writes nothing.
    std::vector<QByteArray> contents(entries.size());
    for (size_t i = 0; i < entries.size(); ++i) {
        if (!entries[i].name.endsWith(QLatin1Char('/')) && !Contents(data, entries[i], contents[i], reason)) {
            error = QStringLiteral("%1: %2").arg(archivePath, reason);
            return false;
        }
    }
    const QDir target(targetFolder);
    const QString root = QFileInfo(targetFolder).canonicalFilePath() + QLatin1Char('/');
    // A folder of the target that is a link elsewhere must not carry a file out of it.
    const auto inside = [&root](const QString& folder) {
        return (QFileInfo(folder).canonicalFilePath() + QLatin1Char('/')).startsWith(root);
    };
    for (size_t i = 0; i < entries.size(); ++i) {
        const QString name = QString(entries[i].name).replace(QLatin1Char('\\'), QLatin1Char('/'));
        const QString path = target.filePath(name);
        if (name.endsWith(QLatin1Char('/'))) {
            if (!QDir().mkpath(path) || !inside(path)) {
                error = QStringLiteral("%1: cannot create the folder %2").arg(archivePath, path);
                return false;
            }
            continue;
        }
        const QString folder = QFileInfo(path).absolutePath();
        if (!QDir().mkpath(folder) || !inside(folder) || QFileInfo(path).isSymLink()) {
            error = QStringLiteral("%1: cannot write %2").arg(archivePath, path);
            return false;
        }
        QSaveFile out(path);
        if (!out.open(QIODevice::WriteOnly) || out.write(contents[i]) != contents[i].size() || !out.commit()) {
            error = QStringLiteral("%1: cannot write %2: %3").arg(archivePath, path, out.errorString());
            return false;
        }
        if (entries[i].madeOnUnix && (entries[i].unixMode & 0100))
            QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::ExeOwner | QFileDevice::ExeUser);
        written << name;
    }
    return true;
}

} // namespace Older
