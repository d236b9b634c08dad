#pragma once

#include "zelk/math/Matrix.h"
#include "zelk/math/Point.h"
#include "zelk/opengl/BigImage.h"

namespace Zelk::OpenGL {

// A large picture with a placement the user moves with undo, drawn with an axes frame.
class BigImageWithMatrix : public BigImage {
public:
    static constexpr float kAxisLength = 20.0f;

    // The placement applies after the existing one; one undo step restores it. Unrecorded for a
    // drag's later moves, which the step of its first move covers.
    void Translate(float x, float y, float z);
    void TranslateUnrecorded(float x, float y, float z);
    // Tinted white at 60 % opacity, in the plane x = 0 moved by the placement.
    void Draw(float x, float y, float z, float angleX, bool linear);
    void DrawInPlaneYZ(float x, float y, float z, float angleX, bool linear) override
    {
        Draw(x, y, z, angleX, linear);
    }

    const Math::Matrix& GetMatrix() const { return m_matrix; }
    void SetMatrix(const Math::Matrix& matrix) { m_matrix = matrix; }
    const Math::Point& GetPosition() const { return m_position; }

private:
    void DrawAxes() const;

    Math::Matrix m_matrix;
    Math::Point m_position;
};

} // namespace Zelk::OpenGL
