/*
 * Chooses a readable colour for text in the 3D views and writes that text with a one-pixel edge
 * around it. The ground colour comes first, and ViewTextColour measures the wanted colour against
 * it. Both DrawViewText forms hand their drawing call to WithEdge, which repeats it at shifted
 * positions. DrawViewTextLines breaks a long text and sends each line through DrawViewText, while
 * ViewTextBox reckons the covered pixels without painting.
 */
#include "zelk/components/views/ViewTextColour.h"

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/components/views/GLWidget.h"
#include "zelk/components/controls/ReadableColour.h"
#include "zelk/opengl/TiledRendering.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPointF>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTextLayout>
#include <QTextOption>

#include <algorithm>

namespace Zelk::Components {

QColor GetViewGround()
{
    const GLWidget* painting = GLWidget::GetPaintingView();
    if (OpenGL::IsTiledRendering() && painting && painting->GetPrintRender().white)
        return Qt::white;
    const Math::Color ground = ApplicationSettings::ApplicationSettings::Instance().GetColor(0);
    // Setting components may lie outside 0 to 1, the range fromRgbF takes, so each is clamped
    // first.
    return QColor::fromRgbF(
        std::clamp(double(ground.r), 0.0, 1.0), std::clamp(double(ground.g), 0.0, 1.0), std::clamp(double(ground.b), 0.0, 1.0));
}

QColor ViewTextColour(const QColor& wanted) { return ReadableColour(wanted, GetViewGround()); }

namespace {

// Draws the text once at each of the eight neighbouring pixels in the edge colour, then in the pen.
template <typename Draw>
void WithEdge(QPainter& painter, Draw draw)
{
    const QPen pen = painter.pen();
    const QColor ink = pen.color();
    // The edge takes whichever of black and white contrasts more with the ink: white ink has 21:1
    // against black and 1:1 against white, so its edge is black. A tie also goes to black.
    const QColor edge = ContrastRatio(ink, Qt::black) >= ContrastRatio(ink, Qt::white) ? QColor(Qt::black) : QColor(Qt::white);
    painter.setPen(edge);
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (dx != 0 || dy != 0)
                draw(QPointF(dx, dy));
    // The pen goes back before the last draw, so the ink lies over the edge and the caller finds
    // its pen unchanged.
    painter.setPen(pen);
    draw(QPointF(0, 0));
}

} // namespace

void DrawViewText(QPainter& painter, const QPointF& baseline, const QString& text)
{
    WithEdge(painter, [&](const QPointF& offset) { painter.drawText(baseline + offset, text); });
}

void DrawViewText(QPainter& painter, const QRect& box, int flags, const QString& text)
{
    WithEdge(painter, [&](const QPointF& offset) {
        painter.drawText(box.translated(int(offset.x()), int(offset.y())), flags, text);
    });
}

QRect ViewTextBox(const QFontMetrics& metrics, const QPointF& baseline, const QString& text)
{
    // Text hangs from its baseline, so the top is the baseline less the ascent. Baseline (10, 20),
    // ascent 9, advance 30 and height 12 give a 30 by 12 box at (10, 11), which the edge grows to
    // 32 by 14 at (9, 10).
    const QRect ink(int(baseline.x()), int(baseline.y()) - metrics.ascent(), metrics.horizontalAdvance(text), metrics.height());
    return ink.adjusted(-1, -1, 1, 1);
}

int DrawViewTextLines(QPainter& painter, const QPointF& firstBaseline, int width, int step, const QString& text)
{
    // Laid out with the painter's device, so the breaks fall where the drawn text would reach.
    QTextLayout layout(text, painter.font(), painter.device());
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // A view narrower than its margins can give a width of zero or less, which is raised to
        // one pixel.
        line.setLineWidth(std::max(1, width));
        lines << text.mid(line.textStart(), line.textLength()).trimmed();
    }
    layout.endLayout();
    QPointF baseline = firstBaseline;
    for (const QString& line : lines) {
        DrawViewText(painter, baseline, line);
        // With a first baseline at y 20, a step of 14 and three lines, the text is written at 20,
        // 34 and 48 and 62 is returned, ready for whatever follows below.
        baseline.ry() += step;
    }
    return int(baseline.y());
}

} // namespace Zelk::Components
