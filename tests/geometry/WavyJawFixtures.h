#pragma once

#include "zelk/geometry/OwnedScene.h"
#include "zelk/geometry/SceneAllInterfaces.h"
#include "zelk/geometry/GeometryObject.h"

#include <cmath>
#include <cstdint>

// Two jaws that fit into each other: wavy sheets of one shape, the upper one above the lower one,
// their fronts facing. The waves make a sideways offset measurable.
namespace WavyJawFixtures {

inline float Wave(float x, float y)
{
    return 0.6f * std::sin(x * 1.5f) * std::cos(y * 1.2f);
}

// A sheet of (n + 1)^2 vertices over [-half, half]^2 at height Wave + z; facing up or down, with
// the normals of the wave.
inline void FillWavySheet(Zelk::Geometry::GeometryObject& object, unsigned n, float half, float z, bool up)
{
    const unsigned side = n + 1;
    object.CreateVertices(side * side);
    auto* v = object.GetVertices();
    const float step = 2.0f * half / static_cast<float>(n);
    for (unsigned j = 0; j < side; ++j)
        for (unsigned i = 0; i < side; ++i) {
            const float x = -half + step * static_cast<float>(i), y = -half + step * static_cast<float>(j);
            auto& vertex = v[j * side + i];
            vertex.position = Zelk::Math::Point(x, y, z + Wave(x, y));
            const float fx = 0.9f * std::cos(x * 1.5f) * std::cos(y * 1.2f);
            const float fy = -0.72f * std::sin(x * 1.5f) * std::sin(y * 1.2f);
            Zelk::Math::Vector normal(-fx, -fy, 1.0f);
            normal.Normalize();
            vertex.normal = up ? normal : -normal;
        }
    object.CreateFaces(2 * n * n);
    auto* f = object.GetFaces();
    unsigned k = 0;
    for (unsigned j = 0; j < n; ++j)
        for (unsigned i = 0; i < n; ++i) {
            const std::uint32_t a = j * side + i, b = a + 1, c = a + side, d = c + 1;
            f[k].indices[0] = a, f[k].indices[1] = up ? b : d, f[k].indices[2] = up ? d : b, ++k;
            f[k].indices[0] = a, f[k].indices[1] = up ? d : c, f[k].indices[2] = up ? c : d, ++k;
        }
    object.CalculateBoundBoxLimits();
}

inline Zelk::Geometry::GeometryObject* AddJaw(Zelk::Geometry::Geometry& scene, int type)
{
    auto* object = new Zelk::Geometry::GeometryObject(&scene, false, NamedMatricesOf(&scene));
    object->SetType(static_cast<unsigned>(type));
    ItemsOf(scene).AdoptObject(object);
    return object;
}

} // namespace WavyJawFixtures
