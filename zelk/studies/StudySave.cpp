// Writing a study file: the whole file is built in memory, then written beside the target and moved
// over it, so a failed save leaves the old file as it was.
#include "zelk/studies/Study.h"

#include "zelk/studies/StudyFile.h"
#include "zelk/utils/Log.h"

#include <sstream>

namespace Zelk::Studies {

bool Study::SaveStudyToBuffer(std::string& bytes)
{
    std::ostringstream out(std::ios::out | std::ios::binary);
    const std::uint32_t header = StudyFile::MakeHeader(m_fileSignature, StudyFile::kWrittenVersion);
    const char headerBytes[4] = { static_cast<char>(header & 0xFF), static_cast<char>((header >> 8) & 0xFF),
        static_cast<char>((header >> 16) & 0xFF), static_cast<char>(header >> 24) };
    out.write(headerBytes, 4);
    if (!SaveGeometry(out) || !SaveChunkFCZeroModel(out) || !out)
        return false;
    bytes = out.str();
    return true;
}

bool Study::SaveStudy()
{
    if (m_savePath.empty()) {
        Utils::Log("Study::SaveStudy no file name");
        return false;
    }
    std::string bytes;
    if (!SaveStudyToBuffer(bytes))
        return false;
    if (!StudyFile::WriteFileReplacing(m_savePath, bytes))
        return false;
    if (m_adoptSavePath)
        m_studyPath = m_savePath;
    m_modified = false;
    m_hasFile = true;
    return true;
}

} // namespace Zelk::Studies
