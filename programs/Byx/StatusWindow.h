#pragma once

#include <QWidget>

class QLabel;
class QProgressBar;
class QTimer;

namespace Byx {

// The status window of long steps: one status line and a progress bar, shown without blocking. The
// bar hides 500 ms after it is full; a click on the window hides it while the step goes on. It is
// closed by the one-shot timer of the application (CloseLater), which fires once.
class StatusWindow : public QWidget {
    Q_OBJECT
public:
    explicit StatusWindow(QWidget* parent = nullptr);
    ~StatusWindow() override;

    void my_msg(const QString& text);
    void my_bar(int value);
    void SetMaximum(int maximum);
    QString Text() const;
    bool IsBarVisible() const;

    // The one status window of the program, made on first use; null after it was closed.
    static StatusWindow* Show();
    static StatusWindow* Current();
    // Closes the status window after ms through the application's one-shot timer.
    static void CloseLater(int ms);
    static QTimer* CloseTimer();

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    QLabel* m_text = nullptr;
    QProgressBar* m_bar = nullptr;
    QTimer* m_hideBar = nullptr;
};

} // namespace Byx
