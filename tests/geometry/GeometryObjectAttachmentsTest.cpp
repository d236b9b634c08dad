/*
 * Checks how a geometry object splits into connected pieces, chooses flat or smooth faces, follows
 * the tooth it is attached to, and shifts soft tissue. Each test builds a small mesh through the
 * shared scene helpers, runs one operation and compares the result with coordinates worked out by
 * hand. The attachment tests need the link to the tooth before any placement or pivot copy. The
 * soft-tissue test also goes through the global undo history, so it clears that history before and
 * after its own steps.
 */
#include "GeometryObjectTestScene.h"

#include "zelk/history/HistoryManager.h"

#include <gtest/gtest.h>

using namespace GeometryObjectTest;
using Zelk::Geometry::RenderableFace;
using Zelk::History::HistoryManager;
using Zelk::Math::Vector;

TEST(Separation, TwoDisjointTrianglesGiveTwoObjects)
{
    ObjectPtr object = MakeObject();
    SetMesh(*object,
        { Point(0, 0, 0), Point(1, 0, 0), Point(0, 1, 0), Point(5, 0, 0), Point(6, 0, 0), Point(5, 1, 0) },
        { { 0, 1, 2 }, { 3, 4, 5 } });
    ASSERT_TRUE(object->RunSeparation(0));
    auto& results = object->GetSeparationResults();
    ASSERT_EQ(results.size(), 2u);
    // Both pieces are put into ObjectPtr handles before the result list is cleared, so the handles
    // keep hold of them once the list is empty.
    ObjectPtr first(results[0]), second(results[1]);
    results.clear();
    EXPECT_EQ(first->GetFaceCount(), 1u);
    EXPECT_EQ(first->GetVertices()[0].position, Point(0, 0, 0));
    EXPECT_EQ(second->GetFaceCount(), 1u);
    EXPECT_EQ(second->GetVertices()[0].position, Point(5, 0, 0));
    EXPECT_TRUE(first->GetVisibleFlag());
    EXPECT_FALSE(second->GetVisibleFlag());
    EXPECT_FALSE(second->GetObjectParameters().name.empty());

    // One connected piece: nothing is split off.
    ObjectPtr cube = MakeObject();
    SetCube(*cube, Point(0, 0, 0), Point(1, 1, 1));
    EXPECT_FALSE(cube->RunSeparation(3));
    EXPECT_TRUE(cube->GetSeparationResults().empty());
    // 99 lies past the cube's 8 vertices; such an argument must give false, just as a mesh in one
    // piece does.
    EXPECT_FALSE(cube->RunSeparation(99));
}

TEST(SmoothShading, LargeFlatAreasBecomeFlat)
{
    // A plane of 8 mm^2 triangles is one flat area.
    ObjectPtr plane = MakeObject();
    SetGrid(*plane, 4, 16.0f);
    plane->UpdateAfterMeshChange();
    plane->AssignSmoothShading();
    ASSERT_EQ(plane->GetFaceCount(), 32u);
    for (unsigned f = 0; f < 32; ++f)
        EXPECT_EQ(plane->GetFaces()[f].flags & RenderableFace::Smooth, 0) << f;
    EXPECT_FALSE(plane->HaveSmoothFaces());

    // Small triangles start no flat area: everything stays smooth.
    ObjectPtr fine = MakeObject();
    // Each triangle here covers 0.5 * 0.5 / 2 = 0.125 square units. All 32 together make 4, which
    // is less than one 8-unit triangle of the first plane.
    SetGrid(*fine, 4, 2.0f);
    fine->UpdateAfterMeshChange();
    fine->AssignSmoothShading();
    EXPECT_TRUE(fine->HaveSmoothFaces());
    for (unsigned f = 0; f < fine->GetFaceCount(); ++f)
        EXPECT_EQ(fine->GetFaces()[f].flags & RenderableFace::Smooth, RenderableFace::Smooth) << f;
}

TEST(Attachments, PlacedOnTheToothWithACheckedAnchor)
{
    // pivotShift is the translation expected in the attachment's pivot matrix: the anchor vertex
    // minus the tooth's pivot, or zero when the anchor is no vertex of the tooth.
    struct Row {
        const char* name;
        int anchor;
        Vector pivotShift;
    };
    // The tooth's vertex 6 is (1, 1, 1); its pivot is (0, 0, 0).
    const Row rows[] = {
        { "anchor on the tooth", 6, Vector(1, 1, 1) },
        { "anchor beyond the tooth's vertices", 4000, Vector(0, 0, 0) },
        { "negative anchor", -3, Vector(0, 0, 0) },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ObjectPtr tooth = MakeObject(0x0B00);
        SetCube(*tooth, Point(0, 0, 0), Point(1, 1, 1));
        tooth->SetLocalAxes(Vector(20, 0, 0), Vector(0, 20, 0), Vector(0, 0, 20));
        ObjectPtr attachment = MakeObject();
        SetMesh(*attachment, { Point(0, 0, 0), Point(1, 0, 0), Point(0, 1, 0) }, { { 0, 1, 2 } });
        // The link is a negative number stored as unsigned: 0x0B00 is 2816, so the value is
        // -28161, which wraps to 4294939135.
        attachment->SetAttachmentOf(static_cast<unsigned>(-(10 * 0x0B00) - 1), tooth.get());
        attachment->SetAnchorVertex(row.anchor);
        attachment->PlaceAttachmentOnTooth();
        Point shift;
        attachment->GetObjectParameters().pivotMatrix.GetTranslation(shift);
        EXPECT_EQ(Vector(shift), row.pivotShift);
        // The triangle's box is centred on (0.5, 0.5, 0). Handle 0 lies 20 units from there along
        // x and handle 2 lies 20 units along negative z, matching the tooth's axis lengths. Both
        // are expected in each row, whether or not the anchor is valid.
        EXPECT_EQ(attachment->GetAttachmentHandle(0), Point(20.5f, 0.5f, 0));
        EXPECT_EQ(attachment->GetAttachmentHandle(2), Point(0.5f, 0.5f, -20));
    }
}

TEST(Attachments, TakeToothPivot)
{
    ObjectPtr tooth = MakeObject(0x0B00);
    tooth->GetObjectParameters().points[0] = Point(3, 4, 5);
    tooth->SetLocalAxes(Vector(0, 20, 0), Vector(20, 0, 0), Vector(0, 0, 20));
    ObjectPtr other = MakeObject();
    // With no tooth linked the call must leave the pivot at its default.
    other->TakeToothPivot();
    EXPECT_EQ(other->GetObjectParameters().points[0], Point());
    ObjectPtr attachment = MakeObject();
    attachment->SetAttachmentOf(static_cast<unsigned>(-(10 * 0x0B00) - 1), tooth.get());
    attachment->TakeToothPivot();
    EXPECT_EQ(attachment->GetObjectParameters().points[0], Point(3, 4, 5));
    EXPECT_EQ(attachment->GetSagittalAxis(), Vector(0, 20, 0));
}

TEST(SoftTissue, MovementOffsetsTheVerticesWithUndo)
{
    HistoryManager::Instance().Clear();
    ObjectPtr gum = MakeObject(0x0700);
    SetMesh(*gum, { Point(0, 0, 0), Point(10, 0, 0), Point(0, 10, 0) }, { { 0, 1, 2 } });
    // The tooth's influence is centred on vertex 0 with radius 5. Vertex 0 therefore takes the
    // whole movement of 2, while vertex 1, 10 units away, stays put. The influence has to exist
    // before the movement is applied.
    gum->BuildToothInfluence({ { 0x0B00u, { Point(0, 0, 0), 5.0f } } });
    gum->SetSoftTissueMovement({ { 0x0B00u, Vector(2, 0, 0) } }, {}, nullptr);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    EXPECT_EQ(gum->GetSoftTissueOffset(0), Vector(2, 0, 0));
    EXPECT_EQ(gum->GetSoftTissueOffset(1), Vector(0, 0, 0));
    EXPECT_TRUE(gum->IsHighlightDirty());
    EXPECT_EQ(gum->GetObjectParameters().softTissueMovement.size(), 1u);
    // Undo must restore the stored movement and the vertex offsets derived from it together; redo
    // must bring the offsets back.
    HistoryManager::Instance().Undo();
    EXPECT_TRUE(gum->GetObjectParameters().softTissueMovement.empty());
    EXPECT_EQ(gum->GetSoftTissueOffset(0), Vector(0, 0, 0));
    HistoryManager::Instance().Redo();
    EXPECT_EQ(gum->GetSoftTissueOffset(0), Vector(2, 0, 0));
    HistoryManager::Instance().Clear();
}
