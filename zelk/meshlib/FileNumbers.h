#pragma once

#include "zelk/math/LittleEndian.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

namespace MeshLib {
namespace FileNumbers {

// Little-endian loads and stores that do not depend on the host's byte order or alignment.
inline std::uint32_t LoadU32(const char* p)
{
    return Zelk::Math::LoadLittleEndian32(p);
}
inline std::uint16_t LoadU16(const char* p)
{
    return Zelk::Math::LoadLittleEndian16(p);
}
inline float LoadF32(const char* p)
{
    const std::uint32_t bits = LoadU32(p);
    float value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}
inline void AppendU32(std::string& out, std::uint32_t value)
{
    const char bytes[4] = {char(value & 0xFF), char((value >> 8) & 0xFF), char((value >> 16) & 0xFF),
                           char((value >> 24) & 0xFF)};
    out.append(bytes, 4);
}
inline void AppendU16(std::string& out, std::uint16_t value)
{
    const char bytes[2] = {char(value & 0xFF), char((value >> 8) & 0xFF)};
    out.append(bytes, 2);
}
inline void AppendF32(std::string& out, float value)
{
    std::uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    AppendU32(out, bits);
}

// Shortest general notation with the given significant digits, independent of the C locale
// (%.Ng of the C library, which the program's locale could turn into decimal commas).
std::string FormatGeneral(double value, int digits);
// The shortest text that reads back to exactly this value, locale-independent as above.
std::string FormatExact(float value);
std::string FormatExact(double value);

} // namespace FileNumbers
} // namespace MeshLib
