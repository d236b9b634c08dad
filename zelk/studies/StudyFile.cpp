/*
 * Packs and tests the header of a study, walks the chunks behind it and moves whole files between
 * disk and memory. The methods are static and share no state, so bytes pass through the caller:
 * ReadWholeFile fills a buffer, CheckHeader judges its first four bytes, and ReadChunks hands each
 * payload to the caller's handler. Chunk walking and file replacing are delegated to Utils; what
 * is added here is the header rule and the tolerance for over-counted text sizes.
 */
#include "zelk/studies/StudyFile.h"

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/utils/ChunkInput.h"
#include "zelk/utils/FileReplacing.h"
#include "zelk/utils/Log.h"

#include <QFile>
#include <QString>

#include <cstring>
#include <new>

namespace Zelk::Studies {

namespace {

std::uint32_t GetU32(const char* data)
{
    return Utils::ChunkReader::GetU32(data);
}

} // namespace

std::uint32_t StudyFile::MakeHeader(std::uint32_t signature, std::uint8_t version)
{
    // Signature 0x11223344 with version 6 gives 0x06223344: the signature's own top byte is
    // dropped to make room.
    return (signature & 0xFFFFFFu) | std::uint32_t(version) << 24;
}

StudyFile::HeaderCheck StudyFile::CheckHeader(const char* data, std::size_t size, std::uint8_t* version)
{
    if (size < kHeaderSize)
        return HeaderCheck::UnknownSignature;
    const std::uint32_t header = GetU32(data);
    // Set before the signature is judged, so the caller learns the version of a refused file too.
    if (version)
        *version = static_cast<std::uint8_t>(header >> 24);
    bool known = false;
    for (const auto& row : ApplicationSettings::ApplicationSettings::Instance().GetReadableStudySignatures())
        if ((header & 0xFFFFFFu) == (row.second & 0xFFFFFFu))
            known = true;
    if (!known)
        return HeaderCheck::UnknownSignature;
    // Tested after the signature, so a foreign file with a high top byte is reported as unknown,
    // not as newer. Version 6 passes, 7 does not.
    if ((header >> 24) > kNewestReadableVersion)
        return HeaderCheck::NewerVersion;
    return HeaderCheck::Accepted;
}

bool StudyFile::ReadChunks(const char* data, std::size_t size, std::size_t start, const ChunkHandler& handler,
    const PositionHandler& onPosition, std::uint32_t* failedId)
{
    // Written by a build that over-counted wide characters: the next chunk follows the bytes actually
    // read.
    const auto legacyEnd = [](const Utils::ChunkInput& payload, std::size_t declared,
                               std::size_t payloadStart, std::size_t& next) {
        const std::size_t consumed = payload.GetConsumed();
        const std::size_t surplus = 4 * payload.GetSupplementaryCharCount();
        // With two such characters, 40 bytes consumed and 48 declared, the surplus of 8 explains
        // the gap exactly and the next chunk starts at payloadStart + 40. Any other difference is
        // not taken for this case.
        if (surplus == 0 || consumed + surplus != declared)
            return false;
        next = payloadStart + consumed;
        return true;
    };
    return Utils::ChunkReader::ReadChunks(data, size, start, handler, onPosition, failedId, legacyEnd);
}

bool StudyFile::ReadWholeFile(const std::wstring& path, std::string& bytes)
{
    QFile file(QString::fromStdWString(path));
    if (!file.open(QIODevice::ReadOnly)) {
        Utils::Log("Can not open file '%s' for reading", QString::fromStdWString(path).toUtf8().constData());
        return false;
    }
    // Straight into the caller's buffer: a study can be hundreds of megabytes.
    const qint64 length = file.size();
    try {
        bytes.resize(length > 0 ? static_cast<std::size_t>(length) : 0);
    } catch (const std::bad_alloc&) {
        Utils::Log("Study::ReadWholeFile Memory allocation error on '%ls'", path.c_str());
        return false;
    }
    std::size_t done = 0;
    while (done < bytes.size()) {
        // A read may deliver less than was asked for, so each pass continues at done.
        const qint64 got = file.read(&bytes[done], static_cast<qint64>(bytes.size() - done));
        if (got < 0) {
            Utils::Log("Study::ReadWholeFile read error on '%ls'", path.c_str());
            return false;
        }
        if (got == 0)
            break; // shorter than it was a moment ago
        done += static_cast<std::size_t>(got);
    }
    // Drops the zero bytes that resize put behind the data if the file ended early.
    bytes.resize(done);
    return true;
}

bool StudyFile::WriteFileReplacing(
    const std::wstring& path, const std::string& bytes, const WriteFunction& write)
{
    return WriteFileReplacing(path, bytes.data(), bytes.size(), write);
}

bool StudyFile::WriteFileReplacing(
    const std::wstring& path, const char* bytes, std::size_t size, const WriteFunction& write)
{
    return Utils::WriteFileReplacing(path, bytes, size, write);
}

} // namespace Zelk::Studies
