/*
 * Saves studies to a byte string and loads it back, to follow jaw motion recordings, three colours
 * and the soft tissue multiplier through the file. The chunk helpers split that string into kind
 * and payload, so a test can count chunks, append one or shorten one before loading. The settings
 * object and the platform store are shared by the whole process, which is why each test starts
 * with a SettingsSandbox.
 */
#include "StudyChunkTestSupport.h"
#include "support/StudyFileBuilder.h"
#include "StudyTestSupport.h"
#include "support/TempDir.h"

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/geometry/Geometry.h"
#include "zelk/geometry/SceneDisplayState.h"
#include "zelk/studies/Study.h"
#include "zelk/zebris/JawMotionData.h"

#include <QFile>
#include <QSettings>

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

using Zelk::Geometry::Geometry;
using Zelk::Studies::Study;
using ZelkTest::ChunkBytes;
using ZelkTest::Load;
using ZelkTest::Chunks;
using ZelkTest::Save;

namespace {

// The platform settings store moved into a scratch folder, and the multiplier put back after.
class SettingsSandbox {
public:
    // QSettings::setPath affects only QSettings objects created afterwards, so the sandbox must
    // come before anything that opens the store.
    SettingsSandbox()
    {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_dir.Path());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_dir.Path());
    }
    // The body runs before m_dir is destroyed, so the scratch folder still exists here. The
    // settings object outlives the test, and a multiplier of 2 would leak into the next one.
    ~SettingsSandbox() { Zelk::ApplicationSettings::ApplicationSettings::Instance().SetSoftTissueMovementMultiplier(1.0f); }

private:
    ZelkTest::TempDir m_dir;
};

// Landmarks and points carry their own index, so a shifted slot shows up: landmark 10 is (10, 0.5,
// -10). The numbers are exact in float, which allows plain equality after loading.
std::shared_ptr<Zebris::JawMotionData> Recording()
{
    auto data = std::make_shared<Zebris::JawMotionData>();
    data->headerTexts[0] = L"Patient \U0001F9B7";
    data->headerTexts[7] = L"device";
    for (int i = 0; i < 16; ++i)
        data->landmarks[i] = Zelk::Math::Point(float(i), 0.5f, -float(i));
    // Recording 0 stays empty and recording 1 gets samples with index 0, 10 and 20, which covers
    // both the empty case and the order.
    data->recordings.resize(2);
    for (int k = 0; k < 3; ++k) {
        Zebris::JawMotionSample sample;
        sample.index = k * 10;
        for (int i = 0; i < 8; ++i)
            sample.points[i] = Zelk::Math::Point(float(k), float(i), 1.0f);
        sample.values[2] = 0.25f * float(k);
        data->recordings[1].push_back(sample);
    }
    return data;
}

} // namespace

TEST(StudyJawMotionChunksTest, RecordingTravelsWithItsModelOnly)
{
    SettingsSandbox sandbox;
    Study original(true);
    auto second = std::make_shared<Geometry>(&original);
    original.AddGeometry(second);
    second->GetDisplayState().jawMotion = Recording();
    const std::string file = Save(original);
    int jawMotionChunks = 0;
    for (const auto& chunk : Chunks(file))
        jawMotionChunks += chunk.first == 0x1000 ? 1 : 0;
    EXPECT_EQ(jawMotionChunks, 1);

    Study loaded(false);
    ASSERT_TRUE(loaded.LoadStudyFromBuffer(file.data(), file.size(), false));
    ASSERT_EQ(loaded.GetGeometryCount(), 2u);
    EXPECT_FALSE(loaded.GetGeometry(0)->GetJawMotionData());
    const auto data = loaded.GetGeometry(1)->GetJawMotionData();
    ASSERT_TRUE(data);
    EXPECT_EQ(data->headerTexts[0], L"Patient \U0001F9B7");
    EXPECT_EQ(data->headerTexts[7], L"device");
    // Stored: landmarks 0-2 and 5-10; the rest is computed again later.
    EXPECT_EQ(data->landmarks[10].x, 10.0f);
    EXPECT_EQ(data->landmarks[3].x, 0.0f);
    ASSERT_EQ(data->recordings.size(), 2u);
    EXPECT_TRUE(data->recordings[0].empty());
    ASSERT_EQ(data->recordings[1].size(), 3u);
    EXPECT_EQ(data->recordings[1][2].index, 20);
    EXPECT_EQ(data->recordings[1][2].points[4].y, 4.0f);
    // Point 5 had y = 5 before the save; the 0 shows it isn't carried, while point 4 is.
    EXPECT_EQ(data->recordings[1][2].points[5].y, 0.0f);
    EXPECT_EQ(data->recordings[1][2].values[2], 0.5f);
}

TEST(StudyJawMotionChunksTest, ColoursAndMultiplierGoThroughTheSettings)
{
    SettingsSandbox sandbox;
    auto& settings = Zelk::ApplicationSettings::ApplicationSettings::Instance();
    settings.SetSoftTissueMovementMultiplier(2.0f);
    Study original(true);
    const std::string file = Save(original);
    std::string colours;
    for (const auto& chunk : Chunks(file))
        if (chunk.first == 0x4123)
            colours = chunk.second;
    // Nothing in the store: the defaults 50, 10, 100.
    ASSERT_EQ(colours.size(), 12u);
    EXPECT_EQ(colours, ZelkTest::U32Bytes(50) + ZelkTest::U32Bytes(10) + ZelkTest::U32Bytes(100));

    // Moved away from the saved 2, so that a 2 after loading must come from the file.
    settings.SetSoftTissueMovementMultiplier(1.0f);
    // The file already has a chunk of this kind with 50, 10, 100. The appended one comes later and
    // wins, so the store ends with 8.
    const std::string changed
        = file + ChunkBytes(0x4123, ZelkTest::U32Bytes(7) + ZelkTest::U32Bytes(8) + ZelkTest::U32Bytes(9));
    Study loaded(false);
    ASSERT_TRUE(loaded.LoadStudyFromBuffer(changed.data(), changed.size(), false));
    EXPECT_EQ(settings.GetSoftTissueMovementMultiplier(), 2.0f);
    QSettings store(QString::fromStdWString(settings.GetCompanyName()), QString::fromStdWString(settings.GetProductName()));
    EXPECT_EQ(store.value(QStringLiteral("m_pContrastColor")).toInt(), 8);
    // The multiplier reaches the settings file at once.
    QFile settingsFile(QString::fromStdWString(settings.GetSettingsFilePath()));
    ASSERT_TRUE(settingsFile.open(QIODevice::ReadOnly));
    EXPECT_TRUE(settingsFile.readAll().contains("<SoftTissueMovementMultiplier Value=\"2\"/>"));
}

TEST(StudyJawMotionChunksTest, CutAndHostilePayloadsFailCleanly)
{
    SettingsSandbox sandbox;
    Study original(true);
    original.GetGeometry(0)->GetDisplayState().jawMotion = Recording();
    const std::string file = Save(original);
    ZelkTest::LogCapture log;
    for (std::uint32_t kind : { 0x1000u, 0x4123u, 0x4150u }) {
        const auto [prefix, payload] = ZelkTest::SplitAtChunk(file, kind);
        ASSERT_FALSE(payload.empty());
        // Tries each length short of the full payload, from 0 up; for the twelve colour bytes that
        // is 0 to 11.
        for (std::size_t cut = 0; cut < payload.size(); ++cut) {
            Study study(false);
            const std::string bytes = prefix + ChunkBytes(kind, payload.substr(0, cut));
            EXPECT_FALSE(Load(study, bytes)) << kind << " cut at " << cut;
        }
    }
    // Eight empty texts, nine points, then a recording count far past the payload.
    std::string hostile;
    for (int i = 0; i < 8; ++i)
        hostile += ZelkTest::U32Bytes(0);
    // Nine points of 12 bytes match the stored landmarks. After 32 bytes of text lengths and 108
    // of points, the count sits at byte 140 with only four bytes behind it.
    hostile += std::string(9 * 12, '\0') + ZelkTest::U32Bytes(0xFFFFFFFFu) + ZelkTest::U32Bytes(0xFFFFFFFFu);
    const std::string bytes = ZelkTest::WithModel(ChunkBytes(0x1000, hostile));
    Study study(false);
    EXPECT_FALSE(study.LoadStudyFromBuffer(bytes.data(), bytes.size(), false));
}
