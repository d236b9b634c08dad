#pragma once

#include <cstddef>
#include <cstdint>
#include <streambuf>

namespace ZelkTest {

// A stream buffer that can only be read forward: tellg and seekg fail on it, as on a pipe, so the
// string readers cannot learn how many bytes are left.
class ForwardOnlyBuffer : public std::streambuf {
public:
    ForwardOnlyBuffer(const char* data, std::size_t size)
    {
        char* begin = const_cast<char*>(data);
        setg(begin, begin, begin + size);
    }
};

// Feeds the buffer to every string reader, through a seekable and a forward-only stream, and checks
// what a reader must guarantee: a failure leaves the stream failed and the output untouched; a
// success consumed exactly the counted bytes and writes back to the same bytes. False on a breach.
bool FuzzStringReaders(const std::uint8_t* data, std::size_t size);

} // namespace ZelkTest
