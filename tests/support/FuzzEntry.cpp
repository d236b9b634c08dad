// The libFuzzer entry of a harness made by zelk_add_fuzz_target: the target function, named by
// ZELK_FUZZ_FUNCTION, returns false when the code under test broke its promise.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace ZelkTest {
bool ZELK_FUZZ_FUNCTION(const std::uint8_t* data, std::size_t size);
} // namespace ZelkTest

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (!ZelkTest::ZELK_FUZZ_FUNCTION(data, size))
        std::abort();
    return 0;
}
