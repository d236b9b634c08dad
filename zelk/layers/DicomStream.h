#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

namespace Zelk::Layers {

// The bytes of one file read front to back, with a 64-bit position; every length taken from the
// file is checked against the bytes left before anything is allocated for it.
class DicomStream {
public:
    DicomStream() = default;
    ~DicomStream();
    DicomStream(const DicomStream&) = delete;
    DicomStream& operator=(const DicomStream&) = delete;

    bool Open(const std::wstring& path);
    // Reads from the caller's bytes, which must outlive the stream.
    void OpenMemory(const std::uint8_t* data, std::size_t size);
    std::uint64_t GetSize() const { return m_size; }
    std::uint64_t GetPosition() const { return m_position; }
    std::uint64_t GetRemaining() const { return m_position < m_size ? m_size - m_position : 0; }

    // False, position unchanged, when fewer than count bytes are left or the read fails.
    bool Read(void* target, std::size_t count);
    bool ReadU16(std::uint16_t& value);
    bool ReadU32(std::uint32_t& value);
    bool Skip(std::uint64_t count);
    bool Seek(std::uint64_t position);

private:
    std::FILE* m_file = nullptr;
    const std::uint8_t* m_memory = nullptr;
    std::uint64_t m_size = 0;
    std::uint64_t m_position = 0;
};

} // namespace Zelk::Layers
