#include "application/HandOverBlock.h"

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/utils/Log.h"
#include "zelk/utils/SharedMemoryValue.h"

#include <QSharedMemory>

namespace Vexa {

bool HandOverBlock::IsValidKey(const QString& uuid)
{
    if (uuid.isEmpty() || uuid.size() > 64)
        return false;
    for (const QChar c : uuid) {
        const ushort u = c.unicode();
        const bool allowed = (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == '-'
            || u == '_' || u == '{' || u == '}';
        if (!allowed)
            return false;
    }
    return true;
}

std::unique_ptr<QSharedMemory> HandOverBlock::Create(const QString& uuid, qint64 windowId)
{
    if (!IsValidKey(uuid)) {
        Zelk::Utils::Log("Hand-over refused: the caller's uuid has characters outside letters, digits and -_{}");
        return nullptr;
    }
    auto block = std::make_unique<QSharedMemory>(uuid);
    Zelk::ApplicationSettings::ApplicationSettings::Instance().SharedMemory = block.get();
    // A copy that was killed leaves its block with nobody attached; attaching and detaching again
    // removes it, so the key is free for this start.
    if (block->attach(QSharedMemory::ReadOnly))
        block->detach();
    // Qt makes the block with owner-only permissions (0600).
    if (!block->create(kSize, QSharedMemory::ReadWrite)) {
        const bool taken = block->error() == QSharedMemory::AlreadyExists && block->attach(QSharedMemory::ReadWrite)
            && block->size() >= kSize;
        if (!taken) {
            if (block->isAttached())
                block->detach();
            Zelk::Utils::Log("Cannot create shared memory");
            return block;
        }
        // The caller still holds the block of an earlier start: this start writes into it.
        Zelk::Utils::Log("Shared memory of an earlier start taken over");
    }
    Zelk::Utils::WriteSharedMemoryValue(windowId, block.get(), 0);
    Zelk::Utils::WriteSharedMemoryValue(2, block.get(), 1);
    Zelk::Utils::Log("WIN ID %d", static_cast<int>(windowId));
    return block;
}

} // namespace Vexa
