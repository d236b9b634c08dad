#pragma once

#include "zelk/history/HistoryCommand.h"

#include <QByteArray>

#include <string>

namespace Zelk::Images {
class ExternalImageObserver;
}

namespace Zelk::History::Images {

// Undo of a change to a picture file on disk. Every file operation is checked: one that fails
// leaves the command, its paths and the files as they were, with a log line.
// - Transform (rotation or mirroring): the command keeps the file's bytes from before and exchanges
//   them with the file's, so undo restores the file byte for byte instead of transforming it back.
// - Move, kind 0: the file was renamed from other path to path; each swap moves it across.
// - Move, kind 1: the file is in use at path; a swap parks it at other path (kind 2).
// - Move, kind 2: the file is parked at path and belongs to the command; a swap puts it back at
//   other path (kind 1). A parked file is deleted when the command is dropped.
// - Exchange, kind 3: path holds a copy of what other path held before being overwritten; each swap
//   exchanges the two files through a temporary name. Whichever version then sits at the copy's
//   place belongs to the command and is deleted when the command is dropped.
class HistoryCommandExternalImage : public HistoryCommand {
public:
    enum Kind { Renamed = 0, InUse = 1, Parked = 2, KeptCopy = 3 };
    enum Transform { RotatedLeft = 0, RotatedRight = 1, MirroredVertically = 2, MirroredHorizontally = 3 };

    // A transform about to be applied to the file at path: its bytes are read now. A file that cannot
    // be read makes a command that does nothing. The observer may be null.
    HistoryCommandExternalImage(
        HistorySet* set, int transform, Zelk::Images::ExternalImageObserver* observer, const std::wstring& path);
    HistoryCommandExternalImage(HistorySet* set, int kind, Zelk::Images::ExternalImageObserver* observer,
        const std::wstring& path, const std::wstring& otherPath);

    // A name in the program's temporary folder, unused at the time of the call, that ends in the file
    // name part of path (never its folders).
    static std::wstring MakeParkingPath(const std::wstring& path);

    void Prepare() override { }
    void SwapState() override;
    void Finish() override;
    void Discard() override;

    int GetKind() const { return m_kind; }
    const std::wstring& GetPath() const { return m_path; }
    const std::wstring& GetOtherPath() const { return m_otherPath; }

private:
    enum Mode { Move, TransformBytes, Exchange };

    bool SwapBytes();
    bool ExchangeFiles();

    Zelk::Images::ExternalImageObserver* m_observer;
    std::wstring m_path;
    std::wstring m_otherPath;
    // Where an exchange keeps the version that is not in use.
    std::wstring m_keptCopyPath;
    int m_kind = Renamed;
    int m_transform = -1;
    Mode m_mode = Move;
    bool m_hasBytes = false;
    QByteArray m_bytes;
};

} // namespace Zelk::History::Images
