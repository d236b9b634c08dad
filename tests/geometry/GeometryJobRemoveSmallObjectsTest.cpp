// Removal of loose fragments: the piece search, what the new object keeps, and the progress range.
#include "BooleanObjects.h"

#include "zelk/geometry/OwnedScene.h"
#include "zelk/geometry/SceneAllInterfaces.h"
#include "zelk/geometry/GeometryJobRemoveSmallObjects.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/utils/VertexConnections.h"
#include "zelk/utils/Progress.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

using Zelk::Geometry::Geometry;
using Zelk::Geometry::GeometryJobRemoveSmallObjects;
using Zelk::Geometry::GeometryObject;
using Zelk::Geometry::VertexConnections;
using Zelk::Math::PointD;
using BooleanMeshes::Mesh;

namespace {

using BooleanMeshes::ObjectPtr;

// Keeps the calls in order, so a test can look at the first range set and the last value reached.
class RecordingProgress : public Zelk::Utils::Progress {
public:
    void SetRange(int minimum, int maximum) override { ranges.push_back({ minimum, maximum }); }
    void SetValue(int value) override { values.push_back(value); }
    std::vector<std::pair<int, int>> ranges;
    std::vector<int> values;
};

// Appends other's vertices and faces to mesh.
void Append(Mesh& mesh, const Mesh& other)
{
    // Taken before the insert, this is where other's vertex 0 lands. Appending to an 8-vertex box
    // turns face indices 0, 1, 2 into 8, 9, 10, so the two meshes share no vertex.
    const unsigned base = static_cast<unsigned>(mesh.positions.size());
    mesh.positions.insert(mesh.positions.end(), other.positions.begin(), other.positions.end());
    for (auto face : other.faces) {
        for (auto& index : face.indices)
            index += base;
        mesh.faces.push_back(face);
    }
}

// 100 faces.
Mesh MakeFragment(double x) { return BooleanMeshes::MakeSphere(PointD(x, 40.0, 0.0), 1.0, 10, 6); }

class GeometryJobRemoveSmallObjectsTest : public ::testing::Test {
protected:
    ObjectPtr MakeObject(const Mesh& mesh, unsigned extraVertices = 0)
    {
        return BooleanMeshes::MakeObject(m_scene, mesh, extraVertices);
    }

    // Runs plain removal to its end and hands the result to the caller, who owns it from then on.
    // A null progress is allowed.
    ObjectPtr Run(GeometryObject* source, unsigned threshold, Zelk::Utils::Progress* progress = nullptr)
    {
        GeometryJobRemoveSmallObjects job(&m_scene);
        job.SetObject(source, threshold);
        job.SetProgressSink(progress);
        job.Run(progress, L"Removing small objects...");
        EXPECT_TRUE(job.GetResult());
        return ObjectPtr(job.TakeResultObject());
    }

    // Gives the face count of each connected piece, ordered by the piece's lowest face. The lists
    // need one entry per vertex before PrepareVertexFaces fills them; pieceOfFace is an output the
    // search requires and is dropped here.
    static std::vector<unsigned> PieceSizes(const GeometryObject& object)
    {
        std::vector<VertexConnections> lists(object.GetVertexCount());
        object.PrepareVertexFaces(lists);
        std::vector<int> pieceOfFace;
        std::vector<unsigned> sizes;
        GeometryJobRemoveSmallObjects::FindConnectedPieces(object, lists, pieceOfFace, sizes);
        return sizes;
    }

    Zelk::Geometry::OwnedScene m_sceneOwner = Zelk::Geometry::MakeScene();
    // Declared after its owner because members are initialised in order. ObjectPtr locals in a
    // test body are destroyed before the fixture, so they do not outlive this scene.
    Zelk::Geometry::Geometry& m_scene = *m_sceneOwner;
};

} // namespace

TEST_F(GeometryJobRemoveSmallObjectsTest, ScanWithFragmentsComesOutAsOnePart)
{
    // A fragment goes in before the jaw, so the job cannot pass by simply keeping piece 0.
    Mesh mesh = MakeFragment(-20.0);
    const Mesh jaw = BooleanMeshes::MakeSphere(PointD(0.0, 0.0, 0.0), 10.0, 100, 101);
    // The sphere has 2 x 100 x (101 - 1) = 20000 faces, as a fragment has 2 x 10 x (6 - 1) = 100.
    // The piece sizes below rest on these numbers.
    ASSERT_EQ(jaw.faces.size(), 20000u);
    Append(mesh, jaw);
    for (int i = 0; i < 5; ++i)
        Append(mesh, MakeFragment(3.0 * i));
    ObjectPtr source = MakeObject(mesh);
    source->GetObjectParameters().name = L"Upper jaw";
    source->SetType(512);
    source->SetSourceType(768);
    ASSERT_EQ(PieceSizes(*source), (std::vector<unsigned> { 100, 20000, 100, 100, 100, 100, 100 }));

    ObjectPtr result = Run(source.get(), 1000);
    ASSERT_TRUE(result);
    EXPECT_EQ(PieceSizes(*result), std::vector<unsigned> { 20000 });
    // An exact match shows that the fragments' vertices went together with their faces.
    EXPECT_EQ(result->GetVertexCount(), static_cast<unsigned>(jaw.positions.size()));
    EXPECT_EQ(result->GetObjectParameters().name, L"Upper jaw");
    EXPECT_EQ(result->GetType(), 512);
    EXPECT_EQ(result->GetSourceType(), 768);
    // The fragments lay apart from the jaw, so the box shrinks to the jaw's.
    EXPECT_NEAR(result->GetBoundBox().max.y, 10.0f, 0.01f);
    // The source keeps all its 20000 + 6 x 100 faces, because the job builds a new object.
    EXPECT_EQ(source->GetFaceCount(), 20600u);
}

TEST_F(GeometryJobRemoveSmallObjectsTest, ThresholdKeepsPiecesOfAtLeastItsSize)
{
    Mesh mesh = BooleanMeshes::MakeBox(PointD(0, 0, 0), PointD(1, 1, 1)); // 12 faces
    Append(mesh, MakeFragment(5.0));
    struct Case {
        unsigned threshold;
        unsigned faces;
        unsigned vertices;
    };
    // Two poles and five rings of ten make 52.
    const unsigned fragmentVertices = 2 + 10 * 5;
    // The box has 12 faces and the fragment 100, so 12 and 13 test both sides of the box's limit,
    // and 100 and 101 both sides of the fragment's. A piece whose size equals the threshold stays.
    for (const Case& c : { Case { 0, 112, 8 + fragmentVertices }, Case { 12, 112, 8 + fragmentVertices },
             Case { 13, 100, fragmentVertices }, Case { 100, 100, fragmentVertices }, Case { 101, 0, 0 } }) {
        SCOPED_TRACE(c.threshold);
        // Two vertices no face uses: never carried over.
        ObjectPtr source = MakeObject(mesh, 2);
        ObjectPtr result = Run(source.get(), c.threshold);
        ASSERT_TRUE(result); // nothing kept still gives an (empty) object
        EXPECT_EQ(result->GetFaceCount(), c.faces);
        EXPECT_EQ(result->GetVertexCount(), c.vertices);
    }
}

TEST_F(GeometryJobRemoveSmallObjectsTest, KeptFacesAndVerticesKeepOrderAndRecords)
{
    // Two triangles touching at one corner (vertex 2) are one piece; the lone triangle is another.
    Mesh mesh;
    // x equals the vertex number, so a kept vertex can be recognised by its position.
    for (int i = 0; i < 8; ++i)
        mesh.positions.emplace_back(i, i % 2, 0.0);
    mesh.AddFace(5, 6, 7); // lone, lowest face: piece 0
    mesh.AddFace(0, 1, 2);
    mesh.AddFace(2, 3, 4);
    mesh.faces[2].flags = 0;
    ObjectPtr source = MakeObject(mesh);
    source->GetVertices()[3].color = Zelk::Geometry::Color { 0.5f, 0.25f, 0.0f, 1.0f };
    EXPECT_EQ(PieceSizes(*source), (std::vector<unsigned> { 1, 2 }));

    // Drops the lone triangle with vertices 5 to 7. Source faces 1 and 2 become 0 and 1, while
    // vertices 0 to 4 keep their numbers because only later ones went.
    ObjectPtr result = Run(source.get(), 2);
    ASSERT_TRUE(result);
    ASSERT_EQ(result->GetFaceCount(), 2u);
    ASSERT_EQ(result->GetVertexCount(), 5u);
    const auto* faces = result->GetFaces();
    EXPECT_EQ(std::vector<unsigned>(faces[0].indices, faces[0].indices + 3), (std::vector<unsigned> { 0, 1, 2 }));
    EXPECT_EQ(std::vector<unsigned>(faces[1].indices, faces[1].indices + 3), (std::vector<unsigned> { 2, 3, 4 }));
    EXPECT_EQ(faces[0].flags, source->GetFaces()[1].flags);
    EXPECT_EQ(faces[1].flags, 0);
    for (unsigned v = 0; v < 5; ++v)
        EXPECT_EQ(result->GetVertices()[v].position.x, static_cast<float>(v));
    EXPECT_EQ(result->GetVertices()[3].color.r, 0.5f);
}

TEST_F(GeometryJobRemoveSmallObjectsTest, ProgressRangeFollowsTheSimplification)
{
    const Mesh mesh = BooleanMeshes::MakeSphere(PointD(0, 0, 0), 5.0, 40, 20);
    ObjectPtr source = MakeObject(mesh);
    {
        RecordingProgress progress;
        ObjectPtr result = Run(source.get(), 10, &progress);
        ASSERT_TRUE(result);
        ASSERT_FALSE(progress.ranges.empty());
        // Removal alone has a range of 3; with the optimisation asked for further down it grows to
        // 25.
        EXPECT_EQ(progress.ranges.front(), std::make_pair(0, 3));
        EXPECT_EQ(progress.values.back(), 3);
        // Reporting progress must not change the outcome, so a run without it has to give the same
        // face count.
        ObjectPtr quiet = Run(source.get(), 10);
        ASSERT_TRUE(quiet);
        EXPECT_EQ(quiet->GetFaceCount(), result->GetFaceCount());
    }
    RecordingProgress progress;
    // Set up by hand, since the fixture's Run covers only plain removal.
    GeometryJobRemoveSmallObjects job(&m_scene);
    job.SetObjectAndOptimize(source.get(), 10, 7.0, 0.15);
    job.SetProgressSink(&progress);
    job.Run(&progress, L"Optimizing...");
    ObjectPtr result(job.TakeResultObject());
    ASSERT_TRUE(result);
    ASSERT_FALSE(progress.ranges.empty());
    EXPECT_EQ(progress.ranges.front(), std::make_pair(0, 25));
    EXPECT_EQ(progress.values.back(), 25);
    EXPECT_GT(result->GetFaceCount(), 0u);
    EXPECT_EQ(source->GetFaceCount(), mesh.faces.size());
}

TEST_F(GeometryJobRemoveSmallObjectsTest, MissingSourceOrSceneBuildsNothing)
{
    GeometryJobRemoveSmallObjects job(&m_scene);
    // SetObject was not called, so the job has no source.
    job.Run(nullptr, L"Removing small objects...");
    EXPECT_EQ(job.TakeResultObject(), nullptr);

    ObjectPtr source = MakeObject(MakeFragment(0.0));
    GeometryJobRemoveSmallObjects sceneless(nullptr);
    // Threshold 0 would keep the whole fragment, so the null result comes from the missing scene.
    sceneless.SetObject(source.get(), 0);
    sceneless.Run(nullptr, L"Removing small objects...");
    EXPECT_EQ(sceneless.TakeResultObject(), nullptr);
}
