#pragma once

#include <cstddef>
#include <cstdint>

namespace ZelkTest {

// The fuzz targets of the older programs' readers. Each reads the bytes and returns false only when
// the reader broke its promise (the comment at each definition says which).
bool FuzzNotesRtf(const std::uint8_t* data, std::size_t size);
bool FuzzZipArchive(const std::uint8_t* data, std::size_t size);
bool FuzzIniFile(const std::uint8_t* data, std::size_t size);
bool FuzzRegistry(const std::uint8_t* data, std::size_t size);
bool FuzzUpdateReply(const std::uint8_t* data, std::size_t size);
bool FuzzMetafile(const std::uint8_t* data, std::size_t size);
bool FuzzSignedList(const std::uint8_t* data, std::size_t size);

// Where FuzzRegistry keeps the user's registry files (XDG_CONFIG_HOME); set on its first call.
const char* FuzzRegistryFile();

} // namespace ZelkTest
