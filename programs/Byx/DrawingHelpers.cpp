/*
 * Draws the dots, dimension lines, bisectors and arrows of the arch pictures, and writes styled
 * report text and the connection type list. The line figures share one method: they scale the
 * segment's direction to a wanted length and let Ticks turn that end about a centre by equal
 * angles to both sides. Each draws its main line first and stops there when the segment is too
 * short to give a direction. PrintReport carries its position from call to call in the box's own
 * text cursor.
 */
#include "programs/Byx/DrawingHelpers.h"

#include "programs/Byx/Messages.h"
#include "programs/Byx/PlaneGeometry.h"
#include "zelk/math/MathConstants.h"

#include <QHeaderView>
#include <QIcon>
#include <QPainter>
#include <QTableWidget>
#include <QTextCursor>
#include <QTextEdit>
#include <QTextBlock>
#include <QTextList>
#include <QTextListFormat>

#include <cmath>

namespace Byx {

namespace {

// Colours carry red in the lowest byte and blue in the third, the reverse of the usual RRGGBB
// notation; ToColor does the conversion.
constexpr uint32_t kRed = 0x0000FF;
constexpr uint32_t kBlue = 0xFF0000;
constexpr float kQuarter = Zelk::Math::kHalfPiF;

// Changes only the colour of the painter's pen, so width and style stay as the caller set them.
// The colour remains set afterwards, unlike in DisegnoPunto, which restores the pen.
void Line(QPainter& painter, float x1, float y1, float x2, float y2, uint32_t colour)
{
    QPen pen = painter.pen();
    pen.setColor(DrawingHelpers::ToColor(colour));
    painter.setPen(pen);
    painter.drawLine(QPointF(x1, y1), QPointF(x2, y2));
}

// Lines from the centre to the end turned about the centre by +a and -a.
void Ticks(QPainter& painter, float cx, float cy, float ex, float ey, float a, uint32_t colour)
{
    for (const float turn : {a, -a})
        Line(painter, cx, cy, PlaneGeometry::RuotaX(ex, ey, cx, cy, turn), PlaneGeometry::RuotaY(ex, ey, cx, cy, turn),
            colour);
}

} // namespace

QColor DrawingHelpers::ToColor(uint32_t bgr)
{
    return QColor(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF), static_cast<int>((bgr >> 16) & 0xFF));
}

void DrawingHelpers::DisegnoPunto(QPainter& painter, float x, float y, int width, uint32_t colour)
{
    const QPen old = painter.pen();
    QPen pen(ToColor(colour));
    pen.setWidth(width);
    // The round cap makes a wide point a disc; other caps would draw it as a square.
    pen.setCapStyle(Qt::RoundCap);
    painter.setPen(pen);
    painter.drawPoint(QPointF(x, y));
    painter.setPen(old);
}

void DrawingHelpers::DisegnoMisura(QPainter& painter, float x1, float y1, float x2, float y2, float s)
{
    Line(painter, x1, y1, x2, y2, kRed);
    // The segment's length in units of s, so dividing its components by k gives a vector of length
    // s. From (0, 0) to (100, 0) with s = 10, k is 10 and the ticks end at (0, 10) and (0, -10).
    const float k = static_cast<float>(PlaneGeometry::DistanzaPunti(x1, y1, x2, y2)) / s;
    // Written as a negated comparison so that a NaN is caught too. A zero length would otherwise
    // divide by zero below.
    if (!(k >= 0.01f))
        return;
    const float dx = (x2 - x1) / k, dy = (y2 - y1) / k;
    Ticks(painter, x1, y1, x1 + dx, y1 + dy, kQuarter, kRed);
    Ticks(painter, x2, y2, x2 + dx, y2 + dy, kQuarter, kRed);
}

void DrawingHelpers::DisegnoMediana(QPainter& painter, float x1, float y1, float x2, float y2, float length)
{
    Line(painter, x1, y1, x2, y2, kRed);
    // Dividing by k places the end to be turned 2 * length from the first point, while it turns
    // about the midpoint. A segment of 100 with length 100 gives k = 0.5, an end at 200 and arms
    // of 150, so the arms depend on the segment's length as well.
    const float k = static_cast<float>(PlaneGeometry::DistanzaPunti(x1, y1, x2, y2)) / length / 2.f;
    if (!(k >= 0.01f))
        return;
    const float mx = (x1 + x2) / 2.f, my = (y1 + y2) / 2.f;
    Ticks(painter, mx, my, x1 + (x2 - x1) / k, y1 + (y2 - y1) / k, kQuarter, kBlue);
    // The dots come last so that they lie over the lines.
    DisegnoPunto(painter, x1, y1, 5, kRed);
    DisegnoPunto(painter, x2, y2, 5, kRed);
}

void DrawingHelpers::DisegnoFreccia(QPainter& painter, float x1, float y1, float x2, float y2)
{
    Line(painter, x1, y1, x2, y2, kRed);
    const float k = static_cast<float>(PlaneGeometry::DistanzaPunti(x1, y1, x2, y2)) / 10.f;
    if (!(k >= 0.01f))
        return;
    // The end lies 10 units beyond the tip and is turned by three quarters of pi, so the barbs
    // point backwards. For an arrow from (0, 0) to (100, 0) the end (110, 0) turns into barbs
    // ending near (92.9, 7.1) and (92.9, -7.1).
    Ticks(painter, x2, y2, x2 + (x2 - x1) / k, y2 + (y2 - y1) / k, 2.3561945f, kRed);
    DisegnoPunto(painter, x1, y1, 5, kRed);
}

bool DrawingHelpers::PrintReport(QTextEdit* box, const QString& text, int style, bool newLine)
{
    struct Style {
        const char* family;
        int size;
        bool bold;
        bool bullet;
    };
    static const Style kStyles[] = {
        {"Arial", 12, true, false},
        {"Arial", 10, true, false},
        {"Arial", 8, true, false},
        {"Arial", 8, false, true},
        {"Arial", 8, false, false},
        {"Courier", 8, false, false},
    };
    if (style < 0 || style > 5)
        return false;
    const Style& s = kStyles[style];
    QTextCursor cursor = box->textCursor();
    QTextCharFormat format;
    format.setFontFamily(QString::fromLatin1(s.family));
    format.setFontPointSize(s.size);
    format.setFontWeight(s.bold ? QFont::Bold : QFont::Normal);
    format.setForeground(Qt::black);
    // Only the first bullet line creates a list. A new block inherits the list of the one before
    // it, so the following bullet lines join it.
    if (s.bullet && !cursor.currentList()) {
        QTextListFormat list;
        list.setStyle(QTextListFormat::ListDisc);
        cursor.createList(list);
    } else if (!s.bullet && cursor.currentList()) {
        // A block begun after a bullet line still belongs to the list. Removing it leaves an
        // indent in its format, which the fresh block format clears.
        cursor.currentList()->remove(cursor.block());
        cursor.setBlockFormat(QTextBlockFormat());
    }
    cursor.insertText(text, format);
    if (newLine)
        cursor.insertBlock();
    // textCursor gives a copy, so the moved cursor must be set back or the next call would insert
    // at the old place.
    box->setTextCursor(cursor);
    return true;
}

void DrawingHelpers::FillListTipi(QTableWidget* grid, const QMap<QString, QIcon>& images)
{
    // Types 2 and 3 share one text and differ only in their picture.
    const Msg texts[] = {Msg::DirectConnection, Msg::DoubleStepConnection, Msg::DoubleStepConnection,
        Msg::ConnectionUpperLeftStep, Msg::ConnectionLowerLeftStep, Msg::ConnectionUpperRightStep,
        Msg::ConnectionLowerRightStep};
    grid->hide();
    grid->clear();
    grid->setColumnCount(3);
    grid->setRowCount(7);
    // Twips at 15 per pixel: column 1 is 2500 twips, column 2 the rest less the scroll bar.
    grid->setColumnWidth(0, 0);
    grid->setColumnHidden(0, true);
    grid->setColumnWidth(1, 2500 / 15);
    // For a grid 600 pixels wide this gives 600 - 181 = 419; a grid narrower than 181 gets width 0
    // instead of a negative one.
    grid->setColumnWidth(2, std::max(0, grid->width() - (2500 + 225) / 15));
    for (int i = 0; i < 7; ++i) {
        const QString key = QStringLiteral("tipo%1").arg(i + 1);
        grid->setItem(i, 0, new QTableWidgetItem(QString::number(i + 1)));
        auto* picture = new QTableWidgetItem;
        // A key without an image gives an empty icon, and the row is still made. The key is also
        // stored in the cell, so the picture's name can be read back from it.
        picture->setIcon(images.value(key));
        picture->setData(Qt::UserRole, key);
        grid->setItem(i, 1, picture);
        grid->setItem(i, 2, new QTableWidgetItem(Messages::Get(texts[i])));
    }
}

} // namespace Byx
