/*
 * Paints a caption button in one of two colour sets, chosen by the hover state that the base class
 * tracks, and turns a left release inside it into Click. The colour getters read that state at
 * each call, so a change of hover needs only a repaint. The caption is a child label whose place
 * is recomputed whenever the text or the size changes.
 */
#include "programs/Byx/HoverButton.h"

#include "programs/Byx/DrawingHelpers.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

namespace Byx {

namespace {

// Normal and mouse-over colours, 0x00BBGGRR.
constexpr long kBorder[2] = { 0xE1BB9D, 0x3EA1FA };
// Index 0 is normal, 1 is hover. 0xF3DECB reads as red CB, green DE, blue F3, a pale blue.
constexpr long kFace[2] = { 0xF3DECB, 0xA9EBFF };
constexpr long kBand[2] = { 0xECD3C1, 0x6BC6FB };

} // namespace

HoverButton::HoverButton(QWidget* parent)
    : HoverWidget(parent)
{
    setObjectName(QStringLiteral("ucButton"));
    m_caption = new QLabel(QStringLiteral("Opzioni"), this);
    m_caption->setObjectName(QStringLiteral("lblEtichetta"));
    m_caption->setAlignment(Qt::AlignCenter);
    // The label covers nearly the whole button; without this it would receive the mouse events in
    // the button's place.
    m_caption->setAttribute(Qt::WA_TransparentForMouseEvents);
    resize(90, 30);
}

void HoverButton::SetCaption(const QString& caption)
{
    m_caption->setText(caption);
    Layout();
}

QString HoverButton::Caption() const
{
    return m_caption->text();
}

QColor HoverButton::BorderColor() const
{
    return DrawingHelpers::ToColor(kBorder[IsHovering() ? 1 : 0]);
}

QColor HoverButton::FaceColor() const
{
    return DrawingHelpers::ToColor(kFace[IsHovering() ? 1 : 0]);
}

QColor HoverButton::BandColor() const
{
    return DrawingHelpers::ToColor(kBand[IsHovering() ? 1 : 0]);
}

void HoverButton::Layout()
{
    const int w = width();
    const int h = height();
    // The bottom 4 pixels are left to the shadow, and the clamps keep a tiny button from giving a
    // negative size.
    m_caption->setGeometry(3, 0, std::max(0, w - 6), std::max(0, h - 4));
}

void HoverButton::HoverChanged(bool) { update(); }

void HoverButton::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // Read before ForgetHover, so that a repaint is requested only if the button was lit. A
    // release outside the button still drops the hover but raises no Click.
    const bool lit = IsHovering();
    ForgetHover();
    if (lit)
        update();
    if (rect().contains(event->pos()))
        emit Click();
}

void HoverButton::resizeEvent(QResizeEvent* event)
{
    HoverWidget::resizeEvent(event);
    Layout();
}

void HoverButton::changeEvent(QEvent* event)
{
    HoverWidget::changeEvent(event);
    // A button disabled under the pointer would otherwise keep its hover colours.
    if (event->type() == QEvent::EnabledChange && !isEnabled() && IsHovering()) {
        ForgetHover();
        update();
    }
}

void HoverButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, false);
    const int w = width();
    const int h = height();
    const int radius = std::min(8, h / 3);
    // Shadow 4 pixels down, then the face, then the band over the face's lower half.
    painter.setPen(BorderColor());
    painter.setBrush(BandColor());
    painter.drawRoundedRect(QRect(0, 4, w - 1, h - 5), radius, radius);
    painter.setBrush(FaceColor());
    painter.drawRoundedRect(QRect(0, 0, w - 1, h - 5), radius, radius);
    painter.setPen(Qt::NoPen);
    painter.setBrush(BandColor());
    // At height 30 the face outline spans rows 0 to 25 and the band fills rows 15 to 24, just
    // inside it.
    painter.drawRect(QRect(1, h / 2, w - 2, std::max(0, h / 2 - 5)));
}

} // namespace Byx
