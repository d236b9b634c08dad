#pragma once

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace ZelkTest {

// A folder of this process for the files a fuzz target hands to readers that take a path: memory
// backed where there is one, made on first use and removed at exit.
QString FuzzScratchFolder();
// Writes the bytes as the named file of the scratch folder and returns its path.
QString WriteFuzzFile(const QString& name, const QByteArray& bytes);
QByteArray FuzzBytes(const std::uint8_t* data, std::size_t size);

// The seeds a fuzz target starts from. With ZELK_FUZZ_SEEDS set they are written to its subfolder
// (scripts/fuzz.sh); false only when that fails.
bool WriteFuzzSeeds(const char* subfolder, const std::vector<QByteArray>& seeds);

// Splits an input into parts at a line "--" + "8<--", so that one seed can hold several files.
std::vector<QByteArray> SplitFuzzParts(const QByteArray& bytes);
QByteArray JoinFuzzParts(const std::vector<QByteArray>& parts);

} // namespace ZelkTest
