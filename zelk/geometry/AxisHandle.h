#pragma once

#include "zelk/math/Vector.h"

namespace Zelk::Math {
class Matrix;
class Point;
} // namespace Zelk::Math

namespace Zelk::Geometry {

// Three arrows from a placed picture's centre along the world axes, by which the picture is dragged
// along one axis. Reads its owner's placement and centre; owns nothing.
class AxisHandle {
public:
    // Answers of PickAxis.
    enum Arrow { None = 0, ArrowX = 1, ArrowY = 2, ArrowZ = 3 };

    AxisHandle() = default;
    AxisHandle(const Math::Matrix* matrix, const Math::Point* centre)
        : m_matrix(matrix)
        , m_centre(centre)
    {
    }

    void SetOwner(const Math::Matrix* matrix, const Math::Point* centre)
    {
        m_matrix = matrix;
        m_centre = centre;
    }
    bool IsShown() const { return m_shown; }
    void SetShown(bool shown) { m_shown = shown; }

    // Needs a current OpenGL context with lighting off; draws nothing while hidden.
    void Draw(float alpha) const;
    // The arrow whose screen segment (m maps world points to screen, z dropped) lies within 0.03 of
    // (x, y), X before Y before Z. An arrow seen end-on is never hit.
    int PickAxis(float x, float y, const Math::Matrix& m) const;

    float size = 20.0f;
    Math::Vector axisZ { 0.0f, 0.0f, 1.0f };
    Math::Vector axisX { 1.0f, 0.0f, 0.0f };
    Math::Vector axisY { 0.0f, 1.0f, 0.0f };

private:
    Math::Point GetOrigin() const;
    bool IsArrowHit(float x, float y, const Math::Matrix& m, const Math::Vector& axis) const;

    const Math::Matrix* m_matrix = nullptr;
    const Math::Point* m_centre = nullptr;
    bool m_shown = false;
};

} // namespace Zelk::Geometry
