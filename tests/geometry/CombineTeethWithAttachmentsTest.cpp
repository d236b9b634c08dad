// Teeth united with their attachments into one object each, and the union of two implants.
#include "BooleanObjects.h"

#include "zelk/geometry/CombineTeethWithAttachments.h"
#include "zelk/geometry/OwnedScene.h"
#include "zelk/geometry/SceneAllInterfaces.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/history/HistoryManager.h"

#include <gtest/gtest.h>

using Zelk::Geometry::CombineTeethWithAttachments;
using Zelk::Geometry::Geometry;
using Zelk::Geometry::GeometryObject;
using Zelk::Math::PointD;

namespace {

// The tooth number is multiplied up past the low byte, so a small addend keeps it readable: the
// union of tooth 11 is expected at 11 * 256 + 1 = 2817, which still gives 11 when divided by 256.
constexpr int kTooth11 = 11 * 256;
constexpr int kTooth21 = 21 * 256;

// Adds a box to the scene as an object of the given type; the scene owns it.
GeometryObject* AddBox(Geometry& scene, int type, const PointD& lo, const PointD& hi)
{
    // release() gives up ownership here, so nothing owns the object until AdoptObject hands it to
    // the scene below; an early return in between would leak it.
    GeometryObject* object = BooleanMeshes::MakeObject(scene, BooleanMeshes::MakeBox(lo, hi)).release();
    object->SetType(static_cast<unsigned>(type));
    ItemsOf(scene).AdoptObject(object);
    return object;
}

GeometryObject* AddAttachment(Geometry& scene, GeometryObject* tooth, int type, const PointD& lo, const PointD& hi)
{
    GeometryObject* attachment = AddBox(scene, type, lo, hi);
    // The link is stored on both sides: the attachment gets its tooth, and the tooth lists the
    // attachment.
    attachment->SetAttachmentOf(static_cast<unsigned>(type), tooth);
    tooth->GetObjectParameters().attachments.push_back(attachment);
    return attachment;
}

std::vector<int> Types(const Geometry& scene)
{
    // The types come out in scene order, so comparing the vectors checks where an object stands as
    // well as whether it is there.
    std::vector<int> types;
    for (const auto* item : ItemsOf(scene).GetObjects())
        types.push_back(static_cast<const GeometryObject*>(item)->GetType());
    return types;
}

} // namespace

TEST(CombineTeethWithAttachmentsTest, EachToothWithAttachmentsBecomesOneObject)
{
    const Zelk::Geometry::OwnedScene sceneOwner = Zelk::Geometry::MakeScene();
    Zelk::Geometry::Geometry& scene = *sceneOwner;
    constexpr int kJaw = 1;
    // The jaw stands first, so the place just before the tooth is index 1 and not the start of the
    // list.
    AddBox(scene, kJaw, PointD(-5, -5, -5), PointD(-4, -4, -4));
    GeometryObject* tooth = AddBox(scene, kTooth11, PointD(0, 0, 0), PointD(1, 1, 1));
    GeometryObject* bare = AddBox(scene, kTooth21, PointD(3, 0, 0), PointD(4, 1, 1));
    // Both attachments really cross the tooth's surface: this one covers its corner from 0.5 to 1
    // on each axis and sticks out by 0.5, the next runs through the face x = 0.
    GeometryObject* first = AddAttachment(scene, tooth, 0x7000, PointD(0.5, 0.5, 0.5), PointD(1.5, 1.5, 1.5));
    GeometryObject* second = AddAttachment(scene, tooth, 0x7001, PointD(-0.5, 0.2, 0.2), PointD(0.5, 0.8, 0.8));
    // The history is one instance shared by the tests, so it is emptied before steps are counted.
    Zelk::History::HistoryManager::Instance().Clear();

    // The result counts unions, not attachments: one tooth with two attachments gives 1.
    EXPECT_EQ(CombineTeethWithAttachments(scene), 1);
    EXPECT_EQ(Types(scene), (std::vector<int> { kJaw, kTooth11 + 1, kTooth11, kTooth21, 0x7000, 0x7001 }))
        << "the union stands just before the tooth";
    const auto* combined = static_cast<GeometryObject*>(ItemsOf(scene).GetObjects()[1]);
    EXPECT_TRUE(combined->IsMergedWithAttachments());
    EXPECT_EQ(combined->GetDisplayName(), tooth->GetDisplayName() + L" + attachments");
    EXPECT_GT(combined->GetFaceCount(), 0u);
    // The sources stay in the scene, hidden and flagged, which is why six types are listed above.
    for (GeometryObject* source : { tooth, first, second }) {
        EXPECT_FALSE(source->IsVisible());
        EXPECT_TRUE(source->GetObjectParameters().replacedByMerge);
    }
    EXPECT_TRUE(bare->IsVisible()) << "a tooth without attachments is left alone";
    EXPECT_FALSE(bare->GetObjectParameters().replacedByMerge);
    // Three sources are hidden, hence three as the lower bound; further steps would pass too.
    EXPECT_GE(Zelk::History::HistoryManager::Instance().GetUndoCount(), 3) << "each hiding is its own undo step";
    Zelk::History::HistoryManager::Instance().Clear();
}

TEST(CombineTeethWithAttachmentsTest, NothingToCombineChangesNothing)
{
    const Zelk::Geometry::OwnedScene sceneOwner = Zelk::Geometry::MakeScene();
    Zelk::Geometry::Geometry& scene = *sceneOwner;
    AddBox(scene, kTooth11, PointD(0, 0, 0), PointD(1, 1, 1));
    AddBox(scene, 1, PointD(3, 0, 0), PointD(4, 1, 1));
    EXPECT_EQ(CombineTeethWithAttachments(scene), 0);
    EXPECT_EQ(Types(scene), (std::vector<int> { kTooth11, 1 }));
    EXPECT_FALSE(DisplayOf(scene).UniteFirstTwoImplants()) << "fewer than two implants";
    // The refused union must leave no object behind either.
    EXPECT_EQ(ItemsOf(scene).GetObjects().size(), 2u);
}
