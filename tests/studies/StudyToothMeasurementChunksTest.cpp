/*
 * Checks that a model's PAR scores, macro programs and tooth measurements survive saving and
 * loading, and that damaged payloads are refused. Fill puts the data into a study, with Made
 * building each measurement; Save turns the study into file bytes and Load reads them into a fresh
 * one. The other tests take chunks out of such a file, edit or shorten them, and load them again
 * through WithModel. Fill's counts and kinds reappear as expected numbers in the tests, so both
 * must change together.
 */
#include "StudyChunkTestSupport.h"
#include "support/StudyFileBuilder.h"
#include "StudyTestSupport.h"

#include "zelk/geometry/OwnedScene.h"
#include "zelk/geometry/SceneAllInterfaces.h"
#include "zelk/geometry/GeometryMeasurements.h"
#include "zelk/measurements/AngleMeasurement.h"
#include "zelk/measurements/MacroPrograms.h"
#include "zelk/measurements/OverbiteMeasurement.h"
#include "zelk/measurements/OverjetMeasurement.h"
#include "zelk/measurements/PARIndexAnalyse.h"
#include "zelk/measurements/PointToPointMeasurement.h"
#include "zelk/studies/Study.h"
#include "zelk/studies/StudyModelRecords.h"
#include "zelk/utils/ChunkOutput.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

using Zelk::Geometry::Geometry;
using Zelk::Measurements::Measurement;
using Zelk::Studies::Study;
using Zelk::Studies::StudyModelRecords;
using Zelk::Utils::ChunkOutput;
using ZelkTest::StudyFileBuilder;
using ZelkTest::ChunkBytes;
using ZelkTest::FirstId;
using ZelkTest::Chunks;
using ZelkTest::Load;
using ZelkTest::Save;
using ZelkTest::WithModel;

namespace {

// Finds the analyse by its dynamic type and gives the first match, or null. Fill asserts on null
// before it writes scores, while the round trip uses the result directly.
Zelk::Measurements::PARIndexAnalyse* ParOf(Geometry* model)
{
    for (auto* analyse : MeasuringOf(*model).GetAnalyses())
        if (auto* par = dynamic_cast<Zelk::Measurements::PARIndexAnalyse*>(analyse))
            return par;
    return nullptr;
}

// Point values depend on the index, so points that are swapped or dropped show up. With x = 2 the
// second point is (3, -2, 1) with object type 0x1101, element index 7 and not defined.
template <class T> std::unique_ptr<Measurement> Made(const std::wstring& name, float x, int kind)
{
    auto m = std::make_unique<T>();
    m->SetName(name);
    m->SetKind(kind);
    for (std::size_t i = 0; i < m->GetPoints().size(); ++i) {
        m->GetPoints()[i].point.position = Zelk::Math::Point(x + float(i), -x, 1.0f);
        m->GetPoints()[i].point.objectType = 0x1100 + int(i);
        m->GetPoints()[i].point.elementIndex = int(i) * 7;
        m->GetPoints()[i].defined = i % 2 == 0;
    }
    m->SetVisible(false);
    m->SetSkipped(true);
    m->SetColor(Zelk::Geometry::Color(1.0f, 0.0f, 1.0f, 1.0f));
    return m;
}

// Kind is not compared, because a tooth measurement gets its kind from its id on loading and may
// differ from the saved one.
void ExpectSameMeasurement(const Measurement& a, const Measurement& b)
{
    EXPECT_EQ(a.GetMeasurementType(), b.GetMeasurementType());
    EXPECT_EQ(a.GetName(), b.GetName());
    EXPECT_EQ(a.IsVisible(), b.IsVisible());
    EXPECT_EQ(a.IsSkipped(), b.IsSkipped());
    // The loop indexes both lists by the size of a, so unequal sizes must stop here. ASSERT leaves
    // only this helper; the calling test goes on.
    ASSERT_EQ(a.GetPoints().size(), b.GetPoints().size());
    for (std::size_t i = 0; i < a.GetPoints().size(); ++i) {
        EXPECT_TRUE(a.GetPoints()[i].point.position == b.GetPoints()[i].point.position);
        EXPECT_EQ(a.GetPoints()[i].point.objectType, b.GetPoints()[i].point.objectType);
        EXPECT_EQ(a.GetPoints()[i].point.elementIndex, b.GetPoints()[i].point.elementIndex);
        EXPECT_EQ(a.GetPoints()[i].defined, b.GetPoints()[i].defined);
    }
}

// Has to return void for the ASSERT_NE inside it to compile.
void Fill(Study& study)
{
    Geometry* model = study.GetGeometry(0);
    Zelk::Measurements::MacroPrograms& macros = MeasuringOf(*model).GetMacroPrograms();
    Zelk::Measurements::MacroProgram program;
    program.name = L"Arch widths";
    std::vector<std::unique_ptr<Measurement>> kinds;
    kinds.push_back(Made<Zelk::Measurements::PointToPointMeasurement>(L"16-26", 1.0f, 1));
    kinds.push_back(Made<Zelk::Measurements::AngleMeasurement>(L"angle", 2.0f, 1));
    kinds.push_back(Made<Zelk::Measurements::OverjetMeasurement>(L"oj", 3.0f, 0));
    kinds.push_back(Made<Zelk::Measurements::OverbiteMeasurement>(L"ob", 4.0f, 0));
    float f = 0.0f;
    for (auto& m : kinds) {
        Zelk::Measurements::MacroProgramItem item;
        item.measurement = std::move(m);
        // f runs through 10, 20, 30 and 40, so each item has its own transform: the first gets
        // rotation 10, translation -10 and scale 11. The mandible flag is true from the third item
        // on.
        item.rotate[1] = f += 10.0f;
        item.translation[2] = -f;
        item.scale = 1.0f + f;
        item.mandible = f > 20.0f;
        program.items.push_back(std::move(item));
    }
    macros.programs.push_back(std::move(program));
    // A program with no items has a payload that ends right after its name.
    macros.programs.push_back(Zelk::Measurements::MacroProgram { L"Empty", {} });
    const int upper = FirstId(Zelk::Geometry::GeometryMeasurements::IsMaxillaToothMeasurement);
    const int lower = FirstId(Zelk::Geometry::GeometryMeasurements::IsMandibleToothMeasurement);
    // Written in ascending id order whatever order they were made in; the kind comes from the id.
    auto& table = MeasuringOf(*model).GetToothMeasurements();
    // The saved kinds are 3 for id 150 and 1 for both jaws; loading must replace them by 0, by 3
    // for the lower and by 2 for the upper.
    table[150] = Made<Zelk::Measurements::PointToPointMeasurement>(L"other", 5.0f, 3);
    table[lower] = Made<Zelk::Measurements::PointToPointMeasurement>(L"lower", 6.0f, 1);
    table[upper] = Made<Zelk::Measurements::PointToPointMeasurement>(L"upper", 7.0f, 1);
    auto* par = ParOf(model);
    ASSERT_NE(par, nullptr);
    // Index 5 gets an explicit 0, which has to stay distinct from the -1 of a score that was not
    // set.
    par->GetScores()[0] = 2;
    par->GetScores()[5] = 0;
    par->GetScores()[12] = 4;
}

} // namespace

TEST(StudyToothMeasurementChunksTest, ScoresProgramsAndToothMeasurementsRoundTrip)
{
    Study original(true);
    Fill(original);
    const std::string file = Save(original);
    Study loaded(false);
    ASSERT_TRUE(Load(loaded, file));
    const Zelk::Measurements::MacroPrograms& a = MeasuringOf(*original.GetGeometry(0)).GetMacroPrograms();
    const Zelk::Measurements::MacroPrograms& b = MeasuringOf(*loaded.GetGeometry(0)).GetMacroPrograms();

    EXPECT_EQ(ParOf(loaded.GetGeometry(0))->GetScores(), ParOf(original.GetGeometry(0))->GetScores());
    EXPECT_EQ(ParOf(loaded.GetGeometry(0))->GetScores()[1], -1);

    ASSERT_EQ(b.programs.size(), 2u);
    EXPECT_TRUE(b.programs[1].items.empty());
    const auto& items = b.programs[0].items;
    ASSERT_EQ(items.size(), 4u);
    for (std::size_t i = 0; i < items.size(); ++i) {
        SCOPED_TRACE(i);
        const auto& x = a.programs[0].items[i];
        ExpectSameMeasurement(*x.measurement, *items[i].measurement);
        EXPECT_EQ(std::vector<float>({ x.rotate[1], x.translation[2], x.scale }),
            std::vector<float>({ items[i].rotate[1], items[i].translation[2], items[i].scale }));
        EXPECT_EQ(x.mandible, items[i].mandible);
    }
    // Items of a macro program keep their saved kind, unlike the tooth measurements below.
    EXPECT_EQ(items[0].measurement->GetKind(), 1);

    const auto& tableA = MeasuringOf(*original.GetGeometry(0)).GetToothMeasurements();
    const auto& tableB = MeasuringOf(*loaded.GetGeometry(0)).GetToothMeasurements();
    ASSERT_EQ(tableB.size(), 3u);
    std::vector<int> kinds;
    for (const auto& entry : tableB) {
        // at() throws if loading produced an id that the original lacks.
        ExpectSameMeasurement(*tableA.at(entry.first), *entry.second);
        kinds.push_back(entry.second->GetKind());
    }
    // Upper and lower ids first (in id order), then the id of neither jaw.
    const int upper = FirstId(Zelk::Geometry::GeometryMeasurements::IsMaxillaToothMeasurement);
    EXPECT_EQ(tableB.begin()->first, upper);
    EXPECT_EQ(kinds, std::vector<int>({ 2, 3, 0 }));
    // Saving the loaded study again must give the same bytes, which also reaches stored values not
    // compared above.
    EXPECT_TRUE(ZelkTest::WithoutSaveFields(Save(loaded)) == ZelkTest::WithoutSaveFields(file));
}

TEST(StudyToothMeasurementChunksTest, LastToothMeasurementForAnIdWins)
{
    Study source(true);
    MeasuringOf(*source.GetGeometry(0)).GetToothMeasurements()[3] = Made<Zelk::Measurements::PointToPointMeasurement>(L"first", 1.0f, 1);
    std::string chunk;
    for (const auto& [id, payload] : Chunks(Save(source)))
        if (id == 0x440)
            chunk = payload;
    ASSERT_FALSE(chunk.empty());
    std::string second = chunk;
    const std::string name = ZelkTest::U32Bytes('f');
    // Text is stored with four bytes per character, so replacing one 4-byte code turns "first"
    // into "sirst" and leaves the lengths in the payload valid. Both chunks still carry id 3.
    second.replace(second.find(name), 4, ZelkTest::U32Bytes('s'));
    Study study(false);
    ASSERT_TRUE(Load(study, WithModel(ChunkBytes(0x440, chunk) + ChunkBytes(0x440, second))));
    EXPECT_EQ(MeasuringOf(*study.GetGeometry(0)).GetToothMeasurements().at(3)->GetName(), L"sirst");
}

// Cuts fail except where a macro program's items end; hostile item sizes and kinds are refused.
TEST(StudyToothMeasurementChunksTest, CutAndHostilePayloads)
{
    Study source(true);
    Fill(source);
    const std::string file = Save(source);
    std::vector<std::pair<std::uint32_t, std::string>> chunks;
    for (const auto& [id, payload] : Chunks(file))
        if (id == 0x440 || id == 0x800 || id == 0xC00)
            chunks.emplace_back(id, payload);
    ASSERT_EQ(chunks.size(), 6u); // two programs, three tooth measurements, the scores
    ZelkTest::LogCapture log;
    for (const auto& chunk : chunks) {
        SCOPED_TRACE(chunk.first);
        // Item ends of a macro program: after the name, then after each item.
        std::vector<std::size_t> ends;
        if (chunk.first == 0xC00) {
            std::uint32_t count = 0;
            std::memcpy(&count, chunk.second.data(), 4);
            // A name is a 4-byte character count and four bytes per character: "Arch widths" has
            // 11, so its items start at 4 + 44 = 48.
            std::size_t at = 4 + 4 * std::size_t(count);
            ends.push_back(at);
            while (at + 8 <= chunk.second.size()) {
                std::uint32_t size = 0;
                // An item is a 4-byte type, a 4-byte size, that many bytes of measurement and 30
                // more bytes, so the size is read at offset 4.
                std::memcpy(&size, chunk.second.data() + at + 4, 4);
                at += 8 + size + 30;
                ends.push_back(at);
            }
        }
        // The full length is not tried, so the last end is never used as a cut. The program
        // without items thus has to fail at each cut.
        for (std::size_t cut = 0; cut < chunk.second.size(); ++cut) {
            Study study(false);
            const bool loads = std::find(ends.begin(), ends.end(), cut) != ends.end();
            EXPECT_EQ(Load(study, WithModel(ChunkBytes(chunk.first, chunk.second.substr(0, cut)))), loads)
                << "cut at " << cut;
        }
    }

    ChunkOutput oversized;
    oversized.WriteText(L"p");
    oversized.WriteU32(0x410);
    oversized.WriteU32(0xFFFFFFF8u); // would wrap a 32-bit remaining count
    // The sum 0xFFFFFFF8 + 30 is 22 in 32 bits and would seem to fit into these 40 bytes.
    oversized.WriteZeros(40);
    ChunkOutput unknown;
    unknown.WriteText(L"p");
    unknown.WriteU32(0x430);
    // Size 0 and the 30 closing bytes make the item complete, so only its type can be the reason
    // for refusal.
    unknown.WriteU32(0);
    unknown.WriteZeros(30);
    for (const auto& payload : { oversized.GetPayload(), unknown.GetPayload() }) {
        Study study(false);
        EXPECT_FALSE(Load(study, WithModel(ChunkBytes(0xC00, payload))));
    }
    EXPECT_NE(log.Read().find("Study::LoadChunkMACROPROGRAM unknown measurement type"), std::string::npos);
}
