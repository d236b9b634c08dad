/*
 * Draws the clinical card's text, circles, crosses and lines through one QPainter that the caller
 * owns. Circle is the one mark that switches the pen, and it puts the text pen back before it
 * returns. The choice methods turn a 1-based code into a position and hand it to Cross or Circle.
 * The Card functions turn record values into the strings that PointText and BoxText print.
 */
#include "zelk/studies/RusianCardPainter.h"

#include "zelk/studies/RusianCardText.h"

#include <QDate>
#include <QPainter>
#include <QRect>
#include <QStringList>

#include <cstddef>

namespace Zelk::Geometry {

namespace {

int AlignmentFlags(RusianCardPainter::Align align)
{
    switch (align) {
    case RusianCardPainter::Align::Left:
        return Qt::AlignLeft | Qt::AlignTop;
    case RusianCardPainter::Align::Centre:
        return Qt::AlignCenter;
    case RusianCardPainter::Align::Wrapped:
        return Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
    case RusianCardPainter::Align::Plain:
        break;
    }
    return 0;
}

const RusianCardPainter::Position* ChoicePosition(int code, std::initializer_list<RusianCardPainter::Position> positions)
{
    // Code 0 must stop here, as it would point one element before the list. With two positions,
    // code 2 gives the second and code 3 gives null. The pointer lasts only as long as the
    // caller's braced list, so it is used at once and not kept.
    if (code < 1 || std::size_t(code) > positions.size())
        return nullptr;
    return positions.begin() + (code - 1);
}

} // namespace

// Pen widths are in page units: 10 is about 0.42 mm and 25 about 1.06 mm.
RusianCardPainter::RusianCardPainter(QPainter& painter)
    : m_painter(painter)
    , m_textPen(Qt::black, 10, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin)
    , m_optionPen(Qt::black, 25, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin)
{
    m_painter.setPen(m_textPen);
}

void RusianCardPainter::StartPage() { m_painter.setPen(m_textPen); }

void RusianCardPainter::PointText(int x, int y, const QString& text)
{
    if (!text.isEmpty())
        m_painter.drawText(x, y, text);
}

void RusianCardPainter::BoxText(int x, int y, int width, int height, const QString& text, Align align)
{
    if (!text.isEmpty())
        m_painter.drawText(QRect(x, y, width, height), AlignmentFlags(align), text);
}

void RusianCardPainter::Circle(int x, int y)
{
    m_painter.setPen(m_optionPen);
    // Without a brush the circle leaves the picture under it visible. The brush stays off
    // afterwards.
    m_painter.setBrush(Qt::NoBrush);
    m_painter.drawEllipse(QPoint(x, y), 80, 80);
    m_painter.setPen(m_textPen);
}

void RusianCardPainter::Cross(int x, int y, int width, int height)
{
    Line(x, y, x + width, y + height);
    Line(x, y + height, x + width, y);
}

void RusianCardPainter::Line(int x1, int y1, int x2, int y2) { m_painter.drawLine(x1, y1, x2, y2); }

void RusianCardPainter::LineList(int x, int y0, const QString& text)
{
    // The step of 114 leaves 24 units between boxes 90 high. A line holding just a line feed still
    // takes its slot.
    const QStringList lines = PrepareText(text);
    for (int i = 0; i < lines.size(); ++i)
        BoxText(x, y0 + 114 * i, 4070, 90, lines.at(i), Align::Wrapped);
}

void RusianCardPainter::CrossAtChoice(int code, std::initializer_list<Position> positions)
{
    if (const Position* at = ChoicePosition(code, positions))
        Cross(at->first, at->second);
}

void RusianCardPainter::CircleAtChoice(int code, std::initializer_list<Position> positions)
{
    if (const Position* at = ChoicePosition(code, positions))
        Circle(at->first, at->second);
}

QString CardText(const std::wstring& text) { return QString::fromStdWString(text); }
QString CardNumber(int value) { return QString::number(value); }
QString CardFixed(float value) { return QString::number(double(value), 'f', 2); }
// The 'g' format changes to an exponent for large values: 1234567 prints as 1.23457e+06.
QString CardGeneral(float value) { return QString::number(double(value), 'g', 6); }
QString CardDate(const QDate& date) { return date.toString(QStringLiteral("dd-MM-yyyy")); }

} // namespace Zelk::Geometry
