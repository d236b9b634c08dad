/*
 * Copies single values between a shared memory block and the caller, converting byte order in a
 * private buffer outside the lock. When the block is unusable or cannot be locked, a read gives 0,
 * the same as a stored 0, and a write is dropped.
 */
#include "zelk/utils/SharedMemoryValue.h"

#include "zelk/applicationsettings/ApplicationSettings.h"

#include <QByteArray>
#include <QDataStream>
#include <QSharedMemory>

#include <cstring>

namespace Zelk::Utils {

namespace {

constexpr int kSlotSize = 8;

bool IsUsable(QSharedMemory* memory, int slot)
{
    // Widened to 64 bits before the addition, so a huge slot cannot overflow and pass. A 24-byte
    // block takes slots 0 to 2.
    return Zelk::ApplicationSettings::ApplicationSettings::Instance().SharedMemory != nullptr && memory &&
           memory->isAttached() && slot >= 0 && qint64(slot + 1) * kSlotSize <= memory->size();
}

} // namespace

qint64 ReadSharedMemoryValue(QSharedMemory* memory, const int& slot)
{
    if (!IsUsable(memory, slot))
        return 0;
    QByteArray bytes(kSlotSize, '\0');
    if (!memory->lock())
        return 0;
    std::memcpy(bytes.data(), static_cast<const char*>(memory->constData()) + slot * kSlotSize, kSlotSize);
    memory->unlock();
    QDataStream stream(bytes);
    qint64 value = 0;
    stream >> value;
    return value;
}

void WriteSharedMemoryValue(const qint64& value, QSharedMemory* memory, const int& slot)
{
    if (!IsUsable(memory, slot))
        return;
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream << value;
    if (!memory->lock())
        return;
    std::memcpy(static_cast<char*>(memory->data()) + slot * kSlotSize, bytes.constData(), kSlotSize);
    memory->unlock();
}

} // namespace Zelk::Utils
