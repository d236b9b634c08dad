#pragma once

#include <cstdint>
#include <string>

namespace Zelk::Math {

// MD5 message digest (RFC 1321) with feeders for numbers. Password digests made with GetHashString
// are stored in studies, so the way texts and numbers are fed is part of the file formats.
class MD5 {
public:
    MD5();
    virtual ~MD5() = default;

    void Update(const void* data, unsigned length);
    // The low 8 bits of value.
    void UpdateByte(int value);
    // Four bytes, least significant first.
    void UpdateInt(int value);
    // Thousandths truncated toward zero, so digests do not depend on the last bits of a float.
    void UpdateFloat(float value);
    // Writes the 16-byte digest. The object is spent afterwards.
    void Finalize(unsigned char digest[16]);

    // 32 upper-case hex digits of the digest of text repeated as many times as it has bytes
    // (the stored password digests are made this way).
    static std::string GetHashString(const std::string& text);

private:
    void Transform(const unsigned char block[64]);

    uint32_t m_state[4];
    uint32_t m_count[2]; // bytes fed so far, low and high half
    unsigned char m_buffer[64];
};

} // namespace Zelk::Math
