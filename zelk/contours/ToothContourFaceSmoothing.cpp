// The corners of listed faces moved toward their neighbours' mean, a little at a time.
#include "zelk/contours/ToothContour.h"

#include "zelk/contours/MeshConnections.h"
#include "zelk/math/WorkingFace.h"
#include "zelk/math/WorkingVertexD.h"
#include "zelk/utils/VertexConnections.h"

#include <algorithm>
#include <vector>

namespace Zelk::Contours {

namespace {

using Geometry::VertexConnections;
using Geometry::WorkingFace;
using Geometry::WorkingVertexD;
using Math::PointD;

} // namespace

// Pulls the corners of the listed faces toward the mean of their edge neighbours, moving each at
// most limit along each axis per pass. Corners with an index below kept stay fixed, and newIndex
// serves as the mark for those that may move. Positions are computed for all marked vertices
// before being written back, so the result of a pass does not depend on vertex order.
void ToothContour::SmoothListedFaces(std::vector<WorkingFace>& faces, std::vector<WorkingVertexD>& vertices,
    const std::vector<unsigned>& listed, float limit, unsigned passes, std::size_t kept)
{
    ConnectionPool pool(vertices.size());
    std::vector<VertexConnections>& lists = pool.lists;
    if (!BuildEdgeFaceConnections(faces, lists, true))
        return;
    // Clears values left by earlier steps, since a stale 1 would let an unlisted vertex move.
    for (WorkingVertexD& v : vertices)
        v.newIndex = 0;
    for (unsigned f : listed)
        if (f < faces.size())
            for (std::uint32_t c : faces[f].face.indices)
                if (c >= kept)
                    vertices[c].newIndex = 1;
    std::vector<PointD> moved(vertices.size());
    for (unsigned pass = 0; pass < passes; ++pass) {
        for (std::uint32_t i = 0; i < vertices.size(); ++i) {
            const VertexConnections& list = lists[i];
            if (vertices[i].newIndex != 1 || list.GetCount() < 2)
                continue;
            PointD mean;
            unsigned count = 0;
            // Entries come in pairs with the neighbouring vertex first, so a list of 6 gives three
            // neighbours, at 0, 2 and 4. The check for at least 2 entries above keeps count from
            // being zero in the division.
            for (unsigned m = 0; m + 1 < list.GetCount(); m += 2, ++count)
                mean += vertices[list[m]].vertex.position;
            mean *= 1.0 / count;
            const PointD& p = vertices[i].vertex.position;
            // With limit 0.1, a corner at x = 2.0 whose mean is 2.5 goes to 2.1. The limit must
            // not be negative, or std::clamp gets its bounds reversed.
            moved[i] = PointD(std::clamp(mean.x, p.x - limit, p.x + limit), std::clamp(mean.y, p.y - limit, p.y + limit),
                std::clamp(mean.z, p.z - limit, p.z + limit));
        }
        for (std::uint32_t i = 0; i < vertices.size(); ++i)
            if (vertices[i].newIndex == 1 && lists[i].GetCount() >= 2)
                vertices[i].vertex.position = moved[i];
    }
}


} // namespace Zelk::Contours
