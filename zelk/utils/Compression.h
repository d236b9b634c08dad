#pragma once

namespace Zelk::Utils {

// zlib compress2 at level 1 (fastest). destinationLength holds the buffer's capacity on entry and the
// compressed length on return. Size the buffer with GetCompressBound.
bool Compress(void* destination, unsigned* destinationLength, const void* source, int sourceLength);
// zlib uncompress; destinationLength holds the expected length on entry and the produced one on return.
bool Uncompress(void* destination, unsigned* destinationLength, const void* source, int sourceLength);
// Fixed slack of 200 bytes. Only enough for small inputs: data that does not compress needs more from
// about 600 KB on, so new code sizes buffers with GetCompressBound.
int GetCompressionOverhead();
// Capacity that Compress needs in the worst case for sourceLength bytes (zlib's compressBound).
unsigned GetCompressBound(unsigned sourceLength);

} // namespace Zelk::Utils
