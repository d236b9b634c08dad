#pragma once

#include "zelk/geometry/Moveable.h"
#include "zelk/math/MathConstants.h"
#include "zelk/math/Point.h"
#include "zelk/math/Vector.h"

#include <cmath>

namespace Zelk::Geometry {

// A rotation ring of the gizmo, shared by its drawing and its hit test so that what is drawn is
// what is hit: centre + radius (u sin t + v cos t); angle 0 lies on v.
struct GizmoRing {
    // Ring angles of the gizmo convert with this value, not with pi.
    static constexpr float kDegreesToRadians = Math::kPiTo4PlacesF / 180.0f;

    Math::Point centre;
    Math::Vector u;
    Math::Vector v;
    float radius;

    Math::Point At(float degrees) const
    {
        const float t = degrees * kDegreesToRadians;
        return centre + (u * std::sin(t) + v * std::cos(t)) * radius;
    }
    Math::Vector TangentAt(float degrees) const
    {
        const float t = degrees * kDegreesToRadians;
        Math::Vector tangent = u * std::cos(t) - v * std::sin(t);
        tangent.Normalize();
        return tangent;
    }

    // Bases chosen so that ring angles agree with the rotation drag's angle measure.
    static GizmoRing Make(int ring, const Math::Point& p, float radius, Math::Vector sagittal,
        Math::Vector coronal, Math::Vector axial)
    {
        sagittal.Normalize();
        coronal.Normalize();
        axial.Normalize();
        switch (ring) {
        case Moveable::RingSagittal:
            return { p, axial, coronal, radius };
        case Moveable::RingCoronal:
            return { p, -sagittal, axial, radius };
        default:
            return { p, sagittal, coronal, radius };
        }
    }
};

} // namespace Zelk::Geometry
