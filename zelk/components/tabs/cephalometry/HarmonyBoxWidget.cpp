/*
 * Draws six angles as markers on vertical scales and lays a sliding template over them. SetValues
 * stores the angles and lets PlaceBox search for the height at which the template covers the most
 * markers; dragging then changes that height, m_boxY, directly. GetMarkerPosition serves both the
 * search and paintEvent, so the two agree on where a value lies. Markers and template are drawn in
 * unscaled chart coordinates, and paintEvent sets the drawing scale once for all of them. Printing
 * renders the widget itself through the same paintEvent.
 */
#include "zelk/components/tabs/cephalometry/HarmonyBoxWidget.h"

#include <QDebug>
#include <QMouseEvent>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>

#include <cmath>

namespace Zelk::Components {

namespace {

// One scale of the chart: the values it marks, where its marker and line point go, and how far the
// template's window reaches on either side of the reference line.
struct Column {
    double low; // display range, exclusive
    double high;
    int markerX;
    int markerWidth;
    int lineX;
    float halfWindow; // 0: no part in the placement
    const char* sign;
};

const Column kColumns[HarmonyBoxWidget::kValueCount] = {
    { 61, 104, 80, 40, 100, 42, "SNA" },
    { 0, 15, 180, 40, 200, 175, "NL-NSL" },
    { 120, 142, 270, 50, 295, 175, "SNBa" },
    { 13, 44, 365, 40, 385, 142, "ML-NSL" },
    { 63, 98, 465, 40, 485, 42, "SNB" },
    { 12, 29, 570, 40, 590, 0, "NL/ML" },
};

// The template's reference line lies this far below its top.
constexpr int kBoxReference = 177;
constexpr int kChartWidth = 650;
constexpr int kChartHeight = 1020;

// The program's own drawings stand in where the chart pictures are not shipped.
QImage LoadOrDraw(const QString& resource, QImage (*draw)())
{
    // An image that cannot be loaded is null, and only then is the drawing made.
    QImage image(resource);
    return image.isNull() ? draw() : image;
}

QImage DrawChart()
{
    QImage chart(kChartWidth, kChartHeight, QImage::Format_RGB32);
    chart.fill(Qt::white);
    QPainter painter(&chart);
    painter.setPen(QColor(160, 160, 160));
    for (const Column& column : kColumns) {
        painter.drawLine(column.lineX, 70, column.lineX, kChartHeight - 20);
        painter.drawText(QRect(column.lineX - 40, 40, 80, 20), Qt::AlignCenter, QString::fromLatin1(column.sign));
    }
    painter.setPen(Qt::black);
    painter.drawRect(2, 2, 46, 56);
    painter.drawText(QRect(2, 2, 46, 56), Qt::AlignCenter, QStringLiteral("Print"));
    return chart;
}

QImage DrawBox()
{
    QImage box(kChartWidth - 80, kBoxReference + 190, QImage::Format_ARGB32);
    box.fill(Qt::transparent);
    QPainter painter(&box);
    painter.setPen(QColor(0, 90, 200));
    painter.drawLine(0, kBoxReference, box.width(), kBoxReference);
    for (const Column& column : kColumns) {
        if (column.halfWindow <= 0.0f)
            continue;
        const int h = int(column.halfWindow);
        // The template is painted 60 to the right of the chart's edge, so chart positions lose 60
        // here: the first column's 80 becomes 20.
        painter.drawRect(column.markerX - 60, kBoxReference - h, column.markerWidth, 2 * h);
    }
    return box;
}

} // namespace

ClickableWidget::ClickableWidget(QWidget* parent)
    : QWidget(parent)
{
}

void ClickableWidget::mousePressEvent(QMouseEvent* event)
{
    emit Clicked();
    // Accepting the press keeps it from the parent dialog, where it would start a drag.
    event->accept();
}

HarmonyBoxWidget::HarmonyBoxWidget(QWidget* parent)
    : QDialog(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(552, 867);
    m_chart = LoadOrDraw(QStringLiteral(":/resources/hassound_harmony_box.png"), DrawChart);
    m_box = LoadOrDraw(QStringLiteral(":/resources/harmony_box.png"), DrawBox);
    setMouseTracking(true);
    setStyleSheet(QStringLiteral("background-color:white;"));
    auto* printCorner = new ClickableWidget(this);
    printCorner->move(0, 0);
    printCorner->setFixedSize(50, 60);
    connect(printCorner, &ClickableWidget::Clicked, this, &HarmonyBoxWidget::PrintHarmonyBox);
}

double HarmonyBoxWidget::GetMarkerPosition(int k, float v)
{
    // Columns 0 and 4 grow downwards with the value and the others upwards: 82 in column 0 lies at
    // 20 * 21.1 + 117 = 539, 8 in column 1 at 6 * 62 + 145 = 517.
    switch (k) {
    case 0:
        return double(v - 62.0f) * 21.1 + 117.0;
    case 1:
        return (14.0 - double(v)) * 62.0 + 145.0;
    case 2:
        return double(141.0f - v) * 43.5 + 109.0;
    case 3:
        return double((43.0f - v) * 30.0f + 105.0f);
    case 4:
        return double((v - 64.0f) * 27.0f + 93.0f);
    default:
        return double((28.0f - v) * 55.0f + 101.0f);
    }
}

void HarmonyBoxWidget::SetValues(float sna, float nlNsl, float snba, float mlNsl, float snb, float nlMl)
{
    SetValues(Values { sna, nlNsl, snba, mlNsl, snb, nlMl });
}

void HarmonyBoxWidget::SetValues(const Values& values)
{
    m_values = values;
    PlaceBox();
}

void HarmonyBoxWidget::PlaceBox()
{
    int bestOffset = 400;
    int bestCount = 0;
    double bestSum = 10000000000.0;
    // Tries each whole height from 0 to 1201 for the reference line. More markers inside their
    // windows win; with equal counts the smaller summed distance of those outside wins, and on a
    // full tie the earlier height stays.
    for (int t = 0; t <= 1201; ++t) {
        int count = 0;
        double sum = 0.0;
        const float line = float(t);
        for (int k = 0; k < 5; ++k) {
            if (!m_values[std::size_t(k)])
                continue;
            const float y = float(GetMarkerPosition(k, *m_values[std::size_t(k)]));
            const float h = kColumns[k].halfWindow;
            if (line - h < y && y < line + h)
                ++count;
            else
                sum += std::fabs(double(line) - double(y));
        }
        if (count > bestCount || (count == bestCount && sum < bestSum)) {
            // Together with the 5 added after the loop this is t - 177, which puts the template's
            // reference line at t: for t = 500 the top goes to 323.
            bestOffset = t - 182;
            bestCount = count;
            bestSum = sum;
        }
    }
    m_boxY = bestOffset + 5;
    qDebug() << "Best nY = " << m_boxY;
    update();
}

void HarmonyBoxWidget::mousePressEvent(QMouseEvent* event)
{
    m_lastPosition = event->pos();
    m_dragging = true;
}

void HarmonyBoxWidget::mouseReleaseEvent(QMouseEvent*)
{
    m_dragging = false;
}

void HarmonyBoxWidget::mouseMoveEvent(QMouseEvent* event)
{
    // Mouse tracking is on, so moves also arrive with no button held.
    if (!m_dragging)
        return;
    m_boxY += event->pos().y() - m_lastPosition.y();
    m_lastPosition = event->pos();
    repaint();
}

void HarmonyBoxWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.scale(m_scaleX, m_scaleY);
    painter.drawImage(0, 0, m_chart);
    painter.drawImage(60, m_boxY, m_box);
    QPolygon line;
    for (int k = 0; k < kValueCount; ++k) {
        if (!m_values[std::size_t(k)])
            continue;
        const float v = *m_values[std::size_t(k)];
        const double y = GetMarkerPosition(k, v);
        const Column& column = kColumns[k];
        // A value outside the display range loses its marker but still keeps its point on the
        // line.
        if (v > column.low && v < column.high)
            painter.fillRect(column.markerX, int(y), column.markerWidth, 5, QColor(255, 0, 0, 128));
        // y + 2 is the middle of the marker, which is 5 high.
        line << QPoint(column.lineX, int(y + 2));
    }
    painter.setPen(QPen(QColor(255, 128, 0), 2));
    painter.drawPolyline(line);
}

void HarmonyBoxWidget::PrintHarmonyBox()
{
    QPrinter printer(QPrinter::ScreenResolution);
    printer.setDocName(QStringLiteral("Harmony box"));
    printer.setFullPage(true);
    QPrintPreviewDialog preview(&printer);
    connect(&preview, &QPrintPreviewDialog::paintRequested, this, &HarmonyBoxWidget::paintRequestedPrintView);
    preview.resize(900, 600);
    preview.exec();
}

void HarmonyBoxWidget::paintRequestedPrintView(QPrinter* printer)
{
    if (!printer)
        return;
    QPainter painter(printer);
    const QRect page = printer->pageLayout().paintRectPixels(printer->resolution());
    const QRect paper = printer->pageLayout().fullRectPixels(printer->resolution());
    const double s = std::min(double(page.width()) / width(), double(page.height()) / height());
    // The origin goes to the middle of the page, then back by half the widget in scaled units, so
    // the widget prints centred.
    painter.translate(paper.x() + page.width() / 2, paper.y() + page.height() / 2);
    painter.scale(s, s);
    painter.translate(-width() / 2, -height() / 2);
    render(&painter, QPoint(0, 0), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
}

} // namespace Zelk::Components
