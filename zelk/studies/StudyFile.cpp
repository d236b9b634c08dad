#include "zelk/studies/StudyFile.h"

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/studies/ChunkInput.h"
#include "zelk/utils/Log.h"

#include <QFile>
#include <QString>

#include <cstdio>

namespace Zelk::Studies {

namespace {

std::uint32_t GetU32(const char* data)
{
    const auto* b = reinterpret_cast<const unsigned char*>(data);
    return std::uint32_t(b[0]) | std::uint32_t(b[1]) << 8 | std::uint32_t(b[2]) << 16
        | std::uint32_t(b[3]) << 24;
}

} // namespace

std::uint32_t StudyFile::MakeHeader(std::uint32_t signature, std::uint8_t version)
{
    return (signature & 0xFFFFFFu) | std::uint32_t(version) << 24;
}

StudyFile::HeaderCheck StudyFile::CheckHeader(const char* data, std::size_t size, std::uint8_t* version)
{
    if (size < kHeaderSize)
        return HeaderCheck::UnknownSignature;
    const std::uint32_t header = GetU32(data);
    if (version)
        *version = static_cast<std::uint8_t>(header >> 24);
    bool known = false;
    for (const auto& row : ApplicationSettings::ApplicationSettings::Instance().GetReadableStudySignatures())
        if ((header & 0xFFFFFFu) == (row.second & 0xFFFFFFu))
            known = true;
    if (!known)
        return HeaderCheck::UnknownSignature;
    if ((header >> 24) > kNewestReadableVersion)
        return HeaderCheck::NewerVersion;
    return HeaderCheck::Accepted;
}

bool StudyFile::ReadChunks(const char* data, std::size_t size, std::size_t start, const ChunkHandler& handler,
    const PositionHandler& onPosition, std::uint32_t* failedId)
{
    std::size_t position = start;
    while (position < size) {
        if (size - position < 4)
            return true; // not even an id: the body ends here
        const std::uint32_t id = GetU32(data + position);
        if (failedId)
            *failedId = id;
        if (size - position < 8)
            return false; // an id without its size
        const std::size_t declared = GetU32(data + position + 4);
        const std::size_t payloadStart = position + 8;
        const std::size_t available = size - payloadStart;
        ChunkInput payload(data + payloadStart, declared < available ? declared : available);

        const ChunkResult result = handler(id, payload);
        if (result == ChunkResult::Failed || !payload.IsGood())
            return false;
        std::size_t next = 0;
        if (result == ChunkResult::Skip) {
            if (declared > available)
                return false;
            next = payloadStart + declared;
        } else {
            const std::size_t consumed = payload.GetConsumed();
            const std::size_t surplus = payload.GetLegacyTextSurplus();
            if (surplus > 0 && consumed + surplus == declared) {
                // Written by a build that over-counted wide characters: the next chunk follows the
                // bytes actually read.
                next = payloadStart + consumed;
            } else if (declared > available) {
                return false;
            } else {
                if (consumed != declared)
                    Utils::Log(
                        "Study::LoadStudy chunk 0x%x: %zu of %zu payload bytes read, going on at its end",
                        static_cast<unsigned>(id), consumed, declared);
                next = payloadStart + declared;
            }
        }
        position = next;
        if (onPosition)
            onPosition(position);
    }
    return true;
}

bool StudyFile::ReadWholeFile(const std::wstring& path, std::string& bytes)
{
    QFile file(QString::fromStdWString(path));
    if (!file.open(QIODevice::ReadOnly)) {
        Utils::Log("Can not open file '%s' for reading", QString::fromStdWString(path).toUtf8().constData());
        return false;
    }
    const QByteArray all = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        Utils::Log("Study::ReadWholeFile read error on '%ls'", path.c_str());
        return false;
    }
    bytes.assign(all.constData(), static_cast<std::size_t>(all.size()));
    return true;
}

bool StudyFile::WriteFileReplacing(const std::wstring& path, const std::string& bytes)
{
    const QString target = QString::fromStdWString(path);
    const QString temporary = target + QStringLiteral(".save");
    {
        QFile file(temporary);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            Utils::Log("Can not open file '%s' for writing", temporary.toUtf8().constData());
            return false;
        }
        const qint64 written = file.write(bytes.data(), static_cast<qint64>(bytes.size()));
        const bool flushed = file.flush();
        file.close();
        if (written != static_cast<qint64>(bytes.size()) || !flushed
            || file.error() != QFileDevice::NoError) {
            // A short write (full disk) must not replace the study that is there.
            Utils::Log("Error during writing '%ls'", temporary.toStdWString().c_str());
            QFile::remove(temporary);
            return false;
        }
    }
    // rename() replaces the target in one step, so there is never a moment without a study file.
    if (std::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(target).constData()) != 0) {
        Utils::Log("Error during moving '%ls' to '%ls'", temporary.toStdWString().c_str(), path.c_str());
        return false;
    }
    return true;
}

} // namespace Zelk::Studies
