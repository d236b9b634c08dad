#include "programs/older/ZipArchive.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSet>
#include <QTemporaryDir>

#include <zlib.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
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

// The central directory, found from the end record within the last 64 kB of the file.
bool ReadDirectory(QFile& file, std::vector<Entry>& entries, QString& reason)
{
    const qint64 length = file.size();
    const qint64 tailStart = std::max<qint64>(0, length - 22 - 65535);
    QByteArray tail;
    if (file.seek(tailStart))
        tail = file.read(length - tailStart);
    qint64 end = -1;
    for (qint64 at = tail.size() - 22; at >= 0; --at) {
        if (Read32(tail, at) == kEndOfDirectory) {
            end = at;
            break;
        }
    }
    if (end < 0) {
        reason = QStringLiteral("no zip directory");
        return false;
    }
    const quint16 count = Read16(tail, end + 10);
    const qint64 directorySize = Read32(tail, end + 12);
    const qint64 directoryOffset = Read32(tail, end + 16);
    QByteArray data;
    if (directoryOffset + directorySize > tailStart + end || !file.seek(directoryOffset)
        || (data = file.read(directorySize)).size() != directorySize) {
        reason = QStringLiteral("a broken zip directory");
        return false;
    }
    const qint64 size = data.size();
    qint64 at = 0;
    for (int i = 0; i < count; ++i) {
        if (at + 46 > size || Read32(data, at) != kDirectoryEntry) {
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
        if (at + 46 + nameLength > size) {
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

constexpr qint64 kUnpackBlock = 1 << 20;

// Unpacks one entry into out a block at a time (input and output of kUnpackBlock bytes each, kept
// from entry to entry), checking its size and CRC on the way.
bool UnpackEntry(QFile& archive, const Entry& entry, QFile& out, std::vector<char>& input, std::vector<char>& output,
    QString& reason)
{
    const qint64 at = entry.localOffset;
    QByteArray header;
    if (!archive.seek(at) || (header = archive.read(30)).size() != 30 || Read32(header, 0) != kLocalHeader) {
        reason = QStringLiteral("the entry \"%1\" has no header").arg(entry.name);
        return false;
    }
    const qint64 start = at + 30 + Read16(header, 26) + Read16(header, 28);
    if (start + entry.packedSize > archive.size() || !archive.seek(start)) {
        reason = QStringLiteral("the entry \"%1\" is cut short").arg(entry.name);
        return false;
    }
    z_stream stream;
    std::memset(&stream, 0, sizeof stream);
    if (entry.method == 8 && inflateInit2(&stream, -MAX_WBITS) != Z_OK) {
        reason = QStringLiteral("the entry \"%1\" cannot be unpacked").arg(entry.name);
        return false;
    }
    uLong crc = crc32(0, nullptr, 0);
    quint64 produced = 0;
    qint64 left = entry.packedSize;
    bool ended = entry.method == 0;
    bool ok = true;
    auto put = [&](const char* data, qint64 count) {
        crc = crc32(crc, reinterpret_cast<const Bytef*>(data), static_cast<uInt>(count));
        produced += static_cast<quint64>(count);
        if (produced > entry.size || out.write(data, count) != count)
            ok = false;
    };
    while (ok && left > 0) {
        const qint64 got = archive.read(input.data(), std::min<qint64>(left, static_cast<qint64>(input.size())));
        if (got <= 0) {
            ok = false;
            break;
        }
        left -= got;
        if (entry.method == 0) {
            put(input.data(), got);
            continue;
        }
        stream.next_in = reinterpret_cast<Bytef*>(input.data());
        stream.avail_in = static_cast<uInt>(got);
        // A full output block may leave more to come from input already taken in.
        do {
            stream.next_out = reinterpret_cast<Bytef*>(output.data());
            stream.avail_out = static_cast<uInt>(output.size());
            const int result = inflate(&stream, Z_NO_FLUSH);
            if (result != Z_OK && result != Z_STREAM_END) {
                ok = result == Z_BUF_ERROR;
                break;
            }
            put(output.data(), static_cast<qint64>(output.size() - stream.avail_out));
            ended = result == Z_STREAM_END;
        } while (ok && !ended && (stream.avail_in > 0 || stream.avail_out == 0));
    }
    if (entry.method == 8)
        inflateEnd(&stream);
    if (!ok || !ended || produced != entry.size || static_cast<quint32>(crc) != entry.crc) {
        reason = out.error() != QFileDevice::NoError ? QStringLiteral("the entry \"%1\" cannot be written: %2").arg(entry.name, out.errorString())
                                                      : QStringLiteral("the entry \"%1\" fails its check").arg(entry.name);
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
    std::vector<Entry> entries;
    QString reason;
    if (!ReadDirectory(file, entries, reason)) {
        error = QStringLiteral("%1: %2").arg(archivePath, reason);
        return false;
    }
    if (!QDir().mkpath(targetFolder)) {
        error = QStringLiteral("%1: cannot create the folder %2").arg(archivePath, targetFolder);
        return false;
    }
    // Every entry is unpacked and checked into a folder of its own below the target first, so a bad
    // entry writes nothing; the checked files are then moved into place.
    QTemporaryDir staging(QDir(targetFolder).filePath(QStringLiteral(".unpack-XXXXXX")));
    if (!staging.isValid()) {
        error = QStringLiteral("%1: cannot write into %2").arg(archivePath, targetFolder);
        return false;
    }
    const QDir target(targetFolder);
    const QString root = QFileInfo(targetFolder).canonicalFilePath() + QLatin1Char('/');
    QSet<QString> checkedFolders;
    // A folder of the target that is a link elsewhere must not carry a file out of it.
    const auto makeInside = [&](const QString& folder) {
        if (checkedFolders.contains(folder))
            return true;
        if (!QDir().mkpath(folder) || !(QFileInfo(folder).canonicalFilePath() + QLatin1Char('/')).startsWith(root))
            return false;
        checkedFolders.insert(folder);
        return true;
    };
    std::vector<QString> destinations(entries.size());
    std::vector<char> input(kUnpackBlock), output(kUnpackBlock);
    for (size_t i = 0; i < entries.size(); ++i) {
        const QString name = QString(entries[i].name).replace(QLatin1Char('\\'), QLatin1Char('/'));
        if (name.endsWith(QLatin1Char('/')))
            continue;
        QFile out(staging.filePath(QString::number(i)));
        if (!out.open(QIODevice::WriteOnly)) {
            error = QStringLiteral("%1: cannot write into %2: %3").arg(archivePath, targetFolder, out.errorString());
            return false;
        }
        if (!UnpackEntry(file, entries[i], out, input, output, reason)) {
            error = QStringLiteral("%1: %2").arg(archivePath, reason);
            return false;
        }
        out.close();
    }
    for (size_t i = 0; i < entries.size(); ++i) {
        const QString name = QString(entries[i].name).replace(QLatin1Char('\\'), QLatin1Char('/'));
        const QString path = target.filePath(name);
        if (name.endsWith(QLatin1Char('/'))) {
            if (!makeInside(QDir::cleanPath(path))) {
                error = QStringLiteral("%1: cannot create the folder %2").arg(archivePath, path);
                return false;
            }
            continue;
        }
        const QFileInfo destination(path);
        if (!makeInside(destination.absolutePath()) || destination.isSymLink() || destination.isDir()) {
            error = QStringLiteral("%1: cannot write %2").arg(archivePath, path);
            return false;
        }
        destinations[i] = path;
    }
    for (size_t i = 0; i < entries.size(); ++i) {
        if (destinations[i].isEmpty())
            continue;
        const QString staged = staging.filePath(QString::number(i));
        if (std::rename(QFile::encodeName(staged).constData(), QFile::encodeName(destinations[i]).constData()) != 0) {
            error = QStringLiteral("%1: cannot write %2: %3").arg(archivePath, destinations[i], QString::fromLocal8Bit(std::strerror(errno)));
            return false;
        }
        if (entries[i].madeOnUnix && (entries[i].unixMode & 0100))
            QFile::setPermissions(destinations[i], QFile::permissions(destinations[i]) | QFileDevice::ExeOwner | QFileDevice::ExeUser);
        written << QString(entries[i].name).replace(QLatin1Char('\\'), QLatin1Char('/'));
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
