#pragma once

#include "zelk/contours/CutFace.h"
#include "zelk/math/Edge.h"
#include "zelk/math/PlaneD.h"

#include <cstddef>
#include <vector>

namespace Zelk::Geometry {
struct WorkingFace;
struct WorkingVertexD;
} // namespace Zelk::Geometry

namespace Zelk::Contours {

// How near a segment's cut must come to the segment's start point; points nearer than this to
// each other are one place to the clip.
constexpr double kClipTolerance = 0.002;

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

    using Faces = std::vector<Geometry::WorkingFace>;
    using Vertices = std::vector<Geometry::WorkingVertexD>;
    using Records = std::vector<ContourClipPlane>;

    void Clear();
    void ClearSplitEdges();
    void ClearChain() { Chain.clear(); }
    void ClearCutFaces() { CutFaces.clear(); }

    // ---- The segment's set-up (ContourClipPlane.cpp)

    // The candidate faces not yet marked near (mark 1) that come within 2.5 segment lengths of
    // sample points along the segment's line; every candidate's mark is reset first.
    void FindNearestFaces(Faces& faces, const Vertices& vertices, const std::vector<unsigned>& candidates, bool debug);
    // The direction into the surface beside the segment: minus the weighted normals of the near
    // faces that straddle the segment close to its ends or middle; the ends' mean normal when
    // nothing qualifies.
    void CalculateAvgNormal(Faces& faces, const Vertices& vertices, const std::vector<unsigned>& candidates);
    // The plane through the segment holding the avg normal.
    void CreateClipPlane(bool debug);
    // The planes through the ends that bisect the turns toward the neighbouring segments.
    void CreateBoundaryPlanes(const Records& records, bool debug);

    // ---- Split vertices and the cut path (ContourClipPath.cpp)

    // The vertex where the plane crosses the edge a-b, appended on the first request for that edge.
    unsigned GetSplitVertex(unsigned a, unsigned b, Vertices& vertices);
    bool FindSplitVertex(unsigned a, unsigned b, unsigned& vertex) const;
    // One end of the entry's cut lies within one unit beyond the segment's ends along its line.
    bool IsCutNearSegment(const Vertices& vertices, const CutFace& entry) const;
    // Keeps the run of cut faces holding the given entries (the longest without them) and marks
    // on it the shortest way from the entry at the segment's start to the one beyond its end.
    bool FindCutPath(unsigned previousEntry, unsigned nextEntry, const Vertices& vertices);

    // ---- The cut (ContourClipCut.cpp)

    // Replaces the path faces by their parts above and below the plane, collects the cut edges as
    // the chain, joins it to the neighbouring chains it crosses and splits the near faces beside
    // every split edge so that no vertex hangs in an edge.
    void ClipFaces(Faces& faces, Vertices& vertices, std::vector<unsigned>& candidates, Records& records);
    // Splits the chain edge a-b at x (first asking the records further on in the direction, up to
    // six beyond the origin); true when the edge was there and the chain is still one run.
    bool SplitChainEdge(Records& records, unsigned origin, bool towardsNext, int depth, unsigned a, unsigned b,
        unsigned x);
    // The chain as one run from its start junction (or first edge) on; what does not join is dropped.
    void OrderChain();
    bool HasChainEdge(unsigned a, unsigned b) const;
};

// Whether the record's clip plane cuts the near faces in one run that meets the neighbouring chains
// and spans the segment; leaves that run in the record's cut faces with its path marked. The
// working vertices end as long as they started.
bool TestClip(ContourClipPlane& record, ContourClipPlane::Faces& faces, ContourClipPlane::Vertices& vertices,
    ContourClipPlane::Records& records);
// Whether the path faces meet the chains the neighbouring segments cut already; diagnosed in the log
// when they do not.
bool CheckingContinuousContour(ContourClipPlane& record, const ContourClipPlane::Faces& faces,
    ContourClipPlane::Vertices& vertices, const ContourClipPlane::Records& records);

// Positions in a split face's corner list of its first two vertices made by the split (index at or
// past firstNew); false when the split made fewer than two.
inline bool FindTwoNewCorners(const unsigned* corners, int count, std::size_t firstNew, int& first, int& second)
{
    first = second = -1;
    for (int k = 0; k < count; ++k) {
        if (corners[k] < firstNew)
            continue;
        if (first < 0)
            first = k;
        else if (second < 0)
            second = k;
    }
    return first >= 0 && second >= 0;
}

} // namespace Zelk::Contours
