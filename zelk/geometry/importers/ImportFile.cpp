/*
 * Hands out a file's bytes as one block, mapped or read whole, and reports how far the reading has
 * come. Open has to succeed before the data is used; the release calls then give mapped pages back
 * while the data pointer stays valid, until Close or the end of the object. ByteProgress scales
 * byte counts to an int range.
 */
#include "zelk/geometry/importers/ImportFile.h"

#include "zelk/utils/Progress.h"

#include <QFileInfo>

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <new>

namespace Zelk::Geometry::Importers {

ImportFile::ImportFile(const QString& path) : m_file(path) { }

bool ImportFile::Open()
{
    // A pipe, a device or a socket would hold the reader in open() or read() for good.
    if (!QFileInfo(m_file.fileName()).isFile() || !m_file.open(QIODevice::ReadOnly))
        return false;
    const qint64 size = m_file.size();
    // An empty file cannot be mapped; it falls through to readAll and opens with size 0.
    if (size > 0) {
        if (uchar* mapped = m_file.map(0, size)) {
            m_data = reinterpret_cast<const char*>(mapped);
            m_size = static_cast<std::size_t>(size);
            m_mapped = true;
            return true;
        }
    }
    try {
        m_bytes = m_file.readAll();
    } catch (const std::bad_alloc&) {
        return false;
    }
    m_data = m_bytes.constData();
    m_size = static_cast<std::size_t>(m_bytes.size());
    return true;
}

void ImportFile::ReleaseBefore(std::size_t offset)
{
    ReleaseRange(m_released, offset);
    m_released = std::max(m_released, std::min(offset, m_size));
}

void ImportFile::ReleaseRange(std::size_t from, std::size_t to)
{
    if (!m_mapped || !m_data)
        return;
    const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    const auto start = reinterpret_cast<std::uintptr_t>(m_data);
    // Whole pages only, from the first whole page of the range on.
    const std::uintptr_t first = (start + std::min(from, m_size) + page - 1) & ~std::uintptr_t(page - 1);
    // With 4096 byte pages and an aligned start, the range 100 to 10000 gives first 4096 and last
    // 8192: one page is let go, and the partly covered ones at both ends stay.
    const std::uintptr_t last = (start + std::min(to, m_size)) & ~std::uintptr_t(page - 1);
    if (last > first)
        madvise(reinterpret_cast<void*>(first), last - first, MADV_DONTNEED);
}

void ImportFile::Close()
{
    if (m_mapped && m_data)
        m_file.unmap(reinterpret_cast<uchar*>(const_cast<char*>(m_data)));
    m_file.close();
    m_bytes = QByteArray();
    m_data = nullptr;
    m_size = 0;
    m_mapped = false;
}

ByteProgress::ByteProgress(Utils::Progress* progress, std::uint64_t size) : m_progress(progress)
{
    // 5000000000 bytes need a shift of 2: halved once they are still above INT_MAX, halved twice
    // they are 1250000000.
    while ((size >> m_shift) > std::uint64_t(INT_MAX))
        ++m_shift;
    m_final = static_cast<int>(size >> m_shift);
    if (m_progress) {
        m_progress->SetRange(0, m_final);
        m_progress->SetValue(0);
    }
}

void ByteProgress::Set(std::uint64_t bytes)
{
    if (m_progress)
        m_progress->SetValue(static_cast<int>(bytes >> m_shift));
}

} // namespace Zelk::Geometry::Importers
