#include "zelk/utils/ChunkInput.h"

#include "zelk/math/LittleEndian.h"
#include "zelk/math/Matrix.h"
#include "zelk/math/Point.h"
#include "zelk/utils/StringUtils.h"

#include <cstring>
#include <streambuf>

namespace Zelk::Utils {

// Read-only view of the payload bytes; supports tellg and seekg within them.
class ChunkInput::Buffer : public std::streambuf {
public:
    Buffer(const char* data, std::size_t size)
    {
        char* begin = const_cast<char*>(data);
        setg(begin, begin, begin + size);
    }

    std::size_t GetPosition() const { return static_cast<std::size_t>(gptr() - eback()); }

protected:
    pos_type seekoff(off_type offset, std::ios_base::seekdir direction, std::ios_base::openmode mode) override
    {
        if (!(mode & std::ios_base::in))
            return pos_type(off_type(-1));
        off_type base = 0;
        if (direction == std::ios_base::cur)
            base = gptr() - eback();
        else if (direction == std::ios_base::end)
            base = egptr() - eback();
        const off_type target = base + offset;
        if (target < 0 || target > egptr() - eback())
            return pos_type(off_type(-1));
        setg(eback(), eback() + target, egptr());
        return pos_type(target);
    }

    pos_type seekpos(pos_type position, std::ios_base::openmode mode) override
    {
        return seekoff(off_type(position), std::ios_base::beg, mode);
    }
};

ChunkInput::ChunkInput(const char* data, std::size_t size)
    : m_buffer(std::make_unique<Buffer>(data, size))
    , m_stream(m_buffer.get())
    , m_data(data)
    , m_size(size)
{
}

ChunkInput::~ChunkInput() = default;

std::size_t ChunkInput::GetConsumed() const
{
    return m_buffer->GetPosition();
}

bool ChunkInput::ReadBytes(void* destination, std::size_t count)
{
    if (m_stream.fail())
        return false;
    if (count > GetRemaining()) {
        m_stream.setstate(std::ios::failbit);
        return false;
    }
    if (count == 0)
        return true;
    return static_cast<bool>(
        m_stream.read(static_cast<char*>(destination), static_cast<std::streamsize>(count)));
}

const char* ChunkInput::ReadView(std::size_t count)
{
    const std::size_t position = m_stream.fail() ? 0 : GetConsumed();
    if (!Skip(count))
        return nullptr;
    return m_data ? m_data + position : "";
}

bool ChunkInput::Skip(std::size_t count)
{
    if (m_stream.fail())
        return false;
    if (count > GetRemaining()) {
        m_stream.setstate(std::ios::failbit);
        return false;
    }
    return static_cast<bool>(m_stream.seekg(static_cast<std::streamoff>(count), std::ios::cur));
}

bool ChunkInput::ReadU8(std::uint8_t& value)
{
    return ReadBytes(&value, 1);
}

bool ChunkInput::ReadU16(std::uint16_t& value)
{
    unsigned char b[2];
    if (!ReadBytes(b, 2))
        return false;
    value = Math::LoadLittleEndian16(b);
    return true;
}

bool ChunkInput::ReadU32(std::uint32_t& value)
{
    unsigned char b[4];
    if (!ReadBytes(b, 4))
        return false;
    value = Math::LoadLittleEndian32(b);
    return true;
}

bool ChunkInput::ReadI32(std::int32_t& value)
{
    std::uint32_t bits = 0;
    if (!ReadU32(bits))
        return false;
    value = static_cast<std::int32_t>(bits);
    return true;
}

bool ChunkInput::ReadFloat(float& value)
{
    std::uint32_t bits = 0;
    if (!ReadU32(bits))
        return false;
    std::memcpy(&value, &bits, 4);
    return true;
}

bool ChunkInput::ReadDouble(double& value)
{
    std::uint32_t low = 0;
    std::uint32_t high = 0;
    if (m_stream.fail() || GetRemaining() < 8) {
        m_stream.setstate(std::ios::failbit);
        return false;
    }
    ReadU32(low);
    ReadU32(high);
    const std::uint64_t bits = std::uint64_t(high) << 32 | low;
    std::memcpy(&value, &bits, 8);
    return true;
}

bool ChunkInput::ReadFlagByte(bool& value)
{
    std::uint8_t byte = 0;
    if (!ReadU8(byte))
        return false;
    value = byte == 1;
    return true;
}

bool ChunkInput::ReadPoint(Math::Point& point)
{
    float xyz[3];
    if (m_stream.fail() || GetRemaining() < 12) {
        m_stream.setstate(std::ios::failbit);
        return false;
    }
    for (float& v : xyz)
        ReadFloat(v);
    point = Math::Point(xyz[0], xyz[1], xyz[2]);
    return true;
}

bool ChunkInput::ReadMatrix(Math::Matrix& matrix)
{
    double values[16];
    if (m_stream.fail() || GetRemaining() < 128) {
        m_stream.setstate(std::ios::failbit);
        return false;
    }
    for (double& v : values)
        ReadDouble(v);
    for (int i = 0; i < 16; ++i)
        matrix[i] = values[i];
    return true;
}

bool ChunkInput::ReadText(std::wstring& text)
{
    if (m_stream.fail())
        return false;
    std::wstring read;
    if (!StringUtils::ReadWString(m_stream, read))
        return false;
    for (const wchar_t c : read)
        if (static_cast<std::uint32_t>(c) > 0xFFFFu)
            ++m_supplementaryChars;
    text.swap(read);
    return true;
}

bool ChunkInput::ReadCountedLocalText(std::wstring& text)
{
    std::uint32_t count = 0;
    if (!ReadU32(count))
        return false;
    if (count > GetRemaining()) {
        m_stream.setstate(std::ios::failbit);
        return false;
    }
    return ReadFixedLocalText(count, text);
}

bool ChunkInput::ReadFixedLocalText(std::size_t byteCount, std::wstring& text)
{
    if (m_stream.fail() || byteCount > GetRemaining()) {
        m_stream.setstate(std::ios::failbit);
        return false;
    }
    std::string bytes(byteCount, '\0');
    if (!ReadBytes(&bytes[0], byteCount))
        return false;
    const std::size_t zero = bytes.find('\0');
    if (zero != std::string::npos)
        bytes.resize(zero);
    text = StringUtils::LocalToWString(bytes);
    return true;
}

} // namespace Zelk::Utils
