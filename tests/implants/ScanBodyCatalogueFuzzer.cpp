// libFuzzer entry for the scan-body catalogue reader; built with clang when ZELK_FUZZ is on.
#include "ScanBodyCatalogueFuzzTarget.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (!ZelkTest::FuzzScanBodyCatalogue(data, size))
        std::abort();
    return 0;
}
