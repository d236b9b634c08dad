#pragma once

namespace Zelk::Geometry {

// Four floats red, green, blue, alpha. Vertex arrays and the triangle collision code also keep
// positions in such records, the first three components then being x, y and z.
struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;

    Color() = default;
    Color(float red, float green, float blue, float alpha) : r(red), g(green), b(blue), a(alpha) {}
};

} // namespace Zelk::Geometry
