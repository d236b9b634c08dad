#pragma once

#include "zelk/brackets/ToothBracket.h"
#include "zelk/brackets/ToothSurface.h"
#include "zelk/math/MathConstants.h"

#include <cmath>
#include <cstdint>

// Closed crowns made of latitude rings around an ellipsoid, faces counter-clockwise seen from outside,
// and the picked points a user would give them. Shared by the tests and the benchmarks.
namespace GeneratedCrown {

struct Shape {
    Zelk::Math::Point centre;
    float halfWidth = 4.0f; // x, mesio-distal
    float halfDepth = 3.0f; // y, labio-lingual; the outer face is the one farther from the z axis
    float halfHeight = 5.5f; // z
    // The whole crown turned about the model's vertical axis, so crowns stand round an arch.
    float turnDegrees = 0.0f;

    Zelk::Math::Point Place(float x, float y, float z) const
    {
        const double a = turnDegrees * Zelk::Math::kPi / 180.0;
        const double c = std::cos(a), s = std::sin(a);
        return Zelk::Math::Point(float(c * x - s * y), float(s * x + c * y), z);
    }
};

// Tooth i of n round an arch of the given radius, turned so that its outer face looks away from the axis.
inline Shape OnArch(Shape shape, int i, int n, float radius)
{
    shape.centre = Zelk::Math::Point(0, radius, shape.centre.z);
    shape.turnDegrees = -80.0f + 160.0f * (float(i) + 0.5f) / float(n);
    return shape;
}

inline Shape Incisor() { return { Zelk::Math::Point(0, 10, 0), 4.0f, 3.0f, 5.5f }; }
inline Shape Molar() { return { Zelk::Math::Point(0, 25, 0), 5.0f, 5.5f, 4.0f }; }

// slices x rings quads plus the two pole fans: 2 x slices x rings faces.
inline Zelk::Brackets::ToothSurface Make(const Shape& shape, int slices, int rings)
{
    using Zelk::Math::Point;
    Zelk::Brackets::ToothSurface tooth;
    tooth.vertices.reserve(2 + std::size_t(slices) * std::size_t(rings));
    const double pi = Zelk::Math::kPi;
    const auto add = [&](double dx, double dy, double dz) {
        tooth.vertices.push_back(shape.Place(float(shape.centre.x + shape.halfWidth * dx),
            float(shape.centre.y + shape.halfDepth * dy), float(shape.centre.z + shape.halfHeight * dz)));
    };
    add(0, 0, 1);
    for (int r = 1; r <= rings; ++r) {
        const double theta = pi * r / (rings + 1);
        for (int s = 0; s < slices; ++s) {
            const double phi = 2 * pi * s / slices;
            add(std::sin(theta) * std::cos(phi), std::sin(theta) * std::sin(phi), std::cos(theta));
        }
    }
    add(0, 0, -1);
    const auto south = static_cast<std::uint32_t>(1 + slices * rings);
    const auto at = [&](int r, int s) { return static_cast<std::uint32_t>(1 + (r - 1) * slices + (s % slices)); };
    const auto face = [&](std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        tooth.faces.push_back(a);
        tooth.faces.push_back(b);
        tooth.faces.push_back(c);
    };
    tooth.faces.reserve(6 * std::size_t(slices) * std::size_t(rings));
    for (int s = 0; s < slices; ++s)
        face(0, at(1, s), at(1, s + 1));
    for (int r = 1; r < rings; ++r)
        for (int s = 0; s < slices; ++s) {
            face(at(r, s), at(r + 1, s), at(r + 1, s + 1));
            face(at(r, s), at(r + 1, s + 1), at(r, s + 1));
        }
    for (int s = 0; s < slices; ++s)
        face(at(rings, s), south, at(rings, s + 1));
    return tooth;
}

// The width points a little nearer the gum than the front-back points, both on the gum's half of the
// crown; the bracket's tooth index says which jaw, so which end of the crown bites.
inline void PickPoints(Zelk::Brackets::ToothBracket& bracket, const Shape& shape)
{
    using Zelk::Math::GeometryObjectPoint;
    const Zelk::Math::Point& c = shape.centre;
    // Towards the gum: up on an upper tooth, down on a lower one.
    const float gum = bracket.GetToothIndex() < 16 ? 1.0f : -1.0f;
    const float z = c.z + gum * 0.35f * shape.halfHeight;
    auto& s = bracket.GetSettings();
    const auto at = [&](float x, float y, float height) {
        const Zelk::Math::Point p = shape.Place(x, y, height);
        return GeometryObjectPoint(p.x, p.y, p.z);
    };
    s.SetReferencePoint(at(c.x - shape.halfWidth, c.y, z + gum), 0);
    s.SetReferencePoint(at(c.x + shape.halfWidth, c.y, z + gum), 1);
    s.SetReferencePoint(at(c.x, c.y - shape.halfDepth, z), 2);
    s.SetReferencePoint(at(c.x, c.y + shape.halfDepth, z), 3);
    s.mesialDistalCenter = 0.5f;
    s.frontBackCenter = 0.5f;
    s.use = true;
}

} // namespace GeneratedCrown
