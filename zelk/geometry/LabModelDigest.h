#pragma once

#include <cstddef>

namespace Zelk::Geometry {

// The integrity digest of a laboratory model file: MD5 over the chunks 770, 1000, 1100, 1400, 1410
// and 2000 (id, size, then each record's fields), compared with the 16 bytes of chunk 10000.
class LabModelDigest {
public:
    // Walks the chunks after the header. stored receives the last chunk 10000 (zeros when there is
    // none). False when a digest-fed chunk or a digest chunk is cut or not made of whole records.
    static bool Compute(
        const char* data, std::size_t size, unsigned char computed[16], unsigned char stored[16]);
};

} // namespace Zelk::Geometry
