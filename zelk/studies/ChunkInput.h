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

namespace Zelk::Studies {

// The payload of one chunk as a bounded input stream over memory. Nothing can be read past the
// payload's end: a read that would fails the stream (failbit) and leaves its output untouched, so
// counted strings and counted arrays can never run into the next chunk.
// All numbers are little-endian, whatever the host.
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

    // Older writers counted every character outside the Basic Multilingual Plane 4 bytes too many in
    // the chunk size. The number of such surplus bytes implied by the text fields read so far.
    std::size_t GetLegacyTextSurplus() const { return m_legacyTextSurplus; }

private:
    class Buffer;
    std::unique_ptr<Buffer> m_buffer;
    std::istream m_stream;
    std::size_t m_size = 0;
    std::size_t m_legacyTextSurplus = 0;
};

} // namespace Zelk::Studies
