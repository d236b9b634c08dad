#include "zelk/utils/Log.h"
#include "zelk/utils/StringUtils.h"

#include "StringReadersFuzzTarget.h"

#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::vector<std::string> Seeds()
{
    using Zelk::Utils::StringUtils;
    std::vector<std::string> seeds;
    std::ostringstream a, b, c;
    StringUtils::WriteStdString(a, "seed text");
    StringUtils::WriteWString(b, L"w\u00e4de \U0001F600");
    StringUtils::WriteStdString(c, std::string("A\0B", 3));
    seeds = { a.str(), b.str(), c.str(), std::string("\xFF\xFF\xFF\xFF", 4), std::string() };
    return seeds;
}

// Flips, inserts, deletes and overwrites bytes, the way a fuzzer's mutators do.
std::string Mutate(std::string bytes, std::mt19937& random)
{
    std::uniform_int_distribution<int> kind(0, 4);
    std::uniform_int_distribution<int> byte(0, 255);
    const int steps = 1 + static_cast<int>(random() % 4);
    for (int i = 0; i < steps; ++i) {
        const std::size_t at = bytes.empty() ? 0 : random() % bytes.size();
        switch (kind(random)) {
        case 0:
            if (!bytes.empty())
                bytes[at] = static_cast<char>(bytes[at] ^ (1 << (random() % 8)));
            break;
        case 1:
            bytes.insert(bytes.begin() + static_cast<long>(at), static_cast<char>(byte(random)));
            break;
        case 2:
            if (!bytes.empty())
                bytes.erase(at, 1);
            break;
        case 3:
            if (!bytes.empty())
                bytes[at] = static_cast<char>(byte(random));
            break;
        default:
            // Small counts make more inputs reach the body of the readers.
            if (bytes.size() >= 4)
                bytes[0] = static_cast<char>(random() % 16), bytes[1] = bytes[2] = bytes[3] = 0;
            break;
        }
    }
    return bytes;
}

} // namespace

// A short fuzz run kept in the test suite; the libFuzzer harness runs the same target for longer.
TEST(StringReadersFuzzTest, RandomAndMutatedBuffersBreakNoPromise)
{
    // Failed reads log; point the log at a folder that does not exist so they are dropped.
    Zelk::Utils::SetLogFilePrefix(L"/nonexistent-zelk-test-logs/");
    std::mt19937 random(20261216);
    const std::vector<std::string> seeds = Seeds();
    for (int i = 0; i < 4000; ++i) {
        std::string input;
        if (i % 4 == 0) {
            input.resize(random() % 64);
            for (char& c : input)
                c = static_cast<char>(random() % 256);
        } else {
            input = Mutate(seeds[random() % seeds.size()], random);
        }
        ASSERT_TRUE(ZelkTest::FuzzStringReaders(reinterpret_cast<const std::uint8_t*>(input.data()), input.size()))
            << "input " << i << " of " << input.size() << " bytes";
    }
    Zelk::Utils::SetLogFilePrefix(std::wstring());
}
