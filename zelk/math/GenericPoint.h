#pragma once

#include "zelk/math/Vector.h"

#include <cstddef>

namespace Zelk::Math {

// Fixed-size point of N components; GenericPoint<3, float> has the layout of Point and accepts
// Points and Vectors where the mesh algorithms expect it.
template <std::size_t N, typename T>
struct GenericPoint {
    T v[N] = {};

    GenericPoint() = default;
    T& operator[](std::size_t i) { return v[i]; }
    const T& operator[](std::size_t i) const { return v[i]; }
};

template <>
struct GenericPoint<3, float> {
    float v[3] = { 0.0f, 0.0f, 0.0f };

    GenericPoint() = default;
    GenericPoint(float x, float y, float z) : v { x, y, z } {}
    GenericPoint(const Point& p) : v { p.x, p.y, p.z } {}
    GenericPoint(const Vector& p) : v { p.x, p.y, p.z } {}
    float& operator[](std::size_t i) { return v[i]; }
    const float& operator[](std::size_t i) const { return v[i]; }
    Point ToPoint() const { return Point(v[0], v[1], v[2]); }
};

} // namespace Zelk::Math
