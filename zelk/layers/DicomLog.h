#pragma once

#include <string>
#include <vector>

namespace Zelk::Layers {

// The log of the DICOM reader and the series loader. A worker thread that decodes files of a series
// collects its lines in a buffer of its own, so that the loader writes them in the order of its file
// list, as one thread would have.
void DicomLog(const char* format, ...)
#if defined(__GNUC__)
    __attribute__((format(printf, 1, 2)))
#endif
    ;

// Lines of this thread go into the buffer until it is set back to null.
void SetDicomLogBuffer(std::vector<std::string>* buffer);
// Writes the buffered lines to the log.
void FlushDicomLog(const std::vector<std::string>& lines);

} // namespace Zelk::Layers
