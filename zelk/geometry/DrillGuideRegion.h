#pragma once

#include "zelk/math/Point.h"

#include <vector>

namespace Zelk::Math {
class BoundingBox;
class Matrix;
class Plane;
} // namespace Zelk::Math

namespace Zelk::Geometry {

// Region a surgical drill guide is built from: plane points 0 to 2, outline points after them, and
// the guide's dimensions. Lives in the scene's parameter block so every edit of it undoes with it.
// The outline is kept free of self-crossings; it closes from its last point back to point 3.
class DrillGuideRegion {
public:
    static constexpr float kDefaultHeight = 10.0f;
    static constexpr float kDefaultAdditionalHeight = 1.0f;
    static constexpr float kDefaultThickness = 2.0f;
    static constexpr int kFirstOutlinePoint = 3;
    // Screen distance (in the pick matrix's output units) within which a point is grabbed.
    static constexpr float kPickRadius = 0.01f;

    void Reset()
    {
        points.clear();
        height = kDefaultHeight;
        additionalHeight = kDefaultAdditionalHeight;
        thickness = kDefaultThickness;
    }

    // Appends an outline point; false with fewer than three plane points or when the new edge would
    // cross an earlier outline edge.
    bool AddPoint(const Math::Point& p);
    // Whether the edge from the last point back to the first outline point crosses nothing.
    bool CanClose() const;
    // Keeps the point where it is when either of its edges would cross another outline edge.
    void MoveOutlinePoint(int index, const Math::Point& p);
    // Replaces plane point 0..2 and projects the outline onto the new base plane.
    void SetPlanePoint(int index, const Math::Point& p);
    // Index of the outline point (as drawn on the lowered plane) under (x, y) in m's output
    // coordinates, or -1.
    int PickOutlinePoint(float x, float y, const Math::Matrix& m) const;
    int PickPlanePoint(float x, float y, const Math::Matrix& m) const;
    // Needs a current OpenGL context.
    void Draw(const Math::BoundingBox& sceneBox, const Math::Matrix& sceneMatrix) const;

    // Plane through points 0, 1, 2 (base) and the same moved by -additionalHeight along its normal;
    // both need three points.
    Math::Plane GetBasePlane() const;
    Math::Plane GetOutlinePlane() const;
    // Whether the segment a-b crosses the edge u-v, tested in the plane through the segment that
    // stands on the base plane with the given normal.
    static bool SegmentCrossesEdge(const Math::Point& a, const Math::Point& b, const Math::Point& u,
        const Math::Point& v, const Math::Vector& normal);

    std::vector<Math::Point> points;
    float height = kDefaultHeight;
    // Distance of the outline below the plane points, against the plane normal.
    float additionalHeight = kDefaultAdditionalHeight;
    float thickness = kDefaultThickness;

    bool operator==(const DrillGuideRegion& o) const
    {
        return points == o.points && height == o.height && additionalHeight == o.additionalHeight
            && thickness == o.thickness;
    }

private:
    bool CrossesOutline(const Math::Point& a, const Math::Point& b, int firstEdgeEnd, int lastEdgeEnd,
        int skipA, int skipB) const;
};

} // namespace Zelk::Geometry
