// Preparing a contour for the clip of its jaw, and the contact strip toward its left neighbour.
#include "zelk/contours/ToothContour.h"

#include "zelk/contours/ContourScene.h"
#include "zelk/contours/FacesNearCorners.h"
#include "zelk/contours/HistoryCommandToothContourPoint.h"
#include "zelk/history/HistorySet.h"
#include "zelk/math/MathConstants.h"
#include "zelk/math/ValueForms.h"
#include "zelk/math/WorkingFace.h"
#include "zelk/math/WorkingVertexD.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace Zelk::Contours {

namespace {

using Geometry::WorkingFace;
using Geometry::WorkingVertexD;
using History::Contours::HistoryCommandToothContourPoint;


using Math::Between;

Math::PointD Moved(const Math::PointD& p, const Math::VectorD& v) { return Math::PointD(p.x + v.x, p.y + v.y, p.z + v.z); }

} // namespace

void ToothContour::OrientByToothAxis(unsigned toothIndex, History::HistorySet* set)
{
    const std::size_t n = m_points.size();
    if (n == 0 || !m_owner)
        return;
    std::vector<Math::VectorD> edges(n);
    for (std::size_t i = 0; i < n; ++i)
        edges[i] = Between(Math::PointD(m_points[(i + 1) % n].position), Math::PointD(m_points[i].position));
    Math::VectorD normal;
    for (std::size_t i = 0; i < n; ++i)
        normal += edges[i].Cross(edges[(i + 1) % n]);
    Math::VectorD axis;
    if (!GetToothAxisVector(static_cast<int>(toothIndex), axis))
        return;
    if (!(normal.Dot(axis) > 0.0))
        return;
    // Points 1 to n - 1 reversed, point 0 staying first.
    std::vector<bool> swapped(n, false);
    for (std::size_t j = 1; j < n; ++j) {
        if (swapped[j])
            continue;
        const std::size_t k = n - j;
        if (set) {
            set->AddCommand(new HistoryCommandToothContourPoint(set, History::kState, this, static_cast<int>(j), m_points[j]));
            set->AddCommand(new HistoryCommandToothContourPoint(set, History::kState, this, static_cast<int>(k), m_points[k]));
        }
        std::swap(m_points[j], m_points[k]);
        swapped[j] = swapped[k] = true;
    }
}

void ToothContour::AnchorPointsToFaces(
    std::vector<WorkingFace>& faces, std::vector<WorkingVertexD>& vertices, History::HistorySet* set)
{
    AnchorPointsToFaces(faces, vertices, FacesNearCorners(faces, vertices, kAnchorReach), set);
}

void ToothContour::AnchorPointsToFaces(std::vector<WorkingFace>& faces, std::vector<WorkingVertexD>& vertices,
    const FacesNearCorners& cubes, History::HistorySet* set)
{
    if (cubes.Side() < kAnchorReach) {
        AnchorPointsToFaces(faces, vertices, set);
        return;
    }
    std::vector<Math::GeometryObjectPoint> kept;
    kept.reserve(m_points.size());
    // A point takes a face with a corner nearer than the reach: only the faces with a corner in
    // the cubes round it are looked at, in their order.
    std::vector<std::uint32_t> round;
    for (const Math::GeometryObjectPoint& point : m_points) {
        const Math::PointD p(point.position);
        int best = -1;
        double bestDistance = 1000.0;
        cubes.FacesRound(p, kAnchorReach, round);
        for (const std::uint32_t f : round) {
            const std::uint32_t* c = faces[f].face.indices;
            const Math::VectorD n(faces[f].face.normal);
            for (int k = 0; k < 3; ++k) {
                // A corner whose squared distance reaches the reach's lies at it or farther: no
                // root taken.
                const Math::PointD& q = vertices[c[k]].vertex.position;
                const double dx = p.x - q.x, dy = p.y - q.y, dz = p.z - q.z;
                const double squared = dx * dx + dy * dy + dz * dz;
                if (!(squared < kAnchorReach * kAnchorReach))
                    continue;
                const double d = std::sqrt(squared);
                if (!(d < bestDistance) || !(d < kAnchorReach))
                    continue;
                bool inside = true;
                for (int s = 0; s < 3 && inside; ++s) {
                    const Math::PointD& a = vertices[c[s]].vertex.position;
                    const Math::PointD& b = vertices[c[(s + 1) % 3]].vertex.position;
                    Math::PlaneD side;
                    side.SetByPoints(a, b, Moved(b, n));
                    inside = side.IsPointOnOrAbove(p, Math::kEpsilonD);
                }
                if (!inside)
                    break;
                best = static_cast<int>(f);
                bestDistance = d;
            }
        }
        if (best >= 0) {
            kept.push_back(point);
            kept.back().elementIndex = best;
            continue;
        }
        // Recorded at its place in the list as it stands, so that undo, newest first, puts the
        // points back in their order.
        if (set)
            set->AddCommand(new HistoryCommandToothContourPoint(set, History::kRemoved, this, static_cast<int>(kept.size()), point));
    }
    m_points.swap(kept);
}

void ToothContour::SelectFacesNearTooth(std::vector<WorkingFace>& faces, std::vector<WorkingVertexD>& vertices,
    std::vector<unsigned>& faceList, int toothIndex, bool collectPoints)
{
    if (!m_owner)
        return;
    faceList.clear();
    Math::PointD centre(0.0, 0.0, 0.0);
    double radius = 0.0;
    Math::GeometryObjectPoint references[4];
    if (m_owner->GetToothReferencePoints(toothIndex, references)) {
        for (const Math::GeometryObjectPoint& r : references)
            centre += Math::PointD(r.position);
        centre *= 0.25;
        for (const Math::GeometryObjectPoint& r : references)
            radius = std::max(radius, centre.Distance(Math::PointD(r.position)));
        radius *= 2.0;
    } else {
        centre = GetCentroid(m_points);
        for (const Math::GeometryObjectPoint& p : m_points)
            radius = std::max(radius, centre.Distance(Math::PointD(p.position)));
        radius *= 3.0;
    }
    // A face is taken with its three corners within the radius, each a corner of some face not
    // removed. The vertices are measured in one pass over them and the faces read once against a
    // byte a vertex (a tooth's region is a small part of a jaw); a removed face waits for the
    // end of the pass, when every kept face has marked its corners.
    enum : std::uint8_t { kWithin = 1, kHeld = 2 };
    std::vector<std::uint8_t> state(vertices.size(), 0);
    for (std::size_t v = 0; v < vertices.size(); ++v)
        state[v] = vertices[v].vertex.position.Distance(centre) < radius ? kWithin : 0;
    std::vector<unsigned> removedWithin;
    for (std::size_t f = 0; f < faces.size(); ++f) {
        const std::uint32_t* c = faces[f].face.indices;
        const bool within = (state[c[0]] & state[c[1]] & state[c[2]] & kWithin) != 0;
        if (faces[f].removed) {
            if (within)
                removedWithin.push_back(static_cast<unsigned>(f));
            continue;
        }
        for (int k = 0; k < 3; ++k)
            state[c[k]] |= kHeld;
        if (within)
            faceList.push_back(static_cast<unsigned>(f));
    }
    const auto taken = [&state](std::uint32_t v) { return state[v] == (kWithin | kHeld); };
    if (!removedWithin.empty()) {
        std::vector<unsigned> kept;
        kept.swap(faceList);
        faceList.reserve(kept.size() + removedWithin.size());
        std::size_t k = 0;
        for (unsigned f : removedWithin) {
            const std::uint32_t* c = faces[f].face.indices;
            if (!taken(c[0]) || !taken(c[1]) || !taken(c[2]))
                continue;
            for (; k < kept.size() && kept[k] < f; ++k)
                faceList.push_back(kept[k]);
            faceList.push_back(f);
        }
        faceList.insert(faceList.end(), kept.begin() + static_cast<std::ptrdiff_t>(k), kept.end());
    }
    // The corners within the radius stay marked 1 for the steps after.
    for (std::size_t v = 0; v < vertices.size(); ++v)
        vertices[v].newIndex = taken(static_cast<std::uint32_t>(v)) ? 1 : 0;
    if (collectPoints)
        for (unsigned f : faceList)
            for (std::uint32_t c : faces[f].face.indices)
                m_auxiliaryPoints.push_back(vertices[c].vertex.position);
}

void ToothContour::CutContactStrip(std::vector<WorkingFace>& faces, std::vector<WorkingVertexD>& vertices,
    const std::vector<unsigned>& faceList, unsigned toothIndex, bool collectPoints)
{
    Math::VectorD axis;
    if (m_points.empty() || !GetToothAxisVector(static_cast<int>(toothIndex), axis))
        return;
    const Math::PointD e1 = m_firstContactEnd, e2 = m_secondContactEnd;
    Math::PlaneD through;
    through.SetByPoints(e1, Moved(e1, axis), e2);
    const Math::VectorD n = through.normal;
    Math::PlaneD first, second;
    first.SetByPoints(e1, Moved(e1, n), Moved(e1, axis));
    second.SetByPoints(e2, Moved(e2, n), Moved(e2, axis));
    // The contact zone widened by 0.4 at each end.
    Math::VectorD u = Between(e2, e1);
    u.Normalize();
    u *= 0.4;
    first.SetByPointAndNormal(Moved(e1, u), first.normal);
    Math::VectorD back = u;
    back *= -1.0;
    second.SetByPointAndNormal(Moved(e2, back), second.normal);
    for (unsigned f : faceList) {
        WorkingFace& face = faces[f];
        if (face.partNumber != 0 || face.removed)
            continue;
        const std::uint32_t* c = face.face.indices;
        const Math::PointD& p = vertices[c[0]].vertex.position;
        const Math::PointD& q = vertices[c[1]].vertex.position;
        const Math::PointD& r = vertices[c[2]].vertex.position;
        // A quarter each of P and Q, half of R.
        const Math::PointD m(((p.x + q.x) / 2.0 + r.x) / 2.0, ((p.y + q.y) / 2.0 + r.y) / 2.0,
            ((p.z + q.z) / 2.0 + r.z) / 2.0);
        if (!(m.Distance(e1) < 2.0) && !(m.Distance(e2) < 2.0))
            continue;
        if (first.IsPointOnOrAbove(m, Math::kEpsilonD) != second.IsPointOnOrAbove(m, Math::kEpsilonD)) {
            face.removed = true;
            if (collectPoints)
                for (int k = 0; k < 3; ++k)
                    m_auxiliaryPoints.push_back(vertices[c[k]].vertex.position);
        }
    }
}

void ToothContour::FindContactVertices(
    std::vector<WorkingFace>& faces, std::vector<WorkingVertexD>& vertices, const std::vector<unsigned>& faceList)
{
    for (const WorkingFace& f : faces)
        for (std::uint32_t c : f.face.indices)
            vertices[c].used = false;
    m_contactVertexPair.reset();
    // Without a contact the ends are no place of this tooth: a pair near them would bridge a hole
    // that has nothing to do with it.
    if (!m_hasContact)
        return;
    auto pair = std::make_unique<Geometry::Edge>(0, 0);
    double best1 = 100.0, best2 = 100.0;
    for (unsigned f : faceList) {
        for (std::uint32_t c : faces[f].face.indices) {
            WorkingVertexD& v = vertices[c];
            if (v.used)
                continue;
            const double d1 = v.vertex.position.Distance(m_firstContactEnd);
            if (d1 < best1) {
                best1 = d1;
                pair->vertices.first = static_cast<std::int32_t>(c);
                v.used = true;
            }
            const double d2 = v.vertex.position.Distance(m_secondContactEnd);
            if (d2 < best2) {
                best2 = d2;
                pair->vertices.second = static_cast<std::int32_t>(c);
                v.used = true;
            }
        }
    }
    if (best1 < 100.0 && best2 < 100.0)
        m_contactVertexPair = std::move(pair);
}

} // namespace Zelk::Contours
