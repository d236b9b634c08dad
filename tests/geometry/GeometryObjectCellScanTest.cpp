// The cell tree and the hole search against plain scans that test every cell and edge one by one:
// the fast paths must give the same cells, with the same contents in the same order, and the same
// holes.
#include "GeometryObjectTestScene.h"

#include "zelk/geometry/BuildCellTree.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <list>
#include <map>
#include <numeric>
#include <random>

using namespace GeometryObjectTest;
using Zelk::Math::BoundingBox;

namespace {

// The cell-by-cell scan: each cell in turn takes from the parent what it holds.
bool ScanIntoCell(const GeometryObject& object, BoundingBox& parent, BoundingBox& child)
{
    const auto* v = object.GetVertices();
    const auto* f = object.GetFaces();
    // A vertex leaves the parent as soon as a cell takes it. One that lies on the border of two
    // cells therefore goes to whichever cell is scanned first, and the scan order becomes part of
    // the expected result.
    for (auto it = parent.vertices.begin(); it != parent.vertices.end();) {
        if (child.Contains(v[*it].position)) {
            child.vertices.push_back(*it);
            it = parent.vertices.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = parent.faces.begin(); it != parent.faces.end();) {
        const auto& c = f[*it].indices;
        const Point& p0 = v[c[0]].position;
        const Point& p1 = v[c[1]].position;
        const Point& p2 = v[c[2]].position;
        const int inside = int(child.Contains(p0)) + int(child.Contains(p1)) + int(child.Contains(p2));
        // A face with all three corners inside moves out of the parent, so later cells no longer
        // see it.
        if (inside == 3) {
            child.faces.push_back(*it);
            it = parent.faces.erase(it);
            continue;
        }
        // A face that is partly inside, or that may cross the cell with no corner in it, is copied
        // and stays with the parent. Later cells can then list it too: a face with its corners in
        // three different cells ends up in all three and in the parent.
        if (inside > 0 || child.MayIntersectTriangle(p0, p1, p2))
            child.faces.push_back(*it);
        ++it;
    }
    return !child.vertices.empty() || !child.faces.empty();
}

int CellsAlong(float size, float cellSize)
{
    // The count is the whole number of cells that fit, plus one, and at least 4. A size of 100
    // with cells of 40 gives 2 + 1 = 3 and is raised to 4; a size of 300 gives 7 + 1 = 8. Infinite
    // or NaN sizes also give 4. The upper limit keeps the conversion to int within range.
    const double n = std::trunc(static_cast<double>(size) / static_cast<double>(cellSize)) + 1.0;
    if (!std::isfinite(n) || n < 4.0)
        return 4;
    return n > 1.0e6 ? 1000000 : static_cast<int>(n);
}

// Cells are visited with z changing fastest and x slowest, and the children are kept in that
// order. The number is passed by reference and grows just for cells that are kept, so the kept
// cells are numbered without gaps.
void ScanGrid(const GeometryObject& object, BoundingBox& box, const Point& origin, const Point& cell,
    const int n[3], int& number)
{
    for (int ix = 0; ix < n[0]; ++ix)
        for (int iy = 0; iy < n[1]; ++iy)
            for (int iz = 0; iz < n[2]; ++iz) {
                // Each corner is computed from the origin and not by adding up steps, because the
                // bounds are later compared bit for bit and accumulated rounding would differ.
                const Point low = origin
                    + Point(static_cast<float>(ix) * cell.x, static_cast<float>(iy) * cell.y,
                        static_cast<float>(iz) * cell.z);
                box.children.emplace_back(low, low + cell, number);
                // The cell is added first so that it can be filled in place. One that stays empty
                // has taken nothing from the parent, so removing it again leaves no trace.
                if (ScanIntoCell(object, box, box.children.back()))
                    ++number;
                else
                    box.children.pop_back();
            }
}

void ScanSubdivide(const GeometryObject& object, BoundingBox& box, float cellSize, int number, int depth)
{
    // A cell is split when it has at least 50 vertices and at least 50 faces; falling short in
    // either one is enough to stop.
    if (depth == 0 || box.vertices.size() < 50 || box.faces.size() < 50)
        return;
    const Point size = box.max - box.min;
    const int n[3] = { CellsAlong(size.x, cellSize), CellsAlong(size.y, cellSize), CellsAlong(size.z, cellSize) };
    const Point sub(size.x / float(n[0]), size.y / float(n[1]), size.z / float(n[2]));
    // The number is this call's own copy, raised by the grid scan. If it comes in as 10 and three
    // children are kept, they get 10, 11 and 12, and the split of each of those children starts
    // from 13. Siblings therefore reuse the same numbers.
    ScanGrid(object, box, box.min, sub, n, number);
    for (BoundingBox& child : box.children)
        ScanSubdivide(object, child, cellSize * 0.5f, number, depth - 1);
}

// Copies the object's box for its bounds and level and throws the built contents away, so the
// object's bounds must be up to date before the call.
BoundingBox ScanTree(const GeometryObject& object)
{
    BoundingBox root = object.GetBoundBox();
    root.children.clear();
    root.vertices.clear();
    root.faces.clear();
    const unsigned vertexCount = object.GetVertexCount();
    for (unsigned i = 0; i < vertexCount; ++i)
        root.vertices.push_back(int(i));
    for (unsigned f = 0; f < object.GetFaceCount(); ++f) {
        const auto& c = object.GetFaces()[f].indices;
        // Faces that point at a vertex outside the mesh are left out, as their corners could not
        // be read.
        if (c[0] < vertexCount && c[1] < vertexCount && c[2] < vertexCount)
            root.faces.push_back(int(f));
    }
    // The grid is 0.001 wider than the box on each side, so that vertices on the outer faces of
    // the box fall inside a cell. The widening can add a cell: 160.002 / 40 gives 4 + 1 = 5 cells
    // along that axis.
    const Point size = (root.max - root.min) + Point(0.002f, 0.002f, 0.002f);
    const int n[3] = { CellsAlong(size.x, 40.0f), CellsAlong(size.y, 40.0f), CellsAlong(size.z, 40.0f) };
    const Point cell(size.x / float(n[0]), size.y / float(n[1]), size.z / float(n[2]));
    int number = root.level + 1;
    ScanGrid(object, root, root.min - Point(0.001f, 0.001f, 0.001f), cell, n, number);
    // Four levels of splitting are allowed below the top cells, with target sizes of 20, 10, 5 and
    // 2.5.
    for (BoundingBox& child : root.children)
        ScanSubdivide(object, child, 20.0f, number, 4);
    return root;
}

bool SameBits(float a, float b)
{
    // Comparing bytes lets a NaN bound match itself, which == would refuse, and tells 0 from -0.
    return std::memcmp(&a, &b, sizeof a) == 0;
}

void ExpectSameTree(const BoundingBox& expected, const BoundingBox& actual, const std::string& path)
{
    SCOPED_TRACE(path);
    EXPECT_EQ(actual.level, expected.level);
    for (int a = 0; a < 3; ++a) {
        // Reads x, y and z as three consecutive floats starting at x, so this depends on the
        // member order of Point.
        const float* e[2] = { &expected.min.x, &expected.max.x };
        const float* g[2] = { &actual.min.x, &actual.max.x };
        EXPECT_TRUE(SameBits(e[0][a], g[0][a]) && SameBits(e[1][a], g[1][a])) << "bounds along axis " << a;
    }
    EXPECT_EQ(actual.vertices, expected.vertices);
    EXPECT_EQ(actual.faces, expected.faces);
    // Stops here when the counts differ, because the loop below indexes both child lists with the
    // same i.
    ASSERT_EQ(actual.children.size(), expected.children.size());
    for (std::size_t i = 0; i < expected.children.size(); ++i)
        ExpectSameTree(expected.children[i], actual.children[i], path + "/" + std::to_string(i));
}

// The edge table scan: every ordered pair of a face's corners keyed in a map, open edges in a list.
bool ScanHoles(const GeometryObject& object, std::list<std::list<int>>& holes)
{
    // Everything known about one ordered pair of corners. The normal is that of the first face
    // met, and fold is set when a later face points almost the opposite way. For unit normals, a
    // dot product below -0.98 means an angle of more than about 168 degrees.
    struct EdgeRecord {
        bool fold = false;
        int count = 0;
        Zelk::Math::Vector normal;
        std::vector<unsigned> faces;
    };
    std::map<int, std::map<int, EdgeRecord>> table;
    const auto* faces = object.GetFaces();
    for (unsigned i = 0; i < object.GetFaceCount(); ++i) {
        const auto& p = faces[i].indices;
        // Each edge is entered in both directions, so two neighbours meet under the same key
        // whichever way they wind. A face with corners 5, 5, 8 enters 5-8 twice on its own, so
        // that edge reaches a count of 2 without any neighbour.
        const int order[6][2] = { { 0, 1 }, { 1, 0 }, { 1, 2 }, { 2, 1 }, { 2, 0 }, { 0, 2 } };
        for (const auto& o : order) {
            EdgeRecord& record = table[int(p[o[0]])][int(p[o[1]])];
            if (record.count++ == 0)
                record.normal = faces[i].normal;
            else if (faces[i].normal.Dot(record.normal) < -0.98f)
                record.fold = true;
            record.faces.push_back(i);
        }
    }
    bool result = true;
    std::list<std::pair<int, int>> open;
    for (const auto& [a, row] : table)
        for (const auto& [b, record] : row) {
            // An edge counts as closed just when exactly two entries share it and they are not
            // folded onto each other. One entry, three or more, or a fold makes it open.
            if (record.count == 2 && !record.fold)
                continue;
            result = false;
            for (unsigned f : record.faces) {
                const auto& p = faces[f].indices;
                const auto ua = std::uint32_t(a), ub = std::uint32_t(b);
                // Both directions of an open edge come past here, but an entry is added just for a
                // face that winds from a to b. A border edge of a single face is therefore listed
                // once, in that face's own direction. The maps are sorted, so the open edges start
                // out in ascending order.
                if ((p[0] == ua && p[1] == ub) || (p[1] == ua && p[2] == ub) || (p[2] == ua && p[0] == ub))
                    open.emplace_back(a, b);
            }
        }
    // Chains open edges into holes, taking the earliest match in the list each time. For a lone
    // triangle 0, 1, 2 the open edges are 0-1, 1-2 and 2-0, and the hole becomes 0, 1, 2, 0: a
    // closed loop repeats its first vertex at the end.
    while (!open.empty()) {
        holes.emplace_back();
        std::list<int>& hole = holes.back();
        hole.push_back(open.front().first);
        hole.push_back(open.front().second);
        open.pop_front();
        for (bool found = true; found;) {
            found = false;
            for (auto it = open.begin(); it != open.end(); ++it)
                if (it->first == hole.back()) {
                    hole.push_back(it->second);
                    open.erase(it);
                    found = true;
                    break;
                }
        }
        // The first edge may lie in the middle of a chain that does not close, so what leads up to
        // it is added at the front once the tail can grow no further.
        for (bool found = true; found;) {
            found = false;
            for (auto it = open.begin(); it != open.end(); ++it)
                if (it->second == hole.front()) {
                    hole.push_front(it->first);
                    open.erase(it);
                    found = true;
                    break;
                }
        }
    }
    return result;
}

// The result still needs UpdateAfterMeshChange, which both tests call after making the object.
ObjectPtr Bumpy(unsigned n, float size, float bump, unsigned seed)
{
    ObjectPtr object = MakeObject();
    SetGrid(*object, n, size);
    std::mt19937 random(seed);
    std::uniform_real_distribution<float> z(-bump, bump);
    for (unsigned i = 0; i < object->GetVertexCount(); ++i)
        object->GetVertices()[i].position.z = z(random);
    return object;
}

// Triangles of every size thrown into a box, some reaching over many cells, with shared corners.
ObjectPtr Soup(unsigned count, unsigned seed)
{
    std::mt19937 random(seed);
    std::uniform_real_distribution<float> at(-20.0f, 150.0f);
    std::uniform_real_distribution<float> spread(0.0f, 1.0f);
    std::vector<Point> p;
    std::vector<std::array<unsigned, 3>> f;
    for (unsigned i = 0; i < count; ++i) {
        // The order in which the arguments draw their random numbers is up to the compiler, so the
        // exact mesh may differ between builds. The tests do not depend on it, because the
        // expected result is worked out from the same object.
        const Point c(at(random), at(random), at(random) * 0.3f);
        // The sixth power makes most triangles small and a few very large: a draw of 0.5 gives
        // about 1 unit, a draw of 1 about 60.
        const float r = 0.05f + 60.0f * std::pow(spread(random), 6.0f);
        const auto base = unsigned(p.size());
        for (int k = 0; k < 3; ++k)
            p.push_back(c + Point(r * (spread(random) - 0.5f), r * (spread(random) - 0.5f), r * (spread(random) - 0.5f)));
        f.push_back({ base, base + 1, base + 2 });
        // Every seventh step adds a face that shares an edge with its own triangle and a corner,
        // base - 1, with the one before. For 3000 triangles that makes 428 extra faces.
        if (i > 0 && i % 7 == 0)
            f.push_back({ base, base - 1, base + 2 });
    }
    ObjectPtr object = MakeObject();
    SetMesh(*object, p, f);
    return object;
}

// Corners on cell boundaries: a 160 x 80 grid of 5-unit steps ties with the 40- and 20-unit cells.
ObjectPtr OnBoundaries()
{
    ObjectPtr object = MakeObject();
    SetGrid(*object, 32, 160.0f);
    for (unsigned i = 0; i < object->GetVertexCount(); ++i) {
        Point& p = object->GetVertices()[i].position;
        p.y *= 0.5f;
        p.z = (i % 9 == 0) ? 40.0f : 0.0f;
    }
    return object;
}

// A sheet with a broken corner (NaN), a corner at infinity, faces with repeated corners and a face
// folded back on its neighbour.
ObjectPtr Damaged()
{
    ObjectPtr object = Bumpy(30, 90.0f, 2.0f, 5);
    auto* v = object->GetVertices();
    v[17].position.x = std::numeric_limits<float>::quiet_NaN();
    v[400].position.z = std::numeric_limits<float>::infinity();
    auto* f = object->GetFaces();
    f[50].indices[1] = f[50].indices[0];
    // The order of these lines matters. If face 90 has corners a, b, c, it becomes a, b, a first,
    // and face 91 is then built from the changed values as b, a, a.
    f[90].indices[2] = f[90].indices[0];
    f[91].indices[0] = f[90].indices[1];
    f[91].indices[1] = f[90].indices[0];
    f[91].indices[2] = f[90].indices[2];
    return object;
}

// Separate triangles, each given by its corners.
ObjectPtr Triangles(const std::vector<std::array<Point, 3>>& corners)
{
    std::vector<Point> p;
    std::vector<std::array<unsigned, 3>> f;
    for (const auto& t : corners) {
        // The base is read before the corners are added. No vertices are shared between triangles,
        // so in the hole search each one is a hole of its own.
        const auto base = unsigned(p.size());
        p.insert(p.end(), t.begin(), t.end());
        f.push_back({ base, base + 1, base + 2 });
    }
    ObjectPtr object = MakeObject();
    SetMesh(*object, p, f);
    return object;
}

// A few triangles, some long, spread over a box of 2000 units: far more top cells than elements.
ObjectPtr FarApart()
{
    std::mt19937 random(4);
    std::uniform_real_distribution<float> at(0.0f, 2000.0f);
    std::vector<std::array<Point, 3>> corners;
    for (unsigned i = 0; i < 12; ++i) {
        const Point c(at(random), at(random), at(random));
        // Four of the twelve triangles are 90 units long and can reach over several top cells; the
        // others measure 2. A span of 2000 units would give 51 cells along an axis, nearly all of
        // them empty.
        const float r = i % 3 == 0 ? 90.0f : 2.0f;
        corners.push_back({ c, c + Point(r, 0.3f * r, 0.0f), c + Point(0.0f, r, 0.5f * r) });
    }
    return Triangles(corners);
}

// Hundreds of slivers reaching across the middle top cells with no corner in them, beside a few
// small triangles there: those cells get far more faces than have a corner in them.
ObjectPtr Slivers()
{
    std::mt19937 random(8);
    std::uniform_real_distribution<float> at(0.0f, 30.0f);
    std::vector<std::array<Point, 3>> corners;
    for (unsigned i = 0; i < 1600; ++i) {
        const float y = at(random), z = at(random);
        // One triangle in 40 is small, which makes 40 of them, with x between 40 and 71. The other
        // 1560 run from x = 0 to x = 150. With four top cells of 37.5 along x, the long ones have
        // no corner in the two middle cells but still have to be listed there.
        const bool small = i % 40 == 0;
        const float x0 = small ? 40.0f + at(random) : 0.0f, x1 = small ? x0 + 1.0f : 150.0f;
        corners.push_back({ Point(x0, y, z), Point(x1, y + 0.1f, z), Point(x1, y, z + 0.1f) });
    }
    return Triangles(corners);
}

// Holds a function instead of a finished object, so each test gets a fresh mesh that it may
// change.
struct Case {
    const char* name;
    std::function<ObjectPtr()> make;
};

const std::vector<Case>& Cases()
{
    static const std::vector<Case> cases = {
        { "bumpy sheet", [] { return Bumpy(60, 100.0f, 3.0f, 7); } },
        { "tall bumpy sheet", [] { return Bumpy(50, 300.0f, 60.0f, 3); } },
        { "shuffled hills", [] {
             ObjectPtr o = MakeObject();
             SetShuffledHills(*o, 70, 120.0f, 9);
             return o;
         } },
        { "cube", [] {
             ObjectPtr o = MakeObject();
             SetCube(*o, Point(-3, -2, -1), Point(50, 41, 2));
             return o;
         } },
        { "triangle soup", [] { return Soup(3000, 21); } },
        { "corners on cell boundaries", OnBoundaries },
        { "damaged sheet", Damaged },
        { "triangles far apart", FarApart },
        { "slivers across cells", Slivers },
    };
    return cases;
}

} // namespace

TEST(GeometryObjectCellScan, TheCellTreeIsTheOneACellByCellScanBuilds)
{
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.name);
        ObjectPtr object = c.make();
        object->UpdateAfterMeshChange();
        // Clearing the flag forces a new build. It has to come before the reference scan, which
        // takes its bounds from the object's box.
        object->SetBoundBoxCalculated(false);
        object->CalculateBoundBox();
        const BoundingBox expected = ScanTree(*object);
        ExpectSameTree(expected, object->GetBoundBox(), "root");
    }
}

TEST(GeometryObjectCellScan, HolesAreTheOnesAnEdgeTableScanFinds)
{
    // Works on a copy, so the extra case stays out of the shared list.
    std::vector<Case> cases = Cases();
    cases.push_back({ "sheet with punched and touching holes", [] {
        ObjectPtr object = Bumpy(40, 40.0f, 0.5f, 2);
        std::vector<bool> keep(object->GetFaceCount(), true);
        // Three patterns of missing faces: pairs such as 10 and 11, single faces such as 0, 53 and
        // 106, and whole runs of 80 such as 320 to 399.
        for (unsigned f = 0; f < keep.size(); ++f)
            keep[f] = !((f / 2) % 37 == 5 || f % 53 == 0 || (f / 80) % 9 == 4);
        return ObjectPtr(object->CreateObjectFromFaces(keep, true));
    } });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ObjectPtr object = c.make();
        object->UpdateAfterMeshChange();
        std::list<std::list<int>> expected, actual;
        const bool closed = ScanHoles(*object, expected);
        EXPECT_EQ(object->GetMeshHoles(actual), closed);
        // Compares the order of the holes as well as the start and direction of each, not just the
        // set of edges.
        EXPECT_EQ(actual, expected);
    }
}

namespace {

// Lists of a tree built on the shuffled mesh, read back through the shuffle: the same sets as the
// ordered mesh's, and still ascending in the shuffled mesh's own indices.
void ExpectSameTreeThrough(const BoundingBox& ordered, const BoundingBox& shuffled, const std::vector<int>& vertexOf,
    const std::vector<int>& faceOf, const std::string& path)
{
    SCOPED_TRACE(path);
    EXPECT_EQ(shuffled.level, ordered.level);
    EXPECT_TRUE(SameBits(shuffled.min.x, ordered.min.x) && SameBits(shuffled.max.z, ordered.max.z));
    // The lists must be ascending in the shuffled mesh's own numbering. Translating them to the
    // ordered numbering breaks that order, which is why the translated copies are sorted before
    // they are compared.
    EXPECT_TRUE(std::is_sorted(shuffled.vertices.begin(), shuffled.vertices.end()));
    EXPECT_TRUE(std::is_sorted(shuffled.faces.begin(), shuffled.faces.end()));
    std::vector<int> vertices, faces;
    for (const int v : shuffled.vertices)
        vertices.push_back(vertexOf[std::size_t(v)]);
    for (const int f : shuffled.faces)
        faces.push_back(faceOf[std::size_t(f)]);
    std::sort(vertices.begin(), vertices.end());
    std::sort(faces.begin(), faces.end());
    EXPECT_EQ(vertices, ordered.vertices);
    EXPECT_EQ(faces, ordered.faces);
    ASSERT_EQ(shuffled.children.size(), ordered.children.size());
    for (std::size_t i = 0; i < ordered.children.size(); ++i)
        ExpectSameTreeThrough(ordered.children[i], shuffled.children[i], vertexOf, faceOf, path + "/" + std::to_string(i));
}

// Builds into a fresh root instead of the object's cached tree, so the number of threads can be
// chosen. Just the bounds and level are taken from the object, which must have been updated after
// its last mesh change.
BoundingBox BuiltTree(const GeometryObject& object, unsigned workers)
{
    BoundingBox root(object.GetBoundBox().min, object.GetBoundBox().max, object.GetBoundBox().level);
    Zelk::Geometry::BuildCellTree(root, object.GetVertices(), object.GetVertexCount(), object.GetFaces(),
        object.GetFaceCount(), workers);
    return root;
}

} // namespace

// The tree is built from each element's position, whatever the order of the arrays, and the subtrees
// of the top cells on several threads: a hilly sheet in grid order and the same sheet with its
// vertices and faces shuffled give the same cells with the same contents, on one thread and on four.
TEST(GeometryObjectCellScan, AShuffledMeshGetsTheOrderedOnesCellsOnAnyNumberOfThreads)
{
    ObjectPtr ordered = MakeObject();
    SetGrid(*ordered, 120, 160.0f);
    for (unsigned i = 0; i < ordered->GetVertexCount(); ++i) {
        Point& p = ordered->GetVertices()[i].position;
        p.z = 12.0f * std::sin(p.x / 9.0f) * std::cos(p.y / 7.0f);
    }
    ordered->UpdateAfterMeshChange();

    std::mt19937 random(11);
    std::vector<int> vertexOf(ordered->GetVertexCount()), faceOf(ordered->GetFaceCount());
    std::iota(vertexOf.begin(), vertexOf.end(), 0);
    std::iota(faceOf.begin(), faceOf.end(), 0);
    std::shuffle(vertexOf.begin(), vertexOf.end(), random);
    std::shuffle(faceOf.begin(), faceOf.end(), random);
    // The inverse of vertexOf, which gives the old index for a new place. If vertexOf is 2, 0, 1,
    // then placeOf is 1, 2, 0. Faces hold old indices and need this direction.
    std::vector<unsigned> placeOf(vertexOf.size());
    for (std::size_t v = 0; v < vertexOf.size(); ++v)
        placeOf[std::size_t(vertexOf[v])] = unsigned(v);
    std::vector<Point> p;
    for (const int v : vertexOf)
        p.push_back(ordered->GetVertices()[v].position);
    std::vector<std::array<unsigned, 3>> f;
    for (const int face : faceOf) {
        const auto& c = ordered->GetFaces()[face].indices;
        // The corners keep their order within the face, so each triangle stays the same and just
        // its numbering changes.
        f.push_back({ placeOf[c[0]], placeOf[c[1]], placeOf[c[2]] });
    }
    ObjectPtr shuffled = MakeObject();
    SetMesh(*shuffled, p, f);
    shuffled->UpdateAfterMeshChange();

    const BoundingBox one = BuiltTree(*ordered, 1);
    // Makes sure there are several top cells and that the first one is split further; otherwise
    // the threads would have no subtrees to share out and the comparison would prove little.
    ASSERT_GE(one.children.size(), 8u);
    ASSERT_FALSE(one.children[0].children.empty());
    // The one-thread tree of the ordered mesh is the reference for all three comparisons, so a
    // difference in the last two can be told apart as one of threading or of element order.
    ExpectSameTree(one, BuiltTree(*ordered, 4), "ordered, four threads");
    ExpectSameTreeThrough(one, BuiltTree(*shuffled, 4), vertexOf, faceOf, "shuffled, four threads");
    ExpectSameTreeThrough(one, BuiltTree(*shuffled, 1), vertexOf, faceOf, "shuffled, one thread");
}
