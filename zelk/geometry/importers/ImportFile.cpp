#include "zelk/geometry/importers/ImportFile.h"

#include "zelk/utils/Progress.h"

#include <climits>
#include <new>

namespace Zelk::Geometry::Importers {

ImportFile::ImportFile(const QString& path) : m_file(path) { }

bool ImportFile::Open()
{
    if (!m_file.open(QIODevice::ReadOnly))
        return false;
    const qint64 size = m_file.size();
    if (size > 0) {
        if (uchar* mapped = m_file.map(0, size)) {
            m_data = reinterpret_cast<const char*>(mapped);
            m_size = static_cast<std::size_t>(size);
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

ByteProgress::ByteProgress(Utils::Progress* progress, std::uint64_t size) : m_progress(progress)
{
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
