#pragma once

#include "zelk/math/Matrix.h"
#include "zelk/math/ValueForms.h"

#include <initializer_list>

namespace Zelk::Geometry::TransformBuilders {

// Small matrix factories for the placement code; every product applies its right operand first.

inline Math::Matrix Translation(float x, float y, float z)
{
    Math::Matrix m;
    m.Translate(x, y, z);
    return m;
}

inline Math::Matrix Translation(const Math::Point& p)
{
    return Translation(p.x, p.y, p.z);
}
inline Math::Matrix Translation(const Math::Vector& v)
{
    return Translation(v.x, v.y, v.z);
}
inline Math::Matrix NegativeTranslation(const Math::Point& p)
{
    return Translation(-p.x, -p.y, -p.z);
}

inline Math::Matrix Scaling(float x, float y, float z)
{
    Math::Matrix m;
    m.Scale(x, y, z);
    return m;
}

using Math::Inverse;

// Right-handed rotation by +degrees about the unit axis.
inline Math::Matrix RotationAbout(const Math::Vector& unitAxis, float degrees)
{
    return Math::Matrix::Rotation(unitAxis, -degrees);
}

inline Math::Matrix Product(std::initializer_list<Math::Matrix> factors)
{
    Math::Matrix r;
    for (const Math::Matrix& f : factors)
        r.Multiply(f);
    return r;
}

// Each of the first three column lengths lies in [0.2, 5]: the scale limits of every item.
inline bool IsScaleWithinLimits(const Math::Matrix& m)
{
    float s[3];
    m.GetScale(&s[0], &s[1], &s[2]);
    for (float v : s)
        if (v < 0.2f || v > 5.0f)
            return false;
    return true;
}

} // namespace Zelk::Geometry::TransformBuilders
