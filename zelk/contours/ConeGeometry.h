#pragma once

#include "zelk/math/GeometryObjectPoint.h"
#include "zelk/math/PlaneD.h"

#include <vector>

namespace Zelk::Contours {

class ContourScene;

// The measures of the cone stump under a crown, shared by the stump itself and its preview in the
// views so both show the same cone.
namespace ConeGeometry {

// Radius per unit of summed diameters: molars and premolars wider than incisors.
double GetSizeFactor(int toothIndex);
// The chord of the open polyline of the points cut by the plane: from its first cut to its last;
// zero when it is cut less than twice.
Math::VectorD GetChord(const std::vector<Math::GeometryObjectPoint>& points, const Math::PlaneD& plane);
// The two diameters: across the bracket's reference points when all four are set, else the longest
// chord of the contour through centre and the chord across that one.
void GetDiameters(const ContourScene& scene, int toothIndex, const std::vector<Math::GeometryObjectPoint>& points,
    const Math::PointD& centre, Math::VectorD& d1, Math::VectorD& d2);
// How far the farthest of the positions lies below the plane; 0 when none does.
double GetDepthBelow(const Math::PlaneD& plane, const std::vector<Math::PointD>& positions);
// The ring's directions around the axis through centre: u toward the projection of first, v = u x axis.
void GetFrame(const Math::PointD& centre, const Math::VectorD& axisUnit, const Math::PointD& first, Math::VectorD& u,
    Math::VectorD& v);

} // namespace ConeGeometry
} // namespace Zelk::Contours
