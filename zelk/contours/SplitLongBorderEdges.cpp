/*
 * Cuts long open border edges in two passes over the faces. The first tables the directed edges of
 * the faces not removed, and the second takes an edge for border when its reverse is not in that
 * table. A cut writes its first piece over the parent and appends the others, so existing face
 * numbers stay valid and the second pass ends at the faces it started with.
 */
#include "zelk/contours/SplitLongBorderEdges.h"

#include "zelk/contours/MeshFaces.h"
#include "zelk/math/WorkingFace.h"
#include "zelk/math/WorkingVertexD.h"
#include "zelk/utils/EdgeIndexTable.h"

#include <cmath>
#include <cstdint>

namespace Zelk::Contours {

std::size_t SplitLongBorderEdges(std::vector<Geometry::WorkingFace>& faces, std::vector<Geometry::WorkingVertexD>& vertices,
    double longest, const std::function<bool(const Math::PointD&)>& along)
{
    // The negated test also turns away NaN.
    if (!(longest > 0.0))
        return 0;
    constexpr std::uint32_t kNone = 0xffffffffu;
    // The face that runs each directed edge: an edge no face runs back is on the border.
    Utils::EdgeIndexTable runs;
    runs.Reserve(3 * faces.size() + 32);
    for (std::uint32_t f = 0; f < faces.size(); ++f)
        if (!faces[f].removed)
            for (int k = 0; k < 3; ++k) {
                const std::uint32_t a = faces[f].face.indices[k], b = faces[f].face.indices[(k + 1) % 3];
                // Corners are checked before anything is changed, so a bad index leaves both lists
                // as they were.
                if (a >= vertices.size() || b >= vertices.size())
                    return 0;
                runs.FindOrInsert(Utils::EdgeIndexTable::Directed(a, b), f);
            }
    std::size_t cut = 0;
    const std::size_t listed = faces.size();
    for (std::uint32_t f = 0; f < listed; ++f) {
        if (faces[f].removed)
            continue;
        for (int k = 0; k < 3; ++k) {
            // A copy, because push_back below may move the faces' storage.
            const Geometry::WorkingFace parent = faces[f];
            const std::uint32_t a = parent.face.indices[k], b = parent.face.indices[(k + 1) % 3],
                                c = parent.face.indices[(k + 2) % 3];
            if (runs.Find(Utils::EdgeIndexTable::Directed(b, a)) != kNone)
                continue;
            const Math::PointD pa = vertices[a].vertex.position, pb = vertices[b].vertex.position;
            const double length = pa.Distance(pb);
            if (length <= longest || !(along(pa) || along(pb)))
                continue;
            // Length 1.0 with longest 0.3 gives ceil(3.33) = 4 pieces of 0.25: new corners at t =
            // 0.25, 0.5 and 0.75, and three more faces.
            const int pieces = static_cast<int>(std::ceil(length / longest));
            std::uint32_t from = a;
            for (int p = 1; p <= pieces; ++p) {
                std::uint32_t to = b;
                if (p < pieces) {
                    const double t = static_cast<double>(p) / pieces;
                    to = static_cast<std::uint32_t>(vertices.size());
                    vertices.push_back(CornerAlongEdge(vertices, a, b, t));
                }
                Geometry::WorkingFace piece = parent;
                piece.face.indices[0] = from;
                piece.face.indices[1] = to;
                piece.face.indices[2] = c;
                if (p == 1)
                    faces[f] = piece;
                else
                    faces.push_back(piece);
                from = to;
            }
            ++cut;
            // The table needs no update: the parent's other two edges still run the same way in
            // its first and last pieces.
            break;
        }
    }
    return cut;
}

} // namespace Zelk::Contours
