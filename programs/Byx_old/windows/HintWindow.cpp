#include "programs/Byx_old/windows/HintWindow.h"

#include "programs/Byx_old/case/TextTable.h"
#include "programs/older/ScreenFit.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>
#include <QTextEdit>
#include <QVBoxLayout>

#include <algorithm>

namespace ByxOld {

namespace {

const QSize kSize(231, 290);
// The title bar's buttons and edges beside its text.
constexpr int kTitleBarRoom = 96;

} // namespace

HintWindow::HintWindow(QWidget* owner)
    : QWidget(owner, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , m_text(new QTextEdit(this))
{
    setObjectName(QStringLiteral("ZioFester"));
    m_text->setObjectName(QStringLiteral("Text1"));
    m_text->setReadOnly(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_text);
    auto* panel = new QHBoxLayout;
    panel->addStretch();
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("Command1"));
    connect(ok, &QPushButton::clicked, this, &QWidget::hide);
    panel->addWidget(ok);
    layout->addLayout(panel);
    resize(kSize);
    PlaceInCorner();
}

void HintWindow::PlaceInCorner()
{
    // The bottom right corner of the screen, just above the task bar, the window manager's frame
    // and title bar counted in the window's size.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        const QSize frame = Older::ScreenFit::Frame(this);
        move(area.right() + 1 - width() - frame.width(), area.bottom() + 1 - height() - frame.height() - 30);
    }
    Older::ScreenFit::Keep(this);
}

void HintWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    m_framing = true;
}

void HintWindow::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    // Framed by the window manager after it was placed: a frame larger than the room counted for
    // it would push the bottom off the screen, so the window moves up by the difference. Where
    // the user drags it afterwards is left to him.
    if (!m_framing || frameGeometry().size() == size())
        return;
    m_framing = false;
    Older::ScreenFit::Keep(this);
}

void HintWindow::SetTTP(int first, int last)
{
    QString text;
    for (int i = first; i <= last; ++i)
        text += TextTable::Text(300 + i) + QStringLiteral("\r\n");
    m_text->setPlainText(text);
}

void HintWindow::Open_(int first, int last, const QString& title, bool shown)
{
    SetTTP(first, last);
    setWindowTitle(title);
    // As wide as the stage's name in the title bar (the window manager cut the names short at the
    // old width), never narrower than that width nor wider than the screen.
    const int wanted = std::max(kSize.width(),
        QFontMetrics(QFontDatabase::systemFont(QFontDatabase::TitleFont)).horizontalAdvance(title) + kTitleBarRoom);
    if (wanted != width()) {
        resize(wanted, height());
        PlaceInCorner();
    }
    setVisible(shown);
}

} // namespace ByxOld
