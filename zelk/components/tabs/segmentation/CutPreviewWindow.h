#pragma once

#include <QWidget>

namespace Zelk::Components {

// An empty floating "Cut preview" window with the signals of the cut-teeth window; nearly opaque
// under the pointer, half transparent beside it. Nothing in the program opens it yet.
class CutPreviewWindow : public QWidget {
    Q_OBJECT
public:
    explicit CutPreviewWindow(QWidget* parent = nullptr);

signals:
    void OnClose();
    void OnChange(int value);
    void CutTeeth();
    void OnEnter();
    void OnLeave();
    void OnReleased();

public slots:
    void ValueChangedSlot(int value) { emit OnChange(value); }
    void OnReleasedSlot() { emit OnReleased(); }

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
};

} // namespace Zelk::Components
