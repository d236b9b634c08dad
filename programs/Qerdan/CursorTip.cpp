#include "programs/Qerdan/CursorTip.h"

#include <QFont>
#include <QLabel>
#include <QPalette>
#include <QPoint>
#include <QString>

namespace Qerdan {

namespace {

// The label's margin inside the green frame.
constexpr int kBorder = 3;

} // namespace

CursorTip::CursorTip(QWidget* viewport)
    : QFrame(viewport)
{
    setObjectName(QStringLiteral("fraCursorInfo"));
    setAutoFillBackground(true);
    QPalette green = palette();
    green.setColor(QPalette::Window, QColor(0, 192, 0));
    setPalette(green);
    m_label = new QLabel(this);
    m_label->setObjectName(QStringLiteral("lblCursorInfo"));
    m_label->setFont(QFont(QStringLiteral("Arial"), 12, QFont::Bold));
    m_label->setAutoFillBackground(true);
    QPalette light = m_label->palette();
    light.setColor(QPalette::Window, QColor(128, 255, 128));
    m_label->setPalette(light);
    m_label->move(kBorder, kBorder);
    hide();
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void CursorTip::Start(const QString& text)
{
    m_label->setText(text);
    m_label->adjustSize();
    setGeometry(kBorder, kBorder, m_label->width() + 2 * kBorder, m_label->height() + 2 * kBorder);
    show();
    raise();
}

void CursorTip::SetText(const QString& text)
{
    m_label->setText(text);
    m_label->adjustSize();
    resize(m_label->width() + 2 * kBorder, m_label->height() + 2 * kBorder);
}

void CursorTip::Follow(const QPoint& pointer)
{
    if (isVisible())
        move(pointer + QPoint(16, 16));
}

} // namespace Qerdan
