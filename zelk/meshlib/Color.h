#pragma once

namespace MeshLib {

// Red, green, blue and alpha, each from 0 to 1.
struct Color {
    float red = 1.0f;
    float green = 1.0f;
    float blue = 1.0f;
    float alpha = 1.0f;

    bool operator==(const Color& other) const
    {
        return red == other.red && green == other.green && blue == other.blue && alpha == other.alpha;
    }
    bool operator!=(const Color& other) const { return !(*this == other); }
};

} // namespace MeshLib
