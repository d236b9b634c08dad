/*
 * Tests how a study stores segmentation data: tooth contours, retained objects and the related
 * parameters. Fill builds a model with non-default content, and SavedFilled turns it into file
 * bytes that the tests reload, extend or cut. Hand-made contour chunks come from ContourPayload
 * and are appended to the bytes from ModelWithObjects, because a contour chunk is refused when no
 * model precedes it. Between them the tests cover a full round trip, the stored defaults, lenient
 * reading and refusal of broken payloads.
 */
#include "StudyChunkTestSupport.h"
#include "support/StudyFileBuilder.h"
#include "StudyTestSupport.h"

#include "support/SceneParameters.h"
#include "zelk/contours/ToothContour.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/OwnedScene.h"
#include "zelk/geometry/SceneAllInterfaces.h"
#include "zelk/studies/Study.h"
#include "zelk/utils/ChunkOutput.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using Zelk::Contours::ToothContour;
using Zelk::Geometry::Geometry;
using Zelk::Geometry::GeometryObject;
using Zelk::Math::GeometryObjectPoint;
using Zelk::Math::Point;
using Zelk::Studies::Study;
using Zelk::Utils::ChunkOutput;
using ZelkTest::ChunkBytes;
using ZelkTest::Chunks;
using ZelkTest::Load;
using ZelkTest::ModelWithObjects;
using ZelkTest::Save;

namespace {

constexpr int kUpperJaw = 0;
constexpr int kNerve = 0x20100;

// The point values are derived from the arguments so that a reload can be checked by calculation.
// For tooth 0 with three points, the last one has i = 2, which gives position (2, 0, -2) and
// element 102. The tooth index is also the map key, so a second call for the same set and tooth
// replaces the first contour.
void AddContour(Geometry& model, Zelk::Geometry::SceneSegmentation::ToothContourSet set, int tooth,
    int points, bool finished)
{
    auto contour = std::make_shared<ToothContour>(ContoursOf(&model));
    contour->SetToothName(unsigned(tooth));
    for (int i = 0; i < points; ++i) {
        GeometryObjectPoint p(float(i), float(tooth), -float(i));
        p.objectType = kUpperJaw;
        p.elementIndex = 100 + i;
        contour->GetPoints().push_back(p);
    }
    contour->SetFinished(finished);
    SegmentationOf(model).GetToothContourMap(set)[tooth] = contour;
}

// One object in both lists, one retained only: a nerve canal with its path.
void Fill(Geometry& model)
{
    GeometryObject* jaw = ZelkTest::AddTetrahedron(model, kUpperJaw, L"Upper jaw");
    // The jaw stays in the model's object list as well, so the retained list is handed a reference
    // of its own.
    jaw->AddRef();
    SegmentationOf(model).AdoptRetainedObject(jaw);
    {
        // The nerve is made in a temporary scene so that it never enters the model's object list.
        // It needs its extra reference before this block ends, because the scratch scene goes away
        // there and the nerve has to outlive it.
        const Zelk::Geometry::OwnedScene scratchOwner = Zelk::Geometry::MakeScene();
        Geometry& scratch = *scratchOwner;
        GeometryObject* nerve = ZelkTest::AddTetrahedron(scratch, kNerve, L"Nerve");
        nerve->SetNerve(true);
        nerve->GetObjectParameters().nervePoints = { Point(1, 2, 3), Point(3, 2, 1) };
        nerve->AddRef();
        SegmentationOf(model).AdoptRetainedObject(nerve);
    }
    AddContour(model, Zelk::Geometry::SceneSegmentation::CurrentToothContours, 0, 3, true);
    // An unfinished contour without points is a valid entry and must not be lost on saving.
    AddContour(model, Zelk::Geometry::SceneSegmentation::CurrentToothContours, 31, 0, false);
    AddContour(model, Zelk::Geometry::SceneSegmentation::FirstSavedToothContours, 8, 2, true);
    AddContour(model, Zelk::Geometry::SceneSegmentation::SecondSavedToothContours, 16, 1, false);
    // A step of 2 and a set manual flag differ from the zeros an untouched model stores, so a
    // chunk that was not read shows up in the round trip.
    SceneTest::EditParameters(model, [](auto& p) {
        p.contourStep = 2;
        p.manualSegmentation = true;
        p.coneSize = 5;
    });
    SegmentationOf(model).SetModelState(4, nullptr);
}

std::string SavedFilled()
{
    Study study(true);
    Fill(*study.GetGeometry(0));
    return Save(study);
}

// Writes the layout of a contour chunk: tooth, point count, the points with their object type and
// element index, a reserved word and the finished byte. The count drives the loop, so it always
// matches the points written; a payload with a false count has to be built by hand.
std::string ContourPayload(std::uint32_t tooth, std::uint32_t count, std::uint32_t reserved, std::uint8_t finished)
{
    ChunkOutput chunk;
    chunk.WriteU32(tooth);
    chunk.WriteU32(count);
    for (std::uint32_t i = 0; i < count; ++i) {
        chunk.WritePoint(Point(float(i), 0.0f, 0.0f));
        chunk.WriteI32(kUpperJaw);
        chunk.WriteI32(int(i));
    }
    chunk.WriteU32(reserved);
    chunk.WriteU8(finished);
    return chunk.GetPayload();
}

} // namespace

TEST(StudySegmentationChunksTest, ContoursStepAndRetainedObjectsRoundTrip)
{
    const std::string file = SavedFilled();
    Study loaded(false);
    ASSERT_TRUE(Load(loaded, file));
    Geometry& model = *loaded.GetGeometry(0);

    const auto& current = SegmentationOf(model).GetToothContourMap();
    // Fill puts two contours in the current set and one in each saved set, so a count of 2 also
    // shows that the saved ones did not end up here.
    ASSERT_EQ(current.size(), 2u);
    const ToothContour* first = SegmentationOf(model).GetToothContourOfIndex(0);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->IsFinished());
    ASSERT_EQ(first->GetPoints().size(), 3u);
    EXPECT_TRUE(first->GetPoints()[2].position == Point(2.0f, 0.0f, -2.0f));
    EXPECT_EQ(first->GetPoints()[2].objectType, kUpperJaw);
    EXPECT_EQ(first->GetPoints()[2].elementIndex, 102);
    EXPECT_EQ(first->GetName(), L"Tooth: 11");
    const ToothContour* last = SegmentationOf(model).GetToothContourOfIndex(31);
    ASSERT_NE(last, nullptr);
    EXPECT_TRUE(last->GetPoints().empty());
    EXPECT_FALSE(last->IsFinished());
    // The names follow the two-digit tooth notation of quadrant and position. Index 31 gives 31 /
    // 8 + 1 = 4 and 31 % 8 + 1 = 8, hence 48, just as index 0 gives 11.
    EXPECT_EQ(last->GetName(), L"Tooth: 48");
    EXPECT_EQ(SegmentationOf(model)
                  .GetToothContourMap(Zelk::Geometry::SceneSegmentation::FirstSavedToothContours)
                  .count(8),
        1u);
    EXPECT_EQ(SegmentationOf(model)
                  .GetToothContourMap(Zelk::Geometry::SceneSegmentation::SecondSavedToothContours)
                  .at(16)
                  ->GetPoints()
                  .size(),
        1u);

    const auto& p = ParametersOf(model).GetParameters();
    EXPECT_EQ(p.contourStep, 2);
    EXPECT_TRUE(p.manualSegmentation);
    EXPECT_EQ(p.coneSize, 5);
    EXPECT_EQ(p.modelState, 4);

    // The jaw was in both lists and comes back as two separate objects.
    const std::vector<GeometryObject*> retained = ItemsOf(model).GetRetainedObjects();
    // The order of adoption is kept, so the jaw is at 0 and the nerve at 1. The single listed
    // object below shows that the nerve did not slip into the model's own list.
    ASSERT_EQ(retained.size(), 2u);
    const auto listed = ZelkTest::ObjectsOf(&model);
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(retained[0]->GetType(), kUpperJaw);
    EXPECT_NE(retained[0], listed[0]);
    EXPECT_EQ(retained[0]->GetVertexCount(), listed[0]->GetVertexCount());
    // The retained nerve keeps its own path.
    EXPECT_TRUE(retained[1]->IsNerve());
    EXPECT_EQ(retained[1]->GetNervePoints().size(), 2u);

    // Saving the reloaded study again must give the same bytes, apart from the fields that
    // WithoutSaveFields removes. This covers content with no check of its own above, such as the
    // points of tooth 8.
    EXPECT_TRUE(ZelkTest::WithoutSaveFields(Save(loaded)) == ZelkTest::WithoutSaveFields(file));
}

TEST(StudySegmentationChunksTest, NeverSegmentedModelStoresTheDefaults)
{
    Study study(true);
    ZelkTest::AddTetrahedron(*study.GetGeometry(0), kUpperJaw, L"Upper jaw");
    const std::string file = Save(study);
    // Five bytes are the 32-bit contour step and the one-byte manual flag, both zero.
    EXPECT_EQ(ZelkTest::PayloadOf(file, 0x1600), std::string(5, '\0'));
    EXPECT_EQ(ZelkTest::PayloadOf(file, 0x1850), ZelkTest::U32Bytes(3));
    EXPECT_EQ(ZelkTest::PayloadOf(file, 0x960), ZelkTest::U32Bytes(0));
    // With no contours and no retained objects these chunks are left out altogether, not written
    // empty.
    for (const auto& chunk : Chunks(file))
        EXPECT_TRUE(chunk.first != 0x900 && chunk.first != 0x1650 && chunk.first != 0x1700) << chunk.first;
}

TEST(StudySegmentationChunksTest, LooseForms)
{
    const std::string objects = ModelWithObjects(SavedFilled());
    ChunkOutput manual;
    manual.WriteI32(3);
    // The flag byte is 2 and not 1, to show that any non-zero value reads as true.
    manual.WriteU8(2);
    Study study(false);
    // Tooth 5 comes twice: first with two points and finished byte 2, then with four points and
    // unfinished. The odd reserved word in the first must not matter. Chunk 0x1750 fills the
    // second saved set, here with index 40, beyond the 32 teeth.
    ASSERT_TRUE(Load(study,
        ZelkTest::StudyFileBuilder()
            .Bytes(objects + ChunkBytes(0x900, ContourPayload(5, 2, 0xDEADBEEF, 2))
                + ChunkBytes(0x900, ContourPayload(5, 4, 3, 0)) + ChunkBytes(0x1750, ContourPayload(40, 0, 3, 1))
                + ChunkBytes(0x1600, manual.GetPayload()))
            .Build()));
    Geometry& model = *study.GetGeometry(0);
    const ToothContour* contour = SegmentationOf(model).GetToothContourOfIndex(5);
    ASSERT_NE(contour, nullptr);
    // The first contour read for a tooth stays; any non-zero finished byte is finished.
    EXPECT_EQ(contour->GetPoints().size(), 2u);
    EXPECT_TRUE(contour->IsFinished());
    // An index that is no tooth is still stored under its key, and its name falls back to a
    // general one.
    EXPECT_EQ(SegmentationOf(model)
                  .GetToothContourMap(Zelk::Geometry::SceneSegmentation::SecondSavedToothContours)
                  .at(40)
                  ->GetName(),
        L"Object");
    EXPECT_EQ(ParametersOf(model).GetParameters().contourStep, 3);
    EXPECT_TRUE(ParametersOf(model).GetParameters().manualSegmentation);
}

TEST(StudySegmentationChunksTest, CutAndHostilePayloadsFail)
{
    const std::string file = SavedFilled();
    const std::string objects = ModelWithObjects(file);
    ZelkTest::LogCapture log;
    for (std::uint32_t kind : { 0x900u, 0x1700u, 0x1750u, 0x1600u, 0x1650u, 0x1850u, 0x960u }) {
        SCOPED_TRACE(kind);
        const std::string payload = ZelkTest::PayloadOf(file, kind);
        // Guards the loop below, which would pass without a single load if the payload were empty.
        ASSERT_FALSE(payload.empty());
        // Tries every proper prefix, the empty one included: the five bytes of 0x1600 give cuts at
        // 0 to 4. ChunkBytes gets the shortened payload, so the chunk itself is well formed and
        // the refusal has to come from the code that reads its content.
        for (std::size_t cut = 0; cut < payload.size(); ++cut) {
            Study study(false);
            EXPECT_FALSE(Load(study,
                ZelkTest::StudyFileBuilder().Bytes(objects + ChunkBytes(kind, payload.substr(0, cut))).Build()))
                << "cut at " << cut;
        }
    }

    ChunkOutput huge;
    huge.WriteU32(0);
    // The largest count a 32-bit field can hold, followed by just 25 bytes, so the reader must not
    // rely on the count alone.
    huge.WriteU32(0xFFFFFFFFu);
    huge.WriteZeros(25);
    struct Hostile {
        const char* name;
        std::string file;
        const char* logged;
    };
    // The expected log text pins down which check refused the file, since a load can fail for
    // other reasons. The second row has a well-formed contour but leaves out the object bytes, so
    // there is no model to attach it to.
    const Hostile rows[] = {
        { "point count beyond the chunk",
            ZelkTest::StudyFileBuilder().Bytes(objects + ChunkBytes(0x900, huge.GetPayload())).Build(),
            "Study::LoadChunkTOOTH_CONTOUR read error(2)" },
        { "contour before any model",
            ZelkTest::StudyFileBuilder().Bytes(ChunkBytes(0x900, ContourPayload(1, 1, 3, 1))).Build(),
            "Study::LoadChunkTOOTH_CONTOUR geometry no found" },
    };
    ZelkTest::ExpectEachRefusedWithLog(rows, [](const Hostile& row) { return row.file; });
}
