/*
 * Draws a form page from a tab-separated UTF-8 file, one record per line: labels in small grey
 * type and writing lines in a lighter grey. Each record is checked and drawn as it is read, so
 * nothing is kept between lines.
 */
#include "zelk/studies/RusianCardForm.h"

#include <QFile>
#include <QFont>
#include <QPainter>
#include <QPen>
#include <QStringList>
#include <QTextStream>

namespace Zelk::Geometry {

namespace {

constexpr double kLabelPoints = 7.0;
const QColor kInk(48, 48, 48);
const QColor kLine(144, 144, 144);

// Fails on a missing or non-numeric field; out may then be partly filled.
bool ToInts(const QStringList& fields, int first, int count, int* out)
{
    if (fields.size() < first + count)
        return false;
    for (int i = 0; i < count; ++i) {
        bool ok = false;
        out[i] = fields[first + i].toInt(&ok);
        if (!ok)
            return false;
    }
    return true;
}

} // namespace

bool PaintCardFormPage(QPainter& painter, const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    QTextStream in(&file);
    in.setCodec("UTF-8");
    // Paired with restore below, so the caller keeps its own font and pen.
    painter.save();
    QFont plain = painter.font();
    plain.setPointSizeF(kLabelPoints);
    QFont bold = plain;
    bold.setBold(true);
    const QPen ink(kInk);
    const QPen line(kLine, 3);
    while (!in.atEnd()) {
        const QStringList fields = in.readLine().split(QLatin1Char('\t'));
        int v[4] = { 0, 0, 0, 0 };
        // For example, "text, 100, 200, 1, Name" with tabs for commas draws a bold Name at (100,
        // 200).
        if (fields.front() == QLatin1String("text") && fields.size() >= 5 && ToInts(fields, 1, 3, v)) {
            painter.setFont(v[2] != 0 ? bold : plain);
            painter.setPen(ink);
            painter.drawText(v[0], v[1], fields.mid(4).join(QLatin1Char('\t')));
        } else if (fields.front() == QLatin1String("line") && ToInts(fields, 1, 4, v)) {
            painter.setPen(line);
            painter.drawLine(v[0], v[1], v[2], v[3]);
        }
    }
    painter.restore();
    return true;
}

} // namespace Zelk::Geometry
