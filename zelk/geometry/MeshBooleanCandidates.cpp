// Face box trees of the two operands and the crossing-candidate search on the thread pool.
#include "zelk/geometry/BooleanCrossingCandidatesJob.h"
#include "zelk/geometry/MeshBoolean.h"

#include "zelk/math/BoxGrid.h"
#include "zelk/utils/ProcessUtils.h"

#include <QMutexLocker>
#include <QThread>
#include <QThreadPool>

#include <algorithm>
#include <cmath>

namespace Zelk::Geometry {

namespace {

// Builds a tree of boxes over each operand's faces and then searches the two trees against each
// other in parallel for face pairs that may cross. PrepareBoxTree lays a grid over the root and
// SplitBox refines crowded boxes, both through DistributeFaces. StartCrossingCandidatesJobs needs
// both trees finished; it precomputes face planes and bounds, hands out boxes of one tree to jobs
// and waits. Results are gathered in m_crossingCandidates through MergeCandidates, under a mutex.
constexpr double kRootCellSize = 40.0;
constexpr std::size_t kSplitFaceCount = 50;

} // namespace

void MeshBoolean::DistributeFaces(Math::BoundingBoxD& box, const int count[3], const double cell[3], int& number)
{
    // Copied, so the grid corners do not depend on box while its children are being built.
    const Math::PointD origin = box.min;
    Math::DistributeIntoGrid(
        box, count,
        [&](int i, int j, int k, int level) {
            const Math::PointD corner(origin.x + i * cell[0], origin.y + j * cell[1], origin.z + k * cell[2]);
            Math::BoundingBoxD child(
                corner, Math::PointD(corner.x + cell[0], corner.y + cell[1], corner.z + cell[2]), level);
            // Growing each cell by the tolerance makes neighbours overlap slightly, so a face
            // lying on a cell wall is not lost to rounding.
            child.Expand(m_tolerance);
            return child;
        },
        [&](int) -> const Math::PointD& { return origin; },
        [&](int f, int k) -> const Math::PointD& {
            return Position(m_faces[static_cast<std::size_t>(f)].Vertex(k));
        },
        number);
}

void MeshBoolean::PrepareBoxTree(BooleanOperandRange& range)
{
    Math::BoundingBoxD& root = range.boxTree;
    // A tree that already has children is kept as it is, so a range is divided only once.
    if (!root.children.empty())
        return;
    root.Expand(m_tolerance);
    root.children.clear();
    root.vertices.clear();
    root.faces.clear();
    const Math::PointD size = root.max - root.min;
    const double extent[3] = { size.x, size.y, size.z };
    int count[3];
    double cell[3];
    for (int a = 0; a < 3; ++a) {
        // Gives one cell more than the whole number of root cells that fit, so a cell stays below
        // 40 and count is never zero, even for a flat box. An extent of 100 gives 3 cells of 33.3,
        // and an extent of 0 gives one cell of size 0.
        count[a] = 1 - static_cast<int>(std::trunc(extent[a] / -kRootCellSize));
        cell[a] = extent[a] / count[a];
    }
    for (std::uint32_t f = range.firstFace; f < range.firstFace + range.faceCount; ++f)
        if (!m_faces[f].removed)
            root.faces.push_back(static_cast<int>(f));
    int number = root.level + 1;
    DistributeFaces(root, count, cell, number);
    // Once divided, a box passes its faces on to its children, so face lists remain only on boxes
    // without children.
    if (!root.children.empty())
        root.faces.clear();
    for (Math::BoundingBoxD& child : root.children)
        SplitBox(child, kRootCellSize / 2.0, number, 4);
}

// Divides a box again with cells half as large at each level, until it holds fewer than 50 faces
// or depth runs out. From PrepareBoxTree the cell sizes are 20, 10, 5 and 2.5 at most. The depth
// limit also ends the recursion where many faces share one spot and no grid can separate them.
void MeshBoolean::SplitBox(Math::BoundingBoxD& box, double cellSize, int& number, int depth)
{
    if (depth == 0 || box.faces.size() < kSplitFaceCount)
        return;
    const Math::PointD size = box.max - box.min;
    const double extent[3] = { size.x, size.y, size.z };
    int count[3];
    double cell[3];
    for (int a = 0; a < 3; ++a) {
        count[a] = static_cast<int>(std::trunc(extent[a] / cellSize)) + 1;
        cell[a] = extent[a] / count[a];
    }
    DistributeFaces(box, count, cell, number);
    if (!box.children.empty())
        box.faces.clear();
    for (Math::BoundingBoxD& child : box.children)
        SplitBox(child, cellSize / 2.0, number, depth - 1);
}

void MeshBoolean::StartCrossingCandidatesJobs()
{
    const Math::BoundingBoxD& rootA = m_operandRange[0].boxTree;
    const Math::BoundingBoxD& rootB = m_operandRange[1].boxTree;
    // Cleared before the overlap test, so operands that lie apart leave an empty result and not
    // that of an earlier run.
    m_crossingCandidates.clear();
    const bool overlap = rootA.min.x <= rootB.max.x && rootB.min.x <= rootA.max.x && rootA.min.y <= rootB.max.y
        && rootB.min.y <= rootA.max.y && rootA.min.z <= rootB.max.z && rootB.min.z <= rootA.max.z;
    if (!overlap)
        return;
    const auto weigh = [](const Math::BoundingBoxD& root) {
        int weight = 0;
        for (const Math::BoundingBoxD& child : root.children)
            for (const Math::BoundingBoxD& grandchild : child.children)
                weight += static_cast<int>(grandchild.children.size());
        return weight;
    };
    // The tree with more boxes three levels down is the one cut into jobs, as it yields more
    // pieces; on a tie it is the second operand. The job receives !splitA so that it can tell
    // which operand its boxes come from.
    const bool splitA = weigh(rootA) > weigh(rootB);
    const Math::BoundingBoxD& split = splitA ? rootA : rootB;
    const Math::BoundingBoxD& other = splitA ? rootB : rootA;
    // Filled completely before any job starts, so the jobs can share it without locking. Entries
    // of removed faces keep their default values, which holds the index equal to the face number.
    m_faceBounds.assign(m_faces.size(), FaceBound {});
    for (std::size_t f = 0; f < m_faces.size(); ++f) {
        const BooleanFace& face = m_faces[f];
        if (face.removed)
            continue;
        const Math::PointD& p0 = Position(face.Vertex(0));
        const Math::PointD& p1 = Position(face.Vertex(1));
        const Math::PointD& p2 = Position(face.Vertex(2));
        Math::VectorD n = Math::VectorD(p1.x - p0.x, p1.y - p0.y, p1.z - p0.z).Cross(Math::VectorD(p2.x - p0.x, p2.y - p0.y, p2.z - p0.z));
        n.Normalize();
        FaceBound& bound = m_faceBounds[f];
        bound.normal[0] = n.x;
        bound.normal[1] = n.y;
        bound.normal[2] = n.z;
        // With this sign, normal · p + offset is the signed distance of a point p from the face
        // plane.
        bound.offset = -(n.x * p0.x + n.y * p0.y + n.z * p0.z);
        bound.min[0] = std::min({ p0.x, p1.x, p2.x });
        bound.min[1] = std::min({ p0.y, p1.y, p2.y });
        bound.min[2] = std::min({ p0.z, p1.z, p2.z });
        bound.max[0] = std::max({ p0.x, p1.x, p2.x });
        bound.max[1] = std::max({ p0.y, p1.y, p2.y });
        bound.max[2] = std::max({ p0.z, p1.z, p2.z });
    }
    // Jobs cover the boxes two levels down, or deeper until there are enough pieces for the pool;
    // a shallow tree (small operands) is covered from the deepest level it has.
    const int threads = m_threadCount > 0 ? m_threadCount : 2 * static_cast<int>(Utils::GetUsableCoreCount());
    std::vector<const Math::BoundingBoxD*> nodes { &split };
    for (int level = 0; level < 6; ++level) {
        if (level >= 2 && nodes.size() >= static_cast<std::size_t>(8 * threads))
            break;
        std::vector<const Math::BoundingBoxD*> deeper;
        for (const Math::BoundingBoxD* node : nodes) {
            // A box without children is carried along unchanged, so the list still covers the
            // whole tree at every level. With 16 threads, descent goes on past the second level
            // until there are 128 boxes, no level adds any, or six levels are done.
            if (node->children.empty())
                deeper.push_back(node);
            else
                for (const Math::BoundingBoxD& child : node->children)
                    deeper.push_back(&child);
        }
        if (deeper.size() == nodes.size())
            break;
        nodes.swap(deeper);
    }

    m_threadPool->setMaxThreadCount(threads);
    for (const Math::BoundingBoxD* node : nodes)
        m_threadPool->start(new BooleanCrossingCandidatesJob(this, node, &other, !splitA), 0);
    // The jobs hold pointers into both trees and to this object, so nothing may change until they
    // are done. After the wait, the candidates can be read without the mutex.
    m_threadPool->waitForDone(-1);
    // Jobs finish in any order and may report the same pair from different boxes. Sorting brings
    // equal pairs together for unique and makes the result independent of thread timing.
    std::sort(m_crossingCandidates.begin(), m_crossingCandidates.end());
    m_crossingCandidates.erase(std::unique(m_crossingCandidates.begin(), m_crossingCandidates.end()),
        m_crossingCandidates.end());
}

void MeshBoolean::MergeCandidates(const std::vector<FacePair>& pairs)
{
    // Called with a whole batch of pairs, so the lock is taken once per batch and not once per
    // pair.
    QMutexLocker lock(&m_mutex);
    m_crossingCandidates.insert(m_crossingCandidates.end(), pairs.begin(), pairs.end());
}

} // namespace Zelk::Geometry
