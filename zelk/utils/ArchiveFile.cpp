/*
 * Reads, edits and writes a single-file container of named entries. After a four-byte signature
 * come chunks: a type byte, a four-byte length, the name and the content, with names and contents
 * XORed with the key. Opening for reading lists the entries and their positions; content is
 * fetched on request, and edits stay in memory until Close writes the whole archive anew. Opening
 * for writing sends each added entry straight to a QSaveFile, which takes the target's place when
 * Close commits it. Rewriting uses a second object in write mode, so both ways produce the same
 * layout.
 */
#include "zelk/utils/ArchiveFile.h"

#include "zelk/math/LittleEndian.h"
#include "zelk/utils/Compression.h"
#include "zelk/utils/Log.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QString>
#include <QVector>

#include <cstring>
#include <limits>
#include <new>

namespace Zelk::Utils {

namespace {

constexpr unsigned char kSignature[4] = {0x45, 0x49, 0x4C, 0x00};
constexpr int kKeySize = 16;
constexpr unsigned char kStoredChunk = 1;
constexpr unsigned char kCompressedChunk = 2;
// Deflate cannot expand data by more than this factor, so a larger size read from a file is damage.
constexpr quint64 kMaxInflateRatio = 1032;
constexpr qint64 kScrambleBlock = 64 * 1024;
// The program's own key: it belongs to the file format, so an archive written by one installation
// opens in every other. It hides nothing secret.
constexpr unsigned char kBuiltInKey[kKeySize] = { 0x5a, 0xc3, 0x17, 0x8e, 0x2b, 0xf0, 0x64, 0x9d, 0x31, 0xa7, 0x4e,
    0xd2, 0x06, 0x7b, 0xe9, 0x58 };

QString Text(const char* text) { return QCoreApplication::translate("ArchiveFile", text); }

QString ToQ(const std::wstring& s) { return QString::fromStdWString(s); }

quint32 DecodeUInt32(const unsigned char* p)
{
    return Math::LoadLittleEndian32(p);
}

// Low byte first whatever the host's byte order: 0x01020304 is written as 04 03 02 01, the order
// DecodeUInt32 expects.
void EncodeUInt32(unsigned char* p, quint32 v)
{
    p[0] = static_cast<unsigned char>(v);
    p[1] = static_cast<unsigned char>(v >> 8);
    p[2] = static_cast<unsigned char>(v >> 16);
    p[3] = static_cast<unsigned char>(v >> 24);
}

} // namespace

ArchiveFile::ArchiveFile() : ArchiveFile(GetBuiltInKey()) {}

QByteArray ArchiveFile::GetBuiltInKey()
{
    return QByteArray(reinterpret_cast<const char*>(kBuiltInKey), kKeySize);
}

bool ArchiveFile::Fail(const QString& reason)
{
    m_error = reason;
    return false;
}

ArchiveFile::ArchiveFile(const QByteArray& key) : m_key(key) {}

// Destruction counts as Close: a write in progress is committed and edits to an archive open for
// reading are saved, but the result is lost. Call Close directly where a failure matters.
ArchiveFile::~ArchiveFile()
{
    Close();
    CloseReadStream();
}

bool ArchiveFile::Open(const std::wstring& path, bool forRead)
{
    return forRead ? OpenForRead(path) : OpenForWrite(path);
}

// XOR undoes itself, so the same call scrambles and restores. keyOffset is the place of data[0]
// within its name or content: at offset 20 the first byte takes key[20 % 16], which is key[4]. The
// key is indexed up to 15 without a check here; both open methods refuse a key of another size.
void ArchiveFile::Scramble(unsigned char* data, qint64 count, qint64 keyOffset) const
{
    const unsigned char* key = reinterpret_cast<const unsigned char*>(m_key.constData());
    for (qint64 k = 0; k < count; ++k)
        data[k] ^= key[(k + keyOffset) % kKeySize];
}

void ArchiveFile::CloseReadStream()
{
    if (m_readStream)
        m_readStream->close();
    m_readStream.reset();
    m_readSize = 0;
}

// The stream has to be gone afterwards, because Close commits whatever m_writeStream holds and the
// destructor calls Close.
void ArchiveFile::CancelWrite()
{
    if (m_writeStream)
        m_writeStream->cancelWriting();
    m_writeStream.reset();
}

// All or nothing for the caller: a short read is a failure, and so is a missing stream.
bool ArchiveFile::ReadBytes(void* buffer, qint64 count)
{
    return m_readStream && m_readStream->read(static_cast<char*>(buffer), count) == count;
}

bool ArchiveFile::WriteBytes(const void* data, qint64 count)
{
    return m_writeStream && m_writeStream->write(static_cast<const char*>(data), count) == count;
}

bool ArchiveFile::WriteScrambled(const void* data, quint32 count)
{
    // Scramble through a bounded buffer: the caller's data stays untouched and large entries need no copy.
    const unsigned char* source = static_cast<const unsigned char*>(data);
    QByteArray block(int(std::min<qint64>(count, kScrambleBlock)), Qt::Uninitialized);
    for (qint64 done = 0; done < qint64(count);) {
        // An entry of 150,000 bytes goes out in blocks of 65,536, 65,536 and 18,928. Passing done
        // as the key offset makes the result the same as scrambling the entry in one piece.
        const qint64 n = std::min<qint64>(kScrambleBlock, qint64(count) - done);
        unsigned char* out = reinterpret_cast<unsigned char*>(block.data());
        std::memcpy(out, source + done, size_t(n));
        Scramble(out, n, done);
        if (!WriteBytes(out, n))
            return false;
        done += n;
    }
    return true;
}

bool ArchiveFile::OpenForRead(const std::wstring& path)
{
    // A write still in progress is committed first, so its entries are not lost when this object
    // turns to another file.
    if (m_writeStream)
        Close();
    m_entries.clear();
    m_removed = false;
    CloseReadStream();
    m_error.clear();
    if (m_key.size() != kKeySize) {
        Log("ArchiveFile::OpenForRead invalid scramble key");
        return Fail(Text("the archive key is not valid"));
    }

    m_readStream = std::make_unique<QFile>(ToQ(path));
    if (!m_readStream->open(QIODevice::ReadOnly)) {
        Log("ArchiveFile::OpenForRead open file error");
        // The text is copied before CloseReadStream destroys the stream that holds it.
        m_error = m_readStream->errorString();
        CloseReadStream();
        return false;
    }
    m_readSize = m_readStream->size();

    unsigned char header[4];
    if (!ReadBytes(header, 4)) {
        Log("ArchiveFile::OpenForRead read header error");
        CloseReadStream();
        return Fail(Text("the file is too short to be an archive"));
    }
    if (std::memcmp(header, kSignature, 4) != 0) {
        Log("ArchiveFile::OpenForRead unknown header error");
        CloseReadStream();
        return Fail(Text("the file is not an archive of this program"));
    }

    // One pass per chunk. Running out of bytes before a type byte is the normal end of the
    // archive; running out later in a chunk is an error.
    for (;;) {
        unsigned char type = 0;
        if (m_readStream->read(reinterpret_cast<char*>(&type), 1) != 1)
            break;
        unsigned char lengthBytes[4];
        if (!ReadBytes(lengthBytes, 4)) {
            Log("ArchiveFile::OpenForRead read chunk length error");
            CloseReadStream();
            return Fail(Text("the archive is cut short"));
        }
        const quint32 length = DecodeUInt32(lengthBytes);
        // The length counts neither the type byte nor itself. Holding it to the bytes left keeps
        // the sizes and seeks derived from it inside the file, and stops a damaged length before
        // memory is reserved for it.
        if (qint64(length) > m_readSize - m_readStream->pos()) {
            Log("ArchiveFile::OpenForRead chunk length beyond the end of the file (%u)", length);
            CloseReadStream();
            return Fail(Text("the archive is cut short"));
        }
        // A chunk of another type is stepped over by its length and does not make the archive
        // unreadable. It gets no entry, so a rewritten archive does not contain it.
        bool ok = true;
        if (type == kStoredChunk) {
            ok = ReadEntryChunk(length, false);
            if (!ok)
                Log("ArchiveFile::OpenForRead read file chunk error");
        } else if (type == kCompressedChunk) {
            ok = ReadEntryChunk(length, true);
            if (!ok)
                Log("ArchiveFile::OpenForRead read compress file chunk error");
        } else if (!m_readStream->seek(m_readStream->pos() + length)) {
            Log("ArchiveFile::OpenForRead seek error");
            ok = false;
        }
        if (!ok) {
            CloseReadStream();
            return Fail(Text("the archive is damaged"));
        }
    }
    m_mode = ModeRead;
    m_path = path;
    return true;
}

// Names are stored as four-byte code points, so the file does not depend on the width of wchar_t.
// The result is the number of code points, which ReadEntryChunk needs to work out the content's
// size. Zero stands for failure, which also rules out empty names.
quint32 ArchiveFile::ReadWStringFromStream(std::wstring& name, quint32 limit)
{
    unsigned char countBytes[4];
    if (!ReadBytes(countBytes, 4)) {
        Log("ArchiveFile::ReadWStringFromStream read error (1)");
        return 0;
    }
    const quint32 count = DecodeUInt32(countBytes);
    // The name must fit in what the chunk has left after its count.
    if (quint64(count) * 4 > limit || quint64(count) * 4 > quint64(std::numeric_limits<int>::max())) {
        Log("ArchiveFile::ReadWStringFromStream name length error (%u)", count);
        return 0;
    }
    QByteArray block(int(count * 4), Qt::Uninitialized);
    if (!ReadBytes(block.data(), block.size())) {
        Log("ArchiveFile::ReadWStringFromStream read error (2)");
        return 0;
    }
    unsigned char* bytes = reinterpret_cast<unsigned char*>(block.data());
    // The count before the name is stored plain, but the name itself is scrambled and must be
    // restored before its code points are decoded.
    Scramble(bytes, block.size());
    QVector<uint> codePoints(static_cast<int>(count));
    for (quint32 i = 0; i < count; ++i)
        codePoints[int(i)] = DecodeUInt32(bytes + 4 * i);
    name = QString::fromUcs4(codePoints.constData(), int(count)).toStdWString();
    return count;
}

// Lists one entry and leaves the stream at the start of the next chunk. The content is passed
// over, so opening a large archive costs little memory.
bool ArchiveFile::ReadEntryChunk(quint32 length, bool compressed)
{
    // Texts name the chunk kind, as the log has always shown them.
    const char* caller = compressed ? "ArchiveFile::ReadCompressFileChunk" : "ArchiveFile::ReadFileChunk";
    // The name's count, and for a compressed entry its uncompressed size.
    const quint32 fixedBytes = compressed ? 8 : 4;
    if (length < fixedBytes) {
        Log("%s read file name error", caller);
        return false;
    }
    Entry entry;
    const quint32 count = ReadWStringFromStream(entry.name, length - fixedBytes);
    if (count == 0) {
        Log("%s read file name error", caller);
        return false;
    }
    // What the name and the fixed fields leave is content: a stored chunk of length 26 with a
    // three-letter name holds 26 - 4 * 3 - 4 = 10 bytes. The limit given to ReadWStringFromStream
    // keeps this from going below zero.
    entry.size = length - 4 * count - fixedBytes;
    if (compressed) {
        unsigned char sizeBytes[4];
        if (!ReadBytes(sizeBytes, 4)) {
            Log("%s read file size error", caller);
            return false;
        }
        entry.compressed = true;
        entry.uncompressedSize = DecodeUInt32(sizeBytes);
        // ReadEntry reserves this many bytes on the file's word, so the size is checked here. Ten
        // compressed bytes allow at most 10,320. The product needs 64 bits, since 5,000,000 * 1032
        // no longer fits in 32.
        if (quint64(entry.uncompressedSize) > quint64(entry.size) * kMaxInflateRatio) {
            Log("%s file size error (%u)", caller, entry.uncompressedSize);
            return false;
        }
    }
    entry.dataPosition = m_readStream->pos();
    if (!m_readStream->seek(entry.dataPosition + entry.size)) {
        Log("ArchiveFile::ReadFileChunk seek error");
        return false;
    }
    m_entries.push_back(std::move(entry));
    return true;
}

bool ArchiveFile::OpenForWrite(const std::wstring& path)
{
    m_error.clear();
    if (m_key.size() != kKeySize) {
        Log("ArchiveFile::OpenForWrite invalid scramble key");
        return Fail(Text("the archive key is not valid"));
    }
    // The new stream is opened and given its signature before an earlier write is closed below, so
    // a failure up to that point leaves the earlier write in progress.
    auto stream = std::make_unique<QSaveFile>(ToQ(path));
    if (!stream->open(QIODevice::WriteOnly)) {
        Log("ArchiveFile::OpenForWrite open file error");
        return Fail(stream->errorString());
    }
    if (stream->write(reinterpret_cast<const char*>(kSignature), 4) != 4) {
        Log("ArchiveFile::OpenForWrite write header error");
        // Read before cancelWriting, which replaces the stream's error text with its own.
        const QString reason = stream->errorString();
        stream->cancelWriting();
        return Fail(reason);
    }
    if (m_writeStream)
        Close();
    m_writeStream = std::move(stream);
    m_mode = ModeWrite;
    m_path = path;
    return true;
}

// Looks at the signature only, so a file with damaged chunks still passes; OpenForRead is the full
// test.
bool ArchiveFile::IsArchiveFile(const std::wstring& path)
{
    QFile file(ToQ(path));
    if (!file.open(QIODevice::ReadOnly)) {
        Log("ArchiveFile::IsArchiveFile open file error");
        return false;
    }
    unsigned char header[4];
    if (file.read(reinterpret_cast<char*>(header), 4) != 4) {
        Log("ArchiveFile::IsArchiveFile read header error");
        return false;
    }
    if (std::memcmp(header, kSignature, 4) != 0) {
        Log("ArchiveFile::IsArchiveFile unknown header error");
        return false;
    }
    return true;
}

// The first match wins, and names can repeat, because reading does not reject duplicates. Do not
// keep the pointer across an addition or removal, which may move the entries.
ArchiveFile::Entry* ArchiveFile::FindEntry(const std::wstring& name)
{
    for (Entry& entry : m_entries) {
        if (entry.name == name)
            return &entry;
    }
    return nullptr;
}

std::vector<std::wstring> ArchiveFile::GetFileNames() const
{
    std::vector<std::wstring> names;
    names.reserve(m_entries.size());
    for (const Entry& entry : m_entries)
        names.push_back(entry.name);
    return names;
}

// The caller owns the buffer and returns it through FreeBuffer, as it comes from new[]. Judge
// success by the pointer and not by length: length is set only on success, and an entry may be
// empty.
unsigned char* ArchiveFile::GetFileBuffer(const std::wstring& name, unsigned& length)
{
    if (m_mode != ModeRead)
        return nullptr;
    Entry* entry = FindEntry(name);
    return entry ? ReadEntry(*entry, length) : nullptr;
}

unsigned char* ArchiveFile::ReadEntry(Entry& entry, unsigned& length)
{
    // Edited entries come from memory, because their place in the file is missing or holds the old
    // content. The memory copy is always plain; the compressed flag only says how to write it
    // later.
    if (entry.inMemory) {
        unsigned char* copy = new (std::nothrow) unsigned char[size_t(entry.memory.size())];
        if (!copy) {
            Log("ArchiveFile::GetFileBuffer memory error");
            return nullptr;
        }
        std::memcpy(copy, entry.memory.constData(), size_t(entry.memory.size()));
        length = unsigned(entry.memory.size());
        return copy;
    }

    if (!m_readStream || !m_readStream->seek(entry.dataPosition)) {
        Log("ArchiveFile::GetFileBuffer seek error");
        return nullptr;
    }
    unsigned char* stored = new (std::nothrow) unsigned char[entry.size];
    if (!stored) {
        Log("ArchiveFile::GetFileBuffer memory error");
        return nullptr;
    }
    if (!ReadBytes(stored, entry.size)) {
        Log("ArchiveFile::GetFileBuffer read error");
        delete[] stored;
        return nullptr;
    }
    // Writing compresses first and scrambles second, so reading has to undo the scrambling before
    // it can uncompress.
    Scramble(stored, entry.size);
    if (!entry.compressed) {
        length = entry.size;
        return stored;
    }

    unsigned char* content = new (std::nothrow) unsigned char[entry.uncompressedSize];
    if (!content) {
        Log("ArchiveFile::GetFileBuffer memory error (2)");
        delete[] stored;
        return nullptr;
    }
    // Goes in as the room in content and comes back as the number of bytes actually produced,
    // which is the length the caller gets.
    unsigned produced = entry.uncompressedSize;
    const bool ok = entry.size <= quint32(std::numeric_limits<int>::max()) &&
                    Uncompress(content, &produced, stored, int(entry.size));
    delete[] stored;
    if (!ok) {
        Log("ArchiveFile::GetFileBuffer uncompress error");
        delete[] content;
        return nullptr;
    }
    entry.uncompressedSize = produced;
    length = produced;
    return content;
}

void ArchiveFile::FreeBuffer(unsigned char* buffer) { delete[] buffer; }

bool ArchiveFile::ReplaceContent(const std::wstring& name, const void* data, unsigned length, bool compress,
                                 const char* memoryErrorText)
{
    if (length > quint32(std::numeric_limits<int>::max())) {
        Log("%s", memoryErrorText);
        return false;
    }
    Entry* entry = FindEntry(name);
    if (entry) {
        // Identical content leaves the entry as it is, so it alone gives Close no reason to
        // rewrite the archive. With length 0 the comparison is skipped, since data may then be
        // null.
        unsigned currentLength = 0;
        unsigned char* current = GetFileBuffer(name, currentLength);
        const bool same = current && currentLength == length && (length == 0 || std::memcmp(current, data, length) == 0);
        FreeBuffer(current);
        if (same)
            return true;
    }
    // The copy is made before the list is touched, so running out of memory here leaves the
    // entries as they were.
    QByteArray copy;
    try {
        copy = QByteArray(static_cast<const char*>(data), int(length));
    } catch (const std::bad_alloc&) {
        Log("%s", memoryErrorText);
        return false;
    }
    if (!entry) {
        m_entries.emplace_back();
        entry = &m_entries.back();
        entry->name = name;
    }
    entry->memory = std::move(copy);
    entry->inMemory = true;
    entry->size = length;
    entry->compressed = compress;
    entry->uncompressedSize = 0;
    return true;
}

bool ArchiveFile::AddFile(const std::wstring& name, const void* data, unsigned length, bool compress)
{
    if (name.empty()) {
        Log("ArchiveFile::AddFile empty name");
        return false;
    }
    if (!data && length != 0) {
        Log("ArchiveFile::AddFile file not found");
        return false;
    }
    // In write mode the entry goes to the stream at once and is not listed, so adding a name twice
    // writes two chunks. Otherwise the entry of that name is replaced in memory, or a new one is
    // added.
    if (m_mode == ModeWrite)
        return compress ? WriteCompressFileChunk(name, data, length) : WriteFileChunk(name, data, length);
    return ReplaceContent(name, data, length, compress, "ArchiveFile::AddFile memory error (1)");
}

bool ArchiveFile::AddFile(const std::wstring& diskPath, const std::wstring& name, bool compress)
{
    QFile file(ToQ(diskPath));
    if (!file.open(QIODevice::ReadOnly) || file.size() > std::numeric_limits<int>::max()) {
        Log("ArchiveFile::AddFile file not found");
        return false;
    }
    const QByteArray content = file.readAll();
    // The size is compared as well, so a file that was cut short or changed while being read is
    // not stored in part.
    if (file.error() != QFileDevice::NoError || content.size() != file.size()) {
        Log("ArchiveFile::AddFile file not found");
        return false;
    }
    return AddFile(name, content.constData(), unsigned(content.size()), compress);
}

bool ArchiveFile::OverwriteFile(const std::wstring& name, const void* data, unsigned length, bool compress)
{
    if (m_mode != ModeRead)
        return false;
    if (name.empty()) {
        Log("ArchiveFile::OverwriteFile empty name");
        return false;
    }
    if (!data && length != 0) {
        Log("ArchiveFile::OverwriteFile no data");
        return false;
    }
    return ReplaceContent(name, data, length, compress, "ArchiveFile::OverwriteFile memory error (1)");
}

bool ArchiveFile::RemoveFile(const std::wstring& name)
{
    if (m_mode != ModeRead)
        return false;
    for (auto it = m_entries.begin(); it != m_entries.end(); ++it) {
        if (it->name == name) {
            m_entries.erase(it);
            // Close otherwise looks only for entries held in memory, so without this flag a
            // removal on its own would not reach the file.
            m_removed = true;
            return true;
        }
    }
    return false;
}

bool ArchiveFile::WriteWStringToStream(const std::wstring& name)
{
    const QVector<uint> codePoints = ToQ(name).toUcs4();
    unsigned char count[4];
    EncodeUInt32(count, quint32(codePoints.size()));
    QByteArray block(codePoints.size() * 4, Qt::Uninitialized);
    unsigned char* bytes = reinterpret_cast<unsigned char*>(block.data());
    for (int i = 0; i < codePoints.size(); ++i)
        EncodeUInt32(bytes + 4 * i, codePoints[i]);
    Scramble(bytes, block.size());
    if (!WriteBytes(count, 4) || !WriteBytes(bytes, block.size())) {
        Log("ArchiveFile::WriteWStringToStream write error (1)");
        return false;
    }
    return true;
}

bool ArchiveFile::WriteChunk(unsigned char type, const std::wstring& name, const void* payload, quint32 payloadLength,
                             const quint32* uncompressedSize, const char* caller)
{
    // The name's count, and for a compressed entry its uncompressed size.
    const quint64 fixedBytes = uncompressedSize ? 8 : 4;
    // Counts code points, not wchar_t units: where wchar_t has 16 bits, a character outside the
    // basic plane takes two units but only one code point, hence 4 bytes. The figure has to match
    // what WriteWStringToStream writes, or the reader would lose its place.
    const quint64 nameBytes = quint64(ToQ(name).toUcs4().size()) * 4;
    const quint64 chunkLength = quint64(payloadLength) + nameBytes + fixedBytes;
    unsigned char bytes[4];
    // The steps below run in file order and stop at the first failure, whose number goes to the
    // log. Each comma expression fills bytes just before they are written. The payload is step 5
    // with an uncompressed size and step 4 without one.
    int failedStep = 0;
    if (chunkLength > std::numeric_limits<quint32>::max() || !WriteBytes(&type, 1))
        failedStep = 1;
    else if (EncodeUInt32(bytes, quint32(chunkLength)), !WriteBytes(bytes, 4))
        failedStep = 2;
    else if (!WriteWStringToStream(name))
        failedStep = 3;
    else if (uncompressedSize && (EncodeUInt32(bytes, *uncompressedSize), !WriteBytes(bytes, 4)))
        failedStep = 4;
    else if (!WriteScrambled(payload, payloadLength))
        failedStep = uncompressedSize ? 5 : 4;
    if (failedStep != 0) {
        Log("%s write error (%d)", caller, failedStep);
        return Fail(m_writeStream ? m_writeStream->errorString() : Text("the entry is too large"));
    }
    return true;
}

bool ArchiveFile::WriteFileChunk(const std::wstring& name, const void* data, unsigned length)
{
    return WriteChunk(kStoredChunk, name, data, length, nullptr, "ArchiveFile::WriteFileChunk");
}

bool ArchiveFile::WriteCompressFileChunk(const std::wstring& name, const void* data, unsigned length)
{
    if (length > quint32(std::numeric_limits<int>::max())) {
        Log("ArchiveFile::WriteCompressFileChunk compress error");
        return false;
    }
    // Room for the worst case is reserved first; Compress then sets compressedLength to the real
    // size, and only that much is written.
    unsigned compressedLength = GetCompressBound(length);
    unsigned char* compressed = new (std::nothrow) unsigned char[compressedLength];
    if (!compressed) {
        Log("ArchiveFile::WriteCompressFileChunk memory error");
        return false;
    }
    // zlib reads nothing when the length is 0, but wants a valid pointer.
    static const unsigned char kNothing = 0;
    if (!Compress(compressed, &compressedLength, length ? data : &kNothing, int(length))) {
        Log("ArchiveFile::WriteCompressFileChunk compress error");
        delete[] compressed;
        return false;
    }
    const quint32 uncompressedSize = length;
    const bool ok = WriteChunk(kCompressedChunk, name, compressed, compressedLength, &uncompressedSize,
                               "ArchiveFile::WriteCompressFileChunk");
    delete[] compressed;
    return ok;
}

// Writes the listed entries to a second archive object with the same key. Content from the file is
// unpacked and then packed again according to its flag, and this object's list of entries stays as
// it is.
bool ArchiveFile::WriteCopy(const std::wstring& path)
{
    ArchiveFile copy(m_key);
    if (!copy.OpenForWrite(path))
        return Fail(copy.GetLastError());
    // A failed entry does not end the loop, so the log shows each entry that could not be copied.
    bool result = true;
    for (Entry& entry : m_entries) {
        if (entry.inMemory) {
            if (!copy.AddFile(entry.name, entry.memory.constData(), entry.size, entry.compressed)) {
                Log("ArchiveFile::SaveCopyAs Error during creating new archive file (1)");
                result = false;
            }
            continue;
        }
        unsigned length = 0;
        // Each entry is read from its own place, so a later entry of a repeated name keeps its content.
        unsigned char* buffer = ReadEntry(entry, length);
        if (!buffer || !copy.AddFile(entry.name, buffer, length, entry.compressed)) {
            Log("ArchiveFile::SaveCopyAs Error during creating new archive file (2)");
            result = false;
        }
        FreeBuffer(buffer);
    }
    if (!result) {
        // Without this the destructor of copy would commit the incomplete archive over the target.
        copy.CancelWrite();
        return Fail(copy.GetLastError().isEmpty() ? Text("an entry could not be copied") : copy.GetLastError());
    }
    if (!copy.Close())
        return Fail(copy.GetLastError());
    return true;
}

bool ArchiveFile::SaveCopyAs(const std::wstring& path)
{
    if (m_mode != ModeRead || !m_readStream)
        return false;
    const QFileInfo target(ToQ(path));
    // Canonical paths resolve links and relative parts, so the open archive is recognised under
    // another spelling too. They are empty for a missing file, hence the test for existence first.
    // Changes to the open archive itself are saved by Close.
    if (target.exists() && target.canonicalFilePath() == QFileInfo(ToQ(m_path)).canonicalFilePath()) {
        Log("ArchiveFile::SaveCopyAs refused: the target is the open archive");
        return false;
    }
    return WriteCopy(path);
}

// In read mode the archive is rewritten only if an entry was removed or is held in memory; in
// write mode the new file is put in place. The entries are dropped in either case, even after a
// failure, so the result has to be checked.
bool ArchiveFile::Close()
{
    m_error.clear();
    bool result = true;
    if (m_mode == ModeRead && m_readStream) {
        bool changed = m_removed;
        for (const Entry& entry : m_entries)
            changed = changed || entry.inMemory;
        // The new archive replaces the old one by rename only when it is complete.
        if (changed && !WriteCopy(m_path)) {
            Log("ArchiveFile::Close rewrite error");
            result = false;
        }
        CloseReadStream();
    } else if (m_writeStream) {
        // commit also fails when an earlier write to the stream failed, and the file previously at
        // that path then stays.
        if (!m_writeStream->commit()) {
            Log("ArchiveFile::Close write error");
            result = Fail(m_writeStream->errorString());
        }
        m_writeStream.reset();
    }
    m_entries.clear();
    m_removed = false;
    return result;
}

} // namespace Zelk::Utils
