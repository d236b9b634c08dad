#pragma once

#include <QString>
#include <QWidget>

class QAction;
class QTextEdit;

namespace Zelk::Studies {
class Study;
}

namespace Zelk::Components {

class CustomViewPaneMenu;

// A pane's note: the note's date, header and body as read-only text that scrolls when it is long.
// Its context menu changes what the pane shows and edits the note it shows. The study is not owned.
class ScrollTextWidget : public QWidget {
    Q_OBJECT
public:
    ScrollTextWidget(QWidget* parent, int index);
    void SetText(const QString& text);
    QString GetText() const;
    // The stored text into the box again.
    void RefreshText();
    void SetActionTexts();
    void SetStudy(Studies::Study* study) { m_study = study; }
    int GetIndex() const { return m_index; }
    QTextEdit* GetTextBox() const { return m_text; }
    QAction* GetEditNoteAction() const { return m_editNote; }

public slots:
    // Opens the note editor on the note the pane shows; after Ok the note takes the header, text and
    // date as one undo step.
    void EditNoteAction();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    // Right presses on the text box open the pane's menu too.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // True when the press opened the menu.
    bool OpenMenu(QMouseEvent* event);

    QTextEdit* m_text = nullptr;
    QString m_shown;
    Studies::Study* m_study = nullptr;
    int m_index;
    CustomViewPaneMenu* m_menu = nullptr;
    QAction* m_editNote = nullptr;
};

} // namespace Zelk::Components
