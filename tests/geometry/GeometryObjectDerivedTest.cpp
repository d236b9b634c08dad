/*
 * Checks the operations that make one mesh out of others: merging, turning faces round, mirroring,
 * duplicating, picking out faces, splitting by a plane and rebuilding the vertex array. A test
 * builds small meshes with the scene helpers, runs the operation and compares counts, indices,
 * positions or volumes that can be worked out by hand. Objects handed back as raw pointers go
 * straight into owning pointers, so a failed check does not leak them. The force unit and the undo
 * history live in process-wide singletons, so the tests that change them reset them at the end.
 */
#include "GeometryObjectTestScene.h"
#include "MeshChecksSupport.h"

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/geometry/DuplicationContext.h"
#include "zelk/geometry/GeometryObjectIndirectMatrix.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/math/ClipPlane.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

using namespace GeometryObjectTest;
using Zelk::ApplicationSettings::ApplicationSettings;
using Zelk::Geometry::DuplicationContext;
using Zelk::Geometry::RenderableFace;
using Zelk::History::HistoryManager;
using Zelk::Math::Vector;

namespace {

// The four faces are wound counterclockwise as seen from outside, so the two faces at an edge run
// along it in opposite directions. The closedness and outward-normal checks below rely on this:
// face {0, 2, 1}, for example, has the normal (0, 0, -1), away from the vertex at z = 1.
ObjectPtr MakeTetrahedron()
{
    ObjectPtr object = MakeObject();
    SetMesh(*object, { Point(0, 0, 0), Point(1, 0, 0), Point(0, 1, 0), Point(0, 0, 1) },
        { { 0, 2, 1 }, { 0, 1, 3 }, { 0, 3, 2 }, { 1, 2, 3 } }, 0);
    object->UpdateAfterMeshChange();
    return object;
}

// Outward when the normal points away from the centre of the object.
bool NormalsPointOutward(const GeometryObject& object, const Point& centre)
{
    for (unsigned f = 0; f < object.GetFaceCount(); ++f) {
        const auto& c = object.GetFaces()[f].indices;
        // One corner is enough: the corners of a flat face all give the same product with its
        // normal.
        const Point& p = object.GetVertices()[c[0]].position;
        // A zero normal fails too. For the slanted face, corner (1, 0, 0) seen from centre (0.2,
        // 0.2, 0.2) gives (0.8, -0.2, -0.2), whose product with a normal along (1, 1, 1) is
        // positive.
        if (Vector(p - centre).Dot(object.GetFaces()[f].normal) <= 0.0f)
            return false;
    }
    // An object without faces also ends here with true, so callers check the face count where that
    // matters.
    return true;
}

} // namespace

// The type selects the form of the text and the unit selects conversion and suffix. 100 gram-force
// is 0.98 newton, which one decimal shows as 1.0; 500 gf mm is about 0.49 N cm, shown as 0.5.
TEST(DisplayName, ForceVectorObjectsShowTheirValue)
{
    struct Row {
        const char* name;
        int type;
        int unit;
        const wchar_t* expected;
    };
    const Row rows[] = {
        { "vector in gram-force", 100000, 0, L"V1[100.0 gf]" },
        { "vector in newton", 100005, 1, L"V1[1.0 Nmm]" },
        { "force", 100100, 0, L"V1[F 100.0 gf]" },
        { "moment ends with a space", 100200, 2, L"V1[M 0.5 N*cm] " },
        { "other object", 0x0B00, 0, L"V1" },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ApplicationSettings::Instance().SetForceUnit(row.unit);
        ObjectPtr object = MakeObject(row.type);
        object->SetNameValue(L"V1");
        // The two values differ so that the text tells which was used: the moment row can only get
        // 0.5 from the 500, as 100 would give 0.1.
        object->GetObjectParameters().vectorValue = 100.0f;
        object->GetObjectParameters().vectorSecondValue = 500.0f;
        EXPECT_EQ(object->GetDisplayName(), row.expected);
    }
    // The checks in the loop do not end the test when they fail, so this reset is reached and
    // later tests find gram-force again.
    ApplicationSettings::Instance().SetForceUnit(0);
}

// The second object's indices must be raised by the 3 vertices of the first: its corner 0 becomes
// 3 and its corner 4 becomes 7. Its vertex (2, 2, 0) lands at (12, 2, 0) through the shift by 10.
TEST(Merging, ObjectsJoinInSceneCoordinates)
{
    ObjectPtr a = MakeObject();
    SetMesh(*a, { Point(0, 0, 0), Point(1, 0, 0), Point(0, 1, 0) }, { { 0, 1, 2 } });
    ObjectPtr b = MakeObject();
    SetMesh(*b, { Point(0, 0, 0), Point(1, 0, 0), Point(0, 1, 0), Point(1, 1, 0), Point(2, 2, 0) },
        { { 0, 1, 2 }, { 2, 1, 3 }, { 3, 4, 2 } });
    Matrix shift;
    shift.Translate(10, 0, 0);
    b->SetMatrix(shift);

    ObjectPtr merged = MakeObject();
    ASSERT_TRUE(merged->MergeFrom({ a.get(), b.get() }));
    ASSERT_EQ(merged->GetVertexCount(), 8u);
    ASSERT_EQ(merged->GetFaceCount(), 4u);
    EXPECT_EQ(merged->GetFaces()[1].indices[0], 3u);
    EXPECT_EQ(merged->GetFaces()[3].indices[1], 7u);
    EXPECT_EQ(merged->GetVertices()[7].position, Point(12, 2, 0));
    EXPECT_EQ(merged->GetBoundBox().max.x, 12.0f);

    // An empty list is a successful merge that empties the target; the mesh from the merge before
    // must not remain.
    ASSERT_TRUE(merged->MergeFrom({}));
    EXPECT_EQ(merged->GetVertexCount(), 0u);
    EXPECT_EQ(merged->GetFaceCount(), 0u);
}

TEST(Merging, VisibleOnesWithTheExtraPlacement)
{
    // The hidden object is listed first, so taking it in by mistake would change both the counts
    // and vertex 1, which would then be (6, 0, 3) instead of (1, 0, 3).
    ObjectPtr shown = MakeObject();
    SetMesh(*shown, { Point(0, 0, 0), Point(1, 0, 0), Point(0, 1, 0) }, { { 0, 1, 2 } });
    ObjectPtr hidden = MakeObject();
    SetMesh(*hidden, { Point(5, 0, 0), Point(6, 0, 0), Point(5, 1, 0) }, { { 0, 1, 2 } });
    hidden->GetObjectParameters().visible = false;
    Matrix extra;
    extra.Translate(0, 0, 3);
    const Zelk::Geometry::GeometryObjectIndirectMatrix indirect(nullptr, 0);
    ObjectPtr merged = MakeObject();
    ASSERT_TRUE(merged->MergeVisibleFrom({ hidden.get(), shown.get() }, indirect, extra));
    ASSERT_EQ(merged->GetFaceCount(), 1u);
    ASSERT_EQ(merged->GetVertexCount(), 3u);
    EXPECT_EQ(merged->GetVertices()[1].position, Point(1, 0, 3));
}

TEST(Merging, ReverseFacesWithUndo)
{
    // Starts from an empty history, so the count of 1 below is exactly what this test recorded.
    HistoryManager::Instance().Clear();
    ObjectPtr object = MakeTetrahedron();
    ASSERT_TRUE(object->CreateTextureCooridnates(4));
    // Marks one corner so its move can be followed: swapping corners 0 and 2 turns face {0, 1, 3}
    // into {3, 1, 0}, and the 0.25 must travel to corner 2 with it.
    object->GetTextureCoordinates()[1].uv[0][0] = 0.25f;
    // Held by value, because the reversal changes the face array in place.
    const RenderableFace before = object->GetFaces()[1];

    object->ReverseFaces();
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    EXPECT_EQ(object->GetFaces()[1].indices[0], before.indices[2]);
    EXPECT_EQ(object->GetTextureCoordinates()[1].uv[2][0], 0.25f);
    EXPECT_FALSE(NormalsPointOutward(*object, Point(0.2f, 0.2f, 0.2f)));

    HistoryManager::Instance().Undo();
    EXPECT_EQ(object->GetFaces()[1].indices[0], before.indices[0]);
    EXPECT_EQ(object->GetFaces()[1].normal, before.normal);
    EXPECT_EQ(object->GetTextureCoordinates()[1].uv[0][0], 0.25f);
    HistoryManager::Instance().Clear();
}

TEST(Merging, RebuildThroughTheTriangleMeshFlattensFaces)
{
    ObjectPtr source = MakeTetrahedron();
    // Gives one face flags, so that the zeros below show they were dropped and not merely absent
    // from the source.
    source->GetFaces()[0].flags = RenderableFace::Smooth | RenderableFace::Selected;
    ObjectPtr object = MakeObject();
    object->RebuildFromRenderable(*source);
    ASSERT_EQ(object->GetFaceCount(), 4u);
    ASSERT_EQ(object->GetVertexCount(), 4u);
    for (unsigned f = 0; f < 4; ++f)
        EXPECT_EQ(object->GetFaces()[f].flags, 0);
    EXPECT_TRUE(IsClosedAndOriented(*object));
}

// Negating x alone would turn the faces inside out, so the winding has to be reversed as well:
// face {0, 2, 1} becomes {1, 2, 0}. The centre used for the normals is mirrored along with the
// mesh.
TEST(DerivedObjects, MirroredCopyStaysClosedAndOutward)
{
    ObjectPtr source = MakeTetrahedron();
    ObjectPtr copy = MakeObject();
    ASSERT_TRUE(copy->CopyMeshFrom(source.get(), 1));
    EXPECT_EQ(copy->GetVertices()[1].position, Point(-1, 0, 0));
    EXPECT_EQ(copy->GetFaces()[0].indices[0], source->GetFaces()[0].indices[2]);
    EXPECT_TRUE(IsClosedAndOriented(*copy));
    EXPECT_TRUE(NormalsPointOutward(*copy, Point(-0.2f, 0.2f, 0.2f)));
    EXPECT_FALSE(copy->CopyMeshFrom(nullptr, 0));
}

TEST(DerivedObjects, Duplicate)
{
    ObjectPtr source = MakeTetrahedron();
    source->SetType(0x0B00);
    source->SetNameValue(L"Tooth");
    source->GetObjectParameters().color = Zelk::Geometry::Color(0.1f, 0.2f, 0.3f, 0.4f);
    DuplicationContext context;
    context.groupId = 7;
    context.mirror = 1;
    // The returned object belongs to the caller, while the context also lists the same pointer
    // among the created objects.
    ObjectPtr copy(source->Duplicate(context));
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->GetObjectParameters().name, L"Tooth Duplicate");
    // The duplicate has no type of its own; the original type is kept as its source type.
    EXPECT_EQ(copy->GetType(), -1);
    EXPECT_EQ(copy->GetSourceType(), 0x0B00);
    EXPECT_EQ(copy->GetGroupId(), 7);
    EXPECT_EQ(copy->GetObjectParameters().color.a, 0.4f);
    ASSERT_EQ(context.createdObjects.size(), 1u);
    EXPECT_EQ(context.createdObjects[0], copy.get());
    EXPECT_TRUE(IsClosedAndOriented(*copy));
    // The source spans x from 0 to 1, so mirroring makes that -1 to 0.
    EXPECT_EQ(copy->GetBoundBox().min.x, -1.0f);
}

TEST(DerivedObjects, ObjectFromFaces)
{
    ObjectPtr source = MakeTetrahedron();
    source->SetType(0x0B00);
    // The second argument is the flag value to pick. No face is marked true here, and the result
    // is still an object, only without faces and vertices.
    std::unique_ptr<GeometryObject> none(source->CreateObjectFromFaces(std::vector<bool>(4, false), true));
    ASSERT_TRUE(none);
    EXPECT_EQ(none->GetFaceCount(), 0u);
    EXPECT_EQ(none->GetVertexCount(), 0u);

    // Picks the one face marked false, {1, 2, 3}. Vertex 0 is not used by it and is left out, so
    // the source's vertex 1 becomes vertex 0 of the result.
    std::unique_ptr<GeometryObject> last(source->CreateObjectFromFaces({ true, true, true, false }, false));
    ASSERT_TRUE(last);
    ASSERT_EQ(last->GetFaceCount(), 1u);
    ASSERT_EQ(last->GetVertexCount(), 3u);
    EXPECT_EQ(last->GetVertices()[0].position, Point(1, 0, 0));
    EXPECT_EQ(last->GetType(), -1);
    EXPECT_EQ(last->GetSourceType(), 0x0B00);
}

// The cube has side 2, so the part above height h has the volume 4 * (1 - h): 2 for 0.5, 3 for
// 0.25 and 4 for 0. A plane above the cube leaves all 8 below it.
TEST(DerivedObjects, SplittingACubeGivesTwoClosedHalves)
{
    struct Row {
        const char* name;
        float height;
        double upperVolume;
    };
    const Row rows[] = {
        { "through the upper half", 0.5f, 2.0 },
        { "off centre", 0.25f, 3.0 },
        { "through the middle", 0.0f, 4.0 },
        { "above everything", 5.0f, 0.0 },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ObjectPtr cube = MakeObject(0x0B00);
        SetCube(*cube, Point(-1, -1, -1), Point(1, 1, 1));
        cube->UpdateAfterMeshChange();
        Zelk::Math::ClipPlane cutter;
        // Normal along +z.
        cutter.SetPoints(Point(0, 0, row.height), Point(0, 1, row.height), Point(1, 0, row.height));
        std::vector<GeometryObject*> pieces;
        cube->SplitByPlane(Matrix(), Matrix(), cutter, pieces);
        // Two pieces come back even if the plane misses the cube, first the one on the side the
        // normal points to. The caller owns both.
        ASSERT_EQ(pieces.size(), 2u);
        ObjectPtr upper(pieces[0]), lower(pieces[1]);
        EXPECT_EQ(upper->GetType(), 0x0B00);
        EXPECT_EQ(lower->GetType(), 0x0B00);
        EXPECT_NEAR(upper->GetVolume(), row.upperVolume, 1e-3);
        EXPECT_NEAR(upper->GetVolume() + lower->GetVolume(), 8.0, 1e-3);
        EXPECT_TRUE(IsClosedAndOriented(*lower));
        if (row.upperVolume > 0) {
            EXPECT_TRUE(IsClosedAndOriented(*upper));
            EXPECT_GE(upper->GetBoundBox().min.z, row.height - 1e-4f);
        } else {
            EXPECT_EQ(upper->GetFaceCount(), 0u);
        }
    }
}

// Each vertex is tagged in its colour (original index + 2) so a survivor can be traced back; a
// pulled gum's survivors keep their own pulls, vertices a path makes are unpulled, and a mesh
// without pulls stays without.
TEST(DerivedObjects, PathsThatRebuildTheVertexArrayCarryTheSoftTissuePulls)
{
    // No two indices share a pull and none gives zero, not even index 0 with (1, 0, -2), so a
    // mixed-up or lost pull cannot pass for the right one.
    const auto pullOf = [](unsigned i) { return Vector(static_cast<float>(i) + 1.0f, 0.5f * i, -2.0f); };
    const auto makeGrid = [] {
        ObjectPtr object = MakeObject(0x0B00);
        SetGrid(*object, 8, 8.0f);
        return object;
    };
    // The same grid with every face on corners of its own: the weld has work to do.
    const auto makeUnwelded = [&makeGrid] {
        ObjectPtr grid = makeGrid();
        std::vector<Point> points;
        std::vector<std::array<unsigned, 3>> faces;
        for (unsigned f = 0; f < grid->GetFaceCount(); ++f) {
            std::array<unsigned, 3> face;
            for (int k = 0; k < 3; ++k) {
                // Read before the push, so the index is that of the corner about to be added.
                face[k] = static_cast<unsigned>(points.size());
                points.push_back(grid->GetVertices()[grid->GetFaces()[f].indices[k]].position);
            }
            faces.push_back(face);
        }
        ObjectPtr object = MakeObject(0x0B00);
        SetMesh(*object, points, faces);
        return object;
    };
    const auto makeCube = [] {
        ObjectPtr object = MakeObject(0x0B00);
        SetCube(*object, Point(-1, -1, -1), Point(1, 1, 1));
        return object;
    };
    using Results = std::vector<ObjectPtr>;
    struct Row {
        const char* name;
        std::function<ObjectPtr()> make;
        // Runs the path; the objects to check, the source itself when it changes in place.
        std::function<Results(ObjectPtr&)> run;
    };
    const Row rows[] = {
        { "weld", makeUnwelded,
            [](ObjectPtr& object) {
                object->WeldVertices();
                Results out;
                // This empties the caller's pointer, which is why the vertex count is read before
                // the path runs and only the results are used after it.
                out.push_back(std::move(object));
                return out;
            } },
        { "triangle optimisation", makeGrid,
            [](ObjectPtr& object) {
                object->OptimizeTriangles(0.01f, 5.0f, nullptr);
                Results out;
                out.push_back(std::move(object));
                return out;
            } },
        { "plane cut", makeCube,
            [](ObjectPtr& object) {
                Zelk::Math::ClipPlane cutter;
                cutter.SetPoints(Point(0, 0, 0.25f), Point(0, 1, 0.25f), Point(1, 0, 0.25f));
                std::vector<GeometryObject*> pieces;
                object->SplitByPlane(Matrix(), Matrix(), cutter, pieces);
                Results out;
                for (GeometryObject* piece : pieces)
                    out.emplace_back(piece);
                return out;
            } },
    };
    for (const Row& row : rows) {
        for (const bool pulled : { true, false }) {
            SCOPED_TRACE(std::string(row.name) + (pulled ? ", pulled" : ", unpulled"));
            ObjectPtr object = row.make();
            const unsigned before = object->GetVertexCount();
            // Tags start at 2 because a colour below 2 is taken as the mark of a vertex the path
            // made.
            for (unsigned i = 0; i < before; ++i)
                object->GetVertices()[i].color.r = static_cast<float>(i) + 2.0f;
            if (pulled) {
                Vector* pulls = object->MakeSoftTissueOffsets();
                ASSERT_NE(pulls, nullptr);
                for (unsigned i = 0; i < before; ++i)
                    pulls[i] = pullOf(i);
            }
            const Results results = row.run(object);
            ASSERT_FALSE(results.empty());
            unsigned survivors = 0;
            unsigned made = 0;
            for (const ObjectPtr& result : results) {
                if (!pulled) {
                    EXPECT_EQ(result->GetSoftTissueOffsets(), nullptr);
                    continue;
                }
                if (!result->GetSoftTissueOffsets()) {
                    ADD_FAILURE() << "the pulls were dropped";
                    continue;
                }
                for (unsigned v = 0; v < result->GetVertexCount(); ++v) {
                    SCOPED_TRACE(v);
                    const float tag = result->GetVertices()[v].color.r;
                    if (tag >= 2.0f) {
                        ++survivors;
                        // A tag of 5 leads back to index 3, whose pull is (4, 1.5, -2).
                        EXPECT_EQ(result->GetSoftTissueOffset(v), pullOf(static_cast<unsigned>(tag - 2.0f)));
                    } else {
                        ++made;
                        EXPECT_EQ(result->GetSoftTissueOffset(v), Vector());
                    }
                }
            }
            if (pulled) {
                // Each path rebuilt the array: vertices went (weld, optimisation) or came (cut).
                EXPECT_GT(survivors, 0u);
                // The row is recognised by its name, so renaming it in the table means changing
                // this string too; otherwise the cut would be held to the rule for paths that
                // remove vertices.
                if (std::string(row.name) == "plane cut")
                    EXPECT_GT(made, 0u);
                else
                    EXPECT_LT(survivors, before);
            }
        }
    }
}
