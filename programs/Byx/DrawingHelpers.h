#pragma once

#include <QColor>
#include <QMap>
#include <QString>

#include <cstdint>

class QIcon;
class QPainter;
class QTableWidget;
class QTextEdit;

namespace Byx {

// The drawing primitives every picture of the arch-diagram program uses, in the picture's own pixels,
// colours as 0x00BBGGRR; the report styles of the measurement reports; the grid of connection types.
class DrawingHelpers {
public:
    // A round dot of the given pen width.
    static void DisegnoPunto(QPainter& painter, float x, float y, int width, uint32_t colour);
    // A red dimension line with ticks of length 2s through both ends; no ticks for a segment shorter
    // than 1 % of s.
    static void DisegnoMisura(QPainter& painter, float x1, float y1, float x2, float y2, float s);
    // A red segment, its blue perpendicular bisector through the midpoint (reaching 2L from the first
    // end) and red end dots; only the segment when it is shorter than 2 % of L.
    static void DisegnoMediana(QPainter& painter, float x1, float y1, float x2, float y2, float length);
    // A red arrow from the first point to the second, barbs 10 units long at 45 degrees.
    static void DisegnoFreccia(QPainter& painter, float x1, float y1, float x2, float y2);
    // Appends the text at the box's insertion point in one of the styles 0 (heading) to 5 (fixed
    // width); false, nothing inserted, for another style.
    static bool PrintReport(QTextEdit* box, const QString& text, int style, bool newLine);
    // The seven connection types: number (hidden column), picture and text. The grid stays hidden.
    static void FillListTipi(QTableWidget* grid, const QMap<QString, QIcon>& images);
    static QColor ToColor(uint32_t bgr);
};

} // namespace Byx
