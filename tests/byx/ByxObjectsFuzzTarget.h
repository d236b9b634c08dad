#pragma once

#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Byx {
struct ObjectRecord;
}

namespace ZelkTest {

// The drawn objects of a project as its database holds them, one record a part (see
// SplitFuzzParts): a line of the numbers vista, tipo, numOggetto, the three colours, spessore and
// fontSize, a line of text, and the point list.
QByteArray EncodeByxObject(const Byx::ObjectRecord& record);

// Loads the records, draws every view they name and saves them; false only when a promise broke:
// what was saved loads and saves again to the same records.
bool FuzzByxObjects(const std::uint8_t* data, std::size_t size);

} // namespace ZelkTest
