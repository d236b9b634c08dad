#pragma once

#include "zelk/components/views/CustomViewPaneCommands.h"

#include <QImage>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <vector>

class QAction;
class QScrollArea;

namespace Zelk::Studies {
class Study;
}

namespace Zelk::Components {

class CustomViewPaneMenu;
class PictureWidget;

// The picture page of one pane of the custom view, and the place where the user chooses what the
// pane shows: its context menu writes the pane's entry of the study's custom-view record as one undo
// step and makes the study tell its observers, which rebuild the panes. GUI thread only.
class CustomPictureWidget : public QWidget {
    Q_OBJECT
public:
    CustomPictureWidget(QWidget* parent, int paneIndex);
    ~CustomPictureWidget() override;

    // -1 empties the caption and the picture, and forgets a picture file shown before.
    void SetPictureNumber(int number);
    // A picture file, which has no number in the study: shown until the pane is given a number.
    void ShowFilePicture(const QImage& picture, const QString& caption);
    const QImage& GetFilePicture() const { return m_filePicture; }
    int GetPictureNumber() const { return m_pictureNumber; }
    void SetCaption(const QString& caption);
    const QString& GetCaption() const { return m_caption; }
    // The study's picture with the pane's number, scaled to the pane, goes to the canvas.
    void RefreshPicture();
    void RetranslateUi();
    const QImage& GetShownPicture() const { return m_shownPicture; }
    int GetPaneIndex() const { return m_paneIndex; }
    // The view actions in the order Top, Bottom, Left, Right, Front, Back, then set picture, set
    // note, set newest note, set oldest note.
    QAction* GetAction(int index) const;

    // The rows the pick dialogs list: every picture and every region note of every model, when the
    // study has a current model.
    using NoteRow = CustomViewPaneCommands::NoteRow;
    QStringList GetPictureRowTexts() const;
    std::vector<NoteRow> GetNoteRows() const;
    // The choice of a dialog row as one undo step; a row outside the list changes nothing.
    void ApplyPictureRow(int row);
    void ApplyNoteRow(int row);

    // Not owned; the owning layout writes it and repaints.
    Studies::Study* study = nullptr;

public slots:
    void MouseDoubleClickedSlot();
    void SetModelActionTriggered(QAction* action);
    void SetNoteActionTriggered();
    void SetPictureActionTriggered();
    void SetNewestNoteActionTriggered();
    void SetOldestNoteActionTriggered();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    // The picture canvas takes the presses for its own dragging, so its double clicks are caught here.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QImage m_shownPicture;
    QImage m_filePicture;
    QString m_caption;
    CustomViewPaneMenu* m_menu = nullptr;
    int m_paneIndex;
    int m_pictureNumber = -1;
    QScrollArea* m_scrollArea = nullptr;
    PictureWidget* m_canvas = nullptr;
};

} // namespace Zelk::Components
