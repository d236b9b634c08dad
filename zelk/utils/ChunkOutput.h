#pragma once

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <sstream>
#include <string>

namespace Zelk::Math {
class Matrix;
class Point;
} // namespace Zelk::Math

namespace Zelk::Utils {

// Builds the payload of one chunk of a chunked binary file in memory, so that the size written in front of it
// is always the number of bytes that follow. Numbers are written little-endian.
class ChunkOutput {
public:
    ChunkOutput();
    ~ChunkOutput();
    ChunkOutput(const ChunkOutput&) = delete;
    ChunkOutput& operator=(const ChunkOutput&) = delete;

    // For the stream-based writers of the utilities (counted strings).
    std::ostream& Stream() { return m_stream; }

    void WriteBytes(const void* data, std::size_t count);
    void WriteU8(std::uint8_t value);
    void WriteU16(std::uint16_t value);
    void WriteU32(std::uint32_t value);
    void WriteI32(std::int32_t value);
    void WriteFloat(float value);
    void WriteDouble(double value);
    // Writes 1 or 0.
    void WriteFlagByte(bool value);
    void WritePoint(const Math::Point& point);
    void WriteMatrix(const Math::Matrix& matrix);
    // Text field: u32 count, then the UCS-4 code units.
    void WriteText(const std::wstring& text);
    // Local 8-bit text: u32 byte count, then the bytes.
    void WriteCountedLocalText(const std::wstring& text);
    // Local 8-bit text in a field of exactly byteCount bytes, cut or padded with zero bytes.
    void WriteFixedLocalText(const std::wstring& text, std::size_t byteCount);
    void WriteZeros(std::size_t count);

    std::size_t GetSize();
    std::string GetPayload() const { return m_stream.str(); }
    // Writes id, size and the payload built so far. False when the payload does not fit a u32 size or
    // the target stream failed.
    bool WriteChunk(std::ostream& out, std::uint32_t id);

    // id and size in front of a payload built elsewhere.
    static bool WriteChunk(std::ostream& out, std::uint32_t id, const std::string& payload);

private:
    std::ostringstream m_stream;
};

} // namespace Zelk::Utils
