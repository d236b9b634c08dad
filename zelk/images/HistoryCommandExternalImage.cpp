/*
 * Makes a picture-file change undoable through an exchange that is its own inverse: SwapState
 * trades the state on disk for the one the command holds, so the same call serves undo and redo.
 * The constructor used, and for whole files the kind, fixes the mode. Paths, kind and kept bytes
 * change only after the disk operation has succeeded. Finish then tells the observer, and Discard
 * deletes a file that only the command still holds.
 */
#include "zelk/images/HistoryCommandExternalImage.h"

#include "zelk/images/ExternalImageObserver.h"
#include "zelk/utils/FileUtils.h"
#include "zelk/utils/Log.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QUuid>

#include <utility>

namespace Zelk::History::Images {

using Utils::FileUtils;

namespace {

QString ToQString(const std::wstring& path)
{
    return QString::fromStdWString(path);
}

// A free name beside nothing else: the folder plus a fresh unique part plus the name.
std::wstring UniquePath(const QString& folder, const QString& name)
{
    for (;;) {
        const QString candidate
            = QDir(folder).filePath(QUuid::createUuid().toString(QUuid::WithoutBraces) + QStringLiteral("_") + name);
        if (!QFileInfo::exists(candidate))
            return candidate.toStdWString();
    }
}

} // namespace

HistoryCommandExternalImage::HistoryCommandExternalImage(
    HistorySet* set, int transform, Zelk::Images::ExternalImageObserver* observer, const std::wstring& path)
    : HistoryCommand(set)
    , m_observer(observer)
    , m_path(path)
    , m_transform(transform)
    , m_mode(TransformBytes)
{
    QFile file(ToQString(path));
    if (!file.open(QIODevice::ReadOnly)) {
        Utils::Log("Picture file undo: cannot read the picture before its change");
        return;
    }
    m_bytes = file.readAll();
    // On an error readAll returns just what it got so far, so the error state is what tells a
    // whole file from a partial one. SwapBytes must not write a partial array over the picture.
    m_hasBytes = file.error() == QFileDevice::NoError;
}

// For a kept copy, path is where the copy lies and otherPath is the live picture. These two
// members trade places at each exchange, so m_keptCopyPath records the copy's place separately and
// stays fixed.
HistoryCommandExternalImage::HistoryCommandExternalImage(HistorySet* set, int kind,
    Zelk::Images::ExternalImageObserver* observer, const std::wstring& path, const std::wstring& otherPath)
    : HistoryCommand(set)
    , m_observer(observer)
    , m_path(path)
    , m_otherPath(otherPath)
    , m_keptCopyPath(kind == KeptCopy ? path : std::wstring())
    , m_kind(kind)
    , m_mode(kind == KeptCopy ? Exchange : Move)
{
}

std::wstring HistoryCommandExternalImage::MakeParkingPath(const std::wstring& path)
{
    QString name = QFileInfo(ToQString(FileUtils::GetFileName(path))).fileName();
    if (name.isEmpty())
        name = QStringLiteral("picture");
    return UniquePath(QDir::tempPath(), name);
}

bool HistoryCommandExternalImage::SwapBytes()
{
    if (!m_hasBytes)
        return false;
    QFile current(ToQString(m_path));
    if (!current.open(QIODevice::ReadOnly)) {
        Utils::Log("Picture file undo: cannot read the picture");
        return false;
    }
    QByteArray live = current.readAll();
    // Closed before the commit below renames over the file, since Windows does not replace a file
    // that is held open this way.
    current.close();
    // Written beside the file and renamed over it: a failed write leaves the file as it was.
    QSaveFile target(ToQString(m_path));
    if (!target.open(QIODevice::WriteOnly) || target.write(m_bytes) != m_bytes.size() || !target.commit()) {
        Utils::Log("Picture file undo: cannot write the picture");
        return false;
    }
    // The kept bytes are given up only once they are committed to disk; the former content is what
    // the next swap writes back.
    m_bytes = std::move(live);
    return true;
}

bool HistoryCommandExternalImage::ExchangeFiles()
{
    const QString folder = QFileInfo(ToQString(m_otherPath)).absolutePath();
    const std::wstring aside = UniquePath(folder, QStringLiteral("exchange.tmp"));
    if (!FileUtils::RenameFile(m_otherPath, aside)) {
        Utils::Log("Picture file undo: cannot move the picture aside");
        return false;
    }
    if (!FileUtils::RenameFile(m_path, m_otherPath)) {
        FileUtils::RenameFile(aside, m_otherPath);
        Utils::Log("Picture file undo: cannot put the kept copy in place");
        return false;
    }
    if (!FileUtils::RenameFile(aside, m_path)) {
        // Back as it was: the kept copy to its place, the picture to its own.
        FileUtils::RenameFile(m_otherPath, m_path);
        FileUtils::RenameFile(aside, m_otherPath);
        Utils::Log("Picture file undo: cannot keep the replaced picture");
        return false;
    }
    return true;
}

void HistoryCommandExternalImage::SwapState()
{
    switch (m_mode) {
    case TransformBytes:
        // Undoing a left turn amounts to a right turn, so the recorded direction flips, but only
        // if the bytes were exchanged. A mirroring is its own inverse and keeps its value.
        if (SwapBytes() && (m_transform == RotatedLeft || m_transform == RotatedRight))
            m_transform = m_transform == RotatedLeft ? RotatedRight : RotatedLeft;
        return;
    case Exchange:
        if (ExchangeFiles())
            std::swap(m_path, m_otherPath);
        return;
    case Move:
        if (!FileUtils::RenameFile(m_path, m_otherPath)) {
            Utils::Log("Picture file undo: cannot move the picture file");
            return;
        }
        // m_path follows the file: a picture in use at A with parking place B becomes kind 2 with
        // path B and other path A, and the next swap reverses this. A plain rename stays kind 0.
        std::swap(m_path, m_otherPath);
        if (m_kind == InUse)
            m_kind = Parked;
        else if (m_kind == Parked)
            m_kind = InUse;
        return;
    }
}

void HistoryCommandExternalImage::Finish()
{
    if (!m_observer)
        return;
    // SwapState reports no result, so both events go out after a failed swap too.
    m_observer->NotifyComponentsChanged();
    m_observer->NotifyPicturesChanged();
}

void HistoryCommandExternalImage::Discard()
{
    if (m_mode == Move && m_kind == Parked && FileUtils::FileExists(m_path) && !FileUtils::DeleteFile(m_path))
        Utils::Log("Picture file undo: cannot delete a parked picture");
    // Uses the fixed place, not m_path, which names the live picture after an odd number of
    // exchanges.
    if (m_mode == Exchange && FileUtils::FileExists(m_keptCopyPath) && !FileUtils::DeleteFile(m_keptCopyPath))
        Utils::Log("Picture file undo: cannot delete a kept copy");
}

} // namespace Zelk::History::Images
