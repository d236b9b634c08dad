// Filling the missing sides of a crown toward its neighbours, and closing sharp corners of its
#include "zelk/contours/ToothContour.h"

#include "zelk/contours/BorderLoops.h"
#include "zelk/contours/ContourEdgeEnds.h"
#include "zelk/contours/GrowingMeshEdges.h"
#include "zelk/contours/SideFillFront.h"
#include "zelk/math/MathConstants.h"
#include "zelk/math/ValueForms.h"
#include "zelk/math/WorkingFace.h"
#include "zelk/math/WorkingVertexD.h"
#include "zelk/utils/Log.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace Zelk::Contours {

namespace {

using Geometry::Edge;

using Geometry::WorkingFace;

using Geometry::WorkingVertexD;

using Math::PlaneD;

using Math::PointD;

using Math::VectorD;

constexpr std::size_t kMinSideLoop = 10;

constexpr double kCurvedOffset = 0.8;

// A side loop's own plane needs its ends and its tip this far apart.
constexpr double kMinOwnSpan = 0.3;

constexpr int kFillPasses = 10;

const float kFrontCosLimit = static_cast<float>(std::cos(130.0 * Math::kPiTo5Places / 180.0));

using Math::Between;

const PointD& At(const std::vector<WorkingVertexD>& vertices, std::uint32_t i) { return vertices[i].vertex.position; }

PointD Midpoint(const PointD& a, const PointD& b) { return PointD((a.x + b.x) * 0.5, (a.y + b.y) * 0.5, (a.z + b.z) * 0.5); }

PlaneD PlaneThrough(const PointD& a, const PointD& b, const PointD& c)
{
    PlaneD plane;
    plane.SetByPoints(a, b, c);
    return plane;
}

// The plane a side's own loop spans with its point farthest from its chord, turned as the plane
// where two neighbours meet is: false for a loop that spans none.
bool OwnSidePlane(const std::vector<WorkingVertexD>& vertices, const std::vector<Edge>& loop, int side, PlaneD& plane)
{
    const PointD& s = At(vertices, Start(loop.front()));
    const PointD& t = At(vertices, End(loop.back()));
    const VectorD chord(t.x - s.x, t.y - s.y, t.z - s.z);
    if (chord.Length() < kMinOwnSpan)
        return false;
    PointD tip;
    double farthest = 0.0;
    for (const Edge& e : loop) {
        const PointD& p = At(vertices, Start(e));
        const double d = chord.Cross(VectorD(p.x - s.x, p.y - s.y, p.z - s.z)).Length() / chord.Length();
        if (d > farthest) {
            farthest = d;
            tip = p;
        }
    }
    if (farthest < kMinOwnSpan)
        return false;
    side == 0 ? plane.SetByPoints(s, tip, t) : plane.SetByPoints(t, tip, s);
    return true;
}

} // namespace

bool ToothContour::IsSideLoopCurved(const std::vector<WorkingVertexD>& vertices, const PointD& reference, int side) const
{
    if (side != 0 && side != 1)
        return false;
    const std::vector<Edge> loop = side == 0 ? m_leftSideLoop : m_rightSideLoop;
    if (loop.size() < kMinSideLoop)
        return false;
    for (const Edge& e : loop)
        if (Start(e) >= vertices.size() || End(e) >= vertices.size())
            return false;
    const PointD& s = At(vertices, Start(loop.front()));
    const PointD& t = At(vertices, End(loop.back()));
    PlaneD across;
    across.SetByPointAndNormal(s, Between(s, t));
    const PlaneD chord = PlaneThrough(s, across.ProjectPoint(reference), t);
    for (std::size_t i = 1; i < loop.size(); ++i)
        if (chord.GetDistance(At(vertices, Start(loop[i]))) > kCurvedOffset)
            return true;
    return false;
}

bool ToothContour::FillToothSide(std::vector<WorkingFace>& faces, std::vector<WorkingVertexD>& vertices,
    std::vector<unsigned>& newFaces, const PointD& reference, int side) const
{
    if (!IsSideLoopCurved(vertices, reference, side))
        return true;
    std::vector<Edge> front = side == 0 ? m_leftSideLoop : m_rightSideLoop;
    const PlaneD* sidePlane = side == 0 ? m_leftSidePlane.get() : m_rightSidePlane.get();
    // Without the plane where this crown meets its neighbour (the neighbour's side was not found,
    // or too flat to tip it), the plane of this side's own loop stands in.
    PlaneD own;
    if (!sidePlane && OwnSidePlane(vertices, front, side, own))
        sidePlane = &own;
    if (!sidePlane)
        return false;

    SideGuides guides;
    guides.side = *sidePlane;
    const PointD s = At(vertices, Start(front.front()));
    const PointD t = At(vertices, End(front.back()));
    const PointD q = side == 0 ? t + guides.side.normal : t - guides.side.normal;
    guides.chord = PlaneThrough(s, t, q);
    // The origin and distance 0 to start: a front lying in the chord plane keeps the origin.
    PointD apex;
    double farthest = 0.0;
    for (const Edge& e : front) {
        const double d = guides.chord.GetDistance(At(vertices, Start(e)));
        if (d > farthest) {
            farthest = d;
            apex = At(vertices, Start(e));
        }
    }
    const PointD middle = Midpoint(s, t);
    guides.apex = PlaneThrough(middle, apex, guides.side.ProjectPoint(middle));

    std::vector<VectorD> sideNormals;
    std::vector<PlaneD> surfacePlanes;
    for (int pass = 0; pass < kFillPasses; ++pass) {
        if (!CalculateFrontNormals(faces, vertices, front, sideNormals, surfacePlanes))
            return false;
        const float weight = pass == 0 ? 1.0f : 1.0f / static_cast<float>(pass);
        CloseFrontCorners(faces, vertices, newFaces, front, sideNormals, surfacePlanes, guides, kFrontCosLimit, weight);
        if (GenerateFrontRow(faces, vertices, newFaces, front, sideNormals, surfacePlanes, guides, reference, weight))
            break;
        // A front shrunk below five edges is emptied: the side is closed, whichever pass did it.
        if (front.empty())
            break;
    }
    return true;
}

} // namespace Zelk::Contours
