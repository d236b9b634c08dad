#include "zelk/utils/Compression.h"

#include <zlib.h>

namespace Zelk::Utils {

bool Compress(void* destination, unsigned* destinationLength, const void* source, int sourceLength)
{
    if (!destinationLength || sourceLength < 0)
        return false;
    uLongf length = *destinationLength;
    const int result = compress2(static_cast<Bytef*>(destination), &length, static_cast<const Bytef*>(source),
                                 uLong(sourceLength), 1);
    *destinationLength = unsigned(length);
    return result == Z_OK;
}

bool Uncompress(void* destination, unsigned* destinationLength, const void* source, int sourceLength)
{
    if (!destinationLength || sourceLength < 0)
        return false;
    uLongf length = *destinationLength;
    const int result =
        uncompress(static_cast<Bytef*>(destination), &length, static_cast<const Bytef*>(source), uLong(sourceLength));
    *destinationLength = unsigned(length);
    return result == Z_OK;
}

int GetCompressionOverhead() { return 200; }

unsigned GetCompressBound(unsigned sourceLength) { return unsigned(compressBound(uLong(sourceLength))); }

} // namespace Zelk::Utils
