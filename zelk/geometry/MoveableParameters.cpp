/*
 * Computes scaleMatrix from scale drags in two ways. AddScale rebuilds the matrix from a clamped
 * running total along one gizmo axis, while AddScale2 multiplies a step onto the existing matrix.
 * Both work about centre and keep the old matrix when the result fails the limit check.
 */
#include "zelk/geometry/MoveableParameters.h"

#include "zelk/geometry/TransformBuilders.h"

#include <QDebug>

#include <algorithm>

namespace Zelk::Geometry {

using namespace TransformBuilders;

void MoveableParameters::AddScale(
    const Math::Vector& delta, const Math::Point& centre, int flags, const Math::Vector& /*direction*/)
{
    qDebug() << "Scale" << delta.x << delta.y << delta.z;
    savedCoronalAxis.Normalize();
    savedAxialAxis.Normalize();
    Math::Matrix frame;
    frame.SetAxes(savedCoronalAxis, savedAxialAxis);
    float sx, sy, sz;
    scaleMatrix.GetScale(&sx, &sy, &sz);

    Math::Matrix scale;
    if (flags & 1) {
        axisOffsetSagittal = std::clamp(axisOffsetSagittal + delta.x, -10.0f, 10.0f);
        // With a total of 2 and a current factor of 1 the new factor is 2 / 10 + 1 = 1.2; the
        // clamp keeps the added part within -1 to 1.
        scale = Scaling(axisOffsetSagittal / 10.0f + sx, 1.0f, 1.0f);
    } else if (flags & 2) {
        axisOffsetCoronal = std::clamp(axisOffsetCoronal + delta.y, -10.0f, 10.0f);
        scale = Scaling(1.0f, axisOffsetCoronal / 10.0f + sy, 1.0f);
    } else if (flags & 4) {
        // ScaleInLocalSpace sends the axial delta with its sign reversed, so subtracting it makes
        // a positive drag grow the item.
        axisOffsetAxial = std::clamp(axisOffsetAxial - delta.z, -10.0f, 10.0f);
        scale = Scaling(1.0f, 1.0f, axisOffsetAxial / 10.0f + sz);
    }

    const Math::Matrix result = Product({ Translation(centre), Inverse(transformation), Inverse(frame), scale,
        frame, transformation, NegativeTranslation(centre) });
    float nx, ny, nz;
    result.GetScale(&nx, &ny, &nz);
    qDebug() << "Scale after" << nx << ny << nz;
    if (IsScaleWithinLimits(result))
        scaleMatrix = result;
}

void MoveableParameters::AddScale2(
    const Math::Vector& delta, const Math::Point& centre, int /*flags*/, const Math::Vector& direction)
{
    // With direction along x, a delta.x of -1 would give a factor of 0 and flatten the item, so
    // the step is dropped here.
    if (delta.x + 1.0f <= 0.0f || delta.y + 1.0f <= 0.0f || 1.0f - delta.z <= 0.0f)
        return;
    Math::Vector v(direction);
    v.Normalize();
    v = Math::Vector(v.x * delta.x, v.y * delta.y, v.z * delta.z);
    qDebug() << v.x << v.y << v.z;
    const Math::Matrix result
        = Product({ Translation(centre), Inverse(transformation), Scaling(v.x + 1.0f, v.y + 1.0f, 1.0f - v.z),
            transformation, NegativeTranslation(centre), scaleMatrix });
    if (IsScaleWithinLimits(result))
        scaleMatrix = result;
}

} // namespace Zelk::Geometry
