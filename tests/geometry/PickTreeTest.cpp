#include "SceneTestItems.h"

#include "zelk/geometry/PickTree.h"
#include "zelk/math/PickScreenTriangle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>
#include <limits>
#include <random>

using namespace SceneTest;
using Zelk::Math::Matrix;
using Zelk::Math::Point;

namespace {

// A sphere of 2 * rings * segments faces, big enough for the tree to be used.
void MakeSphere(TestItem& item, unsigned rings, unsigned segments, float r)
{
    ASSERT_TRUE(item.CreateVertices((rings + 1) * segments));
    ASSERT_TRUE(item.CreateFaces(2 * rings * segments));
    for (unsigned j = 0; j <= rings; ++j)
        for (unsigned i = 0; i < segments; ++i) {
            const double theta = 3.14159265358979 * j / rings, phi = 2 * 3.14159265358979 * i / segments;
            item.GetVertices()[j * segments + i].position = Point(float(r * std::sin(theta) * std::cos(phi)),
                float(r * std::sin(theta) * std::sin(phi)), float(r * std::cos(theta)));
        }
    unsigned k = 0;
    for (unsigned j = 0; j < rings; ++j)
        for (unsigned i = 0; i < segments; ++i) {
            const std::uint32_t a = j * segments + i, b = j * segments + (i + 1) % segments;
            auto* f = item.GetFaces();
            f[k].indices[0] = a, f[k].indices[1] = a + segments, f[k].indices[2] = b + segments, ++k;
            f[k].indices[0] = a, f[k].indices[1] = b + segments, f[k].indices[2] = b, ++k;
        }
}

// Every face in order, the pick's definition.
bool PickEveryFace(const TestItem& item, float x, float y, const Matrix& m, unsigned& face, Point& at)
{
    float depth = 1e30f;
    bool found = false;
    for (unsigned i = 0; i < item.GetFaceCount(); ++i) {
        const auto& f = item.GetFaces()[i];
        Point hit;
        if (Zelk::Math::PickScreenTriangle(item.GetVertices()[f.indices[0]].position * m,
                item.GetVertices()[f.indices[1]].position * m, item.GetVertices()[f.indices[2]].position * m, x, y,
                depth, hit)) {
            depth = hit.z, face = i, at = hit, found = true;
        }
    }
    return found;
}

// The item's pick against the test of every face at one screen point; true when both meet the mesh.
bool PicksAsEveryFace(TestItem& item, float x, float y, const Matrix& m)
{
    unsigned expectedFace = 0;
    Point expectedAt;
    const bool expected = PickEveryFace(item, x, y, m, expectedFace, expectedAt);
    float depth = 1e30f;
    Zelk::Geometry::Renderable::PickHit hit;
    const bool found = item.PickPoint(x, y, depth, m, hit, [](const Point&) { return true; });
    EXPECT_EQ(found, expected);
    if (!found || !expected)
        return false;
    EXPECT_EQ(hit.faceIndex, expectedFace);
    EXPECT_NEAR(depth, expectedAt.z, 1e-6f);
    return true;
}

Matrix ViewMatrix(bool perspective, float yaw, float pitch)
{
    Matrix m;
    if (perspective) {
        // A frustum as the views use, looking along +z.
        const double n = 1.0, f = 50.0, t = 0.3;
        m[0] = n / t, m[5] = n / t, m[10] = (f + n) / (f - n), m[11] = 1.0, m[14] = -2.0 * f * n / (f - n), m[15] = 0;
    } else {
        m.Scale(0.05f, 0.05f, 0.05f);
    }
    m.Translate(0.0f, 0.0f, 40.0f);
    m.RotateY(yaw);
    m.RotateX(pitch);
    return m;
}

// The tree's build takes one piece a step while it lives, as on a slow machine.
class OnePieceAStep {
public:
    OnePieceAStep() : m_was(Zelk::Geometry::PickTree::SetStepTime(std::chrono::microseconds(0))) {}
    ~OnePieceAStep() { Zelk::Geometry::PickTree::SetStepTime(m_was); }

private:
    const std::chrono::microseconds m_was;
};

} // namespace

// Every face's copies share one centre, more of them than a leaf holds.
void RepeatFaces(TestItem& item, unsigned copies)
{
    const std::vector<Zelk::Geometry::RenderableFace> once(item.GetFaces(), item.GetFaces() + item.GetFaceCount());
    ASSERT_TRUE(item.CreateFaces(static_cast<unsigned>(once.size()) * copies));
    for (unsigned c = 0; c < copies; ++c)
        for (std::size_t i = 0; i < once.size(); ++i)
            item.GetFaces()[i * copies + c] = once[i];
}

// One large face far off beside the mesh: the rest are small beside the extent, a cell or so of
// the tree's curve each, and take their boxes from their cells.
void AddFarFace(TestItem& item)
{
    const std::vector<Zelk::Geometry::RenderableVertex> vertices(item.GetVertices(), item.GetVertices() + item.GetVertexCount());
    const std::vector<Zelk::Geometry::RenderableFace> faces(item.GetFaces(), item.GetFaces() + item.GetFaceCount());
    const auto v = static_cast<std::uint32_t>(vertices.size());
    ASSERT_TRUE(item.CreateVertices(v + 3));
    ASSERT_TRUE(item.CreateFaces(static_cast<unsigned>(faces.size()) + 1));
    std::copy(vertices.begin(), vertices.end(), item.GetVertices());
    std::copy(faces.begin(), faces.end(), item.GetFaces());
    item.GetVertices()[v].position = Point(400.0f, 400.0f, 300.0f);
    item.GetVertices()[v + 1].position = Point(700.0f, 400.0f, 300.0f);
    item.GetVertices()[v + 2].position = Point(400.0f, 700.0f, 320.0f);
    auto& far = item.GetFaces()[faces.size()];
    far.indices[0] = v, far.indices[1] = v + 1, far.indices[2] = v + 2;
}

// Thousands of faces of one place, a large triangle: one run through every digit of the sort.
void MakeEveryFaceAlike(TestItem& item)
{
    MakeSphere(item, 48, 96, 10.0f);
    item.GetVertices()[0].position = Point(-15.0f, -15.0f, 1.0f);
    item.GetVertices()[1].position = Point(15.0f, -15.0f, -1.0f);
    item.GetVertices()[2].position = Point(0.0f, 15.0f, 0.0f);
    for (unsigned i = 0; i < item.GetFaceCount(); ++i) {
        auto& f = item.GetFaces()[i];
        f.indices[0] = 0, f.indices[1] = 1, f.indices[2] = 2;
    }
}

// The vertices and the faces in new orders, as some scanners write them; the faces' corners keep
// their order. faceFrom[i] is the face of the first mesh that face i now is.
void ShuffleMesh(TestItem& item, unsigned seed, std::vector<unsigned>& faceFrom)
{
    std::mt19937 random(seed);
    const unsigned vertexCount = item.GetVertexCount(), faceCount = item.GetFaceCount();
    std::vector<unsigned> vertexFrom(vertexCount), vertexTo(vertexCount);
    for (unsigned i = 0; i < vertexCount; ++i)
        vertexFrom[i] = i;
    std::shuffle(vertexFrom.begin(), vertexFrom.end(), random);
    for (unsigned i = 0; i < vertexCount; ++i)
        vertexTo[vertexFrom[i]] = i;
    const std::vector<Zelk::Geometry::RenderableVertex> vertices(item.GetVertices(), item.GetVertices() + vertexCount);
    for (unsigned i = 0; i < vertexCount; ++i)
        item.GetVertices()[i] = vertices[vertexFrom[i]];
    faceFrom.resize(faceCount);
    for (unsigned i = 0; i < faceCount; ++i)
        faceFrom[i] = i;
    std::shuffle(faceFrom.begin(), faceFrom.end(), random);
    const std::vector<Zelk::Geometry::RenderableFace> faces(item.GetFaces(), item.GetFaces() + faceCount);
    for (unsigned i = 0; i < faceCount; ++i) {
        item.GetFaces()[i] = faces[faceFrom[i]];
        for (auto& index : item.GetFaces()[i].indices)
            index = vertexTo[index];
    }
}

TEST(PickTreeTest, TreePickFindsWhatATestOfEveryFaceFinds)
{
    const struct {
        const char* name;
        std::function<void(TestItem&)> make;
    } meshes[] = {
        { "sphere", [](TestItem& item) { MakeSphere(item, 48, 96, 10.0f); } },
        { "faces of one centre", [](TestItem& item) {
             MakeSphere(item, 12, 24, 10.0f);
             RepeatFaces(item, 12);
         } },
        { "flat disc", [](TestItem& item) {
             MakeSphere(item, 48, 96, 10.0f);
             for (unsigned i = 0; i < item.GetVertexCount(); ++i)
                 item.GetVertices()[i].position.z = 0.0f;
         } },
        // Neighbours far apart in the arrays: the order comes from the sort alone.
        { "faces shuffled", [](TestItem& item) {
             MakeSphere(item, 48, 96, 10.0f);
             std::shuffle(item.GetFaces(), item.GetFaces() + item.GetFaceCount(), std::mt19937(3));
         } },
        { "small faces beside a far one", [](TestItem& item) {
             MakeSphere(item, 48, 96, 10.0f);
             AddFarFace(item);
         } },
        { "small faces shuffled beside a far one", [](TestItem& item) {
             MakeSphere(item, 48, 96, 10.0f);
             AddFarFace(item);
             std::vector<unsigned> faceFrom;
             ShuffleMesh(item, 5, faceFrom);
         } },
        { "every face alike", [](TestItem& item) { MakeEveryFaceAlike(item); } },
    };
    for (const auto& mesh : meshes) {
        SCOPED_TRACE(mesh.name);
        TestItem item;
        mesh.make(item);
        ASSERT_GE(item.GetFaceCount(), 4096u);
        std::mt19937 random(7);
        std::uniform_real_distribution<float> screen(-0.6f, 0.6f), angle(-180.0f, 180.0f);
        int hits = 0;
        for (bool perspective : { false, true }) {
            for (int trial = 0; trial < 200; ++trial) {
                SCOPED_TRACE(testing::Message() << perspective << " " << trial);
                const Matrix m = ViewMatrix(perspective, angle(random), angle(random));
                const float x = screen(random), y = screen(random);
                hits += PicksAsEveryFace(item, x, y, m);
            }
        }
        EXPECT_GT(hits, 50) << "many screen points meet the mesh";
    }
}

// A new mesh's tree is made in steps, a pick each, here one piece a step: the vertices' extent with
// the faces tested by the sides of the line, the vertices' cells, half the faces' codes, the rest,
// half the faces sorted into their runs, the rest with the top of the tree, half the runs'
// subtrees, the rest, the whole tree. Each step on meshes whose cells are out of the
// ordinary: a flat one (one axis without cells) seen along that axis and across, small faces
// beside a far one, one face over and over, a vertex without a position.
TEST(PickTreeTest, EveryStepOfANewTreePicksWhatATestOfEveryFaceFinds)
{
    const OnePieceAStep onePiece;
    const struct {
        const char* name;
        std::function<void(TestItem&, int)> make;
    } meshes[] = {
        { "sphere, faces shuffled every other time", [](TestItem& item, int trial) {
             MakeSphere(item, 48, 96, 10.0f);
             if (trial % 2)
                 std::shuffle(item.GetFaces(), item.GetFaces() + item.GetFaceCount(), std::mt19937(trial));
         } },
        { "flat disc", [](TestItem& item, int) {
             MakeSphere(item, 48, 96, 10.0f);
             for (unsigned i = 0; i < item.GetVertexCount(); ++i)
                 item.GetVertices()[i].position.z = 0.0f;
         } },
        { "small faces shuffled beside a far one", [](TestItem& item, int trial) {
             MakeSphere(item, 48, 96, 10.0f);
             AddFarFace(item);
             std::vector<unsigned> faceFrom;
             ShuffleMesh(item, 5 + trial, faceFrom);
         } },
        { "every face alike", [](TestItem& item, int) { MakeEveryFaceAlike(item); } },
        { "a vertex not finite", [](TestItem& item, int) {
             MakeSphere(item, 48, 96, 10.0f);
             item.GetVertices()[1000].position.x = std::numeric_limits<float>::quiet_NaN();
         } },
    };
    std::mt19937 random(11);
    std::uniform_real_distribution<float> screen(-0.6f, 0.6f), angle(-180.0f, 180.0f);
    for (const auto& mesh : meshes) {
        SCOPED_TRACE(mesh.name);
        int hits = 0;
        for (int trial = 0; trial < 40; ++trial) {
            TestItem item;
            mesh.make(item, trial);
            for (int step = 0; step < 9; ++step) {
                SCOPED_TRACE(testing::Message() << "mesh " << trial << ", pick " << step);
                // Every third mesh straight along z, the flat disc's axis without cells.
                const bool straight = trial % 3 == 0;
                const Matrix m = ViewMatrix(step % 2 == 1, straight ? 0.0f : angle(random), straight ? 0.0f : angle(random));
                float x = screen(random), y = screen(random);
                // Every other pick right at a vertex: at the edge of its faces' boxes.
                if (step % 2 == 0) {
                    const Point at = item.GetVertices()[random() % item.GetVertexCount()].position * m;
                    x = at.x, y = at.y;
                }
                hits += PicksAsEveryFace(item, x, y, m);
            }
        }
        EXPECT_GT(hits, 30) << "many screen points meet the mesh";
    }
}

// The first picks of a large mesh, before its faces are placed, test them on every core the
// process may run on (up to four), each core a share of the faces: a pick at the middle of the
// faces on either side of each place where the shares may part finds what a test of every face finds.
TEST(PickTreeTest, TheFirstPicksOfALargeMeshFindWhatATestOfEveryFaceFinds)
{
    const OnePieceAStep onePiece;
    TestItem item;
    MakeSphere(item, 256, 512, 10.0f); // 262,144 faces: enough for the shares
    const unsigned n = item.GetFaceCount();
    const Matrix m = ViewMatrix(false, 30.0f, 20.0f);
    int hits = 0;
    for (const unsigned cut : { n / 4, n / 2, 3 * n / 4 }) {
        for (const unsigned face : { cut - 1, cut }) {
            SCOPED_TRACE(face);
            const auto& c = item.GetFaces()[face].indices;
            const Point centre = (item.GetVertices()[c[0]].position + item.GetVertices()[c[1]].position
                                     + item.GetVertices()[c[2]].position)
                * (1.0f / 3.0f);
            const Point at = centre * m;
            hits += PicksAsEveryFace(item, at.x, at.y, m);
        }
    }
    EXPECT_EQ(hits, 6) << "every face's middle meets the mesh";
}

// A mesh in grid order and the same mesh shuffled pick the same face at the same point at every
// step of their trees.
TEST(PickTreeTest, AShuffledMeshPicksTheFacesOfTheOrderedOne)
{
    const OnePieceAStep onePiece;
    for (bool farFace : { false, true }) {
        SCOPED_TRACE(farFace ? "small faces beside a far one" : "sphere");
        TestItem ordered, shuffled;
        MakeSphere(ordered, 48, 96, 10.0f);
        MakeSphere(shuffled, 48, 96, 10.0f);
        if (farFace) {
            AddFarFace(ordered);
            AddFarFace(shuffled);
        }
        std::vector<unsigned> faceFrom;
        ShuffleMesh(shuffled, 9, faceFrom);
        std::mt19937 random(13);
        std::uniform_real_distribution<float> screen(-0.6f, 0.6f), angle(-180.0f, 180.0f);
        int hits = 0;
        for (int step = 0; step < 40; ++step) {
            SCOPED_TRACE(step);
            const Matrix m = ViewMatrix(step % 2 == 1, angle(random), angle(random));
            const float x = screen(random), y = screen(random);
            Zelk::Geometry::Renderable::PickHit a, b;
            float depthA = 1e30f, depthB = 1e30f;
            const bool foundA = ordered.PickPoint(x, y, depthA, m, a, [](const Point&) { return true; });
            const bool foundB = shuffled.PickPoint(x, y, depthB, m, b, [](const Point&) { return true; });
            ASSERT_EQ(foundA, foundB);
            if (!foundA)
                continue;
            ++hits;
            EXPECT_EQ(faceFrom[b.faceIndex], a.faceIndex);
            EXPECT_EQ(depthA, depthB);
            EXPECT_TRUE(a.position == b.position);
        }
        EXPECT_GT(hits, 5) << "many screen points meet the mesh";
    }
}

TEST(PickTreeTest, MovedVerticesArePickedWhereTheyAreNow)
{
    TestItem item;
    MakeSphere(item, 48, 96, 10.0f);
    const Matrix m = ViewMatrix(false, 0.0f, 0.0f);
    float depth = 1e30f;
    Zelk::Geometry::Renderable::PickHit hit;
    const auto any = [](const Point&) { return true; };
    ASSERT_TRUE(item.PickPoint(0.0f, 0.0f, depth, m, hit, any));
    // The sphere moves away from the centre of the screen; the next pick must not use the old tree.
    for (unsigned i = 0; i < item.GetVertexCount(); ++i)
        item.GetVertices()[i].position.x += 100.0f;
    item.InvalidatePickTree();
    depth = 1e30f;
    EXPECT_FALSE(item.PickPoint(0.0f, 0.0f, depth, m, hit, any));
    depth = 1e30f;
    EXPECT_TRUE(item.PickPoint(5.0f, 0.0f, depth, m, hit, any));
}

TEST(PickTreeTest, ReplacedArraysRebuildTheTree)
{
    TestItem item;
    MakeSphere(item, 48, 96, 10.0f);
    const Matrix m = ViewMatrix(false, 0.0f, 0.0f);
    const auto any = [](const Point&) { return true; };
    float depth = 1e30f;
    Zelk::Geometry::Renderable::PickHit hit;
    ASSERT_TRUE(item.PickPoint(0.0f, 0.0f, depth, m, hit, any));
    MakeSphere(item, 48, 96, 1.0f);
    depth = 1e30f;
    EXPECT_FALSE(item.PickPoint(0.2f, 0.0f, depth, m, hit, any)) << "the small sphere is not under x = 0.2";
    depth = 1e30f;
    EXPECT_TRUE(item.PickPoint(0.01f, 0.0f, depth, m, hit, any));
}

// After an edit in place the tree is fitted to the mesh again, or built again where the edit
// scattered the faces of its leaves; either way every pick finds what a test of every face finds.
TEST(PickTreeTest, EditsInPlacePickWhatATestOfEveryFaceFinds)
{
    struct Edit {
        const char* name;
        void (*apply)(TestItem&);
    };
    const Edit edits[] = {
        { "a bump on one side",
            [](TestItem& item) {
                for (unsigned i = 0; i < item.GetVertexCount(); ++i) {
                    Point& p = item.GetVertices()[i].position;
                    if (p.x > 6.0f)
                        p.x += 1.5f;
                }
            } },
        { "the whole mesh scaled and shifted",
            [](TestItem& item) {
                for (unsigned i = 0; i < item.GetVertexCount(); ++i) {
                    Point& p = item.GetVertices()[i].position;
                    p = Point(p.x * 1.3f + 2.0f, p.y * 0.7f, p.z - 3.0f);
                }
            } },
        { "faces rewired across the sphere",
            [](TestItem& item) {
                auto* faces = item.GetFaces();
                const unsigned count = item.GetFaceCount();
                for (unsigned i = 0; i < count / 2; i += 3)
                    std::swap(faces[i].indices[1], faces[count - 1 - i].indices[1]);
            } },
    };
    const auto any = [](const Point&) { return true; };
    for (const Edit& edit : edits) {
        SCOPED_TRACE(edit.name);
        TestItem item;
        MakeSphere(item, 48, 96, 10.0f);
        float depth = 1e30f;
        Zelk::Geometry::Renderable::PickHit hit;
        item.PickPoint(0.0f, 0.0f, depth, ViewMatrix(false, 0.0f, 0.0f), hit, any);
        edit.apply(item);
        item.InvalidatePickTree();
        std::mt19937 random(11);
        std::uniform_real_distribution<float> screen(-0.8f, 0.8f), angle(-180.0f, 180.0f);
        int hits = 0;
        for (int trial = 0; trial < 150; ++trial) {
            SCOPED_TRACE(trial);
            const Matrix m = ViewMatrix(trial % 2 == 1, angle(random), angle(random));
            const float x = screen(random), y = screen(random);
            hits += PicksAsEveryFace(item, x, y, m);
        }
        EXPECT_GT(hits, 50);
    }
}
