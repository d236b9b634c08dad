// Hole filling of open meshes: results checked by the admesh tool, the border services and the
// advancing front on small fixtures.
#include "BooleanObjects.h"
#include "SceneFixtures.h"

#include "zelk/geometry/CreateIntraoralObject.h"
#include "zelk/geometry/OwnedScene.h"
#include "zelk/geometry/SceneAllInterfaces.h"
#include "zelk/geometry/GeometryJobFillHoles.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/importers/GeometryObjectImporter.h"
#include "zelk/geometry/importers/ImportOptions.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/utils/VertexConnections.h"

#include "support/Admesh.h"
#include "support/SceneParameters.h"
#include "support/TempDir.h"

#include <QStandardPaths>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using Zelk::Geometry::Edge;
using Zelk::Geometry::Geometry;
using Zelk::Geometry::GeometryJobFillHoles;
using Zelk::Geometry::GeometryObject;
using Zelk::Geometry::RenderableFace;
using Zelk::Geometry::WorkingFace;
using Zelk::Geometry::WorkingVertex;
using Zelk::Math::Point;
using Zelk::Math::PointD;
using BooleanMeshes::Mesh;
using BooleanMeshes::ObjectPtr;

namespace {

// The search goes through the PATH directories and gives an empty string when the tool is absent,
// so tests can skip or shorten themselves instead of failing on machines without it.
bool HaveAdmesh() { return !QStandardPaths::findExecutable("admesh").isEmpty(); }

// Gives null when no importer accepts the path or when the import does not yield exactly one
// object. The objects arrive as raw pointers that this function owns, and the single good one is
// handed on inside the ObjectPtr.
ObjectPtr ImportStl(Geometry& scene, const QString& path)
{
    const Zelk::Geometry::Importers::ImportOptions options;
    auto importer = Zelk::Geometry::Importers::CreateImporter(path.toStdWString(), nullptr, &scene, &options);
    if (!importer)
        return nullptr;
    std::vector<GeometryObject*> objects = importer->Import();
    // An empty import ends here as well. With several objects none is kept, and each has to be
    // deleted by hand because no smart pointer holds them yet.
    if (objects.size() != 1) {
        for (GeometryObject* object : objects)
            delete object;
        return nullptr;
    }
    return ObjectPtr(objects.front());
}

// Mean of the three corner positions. The face index is not checked, so it must be below
// GetFaceCount().
Point FaceCentre(const GeometryObject& object, unsigned face)
{
    const auto& c = object.GetFaces()[face].indices;
    const Zelk::Geometry::RenderableVertex* v = object.GetVertices();
    return (v[c[0]].position + v[c[1]].position + v[c[2]].position) / 3.0f;
}

// Linear search over the face centres. The strict comparison keeps the lowest index on a tie. A
// mesh without faces also gives 0, which is then no valid face, so callers need a mesh that has
// some.
unsigned NearestFace(const GeometryObject& object, const Point& target)
{
    unsigned best = 0;
    float bestDistance = 1e30f;
    for (unsigned f = 0; f < object.GetFaceCount(); ++f) {
        const float distance = FaceCentre(object, f).Distance(target);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = f;
        }
    }
    return best;
}

// Border edges: directed edges whose reverse no face has.
int CountBorderEdges(const GeometryObject& object)
{
    // Edges are compared by vertex index, not by position: two faces that meet at equal but
    // separate vertices count as open there. Faces (0,1,2) and (0,2,3) give six directed edges;
    // 2-0 and 0-2 cancel each other, which leaves 4.
    std::vector<std::pair<unsigned, unsigned>> edges;
    for (unsigned f = 0; f < object.GetFaceCount(); ++f) {
        const auto& c = object.GetFaces()[f].indices;
        for (int k = 0; k < 3; ++k)
            edges.emplace_back(c[k], c[(k + 1) % 3]);
    }
    // The binary search below relies on this order.
    std::sort(edges.begin(), edges.end());
    int open = 0;
    for (const auto& [a, b] : edges)
        if (!std::binary_search(edges.begin(), edges.end(), std::make_pair(b, a)))
            ++open;
    return open;
}

// Drops the faces whose centre lies closer than radius to a centre.
Mesh CutHoles(const Mesh& mesh, const std::vector<PointD>& centres, double radius)
{
    // All vertices are copied, even those that no remaining face uses, so that the indices in the
    // kept faces stay valid without renumbering.
    Mesh cut;
    cut.positions = mesh.positions;
    for (const RenderableFace& face : mesh.faces) {
        PointD centre(0, 0, 0);
        for (unsigned c : face.indices) {
            centre.x += mesh.positions[c].x / 3.0;
            centre.y += mesh.positions[c].y / 3.0;
            centre.z += mesh.positions[c].z / 3.0;
        }
        // One hit is enough. The distance runs straight through space rather than along the
        // surface, and a face exactly at the radius stays.
        bool inHole = false;
        for (const PointD& hole : centres) {
            const double dx = centre.x - hole.x, dy = centre.y - hole.y, dz = centre.z - hole.z;
            inHole = inHole || std::sqrt(dx * dx + dy * dy + dz * dz) < radius;
        }
        if (!inHole)
            cut.faces.push_back(face);
    }
    return cut;
}

// Each test gets its own scene. Run drives the whole job the way a caller would, and PicksRound
// supplies the three faces that the job expects to be picked near a hole.
class GeometryJobFillHolesTest : public ::testing::Test {
protected:
    // Picks are handed over only when there are exactly three; otherwise the job runs without any.
    // The job's success flag and its object are separate answers: the flag is checked against
    // expectedResult, while the object may be null even on success. TakeResultObject passes
    // ownership, so the result outlives the local job.
    ObjectPtr Run(GeometryObject* input, const std::vector<unsigned>& picks, bool expectedResult = true)
    {
        GeometryJobFillHoles job(&m_scene);
        job.SetObject(input);
        if (picks.size() == 3)
            job.SetPickedFaces(picks[0], picks[1], picks[2]);
        job.Run(nullptr, L"filling holes...");
        EXPECT_EQ(job.GetResult(), expectedResult);
        return ObjectPtr(job.TakeResultObject());
    }

    // Faces next to the rim of a hole around the axis through the origin and centre, at three angles.
    static std::vector<unsigned> PicksRound(const GeometryObject& object, const Point& centre, float rimRadius)
    {
        // centre must not be the origin, and the axis must not run parallel to the fixed helper
        // vector, or a zero vector would be normalised. For centre (0, 0, 8.5) the axis is (0, 0,
        // 1) and side becomes (-0.5, 0.3, 0) scaled to length one; side and up then span the plane
        // of the rim.
        Zelk::Math::Vector axis(centre.x, centre.y, centre.z);
        axis.Normalize();
        Zelk::Math::Vector side = axis.Cross(Zelk::Math::Vector(0.3f, 0.5f, 0.8f));
        side.Normalize();
        const Zelk::Math::Vector up = axis.Cross(side);
        std::vector<unsigned> picks;
        // The first two targets lie on opposite sides of the rim and the third a quarter turn from
        // both, so the three never fall on one line.
        for (double angle : { 0.0, 3.14159, 1.5708 }) {
            const Point target = centre + side * static_cast<float>(rimRadius * std::cos(angle))
                + up * static_cast<float>(rimRadius * std::sin(angle));
            // Nothing keeps two targets from landing on the same face, so the mesh has to be fine
            // compared with rimRadius.
            picks.push_back(NearestFace(object, target));
        }
        return picks;
    }

    // The owner must stay declared before the reference, because members are initialised in
    // declaration order and m_scene binds to what the owner holds.
    Zelk::Geometry::OwnedScene m_sceneOwner = Zelk::Geometry::MakeScene();
    Zelk::Geometry::Geometry& m_scene = *m_sceneOwner;
};

} // namespace

TEST_F(GeometryJobFillHolesTest, SphereWithAHoleComesOutClosed)
{
    if (!HaveAdmesh())
        GTEST_SKIP() << "admesh is not installed";
    const QString input = ZelkTest::DataDir() + "/meshes/sphereWithHole.stl";
    ObjectPtr sphere = ImportStl(m_scene, input);
    ASSERT_TRUE(sphere);
    // An input without border edges would let the closed result below pass without any filling.
    ASSERT_GT(CountBorderEdges(*sphere), 0);
    // The hole is the cap above z = 8 of a sphere of radius 10 about the origin (x mirrored by the
    // import, which does not move the cap).
    const std::vector<unsigned> picks = PicksRound(*sphere, Point(0, 0, 8.5f), 6.5f);

    // The plane z = 8 cuts the sphere in a circle of radius sqrt(100 - 64) = 6. Targets at radius
    // 6.5 and height 8.5 lie about 10.7 from the origin, just outside the rim, so the nearest
    // faces are found beside the hole and not across it.
    ObjectPtr filled = Run(sphere.get(), picks);
    ASSERT_TRUE(filled);
    EXPECT_EQ(CountBorderEdges(*filled), 0);

    // STL stores loose triangles without shared indices, so the external tool has to join them
    // again by corner position. That checks the written coordinates, which the index-based count
    // above cannot do.
    ZelkTest::TempDir dir;
    ASSERT_TRUE(dir.IsValid());
    const QString path = dir.FilePath("filled.stl");
    ASSERT_TRUE(filled->ExportToSTL(path.toStdWString()));
    const ZelkTest::AdmeshReport ours = ZelkTest::RunAdmesh(path);
    const ZelkTest::AdmeshReport theirs = ZelkTest::RunAdmesh(input);
    ASSERT_TRUE(ours.ok);
    ASSERT_TRUE(theirs.ok);
    EXPECT_EQ(ours.disconnected, 0);
    EXPECT_EQ(ours.totalDisconnected, 0);
    // The opening is spanned by a surface that reaches beyond it and a skirt down to the cap plane,
    // so the closed result holds more than the sphere.
    EXPECT_GT(ours.volume, theirs.volume);
    // Only the size of our own volume is compared, whatever its sign, within a thousandth of the
    // tool's figure.
    EXPECT_NEAR(std::fabs(filled->GetVolume()), ours.volume, 1e-3 * ours.volume);
}

TEST_F(GeometryJobFillHolesTest, ThreeSeparateHolesAreAllClosed)
{
    const Mesh closed = BooleanMeshes::MakeSphere(PointD(0, 0, 0), 20.0, 48, 32);
    // The centres are at least 28 apart and each hole reaches only 5 from its centre, so the three
    // openings cannot run into each other.
    const Mesh cut = CutHoles(closed, { PointD(0, 0, 20), PointD(20, 0, 0), PointD(0, -20, -2) }, 5.0);
    ObjectPtr input = BooleanMeshes::MakeObject(m_scene, cut);
    ASSERT_GT(CountBorderEdges(*input), 0);

    // The picks surround only the hole at the top, yet the result must have no border edge left:
    // the other two holes have to be closed without picks of their own.
    ObjectPtr filled = Run(input.get(), PicksRound(*input, Point(0, 0, 19.0f), 7.0f));
    ASSERT_TRUE(filled);
    EXPECT_EQ(CountBorderEdges(*filled), 0);
    // The index check has already run by now, so without the tool the test ends as passed rather
    // than skipped.
    if (!HaveAdmesh())
        return;
    ZelkTest::TempDir dir;
    ASSERT_TRUE(dir.IsValid());
    const QString path = dir.FilePath("three.stl");
    ASSERT_TRUE(filled->ExportToSTL(path.toStdWString()));
    const ZelkTest::AdmeshReport report = ZelkTest::RunAdmesh(path);
    ASSERT_TRUE(report.ok);
    EXPECT_EQ(report.disconnected, 0);
    EXPECT_EQ(report.totalDisconnected, 0);
}

TEST_F(GeometryJobFillHolesTest, ClosedMeshComesBackAsACopy)
{
    // There is nothing to fill, and the picks are simply three valid faces. The result has to be a
    // new object, since input and filled each delete what they hold and a shared pointer would be
    // freed twice.
    ObjectPtr input = BooleanMeshes::MakeObject(m_scene, BooleanMeshes::MakeSphere(PointD(0, 0, 0), 10.0, 24, 16));
    ObjectPtr filled = Run(input.get(), { 0, 5, 40 });
    ASSERT_TRUE(filled);
    EXPECT_EQ(filled->GetFaceCount(), input->GetFaceCount());
    EXPECT_EQ(filled->GetVertexCount(), input->GetVertexCount());
    EXPECT_EQ(CountBorderEdges(*filled), 0);
}

TEST_F(GeometryJobFillHolesTest, WithoutPicksOrInputNothingIsBuilt)
{
    const Mesh cut = CutHoles(BooleanMeshes::MakeSphere(PointD(0, 0, 0), 10.0, 24, 16), { PointD(0, 0, 10) }, 3.0);
    ObjectPtr input = BooleanMeshes::MakeObject(m_scene, cut);
    // Counted before the runs and compared at the end, to show that none of the refused jobs
    // altered its input.
    const int openEdges = CountBorderEdges(*input);
    // Missing picks and missing input are not failures: the success flag stays true and only the
    // object is null. The bad pick further down is the case that turns the flag false; its index
    // equals the face count, one past the last face.
    EXPECT_FALSE(Run(input.get(), {}));
    EXPECT_FALSE(Run(nullptr, { 0, 1, 2 }));
    // A pick beyond the faces is refused rather than read.
    EXPECT_FALSE(Run(input.get(), { 0, 1, input->GetFaceCount() }, false));
    EXPECT_EQ(CountBorderEdges(*input), openEdges);
}

TEST(GeometryJobFillHolesShapes, BorderEdgesChainIntoClosedShapes)
{
    const Zelk::Geometry::OwnedScene sceneOwner = Zelk::Geometry::MakeScene();
    Zelk::Geometry::Geometry& scene = *sceneOwner;
    // Two separate open squares of two triangles each.
    GeometryJobFillHoles job(&scene);
    // The working lists are filled by hand, so the single steps of the job can be called without
    // Run and without an input object.
    auto& vertices = job.GetWorkingVertices();
    auto& faces = job.GetWorkingFaces();
    for (int square = 0; square < 2; ++square) {
        const float x = 10.0f * static_cast<float>(square);
        // Taken before the four corners are added, so it is the index of the first one: 0 for the
        // first square and 4 for the second.
        const auto base = static_cast<std::uint32_t>(vertices.size());
        for (const Point& p : { Point(x, 0, 0), Point(x + 1, 0, 0), Point(x + 1, 1, 0), Point(x, 1, 0) })
            vertices.emplace_back(p);
        // Both triangles contain the diagonal between corners 0 and 2, once in each direction, so
        // it is an inner edge.
        for (auto corners : { std::array<std::uint32_t, 3> { 0, 1, 2 }, std::array<std::uint32_t, 3> { 0, 2, 3 } }) {
            WorkingFace face;
            for (int k = 0; k < 3; ++k)
                face.face.indices[k] = base + corners[static_cast<std::size_t>(k)];
            face.mark = GeometryJobFillHoles::kMeshFace;
            faces.push_back(face);
        }
    }
    // One entry per vertex, so it can only be created once all vertices are in the list.
    GeometryJobFillHoles::Connections connections(vertices.size());
    ASSERT_TRUE(job.BuildConnections(connections));
    std::vector<Edge> edges;
    // Each square has 2 * 3 = 6 directed edges, of which the diagonal uses 2. That leaves 4 per
    // square and 8 in total.
    job.FindSingleEdges(connections, edges);
    EXPECT_EQ(edges.size(), 8u);
    for (const Edge& edge : edges) {
        // Oriented like the face that owns it.
        const auto& c = faces[static_cast<std::size_t>(edge.value)].face.indices;
        bool forward = false;
        for (int k = 0; k < 3; ++k)
            forward = forward
                || (c[k] == static_cast<std::uint32_t>(edge.vertices.first)
                    && c[(k + 1) % 3] == static_cast<std::uint32_t>(edge.vertices.second));
        EXPECT_TRUE(forward);
    }
    GeometryJobFillHoles::EdgeLoops shapes;
    // The edges are moved out of the list into the shapes; an edge that fits no loop would show up
    // as a list that is not empty.
    GeometryJobFillHoles::FindClosedShapes(edges, shapes);
    EXPECT_TRUE(edges.empty());
    ASSERT_EQ(shapes.size(), 2u);
    for (const auto& shape : shapes) {
        ASSERT_EQ(shape.size(), 4u);
        for (auto it = shape.begin(); it != shape.end(); ++it) {
            // The last edge is compared with the first, so the chain has to close and not merely
            // run on.
            auto next = std::next(it) == shape.end() ? shape.begin() : std::next(it);
            EXPECT_EQ(it->vertices.second, next->vertices.first);
        }
    }
    // Removing a face opens the square's diagonal.
    faces[0].removed = true;
    // The connections are not rebuilt, so the search itself has to pass over faces marked as
    // removed. One triangle with 3 open edges and the untouched square with 4 make 7.
    job.FindSingleEdges(connections, edges);
    EXPECT_EQ(edges.size(), 7u);
}

TEST(GeometryJobFillHolesShapes, AngleCodesMapToDegrees)
{
    struct Row {
        double code;
        double degrees;
    };
    // The conversion to degrees uses 3.1415 for pi, so code 0 gives about 90.00265 rather than 90,
    // and code -2 gives 360 minus that, about 269.99735. The tolerance of 1e-6 is tight enough to
    // tell the difference. The codes 2 and -5 show that the result stays at 0 and 360 at the ends.
    for (const Row& row : std::vector<Row> { { 2.0, 0.0 }, { 1.0, 0.0 }, { 0.0, 90.0 * 3.14159265 / 3.1415 },
             { -2.0, 360.0 - 90.0 * 3.14159265 / 3.1415 }, { -5.0, 360.0 } }) {
        SCOPED_TRACE(row.code);
        EXPECT_NEAR(GeometryJobFillHoles::AngleCodeToDegrees(row.code), row.degrees, 1e-6);
    }
}

TEST(GeometryJobFillHolesShapes, FrontClosesASquareHoleInAPlate)
{
    const Zelk::Geometry::OwnedScene sceneOwner = Zelk::Geometry::MakeScene();
    Zelk::Geometry::Geometry& scene = *sceneOwner;
    GeometryJobFillHoles job(&scene);
    // These refer to the job's own lists, so what the fill appends is visible here. References to
    // single elements would not survive that growth.
    auto& vertices = job.GetWorkingVertices();
    auto& faces = job.GetWorkingFaces();
    const int size = 6;
    for (int y = 0; y <= size; ++y)
        for (int x = 0; x <= size; ++x)
            vertices.emplace_back(Point(static_cast<float>(x), static_cast<float>(y), 0.0f));
    // Row by row, with size + 1 vertices per row: (3, 3) is 3 * 7 + 3 = 24.
    auto index = [size](int x, int y) { return static_cast<std::uint32_t>(y * (size + 1) + x); };
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // The cell left out has neighbours on all sides, so its border is a loop separate from
            // the outer edge of the plate.
            if (x == 3 && y == 3)
                continue;
            for (auto corners : { std::array<std::uint32_t, 3> { index(x, y), index(x + 1, y), index(x + 1, y + 1) },
                     std::array<std::uint32_t, 3> { index(x, y), index(x + 1, y + 1), index(x, y + 1) } }) {
                WorkingFace face;
                for (int k = 0; k < 3; ++k)
                    face.face.indices[k] = corners[static_cast<std::size_t>(k)];
                face.mark = GeometryJobFillHoles::kMeshFace;
                faces.push_back(face);
                job.CalculateFaceNormal(static_cast<std::uint32_t>(faces.size() - 1));
            }
        }
    // Run is not called here, so the pick plane and the face normals have to be set by hand before
    // filling. The plane's normal points the same way as the faces, which run counter-clockwise
    // seen from +z.
    Zelk::Math::Plane pick;
    pick.SetByPointAndNormal(Point(), Zelk::Math::Vector(0, 0, 1));
    job.SetPickPlane(pick);

    GeometryJobFillHoles::Connections connections(vertices.size());
    ASSERT_TRUE(job.BuildConnections(connections));
    std::vector<Edge> edges;
    job.FindSingleEdges(connections, edges);
    // Four sides of 6 edges plus the 4 around the missing cell: 28.
    ASSERT_EQ(edges.size(), 4u * size + 4u);
    GeometryJobFillHoles::EdgeLoops shapes;
    GeometryJobFillHoles::FindClosedShapes(edges, shapes);
    ASSERT_EQ(shapes.size(), 2u);
    // The order of the shapes is not assumed. The hole is the loop of 4 edges; the outer one has
    // 24.
    auto hole = shapes.front().size() == 4 ? shapes.begin() : std::next(shapes.begin());
    ASSERT_EQ(hole->size(), 4u);
    // Also the index of the first new face, where the loop at the end starts.
    const std::size_t before = faces.size();
    job.FillEdgesClosedShape(*hole);
    EXPECT_GT(faces.size(), before);

    // Built anew with the current vertex count, because the fill adds faces and may add vertices
    // too.
    GeometryJobFillHoles::Connections after(vertices.size());
    ASSERT_TRUE(job.BuildConnections(after));
    job.FindSingleEdges(after, edges);
    EXPECT_EQ(edges.size(), 4u * size);
    // The new faces lie in the plate and face the way their neighbours do.
    for (std::size_t f = before; f < faces.size(); ++f) {
        // A dot product above 0.99 allows about 8 degrees of tilt; a face wound the wrong way
        // would give a negative value.
        EXPECT_GT(faces[f].face.normal.Dot(faces[0].face.normal), 0.99f);
        for (std::uint32_t c : faces[f].face.indices)
            EXPECT_NEAR(vertices[c].vertex.position.z, 0.0f, 1e-5f);
    }
}

TEST_F(GeometryJobFillHolesTest, SceneAddsTheClosedCopyAsOneUndoStep)
{
    // The history is one instance for the whole process, so steps left by another test would
    // disturb the undo below.
    Zelk::History::HistoryManager::Instance().Clear();
    const Mesh cut = CutHoles(BooleanMeshes::MakeSphere(PointD(0, 0, 0), 20.0, 48, 32), { PointD(0, 0, 20) }, 5.0);
    // The pointer is released because the scene takes the object over; source only looks at it
    // from here on.
    GeometryObject* source = BooleanMeshes::MakeObject(m_scene, cut).release();
    // Must equal the selectedObjectType set below, so that the selection refers to this object.
    source->SetType(0x20001);
    ItemsOf(m_scene).AdoptObject(source);
    SceneTest::EditParameters(m_scene, [&](auto& p) { p.selectionIsObject = true; });
    SceneTest::EditParameters(m_scene, [&](auto& p) { p.selectedObjectType = 0x20001; });
    SceneTest::EditParameters(
        m_scene, [&](auto& p) { p.selectedGroupId = Zelk::Geometry::SceneObjects::kUnselectedId; });

    // Two points are not enough.
    SceneFixtures::PickIntraoralFaces(*source, { 0, 1 });
    EXPECT_EQ(Zelk::Geometry::CreateIntraoralObject(m_scene, nullptr), nullptr);
    EXPECT_EQ(ItemsOf(m_scene).GetObjects().size(), 1u);

    // Replaces the two picks from before instead of adding to them, as the count of 3 checked
    // below shows.
    SceneFixtures::PickIntraoralFaces(*source, PicksRound(*source, Point(0, 0, 19.0f), 7.0f));
    GeometryObject* closed = Zelk::Geometry::CreateIntraoralObject(m_scene, nullptr);
    ASSERT_NE(closed, nullptr);
    ASSERT_EQ(ItemsOf(m_scene).GetObjects().size(), 2u);
    EXPECT_NE(closed->GetType(), source->GetType());
    // The picks stay with the source and are not carried over to the closed copy.
    EXPECT_TRUE(closed->GetIntraoralSetFaces().empty());
    EXPECT_EQ(source->GetIntraoralSetFaces().size(), 3u);
    EXPECT_EQ(CountBorderEdges(*closed), 0);
    EXPECT_GT(CountBorderEdges(*source), 0);

    // From here on closed must not be used, since the object has left the scene.
    Zelk::History::HistoryManager::Instance().Undo();
    EXPECT_EQ(ItemsOf(m_scene).GetObjects().size(), 1u);
    Zelk::History::HistoryManager::Instance().Redo();
    EXPECT_EQ(ItemsOf(m_scene).GetObjects().size(), 2u);
    // The recorded steps are dropped while the scene they belong to still exists; the history
    // would otherwise outlive it.
    Zelk::History::HistoryManager::Instance().Clear();
}
