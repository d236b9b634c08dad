#pragma once

#include <QByteArray>
#include <QString>

#include <memory>
#include <string>
#include <vector>

class QFile;
class QSaveFile;

namespace Zelk::Utils {

// Container file of the implant and scan-body libraries: a flat list of named files, each stored plain
// or zlib-compressed, names and contents scrambled with a key of the format.
//
// Read mode reads the table of contents at once and contents on demand; additions, replacements and
// removals are held in memory until Close, which replaces the archive atomically. Write mode writes a
// new archive one file after the other; it appears at its path only when Close succeeds.
// Failures are logged and reported as false or null. Not thread-safe; not copyable.
class ArchiveFile {
public:
    enum Mode { ModeNone = 0, ModeRead = 1, ModeWrite = 2 };

    // Uses the program's built-in key, the same in every installation.
    ArchiveFile();
    // key: the 16-byte scrambling key; any other length makes every open fail.
    explicit ArchiveFile(const QByteArray& key);
    // Closes, so pending changes are written.
    ~ArchiveFile();
    ArchiveFile(const ArchiveFile&) = delete;
    ArchiveFile& operator=(const ArchiveFile&) = delete;

    bool Open(const std::wstring& path, bool forRead);
    bool OpenForRead(const std::wstring& path);
    bool OpenForWrite(const std::wstring& path);
    // Whether the file starts with the archive signature.
    static bool IsArchiveFile(const std::wstring& path);

    // A new buffer (free it with FreeBuffer) with the content of the first entry of that name, or null.
    // Read mode only. An empty entry gives a non-null buffer of length 0.
    unsigned char* GetFileBuffer(const std::wstring& name, unsigned& length);
    static void FreeBuffer(unsigned char* buffer);

    // Write mode: writes a chunk at once. Other modes: keeps a copy in memory (content equal to the
    // entry's current one changes nothing). Empty names are refused; empty contents are allowed.
    bool AddFile(const std::wstring& name, const void* data, unsigned length, bool compress);
    bool AddFile(const std::wstring& diskPath, const std::wstring& name, bool compress);
    // Read mode only: replaces the first entry of that name in memory, or adds it.
    bool OverwriteFile(const std::wstring& name, const void* data, unsigned length, bool compress);
    // Read mode only: removes the first entry of that name.
    bool RemoveFile(const std::wstring& name);
    // Read mode only: writes every entry into a new archive at path, which appears only when complete.
    // The archive's own path is refused.
    bool SaveCopyAs(const std::wstring& path);
    // Read mode: rewrites the archive when something changed, replacing it atomically; a failed rewrite
    // leaves it as it was. Write mode: makes the new archive appear. Drops all entries either way; the
    // mode keeps its value. False when a write failed.
    bool Close();

    int GetMode() const { return m_mode; }
    // Why the last open, write or close failed, in words for the user; empty after a success.
    const QString& GetLastError() const { return m_error; }
    static QByteArray GetBuiltInKey();
    // Entry names in archive order, for listings.
    std::vector<std::wstring> GetFileNames() const;

private:
    struct Entry {
        std::wstring name;
        bool inMemory = false;
        quint32 size = 0;             // stored bytes, or the length of the memory content
        qint64 dataPosition = 0;
        QByteArray memory;            // uncompressed content of an in-memory entry
        bool compressed = false;
        quint32 uncompressedSize = 0; // compressed entries read from the file
    };

    Entry* FindEntry(const std::wstring& name);
    unsigned char* ReadEntry(Entry& entry, unsigned& length);
    bool ReplaceContent(const std::wstring& name, const void* data, unsigned length, bool compress,
                        const char* memoryErrorText);
    // A stored or a compressed entry's chunk: the entry is listed and its data skipped.
    bool ReadEntryChunk(quint32 length, bool compressed);
    quint32 ReadWStringFromStream(std::wstring& name, quint32 limit);
    bool ReadBytes(void* buffer, qint64 count);
    bool WriteBytes(const void* data, qint64 count);
    bool WriteScrambled(const void* data, quint32 count);
    bool WriteWStringToStream(const std::wstring& name);
    // One entry chunk: type, length, name, the uncompressed size when given, then the payload.
    bool WriteChunk(unsigned char type, const std::wstring& name, const void* payload, quint32 payloadLength,
                    const quint32* uncompressedSize, const char* caller);
    bool WriteFileChunk(const std::wstring& name, const void* data, unsigned length);
    bool WriteCompressFileChunk(const std::wstring& name, const void* data, unsigned length);
    bool WriteCopy(const std::wstring& path);
    void Scramble(unsigned char* data, qint64 count, qint64 keyOffset = 0) const;
    void CancelWrite();
    void CloseReadStream();
    // Keeps the reason for GetLastError; false.
    bool Fail(const QString& reason);

    std::unique_ptr<QSaveFile> m_writeStream;
    int m_mode = ModeNone;
    std::wstring m_path;
    QByteArray m_key;
    std::vector<Entry> m_entries;
    bool m_removed = false;
    std::unique_ptr<QFile> m_readStream;
    qint64 m_readSize = 0;
    QString m_error;
};

} // namespace Zelk::Utils
