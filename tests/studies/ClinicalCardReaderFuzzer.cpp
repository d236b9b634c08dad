// libFuzzer entry for the clinical card reader; built with clang when ZELK_FUZZ is on.
#include "ClinicalCardReaderFuzzTarget.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (!ZelkTest::FuzzClinicalCardReader(data, size))
        std::abort();
    return 0;
}
