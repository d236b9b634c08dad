/*
 * Keeps one status window for the program and lets long blocking steps write to it. Show makes the
 * window or brings back the hidden one; my_msg and my_bar change it and handle pending events, so
 * it is painted although the step has not returned to the event loop. CloseLater starts a timer
 * that closes the window, which deletes it and empties g_window, and the next Show begins with a
 * new one.
 */
#include "programs/Byx/StatusWindow.h"

#include <QApplication>
#include <QCursor>
#include <QScreen>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QTimer>
#include <QVBoxLayout>

namespace Byx {

namespace {

// Empties itself when the window is deleted, so Show and the close timer can test it at any time.
QPointer<StatusWindow> g_window;

} // namespace

StatusWindow::StatusWindow(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setWindowTitle(QStringLiteral(" "));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setWindowFlag(Qt::WindowDoesNotAcceptFocus);
    setFixedSize(543, 56);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 0);
    m_text = new QLabel(QStringLiteral("..."), this);
    m_text->setAlignment(Qt::AlignCenter);
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(12);
    font.setBold(true);
    m_text->setFont(font);
    // Clicks on the label, as on the bar below, go to the window itself, whose mousePressEvent
    // hides it.
    m_text->setAttribute(Qt::WA_TransparentForMouseEvents);
    layout->addWidget(m_text);
    m_bar = new QProgressBar(this);
    m_bar->setTextVisible(false);
    m_bar->setAttribute(Qt::WA_TransparentForMouseEvents);
    layout->addWidget(m_bar);
    m_hideBar = new QTimer(this);
    m_hideBar->setSingleShot(true);
    m_hideBar->setInterval(500);
    connect(m_hideBar, &QTimer::timeout, m_bar, &QWidget::hide);
}

StatusWindow::~StatusWindow()
{
    // Unloading stops the application's timer, so it fires once.
    CloseTimer()->stop();
}

// Pending clicks and a due close timer are handled here too, so the window can be hidden or closed
// before this returns.
void StatusWindow::my_msg(const QString& text)
{
    m_text->setText(text);
    QCoreApplication::processEvents();
}

void StatusWindow::my_bar(int value)
{
    m_bar->setValue(value);
    if (value == m_bar->maximum())
        m_hideBar->start();
    QCoreApplication::processEvents();
}

void StatusWindow::SetMaximum(int maximum) { m_bar->setMaximum(maximum); }

QString StatusWindow::Text() const { return m_text->text(); }

bool StatusWindow::IsBarVisible() const { return !m_bar->isHidden(); }

void StatusWindow::mousePressEvent(QMouseEvent*) { hide(); }

StatusWindow* StatusWindow::Show()
{
    if (!g_window) {
        g_window = new StatusWindow;
        g_window->setAttribute(Qt::WA_DeleteOnClose);
    }
    // Centred on the screen, and never taking the focus: placed where the window manager puts new
    // windows (the top left), it covered the tool bar, and the user's next click there only hid it.
    if (!g_window->isVisible()) {
        const QScreen* screen = QGuiApplication::screenAt(QCursor::pos());
        if (!screen)
            screen = QGuiApplication::primaryScreen();
        // An available area of 1920 x 1040 at (0, 0) gives (959, 519) - (271, 27) = (688, 492).
        if (screen)
            g_window->move(screen->availableGeometry().center() - g_window->rect().center());
    }
    g_window->show();
    return g_window;
}

StatusWindow* StatusWindow::Current() { return g_window; }

QTimer* StatusWindow::CloseTimer()
{
    static QPointer<QTimer> timer;
    if (!timer) {
        timer = new QTimer(qApp);
        timer->setSingleShot(true);
        QObject::connect(timer, &QTimer::timeout, qApp, [] {
            if (g_window)
                g_window->close();
        });
    }
    return timer;
}

// A call while the timer runs starts the count again, so the last call decides.
void StatusWindow::CloseLater(int ms) { CloseTimer()->start(ms); }

} // namespace Byx
