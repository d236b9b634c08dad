#pragma once

#include <QString>
#include <QtGlobal>

#include <memory>

class QSharedMemory;

namespace Vexa {

// The block of shared memory through which a program that started this one with a file follows it:
// slot 0 holds this program's window id, slot 1 its state (2 ready, 1 save chosen, 0 modified), each
// 8 bytes big-endian. The block is keyed by the caller's uuid and readable only by this user.
class HandOverBlock {
public:
    static constexpr int kSize = 16;

    // A key the caller may give: 1 to 64 characters, letters, digits and "-_{}" only, so that it
    // cannot reach outside the block's own name.
    static bool IsValidKey(const QString& uuid);

    // Makes the block and writes the window id and the ready state. A block that a killed copy left
    // behind is removed first; one that a live program still holds is taken over. Null for a refused
    // key; a block that could not be made is still returned (every write then skips it), as the
    // settings expect a block object once a caller is known. The settings point at the returned block;
    // whoever keeps it clears that pointer before letting it go.
    static std::unique_ptr<QSharedMemory> Create(const QString& uuid, qint64 windowId);
};

} // namespace Vexa
