#pragma once

#include "zelk/implants/ImplantLayer.h"
#include "zelk/math/Point.h"

#include <vector>

namespace ZelkTest {

// Gives the layer a mesh of any shape: corner triples wound counter-clockwise seen from outside, as
// the scene's jobs take them (the layer keeps the other winding). An empty list empties the mesh.
inline void SetLayerMesh(Zelk::Implants::ImplantLayer& layer, const std::vector<Zelk::Math::Point>& corners)
{
    const unsigned faces = unsigned(corners.size() / 3);
    layer.CreateFaces(faces);
    layer.CreateVertices(faces * 3);
    for (unsigned f = 0; f < faces; ++f) {
        for (unsigned k = 0; k < 3; ++k)
            layer.GetVertices()[3 * f + k].position = corners[3 * f + k];
        layer.GetFaces()[f].indices[0] = 3 * f;
        layer.GetFaces()[f].indices[1] = 3 * f + 2;
        layer.GetFaces()[f].indices[2] = 3 * f + 1;
    }
    layer.CalculateNormals();
    layer.CalculateBox();
}

} // namespace ZelkTest
