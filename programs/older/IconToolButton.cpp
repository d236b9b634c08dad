/*
 * Builds a tool-bar button from two child labels, icon and caption, over a background it paints
 * itself. Hovering, reported by the base class, and selection meet in one lit state, which SetLit
 * changes and paintEvent reads. Changes of text, picture, icon size, weight or button size go
 * through Layout, which fits the caption's font before it places the labels. A press and its
 * release are paired by a flag that a move outside clears, and only a complete pair emits the
 * click.
 */
#include "programs/older/IconToolButton.h"

#include "programs/older/CommandIcons.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace Older {

IconToolButton::IconToolButton(int index, QWidget* parent)
    : HoverWidget(parent)
    , m_index(index)
{
    m_icon = new QLabel(this);
    m_icon->setFixedSize(32, 32);
    m_icon->setScaledContents(true);
    m_caption = new QLabel(QStringLiteral("Opzioni"), this);
    m_caption->setWordWrap(true);
    QFont font(QStringLiteral("Tahoma"));
    font.setPointSizeF(8.25);
    font.setBold(true);
    m_caption->setFont(font);
    // The children pass the mouse on to the button, so the caption lights it as the icon does.
    m_icon->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_caption->setAttribute(Qt::WA_TransparentForMouseEvents);
    resize(120, 40);
}

void IconToolButton::SetCaption(const QString& caption)
{
    m_caption->setText(caption);
    // An empty caption leaves the earlier tool tip in place.
    if (!caption.isEmpty())
        setToolTip(caption);
    Layout();
}

QString IconToolButton::Caption() const { return m_caption->text(); }

void IconToolButton::SetPicture(const QPixmap& picture)
{
    // The unfaded original is kept, so enabling the button again brings it back and fading never
    // starts from a faded copy.
    m_picture = picture;
    ShowPicture();
    Layout();
}

void IconToolButton::ShowPicture()
{
    m_icon->setPixmap(isEnabled() || m_picture.isNull() ? m_picture : CommandIcons::Faded(m_picture));
}

void IconToolButton::SetSelected(bool selected)
{
    m_selected = selected;
    // Deselecting a button under the pointer leaves it lit until the hover ends.
    SetLit(selected || IsHovering());
}

void IconToolButton::SetHighlightColors(const QColor& fill, const QColor& border)
{
    m_fill = fill;
    m_border = border;
    update();
}

void IconToolButton::SetHighlightStyle(HighlightStyle style)
{
    m_style = style;
    update();
}

void IconToolButton::SetFramedFace(bool framed)
{
    m_framed = framed;
    update();
}

void IconToolButton::SetIconSide(int side)
{
    m_icon->setFixedSize(side, side);
    Layout();
}

int IconToolButton::IconSide() const { return m_icon->width(); }

void IconToolButton::SetCaptionBold(bool bold)
{
    QFont font = m_caption->font();
    font.setBold(bold);
    m_caption->setFont(font);
    Layout();
}

void IconToolButton::SetLit(bool lit)
{
    if (m_lit == lit)
        return;
    m_lit = lit;
    update();
}

namespace {

// The full size, equal to the one the constructor gives the font; FitCaption starts from it and
// WidthForCaption measures with it.
constexpr double kCaptionPoints = 8.25;
constexpr double kSmallestPoints = 6.0;

} // namespace

// Measures at full size even when FitCaption has shrunk the font. The 12 pixels are Layout's
// margins, 4 before the icon, 4 between and 4 after the caption. With a 32 pixel icon and a widest
// word of 50 the answer is 96, which leaves the caption 52.
int IconToolButton::WidthForCaption() const
{
    QFont font = m_caption->font();
    font.setPointSizeF(kCaptionPoints);
    const QFontMetrics metrics(font);
    int widest = 0;
    for (const QString& word : m_caption->text().split(QLatin1Char(' '), Qt::SkipEmptyParts))
        widest = std::max({widest, metrics.horizontalAdvance(word), metrics.boundingRect(word).width()});
    // A pixel each side for the glyphs' overhang.
    return 12 + m_icon->width() + widest + 2;
}

void IconToolButton::FitCaption(int captionWidth)
{
    // A word wider than the button, or more lines than its height, would be cut ("Informaz"): the
    // caption takes a smaller size of its font until it fits whole, never below a readable size.
    QFont font = m_caption->font();
    const QString text = m_caption->text();
    const QStringList words = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // Starts from the full size on each call, so a caption shrunk earlier grows again when the
    // button widens. Quarter points are exact in binary, so 6.0 is really tried; if even that does
    // not fit, the font stays at 6.0.
    for (double points = kCaptionPoints; points >= kSmallestPoints; points -= 0.25) {
        font.setPointSizeF(points);
        const QFontMetrics metrics(font);
        const bool wordsFit = std::all_of(words.begin(), words.end(),
            [&](const QString& word) { return metrics.horizontalAdvance(word) <= captionWidth; });
        // The wrapped lines as the label draws them, the glyphs' overhang included.
        const QRect lines = metrics.boundingRect(QRect(0, 0, std::max(1, captionWidth), 10000), Qt::TextWordWrap, text);
        if (wordsFit && lines.width() <= captionWidth && lines.height() <= height())
            break;
    }
    if (font != m_caption->font())
        m_caption->setFont(font);
}

void IconToolButton::Layout()
{
    // At 120 pixels wide with a 32 pixel icon, the caption gets 76 pixels from x = 40 and ends 4
    // before the right edge.
    const int iconWidth = m_icon->width();
    m_icon->move(4, (height() - m_icon->height()) / 2);
    const int captionWidth = std::max(0, width() - (12 + iconWidth));
    // The font must be settled before heightForWidth is asked, since the wrapped height depends on
    // it.
    FitCaption(captionWidth);
    m_caption->setFixedWidth(captionWidth);
    const int captionHeight = m_caption->heightForWidth(captionWidth);
    m_caption->setFixedHeight(std::max(0, captionHeight));
    m_caption->move(8 + iconWidth, (height() - m_caption->height()) / 2);
    // A button only as wide as its icon shows the icon alone; the caption stays its tool tip.
    m_caption->setVisible(captionWidth > 0);
}

void IconToolButton::HoverChanged(bool hovering) { SetLit(hovering || m_selected); }

void IconToolButton::mouseMoveEvent(QMouseEvent* event)
{
    // Moves outside still arrive while the mouse is held. Coming back in before the release does
    // not restore the press.
    if (!rect().contains(event->pos()))
        m_pressedInside = false; // the press is called off
    HoverWidget::mouseMoveEvent(event);
}

void IconToolButton::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_pressedInside = true;
    event->accept();
}

void IconToolButton::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // ForgetHover does not call HoverChanged, so the lit state is set here by hand. The next move
    // inside starts a new hover and lights the button again.
    ForgetHover();
    // Only a framed button stays lit by its selection after a release; the other style goes plain
    // until the next hover or SetSelected.
    SetLit(m_framed && m_selected);
    // The pointer left the button on its way: the click is called off.
    const bool click = m_pressedInside;
    // Cleared before the signal goes out, so a slot that calls back into the button finds the
    // press already finished.
    m_pressedInside = false;
    if (click)
        emit ClickSignal(m_index);
}

void IconToolButton::resizeEvent(QResizeEvent* event)
{
    HoverWidget::resizeEvent(event);
    Layout();
}

void IconToolButton::changeEvent(QEvent* event)
{
    HoverWidget::changeEvent(event);
    if (event->type() == QEvent::EnabledChange)
        ShowPicture();
    // Disabling ends the hover and frees the mouse, and the button goes plain even when selected.
    // Enabling restores the picture but not the light, which waits for a hover or SetSelected.
    if (event->type() == QEvent::EnabledChange && !isEnabled()) {
        ForgetHover();
        SetLit(false);
    }
}

// Paints from the outside in, each layer covering the middle of the one before. On a 120 by 40
// button the frame lies on the outermost pixels, the ring fills 1 to 118 by 1 to 38, and the face
// covers 2 to 117 by 2 to 37, leaving a ring one pixel wide.
void IconToolButton::PaintFramedFace(QPainter& painter) const
{
    const int w = width(), h = height();
    const bool lit = m_lit;
    const auto line = [&painter](int x1, int y1, int x2, int y2, const QColor& colour) {
        painter.setPen(colour);
        painter.drawLine(x1, y1, x2, y2);
    };
    // A QRect made from two points includes both, so the arguments are the first and last pixels
    // and not a size.
    const auto box = [&painter](int x1, int y1, int x2, int y2, const QColor& colour) {
        painter.fillRect(QRect(QPoint(x1, y1), QPoint(x2, y2)), colour);
    };
    const QColor outer = lit ? QColor(219, 206, 153) : QColor(158, 186, 221);
    const QColor shade = lit ? QColor(206, 187, 137) : QColor(118, 151, 191);
    const QColor ring = lit ? QColor(255, 253, 238) : QColor(227, 237, 251);
    const QColor corner = lit ? QColor(233, 223, 159) : QColor(190, 210, 234);
    const QColor face = lit ? QColor(214, 230, 246) : QColor(255, 255, 255);
    line(1, 0, w - 1, 0, outer);
    line(0, 1, 0, h - 1, outer);
    line(1, h - 1, w - 1, h - 1, shade);
    line(w - 1, 1, w - 1, h - 1, shade);
    box(1, 1, w - 2, h - 2, ring);
    for (const QPoint& p : { QPoint(1, 1), QPoint(w - 2, 1), QPoint(1, h - 2), QPoint(w - 2, h - 2) }) {
        painter.setPen(corner);
        painter.drawPoint(p);
    }
    box(2, 2, w - 3, h / 2, face);
    box(2, h / 2, w - 3, h - 3, face);
}

void IconToolButton::paintEvent(QPaintEvent*)
{
    // The framed face is painted lit or not; the highlight shape below appears only when lit.
    if (m_framed) {
        QPainter painter(this);
        PaintFramedFace(painter);
        return;
    }
    if (!m_lit)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(m_border);
    painter.setBrush(m_fill);
    // The pen is centred on the outline, so half a pixel inwards keeps the whole line inside the
    // widget.
    QRectF area = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const bool square = m_style == HighlightStyle::Square || m_style == HighlightStyle::Circle
        || m_style == HighlightStyle::RoundedSquare;
    if (square) {
        // The shorter side rules and the shape is centred: 120 by 40 gives an area of 119 by 39,
        // so a square of 39 from x = 40.5 to 79.5.
        const double side = std::min(area.width(), area.height());
        area = QRectF(area.center().x() - side / 2, area.center().y() - side / 2, side, side);
    }
    switch (m_style) {
    case HighlightStyle::Oval:
    case HighlightStyle::Circle:
        painter.drawEllipse(area);
        break;
    case HighlightStyle::RoundedRectangle:
    case HighlightStyle::RoundedSquare:
        painter.drawRoundedRect(area, 6, 6);
        break;
    // Rectangle and Square both end here; the area has already been made square for the latter.
    default:
        painter.drawRect(area);
        break;
    }
}

} // namespace Older
