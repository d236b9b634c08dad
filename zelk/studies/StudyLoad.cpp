// Reading a study file: the header, then every chunk handed to its reader.
#include "zelk/studies/Study.h"

#include "zelk/geometry/Geometry.h"
#include "zelk/utils/ChunkInput.h"
#include "zelk/studies/StudyChunkIds.h"
#include "zelk/studies/StudyFile.h"
#include "zelk/utils/Log.h"
#include "zelk/utils/Progress.h"

#include <QDebug>

#include <string>

namespace Zelk::Studies {

using Utils::ChunkInput;

bool Study::Load()
{
    if (m_sourceKind != 1)
        return false;
    m_loadingModel = CreateModel();
    const bool loaded = LoadStudy(false);
    if (!loaded) {
        if (m_firstModelPending)
            m_loadingModel.reset();
        m_models.clear();
        return false;
    }
    if (m_firstModelPending) {
        m_models.push_back(m_loadingModel);
        m_currentModelIndex = static_cast<unsigned>(m_models.size() - 1);
    }
    m_loaded = true;
    m_modified = false;
    m_hasFile = true;
    return true;
}

bool Study::LoadStudy(bool dropPictures)
{
    m_withoutPersonalData = false;
    if (m_studyPath.empty()) {
        Utils::Log("Study name not set");
        return false;
    }
    std::string bytes;
    if (!StudyFile::ReadWholeFile(m_studyPath, bytes)) {
        if (m_progress) {
            m_progress->SetRange(0, 100);
            m_progress->SetValue(100);
        }
        return false;
    }
    Utils::Log("File size '%d'", static_cast<int>(bytes.size()));
    Utils::Log("Loading study from '%ls'", m_studyPath.c_str());
    return LoadStudyFromBuffer(bytes.data(), bytes.size(), dropPictures);
}

bool Study::LoadStudyFromBuffer(const char* data, std::size_t size, bool dropPictures)
{
    const int progressEnd = size > 0x7FFFFFFF ? 0x7FFFFFFF : static_cast<int>(size);
    if (m_progress && size > 0)
        m_progress->SetRange(0, progressEnd);
    const auto finish = [this, progressEnd](bool result) {
        if (m_progress)
            m_progress->SetValue(progressEnd);
        return result;
    };

    std::uint8_t version = 0;
    switch (StudyFile::CheckHeader(data, size, &version)) {
    case StudyFile::HeaderCheck::UnknownSignature:
        Utils::Log("Unknown study file");
        return finish(false);
    case StudyFile::HeaderCheck::NewerVersion:
        Utils::Log("Study file format %d is newer than this program reads (up to %d)", int(version),
            int(StudyFile::kNewestReadableVersion));
        return finish(false);
    case StudyFile::HeaderCheck::Accepted:
        break;
    }

    using Result = StudyFile::ChunkResult;
    const auto dispatch = [this, dropPictures](std::uint32_t id, ChunkInput& in) -> Result {
        const auto result = [](bool ok) { return ok ? Result::Read : Result::Failed; };
        if (id == StudyChunkIds::kGeometryObjectOld)
            return result(LoadChunkGEOMETRYOBJECT_OLD(in));
        if (id == StudyChunkIds::kGeometry302 || id == StudyChunkIds::kGeometry303)
            return result(LoadChunkGEOMETRY(in, id));
        if (id >= StudyChunkIds::kGeometryObjectFirst && id <= StudyChunkIds::kGeometryObjectLast)
            return result(LoadChunkGEOMETRYOBJECT(in, id & 0xF, false));
        if (id == StudyChunkIds::kGeometryObjectSurgery)
            return result(LoadChunkGEOMETRYOBJECT_SURGERY(in, id & 0xF));
        if (id == StudyChunkIds::kPivotPoints)
            return result(LoadChunkFC_PIVOTPOINTS(in));
        if (id >= StudyChunkIds::kNextGeometryFirst && id <= StudyChunkIds::kNextGeometryWritten)
            return result(LoadChunkFC_NEXTGEOMETRY(in, id, dropPictures));
        if (id == StudyChunkIds::kZeroModel)
            return result(LoadChunkFC_ZEROMODEL(in));
        if (id == StudyChunkIds::kGeometryObjectVertexExtra)
            return result(LoadChunkGEOMETRYOBJECT_VERTEX_EXTRA(in));
        // Volume slices are passed over on purpose while a comparison study is read.
        if (id == StudyChunkIds::kDicomBitmap && m_skipVolumeBitmaps)
            return Result::Skip;
        qDebug().noquote() << "Unknown chunk : " + QString::number(id);
        return Result::Skip;
    };
    const auto onPosition = [this](std::size_t position) {
        if (m_progress)
            m_progress->SetValue(position > 0x7FFFFFFF ? 0x7FFFFFFF : static_cast<int>(position));
    };
    std::uint32_t failedId = 0;
    if (!StudyFile::ReadChunks(data, size, StudyFile::kHeaderSize, dispatch, onPosition, &failedId)) {
        Utils::Log("Study::LoadStudy stopped at chunk 0x%x", static_cast<unsigned>(failedId));
        return finish(false);
    }
    Utils::Log("Study loaded");
    return finish(true);
}

} // namespace Zelk::Studies
