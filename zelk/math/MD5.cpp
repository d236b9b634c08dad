/*
 * Computes a digest in steps: Update packs incoming bytes into 64-byte blocks, Transform mixes
 * each full block into the four state words, and a partial block waits in m_buffer. The number
 * feeders reduce their value to bytes and go through Update, so one byte count covers all input.
 * Finalize must come last, since it feeds padding and length through the same path and does not
 * reset the state. GetHashString runs the whole cycle on a local object.
 */
#include "zelk/math/MD5.h"

#include "zelk/math/LittleEndian.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>

namespace Zelk::Math {

namespace {

// s must lie between 1 and 31, because shifting a 32-bit value by 32 is undefined; kShift holds 4
// to 23.
inline uint32_t RotateLeft(uint32_t v, int s) { return (v << s) | (v >> (32 - s)); }

inline void StoreLittleEndian(unsigned char* p, uint32_t v)
{
    p[0] = static_cast<unsigned char>(v);
    p[1] = static_cast<unsigned char>(v >> 8);
    p[2] = static_cast<unsigned char>(v >> 16);
    p[3] = static_cast<unsigned char>(v >> 24);
}

// Per-step constants floor(abs(sin(i + 1)) * 2^32) and shift amounts of RFC 1321.
constexpr uint32_t kSine[64] = {
    0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
    0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
    0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
    0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
    0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
    0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
    0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
    0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391};

constexpr int kShift[4][4] = {{7, 12, 17, 22}, {5, 9, 14, 20}, {4, 11, 16, 23}, {6, 10, 15, 21}};

} // namespace

MD5::MD5() : m_state{0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476}, m_count{0, 0}, m_buffer{} {}

void MD5::Transform(const unsigned char block[64])
{
    uint32_t x[16];
    for (int i = 0; i < 16; ++i)
        x[i] = LoadLittleEndian32(block + 4 * i);

    uint32_t a = m_state[0], b = m_state[1], c = m_state[2], d = m_state[3];
    // One loop per round keeps the round function out of the inner branch.
    auto step = [&](uint32_t f, int i, int g, int shift) {
        const uint32_t rotated = RotateLeft(a + f + kSine[i] + x[g], shift);
        a = d;
        d = c;
        c = b;
        b = b + rotated;
    };
    for (int i = 0; i < 16; ++i)
        step((b & c) | (~b & d), i, i, kShift[0][i & 3]);
    // From here on the message words are read out of order: i = 16, 17, 18 take words 1, 6, 11.
    for (int i = 16; i < 32; ++i)
        step((d & b) | (~d & c), i, (5 * i + 1) & 15, kShift[1][i & 3]);
    for (int i = 32; i < 48; ++i)
        step(b ^ c ^ d, i, (3 * i + 5) & 15, kShift[2][i & 3]);
    for (int i = 48; i < 64; ++i)
        step(c ^ (b | ~d), i, (7 * i) & 15, kShift[3][i & 3]);
    m_state[0] += a;
    m_state[1] += b;
    m_state[2] += c;
    m_state[3] += d;
}

void MD5::Update(const void* data, unsigned length)
{
    const unsigned char* input = static_cast<const unsigned char*>(data);
    unsigned index = m_count[0] & 63;
    const uint32_t before = m_count[0];
    // The low half wraps at 2^32, and a sum below the old value reveals the carry: 0xFFFFFFFE + 4
    // gives 2.
    m_count[0] += length;
    if (m_count[0] < before)
        ++m_count[1];

    const unsigned room = 64 - index;
    unsigned i = 0;
    // With 60 bytes waiting and 100 arriving, 4 complete the buffer, 64 are hashed straight from
    // the input and 32 are stored.
    if (length >= room) {
        std::memcpy(m_buffer + index, input, room);
        Transform(m_buffer);
        for (i = room; length - i >= 64; i += 64)
            Transform(input + i);
        index = 0;
    }
    if (length > i)
        std::memcpy(m_buffer + index, input + i, length - i);
}

void MD5::UpdateByte(int value)
{
    const unsigned char byte = static_cast<unsigned char>(value & 0xFF);
    Update(&byte, 1);
}

void MD5::UpdateInt(int value)
{
    unsigned char bytes[4];
    StoreLittleEndian(bytes, static_cast<uint32_t>(value));
    Update(bytes, 4);
}

void MD5::UpdateFloat(float value)
{
    const double scaled = double(value) * 1000.0;
    // Out-of-range and NaN values give INT_MIN, as the x86 truncating conversion does, instead of
    // undefined behaviour.
    int truncated = std::numeric_limits<int>::min();
    // The bounds are open and lie just outside the int range, since -2147483648.5 still truncates
    // to INT_MIN.
    if (scaled > -2147483649.0 && scaled < 2147483648.0)
        truncated = static_cast<int>(scaled);
    UpdateInt(truncated);
}

void MD5::Finalize(unsigned char digest[16])
{
    unsigned char bits[8];
    // The length is taken before the padding is fed, because Update would count the padding too.
    // Multiplying by 8 pushes three bits of the low half into the high one.
    const uint32_t low = m_count[0] << 3;
    const uint32_t high = (m_count[1] << 3) | (m_count[0] >> 29);
    StoreLittleEndian(bits, low);
    StoreLittleEndian(bits + 4, high);

    static const unsigned char padding[64] = {0x80};
    const unsigned index = m_count[0] & 63;
    // Padding stops 8 bytes short of a block end, which leaves room for the length, and is at
    // least one byte long: index 55 gives 1, 56 gives 64.
    const unsigned padLength = index < 56 ? 56 - index : 120 - index;
    Update(padding, padLength);
    Update(bits, 8);
    for (int i = 0; i < 4; ++i)
        StoreLittleEndian(digest + 4 * i, m_state[i]);
}

std::string MD5::GetHashString(const std::string& text)
{
    MD5 md5;
    // A three-byte text feeds 9 bytes; an empty one skips the loop and gets the digest of no
    // input.
    for (size_t i = 0; i < text.size(); ++i)
        md5.Update(text.data(), unsigned(text.size()));
    unsigned char digest[16];
    md5.Finalize(digest);
    std::string result;
    result.reserve(32);
    char hex[3];
    for (unsigned char byte : digest) {
        std::snprintf(hex, sizeof(hex), "%02X", byte);
        result += hex;
    }
    return result;
}

} // namespace Zelk::Math
