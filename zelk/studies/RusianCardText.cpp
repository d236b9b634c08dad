/*
 * Breaks the card's free texts into lines and gives the symbols of its tooth-anomaly table.
 * PrepareText returns the pieces as a list for one box per line, while PaintText joins them again
 * and draws them in one call. Both rely on SplitLines, which differs between them only in the
 * limit.
 */
#include "zelk/studies/RusianCardText.h"

#include <QDebug>
#include <QPainter>
#include <QRect>
#include <QString>

#include <array>

namespace Zelk::Geometry {

namespace {

QStringList SplitLines(const QString& text, int limit)
{
    QStringList lines;
    int start = 0;
    int blank = -1; // none seen yet
    int count = 0;
    for (int i = 0; i < text.size(); ++i) {
        ++count;
        const QChar c = text.at(i);
        // A blank from an earlier line stays recorded here but lies before start, so the test
        // below ignores it.
        if (c == QLatin1Char(' '))
            blank = i;
        if (c == QLatin1Char('\n')) {
            lines.append(text.mid(start, i - start + 1));
            start = i + 1;
            count = 0;
        } else if (count > limit) {
            const int oldStart = start;
            if (blank >= start) {
                lines.append(text.mid(start, blank - start + 1) + QLatin1Char('\n'));
                start = blank + 1;
                count = 0;
            } else {
                // A word longer than the line: cut it at the limit rather than reach back before
                // the line, which would repeat text and drop the rest.
                lines.append(text.mid(start, i - start) + QLatin1Char('\n'));
                start = i;
                count = 1;
            }
            qDebug().noquote() << oldStart << (start - 1);
            qDebug().noquote() << text.mid(oldStart);
        }
    }
    // The rest is added even when it is empty, so a text of one letter and a line feed gives two
    // entries, the second empty.
    lines.append(text.mid(start));
    return lines;
}

} // namespace

QStringList PrepareText(const QString& text) { return SplitLines(text, 130); }

void PaintText(const QString& text, QPainter& painter, const QRect& box)
{
    // The pieces already end in their own line feeds, so they are joined with nothing between
    // them.
    painter.drawText(box, Qt::AlignLeft, SplitLines(text, 100).join(QString()));
}

std::wstring ToothAnomalySymbol(unsigned rowKind, int code)
{
    static const std::array<const wchar_t*, 10> position
        = { L"В", L"О", L"Д", L"М", L"С", L"И", L"Т", L"Тр", L"Пр", L"Рт" };
    static const std::array<const wchar_t*, 3> eruption = { L"Р", L"П", L"РУ" };
    static const std::array<const wchar_t*, 3> number = { L"АП", L"АВ", L"СК" };
    if (code < 1)
        return std::wstring();
    // Position code 8 takes element 7, "Тр"; eruption code 4 is past the three symbols and gives
    // an empty string.
    const auto pick = [code](const auto& symbols) {
        return std::size_t(code) <= symbols.size() ? std::wstring(symbols[std::size_t(code) - 1]) : std::wstring();
    };
    // Rows 6 to 11 of toothAnomalyCodes must be reduced to 0 to 5 first, or they print nothing.
    switch (rowKind) {
    case 0:
    case 1:
    case 2:
        return code == 1 ? std::wstring(L"+") : std::wstring();
    case 3:
        return pick(position);
    case 4:
        return pick(eruption);
    case 5:
        return pick(number);
    default:
        return std::wstring();
    }
}

} // namespace Zelk::Geometry
