// Writing a study file: the whole file is built in memory, then written beside the target, flushed
// and renamed over it, so a failed save leaves the old file as it was.
#include "zelk/studies/Study.h"

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/geometry/OwnedScene.h"
#include "zelk/geometry/SceneAllInterfaces.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/layers/Layer.h"
#include "zelk/layers/LayerContainer.h"
#include "zelk/studies/StudyChunkIds.h"
#include "zelk/studies/StudyFile.h"
#include "zelk/studies/StudyStoredObject.h"
#include "zelk/utils/ChunkInput.h"
#include "zelk/utils/ChunkOutput.h"
#include "zelk/utils/LargeBlock.h"
#include "zelk/utils/Log.h"
#include "zelk/utils/Progress.h"
#include "zelk/utils/ProgressValueGuard.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstring>
#include <ostream>
#include <streambuf>
#include <string>

namespace Zelk::Studies {

namespace {

// Writes the file into one large block sized up front for the study, so every byte is written once
// and the block takes few page faults. The size is a bound from the meshes and volumes, which are
// nearly all of a file; pages past what is written are never touched. What the bound misses grows
// the block, which copies the file made so far once.
class BlockAppendBuffer : public std::streambuf {
public:
    explicit BlockAppendBuffer(std::size_t capacity) { m_failed = !Reserve(capacity); }

    bool IsFailed() const { return m_failed; }
    // The written bytes; the buffer is left empty.
    bool Take(Utils::LargeBuffer& bytes)
    {
        if (m_failed || !m_block.Resize(m_used))
            return false;
        bytes = std::move(m_block);
        m_used = 0;
        return true;
    }

protected:
    int_type overflow(int_type c) override
    {
        if (traits_type::eq_int_type(c, traits_type::eof()))
            return traits_type::not_eof(c);
        const char byte = traits_type::to_char_type(c);
        return xsputn(&byte, 1) == 1 ? c : traits_type::eof();
    }
    std::streamsize xsputn(const char* data, std::streamsize count) override
    {
        const auto length = static_cast<std::size_t>(count);
        if (m_failed || (length > m_block.GetSize() - m_used && !Reserve(std::max(m_used + length, 2 * m_block.GetSize())))) {
            m_failed = true;
            return 0;
        }
        std::memcpy(m_block.GetData() + m_used, data, length);
        m_used += length;
        return count;
    }

private:
    bool Reserve(std::size_t capacity)
    {
        Utils::LargeBuffer larger;
        if (!larger.Resize(std::max<std::size_t>(capacity, 4096)))
            return false;
        if (m_used)
            std::memcpy(larger.GetData(), m_block.GetData(), m_used);
        m_block = std::move(larger);
        return true;
    }

    Utils::LargeBuffer m_block; // its size is the capacity
    std::size_t m_used = 0;
    bool m_failed = false;
};

std::uint64_t CompressBound(std::uint64_t bytes)
{
    // zlib's bound, with room for the largest payloads a chunk holds.
    return bytes + (bytes >> 12) + (bytes >> 14) + (bytes >> 25) + 64;
}

} // namespace

std::size_t Study::GetSaveSizeBound()
{
    // Headers, settings, pictures and texts: what is not bounded below.
    std::uint64_t bound = std::uint64_t(1) << 20;
    if (m_layerContainer)
        for (std::size_t i = 0; i < m_layerContainer->GetLayerCount(); ++i)
            if (const Layers::Layer* layer = m_layerContainer->GetLayer(i))
                bound += CompressBound(layer->GetSampleCount() * 2) + 4096;
    for (const auto& model : m_models)
        if (model)
            for (const Geometry::Moveable* item : ItemsOf(*model).GetObjects())
                if (const Geometry::GeometryObject* object = GetStoredObject(item)) {
                    const std::uint64_t faces = object->GetFaceCount();
                    const std::uint64_t vertices = object->GetVertexCount();
                    // The packed mesh, the vertex and face extras and the object's fields.
                    bound += CompressBound(14 * faces + 12 * vertices) + 13 * vertices + 2 * faces
                        + 4 * object->GetObjectParameters().name.size() + 4096;
                }
    return bound > std::uint64_t(SIZE_MAX / 2) ? SIZE_MAX / 2 : static_cast<std::size_t>(bound);
}

bool Study::SaveStudyToBuffer(Utils::LargeBuffer& bytes)
{
    BlockAppendBuffer buffer(GetSaveSizeBound());
    if (buffer.IsFailed()) {
        Utils::Log("Study::SaveStudy Memory allocation error");
        return false;
    }
    std::ostream out(&buffer);
    const std::uint32_t header = StudyFile::MakeHeader(m_fileSignature, StudyFile::kWrittenVersion);
    const char headerBytes[4] = { static_cast<char>(header & 0xFF), static_cast<char>((header >> 8) & 0xFF),
        static_cast<char>((header >> 16) & 0xFF), static_cast<char>(header >> 24) };
    out.write(headerBytes, 4);
    if (!SaveLayerContainer(out) || !SaveChunkCOMPARISON(out) || !SaveGeometry(out) || !SaveChunkFCZeroModel(out)
        || !SaveChunkPersonalInformation(out)
        || !SaveInterviews(out) || !SaveInfoRecord(out) || !SaveRusianData(out)
        || !SaveModelColors(out) || !out)
        return false;
    if (!buffer.Take(bytes)) {
        Utils::Log("Study::SaveStudy Memory allocation error");
        return false;
    }
    return true;
}

bool Study::SaveStudyToBuffer(std::string& bytes)
{
    Utils::LargeBuffer built;
    if (!SaveStudyToBuffer(built))
        return false;
    bytes.assign(built.GetData(), built.GetSize());
    return true;
}

bool Study::SaveStudy()
{
    // A failed save leaves the file on disk as it was, and so the study's tie to it.
    const bool hadFile = m_hasFile;
    m_hasFile = false;
    auto& settings = ApplicationSettings::ApplicationSettings::Instance();
    // A program that handed a file over gets that file back on a plain save.
    if (settings.StartedWithHandOverFile && !settings.SaveAsRunning && !settings.HandOverPath.empty())
        m_savePath = settings.HandOverPath;
    long long total = 1;
    if (m_layerContainer)
        total += static_cast<long long>(m_layerContainer->GetLayerCount());
    for (const auto& model : m_models)
        if (model)
            total += static_cast<long long>(ItemsOf(*model).GetObjects().size());
    const int progressTotal = total > INT_MAX ? INT_MAX : static_cast<int>(total);
    Utils::ProgressValueGuard guard(m_progress, progressTotal);
    if (m_progress) {
        m_progress->SetRange(0, progressTotal);
        m_progress->SetValue(0);
    }
    if (m_savePath.empty()) {
        Utils::Log("Study name not set");
        m_hasFile = hadFile;
        return false;
    }
    // A save that does not reach the disk must leave no trace in the study either.
    const std::size_t historySize = m_versionHistory.size();
    Utils::LargeBuffer bytes;
    if (!SaveStudyToBuffer(bytes)
        || !StudyFile::WriteFileReplacing(m_savePath, bytes.GetData(), bytes.GetSize(), m_writeFunction)) {
        m_versionHistory.resize(historySize);
        m_hasFile = hadFile;
        return false;
    }
    // The file holds every model's count raised by one; the models follow only now that it exists.
    for (const auto& model : m_models)
        if (model)
            RecordsOf(*model).SetModificationCounter(RecordsOf(*model).GetModificationCounter() + 1);
    Utils::Log("Study saved to '%ls'", m_savePath.c_str());
    if (m_adoptSavePath)
        m_studyPath = m_savePath;
    m_modified = false;
    if (m_progress)
        m_progress->Step();
    m_hasFile = true;
    settings.SaveAsRunning = false;
    return true;
}

bool Study::SaveChunkCHECKSUM(std::ostream& out)
{
    const Geometry::Geometry* model = m_loadingModel.get();
    if (!model)
        return true;
    Utils::ChunkOutput chunk;
    chunk.WriteU32(RecordsOf(*model).GetModificationCounter() + 1);
    const auto& digest = RecordsOf(*model).GetModelDigest();
    chunk.WriteBytes(reinterpret_cast<const char*>(digest.data()), digest.size());
    return chunk.WriteChunk(out, StudyChunkIds::kChecksum);
}

bool Study::LoadChunkCHECKSUM(Utils::ChunkInput& in)
{
    Geometry::Geometry* model = m_loadingModel.get();
    if (!model)
        return false;
    std::uint32_t counter = 0;
    if (!in.ReadU32(counter)) {
        Utils::Log("Study::LoadChunkCHECKSUM read error(1)");
        return false;
    }
    std::array<std::uint8_t, 16> digest {};
    if (!in.ReadBytes(reinterpret_cast<char*>(digest.data()), digest.size())) {
        Utils::Log("Study::LoadChunkCHECKSUM read error(2)");
        return false;
    }
    RecordsOf(*model).SetModificationCounter(counter);
    RecordsOf(*model).SetModelDigest(digest);
    return true;
}

} // namespace Zelk::Studies
