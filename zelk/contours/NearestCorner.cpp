// The mesh corner a point on one of its faces lies nearest to.
#include "zelk/contours/NearestCorner.h"

#include <cstdint>

namespace Zelk::Contours {

// Gives an index into the mesh's vertices, not a place 0 to 2 within the face.
int NearestCorner(const ContourMesh& mesh, const Math::GeometryObjectPoint& point)
{
    if (point.elementIndex < 0 || static_cast<unsigned>(point.elementIndex) >= mesh.faceCount)
        return -1;
    const Math::PointD p(point.position);
    const std::uint32_t* corners = mesh.faces[point.elementIndex].indices;
    int best = -1;
    float bestDistance = 0.0f;
    for (int k = 0; k < 3; ++k) {
        // A corner past the mesh's vertices is passed over, so a face with none in range also
        // gives -1.
        if (corners[k] >= mesh.vertexCount)
            continue;
        const double d = p.Distance(Math::PointD(mesh.vertices[corners[k]].position));
        // While best is -1 the first corner in range is taken, whatever its distance.
        if (best < 0 || d < static_cast<double>(bestDistance)) {
            best = static_cast<int>(corners[k]);
            bestDistance = static_cast<float>(d);
        }
    }
    return best;
}

} // namespace Zelk::Contours
