#pragma once

#include "zelk/math/Point.h"

#include <cstdint>

namespace Zelk::Math {

// Four floats red, green, blue, alpha, in this order with nothing between them. Settings, scene
// items and both file formats store colours through the packed forms below, so their byte layout is
// part of those formats. Vertex arrays and the plane routines also keep positions in such records,
// the first three components then being x, y and z.
struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;

    Color() = default;
    // No clamping: components above 1 spill into the next byte of the packed forms.
    Color(float red, float green, float blue, float alpha)
        : r(red)
        , g(green)
        , b(blue)
        , a(alpha)
    {
    }

    // Exact comparison; a NaN component makes two colours unequal.
    bool operator==(const Color& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
    bool operator!=(const Color& o) const { return !(*this == o); }

    // As a point with a fourth coordinate: x, y, z added, the fourth set to 1.
    Color operator+(const Math::Point& p) const { return Color(r + p.x, g + p.y, b + p.z, 1.0f); }

    // The component times 255 in single precision, truncated; the low byte of that integer.
    std::uint8_t GetRed() const { return ToByte(r); }
    std::uint8_t GetGreen() const { return ToByte(g); }
    std::uint8_t GetBlue() const { return ToByte(b); }

    // 0x00BBGGRR for components in 0..1. The parts are added after shifting, so an out-of-range
    // component carries into its neighbour, as stored files expect.
    std::int32_t GetRGB() const
    {
        const std::uint32_t packed = ((ToWideD(b) << 8) + ToWideD(g)) << 8;
        return static_cast<std::int32_t>(packed + ToWideD(r));
    }
    // 0xAABBGGRR for components in 0..1.
    std::int32_t GetRGBA() const
    {
        const std::uint32_t packed = ((((ToWideD(a) << 8) + ToWideD(b)) << 8) + ToWideD(g)) << 8;
        return static_cast<std::int32_t>(packed + ToWideD(r));
    }

    // Alpha unchanged.
    void SetRGB(std::uint8_t red, std::uint8_t green, std::uint8_t blue)
    {
        r = red / 255.0f;
        g = green / 255.0f;
        b = blue / 255.0f;
    }
    // Red in bits 0-7; the top byte and alpha are left alone.
    void SetFromRGB(std::uint32_t packed)
    {
        r = (packed & 0xFFu) / 255.0f;
        g = ((packed >> 8) & 0xFFu) / 255.0f;
        b = ((packed >> 16) & 0xFFu) / 255.0f;
    }
    void SetFromRGBA(std::uint32_t packed)
    {
        SetFromRGB(packed);
        a = ((packed >> 24) & 0xFFu) / 255.0f;
    }

private:
    static std::uint8_t ToByte(float component)
    {
        return static_cast<std::uint8_t>(static_cast<std::uint32_t>(TruncateToInt(component * 255.0f)));
    }
    static std::uint32_t ToWideD(float component)
    {
        return static_cast<std::uint32_t>(TruncateToInt(static_cast<double>(component) * 255.0));
    }
    // Truncation toward zero; values beyond the int range (and NaN) give 0 instead of undefined
    // behaviour.
    static std::int32_t TruncateToInt(double value)
    {
        if (!(value > -2147483648.0 && value < 2147483648.0))
            return 0;
        return static_cast<std::int32_t>(value);
    }
};

} // namespace Zelk::Math

namespace Zelk::Geometry {
// The scene's items and files name the colour as their own.
using Color = Math::Color;
} // namespace Zelk::Geometry
