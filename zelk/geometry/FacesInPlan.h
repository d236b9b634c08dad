#pragma once

#include "zelk/math/PointD.h"
#include "zelk/math/VectorD.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace Zelk::Geometry {

struct WorkingFace;
struct WorkingVertexD;

// A jaw's faces found by where they lie seen along its axis, and by their mark: so that each crown
// of the jaw looks at the faces round it instead of every face of the jaw. Faces with a corner out
// of the vertices are left out. Built once the marks are set and read while neither the faces nor
// the vertices change.
class FacesInPlan {
public:
    FacesInPlan(const std::vector<WorkingFace>& faces, const std::vector<WorkingVertexD>& vertices, const Math::VectorD& axis);

    // Every face of the mark and every face that may reach within radius of the place across the
    // axis (its middle within radius of it plus the face's own reach from its middle), perhaps a
    // few more; in the faces' own order.
    std::vector<std::uint32_t> Near(const Math::PointD& place, double radius, std::int32_t mark) const;
    // The faces of the mark, in the faces' own order.
    const std::vector<std::uint32_t>& Marked(std::int32_t mark) const;

private:
    void Plan(const Math::PointD& p, double& u, double& v) const;
    int Column(double u) const;
    int Row(double v) const;

    Math::VectorD m_u, m_v;
    double m_minU = 0.0, m_minV = 0.0, m_cell = 1.0;
    int m_columns = 0, m_rows = 0;
    // The small faces by their middle, cell by cell, row by row: a cell's faces run from
    // m_start[cell] to m_start[cell + 1]; their middles beside them, in floats to keep a large
    // jaw's index small (a float's rounding is far under the slack a search is widened by).
    std::vector<std::uint32_t> m_start, m_faces;
    std::vector<float> m_middleU, m_middleV;
    // The faces reaching farther than a few cells from their middle (a scan's base, long slivers):
    // near every place.
    std::vector<std::uint32_t> m_large;
    std::unordered_map<std::int32_t, std::vector<std::uint32_t>> m_marked;
};

} // namespace Zelk::Geometry
