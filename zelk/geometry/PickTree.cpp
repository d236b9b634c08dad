#include "zelk/geometry/PickTree.h"

#include "zelk/math/RenderableFace.h"
#include "zelk/math/RenderableVertex.h"
#include "zelk/utils/Log.h"
#include "zelk/utils/ProcessUtils.h"
#include "zelk/utils/RunShares.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cmath>
#include <limits>
#include <memory>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif


namespace Zelk::Geometry {

namespace {

constexpr std::uint32_t kLeafSize = 16;

// A pick of a tree being built: about this long for a step of the build and the tree's part of its
// own test together (the last pick's is taken off the step), the step in pieces of at most this many
// faces (a few milliseconds each) or half the faces, at least one.
constexpr std::chrono::microseconds kStepTime(11000);
constexpr std::uint32_t kPieceFaces = 1u << 16;
std::atomic<long long> g_stepMicroseconds { kStepTime.count() };

// Below this many faces the test across a pick's line is left to one core; at most this many share it.
constexpr std::uint32_t kThreadedSidesFaces = 1u << 18;
constexpr unsigned kMaxSidesWorkers = 4;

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
    m_stage = Stage::None;
    m_nodes.reset();
    m_nodeCount = 0;
    m_faceOrder.reset();
    m_leavesInFaceOrder.reset();
    m_leafCount = 0;
    m_vertexCells = nullptr;
    m_cellArray.reset();
    m_codes.reset();
    m_placedFaces = 0;
    m_cellsMade = 0;
    m_lastCollect = std::chrono::microseconds(0);
    m_topCounts.clear();
    m_runLow.clear();
    m_runHigh.clear();
    m_smallSpread = 0;
    m_sides.clear();
    m_sides.shrink_to_fit();
    m_runs.clear();
    m_runDigits.clear();
    m_runStarts.clear();
    m_sortedFaces = 0;
    m_unsortedRuns.clear();
    m_sortedRunCount = 0;
    m_topNodeCount = 0;
    m_growth = 0.0f;
    m_grid = false;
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

// The flag of a face whose corners' cells lie more than 3 apart along an axis, or that has a corner
// not finite: its box comes from its corners. The rest is the code.
constexpr std::uint32_t kLarge = 1u << 31;
constexpr std::uint32_t kCodeBits = kLarge - 1;
// A vertex's cell: 10 bits along each axis, then this for a position not finite.
constexpr std::uint32_t kNotFinite = 1u << 30;

// Three 16-bit lanes, one an axis: cells, their lowest and highest over a face, their spread. A
// lane holds at most 2046, so sums and differences of lanes never carry into the next.
using Lanes = std::uint64_t;
constexpr Lanes kLaneLow15 = 0x00007FFF7FFF7FFFull;
// A spread of more than 3 cells in any lane.
constexpr Lanes kLargeSpread = 0x000003FC03FC03FCull;

std::uint32_t Lane(Lanes lanes, int k)
{
    return std::uint32_t(lanes >> (16 * k)) & 0xFFFFu;
}

Lanes Unpack(std::uint32_t cell)
{
    return Lanes(cell & 0x3FFu) | (Lanes(cell & 0xFFC00u) << 6) | (Lanes(cell & 0x3FF00000u) << 12);
}

// The lowest, or the highest, of each lane of a and b.
template <bool kHighest>
Lanes LaneBound(Lanes a, Lanes b)
{
#if defined(__SSE2__)
    const __m128i x = _mm_cvtsi64_si128(static_cast<long long>(a)), y = _mm_cvtsi64_si128(static_cast<long long>(b));
    return Lanes(_mm_cvtsi128_si64(kHighest ? _mm_max_epi16(x, y) : _mm_min_epi16(x, y)));
#else
    Lanes out = 0;
    for (int k = 0; k < 3; ++k)
        out |= Lanes(kHighest ? std::max(Lane(a, k), Lane(b, k)) : std::min(Lane(a, k), Lane(b, k))) << (16 * k);
    return out;
#endif
}

Lanes LaneMin(Lanes a, Lanes b)
{
    return LaneBound<false>(a, b);
}

Lanes LaneMax(Lanes a, Lanes b)
{
    return LaneBound<true>(a, b);
}

// A code's cell in lanes from its four bytes: Spread undone, a table look-up a byte.
using ByteLanes = std::array<std::array<Lanes, 256>, 4>;
constexpr ByteLanes kUnspread = [] {
    ByteLanes table {};
    for (int byte = 0; byte < 4; ++byte)
        for (std::uint32_t v = 0; v < 256; ++v)
            for (int bit = 0; bit < 8; ++bit) {
                const int at = 8 * byte + bit;
                if (at < 30 && ((v >> bit) & 1u))
                    table[byte][v] |= Lanes(1) << (16 * (at % 3) + at / 3);
            }
    return table;
}();

Lanes CellOfCode(std::uint32_t code)
{
    return kUnspread[0][code & 0xFFu] | kUnspread[1][(code >> 8) & 0xFFu] | kUnspread[2][(code >> 16) & 0xFFu]
        | kUnspread[3][(code >> 24) & 0x3Fu];
}


// The cells of a face's corners: their lowest and highest lanes, and whether a corner is not finite.
// A face pointing past the vertex array reads the first vertex; the exact test refuses it.
struct FaceCells {
    Lanes low, high;
    bool notFinite;
};

FaceCells CellsOfFace(const std::uint32_t* cells, unsigned vertexCount, const std::uint32_t* corners)
{
    if (vertexCount == 0)
        return { 0, 0, true };
    const std::uint32_t a = cells[corners[0] < vertexCount ? corners[0] : 0];
    const std::uint32_t b = cells[corners[1] < vertexCount ? corners[1] : 0];
    const std::uint32_t d = cells[corners[2] < vertexCount ? corners[2] : 0];
    const Lanes pa = Unpack(a), pb = Unpack(b), pd = Unpack(d);
    return { LaneMin(pa, LaneMin(pb, pd)), LaneMax(pa, LaneMax(pb, pd)), ((a | b | d) & kNotFinite) != 0 };
}

// A node to make, of a range of faces (or runs).
struct Range {
    std::uint32_t node, first, count;
};

// The range's node becomes an inner one, its children the next two nodes, split faces to the left.
// Right pushed first, so the left range comes off the stack first and the leaves come in face order.
template <class TreeNode>
void SplitRange(TreeNode* nodes, std::uint32_t& nodeCount, const Range& work, std::uint32_t split, Range* stack, int& top)
{
    const std::uint32_t left = nodeCount;
    nodes[work.node].first = left;
    nodes[work.node].count = 0;
    nodeCount += 2;
    stack[top++] = { left + 1, work.first + split, work.count - split };
    stack[top++] = { left, work.first, split };
}

// On a mesh in no order a face's cells are anywhere in their array: asked for well ahead. (Written
// out in each loop: the compiler drops a prefetch in a lambda.)
constexpr unsigned kCellsAhead = 24;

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

// On small pages (see the class).
template <class T>
Utils::LargeArray<T> NewArray(std::size_t count)
{
    return Utils::LargeArray<T>(static_cast<T*>(Utils::AllocateLargeBlock(sizeof(T) * std::max<std::size_t>(count, 1), false)));
}

} // namespace

bool PickTree::Build(
    const RenderableVertex* vertices, unsigned vertexCount, const RenderableFace* faces, unsigned faceCount)
{
    Clear();
    if (!vertices || !faces || faceCount == 0)
        return true;
    // Mapped now, touched only as each step needs: a leaf holds a face at least, and a tree of n
    // leaves has 2n - 1 nodes. The leaves' list is first the runs' sort scratch, up to three words a face.
    m_nodes = NewArray<Node>(2 * std::size_t(faceCount));
    m_codes = NewArray<std::uint32_t>(faceCount);
    m_faceOrder = NewArray<std::uint32_t>(faceCount);
    m_leavesInFaceOrder = NewArray<std::uint32_t>(3 * std::size_t(faceCount));
    // The vertices' cells lie where the face order will (a mesh has fewer vertices than faces), or
    // the nodes: a block of their own would add its pages, and the step that sorts the faces into
    // their runs writes on warm ones.
    const bool cellsInOrder = vertexCount <= faceCount;
    const bool cellsInNodes = std::size_t(vertexCount) * sizeof(std::uint32_t) <= 2 * std::size_t(faceCount) * sizeof(Node);
    if (!cellsInOrder && !cellsInNodes)
        m_cellArray = NewArray<std::uint32_t>(vertexCount);
    if ((!cellsInOrder && !cellsInNodes && !m_cellArray) || !m_nodes || !m_codes || !m_faceOrder || !m_leavesInFaceOrder) {
        Utils::Log("PickTree::Build No memory for the tree of %u faces", faceCount);
        Clear();
        return false;
    }
    // The grid's cells span the vertices: every corner and centre a face can have lies among them.
    // Each core a share, as the first pick's test across the line.
    const unsigned workers
        = faceCount >= kThreadedSidesFaces ? std::min(kMaxSidesWorkers, Utils::GetUsableCoreCount()) : 1u;
    std::vector<Box> shares(workers);
    Utils::RunShares(workers, [&](unsigned w) {
        const auto end = static_cast<unsigned>(std::uint64_t(vertexCount) * (w + 1) / workers);
        for (auto i = static_cast<unsigned>(std::uint64_t(vertexCount) * w / workers); i < end; ++i)
            shares[w].Add(vertices[i].position);
    });
    Box cells;
    for (const Box& share : shares)
        cells.Add(share);
    if (vertexCount == 0)
        cells.Add(Math::Point(0.0f, 0.0f, 0.0f));
    // A vertex without a position (not finite) or an extent without an end leaves no grid; the
    // faces touching such a vertex, or every face then, take their boxes from their corners.
    bool grid = true;
    for (int k = 0; k < 3; ++k)
        grid = grid && std::isfinite(cells.max[k] - cells.min[k]);
    for (int k = 0; k < 3; ++k) {
        const float extent = cells.max[k] - cells.min[k];
        m_cellScale[k] = grid && extent > 0.0f ? 1023.0f / extent : 0.0f;
        m_cellLow[k] = grid ? cells.min[k] : 0.0f;
    }
    // The margin of every box, from the extent of every vertex; a cell's bounds are widened by as
    // much again against the rounding of a vertex to its cell.
    m_growth = grid ? Growth(cells) : std::numeric_limits<float>::infinity();
    m_grid = grid;
    m_vertexCells = cellsInOrder ? m_faceOrder.get()
        : cellsInNodes           ? reinterpret_cast<std::uint32_t*>(m_nodes.get())
                                 : m_cellArray.get();
    m_vertices = vertices;
    m_faces = faces;
    m_vertexCount = vertexCount;
    m_faceCount = faceCount;
    m_stage = Stage::Sides;
    return true;
}

void PickTree::MakeCells(std::uint32_t vertexBudget)
{
    // Each vertex's cell once: the face passes read three for each face, and on a mesh in no order
    // those reads go anywhere in the array, which at 4 bytes a vertex stays in the cache far better
    // than the vertex records. Left uninitialised, as every slot is written.
    std::uint32_t* vertexCells = m_vertexCells;
    const RenderableVertex* vertices = m_vertices;
    const unsigned last
        = m_vertexCount - m_cellsMade > vertexBudget ? m_cellsMade + vertexBudget : m_vertexCount;
    for (unsigned i = m_cellsMade; i < last; ++i) {
        const Math::Point& p = vertices[i].position;
        const float q[3] = { p.x, p.y, p.z };
        std::uint32_t packed = 0;
        bool finite = m_grid;
        for (int k = 0; k < 3; ++k) {
            const float t = (q[k] - m_cellLow[k]) * m_cellScale[k];
            // Written so that a NaN lands at 0.
            const float cell = t > 0.0f ? std::min(t, 1023.0f) : 0.0f;
            packed |= std::uint32_t(cell) << (10 * k);
            finite = finite && std::isfinite(q[k]);
        }
        vertexCells[i] = finite ? packed : packed | kNotFinite;
    }
    m_cellsMade = last;
    if (last == m_vertexCount)
        m_stage = Stage::Cells;
}

std::chrono::microseconds PickTree::SetStepTime(std::chrono::microseconds time)
{
    return std::chrono::microseconds(g_stepMicroseconds.exchange(time.count()));
}

void PickTree::Refine()
{
    // As much of the build as fits in a step's time, a piece at a time and at least one piece, so
    // that a pick waits about as long on any mesh and under any load; a step goes on into the next
    // stage when time is left.
    const auto step = std::max(
        std::chrono::microseconds(0), std::chrono::microseconds(g_stepMicroseconds.load()) - m_lastCollect);
    const auto end = std::chrono::steady_clock::now() + step;
    const std::uint32_t piece = std::min(kPieceFaces, m_faceCount / 2 + 1);
    do {
        switch (m_stage) {
        case Stage::Sides:
            MakeCells(2 * piece);
            break;
        case Stage::Cells:
            PlaceFaces(m_placedFaces, m_faceCount - m_placedFaces > piece ? m_placedFaces + piece : m_faceCount);
            break;
        case Stage::Codes:
            SortIntoRuns(piece);
            break;
        case Stage::Tree:
            BuildRuns(piece);
            break;
        case Stage::None:
        case Stage::Whole:
            return;
        }
    } while (std::chrono::steady_clock::now() < end);
}

void PickTree::PlaceFaces(std::uint32_t from, std::uint32_t to)
{
    // Faces ordered along a space-filling curve through the middles of their corners' cells:
    // faces near each other in space lie near each other in the order, and a range of the order
    // splits where its codes' highest differing bit changes. No per-level scans of the faces, no
    // comparisons sorting.
    const RenderableFace* faces = m_faces;
    const std::uint32_t faceCount = m_faceCount;
    const unsigned vertexCount = m_vertexCount;
    const std::uint32_t* vertexCells = m_vertexCells;
    std::uint32_t* codes = m_codes.get();
    // The faces of each top digit and their cells, for the picks before the tree is made, and the
    // widest spread of a small face's corners, along each axis.
    if (from == 0) {
        m_topCounts.assign(kDigits, 0);
        m_runLow.assign(kDigits, Lanes(0x03FF03FF03FFull));
        m_runHigh.assign(kDigits, 0);
        m_smallSpread = 0;
    }
    std::uint32_t* topCounts = m_topCounts.data();
    Lanes* runLow = m_runLow.data();
    Lanes* runHigh = m_runHigh.data();
    Lanes smallSpread = m_smallSpread;
    for (std::uint32_t i = from; i < to; ++i) {
        if (i + kCellsAhead < faceCount)
            for (std::uint32_t index : faces[i + kCellsAhead].indices)
                __builtin_prefetch(&vertexCells[index < vertexCount ? index : 0]);
        const FaceCells c = CellsOfFace(vertexCells, vertexCount, faces[i].indices);
        const Lanes spread = c.high - c.low;
        const Lanes middle = ((c.low + c.high) >> 1) & kLaneLow15;
        const std::uint32_t code
            = kSpread[Lane(middle, 0)] | (kSpread[Lane(middle, 1)] << 1) | (kSpread[Lane(middle, 2)] << 2);
        const bool small = !c.notFinite && (spread & kLargeSpread) == 0;
        if (small)
            smallSpread = LaneMax(smallSpread, spread);
        codes[i] = small ? code : code | kLarge;
        const std::uint32_t run = code >> kTopShift;
        ++topCounts[run];
        runLow[run] = LaneMin(runLow[run], c.low);
        runHigh[run] = LaneMax(runHigh[run], c.high);
    }
    m_smallSpread = smallSpread;
    m_placedFaces = to;
    if (to < faceCount)
        return;
    for (int k = 0; k < 3; ++k) {
        const float width = m_cellScale[k] > 0.0f ? 1.0f / m_cellScale[k] : 0.0f;
        // The corners of a small face lie within this many cells either side of its centre's.
        m_smallHalf[k] = float((Lane(m_smallSpread, k) + 1) / 2) * width;
    }
    // The runs' places in the order; the next pick sorts the faces into them.
    std::uint32_t first = 0;
    m_runs.reserve(kDigits);
    m_runDigits.reserve(kDigits);
    for (std::uint32_t run = 0; run < kDigits; ++run) {
        if (topCounts[run] == 0)
            continue;
        Node node;
        const std::uint32_t low[3] = { Lane(runLow[run], 0), Lane(runLow[run], 1), Lane(runLow[run], 2) };
        const std::uint32_t high[3] = { Lane(runHigh[run], 0), Lane(runHigh[run], 1), Lane(runHigh[run], 2) };
        const float none[3] = { 0.0f, 0.0f, 0.0f };
        CellsToBox(low, high, none, node);
        node.first = first;
        node.count = topCounts[run];
        m_runs.push_back(node);
        m_runDigits.push_back(static_cast<std::uint16_t>(run));
        first += topCounts[run];
    }
    // Where each run's faces go in the order, as the next steps sort them in.
    m_runStarts.assign(kDigits, 0);
    for (std::size_t r = 0; r < m_runs.size(); ++r)
        m_runStarts[m_runDigits[r]] = m_runs[r].first;
    m_sortedFaces = 0;
    // The cells are done with: their pages become the face order's (or the nodes').
    m_vertexCells = nullptr;
    m_sides.clear();
    m_sides.shrink_to_fit();
    m_cellArray.reset();
    m_topCounts.clear();
    m_topCounts.shrink_to_fit();
    m_runLow.clear();
    m_runLow.shrink_to_fit();
    m_runHigh.clear();
    m_runHigh.shrink_to_fit();
    m_stage = Stage::Codes;
}

void PickTree::SortIntoRuns(std::uint32_t faceBudget)
{
    const std::uint32_t from = m_sortedFaces;
    const std::uint32_t to = m_faceCount - from > faceBudget ? from + faceBudget : m_faceCount;
    const std::uint32_t* codes = m_codes.get();
    std::uint32_t* order = m_faceOrder.get();
    std::uint32_t* starts = m_runStarts.data();
    for (std::uint32_t i = from; i < to; ++i)
        order[starts[(codes[i] & kCodeBits) >> kTopShift]++] = i;
    m_sortedFaces = to;
    if (to < m_faceCount)
        return;
    m_runStarts.clear();
    m_runStarts.shrink_to_fit();

    // The top of the tree, from the runs' digits as the faces' codes would split it; a run, or runs
    // of few faces together, make a leaf with the box of the runs until their faces are sorted.
    Node* nodes = m_nodes.get();
    std::uint32_t nodeCount = 1;
    Range stack[64];
    int top = 0;
    stack[top++] = { 0, 0, static_cast<std::uint32_t>(m_runs.size()) };
    while (top > 0) {
        const Range work = stack[--top];
        const Node& firstRun = m_runs[work.first];
        const Node& lastRun = m_runs[work.first + work.count - 1];
        const std::uint32_t faces = lastRun.first + lastRun.count - firstRun.first;
        if (work.count == 1 || faces <= kLeafSize) {
            Node& leaf = nodes[work.node];
            leaf = firstRun;
            for (std::uint32_t r = work.first + 1; r < work.first + work.count; ++r)
                for (int k = 0; k < 3; ++k) {
                    leaf.min[k] = std::min(leaf.min[k], m_runs[r].min[k]);
                    leaf.max[k] = std::max(leaf.max[k], m_runs[r].max[k]);
                }
            leaf.count = faces;
            m_unsortedRuns.push_back(work.node);
            continue;
        }
        // The first run with the highest bit set in which the range's first and last digits differ.
        const std::uint32_t differing = m_runDigits[work.first] ^ m_runDigits[work.first + work.count - 1];
        const std::uint32_t bit = 1u << (31 - __builtin_clz(differing));
        std::uint32_t split = 1;
        while (!(m_runDigits[work.first + split] & bit))
            ++split;
        SplitRange(nodes, nodeCount, work, split, stack, top);
    }
    m_nodeCount = m_topNodeCount = nodeCount;
    FitInnerBoxes(0, m_topNodeCount);
    m_runs.clear();
    m_runs.shrink_to_fit();
    m_runDigits.clear();
    m_runDigits.shrink_to_fit();
    m_stage = Stage::Tree;
}

void PickTree::BuildRuns(std::uint32_t faceBudget)
{
    std::uint32_t done = 0;
    while (m_sortedRunCount < m_unsortedRuns.size() && done < faceBudget) {
        const std::uint32_t node = m_unsortedRuns[m_sortedRunCount++];
        done += m_nodes[node].count;
        BuildRun(node);
    }
    // The top's boxes from the runs' new subtrees.
    FitInnerBoxes(0, m_topNodeCount);
    if (m_sortedRunCount == m_unsortedRuns.size())
        FinishTree();
}

void PickTree::BuildRun(std::uint32_t runNode)
{
    const std::uint32_t first = m_nodes[runNode].first, count = m_nodes[runNode].count;
    // The run's codes gathered in its face order, sorted in the scratch with its faces in place.
    std::uint32_t* sorted = m_leavesInFaceOrder.get();
    std::uint32_t* faceOrder = m_faceOrder.get() + first;
    const std::uint32_t* codes = m_codes.get();
    for (std::uint32_t i = 0; i < count; ++i)
        sorted[i] = codes[faceOrder[i]];
    if (count <= kLeafSize) {
        FitLeafFromCodes(sorted, m_nodes[runNode]);
        return;
    }
    SortRuns(sorted + count, sorted + 2 * count, sorted, faceOrder, 0, count);
    const auto code = [sorted](std::uint32_t i) { return sorted[i] & kCodeBits; };

    // Splits at the codes' bits leave leaves of fewer faces than a median split would.
    Node* nodes = m_nodes.get();
    const std::uint32_t subtreeFirst = m_nodeCount;
    std::uint32_t nodeCount = m_nodeCount;
    // A range splits into two non-empty ones, so a path holds fewer than 64 + 32 bits' splits; the
    // top's levels above leave room for a pick's walk down.
    constexpr int kStack = 112;
    Range stack[kStack];
    int top = 0;
    stack[top++] = { runNode, 0, count };
    while (top > 0) {
        const Range work = stack[--top];
        if (work.count <= kLeafSize || top + 2 > kStack) {
            Node& leaf = nodes[work.node];
            leaf.first = first + work.first;
            leaf.count = work.count;
            FitLeafFromCodes(sorted + work.first, leaf);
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
        SplitRange(nodes, nodeCount, work, split, stack, top);
    }
    m_nodeCount = nodeCount;
    FitInnerBoxes(subtreeFirst, nodeCount);
    FitInnerBoxes(runNode, runNode + 1);
}

template <class Enter, class Leaf>
void PickTree::VisitLeaves(const Enter& enter, const Leaf& leaf) const
{
    // Deeper than any path from the root: each level holds one pending node.
    constexpr int kStack = 128;
    std::uint32_t stack[kStack];
    int top = 0;
    stack[top++] = 0;
    while (top > 0) {
        const Node& node = m_nodes[stack[--top]];
        if (!enter(node))
            continue;
        if (node.count > 0) {
            leaf(node);
        } else if (top + 2 <= kStack) {
            stack[top++] = node.first + 1;
            stack[top++] = node.first;
        }
    }
}

void PickTree::FinishTree()
{
    // The leaves in face order, left first, where the sort's scratch was.
    std::uint32_t leafCount = 0;
    double leafExtent = 0.0;
    VisitLeaves([](const Node&) { return true; }, [&](const Node& node) {
        m_leavesInFaceOrder[leafCount++] = static_cast<std::uint32_t>(&node - m_nodes.get());
        leafExtent += double(node.max[0] - node.min[0]) + (node.max[1] - node.min[1]) + (node.max[2] - node.min[2]);
    });
    m_leafCount = leafCount;
    m_builtLeafExtent = leafExtent;
    m_codes.reset();
    m_unsortedRuns.clear();
    m_unsortedRuns.shrink_to_fit();
    m_sortedRunCount = 0;
    Utils::ReleaseLargeBlockPages(m_leavesInFaceOrder.get(), sizeof(std::uint32_t) * std::size_t(leafCount),
        3 * sizeof(std::uint32_t) * std::size_t(m_faceCount));
    m_stage = Stage::Whole;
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
    FitInnerBoxes(0, m_nodeCount);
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

void PickTree::FitLeafFromCodes(const std::uint32_t* codes, Node& node) const
{
    const RenderableFace* faces = m_faces;
    const RenderableVertex* vertices = m_vertices;
    const unsigned vertexCount = m_vertexCount;
    const std::uint32_t* order = m_faceOrder.get() + node.first;
    Lanes low = Lanes(0x03FF03FF03FFull), high = 0;
    bool anySmall = false;
    Box large;
    for (std::uint32_t i = 0; i < node.count; ++i) {
        const std::uint32_t code = codes[i];
        if (code & kLarge) {
            for (std::uint32_t index : faces[order[i]].indices)
                large.Add(vertices[index < vertexCount ? index : 0].position);
            continue;
        }
        anySmall = true;
        const Lanes cell = CellOfCode(code);
        low = LaneMin(low, cell);
        high = LaneMax(high, cell);
    }
    Node cellBox;
    if (anySmall) {
        const std::uint32_t lowCell[3] = { Lane(low, 0), Lane(low, 1), Lane(low, 2) };
        const std::uint32_t highCell[3] = { Lane(high, 0), Lane(high, 1), Lane(high, 2) };
        CellsToBox(lowCell, highCell, m_smallHalf, cellBox);
    }
    for (int k = 0; k < 3; ++k) {
        node.min[k] = large.min[k] - m_growth;
        node.max[k] = large.max[k] + m_growth;
        if (anySmall) {
            node.min[k] = std::min(node.min[k], cellBox.min[k]);
            node.max[k] = std::max(node.max[k], cellBox.max[k]);
        }
    }
}

void PickTree::FitInnerBoxes(std::uint32_t from, std::uint32_t to)
{
    // Children always come after their parent, so one backward pass sees them first.
    for (std::uint32_t n = to; n-- > from;) {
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

void PickTree::CollectFacesAcrossLine(const float origin[3], const float direction[3], std::vector<std::uint32_t>& out) const
{
    // Two planes through the line at right angles: a face the line crosses has corners on both
    // sides of each, or on it. Each vertex's sides (below and above the first, below and above the
    // second; a side only farther than the margin), four bits, two vertices a byte: a face whose
    // corners all have one bit lies wholly on that side. The faces are read once in their order and
    // the sides, half a byte a vertex, stay in the cache however the faces lie.
    const double d[3] = { direction[0], direction[1], direction[2] };
    int least = 0;
    for (int k = 1; k < 3; ++k)
        if (std::fabs(d[k]) < std::fabs(d[least]))
            least = k;
    double e[3] = { 0.0, 0.0, 0.0 };
    e[least] = 1.0;
    const auto cross = [](const double* u, const double* v, double* w) {
        w[0] = u[1] * v[2] - u[2] * v[1];
        w[1] = u[2] * v[0] - u[0] * v[2];
        w[2] = u[0] * v[1] - u[1] * v[0];
        const double length = std::sqrt(w[0] * w[0] + w[1] * w[1] + w[2] * w[2]);
        for (int k = 0; k < 3; ++k)
            w[k] /= length;
    };
    double n1[3], n2[3];
    cross(d, e, n1);
    cross(d, n1, n2);
    // The margin of the boxes, and as much again for the rounding of coordinates far from zero.
    double margin = m_growth;
    for (int k = 0; k < 3; ++k) {
        const double width = m_cellScale[k] > 0.0f ? 1.0 / m_cellScale[k] : 0.0;
        margin += 1e-5 * (std::fabs(m_cellLow[k]) + std::fabs(m_cellLow[k] + 1024.0 * width));
    }
    bool usable = std::isfinite(margin);
    for (int k = 0; k < 3; ++k)
        usable = usable && std::isfinite(n1[k]) && std::isfinite(n2[k]) && std::isfinite(origin[k]);
    const RenderableFace* faces = m_faces;
    const std::uint32_t faceCount = m_faceCount;
    const unsigned vertexCount = m_vertexCount;
    if (!usable) {
        for (std::uint32_t i = 0; i < faceCount; ++i)
            out.push_back(i);
        return;
    }
    const double o1 = n1[0] * origin[0] + n1[1] * origin[1] + n1[2] * origin[2];
    const double o2 = n2[0] * origin[0] + n2[1] * origin[1] + n2[2] * origin[2];
    const RenderableVertex* vertices = m_vertices;
    const auto sides = [&](unsigned i) -> std::uint32_t {
        const Math::Point& p = vertices[i].position;
        // Not finite: on no side, so its faces are taken.
        const double s1 = n1[0] * p.x + n1[1] * p.y + n1[2] * p.z - o1;
        const double s2 = n2[0] * p.x + n2[1] * p.y + n2[2] * p.z - o2;
        return std::uint32_t(s1 < -margin) | std::uint32_t(s1 > margin) << 1 | std::uint32_t(s2 < -margin) << 2
            | std::uint32_t(s2 > margin) << 3;
    };
    m_sides.resize((std::size_t(vertexCount) + 1) / 2);
    std::uint8_t* side = m_sides.data();
    // Both passes read far more memory than they compute on: on a large mesh each core the process
    // may run on takes a share, the faces' shares joined in order.
    const unsigned workers
        = faceCount >= kThreadedSidesFaces ? std::min(kMaxSidesWorkers, Utils::GetUsableCoreCount()) : 1u;
    const std::size_t pairs = std::size_t(vertexCount) / 2;
    Utils::RunShares(workers, [&](unsigned w) {
        for (std::size_t k = pairs * w / workers; k < pairs * (w + 1) / workers; ++k) {
            const auto i = static_cast<unsigned>(2 * k);
            side[k] = static_cast<std::uint8_t>(sides(i) | sides(i + 1) << 4);
        }
    });
    if (vertexCount % 2)
        side[vertexCount / 2] = static_cast<std::uint8_t>(sides(vertexCount - 1));
    // A corner past the vertex array is on no side; the exact test refuses its face.
    const auto sideOf = [side, vertexCount](std::uint32_t index) -> std::uint32_t {
        return index < vertexCount ? std::uint32_t(side[index / 2] >> ((index % 2) * 4)) : 0u;
    };
    m_sideShares.resize(workers);
    Utils::RunShares(workers, [&](unsigned w) {
        std::vector<std::uint32_t>& found = w == 0 ? out : m_sideShares[w];
        found.clear();
        const auto end = static_cast<std::uint32_t>(std::uint64_t(faceCount) * (w + 1) / workers);
        for (auto i = static_cast<std::uint32_t>(std::uint64_t(faceCount) * w / workers); i < end; ++i) {
            const std::uint32_t* corners = faces[i].indices;
            if ((sideOf(corners[0]) & sideOf(corners[1]) & sideOf(corners[2]) & 0xFu) == 0)
                found.push_back(i);
        }
    });
    for (unsigned w = 1; w < workers; ++w)
        out.insert(out.end(), m_sideShares[w].begin(), m_sideShares[w].end());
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
    if (m_stage == Stage::Whole) {
        CollectFromTree(a, b, out);
        return;
    }
    const auto start = std::chrono::steady_clock::now();
    CollectFromTree(a, b, out);
    m_lastCollect
        = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);
}

void PickTree::CollectFromTree(
    const Math::Point& a, const Math::Point& b, std::vector<std::uint32_t>& out) const
{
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
    if (m_stage == Stage::Sides || m_stage == Stage::Cells) {
        CollectFacesAcrossLine(origin, direction, out);
        return;
    }
    if (m_stage == Stage::Codes) {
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
    // The tree, its unsorted runs leaves.
    VisitLeaves(crosses, [&](const Node& node) {
        out.insert(out.end(), m_faceOrder.get() + node.first, m_faceOrder.get() + node.first + node.count);
    });
    // The exact test keeps the first of equally deep faces, as a pass over every face would.
    std::sort(out.begin(), out.end());
}

} // namespace Zelk::Geometry
