/*
 * Appends headings and labelled values to the end of one shared report box. SetCurrentBox has to
 * name that box first; without it the writers print a notice to the error stream and return false.
 * The last format used is shared as well, so a heading can continue in the style of the line
 * before it. Printing stands apart and works on the box it is given.
 */
#include "programs/Qerdan/ReportWriter.h"

#include "programs/Qerdan/QerdanPlatform.h"

#include <QLocale>
#include <QPointer>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextEdit>

#include <cmath>
#include <cstdio>

namespace Qerdan {

namespace {

// A QPointer turns null when its box is destroyed, so a closed report window makes HaveBox fail
// instead of leaving a dangling pointer.
QPointer<QTextEdit>& Current()
{
    static QPointer<QTextEdit> box;
    return box;
}

// The format the last writer left, which style codes beyond 3 keep.
QTextCharFormat& LastFormat()
{
    static QTextCharFormat format;
    return format;
}

// This is a separate cursor on the document, so appending does not use or replace the user's own
// cursor and selection in the box.
QTextCursor EndCursor(QTextEdit* box)
{
    QTextCursor cursor(box->document());
    cursor.movePosition(QTextCursor::End);
    return cursor;
}

QTextCharFormat BaseFormat(double points, bool bold)
{
    QTextCharFormat format;
    format.setFontFamily(QStringLiteral("Arial"));
    format.setFontPointSize(points);
    format.setFontWeight(bold ? QFont::Bold : QFont::Normal);
    format.setFontItalic(false);
    format.setFontUnderline(false);
    format.setForeground(Qt::black);
    return format;
}

bool HaveBox()
{
    if (Current())
        return true;
    std::fprintf(stderr, "Qerdan: a report line has no report box to go to\n");
    return false;
}

} // namespace

void ReportWriter::SetCurrentBox(QTextEdit* box) { Current() = box; }

QTextEdit* ReportWriter::CurrentBox() { return Current(); }

bool ReportWriter::ReportTitolo(int style, const QString& text, bool lineBreak)
{
    if (!HaveBox())
        return false;
    QTextEdit* box = Current();
    QTextCursor cursor = EndCursor(box);
    // Style 0 is 8 points plain, 1 the same in blue, 2 is 10 points bold and 3 is 12 points bold
    // and underlined. Any other code skips this block and writes in the format left by the
    // previous line, a value line included.
    if (style >= 0 && style <= 3) {
        QTextCharFormat format = BaseFormat(style == 2 ? 10 : style == 3 ? 12 : 8, style >= 2);
        format.setFontUnderline(style == 3);
        if (style == 1)
            format.setForeground(QColor(0, 0, 255));
        LastFormat() = format;
    }
    QTextBlockFormat block = cursor.blockFormat();
    block.setAlignment(Qt::AlignLeft);
    cursor.setBlockFormat(block);
    cursor.insertText(text, LastFormat());
    if (lineBreak)
        cursor.insertBlock(block, LastFormat());
    return true;
}

// Text is read by the default locale's rules, so "3,14" becomes "3,1" where the comma is the
// decimal sign. What is not a finite number comes back as its own text, unrounded.
QString ReportWriter::FormatValue(const QVariant& value)
{
    bool ok = false;
    double number = 0.0;
    if (value.type() == QVariant::String) {
        number = QLocale().toDouble(value.toString().trimmed(), &ok);
    } else if (value.canConvert<double>()) {
        number = value.toDouble(&ok);
    }
    if (!ok || !std::isfinite(number))
        return value.toString();
    // In the usual rounding mode nearbyint takes exact halves to the even neighbour: 0.25 becomes
    // 2.5, then 2, and shows as 0.2, while 0.75 shows as 0.8.
    return QLocale().toString(std::nearbyint(number * 10.0) / 10.0, 'f', 1);
}

QString ReportWriter::Glyph(int sign)
{
    switch (sign) {
    case kActivationUp:
        return QString(QChar(0x21E7));
    case kActivationDown:
        return QString(QChar(0x21E9));
    case kLeft:
        return QString(QChar(0x21E6));
    case kRight:
        return QString(QChar(0x21E8));
    case kMomentAnticlockwise:
        return QString(QChar(0x21BA));
    case kMomentClockwise:
        return QString(QChar(0x21BB));
    default:
        return QString();
    }
}

bool ReportWriter::ReportValore(const QString& label, const QVariant& value, const QString& unit, int sign)
{
    if (!HaveBox())
        return false;
    QTextEdit* box = Current();
    QTextCursor cursor = EndCursor(box);
    QTextCharFormat format = BaseFormat(8, true);
    if (!label.isEmpty())
        cursor.insertText(label + QStringLiteral(": "), format);
    format.setFontWeight(QFont::Normal);
    // The unit follows the number directly, so a caller who wants a blank between them must put it
    // in unit.
    cursor.insertText(FormatValue(value) + unit, format);
    const QString glyph = Glyph(sign);
    if (!glyph.isEmpty()) {
        // A font that has the arrows.
        QTextCharFormat arrow = format;
        arrow.setFontFamily(QStringLiteral("DejaVu Sans"));
        // The comparison relies on the order of the sign constants: every drawn sign from
        // kMomentAnticlockwise upwards is bold.
        arrow.setFontWeight(sign >= kMomentAnticlockwise ? QFont::Bold : QFont::Normal);
        cursor.insertText(glyph, arrow);
    }
    // The new line starts with the value's format, not the arrow's, so the arrow font does not
    // carry over into later text.
    cursor.insertBlock(cursor.blockFormat(), format);
    LastFormat() = format;
    return true;
}

int ReportWriter::StampaReport(QPainter& painter, QPrinter& printer, const QTextEdit& box, const QRectF& rectMm,
    bool endDocument)
{
    return QerdanPlatform::PrintRTF(painter, printer, box, rectMm, endDocument);
}

} // namespace Qerdan
