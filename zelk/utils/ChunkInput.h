#pragma once

#include <cstddef>
#include <cstdint>
#include <istream>
#include <memory>
#include <string>

namespace Zelk::Math {
class Matrix;
class Point;
} // namespace Zelk::Math

namespace Zelk::Utils {

// The payload of one chunk of a chunked binary file as a bounded input stream over memory. Nothing can be
// read past the payload's end: a read that would fails the stream (failbit) and leaves its output untouched,
// so counted strings and counted arrays can never run into the next chunk. All numbers are little-endian,
// whatever the host.
class ChunkInput {
public:
    ChunkInput(const char* data, std::size_t size);
    ~ChunkInput();
    ChunkInput(const ChunkInput&) = delete;
    ChunkInput& operator=(const ChunkInput&) = delete;

    // For the stream-based readers of the utilities (counted strings).
    std::istream& Stream() { return m_stream; }
    bool IsGood() const { return !m_stream.fail(); }

    std::size_t GetSize() const { return m_size; }
    std::size_t GetConsumed() const;
    std::size_t GetRemaining() const { return m_size - GetConsumed(); }

    bool ReadBytes(void* destination, std::size_t count);
    // The next count bytes where they lie in the payload, read past; null when fewer remain (the
    // stream then fails). The bytes live as long as the payload.
    const char* ReadView(std::size_t count);
    bool Skip(std::size_t count);
    bool ReadU8(std::uint8_t& value);
    bool ReadU16(std::uint16_t& value);
    bool ReadU32(std::uint32_t& value);
    bool ReadI32(std::int32_t& value);
    bool ReadFloat(float& value);
    bool ReadDouble(double& value);
    // A flag byte is true only when it holds 1.
    bool ReadFlagByte(bool& value);
    bool ReadPoint(Math::Point& point);
    bool ReadMatrix(Math::Matrix& matrix);
    // Text field: u32 count, then that many UCS-4 code units.
    bool ReadText(std::wstring& text);
    // Characters outside the Basic Multilingual Plane in the text fields read so far.
    std::size_t GetSupplementaryCharCount() const { return m_supplementaryChars; }

    // Local 8-bit text: u32 byte count, then the bytes, ending at the first zero byte. A count past the
    // payload's end fails before anything is allocated.
    bool ReadCountedLocalText(std::wstring& text);
    // Local 8-bit text in a field of exactly byteCount bytes, ending at the first zero byte.
    bool ReadFixedLocalText(std::size_t byteCount, std::wstring& text);

private:
    class Buffer;
    std::unique_ptr<Buffer> m_buffer;
    std::istream m_stream;
    const char* m_data = nullptr;
    std::size_t m_size = 0;
    std::size_t m_supplementaryChars = 0;
};

} // namespace Zelk::Utils
