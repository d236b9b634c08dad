#pragma once

#include <QByteArray>
#include <QFile>

#include <cstddef>
#include <cstdint>

namespace Zelk::Utils {
class Progress;
}

namespace Zelk::Geometry::Importers {

// The bytes of a file to import: mapped when the file system allows it, else read whole (resources
// of the program, pipes). Resources need no temporary copy.
class ImportFile {
public:
    explicit ImportFile(const QString& path);
    bool Open();
    const char* GetData() const { return m_data; }
    std::size_t GetSize() const { return m_size; }
    // The mapped bytes before offset are read and done with: their pages leave this process's
    // memory (the system keeps them cached). Nothing happens to bytes read whole.
    void ReleaseBefore(std::size_t offset);
    // The same for the bytes [from, to), for a reader that reads them again later: its pages come
    // back from the system's cache.
    void ReleaseRange(std::size_t from, std::size_t to);
    // Done with all of it: GetData is null afterwards.
    void Close();

private:
    QFile m_file;
    QByteArray m_bytes;
    const char* m_data = nullptr;
    std::size_t m_size = 0;
    bool m_mapped = false;
    std::size_t m_released = 0;
};

// Progress in bytes of the file, halved as often as needed to fit the runner's int. Null progress:
// nothing happens.
class ByteProgress {
public:
    ByteProgress(Utils::Progress* progress, std::uint64_t size);
    int GetFinal() const { return m_final; }
    void Set(std::uint64_t bytes);

private:
    Utils::Progress* m_progress;
    int m_shift = 0;
    int m_final = 0;
};

} // namespace Zelk::Geometry::Importers
