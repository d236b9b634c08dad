/*
 * Keeps the interface painting while a job runs on another thread. Run starts the worker and spins
 * a local event loop, which also delivers the timer ticks that move the bar; the worker's last act
 * is to end that loop.
 */
#include "programs/Byx_old/windows/WaitWindow.h"

#include "programs/Byx_old/case/TextTable.h"

#include <QEventLoop>
#include <QLabel>
#include <QMetaObject>
#include <QPainter>
#include <QPixmap>
#include <QTimer>
#include <QVBoxLayout>

#include <thread>

namespace ByxOld {

WaitWindow::WaitWindow(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , m_title(new QLabel(this))
    , m_monitor(new QLabel(this))
    , m_timer(new QTimer(this))
{
    setObjectName(QStringLiteral("Attendere"));
    setModal(true);
    setWindowTitle(TextTable::Text(52));
    setStyleSheet(QStringLiteral("QDialog { background: white; }"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_title->setObjectName(QStringLiteral("txtTitolo"));
    m_title->setAlignment(Qt::AlignCenter);
    m_title->setStyleSheet(QStringLiteral("color: white; background: rgb(128, 0, 0); font: bold 9.75pt Tahoma;"));
    layout->addWidget(m_title);
    m_monitor->setObjectName(QStringLiteral("picMonitor"));
    m_monitor->setFixedSize(204, 160);
    m_monitor->setAlignment(Qt::AlignCenter);
    layout->addWidget(m_monitor, 0, Qt::AlignHCenter);
    setFixedSize(249, 178);
    m_timer->setInterval(200);
    connect(m_timer, &QTimer::timeout, this, &WaitWindow::Tick);
}

void WaitWindow::Tick()
{
    // Frame and step both start at 0, so the first tick falls into the lower branch, which shows
    // frame 1 and sets the direction.
    m_frame += m_step;
    if (m_frame >= 8) {
        m_frame = 7;
        m_step = -1;
    } else if (m_frame <= 0) {
        m_frame = 1;
        m_step = 1;
    }
    // Stand-in frames: a bar that grows with the frame number.
    QPixmap frame(m_monitor->size());
    frame.fill(Qt::white);
    QPainter painter(&frame);
    painter.setBrush(QColor(128, 0, 0));
    painter.setPen(Qt::NoPen);
    // With the 204 pixel monitor the full bar is 180 wide; frame 1 gives 180 * 1 / 7 = 25.
    painter.drawRect(QRect(12, frame.height() / 2 - 8, (frame.width() - 24) * m_frame / 7, 16));
    painter.end();
    m_monitor->setPixmap(frame);
}

// The work must not throw, since an exception leaving a thread's function terminates the program.
void WaitWindow::Run(const QString& title, const std::function<void()>& work)
{
    setWindowTitle(title);
    m_title->setText(title);
    show();
    m_timer->start();
    QEventLoop loop;
    std::thread worker([&]() {
        work();
        // Queued, so the quit is handled inside the loop even if the work ends before exec starts;
        // a direct call that early would be lost.
        QMetaObject::invokeMethod(&loop, "quit", Qt::QueuedConnection);
    });
    // Only paints and the like reach the program meanwhile: the window is modal.
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    // The lambda refers to locals of this method, and a thread still joinable at destruction would
    // terminate the program.
    worker.join();
    m_timer->stop();
    hide();
}

} // namespace ByxOld
