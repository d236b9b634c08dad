#pragma once

#include <QWidget>

class QTextEdit;

namespace ByxOld {

// The hints of the current stage, in a small tool window at the bottom right of the screen, shown
// while the main window's hint button is down.
class HintWindow : public QWidget {
    Q_OBJECT
public:
    explicit HintWindow(QWidget* owner = nullptr);

    // Fills the hints first..last and the title; shown only when the hint button is down.
    void Open_(int first, int last, const QString& title, bool shown);
    // Texts 300 + first .. 300 + last, each followed by a line end.
    void SetTTP(int first, int last);
    QTextEdit* Text() const { return m_text; }

protected:
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    void PlaceInCorner();

    QTextEdit* m_text;
    bool m_framing = false; // shown, its frame not yet known
};

} // namespace ByxOld
