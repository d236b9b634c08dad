/*
 * Reads and writes zip archives that keep to 32-bit sizes and offsets, with zlib doing the
 * deflating. Reading starts from the end record, which leads to the central directory. Extraction
 * then checks the layout against the limits, unpacks each file into a staging folder and moves the
 * results into place only after all have passed. Creation packs each file whole in memory, on
 * several threads if asked, while the calling thread writes the results in list order and gathers
 * the directory that follows them. Failures come back as false with a translated reason.
 */
#include "programs/older/ZipArchive.h"

#include "programs/older/FileReason.h"
#include "programs/older/LanguageTable.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSet>
#include <QTemporaryDir>
#include <QTextCodec>

#include <zlib.h>

#include <algorithm>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

namespace Older {

namespace {

// Signatures are compared as little-endian numbers, so 0x06054b50 stands in the archive as the
// bytes 50 4B 05 06.
constexpr quint32 kEndOfDirectory = 0x06054b50;
constexpr quint32 kDirectoryEntry = 0x02014b50;
constexpr quint32 kLocalHeader = 0x04034b50;
constexpr quint32 kUnixLinkMode = 0120000;
constexpr quint32 kUnixTypeMask = 0170000;

// Reads a little-endian number byte by byte, so neither alignment nor the host's byte order
// matters: 34 12 gives 0x1234. There is no bounds check, so callers must first make sure that both
// bytes lie within data.
quint16 Read16(const QByteArray& data, qint64 at)
{
    const auto* p = reinterpret_cast<const unsigned char*>(data.constData() + at);
    return static_cast<quint16>(p[0] | (p[1] << 8));
}

quint32 Read32(const QByteArray& data, qint64 at)
{
    // Each byte is widened to 32 unsigned bits before the shift, since a top byte of 0x80 or more
    // shifted by 24 would not fit a signed int. The caller checks the bounds, as with Read16.
    const auto* p = reinterpret_cast<const unsigned char*>(data.constData() + at);
    return static_cast<quint32>(p[0]) | (static_cast<quint32>(p[1]) << 8) | (static_cast<quint32>(p[2]) << 16)
        | (static_cast<quint32>(p[3]) << 24);
}

// One file or folder of the archive, filled from the central directory by ReadDirectory. Only
// CheckLayout sets dataStart, so it must run before an entry goes to UnpackEntry.
struct Entry {
    QString name;
    quint16 method = 0;
    quint32 crc = 0;
    quint32 packedSize = 0;
    quint32 size = 0;
    quint32 localOffset = 0;
    // Where the packed body starts, read from the local header.
    qint64 dataStart = 0;
    // Means something only when madeOnUnix is set; other systems may put other things in the same
    // bits.
    quint32 unixMode = 0;
    bool madeOnUnix = false;
};

// A relative name whose parts are all ordinary: no root, no drive, no "..".
bool IsSafeName(const QString& name)
{
    // Refusing any colon covers drive prefixes such as "C:".
    if (name.isEmpty() || name.startsWith(QLatin1Char('/')) || name.startsWith(QLatin1Char('\\'))
        || name.contains(QLatin1Char(':')) || name.contains(QChar(0)))
        return false;
    // Backslashes count as separators too, so "a\..\b" is refused like "a/../b". Only a part that
    // is exactly ".." fails: "a..b" passes.
    const QStringList parts = QString(name).replace(QLatin1Char('\\'), QLatin1Char('/')).split(QLatin1Char('/'));
    for (const QString& part : parts)
        if (part == QLatin1String(".."))
            return false;
    return true;
}

// The end record within the last 64 kB of the file: the last one whose comment fits in the file.
bool FindEndRecord(QFile& file, QByteArray& tail, qint64& tailStart, qint64& end, QString& reason)
{
    const qint64 length = file.size();
    // The record has 22 fixed bytes and a comment of at most 65535, so it cannot start earlier.
    // For a file of 100000 bytes, tailStart is 34443.
    tailStart = std::max<qint64>(0, length - 22 - 65535);
    tail.clear();
    if (file.seek(tailStart))
        tail = file.read(length - tailStart);
    end = -1;
    // Scans backwards from the last place where the 22 fixed bytes still fit, which keeps both
    // reads below within tail. A file shorter than 22 bytes starts below zero and is reported as
    // having no directory.
    for (qint64 at = tail.size() - 22; at >= 0; --at) {
        if (Read32(tail, at) == kEndOfDirectory && at + 22 + Read16(tail, at + 20) <= tail.size()) {
            end = at;
            break;
        }
    }
    if (end < 0) {
        reason = LanguageTable::Pick("manca l'indice dell'archivio zip", "no zip directory");
        return false;
    }
    return true;
}

// Extract makes the same test on the name with its backslashes replaced; the two must agree, or a
// folder would be counted or unpacked as a file.
bool IsFolderEntry(const Entry& entry)
{
    return entry.name.endsWith(QLatin1Char('/')) || entry.name.endsWith(QLatin1Char('\\'));
}

// The central directory, found from the end record, and where it starts.
bool ReadDirectory(QFile& file, std::vector<Entry>& entries, qint64& directoryStart, QString& reason)
{
    QByteArray tail;
    qint64 tailStart = 0;
    qint64 end = -1;
    if (!FindEndRecord(file, tail, tailStart, end, reason))
        return false;
    // Offsets 10, 12 and 16 of the end record hold the entry count, the directory's size in bytes
    // and its position in the file.
    const quint16 count = Read16(tail, end + 10);
    const qint64 directorySize = Read32(tail, end + 12);
    const qint64 directoryOffset = Read32(tail, end + 16);
    QByteArray data;
    // The directory must end no later than the end record starts. The sum is made in 64 bits, so
    // two large 32-bit fields cannot wrap round to a small one.
    if (directoryOffset + directorySize > tailStart + end || !file.seek(directoryOffset)
        || (data = file.read(directorySize)).size() != directorySize) {
        reason = LanguageTable::Pick("un indice dell'archivio zip danneggiato", "a broken zip directory");
        return false;
    }
    directoryStart = directoryOffset;
    const qint64 size = data.size();
    qint64 at = 0;
    QSet<QString> files;
    for (int i = 0; i < count; ++i) {
        // An entry has 46 fixed bytes before its name; checking them here covers every
        // fixed-offset read below.
        if (at + 46 > size || Read32(data, at) != kDirectoryEntry) {
            reason = LanguageTable::Pick("un indice dell'archivio zip danneggiato", "a broken zip directory");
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
        // The upper half of the external attributes carries the Unix mode: 0100755 << 16 comes
        // back as 0100755. PutDirectoryEntry writes it the same way.
        entry.unixMode = Read32(data, at + 38) >> 16;
        entry.madeOnUnix = (versionMadeBy >> 8) == 3;
        entry.localOffset = Read32(data, at + 42);
        // Only the name is read, so only its length is checked here. The extra field and the
        // comment are skipped over, and a length that leads too far makes the bounds test fail
        // when another entry follows.
        if (at + 46 + nameLength > size) {
            reason = LanguageTable::Pick("un indice dell'archivio zip danneggiato", "a broken zip directory");
            return false;
        }
        entry.name = QString::fromUtf8(data.constData() + at + 46, nameLength);
        // Bit 0 of the flags marks an encrypted entry, which UnpackEntry has no means to decrypt.
        if (flags & 1) {
            reason = LanguageTable::Pick("la voce cifrata \"%1\"", "the encrypted entry \"%1\"").arg(entry.name);
            return false;
        }
        // 0 is stored and 8 is deflated, the two methods UnpackEntry handles.
        if (entry.method != 0 && entry.method != 8) {
            reason = LanguageTable::Pick("la voce \"%1\" compressa in un modo sconosciuto", "the entry \"%1\" packed in an unknown way").arg(entry.name);
            return false;
        }
        if (!IsSafeName(entry.name)) {
            reason = LanguageTable::Pick("la voce \"%1\" cade fuori dalla cartella di destinazione", "the entry \"%1\" lies outside the target folder").arg(entry.name);
            return false;
        }
        if (entry.madeOnUnix && (entry.unixMode & kUnixTypeMask) == kUnixLinkMode) {
            reason = LanguageTable::Pick("la voce \"%1\" è un collegamento", "the entry \"%1\" is a link").arg(entry.name);
            return false;
        }
        // Two entries of one file would unpack the second over the first, unseen by what checked it.
        if (!IsFolderEntry(entry)) {
            // Names are compared in the form they take on disk, so "a\b", "a//b" and "a/./b" count
            // as one file. Folder entries may repeat, since making a folder twice does no harm.
            const QString file = QDir::cleanPath(QString(entry.name).replace(QLatin1Char('\\'), QLatin1Char('/')));
            if (files.contains(file)) {
                reason = LanguageTable::Pick("la voce \"%1\" compare due volte", "the entry \"%1\" is there twice").arg(entry.name);
                return false;
            }
            files.insert(file);
        }
        entries.push_back(entry);
        // The three variable lengths decide where the next entry starts: a 5-byte name with no
        // extra field or comment moves at on by 51.
        at += 46 + nameLength + extraLength + commentLength;
    }
    return true;
}

// The execute bits the archive gives, for the owner, the group and everyone.
QFileDevice::Permissions ExecuteBits(quint32 unixMode)
{
    // Qt keeps separate flags for the file's owner and the current user, so the owner's bit sets
    // both.
    QFileDevice::Permissions bits;
    if (unixMode & 0100)
        bits |= QFileDevice::ExeOwner | QFileDevice::ExeUser;
    if (unixMode & 0010)
        bits |= QFileDevice::ExeGroup;
    if (unixMode & 0001)
        bits |= QFileDevice::ExeOther;
    return bits;
}

// Each entry's local header and packed body lie before the directory and apart from every other
// entry's: entries sharing one body would unpack it many times over. The unpacked total stays within
// the limits, so that it is known before anything is written.
bool CheckLayout(QFile& file, std::vector<Entry>& entries, qint64 directoryStart, const ZipLimits& limits, QString& reason)
{
    qint64 total = 0;
    std::vector<std::pair<qint64, qint64>> spans;
    spans.reserve(entries.size());
    for (Entry& entry : entries) {
        QByteArray header;
        // A local header has 30 fixed bytes. An offset near or beyond the end of the file gives a
        // short read, which is refused before its fields are looked at.
        if (!file.seek(entry.localOffset) || (header = file.read(30)).size() != 30 || Read32(header, 0) != kLocalHeader) {
            reason = LanguageTable::Pick("la voce \"%1\" non ha intestazione", "the entry \"%1\" has no header").arg(entry.name);
            return false;
        }
        // The name and extra lengths come from the local header, because its extra field may
        // differ in length from the one in the directory. With localOffset 0, a 5-byte name and no
        // extra field, the body starts at 35; 100 packed bytes then end at 135.
        entry.dataStart = qint64(entry.localOffset) + 30 + Read16(header, 26) + Read16(header, 28);
        const qint64 end = entry.dataStart + entry.packedSize;
        if (end > directoryStart) {
            reason = LanguageTable::Pick("la voce \"%1\" è troncata", "the entry \"%1\" is cut short").arg(entry.name);
            return false;
        }
        spans.emplace_back(qint64(entry.localOffset), end);
        // Folder entries are left out because Extract never unpacks a body for them.
        if (!IsFolderEntry(entry))
            total += entry.size;
    }
    // Once the spans are sorted by start, comparing neighbours is enough to find any overlap.
    // Spans may touch: (0, 135) and (135, 200) pass, while (0, 135) and (100, 200) fail. Each span
    // holds at least its 30-byte header, so two entries with the same offset are caught as well.
    std::sort(spans.begin(), spans.end());
    for (size_t i = 1; i < spans.size(); ++i) {
        if (spans[i].first < spans[i - 1].second) {
            reason = LanguageTable::Pick("voci che condividono dati compressi", "entries that share packed data");
            return false;
        }
    }
    // The total adds up the sizes the directory declares. It holds for the real output because
    // UnpackEntry refuses an entry that produces more than its declared size.
    if (total > limits.totalBytes) {
        reason = LanguageTable::Pick("%1 byte decompressi, oltre il limite di %2", "%1 bytes unpacked, more than the limit of %2").arg(total).arg(limits.totalBytes);
        return false;
    }
    // Up to graceBytes the ratio does not matter, so small archives that pack very well still
    // pass. Beyond it, a ratio of 100 allows a 1000-byte archive 100000 unpacked bytes. The
    // product is made in floating point, where it cannot overflow an integer.
    if (total > limits.graceBytes && double(total) > double(limits.ratio) * double(std::max<qint64>(1, file.size()))) {
        reason = LanguageTable::Pick("%1 byte decompressi da %2, più di %3 volte la sua dimensione", "%1 bytes unpacked from %2, more than %3 times its size")
                     .arg(total)
                     .arg(file.size())
                     .arg(limits.ratio);
        return false;
    }
    return true;
}

constexpr qint64 kUnpackBlock = 1 << 20;

// Unpacks one entry into out a block at a time (input and output of kUnpackBlock bytes each, kept
// from entry to entry), checking its size and CRC on the way: it stops at the first byte beyond the
// size its header gives.
bool UnpackEntry(QFile& archive, const Entry& entry, QFile& out, std::vector<char>& input, std::vector<char>& output,
    QString& reason)
{
    // Needs the dataStart found by CheckLayout, and buffers that are not empty. On failure out may
    // hold part of the entry, so the caller must not use it.
    const qint64 start = entry.dataStart;
    if (start + entry.packedSize > archive.size() || !archive.seek(start)) {
        reason = LanguageTable::Pick("la voce \"%1\" è troncata", "the entry \"%1\" is cut short").arg(entry.name);
        return false;
    }
    z_stream stream;
    // Zeroed allocator fields make zlib use its own default allocation functions.
    std::memset(&stream, 0, sizeof stream);
    // Negative window bits select raw deflate, since zip bodies carry no zlib header or trailer.
    // For a stored entry the stream is never initialised, which is why inflateEnd is called for
    // method 8 only.
    if (entry.method == 8 && inflateInit2(&stream, -MAX_WBITS) != Z_OK) {
        reason = LanguageTable::Pick("la voce \"%1\" non può essere decompressa", "the entry \"%1\" cannot be unpacked").arg(entry.name);
        return false;
    }
    uLong crc = crc32(0, nullptr, 0);
    quint64 produced = 0;
    qint64 left = entry.packedSize;
    // Stored data has no end marker, so it counts as ended from the start. Deflated data must
    // reach Z_STREAM_END, or a body cut off midway would go unnoticed until the size or CRC test.
    bool ended = entry.method == 0;
    bool ok = true;
    auto put = [&](const char* data, qint64 count) {
        crc = crc32(crc, reinterpret_cast<const Bytef*>(data), static_cast<uInt>(count));
        produced += static_cast<quint64>(count);
        // The size is tested first, so a block that would pass the declared size is not written at
        // all.
        if (produced > entry.size || out.write(data, count) != count)
            ok = false;
    };
    while (ok && left > 0) {
        // Never reads beyond the entry's packed size, so the bytes of the next header are not
        // taken for data.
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
            // The output buffer is offered afresh on each turn, since put has already written out
            // what the last turn left in it.
            stream.next_out = reinterpret_cast<Bytef*>(output.data());
            stream.avail_out = static_cast<uInt>(output.size());
            const int result = inflate(&stream, Z_NO_FLUSH);
            // Z_BUF_ERROR only says that no progress was possible. It comes up when the previous
            // turn filled the output exactly and used up the input; ok stays true and the outer
            // loop reads more.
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
    // An empty stored entry skips the loop and passes with zero bytes and a CRC of 0. An empty
    // body marked as deflated fails, because the end of its stream was never seen.
    if (!ok || !ended || produced != entry.size || static_cast<quint32>(crc) != entry.crc) {
        // An error set on out means the disk was at fault; otherwise the archive's data gets the
        // blame.
        reason = out.error() != QFileDevice::NoError ? LanguageTable::Pick("la voce \"%1\" non può essere scritta: %2", "the entry \"%1\" cannot be written: %2").arg(entry.name, FileReason::Of(out))
                                                      : LanguageTable::Pick("la voce \"%1\" non supera il controllo", "the entry \"%1\" fails its check").arg(entry.name);
        return false;
    }
    return true;
}

// Appends the low 16 bits, low byte first, and drops the rest: 0x12345 is written as 45 23.
// Callers must check beforehand, or before the bytes reach the disk, that the value fits.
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

constexpr qint64 kPackBlock = 1 << 20;
// Sizes and offsets of a zip archive without its 64-bit extension.
constexpr quint64 kZipLimit = 0xFFFF0000u;

// One file read and packed whole in memory: deflated, or stored when deflating does not shrink it.
struct PackedFile {
    // UTF-8 bytes rather than characters, so its size is the length the headers need.
    QByteArray name;
    QByteArray packed;
    // Starts as deflated; PackFile sets it to 0 when it falls back to storing.
    quint16 method = 8;
    quint32 crc = 0;
    quint64 size = 0;
    // Both stay zero when the modification year is before 1980, which this format cannot express.
    quint16 dosTime = 0;
    quint16 dosDate = 0;
    bool executable = false;
    // Empty means success: PackInOrder looks at nothing else to tell whether packing worked.
    QString failure;
};

// Runs on worker threads, so it touches only its arguments and its own locals. It expects a fresh
// result, because size and packed are added to as blocks come in.
void PackFile(const QString& path, const QString& name, int level, PackedFile& result)
{
    result.name = name.toUtf8();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        result.failure = LanguageTable::Pick("%1 non può essere letto: %2", "%1 cannot be read: %2").arg(path, FileReason::Of(file));
        return;
    }
    const QFileInfo info(path);
    const QDateTime modified = info.lastModified();
    const QDate day = modified.date();
    const QTime time = modified.time();
    if (day.year() >= 1980) {
        // The date packs years since 1980, month and day into 7, 4 and 5 bits: 15 March 2024 gives
        // (44 << 9) | (3 << 5) | 15 = 0x586F. The time keeps seconds halved, so 13:45:30 gives
        // 0x6DAF and an odd second is rounded down.
        result.dosDate = static_cast<quint16>(((day.year() - 1980) << 9) | (day.month() << 5) | day.day());
        result.dosTime = static_cast<quint16>((time.hour() << 11) | (time.minute() << 5) | (time.second() / 2));
    }
    result.executable = info.permissions() & QFileDevice::ExeOwner;
    z_stream stream {};
    if (deflateInit2(&stream, level, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK) {
        result.failure = LanguageTable::Pick("%1 non può essere compresso", "%1 cannot be packed").arg(path);
        return;
    }
    std::vector<char> input(kPackBlock);
    uLong crc = crc32(0, nullptr, 0);
    QByteArray stored;
    const qint64 expected = file.size();
    // A first guess at half the file's size, to save reallocations: 1 MiB reserves 524352 bytes.
    // The cap keeps the number within an int, and packed still grows when the guess is too low.
    result.packed.reserve(static_cast<int>(std::min<qint64>(expected / 2 + 64, kZipLimit / 4)));
    bool ok = true;
    int flush = Z_NO_FLUSH;
    while (ok && flush != Z_FINISH) {
        const qint64 got = file.read(input.data(), kPackBlock);
        if (got < 0) {
            result.failure = LanguageTable::Pick("%1 non può essere letto: %2", "%1 cannot be read: %2").arg(path, FileReason::Of(file));
            ok = false;
            break;
        }
        result.size += static_cast<quint64>(got);
        // Counts the bytes actually read, so a file that grows while it is being packed is caught
        // too.
        if (result.size > kZipLimit) {
            result.failure = LanguageTable::Pick("%1 è troppo grande per un archivio zip senza estensioni", "%1 is too large for a zip archive without extensions").arg(path);
            ok = false;
            break;
        }
        crc = crc32(crc, reinterpret_cast<const Bytef*>(input.data()), static_cast<uInt>(got));
        // Asking atEnd() as well finishes a file of exactly 1 MiB in its only pass. An empty file
        // reads 0 bytes and goes straight to Z_FINISH.
        flush = got < kPackBlock || file.atEnd() ? Z_FINISH : Z_NO_FLUSH;
        stream.next_in = reinterpret_cast<Bytef*>(input.data());
        stream.avail_in = static_cast<uInt>(got);
        int code = Z_OK;
        do {
            // Each turn grows packed by the worst case, deflates into the new tail and cuts off
            // what was not used: with before at 1000, room 600 and 350 bytes left over, 1250
            // remain. The output pointer is taken after the resize because that may move the
            // buffer.
            const int before = result.packed.size();
            const uLong room = deflateBound(&stream, stream.avail_in) + 64;
            result.packed.resize(before + static_cast<int>(room));
            stream.next_out = reinterpret_cast<Bytef*>(result.packed.data() + before);
            stream.avail_out = static_cast<uInt>(room);
            code = deflate(&stream, flush);
            result.packed.resize(before + static_cast<int>(room - stream.avail_out));
        } while (code == Z_OK && (stream.avail_in > 0 || (flush == Z_FINISH && code != Z_STREAM_END)));
        // The last block must end the stream. For earlier blocks Z_BUF_ERROR is accepted, since it
        // means only that deflate had nothing to do.
        if ((flush == Z_FINISH && code != Z_STREAM_END) || (code != Z_OK && code != Z_STREAM_END && code != Z_BUF_ERROR)) {
            result.failure = LanguageTable::Pick("%1 non può essere compresso", "%1 cannot be packed").arg(path);
            ok = false;
        }
    }
    deflateEnd(&stream);
    if (!ok) {
        result.packed.clear();
        return;
    }
    result.crc = static_cast<quint32>(crc);
    // Deflating noise makes it larger: such a file is stored as it is, as Info-ZIP does.
    if (static_cast<quint64>(result.packed.size()) >= result.size) {
        // The file is read again from the start, and its length must match the size already
        // counted, as the headers will state that size. "abc" deflates to 5 bytes, so its 3 bytes
        // are stored instead.
        if (!file.seek(0) || (result.packed = file.read(static_cast<qint64>(result.size))).size() != static_cast<int>(result.size)) {
            result.failure = LanguageTable::Pick("%1 non può essere letto: %2", "%1 cannot be read: %2").arg(path, FileReason::Of(file));
            result.packed.clear();
            return;
        }
        result.method = 0;
    }
}

// From the version needed to the name's length: the same in the local header and the directory.
void PutFileFields(QByteArray& out, const PackedFile& file)
{
    // 20 stands for version 2.0 of the format. These fields take 24 bytes; with what the two
    // callers add, a local header has 30 fixed bytes and a directory entry 46, the lengths the
    // reading side counts on.
    Put16(out, 20);
    Put16(out, 0x0800); // UTF-8 names
    Put16(out, file.method);
    Put16(out, file.dosTime);
    Put16(out, file.dosDate);
    Put32(out, file.crc);
    Put32(out, static_cast<quint32>(file.packed.size()));
    Put32(out, static_cast<quint32>(file.size));
    Put16(out, static_cast<quint32>(file.name.size()));
}

void PutLocalHeader(QByteArray& out, const PackedFile& file)
{
    Put32(out, kLocalHeader);
    PutFileFields(out, file);
    // No extra field, so the body follows the name directly.
    Put16(out, 0);
    out.append(file.name);
}

void PutDirectoryEntry(QByteArray& out, const PackedFile& file, quint32 offset)
{
    Put32(out, kDirectoryEntry);
    // The 3 in the high byte is what ReadDirectory looks for before it believes the mode written
    // below.
    Put16(out, (3u << 8) | 20u); // made on Unix
    PutFileFields(out, file);
    // In order: the extra field's length, the comment's length, the disk number and the internal
    // attributes.
    Put16(out, 0);
    Put16(out, 0);
    Put16(out, 0);
    Put16(out, 0);
    // The upper 16 bits hold a regular file's mode. The source file's exact permissions are not
    // kept: only its owner's execute bit chooses between 755 and 644.
    Put32(out, (file.executable ? 0100755u : 0100644u) << 16);
    Put32(out, offset);
    out.append(file.name);
}

// Packs the files on up to threads workers and hands each packed file to write in the given order;
// false at the first failure of either. The workers run ahead of the writer by at most
// kAheadBytesPerThread of unpacked bytes a thread (always by one file), so that a large file does not
// leave the other threads idle while the packed files waiting to be written stay bounded.
constexpr qint64 kAheadBytesPerThread = 32 << 20;

// Paths and names run in parallel, one pair for each file. The callback runs on the calling thread
// only and outside the lock, so it needs no locking of its own and slow writes do not hold up the
// workers.
bool PackInOrder(const QStringList& paths, const QStringList& names, int level, int threads,
    const std::function<bool(PackedFile&)>& write, QString& failure)
{
    const int count = paths.size();
    // One slot for each file, null until its packing is done. The slots, next, pending and stop
    // are guarded by lock; sizes does not change once the workers start.
    std::vector<std::unique_ptr<PackedFile>> done(static_cast<size_t>(count));
    std::vector<qint64> sizes(static_cast<size_t>(count));
    // An empty file counts as 1, so pending is zero only when no file is being packed or waiting
    // for the writer.
    for (int i = 0; i < count; ++i)
        sizes[static_cast<size_t>(i)] = std::max<qint64>(1, QFileInfo(paths[i]).size());
    std::mutex lock;
    std::condition_variable changed;
    int next = 0;
    qint64 pending = 0;
    bool stop = false;
    const qint64 ahead = kAheadBytesPerThread * threads;
    const auto work = [&] {
        std::unique_lock<std::mutex> guard(lock);
        for (;;) {
            changed.wait(guard, [&] {
                // The order matters: next is checked against count before it indexes sizes. With 2
                // threads ahead is 64 MiB, so at 40 MiB pending a 30 MiB file waits and a 24 MiB
                // one starts. A file larger than the whole budget still gets in once pending is
                // zero. Since files are taken in order, pending is also zero whenever the writer
                // waits for a file nobody has taken, so the two sides cannot block each other.
                return stop || next >= count || pending == 0 || pending + sizes[static_cast<size_t>(next)] <= ahead;
            });
            if (stop || next >= count)
                return;
            const int index = next++;
            pending += sizes[static_cast<size_t>(index)];
            // Packing runs without the lock, otherwise the workers would take turns instead of
            // working side by side.
            guard.unlock();
            auto packed = std::make_unique<PackedFile>();
            PackFile(paths[index], names[index], level, *packed);
            guard.lock();
            done[static_cast<size_t>(index)] = std::move(packed);
            // Workers and writer wait on the same condition, so waking just one could wake the
            // wrong side.
            changed.notify_all();
        }
    };
    std::vector<std::thread> workers;
    // The caller's thread writes; with more than one thread every packing runs on a worker.
    for (int i = 0; threads > 1 && i < threads && i < count; ++i)
        workers.emplace_back(work);
    bool ok = true;
    for (int index = 0; index < count && ok; ++index) {
        std::unique_ptr<PackedFile> file;
        // With one thread there are no workers, and each file is packed here just before it is
        // written.
        if (workers.empty()) {
            file = std::make_unique<PackedFile>();
            PackFile(paths[index], names[index], level, *file);
        } else {
            std::unique_lock<std::mutex> guard(lock);
            changed.wait(guard, [&] { return done[static_cast<size_t>(index)] != nullptr; });
            file = std::move(done[static_cast<size_t>(index)]);
            // The budget is released as soon as the writer takes the file, so the next one can be
            // packed during the write. The packed bytes themselves are freed at the end of this
            // turn.
            pending -= sizes[static_cast<size_t>(index)];
            changed.notify_all();
        }
        if (!file->failure.isEmpty()) {
            // A failed write leaves failure alone, because the callback is expected to set the
            // text itself, as the one in Create does.
            failure = file->failure;
            ok = false;
        } else if (!write(*file)) {
            ok = false;
        }
    }
    {
        // Set under the lock, so that a worker about to sleep cannot miss it. A worker in the
        // middle of a file finishes it first, and join waits for that; the workers use this
        // function's locals, so it must not return before them.
        std::lock_guard<std::mutex> guard(lock);
        stop = true;
    }
    changed.notify_all();
    for (std::thread& worker : workers)
        worker.join();
    return ok;
}

// Opens the archive and reads its directory, its layout checked against the limits when given;
// false with the reason, naming the archive.
bool OpenDirectory(QFile& file, std::vector<Entry>& entries, qint64& directoryStart, const ZipLimits* limits, QString& error)
{
    // A pipe, a device or a socket would hold the program in open() or read() for good.
    if (QFileInfo(file.fileName()).exists() && !QFileInfo(file.fileName()).isFile()) {
        // A path that does not exist is not refused here: open() below fails on it and gives the
        // system's reason.
        error = LanguageTable::Pick("%1: non è un file", "%1: it is not a file").arg(file.fileName());
        return false;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("%1: %2").arg(file.fileName(), FileReason::Of(file));
        return false;
    }
    // Without limits the layout check is skipped and each dataStart stays 0. That is enough to
    // list names, but not to unpack.
    QString reason;
    if (!ReadDirectory(file, entries, directoryStart, reason)
        || (limits && !CheckLayout(file, entries, directoryStart, *limits, reason))) {
        error = QStringLiteral("%1: %2").arg(file.fileName(), reason);
        return false;
    }
    return true;
}

} // namespace

// Three passes over the entries: unpack and check each file in staging, check each destination,
// then rename. A failure in the first two moves no file, though folders may already have been
// made. A failure during the last leaves the files already moved in place, and written names them.
bool ZipArchive::Extract(const QString& archivePath, const QString& targetFolder, QStringList& written,
    QString& error, const ProgressFunction& progress, const ZipLimits& limits)
{
    written.clear();
    QFile file(archivePath);
    std::vector<Entry> entries;
    qint64 directoryStart = 0;
    if (!OpenDirectory(file, entries, directoryStart, &limits, error))
        return false;
    QString reason;
    if (!QDir().mkpath(targetFolder)) {
        error = LanguageTable::Pick("%1: impossibile creare la cartella %2", "%1: cannot create the folder %2").arg(archivePath, targetFolder);
        return false;
    }
    // Every entry is unpacked and checked into a folder of its own below the target first, so a bad
    // entry writes nothing; the checked files are then moved into place.
    QTemporaryDir staging(QDir(targetFolder).filePath(QStringLiteral(".unpack-XXXXXX")));
    // Staging lies below the target so that both ends of each rename are normally on one
    // filesystem, as rename() needs. The folder and whatever is left in it go away when staging is
    // destroyed, on the failure paths too.
    if (!staging.isValid()) {
        error = LanguageTable::Pick("%1: impossibile scrivere in %2", "%1: cannot write into %2").arg(archivePath, targetFolder);
        return false;
    }
    const QDir target(targetFolder);
    // The closing slash stops a neighbour from matching: "/out2/" does not start with "/out/". The
    // target must exist by now, since canonicalFilePath() is empty for a path that does not.
    const QString root = QFileInfo(targetFolder).canonicalFilePath() + QLatin1Char('/');
    QSet<QString> checkedFolders;
    // A folder of the target that is a link elsewhere must not carry a file out of it.
    const auto makeInside = [&](const QString& folder) {
        if (checkedFolders.contains(folder))
            return true;
        // The folder is made first, because only an existing path has a canonical form. If
        // "/out/a" is a link to "/srv", it resolves to "/srv/", which does not start with "/out/",
        // and is refused.
        if (!QDir().mkpath(folder) || !(QFileInfo(folder).canonicalFilePath() + QLatin1Char('/')).startsWith(root))
            return false;
        checkedFolders.insert(folder);
        return true;
    };
    // Stays empty for folder entries, which is how the renaming pass knows to skip them.
    std::vector<QString> destinations(entries.size());
    std::vector<char> input(kUnpackBlock), output(kUnpackBlock);
    Progress done;
    for (const Entry& entry : entries) {
        if (!IsFolderEntry(entry)) {
            ++done.totalFiles;
            done.totalBytes += entry.size;
        }
    }
    for (size_t i = 0; i < entries.size(); ++i) {
        const QString name = QString(entries[i].name).replace(QLatin1Char('\\'), QLatin1Char('/'));
        if (name.endsWith(QLatin1Char('/')))
            continue;
        // Staged files are named by their index, so no name from the archive is used before its
        // destination has been checked. The renaming pass finds them by the same number.
        QFile out(staging.filePath(QString::number(i)));
        if (!out.open(QIODevice::WriteOnly)) {
            error = LanguageTable::Pick("%1: impossibile scrivere in %2: %3", "%1: cannot write into %2: %3").arg(archivePath, targetFolder, FileReason::Of(out));
            return false;
        }
        if (!UnpackEntry(file, entries[i], out, input, output, reason)) {
            error = QStringLiteral("%1: %2").arg(archivePath, reason);
            return false;
        }
        out.close();
        // Counts files unpacked and checked, not moved, so progress reaches its total before the
        // first rename.
        ++done.doneFiles;
        done.doneBytes += entries[i].size;
        if (progress)
            progress(done);
    }
    for (size_t i = 0; i < entries.size(); ++i) {
        const QString name = QString(entries[i].name).replace(QLatin1Char('\\'), QLatin1Char('/'));
        const QString path = target.filePath(name);
        if (name.endsWith(QLatin1Char('/'))) {
            if (!makeInside(QDir::cleanPath(path))) {
                error = LanguageTable::Pick("%1: impossibile creare la cartella %2", "%1: cannot create the folder %2").arg(archivePath, path);
                return false;
            }
            continue;
        }
        const QFileInfo destination(path);
        // A link or a folder already at the destination is refused. An ordinary file is let
        // through, and on POSIX systems the rename replaces it.
        if (!makeInside(destination.absolutePath()) || destination.isSymLink() || destination.isDir()) {
            error = LanguageTable::Pick("%1: impossibile scrivere %2", "%1: cannot write %2").arg(archivePath, path);
            return false;
        }
        destinations[i] = path;
    }
    for (size_t i = 0; i < entries.size(); ++i) {
        if (destinations[i].isEmpty())
            continue;
        const QString staged = staging.filePath(QString::number(i));
        if (std::rename(QFile::encodeName(staged).constData(), QFile::encodeName(destinations[i]).constData()) != 0) {
            error = LanguageTable::Pick("%1: impossibile scrivere %2: %3", "%1: cannot write %2: %3").arg(archivePath, destinations[i], FileReason::OfSystem(errno));
            return false;
        }
        // Execute bits are added to the permissions the new file already has and nothing is taken
        // away: 0100755 adds all three, while 0100640 leaves the file as it is.
        if (entries[i].madeOnUnix && (entries[i].unixMode & 0111))
            QFile::setPermissions(destinations[i], QFile::permissions(destinations[i]) | ExecuteBits(entries[i].unixMode));
        // Added only after the rename, so the list matches what is in place even when a later file
        // fails.
        written << QString(entries[i].name).replace(QLatin1Char('\\'), QLatin1Char('/'));
    }
    return true;
}

// Reads only the directory and passes no limits, so an archive that Extract would refuse for its
// layout or size can still be listed. Names come in directory order with forward slashes, folders
// without their closing one: "docs/" becomes "docs".
bool ZipArchive::List(const QString& archivePath, QStringList& files, QString& error, QStringList* folders)
{
    files.clear();
    if (folders)
        folders->clear();
    QFile file(archivePath);
    std::vector<Entry> entries;
    qint64 directoryStart = 0;
    if (!OpenDirectory(file, entries, directoryStart, nullptr, error))
        return false;
    for (const Entry& entry : entries) {
        const QString name = QString(entry.name).replace(QLatin1Char('\\'), QLatin1Char('/'));
        if (!IsFolderEntry(entry))
            files << name;
        else if (folders)
            *folders << name.left(name.size() - 1);
    }
    return true;
}

bool ZipArchive::Create(const QString& archivePath, const QString& baseFolder, const QStringList& relativeFiles,
    QString& error, const PackOptions& options)
{
    QStringList paths;
    QStringList names;
    Progress progress;
    for (const QString& relative : relativeFiles) {
        const QString name = QDir::fromNativeSeparators(relative);
        if (!IsSafeName(name)) {
            error = LanguageTable::Pick("%1: il nome della voce %2 esce dalla cartella", "%1: the entry name %2 leaves the folder").arg(archivePath, relative);
            return false;
        }
        names << name;
        paths << QDir(baseFolder).filePath(name);
        // Measured before packing, so doneBytes may end up different from this total if a file
        // changes meanwhile. A file that does not exist is reported later, by PackFile.
        progress.totalBytes += QFileInfo(paths.last()).size();
    }
    const QByteArray comment = options.comment.toUtf8();
    // The end record gives the comment's length two bytes. The limit applies to the UTF-8 form, so
    // accented letters count for more than one.
    if (comment.size() > 0xFFFF) {
        error = LanguageTable::Pick("%1: il commento è troppo lungo", "%1: the comment is too long").arg(archivePath);
        return false;
    }
    progress.totalFiles = static_cast<int>(names.size());
    // QSaveFile writes to a temporary file, so an archive already at this path stays untouched
    // until commit().
    QSaveFile out(archivePath);
    if (!out.open(QIODevice::WriteOnly)) {
        error = QStringLiteral("%1: %2").arg(archivePath, FileReason::Of(out));
        return false;
    }
    QByteArray directory;
    // Equals the bytes written so far, which is where the next local header starts. A 5-byte name
    // with 100 packed bytes takes 35 + 100, so the second entry is at 135.
    quint64 offset = 0;
    QString failure;
    const auto write = [&](PackedFile& file) {
        QByteArray header;
        PutLocalHeader(header, file);
        // Checked before writing, which also makes sure that the offset fits the 32 bits it is cut
        // to for the directory entry.
        if (offset + static_cast<quint64>(header.size()) + static_cast<quint64>(file.packed.size()) > kZipLimit) {
            failure = LanguageTable::Pick("troppo grande per un archivio zip senza estensioni", "too large for a zip archive without extensions");
            return false;
        }
        if (out.write(header) != header.size() || out.write(file.packed) != file.packed.size()) {
            failure = FileReason::Of(out);
            return false;
        }
        PutDirectoryEntry(directory, file, static_cast<quint32>(offset));
        offset += static_cast<quint64>(header.size()) + static_cast<quint64>(file.packed.size());
        ++progress.doneFiles;
        progress.doneBytes += static_cast<qint64>(file.size);
        if (options.progress)
            options.progress(progress);
        return true;
    };
    // Any negative level means zlib's default, and anything above 9 becomes 9. Level 0 makes
    // deflate add block headers without shrinking anything, so PackFile then stores each file.
    const int level = options.level < 0 ? Z_DEFAULT_COMPRESSION : std::min(options.level, 9);
    if (!PackInOrder(paths, names, level, std::max(1, options.threads), write, failure)) {
        out.cancelWriting();
        error = QStringLiteral("%1: %2").arg(archivePath, failure);
        return false;
    }
    QByteArray end;
    Put32(end, kEndOfDirectory);
    // Two disk numbers, both 0 for an archive in one piece; the entry count follows twice, for
    // this disk and for the whole archive.
    Put16(end, 0);
    Put16(end, 0);
    Put16(end, static_cast<quint32>(names.size()));
    Put16(end, static_cast<quint32>(names.size()));
    Put32(end, static_cast<quint32>(directory.size()));
    Put32(end, static_cast<quint32>(offset));
    Put16(end, static_cast<quint32>(comment.size()));
    end.append(comment);
    // Counts and sizes were already cut to their field widths above, so this test must come before
    // end is written: 65536 names would have been recorded as 0.
    if (names.size() > 0xFFFF || offset + static_cast<quint64>(directory.size()) > kZipLimit) {
        out.cancelWriting();
        error = LanguageTable::Pick("%1: troppo grande per un archivio zip senza estensioni", "%1: too large for a zip archive without extensions").arg(archivePath);
        return false;
    }
    if (out.write(directory) != directory.size() || out.write(end) != end.size() || !out.commit()) {
        error = QStringLiteral("%1: %2").arg(archivePath, FileReason::Of(out));
        out.cancelWriting();
        return false;
    }
    return true;
}

// Entry names are relative to baseFolder, not to the packed folder: with base "/a" and folder "b",
// the file "/a/b/c.txt" becomes "b/c.txt". Only files are collected, so empty folders leave no
// trace in the archive.
bool ZipArchive::CreateFromFolder(const QString& archivePath, const QString& baseFolder, const QString& folder,
    QString& error, const PackOptions& options)
{
    const QDir base(baseFolder);
    const QString top = base.filePath(folder);
    if (!IsSafeName(QDir::fromNativeSeparators(folder)) || !QFileInfo(top).isDir()) {
        error = LanguageTable::Pick("%1: nessuna cartella %2 da comprimere", "%1: no folder %2 to pack").arg(archivePath, top);
        return false;
    }
    QStringList files;
    // Hidden files are included. Links are left out, and linked folders are not entered, which
    // also rules out endless loops.
    QDirIterator it(top, QDir::Files | QDir::Hidden | QDir::NoSymLinks | QDir::NoDotAndDotDot,
        QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (!it.fileInfo().isSymLink())
            files << base.relativeFilePath(path);
    }
    // The iterator gives no fixed order; sorting makes the order of entries depend on the names
    // alone.
    files.sort();
    return Create(archivePath, baseFolder, files, error, options);
}

// Needs nothing but the end record, so it works even when the directory itself is damaged.
bool ZipArchive::ReadComment(const QString& archivePath, QString& comment, QString& error)
{
    comment.clear();
    QFile file(archivePath);
    if (!file.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("%1: %2").arg(archivePath, FileReason::Of(file));
        return false;
    }
    QByteArray tail;
    qint64 tailStart = 0;
    qint64 end = -1;
    QString reason;
    if (!FindEndRecord(file, tail, tailStart, end, reason)) {
        error = QStringLiteral("%1: %2").arg(archivePath, reason);
        return false;
    }
    // FindEndRecord accepted this record only because its comment fits in the tail, so mid()
    // returns the full length.
    const QByteArray bytes = tail.mid(static_cast<int>(end + 22), Read16(tail, end + 20));
    // Comments of other packers may be in a single-byte code page.
    QTextCodec::ConverterState state;
    // The state counts the bytes that are not valid UTF-8. A single-byte "è", E8 followed by a
    // space, is counted there, and the whole comment is then read as Latin-1, which has a
    // character for every byte.
    comment = QTextCodec::codecForName("UTF-8")->toUnicode(bytes.constData(), bytes.size(), &state);
    if (state.invalidChars > 0)
        comment = QString::fromLatin1(bytes);
    return true;
}

} // namespace Older
