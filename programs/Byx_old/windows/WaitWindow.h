#pragma once

#include <QDialog>

#include <functional>

class QLabel;
class QTimer;

namespace ByxOld {

// The window shown while a long piece of work runs: the work runs on a worker thread and the window,
// modal and without buttons, keeps every other window from taking input until it is done.
class WaitWindow : public QDialog {
    Q_OBJECT
public:
    explicit WaitWindow(QWidget* parent = nullptr);

    // Shows the window with the title, runs the work on a worker thread and returns once it is done.
    // work must touch nothing of the user interface.
    void Run(const QString& title, const std::function<void()>& work);

    // One step of the animation: frames 1 to 7 and back, each end shown twice.
    void Tick();
    int Frame() const { return m_frame; }

protected:
    void reject() override {}

private:
    QLabel* m_title;
    QLabel* m_monitor;
    QTimer* m_timer;
    int m_frame = 0;
    int m_step = 0;
};

} // namespace ByxOld
