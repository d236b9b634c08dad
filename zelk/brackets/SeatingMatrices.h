#pragma once

#include "zelk/math/Matrix.h"
#include "zelk/math/Point.h"

// The matrices that seating a bracket and fitting a motion appliance on a tooth turn it by.
namespace Zelk::Brackets::SeatingMatrices {

// Identity for a singular matrix, unlike Math::Inverse.
inline Math::Matrix InverseOrIdentity(Math::Matrix m)
{
    if (!m.Invert())
        m.SetIdentity();
    return m;
}

inline Math::Matrix RotationAbout(const Math::Point& centre, const Math::Matrix& turn)
{
    Math::Matrix m;
    m.Translate(centre.x, centre.y, centre.z);
    m.Multiply(turn);
    m.Translate(-centre.x, -centre.y, -centre.z);
    return m;
}

inline Math::Matrix RotationY(float degrees)
{
    Math::Matrix m;
    m.RotateY(degrees);
    return m;
}

} // namespace Zelk::Brackets::SeatingMatrices
