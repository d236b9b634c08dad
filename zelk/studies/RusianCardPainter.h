#pragma once

#include <QPen>
#include <QString>

#include <initializer_list>
#include <string>
#include <utility>

class QDate;
class QPainter;

namespace Zelk::Geometry {

// The marks the clinical card draws over its page pictures, in page units of 1/600 inch from the
// page's top-left corner. The text pen is current between marks.
class RusianCardPainter {
public:
    enum class Align { Left, Centre, Plain, Wrapped };
    using Position = std::pair<int, int>;

    explicit RusianCardPainter(QPainter& painter);

    // Text with its baseline starting at (x, y), not clipped.
    void PointText(int x, int y, const QString& text);
    // Text clipped to the box.
    void BoxText(int x, int y, int width, int height, const QString& text, Align align);
    // Circle of radius 80 around the centre, with the wider option pen.
    void Circle(int x, int y);
    // Two strokes across a 56 by 53 box at its top-left corner.
    void Cross(int x, int y) { Cross(x, y, 56, 53); }
    void Cross(int x, int y, int width, int height);
    void Line(int x1, int y1, int x2, int y2);
    // The text split by PrepareText, line i wrapped in (x, y0 + 114 i, 4070, 90).
    void LineList(int x, int y0, const QString& text);

    // A mark at the position of a 1-based choice code; 0 and codes past the list mark nothing.
    void CrossAtChoice(int code, std::initializer_list<Position> positions);
    void CircleAtChoice(int code, std::initializer_list<Position> positions);
    void CrossIf(bool flag, int x, int y)
    {
        if (flag)
            Cross(x, y);
    }

    void StartPage();
    QPainter& GetPainter() { return m_painter; }

private:
    QPainter& m_painter;
    QPen m_textPen;
    QPen m_optionPen;
};

// How the card prints record values.
QString CardText(const std::wstring& text);
QString CardNumber(int value);
// Two decimals: 12.5 is "12.50".
QString CardFixed(float value);
// Six significant digits: 3.333333 is "3.33333".
QString CardGeneral(float value);
// "dd-MM-yyyy"; empty for a null date.
QString CardDate(const QDate& date);

} // namespace Zelk::Geometry
