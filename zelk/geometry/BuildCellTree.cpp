#include "zelk/geometry/BuildCellTree.h"

#include "zelk/math/BoxGrid.h"
#include "zelk/math/RenderableFace.h"
#include "zelk/math/RenderableVertex.h"
#include "zelk/utils/ProcessUtils.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <exception>
#include <memory>
#include <system_error>
#include <thread>
#include <vector>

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
    void Release()
    {
        m_data.reset();
        m_capacity = 0;
    }

private:
    std::unique_ptr<T[]> m_data;
    std::size_t m_capacity = 0;
};

// A node's elements: the top node's straight from the mesh, the others from their parent's output.
struct Slice {
    const CellVertex* vertices;
    std::size_t vertexCount;
    const CellFace* faces;
    std::size_t faceCount;

    int VertexIndex(std::size_t i) const { return vertices[i].index; }
    const Position& VertexAt(std::size_t i) const { return vertices[i].position; }
    const CellFace& Face(std::size_t i) const { return faces[i]; }
    void AskForFace(std::size_t) const { }
};
// The top node reads the corners through a copy of the positions alone, 12 bytes a vertex: on a mesh
// in no spatial order each corner is a random read, and those hit the cache far more often there.
struct MeshInput {
    const Position* positions;
    std::size_t vertexCount;
    const RenderableFace* meshFaces;
    const int* faceList;
    std::size_t faceCount;

    int VertexIndex(std::size_t i) const { return static_cast<int>(i); }
    const Position& VertexAt(std::size_t i) const { return positions[i]; }
    CellFace Face(std::size_t i) const
    {
        const auto& c = meshFaces[faceList[i]].indices;
        return { faceList[i], { positions[c[0]], positions[c[1]], positions[c[2]] } };
    }
    void AskForFace(std::size_t i) const
    {
        if (i < faceCount) {
            for (const std::uint32_t v : meshFaces[faceList[i]].indices)
                __builtin_prefetch(&positions[v]);
        }
    }
};

// What one split leaves for its children: their elements, child by child, each in the parent's
// order; in one block, or (the top level, most of the mesh) in a block per child, which goes as
// soon as the child's subtree stands.
struct Level {
    bool blockPerChild = false;
    Buffer<CellVertex> vertexBuffer;
    Buffer<CellFace> faceBuffer;
    std::vector<std::unique_ptr<CellVertex[]>> childVertices;
    std::vector<std::unique_ptr<CellFace[]>> childFaces;
    std::vector<Slice> children;

    void ReleaseChild(std::size_t child)
    {
        if (blockPerChild) {
            childVertices[child].reset();
            childFaces[child].reset();
        }
    }
};

// One thread's work space: the placements of a split and a level of output per depth.
class Worker {
public:
    template <typename Input>
    void Distribute(Math::BoundingBox& node, const Input& in, const int count[3], const Math::Point& origin,
        const Math::Point& cell, int& number, Level& out);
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
    std::array<Level, kSplitDepth> m_levels;
};

template <typename Input>
void Worker::Distribute(Math::BoundingBox& node, const Input& in, const int count[3],
    const Math::Point& origin, const Math::Point& cell, int& number, Level& out)
{
    const auto makeCell = [&](int ix, int iy, int iz, int level) {
        const Math::Point cellMin = origin
            + Math::Point(static_cast<float>(ix) * cell.x, static_cast<float>(iy) * cell.y,
                static_cast<float>(iz) * cell.z);
        return Math::BoundingBox(cellMin, cellMin + cell, level);
    };
    Math::GridPlacement<float> grid(count, makeCell);
    const std::uint64_t cellCount = grid.CellCount();
    const std::size_t vertexCount = in.vertexCount;
    const std::size_t faceCount = in.faceCount;
    const bool dense
        = cellCount <= (std::uint64_t(1) << 20) && cellCount <= 4 * (vertexCount + faceCount) + 64;
    m_sparseCells.clear();
    const auto key = [&](std::uint64_t c) {
        if (dense)
            return static_cast<std::uint32_t>(c);
        m_sparseCells.push_back(c);
        return static_cast<std::uint32_t>(m_sparseCells.size() - 1);
    };

    m_vertexEntries.Clear();
    m_vertexEntries.Reserve(vertexCount);
    for (std::size_t i = 0; i < vertexCount; ++i) {
        std::uint64_t c;
        if (grid.CellOf(in.VertexAt(i), c))
            m_vertexEntries.Add(key(c), static_cast<std::uint32_t>(i));
        else
            node.vertices.push_back(in.VertexIndex(i));
    }
    m_faceEntries.Clear();
    m_faceEntries.Reserve(faceCount + faceCount / 8);
    for (std::size_t i = 0; i < faceCount; ++i) {
        in.AskForFace(i + kCornerLookAhead);
        const auto& face = in.Face(i);
        const auto element = static_cast<std::uint32_t>(i);
        const bool whole = grid.PlaceFace(face.corners[0], face.corners[1], face.corners[2],
            [&](std::uint64_t c) { m_faceEntries.Add(key(c), element); });
        if (!whole)
            node.faces.push_back(face.index);
    }

    std::size_t cells = static_cast<std::size_t>(cellCount);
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
    }

    // Counted into place: each cell's elements in the order they came.
    m_vertexCounts.assign(cells, 0);
    m_faceCounts.assign(cells, 0);
    for (const Entry& e : m_vertexEntries)
        ++m_vertexCounts[e.cell];
    for (const Entry& e : m_faceEntries)
        ++m_faceCounts[e.cell];
    std::size_t children = 0;
    for (std::size_t c = 0; c < cells; ++c)
        children += (m_vertexCounts[c] | m_faceCounts[c]) != 0 ? 1 : 0;
    node.children.reserve(node.children.size() + children);
    out.children.clear();
    out.childVertices.clear();
    out.childFaces.clear();
    m_vertexTargets.assign(cells, nullptr);
    m_faceTargets.assign(cells, nullptr);
    CellVertex* vertexBlock = out.blockPerChild ? nullptr : out.vertexBuffer.Take(m_vertexEntries.size());
    CellFace* faceBlock = out.blockPerChild ? nullptr : out.faceBuffer.Take(m_faceEntries.size());
    for (std::size_t c = 0; c < cells; ++c) {
        const std::size_t vertices = m_vertexCounts[c], faces = m_faceCounts[c];
        if (vertices == 0 && faces == 0)
            continue;
        int ix, iy, iz;
        grid.Indices(dense ? std::uint64_t(c) : m_cellIds[c], ix, iy, iz);
        node.children.push_back(makeCell(ix, iy, iz, number));
        ++number;
        if (out.blockPerChild) {
            out.childVertices.emplace_back(new CellVertex[vertices]);
            out.childFaces.emplace_back(new CellFace[faces]);
            vertexBlock = out.childVertices.back().get();
            faceBlock = out.childFaces.back().get();
        }
        out.children.push_back({ vertexBlock, vertices, faceBlock, faces });
        m_vertexTargets[c] = vertexBlock;
        m_faceTargets[c] = faceBlock;
        if (!out.blockPerChild) {
            vertexBlock += vertices;
            faceBlock += faces;
        }
    }
    for (const Entry& e : m_vertexEntries) {
        const auto& p = in.VertexAt(e.element);
        *m_vertexTargets[e.cell]++ = { in.VertexIndex(e.element), { p.x, p.y, p.z } };
    }
    for (std::size_t k = 0; k < m_faceEntries.size(); ++k) {
        if (k + kCornerLookAhead < m_faceEntries.size())
            in.AskForFace(m_faceEntries[k + kCornerLookAhead].element);
        const Entry& e = m_faceEntries[k];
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
    Distribute(node, in, count, node.min, sub, number, out);
    for (std::size_t i = 0; i < node.children.size(); ++i)
        Subdivide(node.children[i], out.children[i], cellSize * 0.5f, number, depth - 1);
}

void Worker::ReleaseScratch()
{
    m_vertexEntries.Release();
    m_faceEntries.Release();
}

} // namespace

void BuildCellTree(Math::BoundingBox& root, const RenderableVertex* vertices, unsigned vertexCount,
    const RenderableFace* faces, unsigned faceCount, unsigned workers)
{
    std::vector<int> listed;
    listed.reserve(faceCount);
    for (unsigned f = 0; f < faceCount; ++f) {
        const auto& c = faces[f].indices;
        if (c[0] < vertexCount && c[1] < vertexCount && c[2] < vertexCount)
            listed.push_back(static_cast<int>(f));
    }

    const Math::Point margin(0.002f, 0.002f, 0.002f);
    const Math::Point size = (root.max - root.min) + margin;
    const int count[3] = { CellsAlong(size.x, kTopCellSize), CellsAlong(size.y, kTopCellSize),
        CellsAlong(size.z, kTopCellSize) };
    const Math::Point cell(size.x / static_cast<float>(count[0]), size.y / static_cast<float>(count[1]),
        size.z / static_cast<float>(count[2]));
    const Math::Point origin = root.min - Math::Point(0.001f, 0.001f, 0.001f);

    Buffer<Position> positionBuffer;
    Position* positions = positionBuffer.Take(vertexCount);
    for (unsigned v = 0; v < vertexCount; ++v) {
        const Math::Point& p = vertices[v].position;
        positions[v] = { p.x, p.y, p.z };
    }

    auto first = std::make_unique<Worker>();
    Level top;
    top.blockPerChild = true;
    int number = root.level + 1;
    first->Distribute(root, MeshInput { positions, vertexCount, faces, listed.data(), listed.size() }, count,
        origin, cell, number, top);
    first->ReleaseScratch();
    listed = std::vector<int>();
    positionBuffer.Release();

    const std::size_t cells = root.children.size();
    if (workers == 0)
        workers = faceCount < kThreadedFaceCount ? 1 : Utils::GetUsableCoreCount();
    std::vector<std::unique_ptr<Worker>> spaces;
    spaces.push_back(std::move(first));
    while (spaces.size() < std::min<std::size_t>(workers, cells))
        spaces.push_back(std::make_unique<Worker>());
    std::atomic<std::size_t> next { 0 };
    std::vector<std::exception_ptr> failures(spaces.size());
    const auto run = [&](std::size_t w) {
        try {
            for (std::size_t i = next++; i < cells; i = next++) {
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
