// libFuzzer entry for the model importers; built with clang when ZELK_FUZZ is on.
#include "MeshImportFuzzTarget.h"

#include "zelk/utils/Log.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Refused files log; keep the run off the disk.
    static const bool quiet = (Zelk::Utils::SetLogFilePrefix(L"/nonexistent-zelk-fuzz-logs/"), true);
    (void)quiet;
    if (!ZelkTest::FuzzMeshImport(data, size))
        std::abort();
    return 0;
}
