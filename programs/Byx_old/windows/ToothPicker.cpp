/*
 * Draws fourteen teeth on a half ellipse and turns clicks on them into a single selection. Area is
 * the shared geometry: Redraw paints from it, mousePressEvent tests against it, and the marker is
 * centred by it. ClickTooth changes the selection, rebuilds the cached image and then tells the
 * selectTooth callback; paintEvent merely copies that image.
 */
#include "programs/Byx_old/windows/ToothPicker.h"

#include "programs/Byx_old/case/TextTable.h"
#include "zelk/math/MathConstants.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace ByxOld {

namespace {

constexpr int kWidth = 180;
constexpr int kHeight = 150;
// The alpha byte must be FF, because pixels read from an RGB32 image come back opaque and are
// compared with this value.
constexpr QRgb kTransparent = 0xFFFF00FF;

// The selection marker: a red dot on magenta, which is left out when copied.
QImage Marker()
{
    QImage marker(16, 16, QImage::Format_RGB32);
    marker.fill(kTransparent);
    // Antialiasing stays off: blended edge pixels would differ from the key colour and be copied
    // as a pink rim.
    QPainter painter(&marker);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(220, 0, 0));
    painter.drawEllipse(QRect(3, 3, 10, 10));
    return marker;
}

} // namespace

ToothPicker::ToothPicker(bool upper, QWidget* parent)
    : QWidget(parent)
    , m_upper(upper)
    , m_marker(Marker())
    , m_label(new QLabel(this))
{
    setObjectName(upper ? QStringLiteral("Picture2") : QStringLiteral("Picture4"));
    setFixedSize(kWidth, kHeight);
    m_label->setObjectName(upper ? QStringLiteral("lblEtichetta0") : QStringLiteral("lblEtichetta1"));
    m_label->setStyleSheet(QStringLiteral("color: white; font-weight: bold;"));
    m_label->setText(TextTable::Text(328));
    m_label->setGeometry(kWidth / 2 - 40, kHeight / 2 - 10, 80, 20);
    m_label->setAlignment(Qt::AlignCenter);
    // The label lies over the picker, and without this it would take the clicks made on it.
    m_label->setAttribute(Qt::WA_TransparentForMouseEvents);
    setToolTip(TextTable::Text(44));
    Redraw();
}

QString ToothPicker::Tag(int i) const
{
    // From the right second molar to the left one.
    const int quadrant = i < 7 ? (m_upper ? 1 : 4) : (m_upper ? 2 : 3);
    // Counts down to the midline and up again: i = 0 gives 7, 6 gives 1, 7 gives 1, 13 gives 7.
    const int tooth = i < 7 ? 7 - i : i - 6;
    return QStringLiteral("%1.%2").arg(quadrant).arg(tooth);
}

QRect ToothPicker::Area(int i) const
{
    // The teeth along a half ellipse, incisors at the open side's far end.
    const double t = Zelk::Math::kPiTo14Places * (i + 0.5) / 14.0;
    // For upper tooth 0, t is about 0.112, so cx is 18.45 and cy 119.24, giving a 20 pixel square
    // at (8, 109). The lower arch mirrors only cy.
    const double cx = kWidth / 2.0 - std::cos(t) * (kWidth / 2.0 - 18);
    const double along = std::sin(t) * (kHeight - 36);
    const double cy = m_upper ? kHeight - 18 - along : 18 + along;
    return QRect(static_cast<int>(cx) - 10, static_cast<int>(cy) - 10, 20, 20);
}

void ToothPicker::Redraw()
{
    m_picture = QImage(kWidth, kHeight, QImage::Format_RGB32);
    m_picture.fill(QColor(96, 96, 128));
    QPainter painter(&m_picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QColor(40, 40, 40));
    painter.setBrush(QColor(240, 236, 220));
    for (int i = 0; i < 14; ++i)
        painter.drawEllipse(Area(i).adjusted(2, 2, -2, -2));
    // The painter has to release the image before its pixels are set directly below.
    painter.end();
    if (m_selected >= 0) {
        const QRect area = Area(m_selected);
        const QPoint corner(area.left() + area.width() / 2 - 8, area.top() + area.height() / 2 - 8);
        for (int y = 0; y < m_marker.height(); ++y)
            for (int x = 0; x < m_marker.width(); ++x) {
                const QRgb pixel = m_marker.pixel(x, y);
                const QPoint at = corner + QPoint(x, y);
                if (pixel != kTransparent && m_picture.rect().contains(at))
                    m_picture.setPixel(at, pixel);
            }
    }
    update();
}

// Unlike ClickTooth, this does not call selectTooth, so the caller must update its own state.
void ToothPicker::ClearSelection()
{
    m_selected = -1;
    m_label->clear();
    Redraw();
}

void ToothPicker::mousePressEvent(QMouseEvent* event)
{
    // Neighbouring areas can overlap, and the lower index wins: teeth 6 and 7 cover x 71 to 90 and
    // 88 to 107, so x = 89 selects 6.
    for (int i = 0; i < 14; ++i)
        if (Area(i).contains(event->pos())) {
            ClickTooth(i);
            return;
        }
}

void ToothPicker::ClickTooth(int i)
{
    if (i < 0 || i >= 14)
        return;
    if (i == m_selected) {
        m_selected = -1;
        m_label->clear();
        Redraw();
        if (selectTooth)
            selectTooth(i, false);
    } else {
        // Moving from one tooth to another reports just the new one as selected; the former gets
        // no call with false.
        m_selected = i;
        m_label->setText(TextTable::Text(328) + QLatin1Char(' ') + Tag(i));
        Redraw();
        if (selectTooth)
            selectTooth(i, true);
    }
}

void ToothPicker::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawImage(0, 0, m_picture);
}

} // namespace ByxOld
