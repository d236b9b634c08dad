/*
 * Saves a study whose arches and arch curves hold marked values, loads it back, and checks both
 * the values in memory and the bytes of a second save. Fill supplies the values for the first two
 * tests, while the third builds its own wire shapes. The payload test also wraps handmade, altered
 * and shortened payloads with ChunkBytes and WithModel and feeds them to LoadStudyFromBuffer.
 * Curve payloads may be too short or too long and still load, whereas a shortened arch payload
 * makes the whole load fail.
 */
#include "StudyChunkTestSupport.h"
#include "support/StudyFileBuilder.h"
#include "StudyTestSupport.h"

#include "support/SceneParameters.h"
#include "zelk/arches/Arch.h"
#include "zelk/arches/ArchCurve.h"
#include "zelk/geometry/GeometryParameters.h"
#include "zelk/geometry/OwnedScene.h"
#include "zelk/geometry/SceneAllInterfaces.h"
#include "zelk/studies/Study.h"
#include "zelk/utils/ChunkOutput.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

using Zelk::Geometry::Geometry;
using Zelk::Studies::Study;
using Zelk::Utils::ChunkOutput;
using ZelkTest::ChunkBytes;
using ZelkTest::Chunks;
using ZelkTest::Save;
using ZelkTest::WithModel;

namespace {

void Fill(Geometry& model)
{
    auto& upper = ArchesOf(model).GetUpperArch()->Parameters;
    upper.Locked = true;
    upper.BeginClipping = 0.1f;
    upper.EndClipping = 0.9f;
    upper.Scale = Zelk::Math::Vector(1.1f, 0.9f, 1.0f);
    upper.Position = Zelk::Math::Point(1.0f, -18.0f, 2.0f);
    upper.Rotation = Zelk::Math::Vector(0.0f, 5.0f, -5.0f);
    upper.ShowBolton = true;
    upper.BoltonDisplayMode = 2;
    // Slot i holds i tenths, so a shifted read shows up. Slot 15 is 0.1f * 15, which rounds to
    // exactly 1.5f and can therefore be compared with EXPECT_EQ.
    for (int i = 0; i < 16; ++i)
        upper.ToothGaps[i] = 0.1f * float(i);
    // The lower arch gets a value of its own, so a load that mixed up the two arches would be
    // noticed.
    ArchesOf(model).GetLowerArch()->Parameters.MiddlePointOffset = -1.5f;
    for (int i = 0; i < 8; ++i)
        SceneTest::EditParameters(
            model, [&](auto& p) { p.archPositioningPoints[i] = Zelk::Math::Point(float(i), 1.0f, 2.0f); });
    auto& curve = *ArchesOf(model).GetUpperArchCurve();
    curve.Points = { { 1.0f, 2.0f, 3.0f }, { -1.0f, 2.0f, 3.0f } };
    // The hundreds tell the field and the rest tells the entry: entry 9 becomes 9, 109 and 209, so
    // swapped fields or entries cannot pass unseen.
    for (int i = 0; i < 16; ++i)
        curve.ToothTable.Entries[i] = { float(i), 100.0f + float(i), 200.0f + float(i) };
    ArchesOf(model).GetLowerArchCurve()->ToothTable.Entries[15].GapBefore = 7.0f;
}

} // namespace

TEST(StudyArchChunksTest, ArchesPointsAndCurvesRoundTrip)
{
    Study original(true);
    Fill(*original.GetGeometry(0));
    const std::string first = Save(original);
    Study loaded(false);
    ASSERT_TRUE(loaded.LoadStudyFromBuffer(first.data(), first.size(), false));
    // Comparing a second save with the first also covers stored fields that have no check of their
    // own below.
    EXPECT_EQ(ZelkTest::WithoutSaveFields(Save(loaded)), ZelkTest::WithoutSaveFields(first));
    Geometry& model = *loaded.GetGeometry(0);
    const auto& upper = ArchesOf(model).GetUpperArch()->Parameters;
    EXPECT_TRUE(upper.Locked && upper.ShowBolton);
    EXPECT_EQ(upper.Scale.x, 1.1f);
    EXPECT_EQ(upper.Rotation.z, -5.0f);
    EXPECT_EQ(upper.BoltonDisplayMode, 2);
    EXPECT_EQ(upper.ToothGaps[15], 1.5f);
    EXPECT_EQ(ArchesOf(model).GetLowerArch()->Parameters.MiddlePointOffset, -1.5f);
    EXPECT_EQ(ParametersOf(model).GetParameters().archPositioningPoints[7].x, 7.0f);
    const auto& curve = *ArchesOf(model).GetUpperArchCurve();
    ASSERT_EQ(curve.Points.size(), 2u);
    EXPECT_EQ(curve.Points[1].x, -1.0f);
    // Stored first, third, second: each value comes back in its own place.
    EXPECT_EQ(curve.ToothTable.Entries[9].MesialSpace, 9.0f);
    EXPECT_EQ(curve.ToothTable.Entries[9].DistalSpace, 109.0f);
    EXPECT_EQ(curve.ToothTable.Entries[9].GapBefore, 209.0f);
    EXPECT_EQ(ArchesOf(model).GetLowerArchCurve()->ToothTable.Entries[15].GapBefore, 7.0f);
}

TEST(StudyArchChunksTest, ShortAndOddPayloads)
{
    // Announces three points but carries a single float. The load must keep the count of 3, put
    // 4.5 into the x of the first point and leave the rest zero, which the checks on points[2] and
    // the tooth table sample.
    ChunkOutput cutCurve;
    cutCurve.WriteU32(3);
    cutCurve.WriteFloat(4.5f);
    // No points, then 16 table entries of three floats each, 48 in all, and one word too many.
    // Entry 15 must still read 1.0 and the surplus word must not fail the load.
    ChunkOutput longCurve;
    longCurve.WriteU32(0);
    for (int i = 0; i < 48; ++i)
        longCurve.WriteFloat(1.0f);
    longCurve.WriteU32(0xDEADBEEF);
    Study original(true);
    Fill(*original.GetGeometry(0));
    std::string arch;
    for (const auto& [id, payload] : Chunks(Save(original)))
        if (id == 0x630)
            arch = payload;
    ASSERT_EQ(arch.size(), 122u);
    // Byte 0 belongs to the four-byte wire form position and byte 4 is the lock. Odd values in
    // them must not stop the load or disturb the fields behind them, so Scale.x still has to come
    // back as 1.1.
    std::string lockTwo = arch;
    lockTwo[4] = 2; // a lock byte of 2 is not set
    lockTwo[0] = 9; // no such wire form: the current one stays

    Study study(false);
    const std::string bytes = WithModel(
        ChunkBytes(0x2000, cutCurve.GetPayload()) + ChunkBytes(0x2100, longCurve.GetPayload()) + ChunkBytes(0x630, lockTwo));
    ASSERT_TRUE(study.LoadStudyFromBuffer(bytes.data(), bytes.size(), false));
    Geometry& model = *study.GetGeometry(0);
    const auto& points = ArchesOf(model).GetUpperArchCurve()->Points;
    ASSERT_EQ(points.size(), 3u);
    EXPECT_EQ(points[0].x, 4.5f);
    EXPECT_EQ(points[2].x, 0.0f);
    EXPECT_EQ(ArchesOf(model).GetUpperArchCurve()->ToothTable.Entries[0].MesialSpace, 0.0f);
    EXPECT_EQ(ArchesOf(model).GetLowerArchCurve()->ToothTable.Entries[15].DistalSpace, 1.0f);
    EXPECT_FALSE(ArchesOf(model).GetUpperArch()->Parameters.Locked);
    EXPECT_EQ(ArchesOf(model).GetUpperArch()->Parameters.Scale.x, 1.1f);

    ZelkTest::LogCapture log;
    struct Row {
        const char* name;
        std::uint32_t id;
        std::string payload;
    };
    ChunkOutput hugeCurve;
    hugeCurve.WriteU32(0xFFFFFFFFu);
    const Row rows[] = {
        { "arch", 0x630, arch },
        { "arch points", 0x631, std::string(48, '\0') },
        { "curve count past any payload", 0x2000, hugeCurve.GetPayload() },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The huge count starts at its full four bytes, because a complete payload is what must be
        // refused there. The other rows start at 0, an empty payload.
        const std::size_t first = row.id == 0x2000 ? row.payload.size() : 0;
        // For the 122-byte arch the cuts run from 0 to 121, so each proper prefix is refused and
        // the full payload is not tried. For the huge count, cut equals first, which lets the loop
        // in once; the break below then ends it.
        for (std::size_t cut = first; cut < row.payload.size() || cut == first; ++cut) {
            Study s(false);
            const std::string b = WithModel(ChunkBytes(row.id, row.payload.substr(0, cut)));
            EXPECT_FALSE(s.LoadStudyFromBuffer(b.data(), b.size(), false)) << "cut at " << cut;
            if (cut >= row.payload.size())
                break;
        }
    }
}

TEST(StudyArchChunksTest, TheCurrentWireFormIsStoredByItsPosition)
{
    Study original(true);
    Zelk::Arches::Arch& arch = *ArchesOf(*original.GetGeometry(0)).GetUpperArch();
    arch.Shapes.clear();
    for (int i = 0; i < 3; ++i) {
        auto shape = std::make_unique<Zelk::Arches::ArchShape>();
        // The IDs 300 to 302 lie far from the positions 0 to 2, so a stored 2 can only be the
        // position of the chosen shape, not its ID.
        shape->WireID = 300 + i;
        arch.Shapes.push_back(std::move(shape));
    }
    ASSERT_TRUE(arch.RestoreShapeByIndex(2));
    std::string stored;
    for (const auto& [id, payload] : Chunks(Save(original)))
        if (id == 0x630)
            stored = payload;
    ASSERT_GE(stored.size(), 4u);
    std::uint32_t position = 0;
    // The position fills the first four bytes of the payload. memcpy reads them without relying on
    // the alignment of the string's buffer.
    std::memcpy(&position, stored.data(), 4);
    EXPECT_EQ(position, 2u);
}
