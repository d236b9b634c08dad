// libFuzzer entry for the DICOM reader with its pixel decoders; built with clang when ZELK_FUZZ is on.
#include "zelk/layers/DicomLoader.h"
#include "zelk/layers/DicomLog.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The reader's log lines are collected and dropped, so the run measures the reader alone.
    std::vector<std::string> lines;
    Zelk::Layers::SetDicomLogBuffer(&lines);
    Zelk::Layers::DicomLoader header;
    header.LoadBuffer(data, size, true);
    Zelk::Layers::DicomLoader whole;
    whole.LoadBuffer(data, size, false);
    Zelk::Layers::SetDicomLogBuffer(nullptr);
    return 0;
}
