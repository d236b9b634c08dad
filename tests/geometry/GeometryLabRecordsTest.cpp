/*
 * Joins lab records to a Geometry and checks what the scene then holds, first from a file's bytes,
 * then from a LabModel filled by hand, and last by exchanging a scene's model objects. Models read
 * from bytes go in through AddLabModelToScene and come out with their points turned, while
 * AddLabModelRecords, called directly, keeps the coordinates as given. The replacement tests take
 * new objects from a second scene or from a file on disk and step through undo and redo. They
 * share the one HistoryManager instance, so they clear it before and after to keep their step
 * counts independent.
 */
#include "LabFileBuilder.h"
#include "SceneFixtures.h"

#include "zelk/arches/Arch.h"
#include "zelk/contours/ToothContour.h"
#include "zelk/geometry/Geometry.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/Grid.h"
#include "zelk/geometry/LabModel.h"
#include "zelk/geometry/LabModelScene.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/measurements/GuideLine.h"
#include "zelk/measurements/Measurement.h"
#include "zelk/measurements/PARIndexAnalyse.h"
#include "zelk/measurements/PointToPTPMeasurement.h"
#include "zelk/measurements/PointToPlaneMeasurement.h"
#include "zelk/measurements/Symetry.h"

#include "support/SceneParameters.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <memory>

using Zelk::Geometry::Geometry;
using Zelk::Geometry::GeometryObject;
using Zelk::Geometry::LabModel;
using Zelk::Geometry::LabObjectPoint;
using Zelk::History::HistoryManager;
using Zelk::Math::Point;
using Zelk::Measurements::Measurement;

namespace {

// Defined by default, so a test names just position and type; fields not set here keep the
// defaults of LabObjectPoint.
LabObjectPoint At(float x, float y, float z, int type, bool defined = true)
{
    LabObjectPoint p;
    p.position = Point(x, y, z);
    p.type = type;
    p.defined = defined;
    return p;
}

} // namespace

TEST(GeometryLabRecordsTest, TheReadFileFillsTheSceneLists)
{
    LabModel model;
    ASSERT_TRUE(ZelkTest::LoadBuffer(ZelkTest::MakeFullFile().Bytes(), model));
    Geometry scene;
    Zelk::Geometry::AddLabModelToScene(model, scene);

    // Chunk 2101: one record on id 0 with only its first point defined.
    ASSERT_EQ(scene.GetToothMeasurements().size(), 1u);
    // The key is the record id, not a running position, so at(0) throws if the record was filed
    // under another id.
    const Measurement& tooth = *scene.GetToothMeasurements().at(0);
    EXPECT_EQ(tooth.GetKind(), 2);
    EXPECT_TRUE(tooth.IsVisible());
    EXPECT_TRUE(tooth.GetPoints()[0].defined);
    EXPECT_FALSE(tooth.GetPoints()[1].defined);
    EXPECT_EQ(tooth.GetPoints()[0].point.objectType, 0xB00);

    // Chunk 2410: a free point-to-point measurement with its points turned into the scene frame.
    ASSERT_EQ(scene.GetMeasurements().size(), 1u);
    const Measurement& free = *scene.GetMeasurements()[0];
    EXPECT_EQ(free.GetMeasurementType(), Measurement::Type::PointToPoint);
    EXPECT_EQ(free.GetName(), L"ptp");
    // The turn is a quarter about z, taking (x, y, z) to (-y, x, z): (1, 0, 0) ends at (0, 1, 0),
    // and (0, 1, 0) at (-1, 0, 0). The contour, symmetry and grid values below are in the scene
    // frame too.
    EXPECT_EQ(free.GetPoints()[0].point.position, Point(0, 1, 0));
    EXPECT_EQ(free.GetPoints()[1].point.position, Point(-1, 0, 0));
    EXPECT_EQ(free.GetPoints()[1].point.objectType, 0x12900);

    // Chunk 2200: three flagged axis points and one point of the second list.
    EXPECT_EQ(scene.GetSymetry().axisPoints.size(), 3u);
    ASSERT_EQ(scene.GetSymetry().upperJawPoints.size(), 1u);
    EXPECT_EQ(scene.GetSymetry().upperJawPoints[0].position, Point(-1, 1, 1));
    EXPECT_TRUE(scene.GetSymetry().lowerJawPoints.empty());

    // Chunk 4001 holds the bytes 0 to 15.
    const std::array<std::int8_t, 13> scores = { 5, 6, 7, 0, 9, 8, 10, 11, -1, 12, 13, 14, 15 };
    // The 13 scores are not a straight copy of the 16 bytes. Bytes 1 to 4 do not appear, 9 comes
    // before 8 in slots 4 and 5, and slot 8 reads -1, which is no byte of the chunk. The pointer
    // is asserted first because the next line dereferences it.
    ASSERT_NE(scene.GetPARIndexAnalyse(), nullptr);
    EXPECT_EQ(scene.GetPARIndexAnalyse()->GetScores(), scores);

    // Chunk 6054: the contour of tooth index 0, named and finished.
    ASSERT_EQ(scene.GetToothContourMap().count(0), 1u);
    const Zelk::Contours::ToothContour& contour = *scene.GetToothContourMap().at(0);
    EXPECT_EQ(contour.GetName(), L"Tooth: 11");
    EXPECT_TRUE(contour.IsFinished());
    ASSERT_EQ(contour.GetPoints().size(), 1u);
    EXPECT_EQ(contour.GetPoints()[0].position, Point(-2, 1, 3));

    // Chunk 2301: both arches take scale, position and clippings; the form index has no form here.
    const auto& upper = scene.GetUpperArch()->Parameters;
    EXPECT_EQ(upper.Scale, Zelk::Math::Vector(2, 1, 3));
    // Position is compared with a tolerance to allow for float rounding, while the scale above has
    // to match exactly.
    EXPECT_NEAR(upper.Position.x, 0.0f, 1e-5f);
    EXPECT_NEAR(upper.Position.y, 10.0f, 1e-5f);
    EXPECT_FLOAT_EQ(upper.BeginClipping, 0.1f);
    EXPECT_FLOAT_EQ(scene.GetLowerArch()->Parameters.MiddlePointOffset, 0.3f);
    EXPECT_EQ(upper.CurrentShape, nullptr);

    // Chunk 5300: the grid position (5, 6, 7) turned.
    EXPECT_EQ(scene.GetGrid()->GetParameters().position, Point(-6, 5, 7));
}

TEST(GeometryLabRecordsTest, RecordsJoinWhatTheSceneHolds)
{
    LabModel model;
    // An ordinary record for tooth id 20: both points are set, so the scene must carry over kind,
    // skipped flag and positions unchanged.
    Zelk::Geometry::LabToothMeasurement plain;
    plain.kind = 3;
    plain.visible = true;
    plain.skipped = true;
    plain.points[0] = At(1, 2, 3, 0x10000);
    plain.points[1] = At(4, 5, 6, 0x10000);
    model.toothMeasurements[20] = plain;
    Zelk::Geometry::LabToothMeasurement reference;
    // Record 53 refers to measurement 49. The scene turns it into a PointToPTPMeasurement that
    // keeps this id and holds one point, not two.
    reference.referenceId = 49;
    reference.visible = true;
    reference.points[0] = At(7, 8, 9, 0);
    model.toothMeasurements[53] = reference;

    Zelk::Geometry::LabMeasurement toPlane;
    toPlane.kind = Zelk::Geometry::LabMeasurement::Kind::PointToPlane;
    toPlane.name = L"plane";
    toPlane.storedField[11] = 0x5A;
    toPlane.points = { At(0, 0, 5, 0) };
    // The three points span the plane z = 0, so the measured point (0, 0, 5) lies 5 away from it.
    // That is the distance checked after joining.
    toPlane.planePoints[0] = Point(0, 0, 0);
    toPlane.planePoints[1] = Point(1, 0, 0);
    toPlane.planePoints[2] = Point(0, 1, 0);
    model.measurements.push_back(toPlane);

    Zelk::Geometry::LabGuideLine guide;
    guide.name = L"guide";
    guide.visible = true;
    guide.points[0] = At(0, 0, 0, 0);
    guide.points[1] = At(0, 10, 0, 0);
    model.guideLines.push_back(guide);

    // Tooth 3 already has a contour in the scene, so this point must not get in; tooth 5 has none
    // and receives its contour from the record, including the element index 6.
    model.toothContours[3].points.push_back({ Point(1, 1, 1), 0x1000, 4 });
    model.toothContours[5].points.push_back({ Point(2, 2, 2), 0x1000, 6 });
    model.toothContours[5].finished = true;

    model.upperArch.present = true;
    model.upperArch.formIndex = 1;
    model.upperArch.hasToothValues = true;
    model.upperArch.toothValues[0] = 1.25f; // tooth index 0
    model.lowerArch.hasToothValues = true;
    // Slots count from the arch's own first tooth. The lower arch starts at tooth index 16, so
    // slot 8 is read back as tooth 16 + 8 = 24. The present flag is not set for this arch, which
    // shows that tooth values are taken over without it.
    model.lowerArch.toothValues[8] = 2.5f; // tooth index 24

    Geometry scene;
    // Already held: a free measurement, a guide line and the contour of tooth index 3.
    scene.GetMeasurements().push_back(std::make_shared<Zelk::Measurements::PointToPlaneMeasurement>());
    scene.GetGuideLines().push_back(std::make_shared<Zelk::Measurements::GuideLine>());
    // Held here as well, so that the later check compares pointers and notices a replaced contour
    // even if its content were equal.
    auto kept = std::make_shared<Zelk::Contours::ToothContour>(&scene);
    scene.GetToothContourMap()[3] = kept;
    // Two forms with wire ids 40 and 41, which makes the valid form indices 0 and 1.
    for (int i = 0; i < 2; ++i) {
        auto shape = std::make_unique<Zelk::Arches::ArchShape>();
        shape->WireID = 40 + i;
        scene.GetUpperArch()->Shapes.push_back(std::move(shape));
    }
    // Starts on wire 40, so that reaching 41 afterwards can come only from form index 1 in the
    // record.
    scene.GetUpperArch()->RestoreShapeByIndex(0);

    scene.AddLabModelRecords(model);

    // at() finds the records under the ids 20 and 53 they had in the model; the joining must not
    // renumber them.
    const Measurement& lower = *scene.GetToothMeasurements().at(20);
    EXPECT_EQ(lower.GetKind(), 3);
    EXPECT_TRUE(lower.IsSkipped());
    EXPECT_EQ(lower.GetPoints()[1].point.position, Point(4, 5, 6));
    const auto* ptp = dynamic_cast<const Zelk::Measurements::PointToPTPMeasurement*>(
        scene.GetToothMeasurements().at(53).get());
    ASSERT_NE(ptp, nullptr);
    EXPECT_EQ(ptp->GetReferenceId(), 49);
    ASSERT_EQ(ptp->GetPoints().size(), 1u);
    EXPECT_EQ(ptp->GetPoints()[0].point.position, Point(7, 8, 9));

    // The new measurement is appended: index 0 is still the one held before, and index 1 is the
    // record's.
    ASSERT_EQ(scene.GetMeasurements().size(), 2u);
    const auto* plane
        = dynamic_cast<const Zelk::Measurements::PointToPlaneMeasurement*>(scene.GetMeasurements()[1].get());
    ASSERT_NE(plane, nullptr);
    EXPECT_EQ(plane->GetName(), L"plane");
    EXPECT_EQ(plane->GetStoredField()[11], 0x5A);
    EXPECT_NEAR(plane->GetPlane().copy.GetDistance(plane->GetPoints()[0].point.position), 5.0, 1e-6);

    ASSERT_EQ(scene.GetGuideLines().size(), 2u);
    EXPECT_EQ(scene.GetGuideLine(1)->name, L"guide");
    // With two guide lines the valid indices are 0 and 1. The index equal to the count and a
    // negative one both give null instead of an access out of range.
    EXPECT_EQ(scene.GetGuideLine(2), nullptr);
    EXPECT_EQ(scene.GetGuideLine(-1), nullptr);

    // A tooth that has a contour keeps it.
    EXPECT_EQ(scene.GetToothContourMap().at(3), kept);
    EXPECT_TRUE(scene.GetToothContourMap().at(5)->IsFinished());
    EXPECT_EQ(scene.GetToothContourMap().at(5)->GetPoints()[0].elementIndex, 6);

    EXPECT_EQ(scene.GetUpperArch()->GetWireID(), 41);
    EXPECT_EQ(scene.GetUpperArch()->GetToothValue(0), 1.25f);
    EXPECT_EQ(scene.GetLowerArch()->GetToothValue(24), 2.5f);
    // Absent arches keep their place.
    EXPECT_EQ(scene.GetLowerArch()->Parameters.Position, Point(0, -20, 0));

    // A form index past the arch's forms keeps the current form.
    LabModel again;
    again.upperArch.present = true;
    // Two forms are held, so 2 is the first index that is out of range.
    again.upperArch.formIndex = 2;
    scene.AddLabModelRecords(again);
    EXPECT_EQ(scene.GetUpperArch()->GetWireID(), 41);

    scene.ClearMeasurementRecords();
    EXPECT_TRUE(scene.GetMeasurements().empty());
    EXPECT_TRUE(scene.GetToothMeasurements().empty());
    EXPECT_TRUE(scene.GetGuideLines().empty());
}

namespace {

// The object is handed to the scene through AdoptObject and not deleted here; the returned pointer
// is just for looking at it. Type and mesh are filled in before the handover, so the scene
// receives a complete object.
GeometryObject* AddTypedObject(Geometry& scene, int type)
{
    auto* object = new GeometryObject(&scene, false, &scene);
    object->SetType(static_cast<unsigned>(type));
    SceneFixtures::FillSquare(*object, 1.0f, 0, 0, 0);
    scene.AdoptObject(object);
    return object;
}

// Keeps the order of the scene's object list, so callers that care only about which types are
// present sort the result first.
std::vector<int> TypesOf(const Geometry& scene)
{
    std::vector<int> types;
    for (const auto* item : scene.GetObjects())
        types.push_back(Zelk::Geometry::GetItemType(item));
    return types;
}

} // namespace

TEST(GeometryReplaceModelTest, ReplacementIsOneUndoStep)
{
    HistoryManager::Instance().Clear();
    {
        Geometry scene;
        // A global matrix that differs from the default lets the test see whether the replacement
        // compensates for it.
        SceneTest::EditParameters(scene, [](auto& p) { p.globalMatrix.Translate(5, 0, 0); });
        AddTypedObject(scene, 0);
        AddTypedObject(scene, 0x20001); // a comparison model stays
        AddTypedObject(scene, 0x10000);
        // The selection is put on the 0x10000 object, which the replacement removes.
        SceneTest::EditParameters(scene, [&](auto& p) { p.selectionIsObject = true; });
        SceneTest::EditParameters(scene, [&](auto& p) { p.selectedObjectType = 0x10000; });

        Geometry source;
        GeometryObject* newUpper = AddTypedObject(source, 0xB00);
        AddTypedObject(source, 0x12900);
        AddTypedObject(source, 0x20005); // not a study-model object: stays in the source

        scene.ReplaceModelObjects(&source);
        // The new objects stand first in their source order, followed by the kept comparison
        // model. They are moved, not copied: the source loses them, and newUpper now names this
        // scene as its geometry.
        EXPECT_EQ(TypesOf(scene), (std::vector<int> { 0xB00, 0x12900, 0x20001 }));
        EXPECT_EQ(TypesOf(source), (std::vector<int> { 0x20005 }));
        EXPECT_EQ(newUpper->GetGeometry(), &scene);
        // The global matrix shifts by 5 in x, so the object's model matrix has to shift by -5 for
        // the product to equal a default matrix.
        Zelk::Math::Matrix product = scene.GetGlobalMatrix();
        product.Multiply(newUpper->GetModelMatrix());
        EXPECT_EQ(product, Zelk::Math::Matrix());
        // The selected lower jaw is gone: the selection names an object that exists.
        EXPECT_NE(scene.GetParameters().selectedObjectType, 0x10000);
        // Adding objects and editing parameters above recorded no step, so the single one is the
        // whole replacement.
        EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);

        HistoryManager::Instance().Undo();
        std::vector<int> restored = TypesOf(scene);
        // Sorted because the check is about which types came back, not their order in the list.
        std::sort(restored.begin(), restored.end());
        EXPECT_EQ(restored, (std::vector<int> { 0, 0x10000, 0x20001 }));
        // The selection belongs to the same step, so undo brings it back together with the object
        // it names.
        EXPECT_EQ(scene.GetParameters().selectedObjectType, 0x10000);
        HistoryManager::Instance().Redo();
        std::vector<int> redone = TypesOf(scene);
        std::sort(redone.begin(), redone.end());
        EXPECT_EQ(redone, (std::vector<int> { 0xB00, 0x12900, 0x20001 }));

        // Without a source nothing is replaced, and no empty step may be recorded: the count stays
        // at 1.
        scene.ReplaceModelObjects(nullptr);
        EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    }
    // The history outlives the scene, so its steps are dropped as soon as the block that owned the
    // scene has ended.
    HistoryManager::Instance().Clear();
}

TEST(GeometryReplaceModelTest, AFileThatFailsToReadKeepsTheModel)
{
    HistoryManager::Instance().Clear();
    {
        Geometry scene;
        AddTypedObject(scene, 0);
        // Copies the object pointers, so the later comparisons demand the very same objects and
        // not merely the same types.
        const std::vector<Zelk::Geometry::Moveable*> before = scene.GetObjects();
        ZelkTest::TempDir dir;
        std::string bytes = ZelkTest::MakeFullFile().Bytes();
        const QString good = dir.WriteFile("good.qvr", QByteArray(bytes.data(), int(bytes.size())));
        // Dropping the last 3 bytes leaves the file's end incomplete, so reading fails only after
        // most of the content has been there to read.
        bytes.resize(bytes.size() - 3);
        const QString cut = dir.WriteFile("cut.qvr", QByteArray(bytes.data(), int(bytes.size())));

        // The failed read must come before any change to the scene: same objects, and no undo
        // step.
        EXPECT_FALSE(Zelk::Geometry::ReplaceSceneModelFromFile(cut.toStdWString(), scene, nullptr));
        EXPECT_EQ(scene.GetObjects(), before);
        EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);

        EXPECT_TRUE(Zelk::Geometry::ReplaceSceneModelFromFile(good.toStdWString(), scene, nullptr));
        EXPECT_EQ(TypesOf(scene), (std::vector<int> { 0xB00, 0x12900 }));
        HistoryManager::Instance().Undo();
        // Undo returns the original object itself, not a copy made from its data.
        EXPECT_EQ(scene.GetObjects(), before);
    }
    HistoryManager::Instance().Clear();
}
