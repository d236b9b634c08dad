/*
 * Serves reads from either an open file or a block of the caller's memory through one position and
 * one size. Open or OpenMemory sets the source and the size, then Read, Skip and Seek check every
 * request against that size before they touch the source. A refused request leaves the position
 * where it was, so the caller can go on from there.
 */
#include "zelk/layers/DicomStream.h"

#include "zelk/math/LittleEndian.h"

#include <QFile>
#include <QString>

#include <cstring>

namespace Zelk::Layers {

DicomStream::~DicomStream()
{
    if (m_file)
        std::fclose(m_file);
}

bool DicomStream::Open(const std::wstring& path)
{
    const QByteArray name = QFile::encodeName(QString::fromStdWString(path));
    m_file = std::fopen(name.constData(), "rb");
    if (!m_file)
        return false;
    // The size is found by seeking to the end, so a source that cannot seek fails to open.
    if (fseeko(m_file, 0, SEEK_END) != 0)
        return false;
    const off_t size = ftello(m_file);
    if (size < 0 || fseeko(m_file, 0, SEEK_SET) != 0)
        return false;
    m_size = std::uint64_t(size);
    m_position = 0;
    return true;
}

void DicomStream::OpenMemory(const std::uint8_t* data, std::size_t size)
{
    m_memory = data;
    // Null data counts as empty, so any read of one byte or more is refused.
    m_size = data ? size : 0;
    m_position = 0;
}

bool DicomStream::Read(void* target, std::size_t count)
{
    if ((!m_file && !m_memory) || count > GetRemaining())
        return false;
    if (count == 0)
        return true;
    if (m_memory) {
        std::memcpy(target, m_memory + m_position, count);
        m_position += count;
        return true;
    }
    if (std::fread(target, 1, count, m_file) != count) {
        // A short fread has already moved the file's own pointer; this brings it back in line with
        // m_position.
        Seek(m_position);
        return false;
    }
    m_position += count;
    return true;
}

bool DicomStream::ReadU16(std::uint16_t& value)
{
    std::uint8_t bytes[2];
    if (!Read(bytes, 2))
        return false;
    // The low byte comes first: 34H 12H gives 1234H.
    value = Math::LoadLittleEndian16(bytes);
    return true;
}

bool DicomStream::ReadU32(std::uint32_t& value)
{
    std::uint8_t bytes[4];
    if (!Read(bytes, 4))
        return false;
    value = Math::LoadLittleEndian32(bytes);
    return true;
}

bool DicomStream::Skip(std::uint64_t count)
{
    // Compared with the bytes left, because m_position + count could wrap for a huge count.
    if (count > GetRemaining())
        return false;
    return Seek(m_position + count);
}

bool DicomStream::Seek(std::uint64_t position)
{
    // The end itself is a valid position, with nothing left to read.
    if (m_memory && position <= m_size) {
        m_position = position;
        return true;
    }
    if (!m_file || position > m_size || fseeko(m_file, off_t(position), SEEK_SET) != 0)
        return false;
    m_position = position;
    return true;
}

} // namespace Zelk::Layers
