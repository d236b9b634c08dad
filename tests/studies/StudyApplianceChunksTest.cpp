/*
 * Checks that a study's brackets, motion appliances, attachment placements, picture masks and
 * aligner limits survive a save and load, and that older, incomplete or damaged chunks are read or
 * refused as expected. Input comes from two sources. FillSettings and FillModel fill a study that
 * is then saved, while WriteVersionedRecord and LabBracketChunk lay out raw payloads that
 * ModelFileWith appends to a plain saved model. Both end in a load into a fresh study, whose model
 * and appliances are then inspected. The later tests also empty the shared history before, between
 * and after their studies.
 */
#include "StudyChunkTestSupport.h"
#include "support/StudyFileBuilder.h"
#include "StudyTestSupport.h"

#include "zelk/arches/Arch.h"
#include "zelk/arches/ArchShape.h"
#include "zelk/brackets/Motion.h"
#include "zelk/brackets/ToothBracket.h"
#include "zelk/brackets/ToothSurface.h"
#include "zelk/geometry/Geometry.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/GeometryParameters.h"
#include "zelk/geometry/SceneCodes.h"
#include "zelk/geometry/TeethOnWire.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/images/InternalImage.h"
#include "zelk/studies/Study.h"
#include "zelk/studies/StudyModelAppliances.h"
#include "zelk/utils/ChunkOutput.h"
#include "support/SceneParameters.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

using Zelk::Brackets::BracketSettings;
using Zelk::Geometry::Geometry;
using Zelk::Images::InternalImage;
using Zelk::Studies::Study;
using Zelk::Studies::StudyModelAppliances;
using Zelk::Utils::ChunkOutput;
using ZelkTest::StudyFileBuilder;
using ZelkTest::ChunkBytes;
using ZelkTest::Load;
using ZelkTest::PayloadOf;
using ZelkTest::Save;

namespace {

// These are object types, used for scene objects and as keys of the aligner maps. Brackets and
// motion appliances are keyed by tooth index instead, 5 for tooth 16 and 0 for tooth 11, so the
// two kinds of number must not be mixed.
constexpr int kTooth16 = 0x1600;
constexpr int kTooth11 = 0x1100;
// Ten times the tooth type plus a running number, negated: 0x1600 is 5632, so this is -56321, and
// the one for tooth 11 is -43521. The sign keeps attachments apart from the positive tooth types.
constexpr int kAttachment16 = -(10 * kTooth16 + 1); // first attachment of tooth 16
constexpr int kAttachment11 = -(10 * kTooth11 + 1);

// One number gives three different coordinates: Picked(33, 16, 30) lies at (33, 34, 35). A loader
// that swaps or shifts coordinates therefore returns a visibly different point.
Zelk::Math::GeometryObjectPoint Picked(float x, int type, int element)
{
    Zelk::Math::GeometryObjectPoint point(x, x + 1.0f, x + 2.0f);
    point.objectType = type;
    point.elementIndex = element;
    return point;
}

// A complete, stable record: measured tooth, all reference points set, empty texts.
void FillSettings(BracketSettings& s, float base)
{
    s.library = 7;
    s.type = 5;
    s.tork = 2;
    s.accept = 1;
    s.afterPositioningMode = 0;
    // The halves are exact in binary, so they come back unchanged. With base 3 the sagittal value
    // is 3.5, the number the version table in LabBracketVersionsLoadTheirFields expects.
    s.aroundSagittal = base + 0.5f;
    s.aroundAxial = base - 0.5f;
    s.offsetAfterPositioning = 0.25f;
    for (int i = 0; i < 4; ++i) {
        // The point arrays start ten apart and hold at most four entries, so their x values do not
        // overlap. With base 5 these begin at 5, the reference points at 15, the position points
        // at 25, the axis guides at 35 and the axis points at 45. Arrays read in the wrong order
        // would show up in the values.
        s.afterPositioningPoints[i] = Picked(base + float(i), 16, i);
        s.referencePoints[i] = Picked(base + 10.0f + float(i), 16, 10 + i);
        // Flag 2 is false and the others are true, so the four flags form a pattern instead of a
        // uniform run.
        s.referencePointSet[i] = i != 2;
        s.positionPoints[i] = Picked(base + 20.0f + float(i), 16, 20 + i);
        s.axisGuidePoints[i] = Picked(base + 30.0f + float(i), 16, 30 + i);
        s.measurementPoints[i] = Zelk::Math::Point(float(i), -float(i), base);
        // Stores 0, 1, 2 and 3: this flag is a byte whose exact value is kept, unlike
        // referencePointSet, which is only true or false.
        s.measurementPointSet[i] = std::uint8_t(i);
    }
    s.axisPoints[0] = Picked(base + 40.0f, 16, 40);
    s.axisPoints[1] = Picked(base + 41.0f, 16, 41);
    s.mesialDistalCenter = 1.5f;
    s.frontBackCenter = -1.5f;
    s.bracketOffset = 0.75f;
    s.angulation = 12.0f;
    s.use = true;
    s.positioned = true;
    s.onWire = false;
    s.extraFlag = 9;
    s.wireValue = 3.25f;
    s.wirePoint = Zelk::Math::Point(1.0f, 2.0f, 3.0f);
    // The top bit is set and the low bits are in use, so passing this value through a float, or
    // through a narrower integer, would not give the same number back.
    s.placementValue1 = 0xDEADBEEF;
    s.placementValue2 = 17;
    s.axisOrder = true;
    s.placementValue3 = 4.5f;
    s.placementFlag = true;
    // Four different bytes, so a slip of one byte or a reversed byte order in the middle of the
    // record changes the number. The version test checks it for that position.
    s.placementValue4 = 0x01020304;
    s.distanceToPrevious = 2.5f;
    s.angulationAfterPositioning = -3.0f;
    s.toothMeasured = 1;
    s.longAxisPoints[0] = Zelk::Math::Point(5.0f, 6.0f, 7.0f);
    s.longAxisPoints[1] = Zelk::Math::Point(8.0f, 9.0f, 10.0f);
    s.longAxisPointSet[0] = 1;
    s.longAxisPointSet[1] = 2;
    s.slotPlay = 0.125f;
    s.offsetUpDownAfterPositioning = 0.5f;
    s.offsetLeftRightAfterPositioning = -0.5f;
}

// Empty pictures appended to the model, for smile-design masks to land on.
void AddPictures(Geometry& model, int count)
{
    for (int i = 0; i < count; ++i) {
        // The raw pointer is handed to the model and not deleted here. Callers reach the pictures
        // again through GetInternalImages, by position.
        auto* picture = new InternalImage(i);
        picture->Allocate(3, L"picture " + std::to_wstring(i), L"");
        model.InsertInternalImage(picture, -1);
    }
}

// Two teeth, two attachments, brackets on tooth indices 5 (tooth 16) and 0 (tooth 11), the motion
// appliance of tooth 16, smile-design masks on pictures 0 and 2 of three, aligner limits.
void FillModel(Study& study, Geometry& model)
{
    ZelkTest::AddTetrahedron(model, kTooth16, L"16");
    ZelkTest::AddTetrahedron(model, kTooth11, L"11");
    auto* attachment16 = ZelkTest::AddTetrahedron(model, kAttachment16, L"A16");
    auto* attachment11 = ZelkTest::AddTetrahedron(model, kAttachment11, L"A11");
    attachment16->GetObjectParameters().isAttachment = true;
    attachment16->GetObjectParameters().attachmentType = 2;
    attachment11->GetObjectParameters().isAttachment = true;
    attachment11->GetObjectParameters().attachmentType = 0; // gets no placement record

    StudyModelAppliances& a = *study.GetModelAppliances(&model);
    // Inserted as 5 and then 0, while SaveLoadSaveKeepsEveryKind expects the loaded indices as 0,
    // 5. The index also serves as the base, so the two brackets hold different values.
    for (int tooth : { 5, 0 }) {
        auto bracket = std::make_unique<Zelk::Brackets::ToothBracket>(&model, tooth, 0);
        FillSettings(bracket->GetSettings(), float(tooth));
        model.SetToothBracket(tooth, std::move(bracket));
    }
    auto motion = std::make_unique<Zelk::Brackets::Motion>(&model, 5, 1);
    // Base 100 keeps this record apart from the bracket of the same tooth, which uses base 5. The
    // lines below must come after this call, because it sets tork to 2 and the test expects the 1
    // that replaces it.
    FillSettings(motion->GetSettings(), 100.0f);
    motion->GetSettings().tork = 1;
    motion->GetSettings().motionKind = 2;
    motion->GetSettings().motionOption1 = 0;
    motion->GetSettings().motionValue1 = 45.0f;
    motion->GetSettings().motionValue2 = -2.0f;
    model.AddToothMotion(5, std::move(motion));

    // A local object is enough, because the map stores its own ToothBracket by value under the
    // attachment's object type. Changes made after the assignment below would not reach the map.
    Zelk::Brackets::ToothBracket placement(&model, 5, 0);
    FillSettings(placement.GetSettings(), 50.0f);
    placement.GetSettings().firstText = L"Attachment \U0001F9B7";
    placement.GetSettings().secondText = L"second";
    placement.SetLingual(1);
    placement.SetAllowFreeMovement(1);
    a.attachmentPlacements[kAttachment16] = placement;
    model.SetIpaValue(42);
    // The teeth went onto the wires once, so their collision check is done.
    SceneTest::EditParameters(model, [](auto& p) {
        p.bracketsOnWires = true;
        p.firstWireCollisionCheck = false;
    });

    // Must come before the mask lines, which index pictures 0 and 2 directly. Picture 1 is left
    // without a mask, so a loader that assigns masks by running order instead of by picture index
    // puts the second one in the wrong place.
    AddPictures(model, 3);
    model.GetInternalImages()[0]->SetMaskPoints({ { 1.5, 2.5 }, { 3.5, 4.5 }, { 5.0, 6.0 } });
    model.GetInternalImages()[2]->SetMaskPoints({ { -1.0, -2.0 } });
    SceneTest::EditParameters(model, [](auto& p) { p.negativeAttachmentsDisabled = p.otherAttachmentsDisabled = true; });
    model.SetSetupPictureControl(true);
    SceneTest::Quietly(ParametersOf(model), [&](auto& s) { s.SetSetupPictureIndex(2); });
    model.SetSetupPicturePosition(1, 7.5f);
    model.SetSetupPictureScale(1.25f);
    model.SetSetupPictureOpacity(60);
    SceneTest::EditParameters(model, [](auto& p) {
        p.alignerParameters[0] = 0.3f;
        p.alignerParameters[2] = 0.15f;
    });
    // Both maps go from tooth type to an inner map. The inner keys have gaps (1 and 3, then 0 and
    // 4), so a loader that renumbers them from zero would fail the lookups of 3 and 4 in the test.
    a.alignerLimitations[kTooth16] = { { 1, 0.5f }, { 3, 0.25f } };
    a.alignerMaxMoveRotation[kTooth11] = { { 0, { 0.2f, 1.0f } }, { 4, { 0.1f, 2.0f } } };
}

// A file with one model holding the objects of FillModel (without any bracket data), then chunks.
std::string ModelFileWith(const std::string& chunks)
{
    // Built with true, a study has a model 0 that can be filled at once. The studies that files
    // are loaded into are built with false and get their model from the file.
    Study source(true);
    Geometry& model = *source.GetGeometry(0);
    ZelkTest::AddTetrahedron(model, kTooth16, L"16");
    ZelkTest::AddTetrahedron(model, kTooth11, L"11");
    ZelkTest::AddTetrahedron(model, kAttachment16, L"A16");
    ZelkTest::AddTetrahedron(model, kAttachment11, L"A11");
    std::string file = Save(source);
    // The model's chunks end where the personal record (study-wide) begins.
    return file + chunks;
}

// Gives null when the tooth has no bracket, so callers have to assert on the result before reading
// from it. The pointer refers to settings inside the study and is valid only while that bracket
// exists.
const BracketSettings* BracketOf(Study& study, int tooth)
{
    const Zelk::Brackets::ToothBracket* bracket = study.GetGeometry(0)->GetToothBracket(tooth);
    return bracket ? &bracket->GetSettings() : nullptr;
}

// Position, object type, element index: this order is part of the format, and the record below
// repeats it for each of its picked points.
void WritePicked(ChunkOutput& out, const Zelk::Math::GeometryObjectPoint& p)
{
    out.WritePoint(p.position);
    out.WriteI32(p.objectType);
    out.WriteI32(p.elementIndex);
}

// A bracket record written field by field the way each chunk version holds it.
void WriteVersionedRecord(ChunkOutput& out, const BracketSettings& s, std::uint32_t id)
{
    // The sequence of writes is the file layout, with no field names or lengths to recover by.
    // Moving or dropping one line shifts whatever follows it.
    out.WriteI32(s.library);
    out.WriteI32(s.type);
    out.WriteI32(s.tork);
    out.WriteU8(s.accept);
    // The oldest version differs in the middle of the record: it goes straight from accept to the
    // reference points. The later versions differ from one another only by what is added at the
    // end.
    if (id != 0x958) {
        out.WriteU8(s.afterPositioningMode);
        out.WriteFloat(s.aroundSagittal);
        out.WriteFloat(s.aroundAxial);
        out.WriteFloat(s.offsetAfterPositioning);
        for (const auto& p : s.afterPositioningPoints)
            WritePicked(out, p);
    }
    for (const auto& p : s.referencePoints)
        WritePicked(out, p);
    for (bool set : s.referencePointSet)
        out.WriteU8(set ? 3 : 0); // any non-zero byte is true
    out.WriteFloat(s.mesialDistalCenter);
    out.WriteFloat(s.frontBackCenter);
    out.WriteFloat(s.bracketOffset);
    out.WriteFloat(s.angulation);
    out.WriteU8(s.use);
    out.WriteU8(s.positioned);
    out.WriteU8(s.onWire);
    out.WriteU8(s.extraFlag);
    out.WriteFloat(s.wireValue);
    out.WritePoint(s.wirePoint);
    out.WriteU32(s.placementValue1);
    out.WriteU32(s.placementValue2);
    for (const auto& p : s.positionPoints)
        WritePicked(out, p);
    for (const auto& p : s.axisGuidePoints)
        WritePicked(out, p);
    for (const auto& p : s.axisPoints)
        WritePicked(out, p);
    out.WriteU8(s.axisOrder);
    out.WriteFloat(s.placementValue3);
    out.WriteU8(s.placementFlag);
    out.WriteU32(s.placementValue4);
    out.WriteText(s.firstText);
    out.WriteText(s.secondText);
    // The additions are cumulative, hence the comparisons with >=. Version 0x959 gets none of
    // them, 0x95A gets the distance, 0x1020 the distance and the angulation, and 0x1021 those two
    // plus the measured tooth block.
    if (id >= 0x95A)
        out.WriteFloat(s.distanceToPrevious);
    if (id >= 0x1020)
        out.WriteFloat(s.angulationAfterPositioning);
    if (id >= 0x1021) {
        out.WriteU8(s.toothMeasured);
        for (int i = 0; i < 2; ++i) {
            out.WritePoint(s.longAxisPoints[i]);
            out.WriteU8(s.longAxisPointSet[i]);
        }
        for (int i = 0; i < 4; ++i) {
            out.WritePoint(s.measurementPoints[i]);
            out.WriteU8(s.measurementPointSet[i]);
        }
    }
}

std::string LabBracketChunk(std::uint32_t id, std::uint32_t tooth, const BracketSettings& s)
{
    // The payload is the tooth index followed by the record, and the same id picks the record
    // layout and labels the chunk. If the two differed, the reader would expect other fields than
    // were written.
    ChunkOutput out;
    out.WriteU32(tooth);
    WriteVersionedRecord(out, s, id);
    return ChunkBytes(id, out.GetPayload());
}

// Compares exactly, without a tolerance. Expected points must therefore be values a float holds
// exactly, such as 33.5, and a coordinate that is not a number never matches.
bool Near(const Zelk::Math::Point& a, const Zelk::Math::Point& b)
{
    return a.x == b.x && a.y == b.y && a.z == b.z;
}

} // namespace

TEST(StudyApplianceChunksTest, SaveLoadSaveKeepsEveryKind)
{
    Study original(true);
    FillModel(original, *original.GetGeometry(0));
    const std::string first = Save(original);

    Study loaded(false);
    ASSERT_TRUE(Load(loaded, first));
    // Equal bytes alone are not enough: a kind that the save left out would be absent from both
    // files and still compare equal. That is why the values are also checked one by one below.
    EXPECT_EQ(ZelkTest::WithoutSaveFields(Save(loaded)), ZelkTest::WithoutSaveFields(first));

    Geometry& model = *loaded.GetGeometry(0);
    StudyModelAppliances& a = *loaded.GetModelAppliances(&model);
    // The ASSERT lines come first because the code after them dereferences the pointers and calls
    // at(), which would crash or throw if an entry were absent.
    ASSERT_EQ(model.GetToothBracketIndices(), (std::vector<int> { 0, 5 }));
    ASSERT_NE(model.GetToothMotion(5), nullptr);
    ASSERT_EQ(a.alignerLimitations.count(kTooth16), 1u);
    ASSERT_EQ(a.alignerMaxMoveRotation.count(kTooth11), 1u);
    const BracketSettings& bracket = model.GetToothBracket(5)->GetSettings();
    EXPECT_EQ(bracket.placementValue1, 0xDEADBEEFu);
    EXPECT_EQ(bracket.extraFlag, 9);
    EXPECT_FLOAT_EQ(bracket.slotPlay, 0.125f);
    EXPECT_FLOAT_EQ(bracket.offsetLeftRightAfterPositioning, -0.5f);
    EXPECT_TRUE(Near(bracket.longAxisPoints[1], Zelk::Math::Point(8.0f, 9.0f, 10.0f)));
    // Accepted outside after-positioning mode: the axes are closed.
    EXPECT_FALSE(bracket.showXAxis || bracket.showYAxis || bracket.showZAxis);

    ASSERT_EQ(model.GetToothMotionIndices(), std::vector<int> { 5 });
    const BracketSettings& motion = model.GetToothMotion(5)->GetSettings();
    EXPECT_EQ(motion.motionKind, 2);
    EXPECT_EQ(motion.motionOption1, 0);
    EXPECT_FLOAT_EQ(motion.motionValue1, 45.0f);
    EXPECT_EQ(motion.tork, 1);
    EXPECT_TRUE(motion.use);

    ASSERT_EQ(a.attachmentPlacements.count(kAttachment16), 1u);
    // This attachment has type 0 and was never given a placement, so the load must not invent one
    // for it.
    EXPECT_EQ(a.attachmentPlacements.count(kAttachment11), 0u);
    const Zelk::Brackets::ToothBracket& placement = a.attachmentPlacements.at(kAttachment16);
    EXPECT_EQ(placement.GetSettings().firstText, L"Attachment \U0001F9B7");
    EXPECT_EQ(placement.GetLingual(), 1);
    EXPECT_EQ(placement.GetAllowFreeMovement(), 1);
    EXPECT_EQ(model.GetGeometryObjectOfType(kAttachment16)->GetObjectParameters().attachmentType, 2);

    EXPECT_EQ(model.GetIpaValue(), 42u);
    EXPECT_FALSE(model.GetParameters().firstWireCollisionCheck);
    EXPECT_TRUE(model.GetParameters().bracketsOnWires);
    // The masks come back with the pictures they belong to.
    ASSERT_EQ(model.GetInternalImages().size(), 3u);
    EXPECT_EQ(model.GetInternalImages()[0]->GetMaskPoints().size(), 3);
    EXPECT_TRUE(model.GetInternalImages()[1]->GetMaskPoints().empty());
    EXPECT_EQ(model.GetInternalImages()[2]->GetMaskPoints().size(), 1);
    EXPECT_EQ(a.alignerLimitations.at(kTooth16).at(3), 0.25f);
    EXPECT_EQ(a.alignerMaxMoveRotation.at(kTooth11).at(4).second, 2.0f);
    EXPECT_FLOAT_EQ(model.GetParameters().alignerParameters[2], 0.15f);
    EXPECT_EQ(model.GetParameters().setupPictureOpacity, 60);
    EXPECT_TRUE(model.GetParameters().setupPictureControl);
}

TEST(StudyApplianceChunksTest, SmileDesignMasksComeBackToTheirPictures)
{
    Study original(true);
    FillModel(original, *original.GetGeometry(0));
    // Only the mask chunk is taken from the full save, so the rest of FillModel's data cannot
    // influence the result.
    const std::string dsd = PayloadOf(Save(original), 0x2506);
    ASSERT_FALSE(dsd.empty());

    // The reader only fills pictures that exist: stand in three empty ones, then read the chunk into
    // the same model (a new FC_NEXTGEOMETRY would make a new one).
    Study loaded(false);
    ASSERT_TRUE(Load(loaded, ModelFileWith("")));
    AddPictures(*loaded.GetLoadingModel(), 3);
    // The second buffer has its leading 32-bit value and the mask chunk but no chunk that starts a
    // model, so the load goes on with the model that already holds the three pictures.
    const std::string file = ZelkTest::U32Bytes(0x06605856u) + ChunkBytes(0x2506, dsd);
    ASSERT_TRUE(loaded.LoadStudyFromBuffer(file.data(), file.size(), false));
    const auto& pictures = loaded.GetLoadingModel()->GetInternalImages();
    ASSERT_EQ(pictures.size(), 3u);
    ASSERT_EQ(pictures[0]->GetMaskPoints().size(), 3);
    // Point 1 of picture 0 was saved as (3.5, 4.5). Checking y of the second point shows that
    // coordinates are read in pairs and that the points keep their order.
    EXPECT_DOUBLE_EQ(pictures[0]->GetMaskPoints()[1].y(), 4.5);
    EXPECT_TRUE(pictures[1]->GetMaskPoints().empty());
    ASSERT_EQ(pictures[2]->GetMaskPoints().size(), 1);
    EXPECT_DOUBLE_EQ(pictures[2]->GetMaskPoints()[0].x(), -1.0);
}

TEST(StudyApplianceChunksTest, MaskOfAMissingPictureIsReadPast)
{
    // Picture 5 does not exist; its points must not be taken for the flags that follow.
    ChunkOutput dsd;
    dsd.WriteU8(1);
    dsd.WriteU8(0);
    dsd.WriteI32(3);
    for (int i = 0; i < 6; ++i)
        dsd.WriteFloat(1.0f);
    // Two mask entries follow, each with a picture index, a point count and the points. The first
    // names picture 5 with two points, so four floats of 9.0 have to be consumed before the entry
    // for picture 0 starts. Stopping early would take the bits of a 9.0 for the next index.
    dsd.WriteU32(2);
    dsd.WriteI32(5);
    dsd.WriteU32(2);
    for (int i = 0; i < 4; ++i)
        dsd.WriteFloat(9.0f);
    dsd.WriteI32(0);
    dsd.WriteU32(1);
    dsd.WriteFloat(7.0f);
    dsd.WriteFloat(8.0f);
    dsd.WriteU8(1);
    dsd.WriteU8(0);
    Study study(false);
    ASSERT_TRUE(Load(study, ModelFileWith("")));
    // One picture, so index 0 exists and index 5 does not.
    AddPictures(*study.GetLoadingModel(), 1);
    const std::string file = ZelkTest::U32Bytes(0x06605856u) + ChunkBytes(0x2506, dsd.GetPayload());
    ZelkTest::LogCapture log;
    ASSERT_TRUE(study.LoadStudyFromBuffer(file.data(), file.size(), false));
    const auto& p = study.GetLoadingModel()->GetParameters();
    const auto& mask = study.GetLoadingModel()->GetInternalImages()[0]->GetMaskPoints();
    // Exactly one point, (7, 8): a larger size or a 9.0 would mean that the points of the absent
    // picture had ended up here.
    ASSERT_EQ(mask.size(), 1);
    EXPECT_DOUBLE_EQ(mask[0].y(), 8.0);
    EXPECT_TRUE(p.otherAttachmentsDisabled);
    EXPECT_FALSE(p.setupPictureControl);
    EXPECT_EQ(log.Read().find("error(10 + 1)"), std::string::npos);
}

TEST(StudyApplianceChunksTest, LabBracketVersionsLoadTheirFields)
{
    BracketSettings stored;
    FillSettings(stored, 3.0f);
    // Mode 1 differs from the 0 expected for version 0x958, which does not store it, so the table
    // can tell a loaded mode from a default. With accept at 0 the loader opens axes that can be
    // checked.
    stored.afterPositioningMode = 1;
    stored.accept = 0;
    // The text is written into the chunk, yet the loaded bracket must have none.
    // AttachmentRecordVersions shows the contrast: there the same field is kept.
    stored.firstText = L"dropped";
    // Expected values for one version. A field that the version does not store shows its default:
    // 0 for the sagittal value, the mode and the later angulation, and -1 for the distance.
    struct Row {
        const char* name;
        std::uint32_t id;
        float sagittal;
        std::uint8_t afterMode;
        float distance;
        float angulationAfter;
        bool measured;
    };
    const Row rows[] = {
        { "0x958", 0x958, 0.0f, 0, -1.0f, 0.0f, false },
        { "0x959", 0x959, 3.5f, 1, -1.0f, 0.0f, false },
        { "0x95a", 0x95A, 3.5f, 1, 2.5f, 0.0f, false },
        { "0x1020", 0x1020, 3.5f, 1, 2.5f, -3.0f, false },
        { "0x1021", 0x1021, 3.5f, 1, 2.5f, -3.0f, true },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Study study(false);
        // The tooth index 6 has a bracket only because of this chunk, as the model file itself
        // holds none. A fresh study for every row keeps one version's bracket from blocking the
        // next.
        ASSERT_TRUE(Load(study, ModelFileWith(LabBracketChunk(row.id, 6, stored))));
        const BracketSettings* b = BracketOf(study, 6);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->library, 7);
        EXPECT_EQ(b->tork, 2);
        EXPECT_FLOAT_EQ(b->aroundSagittal, row.sagittal);
        EXPECT_EQ(b->afterPositioningMode, row.afterMode);
        EXPECT_FLOAT_EQ(b->distanceToPrevious, row.distance);
        EXPECT_FLOAT_EQ(b->angulationAfterPositioning, row.angulationAfter);
        EXPECT_TRUE(b->firstText.empty());
        EXPECT_TRUE(b->referencePointSet[0] && b->referencePointSet[3]);
        EXPECT_EQ(b->placementValue4, 0x01020304u);
        EXPECT_EQ(b->toothMeasured, row.measured ? 1 : 0);
        // Unmeasured teeth take their long axis from the axis guide points 0/1 and 2/3.
        const Zelk::Math::Point expected = row.measured ? Zelk::Math::Point(5.0f, 6.0f, 7.0f)
                                                        : Zelk::Math::Point(33.5f, 34.5f, 35.5f);
        // With base 3 the guide points 0 and 1 are (33, 34, 35) and (34, 35, 36), and their
        // midpoint is (33.5, 34.5, 35.5). A measured tooth keeps the stored (5, 6, 7) instead.
        EXPECT_TRUE(Near(b->longAxisPoints[0], expected));
        // Not accepted: in after-positioning mode its axes are open, else the three axes are.
        EXPECT_TRUE(b->showZAxis);
        // Version 0x958 never receives the stored mode 1, so it expects false here, while the
        // other four rows expect true.
        EXPECT_EQ(b->showAfterPositioningAxis1, row.afterMode != 0);
    }
}

TEST(StudyApplianceChunksTest, LabBracketMakesTheMotionApplianceOfFirstMolarsOnly)
{
    BracketSettings stored;
    FillSettings(stored, 1.0f);
    // Only this one point is moved to the origin. The other three keep real positions and are
    // still expected to be cleared at the end of the test.
    stored.referencePoints[2].position = Zelk::Math::Point(0.0f, 0.0f, 0.0f);
    BracketSettings second = stored;
    // The library number is the only difference from the first record, so it shows which of the
    // two chunks for tooth 5 took effect.
    second.library = 99;
    // The order matters: the repeated chunk for tooth 5 comes last, so a loader that overwrites
    // would leave library 99 instead of 7.
    const std::string chunks = LabBracketChunk(0x1021, 5, stored) + LabBracketChunk(0x1021, 6, stored)
        + LabBracketChunk(0x1021, 5, second);
    Study study(false);
    ASSERT_TRUE(Load(study, ModelFileWith(chunks)));
    const Geometry& model = *study.GetGeometry(0);
    ASSERT_EQ(model.GetToothBracketIndices(), (std::vector<int> { 5, 6 }));
    EXPECT_EQ(model.GetToothBracket(5)->GetSettings().library, 7); // the second chunk changed nothing
    ASSERT_EQ(model.GetToothMotionIndices(), std::vector<int> { 5 });
    const BracketSettings& motion = model.GetToothMotion(5)->GetSettings();
    // The bracket has library 7, type 5 and accept 1, but the appliance made from it starts with 0
    // for all three. What it does take over is the geometry, such as the position points checked
    // below.
    EXPECT_EQ(motion.library, 0);
    EXPECT_EQ(motion.type, 0); // the length: none until the appliance is set up
    EXPECT_TRUE(motion.use);
    EXPECT_EQ(motion.accept, 0);
    EXPECT_TRUE(motion.showXAxis && motion.showYAxis && motion.showZAxis);
    EXPECT_TRUE(Near(motion.positionPoints[1].position, stored.positionPoints[1].position));
    // The bracket record holds 2.5, so a plain copy of all its settings would fail here.
    EXPECT_FLOAT_EQ(motion.distanceToPrevious, -1.0f); // the bracket's alone
    // One reference point at the origin: all four are dropped.
    for (int i = 0; i < 4; ++i) {
        // The flags for points 0, 1 and 3 were written as set, so the loader has to clear the
        // flags as well as the positions.
        EXPECT_TRUE(Near(model.GetToothBracket(5)->GetSettings().referencePoints[i].position, Zelk::Math::Point()));
        EXPECT_FALSE(model.GetToothBracket(5)->GetSettings().referencePointSet[i]);
    }
}

TEST(StudyApplianceChunksTest, ChunksForTeethWithoutBracketsOrAppliances)
{
    BracketSettings stored;
    FillSettings(stored, 1.0f);
    // The payload is the tooth index and one float. The chunk is complete, so its refusal comes
    // from the absent bracket and not from a short read.
    ChunkOutput slot;
    slot.WriteU32(9);
    slot.WriteFloat(1.0f);
    ChunkOutput offsets;
    offsets.WriteU32(9);
    offsets.WriteFloat(1.0f);
    offsets.WriteFloat(2.0f);
    // Tooth 6 gets its bracket from the chunk placed before this one, but brackets create a motion
    // appliance only for first molars. The failure is therefore about the appliance alone.
    ChunkOutput motion;
    motion.WriteU32(6);
    WriteVersionedRecord(motion, stored, 0x1021);
    struct Row {
        const char* name;
        std::string chunks;
        bool loads;
        const char* logged;
    };
    // The same situation is treated in two ways: a play slot without a bracket fails the load,
    // while offsets without a bracket let it go on.
    const Row rows[] = {
        { "play slot of a tooth without bracket", ChunkBytes(0x1022, slot.GetPayload()), false, nullptr },
        { "offsets of a tooth without bracket", ChunkBytes(0x1800, offsets.GetPayload()), true, nullptr },
        { "motion of a tooth without appliance",
            LabBracketChunk(0x1021, 6, stored) + ChunkBytes(0x1D60, motion.GetPayload()), false,
            "Study::LoadChunkMOTION read error(0)" },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ZelkTest::LogCapture log;
        Study study(false);
        EXPECT_EQ(Load(study, ModelFileWith(row.chunks)), row.loads);
        // Null means that the row expects no particular log text. The check is required, because
        // searching a string for a null pointer is undefined.
        if (row.logged) {
            EXPECT_NE(log.Read().find(row.logged), std::string::npos);
        }
    }
}

TEST(StudyApplianceChunksTest, AttachmentRecordVersions)
{
    BracketSettings stored;
    FillSettings(stored, 2.0f);
    stored.firstText = L"kept";
    // The record always uses the 0x1021 layout, whatever the id of the enclosing chunk. The extra
    // bytes of value 1 come after it: the first is read as the lingual flag and the second as the
    // free movement flag, so 0x2502 with no extra bytes gives 0 for both.
    const auto record = [&](ChunkOutput& out, int type, int extraBytes) {
        out.WriteI32(type);
        WriteVersionedRecord(out, stored, 0x1021);
        for (int i = 0; i < extraBytes; ++i)
            out.WriteU8(1);
    };
    struct Row {
        const char* name;
        std::uint32_t id;
        int extraBytes;
        std::uint32_t count;
        std::uint8_t lingual;
        std::uint8_t freeMovement;
    };
    const Row rows[] = {
        { "0x2502", 0x2502, 0, 2, 0, 0 },
        { "0x2510", 0x2510, 1, 2, 1, 0 },
        { "0x2511", 0x2511, 2, 2, 1, 1 },
        // Two records of 544 bytes with a count of three: read as two.
        { "0x2510 overcounted", 0x2510, 1, 3, 1, 0 },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ChunkOutput out;
        // Only two records follow, whatever the count says. In the last row it says 3, and the
        // load must still succeed with the records that are there.
        out.WriteU32(row.count);
        // An unknown object first: its record is read past and the next one still lands.
        record(out, -999, row.extraBytes);
        // This lands correctly only if the unknown record before it was consumed to its exact
        // length, including the extra bytes, which differ between the chunk versions.
        record(out, kAttachment16, row.extraBytes);
        Study study(false);
        ASSERT_TRUE(Load(study, ModelFileWith(ChunkBytes(row.id, out.GetPayload()))));
        StudyModelAppliances& a = *study.GetModelAppliances(study.GetGeometry(0));
        ASSERT_EQ(a.attachmentPlacements.size(), 1u);
        const Zelk::Brackets::ToothBracket& placement = a.attachmentPlacements.at(kAttachment16);
        EXPECT_EQ(placement.GetSettings().firstText, L"kept");
        EXPECT_EQ(placement.GetSettings().placementValue2, 17u);
        EXPECT_EQ(placement.GetLingual(), row.lingual);
        EXPECT_EQ(placement.GetAllowFreeMovement(), row.freeMovement);
        // The payload contains no reference to a model, so the loader has to bind the placement to
        // the model being loaded.
        EXPECT_EQ(placement.GetGeometry(), study.GetGeometry(0));
    }
}

TEST(StudyApplianceChunksTest, CutAndHostilePayloadsFailCleanly)
{
    Study original(true);
    FillModel(original, *original.GetGeometry(0));
    const std::string file = Save(original);
    // Readers that accept a short payload on purpose are only run for safety.
    struct Row {
        std::uint32_t id;
        bool strict;
    };
    // Strict kinds must fail at every cut. For the others the result of a cut is ignored, and the
    // test only requires that the load returns.
    const Row rows[] = { { 0x1021, true }, { 0x1022, true }, { 0x1800, false }, { 0x1810, true }, { 0xE10, true },
        { 0x2501, true }, { 0x2511, false }, { 0x1D60, false }, { 0x2506, false }, { 0x2600, true },
        { 0x2610, true }, { 0x2620, true } };
    // Everything before a chunk kind stays; the chunk is cut; nothing follows.
    ZelkTest::LogCapture log;
    ZelkTest::QtMessageCollector quiet;
    for (const Row& row : rows) {
        // The prefix keeps what the chunk depends on, for example the brackets that a play slot or
        // motion chunk needs. The cut, and not an absent tooth, is then what the reader meets.
        const auto [prefix, payload] = ZelkTest::SplitAtChunk(file, row.id);
        ASSERT_FALSE(payload.empty()) << std::hex << row.id;
        // Runs from an empty payload up to one byte short of the full one, so the complete chunk
        // is never among the cases. Each cut loads a whole study, so the time grows with the
        // payload size.
        for (std::size_t cut = 0; cut < payload.size(); ++cut) {
            Study study(false);
            const std::string bytes = prefix + ChunkBytes(row.id, payload.substr(0, cut));
            const bool loaded = Load(study, bytes);
            if (row.strict) {
                EXPECT_FALSE(loaded) << std::hex << row.id << std::dec << " cut at " << cut;
            }
        }
        // A count of 2^32-1 must fail on the data, not on memory.
        if (payload.size() >= 4 && row.id != 0x1021 && row.id != 0x1022 && row.id != 0x1800 && row.id != 0xE10
            && row.id != 0x1D60 && row.id != 0x2600 && row.id != 0x1810 && row.id != 0x2506) {
            // Reached by 0x2501, 0x2511, 0x2610 and 0x2620. Kinds such as 0x1021 are left out
            // because their first four bytes are a tooth index and not a count. For 0x2511 this is
            // stricter than the cuts: a short payload may load, but a count this large may not.
            std::string hostile = payload;
            std::memset(&hostile[0], 0xFF, 4);
            Study study(false);
            const std::string bytes = prefix + ChunkBytes(row.id, hostile);
            EXPECT_FALSE(study.LoadStudyFromBuffer(bytes.data(), bytes.size(), false)) << std::hex << row.id;
        }
    }
}

// Teeth that went onto the wire once, were spaced by hand and taken off again, go back onto it in a
// reopened study at the user's spacing: the first switch's collision arrangement, which starts the
// spacing afresh, ran before the save and does not run again.
TEST(StudyApplianceChunksTest, ReopenedTeethGoBackOntoTheWireAsSpaced)
{
    // A straight upper wire; the wire packs give an arch its forms, the file only which is current.
    const auto giveWire = [](Geometry& model) {
        auto shape = std::make_unique<Zelk::Arches::ArchShape>();
        shape->Points = { Zelk::Math::Point(-50, 0, 0), Zelk::Math::Point(0, 0, 0), Zelk::Math::Point(50, 0, 0) };
        model.GetUpperArch()->Shapes.push_back(std::move(shape));
        model.GetUpperArch()->RestoreShapeByIndex(0);
    };
    // The history is one instance for the whole process. Emptying it on entry removes steps left
    // by earlier tests, including one that returned early at an ASSERT and never reached its last
    // line.
    Zelk::History::HistoryManager::Instance().Clear();
    Study original(true);
    Geometry& model = *original.GetGeometry(0);
    giveWire(model);
    for (int tooth : { 0, 1 }) {
        ZelkTest::AddTetrahedron(model, Zelk::Geometry::GetTypeOfToothIndex(static_cast<unsigned>(tooth)), L"tooth");
        auto bracket = std::make_unique<Zelk::Brackets::ToothBracket>(&model, tooth, 0);
        bracket->GetSettings().use = bracket->GetSettings().positioned = bracket->GetSettings().onWire = true;
        model.SetToothBracket(tooth, std::move(bracket));
    }
    // This is the first switch onto the wire, which runs the collision arrangement and clears
    // firstWireCollisionCheck. The next line verifies that, since the rest of the test depends on
    // it.
    Zelk::Geometry::SetBracketsOnWires(model, true, nullptr);
    ASSERT_FALSE(model.GetParameters().firstWireCollisionCheck);
    // Has to come after the first switch, because the arrangement would replace a distance set
    // earlier.
    model.GetToothBracket(1)->GetSettings().distanceToPrevious = 5.0f;
    Zelk::Geometry::SetBracketsOnWires(model, false, nullptr);
    const std::string saved = Save(original);
    Zelk::History::HistoryManager::Instance().Clear();

    Study loaded(false);
    ASSERT_TRUE(Load(loaded, saved));
    Geometry& reopened = *loaded.GetGeometry(0);
    // The reopened model needs the same wire again before its teeth are switched onto it.
    giveWire(reopened);
    Zelk::Geometry::SetBracketsOnWires(reopened, true, nullptr);
    EXPECT_TRUE(reopened.GetParameters().bracketsOnWires);
    EXPECT_FLOAT_EQ(reopened.GetToothBracket(1)->GetSettings().distanceToPrevious, 5.0f);
    const Zelk::Math::Point first = reopened.GetToothBracket(0)->GetWirePosition();
    const Zelk::Math::Point second = reopened.GetToothBracket(1)->GetWirePosition();
    // The wire is straight, so the direct distance between the two brackets equals the distance
    // along the wire. A curved one would give less than 5.
    EXPECT_NEAR(first.Distance(second), 5.0f, 1e-4f);
    Zelk::History::HistoryManager::Instance().Clear();
}

// A reopened study's brackets have their slot points and distances to the edge as saved, not as a
// new cut would find them (here the record's offset changed after the seat).
TEST(StudyApplianceChunksTest, ReopenedBracketsKeepTheSlotPointsAsSaved)
{
    Zelk::History::HistoryManager::Instance().Clear();
    constexpr int kToothIndex = 3;
    Study original(true);
    Geometry& model = *original.GetGeometry(0);
    // The biting end of an upper crown as a wedge: outer face down to the edge at z 0, inner one up.
    Zelk::Geometry::GeometryObject* crown = ZelkTest::AddTetrahedron(
        model, static_cast<int>(Zelk::Geometry::GetTypeOfToothIndex(kToothIndex)), L"crown");
    const Zelk::Math::Point corners[6] = { { -4, 12, 5 }, { 4, 12, 5 }, { -4, 10.2f, 0 }, { 4, 10.2f, 0 }, { -4, 8, 5 },
        { 4, 8, 5 } };
    // Triangles 0 and 1 form the outer face and triangles 2 and 3 the inner one. Both faces share
    // corners 2 and 3, the biting edge at y 10.2 and z 0.
    const unsigned faces[4][3] = { { 0, 1, 3 }, { 0, 3, 2 }, { 2, 3, 5 }, { 2, 5, 4 } };
    // Replaces the tetrahedron's mesh but keeps the object and its tooth type. Normals and bounds
    // are derived from the positions, so they are computed again only after the corners and faces
    // are written.
    crown->CreateVertices(6);
    crown->CreateFaces(4);
    for (unsigned i = 0; i < 6; ++i)
        crown->GetVertices()[i].position = corners[i];
    for (unsigned f = 0; f < 4; ++f)
        for (int k = 0; k < 3; ++k)
            crown->GetFaces()[f].indices[k] = faces[f][k];
    crown->CalculateNormals();
    crown->CalculateBoundBoxLimits();
    auto placed = std::make_unique<Zelk::Brackets::ToothBracket>(&model, kToothIndex, 0);
    BracketSettings& s = placed->GetSettings();
    const Zelk::Math::Point width[4] = { { -4, 10, 6 }, { 4, 10, 6 }, { 0, 8, 5 }, { 0, 12, 5 } };
    for (int i = 0; i < 4; ++i) {
        s.referencePoints[i].position = width[i];
        s.referencePointSet[i] = true;
    }
    s.mesialDistalCenter = s.frontBackCenter = 0.5f;
    s.use = true;
    model.SetToothBracket(kToothIndex, std::move(placed));
    // Needs the bracket to be in the model already, and is the step that finds the slot point and
    // the distance to the edge.
    model.PlaceToothBracket(kToothIndex, 2.0);
    const Zelk::Brackets::ToothBracket& seated = *model.GetToothBracket(kToothIndex);
    // Both values are copied before the offset is changed, so they describe the seat as it was
    // found.
    const Zelk::Math::Point slot = seated.GetSlotPoint();
    const float toEdge = seated.GetSlotDistanceToEdge();
    // Without a found slot the later comparisons could pass on two empty values and prove nothing.
    ASSERT_GT(toEdge, 0.0f) << "the cut found a slot";
    // The record's offset along the cut, changed past the seat: a cut would walk to another slot.
    model.GetToothBracket(kToothIndex)->GetSettings().bracketOffset += 1.0f;
    // Nothing seats the bracket again between the change and the save, so the file holds the
    // raised offset together with the slot of the old one. Only a loader that takes the stored
    // slot can return the old values.
    const std::string saved = Save(original);
    Zelk::History::HistoryManager::Instance().Clear();

    Study loaded(false);
    ASSERT_TRUE(Load(loaded, saved));
    Geometry& reopened = *loaded.GetGeometry(0);
    const Zelk::Brackets::ToothBracket* bracket = reopened.GetToothBracket(kToothIndex);
    ASSERT_NE(bracket, nullptr);
    // Compared exactly, because stored floats return unchanged, whereas a recomputed slot would
    // differ.
    EXPECT_EQ(bracket->GetSlotPoint(), slot);
    EXPECT_EQ(bracket->GetSlotDistanceToEdge(), toEdge);
    // What the reopened crown's cut gives a bracket of the same record instead.
    const Zelk::Geometry::GeometryObject* tooth = reopened.GetToothObjectOrJaw(kToothIndex);
    ASSERT_NE(tooth, nullptr);
    // A separate bracket without a model, so the cut does not alter the reopened one. With the
    // same settings and crown it must give a slot more than 0.1 away. Otherwise the equalities
    // above would also hold for a loader that cuts again.
    Zelk::Brackets::ToothBracket recut(nullptr, kToothIndex, 0);
    recut.GetSettings() = bracket->GetSettings();
    recut.RestoreCut(Zelk::Geometry::GetToothSurface(*tooth));
    EXPECT_GT(recut.GetSlotPoint().Distance(slot), 0.1f) << "the test tells a kept slot from a new cut";
    Zelk::History::HistoryManager::Instance().Clear();
}

// A kept slot point or distance to the edge that no model can hold is damage: the study is refused
// with the reason, not opened to draw, list and save back the seat as it came.
TEST(StudyApplianceChunksTest, SlotPointsNoModelCanHoldAreRefusedAsDamage)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const float most = std::numeric_limits<float>::max();
    // The refused rows include finite numbers, the largest float and -10001, so testing for finite
    // values is not enough. Not-a-number needs its own care too: it compares false with any limit,
    // so a plain "greater than" check would let it through.
    const struct {
        const char* name;
        float x, y, z, toEdge;
        bool loads;
    } rows[] = {
        { "a coordinate not a number", nan, 2, 3, 0.5f, false },
        { "an infinite coordinate", 1, -inf, 3, 0.5f, false },
        { "the largest float", 1, 2, most, 0.5f, false },
        { "beyond any scan", 1, 2, -10001, 0.5f, false },
        { "the distance not a number", 1, 2, 3, nan, false },
        { "the distance the largest float", 1, 2, 3, most, false },
        { "on the crown", 1, 2, 3, 0.5f, true },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Zelk::History::HistoryManager::Instance().Clear();
        const std::string file = ZelkTest::StudyWithBracketSlot(row.x, row.y, row.z, row.toEdge);
        ASSERT_FALSE(file.empty());
        ZelkTest::LogCapture log;
        Study study(false);
        // An ASSERT and not an EXPECT, because the lines below depend on the outcome: the failure
        // text exists for a refused file, the bracket only for a loaded one.
        ASSERT_EQ(Load(study, file), row.loads);
        if (!row.loads) {
            EXPECT_EQ(study.GetLoadFailure(),
                L"cut short or damaged at chunk 0x1023: a bracket's slot point is not a position on a model");
            EXPECT_NE(log.Read().find("Study::LoadChunkLAB_BRACKET_SLOT tooth 3 slot point"), std::string::npos)
                << log.Read();
            // A refused study has no bracket to compare, so the remaining checks apply only to the
            // row that loads.
            continue;
        }
        const Zelk::Brackets::ToothBracket* bracket = study.GetGeometry(0)->GetToothBracket(3);
        ASSERT_NE(bracket, nullptr);
        // An accepted slot comes back exactly as stored, neither clamped nor moved onto the crown.
        EXPECT_EQ(bracket->GetSlotPoint(), Zelk::Math::Point(row.x, row.y, row.z));
        EXPECT_EQ(bracket->GetSlotDistanceToEdge(), row.toEdge);
    }
    Zelk::History::HistoryManager::Instance().Clear();
}
