/*
 * Builds a triangle mesh around the samples of a value window by cutting a grid of cells into
 * tetrahedra. ExtractVolumeSurface checks its input and runs an Extractor, which writes straight
 * into the caller's surface. Run sweeps the grid upward with two planes of node values and hands
 * cells with mixed corners to Cell, which gets crossing points from EdgeVertex and passes them to
 * AddTriangle. One edge table lasts the whole run, so cells of different rows and layers refer to
 * the same vertices.
 */
#include "zelk/layers/VolumeSurface.h"

#include "zelk/layers/Layer.h"
#include "zelk/layers/LayerContainer.h"
#include "zelk/utils/EdgeIndexTable.h"
#include "zelk/utils/Log.h"
#include "zelk/utils/Progress.h"
#include "zelk/utils/ProgressValueGuard.h"

#include <algorithm>
#include <array>
#include <new>

namespace Zelk::Layers {

namespace {

// The corners of a cell and its six tetrahedra around the diagonal 0-6: the same split in every
// cell, so the faces of neighbouring cells are cut along the same diagonals.
constexpr int kCorner[8][3] = { { 0, 0, 0 }, { 1, 0, 0 }, { 1, 1, 0 }, { 0, 1, 0 }, { 0, 0, 1 }, { 1, 0, 1 }, { 1, 1, 1 },
    { 0, 1, 1 } };
constexpr int kTetrahedra[6][4]
    = { { 0, 5, 1, 6 }, { 0, 1, 2, 6 }, { 0, 2, 3, 6 }, { 0, 3, 7, 6 }, { 0, 7, 4, 6 }, { 0, 4, 5, 6 } };

// Good for one Run: m_edges and m_out keep what it added, so a second would append the same
// triangles again.
class Extractor {
public:
    Extractor(const LayerContainer& volume, std::uint16_t low, std::uint16_t high, int step, VolumeSurface& out,
        Utils::Progress* progress)
        : m_volume(volume), m_low(low), m_high(high), m_step(step), m_out(out), m_progress(progress)
    {
        unsigned w = 0, h = 0, d = 0;
        int bits = 16;
        volume.GetCrossLayerSize(0, w, h, bits, d, false, 0);
        m_size = { int(w), int(h), int(d) };
        // Ten samples at step 4 give 9 / 4 + 1 = 3 nodes, at 0, 4 and 8; sample 9 is not read.
        for (int a = 0; a < 3; ++a)
            m_nodes[a] = m_size[a] == 0 ? 0 : (m_size[a] - 1) / step + 1;
        m_width = w;
        // The pointers are borrowed, so the layers must keep their samples in place until Run
        // ends.
        for (unsigned l = 0; l < d; ++l)
            m_slices.push_back(volume.GetLayer(l)->GetSamples().data());
    }

    bool Run()
    {
        if (m_nodes[0] == 0 || m_nodes[1] == 0 || m_nodes[2] == 0)
            return false;
        // One ring of outside nodes around the grid closes the surface at the box.
        const int layers = m_nodes[2] + 1;
        if (m_progress)
            m_progress->SetRange(0, layers);
        Utils::ProgressValueGuard done(m_progress, layers);
        // Most cells lie wholly inside or outside: each node's value is read once into a plane of
        // the grid, and only the cells whose corners disagree are cut.
        const int rowLength = m_nodes[0] + 2;
        const std::size_t planeSize = std::size_t(rowLength) * std::size_t(m_nodes[1] + 2);
        // A layer of cells touches only node layers k and k + 1, so two planes are enough whatever
        // the depth.
        std::vector<float> below(planeSize), above(planeSize);
        FillPlane(-1, below);
        for (int k = -1; k < m_nodes[2]; ++k) {
            FillPlane(k + 1, above);
            for (int j = -1; j < m_nodes[1]; ++j) {
                const std::size_t row = std::size_t(j + 1) * std::size_t(rowLength);
                const float* rows[4] = { &below[row], &below[row + std::size_t(rowLength)], &above[row],
                    &above[row + std::size_t(rowLength)] };
                for (int i = -1; i < m_nodes[0]; ++i) {
                    const auto c = std::size_t(i + 1);
                    int inside = 0;
                    for (const float* r : rows)
                        inside += int(r[c] > 0.0f) + int(r[c + 1] > 0.0f);
                    if (inside != 0 && inside != 8)
                        Cell(i, j, k);
                }
            }
            below.swap(above);
            // k starts at -1, so with 3 node layers the values run from 1 to 4, ending at layers.
            if (m_progress)
                m_progress->SetValue(k + 2);
        }
        return !m_out.triangles.empty();
    }

private:
    // The values of the nodes of layer k and the ring of outside nodes around them, row by row.
    void FillPlane(int k, std::vector<float>& plane) const
    {
        std::size_t at = 0;
        // i must run fastest, from -1, since Run looks for node (i, j) at (j + 1) * rowLength + i
        // + 1.
        for (int j = -1; j <= m_nodes[1]; ++j)
            for (int i = -1; i <= m_nodes[0]; ++i)
                plane[at++] = Value(i, j, k);
    }

    // Positive inside the window; the half keeps it off zero for whole samples.
    float Value(int i, int j, int k) const
    {
        if (i < 0 || j < 0 || k < 0 || i >= m_nodes[0] || j >= m_nodes[1] || k >= m_nodes[2])
            return -1.0f;
        const std::uint16_t s
            = m_slices[std::size_t(k * m_step)][std::size_t(j * m_step) * m_width + std::size_t(i * m_step)];
        // With a window of 100 to 200, sample 100 gives 0.5 while 99 and 201 give -0.5. When low
        // exceeds high no sample comes out positive, so no surface is found.
        return std::min(float(s) - float(m_low) + 0.5f, float(m_high) + 0.5f - float(s));
    }
    long long NodeKey(int i, int j, int k) const
    {
        // The node's place in the padded grid; adding 1 keeps the ring's nodes from going
        // negative. With 3 nodes per axis, (-1, -1, -1) is 0 and (0, 0, 0) is 1 + 5 + 25 = 31.
        return (long long)(i + 1) + (long long)(j + 1) * (m_nodes[0] + 2)
            + (long long)(k + 1) * (m_nodes[0] + 2) * (m_nodes[1] + 2);
    }
    Math::Point Position(int i, int j, int k) const
    {
        return m_volume.VoxelToVolumePoint(
            Math::Point(float(i * m_step) + 0.5f, float(j * m_step) + 0.5f, float(k * m_step) + 0.5f));
    }

    struct Node {
        int i, j, k;
        float value;
        long long key;
    };

    // One node must be inside and the other outside, in either order: then the divisor is not zero
    // and t stays between 0 and 1. Values 0.5 and -1.5 give t = 0.25.
    std::uint32_t EdgeVertex(const Node& a, const Node& b)
    {
        // Node keys stay far below 2^32, so the pair of them names the edge exactly.
        const auto [index, added] = m_edges.FindOrInsert(
            Utils::EdgeIndexTable::Undirected(std::uint32_t(a.key), std::uint32_t(b.key)), std::uint32_t(m_out.vertices.size()));
        // The size passed above becomes the new edge's index, so exactly one vertex must be
        // appended here.
        if (added) {
            const float t = a.value / (a.value - b.value);
            const Math::Point pa = Position(a.i, a.j, a.k), pb = Position(b.i, b.j, b.k);
            m_out.vertices.emplace_back(pa.x + (pb.x - pa.x) * t, pa.y + (pb.y - pa.y) * t, pa.z + (pb.z - pa.z) * t);
        }
        return index;
    }

    // Wound so that (p1 - p0) x (p2 - p0) points toward the inside.
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c, const Math::Point& inside, const Math::Point& outside)
    {
        if (a == b || b == c || a == c)
            return;
        const Math::Point& p0 = m_out.vertices[a];
        const Math::Point& p1 = m_out.vertices[b];
        const Math::Point& p2 = m_out.vertices[c];
        const float ux = p1.x - p0.x, uy = p1.y - p0.y, uz = p1.z - p0.z;
        const float vx = p2.x - p0.x, vy = p2.y - p0.y, vz = p2.z - p0.z;
        const float nx = uy * vz - uz * vy, ny = uz * vx - ux * vz, nz = ux * vy - uy * vx;
        // Only the sign counts: it tells whether the normal points from the outside centre toward
        // the inside one. Swapping the last two indices turns it round.
        const float dot = nx * (inside.x - outside.x) + ny * (inside.y - outside.y) + nz * (inside.z - outside.z);
        if (dot >= 0.0f)
            m_out.triangles.insert(m_out.triangles.end(), { a, b, c });
        else
            m_out.triangles.insert(m_out.triangles.end(), { a, c, b });
    }

    void Cell(int i, int j, int k)
    {
        Node n[8];
        int inside = 0;
        for (int c = 0; c < 8; ++c) {
            const int x = i + kCorner[c][0], y = j + kCorner[c][1], z = k + kCorner[c][2];
            n[c] = { x, y, z, Value(x, y, z), NodeKey(x, y, z) };
            inside += n[c].value > 0.0f;
        }
        if (inside == 0 || inside == 8)
            return;
        for (const auto& tetrahedron : kTetrahedra) {
            const Node* in[4];
            const Node* out[4];
            int ni = 0, no = 0;
            for (int c : tetrahedron)
                (n[c].value > 0.0f ? in[ni++] : out[no++]) = &n[c];
            if (ni == 0 || no == 0)
                continue;
            // Which side is inside, for the winding: the centres of the inside and outside corners.
            Math::Point ci(0, 0, 0), co(0, 0, 0);
            for (int a = 0; a < ni; ++a) {
                const Math::Point p = Position(in[a]->i, in[a]->j, in[a]->k);
                ci = Math::Point(ci.x + p.x / ni, ci.y + p.y / ni, ci.z + p.z / ni);
            }
            for (int a = 0; a < no; ++a) {
                const Math::Point p = Position(out[a]->i, out[a]->j, out[a]->k);
                co = Math::Point(co.x + p.x / no, co.y + p.y / no, co.z + p.z / no);
            }
            // One corner stands alone, so the surface cuts the three edges that meet there. C++
            // leaves the order of the argument calls open, so vertex numbering may differ between
            // compilers.
            if (ni == 1 || no == 1) {
                const Node* apex = ni == 1 ? in[0] : out[0];
                const Node** others = ni == 1 ? out : in;
                AddTriangle(EdgeVertex(*apex, *others[0]), EdgeVertex(*apex, *others[1]), EdgeVertex(*apex, *others[2]), ci, co);
            } else {
                // Two against two: the four crossing points form a quadrilateral. Neighbours in
                // the order a, b, c, d share a node, which leads round its rim; exchanging c and d
                // would make the two triangles overlap.
                const std::uint32_t a = EdgeVertex(*in[0], *out[0]), b = EdgeVertex(*in[0], *out[1]);
                const std::uint32_t c = EdgeVertex(*in[1], *out[1]), d = EdgeVertex(*in[1], *out[0]);
                AddTriangle(a, b, c, ci, co);
                AddTriangle(a, c, d, ci, co);
            }
        }
    }

    const LayerContainer& m_volume;
    std::uint16_t m_low, m_high;
    int m_step;
    VolumeSurface& m_out;
    Utils::Progress* m_progress;
    std::array<int, 3> m_size {};
    int m_nodes[3] = { 0, 0, 0 };
    std::size_t m_width = 0;
    std::vector<const std::uint16_t*> m_slices;
    Utils::EdgeIndexTable m_edges;
};

} // namespace

bool ExtractVolumeSurface(const LayerContainer& volume, std::uint16_t low, std::uint16_t high, int step,
    VolumeSurface& out, Utils::Progress* progress)
{
    // Cleared before the checks, so a refused call leaves no old mesh or failure flag behind.
    out = VolumeSurface();
    // A step of 0 would divide by zero in Extractor's constructor.
    if (!volume.IsNormalized() || step < 1)
        return false;
    try {
        Extractor extractor(volume, low, high, step, out, progress);
        return extractor.Run();
    } catch (const std::bad_alloc&) {
        Utils::Log("LayerContainer::Create3DObject memory error");
        // Drops the partial mesh. The assignment also resets memoryFailure, so the flag has to be
        // set after it.
        out = VolumeSurface();
        out.memoryFailure = true;
        return false;
    }
}

} // namespace Zelk::Layers
