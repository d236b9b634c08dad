/*
 * Evens out, smooths and snaps closed contours in the caller's vector, keeping nothing between
 * calls. Both smoothers find the anchors once, as point indices, and then take each point's new
 * position from SmoothedPoint, which blends it with its two neighbours. The weights depend on
 * distances counted in points, not in length, so how far an anchor reaches along the contour
 * follows from the point spacing. The functions that take a mesh look up vertices within 5 of a
 * position and leave the points alone when the mesh is null.
 */
#include "zelk/meshlib/TeethContouring.h"

#include "zelk/meshlib/Logging.h"
#include "zelk/meshlib/Mesh.h"

#include <glm/geometric.hpp>

#include <cmath>
#include <limits>

namespace MeshLib {
namespace TeethContouring {

namespace {

constexpr double kSpacing = 0.2;
constexpr double kKeepDistance = 0.8;
constexpr double kTurnKeepDistance = 0.5;
constexpr double kModelSearchDistance = 5.0;
constexpr double kMaxHeightChange = 0.1;
// For unit normals, a bend of about 66 degrees.
constexpr double kMinNormalAgreement = 0.4;
// Anchor distance of every point when the contour has no anchors: far from both.
constexpr std::size_t kNoAnchor = std::numeric_limits<std::size_t>::max();

// The indices stay valid while points move, since the smoothing passes do not change the number of
// points. Both are set or neither, so testing first is enough.
struct Anchors {
    std::size_t first = kNoAnchor;
    std::size_t second = kNoAnchor;

    std::size_t DistanceOf(std::size_t index, std::size_t count) const
    {
        // Without this, the ring arithmetic would wrap on the huge index. The huge distance
        // returned instead leads to the plain 0.4 and 0.3 weights.
        if (first == kNoAnchor)
            return kNoAnchor;
        return AnchorDistance(index, first, second, count);
    }
};

std::size_t FindNearestIndex(const Contour& contour, const glm::dvec3& point)
{
    std::size_t index = 0;
    double best = 10000.0;
    for (std::size_t i = 0; i < contour.size(); ++i) {
        const double d = glm::distance(contour[i], point);
        if (d < best) {
            best = d;
            index = i;
        }
    }
    return index;
}

Anchors FindAnchors(const Contour& contour, const Contour& reference)
{
    Anchors anchors;
    if (reference.size() < 4 || contour.empty())
        return anchors;
    anchors.first = FindNearestIndex(contour, reference[2]);
    anchors.second = FindNearestIndex(contour, reference[3]);
    return anchors;
}

glm::dvec3 SmoothedPoint(const Contour& points, std::size_t i, const Anchors& anchors)
{
    const std::size_t n = points.size();
    const std::size_t previous = (i + n - 1) % n;
    const std::size_t next = (i + 1) % n;
    const Weights w = SmoothingWeights(anchors.DistanceOf(previous, n), anchors.DistanceOf(i, n),
                                       anchors.DistanceOf(next, n));
    return w.previous * points[previous] + w.current * points[i] + w.next * points[next];
}

} // namespace

// Both indices must be below count, or count - d wraps. In a ring of 10, indices 1 and 8 are 7
// apart one way and 3 the other, giving 3.
std::size_t CyclicDistance(std::size_t a, std::size_t b, std::size_t count)
{
    if (a == b)
        return 0;
    const std::size_t d = a > b ? a - b : b - a;
    return d < count - d ? d : count - d;
}

std::size_t AnchorDistance(std::size_t index, std::size_t anchor1, std::size_t anchor2, std::size_t count)
{
    const std::size_t d1 = CyclicDistance(index, anchor1, count);
    const std::size_t d2 = CyclicDistance(index, anchor2, count);
    return d1 < d2 ? d1 : d2;
}

// Current distance 3 between neighbours at 2 and 4: the current weight is 4 * 0.5 / 7 + 0.4 =
// 0.686 and each neighbour gets 0.157. The shift then gives the nearer one 0.857 of their sum, so
// 0.269 against 0.045; the total stays 1.
Weights SmoothingWeights(std::size_t previous, std::size_t current, std::size_t next)
{
    Weights w{};
    if (current == 0) {
        // An anchor moves little; single-precision constants as in the original weighting.
        w.current = static_cast<double>(0.9f);
        w.previous = w.next = static_cast<double>(0.05f);
        return w;
    }
    if (current <= 7) {
        const double closeness = static_cast<double>(7 - current);
        w.current = closeness * 0.5 / 7.0 + 0.4;
        w.previous = w.next = 0.3 - closeness * 0.25 / 7.0;
    } else {
        w.current = static_cast<double>(0.4f);
        w.previous = w.next = static_cast<double>(0.3f);
    }
    // The neighbour nearer to an anchor pulls harder.
    const double sum = w.previous + w.next;
    if (previous < next && previous <= 6) {
        const double f = static_cast<double>(7 - previous) * 0.5 / 7.0 + 0.5;
        w.previous = f * sum;
        w.next = (1.0 - f) * sum;
    } else if (previous >= next && next <= 6) {
        const double f = static_cast<double>(7 - next) * 0.5 / 7.0 + 0.5;
        w.next = f * sum;
        w.previous = (1.0 - f) * sum;
    }
    return w;
}

void ResampleContour(Contour& contour, double turnCosine)
{
    // A moved-from vector has unspecified contents, hence the clear; the early returns below then
    // leave it empty.
    const Contour points = std::move(contour);
    contour.clear();
    const std::size_t m = points.size();
    if (m <= 4)
        return;
    double length = 0.0;
    for (std::size_t k = 0; k + 1 < m; ++k)
        length += glm::distance(points[k], points[k + 1]);
    const std::size_t samples = static_cast<std::size_t>(length / kSpacing);
    if (samples == 0)
        return;
    // Stretches the spacing to fit a whole number of samples: a length of 10.1 gives 50 samples
    // 0.202 apart.
    const double step = length / static_cast<double>(samples);

    std::size_t segment = 0;
    double walked = 0.0;
    double t = 0.0;
    double keptAt = 0.0;
    for (std::size_t i = 0; i < samples; ++i, t += step) {
        // Segment k runs from point k to point k + 1, the last one back to the first.
        double segmentLength = 0.0;
        while (segment < m) {
            segmentLength = glm::distance(points[segment], points[(segment + 1) % m]);
            // Strictly greater, so a zero-length segment from repeated points is passed over and
            // never becomes the divisor below.
            if (walked + segmentLength > t)
                break;
            walked += segmentLength;
            ++segment;
        }
        if (segment == m)
            break;
        const glm::dvec3& a = points[segment];
        const glm::dvec3& b = points[(segment + 1) % m];
        const glm::dvec3 sample = a + (b - a) * ((t - walked) / segmentLength);

        bool keep = contour.empty();
        if (!keep) {
            // Measured along the polyline, not straight across. With a step of 0.202, the turn
            // test opens at the third sample after the last kept one (0.606), and the fourth
            // (0.808) is kept in any case.
            const double beyond = t - keptAt;
            keep = beyond > kKeepDistance;
            if (!keep && contour.size() >= 2 && beyond >= kTurnKeepDistance) {
                const glm::dvec3& last = contour.back();
                const glm::dvec3 keptDirection = glm::normalize(last - contour[contour.size() - 2]);
                const glm::dvec3 sampleDirection = glm::normalize(sample - last);
                // A smaller cosine is a wider angle; the default of about 0.94 is 20 degrees.
                keep = glm::dot(keptDirection, sampleDirection) < turnCosine;
            }
        }
        if (keep) {
            contour.push_back(sample);
            keptAt = t;
        }
    }
}

void SmoothContour(Contour& contour, const Contour& reference)
{
    const Anchors anchors = FindAnchors(contour, reference);
    const std::size_t n = contour.size();
    if (n == 1)
        contour.clear();
    if (n <= 1)
        return;
    // A separate buffer lets each pass work from the positions before it, so the order of points
    // does not matter.
    Contour smoothed(n);
    for (int pass = 0; pass < 2; ++pass) {
        for (std::size_t i = 0; i < n; ++i)
            smoothed[i] = SmoothedPoint(contour, i, anchors);
        // The limit holds for each pass, so z may still drift by nearly 0.2 in all. If z would go
        // from 2.0 to 2.15, x and y move and z stays 2.0.
        for (std::size_t i = 0; i < n; ++i) {
            // Large height changes come from teeth of different heights; keep the height there.
            if (std::abs(smoothed[i].z - contour[i].z) < kMaxHeightChange)
                contour[i] = smoothed[i];
            else
                contour[i] = glm::dvec3(smoothed[i].x, smoothed[i].y, contour[i].z);
        }
    }
}

void SmoothContourOnModel(Contour& contour, const Contour& reference, const Mesh* mesh)
{
    const Anchors anchors = FindAnchors(contour, reference);
    const std::size_t n = contour.size();
    if (!mesh || n < 2)
        return;
    for (int pass = 0; pass < 2; ++pass) {
        // In place: a point moved earlier in the pass is already moved for its neighbour.
        for (std::size_t i = 0; i < n; ++i) {
            const Vertex* before = mesh->FindNearestVertex(contour[(i + n - 1) % n], kModelSearchDistance);
            const Vertex* after = mesh->FindNearestVertex(contour[(i + 1) % n], kModelSearchDistance);
            if (!before || !after)
                continue;
            // A vertex without area has a non-finite normal; that counts as a sharp bend too.
            if (!(glm::dot(before->ComputeNormal(), after->ComputeNormal()) >= kMinNormalAgreement))
                continue;
            // The smoothed position may lie off the surface, so it is only a search point; with no
            // vertex near it, the contour point stays and an error is logged.
            const glm::dvec3 smoothed = SmoothedPoint(contour, i, anchors);
            MovePointOnModel(contour[i], smoothed, mesh);
        }
    }
}

void SnapContourToModel(Contour& contour, const Mesh* mesh)
{
    if (!mesh)
        return;
    // Compacts in place: kept never passes i, so no unread point is overwritten. Points that share
    // a nearest vertex stay as duplicates.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < contour.size(); ++i) {
        if (const Vertex* vertex = mesh->FindNearestVertex(contour[i], kModelSearchDistance))
            contour[kept++] = vertex->GetPosition();
    }
    contour.resize(kept);
}

void MovePointOnModel(glm::dvec3& target, const glm::dvec3& searched, const Mesh* mesh)
{
    const Vertex* vertex = mesh ? mesh->FindNearestVertex(searched, kModelSearchDistance) : nullptr;
    if (!vertex) {
        MESHLIB_LOG_ERROR("Can find point on model (TeethContouring::MovePointOnModel)");
        return;
    }
    target = vertex->GetPosition();
}

} // namespace TeethContouring
} // namespace MeshLib
