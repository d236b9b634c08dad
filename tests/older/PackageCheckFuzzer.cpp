// libFuzzer entry for the update package check; built with clang when ZELK_FUZZ is on.
#include "PackageCheckFuzzTarget.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (!ZelkTest::FuzzPackageCheck(data, size))
        std::abort();
    return 0;
}
