#pragma once

#include <QWidget>

class QTextEdit;

namespace Zelk::Studies {
class Study;
}

namespace Zelk::Components {

// A pane's note: the note's date, header and body as read-only text that scrolls when it is long.
// The study is not owned.
class ScrollTextWidget : public QWidget {
public:
    ScrollTextWidget(QWidget* parent, int index);
    void SetText(const QString& text);
    QString GetText() const;
    void SetStudy(Studies::Study* study) { m_study = study; }
    int GetIndex() const { return m_index; }

private:
    QTextEdit* m_text = nullptr;
    Studies::Study* m_study = nullptr;
    int m_index;
};

} // namespace Zelk::Components
