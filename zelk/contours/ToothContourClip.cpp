// Clipping a tooth out of its jaw's working mesh along the contour, one plane per segment.
#include "zelk/contours/ToothContour.h"

#include "zelk/contours/ContourMesh.h"
#include "zelk/contours/ContourScene.h"
#include "zelk/math/MathConstants.h"
#include "zelk/math/WorkingFace.h"
#include "zelk/math/WorkingVertexD.h"
#include "zelk/utils/Log.h"

#include <cmath>

namespace Zelk::Contours {

namespace {

using Math::PointD;
using Math::VectorD;

// The turns of a plane about its segment, nearest first, alternating sides.
constexpr float kTurns[] = { 10, 350, 20, 340, 30, 330, 40, 320, 50, 310, 60, 300, 70, 290, 80, 280, 90, 270, 100, 260,
    110, 250, 120, 240, 130, 230, 140, 220, 150, 210, 160, 200, 170, 190, 180 };
// 35 here: 17 pairs such as 10 and 350, then 180 alone. Adding an angle to the table lengthens the
// search by itself.
constexpr int kTurnCount = static_cast<int>(sizeof(kTurns) / sizeof(kTurns[0]));

// An index that is negative or past the end of the list yields a default vector instead of an
// out-of-range read.
VectorD FaceNormal(const std::vector<Geometry::WorkingFace>& faces, int index)
{
    if (index < 0 || static_cast<std::size_t>(index) >= faces.size())
        return VectorD();
    return VectorD(faces[static_cast<std::size_t>(index)].face.normal);
}

} // namespace

// Returns false for an empty contour, a mesh the owner can't give, or a plane that fails at every
// turn. In the last case the planes before it have already been through ClipFaces, so the caller
// must not take false to mean that nothing was done.
bool ToothContour::ClipToothByToothContour(std::vector<Geometry::WorkingFace>& faces,
    std::vector<Geometry::WorkingVertexD>& vertices, std::vector<unsigned>& candidates)
{
    const std::size_t n = m_points.size();
    if (n == 0)
        return false;
    m_clipPlanes.assign(n, ContourClipPlane());
    ContourMesh mesh;
    const int typeCode = m_points[0].objectType;
    if (!m_owner || !m_owner->GetContourMesh(typeCode, mesh, false)) {
        Utils::Log("ToothContour::ClipToothByToothContour object not found");
        return false;
    }
    // The clip itself reads no concavity, but the object must be able to give it.
    if (!m_owner->GetContourMesh(typeCode, mesh, true)) {
        Utils::Log("ToothContour::ClipToothByToothContour object concavity not found");
        return false;
    }

    // Record i covers the segment from point i to the next, closing the ring: with 4 points,
    // record 0 has Previous 3 and Next 1, and record 3 has Next 0. The test for 0 keeps the
    // unsigned i - 1 from wrapping.
    for (std::size_t i = 0; i < n; ++i) {
        ContourClipPlane& record = m_clipPlanes[i];
        const std::size_t next = (i + 1) % n;
        record.Previous = static_cast<unsigned>(i == 0 ? n - 1 : i - 1);
        record.Next = static_cast<unsigned>(next);
        record.Points[0] = PointD(m_points[i].position);
        record.Points[1] = PointD(m_points[next].position);
        record.StartNormal = FaceNormal(faces, m_points[i].elementIndex);
        record.EndNormal = FaceNormal(faces, m_points[next].elementIndex);
        record.CalculateAvgNormal(faces, vertices, candidates);
    }
    // The sums go to a field of their own, so that each reads the neighbours' unsmoothed
    // AvgNormal. Overwriting AvgNormal in this loop would feed smoothed values into later records.
    for (ContourClipPlane& record : m_clipPlanes)
        record.SmoothedNormal
            = m_clipPlanes[record.Previous].AvgNormal + record.AvgNormal + m_clipPlanes[record.Next].AvgNormal;
    for (ContourClipPlane& record : m_clipPlanes) {
        record.AvgNormal = record.SmoothedNormal;
        // The sum of three is never divided, as only its direction is kept.
        record.AvgNormal.Normalize();
        record.CreateClipPlane(false);
    }
    // Each record is handed the whole list, so this waits until all have their clip plane.
    for (ContourClipPlane& record : m_clipPlanes)
        record.CreateBoundaryPlanes(m_clipPlanes, false);

    for (ContourClipPlane& record : m_clipPlanes) {
        record.FindNearestFaces(faces, vertices, candidates, false);
        VectorD along = record.AvgNormal;
        along.Normalize();
        // Taken before the loop because a turn overwrites Plane. Every angle is thus measured from
        // the starting plane and turns don't add up.
        VectorD across = record.Plane.normal;
        across.Normalize();
        const PointD& s = record.Points[0];
        const PointD& e = record.Points[1];
        // Each failure, of the test or of the meeting with the cuts beside, turns the plane to the
        // next angle; a pass at any of them is taken.
        for (int turns = 0;; ++turns) {
            if (TestClip(record, faces, vertices, m_clipPlanes)) {
                if (CheckingContinuousContour(record, faces, vertices, m_clipPlanes)) {
                    record.ClipFaces(faces, vertices, candidates, m_clipPlanes);
                    break;
                }
                Utils::Log("CheckingContinuousContour failed %d", turns);
            }
            // The plane as built is tried first, at turns 0, then the 35 angles, so failure comes
            // after 36 attempts.
            if (turns >= kTurnCount) {
                Utils::Log("Something wrong if(dwPosition < 35) (2807) toothcontour dwPosition = %d", turns);
                return false;
            }
            const float t = static_cast<float>(kTurns[turns] * Math::kPi / 180.0);
            // At 10 degrees w is about 0.98 along plus 0.17 across; 350 flips the sign of the
            // across part.
            VectorD w = along * static_cast<double>(std::cos(t)) + across * static_cast<double>(std::sin(t));
            w.Normalize();
            // Both segment ends stay in the plane whatever the angle; only the third point swings.
            record.Plane.SetByPoints(e, s + w * 3.0, s);
        }
    }

    // These checks only log: a gap in a chain or between neighbouring chains still returns true.
    // Empty chains are passed over.
    for (std::size_t g = 0; g < n; ++g) {
        const std::vector<Geometry::Edge>& chain = m_clipPlanes[g].Chain;
        for (std::size_t k = 0; k + 1 < chain.size(); ++k)
            if (chain[k + 1].vertices.first != chain[k].vertices.second)
                Utils::Log("Not continues edge %d on plane %d", static_cast<int>(k), static_cast<int>(g));
        const std::size_t o = (g + 1) % n;
        const std::vector<Geometry::Edge>& following = m_clipPlanes[o].Chain;
        if (!chain.empty() && !following.empty() && following.front().vertices.first != chain.back().vertices.second)
            Utils::Log("Not continues last edge on plane %d and first edge on plane %d", static_cast<int>(g),
                static_cast<int>(o));
    }
    return true;
}

} // namespace Zelk::Contours
