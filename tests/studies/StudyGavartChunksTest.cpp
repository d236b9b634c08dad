/*
 * Checks that Gavart arch data, the force vectors stored on objects and the list of vector
 * calculations survive being saved to a buffer and loaded into another study. One helper fills a
 * study, and both the round trip and the truncation test start from its saved bytes. The round
 * trip compares chunk payloads first and then the loaded fields. The other tests build payloads by
 * hand, or cut saved ones short, to pin down what the loader appends, drops or refuses.
 */
#include "zelk/arches/GavartArch.h"
#include "StudyChunkTestSupport.h"
#include "support/StudyFileBuilder.h"
#include "StudyTestSupport.h"

#include "zelk/geometry/ForceCalculations.h"
#include "zelk/geometry/OwnedScene.h"
#include "zelk/geometry/SceneAllInterfaces.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/studies/Study.h"
#include "zelk/studies/StudyModelAppliances.h"
#include "zelk/math/GavartVectors.h"
#include "zelk/utils/ChunkOutput.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

using Zelk::Geometry::Geometry;
using Zelk::Studies::Study;
using Zelk::Studies::StudyModelAppliances;
using Zelk::Utils::ChunkOutput;
using ZelkTest::ChunkBytes;
using ZelkTest::Load;
using ZelkTest::PayloadOf;
using ZelkTest::Save;
using ZelkTest::WithModel;

namespace {

// The study must already hold appliances for this model, since the result of GetModelAppliances is
// dereferenced at once. The truncation test relies on the data set here too: the chunks it cuts
// must have a payload.
void Fill(Study& study, Geometry& model)
{
    StudyModelAppliances& a = *study.GetModelAppliances(&model);
    ArchesOf(model).GetGavartArch().upperPoints = { { 1.0f, 2.0f, 3.0f } };
    ArchesOf(model).GetGavartArch().pointLists[2] = { { 4.0f, 5.0f, 6.0f }, { 7.0f, 8.0f, 9.0f } };
    // The entry is filled by position. The round trip finds the second value, 2, in DistalSpace
    // and the third, 3, in GapBefore, so reordering those members would break it.
    ArchesOf(model).GetGavartArch().lowerTable.Entries[3] = { 1.0f, 2.0f, 3.0f };
    a.forceVectorFlag = true;
    auto* vector = ZelkTest::AddTetrahedron(model, 100005, L"vector");
    vector->GetObjectParameters().gavartPoints = { { 0.0f, 0.0f, 1.0f }, { 0.0f, 0.0f, 2.0f } };
    vector->GetObjectParameters().vectorValue = 150.0f;
    vector->GetObjectParameters().gavartIndex = 3;
    // A list the scene's own calls could not make: an index apart from the position, results
    // without objects.
    auto calculation = std::make_unique<Zelk::Math::GavartVectors>(QStringLiteral("Sum \U0001F9B7"), nullptr);
    calculation->index = 3;
    calculation->inputs = { 100005 };
    calculation->results = { 100100, 100101 };
    calculation->expanded = false;
    calculation->operation = 2;
    Zelk::Geometry::GetForceCalculations(model).Adopt(std::move(calculation));
    // The calculation above now belongs to the list, and its moved-from pointer must not be used
    // again. This second entry is made by the list itself; the round trip expects it at position 1
    // with index 1 and operation 1.
    Zelk::Math::GavartVectors& second = Zelk::Geometry::GetForceCalculations(model).Add(QStringLiteral("second"), 1);
    second.visible = false;
    second.resultsExpanded = false;
}

} // namespace

TEST(StudyGavartChunksTest, ArchVectorsAndCalculationsRoundTrip)
{
    Study original(true);
    Fill(original, *original.GetGeometry(0));
    const std::string first = Save(original);
    Study loaded(false);
    ASSERT_TRUE(loaded.LoadStudyFromBuffer(first.data(), first.size(), false));
    // These chunks come out as they went in (the object chunk itself is not the point here).
    const std::string second = Save(loaded);
    for (std::uint32_t id : { 0xD00u, 0xD10u, 0xD20u, 0xD30u, 0x2800u, 0x2810u })
        EXPECT_EQ(PayloadOf(second, id), PayloadOf(first, id)) << std::hex << id;
    Geometry& model = *loaded.GetGeometry(0);
    StudyModelAppliances& a = *loaded.GetModelAppliances(&model);
    EXPECT_TRUE(a.forceVectorFlag);
    const auto& arch = ArchesOf(model).GetGavartArch();
    ASSERT_EQ(arch.lowerPoints.size() + arch.pointLists[2].size() + arch.pointLists[3].size(), 2u);
    EXPECT_EQ(arch.lowerTable.Entries[3].DistalSpace, 2.0f);
    EXPECT_EQ(arch.lowerTable.Entries[3].GapBefore, 3.0f);
    // The object chunk carried the vector object; its stored points were appended to its own.
    const auto& p = ItemsOf(model).GetGeometryObjectOfType(100005)->GetObjectParameters();
    // Two is exactly what Fill set. Because stored points are appended, points carried by the
    // object chunk as well would make the list longer.
    ASSERT_EQ(p.gavartPoints.size(), 2u);
    EXPECT_EQ(p.vectorValue, 150.0f);
    const Zelk::Geometry::ForceCalculations& calculations = Zelk::Geometry::GetForceCalculations(model);
    ASSERT_EQ(calculations.Count(), 2);
    const Zelk::Math::GavartVectors& one = *calculations.Get(0);
    EXPECT_EQ(one.name, QStringLiteral("Sum \U0001F9B7"));
    EXPECT_EQ(one.index, 3);
    EXPECT_EQ(one.results.size(), 2u);
    EXPECT_FALSE(one.expanded);
    EXPECT_EQ(one.operation, 2);
    // Read into the scene's list, working on the scene.
    EXPECT_EQ(one.scene, &calculations);
    const Zelk::Math::GavartVectors& two = *calculations.Get(1);
    EXPECT_EQ(two.index, 1);
    EXPECT_EQ(two.operation, 1);
    EXPECT_FALSE(two.visible);
    EXPECT_TRUE(two.inputsExpanded);
    EXPECT_FALSE(two.resultsExpanded);
}

TEST(StudyGavartChunksTest, ListsAppendAndUnknownEntriesAreDropped)
{
    ChunkOutput upper;
    upper.WritePoint(Zelk::Math::Point(1.0f, 1.0f, 1.0f));
    // An entry is a list number in one byte followed by a point of 12 bytes. Number 7 is dropped,
    // but its 13 bytes must still be consumed, or the entry for list 0 behind it would be misread.
    ChunkOutput points;
    points.WriteU8(7);
    points.WritePoint(Zelk::Math::Point(9.0f, 9.0f, 9.0f));
    points.WriteU8(0);
    points.WritePoint(Zelk::Math::Point(2.0f, 2.0f, 2.0f));
    ChunkOutput vectors;
    vectors.WriteU32(1);
    vectors.WriteI32(100300);
    vectors.WriteU32(0);
    vectors.WriteFloat(1.0f);
    vectors.WriteFloat(2.0f);
    vectors.WriteI32(1);
    vectors.WriteU32(0);
    // The same 0xD00 chunk appears twice, so the two upper points expected below show that the
    // loader appends to the list instead of replacing it.
    const std::string file = WithModel(ChunkBytes(0xD00, upper.GetPayload()) + ChunkBytes(0xD00, upper.GetPayload())
        + ChunkBytes(0xD20, points.GetPayload()) + ChunkBytes(0x2800, vectors.GetPayload()));
    Study study(false);
    ASSERT_TRUE(study.LoadStudyFromBuffer(file.data(), file.size(), false));
    const Zelk::Arches::GavartArch& arch = ArchesOf(*study.GetGeometry(0)).GetGavartArch();
    EXPECT_EQ(arch.upperPoints.size(), 2u);
    ASSERT_EQ(arch.pointLists[0].size(), 1u);
    // The upper list already accounts for both points, so this sum holds only while pointLists[1]
    // stays empty.
    EXPECT_EQ(arch.upperPoints.size() + arch.pointLists[1].size(), 2u);
    // A vector entry for an object the model lacks makes that object.
    ASSERT_NE(ItemsOf(*study.GetGeometry(0)).GetGeometryObjectOfType(100300), nullptr);
    EXPECT_EQ(ItemsOf(*study.GetGeometry(0)).GetGeometryObjectOfType(100300)->GetObjectParameters().vectorSecondValue, 2.0f);
}

TEST(StudyGavartChunksTest, CutAndHostilePayloadsFailCleanly)
{
    Study original(true);
    Fill(original, *original.GetGeometry(0));
    const std::string file = Save(original);
    ZelkTest::LogCapture log;
    struct Row {
        std::uint32_t id;
        bool strict; // the tooth tables read what is there
    };
    for (const Row row : { Row { 0xD00, true }, Row { 0xD20, true }, Row { 0xD30, false }, Row { 0x2800, true },
             Row { 0x2810, true } }) {
        const auto [prefix, payload] = ZelkTest::SplitAtChunk(file, row.id);
        ASSERT_FALSE(payload.empty()) << row.id;
        for (std::size_t cut = 1; cut < payload.size(); ++cut) {
            Study study(false);
            const std::string bytes = prefix + ChunkBytes(row.id, payload.substr(0, cut));
            const bool loaded = Load(study, bytes);
            // Whole entries of the point lists are fine; a cut inside one is not.
            if (row.strict && !((row.id == 0xD00 && cut % 12 == 0) || (row.id == 0xD20 && cut % 13 == 0))) {
                EXPECT_FALSE(loaded) << std::hex << row.id << std::dec << " cut at " << cut;
            }
        }
    }
    // The record claims 0xFFFFFFFF stored points and then ends, so the load has to return false.
    ChunkOutput hostile;
    hostile.WriteU32(1);
    hostile.WriteI32(100005);
    hostile.WriteU32(0xFFFFFFFFu);
    Study study(false);
    const std::string bytes = WithModel(ChunkBytes(0x2800, hostile.GetPayload()));
    EXPECT_FALSE(study.LoadStudyFromBuffer(bytes.data(), bytes.size(), false));
}
