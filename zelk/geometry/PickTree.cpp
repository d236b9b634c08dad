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
    m_runDigits.clear();
    m_runsSorted = false;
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

// The flag of a face whose corners' cells lie more than kLargeCells apart along an axis, or that has
// a corner not finite (and of such a vertex): its box comes from its corners. The rest is the code.
constexpr std::uint32_t kLarge = 1u << 31;
constexpr std::uint32_t kCodeBits = kLarge - 1;
constexpr std::uint32_t kLargeCells = 3;
// In a vertex's cells: its position is not finite.
constexpr std::uint64_t kNotFinite = std::uint64_t(1) << 48;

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
    m_codes = NewArray<std::uint32_t>(faceCount);
    m_sortedCodes = NewArray<std::uint32_t>(faceCount);
    // A leaf holds a face at least, and a tree of n leaves has 2n - 1 nodes; only the pages used are touched.
    m_nodes = NewArray<Node>(2 * std::size_t(faceCount));
    m_faceOrder = NewArray<std::uint32_t>(faceCount);
    m_leavesInFaceOrder = NewArray<std::uint32_t>(faceCount);
    // Each vertex's cell of the curve, once: the face pass below reads three for each face, and
    // on a mesh in no order those reads go anywhere in the array, which at 8 bytes a vertex stays
    // in the cache far better than the vertex records. Left uninitialised, as every slot is written.
    // They lie where the nodes will, whose pages a new block would otherwise fault in again.
    const bool cellsInNodes = std::size_t(vertexCount) * sizeof(std::uint64_t) <= 2 * std::size_t(faceCount) * sizeof(Node);
    Utils::LargeArray<std::uint64_t> cellArray;
    if (!cellsInNodes)
        cellArray = NewArray<std::uint64_t>(std::max(vertexCount, 1u));
    if ((!cellsInNodes && !cellArray) || !m_codes || !m_sortedCodes || !m_nodes || !m_faceOrder || !m_leavesInFaceOrder) {
        Utils::Log("PickTree::Build No memory for the tree of %u faces", faceCount);
        Clear();
        return false;
    }
    // The curve's cells span the vertices: every corner and centre a face can have lies among them.
    Box cells;
    for (unsigned i = 0; i < vertexCount; ++i)
        cells.Add(vertices[i].position);
    if (vertexCount == 0)
        cells.Add(Math::Point(0.0f, 0.0f, 0.0f));
    // A vertex without a position (not finite) or an extent without an end leaves no grid; the
    // faces touching such a vertex, or every face then, take their boxes from their corners.
    bool grid = true;
    for (int k = 0; k < 3; ++k)
        grid = grid && std::isfinite(cells.max[k] - cells.min[k]);
    float scale[3];
    for (int k = 0; k < 3; ++k) {
        const float extent = cells.max[k] - cells.min[k];
        scale[k] = grid && extent > 0.0f ? 1023.0f / extent : 0.0f;
        m_cellLow[k] = grid ? cells.min[k] : 0.0f;
        m_cellScale[k] = scale[k];
    }
    // A cell along each axis in 16 bits, then 1 for a vertex not finite.
    std::uint64_t* vertexCells = cellsInNodes ? reinterpret_cast<std::uint64_t*>(m_nodes.get()) : cellArray.get();
    for (unsigned i = 0; i < vertexCount; ++i) {
        const Math::Point& p = vertices[i].position;
        const float q[3] = { p.x, p.y, p.z };
        std::uint64_t packed = 0;
        bool finite = grid;
        for (int k = 0; k < 3; ++k) {
            const float t = (q[k] - cells.min[k]) * scale[k];
            // Written so that a NaN lands at 0.
            const float cell = t > 0.0f ? std::min(t, 1023.0f) : 0.0f;
            packed |= std::uint64_t(cell) << (16 * k);
            finite = finite && std::isfinite(q[k]);
        }
        vertexCells[i] = finite ? packed : packed | kNotFinite;
    }
    // A face pointing past the vertex array reads the first vertex; the exact test refuses it.
    const auto cellOf = [vertexCells, vertexCount](std::uint32_t index) {
        return vertexCount > 0 ? vertexCells[index < vertexCount ? index : 0] : kNotFinite;
    };

    // Faces ordered along a space-filling curve through the middles of their corners' cells:
    // faces near each other in space lie near each other in the order, and a range of the order
    // splits where its codes' highest differing bit changes. No per-level scans of the faces, no
    // comparisons sorting.
    std::uint32_t* codes = m_codes.get();
    std::uint32_t topCounts[kDigits] = {};
    // The cells of the faces of each top digit, for the picks before the tree is whole, and the
    // widest spread of a small face's corners, along each axis.
    std::uint32_t runLow[kDigits][3], runHigh[kDigits][3];
    std::uint32_t smallRange[3] = {};
    // On a mesh in no order a face's cells are anywhere in their array: asked for well ahead.
    constexpr unsigned kCellsAhead = 24;
    const auto prefetch = [&](unsigned i) {
        if (i + kCellsAhead < faceCount)
            for (std::uint32_t index : faces[i + kCellsAhead].indices)
                __builtin_prefetch(&vertexCells[index < vertexCount ? index : 0]);
    };
#if defined(__SSE2__)
    // The three axes in lanes: the corners' lowest and highest cells, their middle and spread.
    struct RunLanes {
        __m128i low, high;
    };
    std::vector<RunLanes> runLanes(kDigits, RunLanes { _mm_set1_epi16(1023), _mm_setzero_si128() });
    const __m128i largeSpread = _mm_set1_epi16(static_cast<short>(kLargeCells));
    __m128i smallLanes = _mm_setzero_si128();
    for (unsigned i = 0; i < faceCount; ++i) {
        prefetch(i);
        const std::uint32_t* c = faces[i].indices;
        const std::uint64_t a = cellOf(c[0]), b = cellOf(c[1]), d = cellOf(c[2]);
        const __m128i pa = _mm_cvtsi64_si128(static_cast<long long>(a));
        const __m128i pb = _mm_cvtsi64_si128(static_cast<long long>(b));
        const __m128i pd = _mm_cvtsi64_si128(static_cast<long long>(d));
        const __m128i low = _mm_min_epi16(pa, _mm_min_epi16(pb, pd));
        const __m128i high = _mm_max_epi16(pa, _mm_max_epi16(pb, pd));
        const __m128i spread = _mm_sub_epi16(high, low);
        const __m128i middle = _mm_srli_epi16(_mm_add_epi16(low, high), 1);
        const std::uint32_t code = kSpread[_mm_extract_epi16(middle, 0)] | (kSpread[_mm_extract_epi16(middle, 1)] << 1)
            | (kSpread[_mm_extract_epi16(middle, 2)] << 2);
        const bool small = ((a | b | d) & kNotFinite) == 0
            && (_mm_movemask_epi8(_mm_cmpgt_epi16(spread, largeSpread)) & 0x3F) == 0;
        if (small)
            smallLanes = _mm_max_epi16(smallLanes, spread);
        codes[i] = small ? code : code | kLarge;
        const std::uint32_t run = code >> kTopShift;
        ++topCounts[run];
        runLanes[run].low = _mm_min_epi16(runLanes[run].low, low);
        runLanes[run].high = _mm_max_epi16(runLanes[run].high, high);
    }
    for (int k = 0; k < 3; ++k) {
        alignas(16) std::uint16_t lanes[8];
        _mm_store_si128(reinterpret_cast<__m128i*>(lanes), smallLanes);
        smallRange[k] = lanes[k];
    }
    for (std::uint32_t run = 0; run < kDigits; ++run) {
        alignas(16) std::uint16_t low[8], high[8];
        _mm_store_si128(reinterpret_cast<__m128i*>(low), runLanes[run].low);
        _mm_store_si128(reinterpret_cast<__m128i*>(high), runLanes[run].high);
        for (int k = 0; k < 3; ++k) {
            runLow[run][k] = low[k];
            runHigh[run][k] = high[k];
        }
    }
#else
    for (std::uint32_t run = 0; run < kDigits; ++run)
        for (int k = 0; k < 3; ++k)
            runLow[run][k] = 1023, runHigh[run][k] = 0;
    for (unsigned i = 0; i < faceCount; ++i) {
        prefetch(i);
        const std::uint32_t* c = faces[i].indices;
        const std::uint64_t a = cellOf(c[0]), b = cellOf(c[1]), d = cellOf(c[2]);
        std::uint32_t code = 0, low[3], high[3];
        bool small = ((a | b | d) & kNotFinite) == 0;
        for (int k = 0; k < 3; ++k) {
            const auto x = std::uint32_t(a >> (16 * k)) & 0xFFFFu, y = std::uint32_t(b >> (16 * k)) & 0xFFFFu,
                       z = std::uint32_t(d >> (16 * k)) & 0xFFFFu;
            low[k] = std::min(x, std::min(y, z));
            high[k] = std::max(x, std::max(y, z));
            code |= kSpread[(low[k] + high[k]) >> 1] << k;
            small = small && high[k] - low[k] <= kLargeCells;
        }
        if (small)
            for (int k = 0; k < 3; ++k)
                smallRange[k] = std::max(smallRange[k], high[k] - low[k]);
        codes[i] = small ? code : code | kLarge;
        const std::uint32_t run = code >> kTopShift;
        ++topCounts[run];
        for (int k = 0; k < 3; ++k) {
            runLow[run][k] = std::min(runLow[run][k], low[k]);
            runHigh[run][k] = std::max(runHigh[run][k], high[k]);
        }
    }
#endif
    // The margin of every box, from the extent of every vertex; a cell's bounds are widened by as
    // much again against the rounding of a vertex to its cell.
    m_growth = grid ? Growth(cells) : std::numeric_limits<float>::infinity();
    for (int k = 0; k < 3; ++k) {
        const float width = scale[k] > 0.0f ? 1.0f / scale[k] : 0.0f;
        // The corners of a small face lie within this many cells either side of its centre's.
        m_smallHalf[k] = float((smallRange[k] + 1) / 2) * width;
    }
    // The runs' places in the order; the next pick sorts the faces into them.
    std::uint32_t first = 0;
    m_runs.reserve(kDigits);
    m_runDigits.reserve(kDigits);
    for (std::uint32_t run = 0; run < kDigits; ++run) {
        if (topCounts[run] == 0)
            continue;
        Node node;
        const float none[3] = { 0.0f, 0.0f, 0.0f };
        CellsToBox(runLow[run], runHigh[run], none, node);
        node.first = first;
        node.count = topCounts[run];
        m_runs.push_back(node);
        m_runDigits.push_back(static_cast<std::uint16_t>(run));
        first += topCounts[run];
    }
    m_runsSorted = false;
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
    if (!m_runsSorted) {
        // The top digit over all faces.
        std::uint32_t topCounts[kDigits] = {};
        for (std::size_t r = 0; r < m_runs.size(); ++r)
            topCounts[m_runDigits[r]] = m_runs[r].count;
        SortPass(m_codes.get(), nullptr, m_sortedCodes.get(), m_faceOrder.get(), 0, faceCount, kTopShift, topCounts);
        m_runsSorted = true;
        return;
    }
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
    m_runs.clear();
    m_runs.shrink_to_fit();
    m_runDigits.clear();
    m_runDigits.shrink_to_fit();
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

void PickTree::CellsToBox(const std::uint32_t low[3], const std::uint32_t high[3], const float half[3], Node& node) const
{
    for (int k = 0; k < 3; ++k) {
        const float width = m_cellScale[k] > 0.0f ? 1.0f / m_cellScale[k] : 0.0f;
        const float from = m_cellLow[k], to = from + 1024.0f * width;
        // A vertex lies in its cell but for the rounding of its cell, which this covers many times over.
        const float widen = half[k] + m_growth + 1e-5f * (std::fabs(from) + std::fabs(to)) + 1e-3f * width;
        node.min[k] = from + float(low[k]) * width - widen;
        node.max[k] = from + float(high[k] + 1) * width + widen;
    }
}

double PickTree::FitLeavesFromCodes()
{
    const std::uint32_t* sorted = m_sortedCodes.get();
    const std::uint32_t* order = m_faceOrder.get();
    const RenderableFace* faces = m_faces;
    const RenderableVertex* vertices = m_vertices;
    const unsigned vertexCount = m_vertexCount;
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
                    large.Add(vertices[index < vertexCount ? index : 0].position);
                continue;
            }
            anySmall = true;
            for (int k = 0; k < 3; ++k) {
                const std::uint32_t cell = Gather(code >> k);
                lowCell[k] = std::min(lowCell[k], cell);
                highCell[k] = std::max(highCell[k], cell);
            }
        }
        Node cellBox;
        if (anySmall)
            CellsToBox(lowCell, highCell, m_smallHalf, cellBox);
        for (int k = 0; k < 3; ++k) {
            node.min[k] = large.min[k] - m_growth;
            node.max[k] = large.max[k] + m_growth;
            if (anySmall) {
                node.min[k] = std::min(node.min[k], cellBox.min[k]);
                node.max[k] = std::max(node.max[k], cellBox.max[k]);
            }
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
    if (!IsWhole() && !m_runsSorted) {
        // The faces of the crossed runs from the codes in face order: ascending already.
        bool crossed[kDigits] = {};
        bool any = false;
        for (std::size_t r = 0; r < m_runs.size(); ++r)
            any = (crossed[m_runDigits[r]] = crosses(m_runs[r])) || any;
        if (!any)
            return;
        const std::uint32_t* codes = m_codes.get();
        for (std::uint32_t i = 0; i < m_faceCount; ++i)
            if (crossed[(codes[i] & kCodeBits) >> kTopShift])
                out.push_back(i);
        return;
    }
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
