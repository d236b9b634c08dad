// Rings grown from a crown's border toward the root, and the faces around its side loops that the
#include "zelk/contours/ToothContour.h"

#include "zelk/contours/BorderLoops.h"
#include "zelk/contours/ContourEdgeEnds.h"
#include "zelk/contours/MeshConnections.h"
#include "zelk/math/ValueForms.h"
#include "zelk/math/WorkingFace.h"
#include "zelk/math/WorkingVertexD.h"
#include "zelk/utils/VertexConnections.h"

#include <algorithm>
#include <vector>

namespace Zelk::Contours {

namespace {

using Geometry::Edge;

using Geometry::VertexConnections;

using Geometry::WorkingFace;

using Geometry::WorkingVertexD;

using Math::PointD;

using Math::VectorD;

} // namespace

// Adds to newFaces the faces around both ends of every edge in the left side loop for side 0, or
// the right one for side 1. Any other side, an empty loop or a failed connection build leaves
// newFaces untouched.
void ToothContour::CollectSideFaces(std::vector<WorkingFace>& faces, std::vector<WorkingVertexD>& vertices,
    std::vector<unsigned>& newFaces, int side) const
{
    if (side != 0 && side != 1)
        return;
    const std::vector<Edge> loop = side == 0 ? m_leftSideLoop : m_rightSideLoop;
    if (loop.empty())
        return;
    ConnectionPool pool(vertices.size());
    if (!BuildEdgeFaceConnections(faces, pool.lists, true))
        return;
    for (const Edge& e : loop) {
        AppendFacesAt(pool.lists, Start(e), newFaces);
        AppendFacesAt(pool.lists, End(e), newFaces);
    }
    // Neighbouring edges share vertices, so faces arrive repeatedly. std::unique drops only
    // adjacent repeats, hence the sort first. Entries the caller passed in are merged too: 7, 2
    // with 2, 5, 5 added becomes 2, 5, 7.
    std::sort(newFaces.begin(), newFaces.end());
    newFaces.erase(std::unique(newFaces.begin(), newFaces.end()), newFaces.end());
}

} // namespace Zelk::Contours
