/*
 * Copies a flat list of corners into mesh arrays with three vertices of its own per face, none
 * shared.
 */
#include "zelk/implants/ImplantLayerShape.h"

namespace Zelk::Implants {

bool ImplantLayerShape::Build(const std::vector<Math::Point>& triangles)
{
    const std::size_t faces = triangles.size() / 3;
    // Counts every point given, a partial triangle's too: 7 points make 2 faces and 6 vertices but
    // a source size of 7.
    m_sourceSize = triangles.size();
    if (!CreateVertices(static_cast<unsigned>(faces * 3)) || !CreateFaces(static_cast<unsigned>(faces)))
        return false;
    for (std::size_t i = 0; i < faces * 3; ++i)
        GetVertices()[i].position = triangles[i];
    for (std::size_t f = 0; f < faces; ++f)
        for (unsigned k = 0; k < 3; ++k)
            GetFaces()[f].indices[k] = static_cast<std::uint32_t>(f * 3 + k);
    return true;
}

} // namespace Zelk::Implants
