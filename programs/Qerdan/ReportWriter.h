#pragma once

#include <QRectF>
#include <QString>
#include <QVariant>

class QPainter;
class QPrinter;
class QTextEdit;

namespace Qerdan {

// The writers of the calculation reports: each working window makes its report box the current one
// before it draws, and the writers append to that box's end.
class ReportWriter {
public:
    // The arrows of the value lines, by sign code.
    enum Sign : int {
        kNone = 0,
        kActivationUp = 1,
        kActivationDown = 2,
        kLeft = 3,
        kRight = 4,
        kMomentAnticlockwise = 5,
        kMomentClockwise = 6,
    };

    static void SetCurrentBox(QTextEdit* box);
    static QTextEdit* CurrentBox();

    // Styles 0 (8 pt), 1 (8 pt blue), 2 (10 pt bold), 3 (12 pt bold underlined); any other style keeps
    // the format the previous writer left. False, and a log line, without a current box.
    static bool ReportTitolo(int style, const QString& text, bool lineBreak);
    // "label: " in bold (no colon for an empty label), the value ("#,##0.0" when it reads as a number,
    // halves to even, else unchanged) with its unit, the sign's arrow and a line break.
    static bool ReportValore(const QString& label, const QVariant& value, const QString& unit, int sign);
    // The arrow of a sign code; empty for codes without one.
    static QString Glyph(int sign);
    // The value as the report writes it.
    static QString FormatValue(const QVariant& value);

    // Prints the box into the rectangle, millimetres from the paper's edge, on as many pages as it
    // needs; with endDocument the painter's document ends. Returns the pages printed.
    static int StampaReport(QPainter& painter, QPrinter& printer, const QTextEdit& box, const QRectF& rectMm,
        bool endDocument);
};

} // namespace Qerdan
