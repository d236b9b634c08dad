#pragma once

#include <QColor>

class QFontMetrics;
class QPainter;
class QPointF;
class QRect;
class QString;

namespace Zelk::Components {

// The ground the 3D views draw their texts on: the background colour setting, white while the view
// being painted renders a picture for print.
QColor GetViewGround();

// The colour a text of the 3D views is drawn in: the wanted one, made darker or lighter until it
// reads on the views' ground at 4.5:1, so the texts follow the skin's ground.
QColor ViewTextColour(const QColor& wanted);

// Writes a text of the views in the painter's pen with a thin edge of the opposite shade, so it also
// reads where a model or a volume lies under it.
void DrawViewText(QPainter& painter, const QPointF& baseline, const QString& text);
void DrawViewText(QPainter& painter, const QRect& box, int flags, const QString& text);
// The pixels a line written by DrawViewText at that baseline covers, its edge included.
QRect ViewTextBox(const QFontMetrics& metrics, const QPointF& baseline, const QString& text);
// The same for a line that may be longer than the view is wide: it is broken between words (inside a
// word only where the word alone is wider) into lines of at most width pixels, written step pixels
// apart from the first baseline on. Gives the baseline after the last line.
int DrawViewTextLines(QPainter& painter, const QPointF& firstBaseline, int width, int step, const QString& text);

} // namespace Zelk::Components
