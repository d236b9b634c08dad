#pragma once

#include "zelk/math/Matrix.h"
#include "zelk/math/Point.h"

namespace ZelkTest {

// The matrix that moves by (x, y, z).
inline Zelk::Math::Matrix Translation(float x, float y, float z)
{
    Zelk::Math::Matrix m;
    m.Translate(x, y, z);
    return m;
}

// Where the matrix moves the origin to.
inline Zelk::Math::Point Translation(const Zelk::Math::Matrix& m)
{
    Zelk::Math::Point t;
    m.GetTranslation(t);
    return t;
}

} // namespace ZelkTest
