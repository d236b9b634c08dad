/*
 * Compares two placements of a tooth by the distances its points travel and the angle it turns.
 * The shorter overload fetches the movement points and hands over to the longer one, which does
 * the measuring. The turn is kept as a cosine, and Degrees converts it on demand.
 */
#include "zelk/geometry/ToothMove.h"

#include "zelk/brackets/GeometryObjectBracket.h"
#include "zelk/geometry/Geometry.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/ToothStageRecords.h"
#include "zelk/math/MathConstants.h"
#include "zelk/math/Matrix.h"
#include "zelk/math/Vector.h"

#include <algorithm>
#include <cmath>

namespace Zelk::Geometry {

namespace {

// The corner order fixes which way the normal points, so both placements must use the same three
// points for their angle to mean a turn.
Math::Vector PlaneNormal(const GeometryObjectBracket& b, const Math::Matrix& m)
{
    const Math::Point p0 = b.GetLongAxisPoint(0) * m;
    const Math::Point p1 = b.GetLongAxisPoint(1) * m;
    const Math::Point p2 = b.GetMeasurementPoint(0) * m;
    Math::Vector n = Math::Vector(p1 - p0).Cross(Math::Vector(p2 - p0));
    n.Normalize();
    return n;
}

} // namespace

float ToothMove::Degrees() const
{
    // Outside -1 to 1 the arc cosine is NaN, hence the clamp; a cosine of 0.5 reads 60 degrees.
    return static_cast<float>(std::acos(std::clamp(cosine, -1.0, 1.0)) * 180.0 / Math::kPi);
}

ToothMove MeasureToothMove(
    const Geometry& scene, const GeometryObject& tooth, const Math::Matrix& from, const Math::Matrix& to)
{
    return MeasureToothMove(scene, tooth, GetToothMovementPoints(scene, tooth), from, to);
}

ToothMove MeasureToothMove(const Geometry& scene, const GeometryObject& tooth, const std::vector<Math::Point>& points,
    const Math::Matrix& from, const Math::Matrix& to)
{
    ToothMove move;
    bool any = false;
    for (const Math::Point& p : points) {
        const float d = (p * from).Distance(p * to);
        // The first point sets both extremes, since a minimum started at 0 would stay there.
        // Without points both remain 0.
        move.largestDisplacement = any ? std::max(move.largestDisplacement, d) : d;
        move.smallestDisplacement = any ? std::min(move.smallestDisplacement, d) : d;
        any = true;
    }
    const GeometryObjectBracket* bracket = scene.GetToothBracketOfType(tooth.GetType());
    if (bracket && bracket->IsToothMeasured()) {
        // Through the angle: the dot of two unit vectors in floats strays from 1 by rounding, and
        // the arc cosine magnifies that near 0 (a tooth left in place read a turn of 0.03 degrees).
        const Math::Vector n0 = PlaneNormal(*bracket, from);
        const Math::Vector n1 = PlaneNormal(*bracket, to);
        move.cosine = std::cos(std::atan2(static_cast<double>(n0.Cross(n1).Length()), static_cast<double>(n0.Dot(n1))));
    } else {
        move.cosine = std::clamp(GetTurnCosine(from, to), -1.0, 1.0);
    }
    return move;
}

} // namespace Zelk::Geometry
