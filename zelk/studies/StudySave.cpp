// Writing a study file: the whole file is built in memory, then written beside the target, flushed
// and renamed over it, so a failed save leaves the old file as it was.
#include "zelk/studies/Study.h"

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/geometry/Geometry.h"
#include "zelk/layers/LayerContainer.h"
#include "zelk/studies/StudyChunkIds.h"
#include "zelk/studies/StudyFile.h"
#include "zelk/utils/ChunkInput.h"
#include "zelk/utils/ChunkOutput.h"
#include "zelk/utils/Log.h"
#include "zelk/utils/Progress.h"
#include "zelk/utils/ProgressValueGuard.h"

#include <climits>
#include <ostream>
#include <streambuf>
#include <string>

namespace Zelk::Studies {

namespace {

// Appends what is written to a string, so the finished file is not copied out of a stream.
class StringAppendBuffer : public std::streambuf {
public:
    explicit StringAppendBuffer(std::string& target) : m_target(target) {}

protected:
    int_type overflow(int_type c) override
    {
        if (!traits_type::eq_int_type(c, traits_type::eof()))
            m_target.push_back(traits_type::to_char_type(c));
        return traits_type::not_eof(c);
    }
    std::streamsize xsputn(const char* data, std::streamsize count) override
    {
        m_target.append(data, static_cast<std::size_t>(count));
        return count;
    }

private:
    std::string& m_target;
};

} // namespace

bool Study::SaveStudyToBuffer(std::string& bytes)
{
    std::string built;
    StringAppendBuffer buffer(built);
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
    bytes.swap(built);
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
            total += static_cast<long long>(model->GetObjects().size());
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
    std::string bytes;
    if (!SaveStudyToBuffer(bytes) || !StudyFile::WriteFileReplacing(m_savePath, bytes, m_writeFunction)) {
        m_versionHistory.resize(historySize);
        m_hasFile = hadFile;
        return false;
    }
    // The file holds every model's count raised by one; the models follow only now that it exists.
    for (const auto& model : m_models)
        if (model)
            model->SetModificationCounter(model->GetModificationCounter() + 1);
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
    chunk.WriteU32(model->GetModificationCounter() + 1);
    const auto& digest = model->GetModelDigest();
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
    model->SetModificationCounter(counter);
    model->SetModelDigest(digest);
    return true;
}

} // namespace Zelk::Studies
