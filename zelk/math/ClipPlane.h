#pragma once

#include "zelk/math/Edge.h"
#include "zelk/math/Plane.h"
#include "zelk/math/ShapePoint.h"

#include <list>
#include <vector>

namespace Zelk::Geometry {
struct WorkingVertex;
struct WorkingFace;
}

namespace Zelk::Math {

// A cutting plane that turns the cut edges of a mesh into closed contours, joins each hole into the
// outer contour around it by a bridge edge and closes the cut with cap faces on both halves.
// A scene object runs: SetPoints, AddEdge for every cut edge (directed as the boundary of the part on
// or above the plane runs in its face's winding), BuildShapes, MergeShapes, FillShapes. With faces
// wound clockwise seen from outside, outer contours then wind clockwise seen from the normal's side
// and the caps match the halves' winding.
class ClipPlane {
public:
    using Shape = std::list<ShapePoint>;
    using Vertices = std::vector<Geometry::WorkingVertex>;

    std::list<Shape> openShapes;     // chains whose ends lie on neighbouring clipping planes
    std::list<Shape> externalShapes; // closed outer contours, holes bridged in after MergeShapes
    std::list<Shape> internalShapes; // closed holes
    std::list<Geometry::Edge> edges; // cut edges; value = clipping plane number, flag = clipped
    std::list<Geometry::Edge> splitEdges;
    std::list<ShapePoint> clipPoints;
    Point points[3];
    int indexOffset = 0;
    Plane plane;

    void SetPoints(const Point& p1, const Point& p2, const Point& p3);
    // Moves the plane along its normal.
    void Offset(float distance);
    bool operator==(const ClipPlane& o) const;
    bool operator!=(const ClipPlane& o) const { return !(*this == o); }

    void AddEdge(Geometry::Edge e);
    void SetIndexOffset(int offset) { indexOffset = offset; }
    ShapePoint GetShapePoint(int index) const;
    void AddClipPoint(const ShapePoint& point);
    bool SplitEdgeAtPlane(int planeNumber, int a, int b, int newVertex, bool markAtA);
    bool HasEdgeWithVertex(int index) const;
    void ReverseEdges();

    // Chains the edges into closed shapes (outer or hole by winding) and open ones.
    void BuildShapes(const Vertices& vertices);
    // A hole winds counter-clockwise seen from the side the normal points to.
    bool IsCounterClockwise(const Vertices& vertices, const Shape& shape) const;
    bool IsPointInsideShape(const Vertices& vertices, const Shape& shape, const Point& p) const;
    // Joins open chains, gives each hole its innermost outer shape and bridges it in.
    void MergeShapes(const Vertices& vertices);
    void MergeInternalShapes(const Vertices& vertices, Shape& outer, const std::vector<Shape*>& holes);
    // Ear-clips every outer shape into cap faces: state 10 for the part on or above, 11 below.
    void FillShapes(const Vertices& vertices, std::vector<Geometry::WorkingFace>& faces);

    void FilterEdgesByPlanes(const Vertices& vertices, const ClipPlane& first, const ClipPlane& second);
    void ClassifyFacesByPlanes(Vertices& vertices, std::vector<Geometry::WorkingFace>& faces,
        const ClipPlane& first, const ClipPlane& second) const;

private:
    void AppendClosedShape(const Vertices& vertices, Shape&& shape);
    bool TryBridge(const Vertices& vertices, Shape& outer, const std::vector<Shape*>& holes, Shape& hole,
        Shape::iterator q, Shape::iterator r, std::vector<int>& used);
    void FillShape(const Vertices& vertices, Shape& shape, std::vector<Geometry::WorkingFace>& faces) const;
};

} // namespace Zelk::Math
