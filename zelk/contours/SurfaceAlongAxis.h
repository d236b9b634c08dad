#pragma once

#include "zelk/math/GeometryObjectPoint.h"
#include "zelk/math/PointD.h"
#include "zelk/math/VectorD.h"

#include <cstddef>
#include <vector>

namespace Zelk::Geometry {
struct WorkingFace;
struct WorkingVertexD;
}

namespace Zelk::Contours {

// Where the line o + t axis meets the triangle a, b, c (either way along it): t; false edge-on or
// missed.
bool LineMeetsTriangle(const Math::PointD& a, const Math::PointD& b, const Math::PointD& c, const Math::PointD& o,
    const Math::VectorD& axis, double& t);

// Where the line o + t axis meets face f (either way along it): t; false for a face removed, of
// another part, edge-on or missed.
bool LineMeetsFace(const std::vector<Geometry::WorkingFace>& faces, const std::vector<Geometry::WorkingVertexD>& vertices,
    unsigned f, const Math::PointD& o, const Math::VectorD& axis, double& t);

// Moves the point along the axis onto the listed face that the line through it meets nearest to it,
// taking that face; false when the line meets none.
bool PutOntoNearestFace(const std::vector<Geometry::WorkingFace>& faces, const std::vector<Geometry::WorkingVertexD>& vertices,
    const std::vector<unsigned>& faceList, const Math::VectorD& axis, Math::GeometryObjectPoint& point);

// The value given one a vertex (as the path weights), at the point on its face (elementIndex),
// between the face's corners by where the point lies; NaN off the faces or the values.
double ValueOnFace(const std::vector<Geometry::WorkingFace>& faces, const std::vector<Geometry::WorkingVertexD>& vertices,
    const std::vector<double>& values, const Math::GeometryObjectPoint& point);

// Listed faces of a surface bucketed in the plane across one axis, so that putting many points onto
// the surface along that axis looks only at the faces over each point. Puts a point exactly as
// PutOntoNearestFace does over the whole list; the faces must stay where they were.
class SurfaceAlongAxis {
public:
    SurfaceAlongAxis(const std::vector<Geometry::WorkingFace>& faces, const std::vector<Geometry::WorkingVertexD>& vertices,
        const std::vector<unsigned>& faceList, const Math::VectorD& axis);

    bool Put(Math::GeometryObjectPoint& point) const;

private:
    bool CellOf(const Math::PointD& p, int& column, int& row) const;

    const std::vector<Geometry::WorkingFace>& m_faces;
    const std::vector<Geometry::WorkingVertexD>& m_vertices;
    Math::VectorD m_axis, m_across, m_up;
    double m_left = 0.0, m_bottom = 0.0, m_cell = 1.0;
    int m_columns = 0, m_rows = 0;
    // Per cell, the listed faces whose shadow reaches it, in the list's order: cell k's from
    // m_cellStart[k] to m_cellStart[k + 1] in m_cellFaces. Empty when no face was listed.
    std::vector<std::size_t> m_cellStart;
    std::vector<unsigned> m_cellFaces;
};

} // namespace Zelk::Contours
