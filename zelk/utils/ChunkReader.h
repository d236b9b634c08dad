#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

namespace Zelk::Utils {

class ChunkInput;

// The chunk loop of the program's chunked binary files: chunks of a u32 id, a u32 payload size and
// the payload, little-endian, up to the end of the data. Each file type keeps its own dispatch.
class ChunkReader {
public:
    enum class ChunkResult { Read, Failed, Skip };
    // Called with every chunk's id and its payload, bounded to the chunk.
    using ChunkHandler = std::function<ChunkResult(std::uint32_t id, ChunkInput& payload)>;
    // Called after every chunk with the position reached in the data.
    using PositionHandler = std::function<void(std::size_t position)>;
    // Lets a file type end a read chunk elsewhere than at its declared end (an older writer's wrong
    // size). Returns true and sets next to take over; false keeps the declared end.
    using EndRule = std::function<bool(
        const ChunkInput& payload, std::size_t declared, std::size_t payloadStart, std::size_t& next)>;

    // Walks the chunks of data[start, size). The next chunk is read from the chunk's end whatever the
    // handler consumed. True at the end of the data (fewer than 4 bytes left end it too); false when a
    // handler fails or leaves its stream failed, a chunk header is cut or a payload runs past the end.
    // failedId receives the id of the chunk that failed.
    static bool ReadChunks(const char* data, std::size_t size, std::size_t start, const ChunkHandler& handler,
        const PositionHandler& onPosition = PositionHandler(), std::uint32_t* failedId = nullptr,
        const EndRule& endRule = EndRule());

    static std::uint32_t GetU32(const char* data);
};

} // namespace Zelk::Utils
