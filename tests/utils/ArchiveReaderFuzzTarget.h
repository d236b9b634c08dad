#pragma once

#include <QByteArray>

#include <cstddef>
#include <cstdint>

namespace ZelkTest {

// The scrambling key of the fuzzed archives and of the seeds written for them.
QByteArray ArchiveFuzzKey();

// Opens the bytes as a library archive and reads every entry; false only when the archive broke a
// promise: an archive that opens, copied with SaveCopyAs, does not reopen with the same entries.
bool FuzzArchiveReader(const std::uint8_t* data, std::size_t size);

} // namespace ZelkTest
