// Turning a path of mesh vertices into an even, smooth closed contour on the surface.
#include "zelk/contours/ToothContour.h"

#include "zelk/contours/ContourMesh.h"
#include "zelk/contours/ContourScene.h"
#include "zelk/contours/NearestOnFaces.h"
#include "zelk/contours/OutlineNormal.h"
#include "zelk/contours/SurfaceAdjacency.h"
#include "zelk/math/MathConstants.h"
#include "zelk/meshlib/TeethContouring.h"

#include <cmath>


namespace Zelk::Contours {

namespace {

using Math::GeometryObjectPoint;
using Math::PointD;
using Math::VectorD;
namespace Shaping = MeshLib::TeethContouring;

// cos 30 degrees: a resampled contour keeps a sample sooner where it turns by more than this.
constexpr double kTurnCosine = 0.866025;
// cos 30 degrees: a face turned less than this from the region's mean normal is one of its flat ones.
constexpr double kFlatCosine = 0.866025;
// cos 20 degrees: the side the whole model is seen from is taken for a tooth's view when it lies
// within this of the side the region round the tooth faces.
constexpr double kSameSide = 0.9397;
// Over this share of a jaw's faces turned to that side lie flat that way; of a rounded body, far less.
constexpr double kFlatShare = 0.35;
constexpr float kProjectionReach = 2.0f;
constexpr float kProjectionHit = 0.6f;
constexpr float kFallbackReach = 1.0f;
// A point nearer to the one before than this share of the mean spacing is dropped.
constexpr double kShortSegmentShare = 0.5;
// Points nearer than this to each other are one place to the cut.
constexpr double kCoincidentPoints = 0.002;

// Moves each point of the closed line out, across the plane's normal and square to the way it runs
// there, all by the area it lost over its length, so that it encloses the area (before) it did; a
// point whose height keeps marked keeps its height. Smoothing rounds the steps of a line drawn over
// the mesh's corners but draws the loop in as well, by about a third of its spacing squared over its
// radius a pass: round a small incisor up its shoulder, a line clicked there would come out a few
// tenths of a millimetre inside its clicks.
void KeepArea(std::vector<GeometryObjectPoint>& points, const VectorD& before, const std::vector<char>& heightKept)
{
    const std::size_t n = points.size();
    VectorD normal = before;
    const double area = normal.Normalize() / 2.0;
    if (n < 3 || !(area > 0.0))
        return;
    const double lost = area - GetOutlineAreaVector(points).Dot(normal) / 2.0;
    double length = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
        const Math::Point d = points[(i + 1) % n].position - points[i].position;
        const VectorD step(d.x, d.y, d.z);
        length += (step - normal * step.Dot(normal)).Length();
    }
    if (!(lost > 0.0) || !(length > 0.0))
        return;
    const double out = lost / length;
    std::vector<Math::Point> moved(n);
    for (std::size_t i = 0; i < n; ++i) {
        const Math::Point d = points[(i + 1) % n].position - points[(i + n - 1) % n].position;
        VectorD outward = VectorD(d.x, d.y, d.z).Cross(normal);
        moved[i] = points[i].position;
        if (!(outward.Normalize() > 0.0))
            continue;
        moved[i].x = static_cast<float>(moved[i].x + outward.x * out);
        moved[i].y = static_cast<float>(moved[i].y + outward.y * out);
        if (!heightKept[i])
            moved[i].z = static_cast<float>(moved[i].z + outward.z * out);
    }
    for (std::size_t i = 0; i < n; ++i)
        points[i].position = moved[i];
}

Shaping::Contour ToContour(const std::vector<GeometryObjectPoint>& points)
{
    Shaping::Contour contour;
    contour.reserve(points.size());
    for (const GeometryObjectPoint& p : points)
        contour.emplace_back(p.position.x, p.position.y, p.position.z);
    return contour;
}

PointD Corner(const ContourMesh& mesh, unsigned face, int k)
{
    return PointD(mesh.vertices[mesh.faces[face].indices[k]].position);
}

bool HasCorners(const ContourMesh& mesh, unsigned face)
{
    const std::uint32_t* c = mesh.faces[face].indices;
    return c[0] < mesh.vertexCount && c[1] < mesh.vertexCount && c[2] < mesh.vertexCount;
}

double FaceArea(const ContourMesh& mesh, unsigned f)
{
    const PointD a = Corner(mesh, f, 0), b = Corner(mesh, f, 1), c = Corner(mesh, f, 2);
    return 0.5 * VectorD(b.x - a.x, b.y - a.y, b.z - a.z).Cross(VectorD(c.x - a.x, c.y - a.y, c.z - a.z)).Length();
}

// From a first mean, the mean by area of the listed faces that lie within 30 degrees of it, taken
// again from that three times (unit; zero when no face is near): the surface as seen from its side,
// however finely a scanner meshes a crown's steep sides and however large the model's walls.
// Gives the share of the area of the faces turned towards the last mean that lies within 30 degrees of it.
double FlatFacesNormal(const ContourMesh& mesh, const std::vector<unsigned>& faces, VectorD& mean)
{
    double share = 0.0;
    for (int pass = 0; pass < 3 && mean.SquaredLength() > 0.0; ++pass) {
        mean.Normalize();
        VectorD flat;
        double flatArea = 0.0, facingArea = 0.0;
        for (unsigned f : faces)
            if (f < mesh.faceCount && HasCorners(mesh, f)) {
                const VectorD n(mesh.faces[f].normal);
                const double along = n.Dot(mean), area = FaceArea(mesh, f);
                if (along > 0.0)
                    facingArea += area;
                if (along > kFlatCosine) {
                    flat += n * area;
                    flatArea += area;
                }
            }
        share = facingArea > 0.0 ? flatArea / facingArea : 0.0;
        mean = flat;
    }
    if (mean.SquaredLength() > 0.0)
        mean.Normalize();
    return share;
}

// Where relaxing moves point i of a closed line of five points or more: its neighbours' mean by the
// weights (-1, 4, 10, 4, -1) / 16, whose second moment is nought. A zigzag from corner to corner goes
// at one pass, while a curve, to the fourth order of the spacing, stays where it runs: the plain
// mean of the neighbours lies inside the curve by its sag, which draws a loop in, and at a crown's
// foot in is up the steep wall.
PointD CurveKeepingAverage(const std::vector<GeometryObjectPoint>& points, int i)
{
    const int n = static_cast<int>(points.size());
    const auto at = [&points, n, i](int k) { return PointD(points[static_cast<std::size_t>(((i + k) % n + n) % n)].position); };
    const PointD p2 = at(-2), p1 = at(-1), p0 = at(0), q1 = at(1), q2 = at(2);
    const auto mean = [](double a2, double a1, double a0, double b1, double b2) {
        return (10.0 * a0 + 4.0 * (a1 + b1) - (a2 + b2)) / 16.0;
    };
    return PointD(mean(p2.x, p1.x, p0.x, q1.x, q2.x), mean(p2.y, p1.y, p0.y, q1.y, q2.y), mean(p2.z, p1.z, p0.z, q1.z, q2.z));
}

// The index of the point nearest to the anchor; the first of equal ones.
int FindNearestIndex(const std::vector<GeometryObjectPoint>& points, const Math::Point& anchor)
{
    int index = 0;
    float best = 10000.0f;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const float d = points[i].position.Distance(anchor);
        if (d < best) {
            best = d;
            index = static_cast<int>(i);
        }
    }
    return index;
}

} // namespace

PointD NearestPointOfTriangle(const PointD& a, const PointD& b, const PointD& c, const PointD& p)
{
    const VectorD ab(b.x - a.x, b.y - a.y, b.z - a.z), ac(c.x - a.x, c.y - a.y, c.z - a.z);
    const VectorD ap(p.x - a.x, p.y - a.y, p.z - a.z);
    const double d1 = ab.Dot(ap), d2 = ac.Dot(ap);
    if (d1 <= 0.0 && d2 <= 0.0)
        return a;
    const VectorD bp(p.x - b.x, p.y - b.y, p.z - b.z);
    const double d3 = ab.Dot(bp), d4 = ac.Dot(bp);
    if (d3 >= 0.0 && d4 <= d3)
        return b;
    const double vc = d1 * d4 - d3 * d2;
    if (vc <= 0.0 && d1 >= 0.0 && d3 <= 0.0)
        return a + ab * (d1 / (d1 - d3));
    const VectorD cp(p.x - c.x, p.y - c.y, p.z - c.z);
    const double d5 = ab.Dot(cp), d6 = ac.Dot(cp);
    if (d6 >= 0.0 && d5 <= d6)
        return c;
    const double vb = d5 * d2 - d1 * d6;
    if (vb <= 0.0 && d2 >= 0.0 && d6 <= 0.0)
        return a + ac * (d2 / (d2 - d6));
    const double va = d3 * d6 - d5 * d4;
    if (va <= 0.0 && d4 - d3 >= 0.0 && d5 - d6 >= 0.0)
        return b + VectorD(c.x - b.x, c.y - b.y, c.z - b.z) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
    const double denominator = va + vb + vc;
    if (!(denominator > 0.0))
        return a;
    return a + ab * (vb / denominator) + ac * (vc / denominator);
}

PointD ToothContour::GetCentroid(const std::vector<GeometryObjectPoint>& points)
{
    PointD sum;
    if (points.empty())
        return sum;
    for (const GeometryObjectPoint& p : points)
        sum += PointD(p.position);
    sum *= static_cast<double>(1.0f / static_cast<float>(points.size()));
    return sum;
}

void ToothContour::FindRegionFaces(std::vector<unsigned>& region, bool collectPositions)
{
    const std::vector<GeometryObjectPoint> points = m_points;
    FindRegionFacesAroundPoints(region, points, collectPositions);
}

void ToothContour::FindRegionFacesAroundPoints(
    std::vector<unsigned>& region, const std::vector<GeometryObjectPoint>& points, bool collectPositions)
{
    if (points.empty() || !m_owner)
        return;
    region.clear();
    ContourMesh mesh;
    if (!m_owner->GetContourMesh(points.front().objectType, mesh, false) || !mesh.IsUsable())
        return;
    const PointD centre = GetCentroid(points);
    double radius = 0.0;
    for (const GeometryObjectPoint& p : points)
        radius = std::max(radius, centre.Distance(PointD(p.position)));
    std::vector<std::uint8_t> marked(mesh.vertexCount, 0);
    for (unsigned v = 0; v < mesh.vertexCount; ++v)
        marked[v] = centre.Distance(PointD(mesh.vertices[v].position)) < 2.0 * radius;
    for (unsigned f = 0; f < mesh.faceCount; ++f) {
        if (!HasCorners(mesh, f))
            continue;
        const std::uint32_t* c = mesh.faces[f].indices;
        if (!marked[c[0]] || !marked[c[1]] || !marked[c[2]])
            continue;
        region.push_back(f);
        if (collectPositions)
            for (int k = 0; k < 3; ++k)
                m_auxiliaryPoints.push_back(Corner(mesh, f, k));
    }
}

void ToothContour::GetRegionAverageNormal(const std::vector<unsigned>& region, VectorD& normal) const
{
    if (region.empty() || !m_owner || m_points.empty())
        return;
    ContourMesh mesh;
    if (!m_owner->GetContourMesh(m_points.front().objectType, mesh, false) || !mesh.IsUsable())
        return;
    VectorD sum;
    for (unsigned f : region)
        if (f < mesh.faceCount)
            sum += VectorD(mesh.faces[f].normal);
    sum *= static_cast<double>(1.0f / static_cast<float>(region.size()));
    sum.Normalize();
    normal = sum;
}

void ToothContour::GetRegionAreaNormal(const std::vector<unsigned>& region, VectorD& normal) const
{
    ContourMesh mesh;
    if (region.empty() || !m_owner || m_points.empty() || !m_owner->GetContourMesh(m_points.front().objectType, mesh, false)
        || !mesh.IsUsable())
        return;
    VectorD sum;
    for (unsigned f : region)
        if (f < mesh.faceCount && HasCorners(mesh, f))
            sum += VectorD(mesh.faces[f].normal) * FaceArea(mesh, f);
    if (sum.Normalize() > 0.0)
        normal = sum;
}

void ToothContour::GetSideSeenFrom(const std::vector<unsigned>& region, VectorD& view) const
{
    GetRegionAverageNormal(region, view);
    // A jaw is seen from the side its flat faces face, where that is near the side the region
    // faces and a good part of the model is flat that way (a rounded body is seen as the region's
    // mean says). The side the region faces is its mean normal by area: a scanner's finely meshed
    // patches up the crowns' sides lean the plain mean by tens of degrees.
    VectorD faces;
    GetRegionAreaNormal(region, faces);
    ContourMesh mesh;
    if (faces.SquaredLength() == 0.0 || !m_owner || m_points.empty() || !m_owner->GetContourMesh(m_points.front().objectType, mesh, false)
        || !mesh.IsUsable())
        return;
    std::vector<unsigned> all(mesh.faceCount);
    for (unsigned f = 0; f < mesh.faceCount; ++f)
        all[f] = f;
    VectorD seen = faces;
    if (GetFlatNormal(all, seen) > kFlatShare && seen.Dot(faces) > kSameSide)
        view = seen;
}

double ToothContour::GetFlatNormal(const std::vector<unsigned>& faces, VectorD& normal) const
{
    ContourMesh mesh;
    if (normal.SquaredLength() == 0.0 || !m_owner || m_points.empty()
        || !m_owner->GetContourMesh(m_points.front().objectType, mesh, false) || !mesh.IsUsable())
        return 0.0;
    VectorD seen = normal;
    const double share = FlatFacesNormal(mesh, faces, seen);
    if (seen.SquaredLength() == 0.0)
        return 0.0;
    normal = seen;
    return share;
}

GeometryObjectPoint ToothContour::ProjectPointOntoRegion(const std::vector<unsigned>& region,
    const std::vector<GeometryObjectPoint>& points, int index, const VectorD& direction) const
{
    const GeometryObjectPoint& source = points[static_cast<std::size_t>(index)];
    ContourMesh mesh;
    if (!m_owner || !m_owner->GetContourMesh(points.front().objectType, mesh, false) || !mesh.IsUsable())
        return source;
    const int type = points.front().objectType;
    const PointD p(source.position);
    GeometryObjectPoint result = source;
    result.elementIndex = -1;

    float best = 100.0f;
    bool found = false;
    for (unsigned f : region) {
        if (f >= mesh.faceCount || !HasCorners(mesh, f))
            continue;
        const PointD v0 = Corner(mesh, f, 0);
        if (static_cast<float>(v0.Distance(p)) > kProjectionReach)
            continue;
        const PointD v1 = Corner(mesh, f, 1), v2 = Corner(mesh, f, 2);
        const VectorD n(mesh.faces[f].normal);
        Math::PlaneD face;
        face.SetByPoints(v0, v1, v2);
        const PointD x = face.IntersectLine(p, p + direction);
        Math::PlaneD side;
        side.SetByPoints(v0, v1, v1 + n);
        if (!side.IsPointOnOrAbove(x, Math::kEpsilonD))
            continue;
        side.SetByPoints(v1, v2, v2 + n);
        if (!side.IsPointOnOrAbove(x, Math::kEpsilonD))
            continue;
        side.SetByPoints(v2, v0, v0 + n);
        if (!side.IsPointOnOrAbove(x, Math::kEpsilonD))
            continue;
        const float e = static_cast<float>(x.Distance(p));
        if (e < best) {
            best = e;
            if (e < kProjectionHit) {
                result.position = Math::Point(x);
                result.elementIndex = static_cast<int>(f);
                result.objectType = type;
                found = true;
            }
        }
    }
    if (found)
        return result;

    // The nearest point of the region's surface, where the projection line found no face near
    // enough: at a steep place (the groove between two crowns) a line along the region's normal
    // runs beside the faces, and a point anywhere else would make the contour zigzag there.
    float nearest = kFallbackReach;
    for (unsigned f : region) {
        if (f >= mesh.faceCount || !HasCorners(mesh, f))
            continue;
        if (static_cast<float>(Corner(mesh, f, 0).Distance(p)) > kProjectionReach)
            continue;
        const PointD on = NearestPointOfTriangle(Corner(mesh, f, 0), Corner(mesh, f, 1), Corner(mesh, f, 2), p);
        const float d = static_cast<float>(on.Distance(p));
        if (!(d < nearest))
            continue;
        nearest = d;
        result.position = Math::Point(on);
        result.elementIndex = static_cast<int>(f);
        result.objectType = type;
    }
    return result;
}

void ToothContour::ProjectPointsOntoRegion(const std::vector<unsigned>& region, std::vector<GeometryObjectPoint>& points)
{
    if (points.size() < 2) {
        points.clear();
        return;
    }
    VectorD direction;
    GetRegionAverageNormal(region, direction);
    std::vector<GeometryObjectPoint> projected;
    projected.reserve(points.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        const GeometryObjectPoint p = ProjectPointOntoRegion(region, points, static_cast<int>(i), direction);
        if (p.elementIndex == -1)
            continue;
        projected.push_back(p);
        // A click laid onto the surface is still the click: its view goes with it.
        SetViewOfClick(p.position, ViewOfClick(points[i].position, {}));
    }
    points.swap(projected);
}

void ToothContour::SettlePointsOntoRegion(const std::vector<unsigned>& region, std::vector<GeometryObjectPoint>& points) const
{
    ContourMesh mesh;
    if (points.size() < 2 || !m_owner || !m_owner->GetContourMesh(points.front().objectType, mesh, false) || !mesh.IsUsable()) {
        points.clear();
        return;
    }
    const NearestOnFaces surface(mesh, region, kFallbackReach);
    std::vector<GeometryObjectPoint> settled;
    settled.reserve(points.size());
    for (GeometryObjectPoint p : points)
        if (surface.Settle(p))
            settled.push_back(p);
    if (settled.size() < 2)
        settled.clear();
    points.swap(settled);
}

void ToothContour::ResamplePath(std::vector<GeometryObjectPoint>& points)
{
    if (points.empty())
        return;
    const int type = points.front().objectType;
    Shaping::Contour contour = ToContour(points);
    Shaping::ResampleContour(contour, kTurnCosine);
    points.clear();
    points.reserve(contour.size());
    for (const glm::dvec3& p : contour) {
        GeometryObjectPoint point(static_cast<float>(p.x), static_cast<float>(p.y), static_cast<float>(p.z));
        point.objectType = type;
        point.elementIndex = 0;
        points.push_back(point);
    }
}

void ToothContour::SmoothPath(std::vector<GeometryObjectPoint>& points)
{
    const std::size_t n = points.size();
    if (n < 2) {
        points.clear();
        return;
    }
    const int type = points.front().objectType;
    const VectorD before = GetOutlineAreaVector(points);
    std::vector<PointD> smoothed(n);
    std::vector<char> heightKept(n, 0);
    for (int pass = 0; pass < 2; ++pass) {
        for (std::size_t i = 0; i < n; ++i) {
            const Math::Point& p = points[(i + n - 1) % n].position;
            const Math::Point& q = points[(i + 1) % n].position;
            const Math::Point& own = points[i].position;
            const Math::Point a = own * 0.3f, b = p * 0.35f, c = q * 0.35f;
            smoothed[i] = PointD(double(a.x) + b.x + c.x, double(a.y) + b.y + c.y, double(a.z) + b.z + c.z);
        }
        for (std::size_t i = 0; i < n; ++i) {
            Math::Point& own = points[i].position;
            const bool keep = !(std::fabs(own.z - smoothed[i].z) < 0.1);
            heightKept[i] = heightKept[i] || keep;
            const float z = keep ? own.z : static_cast<float>(smoothed[i].z);
            own = Math::Point(static_cast<float>(smoothed[i].x), static_cast<float>(smoothed[i].y), z);
            points[i].objectType = type;
        }
    }
    KeepArea(points, before, heightKept);
}

void ToothContour::SmoothPathWithAnchors(
    std::vector<GeometryObjectPoint>& points, const std::vector<GeometryObjectPoint>& anchors)
{
    if (points.size() < 2) {
        points.clear();
        return;
    }
    const int type = points.front().objectType;
    Shaping::Contour contour = ToContour(points);
    Shaping::SmoothContour(contour, ToContour(anchors));
    for (std::size_t i = 0; i < points.size(); ++i) {
        points[i].position = Math::Point(
            static_cast<float>(contour[i].x), static_cast<float>(contour[i].y), static_cast<float>(contour[i].z));
        points[i].objectType = type;
    }
}

int ToothContour::GetRingDistance(int a, int b, int count)
{
    if (count <= 0)
        return 0;
    return static_cast<int>(Shaping::CyclicDistance(static_cast<std::size_t>(a), static_cast<std::size_t>(b),
        static_cast<std::size_t>(count)));
}

int ToothContour::GetAnchorDistance(int index, int anchor1, int anchor2, int count)
{
    return std::min(GetRingDistance(index, anchor1, count), GetRingDistance(index, anchor2, count));
}

void ToothContour::GetSmoothingWeights(int previous, int own, int next, float& wPrevious, float& wSelf, float& wNext)
{
    const Shaping::Weights w = Shaping::SmoothingWeights(static_cast<std::size_t>(std::max(previous, 0)),
        static_cast<std::size_t>(std::max(own, 0)), static_cast<std::size_t>(std::max(next, 0)));
    wPrevious = static_cast<float>(w.previous);
    wSelf = static_cast<float>(w.current);
    wNext = static_cast<float>(w.next);
}

void ToothContour::RemoveUnprojectedPoints(std::vector<GeometryObjectPoint>& points)
{
    points.erase(std::remove_if(points.begin(), points.end(),
                     [](const GeometryObjectPoint& p) { return p.elementIndex == -1; }),
        points.end());
    if (points.size() < 2)
        points.clear();
}

namespace {

// Walks the ring and drops each point nearer than limit to the one kept before it, the last also
// against the first; fewer than two points left is no contour.
void KeepPointsApart(std::vector<GeometryObjectPoint>& points, double limit)
{
    std::vector<GeometryObjectPoint> kept;
    kept.reserve(points.size());
    for (const GeometryObjectPoint& p : points)
        if (kept.empty() || !(PointD(p.position).Distance(PointD(kept.back().position)) < limit))
            kept.push_back(p);
    while (kept.size() > 1 && PointD(kept.back().position).Distance(PointD(kept.front().position)) < limit)
        kept.pop_back();
    if (kept.size() < 2)
        kept.clear();
    points.swap(kept);
}

} // namespace

void ToothContour::RemoveCoincidentPoints(std::vector<GeometryObjectPoint>& points)
{
    KeepPointsApart(points, kCoincidentPoints);
}

void ToothContour::RemoveShortSegments(std::vector<GeometryObjectPoint>& points)
{
    const std::size_t n = points.size();
    if (n < 2) {
        points.clear();
        return;
    }
    double perimeter = 0.0;
    for (std::size_t i = 0; i < n; ++i)
        perimeter += PointD(points[i].position).Distance(PointD(points[(i + 1) % n].position));
    KeepPointsApart(points, kShortSegmentShare * perimeter / static_cast<double>(n));
}

void ToothContour::RelaxPathOnSurface(std::vector<GeometryObjectPoint>& points) const
{
    RelaxPath(points, nullptr);
}

void ToothContour::RelaxPathOnSurfaceWithAnchors(
    std::vector<GeometryObjectPoint>& points, const std::vector<GeometryObjectPoint>& anchors) const
{
    RelaxPath(points, &anchors);
}

void ToothContour::RelaxPath(std::vector<GeometryObjectPoint>& points, const std::vector<GeometryObjectPoint>* anchors) const
{
    ContourMesh mesh;
    if (points.empty() || !m_owner || !m_owner->GetContourMesh(points.front().objectType, mesh, false)
        || !mesh.IsUsable())
        return;
    const SurfaceAdjacency adjacency(mesh);
    const int n = static_cast<int>(points.size());
    const bool anchored = anchors && anchors->size() >= 4;
    const int k2 = anchored ? FindNearestIndex(points, (*anchors)[2].position) : 0;
    const int k3 = anchored ? FindNearestIndex(points, (*anchors)[3].position) : 0;
    const auto faceNormal = [&mesh](const GeometryObjectPoint& p, VectorD& normal) {
        if (p.elementIndex < 0 || static_cast<unsigned>(p.elementIndex) >= mesh.faceCount)
            return false;
        normal = VectorD(mesh.faces[p.elementIndex].normal);
        return true;
    };
    for (int pass = 0; pass < 2; ++pass) {
        for (int i = 0; i < n; ++i) {
            const int previous = i == 0 ? n - 1 : i - 1;
            const int next = i == n - 1 ? 0 : i + 1;
            VectorD np, nq;
            if (!faceNormal(points[static_cast<std::size_t>(previous)], np)
                || !faceNormal(points[static_cast<std::size_t>(next)], nq) || np.Dot(nq) < 0.4)
                continue;
            float wPrevious = 0.4f, wSelf = 0.2f, wNext = 0.4f;
            if (anchored)
                GetSmoothingWeights(GetAnchorDistance(previous, k2, k3, n), GetAnchorDistance(i, k2, k3, n),
                    GetAnchorDistance(next, k2, k3, n), wPrevious, wSelf, wNext);
            const Math::Point a = points[static_cast<std::size_t>(previous)].position * wPrevious;
            const Math::Point b = points[static_cast<std::size_t>(i)].position * wSelf;
            const Math::Point c = points[static_cast<std::size_t>(next)].position * wNext;
            const PointD target = !anchored && n >= 5 ? CurveKeepingAverage(points, i)
                                                      : PointD(double(a.x) + b.x + c.x, double(a.y) + b.y + c.y, double(a.z) + b.z + c.z);
            MovePointOnSurface(mesh, adjacency, points[static_cast<std::size_t>(i)], target);
        }
    }
}

} // namespace Zelk::Contours
