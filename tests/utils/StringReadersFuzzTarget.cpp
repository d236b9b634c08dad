/*
 * Runs arbitrary bytes through three string readers and decides whether each kept its contract.
 * FuzzStringReaders wraps each reader in a lambda that reports an Outcome, and CheckBothStreams
 * runs that lambda on a seekable and on a forward-only stream. CheckReader then compares the
 * stream's state and its leftover bytes with the count decoded independently from the input. The
 * byte and wide lambdas also write the result back and compare it with the input.
 */
#include "StringReadersFuzzTarget.h"

#include "zelk/utils/StringUtils.h"

#include <istream>
#include <iterator>
#include <sstream>
#include <string>

using Zelk::Utils::StringUtils;

namespace ZelkTest {

namespace {

enum class Outcome { Failed, Read, Broken };

const std::string kSentinel = "untouched";
const std::wstring kWideSentinel = L"untouched";

std::uint64_t CountOf(const std::string& bytes)
{
    // Too short for a count. A reader that still claims success is caught later, as 4 + 0 exceeds
    // the size.
    if (bytes.size() < 4)
        return 0;
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    // Little-endian; each byte is widened before its shift, so a top byte of 0xFF cannot reach a
    // sign bit.
    return std::uint64_t(p[0]) | std::uint64_t(p[1]) << 8 | std::uint64_t(p[2]) << 16 | std::uint64_t(p[3]) << 24;
}

// unitSize: bytes per counted element.
template <typename Reader>
bool CheckReader(std::istream& in, const std::string& bytes, std::uint64_t unitSize, Reader read)
{
    switch (read(in)) {
    case Outcome::Broken:
        return false;
    case Outcome::Failed:
        return in.fail();
    case Outcome::Read:
        break;
    }
    // In 64 bits the largest case, 4 + 0xFFFFFFFF * 4, does not wrap, so the check against the
    // input size holds for huge counts.
    const std::uint64_t expected = 4 + CountOf(bytes) * unitSize;
    if (expected > bytes.size())
        return false;
    // What is left must be exactly the bytes after the counted string.
    const std::string rest((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return rest.size() == bytes.size() - expected;
}

template <typename Reader>
bool CheckBothStreams(const std::string& bytes, std::uint64_t unitSize, Reader read)
{
    std::istringstream seekable(bytes);
    if (!CheckReader(seekable, bytes, unitSize, read))
        return false;
    ForwardOnlyBuffer buffer(bytes.data(), bytes.size());
    std::istream forwardOnly(&buffer);
    return CheckReader(forwardOnly, bytes, unitSize, read);
}

// The bytes a writer produced must be the start of the input they were read from.
bool IsPrefixOf(const std::string& written, const std::string& bytes)
{
    // If written is longer than bytes, compare sees a shorter piece and the result is false.
    return bytes.compare(0, written.size(), written) == 0;
}

} // namespace

bool FuzzStringReaders(const std::uint8_t* data, std::size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);

    const bool stdOk = CheckBothStreams(bytes, 1, [&bytes](std::istream& in) {
        std::string out = kSentinel;
        if (!StringUtils::ReadStdString(in, out))
            return out == kSentinel ? Outcome::Failed : Outcome::Broken;
        std::ostringstream written;
        StringUtils::WriteStdString(written, out);
        return IsPrefixOf(written.str(), bytes) ? Outcome::Read : Outcome::Broken;
    });

    const bool wideOk = CheckBothStreams(bytes, 4, [&bytes](std::istream& in) {
        std::wstring out = kWideSentinel;
        if (!StringUtils::ReadWString(in, out))
            return out == kWideSentinel ? Outcome::Failed : Outcome::Broken;
        std::ostringstream written;
        StringUtils::WriteWString(written, out);
        const bool same = IsPrefixOf(written.str(), bytes) && written.str().size() == StringUtils::GetWStringSize(out);
        return same ? Outcome::Read : Outcome::Broken;
    });

    // No write-back here: this reader ends its text at a zero byte, so the counted bytes cannot
    // always be rebuilt from the result.
    const bool localOk = CheckBothStreams(bytes, 1, [](std::istream& in) {
        std::wstring out = kWideSentinel;
        if (!StringUtils::ReadStringFromStream(in, out))
            return out == kWideSentinel ? Outcome::Failed : Outcome::Broken;
        return Outcome::Read;
    });

    return stdOk && wideOk && localOk;
}

} // namespace ZelkTest
