#pragma once

#include "zelk/math/Point.h"
#include "zelk/utils/LargeBlock.h"

#include <chrono>
#include <cstdint>
#include <vector>

namespace Zelk::Geometry {

struct RenderableFace;
struct RenderableVertex;

// A bounding-volume hierarchy over the faces of one mesh, in model space, so that a pick tests
// only the faces whose boxes the pick line crosses instead of every face. Built once per mesh;
// when the mesh changes the owner marks it stale, and the next pick refits its boxes to the faces
// where the arrays are the same, which takes a small part of a build. Flat arrays: nodes, then
// face indices in leaf order, each mapped on its own and taken a small page at a time as the steps
// touch it: large pages would take fewer faults, but where the system gets each by compacting its
// memory first, one such fault can hold a pick up for longer than a step's whole time.
// A build comes in steps, one a pick, so that no one pick of a new mesh waits for all of it, nor for
// more fresh memory than a step needs (a fresh page costs far more than its use where the system
// backs memory lazily): Build takes the vertices' extent, and until the faces are placed a pick tests
// the faces by the sides of its line their corners lie on; the next steps give each vertex its cell
// of a grid over the extent, place the faces
// on a curve through the cells, in runs of one top digit with a box each, then sort the faces into
// the runs and make the top of the tree over them, each run a leaf until it is sorted through, then
// sort the runs and make their subtrees. Each step after Build works for a set time, a piece of the
// faces at a time (Refine).
class PickTree {
public:
    // The first step: the vertices' extent, the grid's; false, with the tree cleared, when the
    // memory for the tree cannot be had.
    bool Build(const RenderableVertex* vertices, unsigned vertexCount, const RenderableFace* faces, unsigned faceCount);
    // The next step of a build, from the arrays as they were at the build; a whole tree is kept.
    void Refine();
    // How long a step works on (it does one piece at least), for tests, which take one piece a step;
    // the time before.
    static std::chrono::microseconds SetStepTime(std::chrono::microseconds time);
    void Clear();
    bool IsBuilt() const { return m_stage != Stage::None; }
    bool IsWhole() const { return m_stage == Stage::Whole; }
    // The arrays the tree was built from, so a replaced array is noticed; false while stale.
    bool IsBuiltFor(const RenderableVertex* vertices, unsigned vertexCount, const RenderableFace* faces,
        unsigned faceCount) const
    {
        return !m_stale && HasShapeFor(vertices, vertexCount, faces, faceCount);
    }
    // The faces or vertices moved; the tree's shape is kept for a refit.
    void MarkStale() { m_stale = true; }
    // The boxes again from the faces as they are now, the face order kept: any order gives the
    // same candidates, the shape only decides how many boxes a pick visits. False, and the tree
    // cleared, when the arrays are others, the faces moved so far that a build is worth it or the
    // tree is not whole yet.
    bool Refit(const RenderableVertex* vertices, unsigned vertexCount, const RenderableFace* faces, unsigned faceCount);
    // Faces whose (slightly grown) boxes the infinite line through a and b crosses, ascending.
    void CollectFacesAlongLine(const Math::Point& a, const Math::Point& b, std::vector<std::uint32_t>& out) const;

private:
    // CollectFacesAlongLine at the tree's stage, on an empty out.
    void CollectFromTree(const Math::Point& a, const Math::Point& b, std::vector<std::uint32_t>& out) const;

    enum class Stage { None, Sides, Cells, Codes, Tree, Whole };
    bool HasShapeFor(const RenderableVertex* vertices, unsigned vertexCount, const RenderableFace* faces,
        unsigned faceCount) const
    {
        return IsBuilt() && vertices == m_vertices && faces == m_faces && vertexCount == m_vertexCount
            && faceCount == m_faceCount;
    }
    struct Node {
        // Left unset: a build writes every field, and a fresh tree's nodes are many.
        Node() {}
        float min[3];
        float max[3];
        // Leaf: first index into m_faceOrder and count > 0; inner: left child, count 0 (right = left + 1).
        std::uint32_t first;
        std::uint32_t count;
    };
    // The steps after Build: the next vertexBudget vertices' cells (or those left); the faces [from, to)
    // placed on the curve, the runs made after the last.
    void MakeCells(std::uint32_t vertexBudget);
    void PlaceFaces(std::uint32_t from, std::uint32_t to);
    // The next faceBudget faces (or those left) into their runs' places; the top of the tree once
    // every face is.
    void SortIntoRuns(std::uint32_t faceBudget);
    // The subtrees of the runs not yet sorted, until about faceBudget faces are; the tree is whole
    // once every run is.
    void BuildRuns(std::uint32_t faceBudget);
    void BuildRun(std::uint32_t node);
    void FinishTree();
    // The leaves under the nodes enter(node) takes, left first.
    template <class Enter, class Leaf>
    void VisitLeaves(const Enter& enter, const Leaf& leaf) const;
    // Before the faces are placed: every face whose corners do not all lie on one side of a plane
    // through the line, added to out in face order.
    void CollectFacesAcrossLine(const float origin[3], const float direction[3], std::vector<std::uint32_t>& out) const;
    // Leaf boxes from the faces' corners (corner(index) gives three floats) widened by growth,
    // inner boxes from their children; the sum of the leaves' extents.
    template <class Corner>
    double FitBoxes(const Corner& corner, float growth);
    // A leaf's box from its faces' codes: the cells of the codes widened by the half extent of the
    // small faces; the corners read only for the faces flagged large. A shuffled mesh's faces lie
    // anywhere in memory, its codes do not.
    void FitLeafFromCodes(const std::uint32_t* codes, Node& node) const;
    // Inner boxes from their children, of the nodes [from, to) from the last.
    void FitInnerBoxes(std::uint32_t from, std::uint32_t to);
    // Every box widened by the margin of the root's extent; what that adds to the leaves' extents.
    double Grow();
    // The box of the cells from low to high along each axis, widened by half and the margin.
    void CellsToBox(const std::uint32_t low[3], const std::uint32_t high[3], const float half[3], Node& node) const;

    Stage m_stage = Stage::None;
    Utils::LargeArray<Node> m_nodes;
    std::uint32_t m_nodeCount = 0;
    Utils::LargeArray<std::uint32_t> m_faceOrder;
    // The leaves in the order of their faces in m_faceOrder, so a refit reads that order straight
    // through; until the tree is whole, the scratch of the runs' sorts.
    Utils::LargeArray<std::uint32_t> m_leavesInFaceOrder;
    std::uint32_t m_leafCount = 0;
    // Each vertex's cell (10 bits an axis, and a flag for a position not finite), until the faces are
    // placed; in the face order's pages or the nodes', which the tree uses later anyway, or in a
    // block of their own.
    std::uint32_t* m_vertexCells = nullptr;
    Utils::LargeArray<std::uint32_t> m_cellArray;
    // Each face's code on the curve (in face order), from the second step until the tree is whole.
    Utils::LargeArray<std::uint32_t> m_codes;
    // While the faces are being placed: how many are, and the faces of each top digit, their cells'
    // lowest and highest (three 16-bit lanes) and the widest spread of a small face's corners.
    std::uint32_t m_placedFaces = 0;
    // How many vertices have their cells, before the faces are placed.
    std::uint32_t m_cellsMade = 0;
    std::vector<std::uint32_t> m_topCounts;
    std::vector<std::uint64_t> m_runLow, m_runHigh;
    std::uint64_t m_smallSpread = 0;
    // The vertices' sides of a pick's line while the faces are placed, half a byte a vertex.
    mutable std::vector<std::uint8_t> m_sides;
    // The faces each worker but the first found across a pick's line.
    mutable std::vector<std::vector<std::uint32_t>> m_sideShares;
    // The runs of one top digit of the codes (a box and the range of m_faceOrder, as a leaf) and
    // their digits, for the picks before the faces are sorted into them.
    std::vector<Node> m_runs;
    std::vector<std::uint16_t> m_runDigits;
    // While the faces are sorted into the runs: where each top digit's next face goes, and how many
    // faces are in.
    std::vector<std::uint32_t> m_runStarts;
    std::uint32_t m_sortedFaces = 0;
    // The tree's leaves that are runs not yet sorted, in the order of their faces, and how many are done.
    std::vector<std::uint32_t> m_unsortedRuns;
    std::size_t m_sortedRunCount = 0;
    std::uint32_t m_topNodeCount = 0;
    float m_growth = 0.0f;
    // Whether the vertices' extent is finite, so that they have cells.
    bool m_grid = false;
    // The curve's grid: its low corner and cells per unit along each axis, and how far the corners
    // of a face not flagged large lie at most from its centre's cell along each axis.
    float m_cellLow[3] = {};
    float m_cellScale[3] = {};
    float m_smallHalf[3] = {};
    const RenderableVertex* m_vertices = nullptr;
    const RenderableFace* m_faces = nullptr;
    unsigned m_vertexCount = 0;
    unsigned m_faceCount = 0;
    bool m_stale = false;
    // How long the last collection of a tree not yet whole took, which the next step leaves to it.
    mutable std::chrono::microseconds m_lastCollect { 0 };
    // The sum of the leaves' extents when built; a refit that exceeds it by far builds again.
    double m_builtLeafExtent = 0.0;
};

} // namespace Zelk::Geometry
