// Jaw-motion recordings of a model, and the application-wide model colours and soft-tissue
// multiplier that travel with a study.
#include "zelk/studies/Study.h"

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/geometry/GeometryParameters.h"
#include "zelk/geometry/OwnedScene.h"
#include "zelk/geometry/ParametersFill.h"
#include "zelk/geometry/SceneAllInterfaces.h"
#include "zelk/geometry/SceneDisplayState.h"
#include "zelk/studies/StudyChunkIds.h"
#include "zelk/utils/ChunkInput.h"
#include "zelk/utils/ChunkOutput.h"
#include "zelk/utils/Log.h"
#include "zelk/zebris/JawMotionData.h"

#include <QSettings>

namespace Zelk::Studies {

using Utils::ChunkInput;
using Utils::ChunkOutput;

namespace {

// Landmarks 0-2 and 5-10 are measured; the others are computed.
constexpr int kStoredLandmarks[] = { 0, 1, 2, 5, 6, 7, 8, 9, 10 };
// Bytes one stored sample takes up: its index, five points and its values, in the order
// SaveZerbisData writes them. The loader judges sample counts with it, so it has to change
// together with the sample layout.
constexpr std::size_t kSampleSize = 76;

// The position in this array is also the position of the value in the chunk, so reordering the
// keys would swap values in studies already saved. The spelling is part of the key under which a
// value is stored.
const char* const kColorKeys[3] = { "m_pGammaColor", "m_pContrastColor", "m_pBrightnesColor" };
// Written to the study when the settings hold no value under the key at the same position.
constexpr int kColorDefaults[3] = { 50, 10, 100 };

} // namespace

// Everything is read into a fresh object that reaches the model only after the last value, so a
// failed read leaves the model's former recording in place.
bool Study::LoadZerbisData(ChunkInput& in)
{
    if (!m_loadingModel)
        return false;
    auto data = std::make_shared<Zebris::JawMotionData>();
    for (std::wstring& text : data->headerTexts)
        if (!in.ReadText(text)) {
            Utils::Log("Study::LoadZerbisData read error( QString )");
            return false;
        }
    // The rest is checked too: a cut chunk is an error rather than a shorter recording.
    const auto fail = [] {
        Utils::Log("Study::LoadZerbisData read error(2)");
        return false;
    };
    for (int index : kStoredLandmarks)
        if (!in.ReadPoint(data->landmarks[index]))
            return fail();
    std::uint32_t recordings = 0;
    // Each recording takes at least the 4 bytes of its sample count, so 400 remaining bytes admit
    // at most 100 recordings. Checking before the resize keeps a damaged count from claiming huge
    // memory. The product is 64 bits wide because 0x40000000 * 4 would wrap to 0 in 32 bits.
    if (!in.ReadU32(recordings) || std::uint64_t(recordings) * 4 > in.GetRemaining())
        return fail();
    data->recordings.resize(recordings);
    for (auto& recording : data->recordings) {
        std::uint32_t samples = 0;
        // The same test for samples: 152 remaining bytes admit 2 of them, while a count of 3 needs
        // 228 and fails.
        if (!in.ReadU32(samples) || std::uint64_t(samples) * kSampleSize > in.GetRemaining())
            return fail();
        recording.resize(samples);
        for (Zebris::JawMotionSample& sample : recording) {
            std::int32_t index = 0;
            if (!in.ReadI32(index))
                return fail();
            sample.index = index;
            for (int i = 0; i < 5; ++i)
                if (!in.ReadPoint(sample.points[i]))
                    return fail();
            for (float& value : sample.values)
                if (!in.ReadFloat(value))
                    return fail();
        }
    }
    // A loaded recording is no edit: no undo step.
    DisplayOf(*m_loadingModel).GetDisplayState().jawMotion = std::move(data);
    ArticulatorOf(*m_loadingModel).SetHasJawMotion(true);
    Geometry::ParametersFill fill(*m_loadingModel);
    // The position starts over, since one kept from a longer recording could lie past the end of
    // this one.
    fill.Block().articulator.jawMotionIndex = 0;
    fill.Block().articulator.jawMotionSample = 0;
    return true;
}

// A model without a recording is no error: the method returns true and writes no chunk.
bool Study::SaveZerbisData(std::ostream& out)
{
    if (!m_loadingModel || !ArticulatorOf(*m_loadingModel).GetJawMotionData())
        return true;
    const Zebris::JawMotionData& data = *ArticulatorOf(*m_loadingModel).GetJawMotionData();
    ChunkOutput chunk;
    for (const std::wstring& text : data.headerTexts)
        chunk.WriteText(text);
    for (int index : kStoredLandmarks)
        chunk.WritePoint(data.landmarks[index]);
    // Counts go ahead of their items because the loader sizes its lists from them.
    chunk.WriteU32(static_cast<std::uint32_t>(data.recordings.size()));
    for (const auto& recording : data.recordings) {
        chunk.WriteU32(static_cast<std::uint32_t>(recording.size()));
        for (const Zebris::JawMotionSample& sample : recording) {
            chunk.WriteI32(sample.index);
            for (int i = 0; i < 5; ++i)
                chunk.WritePoint(sample.points[i]);
            for (float value : sample.values)
                chunk.WriteFloat(value);
        }
    }
    return chunk.WriteChunk(out, StudyChunkIds::kJawMotion);
}

// All three values are read before the settings are opened, so a cut chunk changes none of them.
// The logged number counts from 1: a chunk with only two values logs 3.
bool Study::LoadModelColors(ChunkInput& in)
{
    std::int32_t values[3] = { 0, 0, 0 };
    for (int i = 0; i < 3; ++i)
        if (!in.ReadI32(values[i])) {
            Utils::Log("Study::LoadModelColors read error(%d)", i + 1);
            return false;
        }
    const auto store = ApplicationSettings::ApplicationSettings::Instance().OpenStore();
    for (int i = 0; i < 3; ++i)
        ApplicationSettings::ApplicationSettings::WriteIfChanged(*store, QLatin1String(kColorKeys[i]), values[i]);
    return true;
}

bool Study::SaveModelColors(std::ostream& out)
{
    const auto store = ApplicationSettings::ApplicationSettings::Instance().OpenStore();
    ChunkOutput chunk;
    for (int i = 0; i < 3; ++i)
        chunk.WriteI32(store->value(QLatin1String(kColorKeys[i]), kColorDefaults[i]).toInt());
    return chunk.WriteChunk(out, StudyChunkIds::kModelColors);
}

bool Study::LoadSoftTissueMultiplier(ChunkInput& in)
{
    float multiplier = 0.0f;
    if (!in.ReadFloat(multiplier)) {
        Utils::Log("Study::LoadSoftTissueMultiplier read error(1)");
        return false;
    }
    // The value goes to the application settings, so no loading model is needed here.
    ApplicationSettings::ApplicationSettings::Instance().SetSoftTissueMovementMultiplier(multiplier);
    return true;
}

bool Study::SaveSoftTissueMultiplier(std::ostream& out)
{
    ChunkOutput chunk;
    chunk.WriteFloat(ApplicationSettings::ApplicationSettings::Instance().GetSoftTissueMovementMultiplier());
    return chunk.WriteChunk(out, StudyChunkIds::kSoftTissueMultiplier);
}

} // namespace Zelk::Studies
