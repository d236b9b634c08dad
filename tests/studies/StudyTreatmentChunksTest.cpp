/*
 * Checks a model's phantom flags, treatment flags, scene parameters and lock digests through save
 * and load. Fill gives two objects different settings, and the first test compares them after a
 * round trip. The other two tests keep only the object chunks of a saved file and add records
 * behind them that are made by hand or cut short. The object chunks go first because a treatment
 * record names its object by type number and fails when there is no such object.
 */
#include "StudyChunkTestSupport.h"
#include "support/StudyFileBuilder.h"
#include "StudyTestSupport.h"

#include "support/SceneParameters.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/OwnedScene.h"
#include "zelk/geometry/SceneAllInterfaces.h"
#include "zelk/studies/Study.h"
#include "zelk/utils/ChunkOutput.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

using Zelk::Geometry::Geometry;
using Zelk::Studies::Study;
using Zelk::Utils::ChunkOutput;
using ZelkTest::ChunkBytes;
using ZelkTest::Chunks;
using ZelkTest::Load;
using ZelkTest::Save;

namespace {

void Fill(Geometry& model)
{
    auto* tooth = ZelkTest::AddTetrahedron(model, 0x1100, L"Tooth 11");
    auto* phantom = ZelkTest::AddTetrahedron(model, 0x1200, L"Tooth 12");
    phantom->SetPhantom(true);
    // Both flags are set against their defaults, which are true for beforeTreatment and false for
    // afterTreatment.
    tooth->GetObjectParameters().beforeTreatment = false;
    tooth->GetObjectParameters().afterTreatment = true;
    SceneTest::EditParameters(model, [&](auto& p) {
        p.insertDiameter = 4.5f;
        p.insertHeightToStopper = 9.25f;
    });
    // Set through the segmentation but read back as the modelState parameter.
    SegmentationOf(model).SetModelState(4, nullptr);
    SceneTest::EditParameters(model, [&](auto& p) { p.coneSize = 7; });
    // Empty slots stand between and after the 32-character ones, so a digest that moves to another
    // slot is noticed.
    LocksOf(model).SetStoredLockDigests({ "0123456789ABCDEF0123456789ABCDEF", "", "FEDCBA9876543210FEDCBA9876543210",
        "11111111111111111111111111111111", "", "" });
}

} // namespace

TEST(StudyTreatmentChunksTest, SceneRecordsRoundTrip)
{
    Study original(true);
    Fill(*original.GetGeometry(0));
    const std::string file = Save(original);
    Study loaded(false);
    ASSERT_TRUE(Load(loaded, file));
    const Geometry& a = *original.GetGeometry(0);
    const Geometry& b = *loaded.GetGeometry(0);
    const auto objects = ZelkTest::ObjectsOf(&b);
    // Objects are expected in the order Fill added them, tooth 11 first and the phantom second.
    ASSERT_EQ(objects.size(), 2u);
    EXPECT_FALSE(objects[0]->IsPhantom());
    EXPECT_TRUE(objects[1]->IsPhantom());
    EXPECT_FALSE(objects[0]->GetObjectParameters().beforeTreatment);
    EXPECT_TRUE(objects[0]->GetObjectParameters().afterTreatment);
    EXPECT_TRUE(objects[1]->GetObjectParameters().beforeTreatment);
    EXPECT_EQ(ParametersOf(b).GetParameters().insertDiameter, 4.5f);
    EXPECT_EQ(ParametersOf(b).GetParameters().insertHeightToStopper, 9.25f);
    EXPECT_EQ(ParametersOf(b).GetParameters().modelState, 4);
    EXPECT_EQ(ParametersOf(b).GetParameters().coneSize, 7);
    EXPECT_EQ(LocksOf(b).GetStoredLockDigests(), LocksOf(a).GetStoredLockDigests());
    EXPECT_TRUE(ZelkTest::WithoutSaveFields(Save(loaded)) == ZelkTest::WithoutSaveFields(file));
}

TEST(StudyTreatmentChunksTest, OlderAndLooseForms)
{
    Study source(true);
    Fill(*source.GetGeometry(0));
    // Only the chunks that rebuild the objects are kept. The saved phantom and treatment records
    // are left out, so the flags checked below do not come from Fill.
    std::string objects;
    for (const auto& chunk : Chunks(Save(source)))
        if (chunk.first == 0x1872 || (chunk.first >= 0x310 && chunk.first <= 0x312))
            objects += ChunkBytes(chunk.first, chunk.second);
    ChunkOutput old;
    // The older 0xE30 record is an object type and a single byte for beforeTreatment; it has no
    // value for afterTreatment.
    old.WriteI32(0x1100);
    old.WriteU8(1);
    ChunkOutput phantom;
    // The phantom record starts with a count, followed by a type and a byte per entry.
    phantom.WriteU32(1);
    phantom.WriteI32(0x1100);
    phantom.WriteU8(2); // any non-zero byte marks a phantom
    Study study(false);
    ASSERT_TRUE(Load(study,
        ZelkTest::StudyFileBuilder()
            .Bytes(objects + ChunkBytes(0xE30, old.GetPayload()) + ChunkBytes(0x2400, phantom.GetPayload()))
            .Build()));
    const auto loaded = ZelkTest::ObjectsOf(study.GetGeometry(0));
    ASSERT_EQ(loaded.size(), 2u);
    EXPECT_TRUE(loaded[0]->GetObjectParameters().beforeTreatment);
    EXPECT_FALSE(loaded[0]->GetObjectParameters().afterTreatment); // 0xE30 leaves it as it was
    EXPECT_TRUE(loaded[0]->IsPhantom());

    ChunkOutput missing;
    // No loaded object has type 0x3300, so the otherwise complete record must fail on the lookup.
    missing.WriteI32(0x3300);
    missing.WriteU8(1);
    ZelkTest::LogCapture log;
    Study broken(false);
    EXPECT_FALSE(Load(broken,
        ZelkTest::StudyFileBuilder().Bytes(objects + ChunkBytes(0xE30, missing.GetPayload())).Build()));
    EXPECT_NE(log.Read().find("Study::LoadChunkGEOMETRYOBJECT_BEFORETREATMENT object not found"),
        std::string::npos);
}

TEST(StudyTreatmentChunksTest, CutPayloadsOfEveryKindFail)
{
    Study source(true);
    Fill(*source.GetGeometry(0));
    const auto chunks = Chunks(Save(source));
    std::string objects;
    for (const auto& chunk : chunks)
        if (chunk.first == 0x1872 || (chunk.first >= 0x310 && chunk.first <= 0x312))
            objects += ChunkBytes(chunk.first, chunk.second);
    const std::uint32_t kinds[] = { 0x2400, 0xE31, 0x1A00, 0x1B00, 0x960, 0x1850 };
    ZelkTest::LogCapture log;
    for (std::uint32_t kind : kinds) {
        SCOPED_TRACE(kind);
        std::string payload;
        for (const auto& chunk : chunks)
            if (chunk.first == kind)
                payload = chunk.second;
        // Fill must make the study write each listed kind; a missing one would leave nothing to
        // cut.
        ASSERT_FALSE(payload.empty());
        for (std::size_t cut = 0; cut < payload.size(); ++cut) {
            Study study(false);
            // The object chunks stay whole, so the failure comes from the shortened record.
            EXPECT_FALSE(Load(study,
                ZelkTest::StudyFileBuilder()
                    .Bytes(objects + ChunkBytes(kind, payload.substr(0, cut)))
                    .Build()))
                << "cut at " << cut;
        }
    }
    // A lock digest longer than the chunk is refused.
    Study study(false);
    // The length claims 0xFFFFFFFF bytes and none follow. Adding its own 4 bytes gives 3 in 32
    // bits, so a wrapped sum could look small enough.
    EXPECT_FALSE(Load(study,
        ZelkTest::StudyFileBuilder()
            .Bytes(objects + ChunkBytes(0x1B00, ZelkTest::U32Bytes(0xFFFFFFFFu)))
            .Build()));
}
