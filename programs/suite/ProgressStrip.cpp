#include "programs/suite/ProgressStrip.h"

#include <QPainter>

#include <algorithm>

namespace Suite {

namespace {

const QColor kStrip(0xC0, 0x00, 0x00);
const QColor kBar(0x00, 0xC0, 0x00);

} // namespace

ProgressStrip::ProgressStrip(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("picStatus"));
    setFixedHeight(16);
}

void ProgressStrip::SetFifths(int fifths)
{
    m_fifths = std::clamp(fifths, 0, kSteps);
    repaint();
}

void ProgressStrip::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), kStrip);
    painter.fillRect(QRect(0, 0, width() * m_fifths / kSteps, height()), kBar);
}

} // namespace Suite
