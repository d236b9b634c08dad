// The study files the fuzzer starts from, and the promise it checks on each of them: what loads saves
// to a file that loads again to the same study. With ZELK_FUZZ_SEEDS set the files are also written
// to that folder's "study" subfolder for the fuzzer's corpus.
#include "StudyChunkTestSupport.h"
#include "StudyReaderFuzzTarget.h"

#include "zelk/geometry/Geometry.h"
#include "zelk/measurements/CustomPlane.h"
#include "zelk/measurements/PlaneToPlaneMeasurement.h"
#include "zelk/studies/Study.h"
#include "zelk/utils/ChunkOutput.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

using Zelk::Geometry::Geometry;
using Zelk::Studies::Study;

namespace {

// Three models of tetrahedra with stages; the first also with planes and a plane-to-plane measurement.
std::string RichStudy()
{
    Study study(false);
    for (int m = 0; m < 3; ++m) {
        study.AddGeometry(std::make_shared<Geometry>());
        Geometry& model = *study.GetGeometry(unsigned(m));
        model.SetName(L"model \U0001F9B7");
        model.SetSetupCopy(m == 2);
        for (int o = 0; o <= m; ++o)
            ZelkTest::AddTetrahedron(model, 0x1100 + o, L"object");
        model.InitializeNamedMatrices(nullptr);
    }
    Geometry& first = *study.GetGeometry(0);
    for (int i = 0; i < 2; ++i) {
        auto plane = std::make_shared<Zelk::Measurements::CustomPlane>();
        plane->name = L"Plane " + std::to_wstring(i);
        first.GetCustomPlanes().push_back(plane);
    }
    auto planes = std::make_unique<Zelk::Measurements::PlaneToPlaneMeasurement>();
    planes->SetName(L"Planes");
    planes->GetPlaneA().plane = first.GetCustomPlanes()[0];
    planes->GetPlaneA().copy.SetByCoefficients(1.0, 0.0, 0.0, 3.0);
    planes->GetPlaneB().plane = first.GetCustomPlanes()[1];
    planes->GetPlaneB().copy.SetByCoefficients(0.0, 0.0, 1.0, -1.0);
    first.GetMeasurements().push_back(std::move(planes));
    return ZelkTest::Save(study);
}

std::string EmptyStudy()
{
    Study study(true);
    return ZelkTest::Save(study);
}

// The object chunks of a one-object study with the type field of the object replaced.
std::string ObjectOfType(std::uint32_t type)
{
    Study study(true);
    ZelkTest::AddTetrahedron(*study.GetGeometry(0), 0x1100, L"Tooth");
    std::string chunks;
    for (auto [id, payload] : ZelkTest::Chunks(ZelkTest::Save(study))) {
        if (id >= 0x310 && id <= 0x312)
            payload.replace(1, 4, ZelkTest::U32Bytes(type));
        chunks += ZelkTest::ChunkBytes(id, payload);
    }
    return ZelkTest::StudyFileBuilder().Bytes(chunks).Build();
}

// An old view-parameter chunk whose panoramic control points lie 5e9 apart: the reader refuses it
// before the curve is walked.
std::string FarPanoramicPoints()
{
    Zelk::Utils::ChunkOutput old;
    for (int i = 0; i < 12; ++i)
        old.WriteFloat(0.0f);
    old.WriteU32(2);
    old.WritePoint(Zelk::Math::Point(0.0f, 0.0f, 0.0f));
    old.WritePoint(Zelk::Math::Point(5e9f, 0.0f, 0.0f));
    old.WritePoint(Zelk::Math::Point(0.0f, 1.0f, 0.0f));
    old.WritePoint(Zelk::Math::Point(0.0f, 0.0f, 1.0f));
    return ZelkTest::StudyFileBuilder().Chunk(0x1C00, old).Build();
}

std::string SlotPointNotANumber()
{
    return ZelkTest::StudyWithBracketSlot(std::numeric_limits<float>::quiet_NaN(), 2.0f, 3.0f, 0.5f);
}

bool Promised(const std::string& bytes)
{
    const std::vector<std::uint8_t> copy(bytes.begin(), bytes.end());
    return ZelkTest::FuzzStudyReader(copy.data(), copy.size());
}

} // namespace

TEST(StudyFuzzSeedsTest, SeedsKeepTheReaderAndWriterPromises)
{
    const std::vector<std::string> seeds
        = { RichStudy(), EmptyStudy(), ObjectOfType(0x1100), FarPanoramicPoints(), SlotPointNotANumber() };
    const QString folder = qEnvironmentVariable("ZELK_FUZZ_SEEDS");
    if (!folder.isEmpty()) {
        ASSERT_TRUE(QDir().mkpath(folder + QStringLiteral("/study")));
    }
    for (std::size_t i = 0; i < seeds.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(Promised(seeds[i]));
        if (folder.isEmpty())
            continue;
        QFile file(folder + QStringLiteral("/study/seed-%1.vexa").arg(i));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(seeds[i].data(), qint64(seeds[i].size()));
    }
}

TEST(StudyFuzzSeedsTest, WhatLoadsReopensAfterASave)
{
    struct Row {
        const char* name;
        std::string file;
        bool loads;
        const char* logged;
    };
    const Row rows[] = {
        { "an object of a type", ObjectOfType(0x1100), true, "" },
        // The lookup behind every per-object record knows no "none": such a study, once saved, could
        // never be opened again.
        { "an object without a type", ObjectOfType(0xFFFFFFFFu), false, "object without a type code" },
        { "panoramic points 5e9 apart", FarPanoramicPoints(), false,
            "Study::LoadChunkLAYER_CONTAINER_PARAMETERS_OLD panoramic control point 1" },
        { "a bracket's slot point not a number", SlotPointNotANumber(), false,
            "Study::LoadChunkLAB_BRACKET_SLOT tooth 3 slot point (nan" },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ZelkTest::LogCapture log;
        Study study(false);
        EXPECT_EQ(ZelkTest::Load(study, row.file), row.loads);
        EXPECT_NE(log.Read().find(row.logged), std::string::npos) << log.Read();
        EXPECT_TRUE(Promised(row.file));
    }
}
