// The stretches of a crown's border toward its neighbours and the planes where neighbouring crowns
// meet.
#include "zelk/contours/ToothContour.h"

#include "zelk/contours/BorderLoops.h"
#include "zelk/contours/ContourEdgeEnds.h"
#include "zelk/contours/ContourScene.h"
#include "zelk/math/WorkingFace.h"
#include "zelk/math/WorkingVertexD.h"

#include <cmath>
#include <vector>

namespace Zelk::Contours {

namespace {

using Geometry::Edge;
using Geometry::WorkingFace;
using Geometry::WorkingVertexD;
using Math::PointD;
using Math::VectorD;

constexpr double kSearchLimit = 100.0;
constexpr double kMinContactSpan = 0.2;
constexpr std::size_t kMinLeftLoop = 10;
constexpr double kMinTipOffset = 1.5;

// The crown positions are floats in the object: sums are taken in floats, halved in doubles.
PointD FloatMidpoint(const PointD& a, const PointD& b)
{
    const float x = static_cast<float>(a.x) + static_cast<float>(b.x);
    const float y = static_cast<float>(a.y) + static_cast<float>(b.y);
    const float z = static_cast<float>(a.z) + static_cast<float>(b.z);
    return PointD(x * 0.5, y * 0.5, z * 0.5);
}

const PointD& At(const std::vector<WorkingVertexD>& vertices, std::uint32_t i) { return vertices[i].vertex.position; }

// The edge whose midpoint lies nearest to target, the first of equal ones; -1 beyond the limit.
long NearestEdge(const std::vector<WorkingVertexD>& vertices, const std::vector<Edge>& loop, const PointD& target)
{
    double best = kSearchLimit;
    long found = -1;
    for (std::size_t i = 0; i < loop.size(); ++i) {
        const double d = FloatMidpoint(At(vertices, Start(loop[i])), At(vertices, End(loop[i]))).Distance(target);
        if (d < best) {
            best = d;
            found = static_cast<long>(i);
        }
    }
    return found;
}

// The run of loop edges from "from" up to, not including, "to", wrapping; its length.
double Walk(const std::vector<WorkingVertexD>& vertices, const std::vector<Edge>& loop, std::size_t from,
    std::size_t to, std::vector<Edge>& run)
{
    run.clear();
    double length = 0.0;
    for (std::size_t i = from; i != to; i = (i + 1) % loop.size()) {
        run.push_back(loop[i]);
        length += At(vertices, Start(loop[i])).Distance(At(vertices, End(loop[i])));
    }
    return length;
}

// The shorter arc between the edges nearest to the two ends; false when either has no edge.
bool FindSideArc(std::vector<WorkingFace>& faces, std::vector<WorkingVertexD>& vertices, const PointD& first,
    const PointD& second, std::vector<Edge>& arc)
{
    std::vector<Edge> loop;
    if (!FindBorderLoop(faces, vertices, loop) || loop.empty())
        return false;
    const long a = NearestEdge(vertices, loop, first);
    const long b = NearestEdge(vertices, loop, second);
    if (a < 0 || b < 0)
        return false;
    std::vector<Edge> fromFirst, fromSecond;
    const double l1 = Walk(vertices, loop, static_cast<std::size_t>(a), static_cast<std::size_t>(b), fromFirst);
    const double l2 = Walk(vertices, loop, static_cast<std::size_t>(b), static_cast<std::size_t>(a), fromSecond);
    arc = l1 < l2 ? std::move(fromFirst) : std::move(fromSecond);
    return true;
}

// The start vertex of the loop with the lowest z for an upper crown, the highest for a lower one.
PointD FindTip(const std::vector<WorkingVertexD>& vertices, const std::vector<Edge>& loop, bool upperJaw)
{
    PointD tip = At(vertices, Start(loop.front()));
    for (const Edge& e : loop) {
        const PointD& p = At(vertices, Start(e));
        if (upperJaw ? p.z < tip.z : p.z > tip.z)
            tip = p;
    }
    return tip;
}

bool LoopInside(const std::vector<WorkingVertexD>& vertices, const std::vector<Edge>& loop)
{
    for (const Edge& e : loop)
        if (Start(e) >= vertices.size() || End(e) >= vertices.size())
            return false;
    return true;
}

} // namespace

void ToothContour::UpdateLeftSideLoop(std::vector<WorkingFace>& faces, std::vector<WorkingVertexD>& vertices)
{
    if (m_leftNeighbour == -1 || m_firstContactEnd.Distance(m_secondContactEnd) < kMinContactSpan)
        return;
    std::vector<Edge> arc;
    if (!FindSideArc(faces, vertices, m_firstContactEnd, m_secondContactEnd, arc))
        return;
    // A short arc is no side worth filling on this tooth's own side.
    if (arc.size() < kMinLeftLoop)
        arc.clear();
    m_leftSideLoop = std::move(arc);
}

void ToothContour::UpdateRightSideLoop(std::vector<WorkingFace>& faces, std::vector<WorkingVertexD>& vertices)
{
    if (m_rightNeighbour == -1 || !m_owner)
        return;
    const ToothContourMap& contours = m_owner->GetCurrentToothContours();
    const auto it = contours.find(m_rightNeighbour);
    if (it == contours.end() || !it->second)
        return;
    const ToothContour& right = *it->second;
    if (right.m_firstContactEnd.Distance(right.m_secondContactEnd) < kMinContactSpan)
        return;
    std::vector<Edge> arc;
    if (FindSideArc(faces, vertices, right.m_firstContactEnd, right.m_secondContactEnd, arc))
        m_rightSideLoop = std::move(arc);
}

void ToothContour::CalculateSidePlanes(
    const std::vector<WorkingVertexD>& neighbourVertices, const std::vector<WorkingVertexD>& ownVertices, bool upperJaw)
{
    if (m_leftNeighbour == -1 || !m_owner)
        return;
    const ToothContourMap& contours = m_owner->GetCurrentToothContours();
    const auto it = contours.find(m_leftNeighbour);
    if (it == contours.end() || !it->second)
        return;
    ToothContour& left = *it->second;
    const std::vector<Edge>& own = m_leftSideLoop;
    const std::vector<Edge>& other = left.m_rightSideLoop;
    if (ownVertices.empty() || neighbourVertices.empty() || own.empty() || other.empty())
        return;
    if (!LoopInside(ownVertices, own) || !LoopInside(neighbourVertices, other))
        return;

    const PointD ownTip = FindTip(ownVertices, own, upperJaw);
    const PointD otherTip = FindTip(neighbourVertices, other, upperJaw);
    const PointD p1 = FloatMidpoint(At(ownVertices, Start(own.front())), At(neighbourVertices, End(other.back())));
    const PointD p2((ownTip.x + otherTip.x) * 0.5, (ownTip.y + otherTip.y) * 0.5, (ownTip.z + otherTip.z) * 0.5);
    const PointD p3 = FloatMidpoint(At(ownVertices, End(own.back())), At(neighbourVertices, Start(other.front())));

    m_leftSidePlane.reset();
    left.m_rightSidePlane.reset();
    m_leftSidePlane = std::make_unique<Math::PlaneD>();
    m_leftSidePlane->SetByPoints(p1, p2, p3);

    // Distance of the tips' midpoint from the line through the loop ends.
    const VectorD line(p1.x - p3.x, p1.y - p3.y, p1.z - p3.z);
    const VectorD toTip(p2.x - p3.x, p2.y - p3.y, p2.z - p3.z);
    const double lineLength = line.Length();
    const double offset = lineLength > 0.0 ? line.Cross(toTip).Length() / lineLength : toTip.Length();
    if (offset > kMinTipOffset) {
        left.m_rightSidePlane = std::make_unique<Math::PlaneD>();
        left.m_rightSidePlane->SetByPoints(p1, p2, p3);
    }
}

void ToothContour::ClearWorkData()
{
    m_leftSideLoop.clear();
    m_rightSideLoop.clear();
    m_contactVertexPair.reset();
    m_leftSidePlane.reset();
    m_rightSidePlane.reset();
}

} // namespace Zelk::Contours
