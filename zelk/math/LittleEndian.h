#pragma once

#include <cstdint>

namespace Zelk::Math {

// Little-endian numbers of the file formats, read byte by byte so that neither the host's byte order
// nor the alignment of the buffer matters.
inline std::uint16_t LoadLittleEndian16(const void* data)
{
    const auto* b = static_cast<const unsigned char*>(data);
    return static_cast<std::uint16_t>(b[0] | b[1] << 8);
}

inline std::uint32_t LoadLittleEndian32(const void* data)
{
    const auto* b = static_cast<const unsigned char*>(data);
    return std::uint32_t(b[0]) | std::uint32_t(b[1]) << 8 | std::uint32_t(b[2]) << 16 | std::uint32_t(b[3]) << 24;
}

} // namespace Zelk::Math
