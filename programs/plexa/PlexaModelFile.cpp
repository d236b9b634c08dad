/*
 * Loads a study whole and indexes its records without decoding them, apart from the names that
 * open each model section. The offsets and section numbers it notes are what WithArch later cuts
 * the bytes by. FindInFolder looks up a file whatever the case of its name.
 */
#include "programs/plexa/PlexaModelFile.h"

#include "programs/plexa/PlexaModelLibrary.h"

#include "zelk/studies/StudyChunkIds.h"
#include "zelk/utils/ChunkInput.h"
#include "zelk/utils/ChunkReader.h"
#include "zelk/utils/Log.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <new>

namespace Plexa::Models {

namespace {

namespace Ids = Zelk::Studies::StudyChunkIds;
using Zelk::Utils::ChunkInput;
using Zelk::Utils::ChunkReader;

constexpr std::size_t kHeaderSize = 4;
// The newest study format this library knows; the version is the header's top byte.
constexpr unsigned kNewestVersion = 6;

} // namespace

int ReadModelFile(const std::string& path, ModelFile& file)
{
    file = ModelFile();
    const QString name = QFile::decodeName(path.c_str());
    if (path.empty() || !QFileInfo(name).isFile()) {
        Zelk::Utils::Log("Plexa models: %s: no such file", path.c_str());
        return kFileNotFound;
    }
    QFile in(name);
    if (!in.open(QIODevice::ReadOnly)) {
        Zelk::Utils::Log("Plexa models: %s: cannot be opened", path.c_str());
        return kFileNotRead;
    }
    try {
        file.bytes.resize(static_cast<std::size_t>(in.size()));
    } catch (const std::bad_alloc&) {
        return kNoMemory;
    }
    if (in.read(&file.bytes[0], in.size()) != in.size()) {
        Zelk::Utils::Log("Plexa models: %s: read error", path.c_str());
        return kFileNotRead;
    }
    if (file.bytes.size() < kHeaderSize) {
        Zelk::Utils::Log("Plexa models: %s: shorter than a study header", path.c_str());
        return kUnknownFormat;
    }
    // A header value of 0x06000001 gives version 6 and is read on; 0x07000000 gives 7 and is
    // refused.
    const unsigned version = ChunkReader::GetU32(file.bytes.data()) >> 24;
    if (version > kNewestVersion) {
        Zelk::Utils::Log("Plexa models: %s: study format %u is newer than %u", path.c_str(), version, kNewestVersion);
        return kUnsupportedVersion;
    }
    // Raised before use, so the first section is 0 and records ahead of it keep -1.
    int section = -1;
    // Must be the record's start when the record is noted; the last callback moves it along.
    std::size_t offset = kHeaderSize;
    bool namesRead = true;
    const bool walked = ChunkReader::ReadChunks(file.bytes.data(), file.bytes.size(), kHeaderSize,
        [&](std::uint32_t id, ChunkInput& payload) {
            if (id >= Ids::kNextGeometryFirst && id <= Ids::kNextGeometryWritten) {
                ++section;
                std::wstring text;
                if (!payload.ReadText(text)) {
                    // Keeps the failure in a flag, so the test after the walk catches it by
                    // itself.
                    namesRead = false;
                    return ChunkReader::ChunkResult::Failed;
                }
                file.names.push_back(QString::fromStdWString(text).toUtf8().toStdString());
            }
            // The 8 bytes are the chunk's header before the payload: a payload of 20 at offset 4
            // makes a length of 28, and the next record starts at 32.
            file.records.push_back({ id, offset, 8 + payload.GetSize(), section });
            return ChunkReader::ChunkResult::Skip;
        },
        [&](std::size_t position) { offset = position; });
    if (!walked || !namesRead) {
        Zelk::Utils::Log("Plexa models: %s: the records do not add up", path.c_str());
        // A partial index must not be used for cutting, so it is emptied; the bytes stay loaded.
        file.records.clear();
        file.names.clear();
        return kUnknownFormat;
    }
    return kOk;
}

// Where several names differ only in case, the first in the directory listing wins. An empty
// result means no match, which ReadLines reports as missing.
std::string FindInFolder(const std::string& folder, const std::string& name)
{
    const QDir dir(QFile::decodeName(folder.c_str()));
    const QString wanted = QString::fromUtf8(name.c_str());
    for (const QString& entry : dir.entryList(QDir::Files))
        if (entry.compare(wanted, Qt::CaseInsensitive) == 0)
            return QFile::encodeName(dir.filePath(entry)).toStdString();
    return std::string();
}

} // namespace Plexa::Models
