// A contour's border loop through a vertex, and the contact gap beside it closed.
#include "zelk/contours/ToothContour.h"

#include "zelk/contours/BorderLoops.h"
#include "zelk/contours/GrowingMeshEdges.h"
#include "zelk/contours/MeshHoleFilling.h"
#include "zelk/math/WorkingFace.h"
#include "zelk/math/WorkingVertexD.h"

#include <vector>

namespace Zelk::Contours {

namespace {

using Geometry::Edge;
using Geometry::WorkingFace;
using Geometry::WorkingVertexD;

// Finds the border loop through a given vertex, and closes the gap at the stored contact pair by
// bridging and filling such a loop. Both methods first gather the border edges of the whole mesh
// and then cut them down to one loop with KeepBoundaryLoopThrough.
std::uint32_t First(const Edge& e) { return static_cast<std::uint32_t>(e.vertices.first); }
std::uint32_t Second(const Edge& e) { return static_cast<std::uint32_t>(e.vertices.second); }

} // namespace

bool ToothContour::FindBoundaryLoop(std::vector<WorkingFace>& faces, std::vector<WorkingVertexD>& vertices,
    std::vector<Edge>& loop, unsigned vertex, bool collectPoints)
{
    loop.clear();
    if (!CollectBorderEdges(faces, vertices.size(), loop) || loop.empty())
        return false;
    if (!KeepBoundaryLoopThrough(loop, vertex))
        return false;
    // Both ends of every edge are appended, so a closed loop of 12 edges adds 24 points, each
    // vertex twice. Earlier auxiliary points stay.
    if (collectPoints) {
        for (const Edge& e : loop) {
            m_auxiliaryPoints.push_back(vertices[First(e)].vertex.position);
            m_auxiliaryPoints.push_back(vertices[Second(e)].vertex.position);
        }
    }
    return true;
}

void ToothContour::CloseContactGap(
    std::vector<WorkingFace>& faces, std::vector<WorkingVertexD>& vertices, GrowingMeshEdges& jawEdges)
{
    if (!m_contactVertexPair)
        return;
    // The pair holds vertex indices into this mesh, so both are checked against its size before
    // use.
    const std::uint32_t a = First(*m_contactVertexPair), b = Second(*m_contactVertexPair);
    if (a >= vertices.size() || b >= vertices.size())
        return;
    if (!jawEdges.Update(faces, vertices.size()))
        return;
    // Works on a copy of the border, because the next call trims it to the loop through a. If no
    // such loop is found, the mesh stays as it is.
    std::vector<Edge> loop = jawEdges.GetBorder();
    if (KeepBoundaryLoopThrough(loop, a))
        BridgeAndFillLoop(faces, vertices, loop, a, b);
}

} // namespace Zelk::Contours
