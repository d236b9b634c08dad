#pragma once

#include <QString>
#include <QVector>

#include <memory>

class QImage;
class QTemporaryDir;

namespace Older {

// The undo and redo history of an image canvas's pictures, one per view, kept in a private
// temporary folder of the canvas that goes with it. Every change of a picture is preceded by Add.
class ImageHistory {
public:
    // The texts the canvas shows when nothing is left to undo or redo (the same in both languages).
    static constexpr const char* kNoMoreUndo = "No more undo!";
    static constexpr const char* kNoMoreRedo = "No more redo!";

    explicit ImageHistory(int views);
    ~ImageHistory();
    ImageHistory(const ImageHistory&) = delete;
    ImageHistory& operator=(const ImageHistory&) = delete;

    // False when no private folder could be made: nothing can be kept.
    bool IsValid() const;
    QString Folder() const;

    // Keeps the view's current picture as the newest undo state and empties its redo list.
    bool Add(int view, const QImage& current);
    // The picture goes back one state (the current one kept for redo); false with nothing to undo
    // or a state that cannot be read, the picture unchanged.
    bool Undo(int view, QImage& picture);
    // The picture goes forward one state; false with nothing to redo, the picture unchanged.
    bool Redo(int view, QImage& picture);

    int UndoDepth(int view) const;
    int RedoDepth(int view) const;

private:
    QString StateFile(int view, int state) const;
    bool ValidView(int view) const { return view >= 0 && view < m_undo.size(); }

    std::unique_ptr<QTemporaryDir> m_folder;
    QVector<int> m_undo;
    QVector<int> m_redo;
};

} // namespace Older
