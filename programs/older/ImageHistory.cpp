#include "programs/older/ImageHistory.h"

#include "zelk/utils/Log.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>

namespace Older {

ImageHistory::ImageHistory(int views)
    : m_folder(std::make_unique<QTemporaryDir>(QDir::temp().filePath(QStringLiteral("image-history-XXXXXX"))))
    , m_undo(views > 0 ? views : 0, 0)
    , m_redo(views > 0 ? views : 0, 0)
{
    if (!m_folder->isValid())
        Zelk::Utils::Log("ImageHistory: no private folder: %s", qPrintable(m_folder->errorString()));
}

ImageHistory::~ImageHistory() = default;

bool ImageHistory::IsValid() const { return m_folder->isValid(); }

QString ImageHistory::Folder() const { return m_folder->path(); }

QString ImageHistory::StateFile(int view, int state) const
{
    // PNG keeps every pixel, alpha included.
    return m_folder->filePath(QStringLiteral("%1_%2.png").arg(view).arg(state));
}

bool ImageHistory::Add(int view, const QImage& current)
{
    if (!IsValid() || !ValidView(view))
        return false;
    const QString file = StateFile(view, m_undo[view] + 1);
    if (!current.save(file, "PNG")) {
        Zelk::Utils::Log("ImageHistory: %s cannot be written", qPrintable(file));
        return false;
    }
    ++m_undo[view];
    m_redo[view] = 0;
    return true;
}

bool ImageHistory::Undo(int view, QImage& picture)
{
    if (!IsValid() || !ValidView(view) || m_undo[view] <= 0)
        return false;
    QImage previous;
    if (!previous.load(StateFile(view, m_undo[view]), "PNG") || !picture.save(StateFile(view, m_undo[view] + 1), "PNG")) {
        Zelk::Utils::Log("ImageHistory: state %d of view %d cannot be read or the current one kept", m_undo[view], view);
        return false;
    }
    picture = previous;
    ++m_redo[view];
    --m_undo[view];
    return true;
}

bool ImageHistory::Redo(int view, QImage& picture)
{
    if (!IsValid() || !ValidView(view) || m_redo[view] <= 0)
        return false;
    QImage next;
    if (!next.load(StateFile(view, m_undo[view] + 2), "PNG")) {
        Zelk::Utils::Log("ImageHistory: state %d of view %d cannot be read", m_undo[view] + 2, view);
        return false;
    }
    picture = next;
    ++m_undo[view];
    --m_redo[view];
    return true;
}

int ImageHistory::UndoDepth(int view) const { return ValidView(view) ? m_undo[view] : 0; }

int ImageHistory::RedoDepth(int view) const { return ValidView(view) ? m_redo[view] : 0; }

} // namespace Older
