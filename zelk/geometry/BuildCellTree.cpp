#include "zelk/geometry/BuildCellTree.h"

#include "zelk/math/BoxGrid.h"
#include "zelk/math/RenderableFace.h"
#include "zelk/math/RenderableVertex.h"
#include "zelk/utils/LargeBlock.h"
#include "zelk/utils/LargePageRelease.h"
#include "zelk/utils/ProcessUtils.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <exception>
#include <memory>
#include <new>
#include <system_error>
#include <thread>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace Zelk::Geometry {

namespace {

constexpr float kTopCellSize = 40.0f;
constexpr float kFirstSplitCellSize = 20.0f;
constexpr int kSplitDepth = 4;
// A cell with fewer vertices or fewer faces than this is not split.
constexpr std::size_t kSplitMinimum = 50;
// Below this many faces a second thread costs more than it saves.
constexpr unsigned kThreadedFaceCount = 100000;
// How many faces ahead the top level asks for the corners it will read.
constexpr unsigned kCornerLookAhead = 16;
// At most this many top cells are filled in one pass, each with room of its own.
constexpr std::uint64_t kOnePassCells = 4096;

// Cells per axis: one more than whole cell sizes fit, at least 4. Non-finite sizes (a corrupt
// vertex) get the minimum rather than an undefined conversion.
int CellsAlong(float size, float cellSize)
{
    const double n = std::trunc(static_cast<double>(size) / static_cast<double>(cellSize)) + 1.0;
    if (!std::isfinite(n) || n < 4.0)
        return 4;
    return n > 1.0e6 ? 1000000 : static_cast<int>(n);
}

struct Position {
    float x, y, z;
};

// A vertex and a face as they travel down the tree: with the positions, so that a level reads its
// parent's elements in one stream instead of looking each up in the mesh.
struct CellVertex {
    int index;
    Position position;
};
struct CellFace {
    int index;
    Position corners[3];
};

// Room for n records, contents not kept; grows only.
template <typename T> class Buffer {
public:
    T* Take(std::size_t n)
    {
        if (n > m_capacity) {
            m_data.reset();
            m_data.reset(new T[n]);
            m_capacity = n;
        }
        return m_data.get();
    }

private:
    std::unique_ptr<T[]> m_data;
    std::size_t m_capacity = 0;
};

// The cells of a grid of the given cell size from origin.
struct CellMaker {
    Math::Point origin;
    Math::Point cell;

    Math::BoundingBox operator()(int ix, int iy, int iz, int level) const
    {
        const Math::Point cellMin = origin
            + Math::Point(static_cast<float>(ix) * cell.x, static_cast<float>(iy) * cell.y,
                static_cast<float>(iz) * cell.z);
        return Math::BoundingBox(cellMin, cellMin + cell, level);
    }
};

// The placement of Math::GridPlacement on a grid of 4 x 4 x 4 cells, which every split below the top
// level makes (a child is a quarter of its parent along each axis and the cell size halves): the
// same cells in the same order, each axis' four cells tested at once.
class Grid4 {
public:
    explicit Grid4(const CellMaker& makeCell)
    {
        for (int a = 0; a < 3; ++a) {
            for (int i = 0; i < 4; ++i) {
                const Math::BoundingBox cell = makeCell(a == 0 ? i : 0, a == 1 ? i : 0, a == 2 ? i : 0, 0);
                const float low = a == 0 ? cell.min.x : (a == 1 ? cell.min.y : cell.min.z);
                const float high = a == 0 ? cell.max.x : (a == 1 ? cell.max.y : cell.max.z);
                m_low[a][i] = low;
                m_high[a][i] = high;
                m_containLow[a][i] = low - Math::BoundingBox::kContainsMargin;
                m_containHigh[a][i] = high + Math::BoundingBox::kContainsMargin;
            }
        }
    }

    static std::uint64_t CellCount() { return 64; }
    static void Indices(std::uint64_t cell, int& ix, int& iy, int& iz)
    {
        iz = static_cast<int>(cell & 3);
        iy = static_cast<int>((cell >> 2) & 3);
        ix = static_cast<int>(cell >> 4);
    }

    // The first cell holding p along each axis (a cell's containing bounds are ascending, so the
    // first whose bounds hold c is the one a search finds); false when an axis has none.
    template <typename P> bool CellOf(const P& p, std::uint64_t& cell) const
    {
        const unsigned x = Holding(0, p.x), y = Holding(1, p.y), z = Holding(2, p.z);
        if (x == 0 || y == 0 || z == 0)
            return false;
        cell = (std::uint64_t(First(x)) << 4) | (std::uint64_t(First(y)) << 2) | std::uint64_t(First(z));
        return true;
    }

    // As GridPlacement::PlaceFace. A cell outside the range that search would visit has no bit set
    // along that axis, so testing all four cells of each axis visits the same cells.
    template <typename P, typename Place>
    bool PlaceFace(const P& p0, const P& p1, const P& p2, Place place) const
    {
        // Most faces lie in one cell and meet no other: along each axis the one cell the face
        // meets holds all three corners, so the scan goes to that cell alone and stops there.
        unsigned masks[3][4];
        Masks(0, p0.x, p1.x, p2.x, masks[0]);
        Masks(1, p0.y, p1.y, p2.y, masks[1]);
        Masks(2, p0.z, p1.z, p2.z, masks[2]);
        bool alone = true;
        for (int a = 0; a < 3 && alone; ++a) {
            const unsigned m = masks[a][0];
            alone = m != 0 && (m & (m - 1)) == 0 && masks[a][1] == m && masks[a][2] == m && masks[a][3] == m;
        }
        if (alone) {
            place(std::uint64_t((First(masks[0][0]) << 4) | (First(masks[1][0]) << 2) | First(masks[2][0])));
            return true;
        }
        std::uint32_t bits[3];
        unsigned any[3];
        for (int a = 0; a < 3; ++a)
            Bits(masks[a], bits[a], any[a]);
        if (any[0] == 0 || any[1] == 0 || any[2] == 0)
            return false;
        for (unsigned xs = any[0]; xs != 0; xs &= xs - 1) {
            const unsigned ix = First(xs);
            for (unsigned ys = any[1]; ys != 0; ys &= ys - 1) {
                const unsigned iy = First(ys);
                const unsigned bxy = (bits[0] >> (8 * ix)) & (bits[1] >> (8 * iy)) & 15u;
                if (bxy == 0)
                    continue;
                for (unsigned zs = any[2]; zs != 0; zs &= zs - 1) {
                    const unsigned iz = First(zs);
                    const unsigned b = bxy & (bits[2] >> (8 * iz));
                    if (b == 0)
                        continue;
                    place(std::uint64_t((ix << 4) | (iy << 2) | iz));
                    if ((b & 14) == 14)
                        return true;
                }
            }
        }
        return false;
    }

private:
    static unsigned First(unsigned mask) { return static_cast<unsigned>(__builtin_ctz(mask)); }

    // Bit i: c lies within cell i's containing bounds.
    unsigned Holding(int a, float c) const
    {
#if defined(__SSE2__)
        const __m128 v = _mm_set1_ps(c);
        return static_cast<unsigned>(
            _mm_movemask_ps(_mm_and_ps(_mm_cmpge_ps(v, _mm_loadu_ps(m_containLow[a])),
                _mm_cmple_ps(v, _mm_loadu_ps(m_containHigh[a])))));
#else
        unsigned mask = 0;
        for (int i = 0; i < 4; ++i)
            mask |= (c >= m_containLow[a][i] && c <= m_containHigh[a][i]) ? 1u << i : 0u;
        return mask;
#endif
    }

    // Along axis a, bit i of masks[0]: the face may meet cell i; of masks[k + 1]: corner k lies
    // within its containing bounds.
    void Masks(int a, float c0, float c1, float c2, unsigned masks[4]) const
    {
#if defined(__SSE2__)
        const __m128 low = _mm_loadu_ps(m_low[a]), high = _mm_loadu_ps(m_high[a]);
        const __m128 v0 = _mm_set1_ps(c0), v1 = _mm_set1_ps(c1), v2 = _mm_set1_ps(c2);
        const __m128 below
            = _mm_and_ps(_mm_and_ps(_mm_cmplt_ps(v0, low), _mm_cmplt_ps(v1, low)), _mm_cmplt_ps(v2, low));
        const __m128 above
            = _mm_and_ps(_mm_and_ps(_mm_cmpgt_ps(v0, high), _mm_cmpgt_ps(v1, high)), _mm_cmpgt_ps(v2, high));
        const unsigned meets = ~static_cast<unsigned>(_mm_movemask_ps(_mm_or_ps(below, above))) & 15u;
#else
        unsigned meets = 0;
        for (int i = 0; i < 4; ++i) {
            const float low = m_low[a][i], high = m_high[a][i];
            const bool below = c0 < low && c1 < low && c2 < low;
            const bool above = c0 > high && c1 > high && c2 > high;
            meets |= (!below && !above) ? 1u << i : 0u;
        }
#endif
        masks[0] = meets;
        masks[1] = Holding(a, c0);
        masks[2] = Holding(a, c1);
        masks[3] = Holding(a, c2);
    }

    // GridPlacement's bits of each cell along an axis from its masks, cell i in byte i: 1 the face
    // may meet it, 2 << k corner k lies within its containing bounds; any: the cells with a bit.
    static void Bits(const unsigned masks[4], std::uint32_t& out, unsigned& any)
    {
        any = masks[0] | masks[1] | masks[2] | masks[3];
        out = Spread(masks[0]) | (Spread(masks[1]) << 1) | (Spread(masks[2]) << 2) | (Spread(masks[3]) << 3);
    }
    // Bit i of a four-bit mask to bit 0 of byte i: the shifted copies do not overlap, so the
    // product carries nothing.
    static std::uint32_t Spread(unsigned mask)
    {
        return (mask * 0x00204081u) & 0x01010101u;
    }

    float m_low[3][4], m_high[3][4], m_containLow[3][4], m_containHigh[3][4];
};

// A node's elements, from its parent's output.
struct Slice {
    const CellVertex* vertices;
    std::size_t vertexCount;
    const CellFace* faces;
    std::size_t faceCount;

    int VertexIndex(std::size_t i) const { return vertices[i].index; }
    const Position& VertexAt(std::size_t i) const { return vertices[i].position; }
    bool Listed(std::size_t) const { return true; }
    const CellFace& Face(std::size_t i) const { return faces[i]; }
    int FaceIndex(std::size_t i) const { return faces[i].index; }
};

// The top node's elements on a grid too large to count through cell by cell (see DistributeTop).
struct MeshInput {
    const RenderableVertex* vertices;
    std::size_t vertexCount;
    const RenderableFace* meshFaces;
    std::size_t faceCount;

    int VertexIndex(std::size_t i) const { return static_cast<int>(i); }
    const Math::Point& VertexAt(std::size_t i) const { return vertices[i].position; }
    bool Listed(std::size_t i) const
    {
        const auto& c = meshFaces[i].indices;
        return c[0] < vertexCount && c[1] < vertexCount && c[2] < vertexCount;
    }
    int FaceIndex(std::size_t i) const { return static_cast<int>(i); }
    CellFace Face(std::size_t i) const
    {
        const auto& c = meshFaces[i].indices;
        CellFace face;
        face.index = static_cast<int>(i);
        for (int k = 0; k < 3; ++k) {
            const Math::Point& p = vertices[c[k]].position;
            face.corners[k] = { p.x, p.y, p.z };
        }
        return face;
    }
};

// What one split leaves for its children: their elements in one block, child by child, each in
// the parent's order.
struct Level {
    Buffer<CellVertex> vertexBuffer;
    Buffer<CellFace> faceBuffer;
    std::vector<Slice> children;
    // 1 for a child that took its lists already, a leaf.
    std::vector<std::uint8_t> listed;
};

// What the top level leaves for its cells, most of the mesh: in large blocks on large pages (each
// fresh small page would cost a fault), each page given back as soon as the subtrees of the cells on
// it stand (small heap blocks would stay with the process). A cell whose faces outgrew their room
// has them in a block of its own.
struct TopLevel {
    Utils::LargeArray<CellVertex> vertices;
    Utils::LargeArray<CellFace> faces;
    Utils::LargePageRelease vertexPages, facePages;
    std::vector<std::unique_ptr<CellFace[]>> outgrown;
    std::vector<Slice> children;
    Level counted; // on a grid too large to fill cell by cell

    // Once the children of blocks of these sizes stand, before any is released.
    void HoldChildren(std::size_t vertexCount, std::size_t faceCount)
    {
        vertexPages = Utils::LargePageRelease(vertices.get(), vertexCount * sizeof(CellVertex));
        facePages = Utils::LargePageRelease(faces.get(), faceCount * sizeof(CellFace));
        for (std::size_t child = 0; child < children.size(); ++child) {
            const Slice& slice = children[child];
            vertexPages.Add(Bytes(vertices.get(), slice.vertices),
                Bytes(vertices.get(), slice.vertices + slice.vertexCount));
            if (!outgrown[child])
                facePages.Add(
                    Bytes(faces.get(), slice.faces), Bytes(faces.get(), slice.faces + slice.faceCount));
        }
    }

    void ReleaseChild(std::size_t child)
    {
        const Slice& slice = children[child];
        if (vertices) {
            vertexPages.Done(Bytes(vertices.get(), slice.vertices),
                Bytes(vertices.get(), slice.vertices + slice.vertexCount));
            if (!outgrown[child])
                facePages.Done(
                    Bytes(faces.get(), slice.faces), Bytes(faces.get(), slice.faces + slice.faceCount));
        }
        outgrown[child].reset();
    }

private:
    template <typename T> static std::size_t Bytes(const T* block, const T* at)
    {
        return static_cast<std::size_t>(at - block) * sizeof(T);
    }
};

// One thread's work space: the placements of a split and a level of output per depth.
class Worker {
public:
    // childDepth: how many more splits the children may have (see Subdivide); -1 for the top
    // cells, which all get slices.
    template <typename Grid, typename Input>
    void Distribute(Math::BoundingBox& node, const Input& in, Grid& grid, const CellMaker& makeCell,
        int& number, Level& out, int childDepth);
    void Subdivide(Math::BoundingBox& node, const Slice& in, float cellSize, int number, int depth);
    void ReleaseScratch();

private:
    // An element placed in a cell. The cell is the grid's flat index, or on a grid too large to
    // count through, first the entry's place in m_sparseCells and then its rank among them.
    struct Entry {
        std::uint32_t cell;
        std::uint32_t element;
    };
    // Entries in a block that doubles when full: adding one is a store, in the placement's loops.
    class Entries {
    public:
        void Clear() { m_size = 0; }
        void Reserve(std::size_t n)
        {
            if (n > m_capacity)
                Grow(n);
        }
        void Add(std::uint32_t cell, std::uint32_t element)
        {
            if (m_size == m_capacity)
                Grow(2 * m_capacity + 64);
            m_data[m_size++] = { cell, element };
        }
        void Release()
        {
            m_data.reset();
            m_size = m_capacity = 0;
        }
        std::size_t size() const { return m_size; }
        Entry* begin() { return m_data.get(); }
        Entry* end() { return m_data.get() + m_size; }
        const Entry& operator[](std::size_t i) const { return m_data[i]; }

    private:
        void Grow(std::size_t n)
        {
            std::unique_ptr<Entry[]> grown(new Entry[n]);
            std::copy(m_data.get(), m_data.get() + m_size, grown.get());
            m_data = std::move(grown);
            m_capacity = n;
        }

        std::unique_ptr<Entry[]> m_data;
        std::size_t m_size = 0, m_capacity = 0;
    };

    Entries m_vertexEntries, m_faceEntries;
    std::vector<std::uint64_t> m_sparseCells, m_cellIds;
    std::vector<std::uint32_t> m_vertexCounts, m_faceCounts;
    std::vector<CellVertex*> m_vertexTargets;
    std::vector<CellFace*> m_faceTargets;
    std::vector<int*> m_vertexIndexTargets, m_faceIndexTargets;
    std::array<Level, kSplitDepth> m_levels;
};

template <typename Grid, typename Input>
void Worker::Distribute(Math::BoundingBox& node, const Input& in, Grid& grid, const CellMaker& makeCell,
    int& number, Level& out, int childDepth)
{
    const std::uint64_t cellCount = grid.CellCount();
    const std::size_t vertexCount = in.vertexCount;
    const std::size_t faceCount = in.faceCount;
    const bool dense
        = cellCount <= (std::uint64_t(1) << 20) && cellCount <= 4 * (vertexCount + faceCount) + 64;
    // Each cell's elements are counted as they are placed on a dense grid, once the cells are
    // ranked on a sparse one.
    std::size_t cells = dense ? static_cast<std::size_t>(cellCount) : 0;
    m_vertexCounts.assign(cells, 0);
    m_faceCounts.assign(cells, 0);
    m_sparseCells.clear();
    const auto key = [&](std::uint64_t c, std::vector<std::uint32_t>& counts) {
        if (dense) {
            ++counts[static_cast<std::size_t>(c)];
            return static_cast<std::uint32_t>(c);
        }
        m_sparseCells.push_back(c);
        return static_cast<std::uint32_t>(m_sparseCells.size() - 1);
    };

    m_vertexEntries.Clear();
    m_vertexEntries.Reserve(vertexCount);
    for (std::size_t i = 0; i < vertexCount; ++i) {
        std::uint64_t c;
        if (grid.CellOf(in.VertexAt(i), c))
            m_vertexEntries.Add(key(c, m_vertexCounts), static_cast<std::uint32_t>(i));
        else
            node.vertices.push_back(in.VertexIndex(i));
    }
    m_faceEntries.Clear();
    m_faceEntries.Reserve(faceCount + faceCount / 8);
    for (std::size_t i = 0; i < faceCount; ++i) {
        if (!in.Listed(i))
            continue;
        const auto& face = in.Face(i);
        const auto element = static_cast<std::uint32_t>(i);
        const bool whole = grid.PlaceFace(face.corners[0], face.corners[1], face.corners[2],
            [&](std::uint64_t c) { m_faceEntries.Add(key(c, m_faceCounts), element); });
        if (!whole)
            node.faces.push_back(face.index);
    }

    if (!dense) {
        m_cellIds = m_sparseCells;
        std::sort(m_cellIds.begin(), m_cellIds.end());
        m_cellIds.erase(std::unique(m_cellIds.begin(), m_cellIds.end()), m_cellIds.end());
        const auto rank = [&](Entry& e) {
            e.cell = static_cast<std::uint32_t>(
                std::lower_bound(m_cellIds.begin(), m_cellIds.end(), m_sparseCells[e.cell])
                - m_cellIds.begin());
        };
        std::for_each(m_vertexEntries.begin(), m_vertexEntries.end(), rank);
        std::for_each(m_faceEntries.begin(), m_faceEntries.end(), rank);
        cells = m_cellIds.size();
        m_vertexCounts.assign(cells, 0);
        m_faceCounts.assign(cells, 0);
        for (const Entry& e : m_vertexEntries)
            ++m_vertexCounts[e.cell];
        for (const Entry& e : m_faceEntries)
            ++m_faceCounts[e.cell];
    }

    // Into place: each cell's elements in the order they came.
    std::size_t children = 0;
    for (std::size_t c = 0; c < cells; ++c)
        children += (m_vertexCounts[c] | m_faceCounts[c]) != 0 ? 1 : 0;
    node.children.reserve(node.children.size() + children);
    out.children.clear();
    out.listed.clear();
    m_vertexTargets.assign(cells, nullptr);
    m_faceTargets.assign(cells, nullptr);
    m_vertexIndexTargets.assign(cells, nullptr);
    m_faceIndexTargets.assign(cells, nullptr);
    // A child that splits no further takes its lists here, as it would from its slice: its
    // elements need not be copied down for their indices.
    const auto isLeaf = [&](std::size_t vertices, std::size_t faces) {
        return childDepth >= 0 && (childDepth == 0 || vertices < kSplitMinimum || faces < kSplitMinimum);
    };
    std::size_t vertexRoom = 0, faceRoom = 0;
    for (std::size_t c = 0; c < cells; ++c) {
        const std::size_t vertices = m_vertexCounts[c], faces = m_faceCounts[c];
        if ((vertices != 0 || faces != 0) && !isLeaf(vertices, faces)) {
            vertexRoom += vertices;
            faceRoom += faces;
        }
    }
    CellVertex* vertexBlock = out.vertexBuffer.Take(vertexRoom);
    CellFace* faceBlock = out.faceBuffer.Take(faceRoom);
    for (std::size_t c = 0; c < cells; ++c) {
        const std::size_t vertices = m_vertexCounts[c], faces = m_faceCounts[c];
        if (vertices == 0 && faces == 0)
            continue;
        int ix, iy, iz;
        grid.Indices(dense ? std::uint64_t(c) : m_cellIds[c], ix, iy, iz);
        node.children.push_back(makeCell(ix, iy, iz, number));
        ++number;
        if (isLeaf(vertices, faces)) {
            Math::BoundingBox& child = node.children.back();
            child.vertices.reserve(vertices);
            child.vertices.resize(vertices);
            child.faces.reserve(faces);
            child.faces.resize(faces);
            m_vertexIndexTargets[c] = child.vertices.data();
            m_faceIndexTargets[c] = child.faces.data();
            out.children.push_back({ nullptr, 0, nullptr, 0 });
            out.listed.push_back(1);
            continue;
        }
        out.children.push_back({ vertexBlock, vertices, faceBlock, faces });
        out.listed.push_back(0);
        m_vertexTargets[c] = vertexBlock;
        m_faceTargets[c] = faceBlock;
        vertexBlock += vertices;
        faceBlock += faces;
    }
    for (const Entry& e : m_vertexEntries) {
        if (int* index = m_vertexIndexTargets[e.cell]) {
            *index = in.VertexIndex(e.element);
            ++m_vertexIndexTargets[e.cell];
            continue;
        }
        const auto& p = in.VertexAt(e.element);
        *m_vertexTargets[e.cell]++ = { in.VertexIndex(e.element), { p.x, p.y, p.z } };
    }
    for (const Entry& e : m_faceEntries) {
        if (int* index = m_faceIndexTargets[e.cell]) {
            *index = in.FaceIndex(e.element);
            ++m_faceIndexTargets[e.cell];
            continue;
        }
        *m_faceTargets[e.cell]++ = in.Face(e.element);
    }
}

void Worker::Subdivide(Math::BoundingBox& node, const Slice& in, float cellSize, int number, int depth)
{
    if (depth == 0 || in.vertexCount < kSplitMinimum || in.faceCount < kSplitMinimum) {
        node.vertices.reserve(in.vertexCount);
        for (std::size_t i = 0; i < in.vertexCount; ++i)
            node.vertices.push_back(in.vertices[i].index);
        node.faces.reserve(in.faceCount);
        for (std::size_t i = 0; i < in.faceCount; ++i)
            node.faces.push_back(in.faces[i].index);
        return;
    }
    const Math::Point size = node.max - node.min;
    const int count[3]
        = { CellsAlong(size.x, cellSize), CellsAlong(size.y, cellSize), CellsAlong(size.z, cellSize) };
    const Math::Point sub(size.x / static_cast<float>(count[0]), size.y / static_cast<float>(count[1]),
        size.z / static_cast<float>(count[2]));
    Level& out = m_levels[static_cast<std::size_t>(depth - 1)];
    const CellMaker makeCell { node.min, sub };
    if (count[0] == 4 && count[1] == 4 && count[2] == 4) {
        Grid4 grid(makeCell);
        Distribute(node, in, grid, makeCell, number, out, depth - 1);
    } else {
        Math::GridPlacement<float> grid(count, makeCell);
        Distribute(node, in, grid, makeCell, number, out, depth - 1);
    }
    for (std::size_t i = 0; i < node.children.size(); ++i) {
        if (!out.listed[i])
            Subdivide(node.children[i], out.children[i], cellSize * 0.5f, number, depth - 1);
    }
}

void Worker::ReleaseScratch()
{
    m_vertexEntries.Release();
    m_faceEntries.Release();
}

// A top cell's room while the top level is read: its vertices counted first; its faces added as
// they come, into room for the faces that have a corner in it and a little more. Should that fill,
// they move to a block of their own, half as large again each time, and the room goes back.
struct TopCell {
    CellVertex* vertices = nullptr;
    std::size_t vertexCount = 0, vertexFill = 0;
    CellFace* faces = nullptr;
    std::size_t faceCount = 0, faceRoom = 0;
    std::unique_ptr<CellFace[]> outgrown;

    void AddFace(const CellFace& face, CellFace* block)
    {
        if (faceCount == faceRoom) {
            const std::size_t room = faceRoom + faceRoom / 2 + 64;
            std::unique_ptr<CellFace[]> grown(new CellFace[room]);
            std::copy(faces, faces + faceCount, grown.get());
            if (!outgrown) {
                const auto from = static_cast<std::size_t>(faces - block) * sizeof(CellFace);
                Utils::ReleaseLargeBlockPages(block, from, from + faceRoom * sizeof(CellFace));
            }
            outgrown = std::move(grown);
            faces = outgrown.get();
            faceRoom = room;
        }
        faces[faceCount++] = face;
    }
};

template <typename T> Utils::LargeArray<T> AllocateArray(std::size_t count)
{
    Utils::LargeArray<T> array(
        static_cast<T*>(Utils::AllocateLargeBlock(std::max<std::size_t>(count, 1) * sizeof(T))));
    if (!array)
        throw std::bad_alloc();
    return array;
}

// The top level in one pass over the faces, whose corners on a mesh in no spatial order are a
// cache miss each: every face goes straight to the room of its cells, asking a few faces ahead
// for the corners.
template <typename Grid>
void DistributeTop(Math::BoundingBox& root, const RenderableVertex* vertices, unsigned vertexCount,
    const RenderableFace* faces, unsigned faceCount, Grid& grid, const CellMaker& makeCell, int& number,
    TopLevel& top)
{
    std::vector<TopCell> cells(static_cast<std::size_t>(grid.CellCount()));
    constexpr std::uint32_t kKept = UINT32_MAX;
    std::unique_ptr<std::uint32_t[]> cellOf(new std::uint32_t[vertexCount]);
    // The positions alone, read once from the vertex records: the passes after read them again,
    // the faces' corners in any order, far faster from a seventh of the memory.
    std::unique_ptr<Position[]> positions(new Position[vertexCount]);
    for (unsigned v = 0; v < vertexCount; ++v) {
        std::uint64_t c;
        const Math::Point& p = vertices[v].position;
        positions[v] = { p.x, p.y, p.z };
        if (grid.CellOf(p, c)) {
            cellOf[v] = static_cast<std::uint32_t>(c);
            ++cells[static_cast<std::size_t>(c)].vertexCount;
        } else {
            cellOf[v] = kKept;
            root.vertices.push_back(static_cast<int>(v));
        }
    }
    // A cell's room for faces: one for each face with a corner in it, a little over. Reading the
    // corners' cells takes far less than reading their positions twice.
    for (unsigned f = 0; f < faceCount; ++f) {
        const auto& c = faces[f].indices;
        if (c[0] >= vertexCount || c[1] >= vertexCount || c[2] >= vertexCount)
            continue;
        const std::uint32_t a = cellOf[c[0]], b = cellOf[c[1]], d = cellOf[c[2]];
        if (a != kKept)
            ++cells[a].faceRoom;
        if (b != kKept && b != a)
            ++cells[b].faceRoom;
        if (d != kKept && d != a && d != b)
            ++cells[d].faceRoom;
    }
    std::size_t vertexRoom = 0, faceRoom = 0;
    for (TopCell& cell : cells) {
        if (cell.faceRoom > 0)
            cell.faceRoom += cell.faceRoom / 32 + 64;
        vertexRoom += cell.vertexCount;
        faceRoom += cell.faceRoom;
    }
    top.vertices = AllocateArray<CellVertex>(vertexRoom);
    top.faces = AllocateArray<CellFace>(faceRoom);
    vertexRoom = faceRoom = 0;
    for (TopCell& cell : cells) {
        cell.vertices = top.vertices.get() + vertexRoom;
        cell.faces = top.faces.get() + faceRoom;
        vertexRoom += cell.vertexCount;
        faceRoom += cell.faceRoom;
    }
    for (unsigned v = 0; v < vertexCount; ++v) {
        if (cellOf[v] == kKept)
            continue;
        TopCell& cell = cells[cellOf[v]];
        cell.vertices[cell.vertexFill++] = { static_cast<int>(v), positions[v] };
    }
    cellOf.reset();

    for (unsigned f = 0; f < faceCount; ++f) {
        if (f + kCornerLookAhead < faceCount) {
            for (const std::uint32_t v : faces[f + kCornerLookAhead].indices) {
                if (v < vertexCount)
                    __builtin_prefetch(&positions[v]);
            }
        }
        const auto& c = faces[f].indices;
        if (c[0] >= vertexCount || c[1] >= vertexCount || c[2] >= vertexCount)
            continue;
        CellFace face;
        face.index = static_cast<int>(f);
        for (int k = 0; k < 3; ++k)
            face.corners[k] = positions[c[k]];
        const bool whole
            = grid.PlaceFace(face.corners[0], face.corners[1], face.corners[2], [&](std::uint64_t cell) {
                  cells[static_cast<std::size_t>(cell)].AddFace(face, top.faces.get());
              });
        if (!whole)
            root.faces.push_back(static_cast<int>(f));
    }

    std::size_t made = 0;
    for (const TopCell& cell : cells)
        made += cell.vertexCount > 0 || cell.faceCount > 0 ? 1 : 0;
    root.children.reserve(root.children.size() + made);
    for (std::size_t c = 0; c < cells.size(); ++c) {
        TopCell& cell = cells[c];
        if (cell.vertexCount == 0 && cell.faceCount == 0)
            continue;
        int ix, iy, iz;
        grid.Indices(c, ix, iy, iz);
        root.children.push_back(makeCell(ix, iy, iz, number));
        ++number;
        top.children.push_back({ cell.vertices, cell.vertexCount, cell.faces, cell.faceCount });
        top.outgrown.push_back(std::move(cell.outgrown));
    }
    top.HoldChildren(vertexRoom, faceRoom);
}

} // namespace

void BuildCellTree(Math::BoundingBox& root, const RenderableVertex* vertices, unsigned vertexCount,
    const RenderableFace* faces, unsigned faceCount, unsigned workers)
{
    const Math::Point margin(0.002f, 0.002f, 0.002f);
    const Math::Point size = (root.max - root.min) + margin;
    const int count[3] = { CellsAlong(size.x, kTopCellSize), CellsAlong(size.y, kTopCellSize),
        CellsAlong(size.z, kTopCellSize) };
    const Math::Point cell(size.x / static_cast<float>(count[0]), size.y / static_cast<float>(count[1]),
        size.z / static_cast<float>(count[2]));
    const CellMaker makeCell { root.min - Math::Point(0.001f, 0.001f, 0.001f), cell };

    auto first = std::make_unique<Worker>();
    TopLevel top;
    int number = root.level + 1;
    Math::GridPlacement<float> grid(count, makeCell);
    if (count[0] == 4 && count[1] == 4 && count[2] == 4) {
        Grid4 grid4(makeCell);
        DistributeTop(root, vertices, vertexCount, faces, faceCount, grid4, makeCell, number, top);
    } else if (grid.CellCount() <= kOnePassCells) {
        DistributeTop(root, vertices, vertexCount, faces, faceCount, grid, makeCell, number, top);
    } else {
        first->Distribute(root, MeshInput { vertices, vertexCount, faces, faceCount }, grid, makeCell, number,
            top.counted, -1);
        first->ReleaseScratch();
        top.children = top.counted.children;
        top.outgrown.resize(top.children.size());
    }

    const std::size_t cells = root.children.size();
    if (workers == 0)
        workers = faceCount < kThreadedFaceCount ? 1 : Utils::GetUsableCoreCount();
    std::vector<std::unique_ptr<Worker>> spaces;
    spaces.push_back(std::move(first));
    while (spaces.size() < std::min<std::size_t>(workers, cells))
        spaces.push_back(std::make_unique<Worker>());
    // The largest cells first, so that no worker is left with a large one while the others wait;
    // each subtree is numbered on its own, so the order changes nothing in the tree.
    std::vector<std::size_t> order(cells);
    for (std::size_t i = 0; i < cells; ++i)
        order[i] = i;
    if (spaces.size() > 1) {
        std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
            return top.children[a].faceCount + top.children[a].vertexCount
                > top.children[b].faceCount + top.children[b].vertexCount;
        });
    }
    std::atomic<std::size_t> next { 0 };
    std::vector<std::exception_ptr> failures(spaces.size());
    const auto run = [&](std::size_t w) {
        try {
            for (std::size_t k = next++; k < cells; k = next++) {
                const std::size_t i = order[k];
                spaces[w]->Subdivide(
                    root.children[i], top.children[i], kFirstSplitCellSize, number, kSplitDepth);
                top.ReleaseChild(i);
            }
        } catch (...) {
            failures[w] = std::current_exception();
            next = cells;
        }
    };
    std::vector<std::thread> threads;
    for (std::size_t w = 1; w < spaces.size(); ++w) {
        try {
            threads.emplace_back(run, w);
        } catch (const std::system_error&) {
            break; // fewer threads then; the ones running and this one do the rest
        }
    }
    run(0);
    for (std::thread& thread : threads)
        thread.join();
    for (const std::exception_ptr& failure : failures) {
        if (failure)
            std::rethrow_exception(failure);
    }
}

} // namespace Zelk::Geometry
