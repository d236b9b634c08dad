#include "zelk/geometry/ContactTests.h"

#include "zelk/geometry/ContactPointGrid.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/math/BoundingBox.h"
#include "zelk/math/MathConstants.h"
#include "zelk/math/Plane.h"
#include "zelk/math/ValueForms.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <unordered_set>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace Zelk::Geometry::ContactTests {

namespace {

constexpr float kFlatMargin = 1e-3f;

struct Limits {
    float distance;
    double cosine;
};
constexpr Limits kOcclusion { 1.5f, 0.7 };
constexpr Limits kSearch { 1.2f, 0.3 };

using Math::Between;

// Calls leaf for every pair of overlapping leaves below the two nodes. Inner nodes are never
// compared element by element: the root lists every vertex of its object, and comparing it would
// cost the product of the mesh sizes.
// Boxes are widened first: surfaces a little apart still meet in the distance tests though their
// boxes may not overlap, and a flat piece of surface has a box of no thickness, which the box test
// would never see overlap.
template <typename Leaf>
void Walk(const ContactSide& a, const Math::BoundingBox& nodeA, const ContactSide& b,
    const Math::BoundingBox& nodeB, float reach, Leaf&& leaf)
{
    const float margin = std::max(reach * 0.5f, kFlatMargin);
    const Math::Point r(margin, margin, margin);
    const Math::BoundingBox wideA(nodeA.min - r, nodeA.max + r, nodeA.level);
    const Math::BoundingBox wideB(nodeB.min - r, nodeB.max + r, nodeB.level);
    if (!wideA.Intersects(a.world, wideB, b.world))
        return;
    if (!nodeA.children.empty()) {
        for (const Math::BoundingBox& child : nodeA.children)
            Walk(a, child, b, nodeB, reach, leaf);
        return;
    }
    if (!nodeB.children.empty()) {
        for (const Math::BoundingBox& child : nodeB.children)
            Walk(a, nodeA, b, child, reach, leaf);
        return;
    }
    if (nodeA.faces.empty() || nodeB.faces.empty())
        return;
    leaf(nodeA, nodeB);
}

// The world normal of a vertex: the matrix applied to the tip of its normal, less its world place.
Math::Vector WorldNormal(const ContactSide& side, int vertex)
{
    const RenderableVertex& v = side.object->GetVertices()[vertex];
    const Math::Point tip = (v.position + v.normal) * side.world;
    Math::Vector n = Between((*side.vertices)[static_cast<std::size_t>(vertex)].world, tip);
    n.Normalize();
    return n;
}

bool IsVertex(const ContactSide& side, int vertex)
{
    return vertex >= 0 && static_cast<unsigned>(vertex) < side.object->GetVertexCount()
        && static_cast<std::size_t>(vertex) < side.vertices->size();
}

// The world box of a list of positions; false for an empty list.
bool WorldBox(const std::vector<ContactVertex>& list, Math::Point& low, Math::Point& high)
{
    if (list.empty())
        return false;
    low = high = list.front().world;
    for (const ContactVertex& v : list) {
        low = Math::Point(std::min(low.x, v.world.x), std::min(low.y, v.world.y), std::min(low.z, v.world.z));
        high = Math::Point(std::max(high.x, v.world.x), std::max(high.y, v.world.y), std::max(high.z, v.world.z));
    }
    return true;
}

// The value of a pair d apart, from a at p (normal nA) to b at q (normal turned about nB): the gap
// where the surfaces face each other, minus the distance where both are turned away; false when
// only one is.
bool PairValue(const Math::Point& p, const Math::Point& q, float d, const Math::Vector& nA,
    const Math::Vector& nB, double threshold, float& value)
{
    Math::Vector u = Between(p, q);
    u.Normalize();
    const float cA = nA.Dot(u);
    const float cB = nB.Dot(u);
    if (cA >= threshold && cB >= threshold)
        value = d;
    else if (cA < threshold && cB < threshold)
        value = -d;
    else
        return false;
    return true;
}

// Every vertex pair nearer than the limit, found through a grid over B's positions in reach of A.
// Our meshes' normals point out of the surface, so two surfaces facing across a gap have normals
// pointing along u and at each other; the gap counts as the distance, surfaces through each other
// (both normals turned away from u) as minus the distance, so that keeping the smaller value keeps
// the nearest gap or the deepest overlap.
void CompareVertices(ContactSide& a, ContactSide& b, const Limits& limits, bool updateA, bool updateB)
{
    std::vector<ContactVertex>& listA = *a.vertices;
    std::vector<ContactVertex>& listB = *b.vertices;
    Math::Point lowA, highA, lowB, highB;
    if (!WorldBox(listA, lowA, highA) || !WorldBox(listB, lowB, highB))
        return;
    const Math::Point reach(limits.distance, limits.distance, limits.distance);
    ContactPointGrid grid;
    grid.Build(listB, lowA - reach, highA + reach, limits.distance);
    if (grid.IsEmpty())
        return;
    const std::size_t entries = grid.GetEntryCount();
    std::vector<Math::Vector> normalsB(entries);
    std::vector<std::uint8_t> validB(entries, 0);
    for (std::size_t e = 0; e < entries; ++e) {
        const int h = static_cast<int>(grid.GetVertex(e));
        if (!IsVertex(b, h))
            continue;
        validB[e] = 1;
        normalsB[e] = -WorldNormal(b, h);
    }
    lowB = lowB - reach;
    highB = highB + reach;
    const double threshold = -limits.cosine;
    for (std::size_t gi = 0; gi < listA.size(); ++gi) {
        ContactVertex& cg = listA[gi];
        const Math::Point& p = cg.world;
        if (p.x < lowB.x || p.y < lowB.y || p.z < lowB.z || p.x > highB.x || p.y > highB.y || p.z > highB.z)
            continue;
        const int g = static_cast<int>(gi);
        if (!IsVertex(a, g))
            continue;
        Math::Vector nA;
        bool normalReady = false;
        grid.ForEachNear(p, [&](std::size_t e) {
            if (!validB[e])
                return;
            ContactVertex& ch = listB[grid.GetVertex(e)];
            const float d = p.Distance(ch.world);
            if (!(d < limits.distance))
                return;
            if (!normalReady) {
                nA = WorldNormal(a, g);
                normalReady = true;
            }
            float value;
            if (!PairValue(p, ch.world, d, nA, normalsB[e], threshold, value))
                return;
            if (updateA)
                cg.value = std::min(cg.value, value);
            if (updateB)
                ch.value = std::min(ch.value, value);
        });
    }
}

bool Corners(const ContactSide& side, int face, Math::Point out[3], std::uint32_t indices[3])
{
    if (face < 0 || static_cast<unsigned>(face) >= side.object->GetFaceCount())
        return false;
    const std::uint32_t* f = side.object->GetFaces()[face].indices;
    for (int k = 0; k < 3; ++k) {
        if (f[k] >= side.vertices->size())
            return false;
        indices[k] = f[k];
        out[k] = (*side.vertices)[f[k]].world;
    }
    return true;
}

// A triangle's box. Two triangles meet only at a point of both boxes: boxes apart by more than
// a wide allowance for rounding (a ten-thousandth of the coordinates' size) are passed over before
// the planes are made.
struct CornerBox {
    float low[3];
    float high[3];
    float margin;

    explicit CornerBox(const Math::Point p[3])
    {
        float size = 0.0f;
        bool finite = true;
        for (int a = 0; a < 3; ++a) {
            const float c0 = a == 0 ? p[0].x : (a == 1 ? p[0].y : p[0].z);
            const float c1 = a == 0 ? p[1].x : (a == 1 ? p[1].y : p[1].z);
            const float c2 = a == 0 ? p[2].x : (a == 1 ? p[2].y : p[2].z);
            low[a] = std::min({ c0, c1, c2 });
            high[a] = std::max({ c0, c1, c2 });
            size = std::max({ size, std::fabs(low[a]), std::fabs(high[a]) });
            finite = finite && std::isfinite(c0) && std::isfinite(c1) && std::isfinite(c2);
        }
        margin = finite ? 1e-4f * size + 1e-6f : std::numeric_limits<float>::infinity();
    }
    // False only when the boxes are clearly apart; a corner at infinity or NaN never rules a pair out.
    bool MayMeet(const CornerBox& o) const
    {
        const float m = std::max(margin, o.margin);
        for (int a = 0; a < 3; ++a)
            if (low[a] > o.high[a] + m || o.low[a] > high[a] + m)
                return false;
        return true;
    }
};

// Whether an edge of the other triangle that crosses this one's plane meets this triangle;
// separated is set when all the other's corners lie on one side of the plane.
bool EdgeMeets(const Math::Point self[3], const Math::Point other[3], bool& separated)
{
    Math::Plane plane;
    plane.SetByPoints(self[0], self[1], self[2]);
    bool side[3];
    for (int i = 0; i < 3; ++i)
        side[i] = plane.IsPointOnOrAbove(other[i], Math::kEpsilonD);
    separated = side[0] == side[1] && side[1] == side[2];
    if (separated)
        return false;
    const Math::Vector& n = plane.normal;
    Math::Plane edges[3];
    edges[0].SetByPoints(self[1] + n, self[0], self[1]);
    edges[1].SetByPoints(self[2] + n, self[1], self[2]);
    edges[2].SetByPoints(self[0] + n, self[2], self[0]);
    for (int i = 0; i < 3; ++i) {
        const int j = (i + 1) % 3;
        if (side[i] == side[j])
            continue;
        const Math::Point hit = plane.IntersectLine(other[i], other[j]);
        const bool e0 = edges[0].IsPointOnOrAbove(hit, Math::kEpsilonD);
        const bool e1 = edges[1].IsPointOnOrAbove(hit, Math::kEpsilonD);
        const bool e2 = edges[2].IsPointOnOrAbove(hit, Math::kEpsilonD);
        if (e0 == e1 && e1 == e2)
            return true;
    }
    return false;
}

void Search(ContactSide& a, ContactSide& b, bool updateA, bool updateB)
{
    if (!a.object || !b.object || !a.vertices || !b.vertices)
        return;
    CompareVertices(a, b, kSearch, updateA, updateB);
}

// The corners of a face under a matrix; false for a face or corner index out of range.
bool FaceCorners(const GeometryObject& object, const Math::Matrix& m, int face, Math::Point out[3])
{
    if (face < 0 || static_cast<unsigned>(face) >= object.GetFaceCount())
        return false;
    const std::uint32_t* f = object.GetFaces()[face].indices;
    for (int k = 0; k < 3; ++k) {
        if (f[k] >= object.GetVertexCount())
            return false;
        out[k] = object.GetVertices()[f[k]].position * m;
    }
    return true;
}

// Calls found(i, hit) for every edge i (corner i to i + 1) of other that crosses self's plane
// inside self.
template <typename Found>
void ForEachEdgeCrossing(const Math::Point self[3], const Math::Point other[3], Found&& found)
{
    Math::Plane plane;
    plane.SetByPoints(self[0], self[1], self[2]);
    const Math::Vector& n = plane.normal;
    Math::Plane edges[3];
    edges[0].SetByPoints(self[0], self[1], self[1] + n);
    edges[1].SetByPoints(self[1], self[2], self[2] + n);
    edges[2].SetByPoints(self[2], self[0], self[0] + n);
    for (int i = 0; i < 3; ++i) {
        const int j = (i + 1) % 3;
        if (plane.IsPointOnOrAbove(other[i], Math::kEpsilonD) == plane.IsPointOnOrAbove(other[j], Math::kEpsilonD))
            continue;
        const Math::Point hit = plane.IntersectLine(other[i], other[j]);
        const bool e0 = edges[0].IsPointOnOrAbove(hit, Math::kEpsilonD);
        if (e0 == edges[1].IsPointOnOrAbove(hit, Math::kEpsilonD) && e0 == edges[2].IsPointOnOrAbove(hit, Math::kEpsilonD))
            found(i, hit);
    }
}

} // namespace

void PrepareSide(ContactSide& side, std::vector<ContactVertex>& list, const GeometryObject& object,
    const Math::Matrix& world, float start)
{
    side.object = &object;
    side.world = world;
    side.vertices = &list;
    const unsigned count = object.GetVertexCount();
    list.resize(count);
    const RenderableVertex* vertices = object.GetVertices();
    for (unsigned i = 0; i < count; ++i) {
        list[i].world = vertices[i].position * world;
        list[i].value = start;
    }
}

void AccumulateOcclusionContacts(ContactSide& a, ContactSide& b, bool updateA, bool updateB)
{
    if ((!updateA && !updateB) || !a.object || !b.object || !a.vertices || !b.vertices)
        return;
    CompareVertices(a, b, kOcclusion, updateA, updateB);
}

void AccumulateCollisions(ContactSide& a, const Math::BoundingBox& nodeA, ContactSide& b,
    const Math::BoundingBox& nodeB, int& collidingFaceCount)
{
    if (!a.object || !b.object || !a.vertices || !b.vertices)
        return;
    // A face crossing several cells is listed in each: a pair met again is judged again, with the
    // same answer, and only colliding pairs are remembered, so that each is counted once.
    std::unordered_set<std::uint64_t> colliding;
    Walk(a, nodeA, b, nodeB, 0.0f, [&](const Math::BoundingBox& la, const Math::BoundingBox& lb) {
        Math::Point ta[3], tb[3];
        std::uint32_t ia[3], ib[3];
        for (int e : la.faces) {
            if (!Corners(a, e, ta, ia))
                continue;
            const CornerBox boxA(ta);
            for (int f : lb.faces) {
                if (!Corners(b, f, tb, ib) || !boxA.MayMeet(CornerBox(tb)))
                    continue;
                // A face wholly on one side of the other's plane never collides with it.
                bool separated = false;
                bool meets = EdgeMeets(ta, tb, separated);
                if (!meets && !separated)
                    meets = EdgeMeets(tb, ta, separated);
                if (!meets)
                    continue;
                const std::uint64_t key = (static_cast<std::uint64_t>(static_cast<std::uint32_t>(e)) << 32)
                    | static_cast<std::uint32_t>(f);
                if (!colliding.insert(key).second)
                    continue;
                collidingFaceCount += 2;
                for (int k = 0; k < 3; ++k) {
                    (*a.vertices)[ia[k]].value = 0.0f;
                    (*b.vertices)[ib[k]].value = 0.0f;
                }
            }
        }
    });
}

void AccumulateSearchContactsBoth(ContactSide& a, ContactSide& b)
{
    Search(a, b, true, true);
}

void AccumulateSearchContactsFirst(ContactSide& a, ContactSide& b)
{
    Search(a, b, true, false);
}

void AccumulateSearchContactsSecond(ContactSide& a, ContactSide& b)
{
    Search(a, b, false, true);
}

void SearchField::Build(const ContactSide& fixed)
{
    m_starts.clear();
    for (std::vector<float>* column : { &m_x, &m_y, &m_z, &m_normalX, &m_normalY, &m_normalZ })
        column->clear();
    m_nx = m_ny = m_nz = 0;
    Math::Point low, high;
    if (!fixed.object || !fixed.vertices || !WorldBox(*fixed.vertices, low, high))
        return;
    const std::vector<ContactVertex>& list = *fixed.vertices;
    const double ex = std::max(1e-3, double(high.x - low.x));
    const double ey = std::max(1e-3, double(high.y - low.y));
    const double ez = std::max(1e-3, double(high.z - low.z));
    // As wide as the reach: a query then looks at no more than 27 cells, and the starts of a jaw's
    // grid stay in the cache. Finer cells read fewer entries but cost more in the starts' misses.
    // Along x, the runs read straight through, a third of that: a run then ends nearer the sphere.
    double cell = kSearch.distance;
    while ((3.0 * ex / cell + 1) * (ey / cell + 1) * (ez / cell + 1) > double(1u << 22))
        cell *= 2.0;
    const double cellX = cell / 3.0;
    m_low = low;
    m_cell = static_cast<float>(cell);
    m_cellX = static_cast<float>(cellX);
    m_nx = static_cast<int>(ex / cellX) + 1;
    m_ny = static_cast<int>(ey / cell) + 1;
    m_nz = static_cast<int>(ez / cell) + 1;
    const auto cellOf = [&](const Math::Point& p) {
        const auto at = [&](float v, float origin, int n, double width) {
            const double c = std::floor(double(v - origin) / width);
            return c < 0.0 ? 0 : (c >= n ? n - 1 : static_cast<int>(c));
        };
        return (std::size_t(at(p.z, low.z, m_nz, cell)) * std::size_t(m_ny) + std::size_t(at(p.y, low.y, m_ny, cell)))
            * std::size_t(m_nx)
            + std::size_t(at(p.x, low.x, m_nx, cellX));
    };
    const std::size_t cells = std::size_t(m_nx) * std::size_t(m_ny) * std::size_t(m_nz);
    constexpr std::uint32_t kNone = ~0u;
    std::vector<std::uint32_t> cellOfVertex(list.size(), kNone);
    m_starts.assign(cells + 1, 0);
    std::size_t entries = 0;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (!IsVertex(fixed, static_cast<int>(i)))
            continue;
        const std::size_t c = cellOf(list[i].world);
        cellOfVertex[i] = static_cast<std::uint32_t>(c);
        ++m_starts[c + 1];
        ++entries;
    }
    for (std::size_t c = 0; c < cells; ++c)
        m_starts[c + 1] += m_starts[c];
    std::vector<std::uint32_t> fill(m_starts.begin(), m_starts.end() - 1);
    // Seven more, so the last eight entries of any run can be read at once.
    for (std::vector<float>* column : { &m_x, &m_y, &m_z, &m_normalX, &m_normalY, &m_normalZ })
        column->assign(entries + 7, 0.0f);
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (cellOfVertex[i] == kNone)
            continue;
        const std::uint32_t e = fill[cellOfVertex[i]]++;
        m_x[e] = list[i].world.x;
        m_y[e] = list[i].world.y;
        m_z[e] = list[i].world.z;
        const Math::Vector n = -WorldNormal(fixed, static_cast<int>(i));
        m_normalX[e] = n.x;
        m_normalY[e] = n.y;
        m_normalZ[e] = n.z;
    }
}

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
namespace {

// The four-lane pair rule below on eight lanes, where the processor has them: the same operations
// in the same order, so the same values (no fused multiply-add is enabled here).
__attribute__((target("avx2"))) float PairMinimumEight(const float* const columns[6], const Math::Point& p,
    const Math::Vector& n, std::uint32_t begin, std::uint32_t end, float farSquared, float limit, float lowest)
{
    const float *X = columns[0], *Y = columns[1], *Z = columns[2], *NX = columns[3], *NY = columns[4], *NZ = columns[5];
    const __m256 px = _mm256_set1_ps(p.x), py = _mm256_set1_ps(p.y), pz = _mm256_set1_ps(p.z);
    const __m256 ax = _mm256_set1_ps(n.x), ay = _mm256_set1_ps(n.y), az = _mm256_set1_ps(n.z);
    const __m256 far = _mm256_set1_ps(farSquared), reach = _mm256_set1_ps(limit), cosine = _mm256_set1_ps(lowest);
    const __m256 none = _mm256_set1_ps(std::numeric_limits<float>::infinity()), zero = _mm256_setzero_ps();
    const __m256 sign = _mm256_set1_ps(-0.0f), one = _mm256_set1_ps(1.0f);
    const __m256i lane = _mm256_set_epi32(7, 6, 5, 4, 3, 2, 1, 0);
    __m256 least8 = none;
    for (std::uint32_t e = begin; e < end; e += 8) {
        const __m256 dx = _mm256_sub_ps(px, _mm256_loadu_ps(X + e));
        const __m256 dy = _mm256_sub_ps(py, _mm256_loadu_ps(Y + e));
        const __m256 dz = _mm256_sub_ps(pz, _mm256_loadu_ps(Z + e));
        const __m256 squared
            = _mm256_add_ps(_mm256_add_ps(_mm256_mul_ps(dx, dx), _mm256_mul_ps(dy, dy)), _mm256_mul_ps(dz, dz));
        const __m256 inRun
            = _mm256_castsi256_ps(_mm256_cmpgt_epi32(_mm256_set1_epi32(static_cast<int>(end - e)), lane));
        __m256 inReach = _mm256_and_ps(inRun, _mm256_cmp_ps(squared, far, _CMP_LT_OQ));
        if (_mm256_movemask_ps(inReach) == 0)
            continue;
        const __m256 d = _mm256_sqrt_ps(squared);
        inReach = _mm256_and_ps(inReach, _mm256_cmp_ps(d, reach, _CMP_LT_OQ));
        const __m256 factor = _mm256_and_ps(_mm256_div_ps(one, d), _mm256_cmp_ps(d, zero, _CMP_NEQ_UQ));
        const __m256 ux = _mm256_mul_ps(_mm256_xor_ps(dx, sign), factor);
        const __m256 uy = _mm256_mul_ps(_mm256_xor_ps(dy, sign), factor);
        const __m256 uz = _mm256_mul_ps(_mm256_xor_ps(dz, sign), factor);
        const __m256 cA
            = _mm256_add_ps(_mm256_add_ps(_mm256_mul_ps(ax, ux), _mm256_mul_ps(ay, uy)), _mm256_mul_ps(az, uz));
        const __m256 cB = _mm256_add_ps(
            _mm256_add_ps(_mm256_mul_ps(_mm256_loadu_ps(NX + e), ux), _mm256_mul_ps(_mm256_loadu_ps(NY + e), uy)),
            _mm256_mul_ps(_mm256_loadu_ps(NZ + e), uz));
        const __m256 facing
            = _mm256_and_ps(_mm256_cmp_ps(cA, cosine, _CMP_GE_OQ), _mm256_cmp_ps(cB, cosine, _CMP_GE_OQ));
        const __m256 through
            = _mm256_and_ps(_mm256_cmp_ps(cA, cosine, _CMP_LT_OQ), _mm256_cmp_ps(cB, cosine, _CMP_LT_OQ));
        __m256 value = _mm256_or_ps(_mm256_and_ps(facing, d), _mm256_and_ps(through, _mm256_xor_ps(d, sign)));
        const __m256 counts = _mm256_and_ps(inReach, _mm256_or_ps(facing, through));
        value = _mm256_or_ps(_mm256_and_ps(counts, value), _mm256_andnot_ps(counts, none));
        least8 = _mm256_min_ps(least8, value);
    }
    __m128 least4 = _mm_min_ps(_mm256_castps256_ps128(least8), _mm256_extractf128_ps(least8, 1));
    least4 = _mm_min_ps(least4, _mm_movehl_ps(least4, least4));
    least4 = _mm_min_ss(least4, _mm_shuffle_ps(least4, least4, 1));
    return _mm_cvtss_f32(least4);
}

bool HasEightLanes()
{
    static const bool has = __builtin_cpu_supports("avx2");
    return has;
}

} // namespace
#define ZELK_PAIR_MINIMUM_EIGHT 1
#endif

float SearchField::PairMinimum(const Math::Point& p, const Math::Vector& n, std::uint32_t begin, std::uint32_t end) const
{
    const float limit = kSearch.distance;
    const double threshold = -kSearch.cosine;
    const float farSquared = static_cast<float>(double(limit) * double(limit) * (1.0 + 1e-5));
    constexpr float kNoPair = std::numeric_limits<float>::infinity();
    std::uint32_t e = begin;
#if defined(__SSE2__)
    // The pair rule four entries at a time, with the operations of the one-pair test in the same
    // order and precision, so each value is the one that test gives. The cosines are compared with
    // the smallest float not below the threshold, which is what comparing them as doubles does.
    float lowest = static_cast<float>(threshold);
    if (double(lowest) < threshold)
        lowest = std::nextafter(lowest, kNoPair);
#if defined(ZELK_PAIR_MINIMUM_EIGHT)
    if (HasEightLanes()) {
        const float* const columns[6] = { m_x.data(), m_y.data(), m_z.data(), m_normalX.data(), m_normalY.data(),
            m_normalZ.data() };
        return PairMinimumEight(columns, p, n, begin, end, farSquared, limit, lowest);
    }
#endif
    const __m128 px = _mm_set1_ps(p.x), py = _mm_set1_ps(p.y), pz = _mm_set1_ps(p.z);
    const __m128 ax = _mm_set1_ps(n.x), ay = _mm_set1_ps(n.y), az = _mm_set1_ps(n.z);
    const __m128 far = _mm_set1_ps(farSquared), reach = _mm_set1_ps(limit), cosine = _mm_set1_ps(lowest);
    const __m128 none = _mm_set1_ps(kNoPair), zero = _mm_setzero_ps(), sign = _mm_set1_ps(-0.0f);
    const __m128 one = _mm_set1_ps(1.0f);
    __m128 least4 = none;
    const __m128i lane = _mm_set_epi32(3, 2, 1, 0);
    for (; e < end; e += 4) {
        const __m128 dx = _mm_sub_ps(px, _mm_loadu_ps(&m_x[e]));
        const __m128 dy = _mm_sub_ps(py, _mm_loadu_ps(&m_y[e]));
        const __m128 dz = _mm_sub_ps(pz, _mm_loadu_ps(&m_z[e]));
        const __m128 squared = _mm_add_ps(_mm_add_ps(_mm_mul_ps(dx, dx), _mm_mul_ps(dy, dy)), _mm_mul_ps(dz, dz));
        // Lanes past the end of the run are out of reach.
        const __m128 inRun = _mm_castsi128_ps(_mm_cmplt_epi32(lane, _mm_set1_epi32(static_cast<int>(end - e))));
        __m128 inReach = _mm_and_ps(inRun, _mm_cmplt_ps(squared, far));
        if (_mm_movemask_ps(inReach) == 0)
            continue;
        const __m128 d = _mm_sqrt_ps(squared);
        inReach = _mm_and_ps(inReach, _mm_cmplt_ps(d, reach));
        // The unit vector from p to the entry. 1 / length divided in double and rounded to float
        // is 1 / length divided in float: a double holds more than twice a float's digits, so the
        // second rounding never changes the first.
        const __m128 factor = _mm_and_ps(_mm_div_ps(one, d), _mm_cmpneq_ps(d, zero));
        const __m128 ux = _mm_mul_ps(_mm_xor_ps(dx, sign), factor);
        const __m128 uy = _mm_mul_ps(_mm_xor_ps(dy, sign), factor);
        const __m128 uz = _mm_mul_ps(_mm_xor_ps(dz, sign), factor);
        const __m128 cA = _mm_add_ps(_mm_add_ps(_mm_mul_ps(ax, ux), _mm_mul_ps(ay, uy)), _mm_mul_ps(az, uz));
        const __m128 cB = _mm_add_ps(_mm_add_ps(_mm_mul_ps(_mm_loadu_ps(&m_normalX[e]), ux),
                                         _mm_mul_ps(_mm_loadu_ps(&m_normalY[e]), uy)),
            _mm_mul_ps(_mm_loadu_ps(&m_normalZ[e]), uz));
        const __m128 facing = _mm_and_ps(_mm_cmpge_ps(cA, cosine), _mm_cmpge_ps(cB, cosine));
        const __m128 through = _mm_and_ps(_mm_cmplt_ps(cA, cosine), _mm_cmplt_ps(cB, cosine));
        __m128 value = _mm_or_ps(_mm_and_ps(facing, d), _mm_and_ps(through, _mm_xor_ps(d, sign)));
        const __m128 counts = _mm_and_ps(inReach, _mm_or_ps(facing, through));
        value = _mm_or_ps(_mm_and_ps(counts, value), _mm_andnot_ps(counts, none));
        least4 = _mm_min_ps(least4, value);
    }
    least4 = _mm_min_ps(least4, _mm_movehl_ps(least4, least4));
    least4 = _mm_min_ss(least4, _mm_shuffle_ps(least4, least4, 1));
    float least = _mm_cvtss_f32(least4);
#else
    float least = kNoPair;
#endif
    for (; e < end; ++e) {
        const Math::Point q(m_x[e], m_y[e], m_z[e]);
        const float squared = p.SquaredDistance(q);
        if (squared >= farSquared)
            continue;
        const float d = std::sqrt(squared);
        float value;
        if (d < limit && PairValue(p, q, d, n, Math::Vector(m_normalX[e], m_normalY[e], m_normalZ[e]), threshold, value))
            least = std::min(least, value);
    }
    return least;
}

void SearchField::UpdateMoving(ContactSide& moving) const
{
    if (!moving.object || !moving.vertices || m_x.empty())
        return;
    std::vector<ContactVertex>& list = *moving.vertices;
    const float limit = kSearch.distance;
    // The cells are skipped by the reach, a little widened.
    const double reach = double(limit) * (1.0 + 1e-5);
    const auto range = [&](float v, float origin, int n, double cell, int& from, int& to) {
        const double lo = std::floor((double(v) - reach - double(origin)) / cell);
        const double hi = std::floor((double(v) + reach - double(origin)) / cell);
        from = lo < 0.0 ? 0 : (lo >= n ? n : static_cast<int>(lo));
        to = hi < 0.0 ? -1 : (hi >= n ? n - 1 : static_cast<int>(hi));
    };
    // The square of the gap between v and a cell's span along one axis.
    const auto gap = [&](float v, float origin, int i, double cell) {
        const double lo = double(origin) + double(i) * cell, hi = lo + cell;
        const double d = double(v) < lo ? lo - double(v) : (double(v) > hi ? double(v) - hi : 0.0);
        return d * d;
    };
    // Cells are at least the reach wide, a third of that along x, so a range spans at most eight of them.
    constexpr int kSpan = 16;
    const auto gaps = [&](float v, float origin, int from, int to, double cell, double* out) {
        for (int i = from; i <= to; ++i)
            out[i - from] = gap(v, origin, i, cell);
    };
    constexpr std::uint32_t kBatch = 64;
    const double reachSquared = reach * reach;
    for (std::size_t gi = 0; gi < list.size(); ++gi) {
        ContactVertex& cg = list[gi];
        const Math::Point p = cg.world;
        const int g = static_cast<int>(gi);
        if (!IsVertex(moving, g))
            continue;
        int x0, x1, y0, y1, z0, z1;
        range(p.x, m_low.x, m_nx, m_cellX, x0, x1);
        range(p.y, m_low.y, m_ny, m_cell, y0, y1);
        range(p.z, m_low.z, m_nz, m_cell, z0, z1);
        if (x1 - x0 >= kSpan || y1 - y0 >= kSpan || z1 - z0 >= kSpan)
            continue;
        double gx[kSpan], gy[kSpan], gz[kSpan];
        gaps(p.x, m_low.x, x0, x1, m_cellX, gx);
        gaps(p.y, m_low.y, y0, y1, m_cell, gy);
        gaps(p.z, m_low.z, z0, z1, m_cell, gz);
        Math::Vector nA;
        bool normalReady = false;
        bool settled = false;
        for (int z = z0; z <= z1 && !settled; ++z) {
            if (gz[z - z0] >= reachSquared)
                continue;
            for (int y = y0; y <= y1 && !settled; ++y) {
                const double gyz = gz[z - z0] + gy[y - y0];
                if (gyz >= reachSquared)
                    continue;
                const std::size_t row = (std::size_t(z) * std::size_t(m_ny) + std::size_t(y)) * std::size_t(m_nx);
                int xa = x0, xb = x1;
                while (xa <= xb && gyz + gx[xa - x0] >= reachSquared)
                    ++xa;
                while (xb >= xa && gyz + gx[xb - x0] >= reachSquared)
                    --xb;
                if (xa > xb)
                    continue;
                const std::uint32_t end = m_starts[row + std::size_t(xb) + 1];
                for (std::uint32_t e = m_starts[row + std::size_t(xa)]; e < end && !settled; e += kBatch) {
                    if (!normalReady) {
                        nA = WorldNormal(moving, g);
                        normalReady = true;
                    }
                    // Every value below -0.1 counts alike in the score: one ends the look.
                    cg.value = std::min(cg.value, PairMinimum(p, nA, e, e + std::min(kBatch, end - e)));
                    settled = cg.value < -0.1f;
                }
            }
        }
    }
}

namespace {

// Every pair of a face of a and a face of b whose cells meet, once each (a face crossing several
// cells is listed in each), with both faces' corners in the world.
template <class Visit>
void ForEachFacePair(const GeometryObject& a, const Math::BoundingBox& nodeA, const Math::Matrix& ma,
    const GeometryObject& b, const Math::BoundingBox& nodeB, const Math::Matrix& mb, Visit visit)
{
    ContactSide sa { &a, ma, nullptr };
    ContactSide sb { &b, mb, nullptr };
    std::unordered_set<std::uint64_t> judged;
    Walk(sa, nodeA, sb, nodeB, 0.0f, [&](const Math::BoundingBox& la, const Math::BoundingBox& lb) {
        Math::Point ta[3], tb[3];
        for (int e : la.faces) {
            if (!FaceCorners(a, ma, e, ta))
                continue;
            for (int f : lb.faces) {
                const std::uint64_t key = (static_cast<std::uint64_t>(static_cast<std::uint32_t>(e)) << 32)
                    | static_cast<std::uint32_t>(f);
                if (!judged.insert(key).second || !FaceCorners(b, mb, f, tb))
                    continue;
                visit(ta, tb);
            }
        }
    });
}

} // namespace

void AddIntersectionSegments(const GeometryObject& a, const Math::BoundingBox& nodeA, const Math::Matrix& ma,
    const GeometryObject& b, const Math::BoundingBox& nodeB, const Math::Matrix& mb,
    std::vector<std::pair<Math::Point, Math::Point>>& segments)
{
    // Where the edges of other pass through self, inside it.
    const auto crossings = [](const Math::Point self[3], const Math::Point other[3], std::vector<Math::Point>& out) {
        ForEachEdgeCrossing(self, other, [&out](int, const Math::Point& hit) { out.push_back(hit); });
    };
    std::vector<Math::Point> hits;
    ForEachFacePair(a, nodeA, ma, b, nodeB, mb, [&](const Math::Point ta[3], const Math::Point tb[3]) {
        hits.clear();
        crossings(ta, tb, hits);
        crossings(tb, ta, hits);
        // Two faces that cross meet along one stretch: its ends are the two farthest apart.
        if (hits.size() < 2)
            return;
        std::pair<Math::Point, Math::Point> longest(hits[0], hits[1]);
        double best = -1.0;
        for (std::size_t i = 0; i < hits.size(); ++i)
            for (std::size_t k = i + 1; k < hits.size(); ++k) {
                const double d = Between(hits[i], hits[k]).Length();
                if (d > best) {
                    best = d;
                    longest = { hits[i], hits[k] };
                }
            }
        segments.push_back(longest);
    });
}

void AddCollisionPoints(const GeometryObject& a, const Math::BoundingBox& nodeA, const Math::Matrix& ma,
    const GeometryObject& b, const Math::BoundingBox& nodeB, const Math::Matrix& mb, std::vector<Math::Point>& points)
{
    // The first corner of every edge of other that crosses self's plane inside self.
    const auto collect = [&points](const Math::Point self[3], const Math::Point other[3]) {
        ForEachEdgeCrossing(self, other, [&](int i, const Math::Point&) { points.push_back(other[i]); });
    };
    ForEachFacePair(a, nodeA, ma, b, nodeB, mb, [&](const Math::Point ta[3], const Math::Point tb[3]) {
        collect(ta, tb);
        collect(tb, ta);
    });
}

float GetSearchOffset(unsigned index, unsigned count, float spacing)
{
    if (count == 0)
        return 0.0f;
    return static_cast<float>(index) * spacing - static_cast<float>(count - 1) * spacing * 0.5f;
}

} // namespace Zelk::Geometry::ContactTests
