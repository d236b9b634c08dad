/*
 * Multiplies a copy of the object's matrix by the scene's global matrix and reads angles and
 * translation off that product, so neither the object nor the scene changes.
 */
#include "zelk/geometry/ObjectPose.h"

#include "zelk/geometry/GeometryParameters.h"
#include "zelk/geometry/Moveable.h"
#include "zelk/geometry/SceneParameters.h"
#include "zelk/math/Matrix.h"
#include "zelk/math/Vector.h"

namespace Zelk::Geometry {

void GetObjectRotationAndTranslation(
    const Geometry& scene, const Moveable& object, Math::Vector& rotation, Math::Vector& translation)
{
    Math::Matrix m = object.GetMatrix();
    m.Multiply(ParametersOf(scene).GetParameters().globalMatrix);
    m.GetEulerAngles(rotation);
    m.GetTranslation(translation);
}

} // namespace Zelk::Geometry
