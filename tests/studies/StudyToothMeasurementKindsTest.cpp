/*
 * Round-trips tooth measurements of the PointToLine and PointToPTP types and checks that shortened
 * payloads fail. SavedTable builds one study with the values set by Mark and returns its file
 * bytes, which both tests use. The first test loads them and compares the result with a table of
 * expected rows; the second takes single payloads out and cuts them at every length below the full
 * one.
 */
#include "StudyChunkTestSupport.h"
#include "support/StudyFileBuilder.h"
#include "StudyTestSupport.h"

#include "zelk/geometry/OwnedScene.h"
#include "zelk/geometry/SceneAllInterfaces.h"
#include "zelk/geometry/GeometryMeasurements.h"
#include "zelk/measurements/PointToLineMeasurement.h"
#include "zelk/measurements/PointToPTPMeasurement.h"
#include "zelk/measurements/ReferencePointMeasurement.h"
#include "zelk/studies/Study.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace GeometryMeasurements = Zelk::Geometry::GeometryMeasurements;
using Zelk::Measurements::Measurement;
using Zelk::Measurements::PointToLineMeasurement;
using Zelk::Measurements::PointToPTPMeasurement;
using Zelk::Studies::Study;
using ZelkTest::ChunkBytes;
using ZelkTest::FirstId;
using ZelkTest::Load;
using ZelkTest::Save;
using ZelkTest::WithModel;

namespace {

void Mark(Measurement& m, const std::wstring& name, float x)
{
    m.SetName(name);
    for (std::size_t i = 0; i < m.GetPoints().size(); ++i) {
        m.GetPoints()[i].point.position = Zelk::Math::Point(x + float(i), 1.0f, -x);
        // 0x10000 does not fit in 16 bits, so a narrower field on the way would be noticed.
        m.GetPoints()[i].point.objectType = 0x10000 + int(i);
        m.GetPoints()[i].point.elementIndex = 3 * int(i);
        // Only the second point is left undefined; a measurement with one point has no undefined
        // one.
        m.GetPoints()[i].defined = i != 1;
    }
    m.SetVisible(false);
    m.SetSkipped(true);
    m.SetColor(Zelk::Geometry::Color(0.0f, 1.0f, 0.0f, 1.0f));
}

// These lookups run before main, when no test is active yet, so the first test checks both ids
// before it uses them.
const int kUpper = FirstId(&GeometryMeasurements::IsMaxillaToothMeasurement);
const int kLower = FirstId(&GeometryMeasurements::IsMandibleToothMeasurement);
// Must lie outside both jaws, which the first test asserts. The next id, 151, is used as well.
constexpr int kNeither = 150;

std::string SavedTable()
{
    Study study(true);
    auto& table = MeasuringOf(*study.GetGeometry(0)).GetToothMeasurements();
    // Both lines are constructed with the same argument, so the kinds 2 and 3 seen after loading
    // come from the ids.
    auto upper = std::make_shared<PointToLineMeasurement>(1);
    Mark(*upper, L"upper line", 1.0f);
    table[kUpper] = std::move(upper);
    auto lower = std::make_shared<PointToLineMeasurement>(1);
    Mark(*lower, L"lower line", 2.0f);
    table[kLower] = std::move(lower);
    // Refers to the upper tooth by id; the round trip must bring that id back.
    auto ptp = std::make_shared<PointToPTPMeasurement>(kUpper);
    Mark(*ptp, L"arch length", 3.0f);
    table[kNeither] = std::move(ptp);
    // The fourth entry, which the loaded table must not contain.
    table[kNeither + 1] = std::make_shared<Zelk::Measurements::ReferencePointMeasurement>();
    return Save(study);
}

} // namespace

TEST(StudyToothMeasurementKindsTest, LineAndPTPMeasurementsRoundTripWithTheKindOfTheirJaw)
{
    ASSERT_GE(kUpper, 0);
    ASSERT_GE(kLower, 0);
    ASSERT_FALSE(GeometryMeasurements::IsMaxillaToothMeasurement(kNeither));
    ASSERT_FALSE(GeometryMeasurements::IsMandibleToothMeasurement(kNeither));
    const std::string file = SavedTable();
    Study loaded(false);
    ASSERT_TRUE(Load(loaded, file));
    const auto& table = MeasuringOf(*loaded.GetGeometry(0)).GetToothMeasurements();
    // A reference point under an id that holds none in a scene is not read back.
    ASSERT_EQ(table.size(), 3u);
    struct Row {
        int id;
        Measurement::Type type;
        int kind;
        const wchar_t* name;
    };
    const Row rows[] = {
        { kUpper, Measurement::Type::PointToLine, 2, L"upper line" },
        { kLower, Measurement::Type::PointToLine, 3, L"lower line" },
        { kNeither, Measurement::Type::PointToPTP, 0, L"arch length" },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.id);
        const Measurement& m = *table.at(row.id);
        EXPECT_EQ(m.GetMeasurementType(), row.type);
        EXPECT_EQ(m.GetKind(), row.kind);
        EXPECT_EQ(m.GetName(), row.name);
        EXPECT_FALSE(m.IsVisible());
        EXPECT_TRUE(m.IsSkipped());
        // Stops before back() is called on an empty list. The last object type is 0x10000 + 2 for
        // a line's three points and 0x10000 for the single PTP point.
        ASSERT_EQ(m.GetPoints().size(), row.type == Measurement::Type::PointToLine ? 3u : 1u);
        EXPECT_EQ(m.GetPoints().back().point.objectType, 0x10000 + int(m.GetPoints().size()) - 1);
        EXPECT_EQ(m.GetPoints()[0].defined, true);
    }
    EXPECT_EQ(static_cast<const PointToPTPMeasurement&>(*table.at(kNeither)).GetReferenceId(), kUpper);
    // The loaded table lacks the entry under 151, so equal bytes also mean that this entry left
    // nothing in the compared part of the file.
    EXPECT_TRUE(ZelkTest::WithoutSaveFields(Save(loaded)) == ZelkTest::WithoutSaveFields(file));
}

TEST(StudyToothMeasurementKindsTest, CutPayloadsFailWithTheirReaderText)
{
    const std::string file = SavedTable();
    struct Kind {
        std::uint32_t id;
        const char* logged;
    };
    const Kind kinds[] = {
        { 0x1B20, "Study::LoadChunkTOOTH_MEASUREMENT read error" },
        { 0x450, "Study::LoadChunkPOINT_TO_PTP_TOOTH_MEASUREMENT read error" },
    };
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.id);
        const std::string payload = ZelkTest::PayloadOf(file, kind.id);
        // With an empty payload the loop below would pass without testing a single cut.
        ASSERT_FALSE(payload.empty());
        for (std::size_t cut = 0; cut < payload.size(); ++cut) {
            // A new capture per cut keeps the text of an earlier failure from satisfying this one.
            ZelkTest::LogCapture log;
            Study study(false);
            EXPECT_FALSE(Load(study, WithModel(ChunkBytes(kind.id, payload.substr(0, cut))))) << "cut at " << cut;
            EXPECT_NE(log.Read().find(kind.logged), std::string::npos) << "cut at " << cut;
        }
    }
}
