#pragma once

#include <cstddef>
#include <cstdint>

namespace ZelkTest {

// A patient archive made from the input (see SplitFuzzParts): a patient's Radio.ini, its first
// record's Casi.ini, a whole Data.mdb (or, when that part is empty, rows of the patients table, one
// "surname|directory" a line). Lists the records and cases, duplicates and deletes what they name,
// numbers a new patient and deletes the listed patients; false only when a promise broke: something
// beside the archive changed.
bool FuzzPatientArchive(const std::uint8_t* data, std::size_t size);

} // namespace ZelkTest
