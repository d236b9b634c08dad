#pragma once

#include <vector>

namespace Zelk::Math {
class Matrix;
class Point;
} // namespace Zelk::Math

namespace Zelk::Geometry {

class Geometry;
class GeometryObject;

// How far a tooth travels from one placement to another: the largest and the smallest displacement
// (mm) of its movement points (GetToothMovementPoints), and its turn, the angle between its bracket's
// reference-plane normals where the bracket is measured, else the angle of its own relative
// rotation. The one measure of a move that the set-up's readouts, the aligner staging and the
// aligner report share.
struct ToothMove {
    float largestDisplacement = 0.0f;
    float smallestDisplacement = 0.0f;
    double cosine = 1.0;

    float Degrees() const;
};

ToothMove MeasureToothMove(
    const Geometry& scene, const GeometryObject& tooth, const Math::Matrix& from, const Math::Matrix& to);
// The same with the tooth's movement points taken once, for a caller that measures it many times.
ToothMove MeasureToothMove(const Geometry& scene, const GeometryObject& tooth, const std::vector<Math::Point>& points,
    const Math::Matrix& from, const Math::Matrix& to);

} // namespace Zelk::Geometry
