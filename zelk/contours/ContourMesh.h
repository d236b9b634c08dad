#pragma once

#include "zelk/math/RenderableFace.h"
#include "zelk/math/PointD.h"
#include "zelk/math/RenderableVertex.h"

namespace Zelk::Contours {

// A read-only view of the mesh of the scene object a contour lies on, valid until the object
// changes. The face normals are the objects' own: (c2 - c1) x (c0 - c1), normalised.
struct ContourMesh {
    const Geometry::RenderableVertex* vertices = nullptr;
    unsigned vertexCount = 0;
    const Geometry::RenderableFace* faces = nullptr;
    unsigned faceCount = 0;
    // One weight per vertex; null unless asked for and available.
    const double* concavity = nullptr;

    bool IsUsable() const { return vertices && faces && vertexCount > 0 && faceCount > 0; }
};

// The point of triangle a, b, c nearest to p: inside it, on an edge or at a corner.
Math::PointD NearestPointOfTriangle(const Math::PointD& a, const Math::PointD& b, const Math::PointD& c, const Math::PointD& p);

} // namespace Zelk::Contours
