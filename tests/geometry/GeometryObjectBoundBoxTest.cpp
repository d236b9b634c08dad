/*
 * Checks the tree of cells that a geometry object builds over its vertices and faces. Vertices
 * must each end up in one cell, while a face may be listed in several cells when it crosses
 * between them. The helpers walk the finished tree recursively and gather its contents, which the
 * tests compare with a brute-force search or with hand-placed triangles. A mesh edit has to be
 * followed by UpdateAfterMeshChange before CalculateBoundBox, because the tree is cached behind a
 * flag.
 */
#include "GeometryObjectTestScene.h"

#include <gtest/gtest.h>

#include <random>
#include <set>

using namespace GeometryObjectTest;
using Zelk::Math::BoundingBox;

namespace {

// A multiset keeps repeats, so a vertex listed in two cells shows up with a count of 2 and a lost
// one with a count of 0.
void CollectVertices(const BoundingBox& box, std::multiset<int>& out)
{
    out.insert(box.vertices.begin(), box.vertices.end());
    for (const BoundingBox& child : box.children)
        CollectVertices(child, out);
}

// Faces listed in the deepest cells containing the point, and in every cell on the way down.
void CandidateFaces(const BoundingBox& box, const Point& p, std::set<int>& out)
{
    out.insert(box.faces.begin(), box.faces.end());
    for (const BoundingBox& child : box.children) {
        // Each child that contains the point is followed, not just the first, so the candidates
        // from all matching branches are merged.
        if (child.Contains(p))
            CandidateFaces(child, p, out);
    }
}

// Whether the triangle reaches into the cell's interior. A face that only touches the cell's
// boundary belongs to the neighbour that holds it whole, so the boundary is left out.
bool TriangleTouchesBox(const Point& a, const Point& b, const Point& c, const BoundingBox& cell)
{
    const Point inset(1e-3f, 1e-3f, 1e-3f);
    const BoundingBox box(cell.min + inset, cell.max - inset, 0);
    // Samples the triangle at steps of 1/20 in two barycentric weights, 231 points in all: i = j =
    // 0 gives corner a, i = 20 gives b, j = 20 gives c. A sliver of overlap between samples can be
    // missed. That makes the comparison less strict but cannot demand a face that does not reach
    // the cell.
    for (int i = 0; i <= 20; ++i) {
        for (int j = 0; i + j <= 20; ++j) {
            const float u = static_cast<float>(i) / 20.0f, v = static_cast<float>(j) / 20.0f;
            if (box.Contains(a * (1.0f - u - v) + b * u + c * v))
                return true;
        }
    }
    return false;
}

// A cell without children has depth 0, so a depth of 2 means that at least one top cell was split
// again.
int Depth(const BoundingBox& box)
{
    int depth = 0;
    for (const BoundingBox& child : box.children)
        depth = std::max(depth, 1 + Depth(child));
    return depth;
}

// Looks at the cells below the given one and not at that cell itself. A cell counts as empty when
// its own two lists are empty, even if it has children.
bool HasEmptyCell(const BoundingBox& box)
{
    for (const BoundingBox& child : box.children) {
        if ((child.vertices.empty() && child.faces.empty()) || HasEmptyCell(child))
            return true;
    }
    return false;
}

// A bumpy sheet of 2 n^2 triangles about 100 units wide: deep enough to split several levels.
ObjectPtr MakeSheet(unsigned n)
{
    ObjectPtr object = MakeObject();
    SetGrid(*object, n, 100.0f);
    // The fixed seed makes each run use the same sequence of random numbers.
    std::mt19937 random(7);
    std::uniform_real_distribution<float> bump(-3.0f, 3.0f);
    for (unsigned i = 0; i < object->GetVertexCount(); ++i)
        object->GetVertices()[i].position.z = bump(random);
    // The heights are written straight into the vertices, so the object has to be told afterwards
    // that its mesh changed.
    object->UpdateAfterMeshChange();
    return object;
}

} // namespace

TEST(GeometryObjectBoundBox, EveryVertexSitsInExactlyOneCell)
{
    ObjectPtr object = MakeSheet(60);
    object->CalculateBoundBox();
    ASSERT_TRUE(object->IsBoundBoxCalculated());
    const BoundingBox& root = object->GetBoundBox();
    EXPECT_GE(root.children.size(), 1u);
    EXPECT_GE(Depth(root), 2);
    EXPECT_FALSE(HasEmptyCell(root));
    std::multiset<int> all;
    CollectVertices(root, all);
    // The total rules out indices that do not belong to the mesh; the loop below then rules out
    // lost and repeated vertices.
    ASSERT_EQ(all.size(), object->GetVertexCount());
    for (unsigned i = 0; i < object->GetVertexCount(); ++i)
        EXPECT_EQ(all.count(static_cast<int>(i)), 1u) << i;
}

TEST(GeometryObjectBoundBox, CandidateFacesCoverABruteForceSearch)
{
    ObjectPtr object = MakeSheet(40);
    object->CalculateBoundBox();
    const BoundingBox& root = object->GetBoundBox();
    std::mt19937 random(11);
    // Probes reach one unit past the sheet on either side, so some of them may fall outside the
    // cells.
    std::uniform_real_distribution<float> along(-1.0f, 101.0f);
    std::uniform_real_distribution<float> up(-3.0f, 3.0f);
    for (int probe = 0; probe < 200; ++probe) {
        const Point p(along(random), along(random), up(random));
        std::set<int> candidates;
        CandidateFaces(root, p, candidates);
        // Every face that reaches the leaf cell holding p must be among the candidates.
        const BoundingBox* leaf = &root;
        // Walks down to a leaf by taking the first child that holds the probe, and stops when no
        // child does.
        for (bool descended = true; descended;) {
            descended = false;
            for (const BoundingBox& child : leaf->children) {
                if (child.Contains(p)) {
                    leaf = &child;
                    descended = true;
                    break;
                }
            }
        }
        // No top cell holds this probe, so there is no leaf to compare against.
        if (leaf == &root)
            continue;
        for (unsigned f = 0; f < object->GetFaceCount(); ++f) {
            const auto& c = object->GetFaces()[f].indices;
            const auto* v = object->GetVertices();
            if (TriangleTouchesBox(v[c[0]].position, v[c[1]].position, v[c[2]].position, *leaf)) {
                ASSERT_TRUE(candidates.count(static_cast<int>(f)))
                    << "face " << f << " probe " << probe << " leaf " << leaf->min.ToString().toStdString()
                    << " " << leaf->max.ToString().toStdString() << " corners "
                    << v[c[0]].position.ToString().toStdString() << v[c[1]].position.ToString().toStdString()
                    << v[c[2]].position.ToString().toStdString();
            }
        }
    }
}

TEST(GeometryObjectBoundBox, FaceInOneCellIsMovedThereAndSpreadFaceIsCopied)
{
    ObjectPtr object = MakeObject();
    // The box is 0..160 on x: four root cells of 40. The small face lies in the first cell, the long
    // one spans the first two.
    SetMesh(*object,
        { Point(1, 1, 1), Point(2, 1, 1), Point(1, 2, 1), Point(10, 5, 5), Point(70, 5, 5), Point(10, 6, 5),
            Point(160, 160, 160) },
        { { 0, 1, 2 }, { 3, 4, 5 } });
    object->UpdateAfterMeshChange();
    object->CalculateBoundBox();
    const BoundingBox& root = object->GetBoundBox();
    // The small face must have left the root's list once a cell holds it whole. The long face
    // stays in the root's list and is also listed in the cells it reaches.
    EXPECT_EQ(std::count(root.faces.begin(), root.faces.end(), 0), 0);
    EXPECT_EQ(std::count(root.faces.begin(), root.faces.end(), 1), 1);
    int cellsWithSmall = 0, cellsWithLong = 0;
    for (const BoundingBox& child : root.children) {
        cellsWithSmall += static_cast<int>(std::count(child.faces.begin(), child.faces.end(), 0));
        cellsWithLong += static_cast<int>(std::count(child.faces.begin(), child.faces.end(), 1));
    }
    EXPECT_EQ(cellsWithSmall, 1);
    EXPECT_EQ(cellsWithLong, 2);
}

TEST(GeometryObjectBoundBox, EmptyObjectEndsWithoutCells)
{
    ObjectPtr object = MakeObject();
    object->UpdateAfterMeshChange();
    object->CalculateBoundBox();
    // The flag is set even though there was nothing to build, so an empty object counts as done.
    EXPECT_TRUE(object->IsBoundBoxCalculated());
    EXPECT_TRUE(object->GetBoundBox().children.empty());
    EXPECT_TRUE(object->GetBoundBox().vertices.empty());
    EXPECT_TRUE(object->GetBoundBox().faces.empty());
}

TEST(GeometryObjectBoundBox, SmallCellsAreNotSplit)
{
    // 49 faces and 50 vertices in one cell of the root: never subdivided.
    ObjectPtr object = MakeObject();
    std::vector<Point> points;
    std::vector<std::array<unsigned, 3>> faces;
    for (unsigned i = 0; i < 50; ++i)
        points.emplace_back(0.1f * static_cast<float>(i), 0.0f, 0.05f * static_cast<float>(i % 2));
    // The modulo matters for the last face alone: i = 48 gives corners 48, 49 and 0.
    for (unsigned i = 0; i < 49; ++i)
        faces.push_back({ i, i + 1, (i + 2) % 50 });
    // This far vertex widens the box to 100 units. Without it the box would be 4.9 units long and
    // the top cells would cut the row of points apart.
    points.emplace_back(100, 100, 100);
    SetMesh(*object, points, faces);
    object->UpdateAfterMeshChange();
    object->CalculateBoundBox();
    for (const BoundingBox& child : object->GetBoundBox().children)
        EXPECT_TRUE(child.children.empty());
}

TEST(GeometryObjectBoundBox, RebuiltAfterAMeshChange)
{
    ObjectPtr object = MakeSheet(10);
    object->CalculateBoundBox();
    ASSERT_FALSE(object->GetBoundBox().children.empty());
    // A second call with the flag set does nothing, even when the tree was emptied by hand.
    object->SetBoundBoxCalculated(true);
    object->CalculateBoundBox();
    ASSERT_FALSE(object->GetBoundBox().children.empty());

    SetCube(*object, Point(0, 0, 0), Point(5, 5, 5));
    object->UpdateAfterMeshChange();
    // The mesh change must drop the flag, or the next CalculateBoundBox would keep the old sheet's
    // cells.
    EXPECT_FALSE(object->IsBoundBoxCalculated());
    object->CalculateBoundBox();
    std::multiset<int> all;
    CollectVertices(object->GetBoundBox(), all);
    // Just the cube's 8 vertices may remain; indices left over from the sheet would raise the
    // count.
    EXPECT_EQ(all.size(), 8u);
    std::set<int> candidates;
    CandidateFaces(object->GetBoundBox(), Point(2.5f, 2.5f, 0.0f), candidates);
    EXPECT_FALSE(candidates.empty());
}
