#pragma once

#include "zelk/geometry/ToothDistances.h"
#include "zelk/math/Point.h"

#include <map>
#include <utility>
#include <vector>

namespace Zelk::Math {
class Matrix;
}

namespace Zelk::Geometry {

class Geometry;
class GeometryObject;

// The gaps (negative: overlaps) between neighbouring teeth of a set-up, with their labels. A plain
// value inside the scene's parameter block, so the parameter undo copies it whole.
class ToothDistanceTable {
public:
    struct Distance {
        Math::Point midpoint; // world coordinates
        float distance = 0.0f; // mm
    };
    using Pair = std::pair<int, int>; // (left tooth type code, right tooth type code), walking order

    std::vector<Distance> distances;
    std::map<Pair, int> pairIndex;
    // Kept for the aligner distance code and the collision calculation.
    std::map<Pair, int> secondPairIndex;
    std::vector<ToothDistances> rows;
    // The two contact points of each tooth of the last calculation, for drawing.
    std::map<int, std::pair<Math::Point, Math::Point>> contactPoints;

    void Clear();
    bool IsEmpty() const { return distances.empty(); }
    // The distance of the first pair whose left tooth is leftType; 0 when there is none.
    float GetDistanceOfTooth(int leftType) const;
    // The left tooth type code of the label within 0.02 of (x, y) seen through m, or -1.
    int HitTestLabel(const Geometry* scene, float x, float y, const Math::Matrix& m) const;
    // Each distance as "%.2f" at its midpoint: green when there is a gap, red for contact or overlap.
    void PaintLabels(Geometry* scene) const;
};

// A tooth pair's gap, measured across the plane between their contact points.
struct ToothDistance {
    Math::Point midpoint;
    float distance;
};

// The distance list and index walked afresh over both jaws at the teeth's current matrices.
void RecomputeToothDistances(ToothDistanceTable& table, Geometry* scene);
// Float maximum at the origin when either object is missing, not a tooth or has no bracket data.
// Stores each tooth's contact points in table when given.
ToothDistance ComputeToothDistance(Geometry* scene, const GeometryObject* a, const Math::Matrix& ma,
    const GeometryObject* b, const Math::Matrix& mb, ToothDistanceTable* table = nullptr);
// The tooth index after toothIndex in the walk of its jaw, or -1 where the walk ends.
int GetNextWalkIndex(int toothIndex);

} // namespace Zelk::Geometry
