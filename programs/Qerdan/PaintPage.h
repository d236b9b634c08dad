#pragma once

#include <QImage>
#include <QObject>
#include <QPointF>
#include <QString>

#include <memory>

class QImage;
class QLabel;

namespace Older {
class IconToolButton;
class ImageHistory;
}

namespace Qerdan {

class CursorTip;
class Progetto;
class WorkFrame;

// The image page's own tools on the frame's left panel: a new, opened, scanned or pasted picture, quarter
// turns, mirrors, crop, borders and the scale taken from a segment, each change undoable. Every tool
// changes the project's full-resolution picture; the surface shows it at the zoom.
class PaintPage : public QObject {
    Q_OBJECT
public:
    PaintPage(WorkFrame& frame, Progetto& project);
    ~PaintPage() override;

    Older::IconToolButton* Tool(const QString& key) const;
    // The tool a drag on the picture works with: empty, "ritaglia" (crop), "seleziona" (move a
    // portion) or "scala".
    QString CurrentTool() const { return m_tool; }
    // The instruction that follows the pointer; hidden when no tool waits for a drag.
    QLabel* CursorInfo() const;
    // The floating copy of a portion of the picture that "Move a portion of image" drags.
    QLabel* Portion() const { return m_portion; }
    int UndoDepth() const;
    int RedoDepth() const;
    // The private folder of the undo history; it goes with the page or with the project it served.
    QString HistoryFolder() const;

    // A white picture of that size (the image dialog's Ok).
    void NuovaImmagine(int width, int height);
    // The picture with white borders of those widths around it (the border dialog's Ok).
    void CreaBordoImmagine(int left, int right, int top, int bottom);
    // Opens the scale dialog for a segment of that many picture pixels.
    void DefinisciScala(double length);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ToolClicked(const QString& key);
    void Open();
    void Paste();
    // One picture from the scanner the user chooses, with its own settings dialog.
    void Acquire();
    bool AddUndo();
    void ResetHistory();
    void Redraw(bool reset);
    void Arm(const QString& key, const QString& tool, const QStringList& lines);
    void CursorInfoStart(const QStringList& lines);
    void CursorInfoStop();
    void DrawBand();
    void Release(const QPointF& at);
    // The portion's own drag: it follows the pointer; its release asks whether to paste it there.
    bool PortionEvent(QEvent* event);
    void HidePortion();

    WorkFrame& m_frame;
    Progetto& m_project;
    std::unique_ptr<Older::ImageHistory> m_history;
    QList<Older::IconToolButton*> m_tools;
    CursorTip* m_cursorTip = nullptr;
    QString m_tool;
    QPointF m_anchor;
    QPointF m_current;
    bool m_dragging = false;
    QLabel* m_portion = nullptr;
    QImage m_portionImage; // at the picture's full resolution
    QPointF m_grab;
};

} // namespace Qerdan
