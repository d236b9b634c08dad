#include "zelk/utils/ChunkOutput.h"

#include "zelk/math/Matrix.h"
#include "zelk/math/Point.h"
#include "zelk/utils/StringUtils.h"

#include <cstring>
#include <ostream>

namespace Zelk::Utils {

namespace {

void PutU32(std::ostream& out, std::uint32_t value)
{
    const char bytes[4] = { static_cast<char>(value & 0xFF), static_cast<char>((value >> 8) & 0xFF),
        static_cast<char>((value >> 16) & 0xFF), static_cast<char>((value >> 24) & 0xFF) };
    out.write(bytes, 4);
}

} // namespace

ChunkOutput::ChunkOutput()
    : m_stream(std::ios::out | std::ios::binary)
{
}

ChunkOutput::~ChunkOutput() = default;

void ChunkOutput::WriteBytes(const void* data, std::size_t count)
{
    if (count > 0)
        m_stream.write(static_cast<const char*>(data), static_cast<std::streamsize>(count));
}

void ChunkOutput::WriteU8(std::uint8_t value)
{
    m_stream.put(static_cast<char>(value));
}

void ChunkOutput::WriteU16(std::uint16_t value)
{
    const char bytes[2] = { static_cast<char>(value & 0xFF), static_cast<char>(value >> 8) };
    m_stream.write(bytes, 2);
}

void ChunkOutput::WriteU32(std::uint32_t value)
{
    PutU32(m_stream, value);
}

void ChunkOutput::WriteI32(std::int32_t value)
{
    PutU32(m_stream, static_cast<std::uint32_t>(value));
}

void ChunkOutput::WriteFloat(float value)
{
    std::uint32_t bits = 0;
    std::memcpy(&bits, &value, 4);
    PutU32(m_stream, bits);
}

void ChunkOutput::WriteDouble(double value)
{
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, 8);
    PutU32(m_stream, static_cast<std::uint32_t>(bits));
    PutU32(m_stream, static_cast<std::uint32_t>(bits >> 32));
}

void ChunkOutput::WriteFlagByte(bool value)
{
    WriteU8(value ? 1 : 0);
}

void ChunkOutput::WritePoint(const Math::Point& point)
{
    WriteFloat(point.x);
    WriteFloat(point.y);
    WriteFloat(point.z);
}

void ChunkOutput::WriteMatrix(const Math::Matrix& matrix)
{
    for (int i = 0; i < 16; ++i)
        WriteDouble(matrix[i]);
}

void ChunkOutput::WriteText(const std::wstring& text)
{
    StringUtils::WriteWString(m_stream, text);
}

void ChunkOutput::WriteCountedLocalText(const std::wstring& text)
{
    const std::string bytes = StringUtils::WStringToLocal(text);
    WriteU32(static_cast<std::uint32_t>(bytes.size()));
    WriteBytes(bytes.data(), bytes.size());
}

void ChunkOutput::WriteFixedLocalText(const std::wstring& text, std::size_t byteCount)
{
    std::string bytes = StringUtils::WStringToLocal(text);
    bytes.resize(byteCount, '\0');
    WriteBytes(bytes.data(), bytes.size());
}

void ChunkOutput::WriteZeros(std::size_t count)
{
    const std::string zeros(count, '\0');
    WriteBytes(zeros.data(), zeros.size());
}

std::size_t ChunkOutput::GetSize()
{
    return static_cast<std::size_t>(m_stream.tellp());
}

bool ChunkOutput::WriteChunk(std::ostream& out, std::uint32_t id)
{
    if (m_stream.fail())
        return false;
    return WriteChunk(out, id, m_stream.str());
}

bool ChunkOutput::WriteChunk(std::ostream& out, std::uint32_t id, const std::string& payload)
{
    if (payload.size() > 0xFFFFFFFFu)
        return false;
    PutU32(out, id);
    PutU32(out, static_cast<std::uint32_t>(payload.size()));
    out.write(payload.data(), static_cast<std::streamsize>(payload.size()));
    return static_cast<bool>(out);
}

} // namespace Zelk::Utils
