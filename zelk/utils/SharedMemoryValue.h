#pragma once

#include <QtGlobal>

class QSharedMemory;

namespace Zelk::Utils {

// Values of the hand-over block shared with a program that started this one: slot i holds one signed
// 64-bit big-endian value at byte offset 8 * i. Both functions act only while the settings hold a
// block and the memory passed in is attached and large enough for the slot; each copy of the 8 bytes
// holds the block's system-wide lock.
qint64 ReadSharedMemoryValue(QSharedMemory* memory, const int& slot);
void WriteSharedMemoryValue(const qint64& value, QSharedMemory* memory, const int& slot);

} // namespace Zelk::Utils
