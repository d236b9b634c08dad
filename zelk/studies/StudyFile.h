#pragma once

#include "zelk/utils/ChunkReader.h"
#include "zelk/utils/FileReplacing.h"
#include <cstddef>
#include <cstdint>

#include <functional>
#include <string>

namespace Zelk::Studies {

// The frame of the study file: a 4-byte header (signature in the low 24 bits, format version in the
// high byte) followed by chunks (u32 id, u32 payload size, payload) up to the end of the file.
class StudyFile {
public:
    static constexpr std::uint8_t kWrittenVersion = 6;
    // Files of a newer format are refused rather than read as if known.
    static constexpr std::uint8_t kNewestReadableVersion = 6;
    static constexpr std::size_t kHeaderSize = 4;

    enum class HeaderCheck { Accepted, UnknownSignature, NewerVersion };

    static std::uint32_t MakeHeader(std::uint32_t signature, std::uint8_t version);
    // Compares the low 24 bits with the readable signatures of the settings; a buffer shorter than the
    // header matches none. version receives the header's version byte when there is one.
    static HeaderCheck CheckHeader(const char* data, std::size_t size, std::uint8_t* version = nullptr);

    using ChunkResult = Utils::ChunkReader::ChunkResult;
    using ChunkHandler = Utils::ChunkReader::ChunkHandler;
    using PositionHandler = Utils::ChunkReader::PositionHandler;

    // Walks the chunks of data[start, size). Every reader is bounded to its chunk, and the next chunk
    // is read from the chunk's end whatever the reader consumed; the one exception is an older file
    // whose size over-counts its text fields (4 bytes per character outside the Basic Multilingual Plane).
    // Ends with true at the end of the data; false when a handler fails or leaves its stream failed, a chunk
    // header is cut or a payload runs past the end. failedId receives the id of the chunk that failed.
    static bool ReadChunks(const char* data, std::size_t size, std::size_t start, const ChunkHandler& handler,
        const PositionHandler& onPosition = PositionHandler(), std::uint32_t* failedId = nullptr);

    // Reads the whole file; false (and logged) when it cannot be opened or read.
    static bool ReadWholeFile(const std::wstring& path, std::string& bytes);
    using WriteFunction = Utils::ReplaceWriteFunction;

    // Utils::WriteFileReplacing: the study replaced in one rename, the old file kept on failure.
    static bool WriteFileReplacing(
        const std::wstring& path, const std::string& bytes, const WriteFunction& write = WriteFunction());
    static bool WriteFileReplacing(const std::wstring& path, const char* bytes, std::size_t size,
        const WriteFunction& write = WriteFunction());
};

} // namespace Zelk::Studies
