// libFuzzer entry for the study reader; built with clang when ZELK_FUZZ is on.
#include "StudyReaderFuzzTarget.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (!ZelkTest::FuzzStudyReader(data, size))
        std::abort();
    return 0;
}
