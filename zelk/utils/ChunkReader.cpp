#include "zelk/utils/ChunkReader.h"

#include "zelk/math/LittleEndian.h"
#include "zelk/utils/ChunkInput.h"
#include "zelk/utils/Log.h"

namespace Zelk::Utils {

std::uint32_t ChunkReader::GetU32(const char* data)
{
    return Math::LoadLittleEndian32(data);
}

bool ChunkReader::ReadChunks(const char* data, std::size_t size, std::size_t start,
    const ChunkHandler& handler, const PositionHandler& onPosition, std::uint32_t* failedId,
    const EndRule& endRule)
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
        } else if (endRule && endRule(payload, declared, payloadStart, next)) {
            // the file type chose the end
        } else if (declared > available) {
            return false;
        } else {
            const std::size_t consumed = payload.GetConsumed();
            if (consumed != declared)
                Log("ChunkReader chunk 0x%x: %zu of %zu payload bytes read, going on at its end",
                    static_cast<unsigned>(id), consumed, declared);
            next = payloadStart + declared;
        }
        position = next;
        if (onPosition)
            onPosition(position);
    }
    return true;
}

} // namespace Zelk::Utils
