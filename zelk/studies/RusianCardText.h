#pragma once

#include <QStringList>

#include <string>

class QPainter;
class QRect;
class QString;

namespace Zelk::Geometry {

// Splits a free text of the clinical card into the lines of its line lists: a line feed ends a
// line (and stays on it); a line that grows past 130 characters breaks after its last blank, or at
// the 130th character when it has none. Never empty: an empty text is one empty line.
QStringList PrepareText(const QString& text);

// The same splitting at 100 characters, drawn once as one left-aligned text in the box.
void PaintText(const QString& text, QPainter& painter, const QRect& box);

// What one cell of the card's tooth-anomaly table prints: rowKind 0 colour, 1 structure, 2 form,
// 3 position, 4 eruption time, 5 number; empty for a pair the table menu does not offer.
std::wstring ToothAnomalySymbol(unsigned rowKind, int code);

} // namespace Zelk::Geometry
