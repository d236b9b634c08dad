/*
 * Exercises the attachments a tooth carries: building one from a library shape, adding it under a
 * code, seating it on the tooth surface, editing, deleting and importing. Shapes come from a
 * provider function that the fixture registers, so no real library is needed. An attachment
 * appears in the scene and in its tooth's list, while its library, size, side and seat are kept in
 * a separate ToothBracket that the caller passes along. Changes are recorded in the shared undo
 * history, and many tests undo them to check that object, tooth and record return together.
 */
#include "zelk/geometry/Geometry.h"
#include "BracketFixtures.h"
#include "SceneFixtures.h"

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/brackets/AttachmentShapeSource.h"
#include "zelk/geometry/AttachmentsOnTeeth.h"
#include "zelk/history/HistoryManager.h"
#include "support/BoxAttachmentShape.h"

#include <gtest/gtest.h>

#include <memory>
#include <tuple>
#include <vector>

using namespace BracketFixtures;
using Zelk::Brackets::AttachmentShape;
using Zelk::Brackets::AttachmentShapeSource;
using Zelk::History::HistoryManager;
namespace Attach = Zelk::Geometry::AttachmentsOnTeeth;

namespace {

// Corners of a unit square in the plane x = 0 of the attachment. These are the points that must
// touch the tooth once it is seated.
const Point kCritical[4] = { Point(0, -0.5f, -0.5f), Point(0, 0.5f, -0.5f), Point(0, 0.5f, 0.5f), Point(0, -0.5f, 0.5f) };

// Library 1000: a small box of every size; size 99 names a ninth point the box does not have.
bool TestPack(int library, int size, AttachmentShape& out)
{
    // Refusing other libraries gives the tests their missing pack: they ask for library 7.
    if (library != 1000)
        return false;
    ZelkTest::FillBoxAttachment(out);
    // The box has eight points, numbered 0 to 7, so 8 is the first index out of range.
    if (size == 99)
        out.mesh.faces[4] = 8;
    out.criticalPoints.assign(std::begin(kCritical), std::end(kCritical));
    return true;
}

// Gives each test a scene with one tooth and the test shapes. The provider and the undo history
// are global, so TearDown resets both to keep them from reaching tests elsewhere.
class AttachmentsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        HistoryManager::Instance().Clear();
        AttachmentShapeSource::SetProvider(&TestPack);
        tooth = AddTooth(scene, 3);
    }
    void TearDown() override
    {
        AttachmentShapeSource::SetProvider(nullptr);
        HistoryManager::Instance().Clear();
    }

    Geometry scene;
    GeometryObject* tooth = nullptr;
};

// A wall of the tooth in the plane x = -3, facing +x, towards the attachment's frame at the origin.
void FillWall(GeometryObject& object)
{
    object.CreateVertices(4);
    object.CreateFaces(2);
    const Point corners[4] = { Point(-3, -5, -5), Point(-3, 5, -5), Point(-3, 5, 5), Point(-3, -5, 5) };
    for (unsigned i = 0; i < 4; ++i)
        object.GetVertices()[i].position = corners[i];
    // The corner order decides which way the wall faces. From corner 0 the edges to 1 and 2 are
    // (0, 10, 0) and (0, 10, 10), whose cross product is (100, 0, 0), hence +x. Reversing the
    // order would turn the wall away from the attachment.
    const unsigned faces[2][3] = { { 0, 1, 2 }, { 0, 2, 3 } };
    for (unsigned f = 0; f < 2; ++f)
        std::memcpy(object.GetFaces()[f].indices, faces[f], sizeof faces[f]);
    // Needs both the positions and the faces, so it comes after them.
    object.CalculateNormals();
}

} // namespace

TEST_F(AttachmentsTest, ThePackShapeBecomesTheMeshAndBadFacesAreRefused)
{
    // This object is never added to a tooth, so the test owns it and must free it.
    std::unique_ptr<GeometryObject> made(Attach::CreateAttachmentObject(scene, 1000, 1));
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetVertexCount(), 8u);
    // Two triangles for each of the six sides of the box.
    EXPECT_EQ(made->GetFaceCount(), 12u);
    EXPECT_EQ(made->GetFaces()[0].flags & 1, 1);
    EXPECT_EQ(Attach::CreateAttachmentObject(scene, 1000, 99), nullptr); // a face index out of range
    EXPECT_EQ(Attach::CreateAttachmentObject(scene, 7, 1), nullptr);     // no pack
}

TEST_F(AttachmentsTest, CodesNamesAndTheLimitOfNine)
{
    const int t = tooth->GetType();
    for (int n = 1; n <= Attach::kMostAttachmentsPerTooth; ++n) {
        SCOPED_TRACE(n);
        GeometryObject* a = Attach::CreateAttachmentObject(scene, 1000, 1);
        ASSERT_TRUE(Attach::AddAttachmentToTooth(scene, tooth, a, 1));
        // The code is built from the tooth's type and a running number. A type of 14 would give
        // -141 to -149; a tenth attachment would come to -150 and leave the tens that belong to
        // 14, which is why nine is the limit.
        EXPECT_EQ(a->GetType(), -(10 * t) - n);
        EXPECT_EQ(Zelk::Geometry::GetItemType(a), -(10 * t) - n);
        EXPECT_TRUE(a->IsAttachment());
        const std::wstring suffix = L" - Attachment " + std::to_wstring(n);
        // Only the end of the name is compared, since other text stands before the suffix.
        EXPECT_EQ(a->GetDisplayName().substr(a->GetDisplayName().size() - suffix.size()), suffix);
    }
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), Attach::kMostAttachmentsPerTooth);
    EXPECT_EQ(tooth->GetObjectParameters().attachments.size(), 9u);
    // The tenth would carry the code of another tooth: refused, nothing recorded.
    EXPECT_EQ(Attach::GetNextAttachmentCode(scene, *tooth), 0);
    EXPECT_FALSE(Attach::AddAttachmentToTooth(scene, tooth, Attach::CreateAttachmentObject(scene, 1000, 1), 1));
    EXPECT_EQ(tooth->GetObjectParameters().attachments.size(), 9u);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), Attach::kMostAttachmentsPerTooth);

    // Undoing the last one frees its code again.
    HistoryManager::Instance().Undo();
    // The free code follows from what the tooth carries now, not from a counter that only goes up,
    // so 9 can be given out again.
    EXPECT_EQ(Attach::GetNextAttachmentCode(scene, *tooth), -(10 * t) - 9);
}

TEST_F(AttachmentsTest, ARecessedAttachmentLeavesItsToothSeeThrough)
{
    GeometryObject* a = Attach::CreateAttachmentObject(scene, 1000, 1);
    // Kind 2 is the recessed one. Adding it also lowers the tooth's alpha to 0.4 and selects the
    // new attachment; a single undo brings the alpha back to 1.
    ASSERT_TRUE(Attach::AddAttachmentToTooth(scene, tooth, a, 2));
    EXPECT_FLOAT_EQ(tooth->GetObjectParameters().color.a, 0.4f);
    EXPECT_EQ(scene.GetSelectedGeometryObject(), a);
    HistoryManager::Instance().Undo();
    EXPECT_FLOAT_EQ(tooth->GetObjectParameters().color.a, 1.0f);
}

TEST_F(AttachmentsTest, SnapsOntoTheToothSurface)
{
    FillWall(*tooth);
    for (bool keepOrientation : { true, false }) {
        SCOPED_TRACE(keepOrientation);
        GeometryObject* a = Attach::CreateAttachmentObject(scene, 1000, 1);
        // The attachment of the first pass stays on the tooth, so the second pass adds another one
        // beside it.
        ASSERT_TRUE(Attach::AddAttachmentToTooth(scene, tooth, a, 1));
        ToothBracket placement(&scene, 3, 0);
        Seat(placement.GetSettings(), 0.0f);
        const std::vector<Point> critical(std::begin(kCritical), std::end(kCritical));
        Attach::PlaceAttachmentOnTooth(tooth, a, placement, critical, keepOrientation);
        const Matrix placed = a->GetMoveableParameters().transformation;
        // Seating updates the placement record along with the object, so the matrix computed from
        // the record must equal the one the object carries.
        EXPECT_EQ(placed, ToothBracket::GetPositionMatrixOf(placement.GetSettings()));
        EXPECT_EQ(a->GetObjectParameters().bracket.positionMatrix, placed) << "a fixed attachment is drawn by it";
        // Multiplying by the matrix takes a critical point from the attachment's frame to the
        // tooth's surroundings, where the wall is at x = -3. The four points share a plane, so on
        // a flat wall they can touch together in both modes.
        for (const Point& c : critical)
            EXPECT_NEAR((c * placed).x, -3.0f, 0.01f);
    }
}

TEST_F(AttachmentsTest, NothingMovesWithoutAHit)
{
    GeometryObject* a = Attach::CreateAttachmentObject(scene, 1000, 1);
    ASSERT_TRUE(Attach::AddAttachmentToTooth(scene, tooth, a, 1));
    ToothBracket placement(&scene, 3, 0);
    Seat(placement.GetSettings(), 0.0f);
    // A copy, so that it keeps the old value while the call below works on the object.
    const Matrix before = a->GetMoveableParameters().transformation;
    // The tooth square lies at z = 5, out of the attachment's way along -x.
    Attach::PlaceAttachmentOnTooth(tooth, a, placement, { kCritical[0] }, false);
    EXPECT_EQ(a->GetMoveableParameters().transformation, before);
}

TEST_F(AttachmentsTest, EditingReplacesTheAttachmentInOneUndoStep)
{
    FillWall(*tooth);
    GeometryObject* a = Attach::CreateAttachmentObject(scene, 1000, 1);
    ASSERT_TRUE(Attach::AddAttachmentToTooth(scene, tooth, a, 1));
    const int code = a->GetType();
    const std::wstring name = a->GetObjectParameters().name;
    ToothBracket placement(&scene, 3, 0);
    Seat(placement.GetSettings(), 0.0f);
    // Library and size are read back from this record, so GetAttachmentChoice needs them filled
    // in.
    placement.GetSettings().library = 1000;
    placement.GetSettings().type = 1;
    // Drops the step recorded by adding the attachment, so that the counts below belong to the
    // edit alone.
    HistoryManager::Instance().Clear();

    Attach::AttachmentChoice choice;
    ASSERT_TRUE(Attach::GetAttachmentChoice(*a, &placement, choice));
    EXPECT_EQ(choice.kind, 1);
    EXPECT_EQ(choice.library, 1000);
    EXPECT_EQ(choice.size, 1);
    // A choice equal to the present state returns false and records nothing, which spares the user
    // an undo step without effect.
    EXPECT_FALSE(Attach::EditAttachment(scene, a, &placement, choice)); // nothing changed
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);

    choice.kind = 2;
    choice.size = 2;
    ASSERT_TRUE(Attach::EditAttachment(scene, a, &placement, choice));
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    // The edit builds a new object under the old code and name, so it has to be looked up again;
    // the pointer held before now refers to the replaced one.
    GeometryObject* made = scene.GetGeometryObjectOfType(code);
    ASSERT_NE(made, nullptr);
    EXPECT_NE(made, a);
    EXPECT_EQ(made->GetObjectParameters().name, name);
    EXPECT_EQ(made->GetObjectParameters().attachmentType, 2);
    EXPECT_EQ(placement.GetSettings().type, 2);
    EXPECT_FLOAT_EQ(tooth->GetObjectParameters().color.a, 0.4f);
    ASSERT_EQ(tooth->GetObjectParameters().attachments.size(), 1u);
    EXPECT_EQ(tooth->GetObjectParameters().attachments.front(), made);
    // Seated on the wall again.
    for (const Point& c : kCritical)
        EXPECT_NEAR((c * made->GetMoveableParameters().transformation).x, -3.0f, 0.01f);

    HistoryManager::Instance().Undo();
    // Undo puts back the very same object, so the replaced attachment must stay alive for as long
    // as the history can return to it.
    EXPECT_EQ(scene.GetGeometryObjectOfType(code), a);
    EXPECT_EQ(tooth->GetObjectParameters().attachments.front(), a);
    // The undo also writes to the placement record, so that record has to outlive the steps that
    // changed it.
    EXPECT_EQ(placement.GetSettings().type, 1);
    EXPECT_FLOAT_EQ(tooth->GetObjectParameters().color.a, 1.0f);
}

TEST_F(AttachmentsTest, DeletingAndRefusedEdits)
{
    GeometryObject* a = Attach::CreateAttachmentObject(scene, 1000, 1);
    ASSERT_TRUE(Attach::AddAttachmentToTooth(scene, tooth, a, 2));
    ToothBracket placement(&scene, 3, 0);
    placement.GetSettings().library = 1000;
    placement.GetSettings().type = 1;
    HistoryManager::Instance().Clear();

    Attach::AttachmentChoice choice;
    EXPECT_FALSE(Attach::GetAttachmentChoice(*a, nullptr, choice)); // no placement record
    // A type of 0 in the record counts as no size chosen, and then there is no choice to read.
    placement.GetSettings().type = 0;
    EXPECT_FALSE(Attach::GetAttachmentChoice(*a, &placement, choice)); // no size
    placement.GetSettings().type = 1;
    ASSERT_TRUE(Attach::GetAttachmentChoice(*a, &placement, choice));
    choice.library = 7; // no pack has it
    EXPECT_FALSE(Attach::EditAttachment(scene, a, &placement, choice));
    // The shape has to be found before the old attachment is given up, so a refused edit leaves it
    // in place.
    EXPECT_EQ(scene.GetGeometryObjectOfType(a->GetType()), a);

    // The choice still names library 7, which has no shape. Removal succeeds all the same, because
    // it needs none.
    choice.remove = true;
    // Read before the edit, while the attachment is still part of the scene.
    const int code = a->GetType();
    ASSERT_TRUE(Attach::EditAttachment(scene, a, &placement, choice));
    EXPECT_EQ(scene.GetGeometryObjectOfType(code), nullptr);
    EXPECT_TRUE(tooth->GetObjectParameters().attachments.empty());
    // With its recessed attachment gone, the tooth becomes opaque again.
    EXPECT_FLOAT_EQ(tooth->GetObjectParameters().color.a, 1.0f);
    HistoryManager::Instance().Undo();
    EXPECT_EQ(scene.GetGeometryObjectOfType(code), a);
    EXPECT_EQ(tooth->GetObjectParameters().attachments.size(), 1u);
}

TEST_F(AttachmentsTest, ALibraryAttachmentStartsFromTheToothBracket)
{
    FillWall(*tooth);
    AddBracket(scene, 3);
    Attach::AttachmentChoice choice;
    choice.kind = 3;
    choice.library = 1000;
    choice.size = 2;
    choice.lingual = true;
    // Starts out empty and is filled by the call: library, size and side come from the choice, the
    // reference points from the tooth's own bracket.
    ToothBracket placement;
    ASSERT_TRUE(Attach::AddLibraryAttachment(scene, tooth, choice, placement));
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    ASSERT_EQ(tooth->GetObjectParameters().attachments.size(), 1u);
    GeometryObject* a = tooth->GetObjectParameters().attachments.front();
    EXPECT_EQ(a->GetObjectParameters().attachmentType, 3);
    EXPECT_EQ(a->GetObjectParameters().color,
        Zelk::ApplicationSettings::ApplicationSettings::Instance().GetColor(32));
    EXPECT_EQ(placement.GetLibraryNr(), 1000);
    EXPECT_EQ(placement.GetBracketNr(), 2);
    EXPECT_EQ(placement.GetLingual(), 1);
    EXPECT_TRUE(placement.IsUsed());
    EXPECT_TRUE(placement.HasAllReferencePoints()) << "taken over from the tooth's bracket";
    // Drawn where its record puts it.
    EXPECT_EQ(a->GetObjectParameters().bracket.positionMatrix, ToothBracket::GetPositionMatrixOf(placement.GetSettings()));
    // Adding, colouring and seating were one step, so one undo empties the list.
    HistoryManager::Instance().Undo();
    EXPECT_TRUE(tooth->GetObjectParameters().attachments.empty());
}

TEST_F(AttachmentsTest, ALibraryAttachmentIsRefusedWithoutShapeOrRoom)
{
    Attach::AttachmentChoice choice;
    choice.kind = 1;
    choice.library = 7; // no pack
    choice.size = 1;
    ToothBracket placement;
    EXPECT_FALSE(Attach::AddLibraryAttachment(scene, tooth, choice, placement));
    choice.library = 1000;
    // The library is valid again here, so the kind alone causes the refusal.
    choice.kind = 0;
    EXPECT_FALSE(Attach::AddLibraryAttachment(scene, tooth, choice, placement)) << "no such kind";
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);

    // Without a tooth bracket the record holds the choice alone; a free attachment stays unseated.
    choice.kind = 1;
    // Free movement must reach both the placement record and the bracket data stored on the
    // attachment, which are checked separately below.
    choice.freeMovement = true;
    ASSERT_TRUE(Attach::AddLibraryAttachment(scene, tooth, choice, placement));
    EXPECT_EQ(placement.GetLibraryNr(), 1000);
    EXPECT_EQ(placement.GetAllowFreeMovement(), 1);
    EXPECT_FALSE(placement.HasAllReferencePoints());
    EXPECT_TRUE(tooth->GetObjectParameters().attachments.front()->GetObjectParameters().bracket.allowFreeMovement);
}

TEST_F(AttachmentsTest, EditingTheSideIsAChangeAndItsUndoRestoresTheFlags)
{
    GeometryObject* a = Attach::CreateAttachmentObject(scene, 1000, 1);
    ASSERT_TRUE(Attach::AddAttachmentToTooth(scene, tooth, a, 1));
    ToothBracket placement(&scene, 3, 0);
    placement.GetSettings().library = 1000;
    placement.GetSettings().type = 1;
    HistoryManager::Instance().Clear();
    Attach::AttachmentChoice choice;
    ASSERT_TRUE(Attach::GetAttachmentChoice(*a, &placement, choice));
    EXPECT_FALSE(choice.lingual);
    // Library, size and kind stay as they were, so the edit is accepted for its flags alone.
    choice.lingual = true;
    choice.freeMovement = true;
    ASSERT_TRUE(Attach::EditAttachment(scene, a, &placement, choice));
    EXPECT_EQ(placement.GetLingual(), 1);
    EXPECT_EQ(placement.GetAllowFreeMovement(), 1);
    HistoryManager::Instance().Undo();
    EXPECT_EQ(placement.GetLingual(), 0);
    EXPECT_EQ(placement.GetAllowFreeMovement(), 0);
    // The choice still holds true for both flags from the edit, so this shows that reading it
    // again overwrites them.
    ASSERT_TRUE(Attach::GetAttachmentChoice(*a, &placement, choice));
    EXPECT_FALSE(choice.lingual);
    EXPECT_FALSE(choice.freeMovement);
}

// Meshes read from a file go onto the tooth in one undo step, up to the first empty one or the
// tooth's last free code; the rest are freed (the sanitizer build sees a leak or a double free).
TEST_F(AttachmentsTest, ImportedMeshesJoinTheToothInOneStepUpToTheFirstEmptyOne)
{
    // Empty stands for a mesh object that is created without points or faces.
    enum Mesh { Box, Empty };
    struct Case {
        const char* name;
        std::vector<Mesh> meshes;
        bool withTooth;
        int carried; // attachments the tooth carries before
        int attached;
    };
    const Case cases[] = {
        { "two boxes", { Box, Box }, true, 0, 2 },
        { "an empty second mesh stops the pass", { Box, Empty, Box }, true, 0, 1 },
        { "an empty first mesh", { Empty, Box }, true, 0, 0 },
        { "no tooth", { Box, Box }, false, 0, 0 },
        { "room for one more", { Box, Box, Box }, true, 8, 1 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh scene for each case keeps attachments of one case from using up codes in the
        // next.
        Geometry own;
        GeometryObject* target = AddTooth(own, 5);
        for (int n = 0; n < c.carried; ++n)
            ASSERT_TRUE(Attach::AddAttachmentToTooth(own, target, Attach::CreateAttachmentObject(own, 1000, 1), 1));
        // The attachments carried beforehand recorded steps of their own, which must not count
        // towards the import.
        HistoryManager::Instance().Clear();
        std::vector<GeometryObject*> meshes;
        for (const Mesh m : c.meshes)
            meshes.push_back(m == Box ? Attach::CreateAttachmentObject(own, 1000, 1) : new GeometryObject(&own, false, &own));
        // The call takes charge of the whole list, including meshes it does not attach, so the
        // test deletes none of them. With Box, Empty, Box it attaches the first and stops, leaving
        // out the good third one. With eight carried and three boxes, only code 9 is free, so one
        // is attached.
        EXPECT_EQ(Attach::AttachImportedMeshes(own, c.withTooth ? target : nullptr, meshes, 2), c.attached);
        const auto& list = target->GetObjectParameters().attachments;
        ASSERT_EQ(static_cast<int>(list.size()), c.carried + c.attached);
        // New attachments are appended, so they start at the index equal to the number carried
        // before.
        for (int n = c.carried; n < c.carried + c.attached; ++n) {
            EXPECT_EQ(list[static_cast<std::size_t>(n)]->GetObjectParameters().attachmentType, 2);
            const auto colour = list[static_cast<std::size_t>(n)]->GetObjectParameters().color;
            const auto expected = Zelk::ApplicationSettings::ApplicationSettings::Instance().GetColor(31);
            // Alpha is left out; only red, green and blue have to match the setting.
            EXPECT_EQ(std::make_tuple(colour.r, colour.g, colour.b), std::make_tuple(expected.r, expected.g, expected.b));
        }
        // A pass that attaches nothing must not leave an empty step behind.
        EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), c.attached > 0 ? 1 : 0);
        if (c.attached > 0) {
            HistoryManager::Instance().Undo();
            EXPECT_EQ(static_cast<int>(target->GetObjectParameters().attachments.size()), c.carried);
        }
        // The history outlives this pass's scene, so its steps are dropped before the scene they
        // belong to is destroyed.
        HistoryManager::Instance().Clear();
    }
}
