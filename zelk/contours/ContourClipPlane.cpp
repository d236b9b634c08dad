// The geometric set-up of one contour segment before its clip: near faces, avg normal and planes.
#include "zelk/contours/ContourClipPlane.h"

#include "zelk/math/MathConstants.h"
#include "zelk/math/ValueForms.h"
#include "zelk/math/WorkingFace.h"
#include "zelk/math/WorkingVertexD.h"
#include "zelk/utils/Log.h"

#include <algorithm>
#include <cmath>

namespace Zelk::Contours {

namespace {

using Math::PointD;
using Math::VectorD;

using Math::Between;

// Prepares what the clip test of a segment needs: the faces around it, an averaged normal and
// three planes. CalculateAvgNormal gathers NearestFaces through FindNearestFaces and derives
// AvgNormal from them, and CreateClipPlane spans Plane from the segment and that normal, so the
// two must run in this order. CreateBoundaryPlanes depends only on the points of this record and
// its neighbours, which must be set by then.
VectorD UnitDirection(const ContourClipPlane& record)
{
    VectorD u = Between(record.Points[0], record.Points[1]);
    u.Normalize();
    return u;
}

} // namespace

// Empties the working lists only; the points, normals, planes, neighbour indices and DebugPoints
// keep their values.
void ContourClipPlane::Clear()
{
    ClearSplitEdges();
    Chain.clear();
    CutFaces.clear();
    NearestFaces.clear();
}

void ContourClipPlane::ClearSplitEdges()
{
    SplitEdges.clear();
    ExtraEdges.clear();
}

// Fills NearestFaces in the order of candidates, using the mark of each face as scratch. A face
// listed twice in candidates would be stored twice. For a segment of zero length the radius is
// zero and the strict comparison finds nothing.
void ContourClipPlane::FindNearestFaces(
    Faces& faces, const Vertices& vertices, const std::vector<unsigned>& candidates, bool debug)
{
    NearestFaces.clear();
    for (unsigned f : candidates)
        faces[f].mark = 0;
    const PointD& s = Points[0];
    const PointD& e = Points[1];
    const VectorD v = Between(s, e);
    const double length = v.Length();
    const PointD middle((s.x + e.x) / 2.0, (s.y + e.y) / 2.0, (s.z + e.z) / 2.0);
    const double radius = 2.5 * length;
    const auto isClose = [&](const Geometry::WorkingFace& face, const PointD& sample) {
        for (std::uint32_t corner : face.face.indices)
            if (vertices[corner].vertex.position.Distance(sample) < radius)
                return true;
        return false;
    };
    // The samples run out along the segment's line by i L^2 / 2, so longer segments look further.
    PointD samples[9];
    // Sample 0 is the middle, 2i lies forward and 2i - 1 backward. A segment of length 2 has
    // radius 5 and samples at 0, 2, 4, 6 and 8 units from the middle on both sides.
    for (int i = 0; i < 5; ++i) {
        const double factor = static_cast<float>(i * length * 0.5);
        const VectorD offset = v * factor;
        samples[2 * i] = middle + offset;
        if (i > 0)
            samples[2 * i - 1] = middle - offset;
    }
    // Only faces with a corner in the box of the samples grown by the radius (and a little more,
    // for rounding) can be near one; the others are left out of the passes.
    PointD low = samples[0], high = samples[0];
    for (const PointD& sample : samples) {
        low = PointD(std::min(low.x, sample.x), std::min(low.y, sample.y), std::min(low.z, sample.z));
        high = PointD(std::max(high.x, sample.x), std::max(high.y, sample.y), std::max(high.z, sample.z));
    }
    const double margin = radius * (1.0 + 1e-9) + 1e-12;
    low = PointD(low.x - margin, low.y - margin, low.z - margin);
    high = PointD(high.x + margin, high.y + margin, high.z + margin);
    std::vector<unsigned> near;
    near.reserve(candidates.size() / 8 + 16);
    // One corner in the box is enough, and the break keeps a face from being entered more than
    // once per listing.
    for (unsigned f : candidates)
        for (std::uint32_t corner : faces[f].face.indices) {
            const auto& q = vertices[corner].vertex.position;
            if (q.x >= low.x && q.x <= high.x && q.y >= low.y && q.y <= high.y && q.z >= low.z && q.z <= high.z) {
                near.push_back(f);
                break;
            }
        }
    for (int i = 0; i < 5; ++i) {
        const PointD& forward = samples[2 * i];
        for (unsigned f : near) {
            Geometry::WorkingFace& face = faces[f];
            if (!face.removed && face.mark == 0 && isClose(face, forward))
                face.mark = 1;
        }
        if (i == 0)
            continue;
        const PointD& backward = samples[2 * i - 1];
        for (unsigned f : near) {
            Geometry::WorkingFace& face = faces[f];
            if (face.mark == 0 && isClose(face, backward))
                face.mark = 1;
        }
    }
    for (unsigned f : candidates) {
        if (faces[f].mark != 1)
            continue;
        NearestFaces.push_back(f);
        if (debug)
            for (std::uint32_t corner : faces[f].face.indices)
                DebugPoints[0].push_back(vertices[corner].vertex.position);
    }
}

// Sums the normals of faces that straddle a plane across the segment at its start, middle or end.
// NearestFaces is refilled on the way. A face can count up to three times, once for each of the
// samples.
void ContourClipPlane::CalculateAvgNormal(Faces& faces, const Vertices& vertices, const std::vector<unsigned>& candidates)
{
    const PointD& s = Points[0];
    const PointD& e = Points[1];
    const VectorD v = Between(s, e);
    const double length = v.Length();
    const VectorD u = UnitDirection(*this);
    const PointD samples[3] = { s, s + u * (length / 2.0), e };
    Math::PlaneD across[3];
    for (int k = 0; k < 3; ++k)
        across[k].SetByPointAndNormal(samples[k], v);
    // Normals that nearly cancel give no usable side. The side test below is then switched off,
    // and so is the fallback at the end.
    const VectorD mean = (StartNormal + EndNormal) * 0.5;
    const bool degenerate = !(mean.Length() > 0.0001);

    FindNearestFaces(faces, vertices, candidates, false);
    AvgNormal = VectorD();
    for (unsigned f : NearestFaces) {
        const Geometry::WorkingFace& face = faces[f];
        const PointD& p = vertices[face.face.indices[0]].vertex.position;
        const PointD& q = vertices[face.face.indices[1]].vertex.position;
        const PointD& r = vertices[face.face.indices[2]].vertex.position;
        const PointD centroid((p.x + q.x + r.x) / 3.0, (p.y + q.y + r.y) / 3.0, (p.z + q.z + r.z) / 3.0);
        VectorD n(face.face.normal);
        // Faces turned against the ends' own faces belong to the other side of a thin wall.
        if (!degenerate && n.Dot(mean) < 0.0)
            continue;
        for (int k = 0; k < 3; ++k) {
            const double d = centroid.Distance(samples[k]);
            if (!(d < 1.0))
                continue;
            // All three corners on one side means that the face does not reach across this
            // sample's plane, however near its centroid is.
            const bool sp = across[k].IsPointOnOrAbove(p, Math::kEpsilonD);
            if (sp == across[k].IsPointOnOrAbove(q, Math::kEpsilonD) && sp == across[k].IsPointOnOrAbove(r, Math::kEpsilonD))
                continue;
            VectorD contribution = n;
            contribution.Normalize();
            // Full weight up to 0.1 from the sample, then falling with distance: at 0.5 a face
            // counts for 0.2.
            if (d > 0.1)
                contribution *= 0.1 / d;
            // Subtracting turns the result against the face normals, so AvgNormal points to the
            // side they face away from.
            AvgNormal -= contribution;
        }
    }
    AvgNormal.Normalize();
    // Used when no face contributed or the contributions cancelled out.
    if (!degenerate && AvgNormal.Length() < 0.0001)
        AvgNormal = mean;
}

// Needs AvgNormal from CalculateAvgNormal. With a normal near zero, t would fall on s and the
// three points would not fix a plane.
void ContourClipPlane::CreateClipPlane(bool debug)
{
    if (AvgNormal.Length() < 0.0001)
        Utils::Log("ERROR: Empty clip plane avg normal");
    const PointD& s = Points[0];
    const PointD& e = Points[1];
    const PointD t = s + AvgNormal * 3.0;
    // The plane contains the segment and the direction of AvgNormal. The order of the points
    // decides which side is above, and with it the marks and cut directions in TestClip.
    Plane.SetByPoints(e, t, s);
    if (debug) {
        DebugPoints[0].push_back(e);
        DebugPoints[0].push_back(t);
        DebugPoints[0].push_back(s);
    }
}

// An index outside records means no neighbour on that side; the boundary is then square to the
// segment.
void ContourClipPlane::CreateBoundaryPlanes(const Records& records, bool debug)
{
    const VectorD u = UnitDirection(*this);
    const VectorD previous = Previous < records.size() ? UnitDirection(records[Previous]) : VectorD();
    const VectorD next = Next < records.size() ? UnitDirection(records[Next]) : VectorD();
    // The sum of two unit directions makes the plane a mitre between the segments: directions (1,
    // 0, 0) and (0, 1, 0) give the normal (1, 1, 0). FindCutPath uses this plane to find the first
    // entry when there is no key.
    StartPlane.SetByPointAndNormal(Points[0], u + previous);
    if (debug)
        DebugPoints[0].insert(DebugPoints[0].end(), 3, PointD());
    // Built the same way at the far end, with the normal pointing onwards, so that on or above
    // means past the segment's end. FindCutPath relies on that side.
    EndPlane.SetByPointAndNormal(Points[1], u + next);
    if (debug)
        DebugPoints[0].insert(DebugPoints[0].end(), 3, PointD());
}

} // namespace Zelk::Contours
