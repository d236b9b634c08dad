/*
 * Records the world translation and Euler angles that DrawTransformInfo subtracts from the current
 * ones, and resets them to zero together with the dragging and rotating flags.
 */
#include "zelk/geometry/Moveable.h"

#include "zelk/geometry/GeometryObjectScene.h"

namespace Zelk::Geometry {

void Moveable::StoreDragStart()
{
    Math::Matrix world = GetModelMatrix();
    if (m_owner)
        world.Multiply(m_ownerScene->GetGlobalMatrix());
    world.GetTranslation(m_startTranslation);
    world.GetEulerAngles(m_startRotation);
}

void Moveable::ResetDragMarks()
{
    m_isDragging = false;
    m_isRotating = false;
    m_startTranslation = Math::Vector(0, 0, 0);
    m_startRotation = Math::Vector(0, 0, 0);
}

} // namespace Zelk::Geometry
