#pragma once

#include "zelk/math/Matrix.h"
#include "zelk/math/Point.h"

#include <cmath>
#include <cstdint>
#include <cstring>

namespace Zelk::Geometry {

// Size of one binary STL triangle record and of the file's header with its count.
constexpr int kStlRecordSize = 50;
constexpr int kStlHeaderSize = 84;

namespace StlDetail {

// STL numbers are little-endian whatever the host.
inline void PutUInt32(unsigned char* out, std::uint32_t value)
{
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
    std::memcpy(out, &value, 4);
#else
    for (int i = 0; i < 4; ++i)
        out[i] = static_cast<unsigned char>(value >> (8 * i));
#endif
}

inline void PutFloat(unsigned char* out, float value)
{
    std::uint32_t bits;
    std::memcpy(&bits, &value, 4);
    PutUInt32(out, bits);
}

} // namespace StlDetail

// The header: 80 zero bytes and the triangle count.
inline void PutStlHeader(unsigned char* out, std::uint32_t count)
{
    std::memset(out, 0, 80);
    StlDetail::PutUInt32(out + 80, count);
}

// A point through a matrix exactly as Point's operator* places it, inline for the export loops.
inline Math::Point PlaceStlCorner(const Math::Point& p, const Math::Matrix& matrix)
{
    const double* m = matrix.m;
    const double px = p.x, py = p.y, pz = p.z;
    Math::Point r(static_cast<float>(px * m[0] + py * m[4] + pz * m[8] + m[12]),
        static_cast<float>(px * m[1] + py * m[5] + pz * m[9] + m[13]),
        static_cast<float>(px * m[2] + py * m[6] + pz * m[10] + m[14]));
    const float w = static_cast<float>(px * m[3] + py * m[7] + pz * m[11] + m[15]);
    if (w != 0.0f && w != 1.0f) {
        const float inverse = 1.0f / w;
        r.x *= inverse;
        r.y *= inverse;
        r.z *= inverse;
    }
    return r;
}

// One triangle record of placed corners, in their order: x mirrored (the importer mirrors it back),
// then the unit normal of the corners as written, by the right-hand rule (zero for a triangle
// without area), and a zero attribute word.
inline void PutStlRecord(unsigned char* out, const Math::Point& a, const Math::Point& b, const Math::Point& c)
{
    const float corners[3][3] = { { -a.x, a.y, a.z }, { -b.x, b.y, b.z }, { -c.x, c.y, c.z } };
    // In double: the corners of a large model lie far from the origin and close to each other.
    const double u[3] = { double(corners[1][0]) - corners[0][0], double(corners[1][1]) - corners[0][1],
        double(corners[1][2]) - corners[0][2] };
    const double v[3] = { double(corners[2][0]) - corners[0][0], double(corners[2][1]) - corners[0][1],
        double(corners[2][2]) - corners[0][2] };
    const double n[3] = { u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0] };
    const double length = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
    const double scale = length > 0.0 ? 1.0 / length : 0.0;
    for (int i = 0; i < 3; ++i)
        StlDetail::PutFloat(out + 4 * i, static_cast<float>(n[i] * scale));
    for (int k = 0; k < 3; ++k)
        for (int i = 0; i < 3; ++i)
            StlDetail::PutFloat(out + 12 + 12 * k + 4 * i, corners[k][i]);
    out[48] = 0;
    out[49] = 0;
}

} // namespace Zelk::Geometry
