#include "zelk/geometry/PickTree.h"

#include "zelk/math/RenderableFace.h"
#include "zelk/math/RenderableVertex.h"
#include "zelk/utils/Log.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <memory>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace Zelk::Geometry {

namespace {

constexpr std::uint32_t kLeafSize = 16;

struct Box {
    float min[3] = { std::numeric_limits<float>::max(), std::numeric_limits<float>::max(),
        std::numeric_limits<float>::max() };
    float max[3] = { -std::numeric_limits<float>::max(), -std::numeric_limits<float>::max(),
        -std::numeric_limits<float>::max() };
    // Any point with x, y and z.
    template <class P>
    void Add(const P& p)
    {
        const float q[3] = { p.x, p.y, p.z };
        for (int k = 0; k < 3; ++k) {
            min[k] = std::min(min[k], q[k]);
            max[k] = std::max(max[k], q[k]);
        }
    }
    void Add(const Box& o)
    {
        for (int k = 0; k < 3; ++k) {
            min[k] = std::min(min[k], o.min[k]);
            max[k] = std::max(max[k], o.max[k]);
        }
    }
};

// The margin every box is widened by, from the extent of every face's corners, so rounding never
// loses a face that the exact test would take.
float Growth(const Box& extent)
{
    float growth = 0.0f;
    for (int k = 0; k < 3; ++k)
        growth = std::max(growth, extent.max[k] - extent.min[k]);
    return growth * 1e-5f + 1e-6f;
}

} // namespace

void PickTree::Clear()
{
    m_nodes.reset();
    m_nodeCount = 0;
    m_runs.clear();
    m_packed.reset();
    m_codes.reset();
    m_sortedCodes.reset();
    m_growth = 0.0f;
    m_faceOrder.reset();
    m_leavesInFaceOrder.reset();
    m_leafCount = 0;
    m_vertices = nullptr;
    m_faces = nullptr;
    m_vertexCount = m_faceCount = 0;
    m_stale = false;
    m_builtLeafExtent = 0.0;
}

namespace {

// The bits of a 10-bit number spread to every third bit.
constexpr std::uint32_t Spread(std::uint32_t v)
{
    v = (v | (v << 16)) & 0x030000FFu;
    v = (v | (v << 8)) & 0x0300F00Fu;
    v = (v | (v << 4)) & 0x030C30C3u;
    v = (v | (v << 2)) & 0x09249249u;
    return v;
}

// Spread of every 10-bit number: three look-ups a face instead of the shifts.
constexpr std::array<std::uint32_t, 1024> kSpread = [] {
    std::array<std::uint32_t, 1024> table {};
    for (std::uint32_t v = 0; v < 1024; ++v)
        table[v] = Spread(v);
    return table;
}();

// The bits of every third bit gathered into a 10-bit number: Spread undone.
constexpr std::uint32_t Gather(std::uint32_t v)
{
    v &= 0x09249249u;
    v = (v ^ (v >> 2)) & 0x030C30C3u;
    v = (v ^ (v >> 4)) & 0x0300F00Fu;
    v = (v ^ (v >> 8)) & 0x030000FFu;
    v = (v ^ (v >> 16)) & 0x000003FFu;
    return v;
}
static_assert(Gather(Spread(1023)) == 1023 && Gather((Spread(5) << 1 | Spread(517)) >> 1) == 5, "Gather undoes Spread");

// The flag of a face larger than kLargeCells cells along an axis (or with a corner not finite),
// whose box comes from its corners; the rest is the curve's code.
constexpr std::uint32_t kLarge = 1u << 31;
constexpr std::uint32_t kCodeBits = kLarge - 1;
constexpr float kLargeCells = 3.0f;

constexpr int kDigitBits = 10;
constexpr std::uint32_t kDigits = 1u << kDigitBits;
constexpr int kTopShift = 2 * kDigitBits;
// Runs shorter than this are sorted by insertion: cheaper than two counting passes.
constexpr std::uint32_t kShortRun = 64;

// The digit of a code at shift.
std::uint32_t Digit(std::uint32_t code, int shift)
{
    return (code >> shift) & (kDigits - 1);
}

// One stable counting pass over [first, first + count) by the digit at shift, from the counts of
// its digits, which become the ends of their runs. No faces: the faces are the positions.
void SortPass(const std::uint32_t* codes, const std::uint32_t* faces, std::uint32_t* toCodes, std::uint32_t* toFaces,
    std::uint32_t first, std::uint32_t count, int shift, std::uint32_t* starts)
{
    std::uint32_t sum = first;
    for (std::uint32_t b = 0; b < kDigits; ++b) {
        const std::uint32_t c = starts[b];
        starts[b] = sum;
        sum += c;
    }
    for (std::uint32_t i = first; i < first + count; ++i) {
        const std::uint32_t at = starts[Digit(codes[i], shift)]++;
        toCodes[at] = codes[i];
        toFaces[at] = faces ? faces[i] : i;
    }
}

// A short run sorted where it lies, stably.
void InsertionSort(std::uint32_t* codes, std::uint32_t* faces, std::uint32_t first, std::uint32_t count)
{
    for (std::uint32_t i = first + 1; i < first + count; ++i) {
        const std::uint32_t code = codes[i], face = faces[i];
        std::uint32_t j = i;
        for (; j > first && (codes[j - 1] & kCodeBits) > (code & kCodeBits); --j) {
            codes[j] = codes[j - 1];
            faces[j] = faces[j - 1];
        }
        codes[j] = code;
        faces[j] = face;
    }
}

// Each run of one top digit of a, sorted stably by the middle digit, then each run of those by the
// lowest, into b. A run is small by then and is sorted in the cache; a is the scratch.
void SortRuns(std::uint32_t* codesA, std::uint32_t* facesA, std::uint32_t* codesB, std::uint32_t* facesB,
    std::uint32_t first, std::uint32_t length)
{
    if (length < kShortRun) {
        InsertionSort(codesB, facesB, first, length);
        return;
    }
    std::uint32_t middle[kDigits] = {};
    for (std::uint32_t i = first; i < first + length; ++i)
        ++middle[Digit(codesB[i], kDigitBits)];
    std::uint32_t subRuns[kDigits + 1];
    subRuns[0] = first;
    for (std::uint32_t d = 0; d < kDigits; ++d)
        subRuns[d + 1] = subRuns[d] + middle[d];
    SortPass(codesB, facesB, codesA, facesA, first, length, kDigitBits, middle);
    std::uint32_t lowest[kDigits];
    for (std::uint32_t d = 0; d < kDigits; ++d) {
        const std::uint32_t subFirst = subRuns[d], subLength = subRuns[d + 1] - subRuns[d];
        if (subLength < kShortRun) {
            std::copy(codesA + subFirst, codesA + subFirst + subLength, codesB + subFirst);
            std::copy(facesA + subFirst, facesA + subFirst + subLength, facesB + subFirst);
            InsertionSort(codesB, facesB, subFirst, subLength);
            continue;
        }
        std::fill(lowest, lowest + kDigits, 0u);
        for (std::uint32_t i = subFirst; i < subFirst + subLength; ++i)
            ++lowest[Digit(codesA[i], 0)];
        SortPass(codesA, facesA, codesB, facesB, subFirst, subLength, 0, lowest);
    }
}

template <class T>
Utils::LargeArray<T> NewArray(std::size_t count)
{
    return Utils::LargeArray<T>(static_cast<T*>(Utils::AllocateLargeBlock(sizeof(T) * std::max<std::size_t>(count, 1))));
}

} // namespace

bool PickTree::Build(
    const RenderableVertex* vertices, unsigned vertexCount, const RenderableFace* faces, unsigned faceCount)
{
    Clear();
    if (!vertices || !faces || faceCount == 0)
        return true;
    // The positions packed once: the passes below read each several times, and a vertex record
    // holds far more than its position. One more, so that four floats can be read at the last.
    // Left uninitialised, as every slot is written.
    m_packed = NewArray<Position>(std::size_t(vertexCount) + 1);
    m_codes = NewArray<std::uint32_t>(faceCount);
    m_sortedCodes = NewArray<std::uint32_t>(faceCount);
    // A leaf holds a face at least, and a tree of n leaves has 2n - 1 nodes; only the pages used are touched.
    m_nodes = NewArray<Node>(2 * std::size_t(faceCount));
    m_faceOrder = NewArray<std::uint32_t>(faceCount);
    m_leavesInFaceOrder = NewArray<std::uint32_t>(faceCount);
    if (!m_packed || !m_codes || !m_sortedCodes || !m_nodes || !m_faceOrder || !m_leavesInFaceOrder) {
        Utils::Log("PickTree::Build No memory for the tree of %u faces", faceCount);
        Clear();
        return false;
    }
    Position* packed = m_packed.get();
    packed[0] = packed[vertexCount] = { 0.0f, 0.0f, 0.0f };
    // The curve's cells span the vertices: every centre a face can have lies among them.
    Box cells;
    for (unsigned i = 0; i < vertexCount; ++i) {
        const Math::Point& p = vertices[i].position;
        packed[i] = { p.x, p.y, p.z };
        cells.Add(p);
    }
    // A face pointing past the vertex array reads the first vertex; the exact test refuses it.
    const auto corner = [packed, vertexCount](std::uint32_t index) -> const Position& {
        return packed[index < vertexCount ? index : 0];
    };

    // Faces ordered along a space-filling curve through their centres: faces near each other in
    // space lie near each other in the order, and a range of the order splits where its codes'
    // highest differing bit changes. No per-level scans of the faces, no comparisons sorting.
    float scale[3];
    float widest = 0.0f;
    for (int k = 0; k < 3; ++k) {
        const float extent = cells.max[k] - cells.min[k];
        scale[k] = extent > 0.0f ? 1023.0f / extent : 0.0f;
        widest = std::max(widest, extent / 1023.0f);
        m_cellLow[k] = cells.min[k];
        m_cellScale[k] = scale[k];
    }
    // Faces up to this wide along every axis take their box from their cell.
    const float smallExtent = kLargeCells * widest;
    float smallHalf[3] = {};
    std::uint32_t* codes = m_codes.get();
    std::uint32_t topCounts[kDigits] = {};
    // The box of the faces of each top digit, for the picks before the tree is whole.
    std::vector<Box> runBoxes(kDigits);
#if defined(__SSE2__)
    // The corners' box, its centre and cell four lanes at once, with the comparisons of the
    // one-lane form below in the same order, so the same codes.
    const __m128 low = _mm_setr_ps(cells.min[0], cells.min[1], cells.min[2], 0.0f);
    const __m128 factor = _mm_setr_ps(scale[0], scale[1], scale[2], 0.0f);
    const __m128 half = _mm_set1_ps(0.5f), last = _mm_set1_ps(1023.0f), zero = _mm_setzero_ps();
    const __m128 none = _mm_set1_ps(std::numeric_limits<float>::max());
    struct RunLanes {
        __m128 low, high;
    };
    std::vector<RunLanes> runLanes(kDigits, RunLanes { none, _mm_sub_ps(zero, none) });
    const __m128 smallBound = _mm_set1_ps(smallExtent);
    __m128 smallLanes = zero;
    for (unsigned i = 0; i < faceCount; ++i) {
        const std::uint32_t* c = faces[i].indices;
        const __m128 p0 = _mm_loadu_ps(&corner(c[0]).x);
        const __m128 p1 = _mm_loadu_ps(&corner(c[1]).x);
        const __m128 p2 = _mm_loadu_ps(&corner(c[2]).x);
        const __m128 lo = _mm_min_ps(p2, _mm_min_ps(p1, _mm_min_ps(p0, none)));
        const __m128 hi = _mm_max_ps(p2, _mm_max_ps(p1, _mm_max_ps(p0, _mm_sub_ps(zero, none))));
        const __m128 t = _mm_mul_ps(_mm_sub_ps(_mm_mul_ps(half, _mm_add_ps(lo, hi)), low), factor);
        // A NaN corner lands at 0.
        const __m128 cell = _mm_and_ps(_mm_cmpgt_ps(t, zero), _mm_min_ps(last, t));
        alignas(16) std::int32_t at[4];
        _mm_store_si128(reinterpret_cast<__m128i*>(at), _mm_cvttps_epi32(cell));
        const std::uint32_t code = kSpread[at[0]] | (kSpread[at[1]] << 1) | (kSpread[at[2]] << 2);
        // A NaN extent compares false: large.
        const __m128 extent = _mm_sub_ps(hi, lo);
        const bool small = (_mm_movemask_ps(_mm_cmple_ps(extent, smallBound)) & 7) == 7;
        if (small)
            smallLanes = _mm_max_ps(smallLanes, extent);
        codes[i] = small ? code : code | kLarge;
        const std::uint32_t run = code >> kTopShift;
        ++topCounts[run];
        runLanes[run].low = _mm_min_ps(lo, runLanes[run].low);
        runLanes[run].high = _mm_max_ps(hi, runLanes[run].high);
    }
    alignas(16) float smallLane[4];
    _mm_store_ps(smallLane, smallLanes);
    for (int k = 0; k < 3; ++k)
        smallHalf[k] = 0.5f * smallLane[k];
    for (std::uint32_t run = 0; run < kDigits; ++run) {
        alignas(16) float lo[4], hi[4];
        _mm_store_ps(lo, runLanes[run].low);
        _mm_store_ps(hi, runLanes[run].high);
        for (int k = 0; k < 3; ++k) {
            runBoxes[run].min[k] = lo[k];
            runBoxes[run].max[k] = hi[k];
        }
    }
#else
    for (unsigned i = 0; i < faceCount; ++i) {
        Box box;
        for (std::uint32_t index : faces[i].indices)
            box.Add(corner(index));
        std::uint32_t code = 0;
        for (int k = 0; k < 3; ++k) {
            const float t = (0.5f * (box.min[k] + box.max[k]) - cells.min[k]) * scale[k];
            // Written so that a NaN corner lands at 0.
            const float cell = t > 0.0f ? std::min(t, 1023.0f) : 0.0f;
            code |= kSpread[static_cast<std::uint32_t>(cell)] << k;
        }
        bool small = true;
        for (int k = 0; k < 3; ++k)
            small = small && box.max[k] - box.min[k] <= smallExtent;
        for (int k = 0; k < 3 && small; ++k)
            smallHalf[k] = std::max(smallHalf[k], 0.5f * (box.max[k] - box.min[k]));
        codes[i] = small ? code : code | kLarge;
        ++topCounts[code >> kTopShift];
        runBoxes[code >> kTopShift].Add(box);
    }
#endif
    // The extent of every face's corners sets the margin of the boxes.
    Box all;
    for (const Box& box : runBoxes)
        all.Add(box);
    m_growth = Growth(all);
    for (int k = 0; k < 3; ++k)
        m_smallHalf[k] = smallHalf[k];
    // The top digit sorted over all faces now, the rest when the tree is completed.
    std::uint32_t first = 0;
    m_runs.reserve(kDigits);
    for (std::uint32_t run = 0; run < kDigits; ++run) {
        if (topCounts[run] == 0)
            continue;
        Node node;
        for (int k = 0; k < 3; ++k) {
            node.min[k] = runBoxes[run].min[k] - m_growth;
            node.max[k] = runBoxes[run].max[k] + m_growth;
        }
        node.first = first;
        node.count = topCounts[run];
        m_runs.push_back(node);
        first += topCounts[run];
    }
    SortPass(codes, nullptr, m_sortedCodes.get(), m_faceOrder.get(), 0, faceCount, kTopShift, topCounts);
    m_vertices = vertices;
    m_faces = faces;
    m_vertexCount = vertexCount;
    m_faceCount = faceCount;
    return true;
}

void PickTree::Refine()
{
    if (IsWhole() || m_runs.empty())
        return;
    const std::uint32_t faceCount = m_faceCount;
    if (m_codes) {
        // The leaves' list, not written before the nodes are made, is the sort's scratch of faces.
        for (const Node& run : m_runs)
            SortRuns(m_codes.get(), m_leavesInFaceOrder.get(), m_sortedCodes.get(), m_faceOrder.get(), run.first,
                run.count);
        m_codes.reset();
        return;
    }
    const std::uint32_t* sorted = m_sortedCodes.get();
    const auto code = [sorted](std::uint32_t i) { return sorted[i] & kCodeBits; };

    // Splits at the codes' bits leave leaves of fewer faces than a median split would.
    Node* nodes = m_nodes.get();
    std::uint32_t nodeCount = 1;
    std::uint32_t leafCount = 0;
    struct Pending {
        std::uint32_t node, first, count;
    };
    // A range splits into two non-empty ones, so a path from the root holds fewer than 64 + 32 bits' splits.
    Pending stack[128];
    int top = 0;
    stack[top++] = { 0, 0, faceCount };
    while (top > 0) {
        const Pending work = stack[--top];
        if (work.count <= kLeafSize || top + 2 > 128) {
            nodes[work.node].first = work.first;
            nodes[work.node].count = work.count;
            m_leavesInFaceOrder[leafCount++] = work.node;
            continue;
        }
        const std::uint32_t last = work.first + work.count - 1;
        const std::uint32_t differing = code(work.first) ^ code(last);
        std::uint32_t split = work.count / 2; // faces of one code: halves
        if (differing != 0) {
            // The first face of the range with the highest differing bit set.
            // Halving without branches: which way it goes cannot be foreseen.
            const std::uint32_t bit = 1u << (31 - __builtin_clz(differing));
            std::uint32_t low = work.first, length = work.count;
            while (length > 1) {
                const std::uint32_t half = length / 2;
                low = (code(low + half - 1) & bit) ? low : low + half;
                length -= half;
            }
            split = low - work.first;
        }
        const std::uint32_t left = nodeCount;
        nodes[work.node].first = left;
        nodes[work.node].count = 0;
        nodeCount += 2;
        // Right first, so the left range comes off the stack first and the leaves come in face order.
        stack[top++] = { left + 1, work.first + split, work.count - split };
        stack[top++] = { left, work.first, split };
    }
    m_nodeCount = nodeCount;
    m_leafCount = leafCount;
    m_builtLeafExtent = FitLeavesFromCodes();
    FitInnerBoxes();
    m_sortedCodes.reset();
    // The leaves take a small part of the list that was the sort's scratch.
    Utils::ReleaseLargeBlockPages(m_leavesInFaceOrder.get(), sizeof(std::uint32_t) * std::size_t(leafCount),
        sizeof(std::uint32_t) * std::size_t(faceCount));
    m_packed.reset();
    m_runs.clear();
    m_runs.shrink_to_fit();
}

template <class Corner>
double PickTree::FitBoxes(const Corner& corner, float growth)
{
    const RenderableFace* faces = m_faces;
    const std::uint32_t faceCount = m_faceCount;
    const std::uint32_t* order = m_faceOrder.get();
    // The faces of the leaves lie anywhere in the arrays: a face's record is asked for well ahead,
    // its corners when it comes nearer.
    constexpr std::uint32_t kFaceAhead = 32;
    constexpr std::uint32_t kCornerAhead = 12;
    double leafExtent = 0.0;
    for (std::uint32_t leaf = 0; leaf < m_leafCount; ++leaf) {
        Node& node = m_nodes[m_leavesInFaceOrder[leaf]];
        Box box;
        for (std::uint32_t i = node.first; i < node.first + node.count; ++i) {
            if (i + kFaceAhead < faceCount)
                __builtin_prefetch(&faces[order[i + kFaceAhead]]);
            if (i + kCornerAhead < faceCount)
                for (std::uint32_t index : faces[order[i + kCornerAhead]].indices)
                    __builtin_prefetch(&corner(index));
            for (std::uint32_t index : faces[order[i]].indices)
                box.Add(corner(index));
        }
        // Growing each box alike keeps a parent's box the union of its children's, to the bit.
        for (int k = 0; k < 3; ++k) {
            node.min[k] = box.min[k] - growth;
            node.max[k] = box.max[k] + growth;
        }
        leafExtent += double(node.max[0] - node.min[0]) + (node.max[1] - node.min[1]) + (node.max[2] - node.min[2]);
    }
    FitInnerBoxes();
    return leafExtent;
}

double PickTree::FitLeavesFromCodes()
{
    const std::uint32_t* sorted = m_sortedCodes.get();
    const std::uint32_t* order = m_faceOrder.get();
    const RenderableFace* faces = m_faces;
    const Position* packed = m_packed.get();
    const unsigned vertexCount = m_vertexCount;
    const auto corner = [packed, vertexCount](std::uint32_t index) -> const Position& {
        return packed[index < vertexCount ? index : 0];
    };
    // A centre lies in its cell but for the rounding of the centre and its cell, which this
    // covers many times over; the small faces' half extent around it holds their corners.
    float width[3], widen[3];
    for (int k = 0; k < 3; ++k) {
        width[k] = m_cellScale[k] > 0.0f ? 1.0f / m_cellScale[k] : 0.0f;
        const float low = m_cellLow[k], high = low + 1024.0f * width[k];
        widen[k] = m_smallHalf[k] + m_growth + 1e-5f * (std::fabs(low) + std::fabs(high)) + 1e-3f * width[k];
    }
    double leafExtent = 0.0;
    for (std::uint32_t leaf = 0; leaf < m_leafCount; ++leaf) {
        Node& node = m_nodes[m_leavesInFaceOrder[leaf]];
        std::uint32_t lowCell[3] = { 1023, 1023, 1023 }, highCell[3] = { 0, 0, 0 };
        bool anySmall = false;
        Box large;
        for (std::uint32_t i = node.first; i < node.first + node.count; ++i) {
            const std::uint32_t code = sorted[i];
            if (code & kLarge) {
                for (std::uint32_t index : faces[order[i]].indices)
                    large.Add(corner(index));
                continue;
            }
            anySmall = true;
            for (int k = 0; k < 3; ++k) {
                const std::uint32_t cell = Gather(code >> k);
                lowCell[k] = std::min(lowCell[k], cell);
                highCell[k] = std::max(highCell[k], cell);
            }
        }
        for (int k = 0; k < 3; ++k) {
            float low = large.min[k] - m_growth, high = large.max[k] + m_growth;
            if (anySmall) {
                low = std::min(low, m_cellLow[k] + float(lowCell[k]) * width[k] - widen[k]);
                high = std::max(high, m_cellLow[k] + float(highCell[k] + 1) * width[k] + widen[k]);
            }
            node.min[k] = low;
            node.max[k] = high;
        }
        leafExtent += double(node.max[0] - node.min[0]) + (node.max[1] - node.min[1]) + (node.max[2] - node.min[2]);
    }
    return leafExtent;
}

void PickTree::FitInnerBoxes()
{
    // Children always come after their parent, so one backward pass sees them first.
    for (std::uint32_t n = m_nodeCount; n-- > 0;) {
        Node& node = m_nodes[n];
        if (node.count > 0)
            continue;
        const Node& left = m_nodes[node.first];
        const Node& right = m_nodes[node.first + 1];
        for (int k = 0; k < 3; ++k) {
            node.min[k] = std::min(left.min[k], right.min[k]);
            node.max[k] = std::max(left.max[k], right.max[k]);
        }
    }
}

double PickTree::Grow()
{
    const Node& root = m_nodes[0];
    Box extent;
    for (int k = 0; k < 3; ++k) {
        extent.min[k] = root.min[k];
        extent.max[k] = root.max[k];
    }
    const float growth = Growth(extent);
    for (std::uint32_t n = 0; n < m_nodeCount; ++n) {
        Node& node = m_nodes[n];
        for (int k = 0; k < 3; ++k) {
            node.min[k] -= growth;
            node.max[k] += growth;
        }
    }
    return 6.0 * double(growth) * double(m_leafCount);
}

bool PickTree::Refit(
    const RenderableVertex* vertices, unsigned vertexCount, const RenderableFace* faces, unsigned faceCount)
{
    if (!IsWhole() || !HasShapeFor(vertices, vertexCount, faces, faceCount)) {
        Clear();
        return false;
    }
    // Fitted tight first; the margin then comes from the root, the extent of every face's corners,
    // as a build takes it, and widens every box alike.
    const auto corner = [vertices, vertexCount](std::uint32_t index) -> const Math::Point& {
        return vertices[index < vertexCount ? index : 0].position;
    };
    double leafExtent = FitBoxes(corner, 0.0f);
    leafExtent += Grow();
    // Faces moved apart from their leaf mates make wide boxes that every pick enters.
    if (!(leafExtent <= 2.0 * m_builtLeafExtent + 1e-3)) {
        Clear();
        return false;
    }
    m_stale = false;
    return true;
}

void PickTree::CollectFacesAlongLine(const Math::Point& a, const Math::Point& b, std::vector<std::uint32_t>& out) const
{
    out.clear();
    if (!IsBuilt())
        return;
    const float origin[3] = { a.x, a.y, a.z };
    const float direction[3] = { b.x - a.x, b.y - a.y, b.z - a.z };
    float inverse[3];
    for (int k = 0; k < 3; ++k)
        inverse[k] = direction[k] != 0.0f ? 1.0f / direction[k] : 0.0f;
    // Slab test of the whole line: no limit on the parameter either way.
    const auto crosses = [&](const Node& node) {
        float low = -std::numeric_limits<float>::infinity(), high = std::numeric_limits<float>::infinity();
        for (int k = 0; k < 3; ++k) {
            if (direction[k] == 0.0f) {
                if (origin[k] < node.min[k] || origin[k] > node.max[k])
                    return false;
                continue;
            }
            float t0 = (node.min[k] - origin[k]) * inverse[k];
            float t1 = (node.max[k] - origin[k]) * inverse[k];
            if (t0 > t1)
                std::swap(t0, t1);
            low = std::max(low, t0);
            high = std::min(high, t1);
            if (low > high)
                return false;
        }
        return true;
    };
    if (!IsWhole()) {
        for (const Node& run : m_runs)
            if (crosses(run))
                out.insert(out.end(), m_faceOrder.get() + run.first, m_faceOrder.get() + run.first + run.count);
        std::sort(out.begin(), out.end());
        return;
    }
    // Deeper than any path from the root: each level holds one pending node.
    constexpr int kStack = 128;
    std::uint32_t stack[kStack];
    int top = 0;
    stack[top++] = 0;
    while (top > 0) {
        const Node& node = m_nodes[stack[--top]];
        if (!crosses(node))
            continue;
        if (node.count > 0) {
            out.insert(out.end(), m_faceOrder.get() + node.first, m_faceOrder.get() + node.first + node.count);
        } else if (top + 2 <= kStack) {
            stack[top++] = node.first;
            stack[top++] = node.first + 1;
        }
    }
    // The exact test keeps the first of equally deep faces, as a pass over every face would.
    std::sort(out.begin(), out.end());
}

} // namespace Zelk::Geometry
