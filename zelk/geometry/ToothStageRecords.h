#pragma once

#include <vector>

namespace Zelk::Math {
class Matrix;
class Point;
} // namespace Zelk::Math

namespace Zelk::Geometry {

class Geometry;
class GeometryObject;

// Cosine of the turn between the rotation parts of two placements: (trace(A^T B) - 1) / 2, which
// reads the same whichever way the matrices store their axes.
double GetTurnCosine(const Math::Matrix& a, const Math::Matrix& b);
// The points whose displacement measures a tooth's movement: its measurement points when its bracket
// record is measured (three on an incisor or a canine, four on the others), else the vertices of its
// own surface.
std::vector<Math::Point> GetToothMovementPoints(const Geometry& scene, const GeometryObject& tooth);
// The points of a set that stand farthest out in each of a thousand directions spread over the
// sphere, once each: a rigid move takes hardly any of the set further than the farthest of them, so
// a measure repeated many times may run on them. A set of up to 64 points is given back whole.
std::vector<Math::Point> GetOutermostPoints(const std::vector<Math::Point>& points);
// Refills the tooth's two per-step movement records from its placements in order: step 0 is 0, step
// i the largest displacement of the points (mm) and the turn (degrees) from placement i - 1 to i,
// both to two decimals. Fewer than two placements leave both records empty.
void FillToothStepMovements(GeometryObject& tooth, const std::vector<Math::Point>& points,
    const std::vector<Math::Matrix>& placements);
// The same values without a tooth to hold them: index = step.
void ComputeToothStepMovements(const std::vector<Math::Point>& points, const std::vector<Math::Matrix>& placements,
    std::vector<float>& translations, std::vector<float>& rotations);

// Whether a tooth's per-step movement records miss steps of its stage positions (its aligner
// matrices): a file keeps the positions but not the records, so every loaded tooth with positions
// has them out of step.
bool AreToothStagesOutOfStep(const GeometryObject& tooth);
// Rebuilds the per-step movement records of a tooth (not an attachment) from its stage positions when
// the two are out of step; any other object is left alone. No undo: it runs while a case is prepared.
void UpdateToothStages(Geometry& scene, GeometryObject* tooth);

} // namespace Zelk::Geometry
