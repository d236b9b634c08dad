#pragma once

#include "zelk/math/GeometryObjectPoint.h"
#include "zelk/math/PointD.h"

#include <cstdint>
#include <map>
#include <tuple>
#include <vector>

namespace Zelk::Contours {

struct ContourMesh;

// The place of a set of a mesh's faces nearest to a point, within a reach: where a line that was
// rounded in 3D (its points averaged with their neighbours, off the surface) comes back onto the
// surface. Along a crease, the foot of a crown, the rounded line cuts the corner through the air
// over it; taken back along a fixed direction it would land up the steep side, as far up as the
// side is steep across the way it moved, while the nearest place keeps to where it was put.
// The faces are kept in buckets the reach wide; valid while the mesh is.
class NearestOnFaces {
public:
    NearestOnFaces(const ContourMesh& mesh, const std::vector<unsigned>& faces, double reach);
    // The point put there with its face; false (the point as it was) when no face is within reach.
    bool Settle(Math::GeometryObjectPoint& point) const;

private:
    // The place nearest p and its face; false when none is within reach.
    bool Nearest(const Math::PointD& p, Math::PointD& at, unsigned& face) const;
    std::tuple<int, int, int> Cell(const Math::PointD& p) const;
    const ContourMesh& m_mesh;
    double m_reach = 0.0;
    std::map<std::tuple<int, int, int>, std::vector<unsigned>> m_buckets;
};

} // namespace Zelk::Contours
