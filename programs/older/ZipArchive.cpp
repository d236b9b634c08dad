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

void Put16(QByteArray& out, quint32 value)
{
    out.append(static_cast<char>(value & 0xFF));
    out.append(static_cast<char>((value >> 8) & 0xFF));
}

void Put32(QByteArray& out, quint32 value)
{
    Put16(out, value & 0xFFFF);
    Put16(out, value >> 16);
}

// Raw deflate of the whole buffer; false when zlib fails.
bool Deflate(const QByteArray& data, QByteArray& packed)
{
    z_stream stream {};
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        return false;
    packed.resize(static_cast<int>(deflateBound(&stream, static_cast<uLong>(data.size()))));
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.constData()));
    stream.avail_in = static_cast<uInt>(data.size());
    stream.next_out = reinterpret_cast<Bytef*>(packed.data());
    stream.avail_out = static_cast<uInt>(packed.size());
    const int result = deflate(&stream, Z_FINISH);
    packed.resize(static_cast<int>(stream.total_out));
    deflateEnd(&stream);
    return result == Z_STREAM_END;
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

bool ZipArchive::Create(const QString& archivePath, const QString& baseFolder, const QStringList& relativeFiles,
    QString& error)
{
    QByteArray body;
    QByteArray directory;
    for (const QString& relative : relativeFiles) {
        const QString name = QDir::fromNativeSeparators(relative);
        if (!IsSafeName(name)) {
            error = QStringLiteral("%1: the entry name %2 leaves the folder").arg(archivePath, relative);
            return false;
        }
        QFile file(QDir(baseFolder).filePath(name));
        if (!file.open(QIODevice::ReadOnly)) {
            error = QStringLiteral("%1: %2 cannot be read: %3").arg(archivePath, file.fileName(), file.errorString());
            return false;
        }
        const QByteArray data = file.readAll();
        if (file.error() != QFileDevice::NoError) {
            error = QStringLiteral("%1: %2 cannot be read: %3").arg(archivePath, file.fileName(), file.errorString());
            return false;
        }
        QByteArray packed;
        if (!Deflate(data, packed)) {
            error = QStringLiteral("%1: %2 cannot be packed").arg(archivePath, file.fileName());
            return false;
        }
        const QByteArray encoded = name.toUtf8();
        const quint32 crc = static_cast<quint32>(crc32(0, reinterpret_cast<const Bytef*>(data.constData()), static_cast<uInt>(data.size())));
        const quint32 offset = static_cast<quint32>(body.size());
        if (static_cast<quint64>(body.size()) + static_cast<quint64>(packed.size()) > 0xFFFF0000u) {
            error = QStringLiteral("%1: too large for a zip archive without extensions").arg(archivePath);
            return false;
        }
        Put32(body, kLocalHeader);
        Put16(body, 20);
        Put16(body, 0x0800); // UTF-8 names
        Put16(body, 8);
        Put32(body, 0); // time and date
        Put32(body, crc);
        Put32(body, static_cast<quint32>(packed.size()));
        Put32(body, static_cast<quint32>(data.size()));
        Put16(body, static_cast<quint32>(encoded.size()));
        Put16(body, 0);
        body.append(encoded);
        body.append(packed);

        Put32(directory, kDirectoryEntry);
        Put16(directory, (3u << 8) | 20u); // made on Unix
        Put16(directory, 20);
        Put16(directory, 0x0800);
        Put16(directory, 8);
        Put32(directory, 0);
        Put32(directory, crc);
        Put32(directory, static_cast<quint32>(packed.size()));
        Put32(directory, static_cast<quint32>(data.size()));
        Put16(directory, static_cast<quint32>(encoded.size()));
        Put16(directory, 0);
        Put16(directory, 0);
        Put16(directory, 0);
        Put16(directory, 0);
        Put32(directory, (0100644u) << 16);
        Put32(directory, offset);
        directory.append(encoded);
    }
    const quint32 directoryOffset = static_cast<quint32>(body.size());
    body.append(directory);
    Put32(body, kEndOfDirectory);
    Put16(body, 0);
    Put16(body, 0);
    Put16(body, static_cast<quint32>(relativeFiles.size()));
    Put16(body, static_cast<quint32>(relativeFiles.size()));
    Put32(body, static_cast<quint32>(directory.size()));
    Put32(body, directoryOffset);
    Put16(body, 0);
    QSaveFile out(archivePath);
    if (!out.open(QIODevice::WriteOnly) || out.write(body) != body.size() || !out.commit()) {
        error = QStringLiteral("%1: %2").arg(archivePath, out.errorString());
        return false;
    }
    return true;
}

} // namespace Older
