#pragma once

#include "zelk/contours/CutFace.h"
#include "zelk/math/Edge.h"
#include "zelk/math/PlaneD.h"

#include <vector>

namespace Zelk::Contours {

// The clip record of one contour segment, from its contour point to the next (the last point's
// segment runs back to the first): the segment, the plane that cuts the jaw along it, the working
// lists of that cut and the chain of edges the cut leaves. Faces and vertices are indices into the
// caller's working lists, neighbours indices into the contour's own record list. Copies are deep.
struct ContourClipPlane {
    Math::PointD Points[8]; // 0 the segment's start, 1 its end
    Math::VectorD StartNormal;
    Math::VectorD EndNormal;
    Math::PlaneD StartPlane;
    Math::PlaneD EndPlane;
    Math::PlaneD Plane;
    Math::VectorD AvgNormal;
    Math::VectorD SmoothedNormal;
    std::vector<unsigned> NearestFaces;
    unsigned Previous = static_cast<unsigned>(-1);
    unsigned Next = static_cast<unsigned>(-1);
    std::vector<Math::PointD> DebugPoints[3];
    std::vector<Geometry::Edge> Chain;
    std::vector<Geometry::Edge> SplitEdges;
    std::vector<Geometry::Edge> ExtraEdges;
    std::vector<CutFace> CutFaces;
    unsigned StartVertex = static_cast<unsigned>(-1);
    unsigned EndVertex = static_cast<unsigned>(-1);
};

} // namespace Zelk::Contours
